// The readers that do more than look a code up: card brands and e-commerce payment names
// found anywhere in a text, printer models in any letter case, readers with their own
// refusal texts, and the item state whose unknown codes all mean cancelled.
#include "enums/t_enum.h"
#include "enums/enum_test_support.h"

namespace vx::enums {
namespace {

using testing::ExpectCases;

// Keys are sought inside the text with their letter case: "CREDITO AMEX" is recognised by its
// second word, while "Visa" misses the key that "ELO VISA" meets and ends as bcOutros. A text
// without a known key, the empty one included, is an answer and not an error. The integer reader
// is stricter: 17 and 99 read as bcOutros, but 10 is refused.
TEST(EnumKeyReaders, CardBrandIsFoundAnywhereInTheBrandText) {
  // The expected text is the identifier's name, or the exception's class and message when the
  // reader refuses, so a changed message fails here just as a changed result does.
  ExpectCases({
      VX_CASE(TEnum::BandeiraCartaoFromStr("AMERICAN EXPRES"), "bcAmericanExpress"),
      VX_CASE(TEnum::BandeiraCartaoFromStr("CREDITO AMEX"), "bcAmericanExpress"),
      VX_CASE(TEnum::BandeiraCartaoFromStr("MASTERCARD DEBITO"), "bcMastercard"),
      VX_CASE(TEnum::BandeiraCartaoFromStr("ELO CREDITO"), "bcElo"),
      // The first key of the search order wins, wherever it stands in the text.
      VX_CASE(TEnum::BandeiraCartaoFromStr("ELO VISA"), "bcVisa"),
      VX_CASE(TEnum::BandeiraCartaoFromStr("HIPERCARD"), "bcHipercard"),
      VX_CASE(TEnum::BandeiraCartaoFromStr("Visa"), "bcOutros"),
      VX_CASE(TEnum::BandeiraCartaoFromStr("OUTRO"), "bcOutros"),
      VX_CASE(TEnum::BandeiraCartaoFromStr(""), "bcOutros"),
      VX_CASE(TEnum::BandeiraCartaoFromInt(17), "bcOutros"),
      VX_CASE(TEnum::BandeiraCartaoFromInt(99), "bcOutros"),
      VX_CASE(TEnum::BandeiraCartaoFromInt(10), "EEnumeradorInvalido: Valor de enumerador \"10\" inválido para TEnumBandeiraCartao."),
  });
}

// The whole text must equal a key once ASCII case is set aside, unlike the card brands. So
// "EpsonP2" is not taken for miEpson, and a leading space is enough for a refusal. The key of
// miEscSunmi is "sunmi"; the spelling "EscSunmi" is refused.
TEST(EnumKeyReaders, PrinterModelIgnoresTheCaseOfAsciiLettersOnly) {
  // The message has no space of its own after the colon: the gap in "não tratado: Epson" came with
  // the input " Epson". Trimming the input would change that text.
  ExpectCases({
      VX_CASE(TEnum::ModeloImpressoraFromStr("epson"), "miEpson"),
      VX_CASE(TEnum::ModeloImpressoraFromStr("EPSON"), "miEpson"),
      VX_CASE(TEnum::ModeloImpressoraFromStr("EpsonP2"), "miEpsonP2"),
      VX_CASE(TEnum::ModeloImpressoraFromStr("sunmi"), "miEscSunmi"),
      VX_CASE(TEnum::ModeloImpressoraFromStr(" Epson"), "EEnumeradorInvalido: Modelo de impressora não tratado: Epson"),
      VX_CASE(TEnum::ModeloImpressoraFromStr("EscSunmi"), "EEnumeradorInvalido: Modelo de impressora não tratado:EscSunmi"),
      VX_CASE(TEnum::ModeloImpressoraFromStr(""), "EEnumeradorInvalido: Modelo de impressora não tratado:"),
  });
}

// Both readers ignore the case of ASCII letters and look for keys inside the name. They differ on
// "PagSeguro", where the Skyhub reader gives the card variant. When a name holds two keys the
// search order decides, so "BOLETO PAGSEGURO" is Boleto in both. A name without a key gives
// NaoDefinido and does not throw, as "Pix" shows.
TEST(EnumKeyReaders, EcommercePaymentNamesGiveTheReceiptKind) {
  ExpectCases({
      VX_CASE(TEnum::RecebimentoFromWebStore("Cartão de crédito Visa"), "TEnumRecebimentoOrc_Visa"),
      VX_CASE(TEnum::RecebimentoFromWebStore("pagamento via mercado pago"), "TEnumRecebimentoOrc_PagamentoDigital"),
      // The accented letter keeps its case, so neither Itaú key is found...
      VX_CASE(TEnum::RecebimentoFromWebStore("Itaú Shopline"), "TEnumRecebimentoOrc_NaoDefinido"),
      // ...while the name written in capitals meets the accented key.
      VX_CASE(TEnum::RecebimentoFromWebStore("ITAÚ SHOPLINE"), "TEnumRecebimentoOrc_Itau"),
      VX_CASE(TEnum::RecebimentoFromWebStore("PagSeguro"), "TEnumRecebimentoOrc_PagSeguro"),
      VX_CASE(TEnum::RecebimentoFromSkyhub("PagSeguro"), "TEnumRecebimentoOrc_PagSeguroCartao"),
      VX_CASE(TEnum::RecebimentoFromWebStore("BOLETO PAGSEGURO"), "TEnumRecebimentoOrc_Boleto"),
      VX_CASE(TEnum::RecebimentoFromSkyhub("BOLETO PAGSEGURO"), "TEnumRecebimentoOrc_Boleto"),
      VX_CASE(TEnum::RecebimentoFromWebStore("viavarejo"), "TEnumRecebimentoOrc_Outros"),
      VX_CASE(TEnum::RecebimentoFromSkyhub("Banco do Brasil"), "TEnumRecebimentoOrc_BancoBrasil"),
      VX_CASE(TEnum::RecebimentoFromSkyhub("Elo Debito"), "TEnumRecebimentoOrc_Elo"),
      VX_CASE(TEnum::RecebimentoFromSkyhub("Pix"), "TEnumRecebimentoOrc_NaoDefinido"),
      VX_CASE(TEnum::RecebimentoFromSkyhub(""), "TEnumRecebimentoOrc_NaoDefinido"),
      VX_CASE(TEnum::RecebimentoFromWebStore(""), "TEnumRecebimentoOrc_NaoDefinido"),
  });
  // The receipt kind found names the card brand of the payment.
  ExpectCases({
      VX_CASE(TEnum::RecebimentoOrcToBandeira(TEnum::RecebimentoFromSkyhub("mastercard")), "bcMastercard"),
      VX_CASE(TEnum::RecebimentoOrcToBandeira(TEnum::RecebimentoFromWebStore("Diners Club")), "bcDinersClub"),
      VX_CASE(TEnum::RecebimentoOrcToBandeira(TEnum::RecebimentoFromWebStore("Boleto")), "bcVazio"),
  });
}

// The input goes into the message unaltered: " C" after "implementado: " leaves two spaces, and an
// empty input leaves the text ending in its own space. CategoriasMagazordFromStr quotes the input
// in mid-sentence, and SituacaoRecebimentoFromStr leaves it out.
TEST(EnumKeyReaders, OwnRefusalTextsEndWithTheInputAsReceived) {
  ExpectCases({
      VX_CASE(TEnum::SituacaoItemTEFFromStr("p"), "EEnumeradorInvalido: Situação do item de TEF inválida: p"),
      VX_CASE(TEnum::SituacaoItemTEFFromStr(""), "EEnumeradorInvalido: Situação do item de TEF inválida: "),
      VX_CASE(TEnum::TipoCobrancaTEFFromStr(" C"), "EEnumeradorInvalido: Tipo de cobrança de TEF não implementado:  C"),
      VX_CASE(TEnum::CategoriasMagazordFromStr("Classe 3"), "TEnumTabelaIntegracao_Classe3"),
      VX_CASE(TEnum::CategoriasMagazordFromStr("Classe3"),
              "EEnumeradorInvalido: Valor de Enumerador \"Classe3\" inválido para TEnumTabelaIntegracao_Categoria."),
      VX_CASE(TEnum::CategoriasMagazordFromStr(""),
              "EEnumeradorInvalido: Valor de Enumerador \"\" inválido para TEnumTabelaIntegracao_Categoria."),
      VX_CASE(TEnum::SituacaoRecebimentoFromStr("p"), "EEnumeradorInvalido: Situacao de recebimento desconhecida."),
  });
}

// Two readers of one enumeration can give the same code different meanings, so they are not
// interchangeable: "8" is refused by ExigibilidadeISSFromStr but is ISSFixo for the Zevu reader,
// and the tax kind "1" is NaoIncidencianoMunic for one and Imune for the other. Unknown codes are
// also settled reader by reader: some fall back, others refuse.
TEST(EnumKeyReaders, ReadersWithTheirOwnCodeSets) {
  // A fallback gives no sign of a misspelt code: "n" turns a normal item into tfCancelado, "1"
  // without its zero gives toNulo instead of toDebito, and "vencimento" in lower case selects
  // DataVenda instead of DataVencimento.
  ExpectCases({
      VX_CASE(TEnum::SituacaoItemFromStr("N"), "tfNormal"),
      VX_CASE(TEnum::SituacaoItemFromStr("C"), "tfCancelado"),
      VX_CASE(TEnum::SituacaoItemFromStr("n"), "tfCancelado"),
      VX_CASE(TEnum::SituacaoItemFromStr(""), "tfCancelado"),
      VX_CASE(TEnum::TipoOperacaoTEFFromStrPosControle("01"), "toDebito"),
      VX_CASE(TEnum::TipoOperacaoTEFFromStrPosControle("02"), "toCredito"),
      VX_CASE(TEnum::TipoOperacaoTEFFromStrPosControle("1"), "toNulo"),
      VX_CASE(TEnum::TipoOperacaoTEFFromStrPosControle("03"), "toNulo"),
      VX_CASE(TEnum::ExigibilidadeISSFromStr("8"), "EEnumeradorInvalido: Valor de enumerador \"8\" inválido para TEnumExigibilidadeISS."),
      VX_CASE(TEnum::ExigibilidadeISSFromStrZevu("8"), "TEnumExigibilidadeISS_ISSFixo"),
      VX_CASE(TEnum::ExigibilidadeISSFromStrZevu("0"), "TEnumExigibilidadeISS_Exigivel"),
      VX_CASE(TEnum::ExigibilidadeISSFromStrZevu("1"), "TEnumExigibilidadeISS_Exigivel"),
      VX_CASE(TEnum::ExigibilidadeISSFromStrZevu("9"), "TEnumExigibilidadeISS_Nulo"),
      VX_CASE(TEnum::ExigibilidadeISSFromStrZevu(""), "TEnumExigibilidadeISS_Nulo"),
      VX_CASE(TEnum::ExigibilidadeISSFromStr("-1"), "TEnumExigibilidadeISS_Nulo"),
      VX_CASE(TEnum::TipoDeTributacaoServicoFromStrZevu("1"), "TEnumTipoDeTributacaoServico_Imune"),
      VX_CASE(TEnum::TipoDeTributacaoServicoFromStr("1"), "TEnumTipoDeTributacaoServico_NaoIncidencianoMunic"),
      VX_CASE(TEnum::TipoDeTributacaoServicoFromStr("99"), "TEnumTipoDeTributacaoServico_Nulo"),
      VX_CASE(TEnum::TipoDeTributacaoServicoFromStrZevu("9"),
              "EEnumeradorInvalido: Valor de enumerador \"9\" inválido para TEnumTipoDeTributacaoServico."),
      VX_CASE(TEnum::SitTributISSQNFromStr_Zevu("1"), "TEnumSitTributISSQN_Retida"),
      VX_CASE(TEnum::SitTributISSQNFromStr_Zevu("R"), "TEnumSitTributISSQN_Nula"),
      VX_CASE(TEnum::ResponsavelRetencaoFromStr_Zevu("2"), "TEnumResponsavelRetencao_Prestador"),
      VX_CASE(TEnum::ResponsavelRetencaoFromStr_Zevu(""), "TEnumResponsavelRetencao_Nenhum"),
      VX_CASE(TEnum::SituacaoLancamento("N"), "TEnumSituacaoLancamento_Normal"),
      VX_CASE(TEnum::TipoLancamento("i"), "EEnumeradorInvalido: Enumerador inválido para TEnumTipoLancamento."),
      VX_CASE(TEnum::CampoFiltroDataTitulosBancariosFromStr("Vencimento"), "TEnumCampoFiltroDataTitulosBancarios_DataVencimento"),
      VX_CASE(TEnum::CampoFiltroDataTitulosBancariosFromStr("vencimento"), "TEnumCampoFiltroDataTitulosBancarios_DataVenda"),
      VX_CASE(TEnum::StatusVericacaoCargaWebStoreFromStr("5"), "TEnumStatusVericacaoCargaWebStore_AguardandoImportacao"),
      VX_CASE(TEnum::RegraAbcXyzFromInt(2), "TEnumRegraAbcXyz_NumeroVendas"),
      VX_CASE(TEnum::RegraAbcXyzFromInt(3), "EEnumeradorInvalido: Valor de enumerador \"3\" inválido para TEnumRegraAbcXyz."),
  });
}

}  // namespace
}  // namespace vx::enums
