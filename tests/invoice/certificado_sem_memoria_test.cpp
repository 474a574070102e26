// An allocation of OpenSSL's that fails anywhere on the certificate's road (the PFX read, a note
// signed with it) is memory running short, never a verdict on the certificate: the road ends
// as it ends with memory to spare or the call is told that memory ran short, and the next road,
// with the memory back, ends as with memory to spare. A service under a capped address space
// had told the POS its good certificate's algorithm was unsupported.
//
// programs/pfx_sem_memoria runs the road refusing OpenSSL's k-th allocation, each k in a child
// of a program as the service is once started (OpenSSL prepared, no certificate read yet), or
// of one that has read another certificate. The road makes thousands of allocations from
// hundreds of places (call stacks): the default run
// refuses, for a modern and a legacy PFX in both states, the first allocation made from each
// place, and VX_PFX_FALHAS_AMOSTRAS (60) more drawn from the rest with the seed
// VX_PFX_FALHAS_SEMENTE (41); the sanitized build runs one in VX_PFX_FALHAS_PARTE (4) of them.
// VX_PFX_FALHAS_TODAS=1 refuses every allocation in turn (about 6,000 a road; an OpenSSL not
// prepared as the service prepares it makes twice that, and failed a road after one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

#include "support/crypto_tools.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

// A PFX of a key and certificate made here for the folder, its key derived in one iteration:
// the derivation's allocations are one place met again at each iteration, and 2,048 of them
// would be most of the road's allocations without a place of their own.
std::string PfxDeUmaIteracao(const test::TempDir& pDir, const std::string& pNome, bool pLegacy) {
  const std::string chave = pDir / "chave.pem", cert = pDir / "cert.pem", pfx = pDir / pNome;
  if (!test::FileExists(chave))
    test::OpensslMakes({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out", cert, "-days",
                        "3650", "-subj", "/C=BR/O=ICP-Brasil/OU=Teste/CN=EMPRESA TESTE LTDA:11222333000181"},
                       cert);
  std::vector<std::string> args = {"pkcs12", "-export", "-inkey", chave, "-in", cert, "-out", pfx,
                                   "-passout", "pass:s3nha", "-iter", "1"};
  if (pLegacy) args.push_back("-legacy");
  test::OpensslMakes(args, pfx);
  return pfx;
}

// What a road ended as, from the program's line: "ok:...", "memoria", "erro:..." or "morto:...".
struct Estradas {
  std::string Primeira, Segunda;
  size_t Alocacoes = 0;  // for k = 0: how many, and the place of each
  std::vector<std::string> Lugares;
};

std::map<size_t, Estradas> Percorre(const std::string& pPfx, const std::string& pMorno, const std::vector<size_t>& pKs,
                                    std::string& pFalha) {
  std::ostringstream ks;
  for (size_t k : pKs) ks << k << "\n";
  const test::RunResult r = test::Run({test::BinaryDir() + "/tests/pfx_sem_memoria", pPfx, "s3nha",
                                       pMorno.empty() ? "-" : pMorno, "s3nha"},
                                      test::kLimiteFerramenta, {}, "", ks.str());
  std::map<size_t, Estradas> fim;
  std::istringstream linhas(r.Out);
  for (std::string linha; std::getline(linhas, linha);) {
    std::istringstream campos(linha);
    size_t k = 0;
    Estradas e;
    std::string lugares;
    campos >> k >> e.Primeira >> e.Segunda >> e.Alocacoes >> lugares;
    std::istringstream l(lugares);
    for (std::string lugar; std::getline(l, lugar, ',');) e.Lugares.push_back(lugar);
    fim[k] = e;
  }
  if (r.ExitCode != 0 || fim.size() != std::set<size_t>(pKs.begin(), pKs.end()).size())
    pFalha = "the program ended " + std::to_string(r.ExitCode) + " with " + std::to_string(fim.size()) + " of " +
             std::to_string(pKs.size()) + " roads: " + r.Out.substr(0, 2000) + r.Err.substr(0, 2000);
  return fim;
}

// The rule, as the POS must see it: under the refusal, the road's own end or memory; after it,
// the road's own end.
std::string Viola(const std::string& pPropria, const Estradas& pE) {
  if (pE.Primeira != pPropria && pE.Primeira != "memoria") return "under the refusal: " + pE.Primeira;
  if (pE.Segunda != pPropria) return "with the memory back: " + pE.Segunda;
  return "";
}

