/*
 * Drives a fiscal printer over a serial port with framed commands, and maps its numbered registers
 * to state, clock, counters, totals and tables. Nearly all of it goes through Comando or Registro
 * into EnviaComando_ECF, which waits for the ACK, reads the answer, stores the two status bytes in
 * fsST1 and fsST2 and returns the payload. VerificaFimLeitura decides when an answer is complete
 * and accepts or refuses it towards the printer. Getters cut fixed positions out of the payload;
 * the table loaders walk a range of registers, one per slot. An error status surfaces as an
 * exception, so callers see payloads of accepted commands only.
 */
#include "fiscalprinter/drivers/icash/icash.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/drivers/quadro_stx_soma.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// Entry of the status tables that IcProcura searches. In the ST2 table an empty Texto marks a code
// that is no error.
struct TICashStatus {
  uint8_t Codigo;
  const char* Texto;
};
#include "fiscalprinter/drivers/icash/icash_status.inc"

constexpr char kIcSTX = '\x02';
constexpr char kIcETX = '\x03';
constexpr uint8_t kIcACK = 0x06;
// Decimal 21, the number shown in the message for a command the printer did not recognise.
constexpr uint8_t kIcNAK = 0x15;
constexpr char kIcFF = '\x0C';

template <size_t N>
const TICashStatus* IcProcura(const TICashStatus (&tabela)[N], int32_t codigo) {
  // A code missing from the table gives nullptr, and EnviaComando_ECF then builds a text with the
  // number itself.
  for (const auto& s : tabela)
    if (s.Codigo == codigo) return &s;
  return nullptr;
}

// Digits read as a number; anything else fails as a conversion.
int32_t IcNumero(const std::string& t) {
  if (t.empty()) throw platform::EConvertError("'" + t + "' is not a valid integer value");
  int32_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') throw platform::EConvertError("'" + t + "' is not a valid integer value");
    v = v * 10 + (c - '0');
  }
  return v;
}

// A blank amount counts as zero here, whereas IcNumero throws on one.
platform::Decimal IcDecimal(const std::string& t) { return DecimalLidoECF(t, {.Casas = 2, .BrancoZero = true}); }
double IcValor(const std::string& t) { return IcDecimal(t).ToDouble(); }

}  // namespace

// --- creation and framing ----------------------------------------------------------------------

DUVIvUZEICash::DUVIvUZEICash(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsNenhum);
  fpIdentificaConsumidorRodape = true;
  fpModeloStr = "ICash";
}

// The sum is taken over STX and ETX too. VerificaFimLeitura calls this to rebuild an answer's
// frame, so a change here alters both what is sent and what is accepted.
std::string DUVIvUZEICash::PreparaCmd(const std::string& cmd) const {
  if (cmd.empty()) return "";
  const std::string f = kIcSTX + cmd + kIcETX;
  return f + SomaAltaBaixa(f);
}

// A time-out of 0 or less leaves the choice to EnviaComando.
std::string DUVIvUZEICash::Comando(const std::string& cmd, int32_t lTimeOut) {
  return lTimeOut > 0 ? EnviaComando(cmd, lTimeOut) : EnviaComando(cmd);
}

// --- the exchange ------------------------------------------------------------------------------

