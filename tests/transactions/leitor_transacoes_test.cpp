#include "transactions/transacao_load_dao.h"

#include "core/settings/paths.h"
#include "domain/parceiros.h"
#include "support/test_support.h"

namespace vx::transactions {
namespace {

using enums::tcXML;

std::string Fixture(const std::string& pNome) {
  std::string caminho = VX_SOURCE_DIR "/tests/fixtures/transactions/";
  caminho.append(pNome);
  return test::ReadFile(caminho);
}

std::shared_ptr<TListaTransacoes> Le(const std::string& pXml) {
  return TFabricaCheckoutDAO(tcXML, pXml).GetTransacaoDAO()->newTransacoes();
}

TEST(LeitorTransacoes, PendencyReceiptGivesTwoTransactions) {
  auto lista = Le(Fixture("recebe_pendencia.xml"));
  ASSERT_EQ(lista->Count(), 2);
  const auto& t1 = lista->Items(0);
  const auto& t2 = lista->Items(1);
  EXPECT_EQ(t1->NumeroECF(), "002");
  EXPECT_EQ(t1->Participante(), nullptr);
  EXPECT_EQ(t1->XML(), "");
  EXPECT_EQ(t1->Id(), 7001);
  EXPECT_EQ(t2->NumeroECF(), "000");
  EXPECT_EQ(t2->Id(), 0);
  ASSERT_NE(t2->TransacaoOrigem(), nullptr);
  EXPECT_EQ(t2->TransacaoOrigem()->NumeroECF(), "002");
  ASSERT_NE(t2->Participante(), nullptr);
  EXPECT_EQ(t2->Participante()->Chave(), "001C123");
  ASSERT_EQ(t2->Participante()->EnderecoList()->Count(), 1);
  EXPECT_EQ(t2->Participante()->EnderecoList()->Items(0)->CEP(), "01310100");
  EXPECT_NE(t2->XML().find("<Transacao"), std::string::npos);
}

}  // namespace
}  // namespace vx::transactions
