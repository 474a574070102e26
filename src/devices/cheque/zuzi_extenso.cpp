/*
 * Turns a decimal amount into words for a cheque. A language object holds the number words and
 * four unit words, and TraduzValor splits the rounded amount into a whole part and a fraction,
 * spelling each in groups of up to three digits. TZUZiExtenso owns one such object, replaces it
 * when the language changes and keeps the last value together with its text. A change of language,
 * format, zero rule or unit word drops that pair, so a caller sets those first and the value
 * afterwards.
 */
#include "devices/cheque/zuzi_extenso.h"

#include "devices/cheque/chq_tabelas.h"
#include "devices/numero_campo.h"
#include "platform/exception.h"

namespace vx::devices {

namespace {

// These values index the rows of kPalavrasExtenso, so they must follow the row order of that
// table.
enum IndiceIdiomaExtenso { kExtensoPT = 0, kExtensoES = 1, kExtensoEN = 2 };

// N is deduced from both arrays, so a word list of another length fails to compile instead of
// leaving words unset.
template <std::size_t N>
void CopiaPalavras(std::string (&pDestino)[N], const std::array<const char*, N>& pOrigem) {
  for (std::size_t i = 0; i < N; ++i) pDestino[i] = pOrigem[i];
}

}  // namespace

// --- the language base -----------------------------------------------------------------

void TZUZiExtensoIdiomaClass::Palavras(const TPalavrasExtenso& p) {
  fsZero = p.Zero;
  fsConjuncao = p.Conjuncao;
  fsPreposicao = p.Preposicao;
  CopiaPalavras(fsUnidade, p.Unidade);
  CopiaPalavras(fsDez, p.Dez);
  CopiaPalavras(fsDezenas, p.Dezenas);
  CopiaPalavras(fsCentenas, p.Centenas);
  CopiaPalavras(fsMilharSin, p.MilharSin);
  CopiaPalavras(fsMilharPlu, p.MilharPlu);
}

// Reads fsFormato, which must therefore be stored before the call. A format other than dollar or
// kilo takes the Padrao words. The four entries are, in order, whole singular, whole plural,
// fraction singular, fraction plural.
void TZUZiExtensoIdiomaClass::Unidades(const TPalavrasExtenso& p) {
  const auto& u = fsFormato == extDolar ? p.Dolar : fsFormato == extQuilo ? p.Quilo : p.Padrao;
  fsInteiro = u[0];
  fsInteiros = u[1];
  fsDecimal = u[2];
  fsDecimais = u[3];
}

void TZUZiExtensoIdiomaClass::AtribuirValoresDefault() {}
void TZUZiExtensoIdiomaClass::AtribuirReal() {}
void TZUZiExtensoIdiomaClass::AtribuirDolar() {}
void TZUZiExtensoIdiomaClass::AtribuirQuilo() {}

// The format goes back first because the table languages pick their unit words by it while
// refilling.
void TZUZiExtensoIdiomaClass::Clear() {
  fsFormato = extPadrao;
  fsZeroAEsquerda = true;
  AtribuirValoresDefault();
}

// The format is stored before the hook runs, since Unidades reads it. Setting the same format
// again returns early and leaves the unit words as they are.
void TZUZiExtensoIdiomaClass::SetFormato(TZUZiExtensoFormato pFormato) {
  if (pFormato == fsFormato) return;
  fsFormato = pFormato;
  switch (pFormato) {
    case extDolar: AtribuirDolar(); break;
    case extQuilo: AtribuirQuilo(); break;
    default: AtribuirReal(); break;
  }
}

// The conjunction goes in only when there is text before it, so the first word never starts with
// one.
void TZUZiExtensoIdiomaClass::Junta(std::string& pTexto, const std::string& pPalavra) const {
  if (!pTexto.empty()) pTexto += " " + fsConjuncao + " ";
  pTexto += pPalavra;
}

// Takes 0 to 999; zero gives an empty text. For 342 it joins fsCentenas[3], fsDezenas[2] and
// fsUnidade[1].
std::string TZUZiExtensoIdiomaClass::TresDigitos(int32_t pNumero) const {
  const int32_t h = pNumero / 100;
  const int32_t t = pNumero / 10 % 10;
  int32_t u = pNumero % 10;
  std::string texto;
  // Entry 0 is the word for exactly 100; entry 1 serves 101 to 199.
  if (h > 0) texto = fsCentenas[(h == 1 && t == 0 && u == 0) ? 0 : h];
  if (t > 0) {
    if (t == 1) {
      Junta(texto, fsDez[u]);
      // The words for 10 to 19 already cover the last digit, so it is cleared or 15 would get its
      // five twice.
      u = 0;
    } else {
      Junta(texto, fsDezenas[t - 2]);
    }
  }
  if (u > 0) Junta(texto, fsUnidade[u - 1]);
  return texto;
}

// Expects a whole part from 1 to 999999999999: zero has no words here, and digits above the
// billions group would be cut off by the modulo. 2000015 gives the groups 0, 2, 0, 15.
std::string TZUZiExtensoIdiomaClass::PalavrasInteiro(int64_t pInteiro, bool pTemFracao) const {
  // Billions, millions, thousands, units.
  const int32_t grupos[4] = {static_cast<int32_t>(pInteiro / 1000000000 % 1000),
                             static_cast<int32_t>(pInteiro / 1000000 % 1000),
                             static_cast<int32_t>(pInteiro / 1000 % 1000), static_cast<int32_t>(pInteiro % 1000)};
  std::string texto;
  for (int g = 0; g < 4; ++g) {
    // An empty group is skipped with its scale word, so 1000005 does not mention thousands.
    if (grupos[g] == 0) continue;
    // The conjunction stands only before the units group, and only when no fraction follows;
    // otherwise a comma is used, because TraduzValor puts the conjunction before the fraction.
    if (!texto.empty()) texto += (g < 3 || pTemFracao) ? ", " : " " + fsConjuncao + " ";
    texto += TresDigitos(grupos[g]);
    if (g < 3) texto += " " + (grupos[g] == 1 ? fsMilharSin[g] : fsMilharPlu[g]);
  }
  // The preposition is for amounts ending in a million or billion word: 2000000 gets it, 2000500
  // does not.
  if (grupos[2] == 0 && grupos[3] == 0 && !fsPreposicao.empty()) texto += " " + fsPreposicao;
  if (!texto.empty()) texto += " " + (pInteiro == 1 ? fsInteiro : fsInteiros);
  return texto;
}

std::string TZUZiExtensoIdiomaClass::TraduzValor(const platform::Decimal& pValor) {
  // 99999999999999 with two decimals is 999999999999.99, whose twelve whole digits are what the
  // four groups of PalavrasInteiro can hold. The limit is tested before rounding.
  static const platform::Decimal kMaximo = platform::Decimal::DeInteiro(99999999999999, 2);
  if (pValor > kMaximo) throw platform::Exception("Valor acima do permitido");
  const bool quilo = fsFormato == extQuilo;
  // Grams are thousandths of the unit; cents hundredths.
  // The count of them through the one number writer, rounded on the decimal's own digits (ABNT
  // NBR 5891: halves to even), so that the whole part and the cents are the ones the POS sent.
  const int64_t escala = quilo ? 1000 : 100;
  const devices::TNumeroEscrito n =
      devices::EscreveNumero(pValor, devices::CampoNumerico("cheque.extenso", quilo ? 3 : 2, 0));
  if (!n.Aceito) throw platform::Exception("Valor inválido: " + n.Motivo);
  // 1234.56 arrives as 123456 cents and splits into 1234 and 56; 1.5 kilos arrives as 1500 grams
  // and splits into 1 and 500.
  const int64_t inteiro = n.Unidades / escala;
  const int64_t fracao = n.Unidades % escala;
  std::string texto;
  // Below one unit the zero word appears only if fsZeroAEsquerda is on, and without a unit word.
  // With it off, 0.50 starts at the cents and zero gives an empty text.
  if (inteiro > 0)
    texto = PalavrasInteiro(inteiro, fracao > 0);
  else if (fsZeroAEsquerda)
    texto = fsZero;
  if (fracao > 0) {
    if (!texto.empty()) texto += " " + fsConjuncao + " ";
    // The fraction is at most 99 cents or 999 grams, so one call of TresDigitos covers it.
    texto += TresDigitos(static_cast<int32_t>(fracao)) + " " + (fracao == 1 ? fsDecimal : fsDecimais);
  }
  return texto;
}

// --- the languages ---------------------------------------------------------------------

TZUZiExtensoIdiomaCustom::TZUZiExtensoIdiomaCustom() { AtribuirValoresDefault(); }
// Unidades is not called, so Clear leaves unit words already set by the caller in place.
void TZUZiExtensoIdiomaCustom::AtribuirValoresDefault() { Palavras(kPalavrasExtenso[kExtensoPT]); }

// fLinha has to be set before the words are loaded, as it chooses the row.
TZUZiExtensoIdiomaTabela::TZUZiExtensoIdiomaTabela(int32_t pLinha) : fLinha(pLinha) {
  TZUZiExtensoIdiomaTabela::AtribuirValoresDefault();
}
void TZUZiExtensoIdiomaTabela::AtribuirValoresDefault() {
  Palavras(kPalavrasExtenso[fLinha]);
  Unidades(kPalavrasExtenso[fLinha]);
}
// The three overrides can be alike because SetFormato has already stored the new format, and
// Unidades selects by it.
void TZUZiExtensoIdiomaTabela::AtribuirReal() { Unidades(kPalavrasExtenso[fLinha]); }
void TZUZiExtensoIdiomaTabela::AtribuirDolar() { Unidades(kPalavrasExtenso[fLinha]); }
void TZUZiExtensoIdiomaTabela::AtribuirQuilo() { Unidades(kPalavrasExtenso[fLinha]); }

TZUZiExtensoIdiomaPTBr::TZUZiExtensoIdiomaPTBr() : TZUZiExtensoIdiomaTabela(kExtensoPT) {}
TZUZiExtensoIdiomaES::TZUZiExtensoIdiomaES() : TZUZiExtensoIdiomaTabela(kExtensoES) {}
TZUZiExtensoIdiomaEN::TZUZiExtensoIdiomaEN() : TZUZiExtensoIdiomaTabela(kExtensoEN) {}

std::string TZUZiExtensoIdiomaPTBr::TraduzValor(const platform::Decimal& pValor) {
  static const platform::Decimal kMil = platform::Decimal::DeInteiro(1000);
  static const platform::Decimal kDoisMil = platform::Decimal::DeInteiro(2000);
  std::string texto = TZUZiExtensoIdiomaClass::TraduzValor(pValor);
  // Decided on the amount the words say (to the cent, halves to even, as the base writes it): 999.995
  // is written "Hum Mil Reais", as the cheque's figures say 1.000,00.
  const platform::Decimal escrito = pValor.Arredonda(2, platform::Decimal::Regra::MetadePar);
  // rfind from position 0 is a test for the start of the text. Amounts such as 1.00 or 1000000
  // fall outside the range and stay as the base wrote them.
  if (fsFormato == extPadrao && escrito >= kMil && escrito < kDoisMil && texto.rfind("Um", 0) == 0)
    texto.replace(0, 2, "Hum");
  return texto;
}

// --- the component ---------------------------------------------------------------------

namespace {

// Any value without a case of its own gets the custom language, so the result is never null.
std::unique_ptr<TZUZiExtensoIdiomaClass> NovoIdiomaExtenso(TZUZiExtensoIdioma pIdioma) {
  switch (pIdioma) {
    case idiPortuguesBr: return std::make_unique<TZUZiExtensoIdiomaPTBr>();
    case idiEspanhol: return std::make_unique<TZUZiExtensoIdiomaES>();
    case idiIngles: return std::make_unique<TZUZiExtensoIdiomaEN>();
    default: return std::make_unique<TZUZiExtensoIdiomaCustom>();
  }
}

}  // namespace

// Clear creates the language object, which the other methods use without a null test.
TZUZiExtenso::TZUZiExtenso() { Clear(); }

void TZUZiExtenso::Clear() {
  fsValor = platform::Decimal::DeInteiro(0);
  fsTexto.clear();
  fsIdioma = idiCustom;
  // The new object starts in extPadrao with the leading zero on, so format and zero rule are reset
  // too.
  fsIdiomaObj = NovoIdiomaExtenso(idiCustom);
}

// Putting the value back to zero lets SetValor convert the earlier non-zero amount again; its
// equality test would otherwise return early with the text gone.
void TZUZiExtenso::Descarta() {
  fsValor = platform::Decimal::DeInteiro(0);
  fsTexto.clear();
}

// The conversion comes first: if it throws, the earlier value and text both stay.
void TZUZiExtenso::SetValor(const platform::Decimal& pValor) {
  if (pValor == fsValor) return;
  fsTexto = fsIdiomaObj->TraduzValor(pValor);
  fsValor = pValor;
}

// The new language object has the default format and zero rule, so set those after the language.
void TZUZiExtenso::SetIdioma(TZUZiExtensoIdioma pIdioma) {
  if (pIdioma == fsIdioma) return;
  fsIdiomaObj = NovoIdiomaExtenso(pIdioma);
  fsIdioma = pIdioma;
  Descarta();
}

void TZUZiExtenso::SetFormato(TZUZiExtensoFormato pFormato) {
  fsIdiomaObj->SetFormato(pFormato);
  Descarta();
}

void TZUZiExtenso::SetZeroAEsquerda(bool pValue) {
  fsIdiomaObj->SetZeroAEsquerda(pValue);
  Descarta();
}

// pCampo points to one of the unit word members; in the custom language the component's own copy
// answers instead.
std::string TZUZiExtenso::Palavra(CampoPalavra pCampo, const std::string& pProprio) const {
  return fsIdioma != idiCustom ? (*fsIdiomaObj).*pCampo : pProprio;
}

// Changing a unit word of a built-in language switches to the custom one. Format and zero rule
// carry over, but the other three unit words become empty: setting StrMoeda while in English
// leaves StrMoedas blank. A value equal to the current word changes nothing and keeps the
// language.
void TZUZiExtenso::SetPalavra(CampoPalavra pCampo, std::string& pProprio, const std::string& pValue) {
  if ((*fsIdiomaObj).*pCampo == pValue) return;
  if (fsIdioma != idiCustom) {
    const TZUZiExtensoFormato formato = fsIdiomaObj->Formato();
    const bool zero = fsIdiomaObj->ZeroAEsquerda();
    fsIdiomaObj = NovoIdiomaExtenso(idiCustom);
    fsIdiomaObj->SetFormato(formato);
    fsIdiomaObj->SetZeroAEsquerda(zero);
    fsIdioma = idiCustom;
    fsInteiro.clear();
    fsInteiros.clear();
    fsDecimal.clear();
    fsDecimais.clear();
  }
  // This must follow the clearing above, since pProprio is one of those four strings.
  pProprio = pValue;
  (*fsIdiomaObj).*pCampo = pValue;
  Descarta();
}

// Each accessor pairs a language member with the component's field of the same name; a mixed pair
// would read or store the wrong word.
std::string TZUZiExtenso::StrMoeda() const { return Palavra(&TZUZiExtensoIdiomaClass::fsInteiro, fsInteiro); }
std::string TZUZiExtenso::StrMoedas() const { return Palavra(&TZUZiExtensoIdiomaClass::fsInteiros, fsInteiros); }
std::string TZUZiExtenso::StrCentavo() const { return Palavra(&TZUZiExtensoIdiomaClass::fsDecimal, fsDecimal); }
std::string TZUZiExtenso::StrCentavos() const { return Palavra(&TZUZiExtensoIdiomaClass::fsDecimais, fsDecimais); }
void TZUZiExtenso::SetStrMoeda(const std::string& v) { SetPalavra(&TZUZiExtensoIdiomaClass::fsInteiro, fsInteiro, v); }
void TZUZiExtenso::SetStrMoedas(const std::string& v) {
  SetPalavra(&TZUZiExtensoIdiomaClass::fsInteiros, fsInteiros, v);
}
void TZUZiExtenso::SetStrCentavo(const std::string& v) { SetPalavra(&TZUZiExtensoIdiomaClass::fsDecimal, fsDecimal, v); }
void TZUZiExtenso::SetStrCentavos(const std::string& v) {
  SetPalavra(&TZUZiExtensoIdiomaClass::fsDecimais, fsDecimais, v);
}

// SetFormato has already dropped the old pair, so a conversion that throws leaves zero and an
// empty text, unlike SetValor. The format stays in force for later calls.
std::string TZUZiExtenso::ValorToTexto(TZUZiExtensoFormato pFormato, const platform::Decimal& pValor) {
  SetFormato(pFormato);
  fsTexto = fsIdiomaObj->TraduzValor(pValor);
  fsValor = pValor;
  return fsTexto;
}

}  // namespace vx::devices
