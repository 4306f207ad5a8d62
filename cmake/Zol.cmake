# Helpers shared by every subsystem's CMakeLists.txt.

# zol_library(NAME sources...): one static library per subsystem.  Every
# library is recorded so that the zol binary links them all as one group
# (the subsystems call each other in circles).
function(zol_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src
                                            ${CMAKE_CURRENT_BINARY_DIR})
  set_property(GLOBAL APPEND PROPERTY ZOL_LIBRARIES ${name})
endfunction()

# zol_all_libraries(OUT): the list of every subsystem library.
function(zol_all_libraries out)
  get_property(libs GLOBAL PROPERTY ZOL_LIBRARIES)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# zol_check_standins(TARGET libs...): before TARGET is linked, fail when a weak
# stand-in or test double among its objects and the libraries would shadow a
# real definition (tools/check-standins).
function(zol_check_standins target)
  set(files $<TARGET_OBJECTS:${target}>)
  foreach(lib ${ARGN})
    list(APPEND files $<TARGET_FILE:${lib}>)
  endforeach()
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check-standins/check-standins.py
            ${target} ${files}
    VERBATIM COMMAND_EXPAND_LISTS)
endfunction()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
# Under ZOL_REQUIRE_TEST_TOOLS (scripts/test.sh sets it) a missing test tool
# stops the configuration instead of leaving its tests out.
option(ZOL_REQUIRE_TEST_TOOLS "Fail when a tool the tests need is missing" OFF)
find_package(GTest QUIET)
if(ZOL_REQUIRE_TEST_TOOLS AND NOT GTest_FOUND)
  message(FATAL_ERROR "GoogleTest not found (libgtest-dev)")
endif()

# zol_unit_test(NAME LABEL label SOURCES ... [LIBS ...]): a GoogleTest binary
# whose cases are registered with ctest under the given label.  LIBS defaults
# to every subsystem library, linked as a group.
function(zol_unit_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT GTest_FOUND)
    message(WARNING "GoogleTest not found: ${name} is not built")
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(NOT T_LIBS)
    zol_all_libraries(T_LIBS)
  endif()
  target_link_libraries(${name} PRIVATE "$<LINK_GROUP:RESCAN,${T_LIBS}>"
                        GTest::gtest_main)
  zol_check_standins(${name} ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                        ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} PROPERTIES LABELS ${T_LABEL}
                       DISCOVERY_TIMEOUT 60)
endfunction()

# zol_subsystem(NAME [sources...]): the library of a subsystem folder, made of
# every .cpp file in the folder (main.cpp excepted) plus the given sources
# (generated files).  Several people can add files to a folder without
# touching its CMakeLists.txt.
function(zol_subsystem name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  zol_library(${name} ${srcs} ${ARGN})
endfunction()
