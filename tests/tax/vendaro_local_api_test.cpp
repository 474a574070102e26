// The campaign command in process: reading the request, the answer's copy of the document.
#include "tax/vendaro_local_api.h"

#include <gtest/gtest.h>

#include "core/settings/paths.h"
#include "tax/campanha_documento.h"
#include "support/test_support.h"

namespace vx::tax {
namespace {

using core::TJSONUtil;

// Takes four integers in this order: item number, quantity, and the line total twice. The format
// is not a literal at the call, so a placeholder added here must be matched by hand in ItemJson.
const char* kItem =
    R"({"NumeroItem":%d,"ProdutoServico":{"Filmat":"001","Codmat":"12345"},"Quantidade":%d,"ValorUnitario":50,)"
    R"("ValorTotalSemAcrescimoDesconto":%d,"ValorTotal":%d,"PrecoDeTabela":50})";

std::string ItemJson(int numero, int quantidade) {
  char texto[512];
  std::snprintf(texto, sizeof texto, kItem, numero, quantidade, 50 * quantidade, 50 * quantidade);
  return texto;
}

// Points the program folder at a temporary directory for the length of one test. TearDown clears
// it before dir_ is destroyed, so the setting does not outlive the folder.
class VendaroLocalApi : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  test::TempDir dir_;
};

// The request mixes "documento", "CAMPANHAS" and "Filial" to cover the three spellings. The
// campaign's 10 is spread by value over a total of 150: 10 x 50 / 150 = 3.3333 and 10 x 100 / 150
// = 6.6667, which add up to 10 again.
TEST_F(VendaroLocalApi, MembersInAnyOfTheThreeCasesAndExactSpreadAmounts) {
  const std::string corpo =
      R"({"Parametros":{"Id":1,"Dados":{"documento":{"Filial":"001","ValorTotal":150,"Itens":[)" + ItemJson(1, 1) + "," +
      ItemJson(2, 2) +
      R"(]},"CAMPANHAS":[{"Chave":"V","Ativo":true,"Gatilhos":[{"Ativo":true,"Aplicacoes":[{"TipoAplicacao":"V","ValorAplicado":10}]}]}]}}})";
  const auto pedido = TJSONUtil::ParseJSONText(corpo);
  const auto resposta = TVendaroLocalAPI().CalculaDescontoDaCampanha(pedido.get());
  const auto* itens = TJSONUtil::GetValue(TJSONUtil::GetObj(TJSONUtil::GetObj(resposta.get(), "conteudo"), "livre"), "Itens");
  ASSERT_EQ(TJSONUtil::Count(itens), 2u) << TJSONUtil::ToJSON(resposta.get());
  // The answer is the document's own JSON form: a line's amount keeps its four decimals.
  const double esperados[] = {3.3333, 6.6667};
  for (size_t i = 0; i < 2; ++i) {
    const auto* linha = TJSONUtil::Item(TJSONUtil::GetValue(TJSONUtil::Item(itens, i), "ItensCampanha"), 0);
    EXPECT_DOUBLE_EQ(TJSONUtil::GetDoub(linha, "ValorTotalDesconto"), esperados[i]) << i;
  }
}

// Takes the answer's JSON, then changes, empties and releases the request, and takes it again. Any
// object shared between the two would alter the second text.
TEST_F(VendaroLocalApi, TheAnswersDocumentSharesNothingWithTheRequest) {
  auto documento = TCampanhaDeDescontoDocumentoHelper::fromJSON(
      TJSONUtil::ParseJSONText(R"({"Filial":"001","ValorTotal":100,"Itens":[)" + ItemJson(1, 2) + "]}").get());
  auto campanhas = std::make_shared<TVexollList<TCampanhaDeDesconto>>();
  const auto resultado = TVendaroLocalAPIImpl().CalculaDescontoDaCampanha(documento, campanhas);
  ASSERT_FALSE(resultado->Controle()->Err) << resultado->Controle()->Msg;
  const auto antes = TJSONUtil::ToJSON(resultado->Conteudo()->Livre->MarshalJSON().get());
  documento->Itens()->First()->SetQuantidade(7);
  documento->Itens()->Clear();
  documento.reset();
  campanhas.reset();
  EXPECT_EQ(TJSONUtil::ToJSON(resultado->Conteudo()->Livre->MarshalJSON().get()), antes);
  // Makes sure the compared text really holds the item with its first quantity, so that two empty
  // answers cannot pass as equal.
  EXPECT_NE(antes.find("\"Quantidade\":2"), std::string::npos) << antes;
}

}  // namespace
}  // namespace vx::tax
