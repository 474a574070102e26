/*
 * Talks to the printer over the serial line and turns its answers into state, counters, totals and
 * settings. An operation goes through Comando, which fills the command object and calls
 * EnviaComando_ECF; Troca then delivers the packet and collects the answer. All methods share one
 * answer object, so its fields must be read or copied before the next command replaces them.
 * Ativar has to come first, since its Sincroniza takes the sequence number against which answers
 * are checked.
 */
#include "fiscalprinter/drivers/ncr/ncr.h"

#include <chrono>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

void NCRPausa(int32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

const char* const kNCRConselho =
    "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
    "experimente desligar a impressora durante 5 seg,\r\n"
    "liga-la novamente, e repetir a operação...";

// "ddmmyy" and "hhmmss" as a moment; the zero date when the date does not read.
platform::TDateTime NCRDataHora(const std::string& ddmmyy, const std::string& hhmmss = "000000") {
  int32_t d = 0, m = 0, a = 0, h = 0, n = 0, s = 0;
  // The date must be exactly six characters with three readable numbers; anything else gives the
  // zero date, which callers take as "no date".
  if (ddmmyy.size() != 6 || !TryInteiroECF(ddmmyy.substr(0, 2), d) || !TryInteiroECF(ddmmyy.substr(2, 2), m) ||
      !TryInteiroECF(ddmmyy.substr(4, 2), a))
    return 0;
  // A time of another length does not spoil the date: the moment is then midnight of that day.
  if (hhmmss.size() == 6) {
    TryInteiroECF(hhmmss.substr(0, 2), h);
    TryInteiroECF(hhmmss.substr(2, 2), n);
    TryInteiroECF(hhmmss.substr(4, 2), s);
  }
  platform::TDateTime r = 0;
  platform::DateParts p;
  // Two-digit years are placed in the 2000s: "150324" is 15 March 2024. A date that does not
  // exist, "000000" among them, fails the encoding below and gives zero.
  p.Year = 2000 + a;
  p.Month = m;
  p.Day = d;
  p.Hour = h;
  p.Minute = n;
  p.Second = s;
  return platform::TryEncodeDateTime(p, r) ? r : platform::TDateTime(0);
}

}  // namespace

DUVIvUZENCR::DUVIvUZENCR(IZUZiECFComponente* AOwner)
    : DUVIvUZEClass(AOwner),
      fsNCRComando(std::make_unique<DUVIvUZENCRComando>()),
      fsNCRResposta(std::make_unique<DUVIvUZENCRResposta>()) {
  // The line settings can only be applied when the base has a device; the exchange methods check
  // for a null device again for the same reason.
  if (fpDevice != nullptr) {
    fpDevice->SetBaud(115200);
    fpDevice->SetData(8);
    fpDevice->SetParity(devices::pNone);
    fpDevice->SetStop(devices::s1);
    fpDevice->SetHandShake(devices::hsNenhum);
  }
  fpDecimaisQtd = 3;
  fpDecimaisPreco = 2;
  fpModeloStr = "NCR 7167/7197";
  fpMFD = true;
  fpTermica = true;
  fpIdentificaConsumidorRodape = true;
}

DUVIvUZENCR::~DUVIvUZENCR() = default;

// --- the exchange ------------------------------------------------------------------------------

bool DUVIvUZENCR::PerguntaRetentar(const std::string& falha, const std::string& situacao) {
  // Late bytes of the failed attempt are purged before the question, so that they are not taken
  // for the answer to the retry.
  try {
    fpDevice->Limpar();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a purge that fails leaves bytes the next read drops
  }
  return DoOnMsgRetentar(falha + kNCRConselho, situacao);
}

