/*
 * Writes a fiscal document as XML text, group by group and field by field, and can fill a
 * companion TXT from a layout along the way. wGrupo opens and closes elements and keeps the
 * indentation level and the path shown in alerts; wCampo turns a value into text, checks its size
 * and writes it. Bad content doesn't stop the work but adds to a list of alerts. For the TXT, the
 * layout must be loaded before the first group, each group must come before its fields, and
 * gtAjustarRegistros goes last. TSignature uses the same writer to produce an XML signature block.
 */
#include "invoice/xml/gerador.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "invoice/component/dfe_util.h"
#include "core/functions.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "validation/validador.h"

namespace vx::invoice {

using platform::Trim;
using platform::UpperAscii;

namespace {

const std::string kCRLF = "\r\n";

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  // The search goes on after the inserted text, so a `to` that contains `from` can't make it loop
  // forever.
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
}

bool ReplaceFirst(std::string& s, const std::string& from, const std::string& to) {
  size_t p = s.find(from);
  if (from.empty() || p == std::string::npos) return false;
  s.replace(p, from.size(), to);
  return true;
}

// Lengths are those the layout's sizes count: UTF-16 code units.
size_t Utf16Length(std::string_view s) {
  // "ação" is six bytes in UTF-8 but counts 4; a character above FFFF, such as an emoji, counts 2.
  // NextUtf8 moves `i` past the character it decodes.
  size_t n = 0;
  // An ASCII byte is one unit: only the other bytes are decoded (every field is measured).
  for (size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++n;
      ++i;
      continue;
    }
    n += platform::NextUtf8(s, i) > 0xFFFF ? 2 : 1;
  }
  return n;
}

