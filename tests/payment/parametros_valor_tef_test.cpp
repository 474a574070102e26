// A card amount travels from the service to a gateway's field as the POS's decimal, and back from
// the gateway's answer as the decimal the gateway wrote: no binary double carries it either way. This test fails when an operation of the gateway base (read from
// the list its virtual operations are written from) or a payment or cancellation function of the
// component takes a double, so that a new operation, or an old one edited, cannot bring the
// double back. The same holds for what the component hands the fiscal printer (the events it
// raises for a payment, a subtotal and a linked receipt) and for the balance and totals the pending
// answers keep: each carries the amount as the decimal, to the cent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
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

// The declared type of a member or function (what comes before its name, up to the line's start
// or the previous ';', '{' or '}'); "" when the source does not declare it.
std::string TipoDeclarado(const std::string& pFonte, const std::string& pNome) {
  const std::regex declaracao("(^|[\\n;{}])[ \\t]*([A-Za-z_][A-Za-z0-9_:<>, ]*?)[ \\t&]+" + pNome +
                              "[ \\t]*(=|;|\\(|\\{)");
  std::smatch m;
  if (!std::regex_search(pFonte, m, declaracao)) return "";
  return m[2].str();
}

bool TipoDouble(const std::string& pTipo) {
  std::istringstream s(pTipo);
  for (std::string palavra; s >> palavra;)
    if (palavra == "double" || palavra == "float") return true;
  return false;
}

// The parameters of every declaration of pNome(...) in pFonte.
std::vector<std::vector<std::string>> ParametrosDe(const std::string& pFonte, const std::string& pNome) {
  std::vector<std::vector<std::string>> r;
  const std::string chave = " " + pNome + "(";
  for (auto p = pFonte.find(chave); p != std::string::npos; p = pFonte.find(chave, p + 1)) {
    const auto fim = pFonte.find(");", p);
    if (fim == std::string::npos) break;
    r.push_back(Parametros(pFonte.substr(p + chave.size(), fim - p - chave.size())));
  }
  return r;
}

TEST(ParametrosValorTEF, NoFiscalPrinterEventOfTheComponentCarriesADouble) {
  const std::string fonte = Le("src/payment/tefd.h");
  for (const char* evento : {"OnComandaECFAbreVinculado", "OnComandaECFSubtotaliza", "OnComandaECFPagamento"}) {
    const std::regex declaracao("std::function<void\\(([^;]*)\\)>[ \\t]*" + std::string(evento) + "[ \\t]*;");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(fonte, m, declaracao)) << "TZUZiTEFD::" << evento << " was not found";
    for (const auto& parametro : Parametros(m[1].str()))
      EXPECT_FALSE(EDouble(parametro)) << "TZUZiTEFD::" << evento << ": parameter \"" << parametro
                                       << "\" is a double: hand the fiscal printer the amount as the decimal";
  }
  for (const char* funcao : {"ECFSubtotaliza", "ECFPagamento", "ECFAbreVinculado"}) {
    const auto declaracoes = ParametrosDe(fonte, funcao);
    EXPECT_FALSE(declaracoes.empty()) << "TZUZiTEFD::" << funcao << " was not found";
    for (const auto& parametros : declaracoes)
      for (const auto& parametro : parametros)
        EXPECT_FALSE(EDouble(parametro)) << "TZUZiTEFD::" << funcao << ": parameter \"" << parametro
                                         << "\" is a double: hand the fiscal printer the amount as the decimal";
  }
}

TEST(ParametrosValorTEF, NoBalanceOrTotalOfThePendingAnswersIsADouble) {
  const struct {
    const char* arquivo;
    const char* nome;
  } membros[] = {
      {"src/payment/tefd.h", "Total"},
      {"src/payment/tefd.h", "TrocoMaximo"},
      {"src/payment/gateways/tefd_resp.h", "SaldoAPagar"},
      {"src/payment/gateways/tefd_resp.h", "SaldoRestante"},
      {"src/payment/gateways/tef_resp.h", "TotalPago"},
      {"src/payment/gateways/tef_resp.h", "TotalDesconto"},
  };
  for (const auto& membro : membros) {
    const std::string tipo = TipoDeclarado(Le(membro.arquivo), membro.nome);
    ASSERT_FALSE(tipo.empty()) << membro.nome << " was not found in " << membro.arquivo;
    EXPECT_FALSE(TipoDouble(tipo)) << membro.arquivo << ": " << membro.nome << " is a \"" << tipo
                                   << "\": keep the amount as the decimal, to the cent";
  }
}

// Every declaration of pNome in pFonte, as TipoDeclarado reads one.
std::vector<std::string> TiposDeclarados(const std::string& pFonte, const std::string& pNome) {
  const std::regex declaracao("(^|[\\n;{}])[ \\t]*([A-Za-z_][A-Za-z0-9_:<>, ]*?)[ \\t&]+" + pNome +
                              "[ \\t]*(=|;|\\(|\\{)");
  std::vector<std::string> tipos;
  for (std::sregex_iterator i(pFonte.begin(), pFonte.end(), declaracao), fim; i != fim; ++i)
    tipos.push_back((*i)[2].str());
  return tipos;
}

