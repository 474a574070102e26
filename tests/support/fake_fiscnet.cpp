/*
 * Speaks a brace-delimited text protocol from the printer's side, so a driver can be exercised
 * against scripted answers. A command arrives as "{counter;command;parameters;length}"; the codec
 * cuts it from the buffer, checks it and turns it into a ComandoFake whose Codigo is the key
 * looked up in a profile. The matching RespostaFake is framed the same way, with a return code in
 * the command's place. The helpers at the end build the quoted values and a ready profile, so
 * their keys must follow the form the codec gives to Codigo.
 */
#include "support/fake_fiscnet.h"

#include <cstdio>

namespace vx::test {

namespace {

// Where the frame starting at `texto[0]` ends (one past "}"), quoted values skipped; 0 when
// it has not all arrived.
size_t FnFimQuadroFake(const std::string& texto) {
  bool aspas = false;
  for (size_t i = 1; i < texto.size(); ++i) {
    // A backslash escapes only inside quotes; skipping the next character keeps \" from closing
    // the value and exposing a "}" in the text.
    if (aspas && texto[i] == '\\') {
      ++i;
    } else if (texto[i] == '"') {
      aspas = !aspas;
    } else if (!aspas && texto[i] == '}') {
      return i + 1;
    }
  }
  return 0;
}

// The parameters split at the blanks outside quotes.
std::vector<std::string> FnParametrosFake(const std::string& texto) {
  std::vector<std::string> r;
  std::string atual;
  bool aspas = false;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (aspas && c == '\\' && i + 1 < texto.size()) {
      // The escape is kept as its two characters, so Campos holds parameters as they came on the
      // wire, quotes included.
      atual += c;
      atual += texto[++i];
      continue;
    }
    if (c == '"') aspas = !aspas;
    if (c == ' ' && !aspas) {
      // Runs of blanks yield no empty parameters.
      if (!atual.empty()) r.push_back(atual);
      atual.clear();
      continue;
    }
    atual += c;
  }
  if (!atual.empty()) r.push_back(atual);
  return r;
}

// Takes an optional minus and decimal digits only; on false `v` is left untouched.
bool FnNumeroFake(const std::string& t, int& v) {
  if (t.empty()) return false;
  size_t i = t[0] == '-' ? 1 : 0;
  if (i == t.size()) return false;
  for (size_t j = i; j < t.size(); ++j)
    if (t[j] < '0' || t[j] > '9') return false;
  v = std::stoi(t);
  return true;
}

class CodecFiscNETFake : public CodecFake {
 public:
  bool Extrai(std::string& entrada, ComandoFake& cmd, std::string& erro) override {
    erro.clear();
    const size_t abre = entrada.find('{');
    if (abre == std::string::npos) {
      entrada.clear();
      return false;
    }
    entrada.erase(0, abre);
    const size_t fim = FnFimQuadroFake(entrada);
    // An incomplete frame stays in `entrada` until more bytes arrive.
    if (fim == 0) return false;
    const std::string quadro = entrada.substr(0, fim);
    // Removed before the checks, so a bad frame is reported once and not read again.
    entrada.erase(0, fim);
    const size_t p1 = quadro.find(';');
    const size_t p2 = p1 == std::string::npos ? p1 : quadro.find(';', p1 + 1);
    // Searched from the end because a quoted parameter may itself contain ";".
    const size_t p3 = quadro.rfind(';');
    int cont = 0;
    int tamanho = 0;
    if (p2 == std::string::npos || p3 <= p2 || !FnNumeroFake(quadro.substr(1, p1 - 1), cont) ||
        !FnNumeroFake(quadro.substr(p3 + 1, quadro.size() - p3 - 2), tamanho)) {
      erro = "quadro mal formado: " + quadro;
      return true;
    }
    // The length counts the bytes from "{" up to, not including, the last ";", which is that
    // separator's index: "{5;Cmd;;7}" has it at 7.
    if (tamanho != static_cast<int>(p3)) {
      erro = "tamanho " + std::to_string(tamanho) + " em vez de " + std::to_string(p3) + ": " + quadro;
      return true;
    }
    const std::string params = quadro.substr(p2 + 1, p3 - p2 - 1);
    // Unlike the failures above, these two still fill `cmd`; if both apply, the message about
    // blanks replaces this one.
    for (unsigned char c : params)
      if (c < 0x20 || c > 0x7F) erro = "byte sem escape no quadro: " + quadro;
    if (!params.empty() && (params.front() == ' ' || params.back() == ' ')) erro = "brancos nas pontas: " + quadro;
    cmd = ComandoFake{};
    cmd.Seq = cont;
    cmd.Extensao = quadro;
    cmd.Codigo = quadro.substr(p1 + 1, p2 - p1 - 1);
    cmd.Campos = FnParametrosFake(params);
    // Reads by name get the name added to the code, so each can have its own answer: LeInteiro
    // with NomeInteiro="COO" becomes "LeInteiro|COO". Other commands keep the bare name whatever
    // their parameters.
    for (const char* leitura : {"LeInteiro", "LeMoeda", "LeTexto", "LeIndicador", "LeData", "LeHora"}) {
      if (cmd.Codigo != leitura || cmd.Campos.empty()) continue;
      const std::string& p = cmd.Campos[0];
      const size_t igual = p.find("=\"");
      if (igual != std::string::npos && p.size() > igual + 2) cmd.Codigo += "|" + p.substr(igual + 2, p.size() - igual - 3);
    }
    return true;
  }
  std::string Ack() const override { return ""; }
  std::string Nak() const override { return "\x15"; }
  std::string BlocoOcupado() const override { return ""; }
  std::string Resposta(const ComandoFake&, const RespostaFake& r, int seq) const override {
    // "bruta" sends Campos[0] unframed, which lets a script produce malformed answers.
    if (r.Retorno == "bruta") return r.Campos.empty() ? "" : r.Campos[0];
    int codigo = 0;
    // A Retorno that is not a number goes out as 0, as does the default "0000".
    if (!FnNumeroFake(r.Retorno, codigo)) codigo = 0;
    std::string valores;
    for (const std::string& v : r.Campos) valores += (valores.empty() ? "" : " ") + v;
    const std::string corpo = "{" + std::to_string(seq) + ";" + std::to_string(codigo) + ";" + valores;
    // With counter 1 and the field ValorInteiro=42 the body has 20 bytes, giving
    // "{1;0;ValorInteiro=42;20}".
    return corpo + ";" + std::to_string(corpo.size()) + "}";
  }
  // Drops the closing brace, so the length still matches but the frame never ends.
  std::string Corrompe(const std::string& quadro) const override { return quadro.substr(0, quadro.size() - 1); }
  std::string Sequencia(const ComandoFake& anterior, const ComandoFake& atual) const override {
    // The counter runs from 1 to 250 and wraps to 1. A 1 is also accepted at any point, as a
    // restart: after 41 both 42 and 1 pass, while a repeated 41 is reported.
    const int esperado = anterior.Seq >= 250 ? 1 : anterior.Seq + 1;
    if (atual.Seq == esperado || atual.Seq == 1) return "";
    return "contador " + std::to_string(atual.Seq) + " depois de " + std::to_string(anterior.Seq);
  }
};

}  // namespace

