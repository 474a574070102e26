// The configuration, fiscal, place, branch and series importers against PostgreSQL and the
// scripted middleware.
#include "core/db/inicializador_ws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/servico_carga_configuracao.h"

namespace vx::dataload {
namespace {

// Reference rows the importers resolve keys against (ids from 2 on, 1 stands for none).
constexpr const char* kReferenciasTabelas = R"(
  INSERT INTO Conta (ContaChave) VALUES ('RC');
  INSERT INTO CorrespondenteBancario (CorrespondenteBancarioChave) VALUES ('X'), ('RC');
  INSERT INTO Filial (FilialChave) VALUES ('F1');
  INSERT INTO Estoque (EstoqueChave) VALUES ('E1');
  INSERT INTO TabelaPreco (TabelaPrecoChave) VALUES ('T1');
  INSERT INTO UnidadeNegocio (UnidadeNegocioChave) VALUES ('U0'), ('U1');
  INSERT INTO UnidadeFederativa (UnidadeFederativaChave) VALUES ('SC');
  INSERT INTO Participante (ParticipanteChave) VALUES ('P1');
  INSERT INTO Endereco (ParticipanteId, EnderecoChave) VALUES (2, 'END');
  INSERT INTO ParametroSistema (ParametroSistemaNome, ParametroSistemaValorTexto) VALUES ('NOME_EMPRESA', '');)";

// Fixture for the configuration tables. The test terminal is branch F1, terminal CX1, serial
// number SN1; rows that match it may change the environment, others may not. SetUp resets the
// values the importers write there, so a test sees just the effect of its own imports.
class ImportadoresTabelasTest : public CargaBaseTest<TServicoCargaConfiguracao> {
 protected:
  void SetUp() override {
    CargaBaseTest::SetUp();
    if (HasFatalFailure()) return;
    // The expected rows contain literal ids that follow from the order of these inserts, for
    // example RC is 3 in CorrespondenteBancario and 2 in Conta, and U1 is 3. Adding a row before
    // an existing one shifts those numbers.
    db->Exec(kReferenciasTabelas);
    servico->SetGravarLogJSON(false);
    auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    // These three values identify the terminal. The ECF test compares rows with them, and the
    // series and note number requests carry the branch.
    ambiente->SetCodFilial("F1");
    ambiente->SetCodECF("CX1");
    ambiente->SetEcfNumeroSerie("SN1");
    ambiente->SetCNPJInstalacao("");
    // Starting values, so that a later non-zero unit, price table or stock, or a replication flag
    // that is set, can only come from the import under test.
    ambiente->SetBaseForcadaLaboratorio(false);
    ambiente->SetReplicaEstoque(false);
    ambiente->SetIdUnidadeDeNegocio(0);
    ambiente->SetECFTabPreID(0);
    ambiente->SetIdEstoque(0);
    ambiente->SetCodEstoque("");
  }
  void TearDown() override {
    // Clears the branch code and the tax id for tests of other fixtures in the same process. The
    // environment must be cleared by hand, as it is not part of the database.
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodFilial("");
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCNPJInstalacao("");
    CargaBaseTest::TearDown();
  }
};

// Imports the configuration twice: once almost empty, to see the default of every reference, and
// once with keys, to see them resolved on the same row.
TEST_F(ImportadoresTabelasTest, TheConfigurationRowIsTheRowWithIdOneAndItsOptionalReferencesAreNull) {
  EXPECT_TRUE(servico->ImportaArquivoConfiguracao(Linhas(R"([{"ConfiguracaoNomeEmpresa":"Loja Um",)"
                                                          R"("ConfiguracaoPreAtendimentoCombustivel":true}])").get()));
  // The whole row is compared as JSON with the columns in alphabetical order, so adding a column
  // to the table means extending this text. References that were not sent become 1, the row for
  // none, except a few optional ones such as the delivery consumer and the freight product, which
  // become NULL.
  EXPECT_EQ(
      R"({"configuracaoagenciacargaid":1,"configuracaobonusid":1,"configuracaocartafreteid":1,)"
      R"("configuracaoconsumidorentregaid":null,"configuracaoconsumidorfinalid":1,"configuracaocontacompraid":1,)"
      R"("configuracaocontacorrenteidavoltaid":1,"configuracaocontarecargacelularid":1,)"
      R"("configuracaocontatransferenciaid":1,"configuracaocontatrocachequeid":1,"configuracaocreditofornecedorid":1,)"
      R"("configuracaodevolucaoid":1,"configuracaodoacaotrocoid":1,"configuracaoestacionamentoid":1,)"
      R"("configuracaoid":1,"configuracaomeioabatimentoid":1,"configuracaomoedacorrenteid":1,)"
      R"("configuracaonaturezaconsignacaoid":1,"configuracaonaturezacreditoicmsid":1,)"
      R"("configuracaonaturezaentradatransferenciaid":1,"configuracaonaturezaintimacaoid":1,)"
      R"("configuracaonaturezareciboid":1,"configuracaonaturezareimpressaocfid":1,)"
      R"("configuracaonaturezasimplesfaturaid":1,"configuracaonaturezavendaid":1,)"
      R"("configuracaonomeempresa":"Loja Um","configuracaoobservacao":null,"configuracaopendenciaid":1,)"
      R"("configuracaoplanoavistaid":1,"configuracaoplanomultiploid":1,)"
      R"("configuracaopreatendimentocombustivel":true,"configuracaoprodutofreteid":null,)"
      R"("configuracaorecargacelularid":1,"configuracaoreforcoaberturaid":null,)"
      R"("configuracaosangriafechamentoid":null,"configuracaosegundaviafechamentocaixa":false,)"
      R"("configuracaoseriefaturacontacorrenteid":1,"configuracaoserierpsid":1,)"
      R"("configuracaosolicitarclienteaberturacupomfiscal":false,"configuracaotaxadevolucaoid":1,)"
      R"("configuracaoticketestacionamentoid":1,"configuracaovalegasid":1,"configuracaovalepresenteid":1,)"
      R"("configuracaovalepresentetefid":1,"configuracaovendaconjuntaid":1})",
      LinhaGravada("Configuracao", "true"));

  // One key, two tables: the account and the banking correspondent of the phone top-up.
  EXPECT_TRUE(servico->ImportaArquivoConfiguracao(
      Linhas(R"([{"ConfiguracaoRecargaCelularChave":"RC","ConfiguracaoConsumidorEntregaChave":"P1"}])").get()));
  // RC resolves to id 2 in Conta and to 3 in CorrespondenteBancario, and P1 to 2. The company name
  // was not sent the second time and keeps its value, so fields absent from the file are left
  // alone.
  EXPECT_EQ("1|2|3|2|Loja Um",
            db->Scalar("SELECT ConfiguracaoId || '|' || ConfiguracaoContaRecargaCelularId || '|' || "
                       "ConfiguracaoRecargaCelularId || '|' || ConfiguracaoConsumidorEntregaId || '|' || "
                       "ConfiguracaoNomeEmpresa FROM Configuracao"));
  // The configuration has no key of its own in the file. The second import has to update the row
  // with id 1, not add another.
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM Configuracao"));
}

// Runs one nature through six combinations of company name, fiscal code and sent price, then
// compares the complete row that the last of them left.
TEST_F(ImportadoresTabelasTest, NaturesAreNormalisedAndTheCompanysPriceRuleMarksTransfers) {
  const std::string descricao = "nota de devolucao de mercadoria para conserto exte";  // 50 characters
  // With the matching company name, 5915 and 5910 get R when the price is empty or blank, while
  // 5102 does not. A price that was sent, X, is kept. The same word at the start of the name does
  // not count, and neither does a name without it.
  const struct {
    const char* empresa;
    const char* cfop;
    const char* preco;
    const char* esperado;
  } casos[] = {
      {"LOJA TOVARK", "5915", "", "R"},
      {"LOJA TOVARK", "5910", " ", "R"},
      {"LOJA TOVARK", "5102", "", ""},
      {"LOJA TOVARK", "5915", "X", "X"},
      {"TOVARK LOJAS", "5915", "", ""},
      {"LOJA", "5915", "", ""},
  };
  for (const auto& c : casos) {
    // The parameter changes between imports on the same service object, so the importer has to
    // read it on each run; a value kept from the first case would give R in the last two.
    db->Exec(std::string("UPDATE ParametroSistema SET ParametroSistemaValorTexto = '") + c.empresa + "'");
    EXPECT_TRUE(servico->ImportaArquivoNatureza(
        Linhas(std::string(R"([{"NaturezaChave":"N1","NaturezaDescricao":")") + descricao +
               R"(","NaturezaPreco":")" + c.preco + R"(","NaturezaEstadualCFOP":")" + c.cfop + R"("}])")
            .get()));
    // Trimmed so that a price stored as blanks and one stored as nothing compare alike.
    EXPECT_EQ(c.esperado, core::Trim(db->Scalar("SELECT NaturezaPreco FROM Natureza WHERE NaturezaChave = 'N1'")))
        << c.empresa << " " << c.cfop;
  }
  // State after the last case: code 5915 and no price. The description gets its capitals and
  // accents and is cut to 40 characters, ending in "Con", while the list text keeps all 50
  // characters in upper case, without accents, as they were sent. The id is still 2, so six
  // imports wrote one row.
  EXPECT_EQ(R"({"naturezaativa":true,"naturezachave":"N1",)"
            R"("naturezadescricao":"Nota de Devolução de Mercadoria para Con","naturezaestadualcfop":"5915",)"
            R"("naturezaid":2,"naturezainterestadualcfop":null,)"
            R"("naturezalista":"NOTA DE DEVOLUCAO DE MERCADORIA PARA CONSERTO EXTE","naturezapreco":null,)"
            R"("naturezareversaid":1,"naturezaserievinculadaid":1})",
            LinhaGravada("Natureza", "NaturezaChave = 'N1'"));
}

