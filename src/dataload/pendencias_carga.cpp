// The tables of a run that could not finish their window (an answer that did not prove itself
// whole). Such a table holds back its own window, and the windows of the tables that need its
// rows, in a record kept across runs; the run goes on with every other table, closes its
// window as usual and ends critical naming the tables. The next run asks each held table from
// its held start again, so no row is left behind for good, and one bad table never stops the
// others (the prices among them) from arriving.
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/log_writer.h"
#include "dataload/sequencia_carga_dados.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"
#include "dataload/tabelas_carga.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

struct TFalhaTabelaCarga {
  int32_t Tabela;
  std::string Inicio;  // the window it could not finish; empty: it asks no window
  std::string Motivo;
};

// The run under way (one at a time: each schema's run holds its own lock, and a store runs one
// schema). The importer objects of a run share it.
struct TPendenciasRunCarga {
  std::mutex Trava;
  // Table code → start held back by the runs before.
  std::map<int32_t, platform::TDateTime> Guardadas;
  // Table code → the earliest start asked in this run (0: a query with no window).
  std::map<int32_t, platform::TDateTime> Consultadas;
  std::vector<TFalhaTabelaCarga> Falhas;
  // The tables that refused rows in this run while a table they look up could not finish:
  // what looks their rows up waits with them too.
  std::set<int32_t> Recusadas;
};

TPendenciasRunCarga& PendenciasRunCarga() {
  static TPendenciasRunCarga run;
  return run;
}

platform::TDateTime DataJanelaCarga(const std::string& pTexto) {
  platform::TDateTime data = 0;
  if (pTexto.empty() || !core::TryStrToDateTime(pTexto, data)) return 0;
  return data;
}

// The earlier of two starts, 0 standing for none.
platform::TDateTime MenorInicioCarga(platform::TDateTime a, platform::TDateTime b) {
  if (a <= 0) return b;
  if (b <= 0) return a;
  return std::min(a, b);
}

// The start held for a table asked whole (no window): it is due all the same, and a start
// before any back office's row asks a windowed query of it for every row.
platform::TDateTime InicioTabelaInteiraCarga() { return platform::EncodeDate(1900, 1, 1); }

// The tables linked to pTabela by a dependency: those that look its rows up (pDependentes) or
// those whose rows it looks up. Only the direct ones: a table whose references found no row
// is loaded again, but the rows it holds are all there, so what looks them up is sound.
std::set<int32_t> LigadasCarga(int32_t pTabela, bool pDependentes) {
  // A table that looks the rows up is held only when a run of this terminal asks it as a
  // step of its own: one asked with another's step (a participant's accounts) comes with it,
  // and one never asked (the stock of a terminal that does not replicate it) would stay due
  // for good.
  const auto pedida = [](int32_t pCodigo) {
    return std::any_of(kSequenciaCarga.begin(), kSequenciaCarga.end(), [&](const TEtapaCarga& e) {
      return e.Codigo == pCodigo &&
             (e.Porta != ptReplicaEstoque || core::TInicializadorWSLocal::GetDadosAmbiente()->ReplicaEstoque());
    });
  };
  std::set<int32_t> ligadas;
  for (const auto& d : kDependenciasCarga)
    if ((pDependentes ? d.Precisa : d.Codigo) == pTabela && (!pDependentes || pedida(d.Codigo)))
      ligadas.insert(pDependentes ? d.Codigo : d.Precisa);
  return ligadas;
}

// The tables this run's failures leave due besides themselves, each with the failed table
// (or the one that refused rows) whose rows it looks up (the first one found).
std::map<int32_t, int32_t> DependentesFalhasCarga(const std::vector<TFalhaTabelaCarga>& pFalhas,
                                                  const std::set<int32_t>& pRecusadas) {
  std::map<int32_t, int32_t> dependentes;
  for (const auto& f : pFalhas)
    for (const int32_t d : LigadasCarga(f.Tabela, true)) dependentes.try_emplace(d, f.Tabela);
  for (const int32_t r : pRecusadas)
    for (const int32_t d : LigadasCarga(r, true)) dependentes.try_emplace(d, r);
  for (const auto& f : pFalhas) dependentes.erase(f.Tabela);
  return dependentes;
}

std::string MotivoDependenteCarga(int32_t pPrecisa) {
  return "Depende da tabela " + GetNomeTabela(pPrecisa) + ", que não foi concluída.";
}

}  // namespace

void TServicoCargaClass::IniciaPendenciasCarga() {
  std::map<int32_t, platform::TDateTime> guardadas;
  auto q = FDB->NewQuery();
  q->SQL().SetText(std::string(FConvencoes.LePendencias));
  for (q->Open(); !q->Eof(); q->Next()) guardadas[q->Fields(0).AsInteger()] = q->Fields(1).AsDateTime();
  q->Close();
  auto& run = PendenciasRunCarga();
  std::lock_guard trava(run.Trava);
  run.Guardadas = std::move(guardadas);
  run.Consultadas.clear();
  run.Falhas.clear();
  run.Recusadas.clear();
}

