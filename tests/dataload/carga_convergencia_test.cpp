// A load that says complete has every row and every derived value, after any fault and in the
// runs that follow. A seeded generator of faults drives whole runs of each schema over a
// PostgreSQL cluster of the test's own against the fake middleware, whose truth is a small
// back office: per table answer a page left out (with the count still announcing it, with a
// count of 0 or lower than the rows sent), a page sent twice, the pages out of order, a page
// cut short with and without a count, a count higher than the rows, HTTP 500 or a body that
// is no answer; and (newer schema) the database stopped or killed at a random moment. The runs
// with faults are followed by three clean ones (the back office changes nothing) and a last
// one with the configuration changed. Every run that reports complete (no critical error)
// must hold the truth row for row: every row, each financeira's card, each state's country,
// each user's participant, each kit's products, each price and the price and currency the
// terminal's table copies onto its product, with nothing left due; the clean runs must end
// complete, and the last one with every table of its status concluded. A single page left out
// with a count of 0 is an answer of no rows to any client, so it is sent as a page cut short.
//
// Readings chosen where the middleware's description leaves it open (besides those of the fake
// middleware): every row of the truth changed once, on 15/12 09:00, so a query whose window
// starts later answers no data; a query carrying a key filter (the failed-row retry) answers
// the rows whose key is that value; pages are of ten rows whatever the request's page size.
//
// VX_CARGA_CONVERGENCIA_SEMENTES sets how many seeded scenarios run (default 4; a longer run
// takes more), VX_CARGA_CONVERGENCIA_SEMENTE runs that one seed alone, and
// VX_CARGA_CONVERGENCIA_CENARIO the scenarios whose name holds that text.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <thread>
#include <tuple>
#include <type_traits>

#include "core/config/cfg_banco_de_dados.h"
#include "core/db/inicializador_ws_local.h"
#include "core/db_fixture.h"
#include "core/functions.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/uws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/carga_participante.h"
#include "dataload/carga_produto.h"
#include "dataload/legacy/financeiro_legado.h"
#include "dataload/legacy/produto_legado.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/cluster_carga.h"
#include "dataload/middleware_falso.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/situacao_importacao.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

using namespace std::chrono_literals;
using test::RespostaFalsa;

constexpr size_t kLinhasPagina = 10;
// Products, each with its price in the terminal's table: enough pages that the price step takes a
// while, for a stop of the database to find it under way.
constexpr int kProdutos = 400;

// One way a table's answer departs from a whole one.
enum class Falha {
  Nenhuma,
  OmitePagina,       // a page left out, the count still announcing it
  OmiteContaZero,    // a page left out, "QtdeRegistros" 0
  OmiteContaMenor,   // a page left out, a count lower than the rows sent
  RepetePagina,      // a page sent twice, the count right (every row came)
  Inverte,           // the pages out of order (every row came)
  CortaComConta,     // a page cut mid-way, the count announcing the whole
  CortaSemConta,     // a page cut mid-way, the count left out
  ContaMaior,        // every row, a count higher than them
  Http500,
  Lixo,              // a body that is no answer
};
constexpr const char* kNomesFalha[] = {"none",      "page left out", "page left out, count 0", "page left out, count lower",
                                       "page twice", "pages reordered", "page cut, count", "page cut, no count",
                                       "count higher", "HTTP 500", "garbage"};
constexpr int kFalhas = 11;

// The database's fate in a run: none, or stopped / killed Atraso after the Pedido-th data
// request of the run (counted from 1), or after the first query of table -Pedido.
struct Queda {
  int Pedido = 0;
  bool Mata = false;
  std::chrono::milliseconds Atraso{0};
};

// A table of the back office's truth.
struct TabelaVerdade {
  int Tipo;
  const char* Nome;
  const char* Chave;  // the member of each row's key
  std::vector<std::string> Linhas;
  std::vector<std::string> Chaves;
};

std::string N2(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }
// A product's key, "X000"…
std::string NP(int i) { return std::string(i < 100 ? "0" : "") + N2(i); }

// A row's text for row i: "$i" stands for i in two digits, "$p" for a product's three, "$r"
// for 24 - i, "$u" for 29 - i, "$k" for product 39 - i, "$v" for i + 1 and "$m" for i % 2.
std::string Linha(const std::string& pModelo, int i) {
  std::string t;
  for (size_t k = 0; k < pModelo.size(); ++k) {
    if (pModelo[k] != '$' || k + 1 == pModelo.size()) {
      t += pModelo[k];
      continue;
    }
    switch (pModelo[++k]) {
      case 'i': t += N2(i); break;
      case 'p': t += NP(i); break;
      case 'r': t += N2(24 - i); break;
      case 'u': t += N2(29 - i); break;
      case 'k': t += NP(39 - i); break;
      case 'v': t += std::to_string(i + 1); break;
      case 'm': t += std::to_string(i % 2); break;
      default: t += '$', t += pModelo[k];
    }
  }
  return t;
}

