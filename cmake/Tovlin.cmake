# Shared build rules: one static library per area, one test executable per area.

set(TOVLIN_ALL_AREAS foundation league gamedata client opgg records scouting coach recording discord settings view model shell ui app)

function(tovlin_area_wanted area out)
  if(NOT TOVLIN_AREAS OR area IN_LIST TOVLIN_AREAS)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(tovlin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TOVLIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE
    QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

# Precompiled headers: what nearly every file of an area parses (the standard library, Qt's
# core, QCoro, the JSON kit; from the model up the model's header; in tests the test kit), so
# a file pays only for what is its own. A header named here must be one that changes rarely
# and that the area's files would include anyway.
#
# The header sets come in four groups (libraries or tests, below the model or from it up),
# and each group's set is compiled once and reused by every member: a compiled header is 170
# to 540 MB, so one per target took 8.5 GB of each build folder. The targets of a group differ
# only in which Qt modules they name (QT_<module>_LIB), which these headers do not test; GCC
# would refuse a header compiled under other definitions it reads (-Winvalid-pch, an error
# here).
set(TOVLIN_PCH_COMMON
  <algorithm> <chrono> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <utility> <variant> <vector>
  <QByteArray> <QList> <QObject> <QPointer> <QString> <QStringList> <QUrl>
  <QCoroTask> <nlohmann/json.hpp>
  <foundation/json_record.h> <foundation/task.h>)
set(TOVLIN_PCH_MODEL <model/tovlin_model.h> <settings/app_settings.h>)
set(TOVLIN_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h> <support/coro_test.h> <support/fixtures.h>)
set(TOVLIN_PCH_MODEL_TESTS <support/fake_clock.h> <support/fake_league_client.h>
  <support/fake_mcp_server.h> <support/log_capture.h> <support/static_data_env.h>
  <support/temp_dir.h>)

function(tovlin_precompile target area)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  set(headers ${TOVLIN_PCH_COMMON})
  set(group libraries)
  if(ARG_TESTS)
    set(group tests)
  endif()
  list(FIND TOVLIN_ALL_AREAS ${area} position)
  list(FIND TOVLIN_ALL_AREAS model model_position)
  if(position GREATER_EQUAL model_position)
    list(APPEND headers ${TOVLIN_PCH_MODEL})
    string(APPEND group _model)
  endif()
  if(ARG_TESTS)
    list(APPEND headers ${TOVLIN_PCH_TESTS})
    if(position GREATER_EQUAL model_position)
      list(APPEND headers ${TOVLIN_PCH_MODEL_TESTS})
    endif()
  endif()
  # The group's header is compiled by a target that builds nothing else, with the folders,
  # definitions and options of the group's first member, so the members wait for the header
  # alone and not for one another.
  set(owner tovlin_pch_${group})
  if(NOT TARGET ${owner})
    set(source ${PROJECT_BINARY_DIR}/precompiled/${group}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the ${group} group's precompiled header.\n")
    add_library(${owner} OBJECT ${source})
    # Compiled without the compiler cache: a cached header from another checkout of a
    # different tree would hold that tree's headers (the cache does not tell them apart).
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON CXX_COMPILER_LAUNCHER "")
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      set_property(TARGET ${owner} PROPERTY ${property} "$<TARGET_PROPERTY:${target},${property}>")
    endforeach()
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# Unity batches: the target's files compile TOVLIN_UNITY_BATCH at a time in one translation
# unit each, so the precompiled header is loaded and the shared templates and inline functions
# are generated once per batch instead of once per file. Names local to a file (anonymous
# namespace, static, file-level using) then share a batch with other files' names: a helper
# two files need lives in a header they share, and other file-local names are unique in
# their folder.
#
# The batches are written here rather than by CMake's UNITY_BUILD, whose batches include each
# file by its absolute path: ours include it by its path from the batch, so the same tree in
# another checkout gives the same batch text and the compiler cache hits. A file with
# definitions of its own, or one another target compiles too (SKIP_UNITY_BUILD_INCLUSION),
# compiles alone. Deferred to the end of the folder's CMakeLists.txt,
# after those definitions are set.
function(tovlin_unity target)
  if(TOVLIN_UNITY)
    # A deferred call reads its arguments when it runs: the name is written into it now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL tovlin_unity_batches [[${target}]])")
  endif()
endfunction()

function(tovlin_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
  set(batches "")
  set(text "")
  set(count 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE file)
    # Generated sources (resources, type registrations) compile alone.
    cmake_path(IS_PREFIX CMAKE_CURRENT_BINARY_DIR ${file} generated)
    if(generated)
      continue()
    endif()
    get_source_file_property(own ${file} COMPILE_DEFINITIONS)
    get_source_file_property(skip ${file} SKIP_UNITY_BUILD_INCLUSION)
    if(own OR skip)
      continue()
    endif()
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${folder} OUTPUT_VARIABLE relative)
    string(APPEND text "#include \"${relative}\"\n")
    set_source_files_properties(${file} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR count "${count} + 1")
    list(LENGTH batches index)
    if(count EQUAL TOVLIN_UNITY_BATCH)
      file(CONFIGURE OUTPUT ${folder}/batch_${index}.cpp CONTENT "${text}" @ONLY)
      list(APPEND batches ${folder}/batch_${index}.cpp)
      set(text "")
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    list(LENGTH batches index)
    file(CONFIGURE OUTPUT ${folder}/batch_${index}.cpp CONTENT "${text}" @ONLY)
    list(APPEND batches ${folder}/batch_${index}.cpp)
  endif()
  target_sources(${target} PRIVATE ${batches})
  # In a batch the test files are included files to GCC, so a coroutine frame of a kit or
  # foundation template holding a file-local type is reported as a header's; it is not one.
  set_source_files_properties(${batches} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
endfunction()

# tovlin_add_module(<target> SOURCES ... LIBS ...): a module the program opens beside itself
# (<target>.so in src/app), exporting only what it marks visible.
function(tovlin_add_module target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/src/app
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  tovlin_warnings(${target})
endfunction()

# tovlin_add_library(NAME <area> [SUBFOLDERS] DEPS ...): every .cpp and .h of the area's folder
# (with SUBFOLDERS, of its subfolders too).
function(tovlin_add_library)
  cmake_parse_arguments(ARG "SUBFOLDERS" "NAME" "SOURCES;DEPS" ${ARGN})
  if(ARG_SUBFOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  add_library(tovlin_${ARG_NAME} STATIC ${sources} ${ARG_SOURCES})
  target_include_directories(tovlin_${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tovlin_${ARG_NAME} PUBLIC ${ARG_DEPS})
  tovlin_warnings(tovlin_${ARG_NAME})
  tovlin_precompile(tovlin_${ARG_NAME} ${ARG_NAME})
  tovlin_unity(tovlin_${ARG_NAME})
endfunction()

# tovlin_test_shards(<target> LABEL <label> [SHARDS n] [ALONE filter] [ENVIRONMENT ...]):
# the target's cases run in `n` processes (gtest's own sharding), each a CTest test
# `<label>.shard<i>`; a failing case is named in its shard's output. The cases of the gtest
# filter ALONE need a process of their own (they keep the process-wide state they set) and
# are each a CTest test of their own. Without SHARDS, one shard per eight test files (the
# files, not the unity batches: the split follows how long the cases run).
function(tovlin_test_shards target)
  cmake_parse_arguments(ARG "" "LABEL;SHARDS;ALONE" "ENVIRONMENT" ${ARGN})
  if(NOT ARG_SHARDS)
    get_target_property(files ${target} SOURCES)
    list(FILTER files INCLUDE REGEX "_test\\.cpp$")
    list(LENGTH files count)
    math(EXPR ARG_SHARDS "(${count} + 7) / 8")
    if(ARG_SHARDS LESS 1)
      set(ARG_SHARDS 1)
    endif()
  endif()
  set(environment "")
  if(ARG_ENVIRONMENT)
    set(environment ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  set(filter "")
  if(ARG_ALONE)
    set(filter "--gtest_filter=-${ARG_ALONE}")
    gtest_discover_tests(${target}
      TEST_FILTER "${ARG_ALONE}"
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 120 LABELS ${ARG_LABEL} ${environment})
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    set(name ${ARG_LABEL}.shard${index})
    add_test(NAME ${name} COMMAND ${target} ${filter})
    set(shard_environment GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${index} ${ARG_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 600
      ENVIRONMENT "${shard_environment}")
  endforeach()
endfunction()

# tovlin_add_tests(NAME <area> [SHARDS n] [ALONE filter] DEPS ...): every .cpp of the area's
# test folder, one executable, its cases run in shards (above).
function(tovlin_add_tests)
  cmake_parse_arguments(ARG "" "NAME;SHARDS;ALONE" "SOURCES;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(tovlin_${ARG_NAME}_tests ${sources} ${ARG_SOURCES})
  target_link_libraries(tovlin_${ARG_NAME}_tests PRIVATE tovlin_test_support ${ARG_DEPS})
  tovlin_warnings(tovlin_${ARG_NAME}_tests)
  tovlin_precompile(tovlin_${ARG_NAME}_tests ${ARG_NAME} TESTS)
  tovlin_unity(tovlin_${ARG_NAME}_tests)
  set(shards "")
  if(ARG_SHARDS)
    set(shards SHARDS ${ARG_SHARDS})
  endif()
  set(alone "")
  if(ARG_ALONE)
    set(alone ALONE ${ARG_ALONE})
  endif()
  tovlin_test_shards(tovlin_${ARG_NAME}_tests LABEL ${ARG_NAME} ${shards} ${alone})
endfunction()
