/*
 * Talks to a DataRegis printer over a serial port and turns its fixed-width answers into states,
 * tables, totals and identification. A command goes from Comando through the base class to
 * EnviaComando_ECF, which frames it with PreparaCmd, reads the answer and strips it with
 * ExtraiRetorno, while VerificaFimLeitura replies to the printer as the bytes come in. The
 * firmware version chooses commands and record layouts in much of the code, so Ativar reads it
 * first and the sale state after it. Table loaders cut records by position; single counters and
 * totals come from a lookup table of command, position and length per firmware.
 */
#include "fiscalprinter/drivers/dataregis/dataregis.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/drivers/dataregis/dataregis_comum.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

constexpr char kDrgFE = '\xFE';
constexpr char kDrgEOT = '\x04';
constexpr char kDrgACK = '\x06';
constexpr char kDrgBS = '\x08';
constexpr char kDrgSUB = '\x1A';

// Keeps a setting of the base for one command and puts it back, also on error.
struct DrgRetentarDesligado {
  // A reference to the base's own setting, so restoring it in the destructor also works when an
  // exception unwinds the command.
  bool& campo;
  bool anterior;
  explicit DrgRetentarDesligado(bool& c) : campo(c), anterior(c) { campo = false; }
  ~DrgRetentarDesligado() { campo = anterior; }
  DrgRetentarDesligado(const DrgRetentarDesligado&) = delete;
  DrgRetentarDesligado& operator=(const DrgRetentarDesligado&) = delete;
};

// Keeps the sequence in 1 to 250: 0 gives 1, 249 gives 250 and 250 wraps to 1. The number
// therefore can't take the value 0xFE, which marks the start of a frame.
int32_t DrgProximaSeq(int32_t seq) { return seq >= 250 ? 1 : seq + 1; }

// Reads a digit field with two implied decimals and settles it on whole cents: "00000000012345"
// becomes 12345, then 123.45.
double DrgCentavos(const std::string& campo) { return static_cast<double>(SchInteiro(SchNumero(campo) / 100, 2)) / 100; }

}  // namespace

// --- creation and framing ----------------------------------------------------------------------

DUVIvUZEDataRegis::DUVIvUZEDataRegis(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  // The device may be absent here; Ativar sets the same handshake again before it opens the port.
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsDTR_DSR);
  fpColunas = 40;
  fpModeloStr = "DataRegis";
  fpRFDID = "DT";
}

// The three version tests look at the stored version and ask the printer nothing. Until
// GetNumVersao has filled it they are all false, and code that branches on them takes the path for
// newer firmware.
bool DUVIvUZEDataRegis::IsV03() const { return fsNumVersao.size() >= 2 && fsNumVersao.ends_with("03"); }
bool DUVIvUZEDataRegis::IsV04() const { return fsNumVersao.size() >= 2 && fsNumVersao.ends_with("04"); }
// Versions ending in 06 share the commands and layouts of 05.
bool DUVIvUZEDataRegis::IsV05() const { return fsNumVersao.ends_with("05") || fsNumVersao.ends_with("06"); }

// Each call with a command uses up a sequence number, so a frame to be repeated must be kept and
// not built again. An empty command gives an empty frame and leaves the sequence alone.
std::string DUVIvUZEDataRegis::PreparaCmd(const std::string& cmd) {
  if (cmd.empty()) return "";
  // Texts are composed in the printer's single-byte page by the operations.
  fsSEQ = DrgProximaSeq(fsSEQ);
  // For "PS" the command is 'P' and the parameter "S": the count is 1 and the sum 0x50 + 0x01 +
  // 0x53 = 0xA4.
  const std::string parametros = cmd.substr(1);
  std::string frame;
  frame += kDrgFE;
  frame += static_cast<char>(fsSEQ);
  frame += cmd[0];
  // The count is one byte, so a command must keep its parameters within 255 bytes.
  frame += static_cast<char>(parametros.size() & 0xFF);
  frame += parametros;
  uint32_t soma = 0;
  // The sum starts at the command character; the start byte and the sequence number stay out of
  // it.
  for (size_t i = 2; i < frame.size(); ++i) soma += static_cast<uint8_t>(frame[i]);
  frame += static_cast<char>(soma & 0xFF);
  return frame;
}

