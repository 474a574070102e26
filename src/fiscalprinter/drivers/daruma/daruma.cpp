/*
 * Exchanges one command at a time with the printer and turns the answer into a result, a state or
 * an exception. EnviaComando_ECF frames the command, TrocaUmaVez exchanges it and trims the
 * answer, and Decodifica leaves the codes in fsErro, fsErroSTD and fsCodAviso, which decide
 * between returning, raising and sending again. GetNumVersao identifies the printer and sets fpMFD
 * and fsNumVersao; these choose the status commands and answer positions used by
 * VerificaFimImpressao and GetEstado, so Ativar resets them and identifies the printer anew.
 * Answer positions count from 1, the colon being position 1.
 */
#include "fiscalprinter/drivers/daruma/daruma.h"

#include <algorithm>

#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/drivers/daruma/daruma_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// A row of the message tables searched by DarumaAcha. The tables come with the include below, so
// the type has to stand before it.
struct DarumaTexto {
  int32_t Codigo;
  const char* Texto;
};
// Codigo is compared with the six characters that register 82 holds after its echo; Nome becomes
// the submodel name.
struct DarumaModeloMFD {
  const char* Codigo;
  TZUZiModelosDaruma Modelo;
  const char* Nome;
};
#include "fiscalprinter/drivers/daruma/daruma_tabelas.inc"

// The first row with the code wins. Null means that the table has no such code, and each caller
// then supplies its own text; the table size is deduced, so no end row is needed.
template <size_t N>
const char* DarumaAcha(const DarumaTexto (&tabela)[N], int32_t codigo) {
  for (const auto& t : tabela)
    if (t.Codigo == codigo) return t.Texto;
  return nullptr;
}

// Status request of the printers with fpMFD set, and the one GS command that PreparaCmd closes
// with a check byte instead of CR.
constexpr const char* kDarumaGSACK = "\x1D\x06";

}  // namespace

std::string DescricaoRetornoDaruma(uint8_t, uint8_t Byte2) {
  const char* t = DarumaAcha(kDarumaRetornos, Byte2);
  return t != nullptr ? t : "Erro não catalogado!";
}

std::string DUVIvUZEDaruma::GetDescricaoErroDLL(int32_t codigo) {
  const char* t = DarumaAcha(kDarumaRetornosDLL, codigo);
  return t != nullptr ? t : "Erro desconhecido.";
}

DUVIvUZEDaruma::DUVIvUZEDaruma(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  // The device can be absent at construction; Ativar is where its absence raises.
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsRTS_CTS);
  fpIdentificaConsumidorRodape = true;
  fpModeloStr = "Daruma";
  fpRFDID = "DR";
  fpPaginaDeCodigo = 28591;
  ZeraTotalApagar();
}

// Puts back the starting values. While fsEmPagamento is true, GetEstado on the older printers
// answers estPagamento without asking the printer, so it has to be cleared when a payment is over.
void DUVIvUZEDaruma::ZeraTotalApagar() {
  fsTotalAPagar = -987654;
  fsEmPagamento = false;
  fsRet244.clear();
}

std::string DUVIvUZEDaruma::ErroEstendidoTexto(int32_t codigo) {
  const char* t = DarumaAcha(kDarumaEstendidos, codigo);
  return t != nullptr ? t : "Erro não documentado";
}

// --- framing and cleaning ----------------------------------------------------------------------

std::string DUVIvUZEDaruma::PreparaCmd(const std::string& cmd) const {
  // An empty command stays empty, which also keeps cmd[0] below on a real character.
  if (cmd.empty()) return "";
  const bool fs = cmd[0] == '\x1C';
  if (fs || cmd.compare(0, 2, kDarumaGSACK) == 0) {
    // The check byte is the exclusive-or of all bytes, the leading FS or GS included. Reading
    // register 82 sends 1C 52 C8 30 38 32 and then BC; the GS 06 request gives 1D xor 06 = 1B and
    // goes out as 1D 06 1B, with no NUL because that is added to FS commands only.
    uint8_t x = 0;
    for (unsigned char c : cmd) x ^= c;
    std::string f = cmd + static_cast<char>(x);
    // The printer would take those check bytes for the start of a new command.
    if (fs && x >= 0x1B && x <= 0x1D) f += '\0';
    return f;
  }
  // ESC commands and the other GS requests, such as GS 05 and GS FF, end here with CR.
  return cmd + "\r";
}

