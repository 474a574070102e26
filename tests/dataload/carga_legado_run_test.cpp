// The older schema's load run over a scratch older-schema database and the scripted
// middleware: what it asks for, the marks it leaves, its participants and search texts.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "core/config/cfg_banco_de_dados.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/uws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/legacy/financeiro_legado.h"
#include "dataload/legacy/produto_legado.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga_pos.h"
#include "platform/memoria_livre.h"
#include "platform/soap/caller_message.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

// These three values must stay equal to the ones SetUp gives getChave for amb_chavedobanco. If
// they differ, the pairing test's first case shows the result: the run returns false before it
// asks for table 64.
constexpr const char* kConfigRunLegado =
    R"({"Config":{"BancodeDados":{"Host":"retaguarda","Database":"matriz","Usuario":"vx"}}})";

// Reference rows the run reads.
constexpr const char* kTabelasRunLegado = R"(
  INSERT INTO pais VALUES (1, '1058') ON CONFLICT (pai_id) DO UPDATE SET pai_chave = EXCLUDED.pai_chave;
  INSERT INTO tipodeendereco VALUES (1, '1') ON CONFLICT (tipend_id) DO UPDATE SET tipend_chave = EXCLUDED.tipend_chave;
  INSERT INTO tabelapreco VALUES (1, 'T3', 'Atacado', true), (2, 'T1', 'Varejo', true), (3, 'T2', 'Prazo', true),
                                 (4, 'T0', 'Antiga', false);)";

// "S"/"C" for a session request, the "Tipo" of any other, in the order sent.
std::string TracoRunLegado(const test::MiddlewareFalso& mw, size_t pDesde = 0) {
  // The result reads like "S 528 C 1 64". pDesde skips the requests already sent, so a later run
  // can be traced without the earlier ones.
  std::string traco;
  const auto pedidos = mw.Pedidos();
  for (size_t i = pDesde; i < pedidos.size(); ++i) {
    // The path chooses the pattern: a connection request is known by the one character of its
    // TipoRetorno, any other request by the digits of its Tipo.
    const auto m = test::RegexBusca(pedidos[i].Corpo, pedidos[i].Caminho == "TConexaoAPI/ConectaMiddleware"
                                                          ? R"re("TipoRetorno":"(\w)")re"
                                                          : R"re("Tipo":(\d+))re");
    // A request that matches neither pattern leaves no mark in the trace. The blank goes before
    // each entry but the first, so the text has none at either end.
    if (!m.empty()) traco += (traco.empty() ? "" : " ") + m[1];
  }
  return traco;
}

// Tests seed rows through db and put zipped answers in arquivos under the table's number. They
// then start a whole run with Roda, or the participant step alone with ImportaComServico, and read
// back the tables, the logs, the requests and the import status. Much of what a run touches
// belongs to the process (settings, environment data, import status, registered importers), so
// SetUp and TearDown must both put it back.
class CargaLegadoRunTest : public CargaBaseTest<TServicoCarga, false> {
 protected:
  void SetUp() override {
    CargaBaseTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this test
    // the lines below would go on with a database that may not be there.
    if (HasFatalFailure()) return;
    db->Exec(kTabelasRunLegado);
    // The settings file goes to the scratch directory. The test of the rebuilt product texts reads
    // it back and adds a section to it.
    core::TIniWSLocalHelper::GravarIni(*core::TUWSLocal::GetInstance().Ini(), dir.Path() + "/VexollWSLocal.ini");
    // The hook is replaced with one that does nothing, and TearDown resets it.
    core::TInicializadorWSLocal::TesteBancoDeDados().Set([] {});
    // The import status is a single object for the process, so a flag set by an earlier test would
    // still be there. TearDown clears it again.
    TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(false);
    // An earlier test's terminal is not this one's.
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodECF("");
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodFilial("");
    TServicoCargaPOS::NomeMaquinaCarga().Set([] { return std::string("caixa-legado"); });
    const std::string porta = test::RegexTroca(mw.Endereco(), R"(.*:(\d+)/vx)", "$1");
    // Points the terminal at the scripted middleware and stores the key made from the same host,
    // database and user as kConfigRunLegado, so that the pairing succeeds unless a test calls
    // Config with something else.
    db->Exec("UPDATE ambiente SET amb_cnpjdainstalacao = '11222333000181', amb_servidornome = '127.0.0.1', "
             "amb_servidorporta = '" + porta + "', amb_versaobase = 500, amb_chavedobanco = '" +
             core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx") + "'");
    // Config and Terminal set the usual answers here. A test that needs others calls them again
    // before its run.
    Config(kConfigRunLegado);
    Terminal(R"([{"Fil_ReplicaEstoque":false,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1"}])");
    // The handler captures the fixture and reads hora, semHora and arquivos at each request. A
    // test can therefore change them after SetUp, or between two runs, without registering the
    // handler again.
    mw.RespondeCom(kConsulta, [this](const std::string& corpo) {
      // The comma is part of the search: without it "Tipo":1 would also be found in the requests
      // for tables 15 or 101.
      if (corpo.find("\"Tipo\":1,") != std::string::npos) {
        if (semHora) return RespostaFalsa{RespostaDeErro("", "Consulta sem dados")};
        return RespostaFalsa{RespostaComArquivo(1, "i.zip", hora)};
      }
      const auto m = test::RegexBusca(corpo, R"re("Tipo":(\d+))re");
      // The number is looked up with count before at is called, so a table without an entry falls
      // through to the "no data" answer below instead of throwing inside the handler.
      if (!m.empty() && arquivos.count(std::stoi(m[1])))
        return RespostaFalsa{RespostaContada("t.zip", arquivos.at(std::stoi(m[1])))};
      // Any table a test does not list gets this answer, so a full run can go through its whole
      // sequence with only a few files prepared.
      return RespostaFalsa{RespostaDeErro("", "Consulta sem dados")};
    });
    // 10:00 is the server's time and the value the tests expect in amb_primeiracarga and
    // amb_ultimacarga. The configuration's change at 09:00 lies before it, which matters to the
    // test that loads the users a second time.
    hora = Zip({{"i.json", R"([{"HoraDoServidor":"15-12-2026 10.00.00","Cfg_AtualizadoEm":"15-12-2026 09.00.00"}])"}});
  }
  void TearDown() override {
    // Importers are registered on the class, not on one service, and those made by Registra
    // capture this fixture. Each must be taken out by name before the fixture is destroyed, or a
    // later run would call into a dead object.
    for (const auto& nome : registrados) TServicoCarga::RegistraImportador(nome, nullptr);
    // The participant's key and document belong to the environment data shared by the process.
    // Left set, they would turn the next test's run into one for a single participant.
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetChaveParticipante("");
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetDocumento("");
    core::TInicializadorWSLocal::TesteBancoDeDados().Reset();
    TServicoCargaPOS::NomeMaquinaCarga().Reset();
    TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(false);
    // The base is torn down last, the reverse of SetUp, where it comes first.
    CargaBaseTest::TearDown();
  }
  void Config(const std::string& pLivre) {
    // pLivre is captured by value because the handler is called long after Config has returned.
    mw.RespondeCom("TConexaoAPI/ConectaMiddleware", [pLivre](const std::string& corpo) {
      // A request that does not ask for "C" is the opening of a session and gets only the
      // session's number. The settings go out with "C" alone.
      if (corpo.find(R"("TipoRetorno":"C")") == std::string::npos) return RespostaFalsa{R"({"result":{"SessaoID":7}})"};
      // The settings travel as text inside a JSON string, so their quotes need a backslash:
      // {"Config":1} goes out as {\"Config\":1}. Unescaped, the first quote would end the string.
      const std::string livre = test::RegexTroca(pLivre, "\"", "\\\"");
      return RespostaFalsa{R"({"result":{"conteudo":{"livre":")" + livre + R"("}}})"};
    });
  }
  void Terminal(const std::string& resultado) {
    // resultado is put in as raw JSON, an array with one object in the tests here, so it must be
    // valid JSON by itself.
    mw.Responde("TVendaroAPI/ConsultaRetaguarda", {{R"({"result":)" + resultado + "}"}});
  }
  // A stand-in importer that records "<operation>|<table>|<description>".
  void Registra(const std::string& pOperacao) {
    // The name is noted before the importer is registered, so TearDown finds it however the test
    // ends. Tests that register importers in another way must add the names to registrados
    // themselves.
    registrados.push_back(pOperacao);
    TServicoCarga::RegistraImportador(pOperacao, [this, pOperacao](TServicoCarga&, const std::string& pTabela,
                                                                   const TArquivo*, const std::string& pDescricao) {
      // An entry looks like "ImportaPreco|preco| Tabela (Varejo) 1/3". The file itself is ignored,
      // and returning true reports the table as imported.
      importados.push_back(pOperacao + "|" + pTabela + "|" + pDescricao);
      return true;
    });
  }
  bool Roda(const std::string& pUsuario = "operador") {
    // Each call makes a new service, so whatever one run hands to the next passes through the
    // database or the objects shared by the process, not through the service.
    TServicoCarga carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    return carga.IniciaImportacaoCarga(pUsuario, "");
  }
  std::string Ambiente(const std::string& coluna) {
    // A NULL comes back as the text "null", so a test can tell a cleared mark from a set one by
    // comparing strings. The column name goes straight into the statement and must be a timestamp
    // column of ambiente.
    return db->Scalar("SELECT coalesce(to_char(" + coluna + ", 'YYYY-MM-DD HH24:MI:SS'), 'null') FROM ambiente");
  }
  // The data queries of table pTipo, their bodies in order.
  std::vector<std::string> Consultas(int pTipo) {
    std::vector<std::string> corpos;
    // As in the handler, the comma closes the number, so asking for table 4 does not also collect
    // the queries of 40 or 43.
    for (const auto& p : mw.Pedidos(kConsulta))
      if (p.Corpo.find("\"Tipo\":" + std::to_string(pTipo) + ",") != std::string::npos) corpos.push_back(p.Corpo);
    return corpos;
  }
  // The whole participant step of a run over the files of arquivos.
  void ImportaComServico() {
    // Works on the fixture's own servico and not through Roda. The period starts on 1 January 2026
    // and ends at the present moment.
    servico->ImportaParticipanteETabelasFilhas("", "", platform::EncodeDate(2026, 1, 1), platform::Now(), "");
  }
  // The zipped answer to the time query, Tipo 1. A test replaces it to move the server's clock or
  // the date of the configuration.
  std::string hora;
  // While true, the time query is answered with an error instead of hora.
  std::atomic<bool> semHora{false};
  // The zipped answer for each table number. Erasing an entry makes the table's next query come
  // back without data.
  std::map<int, std::string> arquivos;
  // registrados holds the names TearDown unregisters; importados holds what the recording
  // importers were called with, in the order of the calls.
  std::vector<std::string> registrados, importados;
};

