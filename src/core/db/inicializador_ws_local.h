#pragma once
// Loading the settings into the process singleton at start and whenever the data load
// starts, and the environment record: what the local POS database says about this
// installation and this terminal. The record is one object for the process; the data-load
// thread and the SOAP threads read and write it, so every field sits behind a lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/datetime.h"
#include "platform/seam.h"

namespace vx::core {

class TConexaoVexollPOSBancoDAO;
class TDBQuery;

class TInicializadorWSLocal {
 public:
  // Replaces the singleton's settings with the program folder's ini and sets
  // AcessoBancoDeDadosPOS.
  static void CarregarIni();
  // Writes the singleton's [BancoDados] settings to the current folder's ini, when loaded.
  static void GravarIni();
  static void CarregarGravarIni();
  // Clears the singleton's messages, loads the settings, writes them back when the
  // database is not fully configured, then tests the POS database (InicializaBancoDeDados
  // unless a test was set). Any failure is raised again as a plain error with the same message.
  static void Inicializar();

  // What tests put in place of the POS database test that ends Inicializar; unset,
  // InicializaBancoDeDados runs.
  static platform::Seam<void()>& TesteBancoDeDados();

  // The process's environment record, created empty on first use.
  static std::shared_ptr<TInicializadorWSLocal> GetDadosAmbiente();

  // A new query on pDB holding the environment SQL of the schema the settings name
  // (NovoPOS); the caller opens it.
  static std::shared_ptr<TDBQuery> MontaQueryAmbiente(const std::shared_ptr<TConexaoVexollPOSBancoDAO>& pDB);
  // Copies the open environment query's first row; nothing for an empty or absent query.
  void InicializaDadosAmbiente(const std::shared_ptr<TDBQuery>& pQuery);
  // Reads the environment row (its failure to open propagates) and the terminal row of
  // this machine (failures from there on are logged through TrataErro).
  void InicializaConfiguracaoAmbiente(const std::shared_ptr<TConexaoVexollPOSBancoDAO>& pDB);
  // Opens and closes the POS database with the settings; BaseFoiInicializada tells
  // whether it opened. A failure is logged and leaves the flag as it was.
  void InicializaBancoDeDados();
  // Logs "ERRO [WS TInicializadorWSLocal <pMetodo>]:" CR LF <pErro> and returns that text.
  static std::string TrataErro(const std::string& pMetodo, const std::string& pErro);

