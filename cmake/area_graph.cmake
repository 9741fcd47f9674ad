# The graph of the main program's areas: which area uses which. An area may
# use another only when that one does not, directly or through others, use it
# back, so the areas stay layered and each can be understood (and tested) with
# the ones below it. main/CMakeLists.txt records every tq_main_area line and
# refuses a cycle at configure time; tests/areas checks the same refusal with
# a planted cycle.
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...) also where this is run as a script

# tq_area_cycle(<out> <edge>...): each edge is "<area>><used area>". <out> is
# set to the first cycle found, written "a -> b -> a", or to "" when there is
# none.
function(tq_area_cycle out)
  set(nodes)
  foreach(edge ${ARGN})
    string(REPLACE ">" ";" pair "${edge}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    list(APPEND nodes ${from} ${to})
    set_property(GLOBAL APPEND PROPERTY _tq_area_uses_${from} ${to})
  endforeach()
  list(REMOVE_DUPLICATES nodes)
  set_property(GLOBAL PROPERTY _tq_area_done "")
  set_property(GLOBAL PROPERTY _tq_area_cycle "")
  foreach(node ${nodes})
    _tq_area_visit(${node} "")
    get_property(cycle GLOBAL PROPERTY _tq_area_cycle)
    if(cycle)
      break()
    endif()
  endforeach()
  foreach(node ${nodes})
    set_property(GLOBAL PROPERTY _tq_area_uses_${node} "")
  endforeach()
  set(${out} "${cycle}" PARENT_SCOPE)
endfunction()

# Depth first from `node` with `path` the areas on the way to it.
function(_tq_area_visit node path)
  get_property(done GLOBAL PROPERTY _tq_area_done)
  if(node IN_LIST done)
    return()
  endif()
  if(node IN_LIST path)
    list(FIND path ${node} at)
    list(SUBLIST path ${at} -1 loop)
    list(APPEND loop ${node})
    list(JOIN loop " -> " text)
    set_property(GLOBAL PROPERTY _tq_area_cycle "${text}")
    return()
  endif()
  list(APPEND path ${node})
  get_property(uses GLOBAL PROPERTY _tq_area_uses_${node})
  foreach(used ${uses})
    _tq_area_visit(${used} "${path}")
    get_property(cycle GLOBAL PROPERTY _tq_area_cycle)
    if(cycle)
      return()
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY _tq_area_done ${node})
endfunction()

# tq_refuse_area_cycle(<edge>...): stops the configuration when the areas use
# each other in a cycle, naming it.
function(tq_refuse_area_cycle)
  tq_area_cycle(cycle ${ARGN})
  if(cycle)
    message(FATAL_ERROR "The areas of main/ use each other in a cycle: ${cycle}. An area may not use, directly or "
                        "through others, an area that uses it: move what both need into an area below both "
                        "(main/common, or an area of its own that both name in tq_main_area(... USES ...)).")
  endif()
endfunction()
