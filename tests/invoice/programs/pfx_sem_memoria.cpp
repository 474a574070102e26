// The certificate's road under an OpenSSL allocation that fails: a program of its own, so that
// its reads start from OpenSSL as the service leaves it once started (prepared, no PFX read).
//
//   pfx_sem_memoria <pfx> <password> <warm-pfx|-> <warm-password>
//
// The warm PFX, when named, is read once before anything else, as a service that has read
// another certificate has. Then for each number k read from standard input, a child forked
// from here reads the PFX and signs a note with it while OpenSSL's k-th allocation from the
// start of the read is refused (0: none), then, with nothing refused, once more; it writes a
// line "k <first> <second>", each of them one of
//   ok:<digest of the signed note>:<thumbprint>:<CNPJ>   memoria   erro:<message, one line>
// and for k = 0 also the number of allocations the read and signature made and, comma-separated,
// the place of each (a digest of its call stack). A child that dies is told as "k morto:<status>".
#include <execinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <new>
#include <string>

#include <openssl/crypto.h>

#include <utility>
#include <vector>

#include "invoice/xml/signing/dfe_openssl.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "platform/openssl_memory.h"

using namespace vx;

namespace {

// Where OpenSSL made each allocation of the road, in the order the refusal counts them (those
// of no bytes it does not count), recorded around the service's own functions.
CRYPTO_malloc_fn gAloca = nullptr;
CRYPTO_realloc_fn gRealoca = nullptr;
CRYPTO_free_fn gLibera = nullptr;
std::vector<uint64_t>* gSitios = nullptr;

// The allocation's place: its call stack, as a digest of the return addresses.
void Registra() {
  void* pilha[24];
  const int n = ::backtrace(pilha, 24);
  uint64_t h = 1469598103934665603ull;
  for (int i = 1; i < n; ++i) h = (h ^ reinterpret_cast<uintptr_t>(pilha[i])) * 1099511628211ull;
  gSitios->push_back(h);
}

void* Aloca(size_t n, const char* f, int l) {
  if (gSitios && n) Registra();
  return gAloca(n, f, l);
}
void* Realoca(void* p, size_t n, const char* f, int l) {
  if (gSitios && n) Registra();
  return gRealoca(p, n, f, l);
}
void Libera(void* p, const char* f, int l) { gLibera(p, f, l); }

std::string Sitios(const std::vector<uint64_t>& pSitios) {
  std::string s;
  for (uint64_t h : pSitios) s += (s.empty() ? "" : ",") + std::to_string(h % 1000000007);
  return s;
}

const char* kNota =
    "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
    "Id=\"NFe35240511222333000181650010000012341123456786\"><ide><cUF>35</cUF></ide>"
    "<emit><CNPJ>11222333000181</CNPJ></emit></infNFe></NFe>";

std::string UmaLinha(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r' || c == ' ') c = '_';
  return s;
}

// The road: the certificate read from its file, the note signed with it.
std::string Estrada(const std::string& pPfx, const std::string& pSenha, size_t pRecusar, size_t* pFeitas,
                    std::vector<uint64_t>* pSitios) {
  try {
    invoice::TDFeSSL ssl;
    ssl.SetSSLCryptLib(invoice::cryOpenSSL);
    ssl.SetSSLXmlSignLib(invoice::xsLibXml2);
    ssl.SetArquivoPFX(pPfx);
    ssl.SetSenha(pSenha);
    platform::RefuseOpenSSLAllocationForTesting(pRecusar);
    gSitios = pSitios;
    ssl.CarregarCertificado();
    const std::string assinada = ssl.Assinar(kNota, "NFe", "infNFe");
    gSitios = nullptr;
    const size_t feitas = platform::RefuseOpenSSLAllocationForTesting(0);
    if (pFeitas) *pFeitas = feitas;
    const std::string digesto = ssl.CalcHash(assinada, invoice::dgstSHA256);
    return "ok:" + digesto + ":" + ssl.DadosCertificado().ThumbPrint + ":" + ssl.DadosCertificado().CNPJ;
  } catch (const std::bad_alloc&) {
    gSitios = nullptr;
    platform::RefuseOpenSSLAllocationForTesting(0);
    return "memoria";
  } catch (const std::exception& e) {
    gSitios = nullptr;
    platform::RefuseOpenSSLAllocationForTesting(0);
    return "erro:" + UmaLinha(e.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "uso: pfx_sem_memoria <pfx> <senha> <pfx-morno|-> <senha-morna>\n";
    return 2;
  }
  if (!platform::OpenSSLMemoryInstalled()) {
    std::cout << "sem-funcoes\n";
    return 3;
  }
  void* primeira[1];
  ::backtrace(primeira, 1);  // its first call loads what it unwinds with
  CRYPTO_get_mem_functions(&gAloca, &gRealoca, &gLibera);
  if (CRYPTO_set_mem_functions(&Aloca, &Realoca, &Libera) != 1) {
    std::cout << "sem-registro\n";
    return 3;
  }
  // As the service starts.
  if (!invoice::PreparaOpenSSL()) {
    std::cout << "sem-preparo\n";
    return 3;
  }
  const std::string pfx = argv[1], senha = argv[2], morno = argv[3], senhaMorna = argv[4];
  if (morno != "-") {
    const std::string lido = Estrada(morno, senhaMorna, 0, nullptr, nullptr);
    if (lido.rfind("ok:", 0) != 0) {
      std::cout << "morno " << lido << "\n";
      return 4;
    }
  }
  std::cout.flush();
  for (size_t k; std::cin >> k;) {
    int canal[2];
    if (::pipe(canal) != 0) return 5;
    const pid_t filho = ::fork();
    if (filho < 0) return 5;
    if (filho == 0) {
      ::close(canal[0]);
      size_t feitas = 0;
      std::vector<uint64_t> sitios;
      if (k == 0) sitios.reserve(1 << 16);
      const std::string primeira = Estrada(pfx, senha, k, &feitas, k == 0 ? &sitios : nullptr);
      const std::string segunda = Estrada(pfx, senha, 0, nullptr, nullptr);
      std::string linha = primeira + " " + segunda;
      if (k == 0) linha += " " + std::to_string(feitas) + " " + Sitios(sitios);
      ssize_t n = ::write(canal[1], linha.data(), linha.size());
      (void)n;
      ::_exit(0);
    }
    ::close(canal[1]);
    std::string linha;
    char buf[4096];
    for (ssize_t n; (n = ::read(canal[0], buf, sizeof buf)) > 0;) linha.append(buf, static_cast<size_t>(n));
    ::close(canal[0]);
    int status = 0;
    ::waitpid(filho, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || linha.empty()) linha = "morto:" + std::to_string(status);
    std::cout << k << " " << linha << std::endl;
  }
  return 0;
}
