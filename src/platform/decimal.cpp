/*
 * Keeps numbers as a string of decimal digits, a power of ten, a sign and a kind, so sums,
 * products and rounding do not pass through binary floating point. Text comes in through Le, on
 * which Parse (raises on bad text) and LeOuIlegivel (keeps the bad text) are built. Results of
 * reading and arithmetic go through Normaliza, whose single form operator== depends on.
 * DigitosEscalados does the rounding, both for Arredonda and for money conversion. Sums and
 * products with a value that is not finite give NaN.
 */
#include "platform/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/exception.h"

namespace vx::platform {

namespace {

// No field of any device holds more digits than this; a longer scaled value is cut here
// (still far too long for any field), so a peer's "1e999999999" costs no memory.
constexpr size_t kMaxDigitosEscalados = 4096;

bool EhBranco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// a + b of digit strings (no leading zeros needed).
std::string SomaDigitos(const std::string& a, const std::string& b) {
  // Digits are produced from the last to the first and reversed at the end. The loop goes on while
  // a carry remains, so 95 + 7 gains a third digit.
  std::string r;
  int vai = 0;
  for (size_t i = 0; i < std::max(a.size(), b.size()) || vai; ++i) {
    int s = vai;
    if (i < a.size()) s += a[a.size() - 1 - i] - '0';
    if (i < b.size()) s += b[b.size() - 1 - i] - '0';
    r.push_back(static_cast<char>('0' + s % 10));
    vai = s / 10;
  }
  std::reverse(r.begin(), r.end());
  return r;
}

// a - b of digit strings with a >= b.
std::string SubtraiDigitos(const std::string& a, const std::string& b) {
  std::string r;
  int pede = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    // With a borrow s can fall to -10, as in 0 - 1 - 9; adding 10 keeps the remainder a valid
    // digit, and pede passes the borrow on.
    int s = (a[a.size() - 1 - i] - '0') - pede - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    pede = s < 0;
    r.push_back(static_cast<char>('0' + (s + 10) % 10));
  }
  while (r.size() > 1 && r.back() == '0') r.pop_back();
  std::reverse(r.begin(), r.end());
  return r;
}

int ComparaDigitos(const std::string& a, const std::string& b) {
  auto sa = a.find_first_not_of('0'), sb = b.find_first_not_of('0');
  std::string_view va = sa == std::string::npos ? "" : std::string_view(a).substr(sa);
  std::string_view vb = sb == std::string::npos ? "" : std::string_view(b).substr(sb);
  // Without leading zeros the longer string is the larger number, and for equal lengths text order
  // is numeric order.
  if (va.size() != vb.size()) return va.size() < vb.size() ? -1 : 1;
  int c = va.compare(vb);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string MultiplicaDigitos(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return "";
  // A product has at most as many digits as both factors together. It may start with zeros, which
  // the caller's Normaliza removes.
  std::vector<int> r(a.size() + b.size(), 0);
  for (size_t i = a.size(); i-- > 0;)
    for (size_t j = b.size(); j-- > 0;) {
      int p = (a[i] - '0') * (b[j] - '0') + r[i + j + 1];
      r[i + j + 1] = p % 10;
      // The carry waits in the cell to the left, where the next inner step adds it to its own
      // product.
      r[i + j] += p / 10;
    }
  std::string s;
  for (int d : r) s.push_back(static_cast<char>('0' + d));
  return s;
}

}  // namespace

// Gives each finite value one representation: no zeros at either end of the digits, and zero as
// empty digits with exponent 0 and no sign. "00120" with exponent -2 becomes "12" with exponent
// -1, still 1.2. Other kinds are left alone, since their digitos_ may hold text.
void Decimal::Normaliza() {
  if (tipo_ != Tipo::Finito) return;
  const size_t primeiro = digitos_.find_first_not_of('0');
  if (primeiro == std::string::npos) {
    digitos_.clear();
    expoente_ = 0;
    negativo_ = false;
    return;
  }
  digitos_.erase(0, primeiro);
  size_t fim = digitos_.size();
  while (digitos_[fim - 1] == '0') --fim;
  expoente_ += static_cast<int32_t>(digitos_.size() - fim);
  digitos_.resize(fim);
}

std::optional<Decimal> Decimal::Le(std::string_view texto) {
  while (!texto.empty() && EhBranco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && EhBranco(texto.back())) texto.remove_suffix(1);
  // Blank text is accepted as a default Decimal; nullopt is kept for text that is not a number.
  if (texto.empty()) return Decimal();
  if (texto == "NaN") return NaN();
  if (texto == "INF" || texto == "+INF") return Infinito(false);
  if (texto == "-INF") return Infinito(true);
  Decimal d;
  d.tipo_ = Tipo::Finito;
  size_t i = 0;
  if (texto[i] == '-' || texto[i] == '+') d.negativo_ = texto[i++] == '-';
  size_t algarismos = 0;
  int64_t expoente = 0;
  for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i, ++algarismos) d.digitos_ += texto[i];
  if (i < texto.size() && texto[i] == '.') {
    for (++i; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i, ++algarismos) {
      d.digitos_ += texto[i];
      // Each digit after the point lowers the exponent by one: "12.50" is read as 1250 with
      // exponent -2, then normalised to 125 and -1.
      --expoente;
    }
  }
  // Refuses a lone sign or point, while "5." and ".5" pass because one side has a digit.
  if (algarismos == 0) return std::nullopt;
  if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
    ++i;
    bool menos = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) menos = texto[i++] == '-';
    int64_t e = 0;
    size_t n = 0;
    // The exponent sticks at 1000000000 while the remaining digits are still consumed, so a very
    // long exponent cannot overflow.
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i, ++n) e = std::min<int64_t>(e * 10 + (texto[i] - '0'), 1000000000);
    if (n == 0) return std::nullopt;
    expoente += menos ? -e : e;
  }
  if (i != texto.size()) return std::nullopt;
  // The clamp makes the value fit 32 bits and leaves room for Normaliza to add the trailing zeros
  // it strips.
  d.expoente_ = static_cast<int32_t>(std::clamp<int64_t>(expoente, -1000000000, 1000000000));
  d.Normaliza();
  return d;
}

