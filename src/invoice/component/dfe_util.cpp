/*
 * Builds, checks and takes apart 44-digit access keys, lays out the XML signature element, cuts
 * and cleans XML text, checks fiscal fields and works out UTC offsets. The key functions reduce
 * their input to digits first, so a key with spaces gives the same answer, and they read it by
 * positions counted from 1; GerarChaveAcesso shows the layout that ValidarChave and the Extrair
 * functions rely on. Two pieces of state belong to the whole process, the random generator and the
 * time-zone setting, and each has its own mutex.
 */
#include "invoice/component/dfe_util.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <mutex>
#include <random>
#include <set>
#include <string_view>

#include "core/functions.h"
#include "core/security/config_cipher.h"
#include "invoice/model/dfe_exception.h"
#include "invoice/component/dfe_tabelas.h"
#include "invoice/xml/leitor.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "validation/validador.h"

namespace vx::invoice {

namespace {

using core::TrazSomenteNumeros;

// The number written in `width` digits: zeros in front, or its leftmost digits when longer.
std::string Campo(long long valor, size_t width) {
  // A minus sign is dropped along with anything else that is no digit, so -5 in width 2 gives 05.
  std::string s = TrazSomenteNumeros(std::to_string(valor));
  if (s.size() < width) return std::string(width - s.size(), '0') + s;
  return s.substr(0, width);
}

// Answers 0 for an empty text, for one with a non-digit and for a number too large for int, so
// callers cannot tell these from a real zero.
int ParaInt(std::string_view s) {
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  try {
    return std::stoi(std::string(s));
  } catch (...) {
    return 0;
  }
}

// Characters `ini` (from 1) to `fim` of the key's digits.
std::string Trecho(const std::string& digitos, size_t ini, size_t fim) {
  // substr throws when its start lies past the end, so a key too short for the field yields an
  // empty text here. A field that is cut off part way yields the digits it has.
  if (ini > digitos.size()) return "";
  return digitos.substr(ini - 1, fim - ini + 1);
}

// The forbidden codes of one width: zero, one digit repeated, and the ascending runs that
// wrap from 9 to 0.
std::set<int> CodigosProibidos(int digitos) {
  // The codes are kept as numbers, so a leading zero disappears: in width 8 the run from 0 is
  // stored as 1234567, and the run from 8 wraps to 89012345.
  std::set<int> out{0};
  for (int d = 1; d <= 9; ++d) out.insert(std::stoi(std::string(digitos, static_cast<char>('0' + d))));
  for (int ini = 0; ini <= 9; ++ini) {
    std::string s;
    for (int i = 0; i < digitos; ++i) s += static_cast<char>('0' + (ini + i) % 10);
    out.insert(std::stoi(s));
  }
  return out;
}

// One generator for the process, seeded once; draws are serialised so concurrent notes
// never share a generator state mid-update.
int Sorteio(int limite) {
  static std::mutex trava;
  static std::mt19937 gerador{std::random_device{}()};
  std::lock_guard lock(trava);
  // Both bounds are inclusive, hence the minus one: the draw runs from 0 to limite - 1, and limite
  // must be at least 1.
  return std::uniform_int_distribution<int>(0, limite - 1)(gerador);
}

// The validation functions answer with an error text, and an empty one means the value passed.
bool ValidarResultado(const std::string& erro) { return erro.empty(); }

template <size_t N>
bool Contem(const std::array<int, N>& lista, int valor) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

int AnoAtualDoisDigitos() {
  return platform::DecodeDateTime(platform::Now()).Year % 100;
}

// The plain letter of an accented Latin-1 letter, or 0.
char LetraSemAcento(char32_t cp) {
  // The position in the table is the code point minus the start of its range: U+00C7 is entry 7, a
  // C. The x and the / fill the places of the multiplication and division signs; without them the
  // letters after would shift by one.
  static constexpr std::string_view kMaiusculas = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUY";  // U+00C0..U+00DD
  static constexpr std::string_view kMinusculas = "aaaaaaaceeeeiiiidnooooo/ouuuuy";  // U+00E0..U+00FD
  if (cp >= 0xC0 && cp <= 0xDD && cp != 0xD7) return kMaiusculas[cp - 0xC0];
  if (cp >= 0xE0 && cp <= 0xFD && cp != 0xF7) return kMinusculas[cp - 0xE0];
  if (cp == 0xFF) return 'y';
  return 0;
}

// Day count of the Sunday `n`-th (from 1) in month/year.
int NesimoDomingo(int ano, int mes, int n) {
  const double primeiro = platform::EncodeDate(ano, mes, 1);
  // TDateTime 0 (1899-12-30) was a Saturday.
  const int diaSemana = static_cast<int>(primeiro) % 7;  // 0 Saturday, 1 Sunday...
  // Days to the first Sunday. For a month starting on a Thursday diaSemana is 5 and (8 - 5) % 7 is
  // 3, so that Sunday is the 4th; for a Sunday start the result is 0.
  const int ateDomingo = (8 - diaSemana) % 7;
  return static_cast<int>(primeiro) + ateDomingo + 7 * (n - 1);
}

// Easter Sunday (Gregorian computus).
int Pascoa(int ano) {
  // For ano 2018 the steps give h = 10, l = 0 and m = 0; then 124 / 31 = 4 and 124 % 31 + 1 = 1,
  // which is the first of April.
  const int a = ano % 19, b = ano / 100, c = ano % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int mes = (h + l - 7 * m + 114) / 31, dia = (h + l - 7 * m + 114) % 31 + 1;
  return static_cast<int>(platform::EncodeDate(ano, mes, dia));
}

// Must be held around each use of TimeZoneConfProcesso, which hands out a reference to the shared
// object itself.
std::mutex& TravaTimeZone() {
  static std::mutex m;
  return m;
}
TTimeZoneConf& TimeZoneConfProcesso() {
  static TTimeZoneConf conf;
  return conf;
}

}  // namespace

// --- access key ---------------------------------------------------------------------------

std::string GerarChaveAcesso(int AUF, platform::TDateTime ADataEmissao, const std::string& ACNPJ, int ASerie,
                             int ANumero, int AtpEmi, int ACodigo, int AModelo, int ASiteAutorizador) {
  // A code of 0 or -1 asks for a random one, and -2 or below asks for a field of zeros; a positive
  // code is used as given.
  if (ACodigo == 0 || ACodigo == -1)
    ACodigo = GerarCodigoDFe(ANumero, 8);
  else if (ACodigo <= -2)
    ACodigo = 0;

  const platform::DateParts data = platform::DecodeDateTime(ADataEmissao);
  std::string cnpj = TrazSomenteNumeros(ACNPJ);
  // An 11-digit CPF gets three zeros in front to fill the 14 places, which is why
  // ExtrairCNPJCPFChaveAcesso reads a CPF from position 10 and a CNPJ from position 7.
  cnpj = cnpj.size() < 14 ? std::string(14 - cnpj.size(), '0') + cnpj : cnpj.substr(0, 14);

  std::string chave = Campo(AUF, 2) + Campo(data.Year % 100, 2) + Campo(data.Month, 2) + cnpj + Campo(AModelo, 2) +
                      Campo(ASerie, 3) + Campo(ANumero, 9) + Campo(AtpEmi, 1);
  // The fields so far make 35 digits. The last 8 are either the code alone or one digit for the
  // authorising site and 7 for the code, so the total is 43 both ways, the length GerarDigito
  // needs.
  chave += ASiteAutorizador == -1 ? Campo(ACodigo, 8) : Campo(ASiteAutorizador, 1) + Campo(ACodigo, 7);
  int digito = 0;
  GerarDigito(digito, chave);
  return chave + std::to_string(digito);
}

bool GerarDigito(int& Digito, const std::string& chave) {
  // Modulo 11 weights for 43 digits: from the right they run 2 to 9 and start over, so the string
  // must stay aligned with the key from its first digit.
  static constexpr std::string_view kPesos = "4329876543298765432987654329876543298765432";
  const std::string digitos = TrazSomenteNumeros(chave);
  Digito = 0;
  // Too short a key leaves Digito at 0 and reports failure, so the result has to be tested before
  // that 0 is taken for a check digit.
  if (digitos.size() < 43) return false;
  int soma = 0;
  for (size_t i = 0; i < 43; ++i) soma += (digitos[i] - '0') * (kPesos[i] - '0');
  const int resto = soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which do not fit one digit, so both become 0. A
  // remainder of 4 gives 7.
  Digito = resto <= 1 ? 0 : 11 - resto;
  // With more than 43 digits Digito holds the value for the first 43, but the answer is still
  // false.
  return digitos.size() == 43;
}

bool ValidarChave(const std::string& chave) {
  try {
    const std::string d = TrazSomenteNumeros(chave);
    // The length is settled first, because the fixed cuts and the index 43 below depend on it.
    if (d.size() != 44) return false;
    int digito = 0;
    if (!GerarDigito(digito, d.substr(0, 43)) || digito != d[43] - '0') return false;
    if (!ValidarCodigoUF(ParaInt(d.substr(0, 2)))) return false;
    if (!ValidarAAMM(d.substr(2, 4))) return false;
    const std::string doc = ExtrairCNPJCPFChaveAcesso(d);
    // The length of the extracted document tells which rule applies: 11 digits are a CPF, 14 a
    // CNPJ.
    return doc.size() == 11 ? ValidarCPF(doc) : ValidarCNPJ(doc);
  } catch (...) {
    return false;
  }
}

// Draws until ValidarCodigoDFe accepts the code. The power of ten is held in an int, so ADigitos
// must lie between 1 and 9; for 8 the draw covers 0 to 99999998.
int GerarCodigoDFe(int AnDF, int ADigitos) {
  int limite = 1;
  for (int i = 0; i < ADigitos; ++i) limite *= 10;
  limite -= 1;  // below the number made of ADigitos nines
  int codigo;
  do {
    codigo = Sorteio(limite);
  } while (!ValidarCodigoDFe(codigo, AnDF, ADigitos));
  return codigo;
}

// A code equal to the document number is refused in any width, while the lists of forbidden codes
// exist for 7 and 8 digits. The sets are built on the first call and shared afterwards.
bool ValidarCodigoDFe(int AcDF, int AnDF, int ADigitos) {
  static const std::set<int> proibidos7 = CodigosProibidos(7);
  static const std::set<int> proibidos8 = CodigosProibidos(8);
  if (AcDF == AnDF) return false;
  if (ADigitos == 7) return !proibidos7.count(AcDF);
  if (ADigitos == 8) return !proibidos8.count(AcDF);
  return true;
}

std::string ExtrairModeloChaveAcesso(const std::string& AChave) {
  return Trecho(TrazSomenteNumeros(AChave), 21, 22);
}

int ExtrairUFChaveAcesso(const std::string& AChave) { return ParaInt(Trecho(TrazSomenteNumeros(AChave), 1, 2)); }

int ExtrairSerieChaveAcesso(const std::string& AChave) {
  const std::string d = TrazSomenteNumeros(AChave);
  // Keys of model 59 have nine digits in this place, the others three.
  return ParaInt(ExtrairModeloChaveAcesso(d) == "59" ? Trecho(d, 23, 31) : Trecho(d, 23, 25));
}

int ExtrairTipoEmissaoChaveAcesso(const std::string& AChave) {
  const std::string d = TrazSomenteNumeros(AChave);
  // In a key of model 59 position 35 lies between the series, which ends at 31, and the code,
  // which starts at 38, so there is no emission type to read and the answer is 0.
  return ExtrairModeloChaveAcesso(d) == "59" ? 0 : ParaInt(Trecho(d, 35, 35));
}

int ExtrairCodigoChaveAcesso(const std::string& AChave) {
  const std::string d = TrazSomenteNumeros(AChave);
  const std::string modelo = ExtrairModeloChaveAcesso(d);
  // In these models position 36 is taken by the authorising site, the digit GerarChaveAcesso
  // writes for ASiteAutorizador, so the code starts one place later and has seven digits.
  if (modelo == "62" || modelo == "66" || modelo == "99") return ParaInt(Trecho(d, 37, 43));
  if (modelo == "59") return ParaInt(Trecho(d, 38, 43));
  return ParaInt(Trecho(d, 36, 43));
}

int ExtrairDigitoChaveAcesso(const std::string& AChave) {
  const std::string d = TrazSomenteNumeros(AChave);
  // Takes the last digit whatever the length, without checking that the key is complete.
  return d.empty() ? 0 : d.back() - '0';
}

// Tells a CPF from a CNPJ by model, emission type and series, since the 14 places look alike from
// outside. In models 55 and 65 a series from 910 to 969 marks a CPF, except under emission type 3,
// where position 30 being 2 decides.
std::string ExtrairCNPJCPFChaveAcesso(const std::string& AChave) {
  const std::string d = TrazSomenteNumeros(AChave);
  const std::string modelo = ExtrairModeloChaveAcesso(d);
  const int tpEmis = ParaInt(Trecho(d, 35, 35));
  const int serie = ParaInt(Trecho(d, 23, 25));
  bool cpf = false;
  if (modelo == "55" || modelo == "65")
    cpf = tpEmis == 3 ? Trecho(d, 30, 30) == "2" : (serie >= 910 && serie <= 969);
  else if (modelo == "57")
    cpf = tpEmis == 3;
  else if (modelo == "58")
    cpf = serie >= 920 && serie <= 969;
  return cpf ? Trecho(d, 10, 20) : Trecho(d, 7, 20);
}

std::string FormatarChaveAcesso(const std::string& AChave) {
  const std::string d = TrazSomenteNumeros(AChave);
  std::string out;
  // The last group may be shorter; a full key of 44 digits gives 11 groups and 10 spaces.
  for (size_t i = 0; i < d.size(); i += 4) {
    if (!out.empty()) out += ' ';
    out += d.substr(i, 4);
  }
  return out;
}

// --- signature template ------------------------------------------------------------------

std::string SignatureElement(const std::string& URI, bool AddX509Data, const std::string& IdSignature,
                             TSSLDgst Digest, const std::string& IdSignatureValue) {
  static constexpr std::string_view kDSig = "http://www.w3.org/2000/09/xmldsig#";
  static constexpr std::string_view kC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
  std::string metodo, digest;
  switch (Digest) {
    case dgstSHA256:
      metodo = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
      digest = "http://www.w3.org/2001/04/xmlenc#sha256";
      break;
    case dgstSHA512:
      metodo = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512";
      digest = "http://www.w3.org/2001/04/xmlenc#sha512";
      break;
    default:
      metodo = std::string(kDSig) + "rsa-sha1";
      digest = std::string(kDSig) + "sha1";
      break;
  }
  std::string s;
  // IdSignature is pasted straight after the namespace, and IdSignatureValue likewise after its
  // element name, so a text that is not empty must be a whole attribute with its leading space.
  s += "<Signature xmlns=\"" + std::string(kDSig) + "\"" + IdSignature + ">";
  s += "<SignedInfo>";
  s += "<CanonicalizationMethod Algorithm=\"" + std::string(kC14N) + "\" />";
  s += "<SignatureMethod Algorithm=\"" + metodo + "\" />";
  // An empty URI refers to the whole document in XML Signature; otherwise the mark # makes it
  // point to the element with that Id.
  s += "<Reference URI=\"" + (URI.empty() ? std::string() : "#" + URI) + "\">";
  s += "<Transforms>";
  // This transform takes the signature itself out of the digested content; without it, filling in
  // the signature would change the very digest it holds.
  s += "<Transform Algorithm=\"" + std::string(kDSig) + "enveloped-signature\" />";
  s += "<Transform Algorithm=\"" + std::string(kC14N) + "\" />";
  s += "</Transforms>";
  s += "<DigestMethod Algorithm=\"" + digest + "\" />";
  // The digest, the signature value and the certificate stay empty: this function gives the shape
  // and computes nothing.
  s += "<DigestValue></DigestValue>";
  s += "</Reference></SignedInfo>";
  s += "<SignatureValue" + IdSignatureValue + "></SignatureValue>";
  s += "<KeyInfo>";
  if (AddX509Data) s += "<X509Data><X509Certificate></X509Certificate></X509Data>";
  s += "</KeyInfo></Signature>";
  return s;
}

std::string EncontrarURI(const std::string& AXML, const std::string& docElement, const std::string& IdAttr) {
  const std::string attr = (IdAttr.empty() ? std::string("Id") : IdAttr) + "=";
  // The search for the attribute starts at docElement, so an Id on an earlier element is passed
  // over; when the element is not found the search starts from the top.
  size_t i = docElement.empty() ? 0 : AXML.find("<" + docElement);
  if (i == std::string::npos) i = 0;
  i = AXML.find(attr, i);
  // A missing attribute is no error and gives an empty text, which SignatureElement turns into a
  // reference to the whole document. An attribute whose quotes are not found throws.
  if (i == std::string::npos) return "";
  const size_t abre = AXML.find('"', i + 2);
  if (abre == std::string::npos) throw EZUZiDFeException("Não encontrei inicio do URI: aspas inicial");
  const size_t fecha = AXML.find('"', abre + 1);
  if (fecha == std::string::npos) throw EZUZiDFeException("Não encontrei inicio do URI: aspas final");
  return AXML.substr(abre + 1, fecha - abre - 1);
}

bool XmlEstaAssinado(const std::string& AXML) {
  return platform::LowerAscii(AXML).find("<signature") != std::string::npos;
}

// --- XML helpers ------------------------------------------------------------------------

std::string ObterDeclaracaoXML(const std::string& AXML) {
  // By its '?', rare in a note, rather than by its '<', which starts every tag.
  size_t ini = std::string::npos;
  // Starts at 1 so that q - 1 stays inside the text. A question mark in ordinary text is passed
  // over, as no opening bracket stands before it.
  for (size_t q = AXML.find('?', 1); q != std::string::npos; q = AXML.find('?', q + 1))
    if (AXML[q - 1] == '<') {
      ini = q - 1;
      break;
    }
  if (ini == std::string::npos) return "";
  const size_t fim = BuscaTexto(AXML, "?>", ini);
  if (fim == std::string::npos) return "";
  return AXML.substr(ini, fim + 2 - ini);
}

bool XmlDeclaraUTF8(const std::string& AXML) {
  // Looking at the first 50 characters is enough for the usual declaration of version and
  // encoding, which takes 38, and avoids lowering the whole note.
  const std::string inicio = platform::LowerAscii(AXML.substr(0, 50));
  const size_t enc = inicio.find("encoding");
  return enc != std::string::npos && inicio.find("utf-8", enc) != std::string::npos;
}

std::string RemoverDeclaracaoXML(const std::string& AXML) {
  const std::string declaracao = ObterDeclaracaoXML(AXML);
  if (declaracao.empty()) return AXML;
  std::string out = AXML;
  // The search cannot fail, as the declaration was cut out of this same text.
  out.erase(out.find(declaracao), declaracao.size());
  return out;
}

std::string SubstituirTexto(std::string S, const std::string& De, const std::string& Para) {
  // An empty De would be found at each position and the loop would not end.
  if (De.empty()) return S;
  // The position moves past the inserted text, so a Para that contains De is not replaced again:
  // turning a into aa ends after one pass.
  for (size_t p = 0; (p = S.find(De, p)) != std::string::npos; p += Para.size()) S.replace(p, De.size(), Para);
  return S;
}

// Cuts the element Grupo out of a larger document. The first attempt wants the exact name followed
// by its xmlns and copies the element as it is. If that yields nothing, a slower search ignores
// letter case, accepts a prefix and writes the start tag anew with NameSpace. The result is empty
// when neither finds a complete element.
std::string ObterDFeXML(const std::string& AXML, const std::string& Grupo, const std::string& NameSpace) {
  std::string result;
  const std::string abre = "<" + Grupo + " xmlns";
  const std::string fecha = "</" + Grupo + ">";
  // The library search: the end tag is past the whole note, dense with '<'.
  size_t i = BuscaTexto(AXML, abre);
  if (i != std::string::npos) {
    const size_t ini = i + abre.size();
    const size_t fim = BuscaTexto(AXML, fecha, ini);
    if (fim != std::string::npos) {
      // One copy of the note's text: it is the whole note, read on every call.
      result.reserve(abre.size() + (fim - ini) + fecha.size());
      result.append(abre).append(AXML, ini, fim - ini).append(fecha);
    }
  }
  if (result.empty()) {
    const std::string baixo = platform::LowerAscii(AXML);
    const std::string nome = platform::LowerAscii(Grupo);
    // The name must end here, so a search for NFe does not stop at an element called nfeProc.
    auto seguidoDeFim = [&](size_t p) { return p < baixo.size() && (baixo[p] == ' ' || baixo[p] == '>'); };
    std::string prefixo;
    size_t tag = std::string::npos;
    for (size_t p = 0; (p = baixo.find("<" + nome, p)) != std::string::npos; ++p)
      if (seguidoDeFim(p + 1 + nome.size())) {
        tag = p;
        break;
      }
    if (tag == std::string::npos) {
      // "<prefix:Grupo" when no plain element exists.
      for (size_t p = 0; (p = baixo.find(":" + nome, p)) != std::string::npos; ++p) {
        if (!seguidoDeFim(p + 1 + nome.size())) continue;
        const size_t lt = baixo.rfind('<', p);
        if (lt == std::string::npos) continue;
        const std::string pre = baixo.substr(lt + 1, p - lt - 1);
        // What stands between the bracket and the colon must be a bare prefix; a space, quote or
        // equals sign there means the colon belongs to an attribute or to text.
        if (pre.empty() || pre.find_first_of(" <>/\"'=") != std::string::npos) continue;
        prefixo = pre + ":";
        tag = lt;
        break;
      }
    }
    if (tag != std::string::npos) {
      const size_t fimTag = baixo.find('>', tag);
      const size_t fimElem =
          fimTag == std::string::npos ? std::string::npos : baixo.find("</" + prefixo + nome + ">", fimTag);
      if (fimElem != std::string::npos) {
        // Positions found in the lowered copy are used on AXML, which works because lowering ASCII
        // letters keeps the length. The old start tag goes with its attributes and prefix, leaving
        // NameSpace as the one declaration.
        result = "<" + Grupo + " xmlns=\"" + NameSpace + "\">" + AXML.substr(fimTag + 1, fimElem - fimTag - 1) +
                 "</" + Grupo + ">";
      }
    }
  }
  if (!result.empty()) result = ObterDeclaracaoXML(AXML) + result;
  return result;
}

// The order of the steps matters: accents go first, then escaping, space runs, line breaks and the
// trim. QuebraLinha is put in after the escaping, so it reaches the result as given. With accents
// and spaces switched on, João followed by two spaces, an ampersand and Cia becomes Joao, one
// space, the reference for the ampersand and Cia.
std::string FiltrarTextoXML(bool RetirarEspacos, const std::string& aTexto, bool RetirarAcentos,
                            bool SubstituirQuebrasLinha, const std::string& QuebraLinha) {
  // Most values are printable ASCII without markup characters: every step below leaves
  // those as they are but the space runs and the trim, and a note has hundreds of values.
  const bool simples = std::all_of(aTexto.begin(), aTexto.end(), [](char c) {
    return c >= ' ' && c <= '~' && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
  });
  if (simples) {
    if (!RetirarEspacos || aTexto.find("  ") == std::string::npos) return platform::Trim(aTexto);
    std::string unico;
    for (char c : aTexto)
      if (!(c == ' ' && !unico.empty() && unico.back() == ' ')) unico += c;
    return platform::Trim(unico);
  }
  std::string texto = aTexto;
  if (RetirarAcentos) {
    std::string limpo;
    for (size_t i = 0; i < texto.size();) {
      const char32_t cp = platform::NextUtf8(texto, i);
      // A tab is not in this list, so it turns into a space when accents are removed but survives
      // the escaping below when they are not.
      if (cp == '\b' || cp == '\n' || cp == '\r' || (cp >= 32 && cp <= 126))
        limpo += static_cast<char>(cp);
      else if (const char letra = LetraSemAcento(cp); letra != 0 && letra != 'x' && letra != '/')
        limpo += letra;
      else
        limpo += ' ';
    }
    texto = std::move(limpo);
  }
  texto = platform::AnsiRoundTrip(texto);
  std::string escapado;
  escapado.reserve(texto.size());
  // One pass over the characters, so the ampersand of a reference just written is not escaped a
  // second time.
  for (char c : texto) {
    switch (c) {
      case '&': escapado += "&amp;"; break;
      case '<': escapado += "&lt;"; break;
      case '>': escapado += "&gt;"; break;
      case '"': escapado += "&quot;"; break;
      case '\'': escapado += "&#39;"; break;
      case '\t':
      case '\n':
      case '\r': escapado += c; break;
      // XML 1.0 cannot carry the other control characters, not even as references.
      default: escapado += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
  }
  texto = std::move(escapado);
  // Runs after the replacements above, because the spaces they put in for other characters can
  // form new runs.
  if (RetirarEspacos) {
    std::string unico;
    for (char c : texto)
      if (!(c == ' ' && !unico.empty() && unico.back() == ' ')) unico += c;
    texto = std::move(unico);
  }
  if (SubstituirQuebrasLinha && !platform::Trim(texto).empty()) {
    // The pair must go before the lone carriage return; the other way round one Windows line break
    // would count as two.
    texto = SubstituirTexto(SubstituirTexto(texto, "\r\n", "\n"), "\r", "\n");
    if (QuebraLinha != "\n") texto = SubstituirTexto(texto, "\n", QuebraLinha);
  }
  return platform::Trim(texto);
}

int RetornarPosEx(const std::string& SubStr, const std::string& S, int Offset) {
  // Positions count from 1 and 0 means not found, so the index is shifted on the way in and out:
  // looking for b in abcb from 3 gives 4.
  if (Offset < 1 || SubStr.empty()) return 0;
  const size_t p = S.find(SubStr, static_cast<size_t>(Offset - 1));
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// --- field checks -----------------------------------------------------------------------

bool ValidarNumeros(const std::string& s) { return !s.empty() && core::ApenasNumeros(s); }

bool ValidarAAMM(const std::string& AAMM) {
  if (AAMM.size() != 4 || !ValidarNumeros(AAMM)) return false;
  const int mes = ParaInt(AAMM.substr(2, 2));
  return mes >= 1 && mes <= 12;
}

bool ValidarCodigoUF(int codigo) { return Contem(kDFeCodigosUF, codigo); }

bool ValidarUF(const std::string& UF) {
  // Holds the 27 states and EX, in capitals; another spelling does not match.
  static const std::set<std::string> ufs = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA",
                                            "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI", "RJ", "RN",
                                            "RS", "RO", "RR", "SC", "SP", "SE", "TO", "EX"};
  return ufs.count(UF) > 0;
}

bool ValidarCNPJ(const std::string& Value) { return ValidarResultado(validation::ValidarCNPJ(Value)); }
bool ValidarCPF(const std::string& Value) { return ValidarResultado(validation::ValidarCPF(Value)); }
bool ValidarCNPJouCPF(const std::string& Value) { return ValidarResultado(validation::ValidarCNPJouCPF(Value)); }
bool ValidarIE(const std::string& IE, const std::string& UF) {
  return ValidarResultado(validation::ValidarIE(IE, UF));
}
bool ValidarGTIN(const std::string& Value) { return ValidarResultado(validation::ValidarGTIN(Value)); }
bool ValidarPrefixoGTIN(const std::string& Value) { return ValidarResultado(validation::ValidarPrefixoGTIN(Value)); }

bool ValidarMod(int modelo, double versao) {
  if (versao >= 4.0) return modelo == 1 || modelo == 2;
  return modelo == 1;
}

bool ValidarMunicipio(int Municipio) {
  if (Municipio == 9999999) return true;
  const std::string s = std::to_string(Municipio);
  for (int especial : kDFeMunicipiosEspeciais)
    if (s.size() >= 6 && s.substr(0, 6) == std::to_string(especial).substr(0, 6)) return Contem(kDFeMunicipiosEspeciais, Municipio);
  if (s.size() != 7 || !ValidarCodigoUF(ParaInt(s.substr(0, 2))) || s.substr(2, 4) == "0000") return false;
  int soma = 0;
  for (int i = 0; i < 6; ++i) {
    // Weights 1 and 2 alternate, and a product of two digits counts as the sum of its digits. For
    // 3550308 this gives 3 + 1 + 5 + 0 + 3 + 0 = 12, so the last digit has to be 8.
    const int produto = (s[i] - '0') * (i % 2 == 0 ? 1 : 2);
    soma += produto >= 10 ? produto / 10 + produto % 10 : produto;
  }
  const int dv = soma % 10 == 0 ? 0 : 10 - soma % 10;
  return dv == s[6] - '0';
}

// Answers 1 for a code in the country table, 0 for one outside it whose check digit is right, and
// -1 otherwise. For 1058 the sum is 4 + 0 + 10 = 14, the remainder 3 and the expected digit 8.
int16_t ValidarCodigoPais(int iPais) {
  std::string s = std::to_string(iPais < 0 ? -iPais : iPais);
  if (s.size() < 4) s = std::string(4 - s.size(), '0') + s;
  if (Contem(kDFePaises, iPais)) return 1;
  const int soma = (s[0] - '0') * 4 + (s[1] - '0') * 3 + (s[2] - '0') * 2;
  const int r = soma % 11;
  const int d4 = s[3] - '0';
  if (((r == 0 || r == 1) && d4 == 0) || d4 == 11 - r) return 0;
  return -1;
}

bool ValidarCListServ(int cListServ) { return Contem(kDFeCListServ, cListServ); }

bool ValidarISUF(const std::string& isuf) {
  const std::string d = TrazSomenteNumeros(isuf);
  if (d.size() < 9) return false;
  int soma = 0;
  for (int i = 0; i < 9; ++i) soma += (d[i] - '0') * (9 - i);
  int dv = 11 - soma % 11;
  if (dv >= 10) dv = 0;
  return d[8] - '0' == dv;
}

bool ValidaNVE(const std::string& AValue) {
  auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  auto digito = [](char c) { return c >= '0' && c <= '9'; };
  return AValue.size() == 6 && letra(AValue[0]) && letra(AValue[1]) &&
         std::all_of(AValue.begin() + 2, AValue.end(), digito);
}

bool ValidaRE(const std::string& AValue) {
  // An empty text and twelve zeros both stand for no number given, and both pass.
  if (AValue.empty() || AValue == std::string(12, '0')) return true;
  if (AValue.size() != 12 || !ValidarNumeros(AValue)) return false;
  const int ano = ParaInt(AValue.substr(0, 2));
  const int atual = AnoAtualDoisDigitos();
  return ano >= atual - 1 && ano <= atual + 1 && AValue.substr(9, 3) != "000";
}

bool ValidaDrawback(const std::string& AValue) {
  std::string d = TrazSomenteNumeros(AValue);
  // The 11-digit form has the year in four digits; dropping the first two brings it to the 9-digit
  // form checked below.
  if (d.size() == 11) d = d.substr(2);
  if (d.size() != 9) return false;
  const int ano = ParaInt(d.substr(0, 2));
  const int atual = AnoAtualDoisDigitos();
  if (ano < atual - 2 || ano > atual + 2) return false;
  return validation::Modulo11(d.substr(0, 8), 2, 9) == d.substr(8, 1);
}

bool ValidaRECOPI(const std::string& AValue) {
  if (AValue.size() != 20 || !ValidarNumeros(AValue)) return false;
  // The second check digit also covers the first, so its sum runs over 19 digits instead of 18.
  return validation::Modulo11(AValue.substr(0, 18), 1, 18) == AValue.substr(18, 1) &&
         validation::Modulo11(AValue.substr(0, 19), 1, 19) == AValue.substr(19, 1);
}

// --- other helpers ----------------------------------------------------------------------

std::string CalcularHashCSRT(const std::string& ACSRT, const std::string& AChave) {
  const std::string dados = platform::Utf8ToAnsi(ACSRT + AChave);
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(dados.data(), dados.size(), md, &len, EVP_sha1(), nullptr);
  // The raw digest bytes are encoded, not their hexadecimal text; len limits the view to the 20
  // bytes SHA-1 writes into the larger buffer.
  return core::LbEncodeBase64A(std::string_view(reinterpret_cast<const char*>(md), len));
}

std::string FormatarNumeroDocumentoFiscal(const std::string& AValue) {
  std::string s = platform::Trim(AValue);
  // Shorter numbers get zeros in front and longer ones keep their first nine digits: 1234 becomes
  // 000.001.234.
  s = s.size() < 9 ? std::string(9 - s.size(), '0') + s : s.substr(0, 9);
  return s.substr(0, 3) + "." + s.substr(3, 3) + "." + s.substr(6, 3);
}

// --- UTC offset -------------------------------------------------------------------------

void TTimeZoneConf::SetModoDeteccao(TTimeZoneModoDeteccao AValue) {
  FModoDeteccao = AValue;
  // A text kept from an earlier manual setting would be misleading in the other modes, so it goes.
  // Entering manual mode with no text starts from the system offset, so GetUTC has something to
  // return.
  if (AValue != tzManual)
    FTimeZoneStr.clear();
  else if (FTimeZoneStr.empty())
    FTimeZoneStr = GetUTCSistema();
}

void TTimeZoneConf::SetTimeZoneStr(const std::string& AValue) { FTimeZoneStr = AValue; }

// Hands out a copy made while the lock is held, so the caller can read it later without the mutex.
TTimeZoneConf TimeZoneConfGlobal() {
  std::lock_guard lock(TravaTimeZone());
  return TimeZoneConfProcesso();
}

void SetTimeZoneConfGlobal(const TTimeZoneConf& AConf) {
  std::lock_guard lock(TravaTimeZone());
  TimeZoneConfProcesso() = AConf;
}

std::string GetUTCSistema() {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  // tm_gmtoff is in seconds east of UTC. The sign is split off before the division into hours and
  // minutes: -10800 gives -180 minutes and -03:00, 19800 gives +05:30.
  const long minutos = local.tm_gmtoff / 60;
  const long abs = minutos < 0 ? -minutos : minutos;
  return std::string(minutos < 0 ? "-" : "+") + Campo(abs / 60, 2) + ":" + Campo(abs % 60, 2);
}

bool IsHorarioDeVerao(platform::TDateTime ADataHora) {
  const platform::DateParts data = platform::DecodeDateTime(ADataHora);
  const int dia = static_cast<int>(platform::EncodeDate(data.Year, data.Month, data.Day));
  // A season is named after the year it ends in, so December and the following January fall in the
  // same one. Months from March to September lie after its end and come out as standard time.
  const int temporada = data.Month >= 10 ? data.Year + 1 : data.Year;
  if (temporada - 1 > 2018 || temporada >= 2020) return false;
  const int inicio = temporada - 1 == 2018 ? NesimoDomingo(2018, 11, 1) : NesimoDomingo(temporada - 1, 10, 3);
  int fim = NesimoDomingo(temporada, 2, 3);
  // With Easter on 5 April, 49 days earlier is 15 February; when that is also the third Sunday,
  // the end moves to the 22nd.
  if (fim == Pascoa(temporada) - 49) fim += 7;  // the Sunday before Carnival
  // Clocks go back at the first moment of the end Sunday, so that day is standard time.
  return dia >= inicio && dia < fim;
}

std::string GetUTC(const std::string& UF, platform::TDateTime ADataHora) {
  return GetUTC(UF, ADataHora, TimeZoneConfGlobal());
}

// The system and manual modes ignore both the state and the date; in system mode the offset is
// that of the present moment, not of ADataHora.
std::string GetUTC(const std::string& UF, platform::TDateTime ADataHora, const TTimeZoneConf& AConf) {
  switch (AConf.ModoDeteccao()) {
    case tzSistema: return GetUTCSistema();
    case tzManual: return AConf.TimeZoneStr();
    case tzPorUF: break;
  }
  // An empty state and the codes 90 and 91 are treated as DF, which has summer time.
  const std::string uf = (UF.empty() || UF == "90" || UF == "91") ? std::string("DF") : UF;
  static const std::set<std::string> menos4 = {"AM", "RR", "RO", "MT", "MS"};
  static const std::set<std::string> verao = {"MT", "MS", "GO", "MG", "ES", "RJ", "SP", "PR", "SC", "RS", "DF"};
  int horas = menos4.count(uf) ? 4 : (uf == "AC" ? 5 : 3);
  if (verao.count(uf) && IsHorarioDeVerao(ADataHora)) --horas;
  // One zero in front is enough, as horas stays between 2 and 5. In summer time MT goes from 4 to
  // 3 and gives -03:00.
  return "-0" + std::to_string(horas) + ":00";
}

}  // namespace vx::invoice
