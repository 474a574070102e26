// generated from tools/gen/zuzi_factory data (conversores.tsv, conversoes.tsv); edit the data and run tools/gen/zuzi_factory/generate.py, not this file
#include "invoice/factory/conv_zuzi.h"

#include <array>
#include <string>
#include <string_view>

#include "devices/factory/conv_tabela.h"
#include "platform/exception.h"

namespace vx::invoice {

namespace {

// Each table pairs one program value with one library value, and the method of the same name
// further down looks it up. Here TEnumMotivoDesoneracao_OUTROS and
// TEnumMotivoDesoneracao_NaoDefinido both give mdiOutros, so an undefined reason converts without
// an error and the pair can't be turned back: mdiOutros doesn't tell which of the two it came
// from.
constexpr std::array<devices::TParConversao<enums::TEnumMotivoDesoneracao, TdfeMotivoDesoneracaoICMS>, 13> kConverteMotivoDesoneracao{{
    {enums::TEnumMotivoDesoneracao_TAXI, TdfeMotivoDesoneracaoICMS::mdiTaxi},
    {enums::TEnumMotivoDesoneracao_DEFICIENTE_FISICO, TdfeMotivoDesoneracaoICMS::mdiDeficienteFisico},
    {enums::TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO, TdfeMotivoDesoneracaoICMS::mdiProdutorAgropecuario},
    {enums::TEnumMotivoDesoneracao_FROTISTA_LOCADORA, TdfeMotivoDesoneracaoICMS::mdiFrotistaLocadora},
    {enums::TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR, TdfeMotivoDesoneracaoICMS::mdiDiplomaticoConsular},
    {enums::TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA, TdfeMotivoDesoneracaoICMS::mdiAmazoniaLivreComercio},
    {enums::TEnumMotivoDesoneracao_SUFRAMA, TdfeMotivoDesoneracaoICMS::mdiSuframa},
    {enums::TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO, TdfeMotivoDesoneracaoICMS::mdiVendaOrgaosPublicos},
    {enums::TEnumMotivoDesoneracao_OUTROS, TdfeMotivoDesoneracaoICMS::mdiOutros},
    {enums::TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR, TdfeMotivoDesoneracaoICMS::mdiDeficienteCondutor},
    {enums::TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR, TdfeMotivoDesoneracaoICMS::mdiDeficienteNaoCondutor},
    {enums::TEnumMotivoDesoneracao_ORGAO_FOMENTO, TdfeMotivoDesoneracaoICMS::mdiOrgaoFomento},
    {enums::TEnumMotivoDesoneracao_NaoDefinido, TdfeMotivoDesoneracaoICMS::mdiOutros},
}};
// The names on the two sides don't resemble each other, so a swapped row would still compile:
// cfRefMaqReg goes to ECFModRef2B, cfRefPDV to ECFModRef2C and cfRefECF to ECFModRef2D.
constexpr std::array<devices::TParConversao<enums::TEnumModeloFiscalCFRef, TdfeECFModRef>, 3> kConverteModeloFiscalCFRef{{
    {enums::cfRefMaqReg, TdfeECFModRef::ECFModRef2B},
    {enums::cfRefPDV, TdfeECFModRef::ECFModRef2C},
    {enums::cfRefECF, TdfeECFModRef::ECFModRef2D},
}};
// The base for tax substitution has its own pair of enums, apart from those of the ordinary base
// below. bsPauta and mbPauta look alike but lead to different library types, so a row can't be
// moved from one table to the other.
constexpr std::array<devices::TParConversao<enums::TEnumModalidadeBCST, TdfeDeterminacaoBaseIcmsST>, 7> kConverteModalidadeBCST{{
    {enums::bsPrecoTabelado, TdfeDeterminacaoBaseIcmsST::dbisPrecoTabelado},
    {enums::bsListaNegativa, TdfeDeterminacaoBaseIcmsST::dbisListaNegativa},
    {enums::bsListaPositiva, TdfeDeterminacaoBaseIcmsST::dbisListaPositiva},
    {enums::bsListaNeutra, TdfeDeterminacaoBaseIcmsST::dbisListaNeutra},
    {enums::bsMargemValorAgregado, TdfeDeterminacaoBaseIcmsST::dbisMargemValorAgregado},
    {enums::bsPauta, TdfeDeterminacaoBaseIcmsST::dbisPauta},
    {enums::bsValordaOperacao, TdfeDeterminacaoBaseIcmsST::dbisValordaOperacao},
}};
constexpr std::array<devices::TParConversao<enums::TEnumModalidadeBC, TdfeDeterminacaoBaseIcms>, 4> kConverteModalidadeBC{{
    {enums::mbMargemValorAgregado, TdfeDeterminacaoBaseIcms::dbiMargemValorAgregado},
    {enums::mbPauta, TdfeDeterminacaoBaseIcms::dbiPauta},
    {enums::mbPrecoTabelado, TdfeDeterminacaoBaseIcms::dbiPrecoTabelado},
    {enums::mbValorOperacao, TdfeDeterminacaoBaseIcms::dbiValorOperacao},
}};
// The direction of the document has no neutral row: a value that is neither entry nor exit finds
// nothing, and the conversion throws.
constexpr std::array<devices::TParConversao<enums::TEnumTipoDocumentoFiscal, TdfeTipoNFe>, 2> kConverteTipoDocumentoFiscal{{
    {enums::tpEntrada, TdfeTipoNFe::tnEntrada},
    {enums::tpSaida, TdfeTipoNFe::tnSaida},
}};
// Only these four emission types convert. Another member of TEnumTipoEmissao would compile as an
// argument and fail at run time, so a new type needs its row here before it is used.
constexpr std::array<devices::TParConversao<enums::TEnumTipoEmissao, TdfeTipoEmissao>, 4> kConverteTipoEmissao{{
    {enums::TEnumTipoEmissao_Normal, TdfeTipoEmissao::teNormal},
    {enums::TEnumTipoEmissao_SVCAN, TdfeTipoEmissao::teSVCAN},
    {enums::TEnumTipoEmissao_SVCRS, TdfeTipoEmissao::teSVCRS},
    {enums::TEnumTipoEmissao_OffLine, TdfeTipoEmissao::teOffLine},
}};
// Both enums use the same member names, so the qualifier alone tells the sides apart: the
// program's value stands first and the library's second.
constexpr std::array<devices::TParConversao<enums::TEnumFinalidadeNfe, TdfeFinalidadeNFe>, 4> kConverteFinalidadeNFe{{
    {enums::fnNormal, TdfeFinalidadeNFe::fnNormal},
    {enums::fnComplementar, TdfeFinalidadeNFe::fnComplementar},
    {enums::fnAjuste, TdfeFinalidadeNFe::fnAjuste},
    {enums::fnDevolucao, TdfeFinalidadeNFe::fnDevolucao},
}};
constexpr std::array<devices::TParConversao<enums::TEnumIdDestinoOperacao, TdfeDestinoOperacao>, 3> kConverteIdDestinoOperacao{{
    {enums::doOperacaoInterna, TdfeDestinoOperacao::doInterna},
    {enums::doOperacaoInterestadual, TdfeDestinoOperacao::doInterestadual},
    {enums::doOperacaoComExterior, TdfeDestinoOperacao::doExterior},
}};
// Eight program values share seven library values, because ipNaoInformado and ipNaoSeAplica both
// become pcNao. ipOperacaoNaoPresencial becomes pcOutros, not pcNao: a remote sale of another kind
// stays distinct from a sale where presence doesn't apply.
constexpr std::array<devices::TParConversao<enums::TEnumIndicadorPresenca, TdfePresencaComprador>, 8> kConverteIndicadorPresenca{{
    {enums::ipNaoInformado, TdfePresencaComprador::pcNao},
    {enums::ipNaoSeAplica, TdfePresencaComprador::pcNao},
    {enums::ipOperacaoPresencial, TdfePresencaComprador::pcPresencial},
    {enums::ipOperacaoPelaInternet, TdfePresencaComprador::pcInternet},
    {enums::ipOperacaoPorTelefone, TdfePresencaComprador::pcTeleatendimento},
    {enums::ipNFCeEmOperacaoEntregaADomicilio, TdfePresencaComprador::pcEntregaDomicilio},
    {enums::ipOperacaoPresForaEstab, TdfePresencaComprador::pcPresencialForaEstabelecimento},
    {enums::ipOperacaoNaoPresencial, TdfePresencaComprador::pcOutros},
}};
// The empty choice has a row of its own, so a payment that says nothing about integration converts
// to tiNaoInformado instead of raising the exception.
constexpr std::array<devices::TParConversao<enums::TEnumTipoIntegracaoPagamento, TtpIntegra>, 3> kConverteTipoIntegracaoPagamento{{
    {enums::tiVazio, TtpIntegra::tiNaoInformado},
    {enums::tiIntegradoTEF, TtpIntegra::tiPagIntegrado},
    {enums::tiNaoIntegradoPOS, TtpIntegra::tiPagNaoIntegrado},
}};
// The key is a plain number rather than an enum, so the compiler can't restrict what arrives. The
// codes aren't contiguous: 3 is followed by 9, and 0 or 4 to 8 have no row.
constexpr std::array<devices::TParConversao<int32_t, TdfeTipoOperacao>, 4> kConverteTipoOperacaoVeiculo{{
    {1, TdfeTipoOperacao::toVendaConcessionaria},
    {2, TdfeTipoOperacao::toFaturamentoDireto},
    {3, TdfeTipoOperacao::toVendaDireta},
    {9, TdfeTipoOperacao::toOutros},
}};
// bcOutros is an ordinary row, not a fallback. The caller has to choose it for a card brand
// outside the list; a value without a row throws instead of becoming bcOutros.
constexpr std::array<devices::TParConversao<enums::TEnumBandeiraCartao, TdfeBandeiraCartao>, 10> kConverteBandeiraCartao{{
    {enums::bcVisa, TdfeBandeiraCartao::bcVisa},
    {enums::bcMastercard, TdfeBandeiraCartao::bcMasterCard},
    {enums::bcAmericanExpress, TdfeBandeiraCartao::bcAmericanExpress},
    {enums::bcSorocred, TdfeBandeiraCartao::bcSorocred},
    {enums::bcDinersClub, TdfeBandeiraCartao::bcDinersClub},
    {enums::bcElo, TdfeBandeiraCartao::bcElo},
    {enums::bcHipercard, TdfeBandeiraCartao::bcHipercard},
    {enums::bcAura, TdfeBandeiraCartao::bcAura},
    {enums::bcCabal, TdfeBandeiraCartao::bcCabal},
    {enums::bcOutros, TdfeBandeiraCartao::bcOutros},
}};
// Keyed by number like the vehicle operation, but with the codes 1 to 3 and no row for "other", so
// 9 is valid there and invalid here.
constexpr std::array<devices::TParConversao<int32_t, TdfeCondicaoVeiculo>, 3> kConverteCondicaoVeiculo{{
    {1, TdfeCondicaoVeiculo::cvAcabado},
    {2, TdfeCondicaoVeiculo::cvInacabado},
    {3, TdfeCondicaoVeiculo::cvSemiAcabado},
}};
// The keys are views of string literals, which live as long as the program, so the table owns no
// text and can be constexpr.
constexpr std::array<devices::TParConversao<std::string_view, TdfeCSOSNIcms>, 10> kConverteCSOSNDeICMS{{
    {"101", TdfeCSOSNIcms::csosn101},
    {"102", TdfeCSOSNIcms::csosn102},
    {"103", TdfeCSOSNIcms::csosn103},
    {"201", TdfeCSOSNIcms::csosn201},
    {"202", TdfeCSOSNIcms::csosn202},
    {"203", TdfeCSOSNIcms::csosn203},
    {"300", TdfeCSOSNIcms::csosn300},
    {"400", TdfeCSOSNIcms::csosn400},
    {"500", TdfeCSOSNIcms::csosn500},
    {"900", TdfeCSOSNIcms::csosn900},
}};
// The keys are text because the leading zero is part of the code: "02" is a key, the number 2 is
// not. The size must equal the number of rows: one row too many doesn't compile, but one too few
// leaves a last row with an empty key and a zero value, which a lookup could take for a real one.
constexpr std::array<devices::TParConversao<std::string_view, TdfeCSTIcms>, 18> kConverteCSTDeICMS{{
    {"00", TdfeCSTIcms::cst00},
    {"02", TdfeCSTIcms::cst02},
    {"10", TdfeCSTIcms::cst10},
    {"15", TdfeCSTIcms::cst15},
    {"20", TdfeCSTIcms::cst20},
    {"30", TdfeCSTIcms::cst30},
    {"40", TdfeCSTIcms::cst40},
    {"41", TdfeCSTIcms::cst41},
    {"45", TdfeCSTIcms::cst45},
    {"50", TdfeCSTIcms::cst50},
    {"51", TdfeCSTIcms::cst51},
    {"53", TdfeCSTIcms::cst53},
    {"60", TdfeCSTIcms::cst60},
    {"61", TdfeCSTIcms::cst61},
    {"70", TdfeCSTIcms::cst70},
    {"80", TdfeCSTIcms::cst80},
    {"81", TdfeCSTIcms::cst81},
    {"90", TdfeCSTIcms::cst90},
}};
// The excess-revenue variant of Simples Nacional keeps a library value of its own and is merged
// neither with the plain Simples nor with the normal regime.
constexpr std::array<devices::TParConversao<enums::TEnumRegimeTributario, TdfeCRT>, 3> kConverteRegimeTributario{{
    {enums::rtSimplesNacional, TdfeCRT::crtSimplesNacional},
    {enums::rtSimplesNacionalEx, TdfeCRT::crtSimplesExcessoReceita},
    {enums::rtRegimeNormal, TdfeCRT::crtRegimeNormal},
}};
constexpr std::array<devices::TParConversao<enums::TEnumAmbienteSEFAZ, TdfeTipoAmbiente>, 2> kConverteAmbienteSEFAZ{{
    {enums::amProducao, TdfeTipoAmbiente::taProducao},
    {enums::amHomologacao, TdfeTipoAmbiente::taHomologacao},
}};
// A single row is enough, because the method that reads this table answers moNFCe for whatever it
// doesn't find.
constexpr std::array<devices::TParConversao<enums::TEnumModeloDocumento, TdfeModeloDF>, 1> kConverteModeloDocFiscal{{
    {enums::mdNFe, TdfeModeloDF::moNFe},
}};

}  // namespace

TdfeMotivoDesoneracaoICMS TConvZUZi::ConverteMotivoDesoneracao(enums::TEnumMotivoDesoneracao pValor) {
  // The condition asks whether a row was found, not what it holds, so a library value whose number
  // is zero is still returned. The other conversions rely on the same test.
  if (const auto achado = devices::ProcuraConversao(kConverteMotivoDesoneracao, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumMotivoDesoneracao em TdfeMotivoDesoneracaoICMS.");
}

TdfeECFModRef TConvZUZi::ConverteModeloFiscalCFRef(enums::TEnumModeloFiscalCFRef pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteModeloFiscalCFRef, pValor)) return *achado;
  // The exception names both types, which tells the maintainer the table that lacks the row; the
  // rejected value itself isn't in the text.
  throw platform::Exception("Não foi possível converter TEnumModeloFiscalCFRef em TdfeECFModRef.");
}

TdfeDeterminacaoBaseIcmsST TConvZUZi::ConverteModalidadeBCST(enums::TEnumModalidadeBCST pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteModalidadeBCST, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumModalidadeBCST em TdfeDeterminacaoBaseIcmsST.");
}

TdfeDeterminacaoBaseIcms TConvZUZi::ConverteModalidadeBC(enums::TEnumModalidadeBC pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteModalidadeBC, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumModalidadeBC em TdfeDeterminacaoBaseIcms.");
}

TdfeTipoNFe TConvZUZi::ConverteTipoDocumentoFiscal(enums::TEnumTipoDocumentoFiscal pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteTipoDocumentoFiscal, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumTipoDocumentoFiscal em TdfeTipoNFe.");
}

TdfeTipoEmissao TConvZUZi::ConverteTipoEmissao(enums::TEnumTipoEmissao pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteTipoEmissao, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumTipoEmissao em TdfeTipoEmissao.");
}

TdfeFinalidadeNFe TConvZUZi::ConverteFinalidadeNFe(enums::TEnumFinalidadeNfe pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteFinalidadeNFe, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumFinalidadeNFe em TdfeFinalidadeNFe.");
}

TdfeDestinoOperacao TConvZUZi::ConverteIdDestinoOperacao(enums::TEnumIdDestinoOperacao pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteIdDestinoOperacao, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumIdDestinoOperacao em TdfeDestinoOperacao.");
}

TdfePresencaComprador TConvZUZi::ConverteIndicadorPresenca(enums::TEnumIndicadorPresenca pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteIndicadorPresenca, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumIndicadorPresenca em TdfePresencaComprador.");
}

TtpIntegra TConvZUZi::ConverteTipoIntegracaoPagamento(enums::TEnumTipoIntegracaoPagamento pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteTipoIntegracaoPagamento, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumTipoIntegracaoPagamento em TtpIntegra.");
}

TdfeTipoOperacao TConvZUZi::ConverteTipoOperacaoVeiculo(int32_t pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteTipoOperacaoVeiculo, pValor)) return *achado;
  // Here the message carries the rejected number, since the input is a free integer: 5, for
  // example, ends the text with "inválida: 5".
  throw platform::Exception("Erro ao definir o Tipo de Operação do Veículo.\r\nNúmero da Operação é inválida: " + std::to_string(pValor));
}

