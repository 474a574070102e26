/*
 * Plays the printer's side of the NCR packet protocol: it checks and splits incoming packets, then
 * packs scripted fields into answers with fixed widths. Extrai builds a key from the command code
 * and, for some codes, its parameters; PerfilNCR uses the same form for its entries. Resposta
 * takes the number back out of that key to find the field widths, and PacoteRespostaNCR adds the
 * framing. Retorno decides between a data answer, an error answer and raw bytes.
 */
#include "support/fake_ncr.h"

#include <algorithm>
#include <set>

namespace vx::test {

namespace {

// The field widths of the data answers, by command code, as the printer's manual gives them.
const std::map<int, std::vector<int>>& NcrFakeLarguras() {
  static const std::map<int, std::vector<int>> larguras = {
      {1, {20, 1, 20, 7, 20, 19, 6, 6, 1}},
      {3, {3, 20, 20, 20, 18, 6, 6, 1}},
      {7, {3}},
      {12, {6, 6, 1}},
      {15, {4}},
      {60, {1, 6, 6, 6, 1, 4, 6, 3, 18, 6}},
      {63, {1}},
      {64, {2, 2, 4, 1, 1}},
      {65, {1, 6}},
      {66, {1, 1, 1}},
      {67, {1}},
      {68, {1}},
      {69, {18}},
      {70, {18}},
      {71, {18}},
      {72, {18, 18}},
      {74, {18, 4, 4, 4, 4}},
      {76, {6, 18}},
      {160, {2}},
      {161, {4, 6, 6, 1}},
      {162, {15, 6, 6, 1}},
      {163, {2}},
      {165, {2}},
      {166, {1, 15, 6, 6, 1}},
      {167, {2}},
      {169, {2}},
      {187, {3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 2, 4}},
      {189, {2, 2, 2, 6, 6, 1}},
      {220, {6}},
      {221, {6}},
      {224, {4, 4, 4}},
      {225, {2, 2, 1, 2, 18}},
      {226, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  return larguras;
}

// For these codes one command gives different readings, so the parameters become part of the key
// and a script can answer each of them separately.
const std::set<int> kNcrFakeSelecionados = {69, 70, 71, 72, 74, 76, 161, 162, 166, 220, 221, 225};

unsigned NcrFakeSoma(const std::string& bytes) { return SomaBytesFake(bytes) & 0xFF; }

std::string NcrFakeCampo(const std::string& campo, size_t largura) {
  // An empty field does not count as digits and is filled with blanks. With width 4, "500" becomes
  // "0500"; a field longer than its width loses its end.
  const bool digitos = !campo.empty() && std::all_of(campo.begin(), campo.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (campo.size() >= largura) return campo.substr(0, largura);
  return digitos ? std::string(largura - campo.size(), '0') + campo : campo + std::string(largura - campo.size(), ' ');
}

class CodecNCRFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    if (entrada.size() < 4) return false;
    // The cast to unsigned keeps bytes above 127 from turning into negative numbers, which would
    // ruin the length and the sum.
    const auto b = [&](size_t i) { return static_cast<unsigned char>(entrada[i]); };
    const size_t n = b(3);
    // Four header bytes, n block bytes and the sum must all have arrived; until then the buffer is
    // left untouched. The block "02\" has n = 3, so its packet takes 8 bytes.
    if (entrada.size() < 5 + n) return false;
    cmd = ComandoFake{};
    cmd.Seq = b(1);
    const int codigo = b(2);
    const std::string bloco = entrada.substr(4, n);
    const unsigned soma = NcrFakeSoma(entrada.substr(1, 3 + n));
    const unsigned chk = b(4 + n);
    // The packet is removed only after its block and sum have been copied out, and before either
    // check can return, so a refused packet does not stay in front of its resend.
    entrada.erase(0, 5 + n);
    if (soma != chk) {
      erro = "soma " + std::to_string(chk) + " em vez de " + std::to_string(soma);
      return true;
    }
    if (!bloco.empty() && bloco.back() != '\\') {
      erro = "parâmetro sem \"\\\" no fim: " + bloco;
      return true;
    }
    // Each backslash closes one parameter: "1\01\" gives "1" and "01". Two backslashes in a row
    // give an empty parameter, and an empty block gives none.
    for (size_t inicio = 0, barra; (barra = bloco.find('\\', inicio)) != std::string::npos; inicio = barra + 1)
      cmd.Campos.push_back(bloco.substr(inicio, barra - inicio));
    cmd.Codigo = std::to_string(codigo);
    if (kNcrFakeSelecionados.count(codigo) > 0)
      for (const auto& c : cmd.Campos) cmd.Codigo += "|" + c;
    return true;
  }
  bool SobPedido() const override { return true; }
  size_t TamanhoPedido() const override { return 1; }
  std::string Ack() const override { return "\x06"; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return "\x11"; }
  std::string Sincronismo(int seq) const override { return {'\x16', static_cast<char>(seq)}; }
  std::string Resposta(const ComandoFake& cmd, const RespostaFake& r, int seq) const override {
    if (r.Retorno == "RAW") return r.Campos.empty() ? "" : r.Campos[0];
    // "003/012" becomes CAN, two zero bytes, 3 and 12. The explicit length 3 is needed because a
    // plain literal would end at the first zero byte.
    if (r.Retorno.size() == 7 && r.Retorno[3] == '/') {
      return std::string("\x18\x00\x00", 3) + static_cast<char>(std::stoi(r.Retorno.substr(0, 3))) +
             static_cast<char>(std::stoi(r.Retorno.substr(4)));
    }
    // The key may carry parameters, so only the part before the first "|" is converted: "220|02"
    // gives 220.
    const int codigo = std::stoi(cmd.Codigo.substr(0, cmd.Codigo.find('|')));
    std::string dados;
    const auto it = NcrFakeLarguras().find(codigo);
    // Fields without a listed width go out as they are. Fields the script leaves off at the end
    // are not filled in: two fields for code 60 give 1 + 6 = 7 bytes of data.
    for (size_t i = 0; i < r.Campos.size(); ++i)
      dados += it != NcrFakeLarguras().end() && i < it->second.size() ? NcrFakeCampo(r.Campos[i], it->second[i]) : r.Campos[i];
    return PacoteRespostaNCR(seq, codigo, dados);
  }
  std::string Corrompe(const std::string& quadro) const override {
    std::string q = quadro;
    q.back() = static_cast<char>(q.back() + 1);
    return q;
  }
  std::string Sequencia(const ComandoFake& anterior, const ComandoFake& atual) const override {
    // An equal sequence is a resend. Otherwise the next one is due: 254 leads to 255, and 255 %
    // 255 + 1 leads back to 1.
    if (atual.Seq == anterior.Seq || atual.Seq == anterior.Seq % 255 + 1) return "";
    return "sequência " + std::to_string(atual.Seq) + " depois de " + std::to_string(anterior.Seq);
  }
};

}  // namespace

std::unique_ptr<CodecFake> CodecNCR() { return std::make_unique<CodecNCRFake>(); }

std::string PacoteRespostaNCR(int seq, int codigo, const std::string& dados) {
  std::string corpo;
  corpo += static_cast<char>(seq);
  corpo += static_cast<char>(codigo);
  // The length takes two bytes, low one first: 300 is sent as 0x2C, 0x01. The sum covers
  // everything after SOH.
  corpo += static_cast<char>(dados.size() & 0xFF);
  corpo += static_cast<char>(dados.size() >> 8);
  corpo += dados;
  return "\x01" + corpo + static_cast<char>(NcrFakeSoma(corpo));
}

RespostaFake CamposNCR(std::vector<std::string> campos) {
  RespostaFake r;
  r.Campos = std::move(campos);
  return r;
}

RespostaFake ErroNCR(const std::string& retorno) {
  RespostaFake r;
  r.Retorno = retorno;
  return r;
}

RespostaFake BrutaNCR(const std::string& bytes) {
  RespostaFake r;
  r.Retorno = "RAW";
  r.Campos = {bytes};
  return r;
}

// Where a key has parameters they must match the host's text exactly, as with the comma in
// "72|1|5,00". Values may be shorter than their fields, since Resposta fills them: "500" under
// "161|1|01" leaves as "0500".
std::map<std::string, RespostaFake> PerfilNCR() {
  return {
      {"63", CamposNCR({"0"})},
      {"187", CamposNCR({"001", "0", "1", "0", "0", "1", "0", "0", "0", "000", "0", "48", "0000"})},
      {"12", CamposNCR({"150324", "103000", "0"})},
      {"65", CamposNCR({"0", "150324"})},
      {"60", CamposNCR({"0", "140324"})},
      {"64", CamposNCR({"15", "00", "0000", "0", "0"})},
      {"220|02", CamposNCR({"123"})},
      {"160", CamposNCR({"2"})},
      {"161|1|01", CamposNCR({"500"})},
      {"161|1|02", CamposNCR({"1800"})},
      {"72|1|5,00", CamposNCR({"0", "500"})},
      {"72|1|18,00", CamposNCR({"0", "12345"})},
      {"167", CamposNCR({"1"})},
      {"169", CamposNCR({"01"})},
      {"166|01", CamposNCR({"0", "DINHEIRO"})},
      {"163", CamposNCR({"1"})},
      {"165", CamposNCR({"01"})},
      {"162|01", CamposNCR({"SANGRIA"})},
      {"68", CamposNCR({"1"})},
      {"224", CamposNCR({"0", "0", "0"})},
  };
}

}  // namespace vx::test