TEST(CertificadoSemMemoria, AnOpenSSLAllocationRefusedAnywhereOnTheRoadIsMemoryAndTheNextRoadReadsTheCertificate) {
  test::TempDir dir;
  const std::string moderno = PfxDeUmaIteracao(dir, "moderno.pfx", false);
  const std::string legado = PfxDeUmaIteracao(dir, "legado.pfx", true);
  // The service that has read another certificate: another key, the other kind of file.
  test::TempDir outro;
  const std::string morno = PfxDeUmaIteracao(outro, "outro.pfx", true);

  const bool todas = test::AmbienteInt("VX_PFX_FALHAS_TODAS", 0) != 0;
  const size_t amostras = static_cast<size_t>(test::AmbienteInt("VX_PFX_FALHAS_AMOSTRAS", 60));
  const uint32_t semente = static_cast<uint32_t>(test::AmbienteInt("VX_PFX_FALHAS_SEMENTE", 41));
  const size_t parte = static_cast<size_t>(std::max(1, test::AmbienteInt("VX_PFX_FALHAS_PARTE",
                                                                          test::Sanitizado() ? 4 : 1)));
  struct Caso {
    const char* Nome;
    std::string Pfx, Morno;
  };
  for (const Caso& c : {Caso{"modern PFX, the service just started", moderno, ""},
                        Caso{"legacy PFX, the service just started", legado, ""},
                        Caso{"modern PFX, another certificate read before", moderno, morno},
                        Caso{"legacy PFX, another certificate read before", legado, morno}}) {
    SCOPED_TRACE(c.Nome);
    std::string falha;
    const Estradas livre = Percorre(c.Pfx, c.Morno, {0}, falha)[0];
    ASSERT_EQ(falha, "");
    // With memory to spare the road reads the certificate and signs, the same twice.
    ASSERT_EQ(livre.Primeira.rfind("ok:", 0), 0u) << livre.Primeira;
    ASSERT_EQ(livre.Primeira, livre.Segunda);
    ASSERT_GT(livre.Alocacoes, 0u);
    ASSERT_EQ(livre.Lugares.size(), livre.Alocacoes);

    std::vector<size_t> ks, resto;
    std::set<std::string> vistos;
    for (size_t k = 1; k <= livre.Alocacoes; ++k)
      (todas || vistos.insert(livre.Lugares[k - 1]).second ? ks : resto).push_back(k);
    std::mt19937 g(semente);
    std::shuffle(resto.begin(), resto.end(), g);
    ks.insert(ks.end(), resto.begin(), resto.begin() + static_cast<long>(std::min(amostras, resto.size())));
    std::vector<size_t> deste;
    for (size_t i = 0; i < ks.size(); ++i)
      if (i % parte == semente % parte) deste.push_back(ks[i]);

    const std::map<size_t, Estradas> fins = Percorre(c.Pfx, c.Morno, deste, falha);
    EXPECT_EQ(falha, "");
    size_t memoria = 0, erradas = 0;
    // Each kind of end that broke the rule, with the first allocation that led to it.
    std::map<std::string, std::pair<size_t, size_t>> tipos;
    for (const auto& [k, e] : fins) {
      memoria += e.Primeira == "memoria";
      const std::string v = Viola(livre.Primeira, e);
      if (v.empty()) continue;
      ++erradas;
      auto& t = tipos.try_emplace(v.substr(0, 160), k, 0).first->second;
      ++t.second;
    }
    std::string relato;
    for (const auto& [v, t] : tipos)
      relato += "  allocation " + std::to_string(t.first) + " refused (and " + std::to_string(t.second - 1) +
                " more like it), " + v + "\n";
    EXPECT_EQ(erradas, 0u) << erradas << " of " << fins.size() << " roads broke the rule (seed " << semente
                           << "; " << livre.Alocacoes << " allocations on the road from " << vistos.size()
                           << " places):\n" << relato;
    // The refusals reached the road: some of them ended it.
    EXPECT_GT(memoria, 0u);
  }
}

}  // namespace
}  // namespace vx::invoice