// The back office's truth, under each schema's member names: the row of i and its key.
struct ModeloTabela {
  int Tipo;
  const char* Nome;
  int Linhas;
  const char* Chave;
  const char* Novo;
  const char* Legado;
};
const ModeloTabela kVerdade[] = {
    {39, "portador", 1, "PT", R"({"PortadorChave":"PT","PortadorNome":"BANCO","PortadorAtivo":true})",
     R"({"Por_Chave":"PT","Por_Nome":"BANCO","Por_Ativo":true})"},
    {2, "cartao", 25, "K$i", R"({"CartaoChave":"K$i","CartaoNome":"CARTAO $i","CartaoPortadorChave":"PT","CartaoAtivo":true})",
     R"({"Car_Chave":"K$i","Car_Nome":"CARTAO $i","Car_PorChave":"PT","Car_Ativo":true})"},
    {84, "financeira", 20, "F$i",
     R"({"FinanceiraChave":"F$i","FinanceiraNome":"FIN $i","FinanceiraCartaoChave":"K$r","FinanceiraAtiva":true})",
     R"({"Financ_Chave":"F$i","Financ_Nome":"FIN $i","Financ_CarChave":"K$r","Financ_Ativa":true})"},
    {33, "pais", 25, "PA$i", R"({"PaisChave":"PA$i","PaisNome":"PAIS $i","PaisApelido":"PAIS $i","PaisAtivo":true})",
     R"({"Pai_Chave":"PA$i","Pai_Nome":"PAIS $i","Pai_Apelido":"PAIS $i","Pai_Ativo":true})"},
    {49, "unidadefederativa", 20, "UF$i",
     R"({"UnidadeFederativaChave":"UF$i","UnidadeFederativaNome":"ESTADO $i","UnidadeFederativaPaisChave":"PA$r",)"
     R"("UnidadeFederativaAtiva":true})",
     R"({"Uf_Chave":"UF$i","Uf_Nome":"ESTADO $i","Pai_Chave":"PA$r","Uf_Ativa":true})"},
    {34, "participante", 30, "P$i",
     R"({"ParticipanteChave":"P$i","ParticipanteRazaoSocial":"CLIENTE $i","ParticipanteTipoPessoa":0,)"
     R"("ParticipanteAtivo":true})",
     R"({"Par_Chave":"P$i","Par_RazaoSocial":"CLIENTE $i"})"},
    {51, "usuario", 20, "U$i",
     R"({"UsuarioChave":"U$i","UsuarioApelido":"USUARIO$i","UsuarioNivel":"1","UsuarioParticipanteChave":"P$u",)"
     R"("UsuarioAtivo":true})",
     R"({"Usu_Chave":"U$i","Usu_Apelido":"USUARIO$i","Usu_Nivel":"1","Usu_ParChave":"P$u","Usu_Ativo":true})"},
    {41, "produto", kProdutos, "X$p",
     R"({"ProdutoChave":"X$p","ProdutoNome":"PRODUTO $p","ProdutoAtivo":true,"ProdutoClasse1Chave":"0",)"
     R"("ProdutoClasse2Chave":"0","ProdutoClasse3Chave":"0","ProdutoClasse4Chave":"0"})",
     R"({"Pro_Chave":"X$p","Pro_Nome":"PRODUTO $p","Pro_Ativo":true,"Pro_Cl1Chave":"0","Pro_Cl2Chave":"0",)"
     R"("Pro_Cl3Chave":"0","Pro_Cl4Chave":"0"})"},
    {28, "kit", 20, "X$p", R"({"KitProdutoChave":"X$p","KitItemChave":"X$k"})",
     R"({"Kit_ProChave":"X$p","Kit_ItemChave":"X$k","Kit_Ativo":true})"},
    {40, "preco", kProdutos, "X$p",
     R"({"PrecoProdutoChave":"X$p","PrecoTabelaPrecoChave":"TA","PrecoPreco":$v.25,"PrecoMoedaChave":"M$m"})",
     R"({"Pre_ProChave":"X$p","Pre_TabPreChave":"TA","Pre_Preco":$v.25,"Pre_MoeChave":"M$m"})"},
    {29, "moeda", 2, "M$m", R"({"MoedaChave":"M$m","MoedaSimbolo":"S$m","MoedaAtiva":true})",
     R"({"Moe_Chave":"M$m","Moe_Simbolo":"S$m","Moe_Ativa":true})"},
};

std::vector<TabelaVerdade> Verdade(bool pNovoPOS) {
  std::vector<TabelaVerdade> t;
  for (const auto& m : kVerdade) {
    TabelaVerdade v{m.Tipo, m.Nome, m.Chave, {}, {}};
    for (int i = 0; i < m.Linhas; ++i) {
      v.Linhas.push_back(Linha(pNovoPOS ? m.Novo : m.Legado, i));
      v.Chaves.push_back(Linha(m.Chave, i));
    }
    t.push_back(std::move(v));
  }
  return t;
}