std::unique_ptr<CodecFake> CodecFiscNET() { return std::make_unique<CodecFiscNETFake>(); }

std::string TextoFiscNET(const std::string& nome, const std::string& valor) {
  std::string r = nome + "=\"";
  for (unsigned char c : valor) {
    if (c == '"' || c == '\\') {
      // Escaped the way the frame scanner expects, so quotes in `valor` cannot end it early; a
      // byte such as C9h becomes the four characters \xC9.
      r += '\\';
      r += static_cast<char>(c);
    } else if (c < 0x20 || c > 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      r += hex;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "\"";
}

RespostaFake ValoresFiscNET(std::vector<std::string> valores) {
  RespostaFake r;
  r.Campos = std::move(valores);
  return r;
}

RespostaFake ErroFiscNET(int codigo, const std::string& nome, const std::string& circunstancia) {
  RespostaFake r;
  r.Retorno = std::to_string(codigo);
  r.Campos = {TextoFiscNET("NomeErro", nome), TextoFiscNET("Circunstancia", circunstancia)};
  return r;
}

std::map<std::string, RespostaFake> PerfilFiscNET(const std::string& marca, const std::string& modelo) {
  std::map<std::string, RespostaFake> p;
  auto texto = [&](const char* nome, const std::string& valor) {
    p[std::string("LeTexto|") + nome] = ValoresFiscNET({TextoFiscNET("ValorTexto", valor)});
  };
  auto inteiro = [&](const char* nome, int valor) {
    p[std::string("LeInteiro|") + nome] = ValoresFiscNET({"ValorInteiro=" + std::to_string(valor)});
  };
  texto("VersaoSW", "01.02.03");
  texto("TextoLivre", "");
  texto("Marca", marca);
  texto("Modelo", modelo);
  inteiro("EstadoFiscal", 1);
  inteiro("Indicadores", 0);
  inteiro("COO", 42);
  inteiro("Loja", 3);
  inteiro("ECF", 7);
  inteiro("Arredondamento", 2);
  inteiro("TipoUltimoDocEmitido", 3);
  // These two commands are not among the reads by name, so their keys carry no "|" suffix and one
  // answer serves every index asked for.
  p["LeMeioPagamento"] =
      ValoresFiscNET({"CodMeioPagamentoProgram=1", TextoFiscNET("NomeMeioPagamento", "Dinheiro"), "PermiteVinculado=t"});
  p["LeAliquota"] = ValoresFiscNET({"AliquotaICMS=t", "CodAliquotaProgramavel=1", "PercentualAliquota=18,00"});
  return p;
}

}  // namespace vx::test
