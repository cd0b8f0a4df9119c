# The Debian package: everything `cmake --install` installs, under /usr, with
# the runtime libraries it needs found by dpkg-shlibdeps.
# tools/package.sh builds it from a Release build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kxcorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KXCorvane developers")
set(CPACK_PACKAGE_CONTACT "KXCorvane developers <kxcorvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "sort the investment transactions of QIF files by security")
set(CPACK_PACKAGE_DESCRIPTION
"KXCorvane reads a QIF file (Quicken Interchange Format), keeps every
transaction of its investment sections and writes one QIF file per
security into an output folder, anew or appended to, so that several
exports gather into one set of per-security files. Each run also
appends a block to a processing log in that folder.

The package holds the window program kxcorvane and the command-line
companion kxcorvane-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kxcorvane.example.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations, for the file dialog in the desktop's language; the
# program's own are inside it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
