# irurc.exe as one file: Qt linked statically with its Windows platform
# plugin, our icon (made from the SVG at build time) and the version in a
# resource. Included for Windows builds of the window program.
find_program(IRURC_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IRURC_ICOTOOL icotool REQUIRED)

set(icon_pngs)
foreach(size 16 24 32 48 64 256)
  set(png ${CMAKE_BINARY_DIR}/icon/irurc-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
    COMMAND ${IRURC_RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
            ${PROJECT_SOURCE_DIR}/packaging/${IRURC_APP_ID}.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${IRURC_APP_ID}.svg VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()
set(IRURC_ICO ${CMAKE_BINARY_DIR}/icon/irurc.ico)
add_custom_command(OUTPUT ${IRURC_ICO}
  COMMAND ${IRURC_ICOTOOL} -c -o ${IRURC_ICO} ${icon_pngs}
  DEPENDS ${icon_pngs} VERBATIM)

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/irurc.rc.in ${CMAKE_BINARY_DIR}/irurc.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/irurc.rc PROPERTIES OBJECT_DEPENDS ${IRURC_ICO})
target_sources(irurc PRIVATE ${CMAKE_BINARY_DIR}/irurc.rc)

# What goes into the zip and the installer beside the two programs.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in
               ${CMAKE_BINARY_DIR}/windows/README.txt @ONLY NEWLINE_STYLE WIN32)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/windows/LICENSE.txt @ONLY NEWLINE_STYLE WIN32)
file(WRITE ${CMAKE_BINARY_DIR}/windows/version "${PROJECT_VERSION}")
