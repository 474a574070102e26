#pragma once
// The process-wide state of the running data load, and the report of records that failed
// to load. The load thread writes the status while SOAP threads copy it, so the status and
// all its items sit behind one lock: every read, update and copy takes it, and a copy is a
// snapshot of one moment.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/vexoll_list.h"
#include "core/vexoll_object.h"

namespace vx::dataload {

// The one lock of the load status and its items.
std::mutex& TravaSituacaoImportacao();

// A field of the status or of an item, read or written under the lock.
template <class T>
T LeSituacao(const T& campo) {
  std::lock_guard lock(TravaSituacaoImportacao());
  return campo;
}
template <class T>
void GravaSituacao(T& campo, const T& valor) {
  std::lock_guard lock(TravaSituacaoImportacao());
  campo = valor;
}

// One table query of the run. Total... are the figures of the status rows; Numero... the
// running counters of the import. Times are "dd/mm/yyyy hh:mm:ss" or empty.
class TSituacaoImportacaoItem : public core::TVexollObject {
 public:
  std::string Tabela() const { return LeSituacao(FTabela); }
  void SetTabela(const std::string& v) { GravaSituacao(FTabela, v); }
  std::string DescricaoTabela() const { return LeSituacao(FDescricaoTabela); }
  void SetDescricaoTabela(const std::string& v) { GravaSituacao(FDescricaoTabela, v); }
  int64_t TotalRegistrosImportar() const { return LeSituacao(FTotalRegistrosImportar); }
  void SetTotalRegistrosImportar(int64_t v) { GravaSituacao(FTotalRegistrosImportar, v); }
  int64_t TotalRegistrosImportados() const { return LeSituacao(FTotalRegistrosImportados); }
  void SetTotalRegistrosImportados(int64_t v) { GravaSituacao(FTotalRegistrosImportados, v); }
  int64_t TotalInconsistencias() const { return LeSituacao(FTotalInconsistencias); }
  void SetTotalInconsistencias(int64_t v) { GravaSituacao(FTotalInconsistencias, v); }
  int64_t NumeroRegistrosImportados() const { return LeSituacao(FNumeroRegistrosImportados); }
  void SetNumeroRegistrosImportados(int64_t v) { GravaSituacao(FNumeroRegistrosImportados, v); }
  int64_t NumeroInconsistencias() const { return LeSituacao(FNumeroInconsistencias); }
  void SetNumeroInconsistencias(int64_t v) { GravaSituacao(FNumeroInconsistencias, v); }
  std::string HoraInicioConsulta() const { return LeSituacao(FHoraInicioConsulta); }
  std::string HoraTerminoConsulta() const { return LeSituacao(FHoraTerminoConsulta); }
  std::string HoraInicioImportacao() const { return LeSituacao(FHoraInicioImportacao); }
  std::string HoraTerminoImportacao() const { return LeSituacao(FHoraTerminoImportacao); }
  bool StatusConclusao() const { return LeSituacao(FStatusConclusao); }
  void SetStatusConclusao(bool v) { GravaSituacao(FStatusConclusao, v); }
  std::string MensagemErro() const { return LeSituacao(FMensagemErro); }
  void SetMensagemErro(const std::string& v) { GravaSituacao(FMensagemErro, v); }
  std::string DescricaoComplementarTabela() const { return LeSituacao(FDescricaoComplementarTabela); }
  void SetDescricaoComplementarTabela(const std::string& v) { GravaSituacao(FDescricaoComplementarTabela, v); }

  // Add 1 to the running counter.
  void AtualizaNumeroRegistrosImportados();
  void AtualizaNumeroInconsistencias();
  // Stamp the time with the clock's present time.
  void AtualizaHoraInicioConsulta();
  void AtualizaHoraTerminoConsulta();
  void AtualizaHoraInicioImportacao();
  void AtualizaHoraTerminoImportacao();

 private:
  friend class TSituacaoImportacao;
  friend struct TSituacaoImportacaoItemRemoto;

  void Carimba(std::string& pHora);

  std::string FTabela;
  std::string FDescricaoTabela;
  int64_t FTotalRegistrosImportar = 0;
  int64_t FTotalRegistrosImportados = 0;
  int64_t FTotalInconsistencias = 0;
  int64_t FNumeroRegistrosImportados = 0;
  int64_t FNumeroInconsistencias = 0;
  std::string FHoraInicioConsulta;
  std::string FHoraTerminoConsulta;
  std::string FHoraInicioImportacao;
  std::string FHoraTerminoImportacao;
  bool FStatusConclusao = false;
  std::string FMensagemErro;
  std::string FDescricaoComplementarTabela;
};

class TSituacaoImportacao : public core::TVexollObject {
 public:
  // The process's one status, made on first use.
  static std::shared_ptr<TSituacaoImportacao> ObterInstancia();
  // There is only the process's status: this constructor refuses to make another.
  TSituacaoImportacao();

