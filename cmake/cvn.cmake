# One library per folder: every .cpp below the folder (not in a "qt" subfolder unless asked) is a source.
# New files are picked up at the next build without touching CMake files.

# Unity builds: the .cpp files of one folder are compiled in batches (CVN_UNITY_LIBRARY_BATCH, CVN_UNITY_TEST_BATCH), each batch one
# translation unit, so the headers they share are parsed once per batch. File-local names (static
# functions, anonymous-namespace names) must therefore differ between the files of a folder; two that
# clash are a plain compile error. A batch size of 0 puts each folder in one batch, which shows every
# clash at once. A file that cannot share a batch is marked in its folder's CMakeLists.txt with
#   set_source_files_properties(name.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# before the cvn_library or cvn_test call. See docs/BUILD.md.
# A library's folder is one batch: most of a batch's compile time is the headers it parses, so one
# batch per folder compiles the module in about two thirds of the time batches of eight took. The test
# programs' folders are far larger (test_cvnpr holds over two hundred files): batches of 32 keep their
# compile spread over the cores (seven for test_cvnpr, whose files compiled cold in 284 CPU seconds so,
# 322 in batches of 16).
option(CVN_UNITY "Compile the .cpp files of each folder in batches (unity build)" ON)
set(CVN_UNITY_LIBRARY_BATCH 0 CACHE STRING "Number of a library's .cpp files per unity batch (0: a whole folder)")
set(CVN_UNITY_TEST_BATCH 32 CACHE STRING "Number of a test program's .cpp files per unity batch (0: a whole folder)")
if(CVN_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # In a batch every .cpp but the first looks like a header to GCC, which then reports a class of the
  # .cpp whose members use the file's own anonymous-namespace types. Such classes are file-local anyway.
  add_compile_options(-Wno-subobject-linkage)
endif()

function(cvn_unity target batch_size)
  if(NOT CVN_UNITY)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  # Sources by folder, in name order, leaving out those marked to build on their own.
  set(keys "")
  foreach(src IN LISTS srcs)
    get_source_file_property(skip "${src}" SKIP_UNITY_BUILD_INCLUSION)
    if(NOT skip)
      get_filename_component(folder "${src}" DIRECTORY)
      file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${folder}")
      string(MAKE_C_IDENTIFIER "${rel}" key)
      list(APPEND keys ${key})
      list(APPEND files_${key} "${src}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES keys)
  foreach(key IN LISTS keys)
    list(SORT files_${key})
    list(LENGTH files_${key} n)
    set(size ${batch_size})
    if(size LESS_EQUAL 0)
      set(size ${n})
    endif()
    # Batches of about equal size, none larger than the batch size.
    math(EXPR batches "(${n} + ${size} - 1) / ${size}")
    if(n EQUAL 1)
      continue()   # a folder of one file needs no batch
    endif()
    set(i 0)
    foreach(src IN LISTS files_${key})
      math(EXPR batch "${i} * ${batches} / ${n}")
      math(EXPR i "${i} + 1")
      set_property(SOURCE "${src}" PROPERTY UNITY_GROUP "${key}_${batch}")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Precompiled headers (off: with batches they cost more than they saved, see docs/BUILD.md): the
# standard headers most files include, and GoogleTest in the test programs, parsed once per library or
# test program. Project headers stay out of them, so a change to one rebuilds only the files that
# include it.
option(CVN_PCH "Precompile the common standard headers (and GoogleTest for the tests)" OFF)
set(CVN_PCH_STD <algorithm> <atomic> <cstdint> <cstdlib> <cstring> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <string> <string_view> <thread> <vector>)
function(cvn_pch target)
  if(CVN_PCH)
    target_precompile_headers(${target} PRIVATE ${CVN_PCH_STD} ${ARGN})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      # Without its build time in it, the precompiled header is the same bytes each time it is made,
      # so the compiler cache can key the files that include it.
      target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
  endif()
endfunction()

function(cvn_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    cvn_unity(${name} ${CVN_UNITY_LIBRARY_BATCH})
    cvn_pch(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The test programs' own files (tests/CMakeLists.txt) compile with CVN_TEST_FLAGS in place of the
# preset's flags and without the sanitizers, so the release and sanitize presets compile them alike and
# the compiler cache serves the second the first one's objects. What a test body does is call the code
# under test, and most of a test file's compile time is GoogleTest's templates, which -O2 makes dearer
# without making them faster in a way the test run shows; the sanitizers are linked in and watch the
# libraries under test. Under the sanitizers the test programs are linked as position-dependent
# executables: the instrumentation's data (one record per checked place) is mostly pointers, and in a
# position-independent executable each one is a relocation the loader applies at every start of a
# process (two million in test_cvnpr), and a sanitized test program starts once per test suite. See
# docs/BUILD.md.
set(CVN_TEST_FLAGS "" CACHE STRING "Flags of the test programs' own files in place of the preset's (empty: the preset's)")
function(cvn_test_flags target)
  if(CVN_SANITIZE)
    target_link_options(${target} PRIVATE -no-pie)
  endif()
endfunction()

set(CVN_TEST_GROUP 30 CACHE STRING "Cases a group of small test suites run in one process may hold (0: a process per suite)")

# One test program per folder of tests/: every .cpp in it, linked with GoogleTest's main.
function(cvn_test name dir)
  cmake_parse_arguments(ARG "UNSANITIZED" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(srcs)
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} cvn_test_hooks GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    cvn_test_flags(${name})
    # One CTest test per suite, listed after each link (cmake/cvn_test_suites.cmake). Under the sanitizers
    # the real-widget twins of window tests and the desktop runs are left out: they run in the check build, and
    # what they add to a sanitizer run is Qt's own code.
    # Outside the sanitizer build, a program the sanitizer build also tests (all but those marked
    # UNSANITIZED) keeps those cases apart and labels the rest "sanitized" (cmake/cvn_test_suites.cmake).
    set(exclude "")
    set(split "")
    set(env "QT_QPA_PLATFORM=offscreen|CVN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if(NOT CVN_SANITIZE AND NOT ARG_UNSANITIZED)
      set(split "${CVN_SANITIZE_EXCLUDE}")
    endif()
    if(CVN_SANITIZE)
      set(exclude "${CVN_SANITIZE_EXCLUDE}")
      # A smaller quarantine of freed memory (16 MB, not 256): a freed block is still kept from reuse
      # long enough to catch a use after free in these tests, and the test processes touch far fewer
      # pages (a third less system time).
      string(APPEND env "|ASAN_OPTIONS=quarantine_size_mb=16")
    endif()
    set(suites "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D NAME=${name} -D OUT=${suites} -D GROUP=${CVN_TEST_GROUP}
              "-D EXCLUDE=${exclude}" "-D SPLIT=${split}" "-D ENV=${env}"
              -P ${PROJECT_SOURCE_DIR}/cmake/cvn_test_suites.cmake
      VERBATIM)
    set(include "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
    file(WRITE "${include}" "if(EXISTS [=[${suites}]=])\n  include([=[${suites}]=])\nelse()\n  add_test([=[${name}_NOT_BUILT]=] [=[${name}_NOT_BUILT]=])\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
    cvn_unity(${name} ${CVN_UNITY_TEST_BATCH})
    cvn_pch(${name} <gtest/gtest.h> <gmock/gmock.h>)
  endif()
endfunction()
