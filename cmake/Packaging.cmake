# SPDX-FileCopyrightText: 2026 Quorvel
# SPDX-License-Identifier: MIT
# A Debian package of the installed tree: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME moxula)
set(CPACK_PACKAGE_VENDOR "Quorvel")
set(CPACK_PACKAGE_CONTACT "Quorvel <quorvel@moxula.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Conversor de euros y pesetas")
set(CPACK_PACKAGE_DESCRIPTION
  "Moxula convierte euros en pesetas y pesetas en euros mientras se escribe, al cambio fijo de 166,386 pesetas por euro, con los separadores de números de la configuración regional del usuario.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://moxula.org/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends comes from the libraries the binary links, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The metric-compatible fonts, Qt's Spanish texts and Wayland support.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n, qt6-wayland")

include(CPack)
