/*
 * Turns the printer's answers into state, identity, counters, dates and totals. Most readings ask
 * RetornaInfoECF for a numbered item; the rest set fsBytesResp to the size of the block they want
 * and call EnviaComando directly. Packed answers go through BematechBCDParaDigitos, are cut at
 * fixed positions and end as numbers in InteiroECFDef or BemaDigitosValor. Some answers are kept
 * in members such as fsNumECF and fsTotalizadoresParciais, so later calls reuse them until the
 * member is cleared. GetVendaBruta also stores the first COO of the day, and GetNumCOOInicial
 * relies on that side effect.
 */
#include <cmath>

#include "core/functions.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/bematech/bematech.h"
#include "fiscalprinter/drivers/bematech/bematech_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// "ddmmyy" followed, when `comHora`, by "hhnnss"; 0 when the date is zero or impossible.
platform::TDateTime BemaData(const std::string& d, bool comHora) {
  // The length test comes first so the substr calls in n() stay in range: 6 characters for a date,
  // 12 with the time.
  if (d.size() < (comHora ? 12u : 6u) || d.compare(0, 6, "000000") == 0) return 0;
  // A pair that is not a number becomes -1, so a garbled day or month is refused by
  // TryEncodeDateTime instead of passing as a real one. "150324183005" gives day 15, month 3, year
  // 2024, 18:30:05.
  auto n = [&](size_t pos) { return InteiroECFDef(d.substr(pos, 2), -1); };
  platform::DateParts p;
  p.Day = n(0);
  p.Month = n(2);
  p.Year = 2000 + n(4);
  if (comHora) {
    p.Hour = n(6);
    p.Minute = n(8);
    p.Second = n(10);
  }
  platform::TDateTime r = 0;
  return platform::TryEncodeDateTime(p, r) ? r : platform::TDateTime(0);
}

// The last two digits are cents: "12345" gives 123.45.
double BemaCentavos(const std::string& digitos) { return core::RoundWithDec(2, BemaDigitosValor(digitos, 2)); }

}  // namespace

// --- state and flags ---------------------------------------------------------------------------

DUVIvUZEEstado DEZOrUZODivurora::GetEstado() {
  // Without an active connection no register is read.
  if (!fpAtivo) {
    fpEstado = estNaoInicializada;
    return fpEstado;
  }
  fpEstado = estDesconhecido;
  // Register 17 is a bit mask and the order of the tests matters: payment is tested before sale,
  // so when both bits are set the state is estPagamento. A value of 0x03 is therefore a receipt
  // being paid, not one still taking items.
  const uint8_t r17 = RegistroByte(17);
  if ((r17 & 0x02) != 0) fpEstado = estPagamento;
  else if ((r17 & 0x01) != 0) fpEstado = estVenda;
  else if ((r17 & 0x08) != 0) fpEstado = estBloqueada;
  // Register 65 is read only on thermal MFD models, and only when register 17 decided nothing, so
  // an open sale or payment costs no second command.
  if (fpEstado == estDesconhecido && fpMFD && fpTermica) {
    const uint8_t r65 = RegistroByte(65);
    if ((r65 & 0x01) != 0) fpEstado = estNaoFiscal;
    else if ((r65 & 0x06) != 0) fpEstado = estRelatorio;
  }
  if (fpEstado == estDesconhecido) {
    fpEstado = estLivre;
    const platform::TDateTime movimento = GetDataMovimento();
    // A zero date means it could not be read, and then no pending Z is reported.
    if (movimento > 0) {
      const platform::TDateTime agora = GetDataHora();
      const double dia = std::floor(agora);
      // A movement date from an earlier day calls for a Z only from 02:00 on. With movement on the
      // 10th, 01:30 on the 11th is a day fraction of 0.0625, or 1.5 hours, and stays estLivre;
      // 02:00 gives estRequerZ. The 1e-9 absorbs rounding in the fraction, which could put exactly
      // two hours just below 2.0.
      if (movimento < dia && (agora - dia) * 24.0 >= 2.0 - 1e-9) fpEstado = estRequerZ;
    }
  }
  return fpEstado;
}

// Tests the status byte already held in fsST1 and sends no command of its own.
bool DEZOrUZODivurora::GetPoucoPapel() { return (fsST1 & 0x40) != 0; }
// Reads the register again on each call; MudaHorarioVerao(bool) compares this with the wanted
// setting before it sends its command.
bool DEZOrUZODivurora::GetHorarioVerao() { return (RegistroByte(17) & 0x04) != 0; }

