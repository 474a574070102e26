// generated from the enumeration tables; edit the tables' source, not this file
#include "enums/enums_invoice_codes.h"

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

constexpr Column<::vx::enums::TEnumVersaoNfe, std::string_view, 3> kTEnumVersaoNfe_code = {{
    {vn310, "3.10"},
    {vn400, "4.00"},
    {vnNaoDefinido, ""},
}};

constexpr Column<::vx::enums::TEnumVersaoNfe, std::string_view, 2> kTEnumVersaoNfe_VersaoNfeFromStr = {{
    {vn310, "3.10"},
    {vn400, "4.00"},
}};

constexpr Column<::vx::enums::TEnumVersaoNfe, std::string_view, 3> kTEnumVersaoNfe_desc = {{
    {vn310, "Versão 3.1"},
    {vn400, "Versão 4.0"},
    {vnNaoDefinido, ""},
}};

constexpr Column<::vx::enums::TEnumVersaoNfe, vx::platform::Currency, 2> kTEnumVersaoNfe_float = {{
    {vn310, vx::platform::Currency::FromRaw(31000)},
    {vn400, vx::platform::Currency::FromRaw(40000)},
}};

constexpr Column<::vx::enums::TEnumVersaoMDFe, std::string_view, 1> kTEnumVersaoMDFe_code = {{
    {vm300, "3.00"},
}};

constexpr Column<::vx::enums::TEnumVersaoMDFe, vx::platform::Currency, 1> kTEnumVersaoMDFe_float = {{
    {vm300, vx::platform::Currency::FromRaw(30000)},
}};

constexpr Column<::vx::enums::TEnumAmbienteSEFAZ, int32_t, 2> kTEnumAmbienteSEFAZ_codigo = {{
    {amProducao, 1},
    {amHomologacao, 2},
}};

constexpr Column<::vx::enums::TEnumAmbienteSEFAZ, int32_t, 2> kTEnumAmbienteSEFAZ_int = {{
    {amProducao, 0},
    {amHomologacao, 1},
}};

constexpr Column<::vx::enums::TEnumAmbienteSEFAZ, std::string_view, 2> kTEnumAmbienteSEFAZ_desc = {{
    {amProducao, "Produção"},
    {amHomologacao, "Homologação"},
}};

constexpr std::array<::vx::enums::TEnumAmbienteSEFAZ, 2> kTEnumAmbienteSEFAZ_AmbienteSEFAZGetListOrder = {amProducao, amHomologacao};

constexpr Column<::vx::enums::TEnumFinalidadeNfe, int32_t, 4> kTEnumFinalidadeNfe_int = {{
    {fnNormal, 1},
    {fnComplementar, 2},
    {fnAjuste, 3},
    {fnDevolucao, 4},
}};

constexpr Column<::vx::enums::TEnumFinalidadeNfe, std::string_view, 4> kTEnumFinalidadeNfe_desc = {{
    {fnNormal, "1 - Normal"},
    {fnComplementar, "2 - Complementar"},
    {fnAjuste, "3 - Ajuste"},
    {fnDevolucao, "4 - Devolução"},
}};

constexpr Column<::vx::enums::TEnumIndicadorPagamento, std::string_view, 3> kTEnumIndicadorPagamento_code = {{
    {TEnumIndicadorPagamento_NaoInformado, ""},
    {TEnumIndicadorPagamento_AVista, "0"},
    {TEnumIndicadorPagamento_APrazo, "1"},
}};

constexpr Column<::vx::enums::TEnumIndicadorPagamento, std::string_view, 3> kTEnumIndicadorPagamento_desc = {{
    {TEnumIndicadorPagamento_NaoInformado, "Não informado"},
    {TEnumIndicadorPagamento_AVista, "0 - Pagamento à Vista"},
    {TEnumIndicadorPagamento_APrazo, "1 - Pagamento à Prazo"},
}};

constexpr Column<::vx::enums::TEnumIndicadorPresenca, int32_t, 8> kTEnumIndicadorPresenca_int = {{
    {ipNaoInformado, -1},
    {ipNaoSeAplica, 0},
    {ipOperacaoPresencial, 1},
    {ipOperacaoPelaInternet, 2},
    {ipOperacaoPorTelefone, 3},
    {ipNFCeEmOperacaoEntregaADomicilio, 4},
    {ipOperacaoPresForaEstab, 5},
    {ipOperacaoNaoPresencial, 9},
}};

