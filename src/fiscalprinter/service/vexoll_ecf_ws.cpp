/*
 * Serves a fiscal printer to SOAP callers through a service that holds at most one component.
 * ECF_Ativar builds and opens it from the stored settings, Componente refuses work while there is
 * none, and ECF_Desativar closes and drops it. Operations run inside Guarded, while the wait for a
 * free printer takes the lock only for each reading of the state. Free functions describe the
 * enumerations to SOAP and turn printer states and replies into text.
 */
#include "fiscalprinter/service/vexoll_ecf_ws.h"

#include <cerrno>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/settings/mascara_log.h"
#include "devices/channel/arquivo_log.h"
#include "platform/parada.h"
#include "platform/soap/caller_message.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

constexpr const char* kUnidade = "VXUVexollECFWSIntf";

#include "fiscalprinter/service/vexoll_ecf_ws_resposta.inc"

template <class E>
std::vector<platform::soap::EnumItem> Enumeradores(int32_t quantos, std::string (*nome)(E)) {
  std::vector<platform::soap::EnumItem> itens;
  // Casts 0 to quantos - 1 to the enumeration, so its values must run from zero without gaps.
  for (int32_t i = 0; i < quantos; ++i) itens.push_back({nome(static_cast<E>(i)), i});
  return itens;
}

}  // namespace

const platform::soap::TypeInfo& VxSoapDescribe(DUVIvUZEModelo*) {
  static const platform::soap::TypeInfo info =
      platform::soap::detail::MakeEnum("DUVIvUZEModelo", kUnidade, Enumeradores(kNumModelosECF, &ModeloToStr));
  return info;
}

const platform::soap::TypeInfo& VxSoapDescribe(DUVIvUZEEstado*) {
  // The count is the value of estNaoFiscal plus one, so that state must stay the last; one added
  // after it would be missing from the SOAP description.
  static const platform::soap::TypeInfo info = platform::soap::detail::MakeEnum(
      "DUVIvUZEEstado", kUnidade, Enumeradores(static_cast<int32_t>(estNaoFiscal) + 1, &EstadoToStr));
  return info;
}

platform::TDateTime DataSoap(const std::string& texto) { return core::StrToDateTime(texto); }

std::string TextoLeituraSerial(const std::vector<std::string>& Linhas) {
  std::string texto;
  for (size_t i = 0; i < Linhas.size(); ++i) {
    if (i > 0) texto += '\n';
    const std::string& linha = Linhas[i];
    // A single empty line is written as a pair of quotes, which tells it apart from an empty list,
    // whose text is empty.
    bool aspas = linha.empty() && Linhas.size() == 1;
    for (unsigned char c : linha)
      if (c == '"' || (c >= 1 && c <= 32)) aspas = true;
    if (!aspas) {
      texto += linha;
      continue;
    }
    texto += '"';
    for (char c : linha) {
      // A quote inside a quoted line is doubled: a"b comes out as "a""b".
      if (c == '"') texto += '"';
      texto += c;
    }
    texto += '"';
  }
  return texto;
}

std::string TextoEstadoECF(DUVIvUZEEstado estado, const std::string& modeloStr) {
  switch (estado) {
    case estNaoInicializada: return "Componente ZUZiECF não está Ativo";
    case estLivre: return "Livre";
    case estVenda: return "Cupom Fiscal aberto";
    case estBloqueada: return "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00";
    case estRequerZ: return "Redução Z de dia anterior não emitida.";
    case estRequerX: return "A impressora " + modeloStr + " requer Leitura X todo inicio de dia.";
    default: return "Estado da impressora " + modeloStr + "  é \r\n " + EstadoToStr(estado) + " (não é Livre) ";
  }
}

std::string RespostaComandoLegivel(const std::string& resposta) {
  std::string texto;
  // The unsigned char matters: as a signed char, a byte from 0x80 up would give a negative index.
  // The table needs an entry for each of the 256 byte values.
  for (unsigned char c : resposta) texto += kRespostaComandoLegivel[c];
  return texto;
}

platform::Seam<int(clockid_t relogio, const timespec& instante)>& AcertaRelogioSistema() {
  static platform::Seam<int(clockid_t, const timespec&)> seam("");
  return seam;
}

TVexollECFWS::~TVexollECFWS() = default;

std::string TVexollECFWS::TextoDataMovimento(DUVIvUZE& ecf) {
  platform::TDateTime data = ecf.GetDataMovimentoClass();
  // Without a movement date the printer's current day stands in, with the time cut off: 45000.75
  // (18:00) becomes 45000.
  if (data.Value == 0) data = std::trunc(ecf.GetDataHoraClass().Value);
  return core::DateTimeToStr(data);
}