// Walks the answer block by block. Bytes before a start byte, such as the leading ACK or BS, are
// skipped, and an answer without any start byte gives an empty text.
std::string DUVIvUZEDataRegis::ExtraiRetorno(const std::string& Retorno) {
  std::string resultado;
  std::string resto = Retorno;
  while (!resto.empty()) {
    const size_t fe = resto.find(kDrgFE);
    if (fe == std::string::npos) break;
    // Drops the four header bytes: start, sequence, command and count.
    resto.erase(0, std::min(resto.size(), fe + 4));
    if (resto.empty()) break;
    size_t cr = resto.find('\r');
    // A last block without its CR is still used, with its final byte taken as the terminator.
    if (cr == std::string::npos) cr = resto.size() - 1;
    size_t fim = cr;
    // One byte sits between payload and terminator, and the last block has a SUB before the CR as
    // well. With "LNN", that byte, SUB and CR, cr is 5, corte is 2 and the first three bytes are
    // kept.
    const size_t corte = cr >= 1 && resto[cr - 1] == kDrgSUB ? 2 : 1;
    fim = cr >= corte ? cr - corte : 0;
    resultado += resto.substr(0, fim);
    resto.erase(0, cr + 1);
  }
  return resultado;
}

// The print flag must be set before sending, because the base waits for the paper within the same
// call. Without a positive time-out the base's own value applies.
std::string DUVIvUZEDataRegis::Comando(const std::string& cmd, int32_t lTimeOut, bool imprime) {
  if (imprime) fsAguardaImpressao = true;
  return lTimeOut > 0 ? EnviaComando(cmd, lTimeOut) : EnviaComando(cmd);
}

// --- the exchange ------------------------------------------------------------------------------

std::string DUVIvUZEDataRegis::EnviaComando_ECF(const std::string& cmd) {
  fsACK = 0;
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  // The status request is asked often and quietly: never a retry question for it.
  std::optional<DrgRetentarDesligado> semRetentar;
  if (cmd == "R") semRetentar.emplace(fsRetentar);
  if (cmd.empty()) throw EZUZiECFCMDInvalido("Comando vazio não pode ser enviado à Impressora " + fpModeloStr);
  // Built once, ahead of the loop, so that a repeated transmission carries the same sequence
  // number.
  const std::string frame = PreparaCmd(cmd);
  if (fpDevice != nullptr && fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
  for (;;) {
    // Old bytes in the input would be read as the start of this answer.
    if (fpDevice != nullptr) fpDevice->Limpar();
    if (TransmiteComando(frame)) break;
  }
  fpComandoEnviado = frame;
  if (fpDevice != nullptr && fpDevice->IsSerialPort()) {
    auto& serial = fpDevice->GetDeviceSerial();
    if (!serial.GetCTS()) serial.SetRTS(false);
  }
  LeResposta();

  const std::string& r = fpRespostaComando;
  std::string resultado;
  // 'K' stands for success; another value is looked up in the error table below.
  char codigo = 'K';
  if (r.size() > 1) {
    fsACK = static_cast<uint8_t>(r[0]);
    switch (r[0]) {
      case kDrgEOT: break;
      case kDrgACK:
        resultado = ExtraiRetorno(r);
        // The sixth status byte holds the result. A status too short to have one counts as error
        // '2'.
        codigo = resultado.size() < 6 ? '2' : resultado[5];
        break;
      case kDrgBS:
        resultado = ExtraiRetorno(r);
        // A data answer starts with BS and CR, then the start byte and the sequence, so index 4 is
        // the command it belongs to. If that differs from the command sent, the data is another
        // command's and must not be used.
        if (r.size() < 5 || r[4] != frame[2]) codigo = '1';
        break;
      default:
        // Not an answer this printer gives: never taken for a success.
        codigo = '1';
        break;
    }
  }
  if (codigo != 'K') {
    const auto* fim = std::end(kDataRegisErros);
    const auto* it = std::find_if(std::begin(kDataRegisErros), fim, [&](const TDataRegisErro& e) { return e.Codigo == codigo; });
    // A code that the table doesn't know still raises an error, with the code itself in the text.
    const std::string texto = it != fim ? std::string(it->Texto) : "Erro Código (" + std::string(1, codigo) + ")";
    const std::string mensagem = "Erro retornado pela Impressora: " + fpModeloStr + "\n\n" + texto;
    // Running out of paper is reported through the log and the event instead of an exception, so
    // the caller goes on as after a normal return, and the pause below is skipped.
    if (it != fim && it->SemPapel) {
      GravaLog(mensagem);
      DoOnErrorSemPapel();
      return resultado;
    }
    throw EZUZiECFSemResposta(mensagem);
  }
  // The printer gets a rest before the next command: at least 300 ms on version 03 and 100 ms on
  // others. A configured interval of 500 gives 500 ms, while 200 on version 03 still gives 300.
  const int32_t pausa = std::max(IsV03() ? 300 : 100, fsIntervaloAposComando);
  std::this_thread::sleep_for(std::chrono::milliseconds(pausa));
  return resultado;
}

// Decides whether the text read so far is a full answer, and also transmits the host's side of the
// dialogue, so it isn't a pure test. An acknowledgement makes it ask the status, and a finished
// block makes it send EOT.
bool DUVIvUZEDataRegis::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& /*TempoLimite*/) {
  // Messages and blocks end in CR; anything else means that more bytes are on the way.
  if (Retorno.size() < 2 || Retorno.back() != '\r') return false;
  if (Retorno.size() == 2) {
    switch (Retorno[0]) {
      case kDrgACK: {
        // Done: the result is in the status, asked two sequence numbers on.
        fsSEQ = DrgProximaSeq(fsSEQ);
        const std::string status = PreparaCmd("R");
        if (fpDevice != nullptr) {
          fpDevice->Limpar();
          GravaLog("                TX -> " + status, true);
          fpDevice->EnviaString(status);
        }
        // The ACK stays at the front of the text and the status blocks are added behind it, which
        // is how EnviaComando_ECF later tells the two kinds of answer apart.
        return false;
      }
      // The data blocks still have to come.
      case kDrgBS: return false;
      default: return true;
    }
  }
  // EOT goes out after the last block too. Reading ends when SUB stands before the CR; a block
  // with CR alone is followed by another.
  if (fpDevice != nullptr) fpDevice->EnviaString(std::string(1, kDrgEOT));
  return Retorno.size() >= 2 && Retorno[Retorno.size() - 2] == kDrgSUB;
}