std::string DUVIvUZEDaruma::LimpaRetorno(const std::string& bytes) {
  // Drops what precedes the first colon and keeps only the last of a run of colons: "x::12" plus
  // CR becomes ":12" plus CR. Empty means that no colon followed by a CR has arrived, which
  // VerificaFimLeitura takes as an unfinished answer.
  size_t p = bytes.find(':');
  if (p == std::string::npos) return "";
  while (p + 1 < bytes.size() && bytes[p + 1] == ':') ++p;
  const size_t cr = bytes.rfind('\r');
  if (cr == std::string::npos || cr < p) return "";
  return bytes.substr(p);
}

std::string DUVIvUZEDaruma::LimpaChr0(const std::string& texto) {
  std::string r = texto;
  // Each NUL becomes one blank, so the length and the positions of the fields stay the same.
  for (char& c : r)
    if (c == '\0') c = ' ';
  return r;
}

// --- command cycle -----------------------------------------------------------------------------

bool DUVIvUZEDaruma::VerificaFimLeitura(std::string& Retorno, platform::TDateTime&) {
  // Bytes still waiting in the port mean that the answer goes on, even if a CR has already been
  // read.
  if (Retorno.empty() || fpDevice == nullptr || fpDevice->BytesParaLer() > 0) return false;
  // An answer of this kind may hold CRs inside its text, so the plain test below could stop too
  // early; only FF CR within the last five bytes ends it.
  if (fsEsperaFFCR) {
    const size_t desde = Retorno.size() > 5 ? Retorno.size() - 5 : 0;
    return Retorno.find("\xFF\r", desde) != std::string::npos;
  }
  return !LimpaRetorno(Retorno).empty();
}

std::string DUVIvUZEDaruma::EnviaComando_ECF(const std::string& cmd) {
  const std::string frame = PreparaCmd(cmd);
  // The wait for FF CR holds for a single command. It is cleared on every way out, exceptions
  // included, but stays set across the repeats of the loop.
  struct Reseta {
    bool& f;
    ~Reseta() { f = false; }
  } reseta{fsEsperaFFCR};
  for (int tentativa = 1;; ++tentativa) {
    try {
      TrocaUmaVez(frame);
      return fpRespostaComando;
    } catch (const platform::Exception&) {
      GravaLog("Daruma: Falha no Envio do CMD. Tentativa: " + std::to_string(tentativa) + " - Erro: " +
                   std::to_string(fsErro) + " - Estendido: " + std::to_string(fsErroSTD) + " -> " +
                   ErroEstendidoTexto(fsErroSTD) + " Cod.Aviso: " + std::to_string(fsCodAviso));
      // Only these codes lead to another try. A failure in the exchange itself leaves all three
      // codes at zero, as TrocaUmaVez cleared them, and is passed on at once, so a command that
      // may have run is not sent twice.
      const bool ocupada = fsCodAviso == 40 || fsErro == 35 || fsErro == 99;
      if (!ocupada) throw;
      GravaLog("        Tentando novamente");
      DarumaPausa(100);
      // Returning after the last busy answer would let the caller take a command that never
      // ran for one that did.
      if (tentativa >= 10) throw EZUZiECFTimeOut(FormataModelo("Impressora %s não está respondendo"));
    }
  }
}

void DUVIvUZEDaruma::TrocaUmaVez(const std::string& frame) {
  // Cleared before the exchange, so that a failure with no answer is not judged by the codes of
  // the previous command.
  fsErro = fsErroSTD = fsCodAviso = 0;
  TrocaQuadro(frame, 0);
  try {
    // Leftover bytes would be read as the start of the next answer. A failure to discard them is
    // ignored, since the answer is already in hand.
    if (fpDevice != nullptr) fpDevice->Limpar();
  } catch (const std::exception&) {
  }
  fpRespostaComando = LimpaRetorno(fpRespostaComando);
  Decodifica(frame);
}

