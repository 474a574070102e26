#pragma once
// The yardsticks of the XML benchmarks: the same bytes checked for well-formedness by
// `xmllint --noout` (a process per run, as the command is used) and parsed by libxml2
// in-process, without the process start.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <libxml/parser.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace vx::bench {

// Runs a program without a shell, its standard output into `saida`; its exit code, -1 when
// it could not run or ended by a signal.
inline int Executar(const std::vector<std::string>& argv, const std::string& saida = "/dev/null") {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int r = posix_spawnp(&pid, args[0], &acoes, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  if (r != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Ler(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Milliseconds per run of `f`, over `vezes` runs.
template <class F>
double MsPorVez(int vezes, F&& f) {
  const auto ini = std::chrono::steady_clock::now();
  for (int i = 0; i < vezes; ++i) f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - ini).count() / vezes;
}

// The time of one RSA-2048 signature as `openssl speed` measures it (the floor of any
// signing), in milliseconds; 0 when its output has no such line. `pasta` takes its output.
inline double MsAssinaturaRSA2048(const std::string& pasta) {
  const std::string velocidade = pasta + "/speed.txt";
  Executar({"openssl", "speed", "-seconds", "2", "rsa2048"}, velocidade);
  std::istringstream linhas(Ler(velocidade));
  for (std::string l; std::getline(linhas, l);)
    if (l.rfind("rsa 2048 bits", 0) == 0) return std::strtod(l.c_str() + 13, nullptr) * 1000;
  return 0;
}

// A throwaway RSA key with its self-signed certificate, as PEM and as a PFX, in a
// temporary folder of its own that goes away with the object.
struct CertificadoDeTeste {
  std::string pasta, chave, cert, pfx, senha = "bench";
  explicit CertificadoDeTeste(const std::string& prefixo) {
    std::string modelo = "/tmp/" + prefixo + "-XXXXXX";
    pasta = mkdtemp(modelo.data());
    chave = pasta + "/key.pem";
    cert = pasta + "/cert.pem";
    pfx = pasta + "/cert.pfx";
    Executar({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out", cert, "-days",
              "30", "-subj", "/C=BR/CN=EMPRESA BENCH:11222333000181"});
    Executar({"openssl", "pkcs12", "-export", "-inkey", chave, "-in", cert, "-out", pfx, "-passout",
              "pass:" + senha});
  }
  ~CertificadoDeTeste() { std::filesystem::remove_all(pasta); }
  CertificadoDeTeste(const CertificadoDeTeste&) = delete;
  CertificadoDeTeste& operator=(const CertificadoDeTeste&) = delete;
};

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