uint16_t TVexollECFWS::PaginaDeCodigoAceita(int32_t PaginaDeCodigo) {
  // Checked before the cast, which would wrap silently: 65537 would turn into page 1.
  if (PaginaDeCodigo < 0 || PaginaDeCodigo > 0xFFFF)
    throw EZUZiECFErro("Página de código inválida: " + std::to_string(PaginaDeCodigo));
  return static_cast<uint16_t>(PaginaDeCodigo);
}

int32_t TVexollECFWS::ECF_GetRespostaComando(AnsiString& Buffer) {
  return Guarded([&]() -> int32_t {
    const std::string texto = RespostaComandoLegivel(Componente().GetRespostaComandoClass());
    Buffer = texto;
    // The result is the length in bytes of the text placed in Buffer.
    return static_cast<int32_t>(texto.size());
  });
}

// The date and the time come from one reading of the printer's clock: two readings would set
// the day of one and the hour of the other around midnight.
int32_t TVexollECFWS::ECF_SetLocalTime() {
  return Guarded([&]() -> int32_t {
    const platform::TDateTime dataHora = Componente().GetDataHoraClass();
    const auto sistema = platform::InstanteDoSistema(dataHora);
    if (!sistema) throw EZUZiECFErro("Data e hora do ECF inválidas para o sistema: " + core::DateTimeToStr(dataHora));
    // The timespec wants nanoseconds, so 250 milliseconds become 250000000.
    const timespec instante{sistema->Segundos, static_cast<long>(sistema->Milissegundos) * 1000000L};
    // Calls clock_settime unless the seam holds another function; a replacement must likewise
    // answer 0 for success and otherwise leave the reason in errno.
    const int r = AcertaRelogioSistema().CallOr(
        [](clockid_t relogio, const timespec& t) { return ::clock_settime(relogio, &t); }, CLOCK_REALTIME, instante);
    if (r != 0) {
      // Copied at once, because building the message may itself change errno.
      const int erro = errno;
      throw EZUZiECFErro("Não foi possível acertar o relógio do sistema: " +
                         std::system_category().message(erro));
    }
    core::RegistraLog("ECF_SetLocalTime: relógio do sistema acertado para " + core::DateTimeToStr(dataHora));
    return 1;
  });
}

DUVIvUZE& TVexollECFWS::Componente() {
  // The pointer is empty before the first ECF_Ativar and after ECF_Desativar, so operations should
  // reach the component through here.
  if (!oZUZiECF) throw EZUZiECFNaoInicializado("Componente ZUZiECF não está Ativo");
  return *oZUZiECF;
}

void TVexollECFWS::DoOnMsgPoucoPapel(DUVIvUZEClass&) {}

// Declines the retry at once, without asking anyone.
void TVexollECFWS::DoOnMsgRetentar(const std::string&, const std::string&, bool& Result) { Result = false; }

char TVexollECFWS::UmCaractere(const std::string& texto) {
  const std::string ansi = platform::Utf8ToAnsi(texto);
  // Converted first because "é" is two bytes in UTF-8 (C3 A9) but the single byte E9 in
  // Windows-1252; the first UTF-8 byte alone would be a wrong character.
  return ansi.empty() ? '\0' : ansi[0];
}

TVexollECFWS::AnsiString TVexollECFWS::ArquivoLogAceito(const AnsiString& ArqLog) {
  // An empty answer means the path is accepted; otherwise it holds the reason, which goes both to
  // the log and to the caller.
  const std::string recusa = devices::RecusaArquivoLog(ArqLog);
  if (recusa.empty()) return ArqLog;
  const std::string texto = "Arquivo de log do ECF recusado: \"" + ArqLog + "\" " + recusa;
  core::RegistraLog("ECF_SetArqLOG - " + texto);
  throw EZUZiECFErro(texto);
}

void TVexollECFWS::SetEsperaEstadoLivre(std::chrono::milliseconds intervalo, int32_t tentativas) {
  // A wait copies both values under this lock when it starts, so a change takes effect from the
  // next wait.
  std::lock_guard lock(Lock());
  fIntervaloEspera = intervalo;
  fTentativasEspera = tentativas;
}

