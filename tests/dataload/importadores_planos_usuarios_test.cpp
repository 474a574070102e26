// The payment plan and user importers against PostgreSQL and the scripted middleware.
#include "core/db/inicializador_ws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/servico_carga_configuracao.h"

namespace vx::dataload {
namespace {

// Rows the plan and user importers resolve keys against (ids from 2 on, 1 stands for none),
// and a table the test formula writes its arguments to.
constexpr const char* kReferenciasPlanosUsuarios = R"(
  INSERT INTO Natureza (NaturezaChave) VALUES ('N1');
  INSERT INTO Moeda (MoedaChave) VALUES ('R$');
  INSERT INTO Financeira (FinanceiraChave) VALUES ('FI');
  INSERT INTO Portador (PortadorChave) VALUES ('PE'), ('PP');
  INSERT INTO Cartao (CartaoChave) VALUES ('K1');
  INSERT INTO Filial (FilialChave) VALUES ('F1'), ('F2');
  INSERT INTO UnidadeNegocio (UnidadeNegocioChave) VALUES ('U1');
  INSERT INTO Participante (ParticipanteChave, ParticipanteRazaoSocial, ParticipanteNomeFantasia)
    VALUES ('PA', 'Joana Souza', 'Jo');
  CREATE TABLE ChamadaFormula (Parametro1 text, Parametro2 text);)";

// Fixture for the plan and user tests. It seeds the reference rows on top of the base fixture.
// Tests then load data by one of two paths: a whole import such as ImportaPlano, which asks the
// scripted middleware for its file, or an ImportaArquivo method that gets the lines directly
// through Linhas. The environment object is shared by the whole process, so a value a test puts
// there has to be undone in TearDown.
class PlanosUsuariosTest : public CargaBaseTest<TServicoCargaConfiguracao> {
 protected:
  void SetUp() override {
    CargaBaseTest::SetUp();
    // A fatal failure in the base SetUp returns from that function only, so without this check the
    // lines below would run on a fixture that is half built.
    if (HasFatalFailure()) return;
    db->Exec(kReferenciasPlanosUsuarios);
    servico->SetGravarLogJSON(false);
  }
  void TearDown() override {
    // These are the environment values the tests here change. PrimeiraCarga back at 0 matters
    // most: the user test expects its first import to count as a first load.
    auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    ambiente->SetPrimeiraCarga(0);
    ambiente->SetBaseForcadaLaboratorio(false);
    ambiente->SetCNPJInstalacao("");
    ambiente->SetIDFilial(0);
    ambiente->SetIdUnidadeDeNegocio(0);
    CargaBaseTest::TearDown();
  }
  void RespondeArquivo(const std::string& linhas) {
    // Queues one answer holding a zip with a single JSON file. The text must be a complete JSON
    // array, brackets included. A whole import needs its answer queued before it is called.
    mw.Responde(kConsulta, {{RespostaContada("t.zip", Zip({{"t.json", linhas}}))}});
  }
  // "plan key:instalments:factor:factor id" of every instalment row, plan 1 as "1".
  std::string Parcelas() {
    // Ordering by plan id puts plan 1 first and the others in the order they were created, so P24
    // comes before P00. A NULL in one of the joined columns makes the whole entry NULL and
    // string_agg drops it, so a row missing from the text may still exist in the table.
    return db->Scalar(
        "SELECT string_agg(CASE WHEN p.PlanoId = 1 THEN '1' ELSE p.PlanoChave END || ':' || ParcelaPlanoParcelas || "
        "':' || ParcelaPlanoFator || ':' || ParcelaPlanoFatorId, ',' ORDER BY p.PlanoId, ParcelaPlanoParcelas) "
        "FROM ParcelaPlano pp JOIN Plano p ON p.PlanoId = pp.PlanoId");
  }
  // "kind|key member|key value|message" of the failed rows, oldest first.
  std::string FalhasPlanosUsuarios() {
    // The doubled backslash reaches PostgreSQL as E'\n', so failures are separated by a real line
    // break, as in the expected texts. Ordering by id keeps them in the order the importer met
    // them.
    return db->Scalar(
        "SELECT string_agg(CargaInconsistenciaTipo || '|' || CargaInconsistenciaChaveCampo || '|' || "
        "CargaInconsistenciaChaveValor || '|' || CargaInconsistenciaErro, E'\\n' ORDER BY CargaInconsistenciaId) "
        "FROM CargaInconsistencia");
  }
  std::string Usuario(const std::string& condicao) {
    // The condition is pasted into the WHERE clause as it stands. Level and nickname are coalesced
    // because one NULL would blank the whole text, which the last check of the user test reads as
    // no such user.
    return db->Scalar("SELECT UsuarioId || '|' || UsuarioChave || '|' || coalesce(UsuarioNivel, '') || '|' || "
                      "coalesce(UsuarioApelido, '') FROM Usuario WHERE " + condicao);
  }
};

// Follows the instalment table through a plan import, four factor imports and an import without
// data. State carries over from step to step, so each expected text includes what the earlier
// steps left.
TEST_F(PlanosUsuariosTest, InstalmentRowsFollowEachPlansRangeAndOnlyFactorsWithoutGraceSetThem) {
  // An old row of the choice plan, and a plan's rows from before: the rebuild replaces them.
  db->Exec("INSERT INTO ParcelaPlano (PlanoId, ParcelaPlanoParcelas, ParcelaPlanoFator) VALUES (1, 7, 2)");
  // Three ranges: 2 to 4 gives three rows, 0 to 0 still gives one row for a single instalment, and
  // 5 to 3 is an empty range that gives none, though the import as a whole succeeds.
  RespondeArquivo(
      R"([{"PlanoChave":"P24","PlanoApelido":"2 a 4","PlanoQuantidadeParcelasMinimo":2,"PlanoQuantidadeParcelasMaximo":4},)"
      R"( {"PlanoChave":"P00","PlanoApelido":"a vista","PlanoQuantidadeParcelasMinimo":0,"PlanoQuantidadeParcelasMaximo":0},)"
      R"( {"PlanoChave":"P53","PlanoApelido":"errado","PlanoQuantidadeParcelasMinimo":5,"PlanoQuantidadeParcelasMaximo":3}])");
  EXPECT_TRUE(servico->ImportaPlano());
  // The old row 1:7 is gone and the choice plan has its single row 1:1:0:0 again. P53 does not
  // appear at all. Factors start at 0 until a factor import sets them.
  EXPECT_EQ("1:1:0:0,P24:2:0:0,P24:3:0:0,P24:4:0:0,P00:1:0:0", Parcelas());

  // The factor row as stored and the instalment rows after it, one case building on the other. X1
  // is rounded from 1.23456 to 1.2346 and reaches instalment 3. X2 is stored active, but its 30 of
  // Carencia keep it away from instalment 2. X3 and X4, with factors 0 and -1, are stored inactive
  // and leave instalment 4 at 0.
  struct {
    const char* fator;
    const char* gravado;
    const char* parcelas;
  } const casos[] = {
      {R"({"PlanoFatorChave":"X1","PlanoFatorPlanoChave":"P24","PlanoFatorParcelas":3,"PlanoFatorFator":1.23456,"PlanoFatorCarencia":0})",
       "P24:3:1.2346:true", "1:1:0:0,P24:2:0:0,P24:3:1.2346:0,P24:4:0:0,P00:1:0:0"},
      {R"({"PlanoFatorChave":"X2","PlanoFatorPlanoChave":"P24","PlanoFatorParcelas":2,"PlanoFatorFator":1.5,"PlanoFatorCarencia":30})",
       "P24:2:1.5000:true", "1:1:0:0,P24:2:0:0,P24:3:1.2346:0,P24:4:0:0,P00:1:0:0"},
      {R"({"PlanoFatorChave":"X3","PlanoFatorPlanoChave":"P24","PlanoFatorParcelas":4,"PlanoFatorFator":0})",
       "P24:4:0.0000:false", "1:1:0:0,P24:2:0:0,P24:3:1.2346:0,P24:4:0:0,P00:1:0:0"},
      {R"({"PlanoFatorChave":"X4","PlanoFatorPlanoChave":"P24","PlanoFatorParcelas":4,"PlanoFatorFator":-1,"PlanoFatorCarencia":0})",
       "P24:4:-1.0000:false", "1:1:0:0,P24:2:0:0,P24:3:1.2346:0,P24:4:0:0,P00:1:0:0"},
  };
  for (const auto& c : casos) {
    EXPECT_TRUE(servico->ImportaArquivoPlanoFator(Linhas(std::string("[") + c.fator + "]").get())) << c.fator;
    // Cuts the key out of the JSON: the text up to and including the quote that opens the value is
    // 20 characters long. A new case therefore needs PlanoFatorChave as its first member and a key
    // of two characters.
    const std::string chave = std::string(c.fator).substr(20, 2);
    EXPECT_EQ(c.gravado, db->Scalar("SELECT p.PlanoChave || ':' || PlanoFatorParcelas || ':' || PlanoFatorFator || ':' "
                                    "|| PlanoFatorAtivo FROM PlanoFator f JOIN Plano p ON p.PlanoId = "
                                    "f.PlanoFatorPlanoId WHERE PlanoFatorChave = '" + chave + "'"))
        << c.fator;
    // Checked after every case, so a factor that must not count is also shown not to disturb the
    // 1.2346 set by the first one.
    EXPECT_EQ(c.parcelas, Parcelas()) << c.fator;
  }

  // Without a plan file neither the choice plan's steps nor the rebuild run.
  db->Exec("DELETE FROM ParcelaPlano WHERE PlanoId = 1");
  // The first import left its state in two places, the status table and the in-memory singleton.
  // Both are emptied before the same importer runs again within one test.
  db->Exec("TRUNCATE CargaStatus");
  TSituacaoImportacao::ObterInstancia()->LimpaItens();
  mw.Responde(kConsulta, {{RespostaDeErro(std::to_string(enums::TEnumAPIResultCodConsultaSemDados), "Sem dados")}});
  EXPECT_FALSE(servico->ImportaPlano());
  // Plan 1's row was deleted above and has not come back, which shows that its steps were skipped.
  // P24 keeps its factor, so the other rows were not rebuilt either.
  EXPECT_EQ("P24:2:0:0,P24:3:1.2346:0,P24:4:0:0,P00:1:0:0", Parcelas());
}

// Covers three things in turn: how unknown or absent keys of a plan are stored, which arguments
// the UPDATE_PLANO formula receives, and what a failing formula does to the plan's row.
TEST_F(PlanosUsuariosTest, PlanReferencesFallBackToNoneAndTheFormulaGetsThePlanAndTheInstallation) {
  core::TInicializadorWSLocal::GetDadosAmbiente()->SetCNPJInstalacao("11222333000181");
  // Three plans without the opening bracket, which is added at the call. P1 sends "0" as its
  // nature and no bearer for the instalments, P2 sends keys that match no row, and P3 leaves most
  // references out and claims not to be valid in the branch.
  const std::string plano = R"({"PlanoChave":"P1","PlanoApelido":"Cartao","PlanoNaturezaChave":"0",)"
                            R"("PlanoFinanceiraChave":"FI","PlanoMoedaChave":"R$","PlanoPortadorEntradaChave":"PE"},)"
                            R"( {"PlanoChave":"P2","PlanoApelido":"Boleto","PlanoAtivo":false,"PlanoNaturezaChave":"N9",)"
                            R"("PlanoFinanceiraChave":"??","PlanoMoedaChave":"??","PlanoPortadorEntradaChave":"PE",)"
                            R"("PlanoPortadorParcelasChave":"PP"},)"
                            R"( {"PlanoChave":"P3","PlanoApelido":"Cheque","PlanoNaturezaChave":"N1","PlanoValidoNaFilial":false}])";
  // Without the formula row no formula runs.
  RespondeArquivo("[" + plano);
  EXPECT_TRUE(servico->ImportaPlano());
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM ChamadaFormula"));
  // P1: nature "0" is stored as no key with id 1, and the missing instalment bearer takes the
  // entry bearer, 2. P2: the unknown N9 stays as text while its id falls to 1, the unknown
  // currency also gives 1, the unknown Financeira gives NULL, and PP gives 3. P3 is still valid in
  // the branch although the file says false. Booleans show as t here because concat_ws prints them
  // so, while || gives true.
  EXPECT_EQ(
      "P1||1|2|2|2|2|CARTAO|t,"
      "P2|N9|1||1|2|3|[BOLETO] - Desativado|t,"
      "P3|N1|2||1|1|1|CHEQUE|t",
      db->Scalar("SELECT string_agg(concat_ws('|', PlanoChave, coalesce(PlanoNaturezaChave, ''), PlanoNaturezaId, "
                 "coalesce(PlanoFinanceiraId::text, ''), PlanoMoedaId, PlanoPortadorEntradaId, PlanoPortadorParcelasId, "
                 "PlanoLista, PlanoValidoNaFilial), ',' ORDER BY PlanoChave) FROM Plano WHERE PlanoId > 1"));

  // The formula gets the plan's local id and the installation's tax id, bound.
  db->Exec("INSERT INTO SQL (SQLChave, SQLExpressao) VALUES ('UPDATE_PLANO', "
           "'INSERT INTO ChamadaFormula VALUES ($1, $2)')");
  db->Exec("TRUNCATE CargaStatus");
  TSituacaoImportacao::ObterInstancia()->LimpaItens();
  // One plan is sent, although three are stored, to show for which of them the formula runs.
  RespondeArquivo(R"([{"PlanoChave":"P1","PlanoApelido":"Cartao"}])");
  EXPECT_TRUE(servico->ImportaPlano());
  // The aggregate would show a second call, so this also proves that the formula ran once, and for
  // the plan in the file alone.
  EXPECT_EQ(db->Scalar("SELECT PlanoId FROM Plano WHERE PlanoChave = 'P1'") + "|11222333000181",
            db->Scalar("SELECT string_agg(Parametro1 || '|' || Parametro2, ',') FROM ChamadaFormula"));

  // A formula that fails leaves the row failed, for the retry to run it again.
  db->Exec("UPDATE SQL SET SQLExpressao = 'SELECT ''ERRO:x''' WHERE SQLChave = 'UPDATE_PLANO'");
  db->Exec("TRUNCATE CargaStatus");
  TSituacaoImportacao::ObterInstancia()->LimpaItens();
  // The formula now in place is valid SQL and runs without a database error. It is the text it
  // returns, ERRO:x, that makes the row count as failed.
  RespondeArquivo(R"([{"PlanoChave":"P2","PlanoApelido":"Boleto"}])");
  EXPECT_FALSE(servico->ImportaPlano());
  EXPECT_EQ("1|1|true", StatusImportacao(36));
  // Kind C marks a plan whose child step failed, unlike the R of a row refused for a missing
  // reference. The message carries the nickname as it was sent; the formula's own text goes to the
  // last error, checked below.
  EXPECT_EQ("C|PlanoChave|P2|Erro no controle de registros filhos(detalhes) do plano de pagamento (Boleto)",
            FalhasPlanosUsuarios());
  EXPECT_NE(std::string::npos, UltimoErro().find("ERRO:x")) << UltimoErro();
}

// First the link between plans and cards, then the validity of plans in the installation's branch,
// and last what a fresh plan row does to both kinds of children.
TEST_F(PlanosUsuariosTest, PlanCardsNeedTheirCardFirstAndPlansLimitedToOtherBranchesAreNotValidHere) {
  db->Exec("INSERT INTO Plano (PlanoChave) VALUES ('PA'), ('PB'), ('PC')");
  // One good row, one with both keys unknown and one with only the plan unknown. The middle row
  // shows which of the two keys is looked up first.
  const std::string linhas =
      R"([{"PlanoCartaoCartaoChave":"K1","PlanoCartaoPlanoChave":"PA"},)"
      R"( {"PlanoCartaoCartaoChave":"K?","PlanoCartaoPlanoChave":"P?"},)"
      R"( {"PlanoCartaoCartaoChave":"K1","PlanoCartaoPlanoChave":"P!"}])";
  // The result is false because two rows were refused, yet the good row stays written, as the next
  // check shows.
  EXPECT_FALSE(servico->ImportaArquivoPlanoCartao(Linhas(linhas).get()));
  EXPECT_EQ("2:PA:true", db->Scalar("SELECT PlanoCartaoCartaoId || ':' || PlanoChave || ':' || PlanoCartaoAtivo FROM "
                                    "PlanoCartao JOIN Plano ON PlanoId = PlanoCartaoPlanoId"));
  // For P? only the card is reported, so the lookup stops at the first missing key. The failed row
  // is filed under the plan key, while the brackets in the message hold the card key.
  EXPECT_EQ(
      "R|PlanoCartaoPlanoChave|P?|Dado obrigatório não informado: Chave do Cartão não localizada para Plano do Cartão (K?)\n"
      "R|PlanoCartaoPlanoChave|P!|Dado obrigatório não informado: Chave do Plano não localizada para Plano do Cartão (K1)",
      FalhasPlanosUsuarios());

  // PA is limited to branch F1 of U1, PB to F1 through an inactive row and to F2, PC to none.
  auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // The ids are read back rather than written as numbers, because the environment has to hold the
  // same ids the importer resolves from F1 and U1.
  const std::string f1 = db->Scalar("SELECT FilialId FROM Filial WHERE FilialChave = 'F1'");
  const std::string u1 = db->Scalar("SELECT UnidadeNegocioId FROM UnidadeNegocio WHERE UnidadeNegocioChave = 'U1'");
  const std::string filiais =
      R"([{"PlanoFilialChave":"A1","PlanoFilialPlanoChave":"PA","PlanoFilialFilialChave":"F1","PlanoFilialUnidadeNegocioChave":"U1"},)"
      R"( {"PlanoFilialChave":"B1","PlanoFilialPlanoChave":"PB","PlanoFilialFilialChave":"F1","PlanoFilialUnidadeNegocioChave":"U1","PlanoFilialAtivo":false},)"
      R"( {"PlanoFilialChave":"B2","PlanoFilialPlanoChave":"PB","PlanoFilialFilialChave":"F2","PlanoFilialUnidadeNegocioChave":"U1"}])";
  // The first branch id is F2's with a 9 appended, for example 3 becomes 39, so no plan row names
  // it: PA and PB are limited elsewhere and PC, without rows, stays valid. In F1, PA becomes
  // valid, but PB does not, because its F1 row is inactive and its active one is for F2.
  struct {
    std::string filial;
    const char* validos;
  } const casos[] = {{db->Scalar("SELECT FilialId FROM Filial WHERE FilialChave = 'F2'") + "9", "PA:false,PB:false,PC:true"},
                     {f1, "PA:true,PB:false,PC:true"}};
  // The same file is imported again for another branch. PA goes from false to true, so validity is
  // worked out anew on each import and does not stick at false.
  for (const auto& c : casos) {
    db->Exec("TRUNCATE CargaStatus");
    TSituacaoImportacao::ObterInstancia()->LimpaItens();
    ambiente->SetIDFilial(std::stoll(c.filial));
    ambiente->SetIdUnidadeDeNegocio(std::stoll(u1));
    RespondeArquivo(filiais);
    EXPECT_TRUE(servico->ImportaPlanoFilial());
    EXPECT_EQ(c.validos, db->Scalar("SELECT string_agg(PlanoChave || ':' || PlanoValidoNaFilial, ',' ORDER BY "
                                    "PlanoChave) FROM Plano WHERE PlanoId > 1"))
        << c.filial;
  }
  // A plan written again loses its children until the back office sends them again.
  RespondeArquivo(R"([{"PlanoChave":"PA","PlanoApelido":"A"}])");
  EXPECT_TRUE(servico->ImportaPlano());
  // bool_or over no rows is NULL and would blank the text, so false|false also shows that the
  // child rows still exist and were switched off, not deleted.
  EXPECT_EQ("false|false", db->Scalar("SELECT bool_or(PlanoCartaoAtivo) || '|' || (SELECT bool_or(PlanoFilialAtivo) "
                                      "FROM PlanoFilial JOIN Plano ON PlanoId = PlanoFilialPlanoId WHERE PlanoChave = "
                                      "'PA') FROM PlanoCartao"));
}

// Covers the request of a first load, the request of a later one, and where a level 9 user is
// written with and without a user 2 in the table.
TEST_F(PlanosUsuariosTest, TheFirstLoadAsksForTheVexollUserWhomTheLevelNineUserTakesOver) {
  // One object without brackets, since it is used twice: inside the middleware's file and directly
  // as lines.
  const std::string usuario = R"({"UsuarioChave":"K9","UsuarioNivel":"9","UsuarioApelido":"adm","UsuarioParticipanteChave":"PA"})";
  auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  RespondeArquivo("[" + usuario + "]");
  EXPECT_TRUE(servico->ImportaUsuario());
  // PrimeiraCarga is still 0 here, which makes the request name a single user. Once it is set
  // below, the parameter is absent from the request.
  EXPECT_NE(std::string::npos, UltimoPedido().find(R"({"Nome":"str_Apeusu","Valor":"VEXOLL"})")) << UltimoPedido();
  EXPECT_EQ("2|K9|9|adm", Usuario("UsuarioChave = 'K9'"));
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM Usuario WHERE UsuarioId > 1"));

  // Later loads ask for every changed user; the later of two level 9 users ends as user 2.
  ambiente->SetPrimeiraCarga(46000);
  db->Exec("TRUNCATE CargaStatus");
  TSituacaoImportacao::ObterInstancia()->LimpaItens();
  // Both users have level 9. KA takes over user 2 first and KB then overwrites it, so the order in
  // the file decides who remains.
  RespondeArquivo(R"([{"UsuarioChave":"KA","UsuarioNivel":"9","UsuarioApelido":"a","UsuarioParticipanteChave":"PA"},)"
                  R"( {"UsuarioChave":"KB","UsuarioNivel":"9","UsuarioApelido":"b","UsuarioParticipanteChave":"PA"}])");
  EXPECT_TRUE(servico->ImportaUsuario());
  EXPECT_EQ(std::string::npos, UltimoPedido().find("str_Apeusu")) << UltimoPedido();
  EXPECT_EQ("2|KB|9|b", Usuario("UsuarioId = 2"));

  // Without user 2 a level 9 user is written under its own key.
  db->Exec("DELETE FROM Usuario WHERE UsuarioId > 1");
  // Runs the file step directly, without a request, so the check is about where the row is
  // written.
  EXPECT_TRUE(servico->ImportaArquivoUsuario(Linhas("[" + usuario + "]").get()));
  // The id is cut off because it is not fixed: deleting rows does not turn the id sequence back,
  // so the new row gets a later number. The next check confirms that it is not 2.
  EXPECT_EQ("K9|9|adm", Usuario("UsuarioId > 1").substr(Usuario("UsuarioId > 1").find('|') + 1));
  EXPECT_EQ("", Usuario("UsuarioId = 2"));
}

// Six variants of one user are written over the same row. Since the row is reused, the checks also
// show that list and search texts are built afresh and keep no marker from the case before.
TEST_F(PlanosUsuariosTest, TheTenthPermissionLetsAUserSellAndTheSearchTextTellsItAndWhetherTheUserIsActive) {
  // Both S and A in the tenth place count as permission to sell, N does not, and a text of nine
  // characters has no tenth place and gives none. In a laboratory base level 9 gets ten times S
  // whatever was sent, so it may sell; level 5 keeps what it was sent.
  struct {
    const char* permissoes;
    const char* nivel;
    bool laboratorio;
    bool ativo;
    const char* gravadas;
    bool controlado;
  } const casos[] = {
      {"NNNNNNNNNS", "1", false, true, "NNNNNNNNNS", true},
      {"NNNNNNNNNA", "1", false, true, "NNNNNNNNNA", true},
      {"SSSSSSSSSN", "1", false, true, "SSSSSSSSSN", false},
      {"SSSSSSSSS", "1", false, true, "SSSSSSSSS", false},
      {"NNNNNNNNNN", "9", true, true, "SSSSSSSSSS", true},
      {"NNNNNNNNNN", "5", true, false, "NNNNNNNNNN", false},
  };
  const std::string filial = db->Scalar("SELECT FilialId FROM Filial WHERE FilialChave = 'F1'");
  auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  for (const auto& c : casos) {
    ambiente->SetBaseForcadaLaboratorio(c.laboratorio);
    const std::string linha = std::string(R"([{"UsuarioChave":"U1","UsuarioApelido":"Caixa","UsuarioMatricula":" ab12 ",)") +
                              R"("UsuarioFilialChave":"F1","UsuarioParticipanteChave":"PA","UsuarioNivel":")" + c.nivel +
                              R"(","UsuarioPermissoes":")" + c.permissoes + R"(","UsuarioAtivo":)" +
                              (c.ativo ? "true" : "false") + "}]";
    EXPECT_TRUE(servico->ImportaArquivoUsuario(Linhas(linha).get())) << linha;
    // An inactive user stays in the table, but its list text is put in brackets with a suffix. The
    // nickname itself keeps its original case.
    const std::string lista = c.ativo ? "CAIXA" : "[CAIXA] - Desativado";
    EXPECT_EQ(std::string(c.gravadas) + "|Caixa|" + lista + "|" + (c.ativo ? "true" : "false") + "|" + filial + "|" +
                  db->Scalar("SELECT ParticipanteId FROM Participante WHERE ParticipanteChave = 'PA'"),
              db->Scalar("SELECT UsuarioPermissoes || '|' || UsuarioApelido || '|' || UsuarioLista || '|' || "
                         "UsuarioAtivo || '|' || UsuarioFilialId || '|' || UsuarioParticipanteId FROM Usuario WHERE "
                         "UsuarioChave = 'U1'"))
        << linha;
    const std::string busca = db->Scalar("SELECT UsuarioBusca FROM Usuario WHERE UsuarioChave = 'U1'");
    // The name belongs to the partner PA, not to the user's own data, so the importer has to bring
    // it in from Participante.
    EXPECT_NE(std::string::npos, busca.find("Joana Souza")) << busca;
    // The markers close the search text in a fixed order: branch, then active, then permission to
    // sell. With branch id 2 the first case ends in " Fts2Fts FtsAtivoFts FtsControladoFts" and
    // the last one in " Fts2Fts" alone.
    std::string fim = " Fts" + filial + "Fts" + (c.ativo ? " FtsAtivoFts" : "") + (c.controlado ? " FtsControladoFts" : "");
    // The min keeps the start position from going below zero when the search text is shorter than
    // the ending. The test then fails with a readable difference and substr does not throw.
    EXPECT_EQ(fim, busca.substr(busca.size() - std::min(busca.size(), fim.size()))) << linha;
  }

  // A user without a partner is never written.
  EXPECT_FALSE(servico->ImportaArquivoUsuario(
      Linhas(R"([{"UsuarioChave":"U2","UsuarioApelido":"x","UsuarioParticipanteChave":""}])").get()));
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM Usuario WHERE UsuarioChave = 'U2'"));
  // The message shows the partner key as sent, here empty between the brackets. As this is the
  // entire failure text, the six cases above added no failed row.
  EXPECT_EQ("R|UsuarioChave|U2|Participante não encontrado []", FalhasPlanosUsuarios());
}

}  // namespace
}  // namespace vx::dataload
