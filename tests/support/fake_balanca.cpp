#include "support/fake_balanca.h"

#include <cstdio>
#include <map>
#include <stdexcept>

namespace vx::test {

namespace {

const std::string STX = "\x02", ETX = "\x03", CR = "\r", LF = "\n";

// The weight's digits, `inteiros` before the separator and three after (grams), zero-filled.
std::string Digitos(int64_t gramas, int inteiros, char separador) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%0*lld", inteiros + 3, static_cast<long long>(gramas));
  std::string d = texto;
  return separador ? d.substr(0, d.size() - 3) + separador + d.substr(d.size() - 3) : d;
}

// Leading zeros of a number field shown as blanks, the units digit kept.
std::string ZerosEmBranco(std::string campo) {
  for (size_t i = 0; i + 1 < campo.size() && campo[i] == '0' && campo[i + 1] >= '0' && campo[i + 1] <= '9'; ++i)
    campo[i] = ' ';
  return campo;
}

// Leading zeros dropped, the units digit kept.
std::string SemZeros(const std::string& campo) {
  size_t i = 0;
  while (i + 1 < campo.size() && campo[i] == '0' && campo[i + 1] >= '0' && campo[i + 1] <= '9') ++i;
  return campo.substr(i);
}

struct Modelo {
  int64_t Maior;
  QuadroBalanca (*Peso)(int64_t gramas, uint32_t variante);
  std::vector<QuadroBalanca> Estados;
};

// Saturno: the weight in kilograms, one to five integer digits, a decimal comma and three
// decimals (nine characters at most, the width its reader takes), ended by CR (an LF may
// follow). The scale may send its digits with bit 7 set (B0h to B9h). A state takes six
// places, filled with its letter: I unstable, N negative, S overload. The manual gives
// neither the integer digits' count nor the states' form; this is the reading chosen: the
// stores' scales were seen sending "01,234" CR (the default form), and the reader's nine
// characters hold five integer digits.
QuadroBalanca Saturno(int64_t gramas, uint32_t variante) {
  static const int kInteiros[] = {2, 1, 3, 4, 5};
  std::string campo = Digitos(gramas, kInteiros[(variante >> 8) % 5], ',');
  for (size_t i = 0; i < campo.size() && i < 6; ++i)
    if (variante & (1u << i) && campo[i] != ',') campo[i] = static_cast<char>(campo[i] - '0' + 0xB0);
  return {campo + CR + (variante & 0x40 ? LF : ""), "\x05", static_cast<double>(gramas) / 1000};
}

// Micheletti: a frame of ten characters, the weight in the last seven (kilograms with three
// decimals and a decimal comma, right-aligned: zeros or blanks before it). The first three are
// the scale's header, which the manual does not detail: the fake sends an STX and two status
// characters, none of them read. No line end follows. A scale may also leave out the weight's
// leading zeros, sending a shorter frame (its reader takes "the first ten" characters, as
// many as came).
QuadroBalanca Micheletti(int64_t gramas, uint32_t variante) {
  static const char* const kCabecalhos[] = {"AB", "  ", "00", "P0"};
  std::string campo = Digitos(gramas, 3, ',');
  if (variante & 4) campo = ZerosEmBranco(campo);
  if (variante & 8) campo = SemZeros(Digitos(gramas, 3, ','));
  return {STX + kCabecalhos[variante & 3] + campo, "\x05", static_cast<double>(gramas) / 1000};
}

// Weigh TRU-Test: the weight between "[" and "]", kilograms with a decimal point, either
// zero-filled ("[0012.345]") or without its leading zeros ("[1.250]"). An
// unstable weight is "[U]". Asked with "{RW}".
QuadroBalanca WeighTRUTest(int64_t gramas, uint32_t variante) {
  std::string campo = Digitos(gramas, 4, '.');
  if (variante & 1) campo = SemZeros(campo);
  return {"[" + campo + "]", "{RW}", static_cast<double>(gramas) / 1000};
}

// The frames of the other makers' scales, each as its protocol lays it out; a weight field is
// zero-filled to its width, the weight in kilograms with three decimals unless said otherwise.
// Where the manual leaves a frame's end open ("to the end when there is none"), the fake always
// ends it with the mark the manual names (ETX or CR): without it, a digit the line brings
// after the frame would be the weight's own.
const std::string ENQ = "\x05", SOH = "\x01";

QuadroBalanca Kg(std::string bytes, std::string pedido, int64_t gramas) {
  return {std::move(bytes), std::move(pedido), static_cast<double>(gramas) / 1000};
}

// Filizola: the weight between STX and ETX.
QuadroBalanca Filizola(int64_t g, uint32_t) { return Kg(STX + Digitos(g, 2, ',') + ETX, ENQ, g); }
// Toledo, its format C: STX, the weight in grams (five digits) or kilograms, CR.
QuadroBalanca Toledo(int64_t g, uint32_t v) {
  return Kg(STX + (v & 1 ? Digitos(g, 2, ',') : Digitos(g, 2, 0)) + CR, ENQ, g);
}
// Toledo 2090: an echo line, then a 16-character frame: STX, a blank digit, the status
// (x: none), a digit, the weight in grams in seven digits, five digits, CR.
QuadroBalanca Toledo2090(int64_t g, uint32_t) {
  return Kg("L1" + CR + STX + "0x0" + Digitos(g, 4, 0) + "00000" + CR, ENQ, g);
}
// Toledo 2180 and Ti420: a back-quote and the weight in six characters, CR (one of the five
// answers the reading takes).
QuadroBalanca Toledo2180(int64_t g, uint32_t) { return Kg("`" + Digitos(g, 2, '.') + CR, ENQ, g); }
// Urano (and UranoPOP, UranoUDC): "PESO L: " and the weight, "kg" after it.
QuadroBalanca Urano(int64_t g, uint32_t) { return Kg("PESO L: " + Digitos(g, 2, ',') + "kg", ENQ, g); }
QuadroBalanca UranoUDC(int64_t g, uint32_t) { return Kg("PESO L: " + Digitos(g, 2, ',') + "kg", "\x04", g); }
// LucasTec: one line of the four, liquid, tare and gross, each before its unit.
QuadroBalanca LucasTec(int64_t g, uint32_t) {
  const std::string w = Digitos(g, 2, ',');
  return Kg("X " + w + " kg L 00,000 kg T " + w + " kg B " + CR, ENQ, g);
}
// Magna: after a TAB, a blank, the weight and " kg", CR. Asked with "P".
QuadroBalanca Magna(int64_t g, uint32_t) { return Kg("\t " + Digitos(g, 2, ',') + " kg" + CR, "P", g); }
// Digitron: STX, the weight in units of 10 g in five digits, ETX.
QuadroBalanca Digitron(int64_t n, uint32_t) { return {STX + Digitos(n, 2, 0) + ETX, ENQ, static_cast<double>(n) / 100}; }
// Magellan, short form: the weight between STX and ETX. Asked with "W".
QuadroBalanca Magellan(int64_t g, uint32_t) { return Kg(STX + Digitos(g, 2, '.') + ETX, "W", g); }
// Lider: SOH, the weight, its state (E stable), STX; it talks by itself.
QuadroBalanca Lider(int64_t g, uint32_t) { return Kg(SOH + Digitos(g, 2, '.') + "E" + STX, "", g); }
// Rinnert and Muller: "+", the weight in six characters, ETX.
QuadroBalanca Rinnert(int64_t g, uint32_t) { return Kg("+" + Digitos(g, 2, ',') + ETX, ENQ, g); }
// AFTS: STX, then the seven characters of the weight, last first.
QuadroBalanca AFTS(int64_t g, uint32_t) {
  const std::string w = Digitos(g, 3, ',');
  return Kg(STX + std::string(w.rbegin(), w.rend()), ENQ, g);
}
// Alfa: ten characters, four header characters (not detailed by the manual; the fake's are
// letters), then the weight in units of 10 g in six digits; nothing before or after.
QuadroBalanca Alfa(int64_t n, uint32_t) { return {"ABCD" + Digitos(n, 3, 0), ENQ, static_cast<double>(n) / 100}; }
// Weightech WT1000: LF, then 25 characters: the state (0 stable), 17 blanks, the weight. Its
// reader takes the record after the LF, or the whole answer when there is none: a scale that
// sends no LF is a form too.
QuadroBalanca WT1000(int64_t g, uint32_t v) {
  return Kg((v & 1 ? "" : LF) + "0" + std::string(17, ' ') + Digitos(g, 3, ','), ENQ, g);
}
// Marel CG62XL: STX, 13 characters, the weight in nine.
QuadroBalanca Marel(int64_t g, uint32_t) { return Kg(STX + std::string(13, 'x') + Digitos(g, 5, ','), ENQ, g); }
// Weightech WT3000_ABS: LF, then 16 characters: the state, six blanks, the weight, two blanks
// (the LF may be left out, as for the WT1000).
QuadroBalanca WT3000ABS(int64_t g, uint32_t v) {
  return Kg((v & 1 ? "" : LF) + "0      " + Digitos(g, 3, ',') + "  ", ENQ, g);
}
// Toledo 2090N: STX, a digit, the status (a: none), a digit, the weight in grams (six
// digits), the tare (six), ETX.
QuadroBalanca Toledo2090N(int64_t g, uint32_t) { return Kg(STX + "0a0" + Digitos(g, 3, 0) + "000000" + ETX, ENQ, g); }
// Toledo BCS21: STX, "S+" (stable, positive), the weight, CR.
QuadroBalanca BCS21(int64_t g, uint32_t) { return Kg(STX + "S+" + Digitos(g, 2, '.') + CR, ENQ, g); }
// Toledo 9091: STX, two characters, a blank, the weight in six digits, not scaled.
QuadroBalanca Toledo9091(int64_t n, uint32_t) { return {STX + "AB " + Digitos(n, 3, 0), ENQ, static_cast<double>(n)}; }
// Precision: STX, the status (S: stable), the weight in grams in six digits, CR; by itself.
QuadroBalanca Precision(int64_t g, uint32_t) { return Kg(STX + "S" + Digitos(g, 3, 0) + CR, "", g); }
// Digitron UL: eight characters, its status letters (D, E, F, @, each at most once, in that
// order) and the weight in units of 10 g filling the rest. The manual names only the eight
// characters the weight is read from; the fake sends "D" and seven digits.
QuadroBalanca DigitronUL(int64_t n, uint32_t) { return {"D" + Digitos(n, 4, 0), ENQ, static_cast<double>(n) / 100}; }
// Libratek WT3000IR and Weightech WT3000IR_ABS: a 19-character record, "ST,GS,+", the weight
// in eight characters, "  kg".
QuadroBalanca WT3000IR(int64_t g, uint32_t) { return Kg("ST,GS,+" + Digitos(g, 4, '.') + "  kg", ENQ, g); }
// Weightech WT27R_ETH: "ST,kg,NT ", the weight in six characters.
QuadroBalanca WT27R(int64_t g, uint32_t) { return Kg("ST,kg,NT " + Digitos(g, 2, '.'), ENQ, g); }
// Capital: "E", the weight, a check character, CR (the manual's reading without CR is not
// used by the fake).
QuadroBalanca Capital(int64_t g, uint32_t) { return Kg("E " + Digitos(g, 2, ',') + "X" + CR, ENQ, g); }
// Lenke LK2500: STX, the weight in grams in seven digits, the state (GS), CR; by itself.
QuadroBalanca Lenke(int64_t g, uint32_t) { return Kg(STX + Digitos(g, 4, 0) + "GS" + CR, "", g); }
// Siciliano IP09: STX, four characters, the weight in six, three characters, ETX.
QuadroBalanca Siciliano(int64_t g, uint32_t) { return Kg(STX + "ABCD" + Digitos(g, 2, ',') + "XYZ" + ETX, ENQ, g); }
// Trentin, Condec: STX, a character, the weight in grams in seven digits, CR.
QuadroBalanca Trentin(int64_t g, uint32_t) { return Kg(STX + "A" + Digitos(g, 4, 0) + CR, ENQ, g); }

const std::map<std::string, Modelo>& Modelos() {
  static const std::map<std::string, Modelo> modelos = {
      {"balSaturno",
       {99999999, Saturno, {{"IIIIII" + CR, "\x05", -1}, {"NNNNNN" + CR, "\x05", -2}, {"SSSSSS" + CR, "\x05", -10}}}},
      {"balMicheletti", {999999, Micheletti, {}}},
      {"balWeighTRUTest", {9999999, WeighTRUTest, {{"[U]", "{RW}", -1}}}},
      {"balFilizola", {99999, Filizola, {}}},
      {"balToledo",
       {99999, Toledo, {{STX + "+III,III" + CR, ENQ, -1}, {STX + "-III,III" + CR, ENQ, -2}, {STX + "+SSS,SSS" + CR, ENQ, -10}}}},
      {"balToledo2090", {9999999, Toledo2090, {}}},
      {"balToledo2180", {99999, Toledo2180, {}}},
      {"balToledoTi420", {99999, Toledo2180, {}}},
      {"balUrano", {99999, Urano, {}}},
      {"balUranoPOP", {99999, Urano, {}}},
      {"balUranoUDC", {99999, UranoUDC, {}}},
      {"balLucasTec", {99999, LucasTec, {}}},
      {"balMagna", {99999, Magna, {}}},
      {"balDigitron", {99999, Digitron, {}}},
      {"balMagellan", {99999, Magellan, {}}},
      {"balLider", {99999, Lider, {{SOH + "00.000I" + STX, "", -1}}}},
      {"balRinnert", {99999, Rinnert, {}}},
      {"balMuller", {99999, Rinnert, {}}},
      {"balAFTS", {999999, AFTS, {}}},
      {"balAlfa", {999999, Alfa, {}}},
      {"balWeightechWT1000", {999999, WT1000, {{LF + "1" + std::string(17, ' ') + "000,000", ENQ, -1}}}},
      {"balMarelCG62XL", {99999999, Marel, {}}},
      {"balWeightechWT3000_ABS", {999999, WT3000ABS, {}}},
      {"balToledo2090N", {999999, Toledo2090N, {}}},
      {"balToledoBCS21", {99999, BCS21, {{STX + "S-00.000" + CR, ENQ, -2}, {STX + "D+00.000" + CR, ENQ, -1}}}},
      {"balToledo9091_8530_8540", {999999, Toledo9091, {}}},
      {"balPrecision", {999999, Precision, {{STX + "A000000" + CR, "", -1}}}},
      {"balDigitron_UL", {9999999, DigitronUL, {}}},
      {"balLibratekWT3000IR", {9999999, WT3000IR, {{"US,GS,+0000.000  kg", ENQ, -1}}}},
      {"balWeightechWT3000IR_ABS",
       {9999999, WT3000IR, {{"US,GS,+0000.000  kg", ENQ, -1}, {"OL,GS,-0000.000  kg", ENQ, -2}, {"OL,GS,+0000.000  kg", ENQ, -10}}}},
      {"balWeightechWT27R_ETH", {99999, WT27R, {}}},
      {"balCapital", {99999, Capital, {}}},
      {"balLenkeLK2500", {9999999, Lenke, {{STX + "0000000MP" + CR, "", -1}, {STX + "0000000MN" + CR, "", -2}}}},
      {"balSiciliano", {99999, Siciliano, {}}},
      {"balTrentin", {9999999, Trentin, {}}},
  };
  return modelos;
}

const Modelo& Acha(const std::string& modelo) {
  const auto it = Modelos().find(modelo);
  if (it == Modelos().end()) throw std::invalid_argument("the fake scale has no model " + modelo);
  return it->second;
}

}  // namespace

