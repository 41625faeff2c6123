// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// What may enter an amount box past its typing limit, and what may not.

#include "typing_limit.h"

#include <QtTest>

namespace moxula {

class TypingLimitTest : public QObject {
  Q_OBJECT

 private slots:
  // A box with a limit of 5 that the program may have given a longer text
  // (`shown`, none where empty), which then held `commits` in turn; the
  // user's next change would leave `input`.
  void validate_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("commits");
    QTest::addColumn<bool>("inserting");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("acceptable");

    const QStringList none;
    QTest::newRow("typed up to the limit") << "" << none << true << "12345" << true;
    QTest::newRow("typed past the limit") << "" << none << true << "123456" << false;
    QTest::newRow("past the limit, no program text") << "" << none << false << "123456" << false;
    QTest::newRow("a program text within the limit") << "123" << none << false << "123456" << false;
    QTest::newRow("the program's long text") << "1234567" << none << false << "1234567" << true;
    QTest::newRow("one character deleted") << "1234567" << none << false << "123467" << true;
    QTest::newRow("several deleted at once") << "1234567" << none << false << "1567" << true;
    QTest::newRow("typed into the long text") << "1234567" << none << true << "12345678" << false;
    QTest::newRow("a typed character replaces one")
        << "1234567" << none << true << "1234597" << false;
    QTest::newRow("reordered, not deleted") << "1234567" << none << false << "7654321" << false;
    QTest::newRow("undo back to the program's text")
        << "1234567" << QStringList{"123467"} << false << "1234567" << true;
    QTest::newRow("redo to a text held since")
        << "1234567" << QStringList{"123467", "1234567"} << false << "123467" << true;
    QTest::newRow("deleted from a shorter one held since")
        << "12345678" << QStringList{"1234678"} << false << "124678" << true;
    QTest::newRow("not deleted from the text held now")
        << "1234567" << QStringList{"123467"} << false << "124567" << false;
    QTest::newRow("back within the limit: the allowance ends")
        << "1234567" << QStringList{"123467", "12345"} << false << "1234567" << false;
    QTest::newRow("within the limit afterwards")
        << "1234567" << QStringList{"12345"} << true << "1234" << true;
    QTest::newRow("a character outside the basic plane counts twice")
        << "" << none << true << QStringLiteral("1234\U0001D7CE") << false;
  }

  void validate() {
    QFETCH(QString, shown);
    QFETCH(QStringList, commits);
    QFETCH(bool, inserting);
    QFETCH(QString, input);
    QFETCH(bool, acceptable);
    TypingLimit limit(5);
    if (!shown.isEmpty()) limit.startWith(shown);
    for (const QString& text : commits) limit.committed(text);
    const Insertion insertion(limit, inserting);
    QString text = input;
    int pos = int(text.size());
    QCOMPARE(limit.validate(text, pos) == QValidator::Acceptable, acceptable);
    QCOMPARE(text, input);  // a refused text is refused, never cut
  }

  // The box forgets its undo history when the allowance ends, and only then.
  void tellsWhenTheAllowanceEnds() {
    TypingLimit limit(5);
    QVERIFY(!limit.committed("123"));
    limit.startWith("1234567");
    QVERIFY(!limit.committed("123456"));
    QVERIFY(limit.committed("12345"));
    QVERIFY(!limit.committed("1234"));
  }

  void anInsertionLastsAsLongAsItsGuard() {
    TypingLimit limit(5);
    limit.startWith("1234567");
    QString text = "12345678";
    int pos = 0;
    {
      const Insertion insertion(limit);
      QCOMPARE(limit.validate(text, pos), QValidator::Invalid);
    }
    text = "123456";
    QCOMPARE(limit.validate(text, pos), QValidator::Acceptable);
  }
};

}  // namespace moxula

QTEST_GUILESS_MAIN(moxula::TypingLimitTest)
#include "typing_limit_test.moc"