// Makes one poll for the end of printing and returns false for "not yet". It sends the status
// frame straight to the device, so no command error, pause or retry question arises while the
// paper is moving.
bool DUVIvUZEDataRegis::VerificaFimImpressao(platform::TDateTime& TempoLimite) {
  if (!EmLinha(1)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return false;
  }
  const std::string status = PreparaCmd("R");
  if (fpDevice == nullptr) return true;
  try {
    fpDevice->Limpar();
    fpDevice->EnviaString(status);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the next poll asks again
  }
  std::string texto;
  bool completo = false;
  // Up to ten short reads gather one status answer; if it is still incomplete the poll counts as
  // not ended and the next one sends a new frame.
  for (int i = 0; i < 10 && !completo; ++i) {
    try {
      texto += fpDevice->LeString(100);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a silent poll counts as not ended
    }
    completo = VerificaFimLeitura(texto, TempoLimite);
  }
  if (!completo) return false;
  const std::string payload = ExtraiRetorno(texto);
  // A status starting with 'X' is the one GetEstado maps to blocked, so here it means that
  // printing hasn't ended.
  return !payload.empty() && payload[0] != 'X';
}

// --- status -------------------------------------------------------------------------------------

DUVIvUZEEstado DUVIvUZEDataRegis::GetEstado() {
  if (!fpAtivo) {
    fpEstado = estNaoInicializada;
    return fpEstado;
  }
  const std::string r = Comando("R");
  // An empty status carries no news, so the last known state stands.
  if (r.empty()) return fpEstado;
  switch (r[0]) {
    case 'X': fpEstado = estBloqueada; break;
    case 'O': fpEstado = estRequerZ; break;
    case 'A': fpEstado = estRequerX; break;
    case 'F': fpEstado = estPagamento; break;
    case 'V': fpEstado = estVenda; break;
    case 'R': fpEstado = estRelatorio; break;
    case 'L': fpEstado = estLivre; break;
    case 'I': fpEstado = estNaoFiscal; break;
    default: fpEstado = estDesconhecido; break;
  }
  return fpEstado;
}

