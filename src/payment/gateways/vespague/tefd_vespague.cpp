/*
 * Carries card operations to the V&SPague agent over one TCP connection, as frames closed by a
 * fixed terminator. Work happens inside a conversation that ServicoIniciar opens and
 * ServicoFinalizar ends, with fFinalizado telling which state it is in. An operation goes from
 * FazerRequisicao to ContinuarRequisicao, which answers the agent's prompts in ProcessarColeta and
 * fills Resp, and then to the processing of the receipt or to FinalizarRequisicao. The exchanges
 * share fReqVS and fRespVS: TransmiteCmd overwrites the answer each time, so what a caller still
 * needs must be copied before the next exchange. Confirming or undoing a kept transaction relies
 * on the "name|sequence" text stored with its answer.
 */
#include "payment/gateways/vespague/tefd_vespague.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "core/system_helpers.h"
#include "devices/channel/tcp_socket.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/valor_tef.h"
#include "payment/gateways/vespague/resp_vespague.h"
#include "payment/tefd.h"
#include "platform/parada.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways {

namespace {

constexpr int kWSAConexaoRecusada = 10061;
constexpr int kWSAConexaoReiniciada = 10054;
constexpr int kWSANaoConectado = 10057;
constexpr int kWSATempoEsgotado = 10060;
// Tries of the agent's start of a conversation and of its end before the gateway gives up.
constexpr int kTentativasServicoVS = 3;
// Used after the client program was started: with one second before each try, the port gets about
// ten seconds to open.
constexpr int kTentativasConexaoVS = 10;
// An agent that keeps answering "out of step" is not followed for ever: after this many
// corrected resends the exchange fails as out of step.
constexpr int kReenviosSequencialVS = 3;

// The agent's messages and logs name socket errors by their WinSock numbers.
int CodigoWinSockVS(int pErrno) {
  // Several errno values share one number on purpose of the reconnection in EnviaFrame, which
  // looks only for "reset" and "not connected": a broken pipe or an I/O error counts as the first,
  // a bad descriptor as the second. Unlisted values pass unchanged.
  switch (pErrno) {
    case 0: return 0;
    case ECONNREFUSED: return kWSAConexaoRecusada;
    case ECONNRESET: case EPIPE: case EIO: return kWSAConexaoReiniciada;
    case ENOTCONN: case EBADF: return kWSANaoConectado;
    case ETIMEDOUT: return kWSATempoEsgotado;
    case EHOSTUNREACH: return 10065;
    case ENETUNREACH: return 10051;
    case EADDRNOTAVAIL: return 10049;
    default: return pErrno;
  }
}

// Goes back to an errno for the system's text. The way back is not exact: a broken pipe became
// 10054 and is described as a connection reset.
std::string DescricaoWinSockVS(int pCodigo) {
  switch (pCodigo) {
    case 0: return "";
    case kWSAConexaoRecusada: return devices::DescreverErro(ECONNREFUSED);
    case kWSAConexaoReiniciada: return devices::DescreverErro(ECONNRESET);
    case kWSANaoConectado: return devices::DescreverErro(ENOTCONN);
    case kWSATempoEsgotado: return devices::DescreverErro(ETIMEDOUT);
    case 10065: return devices::DescreverErro(EHOSTUNREACH);
    case 10051: return devices::DescreverErro(ENETUNREACH);
    case 10049: return devices::DescreverErro(EADDRNOTAVAIL);
    default: return devices::DescreverErro(pCodigo);
  }
}

// The service's stop ends a pause as the call's error.
void EsperaVS(int pMilissegundos) {
  if (!platform::AguardaSemParada(std::chrono::milliseconds(pMilissegundos)))
    throw EZUZiTEFDErro(platform::kEsperaInterrompida);
}

// "name|sequence" of a kept transaction.
std::pair<std::string, int32_t> DivideFinalizacaoVS(const std::string& pFinalizacao) {
  // "Cartao Vender|12" gives the name "Cartao Vender" and sequence 12; a text without a bar is all
  // name, with sequence 0.
  const auto barra = pFinalizacao.find('|');
  if (barra == std::string::npos) return {pFinalizacao, 0};
  return {pFinalizacao.substr(0, barra), DecimalTEF(pFinalizacao.substr(barra + 1), 0)};
}

}  // namespace

// The request, answer and status file names stay empty because this gateway talks through a
// socket.
TZUZiTEFDVeSPague::TZUZiTEFDVeSPague(TZUZiTEFD& pTEFD) : TZUZiTEFDClass(pTEFD, "TZUZiTEFDVeSPague") {
  Name = "VeSPague";
  SetArqReq("");
  SetArqResp("");
  SetArqSTS("");
  SetArqTemp("");
  SetGPExeName("");
  // RespVeSPague casts Resp() to this type without a check, so an answer object of another type
  // must not be put in its place.
  SetResp(std::make_shared<TZUZiTEFDRespVeSPague>());
  SetTipo(gpVeSPague);
}

TZUZiTEFDVeSPague::~TZUZiTEFDVeSPague() {
  // Only the connection is closed; no "finalizar" is sent from here.
  if (fSocket) fSocket->CloseSocket();
}

const std::string& TZUZiTEFDVeSPague::Terminador() {
  // EnviaFrame appends these bytes and TransmiteCmd reads up to them, so both directions depend on
  // the exact sequence.
  static const std::string terminador = "\r\n\t\t\r\n\t\t\t\r\n\t\t\r\n\t";
  return terminador;
}

TZUZiTEFDRespVeSPague& TZUZiTEFDVeSPague::RespVeSPague() { return static_cast<TZUZiTEFDRespVeSPague&>(Resp()); }

// Gives mouse and keyboard back to the operator while a prompt's handler runs, then locks them
// again for the rest of the wait. If the handler throws, the second lock is skipped.
template <class F>
void TZUZiTEFDVeSPague::SemBloqueio(F pAcao) {
  TEFD().BloquearMouseTeclado(false);
  pAcao();
  TEFD().BloquearMouseTeclado(true);
}