// The view without its blanks at either end, as platform::Trim cuts them, without a copy.
std::string_view SemBrancos(std::string_view s) {
  // The result points into the caller's text and must not outlive it.
  size_t b = 0, e = s.size();
  while (b < e && platform::IsBlank(s[b])) ++b;
  while (e > b && platform::IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool SoDigitos(std::string_view s) {
  // An empty text is not a number here, which is why an empty tcEsp field raises an alert.
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string SoOsDigitos(std::string_view s) {
  std::string d;
  for (char c : s)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// Zeros go after a sign, so that "-7" padded to three reads "-07".
std::string PadZeros(std::string s, int tamanho) {
  // Pads but never cuts: "7" to three gives "007", and "1234" to three stays. An empty text
  // becomes all zeros, so callers must test for empty before padding.
  size_t len = Utf16Length(s);
  if (tamanho <= 0 || len >= static_cast<size_t>(tamanho)) return s;
  size_t at = (!s.empty() && s[0] == '-') ? 1 : 0;
  s.insert(at, static_cast<size_t>(tamanho) - len, '0');
  return s;
}

// The tag list test: "|" + item occurs in "|" + tag for some non-empty item, that is the item
// occurs in the tag at its start or right after a '|'. Run for every group written.
bool CombinaLista(std::string_view lista, std::string_view tag) {
  // This is a match on beginnings, not on whole names: the item "SignatureMethod" fits a tag that
  // goes on with attributes, but not "/SignatureMethod", where a slash stands before it.
  size_t i = 0;
  while (i < lista.size()) {
    size_t j = lista.find('|', i);
    if (j == std::string_view::npos) j = lista.size();
    const std::string_view item = lista.substr(i, j - i);
    for (size_t p = item.empty() ? std::string_view::npos : tag.find(item); p != std::string_view::npos;
         p = tag.find(item, p + 1))
      if (p == 0 || tag[p - 1] == '|') return true;
    i = j + 1;
  }
  return false;
}

// "\r\n", "\r" and "\n" each end one line. Blank lines are kept, and a break at the very end adds
// no empty line, so "a\r\n\r\nb\r\n" gives "a", "" and "b".
void SplitLinhas(const std::string& texto, std::vector<std::string>& linhas) {
  linhas.clear();
  size_t i = 0;
  while (i < texto.size()) {
    size_t j = texto.find_first_of("\r\n", i);
    if (j == std::string::npos) {
      linhas.push_back(texto.substr(i));
      break;
    }
    linhas.push_back(texto.substr(i, j - i));
    i = j + ((texto[j] == '\r' && j + 1 < texto.size() && texto[j + 1] == '\n') ? 2 : 1);
  }
}

std::string JuntarLinhas(const std::vector<std::string>& linhas) {
  std::string t;
  // The last line gets its break too, so text that ends in CRLF comes back unchanged from a split
  // and a join.
  for (const auto& l : linhas) t += l + kCRLF;
  return t;
}

std::string Dois(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

std::string Quatro(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d", v);
  return b;
}

const char* const kConteudoInvalido = "Conteúdo inválido";

}  // namespace

// Rounds on the decimal digits of the short text and not on the binary value: a value whose text
// is "1.005" gives "1.01" for two places. Half goes away from zero, since the sign is set aside
// first.
std::string FormatarDecimal(double value, int decimais, const std::string& separador) {
  std::string s = FloatToShortText(value);
  bool negativo = !s.empty() && s[0] == '-';
  if (negativo) s.erase(0, 1);
  size_t ponto = s.find('.');
  if (decimais < 0) decimais = 0;
  // Without a digit carried (almost every value) the text is cut from views, in one buffer:
  // a note writes a few hundred values.
  {
    const std::string_view todo(s);
    const std::string_view inteiro = ponto == std::string::npos ? todo : todo.substr(0, ponto);
    std::string_view fracao = ponto == std::string::npos ? std::string_view() : todo.substr(ponto + 1);
    const size_t casas = static_cast<size_t>(decimais);
    // The length test must come first, because the digit at `casas` exists only in a longer
    // fraction. A digit below 5 there means that cutting is already the right rounding.
    if (fracao.size() <= casas || fracao[casas] < '5') {
      fracao = fracao.substr(0, std::min(fracao.size(), casas));
      // Looks at the digits that will be printed, so -0.001 with two places gives "0.00" and not
      // "-0.00".
      const bool zero = inteiro.find_first_not_of('0') == std::string_view::npos &&
                        fracao.find_first_not_of('0') == std::string_view::npos;
      std::string out;
      out.reserve(1 + std::max<size_t>(inteiro.size(), 1) + separador.size() + casas);
      if (negativo && !zero) out += '-';
      if (inteiro.empty()) out += '0';
      else out.append(inteiro);
      // Fills up short fractions: 1.5 with three places becomes "1.500".
      if (decimais > 0) out.append(separador).append(fracao).append(casas - fracao.size(), '0');
      return out;
    }
  }
  // Only a value that rounds up gets this far.
  std::string inteiro = ponto == std::string::npos ? s : s.substr(0, ponto);
  std::string fracao = ponto == std::string::npos ? "" : s.substr(ponto + 1);
  bool sobe = fracao.size() > static_cast<size_t>(decimais) && fracao[decimais] >= '5';
  fracao.resize(decimais, '0');
  if (sobe) {
    // The digits are joined so that a carry can cross the decimal point. For 9.996 with two
    // places, "999" turns into "000", gets a leading 1 and is split again as "10" and "00".
    std::string digitos = inteiro + fracao;
    int i = static_cast<int>(digitos.size()) - 1;
    while (i >= 0 && digitos[i] == '9') digitos[i--] = '0';
    if (i < 0) digitos.insert(digitos.begin(), '1');
    else ++digitos[i];
    inteiro = digitos.substr(0, digitos.size() - decimais);
    fracao = digitos.substr(digitos.size() - decimais);
  }
  if (inteiro.empty()) inteiro = "0";
  bool zero = inteiro.find_first_not_of('0') == std::string::npos && fracao.find_first_not_of('0') == std::string::npos;
  std::string out = (negativo && !zero) ? "-" : "";
  out += inteiro;
  if (decimais > 0) out += separador + fracao;
  return out;
}

// --- TGerador -------------------------------------------------------------------------------

void TGerador::Indentar(std::string& out) const {
  // A level below zero writes no blanks; converted to size_t it would ask for a huge length.
  int n = FOpcoes.FNivelIdentacao * FOpcoes.FTamanhoIdentacao;
  if (n > 0) out.append(static_cast<size_t>(n), ' ');
}

// A `TAG` that begins with "/" closes a group. The prefix goes after that slash, so prefix "x:"
// with "/a" gives "/x:a". Open and close calls must come in pairs with the same `Identar`, or the
// level drifts for the rest of the document.
void TGerador::wGrupo(const std::string& TAG, const std::string& ID, bool Identar) {
  std::string tag = (!TAG.empty() && TAG[0] == '/') ? "/" + FPrefixo + TAG.substr(1) : FPrefixo + TAG;
  bool fechamento = !tag.empty() && tag[0] == '/';

  // Must run before the attribute below is handed to gtCampo, which fills only lines that carry
  // the current id. An empty `ID` also replaces the current one.
  gtNivel(ID);
  if (tag.find("=\"") != std::string::npos || tag.find("= \"") != std::string::npos) {
    // Passes the first attribute to the TXT as if it were a field: `det nItem="1"` gives the name
    // nItem and the content 1. Further attributes of the same tag are not passed.
    size_t branco = tag.find(' ');
    size_t igual = branco == std::string::npos ? std::string::npos : tag.find('=', branco);
    size_t aspa1 = tag.find('"');
    size_t aspa2 = aspa1 == std::string::npos ? std::string::npos : tag.find('"', aspa1 + 1);
    if (igual != std::string::npos && aspa2 != std::string::npos)
      gtCampo(tag.substr(branco + 1, igual - branco - 1), tag.substr(aspa1 + 1, aspa2 - aspa1 - 1));
  }

  if (!CombinaLista(FIgnorarTagNivel, tag)) {
    if (!fechamento) {
      FTagNivel.append("<").append(tag).append(">");
    } else if (tag.compare(1, 3, "det") == 0) {
      size_t p = FTagNivel.find("<det");
      if (p != std::string::npos) FTagNivel.erase(p);
    } else {
      ReplaceFirst(FTagNivel, "<" + tag.substr(1) + ">", "");
    }
  }

  if (Identar) {
    // A close lowers the level before it is written and an open raises it afterwards, so both
    // stand in the same column. The ignore list takes off one level more, to make up for a
    // self-closed tag that raised the level and has no close.
    if (fechamento) --FOpcoes.FNivelIdentacao;
    if (CombinaLista(FIgnorarTagIdentacao, tag)) --FOpcoes.FNivelIdentacao;
  }
  // Validation alone writes no groups either: the option means "write nothing".
  if (!FOpcoes.FSomenteValidar) {
    if (FOpcoes.FIdentarXML) {
      Indentar(FArquivoFormatoXML);
      FArquivoFormatoXML += "<" + tag + ">" + kCRLF;
    } else {
      FArquivoFormatoXML.append("<").append(tag).append(">");
    }
  }
  if (Identar && !fechamento) ++FOpcoes.FNivelIdentacao;
}

// Works in three steps: the value becomes `texto` with the mark `vazio`, the size is checked, and
// the element is written. `ocorrencias` decides about empty values: below 0 the field is skipped
// altogether, 0 leaves an empty field out, and 1 writes the element even when empty. `min` and
// `max` count UTF-16 units of the finished text.
void TGerador::wCampo(TdfeTipoCampo Tipo, std::string_view ID, std::string_view TAG, int16_t min, int16_t max,
                      int16_t ocorrencias, const TValorCampo& valor, std::string_view Descricao, bool ParseTextoXML,
                      std::string_view Atributo) {
  if (ocorrencias < 0) return;
  // The id is needed by an alert alone, the attribute is copied into the document.
  const std::string_view idSemBrancos = SemBrancos(ID);
  const std::string_view atributo = SemBrancos(Atributo);
  const std::string_view tag = SemBrancos(TAG);
  std::string nome;
  nome.reserve(FPrefixo.size() + tag.size());
  nome.append(FPrefixo).append(tag);
  int tamMin = min;
  int tamMax = max;
  bool vazio = false;
  std::string texto;

  // The alert shows the raw value, as `texto` has nothing useful to show. The field then goes on
  // as empty, so a required one with a minimum size also gets the alert for a missing value.
  auto invalido = [&]() {
    wAlerta(std::string(idSemBrancos), nome, std::string(Descricao),
            std::string(kConteudoInvalido) + " [" + valor.AsString() + "]");
    texto.clear();
    vazio = true;
  };

  switch (Tipo) {
    case tcStr:
      texto = Trim(valor.AsString());
      vazio = texto.empty();
      break;
    case tcStrOrig:
      texto = valor.AsString();
      vazio = texto.empty();
      break;
    case tcNumStr:
      texto = Trim(valor.AsString());
      vazio = texto.empty();
      // `vazio` is already set at this point: padded to three, an empty text reads "000" and would
      // pass for a value.
      texto = PadZeros(texto, tamMin);
      break;
    case tcEsp:
      texto = Trim(valor.AsString());
      if (!SoDigitos(texto)) wAlerta(std::string(idSemBrancos), nome, std::string(Descricao), kConteudoInvalido);
      vazio = texto.empty();
      break;
    case tcInt:
    case tcInt64: {
      std::string t = Trim(valor.AsString());
      int64_t v = 0;
      bool ok = false;
      if (Tipo == tcInt) {
        int32_t v32 = 0;
        ok = core::TryStrToInt(t, v32);
        v = v32;
      } else {
        ok = core::TryStrToInt64(t, v);
      }
      if (!ok) {
        invalido();
        break;
      }
      texto = std::to_string(v);
      // Zero counts as empty only in an optional field, which is then left out; a required field
      // writes it. The comparison has to come before padding, since "000" is not "0".
      vazio = texto == "0" && ocorrencias == 0;
      texto = PadZeros(texto, tamMin);
      break;
    }
    case tcDat:
    case tcDatCFe:
    case tcDatHor:
    case tcDatHorCFe:
    case tcDatVcto:
    case tcDatBol:
    case tcHor:
    case tcHorCFe: {
      platform::TDateTime dt = valor.AsDateTime();
      platform::DateParts p = platform::DecodeDateTime(dt);
      // The whole part of a TDateTime is the day, so a value with only a time counts as having no
      // date.
      bool dataZero = std::trunc(dt.Value) == 0;
      std::string ano = Quatro(p.Year), mes = Dois(p.Month), dia = Dois(p.Day);
      std::string hh = Dois(p.Hour), nn = Dois(p.Minute), ss = Dois(p.Second);
      switch (Tipo) {
        case tcDat: texto = ano + "-" + mes + "-" + dia; break;
        case tcDatCFe: texto = ano + mes + dia; break;
        case tcDatHor: texto = ano + "-" + mes + "-" + dia + "T" + hh + ":" + nn + ":" + ss; break;
        case tcDatHorCFe: texto = ano + mes + dia + hh + nn + ss; break;
        case tcDatVcto: texto = dia + "/" + mes + "/" + ano; break;
        case tcDatBol: texto = dia + mes + ano; break;  // the form the reader's tcDatBol reads
        case tcHor: texto = hh + ":" + nn + ":" + ss; break;
        default: texto = hh + nn + ss; break;
      }
      // The two time forms test the clock instead of the day, which makes midnight an empty value
      // for them.
      vazio = (Tipo == tcHor || Tipo == tcHorCFe) ? (p.Hour == 0 && p.Minute == 0 && p.Second == 0) : dataZero;
      break;
    }
    case tcBoolStr: {
      bool b = false;
      if (!valor.TryAsBoolean(b)) {
        invalido();
        break;
      }
      // `vazio` stays false for both answers, so an optional false is written too.
      texto = b ? "true" : "false";
      break;
    }
    default: {
      int n = CasasDecimais(Tipo);
      if (!FOpcoes.FSuprimirDecimais) {
        // Makes room for the decimal separator: a maximum of 15 allows 16 characters.
        ++tamMin;
        ++tamMax;
      }
      double d = 0;
      if (!valor.TryAsDouble(d)) {
        invalido();
        break;
      }
      // Only whole numbers lose their decimals: with two places, 10 becomes "10" but 10.5 is still
      // written with both.
      if (FOpcoes.FSuprimirDecimais && d == std::trunc(d)) texto = FormatarDecimal(d, 0);
      else texto = FormatarDecimal(d, n, FOpcoes.FDecimalChar);
      vazio = d == 0 && ocorrencias == 0;
      texto = PadZeros(texto, tamMin);
      break;
    }
  }

  std::string alerta;
  size_t len = Utf16Length(texto);
  bool tamanho = false;
  // One alert at most comes out of these checks, as a later message replaces an earlier one. The
  // test for too short skips an empty text, so an optional empty field raises nothing here.
  if (ocorrencias == 1 && vazio && tamMin > 0) {
    alerta = "Nenhum valor informado";
  } else if (len >= 1 && len < static_cast<size_t>(std::max(tamMin, 0))) {
    alerta = "Tamanho menor que o mínimo permitido";
    tamanho = true;
  }
  if (static_cast<long>(len) > tamMax) {
    alerta = "Tamanho maior que o máximo permitido";
    tamanho = true;
  }
  if (tamanho && !vazio) alerta += " [" + valor.AsString() + "]";
  if (!alerta.empty()) wAlerta(std::string(idSemBrancos), nome, std::string(Descricao), alerta);

  // Alerts are complete by now, so validation alone can stop before either output is touched.
  if (FOpcoes.FSomenteValidar) return;
  // The TXT gets the field even when the XML leaves it out, because its placeholder has to be
  // replaced by an empty content.
  if (!FLayoutArquivoTXT.empty()) gtCampo(nome, vazio ? std::string() : texto);
  if (!(ocorrencias == 1 || !vazio)) return;
  // Written straight into the document: a note has hundreds of fields.
  std::string& xml = FArquivoFormatoXML;
  if (FOpcoes.FIdentarXML) Indentar(xml);
  xml += '<';
  xml += nome;
  if (!atributo.empty()) (xml += ' ') += atributo;
  // An empty required element is written as `<x/>` with this option and as `<x></x>` without it.
  if (ocorrencias == 1 && vazio && FOpcoes.FTagVaziaNoFormatoResumido) {
    xml += "/>";
  } else {
    xml += '>';
    if (!vazio) {
      // Without ParseTextoXML the text goes in exactly as it is, which the signature values below
      // need: a changed character would break them.
      if (ParseTextoXML)
        xml += FiltrarTextoXML(FOpcoes.FRetirarEspacos, texto, FOpcoes.FRetirarAcentos, true, FOpcoes.FQuebraLinha);
      else
        xml += texto;
    }
    ((xml += "</") += nome) += '>';
  }
  if (FOpcoes.FIdentarXML) xml += kCRLF;
}

// The number of digits chooses the element: 1 to 11 make a CPF, anything else a CNPJ, including no
// digits at all. With PreencheZeros, 123456789 is written as CPF 00123456789 and still raises the
// last alert, because nine digits were given.
void TGerador::wCampoCNPJCPF(const std::string& ID1, const std::string& ID2, const std::string& CNPJCPF,
                             bool obrigatorio, bool PreencheZeros) {
  std::string digitos = SoOsDigitos(Trim(CNPJCPF));
  // The final check looks at the count as given, before any zeros or cut: twelve digits
  // padded into a CNPJ are still not a CNPJ nor a CPF.
  const size_t n = digitos.size();
  int16_t ocorrencias = obrigatorio ? 1 : 0;
  if (n >= 1 && n <= 11) {
    if (PreencheZeros && n != 11) digitos.insert(0, 11 - n, '0');
    wCampo(tcStr, ID2, "CPF", 0, 11, ocorrencias, digitos, "", true, "");
    if (!validation::ValidarCPF(digitos).empty()) wAlerta(ID2, "CPF", "CPF", kConteudoInvalido);
  } else {
    // An optional number without digits stays empty, so that wCampo can leave it out; a required
    // one is filled with fourteen zeros. A longer number keeps its first fourteen digits.
    if (PreencheZeros && (obrigatorio || n > 0) && n != 14) {
      if (n < 14) digitos.insert(0, 14 - n, '0');
      else digitos.resize(14);
    }
    wCampo(tcStr, ID1, "CNPJ", 0, 14, ocorrencias, digitos, "", true, "");
    if (n > 0 && !validation::ValidarCNPJ(digitos).empty()) wAlerta(ID1, "CNPJ", "CNPJ", kConteudoInvalido);
  }
  if (n != 0 && n != 11 && n != 14) wAlerta(ID1 + "-" + ID2, "CNPJ-CPF", "CNPJ/CPF", kConteudoInvalido);
}

void TGerador::wCampoDocumento(const std::string& ID, const std::string& Documento, int32_t cPais, bool obrigatorio,
                               bool cnpj) {
  const std::string nome = cnpj ? "CNPJ" : "CPF";
  // For any other `cPais` the element is written empty and `Documento` is ignored. The minimum of
  // 0 keeps wCampo from reporting a missing value.
  if (cPais != 1058) {
    wCampo(tcStr, ID, nome, 0, 0, 1, "", "");
    return;
  }
  const std::string descricao = cnpj ? "CNPJ(MF)" : "CPF";
  const int16_t tamanho = cnpj ? 14 : 11;
  std::string digitos = SoOsDigitos(Trim(Documento));
  // Only digits reach this call, so the character check of tcEsp can fail only on an empty text.
  // Equal minimum and maximum demand the exact length.
  wCampo(tcEsp, ID, nome, tamanho, tamanho, obrigatorio ? 1 : 0, digitos, descricao, true, "");
  std::string erro = cnpj ? validation::ValidarCNPJ(digitos) : validation::ValidarCPF(digitos);
  // An empty document raises this alert even when `obrigatorio` is false.
  if (!erro.empty() || digitos.empty()) wAlerta(ID, nome, descricao, kConteudoInvalido);
}

void TGerador::wCampoCNPJ(const std::string& ID, const std::string& CNPJ, int32_t cPais, bool obrigatorio) {
  wCampoDocumento(ID, CNPJ, cPais, obrigatorio, true);
}

void TGerador::wCampoCPF(const std::string& ID, const std::string& CPF, int32_t cPais, bool obrigatorio) {
  wCampoDocumento(ID, CPF, cPais, obrigatorio, false);
}

void TGerador::wAlerta(const std::string& ID, const std::string& TAG, const std::string& Descricao,
                       const std::string& Alerta) {
  // A blank message adds nothing to the list, which matters because GerarXML takes an empty list
  // as success.
  if (Trim(Alerta).empty()) return;
  std::string s = FOpcoes.FFormatoAlerta;
  // The path is the one open at this moment, so a field has to be written inside its group for the
  // alert to name the right place.
  ReplaceAll(s, "%TAGNIVEL%", FTagNivel);
  ReplaceAll(s, "%TAG%", TAG);
  ReplaceAll(s, "%ID%", ID);
  ReplaceAll(s, "%MSG%", Alerta);
  ReplaceAll(s, "%DESCRICAO%", Trim(Descricao));
  FListaDeAlertas.push_back(s);
}

void TGerador::wTexto(std::string_view Texto) { FArquivoFormatoXML += Texto; }

bool TGerador::SalvarArquivo(const std::string& CaminhoArquivo, TdfeFormatoGravacao FormatoGravacao) {
  // The XML is saved with the bytes it has in memory, while the TXT is converted to the
  // single-byte page.
  std::string bytes = FormatoGravacao == fgXML ? FArquivoFormatoXML : platform::Utf8ToAnsi(FArquivoFormatoTXT);
  std::ofstream f(CaminhoArquivo, std::ios::binary | std::ios::trunc);
  if (!f) throw platform::Exception("Não foi possível criar o arquivo \"" + CaminhoArquivo + "\"");
  f << bytes << kCRLF;
  // Closing writes out what is still buffered, so a full disk may show up only here; the stream is
  // therefore tested after it. Failures throw, and false is never returned.
  f.close();
  if (!f) throw platform::Exception("Erro ao gravar o arquivo \"" + CaminhoArquivo + "\"");
  return true;
}

// --- the companion TXT output ---------------------------------------------------------------

void TGerador::CarregarLayout(const std::string& texto) { SplitLinhas(texto, FLayoutArquivoTXT); }

// Copies the layout lines marked with this id to the TXT, placeholders included, for gtCampo to
// fill. A group that repeats gets a fresh copy each time.
void TGerador::gtNivel(const std::string& ID) {
  FIDNivel = UpperAscii(ID);
  if (FLayoutArquivoTXT.empty() || ID.empty()) return;
  std::string marca = "<" + FIDNivel + ">";
  for (const auto& linha : FLayoutArquivoTXT)
    if (UpperAscii(linha).find(marca) != std::string::npos) FArquivoFormatoTXT += linha + kCRLF;
}

// Replaces the placeholder of one tag: "|TAG¨" with the content 5 becomes "|5". In a repeated
// group the earlier copies have lost this placeholder already, so the content lands in the new
// one.
void TGerador::gtCampo(const std::string& Tag, const std::string& ConteudoProcessado) {
  if (FLayoutArquivoTXT.empty()) return;
  std::vector<std::string> linhas;
  SplitLinhas(FArquivoFormatoTXT, linhas);
  std::string marca = "<" + FIDNivel + ">";
  std::string campo = "|" + UpperAscii(Tag) + "\u00A8";
  std::string alvo = "|" + UpperAscii(Trim(Tag)) + "\u00A8";
  for (auto& linha : linhas) {
    std::string u = UpperAscii(linha);
    // The search ignores case, but the replacement looks for the tag in capitals, so the layout
    // has to spell its placeholders that way.
    if (u.find(marca) != std::string::npos && u.find(campo) != std::string::npos)
      ReplaceFirst(linha, alvo, "|" + ConteudoProcessado);
  }
  FArquivoFormatoTXT = JuntarLinhas(linhas);
}

// Finishing pass over the TXT. It removes the id marks that gtCampo searches for, so no field can
// be filled after it.
void TGerador::gtAjustarRegistros(const std::string& ID) {
  if (FLayoutArquivoTXT.empty()) return;
  const std::string trema = "\u00A8";
  std::vector<std::string> linhas;
  SplitLinhas(FArquivoFormatoTXT, linhas);

  std::vector<std::string> marcadores;
  // Collects each placeholder of the layout, from its "|" up to the "¨" that ends the segment, to
  // blank those that were never filled.
  for (const auto& l : FLayoutArquivoTXT) {
    size_t i = l.find('|');
    while (i != std::string::npos) {
      size_t j = l.find('|', i + 1);
      std::string seg = l.substr(i, j == std::string::npos ? std::string::npos : j - i);
      if (seg.size() > trema.size() && seg.ends_with(trema)) marcadores.push_back(seg);
      i = j;
    }
  }

  std::vector<std::string> mantidas;
  for (auto& linha : linhas) {
    bool modelo = false;
    // A line that still equals its layout line had no field filled and is dropped. Lines without a
    // placeholder always equal theirs, so they are left out of the test and kept.
    if (linha.find(trema) != std::string::npos)
      for (const auto& l : FLayoutArquivoTXT)
        if (l == linha) {
          modelo = true;
          break;
        }
    if (modelo) continue;
    size_t p = linha.find("^ID^");
    if (p != std::string::npos && p > 0) linha.replace(p, 4, ID);
    // Keeps the "|" so that the number of columns in the line doesn't change.
    for (const auto& m : marcadores) ReplaceFirst(linha, m, "|");
    size_t gt = linha.find('>');
    if (gt != std::string::npos) {
      // Cuts off the "<id>" mark that tied the line to its group.
      linha = Trim(linha.substr(gt + 1));
      size_t barra = linha.find('|');
      size_t fim = barra == std::string::npos ? linha.size() : barra;
      // Lowers the last letter of a record code longer than two characters: "B12A" becomes "B12a",
      // while "ZA" stays. "NOTA FISCAL" is a heading word and keeps its capitals.
      if (fim > 2 && linha.compare(0, fim, "NOTA FISCAL") != 0) {
        char& c = linha[fim - 1];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) c = platform::LowerAscii(c);
      }
    }
    mantidas.push_back(linha);
  }
  FArquivoFormatoTXT = JuntarLinhas(mantidas);
}

// --- TSignature -----------------------------------------------------------------------------

void TSignature::Clear() {
  FURI.clear();
  FDigestValue.clear();
  FSignatureValue.clear();
  FX509Certificate.clear();
}

// Copies the four values only; the writer of this object, with its text and alerts, stays as it
// was.
void TSignature::Assign(const TSignature& Source) {
  FURI = Source.FURI;
  FDigestValue = Source.FDigestValue;
  FSignatureValue = Source.FSignatureValue;
  FX509Certificate = Source.FX509Certificate;
}

// Writes the whole Signature element into this object's own writer, from values that must be set
// beforehand; nothing is signed or computed here. Only the XML text is cleared at the start, so
// alerts already in the list make the result false as well.
bool TSignature::GerarXML() {
  static const std::string kDsig = "http://www.w3.org/2000/09/xmldsig#";
  static const std::string kC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
  TGerador& g = FGerador;
  g.ArquivoFormatoXML().clear();
  g.Opcoes().SetTagVaziaNoFormatoResumido(false);
  // Evens out the self-closed tags. From level 0 with `Identar` set, CanonicalizationMethod is
  // written at 2 and leaves 3, and SignatureMethod takes that back to 2 first. "/Transforms"
  // lowers twice, from 5 to 3, for itself and for the last Transform. A tag added or removed here
  // needs this list checked again.
  g.SetIgnorarTagIdentacao("|Reference URI|SignatureMethod|Transform Algorithm=\"http://www.w3.org/TR|/Transforms|/Reference|");

  g.wGrupo("Signature xmlns=\"" + kDsig + "\"", "XS01");
  // The order of the elements is fixed by the XML signature standard, so these calls can't be
  // rearranged.
  g.wGrupo("SignedInfo", "XS02");
  g.wGrupo("CanonicalizationMethod Algorithm=\"" + kC14N + "\"/", "XS03");
  g.wGrupo("SignatureMethod Algorithm=\"" + kDsig + "rsa-sha1\"/", "XS05");
  g.wGrupo("Reference URI=\"" + FURI + "\"", "XS07");
  g.wGrupo("Transforms", "XS10");
  g.wGrupo("Transform Algorithm=\"" + kDsig + "enveloped-signature\"/", "SX12");
  g.wGrupo("Transform Algorithm=\"" + kC14N + "\"/", "SX12");
  g.wGrupo("/Transforms");
  g.wGrupo("DigestMethod Algorithm=\"" + kDsig + "sha1\"/", "XS15");
  // The minimum of 0 means a missing digest raises no alert; the element is written empty, as it
  // is for the signature and certificate values.
  g.wCampo(tcStr, "XS17", "DigestValue", 0, 999, 1, FDigestValue, "Digest Value", false);
  g.wGrupo("/Reference");
  g.wGrupo("/SignedInfo");
  g.wCampo(tcStr, "XS18", "SignatureValue", 0, 999, 1, FSignatureValue, "Signature Value", false);
  g.wGrupo("KeyInfo", "XS19");
  g.wGrupo("X509Data", "XS20");
  g.wCampo(tcStr, "XS21", "X509Certificate", 0, 999, 1, FX509Certificate, "X509 Certificate", false);
  g.wGrupo("/X509Data");
  g.wGrupo("/KeyInfo");
  g.wGrupo("/Signature");
  return g.ListaDeAlertas().empty();
}

}  // namespace vx::invoice
