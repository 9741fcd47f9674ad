# tq_unity(<target> [BATCH <n>] [ALONE <source>...]): compiles the C++ sources
# of <target> together, a few at a time. Reading the same headers once per
# batch instead of once per file takes a fraction of the compile time.
#
# Each batch is a file in the build folder that includes its sources by a path
# relative to itself, so the compiler cache (which takes paths relative to the
# repository) finds a batch compiled in another clone of the repository. A
# batch file is written only when its text changes: configuring again
# recompiles nothing. The sources stay in the target (listed, not compiled);
# headers, C sources and generator expressions are left as they are.
#
# The files of a target share their batches, so a name that a file keeps to
# itself (anonymous namespace, static) must be unique in its target. A source
# named in ALONE is compiled by itself, with the reason beside it in the
# CMakeLists.txt; so is a source given COMPILE_DEFINITIONS, COMPILE_OPTIONS,
# COMPILE_FLAGS or INCLUDE_DIRECTORIES of its own (set before the call: a test
# program defers it to the end of its folder, see tq_test). With TQ_UNITY off,
# every source is compiled alone.
#
# BATCH is the most sources in one batch (12 unless given): enough to share
# the headers, few enough that a change to one file recompiles little and two
# cores keep busy. The sources are spread evenly over the fewest batches of at
# most that size, in the order of their paths, so that files of one folder sit
# together.
function(tq_unity target)
  if(NOT TQ_UNITY)
    return()
  endif()
  cmake_parse_arguments(U "" "BATCH" "ALONE" ${ARGN})
  if(NOT U_BATCH)
    set(U_BATCH 12)
  endif()
  get_target_property(target_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  get_target_property(sources ${target} SOURCES)

  set(alone)
  foreach(source ${U_ALONE})
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND alone ${source})
  endforeach()

  set(batched)
  foreach(source ${sources})
    if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${target_dir})
    if(path IN_LIST alone)
      continue()
    endif()
    # A file given definitions, options or include folders of its own would
    # hand them to the whole batch (or lose them): it is compiled alone.
    set(own FALSE)
    foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(own TRUE)
      endif()
    endforeach()
    if(NOT own)
      list(APPEND batched ${path})
    endif()
  endforeach()
  list(LENGTH batched count)
  if(count LESS 2)
    return()
  endif()
  list(SORT batched)

  # The fewest batches of at most U_BATCH sources, the sources spread evenly.
  math(EXPR batches "(${count} + ${U_BATCH} - 1) / ${U_BATCH}")
  set(dir ${binary_dir}/unity/${target})
  file(MAKE_DIRECTORY ${dir})
  set(written)
  set(first 0)
  math(EXPR last_batch "${batches} - 1")
  foreach(batch RANGE ${last_batch})
    math(EXPR next "(${count} * (${batch} + 1)) / ${batches}")
    math(EXPR size "${next} - ${first}")
    list(SUBLIST batched ${first} ${size} members)
    set(text "// The sources of ${target} compiled together (cmake/unity.cmake).\n")
    foreach(source ${members})
      file(RELATIVE_PATH relative ${dir} ${source})
      string(APPEND text "#include \"${relative}\"\n")
    endforeach()
    set(file ${dir}/${target}_${batch}.cpp)
    set(old "")
    if(EXISTS ${file})
      file(READ ${file} old)
    endif()
    if(NOT old STREQUAL text)
      file(WRITE ${file} "${text}")
    endif()
    list(APPEND written ${file})
    set(first ${next})
  endforeach()

  # Batches left from a larger target would only confuse a reader.
  file(GLOB stale ${dir}/*.cpp)
  foreach(file ${stale})
    if(NOT file IN_LIST written)
      file(REMOVE ${file})
    endif()
  endforeach()

  set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${written})
endfunction()