  std::string URL() const { return Le(FURL); }
  void SetURL(const std::string& v) { Grava(FURL, v); }
  std::string ID() const { return Le(FID); }
  void SetID(const std::string& v) { Grava(FID, v); }
  int64_t TimeOutCarga() const { return Le(FTimeOutCarga); }
  void SetTimeOutCarga(int64_t v) { Grava(FTimeOutCarga, v); }
  platform::TDateTime UltimaCarga() const { return Le(FUltimaCarga); }
  void SetUltimaCarga(platform::TDateTime v) { Grava(FUltimaCarga, v); }
  std::string CodECF() const { return Le(FCodECF); }
  void SetCodECF(const std::string& v) { Grava(FCodECF, v); }
  std::string CodFilial() const { return Le(FCodFilial); }
  void SetCodFilial(const std::string& v) { Grava(FCodFilial, v); }
  int64_t IDFilial() const { return Le(FIDFilial); }
  void SetIDFilial(int64_t v) { Grava(FIDFilial, v); }
  bool ReplicaEstoque() const { return Le(FReplicaEstoque); }
  void SetReplicaEstoque(bool v) { Grava(FReplicaEstoque, v); }
  std::string CodEstoque() const { return Le(FCodEstoque); }
  void SetCodEstoque(const std::string& v) { Grava(FCodEstoque, v); }
  std::string CNPJInstalacao() const { return Le(FCNPJInstalacao); }
  void SetCNPJInstalacao(const std::string& v) { Grava(FCNPJInstalacao, v); }
  int32_t RegimeFiscal() const { return Le(FRegimeFiscal); }
  void SetRegimeFiscal(int32_t v) { Grava(FRegimeFiscal, v); }
  int64_t ECFTabPreID() const { return Le(FECFTabPreID); }
  void SetECFTabPreID(int64_t v) { Grava(FECFTabPreID, v); }
  bool BaseZerada() const { return Le(FBaseZerada); }
  void SetBaseZerada(bool v) { Grava(FBaseZerada, v); }
  platform::TDateTime PrimeiraCarga() const { return Le(FPrimeiraCarga); }
  void SetPrimeiraCarga(platform::TDateTime v) { Grava(FPrimeiraCarga, v); }
  std::string ChaveBanco() const { return Le(FChaveBanco); }
  void SetChaveBanco(const std::string& v) { Grava(FChaveBanco, v); }
  std::string ECFTabPreChave() const { return Le(FECFTabPreChave); }
  void SetECFTabPreChave(const std::string& v) { Grava(FECFTabPreChave, v); }
  bool BaseForcadaLaboratorio() const { return Le(FBaseForcadaLaboratorio); }
  void SetBaseForcadaLaboratorio(bool v) { Grava(FBaseForcadaLaboratorio, v); }
  bool BaseDeDadosPOSValida() const { return Le(FBaseDeDadosPOSValida); }
  void SetBaseDeDadosPOSValida(bool v) { Grava(FBaseDeDadosPOSValida, v); }
  std::string Usuario() const { return Le(FUsuario); }
  void SetUsuario(const std::string& v) { Grava(FUsuario, v); }
  std::string NumeroSerieAmbiente() const { return Le(FNumeroSerieAmbiente); }
  void SetNumeroSerieAmbiente(const std::string& v) { Grava(FNumeroSerieAmbiente, v); }
  int64_t IdUnidadeDeNegocio() const { return Le(FIdUnidadeDeNegocio); }
  void SetIdUnidadeDeNegocio(int64_t v) { Grava(FIdUnidadeDeNegocio, v); }
  std::string EcfNumeroSerie() const { return Le(FEcfNumeroSerie); }
  void SetEcfNumeroSerie(const std::string& v) { Grava(FEcfNumeroSerie, v); }
  int64_t IdEstoque() const { return Le(FIdEstoque); }
  void SetIdEstoque(int64_t v) { Grava(FIdEstoque, v); }
  bool AutoAtendimento() const { return Le(FAutoAtendimento); }
  void SetAutoAtendimento(bool v) { Grava(FAutoAtendimento, v); }
  int64_t TimeOutConsulta() const { return Le(FTimeOutConsulta); }
  void SetTimeOutConsulta(int64_t v) { Grava(FTimeOutConsulta, v); }
  bool BaseFoiInicializada() const { return Le(FBaseFoiInicializada); }
  void SetBaseFoiInicializada(bool v) { Grava(FBaseFoiInicializada, v); }
  std::string ChaveParticipante() const { return Le(FChaveParticipante); }
  void SetChaveParticipante(const std::string& v) { Grava(FChaveParticipante, v); }
  std::string Documento() const { return Le(FDocumento); }
  void SetDocumento(const std::string& v) { Grava(FDocumento, v); }

  // True unless RegimeFiscal is 1 or 2.
  bool RegimeFiscalEletronico() const;
  // "P" when the settings' NovoPOS is on, else "C".
  static std::string CodigoConsultaRetaguarda();

 private:
  template <class T>
  T Le(const T& campo) const {
    std::lock_guard lock(FLock);
    return campo;
  }
  template <class T>
  void Grava(T& campo, const T& v) {
    std::lock_guard lock(FLock);
    campo = v;
  }

  mutable std::mutex FLock;
  std::string FURL;
  std::string FID;
  int64_t FTimeOutCarga = 0;
  platform::TDateTime FUltimaCarga;
  std::string FCodECF;
  std::string FCodFilial;
  int64_t FIDFilial = 0;
  bool FReplicaEstoque = false;
  std::string FCodEstoque;
  std::string FCNPJInstalacao;
  int32_t FRegimeFiscal = 0;
  int64_t FECFTabPreID = 0;
  bool FBaseZerada = false;
  platform::TDateTime FPrimeiraCarga;
  std::string FChaveBanco;
  std::string FECFTabPreChave;
  bool FBaseForcadaLaboratorio = false;
  bool FBaseDeDadosPOSValida = false;
  std::string FUsuario;
  std::string FNumeroSerieAmbiente;
  int64_t FIdUnidadeDeNegocio = 0;
  std::string FEcfNumeroSerie;
  int64_t FIdEstoque = 0;
  bool FAutoAtendimento = false;
  int64_t FTimeOutConsulta = 0;
  bool FBaseFoiInicializada = false;
  std::string FChaveParticipante;
  std::string FDocumento;
};

}  // namespace vx::core