// This is the length of one receive in TransmiteCmd, and so also how often the application is
// asked whether to interrupt. A refused value leaves the old one in force.
void TZUZiTEFDVeSPague::SetTimeOut(int32_t pValor) {
  if (pValor == FTimeOut) return;
  if (pValor < 100) throw EZUZiTEFDErro("Valor mínimo deve ser 100");
  FTimeOut = pValor;
}

std::string TZUZiTEFDVeSPague::AvisoPendentesACancelar() const {
  return "Há pelo menos uma transação PENDENTE.\r\nFavor realizar o DESFAZIMENTO no menu Administrativo "
         "-> pedende.\r\nCancelar o cupom fiscal!";
}

// The argument is ignored: this gateway works with two copies whatever is asked.
void TZUZiTEFDVeSPague::SetNumVias(int32_t) { TZUZiTEFDClass::SetNumVias(2); }

// --- connection and conversations --------------------------------------------------------

int TZUZiTEFDVeSPague::Conectar() {
  // The socket object is created once and reused for later connections. With exceptions off, a
  // failure shows up only in GetLastError, and the method returns it as a WinSock number, 0
  // meaning connected.
  if (!fSocket) {
    fSocket = std::make_unique<devices::TTCPClientSocket>();
    fSocket->SetRaiseExcept(false);
  }
  fSocket->CloseSocket();
  fSocket->Connect(EnderecoIP, Porta);
  fUltimoErro = CodigoWinSockVS(fSocket->GetLastError());
  return fUltimoErro;
}

// The socket object stays, merely closed, which is how ServicoIniciar and EnviaFrame notice that a
// new connection is needed. The conversation's flag is not touched: a caller that abandons the
// conversation must set fFinalizado itself.
int TZUZiTEFDVeSPague::DesConectar() {
  if (fSocket) fSocket->CloseSocket();
  fUltimoErro = 0;
  return 0;
}

std::string TZUZiTEFDVeSPague::DescricaoErroSocket(int pErro) const {
  return "Endereço: " + EnderecoIP + "\r\nPorta: " + Porta + "\r\nErro: " + std::to_string(pErro) + "-" +
         DescricaoWinSockVS(pErro);
}

// Does nothing while a conversation is open, so operations can call it first without checking. The
// agent must answer "iniciar" with return 1; otherwise it is asked again, three times in all.
void TZUZiTEFDVeSPague::ServicoIniciar() {
  if (!fFinalizado) return;
  // A connection given up after a conversation that would not end is opened again here.
  if (fSocket && !fSocket->IsOpen())
    if (const int erro = Conectar(); erro != 0)
      throw EZUZiTEFDErro("Erro ao conectar no V&SPague\r\n" + DescricaoErroSocket(erro));
  try {
    for (int tentativa = 1;; ++tentativa) {
      fFinalizado = false;
      fReqVS.SetServico("iniciar");
      fReqVS.AddParamString("aplicacao", Aplicacao);
      fReqVS.AddParamString("versao", AplicacaoVersao);
      fReqVS.AddParamString("aplicacao_tela", AplicacaoTela);
      fReqVS.AddParamString("terminal", Terminal);
      TransmiteCmd();
      // The request's number is only ever lowered to the agent's: request 7 answered with 5 goes
      // back to 5, while an answer of 9 changes nothing.
      if (fRespVS.Sequencial() < fReqVS.Sequencial()) fReqVS.SetSequencial(fRespVS.Sequencial());
      if (fRespVS.Retorno() == 1 && fRespVS.Servico() == "iniciar") break;
      // An agent that keeps refusing the conversation ends the operation instead of holding it.
      if (tentativa >= kTentativasServicoVS) {
        const std::string mensagem = fRespVS.GetParamString("mensagem");
        throw EZUZiTEFDErro(mensagem.empty() ? "V&SPague não iniciou o atendimento" : mensagem);
      }
    }
  } catch (...) {
    // A conversation that failed to open counts as ended, or the next ServicoIniciar would return
    // at once and send requests outside a conversation.
    fFinalizado = true;
    throw;
  }
}

void TZUZiTEFDVeSPague::ServicoFinalizar() {
  if (fFinalizado) return;
  // Set before the exchange, because a return of 9 makes AvaliaErro call this method again; the
  // flag turns that inner call into a no-op. It also means that a failed try is not repeated
  // unless the caller resets the flag, as FinalizarRequisicao does.
  fFinalizado = true;
  fReqVS.SetServico("finalizar");
  TransmiteCmd();
  if (fRespVS.Sequencial() < fReqVS.Sequencial()) fReqVS.SetSequencial(fRespVS.Sequencial());
}

// --- one exchange ------------------------------------------------------------------------

void TZUZiTEFDVeSPague::EnviaFrame() {
  // The frame is built once, so the copy sent after a reconnection is identical, sequence
  // included.
  const std::string frame = fReqVS.FrameEnvio();
  auto envia = [&]() -> int {
    if (!fSocket->IsOpen()) return kWSANaoConectado;
    fSocket->SendString(frame + Terminador());
    return CodigoWinSockVS(fSocket->GetLastError());
  };
  GravaLog("TRANSMITINDO ->\r\n" + platform::AnsiToUtf8(frame));
  int erro = envia();
  GravaLog("  TRANSMITIDO, (" + std::to_string(erro) + ") " + DescricaoWinSockVS(erro) + "\r\n");
  // Only a lost connection earns a second try, and just one, after a second's pause. Other errors,
  // and a failure of the second try, reach the caller as an exception.
  if (erro == kWSAConexaoReiniciada || erro == kWSANaoConectado) {
    GravaLog("** Tentando Re-conexao");
    DesConectar();
    EsperaVS(1000);
    erro = Conectar();
    if (erro == 0) erro = envia();
  }
  if (erro != 0) throw EZUZiTEFDErro("Erro ao Transmitir Comando para V&SPague\r\n" + DescricaoErroSocket(erro));
}

