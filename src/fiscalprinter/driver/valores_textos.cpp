/*
 * Checks and rounds amounts on their decimal form before they reach a printer field, and prepares
 * the texts and files around them. A value either comes back as field characters or units, or is
 * refused with a message carrying the value and the reason. Limit checks and truncation share one
 * scaling step that yields a magnitude, so the sign is handled apart. The text functions return
 * new strings and leave their input alone, and a file is replaced only after its new contents have
 * been fully written and closed.
 */
#include "fiscalprinter/driver/valores_textos.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "core/settings/format_settings.h"
#include "core/temp_file.h"
#include "fiscalprinter/driver/ecf_tipos.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

// --- numbers -----------------------------------------------------------------------------------

namespace {

// The refusal names the value as it came (the POS's own digits, not a rounded double) and why.
[[noreturn]] void RecusaValor(const platform::Decimal& valor, const std::string& motivo) {
  throw EZUZiECFCMDInvalido("Valor fora da faixa da impressora: " + valor.ToString() + " (" + motivo + ")");
}

// Common path of the two functions below, so the characters and the units of a value are accepted
// or refused alike. Unreadable text raises the parser's error before the writer sees it.
devices::TNumeroEscrito EscritoOuRecusa(const platform::Decimal& valor, const devices::TCampoNumerico& campo) {
  valor.ExigeLegivel();
  devices::TNumeroEscrito r = devices::EscreveNumero(valor, campo);
  if (!r.Aceito) RecusaValor(valor, r.Motivo);
  return r;
}

}  // namespace

std::string EscreveCampoECF(const platform::Decimal& valor, const devices::TCampoNumerico& campo) {
  return EscritoOuRecusa(valor, campo).Texto;
}

int64_t UnidadesCampoECF(const platform::Decimal& valor, const devices::TCampoNumerico& campo) {
  return EscritoOuRecusa(valor, campo).Unidades;
}

// NaN and the infinities come back unchanged. With two decimals 2.665 is a tie as well and goes to
// 2.66, whose last digit is even.
double ArredondaPar(double valor, int32_t casas) {
  // On the decimal the double carries (the POS's own digits): 2.675 is a tie, which goes to
  // 2.68, where the binary 2.67499… would have gone down.
  if (!std::isfinite(valor)) return valor;
  const platform::Decimal d = platform::Decimal::DeDouble(valor).Arredonda(casas, platform::Decimal::Regra::MetadePar);
  const auto exato = d.DoubleExato();
  // When no double carries the rounded decimal exactly, the ordinary conversion is used instead.
  return exato ? *exato : d.ToDouble();
}

// --- the same on the decimal -------------------------------------------------------------------

const platform::Decimal& ValorDoPDV(const platform::Decimal& valor, const char* nome) {
  // Unreadable text is sorted out first, then empty text, then excess precision. The argument
  // itself is returned, so the result must not outlive it.
  valor.ExigeLegivel();
  if (valor.GetTipo() == platform::Decimal::Tipo::Vazio)
    throw EZUZiECFCMDInvalido(std::string("Valor inválido para ") + nome + ": vazio");
  // More significant digits than a double keeps are more than any printer field keeps: refused
  // as the POS wrote them rather than rounded into another number at some field further on.
  if (valor.Finito() && !valor.DoubleExato()) {
    // The money limit is tested first so that a huge amount is reported as such and not as a
    // matter of digit count.
    if (valor.Abs() > devices::LimiteMonetario()) RecusaValor(valor, "além do limite monetário");
    RecusaValor(valor, valor.Expoente() < 0 ? "mais casas decimais do que o campo tem" : "mais dígitos do que o campo tem");
  }
  return valor;
}

// The exponent shows how many decimals are in use: 1.25 is 125 × 10^-2, so it fits two decimals
// but not one. Zero fits whatever its exponent, and NaN or an infinity passes, so ExigeCasas does
// not stand in for ExigeValorFinito.
bool CabeEmCasas(const platform::Decimal& valor, int32_t casas) {
  return !valor.Finito() || valor.Zero() || valor.Expoente() >= -casas;
}