constexpr Column<::vx::enums::TEnumIndicadorPresenca, std::string_view, 8> kTEnumIndicadorPresenca_desc = {{
    {ipNaoInformado, "Não informado"},
    {ipNaoSeAplica, "0 – não se aplica (nf-e de ajuste/compl.)"},
    {ipOperacaoPresencial, "1 – operação presencial"},
    {ipOperacaoPelaInternet, "2 – operação pela Internet"},
    {ipOperacaoPorTelefone, "3 – operação por telefone"},
    {ipNFCeEmOperacaoEntregaADomicilio, "4 – NFC-e em operação com entrega a domicílio"},
    {ipOperacaoPresForaEstab, "5 – operação presencial fora do estabelecimento"},
    {ipOperacaoNaoPresencial, "9 – operação não presencial (outros)"},
}};

constexpr Column<::vx::enums::TEnumIdDestinoOperacao, std::string_view, 4> kTEnumIdDestinoOperacao_code = {{
    {doNaoInformado, ""},
    {doOperacaoInterna, "1"},
    {doOperacaoInterestadual, "2"},
    {doOperacaoComExterior, "3"},
}};

constexpr Column<::vx::enums::TEnumIdDestinoOperacao, std::string_view, 3> kTEnumIdDestinoOperacao_DestinoOperacaoFromStr = {{
    {doOperacaoInterna, "1"},
    {doOperacaoInterestadual, "2"},
    {doOperacaoComExterior, "3"},
}};

constexpr Column<::vx::enums::TEnumIdDestinoOperacao, std::string_view, 4> kTEnumIdDestinoOperacao_desc = {{
    {doNaoInformado, "Não informado"},
    {doOperacaoInterna, "1 – Operação Interna"},
    {doOperacaoInterestadual, "2 – Operação Interestadual"},
    {doOperacaoComExterior, "3 – Operação com exterior"},
}};

constexpr Column<::vx::enums::TEnumModalidadeFrete, std::string_view, 6> kTEnumModalidadeFrete_code = {{
    {tfEmitente, "0"},
    {tfDestinatario, "1"},
    {tfTerceiro, "2"},
    {tfProprioEmitente, "3"},
    {tfProprioDestinatario, "4"},
    {tfSemFrete, "9"},
}};

constexpr Column<::vx::enums::TEnumModalidadeFrete, std::string_view, 6> kTEnumModalidadeFrete_desc = {{
    {tfEmitente, "0- Contratação do Frete por conta do Remetente (CIF)"},
    {tfDestinatario, "1- Contratação do Frete por conta do Destinatário (FOB)"},
    {tfTerceiro, "2- Contratação do Frete por conta de Terceiros"},
    {tfProprioEmitente, "3- Transporte Próprio por conta do Remetente"},
    {tfProprioDestinatario, "4- Transporte Próprio por conta do Destinatário"},
    {tfSemFrete, "9- Sem frete"},
}};

constexpr std::array<::vx::enums::TEnumModalidadeFrete, 6> kTEnumModalidadeFrete_ModalidadeFreteGetListOrder = {tfEmitente, tfDestinatario, tfTerceiro, tfProprioEmitente, tfProprioDestinatario, tfSemFrete};

constexpr Column<::vx::enums::TEnumMensageriaDfe, int32_t, 4> kTEnumMensageriaDfe_int = {{
    {TEnumMensageriaDfe_VexollMiddleware, 0},
    {TEnumMensageriaDfe_EmiteNfe, 1},
    {TEnumMensageriaDfe_CTe, 2},
    {TEnumMensageriaDfe_MDFe, 3},
}};

constexpr Column<::vx::enums::TEnumMensageriaDfe, std::string_view, 4> kTEnumMensageriaDfe_desc = {{
    {TEnumMensageriaDfe_VexollMiddleware, "Vexoli Middleware"},
    {TEnumMensageriaDfe_EmiteNfe, "Emite NF-e"},
    {TEnumMensageriaDfe_CTe, "Emite CT-e"},
    {TEnumMensageriaDfe_MDFe, "Emite MDF-e"},
}};