namespace {

// Whether the `n` characters from position `p` (from 1) are all there and all digits.
bool DarumaDigitosEm(const std::string& r, size_t p, size_t n) {
  // The length is tested first to keep the iterators inside the text: position 2 with 7 digits
  // needs at least 8 characters.
  if (p == 0 || r.size() < p - 1 + n) return false;
  return std::all_of(r.begin() + static_cast<std::ptrdiff_t>(p - 1), r.begin() + static_cast<std::ptrdiff_t>(p - 1 + n),
                     [](char c) { return c >= '0' && c <= '9'; });
}

const char* const kDarumaRespostaInvalida = "Resposta do ECF inválida";

}  // namespace

void DUVIvUZEDaruma::RespostaInvalida(const std::string& detalhe) const {
  std::string d = detalhe;
  if (!d.empty() && d.back() == '\r') d.pop_back();  // the answer's end, not part of it
  throw EZUZiECFSemResposta("Erro retornado pela Impressora: " + fpModeloStr + "\r\n\r\n" + kDarumaRespostaInvalida +
                            (d.empty() ? "" : ": " + d));
}

void DUVIvUZEDaruma::Decodifica(const std::string& frame) {
  const std::string& r = fpRespostaComando;
  // Depends on fsNumVersao, so the FS-2000 rules apply only once GetNumVersao has identified the
  // printer.
  const bool fs2000 = fsNumVersao == "2000";
  // Error and warning fields that are not numbers tell nothing of what the printer did: such
  // an answer is no success.
  const bool camposFS = frame.size() > 2 && frame[0] == '\x1C' && frame[1] != 'R';
  // (The FS-2000's data answers may hold anything at positions 3-4, so only ":E" marks an
  // error field there.)
  const bool erroE = !camposFS && r.compare(0, 2, ":E") == 0;
  // DarumaNumero gives 0 for text that is not a number, which would pass as error 0, so the digits
  // are checked first. The raise comes before any code is set, so EnviaComando_ECF does not repeat
  // the command.
  if ((camposFS && !DarumaDigitosEm(r, 2, 7)) || (erroE && !DarumaDigitosEm(r, 3, 2)))
    RespostaInvalida(platform::ShowControlBytes(r));
  if (r.compare(0, 2, ":E") == 0) fsErro = DarumaNumero(r, 3, 2);
  if (fs2000 && r.size() >= 3 && r.substr(2, 2) != "00") fsErro = DarumaNumero(r, 3, 2);
  // The fields are error (2 digits), extended error (3) and warning (2): ":2100001" gives 21, 0
  // and 1. Register reads, whose second byte is R, are left out because their answer carries data
  // there.
  if (camposFS) {
    fsErro = DarumaNumero(r, 2, 2);
    fsErroSTD = DarumaNumero(r, 4, 3);
    fsCodAviso = DarumaNumero(r, 7, 2);
  }
  // On the FS-2000 code 8 counts as success, so it neither raises nor reaches the message below.
  if (fs2000 && fsErro == 8) fsErro = 0;

  std::string msg;
  if (fsErro != 0) {
    const char* t = DarumaAcha(kDarumaErros, fsErro);
    msg = t != nullptr ? t : "Erro retornado pelo ECF: " + DarumaDigitos(fsErro, 2);
  }
  bool poucoPapel = false;
  // Error 21 is only a low paper notice: the event fires and the command counts as done.
  if (fsErro == 21) {
    poucoPapel = true;
    msg.clear();
  }
  // The lowest bit of the warning reports low paper too, but only if no error is to be raised.
  if (msg.empty() && (fsCodAviso & 1) != 0) poucoPapel = true;
  if (poucoPapel) DoOnMsgPoucoPapel("");
  if (!msg.empty()) {
    msg = "Erro retornado pela Impressora: " + fpModeloStr + "\r\n\r\n" + msg;
    if (fsErroSTD != 0)
      msg += "\r\nErro estendido (" + DarumaDigitos(fsErroSTD, 3) + " -> " + ErroEstendidoTexto(fsErroSTD) + ")";
    // Paper out goes to its own event, and this method raises nothing itself.
    if (fsErro == 50 || fsErroSTD == 72) {
      DoOnErrorSemPapel();
      return;
    }
    throw EZUZiECFSemResposta(msg);
  }
  // Error 0 with extended 72 (paper out) stays silent: the command ran, and raising would make
  // the POS send it again; the next command reports the paper.
  if (fsIntervaloAposComando > 0) DarumaPausa(fsIntervaloAposComando);
}