// A short status says nothing: no low paper, drawer closed.
bool DUVIvUZEDataRegis::GetPoucoPapel() { return SchTrecho(Comando("R"), 2, 1) == "N"; }
// The fourth status byte tells the drawer: "N" is closed and any other character is open.
bool DUVIvUZEDataRegis::GetGavetaAberta() {
  const std::string b = SchTrecho(Comando("R"), 4, 1);
  return !b.empty() && b != "N";
}

// Tries three commands in turn and keeps the first non-empty answer, since one that the firmware
// rejects only leads to the next. Retries are off meanwhile, so the user isn't asked about those
// failures. If none answers the text stays empty and Ativar gives up.
std::string DUVIvUZEDataRegis::GetNumVersao() {
  if (!fsNumVersao.empty()) return fsNumVersao;
  DrgRetentarDesligado semRetentar(fsRetentar);
  const std::pair<const char*, std::pair<size_t, size_t>> tentativas[] = {{"PS", {1, 5}}, {"l", {39, 5}}, {"PA", {1, 5}}};
  for (const auto& [cmd, campo] : tentativas) {
    try {
      const std::string v = SchTrecho(Comando(cmd), campo.first, campo.second);
      if (!v.empty()) {
        fsNumVersao = v;
        break;
      }
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the next command may answer
    }
  }
  return fsNumVersao;
}

// --- activation --------------------------------------------------------------------------------

std::string DUVIvUZEDataRegis::ArquivoEstado() {
  if (!fsNomeArqINI.empty()) return fsNomeArqINI;
  const std::string n = SchZeros(platform::Trim(GetNumECF()), 3);
  return core::GetPathAtual() + "/ZUZiECFDataRegis" + n + ".ini";
}

void DUVIvUZEDataRegis::Ativar() {
  if (fpAtivo) return;
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  fpDevice->SetHandShake(devices::hsDTR_DSR);
  DUVIvUZEClass::Ativar();
  // Cached identification may belong to a printer connected earlier, and a stale version would
  // select the wrong commands.
  fsNumVersao.clear();
  fsNumSerie.clear();
  fsNumECF.clear();
  fsACK = 0;
  // The port is open from here on, so any failure closes it again before the error goes to the
  // caller.
  try {
    if (GetNumVersao().empty()) throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
    fsArqINI = ArquivoEstado();
    LeArqINI();
  } catch (...) {
    Desativar();
    throw;
  }
}

// --- tables --------------------------------------------------------------------------------------

void DUVIvUZEDataRegis::CarregaAliquotas() {
  DUVIvUZEClass::CarregaAliquotas();
  // These indices belong to the table being reloaded. A kind that the new table lacks must end up
  // empty, which TotalDoIndice reads as a total of zero.
  fsIndFF.clear();
  fsIndII.clear();
  fsIndNN.clear();
  SchCarrega(fpAliquotas, [&] {
    // A rate is four digits with the cents implied.
    auto adiciona = [&](const std::string& indice, char letra, const std::string& taxa, double total) {
      auto a = std::make_shared<DUVIvUZEAliquota>();
      a->Indice = indice;
      // "1800" reads as 18.00 percent.
      a->Aliquota = DecimalLidoECF(taxa, {.Casas = 2, .Digitos = 4});
      a->Total = total;
      letra = platform::UpperAscii(letra);
      // Substitution, exemption and non-taxed entries are remembered by index and stored with type
      // 'T', so they can't be found by their type later. If a letter occurs twice the last entry
      // counts.
      if (letra == 'F' || letra == 'I' || letra == 'N') {
        (letra == 'F' ? fsIndFF : letra == 'I' ? fsIndII : fsIndNN) = indice;
        letra = 'T';
      }
      a->SetTipo(letra);
      fpAliquotas->Add(a);
    };
    if (Geracao0304()) {
      // The answer is a two-digit count and then records of a letter and four digits. In
      // "02T1800F0000", record 0 starts at byte 3 and gets index 00, and record 1 starts at byte 8
      // and gets index 01. Totals stay 0 until LerTotaisAliquota.
      const std::string r = Comando("Q");
      const int32_t n = static_cast<int32_t>(SchNumero(SchTrecho(r, 1, 2)));
      for (int32_t i = 0; i < n; ++i) {
        const std::string reg = SchTrecho(r, 3 + 5 * static_cast<size_t>(i), 5);
        if (reg.empty()) break;
        adiciona(SchZeros(i, 2), reg[0], reg.substr(1, 4), 0);
      }
      return;
    }
    std::string r = Comando("p");
    // The last 14 bytes aren't part of the rate records; a shorter answer leaves nothing.
    r.resize(r.size() > 14 ? r.size() - 14 : 0);
    std::vector<std::string> registros;
    for (const char c : r) {
      // Records have no fixed length here: a letter opens a new one and the digits after it belong
      // to it.
      if (std::isalpha(static_cast<unsigned char>(c)) || registros.empty()) registros.emplace_back();
      registros.back() += c;
    }
    int32_t i = 0;
    for (std::string reg : registros) {
      // Filling up with zeros keeps the cuts below within the text and makes absent digits read as
      // zero.
      reg.resize(33, '0');
      adiciona(SchZeros(i++, 2), reg[0], reg.substr(1, 4), DrgCentavos(reg.substr(5, 14)));
    }
  });
}

