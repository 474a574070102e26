/*
 * Works out the checked codes, keys and validation messages of products, units and packagings. The
 * product's key methods prefer stored values and fall back on the record's key, the alternative
 * key or the Filmat, Codmat, colour and size fields. Nothing derived is saved back, so a fallback
 * follows later changes to its sources. The two Validar methods just report, through message lists
 * that name the record by GetIdentificacao.
 */
#include "domain/produtos.h"

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "domain/parceiros.h"
#include "validation/validador.h"

namespace vx::domain {

namespace {

// Text made of spaces counts as blank, so a key field holding just spaces falls through to the
// next source.
bool EmBranco(const std::string& s) { return core::Trim(s).empty(); }

// The parts of the alternative key "product-colour-size".
std::string ParteDaChave(const std::string& pChave, int pParte) {
  // For "00012345-7-42" part 1 gives "7" and part 2 gives "42". With a single "-", as in
  // "00012345-7", part 1 is empty and part 2 gives "7"; with none, part 2 is the whole text.
  const size_t primeiro = pChave.find('-');
  const size_t segundo = primeiro == std::string::npos ? std::string::npos : pChave.find('-', primeiro + 1);
  if (pParte == 1) {
    if (segundo == std::string::npos) return {};
    return pChave.substr(primeiro + 1, segundo - primeiro - 1);
  }
  if (segundo != std::string::npos) return pChave.substr(segundo + 1);
  if (primeiro != std::string::npos) return pChave.substr(primeiro + 1);
  return pChave;
}

}  // namespace

std::shared_ptr<core::TMensagemValidacaoList> TMedida::Validar() const {
  // A valid unit gives nullptr, not an empty list as TEmbalagem does, so callers must test the
  // pointer before they use the list.
  if (FDesmed != FUniMed) return nullptr;
  auto lista = std::make_shared<core::TMensagemValidacaoList>();
  lista->AddNew(core::tpErro, TIdentificacoes::GetIdentificacao(*this),
                "A descrição da Unidade de Medida deve ser diferente da sigla.");
  return lista;
}

TEmbalagem::TEmbalagem(const std::string& pChave, double pFator, std::shared_ptr<TMedida> pMedida)
    : TVexollObject(pChave) {
  FFatconEmb = pFator;
  FMedida = std::move(pMedida);
}

std::shared_ptr<core::TMensagemValidacaoList> TEmbalagem::Validar() const {
  auto lista = std::make_shared<core::TMensagemValidacaoList>();
  // The negated form also reports NaN, since NaN > 0 is false.
  if (!(FFatconEmb > 0))
    lista->AddNew(core::tpErro, TIdentificacoes::GetIdentificacao(*this), "Fator de Conversão deve ser maior que zero.");
  return lista;
}

std::string TIdentificacoes::GetIdentificacao(const TEmbalagem& pEmbalagem) {
  return "Embalagem " + (pEmbalagem.Medida() ? pEmbalagem.Medida()->UniMed() : std::string());
}

std::string TIdentificacoes::GetIdentificacao(const TMedida& pMedida) {
  return "(Sigla) Unidade de medida: " + pMedida.UniMed() + "/" + "Descrição: " + pMedida.Desmed();
}

std::string TProdutoServico::EanValido(const std::string& pCodigo) {
  if (EmBranco(pCodigo) || !core::ApenasNumeros(pCodigo)) return {};
  // The prefix check runs the GTIN check first and refuses what it refuses: a code with a
  // valid prefix has already passed it (two per item on every note).
  if (!validation::ValidarPrefixoGTIN(pCodigo).empty()) return {};
  return pCodigo;
}

std::string TProdutoServico::CodNcm() const {
  const size_t n = core::Utf8Length(FCodNcm);
  return n == 8 || n == 2 ? FCodNcm : std::string();
}

std::string TProdutoServico::GradeProdutoServicoChave() const {
  if (!EmBranco(FGradeProdutoServicoChave)) return FGradeProdutoServicoChave;
  if (!EmBranco(GetChave())) return GetChave();
  return FFilmat + FCodmat + "-" + std::to_string(FCodcor) + "-" + std::to_string(FCodtam);
}

std::string TProdutoServico::ProdutoServicoChave() const {
  if (!EmBranco(FGradeProdutoServicoChave)) return FProdutoServicoChave;
  if (!EmBranco(FChaveAlternativa)) return PrimeirosCaracteres(FChaveAlternativa, 8);
  return FFilmat + FCodmat;
}

std::string TProdutoServico::DivisaoChave() const {
  if (!EmBranco(FDivisaoChave)) return FDivisaoChave;
  if (!EmBranco(FChaveAlternativa)) return ParteDaChave(FChaveAlternativa, 1);
  return std::to_string(FCodcor);
}

std::string TProdutoServico::SubDivisaoChave() const {
  if (!EmBranco(FSubDivisaoChave)) return FSubDivisaoChave;
  if (!EmBranco(FChaveAlternativa)) return ParteDaChave(FChaveAlternativa, 2);
  return std::to_string(FCodtam);
}

void TProdutoServico::addEmbalagem(const std::shared_ptr<TMedida>& pMedida, double pFator) {
  if (!pMedida || pMedida == FMedida) return;
  if (!FEmbalagemList) FEmbalagemList = std::make_shared<TVexollList<TEmbalagem>>();
  // Unit CX with factor 12 gets the key "CX12", so one unit can be added again with another factor
  // but not twice with the same one.
  const std::string chave = pMedida->UniMed() + core::FloatToStr(pFator);
  if (FEmbalagemList->Exists(chave)) return;
  FEmbalagemList->Add(std::make_shared<TEmbalagem>(chave, pFator, pMedida));
}

std::string TProdutoServico::GetCodSrvFormatado() const {
  const size_t n = core::Utf8Length(FCodSrv);
  // This exit also protects the unsigned arithmetic below: with n at 0 or 1, n - 2 would wrap to a
  // huge value.
  if (n < 3) return FCodSrv;
  return core::LPad(Copia(FCodSrv, 1, n - 2) + "." + Copia(FCodSrv, n - 1, 2), '0', 5);
}

}  // namespace vx::domain
