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
# run keeps to the modules that take outside input, to stay inside the CI's time).
function(vx_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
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
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  # Test code compiles without optimisation whatever the build type: it is most of the
  # sources and about half the build time at -O2, and the time it runs is spent in the
  # modules and child processes it drives.
  target_compile_options(test_${name} PRIVATE -Wall -Wextra -O0)
  target_link_libraries(test_${name} PRIVATE vx_${name} vx_testsupport GTest::gtest GTest::gmock ${ARG_DEPS})
  target_precompile_headers(test_${name} REUSE_FROM vx_testsupport)
  # A program's test files compile eight to a translation unit: each test file alone spent
  # most of its time on the same headers and GoogleTest instantiations, and the batches
  # halve the tests' compile time. So test files, like module sources, keep their
  # file-local names distinct and share helpers through a header.
  set_target_properties(test_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VX_SOURCE_DIR=${CMAKE_SOURCE_DIR};VX_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()
