// The participant importer on 100,000 rows of one answer (100 files of 1,000 rows; each row with the eight keys
// it resolves to local ids: three categories, the preferred current account, the loyalty
// programme, the country, the plan and the linked participant), beside PostgreSQL's COPY of
// the same rows, already resolved, into the same table (the floor), timed in turn within
// each iteration. BM_ImportadorParticipanteAposPrimeiraCarga adds the identification check
// that a later load makes on every row; BM_ImportadorParticipanteLegado100000 is the same
// on the older schema. Runs on the cluster of VX_TEST_PGHOST /
// VX_TEST_PGPORT, which should be a durable one (scripts/pg start without --throwaway).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base_carga_bench.h"
#include "core/db/db_copia.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/zip_files.h"
#include "dataload/carga_participante.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/registros_retorno.h"

namespace {

using vx::bench::Executa;
using vx::bench::Segundos;

const int kParticipantes = std::getenv("VX_BENCH_PARTICIPANTES") ? std::atoi(std::getenv("VX_BENCH_PARTICIPANTES")) : 100000;

// The answer of kParticipantes rows in files of pPorArquivo (1,000 as the middleware sends them), under
// the newer schema's member names or the older one's, and the same rows resolved for COPY
// (pVinculo: the id of the first of the hundred linked participants).
void MontaParticipantes(bool pLegado, int64_t pVinculo, vx::dataload::TArquivo& pArquivo,
                        std::vector<vx::core::TLinhaCopia>& pCopia, int pParticipantes = kParticipantes,
                        int pPorArquivo = 1000) {
  const auto nome = [pLegado](const char* pNovo, const char* pAntigo) { return pLegado ? pAntigo : pNovo; };
  const std::string pasta = std::filesystem::temp_directory_path() /
                            ("vxbench_participante_" + std::string(pLegado ? "legado_" : "") + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  std::string json;
  const std::string agora = "2026-12-15 10:00:00";
  for (int i = 0; i < pParticipantes; ++i) {
    const std::string n = std::to_string(i);
    const std::string k = std::to_string(i % 19 + 2);
    const bool pessoa = i % 2 == 0;
    const std::string documento = pessoa ? "123456" + std::string(5 - std::min<size_t>(5, n.size()), '0') + n
                                         : "12345678" + std::string(6 - std::min<size_t>(6, n.size()), '0') + n;
    const std::string razao = pessoa ? "CLIENTE " + n : "EMPRESA " + n + " LTDA";
    const std::string fantasia = pessoa ? "DA SILVA" : "LOJA " + n;
    std::string linha;
    const auto membro = [&](const char* pNovo, const char* pAntigo, const std::string& pValor, bool pTexto = true) {
      linha += std::string(linha.empty() ? "{" : ",") + "\"" + nome(pNovo, pAntigo) + "\":" +
               (pTexto ? "\"" + pValor + "\"" : pValor);
    };
    membro("ParticipanteChave", "Par_Chave", "P" + n);
    membro("ParticipanteRazaoSocial", "Par_RazaoSocial", razao);
    membro("ParticipanteNomeFantasia", "Par_NomeFantasia", fantasia);
    membro("ParticipanteTipoPessoa", "Par_TipoPessoa", pessoa ? "0" : "1", false);
    membro("ParticipanteDocumento", "Par_Documento", documento);
    membro("ParticipanteAtivo", "Par_Ativo", "true", false);
    membro("ParticipanteCNPJSefaz", "Par_CNPJnoSefaz", "1", false);
    membro("ParticipantePaisChave", "Par_PaiChave", i % 10 ? "1058" : "249");
    membro("ParticipanteCategoria1Chave", "Par_Ct1Chave", "A" + k);
    membro("ParticipanteCategoria2Chave", "Par_Ct2Chave", "B" + k);
    membro("ParticipanteCategoria3Chave", "Par_Ct3Chave", "C" + k);
    membro("ParticipanteContaCorrentePreferencialChave", "Par_CCCChave", "D" + k);
    membro("ParticipanteFidelizacaoChave", "Par_FidelizacaoChave", "E" + k);
    membro("ParticipantePlanoChave", "Par_PlaChave", "F" + k);
    membro("ParticipanteVinculadoParticipanteChave", "Par_ParChave", "P" + std::to_string(i % 100));
    membro("ParticipanteEmail", "Par_Email", "cliente" + n + "@exemplo.com.br");
    membro("ParticipanteBusca", "Par_TemSPC", pLegado ? "N" : "");
    // Every older-schema row says where it was first made, as the back office sends a
    // participant a terminal created: each is looked for among the terminal's own.
    if (pLegado) {
      membro("", "Par_LocalInclusao", "CAIXA01");
      membro("", "Par_IdInclusao", std::to_string(i + 1), false);
    }
    json += std::string(i % pPorArquivo ? "," : "[") + linha + "}";
    if (i % pPorArquivo == pPorArquivo - 1 || i + 1 == pParticipantes) {
      const std::string arquivo = pasta + "/participante" + std::to_string(i / pPorArquivo) + ".json";
      std::ofstream(arquivo) << json << "]";
      vx::core::CompactFile(pasta + "/participante.zip", arquivo);
      json.clear();
    }
    const std::string completo = pessoa ? "CLIENTE " + n + " DA SILVA" : razao;
    pCopia.push_back({"P" + n, pessoa ? "CLIENTE " + n : razao, fantasia, completo, completo, pessoa ? "0" : "1",
                      documento, "true", "1", i % 10 ? "false" : "true", k, k, k, k, k, i % 10 ? "2" : "3", k,
                      std::to_string(i % 100 + pVinculo), std::nullopt, agora});
  }
  std::ifstream zip(pasta + "/participante.zip", std::ios::binary);
  std::stringstream bytes;
  bytes << zip.rdbuf();
  pArquivo.Nome = "participante.zip";
  pArquivo.Base64 = vx::core::EncodeBase64(bytes.str());
  std::filesystem::remove_all(pasta);
}

struct BaseParticipantes : vx::bench::BasePOS {
  std::shared_ptr<vx::core::TCfgBancodeDados> Cfg;
  vx::dataload::TArquivo Arquivo;
  std::vector<std::string> Colunas = {"participantechave", "participanterazaosocial", "participantenomefantasia",
                                      "participantenome", "participantelista", "participantetipopessoa",
                                      "participantedocumento", "participanteativo", "participantecnpjsefaz",
                                      "participanteestrangeiro", "participantecategoria1id", "participantecategoria2id",
                                      "participantecategoria3id", "participantecontacorrentepreferencialid",
                                      "participantefidelizacaoid", "participantepaisid", "participanteplanoid",
                                      "participantevinculadoparticipanteid", "participantebusca",
                                      "participantealteracaodatahora"};
  std::vector<vx::core::TLinhaCopia> Copia;

  BaseParticipantes() : BasePOS("vxbench_participante_" + std::to_string(::getpid())) {
    Executa(Conn, "INSERT INTO Categoria1 (Categoria1Id, Categoria1Chave) SELECT g, 'A' || g FROM generate_series(2, 20) g;"
                   "INSERT INTO Categoria2 (Categoria2Id, Categoria2Chave) SELECT g, 'B' || g FROM generate_series(2, 20) g;"
                   "INSERT INTO Categoria3 (Categoria3Id, Categoria3Chave) SELECT g, 'C' || g FROM generate_series(2, 20) g;"
                   "INSERT INTO ContaCorrente (ContaCorrenteId, ContaCorrenteChave) SELECT g, 'D' || g FROM generate_series(2, 20) g;"
                   "INSERT INTO Fidelizacao (FidelizacaoId, FidelizacaoChave) SELECT g, 'E' || g FROM generate_series(2, 20) g;"
                   "INSERT INTO Pais (PaisId, PaisChave) VALUES (2, '1058'), (3, '249');"
                   "INSERT INTO Plano (PlanoId, PlanoChave) SELECT g, 'F' || g FROM generate_series(2, 20) g");

    Cfg = vx::bench::ConfiguraCarga(Nome);

    // The linked participants are the first hundred, which are in the table before the answer.
    MontaParticipantes(false, 2, Arquivo, Copia);
  }
  static BaseParticipantes& Instancia() {
    static BaseParticipantes b;
    return b;
  }
  // The participant table as before a load: the row that stands for none and the hundred
  // participants the file links to.
  void Esvazia() {
    Executa(Conn, "TRUNCATE Participante, CargaStatus, CargaInconsistencia RESTART IDENTITY;"
                   "INSERT INTO Participante (ParticipanteId) VALUES (1);"
                   "INSERT INTO Participante (ParticipanteChave) SELECT 'P' || g FROM generate_series(0, 99) g");
  }
};

void ImportadorAoLadoDoCopy(benchmark::State& state, bool pAposPrimeiraCarga) {
  auto& b = BaseParticipantes::Instancia();
  vx::core::TInicializadorWSLocal::GetDadosAmbiente()->SetPrimeiraCarga(
      pAposPrimeiraCarga ? vx::platform::EncodeDate(2026, 1, 1) : vx::platform::TDateTime(0));
  vx::dataload::TServicoCargaParticipante importador(nullptr, b.Cfg);
  importador.SetGravarLogJSON(false);
  double copia = 0, total = 0, leitura = 0;
  for (auto _ : state) {
    b.Esvazia();
    auto inicio = std::chrono::steady_clock::now();
    b.Conn->StartTransaction();
    vx::core::CopiaLinhas(*b.Conn, "participante", b.Colunas, b.Copia);
    b.Conn->Commit();
    copia += Segundos(inicio);
    // After the first load the rows are updated: the table holds them already.
    if (!pAposPrimeiraCarga) b.Esvazia();
    inicio = std::chrono::steady_clock::now();
    // The answer's unpacking and reading alone, for comparison.
    importador.LeArquivosJSON(&b.Arquivo, "leitura", [](vx::core::TJSONValue&) {});
    leitura += Segundos(inicio);
    inicio = std::chrono::steady_clock::now();
    importador.ImportaArquivoParticipante(&b.Arquivo);
    const double t = Segundos(inicio);
    total += t;
    state.SetIterationTime(t);
    vx::core::TDBQuery q(b.Conn);
    q.SQL().SetText("SELECT count(DISTINCT ParticipanteChave) FROM Participante WHERE ParticipanteLista <> ''");
    q.Open();
    if (q.Fields(0).AsLargeInt() != kParticipantes) state.SkipWithError("rows not written");
  }
  const double n = static_cast<double>(state.iterations()) * kParticipantes;
  state.SetItemsProcessed(static_cast<int64_t>(n));
  state.counters["copy_rows_s"] = n / copia;
  state.counters["importer_rows_s"] = n / total;
  state.counters["importer_pct_of_copy"] = 100.0 * copia / total;
  state.counters["read_rows_s"] = n / leitura;
  state.counters["fsync"] = b.Fsync ? 1 : 0;
  vx::core::TInicializadorWSLocal::GetDadosAmbiente()->SetPrimeiraCarga(0);
}

void BM_ImportadorParticipante100000(benchmark::State& state) { ImportadorAoLadoDoCopy(state, false); }
BENCHMARK(BM_ImportadorParticipante100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ImportadorParticipanteAposPrimeiraCarga100000(benchmark::State& state) {
  ImportadorAoLadoDoCopy(state, true);
}
BENCHMARK(BM_ImportadorParticipanteAposPrimeiraCarga100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The same rows under the older schema's names, into its participant table, for 100,000 and
// 200,000 rows: the participant rows and the rebuild of their search texts that follows the
// addresses, beside COPY of the rows as the step leaves them: every column the step wrote,
// read back after a first import, so the floor writes the search texts (about 1 KB a row) the
// step writes. The share of COPY of the rows with their full name in place of the search text
// (the floor these figures were first given against) is reported beside it. The time of
// 200,000 is also given as a multiple of that of 100,000 (linear: 2), and the process's
// resident memory before, at its peak during and after the import (the peak read from the
// kernel's high-water mark, reset before).
struct BaseParticipantesLegado : vx::bench::BasePOS {
  std::shared_ptr<vx::core::TCfgBancodeDados> Cfg;
  vx::dataload::TArquivo Arquivo;
  std::vector<std::string> Colunas = {"par_chave", "par_razaosocial", "par_nomefantasia", "par_nomecompleto",
                                      "par_lista", "par_tipopessoa", "par_documento", "par_ativo", "par_cnpjnosefaz",
                                      "par_estrangeiro", "par_ct1id", "par_ct2id", "par_ct3id", "par_cccid",
                                      "par_fidelizacaoid", "par_paiid", "par_plaid", "par_paridvinculado",
                                      "par_busca", "par_alteradoem"};
  std::vector<vx::core::TLinhaCopia> Copia;
  // The rows as the step leaves them, each column as the server writes it as text.
  std::vector<std::string> ColunasGravadas;
  std::vector<vx::core::TLinhaCopia> Gravadas;
  int Participantes;

  explicit BaseParticipantesLegado(int pParticipantes, int pPorArquivo = 1000)
      : BasePOS("vxbench_participante_legado_" + std::to_string(::getpid()) + "_" + std::to_string(pParticipantes) +
                    "_" + std::to_string(pPorArquivo),
                "vexollpos"),
        Participantes(pParticipantes) {
    // The schema's scripts make the reference tables (and their rows of id 1).
    Executa(Conn, "INSERT INTO ambiente (amb_id) VALUES (1);"
                   "INSERT INTO categoria1 (ct1_id, ct1_chave) SELECT g, 'A' || g FROM generate_series(2, 20) g;"
                   "INSERT INTO categoria2 (ct2_id, ct2_chave) SELECT g, 'B' || g FROM generate_series(2, 20) g;"
                   "INSERT INTO categoria3 (ct3_id, ct3_chave) SELECT g, 'C' || g FROM generate_series(2, 20) g;"
                   "INSERT INTO contacorrente (ccc_id, ccc_chave) SELECT g, 'D' || g FROM generate_series(2, 20) g;"
                   "INSERT INTO fidelizacao (fid_id, fid_chave) SELECT g, 'E' || g FROM generate_series(2, 20) g;"
                   "INSERT INTO pais (pai_id, pai_chave) VALUES (2, '1058'), (3, '249');"
                   "INSERT INTO plano (pla_id, pla_chave) SELECT g, 'F' || g FROM generate_series(2, 20) g");
    Cfg = vx::bench::ConfiguraCarga(Nome, false);
    MontaParticipantes(true, 1, Arquivo, Copia, pParticipantes, pPorArquivo);
  }
  void Esvazia() {
    Executa(Conn, "TRUNCATE participante, cargastatus, cargainconsistencia RESTART IDENTITY;"
                   "INSERT INTO participante (par_chave) SELECT 'P' || g FROM generate_series(0, 99) g;"
                   "VACUUM ANALYZE participante; CHECKPOINT");
  }
  // Reads back the rows a first import wrote (the hundred made before it among them, which it
  // updated), every column but the id, which the table gives.
  void LeGravadas() {
    vx::core::TDBQuery colunas(Conn);
    colunas.SQL().SetText(
        "SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() "
        "AND table_name = 'participante' AND column_name <> 'par_id' ORDER BY ordinal_position");
    std::string lista;
    for (colunas.Open(); !colunas.Eof(); colunas.Next()) {
      ColunasGravadas.push_back(colunas.Fields(0).AsString());
      lista += (lista.empty() ? "" : ", ") + ColunasGravadas.back() + "::text";
    }
    vx::core::TDBQuery linhas(Conn);
    linhas.SQL().SetText("SELECT " + lista + " FROM participante WHERE par_alteradoem IS NOT NULL ORDER BY par_id");
    for (linhas.Open(); !linhas.Eof(); linhas.Next()) {
      auto& linha = Gravadas.emplace_back();
      for (int c = 0; c < linhas.FieldCount(); ++c)
        linha.push_back(linhas.Fields(c).IsNull() ? std::nullopt : std::optional(linhas.Fields(c).AsString()));
    }
  }
};

// The process's resident memory (pCampo "VmRSS") or its high-water mark ("VmHWM"), in MB.
double MemoriaMB(const char* pCampo) {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(pCampo, 0) == 0) return std::atof(linha.c_str() + std::strlen(pCampo) + 1) / 1024.0;
  return 0;
}

double gTempoLegado100000 = 0;

void ImportadorLegadoAoLadoDoCopy(benchmark::State& state, int pParticipantes, int pPorArquivo = 1000) {
  BaseParticipantesLegado b(pParticipantes, pPorArquivo);
  vx::core::TInicializadorWSLocal::GetDadosAmbiente()->SetPrimeiraCarga(0);
  vx::core::TInicializadorWSLocal::GetDadosAmbiente()->SetUltimaCarga(0);
  vx::dataload::TServicoCarga importador(nullptr, b.Cfg);
  importador.SetGravarLogJSON(false);
  // The file import's share of the step's time (the rest is the rebuild of the search texts).
  double copia = 0, copiaNome = 0, total = 0, repouso = 0, pico = 0, depois = 0, arquivo = 0;
  b.Esvazia();
  importador.ImportaParticipante("participante", &b.Arquivo);
  importador.UpdateParticipante();
  b.LeGravadas();
  if (b.Gravadas.size() != static_cast<size_t>(pParticipantes)) state.SkipWithError("rows not read back");
  size_t bytesBusca = 0;
  const size_t colunaBusca = std::find(b.ColunasGravadas.begin(), b.ColunasGravadas.end(), "par_busca") -
                             b.ColunasGravadas.begin();
  for (const auto& linha : b.Gravadas) bytesBusca += linha.at(colunaBusca).value_or("").size();
  for (auto _ : state) {
    const auto copiaDe = [&](const std::vector<std::string>& pColunas, const std::vector<vx::core::TLinhaCopia>& pLinhas) {
      b.Esvazia();
      const auto inicio = std::chrono::steady_clock::now();
      b.Conn->StartTransaction();
      vx::core::CopiaLinhas(*b.Conn, "participante", pColunas, pLinhas);
      b.Conn->Commit();
      return Segundos(inicio);
    };
    copia += copiaDe(b.ColunasGravadas, b.Gravadas);
    copiaNome += copiaDe(b.Colunas, b.Copia);
    b.Esvazia();
    auto inicio = std::chrono::steady_clock::now();
    vx::dataload::DevolveMemoriaCarga();
    repouso = MemoriaMB("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";
    inicio = std::chrono::steady_clock::now();
    importador.ImportaParticipante("participante", &b.Arquivo);
    arquivo += Segundos(inicio);
    importador.UpdateParticipante();
    const double t = Segundos(inicio);
    pico = std::max(pico, MemoriaMB("VmHWM") - repouso);
    vx::dataload::DevolveMemoriaCarga();
    depois = std::max(depois, MemoriaMB("VmRSS") - repouso);
    total += t;
    state.SetIterationTime(t);
    vx::core::TDBQuery q(b.Conn);
    q.SQL().SetText("SELECT count(DISTINCT par_chave) FROM participante WHERE par_lista <> '' AND par_busca <> ''");
    q.Open();
    if (q.Fields(0).AsLargeInt() != pParticipantes) state.SkipWithError("rows not written");
  }
  const double n = static_cast<double>(state.iterations()) * pParticipantes;
  state.SetItemsProcessed(static_cast<int64_t>(n));
  state.counters["copy_rows_s"] = n / copia;
  state.counters["importer_rows_s"] = n / total;
  state.counters["importer_pct_of_copy"] = 100.0 * copia / total;
  state.counters["importer_pct_of_copy_name_as_text"] = 100.0 * copiaNome / total;
  state.counters["search_text_bytes_per_row"] = static_cast<double>(bytesBusca) / pParticipantes;
  state.counters["file_import_pct_of_step"] = 100.0 * arquivo / total;
  state.counters["rss_idle_mb"] = repouso;
  state.counters["rss_peak_above_idle_mb"] = pico;
  state.counters["rss_after_above_idle_mb"] = depois;
  const double porIteracao = total / static_cast<double>(state.iterations());
  if (pParticipantes == 100000 && pPorArquivo == 1000) gTempoLegado100000 = porIteracao;
  if (pParticipantes == 200000 && pPorArquivo == 1000 && gTempoLegado100000 > 0)
    state.counters["time_ratio_to_100000"] = porIteracao / gTempoLegado100000;
  state.counters["fsync"] = b.Fsync ? 1 : 0;
}

// The ratio is the median of five runs, each with both parts; the spread is their deviation.
void BM_ImportadorParticipanteLegado100000(benchmark::State& state) { ImportadorLegadoAoLadoDoCopy(state, 100000); }
BENCHMARK(BM_ImportadorParticipanteLegado100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);

void BM_ImportadorParticipanteLegado200000(benchmark::State& state) { ImportadorLegadoAoLadoDoCopy(state, 200000); }
BENCHMARK(BM_ImportadorParticipanteLegado200000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);

// The 200,000 rows in one file, as a middleware that ignores the page size sends them: the
// peak above idle is to stay within the load's budget (64 MB), as with pages of 1,000.
void BM_ImportadorParticipanteLegado200000UmArquivo(benchmark::State& state) {
  ImportadorLegadoAoLadoDoCopy(state, 200000, 200000);
}
BENCHMARK(BM_ImportadorParticipanteLegado200000UmArquivo)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
