// The older schema's company, branch, terminal, fiscal, user and place
// importers over a scratch older-schema database: the rows they write, the rows
// they refuse, and what the terminal's own branch and fiscal printer leave in
// the environment record.
#include <gtest/gtest.h>

#include "dataload/carga_fixture.h"
#include "dataload/legacy/servico_carga_legado.h"

namespace vx::dataload {
namespace {

// Tables of other owners the lookups read: minimal forms.
constexpr const char* kTabelasReferenciaLegado = R"(
  CREATE TABLE IF NOT EXISTS tabelapreco (tabpre_id bigint PRIMARY KEY, tabpre_chave varchar(20));
  CREATE TABLE IF NOT EXISTS conta (cta_id bigint PRIMARY KEY, cta_chave varchar(20));
  CREATE TABLE IF NOT EXISTS portador (por_id bigint PRIMARY KEY, por_chave varchar(20));)";

// TearDown clears the importers by these names. An operation that SetUp registers must be listed
// here, or its importer stays registered for the tests that follow.
constexpr const char* kOperacoesLegadoCadastros[] = {"ImportaConfiguracao",
                                                     "ImportaFilial",
                                                     "ImportaECF",
                                                     "ImportaSerie",
                                                     "ImportaNatureza",
                                                     "ImportaParametroCfgSistema",
                                                     "ImportaNumeracaoNota",
                                                     "ImportaCfop",
                                                     "ImportaObservacaoFiscal",
                                                     "ImportaUsuario",
                                                     "ImportaUnidadeFederativa",
                                                     "ImportaCidade",
                                                     "ImportaPeriodo",
                                                     "ImportaFuncionalidade",
                                                     "ImportaPais",
                                                     "ImportaFeriado",
                                                     "ImportaGabarito",
                                                     "ImportaOmnichannel",
                                                     "ImportaUnidadeNegocio",
                                                     "ImportaTipoDeEndereco",
                                                     "ImportaTipoDeEntrega"};

// Drives the importers through the registry of operations, as a load would find them, and gives
// the terminal a fixed identity that the branch and fiscal printer tests compare against.
class ImportadoresLegadoTest : public CargaBaseTest<TServicoCarga, false> {
 protected:
  void SetUp() override {
    CargaBaseTest::SetUp();
    if (HasFatalFailure()) return;
    // Must come before the first import, because the importers look up price tables, accounts and
    // carriers in these tables, and a missing table would be an SQL error and not a key that is
    // not found.
    db->Exec(kTabelasReferenciaLegado);
    // The importers are registered by operation name on the class, not on one service object,
    // which is why TearDown has to take them out again.
    RegistraImportadoresLegadoEmpresa();
    RegistraImportadoresLegadoUsuarios();
    auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    // Branch F1 and serial number SN1 are what make a row the terminal's own. Tests that need
    // another CNPJ or the laboratory flag set them after this.
    ambiente->SetCodFilial("F1");
    ambiente->SetEcfNumeroSerie("SN1");
    ambiente->SetCNPJInstalacao("11222333000181");
    ambiente->SetBaseForcadaLaboratorio(false);
  }
  // Puts back what is shared between tests, the registry and the environment record, before the
  // base class takes down the rest. A null importer clears the entry of that name.
  void TearDown() override {
    for (const char* operacao : kOperacoesLegadoCadastros) TServicoCarga::RegistraImportador(operacao, nullptr);
    auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    ambiente->SetCodFilial("");
    ambiente->SetEcfNumeroSerie("");
    ambiente->SetCNPJInstalacao("");
    ambiente->SetBaseForcadaLaboratorio(false);
    CargaBaseTest::TearDown();
  }
  // The rows of pJSON through the importer registered for pOperacao into
  // pTabela.
  bool Importa(const std::string& pOperacao, const std::string& pTabela, const std::string& pJSON) {
    const auto importador = TServicoCarga::Importador(pOperacao);
    EXPECT_TRUE(importador) << pOperacao;
    // A missing importer has already failed the check above; the test of importador here makes the
    // call return false instead of invoking an empty function.
    return importador && importador(*servico, pTabela, Linhas(pJSON).get(), "");
  }
  // "imported|failed" of the table's status item.
  std::string Contagem(const std::string& pTabela) {
    // How a refused row counts depends on the importer: two states with one refused read 2|1,
    // while eight users with two refused read 6|2. The text none means that the table has no
    // status item at all, which differs from 0|0.
    const auto item = Item(pTabela);
    return item
               ? std::to_string(item->NumeroRegistrosImportados()) + "|" + std::to_string(item->NumeroInconsistencias())
               : "none";
  }
  // "kind|key member|key|message" of each failed row of the table.
  std::string Falhas(int pTabela) {
    // concat_ws leaves out NULL arguments together with their separator but keeps empty texts, so
    // a failure with an empty key shows as two bars in a row. Without any failure the coalesce
    // gives an empty text.
    return db->Scalar(
        "SELECT coalesce(string_agg(concat_ws('|', carinc_tipo, carinc_campochave, carinc_valorchave, carinc_erro), "
        "E'\\n' ORDER BY carinc_id), '') FROM cargainconsistencia WHERE carinc_tabela = " +
        std::to_string(pTabela));
  }
  std::string Coluna(const std::string& pSelect) { return db->Scalar(pSelect); }
};

TEST_F(ImportadoresLegadoTest, TheConfigurationIsOneRowWithItsReferencesDefaultedAndItsCutNamesCopied) {
  // The second load sends just the company name. It shows that a flag missing from the answer goes
  // back to false and does not keep the value of the first load.
  const struct {
    const char* linha;
    const char* abertura;
  } cargas[] = {
      {R"([{"Cfg_NomeEmpresa":"LOJA","Cfg_ClienteAberturaCupomFisc":true,"Cfg_Observacao":"do escritório",)"
       R"("Cfg_SegundaViaFechamentoCaixa":true}])",
       "t"},
      {R"([{"Cfg_NomeEmpresa":"LOJA 2"}])", "f"},
  };
  for (const auto& c : cargas) {
    SCOPED_TRACE(c.linha);
    EXPECT_TRUE(Importa("ImportaConfiguracao", "configuracao", c.linha)) << Logs();
    // The aggregates let count(*) stand beside the columns of the single row. The 1|1 means one
    // row with id 1 after either load. The observation reads empty and the second copy flag f,
    // although the first load sent values for both.
    EXPECT_EQ(std::string("1|1|") + c.abertura + "||f",
              Coluna("SELECT concat_ws('|', count(*), min(cfg_id), bool_and(cfg_clienteaberturacupomfiscal), "
                     "min(cfg_observacao), bool_and(cfg_segundaviafechamentocaixa)) FROM configuracao"));
    // Every reference not found is 1, except the four that default to none.
    EXPECT_EQ("cfg_consumidorentregaid=,cfg_produtofreteid=,cfg_reforcoaberturaid=,cfg_sangriafechamentoid=",
              Coluna("SELECT string_agg(key || '=' || coalesce(value, ''), ',' ORDER BY key) FROM configuracao c, "
                     "json_each_text(row_to_json(c)) WHERE key LIKE 'cfg\\_%id' AND key <> 'cfg_id' AND value IS "
                     "DISTINCT FROM '1'"));
    // The query above lists only the columns that differ from 1, so it would say nothing of a
    // column that did not exist. This one names two of them and needs them to be 1.
    EXPECT_EQ("1", Coluna("SELECT count(*) FROM configuracao WHERE cfg_doacaotrocoid = 1 AND cfg_natvendaid = 1"));
  }
}

TEST_F(ImportadoresLegadoTest, BranchesEndTheirCardCommandsAndOnlyTheTerminalsOwnSetsTheEnvironment) {
  // The two addresses share id 101 and differ in participant and key. A change made by address id
  // alone would therefore also reach E2, which the expected documents rule out.
  db->Exec(
      "INSERT INTO participante (par_id, par_chave, par_razaosocial) VALUES (50, 'P1', 'LOJA'), (51, 'P2', "
      "'OUTRA');INSERT INTO endereco (end_id, par_id, end_chave, end_documento) VALUES (101, 50, 'E1', '1'), (101, 51, "
      "'E2', '2')");
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // F2 carries spaces around its key and nickname, and a stock flag of false. These rows follow
  // the terminal's own, so a flag taken from any branch would overwrite the right one.
  const std::string outras = R"({"Fil_Chave":"F2 ","Fil_Apelido":" OUTRA","Fil_ParChave":"P2","Fil_EndChave":"E2",)"
                             R"("Fil_ComandosTEFaVista":"A;","Fil_ReplicaEstoque":false},)"
                             R"({"Fil_Chave":"F3","Fil_ComandosTEFaVista":""})";
  // In the first case the flag goes from false to true and the terminal's CNPJ is written into
  // address E1. In the second the missing flag turns true into false, and the ordinary CNPJ leaves
  // the documents alone. In the third F1 is absent, so neither the flag nor E1 changes, although
  // F2 sends false.
  const struct {
    const char* caso;
    std::string cnpj, propria;
    bool replicaAntes, replicaDepois;
    const char* documentos;
  } casos[] = {
      {"laboratory, the terminal's branch replicates", "40718293000155",
       R"({"Fil_Chave":"F1","Fil_ParChave":"P1","Fil_EndChave":"E1","Fil_ComandosTEFaVista":" A;B ",)"
       R"("Fil_ReplicaEstoque":true},)",
       false, true, "E1=40718293000155,E2=2"},
      {"the terminal's branch without the flag", "11222333000181", R"({"Fil_Chave":"F1","Fil_ParChave":"P1"},)", true,
       false, "E1=1,E2=2"},
      {"other branches only", "40718293000155", "", true, true, "E1=1,E2=2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The first case overwrites E1's document, so both are put back before each round; otherwise
    // the later cases would read the earlier result.
    db->Exec("UPDATE endereco SET end_documento = CASE end_chave WHEN 'E1' THEN '1' ELSE '2' END");
    ambiente->SetCNPJInstalacao(c.cnpj);
    // Set to a known value before the import, because two of the cases are about the flag changing
    // and one about it staying.
    ambiente->SetReplicaEstoque(c.replicaAntes);
    // The terminal's own row ends with its comma, so joining it to the others gives a valid list,
    // and an empty text leaves the others alone.
    EXPECT_TRUE(Importa("ImportaFilial", "filial", "[" + c.propria + outras + "]")) << Logs();
    EXPECT_EQ(c.replicaDepois, ambiente->ReplicaEstoque());
    EXPECT_EQ(c.documentos,
              Coluna("SELECT string_agg(end_chave || '=' || end_documento, ',' ORDER BY end_chave) FROM endereco"));
  }
  // This is the state after all three loads. F1 was last sent in the second one, without commands
  // and without an address: the commands A;B; from the first load were kept, but the address reads
  // 0. Commands are trimmed and closed with a semicolon, A; does not get a second one, and an
  // empty text stays empty.
  EXPECT_EQ(
      "F1=A;B;|50|0|f,F2=A;|51|101|f,F3=|0|0|f",
      Coluna("SELECT string_agg(fil_chave || '=' || concat_ws('|', fil_comandostefavista, coalesce(fil_parid, 0), "
             "coalesce(fil_endid, 0), fil_novomiddle), ',' ORDER BY fil_chave) FROM filial WHERE fil_chave <> ''"));
  // The label comes from the trimmed nickname, so the space sent before it must not show up here.
  EXPECT_EQ("OUTRA", Coluna("SELECT fil_lista FROM filial WHERE fil_chave = 'F2'"));

  // A laboratory address that cannot be written leaves the branch written but
  // failed.
  db->Exec("ALTER TABLE endereco RENAME TO endereco_fora");
  // The three loads above have already counted rows for this table. Emptying the items makes the
  // count below belong to this load alone.
  TSituacaoImportacao::ObterInstancia()->LimpaItens();
  // The CNPJ is still the laboratory one set by the last case, so the importer tries to write the
  // address, and the renamed table makes that fail.
  EXPECT_FALSE(Importa("ImportaFilial", "filial", R"([{"Fil_Chave":"F1","Fil_Apelido":"NOVA"}])"));
  EXPECT_EQ("NOVA", Coluna("SELECT fil_apelido FROM filial WHERE fil_chave = 'F1'"));
  // The branch counts as imported and as failed at the same time, since its own row was written
  // before the address failed.
  EXPECT_EQ("1|1", Contagem("filial"));
}

TEST_F(ImportadoresLegadoTest, TheTerminalsOwnFiscalPrinterSetsItsBusinessUnitPricesAndStock) {
  // The ids are all different, so a value that lands in the wrong column or the wrong environment
  // field shows up in the comparisons.
  db->Exec(
      "INSERT INTO filial (fil_id, fil_chave) VALUES (10, 'F1'), (11, 'F2');INSERT INTO estoque (est_id, est_chave) "
      "VALUES (20, 'E2');INSERT INTO tabelapreco (tabpre_id, tabpre_chave) VALUES (30, 'T3');INSERT INTO "
      "unidadenegocio (unineg_id, unineg_chave) VALUES (40, 'U4')");
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // The row is the terminal's own only when both branch and serial number match. The second and
  // third cases each get one of the two right.
  const struct {
    const char* filial;
    const char* serie;
    bool proprio;
  } casos[] = {{"F1", "SN1", true}, {"F1", "SN2", false}, {"F2", "SN1", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.filial) + "/" + c.serie);
    // None of the ids in the tables is -1, so a field still at -1 was not touched by the import.
    // The stock key gets a word for the same purpose.
    ambiente->SetIdUnidadeDeNegocio(-1);
    ambiente->SetECFTabPreID(-1);
    ambiente->SetIdEstoque(-1);
    ambiente->SetCodEstoque("antes");
    // The key is put together from branch and serial number, as in CF1SN1, so each case writes a
    // printer of its own and the check after the loop can find the first.
    EXPECT_TRUE(Importa("ImportaECF", "ecf",
                        std::string(R"([{"ECF_Chave":"C)") + c.filial + c.serie + R"(","Fil_Chave":")" + c.filial +
                            R"(","ECF_NumeroSerie":")" + c.serie +
                            R"(","ECF_EstChave":"E2","ECF_TabPreChave":"T3","ECF_UniNegChave":"U4"}])"))
        << Logs();
    // The order is business unit, price table, stock id and stock key. For a printer that is not
    // the terminal's own all four must keep the values set before the import.
    EXPECT_EQ(c.proprio ? "40|30|20|E2" : "-1|-1|-1|antes",
              std::to_string(ambiente->IdUnidadeDeNegocio()) + "|" + std::to_string(ambiente->ECFTabPreID()) + "|" +
                  std::to_string(ambiente->IdEstoque()) + "|" + ambiente->CodEstoque());
  }
  // The account key was not sent, and the account column ends as 1. The test puts no row in the
  // account table, so that 1 is a default and not the result of a lookup.
  EXPECT_EQ("CF1SN1=10|20|30|40|1", Coluna("SELECT ecf_chave || '=' || concat_ws('|', fil_id, ecf_estid, ecf_tabpreid, "
                                           "ecf_uninegid, ecf_ctaid) FROM ecf WHERE ecf_chave = 'CF1SN1'"));
}

