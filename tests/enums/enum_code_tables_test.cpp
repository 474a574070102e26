// Where the payment, finance, printing, device, budget and platform tables depart from
// the plain rules: defaults instead of errors, aliases and shared codes, codes that do not
// read back, values derived from another enumeration, the selection lists, and what a
// value outside its enumeration gives.
#include <cctype>

#include "enums/t_enum.h"
#include "enums/enum_test_support.h"

namespace vx::enums {
namespace {

using testing::ExpectCases;
using testing::NameOf;
using testing::Outside;

// Each case pairs a call with the text its outcome must show: an enumeration result is the bare
// identifier, a string stands in escaped quotes, a number is plain digits, and a thrown error is
// its class name, a colon and its message. A case that expects an identifier therefore records a
// match or a default, and one that begins with EEnumeradorInvalido records a refusal. Giving a
// refusing reader a default, or taking a default away, changes what its callers must handle and
// breaks its case here.
TEST(EnumCodeTables, UnknownCodesGiveTheDefaultOrTheValueMessage) {
  // Readers treat letter case differently, so input cannot be normalised in one shared place.
  // TipoComunicacaoImpressoraFromStr reads "A" as PPLA but lets "a" fall to Normal, and
  // upper-casing first would merge the two; SerialParityFromStr takes "e" for Even and
  // CertificadoTipoFromStr takes "a3". Numeric readers do not round either:
  // DPIImpressoraFromInt(200) gives 203 and OrientacaoEtiquetaFromInt(45) gives Nulo, because an
  // unlisted number goes to the default. SerialStopFromStr needs the point: "1.5" is one and a
  // half stop bits, while "1,5" drops to one.
  ExpectCases({
      VX_CASE(TEnum::TipoDIFromStr("00"), "tpDeclaracaoImportacao"),
      VX_CASE(TEnum::TipoDIFromStr("01"), "tpDeclaracaoImportacaoSimplificada"),
      VX_CASE(TEnum::TipoDIFromStr(" 0"), "EEnumeradorInvalido: Valor de enumerador \" 0\" inválido para TEnumTipoDI."),
      VX_CASE(TEnum::CadastroDIFromStr("c"), "caIncompleto"),
      // A summary line of an origin the cash register does not know counts as a sale.
      VX_CASE(TEnum::CaixaOrigemFromStr(""), "coVenda"),
      VX_CASE(TEnum::CaixaOrigemFromStr("t"), "coVenda"),
      VX_CASE(TEnum::ViaTransporteDIFromInt(13), "EEnumeradorInvalido: Valor de enumerador \"13\" inválido para TEnumViaTransporteDI."),
      VX_CASE(TEnum::MotivoCancelamentoNFSeFromInt(7),
              "EEnumeradorInvalido: Valor de enumerador \"7\" inválido para TEnumMotivoCancelamentoNFSe."),
      VX_CASE(TEnum::ModoEnvioNFSeFromStr("a"), "TEnumModoEnvioNFSe_Automatico"),
      VX_CASE(TEnum::NaturezaOuOperacaoDaNFSeFromStr("999"), "TEnumNaturezaOuOperacaoDaNFSe_Nulo"),
      VX_CASE(TEnum::NaturezaOuOperacaoDaNFSeFromStr("5"),
              "EEnumeradorInvalido: Valor de enumerador \"5\" inválido para TEnumNaturezaOuOperacaoDaNFSe."),
      VX_CASE(TEnum::CodigoOperacaoBlocoXFromInt(9999), "TEnumCodigoOperacaoBlocoX_ErroInesperado"),
      VX_CASE(TEnum::CodigoOperacaoBlocoXFromInt(4), "TEnumCodigoOperacaoBlocoX_NaoDefinido"),
      VX_CASE(TEnum::RequisitoPerfilFromStr("euf"), "rpNulo"),
      VX_CASE(TEnum::RequisitoPerfilFromStr("?"), "rpNaoExistenteER"),
      VX_CASE(TEnum::ECFArredondaTruncaFromStr("a"), "EEnumeradorInvalido: Valor de enumerador \"a\" inválido para TEnumECFArredondaTrunca."),
      VX_CASE(TEnum::TipoComunicacaoImpressoraFromStr("a"), "TEnumTipoComunicacaoImpressora_Normal"),
      VX_CASE(TEnum::TipoComunicacaoImpressoraFromStr("A"), "TEnumTipoComunicacaoImpressora_PPLA"),
      VX_CASE(TEnum::DPIImpressoraFromInt(200), "TEnumDPIImpressora_203"),
      VX_CASE(TEnum::OrientacaoEtiquetaFromInt(100), "TEnumOrientacaoEtiqueta_Normal"),
      VX_CASE(TEnum::OrientacaoEtiquetaFromInt(45), "TEnumOrientacaoEtiqueta_Nulo"),
      VX_CASE(TEnum::TipoCodBarraImpressoraFromStr("X"), "TEnumTipoCodBarraImpressora_STANDARD"),
      VX_CASE(TEnum::TipoImpressaoFromInt(2), "EEnumeradorInvalido: Valor de enumerador \"2\" inválido para TEnumTipoImpressao."),
      VX_CASE(TEnum::SerialParityFromStr("e"), "TEnumSerialParity_Even"),
      VX_CASE(TEnum::SerialParityFromStr("X"), "TEnumSerialParity_None"),
      VX_CASE(TEnum::SerialStopFromStr("1.5"), "TEnumSerialStop_1eMeio"),
      VX_CASE(TEnum::SerialStopFromStr("1,5"), "TEnumSerialStop_1"),
      VX_CASE(TEnum::CertificadoTipoFromStr("a3"), "TEnumCertificadoTipo_A3"),
      VX_CASE(TEnum::CertificadoTipoFromStr("A2"), "EEnumeradorInvalido: Valor de enumerador \"A2\" inválido para TEnumCertificadoTipo."),
      VX_CASE(TEnum::EmpresaResponsavelFromStr("ZEVU"), "TEnumER_VexollSistemas"),
      VX_CASE(TEnum::EnvioEmailFromInt(3), "eeNaoEnvia"),
      VX_CASE(TEnum::CodigoEmpresaFromInt(14), "TEnumCodigoEmpresa_NaoDefinido"),
      VX_CASE(TEnum::TipoPagamentoFromStr("20"), "tfOutros"),
      VX_CASE(TEnum::TipoPagamentoFromStr(""), "tfOutros"),
      VX_CASE(TEnum::TipoMeioFromStr("P"), "tmValePresenteViaTEF"),
      VX_CASE(TEnum::TipoMeioFromStr("9"), "tmPendencia"),
      VX_CASE(TEnum::TipoMeioFromStr("X"), "EEnumeradorInvalido: Valor de enumerador \"X\" inválido para TEnumTipoMeio."),
      VX_CASE(TEnum::UsoCaixaFromInt(3), "EEnumeradorInvalido: Valor de enumerador \"3\" inválido para TEnumUsoCaixa."),
      VX_CASE(TEnum::SolucaoPendenciaFromStr(""), "EEnumeradorInvalido: Valor de enumerador \"\" inválido para TEnumSolucaoPendencia."),
      VX_CASE(TEnum::SituacaoTEFFromStr(""), "stSucesso"),
      VX_CASE(TEnum::ContaCorrenteTipoLancFromStr("Y"), "tlNulo"),
      VX_CASE(TEnum::TipoContaFromStr("X"), "ttfNulo"),
      VX_CASE(TEnum::DistribuicaoBoletoFromStr(""), "TEnumDistribuicaoBoleto_NaoInformado"),
      VX_CASE(TEnum::DistribuicaoBoletoFromStr("4"), "EEnumeradorInvalido: Valor de enumerador \"4\" inválido para TEnumDistribuicaoBoleto."),
      VX_CASE(TEnum::LayoutRemessaFromInt(0), "TEnumLayoutRemessa_400"),
      VX_CASE(TEnum::TipoDeMultaFromStr("X"), "TEnumTipoDeMulta_Percentual"),
      VX_CASE(TEnum::TipoDeJurosMoraFromInt(0), "TEnumTipoDeJurosMora_ValorDia"),
      VX_CASE(TEnum::CaracteristicaCarteiraFromStr("8"), "TEnumCaracteristicaCarteira_Simples"),
      VX_CASE(TEnum::TipoParceiroFromInt(-1), "TEnumTipoParceiro_Fisica"),
      VX_CASE(TEnum::ParceiroDenegadoFromInt(0), "TEnumParceiroDenegado_Nao"),
      VX_CASE(TEnum::DetTipoParceiroFromStr("e"), "dtpNulo"),
      VX_CASE(TEnum::RelacaoParceiroFromStr("Z"), "rpCliente"),
      VX_CASE(TEnum::FormadorPrecoFromStr("B"), "fpNulo"),
      VX_CASE(TEnum::TintometricoFromInt(2), "EEnumeradorInvalido: Valor de enumerador \"2\" inválido para TEnumTintometrico."),
      VX_CASE(TEnum::OrigemTipoFromInt(0), "EEnumeradorInvalido: Valor de enumerador \"0\" inválido para TEnumOrigemTipo."),
      VX_CASE(TEnum::TipoVendaFromStr("X"), "tvNulo"),
      VX_CASE(TEnum::AprovacaoOrcPeloClienteFromStr(""), "TEnumAprovacaoOrcPeloCliente_Aprovado"),
      VX_CASE(TEnum::AprovacaoOrcPeloClienteFromStr("3"),
              "EEnumeradorInvalido: Valor de enumerador \"3\" inválido para TEnumAprovacaoOrcPeloCliente."),
      VX_CASE(TEnum::SituacaoAprovacaoCreditoFromStr(""), "TEnumAprovacaoCredito_EmAprovacao"),
      VX_CASE(TEnum::OrcamentoTipoPagamentoFromStr("Boleto"), "TEnumOrcamentoTipoPagamento_NaoDefinido"),
      VX_CASE(TEnum::RecebimentoOrcFromStr("Z"), "TEnumRecebimentoOrc_NaoDefinido"),
      VX_CASE(TEnum::StatusRequisicaoExternaFromStr(""),
              "EEnumeradorInvalido: Valor de enumerador \"\" inválido para TEnumStatusRequisicaoExterna."),
      VX_CASE(TEnum::TipoDescontoAplicadoCampanhaFromStr("p"), "TEnumTipoDescontoAplicadoCampanha_PrecoFixo"),
      VX_CASE(TEnum::TipoCodigoImpressoCupomDeDescontoFromStr(""), "TEnumTipoCodigoImpressoCupomDeDesconto_QRCode"),
      VX_CASE(TEnum::StatusReservaFidelidadeFromStr("rr"),
              "EEnumeradorInvalido: Valor de enumerador \"rr\" inválido para TEnumStatusReservaFidelidade."),
      VX_CASE(TEnum::SituacaoCotacao("R"), "EEnumeradorInvalido: Opção de enumerador não implementada para TEnumSituacaoCotacao."),
      VX_CASE(TEnum::SituacaoCotacaoFornecedor("R"), "TEnumSituacaoCotacaoFornecedor_Recebida"),
      VX_CASE(TEnum::SituacaoItemFornecedorVencedor("t"),
              "EEnumeradorInvalido: Opção de enumerador não implementada para TEnumSituacaoItemFornecedorVencedor."),
      VX_CASE(TEnum::SituacaoPedidoDeCompraFromStr("1"),
              "EEnumeradorInvalido: Valor de enumerador \"1\" inválido para TEnumSituacaoPedidoDeCompra."),
      VX_CASE(TEnum::OrigemIVOFromStr("X"), "TEnumSituacaoOrigemIVO_PedidoReposicao"),
      VX_CASE(TEnum::TipoIntegracaoFromInt(10), "TEnumTipoIntegracao_Outros"),
      VX_CASE(TEnum::TipoEntregaFromStr("8"), "tfClienteLeva"),
      VX_CASE(TEnum::TipoEntregaItemOrcFromStr(""), "teClienteLeva"),
      VX_CASE(TEnum::SituacaoSeparacaoFromStr("X"), "ssAberto"),
      VX_CASE(TEnum::SituacaoSeparacaoOrcFromStr("X"), "ssNulo"),
      VX_CASE(TEnum::MontagemItemOrcFromStr(""), "moNenhuma"),
      VX_CASE(TEnum::SituacaoEcommerceFromStr(""), "TEnumSituacaoEcommerce_Nulo"),
      VX_CASE(TEnum::SituacaoEcommerceFromStr("t"), "EEnumeradorInvalido: Valor de enumerador \"t\" inválido para TEnumSituacaoEcommerce."),
      VX_CASE(TEnum::SituacaoPedidoMercosFromStr("3"), "TEnumSituacaoPedidoMercos_NaoDefinido"),
      VX_CASE(TEnum::StatusB2BMercosFromInt(0), "TEnumStatusB2BMercos_NaoDefinido"),
  });
}

// The readers the tables leave open refuse an unknown code like any other reader without
// a default; an empty platform state is the null state.
TEST(EnumCodeTables, OpenReadersRefuseUnknownCodes) {
  // TEnumSearch_statusWebStore_Null can come out of the reader but cannot go back in:
  // Search_statusWebStore throws for it, with the message form that quotes no code. Code that
  // reads a state must test for null before converting it again. The message names the
  // enumeration, which need not be spelled like the method, as ComisaoSobrefromInt reports
  // TEnumComissaoSobre; a search for the text of an error may not lead straight to the reader that
  // threw it.
  ExpectCases({
      VX_CASE(TEnum::TEnumDeclaracaoTipoTributoFromStr("ICMS"),
              "EEnumeradorInvalido: Valor de enumerador \"ICMS\" inválido para TEnumDeclaracaoTipoTributo."),
      VX_CASE(TEnum::LampadaSinaleiraFromStr("4"), "EEnumeradorInvalido: Valor de enumerador \"4\" inválido para TEnumLampadaSinaleira."),
      VX_CASE(TEnum::TipoPortadorFromStr("b"), "EEnumeradorInvalido: Valor de enumerador \"b\" inválido para TEnumTipoPortador."),
      VX_CASE(TEnum::ContaCorrenteStatusFromStr("X"),
              "EEnumeradorInvalido: Valor de enumerador \"X\" inválido para TEnumContaCorrenteStatus."),
      VX_CASE(TEnum::ComisaoSobrefromInt(9), "EEnumeradorInvalido: Valor de enumerador \"9\" inválido para TEnumComissaoSobre."),
      VX_CASE(TEnum::LancaEstoqueFromStr(""), "EEnumeradorInvalido: Valor de enumerador \"\" inválido para TEnumLancaEstoque."),
      VX_CASE(TEnum::SitKitFromStr("4"), "EEnumeradorInvalido: Valor de enumerador \"4\" inválido para TEnumSitKit."),
      VX_CASE(TEnum::Search_statusWebStoreFromStr(""), "TEnumSearch_statusWebStore_Null"),
      VX_CASE(TEnum::Search_statusWebStoreFromStr("7"),
              "EEnumeradorInvalido: Valor de enumerador \"7\" inválido para TEnumSearch_statusWebStore."),
      VX_CASE(TEnum::Search_statusWebStore(TEnumSearch_statusWebStore_Null),
              "EEnumeradorInvalido: Enumerador inválido para TEnumSearch_statusWebStore."),
      VX_CASE(TEnum::SituacaoPedidoMagazordFromStr("9"),
              "EEnumeradorInvalido: Valor de enumerador \"9\" inválido para TEnumSituacaoPedidoMagazord."),
      VX_CASE(TEnum::TEnumTipoSortimentoConsistemFromStr(""),
              "EEnumeradorInvalido: Valor de enumerador \"\" inválido para TEnumTipoSortimentoConsistem."),
  });
}

// Writing a value and reading it back is not an identity for these tables.
// TEnumAcaoTituloBancario_AlterarValor is written as "V", and "V" is read as
// TEnumAcaoTituloBancario_AlterarValores. TEnumRecebimentoOrc_ContaCorrente is written to a code
// that its own reader turns into NaoDefinido. Code that stores such a value as text and loads it
// later must not expect the same identifier.
TEST(EnumCodeTables, SharedCodesAndDerivedValues) {
  // The letter shown by TipoMeio is not the code its reader takes. tmPendencia is described as "P
  // - Pendência", yet TipoMeioFromStr reads "P" as tmValePresenteViaTEF and needs "9" for
  // tmPendencia, so never cut a code out of the description. tpDAVOS has three texts for three
  // uses: "S" as the code, "ORDEM DE SERVIÇO" as the long name and "ORD. SERV" as the short one.
  // Table names are spelled per platform, down to letter case: "derivacaoItem" for Magazord,
  // "derivacaoitem" for Vendaro.
  ExpectCases({
      VX_CASE(TEnum::AcaoTituloBancarioToStr(TEnumAcaoTituloBancario_AlterarValor), "\"V\""),
      VX_CASE(TEnum::AcaoTituloBancarioFromStr("V"), "TEnumAcaoTituloBancario_AlterarValores"),
      VX_CASE(TEnum::RecebimentoOrcFromStr(TEnum::RecebimentoOrcToStr(TEnumRecebimentoOrc_ContaCorrente)),
              "TEnumRecebimentoOrc_NaoDefinido"),
      VX_CASE(TEnum::TipoPagamentoFromTipoMeio(tmPosDebito), "tfCartaoDebito"),
      VX_CASE(TEnum::TipoPagamentoFromTipoMeio(tmTEFs), "tfCartaoCredito"),
      VX_CASE(TEnum::TipoPagamentoFromTipoMeio(tmValePresenteViaTEF), "tfOutros"),
      VX_CASE(TEnum::TipoMeio(tmPendencia), "\"P - Pendência\""),
      VX_CASE(TEnum::TipoMeioDescricao(tmPendencia), "\"Pendência\""),
      VX_CASE(TEnum::RecebimentoOrcToBandeira(TEnumRecebimentoOrc_Visa), "bcVisa"),
      VX_CASE(TEnum::TipoEntregaItemOrcFromTipoEntrega(tfRetiraNoDeposito), "teRetiraDeposito"),
      VX_CASE(TEnum::TipoPedidoPAFECF(tpDAVOS), "\"ORDEM DE SERVIÇO\""),
      VX_CASE(TEnum::TipoPedidoImpressaoPAFECF(tpDAVOS), "\"ORD. SERV\""),
      VX_CASE(TEnum::TipoPedidoToStr(tpDAVOS), "\"S\""),
      VX_CASE(TEnum::TabelaIntegracaoToMagazord(TEnumTabelaIntegracao_DerivacaoItem), "\"derivacaoItem\""),
      VX_CASE(TEnum::TabelaIntegracaoToVendaro(TEnumTabelaIntegracao_DerivacaoItem), "\"derivacaoitem\""),
      VX_CASE(TEnum::TabelaIntegracaoToMercos(TEnumTabelaIntegracao_Marcas), "\"NaoDefinida\""),
      VX_CASE(TEnum::TipoIntegracaoSiglaToStr(TEnumTipoIntegracao_Outros), "\"\""),
      VX_CASE(TEnum::SituacaoPedidoMagazord(TEnumSituacaoPedidoMagazord_NotaFiscalDenegada), "28"),
      VX_CASE(TEnum::TipoComunicacaoImpressoraFileExt(TEnumTipoComunicacaoImpressora_Normal), "\"rtm\""),
  });
  // The table of Consistem names only the orders.
  for (auto tabela : EnumInfo<TEnumTabelaIntegracao>::kIdentifiers)
    EXPECT_EQ(TEnum::TabelaIntegracaoToConsistem(tabela) == "pedidos", tabela == TEnumTabelaIntegracao_Pedidos)
        << NameOf(tabela);
}

// An enumeration variable in C++ can hold a number that no identifier names, for instance after a
// cast, so each converter needs an answer for it. The cases record whether that answer is a
// fallback or an error.
TEST(EnumCodeTables, ValueOutsideTheEnumeration) {
  // Methods of one enumeration may disagree: for the same outside value ModeloImpressoraToStr
  // throws while ModeloImpressora returns a text. Numeric fallbacks differ as well, being 0, 203,
  // -1 or 99 depending on the table, so no single number can be tested for as the sign of a bad
  // value. Two cases use declared identifiers, ucNaoInformado and TEnumTintometrico_Nenhum: both
  // are valid to hold but throw when converted, so a caller must check for them first.
  ExpectCases({
      VX_CASE(TEnum::IntermediacaoDIToInt(Outside<TEnumIntermediacaoDI>()), "0"),
      VX_CASE(TEnum::ExigibilidadeISSToStr(Outside<TEnumExigibilidadeISS>()),
              "EEnumeradorInvalido: Enumerador inválido para TEnumExigibilidadeISS."),
      VX_CASE(TEnum::ModoEnvioNFSe(Outside<TEnumModoEnvioNFSe>()), "\"Automático\""),
      VX_CASE(TEnum::CodigoOperacaoBlocoX(Outside<TEnumCodigoOperacaoBlocoX>()), "\"Não Definido\""),
      VX_CASE(TEnum::ModeloImpressoraToStr(Outside<TEnumModeloImpressora>()),
              "EEnumeradorInvalido: Opção inválida para TEnumModeloImpressora."),
      VX_CASE(TEnum::ModeloImpressora(Outside<TEnumModeloImpressora>()), "\"\""),
      VX_CASE(TEnum::TipoImpressaoToInt(Outside<TEnumTipoImpressao>()),
              "EEnumeradorInvalido: Opção de enumerador não implementada para TEnumTipoImpressao."),
      VX_CASE(TEnum::DPIImpressoraToInt(Outside<TEnumDPIImpressora>()), "203"),
      VX_CASE(TEnum::EmailSituacao(Outside<TEnumEmailSituacao>()),
              "EEnumeradorInvalido: Opção de enumerador não implementada para TEnumEmailSituacao."),
      VX_CASE(TEnum::CodigoEmpresaToInt(Outside<TEnumCodigoEmpresa>()), "-1"),
      VX_CASE(TEnum::UsoCaixaToInt(ucNaoInformado), "EEnumeradorInvalido: Opção de enumerador não implementada para TEnumUsoCaixa."),
      VX_CASE(TEnum::Tintometrico(TEnumTintometrico_Nenhum),
              "EEnumeradorInvalido: Opção de enumerador não implementada para TEnumTintometrico."),
      VX_CASE(TEnum::StatusB2BMercosToInt(Outside<TEnumStatusB2BMercos>()), "-1"),
      VX_CASE(TEnum::TabelaIntegracaoToTarvo(Outside<TEnumTabelaIntegracao>()), "\"NaoDefinida\""),
      VX_CASE(TEnum::TipoIntegracaoToInt(Outside<TEnumTipoIntegracao>()), "99"),
  });
}

TEST(EnumCodeTables, SelectionLists) {
  // Copies each pair out as plain strings in list order, so the checks below compare texts and not
  // pointers. The result stays valid after the temporary list passed in is destroyed, and the
  // checks on front, back and index depend on the order being kept.
  auto pairs = [](const TListaParLista& list) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& par : list) out.emplace_back(par->Valor(), par->Descricao());
    return out;
  };
  // Only the first five models are offered, each under its own name.
  auto modelos = pairs(TEnum::ModeloImpressoraGetList());
  // A wrong size must end the test here, since the loop uses the list's size to index
  // kIdentifiers, and a longer list could run past its end.
  ASSERT_EQ(modelos.size(), 5u);
  for (std::size_t i = 0; i < modelos.size(); ++i) {
    // Entry i must belong to identifier i, so the offered models are the first five in the order
    // of kIdentifiers. Placing a new identifier among them shifts the list and fails here.
    EXPECT_EQ(modelos[i].first, TEnum::ModeloImpressora(EnumInfo<TEnumModeloImpressora>::kIdentifiers[i]));
    // Value and description are the same text, so this list yields a name and not a code.
    // Rewording a model's name also changes the value that a selection returns.
    EXPECT_EQ(modelos[i].first, modelos[i].second);
  }
  auto funcionalidades = pairs(TEnum::FuncionalidadePAFECFGetList());
  // Unlike the printer models, this list must have one pair for each identifier. Adding an
  // identifier without its entry makes the sizes differ.
  ASSERT_EQ(funcionalidades.size(), EnumInfo<TEnumFuncionalidadePAFECF>::kIdentifiers.size());
  EXPECT_EQ(funcionalidades.front().first, "");
  EXPECT_EQ(funcionalidades.front().second, "Requisito Inválido/Não Definido");