TEST_F(CargaLegadoRunTest, AFullRunAsksWithOriginCFromEmptyStatusTablesAndMarksItsTime) {
  // The rows for 99 stand for what an older load left behind and must be gone after the run. Both
  // marks set to NULL make this a first load.
  db->Exec("INSERT INTO cargastatus (carsta_tabela) VALUES (99); INSERT INTO cargaerro (carerr_tabela) VALUES (99);"
           "UPDATE ambiente SET amb_primeiracarga = NULL, amb_ultimacarga = NULL");
  Registra("ImportaChave");
  EXPECT_TRUE(Roda());
  const std::string traco = TracoRunLegado(mw);
  // Position 0 makes this a test of the beginning only: a session, the terminal's data, the
  // settings, the time, then table 64. What follows may change without breaking it.
  EXPECT_EQ(0u, traco.find("S 528 C 1 64")) << traco;
  for (const auto& p : mw.Pedidos()) {
    if (p.Caminho != "TConexaoAPI/ConectaMiddleware") {
      EXPECT_NE(std::string::npos, p.Corpo.find(R"("Origem":"C")"));
    }
  }
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM cargastatus WHERE carsta_tabela = 99"));
  EXPECT_EQ("0", db->Scalar("SELECT count(*) FROM cargaerro WHERE carerr_tabela = 99"));
  // The marks hold the server's time sent in hora, not the clock of this machine.
  EXPECT_EQ("2026-12-15 10:00:00", Ambiente("amb_primeiracarga"));
  EXPECT_EQ("2026-12-15 10:00:00", Ambiente("amb_ultimacarga"));
  // The end mark has no scripted value to compare with, so only its presence is tested.
  EXPECT_NE("null", Ambiente("amb_ultimacargafim"));

  // A run that gets no time from the back office stops before its end, critical: the marks
  // stay, and the next run asks from the same start.
  db->Exec("UPDATE ambiente SET amb_ultimacargafim = NULL");
  // From here the time query fails. amb_ultimacargafim was cleared just before, so if it is still
  // null after the run, the run did not reach its end.
  semHora = true;
  EXPECT_FALSE(Roda());
  EXPECT_NE("", TSituacaoImportacao::ObterInstancia()->ErroCritico());
  EXPECT_EQ("2026-12-15 10:00:00", Ambiente("amb_ultimacarga"));
  EXPECT_EQ("null", Ambiente("amb_ultimacargafim"));
  semHora = false;
  // Requests pile up over the whole test, so the next run's query for table 43 is recognised as
  // one more than there were.
  const size_t antes = Consultas(43).size();
  Registra("ImportaPromocao");
  EXPECT_TRUE(Roda());
  ASSERT_EQ(antes + 1, Consultas(43).size());
  // The period starts at 10:00:00, the mark of the first run. The stopped run in between moved
  // nothing, so nothing sent since then would be skipped.
  EXPECT_NE(std::string::npos, Consultas(43).back().find(R"({"Nome":"dateHour_Inicio","Valor":"15/12/2026 10:00:00"})"))
      << Consultas(43).back();
}

TEST_F(CargaLegadoRunTest, TheCompanyUserAndPlaceStepsOfARunWriteTheirTables) {
  db->Exec("UPDATE ambiente SET amb_primeiracarga = NULL, amb_ultimacarga = NULL;"
           "INSERT INTO participante (par_id, par_chave, par_razaosocial) VALUES (60, 'PU', 'ANA')");
  // These register the real importers, which do not enter themselves in registrados. The list
  // below adds their names so that TearDown removes them.
  RegistraImportadoresLegadoEmpresa();
  RegistraImportadoresLegadoUsuarios();
  for (const char* operacao : {"ImportaConfiguracao", "ImportaFilial", "ImportaECF", "ImportaSerie", "ImportaNatureza",
                               "ImportaParametroCfgSistema", "ImportaNumeracaoNota", "ImportaCfop",
                               "ImportaObservacaoFiscal", "ImportaUsuario", "ImportaUnidadeFederativa", "ImportaCidade",
                               "ImportaPeriodo", "ImportaFuncionalidade", "ImportaPais", "ImportaFeriado",
                               "ImportaGabarito", "ImportaOmnichannel", "ImportaUnidadeNegocio",
                               "ImportaTipoDeEndereco", "ImportaTipoDeEntrega"})
    registrados.push_back(operacao);
  arquivos[15] = Zip({{"c.json", R"([{"Cfg_NomeEmpresa":"LOJA"}])"}});
  arquivos[51] = Zip({{"u.json", R"([{"Usu_Chave":"U1","Usu_Apelido":"ANA","Usu_Nivel":"9","Usu_ParChave":"PU"}])"}});
  arquivos[33] = Zip({{"p.json", R"([{"Pai_Chave":"76","Pai_Apelido":"bra"}])"}});
  // The state names its country by key 76, which arrives in this same run as table 33. Linking the
  // two needs the country to be written before the state.
  arquivos[49] = Zip({{"u.json", R"([{"Uf_Chave":"41","Pai_Chave":"76","Uf_Sigla":"pr"}])"}});
  EXPECT_TRUE(Roda()) << Logs();
  EXPECT_EQ("1|LOJA", db->Scalar("SELECT count(*) || '|' || min(cfg_nomeempresa) FROM configuracao"));
  // The nickname and the linked participant's name are both ANA, so this shows the text and the
  // id, but not which of the two fills usu_lista.
  EXPECT_EQ("2|ANA", db->Scalar("SELECT usu_id || '|' || usu_lista FROM usuario WHERE usu_chave = 'U1'"));
  // The files carry "bra" and "pr", and the upper case is expected in the tables. The join gives a
  // row only if uf_paiid holds the id of the country just loaded.
  EXPECT_EQ("BRA|PR", db->Scalar("SELECT pai_apelido || '|' || uf_sigla FROM unidadefederativa JOIN pais ON "
                                 "pai_id = uf_paiid WHERE uf_chave = '41'"));
  for (const char* tabela : {"configuracao", "usuario", "pais", "unidadefederativa"})
    EXPECT_TRUE(Item(tabela) && Item(tabela)->StatusConclusao()) << tabela;
}