TEST_F(ImportadoresLegadoTest, SeriesNeverGoDownAndReceiptsAreModel90) {
  // The series starts at 15, between the two numbers sent below: 10 must not lower it and 20 must
  // raise it.
  db->Exec("INSERT INTO serie (ser_chave, ser_ultimodocumento) VALUES ('S1', 15)");
  // The expected text is key, code, label, last document and model. S1 stays at 15 after 10 and
  // moves to 20 after 20. S9 is sent as model 55, but its receipt flag makes it 90.
  const struct {
    const char* linha;
    const char* esperado;
  } casos[] = {
      {R"({"Ser_Chave":"S1","Ser_Codigo":"nf","Ser_UltimoDocumento":10,"Ser_Modelo":55})", "S1=NF|NF|15|55"},
      {R"({"Ser_Chave":"S1","Ser_Codigo":"nf","Ser_UltimoDocumento":20,"Ser_Modelo":55})", "S1=NF|NF|20|55"},
      {R"({"Ser_Chave":"S9","Ser_Codigo":"rc","Ser_UltimoDocumento":7,"Ser_Recibo":true,"Ser_Modelo":55})",
       "S9=RC|RC|7|90"},
  };
  for (const auto& c : casos) {
    EXPECT_TRUE(Importa("ImportaSerie", "serie", std::string("[") + c.linha + "]")) << Logs();
    // The key is read from the first two characters of the expected text, so the keys in this
    // table must be exactly two characters long.
    const std::string chave = std::string(c.esperado).substr(0, 2);
    EXPECT_EQ(c.esperado, Coluna("SELECT ser_chave || '=' || concat_ws('|', ser_codigo, ser_lista, "
                                 "ser_ultimodocumento, ser_modelo) FROM serie WHERE ser_chave = '" +
                                 chave + "'"));
  }
  // S1 was there before the loads and was sent twice, so a single row shows that it was found by
  // key and updated.
  EXPECT_EQ("1", Coluna("SELECT count(*) FROM serie WHERE ser_chave = 'S1'"));
}

