# The window program's texts in the languages of translations/irurc_<language>.ts,
# compiled at build time and built into irurc_window (and so into irurc and
# the tests), under ":/translations". irurc_en.ts holds English's plural
# forms alone. `cmake --build <build> --target update_translations` brings
# every .ts file up to date with the code (scripts/check-translations.sh
# fails while one is not).
set(IRURC_LANGUAGES en de fr)
set(irurc_ts_files)
foreach(language IN LISTS IRURC_LANGUAGES)
  list(APPEND irurc_ts_files ${PROJECT_SOURCE_DIR}/translations/irurc_${language}.ts)
endforeach()
# The texts are in the window's sources (its main.cpp among them); no file's
# line numbers are kept in a .ts, so that an edit elsewhere leaves it as it is.
file(GLOB_RECURSE irurc_translated_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/window/*.cpp ${PROJECT_SOURCE_DIR}/src/window/*.hpp)
set(IRURC_LUPDATE_OPTIONS -locations none -no-obsolete -no-ui-lines)
qt6_add_translations(irurc_window
  TS_FILES ${irurc_ts_files}
  SOURCES ${irurc_translated_sources}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
  RESOURCE_PREFIX /translations
  LUPDATE_OPTIONS ${IRURC_LUPDATE_OPTIONS}
  LRELEASE_OPTIONS -silent)
# English's plural forms from the start, in every program of the window's
target_sources(irurc_window INTERFACE ${PROJECT_SOURCE_DIR}/src/window/shared/english.cpp)

# Qt's own texts (the buttons of its boxes, its context menus, --help's
# frame): a Qt for Windows is static and brings no folder of translations,
# so the system's copies of them are built in there, beside the program's.
if(WIN32)
  set(qt_qm_files)
  foreach(language IN LISTS IRURC_LANGUAGES)
    if(NOT language STREQUAL "en")
      find_file(IRURC_QTBASE_QM_${language} qtbase_${language}.qm
        PATHS ${QT_HOST_PATH}/share/qt6/translations /usr/share/qt6/translations
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
      configure_file(${IRURC_QTBASE_QM_${language}} ${CMAKE_BINARY_DIR}/qt-translations/qtbase_${language}.qm COPYONLY)
      list(APPEND qt_qm_files ${CMAKE_BINARY_DIR}/qt-translations/qtbase_${language}.qm)
    endif()
  endforeach()
  qt6_add_resources(irurc_window irurc_qt_translations
    PREFIX /translations BASE ${CMAKE_BINARY_DIR}/qt-translations FILES ${qt_qm_files})
endif()