std::string DUVIvUZEICash::EnviaComando_ECF(const std::string& cmd) {
  // The data mode holds for one command: whoever wants it sets fsLeDadosSerial just before, and
  // the destructor clears it on every way out, exceptions included. It is still set while the
  // status bytes are picked below.
  struct Volta {
    bool& modo;
    ~Volta() { modo = false; }
  } volta{fsLeDadosSerial};
  fsACK = fsST1 = fsST2 = 0;
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  const std::string frame = PreparaCmd(cmd);
  if (fpDevice == nullptr) return "";
  if (fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
  // Counted over the whole command: from the third failure on, every one asks the user.
  int32_t falhas = 0;
  while (fsACK != kIcACK) {
    fsACK = 0;
    fpDevice->Limpar();
    // A transmission that reports false is tried again without counting as a failure; only a
    // missing or wrong acknowledgement counts.
    if (!TransmiteComando(frame)) continue;
    try {
      try {
        fsACK = fpDevice->LeByte(1500);
      } catch (const std::exception&) {
        // A read that fails, such as one that times out, is made equal to no answer, so it takes
        // the same retry path as a NAK.
        fsACK = 0;
      }
      if (fsACK == 0) throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não responde (ACK = 0)");
      if (fsACK == kIcNAK)
        throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não reconheceu o Comando\r\n (ACK = 21)");
      if (fsACK != kIcACK)
        throw EZUZiECFSemResposta("Erro. Resposta da Impressora " + fpModeloStr + " inválida\r\n (ACK = " +
                                  std::to_string(fsACK) + ")");
    } catch (const EZUZiECFSemResposta& e) {
      fpDevice->Limpar();
      ++falhas;
      // Failures 1 and 2 wait 100 ms and send again on their own. From the third on,
      // DoOnMsgRetentar decides, and a refusal passes the exception to the caller.
      if (falhas < 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      } else if (!DoOnMsgRetentar(TextoRetentarACK(e.Message()), "LerACK")) {
        throw;
      }
      fsACK = 0;
    }
  }
  fpComandoEnviado = frame;
  LeResposta();

  const std::string& r = fpRespostaComando;
  // Reads a byte as 0 to 255, and as 0 past the end, so a short answer does not read outside the
  // text.
  auto byte = [&](size_t i) { return i < r.size() ? static_cast<int32_t>(static_cast<uint8_t>(r[i])) : 0; };
  // A report read as data carries the status bytes at its end; other answers carry them first.
  if (fsLeDadosSerial) {
    fsST1 = r.size() >= 2 ? byte(r.size() - 2) : 0;
    fsST2 = r.size() >= 1 ? byte(r.size() - 1) : 0;
  } else {
    fsST1 = byte(0);
    fsST2 = byte(1);
  }
  // Five bytes precede the payload (two status bytes, STX, two characters) and three follow it
  // (ETX, sum), so a 20-byte answer yields 12 characters. An answer of status bytes alone yields
  // an empty text.
  const std::string resultado = r.size() > 8 ? r.substr(5, r.size() - 8) : "";

  std::string status;
  if (const auto* s = IcProcura(kICashST1, fsST1))
    status = s->Texto;
  else
    status = "Status retornado pelo ECF " + fpModeloStr + ": " + std::to_string(fsST1);
  std::string erro;
  // An ST2 code that is not in the table gets a text too, so it is thrown as an error. ST1 never
  // fails a command; it only completes the message.
  if (const auto* s = IcProcura(kICashST2, fsST2))
    erro = s->Texto;
  else
    erro = "Erro retornado pelo ECF " + fpModeloStr + ": " + std::to_string(fsST2);
  if (!erro.empty())
    throw EZUZiECFSemResposta("Erro retornado pela Impressora: " + fpModeloStr + "\r\n\r\nErro..: " + erro +
                              "\r\nStatus: " + status);
  if (fsIntervaloAposComando > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fsIntervaloAposComando));
  return resultado;
}

bool DUVIvUZEICash::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& /*TempoLimite*/) {
  const size_t L = Retorno.size();
  // The two status bytes alone are a full answer, that of a command with nothing to return. It has
  // no sum to check and gets no ACK.
  if (L == 2) return true;
  // In data mode the end is the FF before the two status bytes; no sum is checked and nothing is
  // sent back.
  if (fsLeDadosSerial) return L > 3 && Retorno[L - 3] == kIcFF;
  if (L <= 8 || Retorno[L - 3] != kIcETX) return false;
  // Drops three bytes at each end (status and STX, ETX and sum), frames the rest again and
  // compares it with the answer from STX on. Equality proves both the sum and the position of STX.
  if (PreparaCmd(Retorno.substr(3, L - 6)) == Retorno.substr(2)) {
    fpDevice->EnviaByte(kIcACK);
    return true;
  }
  // A damaged answer: the printer sends it again when refused.
  Retorno.clear();
  fpDevice->Limpar();
  fpDevice->EnviaByte(kIcNAK);
  return false;
}

void DUVIvUZEICash::Ativar() {
  // A second call on an active driver does nothing.
  if (fpAtivo) return;
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  DUVIvUZEClass::Ativar();
  try {
    // Opening the port does not show that a printer is there; reading the version does. Any
    // failure closes the driver again before the exception goes on, so it is not left active.
    if (GetNumVersao().empty()) throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
  } catch (...) {
    Desativar();
    throw;
  }
}