// Tells the agent to give up the current exchange: a collection frame with return 9 and the next
// sequence number. It only sends; an answer is read by whoever goes on waiting. The request held
// in fReqVS is lost.
void TZUZiTEFDVeSPague::EnviaInterrupcao() {
  const int32_t anterior = fReqVS.Sequencial();
  fReqVS.Clear();
  fReqVS.SetIsColeta(true);
  fReqVS.SetSequencial(anterior + 1);
  fReqVS.SetRetorno(9);
  EnviaFrame();
}

// Sends fReqVS and waits until fRespVS holds an answer that is not a sequence complaint to be
// corrected. It comes back normally for returns 0, 1 and 3, and for other returns that AvaliaErro
// finds no message for; callers therefore still check Retorno.
void TZUZiTEFDVeSPague::TransmiteCmd() {
  if (!fSocket) throw EZUZiTEFDErro("TEF " + Name + " não inicializado");
  // Cleared before sending, so a caller that swallows an error here does not then read the
  // previous exchange's answer as this one's.
  fRespVS.Clear();
  EnviaFrame();
  using Relogio = std::chrono::steady_clock;
  // Every slice of TimeOut gives the application its chance to interrupt; the whole wait is
  // bounded all the same, so an agent that went silent cannot hold the sale.
  auto limite = Relogio::now() + std::chrono::seconds(std::max(1, EsperaResp));
  int reenvios = 0;
  for (;;) {
    GravaLog("Aguardando Resposta do V&SPague");
    const std::string frame = fSocket->RecvTerminated(FTimeOut, Terminador());
    if (const int erro = CodigoWinSockVS(fSocket->GetLastError()); erro != 0) {
      GravaLog("<- ERRO, (" + std::to_string(erro) + ") " + DescricaoWinSockVS(erro));
      // The service's stop ended the wait for the agent: the connection goes as at a crash
      // (the agent keeps its transaction for the next start's settling) and the call answers
      // the stop's error.
      if (platform::ParadaPedida()) {
        DesConectar();
        // With the socket closed and this flag set, the next ServicoIniciar reconnects and sends
        // "iniciar" again.
        fFinalizado = true;
        throw EZUZiTEFDErro(platform::kEsperaInterrompida);
      }
      // Unlike in EnviaFrame there is no reconnection here: the request has already gone out, and
      // only a timeout keeps the loop waiting.
      if (erro != kWSATempoEsgotado)
        throw EZUZiTEFDErro("Erro ao Receber resposta do V&SPague\r\n" + DescricaoErroSocket(erro));
      bool interromper = false;
      if (TEFD().OnAguardaResp) TEFD().OnAguardaResp("23", 0, interromper);
      // The interruption does not leave the loop: the agent's reply to it is awaited like any
      // other answer.
      if (interromper) {
        GravaLog("** Interrompido pelo usuário **");
        EnviaInterrupcao();
      }
      if (Relogio::now() >= limite) {
        GravaLog("** Tempo limite de espera excedido **");
        // A failure to send is ignored because the connection is closed right after, and the
        // timeout is the error to report.
        try {
          EnviaInterrupcao();
        } catch (...) {
        }
        // What the agent still sends belongs to the abandoned exchange: a new connection
        // keeps it out of the next one.
        DesConectar();
        fFinalizado = true;
        throw EZUZiTEFDSTSInvalido("Tempo limite de espera excedido");
      }
      continue;
    }
    GravaLog("<- RECEBIDO\r\n" + platform::AnsiToUtf8(frame));
    fRespVS.SetFrameEnvio(frame);
    const int32_t retorno = fRespVS.Retorno();
    // The agent's answer carries the number it expects: if request 9 is answered with return 2 and
    // number 12, the same request goes again as 12 and the time limit starts anew. A fourth return
    // 2 in one exchange is passed on as an error.
    if (retorno == 2 && reenvios < kReenviosSequencialVS) {
      ++reenvios;
      fReqVS.SetSequencial(fRespVS.Sequencial());
      EnviaFrame();
      limite = Relogio::now() + std::chrono::seconds(std::max(1, EsperaResp));
      continue;
    }
    if (retorno == 2) GravaLog("** Sequencial fora de ordem após " + std::to_string(reenvios) + " reenvios **");
    // The agent is told first; AvaliaErro then ends the conversation and throws.
    if (retorno == 9) {
      GravaLog("** Erro de dados inválidos **");
      EnviaInterrupcao();
    }
    AvaliaErro(retorno);
    return;
  }
}

// Turns a refusal into an exception with the agent's own text, or with a fixed one for returns 2,
// 5, 8 and 9. The text is copied before ServicoFinalizar runs, since that exchange replaces
// fRespVS.
void TZUZiTEFDVeSPague::AvaliaErro(int32_t pRetorno) {
  if (pRetorno == 0 || pRetorno == 1 || pRetorno == 3) return;
  std::string mensagem = fRespVS.GetParamString(fRespVS.IsColeta() ? "automacao_coleta_mensagem" : "mensagem");
  if (mensagem.empty()) {
    if (pRetorno == 2)
      mensagem = "Sequencial Inválido";
    else if (pRetorno == 5 || pRetorno == 9)
      mensagem = "Parâmetros insuficientes ou inválidos";
    else if (pRetorno == 8)
      mensagem = "Tempo limite de espera excedido";
  }
  // A return such as 4 or 6 without a message passes quietly; callers recognise it as a failure
  // because it is 2 or more.
  if (mensagem.empty()) return;
  if (pRetorno == 9) {
    // EnviaInterrupcao left the request one number ahead, as a collection, so the number is set
    // back before "finalizar" goes out.
    fReqVS.SetSequencial(fReqVS.SequencialServico());
    // An error while ending must not hide the message that caused it.
    try {
      ServicoFinalizar();
    } catch (...) {
    }
  }
  throw EZUZiTEFDSTSInvalido(mensagem);
}

