#pragma once
// DUVIvUZEClass: the base of every fiscal printer model driver. It gives the drivers the
// command cycle over the component's device channel (guard checks, transmission, reading
// the answer against a deadline that slides with every byte, retry questions, the serial
// log), the contract of virtual operations with their defaults, the fiscal tables with
// their lookups, report printing in copies and the wait-message window.
//
// Threads: SOAP calls arrive on many threads. One lock per driver serialises the commands;
// a command that starts while another runs is refused with EZUZiECFOcupado, as it is when
// it re-enters on the same thread through an event handler. Settings and handlers are set
// while no command runs.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/operador.h"
#include "fiscalprinter/driver/componente.h"
#include "fiscalprinter/driver/dados_rz.h"
#include "fiscalprinter/driver/ecf_tipos.h"
#include "fiscalprinter/driver/rodape.h"
#include "fiscalprinter/driver/tabelas.h"
#include "platform/datetime.h"
#include "platform/decimal.h"

namespace vx::devices {
class TZUZiDevice;
}

namespace vx::fiscalprinter {

// Where the not-implemented message sends the reader for help.
extern const char* const kEnderecoForum;

// The CAT52 file name: the identifier cut or padded with "1" to 3, the serial's last 5
// characters padded with zeros, ".", then day, month and two-digit year as one character each
// (0-9, then A-Z, Z beyond). "EP", "ABC0001234", 31/12/2009 give "EP101234.VC9".
std::string NomeArqCAT52(const std::string& CAT52ID, const std::string& NumSerie, platform::TDateTime DtMov);

class DUVIvUZEClass {
 public:
  // Raises EZUZiECFErro "Essa Classe deve ser instanciada por DUVIvUZE" without an owner.
  // The owner's device becomes the driver's and goes back to its defaults.
  explicit DUVIvUZEClass(IZUZiECFComponente* AOwner);
  DUVIvUZEClass(const DUVIvUZEClass&) = delete;
  DUVIvUZEClass& operator=(const DUVIvUZEClass&) = delete;
  virtual ~DUVIvUZEClass();

#include "fiscalprinter/driver/driver_virtuais.inc"

  // --- command cycle
  std::string EnviaComando(const std::string& cmd);
  std::string EnviaComando(const std::string& cmd, int32_t lTimeOut);
  std::string EnviaComando(const std::string& cmd, int32_t lTimeOut, int32_t lTempoInicioMsg);
  void GravaLog(const std::string& AString, bool Traduz = false);
  // Hands the error to OnMsgErro when one is assigned; raises it otherwise.
  template <class E>
  void GeraErro(const E& e) {
    if (fsOnMsgErro) {
      fsOnMsgErro(e);
      return;
    }
    throw e;
  }
  void AtivarPorta();
  void DesativarPorta();
  void SetAtivo(bool valor);
  bool Ativo() const { return fpAtivo; }

  // --- events the drivers raise
  void DoOnMsgPoucoPapel(const std::string& Mensagem = "");
  void DoOnErrorSemPapel();
  bool DoOnMsgRetentar(const std::string& Mensagem, const std::string& Situacao);
  void DoOnChequeEstado(DUVIvUZECHQEstado Estado, bool& Continuar);

  [[noreturn]] void ErroAbstract(const std::string& NomeProcedure);

  // --- tables (loaded through the component the first time they are asked for)
  std::shared_ptr<DUVIvUZEAliquotas> GetAliquotas();
  std::shared_ptr<DUVIvUZETotalizadoresNaoTributados> GetTotalizadoresNaoTributados();
  std::shared_ptr<DUVIvUZEFormasPagamento> GetFormasPagamentos();
  std::shared_ptr<DUVIvUZERelatoriosGerenciais> GetRelatoriosGerenciais();
  std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> GetComprovantesNaoFiscais();
  std::shared_ptr<DUVIvUZEUnidadesMedida> GetUnidadesMedida();
  // Sum of the totalisers coded the prefix followed by a digit 1-9, rounded to cents.
  double SomaTotalizadorNaoTributadoIndice(const std::string& Indice);