namespace {

[[noreturn]] void RecusaTexto(std::string_view texto) {
  throw EConvertError("'" + std::string(texto) + "' não é um valor numérico válido");
}

}  // namespace

Decimal Decimal::Parse(std::string_view texto) {
  auto d = Le(texto);
  if (!d) RecusaTexto(texto);
  return *d;
}

Decimal Decimal::LeOuIlegivel(std::string_view texto) {
  if (auto d = Le(texto)) return *d;
  return Ilegivel(texto);
}

Decimal Decimal::Ilegivel(std::string_view texto) {
  Decimal d;
  d.tipo_ = Tipo::Ilegivel;
  // For this kind digitos_ holds the original text, not digits. ToString returns it as it came and
  // ExigeLegivel quotes it in its error, so check tipo_ before doing arithmetic on the field.
  d.digitos_ = std::string(texto);
  return d;
}

void Decimal::ExigeLegivel() const {
  if (tipo_ == Tipo::Ilegivel) RecusaTexto(digitos_);
}

const std::string& Decimal::Vazios() {
  static const std::string vazio;
  return vazio;
}

Decimal Decimal::DeDouble(double valor) {
  if (std::isnan(valor)) return NaN();
  if (std::isinf(valor)) return Infinito(valor < 0);
  char b[64];
  // Without a precision, to_chars writes the shortest digits that read back as the same double, so
  // 0.1 becomes 1e-01 and not its long binary expansion.
  auto [fim, ec] = std::to_chars(b, b + sizeof b, valor, std::chars_format::scientific);
  return Parse(std::string_view(b, static_cast<size_t>(fim - b)));
}

// casas says how many of the digits are decimals: 1250 with 2 is 12.50, stored as "125" with
// exponent -1.
Decimal Decimal::DeInteiro(int64_t unidades, int32_t casas) {
  Decimal d;
  d.tipo_ = Tipo::Finito;
  d.negativo_ = unidades < 0;
  // Unsigned arithmetic gives the magnitude even for the lowest int64, which cannot be negated.
  const uint64_t a = unidades < 0 ? 0ULL - static_cast<uint64_t>(unidades) : static_cast<uint64_t>(unidades);
  d.digitos_ = std::to_string(a);
  d.expoente_ = -casas;
  d.Normaliza();
  return d;
}

Decimal Decimal::Abs() const {
  Decimal d = *this;
  if (d.tipo_ == Tipo::MenosInfinito) d.tipo_ = Tipo::MaisInfinito;
  d.negativo_ = false;
  return d;
}

Decimal Decimal::operator-() const {
  Decimal d = *this;
  // Zero keeps its missing sign, otherwise it would no longer equal a plain zero; NaN, empty and
  // unreadable values come back unchanged.
  if (d.tipo_ == Tipo::MenosInfinito) d.tipo_ = Tipo::MaisInfinito;
  else if (d.tipo_ == Tipo::MaisInfinito) d.tipo_ = Tipo::MenosInfinito;
  else if (d.tipo_ == Tipo::Finito && !d.digitos_.empty()) d.negativo_ = !d.negativo_;
  return d;
}