void DUVIvUZEDataRegis::LerTotaisAliquota() {
  CarregaAliquotas();
  if (!Geracao0304()) return;
  // Versions 03 and 04 print the totals in the X reading. After 229 bytes come rows of 33, with
  // the amount at bytes 6 to 19 of the row. Rows are matched to rates by order alone, so the list
  // must stay in the order in which it was loaded.
  std::string r = Comando("GSN");
  r.erase(0, std::min<size_t>(229, r.size()));
  for (const auto& a : *fpAliquotas) {
    a->Total = DrgCentavos(SchTrecho(r, 6, 14));
    r.erase(0, std::min<size_t>(33, r.size()));
  }
}

// `Aliquota` is also an output: it leaves holding the index to put in a sale command. "F", "I" and
// "N" become the index remembered for that kind, and "T3" or "S3" becomes "T03" for the base to
// look up.
std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEDataRegis::AchaICMSAliquota(std::string& Aliquota) {
  const char primeiro = Aliquota.empty() ? ' ' : platform::UpperAscii(Aliquota[0]);
  if (primeiro == 'F' || primeiro == 'I' || primeiro == 'N') {
    // Done for its side effect: the three indices are filled while the table loads.
    GetAliquotas();
    const std::string& indice = primeiro == 'F' ? fsIndFF : primeiro == 'I' ? fsIndII : fsIndNN;
    if (auto a = indice.empty() ? nullptr : AchaICMSIndice(indice)) {
      Aliquota = a->Indice;
      return a;
    }
  } else if (primeiro == 'S' || primeiro == 'T') {
    Aliquota = "T" + SchZeros(Aliquota.substr(1, 2), 2);
  }
  return DUVIvUZEClass::AchaICMSAliquota(Aliquota);
}

void DUVIvUZEDataRegis::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& /*Posicao*/) {
  // A rate of 18 with type 'T' goes out as "Z01T1800". The table is then read back, so indices
  // come from the printer and aren't guessed.
  Comando("Z01" + std::string(1, platform::UpperAscii(Tipo)) + SchCampo(Aliquota, 2, 4), 20);
  CarregaAliquotas();
}

// Takes a pointer to the member and not its text, because the reload clears and refills the index;
// a copy made by the caller would be older than the table.
double DUVIvUZEDataRegis::TotalDoIndice(std::string DUVIvUZEDataRegis::*indice) {
  LerTotaisAliquota();
  const std::string& i = this->*indice;
  auto a = i.empty() ? nullptr : AchaICMSIndice(i);
  return a ? a->Total : 0;
}
double DUVIvUZEDataRegis::GetTotalSubstituicaoTributaria() { return TotalDoIndice(&DUVIvUZEDataRegis::fsIndFF); }
double DUVIvUZEDataRegis::GetTotalIsencao() { return TotalDoIndice(&DUVIvUZEDataRegis::fsIndII); }
double DUVIvUZEDataRegis::GetTotalNaoTributado() { return TotalDoIndice(&DUVIvUZEDataRegis::fsIndNN); }

