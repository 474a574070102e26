#pragma once
// The XML text writer of the fiscal documents: one call per element, each field formatted
// by its kind, checked against its size and occurrence and appended to the output text.
// Problems never stop the writing: they become alert lines, and the caller reports
// success only when the alert list stays empty. The same input always gives the same
// bytes: no field depends on the locale, the clock or the machine.
//
// Text rule (every fiscal XML we write follows it). Text is UTF-8 inside. A field written
// with ParseTextoXML on goes through the text filter, and nothing else touches its
// characters:
//  - with RetirarAcentos, an accented Latin letter becomes its plain letter (Ç -> C,
//    ã -> a) and every other character outside printable ASCII, except LF and CR, becomes
//    a blank (º, €, tabs, emoji);
//  - every character that Windows-1252 cannot hold becomes '?', so a document carries
//    only what the tax authorities' single-byte programs read back;
//  - control characters that XML 1.0 cannot carry (all below U+0020 except TAB, LF, CR)
//    become a blank, so the output is always well-formed;
//  - '&', '<', '>', '"' and '\'' become "&amp;", "&lt;", "&gt;", "&quot;" and "&#39;";
//  - with RetirarEspacos, runs of blanks become one blank; line breaks (CR LF, CR, LF)
//    become QuebraLinha (an empty QuebraLinha removes them); the result is trimmed.
// A field written with ParseTextoXML off is copied as given (ready-made Base64 values).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "invoice/xml/tipos_campo.h"
#include "invoice/xml/valor_campo.h"

namespace vx::invoice {

// `value` with exactly `decimais` decimals, rounded from its shortest exact decimal form
// with halves away from zero (2.675 -> "2.68", -0.125 -> "-0.13"), '.' replaced by
// `separador`, at least one integer digit and never a "-" on a zero result.
std::string FormatarDecimal(double value, int decimais, const std::string& separador = ".");

class TGeradorOpcoes {
 public:
  const std::string& DecimalChar() const { return FDecimalChar; }
  void SetDecimalChar(const std::string& v) { FDecimalChar = v; }
  bool SomenteValidar() const { return FSomenteValidar; }
  void SetSomenteValidar(bool v) { FSomenteValidar = v; }
  bool IdentarXML() const { return FIdentarXML; }
  void SetIdentarXML(bool v) { FIdentarXML = v; }
  bool RetirarEspacos() const { return FRetirarEspacos; }
  void SetRetirarEspacos(bool v) { FRetirarEspacos = v; }
  bool RetirarAcentos() const { return FRetirarAcentos; }
  void SetRetirarAcentos(bool v) { FRetirarAcentos = v; }
  int32_t TamanhoIdentacao() const { return FTamanhoIdentacao; }
  void SetTamanhoIdentacao(int32_t v) { FTamanhoIdentacao = v; }
  bool SuprimirDecimais() const { return FSuprimirDecimais; }
  void SetSuprimirDecimais(bool v) { FSuprimirDecimais = v; }
  bool TagVaziaNoFormatoResumido() const { return FTagVaziaNoFormatoResumido; }
  void SetTagVaziaNoFormatoResumido(bool v) { FTagVaziaNoFormatoResumido = v; }
  const std::string& FormatoAlerta() const { return FFormatoAlerta; }
  void SetFormatoAlerta(const std::string& v) { FFormatoAlerta = v; }
  const std::string& QuebraLinha() const { return FQuebraLinha; }
  void SetQuebraLinha(const std::string& v) { FQuebraLinha = v; }

 private:
  friend class TGerador;
  std::string FDecimalChar = ".";  // one character
  bool FSomenteValidar = false;
  bool FIdentarXML = false;
  bool FRetirarEspacos = true;
  bool FRetirarAcentos = true;
  int32_t FNivelIdentacao = 0;
  int32_t FTamanhoIdentacao = 3;
  bool FSuprimirDecimais = false;
  bool FTagVaziaNoFormatoResumido = true;
  std::string FFormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  std::string FQuebraLinha;
};

class TGerador {
 public:
  TGerador() = default;