// --- start --------------------------------------------------------------------------------

void TZUZiTEFDVeSPague::Inicializar() {
  // Connects, opens a conversation and settles pending transactions. fpInicializado is set last,
  // so a failure at an earlier step leaves the gateway uninitialised and the next call starts
  // over.
  if (fpInicializado) return;
  // Both handlers are required up front because ProcessarColeta calls them without checking that
  // they are set.
  if (!OnExibeMenu) throw EZUZiTEFDErro("Evento \"OnExibeMenu\" não programado");
  if (!OnObtemCampo) throw EZUZiTEFDErro("Evento \"OnObtemCampo\" não programado");
  int erro = Conectar();
  // Only a refused connection, where nothing listens on the port, leads to starting the client. A
  // timeout or an unreachable host fails at once, and so does a different error during the
  // retries.
  if (erro == kWSAConexaoRecusada && AutoAtivarGP && !GPExeName().empty() && !GPExeParams.empty()) {
    AtivarGP();
    for (int tentativa = 0; erro == kWSAConexaoRecusada && tentativa < kTentativasConexaoVS; ++tentativa) {
      EsperaVS(1000);
      GravaLog("Tentativa de conexão " + std::to_string(tentativa));
      DesConectar();
      erro = Conectar();
    }
  }
  if (erro != 0) throw EZUZiTEFDErro("Erro ao conectar no V&SPague\r\n" + DescricaoErroSocket(erro));
  GravaLog(Name + " Inicializado VeSPague");
  ServicoIniciar();
  VerificarTransacoesPendentesClass(true);
  fpInicializado = true;
}

// Starts the client program with GPExeParams split at blanks: "host port" becomes two arguments.
// Quotes have no special meaning, so a single argument cannot contain a blank.
void TZUZiTEFDVeSPague::AtivarGP() {
  if (GPExeName().empty()) throw EZUZiTEFDErro("Linha de comando de execuçao do V&SPague Cliente não definida");
  if (GPExeParams.empty())
    throw EZUZiTEFDErro(
        "Parametros de Execução para o V&SPague Cliente não informados\r\nEspecifique: IPSerividor Porta  "
        "Exemplo:\r\n200.111.222.333 65432");
  GravaLog("Ativando V&SPague Client: " + GPExeName() + " " + GPExeParams);
  // The parameters are separate arguments of the program, never a shell's command line.
  std::vector<std::string> comando{GPExeName()};
  for (std::size_t i = 0; i < GPExeParams.size();) {
    while (i < GPExeParams.size() && platform::IsBlank(GPExeParams[i])) ++i;
    std::size_t fim = i;
    while (fim < GPExeParams.size() && !platform::IsBlank(GPExeParams[fim])) ++fim;
    if (fim > i) comando.push_back(GPExeParams.substr(i, fim - i));
    i = fim;
  }
  // A failed start is only logged; the caller finds out when its connection tries go on being
  // refused.
  if (!core::IniciaProgramaDesanexado(comando)) GravaLog("V&SPague Client não pôde ser iniciado: " + GPExeName());
  EsperaVS(2000);
  TEFD().RestaurarFocoAplicacao();
}

// The conversation is dropped without "finalizar", and marked as ended so that the next start
// opens a new one.
void TZUZiTEFDVeSPague::DesInicializar() {
  DesConectar();
  fFinalizado = true;
  TZUZiTEFDClass::DesInicializar();
}

// The first use initialises the gateway, so the application need not do it beforehand.
void TZUZiTEFDVeSPague::VerificaAtivo() {
  if (!fpInicializado)
    Inicializar();
  else
    TZUZiTEFDClass::VerificaAtivo();
}

// Tests the agent with an empty conversation; a failure surfaces as the exception of either step.
void TZUZiTEFDVeSPague::ATV() {
  ServicoIniciar();
  ServicoFinalizar();
}

// --- transactions -------------------------------------------------------------------------

std::vector<std::string> TZUZiTEFDVeSPague::LinhasReq() {
  // The record keeps the agent's parameters beside the intpos fields that the bookkeeping of
  // the last transaction left there; only the first are the agent's. They are taken out, so
  // a transaction that did not start cannot hand them to the next one.
  std::vector<std::string> linhas, chaves;
  // Lines starting with a digit are the intpos fields and are skipped. An agent's line such as
  // transacao_nsu = "123" loses the blanks around its equals sign and becomes transacao_nsu="123".
  for (const auto& linha : Req().Conteudo.Linhas()) {
    if (linha.empty() || (linha[0] >= '0' && linha[0] <= '9')) continue;
    const auto igual = linha.find(" = ");
    if (igual == std::string::npos) continue;
    chaves.push_back(linha.substr(0, igual));
    linhas.push_back(chaves.back() + "=" + linha.substr(igual + 3));
  }
  for (const auto& chave : chaves) Req().Conteudo.GravaInformacao(chave, "");
  return linhas;
}

