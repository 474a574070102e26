/*
 * Keeps the one load status of the process and makes the snapshots that the SOAP side hands out.
 * IniciaNovaCarga resets the status for a run, AtualizaSitucacaoTabela finds or adds a table's
 * item, counters and time stamps are updated on that item, and AtualizaConclusaoTabela concludes
 * it. One mutex, shared by the status and its items, covers these changes and the copies made of
 * them. The report of failed rows is converted at the end without the lock, since it is not part
 * of the status.
 */
#include "dataload/situacao_importacao.h"

#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "dataload/servico_carga.h"
#include "dataload/situacao_importacao_remoto.h"
#include "dataload/tabelas_carga.h"
#include "platform/datetime.h"

namespace vx::dataload {

// The mutex is not recursive: code that already holds it must use the F fields directly, since a
// getter, a setter or LeSituacao would lock it a second time on the same thread.
std::mutex& TravaSituacaoImportacao() {
  static std::mutex trava;
  return trava;
}

namespace {

// Whether an item's name stands for the table pTabela names: the catalogue knows a table under
// more than one name (its status name, "cartaotaxas", and its POS table's, "CartaoTaxa"), and
// the query and the import of one table name it each their way. A name the catalogue does not
// know matches itself alone.
class TMesmaTabelaSituacao {
 public:
  explicit TMesmaTabelaSituacao(const std::string& pTabela)
      : nome_(core::UpperCase(pTabela)), codigo_(GetCodigoTabela(pTabela)) {}
  bool operator()(const std::string& pItem) const {
    if (core::UpperCase(pItem) == nome_) return true;
    // Built for "cartaotaxas" and given "CartaoTaxa", the upper-case names differ but both have
    // the same catalogue code, so they match. Code 0 stands for an unknown name; without the test
    // against 0, two different unknown tables would count as one.
    return codigo_ != 0 && GetCodigoTabela(pItem) == codigo_;
  }