void ExigeCasas(const platform::Decimal& valor, int32_t casas) {
  if (!CabeEmCasas(valor, casas)) RecusaValor(valor, "mais casas decimais do que o campo tem");
}

platform::Decimal ArredondaPar(const platform::Decimal& valor, int32_t casas) { return valor.Arredonda(casas, platform::Decimal::Regra::MetadePar); }

// Differs from ArredondaPar only on ties: at two decimals 0.125 becomes 0.13 here and 0.12 there,
// and -0.125 becomes -0.13.
platform::Decimal ArredondaLongeDoZero(const platform::Decimal& valor, int32_t casas) {
  return valor.Arredonda(casas, platform::Decimal::Regra::MetadeLongeDoZero);
}

namespace {

// The value's magnitude times 10^casas after the rule, when it is a count 64 bits hold.
std::optional<int64_t> UnidadesDecimal(const platform::Decimal& valor, int32_t casas, platform::Decimal::Regra regra) {
  const auto digitos = valor.DigitosEscalados(casas, regra);
  // Eighteen digits always fit in 64 bits, so the conversion below cannot overflow; anything
  // longer is answered as no value.
  if (!digitos || digitos->size() > 18) return std::nullopt;
  return std::stoll(*digitos);
}

}  // namespace

// The rounding to nine decimals comes first so that a tiny shortfall does not cost a unit:
// 2.9999999996 gives 3, while 2.9 gives 2 and -7.5 gives -7.
int64_t TruncFix(const platform::Decimal& valor) {
  const auto unidades = UnidadesDecimal(valor, 0, platform::Decimal::Regra::NoveDepoisCorta);
  if (!unidades) RecusaValor(valor, "além do que o campo conta");
  // The units are a magnitude, so the sign is put back here.
  return valor.Negativo() ? -*unidades : *unidades;
}

void ExigeValorFinito(const platform::Decimal& valor, const char* nome) {
  valor.ExigeLegivel();
  if (valor.Finito()) return;
  // Empty and NaN are singled out; what remains of the non-finite values is an infinity, told
  // apart by its sign.
  const char* texto = valor.GetTipo() == platform::Decimal::Tipo::Vazio ? "vazio"
                      : valor.GetTipo() == platform::Decimal::Tipo::NaN ? "NaN"
                                                               : (valor.Negativo() ? "-INF" : "INF");
  throw EZUZiECFCMDInvalido(std::string("Valor inválido para ") + nome + ": " + texto);
}

// The finite check must precede the comparisons, which mean nothing for NaN.
void ExigeValorAte(const platform::Decimal& valor, int32_t casas, int64_t maximo) {
  valor.ExigeLegivel();
  if (!valor.Finito()) RecusaValor(valor, "não é um número");
  if (valor.Abs() > devices::LimiteMonetario()) RecusaValor(valor, "além do limite monetário");
  // Compared after rounding, because rounding can add a digit: with two decimals and a maximum of
  // 999, 9.994 passes as 999, but 9.995 rounds to 1000 and is refused.
  const auto unidades = UnidadesDecimal(valor, casas, platform::Decimal::Regra::MetadePar);
  if (!unidades || *unidades > maximo) RecusaValor(valor, "mais dígitos do que o campo tem");
}

void ExigeValorNoCampo(const platform::Decimal& valor, int32_t casas, int32_t digitos) {
  int64_t maximo = std::numeric_limits<int64_t>::max();
  // For 1 to 18 digits the maximum is that many nines: 4 digits give 10000 less 1, or 9999. Other
  // widths keep the 64-bit maximum, as 10^19 would overflow.
  if (digitos > 0 && digitos < 19) {
    maximo = 1;
    for (int32_t i = 0; i < digitos; ++i) maximo *= 10;
    --maximo;
  }
  ExigeValorAte(valor, casas, maximo);
}

std::string TextoDoValor(const platform::Decimal& valor) { return core::FloatToStr(valor); }

