/*
 * Recognises Quattro commands by their leading characters and answers with texts whose fields sit
 * at fixed positions. RespostaQuattro lays such a text out by position, and PerfilQuattro uses it
 * for the long readings and plain strings for the short ones. Scripts store only what lies between
 * the ".+" and the "}", which Resposta adds at the end. Positions therefore count from 1 at the
 * ".", which makes 3 the first one a script can fill.
 */
#include "support/fake_quattro.h"

#include <algorithm>

#include "support/fake_sweda.h"

namespace vx::test {

namespace {

class CodecQuattroFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    std::string texto;
    if (!ExtraiEscPonto(entrada, texto, erro)) return false;
    // On a framing error cmd is left as the caller passed it; only erro carries news.
    if (!erro.empty()) return true;
    for (unsigned char c : texto)
      if (c < 0x20) erro = "byte de controle no texto";
    static const char* const kConhecidos[] = {
        "++",   "080",  "089",  "13N",  "13S",  "13|",  "14N",  "1900", "271",  "272",  "273",  "274",  "275",
        "276",  "277",  "278",  "279",  "293",  "294",  "295",  "296",  "297",  "298",  "299",  "29A",  "29B",
        "29C",  "29D",  "29E",  "38N",  "5601", "5602", "5603", "5604", "5605", "5606", "5607", "5608", "5609",
        "5610", "5701", "5901", "5902", "5903", "5904", "5905", "5906", "5907", "5908", "5909"};
    // The code is two characters unless a longer known one matches. Only a longer match replaces
    // the current length, so the order of the table does not matter: "271" is taken whole, while
    // "27" alone stays "27".
    size_t n = std::min<size_t>(2, texto.size());
    for (const char* k : kConhecidos) {
      const std::string c = k;
      if (texto.rfind(c, 0) == 0 && c.size() > n) n = c.size();
    }
    cmd = ComandoFake{};
    cmd.Codigo = texto.substr(0, n);
    cmd.Campos = {texto.substr(n)};
    return true;
  }
  std::string Ack() const override { return ""; }
  // Never sent by the host: the printer has no resend.
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return ""; }
  std::string Resposta(const ComandoFake&, const RespostaFake& r, int) const override {
    // The "=" answer goes out without prefix or "}", so a script can send a text of any shape.
    if (r.Retorno == "=") return r.Campos.empty() ? "" : r.Campos[0];
    if (r.Retorno == "0000") return ".+" + (r.Campos.empty() ? std::string("0000") : r.Campos[0]) + "}";
    // Without a scripted text, Retorno starts at character 18, after ".-", "0001ERRO:" and six
    // blanks. A scripted Campos[0] replaces that middle part, and Retorno still follows it.
    return ".-" + (r.Campos.empty() ? "0001ERRO:" + std::string(6, ' ') : r.Campos[0]) + r.Retorno + "}";
  }
  // Dropping the last character takes away the closing "}".
  std::string Corrompe(const std::string& quadro) const override { return quadro.substr(0, quadro.size() - 1); }
  std::string Sequencia(const ComandoFake&, const ComandoFake&) const override { return ""; }
};

std::string QtFakeTexto(const std::string& texto, size_t n) {
  std::string r = texto.substr(0, std::min(texto.size(), n));
  r.resize(n, ' ');
  return r;
}

}  // namespace

std::unique_ptr<CodecFake> CodecQuattro() { return std::make_unique<CodecQuattroFake>(); }

// `tamanho` counts the ".+" but not the "}" that comes later, so 130 gives 131 characters on the
// line. Positions must be at least 1, because pos - 1 is unsigned and would wrap at 0.
RespostaFake RespostaQuattro(const std::map<size_t, std::string>& campos, size_t tamanho, char enchimento) {
  std::string t = ".+" + std::string(tamanho > 2 ? tamanho - 2 : 0, enchimento);
  for (const auto& [pos, texto] : campos) {
    // A field that runs past the end makes the text longer, with the same filler in any gap,
    // instead of being cut.
    if (t.size() < pos - 1 + texto.size()) t.resize(pos - 1 + texto.size(), enchimento);
    t.replace(pos - 1, texto.size(), texto);
  }
  RespostaFake r;
  // The ".+" was there only to make the positions count correctly; it is removed because Resposta
  // puts it back.
  r.Campos = {t.substr(2)};
  return r;
}

RespostaFake BrutaQuattro(const std::string& texto) {
  RespostaFake r;
  r.Retorno = "=";
  r.Campos = {texto};
  return r;
}