  // The first item whose table name and complementary description equal these (in upper
  // case): its totals and error text become the ones given. With none, a new item with
  // zero counts and the catalogue description of the table is appended (the figures given
  // are not stored on it) and the current-row counter goes back to 0.
  std::shared_ptr<TSituacaoImportacaoItem> AtualizaSitucacaoTabela(const std::string& pTabela,
                                                                    int64_t pTotalRegistrosImportados,
                                                                    const std::string& pDescricaoComplementarTabela,
                                                                    const std::string& pMensagemErro,
                                                                    int64_t pTotalInconsistencias);
  // Concludes the first unconcluded item of the table (upper case); nothing when none.
  void AtualizaConclusaoTabela(const std::string& pTabela);
  // Adds 1 to the current-row counter.
  void AtualizaRegistroAtual();
  // The items as they are now, in list order.
  std::vector<std::shared_ptr<TSituacaoImportacaoItem>> SituacaoImportacaoItens() const;
  // Forgets the items of earlier runs (the driver's choice at the start of a run).
  void LimpaItens();
  // The status of a new run, set whole under the lock so that a reader never sees part of
  // the last run's: no items, nothing counted, no errors, started at pHoraInicioCarga.
  void IniciaNovaCarga(const std::string& pHoraInicioCarga);

  std::string TabelaAtual() const { return LeSituacao(FTabelaAtual); }
  void SetTabelaAtual(const std::string& v) { GravaSituacao(FTabelaAtual, v); }
  std::string HoraInicioCarga() const { return LeSituacao(FHoraInicioCarga); }
  void SetHoraInicioCarga(const std::string& v) { GravaSituacao(FHoraInicioCarga, v); }
  std::string HoraFimCarga() const { return LeSituacao(FHoraFimCarga); }
  void SetHoraFimCarga(const std::string& v) { GravaSituacao(FHoraFimCarga, v); }
  int64_t RegistroAtual() const { return LeSituacao(FRegistroAtual); }
  void SetRegistroAtual(int64_t v) { GravaSituacao(FRegistroAtual, v); }
  int64_t TotalRegistros() const { return LeSituacao(FTotalRegistros); }
  void SetTotalRegistros(int64_t v) { GravaSituacao(FTotalRegistros, v); }
  std::string DescricaoTabela() const { return LeSituacao(FDescricaoTabela); }
  void SetDescricaoTabela(const std::string& v) { GravaSituacao(FDescricaoTabela, v); }
  bool InicializouImportacao() const { return LeSituacao(FInicializouImportacao); }
  void SetInicializouImportacao(bool v) { GravaSituacao(FInicializouImportacao, v); }
  bool FinalizouImportacao() const { return LeSituacao(FFinalizouImportacao); }
  void SetFinalizouImportacao(bool v) { GravaSituacao(FFinalizouImportacao, v); }
  bool ImportandoInconsistencia() const { return LeSituacao(FImportandoInconsistencia); }
  void SetImportandoInconsistencia(bool v) { GravaSituacao(FImportandoInconsistencia, v); }
  std::string UltimoErro() const { return LeSituacao(FUltimoErro); }
  void SetUltimoErro(const std::string& v) { GravaSituacao(FUltimoErro, v); }
  std::string ErroCritico() const { return LeSituacao(FErroCritico); }
  void SetErroCritico(const std::string& v) { GravaSituacao(FErroCritico, v); }

 private:
  friend struct TSituacaoImportacaoRemoto;
  struct TInstancia {};
  explicit TSituacaoImportacao(TInstancia);


  std::string FTabelaAtual;
  std::string FHoraInicioCarga;
  std::string FHoraFimCarga;
  int64_t FRegistroAtual = 0;
  int64_t FTotalRegistros = 0;
  std::string FDescricaoTabela;
  std::vector<std::shared_ptr<TSituacaoImportacaoItem>> FSituacaoImportacaoItens;
  bool FInicializouImportacao = false;
  bool FFinalizouImportacao = false;
  bool FImportandoInconsistencia = false;
  std::string FUltimoErro;
  std::string FErroCritico;
};

// One record that failed to load: its table, the error and, as the key, the record's key.
class TRegistrosInconsistentesItem : public core::TVexollObject {
 public:
  TRegistrosInconsistentesItem() = default;
  TRegistrosInconsistentesItem(std::string pTabela, std::string pMensagem, const std::string& pChave)
      : core::TVexollObject(pChave), Tabela(std::move(pTabela)), Mensagem(std::move(pMensagem)) {}
  std::string Tabela;
  std::string Mensagem;
};

class TRegistrosInconsistentes : public core::TVexollObject {
 public:
  core::TVexollList<TRegistrosInconsistentesItem> RegistrosInconsistentesItens;
};

}  // namespace vx::dataload
