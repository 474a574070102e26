#pragma once
// An exact decimal number as a peer wrote it: a sign, a run of digits and a power of ten, never
// a binary fraction. An amount the POS sends ("82606.26") stays 82606.26 through every rounding
// a device field asks for, at any size. Empty text, NaN and the infinities are kept as what they
// are, so that whoever writes the value can refuse them rather than read them as a number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx::platform {

class Decimal {
 public:
  // Ilegivel: a text that is no number at all, kept as it came so that whoever refuses it can
  // name it; it is never a value (it compares unordered, sums to NaN and reads as NaN).
  enum class Tipo : unsigned char { Vazio, NaN, MaisInfinito, MenosInfinito, Finito, Ilegivel };
  // How digits past the kept decimals go.
  enum class Regra : unsigned char {
    Corta,              // toward zero
    MetadeLongeDoZero,  // to the nearest, halves away from zero
    MetadePar,          // to the nearest, halves to the even neighbour
    NoveDepoisCorta,    // to 9 decimals (halves away from zero), then toward zero
  };

  Decimal() = default;  // empty: no number
  static Decimal NaN() { return Especial(Tipo::NaN); }
  static Decimal Infinito(bool negativo) { return Especial(negativo ? Tipo::MenosInfinito : Tipo::MaisInfinito); }
  // The xsd:double lexical forms: blanks around, an optional sign, digits with an optional '.'
  // fraction, an optional exponent; "NaN", "INF", "+INF", "-INF"; empty text is Vazio.
  // Anything else is no value (nullopt).
  static std::optional<Decimal> Le(std::string_view texto);
  // Le, raising EConvertError "'<texto>' não é um valor numérico válido" on anything else.
  static Decimal Parse(std::string_view texto);
  // Le, keeping a text that is no number as Ilegivel rather than refusing it here: for a peer
  // whose every operation answers its own refusal (a device service) instead of failing the call.
  static Decimal LeOuIlegivel(std::string_view texto);
  // A text its field's own reader refused although it may read as a number elsewhere ("-5" where
  // the field has no sign, more digits than it holds): kept as Ilegivel all the same.
  static Decimal Ilegivel(std::string_view texto);
  // The shortest decimal that reads back as this double (every decimal of up to 15 significant
  // digits comes back as written).
  static Decimal DeDouble(double valor);
  // unidades times 10 to -casas.
  static Decimal DeInteiro(int64_t unidades, int32_t casas = 0);

  Tipo GetTipo() const { return tipo_; }
  bool Finito() const { return tipo_ == Tipo::Finito; }
  bool Negativo() const { return tipo_ == Tipo::MenosInfinito || (tipo_ == Tipo::Finito && negativo_); }
  bool Zero() const { return tipo_ == Tipo::Finito && digitos_.empty(); }
  // Digits without leading or trailing zeros ("" for zero) and the power of ten they are
  // scaled by: value = digitos × 10^expoente.
  const std::string& Digitos() const { return tipo_ == Tipo::Ilegivel ? Vazios() : digitos_; }
  int32_t Expoente() const { return expoente_; }

  // Raises the EConvertError Parse raises when this came from a text that is no number.
  void ExigeLegivel() const;

  Decimal Abs() const;
  Decimal operator-() const;
  // Exact sum, difference and product of finite values (anything else gives NaN).
  Decimal operator+(const Decimal& o) const;
  Decimal operator-(const Decimal& o) const { return *this + (-o); }
  Decimal operator*(const Decimal& o) const;
  Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
  Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
  // Compares finite values; NaN and Vazio compare unordered (false for every relation but !=).
  bool operator==(const Decimal& o) const;
  bool operator<(const Decimal& o) const { return Compara(o) < 0 && Ordenavel(o); }
  bool operator>(const Decimal& o) const { return Compara(o) > 0 && Ordenavel(o); }
  bool operator<=(const Decimal& o) const { return Compara(o) <= 0 && Ordenavel(o); }
  bool operator>=(const Decimal& o) const { return Compara(o) >= 0 && Ordenavel(o); }

  // The value kept to `casas` decimals by the rule (finite values; others come back as they are).
  Decimal Arredonda(int32_t casas, Regra regra) const;
  // The value times 10^casas as an integer's decimal digits (no sign, no leading zeros, "0" for
  // zero) after the rule; nullopt when not finite.
  std::optional<std::string> DigitosEscalados(int32_t casas, Regra regra) const;
  // "-82606.26", "1000", "0.001"; "NaN", "INF", "-INF"; "" for Vazio; an Ilegivel's text.
  std::string ToString() const;
  // The nearest double (NaN for Vazio).
  double ToDouble() const;
  // The double that carries this value exactly: the one whose shortest form reads back as this
  // decimal. nullopt when no double does (more significant digits than a double keeps).
  std::optional<double> DoubleExato() const;

 private:
  static Decimal Especial(Tipo t) {
    Decimal d;
    d.tipo_ = t;
    return d;
  }
  void Normaliza();
  static const std::string& Vazios();
  // Order of finite and infinite values; 0 for anything unordered.
  int Compara(const Decimal& o) const;
  bool Ordenavel(const Decimal& o) const;

  Tipo tipo_ = Tipo::Vazio;
  bool negativo_ = false;
  std::string digitos_;  // Ilegivel: the text as it came
  int32_t expoente_ = 0;
};

}  // namespace vx::platform
