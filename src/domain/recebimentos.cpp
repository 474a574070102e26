/*
 * Normalises, checks and orders what the receipt records store. Text for a receivable is trimmed
 * first and then cut or padded, so that later reads see a settled form; the list sorts on whole
 * due days; a payment's kind and its credit-limit type are decoded from text. TBonus passes its
 * three links through one checked helper that stores weak references, so the linked records must
 * be kept alive elsewhere.
 */
#include "domain/recebimentos.h"

#include <algorithm>
#include <cmath>

#include "core/functions.h"
#include "platform/exception.h"

namespace vx::domain {

namespace {

// Empty for a blank value when pVazio; otherwise the first 2 characters of the trimmed value
// padded on the left with blanks to 2.
std::string Parcela(const std::string& pValor, bool pVazio) {
  const std::string valor = core::Trim(pValor);
  if (pVazio && valor.empty()) return {};
  return core::LPad(PrimeirosCaracteres(valor, 2), ' ', 2);
}

template <class R>
void Vincula(std::weak_ptr<TVexollObject>& pCampo, std::shared_ptr<TVexollObject> pValor, const char* pMensagem) {
  // A null cast result alone cannot tell a wrong class from no record, hence the separate test of
  // pValor; null passes and clears the link.
  if (pValor && !std::dynamic_pointer_cast<R>(pValor)) throw platform::Exception(pMensagem);
  pCampo = pValor;
}

}  // namespace

void TRecebimento::SetCupomFiscal(const std::string& Value) { FCupomFiscal = PrimeirosCaracteres(core::Trim(Value), 8); }
void TRecebimento::SetCodigoOutros(const std::string& Value) { FCodigoOutros = PrimeirosCaracteres(core::Trim(Value), 5); }
void TRecebimento::SetNumeroParcela(const std::string& Value) { FNumeroParcela = Parcela(Value, true); }
void TRecebimento::SetNumeroSubParcela(const std::string& Value) { FNumeroSubParcela = Parcela(Value, true); }
void TRecebimento::SetSubParcelaOriginal(const std::string& Value) { FSubParcelaOriginal = Parcela(Value, false); }

bool TRecebimentoComparerVencimento::operator()(const std::shared_ptr<TRecebimento>& a,
                                                 const std::shared_ptr<TRecebimento>& b) const {
  // Flooring drops the time of day: 45000.25 and 45000.75 both give 45000 and compare equal. Both
  // pointers are dereferenced, so a list to be sorted must hold no null.
  return std::floor(a->DataVencimento().Value) < std::floor(b->DataVencimento().Value);
}

void TListaRecebimento::OrderByVencimento() {
  std::stable_sort(FItems.begin(), FItems.end(), TRecebimentoComparerVencimento());
}

void TRecebimentoDeCliente::SetTipoStr(const std::string& Value) {
  static constexpr TEmunTipoRecCli kTipos[] = {trParcela,        trChequeProprio,   trTitulo,          trCorrespondenteBancario,
                                               trContaCorrente, trChequeTerceiro, trLimiteDeCredito};
  FTipo = trOutros;
  // The size test comes first, so Value[0] exists and "12" is not taken for "1"; "3" gives index
  // 2, trTitulo.
  if (Value.size() == 1 && Value[0] >= '1' && Value[0] <= '7') FTipo = kTipos[Value[0] - '1'];
}

int32_t TRecebimentoDeClienteLimiteDeCredito::TipoCCC() const { return core::StrToInt(Copia(FChave, 10, 1000)); }

void TBonus::SetContaCorrente(std::shared_ptr<TVexollObject> Value) {
  Vincula<TContaCorrente>(FContaCorrente, std::move(Value),
                          "Conta Corrente do bônus não é um objeto do tipo TContaCorrente.");
}

void TBonus::SetDocEmitido(std::shared_ptr<TVexollObject> Value) {
  Vincula<TDocEmitido>(FDocEmitido, std::move(Value), "Documento do bônus não é um objeto do tipo TDocEmitido.");
}

void TBonus::SetRecebimento(std::shared_ptr<TVexollObject> Value) {
  Vincula<TRecebimento>(FRecebimento, std::move(Value), "Recebimento do bônus não é um objeto do tipo TRecebimento.");
}

}  // namespace vx::domain
