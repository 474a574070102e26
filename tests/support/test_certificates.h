#pragma once
// Test certificates made with the openssl command line, once per test program.
#include <string>

#include "support/test_support.h"

namespace vx::test {

struct CertificadoTeste {
  std::string Pfx;        // modern PKCS#12 (AES, PBKDF2)
  std::string PfxLegacy;  // openssl -legacy (RC2/3DES)
  std::string CertPem;
  std::string Senha;
};

// A server identity for loopback TLS: a certificate for 127.0.0.1 and "localhost" signed by a
// test authority that no machine trusts.
struct ServidorTLSTeste {
  std::string CaPem;
  std::string CertPem;
  std::string ChavePem;
};
const ServidorTLSTeste& ServidorTLS();

// CN "EMPRESA TESTE LTDA" with the CNPJ only in the ICP-Brasil alternative name
// (otherName 2.16.76.1.3.3 as an OCTET STRING).
const CertificadoTeste& CertificadoSAN();
// CN "OUTRA EMPRESA:11222333000181" and no alternative names.
const CertificadoTeste& CertificadoCN();
// A certificate of the same company as CertificadoSAN valid only from pInicio to pFim (UTC,
// "YYYYMMDDHHMMSSZ"), as a past or future validity: openssl ca signs it with its own key.
// Made at every call, under a name of its own.
CertificadoTeste CertificadoComValidade(const std::string& pNome, const std::string& pInicio,
                                        const std::string& pFim);

}  // namespace vx::test