TEST_F(ImportadoresLegadoTest, NaturesAreCutAfterCapitalisingAndTakeTheCompanysPriceRule) {
  // The parameters come before the natures in a run; one without its key is
  // refused.
  EXPECT_TRUE(Importa("ImportaParametroCfgSistema", "parametrocfgsistema",
                      R"([{"IPC_Chave":"K0","pcs_nomeparametro":"OUTRO","pcs_valortexto":"x"},)"
                      R"({"pcs_nomeparametro":"SEM CHAVE","pcs_valortexto":"y"},)"
                      R"({"IPC_Chave":"K1","pcs_nomeparametro":"NOME_EMPRESA","pcs_valortexto":"LOJAS MIRDAL"}])"));
  // The row without a key stands between the two good ones, so finding K1 shows that the import
  // went on after the refusal.
  EXPECT_EQ("K0,K1", Coluna("SELECT string_agg(pcs_ipc_chave, ',' ORDER BY pcs_ipc_chave) FROM parametrocfgsistema"));
  // The two bars in a row are the empty key value. Since the key is what is missing, the failure
  // can only name the member.
  EXPECT_EQ("R|IPC_Chave||Dado obrigatório não informado: IPC_Chave", Falhas(92));

  const std::string descricao = "VENDA DE MERCADORIA PARA CONSUMIDOR FINAL EM LOJA DA REDE XX";
  // The description must be longer than the 40 characters that are kept, or the cut checked at the
  // end would prove nothing. A changed text stops the test here.
  ASSERT_EQ(60u, descricao.size());
  // The price becomes R when three things hold: the company parameter has the expected name, the
  // code is 5915 or 6910, and no price was sent. The third case turns the name round, the fourth
  // uses another code, and the fifth sends V, which wins over the rule.
  const struct {
    const char* empresa;
    const char* cfop;
    const char* preco;
    const char* esperado;
  } casos[] = {
      {"LOJAS MIRDAL", "5915", " ", "R"}, {"LOJAS MIRDAL", "6910", "", "R"},  {"MIRDAL LOJAS", "5915", " ", ""},
      {"LOJAS MIRDAL", "5102", " ", ""},  {"LOJAS MIRDAL", "5915", "V", "V"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.empresa) + "/" + c.cfop + "/" + c.preco);
    // The nature importer reads the company name from this table, so the value must be changed
    // before the import and not after it.
    db->Exec(std::string("UPDATE parametrocfgsistema SET pcs_valortexto = '") + c.empresa +
             "' WHERE pcs_nomeparametro = 'NOME_EMPRESA'");
    EXPECT_TRUE(Importa("ImportaNatureza", "natureza",
                        R"([{"Nat_Chave":"N1","Nat_Descricao":")" + descricao + R"(","Nat_EstadualCFOP":")" + c.cfop +
                            R"(","Nat_Preco":")" + c.preco + R"("}])"))
        << Logs();
    // The same nature is loaded in each round. The empty result after two rounds of R shows that
    // the price is worked out again and not kept, and the trim makes a stored space and an empty
    // text equal.
    EXPECT_EQ(c.esperado, Coluna("SELECT trim(nat_preco) FROM natureza WHERE nat_chave = 'N1'"));
  }
  // The name is capitalised word by word, with de and para left small, and then cut to 40
  // characters, which ends it at Fina. The label keeps the 60 characters in capitals.
  EXPECT_EQ("Venda de Mercadoria para Consumidor Fina|" + descricao,
            Coluna("SELECT nat_descricao || '|' || nat_lista FROM natureza WHERE nat_chave = 'N1'"));
}

