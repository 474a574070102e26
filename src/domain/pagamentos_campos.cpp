// generated from tools/gen/domain_records/pagamentos.tsv by tools/gen/domain_records/generate.py; edit those, not this file
#include "domain/pagamentos_campos.h"

#include "domain/pagamentos.h"
#include "domain/recebimentos.h"
#include "enums/t_enum.h"

namespace vx::domain {

// Makes an empty instalment list, so that Parcelas() can be walked or added to at once; it stays
// non-null until SetParcelas() stores something else.
TLancamentoFinanceiroCartaoManualCampos::TLancamentoFinanceiroCartaoManualCampos() : FParcelas(std::make_shared<core::TVexollList<TParcelaLancamentoFinanceiro>>()) {}

TLancamentoFinanceiroCarneCampos::TLancamentoFinanceiroCarneCampos() : FParcelas(std::make_shared<core::TVexollList<TLancamentoFinanceiroCarneParcela>>()) {}

TLancamentoFinanceiroChequesCampos::TLancamentoFinanceiroChequesCampos() : FCheques(std::make_shared<core::TVexollList<TLancamentoFinanceiroChequesCheque>>()) {}

TLancamentoFinanceiroTEFCampos::TLancamentoFinanceiroTEFCampos() : FParcelas(std::make_shared<core::TVexollList<TParcelaLancamentoFinanceiro>>()) {}

TLancamentoFinanceiroTitulosCampos::TLancamentoFinanceiroTitulosCampos() : FTitulos(std::make_shared<core::TVexollList<TLancamentoFinanceiroTitulosTitulo>>()) {}

TTEFCampos::TTEFCampos() : FItensTEF(std::make_shared<core::TVexollList<TItemTEF>>()) {}

// make_shared needs complete types, and pagamentos_campos.h only forward declares TCheque and
// TContaCorrente, so this body has to stay in a source file that includes their definitions.
TFinanceiroCampos::TFinanceiroCampos() : FCheque(std::make_shared<TCheque>()), FContaCorrente(std::make_shared<TContaCorrente>()) {}

}  // namespace vx::domain

namespace vx::core {

using domain::kFormatoDataHora;

template <>
const TTabelaJSON<domain::TPortador>& TabelaJSON<domain::TPortador>() {
  using R = domain::TPortador;
  using C = TCampoJSON<R>;
  using namespace domain;  // the Helpers and the record's hooks
  // Built on the first call and shared by the later ones. The numbers at the end index the field
  // list from 0, so 2 is Descricao; a field added or moved needs them adjusted too. TipoPortador
  // travels as text through the two TEnum converters.
  static const TTabelaJSON<R> tabela(
      {
          C::Inteiro("Codigo", {[](const R& r) { return int32_t(r.Codigo()); }, [](R& r, int32_t v) { r.SetCodigo(std::move(v)); }}),
          C::Texto("TipoPortador", {[](const R& r) { return std::string(enums::TEnum::TipoPortadorToStr(r.TipoPortador())); }, [](R& r, std::string v) { r.SetTipoPortador(enums::TEnum::TipoPortadorFromStr(v)); }}),
          C::Texto("Descricao", {[](const R& r) { return std::string(r.Descricao()); }, [](R& r, std::string v) { r.SetDescricao(std::move(v)); }}),
      },
      // the reader's order
      {0, 1, 2});
  return tabela;
}

}  // namespace vx::core