// Opens the conversation if needed, sends "executar" and, when the agent accepts, records in Resp
// and Req what is needed to confirm or undo the transaction later. The result is the agent's
// return, which callers must check before going on.
int32_t TZUZiTEFDVeSPague::FazerRequisicao(const std::string& pTransacao, const std::string& pHeader,
                                           const std::vector<std::string>& pListaParams, std::string pDocumento,
                                           const platform::Decimal& pValor) {
  // The flag is up while ContinuarRequisicao runs, so a handler called during a prompt cannot
  // start a second transaction on the same request and answer objects.
  if (fpAguardandoResposta) throw EZUZiTEFDErro("Requisição anterior não concluida");
  // Remembered for the whole operation: it makes ProcessarColeta ask for a confirmation and
  // ProcessarResposta confirm the cancellation before printing.
  fCancelandoTransacao = platform::UpperAscii(pTransacao) == "ADMINISTRACAO CANCELAR";
  ServicoIniciar();
  fReqVS.SetServico("executar");
  fReqVS.AddParamString("transacao", pTransacao);
  // A zero amount is not sent at all, as in the administrative functions.
  if (pValor > platform::Decimal::DeInteiro(0))
    fReqVS.AddParamString("transacao_valor", EscreveValorTEF(pValor, devices::TCampoId::TEFVeSPague));
  if (!TransacaoOpcao.empty()) fReqVS.AddParamString("transacao_opcao", TransacaoOpcao);
  if (pTransacao == TransacaoCRT) fReqVS.AddParamInteger("transacao_valor_ajuste", 0);
  if (!pListaParams.empty()) fReqVS.AddLinhas(pListaParams);
  TransmiteCmd();
  const int32_t retorno = fRespVS.Retorno();
  Resp().Clear();
  // The unsigned comparison lets only 0 and 1 through: a negative return becomes a huge number and
  // counts as a failure too.
  if (static_cast<uint32_t>(retorno) >= 2) return retorno;
  if (pDocumento.empty()) pDocumento = std::to_string(fpIDSeq);
  const std::string sequencial = std::to_string(fReqVS.Sequencial());
  auto& resp = Resp();
  resp.Conteudo.GravaInformacao(899, 100, pHeader);
  resp.Conteudo.GravaInformacao(899, 101, sequencial);
  resp.Conteudo.GravaInformacao(899, 102, pDocumento);
  resp.Conteudo.GravaInformacao(899, 103, EscreveValorTEF(pValor, devices::TCampoId::TEFCentavos));
  // DivideFinalizacaoVS takes this text apart again when the transaction is confirmed or undone,
  // so the sequence must be the one this request ended with, after possible corrections.
  resp.Conteudo.GravaInformacao(27, 0, pTransacao + "|" + sequencial);
  resp.TipoGP = gpVeSPague;
  Req().Clear();
  Req().SetHeader(pHeader);
  Req().SetID(DecimalTEF(sequencial, 0));
  Req().SetDocumentoVinculado(pDocumento);
  Req().SetValorTotal(pValor);
  return retorno;
}

// Answers the prompts, if there are any, and copies the final frame's parameters into Resp.
// fRespVS must still hold the answer to FazerRequisicao.
int32_t TZUZiTEFDVeSPague::ContinuarRequisicao(bool) {
  fpAguardandoResposta = true;
  TEFD().BloquearMouseTeclado(true);
  // Releases the flag and the keyboard on each way out, exceptions included; a flag left set would
  // make FazerRequisicao refuse further requests.
  struct Libera {
    TZUZiTEFDVeSPague& gp;
    ~Libera() {
      gp.fpAguardandoResposta = false;
      gp.TEFD().BloquearMouseTeclado(false);
    }
  } libera{*this};
  int32_t retorno = fRespVS.Retorno();
  if (fRespVS.IsColeta()) {
    ProcessarColeta();
    retorno = fRespVS.Retorno();
  }
  if (static_cast<uint32_t>(retorno) >= 2) return retorno;
  auto& resp = RespVeSPague();
  // Field 899-101 moves on to the final frame's number, while 27-0 keeps the number of the
  // original request.
  resp.Conteudo.GravaInformacao(899, 101, std::to_string(fRespVS.Sequencial()));
  std::string texto;
  for (const auto& linha : fRespVS.Params()) {
    texto += linha + "\n";
    const std::string nome = linha.substr(0, linha.find('='));
    if (!nome.empty() && std::string_view("retorno,sequencial,servico").find(nome) == std::string_view::npos)
      resp.GravaInformacao(nome, fRespVS.GetParamString(nome));
  }
  // A transaction that the agent finished itself has nothing to confirm.
  if (texto.find("transacao_comprovante_") != std::string::npos && retorno == 1)
    resp.Conteudo.GravaInformacao(27, 0, "");
  // Runs after 27-0 has its final content, because Finalizacao is read from it. A blank one makes
  // CNF and NCN skip the exchange with the agent.
  resp.ConteudoToProperty();
  return retorno;
}

