/*
 * Validates Brazilian state registrations with one engine driven by per-state rules.
 * ValidarInscricaoEstadual screens the input, Configurar fills a TRegraIE for the state,
 * ConfereLugar checks each place and captures the typed check digits, and CalculaDigito recomputes
 * them for comparison. Text and rule are both aligned to the right of a 14-place frame, so the
 * weight rows work for different lengths. The steps depend on this order: the length must match
 * before the frame is built, and the places must pass before any digit is calculated.
 */
#include "validation/inscricao_estadual.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "platform/text.h"
#include "validation/texto_documento.h"

namespace vx::validation {

namespace {

constexpr int kLugares = 14;

// Weight rows; column 1 belongs to the rightmost of the 14 places.
constexpr int cPesos[14][kLugares] = {
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},    // 1
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5},    // 2
    {2, 0, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},    // 3
    {0, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0},    // 4
    {0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0},    // 5
    {0, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9, 0, 0, 0},    // 6
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5},    // 7
    {0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 8},    // 8
    {0, 0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7},    // 9
    {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 0},    // 10
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 0},  // 11
    {0, 0, 0, 0, 10, 8, 7, 6, 5, 4, 3, 1, 0, 0},   // 12
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 0, 0},   // 13
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7},    // 14
};

// The comparison is exact, so lower-case codes are refused. "EX" is accepted as a code although no
// registration can pass under it.
constexpr std::string_view kUFs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA",
                                     "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI", "RJ", "RN",
                                     "RS", "RO", "RR", "SC", "SP", "SE", "TO", "EX"};

// The rule for one registration. The defaults describe the commonest case, a single digit X with
// modulus 11 and weight row 1; yTP at 0 means there is no second digit.
struct TRegraIE {
  int Tamanho = 0;
  std::array<std::string, kLugares + 1> vDigitos;  // 1-based, place 1 is the leftmost
  // Letters that CalculaDigito looks for: A adds the tens of the products, B multiplies the sum by
  // ten, C adds a constant, and E takes the modulus minus the remainder. A excludes B, and B
  // excludes C. D changes nothing, so the remainder itself is the digit.
  std::string xROT = "E";
  int xMD = 11;
  int xTP = 1;
  std::string yROT;
  int yMD = 0;
  int yTP = 0;
  // Replaces a computed 11 and also enters the constant added by C.
  int FatorF = 0;
  // Replaces a computed 10.
  int FatorG = 0;

  // The pattern from the left, one rule per blank-separated word:
  // d is any digit, X and Y the check digits, anything else as written.
  void Padrao(std::string_view padrao) {
    std::array<std::string, kLugares> specs;
    int n = 0;
    size_t i = 0;
    while (i < padrao.size() && n < kLugares) {
      const size_t fim = padrao.find(' ', i);
      const std::string_view palavra = padrao.substr(i, fim == std::string_view::npos ? padrao.npos : fim - i);
      if (palavra == "d") {
        specs[n++] = "0-9";
      } else if (palavra == "X") {
        specs[n++] = "DVX";
      } else if (palavra == "Y") {
        specs[n++] = "DVY";
      } else {
        specs[n++] = std::string(palavra);
      }
      if (fim == std::string_view::npos) break;
      i = fim + 1;
    }
    Tamanho = n;
    // Aligns the pattern to the right: nine words fill places 6 to 14, and places 1 to 5 keep an
    // empty rule, which matches only a blank.
    for (int k = 0; k < n; ++k) vDigitos[kLugares - n + 1 + k] = specs[k];
  }
  void DigitoX(std::string rot, int md, int tp) {
    xROT = std::move(rot);
    xMD = md;
    xTP = tp;
  }
  void DigitoY(std::string rot, int md, int tp) {
    yROT = std::move(rot);
    yMD = md;
    yTP = tp;
  }
};

