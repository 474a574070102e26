// The participant's side tables on the older schema: the addresses, credit answers and
// carriers' search texts are loaded by the code both schemas share, so the older schema's
// rows must come out as the newer schema's suite has them (carga_participante_tabelas_test).
#include "core/db/inicializador_ws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/legacy/servico_carga_legado.h"

namespace vx::dataload {
namespace {

class ParticipanteLegadoTabelasTest : public CargaBaseTest<TServicoCarga, false> {
 protected:
  void SetUp() override {
    CargaBaseTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // lines below would run on a fixture half set up.
    if (HasFatalFailure()) return;
    servico->SetGravarLogJSON(false);
    // P1 and P2 share DOC-A, so that one credit answer has two participants to reach.
    db->Exec(R"(
      INSERT INTO participante (par_id, par_chave, par_documento, par_busca)
        VALUES (2, 'P1', 'DOC-A', 'BUSCA P1'), (3, 'P2', 'DOC-A', 'BUSCA P2'), (4, 'P3', 'DOC-B', '');
      INSERT INTO unidadefederativa (uf_id, uf_chave, uf_sigla) VALUES (2, 'PR', 'PR');
      INSERT INTO cidade (cid_id, cid_chave, cid_nome, cid_codigoibge, cid_ufid)
        VALUES (2, 'CWB', 'CURITIBA', '4106902', 2);)");
  }
  void TearDown() override {
    // The flag is set through a static accessor, not on the fixture's own objects, so it is put
    // back for the tests that follow.
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetBaseForcadaLaboratorio(false);
    CargaBaseTest::TearDown();
  }
  std::string Enderecos() {
    // A null column would make its whole row null, and string_agg would pass over it: the address
    // would be missing from the text, not shown with a blank.
    return db->Scalar(
        "SELECT string_agg(par_id || ':' || end_chave || '=' || end_id || '|' || end_cidid || '|' || end_codigoibge "
        "|| '|' || end_documento, ' ' ORDER BY par_id, end_chave) FROM endereco");
  }
};

TEST_F(ParticipanteLegadoTabelasTest, AddressesAreNumberedPerParticipantFindTheirCityAndKeepTheLaboratoryDocument) {
  const struct {
    bool laboratorio;
    const char* esperado;
  } casos[] = {
      // A new address takes the id past its participant's highest, one of the same key in the
      // answer keeps it; a city not found by key is found by name and state, else it is 1.
      {false, "2:E1=101|1|0|99999999000199 2:E2=102|2|4106902| 2:E3=103|1|0| 3:E1=101|2|4106902|"},
      {true, "2:E1=101|1|0|40718293000155 2:E2=102|2|4106902| 2:E3=103|1|0| 3:E1=101|2|4106902|"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.laboratorio);
    // Both cases start from this one address, so P1's new ones are expected at 102 and 103, while
    // P2, which has none, starts at 101.
    db->Exec("DELETE FROM endereco; INSERT INTO endereco (end_id, par_id, end_chave, end_documento) "
             "VALUES (101, 2, 'E1', '40718293000155')");
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetBaseForcadaLaboratorio(c.laboratorio);
    // E9 names an unknown participant and must be reported without failing the import. E2 comes
    // twice for P1 and must stay one row, 102. E3's city key matches nothing, so city 1 is
    // expected.
    EXPECT_TRUE(servico->ImportaEndereco("endereco", Linhas(R"([
      {"End_Chave":"E1","Par_Chave":"P1","End_Documento":"99999999000199"},
      {"End_Chave":"E9","Par_Chave":"PX"},
      {"End_Chave":"E2","Par_Chave":"P1","End_Cidade":"Curitiba","End_UF":"PR"},
      {"End_Chave":"E3","Par_Chave":"P1","End_CidChave":"NONE"},
      {"End_Chave":"E2","Par_Chave":"P1","End_CidChave":"CWB"},
      {"End_Chave":"E1","Par_Chave":"P2","End_CidChave":"CWB"}])")
                                                          .get()))
        << Logs();
    EXPECT_EQ(c.esperado, Enderecos());
    // The loop does not clear this table, so the second case would show two lines if the first
    // one's row were kept.
    EXPECT_EQ("R|End_Chave|E9|Participante não encontrado [E9]",
              db->Scalar("SELECT string_agg(concat_ws('|', carinc_tipo, carinc_campochave, carinc_valorchave, "
                         "carinc_erro), E'\\n') FROM cargainconsistencia"));
  }
}

TEST_F(ParticipanteLegadoTabelasTest, CreditAnswersFillPendingRequestsAndTheirParticipantsOnly) {
  // Only the requests with code PEND count as waiting for an answer; DOC-B already has one.
  db->Exec(R"(INSERT INTO credito (cre_documento, cre_codigo, cre_respostaem)
                VALUES ('DOC-A', 'PEND', '2016-05-01'), ('DOC-B', 'OLD', '2018-03-01'), ('DOC-C', 'PEND', '2016-01-01'))");
  servico->ImportaCredito("credito", Linhas(R"([
    {"Cre_Documento":"DOC-A","Cre_ValorConcedido":1500.5,"Cre_Validade":"31/12/2027","Cre_Codigo":"OK-A"},
    {"Cre_Documento":"DOC-C","Cre_ValorConcedido":1,"Cre_Codigo":"a code far longer than the thirty characters of the column"},
    {"Cre_Documento":"DOC-B","Cre_ValorConcedido":900,"Cre_Validade":"31/12/2027","Cre_Codigo":"OK-B"}])")
                                         .get());
  // The last field tells whether the answer's date was renewed. It proves so for DOC-A, seeded in
  // 2016; DOC-B was seeded in 2018 and is true untouched. DOC-C's code is too long, so its request
  // stays as it was, without undoing DOC-A's.
  EXPECT_EQ("DOC-A|1500.5000|2027-12-31|OK-A|true DOC-B|0.0000||OLD|true DOC-C|0.0000||PEND|false",
            db->Scalar("SELECT string_agg(cre_documento || '|' || cre_valorconcedido || '|' || "
                       "coalesce(cre_validade::text, '') || '|' || cre_codigo || '|' || "
                       "(cre_respostaem > '2017-01-01'), ' ' ORDER BY cre_documento) FROM credito"));
  EXPECT_EQ("P1|1500.5000|2027-12-31 P2|1500.5000|2027-12-31 P3|0.0000|",
            db->Scalar("SELECT string_agg(par_chave || '|' || par_limitecredito || '|' || "
                       "coalesce(par_validadelimitecredito::text, ''), ' ' ORDER BY par_chave) FROM participante "
                       "WHERE par_id > 1"));
  const auto item = Item("credito");
  ASSERT_TRUE(item);
  // All three rows count as imported, even the one ignored and the one in error.
  EXPECT_EQ(3, item->NumeroRegistrosImportados());
  EXPECT_EQ(1, item->NumeroInconsistencias());
}

TEST_F(ParticipanteLegadoTabelasTest, CarriersAndAgentsTakeTheirParticipantsSearchText) {
  // Carrier 6 was last changed in 1999, before the run's start, so its search text must stay null.
  db->Exec(R"(INSERT INTO transportadora (tra_id, tra_parid, tra_alteradaem) VALUES (5, 2, now()), (6, 3, '1999-01-01');
              INSERT INTO indicador (ind_id, ind_parid, ind_alteradoem) VALUES (5, 3, now());)");
  // Only the rows changed since the run's start (the first load's, 2000-01-01).
  servico->UpdateTransportadora();
  servico->UpdateIndicador();
  // coalesce keeps carrier 6 in the text as "6|"; its null would otherwise drop it from the list.
  EXPECT_EQ("5|BUSCA P1 6|", db->Scalar("SELECT string_agg(tra_id || '|' || coalesce(tra_busca, ''), ' ' "
                                       "ORDER BY tra_id) FROM transportadora"));
  EXPECT_EQ("BUSCA P2", db->Scalar("SELECT ind_busca FROM indicador"));
}

}  // namespace
}  // namespace vx::dataload
