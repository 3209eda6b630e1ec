# Header folders of the Qt modules that hold widgets. A logic library may not
# include any of their headers: the check below fails the build when one does.
set(ORMA_WIDGET_MODULES Widgets PrintSupport SvgWidgets WebEngineWidgets OpenGLWidgets)
set(_orma_widget_headers "")
foreach(_module ${ORMA_WIDGET_MODULES})
  if(TARGET Qt6::${_module})
    get_target_property(_dirs Qt6::${_module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(_dir ${_dirs})
      if(_dir MATCHES "/Qt${_module}$" AND IS_DIRECTORY "${_dir}")
        file(GLOB _headers RELATIVE "${_dir}" "${_dir}/Q*")
        list(APPEND _orma_widget_headers ${_headers})
      endif()
    endforeach()
  endif()
endforeach()
list(FILTER _orma_widget_headers EXCLUDE REGEX "\\.h$|Depends$")
list(REMOVE_DUPLICATES _orma_widget_headers)
set(ORMA_WIDGET_HEADER_LIST "${CMAKE_BINARY_DIR}/widget-headers.txt")
string(REPLACE ";" "\n" _lines "${_orma_widget_headers}")
file(WRITE "${ORMA_WIDGET_HEADER_LIST}.new" "${_lines}\n")
file(COPY_FILE "${ORMA_WIDGET_HEADER_LIST}.new" "${ORMA_WIDGET_HEADER_LIST}" ONLY_IF_DIFFERENT)

# Headers nearly every file of a library includes, compiled once per target.
set(ORMA_PCH_LOGIC <QString> <QStringList> <QList> <QHash> <QVariant> <QDateTime> <QFile> <QDir> <QFileInfo>
    <QObject> <algorithm> <functional> <memory> <optional> <vector>)
set(ORMA_PCH_UI ${ORMA_PCH_LOGIC} <QWidget> <QDialog> <QLabel> <QPushButton> <QBoxLayout> <QLineEdit> <QCheckBox>)
set(ORMA_PCH_TEST <gtest/gtest.h>)

# orma_add_library(<folder> [DEPS targets...])
# The logic library of a subsystem folder under src/, named orma_<folder>:
# the folder's own sources, never those of its ui/ subfolder. It links Qt Core
# and Gui at most; a check run before it is compiled fails the build when one
# of its files includes a header of the widget modules.
function(orma_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  foreach(_dep ${ARG_DEPS})
    foreach(_module ${ORMA_WIDGET_MODULES})
      if(_dep STREQUAL "Qt6::${_module}")
        message(FATAL_ERROR "orma_${folder} is a logic library and cannot link ${_dep}")
      endif()
    endforeach()
  endforeach()
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/orma_${folder}_no_widgets.stamp)
  set(_list ${CMAKE_CURRENT_BINARY_DIR}/orma_${folder}_files.txt)
  string(REPLACE ";" "\n" _lines "${_src}")
  file(WRITE ${_list}.new "${_lines}\n")
  file(COPY_FILE ${_list}.new ${_list} ONLY_IF_DIFFERENT)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=orma_${folder} -DHEADERS=${ORMA_WIDGET_HEADER_LIST}
            -DSTAMP=${_stamp} -DSOURCES=${_list} -P ${PROJECT_SOURCE_DIR}/cmake/CheckNoWidgets.cmake
    DEPENDS ${_src} ${_list} ${ORMA_WIDGET_HEADER_LIST} ${PROJECT_SOURCE_DIR}/cmake/CheckNoWidgets.cmake
    COMMENT "Checking that orma_${folder} includes no widget header"
    VERBATIM)
  add_custom_target(orma_${folder}_no_widgets DEPENDS ${_stamp})
  add_library(orma_${folder} STATIC ${_src})
  # The check runs before any file of the library is compiled.
  add_dependencies(orma_${folder} orma_${folder}_no_widgets)
  target_include_directories(orma_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(orma_${folder} PUBLIC ${ARG_DEPS})
  target_precompile_headers(orma_${folder} PRIVATE ${ORMA_PCH_LOGIC})
  if(ORMA_FUZZ_COVERAGE)
    # The fuzzers link the logic libraries: their code carries the coverage hooks.
    target_compile_options(orma_${folder} PRIVATE ${ORMA_FUZZ_COVERAGE})
  endif()
endfunction()

# orma_add_ui_library(<folder> [DEPS targets...])
# The windows of a subsystem folder (src/<folder>/ui/), named orma_<folder>_ui,
# above its logic library.
function(orma_add_ui_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  add_library(orma_${folder}_ui STATIC ${_src})
  target_link_libraries(orma_${folder}_ui PUBLIC orma_${folder} ${ARG_DEPS} Qt6::Widgets)
  target_precompile_headers(orma_${folder}_ui PRIVATE ${ORMA_PCH_UI})
endfunction()

# orma_add_test(<folder> [DEPS targets...])
# The tests of a folder: test_<folder> for its logic (tests/<folder>/*.cpp,
# run in a QGuiApplication, linked without widgets) and, when tests/<folder>/ui
# exists, test_<folder>_ui for its windows (run in a QApplication). Both are
# registered with CTest under the folder's label.
function(orma_add_test folder)
  cmake_parse_arguments(ARG "" "" "DEPS;UI_DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(_src)
    _orma_test_program(test_${folder} orma_testmain_gui "${_src}" orma_${folder} ${ARG_DEPS})
  endif()
  file(GLOB _ui_src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(_ui_src)
    _orma_test_program(test_${folder}_ui orma_testmain "${_ui_src}" orma_${folder}_ui ${ARG_DEPS} ${ARG_UI_DEPS})
  endif()
endfunction()

function(_orma_test_program name main sources)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${main} ${ARGN})
  # Tests of the English interface load the translation beside the programs.
  add_dependencies(${name} orma_translations)
  target_precompile_headers(${name} PRIVATE ${ORMA_PCH_LOGIC} ${ORMA_PCH_TEST})
  if(ORMA_SANITIZE)
    # Test code is thin and the libraries it calls keep their optimisation:
    # compiled without it, the tests build in about half the time.
    target_compile_options(${name} PRIVATE -O0)
  endif()
  gtest_discover_tests(${name}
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
