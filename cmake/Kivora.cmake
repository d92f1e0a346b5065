# Build helpers shared by every folder.

get_filename_component(KIVORA_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

include(GNUInstallDirs)
# Installed libraries find each other beside themselves, so an installed host runs with no environment set; the
# build tree keeps its own absolute run paths.
set(CMAKE_INSTALL_RPATH "$ORIGIN")
# Hosts write the tree's include paths ("framework/CKivUIDataFactory.h") against one installed include root.
set(KIVORA_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/kivoraui)

# "undefined" leaves out the floating-point checks; a double too large for the integer it is converted to is undefined
# behaviour all the same, so they are added. Undefined behaviour ends the program, in the fuzz targets too.
set(KIVORA_UNDEFINED_CHECKS undefined,float-cast-overflow,float-divide-by-zero)
if(KIVORA_SANITIZE)
  add_compile_options(-fsanitize=address,${KIVORA_UNDEFINED_CHECKS} -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,${KIVORA_UNDEFINED_CHECKS})
endif()
if(KIVORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,${KIVORA_UNDEFINED_CHECKS} -fno-omit-frame-pointer
                      -fno-sanitize-recover=all
                      -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/coverage-ignore.txt)
  add_link_options(-fsanitize=address,${KIVORA_UNDEFINED_CHECKS})
endif()

# The class library's controls hide their base window's Create overloads on purpose (a control is made through its
# own Create), so the overloaded-virtual warning is off.
function(kivora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-overloaded-virtual)
  # GCC 12 reports -Wrestrict inside libstdc++'s own string code once it is optimised, a known false positive;
  # the warning points into the standard headers, never at our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
  endif()
endfunction()

# The folders whose headers are installed, and the stand-ins hosts link: filled as the folders are added.
set(KIVORA_LIBRARY_FOLDERS "" CACHE INTERNAL "")
set(KIVORA_PUBLIC_HEADER_FOLDERS "" CACHE INTERNAL "")
set(KIVORA_PLATFORM_LIBRARIES "" CACHE INTERNAL "")

function(kivora_public_headers)
  file(RELATIVE_PATH folder ${KIVORA_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set(KIVORA_PUBLIC_HEADER_FOLDERS ${KIVORA_PUBLIC_HEADER_FOLDERS} ${folder} CACHE INTERNAL "")
endfunction()

# A library folder: an object library that becomes part of libKivoraUI.so.
function(kivora_library_folder name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${KIVORA_ROOT}>)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  kivora_warnings(${name})
  # Calls between the library's own functions need not go through the symbol table: no host replaces them, and
  # the compiler may then inline them (the point queries' small helpers among them).
  target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  set(KIVORA_LIBRARY_FOLDERS ${KIVORA_LIBRARY_FOLDERS} ${name} CACHE INTERNAL "")
  kivora_public_headers()
endfunction()

# A platform stand-in: its own shared library, versioned like the library, installed and exported as
# KivoraUI::<Name> (kivora_ui_driver as KivoraUI::UiDriver). The headless user is a component of its own, which
# only hosts that test their dialogs take.
function(kivora_platform_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${KIVORA_ROOT}>
                                            $<INSTALL_INTERFACE:${KIVORA_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  kivora_warnings(${name})
  kivora_versioned(${name})
  string(REGEX REPLACE "^kivora_" "" exportName ${name})
  string(REGEX MATCHALL "[^_]+" words ${exportName})
  set(exportName "")
  foreach(word IN LISTS words)
    string(SUBSTRING ${word} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${word} 1 -1 rest)
    string(APPEND exportName ${first}${rest})
  endforeach()
  set_target_properties(${name} PROPERTIES EXPORT_NAME ${exportName})
  if(name STREQUAL "kivora_ui_driver")
    set_property(GLOBAL APPEND PROPERTY KIVORA_UI_DRIVER_LIBRARIES ${name})
  else()
    set(KIVORA_PLATFORM_LIBRARIES ${KIVORA_PLATFORM_LIBRARIES} ${name} CACHE INTERNAL "")
  endif()
  kivora_public_headers()
endfunction()

# The shared libraries carry the project's version, their SONAME its major number.
function(kivora_versioned name)
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()

# A GoogleTest program whose tests ctest lists as PREFIX.Suite.Case, so "ctest -R PREFIX" runs one folder.
function(kivora_test name)
  cmake_parse_arguments(ARG "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  # Every test program also checks, before its tests, that no resource id is registered twice.
  add_executable(${name} ${ARG_SOURCES} ${KIVORA_ROOT}/tests/support/ResourceConflictsCheck.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kivora_resources GTest::gtest GTest::gtest_main GTest::gmock)
  kivora_warnings(${name})
  include(GoogleTest)
  # Time zone and locale are pinned by the test preset, so date and number formatting are reproducible.
  gtest_discover_tests(${name} TEST_PREFIX "${ARG_PREFIX}." DISCOVERY_MODE PRE_TEST)
endfunction()

# A Google Benchmark program.
function(kivora_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  kivora_warnings(${name})
endfunction()

# A fuzz target: with KIVORA_FUZZ a libFuzzer program; otherwise a plain program that replays its corpus
# (fuzz/corpus/NAME), registered with ctest so every input ever found stays a regression test.
function(kivora_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(KIVORA_FUZZ)
    add_executable(fuzz_${name} ${ARG_SOURCES})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${name} ${ARG_SOURCES} ${KIVORA_ROOT}/fuzz/ReplayMain.cpp)
    add_test(NAME fuzz.${name} COMMAND fuzz_${name} ${KIVORA_ROOT}/fuzz/corpus/${name})
  endif()
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
  kivora_warnings(fuzz_${name})
endfunction()
