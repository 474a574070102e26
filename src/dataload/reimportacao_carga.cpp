// The re-import of the rows that earlier runs could not write: each active failed row is
// asked for again by its key and written with the importer the run uses for its table.
#include <algorithm>
#include <optional>

#include "core/db/db_dataset.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "dataload/reimportacao_carga_dados.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

// The importers other than the orchestrator's own, made once per re-import with the run's
// kind of load.
struct TImportadoresDaReimportacao {
  TImportadoresDaReimportacao(TServicoCargaPOS& pCarga, std::shared_ptr<core::TCfgBancodeDados> pCfg)
      : Participante(nullptr, pCfg), Produto(nullptr, pCfg) {
    for (TServicoCargaClass* i : {static_cast<TServicoCargaClass*>(&Participante),
                                  static_cast<TServicoCargaClass*>(&Produto)}) {
      i->SetEPrimeiraCarga(pCarga.EPrimeiraCarga());
      i->SetCargaCompleta(pCarga.CargaCompleta());
      i->SetGravarLogJSON(pCarga.GravarLogJSON());
    }
  }
  TServicoCargaParticipante Participante;
  TServicoCargaProduto Produto;
};


// The importers of the walk in progress, made when its first row needs them.
thread_local std::optional<TImportadoresDaReimportacao>* tImportadoresReimportacao = nullptr;

}  // namespace

void TServicoCargaPOS::ImportaInconsistencias() {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  situacao->SetImportandoInconsistencia(true);
  std::optional<TImportadoresDaReimportacao> importadores;
  tImportadoresReimportacao = &importadores;
  struct TFimReimportacao {
    ~TFimReimportacao() {
      tImportadoresReimportacao = nullptr;
      TSituacaoImportacao::ObterInstancia()->SetImportandoInconsistencia(false);
    }
  } fim;
  try {
    struct TFalha {
      int64_t Id;
      int32_t Tabela;
      std::string Chave;
    };
    std::vector<TFalha> falhas;
    if (const auto q = RetornaQueryCargaInconsistencia()) {
      for (; !q->Eof(); q->Next())
        falhas.push_back({q->Fields(0).AsLargeInt(), static_cast<int32_t>(q->Fields(1).AsLargeInt()),
                          q->Fields(3).AsString()});
      q->Close();
    }
    // A row that failed again has its record refreshed, and keeps it.
    for (const TFalha& f : falhas)
      if (const uint64_t antes = InconsistenciasRegistradas();
          ImportaInconsistenciasTabela(f.Tabela, f.Chave) && InconsistenciasRegistradas() == antes)
        ExcluiRegistroCargaInconsistencia(f.Id);
  } catch (const std::exception& e) {
    FalhaOperacao("ImportaInconsistencias", e);
  }
}

bool TServicoCargaPOS::ImportaInconsistenciasTabela(int32_t pCodigoTabela, const std::string& pValorChave) {
  const TReimportacaoCarga* reimportacao = ReimportacaoDaTabela(pCodigoTabela);
  // Without its key the query would bring the whole table: such a row stays in the report.
  if (reimportacao && !reimportacao->FiltroChave.empty() && core::Trim(pValorChave).empty()) return false;
  platform::TDateTime fim = 0;
  if (!core::TryStrToDateTime(RetornaDataHoraServidor(), fim) || fim <= 0) fim = platform::Now();
  if (!reimportacao) return false;

  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  const platform::TDateTime inicio = platform::TDateTime(platform::EncodeDate(2000, 1, 1).Value + platform::EncodeTime(0, 0, 1).Value);
  const auto filtro = [&](uint8_t pFiltro, const std::string& pValor) {
    return (reimportacao->Filtros & pFiltro) ? pValor : std::string();
  };
  auto parametros = MontaParametros(filtro(frFilial, ambiente->CodFilial()), filtro(frECF, ambiente->CodECF()),
                                    pValorChave, std::string(reimportacao->FiltroChave), "",
                                    filtro(frEstoque, ambiente->CodEstoque()),
                                    reimportacao->Janela == jrInicioFim ? fim : platform::TDateTime(0),
                                    reimportacao->Janela == jrNenhuma ? platform::TDateTime(0) : inicio);
  const auto arquivo = ConsultaDadosRetaguarda(GetCodigoConsultaRetaguardaNovoPOS(), pCodigoTabela, "",
                                               std::move(parametros), 1);
  std::optional<TImportadoresDaReimportacao> proprios;
  auto& importadores = tImportadoresReimportacao ? *tImportadoresReimportacao : proprios;
  if (!importadores) importadores.emplace(*this, FBancodeDados);
  constexpr int32_t kPlano = 36, kPlanoFilial = 38, kSaldo = 77;
  bool resultado = false;
  if (arquivo) {
    if (pCodigoTabela == kPlano) Configuracao().SetFormulaAtualizacaoPlano(LeFormulaSQL("UPDATE_PLANO"));
    TImportadoresReimportacao destino{Configuracao(), importadores->Participante, importadores->Produto};
    resultado = reimportacao->Importa(destino, arquivo.get());
  }
  if (pCodigoTabela == kPlanoFilial)
    Configuracao().TrataPlanosValidosNaFilial(ambiente->IdUnidadeDeNegocio(), ambiente->IDFilial());
  if (pCodigoTabela == kSaldo)
    importadores->Produto.AtualizaSaldoProdutos(ambiente->CodFilial(), ambiente->CodEstoque(),
                                                GetDataParaInicioDaCarga());
  return resultado;
}

}  // namespace vx::dataload
