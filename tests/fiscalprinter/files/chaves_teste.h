#pragma once
// An RSA key pair made by the openssl command line, once per test program, with the helpers
// that check our signatures with it.
#include <functional>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vx::fiscalprinter::teste {

struct ChavesTeste {
  std::string Pasta;       // priv.pem, pub.pem
  std::string Privada;     // PEM text (PKCS #8, as openssl genrsa writes it)
  std::string Publica;     // PEM SubjectPublicKeyInfo
  std::string ArquivoPriv;
  std::string ArquivoPub;
};

// The shared pair (1024 bits, as the fiscal rules use).
const ChavesTeste& Chaves();

// Runs openssl without a shell; fails the test on a non-zero exit.
test::RunResult Openssl(const std::vector<std::string>& args);
// "openssl dgst -<digest> -verify pubPem -signature sigFile dataFile" said "Verified OK".
bool OpensslVerifica(const std::string& arquivoPub, const std::string& arquivoDados, const std::string& assinatura,
                     const std::string& digest = "md5");
// Upper-case hexadecimal to bytes.
std::string HexParaBytes(const std::string& hex);
// md5sum of the file, upper case.
std::string Md5sum(const std::string& arquivo);
// Message of what f raises, or "(nenhum erro)".
std::string MensagemDe(const std::function<void()>& f);

}  // namespace vx::fiscalprinter::teste
