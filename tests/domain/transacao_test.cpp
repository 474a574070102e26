/*
 * Verifies what a transaction derives from its parts: the coupon number shown for its document,
 * the codes of its kind, and totals over its financial entries. It also pins the lifetime of a
 * document that the transaction does not own, and how a return item splits a signed amount into
 * discount and surcharge. The kind table is checked against the enum's own identifier list, so the
 * two must be changed together.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "domain/docemitido.h"
#include "domain/pagamentos.h"
#include "domain/transacao.h"
#include "enums/enum_info.h"

namespace vx::domain {
namespace {

using namespace enums;

TEST(TransacaoTest, CupFisPadsTheDocumentNumberAndReadsTheCouponsCOO) {
  TTransacao t("1");
  // With no document attached, six dashes fill the width of the number.
  EXPECT_EQ(t.CupFis(), "------");
  auto doc = std::make_shared<TDocEmitido>();
  doc->SetDocumento(42);
  t.SetDocEmitido(doc);
  // The number is right-aligned in six characters, so 42 gets four leading blanks.
  EXPECT_EQ(t.CupFis(), "    42");
  auto cupom = std::make_shared<TCupomFiscal>();
  cupom->SetCoo(123456);
  // The coupon also carries document number 7, which must not be shown: for a coupon the COO takes
  // its place.
  cupom->SetDocumento(7);
  t.SetDocEmitido(cupom);
  EXPECT_EQ(t.CupFis(), "123456");
  // Six is a minimum width, so a longer number is kept whole, not cut.
  cupom->SetCoo(12345678);
  EXPECT_EQ(t.CupFis(), "12345678");
}

TEST(TransacaoTest, KindCodesAndFiscalDocumentKindsCoverEveryKind) {
  // Tipo is the expected kind code and Doc the expected fiscal document kind, empty where the
  // transaction has none.
  struct Esperado {
    const char* Tipo;
    const char* Doc;
  };
  // Kind codes are not unique, so a kind cannot be recovered from its code. A receipt, a fiscal
  // coupon and a return all give "VEN", yet their document kinds are empty, "RV" and "RG".
  const std::map<TEnumTipoTransacao, Esperado> tabela = {
      {ttManutencao, {"MAN_SUP", ""}}, {ttCarga, {"CARGA", ""}}, {ttCargaInicial, {"CARGA_INI", ""}},
      {ttVazia, {"VAZIA", ""}}, {ttEtiquetaCliente, {"EXTRAS", ""}}, {ttEtiquetaVolumes, {"EXTRAS", ""}},
      {ttPreVenda, {"PREVENDA", ""}}, {ttClienteViaPreVenda, {"PREVEN_CLI", ""}},
      {ttSolicitaCredito, {"SOLIC_CRED", ""}}, {ttCancelaPreVenda, {"PREVEN_CAN", ""}}, {ttDAVOS, {"EXTRAS", ""}},
      {ttAbreDia, {"ABREECF", "RG"}}, {ttAbreCaixa, {"CXABRE", "RG"}}, {ttCupomFiscal, {"VEN", "RV"}},
      {ttNotaFiscal, {"VEN", "RV"}}, {ttNFCe, {"VEN", "RV"}}, {ttSAT, {"VEN", "RV"}}, {ttRecibo, {"VEN", ""}},
      {ttRPS, {"VEN", "RV"}}, {ttBloqueiaCaixa, {"CXBLOQ", ""}}, {ttPropagandaComBloqueio, {"PROPAGANDA", ""}},
      {ttPropagandaSemBloqueio, {"PROPAGANDA", ""}}, {ttRetiradaDeCheques, {"GRAVARETCH", "CN"}},
      {ttAbreGaveta, {"GAVETAABRE", ""}}, {ttReImprimeCaixa, {"CXREIMP", "RG"}}, {ttFechaCaixa, {"FECHACX", "RG"}},
      {ttEstornoDeTransacao, {"ESTORNO", "RG"}}, {ttDevolucao, {"VEN", "RG"}}, {ttValePresente, {"VALEPRE", "CN"}},
      {ttRecargaValePresente, {"VALEPRE_R", "CN"}}, {ttConsultaValePresente, {"VALEPRE_C", ""}},
      {ttServicosAdicionais, {"SAD", ""}}, {ttValeGas, {"VALEGAS", ""}}, {ttValePresenteNativo, {"VALEPRE_N", ""}},
      {ttExtratoConsignacao, {"EXTRATOCON", ""}}, {ttRecargaTelefone, {"RECARGACEL", "RG"}},
      {ttCopiaVenda, {"VEN_COPIA", "RG"}}, {ttCancelamentoUltimoCF, {"CAN", ""}},
      {ttRecebimentoDeClientes, {"RECDEBITO", "CN"}}, {ttRecebimentoTerceiros, {"RECEBE", "CN"}},
      {ttDepositoCCC, {"GRAVASLDCC", "CN"}}, {ttRetiradaCCC, {"GRAVASLDCC", "CN"}}, {ttExtratoCCC, {"EXTRATOCC", "CN"}},
      {ttRecebePendencia, {"RECPEND", ""}}, {ttExtratoBonus, {"EXTRATOBON", ""}}, {ttResgateBonus, {"RESGATEBON", ""}},
      {ttFiscalLeituraX, {"MENUFISCAL", "RG"}}, {ttFiscalLMF, {"MENUFISCAL", "RG"}},
      {ttFiscalArquivoMF, {"MENUFISCAL", ""}}, {ttFiscalArquivoMFD, {"MENUFISCAL", ""}},
      {ttFiscalEncerrantes, {"MENUFISCAL", "RG"}}, {ttFiscalIdentificacaoPAF, {"MENUFISCAL", "RG"}},
      {ttFiscalAbastecimentosPendentes, {"MENUFISCAL", "RG"}}, {ttFiscalVendasNoPeriodo, {"MENUFISCAL", "RG"}},
      {ttFiscalIndiceTecnicoProducao, {"MENUFISCAL", "RG"}}, {ttFiscalParametros, {"MENUFISCAL", "RG"}},
      {ttFiscalRegistros, {"MENUFISCAL", "RG"}}, {ttFiscalArquivoDF, {"MENUFISCAL", "RG"}},
      {ttFiscalRequisicoesExternas, {"MENUFISCAL", "RG"}}, {ttReforco, {"LAN_REFSAN", "CN"}},
      {ttSangria, {"LAN_REFSAN", "CN"}}, {ttCadastroDeClientes, {"CLIENTE", ""}}, {ttMesclarDAV, {"DAVMESCLA", ""}},
      {ttImprimirDAV, {"DAVIMP", "RG"}}, {ttTrocaSenha, {"SENHA", ""}}, {ttPendenciasTEF, {"TEFPEND", ""}},
      {ttReImpressao, {"EXTRAS", "RG"}}, {ttTEFAdministrativo, {"TEFADM", ""}}, {ttLancamentoDeEstoque, {"ESTOQUE", ""}},
      {ttCargaPinPadForcada, {"PINPADCARF", ""}}, {ttRessarcimentoDeVale, {"VC_RESSARC", ""}},
      {ttMostraAlertas, {"ALERTAS", ""}}, {ttStatusSefaz, {"STAT_SEFAZ", ""}}, {ttStatusServidor, {"STAT_SRV", ""}},
      {ttStatusTEF, {"STAT_TEF", ""}}, {ttControleDeTransmissao, {"CTRLTRANS", "RG"}}, {ttConfiguracoes, {"CFGAMB", ""}},
      {ttFormula, {"FORMULA", ""}}, {ttExportacaoCadastral, {"EXP_CADAST", ""}}, {ttImpressaoContexto, {"CFGREL", "RG"}},
      {tteMailNFCe, {"EMAILNFCE", ""}}, {ttCargaPinPad, {"PINPADCARG", ""}}, {ttFechaDia, {"FECHAECF", ""}},
  };
  // One transaction serves every kind, so both codes must follow the latest SetTipo and keep
  // nothing from the kind before.
  TTransacao t;
  // The loop runs over the enum and not over the table, so a kind listed there without a row here
  // fails the test.
  for (TEnumTipoTransacao tipo : EnumInfo<TEnumTipoTransacao>::kIdentifiers) {
    auto it = tabela.find(tipo);
    // A fatal assertion is needed, because the lines below dereference the iterator and the end of
    // the map must not be read.
    ASSERT_NE(it, tabela.end()) << static_cast<int>(tipo);
    t.SetTipo(tipo);
    EXPECT_EQ(t.GetTipoTransacaoStr(), it->second.Tipo) << static_cast<int>(tipo);
    EXPECT_EQ(t.GetTipDocStr(), it->second.Doc) << static_cast<int>(tipo);
  }
}

TEST(TransacaoTest, ADocumentTheTransactionDoesNotOwnOutlivesIt) {
  auto doc = std::make_shared<TDocEmitido>();
  doc->SetDocumento(9);
  {
    // The transaction lives only inside this block, while the handle to the document belongs to
    // the enclosing scope and is read afterwards.
    auto t = std::make_shared<TTransacao>("1");
    // Ownership is switched off before the document is handed over, so the transaction already
    // receives it as something it must not free.
    doc->SetOwnsObjects(false);
    t->SetDocEmitido(doc);
  }
  // Read after the transaction is gone: under AddressSanitizer a freed document would fault.
  EXPECT_EQ(doc->Documento(), 9);
}

TEST(TransacaoTest, FinancialEntriesSkipChangeAndPendenciesSumWhenPresent) {
  TTransacao t;
  // With no pendencies attached the sum is a zero amount, not an error.
  EXPECT_EQ(t.ValorPendencias(), Currency());
  auto venda = std::make_shared<TLancamentoFinanceiro>();
  venda->SetValor(Currency::Parse("50.00"));
  // The sale counts as 50.00 - 5.00 = 45.00. The separate change entry of 5.00 is skipped, since
  // adding it would give 50.00 and subtracting it would take the same change off twice.
  venda->SetValorTroco(Currency::Parse("5.00"));
  auto troco = std::make_shared<TLancamentoFinanceiro>();
  troco->SetValor(Currency::Parse("5.00"));
  troco->SetTroco(true);
  t.LancamentosFinanceiros()->Add(venda);
  t.LancamentosFinanceiros()->Add(troco);
  EXPECT_EQ(t.ValorLiquidoLancamentos(), Currency::Parse("45.00"));
}

TEST(TransacaoTest, ReturnItemSplitsTheSignedNet) {
  struct Caso {
    const char* Valor;
    const char* Desconto;
    const char* Acrescimo;
  };
  // The sign picks the side: 2.50 is all surcharge, while -1.25 is stored as a positive discount
  // of 1.25. Zero leaves both empty.
  for (const Caso& c : {Caso{"2.50", "0", "2.50"}, Caso{"-1.25", "1.25", "0"}, Caso{"0", "0", "0"}}) {
    TDevolucaoItem i;
    // A first value of 9 fills the surcharge, so the next call has to clear the side it does not
    // use. Otherwise the -1.25 case would keep a surcharge of 9.
    i.SetValorDescontoAcrescimoRateado(Currency::Parse("9"));
    i.SetValorDescontoAcrescimoRateado(Currency::Parse(c.Valor));
    // The getter gives the signed amount back, for example -1.25 from discount 1.25 and surcharge
    // 0.
    EXPECT_EQ(i.ValorDescontoAcrescimoRateado(), Currency::Parse(c.Valor));
    EXPECT_EQ(i.ValorDescontoRateado(), Currency::Parse(c.Desconto)) << c.Valor;
    EXPECT_EQ(i.ValorAcrescimoRateado(), Currency::Parse(c.Acrescimo)) << c.Valor;
  }
}

}  // namespace
}  // namespace vx::domain
