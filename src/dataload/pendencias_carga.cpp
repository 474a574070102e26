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
  auto& run = PendenciasRunCarga();
  std::lock_guard trava(run.Trava);
  run.Falhas.push_back({pTabela, pInicio, pMotivo});
}

bool TServicoCargaClass::TabelaPendenteCarga(const std::string& pTabela) {
  const int32_t codigo = GetCodigoTabela(pTabela);
  auto& run = PendenciasRunCarga();
  std::lock_guard trava(run.Trava);
  return std::any_of(run.Falhas.begin(), run.Falhas.end(),
                     [&](const TFalhaTabelaCarga& f) { return f.Tabela == codigo; });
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
    for (const auto& f : run.Falhas) {
      const platform::TDateTime inicio = DataJanelaCarga(f.Inicio);
      segura(f.Tabela, inicio, f.Motivo);
      // A table that needs the rows that did not come waits with it, from its own start of
      // this run when it was asked, else from the held one's.
      for (const auto& d : kDependenciasCarga) {
        if (d.Precisa != f.Tabela) continue;
        const auto c = run.Consultadas.find(d.Codigo);
        const platform::TDateTime propria = c == run.Consultadas.end() ? platform::TDateTime(0) : c->second;
        if (c != run.Consultadas.end() && propria <= 0) continue;  // asked whole, no window
        segura(d.Codigo, MenorInicioCarga(propria, inicio),
               "Depende da tabela " + GetNomeTabela(f.Tabela) + ", que não foi concluída.");
      }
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

std::string TServicoCargaClass::SemDataHoraServidorCarga() {
  const std::string anterior = TSituacaoImportacao::ObterInstancia()->UltimoErro();
  return "Carga não realizada: não foi possível obter a data e hora do servidor da retaguarda (consulta de "
         "início da carga); nenhuma tabela foi consultada." +
         (anterior.empty() ? std::string() : "\r\n" + anterior);
}

std::string TServicoCargaClass::EncerraPendenciasCarga() {
  std::vector<TFalhaTabelaCarga> falhas;
  {
    auto& run = PendenciasRunCarga();
    std::lock_guard trava(run.Trava);
    falhas = run.Falhas;
  }
  if (falhas.empty()) return "";
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  std::string texto =
      "Carga finalizada com tabela(s) não concluída(s); serão consultadas novamente na próxima carga:";
  std::set<int32_t> vistas;
  for (const auto& f : falhas) {
    const std::string nome = GetNomeTabela(f.Tabela);
    texto += "\r\nTabela " + GetDescricaoTabela(f.Tabela) + " [" + nome + "]: " + f.Motivo;
    const std::string chave = core::UpperCase(nome);
    for (const auto& item : situacao->SituacaoImportacaoItens())
      if (core::UpperCase(item->Tabela()) == chave) {
        item->SetStatusConclusao(false);
        // A table asked twice (two price tables) keeps each reason.
        const std::string antes = vistas.count(f.Tabela) ? item->MensagemErro() + "\r\n" : "";
        item->SetMensagemErro(antes + f.Motivo);
      }
    vistas.insert(f.Tabela);
  }
  return texto;
}

}  // namespace vx::dataload
