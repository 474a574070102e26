/*
 * Reads service configuration records from JSON, checks their members and compares the written
 * text in full, so key order and number form count as well. Values go in through a helper's
 * fromJSON, and toJSON's result goes through Texto for the comparison. The replication test also
 * shows that the host and port a record answers may differ from the ones it was given.
 */
#include "core/config/cfg_servicos.h"

#include <gtest/gtest.h>

#include "core/cfg_test_util.h"

namespace vx::core {
namespace {

using test::Json;
using test::Texto;

TEST(CfgServicos, ReplicationToTheMonitorUsesItsHostAndPort) {
  auto r = TCfgReplicacaoHelper::fromJSON(Json(R"({"Ativada": true})").get());
  EXPECT_TRUE(r->AtivaReplicacaoMatriz);
  EXPECT_TRUE(r->Ativada());
  // Without its own key the matrix switch follows Ativada; an explicit false wins over it.
  EXPECT_FALSE(TCfgReplicacaoHelper::fromJSON(Json(R"({"Ativada": true, "AtivaReplicacaoMatriz": false})").get())
                   ->AtivaReplicacaoMatriz);

  auto m = TCfgReplicacaoHelper::fromJSON(
      Json(R"({"Host": "matriz.local", "Porta": 9001, "Tempo": 60, "AtivaReplicacaoVexollMonitor": true})").get());
  // The monitor switch masks the stored 9001 and host. The writer prints the masked values too, so
  // a written record no longer carries matriz.local or 9001.
  EXPECT_EQ(m->GetPorta(), 8080);
  EXPECT_EQ(m->GetHost(), HostMonitorReplicacaoPadrao());
  EXPECT_EQ(m->GetTempo(), 60);
  EXPECT_EQ(Texto(TCfgReplicacaoHelper::toJSON(*m)),
            R"({"Host":")" + HostMonitorReplicacaoPadrao() +
                R"(","Porta":8080,"Tempo":60,"AtivaReplicacaoMatriz":false,"AtivaReplicacaoVexollMonitor":true,)"
                R"("ConfigurarServidorMidMatrizCentralizador":false})");
  {
    // The variable is looked up when GetHost is called: m was read before it was set.
    test::ScopedEnv host(kVarHostMonitorReplicacao, "monitor.interno");
    EXPECT_EQ(m->GetHost(), "monitor.interno");
  }
  // This switch lifts the mask, showing that the stored host and port were kept all along.
  m->SetConfigurarServidorMidMatrizCentralizador(true);
  EXPECT_EQ(m->GetHost(), "matriz.local");
  EXPECT_EQ(m->GetPorta(), 9001);
  EXPECT_EQ(m->IdConexao, 0);
}

TEST(CfgServicos, ReaderDefaults) {
  const auto vazio = Json("{}");
  auto inut = TCfgInutilizacaoHelper::fromJSON(vazio.get());
  EXPECT_TRUE(inut->Ativada);
  EXPECT_EQ(inut->Tempo, 3600);
  auto integ = TCfgIntegracaoHelper::fromJSON(vazio.get());
  EXPECT_EQ(integ->Tempo, 120);
  EXPECT_EQ(integ->TipoTabelasIntegracao, -1);
  EXPECT_EQ(TCfgIntegracaoArquivoHelper::fromJSON(vazio.get())->Tempo, 120);
  // The key here is Ativada, while the printing records take Ativado; the other spelling leaves
  // the member false without an error.
  EXPECT_FALSE(TCfgBuscaDFeHelper::fromJSON(Json(R"({"Ativado": true})").get())->Ativada);
  EXPECT_TRUE(TCfgBuscaDFeHelper::fromJSON(Json(R"({"Ativada": true})").get())->Ativada);
  EXPECT_FALSE(TCfgServicoImpressaoNFeHelper::fromJSON(Json(R"({"Ativada": true})").get())->Ativado);
  EXPECT_TRUE(TCfgServicoImpressaoCTeHelper::fromJSON(Json(R"({"Ativado": true})").get())->Ativado);
}

TEST(CfgServicos, WritersOfPublishedPropertiesAndFlatPrinting) {
  TCfgImportacao imp;
  imp.Tempo = 30;
  imp.Ativada = true;
  EXPECT_EQ(Texto(TCfgImportacaoHelper::toJSON(imp)), R"({"Tempo":30,"Ativada":true})");
  TCfgImpCanSeg seg;
  seg.NumerodeVias = 2;
  EXPECT_EQ(Texto(TCfgImpCanSegHelper::toJSON(seg)), R"({"Tempo":0,"NumerodeVias":2,"Ativada":false})");
  EXPECT_EQ(TCfgImpCanSegHelper::fromJSON(Json(R"({"NumerodeVias": 3})").get())->NumerodeVias, 3);

  auto nfse = TCfgServicoNFSeHelper::fromJSON(
      Json(R"({"Ativado": true, "Tempo": 5, "ImpressaoAutomaticaAtivado": true, "ImpressaoAutomaticaTempo": 7})").get());
  EXPECT_TRUE(nfse->GetImpressaoAutomatica()->Ativado);
  EXPECT_EQ(nfse->GetImpressaoAutomatica()->Tempo, 7);
  EXPECT_EQ(Texto(TCfgServicoNFSeHelper::toJSON(*nfse)),
            R"({"Ativado":true,"Tempo":5,"ImpressaoAutomaticaAtivado":true,"ImpressaoAutomaticaTempo":7})");
  // A null inner object still writes both keys, as false and 0.
  nfse->SetObjImpressaoAutomatica(nullptr);
  EXPECT_EQ(Texto(TCfgServicoNFSeHelper::toJSON(*nfse)),
            R"({"Ativado":true,"Tempo":5,"ImpressaoAutomaticaAtivado":false,"ImpressaoAutomaticaTempo":0})");
}

}  // namespace
}  // namespace vx::core
