// The service's whole data load as a store meets it: the run the data-load thread makes (the
// routine it is given, TServicoCargaPOS or TServicoCarga's IniciaImportacaoCarga), a first
// load of a fresh POS database against the scripted middleware on loopback, which serves
// VX_BENCH_LINHAS (100,000) participants with an address each, as many products and as many
// prices of the terminal's price table, in pages of the size the load asks for; every other
// table answers that it has no data. Then the rows the load left in those tables are
// truncated and COPYed back in, table by table, in the same run. A CHECKPOINT precedes the
// load and the COPY. Three runs per schema (VX_BENCH_RODADAS), the older schema and then the
// newer; the median of each is printed.
//
// A table's time runs from its first request to the middleware to the service's next request
// after its last one (the request of the step that follows, made once the table's rows are
// committed); the prices, the last of the three, run to the end of the load. The participants'
// time takes in their child steps (the addresses, the search texts rebuilt after them, and the
// child tables that have no data). COPY's time for the participants is the participant rows'
// and the addresses'. The price step also rewrites the product row of each price of the
// terminal's table (its price, currency, discount and search text): its line gives COPY of
// the prices alone and, beside it, with a COPY of those product rows into a table made like
// the products'.
//
// The whole load's line also gives its memory: the rise of the process's high-water mark
// during the load above what it held before.
//
// Runs on the cluster of VX_TEST_PGHOST / VX_TEST_PGPORT, which should be a durable one
// (scripts/pg start without --throwaway).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base_carga_bench.h"
#include "core/config/cfg_banco_de_dados.h"
#include "core/db/db_copia.h"
#include "core/db/inicializador_ws_local.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/paths.h"
#include "core/settings/uws_local.h"
#include "dataload/middleware_falso.h"
#include "dataload/servico_carga_pos.h"
#include "platform/memoria_livre.h"
#include "host/registro.h"
#include "host/thread_carga.h"

