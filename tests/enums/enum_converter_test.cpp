// The rules every converter shares: exact whole-text matching, defaults or the message
// forms for unknown input, the results for a value outside the enumeration, and the
// selection lists.
#include "enums/t_enum.h"
#include "enums/enum_test_support.h"

namespace vx::enums {
namespace {

using testing::ExpectCases;
using testing::Outside;

// A blank on either side makes a different text: "2" gives sgEnviadoContingencia, while " 2" and
// "2 " give sgNulo. Readers do not trim, so a caller with padded fields must do it before the
// call.
TEST(EnumConverter, TextCodesMatchWholeAndExactly) {
  // Aliases are separate entries, not looser matching: "PG" and "PostgreSQL" both give
  // bdPostgreSQL, but "postgresql" falls to bdVazio. For APIResultCodFromStr "-1" is a real code,
  // TEnumAPIResultCodGuardaNaoLocalizada, and an unknown "9" is what gives NaoDefinido, so -1 must
  // not be used there to mean undefined.
  ExpectCases({
      VX_CASE(TEnum::SituacaoGuardaFromStr("2"), "sgEnviadoContingencia"),
      VX_CASE(TEnum::SituacaoGuardaFromStr(" 2"), "sgNulo"),
      VX_CASE(TEnum::SituacaoGuardaFromStr("2 "), "sgNulo"),
      VX_CASE(TEnum::SituacaoGuardaFromStr("x"), "sgNulo"),
      VX_CASE(TEnum::SituacaoGuardaFromStr("c"), "sgNulo"),
      VX_CASE(TEnum::FlagNfeFromStr("7"), "fnNulo"),
      VX_CASE(TEnum::FlagNfeFromStr("9"), "fnNulo"),
      VX_CASE(TEnum::TipoItemFromStr("9"), "EEnumeradorInvalido: Valor de enumerador \"9\" inválido para TEnumTipoItem."),
      VX_CASE(TEnum::BancoDadosFromStr("ora"), "bdVazio"),
      VX_CASE(TEnum::BancoDadosFromStr("Oracle"), "bdOracle"),
      VX_CASE(TEnum::BancoDadosFromStr("PostgreSQL"), "bdPostgreSQL"),
      VX_CASE(TEnum::BancoDadosFromStr("PG"), "bdPostgreSQL"),
      VX_CASE(TEnum::BancoDadosFromStr("postgresql"), "bdVazio"),
      VX_CASE(TEnum::ModeloDocumentoFromCodigo("55 "), "mdInvalido"),
      VX_CASE(TEnum::RegimeTributarioFromStr("s"), "rtPresumido"),
      VX_CASE(TEnum::APIResultCodFromStr("-1"), "TEnumAPIResultCodGuardaNaoLocalizada"),
      VX_CASE(TEnum::APIResultCodFromStr("9"), "TEnumAPIResultCodNaoDefinido"),
  });
}

TEST(EnumConverter, EmptyTextIsACodeOnlyWhereTheTableListsIt) {
  // There is no common rule for a blank field. The readers for payment indicator, cancellation
  // origin and freight give an identifier, and the other three throw, so their callers must deal
  // with a missing value first.
  ExpectCases({
      VX_CASE(TEnum::IndicadorPagamentoFromStr(""), "TEnumIndicadorPagamento_NaoInformado"),
      VX_CASE(TEnum::DestinoOperacaoFromStr(""), "EEnumeradorInvalido: Valor de enumerador \"\" inválido para TEnumIdDestinoOperacao."),
      VX_CASE(TEnum::OrigemCancelamentoFromStr(""), "ocNulo"),
      VX_CASE(TEnum::ModalidadeFreteFromStr(""), "tfSemFrete"),
      VX_CASE(TEnum::ImpostosTipoNotaFromStr(""), "EEnumeradorInvalido: Valor de enumerador \"\" inválido para TEnumImpostosTipoNota."),
      VX_CASE(TEnum::ArquivoBDTipoFromStr(""), "EEnumeradorInvalido: Valor de enumerador \"\" inválido para TEnumArquivoBDTipo."),
  });
}

TEST(EnumConverter, UpperCasingAndPrefixesOnlyWhereATableSaysSo) {
  // TabelaCargaPOSFromStrToInt ignores letter case but not blanks, and answers an unknown name
  // with 0 instead of an error, so callers must test for 0. The version readers compare only the
  // beginning of the text: "4.00 beta" gives vn400, " 4.00" fails because the match starts at the
  // first character, and "3.0" fails because it is shorter than the "3.00" found in "3.00a".
  ExpectCases({
      VX_CASE(TEnum::TabelaCargaPOSFromStrToInt("produto"), "41"),
      VX_CASE(TEnum::TabelaCargaPOSFromStrToInt("Produto"), "41"),
      VX_CASE(TEnum::TabelaCargaPOSFromStrToInt(" PRODUTO"), "0"),
      VX_CASE(TEnum::TabelaCargaPOSFromStrToInt("PRODUTO "), "0"),
      VX_CASE(TEnum::TabelaCargaPOSFromStrToInt(""), "0"),
      VX_CASE(TEnum::TabelaCargaPOSFromStrToInt("CARTAOTAXAS"), "0"),
      VX_CASE(TEnum::VersaoNfeFromStr("4.00"), "vn400"),
      VX_CASE(TEnum::VersaoNfeFromStr("4.00 beta"), "vn400"),
      VX_CASE(TEnum::VersaoNfeFromStr("3.1"), "vnNaoDefinido"),
      VX_CASE(TEnum::VersaoNfeFromStr(" 4.00"), "vnNaoDefinido"),
      VX_CASE(TEnum::VersaoNfeFromStr(""), "vnNaoDefinido"),
      VX_CASE(TEnum::VersaoMDFeFromStr("3.00a"), "vm300"),
      VX_CASE(TEnum::VersaoMDFeFromStr("3.0"), "vmNaoDefinido"),
      VX_CASE(TEnum::VersaoMDFeFromStr(""), "vmNaoDefinido"),
  });
}

TEST(EnumConverter, RejectedInputIsQuotedAsReceived) {
  // The message keeps the blanks, letter case and sign of the input, so a reader that changes its
  // input before matching must still report the text it was given. The enumeration named can
  // differ from the method: DestinoOperacaoFromStr reports TEnumIdDestinoOperacao.
  ExpectCases({
      VX_CASE(TEnum::DestinoOperacaoFromStr(" 1"), "EEnumeradorInvalido: Valor de enumerador \" 1\" inválido para TEnumIdDestinoOperacao."),
      VX_CASE(TEnum::ImpostosTipoNotaFromStr("e"), "EEnumeradorInvalido: Valor de enumerador \"e\" inválido para TEnumImpostosTipoNota."),
      VX_CASE(TEnum::ModeloFiscalCFRefFromStr("2d "), "EEnumeradorInvalido: Valor de enumerador \"2d \" inválido para TEnumModeloFiscalCFRef."),
      VX_CASE(TEnum::TipoSATFromInt(3), "EEnumeradorInvalido: Valor de enumerador \"3\" inválido para TEnumTipoSAT."),
      VX_CASE(TEnum::TipoConexaoFromInt(-7), "EEnumeradorInvalido: Valor de enumerador \"-7\" inválido para TEnumTipoConexao."),
      VX_CASE(TEnum::RegimeTributarioFromInt(4), "EEnumeradorInvalido: Valor de enumerador \"4\" inválido para TEnumRegimeTributario."),
      VX_CASE(TEnum::UFFromCodigoIbge(10), "EEnumeradorInvalido: Valor de enumerador \"10\" inválido para TEnumUF."),
      VX_CASE(TEnum::TipoDocumentoFiscalFromStr("1"), "EEnumeradorInvalido: Valor de enumerador \"1\" inválido para TEnumTipoDocumentoFiscal."),
  });
}

TEST(EnumConverter, IdentifierAndOwnMessages) {
  // None of these messages quotes the refused code, so a caller that needs it must log it
  // separately. The whole text is compared, down to the final full stop that some have and others
  // lack. fnNaoDefinido is a declared identifier, yet both its number and its description throw,
  // with a wording different from the one for an unknown number.
  ExpectCases({
      VX_CASE(TEnum::SituacaoNotaMultiplasFiliaisFromStr("a"), "EEnumeradorInvalido: Enumerador inválido para TEnumSituacaoNotaMultiplasFiliais."),
      VX_CASE(TEnum::ModalidadeBCFromInt(4), "EEnumeradorInvalido: Opção de enumerador não implementada para TEnumModalidadeBC."),
      VX_CASE(TEnum::ModalidadeBCSTFromInt(7), "EEnumeradorInvalido: Opção de enumerador não implementada para TEnumModalidadeBCST."),
      VX_CASE(TEnum::AmbienteSEFAZFromInt(2), "EEnumeradorInvalido: Opção inválida para TEnumAmbienteSEFAZ."),
      VX_CASE(TEnum::StatusImportacaoFromInt(3), "EEnumeradorInvalido: Opção inválida para TEnumStatusImportacao."),
      VX_CASE(TEnum::TipoTransacaoFromInt(107), "EEnumeradorInvalido: Tipo de transação não implementado"),
      VX_CASE(TEnum::FinalidadeNfeFromInt(0), "EEnumeradorInvalido: Finalidade de NF-e inválida"),
      VX_CASE(TEnum::FinalidadeNfeToInt(fnNaoDefinido), "EEnumeradorInvalido: Finalidade de NF-e não definida"),
      VX_CASE(TEnum::FinalidadeNfe(fnNaoDefinido), "EEnumeradorInvalido: Finalidade de NF-e não definida"),
      VX_CASE(TEnum::MensageriaDfeFromInt(4), "EEnumeradorInvalido: Mensageria para Documento Fiscal Eletrônico inválida."),
  });
}

TEST(EnumConverter, ValueOutsideTheEnumeration) {
  // A fallback can look like a genuine value: OrigemProduto gives "0 - Nacional", TipoEmissao
  // gives "Emissão Normal" and RegraCodigoFiscalToInt gives 1. Callers cannot detect a bad value
  // from such results and must check it beforehand. Where a number and a description both fall
  // back they agree, as with -1 and "-1 = Não Definido" for SituacaoDocumentoSAT.
  ExpectCases({
      VX_CASE(TEnum::TipoTransacao(Outside<TEnumTipoTransacao>()), "\"\""),
      VX_CASE(TEnum::SituacaoGuardaToStr(Outside<TEnumSituacaoGuarda>()), "\"\""),
      VX_CASE(TEnum::FlagNfeFromSituacaoGuarda(Outside<TEnumSituacaoGuarda>()), "fnNulo"),
      VX_CASE(TEnum::ModeloDocumentoFiscal(Outside<TEnumModeloDocumento>()), "false"),
      VX_CASE(TEnum::TipoEmissaoToInt(Outside<TEnumTipoEmissao>()), "0"),
      VX_CASE(TEnum::TipoEmissao(Outside<TEnumTipoEmissao>()), "\"Emissão Normal\""),
      VX_CASE(TEnum::SituacaoDocumentoSATToInt(Outside<TEnumSituacaoDocumentoSAT>()), "-1"),
      VX_CASE(TEnum::SituacaoDocumentoSAT(Outside<TEnumSituacaoDocumentoSAT>()), "\"-1 = Não Definido\""),
      VX_CASE(TEnum::OrigemProduto(Outside<TEnumOrigemProduto>()), "\"0 - Nacional\""),
      VX_CASE(TEnum::MotivoDesoneracaoToInt(Outside<TEnumMotivoDesoneracao>()), "0"),
      VX_CASE(TEnum::RegraCodigoFiscalToInt(Outside<TEnumRegraCodigoFiscal>()), "1"),
      VX_CASE(TEnum::ModalidadeFreteToStr(Outside<TEnumModalidadeFrete>()), "\"9\""),
      VX_CASE(TEnum::IndicadorPresenca(Outside<TEnumIndicadorPresenca>()), "\"Não informado\""),
      VX_CASE(TEnum::TipoLogMiddleware(Outside<TEnumTipoLogMiddleware>()), "\"\""),
      VX_CASE(TEnum::TipoLogMiddlewareToInt(Outside<TEnumTipoLogMiddleware>()), "0"),
      VX_CASE(TEnum::SituacaoNotaMultiplasFiliais(Outside<TEnumSituacaoNotaMultiplasFiliais>()), "EEnumeradorInvalido: Enumerador inválido para TEnumSituacaoNotaMultiplasFiliais."),
      VX_CASE(TEnum::UFToSigla(Outside<TEnumUF>()), "EEnumeradorInvalido: Enumerador inválido para TEnumUF."),
      VX_CASE(TEnum::TipoConexao(Outside<TEnumTipoConexao>()), "EEnumeradorInvalido: Enumerador inválido para TEnumTipoConexao."),
      VX_CASE(TEnum::AmbienteSEFAZ(Outside<TEnumAmbienteSEFAZ>()), "EEnumeradorInvalido: Opção inválida para TEnumAmbienteSEFAZ."),
      VX_CASE(TEnum::StatusImportacao(Outside<TEnumStatusImportacao>()), "EEnumeradorInvalido: Opção inválida para TEnumStatusImportacao."),
      VX_CASE(TEnum::MensageriaDfeToInt(Outside<TEnumMensageriaDfe>()), "EEnumeradorInvalido: Mensageria para Documento Fiscal Eletrônico inválida."),
      VX_CASE(TEnum::FinalidadeNfeToInt(Outside<TEnumFinalidadeNfe>()), "EEnumeradorInvalido: Finalidade de NF-e não definida"),
  });
}

TEST(EnumConverter, ErrorIsItsOwnClassBelowThePlatformBase) {
  try {
    TEnum::TipoSATFromInt(9);
    // Without this line a call that returned normally would let the test pass with nothing
    // checked.
    FAIL() << "no error";
  } catch (const vx::platform::Exception& e) {
    // Catching by reference keeps the derived object whole, so the name is that of the thrown
    // class, although the handler knows only the base.
    EXPECT_EQ(e.ClassName(), "EEnumeradorInvalido");
    EXPECT_EQ(vx::platform::ClassNameOf(e), "EEnumeradorInvalido");
    // what() holds the message alone; the class name and colon in the case tables are not part of
    // it. EXPECT_STREQ compares the characters, where EXPECT_EQ would compare two pointers.
    EXPECT_STREQ(e.what(), "Valor de enumerador \"9\" inválido para TEnumTipoSAT.");
  }
  static_assert(std::is_base_of_v<vx::platform::Exception, EEnumeradorInvalido>);
}

TEST(EnumConverter, SelectionListsAreNewOnEveryCall) {
  auto first = TEnum::BancoDadosGetList();
  auto second = TEnum::BancoDadosGetList();
  ASSERT_EQ(first.size(), second.size());
  ASSERT_FALSE(first.empty());
  // Both lists are still alive here, so different addresses prove that the pairs are separate
  // objects.
  EXPECT_NE(first.front().get(), second.front().get());
  // A weak pointer watches the pair without owning it. After clear() it expires only if the list
  // was the sole owner, so a cached or shared pair would fail the next check.
  std::weak_ptr<TParLista> pair = first.front();
  first.clear();
  EXPECT_TRUE(pair.expired());
  // The second list must stay usable after the first has released its pairs.
  EXPECT_EQ(second.front()->Valor(), "-1");
}

TEST(EnumConverter, SelectionListsPairStoredCodeAndDescription) {
  // Each pair's Valor converts back to the identifier whose description it carries.
  for (const auto& par : TEnum::BancoDadosGetList())
    EXPECT_EQ(TEnum::BancoDados(TEnum::BancoDadosFromInt(std::stoi(par->Valor()))), par->Descricao()) << par->Valor();
  // Freight codes are read as text, while the other two lists need std::stoi because Valor is text
  // even for numeric codes.
  for (const auto& par : TEnum::ModalidadeFreteGetList())
    EXPECT_EQ(TEnum::ModalidadeFrete(TEnum::ModalidadeFreteFromStr(par->Valor())), par->Descricao()) << par->Valor();
  for (const auto& par : TEnum::AmbienteSEFAZGetList())
    EXPECT_EQ(TEnum::AmbienteSEFAZ(TEnum::AmbienteSEFAZFromInt(std::stoi(par->Valor()))), par->Descricao());

  auto bancos = TEnum::BancoDadosGetList();
  // The round trip above cannot notice a missing entry, so the size is compared with the full set
  // of identifiers.
  ASSERT_EQ(bancos.size(), EnumInfo<TEnumBancoDados>::kIdentifiers.size());
  std::vector<std::string> valores;
  for (const auto& par : bancos) valores.push_back(par->Valor());
  // Order counts as well as content: -1 comes first, then 0 to 5. A new database must extend this
  // list.
  EXPECT_EQ(valores, (std::vector<std::string>{"-1", "0", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(TEnum::ModalidadeFreteGetList().size(), EnumInfo<TEnumModalidadeFrete>::kIdentifiers.size());
  EXPECT_EQ(TEnum::AmbienteSEFAZGetList().front()->Valor(), "0");
}

TEST(EnumConverter, ParListaKeepsIntegersAsDecimalText) {
  EXPECT_EQ(TParLista(-1, "Nenhum").Valor(), "-1");
  EXPECT_EQ(TParLista(906, "x").Valor(), "906");
  // Blanks in a text value are kept, which matters because the readers match codes exactly.
  TParLista texto(std::string(" A "), "Descrição");
  EXPECT_EQ(texto.Valor(), " A ");
  EXPECT_EQ(texto.Descricao(), "Descrição");
}

}  // namespace
}  // namespace vx::enums
