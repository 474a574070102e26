// generated from tools/gen/posprinter data (enums.tsv, tags.tsv); edit the data and run tools/gen/posprinter/generate.py, not this file
#pragma once
#include <cstdint>
#include <iterator>
#include <string>

namespace vx::devices {

// Ordinals count from 0 in the order written, ppTexto being 0 and ppExterno 13. The name array
// below is indexed by them, so both lists must change together and in the same order.
enum class TZUZiPosPrinterModelo : int32_t { ppTexto, ppEscPosEpson, ppEscBematech, ppEscDaruma, ppEscVox, ppEscDiebold, ppEscEpsonP2, ppCustomPos, ppEscPosStar, ppEscZJiang, ppEscGPrinter, ppEscDatecs, ppEscSunmi, ppExterno };
using enum TZUZiPosPrinterModelo;
// Gives the enumerator's identifier, not a text meant for display. It is inline because the header
// may be included by several source files, which would otherwise each define the function.
inline std::string PosPrinterModeloNome(TZUZiPosPrinterModelo value) {
  // Static, so the pointer array exists once and is not rebuilt on each call.
  static const char* const names[] = {"ppTexto", "ppEscPosEpson", "ppEscBematech", "ppEscDaruma", "ppEscVox", "ppEscDiebold", "ppEscEpsonP2", "ppCustomPos", "ppEscPosStar", "ppEscZJiang", "ppEscGPrinter", "ppEscDatecs", "ppEscSunmi", "ppExterno"};
  // The cast to an unsigned type lets one comparison cover both ends of the range: a negative
  // value such as -1 becomes a huge index and fails the check below.
  const auto i = static_cast<size_t>(value);
  // The bound is taken from the array itself, so it follows added names. With 14 names, 13 gives
  // ppExterno, while 14 has no name and comes back as the text 14.
  return i < std::size(names) ? names[i] : std::to_string(i);
}

// These ordinals are also bit positions in TZUZiPosFonte, so they must stay below 16. ftNormal is
// a member like the others, at bit 0, which means a set holding only ftNormal is not an empty set.
enum class TZUZiPosTipoFonte : int32_t { ftNormal, ftCondensado, ftExpandido, ftNegrito, ftSublinhado, ftInvertido, ftItalico, ftFonteB, ftAlturaDupla };
using enum TZUZiPosTipoFonte;
// Names one style at a time; a whole TZUZiPosFonte has to be walked member by member to be
// printed.
inline std::string PosTipoFonteNome(TZUZiPosTipoFonte value) {
  static const char* const names[] = {"ftNormal", "ftCondensado", "ftExpandido", "ftNegrito", "ftSublinhado", "ftInvertido", "ftItalico", "ftFonteB", "ftAlturaDupla"};
  const auto i = static_cast<size_t>(value);
  // The last of the nine names is ftAlturaDupla at index 8, so a value of 9 is returned as its
  // number.
  return i < std::size(names) ? names[i] : std::to_string(i);
}

// Centre comes before right here, but TZUZiPosComandos declares its right-alignment string before
// the centre one. Choose the command by name, never by counting positions across the two.
enum class TZUZiPosTipoAlinhamento : int32_t { alEsquerda, alCentro, alDireita };
using enum TZUZiPosTipoAlinhamento;
inline std::string PosTipoAlinhamentoNome(TZUZiPosTipoAlinhamento value) {
  static const char* const names[] = {"alEsquerda", "alCentro", "alDireita"};
  const auto i = static_cast<size_t>(value);
  // Values 0 to 2 have names; 3 would come back as the digit instead of reading past the array.
  return i < std::size(names) ? names[i] : std::to_string(i);
}

// The ordinal is not the code page number: pc850 is 2 and pc1252 is 6. Getting from one to the
// other needs an explicit mapping, not a cast.
enum class TZUZiPosPaginaCodigo : int32_t { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };
using enum TZUZiPosPaginaCodigo;
inline std::string PosPaginaCodigoNome(TZUZiPosPaginaCodigo value) {
  static const char* const names[] = {"pcNone", "pc437", "pc850", "pc852", "pc860", "pcUTF8", "pc1252"};
  const auto i = static_cast<size_t>(value);
  // The fallback number is the ordinal too, so an unnamed value of 7 prints as 7 and must not be
  // read as a code page.
  return i < std::size(names) ? names[i] : std::to_string(i);
}

// The order agrees with the digits in the help text of the mp_direcao tag, where 0 is left to
// right, 1 top to bottom, 2 right to left and 3 bottom to top. Reordering would part the
// enumerators from those digits.
enum class TZUZiPosDirecao : int32_t { dirEsquerdaParaDireita, dirTopoParaBaixo, dirDireitaParaEsquerda, dirBaixoParaTopo };
using enum TZUZiPosDirecao;
inline std::string PosDirecaoNome(TZUZiPosDirecao value) {
  static const char* const names[] = {"dirEsquerdaParaDireita", "dirTopoParaBaixo", "dirDireitaParaEsquerda", "dirBaixoParaTopo"};
  const auto i = static_cast<size_t>(value);
  // The four names cover digits 0 to 3, and a larger one is returned unchanged as text.
  return i < std::size(names) ? names[i] : std::to_string(i);
}

// Statuses can hold at the same time, so they are kept in TZUZiPosPrinterStatus with one bit each.
// The 14 members take bits 0 to 13, which leaves room for two more before the 16-bit set is full.
enum class TZUZiPosTipoStatus : int32_t { stErro, stApenasEscrita, stPoucoPapel, stSemPapel, stGavetaAberta, stImprimindo, stOffLine, stTampaAberta, stErroLeitura, stSlip, stMICR, stAguardandoSlip, stTOF, stBOF };
using enum TZUZiPosTipoStatus;
// Takes a single status, not the set's bits: passing the value of Bits here would be read as an
// ordinal and give the wrong name or a number.
inline std::string PosTipoStatusNome(TZUZiPosTipoStatus value) {
  static const char* const names[] = {"stErro", "stApenasEscrita", "stPoucoPapel", "stSemPapel", "stGavetaAberta", "stImprimindo", "stOffLine", "stTampaAberta", "stErroLeitura", "stSlip", "stMICR", "stAguardandoSlip", "stTOF", "stBOF"};
  const auto i = static_cast<size_t>(value);
  // Index 13 gives stBOF, and 14 falls through to the number.
  return i < std::size(names) ? names[i] : std::to_string(i);
}

// ctTotal is 0, so a value-initialized variable of this type means a full cut.
enum class TZUZiPosTipoCorte : int32_t { ctTotal, ctParcial };
using enum TZUZiPosTipoCorte;
inline std::string PosTipoCorteNome(TZUZiPosTipoCorte value) {
  static const char* const names[] = {"ctTotal", "ctParcial"};
  const auto i = static_cast<size_t>(value);
  // Only 0 and 1 have names; 2 is returned as text.
  return i < std::size(names) ? names[i] : std::to_string(i);
}

// The order is the same as the rows of kPosTags, so an id's ordinal is also its row index:
// LigaAlturaDupla is 2, and row 2 is the tag a. Keep the two lists in step. Unlike the enums
// above, these names are not brought into the namespace, so short ones such as Logo, Reset and Std
// must be qualified.
enum class TZUZiPosTagId : int32_t { LigaExpandido, DesligaExpandido, LigaAlturaDupla, DesligaAlturaDupla, LigaNegrito, DesligaNegrito, LigaSublinhado, DesligaSublinhado, LigaCondensado, DesligaCondensado, LigaItalico, DesligaItalico, FonteNormal, FonteA, FonteB, LigaInvertido, DesligaInvertido, AlinhadoEsquerda, AlinhadoCentro, AlinhadoDireita, LinhaSimples, LinhaDupla, PularLinhas, Logo, Corte, CorteParcial, CorteTotal, AbreGaveta, Beep, Zera, PuloDeLinha, RetornoDeCarro, Reset, BlocoDireita, BlocoEsquerda, BlocoCentro, EAN8, EAN13, Std, Inter, Code11, Code39, Code93, Code128, UPCA, UPCE, CodaBar, MSI, Code128a, Code128b, Code128c, QRCode, AbreGavetaEspecifica, BarraMostrar, BarraLargura, BarraAltura, QRCodeConfigurado, QRCodeTipo, QRCodeLargura, QRCodeError, BMP, LigaModoPagina, DesligaModoPagina, ImprimePagina, MPDirecao, MPEsquerda, MPTopo, MPLargura, MPAltura, MPEspaco, MPConfigurar, MPPosicao, LogoImprimir, LogoKC1, LogoKC2, LogoFatorX, LogoFatorY, IgnorarTags };

// One tag of the receipt markup. The name alone is not a key: QRCode and QRCodeConfigurado both
// carry the name qrcode, so a first-match search from the top stops at QRCode, and only the id
// tells the two apart.
struct TZUZiPosTagDef {
  // Stays unique per row, which makes it the field to branch on once a tag has been found.
  TZUZiPosTagId Id;
  // Includes the angle brackets and any slash, so a comparison must use the complete tag. Plain
  // pointers to literals let the whole table be constexpr, and the text lives as long as the
  // program.
  const char* Nome;
  // True when the tag wraps a content, such as the digits of a barcode or the value of a setting;
  // false when it acts by itself where it stands. A slash does not decide this: the tag /corte is
  // a complete command, and ad is a block while /ad is a separate simple tag that switches
  // alignment.
  bool Bloco;
  // Help text for the reader, in Portuguese. Ranges quoted in it enforce nothing; for the QR code,
  // for example, the limits 0 to 3, 1 to 16 and 1 to 2 are applied by the setters of
  // TZUZiConfigQRCode, so a change must be made in both places.
  const char* Ajuda;
};

// In registration order.
inline constexpr TZUZiPosTagDef kPosTags[] = {
    {TZUZiPosTagId::LigaExpandido, "<e>", false, "Liga Expandido"},
    {TZUZiPosTagId::DesligaExpandido, "</e>", false, "Desliga Expandido"},
    {TZUZiPosTagId::LigaAlturaDupla, "<a>", false, "Liga Altura Dupla"},
    {TZUZiPosTagId::DesligaAlturaDupla, "</a>", false, "Desliga Altura Dupla"},
    {TZUZiPosTagId::LigaNegrito, "<n>", false, "Liga Negrito"},
    {TZUZiPosTagId::DesligaNegrito, "</n>", false, "Desliga Negrito"},
    {TZUZiPosTagId::LigaSublinhado, "<s>", false, "Liga Sublinhado"},
    {TZUZiPosTagId::DesligaSublinhado, "</s>", false, "Desliga Sublinhado"},
    {TZUZiPosTagId::LigaCondensado, "<c>", false, "Liga Condensado"},
    {TZUZiPosTagId::DesligaCondensado, "</c>", false, "Desliga Condensado"},
    {TZUZiPosTagId::LigaItalico, "<i>", false, "Liga Italico"},
    {TZUZiPosTagId::DesligaItalico, "</i>", false, "Desliga Italico"},
    {TZUZiPosTagId::FonteNormal, "</fn>", false, "Fonte Normal"},
    {TZUZiPosTagId::FonteA, "</fa>", false, "Liga Fonte Tipo A (normal)"},
    {TZUZiPosTagId::FonteB, "</fb>", false, "Liga Fonte Tipo B (condensada)"},
    {TZUZiPosTagId::LigaInvertido, "<in>", false, "Liga Fonte Invertida (Fundo Preto)"},
    {TZUZiPosTagId::DesligaInvertido, "</in>", false, "Desliga Fonte Invertida"},
    {TZUZiPosTagId::AlinhadoEsquerda, "</ae>", false, "Liga Alinhamento a Esquerda"},
    {TZUZiPosTagId::AlinhadoCentro, "</ce>", false, "Liga Alinhamento ao Centro"},
    {TZUZiPosTagId::AlinhadoDireita, "</ad>", false, "Liga Alinhamento a Direita"},
    {TZUZiPosTagId::LinhaSimples, "</linha_simples>", false, "Imprime Linha Simples"},
    {TZUZiPosTagId::LinhaDupla, "</linha_dupla>", false, "Imprime Linha Dupla"},
    {TZUZiPosTagId::PularLinhas, "</pular_linhas>", false, "Pula N Linhas de acordo com propriedade do componente"},
    {TZUZiPosTagId::Logo, "</logo>", false, "Imprime Logotipo já gravado na Impressora (use utilitário do fabricante)"},
    {TZUZiPosTagId::Corte, "</corte>", false, "Efetua Corte, conforme configuração de \"TipoCorte\""},
    {TZUZiPosTagId::CorteParcial, "</corte_parcial>", false, "Efetua Corte Parcial no Papel (não disponivel em alguns modelos)"},
    {TZUZiPosTagId::CorteTotal, "</corte_total>", false, "Efetua Corte Total no papel"},
    {TZUZiPosTagId::AbreGaveta, "</abre_gaveta>", false, "Aciona a abertura da Gaveta de Dinheiro"},
    {TZUZiPosTagId::Beep, "</beep>", false, "Emite um Beep na Impressora (não disponivel em alguns modelos)"},
    {TZUZiPosTagId::Zera, "</zera>", false, "Reseta as configurações de Fonte Alinhamento.<LF>Ajusta Página de Código e Espaço entre Linhas"},
    {TZUZiPosTagId::PuloDeLinha, "</lf>", false, "Pula para a própxima linha"},
    {TZUZiPosTagId::RetornoDeCarro, "</cr>", false, "Retorna para o Inicio da Linha"},
    {TZUZiPosTagId::Reset, "</reset>", false, "Reseta as configurações de Fonte Alinhamento"},
    {TZUZiPosTagId::BlocoDireita, "<ad>", true, "Texto Alinhado a Direita"},
    {TZUZiPosTagId::BlocoEsquerda, "<ae>", true, "Texto Alinhado a Esquerda"},
    {TZUZiPosTagId::BlocoCentro, "<ce>", true, "Texto Centralizado"},
    {TZUZiPosTagId::EAN8, "<ean8>", true, "Cod.Barras EAN8 - 7 numeros e 1 dig.verificador"},
    {TZUZiPosTagId::EAN13, "<ean13>", true, "Cod.Barras EAN13 - 12 numeros e 1 dig.verificador"},
    {TZUZiPosTagId::Std, "<std>", true, "Cod.Barras \"Standard 2 of 5\" - apenas números, tamanho livre"},
    {TZUZiPosTagId::Inter, "<inter>", true, "Cod.Barras \"Interleaved 2 of 5\" - apenas números, tamanho PAR"},
    {TZUZiPosTagId::Code11, "<code11>", true, "Cod.Barras Code11 - apenas números, tamanho livre"},
    {TZUZiPosTagId::Code39, "<code39>", true, "Cod.Barras Code39 - Aceita: 0..9,A..Z, ,$,%,*,+,-,.,/, tamanho livre"},
    {TZUZiPosTagId::Code93, "<code93>", true, "Cod.Barras Code93 - Aceita: 0..9,A..Z,-,., ,$,/,+,%, tamanho livre"},
    {TZUZiPosTagId::Code128, "<code128>", true, "Cod.Barras Code128 - Todos os caracteres ASCII, tamanho livre"},
    {TZUZiPosTagId::UPCA, "<upca>", true, "Cod.Barras UPCA - 11 numeros e 1 dig.verificador"},
    {TZUZiPosTagId::UPCE, "<upce>", true, "Cod.Barras UPCE - 11 numeros e 1 dig.verificador"},
    {TZUZiPosTagId::CodaBar, "<codabar>", true, "Cod.Barras CodaBar - Aceita: 0..9,A..D,a..d,$,+,-,.,/,:, tamanho livre"},
    {TZUZiPosTagId::MSI, "<msi>", true, "Cod.Barra MSI - Apenas números, 1 dígito verificador"},
    {TZUZiPosTagId::Code128a, "<code128a>", true, "Cod.Barras Code128 - Subtipo A"},
    {TZUZiPosTagId::Code128b, "<code128b>", true, "Cod.Barras Code128 - Subtipo B (padrão) = <code128>"},
    {TZUZiPosTagId::Code128c, "<code128c>", true, "Cod.Barras Code128 - Subtipo C (informar valores em BCD)"},
    {TZUZiPosTagId::QRCode, "<qrcode>", true, "Cod.Barras QrCode"},
    {TZUZiPosTagId::AbreGavetaEspecifica, "<abre_gaveta>", true, "Abertura de Gaveta Específica (1 ou 2)"},
    {TZUZiPosTagId::BarraMostrar, "<barra_mostrar>", true, "Configura se deve exibir conteudo abaixo do Cod.Barras: 0-NAO; 1-SIM"},
    {TZUZiPosTagId::BarraLargura, "<barra_largura>", true, "Configura a Largura das Barras do Cod.Barras: 0 a 5. (0=default)"},
    {TZUZiPosTagId::BarraAltura, "<barra_altura>", true, "Configura a Altura do Cod.Barras: 0 a 255. (0=default)"},
    {TZUZiPosTagId::QRCodeConfigurado, "<qrcode>", true, "Imprime QRCode de acordo com \"ConfigQRCode\""},
    {TZUZiPosTagId::QRCodeTipo, "<qrcode_tipo>", true, "Configura o Tipo de QRCode: 1,2"},
    {TZUZiPosTagId::QRCodeLargura, "<qrcode_largura>", true, "Configura a Largura do QRCode: 1 a 16"},
    {TZUZiPosTagId::QRCodeError, "<qrcode_error>", true, "Configura o Error Level do QRCode: 0 a 3"},
    {TZUZiPosTagId::BMP, "<bmp>", true, "Imprime Imagem BMP monocromática. Conteúdo pode ser: Path da Imagem, Stream em Base64 ou AscII Art (0 e 1)"},
    {TZUZiPosTagId::LigaModoPagina, "<mp>", false, "Liga Modo de Impressão em Página (em memória)"},
    {TZUZiPosTagId::DesligaModoPagina, "</mp>", false, "Desliga Modo de Impressão Página (em memória)"},
    {TZUZiPosTagId::ImprimePagina, "</mp_imprimir>", false, "Comanda a Impressão da Página na memória"},
    {TZUZiPosTagId::MPDirecao, "<mp_direcao>", true, "Direção Texto no Modo Página: 0-Esquerda/Direta, 1-Topo/Baixo, 2-Direita/Esquerda, 3-Baixo/Topo"},
    {TZUZiPosTagId::MPEsquerda, "<mp_esquerda>", true, "Posição Inicial Horizontal Modo Página (Esquerda)"},
    {TZUZiPosTagId::MPTopo, "<mp_topo>", true, "Posição Inicial Vertical Modo Página (Topo)"},
    {TZUZiPosTagId::MPLargura, "<mp_largura>", true, "Largura da Região no Modo Página"},
    {TZUZiPosTagId::MPAltura, "<mp_altura>", true, "Altura da Região no Modo Página"},
    {TZUZiPosTagId::MPEspaco, "<mp_espaco>", true, "Espaço entre Linhas na Região no Modo Página"},
    {TZUZiPosTagId::MPConfigurar, "</mp_configurar>", false, "Envia a configuração de Coordenadas da Região e direção do Modo Página"},
    {TZUZiPosTagId::MPPosicao, "<mp_pos>", true, "Define Posição X,Y no Modo Página"},
    {TZUZiPosTagId::LogoImprimir, "<logo_imprimir>", true, "Configura a Impressão ou não do Logo Tipo: 0-NÃO, 1-SIM (default = 1)"},
    {TZUZiPosTagId::LogoKC1, "<logo_kc1>", true, "Configura a posição KC1 do Logo a ser impresso. Ex: 0=48"},
    {TZUZiPosTagId::LogoKC2, "<logo_kc2>", true, "Configura a posição KC2 do Logo a ser impresso. Ex: 1=49"},
    {TZUZiPosTagId::LogoFatorX, "<logo_fatorx>", true, "Configura o aumento Horizonal do Logo, de 1 a 4"},
    {TZUZiPosTagId::LogoFatorY, "<logo_fatory>", true, "Configura o aumento Vertical do Logo, de 1 a 4"},
    {TZUZiPosTagId::IgnorarTags, "<ignorar_tags>", true, "Ignora todas as Tags contidas no Bloco"},
};

}  // namespace vx::devices