// The truth as the database holds it when every row landed: each statement gives its rows
// one a line of the expected text, in its order.
struct Comparacao {
  const char* Nome;
  const char* Novo;
  const char* Legado;
  int Linhas;
  const char* Esperado;  // one row, as Linha makes it
};
const Comparacao kComparacoes[] = {
    {"cards",
     "SELECT string_agg(CartaoChave || ':' || p.PortadorChave, ',' ORDER BY CartaoChave) FROM Cartao JOIN Portador p "
     "ON p.PortadorId = CartaoPortadorId WHERE CartaoId > 1",
     "SELECT string_agg(car_chave || ':' || p.por_chave, ',' ORDER BY car_chave) FROM cartao JOIN portador p ON "
     "p.por_id = car_porid WHERE car_id > 1",
     25, "K$i:PT"},
    {"financeiras and their cards",
     "SELECT string_agg(FinanceiraChave || ':' || c.CartaoChave, ',' ORDER BY FinanceiraChave) FROM Financeira f "
     "JOIN Cartao c ON c.CartaoId = f.FinanceiraCartaoId WHERE FinanceiraId > 1",
     "SELECT string_agg(financ_chave || ':' || c.car_chave, ',' ORDER BY financ_chave) FROM financeira f JOIN cartao c "
     "ON c.car_id = f.financ_carid WHERE financ_id > 1",
     20, "F$i:K$r"},
    {"countries", "SELECT string_agg(PaisChave, ',' ORDER BY PaisChave) FROM Pais WHERE PaisId > 1",
     "SELECT string_agg(pai_chave, ',' ORDER BY pai_chave) FROM pais WHERE pai_chave LIKE 'PA%'", 25, "PA$i"},
    {"states and their countries",
     "SELECT string_agg(UnidadeFederativaChave || ':' || p.PaisChave, ',' ORDER BY UnidadeFederativaChave) FROM "
     "UnidadeFederativa u JOIN Pais p ON p.PaisId = u.UnidadeFederativaPaisId WHERE UnidadeFederativaId > 1",
     "SELECT string_agg(uf_chave || ':' || p.pai_chave, ',' ORDER BY uf_chave) FROM unidadefederativa u JOIN pais p ON "
     "p.pai_id = u.uf_paiid WHERE uf_chave LIKE 'UF%'",
     20, "UF$i:PA$r"},
    {"participants",
     "SELECT string_agg(ParticipanteChave, ',' ORDER BY ParticipanteChave) FROM Participante WHERE ParticipanteChave "
     "LIKE 'P%'",
     "SELECT string_agg(par_chave, ',' ORDER BY par_chave) FROM participante WHERE par_chave LIKE 'P%'", 30, "P$i"},
    {"users and their participants",
     "SELECT string_agg(UsuarioChave || ':' || p.ParticipanteChave, ',' ORDER BY UsuarioChave) FROM Usuario u JOIN "
     "Participante p ON p.ParticipanteId = u.UsuarioParticipanteId WHERE UsuarioChave LIKE 'U%'",
     "SELECT string_agg(usu_chave || ':' || p.par_chave, ',' ORDER BY usu_chave) FROM usuario u JOIN participante p ON "
     "p.par_id = u.usu_parid WHERE usu_chave LIKE 'U%'",
     20, "U$i:P$u"},
    {"products", "SELECT string_agg(ProdutoChave, ',' ORDER BY ProdutoChave) FROM Produto WHERE ProdutoChave LIKE 'X%'",
     "SELECT string_agg(pro_chave, ',' ORDER BY pro_chave) FROM produto WHERE pro_chave LIKE 'X%'", kProdutos, "X$p"},
    {"kits",
     "SELECT string_agg(p.ProdutoChave || '>' || i.ProdutoChave, ',' ORDER BY p.ProdutoChave) FROM Kit k JOIN Produto p "
     "ON p.ProdutoId = k.KitProdutoId JOIN Produto i ON i.ProdutoId = k.KitItemId",
     "SELECT string_agg(p.pro_chave || '>' || i.pro_chave, ',' ORDER BY p.pro_chave) FROM kit k JOIN produto p ON "
     "p.pro_id = k.kit_proid JOIN produto i ON i.pro_id = k.kit_itemid WHERE k.kit_ativo",
     20, "X$p>X$k"},
    {"prices",
     "SELECT string_agg(p.ProdutoChave || '=' || round(PrecoPreco, 2) || ':' || m.MoedaChave, ',' ORDER BY "
     "p.ProdutoChave) FROM Preco JOIN Produto p ON p.ProdutoId = PrecoProdutoId JOIN Moeda m ON m.MoedaId = PrecoMoedaId "
     "WHERE PrecoTabelaPrecoId = 50",
     "SELECT string_agg(p.pro_chave || '=' || round(pre_preco, 2) || ':' || m.moe_chave, ',' ORDER BY p.pro_chave) FROM "
     "preco JOIN produto p ON p.pro_id = pre_proid JOIN moeda m ON m.moe_id = pre_moeid WHERE pre_tabpreid = 50",
     kProdutos, "X$p=$v.25:M$m"},
    {"the terminal's prices on the products",
     "SELECT string_agg(ProdutoChave || '=' || round(coalesce(ProdutoPreco, 0), 2) || ':' || coalesce(m.MoedaChave, "
     "'?'), ',' ORDER BY ProdutoChave) FROM Produto LEFT JOIN Moeda m ON m.MoedaId = ProdutoMoedaId WHERE ProdutoChave "
     "LIKE 'X%'",
     "SELECT string_agg(pro_chave || '=' || round(coalesce(pro_preco, 0), 2) || ':' || coalesce(m.moe_chave, '?'), ',' "
     "ORDER BY pro_chave) FROM produto LEFT JOIN moeda m ON m.moe_id = pro_moeid WHERE pro_chave LIKE 'X%'",
     kProdutos, "X$p=$v.25:M$m"},
};

