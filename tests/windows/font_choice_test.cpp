// SPDX-FileCopyrightText: 2026 Quorvel
// SPDX-License-Identifier: MIT
// The face each control is drawn in, on machines of the test's own making:
// fontconfig is given a configuration that holds only a few free faces, some
// of them registered under the designed families' names or their stand-ins',
// and every control of both windows must be drawn in the face the rule
// chooses: the designed face where it is installed, else the first installed
// of its stand-ins, in their order, else the face fontconfig gives for the
// kind of face.
//
// Fontconfig reads its configuration once per process, so each machine is a
// run of its own: the test takes the machine's name as its first argument.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "about_dialog.h"
#include "amount_box.h"
#include "converter_window.h"
#include "window_helpers.h"

namespace moxula {
namespace {

using testing::Child;
using testing::kSpain;

// A free face installed on the real machine, and the family it is registered
// under on the test's machine (empty to keep its own).
struct Installed {
  const char* face;
  const char* registeredAs;
};

// A machine: the faces it has, and the face the rule draws for each kind.
struct Machine {
  const char* name;
  std::vector<Installed> faces;
  const char* sansSerif;
  const char* serif;
  const char* extraBoldSerif;
};

const Machine kMachines[] = {
    // The designed faces missing, their first stand-ins installed.
    {"stand-ins",
     {{"Liberation Sans", ""}, {"Liberation Serif", ""}, {"DejaVu Sans", ""}, {"DejaVu Serif", ""}},
     "Liberation Sans",
     "Liberation Serif",
     "Liberation Serif"},
    // Every designed face installed, beside the stand-ins.
    {"designed",
     {{"Liberation Sans", ""},
      {"Liberation Serif", ""},
      {"DejaVu Sans", "MS Sans Serif"},
      {"DejaVu Serif:bold", "Times New Roman MT Extra Bold"},
      {"DejaVu Serif", "Times New Roman"}},
     "MS Sans Serif",
     "Times New Roman",
     "Times New Roman MT Extra Bold"},
    // Two later stand-ins of each kind: the earlier in the list is drawn,
    // though the other comes first in the alphabet.
    {"later-stand-ins",
     {{"Liberation Sans", "Arial"},
      {"DejaVu Sans", "Arimo"},
      {"Liberation Serif", "Nimbus Roman"},
      {"DejaVu Serif", "Times"}},
     "Arimo",
     "Times",
     "Times"},
    // None of the families installed: fontconfig's face for the kind.
    {"none",
     {{"DejaVu Sans", ""}, {"DejaVu Serif", ""}},
     "DejaVu Sans",
     "DejaVu Serif",
     "DejaVu Serif"},
};

enum class Kind { kSansSerif, kSerif, kExtraBoldSerif };

const char* Expected(const Machine& machine, Kind kind) {
  switch (kind) {
    case Kind::kSansSerif:
      return machine.sansSerif;
    case Kind::kSerif:
      return machine.serif;
    case Kind::kExtraBoldSerif:
      return machine.extraBoldSerif;
  }
  return "";
}

// The files of the real machine's faces that match `face` (a fontconfig
// pattern such as "DejaVu Serif:bold"), asked of its own configuration.
QStringList FilesOf(FcConfig* real, const char* face) {
  QStringList files;
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>(face)), &FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
      FcObjectSetBuild(FC_FILE, nullptr), &FcObjectSetDestroy);
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
      FcFontList(real, pattern.get(), objects.get()), &FcFontSetDestroy);
  for (int i = 0; found && i < found->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
      files.append(QString::fromUtf8(reinterpret_cast<const char*>(file)));
    }
  }
  return files;
}