// Answers prompts one by one until the agent sends a frame that is not a collection or whose
// return is not 0. That last frame stays in fRespVS for the caller.
void TZUZiTEFDVeSPague::ProcessarColeta() {
  const int32_t sequencialAntes = fReqVS.Sequencial();
  // Answers are kept under the sequence number of the prompt they belong to. The cancellation
  // question takes the date from 3, the document from 4, the sale's value from 5 and the value to
  // cancel from 7; a number that was not asked shows as empty.
  std::map<int32_t, std::string> respostas;
  bool confirmacaoExibida = false;
  // Replies carry the prompts' numbers, so the service's own number is put back afterwards, also
  // when a handler throws.
  struct Restaura {
    TZUZiTEFDVeSPagueCmd& req;
    int32_t sequencial;
    ~Restaura() {
      req.Clear();
      req.SetSequencial(sequencial);
    }
  } restaura{fReqVS, sequencialAntes};
  auto confirmaCancelamento = [&](bool pComValorACancelar) {
    confirmacaoExibida = true;
    std::string pergunta = "Data da Venda: " + respostas[3] + "\r\nValor da Venda: " + respostas[5] + "\r\n";
    if (pComValorACancelar) pergunta += "Valor a Cancelar: " + respostas[7] + "\r\n";
    pergunta += "Docto: " + respostas[4] + "\r\n\r\nConfirma o cancelamento desta transação?";
    const bool sim = TEFD().DoExibeMsg(opmYesNo, pergunta) == mrYes;
    // Switches the backup file off for the cancellation; ProcessarResposta switches it on again
    // after printing.
    if (sim) fpSalvarArquivoBackup = false;
    return sim;
  };
  while (fRespVS.IsColeta() && fRespVS.Retorno() == 0) {
    std::string texto = fRespVS.GetParamString("automacao_coleta_mensagem");
    const std::string mascara = fRespVS.GetParamString("automacao_coleta_mascara");
    const std::string tipoTexto = fRespVS.GetParamString("automacao_coleta_tipo");
    // A blank stands for "no type": without options, such a prompt is a message to show and needs
    // no answer.
    const char tipo = tipoTexto.empty() ? ' ' : tipoTexto[0];
    const std::vector<std::string> opcoes = fRespVS.GetParamList("automacao_coleta_opcao");
    const std::vector<std::string> memo = fRespVS.GetParamList("automacao_coleta_video_mensagem");
    const int32_t sequencialColeta = fRespVS.Sequencial();
    const std::string maiusculo = platform::UpperAscii(texto);
    // A cancellation is confirmed once, at one of two moments: before the first "SOLICITANDO"
    // message is accepted, or after the value to cancel has been typed, so that the question can
    // include it.
    const bool solicitando = fCancelandoTransacao && maiusculo.find("SOLICITANDO") != std::string::npos;
    const bool valorCancelamento = fCancelandoTransacao && maiusculo == "VALOR CANCELAMENTO";

    // A prompt the operator turns down (a cancellation not confirmed, a menu closed, a field
    // or question left unanswered) is told to the agent as an interruption, never as an
    // empty answer it could take for a choice.
    bool recusada = false;
    std::string resposta;
    if (solicitando && !confirmacaoExibida && !confirmaCancelamento(false)) {
      texto.clear();
      recusada = true;
    }
    if (!recusada) {
      // Options and type decide the kind of prompt: a bare message, a typed field, a single option
      // taken without asking, a yes or no question, or a menu for the remaining cases.
      if (opcoes.empty() && tipo == ' ') {
        if (!texto.empty()) TEFD().DoExibeMsg(opmExibirMsgOperador, texto);
      } else if (opcoes.empty()) {
        bool digitado = false;
        SemBloqueio([&] { OnObtemCampo(texto, mascara, tipo, resposta, digitado); });
        recusada = !digitado;
      } else if (opcoes.size() == 1) {
        resposta = opcoes[0];
      } else if (opcoes.size() == 2 && opcoes[0] == "Sim" && opcoes[1] == "Não") {
        const int escolha = TEFD().DoExibeMsg(opmYesNo, texto);
        if (escolha == mrYes)
          resposta = "Sim";
        else if (escolha == mrNo)
          resposta = "Não";
        else
          recusada = true;
      } else {
        // Starting at -1 means that a handler which leaves the item alone counts as a closed menu,
        // not as the first option.
        int32_t item = -1;
        SemBloqueio([&] { OnExibeMenu(texto, opcoes, memo, item); });
        if (item >= 0 && item < static_cast<int32_t>(opcoes.size()))
          resposta = opcoes[std::size_t(item)];
        else
          recusada = true;
      }
    }

    fReqVS.Clear();
    fReqVS.SetIsColeta(true);
    // The reply must carry the number of the prompt it answers.
    fReqVS.SetSequencial(sequencialColeta);
    if (!recusada && !resposta.empty()) {
      if (tipo == 'N')
        fReqVS.AddParamDouble("automacao_coleta_informacao", TZUZiTEFDVeSPagueCmd::LeNumero(resposta));
      else
        fReqVS.AddParamString("automacao_coleta_informacao", resposta);
      respostas[sequencialColeta] = resposta;
    }
    // Comes after the answer was stored in respostas, because the question shows it. A "no" still
    // turns the reply into an interruption through return 9.
    if (!recusada && valorCancelamento && !confirmacaoExibida && !confirmaCancelamento(true)) recusada = true;
    fReqVS.SetRetorno(recusada ? 9 : 0);
    // The next prompt or the final answer replaces fRespVS here, and the loop's condition tests
    // it.
    TransmiteCmd();
  }
}

// Ends an operation: answers a prompt still open, closes the conversation and shows the agent's
// last message. When the conversation has already ended, only the message is left to show.
void TZUZiTEFDVeSPague::FinalizarRequisicao() {
  if (fRespVS.Retorno() == 0 && fRespVS.IsColeta()) ProcessarColeta();
  // Copied now because "finalizar" overwrites fRespVS; it is shown at the end, once the agent is
  // no longer kept waiting.
  const std::string mensagem =
      fRespVS.GetParamString(fRespVS.IsColeta() ? "automacao_coleta_mensagem" : "mensagem");
  if (!fFinalizado) {
    // The agent may refuse to end the conversation; it is asked again a few times, then the
    // connection is dropped (the next operation opens a new one).
    for (int tentativa = 1;; ++tentativa) {
      // ServicoFinalizar sets the flag even when it fails, so without this reset the second and
      // third tries would do nothing.
      fFinalizado = false;
      try {
        ServicoFinalizar();
      } catch (...) {
      }
      if (fRespVS.Retorno() == 1) break;
      if (tentativa >= kTentativasServicoVS) {
        GravaLog(Name + " V&SPague não finalizou o atendimento após " + std::to_string(tentativa) +
                 " tentativas; conexão encerrada");
        DesConectar();
        fFinalizado = true;
        break;
      }
    }
  }
  if (!mensagem.empty()) TEFD().DoExibeMsg(opmOK, mensagem);
}

void TZUZiTEFDVeSPague::FinalizarTranscaoPendente() {
  // Read before FinalizarRequisicao, whose exchanges replace the answer.
  const bool reiniciar = fRespVS.Retorno() == 9;
  FinalizarRequisicao();
  if (reiniciar) throw EZUZiTEFDErro("A operação de desfazimento será reiniciada.");
}