const std::vector<std::string>& ModelosBalancaFalsa() {
  static const std::vector<std::string> nomes = [] {
    std::vector<std::string> n;
    for (const auto& [nome, m] : Modelos()) n.push_back(nome);
    return n;
  }();
  return nomes;
}

QuadroBalanca QuadroPesoBalanca(const std::string& modelo, int64_t gramas, uint32_t variante) {
  const Modelo& m = Acha(modelo);
  if (gramas < 0 || gramas > m.Maior) throw std::invalid_argument("weight outside the field of " + modelo);
  return m.Peso(gramas, variante);
}

int64_t MaiorPesoBalancaFalsa(const std::string& modelo) { return Acha(modelo).Maior; }

std::vector<QuadroBalanca> QuadrosEstadoBalanca(const std::string& modelo) { return Acha(modelo).Estados; }

bool CodigoBalanca(double valor) {
  for (const double c : {-1.0, -2.0, -9.0, -10.0, -11.0, -12.0})
    if (valor == c) return true;
  return false;
}

const std::string& AlfabetoRuidoBalanca() {
  static const std::string alfabeto("079,.\r\n\x02\x03[]EIOU- \xB5\xFE\0", 20);
  return alfabeto;
}

std::vector<std::string> RuidosAte(const std::string& alfabeto, size_t maximo) {
  std::vector<std::string> todos{""};
  for (size_t inicio = 0, n = 1; n <= maximo; ++n) {
    const size_t fim = todos.size();
    for (size_t i = inicio; i < fim; ++i)
      for (const char c : alfabeto) todos.push_back(todos[i] + c);
    inicio = fim;
  }
  return todos;
}

std::string RuidoAleatorio(std::mt19937_64& gerador, const std::string& alfabeto, size_t maximo) {
  std::string r(std::uniform_int_distribution<size_t>(0, maximo)(gerador), ' ');
  for (char& c : r) c = alfabeto[std::uniform_int_distribution<size_t>(0, alfabeto.size() - 1)(gerador)];
  return r;
}

}  // namespace vx::test
