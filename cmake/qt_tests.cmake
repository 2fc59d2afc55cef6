# Each test function of a Qt Test program as a test of its own, as
# gtest_discover_tests makes one of each GoogleTest test: CTest runs them side
# by side, so that a long program no longer sets the suite's time, and a
# failure is named by its function. The program lists its functions itself
# (-functions) as CTest starts, as the GoogleTest programs do under wine, so
# that a cross-built program is listed where it runs.
#
#   irurc_add_qt_tests(NAME TARGET ENVIRONMENT <variables> TIMEOUT <seconds>)
#
# adds NAME.FUNCTION for each function, each with the environment and the
# timeout given, and labelled NAME (ctest -L NAME runs the program's tests);
# the program gets the same environment to list its functions.
function(irurc_add_qt_tests name target)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "ENVIRONMENT")
  # (the variables come as one argument, their semicolons escaped)
  string(REPLACE "\\;" ";" environment "${arg_ENVIRONMENT}")
  set(timeout "${arg_TIMEOUT}")
  set(emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
  string(CONFIGURE [==[
set(program [[$<TARGET_FILE:@target@>]])
set(emulator [[@emulator@]])
set(environment [[@environment@]])
foreach(variable IN LISTS environment)
  if(variable MATCHES "^([^=]+)=(.*)$")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endif()
endforeach()
execute_process(COMMAND ${emulator} "${program}" -functions
  OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  # the program as one test, so that its failure to list shows as a failure
  add_test([[@name@]] ${emulator} "${program}")
  set_tests_properties([[@name@]] PROPERTIES ENVIRONMENT "${environment}" TIMEOUT @timeout@)
  return()
endif()
string(REPLACE "\n" ";" lines "${listed}")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    add_test("@name@.${CMAKE_MATCH_1}" ${emulator} "${program}" "${CMAKE_MATCH_1}")
    set_tests_properties("@name@.${CMAKE_MATCH_1}" PROPERTIES ENVIRONMENT "${environment}" TIMEOUT @timeout@
      LABELS [[@name@]])
  endif()
endforeach()
]==] script @ONLY)
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/${name}_functions.cmake")
  file(GENERATE OUTPUT "${listing}" CONTENT "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${listing}")
endfunction()