bool DEZOrUZODivurora::GetArredonda() {
  // A blank marks the setting as not read yet. The answer is a raw byte, not text: NUL or an empty
  // answer gives 'N', and every other first byte gives 'S', even the character '0'.
  if (fsArredonda == ' ') {
    const std::string r = RetornaInfoECF("28");
    fsArredonda = !r.empty() && r[0] != '\0' ? 'S' : 'N';
  }
  return fsArredonda == 'S';
}

bool DEZOrUZODivurora::GetParamDescontoISSQN() {
  // Models without MFD answer false without a command.
  if (!fpMFD) return false;
  const std::string r = RetornaInfoECF("76");
  return !r.empty() && (static_cast<uint8_t>(r[0]) & 0x10) != 0;
}

// --- identity ----------------------------------------------------------------------------------

std::string DEZOrUZODivurora::GetNumSerie() {
  // Item 40 is tried once, with retries off, because a model that refuses it still has item 0 to
  // fall back on. The previous retry setting is put back both after an answer and after an
  // EZUZiECFErro, before the fallback runs.
  if (fs25MFD) {
    const bool anterior = Retentar();
    SetRetentar(false);
    try {
      std::string r = platform::Trim(RetornaInfoECF("40"));
      SetRetentar(anterior);
      return r;
    } catch (const EZUZiECFErro&) {
      SetRetentar(anterior);
    }
  }
  return platform::Trim(RetornaInfoECF("0"));
}

std::string DEZOrUZODivurora::GetNumSerieMFD() { return fpMFD ? RetornaInfoECF("58") : ""; }

std::string DEZOrUZODivurora::GetNumECF() {
  // Read once and then served from the member; an empty answer is not kept, so the next call asks
  // again.
  if (fsNumECF.empty()) fsNumECF = RetornaInfoECF("14");
  return fsNumECF;
}

std::string DEZOrUZODivurora::GetNumLoja() {
  if (fsNumLoja.empty()) fsNumLoja = RetornaInfoECF("15");
  return fsNumLoja;
}

std::string DEZOrUZODivurora::GetNumCRO() {
  if (fsNumCRO.empty()) fsNumCRO = RetornaInfoECF("10");
  return fsNumCRO;
}

namespace {
// The guard is needed because substr throws when the start lies past the end, which happens when
// Trim has removed the trailing blanks of an unfilled last field.
std::string BemaParte(const std::string& texto, size_t inicio, size_t n) {
  return inicio < texto.size() ? texto.substr(inicio, n) : "";
}
}  // namespace

std::string DEZOrUZODivurora::GetCNPJ() {
  // Models without fs25MFD return the three registrations in one text of 18-character fields: CNPJ
  // at 0, IE at 18 and IM at 36. GetIE and GetIM cut the same item 2.
  return fs25MFD ? RetornaInfoECF("42") : BemaParte(platform::Trim(RetornaInfoECF("2")), 0, 18);
}
std::string DEZOrUZODivurora::GetIE() {
  return fs25MFD ? RetornaInfoECF("43") : BemaParte(platform::Trim(RetornaInfoECF("2")), 18, 18);
}
std::string DEZOrUZODivurora::GetIM() {
  return fs25MFD ? RetornaInfoECF("44") : BemaParte(platform::Trim(RetornaInfoECF("2")), 36, 18);
}
std::string DEZOrUZODivurora::GetCliche() { return RetornaInfoECF("13"); }
std::string DEZOrUZODivurora::GetUsuarioAtual() { return RetornaInfoECF("11"); }

std::string DEZOrUZODivurora::GetProp() {
  if (!fpAtivo) {
    fsProp = "1";
    return fsProp;
  }
  // Going through an integer drops leading zeros, so "0003" becomes "3"; an answer that is not a
  // number counts as user 1. LeituraMFDSerial appends this text to its command.
  if (fsProp.empty()) fsProp = std::to_string(InteiroECFDef(platform::Trim(GetUsuarioAtual()), 1));
  return fsProp;
}

// --- counters ----------------------------------------------------------------------------------

std::string DEZOrUZODivurora::GetNumCupom() {
  // Three BCD bytes make six digits: 00 12 34 becomes "001234".
  fsBytesResp = 3;
  return platform::Trim(BematechBCDParaDigitos(EnviaComando("\x1E")));
}

namespace {
// A counter that only MFD printers keep; a failure gives empty.
template <class F>
std::string BemaContadorMFD(bool mfd, F&& le) {
  // The reading arrives as a callable so that it runs inside the try and is not sent at all
  // without MFD. Only EZUZiECFErro is swallowed; other exceptions pass through.
  if (!mfd) return "";
  try {
    return le();
  } catch (const EZUZiECFErro&) {
    return "";
  }
}
}  // namespace