void DUVIvUZENCR::EsperaOcupado(std::chrono::steady_clock::time_point limite) {
  // The printer may stay busy for good: past the command's time-out the wait ends as any
  // unanswered command does, and the device stays usable.
  if (std::chrono::steady_clock::now() >= limite)
    throw EZUZiECFTimeOut(FormataModelo("Impressora %s não está respondendo"));
  // The limit is tested before the pause, not after it, so a wait may run past the limit by about
  // this second plus the next attempt.
  NCRPausa(1000);
}

void DUVIvUZENCR::Sincroniza() {
  if (fpDevice == nullptr) return;
  if (fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
  for (;;) {
    fpDevice->Limpar();
    GravaLog("    Sincronismo TX -> \x16", true);
    fpDevice->EnviaString(std::string(1, kNCRSYN));
    const auto b = static_cast<char>(fpDevice->LeByte(200));
    // SYN is echoed when the printer is ready, and the byte after it is the printer's sequence
    // number. It goes into the command object because Troca later compares it with the number in
    // each answer.
    if (b == kNCRSYN) {
      try {
        fsNCRComando->fsSeq = fpDevice->LeByte(200);
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): without it the sequence stays as it was
      }
      return;
    }
    // DC1 means busy rather than failed: the request is repeated after a second without troubling
    // the user.
    if (b == kNCRDC1) {
      NCRPausa(1000);
      continue;
    }
    // The exception is built before the question so that the user and the caller get the same
    // text; it is thrown only if the retry is declined.
    const EZUZiECFSemResposta falha("Impressora " + fpModeloStr + " não responde ");
    if (!PerguntaRetentar(falha.Message(), "Sincronismo")) throw falha;
  }
}

// The text argument is ignored and the result is empty: the packet comes from fsNCRComando, which
// Comando must have filled, and the answer is left in fsNCRResposta.
std::string DUVIvUZENCR::EnviaComando_ECF(const std::string& /*cmd*/) {
  // Built first: a command the packet cannot carry never reaches the wire.
  const std::string pacote = fsNCRComando->GetPacoteEnvio();
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  // The old answer is dropped before anything is sent, so a failed exchange cannot leave the
  // previous command's fields to be read as its own.
  fsNCRResposta->SetResposta("");
  if (fpDevice == nullptr) return "";
  const int32_t anteriorMs = fpDevice->GetTimeOutMilissegundos();
  // A command may lengthen the time-out but not shorten it: the default of 0 changes nothing. The
  // former value is put back on success and on failure alike, so a slow report does not affect the
  // commands after it.
  if (fsNCRComando->fsTimeOut > GetTimeOut()) SetTimeOut(fsNCRComando->fsTimeOut);
  try {
    Troca(pacote);
  } catch (...) {
    fpDevice->SetTimeOutMilissegundos(anteriorMs);
    throw;
  }
  fpDevice->SetTimeOutMilissegundos(anteriorMs);
  return "";
}