Decimal Decimal::operator+(const Decimal& o) const {
  if (!Finito() || !o.Finito()) return NaN();
  if (Zero()) return o;
  if (o.Zero()) return *this;
  // Both on the smaller exponent; a gap past any field's reach keeps the larger value alone.
  const int64_t gap = static_cast<int64_t>(expoente_) - o.expoente_;
  if (gap > static_cast<int64_t>(kMaxDigitosEscalados) * 2) return *this;
  if (-gap > static_cast<int64_t>(kMaxDigitosEscalados) * 2) return o;
  std::string a = digitos_, b = o.digitos_;
  const int32_t e = std::min(expoente_, o.expoente_);
  // Padding brings both to the same exponent: 1.5 + 20 is "15" at -1 and "2" at 1, so the second
  // becomes "200" and the sum "215" at -1, or 21.5.
  a.append(static_cast<size_t>(expoente_ - e), '0');
  b.append(static_cast<size_t>(o.expoente_ - e), '0');
  Decimal r;
  r.tipo_ = Tipo::Finito;
  r.expoente_ = e;
  if (negativo_ == o.negativo_) {
    r.digitos_ = SomaDigitos(a, b);
    r.negativo_ = negativo_;
  } else if (ComparaDigitos(a, b) >= 0) {
    r.digitos_ = SubtraiDigitos(a, b);
    r.negativo_ = negativo_;
  } else {
    r.digitos_ = SubtraiDigitos(b, a);
    r.negativo_ = o.negativo_;
  }
  r.Normaliza();
  return r;
}

Decimal Decimal::operator*(const Decimal& o) const {
  if (!Finito() || !o.Finito()) return NaN();
  Decimal r;
  r.tipo_ = Tipo::Finito;
  r.negativo_ = negativo_ != o.negativo_;
  r.digitos_ = MultiplicaDigitos(digitos_, o.digitos_);
  // Added in 64 bits and clamped, because two large exponents could pass the 32-bit range.
  r.expoente_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(expoente_) + o.expoente_, -2000000000, 2000000000));
  r.Normaliza();
  return r;
}

bool Decimal::Ordenavel(const Decimal& o) const {
  auto ok = [](const Decimal& d) { return d.tipo_ != Tipo::NaN && d.tipo_ != Tipo::Vazio && d.tipo_ != Tipo::Ilegivel; };
  return ok(*this) && ok(o);
}

int Decimal::Compara(const Decimal& o) const {
  // 0 here means "no order", not "equal", so a caller that must tell them apart has to ask
  // Ordenavel first.
  if (!Ordenavel(o)) return 0;
  auto classe = [](const Decimal& d) {
    return d.tipo_ == Tipo::MenosInfinito ? -2 : d.tipo_ == Tipo::MaisInfinito ? 2 : 0;
  };
  if (classe(*this) != classe(o)) return classe(*this) < classe(o) ? -1 : 1;
  if (classe(*this) != 0) return 0;
  const Decimal dif = *this - o;
  return dif.Zero() ? 0 : (dif.negativo_ ? -1 : 1);
}

bool Decimal::operator==(const Decimal& o) const {
  if (!Ordenavel(o)) return false;
  // Comparing field by field is enough because normalised values have one form. NaN, empty and
  // unreadable values are unequal even to themselves.
  return tipo_ == o.tipo_ && negativo_ == o.negativo_ && digitos_ == o.digitos_ && expoente_ == o.expoente_;
}