TEST_F(CargaLegadoRunTest, AStructuralErrorInAFirstLoadLeavesItAFirstLoad) {
  db->Exec("UPDATE ambiente SET amb_primeiracarga = NULL, amb_ultimacarga = NULL");
  // Registered without the helper because this importer has to throw, so its name is noted by
  // hand.
  registrados.push_back("ImportaChave");
  TServicoCarga::RegistraImportador("ImportaChave", [](TServicoCarga&, const std::string&, const TArquivo*,
                                                       const std::string&) -> bool {
    // A lost connection is an error of structure, not of one table: it leaves Roda as an
    // exception. Compare the last error test, where a message about a value ends the run with
    // false and no exception.
    throw core::TVexollException("could not connect to server");
  });
  // The empty list is still a file, so the importer is called and can throw.
  arquivos[64] = Zip({{"c.json", "[]"}});
  EXPECT_THROW(Roda(), std::exception);
  // Both marks stay null, so the next run is again a first load and asks for everything.
  EXPECT_EQ("null", Ambiente("amb_primeiracarga"));
  EXPECT_EQ("null", Ambiente("amb_ultimacarga"));
  // The status must say the import is over even when an exception ended it.
  EXPECT_TRUE(TSituacaoImportacao::ObterInstancia()->FinalizouImportacao());
}