// The exchange has two phases: the packet is sent until the printer acknowledges it, then ENQ is
// sent until an answer comes. A bad reply in the first phase can be retried by the user; in the
// second it ends the command with an exception.
void DUVIvUZENCR::Troca(const std::string& pacote) {
  using Relogio = std::chrono::steady_clock;
  const auto prazo = std::chrono::seconds(GetTimeOut());
  if (fpDevice->IsSerialPort()) {
    auto& serial = fpDevice->GetDeviceSerial();
    serial.SetDTR(false);
    serial.SetRTS(false);
    serial.SetDeadlockTimeout(2000);
  }
  // The limit is set once, outside the loop, so that repeated busy answers use up one allowance
  // instead of renewing it.
  const auto limiteACK = Relogio::now() + prazo;
  for (;;) {
    fpDevice->Limpar();
    if (!TransmiteComando(pacote)) continue;
    char ack = 0;
    // A read that fails is treated as a reply of 0, so silence reaches the same retry question as
    // a wrong byte.
    try {
      ack = static_cast<char>(fpDevice->LeByte(2000));
    } catch (const std::exception&) {
      ack = 0;
    }
    if (ack == kNCRACK) break;
    if (ack == kNCRDC1) {
      EsperaOcupado(limiteACK);
      continue;
    }
    std::string falha;
    if (ack == 0)
      falha = "Impressora " + fpModeloStr + " não responde (ACK = 0)";
    else if (ack == kNCRNAK)
      falha = "Impressora " + fpModeloStr + " não reconheceu o Comando\r\n (NAK)";
    else
      falha = "Erro. Resposta da Impressora " + fpModeloStr + " inválida\r\n (ACK = " +
              std::to_string(static_cast<unsigned char>(ack)) + ")";
    // Accepting the retry goes round the loop, which purges the line and sends the whole packet
    // again; no ACK has come yet.
    if (!PerguntaRetentar(falha, "LerACK")) throw EZUZiECFSemResposta(falha);
  }
  // Recorded only after the ACK: a command the printer did not acknowledge leaves fpComandoEnviado
  // empty.
  fpComandoEnviado = pacote;
  NCRPausa(100);

  std::string erro;
  // A fresh limit, so time spent waiting for the ACK is not taken from the time allowed for the
  // answer.
  const auto limiteENQ = Relogio::now() + prazo;
  for (;;) {
    GravaLog("         ENQ TX -> \x05", true);
    // On a busy answer only ENQ is repeated. The printer has already accepted the packet, and
    // sending it again could carry out the command twice.
    fpDevice->EnviaString(std::string(1, kNCRENQ));
    LeResposta();
    const char primeiro = fpRespostaComando.empty() ? '\0' : fpRespostaComando[0];
    if (primeiro == kNCRDC1) {
      EsperaOcupado(limiteENQ);
      continue;
    }
    // These exceptions do not leave the method as they are: the handlers below keep their text,
    // and a single EZUZiECFSemResposta is thrown with it after the loop.
    try {
      if (primeiro == '\0') throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não responde (SOH = 0)");
      if (primeiro == kNCRNAK)
        throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não reconheceu o Comando\r\n (NAK)");
      // CAN is the printer's refusal of the command. The reason is decoded by the answer object
      // and becomes part of the message, where TotalCupomAberto and FechaRelatorio look for a
      // code.
      if (primeiro == kNCRCAN) {
        fsNCRResposta->SetResposta(fpRespostaComando);
        erro = fsNCRResposta->TextoErro();
        break;
      }
      if (primeiro != kNCRSOH)
        throw EZUZiECFSemResposta("Erro. Resposta da Impressora " + fpModeloStr + " inválida\r\n (SOH = " +
                                  std::to_string(static_cast<unsigned char>(primeiro)) + ")");
      fsNCRResposta->SetResposta(fpRespostaComando);
      // An answer with another number belongs to a different command, and its fields must not be
      // read as this one's.
      if (fsNCRResposta->fsSeq != fsNCRComando->fsSeq)
        throw EZUZiECFErro("Sequencia de Resposta diferente da enviada");
    } catch (const platform::Exception& e) {
      erro = e.Message();  // it may carry the answer's bytes, zeros included
    } catch (const std::exception& e) {
      erro = e.what();
    }
    break;
  }
  if (!erro.empty()) throw EZUZiECFSemResposta("Erro retornado pela Impressora: " + fpModeloStr + "\n\n" + erro);
  if (fsIntervaloAposComando > 0) NCRPausa(fsIntervaloAposComando);
}

// Tells the base's reading when an answer is complete. A busy answer is complete with its one
// byte; otherwise five bytes are needed, because the length sits at offsets 3 and 4.
bool DUVIvUZENCR::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& /*TempoLimite*/) {
  if (!Retorno.empty() && Retorno[0] == kNCRDC1) return true;
  if (Retorno.size() < 5) return false;
  if (Retorno[0] != kNCRSOH) return true;
  // The length is sent low byte first: 0x10 then 0x01 is 16 + 256 = 272. The answer is complete at
  // 278 bytes, the extra six being the five up to the length and one after the counted part.
  const size_t n = static_cast<unsigned char>(Retorno[3]) | static_cast<size_t>(static_cast<unsigned char>(Retorno[4])) << 8;
  return Retorno.size() >= n + 6;
}

