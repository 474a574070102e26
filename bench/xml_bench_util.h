#pragma once
// The yardsticks of the XML benchmarks: the same bytes checked for well-formedness by
// `xmllint --noout` (a process per run, as the command is used) and parsed by libxml2
// in-process, without the process start.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace vx::bench {

inline void XmllintNoout(benchmark::State& state, const std::string& xml) {
  char caminho[] = "/tmp/vx-bench-xml-XXXXXX";
  int fd = mkstemp(caminho);
  if (fd < 0) {
    state.SkipWithError("no temporary file");
    return;
  }
  bool gravou = write(fd, xml.data(), xml.size()) == static_cast<ssize_t>(xml.size());
  close(fd);
  if (!gravou) state.SkipWithError("temporary file not written");
  char prog[] = "xmllint", opt[] = "--noout";
  char* argv[] = {prog, opt, caminho, nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (!gravou || posix_spawnp(&pid, "xmllint", nullptr, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("xmllint failed");
      break;
    }
  }
  unlink(caminho);
}

inline void Libxml2Parse(benchmark::State& state, const std::string& xml) {
  for (auto _ : state) {
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "bench.xml", "UTF-8", XML_PARSE_NONET);
    if (!doc) {
      state.SkipWithError("not well-formed");
      break;
    }
    xmlFreeDoc(doc);
  }
}

}  // namespace vx::bench
