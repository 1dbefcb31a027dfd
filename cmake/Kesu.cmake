# kesu_test(<name> SOURCES ... LIBS ...): one GoogleTest program, registered with CTest.
# Tests run headless; Qt uses the offscreen platform.
function(kesu_test name)
  if(NOT KESU_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  # The test helpers every folder shares.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/tests)
  target_compile_definitions(${name} PRIVATE KESU_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
                                             KESU_HOME_DIR="${KESU_HOME}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    TIMEOUT 600)
endfunction()