constexpr Column<::vx::enums::TEnumIdentificadorDestinatario, std::string_view, 2> kTEnumIdentificadorDestinatario_code = {{
    {TEnumIdentificadorDestinatarioSefaz, "S"},
    {TEnumIdentificadorDestinatarioReceitaFederal, "R"},
}};

constexpr Column<::vx::enums::TEnumIdentificadorDestinatario, std::string_view, 2> kTEnumIdentificadorDestinatario_desc = {{
    {TEnumIdentificadorDestinatarioSefaz, "1 - Sefaz"},
    {TEnumIdentificadorDestinatarioReceitaFederal, "2 - Receita Federal"},
}};

constexpr Column<::vx::enums::TEnumUF, std::string_view, 27> kTEnumUF_sigla = {{
    {ufAcre, "AC"},
    {ufAlagoas, "AL"},
    {ufAmazonas, "AM"},
    {ufAmapa, "AP"},
    {ufBahia, "BA"},
    {ufCeara, "CE"},
    {ufDistritoFederal, "DF"},
    {ufEspiritoSanto, "ES"},
    {ufGoias, "GO"},
    {ufMaranhao, "MA"},
    {ufMinasGerais, "MG"},
    {ufMatoGrossoDoSul, "MS"},
    {ufMatoGrosso, "MT"},
    {ufPara, "PA"},
    {ufParaiba, "PB"},
    {ufPernambuco, "PE"},
    {ufPiaui, "PI"},
    {ufParana, "PR"},
    {ufRioDeJaneiro, "RJ"},
    {ufRioGrandeDoNorte, "RN"},
    {ufRondonia, "RO"},
    {ufRoraima, "RR"},
    {ufRioGrandeDoSul, "RS"},
    {ufSantaCatarina, "SC"},
    {ufSergipe, "SE"},
    {ufSaoPaulo, "SP"},
    {ufTocantins, "TO"},
}};

constexpr Column<::vx::enums::TEnumUF, int32_t, 27> kTEnumUF_ibge = {{
    {ufAcre, 12},
    {ufAlagoas, 27},
    {ufAmazonas, 13},
    {ufAmapa, 16},
    {ufBahia, 29},
    {ufCeara, 23},
    {ufDistritoFederal, 53},
    {ufEspiritoSanto, 32},
    {ufGoias, 52},
    {ufMaranhao, 21},
    {ufMinasGerais, 31},
    {ufMatoGrossoDoSul, 50},
    {ufMatoGrosso, 51},
    {ufPara, 15},
    {ufParaiba, 25},
    {ufPernambuco, 26},
    {ufPiaui, 22},
    {ufParana, 41},
    {ufRioDeJaneiro, 33},
    {ufRioGrandeDoNorte, 24},
    {ufRondonia, 11},
    {ufRoraima, 14},
    {ufRioGrandeDoSul, 43},
    {ufSantaCatarina, 42},
    {ufSergipe, 28},
    {ufSaoPaulo, 35},
    {ufTocantins, 17},
}};

}  // namespace