// Parameters go in the order given, which is the order of the packet's fields. With timeOut 0 the
// device keeps its own time-out.
void DUVIvUZENCR::Comando(const std::string& codigo, const std::vector<std::string>& params, int32_t timeOut) {
  fsNCRComando->SetComando(codigo);
  for (const auto& p : params) fsNCRComando->AddParam(p);
  fsNCRComando->fsTimeOut = timeOut;
  EnviaComando("");
}

platform::Decimal DUVIvUZENCR::ValorDecimal(size_t n) const {
  return DecimalLidoECF(fsNCRResposta->Campo(n), {.Casas = 2, .Sinal = true, .BrancoZero = true})
      .Arredonda(2, platform::Decimal::Regra::MetadeLongeDoZero);
}

// Rounding is done in decimal and the conversion to double comes last, for the getters that return
// a double.
double DUVIvUZENCR::Valor(size_t n) const { return ValorDecimal(n).ToDouble(); }

// --- activation and state ----------------------------------------------------------------------

void DUVIvUZENCR::Ativar() {
  if (fpAtivo) return;
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  DUVIvUZEClass::Ativar();
  // The cached identification is forgotten on each activation, since another printer may now be on
  // the port; it is read again when first asked for.
  fsNumLoja.clear();
  fsCNPJ.clear();
  fsIE.clear();
  fsHorarioVerao.clear();
  fsImprimeCheque = false;
  fsLeituraCMC7 = false;
  try {
    // The inner handler logs the real cause and replaces it with the general initialisation error,
    // so the technical-intervention text is found only in the log. The outer one deactivates the
    // driver, so a failed start does not leave it active.
    try {
      Sincroniza();
      // A printer in technical intervention answers otherwise.
      Comando("63");
      if (fsNCRResposta->Campo(0) != "0") throw EZUZiECFErro("Impressora em intervenção técnica");
      Comando("187");
      int32_t colunas = 0;
      // A width that is missing, unreadable or not positive falls back to 48 columns, as
      // ImprimeLinhas needs a usable width to wrap its text.
      fpColunas = TryInteiroECF(platform::Trim(fsNCRResposta->Campo(11)), colunas) && colunas > 0 ? colunas : 48;
      fsImprimeCheque = fsNCRResposta->Campo(2) == "1";
      fsLeituraCMC7 = fsNCRResposta->Campo(5) == "1";
    } catch (const std::exception& e) {
      GravaLog(e.what());
      throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
    }
  } catch (...) {
    Desativar();
    throw;
  }
}

// Asks up to three questions, each only if the ones before did not settle the state. What none of
// them recognises is reported as estDesconhecido.
DUVIvUZEEstado DUVIvUZENCR::GetEstado() {
  if (!fpAtivo) {
    fpEstado = estNaoInicializada;
    return fpEstado;
  }
  DUVIvUZEEstado e = estDesconhecido;
  Comando("65");
  const std::string statusZ = fsNCRResposta->Campo(0);
  const std::string movimento = fsNCRResposta->Campo(1);
  if (statusZ == "9") e = estRequerZ;
  if (e == estDesconhecido && statusZ == "1" && movimento == "000000") {
    Comando("60");
    const std::string ultimaZ = fsNCRResposta->Campo(1);
    platform::TDateTime liberacao = 0;
    if (ultimaZ != "000000") {
      const platform::TDateTime dia = NCRDataHora(ultimaZ);
      // The day after the last Z, at 2:00, is when sales may start again. With a last Z of
      // "100324" the release is 11 March 2024 at 02:00: at 20:00 on the 10th the state is
      // estBloqueada, at 08:00 on the 11th estRequerX. Without a last Z the release stays 0, which
      // is long past.
      if (dia != 0) liberacao = dia + 1 + platform::EncodeTime(2, 0, 0);
    }
    e = GetDataHora() > liberacao ? estRequerX : estBloqueada;
  }
  if (e == estDesconhecido) {
    Comando("64");
    const std::string tipo = fsNCRResposta->Campo(0);
    const std::string fase = fsNCRResposta->Campo(1);
    // The order of the tests matters: the phase is looked at before the document type, so a sale
    // ("04") already in phase "04" or later is estPagamento, not estVenda. Comparing as text works
    // because both sides have two digits.
    if (tipo == "15")
      e = estLivre;
    else if (fase >= "04")
      e = estPagamento;
    else if (tipo == "04")
      e = estVenda;
    else if (tipo == "14")
      e = estRelatorio;
    else if (tipo == "07" || tipo == "09")
      e = estNaoFiscal;
  }
  fpEstado = e;
  return fpEstado;
}

