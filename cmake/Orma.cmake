# orma_add_library(<folder> [DEPS targets...])
# One static library per subsystem folder under src/, named orma_<folder>.
# Sources are gathered from the folder so that parallel work on a subsystem
# never fights over a shared source list.
function(orma_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(orma_${folder} STATIC ${_src})
  target_include_directories(orma_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(orma_${folder} PUBLIC ${ARG_DEPS})
endfunction()

# orma_add_test(<folder> [DEPS targets...])
# One test program per library, with the shared test main, registered with CTest.
function(orma_add_test folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(_name test_${folder})
  add_executable(${_name} ${_src})
  set_target_properties(${_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${_name} PRIVATE orma_testmain orma_${folder} ${ARG_DEPS})
  gtest_discover_tests(${_name}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${folder})
endfunction()

# orma_add_benchmark(<name> <sources...> DEPS targets...)
function(orma_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_DEPS})
endfunction()
