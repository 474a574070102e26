// Pre-sales and service orders read through the transaction reader.
#include <gtest/gtest.h>

#include <string>

#include "domain/docemitido.h"
#include "domain/orcamento.h"
#include "domain/tarefas.h"
#include "domain/transacao.h"
#include "enums/t_enum.h"
#include "transactions/teste_transacoes.h"

namespace vx::transactions {
namespace {

using teste::DocEmitido;
using teste::UmaTransacao;

// Both elements matter to the tests below: SituacaoChave is what makes the OS count as present,
// and Modelo gives the equipment a description. A test that needs a different OS writes its own.
const std::string kOS = "<OS><Modelo>Furadeira</Modelo><SituacaoChave>4</SituacaoChave></OS>";
// Three units for 10.00 do not divide evenly, so the unit price has to be rounded. The last test
// relies on this and expects 3.3333.
const std::string kLinha =
    "<DocEmitidoItens><DocEmitidoItem><ItemFiscal>1</ItemFiscal><Quantidade>3</Quantidade>"
    "<QuantidadeTributada>3</QuantidadeTributada>"
    "<ValorTotal>10.00</ValorTotal></DocEmitidoItem></DocEmitidoItens>";

TEST(OrcamentoLoad, AServiceOrderWithoutItsOSElementIsRefused) {
  // The first pass has no OS at all and the second has one holding just Marca; both get the same
  // message. The line is valid, so the refusal can come from the OS alone.
  for (const std::string& os : {std::string(), std::string("<OS><Marca>X</Marca></OS>")}) {
    EXPECT_THAT([&] { UmaTransacao(60, "<DocEmitido>" + os + kLinha + "</DocEmitido>"); },
                ::testing::ThrowsMessage<platform::Exception>(
                    ::testing::StrEq("XML da Transação não contém tag OS.")));
  }
  // SituacaoChave alone is enough for the OS to be accepted, even without a Modelo.
  auto T = UmaTransacao(60, "<DocEmitido><OS><SituacaoChave>4</SituacaoChave></OS>" + kLinha + "</DocEmitido>");
  EXPECT_EQ(T->Orcamento()->TipoPedido(), enums::tpDAVOS);
}

TEST(OrcamentoLoad, ALineWithoutQuantityIsRefused) {
  // The OS sent with this line is complete, so the zero quantity is what stops the load.
  const std::string linha =
      "<DocEmitidoItens><DocEmitidoItem><Quantidade>0</Quantidade></DocEmitidoItem></DocEmitidoItens>";
  EXPECT_THAT([&] { UmaTransacao(60, "<DocEmitido>" + kOS + linha + "</DocEmitido>"); },
              ::testing::ThrowsMessage<platform::Exception>(::testing::StrEq("DAV/OS possui item sem quantidade.")));
}

TEST(OrcamentoLoad, SellersJoinedByCommasAreRewrittenInTheDocument) {
  auto T = UmaTransacao(60, "<DocEmitido>" + kOS + "<Vendedores>X1,X2</Vendedores>" + kLinha + "</DocEmitido>");
  const auto& O = *T->Orcamento();
  // The text is split at the comma: the first name becomes the order's own seller, and the list
  // keeps both names in the order written.
  EXPECT_EQ(O.UsuarioVendedor()->Apelido(), "X1");
  ASSERT_TRUE(O.Vendedores());
  ASSERT_EQ(O.Vendedores()->Count(), 2);
  EXPECT_EQ((*O.Vendedores())[0]->Apelido(), "X1");
  EXPECT_EQ((*O.Vendedores())[1]->Apelido(), "X2");
  // Loading changes the XML held by the transaction: "X1,X2" becomes "X1 e X2". Code that reads
  // the XML after the order therefore finds the joined form.
  EXPECT_NE(T->XML().find("<Vendedores>X1 e X2</Vendedores>"), std::string::npos) << T->XML();
  // The issued document read after the order sees the rewritten names.
  EXPECT_EQ(O.DocEmitido()->Vendedor()->Nome(), "X1 e X2");
}

TEST(OrcamentoLoad, TheDiscountIsComparedAsANumberSoTheSurchargeIsNotLost) {
  struct Caso {
    const char* descontos;
    const char* acrescimo;
    const char* esperado;
  };
  // "0.00", "0" and an empty text all count as no discount, so the surcharge of 5.00 is taken. A
  // discount of 2.50 wins over the surcharge and is stored negative, as -2.5. With neither, the
  // result is zero.
  const Caso casos[] = {
      {"0.00", "5.00", "5"}, {"0", "5.00", "5"}, {"", "5.00", "5"}, {"2.50", "5.00", "-2.5"}, {"0", "", "0"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.descontos) + "/" + c.acrescimo);
    // Type 50 needs no OS and gives tpDAV, where type 60 gives tpDAVOS.
    auto T = UmaTransacao(50, std::string("<DocEmitido><Numero>12</Numero><Descontos>") + c.descontos +
                                  "</Descontos><Acrescimo>" + c.acrescimo + "</Acrescimo>" + kLinha + "</DocEmitido>");
    EXPECT_EQ(T->Orcamento()->ValorDescAcresc(), platform::Currency::Parse(c.esperado));
    EXPECT_EQ(T->Orcamento()->TipoPedido(), enums::tpDAV);
  }
}

TEST(OrcamentoLoad, ALineTakesItsTotalsAndTheServiceOrderItsTask) {
  auto T = UmaTransacao(60,
                        "<DocEmitido><Numero>77</Numero><OS><Modelo>Furadeira</Modelo><Marca>Bosch</Marca>"
                        "<SituacaoChave>4</SituacaoChave><Classe1Chave>5</Classe1Chave><Classe2Chave>6"
                        "</Classe2Chave><ResponsavelChave>001TEC</ResponsavelChave><Garantia>true</Garantia>"
                        "<Prioridade>2</Prioridade></OS>" +
                            kLinha + "</DocEmitido>");
  const auto& O = *T->Orcamento();
  const auto& I = *O.Itens()->First();
  EXPECT_EQ(I.vTotal(), platform::Currency::Parse("10"));
  // 10.00 / 3 kept to four decimal places.
  EXPECT_EQ(I.vUnitario(), platform::Currency::Parse("3.3333"));
  // The line has no warranty element; the flag comes from Garantia in the OS.
  EXPECT_TRUE(I.CobertoPelaGarantia());
  EXPECT_EQ(O.Equipamento()->DescricaoEquipamento(), "Furadeira");
  EXPECT_EQ(O.Equipamento()->DescricaoMarcaLivre(), "Bosch");
  EXPECT_EQ(O.Tarefa()->Titulo(), "Ordem de Serviço");
  EXPECT_EQ(O.Tarefa()->Situacao()->Codigo(), 4);
  // Classe1Chave becomes the task's type and Classe2Chave its module, so the differing values 5
  // and 6 would expose a swap.
  EXPECT_EQ(O.Tarefa()->Tipo()->Codigo(), 5);
  EXPECT_EQ(O.Tarefa()->Modulo()->Codigo(), 6);
  EXPECT_EQ(O.Tarefa()->UsuarioResponsavel()->Chave(), "001TEC");
  EXPECT_EQ(O.Tarefa()->Prioridade(), 2);
  EXPECT_TRUE(O.DocEmitido()->OwnsObjects());
  EXPECT_EQ(O.DocEmitido()->TipoDocumentoFiscal(), enums::tpSaida);
}

}  // namespace
}  // namespace vx::transactions