// The amounts read back from a gateway's answer, and the sale record's copies of them, are the
// decimals the gateway wrote: a double would read 12345678901.23 or 2^53 + 1 cents as another
// number, and a garbled field as 0.
TEST(ParametrosValorTEF, NoAmountOfAnAnswerOrOfTheSaleRecordIsADouble) {
  const struct {
    const char* arquivo;
    std::vector<const char*> nomes;
  } membros[] = {
      {"src/payment/gateways/tef_resp.h",
       {"ValorParcela", "Acrescimo", "Desconto", "ValorOriginal", "ValorPago", "TotalTitulos", "TotalTitulosNaoPago",
        "ValorTotal", "Saque", "TaxaServico", "ValorEntradaCDC", "ValorRecargaCelular"}},
      {"src/payment/venda_tef.h", {"Acrescimo", "Desconto", "Saque"}},
      {"src/payment/venda_tef_remoto.h", {"Acrescimo", "Desconto", "Saque"}},
  };
  for (const auto& membro : membros) {
    const std::string fonte = Le(membro.arquivo);
    for (const char* nome : membro.nomes) {
      const auto tipos = TiposDeclarados(fonte, nome);
      EXPECT_FALSE(tipos.empty()) << nome << " was not found in " << membro.arquivo;
      for (const auto& tipo : tipos)
        EXPECT_FALSE(TipoDouble(tipo)) << membro.arquivo << ": " << nome << " is a \"" << tipo
                                       << "\": keep the amount as the decimal the gateway wrote";
    }
  }
  // Nor any new member of the answer's structs: a double there is an amount read as a binary
  // fraction (dates are TDateTime, counts are integers).
  const std::string respostas = Le("src/payment/gateways/tef_resp.h");
  for (const char* estrutura : {"struct TZUZiTEFRespParcela {", "struct TZUZiTEFRespCB {",
                                "class TZUZiTEFRespListaCB", "struct TZUZiTEFRespCampos {"}) {
    const auto inicio = respostas.find(estrutura);
    ASSERT_NE(inicio, std::string::npos) << estrutura << " was not found";
    const std::string corpo = respostas.substr(inicio, respostas.find("\n};", inicio) - inicio);
    const std::regex membroDouble("\\n[ \\t]*(double|float)[ \\t]+([A-Za-z_][A-Za-z0-9_]*)");
    for (std::sregex_iterator i(corpo.begin(), corpo.end(), membroDouble), fim; i != fim; ++i)
      ADD_FAILURE() << estrutura << " " << (*i)[2].str() << " is a double: keep the amount as the decimal";
  }
  // And no reader hands an answer's amount over as a double.
  const std::string informacao = Le("src/payment/gateways/informacao.h");
  ASSERT_NE(informacao.find("class TZUZiInformacao"), std::string::npos) << "informacao.h was not read";
  EXPECT_EQ(informacao.find("double AsFloat"), std::string::npos) << "TZUZiInformacao reads an amount as a double";
}

TEST(ParametrosValorTEF, NoCardAmountIsTurnedBackIntoADouble) {
  const std::string fonte = Le("src/payment/gateways/valor_tef.h");
  ASSERT_NE(fonte.find("EscreveValorTEF"), std::string::npos) << "the card amounts' header was not read";
  const std::regex devolveDouble(
      "(^|\\n)[ \\t]*(inline[ \\t]+)?(double|float)[ \\t]+([A-Za-z_][A-Za-z0-9_]*)[ \\t]*\\(");
  for (std::sregex_iterator i(fonte.begin(), fonte.end(), devolveDouble), fim; i != fim; ++i)
    ADD_FAILURE() << "valor_tef.h: " << (*i)[4].str() << " gives a card amount back as a double";
}

// The sale's quantity, discount and unit price the fleet-card gateway asks the POS for are numbers
// of its request too: the event hands them as decimals and the writer takes them so.
TEST(ParametrosValorTEF, TheFleetCardsSaleDataAndItsWriterTakeNoDouble) {
  const std::string evento = Le("src/payment/gateways/ticketcar/tefd_ticketcar.h");
  const auto inicio = evento.find("TZUZiTEFDTicketCarObtemDadosVenda = ");
  ASSERT_NE(inicio, std::string::npos) << "the fleet card's sale data event was not found";
  const std::string assinatura = evento.substr(inicio, evento.find(";", inicio) - inicio);
  EXPECT_EQ(assinatura.find("double"), std::string::npos) << assinatura;
  const std::string fonte = Le("src/payment/gateways/valor_tef.h");
  const std::regex tomaDouble("EscreveValorTEF\\([^)]*\\b(double|float)\\b");
  EXPECT_FALSE(std::regex_search(fonte, tomaDouble)) << "an EscreveValorTEF takes a double";
}

}  // namespace parametros_valor_tef
}  // namespace vx::payment
