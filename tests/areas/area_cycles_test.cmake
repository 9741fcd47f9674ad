# Reads the tq_main_area lines of main/CMakeLists.txt as the configuration
# does, checks that they form no cycle, then plants one (annual_return using
# companyforms, which uses it) and checks that the check refuses it.
cmake_minimum_required(VERSION 3.25)
include(${AREA_GRAPH})

file(STRINGS ${MAIN_LISTS} lines REGEX "^tq_main_area\\(")
set(edges)
foreach(line ${lines})
  string(REGEX MATCH "^tq_main_area\\(([a-z_0-9]+) USES ([^)]*)\\)" used "${line}")
  if(used)
    set(area ${CMAKE_MATCH_1})
    string(REPLACE " " ";" uses "${CMAKE_MATCH_2}")
    foreach(used ${uses})
      list(APPEND edges "${area}>${used}")
    endforeach()
  endif()
endforeach()
list(LENGTH edges count)
if(count LESS 20)
  message(FATAL_ERROR "Only ${count} uses read from ${MAIN_LISTS}: the test no longer reads the area lines")
endif()

tq_area_cycle(cycle ${edges})
if(cycle)
  message(FATAL_ERROR "main/CMakeLists.txt declares a cycle of areas: ${cycle}")
endif()
if(NOT "companyforms>annual_return" IN_LIST edges)
  message(FATAL_ERROR "companyforms no longer uses annual_return: plant another cycle here")
endif()

# The planted cycle: the configuration step itself must stop on it.
set(planted ${edges} "annual_return>companyforms")
string(REPLACE ";" "\" \"" quoted "${planted}")
file(WRITE ${SCRATCH}/planted_cycle.cmake
     "cmake_minimum_required(VERSION 3.25)\ninclude(${AREA_GRAPH})\ntq_refuse_area_cycle(\"${quoted}\")\n")
execute_process(COMMAND ${CMAKE_COMMAND} -P ${SCRATCH}/planted_cycle.cmake RESULT_VARIABLE result
                ERROR_VARIABLE error OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "A planted cycle was not refused")
endif()
# CMake wraps its messages: read the words, not the lines.
string(REGEX REPLACE "[ \n]+" " " words "${error}")
if(NOT words MATCHES "annual_return -> companyforms -> annual_return|companyforms -> annual_return -> companyforms")
  message(FATAL_ERROR "The refusal does not name the planted cycle:\n${error}")
endif()
message(STATUS "Refused as it should be:\n${error}")