// Runs after the command cycle has accepted the answer, so a raise here is not followed by another
// send. The colon alone passes because all_of is true for an empty text.
void DUVIvUZEDaruma::EnviaAcaoAntiga(const std::string& cmd, int32_t TimeOut) {
  const std::string r = TimeOut > 0 ? EnviaComando(cmd, TimeOut) : EnviaComando(cmd);
  std::string corpo = r.substr(r.empty() ? 0 : 1);
  if (!corpo.empty() && corpo.back() == '\r') corpo.pop_back();
  if (r.empty() || r[0] != ':' || !std::all_of(corpo.begin(), corpo.end(), [](char c) { return c >= '0' && c <= '9'; }))
    RespostaInvalida(platform::ShowControlBytes(r));
}

// Asks for the status directly on the device rather than through the command cycle, so the last
// answer and its error codes stay untouched. False means not finished or not known, and the caller
// may ask again.
bool DUVIvUZEDaruma::VerificaFimImpressao(platform::TDateTime& TempoLimite) {
  if (!EmLinha(1)) {
    DarumaPausa(100);
    return false;
  }
  const std::string pedido = fsNumVersao == "2000" ? "\x1D\x05" : fpMFD ? kDarumaGSACK : "\x1D\xFF";
  try {
    DarumaPausa(100);
    fpDevice->Limpar();
    fpDevice->EnviaString(PreparaCmd(pedido));
  } catch (const std::exception&) {
  }
  std::string bytes;
  int falhas = 0;
  platform::TDateTime nada = 0;
  // Gives up at the sixth empty read. The count is not reset when bytes arrive, which bounds the
  // wait on a broken answer.
  while (falhas <= 5) {
    std::string mais;
    try {
      mais = fpDevice->LeString(200);
    } catch (const std::exception&) {
      mais.clear();
    }
    if (mais.empty() && fpDevice->BytesParaLer() == 0) {
      ++falhas;
      DarumaPausa(50);
      continue;
    }
    bytes += mais;
    if (VerificaFimLeitura(bytes, nada)) break;
  }
  const std::string r = LimpaRetorno(bytes);
  try {
    fpDevice->Limpar();
  } catch (const std::exception&) {
  }
  if (r.empty()) return false;
  // A printer that answers is alive, so the caller's deadline moves forward even while printing
  // goes on.
  TempoLimite = platform::Now() + PrazoResposta();
  if (fsNumVersao == "2000") {
    const int32_t f = DarumaFlagHex(r, 6);
    // The FS-2000 sets the lowest bit when it has finished; the other printers, below, clear it. A
    // digit 3 therefore means finished here and still busy there. 255 is an unreadable digit, not
    // a flag.
    return f != 255 && (f & 1) != 0;
  }
  const int32_t f = DarumaFlagHex(r, fpMFD ? 7 : 9);
  return f != 255 && (f & 1) == 0;
}

// --- registers and identification --------------------------------------------------------------

std::string DUVIvUZEDaruma::RetornaInfoECF(const std::string& Registrador) {
  if (!fpMFD) return "";
  int32_t n = 0;
  try {
    n = std::stoi(Registrador);
  } catch (const std::exception&) {
    n = 0;
  }
  // Text that is no number became 0 above and is refused here with the numbers out of range.
  if (n < 1 || n > 578)
    throw EZUZiECFErro("Não existe nenhum Informação com o Registrador: " + Registrador + "(" + std::to_string(n) + ")");
  const std::string num = DarumaDigitos(n, 3);
  // The printer echoes the register number, which proves that the answer belongs to this request
  // and not to an earlier one.
  const std::string aceito = std::string(":\xC8") + num;
  std::string r;
  for (int tentativa = 0; tentativa < 3; ++tentativa) {
    r = EnviaComando(std::string("\x1CR\xC8") + num);
    if (r.compare(0, 5, aceito) == 0) {
      // Skips the five echo characters and drops the final CR: colon, C8, "139", "32" and CR are 8
      // characters, so 2 are taken from offset 5 and give "32".
      std::string v = r.size() > 6 ? LimpaChr0(r.substr(5, r.size() - 6)) : "";
      return platform::Trim(v);
    }
    DarumaPausa(200);
  }
  // The last answer is not this register's: taking it for the register would hand the caller
  // another register's value.
  GravaLog("Daruma: registrador " + num + " não lido; última resposta: " + r, true);
  throw EZUZiECFErro("Não foi possível ler o Registrador: " + Registrador);
}