  // Opens ("NFe xmlns=\"...\"", "det nItem=\"1\"", "CanonicalizationMethod Algorithm=\"...\" /")
  // or closes ("/det") a group; ID is its layout identifier, empty for closings.
  void wGrupo(const std::string& TAG, const std::string& ID = "", bool Identar = true);
  // ocorrencias: 0 optional, 1 mandatory, below 0 skips the field altogether.
  // A value that does not convert to a number in a numeric kind is not replaced by a
  // zero: the field counts as empty and "Conteúdo inválido [value]" is recorded.
  // The names are views: most are literals, and a note has hundreds of fields.
  void wCampo(TdfeTipoCampo Tipo, std::string_view ID, std::string_view TAG, int16_t min, int16_t max,
              int16_t ocorrencias, const TValorCampo& valor, std::string_view Descricao = "",
              bool ParseTextoXML = true, std::string_view Atributo = "");
  void wCampoCNPJCPF(const std::string& ID1, const std::string& ID2, const std::string& CNPJCPF,
                     bool obrigatorio = true, bool PreencheZeros = true);
  void wCampoCNPJ(const std::string& ID, const std::string& CNPJ, int32_t cPais, bool obrigatorio);
  void wCampoCPF(const std::string& ID, const std::string& CPF, int32_t cPais, bool obrigatorio);
  void wAlerta(const std::string& ID, const std::string& TAG, const std::string& Descricao,
               const std::string& Alerta);
  void wTexto(std::string_view Texto);
  // fgXML writes the XML as held (UTF-8, as its declaration says); fgTXT writes the TXT
  // text in Windows-1252, the page of the programs that read that layout. Both end with
  // CR LF. Raises on a file error.
  bool SalvarArquivo(const std::string& CaminhoArquivo, TdfeFormatoGravacao FormatoGravacao = fgXML);

  // Hooks of the companion TXT output; they do nothing while LayoutArquivoTXT is empty.
  void gtNivel(const std::string& ID);
  void gtCampo(const std::string& Tag, const std::string& ConteudoProcessado);
  void gtAjustarRegistros(const std::string& ID);
  // Replaces LayoutArquivoTXT by the lines of a layout text (CarregarLayoutTXT).
  void CarregarLayout(const std::string& texto);

  std::string& ArquivoFormatoXML() { return FArquivoFormatoXML; }
  std::string& ArquivoFormatoTXT() { return FArquivoFormatoTXT; }
  std::vector<std::string>& LayoutArquivoTXT() { return FLayoutArquivoTXT; }
  std::vector<std::string>& ListaDeAlertas() { return FListaDeAlertas; }
  const std::string& IDNivel() const { return FIDNivel; }
  const std::string& TagNivel() const { return FTagNivel; }
  TGeradorOpcoes& Opcoes() { return FOpcoes; }
  int32_t NivelIdentacao() const { return FOpcoes.FNivelIdentacao; }
  const std::string& Prefixo() const { return FPrefixo; }
  void SetPrefixo(const std::string& v) { FPrefixo = v; }
  // Tag lists: "|item|item|"; a tag text matches when it begins with an item.
  const std::string& IgnorarTagNivel() const { return FIgnorarTagNivel; }
  void SetIgnorarTagNivel(const std::string& v) { FIgnorarTagNivel = v; }
  const std::string& IgnorarTagIdentacao() const { return FIgnorarTagIdentacao; }
  void SetIgnorarTagIdentacao(const std::string& v) { FIgnorarTagIdentacao = v; }

 private:
  void Indentar(std::string& out) const;
  void wCampoDocumento(const std::string& ID, const std::string& Documento, int32_t cPais, bool obrigatorio,
                       bool cnpj);

  std::string FArquivoFormatoXML;
  std::string FArquivoFormatoTXT;
  std::vector<std::string> FLayoutArquivoTXT;
  std::vector<std::string> FListaDeAlertas;
  std::string FTagNivel;
  std::string FIDNivel;
  TGeradorOpcoes FOpcoes;
  std::string FPrefixo;
  std::string FIgnorarTagNivel;
  std::string FIgnorarTagIdentacao;
};

// The four values of an XML digital signature and the signature element written from
// them (enveloped, inclusive Canonical XML 1.0, RSA-SHA1 and SHA-1).
class TSignature {
 public:
  TGerador& Gerador() { return FGerador; }
  const std::string& URI() const { return FURI; }
  void SetURI(const std::string& v) { FURI = v; }
  const std::string& DigestValue() const { return FDigestValue; }
  void SetDigestValue(const std::string& v) { FDigestValue = v; }
  const std::string& SignatureValue() const { return FSignatureValue; }
  void SetSignatureValue(const std::string& v) { FSignatureValue = v; }
  const std::string& X509Certificate() const { return FX509Certificate; }
  void SetX509Certificate(const std::string& v) { FX509Certificate = v; }

  void Clear();
  void Assign(const TSignature& Source);
  // Writes the element into Gerador().ArquivoFormatoXML(); true when the writer's alert
  // list is empty.
  bool GerarXML();

 private:
  TGerador FGerador;
  std::string FURI;
  std::string FDigestValue;
  std::string FSignatureValue;
  std::string FX509Certificate;
};

}  // namespace vx::invoice