void DUVIvUZEDataRegis::CarregaFormasPagamento() {
  DUVIvUZEClass::CarregaFormasPagamento();
  SchCarrega(fpFormasPagamentos, [&] {
    std::string r = Comando(Geracao0304() ? "f" : "L");
    // Records are cut by position, so line feeds between them would shift all that follow.
    std::erase(r, '\n');
    if (Geracao0304()) {
      // The 32 slots of 30 bytes keep their place: an empty slot is skipped but still counts. Slot
      // 3 is bytes 61 to 90 and has index "02", whatever comes before it.
      for (int32_t k = 1; k <= 32; ++k) {
        const std::string reg = platform::Trim(SchTrecho(r, 30 * static_cast<size_t>(k - 1) + 1, 30));
        if (reg.empty()) continue;
        auto f = std::make_shared<DUVIvUZEFormaPagamento>();
        f->Indice = SchZeros(k - 1, 2);
        f->Descricao = platform::AnsiToUtf8(SchTrecho(reg, 3, 14));
        f->Total = DrgCentavos(SchTrecho(reg, 18, 14));
        f->PermiteVinculado = true;
        fpFormasPagamentos->Add(f);
      }
      return;
    }
    int32_t i = 0;
    // Records of 29 bytes: a name of 14, the flag that allows a linked receipt, and a total of 14
    // digits.
    for (size_t p = 0; p < r.size(); p += 29) {
      const std::string reg = r.substr(p, 29);
      auto f = std::make_shared<DUVIvUZEFormaPagamento>();
      f->Indice = SchZeros(i++, 2);
      f->Descricao = platform::AnsiToUtf8(platform::Trim(SchTrecho(reg, 1, 14)));
      f->PermiteVinculado = SchTrecho(reg, 15, 1) == "T";
      f->Total = DrgCentavos(SchTrecho(reg, 16, 14));
      fpFormasPagamentos->Add(f);
    }
  });
}

// The table's own answer carries the totals, so reading them again means loading it again.
void DUVIvUZEDataRegis::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

// `Descricao` comes back as the printer received it, brought to 14 bytes and converted to UTF-8
// again.
void DUVIvUZEDataRegis::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                               const std::string& /*Posicao*/) {
  // Checked before anything is sent, so a duplicate leaves the printer's table unchanged.
  if (AchaFPGDescricao(Descricao, true, true, false)) throw EZUZiECFErro("Forma de Pagamento já cadastrada");
  Descricao = SchTexto(platform::Utf8ToAnsi(platform::Trim(Descricao)), 14);
  if (Geracao0304())
    Comando("t01" + Descricao + "/");
  else
    Comando("t01" + std::string(PermiteVinculado ? "T" : "N") + Descricao + "01");
  auto f = std::make_shared<DUVIvUZEFormaPagamento>();
  // The table isn't read back after this command; the number of entries serves as the new index,
  // so three entries give "03".
  f->Indice = SchZeros(GetFormasPagamentos()->Count(), 2);
  f->Descricao = platform::AnsiToUtf8(platform::Trim(Descricao));
  f->PermiteVinculado = PermiteVinculado;
  fpFormasPagamentos->Add(f);
  Descricao = platform::AnsiToUtf8(Descricao);
}

void DUVIvUZEDataRegis::CarregaComprovantesNaoFiscais() {
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  if (Geracao0304()) return;
  SchCarrega(fpComprovantesNaoFiscais, [&] {
    const std::string q = Comando("q", 5);
    int32_t i = 1;
    // Records of 24 bytes, of which the first 20 are the name. Numbering starts at 01.
    for (size_t p = 0; p < q.size(); p += 24) {
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Indice = SchZeros(i++, 2);
      c->Descricao = platform::AnsiToUtf8(platform::Trim(q.substr(p, 20)));
      fpComprovantesNaoFiscais->Add(c);
    }
    const std::string w = Comando("W", 5);
    // The second group is numbered from 90, so its third record is "92". RegistraItemNaoFiscal
    // accepts codes from 90 to 99.
    i = 90;
    for (size_t p = 0; p < w.size(); p += 30) {
      const std::string reg = w.substr(p, 30);
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Indice = SchZeros(i++, 2);
      c->Descricao = platform::AnsiToUtf8(platform::Trim(SchTrecho(reg, 1, 12)));
      c->Total = DrgCentavos(SchTrecho(reg, 13, 14));
      fpComprovantesNaoFiscais->Add(c);
    }
  });
}