bool DUVIvUZENCR::GetGavetaAberta() {
  Comando("67");
  return fsNCRResposta->Campo(0) == "1";
}

bool DUVIvUZENCR::GetPoucoPapel() {
  Comando("66");
  return fsNCRResposta->Campo(0) == "1";
}

bool DUVIvUZENCR::GetChequePronto() {
  Comando("66");
  return fsNCRResposta->Campo(2) == "1";
}

bool DUVIvUZENCR::GetHorarioVerao() {
  // The flag comes with the clock's answer, so GetDataHora is called only for its side effect on
  // fsHorarioVerao.
  if (fsHorarioVerao.empty()) GetDataHora();
  return fsHorarioVerao == "1";
}

platform::TDateTime DUVIvUZENCR::GetDataHora() {
  Comando("12");
  fsHorarioVerao = fsNCRResposta->Campo(2);
  return NCRDataHora(fsNCRResposta->Campo(0), fsNCRResposta->Campo(1));
}

platform::TDateTime DUVIvUZENCR::GetDataMovimento() {
  Comando("65");
  return NCRDataHora(fsNCRResposta->Campo(1));
}

// --- counters, identification and totals -------------------------------------------------------

#define VX_NCR_CONTADOR(GETTER, CODIGO, PARAM)   \
  std::string DUVIvUZENCR::GETTER() {            \
    Comando(CODIGO, {PARAM});                    \
    return fsNCRResposta->Campo(0);              \
  }
// These getters ask the printer on every call and keep nothing, since the counters move as
// documents are issued. The text of field 0 is returned as received.
VX_NCR_CONTADOR(GetNumCupom, "220", "02")
VX_NCR_CONTADOR(GetNumCRO, "220", "01")
VX_NCR_CONTADOR(GetNumCRZ, "220", "03")
VX_NCR_CONTADOR(GetNumCCF, "220", "05")
VX_NCR_CONTADOR(GetNumCOOInicial, "221", "02")
#undef VX_NCR_CONTADOR

void DUVIvUZENCR::LeDadosLoja() {
  // One command brings all three values, so asking for any of them fills the other two as well.
  Comando("3", {"0"});
  fsNumLoja = fsNCRResposta->Campo(0);
  fsCNPJ = fsNCRResposta->Campo(1);
  fsIE = fsNCRResposta->Campo(2);
}

std::string DUVIvUZENCR::GetNumLoja() {
  if (fsNumLoja.empty()) LeDadosLoja();
  return fsNumLoja;
}

std::string DUVIvUZENCR::GetCNPJ() {
  if (fsCNPJ.empty()) LeDadosLoja();
  return fsCNPJ;
}

std::string DUVIvUZENCR::GetIE() {
  if (fsIE.empty()) LeDadosLoja();
  return fsIE;
}

std::string DUVIvUZENCR::GetNumECF() {
  Comando("7");
  return fsNCRResposta->Campo(0);
}