namespace {

using vx::bench::Executa;
using vx::bench::Segundos;
using Relogio = std::chrono::steady_clock;

const int kLinhas = std::getenv("VX_BENCH_LINHAS") ? std::atoi(std::getenv("VX_BENCH_LINHAS")) : 100000;
const int kRodadas = std::getenv("VX_BENCH_RODADAS") ? std::atoi(std::getenv("VX_BENCH_RODADAS")) : 3;

constexpr int kTipoParticipante = 34, kTipoEndereco = 21, kTipoProduto = 41, kTipoPreco = 40;

// One schema: its name, its tables as the database keeps them, its rows' member names.
struct Esquema {
  bool Novo;
  std::string Participante, Endereco, Produto, Preco;
};
const Esquema kLegado{false, "participante", "endereco", "produto", "preco"};
const Esquema kNovo{true, "participante", "endereco", "produto", "preco"};

std::string Texto(const std::string& pValor) { return "\"" + pValor + "\""; }

// A row object of (member, JSON value) pairs.
std::string Objeto(const std::vector<std::pair<std::string, std::string>>& pMembros) {
  std::string o = "{";
  for (const auto& [nome, valor] : pMembros) o += (o.size() > 1 ? "," : "") + Texto(nome) + ":" + valor;
  return o + "}";
}

std::vector<std::string> Participantes(bool pNovo) {
  std::vector<std::string> linhas;
  for (int i = 0; i < kLinhas; ++i) {
    const std::string n = std::to_string(i), k = std::to_string(i % 19 + 2);
    const bool pessoa = i % 2 == 0;
    const std::string documento = pessoa ? "123456" + std::string(5 - std::min<size_t>(5, n.size()), '0') + n
                                         : "12345678" + std::string(6 - std::min<size_t>(6, n.size()), '0') + n;
    const auto m = [pNovo](const char* pNovoNome, const char* pAntigo) { return std::string(pNovo ? pNovoNome : pAntigo); };
    linhas.push_back(Objeto({{m("ParticipanteChave", "Par_Chave"), Texto("P" + n)},
                             {m("ParticipanteRazaoSocial", "Par_RazaoSocial"),
                              Texto(pessoa ? "CLIENTE " + n : "EMPRESA " + n + " LTDA")},
                             {m("ParticipanteNomeFantasia", "Par_NomeFantasia"), Texto(pessoa ? "DA SILVA" : "LOJA " + n)},
                             {m("ParticipanteTipoPessoa", "Par_TipoPessoa"), pessoa ? "0" : "1"},
                             {m("ParticipanteDocumento", "Par_Documento"), Texto(documento)},
                             {m("ParticipanteAtivo", "Par_Ativo"), "true"},
                             {m("ParticipanteCNPJSefaz", "Par_CNPJnoSefaz"), "1"},
                             {m("ParticipantePaisChave", "Par_PaiChave"), Texto(i % 10 ? "1058" : "249")},
                             {m("ParticipanteCategoria1Chave", "Par_Ct1Chave"), Texto("A" + k)},
                             {m("ParticipanteCategoria2Chave", "Par_Ct2Chave"), Texto("B" + k)},
                             {m("ParticipanteCategoria3Chave", "Par_Ct3Chave"), Texto("C" + k)},
                             {m("ParticipanteContaCorrentePreferencialChave", "Par_CCCChave"), Texto("D" + k)},
                             {m("ParticipanteFidelizacaoChave", "Par_FidelizacaoChave"), Texto("E" + k)},
                             {m("ParticipantePlanoChave", "Par_PlaChave"), Texto("F" + k)},
                             {m("ParticipanteEmail", "Par_Email"), Texto("cliente" + n + "@exemplo.com.br")}}));
  }
  return linhas;
}

std::vector<std::string> Enderecos(bool pNovo) {
  std::vector<std::string> linhas;
  for (int i = 0; i < kLinhas; ++i) {
    const std::string n = std::to_string(i);
    if (pNovo)
      linhas.push_back(Objeto({{"EnderecoChave", Texto("E" + n)}, {"ParticipanteChave", Texto("P" + n)},
                               {"EnderecoLogradouro", Texto("RUA " + n)}, {"EnderecoNumero", Texto(n)},
                               {"EnderecoBairro", Texto("CENTRO")}, {"EnderecoCidadeChave", Texto("CWB")}}));
    else
      linhas.push_back(Objeto({{"End_Chave", Texto("E" + n)}, {"Par_Chave", Texto("P" + n)},
                               {"End_Logradouro", Texto("RUA " + n)}, {"End_Numero", Texto(n)},
                               {"End_Bairro", Texto("CENTRO")}, {"End_Cidade", Texto("CURITIBA")},
                               {"End_UF", Texto("PR")}}));
  }
  return linhas;
}

std::vector<std::string> Produtos(bool pNovo) {
  std::vector<std::string> linhas;
  for (int i = 0; i < kLinhas; ++i) {
    const std::string n = std::to_string(i), k = std::to_string(i % 19 + 2);
    if (pNovo)
      linhas.push_back(Objeto({{"ProdutoChave", Texto("P" + n)}, {"ProdutoNome", Texto("produto " + n + " azul")},
                               {"ProdutoUnidade", Texto("UN")}, {"ProdutoAtivo", "true"},
                               {"ProdutoClasse1Chave", Texto(k)}, {"ProdutoClasse2Chave", Texto(k)},
                               {"ProdutoClasse3Chave", Texto(k)}, {"ProdutoClasse4Chave", Texto(k)},
                               {"ProdutoDepartamentoChave", Texto(k)}, {"ProdutoMarcaChave", Texto(k)}}));
    else
      linhas.push_back(Objeto({{"Pro_Chave", Texto("P" + n)}, {"Pro_Nome", Texto("produto " + n + " azul")},
                               {"Pro_Unidade", Texto("UN")}, {"Pro_Ativo", "true"}, {"Pro_Cl1Chave", Texto(k)},
                               {"Pro_Cl2Chave", Texto(k)}, {"Pro_Cl3Chave", Texto(k)}, {"Pro_Cl4Chave", Texto(k)},
                               {"Pro_DepChave", Texto(k)}, {"Pro_MarChave", Texto(k)}}));
  }
  return linhas;
}

std::vector<std::string> Precos(bool pNovo) {
  std::vector<std::string> linhas;
  for (int i = 0; i < kLinhas; ++i) {
    const std::string preco = std::to_string(i % 100 + 1) + ".5";
    if (pNovo)
      linhas.push_back(Objeto({{"PrecoProdutoChave", Texto("P" + std::to_string(i))},
                               {"PrecoTabelaPrecoChave", Texto("TA")}, {"PrecoMoedaChave", Texto("M")},
                               {"PrecoPreco", preco}, {"PrecoAtivo", "true"}, {"PrecoDescontoMaximo", "1"}}));
    else
      linhas.push_back(Objeto({{"Pre_ProChave", Texto("P" + std::to_string(i))}, {"Pre_TabPreChave", Texto("TA")},
                               {"Pre_MoeChave", Texto("M")}, {"Pre_Preco", preco}, {"Pre_Ativo", "true"},
                               {"Pre_DescontoMaximo", "1"}}));
  }
  return linhas;
}

// The reference rows the answers name, and the terminal's environment row before a first load.
std::string ReferenciasSQL(const Esquema& e, const std::string& pPorta, const std::string& pChaveBanco) {
  if (e.Novo) {
    std::string sql =
        "INSERT INTO Ambiente (AmbienteId) VALUES (1);"
        "UPDATE Ambiente SET AmbienteCNPJInstalacao = '11222333000181', AmbienteServidorNome = '127.0.0.1', "
        "AmbienteServidorPorta = '" + pPorta + "', AmbienteVersaoBase = 513, AmbienteChaveBanco = '" + pChaveBanco +
        "', AmbientePrimeiraCarga = NULL, AmbienteUltimaCarga = NULL;"
        "INSERT INTO Categoria1 (Categoria1Id, Categoria1Chave) SELECT g, 'A' || g FROM generate_series(2, 20) g;"
        "INSERT INTO Categoria2 (Categoria2Id, Categoria2Chave) SELECT g, 'B' || g FROM generate_series(2, 20) g;"
        "INSERT INTO Categoria3 (Categoria3Id, Categoria3Chave) SELECT g, 'C' || g FROM generate_series(2, 20) g;"
        "INSERT INTO ContaCorrente (ContaCorrenteId, ContaCorrenteChave) SELECT g, 'D' || g FROM generate_series(2, 20) g;"
        "INSERT INTO Fidelizacao (FidelizacaoId, FidelizacaoChave) SELECT g, 'E' || g FROM generate_series(2, 20) g;"
        "INSERT INTO Pais (PaisId, PaisChave) VALUES (2, '1058'), (3, '249');"
        "INSERT INTO Plano (PlanoId, PlanoChave) SELECT g, 'F' || g FROM generate_series(2, 20) g;"
        "INSERT INTO Cidade (CidadeId, CidadeChave, CidadeNome, CidadeCodigoIBGE) VALUES (2, 'CWB', 'CURITIBA', '4106902');"
        "INSERT INTO Moeda (MoedaId, MoedaChave) VALUES (2, 'M');"
        "INSERT INTO TabelaPreco (TabelaPrecoId, TabelaPrecoChave, TabelaPrecoNome) VALUES (2, 'TA', 'VAREJO');";
    for (const char* t : {"Classe1", "Classe2", "Classe3", "Classe4", "Departamento", "Marca"})
      sql += "INSERT INTO " + std::string(t) + " (" + t + "Id, " + t + "Chave, " + t + "Nome) SELECT g, g::text, '" +
             t + " ' || g FROM generate_series(2, 20) g;";
    return sql;
  }
  std::string sql =
      "INSERT INTO ambiente (amb_id) VALUES (1);"
      "UPDATE ambiente SET amb_cnpjdainstalacao = '11222333000181', amb_servidornome = '127.0.0.1', "
      "amb_servidorporta = '" + pPorta + "', amb_versaobase = 500, amb_chavedobanco = '" + pChaveBanco +
      "', amb_primeiracarga = NULL, amb_ultimacarga = NULL;"
      "INSERT INTO categoria1 (ct1_id, ct1_chave) SELECT g, 'A' || g FROM generate_series(2, 20) g;"
      "INSERT INTO categoria2 (ct2_id, ct2_chave) SELECT g, 'B' || g FROM generate_series(2, 20) g;"
      "INSERT INTO categoria3 (ct3_id, ct3_chave) SELECT g, 'C' || g FROM generate_series(2, 20) g;"
      "INSERT INTO contacorrente (ccc_id, ccc_chave) SELECT g, 'D' || g FROM generate_series(2, 20) g;"
      "INSERT INTO fidelizacao (fid_id, fid_chave) SELECT g, 'E' || g FROM generate_series(2, 20) g;"
      "INSERT INTO pais (pai_id, pai_chave) VALUES (2, '1058'), (3, '249') ON CONFLICT (pai_id) DO UPDATE SET "
      "pai_chave = EXCLUDED.pai_chave;"
      "INSERT INTO plano (pla_id, pla_chave) SELECT g, 'F' || g FROM generate_series(2, 20) g;"
      "CREATE TABLE IF NOT EXISTS moeda (moe_id bigint PRIMARY KEY, moe_chave varchar(20));"
      "INSERT INTO moeda (moe_id, moe_chave) VALUES (1, '0'), (2, 'M') ON CONFLICT (moe_id) DO UPDATE SET "
      "moe_chave = EXCLUDED.moe_chave;"
      "INSERT INTO tabelapreco (tabpre_id, tabpre_chave, tabpre_nome) VALUES (2, 'TA', 'VAREJO');";
  for (const auto& [tabela, prefixo] : std::vector<std::pair<std::string, std::string>>{
           {"classe1", "cl1"}, {"classe2", "cl2"}, {"classe3", "cl3"}, {"classe4", "cl4"}, {"departamento", "dep"},
           {"marca", "mar"}})
    sql += "INSERT INTO " + tabela + " (" + prefixo + "_id, " + prefixo + "_chave, " + prefixo +
           "_nome) SELECT g, g::text, '" + tabela + " ' || g FROM generate_series(2, 20) g "
           "ON CONFLICT DO NOTHING;";
  return sql;
}

// The rows of a table as the load left them: its columns (those COPY can write) and each
// row's values as the server writes them as text.
struct Gravadas {
  std::string Tabela;
  std::vector<std::string> Colunas;
  std::vector<vx::core::TLinhaCopia> Linhas;
};

Gravadas Le(const std::shared_ptr<vx::core::TDBConnection>& c, const std::string& pTabela) {
  Gravadas g{pTabela, {}, {}};
  vx::core::TDBQuery colunas(c);
  colunas.SQL().SetText("SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() "
                        "AND table_name = '" + pTabela + "' AND is_generated = 'NEVER' ORDER BY ordinal_position");
  std::string lista;
  for (colunas.Open(); !colunas.Eof(); colunas.Next()) {
    g.Colunas.push_back(colunas.Fields(0).AsString());
    lista += (lista.empty() ? "" : ", ") + vx::core::IdentificadorSQL(g.Colunas.back()) + "::text";
  }
  vx::core::TDBQuery linhas(c);
  linhas.SQL().SetText("SELECT " + lista + " FROM " + pTabela);
  for (linhas.Open(); !linhas.Eof(); linhas.Next()) {
    auto& linha = g.Linhas.emplace_back();
    for (int i = 0; i < linhas.FieldCount(); ++i)
      linha.push_back(linhas.Fields(i).IsNull() ? std::nullopt : std::optional(linhas.Fields(i).AsString()));
  }
  return g;
}

double Copia(const std::shared_ptr<vx::core::TDBConnection>& c, const Gravadas& g) {
  const auto inicio = Relogio::now();
  c->StartTransaction();
  for (size_t i = 0; i < g.Linhas.size(); i += 10000) {
    std::vector<const vx::core::TLinhaCopia*> bloco;
    for (size_t j = i; j < std::min(g.Linhas.size(), i + 10000); ++j) bloco.push_back(&g.Linhas[j]);
    vx::core::CopiaLinhas(*c, g.Tabela, g.Colunas, bloco);
  }
  c->Commit();
  return Segundos(inicio);
}

// One table group's seconds in one run: the load's and COPY's; for the prices, COPY's of the
// prices and of the product rows the step rewrites (into a table like the products').
struct Tempo {
  double Carga = 0, Copia = 0, CopiaComProdutos = 0;
};

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The answers of one schema's tables by "Tipo", made once per page size.
class Respostas {
 public:
  explicit Respostas(const Esquema& e) {
    linhas_[kTipoParticipante] = Participantes(e.Novo);
    linhas_[kTipoEndereco] = Enderecos(e.Novo);
    linhas_[kTipoProduto] = Produtos(e.Novo);
    linhas_[kTipoPreco] = Precos(e.Novo);
    for (const auto& [tipo, linhas] : linhas_) Resposta(tipo, "{\"TamanhoBloco\":1000}");
  }
  bool Tem(int pTipo) const { return linhas_.count(pTipo) > 0; }
  const std::string& Resposta(int pTipo, const std::string& pPedido) {
    std::smatch m;
    const std::string bloco =
        std::regex_search(pPedido, m, std::regex(R"re("TamanhoBloco"\s*:\s*(\d+))re")) ? std::string(m[1]) : "0";
    std::lock_guard trava(trava_);
    auto& r = feitas_[{pTipo, bloco}];
    if (r.empty()) r = vx::test::RespostaPaginada("{\"TamanhoBloco\":" + bloco + "}", linhas_.at(pTipo));
    return r;
  }

