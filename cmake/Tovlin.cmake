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
  target_compile_definitions(${target} PRIVATE
    QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

# tovlin_add_library(NAME <area> DEPS ...): every .cpp and .h of the area's folder.
function(tovlin_add_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(tovlin_${ARG_NAME} STATIC ${sources} ${ARG_SOURCES})
  target_include_directories(tovlin_${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tovlin_${ARG_NAME} PUBLIC ${ARG_DEPS})
  tovlin_warnings(tovlin_${ARG_NAME})
endfunction()

# tovlin_add_tests(NAME <area> DEPS ...): every .cpp of the area's test folder, one executable.
function(tovlin_add_tests)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(tovlin_${ARG_NAME}_tests ${sources} ${ARG_SOURCES})
  target_link_libraries(tovlin_${ARG_NAME}_tests PRIVATE tovlin_test_support ${ARG_DEPS})
  tovlin_warnings(tovlin_${ARG_NAME}_tests)
  gtest_discover_tests(tovlin_${ARG_NAME}_tests
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 LABELS ${ARG_NAME})
endfunction()