namespace {

// Whether the digit string a (no leading zeros) is below b (no leading zeros).
bool MenorDigitos(const std::string& a, const std::string& b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

// a - b for digit strings, a >= b, without leading zeros ("" for zero).
std::string SubtraiDigitos(const std::string& a, const std::string& b) {
  std::string r = a;
  int emprestimo = 0;
  for (size_t i = 0; i < r.size(); ++i) {
    const size_t ia = r.size() - 1 - i;
    // Column subtraction from the right: in 102 - 5, 2 - 5 borrows and gives 7, 0 less the borrow
    // gives 9 and borrows again, and 1 less the borrow gives 0; the leading zero is then dropped,
    // leaving "97".
    int d = (r[ia] - '0') - emprestimo - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    emprestimo = d < 0 ? 1 : 0;
    r[ia] = static_cast<char>('0' + (d + 10 * emprestimo));
  }
  const size_t p = r.find_first_not_of('0');
  return p == std::string::npos ? std::string() : r.substr(p);
}

}  // namespace

platform::Decimal QuocienteECF(const platform::Decimal& a, const platform::Decimal& b) {
  if (!a.Finito() || !b.Finito() || b.Zero()) return platform::Decimal::NaN();
  if (a.Zero()) return DecimalECF(0);
  constexpr int32_t kCasas = 18;
  // a/b × 10^kCasas = Da × 10^(Ea − Eb + kCasas) / Db, divided digit by digit.
  const int64_t escala = static_cast<int64_t>(a.Expoente()) - b.Expoente() + kCasas;
  std::string numerador = a.Digitos(), divisor = b.Digitos();
  // Zeros are appended to one side only, so that both become whole numbers and no digit is lost
  // before the division.
  if (escala >= 0) numerador.append(static_cast<size_t>(escala), '0');
  else divisor.append(static_cast<size_t>(-escala), '0');
  std::string quociente, resto;
  for (char c : numerador) {
    resto += c;
    const size_t p = resto.find_first_not_of('0');
    // Leading zeros must go, because MenorDigitos compares lengths before digits.
    resto = p == std::string::npos ? std::string() : resto.substr(p);
    char q = '0';
    // The remainder stays below ten times the divisor, so this runs nine times at most and q
    // remains a digit.
    while (!MenorDigitos(resto, divisor)) {
      resto = SubtraiDigitos(resto, divisor);
      ++q;
    }
    quociente += q;
  }
  const size_t p = quociente.find_first_not_of('0');
  std::string texto = p == std::string::npos ? std::string("0") : quociente.substr(p);
  // The extra digit records whether anything was left over. 1/3 gives eighteen 3s and a final 1;
  // without it, a quotient just above a tie would be rounded as an exact tie.
  texto += resto.empty() ? '0' : '1';
  if (a.Negativo() != b.Negativo()) texto.insert(0, 1, '-');
  // One more than kCasas, to account for the digit just appended.
  return platform::Decimal::Parse(texto + "e-" + std::to_string(kCasas + 1));
}

std::string AjustaLinhas(const std::string& Texto, int32_t Colunas, int32_t NumMaxLinhas) {
  // A width below one column would never consume the text.
  const size_t colunas = static_cast<size_t>(std::max(1, Colunas));
  std::string texto;
  texto.reserve(Texto.size());
  for (size_t i = 0; i < Texto.size(); ++i)
    if (!(Texto[i] == '\r' && i + 1 < Texto.size() && Texto[i + 1] == '\n')) texto += Texto[i];
  std::string saida;
  int32_t linhas = 0;
  size_t inicio = 0;
  while ((NumMaxLinhas <= 0 || linhas < NumMaxLinhas) && inicio < texto.size()) {
    const size_t resta = texto.size() - inicio;
    // P counted from 1 within what remains, as the cut rule is written.
    const size_t lf = texto.find('\n', inicio);
    // p is the position just after the line's last character, so the line holds p - 1 characters;
    // 0 means no LF remains.
    size_t p = lf == std::string::npos ? 0 : lf - inicio + 1;
    // An LF right after a full line still counts as that line's end, which avoids an extra empty
    // line.
    if (p > colunas + 1) p = colunas + 1;
    if (p == 0) p = std::min(resta, colunas) + 1;
    // Positions outside the remaining text read as '\0', so the look-back below works on empty
    // lines too.
    auto em = [&](size_t pos) { return pos >= 1 && pos <= resta ? texto[inicio + pos - 1] : '\0'; };
    // With 5 columns, "abcd<b>x" would be cut after "<"; p goes from 6 to 8 and the line becomes
    // "abcd<b>", leaving "x" for the next.
    if (em(p - 1) == '<' || (em(p - 2) == '<' && em(p - 1) == '/')) p += 2;
    // The two added positions can pass the end of the text, hence the limit.
    saida.append(texto, inicio, std::min(p - 1, resta));
    saida += '\n';
    ++linhas;
    // An LF at the cut is consumed with the line. p is 1 only when an LF stands there, so every
    // turn moves forward.
    inicio += em(p) == '\n' ? p : p - 1;
  }
  if (saida.empty()) saida = "\n";
  return saida;
}

std::string RemoveStrings(const std::string& Texto, const std::vector<std::string>& Sequencias) {
  std::vector<const std::string*> ordem;
  for (const auto& s : Sequencias) ordem.push_back(&s);
  std::stable_sort(ordem.begin(), ordem.end(), [](const std::string* a, const std::string* b) {
    return a->size() > b->size();
  });
  std::string r = Texto;
  // Each pass works on the previous result. Removing "ab" and "abc" from "xabcy" gives "xy";
  // taking "ab" first would leave "xcy".
  for (const std::string* s : ordem) r = SubstituiTexto(r, *s, "");
  return r;
}

std::string SubstituiTexto(const std::string& texto, const std::string& de, const std::string& para) {
  // An empty pattern matches at every position without advancing, so the loop would never end.
  if (de.empty()) return texto;
  std::string saida;
  size_t inicio = 0;
  for (size_t achado = texto.find(de); achado != std::string::npos; achado = texto.find(de, inicio)) {
    saida.append(texto, inicio, achado - inicio);
    saida += para;
    // The search resumes after the match in the original text, so a `para` that contains `de` is
    // not replaced again, and "aaa" with "aa" turned into "b" gives "ba".
    inicio = achado + de.size();
  }
  saida.append(texto, inicio);
  return saida;
}

// --- texts and files ---------------------------------------------------------------------------

std::string UmaLinha(const std::string& texto) {
  // Breaks inside the text are deleted, not turned into spaces: "a\r\nb" becomes "ab".
  std::string linha = platform::TrimRight(texto);
  std::erase(linha, '\r');
  std::erase(linha, '\n');
  return linha;
}

void GravaArquivoAoLado(const std::string& Arquivo, const std::string& Conteudo) {
  struct stat info {};
  // A name that does not exist yet passes, since stat then fails.
  if (::stat(Arquivo.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    throw platform::Exception("Não foi possível gravar o arquivo \"" + Arquivo + "\": não é um arquivo comum");
  core::TArquivoTemporario novo(core::CriaArquivoTemporarioAoLado(Arquivo));
  std::FILE* f = std::fopen(novo.Nome().c_str(), "wb");
  const bool gravou = f != nullptr && std::fwrite(Conteudo.data(), 1, Conteudo.size(), f) == Conteudo.size();
  // Closed even after a failed write, and its result counts: buffered bytes may reach the disk,
  // and fail, only here.
  const bool fechou = f != nullptr && std::fclose(f) == 0;
  if (!gravou || !fechou)
    throw platform::Exception("Não foi possível gravar o arquivo \"" + Arquivo + "\": " + std::strerror(errno));
  // The existing file is untouched up to this point, so an earlier error leaves its old contents
  // intact.
  core::SubstituiArquivo(novo.Nome(), Arquivo);
  novo.Liberar();
}

}  // namespace vx::fiscalprinter
