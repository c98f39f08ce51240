# What `cmake --install` puts on the system: the three programs and the three command-line
# tools, their desktop entries, icons and metadata, and the preview's sample page (its rule
# is in stylesheet-editor/sample). Libraries are static and linked into the programs, but
# for the preview's browser module, which Ostinel loads at run time from <libdir>/verbask
# (its rule is beside its target); test and benchmark binaries are never installed.
include(GNUInstallDirs)

install(TARGETS ostinel tintrel gradient ostinel-highlight ostinel-check gradient-html
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
add_subdirectory(desktop)

# The Debian package: `cmake --build <dir> --target package` (make package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verbask)
set(CPACK_PACKAGE_VENDOR Verbask)
set(CPACK_PACKAGE_CONTACT "Verbask <ostinel@verbask.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "stylesheet editor, screen colour picker and text gradient designer")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "stylesheet editor, screen colour picker and text gradient designer
 Three small desktop programs for people who write web pages by hand:
 Ostinel, a CSS editor with highlighting, a rule builder and a page preview;
 Tintrel, an always-on-top screen colour picker with a magnifier; and a text
 gradient designer that colours a line of text in HTML. With the command-line
 tools ostinel-highlight, ostinel-check and gradient-html.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.verbask.example/)
set(CPACK_DEBIAN_PACKAGE_LICENSE GPL-3.0-or-later)
# The libraries the programs link are found by dpkg-shlibdeps (from dpkg-dev); what is
# loaded at run time only is named here: Qt's Russian catalogs, the SVG and X11 plug-ins,
# and the Wayland plug-in. On Wayland (and under Xwayland) Tintrel takes the screen from
# the desktop's screenshot portal, which the desktop may or may not have.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6svg6, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation, xdg-desktop-portal")
set(CPACK_STRIP_FILES ON)
include(CPack)
