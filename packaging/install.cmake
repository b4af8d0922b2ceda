# SPDX-FileCopyrightText: 2026 The Torvinka authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation (make install, DESTDIR honoured) and the Debian package (make package).
include(GNUInstallDirs)

install(TARGETS torvinka trvtool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The packed articles and languages, found through the standard data folders.
install(FILES ${TRV_PACKED} DESTINATION ${CMAKE_INSTALL_DATADIR}/torvinka)

set(TRV_APP_ID org.torvinka.Torvinka)
install(FILES packaging/${TRV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${TRV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the SVG as drawn, and the usual PNG sizes rendered from it at build time.
set(TRV_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/torvinka.svg)
install(FILES ${TRV_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(TRV_RSVG_CONVERT rsvg-convert REQUIRED)
set(TRV_ICON_PNGS)
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/torvinka.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${TRV_RSVG_CONVERT} -w ${size} -h ${size} ${TRV_ICON_SVG} -o ${png}
    DEPENDS ${TRV_ICON_SVG}
    COMMENT "Icon ${size}x${size}")
  list(APPEND TRV_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian wants the copyright and a compressed changelog in the documentation folder.
set(TRV_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${TRV_CHANGELOG_GZ}
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${TRV_CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
add_custom_target(install_files ALL DEPENDS ${TRV_ICON_PNGS} ${TRV_CHANGELOG_GZ})
install(FILES packaging/copyright ${TRV_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Manual pages, compressed as Debian expects.
foreach(page torvinka.1 trvtool.1)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${page}.gz
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/${page} > ${CMAKE_BINARY_DIR}/${page}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${page})
  list(APPEND TRV_MAN_PAGES ${CMAKE_BINARY_DIR}/${page}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${TRV_MAN_PAGES})
install(FILES ${TRV_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(EXISTS ${CMAKE_SOURCE_DIR}/LICENSE)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# make test installs into a scratch folder and checks the tree and the validators.
add_test(NAME InstalledTree
  COMMAND ${CMAKE_SOURCE_DIR}/packaging/check-install.sh ${CMAKE_BINARY_DIR} ${TRV_APP_ID})
set_tests_properties(InstalledTree PROPERTIES TIMEOUT 120)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvinka)
set(CPACK_PACKAGE_VENDOR "Torvinka developers")
set(CPACK_PACKAGE_CONTACT "Torvinka developers <torvinka@torvinka.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school mathematics trainer with reference articles and a test")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Torvinka is a desktop trainer in school mathematics for one pupil at one
computer, with a Russian or English interface: reference articles with formulas and
figures, nine trainers (integers, fractions, percent, powers and roots,
linear and quadratic equations, algebraic expansion, geometry, sin and cos)
that judge every answer and draw the worked solution, and a 20-question
test with or without a time limit.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/packaging/copyright)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies are computed from what the programs link. The fonts and
# Qt's platform plugins are loaded at run time, which no linker sees.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