  // --- the day's closing data
  // The record the last GetDadosReducaoZ (or the model's last-reduction reading) filled.
  DUVIvUZEDadosRZ& DadosReducaoZClass() { return *fpDadosReducaoZ; }
  // Clears the record and reads the printer's clock and identity into it, each read through
  // the component; a failed read leaves its field absent.
  void InitDadosUltimaReducaoZ();

  // --- reports and the wait window
  void CupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                      const std::string& CodComprovanteNaoFiscal, const platform::Decimal& Valor,
                      const std::vector<std::string>& Relatorio, int32_t Vias);
  void RelatorioGerencial(const std::vector<std::string>& Relatorio, int32_t Vias, int32_t Indice);
  void PausarRelatorio(int32_t Via);
  void ImprimirLinhaALinha(const std::string& Texto, const std::string& Cmd);
  bool FormMsgDoProcedure(const std::function<void()>& AProcedure, char TeclaParaFechar);
  void FormMsgPinta(const std::string& Texto);
  bool FormMsgExibe();
  void BlockInput(bool Block, bool LimpaBuffer);
  TZUZiFormMsgEstado FormMsgEstado() const;
  // The window's key and close callbacks.
  bool FormMsgKeyPress(char& Key);
  bool FormMsgCloseQuery() const;
  // Whether the read loop drives the wait window; a port search turns it off while it runs.
  void SetFormMsgControla(bool v) { fsFormMsgControla = v; }

  // --- properties
  devices::TZUZiDevice* Device() const { return fpDevice; }
  IZUZiECFComponente& Owner() const { return *fpOwner; }
  devices::DUVIvUZEConfigBarras& ConfigBarras() { return fpOwner->ConfigBarras(); }
  int32_t GetTimeOut() const;
  // The span of the clock an answer may take: pSegundos (the device time-out when omitted)
  // stretched by the test time scale, which is 1 outside tests. Every deadline a driver renews
  // while it reads goes through here, so a busy test machine stretches them all alike.
  platform::TDateTime PrazoResposta() const;
  static platform::TDateTime PrazoResposta(double pSegundos);
  void SetTimeOut(int32_t segundos);
  int32_t GetVelocidade() const;
  void SetVelocidade(int32_t baud);
  std::string GetPathDLL() const;
  void SetPathDLL(const std::string& v) { fsPathDLL = v; }
  int32_t GetNumMaxLinhasRodape() const { return fpNumMaxLinhasRodape; }
  bool AguardandoResposta() const { return fsAguardandoResposta; }
  void SetAguardandoResposta(bool valor);
  // The raw bytes of the last command and answer; read between commands.
  std::string ComandoEnviado() const;
  std::string RespostaComando() const;
  std::string ComandoLOG() const;
  void SetComandoLOG(const std::string& valor);
  DUVIvUZEConsumidor& Consumidor() { return *fpConsumidor; }
  DUVIvUZERodape& InfoRodapeCupom() { return *fpInfoRodapeCupom; }
  void SetInfoRodapeCupom(std::shared_ptr<DUVIvUZERodape> r) { fpInfoRodapeCupom = std::move(r); }
  TZUZiInformacoes& RespostasComando() { return *fpRespostasComando; }