TEST_F(ImportadoresLegadoTest, UsersTakeOverLocalUserTwoNeedTheirParticipantAndSellByPlaceTenOrLevelEight) {
  core::TInicializadorWSLocal::GetDadosAmbiente()->SetBaseForcadaLaboratorio(true);
  // Ids above 32 bits are written whole.
  db->Exec(
      "INSERT INTO participante (par_id, par_chave, par_razaosocial, par_nomefantasia) VALUES (5000000000, 'P1', "
      "'ANA', 'SOUZA')");
  // Builds one user row. The spaces round the nickname are there to be trimmed, and the tenth
  // character of the permissions is the place that decides about selling.
  const auto usuario = [](const char* chave, const char* nivel, const char* permissoes, const char* participante) {
    return std::string(R"({"Usu_Chave":")") + chave + R"(","Usu_Apelido":" )" + chave + R"( ","Usu_Nivel":")" + nivel +
           R"(","Usu_Permissoes":")" + permissoes + R"(","Usu_ParChave":")" + participante + R"(","Usu_Ativo":true})";
  };
  // UX and UY name a participant that does not exist and stand second and third, so the users
  // after them also show that a refusal does not stop the load. Two of them are needed to see that
  // each refusal is recorded.
  EXPECT_TRUE(Importa("ImportaUsuario", "usuario",
                      "[" + usuario("U9", "9", "NNNNNNNNNN", "P1") + "," + usuario("UX", "5", "SSSSSSSSSS", "PX") +
                          "," + usuario("UY", "5", "SSSSSSSSSS", "PX") + "," + usuario("U5", "5", "NNNNNNNNNS", "P1") +
                          "," + usuario("U6", "5", "NNNNNNNNNA", "P1") + "," + usuario("U8", "8", "NNNNNNNNNN", "P1") +
                          "," + usuario("U7", "5", "NNNNNNNNNN", "P1") + "," + usuario("U4", "5", "SSSSSSSSS", "P1") +
                          "]"))
      << Logs();
  // The placeholder, local user 2 and the five other users written: no second row for the top-level user.
  EXPECT_EQ("7", Coluna("SELECT count(*) FROM usuario"));
  // U9 is sent with ten N and is stored with ten S, in the row of local user 2, whose id it keeps.
  EXPECT_EQ("2|U9|9|SSSSSSSSSS|U9", Coluna("SELECT concat_ws('|', usu_id, usu_chave, usu_nivel, usu_permissoes, "
                                           "usu_apelido) FROM usuario WHERE usu_chave = 'U9'"));
  // The mark in the search text says who may sell. U5 has S in the tenth place and U6 has A, and
  // both may; U7 has N there and may not. U4 has only nine characters, so there is no tenth place
  // to read, while U8 and U9 get the mark with N in it, by their level.
  EXPECT_EQ("U4=false,U5=true,U6=true,U7=false,U8=true,U9=true",
            Coluna("SELECT string_agg(usu_chave || '=' || (usu_busca LIKE '%FtsControladoFts%'), ',' ORDER BY "
                   "usu_chave) FROM usuario WHERE usu_chave <> ''"));
  // U5 keeps its permissions as sent. Its participant's id is larger than 4294967295, so a 32-bit
  // step on the way would change it, and the branch that was not sent becomes 1.
  EXPECT_EQ("NNNNNNNNNS|5000000000|1",
            Coluna("SELECT concat_ws('|', usu_permissoes, usu_parid, usu_filid) FROM usuario WHERE usu_chave = 'U5'"));
  // The search text also takes in the participant's trade name, which is not part of the user row
  // and so must come from the lookup.
  EXPECT_NE(std::string::npos, Coluna("SELECT usu_busca FROM usuario WHERE usu_chave = 'U5'").find("SOUZA"));
  EXPECT_EQ("R|Usu_Chave|UX|Participante não encontrado [PX]\nR|Usu_Chave|UY|Participante não encontrado [PX]",
            Falhas(51));
  // Eight users were sent. The two without a participant count as failures and, unlike the refused
  // states and cities, not as imported.
  EXPECT_EQ("6|2", Contagem("usuario"));

  // The name of the permission is matched without regard to case. S in the tenth place is enough
  // at level 1, and level 8 is enough with a blank there. The character x does not grant it, nor
  // does a text of four characters, and a permission with another name is refused even with ten S
  // at level 8.
  const struct {
    const char *permissao, *permissoes, *nivel;
    bool esperado;
  } permite[] = {{"vender", "NNNNNNNNNS", "1", true},
                 {"Vender", "NNNNNNNNN ", "8", true},
                 {"Vender", "NNNNNNNNNx", "1", false},
                 {"Vender", "SSSS", "1", false},
                 {"Comprar", "SSSSSSSSSS", "8", false}};
  for (const auto& p : permite)
    EXPECT_EQ(p.esperado, servico->Permite(p.permissao, p.permissoes, p.nivel)) << p.permissoes << "/" << p.nivel;
}

