# Small helpers shared by the CMake files of every area.

# tq_test_pch([<target>]): the precompiled GoogleTest header that all test
# programs share, compiled once by a small program of its own (a program, so
# that it is compiled with the same code-model options as the test programs).
# Given a target (a test library, a helper program, a benchmark), that target
# compiles its sources with the shared header too.
function(tq_test_pch)
  if(NOT TARGET tq_test_pch)
    set(main ${CMAKE_BINARY_DIR}/tq_test_pch.cpp)
    if(NOT EXISTS ${main})
      file(WRITE ${main} "int main() { return 0; }\n")
    endif()
    add_executable(tq_test_pch ${main})
    target_link_libraries(tq_test_pch PRIVATE GTest::gtest)
    target_precompile_headers(tq_test_pch PRIVATE <gtest/gtest.h> <string> <vector> <filesystem>)
    # A precompiled header serves only code compiled with the same code model;
    # Qt asks -fPIC of the code that uses it, so every test program takes it.
    target_compile_options(tq_test_pch PRIVATE -fPIC)
  endif()
  if(ARGC GREATER 0)
    target_precompile_headers(${ARGV0} REUSE_FROM tq_test_pch)
    target_compile_options(${ARGV0} PRIVATE -fPIC)
    # The header is made with GoogleTest's definitions; a helper program that
    # does not link GoogleTest takes them too, or the compiler passes the header by.
    get_target_property(libs ${ARGV0} LINK_LIBRARIES)
    if(NOT "GTest::gtest" IN_LIST libs)
      target_compile_options(${ARGV0} PRIVATE $<TARGET_PROPERTY:GTest::gtest,INTERFACE_COMPILE_OPTIONS>)
      target_compile_definitions(${ARGV0} PRIVATE $<TARGET_PROPERTY:GTest::gtest,INTERFACE_COMPILE_DEFINITIONS>)
    endif()
  endif()
endfunction()

# tq_test(<name> SOURCES ... LIBS ... [ENVIRONMENT ...] [ALONE ...]): one
# GoogleTest program per area, its tests registered with CTest one by one. The
# tests run headless with a private settings folder and temporary folder;
# ENVIRONMENT replaces the environment they run in (the Qt road runs with a
# real backend). ALONE names sources compiled by themselves (see tq_unity).
function(tq_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENVIRONMENT;ALONE" ${ARGN})
  if(NOT T_ENVIRONMENT)
    set(T_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TQ_HEADLESS=1")
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # GoogleTest's headers dominate the compile time of a test file: every test
  # program uses the one precompiled header of tq_test_pch.
  tq_test_pch(${name})
  # The program's files are compiled together a few at a time (tq_unity). The
  # call waits for the end of the folder's CMakeLists.txt, which may still give
  # a file definitions of its own (a golden folder, a helper program): such a
  # file is compiled alone.
  if(TQ_UNITY_TESTS)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL tq_unity [[${name}]] ALONE ${T_ALONE})")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}")
endfunction()

# tq_benchmark(<name> SOURCES ... LIBS ...): a Google Benchmark program, built
# beside the tests but not run by CTest.
function(tq_benchmark name)
  if(NOT TQ_BENCHMARKS)
    return()
  endif()
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# tq_program(<name> SOURCES ... LIBS ...): one of the system's programs.
function(tq_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
endfunction()
