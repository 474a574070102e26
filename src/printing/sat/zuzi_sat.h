#pragma once
// TZUZiSAT: the component that holds a CF-e-SAT sale and its cancellation and prints their
// extracts through the extract printer linked to it; with its configuration records, the
// device status and answer records and its own log. The dialogue with a SAT device is not
// part of this program: the model is only stored and no library is bound.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/security/ssl_opcoes.h"
#include "platform/exception.h"
#include "printing/sat/cfe_canc.h"
#include "printing/sat/cfe_modelo.h"
#include "printing/sat/sat_tipos.h"

namespace vx::invoice {
class TDFeSSL;
}

namespace vx::printing {

class TZUZiSATExtratoClass;
class TZUZiSAT;

class EZUZiSATErro : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EZUZiSATErro"; }
};

// The base of the components that can own others (only ownership is used).
class TZUZiComponent {
 public:
  virtual ~TZUZiComponent() = default;
  virtual std::string ClassName() const { return "TZUZiComponent"; }
  std::string Name;
};

class TZUZiSATConfig : public TZUZiComponent {
 public:
  // Only a TZUZiSAT may own it.
  explicit TZUZiSATConfig(TZUZiComponent* AOwner);
  std::string ClassName() const override { return "TZUZiSATConfig"; }

  std::string emit_CNPJ;
  invoice::TdfeRegTrib emit_cRegTrib = invoice::TdfeRegTrib::RTSimplesNacional;
  invoice::TdfeRegTribISSQN emit_cRegTribISSQN = invoice::TdfeRegTribISSQN::RTISSMicroempresaMunicipal;
  std::string emit_IE, emit_IM;
  invoice::TdfeindRatISSQN emit_indRatISSQN = invoice::TdfeindRatISSQN::irSim;
  std::string ide_CNPJ;
  int32_t ide_numeroCaixa = 0;
  double infCFe_versaoDadosEnt = 0.07;
  invoice::TdfeTipoAmbiente ide_tpAmb = invoice::TdfeTipoAmbiente::taHomologacao;
  uint16_t PaginaDeCodigo = 0;  // Clear leaves it
  std::string ArqSchema;

  bool EhUTF8() const { return PaginaDeCodigo == 65001; }
  void SetEhUTF8(bool AValue);
  core::TSSLXmlSignLib XmlSignLib() const { return FXmlSignLib; }
  // Handed to the owner's SSL as well.
  void SetXmlSignLib(core::TSSLXmlSignLib AValue);
  void Clear();

 private:
  TZUZiSAT& FOwner;
  core::TSSLXmlSignLib FXmlSignLib = core::xsNone;
};

class TZUZiSATConfigArquivos : public TZUZiComponent {
 public:
  explicit TZUZiSATConfigArquivos(TZUZiComponent* AOwner);
  std::string ClassName() const override { return "TZUZiSATConfigArquivos"; }

  std::string PrefixoArqCFe = "AD";
  std::string PrefixoArqCFeCanc = "ADC";
  bool SalvarCFe = false;
  bool SalvarCFeCanc = false;
  bool SalvarEnvio = false;
  bool SepararPorCNPJ = false;
  bool SepararPorAno = false;  // Clear leaves it
  bool SepararPorModelo = false;

  // An empty folder becomes the program folder's "Cancelamentos", "Vendas" or "Enviado",
  // and is kept; a folder is stored without its trailing delimiter.
  std::string PastaCFeCancelamento();
  void SetPastaCFeCancelamento(const std::string& AValue);
  std::string PastaCFeVenda();
  void SetPastaCFeVenda(const std::string& AValue);
  std::string PastaEnvio();  // Clear leaves it
  void SetPastaEnvio(const std::string& AValue);

  // A day folder always sits in a month folder.
  bool SepararPorMes() const { return FSepararPorMes; }
  void SetSepararPorMes(bool AValue);
  bool SepararPorDia() const { return FSepararPorDia; }
  void SetSepararPorDia(bool AValue);

  // The folder a document file goes to, with a trailing '/'; a date of 0 is now.
  std::string CalcPath(const std::string& APath, const std::string& CNPJ, platform::TDateTime Data);
  void Clear();

 private:
  TZUZiSAT& FOwner;
  std::string FPastaCFeCancelamento, FPastaCFeVenda, FPastaEnvio;
  bool FSepararPorMes = false;
  bool FSepararPorDia = false;
};

std::string StatusLanToStr(TZUZiSATStatusLan AValue);
// "CONECTADO" in any letter case; anything else is not connected.
TZUZiSATStatusLan StrToStatusLan(const std::string& AValue);
std::string NivelBateriaToStr(TZUZiSATNivelBateria AValue);
// Letter case aside; a text outside the table gives the first value.
TZUZiSATNivelBateria StrToNivelBateria(const std::string& AValue);
std::string EstadoOperacaoToStr(TZUZiSATEstadoOperacao AValue);
TZUZiSATEstadoOperacao StrToEstadoOperacao(const std::string& AValue);

