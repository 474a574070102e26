// A card amount travels from the service to a gateway's field as the POS's decimal: no binary
// double carries it on the way. This test fails when an operation of the gateway base (read from
// the list its virtual operations are written from) or a payment or cancellation function of the
// component takes a double, so that a new operation, or an old one edited, cannot bring the
// double back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/paths.h"

namespace vx::payment {
namespace parametros_valor_tef {

std::string Le(const std::string& pRelativo) {
  std::ifstream in(std::filesystem::path(VX_SOURCE_DIR) / pRelativo, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The parameters of a list, split at the commas outside parentheses and quotes.
std::vector<std::string> Parametros(const std::string& pLista) {
  std::vector<std::string> r;
  std::string atual;
  int nivel = 0;
  bool texto = false;
  for (char c : pLista) {
    if (c == '"') texto = !texto;
    if (!texto && (c == '(' || c == '<')) ++nivel;
    if (!texto && (c == ')' || c == '>')) --nivel;
    if (!texto && nivel == 0 && c == ',') {
      r.push_back(atual);
      atual.clear();
      continue;
    }
    atual += c;
  }
  if (atual.find_first_not_of(" \t\n") != std::string::npos) r.push_back(atual);
  return r;
}

bool EDouble(const std::string& pParametro) {
  std::istringstream s(pParametro);
  std::string palavra;
  while (s >> palavra) {
    if (palavra == "const") continue;
    return palavra == "double" || palavra == "double&" || palavra == "float";
  }
  return false;
}

TEST(ParametrosValorTEF, NoOperationOfTheGatewayBaseTakesADouble) {
  std::istringstream tabela(Le("tools/gen/tef/gateway_operacoes.tsv"));
  std::string linha;
  int linhas = 0;
  while (std::getline(tabela, linha)) {
    if (linha.empty() || linha[0] == '#' || linha.rfind("classe\t", 0) == 0) continue;
    std::vector<std::string> campos;
    std::istringstream l(linha);
    for (std::string campo; std::getline(l, campo, '\t');) campos.push_back(campo);
    ASSERT_GE(campos.size(), 4u) << linha;
    ++linhas;
    for (const auto& p : Parametros(campos[3]))
      EXPECT_FALSE(EDouble(p)) << campos[0] << "::" << campos[1] << ": parameter \"" << p
                               << "\" is a double: carry the amount as the POS's decimal";
  }
  EXPECT_GT(linhas, 10) << "the table of the gateway base's operations was not read";
}

TEST(ParametrosValorTEF, NoPaymentOrCancellationOfTheComponentTakesADouble) {
  const std::string fonte = Le("src/payment/tefd.h");
  const auto inicio = fonte.find("class TZUZiTEFD {");
  ASSERT_NE(inicio, std::string::npos) << "the component's class was not found";
  for (const char* funcao : {"CRT", "CHQ", "CNC", "NCN", "PRE"}) {
    const std::string chave = std::string(" ") + funcao + "(";
    int achadas = 0;
    for (auto p = fonte.find(chave, inicio); p != std::string::npos; p = fonte.find(chave, p + 1)) {
      const auto fim = fonte.find(");", p);
      ASSERT_NE(fim, std::string::npos);
      ++achadas;
      for (const auto& parametro : Parametros(fonte.substr(p + chave.size(), fim - p - chave.size())))
        EXPECT_FALSE(EDouble(parametro)) << "TZUZiTEFD::" << funcao << ": parameter \"" << parametro
                                         << "\" is a double: carry the amount as the POS's decimal";
    }
    EXPECT_GT(achadas, 0) << "TZUZiTEFD::" << funcao << " was not found";
  }
}

}  // namespace parametros_valor_tef
}  // namespace vx::payment