  auto dpi = pairs(TEnum::DPIImpressoraGetList());
  // The size check protects dpi[2] below, because a vector's index operator does not check its
  // range. The first entry, 203, is also what the converters fall back on, both for an unlisted
  // number such as 200 and for a value outside the enumeration.
  ASSERT_EQ(dpi.size(), 3u);
  EXPECT_EQ(dpi[0].first, "203");
  EXPECT_EQ(dpi[2].first, "600");
  auto regimes = pairs(TEnum::RegTriEspNFSeGetList());
  // This stops the test before back() could be called on an empty vector, which is undefined. Only
  // the number of entries and the last code are fixed; the nine before it are not compared.
  ASSERT_EQ(regimes.size(), 10u);
  EXPECT_EQ(regimes.back().first, "9");

  // Virtual printers are told by their ports.
  auto portas = pairs(TEnum::PortaVirtualImpressoraGetList());
  // Without the exact count an empty list would pass, as the loop below would then check nothing.
  ASSERT_EQ(portas.size(), 6u);
  for (const auto& [porta, impressora] : portas) {
    // Here the port is the value and the printer name the description. The port keeps its closing
    // colon, as in the Windows port name LPT1:, so code that compares ports must not strip it. An
    // empty port would make back() undefined.
    EXPECT_EQ(porta.back(), ':') << porta;
    EXPECT_FALSE(impressora.empty()) << porta;
  }
  // This compares the pointers held by two separate lists, not their texts. Both temporary lists
  // live until the comparison is done, so the second cannot reuse the address of the first by
  // chance.
  EXPECT_NE(TEnum::PortaVirtualImpressoraGetList().front(), TEnum::PortaVirtualImpressoraGetList().front());
}

