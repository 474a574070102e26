#include "fiscalprinter/files/chaves_teste.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>

namespace vx::fiscalprinter::teste {

test::RunResult Openssl(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"openssl"};
  argv.insert(argv.end(), args.begin(), args.end());
  test::RunResult r = test::Run(argv, std::chrono::seconds(30));
  EXPECT_EQ(0, r.ExitCode) << r.Err;
  return r;
}

const ChavesTeste& Chaves() {
  static test::TempDir pasta;
  static const ChavesTeste chaves = [] {
    ChavesTeste c;
    c.Pasta = pasta.Path();
    c.ArquivoPriv = pasta / "priv.pem";
    c.ArquivoPub = pasta / "pub.pem";
    Openssl({"genrsa", "-out", c.ArquivoPriv, "1024"});
    Openssl({"rsa", "-in", c.ArquivoPriv, "-pubout", "-out", c.ArquivoPub});
    c.Privada = test::ReadFile(c.ArquivoPriv);
    c.Publica = test::ReadFile(c.ArquivoPub);
    return c;
  }();
  return chaves;
}

std::string HexParaBytes(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

bool OpensslVerifica(const std::string& arquivoPub, const std::string& arquivoDados, const std::string& assinatura,
                     const std::string& digest) {
  test::TempDir dir;
  test::WriteFile(dir / "sig", assinatura);
  const test::RunResult r = test::Run(
      {"openssl", "dgst", "-" + digest, "-verify", arquivoPub, "-signature", dir / "sig", arquivoDados});
  return r.ExitCode == 0 && r.Out.find("Verified OK") != std::string::npos;
}

std::string Md5sum(const std::string& arquivo) {
  const test::RunResult r = test::Run({"md5sum", arquivo});
  EXPECT_EQ(0, r.ExitCode) << r.Err;
  std::string hex = r.Out.substr(0, 32);
  for (auto& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}

std::string MensagemDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nenhum erro)";
}

}  // namespace vx::fiscalprinter::teste