 private:
  std::map<int, std::vector<std::string>> linhas_;
  std::mutex trava_;
  std::map<std::pair<int, std::string>, std::string> feitas_;
};

// The middleware's data requests of a run: when each came and its "Tipo" (0: another request).
struct Pedidos {
  std::mutex Trava;
  std::vector<std::pair<Relogio::time_point, int>> Lista;
  void Anota(int pTipo) {
    std::lock_guard trava(Trava);
    Lista.emplace_back(Relogio::now(), pTipo);
  }
  // From the first request of any of pTipos to the first request after the last of them (or pFim).
  double Intervalo(const std::vector<int>& pTipos, Relogio::time_point pFim) {
    std::lock_guard trava(Trava);
    const auto de = [&](int t) { return std::find(pTipos.begin(), pTipos.end(), t) != pTipos.end(); };
    std::optional<Relogio::time_point> inicio;
    size_t ultimo = 0;
    for (size_t i = 0; i < Lista.size(); ++i)
      if (de(Lista[i].second)) {
        if (!inicio) inicio = Lista[i].first;
        ultimo = i;
      }
    if (!inicio) return -1;
    const auto fim = ultimo + 1 < Lista.size() ? Lista[ultimo + 1].first : pFim;
    return std::chrono::duration<double>(fim - *inicio).count();
  }
};

// A field of /proc/self/status ("VmRSS:", "VmHWM:") in MB.
double MemoriaMB(const char* pCampo) {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(pCampo, 0) == 0) return std::atof(linha.c_str() + std::strlen(pCampo)) / 1024.0;
  return 0;
}

