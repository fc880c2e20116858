# Shared build rules: one static library per area, one test executable per area.

set(TOVLIN_ALL_AREAS foundation client gamedata opgg records coach recording discord shell model ui app)

function(tovlin_area_wanted area out)
  if(NOT TOVLIN_AREAS OR area IN_LIST TOVLIN_AREAS)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(tovlin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PRIVATE
    QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

# tovlin_add_library(NAME <area> SOURCES ... DEPS ...)
function(tovlin_add_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(tovlin_${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(tovlin_${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tovlin_${ARG_NAME} PUBLIC ${ARG_DEPS})
  tovlin_warnings(tovlin_${ARG_NAME})
endfunction()

# tovlin_add_tests(NAME <area> SOURCES ... DEPS ...)
function(tovlin_add_tests)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(tovlin_${ARG_NAME}_tests ${ARG_SOURCES})
  target_link_libraries(tovlin_${ARG_NAME}_tests PRIVATE tovlin_test_support ${ARG_DEPS})
  tovlin_warnings(tovlin_${ARG_NAME}_tests)
  gtest_discover_tests(tovlin_${ARG_NAME}_tests
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 LABELS ${ARG_NAME})
endfunction()