 private:
  std::string nome_;
  int32_t codigo_;
};

}  // namespace

void TSituacaoImportacaoItem::AtualizaNumeroRegistrosImportados() {
  // Reading, adding and writing happen under one lock. Calling the getter and then the setter
  // would take it twice and could lose a count made in between.
  std::lock_guard lock(TravaSituacaoImportacao());
  ++FNumeroRegistrosImportados;
}

void TSituacaoImportacaoItem::AtualizaNumeroInconsistencias() {
  std::lock_guard lock(TravaSituacaoImportacao());
  ++FNumeroInconsistencias;
}

void TSituacaoImportacaoItem::Carimba(std::string& pHora) {
  // The clock is read outside the lock: a test clock may take its time.
  GravaSituacao(pHora, platform::FormatDateTimeBR(platform::Now()));
}

void TSituacaoImportacaoItem::AtualizaHoraInicioConsulta() { Carimba(FHoraInicioConsulta); }
void TSituacaoImportacaoItem::AtualizaHoraTerminoConsulta() { Carimba(FHoraTerminoConsulta); }
void TSituacaoImportacaoItem::AtualizaHoraInicioImportacao() { Carimba(FHoraInicioImportacao); }
void TSituacaoImportacaoItem::AtualizaHoraTerminoImportacao() { Carimba(FHoraTerminoImportacao); }

std::shared_ptr<TSituacaoImportacao> TSituacaoImportacao::ObterInstancia() {
  // Plain new is used because make_shared could not reach the private constructor.
  static const std::shared_ptr<TSituacaoImportacao> instancia(new TSituacaoImportacao(TInstancia{}));
  return instancia;
}

TSituacaoImportacao::TSituacaoImportacao() {
  throw core::TVexollException(
      "Para obter uma instância de TSituacaoImportacao utilize  TSituacaoImportacao.GetInstance !");
}

TSituacaoImportacao::TSituacaoImportacao(TInstancia) {}

std::shared_ptr<TSituacaoImportacaoItem> TSituacaoImportacao::AtualizaSitucacaoTabela(
    const std::string& pTabela, int64_t pTotalRegistrosImportados, const std::string& pDescricaoComplementarTabela,
    const std::string& pMensagemErro, int64_t pTotalInconsistencias) {
  const std::string complemento = core::UpperCase(pDescricaoComplementarTabela);
  // Built before taking the lock, so the lock covers only the list.
  auto novo = std::make_shared<TSituacaoImportacaoItem>();
  novo->FTabela = pTabela;
  novo->FDescricaoTabela = GetDescricaoTabela(GetCodigoTabela(pTabela)) + pDescricaoComplementarTabela;
  novo->FDescricaoComplementarTabela = pDescricaoComplementarTabela;
  const TMesmaTabelaSituacao mesma(pTabela);

  std::lock_guard lock(TravaSituacaoImportacao());
  for (const auto& item : FSituacaoImportacaoItens) {
    // Both the table and the complement must match, so one table with two complements has two
    // items. A found item keeps its name, times, conclusion and running counters: with 5 rows
    // counted and a total of 7 given, FTotalRegistrosImportados becomes 7 and
    // FNumeroRegistrosImportados stays 5. The item built above is then dropped.
    if (mesma(item->FTabela) && core::UpperCase(item->FDescricaoComplementarTabela) == complemento) {
      item->FTotalRegistrosImportados = pTotalRegistrosImportados;
      item->FTotalInconsistencias = pTotalInconsistencias;
      item->FMensagemErro = pMensagemErro;
      return item;
    }
  }
  FSituacaoImportacaoItens.push_back(novo);
  FRegistroAtual = 0;
  return novo;
}

void TSituacaoImportacao::AtualizaConclusaoTabela(const std::string& pTabela) {
  // A table whose answer did not prove itself whole is never concluded, whichever step ends it.
  if (TServicoCargaClass::TabelaPendenteCarga(pTabela)) return;
  // A step ends its table whole: every item of it this run made (one per price table, or the
  // query's and the import's under two names of one table) is concluded, not the first alone.
  const TMesmaTabelaSituacao mesma(pTabela);
  std::lock_guard lock(TravaSituacaoImportacao());
  for (const auto& item : FSituacaoImportacaoItens)
    if (!item->FStatusConclusao && mesma(item->FTabela)) item->FStatusConclusao = true;
}

void TSituacaoImportacao::AtualizaRegistroAtual() {
  std::lock_guard lock(TravaSituacaoImportacao());
  ++FRegistroAtual;
}

std::vector<std::shared_ptr<TSituacaoImportacaoItem>> TSituacaoImportacao::SituacaoImportacaoItens() const {
  // Only the list is copied; the items are the live ones, so later updates show through them, and
  // they outlive a LimpaItens for as long as the caller holds them.
  return LeSituacao(FSituacaoImportacaoItens);
}

void TSituacaoImportacao::LimpaItens() {
  std::lock_guard lock(TravaSituacaoImportacao());
  FSituacaoImportacaoItens.clear();
}

void TSituacaoImportacao::IniciaNovaCarga(const std::string& pHoraInicioCarga) {
  std::lock_guard lock(TravaSituacaoImportacao());
  FSituacaoImportacaoItens.clear();
  FTabelaAtual.clear();
  FDescricaoTabela.clear();
  FUltimoErro.clear();
  FErroCritico.clear();
  FRegistroAtual = FTotalRegistros = 0;
  FHoraInicioCarga = pHoraInicioCarga;
  FHoraFimCarga.clear();
  // Started and not finished together mark a run under way; the flags change under the same lock
  // as the cleared fields.
  FInicializouImportacao = true;
  FFinalizouImportacao = false;
  FImportandoInconsistencia = false;
}

// --- copies

TSituacaoImportacaoItemRemoto::TSituacaoImportacaoItemRemoto(const TSituacaoImportacaoItem& pItem, TSobTrava)
    : Tabela(pItem.FTabela),
      DescricaoTabela(pItem.FDescricaoTabela),
      TotalRegistrosImportados(pItem.FTotalRegistrosImportados),
      TotalRegistrosImportar(pItem.FTotalRegistrosImportar),
      TotalInconsistencias(pItem.FTotalInconsistencias),
      NumeroRegistrosImportados(pItem.FNumeroRegistrosImportados),
      NumeroInconsistencias(pItem.FNumeroInconsistencias),
      HoraInicioConsulta(pItem.FHoraInicioConsulta),
      HoraTerminoConsulta(pItem.FHoraTerminoConsulta),
      HoraInicioImportacao(pItem.FHoraInicioImportacao),
      HoraTerminoImportacao(pItem.FHoraTerminoImportacao),
      StatusConclusao(pItem.FStatusConclusao),
      MensagemErro(pItem.FMensagemErro) {}

TSituacaoImportacaoItemRemoto::TSituacaoImportacaoItemRemoto(const TSituacaoImportacaoItem& pSituacaoImportacaoItem) {
  // The lock has to be held before the first field is read, which a member initializer list here
  // could not ensure. So the members start out empty, and the TSobTrava constructor, which takes
  // no lock itself, builds the copy that is assigned.
  std::lock_guard lock(TravaSituacaoImportacao());
  *this = TSituacaoImportacaoItemRemoto(pSituacaoImportacaoItem, TSobTrava{});
}

TSituacaoImportacaoRemoto::TSituacaoImportacaoRemoto(const TSituacaoImportacao& p) {
  std::lock_guard lock(TravaSituacaoImportacao());
  SituacaoImportacaoItens.reserve(p.FSituacaoImportacaoItens.size());
  // The lock is already held, so each item goes through the TSobTrava constructor; the
  // one-argument one would lock again. The {} is that tag, which make_shared could not forward, so
  // the copy is built first and then handed over.
  for (const auto& item : p.FSituacaoImportacaoItens)
    SituacaoImportacaoItens.push_back(
        std::make_shared<TSituacaoImportacaoItemRemoto>(TSituacaoImportacaoItemRemoto(*item, {})));
  TabelaAtual = p.FTabelaAtual;
  DescricaoTabela = p.FDescricaoTabela;
  InicializouImportacao = p.FInicializouImportacao;
  FinalizouImportacao = p.FFinalizouImportacao;
  HoraInicioCarga = p.FHoraInicioCarga;
  HoraFimCarga = p.FHoraFimCarga;
  RegistroAtual = p.FRegistroAtual;
  TotalRegistros = p.FTotalRegistros;
  ImportandoInconsistencia = p.FImportandoInconsistencia;
  // The last error is not part of this copy; getUltimoErro answers it.
  ErroCritico = p.FErroCritico;
}

// Only the message goes through RemoveCaracteresEspeciais; the table and the key are passed on
// unchanged.
TRegistrosInconsistentesItemRemoto::TRegistrosInconsistentesItemRemoto(const TRegistrosInconsistentesItem& p)
    : Tabela(p.Tabela), Mensagem(core::RemoveCaracteresEspeciais(p.Mensagem)), Chave(p.Chave()) {}

TRegistrosInconsistentesRemoto::TRegistrosInconsistentesRemoto(const TRegistrosInconsistentes& p) {
  for (const auto& item : p.RegistrosInconsistentesItens)
    SituacaoImportacaoItens.push_back(std::make_shared<TRegistrosInconsistentesItemRemoto>(*item));
  // The total is the number of rows copied, so three failed rows give 3 and an empty report gives
  // 0.
  TotalInconsistencias = static_cast<int32_t>(SituacaoImportacaoItens.size());
}

}  // namespace vx::dataload