// Settles a transaction the agent holds as pending. With TemPendencias the option "Confirmar" goes
// along and the operation ends without a receipt being processed; otherwise the answer is handled
// like that of a normal operation.
void TZUZiTEFDVeSPague::ExecutarTranscaoPendente(const std::string& pNSU, const platform::Decimal& pValor) {
  std::vector<std::string> linhas;
  if (!platform::Trim(pNSU).empty()) linhas.push_back("transacao_nsu=\"" + platform::Trim(pNSU) + "\"");
  if (TemPendencias) TransacaoOpcao = "Confirmar";
  if (FazerRequisicao(TransacaoPendente, "ADM", linhas, "", pValor) == 0) ContinuarRequisicao();
  if (TemPendencias) {
    // Lowered first, because the next call may throw and the flag must not survive into another
    // operation.
    TemPendencias = false;
    FinalizarTranscaoPendente();
  } else {
    ProcessarResposta();
  }
}

// Prints the receipt of an operation that is not a payment. Without receipt lines it only shows
// the operator's text and ends the conversation.
void TZUZiTEFDVeSPague::ProcessarResposta() {
  VerificarIniciouRequisicao();
  TZUZiTEFD& tef = TEFD();
  GravaLog(Name + " ProcessarResposta: " + tef.Req().Header());
  tef.SetEstadoResp(respProcessando);
  TZUZiTEFDResp& resp = tef.Resp();
  if (resp.QtdLinhasComprovante <= 0) {
    if (!resp.TextoEspecialOperador.empty()) tef.DoExibeMsg(opmOK, resp.TextoEspecialOperador);
    FinalizarRequisicao();
    return;
  }
  auto& pendentes = tef.RespostasPendentes();
  // The list gets its own copy, so that later changes to Resp do not reach the entry.
  auto copia = std::make_shared<TZUZiTEFDRespVeSPague>();
  copia->Assign(resp);
  pendentes.Add(copia);
  try {
    // A cancellation is confirmed before its receipt is printed, so a printer failure no longer
    // affects it. The copy is already in the list at this point, where CNF looks to decide whether
    // to end the conversation.
    if (fCancelandoTransacao) tef.CNF(resp.Rede, resp.NSU, resp.Finalizacao, resp.DocumentoVinculado);
    try {
      ImprimirRelatorio();
    } catch (...) {
      // The backup file may have been switched off by a confirmed cancellation, so it is restored
      // on the failing path as well.
      fpSalvarArquivoBackup = true;
      throw;
    }
    fpSalvarArquivoBackup = true;
    if (tef.OnDepoisConfirmarTransacoes) tef.OnDepoisConfirmarTransacoes(pendentes);
  } catch (...) {
    // The list is emptied on failure as on success; an entry left behind would change what the
    // next CNF takes for the last pending one.
    pendentes.Clear();
    throw;
  }
  pendentes.Clear();
}

bool TZUZiTEFDVeSPague::ProcessarRespostaPagamento(const std::string& pIndiceFPG_ECF, const platform::Decimal& pValor) {
  return RegistraPagamentoPendente(pIndiceFPG_ECF, pValor, "Impressora não responde\r\nDeseja imprimir novamente ?",
                                   true);
}

// Runs the function named in TransacaoADM or, when there is none, lets the operator choose from
// the agent's own list.
bool TZUZiTEFDVeSPague::ADM() {
  std::string transacao = platform::Trim(TransacaoADM);
  if (transacao.empty()) {
    ServicoIniciar();
    fReqVS.SetServico("consultar");
    TransmiteCmd();
    if (fRespVS.Retorno() == 1) {
      const std::vector<std::string> lista = fRespVS.GetParamList("transacao");
      std::vector<std::string> nomes;
      // Payments do not belong in this menu. The first six characters decide: "Cartao Vender" is
      // left out, while a name starting with "Admini" stays.
      for (const auto& nome : lista)
        if (std::string_view("Cartao|Cheque").find(nome.substr(0, 6)) == std::string_view::npos) nomes.push_back(nome);
      if (!nomes.empty()) {
        std::sort(nomes.begin(), nomes.end());
        TEFD().BloquearMouseTeclado(false);
        // Starts past the last name, so a missing handler or an untouched item means no choice.
        int32_t item = static_cast<int32_t>(lista.size());
        if (OnExibeMenu) OnExibeMenu("Escolha a Transação", nomes, {}, item);
        if (item >= 0 && item < static_cast<int32_t>(nomes.size())) transacao = nomes[std::size_t(item)];
      }
    }
  }
  // Choosing nothing is not a failure. The conversation opened for the query stays open, and the
  // next ServicoIniciar uses it as it is.
  if (transacao.empty()) return true;
  int32_t retorno = FazerRequisicao(transacao, "ADM", LinhasReq(), "", platform::Decimal::DeInteiro(0));
  // A return of 1 also goes on here, unlike in Pagamento and CNC, so the parameters of an already
  // finished function are copied too.
  if (retorno == 0 || retorno == 1) retorno = ContinuarRequisicao();
  const bool ok = retorno == 0 || retorno == 1;
  // A transaction the agent ended quietly left no answer to process.
  if (ok)
    ProcessarResposta();
  else
    FinalizarRequisicao();
  // Does nothing when the conversation was already ended by the steps above.
  ServicoFinalizar();
  return ok;
}

// The common path of CRT and CHQ. A refusal ends the conversation and gives false; an accepted
// payment does not end it here, since CNF or NCN still has to settle the transaction.
bool TZUZiTEFDVeSPague::Pagamento(const std::string& pTransacao, const std::string& pHeader,
                                  const std::vector<std::string>& pLinhas, const std::string& pIndiceFPG_ECF,
                                  const std::string& pDocumentoVinculado, const platform::Decimal& pValor) {
  VerificarTransacaoPagamento(pValor);
  int32_t retorno = FazerRequisicao(pTransacao, pHeader, pLinhas, pDocumentoVinculado, pValor);
  if (retorno == 0) retorno = ContinuarRequisicao();
  if (static_cast<uint32_t>(retorno) >= 2) {
    FinalizarRequisicao();
    return false;
  }
  ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor);
  return true;
}