TEST(EnumCodeTables, TextsLeftToUsAreNeutral) {
  // rfind with position 0 can match only at the very start, so a result of 0 means "begins with"
  // and any other text gives npos. Only the code and its separator are fixed; the wording after
  // them may change.
  EXPECT_EQ(TEnum::LampadaSinaleira(TEnumLampadaSinaleira_DesligarTodas).rfind("0 - ", 0), 0u);
  EXPECT_EQ(TEnum::CodigoEmpresa(TEnumCodigoEmpresa_VEXOLL), "0 - VEXOLI");
  // The partner firms are numbered; their names come from no table here.
  for (int32_t codigo = 1; codigo <= 13; ++codigo) {
    // Thirteen is the last numbered code, since 14 gives TEnumCodigoEmpresa_NaoDefinido in the
    // first test. A further firm means moving both this loop's bound and that case.
    auto empresa = TEnum::CodigoEmpresaFromInt(codigo);
    // The way back proves that each code has an identifier of its own: two codes sharing one could
    // not both return their own number.
    EXPECT_EQ(TEnum::CodigoEmpresaToInt(empresa), codigo);
    std::string descricao = TEnum::CodigoEmpresa(empresa);
    // The separator belongs to the comparison, as it keeps "1 - " from matching a text that begins
    // with "11 - ".
    EXPECT_EQ(descricao.rfind(std::to_string(codigo) + " - ", 0), 0u) << descricao;
    // The check is for the absence of lower-case letters, so digits, blanks and dashes pass. The
    // cast is required because islower is undefined for negative values, which the bytes of
    // accented UTF-8 letters have where char is signed.
    for (char c : descricao) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << descricao;
  }
}

}  // namespace
}  // namespace vx::enums