std::string Esperado(const Comparacao& c) {
  std::string t;
  for (int i = 0; i < c.Linhas; ++i) t += (i ? "," : "") + Linha(c.Esperado, i);
  return t;
}

// One scenario: the fault of each table in each run with faults, and the database's fate.
struct Cenario {
  std::string Nome;
  int RodadasComFalhas = 2;
  std::map<std::pair<int, int>, Falha> Falhas;  // (run from 1, table code) → fault
  std::map<int, Queda> Quedas;                  // run → the database's fate
};

Cenario CenarioSorteado(uint32_t pSemente, const std::vector<TabelaVerdade>& pVerdade) {
  std::mt19937 g(pSemente);
  Cenario c;
  c.Nome = "seed " + std::to_string(pSemente);
  for (int r = 1; r <= c.RodadasComFalhas; ++r) {
    for (const auto& t : pVerdade)
      if (g() % 2 == 0) c.Falhas[{r, t.Tipo}] = static_cast<Falha>(1 + g() % (kFalhas - 1));
    if (g() % 3 == 0) c.Quedas[r] = {static_cast<int>(1 + g() % 60), g() % 2 == 0, std::chrono::milliseconds(g() % 400)};
  }
  return c;
}

std::string Descreve(const Cenario& c, const std::vector<TabelaVerdade>& pVerdade) {
  std::string t = c.Nome + ":";
  for (const auto& [chave, f] : c.Falhas)
    for (const auto& v : pVerdade)
      if (v.Tipo == chave.second)
        t += " run " + std::to_string(chave.first) + " " + v.Nome + "=" + kNomesFalha[static_cast<int>(f)] + ";";
  for (const auto& [r, q] : c.Quedas)
    t += " run " + std::to_string(r) + " database " + (q.Mata ? "killed" : "stopped") + " " +
         std::to_string(q.Atraso.count()) + " ms after data request " + std::to_string(q.Pedido) + ";";
  return t;
}