std::string TServicoCargaClass::JanelaPendenteCarga(int32_t pTabela, core::TJSONValue* pParametros) {
  core::TJSONValue* valor = nullptr;
  if (pParametros && pParametros->IsArray())
    for (auto& par : pParametros->GetArray())
      if (par.IsObject() && TJSONUtil::GetStr(&par, "Nome") == "dateHour_Inicio")
        valor = const_cast<core::TJSONValue*>(TJSONUtil::GetValue(&par, "Valor"));
  std::string inicio = valor && valor->IsString() ? std::string(valor->GetString()) : std::string();
  platform::TDateTime data = DataJanelaCarga(inicio);
  auto& run = PendenciasRunCarga();
  std::lock_guard trava(run.Trava);
  if (const auto g = run.Guardadas.find(pTabela); g != run.Guardadas.end() && data > 0 && g->second < data) {
    data = g->second;
    inicio = platform::FormatDateTimeBR(data);
    core::TJSONValue::AllocatorType alocador;
    valor->SetString(inicio.data(), static_cast<rapidjson::SizeType>(inicio.size()), alocador);
  }
  auto [c, nova] = run.Consultadas.try_emplace(pTabela, data);
  if (!nova) c->second = MenorInicioCarga(c->second, data);
  return inicio;
}

void TServicoCargaClass::RegistraPendenciaCarga(int32_t pTabela, const std::string& pInicio,
                                                const std::string& pMotivo) {
  if (pTabela == 0 || pTabela == kTabelaInicioCarga) return;
  {
    auto& run = PendenciasRunCarga();
    std::lock_guard trava(run.Trava);
    run.Falhas.push_back({pTabela, pInicio, pMotivo});
  }
  // The run's end writes them again with the windows of this run; until then a stop leaves
  // these.
  const platform::TDateTime data = DataJanelaCarga(pInicio);
  const platform::TDateTime inicio = data > 0 ? data : InicioTabelaInteiraCarga();
  try {
    GravaPendenciaCarga(FDBErro ? FDBErro : FDB, pTabela, inicio, pMotivo);
    for (const int32_t d : LigadasCarga(pTabela, true))
      GravaPendenciaCarga(FDBErro ? FDBErro : FDB, d, inicio, MotivoDependenteCarga(pTabela));
  } catch (const std::exception& e) {
    // The database gone too: the table is asked again all the same, the run not having
    // closed its window.
    TrataErro("RegistraPendenciaCarga", e.what(), GetNomeTabela(pTabela));
  }
}

void TServicoCargaClass::RegistraRecusaCarga(int32_t pTabela) {
  if (pTabela == 0 || TSituacaoImportacao::ObterInstancia()->ImportandoInconsistencia()) return;
  const auto necessarias = LigadasCarga(pTabela, false);
  platform::TDateTime inicio = 0;
  {
    auto& run = PendenciasRunCarga();
    std::lock_guard trava(run.Trava);
    if (run.Recusadas.count(pTabela)) return;
    // A refusal with every table it looks up whole is the back office's own inconsistency,
    // left to the failed rows' retry.
    const bool faltou = std::any_of(necessarias.begin(), necessarias.end(), [&](int32_t t) {
      return run.Guardadas.count(t) > 0 ||
             std::any_of(run.Falhas.begin(), run.Falhas.end(), [&](const TFalhaTabelaCarga& f) { return f.Tabela == t; });
    });
    if (!faltou) return;
    run.Recusadas.insert(pTabela);
    const auto c = run.Consultadas.find(pTabela);
    inicio = c != run.Consultadas.end() && c->second > 0 ? c->second : InicioTabelaInteiraCarga();
  }
  try {
    for (const int32_t d : LigadasCarga(pTabela, true))
      GravaPendenciaCarga(FDBErro ? FDBErro : FDB, d, inicio, MotivoDependenteCarga(pTabela));
  } catch (const std::exception& e) {
    TrataErro("RegistraRecusaCarga", e.what(), GetNomeTabela(pTabela));
  }
}