  bool Retentar() const { return fsRetentar; }
  void SetRetentar(bool v) { fsRetentar = v; }
  bool ControlePorta() const { return fsControlePorta; }
  void SetControlePorta(bool v) { fsControlePorta = v; }
  bool BloqueiaMouseTeclado() const { return fsBloqueiaMouseTeclado; }
  void SetBloqueiaMouseTeclado(bool v) { fsBloqueiaMouseTeclado = v; }
  bool ExibeMensagem() const { return fsExibeMensagem; }
  void SetExibeMensagem(bool v) { fsExibeMensagem = v; }
  int32_t TempoInicioMsg() const { return fsTempoInicioMsg; }
  void SetTempoInicioMsg(int32_t v) { fsTempoInicioMsg = v; }
  int32_t IntervaloAposComando() const { return fsIntervaloAposComando; }
  void SetIntervaloAposComando(int32_t v) { fsIntervaloAposComando = v; }
  const std::string& MsgAguarde() const { return fsMsgAguarde; }
  void SetMsgAguarde(const std::string& v) { fsMsgAguarde = v; }
  const std::string& MsgTrabalhando() const { return fsMsgTrabalhando; }
  void SetMsgTrabalhando(const std::string& v) { fsMsgTrabalhando = v; }
  const std::string& MsgRelatorio() const { return fsMsgRelatorio; }
  void SetMsgRelatorio(const std::string& v) { fsMsgRelatorio = v; }
  int32_t PausaRelatorio() const { return fsPausaRelatorio; }
  void SetPausaRelatorio(int32_t v) { fsPausaRelatorio = v; }
  int32_t LinhasEntreCupons() const { return fsLinhasEntreCupons; }
  void SetLinhasEntreCupons(int32_t v) { fsLinhasEntreCupons = v; }
  int32_t MaxLinhasBuffer() const { return fsMaxLinhasBuffer; }
  void SetMaxLinhasBuffer(int32_t v) { fsMaxLinhasBuffer = v; }
  const std::string& MsgPausaRelatorio() const { return fsMsgPausaRelatorio; }
  void SetMsgPausaRelatorio(const std::string& v) { fsMsgPausaRelatorio = v; }
  int32_t MsgPoucoPapel() const { return fsMsgPoucoPapel; }
  void SetMsgPoucoPapel(int32_t v) { fsMsgPoucoPapel = v; }
  bool DescricaoGrande() const { return fsDescricaoGrande; }
  void SetDescricaoGrande(bool v) { fsDescricaoGrande = v; }
  const std::string& Operador() const { return fsOperador; }
  void SetOperador(const std::string& v) { fsOperador = v; }
  bool AguardaImpressao() const { return fsAguardaImpressao; }
  void SetAguardaImpressao(bool v) { fsAguardaImpressao = v; }
  bool IgnorarErroSemPapel() const { return fpIgnorarErroSemPapel; }
  void SetIgnorarErroSemPapel(bool v) { fpIgnorarErroSemPapel = v; }
  bool IgnorarTagsFormatacao() const { return fpIgnorarTagsFormatacao; }
  void SetIgnorarTagsFormatacao(bool v) { fpIgnorarTagsFormatacao = v; }
  bool ArredondaPorQtd() const { return fpArredondaPorQtd; }
  void SetArredondaPorQtd(bool v) { fpArredondaPorQtd = v; }
  bool ArredondaItemMFD() const { return fpArredondaItemMFD; }
  void SetArredondaItemMFD(bool v) { fpArredondaItemMFD = v; }
  int32_t DecimaisPreco() const { return fpDecimaisPreco; }
  int32_t DecimaisQtd() const { return fpDecimaisQtd; }
  uint16_t PaginaDeCodigo() const { return fpPaginaDeCodigo; }
  void SetPaginaDeCodigo(uint16_t v) { fpPaginaDeCodigo = v; }
  const std::string& ArqLOG() const { return fpArqLOG; }
  void SetArqLOG(const std::string& v) { fpArqLOG = v; }
  int32_t Colunas() const { return fpColunas; }
  const std::string& RFDID() const { return fpRFDID; }
  bool MFD() const { return fpMFD; }
  bool Termica() const { return fpTermica; }
  bool IdentificaConsumidorRodape() const { return fpIdentificaConsumidorRodape; }
  bool ModoPreVenda() const { return fpModoPreVenda; }
  void SetModoPreVenda(bool v) { fpModoPreVenda = v; }