RespostaFake EstadoQuattro(char flagZ, char flagX, const std::string& subtotal, const std::string& aPagar) {
  // Fills with zeros on the left: "150" becomes "000000000150". A value longer than n is kept
  // whole and would run into the positions after its field.
  auto zeros = [](const std::string& v, size_t n) { return std::string(n - std::min(n, v.size()), '0') + v; };
  // The first text has 15 characters and fills 3 to 17, right up to flagZ at 18; the subtotal then
  // takes 19 to 30.
  return RespostaQuattro({{3, "0000!1503241030"},
                          {18, std::string(1, flagZ)},
                          {19, zeros(subtotal, 12)},
                          {54, "N"},
                          {100, zeros(aPagar, 12)},
                          {124, std::string(1, flagX)}},
                         125);
}

std::map<std::string, RespostaFake> PerfilQuattro() {
  std::map<std::string, RespostaFake> p;
  // Short answers are stored unpadded. Those to the 56xx commands begin with the command's last
  // two digits, so "5604" is answered ".+0401.00}".
  auto curta = [](const std::string& campos) {
    RespostaFake r;
    r.Campos = {campos};
    return r;
  };
  p["5604"] = curta("0401.00");
  p["5601"] = curta("010007");
  p["5602"] = curta("020002");
  p["5603"] = curta("03QT1234");
  p["5605"] = curta("05N");
  p["5606"] = curta("06NN");
  p["5608"] = curta("08NN");
  p["5609"] = curta("090123");
  p["5610"] = curta("10N");
  p["22"] = curta("G000");
  p["23"] = curta("0000");
  p["27"] = curta("C001");
  p["28"] = EstadoQuattro('N', 'S');
  p["271"] = RespostaQuattro({{3, "C"},
                              {8, "140324"},
                              {14, "0120"},
                              {20, "00000000000123456"},
                              {45, "000000100000"},
                              {61, "000000000150"},
                              {77, "000000000050"},
                              {93, "000000000300"},
                              {121, "0042"}},
                             130);
  // The first rate's total opens the rate totals at 95.
  p["272"] = RespostaQuattro(
      {{3, "C"}, {19, "000000001000"}, {31, "000000002000"}, {43, "000000003000"}, {95, "001000000001800"}}, 130);
  for (const char* c : {"273", "274", "275", "276", "277", "278"}) p[c] = RespostaQuattro({{3, "C"}}, 130);
  p["279"] = RespostaQuattro({{3, "C"}, {76, "000000000450"}}, 130);
  // Rates: 15 entries of 16 characters over 293 (49-112), 294 (8-119) and 295 (8-71).
  std::string aliquotas;
  for (const char* e : {"T01     1800    ", "T02     1200    ", "T03     0700    ", "S04     0500    ",
                        "T00     1700    "}) aliquotas += e;
  // The 240 characters are shared out as 64, 112 and 64, which is 4, 7 and 4 whole entries. The
  // fifth rate, "T00", therefore opens the answer to "294". A split that is not a multiple of 16
  // would break an entry in two.
  aliquotas.resize(15 * 16, ' ');
  std::string formas = QtFakeTexto("DINHEIRO", 15) + QtFakeTexto("$CARTAO", 15);
  // Ten names of 15 characters: the first three follow the rates in "295", from 72 to 116, and the
  // other seven fill "296" from 8.
  formas.resize(10 * 15, ' ');
  p["293"] = RespostaQuattro({{3, "T"}, {49, aliquotas.substr(0, 64)}}, 128, ' ');
  p["294"] = RespostaQuattro({{3, "T"}, {8, aliquotas.substr(64, 112)}}, 128, ' ');
  p["295"] = RespostaQuattro({{3, "T"}, {8, aliquotas.substr(176, 64)}, {72, formas.substr(0, 45)}}, 128, ' ');
  p["296"] = RespostaQuattro({{3, "T"}, {8, formas.substr(45, 105)}}, 128, ' ');
  // The dashes fill the third slot, so "RECEBIMENTO" is the fourth name, at 53 to 67 of "297". The
  // twenty slots are spread over three answers as 8, 8 and 4.
  std::string cnf = QtFakeTexto("SANGRIA", 15) + QtFakeTexto("SUPRIMENTO", 15) + std::string(15, '-') +
                    QtFakeTexto("RECEBIMENTO", 15);
  cnf.resize(20 * 15, ' ');
  p["297"] = RespostaQuattro({{3, "T"}, {8, cnf.substr(0, 120)}}, 128, ' ');
  p["298"] = RespostaQuattro({{3, "T"}, {8, cnf.substr(120, 120)}}, 128, ' ');
  p["299"] = RespostaQuattro({{3, "T"}, {8, cnf.substr(240, 60)}}, 128, ' ');
  p["29A"] = RespostaQuattro({{3, "T"},
                              {8, QtFakeTexto("12.345.678/0001-90", 22)},
                              {30, QtFakeTexto("123456789110", 21)},
                              {61, std::string(22, '-')},
                              {83, std::string(21, '-')}},
                             105, ' ');
  return p;
}

}  // namespace vx::test
