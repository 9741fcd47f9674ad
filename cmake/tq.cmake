# Small helpers shared by the CMake files of every area.

# tq_test_pch(): the precompiled GoogleTest header that all test programs
# share, compiled once by a small program of its own (a program, so that it is
# compiled with the same code-model options as the test programs).
function(tq_test_pch)
  if(TARGET tq_test_pch)
    return()
  endif()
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
endfunction()

# tq_test(<name> SOURCES ... LIBS ...): one GoogleTest program per area, its
# tests registered with CTest one by one. The tests run headless with a private
# settings folder and temporary folder.
function(tq_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # GoogleTest's headers dominate the compile time of a test file: every test
  # program uses the one precompiled header of tq_test_pch.
  tq_test_pch()
  target_precompile_headers(${name} REUSE_FROM tq_test_pch)
  target_compile_options(${name} PRIVATE -fPIC)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TQ_HEADLESS=1")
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
