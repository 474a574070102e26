#pragma once
// What the load's database tests share: a scratch POS database with its environment row, a
// scripted middleware on loopback that the environment points at, a temporary folder of
// their own, and the answers and archives the middleware sends.
#include <filesystem>
#include <memory>
#include <rapidjson/document.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/config/cfg_banco_de_dados.h"
#include "core/db/inicializador_ws_local.h"
#include "core/db_fixture.h"
#include "core/functions.h"
#include "core/json_test_util.h"
#include "core/json/json_util.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/uws_local.h"
#include "dataload/middleware_falso.h"
#include "dataload/registros_retorno.h"
#include "dataload/sequencia_carga_dados.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/situacao_importacao.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::dataload {

namespace fs = std::filesystem;
using core::TJSONUtil;
using test::MiddlewareFalso;
using test::RespostaFalsa;

using test::Json;
using test::kConsulta;

inline std::string RespostaComArquivo(int quantidade, const std::string& nome, const std::string& base64) {
  return R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":{"QtdeRegistros":)" +
         std::to_string(quantidade) + R"(,"Arquivo":{"Nome":")" + nome + R"(","Base64":")" + base64 + R"("}}}}})";
}

// The rows of the JSON arrays in a zip's files (its Base64), as an honest middleware counts
// them in "QtdeRegistros".
inline int LinhasDoZip(const std::string& pBase64) {
  test::TempDir pasta;
  const std::string zip = pasta.Path() + "/r.zip";
  test::WriteFile(zip, core::DecodeBase64(pBase64));
  const auto lista = test::Run({"unzip", "-Z1", zip});
  EXPECT_EQ(0, lista.ExitCode) << lista.Err;
  int linhas = 0;
  std::istringstream nomes(lista.Out);
  for (std::string nome; std::getline(nomes, nome);) {
    if (nome.empty()) continue;
    const auto texto = test::Run({"unzip", "-p", zip, nome});
    const auto json = test::Json(texto.Out);
    if (json && json->IsArray()) linhas += static_cast<int>(json->Size());
  }
  return linhas;
}

// An answer with a file, its count the rows the file holds.
inline std::string RespostaContada(const std::string& nome, const std::string& base64) {
  return RespostaComArquivo(LinhasDoZip(base64), nome, base64);
}

inline std::string RespostaDeErro(const std::string& cod, const std::string& msg) {
  return R"({"result":{"controle":{"err":true,"cod":")" + cod + R"(","msg":")" + msg + R"("}}})";
}