TEST_F(CargaLegadoRunTest, PairingFailuresSayWhetherTheKeyWasAskedForAndWhatCame) {
  // The three cases are settings whose host "outra" gives another key, settings whose fields are
  // all empty, and settings without a Config at all. In the first and third the log is expected to
  // hold the line break written out as backslash letters, in the second as real control
  // characters.
  struct {
    const char* nome;
    const char* livre;  // the middleware's settings ("" for none)
    const char* status;
    const char* log;
  } casos[] = {
      {"derived key", R"({"Config":{"BancodeDados":{"Host":"outra","Database":"matriz","Usuario":"vx"}}})",
       "- Possível alteração nas configurações de conexão causou um erro na chave do banco de dados. Entre em contato "
       "com o suporte técnico.",
       "Possível alteração nas configurações causou um erro na chave do banco de dados. Entre em contato com o suporte "
       "técnico.\\r\\n(Chave atual no WsMiddleware: "},
      {"empty key", R"({"Config":{"BancodeDados":{"Host":"","Database":"","Usuario":""}}})",
       "- Não foi possível consultar a chave do banco. Entre em contato com nosso suporte técnico e solicite a "
       "atualização das bibliotecas de segurança.",
       "\r\nNão foi possível consultar a chave do banco. Entre em contato com nosso suporte técnico e solicite a "
       "atualização das bibliotecas de segurança."},
      {"not asked", "{}",
       "- Não foi possível realizar a validação da chave do middleware da retaguarda!\r\nNova tentativa de conexão "
       "será realizada na próxima conexão!",
       "Não foi possível realizar a validação da chave do middleware da retaguarda!\\r\\nNova tentativa"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Config(c.livre);
    EXPECT_FALSE(Roda());
    // The status is compared whole, the log only by a part, since the log also holds the lines of
    // the other cases.
    EXPECT_EQ(c.status, TSituacaoImportacao::ObterInstancia()->DescricaoTabela());
    EXPECT_NE(std::string::npos, Logs().find(c.log)) << Logs();
    // Table 64 is the first data table of a full run, so no query for it means the run stopped at
    // the pairing.
    EXPECT_TRUE(Consultas(64).empty());
  }
  const std::string chave = core::TCfgBancodeDadosHelper::getChave("outra", "matriz", "vx");
  // The log names both keys: the one derived from the middleware's settings of the first case
  // (host "outra") and the one SetUp stored in ambiente (host "retaguarda"). The log is still
  // complete after the loop, so the lines of that first case can be sought here.
  EXPECT_NE(std::string::npos, Logs().find("(Chave atual no WsMiddleware: " + chave + ". Chave configurada no POS: " +
                                           core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx")));
  EXPECT_NE(std::string::npos, Logs().find("TServicoCarga.ChaveBancoRetaguardaValida - cChaveRetorno -> \"" + chave + "\"."));
}

TEST_F(CargaLegadoRunTest, TwoCyclesTogetherMakeOneRun) {
  // Which of the two threads does the work is not fixed, so their results are dropped and the
  // requests sent are counted instead.
  std::thread a([this] { Roda(); }), b([this] { Roda(); });
  a.join();
  b.join();
  EXPECT_EQ(1u, mw.Pedidos("TVendaroAPI/ConsultaRetaguarda").size());
}

TEST_F(CargaLegadoRunTest, TerminalDataAreAskedOnlyForAUserOfAnUnknownTerminal) {
  // Created only if the scratch schema does not have it yet, so the test works either way.
  db->Exec("CREATE TABLE IF NOT EXISTS ecf (ecf_id bigint, fil_id bigint, ecf_estid bigint, ecf_chave varchar(20), "
           "ecf_tabpreid bigint, ecf_numeroserie varchar(100), ecf_uninegid bigint)");
  struct {
    const char* usuario;
    bool pedeTerminal;
  } casos[] = {{"", false}, {"operador", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.usuario);
    const size_t antes = mw.Pedidos("TVendaroAPI/ConsultaRetaguarda").size();
    // Both codes are cleared for each case. A terminal already known from the case before would
    // not be asked for again, whatever the user.
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodECF("");
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodFilial("");
    Roda(c.usuario);
    EXPECT_EQ(antes + (c.pedeTerminal ? 1 : 0), mw.Pedidos("TVendaroAPI/ConsultaRetaguarda").size());
  }
  // A fatal assertion, because back() on an empty list is undefined.
  ASSERT_FALSE(mw.Pedidos("TVendaroAPI/ConsultaRetaguarda").empty());
  EXPECT_NE(std::string::npos,
            mw.Pedidos("TVendaroAPI/ConsultaRetaguarda").back().Corpo.find(R"("Origem":"C","Tipo":528)"));
}

TEST_F(CargaLegadoRunTest, AParticipantRunAsksByDocumentOrKeyAndConcludesNothing) {
  // With both marks set this is not a first load, so the start of the period can be derived from
  // the last load.
  db->Exec("UPDATE ambiente SET amb_ultimacarga = '2026-12-10 08:00:00', amb_primeiracarga = '2026-01-01'");
  // For a document the period starts a month before the last load: 10/12/2026 08:00 gives
  // 10/11/2026 08:00. For a key it starts in 1900, so the participant comes whatever its age. In
  // the third case both are given and the key decides the filter and the start. The document goes
  // out in single quotes, the key without.
  struct {
    const char* chave;
    const char* documento;
    const char* filtro;
    const char* inicio;
  } casos[] = {
      {"", "11222333000181", R"({"Nome":"set_Documentos","Valor":"'11222333000181'"})", "10/11/2026 08:00:00"},
      {"C9", "", R"({"Nome":"set_Clientes","Valor":"C9"})", "01/01/1900 00:00:00"},
      {"C9", "112223330001", R"({"Nome":"set_Clientes","Valor":"C9"})", "01/01/1900 00:00:00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + c.documento);
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetChaveParticipante(c.chave);
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetDocumento(c.documento);
    ASSERT_TRUE(Roda());
    const auto pedidos = Consultas(34);
    ASSERT_FALSE(pedidos.empty());
    EXPECT_NE(std::string::npos, pedidos.back().find(c.filtro)) << pedidos.back();
    EXPECT_NE(std::string::npos,
              pedidos.back().find(std::string(R"({"Nome":"dateHour_Inicio","Valor":")") + c.inicio + "\""))
        << pedidos.back();
    // Either outcome is accepted, no item at all or an item not concluded. What must not happen is
    // that a run for one participant marks the whole table as loaded.
    EXPECT_TRUE(Item("participante") == nullptr || !Item("participante")->StatusConclusao());
    EXPECT_TRUE(Consultas(64).empty());
  }
}

TEST_F(CargaLegadoRunTest, PricesAskEachActiveTableInKeyOrderAndTheUsersNicknameOnlyOnAFirstLoad) {
  Registra("ImportaPreco");
  Registra("ImportaUsuario");
  Registra("ImportaCupomDescontoUso");
  // An empty list counts as an answer with a file, so the importers are called without any row to
  // handle.
  const std::string vazio = Zip({{"v.json", "[]"}});
  for (int tipo : {40, 51, 906}) arquivos[tipo] = vazio;
  // Rows 1 and 2 agree in their second and third columns, 5 and 8, and row 2 has NULL in the
  // fourth and a later date, so row 1 ends up inactive. Row 3 differs in the third column and row
  // 4 in the second, so both stay active.
  db->Exec("INSERT INTO cupomdescontouso VALUES (1, 5, 8, 77, '2026-12-01', true), (2, 5, 8, NULL, '2026-12-02', true), "
           "(3, 5, 9, 78, '2026-12-01', true), (4, 6, 8, 79, '2026-12-03', true);"
           "UPDATE ambiente SET amb_primeiracarga = NULL, amb_ultimacarga = NULL");
  EXPECT_TRUE(Roda());
  const auto precos = Consultas(40);
  // SetUp inserts four price tables in the order T3, T1, T2, T0. T0 is inactive, which leaves
  // three queries, expected in the order of the keys and not of the ids.
  ASSERT_EQ(3u, precos.size());
  const char* chaves[] = {"T1", "T2", "T3"};
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NE(std::string::npos, precos[i].find(std::string(R"({"Nome":"str_PreChave","Valor":")") + chaves[i] + "\""))
        << precos[i];
  // The recording importers share one list, so the price entries are picked out by their prefix
  // before the order is compared.
  std::vector<std::string> precosImportados;
  for (const auto& i : importados)
    if (i.rfind("ImportaPreco", 0) == 0) precosImportados.push_back(i);
  EXPECT_EQ((std::vector<std::string>{"ImportaPreco|preco| Tabela (Varejo) 1/3", "ImportaPreco|preco| Tabela (Prazo) 2/3",
                                      "ImportaPreco|preco| Tabela (Atacado) 3/3"}),
            precosImportados);
  int conclusoes = 0;
  for (const auto& i : TSituacaoImportacao::ObterInstancia()->SituacaoImportacaoItens())
    if (i->Tabela() == "preco" && i->StatusConclusao()) ++conclusoes;
  // The step ends the prices whole: every price table's item is concluded.
  EXPECT_EQ(3, conclusoes);
  EXPECT_NE(std::string::npos, Consultas(51).back().find(R"({"Nome":"str_Apeusu","Valor":"VEXOLL"})"));
  // Only the use of a coupon that the same participant has a later unused row of is superseded.
  EXPECT_EQ("1:f,2:t,3:t,4:t",
            db->Scalar("SELECT string_agg(cupxuso_id || ':' || left(cupxuso_ativo::text, 1), ',' ORDER BY cupxuso_id) "
                       "FROM cupomdescontouso"));
  // A later load with the configuration changed since the last one asks for the users again.
  hora = Zip({{"i.json", R"([{"HoraDoServidor":"15-12-2026 12.00.00","Cfg_AtualizadoEm":"15-12-2026 11.00.00"}])"}});
  // The new time answer has the configuration changed at 11:00, after the last load's mark of
  // 10:00, and that brings the users again. In the first answer the change was at 09:00.
  const size_t usuarios = Consultas(51).size();
  EXPECT_TRUE(Roda());
  ASSERT_EQ(usuarios + 1, Consultas(51).size());
  // Only the first load limits the users to one nickname. This query has no such filter.
  EXPECT_EQ(std::string::npos, Consultas(51).back().find("str_Apeusu"));
}

TEST_F(CargaLegadoRunTest, TheRunRecomputesTheProductsBalancesAfterTheBalanceRowsOnlyWhenAFileCame) {
  RegistraImportadoresProdutoLegado();
  // Its destructor takes the product importers out again even when an ASSERT below leaves the test
  // early. The whole group is removed by one call, so the names need not go into registrados.
  struct TRetiraProdutos {
    ~TRetiraProdutos() { RegistraImportadoresProdutoLegado(false); }
  } retira;
  // Unlike the answer set in SetUp, this branch replicates stock, as does its row in filial.
  Terminal(R"([{"Fil_ReplicaEstoque":true,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1"}])");
  db->Exec("INSERT INTO filial (fil_id, fil_chave, fil_replicaestoque) VALUES (3, 'F1', true); INSERT INTO estoque (est_id, est_chave) VALUES (4, 'E1');"
           "INSERT INTO produto (pro_id, pro_chave) VALUES (16, 'P1')");
  // Both rows are for the same product, stock and branch. The expected 7.0000 agrees with the
  // second row's 8 less its reserve of 1; adding up the two rows would give 15, or 12 without the
  // reserves.
  arquivos[77] = Zip({{"s.json", R"([{"Sal_ProChave":"P1","Sal_EstChave":"E1","Sal_FilChave":"F1","Sal_Estoque":7,)"
                                 R"("Sal_Reserva":2},{"Sal_ProChave":"P1","Sal_EstChave":"E1","Sal_FilChave":"F1",)"
                                 R"("Sal_Estoque":8,"Sal_Reserva":1}])"}});
  EXPECT_TRUE(Roda());
  EXPECT_EQ("7.0000", db->Scalar("SELECT pro_saldo FROM produto WHERE pro_id = 16")) << Logs();
  ASSERT_TRUE(Item("saldo"));
  EXPECT_TRUE(Item("saldo")->StatusConclusao());
  // A later run without a balance file leaves the products' balances alone.
  db->Exec("UPDATE produto SET pro_saldo = 1");
  // Without the entry the next balance query is answered without data. The product's balance was
  // set to 1 by hand just before, a value no row of the file would give, so a recomputation would
  // show.
  arquivos.erase(77);
  EXPECT_TRUE(Roda());
  // One query in each of the two runs: the second did ask and got no file, so the step was not
  // simply left out.
  EXPECT_EQ(1u + 1u, Consultas(77).size());
  EXPECT_EQ("1.0000", db->Scalar("SELECT pro_saldo FROM produto WHERE pro_id = 16"));
}

TEST_F(CargaLegadoRunTest, SearchTextsOfUsersNamesAndPreSales) {
  // The "12" passed as the fifth argument comes back as Fts12Fts, followed by the words expected
  // when both flags are true.
  const std::string fim = " Fts12Fts FtsAtivoFts FtsControladoFts";
  const std::string usuario = servico->MontaBuscaUsuario("ZE", "JOSE", "SILVA", "M-1", "12", true, true);
  // Must be fatal: with a shorter text the subtraction below would wrap round and substr would
  // throw.
  ASSERT_GT(usuario.size(), fim.size());
  EXPECT_EQ(fim, usuario.substr(usuario.size() - fim.size())) << usuario;
  // The two names differ by one letter. "ESPIRITOSANTO DOS VASCONCELLOS" has 30 characters and
  // stays whole as the surname; with the added S it would have 31, so that word moves to the first
  // name, leaving "DOS VASCONCELLOS".
  struct {
    const char* completo;
    const char* nome;
    const char* sobrenome;
  } nomes[] = {{"MARIA APARECIDA ESPIRITOSANTO DOS VASCONCELLOS", "MARIA APARECIDA", "ESPIRITOSANTO DOS VASCONCELLOS"},
               {"MARIA APARECIDA ESPIRITOSANTOS DOS VASCONCELLOS", "MARIA APARECIDA ESPIRITOSANTOS", "DOS VASCONCELLOS"}};
  for (const auto& n : nomes) {
    // nome starts with other content to show that it is replaced, not appended to.
    std::string nome = "x", sobrenome;
    TServicoCarga::SeparaNomes(n.completo, nome, sobrenome);
    EXPECT_EQ(n.nome, nome);
    EXPECT_EQ(n.sobrenome, sobrenome);
  }
  // The transaction belongs to participant 2. Rebuilding for P1 must therefore leave "antes" in
  // place, and rebuilding for P2 must replace it.
  db->Exec("INSERT INTO participante (par_id, par_chave, par_razaosocial, par_documento) VALUES "
           "(1, 'P1', 'ANA', '1'), (2, 'P2', 'BIA', '2');"
           "INSERT INTO cupom VALUES (1, 55); INSERT INTO transacao VALUES (10, 2, 50, 9.5, 1, 'antes');"
           "INSERT INTO documento VALUES (1, 10, '2', '', '', '')");
  servico->GravaBuscaDePreVenda("P1");
  // The change is committed before the result is read back through db.
  servico->DB()->Commit();
  EXPECT_EQ("antes", db->Scalar("SELECT trn_busca FROM transacao"));
  servico->GravaBuscaDePreVenda("P2");
  servico->DB()->Commit();
  EXPECT_NE("antes", db->Scalar("SELECT trn_busca FROM transacao"));
}

// With [Carga] DataHoraInicialRefazBusca set, a run first rebuilds the search texts of the
// products changed since then (over more than one page of them), as the class-based run does.
TEST_F(CargaLegadoRunTest, ProductTextsAreRebuiltBeforeTheSequenceFromAConfiguredDate) {
  // The 501 products are dated now and V1 is dated 1999, before the configured start in 2000, so
  // V1 must keep its empty text.
  db->Exec("INSERT INTO produto (pro_id, pro_chave, pro_nome, pro_preco, pro_alteradoem) "
           "SELECT 1000 + i, 'R' || i, 'ARROZ TIPO ' || i, 2, now() FROM generate_series(1, 501) i;"
           "INSERT INTO produto (pro_id, pro_chave, pro_nome, pro_alteradoem) VALUES (3000, 'V1', 'VELHO', '1999-01-01')");
  const std::string arquivoIni = dir.Path() + "/VexollWSLocal.ini";
  // Each pass writes this original content plus its own section, so the settings of one pass do
  // not pile up on the next.
  const std::string ini = test::ReadFile(arquivoIni);
  // The pass without a date has to come first. The texts are not cleared between the passes, so
  // after the other one the count of 0 could no longer be met.
  for (const std::string refaz : {"", "01/01/2000 00:00:00"}) {
    SCOPED_TRACE(refaz);
    test::WriteFile(arquivoIni, ini + (refaz.empty() ? "" : "\r\n[Carga]\r\nDataHoraInicialRefazBusca=" + refaz + "\r\n"));
    // The settings object is already in memory, so the date is set there as well as in the file,
    // with 0 meaning no date.
    core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->DataHoraInicialRefazBusca =
        refaz.empty() ? platform::TDateTime(0) : platform::EncodeDate(2000, 1, 1);
    EXPECT_TRUE(Roda());
    // The counted texts must hold both the start of the name and the price mark; every one of the
    // 501 products was given a price of 2.
    EXPECT_EQ(refaz.empty() ? "0" : "501",
              db->Scalar("SELECT count(*) FROM produto WHERE pro_busca LIKE '%FTSSTARTFTSARRO%' AND "
                         "pro_busca LIKE '%FtsComPrecoFts%'"));
    EXPECT_EQ("", db->Scalar("SELECT pro_busca FROM produto WHERE pro_chave = 'V1'"));
  }
  // The settings object outlives the test, and a date left in it would make the runs of later
  // tests rebuild texts too.
  core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->DataHoraInicialRefazBusca = 0;
}

// A helper of the participant import that fails (here the pre-sale search texts of a
// participant whose name changed, their coupon table gone) undoes only its own statements:
// the participants are written, the failure shows in the participants' status and the run
// goes on with the next tables to its end.
TEST_F(CargaLegadoRunTest, AFailingHelperOfATableIsCountedAndTheRunGoesOn) {
  // The coupon table is dropped only after all the rows are in, so the rebuild of the pre-sale
  // texts has data to work on and fails at that table alone.
  db->Exec("UPDATE ambiente SET amb_primeiracarga = '2026-12-01', amb_ultimacarga = '2026-12-14 10:00:00';"
           "INSERT INTO participante (par_id, par_chave, par_razaosocial, par_documento) VALUES (5, 'P1', 'ANA', '1');"
           "INSERT INTO cupom VALUES (1, 55); INSERT INTO transacao VALUES (10, 5, 50, 9.5, 1, 'antes');"
           "INSERT INTO documento VALUES (1, 10, '1', '', '', '');"
           "DROP TABLE cupom");
  // P1 changes its name from ANA to ANA MARIA, which is what calls for the pre-sale texts. P2 is
  // new and shows that the rest of the file is written too.
  arquivos[34] = Zip({{"p.json", R"([{"Par_Chave":"P1","Par_RazaoSocial":"ANA MARIA","Par_Documento":"1"},)"
                                 R"({"Par_Chave":"P2","Par_RazaoSocial":"BIA","Par_Documento":"2"}])"}});
  Registra("ImportaProduto");
  EXPECT_TRUE(Roda());
  EXPECT_EQ("ANA MARIA|BIA", db->Scalar("SELECT string_agg(par_nomecompleto, '|' ORDER BY par_chave) FROM participante"));
  // The text is still the old one, because the helper that would have rebuilt it was undone.
  EXPECT_EQ("antes", db->Scalar("SELECT trn_busca FROM transacao"));
  const auto participantes = Item("participante");
  ASSERT_TRUE(participantes);
  // The failure counts once, in the item in memory and in the row of cargastatus, and the message
  // names the helper that failed.
  EXPECT_EQ(1, participantes->NumeroInconsistencias());
  EXPECT_NE(std::string::npos, participantes->MensagemErro().find("GravaBuscaDePreVenda")) << participantes->MensagemErro();
  EXPECT_EQ("1", db->Scalar("SELECT carsta_qtdeinconsistencias FROM cargastatus WHERE carsta_tabela = 34"));
  EXPECT_EQ(1u, Consultas(41).size()) << "the products were asked after the participants";
  EXPECT_EQ("", TSituacaoImportacao::ObterInstancia()->ErroCritico());
  // The run counts as complete in spite of the failure: the mark moves from 14/12 to the server's
  // time of 15/12.
  EXPECT_EQ("2026-12-15 10:00:00", Ambiente("amb_ultimacarga"));
}

// An error that leaves the sequence, whatever its kind, stops the run with its status saying
// why; the last load's time stays.
TEST_F(CargaLegadoRunTest, AnErrorThatEndsTheSequenceIsACriticalError) {
  db->Exec("UPDATE ambiente SET amb_primeiracarga = '2026-12-01', amb_ultimacarga = '2026-12-14 10:00:00'");
  registrados.push_back("ImportaProduto");
  TServicoCarga::RegistraImportador("ImportaProduto", [](TServicoCarga&, const std::string&, const TArquivo*,
                                                         const std::string&) -> bool {
    // This message speaks of a value, not of a lost connection, so Roda returns false instead of
    // letting the exception out.
    throw core::TVexollException("valor fora do intervalo");
  });
  arquivos[41] = Zip({{"p.json", "[]"}});
  EXPECT_FALSE(Roda());
  EXPECT_NE(std::string::npos, TSituacaoImportacao::ObterInstancia()->ErroCritico().find("valor fora do intervalo"));
  EXPECT_TRUE(TSituacaoImportacao::ObterInstancia()->FinalizouImportacao());
  // The mark stays where it was, so the next run asks for the same period again.
  EXPECT_EQ("2026-12-14 10:00:00", Ambiente("amb_ultimacarga"));

  // A C++ library's error: the POS reads the operation's message, the general log the detail.
  TServicoCarga::RegistraImportador("ImportaProduto", [](TServicoCarga&, const std::string&, const TArquivo*,
                                                         const std::string&) -> bool {
    // An exception from the standard library carries a text of no use to an operator, so it must
    // not show up in the critical message or in the last error.
    throw std::out_of_range("basic_string::substr: __pos (which is 9) > this->size() (which is 3)");
  });
  std::vector<std::string> log;
  platform::soap::SetInternalErrorLog([&](const std::string& pTexto) { log.push_back(pTexto); });
  EXPECT_FALSE(Roda());
  // The logger holds a reference to the local variable log, so it has to be removed before the
  // test ends.
  platform::soap::SetInternalErrorLog(nullptr);
  const std::string critico = TSituacaoImportacao::ObterInstancia()->ErroCritico();
  EXPECT_NE(critico.find("os detalhes foram registrados no log."), std::string::npos) << critico;
  EXPECT_EQ(critico.find("basic_string"), std::string::npos) << critico;
  EXPECT_EQ(TSituacaoImportacao::ObterInstancia()->UltimoErro().find("basic_string"), std::string::npos);
  ASSERT_FALSE(log.empty());
  // The detail is kept in the general log, with the type of the exception in front of its text.
  EXPECT_NE(log[0].find("std::out_of_range: basic_string::substr: __pos (which is 9)"), std::string::npos) << log[0];
}

TEST_F(CargaLegadoRunTest, ParticipantsWithTheirChildTablesUnderTheOlderNames) {
  // With " SOUZA" the name has 96 characters, and par_lista is expected to hold it uncut.
  const std::string longo(90, 'A');
  // configuracao points at participant 50, key CF. That participant must come out as the final
  // consumer under the fixed name VENDA AO CONSUMIDOR, although the file calls it QUALQUER.
  db->Exec("INSERT INTO participante (par_id, par_chave, par_razaosocial) VALUES (50, 'CF', 'X');"
           "INSERT INTO configuracao VALUES (1, 50);"
           "INSERT INTO unidadefederativa VALUES (1, 'SP') ON CONFLICT (uf_id) DO UPDATE SET uf_sigla = 'SP';"
           "INSERT INTO cidade VALUES (2, '', 'SANTA BARBARA D''OESTE', 1, 3545803)");
  arquivos[34] = Zip({{"p.json", R"([{"Par_Chave":"P1","Par_RazaoSocial":")" + longo +
                                     R"( SOUZA","Par_TipoPessoa":1,"Par_Ativo":true,"Par_PaiChave":"1058",)"
                                     R"("Par_Estrangeiro":true,"Par_TemSPC":"S","Par_Documento":"11222333000181"},)"
                                     R"({"Par_Chave":"CF","Par_RazaoSocial":"QUALQUER","Par_Matricula":"M7","Par_TemSPC":"N"}])"}});
  // P1 has no address yet, so the numbering starts at 101. E1 names no city and gets city 1 with
  // code 0. E2 gives only the city's name in lower case and its state, and must still find city 2
  // with its code.
  arquivos[21] = Zip({{"e.json", R"([{"End_Chave":"E1","Par_Chave":"P1","End_Documento":"11222333000181"},)"
                                 R"({"End_Chave":"E2","Par_Chave":"P1","End_Cidade":"santa barbara d'oeste","End_UF":"SP"}])"}});
  ImportaComServico();
  EXPECT_EQ(longo + " SOUZA", db->Scalar("SELECT par_lista FROM participante WHERE par_chave = 'P1'")) << Logs();
  EXPECT_EQ("true|true", db->Scalar("SELECT par_estrangeiro || '|' || par_temspc FROM participante WHERE par_chave = 'P1'"));
  // The fixed name replaces only the name: the registration M7 is taken from the row, and "N"
  // becomes false just as "S" became true for P1.
  EXPECT_EQ("VENDA AO CONSUMIDOR|M7|false|true", db->Scalar("SELECT par_razaosocial || '|' || par_matricula || '|' || "
                                                      "par_temspc || '|' || par_consumidorfinal FROM participante "
                                                      "WHERE par_chave = 'CF'"));
  // A city found by a name with a quote in it.
  EXPECT_EQ("E1:101:1:0,E2:102:2:3545803",
            db->Scalar("SELECT string_agg(concat_ws(':', end_chave, end_id, end_cidid, end_codigoibge), ',' "
                       "ORDER BY end_id) FROM endereco"));
  EXPECT_NE(std::string::npos, db->Scalar("SELECT par_busca FROM participante WHERE par_chave = 'P1'").find("FtsAtivoFts"));
  // These child tables are asked for exactly once in an answer, not once for each participant.
  for (int tipo : {21, 85, 35, 24, 48, 27, 63}) EXPECT_EQ(1u, Consultas(tipo).size()) << tipo;
  for (const char* tabela : {"participante", "endereco", "credito", "marca"})
    EXPECT_TRUE(Item(tabela) && Item(tabela)->StatusConclusao()) << tabela;

  // A participant query without rows asks for no child table.
  arquivos.erase(34);
  // With the participants' file gone, just one more request is expected below: the participant
  // query itself.
  const size_t antes = mw.Pedidos(kConsulta).size();
  // A new service, so nothing the first import may have kept in servico can have a part in the
  // result.
  TServicoCarga outro(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
  outro.ImportaParticipanteETabelasFilhas("", "", platform::EncodeDate(2026, 1, 1), platform::Now(), "");
  EXPECT_EQ(antes + 1, mw.Pedidos(kConsulta).size());
}

// The ids of an answer's addresses are read a file at a time: what was found, numbered or
// renamed in a file before, and what a row renames, is what the rows after it see.
TEST_F(CargaLegadoRunTest, AnAnswersAddressFilesNumberTheirAddressesAsOneAnswer) {
  // P1 already has address 7. P2 has 3, made at CX1 under the number 5, and 4. P3 has none. The
  // numbers expected below go on from these.
  db->Exec("INSERT INTO participante (par_id, par_chave) VALUES (60, 'P1'), (61, 'P2'), (62, 'P3');"
           "INSERT INTO unidadefederativa VALUES (1, 'SP') ON CONFLICT (uf_id) DO UPDATE SET uf_sigla = 'SP';"
           "INSERT INTO cidade VALUES (2, 'CWB', 'CURITIBA', 1, 4106902), (3, '', 'SANTA BARBARA D''OESTE', 1, 3545803);"
           "INSERT INTO endereco (par_id, end_id, end_chave, end_localinclusao, end_idinclusao) VALUES "
           "(60, 7, 'E1', NULL, NULL), (61, 3, 'TMP', 'CX1', 5), (61, 4, 'E2', NULL, NULL)");
  arquivos[34] = Zip({{"p.json", R"([{"Par_Chave":"P1","Par_RazaoSocial":"A"},{"Par_Chave":"P2","Par_RazaoSocial":"B"},)"
                                 R"({"Par_Chave":"P3","Par_RazaoSocial":"C"}])"}});
  // The second file leans on the first: E5 comes again, now with a city by key, and E6 has to take
  // the number after E5's. The last row names a participant PX that does not exist.
  arquivos[21] = Zip(
      {{"a.json", R"([{"End_Chave":"E1","Par_Chave":"P1","End_CidChave":"CWB"},)"
                  R"({"End_Chave":"E5","Par_Chave":"P1","End_Cidade":"santa barbara d'oeste","End_UF":"SP"},)"
                  R"({"End_Chave":"E8","Par_Chave":"P2","End_LocalInclusao":"CX1","End_IdInclusao":5},)"
                  R"({"End_Chave":"E8","Par_Chave":"P2","End_CidChave":"NONE"}])"},
       {"b.json", R"([{"End_Chave":"E6","Par_Chave":"P1"},{"End_Chave":"E5","Par_Chave":"P1","End_CidChave":"CWB"},)"
                  R"({"End_Chave":"E2","Par_Chave":"P2"},{"End_Chave":"E9","Par_Chave":"P2"},)"
                  R"({"End_Chave":"E1","Par_Chave":"P3","End_Cidade":"Santa Barbara D'Oeste","End_UF":"SP"},)"
                  R"({"End_Chave":"E1","Par_Chave":"PX"}])"}});
  ImportaComServico();
  // For P1, E1 keeps 7, E5 gets 8 and keeps it in the second file, and E6 gets 9. For P2, TMP is
  // found by its place and number and renamed E8 while keeping 3, E2 stays 4, and E9 gets 5. P3
  // starts at 101. The unknown city key NONE ends as city 1 with code 0, and PX leaves no row.
  EXPECT_EQ("60:E1:7:2:4106902,60:E5:8:2:4106902,60:E6:9:1:0,61:E2:4:1:0,61:E8:3:1:0,61:E9:5:1:0,62:E1:101:3:3545803",
            db->Scalar("SELECT string_agg(concat_ws(':', par_id, end_chave, end_id, end_cidid, end_codigoibge), ',' "
                       "ORDER BY par_id, end_chave) FROM endereco"));
}

// Countries and address types, named on every row of a store's addresses, are looked up once
// a key in an answer, not once a row (each such look-up also waited for the file before to be
// written). Views in the tables' place number the rows a read finds.
// A file's look-ups run beside the block of the file before, on a connection that does not see
// it: what that file numbered must come from the answer, what was there before from the table.
TEST_F(CargaLegadoRunTest, AFilesLookUpsBesideTheBlockBeforeNumberAsOneAnswer) {
  db->Exec("INSERT INTO participante (par_id, par_chave) VALUES (60, 'P1'), (61, 'P2'), (62, 'P3');"
           "INSERT INTO endereco (par_id, end_id, end_chave) VALUES (60, 7, 'E1'), (61, 4, 'E2')");
  arquivos[34] = Zip({{"p.json", R"([{"Par_Chave":"P1","Par_RazaoSocial":"A"},{"Par_Chave":"P2","Par_RazaoSocial":"B"},)"
                                 R"({"Par_Chave":"P3","Par_RazaoSocial":"C"}])"}});
  arquivos[21] = Zip(
      {{"a.json", R"([{"End_Chave":"E1","Par_Chave":"P1"},{"End_Chave":"E5","Par_Chave":"P1"},)"
                  R"({"End_Chave":"E8","Par_Chave":"P2"}])"},
       {"b.json", R"([{"End_Chave":"E6","Par_Chave":"P1"},{"End_Chave":"E5","Par_Chave":"P1"},)"
                  R"({"End_Chave":"E2","Par_Chave":"P2"},{"End_Chave":"E9","Par_Chave":"P2"},)"
                  R"({"End_Chave":"E1","Par_Chave":"P3"},{"End_Chave":"E2","Par_Chave":"P3"}])"}});
  ImportaComServico();
  // E8 takes 5 for P2 in the first file, so E9 in the second must take 6. Numbering from the table
  // alone, while that block is not yet visible, would give 5 a second time. P1's E6 gets 9 after
  // E5's 8 for the same reason.
  EXPECT_EQ("60:E1:7,60:E5:8,60:E6:9,61:E2:4,61:E8:5,61:E9:6,62:E1:101,62:E2:102",
            db->Scalar("SELECT string_agg(concat_ws(':', par_id, end_chave, end_id), ',' ORDER BY par_id, end_chave) "
                       "FROM endereco"));
}

TEST_F(CargaLegadoRunTest, CountriesAndAddressTypesAreLookedUpOnceAKeyInAnAnswer) {
  db->Exec("INSERT INTO participante (par_id, par_chave) VALUES (60, 'P1'), (61, 'P2');"
           "INSERT INTO pais (pai_id, pai_chave) VALUES (7, 'BR'); "
           "INSERT INTO tipodeendereco (tipend_id, tipend_chave) VALUES (5, 'ENT')");
  // Counting starts after the seed rows are in, so what is counted are the reads of the import.
  ContaLidas({"pais", "tipodeendereco"});
  arquivos[34] = Zip({{"p.json", R"([{"Par_Chave":"P1","Par_RazaoSocial":"A"},{"Par_Chave":"P2","Par_RazaoSocial":"B"}])"}});
  arquivos[21] = Zip(
      {{"a.json", R"([{"End_Chave":"E1","Par_Chave":"P1","End_PaiChave":"BR","End_TipoChave":"ENT"},)"
                  R"({"End_Chave":"E2","Par_Chave":"P1","End_PaiChave":"BR","End_TipoChave":"NONE"},)"
                  R"({"End_Chave":"E1","Par_Chave":"P2","End_PaiChave":"BR","End_TipoChave":"ENT"}])"},
       {"b.json", R"([{"End_Chave":"E3","Par_Chave":"P1","End_PaiChave":"BR","End_TipoChave":"ENT"},)"
                  R"({"End_Chave":"E2","Par_Chave":"P2","End_TipoChave":"NONE"}])"}});
  ImportaComServico();
  // A missing country and an unknown type both end as id 1, the row SetUp inserts in each of the
  // two tables.
  EXPECT_EQ("60:E1:7:5,60:E2:7:1,60:E3:7:5,61:E1:7:5,61:E2:1:1",
            db->Scalar("SELECT string_agg(concat_ws(':', par_id, end_chave, end_paiid, end_tipoid), ',' "
                       "ORDER BY par_id, end_chave) FROM endereco"));
  // As many rows found as one read of each key finds.
  const std::string daCarga = LidasContadas();
  // BR is named four times over the two files, ENT three times and NONE twice, yet the load may
  // read no more than these three single queries do. The unknown key counts as well: that it was
  // not found has to be remembered. The load's count was put in a variable beforehand because the
  // order in which arguments are evaluated is not fixed.
  EXPECT_EQ(LidasDe("SELECT pai_id FROM pais WHERE pai_chave = 'BR';"
                    "SELECT tipend_id FROM tipodeendereco WHERE tipend_chave = 'ENT';"
                    "SELECT tipend_id FROM tipodeendereco WHERE tipend_chave = 'NONE'"),
            daCarga);
}

TEST_F(CargaLegadoRunTest, PlansComeWithTheChoicePlanFormulasInstalmentsAndBranchValidity) {
  // Registers the real importers. Their names are added to registrados below, as this call does
  // not do it.
  RegistraImportadoresFinanceirosLegado();
  for (const char* nome : {"ImportaSQL", "ImportaPlano", "ImportaPlanoCartao", "ImportaPlanoFator", "ImportaPlanoFilial",
                           "PreparaPlanoEscolha", "TrataPlanosValidosNaFilial", "ImportaNossoNumero"})
    registrados.push_back(nome);
  // Adds what the plan steps read beyond the scratch schema. The choice plan starts with
  // instalment rows for 1 and 3 payments, so the run has something to reduce.
  db->Exec(R"(ALTER TABLE configuracao ADD COLUMN IF NOT EXISTS cfg_planomultiploid bigint;
              CREATE TABLE IF NOT EXISTS unidadenegocio (unineg_id bigint PRIMARY KEY, unineg_chave varchar(20));
              CREATE TABLE IF NOT EXISTS parametrocfgsistema (pcs_nomeparametro varchar(60), pcs_valorbooleano boolean);
              INSERT INTO plano (pla_id, pla_chave) VALUES (1, 'CHECKOUT:ESCOLHA');
              INSERT INTO parcelaplano (parpla_id, pla_id, parpla_parcelas) VALUES (40, 1, 1), (41, 1, 3);)");
  // The formula arrives as data and is then run for the plan, $1 being the plan's id. It writes $2
  // into the nickname, which makes the value passed visible in the table.
  arquivos[69] = Zip({{"s.json", R"([{"SQL_Chave":"UPDATE_PLANO","SQL_Expressao":)"
                                 R"("UPDATE plano SET pla_apelido = $2 WHERE pla_id = $1::bigint"}])"}});
  // A minimum of 2 and a maximum of 3 must give the instalment rows 2 and 3.
  arquivos[36] = Zip({{"p.json", R"([{"Pla_Chave":"P2","Pla_Apelido":"X","Pla_QtdParcelasMinimo":2,)"
                                 R"("Pla_QtdParcelasMaximo":3}])"}});
  // The plan is tied to branch ZZ, while this terminal's branch is F1, so pla_validonafilial must
  // come out false.
  arquivos[38] = Zip({{"f.json", R"([{"PlaFil_Chave":"1","PlaFil_PlaChave":"P2","PlaFil_FilChave":"ZZ"}])"}});
  EXPECT_TRUE(Roda());
  // The formula ran with the installation's tax id; the choice plan has only its single
  // payment, as row 1; the plan is limited to a branch that is not this terminal's.
  EXPECT_EQ("11222333000181|false|2,3",
            db->Scalar("SELECT pla_apelido || '|' || pla_validonafilial || '|' || (SELECT string_agg("
                       "parpla_parcelas::text, ',' ORDER BY parpla_parcelas) FROM parcelaplano pp WHERE pp.pla_id = "
                       "p.pla_id) FROM plano p WHERE pla_chave = 'P2'"));
  // Rows 40 and 41 are gone and one row numbered 1 has taken their place.
  EXPECT_EQ("1:1", db->Scalar("SELECT string_agg(parpla_id || ':' || parpla_parcelas, ',') FROM parcelaplano WHERE "
                              "pla_id = 1"));
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM cargastatus WHERE carsta_tabela = 999"));
}

// The participants the terminal made take the keys the back office sends for them, a file at
// a time as row after row did (of two rows of one place the last; a key the column cannot
// hold leaves its participant as it was and the others renamed), and the search texts rebuilt
// afterwards hold each company's address documents.
TEST_F(CargaLegadoRunTest, TerminalParticipantsTakeTheirKeysAndTheTextsTheirAddressesDocuments) {
  // LOCAL1 and LOCAL4 share the number 7 but were made at different places, so a match needs both
  // number and place.
  db->Exec("INSERT INTO participante (par_id, par_chave, par_idinclusao, par_localinclusao) VALUES "
           "(60, 'LOCAL1', 7, 'CAIXA01'), (61, 'LOCAL2', 8, 'CAIXA01'), (62, 'LOCAL3', 9, 'CAIXA01'), "
           "(63, 'LOCAL4', 7, 'CAIXA02');"
           "INSERT INTO endereco (end_id, end_chave, par_id, end_documento, end_documento2) VALUES "
           "(90, 'E9', 60, '11111111000191', 'IE9'), (91, 'E8', 60, '22222222000191', ''), (92, 'E7', 60, '', 'X')");
  // The rows differ in key, number and place alone. All carry the same document, so the document
  // cannot be what tells the participants apart.
  const auto linha = [](const std::string& chave, int inclusao, const std::string& local) {
    return R"({"Par_Chave":")" + chave + R"(","Par_RazaoSocial":"EMPRESA )" + chave +
           R"(","Par_TipoPessoa":1,"Par_Ativo":true,"Par_Documento":"22222222000191","Par_IdInclusao":)" +
           std::to_string(inclusao) + R"(,"Par_LocalInclusao":")" + local + R"("})";
  };
  // B2 and B3 both claim number 8 of CAIXA01, and the later one gets it. The second file begins
  // with a key of 25 characters, and B4 after it shows that one bad key does not stop the renaming
  // of the others.
  arquivos[34] = Zip({{"1.json", "[" + linha("B1", 7, "CAIXA01") + "," + linha("B2", 8, "CAIXA01") + "," +
                                     linha("B3", 8, "CAIXA01") + "]"},
                      {"2.json", "[" + linha(std::string(25, 'K'), 9, "CAIXA01") + "," + linha("B4", 7, "CAIXA02") +
                                     "]"}});
  ImportaComServico();
  EXPECT_EQ("60:B1,61:B3,62:LOCAL3,63:B4",
            db->Scalar("SELECT string_agg(par_id || ':' || par_chave, ',' ORDER BY par_id) FROM participante "
                       "WHERE par_id BETWEEN 60 AND 63"))
      << Logs();
  // B2 lost its claim to B3 but is not dropped: it becomes a participant of its own with a new id.
  EXPECT_EQ("1", db->Scalar("SELECT count(*) FROM participante WHERE par_chave = 'B2' AND par_id NOT BETWEEN 60 AND 63"));
  EXPECT_EQ("EMPRESA B1", db->Scalar("SELECT par_razaosocial FROM participante WHERE par_id = 60"));
  const std::string busca = db->Scalar("SELECT par_busca FROM participante WHERE par_id = 60");
  // The blanks make these whole words. The address document has to appear both as bare digits and
  // with its punctuation, so either way of typing it finds the company.
  for (const char* palavra : {" 11111111000191 ", " IE9 ", "11.111.111/0001-91", " FtsAtivoFts"})
    EXPECT_NE(std::string::npos, busca.find(palavra)) << palavra << " in " << busca;
  // X is the second document of an address whose first document is empty, and such an address adds
  // nothing to the text.
  EXPECT_EQ(std::string::npos, busca.find(" X ")) << busca;
  EXPECT_EQ(busca, db->Scalar("SELECT par_busca FROM participante WHERE par_id = 60"));
}

// A participant's text holds the documents of the participant it is linked to, and a rebuild
// writes only the texts that change: a row whose text is already as made keeps its version.
TEST_F(CargaLegadoRunTest, TextsHoldTheLinkedParticipantsDocumentsAndOnlyChangedTextsAreWrittenAgain) {
  // V2 has no documents of its own and names V1 in Par_ParChave, so the documents found in its
  // text below can come only from V1.
  arquivos[34] = Zip({{"p.json", R"([{"Par_Chave":"V1","Par_RazaoSocial":"MATRIZ","Par_TipoPessoa":1,)"
                                 R"("Par_Ativo":true,"Par_Documento":"11222333000181","Par_Documento2":"IE77"},)"
                                 R"({"Par_Chave":"V2","Par_RazaoSocial":"FILIAL","Par_TipoPessoa":1,"Par_Ativo":true,)"
                                 R"("Par_ParChave":"V1"}])"}});
  ImportaComServico();
  const auto busca = [&](const char* pChave) {
    return db->Scalar(std::string("SELECT par_busca FROM participante WHERE par_chave = '") + pChave + "'");
  };
  for (const char* palavra : {" 11222333000181 ", " IE77 ", "11.222.333/0001-81"})
    EXPECT_NE(std::string::npos, busca("V2").find(palavra)) << palavra << " in " << busca("V2") << Logs();

  // Both changed since the run's start; only V2's text changes with its note.
  db->Exec("UPDATE participante SET par_alteradoem = now(), "
           "par_observacao = CASE par_chave WHEN 'V2' THEN 'NOTA NOVA' ELSE par_observacao END "
           "WHERE par_chave IN ('V1', 'V2')");
  // PostgreSQL puts in xmin the transaction that wrote the row's present version. If it is the
  // same afterwards, the row was not updated at all, not even with equal values.
  const auto versao = [&](const char* pChave) {
    return db->Scalar(std::string("SELECT xmin::text FROM participante WHERE par_chave = '") + pChave + "'");
  };
  // Taken after the manual update, which itself gave both rows a new version.
  const std::string v1 = versao("V1"), v2 = versao("V2"), texto1 = busca("V1");
  servico->UpdateParticipante();
  EXPECT_EQ(v1, versao("V1"));
  EXPECT_EQ(texto1, busca("V1"));
  // The new version of V2 shows that the rebuild did run, so the unchanged V1 above is not just
  // the result of a step that did nothing.
  EXPECT_NE(v2, versao("V2"));
  EXPECT_NE(std::string::npos, busca("V2").find("NOTA NOVA")) << busca("V2");
}

// The process's resident memory ("VmRSS") or its high-water mark ("VmHWM"), in MB.
double MemoriaRunLegado(const char* pCampo) {
  std::ifstream status("/proc/self/status");
  // A line looks like "VmRSS:   123456 kB". The offset skips the name and the colon, atof passes
  // over the blanks and stops at the unit, and the division turns kilobytes into megabytes.
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(pCampo, 0) == 0) return std::atof(linha.c_str() + std::char_traits<char>::length(pCampo) + 1) / 1024.0;
  // The failure is recorded without ending the test, and the 0 lets the caller finish its sum.
  ADD_FAILURE() << pCampo << " not in /proc/self/status";
  return 0;
}

// The rebuild of the changed participants' search texts reads and writes them a page at a
// time: four times the participants (20,000 against 80,000, each text some 200 bytes) leave
// the peak of the process's memory where it was, far below what holding the extra texts at
// once would add. The peak is read from the kernel's high-water mark reset before each run;
// under AddressSanitizer freed memory is held back from reuse, so there the peak of the
// memory in use, as the sanitizer counts it, is followed instead. A ratio of two runs, rather
// than a figure of one, keeps the verdict clear of the few hundred kilobytes a busy machine's
// allocator may add to either.
class BuscaParticipantesMemoria : public CargaLegadoRunTest {
 protected:
  // PicoMB is how far memory rose above its level before the rebuild; TextosMB is the size of all
  // the texts written, the yardstick for judging that rise.
  struct TMedida {
    double PicoMB = 0;
    double TextosMB = 0;
  };
  TMedida Reconstroi(int pParticipantes) {
    db->Exec("DELETE FROM participante");
    // par_alteradoem set to now() makes every row count as changed, so the rebuild has to go
    // through all of them.
    db->Exec("INSERT INTO participante (par_chave, par_razaosocial, par_nomefantasia, par_documento, par_email, "
             "par_observacao, par_tipopessoa, par_alteradoem) SELECT 'P' || g, 'CLIENTE NUMERO ' || g || ' DA SILVA "
             "SAURO', 'FANTASIA ' || g, lpad(g::text, 11, '0'), 'cliente' || g || '@exemplo.com.br', "
             "repeat('observacao ', 8), 0, now() FROM generate_series(1, " + std::to_string(pParticipantes) + ") g");
    using TEmUso = size_t (*)();
    // The symbol exists only in a process that carries the sanitizer's runtime. Otherwise dlsym
    // gives null, so the choice is made at run time and needs no build flag.
    const auto emUso = reinterpret_cast<TEmUso>(::dlsym(RTLD_DEFAULT, "__sanitizer_get_current_allocated_bytes"));
    TMedida medida;
    if (emUso) {
      const size_t antes = emUso();
      // Starts at the level before the rebuild and only grows, so the unsigned subtraction at the
      // end cannot wrap.
      std::atomic<size_t> maior{antes};
      std::atomic<bool> fim{false};
      std::thread amostras([&] {
        // One sample about each millisecond, so a peak shorter than that may be missed. Only this
        // thread writes maior, so reading it and storing it back in two steps loses nothing.
        while (!fim) {
          maior = std::max(maior.load(), emUso());
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      });
      servico->UpdateParticipante();
      // The flag must be set before the join, or the sampling loop would never end. maior is read
      // only after the join, when it no longer changes.
      fim = true;
      amostras.join();
      medida.PicoMB = static_cast<double>(maior - antes) / (1024.0 * 1024.0);
    } else {
      // Free memory goes back to the system first. Pages the process still held would be used
      // again without raising the resident size, and the peak would look smaller than it is.
      vx::platform::DevolveMemoriaLivre();
      const double antes = MemoriaRunLegado("VmRSS");
      // On Linux, writing 5 here resets VmHWM to the present resident size. The stream is a
      // temporary, so it is closed, and the digit written, before the rebuild starts.
      std::ofstream("/proc/self/clear_refs") << "5";
      servico->UpdateParticipante();
      medida.PicoMB = MemoriaRunLegado("VmHWM") - antes;
    }
    // Shows that each participant got its text. A rebuild that skipped rows would also show a low
    // peak.
    EXPECT_EQ(std::to_string(pParticipantes),
              db->Scalar("SELECT count(*) FROM participante WHERE par_busca LIKE '%FtsTodosFts%'"));
    medida.TextosMB = std::atof(db->Scalar("SELECT sum(octet_length(par_busca)) FROM participante").c_str()) /
                      (1024.0 * 1024.0);
    return medida;
  }
};

TEST_F(BuscaParticipantesMemoria, SearchTextsOfAnyNumberOfParticipantsAreRebuiltAPageAtATime) {
  const TMedida poucos = Reconstroi(20000);
  // At some 200 bytes a text, the 60,000 extra participants add about 11 MB of texts. The peak may
  // grow by less than a quarter of that, roughly 3 MB, so keeping them all in memory would exceed
  // the limit by far.
  const TMedida muitos = Reconstroi(80000);
  std::printf("[ pico de %.1f MB com 20.000 participantes (textos de %.1f MB), %.1f MB com 80.000 (%.1f MB) ]\n",
              poucos.PicoMB, poucos.TextosMB, muitos.PicoMB, muitos.TextosMB);
  // Holding every text at once would grow the peak by at least the extra texts' own bytes.
  EXPECT_LT(muitos.PicoMB - poucos.PicoMB, (muitos.TextosMB - poucos.TextosMB) / 4)
      << "MB the peak grew with three times as many more participants";
}

}  // namespace
}  // namespace vx::dataload