// --- state, clock and registers ----------------------------------------------------------------

DUVIvUZEEstado DUVIvUZEICash::GetEstado() {
  if (!fpAtivo) {
    fpEstado = estNaoInicializada;
    return fpEstado;
  }
  // The command is sent for its status alone: EnviaComando_ECF leaves the state in fsST1 and the
  // payload is ignored. A letter not listed below gives estDesconhecido.
  Comando("10");
  DUVIvUZEEstado e = estDesconhecido;
  switch (static_cast<char>(fsST1)) {
    case '0':
    case 'H': e = estLivre; break;
    case '1':
    case '2': e = estVenda; break;
    case '3':
    case '4':
    case '5': e = estPagamento; break;
    case '6':
    case '7':
    case '8':
    case '9':
    case 'A': e = estNaoFiscal; break;
    case 'B':
    case 'F': e = estRelatorio; break;
    case 'D': e = estBloqueada; break;
    case 'E': e = estRequerZ; break;
    default: break;
  }
  fpEstado = e;
  return fpEstado;
}

double DUVIvUZEICash::Valor(int32_t n) { return IcValor(Registro(n)); }
double DUVIvUZEICash::SomaPar(int32_t a, int32_t b) {
  // SchTrecho counts positions from 1, so 8 and 13 mean characters 8 to 20.
  return IcValor(SchTrecho(Registro(a), 8, 13)) + IcValor(SchTrecho(Registro(b), 8, 13));
}

platform::TDateTime DUVIvUZEICash::GetDataHora() {
  // The register reads ddmmyyyyhhmmss without separators. A short or non-numeric reading makes
  // IcNumero throw instead of giving a wrong clock.
  const std::string r = Registro(81);
  auto parte = [&](size_t pos, size_t n) { return IcNumero(SchTrecho(r, pos, n)); };
  platform::DateParts p;
  p.Day = parte(1, 2);
  p.Month = parte(3, 2);
  p.Year = parte(5, 4);
  p.Hour = parte(9, 2);
  p.Minute = parte(11, 2);
  p.Second = parte(13, 2);
  return platform::EncodeDateTime(p);
}

platform::TDateTime DUVIvUZEICash::GetDataMovimento() {
  const std::string r = Registro(83);
  return platform::EncodeDate(IcNumero(SchTrecho(r, 5, 4)), IcNumero(SchTrecho(r, 3, 2)), IcNumero(SchTrecho(r, 1, 2)));
}

