/*
 * Checks the records that make up a tax document and adds item values up into document totals.
 * Setters and Valida methods write their messages to a validation collector that each object holds
 * by pointer, so errors pile up there while the return value gives only a yes or no. Most classes
 * reach it through Coletor, which throws when none is attached; TImpostosUF and TImpostosEstaduais
 * skip their checks instead. Amounts flow from the items upwards: the AtualizaTotal methods and
 * AtualizaImpostosItens rebuild document fields from item fields, so they must run again after
 * items change.
 */
#include "tax/impostos_modelo.h"

#include <cmath>

#include "core/functions.h"
#include "core/vexoll_exception.h"

namespace vx::tax {

using core::tpErro;

// Being const does not stop callers from writing to the collector, because only the pointer to it
// belongs to this object. That is what lets the const Valida methods record messages. pOperacao
// serves only to build the exception text.
TImpostosValidacao& TImpostosValidado::Coletor(const char* pOperacao) const {
  if (!FImpostosValidacao) throw core::TVexollException(MsgValidacaoNula(pOperacao));
  return *FImpostosValidacao;
}

void TImpostosValidado::RegistraErro(const char* pOperacao, const std::string& pMensagem) const {
  Coletor(pOperacao).RegistraMsg(tpErro, "", pMensagem);
}

// --- states and profiles -----------------------------------------------------------------

void TImpostosUF::SetSiglaUF(const std::string& Value) {
  // The blank check applies only when a collector is attached. Without one, even an empty Value is
  // stored, so an object can be filled in before it is wired to a collector. With one, a blank
  // Value leaves the previous code in place.
  if (FImpostosValidacao && core::Trim(Value).empty()) {
    FImpostosValidacao->RegistraMsg(tpErro, "",
                                    "É obrigatório informar uma sigla para o Estado |TImpostosUF.SetSiglaUF|.");
    return;
  }
  FSiglaUF = Value;
}

// Returns true when no collector is attached, whatever FSiglaUF holds, so true here does not prove
// that the code is filled in.
bool TImpostosUF::Valida() const {
  if (!FImpostosValidacao || !core::Trim(FSiglaUF).empty()) return true;
  FImpostosValidacao->RegistraMsg(tpErro, "", "É obrigatório informar uma sigla para o Estado |TImpostosUF.Valida|.");
  return false;
}

bool TImpostosEstaduais::Valida() const {
  if (!FImpostosValidacao || UF) return true;
  FImpostosValidacao->RegistraMsg(tpErro, "",
                                  "É obrigatório informar o Estado para Impostos Estaduais |TImpostosEstaduais.Valida|.");
  return false;
}

// Only ImpIufOrigem decides the result. A missing ImpostosFederais leaves a message but does not
// turn the answer to false, so both gaps can be reported in a single call.
bool TImpostosProdutoServico::Valida() const {
  TImpostosValidacao& coletor = Coletor("TImpostosProdutoServico.Valida");
  if (!ImpostosFederais)
    coletor.RegistraMsg(tpErro, "", "É obrigatório informar os Impostos Federais |TImpostosProdutoServico.Valida|.");
  if (!ImpIufOrigem) {
    coletor.RegistraMsg(tpErro, "", "É obrigatório informar os Impostos Estaduais |TImpostosProdutoServico.Valida|.");
    return false;
  }
  return true;
}

// The base check's answer is not what decides here: only an error it raised does.
bool TImpostosProduto::Valida() const {
  // A product with no ImpIufOrigem leaves a message in the collector and still gets true from
  // here. The collector therefore has to be read along with the result.
  try {
    TImpostosProdutoServico::Valida();
    return true;
  } catch (const platform::Exception&) {
    return false;
  }
}

// Coletor is called outside the try block, so a service with no collector throws to the caller,
// whereas TImpostosProduto makes the same call inside its try block.
bool TImpostosServico::Valida() const {
  TImpostosValidacao& coletor = Coletor("TImpostosServico.Valida");
  bool valido = true;
  if (!ImpostosMunicipais) {
    coletor.RegistraMsg(tpErro, "", "É obrigatório informar os Impostos Municipais |TImpostosServico.Valida|.");
    valido = false;
  }
  // The base check runs even when ImpostosMunicipais is missing, so its messages are gathered too.
  // Its returned bool is dropped; only an exception lowers valido.
  try {
    TImpostosProdutoServico::Valida();
  } catch (const platform::Exception&) {
    valido = false;
  }
  return valido;
}

// --- nature, partner, configuration ------------------------------------------------------

bool TImpostosNatureza::Valida() const {
  TImpostosValidacao& coletor = Coletor("TImpostosNatureza.Valida");
  if (TipoNatureza != enums::TEnumTipoNatureza_NaoInformado) return true;
  coletor.RegistraMsg(tpErro, "", "É obrigatório informar o Tipo da Natureza |TImpostosNatureza.Valida|.");
  return false;
}

// Gives the direction of the operation in two steps: natures with a fixed direction answer from
// the switch, and the rest fall through to the first digit of NaturezaDentro. With that fallback
// "1102" gives toEntrada, while "5102" or an empty code gives toSaida.
TEnumTipoOperacao TImpostosNatureza::IndicadorOperacao() const {
  switch (TipoNatureza) {
    case enums::TEnumTipoNatureza_Compra:
    case enums::TEnumTipoNatureza_Devolucao:
    case enums::TEnumTipoNatureza_EntradaViaTransferencia:
    case enums::TEnumTipoNatureza_Sobra:
    case enums::TEnumTipoNatureza_Importacao:
      return toEntrada;
    case enums::TEnumTipoNatureza_ConsumoInterno:
    case enums::TEnumTipoNatureza_DevolucaoCompra:
    case enums::TEnumTipoNatureza_NotaComVinculoAnterior:
    case enums::TEnumTipoNatureza_NotaComVinculoFuturo:
    case enums::TEnumTipoNatureza_SaidaViaTransferencia:
    case enums::TEnumTipoNatureza_Venda:
    case enums::TEnumTipoNatureza_DevolucaoTransferencia:
      return toSaida;
    // A nature added to the enumeration later lands here and is judged by its CFOP until it is
    // listed above.
    default:
      break;
  }
  // Natures that do not say their direction take it from their CFOP.
  return !NaturezaDentro.empty() && (NaturezaDentro[0] == '1' || NaturezaDentro[0] == '2') ? toEntrada : toSaida;
}

void TImpostosParceiro::SetChaveParceiro(const std::string& Value) {
  TImpostosValidacao& coletor = Coletor("TImpostosParceiro.SetChaveParceiro");
  if (core::Trim(Value).empty()) {
    coletor.RegistraMsg(tpErro, "", "É obrigatório informar a chave do Parceiro |TImpostosParceiro.SetChaveParceiro|.");
    return;
  }
  // Trim is used only for the blank test; the key is stored exactly as given, including any spaces
  // around it.
  FChaveParceiro = Value;
}

bool TImpostosParceiro::Valida() const {
  TImpostosValidacao& coletor = Coletor("TImpostosParceiro.Valida");
  if (!core::Trim(FChaveParceiro).empty()) return true;
  coletor.RegistraMsg(tpErro, "", "É obrigatório informar a chave do Parceiro |TImpostosParceiro.Valida|.");
  return false;
}

void TImpostosConfiguracoes::SetChaveParceiroVendaAoConsumidor(const std::string& Value) {
  TImpostosValidacao& coletor = Coletor("TImpostosConfiguracoes.SetChaveParceiroVendaAoConsumidor");
  if (core::Trim(Value).empty()) {
    coletor.RegistraMsg(
        tpErro, "",
        "É obrigatório informar a Chave de Venda ao Consumidor |TImpostosConfiguracoes.SetChaveParceiroVendaAoConsumidor|.");
    return;
  }
  FChaveParceiroVendaAoConsumidor = Value;
}

bool TImpostosConfiguracoes::Valida() const {
  TImpostosValidacao& coletor = Coletor("TImpostosConfiguracoes.Valida");
  if (!core::Trim(FChaveParceiroVendaAoConsumidor).empty()) return true;
  coletor.RegistraMsg(tpErro, "", "É obrigatório informar a Chave de Venda ao Consumidor |TImpostosConfiguracoes.Valida|.");
  return false;
}

// --- item --------------------------------------------------------------------------------

void TImpostosItemDocumento::SetPrecoVenda(double Value) {
  TImpostosValidacao& coletor = Coletor("TImpostosItemDocumento.SetPrecoVenda");
  // Zero and negative values are refused with a message and the earlier price stays, so a caller
  // learns of the refusal from the collector, not from a return value. The two setters below
  // follow the same rule.
  if (Value <= 0) {
    coletor.RegistraMsg(tpErro, "", "É obrigatório informar o Preço de Venda. |TImpostosItemDocumento.SetPrecoVenda|.");
    return;
  }
  FPrecoVenda = Value;
}

void TImpostosItemDocumento::SetQuantidadeVendida(double Value) {
  TImpostosValidacao& coletor = Coletor("TImpostosItemDocumento.SetQuantidadeVendida");
  if (Value <= 0) {
    coletor.RegistraMsg(tpErro, "",
                        "É obrigatório informar a Quantidade Vendida. |TImpostosItemDocumento.SetQuantidadeVendida|.");
    return;
  }
  FQuantidadeVendida = Value;
}

void TImpostosItemDocumento::SetPrecoUnitarioSemVariacoes(double Value) {
  TImpostosValidacao& coletor = Coletor("TImpostosItemDocumento.SetPrecoUnitarioSemVariacoes");
  if (Value <= 0) {
    coletor.RegistraMsg(
        tpErro, "",
        "É obrigatório informar o Preço Unitário sem Variações. |TImpostosItemDocumento.SetPrecoUnitarioSemVariacoes|.");
    return;
  }
  FPrecoUnitarioSemVariacoes = Value;
}

// Looks at the quantity and at the presence of ProdutoServico, not at the price and not inside the
// product itself; TImpostosDocumento::Valida goes into the product.
bool TImpostosItemDocumento::Valida() const {
  TImpostosValidacao& coletor = Coletor("TImpostosItemDocumento.Valida");
  bool valido = true;
  if (FQuantidadeVendida <= 0) {
    coletor.RegistraMsg(tpErro, "", "É obrigatório informar a Quantidade Vendida. |TImpostosItemDocumento.Valida|.");
    valido = false;
  }
  if (!ProdutoServico) {
    coletor.RegistraMsg(tpErro, "", "É obrigatório informar o objeto Produto/Serviço. |TImpostosItemDocumento.Valida|.");
    valido = false;
  }
  return valido;
}

// The result is signed: negative is a discount, positive a surcharge. An explicit DescontoItem
// wins; zero there means "not given" and the value is worked out from the prices.
double TImpostosItemDocumento::getDescontoItem() const {
  if (DescontoItem != 0) return DescontoItem;
  // FPrecoVenda is the price of the whole line, not of one unit. With a unit price of 10.00,
  // quantity 3 and a line price of 27.00, the result is 27.00 - 30.00 = -3.00. The product is
  // rounded to cents first so that fractions of a cent do not show up as a discount.
  return FPrecoVenda - core::RoundWithDec(2, FPrecoUnitarioSemVariacoes * FQuantidadeVendida);
}

// Subtracting the signed discount brings back the price before it. Line price 27.00, discount
// -3.00, DescAcrescRateado -2.00 and ValorIPI 1.50 give 27 + 3 - 2 - 1.50 = 26.50.
double TImpostosItemDocumento::ValorBruto() const {
  return FPrecoVenda - getDescontoItem() + DescAcrescRateado - ValorIPI;
}

// Adds the item's shares of the document-level amounts to the line price. DescAcrescRateado is
// signed, so a discount lowers the total. ValorIPI is not added here.
double TImpostosItemDocumento::PrecoTotal() const {
  return FPrecoVenda + DescAcrescRateado + ValorFreteRateado + ValorSeguroRateado + OutrasTaxasRateado;
}

bool TImpostosItemDocumento::EhEntrega() const {
  switch (TipoEntrega) {
    case enums::tfClienteLeva:
    case enums::tfDepositoEntrega:
    case enums::tfRetiraNoDeposito:
    case enums::tfNaoDefinido:
      return false;
    // Delivery is the default: a new delivery type counts as one unless it is added to the cases
    // above.
    default:
      return true;
  }
}

// Refuses a further discount only when, together with the share already applied, it exceeds the
// line price. With a price of 100 and DescAcrescRateado of -30, a pDiferenca of -70 reaches
// exactly 100 and is accepted, while -71 is refused. Zero and positive differences are accepted at
// once.
bool TImpostosItemDocumento::ValorProdutoAceitaDiferencaDesconto(double pDiferenca) const {
  return !(pDiferenca < 0 && std::fabs(pDiferenca + DescAcrescRateado) > FPrecoVenda);
}

// --- document ----------------------------------------------------------------------------

bool TImpostosDocumento::Valida() {
  TImpostosValidacao& coletor = Coletor("TImpostosDocumento.Valida");
  bool valido = true;
  // Records a message for each missing piece and carries on, so one call reports all the gaps
  // instead of stopping at the first.
  auto falta = [&](bool pFalta, const char* pMensagem) {
    if (!pFalta) return;
    coletor.RegistraMsg(tpErro, "", pMensagem);
    valido = false;
  };
  falta(!Filial, "É obrigatório informar a Filial do Documento |TImpostosDocumento.Valida|.");
  falta(!Parceiro, "É obrigatório informar o Parceiro do Documento |TImpostosDocumento.Valida|.");
  falta(!Natureza, "É obrigatório informar a Natureza do Documento |TImpostosDocumento.Valida|.");
  falta(!UFOrigem, "É obrigatório informar o Estado de Origem do Documento |TImpostosDocumento.Valida|.");
  // Natureza is tested before it is read because its absence was only recorded above, not returned
  // on.
  falta(!FilialDestino && Natureza && Natureza->TipoNatureza == enums::TEnumTipoNatureza_SaidaViaTransferencia,
        "É obrigatório informar a Filial de Destino do Documento para Saída via Transferência "
        "|TImpostosDocumento.Valida|.");
  // Null entries and items without a ProdutoServico are passed over. The item's own Valida is not
  // called here, so its quantity check has to be run separately.
  for (const auto& item : ItemDocumentoList)
    if (item && item->ProdutoServico && !item->ProdutoServico->Valida()) valido = false;
  // Validation also changes the document, which is why this method is not const: an absent
  // destination state takes the origin state. This happens even when the result is false, and
  // UFDestino stays empty if UFOrigem is missing as well.
  if (!UFDestino) UFDestino = UFOrigem;
  return valido;
}

// Sums afresh from the items on each call and leaves the stored ValorItens alone. Unlike Valida,
// this and the other item loops below read each entry without a null test, so the list must hold
// no null items.
double TImpostosDocumento::ValorPrecoVenda() const {
  double soma = 0;
  for (const auto& item : ItemDocumentoList) soma += item->PrecoVenda();
  return soma;
}

double TImpostosDocumento::ValorPrecoVendaServicos() const {
  double soma = 0;
  for (const auto& item : ItemDocumentoList)
    if (item->EhServico()) soma += item->PrecoVenda();
  return soma;
}

bool TImpostosDocumento::PossuiItemComEntrega() const {
  for (const auto& item : ItemDocumentoList)
    if (item->EhEntrega()) return true;
  return false;
}

// Compares keys exactly and returns the first match, so a later item with the same key is not
// reached. The caller shares ownership of the item and must handle nullptr when no key matches.
std::shared_ptr<TImpostosItemDocumento> TImpostosDocumento::TrazItemDocumentoByChave(const std::string& pChave) const {
  for (const auto& item : ItemDocumentoList)
    if (item->ChaveItem == pChave) return item;
  return nullptr;
}

namespace {

// Shared loop behind the three GetSoma methods; pValor picks the field to add. The running sum is
// kept in Currency instead of double, and an empty list returns a default-constructed Currency.
template <class F>
platform::Currency SomaMoeda(const std::vector<std::shared_ptr<TImpostosItemDocumento>>& pItens, F pValor) {
  platform::Currency soma;
  for (const auto& item : pItens) soma += pValor(*item);
  return soma;
}

}  // namespace

platform::Currency TImpostosDocumento::GetSomaPesoLiquido() const {
  return SomaMoeda(ItemDocumentoList, [](const TImpostosItemDocumento& i) { return i.PesoLiquido; });
}
platform::Currency TImpostosDocumento::GetSomaVlrAduaneiroBRL() const {
  return SomaMoeda(ItemDocumentoList, [](const TImpostosItemDocumento& i) { return i.VlrAduaneiroBRL; });
}
platform::Currency TImpostosDocumento::GetSomaVlrFOBUSD() const {
  return SomaMoeda(ItemDocumentoList, [](const TImpostosItemDocumento& i) { return i.VlrFOBUSD; });
}

void TImpostosDocumento::AtualizaTotalItens() {
  // All totals restart from zero, so calling this twice does not double them.
  ValorItens = ValorPromocional = ValorPromocionalSemDescAcres = ValorItensProdutos = ValorItensServicos = 0;
  for (const auto& item : ItemDocumentoList) {
    const double preco = item->PrecoVenda();
    ValorItens += preco;
    // The promotional totals are subsets of ValorItens, not additions to it. A promotional item of
    // 100 that permits no discount plus an ordinary one of 50 give ValorItens 150 and 100 in both
    // promotional totals.
    if (item->Promocao) {
      ValorPromocional += preco;
      if (!item->PermiteDescontoPromocao) ValorPromocionalSemDescAcres += preco;
    }
    if (item->EhProduto()) ValorItensProdutos += preco;
    if (item->EhServico()) ValorItensServicos += preco;
  }
}

// Derives the document's freight from the item shares and overwrites the earlier ValorFrete. The
// shares must be set on the items first, or the document amount is lost. The seguro, outras taxas
// and desconto/acréscimo totals work the same way.
void TImpostosDocumento::AtualizaTotalFrete() {
  ValorFrete = 0;
  for (const auto& item : ItemDocumentoList) ValorFrete += item->ValorFreteRateado;
}

void TImpostosDocumento::AtualizaTotalSeguro() {
  ValorSeguro = 0;
  for (const auto& item : ItemDocumentoList) ValorSeguro += item->ValorSeguroRateado;
}

void TImpostosDocumento::AtualizaTotalOutrasTaxas() {
  OutrasTaxas = 0;
  for (const auto& item : ItemDocumentoList) OutrasTaxas += item->OutrasTaxasRateado;
}

void TImpostosDocumento::AtualizaTotalDescontoAcrescimo() {
  DescAcres = 0;
  for (const auto& item : ItemDocumentoList) DescAcres += item->DescAcrescRateado;
}

void TImpostosDocumento::AtualizaTotalDespesasAduaneiras() {
  platform::Currency soma;
  for (const auto& item : ItemDocumentoList) soma += item->ValorDespAduaneiras;
  // The sum is built in Currency and converted to double once, at the end, because the document
  // field is a double.
  ValorDespesasAduaneiras = soma.ToDouble();
}

// Works from tables that pair a document field with the item field feeding it, through pointers to
// members. A new double total needs only a new row, which then takes part in both the reset and
// the sum. The table it goes into decides which items feed it.
void TImpostosDocumento::AtualizaImpostosItens() {
  struct Total {
    double TImpostosDocumento::* Documento;
    double TImpostosItemDocumento::* Item;
  };
  // Only positive item values count: a base made negative by a deduction adds nothing.
  static constexpr Total kTodos[] = {
      {&TImpostosDocumento::BasePIS, &TImpostosItemDocumento::BasePIS},
      {&TImpostosDocumento::BaseCOFINS, &TImpostosItemDocumento::BaseCOFINS},
      {&TImpostosDocumento::ValorPIS, &TImpostosItemDocumento::ValorPIS},
      {&TImpostosDocumento::ValorCOFINS, &TImpostosItemDocumento::ValorCOFINS},
  };
  // Rows here are fed only by items for which EhProduto is true. Paired names may differ, as with
  // ValorCreditoSimples and CreditoSimples.
  static constexpr Total kProdutos[] = {
      {&TImpostosDocumento::BaseST, &TImpostosItemDocumento::BaseST},
      {&TImpostosDocumento::ValorST, &TImpostosItemDocumento::ValorST},
      {&TImpostosDocumento::BaseIPI, &TImpostosItemDocumento::BaseIPI},
      {&TImpostosDocumento::ValorIPI, &TImpostosItemDocumento::ValorIPI},
      {&TImpostosDocumento::BaseICMS, &TImpostosItemDocumento::BaseICMS},
      {&TImpostosDocumento::ValorICMS, &TImpostosItemDocumento::ValorICMS},
      {&TImpostosDocumento::BaseSTUltimaCompra, &TImpostosItemDocumento::BaseSTUltimaCompra},
      {&TImpostosDocumento::ValorSTUltimaCompra, &TImpostosItemDocumento::ValorSTUltimaCompra},
      {&TImpostosDocumento::ValorCreditoSimples, &TImpostosItemDocumento::CreditoSimples},
      {&TImpostosDocumento::ValorICMSOrigem, &TImpostosItemDocumento::ValorICMSOrigem},
      {&TImpostosDocumento::BaseICMSDest, &TImpostosItemDocumento::BaseICMSDest},
      {&TImpostosDocumento::ValorICMSDest, &TImpostosItemDocumento::ValorICMSDest},
      {&TImpostosDocumento::BaseICMSFundoCombatePobrezaOrigem, &TImpostosItemDocumento::BaseICMSFundoCombatePobrezaOrigem},
      {&TImpostosDocumento::ValorICMSFundoCombatePobrezaOrigem,
       &TImpostosItemDocumento::ValorICMSFundoCombatePobrezaOrigem},
      {&TImpostosDocumento::BaseICMSFundoCombatePobrezaDestino,
       &TImpostosItemDocumento::BaseICMSFundoCombatePobrezaDestino},
      {&TImpostosDocumento::ValorICMSFundoCombatePobrezaDestino,
       &TImpostosItemDocumento::ValorICMSFundoCombatePobrezaDestino},
      {&TImpostosDocumento::BaseICMSSTFundoCombatePobreza, &TImpostosItemDocumento::BaseICMSSTFundoCombatePobreza},
      {&TImpostosDocumento::ValorICMSSTFundoCombatePobreza, &TImpostosItemDocumento::ValorICMSSTFundoCombatePobreza},
  };
  // Rows here are fed only by items for which EhServico is true, including the amounts withheld on
  // services.
  static constexpr Total kServicos[] = {
      {&TImpostosDocumento::BaseISS, &TImpostosItemDocumento::BaseISS},
      {&TImpostosDocumento::ValorISS, &TImpostosItemDocumento::ValorISS},
      {&TImpostosDocumento::ValorPISRetidoEmServico, &TImpostosItemDocumento::ValorPISRetidoEmServico},
      {&TImpostosDocumento::ValorCOFINSRetidoEmServico, &TImpostosItemDocumento::ValorCOFINSRetidoEmServico},
      {&TImpostosDocumento::ValorCSLLRetidoEmServico, &TImpostosItemDocumento::ValorCSLLRetidoEmServico},
  };
  auto zera = [this](const auto& pTabela) {
    for (const Total& t : pTabela) this->*t.Documento = 0;
  };
  // Every table is cleared before the item loop, so a document with no services ends with zero
  // service totals instead of keeping old ones.
  zera(kTodos);
  zera(kProdutos);
  zera(kServicos);
  // Kept apart from the tables because it is a Currency, while their member pointers accept only
  // double fields.
  platform::Currency desonerado;
  // The sign test is made per item and per field, not on the final sum: BaseICMS values of 100,
  // -20 and 50 give 150, not 130.
  auto soma = [this](const auto& pTabela, const TImpostosItemDocumento& pItem) {
    for (const Total& t : pTabela)
      if (pItem.*t.Item > 0) this->*t.Documento += pItem.*t.Item;
  };
  for (const auto& item : ItemDocumentoList) {
    soma(kTodos, *item);
    // Follows the same positive-only rule, but sits outside the product and service tests, so
    // either kind of item can contribute.
    if (item->ValorICMSDesonerado > platform::Currency()) desonerado += item->ValorICMSDesonerado;
    if (item->EhProduto()) soma(kProdutos, *item);
    if (item->EhServico()) soma(kServicos, *item);
  }
  ValorICMSDesonerado = desonerado;
}

}  // namespace vx::tax