std::string DEZOrUZODivurora::GetNumCCF() { return BemaContadorMFD(fpMFD, [&] { return RetornaInfoECF("55"); }); }
std::string DEZOrUZODivurora::GetNumCDC() { return BemaContadorMFD(fpMFD, [&] { return RetornaInfoECF("52"); }); }
std::string DEZOrUZODivurora::GetNumGRG() { return BemaContadorMFD(fpMFD, [&] { return RetornaInfoECF("54"); }); }
std::string DEZOrUZODivurora::GetNumCRZ() { return RetornaInfoECF("9"); }
std::string DEZOrUZODivurora::GetNumNCN() { return RetornaInfoECF("57"); }
std::string DEZOrUZODivurora::GetNumCCDC() { return "0000"; }
std::string DEZOrUZODivurora::GetNumCFC() { return RetornaInfoECF("8"); }
std::string DEZOrUZODivurora::GetNumGNF() { return RetornaInfoECF("7"); }
std::string DEZOrUZODivurora::GetNumGNFC() { return RetornaInfoECF("53"); }
std::string DEZOrUZODivurora::GetNumCFD() { return RetornaInfoECF("56"); }
std::string DEZOrUZODivurora::GetNumReducoesZRestantes() { return fpMFD ? RetornaInfoECF("59") : ""; }
int32_t DEZOrUZODivurora::GetNumUltimoItem() { return InteiroECFDef(RetornaInfoECF("12"), 0); }

std::string DEZOrUZODivurora::GetNumCOOInicial() {
  bool falhou = false;
  if (fpMFD) {
    try {
      const std::string r72 = RetornaInfoECF("72");
      // The number is taken from the last six of the twelve digits; a shorter answer gives 0 and
      // leaves the stored value alone.
      int32_t n = InteiroECFDef(r72.size() >= 12 ? r72.substr(6, 6) : "", 0);
      // Two is added, but the result may not pass the current receipt number. A reading of 120
      // gives 122, or 121 when GetNumCupom says "000121". If the current number cannot be read,
      // the minimum is 0 and nothing is stored.
      if (n > 0) n = std::min(n + 2, InteiroECFDef(GetNumCupom(), 0));
      if (n > 0) fsNumCOOInicial = BemaZeros(std::to_string(n), 6);
    } catch (const EZUZiECFErro&) {
      falhou = true;
    }
  }
  // Called for its side effect: it fills fsNumCOOInicial from the data of the last reduction, and
  // its returned amount is dropped.
  if (falhou || fsNumCOOInicial.empty()) GetVendaBruta();
  return fsNumCOOInicial;
}

// --- dates -------------------------------------------------------------------------------------

platform::TDateTime DEZOrUZODivurora::GetDataHora() { return BemaData(RetornaInfoECF("23"), true); }
platform::TDateTime DEZOrUZODivurora::GetDataHoraSB() {
  // Any state other than estLivre gives 0 without asking the base class.
  return GetEstado() == estLivre ? DUVIvUZEClass::GetDataHoraSB() : platform::TDateTime(0);
}
platform::TDateTime DEZOrUZODivurora::GetDataMovimento() { return BemaData(RetornaInfoECF("27"), false); }
platform::TDateTime DEZOrUZODivurora::GetDataHoraUltimaReducaoZ() { return BemaData(RetornaInfoECF("26"), true); }

// --- totals ------------------------------------------------------------------------------------

double DEZOrUZODivurora::GetGrandeTotal() { return BemaCentavos(RetornaInfoECF("3")); }
double DEZOrUZODivurora::GetTotalAcrescimos() { return BemaCentavos(RetornaInfoECF("30")); }
double DEZOrUZODivurora::GetTotalCancelamentos() { return BemaCentavos(RetornaInfoECF("4")); }
double DEZOrUZODivurora::GetTotalDescontos() { return BemaCentavos(RetornaInfoECF("5")); }

double DEZOrUZODivurora::GetTotalTroco() {
  fsBytesResp = 1925;
  const std::string r = EnviaComando(std::string("#") + '\x20', 8);
  // The amount is ten BCD bytes at offset 1343, so the answer needs at least 1353 bytes. They make
  // twenty digits with four implied decimals: a tail of 125000 is 12.50.
  const std::string bcd = r.size() >= 1353 ? r.substr(1343, 10) : "";
  return core::RoundWithDec(4, BemaDigitosValor(BematechBCDParaDigitos(bcd), 4));
}