std::string DUVIvUZEICash::GetNumCupom() {
  // The register's last six characters, all digits: a longer, shorter or garbled register is no COO.
  const std::string r = Registro(2);
  return r.empty() ? r : ContadorLidoECF(CampoFixoECF(r, 7, 6, TDepoisCampoECF::Fim), 6, 6);
}
// Register 2 holds two six-digit numbers side by side: "000120000135" gives 000120 here and 000135
// in GetNumCupom.
std::string DUVIvUZEICash::GetNumCOOInicial() { return SchTrecho(Registro(2), 1, 6); }
std::string DUVIvUZEICash::GetNumCRO() {
  // Kept after the first reading, so later calls send nothing to the printer while the field holds
  // more than blanks. GetNumECF and GetNumLoja do the same, while counters such as GetNumCRZ are
  // asked for on every call.
  if (platform::Trim(fsNumCRO).empty()) fsNumCRO = Registro(0);
  return fsNumCRO;
}
std::string DUVIvUZEICash::GetNumECF() {
  if (platform::Trim(fsNumECF).empty()) fsNumECF = Registro(86);
  return fsNumECF;
}
std::string DUVIvUZEICash::GetNumLoja() {
  if (platform::Trim(fsNumLoja).empty()) fsNumLoja = Registro(85);
  return fsNumLoja;
}
std::string DUVIvUZEICash::GetNumVersao() {
  if (fsNumVersao.empty()) fsNumVersao = Registro(89);
  return fsNumVersao;
}
std::string DUVIvUZEICash::GetNumSerie() { return Registro(91); }
std::string DUVIvUZEICash::GetNumCRZ() { return Registro(1); }
std::string DUVIvUZEICash::GetNumGNF() { return Registro(3); }
std::string DUVIvUZEICash::GetNumCCF() { return Registro(4); }
std::string DUVIvUZEICash::GetNumGRG() { return Registro(5); }
std::string DUVIvUZEICash::GetNumCDC() { return Registro(8); }
std::string DUVIvUZEICash::GetCNPJ() { return Registro(94); }
std::string DUVIvUZEICash::GetIE() { return Registro(95); }
double DUVIvUZEICash::GetGrandeTotal() { return Valor(9); }
double DUVIvUZEICash::GetVendaBruta() { return Valor(10); }
double DUVIvUZEICash::GetTotalCancelamentos() { return Valor(11); }
double DUVIvUZEICash::GetTotalDescontos() { return Valor(12); }
double DUVIvUZEICash::GetTotalAcrescimos() { return Valor(13); }
double DUVIvUZEICash::GetTotalSubstituicaoTributaria() { return SomaPar(36, 37); }
double DUVIvUZEICash::GetTotalIsencao() { return SomaPar(38, 39); }
double DUVIvUZEICash::GetTotalNaoTributado() { return SomaPar(40, 41); }
platform::Decimal DUVIvUZEICash::GetSubTotal() { return IcDecimal(SchTrecho(Comando("2E"), 1, 14)); }
// One answer to 2E carries both amounts: the subtotal in characters 1 to 14 and the amount paid in
// 29 to 42.
double DUVIvUZEICash::GetTotalPago() { return IcValor(SchTrecho(Comando("2E"), 29, 14)); }
bool DUVIvUZEICash::GetGavetaAberta() { return SchTrecho(Registro(82), 1, 1) == "1"; }
// This flag is inverted against its neighbours in register 82: 0 means that paper is low.
bool DUVIvUZEICash::GetPoucoPapel() { return SchTrecho(Registro(82), 2, 1) == "0"; }
bool DUVIvUZEICash::GetHorarioVerao() { return SchTrecho(Registro(82), 3, 1) == "1"; }

// --- tables ------------------------------------------------------------------------------------

void DUVIvUZEICash::CarregaAliquotas() {
  DUVIvUZEClass::CarregaAliquotas();
  SchCarrega(fpAliquotas, [&] {
    // Slots 0 to 16 are registers 19 to 35. The index follows the slot and not the count of rates
    // found, so with slot 2 unused the next one is still 04.
    for (int32_t n = 0; n <= 16; ++n) {
      const std::string r = Registro(n + 19);
      const char tipo = r.empty() ? ' ' : r[0];
      if (tipo != 'T' && tipo != 'S') continue;
      auto a = std::make_shared<DUVIvUZEAliquota>();
      a->Indice = std::string(1, tipo) + SchZeros(n + 1, 2);
      a->SetTipo(tipo);
      // The rate is written back into an item's rate text, so it is read strictly as the decimal
      // the register holds (a blank register is a rate of nothing).
      a->Aliquota = DecimalLidoECF(SchTrecho(r, 2, 5), {.Separador = ',', .BrancoZero = true});
      a->Total = static_cast<double>(SchInteiro(IcValor(SchTrecho(r, 8, 13)), 2)) / 100;
      fpAliquotas->Add(a);
    }
  });
}

// Rate and total share a register, so refreshing the totals means loading the whole table again.
void DUVIvUZEICash::LerTotaisAliquota() { CarregaAliquotas(); }

