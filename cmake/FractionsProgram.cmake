# SPDX-License-Identifier: GPL-3.0-or-later
# One program of the suite: its code as a library (so tests and the soak can run it in-process),
# the executable from main.cpp, its install, its unit tests and its end-to-end scripts.
#
#   fractions_program(<program> LIBRARY <library> SOURCES <file>...
#                     [TEST_TARGET <name>] [TESTS <file>...] [SCRIPTS <test name> <script>...])
#
# Each script is called with the built program as its one argument.
function(fractions_program program)
  cmake_parse_arguments(ARG "" "LIBRARY;TEST_TARGET" "SOURCES;TESTS;SCRIPTS" ${ARGN})
  add_library(${ARG_LIBRARY} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_LIBRARY} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${ARG_LIBRARY} PUBLIC common_frame PRIVATE fractions_warnings)

  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${ARG_LIBRARY} fractions_warnings)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  if(NOT FRACTIONS_BUILD_TESTS)
    return()
  endif()
  if(NOT ARG_TEST_TARGET)
    set(ARG_TEST_TARGET ${program}_tests)
  endif()
  add_executable(${ARG_TEST_TARGET} ${ARG_TESTS})
  target_link_libraries(${ARG_TEST_TARGET} PRIVATE ${ARG_LIBRARY} common_frame_testing
                        fractions_warnings GTest::gtest_main)
  gtest_discover_tests(${ARG_TEST_TARGET})

  list(LENGTH ARG_SCRIPTS count)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
      math(EXPR next "${i} + 1")
      list(GET ARG_SCRIPTS ${i} name)
      list(GET ARG_SCRIPTS ${next} script)
      add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/${script} $<TARGET_FILE:${program}>)
    endforeach()
  endif()
endfunction()
