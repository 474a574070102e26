/*
 * Completes an e-mail record after reading and tells whether a refused login is still recent. In
 * fromJSON the keys are read first, and only then are the gaps filled, since both fallbacks test
 * what the read left empty.
 */
#include "core/config/cfg_email.h"

#include <cmath>
#include <string_view>

#include "core/config/cfg_email_modelos.h"
#include "core/functions.h"

namespace vx::core {

namespace {

constexpr int64_t kMsPorDia = 86'400'000;
constexpr int64_t kBloqueioMs = 240 * 60'000;

void AplicaModelo(std::string& pCorpo, std::string_view pModelo) {
  // Only a body that is exactly empty: one holding blanks was written that way on purpose.
  if (pCorpo.empty()) pCorpo = pModelo;
}

}  // namespace

bool TCfgEmail::FalhaNaAutenticacao() const {
  if (DataDaFalhaNaAutenticacao.Value == 0) return false;
  // The date counts days, so 0.5 becomes 43,200,000 ms. Rounding to whole milliseconds keeps the
  // comparison below in exact integers.
  const int64_t falha = std::llround(DataDaFalhaNaAutenticacao.Value * kMsPorDia);
  const int64_t agora = std::llround(platform::Now().Value * kMsPorDia);
  // The end is exclusive: at 14,400,000 ms after the failure the block is over. A failure date
  // later than the clock also blocks.
  return agora < falha + kBloqueioMs;
}

std::shared_ptr<TCfgEmail> TCfgEmailHelper::fromJSON(const TJSONValue* pJSON) {
  auto r = LerRegistro<TCfgEmail>(pJSON);
  // A blank subject falls back to the "Assunto" key. Unlike the bodies, a subject of spaces counts
  // as empty here.
  if (Trim(r->AssuntoDFe).empty()) r->AssuntoDFe = TJSONUtil::GetStr(pJSON, "Assunto", "");
  AplicaModelo(r->MensagemNFCe, kModeloMensagemNFCe);
  AplicaModelo(r->MensagemNFe, kModeloMensagemNFe);
  AplicaModelo(r->MensagemCCe, kModeloMensagemCCe);
  AplicaModelo(r->MensagemSAT, kModeloMensagemSAT);
  AplicaModelo(r->MensagemCTe, kModeloMensagemCTe);
  AplicaModelo(r->MensagemMDFe, kModeloMensagemMDFe);
  AplicaModelo(r->MensagemCancelamentoNFCe, kModeloMensagemCancelamentoNFCe);
  AplicaModelo(r->MensagemCancelamentoNFe, kModeloMensagemCancelamentoNFe);
  AplicaModelo(r->MensagemCancelamentoSAT, kModeloMensagemCancelamentoSAT);
  AplicaModelo(r->MensagemCancelamentoCTe, kModeloMensagemCancelamentoCTe);
  AplicaModelo(r->MensagemCancelamentoMDFe, kModeloMensagemCancelamentoMDFe);
  AplicaModelo(r->MensagemBoleto, kModeloMensagemBoleto);
  AplicaModelo(r->MensagemCotacao, kModeloMensagemCotacao);
  AplicaModelo(r->MensagemCotacaoVencedora, kModeloMensagemCotacaoVencedora);
  return r;
}

}  // namespace vx::core