// Three imports against the same environment: another terminal's row, this terminal's row with a
// write that fails, and this terminal's row in retry mode.
TEST_F(ImportadoresTabelasTest, OnlyThisTerminalsRowSetsTheEnvironmentAlsoWhenItsWriteFails) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // Reads the four values the terminal's row controls, in the order unit, price table, stock id,
  // stock key. As a lambda it gives the current state at each call.
  const auto estado = [&] {
    return std::to_string(ambiente->IdUnidadeDeNegocio()) + "|" + std::to_string(ambiente->ECFTabPreID()) + "|" +
           std::to_string(ambiente->IdEstoque()) + "|" + ambiente->CodEstoque();
  };
  // Same branch, but another terminal key and serial number. Its stock, price table and unit are
  // all valid keys, so an environment left at zero cannot be put down to failed lookups.
  const std::string outro = R"({"ECFChave":"CX2","FilialChave":"F1","ECFNumeroSerie":"SN2","ECFEstoqueChave":"E1",)"
                            R"("ECFTabelaPrecoChave":"T1","ECFUnidadeNegocioChave":"U1"})";
  EXPECT_TRUE(servico->ImportaArquivoECF(Linhas("[" + outro + "]").get()));
  EXPECT_EQ("0|0|0|", estado());
  // The row of the other terminal is stored normally, with unit U1 as 3 and stock and price table
  // as 2. It is just the environment that ignores it.
  EXPECT_EQ(R"({"ecfchave":"CX2","ecfcontaaberturaid":1,"ecfcontachequetrocoid":1,"ecfcontadiferencaid":1,)"
            R"("ecfcontafechamentoid":1,"ecfcontaid":1,"ecfcontatransitoriaid":1,"ecfestoqueid":2,"ecfid":2,)"
            R"("ecfmodelo":null,"ecfnomecomputador":null,"ecfnumeroserie":"SN2","ecfportadorid":1,)"
            R"("ecftabelaprecoid":2,"ecftamanhopulmaodenossonumero":null,"ecfunidadenegocioid":3,"filialid":2})",
            LinhaGravada("ECF", "ECFChave = 'CX2'"));

  // This terminal, with a model too long for its column: the write fails, the rule holds.
  EXPECT_FALSE(servico->ImportaArquivoECF(
      Linhas(R"([{"ECFChave":"CX1","FilialChave":"F1","ECFNumeroSerie":"SN1","ECFEstoqueChave":"E1",)"
             R"("ECFTabelaPrecoChave":"T1","ECFUnidadeNegocioChave":"U1","ECFModelo":")" + std::string(60, 'M') +
             R"("}])")
          .get()));
  // Unit 3, price table 2, stock 2 and key E1 were taken over although the import returned false,
  // so setting the environment does not depend on the row being stored.
  EXPECT_EQ("3|2|2|E1", estado());
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM ECF WHERE ECFChave = 'CX1'"));

  // The failed-row retry runs the rule too; unknown keys give the defaults.
  TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(true);
  EXPECT_TRUE(servico->ImportaArquivoECF(
      Linhas(R"([{"ECFChave":"CX1","FilialChave":"F1","ECFNumeroSerie":"SN1","ECFEstoqueChave":"??"}])").get()));
  // The flag lives in a singleton, so it must be switched off again or later imports in the
  // process would run as retries. The expectation above does not stop the test when it fails, so
  // this line is still reached.
  TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(false);
  EXPECT_EQ("1|0|0|??", estado());
}

