# Build helpers shared by every folder.

set(KIVORA_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

if(KIVORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(KIVORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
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

# A library folder: an object library that becomes part of libKivoraUI.so.
set(KIVORA_LIBRARY_FOLDERS "" CACHE INTERNAL "")
function(kivora_library_folder name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${KIVORA_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  kivora_warnings(${name})
  set(KIVORA_LIBRARY_FOLDERS ${KIVORA_LIBRARY_FOLDERS} ${name} CACHE INTERNAL "")
endfunction()

# A platform stand-in: its own shared library.
function(kivora_platform_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${KIVORA_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  kivora_warnings(${name})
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
