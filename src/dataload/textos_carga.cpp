// Cleaning of the back office's texts before they are written: accents restored or removed,
// capitalisation, name splitting, markup removal, document masks and the search texts that
// the POS front end searches (words, separator-split variants and word prefixes).
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

// ---- regular expressions (UTF-8)

struct TRegexCargaDeleter {
  void operator()(pcre2_code* p) const { pcre2_code_free(p); }
};
using TRegexCarga = std::unique_ptr<pcre2_code, TRegexCargaDeleter>;

// Patterns must be valid UTF-8, because PCRE2_NO_UTF_CHECK skips that test. PCRE2_UTF makes a
// class such as "[âàáãä]" match whole characters; without it the class would match single bytes
// and tear accented letters apart. A pattern that does not compile throws TVexollException with
// the pattern and PCRE2's message.
TRegexCarga CompilaRegexCarga(std::string_view pPadrao) {
  int erro = 0;
  PCRE2_SIZE posicao = 0;
  pcre2_code* codigo = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pPadrao.data()), pPadrao.size(),
                                     PCRE2_UTF | PCRE2_NO_UTF_CHECK, &erro, &posicao, nullptr);
  if (!codigo) {
    PCRE2_UCHAR mensagem[256];
    pcre2_get_error_message(erro, mensagem, sizeof mensagem);
    throw core::TVexollException("Expressão regular inválida \"" + std::string(pPadrao) +
                                 "\": " + reinterpret_cast<const char*>(mensagem));
  }
  return TRegexCarga(codigo);
}