std::string DUVIvUZEDaruma::GetNumVersao() {
  if (!fsNumVersao.empty()) return fsNumVersao;
  const bool retentar = Retentar();
  const int32_t timeOut = GetTimeOut();
  // Puts the caller's settings back on every way out, also when the older printers' command fails.
  struct Restaura {
    DUVIvUZEDaruma& d;
    bool retentar;
    int32_t timeOut;
    ~Restaura() {
      d.SetRetentar(retentar);
      d.SetTimeOut(timeOut);
    }
  } restaura{*this, retentar, timeOut};
  // A printer that does not know the register command may stay silent; a short wait without
  // repeats makes the probe fail quickly.
  SetTimeOut(1);
  SetRetentar(false);
  bool mfd = true;
  std::string r;
  try {
    // Sent directly because RetornaInfoECF returns an empty text while fpMFD is false. Any failure
    // of this read is taken to mean an older printer.
    r = EnviaComando("\x1CR\xC8" "082");
  } catch (const std::exception&) {
    mfd = false;
  }
  if (mfd) {
    // Must come before the register reads below, which depend on fpMFD.
    fpMFD = fpTermica = true;
    fsModeloDaruma = fsIndefinido;
    fsSubModeloECF.clear();
    const std::string codigo = r.size() > 5 ? r.substr(5, 6) : "";
    for (const auto& m : kDarumaModelos)
      if (codigo == m.Codigo) fsModeloDaruma = m.Modelo, fsSubModeloECF = m.Nome;
    // The probe is over, so the register reads get the normal wait and repeats.
    SetRetentar(retentar);
    SetTimeOut(timeOut);
    fsNumVersao = RetornaInfoECF("83");
    const std::string dec = RetornaInfoECF("139");
    // The first character of register 139 is the decimals of the quantity and the second those of
    // the price; "32" gives 3 and 2, which are also the values used when a digit is missing.
    auto digito = [&](size_t i, int32_t padrao) {
      return dec.size() > i && dec[i] >= '0' && dec[i] <= '9' ? dec[i] - '0' : padrao;
    };
    fpDecimaisQtd = digito(0, 3);
    fpDecimaisPreco = digito(1, 2);
    return fsNumVersao;
  }
  fpMFD = fpTermica = false;
  const std::string v = EnviaComando("\x1B\xC3").substr(0, 6);
  struct Antigo {
    const char* resposta;
    const char* versao;
    TZUZiModelosDaruma modelo;
    const char* nome;
  };
  static constexpr Antigo kAntigos[] = {
      {":10043", "345", fs345, "FS-345"}, {":10033", "315", fs315, "FS-315"}, {":10004", "2000", fs2000, "FS-2000"}};
  fsModeloDaruma = fsIndefinido;
  fsSubModeloECF.clear();
  // For an answer not in the table, the version is the text without its colon and last character:
  // ":10050" gives "1005". An answer of two characters or fewer leaves it empty, and Ativar then
  // raises.
  fsNumVersao = v.size() > 2 ? v.substr(1, v.size() - 2) : "";
  for (const auto& a : kAntigos)
    if (v == a.resposta) fsNumVersao = a.versao, fsModeloDaruma = a.modelo, fsSubModeloECF = a.nome;
  return fsNumVersao;
}

void DUVIvUZEDaruma::ComutaOnLine() {
  if (fpMFD) EnviaComando("\x1D\x08");
}

void DUVIvUZEDaruma::Ativar() {
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  DUVIvUZEClass::Ativar();
  // GetNumVersao returns a version it already holds, so a stale one would keep the previous
  // printer's model and decoding rules.
  fsNumVersao.clear();
  fsNumECF.clear();
  fsNumLoja.clear();
  fsUsuarioAtual.clear();
  fsNumCupom.clear();
  fsNumCCF.clear();
  fsNumCRO.clear();
  fsRet244.clear();
  fsArredonda = ' ';
  fsSubTotal.clear();
  fsNumUltimoItem = 0;
  fpMFD = fpTermica = false;
  fsTipoRel = ' ';
  fsEsperaFFCR = false;
  fsModeloDaruma = fsIndefinido;
  fsSubModeloECF.clear();
  try {
    GetEstado();
    if (GetNumVersao().empty()) throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
    ComutaOnLine();
  } catch (...) {
    // A printer that fails to identify itself must not stay active; the original exception still
    // reaches the caller.
    Desativar();
    throw;
  }
}

