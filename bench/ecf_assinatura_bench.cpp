// The fiscal printer service's signing step (the generated file set aside, a signed copy made
// under its name with the security module's key, the copy set aside removed) on a 100 MB
// Cotepe text file, side by side in one run with the floor: `cp` of the same file and
// `openssl dgst -md5 -sign` of it, which is the least any signer of a copy must do.
// Usage: bench_ecf_assinatura [megabytes, default 100] [runs, default 3]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/security/config_cipher.h"
#include "core/settings/paths.h"
#include "fiscalprinter/registro.h"
#include "fiscalprinter/service/vexoll_ecf_ws.h"

namespace {

using Clock = std::chrono::steady_clock;

int Roda(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Le(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const long megas = argc > 1 ? std::atol(argv[1]) : 100;
  const int voltas = argc > 2 ? std::atoi(argv[2]) : 3;
  char modelo[] = "/tmp/vx-bench-ead.XXXXXX";
  const std::string pasta = mkdtemp(modelo);
  const std::string pem = pasta + "/priv.pem", fonte = pasta + "/fonte.txt", alvo = pasta + "/MF.TXT",
                    copia = pasta + "/copia.txt", assinatura = pasta + "/sig.bin";
  if (Roda({"openssl", "genrsa", "-out", pem, "1024"}) != 0) return 2;
  vx::core::SetProgramFolderForTesting(pasta);
  {
    std::ofstream chave(pasta + "/chvasn1.prv", std::ios::binary);
    chave << vx::core::EncryptStream(Le(pem)) << std::string(32, 'Z');
  }
  {
    // Cotepe-like lines: E14 records of a day's coupons.
    std::ofstream out(fonte, std::ios::binary);
    const std::string linha =
        "E14BE091310100011223344        000001000123000456202501021234567890000000000123450000000000000000000"
        "0000000000000000000000000000000NOME DO CONSUMIDOR                        12345678909\r\n";
    for (long escrito = 0; escrito < megas * 1024 * 1024; escrito += static_cast<long>(linha.size())) out << linha;
  }
  vx::fiscalprinter::RegistraFiscalPrinter();
  vx::fiscalprinter::TVexollECFWS servico;

  std::vector<double> tServico, tPiso;
  for (int i = 0; i < voltas; ++i) {
    std::filesystem::copy_file(fonte, alvo, std::filesystem::copy_options::overwrite_existing);
    auto t0 = Clock::now();
    servico.AssinaArquivoEAD(alvo);
    tServico.push_back(std::chrono::duration<double>(Clock::now() - t0).count());

    t0 = Clock::now();
    if (Roda({"cp", fonte, copia}) != 0 ||
        Roda({"openssl", "dgst", "-md5", "-sign", pem, "-out", assinatura, copia}) != 0)
      return 3;
    tPiso.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  const double s = Mediana(tServico), p = Mediana(tPiso);
  std::printf("file %ld MB, %d runs (median)\n", megas, voltas);
  std::printf("service signing step      %8.3f s\n", s);
  std::printf("floor cp + openssl dgst   %8.3f s\n", p);
  std::printf("ratio                     %8.2f\n", s / p);
  std::filesystem::remove_all(pasta);
  return 0;
}