std::string Digitos(int n) {
  std::string s;
  // Blanks go only between the words, because Padrao would read a doubled or trailing blank
  // differently from a single separator.
  for (int i = 0; i < n; ++i) s += i ? " d" : "d";
  return s;
}

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// Any character that is not a digit makes the whole result 0, so a GO prefix containing a letter
// falls outside the accepted ones.
int NumeroOuZero(std::string_view s) {
  if (s.empty()) return 0;
  int v = 0;
  for (char c : s) {
    if (!EhDigito(c)) return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

// The unit's settings; BA and MT complete a short registration in place.
// Answers the GO prefix message when it applies.
std::string Configurar(const std::string& uf, std::string& docto, TRegraIE& r) {
  // Taken before any padding, so the choices based on it follow the length received.
  const size_t len = docto.size();
  std::string msg;
  if (uf == "AC") {
    if (len == 9) {
      r.Padrao("0 1 " + Digitos(6) + " X");
    } else {
      r.Padrao("0 1 " + Digitos(9) + " X Y");
      r.DigitoX("E", 11, 2);
      r.DigitoY("E", 11, 1);
    }
  } else if (uf == "AL") {
    r.Padrao("2 4 " + Digitos(6) + " X");
    r.DigitoX("BD", 11, 1);
  } else if (uf == "AP") {
    r.Padrao("0 3 " + Digitos(6) + " X");
    // Three numbering ranges, each with its own constant and replacement for 11.
    r.DigitoX(docto >= "030190230" ? "E" : "CE", 11, 1);
    // Below this range C adds 5 and 11 becomes 0; inside it C adds 5 + 4 = 9 and 11 becomes 1;
    // above it C is not used. Comparing as text works because the nine-digit numbers keep their
    // leading zeros.
    if (docto >= "030170010" && docto <= "030190229") r.FatorF = 1;
  } else if (uf == "BA") {
    if (len < 9) docto = texto::PadLeft(docto, 9);
    // X is the last character but is verified first. Row 2 gives weight 0 to both check digits,
    // while row 3 skips only Y and gives X weight 2, so Y depends on X.
    r.Padrao(Digitos(7) + " Y X");
    // The second digit selects the modulus, and both check digits use the same one.
    const int m = std::string_view("0123458").find(docto[1]) != std::string_view::npos ? 10 : 11;
    r.DigitoX("E", m, 2);
    r.DigitoY("E", m, 3);
  } else if (uf == "CE") {
    r.Padrao("0 " + Digitos(7) + " X");
  } else if (uf == "DF") {
    r.Padrao("0 7,8 " + Digitos(9) + " X Y");
    r.DigitoX("E", 11, 2);
    r.DigitoY("E", 11, 1);
  } else if (uf == "AM" || uf == "ES" || uf == "SC" || uf == "SE") {
    r.Padrao(Digitos(8) + " X");
  } else if (uf == "GO") {
    r.Padrao("1,2 " + Digitos(7) + " X");
    // Within this range a computed 10 becomes 1 instead of 0.
    if (docto >= "101031050" && docto <= "101199979") r.FatorG = 1;
    const int prefixo = NumeroOuZero(docto.substr(0, 2));
    // 15 is a prefix GO issues too; the message keeps the wording the clients already know.
    if (!(prefixo == 10 || prefixo == 11 || prefixo == 15 || (prefixo >= 20 && prefixo <= 29)))
      msg = "Prefixo IE Inválido 10 ou 11 / 20 a 29";
  } else if (uf == "MA") {
    r.Padrao("1 2 " + Digitos(6) + " X");
  } else if (uf == "MT") {
    if (len == 9) docto = texto::PadLeft(docto, 11);
    r.Padrao(Digitos(10) + " X");
  } else if (uf == "MS") {
    r.Padrao("2 8 " + Digitos(6) + " X");
  } else if (uf == "MG") {
    r.Padrao(Digitos(11) + " X Y");
    // With weights 1 and 2, adding the tens has the effect of summing the digits of each product:
    // 9 * 2 = 18 adds 18 + 1 = 19, which counts as 9 in modulus 10, the same as 1 + 8.
    r.DigitoX("AE", 10, 10);
    r.DigitoY("E", 11, 11);
  } else if (uf == "PA") {
    r.Padrao("1,7 5,6,7,8,9 " + Digitos(6) + " X");
  } else if (uf == "PB") {
    r.Padrao("1 6 " + Digitos(6) + " X");
  } else if (uf == "PR") {
    r.Padrao(Digitos(8) + " X Y");
    r.DigitoX("E", 11, 9);
    r.DigitoY("E", 11, 8);
  } else if (uf == "PE") {
    if (len == 14) {
      r.Padrao("1 8 1-9 " + Digitos(10) + " X");
      r.DigitoX("E", 11, 7);
      // A computed 11 becomes 1 here, while a computed 10 still becomes 0.
      r.FatorF = 1;
    } else {
      r.Padrao(Digitos(7) + " X Y");
      r.DigitoX("E", 11, 14);
      r.DigitoY("E", 11, 7);
    }
  } else if (uf == "PI") {
    r.Padrao("1 9 " + Digitos(6) + " X");
  } else if (uf == "RJ") {
    r.Padrao("1,7,8,9 " + Digitos(6) + " X");
    r.DigitoX("E", 11, 8);
  } else if (uf == "RN") {
    if (len == 9) {
      r.Padrao("2 0 " + Digitos(6) + " X");
      r.DigitoX("BD", 11, 1);
    } else {
      r.Padrao("2 0 " + Digitos(7) + " X");
      r.DigitoX("BD", 11, 11);
    }
  } else if (uf == "RS") {
    r.Padrao(Digitos(9) + " X");
  } else if (uf == "RO") {
    if (len == 9) {
      r.Padrao("1-9 " + Digitos(7) + " X");
      r.DigitoX("E", 11, 4);
    } else {
      r.Padrao(Digitos(13) + " X");
    }
    r.FatorF = 1;
  } else if (uf == "RR") {
    r.Padrao("2 4 " + Digitos(6) + " X");
    // The remainder of 9 is the digit itself, so it can only be 0 to 8.
    r.DigitoX("D", 9, 5);
  } else if (uf == "SP") {
    if (!docto.empty() && docto[0] == 'P') {
      // X is the fourth character from the right in both SP layouts, so row 12 serves both. The
      // 'P' itself adds nothing to the sum, and the three digits after X are checked only for
      // being digits.
      r.Padrao("P " + Digitos(8) + " X d d d");
      r.DigitoX("D", 11, 12);
    } else {
      r.Padrao(Digitos(8) + " X d d Y");
      r.DigitoX("D", 11, 12);
      r.DigitoY("D", 11, 13);
    }
  } else if (uf == "TO") {
    if (len == 11) {
      r.Padrao("2 9 0,9 1,2,3,9 " + Digitos(6) + " X");
      r.DigitoX("E", 11, 6);
    } else {
      r.Padrao(Digitos(8) + " X");
    }
  }
  // "EX" has no registration rule: Tamanho stays 0 and every registration fails its length.
  return msg;
}

// Tests one character against its place's rule. Besides answering, it stores the typed check
// digits in dvx and dvy, which the caller compares later.
bool ConfereLugar(char c, const std::string& spec, int& dvx, int& dvy) {
  if (spec.empty()) return c == ' ';
  if (spec == "DVX" || spec == "DVY" || spec == "0-9") {
    if (!EhDigito(c)) return false;
    if (spec == "DVX") dvx = c - '0';
    if (spec == "DVY") dvy = c - '0';
    return true;
  }
  // A comma list gives the accepted characters; the comma itself never matches.
  if (spec.find(',') != std::string::npos) {
    for (char s : spec) {
      if (s != ',' && s == c) return true;
    }
    return false;
  }
  // A range such as "1-9" is read from its first and third characters, both ends included.
  if (spec.find('-') != std::string::npos && spec.size() >= 3) return c >= spec[0] && c <= spec[2];
  return spec.size() == 1 && c == spec[0];
}

// Computes one check digit from the typed text. Blanks and the SP 'P' are skipped, and a check
// digit contributes according to its column in the row; zero keeps it out.
int CalculaDigito(const std::string& lugares, const std::string& rot, int md, int tp, const TRegraIE& r) {
  int soma = 0;
  int dezenas = 0;
  for (int p = 1; p <= kLugares; ++p) {
    const char c = lugares[p - 1];
    if (!EhDigito(c)) continue;
    // The last place uses the first column. For AL 240000048 under row 1 the sum is 2*9 + 4*8 +
    // 4*2 = 58; B makes it 580, whose remainder by 11 is 8, the final digit.
    const int produto = cPesos[tp - 1][kLugares - p] * (c - '0');
    soma += produto;
    dezenas += produto / 10;
  }
  if (rot.find('A') != std::string::npos) {
    soma += dezenas;
  } else if (rot.find('B') != std::string::npos) {
    soma *= 10;
  } else if (rot.find('C') != std::string::npos) {
    soma += 5 + 4 * r.FatorF;
  }
  int digito = soma % md;
  // The complement runs from 1 to the modulus, so 10 and 11 can appear and need a one-digit
  // replacement. A sum of 20 in modulus 11 leaves 9 and gives 2, but a sum of 22 leaves 0 and
  // gives 11, which becomes FatorF.
  if (rot.find('E') != std::string::npos) digito = md - digito;
  if (digito == 10) digito = r.FatorG;
  if (digito == 11) digito = r.FatorF;
  return digito;
}

}  // namespace

bool UFValida(const std::string& uf) {
  for (auto u : kUFs) {
    if (uf == u) return true;
  }
  return false;
}

// An empty MsgErro means the registration was accepted. DoctoValidado returns the input unchanged
// when an early test ends the call, and otherwise the text with any padding applied, even if
// validation failed.
TResultadoInscEst ValidarInscricaoEstadual(const std::string& docto, const std::string& uf, bool ajustarTamanho,
                                           bool exibeDigitoCorreto) {
  TResultadoInscEst res;
  res.DoctoValidado = docto;
  // Comes before the state tests, so an exempt registration is accepted even with no state given.
  if (platform::Trim(platform::UpperAscii(docto)) == "ISENTO") return res;

  if (uf.empty()) {
    res.MsgErro = "Informe a UF no campo Complemento";
    return res;
  }
  if (!UFValida(uf)) {
    res.MsgErro = "UF inválido: " + uf;
    return res;
  }
  // Punctuation is refused, not removed, so callers must pass the bare registration. 'P' is
  // allowed only in front, and only the SP rule later accepts it. The minimum of two characters
  // also covers the reads of the second character in Configurar.
  bool caracteresOk = docto.size() >= 2 && (EhDigito(docto[0]) || docto[0] == 'P');
  for (size_t i = 1; caracteresOk && i < docto.size(); ++i) caracteresOk = EhDigito(docto[i]);
  if (!caracteresOk) {
    res.MsgErro = "Caracteres inválidos na Inscrição Estadual";
    return res;
  }

  // A working copy, because Configurar may lengthen it.
  std::string ie = docto;
  TRegraIE regra;
  std::string msg = Configurar(uf, ie, regra);

  // Runs after the rule is chosen, since the target length comes from that rule.
  if (ajustarTamanho) ie = texto::PadLeft(ie, static_cast<size_t>(regra.Tamanho));

  const int tamanho = static_cast<int>(ie.size());
  // A length error replaces any GO prefix message, as do the place and digit errors further down.
  if (regra.Tamanho == 0 || tamanho != regra.Tamanho) {
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "Tamanho inválido: Esperado %d caracteres, mas foram digitados somente %d caracteres.",
                  regra.Tamanho, tamanho);
    msg = buf;
  } else {
    // The length now equals the rule's, which Padrao limits to 14, so the number of blanks cannot
    // be negative.
    const std::string lugares = std::string(kLugares - tamanho, ' ') + ie;
    int dvx = 0;
    int dvy = 0;
    bool falhou = false;
    for (int p = 1; p <= kLugares; ++p) {
      if (!ConfereLugar(lugares[p - 1], regra.vDigitos[p], dvx, dvy)) {
        // The position is counted within the registration, not the frame: with nine characters,
        // place 6 is reported as digit 1.
        msg = "Dígito " + std::to_string(p - (kLugares - tamanho)) + " deveria ser " + regra.vDigitos[p] + " ";
        falhou = true;
        break;
      }
    }
    struct Passo {
      const std::string& rot;
      int md;
      int tp;
      int dv;
    };
    // Built after the place loop because dvx and dvy are copied here; earlier they would still be
    // 0.
    const Passo passos[] = {{regra.xROT, regra.xMD, regra.xTP, dvx}, {regra.yROT, regra.yMD, regra.yTP, dvy}};
    for (const Passo& passo : passos) {
      // Ends when there is no second digit or when X has failed. Y is therefore calculated only
      // over a confirmed X, and DigitoCalculado holds the last digit computed.
      if (falhou || passo.tp <= 0) break;
      const int digito = CalculaDigito(lugares, passo.rot, passo.md, passo.tp, regra);
      res.DigitoCalculado = std::to_string(digito);
      if (digito != passo.dv) {
        msg = "Dígito verificador inválido.";
        if (exibeDigitoCorreto) msg += ".. Calculado: " + res.DigitoCalculado;
        falhou = true;
      }
    }
  }

  res.DoctoValidado = ie;
  // A GO prefix message left by Configurar is enough to refuse a registration whose length, places
  // and digit all passed.
  if (!msg.empty()) res.MsgErro = "Insc.Estadual inválida para " + uf + " " + msg;
  return res;
}

}  // namespace vx::validation
