#pragma once
// Where a test program finds the sources, its build and the service executable. They are
// read at run time (ctest passes them in the environment) instead of being compiled into
// every test file, so that a clone in another folder compiles to the same objects and the
// compiler cache serves it. Run by hand, a test program falls back to the folders it was
// built from.
#include <string>

namespace vx::test {

const std::string& SourceDir();
const std::string& BinaryDir();
const std::string& ExecutablePath();

}  // namespace vx::test

#define VX_SOURCE_DIR (::vx::test::SourceDir())
#define VX_BINARY_DIR (::vx::test::BinaryDir())
#define VX_EXECUTABLE (::vx::test::ExecutablePath())