void DUVIvUZEDataRegis::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

void DUVIvUZEDataRegis::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& /*Tipo*/,
                                                     const std::string& /*Posicao*/) {
  Descricao = SchTexto(platform::Utf8ToAnsi(Descricao), 20);
  Comando("e01" + Descricao + "01");
  Descricao = platform::AnsiToUtf8(Descricao);
  CarregaComprovantesNaoFiscais();
}

void DUVIvUZEDataRegis::CarregaUnidadesMedida() {
  DUVIvUZEClass::CarregaUnidadesMedida();
  if (!IsV05()) return;
  SchCarrega(fpUnidadesMedida, [&] {
    const std::string r = Comando("m", 5);
    // Two digits of index and two characters of unit: "01UN02KG" gives 01 for UN and 02 for KG. A
    // single byte left at the end is ignored.
    for (size_t p = 0; p + 1 < r.size(); p += 4) {
      const std::string reg = r.substr(p, 4);
      auto u = std::make_shared<DUVIvUZEUnidadeMedida>();
      u->Indice = SchZeros(static_cast<int64_t>(SchNumero(SchTrecho(reg, 1, 2))), 2);
      u->Descricao = platform::Trim(SchTrecho(reg, 3, 2));
      fpUnidadesMedida->Add(u);
    }
  });
}

void DUVIvUZEDataRegis::ProgramaUnidadeMedida(std::string& Descricao) {
  if (!IsV05()) return;
  Descricao = SchTexto(Descricao, 2);
  // A unit already in the table isn't programmed twice.
  if (AchaUMDDescricao(Descricao)) return;
  Comando("s01" + Descricao);
  CarregaUnidadesMedida();
}

// --- counters, totals and identification -------------------------------------------------------

namespace {

// The kinds overlap: on version 05 or 06 the rows for 05, for "other" and for all firmwares match.
// CampoTexto takes the first match and CampoValor adds them all, so rows must be added to the
// table with that in mind.
bool DrgCampoServe(const TDataRegisCampo& c, const DUVIvUZEDataRegis& d) {
  switch (c.Geracao) {
    case drg03: return d.IsV03();
    case drg04: return d.IsV04();
    case drg05: return d.IsV05();
    case drgOutra: return !d.IsV03() && !d.IsV04();
    case drgTodas: return true;
  }
  return false;
}

}  // namespace

// Returns the empty text, without asking the printer, when no row serves this firmware.
std::string DUVIvUZEDataRegis::CampoTexto(const char* getter) {
  for (const auto& c : kDataRegisCampos) {
    if (std::string_view(c.Getter) != getter || !DrgCampoServe(c, *this)) continue;
    const std::string v = SchTrecho(Comando(c.Comando), static_cast<size_t>(c.Posicao), static_cast<size_t>(c.Tamanho));
    return c.Tipo == drcAparado ? platform::Trim(v) : v;
  }
  return "";
}

double DUVIvUZEDataRegis::CampoValor(const char* getter) {
  double soma = 0;
  std::string cmd;
  std::string r;
  for (const auto& c : kDataRegisCampos) {
    if (std::string_view(c.Getter) != getter || !DrgCampoServe(c, *this)) continue;
    // Parts of one total come from the same answer: ask once.
    if (cmd != c.Comando) {
      // The answer is kept for as long as neighbouring rows name the same command, so rows of one
      // command should stand together in the table.
      cmd = c.Comando;
      r = Comando(cmd);
    }
    soma += DrgCentavos(SchTrecho(r, static_cast<size_t>(c.Posicao), static_cast<size_t>(c.Tamanho)));
  }
  // Adding doubles leaves residues, such as 0.30000000000000004 for 0.1 + 0.2; the sum is brought
  // back to whole cents.
  return static_cast<double>(SchInteiro(soma, 2)) / 100;
}