void TServicoCargaClass::GravaPendenciaCarga(const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                                             int32_t pTabela, platform::TDateTime pInicio, const std::string& pMotivo) {
  platform::TDateTime inicio = pInicio;
  {
    auto& run = PendenciasRunCarga();
    std::lock_guard trava(run.Trava);
    if (const auto g = run.Guardadas.find(pTabela); g != run.Guardadas.end())
      inicio = MenorInicioCarga(inicio, g->second);
    // Held from now on in this run too: a step that comes later is asked whatever its gate.
    run.Guardadas[pTabela] = inicio;
  }
  ExecutaNaTransacao(pDB, [&] {
    auto apaga = pDB->NewQuery();
    apaga->SQL().SetText(std::string(FConvencoes.ApagaPendencia));
    apaga->Params().ParamByName("tabela").SetAsInteger(pTabela);
    apaga->ExecSQL();
    auto insere = pDB->NewQuery();
    insere->SQL().SetText(std::string(FConvencoes.InserePendencia));
    insere->Params().ParamByName("tabela").SetAsInteger(pTabela);
    insere->Params().ParamByName("inicio").SetAsDateTime(inicio);
    insere->Params().ParamByName("motivo").SetAsString(pMotivo);
    insere->ExecSQL();
  });
}

bool TServicoCargaClass::TabelaPendenteCarga(const std::string& pTabela) {
  const int32_t codigo = GetCodigoTabela(pTabela);
  if (codigo == 0) return false;
  auto& run = PendenciasRunCarga();
  std::lock_guard trava(run.Trava);
  return std::any_of(run.Falhas.begin(), run.Falhas.end(),
                     [&](const TFalhaTabelaCarga& f) {
                       return f.Tabela == codigo || LigadasCarga(f.Tabela, true).count(codigo) > 0;
                     }) ||
         std::any_of(run.Recusadas.begin(), run.Recusadas.end(),
                     [&](int32_t r) { return LigadasCarga(r, true).count(codigo) > 0; });
}

bool TServicoCargaClass::IniciaEtapaDerivadaCarga(int32_t pTabela, platform::TDateTime pInicio,
                                                  const std::string& pMotivo) {
  bool refaz = false;
  {
    auto& run = PendenciasRunCarga();
    std::lock_guard trava(run.Trava);
    refaz = run.Guardadas.count(pTabela) > 0;
    // Asked in this run: its clean end lets the mark go.
    auto [c, nova] = run.Consultadas.try_emplace(pTabela, pInicio);
    if (!nova) c->second = MenorInicioCarga(c->second, pInicio);
  }
  try {
    GravaPendenciaCarga(FDB, pTabela, pInicio > 0 ? pInicio : InicioTabelaInteiraCarga(), pMotivo);
  } catch (const std::exception& e) {
    // A step that cannot be marked due must not begin: an interruption would leave it half
    // done with nothing to tell the next run.
    throw core::TVexollException(std::string("Erro ao gravar as tabelas pendentes da carga: ") + e.what() +
                                 " [IniciaEtapaDerivadaCarga]");
  }
  return refaz;
}

bool TServicoCargaClass::TabelaGuardadaCarga(int32_t pTabela) {
  auto& run = PendenciasRunCarga();
  std::lock_guard trava(run.Trava);
  return run.Guardadas.count(pTabela) > 0;
}

bool TServicoCargaClass::NecessariaRefeitaCarga(int32_t pTabela) {
  const auto necessarias = LigadasCarga(pTabela, false);
  auto& run = PendenciasRunCarga();
  std::lock_guard trava(run.Trava);
  return std::any_of(necessarias.begin(), necessarias.end(),
                     [&](int32_t t) { return run.Consultadas.count(t) > 0; });
}

