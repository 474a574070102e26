#pragma once
// The V&SPague gateway: card payments through the V&SPague client agent, a program on this
// or another machine reached over one TCP connection. Each operation is a conversation
// ("iniciar" ... "finalizar") of frame pairs; the agent asks the operator for what it needs
// through collection frames, which the gateway answers through its two events and the
// component's messages.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "payment/gateways/tefd_class.h"
#include "payment/gateways/vespague/vespague_cmd.h"

namespace vx::devices {
class TTCPClientSocket;
}

namespace vx::payment::gateways {

class TZUZiTEFDRespVeSPague;

// ItemSelecionado: the 0-based option chosen; outside the options means none.
using TZUZiTEFDVeSPagueExibeMenu =
    std::function<void(const std::string& Titulo, const std::vector<std::string>& Opcoes,
                       const std::vector<std::string>& Memo, int32_t& ItemSelecionado)>;
// Tipo: the agent's field type letter ('N' a number); Digitado: the operator confirmed.
using TZUZiTEFDVeSPagueObtemCampo = std::function<void(const std::string& Titulo, const std::string& Mascara,
                                                       char Tipo, std::string& Resposta, bool& Digitado)>;

class TZUZiTEFDVeSPague : public TZUZiTEFDClass {
 public:
  explicit TZUZiTEFDVeSPague(TZUZiTEFD& pTEFD);
  ~TZUZiTEFDVeSPague() override;

  // --- settings ---
  std::string Aplicacao, AplicacaoVersao, AplicacaoTela;
  // The agent's program is the base's GPExeName; these are its arguments (server and port).
  std::string GPExeParams;
  std::string EnderecoIP = "127.0.0.1";
  std::string Porta = "60906";
  bool TemPendencias = false;
  std::string Estabelecimento, Loja, Terminal, ComputadorNome, ComputadorEndereco;
  std::string TransacaoADM;
  std::string TransacaoCRT = "Cartao Vender";
  std::string TransacaoCHQ = "Cheque Consultar";
  std::string TransacaoCNC = "Administracao Cancelar";
  std::string TransacaoOpcao;
  std::string TransacaoReImpressao = "Administracao Reimprimir";
  std::string TransacaoPendente = "Administracao Pendente";
  std::string TransacaoPix;
  // Seconds the agent's answer to one frame is awaited in all; then the agent is told to
  // stop and the operation fails.
  int32_t EsperaResp = EsperaRespostaPadraoTEF();
  TZUZiTEFDVeSPagueExibeMenu OnExibeMenu;
  TZUZiTEFDVeSPagueObtemCampo OnObtemCampo;

  // Milliseconds of one receive wait, between two calls of the component's wait event.
  int32_t TimeOut() const { return FTimeOut; }
  // EZUZiTEFDErro "Valor mínimo deve ser 100" under 100.
  void SetTimeOut(int32_t pValor);

  // --- the base's steps and flows ---
#include "payment/gateways/vespague/tefd_vespague_sobreposicoes.inc"

  // The document data read on the pin pad; empty when the agent gives none.
  std::string ObtemDadosPinPad(const std::string& pTipoDocumento);

  // --- the agent protocol ---
  // Each answers the connection's WinSock error code, 0 for success.
  int Conectar();
  int DesConectar();
  void ServicoIniciar();
  void ServicoFinalizar();
  // Sends the request frame and waits for the agent's answer.
  void TransmiteCmd();
  void AvaliaErro(int32_t pRetorno);
  TZUZiTEFDVeSPagueCmd& ReqVS() { return fReqVS; }
  TZUZiTEFDVeSPagueCmd& RespVS() { return fRespVS; }
  bool Finalizado() const { return fFinalizado; }
  // The frame terminator: CR LF TAB TAB CR LF TAB TAB TAB CR LF TAB TAB CR LF TAB.
  static const std::string& Terminador();

 private:
  TZUZiTEFDRespVeSPague& RespVeSPague();
  int32_t FazerRequisicao(const std::string& pTransacao, const std::string& pHeader,
                          const std::vector<std::string>& pListaParams, std::string pDocumento,
                          const platform::Decimal& pValor);
  int32_t ContinuarRequisicao(bool pImprimirComprovantes = true);
  // A card or cheque payment: checked, started, followed, then registered or given up.
  bool Pagamento(const std::string& pTransacao, const std::string& pHeader, const std::vector<std::string>& pLinhas,
                 const std::string& pIndiceFPG_ECF, const std::string& pDocumentoVinculado,
                 const platform::Decimal& pValor);
  void ProcessarColeta();
  void ExecutarTranscaoPendente(const std::string& pNSU, const platform::Decimal& pValor);
  void FinalizarTranscaoPendente();
  // The agent's lines of the request record (its name=value lines, not its intpos fields),
  // taken out of the record.
  std::vector<std::string> LinhasReq();
  // Sends "executar" of a kept "name|sequence" with the given retorno.
  void ExecutaFinalizacao(const std::string& pFinalizacao, int32_t pRetorno);
  // One frame out, reconnecting once when the connection was lost.
  void EnviaFrame();
  // The interrupt frame: a collection reply with automacao_coleta_retorno 9.
  void EnviaInterrupcao();
  // "Endereço: ..." CR LF "Porta: ..." CR LF "Erro: code-description".
  std::string DescricaoErroSocket(int pErro) const;
  // Keyboard and mouse unlocked around an operator prompt.
  template <class F>
  void SemBloqueio(F pAcao);

  int32_t FTimeOut = 1000;
  std::unique_ptr<devices::TTCPClientSocket> fSocket;
  int fUltimoErro = 0;
  TZUZiTEFDVeSPagueCmd fReqVS, fRespVS;
  bool fFinalizado = true;
  bool fCancelandoTransacao = false;
};

}  // namespace vx::payment::gateways