  void SetOnMsgErro(DUVIvUZEExibeErroEvent e) { fsOnMsgErro = std::move(e); }
  void SetOnMsgAguarde(DUVIvUZEMsgAguarde e) { fsOnMsgAguarde = std::move(e); }
  const DUVIvUZEMsgAguarde& OnMsgAguarde() const { return fsOnMsgAguarde; }
  void SetOnAguardandoRespostaChange(TNotifyEvent e) { fsOnAguardandoRespostaChange = std::move(e); }
  void SetOnMsgPoucoPapel(TNotifyEvent e) { fsOnMsgPoucoPapel = std::move(e); }
  void SetOnErrorSemPapel(TNotifyEvent e) { fsOnErrorSemPapel = std::move(e); }
  void SetOnMsgRetentar(DUVIvUZEMsgRetentar e) { fsOnMsgRetentar = std::move(e); }
  const DUVIvUZEMsgRetentar& OnMsgRetentar() const { return fsOnMsgRetentar; }
  void SetOnChequeEstado(DUVIvUZEOnChequeEstado e) { fsOnChequeEstado = std::move(e); }
  void SetOnGravarLog(TZUZiGravarLog e) { fpOnGravarLog = std::move(e); }

 protected:
  // The model's name put in a message's "%s".
  std::string FormataModelo(const std::string& texto);
  // Reads the answer into fpRespostaComando; what LeResposta runs, in the window or not.
  void DoLeResposta();
  // The command lock for a driver that runs its own cycle past EnviaComando; refused with
  // EZUZiECFOcupado, as a command is, while another thread's command holds the printer.
  std::unique_lock<std::recursive_mutex> TravaComando();
  // The exchange of a model that frames each command and reads one answer: the last command
  // and answer forgotten, the frame sent
  // (again while the operator asks for a retry), a pause of `pausaMs` for the printer to take
  // it, the answer read into fpRespostaComando.
  void TrocaQuadro(const std::string& frame, int32_t pausaMs);
  // The end of an exchange the model has decoded: with no `erro`, the pause between commands
  // and the answer; a paper-out (`semPapel`) is logged, goes to OnErrorSemPapel and gives the
  // answer too; any other error is raised as the printer's.
  std::string ConcluiResposta(const std::string& resposta, const std::string& erro, bool semPapel);