class TZUZiSATStatus {
 public:
  platform::TDateTime CERT_EMISSAO, CERT_VENCIMENTO, DH_ATUAL, DH_CFe, DH_ULTIMA;
  TZUZiSATEstadoOperacao ESTADO_OPERACAO = TZUZiSATEstadoOperacao::opDESBLOQUEADO;
  std::string LAN_MAC, LISTA_FINAL, LISTA_INICIAL, MT_TOTAL, MT_USADA;
  TZUZiSATNivelBateria NIVEL_BATERIA = TZUZiSATNivelBateria::batALTO;
  std::string NSERIE;
  TZUZiSATStatusLan STATUS_LAN = TZUZiSATStatusLan::lanCONECTADO;
  std::string ULTIMO_CFe, VER_LAYOUT, VER_SB;
  void Clear();
};

class TZUZiSATResposta {
 public:
  int32_t codigoDeErro = 0;
  int32_t numeroSessao = 0;
  int32_t codigoDeRetorno = 0;
  std::string mensagemRetorno;
  int32_t codigoSEFAZ = 0;
  std::string mensagemSEFAZ;
  std::vector<std::string> RetornoLst;  // the answer's fields

  const std::string& RetornoStr() const { return FRetornoStr; }
  // Parses a SAT answer of fields separated by "|".
  void SetRetornoStr(const std::string& AValue);
  void Clear();

 private:
  std::string FRetornoStr;
};

using TLoteCFeCollection = invoice::TColecao<TCFe>;

class TZUZiSAT : public TZUZiComponent {
 public:
  TZUZiSAT();
  ~TZUZiSAT() override;
  TZUZiSAT(const TZUZiSAT&) = delete;
  TZUZiSAT& operator=(const TZUZiSAT&) = delete;
  std::string ClassName() const override { return "TZUZiSAT"; }

  TCFe CFe;
  TCFeCanc CFeCanc;
  TZUZiSATStatus Status;
  TZUZiSATResposta Resposta;
  std::string ArqLOG;  // empty: no log
  std::string PrefixoCFe = "CFe";
  TLoteCFeCollection LoteCFe;
  TLoteCFeCancCollection LoteCFeCanc;
  std::function<void(const std::string& ALog, bool& Tratado)> OnGravarLog;
  std::function<void(TZUZiSAT& Sender)> OnAguardandoRespostaChange;
  // May change the folder CalcPath gives.
  std::function<void(std::string& APath, const std::string& CNPJ, platform::TDateTime Data)> OnCalcPath;

  TZUZiSATConfig& Config() { return *FConfig; }
  TZUZiSATConfigArquivos& ConfigArquivos() { return *FConfigArquivos; }
  invoice::TDFeSSL& SSL() { return *FSSL; }

  // The link is mutual: the extract's SAT is this component.
  TZUZiSATExtratoClass* Extrato() const { return FExtrato; }
  void SetExtrato(TZUZiSATExtratoClass* AValue);

  const std::string& NomeDLL() const { return FNomeDLL; }
  // A folder alone gets "SAT.DLL".
  void SetNomeDLL(const std::string& AValue);
  TZUZiSATModelo Modelo() const { return FModelo; }
  void SetModelo(TZUZiSATModelo AValue);
  bool Inicializado() const { return FInicializado; }
  bool AguardandoResposta() const { return FAguardandoResposta; }
  void SetAguardandoResposta(bool AValue);

  void ImprimirExtrato();
  void ImprimirExtratoResumido();
  void ImprimirExtratoCancelamento();
  void VerificaCondicoesImpressao(bool EhCancelamento = false);

  // Offered to OnGravarLog, else written by GravaLog in the log's single-byte text.
  void DoLog(const std::string& AString);
  // One line "dd/mm/yy hh:nn:ss:zzz - " + the text; nothing without ArqLOG, and a failed
  // write is ignored.
  void GravaLog(const std::string& AString);

 private:
  friend class TZUZiSATExtratoClass;
  std::unique_ptr<TZUZiSATConfig> FConfig;
  std::unique_ptr<TZUZiSATConfigArquivos> FConfigArquivos;
  std::unique_ptr<invoice::TDFeSSL> FSSL;
  TZUZiSATExtratoClass* FExtrato = nullptr;  // not owned; the extract unlinks itself when it goes
  std::string FNomeDLL;
  TZUZiSATModelo FModelo = TZUZiSATModelo::satNenhum;
  bool FInicializado = false;
  bool FAguardandoResposta = false;
  int32_t FnumeroSessao = 0;
  bool FValidarNumeroSessaoResposta = false;
  int32_t FNumeroTentativasValidarSessao = 1;
};

}  // namespace vx::printing