std::string EnumsInvoiceCodes::VersaoNfeToStr(::vx::enums::TEnumVersaoNfe pEnum) {
  return ToText(kTEnumVersaoNfe_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumVersaoNfe EnumsInvoiceCodes::VersaoNfeFromStr(std::string_view pValor) {
  return FromText(kTEnumVersaoNfe_VersaoNfeFromStr, pValor, OrElse<::vx::enums::TEnumVersaoNfe>::Give(vnNaoDefinido), TextMatch{.prefix = true});
}

std::string EnumsInvoiceCodes::VersaoNfe(::vx::enums::TEnumVersaoNfe pEnum) {
  return ToText(kTEnumVersaoNfe_desc, pEnum, OrElse<std::string_view>::Give(""));
}

vx::platform::Currency EnumsInvoiceCodes::VersaoNfeToFloat(::vx::enums::TEnumVersaoNfe pEnum) {
  return To(kTEnumVersaoNfe_float, pEnum, OrElse<vx::platform::Currency>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumVersaoNfe EnumsInvoiceCodes::VersaoNfeFromFloat(vx::platform::Currency pValor) {
  return From(kTEnumVersaoNfe_float, pValor, OrElse<::vx::enums::TEnumVersaoNfe>::Give(vnNaoDefinido));
}

::vx::enums::TEnumVersaoMDFe EnumsInvoiceCodes::VersaoMDFeFromStr(std::string_view pValor) {
  return FromText(kTEnumVersaoMDFe_code, pValor, OrElse<::vx::enums::TEnumVersaoMDFe>::Give(vmNaoDefinido), TextMatch{.prefix = true});
}

vx::platform::Currency EnumsInvoiceCodes::VersaoMDFeToFloat(::vx::enums::TEnumVersaoMDFe pEnum) {
  return To(kTEnumVersaoMDFe_float, pEnum, OrElse<vx::platform::Currency>::Fail(Message::kIdentifier1));
}

int32_t EnumsInvoiceCodes::AmbienteSEFAZToCodigo(::vx::enums::TEnumAmbienteSEFAZ pEnum) {
  return To(kTEnumAmbienteSEFAZ_codigo, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier3));
}

::vx::enums::TEnumAmbienteSEFAZ EnumsInvoiceCodes::AmbienteSEFAZFromCodigo(int32_t pValor) {
  return From(kTEnumAmbienteSEFAZ_codigo, pValor, OrElse<::vx::enums::TEnumAmbienteSEFAZ>::Give(amProducao));
}

int32_t EnumsInvoiceCodes::AmbienteSEFAZToInt(::vx::enums::TEnumAmbienteSEFAZ pEnum) {
  return To(kTEnumAmbienteSEFAZ_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier3));
}

::vx::enums::TEnumAmbienteSEFAZ EnumsInvoiceCodes::AmbienteSEFAZFromInt(int32_t pValor) {
  return From(kTEnumAmbienteSEFAZ_int, pValor, OrElse<::vx::enums::TEnumAmbienteSEFAZ>::Fail(Message::kIdentifier3));
}

std::string EnumsInvoiceCodes::AmbienteSEFAZ(::vx::enums::TEnumAmbienteSEFAZ pEnum) {
  return ToText(kTEnumAmbienteSEFAZ_desc, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier3));
}

TListaParLista EnumsInvoiceCodes::AmbienteSEFAZGetList() {
  return List(kTEnumAmbienteSEFAZ_AmbienteSEFAZGetListOrder, kTEnumAmbienteSEFAZ_int, kTEnumAmbienteSEFAZ_desc);
}

int32_t EnumsInvoiceCodes::FinalidadeNfeToInt(::vx::enums::TEnumFinalidadeNfe pEnum) {
  return To(kTEnumFinalidadeNfe_int, pEnum, OrElse<int32_t>::Fail(Message::kOwn, "Finalidade de NF-e não definida"));
}

::vx::enums::TEnumFinalidadeNfe EnumsInvoiceCodes::FinalidadeNfeFromInt(int32_t pValor) {
  return From(kTEnumFinalidadeNfe_int, pValor, OrElse<::vx::enums::TEnumFinalidadeNfe>::Fail(Message::kOwn, "Finalidade de NF-e inválida"));
}

std::string EnumsInvoiceCodes::FinalidadeNfe(::vx::enums::TEnumFinalidadeNfe pEnum) {
  return ToText(kTEnumFinalidadeNfe_desc, pEnum, OrElse<std::string_view>::Fail(Message::kOwn, "Finalidade de NF-e não definida"));
}

std::string EnumsInvoiceCodes::IndicadorPagamentoToStr(::vx::enums::TEnumIndicadorPagamento pEnum) {
  return ToText(kTEnumIndicadorPagamento_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumIndicadorPagamento EnumsInvoiceCodes::IndicadorPagamentoFromStr(std::string_view pValor) {
  return FromText(kTEnumIndicadorPagamento_code, pValor, OrElse<::vx::enums::TEnumIndicadorPagamento>::Fail(Message::kValue));
}

std::string EnumsInvoiceCodes::IndicadorPagamento(::vx::enums::TEnumIndicadorPagamento pEnum) {
  return ToText(kTEnumIndicadorPagamento_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsInvoiceCodes::IndicadorPresencaToInt(::vx::enums::TEnumIndicadorPresenca pEnum) {
  return To(kTEnumIndicadorPresenca_int, pEnum, OrElse<int32_t>::Give(-1));
}

::vx::enums::TEnumIndicadorPresenca EnumsInvoiceCodes::IndicadorPresencaFromInt(int32_t pValor) {
  return From(kTEnumIndicadorPresenca_int, pValor, OrElse<::vx::enums::TEnumIndicadorPresenca>::Give(ipNaoInformado));
}

std::string EnumsInvoiceCodes::IndicadorPresenca(::vx::enums::TEnumIndicadorPresenca pEnum) {
  return ToText(kTEnumIndicadorPresenca_desc, pEnum, OrElse<std::string_view>::Give("Não informado"));
}

std::string EnumsInvoiceCodes::DestinoOperacaoToStr(::vx::enums::TEnumIdDestinoOperacao pEnum) {
  return ToText(kTEnumIdDestinoOperacao_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumIdDestinoOperacao EnumsInvoiceCodes::DestinoOperacaoFromStr(std::string_view pValor) {
  return FromText(kTEnumIdDestinoOperacao_DestinoOperacaoFromStr, pValor, OrElse<::vx::enums::TEnumIdDestinoOperacao>::Fail(Message::kValue));
}

std::string EnumsInvoiceCodes::DestinoOperacao(::vx::enums::TEnumIdDestinoOperacao pEnum) {
  return ToText(kTEnumIdDestinoOperacao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsInvoiceCodes::ModalidadeFreteToStr(::vx::enums::TEnumModalidadeFrete pEnum) {
  return ToText(kTEnumModalidadeFrete_code, pEnum, OrElse<std::string_view>::Give("9"));
}

::vx::enums::TEnumModalidadeFrete EnumsInvoiceCodes::ModalidadeFreteFromStr(std::string_view pValor) {
  return FromText(kTEnumModalidadeFrete_code, pValor, OrElse<::vx::enums::TEnumModalidadeFrete>::Give(tfSemFrete));
}

std::string EnumsInvoiceCodes::ModalidadeFrete(::vx::enums::TEnumModalidadeFrete pEnum) {
  return ToText(kTEnumModalidadeFrete_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsInvoiceCodes::ModalidadeFreteGetList() {
  return List(kTEnumModalidadeFrete_ModalidadeFreteGetListOrder, kTEnumModalidadeFrete_code, kTEnumModalidadeFrete_desc);
}

int32_t EnumsInvoiceCodes::MensageriaDfeToInt(::vx::enums::TEnumMensageriaDfe pEnum) {
  return To(kTEnumMensageriaDfe_int, pEnum, OrElse<int32_t>::Fail(Message::kOwn, "Mensageria para Documento Fiscal Eletrônico inválida."));
}

::vx::enums::TEnumMensageriaDfe EnumsInvoiceCodes::MensageriaDfeFromInt(int32_t pValor) {
  return From(kTEnumMensageriaDfe_int, pValor, OrElse<::vx::enums::TEnumMensageriaDfe>::Fail(Message::kOwn, "Mensageria para Documento Fiscal Eletrônico inválida."));
}

std::string EnumsInvoiceCodes::MensageriaDfe(::vx::enums::TEnumMensageriaDfe pEnum) {
  return ToText(kTEnumMensageriaDfe_desc, pEnum, OrElse<std::string_view>::Fail(Message::kOwn, "Mensageria para Documento Fiscal Eletrônico inválida."));
}

std::string EnumsInvoiceCodes::TEnumIdentificadorDestinatarioToStr(::vx::enums::TEnumIdentificadorDestinatario pEnum) {
  return ToText(kTEnumIdentificadorDestinatario_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumIdentificadorDestinatario EnumsInvoiceCodes::TEnumIdentificadorDestinatarioFromStr(std::string_view pValor) {
  return FromText(kTEnumIdentificadorDestinatario_code, pValor, OrElse<::vx::enums::TEnumIdentificadorDestinatario>::Fail(Message::kValue));
}

std::string EnumsInvoiceCodes::TEnumIdentificadorDestinatario(::vx::enums::TEnumIdentificadorDestinatario pEnum) {
  return ToText(kTEnumIdentificadorDestinatario_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsInvoiceCodes::UFToSigla(::vx::enums::TEnumUF pEnum) {
  return ToText(kTEnumUF_sigla, pEnum, OrElse<std::string_view>::Fail(Message::kIdentifier1));
}

::vx::enums::TEnumUF EnumsInvoiceCodes::UFFromCodigoIbge(int32_t pValor) {
  return From(kTEnumUF_ibge, pValor, OrElse<::vx::enums::TEnumUF>::Fail(Message::kValue));
}

}  // namespace vx::enums