// --- state -------------------------------------------------------------------------------------

DUVIvUZEEstado DUVIvUZEDaruma::GetEstado() {
  fpEstado = estNaoInicializada;
  if (!fpAtivo) return fpEstado;
  fpEstado = estDesconhecido;
  if (fsNumVersao == "2000") {
    // The payment phase is tracked by the driver here, so no command is sent.
    if (fsEmPagamento) return fpEstado = estPagamento;
    const std::string r = EnviaComando("\x1B\xEB");
    const char c = r.size() >= 7 ? r[6] : ' ';
    if (c == '0') fpEstado = estLivre;
    else if (c == '1') fpEstado = estVenda;
    else if (c >= '2' && c <= '5') fpEstado = estRelatorio;
    else if (c >= '7' && c <= '9') fpEstado = estPagamento;
    if (fpEstado == estLivre) {
      // The flags are read only when no document is open. Value 4 at position 5 means blocked and
      // is tested first; value 2 clear means that the X reading is still due.
      const int32_t f = DarumaFlagHex(EnviaComando("\x1D\x05"), 5);
      if (f != 255 && (f & 4) != 0) fpEstado = estBloqueada;
      else if (f != 255 && (f & 2) == 0) fpEstado = estRequerX;
    }
  } else if (fpMFD) {
    // Register 56 tells the kind of open document and 57 the phase of a coupon. A coupon in a
    // phase outside 1 to 4 stays estDesconhecido.
    const int32_t doc = DarumaNumero(RetornaInfoECF("56"), 1, 9);
    if (doc == 1) {
      const int32_t fase = DarumaNumero(RetornaInfoECF("57"), 1, 9);
      if (fase == 1) fpEstado = estVenda;
      else if (fase >= 2 && fase <= 4) fpEstado = estPagamento;
    } else if (doc == 2) {
      fpEstado = estNaoFiscal;
    } else if (doc == 3 || doc == 4) {
      fpEstado = estRelatorio;
    } else {
      fpEstado = estLivre;
      int32_t f = 255;
      for (int i = 0; i < 3 && f == 255; ++i) {
        // The wait is at least 1 even if the configured one is zero.
        f = DarumaFlagHex(EnviaComando(kDarumaGSACK, std::max<int32_t>(1, GetTimeOut())), 5);
        if (f == 255) DarumaPausa(200);
      }
      // A flag never read says nothing about the printer: blocking the POS on it would be a guess.
      if (f == 255) fpEstado = estDesconhecido;
      else if ((f & 8) != 0) fpEstado = estBloqueada;
      else if ((f & 4) != 0) fpEstado = estRequerZ;
    }
  } else {
    // As on the FS-2000, the driver's own flag answers for the payment phase.
    if (fsEmPagamento) return fpEstado = estPagamento;
    const std::string r = EnviaComando("\x1B\xEF");
    const char c = r.size() >= 8 ? r[7] : ' ';
    fpEstado = c == '1' ? estVenda : (c == '0' || c == '3') ? estRelatorio : estLivre;
    if (fpEstado == estLivre) {
      const std::string g = EnviaComando("\x1D\xFF");
      // Tests bit b, counted from 0, of the hexadecimal digit at position p: bit(5, 2) looks for
      // value 4 in the fifth character.
      auto bit = [&](size_t p, int b) {
        const int32_t f = DarumaFlagHex(g, p);
        return f != 255 && (f & (1 << b)) != 0;
      };
      // The order is the priority: an open sale hides a block, and a block hides a pending Z or X.
      if (bit(5, 2)) fpEstado = estVenda;
      else if (bit(7, 1)) fpEstado = estBloqueada;
      else if (bit(3, 1)) fpEstado = estRequerZ;
      else if (!bit(7, 2)) fpEstado = estRequerX;
    }
  }
  return fpEstado;
}

}  // namespace vx::fiscalprinter