// pNovoPOS: the newer schema's database, else the older one's.
template <class TServico, bool pNovoPOS = true>
class CargaBaseTest : public test::DbTest {
 protected:
  void SetUp() override {
    test::DbTest::SetUp();
    if (HasFatalFailure()) return;
    db = NewDatabase(pNovoPOS);
    db->Exec(pNovoPOS ? "INSERT INTO Ambiente (AmbienteId) VALUES (1)" : "INSERT INTO ambiente (amb_id) VALUES (1)");
    auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    ambiente->SetURL(mw.Endereco());
    ambiente->SetTimeOutConsulta(0);
    ambiente->SetTimeOutCarga(0);
    ambiente->SetUltimaCarga(0);
    TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(false);
    // The status is one for the process: an earlier test's last error is not this test's,
    // nor are the tables an earlier test's queries left due.
    TSituacaoImportacao::ObterInstancia()->SetUltimoErro("");
    TServicoCargaClass::DescartaPendenciasCarga();
    mw.Sessoes({7});
    servico = std::make_unique<TServico>(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
  }
  void TearDown() override {
    servico.reset();
    TSituacaoImportacao::ObterInstancia()->LimpaItens();
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetURL("");
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetUltimaCarga(0);
    db.reset();
    test::DbTest::TearDown();
  }
  void VersaoBeta(bool ligada) { core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->VersaoBeta = ligada; }

  // The Base64 of a zip made by the zip tool, holding one file per (name, text).
  std::string Zip(const std::vector<std::pair<std::string, std::string>>& arquivos) {
    test::TempDir pasta;
    std::vector<std::string> argv = {"zip", "-q", "-j", pasta.Path() + "/r.zip"};
    for (const auto& [nome, texto] : arquivos) {
      test::WriteFile(pasta.Path() + "/" + nome, texto);
      argv.push_back(pasta.Path() + "/" + nome);
    }
    const auto r = test::Run(argv);
    EXPECT_EQ(0, r.ExitCode) << r.Err;
    return core::EncodeBase64(test::ReadFile(pasta.Path() + "/r.zip"));
  }

  std::shared_ptr<TArquivo> Arquivo(const std::vector<std::pair<std::string, std::string>>& arquivos) {
    auto a = std::make_shared<TArquivo>();
    a->Nome = "tabela.zip";
    a->Base64 = Zip(arquivos);
    return a;
  }
  // An answer file of one JSON file.
  std::shared_ptr<TArquivo> Linhas(const std::string& json) { return Arquivo({{"t.json", json}}); }
  // The body of the last data query, as text.
  std::string UltimoPedido() { return TJSONUtil::ToString(Json(mw.Pedidos(kConsulta).back().Corpo).get()); }
  // The server time (table 1), then the table's answer.
  void Responde(const std::string& resposta) {
    mw.Responde(kConsulta, {{RespostaComArquivo(1, "inicio.zip",
                                                Zip({{"i.json", R"([{"HoraDoServidor":"15-12-2026 10.00.00"}])"}}))},
                            {resposta}});
  }
  std::shared_ptr<TSituacaoImportacaoItem> Item(const std::string& tabela) {
    for (const auto& i : TSituacaoImportacao::ObterInstancia()->SituacaoImportacaoItens())
      if (core::LowerCase(i->Tabela()) == core::LowerCase(tabela)) return i;
    return nullptr;
  }
  // "imported|inconsistencies|import times set" of the table's import status row.
  std::string StatusImportacao(int codigo) {
    return db->Scalar(
        "SELECT CargaStatusQuantidadeRegistrosImportados || '|' || CargaStatusQuantidadeInconsistencias || '|' || "
        "(CargaStatusDataHoraInicioImportacao IS NOT NULL AND CargaStatusDataHoraFimImportacao IS NOT NULL) "
        "FROM CargaStatus WHERE CargaStatusTabela = " + std::to_string(codigo));
  }
  // The stored row as jq prints it with sorted keys, read through psql.
  std::string LinhaGravada(const std::string& tabela, const std::string& condicao) {
    const auto psql = test::Run({"psql", "-h", test::ScratchDatabase::Host(), "-p", test::ScratchDatabase::Port(), "-U",
                                 test::ScratchDatabase::User(), "-d", db->Name(), "-tAc",
                                 "SELECT row_to_json(t) FROM " + tabela + " t WHERE " + condicao});
    EXPECT_EQ(0, psql.ExitCode) << psql.Err;
    const auto jq = test::Run({"jq", "-cS", "."}, test::kLimiteFerramenta, {}, "", psql.Out);
    EXPECT_EQ(0, jq.ExitCode) << jq.Err;
    return core::Trim(jq.Out);
  }
  std::string UltimoErro() { return TSituacaoImportacao::ObterInstancia()->UltimoErro(); }
  // "kind|key member|key|message" of each failed row of the table, in the order recorded.
  std::string FalhasDaTabela(int tabela) {
    return db->Scalar(
        "SELECT string_agg(CargaInconsistenciaTipo || '|' || CargaInconsistenciaChaveCampo || '|' || "
        "CargaInconsistenciaChaveValor || '|' || CargaInconsistenciaErro, E'\\n' ORDER BY CargaInconsistenciaId) "
        "FROM CargaInconsistencia WHERE CargaInconsistenciaTabela = " + std::to_string(tabela));
  }

  bool PastaTemporariaVazia() const { return fs::is_empty(tmp.Path()); }

  // Puts in place of each table of pTabelas a view that numbers the rows its reads find (the
  // cheap key condition runs before the numbering); LidasContadas() tells how many so far,
  // LidasDe(pConsultas) how many pConsultas find, run alone.
  void ContaLidas(const std::vector<std::string>& pTabelas) {
    db->Exec("CREATE SEQUENCE vxt_lidas; CREATE FUNCTION vxt_le() RETURNS boolean LANGUAGE sql VOLATILE "
             "AS 'SELECT nextval(''vxt_lidas'') > 0'");
    for (const auto& t : pTabelas)
      db->Exec("ALTER TABLE " + t + " RENAME TO vxt_" + t + "; CREATE VIEW " + t + " AS SELECT * FROM vxt_" + t +
               " WHERE vxt_le()");
  }
  std::string LidasContadas() {
    return db->Scalar("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM vxt_lidas");
  }
  std::string LidasDe(const std::string& pConsultas) {
    db->Exec("ALTER SEQUENCE vxt_lidas RESTART; " + pConsultas);
    return LidasContadas();
  }

  test::TempDir tmp;
  test::ScopedEnv tmpdir{"TMPDIR", tmp.Path().c_str()};
  test::ScopedEnv frase{"VEXOLL_SENHA_INTERNA", "frase-de-teste"};
  MiddlewareFalso mw;
  std::unique_ptr<test::ScratchDatabase> db;
  std::unique_ptr<TServico> servico;
};

// A later load's whole run over the scratch database of its schema: the settings file the run
// reloads, a terminal set up and paired with the scripted middleware, its last load at 14/12
// 10:00 with the configuration unchanged since, and hora, the back office's time (15/12 10:00)
// as the archive of the time query's answer.
template <class TServico, bool pNovoPOS>
class CargaPosteriorTest : public CargaBaseTest<TServico, pNovoPOS> {
 protected:
  using Base = CargaBaseTest<TServico, pNovoPOS>;
  void SetUp() override {
    Base::SetUp();
    if (this->HasFatalFailure()) return;
    const std::string arquivoIni = this->dir.Path() + "/VexollWSLocal.ini";
    core::TIniWSLocalHelper::GravarIni(*core::TUWSLocal::GetInstance().Ini(), arquivoIni);
    if (pNovoPOS) test::WriteFile(arquivoIni, test::ReadFile(arquivoIni) + "\r\n[Geral]\r\nNovoPOS=1\r\n");
    core::TInicializadorWSLocal::TesteBancoDeDados().Set([] {});
    TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(false);
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodECF("");
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodFilial("");
    TServicoCargaPOS::NomeMaquinaCarga().Set([] { return std::string("caixa-posterior"); });
    const std::string porta = test::RegexTroca(this->mw.Endereco(), R"(.*:(\d+)/vx)", "$1");
    const std::string chave = core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx");
    this->db->Exec(pNovoPOS ? "UPDATE Ambiente SET AmbienteCNPJInstalacao = '11222333000181', AmbienteServidorNome = "
                              "'127.0.0.1', AmbienteServidorPorta = '" + porta + "', AmbienteVersaoBase = 513, "
                              "AmbienteChaveBanco = '" + chave + "', AmbientePrimeiraCarga = '2026-12-01', "
                              "AmbienteUltimaCarga = '2026-12-14 10:00:00'"
                            : "UPDATE ambiente SET amb_cnpjdainstalacao = '11222333000181', amb_servidornome = "
                              "'127.0.0.1', amb_servidorporta = '" + porta + "', amb_versaobase = 500, "
                              "amb_chavedobanco = '" + chave + "', amb_primeiracarga = '2026-12-01', "
                              "amb_ultimacarga = '2026-12-14 10:00:00'");
    this->mw.RespondeCom("TConexaoAPI/ConectaMiddleware", [](const std::string& corpo) {
      if (corpo.find(R"("TipoRetorno":"C")") == std::string::npos) return RespostaFalsa{R"({"result":{"SessaoID":7}})"};
      const std::string config = R"({"Config":{"BancodeDados":{"Host":"retaguarda","Database":"matriz","Usuario":"vx"}}})";
      return RespostaFalsa{R"({"result":{"conteudo":{"livre":")" + test::RegexTroca(config, "\"", "\\\"") +
                           R"("}}})"};
    });
    this->mw.Responde("TVendaroAPI/ConsultaRetaguarda",
                      {{R"({"result":[{"Fil_ReplicaEstoque":false,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1"}]})"}});
    hora = this->Zip({{"i.json", R"([{"HoraDoServidor":"15-12-2026 10.00.00","Cfg_AtualizadoEm":"01-12-2026 09.00.00"}])"}});
  }
  void TearDown() override {
    core::TInicializadorWSLocal::TesteBancoDeDados().Reset();
    TServicoCargaPOS::NomeMaquinaCarga().Reset();
    TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(false);
    Base::TearDown();
  }
  // One cycle of the data-load thread.
  void Roda() {
    TServico carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
    try {
      carga.IniciaImportacaoCarga("operador", "");
    } catch (const std::exception&) {  // a run that stops raises its failure to the thread
    }
  }
  std::string UltimaCarga() {
    return this->db->Scalar(std::string("SELECT coalesce(to_char(") +
                            (pNovoPOS ? "AmbienteUltimaCarga" : "amb_ultimacarga") +
                            ", 'YYYY-MM-DD HH24:MI:SS'), 'null') FROM ambiente");
  }
  std::string hora;
};

// Takes away every step of the newer schema's run that a test registered.
inline void RemoveEtapasCargaPOS() {
  for (const auto& etapa : kSequenciaCarga) TServicoCargaPOS::RegistraEtapa(std::string(etapa.Operacao), nullptr);
  for (const char* nome : {"ImportaInconsistencias", "AtualizaBuscaProdutos"}) TServicoCargaPOS::RegistraEtapa(nome, nullptr);
}

}  // namespace vx::dataload