std::string Zip(const std::string& pJson) {
  return vx::bench::ArquivoBench("vxbench_hora", 1, [&](int) { return pJson.substr(1, pJson.size() - 2); });
}

std::string RespostaArquivo(const std::string& pBase64) {
  return R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":{"QtdeRegistros":1,"Arquivo":{"Nome":"i.zip","Base64":")" +
         pBase64 + R"("}}}}})";
}

// Runs one schema kRodadas times; prints its line per table group.
void RodaEsquema(const Esquema& e, const std::string& pPasta) {
  Respostas respostas(e);
  const std::string hora =
      Zip(R"([{"HoraDoServidor":"15-12-2026 10.00.00","Cfg_AtualizadoEm":"15-12-2026 09.00.00"}])");
  Pedidos pedidos;
  vx::test::MiddlewareFalso mw;
  mw.Sessoes({7});
  mw.RespondeCom("TConexaoAPI/ConectaMiddleware", [&](const std::string& corpo) {
    pedidos.Anota(0);
    if (corpo.find(R"("TipoRetorno":"C")") == std::string::npos)
      return vx::test::RespostaFalsa{R"({"result":{"SessaoID":7}})"};
    return vx::test::RespostaFalsa{
        R"({"result":{"conteudo":{"livre":"{\"Config\":{\"BancodeDados\":{\"Host\":\"retaguarda\",\"Database\":\"matriz\",\"Usuario\":\"vx\"}}}"}}})"};
  });
  mw.RespondeCom("TVendaroAPI/ConsultaRetaguarda", [&](const std::string&) {
    pedidos.Anota(0);
    return vx::test::RespostaFalsa{
        R"({"result":[{"Fil_ReplicaEstoque":false,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1","ECF_TabPreChave":"TA"}]})"};
  });
  mw.RespondeCom(vx::test::kConsulta, [&](const std::string& corpo) {
    std::smatch m;
    const int tipo = std::regex_search(corpo, m, std::regex(R"re("Tipo"\s*:\s*(\d+))re")) ? std::stoi(m[1]) : 0;
    pedidos.Anota(tipo);
    if (tipo == 1) return vx::test::RespostaFalsa{RespostaArquivo(hora)};
    if (respostas.Tem(tipo)) return vx::test::RespostaFalsa{respostas.Resposta(tipo, corpo)};
    return vx::test::RespostaFalsa{R"({"result":{"controle":{"err":true,"cod":"","msg":"Consulta sem dados"}}})"};
  });
  const std::string porta = std::regex_replace(mw.Endereco(), std::regex(R"(.*:(\d+)/vx)"), "$1");
  const std::string chave = vx::core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx");

  const std::vector<std::pair<std::string, std::vector<int>>> grupos = {
      {"participants (with their child tables)", {kTipoParticipante, kTipoEndereco, 85, 35, 24, 48, 27, 63}},
      {"products", {kTipoProduto}},
      {"prices", {kTipoPreco}}};
  std::vector<std::vector<Tempo>> tempos(grupos.size());
  std::vector<double> totais, picos;
  for (int rodada = 0; rodada < kRodadas; ++rodada) {
    vx::bench::BasePOS b("vxbench_servico_" + std::string(e.Novo ? "novo_" : "legado_") + std::to_string(::getpid()) +
                             "_" + std::to_string(rodada),
                         e.Novo ? "pos" : "vexollpos");
    Executa(b.Conn, ReferenciasSQL(e, porta, chave));
    // The settings file the run reads, pointing at this database.
    auto cfg = vx::bench::ConfiguraCarga(b.Nome, e.Novo);
    auto ini = vx::core::TUWSLocal::GetInstance().Ini();
    const auto g = ini->IniGuardaLocal();
    g->host = cfg->Host;
    g->porta = cfg->Porta;
    g->database = b.Nome;
    g->usuario = cfg->Usuario;
    g->senha = cfg->Senha;
    const std::string arquivoIni = pPasta + "/VexollWSLocal.ini";
    vx::core::TIniWSLocalHelper::GravarIni(*ini, arquivoIni);
    if (e.Novo) {
      std::ofstream(arquivoIni, std::ios::app) << "\r\n[Geral]\r\nNovoPOS=1\r\n";
    }
    vx::core::TUWSLocal::GetInstance().SetAcessoBancoDeDadosPOS(true);
    vx::core::TInicializadorWSLocal::GetDadosAmbiente()->SetPrimeiraCarga(0);
    vx::core::TInicializadorWSLocal::GetDadosAmbiente()->SetUltimaCarga(0);
    vx::core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodECF("");
    vx::core::TInicializadorWSLocal::GetDadosAmbiente()->SetCodFilial("");
    {
      std::lock_guard trava(pedidos.Trava);
      pedidos.Lista.clear();
    }
    Executa(b.Conn, "VACUUM ANALYZE");
    Executa(b.Conn, "CHECKPOINT");
    const auto rotina = vx::host::RotinaCarga(e.Novo ? vx::host::tsCargaNovoPOS : vx::host::tsCargaPOS).Get();
    // The load's own memory: the process's high-water mark, reset before, above what it held.
    vx::platform::DevolveMemoriaLivre();
    const double residente = MemoriaMB("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto inicio = Relogio::now();
    rotina(vx::core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS(), "operador", "");
    const auto fim = Relogio::now();
    totais.push_back(std::chrono::duration<double>(fim - inicio).count());
    picos.push_back(MemoriaMB("VmHWM:") - residente);

    if (std::getenv("VX_BENCH_TRACO")) {
      // The participant and product rows the load rewrote, and how many of them in their own page.
      for (const std::string& tabela : {e.Participante, e.Produto}) {
        vx::core::TDBQuery q(b.Conn);
        q.SQL().SetText("SELECT n_tup_upd, n_tup_hot_upd FROM pg_stat_user_tables WHERE relname = '" + tabela + "'");
        q.Open();
        std::fprintf(stderr, "  %s rows updated %s, in their page %s\n", tabela.c_str(), q.Fields(0).AsString().c_str(),
                     q.Fields(1).AsString().c_str());
      }
    }
    // The rows the load wrote, checked, then COPYed back into the emptied tables.
    const std::vector<std::vector<std::string>> tabelas = {{e.Participante, e.Endereco}, {e.Produto}, {e.Preco}};
    std::vector<std::vector<Gravadas>> gravadas(tabelas.size());
    for (size_t i = 0; i < tabelas.size(); ++i)
      for (const auto& t : tabelas[i]) {
        gravadas[i].push_back(Le(b.Conn, t));
        if (gravadas[i].back().Linhas.size() < static_cast<size_t>(kLinhas)) {
          std::fprintf(stderr, "%s: %zu rows of %d written\n", t.c_str(), gravadas[i].back().Linhas.size(), kLinhas);
          std::exit(1);
        }
      }
    Executa(b.Conn, "TRUNCATE " + e.Participante + ", " + e.Endereco + ", " + e.Produto + ", " + e.Preco + " CASCADE");
    Executa(b.Conn, "CHECKPOINT");
    for (size_t i = 0; i < tabelas.size(); ++i) {
      Tempo t;
      for (const auto& g : gravadas[i]) t.Copia += Copia(b.Conn, g);
      t.Carga = pedidos.Intervalo(grupos[i].second, fim);
      tempos[i].push_back(t);
    }
    Gravadas produtos = gravadas[1][0];
    produtos.Tabela = "vxbench_produto_reescrito";
    Executa(b.Conn, "CREATE TABLE " + produtos.Tabela + " (LIKE " + e.Produto + " INCLUDING ALL); CHECKPOINT");
    tempos[2].back().CopiaComProdutos = tempos[2].back().Copia + Copia(b.Conn, produtos);
    std::fprintf(stderr, "%s run %d: load %.2f s\n", e.Novo ? "newer" : "older", rodada + 1, totais.back());
    // VX_BENCH_TRACO: each request that came more than 0.2 s (or the seconds it gives) after the
    // one before, with its gap.
    if (const char* traco = std::getenv("VX_BENCH_TRACO")) {
      const double limite = std::atof(traco) > 0 ? std::atof(traco) : 0.2;
      std::lock_guard trava(pedidos.Trava);
      // On the monotonic clock, to pick the span out of a profile: each request's time.
      for (const auto& [quando, tipo] : pedidos.Lista)
        if (tipo == kTipoParticipante || tipo == kTipoProduto || tipo == kTipoPreco)
          std::fprintf(stderr, "  tipo %d asked at %.3f\n", tipo,
                       std::chrono::duration<double>(quando.time_since_epoch()).count());
      std::fprintf(stderr, "  load ended at %.3f\n", std::chrono::duration<double>(fim.time_since_epoch()).count());
      for (size_t i = 1; i < pedidos.Lista.size(); ++i) {
        const double d = std::chrono::duration<double>(pedidos.Lista[i].first - pedidos.Lista[i - 1].first).count();
        if (d > limite) std::fprintf(stderr, "  %.2f s from tipo %d to tipo %d\n", d, pedidos.Lista[i - 1].second,
                                  pedidos.Lista[i].second);
      }
    }
  }
  for (size_t i = 0; i < grupos.size(); ++i) {
    std::vector<double> carga, copia, comProdutos;
    for (const auto& t : tempos[i])
      carga.push_back(t.Carga), copia.push_back(t.Copia), comProdutos.push_back(t.CopiaComProdutos);
    const double c = Mediana(carga), k = Mediana(copia), kp = Mediana(comProdutos);
    std::printf("| %s | %s | %.2f s vs COPY %.2f s = %.1f %% |", e.Novo ? "newer" : "older", grupos[i].first.c_str(), c,
                k, 100.0 * k / c);
    if (kp > 0) std::printf(" with the product rows it rewrites: COPY %.2f s = %.1f %% |", kp, 100.0 * kp / c);
    std::printf("\n");
  }
  std::printf("| %s | whole load | %.2f s, memory peak +%.1f MB |\n", e.Novo ? "newer" : "older", Mediana(totais),
              Mediana(picos));
  std::fflush(stdout);
}

}  // namespace

int main() {
  ::setenv("VEXOLL_SENHA_INTERNA", "frase-de-bancada", 1);
  const std::string pasta =
      std::filesystem::temp_directory_path() / ("vxbench_servico_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  vx::core::SetProgramFolderForTesting(pasta);
  vx::host::RegistraModulos();
  vx::dataload::TServicoCargaPOS::NomeMaquinaCarga().Set([] { return std::string("caixa-bancada"); });
  std::printf("%d rows a table, median of %d runs\n| schema | table | load vs COPY |\n|---|---|---|\n", kLinhas, kRodadas);
  const char* so = std::getenv("VX_BENCH_ESQUEMA");  // "older" or "newer" alone
  if (!so || std::string(so) == "older") RodaEsquema(kLegado, pasta);
  if (!so || std::string(so) == "newer") RodaEsquema(kNovo, pasta);
  vx::core::SetProgramFolderForTesting("");
  std::filesystem::remove_all(pasta);
  return 0;
}