// pNovoPOS: the newer schema's run and database, else the older one's.
template <bool pNovoPOS>
class CargaConvergenciaBase : public test::DbTest {
 protected:
  using TServico = std::conditional_t<pNovoPOS, TServicoCargaPOS, TServicoCarga>;
  void SetUp() override {
    test::DbTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_THROW(cluster.Inicia());
    UseSettings(pNovoPOS, banco, cluster.Porta());
    core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->host = "127.0.0.1";
    const std::string arquivoIni = dir.Path() + "/VexollWSLocal.ini";
    core::TIniWSLocalHelper::GravarIni(*core::TUWSLocal::GetInstance().Ini(), arquivoIni);
    if (pNovoPOS) test::WriteFile(arquivoIni, test::ReadFile(arquivoIni) + "\r\n[Geral]\r\nNovoPOS=1\r\n");
    core::TInicializadorWSLocal::TesteBancoDeDados().Set([] {});
    TServicoCargaPOS::NomeMaquinaCarga().Set([] { return std::string("caixa-convergencia"); });
    if (pNovoPOS) {
      RegistraEtapasCargaParticipante();
      RegistraEtapasCargaProduto();
    } else {
      RegistraImportadoresLegadoEmpresa();
      RegistraImportadoresLegadoUsuarios();
      RegistraImportadoresFinanceirosLegado();
      RegistraImportadoresProdutoLegado();
      RegistraReimportacaoLegado();
    }
    // A terminal loaded before, its last load on 14/12 10:00, its price table TA; kept as the
    // model every scenario starts from.
    const std::string porta = test::RegexTroca(mw.Endereco(), R"(.*:(\d+)/vx)", "$1");
    const std::string chave = core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx");
    cluster.Sql(banco, std::string(pNovoPOS ? "INSERT INTO Ambiente (AmbienteId, AmbienteCNPJInstalacao, "
                                              "AmbienteServidorNome, AmbienteServidorPorta, AmbienteVersaoBase, "
                                              "AmbienteChaveBanco, AmbientePrimeiraCarga, AmbienteUltimaCarga) "
                                              "VALUES (1, '11222333000181', '127.0.0.1', '"
                                            : "INSERT INTO ambiente (amb_id, amb_cnpjdainstalacao, amb_servidornome, "
                                              "amb_servidorporta, amb_versaobase, amb_chavedobanco, "
                                              "amb_primeiracarga, amb_ultimacarga) VALUES (1, '11222333000181', "
                                              "'127.0.0.1', '") +
                           porta + "', " + (pNovoPOS ? "513" : "500") + ", '" + chave +
                           "', '2026-12-01', '2026-12-14 10:00:00')");
    // The terminal's price table, and the classes that stand for none as the back office
    // names them.
    cluster.Sql(banco, pNovoPOS ? "INSERT INTO TabelaPreco (TabelaPrecoId, TabelaPrecoChave, TabelaPrecoNome) VALUES "
                                  "(50, 'TA', 'VAREJO'); UPDATE Classe1 SET Classe1Chave = '0'; UPDATE Classe2 SET "
                                  "Classe2Chave = '0'; UPDATE Classe3 SET Classe3Chave = '0'; UPDATE Classe4 SET "
                                  "Classe4Chave = '0'"
                                : "INSERT INTO tabelapreco (tabpre_id, tabpre_chave, tabpre_nome, tabpre_ativa) VALUES "
                                  "(50, 'TA', 'VAREJO', true); INSERT INTO classe1 (cl1_id, cl1_chave) VALUES (1, '0'); "
                                  "INSERT INTO classe2 (cl2_id, cl2_chave) VALUES (1, '0'); INSERT INTO classe3 "
                                  "(cl3_id, cl3_chave) VALUES (1, '0'); INSERT INTO classe4 (cl4_id, cl4_chave) "
                                  "VALUES (1, '0')");
    cluster.Sql("postgres", "CREATE DATABASE " + banco + "_modelo TEMPLATE " + banco);

    mw.Sessoes({7});
    mw.RespondeCom("TConexaoAPI/ConectaMiddleware", [](const std::string& corpo) {
      if (corpo.find(R"("TipoRetorno":"C")") == std::string::npos) return RespostaFalsa{R"({"result":{"SessaoID":7}})"};
      const std::string config = R"({"Config":{"BancodeDados":{"Host":"retaguarda","Database":"matriz","Usuario":"vx"}}})";
      return RespostaFalsa{R"({"result":{"conteudo":{"livre":")" + test::RegexTroca(config, "\"", "\\\"") +
                           R"("}}})"};
    });
    mw.Responde("TVendaroAPI/ConsultaRetaguarda",
                {{R"({"result":[{"Fil_ReplicaEstoque":false,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1",)"
                  R"("ECF_TabPreChave":"TA"}]})"}});
    mw.RespondeCom(test::kConsulta, [this](const std::string& corpo) { return Responde(corpo); });
  }
  void TearDown() override {
    if (pNovoPOS) {
      RemoveEtapasCargaPOS();
    } else {
      for (const auto& etapa : kSequenciaCarga) TServicoCarga::RegistraImportador(std::string(etapa.Operacao), nullptr);
      for (const char* nome : {"ImportaInconsistencias", "ImportaNumeracaoNota", "PreparaPlanoEscolha",
                               "TrataPlanosValidosNaFilial", "AtualizaSaldoProdutos"})
        TServicoCarga::RegistraImportador(nome, nullptr);
      RegistraImportadoresProdutoLegado(false);
    }
    core::TInicializadorWSLocal::TesteBancoDeDados().Reset();
    TServicoCargaPOS::NomeMaquinaCarga().Reset();
    auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    ambiente->SetURL("");
    ambiente->SetPrimeiraCarga(0);
    ambiente->SetUltimaCarga(0);
    TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(false);
    TSituacaoImportacao::ObterInstancia()->LimpaItens();
    if (queda.joinable()) queda.join();
    cluster.Para();
    test::DbTest::TearDown();
  }

  // The middleware's answer to a data query of the run under way.
  RespostaFalsa Responde(const std::string& pCorpo) {
    // The request's data travel inside the signed envelope: its "Tipo" and its parameters'
    // name and value pairs are read where they stand.
    const auto tipoLido = test::RegexBusca(pCorpo, R"re("Tipo"\s*:\s*(\d+))re");
    if (tipoLido.empty()) return {"", 400};
    const int tipo = std::stoi(tipoLido[1]);
    std::map<std::string, std::string> parametros;
    static const std::regex kPar(R"re(\{"Nome"\s*:\s*"([^"]*)"\s*,\s*"Valor"\s*:\s*"([^"]*)"\})re");
    for (auto it = std::sregex_iterator(pCorpo.begin(), pCorpo.end(), kPar); it != std::sregex_iterator(); ++it)
      parametros[(*it)[1]] = (*it)[2];
    std::lock_guard trava(travaRodada);
    if (tipo == 1)
      return {RespostaComArquivo(1, "i.zip", horaServidor)};
    ++pedidosRodada;
    if (!derrubou && (quedaRodada.Pedido > 0 ? pedidosRodada == quedaRodada.Pedido : tipo == -quedaRodada.Pedido)) {
      derrubou = true;
      const Queda q = quedaRodada;
      queda = std::thread([this, q] {
        std::this_thread::sleep_for(q.Atraso);
        if (q.Mata) cluster.Mata();
        else cluster.Para();
      });
    }
    const TabelaVerdade* tabela = nullptr;
    for (const auto& t : verdade)
      if (t.Tipo == tipo) tabela = &t;
    if (!tabela) return {RespostaDeErro("", "Consulta sem dados")};
    // Every row changed on 15/12 09:00: a window starting later has none.
    if (const auto inicio = parametros.find("dateHour_Inicio"); inicio != parametros.end()) {
      // "dd/mm/yyyy hh:nn:ss", as the Part writes a window's dates.
      int d = 0, m = 0, a = 0, h = 0, n = 0, s = 0;
      if (std::sscanf(inicio->second.c_str(), "%d/%d/%d %d:%d:%d", &d, &m, &a, &h, &n, &s) == 6 &&
          std::make_tuple(a, m, d, h, n, s) > std::make_tuple(2026, 12, 15, 9, 0, 0))
        return {RespostaDeErro("", "Consulta sem dados")};
    }
    // The failed-row retry asks by a key: the rows of that key.
    std::vector<std::string> linhas;
    std::string filtro;
    for (const char* nome : {"str_Usuario", "str_Cartao", "str_Produto", "str_Cliente"})
      if (const auto f = parametros.find(nome); f != parametros.end() && !f->second.empty()) filtro = f->second;
    for (size_t i = 0; i < tabela->Linhas.size(); ++i)
      if (filtro.empty() || tabela->Chaves[i] == filtro) linhas.push_back(tabela->Linhas[i]);
    if (linhas.empty()) return {RespostaDeErro("", "Consulta sem dados")};
    const auto f = falhasRodada.find(tipo);
    const Falha falha = filtro.empty() && f != falhasRodada.end() ? f->second : Falha::Nenhuma;
    test::FalhaPaginas paginas;
    paginas.Pagina = kLinhasPagina;
    const size_t nPaginas = (linhas.size() + kLinhasPagina - 1) / kLinhasPagina;
    const int meio = static_cast<int>((nPaginas + 1) / 2);
    // The only page of an answer left out with a count of 0 is an answer of no rows: no
    // client tells them apart, and a middleware that lost it is heard as one that had none.
    // Such a table loses half its page instead, with its count.
    Falha falhaAplicada = falha;
    if (nPaginas < 2 && (falha == Falha::OmitePagina || falha == Falha::OmiteContaZero || falha == Falha::OmiteContaMenor))
      falhaAplicada = Falha::CortaComConta;
    const auto sem = [&](int pPagina) {
      const size_t inicio = (pPagina - 1) * kLinhasPagina;
      return linhas.size() - std::min(kLinhasPagina, linhas.size() - inicio);
    };
    switch (falhaAplicada) {
      case Falha::Nenhuma: break;
      case Falha::OmitePagina: paginas.Omite = meio; break;
      case Falha::OmiteContaZero: paginas.Omite = meio; paginas.Quantidade = "0"; break;
      case Falha::OmiteContaMenor:
        paginas.Omite = meio;
        paginas.Quantidade = std::to_string(sem(meio) / 2);
        break;
      case Falha::RepetePagina: paginas.Repete = meio; break;
      case Falha::Inverte: paginas.Inverte = true; break;
      case Falha::CortaComConta: paginas.Corta = meio; break;
      case Falha::CortaSemConta: paginas.Corta = meio; paginas.Quantidade = "-"; break;
      case Falha::ContaMaior: paginas.Quantidade = std::to_string(linhas.size() + 7); break;
      case Falha::Http500: return {"Internal Server Error", 500};
      case Falha::Lixo: return {"<html>proxy</html>"};
    }
    return {test::RespostaPaginada(pCorpo, linhas, paginas)};
  }

  // One cycle of the data-load thread with the back office's clock on pDia (of December
  // 2026), its configuration last changed on pConfiguracao.
  void Roda(int pRodada, int pDia, const std::string& pConfiguracao, const Cenario& pCenario) {
    {
      std::lock_guard trava(travaRodada);
      horaServidor = Zip(R"([{"HoraDoServidor":")" + std::to_string(pDia) + R"(-12-2026 10.00.00",")" +
                         (pNovoPOS ? "ConfiguracaoAtualizacaoDataHora" : "Cfg_AtualizadoEm") + R"(":")" +
                         pConfiguracao + R"("}])");
      falhasRodada.clear();
      for (const auto& [chave, f] : pCenario.Falhas)
        if (chave.first == pRodada) falhasRodada[chave.second] = f;
      const auto q = pCenario.Quedas.find(pRodada);
      quedaRodada = q == pCenario.Quedas.end() ? Queda{} : q->second;
      pedidosRodada = 0;
      derrubou = false;
    }
    {
      TServico carga(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
      try {
        carga.IniciaImportacaoCarga("operador", "");
      } catch (const std::exception&) {  // a run that stops raises its failure to the thread
      }
    }
    if (queda.joinable()) queda.join();
    // The database back for the next run, as an operator brings it back.
    try {
      cluster.Sql(banco, "SELECT 1");
    } catch (const std::exception&) {
      ASSERT_NO_THROW(cluster.Inicia());
    }
  }
  std::string Zip(const std::string& pJson) {
    test::TempDir pasta;
    test::WriteFile(pasta.Path() + "/i.json", pJson);
    const auto r = test::Run({"zip", "-q", "-j", pasta.Path() + "/i.zip", pasta.Path() + "/i.json"});
    EXPECT_EQ(0, r.ExitCode) << r.Err;
    return core::EncodeBase64(test::ReadFile(pasta.Path() + "/i.zip"));
  }

  // The scenario from the model database: its runs with faults, two clean runs with nothing
  // changed, then one with the configuration changed, which is judged. Empty when the
  // database and the status hold the truth; else what differs.
  std::string Executa(const Cenario& pCenario) {
    cluster.Sql("postgres", "DROP DATABASE IF EXISTS " + banco + " WITH (FORCE)");
    cluster.Sql("postgres", "CREATE DATABASE " + banco + " TEMPLATE " + banco + "_modelo");
    auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    ambiente->SetURL(mw.Endereco());
    ambiente->SetCodECF("");
    ambiente->SetCodFilial("");
    ambiente->SetTimeOutConsulta(0);
    ambiente->SetTimeOutCarga(0);
    ambiente->SetUltimaCarga(0);
    ambiente->SetPrimeiraCarga(0);
    TSituacaoImportacao::ObterInstancia()->SetInicializouImportacao(false);
    TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(false);
    int dia = 15;
    int rodada = 1;
    std::string diferencas;
    // A run that reports complete (no critical error) holds the truth, whichever run it is.
    std::string rodadas;
    const auto roda = [&](const std::string& pConfiguracao) {
      Roda(rodada, dia, pConfiguracao, pCenario);
      const std::string critico = TSituacaoImportacao::ObterInstancia()->ErroCritico();
      rodadas += "\n  run " + std::to_string(rodada) + ": " + (critico.empty() ? "complete" : critico.substr(0, 400));
      if (critico.empty())
        if (const std::string d = Diferencas(); !d.empty())
          diferencas += "\n after run " + std::to_string(rodada) + ", reported complete:" + d;
      ++rodada;
      ++dia;
    };
    // The configuration changed since the last load (14/12) in the first run only.
    while (rodada <= pCenario.RodadasComFalhas) roda("15-12-2026 09.00.00");
    for (int limpa = 0; limpa < 3; ++limpa) roda("15-12-2026 09.00.00");
    // The clean runs converged: the last one is complete.
    const auto situacao = TSituacaoImportacao::ObterInstancia();
    if (!situacao->ErroCritico().empty())
      diferencas += "\n after the clean runs, critical error: " + situacao->ErroCritico() + Diferencas();
    // A clean load of every table: each of them is concluded.
    roda(std::to_string(dia) + "-12-2026 09.00.00");
    for (const auto& item : situacao->SituacaoImportacaoItens())
      if (!item->StatusConclusao())
        diferencas += "\n after the last run, not concluded: " + item->Tabela() + " " + item->MensagemErro();
    if (!situacao->ErroCritico().empty()) diferencas += "\n after the last run, critical error: " + situacao->ErroCritico();
    if (!diferencas.empty()) diferencas += "\n the runs:" + rodadas;
    return diferencas;
  }
  // The scenarios of one kind, or those named in VX_CARGA_CONVERGENCIA_CENARIO alone; each
  // must end in the truth.
  void Cenarios(std::vector<Cenario> pCenarios) {
    if (const char* so = std::getenv("VX_CARGA_CONVERGENCIA_CENARIO"); so && *so)
      pCenarios.erase(std::remove_if(pCenarios.begin(), pCenarios.end(),
                                     [&](const Cenario& c) { return c.Nome.find(so) == std::string::npos; }),
                      pCenarios.end());
    for (const auto& c : pCenarios) EXPECT_EQ("", Executa(c)) << Descreve(c, verdade);
  }
  // What the database holds that differs from the truth.
  std::string Diferencas() {
    std::string diferencas;
    for (const auto& c : kComparacoes) {
      std::string valor;
      try {
        valor = cluster.Sql(banco, pNovoPOS ? c.Novo : c.Legado);
      } catch (const std::exception& e) {
        valor = e.what();
      }
      if (const std::string esperado = Esperado(c); valor != esperado)
        diferencas += "\n  " + std::string(c.Nome) + ": " + valor + "\n    expected " + esperado;
    }
    const std::string devidas =
        cluster.Sql(banco, pNovoPOS ? "SELECT string_agg(CargaPendenteTabela::text, ',') FROM CargaPendente"
                                    : "SELECT string_agg(carpen_tabela::text, ',') FROM cargapendente");
    if (!devidas.empty()) diferencas += "\n  still due: " + devidas;
    if (!diferencas.empty()) {
      diferencas += "\n  failed rows: " +
                    cluster.Sql(banco, pNovoPOS ? "SELECT string_agg(CargaInconsistenciaTabela || ' ' || "
                                                  "CargaInconsistenciaChaveValor || ' ' || left(CargaInconsistenciaErro, "
                                                  "160), E'\\n    ') FROM CargaInconsistencia WHERE "
                                                  "CargaInconsistenciaAtivo"
                                                : "SELECT string_agg(carinc_tabela || ' ' || carinc_valorchave || ' ' || "
                                                  "left(carinc_erro, 160), E'\\n    ') FROM cargainconsistencia WHERE "
                                                  "carinc_ativo");
      diferencas += "\n  errors: " +
                    cluster.Sql(banco, pNovoPOS ? "SELECT string_agg(CargaErroTabela || ' ' || left(CargaErroErro, 300), "
                                                  "E'\\n    ' ORDER BY CargaErroId) FROM (SELECT * FROM CargaErro ORDER "
                                                  "BY CargaErroId DESC LIMIT 12) e"
                                                : "SELECT string_agg(carerr_tabela || ' ' || left(carerr_erro, 300), "
                                                  "E'\\n    ' ORDER BY carerr_id) FROM (SELECT * FROM cargaerro ORDER "
                                                  "BY carerr_id DESC LIMIT 12) e");
    }
    return diferencas;
  }

  ClusterCarga cluster;
  test::TempDir tmp;
  test::ScopedEnv tmpdir{"TMPDIR", tmp.Path().c_str()};
  test::ScopedEnv frase{"VEXOLL_SENHA_INTERNA", "frase-de-teste"};
  test::MiddlewareFalso mw;
  const std::string banco = pNovoPOS ? "pos" : "vexollpos";
  const std::vector<TabelaVerdade> verdade = Verdade(pNovoPOS);
  std::mutex travaRodada;
  std::string horaServidor;
  std::map<int, Falha> falhasRodada;
  Queda quedaRodada;
  int pedidosRodada = 0;
  bool derrubou = false;
  std::thread queda;
};

