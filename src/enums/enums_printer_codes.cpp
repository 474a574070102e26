// generated from the enumeration tables; edit the tables' source, not this file
#include "enums/enums_printer_codes.h"

#include <utility>

#include "enums/enum_converter.h"

namespace vx::enums {

using namespace enumconv;

namespace {

constexpr Column<::vx::enums::TEnumModeloImpressora, std::string_view, 15> kTEnumModeloImpressora_name = {{
    {miNenhuma, "Nenhuma"},
    {miDaruma, "Daruma"},
    {miEpson, "Epson"},
    {miBematech, "Bematech"},
    {miSweda, "Sweda"},
    {miEscVox, "EscVox"},
    {miDiebold, "Diebold"},
    {miEpsonP2, "EpsonP2"},
    {miCustomPos, "CustomPos"},
    {miPosStar, "PosStar"},
    {miZJiang, "ZJiang"},
    {miGPrinter, "GPrinter"},
    {miDatecs, "Datecs"},
    {miEscSunmi, "Sunmi"},
    {miExterno, "Externo"},
}};

constexpr std::array<::vx::enums::TEnumModeloImpressora, 5> kTEnumModeloImpressora_ModeloImpressoraGetListOrder = {miNenhuma, miDaruma, miEpson, miBematech, miSweda};

constexpr Column<::vx::enums::TEnumTipoComunicacaoImpressora, std::string_view, 5> kTEnumTipoComunicacaoImpressora_code = {{
    {TEnumTipoComunicacaoImpressora_Normal, "N"},
    {TEnumTipoComunicacaoImpressora_PPLA, "A"},
    {TEnumTipoComunicacaoImpressora_PPLB, "B"},
    {TEnumTipoComunicacaoImpressora_ZPLII, "Z"},
    {TEnumTipoComunicacaoImpressora_EPL2, "E"},
}};

constexpr Column<::vx::enums::TEnumTipoComunicacaoImpressora, std::string_view, 5> kTEnumTipoComunicacaoImpressora_desc = {{
    {TEnumTipoComunicacaoImpressora_Normal, "Normal"},
    {TEnumTipoComunicacaoImpressora_PPLA, "PPLA"},
    {TEnumTipoComunicacaoImpressora_PPLB, "PPLB"},
    {TEnumTipoComunicacaoImpressora_ZPLII, "ZPLII"},
    {TEnumTipoComunicacaoImpressora_EPL2, "EPL2"},
}};

constexpr Column<::vx::enums::TEnumTipoComunicacaoImpressora, std::string_view, 5> kTEnumTipoComunicacaoImpressora_ext = {{
    {TEnumTipoComunicacaoImpressora_Normal, "rtm"},
    {TEnumTipoComunicacaoImpressora_PPLA, "ppla"},
    {TEnumTipoComunicacaoImpressora_PPLB, "pplb"},
    {TEnumTipoComunicacaoImpressora_ZPLII, "zplii"},
    {TEnumTipoComunicacaoImpressora_EPL2, "epl2"},
}};

constexpr std::array<::vx::enums::TEnumTipoComunicacaoImpressora, 5> kTEnumTipoComunicacaoImpressora_TipoComunicacaoImpressoraGetListOrder = {TEnumTipoComunicacaoImpressora_Normal, TEnumTipoComunicacaoImpressora_PPLA, TEnumTipoComunicacaoImpressora_PPLB, TEnumTipoComunicacaoImpressora_ZPLII, TEnumTipoComunicacaoImpressora_EPL2};

constexpr Column<::vx::enums::TEnumDPIImpressora, int32_t, 3> kTEnumDPIImpressora_int = {{
    {TEnumDPIImpressora_203, 203},
    {TEnumDPIImpressora_300, 300},
    {TEnumDPIImpressora_600, 600},
}};

constexpr Column<::vx::enums::TEnumDPIImpressora, std::string_view, 3> kTEnumDPIImpressora_desc = {{
    {TEnumDPIImpressora_203, "203 - DPI"},
    {TEnumDPIImpressora_300, "300 - DPI"},
    {TEnumDPIImpressora_600, "600 - DPI"},
}};

constexpr std::array<::vx::enums::TEnumDPIImpressora, 3> kTEnumDPIImpressora_DPIImpressoraGetListOrder = {TEnumDPIImpressora_203, TEnumDPIImpressora_300, TEnumDPIImpressora_600};

constexpr Column<::vx::enums::TEnumUnidadeImpressora, std::string_view, 4> kTEnumUnidadeImpressora_code = {{
    {TEnumUnidadeImpressora_Milimetros, "M"},
    {TEnumUnidadeImpressora_Polegadas, "P"},
    {TEnumUnidadeImpressora_Dots, "D"},
    {TEnumUnidadeImpressora_DecimoDeMilimetros, "0"},
}};

constexpr Column<::vx::enums::TEnumUnidadeImpressora, std::string_view, 4> kTEnumUnidadeImpressora_desc = {{
    {TEnumUnidadeImpressora_Milimetros, "M - Milimetros"},
    {TEnumUnidadeImpressora_Polegadas, "P - Polegadas"},
    {TEnumUnidadeImpressora_Dots, "D - Dots"},
    {TEnumUnidadeImpressora_DecimoDeMilimetros, "0 - Decimo De Milimetros"},
}};

constexpr Column<::vx::enums::TEnumOrientacaoEtiqueta, int32_t, 5> kTEnumOrientacaoEtiqueta_int = {{
    {TEnumOrientacaoEtiqueta_Nulo, 0},
    {TEnumOrientacaoEtiqueta_Normal, 100},
    {TEnumOrientacaoEtiqueta_270, 270},
    {TEnumOrientacaoEtiqueta_180, 180},
    {TEnumOrientacaoEtiqueta_90, 90},
}};

constexpr Column<::vx::enums::TEnumOrientacaoEtiqueta, std::string_view, 5> kTEnumOrientacaoEtiqueta_desc = {{
    {TEnumOrientacaoEtiqueta_Nulo, ""},
    {TEnumOrientacaoEtiqueta_Normal, "Normal"},
    {TEnumOrientacaoEtiqueta_270, "270"},
    {TEnumOrientacaoEtiqueta_180, "180"},
    {TEnumOrientacaoEtiqueta_90, "90"},
}};

constexpr Column<::vx::enums::TEnumTipoCodBarraImpressora, std::string_view, 11> kTEnumTipoCodBarraImpressora_code = {{
    {TEnumTipoCodBarraImpressora_EAN13, "F"},
    {TEnumTipoCodBarraImpressora_EAN8, "G"},
    {TEnumTipoCodBarraImpressora_STANDARD, "J"},
    {TEnumTipoCodBarraImpressora_INTERLEAVED, "D"},
    {TEnumTipoCodBarraImpressora_CODE128, "E"},
    {TEnumTipoCodBarraImpressora_CODE39, "A"},
    {TEnumTipoCodBarraImpressora_CODE93, "O"},
    {TEnumTipoCodBarraImpressora_UPCA, "B"},
    {TEnumTipoCodBarraImpressora_CODABAR, "I"},
    {TEnumTipoCodBarraImpressora_MSI, "K"},
    {TEnumTipoCodBarraImpressora_CODE11, "1"},
}};

constexpr Column<::vx::enums::TEnumTipoCodBarraImpressora, std::string_view, 11> kTEnumTipoCodBarraImpressora_desc = {{
    {TEnumTipoCodBarraImpressora_EAN13, "EAN13"},
    {TEnumTipoCodBarraImpressora_EAN8, "EAN8"},
    {TEnumTipoCodBarraImpressora_STANDARD, "STANDARD"},
    {TEnumTipoCodBarraImpressora_INTERLEAVED, "INTERLEAVED"},
    {TEnumTipoCodBarraImpressora_CODE128, "CODE128"},
    {TEnumTipoCodBarraImpressora_CODE39, "CODE39"},
    {TEnumTipoCodBarraImpressora_CODE93, "CODE93"},
    {TEnumTipoCodBarraImpressora_UPCA, "UPCA"},
    {TEnumTipoCodBarraImpressora_CODABAR, "CODABAR"},
    {TEnumTipoCodBarraImpressora_MSI, "MSI"},
    {TEnumTipoCodBarraImpressora_CODE11, "CODE11"},
}};

constexpr Column<::vx::enums::TEnumExibeCodigoBarraEtiqueta, std::string_view, 3> kTEnumExibeCodigoBarraEtiqueta_code = {{
    {TEnumExibeCodigoBarraEtiqueta_Padrao, "P"},
    {TEnumExibeCodigoBarraEtiqueta_Sim, "S"},
    {TEnumExibeCodigoBarraEtiqueta_Nao, "N"},
}};

constexpr Column<::vx::enums::TEnumExibeCodigoBarraEtiqueta, std::string_view, 3> kTEnumExibeCodigoBarraEtiqueta_desc = {{
    {TEnumExibeCodigoBarraEtiqueta_Padrao, "P - Padrão"},
    {TEnumExibeCodigoBarraEtiqueta_Sim, "S - Sim"},
    {TEnumExibeCodigoBarraEtiqueta_Nao, "N - Não"},
}};

constexpr Column<::vx::enums::TEnumTipoImpressao, int32_t, 2> kTEnumTipoImpressao_int = {{
    {TEnumTipoImpressao_Retrato, 0},
    {TEnumTipoImpressao_Paisagem, 1},
}};

constexpr Column<::vx::enums::TEnumTipoImpressao, std::string_view, 2> kTEnumTipoImpressao_desc = {{
    {TEnumTipoImpressao_Retrato, "Retrato"},
    {TEnumTipoImpressao_Paisagem, "Paisagem"},
}};

constexpr Column<::vx::enums::TEnumPosicaoReciboDanfe, int32_t, 3> kTEnumPosicaoReciboDanfe_int = {{
    {TEnumPosicaoReciboDanfe_Cabecalho, 0},
    {TEnumPosicaoReciboDanfe_Rodape, 1},
    {TEnumPosicaoReciboDanfe_Esquerda, 2},
}};

constexpr Column<::vx::enums::TEnumPosicaoReciboDanfe, std::string_view, 3> kTEnumPosicaoReciboDanfe_desc = {{
    {TEnumPosicaoReciboDanfe_Cabecalho, "0 - Cabeçalho"},
    {TEnumPosicaoReciboDanfe_Rodape, "1 - Rodapé"},
    {TEnumPosicaoReciboDanfe_Esquerda, "2 - Esquerda"},
}};

constexpr std::array<::vx::enums::TEnumPosicaoReciboDanfe, 3> kTEnumPosicaoReciboDanfe_PosicaoReciboDanfeGetListOrder = {TEnumPosicaoReciboDanfe_Cabecalho, TEnumPosicaoReciboDanfe_Rodape, TEnumPosicaoReciboDanfe_Esquerda};

constexpr Column<::vx::enums::TEnumPosicaoReciboDacte, int32_t, 3> kTEnumPosicaoReciboDacte_int = {{
    {TEnumPosicaoReciboDacte_Cabecalho, 0},
    {TEnumPosicaoReciboDacte_Rodape, 1},
    {TEnumPosicaoReciboDacte_Esquerda, 2},
}};

constexpr Column<::vx::enums::TEnumPosicaoReciboDacte, std::string_view, 3> kTEnumPosicaoReciboDacte_desc = {{
    {TEnumPosicaoReciboDacte_Cabecalho, "0 - Cabeçalho"},
    {TEnumPosicaoReciboDacte_Rodape, "1 - Rodapé"},
    {TEnumPosicaoReciboDacte_Esquerda, "2 - Esquerda"},
}};

constexpr std::array<::vx::enums::TEnumPosicaoReciboDacte, 3> kTEnumPosicaoReciboDacte_PosicaoReciboDacteGetListOrder = {TEnumPosicaoReciboDacte_Cabecalho, TEnumPosicaoReciboDacte_Rodape, TEnumPosicaoReciboDacte_Esquerda};

constexpr Column<::vx::enums::TEnumPosicaoReciboDamdfe, int32_t, 3> kTEnumPosicaoReciboDamdfe_int = {{
    {TEnumPosicaoReciboDamdfe_Cabecalho, 0},
    {TEnumPosicaoReciboDamdfe_Rodape, 1},
    {TEnumPosicaoReciboDamdfe_Esquerda, 2},
}};

constexpr Column<::vx::enums::TEnumPosicaoReciboDamdfe, std::string_view, 3> kTEnumPosicaoReciboDamdfe_desc = {{
    {TEnumPosicaoReciboDamdfe_Cabecalho, "0 - Cabeçalho"},
    {TEnumPosicaoReciboDamdfe_Rodape, "1 - Rodapé"},
    {TEnumPosicaoReciboDamdfe_Esquerda, "2 - Esquerda"},
}};

constexpr std::array<::vx::enums::TEnumPosicaoReciboDamdfe, 3> kTEnumPosicaoReciboDamdfe_PosicaoReciboDamdfeGetListOrder = {TEnumPosicaoReciboDamdfe_Cabecalho, TEnumPosicaoReciboDamdfe_Rodape, TEnumPosicaoReciboDamdfe_Esquerda};

constexpr Column<::vx::enums::TEnumGabaritoConteudo, std::string_view, 9> kTEnumGabaritoConteudo_code = {{
    {TEnumGabaritoConteudo_NaoInformado, "N"},
    {TEnumGabaritoConteudo_ReferenciaBasica, "B"},
    {TEnumGabaritoConteudo_Referencia, "R"},
    {TEnumGabaritoConteudo_Valor, "V"},
    {TEnumGabaritoConteudo_Quantidade, "Q"},
    {TEnumGabaritoConteudo_Digito11, "D"},
    {TEnumGabaritoConteudo_Digito10, "0"},
    {TEnumGabaritoConteudo_Digito7, "7"},
    {TEnumGabaritoConteudo_Lote, "L"},
}};

constexpr Column<::vx::enums::TEnumGabaritoConteudo, std::string_view, 9> kTEnumGabaritoConteudo_desc = {{
    {TEnumGabaritoConteudo_NaoInformado, "N - Não Informado"},
    {TEnumGabaritoConteudo_ReferenciaBasica, "B - Referência Básica"},
    {TEnumGabaritoConteudo_Referencia, "R - Referência"},
    {TEnumGabaritoConteudo_Valor, "V - Valor"},
    {TEnumGabaritoConteudo_Quantidade, "Q - Quantidade"},
    {TEnumGabaritoConteudo_Digito11, "D - Dígito 11"},
    {TEnumGabaritoConteudo_Digito10, "0 - Dígito 10"},
    {TEnumGabaritoConteudo_Digito7, "7 - Dígito 7"},
    {TEnumGabaritoConteudo_Lote, "L - Lote"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kPortaVirtualImpressoraGetList = {{
    {"XPSPort:", "Microsoft XPS Document Writer"},
    {"PORTPROMPT:", "Microsoft Print to PDF"},
    {"SHRFAX:", "Microsoft Shared Fax"},
    {"PDF_REDIRECT_PORT:", "PDF reDirect Pro"},
    {"FOXIT_Reader:", "Foxit Reader PDF Printer"},
    {"nul:", "Send to Microsoft OneNote 16"},
}};

}  // namespace

std::string EnumsPrinterCodes::ModeloImpressoraToStr(::vx::enums::TEnumModeloImpressora pModelo) {
  return ToText(kTEnumModeloImpressora_name, pModelo, OrElse<std::string_view>::Fail(Message::kIdentifier3));
}

std::string EnumsPrinterCodes::ModeloImpressora(::vx::enums::TEnumModeloImpressora pEnum) {
  return ToText(kTEnumModeloImpressora_name, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::ModeloImpressoraGetList() {
  return List(kTEnumModeloImpressora_ModeloImpressoraGetListOrder, kTEnumModeloImpressora_name, kTEnumModeloImpressora_name);
}

std::string EnumsPrinterCodes::TipoComunicacaoImpressoraToStr(::vx::enums::TEnumTipoComunicacaoImpressora pEnum) {
  return ToText(kTEnumTipoComunicacaoImpressora_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoComunicacaoImpressora EnumsPrinterCodes::TipoComunicacaoImpressoraFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoComunicacaoImpressora_code, pValor, OrElse<::vx::enums::TEnumTipoComunicacaoImpressora>::Give(TEnumTipoComunicacaoImpressora_Normal));
}

std::string EnumsPrinterCodes::TipoComunicacaoImpressora(::vx::enums::TEnumTipoComunicacaoImpressora pEnum) {
  return ToText(kTEnumTipoComunicacaoImpressora_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPrinterCodes::TipoComunicacaoImpressoraFileExt(::vx::enums::TEnumTipoComunicacaoImpressora pEnum) {
  return ToText(kTEnumTipoComunicacaoImpressora_ext, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::TipoComunicacaoImpressoraGetList() {
  return List(kTEnumTipoComunicacaoImpressora_TipoComunicacaoImpressoraGetListOrder, kTEnumTipoComunicacaoImpressora_code, kTEnumTipoComunicacaoImpressora_desc);
}

int32_t EnumsPrinterCodes::DPIImpressoraToInt(::vx::enums::TEnumDPIImpressora pEnum) {
  return To(kTEnumDPIImpressora_int, pEnum, OrElse<int32_t>::Give(203));
}

::vx::enums::TEnumDPIImpressora EnumsPrinterCodes::DPIImpressoraFromInt(int32_t pValor) {
  return From(kTEnumDPIImpressora_int, pValor, OrElse<::vx::enums::TEnumDPIImpressora>::Give(TEnumDPIImpressora_203));
}

std::string EnumsPrinterCodes::DPIImpressora(::vx::enums::TEnumDPIImpressora pEnum) {
  return ToText(kTEnumDPIImpressora_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::DPIImpressoraGetList() {
  return List(kTEnumDPIImpressora_DPIImpressoraGetListOrder, kTEnumDPIImpressora_int, kTEnumDPIImpressora_desc);
}

std::string EnumsPrinterCodes::UnidadeImpressoraToStr(::vx::enums::TEnumUnidadeImpressora pEnum) {
  return ToText(kTEnumUnidadeImpressora_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumUnidadeImpressora EnumsPrinterCodes::UnidadeImpressoraFromStr(std::string_view pValor) {
  return FromText(kTEnumUnidadeImpressora_code, pValor, OrElse<::vx::enums::TEnumUnidadeImpressora>::Give(TEnumUnidadeImpressora_Milimetros));
}

std::string EnumsPrinterCodes::UnidadeImpressora(::vx::enums::TEnumUnidadeImpressora pEnum) {
  return ToText(kTEnumUnidadeImpressora_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPrinterCodes::OrientacaoEtiquetaToInt(::vx::enums::TEnumOrientacaoEtiqueta pEnum) {
  return To(kTEnumOrientacaoEtiqueta_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumOrientacaoEtiqueta EnumsPrinterCodes::OrientacaoEtiquetaFromInt(int32_t pValor) {
  return From(kTEnumOrientacaoEtiqueta_int, pValor, OrElse<::vx::enums::TEnumOrientacaoEtiqueta>::Give(TEnumOrientacaoEtiqueta_Nulo));
}

std::string EnumsPrinterCodes::OrientacaoEtiqueta(::vx::enums::TEnumOrientacaoEtiqueta pEnum) {
  return ToText(kTEnumOrientacaoEtiqueta_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPrinterCodes::TipoCodBarraImpressoraToStr(::vx::enums::TEnumTipoCodBarraImpressora pEnum) {
  return ToText(kTEnumTipoCodBarraImpressora_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumTipoCodBarraImpressora EnumsPrinterCodes::TipoCodBarraImpressoraFromStr(std::string_view pValor) {
  return FromText(kTEnumTipoCodBarraImpressora_code, pValor, OrElse<::vx::enums::TEnumTipoCodBarraImpressora>::Give(TEnumTipoCodBarraImpressora_STANDARD));
}

std::string EnumsPrinterCodes::TipoCodBarraImpressora(::vx::enums::TEnumTipoCodBarraImpressora pEnum) {
  return ToText(kTEnumTipoCodBarraImpressora_desc, pEnum, OrElse<std::string_view>::Give(""));
}

std::string EnumsPrinterCodes::ExibeCodigoBarraEtiquetaToStr(::vx::enums::TEnumExibeCodigoBarraEtiqueta pEnum) {
  return ToText(kTEnumExibeCodigoBarraEtiqueta_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumExibeCodigoBarraEtiqueta EnumsPrinterCodes::ExibeCodigoBarraEtiquetaFromStr(std::string_view pValor) {
  return FromText(kTEnumExibeCodigoBarraEtiqueta_code, pValor, OrElse<::vx::enums::TEnumExibeCodigoBarraEtiqueta>::Give(TEnumExibeCodigoBarraEtiqueta_Padrao));
}

std::string EnumsPrinterCodes::ExibeCodigoBarraEtiqueta(::vx::enums::TEnumExibeCodigoBarraEtiqueta pEnum) {
  return ToText(kTEnumExibeCodigoBarraEtiqueta_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPrinterCodes::TipoImpressaoToInt(::vx::enums::TEnumTipoImpressao pEnum) {
  return To(kTEnumTipoImpressao_int, pEnum, OrElse<int32_t>::Fail(Message::kIdentifier2));
}

::vx::enums::TEnumTipoImpressao EnumsPrinterCodes::TipoImpressaoFromInt(int32_t pValor) {
  return From(kTEnumTipoImpressao_int, pValor, OrElse<::vx::enums::TEnumTipoImpressao>::Fail(Message::kValue));
}

std::string EnumsPrinterCodes::TipoImpressao(::vx::enums::TEnumTipoImpressao pEnum) {
  return ToText(kTEnumTipoImpressao_desc, pEnum, OrElse<std::string_view>::Give(""));
}

int32_t EnumsPrinterCodes::PosicaoReciboDanfeToInt(::vx::enums::TEnumPosicaoReciboDanfe pEnum) {
  return To(kTEnumPosicaoReciboDanfe_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumPosicaoReciboDanfe EnumsPrinterCodes::PosicaoReciboDanfeFromInt(int32_t pValor) {
  return From(kTEnumPosicaoReciboDanfe_int, pValor, OrElse<::vx::enums::TEnumPosicaoReciboDanfe>::Give(TEnumPosicaoReciboDanfe_Cabecalho));
}

std::string EnumsPrinterCodes::PosicaoReciboDanfe(::vx::enums::TEnumPosicaoReciboDanfe pEnum) {
  return ToText(kTEnumPosicaoReciboDanfe_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::PosicaoReciboDanfeGetList() {
  return List(kTEnumPosicaoReciboDanfe_PosicaoReciboDanfeGetListOrder, kTEnumPosicaoReciboDanfe_int, kTEnumPosicaoReciboDanfe_desc);
}

int32_t EnumsPrinterCodes::PosicaoReciboDacteToInt(::vx::enums::TEnumPosicaoReciboDacte pEnum) {
  return To(kTEnumPosicaoReciboDacte_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumPosicaoReciboDacte EnumsPrinterCodes::PosicaoReciboDacteFromInt(int32_t pValor) {
  return From(kTEnumPosicaoReciboDacte_int, pValor, OrElse<::vx::enums::TEnumPosicaoReciboDacte>::Give(TEnumPosicaoReciboDacte_Cabecalho));
}

std::string EnumsPrinterCodes::PosicaoReciboDacte(::vx::enums::TEnumPosicaoReciboDacte pEnum) {
  return ToText(kTEnumPosicaoReciboDacte_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::PosicaoReciboDacteGetList() {
  return List(kTEnumPosicaoReciboDacte_PosicaoReciboDacteGetListOrder, kTEnumPosicaoReciboDacte_int, kTEnumPosicaoReciboDacte_desc);
}

int32_t EnumsPrinterCodes::PosicaoReciboDamdfeToInt(::vx::enums::TEnumPosicaoReciboDamdfe pEnum) {
  return To(kTEnumPosicaoReciboDamdfe_int, pEnum, OrElse<int32_t>::Give(0));
}

::vx::enums::TEnumPosicaoReciboDamdfe EnumsPrinterCodes::PosicaoReciboDamdfeFromInt(int32_t pValor) {
  return From(kTEnumPosicaoReciboDamdfe_int, pValor, OrElse<::vx::enums::TEnumPosicaoReciboDamdfe>::Give(TEnumPosicaoReciboDamdfe_Cabecalho));
}

std::string EnumsPrinterCodes::PosicaoReciboDamdfe(::vx::enums::TEnumPosicaoReciboDamdfe pEnum) {
  return ToText(kTEnumPosicaoReciboDamdfe_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::PosicaoReciboDamdfeGetList() {
  return List(kTEnumPosicaoReciboDamdfe_PosicaoReciboDamdfeGetListOrder, kTEnumPosicaoReciboDamdfe_int, kTEnumPosicaoReciboDamdfe_desc);
}

std::string EnumsPrinterCodes::GabaritoConteudoToStr(::vx::enums::TEnumGabaritoConteudo pEnum) {
  return ToText(kTEnumGabaritoConteudo_code, pEnum, OrElse<std::string_view>::Give(""));
}

::vx::enums::TEnumGabaritoConteudo EnumsPrinterCodes::GabaritoConteudoFromStr(std::string_view pValor) {
  return FromText(kTEnumGabaritoConteudo_code, pValor, OrElse<::vx::enums::TEnumGabaritoConteudo>::Give(TEnumGabaritoConteudo_NaoInformado));
}

std::string EnumsPrinterCodes::GabaritoConteudo(::vx::enums::TEnumGabaritoConteudo pEnum) {
  return ToText(kTEnumGabaritoConteudo_desc, pEnum, OrElse<std::string_view>::Give(""));
}

TListaParLista EnumsPrinterCodes::PortaVirtualImpressoraGetList() {
  TListaParLista list;
  for (const auto& [valor, descricao] : kPortaVirtualImpressoraGetList)
    list.push_back(std::make_shared<TParLista>(std::string(valor), std::string(descricao)));
  return list;
}

}  // namespace vx::enums