QString Escaped(QString text) {
  return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

// Makes the machine in `root`: a folder of links to the faces' files and a
// fontconfig configuration that sees that folder alone, renames faces as
// they are scanned, and says which faces stand for the generic kinds. Gives
// the configuration's path, or an error.
std::optional<QString> Make(const Machine& machine, const QString& root, QString& error) {
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> real(FcInitLoadConfigAndFonts(),
                                                                   &FcConfigDestroy);
  const QDir faces(root + "/faces");
  QDir().mkpath(faces.path());
  QString scan;
  QSet<QString> linked;
  for (const auto& [face, registeredAs] : machine.faces) {
    QStringList files = FilesOf(real.get(), face);
    if (files.isEmpty()) {
      error = QStringLiteral("no face %1 on this machine").arg(face);
      return std::nullopt;
    }
    // A file that an earlier entry took (the bold ones, say) stays with it.
    files.removeIf([&](const QString& file) { return linked.contains(file); });
    for (const QString& file : files) {
      linked.insert(file);
      QFile::link(file, faces.filePath(QFileInfo(file).fileName()));
    }
    if (std::strlen(registeredAs) == 0) continue;
    for (const QString& file : files) {
      scan += QStringLiteral(
                  "  <match target=\"scan\">\n"
                  "    <test name=\"file\"><string>%1</string></test>\n"
                  "    <edit name=\"family\" mode=\"assign_replace\"><string>%2</string></edit>\n"
                  "  </match>\n")
                  .arg(Escaped(faces.filePath(QFileInfo(file).fileName())), Escaped(registeredAs));
    }
  }
  const QString config = root + "/fonts.conf";
  QFile out(config);
  if (!out.open(QIODevice::WriteOnly)) {
    error = QStringLiteral("cannot write ") + config;
    return std::nullopt;
  }
  out.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig>\n"
                           "  <dir>%1</dir>\n"
                           "  <cachedir>%2</cachedir>\n"
                           "%3"
                           "  <alias><family>sans-serif</family>"
                           "<prefer><family>DejaVu Sans</family></prefer></alias>\n"
                           "  <alias><family>serif</family>"
                           "<prefer><family>DejaVu Serif</family></prefer></alias>\n"
                           "</fontconfig>\n")
                .arg(Escaped(faces.path()), Escaped(root + "/cache"), scan)
                .toUtf8());
  return config;
}

}  // namespace

class FontChoiceTest : public QObject {
  Q_OBJECT

 public:
  explicit FontChoiceTest(const Machine& machine) : machine_(machine) {}

 private slots:
  void converterWindowDrawsTheRulesFaces() {
    Form1 window(kSpain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Check(window, {{"Euros", Kind::kSansSerif},
                   {"Pesetas", Kind::kSansSerif},
                   {"E", Kind::kSerif},
                   {"P", Kind::kSerif}});
    QVERIFY(Child<QLabel>(window, "E")->fontInfo().bold());
  }

  void aboutDialogDrawsTheRulesFaces() {
    QWidget owner;
    frmAbout about(&owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    Check(about, {{"cmdOK", Kind::kSansSerif},
                  {"Label2(0)", Kind::kExtraBoldSerif},
                  {"L12(1)", Kind::kSerif},
                  {"Label2(1)", Kind::kExtraBoldSerif},
                  {"L14(0)", Kind::kSerif},
                  {"lblTitle", Kind::kSansSerif},
                  {"Label2(2)", Kind::kSansSerif},
                  {"lblDescription", Kind::kSerif}});
    QVERIFY(Child<QLabel>(about, "lblDescription")->fontInfo().italic());
  }

 private:
  struct Control {
    const char* name;
    Kind kind;
  };

  void Check(const QWidget& window, std::initializer_list<Control> controls) {
    for (const auto& [name, kind] : controls) {
      const QString drawn = Child<QWidget>(window, name)->fontInfo().family();
      const QByteArray what = QByteArray(name) + " drawn in " + drawn.toUtf8();
      QVERIFY2(drawn == QString::fromLatin1(Expected(machine_, kind)), what.constData());
    }
  }

  const Machine& machine_;
};

}  // namespace moxula

int main(int argc, char* argv[]) {
  const moxula::Machine* machine = nullptr;
  for (const moxula::Machine& candidate : moxula::kMachines) {
    if (argc > 1 && std::strcmp(argv[1], candidate.name) == 0) machine = &candidate;
  }
  if (!machine) {
    std::fprintf(stderr, "usage: %s MACHINE [QTEST-OPTION...], MACHINE one of:", argv[0]);
    for (const moxula::Machine& candidate : moxula::kMachines) {
      std::fprintf(stderr, " %s", candidate.name);
    }
    std::fputc('\n', stderr);
    return 2;
  }
  const QTemporaryDir root;
  QString error;
  const std::optional<QString> config =
      root.isValid() ? moxula::Make(*machine, root.path(), error) : std::nullopt;
  if (!config) {
    std::fprintf(stderr, "%s\n", root.isValid() ? qPrintable(error) : "no temporary folder");
    return 1;
  }
  qputenv("FONTCONFIG_FILE", config->toLocal8Bit());

  // Qt and Qt Test read their own options after the machine's name.
  argv[1] = argv[0];
  int qtArgc = argc - 1;
  QApplication application(qtArgc, argv + 1);
  moxula::FontChoiceTest test(*machine);
  return QTest::qExec(&test, qtArgc, argv + 1);
}

#include "font_choice_test.moc"
