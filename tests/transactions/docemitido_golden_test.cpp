// Documents whose every element has a value of its own, read through the reader: the loaded
// records written as JSON must equal the golden files, which were checked by hand against the
// element tables (tools/gen/transaction_views): a full NF-e (DocEmitido*.tsv and the tables
// of the parties, freight, references, campaigns and commissions), and one transaction per
// other area (cancellations and returns, pendencies, cash closing and Z reduction, receipts,
// current account, cheques, withdrawals and supplies, password change, formula, credit
// request, bonuses and coupons).
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

#include "domain/docemitido.h"
#include "enums/t_enum.h"
#include "support/test_support.h"
#include "transactions/registros_json.h"
#include "transactions/teste_transacoes.h"
#include "transactions/transacao_load_dao.h"

namespace vx::transactions {
namespace {

TEST(DocEmitidoGolden, EveryValueOfAFullNFeArrivesInTheRecords) {
  auto lista = TFabricaCheckoutDAO(enums::tcXML, teste::Fixture("nfe_completa.xml")).GetTransacaoDAO()->newTransacoes();
  ASSERT_EQ(lista->Count(), 1);
  const auto& D = lista->First()->DocEmitido();
  ASSERT_TRUE(D);
  const std::string obtido = teste::DocEmitidoComoJSON(*D);
  const std::string esperado = teste::Fixture("nfe_completa.json");
  if (obtido != esperado) {
    // The text read, for comparing with the golden file by hand.
    test::WriteFile(VX_BINARY_DIR + "/nfe_completa.obtido.json", obtido);
  }
  EXPECT_EQ(obtido, esperado) << "read text written to " << VX_BINARY_DIR + "/nfe_completa.obtido.json";
}

TEST(DocEmitidoGolden, AKitHeaderIsWrittenWithTheRecordsItLacksAsNull) {
  auto componente = [](const char* itemFiscal, const char* produto) {
    return std::string("<DocEmitidoItem><ItemFiscal>") + itemFiscal + "</ItemFiscal><ProdutoChave>" + produto +
           "</ProdutoChave><ProdutoKitChave>K</ProdutoKitChave><ProdutoKitOrigem>1</ProdutoKitOrigem>"
           "<ProdutoKitQuantidade>1</ProdutoKitQuantidade><PromocaoChave>0010000000042</PromocaoChave>"
           "<Quantidade>1</Quantidade><QuantidadeTributada>1</QuantidadeTributada><ValorTotal>5.00</ValorTotal>"
           "<Unidade>UN</Unidade></DocEmitidoItem>";
  };
  auto T = teste::UmaTransacao(
      103, teste::DocEmitido("<Modelo>55</Modelo><TipoOperacao>-</TipoOperacao><Finalidade>1</Finalidade>",
                             componente("1", "001A") + componente("2", "001B")));
  ASSERT_TRUE(T->DocEmitido());
  const std::string texto = teste::DocEmitidoComoJSON(*T->DocEmitido());
  rapidjson::Document json;
  ASSERT_FALSE(json.Parse(texto.c_str()).HasParseError()) << texto;
  const auto& itens = json["Itens"];
  ASSERT_EQ(itens.Size(), 3u) << texto;
  const auto& H = itens[0];
  EXPECT_STREQ(H["Chave"].GetString(), "K1");
  EXPECT_STREQ(H["SitKit"].GetString(), "skHeader");
  EXPECT_STREQ(H["Produto"]["Chave"].GetString(), "K");
  EXPECT_TRUE(H["ItemHeader"].IsNull());
  for (const char* membro : {"Promocao", "Promocao.FilialPromocao", "Promocao.SequenciadorPromocao", "Lote"})
    EXPECT_TRUE(H[membro].IsNull()) << membro;
  for (rapidjson::SizeType i = 1; i < itens.Size(); ++i) {
    const auto& C = itens[i];
    EXPECT_STREQ(C["SitKit"].GetString(), "skItemKit");
    EXPECT_STREQ(C["ItemHeader"].GetString(), "K1");
    EXPECT_STREQ(C["Promocao"].GetString(), "0010000000042");
    EXPECT_STREQ(C["Promocao.FilialPromocao"].GetString(), "001");
  }
}

TEST(TransacoesGolden, EveryAreaOfTheAllAreasDocumentArrivesInTheRecords) {
  auto lista =
      TFabricaCheckoutDAO(enums::tcXML, teste::Fixture("todas_as_areas.xml")).GetTransacaoDAO()->newTransacoes();
  const std::string obtido = teste::TransacoesComoJSON(*lista);
  const std::string esperado = teste::Fixture("todas_as_areas.json");
  if (obtido != esperado) test::WriteFile(VX_BINARY_DIR + "/todas_as_areas.obtido.json", obtido);
  EXPECT_EQ(obtido, esperado) << "read text written to " << VX_BINARY_DIR + "/todas_as_areas.obtido.json";
}

}  // namespace
}  // namespace vx::transactions