// Returns the digits of the magnitude times 10^casas, rounded by regra; the sign is left to the
// caller. 12.345 with 2 places splits into "1234" and "5": MetadePar keeps 1234, as 4 is even, and
// MetadeLongeDoZero gives 1235.
std::optional<std::string> Decimal::DigitosEscalados(int32_t casas, Regra regra) const {
  if (!Finito()) return std::nullopt;
  if (Zero()) return std::string("0");
  const int64_t e = static_cast<int64_t>(expoente_) + casas;  // value × 10^casas = digitos × 10^e
  if (e >= 0) {
    // Too long a value comes back as 4097 nines. Currency::FromDecimal then finds it out of range
    // and returns nullopt.
    if (digitos_.size() + static_cast<size_t>(std::min<int64_t>(e, kMaxDigitosEscalados)) > kMaxDigitosEscalados)
      return std::string(kMaxDigitosEscalados + 1, '9');
    return digitos_ + std::string(static_cast<size_t>(e), '0');
  }
  if (regra == Regra::NoveDepoisCorta) {
    // To 9 decimals past the kept ones, halves away from zero, then toward zero.
    const Decimal nove = Arredonda(casas + 9, Regra::MetadeLongeDoZero);
    return nove.DigitosEscalados(casas, Regra::Corta);
  }
  const size_t fracao = static_cast<size_t>(-e);
  std::string inteiro = fracao >= digitos_.size() ? std::string() : digitos_.substr(0, digitos_.size() - fracao);
  // The zeros in front keep the rest's place value: 0.0005 with 2 places leaves "05", whose first
  // digit says it is below half.
  std::string resto = fracao >= digitos_.size() ? std::string(fracao - digitos_.size(), '0') + digitos_
                                                : digitos_.substr(digitos_.size() - fracao);
  bool sobe = false;
  if (regra == Regra::MetadeLongeDoZero) {
    sobe = resto[0] >= '5';
  } else if (regra == Regra::MetadePar) {
    if (resto[0] > '5') sobe = true;
    else if (resto[0] == '5') {
      // Only an exact half looks at the last kept digit; any later digit other than zero puts the
      // value above half and rounds it up.
      const bool exata = resto.find_first_not_of('0', 1) == std::string::npos;
      const int ultimo = inteiro.empty() ? 0 : inteiro.back() - '0';
      sobe = !exata || (ultimo % 2 == 1);
    }
  }
  if (inteiro.empty()) inteiro = "0";
  if (sobe) inteiro = SomaDigitos(inteiro, "1");
  const size_t p = inteiro.find_first_not_of('0');
  return p == std::string::npos ? std::string("0") : inteiro.substr(p);
}

Decimal Decimal::Arredonda(int32_t casas, Regra regra) const {
  auto d = DigitosEscalados(casas, regra);
  // A value that is not finite has no digits to round and is returned as it is.
  if (!d) return *this;
  Decimal r;
  r.tipo_ = Tipo::Finito;
  r.negativo_ = negativo_;
  r.digitos_ = *d;
  r.expoente_ = -casas;
  r.Normaliza();
  return r;
}

std::string Decimal::ToString() const {
  switch (tipo_) {
    case Tipo::Vazio: return "";
    case Tipo::NaN: return "NaN";
    case Tipo::MaisInfinito: return "INF";
    case Tipo::MenosInfinito: return "-INF";
    case Tipo::Ilegivel: return digitos_;
    case Tipo::Finito: break;
  }
  if (Zero()) return "0";
  std::string s;
  // Plain positional form while it stays readable; scientific beyond.
  if (expoente_ >= 0 && expoente_ <= 30) {
    s = digitos_ + std::string(static_cast<size_t>(expoente_), '0');
  } else if (expoente_ < 0 && -expoente_ <= 30) {
    const size_t f = static_cast<size_t>(-expoente_);
    // 5 with exponent -3 becomes "0.005", and 125 with exponent -2 takes the other branch and
    // becomes "1.25".
    if (f >= digitos_.size()) s = "0." + std::string(f - digitos_.size(), '0') + digitos_;
    else s = digitos_.substr(0, digitos_.size() - f) + "." + digitos_.substr(digitos_.size() - f);
  } else {
    s = digitos_.substr(0, 1);
    if (digitos_.size() > 1) s += "." + digitos_.substr(1);
    // The exponent shifts because the point now follows the first digit: 125 with exponent 40 is
    // "1.25E42".
    s += "E" + std::to_string(expoente_ + static_cast<int64_t>(digitos_.size()) - 1);
  }
  return negativo_ ? "-" + s : s;
}

double Decimal::ToDouble() const {
  switch (tipo_) {
    case Tipo::Vazio:
    case Tipo::Ilegivel:
    case Tipo::NaN: return std::numeric_limits<double>::quiet_NaN();
    case Tipo::MaisInfinito: return std::numeric_limits<double>::infinity();
    case Tipo::MenosInfinito: return -std::numeric_limits<double>::infinity();
    case Tipo::Finito: break;
  }
  if (Zero()) return 0;
  // The text has no decimal point, so strtod reads it alike in any locale.
  const std::string t = (negativo_ ? "-" : "") + digitos_ + "e" + std::to_string(expoente_);
  return std::strtod(t.c_str(), nullptr);
}

std::optional<double> Decimal::DoubleExato() const {
  if (!Finito()) return std::nullopt;
  const double d = ToDouble();
  // Exact means that the double's shortest decimal form gives this value back: 0.1 passes although
  // its binary form is not exactly a tenth, while a number with more digits than a double can
  // carry yields nullopt.
  if (!std::isfinite(d) || !(DeDouble(d) == *this)) return std::nullopt;
  return d;
}

}  // namespace vx::platform
