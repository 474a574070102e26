// A full NF-e, every header and item element given a value of its own, read through the
// reader: the loaded records written as JSON must equal the golden file, which was checked
// by hand against the element tables (tools/gen/transaction_views/DocEmitido*.tsv and the
// tables of the parties, freight, references, campaigns and commissions).
#include <gtest/gtest.h>

#include <string>

#include "domain/docemitido.h"
#include "enums/t_enum.h"
#include "support/test_support.h"
#include "transactions/docemitido_json.h"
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

}  // namespace
}  // namespace vx::transactions