int Ambiente(const char* pNome, int pPadrao) {
  const char* v = std::getenv(pNome);
  return v && *v ? std::atoi(v) : pPadrao;
}

// Each fault once on every table of the truth, in one run.
template <bool pNovoPOS>
class CargaConvergenciaFalhas : public CargaConvergenciaBase<pNovoPOS> {
 protected:
  void CadaFalha() {
    std::vector<Cenario> cenarios;
    for (int f = 1; f < kFalhas; ++f) {
      Cenario c;
      c.Nome = std::string("every table: ") + kNomesFalha[f];
      c.RodadasComFalhas = 1;
      for (const auto& t : this->verdade) c.Falhas[{1, t.Tipo}] = static_cast<Falha>(f);
      cenarios.push_back(c);
    }
    this->Cenarios(cenarios);
  }
  // Faults and stops drawn from a seed over two runs (stops only with pQuedas).
  void Sementes(bool pQuedas) {
    std::vector<Cenario> cenarios;
    if (const int so = Ambiente("VX_CARGA_CONVERGENCIA_SEMENTE", -1); so >= 0) {
      cenarios.push_back(CenarioSorteado(static_cast<uint32_t>(so), this->verdade));
    } else {
      const int sementes = Ambiente("VX_CARGA_CONVERGENCIA_SEMENTES", 4);
      for (int s = 1; s <= sementes; ++s) cenarios.push_back(CenarioSorteado(static_cast<uint32_t>(s), this->verdade));
    }
    if (!pQuedas)
      for (auto& c : cenarios) c.Quedas.clear();
    this->Cenarios(cenarios);
  }
};