void DUVIvUZEICash::ProgramaAliquota(const platform::Decimal&, char, const std::string&) {
  throw EZUZiECFErro("ECF " + fpModeloStr + " só permite programação de Aliquotas" +
                     " em Estado de Intervenção técnica.");
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEICash::AchaICMSAliquota(std::string& Aliquota) {
  std::string a = platform::UpperAscii(platform::Trim(Aliquota));
  // Accepts an index with its T doubled: TT05 becomes T05 and is expanded again below. Left as it
  // was, the two characters after the first would be T0 instead of 05.
  if (a.rfind("TT", 0) == 0) a = a.substr(1, 7);
  const char c = a.empty() ? '\0' : a[0];
  // These kinds are not in the rate table: the argument is replaced by the letter and 1, and
  // nullptr here does not mean that the search failed.
  if (c == 'F' || c == 'I' || c == 'N') {
    Aliquota = SchTexto(std::string(1, c) + "1", 7);
    return nullptr;
  }
  // An index is normalised to two digits before the search, S3 becoming TS03. Other text, such as
  // a plain rate, goes to the base class as it is.
  if (c == 'S') a = "TS" + SchZeros(a.substr(1, 2), 2);
  else if (c == 'T') a = "TT" + SchZeros(a.substr(1, 2), 2);
  auto r = DUVIvUZEClass::AchaICMSAliquota(a);
  if (r) {
    // Aliquota is an output as well: on a match it leaves as the type, the rate and a percent
    // sign, not as the index it came in with.
    a = std::string(1, r->Tipo()) +
        EscreveCampoECF(r->Aliquota, devices::CampoNumerico(devices::TCampoId::ICashAliquota)) + "%";
  }
  Aliquota = a;
  return r;
}

void DUVIvUZEICash::CarregaFormasPagamento() {
  DUVIvUZEClass::CarregaFormasPagamento();
  SchCarrega(fpFormasPagamentos, [&] {
    for (int32_t n = 0; n <= 9; ++n) {
      // Registers 65 to 74 hold the ten payment slots: total in characters 1 to 14, description in
      // 16 to 30, linked-receipt flag in 31. A blank description marks an unused slot.
      const std::string r = Registro(n + 65);
      const std::string d = platform::Trim(SchTrecho(r, 16, 15));
      if (d.empty()) continue;
      auto f = std::make_shared<DUVIvUZEFormaPagamento>();
      f->Indice = SchZeros(n + 1, 2);
      f->Descricao = platform::AnsiToUtf8(d);
      f->Total = static_cast<double>(SchInteiro(IcValor(SchTrecho(r, 1, 14)), 2)) / 100;
      f->PermiteVinculado = SchTrecho(r, 31, 1) == "1";
      fpFormasPagamentos->Add(f);
    }
  });
}

void DUVIvUZEICash::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

void DUVIvUZEICash::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) {
  const std::string pos = platform::Trim(Posicao).empty() ? SchZeros(GetFormasPagamentos()->Count() + 1, 2) : Posicao;
  // The description is converted before it is fitted to 15, so the width counts the printer's
  // single-byte characters and not UTF-8 bytes.
  Comando("0A" + pos + SchTexto(platform::Utf8ToAnsi(Descricao), 15) + (PermiteVinculado ? "1" : "0"));
  // Loads the table again, so that the list shows what the printer now holds.
  CarregaFormasPagamento();
}

void DUVIvUZEICash::CarregaComprovantesNaoFiscais() {
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  SchCarrega(fpComprovantesNaoFiscais, [&] {
    for (int32_t n = 0; n <= 19; ++n) {
      // Registers 45 to 64, just below the payment slots, with a layout of their own: total in
      // characters 1 to 13, counter in 15 to 18, description in 19 to 33.
      const std::string r = Registro(n + 45);
      const std::string d = platform::Trim(SchTrecho(r, 19, 15));
      if (d.empty()) continue;
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Indice = SchZeros(n + 1, 2);
      c->Descricao = platform::AnsiToUtf8(d);
      c->Total = static_cast<double>(SchInteiro(IcValor(SchTrecho(r, 1, 13)), 2)) / 100;
      const std::string cont = SchTrecho(r, 15, 4);
      c->Contador = static_cast<int32_t>(SchNumero(cont));
      fpComprovantesNaoFiscais->Add(c);
    }
  });
}

void DUVIvUZEICash::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

void DUVIvUZEICash::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                 const std::string& Posicao) {
  const std::string pos =
      platform::Trim(Posicao).empty() ? SchZeros(GetComprovantesNaoFiscais()->Count() + 1, 2) : Posicao;
  // An empty type counts as "+"; any other text is sent as 2.
  const std::string tipo = Tipo.empty() || Tipo == "+" ? "1" : "2";
  Comando("09" + pos + tipo + SchTexto(platform::Utf8ToAnsi(Descricao), 15));
}

}  // namespace vx::fiscalprinter
