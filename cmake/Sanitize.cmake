# The sanitized build: every library, program, test, benchmark and fuzzer of
# the tree compiled with AddressSanitizer and UndefinedBehaviorSanitizer, and
# every program linked with the options below, so that a run under ctest, by
# hand or inside a debugger reports the same way: leak checking on, the first
# report ends the process with a failure (a report fails its test).
#
# With clang the logic libraries (and the fuzzers) also carry libFuzzer's
# coverage hooks, so the one build serves the fuzzers (fuzz/) as well;
# outside a fuzzer the sanitizers' runtime answers those hooks with nothing.
# The windows, tests, benchmarks and programs, which no fuzzer links, go
# without them: they would only cost compile and test time.
#
# Set up here once: programs added anywhere later get it without a line of
# their own (orma_sanitize_executables() walks every target at the end).

if(NOT ORMA_SANITIZE)
  return()
endif()

set(_orma_sanitizers address,undefined)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(ORMA_FUZZERS ON)
  set(ORMA_FUZZ_COVERAGE -fsanitize=fuzzer-no-link) # see orma_add_library and fuzz/
else()
  set(ORMA_FUZZERS OFF)
endif()
# UBSan's checks stay recoverable so that its suppressions (system headers
# only) apply; halt_on_error in the options below still ends the process at
# the first report that is not suppressed.
add_compile_options(-fsanitize=${_orma_sanitizers} -fno-omit-frame-pointer)
add_link_options(-fsanitize=${_orma_sanitizers})
# LLVM's linker when there is one: the sanitized programs are large, and it
# links them in a fraction of the system linker's time.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  find_program(ORMA_LLD NAMES ld.lld-${CMAKE_CXX_COMPILER_VERSION_MAJOR} ld.lld-14 ld.lld)
  if(ORMA_LLD)
    add_link_options(--ld-path=${ORMA_LLD})
  endif()
endif()

# The options object, its variant for the fuzzers (fuzz_*), whose long runs
# must not let the sanitizer's own bookkeeping grow, and its variant for the
# programs that load a system library which calls into them and leaks on its
# own (the target property ORMA_SANITIZE_LIBRARY_LEAKS; see the options).
foreach(_variant orma_sanitizer_options orma_sanitizer_options_fuzz orma_sanitizer_options_library)
  add_library(${_variant} OBJECT ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
  set_target_properties(${_variant} PROPERTIES AUTOMOC OFF)
  target_compile_definitions(${_variant} PRIVATE
      ORMA_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/cmake/lsan-suppressions.txt"
      ORMA_UBSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/cmake/ubsan-suppressions.txt")
endforeach()
target_compile_definitions(orma_sanitizer_options_fuzz PRIVATE ORMA_SANITIZER_FUZZER=1)
target_compile_definitions(orma_sanitizer_options_library PRIVATE ORMA_SANITIZER_LIBRARY_LEAKS=1)

function(_orma_collect_targets dir out)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub ${_subdirs})
    _orma_collect_targets(${_sub} _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# The JPEG library that Qt's picture plugin loads keeps thread-local data.
# Loaded late, with the plugin, it takes a block of dynamic thread-local
# storage, which this clang's leak checker misreads on Debian 12's C library
# (its stop-the-world thread then crashes and the test fails after passing).
# Every program of this build loads it at start instead, so its thread-local
# data lie in the static block, as they did while the PDF library (which
# links it) was loaded at start.
find_library(ORMA_SANITIZE_JPEG NAMES libjpeg.so.62 jpeg)
# GnuTLS (and p11-kit with it), which qpdf in the PDF module links, keep
# thread-local data too: a test whose first PDF operation loads the module
# crashed the leak checker's thread the same way, at about every other run.
find_library(ORMA_SANITIZE_GNUTLS NAMES libgnutls.so.30 gnutls)

# Links the options into every program of the tree (called once, after all
# folders were added).
function(orma_sanitize_executables)
  _orma_collect_targets(${PROJECT_SOURCE_DIR} _all)
  foreach(_t ${_all})
    get_target_property(_type ${_t} TYPE)
    if(_type STREQUAL "EXECUTABLE" AND ORMA_SANITIZE_JPEG)
      target_link_libraries(${_t} PRIVATE "-Wl,--push-state,--no-as-needed" ${ORMA_SANITIZE_JPEG}
                            "-Wl,--pop-state")
    endif()
    if(_type STREQUAL "EXECUTABLE" AND ORMA_SANITIZE_GNUTLS)
      target_link_libraries(${_t} PRIVATE "-Wl,--push-state,--no-as-needed" ${ORMA_SANITIZE_GNUTLS}
                            "-Wl,--pop-state")
    endif()
    get_target_property(_library_leaks ${_t} ORMA_SANITIZE_LIBRARY_LEAKS)
    if(_type STREQUAL "EXECUTABLE" AND _t MATCHES "^fuzz_")
      target_sources(${_t} PRIVATE $<TARGET_OBJECTS:orma_sanitizer_options_fuzz>)
    elseif(_type STREQUAL "EXECUTABLE" AND _library_leaks)
      target_sources(${_t} PRIVATE $<TARGET_OBJECTS:orma_sanitizer_options_library>)
    elseif(_type STREQUAL "EXECUTABLE")
      target_sources(${_t} PRIVATE $<TARGET_OBJECTS:orma_sanitizer_options>)
    endif()
  endforeach()
endfunction()