void TServicoCargaClass::GravaPendenciasCarga() {
  // Table code → the start it holds back from now on, with the reason; 0: it lets go.
  std::map<int32_t, std::pair<platform::TDateTime, std::string>> novas;
  {
    auto& run = PendenciasRunCarga();
    std::lock_guard trava(run.Trava);
    const auto guardada = [&](int32_t pTabela) {
      const auto g = run.Guardadas.find(pTabela);
      return g == run.Guardadas.end() ? platform::TDateTime(0) : g->second;
    };
    for (const auto& [tabela, inicio] : run.Consultadas) novas[tabela] = {0, ""};
    const auto segura = [&](int32_t pTabela, platform::TDateTime pInicio, const std::string& pMotivo) {
      if (pInicio <= 0) return;
      auto& n = novas[pTabela];
      n.first = MenorInicioCarga(n.first, MenorInicioCarga(guardada(pTabela), pInicio));
      if (n.second.empty()) n.second = pMotivo;
    };
    // A table asked whole is due as much as a windowed one: nothing else asks it again when
    // its gate stays shut (the configuration unchanged).
    const auto inicioFalha = [](const std::string& pInicio) {
      const platform::TDateTime data = DataJanelaCarga(pInicio);
      return data > 0 ? data : InicioTabelaInteiraCarga();
    };
    for (const auto& f : run.Falhas) segura(f.Tabela, inicioFalha(f.Inicio), f.Motivo);
    // A table that looks up the rows that did not come waits with them: from its own start of
    // this run when it was asked (whole when it was asked whole), else from the failed
    // table's.
    for (const auto& [dependente, precisa] : DependentesFalhasCarga(run.Falhas, run.Recusadas)) {
      platform::TDateTime inicio = 0;
      for (const auto& f : run.Falhas)
        if (LigadasCarga(f.Tabela, true).count(dependente))
          inicio = MenorInicioCarga(inicio, inicioFalha(f.Inicio));
      for (const int32_t r : run.Recusadas)
        if (LigadasCarga(r, true).count(dependente)) {
          const auto c = run.Consultadas.find(r);
          inicio = MenorInicioCarga(inicio, c != run.Consultadas.end() && c->second > 0 ? c->second
                                                                                        : InicioTabelaInteiraCarga());
        }
      if (const auto c = run.Consultadas.find(dependente); c != run.Consultadas.end())
        inicio = c->second > 0 ? MenorInicioCarga(c->second, inicio) : InicioTabelaInteiraCarga();
      segura(dependente, inicio, MotivoDependenteCarga(precisa));
    }
  }
  if (novas.empty()) return;
  try {
    ExecutaNaTransacao(FDB, [&] {
      for (const auto& [tabela, pendente] : novas) {
        auto apaga = FDB->NewQuery();
        apaga->SQL().SetText(std::string(FConvencoes.ApagaPendencia));
        apaga->Params().ParamByName("tabela").SetAsInteger(tabela);
        apaga->ExecSQL();
        if (pendente.first <= 0) continue;
        auto insere = FDB->NewQuery();
        insere->SQL().SetText(std::string(FConvencoes.InserePendencia));
        insere->Params().ParamByName("tabela").SetAsInteger(tabela);
        insere->Params().ParamByName("inicio").SetAsDateTime(pendente.first);
        insere->Params().ParamByName("motivo").SetAsString(pendente.second);
        insere->ExecSQL();
      }
    });
  } catch (const std::exception& e) {
    // A window that cannot be held must not be let go: the run fails before it closes its own.
    throw core::TVexollException(std::string("Erro ao gravar as tabelas pendentes da carga: ") + e.what() +
                                 " [GravaPendenciasCarga]");
  }
}

void TServicoCargaClass::DescartaPendenciasCarga() {
  auto& run = PendenciasRunCarga();
  std::lock_guard trava(run.Trava);
  run.Guardadas.clear();
  run.Consultadas.clear();
  run.Falhas.clear();
  run.Recusadas.clear();
}

std::string TServicoCargaClass::SemDataHoraServidorCarga() {
  const std::string anterior = TSituacaoImportacao::ObterInstancia()->UltimoErro();
  return "Carga não realizada: não foi possível obter a data e hora do servidor da retaguarda (consulta de "
         "início da carga); nenhuma tabela foi consultada." +
         (anterior.empty() ? std::string() : "\r\n" + anterior);
}

std::string TServicoCargaClass::EncerraPendenciasCarga() {
  std::vector<TFalhaTabelaCarga> falhas;
  std::set<int32_t> recusadas;
  {
    auto& run = PendenciasRunCarga();
    std::lock_guard trava(run.Trava);
    falhas = run.Falhas;
    recusadas = run.Recusadas;
  }
  if (falhas.empty() && recusadas.empty()) return "";
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  std::string texto =
      "Carga finalizada com tabela(s) não concluída(s); serão consultadas novamente na próxima carga:";
  std::set<int32_t> vistas;
  for (const auto& f : falhas) {
    const std::string nome = GetNomeTabela(f.Tabela);
    texto += "\r\nTabela " + GetDescricaoTabela(f.Tabela) + " [" + nome + "]: " + f.Motivo;
    for (const auto& item : situacao->SituacaoImportacaoItens())
      if (GetCodigoTabela(item->Tabela()) == f.Tabela) {
        item->SetStatusConclusao(false);
        // A table asked twice (two price tables) keeps each reason.
        const std::string antes = vistas.count(f.Tabela) ? item->MensagemErro() + "\r\n" : "";
        item->SetMensagemErro(antes + f.Motivo);
      }
    vistas.insert(f.Tabela);
  }
  // The tables that look up the rows that did not come are due with them, and the POS reads
  // so.
  for (const auto& [dependente, precisa] : DependentesFalhasCarga(falhas, recusadas)) {
    const std::string nome = GetNomeTabela(dependente);
    const std::string motivo = MotivoDependenteCarga(precisa);
    texto += "\r\nTabela " + GetDescricaoTabela(dependente) + " [" + nome + "]: " + motivo;
    for (const auto& item : situacao->SituacaoImportacaoItens())
      if (GetCodigoTabela(item->Tabela()) == dependente) {
        item->SetStatusConclusao(false);
        if (item->MensagemErro().find(motivo) == std::string::npos)
          item->SetMensagemErro(item->MensagemErro().empty() ? motivo : item->MensagemErro() + "\r\n" + motivo);
      }
  }
  return texto;
}

}  // namespace vx::dataload