  bool fsRetentar = true;
  bool fsControlePorta = false;
  bool fsBloqueiaMouseTeclado = true;
  bool fsExibeMensagem = true;
  int32_t fsTempoInicioMsg = 3;
  int32_t fsIntervaloAposComando = 100;
  std::string fsMsgAguarde = "Aguardando a resposta da Impressora: %d segundos";
  std::string fsMsgTrabalhando = "Impressora está trabalhando";
  std::string fsMsgRelatorio = "Imprimindo %s  %dª Via ";
  int32_t fsPausaRelatorio = 5;
  int32_t fsLinhasEntreCupons = 7;
  int32_t fsMaxLinhasBuffer = 0;
  std::string fsMsgPausaRelatorio = "Destaque a %dª via, <ENTER> proxima, %d seg.";
  int32_t fsMsgPoucoPapel = 30;
  bool fsDescricaoGrande = false;
  DUVIvUZEExibeErroEvent fsOnMsgErro;
  DUVIvUZEMsgAguarde fsOnMsgAguarde;
  std::atomic<bool> fsAguardandoResposta{false};
  TNotifyEvent fsOnAguardandoRespostaChange;
  TNotifyEvent fsOnMsgPoucoPapel;
  TNotifyEvent fsOnErrorSemPapel;
  DUVIvUZEMsgRetentar fsOnMsgRetentar;
  DUVIvUZEOnChequeEstado fsOnChequeEstado;
  std::string fsOperador;
  int32_t fsBytesRec = 0;
  bool fsAguardaImpressao = false;
  std::unique_ptr<core::IJanelaAguarde> fsFormMsg;
  std::function<void()> fsFormMsgProcedureAExecutar;
  char fsFormMsgTeclaParaFechar = 0;
  TZUZiFormMsgEstado fsFormMsgEstado = fmsNenhum;  // under fFormMsgLock
  bool fsFormMsgControla = true;
  std::string fsFormMsgException;
  bool fsUsandoBlockInput = false;
  const std::vector<std::string>* fsRelatorio = nullptr;
  uint16_t fsVias = 0;
  int32_t fsIndiceRG = 0;
  std::string fsPathDLL;
  std::shared_ptr<DUVIvUZERodape> fpInfoRodapeCupom = std::make_shared<DUVIvUZERodape>();
  std::shared_ptr<TZUZiInformacoes> fpRespostasComando = std::make_shared<TZUZiInformacoes>();
  devices::TZUZiDevice* fpDevice = nullptr;
  IZUZiECFComponente* fpOwner = nullptr;
  bool fpAtivo = false;
  int32_t fpColunas = 48;
  int32_t fpNumMaxLinhasRodape = 8;
  uint16_t fpPaginaDeCodigo = 0;
  std::string fpRFDID;
  std::string fpModeloStr = "Não Definido";
  std::string fpComandoEnviado;   // written by the command holding fComandoLock
  std::string fpRespostaComando;  // written by the command holding fComandoLock
  platform::TDateTime fpUltimaMsgPoucoPapel = 0;
  DUVIvUZEEstado fpEstado = estNaoInicializada;
  bool fpArredondaPorQtd = false;
  bool fpArredondaItemMFD = false;
  bool fpIgnorarErroSemPapel = false;
  bool fpIgnorarTagsFormatacao = false;
  int32_t fpDecimaisPreco = 3;
  int32_t fpDecimaisQtd = 3;
  std::string fpArqLOG;
  std::string fpArqLOGRecusado;  // under fLogLock: the last path whose refusal was logged
  TZUZiGravarLog fpOnGravarLog;
  std::string fpComandoLOG;  // under fLogLock
  bool fpMFD = false;
  bool fpTermica = false;
  bool fpIdentificaConsumidorRodape = false;
  bool fpModoPreVenda = false;
  std::shared_ptr<DUVIvUZEAliquotas> fpAliquotas;
  std::shared_ptr<DUVIvUZETotalizadoresNaoTributados> fpTotalizadoresNaoTributados;
  std::shared_ptr<DUVIvUZEFormasPagamento> fpFormasPagamentos;
  std::shared_ptr<DUVIvUZERelatoriosGerenciais> fpRelatoriosGerenciais;
  std::shared_ptr<DUVIvUZEComprovantesNaoFiscais> fpComprovantesNaoFiscais;
  std::shared_ptr<DUVIvUZEUnidadesMedida> fpUnidadesMedida;
  std::shared_ptr<DUVIvUZEConsumidor> fpConsumidor = std::make_shared<DUVIvUZEConsumidor>();
  std::unique_ptr<DUVIvUZEDadosRZ> fpDadosReducaoZ = std::make_unique<DUVIvUZEDadosRZ>();

 private:
  // Held by the command in progress; recursive so that re-entry on the same thread reaches
  // the busy refusal instead of a deadlock.
  mutable std::recursive_mutex fComandoLock;
  mutable std::mutex fLogLock;
  mutable std::mutex fFormMsgLock;
  std::condition_variable fFormMsgMudou;

  void SetFormMsgEstado(TZUZiFormMsgEstado estado);
  void FormMsgTimer();
  // Prints the stored report through `lista`, inside the window when messages are shown.
  void ImprimeVias(const std::vector<std::string>& Relatorio, int32_t Vias, const std::function<void()>& lista);
  // The copies of an open report of the kind, `imprime` sending one copy; then the close.
  void ListaVias(const std::string& tipo, int32_t Vias, const std::function<void()>& imprime);
};

}  // namespace vx::fiscalprinter
