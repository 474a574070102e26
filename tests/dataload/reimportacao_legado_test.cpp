// The older schema's failed rows asked for again at the end of a run, their report, and the
// data-load SOAP service's operations over the process's load status and both schemas.
#include <gtest/gtest.h>

#include "core/security/config_cipher.h"
#include "core/settings/ini_file.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/paths.h"
#include "core/settings/uws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga_soap.h"
#include "dataload/situacao_importacao_remoto.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

// The key filter's value in a query (the terminal's filters come before it).
const char* const kChaveReimportacao(R"re("Nome":"str_(?!Filial|ECF|Estoque)\w+","Valor":"([^"]*)")re");

// "<Tipo>[=<key sent>]" of every data query, in the order sent.
std::string TracoReimportacao(const test::MiddlewareFalso& mw) {
  std::string traco;
  for (const auto& p : mw.Pedidos(kConsulta)) {
    const auto m = test::RegexBusca(p.Corpo, R"re("Tipo":(\d+))re");
    if (m.empty()) continue;
    traco += (traco.empty() ? "" : " ") + m[1];
    const auto k = test::RegexBusca(p.Corpo, kChaveReimportacao);
    // The equals sign goes in even when the key sent is empty, so "4=" (an empty filter) differs
    // from "4" (no key filter at all).
    if (!k.empty()) traco += "=" + k[1];
  }
  return traco;
}

class ReimportacaoLegadoTest : public CargaBaseTest<TServicoCarga, false> {
 protected:
  void SetUp() override {
    CargaBaseTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before its members are used.
    if (HasFatalFailure()) return;
    // Read before the registration below, so that TearDown restores what stood there before and
    // not what this test registered.
    anteriores.emplace_back("ImportaInconsistencias", TServicoCarga::Importador("ImportaInconsistencias"));
    RegistraReimportacaoLegado();
    hora = Zip({{"i.json", R"([{"HoraDoServidor":"15-12-2026 10.00.00"}])"}});
    // Table 1 is the server time; any other answers the file of its "<Tipo>=<key>", else no data.
    mw.RespondeCom(kConsulta, [this](const std::string& corpo) {
      // A query for table 4 with key A looks up "4=A"; without a key filter it looks up just "4".
      std::string nome = test::RegexGrupo(corpo, R"re("Tipo":(\d+))re");
      if (nome == "1") return RespostaFalsa{RespostaComArquivo(1, "i.zip", hora)};
      const auto k = test::RegexBusca(corpo, kChaveReimportacao);
      if (!k.empty()) nome += "=" + k[1];
      // Tested with count because indexing would add an empty entry, and the next identical query
      // would then be answered with a file. The map is read at each request, so tests can fill it
      // after SetUp.
      if (respostas.count(nome)) return RespostaFalsa{RespostaComArquivo(1, "t.zip", Zip({{"t.json", respostas[nome]}}))};
      return RespostaFalsa{RespostaDeErro("", "Consulta sem dados")};
    });
  }
  // The importers go back in reverse order: should a name have been saved twice, its oldest entry
  // is written last and wins.
  void TearDown() override {
    // The importers registered before this test are this process's again.
    for (auto a = anteriores.rbegin(); a != anteriores.rend(); ++a) TServicoCarga::RegistraImportador(a->first, a->second);
    VersaoBeta(false);
    CargaBaseTest::TearDown();
  }
  // Records a failed row. The values go into the SQL text as they are, so they must hold no single
  // quote.
  void Falha(int tabela, const std::string& valor, bool ativo = true, const std::string& erro = "falhou") {
    db->Exec("INSERT INTO cargainconsistencia (carinc_tabela, carinc_campochave, carinc_valorchave, carinc_tipo, "
             "carinc_erro, carinc_ativo) VALUES (" + std::to_string(tabela) + ", 'Campo', '" + valor + "', 'S', '" +
             erro + "', " + (ativo ? "true" : "false") + ")");
  }
  // The rows still recorded, as "74=S1 4=C" in carinc_id order. string_agg gives null over no
  // rows, which coalesce turns into an empty text.
  std::string Restantes() {
    return db->Scalar("SELECT coalesce(string_agg(carinc_tabela || '=' || carinc_valorchave, ' ' ORDER BY carinc_id), "
                      "'') FROM cargainconsistencia");
  }
  // A stand-in importer: records "<operation>|<table>|<re-import flag>" and answers pResultado.
  void Registra(const std::string& pOperacao, bool pResultado = true) {
    // Has to come before the registration, which overwrites the importer of that name.
    anteriores.emplace_back(pOperacao, TServicoCarga::Importador(pOperacao));
    TServicoCarga::RegistraImportador(pOperacao, [this, pOperacao, pResultado](TServicoCarga&, const std::string& pTabela,
                                                                               const TArquivo*, const std::string&) {
      // The flag is read while the importer runs, so "reimport" proves that it was on during the
      // call and not just before or after it.
      chamadas += (chamadas.empty() ? "" : " ") + pOperacao + "|" + pTabela + "|" +
                  (TSituacaoImportacao::ObterInstancia()->ImportandoInconsistencia() ? "reimport" : "run");
      return pResultado;
    });
  }
  // Calls the registered importer directly, with no table and no file: the walk takes its work
  // from cargainconsistencia.
  void Reimporta() { TServicoCarga::Importador("ImportaInconsistencias")(*servico, "", nullptr, ""); }

  std::string hora;
  std::map<std::string, std::string> respostas;
  std::vector<std::pair<std::string, TServicoCarga::TImportadorLegado>> anteriores;
  std::string chamadas;
};

TEST_F(ReimportacaoLegadoTest, AnEmptyTableAsksTheBackOfficeNothing) {
  Reimporta();
  // Not even the server time is requested, which is the first query when there are rows to ask
  // for.
  EXPECT_TRUE(mw.Pedidos().empty());
  EXPECT_FALSE(TSituacaoImportacao::ObterInstancia()->ImportandoInconsistencia());
  // With no rows the report is null, not an empty list.
  EXPECT_EQ(nullptr, servico->ConsultaRegistrosInconsistentes());
}

TEST_F(ReimportacaoLegadoTest, EachActiveRowIsAskedForByItsKeyAndDeletedOnceWritten) {
  // No importer is replaced in this test, so these rows pass through the real one for table 4 and
  // reach categoria1.
  respostas["4=A"] = R"([{"Ct1_Chave":"A","Ct1_Nome":"Alfa","Ct1_Ativa":true}])";
  respostas["4=B"] = R"([{"Ct1_Chave":"B","Ct1_Nome":"Beta","Ct1_Ativa":true}])";
  Falha(4, "A");
  Falha(74, "S1");          // not asked for again
  Falha(4, "C", false);     // inactive
  Falha(41, "");            // no key: the whole table would come
  Falha(4, "B");
  Falha(4, "Z");            // the back office has it no more
  Reimporta();
  // One query for the server time, then one for each eligible row in the order recorded. Table 74,
  // the inactive C and the row without a key cause no query.
  EXPECT_EQ("1 4=A 4=B 4=Z", TracoReimportacao(mw));
  // Z was asked for but answered without data, so its row stays beside the three that were not
  // asked for. Only A and B, which were written, are deleted.
  EXPECT_EQ("74=S1 4=C 41= 4=Z", Restantes());
  EXPECT_EQ("A|Alfa,B|Beta", db->Scalar("SELECT string_agg(ct1_chave || '|' || ct1_nome, ',' ORDER BY ct1_chave) "
                                        "FROM categoria1 WHERE ct1_chave IN ('A', 'B')"));
  EXPECT_FALSE(TSituacaoImportacao::ObterInstancia()->ImportandoInconsistencia());
}

TEST_F(ReimportacaoLegadoTest, TablesGoToTheirImporterWithTheStepsThatFollowAFile) {
  // The steps that follow a file are replaced along with the importers, so that chamadas shows
  // both and their order.
  for (const char* o : {"ImportaPlanoFator", "ImportaSaldo", "ImportaKit", "ImportaCampanhaPromocaoGatilho",
                        "ImportaPlanoFilial", "AtualizaSaldoProdutos", "TrataPlanosValidosNaFilial"})
    Registra(o);
  // This importer answers false, so its row must stay although a file came.
  Registra("ImportaProduto", false);
  struct Caso {
    int tabela;
    std::string chave;
    bool arquivo;
    std::string chamadas, restantes;
  } casos[] = {
      {83, "F1", true, "ImportaPlanoFator|planofator|reimport", ""},
      {77, "P1", false, "", "77=P1"},
      {77, "P1", true, "ImportaSaldo|saldo|reimport AtualizaSaldoProdutos|saldo|reimport", ""},
      {38, "PF", false, "", "38=PF"},
      {38, "PF", true, "ImportaPlanoFilial|planofilial|reimport TrataPlanosValidosNaFilial|planofilial|reimport", ""},
      // Kits and triggers are written with the re-import flag on: they deactivate nothing.
      {28, "K1", true, "ImportaKit|kit|reimport", ""},
      {901, "G1", true, "ImportaCampanhaPromocaoGatilho|campanhapromocaogatilho|reimport", ""},
      {41, "P2", true, "ImportaProduto|produto|reimport", "41=P2"},
  };
  // The cases share one database and fixture, so each starts with no rows, answers or calls. For
  // 77=P1 with a file, ImportaSaldo runs, then AtualizaSaldoProdutos, and the row goes; without a
  // file neither runs and the row stays.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.tabela) + (c.arquivo ? " with a file" : " without a file"));
    db->Exec("DELETE FROM cargainconsistencia");
    respostas.clear();
    chamadas.clear();
    if (c.arquivo) respostas[std::to_string(c.tabela) + "=" + c.chave] = R"([{"X":1}])";
    Falha(c.tabela, c.chave);
    Reimporta();
    EXPECT_EQ(c.chamadas, chamadas);
    EXPECT_EQ(c.restantes, Restantes());
  }
}

TEST_F(ReimportacaoLegadoTest, AFailingDeleteIsRecordedAndTheWalkGoesOn) {
  VersaoBeta(true);
  Registra("ImportaPlanoFator");
  respostas["83=F1"] = respostas["83=F2"] = R"([{"X":1}])";
  // The trigger makes the database refuse to delete F1 alone. For other rows it returns OLD, which
  // lets a BEFORE DELETE go ahead.
  db->Exec(R"(CREATE FUNCTION nao_apaga() RETURNS trigger LANGUAGE plpgsql AS $$
              BEGIN IF OLD.carinc_valorchave = 'F1' THEN RAISE EXCEPTION 'linha presa'; END IF; RETURN OLD; END $$;
              CREATE TRIGGER nao_apaga BEFORE DELETE ON cargainconsistencia FOR EACH ROW EXECUTE FUNCTION nao_apaga();)");
  // F1 is recorded before F2, so the refused delete happens first and F2 shows whether the walk
  // continued.
  Falha(83, "F1");
  Falha(83, "F2");
  Reimporta();
  EXPECT_EQ("83=F1", Restantes());
  const std::string erro = db->Scalar("SELECT string_agg(carerr_erro, '|') FROM cargaerro");
  // The error recorded must name the operation that failed and also carry the database's own
  // message.
  EXPECT_NE(std::string::npos, erro.find("[WS TServicoCarga ExcluiRegistroCargaInconsistencia]:")) << erro;
  EXPECT_NE(std::string::npos, erro.find("linha presa")) << erro;
}

TEST_F(ReimportacaoLegadoTest, TheReportListsEveryRowByTableWithItsKeyValue) {
  Falha(41, "P9", true, "Produto recusado");
  Falha(4, "A", false, "Sem\tnome: ê, á e ç");
  Falha(7, "X", true, "desconhecida");
  auto lista = servico->ConsultaRegistrosInconsistentes();
  ASSERT_NE(nullptr, lista);
  // The remote form is built from the list, as its item count and texts are what gets compared.
  const TRegistrosInconsistentesRemoto remoto(*lista);
  EXPECT_EQ(3, remoto.TotalInconsistencias);
  std::string texto;
  for (const auto& i : remoto.SituacaoImportacaoItens) texto += i->Tabela + "|" + i->Chave + "|" + i->Mensagem + "\n";
  // The rows come as tables 4, 7 and 41, not in the order recorded, and the inactive one is listed
  // too. Table 7 has no name here, so its number is shown. The tab, the ê and the comma are
  // dropped from the message, while á and ç stay.
  EXPECT_EQ("categoria1|A|Semnome:  á e ç\n7|X|desconhecida\nproduto|P9|Produto recusado\n", texto);
}

// ---- the SOAP service over the process's status and settings

class CargaVexollPOSWSTest : public ReimportacaoLegadoTest {
 protected:
  // The on-demand hook and the program folder belong to the process, so they are reset here or
  // later tests would inherit them.
  void TearDown() override {
    CargaSobDemanda().Reset();
    core::SetProgramFolderForTesting("");
    ReimportacaoLegadoTest::TearDown();
  }
  TCargaVexollPOSWS ws;
};

TEST_F(CargaVexollPOSWSTest, TheStatusOfATableIsItsLastItemOfThatExactName) {
  auto situacao = TSituacaoImportacao::ObterInstancia();
  situacao->LimpaItens();
  EXPECT_EQ(nullptr, ws.SituacaoDaImportacaoTabela("produto"));
  situacao->AtualizaSitucacaoTabela("produto", 0, "", "", 0);
  situacao->AtualizaSitucacaoTabela("preco", 0, " Tabela (A) 1/2", "", 0);
  situacao->AtualizaSitucacaoTabela("preco", 0, " Tabela (B) 2/2", "", 0);
  // Same table and description as the call before, so it updates that item instead of adding one:
  // four calls leave three items.
  situacao->AtualizaSitucacaoTabela("preco", 5, " Tabela (B) 2/2", "falhou", 1);
  ASSERT_NE(nullptr, ws.SituacaoDaImportacaoTabela("produto"));
  EXPECT_EQ(nullptr, ws.SituacaoDaImportacaoTabela("PRODUTO"));
  // Two items are named preco; the later one, with 5 rows imported, is returned.
  const auto preco = ws.SituacaoDaImportacaoTabela("preco");
  ASSERT_NE(nullptr, preco);
  EXPECT_EQ(5, preco->TotalRegistrosImportados);
  EXPECT_NE(std::string::npos, preco->DescricaoTabela.find("Tabela (B) 2/2"));
  EXPECT_EQ(3u, ws.SituacaoDaImportacao()->SituacaoImportacaoItens.size());

  situacao->SetUltimoErro("último");
  situacao->SetErroCritico("crítico");
  ws.LimpaErrosAnteriores();
  EXPECT_EQ("", ws.getUltimoErro());
  EXPECT_EQ("", ws.SituacaoDaImportacao()->ErroCritico);
  // Clearing the earlier errors empties the last and the critical error but leaves the message
  // held by each table's item.
  EXPECT_EQ("falhou", ws.SituacaoDaImportacaoTabela("preco")->MensagemErro);
}

TEST_F(CargaVexollPOSWSTest, TheReportReadsTheSchemaTheIniSelects) {
  EXPECT_EQ(nullptr, ws.ConsultaRegistrosInconsistentes());
  Falha(41, "P9");
  Falha(4, "A", false);
  const auto legado = ws.ConsultaRegistrosInconsistentes();
  ASSERT_NE(nullptr, legado);
  // Both rows count, the inactive one included.
  EXPECT_EQ(2, legado->TotalInconsistencias);

  auto novo = NewDatabase(true);  // [Geral] NovoPOS on, on a database of the newer schema
  // Null here shows that the report now reads the new, still empty database; the older one would
  // have given two rows.
  EXPECT_EQ(nullptr, ws.ConsultaRegistrosInconsistentes());
  novo->Exec("INSERT INTO CargaInconsistencia (CargaInconsistenciaTabela, CargaInconsistenciaChaveCampo, "
             "CargaInconsistenciaChaveValor, CargaInconsistenciaTipo, CargaInconsistenciaErro) VALUES "
             "(34, 'Par_Chave', 'C7', 'R', 'Recusado')");
  const auto recente = ws.ConsultaRegistrosInconsistentes();
  ASSERT_NE(nullptr, recente);
  ASSERT_EQ(1, recente->TotalInconsistencias);
  // Table 34 is reported under its name, participante.
  EXPECT_EQ("participante|C7|Recusado", recente->SituacaoImportacaoItens[0]->Tabela + "|" +
                                            recente->SituacaoImportacaoItens[0]->Chave + "|" +
                                            recente->SituacaoImportacaoItens[0]->Mensagem);
}

TEST_F(CargaVexollPOSWSTest, TheConnectionIsWrittenToTheIniAndNotLoaded) {
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  const std::string ini = pasta.Path() + "/VexollWSLocal.ini";
  // Kept to prove at the end that writing the ini leaves the settings in memory alone.
  const std::string hostCarregado = core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->host;
  struct Caso {
    std::string senha;
  } casos[] = {{"secret"}, {""}};
  for (const auto& c : casos) {
    // Written again for each case, so the password of the one before cannot carry over.
    test::WriteFile(ini, "[WebService]\r\nporta=8081\r\n[Carga]\r\nX=1\r\n");
    EXPECT_TRUE(ws.ConfiguraConexaoVexollPOS("127.0.0.1", "pos", "u", c.senha, "5432"));
    const std::string texto = test::ReadFile(ini);
    // The sections already there must come through unchanged and still adjacent.
    EXPECT_NE(std::string::npos, texto.find("[WebService]\r\nporta=8081\r\n[Carga]\r\nX=1\r\n")) << texto;
    core::TIniFile lido(ini);
    EXPECT_EQ("127.0.0.1|pos|u|5432", lido.ReadString("BancoDados", "host", "") + "|" +
                                          lido.ReadString("BancoDados", "database", "") + "|" +
                                          lido.ReadString("BancoDados", "usuario", "") + "|" +
                                          lido.ReadString("BancoDados", "portabanco", ""));
    // The "?" default tells a missing key from an empty one: if senha were not written, the empty
    // password case would fail.
    const std::string senha = lido.ReadString("BancoDados", "senha", "?");
    EXPECT_EQ(c.senha.empty(), senha.empty());
    if (!c.senha.empty()) {
      EXPECT_NE(c.senha, senha);
    }
    // A password is stored encrypted and must decrypt to the one given; an empty one is stored
    // empty.
    EXPECT_EQ(c.senha, core::DescriptografaTextoSegur(senha));
  }
  EXPECT_EQ(hostCarregado, core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->host);
}

TEST_F(CargaVexollPOSWSTest, ALoadOnDemandStoresItsValuesAndStartsOnlyWithADataLoadThread) {
  auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  int pedidos = 0;
  bool threadCarga = false;
  // Stands for the data-load thread: it counts the requests and answers whether a load could be
  // started.
  CargaSobDemanda().Set([&] {
    ++pedidos;
    return threadCarga;
  });
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  EXPECT_FALSE(ws.InicializaImportacao(" u ", " K1 ", " 123 "));
  // The user keeps its spaces, while the participant key and the document are trimmed. The values
  // are stored even though the load did not start.
  EXPECT_EQ(" u |K1|123", ambiente->Usuario() + "|" + ambiente->ChaveParticipante() + "|" + ambiente->Documento());
  const std::string log = test::ReadLogs(pasta.Path());
  // The log has the key as it was received, before trimming, and its line breaks as the visible
  // characters \r\n.
  EXPECT_NE(std::string::npos, log.find("TCargaVexollPOSWS.InicializaImportacao - pChaveParticipante:\\r\\n K1 "));
  EXPECT_NE(std::string::npos,
            log.find("TCargaVexollPOSWS.InicializaImportacao: Erro: \\r\\nTCargaVexollPOSWS.InicializaImportacao - Erro "
                     "na execução da inicialização da carga\\r\\nTCargaVexollPOSWS.InicializaImportacao - Erro na "
                     "execução da inicialização da carga, verifique a comunicação do WSLocal com a base de dados do "
                     "POS."))
      << log;
  threadCarga = true;
  EXPECT_TRUE(ws.InicializaImportacao("v", "", ""));
  EXPECT_EQ(2, pedidos);
  CargaSobDemanda().Reset();
  // With no hook set nothing can start the load, yet the user is stored all the same.
  EXPECT_FALSE(ws.InicializaImportacao("w", "", ""));
  EXPECT_EQ("w", ambiente->Usuario());
  // The environment data is shared by the process, so the user must not remain for later tests.
  ambiente->SetUsuario("");
}

}  // namespace
}  // namespace vx::dataload