int32_t TVexollECFWS::ECF_Ativar() {
  return Guarded([&]() -> int32_t {
    if (oZUZiECF) {
      // A component that fails to close stays, and so does the error.
      oZUZiECF->Desativar();
      oZUZiECF.reset();
    }
    // Stored before it is set up: nothing in this function drops it if a later step fails, and the
    // next ECF_Ativar or ECF_Desativar closes it first.
    oZUZiECF = std::make_unique<DUVIvUZE>();
    DUVIvUZE& ecf = *oZUZiECF;
    ecf.SetModelo(iModelo);
    ecf.SetPorta(cPorta);
    ecf.SetExibeMensagem(false);
    ecf.SetOnMsgPoucoPapel([this](DUVIvUZEClass& sender) { DoOnMsgPoucoPapel(sender); });
    ecf.SetOnMsgRetentar([this](const std::string& mensagem, const std::string& situacao, bool& Result) {
      DoOnMsgRetentar(mensagem, situacao, Result);
    });
    // Zero means no speed was chosen; the default is kept in the field and so also serves later
    // activations.
    if (iVelocidade == 0) iVelocidade = 115200;
    ecf.SetVelocidade(iVelocidade);
    // Zero or less leaves the component's own timeout in force.
    if (iTimeOut > 0) ecf.SetTimeOut(iTimeOut);
    // The folder of the makers' libraries, looked in before the program folder.
    if (!cPathDLL.empty()) ecf.ECF().SetPathDLL(cPathDLL);
    if (!cArqLOG.empty()) ecf.SetArqLOG(cArqLOG);
    // Written before opening, so the settings are in the log even when Ativar fails. Most are read
    // back from the component, which shows the values really in use.
    core::RegistraLog("Ativar ECF. Modelo:" + ecf.GetModeloStrClass() + " Porta:" + core::TextoParaLog(ecf.Porta()) +
                      " Velocidade:" + std::to_string(ecf.Velocidade()) + " Timeout:" + std::to_string(ecf.TimeOut()) +
                      " Log:" + core::TextoParaLog(ecf.ArqLOG()));
    ecf.Ativar();
    core::RegistraLog("ECF Ativo.");
    return 1;
  });
}

int32_t TVexollECFWS::ECF_Desativar() {
  return Guarded([&]() -> int32_t {
    // With no component this still answers 1, so closing twice does no harm.
    if (oZUZiECF) {
      oZUZiECF->Desativar();
      oZUZiECF.reset();
    }
    return 1;
  });
}

platform::AnsiString TVexollECFWS::GetMsgErro() {
  try {
    return LastError();
  } catch (const std::exception& e) {
    // A failure while fetching the last error becomes the answer's text, so the caller asking what
    // went wrong does not get an exception instead.
    return "erro ao executar ECF_GetUltimoErro:" + platform::soap::CallerMessage(e);
  }
}

void TVexollECFWS::Aguarda_Estado_Livre_ECF(const std::string& operacao) {
  core::RegistraLog("Iniciando verificação do Estado do ECF. - " + operacao);
  std::chrono::milliseconds intervalo;
  int32_t tentativas;
  {
    std::lock_guard lock(Lock());
    intervalo = fIntervaloEspera;
    tentativas = fTentativasEspera;
  }
  // The count starts at zero and the limit is tested after the reading, so 3 attempts allow 4
  // readings before the error.
  for (int32_t n = 0;; ++n) {
    DUVIvUZEEstado estado;
    std::string texto;
    {
      // Held for one reading and released before the pause, so the lock is free between attempts.
      // The component is fetched anew each time because it may have been replaced or closed
      // meanwhile; if closed, Componente throws.
      std::lock_guard lock(Lock());
      DUVIvUZE& ecf = Componente();
      estado = ecf.Estado();
      texto = TextoEstadoECF(estado, ecf.GetModeloStrClass());
    }
    core::RegistraLog("Aguardando ECF entrar em estado Livre Tentativa : " + std::to_string(n) + " de " +
                      std::to_string(tentativas) + ".\r\nEstado Atual: " + texto + " - " + operacao);
    // The stop ends the wait: the call answers its error instead of holding the stop.
    if (!platform::AguardaSemParada(intervalo)) throw EZUZiECFErro(platform::kEsperaInterrompida);
    // A blocked printer or one that requires a Z or X report also ends the wait, so returning does
    // not prove it is free. The test follows the pause, so even a free printer costs one interval.
    if (estado == estLivre || estado == estBloqueada || estado == estRequerZ || estado == estRequerX) return;
    // Going on would meet a printer in the middle of something else.
    if (n + 1 > tentativas) throw EZUZiECFErro(texto);
  }
}

// Callers share the same instance, and with it the one printer and its settings.
std::shared_ptr<TVexollECFWS> VexollECFWSFactory() { return platform::soap::ProcessWide<TVexollECFWS>(); }

void RegistraVexollECFWS(std::function<std::shared_ptr<TVexollECFWS>()> fabrica) {
  platform::soap::RegisterInterface<TVexollECFWS>("IVexollECFWS", "VXUVexollECFWSIntf", std::move(fabrica),
                                                  {&OperacoesVexollECFWS});
}

}  // namespace vx::fiscalprinter