// Checks the request, the status item and the stored row of one note numbering import.
TEST_F(ImportadoresTabelasTest, NoteNumberingIsAskedForThisBranchUnderOneStatusItem) {
  mw.Responde(kConsulta, {{RespostaComArquivo(1, "numeracao.zip",
                                              Zip({{"n.json", R"([{"NumeracaoNotaChave":"NN1","NumeracaoNotaFilial":"F1",)"
                                                              R"("NumeracaoNotaSerie":"1","NumeracaoNotaNumero":55}])"}}))}});
  EXPECT_TRUE(servico->ImportaNumeracaoNota());
  const std::string pedido = UltimoPedido();
  // The first ten characters hold the date and leave out the time, which has moved on since the
  // request was built.
  const std::string fim = platform::FormatDateTimeBR(platform::Now() + 730).substr(0, 10);
  // Each part is searched for on its own, so the order of the parameters in the request does not
  // matter. The end date is left without its closing quote because a time follows it.
  for (const std::string& parte : {std::string(R"("Tipo":530)"), std::string(R"("Valor":"01/01/2000 00:00:00")"),
                                  R"({"Nome":"dateHour_Fim","Valor":")" + fim, std::string(R"("str_Filial","Valor":"F1")")})
    EXPECT_NE(std::string::npos, pedido.find(parte)) << parte << " in " << pedido;
  const auto itens = TSituacaoImportacao::ObterInstancia()->SituacaoImportacaoItens();
  // Must be fatal, since the next lines index the first item and would read past an empty list.
  ASSERT_EQ(1u, itens.size());
  EXPECT_EQ(1, itens[0]->NumeroRegistrosImportados());
  EXPECT_TRUE(itens[0]->StatusConclusao());
  // The branch key F1 is stored as its id 2, whereas the series stays the plain text from the
  // file.
  EXPECT_EQ(R"({"numeracaonotachave":"NN1","numeracaonotafilialid":2,"numeracaonotaid":2,"numeracaonotanumero":55,)"
            R"("numeracaonotaserie":"1"})",
            LinhaGravada("NumeracaoNota", "NumeracaoNotaChave = 'NN1'"));
}

// Shows the step that switches off functionalities missing from the file, first with no file at
// all and then with a file that names one of three.
TEST_F(ImportadoresTabelasTest, FunctionalitiesLeftOutEndInactiveUnlessInternal) {
  // The active flag is not given, and all three rows start active by default. A and C are not
  // internal, B is; their ids are 2, 3 and 4.
  db->Exec("INSERT INTO Funcionalidade (FuncionalidadeChave, FuncionalidadeInterna) VALUES ('A', false), "
           "('B', true), ('C', false)");
  const auto ativas = [&] {
    return db->Scalar("SELECT string_agg(FuncionalidadeChave, ',' ORDER BY FuncionalidadeChave) FROM Funcionalidade "
                      "WHERE FuncionalidadeAtiva");
  };
  mw.Responde(kConsulta, {{RespostaDeErro(std::to_string(enums::TEnumAPIResultCodConsultaSemDados), "Sem dados")}});
  EXPECT_FALSE(servico->ImportaFuncionalidade());
  // An answer without data must not be taken for an empty list. If the switching off ran here as
  // well, A and C would end inactive.
  EXPECT_EQ("A,B,C", ativas());

  // Empties the stored and the in-memory status, so the second import does not start from the
  // result of the first.
  db->Exec("TRUNCATE CargaStatus");
  TSituacaoImportacao::ObterInstancia()->LimpaItens();
  mw.Responde(kConsulta, {{RespostaComArquivo(1, "f.zip", Zip({{"f.json", R"([{"FuncionalidadeChave":"C",)"
                                                                          R"("FuncionalidadeNome":"ação rápida",)"
                                                                          R"("FuncionalidadeAtiva":true,)"
                                                                          R"("FuncionalidadeInterna":true}])"}}))}});
  EXPECT_TRUE(servico->ImportaFuncionalidade());
  // A was missing from the file and is switched off. B was missing too, but is internal and stays.
  // C was in the file and ends active.
  EXPECT_EQ("B,C", ativas());
  // The file sent C as internal, yet false is stored: the importer does not take that flag from
  // the file, so a file cannot exempt a row from the switching off. The name is stored in upper
  // case with its accents.
  EXPECT_EQ(R"({"funcionalidadeativa":true,"funcionalidadechave":"C","funcionalidadeid":4,)"
            R"("funcionalidadeinterna":false,"funcionalidadelista":"AÇÃO RÁPIDA","funcionalidadenome":"AÇÃO RÁPIDA"})",
            LinhaGravada("Funcionalidade", "FuncionalidadeChave = 'C'"));
}

// The same city is sent twice, first with an unknown state and then with a known one, to show that
// a refused row can be loaded later.
TEST_F(ImportadoresTabelasTest, CitiesNeedTheirStateAndAreStoredInUpperCase) {
  EXPECT_FALSE(servico->ImportaArquivoCidade(
      Linhas(R"([{"CidadeChave":"C1","CidadeNome":"São José","CidadeUnidadeFederativaChave":"XX"}])").get()));
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM Cidade WHERE CidadeChave = 'C1'"));
  // Kind R marks a row refused for a missing reference. The message names the city by its name as
  // sent, before the change to upper case.
  EXPECT_EQ("R|Dado obrigatório não informado: Chave do Unidade Federativa (UF) não localizada para cidade (São José)",
            db->Scalar("SELECT CargaInconsistenciaTipo || '|' || CargaInconsistenciaErro FROM CargaInconsistencia"));

  EXPECT_TRUE(servico->ImportaArquivoCidade(
      Linhas(R"([{"CidadeChave":"C1","CidadeNome":"São José","CidadeUnidadeFederativaChave":"SC",)"
             R"("CidadeAtiva":false}])").get()));
  // SC resolves to id 2. An inactive city is stored like an active one, with the flag false and
  // its list text in brackets with the suffix.
  EXPECT_EQ(R"({"cidadeativa":false,"cidadechave":"C1","cidadecodigoibge":null,"cidadeid":2,)"
            R"("cidadelista":"[SÃO JOSÉ] - Desativado","cidadenome":"SÃO JOSÉ","cidadeunidadefederativaid":2})",
            LinhaGravada("Cidade", "CidadeChave = 'C1'"));
}

// Covers in turn the command list, the trimming of a branch row, the effects of the terminal's own
// branch on the environment and its address, and two failures in which one of the two writes goes
// through and the other does not.
TEST_F(ImportadoresTabelasTest, BranchesAreTrimmedAndTheOwnBranchSetsStockReplicationAndTheLaboratoryAddress) {
  // A non-empty list ends in exactly one semicolon: A;B gains one, A; keeps the one it has, and an
  // empty list gets none. Outer blanks are removed before the semicolon is added, or the last case
  // would keep them.
  const struct {
    const char* comandos;
    const char* gravados;
  } casos[] = {{"A;B", "A;B;"}, {"A;", "A;"}, {"", ""}, {"  A;B  ", "A;B;"}};
  for (const auto& c : casos) {
    EXPECT_TRUE(servico->ImportaArquivoFilial(
        Linhas(std::string(R"([{"FilialChave":"F9","FilialTEFComandosAVista":")") + c.comandos + R"("}])").get()));
    EXPECT_EQ(c.gravados, db->Scalar("SELECT coalesce(FilialTEFComandosAVista, '') FROM Filial WHERE FilialChave = 'F9'"))
        << c.comandos;
  }
  EXPECT_FALSE(core::TInicializadorWSLocal::GetDadosAmbiente()->ReplicaEstoque());

  // Blanks surround a field name, a number and a boolean here, and all three must still be
  // understood. The empty Deposito key stands for no reference.
  EXPECT_TRUE(servico->ImportaArquivoFilial(
      Linhas(R"([{"FilialChave":"F8","FilialApelido":"  Loja Oito  "," FilialNumeroLoja ":" 8 ",)"
             R"("FilialAtiva":" false ","FilialReplicaEstoque":true,"FilialFilialDepositoChave":"",)"
             R"("FilialEnderecoParticipanteChave":"P1","FilialEnderecoChave":"END"}])").get()));
  // The nickname is stored trimmed, but the list text is made from the value as sent and keeps its
  // outer blanks. Number " 8 " becomes 8 and " false " becomes false. The id is 4 because F1 has 2
  // and F9 took 3 in the loop above.
  EXPECT_EQ(R"({"filialapelido":"Loja Oito","filialativa":false,"filialchave":"F8","filialcontaoutrosid":1,)"
            R"("filialdoacaotrocoid":null,"filialenderecoid":2,"filialenderecoparticipanteid":2,)"
            R"("filialfilialdepositoid":null,"filialid":4,"filiallista":"  LOJA OITO  ","filialmiddlenovo":false,)"
            R"("filialnfceseriepadraoid":0,"filialnumeroloja":8,"filialreplicaestoque":true,)"
            R"("filialsatseriepadraoid":0,"filialseriepadraoid":1,"filialseriepadraorpsid":1,)"
            R"("filialtefcomandosavista":null,"filialvendedorid":1})",
            LinhaGravada("Filial", "FilialChave = 'F8'"));
  EXPECT_FALSE(core::TInicializadorWSLocal::GetDadosAmbiente()->ReplicaEstoque());  // another branch

  core::TInicializadorWSLocal::GetDadosAmbiente()->SetCNPJInstalacao("40718293000155");
  // Left open without its closing brace, so that the failure cases below can append a nickname to
  // the same row.
  const std::string propria = R"({"FilialChave":"F1","FilialReplicaEstoque":true,"FilialFilialDepositoChave":"F8",)"
                              R"("FilialEnderecoParticipanteChave":"P1","FilialEnderecoChave":"END")";
  EXPECT_TRUE(servico->ImportaArquivoFilial(Linhas("[" + propria + "}]").get()));
  // F1 is the branch set in SetUp, so the same flag that had no effect when sent for F8 now
  // reaches the environment.
  EXPECT_TRUE(core::TInicializadorWSLocal::GetDadosAmbiente()->ReplicaEstoque());
  // The address received the installation's tax id, and the Deposito key F8 resolved to id 4,
  // which works because F8 was imported before.
  EXPECT_EQ("40718293000155|4", db->Scalar("SELECT EnderecoDocumento || '|' || (SELECT FilialFilialDepositoId FROM "
                                           "Filial WHERE FilialChave = 'F1') FROM Endereco"));

  // The address update alone does not make a branch whose write failed count as written.
  db->Exec("UPDATE Endereco SET EnderecoDocumento = NULL");
  // Eighty characters are too many for the nickname, so the branch row cannot be written. The
  // address step still runs, as the next line shows, but its success does not turn the result into
  // true.
  EXPECT_FALSE(servico->ImportaArquivoFilial(
      Linhas("[" + propria + R"(,"FilialApelido":")" + std::string(80, 'x') + R"("}])").get()));
  EXPECT_EQ("40718293000155", db->Scalar("SELECT EnderecoDocumento FROM Endereco"));
  // Kind S is a write that failed, unlike the R of a reference that was not found.
  EXPECT_EQ("S", db->Scalar("SELECT CargaInconsistenciaTipo FROM CargaInconsistencia WHERE CargaInconsistenciaChaveValor = 'F1'"));

  // And an address that cannot be updated makes the written branch count as not loaded.
  db->Exec("UPDATE Endereco SET EnderecoDocumento = NULL; "
           "ALTER TABLE Endereco ALTER COLUMN EnderecoDocumento TYPE varchar(5)");
  // The column now holds 5 characters and the tax id has 14, so the address update fails. The
  // values were set to NULL first because PostgreSQL would refuse to shorten the column with a
  // longer value in it.
  EXPECT_FALSE(servico->ImportaArquivoFilial(Linhas("[" + propria + R"(,"FilialApelido":"Nova"}])").get()));
  // The new nickname is stored although the import returned false, so the branch write is not
  // undone when the address step fails.
  EXPECT_EQ("NOVA", db->Scalar("SELECT FilialLista FROM Filial WHERE FilialChave = 'F1'"));
  EXPECT_NE(std::string::npos, UltimoErro().find("AtualizaEnderecoFilialLaboratorio")) << UltimoErro();
}

// First the rule for the last document number, case by case and directly through the file step,
// then a whole series import with its request.
TEST_F(ImportadoresTabelasTest, ASeriesLastNumberNeverGoesBackAndReceiptSeriesAreModelNinety) {
  db->Exec("INSERT INTO Serie (SerieChave, SerieUltimoDocumento) VALUES ('S1', 120)");
  // S1 starts at 120: a lower 100 is ignored and a higher 130 is taken. A series not yet stored
  // takes the number sent, 7, and without a number it starts at 0. The second S1 case relies on
  // the first having left 120.
  const struct {
    const char* chave;
    const char* enviado;
    int64_t gravado;
  } casos[] = {{"S1", "100", 120}, {"S1", "130", 130}, {"S2", "7", 7}, {"S3", "", 0}};
  for (const auto& c : casos) {
    // An empty text leaves the field out of the JSON altogether, so S3 tests an absent number and
    // not a number that is empty.
    const std::string numero = *c.enviado ? std::string(R"(,"SerieUltimoDocumento":)") + c.enviado : "";
    EXPECT_TRUE(servico->ImportaArquivoSerie(
        Linhas(std::string(R"([{"SerieChave":")") + c.chave + "\"" + numero + "}]").get()));
    // Reads the number back by series key through the service, so that lookup is tested along with
    // the stored value.
    EXPECT_EQ(c.gravado, servico->UltimoDocumentoSerie(c.chave)) << c.chave << " " << c.enviado;
  }
  mw.Responde(kConsulta, {{RespostaComArquivo(1, "serie.zip", Zip({{"s.json", R"([{"SerieChave":"S4","SerieCodigo":"série a",)"
                                                              R"("SerieNome":"recibo única","SerieRecibo":true,)"
                                                              R"("SerieModelo":65,"SerieAtiva":false}])"}}))}});
  EXPECT_TRUE(servico->ImportaSerie());
  // The model sent was 65, but SerieRecibo is true and 90 is stored. Code and name are in upper
  // case with accents, and the list text is built from the code, not from the name. The id is 5
  // after S1 to S3 took 2 to 4.
  EXPECT_EQ(R"({"serieativa":false,"seriechave":"S4","seriecodigo":"SÉRIE A","serieid":5,)"
            R"("serielista":"[SÉRIE A] - Desativado","seriemodelo":90,"serienome":"RECIBO ÚNICA","serierecibo":true,)"
            R"("serieultimodocumento":0})",
            LinhaGravada("Serie", "SerieChave = 'S4'"));
  // The request carries both the branch and the terminal, so numbering is asked for this terminal,
  // and its start date lies far enough back to leave out no change.
  const std::string pedido = UltimoPedido();
  for (const char* parte : {"\"Tipo\":45", "str_Filial", "\"F1\"", "str_ECF", "\"CX1\"", "01/01/1900 00:00:00"})
    EXPECT_NE(std::string::npos, pedido.find(parte)) << parte << " in " << pedido;
  EXPECT_TRUE(Item("Serie")->StatusConclusao());
}

// The simpler tables share one loop: import one line, then compare the complete stored row. A
// further table needs just one more entry.
TEST_F(ImportadoresTabelasTest, TheOtherTablesKeepWhatTheBackOfficeSends) {
  // Holds the importer as a pointer to member, the line to send, and the table and condition to
  // read back. The rows differ in what is changed: the Gabarito name goes to upper case,
  // descriptions and reasons keep their case and only their list text changes, a date such as
  // 25/12/2026 is stored as a date, and the fiscal note keeps its outer blanks. An active flag
  // that was not sent becomes true.
  const struct {
    bool (TServicoCargaConfiguracao::*importa)(const TArquivo*);
    const char* linha;
    const char* tabela;
    const char* condicao;
    const char* gravada;
  } casos[] = {
      {&TServicoCargaConfiguracao::ImportaArquivoCfop, R"({"CFOPChave":"5102","CFOPDescricao":"Venda"})", "CFOP",
       "CFOPChave = '5102'", R"({"cfopativo":true,"cfopchave":"5102","cfopdescricao":"Venda","cfopid":2})"},
      {&TServicoCargaConfiguracao::ImportaArquivoChave, R"({"ChaveOperacao":"VENDA","ChaveFormato":"999"})", "Chave",
       "ChaveOperacao = 'VENDA'", R"({"chaveformato":"999","chaveid":2,"chaveoperacao":"VENDA"})"},
      {&TServicoCargaConfiguracao::ImportaArquivoGabarito,
       R"({"GabaritoChave":"G1","GabaritoNome":"cupom ótimo","GabaritoAtivo":true})", "Gabarito",
       "GabaritoChave = 'G1'",
       R"({"gabaritoativo":true,"gabaritochave":"G1","gabaritoid":2,"gabaritolista":"CUPOM ÓTIMO",)"
       R"("gabaritonome":"CUPOM ÓTIMO","gabaritotexto":null})"},
      {&TServicoCargaConfiguracao::ImportaArquivoFeriado,
       R"({"FeriadoChave":"H1","FeriadoMotivo":"natal","FeriadoData":"25/12/2026","FeriadoFilialChave":"F1"})",
       "Feriado", "FeriadoChave = 'H1'",
       R"({"feriadoativo":true,"feriadochave":"H1","feriadodata":"2026-12-25T00:00:00","feriadofilialid":2,)"
       R"("feriadoid":2,"feriadolista":"NATAL","feriadomotivo":"natal"})"},
      {&TServicoCargaConfiguracao::ImportaArquivoMotivoDevolucao,
       R"({"MotivoDevolucaoChave":"M1","MotivoDevolucaoDescricao":"defeito","MotivoDevolucaoEstoqueChave":"E1"})",
       "MotivoDevolucao", "MotivoDevolucaoChave = 'M1'",
       R"({"motivodevolucaoativo":true,"motivodevolucaochave":"M1","motivodevolucaodescricao":"defeito",)"
       R"("motivodevolucaoestoqueid":2,"motivodevolucaoid":2,"motivodevolucaolista":"DEFEITO"})"},
      {&TServicoCargaConfiguracao::ImportaArquivoMotivoPreco,
       R"({"MotivoPrecoChave":"P1","MotivoPrecoDescricao":"avaria","MotivoPrecoAtivo":false})", "MotivoPreco",
       "MotivoPrecoChave = 'P1'",
       R"({"motivoprecoativo":false,"motivoprecochave":"P1","motivoprecodescricao":"avaria","motivoprecoid":2,)"
       R"("motivoprecolista":"[AVARIA] - Desativado"})"},
      {&TServicoCargaConfiguracao::ImportaArquivoObservacaoFiscal,
       R"({"ObservacaoFiscalChave":"O1","ObservacaoFiscalTexto":" Lei 12.741 "})", "ObservacaoFiscal",
       "ObservacaoFiscalChave = 'O1'",
       R"({"observacaofiscalativa":true,"observacaofiscalchave":"O1","observacaofiscalid":2,)"
       R"("observacaofiscaltexto":" Lei 12.741 "})"},
  };
  for (const auto& c : casos) {
    // The member pointer is applied to the raw pointer, because the standard smart pointers do not
    // offer that operator. The outer parentheses are needed since a call binds more tightly than
    // ->*.
    EXPECT_TRUE((servico.get()->*c.importa)(Linhas(std::string("[") + c.linha + "]").get())) << c.tabela;
    // The new row has id 2 in each of these tables, as SetUp puts no rows into them. Seeding one
    // of them there would change the expected text.
    EXPECT_EQ(c.gravada, LinhaGravada(c.tabela, c.condicao));
  }
}

}  // namespace
}  // namespace vx::dataload
