# One static library per module, made from every source file below src/<module>/. A
# module with no sources yet is an interface library, so that its dependants can name it.
# DEPS are the modules and system libraries it uses; the layering check holds the
# module edges to the allowed picture.
function(vx_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT srcs)
    add_library(vx_${name} INTERFACE)
    target_include_directories(vx_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(vx_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(vx_${name} STATIC ${srcs})
  set_target_properties(vx_${name} PROPERTIES UNITY_BUILD ${VX_UNITY_BUILD})
  target_include_directories(vx_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(vx_${name} PRIVATE -Wall -Wextra)
  target_link_libraries(vx_${name} PUBLIC ${ARG_DEPS})
endfunction()

# One GoogleTest program per module, made from every source file below tests/<module>/.
# VX_TEST_MODULES, when set, limits the programs to the modules it lists (the sanitizer
# run keeps to the modules that take outside input, to stay inside the CI's time). SERIAL
# names the suites that measure time or memory under load: CTest runs each of them alone.
function(vx_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;SERIAL" ${ARGN})
  if(VX_TEST_MODULES AND NOT name IN_LIST VX_TEST_MODULES)
    return()
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  # tests/<module>/programs/ holds the sources of programs the tests start, each built on its own.
  list(FILTER srcs EXCLUDE REGEX "/tests/${name}/programs/")
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  # Every module from core up writes logs: its test program logs into a folder of its own.
  if(NOT name MATCHES "^(platform|enums|validation)$")
    target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/core/pasta_do_teste.cpp)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/core/pasta_do_teste.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  # Test code compiles without optimisation whatever the build type: it is most of the
  # sources and about half the build time at -O2, and the time it runs is spent in the
  # modules and child processes it drives.
  target_compile_options(test_${name} PRIVATE -Wall -Wextra -O0)
  target_link_libraries(test_${name} PRIVATE vx_${name} vx_testsupport GTest::gtest GTest::gmock ${ARG_DEPS})
  target_precompile_headers(test_${name} REUSE_FROM vx_testsupport)
  # Linked at a fixed address: the sanitizer build's test programs carry millions of
  # relocations, and applying them at each start took half of a process's start-up.
  target_link_options(test_${name} PRIVATE -no-pie)
  # A program's test files compile eight to a translation unit: each test file alone spent
  # most of its time on the same headers and GoogleTest instantiations, and the batches
  # halve the tests' compile time. So test files, like module sources, keep their
  # file-local names distinct and share helpers through a header.
  set_target_properties(test_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # CTest runs one process per GoogleTest suite (tools/ctest_suites.py lists them after each
  # link): a process per test case spent a third of the sanitizer run starting and scanning
  # for leaks at exit. Until the program is built, one failing test stands for it.
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/test_${name}_suites.cmake)
  add_custom_command(TARGET test_${name} POST_BUILD
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/ctest_suites.py $<TARGET_FILE:test_${name}> ${suites}
            ${CMAKE_CURRENT_BINARY_DIR} "--serial=${ARG_SERIAL}" "--prefix=${VX_TEST_NAME_PREFIX}" VX_SOURCE_DIR=${CMAKE_SOURCE_DIR}
            VX_BINARY_DIR=${CMAKE_BINARY_DIR}
    VERBATIM)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/test_${name}_include.cmake)
  file(WRITE ${include} "if(EXISTS [[${suites}]])\n  include([[${suites}]])\nelse()\n"
                        "  add_test(${VX_TEST_NAME_PREFIX}test_${name}_NOT_BUILT test_${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
