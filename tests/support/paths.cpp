/*
 * Answers each path from an environment variable, falling back to the compiled-in value when the
 * variable is unset or empty.
 */
#include "support/paths.h"

#include <cstdlib>

namespace vx::test {
namespace {

std::string FromEnvironment(const char* name, const char* builtIn) {
  const char* value = std::getenv(name);
  return value && *value ? value : builtIn;
}

}  // namespace

const std::string& SourceDir() {
  // Looked up once, at the first call; later changes to the environment go unseen, and the
  // returned reference stays valid.
  static const std::string dir = FromEnvironment("VX_SOURCE_DIR", VX_BUILT_SOURCE_DIR);
  return dir;
}

const std::string& BinaryDir() {
  static const std::string dir = FromEnvironment("VX_BINARY_DIR", VX_BUILT_BINARY_DIR);
  return dir;
}

const std::string& ExecutablePath() {
  static const std::string path = FromEnvironment("VX_EXECUTABLE", VX_BUILT_EXECUTABLE);
  return path;
}

}  // namespace vx::test