using CargaConvergenciaTest = CargaConvergenciaFalhas<true>;
using CargaConvergenciaLegadoTest = CargaConvergenciaFalhas<false>;

TEST_F(CargaConvergenciaTest, EveryFaultOfAnAnswerEndsInTheBackOfficesRows) { CadaFalha(); }

// The older schema: its answers' faults alone (its price copy under a stop is not judged).
TEST_F(CargaConvergenciaLegadoTest, EveryFaultOfAnAnswerEndsInTheBackOfficesRows) { CadaFalha(); }

class CargaConvergenciaLegadoSementesTest : public CargaConvergenciaFalhas<false> {};

TEST_F(CargaConvergenciaLegadoSementesTest, FaultsDrawnFromASeedEndInTheBackOfficesRows) { Sementes(false); }

class CargaConvergenciaQuedaTest : public CargaConvergenciaBase<true> {};

// The database stopped and killed while the prices are loaded.
TEST_F(CargaConvergenciaQuedaTest, ADatabaseLostDuringThePricesEndsInTheirCopyOntoTheProducts) {
  std::vector<Cenario> cenarios;
  for (const bool mata : {false, true})
    for (const int atraso : {10, 60, 200}) {
      Cenario c;
      c.Nome = std::string("database ") + (mata ? "killed " : "stopped ") + std::to_string(atraso) +
               " ms after the prices' query";
      c.RodadasComFalhas = 1;
      c.Quedas[1] = {-40, mata, std::chrono::milliseconds(atraso)};
      cenarios.push_back(c);
    }
  // A table short of its rows (the cards, their holder's page, the users' participants) in a
  // run the database then ends: the run that resumes it asks the short table again, and the
  // tables that look its rows up with it, which the interrupted run wrote against the rows
  // that did not come.
  for (const int tipo : {2, 39, 34}) {
    Cenario c;
    c.Nome = "table " + std::to_string(tipo) + " short, then the database stopped at the prices' query";
    c.RodadasComFalhas = 1;
    c.Falhas[{1, tipo}] = Falha::OmitePagina;
    c.Quedas[1] = {-40, false, std::chrono::milliseconds(0)};
    cenarios.push_back(c);
  }
  Cenarios(cenarios);
}

class CargaConvergenciaSementesTest : public CargaConvergenciaFalhas<true> {};

TEST_F(CargaConvergenciaSementesTest, FaultsDrawnFromASeedEndInTheBackOfficesRowsAndPrices) { Sementes(true); }

}  // namespace
}  // namespace vx::dataload