// Every match of pRegex replaced by pPor ("$1" names a group).
// The text holds only ASCII characters.
bool AsciiCarga(std::string_view pTexto) {
  // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
  // less than 0x80.
  return std::all_of(pTexto.begin(), pTexto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A blank between each pair of a character of pPrimeiro followed by one of pSegundo, pairs
// taken left to right without overlapping: the substitution of "(first)(second)" by "$1 $2".
template <class TPrimeiro, class TSegundo>
std::string SeparaParesCarga(const std::string& pTexto, TPrimeiro pPrimeiro, TSegundo pSegundo) {
  std::string saida;
  saida.reserve(pTexto.size() + 8);
  for (size_t i = 0; i < pTexto.size(); ++i) {
    saida += pTexto[i];
    // The second character of a pair is copied here and skipped by the loop, so it cannot open the
    // next pair. With digit then letter, "1A2B" gives "1 A2 B".
    if (i + 1 < pTexto.size() && pPrimeiro(pTexto[i]) && pSegundo(pTexto[i + 1])) {
      saida += ' ';
      saida += pTexto[++i];
    }
  }
  return saida;
}

// These two tests must accept the same characters as the patterns "([0-9])([A-Z])" and
// "([A-Z])([0-9])", since SeparaTiposDeCaracteres uses them in place of those patterns for ASCII
// texts.
bool DigitoCarga(char c) { return c >= '0' && c <= '9'; }
bool LetraMaiusculaCarga(char c) { return c >= 'A' && c <= 'Z'; }

// Tries at most twice: first with a buffer of twice the text plus 16, then with the exact size
// PCRE2 reported. A failure other than lack of room returns the text unchanged instead of
// throwing, so callers can chain substitutions without checking each one.
std::string SubstituiRegexCarga(const pcre2_code* pRegex, const std::string& pTexto, std::string_view pPor) {
  if (pTexto.empty()) return pTexto;
  std::string saida(pTexto.size() * 2 + 16, '\0');
  for (int tentativa = 0; tentativa < 2; ++tentativa) {
    PCRE2_SIZE tamanho = saida.size();
    const int r = pcre2_substitute(pRegex, reinterpret_cast<PCRE2_SPTR>(pTexto.data()), pTexto.size(), 0,
                                   PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr, nullptr,
                                   reinterpret_cast<PCRE2_SPTR>(pPor.data()), pPor.size(),
                                   reinterpret_cast<PCRE2_UCHAR*>(saida.data()), &tamanho);
    if (r >= 0) {
      // On success tamanho is the length written without the closing zero, so the resize cuts off
      // the unused rest of the buffer.
      saida.resize(tamanho);
      return saida;
    }
    if (r != PCRE2_ERROR_NOMEMORY) {
      // Not valid UTF-8: the text is kept as it came.
      return pTexto;
    }
    // With PCRE2_SUBSTITUTE_OVERFLOW_LENGTH a full buffer does not end the count: tamanho now
    // holds the size the whole result needs, and the second attempt fits.
    saida.assign(tamanho + 1, '\0');
  }
  return pTexto;
}

// Compiles the pattern on each call, so it suits patterns given by a caller; the fixed ones live
// in TPadroesTextoCarga. An invalid pattern throws here, while a failed match only returns the
// text as it came.
std::string SubstituiRegexCarga(std::string_view pPadrao, const std::string& pTexto, std::string_view pPor) {
  const TRegexCarga r = CompilaRegexCarga(pPadrao);
  return SubstituiRegexCarga(r.get(), pTexto, pPor);
}

// The fixed patterns, compiled once.
struct TPadroesTextoCarga {
  // The pattern finds lower-case accented vowels; the pair gives the plain letter for either wish
  // of RetiraAcento, so "é" can become "e" or "E" with one compiled pattern.
  std::vector<std::pair<TRegexCarga, std::pair<const char*, const char*>>> Acentos;  // pattern, (lower, upper)
  std::vector<std::pair<TRegexCarga, const char*>> Maiusculas;
  TRegexCarga Simbolos;
  TRegexCarga Especiais;  // ChrEspeciais
  TRegexCarga DigitoLetra;
  TRegexCarga LetraDigito;
  TPadroesTextoCarga() {
    const std::array<std::array<const char*, 3>, 5> acentos = {{{"[âàáãä]", "a", "A"},
                                                                {"[êèéë]", "e", "E"},
                                                                {"[îìíï]", "i", "I"},
                                                                {"[õôòóö]", "o", "O"},
                                                                {"[ûúùü]", "u", "U"}}};
    for (const auto& a : acentos) Acentos.emplace_back(CompilaRegexCarga(a[0]), std::make_pair(a[1], a[2]));
    const std::array<std::array<const char*, 2>, 5> maiusculas = {
        {{"[ÂÀÁÃÄ]", "A"}, {"[ÊÈÉË]", "E"}, {"[ÎÌÍÏ]", "I"}, {"[ÕÔÒÓÖ]", "O"}, {"[ÛÚÙÜ]", "U"}}};
    for (const auto& m : maiusculas) Maiusculas.emplace_back(CompilaRegexCarga(m[0]), m[1]);
    Simbolos = CompilaRegexCarga("[ªº°¹²³¢£©®™±÷‰½¼¾…]");
    Especiais = CompilaRegexCarga(TServicoCargaClass::ChrEspeciais());
    DigitoLetra = CompilaRegexCarga("([0-9])([A-Z])");
    LetraDigito = CompilaRegexCarga("([A-Z])([0-9])");
  }
  // Built on the first call, and C++ makes that safe when several threads arrive together. Later
  // calls only read the compiled patterns, which PCRE2 allows threads to share. If a pattern fails
  // to compile, the exception reaches the caller and the next call tries the construction again.
  static const TPadroesTextoCarga& Instancia() {
    static const TPadroesTextoCarga p;
    return p;
  }
};

// ---- plain text helpers

std::string TrocaTodosCarga(std::string pTexto, std::string_view pDe, std::string_view pPara) {
  // An empty pDe would be found at the same position over and over, and the loop below would not
  // end.
  if (pDe.empty()) return pTexto;
  std::string saida;
  size_t inicio = 0;
  for (size_t p = pTexto.find(pDe); p != std::string::npos; p = pTexto.find(pDe, inicio)) {
    saida.append(pTexto, inicio, p - inicio);
    saida.append(pPara);
    // The search goes on after the match in the source text, so replaced text is not searched
    // again, and a blank used up by one match cannot begin the next: replacing " nao " in " nao
    // nao " changes the first word only.
    inicio = p + pDe.size();
  }
  if (inicio == 0) return pTexto;
  saida.append(pTexto, inicio, std::string::npos);
  return saida;
}

}  // namespace

// Upper or lower case by the Windows-1252 case pairs, never the machine's locale: ASCII, the
// Latin-1 letters (two-byte UTF-8 forms "C3 xx") and Š š, Œ œ, Ž ž, Ÿ ÿ.
std::string CaixaLatinaCarga(std::string pTexto, bool pMaiuscula) {
  // The pairs outside "C3 xx" as (upper, lower) second bytes, all after C5 but ÿ (C3 BF).
  static constexpr unsigned char kParesC5[][2] = {{0xA0, 0xA1}, {0x92, 0x93}, {0xBD, 0xBE}};
  // Each change keeps the byte count, so the text is edited in place. Characters outside the
  // listed pairs stay as they are, and so does a lead byte at the very end with nothing after it.
  for (size_t i = 0; i < pTexto.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(pTexto[i]);
    if (c < 0x80) {
      pTexto[i] = pMaiuscula ? platform::UpperAscii(pTexto[i]) : platform::LowerAscii(pTexto[i]);
    } else if (c == 0xC3 && i + 1 < pTexto.size()) {
      unsigned char d = static_cast<unsigned char>(pTexto[i + 1]);
      // ÿ is the one letter whose pair has another lead byte: C3 BF becomes C5 B8. It is handled
      // before the range below, which moves the second byte by 0x20, as in é (C3 A9) to É (C3 89).
      // That range leaves out B7, the division sign, just as the lower-case one leaves out 97, the
      // multiplication sign.
      if (pMaiuscula && d == 0xBF) {
        pTexto[i] = static_cast<char>(0xC5);
        pTexto[i + 1] = static_cast<char>(0xB8);
      } else if (pMaiuscula && d >= 0xA0 && d <= 0xBE && d != 0xB7) {
        pTexto[i + 1] = static_cast<char>(d - 0x20);
      } else if (!pMaiuscula && d >= 0x80 && d <= 0x9E && d != 0x97) {
        pTexto[i + 1] = static_cast<char>(d + 0x20);
      }
      ++i;
    } else if (c == 0xC5 && i + 1 < pTexto.size()) {
      unsigned char d = static_cast<unsigned char>(pTexto[i + 1]);
      if (!pMaiuscula && d == 0xB8) {
        pTexto[i] = static_cast<char>(0xC3);
        pTexto[i + 1] = static_cast<char>(0xBF);
      }
      // The comparison uses d, read before any change, so a letter just swapped is not swapped
      // back by a later pair.
      for (const auto& par : kParesC5)
        if (d == (pMaiuscula ? par[1] : par[0])) pTexto[i + 1] = static_cast<char>(pMaiuscula ? par[0] : par[1]);
      ++i;
    }
  }
  return pTexto;
}

// The text split at every single blank (empty parts kept).
std::vector<std::string> PartesCarga(const std::string& pTexto) {
  // The result has at least one part: an empty text gives one empty part, and "a  b" gives "a", ""
  // and "b". Callers that want words must skip the empty parts.
  std::vector<std::string> partes;
  size_t inicio = 0;
  for (;;) {
    const size_t p = pTexto.find(' ', inicio);
    partes.push_back(pTexto.substr(inicio, p == std::string::npos ? std::string::npos : p - inicio));
    if (p == std::string::npos) break;
    inicio = p + 1;
  }
  return partes;
}

// Only ASCII letters are folded. Bytes compare as unsigned, which puts accented letters after the
// ASCII ones, and a word sorts right before longer words that begin with it. Texts that differ
// only in ASCII case count as equal, so a stable sort keeps their order.
bool MenorSemCaixaCarga(const std::string& a, const std::string& b) {
  // The order of the lower-cased texts, without making them.
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(platform::LowerAscii(a[i]));
    const auto y = static_cast<unsigned char>(platform::LowerAscii(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// The first pN characters (code points) of a UTF-8 text.
std::string InicioCarga(const std::string& pTexto, size_t pN) {
  // Steps over the continuation bytes (10xxxxxx) after each lead byte, so an accented letter is
  // not cut in half. A pN beyond the text's length gives the whole text.
  size_t i = 0;
  for (size_t n = 0; i < pTexto.size() && n < pN; ++n) {
    ++i;
    while (i < pTexto.size() && (static_cast<unsigned char>(pTexto[i]) & 0xC0) == 0x80) ++i;
  }
  return pTexto.substr(0, i);
}

namespace {


// The characters that split a word into its parts in the search texts.
constexpr std::string_view kSeparadoresBuscaCarga = "-+/:,;#%$&*()_{}|<>.@'\"[]";

}  // namespace

// ---- accents ----------------------------------------------------------------------------

std::string TServicoCargaClass::Acentua(const std::string& pTexto) {
  // The match is by exact case and bytes, so a pair with blanks around it needs them in the text:
  // "nao" at the very start or end stays. Fragments without the first letter, such as "umero",
  // serve both "Numero" and "numero". A replacement ending in a blank can double one: "Cod. 5"
  // becomes "Código  5".
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 33> kPares = {{
      {" nao ", " não "},
      {" indisp.", " indisponível"},
      {"Servico ", "Serviço "},
      {" servico", " serviço"},
      {"Modulo ", "Módulo "},
      {" modulo ", " módulo "},
      {"onexao", "onexão"},
      {"umero", "úmero"},
      {"artao", "artão"},
      {"CARTAO", "CARTÃO"},
      {"opcao", "opção"},
      {"iferenca", "iferença"},
      {"ejeicao", "ejeição"},
      {"eguranca", "egurança"},
      {"odigo", "ódigo"},
      {"nvalid", "nválid"},
      {"TRN ", "Transação "},
      {"acao", "ação"},
      {"ssao", "ssão"},
      {"ebito", "ébito"},
      {"redito", "rédito"},
      {"Saida", "Saída"},
      {" saida", " saída"},
      {"transferencia", "transferência"},
      {"deposito", "depósito"},
      {"Devolucao", "Devolução"},
      {"VLR ", "VALOR "},
      {"vlr ", "valor "},
      {"ORIG ", "ORIGINAL "},
      {"C/", "COM "},
      {"c/", "com "},
      {"Cod.", "Código "},
      {"Inv.", "Inválido "},
  }};
  std::string texto = pTexto;
  // The pairs run in table order, each over the result of those before it, so a new pair must be
  // checked against what earlier ones produce.
  for (const auto& [de, para] : kPares) texto = TrocaTodosCarga(std::move(texto), de, para);
  return texto;
}

// The text is a regular expression, one character class, in which '?' is literal. RetiraAcento
// compares its argument with this text to choose the precompiled pattern, and its shortcut for
// ASCII texts lists the ASCII members by hand, so a change here must be made there too.
std::string TServicoCargaClass::ChrEspeciais() {
  return "[\x7f\xc2\x85\xc2\x89?\xc2\x91\xc2\x92\xc2\x99\xc2\xa2\xc2\xa3\x01]";
}

// An empty pEspeciais skips the special characters, the text of ChrEspeciais uses the pattern
// compiled once, and anything else is compiled on each call and throws if invalid. Matches become
// blanks, while the symbols are deleted: "1º" gives "1". With aUpper the plain letters put in
// place of lower-case accented ones are capitals as well.
std::string TServicoCargaClass::RetiraAcento(const std::string& pEspeciais, bool aUpper, const std::string& pTexto) {
  const auto& p = TPadroesTextoCarga::Instancia();
  std::string texto = aUpper ? core::UpperCase(pTexto) : pTexto;
  const bool especiaisPadrao = pEspeciais == ChrEspeciais();
  // No accent, symbol or other letter matches a text of ASCII characters; of the special
  // characters only DEL, '?' and SOH can be there.
  if (AsciiCarga(texto) && (pEspeciais.empty() || especiaisPadrao)) {
    if (especiaisPadrao)
      for (char& c : texto)
        if (c == '\x7f' || c == '?' || c == '\x01') c = ' ';
    return texto;
  }
  for (const auto& [regex, troca] : p.Acentos)
    texto = SubstituiRegexCarga(regex.get(), texto, aUpper ? troca.second : troca.first);
  texto = TrocaTodosCarga(std::move(texto), "ç", aUpper ? "C" : "c");
  for (const auto& [regex, troca] : p.Maiusculas) texto = SubstituiRegexCarga(regex.get(), texto, troca);
  texto = TrocaTodosCarga(std::move(texto), "Ç", "C");
  texto = TrocaTodosCarga(std::move(texto), "µ", "=");
  // Runs before the special characters, so a character found in both sets is deleted here and
  // leaves no blank.
  texto = SubstituiRegexCarga(p.Simbolos.get(), texto, "");
  texto = TrocaTodosCarga(std::move(texto), "µ", "=");
  if (especiaisPadrao) texto = SubstituiRegexCarga(p.Especiais.get(), texto, " ");
  else if (!pEspeciais.empty()) texto = SubstituiRegexCarga(pEspeciais, texto, " ");
  return texto;
}

// ---- capitalisation and names -----------------------------------------------------------

std::string TServicoCargaClass::PrimeiraMaiuscula(const std::string& pTexto, bool pRestanteMinuscula,
                                                  bool pIniciaisMaiusculas) {
  // Entries are compared with the upper-cased word, so they must be in capitals. They are looked
  // up only for words of fewer than five characters; a longer entry would have no effect.
  static constexpr std::array<std::string_view, 35> kMinusculas = {
      "DA",  "DE",  "DO", "DAS", "DES", "DOS", "AO", "PARA", "COMO", "ESTE", "ESTA", "NÃO",
      "NAO", "ATÉ", "ATE", "POR", "EM", "NO",  "NA", "QUAL", "COM",  "OS",   "SER",  "SERA",
      "SERÁ", "AS", "A",  "E",   "I",  "O",   "U",  "À",    "ÀS",   "É",    "OU"};
  static constexpr std::array<std::string_view, 6> kSiglas = {"NFC", "NF", "CF", "C/C", "CC", "CF/NF"};
  // With both flags on, "JOSE DA SILVA" is first lowered, then its first letter raised to "Jose da
  // silva"; the word loop lowers "da" and capitalises "Silva", giving "Jose da Silva".
  std::string texto = pRestanteMinuscula ? CaixaLatinaCarga(pTexto, false) : pTexto;
  texto = core::Trim(texto);
  if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z') texto[0] = platform::UpperAscii(texto[0]);
  // The added blank and the " ." put each real word strictly between the first and last parts,
  // which the loop leaves out. Empty parts from repeated blanks do not count towards the limit of
  // 49 words; words past it keep the case they have by now.
  auto palavras = PartesCarga(" " + texto + " .");
  int visitadas = 0;
  // The first part is the empty one before the leading blank, the last the sentinel.
  for (size_t i = 1; i + 1 < palavras.size() && visitadas < 49; ++i) {
    std::string& w = palavras[i];
    if (w.empty()) continue;
    ++visitadas;
    const std::string upper = CaixaLatinaCarga(w, true);
    const size_t ponto = w.find('.');
    // Two or more dots, the first not leading, mark an abbreviation: "s.a." becomes "S.A.". This
    // and the fiscal abbreviations below apply even when pIniciaisMaiusculas is off.
    if (ponto != std::string::npos && ponto != 0 && std::count(w.begin(), w.end(), '.') >= 2) {
      w = upper;
    } else if (upper == "NFC-E") {
      w = "NFC-e";
    } else if (upper == "NF-E") {
      w = "NF-e";
    } else if (std::find(kSiglas.begin(), kSiglas.end(), upper) != kSiglas.end()) {
      w = upper;
    } else if (pIniciaisMaiusculas) {
      const size_t n = core::Utf8Length(w);
      // Counted in characters, not bytes, so an accent does not push a word over the limit. Five
      // or more get a capital and a lower-case rest; up to three become capitals unless listed,
      // which is why "BOM" and "BOA" are tested first. A four-character word outside the list
      // keeps its case.
      if (n >= 5) {
        const std::string primeira = InicioCarga(w, 1);
        w = CaixaLatinaCarga(primeira, true) + CaixaLatinaCarga(w.substr(primeira.size()), false);
      } else if (std::find(kMinusculas.begin(), kMinusculas.end(), upper) != kMinusculas.end()) {
        w = CaixaLatinaCarga(w, false);
      } else if (upper == "BOM") {
        w = "Bom";
      } else if (upper == "BOA") {
        w = "Boa";
      } else if (n <= 3) {
        w = upper;
      }
    }
  }
  // Drops the sentinel. The empty first part then yields one leading blank in the join, which the
  // final Trim removes; repeated blanks between words survive.
  palavras.pop_back();
  std::string saida;
  for (size_t i = 0; i < palavras.size(); ++i) saida += (i ? " " : "") + palavras[i];
  return core::Trim(saida);
}

// pNome is also an input: if it is empty on entry, or the full name has fewer than two words, both
// outputs stay untouched. Otherwise the surname is built from the last word backwards and the
// words left over form the first names.
void TServicoCargaClass::SeparaNomes(const std::string& pNomeCompleto, std::string& pNome, std::string& pSobrenome) {
  if (pNome.empty()) return;
  const auto w = PartesCarga(core::Trim(pNomeCompleto));
  const size_t n = w.size();
  if (n < 2) return;
  // W1..Wn are w[0]..w[n-1]; k counts the words still free for the first names.
  const auto W = [&](size_t k) -> const std::string& { return w[k - 1]; };
  const auto maiuscula = [](const std::string& s) { return CaixaLatinaCarga(s, true); };
  pSobrenome = W(n);
  size_t k = n - 1;
  static constexpr std::array<std::string_view, 10> kSufixos = {"FILHO",  "FILHA",  "NETO", "NETA", "SOBRINHO",
                                                                "SOBRINHA", "JUNIOR", "JÚNIOR", "JR.", "JR"};
  // A family suffix is not a surname by itself, so it takes the word before it: "Joao Carlos Souza
  // Filho" gives "Joao Carlos" and "Souza Filho".
  if (std::find(kSufixos.begin(), kSufixos.end(), maiuscula(W(n))) != kSufixos.end() && k >= 1) {
    pSobrenome = W(k) + " " + pSobrenome;
    --k;
  }
  // A surname joined by "e" takes both sides: "Ana Souza e Silva" gives "Ana" and "Souza e Silva".
  // Requiring k above 2 leaves at least one word for the first name.
  if (k > 2 && maiuscula(W(k)) == "E") {
    pSobrenome = W(k - 1) + " " + W(k) + " " + pSobrenome;
    k -= 2;
  }
  static constexpr std::array<std::string_view, 6> kLigacoes = {"DA", "DO", "DAS", "DOS", "DE", "DI"};
  if (k > 1 && std::find(kLigacoes.begin(), kLigacoes.end(), maiuscula(W(k))) != kLigacoes.end()) {
    pSobrenome = W(k) + " " + pSobrenome;
    --k;
    // The word before the particle joins too if a first name remains and the lengths add up to
    // less than 30, so the surname has at most 30 characters with the added blank. "Ana Paula
    // Costa da Silva" gives "Ana Paula" and "Costa da Silva", while "Maria da Silva" stops at "da
    // Silva".
    if (k > 2 && core::Utf8Length(pSobrenome) + core::Utf8Length(W(k)) < 30) {
      pSobrenome = W(k) + " " + pSobrenome;
      --k;
    }
  }
  pNome = W(1);
  for (size_t i = 2; i <= k; ++i) pNome += " " + W(i);
}

// ---- search texts -----------------------------------------------------------------------

// Whether pPalavra's starts are already given by pAnterior, the word walked before it: a word
// found inside it. A word longer than the starts kept gives no more starts than its first
// characters do, and those are given when pAnterior begins with them; looking for the whole of
// two long words inside one another would cost the product of their lengths.
bool PalavraRepetidaBusca(std::string_view pAnterior, std::string_view pPalavra) {
  // The bytes of its first characters kept.
  size_t cabeca = 0;
  for (size_t n = 0; cabeca < pPalavra.size() && n < kInicioMaximoBusca + 1; ++n) {
    ++cabeca;
    while (cabeca < pPalavra.size() && (static_cast<unsigned char>(pPalavra[cabeca]) & 0xC0) == 0x80) ++cabeca;
  }
  // A word no longer than the head counts as repeated wherever it stands inside the previous one;
  // a longer word only when both begin with the same head, a comparison of bounded cost.
  if (cabeca == pPalavra.size()) return pAnterior.find(pPalavra) != std::string_view::npos;
  return pAnterior.substr(0, cabeca) == pPalavra.substr(0, cabeca);
}

// Returns only the proper starts of the words, each after a blank: "casa" gives " c ca cas". The
// whole words are not in the result, so MontaBuscaTransacao puts the text itself in front of it.
std::string TServicoCargaClass::SplitPalavras(const std::string& pTexto) {
  std::string texto = TrocaTodosCarga(pTexto, "\r\n", " ");
  std::replace(texto.begin(), texto.end(), '\r', ' ');
  std::replace(texto.begin(), texto.end(), '\n', ' ');
  auto palavras = PartesCarga(texto);
  // Parts are gathered here and added after the loop, since a push_back during it could invalidate
  // its iterators. "AB-12" stays as a word and also adds "AB" and "12"; "(abc)" adds nothing, as
  // its trimmed form has no inner blank.
  std::string compostas;
  for (const auto& palavra : palavras) {
    std::string partes = palavra;
    for (char& c : partes)
      if (kSeparadoresBuscaCarga.find(c) != std::string_view::npos) c = ' ';
    partes = core::Trim(partes);
    if (partes.find(' ') != std::string::npos) compostas += partes + " ";
  }
  if (!core::Trim(compostas).empty())
    for (auto& parte : PartesCarga(compostas)) palavras.push_back(std::move(parte));
  std::stable_sort(palavras.begin(), palavras.end(), MenorSemCaixaCarga);
  std::string saida;
  std::string anterior(kSeparadoresBuscaCarga);
  // Walking the sorted list backwards puts a longer word before its own beginnings: after
  // "casaco", "casa" is found inside it and skipped. The sort ignores ASCII case but the
  // repetition test does not, so "CASA" and "casa" each give their starts.
  for (size_t i = palavras.size(); i-- > 0;) {
    const std::string& palavra = palavras[i];
    // Empty words sort first, so meeting one here means that nothing but empty words is left.
    if (palavra.empty()) break;
    const bool repetida = PalavraRepetidaBusca(anterior, palavra);
    anterior = palavra;
    if (repetida) continue;
    // The loop stops before n, so the extra 1 lets a long word reach a start of kInicioMaximoBusca
    // characters, while a shorter word stops one character before its end.
    const size_t n = std::min(core::Utf8Length(core::Trim(palavra)), kInicioMaximoBusca + 1);
    for (size_t k = 1; k < n; ++k) saida += " " + InicioCarga(palavra, k);
  }
  return saida;
}

// Joins the upper-cased text with variants split at separators and between digits and letters,
// then returns the distinct words in sorted order: "ab-12c" gives "12 12C AB AB-12C C".
// Upper-casing comes first because the splits know only A to Z; an accented letter next to a digit
// is not separated.
std::string TServicoCargaClass::SeparaTiposDeCaracteres(const std::string& pTexto) {
  const auto& p = TPadroesTextoCarga::Instancia();
  const std::string U = CaixaLatinaCarga(core::Trim(pTexto), true);
  const auto semSeparadores = [](std::string s) {
    for (char& c : s)
      if (c == '.' || c == '-' || c == '/' || c == '_') c = ' ';
    return s;
  };
  std::string saida = U;
  bool variantes = false;
  const auto acrescenta = [&](const std::string& t) {
    saida += " " + t;
    variantes = true;
  };
  const std::string T1 = semSeparadores(U);
  if (T1 != U) acrescenta(T1);
  if (std::any_of(U.begin(), U.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // An ASCII text is split without the patterns, to the same result.
    const bool ascii = AsciiCarga(U);
    const auto digitoLetra = [&](const std::string& t) {
      return ascii ? SeparaParesCarga(t, DigitoCarga, LetraMaiusculaCarga)
                   : SubstituiRegexCarga(p.DigitoLetra.get(), t, "$1 $2");
    };
    const auto letraDigito = [&](const std::string& t) {
      return ascii ? SeparaParesCarga(t, LetraMaiusculaCarga, DigitoCarga)
                   : SubstituiRegexCarga(p.LetraDigito.get(), t, "$1 $2");
    };
    // Splitting both ways and then each way alone keeps the partial forms searchable. For "A1B"
    // the three variants are "A 1 B", "A1 B" and "A 1B", and the result is "1 1B A A1 A1B B". The
    // comparisons avoid adding some texts again; repeated words are removed at the end anyway.
    std::string T = letraDigito(digitoLetra(T1));
    if (T != T1) acrescenta(T);
    const std::string S = semSeparadores(U);
    T = digitoLetra(S);
    if (T != U && T != T1) acrescenta(T);
    T = letraDigito(S);
    if (T != T1 && T != S) acrescenta(T);
  }
  // Without a variant the text keeps its word order and repeated words; sorting and removal of
  // duplicates happen only past this point.
  if (!variantes) return U;
  std::vector<std::string> palavras;
  for (auto& w : PartesCarga(saida))
    if (!w.empty()) palavras.push_back(std::move(w));
  std::stable_sort(palavras.begin(), palavras.end(), MenorSemCaixaCarga);
  std::string resultado;
  for (size_t i = 0; i < palavras.size(); ++i)
    if (i == 0 || palavras[i] != palavras[i - 1]) resultado += palavras[i] + " ";
  return core::Trim(resultado);
}

// Each document goes in both as given and masked, so a search can find either form; the one
// pParTipoPessoa chooses the mask for both. A standard exception is handed to FalhaOperacao and,
// if that returns, the result is empty.
std::string TServicoCargaClass::MontaBuscaTransacao(const std::string& pParRazaoSocial,
                                                    const std::string& pParNomeFantasia,
                                                    const std::string& DocDocumentoParticipante,
                                                    const std::string& pDocOsNumeroDeSerie,
                                                    const std::string& pDocOsModelo, const std::string& pDocOsMarca,
                                                    const std::string& pCupNumero, const std::string& pTrnValor,
                                                    const std::string& pParTipoPessoa,
                                                    const std::string& pParDocumento) {
  try {
    std::string texto;
    for (const std::string& parte :
         {pParRazaoSocial, pParNomeFantasia, pParDocumento, DocumentoMascara(pParTipoPessoa, pParDocumento, false),
          DocDocumentoParticipante, DocumentoMascara(pParTipoPessoa, DocDocumentoParticipante, false),
          core::Trim(pTrnValor), core::Trim(pCupNumero), pDocOsMarca, pDocOsModelo, pDocOsNumeroDeSerie})
      texto += parte + "\r\n";
    // Upper-casing comes before the tag removal, so "<br>" is caught as "<BR>". The whole tag must
    // go before the lone "<" and ">", or "BR" would stay behind as a word.
    texto = RetiraAcento(ChrEspeciais(), true, texto);
    for (std::string_view tag : {"\r\n", "<BR>", "<", ">"}) texto = TrocaTodosCarga(std::move(texto), tag, " ");
    // Added after the upper-casing to keep the mixed case of these two words, and before
    // SplitPalavras, so they take part in the word starts as well.
    texto += " FtsTodosFts  FtsAtivoFts ";
    return texto + SplitPalavras(texto);
  } catch (const std::exception& e) {
    FalhaOperacao("MontaBuscaTransacao", e);
    return "";
  }
}

// ---- markup, masks and alignment --------------------------------------------------------

std::string TServicoCargaClass::RemoveTags(const std::string& pTexto) {
  // Whole tags are replaced first, by exact case; another tag loses only its angle brackets, so
  // "<b>" leaves "b". Tags become blanks, but square brackets and braces vanish without one:
  // "a[b]c" gives "abc". The result is not trimmed again.
  std::string texto = core::Trim(pTexto);
  for (std::string_view tag : {"<font size=\"3\">", "</font>", "\r\n", "<BR>", "<", ">"})
    texto = TrocaTodosCarga(std::move(texto), tag, " ");
  std::erase_if(texto, [](char c) { return c == '[' || c == ']' || c == '{' || c == '}'; });
  return texto;
}

// The punctuation goes without leaving a blank, and the field words then become blanks:
// {"Item":"1"} turns into Item1 and then " 1". The words are also replaced inside longer ones.
std::string TServicoCargaClass::RemoveTagsComplementares(const std::string& pTexto) {
  std::string texto = RemoveTags(pTexto);
  std::erase_if(texto, [](char c) { return c == ',' || c == '"' || c == ':'; });
  for (std::string_view palavra : {"Item", "ITEM", "Descricao", "DESCRICAO"})
    texto = TrocaTodosCarga(std::move(texto), palavra, " ");
  return texto;
}

std::string TServicoCargaClass::DocumentoMascara(const std::string& pTipoPessoa, const std::string& pDocumento,
                                                 bool pEstrangeiro) {
  if (pDocumento.empty()) return "";
  // A foreign document is returned as it is, before the person type is looked at. For the others a
  // type besides "0" and "1" gives an empty text.
  if (pEstrangeiro) return pDocumento;
  std::string_view mascara;
  if (pTipoPessoa == "0") mascara = "000.000.000-00";
  else if (pTipoPessoa == "1") mascara = "00.000.000/0000-00";
  else return "";
  // The digits fill the mask's places in order; places left without a digit stay blank and
  // a trailing run of them is dropped.
  const std::string digitos = core::TrazSomenteNumeros(pDocumento);
  std::string saida;
  size_t d = 0;
  for (char m : mascara) {
    // With type "0", "12345" fills the mask as "123.45" followed by blanks and punctuation, and
    // the cut after the last digit leaves "123.45". Digits beyond the mask's places are dropped; a
    // document without digits gives an empty text.
    if (m == '0') saida += d < digitos.size() ? digitos[d++] : ' ';
    else saida += m;
  }
  const size_t fim = saida.find_last_of("0123456789");
  return fim == std::string::npos ? "" : saida.substr(0, fim + 1);
}

// Pads on the left up to aTamanho: "7" with 3 and '0' gives "007". A longer text keeps its first
// bytes, so "12345" gives "123". Sizes are in bytes, so an accented letter in UTF-8 takes two
// places.
std::string TServicoCargaClass::AlinhaDir(const std::string& aStr, int aTamanho, char aCaracter) {
  // Must come before the cast, which would turn a negative size into an enormous one.
  if (aTamanho <= 0) return "";
  const size_t n = static_cast<size_t>(aTamanho);
  if (aStr.size() >= n) return aStr.substr(0, n);
  return std::string(n - aStr.size(), aCaracter) + aStr;
}

// Looks for ASCII digits byte by byte, which is sound in UTF-8 because the bytes of longer
// characters are 0x80 or above. An empty text gives false.
bool TServicoCargaClass::TemNumeros(const std::string& pTexto) {
  return std::any_of(pTexto.begin(), pTexto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace vx::dataload