std::string DUVIvUZENCR::GetNumSerie() {
  Comando("1");
  return fsNCRResposta->Campo(0);
}

std::string DUVIvUZENCR::GetNumVersao() {
  Comando("189", {"0"});
  return fsNCRResposta->Campo(0) + "." + fsNCRResposta->Campo(1) + "." + fsNCRResposta->Campo(2);
}

double DUVIvUZENCR::Totalizador(const std::string& codigo, const std::string& param) {
  Comando(codigo, {param});
  return Valor(0);
}

platform::Decimal DUVIvUZENCR::TotalCupomAberto(const std::string& param) {
  try {
    Comando("70", {param});
    return ValorDecimal(0);
  } catch (const EZUZiECFSemResposta& e) {
    // A printer at rest has no receipt whose totals could be read.
    if (e.Message().find("012/015") != std::string::npos) return DecimalECF(0);
    throw;
  }
}

platform::Decimal DUVIvUZENCR::GetSubTotal() { return TotalCupomAberto("95"); }
double DUVIvUZENCR::GetTotalPago() { return TotalCupomAberto("98").ToDouble(); }
double DUVIvUZENCR::GetGrandeTotal() { return Totalizador("69", "10"); }
double DUVIvUZENCR::GetTotalAcrescimos() { return Totalizador("69", "08"); }
double DUVIvUZENCR::GetTotalCancelamentos() { return Totalizador("69", "09"); }
double DUVIvUZENCR::GetTotalDescontos() { return Totalizador("69", "07"); }
double DUVIvUZENCR::GetTotalSubstituicaoTributaria() { return Totalizador("69", "02"); }
double DUVIvUZENCR::GetTotalIsencao() { return Totalizador("69", "01"); }
double DUVIvUZENCR::GetTotalNaoTributado() { return Totalizador("69", "03"); }

double DUVIvUZENCR::GetVendaBruta() {
  const double valor = Totalizador("71", "10");
  // The two readings are subtracted and the sign is dropped: 1500.00 against 1350.00 gives 150.00.
  return std::abs(GetGrandeTotal() - valor);
}

// --- readings and the printer's settings -------------------------------------------------------

void DUVIvUZENCR::LeituraX() { Comando(fpEstado == estRequerX ? "18" : "19", {}, fsTempoInicioMsg + 2); }

void DUVIvUZENCR::ReducaoZ(platform::TDateTime /*DataHora*/) { Comando("17", {"0", "0"}, fsTempoInicioMsg + 2); }

void DUVIvUZENCR::AbreGaveta() { Comando("206"); }

void DUVIvUZENCR::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void DUVIvUZENCR::MudaHorarioVerao(bool EHorarioVerao) { Comando("11", {EHorarioVerao ? "1" : "0"}); }

void DUVIvUZENCR::PulaLinhas(int32_t NumLinhas) {
  // Zero stands for the configured gap between receipts, not for no feed at all.
  if (NumLinhas == 0) NumLinhas = fsLinhasEntreCupons;
  Comando("205", {std::to_string(NumLinhas)});
}

void DUVIvUZENCR::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                       bool Simplificada) {
  if (Simplificada)
    Comando("23");
  else
    Comando("25", {core::FormatDateTime("ddmmyy", DataInicial), core::FormatDateTime("ddmmyy", DataFinal)});
}

void DUVIvUZENCR::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  if (Simplificada)
    Comando("24");
  else
    Comando("26", {std::to_string(ReducaoInicial), std::to_string(ReducaoFinal)});
}

void DUVIvUZENCR::CorrigeEstadoErro(bool ReducaoZ) {
  DUVIvUZEClass::CorrigeEstadoErro(ReducaoZ);
  // The command below is sent only if the base's own correction has not brought the printer back
  // to rest.
  if (GetEstado() == estLivre) return;
  try {
    Comando("20");
    NCRPausa(500);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the last resort may fail like the rest
  }
}

}  // namespace vx::fiscalprinter