std::string DUVIvUZEDataRegis::GetNumCupom() { return CampoTexto("GetNumCupom"); }
std::string DUVIvUZEDataRegis::GetNumECF() {
  // Kept after the first reading until the next activation, as the state file's name and contents
  // depend on it.
  if (fsNumECF.empty()) fsNumECF = CampoTexto("GetNumECF");
  return fsNumECF;
}
std::string DUVIvUZEDataRegis::GetNumSerie() {
  fsNumSerie = CampoTexto("GetNumSerie");
  return fsNumSerie;
}
std::string DUVIvUZEDataRegis::GetNumCRO() { return CampoTexto("GetNumCRO"); }
std::string DUVIvUZEDataRegis::GetNumCCF() { return CampoTexto("GetNumCCF"); }
std::string DUVIvUZEDataRegis::GetNumCRZ() { return CampoTexto("GetNumCRZ"); }
std::string DUVIvUZEDataRegis::GetNumCOOInicial() { return CampoTexto("GetNumCOOInicial"); }
double DUVIvUZEDataRegis::GetGrandeTotal() { return CampoValor("GetGrandeTotal"); }
double DUVIvUZEDataRegis::GetVendaBruta() { return CampoValor("GetVendaBruta"); }
double DUVIvUZEDataRegis::GetTotalCancelamentos() { return CampoValor("GetTotalCancelamentos"); }
double DUVIvUZEDataRegis::GetTotalAcrescimos() { return CampoValor("GetTotalAcrescimos"); }
double DUVIvUZEDataRegis::GetTotalDescontos() { return CampoValor("GetTotalDescontos"); }
std::string DUVIvUZEDataRegis::GetCNPJ() { return CampoTexto("GetCNPJ"); }
std::string DUVIvUZEDataRegis::GetIE() { return CampoTexto("GetIE"); }
bool DUVIvUZEDataRegis::GetHorarioVerao() { return CampoTexto("GetHorarioVerao") == "V"; }
bool DUVIvUZEDataRegis::GetArredonda() { return true; }
int32_t DUVIvUZEDataRegis::GetOperador() { return static_cast<int32_t>(SchNumero(CampoTexto("GetOperador"))); }

platform::TDateTime DUVIvUZEDataRegis::GetDataHora() {
  const std::string r = Comando("d");
  // The printer's own layout, whatever the process date format (and without touching it).
  core::FormatSettings fs = core::GetProcessFormatSettings();
  fs.ShortDateFormat = "dd/mm/yy";
  fs.DateSeparator = '/';
  const platform::TDateTime data = core::StrToDate(SchTrecho(r, 1, 8), fs);
  // In "dd/mm/yy hh:mm" the hour starts at byte 10 and the minute at byte 13. A part that isn't
  // two digits counts as 0.
  const auto parte = [&](size_t pos) {
    const std::string t = SchTrecho(r, pos, 2);
    return t.size() == 2 && std::isdigit(static_cast<unsigned char>(t[0])) && std::isdigit(static_cast<unsigned char>(t[1]))
               ? std::stoi(t)
               : 0;
  };
  const int hora = parte(10);
  const int minuto = parte(13);
  // The day number and the time as a fraction of a day are added, with seconds at zero: 14:07 adds
  // 847/1440.
  return platform::TDateTime{data.Value + platform::EncodeTime(hora < 24 ? hora : 0, minuto < 60 ? minuto : 0, 0).Value};
}

platform::TDateTime DUVIvUZEDataRegis::GetDataMovimento() { return GetDataHora(); }

void DUVIvUZEDataRegis::SetOperador(int64_t Codigo) {
  const bool antiga = Geracao0304();
  if (Codigo < 0 || (antiga && Codigo > 999999)) throw EZUZiECFErro("Valor Inválido para o Operador");
  // Operator 42 is sent as "O000042" to versions 03 and 04, and with ten digits to the others.
  Comando("O" + SchZeros(Codigo, antiga ? 6 : 10));
}

// Takes the code from the digits in the name, so "Caixa 007" selects operator 7. A name without
// digits changes nothing.
void DUVIvUZEDataRegis::IdentificaOperador(const std::string& Nome) {
  std::string digitos;
  for (const char c : Nome)
    if (c >= '0' && c <= '9') digitos += c;
  if (digitos.empty()) return;
  // Strips leading zeros but keeps the last digit: "000" becomes "0", not an empty text that
  // couldn't be converted.
  digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size() - 1));
  // More digits than any code holds: out of range like any other too large code.
  SetOperador(digitos.size() > 12 ? -1 : std::stoll(digitos));
}

}  // namespace vx::fiscalprinter