double DEZOrUZODivurora::GetVendaBruta() {
  // A failed reading of the last reduction is raised: taking the grand total at the last Z
  // as zero would report the whole grand total as the day's sales.
  fsBytesResp = 308;
  // The day's sales are the current grand total less the one recorded at the last Z. That older
  // total is the 18 digits after the first two of this answer, in cents.
  const std::string digitos = BematechBCDParaDigitos(EnviaComando(">7", 5));
  const double gtUltimaZ = BemaDigitosValor(digitos.size() >= 20 ? digitos.substr(2, 18) : "", 2);
  if (digitos.size() >= 574) {
    // Six digits at offset 568 hold a COO from the last reduction, and the day starts at the next
    // number: "000120" stores "121". The default of -1 keeps an unreadable field from replacing
    // the stored value, while a real 0 is accepted.
    const int32_t coo = InteiroECFDef(digitos.substr(568, 6), -1);
    if (coo >= 0) fsNumCOOInicial = std::to_string(coo + 1);
  }
  return core::RoundWithDec(2, GetGrandeTotal() - gtUltimaZ);
}

std::string DEZOrUZODivurora::GetTotalizadoresParciais() {
  // The raw block is kept so that the total getters below can run in a row on one command.
  // LerTotaisAliquota clears it to force a fresh reading.
  if (fsTotalizadoresParciais.empty()) {
    if (fpMFD || fs25MFD) {
      fsBytesResp = 436;
      fsTotalizadoresParciais = EnviaComando("W", 5);
    } else {
      // The printer's command 27 behind the classic ESC prefix.
      fsBytesResp = 219;
      fsTotalizadoresParciais = EnviaComando("\x1B\x1B", 15);
    }
  }
  return fsTotalizadoresParciais;
}

double DEZOrUZODivurora::ValorTotalizador(int32_t posicao) {
  const std::string t = GetTotalizadoresParciais();
  // Positions count from 1. The first test also keeps posicao - 1 from turning into a huge size_t;
  // a position past the end gives 0.
  if (posicao < 1 || static_cast<size_t>(posicao - 1) >= t.size()) return 0;
  // Each total is seven BCD bytes, 14 digits with two decimals. Position 8 takes bytes 7 to 13,
  // and "00000000012345" gives 123.45.
  return BemaDigitosValor(BematechBCDParaDigitos(t.substr(static_cast<size_t>(posicao - 1), 7)), 2);
}

double DEZOrUZODivurora::ValorTotalizadorTabela(int32_t indice) {
  // The same total sits at a different place in each block layout, so the second index picks the
  // column for the model. `indice` is not checked and must be a row of the table, as the btp
  // constants used below are.
  return ValorTotalizador(kBematechPosicoesTotalizador[indice][fs25MFD ? 1 : 0]);
}

double DEZOrUZODivurora::GetTotalIsencao() { return ValorTotalizadorTabela(btpIsencao); }
double DEZOrUZODivurora::GetTotalNaoTributado() { return ValorTotalizadorTabela(btpNaoTributado); }
double DEZOrUZODivurora::GetTotalSubstituicaoTributaria() { return ValorTotalizadorTabela(btpSubstituicaoTributaria); }
double DEZOrUZODivurora::GetTotalIsencaoISSQN() { return ValorTotalizadorTabela(btpIsencaoISSQN); }
double DEZOrUZODivurora::GetTotalNaoTributadoISSQN() { return ValorTotalizadorTabela(btpNaoTributadoISSQN); }
double DEZOrUZODivurora::GetTotalSubstituicaoTributariaISSQN() {
  return ValorTotalizadorTabela(btpSubstituicaoTributariaISSQN);
}
double DEZOrUZODivurora::GetTotalDescontosISSQN() { return ValorTotalizadorTabela(btpDescontosISSQN); }
double DEZOrUZODivurora::GetTotalAcrescimosISSQN() { return ValorTotalizadorTabela(btpAcrescimosISSQN); }
double DEZOrUZODivurora::GetTotalCancelamentosISSQN() { return ValorTotalizadorTabela(btpCancelamentosISSQN); }
double DEZOrUZODivurora::GetTotalDescontosOPNF() { return ValorTotalizadorTabela(btpDescontosOPNF); }
double DEZOrUZODivurora::GetTotalAcrescimosOPNF() { return ValorTotalizadorTabela(btpAcrescimosOPNF); }
double DEZOrUZODivurora::GetTotalCancelamentosOPNF() { return ValorTotalizadorTabela(btpCancelamentosOPNF); }

}  // namespace vx::fiscalprinter