TEST_F(ImportadoresLegadoTest, PlacesNeedTheirCountryAndStateAndTheOtherTablesTakeTheirDefaults) {
  // The order matters: the state looks up country 1058 and the city looks up state 35, so both
  // need the rows written by the cases before them. The period code is cut by characters and not
  // by bytes, since Ô takes two bytes in UTF-8 and Ôn is still whole. An unknown branch gives 1
  // for the holiday and the omnichannel row, and a functionality sent as internal is stored as not
  // internal.
  const struct {
    const char* operacao;
    const char* tabela;
    const char* linhas;
    const char* consulta;
    const char* esperado;
    const char* contagem;
  } casos[] = {
      {"ImportaPais", "pais",
       R"([{"Pai_Chave":"1058","Pai_Apelido":"bra","Pai_Ativo":true},{"Pai_Chave":"32","Pai_Apelido":"arg","Pai_Ativo":false}])",
       "SELECT string_agg(pai_apelido || '=' || pai_lista, ',' ORDER BY pai_chave) FROM pais WHERE pai_id > 1",
       "BRA=BRA,ARG=[ARG] - Desativado", "2|0"},
      {"ImportaUnidadeFederativa", "unidadefederativa",
       R"([{"Uf_Chave":"35","Pai_Chave":"1058","Uf_Nome":"são paulo","Uf_Sigla":"sp"},)"
       R"({"Uf_Chave":"99","Pai_Chave":"XX","Uf_Nome":"nenhum"}])",
       "SELECT string_agg(concat_ws('|', uf_chave, uf_nome, uf_sigla, uf_lista, uf_paiid = (SELECT pai_id FROM pais "
       "WHERE pai_chave = '1058')), ',') FROM unidadefederativa WHERE uf_id > 1",
       "35|SÃO PAULO|SP|35|t", "2|1"},
      {"ImportaCidade", "cidade",
       R"([{"Cid_Chave":"C1","Cid_UFChave":"35","Cid_Nome":"campinas"},{"Cid_Chave":"C2","Cid_UFChave":"ZZ"}])",
       "SELECT string_agg(concat_ws('|', cid_chave, cid_nome, cid_lista), ',') FROM cidade WHERE cid_id > 1",
       "C1|CAMPINAS|CAMPINAS", "2|1"},
      {"ImportaPeriodo", "periodo",
       R"([{"Per_Chave":"P1","Per_Nome":"Ônibus"},{"Per_Chave":"P2","Per_Nome":"Tarde","Per_Codigo":"T9"}])",
       "SELECT string_agg(per_codigo || '=' || per_lista, ',' ORDER BY per_chave) FROM periodo", "Ôn=ÔNIBUS,T9=TARDE",
       "2|0"},
      {"ImportaFuncionalidade", "funcionalidade", R"([{"Fun_Chave":"F1","Fun_Nome":"caixa","Fun_Interna":true}])",
       "SELECT concat_ws('|', fun_nome, fun_interna, fun_lista) FROM funcionalidade", "CAIXA|f|CAIXA", "1|0"},
      {"ImportaFeriado", "feriado", R"([{"Fer_Chave":"H1","Fer_Motivo":"natal","Fer_FilChave":"NENHUMA"}])",
       "SELECT fer_filid || '|' || fer_lista FROM feriado", "1|NATAL", "1|0"},
      {"ImportaOmnichannel", "omnichannel", R"([{"Omni_Chave":"O1","Omni_Filial":"NENHUMA"}])",
       "SELECT omni_filialid FROM omnichannel", "1", "1|0"},
      {"ImportaTipoDeEntrega", "tipodeentrega", R"([{"TipEnt_Chave":"T1","TipEnt_Nome":"balcão","TipEnt_Ativo":true}])",
       "SELECT tipent_lista FROM tipodeentrega WHERE tipent_id > 1", "BALCÃO", "1|0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    // The result is not checked, because the cases with a refused row need not return the same as
    // the others. The stored rows and the counts below decide.
    Importa(c.operacao, c.tabela, c.linhas);
    EXPECT_EQ(c.esperado, Coluna(c.consulta)) << Logs();
    // In the state and city cases two rows were sent and one was refused, and the expected 2|1
    // counts the refused row in both figures.
    EXPECT_EQ(c.contagem, Contagem(c.tabela));
  }
  // Failures are read for one table at a time, so states and cities are asked for separately and
  // joined in that order. The city was sent without a name, which leaves the brackets in its
  // message empty.
  const std::string falhas = Falhas(49) + "\n" + Falhas(10);
  EXPECT_EQ(
      "R|Uf_Chave|99|Dado obrigatório não informado: Chave do país não localizada para UF (nenhum)\n"
      "R|Cid_Chave|C2|Dado obrigatório não informado: Chave do Unidade Federativa (UF) não localizada para cidade ()",
      falhas);
}

}  // namespace
}  // namespace vx::dataload