// A TransacaoPix of "digital pagar", in upper or lower case, replaces the card transaction; other
// texts there are ignored. The unnamed arguments are not sent to the agent.
bool TZUZiTEFDVeSPague::CRT(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                            const std::string& pDocumentoVinculado, int32_t, const std::string&) {
  const std::string transacao =
      platform::LowerAscii(TransacaoPix) == "digital pagar" ? std::string("Digital Pagar") : TransacaoCRT;
  return Pagamento(transacao, "CRT", LinhasReq(), pIndiceFPG_ECF, pDocumentoVinculado, pValor);
}

// The cheque's details are not passed on; whatever the agent wants to know arrives as prompts in
// ProcessarColeta.
bool TZUZiTEFDVeSPague::CHQ(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                            const std::string& pDocumentoVinculado, const std::string&, char, const std::string&,
                            platform::TDateTime, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&) {
  return Pagamento(TransacaoCHQ, "CHQ", {}, pIndiceFPG_ECF, pDocumentoVinculado, pValor);
}

// The sale's NSU and date go through the request record as quoted values, and LinhasReq collects
// them from there. An empty NSU or a zero date is left out.
bool TZUZiTEFDVeSPague::CNC(const std::string&, const std::string& pNSU, platform::TDateTime pDataHoraTransacao,
                            const platform::Decimal& pValor, const std::string&, const std::string&) {
  if (!pNSU.empty()) Req().Conteudo.GravaInformacao("transacao_nsu", "\"" + platform::Trim(pNSU) + "\"");
  if (pDataHoraTransacao > 0) {
    const auto p = platform::DecodeDateTime(pDataHoraTransacao);
    char data[16];
    // Day and month are padded to two digits and the year to four, so day 5 of month 3 starts
    // "05/03/".
    std::snprintf(data, sizeof data, "%02d/%02d/%04d", p.Day, p.Month, p.Year);
    Req().Conteudo.GravaInformacao("transacao_data", "\"" + std::string(data) + "\"");
  }
  int32_t retorno = FazerRequisicao(TransacaoCNC, "CNC", LinhasReq(), "", pValor);
  if (retorno == 0) retorno = ContinuarRequisicao();
  const bool ok = retorno == 0 || retorno == 1;
  if (ok)
    ProcessarResposta();
  else
    FinalizarRequisicao();
  return ok;
}

// Sends the kept transaction's name again with its original sequence number, by which it is
// identified to the agent. The return tells what to do with it: 0 from CNF confirms, 9 from NCN
// undoes.
void TZUZiTEFDVeSPague::ExecutaFinalizacao(const std::string& pFinalizacao, int32_t pRetorno) {
  const auto [transacao, sequencial] = DivideFinalizacaoVS(pFinalizacao);
  fReqVS.SetServico("executar");
  fReqVS.SetRetorno(pRetorno);
  fReqVS.SetSequencial(sequencial);
  fReqVS.AddParamString("transacao", transacao);
  TransmiteCmd();
}

void TZUZiTEFDVeSPague::CNF(const std::string&, const std::string& pNSU, const std::string& pFinalizacao,
                            const std::string&, const std::string&) {
  if (!pFinalizacao.empty()) ExecutaFinalizacao(pFinalizacao, 0);
  auto& pendentes = TEFD().RespostasPendentes();
  // The conversation ends only with the last pending payment. With three pending, confirming the
  // first two leaves it open, and the third, whose NSU matches the last entry, closes it.
  if (pendentes.Count() == 1 ||
      (pendentes.Count() > 0 && pendentes.Objects(pendentes.Count() - 1)->NSU == pNSU))
    FinalizarRequisicao();
}

// Undoes a transaction. With nothing kept to undo, only the conversation is ended.
void TZUZiTEFDVeSPague::NCN(const std::string&, const std::string& pNSU, const std::string& pFinalizacao,
                            const std::string&, const platform::Decimal& pValor, const std::string&) {
  if (pFinalizacao.empty()) {
    FinalizarRequisicao();
    return;
  }
  try {
    ExecutaFinalizacao(pFinalizacao, 9);
    FinalizarRequisicao();
  } catch (const std::exception&) {
    // Return 5 can still be read here because AvaliaErro runs a further exchange only for 9. For 5
    // the undoing is tried through the pending transaction's route; other errors go on to the
    // caller.
    if (fRespVS.Retorno() != 5) throw;
    ExecutarTranscaoPendente(pNSU, pValor);
  }
}

// Reads a document on the PIN pad in two exchanges: "coletar" fetches what was typed and
// "perguntar" has it confirmed. The text is returned only if both answer 1; otherwise the result
// is empty.
std::string TZUZiTEFDVeSPague::ObtemDadosPinPad(const std::string& pTipoDocumento) {
  std::string dados;
  // Ends the conversation on each way out. Errors are swallowed because an exception leaving a
  // destructor would terminate the program.
  struct Encerra {
    TZUZiTEFDVeSPague& gp;
    ~Encerra() {
      gp.fReqVS.Clear();
      gp.fRespVS.Clear();
      try {
        gp.ServicoFinalizar();
      } catch (...) {
      }
    }
  } encerra{*this};
  ServicoIniciar();
  fReqVS.SetServico("coletar");
  fReqVS.AddParamString("mensagem", pTipoDocumento + "E");
  TransmiteCmd();
  if (fRespVS.Retorno() == 1) {
    const std::string lido = fRespVS.GetParamString("transacao_informacao");
    fReqVS.SetServico("perguntar");
    fReqVS.AddParamString("mensagem", pTipoDocumento + "C+" + lido);
    TransmiteCmd();
    if (fRespVS.Retorno() == 1) dados = lido;
  }
  return dados;
}

}  // namespace vx::payment::gateways