TdfeBandeiraCartao TConvZUZi::ConverteBandeiraCartao(enums::TEnumBandeiraCartao pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteBandeiraCartao, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumBandeiraCartao em TdfeBandeiraCartao.");
}

TdfeCondicaoVeiculo TConvZUZi::ConverteCondicaoVeiculo(int32_t pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteCondicaoVeiculo, pValor)) return *achado;
  throw platform::Exception("Erro ao definir a Condição do Veículo.\r\nNúmero da Condição é inválida: " + std::to_string(pValor));
}

TdfeCSOSNIcms TConvZUZi::ConverteCSOSNDeICMS(const std::string& pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteCSOSNDeICMS, pValor)) return *achado;
  // An unknown code isn't an error in this method: "999" has no row and gives csosnVazio. A caller
  // that needs a valid code has to check for that value, because no exception will stop it.
  return TdfeCSOSNIcms::csosnVazio;
}

TdfeCSTIcms TConvZUZi::ConverteCSTDeICMS(const std::string& pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteCSTDeICMS, pValor)) return *achado;
  // Same contract as the CSOSN conversion, with cstVazio as the answer. A code from the other
  // table, such as "101", also ends here, so passing the wrong kind of code goes unnoticed unless
  // the result is checked.
  return TdfeCSTIcms::cstVazio;
}

