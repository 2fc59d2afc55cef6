# What a desktop installs beside the programs: the menu entry, the icon, the
# AppStream metadata (these three only with the window), the manual pages
# and the licence; and the Debian package made of it all (cpack -G DEB).
set(staged ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${staged}/changelog @ONLY)

# A manual page for each program built.
set(pages irurc-cli)
if(IRURC_WINDOW)
  list(APPEND pages irurc)
endif()

# Manual pages and the changelog go compressed, as Debian keeps them.
set(compressed)
foreach(page IN LISTS pages)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${page}.1.in ${staged}/${page}.1 @ONLY)
  list(APPEND compressed ${staged}/${page}.1)
endforeach()
list(APPEND compressed ${staged}/changelog)
set(gzipped)
foreach(file IN LISTS compressed)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND gzip -9nc ${file} > ${file}.gz
    DEPENDS ${file} VERBATIM)
  list(APPEND gzipped ${file}.gz)
endforeach()
add_custom_target(irurc_docs ALL DEPENDS ${gzipped})

if(IRURC_WINDOW)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${IRURC_APP_ID}.metainfo.xml.in
                 ${staged}/${IRURC_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${IRURC_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${IRURC_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${staged}/${IRURC_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
set(gzipped_pages ${pages})
list(TRANSFORM gzipped_pages PREPEND ${staged}/)
list(TRANSFORM gzipped_pages APPEND .1.gz)
install(FILES ${gzipped_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${staged}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME irurc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the irurc developers")
set(CPACK_PACKAGE_CONTACT "irurc developers <irurc@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert IR codes to universal remote codes and back")
set(CPACK_PACKAGE_DESCRIPTION "A desktop tool for people who program universal remote controls.
It looks up a device's IR code (hex 00-FF or decimal 0-255) in a table of
code pairs and shows the code number the remote expects (URC code, 0-255),
or the other way round. irurc-cli checks tables and converts lists of codes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the buttons of its boxes, its context menus) in the
# user's language, beside the program's, which are built into it
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
set(CPACK_GENERATOR DEB)
include(CPack)
file(WRITE ${CMAKE_BINARY_DIR}/version "${PROJECT_VERSION}")