TdfeCRT TConvZUZi::ConverteRegimeTributario(enums::TEnumRegimeTributario pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteRegimeTributario, pValor)) return *achado;
  // No regime is assumed when the value has no row. The text speaks of a regime not informed or
  // invalid, because an unset value and a wrong one reach this line alike.
  throw platform::Exception("Regime Tributário não informado ou inválido [TConvZUZi.ConverteRegimeTributario].");
}

TdfeTipoAmbiente TConvZUZi::ConverteAmbienteSEFAZ(enums::TEnumAmbienteSEFAZ pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteAmbienteSEFAZ, pValor)) return *achado;
  // There is no default environment: falling back to either one could turn a test document into a
  // real one or the reverse, so an unknown value stops the conversion.
  throw platform::Exception("Não foi possível converter TEnumAmbienteSEFAZ em TdfeTipoAmbiente.");
}

TdfeModeloDF TConvZUZi::ConverteModeloDocFiscal(enums::TEnumModeloDocumento pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteModeloDocFiscal, pValor)) return *achado;
  // Every value other than mdNFe becomes moNFCe, even one outside the enum, and this method has no
  // exception of its own for it. A further document model added to TEnumModeloDocumento would be
  // treated as NFC-e until it gets a row in the table.
  return TdfeModeloDF::moNFCe;
}

}  // namespace vx::invoice
