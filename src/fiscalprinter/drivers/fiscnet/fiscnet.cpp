/*
 * Reads and interprets the state of a FiscNET printer through registers addressed by name. Each
 * typed reader fills the one command object, sends it and takes its value from the one answer
 * object, so a value must be taken before the next command goes out. The getters are thin layers
 * over those readers, adding zero padding, fallbacks or a choice of register. Activation comes
 * first: it clears what was kept from an earlier printer, then reads version, brand and model, on
 * which the column count and the first firmware's workarounds depend. Store number, printer
 * number, version and rounding mode are kept until the next activation, while counters and totals
 * are read on every call.
 */
#include "fiscalprinter/drivers/fiscnet/fiscnet.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

struct TFiscNETRegistro {
  const char* Nome;
  char Leitura;  // 'I' integer, 'T' text, 'A' text trimmed, 'M' amount
  int Digitos;
};
#include "fiscalprinter/drivers/fiscnet/fiscnet_tabelas.inc"

// Pads to at least digitos places: 42 with 6 gives "000042", and a longer number is not cut.
// Negative values are returned unpadded, since the fill would put zeros in front of the minus
// sign.
std::string FiscNETZeros(int32_t n, int digitos) {
  std::ostringstream s;
  if (n < 0) return std::to_string(n);
  s << std::setw(digitos) << std::setfill('0') << n;
  return s.str();
}

bool FiscNETContem(const std::string& texto, const char* trecho) { return texto.find(trecho) != std::string::npos; }

}  // namespace

// --- creation ----------------------------------------------------------------------------------

DUVIvUZEFiscNET::DUVIvUZEFiscNET(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  // The driver can be built without a device; the serial settings are then skipped, and Ativar
  // refuses to go on.
  if (fpDevice != nullptr) {
    fpDevice->SetHandShake(devices::hsRTS_CTS);
    fpDevice->SetBaud(115200);
    fpDevice->SetParity(devices::pEven);
  }
  fpModeloStr = "FiscNET";
  fpPaginaDeCodigo = 850;
  fpColunas = 57;
  fpMFD = true;
  fpTermica = true;
  fpIdentificaConsumidorRodape = true;
  // The literals are split after \x1B because a hexadecimal escape takes every hex digit that
  // follows: written together, the E of "E1" would become part of the number.
  fsComandosImpressao = {"\x1B" "E1", "\x1B" "E0", "\x1B" "E",    "\x1B" "F",    "\x1B" "!(", "\x1B" "!\x01",
                         "\x1B" "!\x02", "\x1B" "W1", "\x1B" "W0", "\x1E", "\x0C"};
}

DUVIvUZEFiscNETComando& DUVIvUZEFiscNET::Comando(const std::string& Nome, int32_t TimeOut) {
  fsFiscNETComando.SetNomeComando(Nome);
  // Set after the name, because SetNomeComando puts the time-out back to 0. The returned reference
  // is the shared command, so the next call to Comando overwrites it.
  if (TimeOut > 0) fsFiscNETComando.SetTimeOut(TimeOut);
  return fsFiscNETComando;
}

std::string DUVIvUZEFiscNET::OperadorECF() { return CodificarPaginaDeCodigoECF(Operador()); }

// --- registers ---------------------------------------------------------------------------------

int32_t DUVIvUZEFiscNET::LeInteiro(const std::string& Nome) {
  // A missing or unreadable value comes back as 0, which callers cannot tell from a real zero; a
  // failure raised while sending still reaches them.
  Comando("LeInteiro").AddParamString("NomeInteiro", Nome);
  Envia();
  int32_t v = 0;
  return TryInteiroECF(platform::Trim(fsFiscNETResposta.Valor("ValorInteiro")), v) ? v : 0;
}

platform::Decimal DUVIvUZEFiscNET::LeMoedaDecimal(const std::string& Nome) {
  // "1.234,56" is read as 1234.56 and a blank as zero, without passing through a double.
  Comando("LeMoeda").AddParamString("NomeDadoMonetario", Nome);
  Envia();
  // A comma before the cents, points between the thousands.
  return DecimalLidoECF(fsFiscNETResposta.Valor("ValorMoeda"),
                        {.Sinal = true, .Separador = ',', .Milhar = '.', .BrancoZero = true});
}

double DUVIvUZEFiscNET::LeMoeda(const std::string& Nome) { return LeMoedaDecimal(Nome).ToDouble(); }

std::string DUVIvUZEFiscNET::LeTexto(const std::string& Nome) {
  Comando("LeTexto").AddParamString("NomeTexto", Nome);
  Envia();
  return fsFiscNETResposta.Valor("ValorTexto");
}

bool DUVIvUZEFiscNET::LeIndicador(const std::string& Nome) {
  Comando("LeIndicador").AddParamString("NomeIndicador", Nome);
  Envia();
  // Only "1" is on; an absent value is empty and therefore reads as off.
  return fsFiscNETResposta.Valor("ValorNumericoIndicador") == "1";
}

// --- activation --------------------------------------------------------------------------------

void DUVIvUZEFiscNET::Ativar() {
  if (fpAtivo) return;
  // The port is checked before the base activation, so this failure leaves nothing to undo.
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  DUVIvUZEClass::Ativar();
  // These texts are read once and kept, so they are emptied before the first read; otherwise the
  // values of a printer used earlier would be returned for this one.
  fsNumVersao.clear();
  fsNumECF.clear();
  fsNumLoja.clear();
  fsMarcaECF.clear();
  fsModeloECF.clear();
  // The brand and model of another activation no longer name the printer.
  fpModeloStr = "FiscNET";
  // Negative means "not asked yet" and makes GetArredonda read the register again.
  fsArredonda = -1;
  fsBaseTotalDiaMeioPagamento = 99;
  fsBaseTotalDiaNaoFiscal = 99;
  fpDecimaisQtd = 3;
  fpDecimaisPreco = 3;
  try {
    // The first read after opening also tests whether the printer answers; an empty version ends
    // the activation.
    if (GetNumVersao().empty()) throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
    // Called for its side effect: it stores the text in fsPAF.
    GetPAF();
    const std::string marca = LeTexto("Marca");
    fpModeloStr = "FiscNET: " + marca;
    fsMarcaECF = platform::LowerAscii(platform::Trim(marca));
    fsModeloECF = LeTexto("Modelo");
    fpModeloStr += " - " + fsModeloECF;
    // The model is searched for inside this list as plain text. The test for an empty model
    // matters because an empty string is found in any text and would always select 48 columns.
    const std::string modelos48 = "X5|3202DT|ELGIN FIT|ELGIN K|URANO/1FIT LOGGER|ZPM/1FIT LOGGER";
    if (fsModeloECF == "TPF2001") {
      fpColunas = 40;
    } else if ((!fsModeloECF.empty() && modelos48.find(fsModeloECF) != std::string::npos) ||
               platform::LowerAscii(fsModeloECF).find("simulador") != std::string::npos) {
      fpColunas = 48;
    }
  } catch (...) {
    // The base activation has already succeeded here, so it is undone before the error goes on; a
    // failed attempt does not leave the driver active.
    Desativar();
    throw;
  }
}

bool DUVIvUZEFiscNET::NovaFamilia() const {
  const std::string nova = "3202DT|X5|ELGIN FIT|ELGIN K|URANO/1FIT LOGGER|ZPM/1FIT LOGGER";
  // The same substring search as in Ativar, so before a model has been read the answer must be
  // forced to false.
  return !fsModeloECF.empty() && nova.find(fsModeloECF) != std::string::npos;
}

// --- state -------------------------------------------------------------------------------------

DUVIvUZEEstado DUVIvUZEFiscNET::GetEstado() {
  if (!fpAtivo) {
    fpEstado = estNaoInicializada;
    return fpEstado;
  }
  fpEstado = estDesconhecido;
  // The codes are powers of two but are compared whole, so a sum of two of them, such as 3, stays
  // unknown.
  switch (LeInteiro("EstadoFiscal")) {
    case 1: fpEstado = estLivre; break;
    case 2: fpEstado = estVenda; break;
    case 4:
    case 8:
    case 16: fpEstado = estPagamento; break;
    case 32:
    case 64: fpEstado = estRelatorio; break;
    case 128: fpEstado = estNaoFiscal; break;
    default: break;
  }
  // The printer may still report a sale after the driver has started the payment, so the driver's
  // own flag decides.
  if (fpEstado == estVenda && fsEmPagamento) fpEstado = estPagamento;
  if (fpEstado == estDesconhecido || fpEstado == estLivre) {
    // The flags are read only when the state is free or unknown, which saves a command in the
    // others. Bit 32 is tested before bit 128, so a value of 160 gives blocked and not Z required.
    const int32_t indicadores = LeInteiro("Indicadores");
    if ((indicadores & 32) != 0) {
      fpEstado = estBloqueada;
    } else if ((indicadores & 128) != 0) {
      fpEstado = estRequerZ;
    }
  }
  return fpEstado;
}

// --- counters, identity and totals, by the register each one reads ------------------------------

#define VX_FN_CONTADOR(getter)                                                \
  std::string DUVIvUZEFiscNET::getter() {                                     \
    return FiscNETZeros(LeInteiro(kFN##getter.Nome), kFN##getter.Digitos);    \
  }
// The macro pastes kFN before the getter's name to find its table entry: GetNumCupom reads the
// register named in kFNGetNumCupom and pads it to that entry's Digitos. A new getter needs an
// entry under the matching name.
VX_FN_CONTADOR(GetNumCupom)
VX_FN_CONTADOR(GetNumCCF)
VX_FN_CONTADOR(GetNumCRO)
VX_FN_CONTADOR(GetNumCRZ)
VX_FN_CONTADOR(GetNumGRG)
VX_FN_CONTADOR(GetNumGNF)
VX_FN_CONTADOR(GetNumCDC)
VX_FN_CONTADOR(GetNumCFC)
VX_FN_CONTADOR(GetNumReducoesZRestantes)
VX_FN_CONTADOR(GetNumCOOInicial)
VX_FN_CONTADOR(GetUsuarioAtual)
#undef VX_FN_CONTADOR

#define VX_FN_TEXTO(getter) \
  std::string DUVIvUZEFiscNET::getter() { return LeTexto(kFN##getter.Nome); }
VX_FN_TEXTO(GetNumSerieMFD)
VX_FN_TEXTO(GetCNPJ)
VX_FN_TEXTO(GetIE)
VX_FN_TEXTO(GetIM)
VX_FN_TEXTO(GetCliche)
#undef VX_FN_TEXTO

#define VX_FN_MOEDA(getter) \
  double DUVIvUZEFiscNET::getter() { return LeMoeda(kFN##getter.Nome); }
VX_FN_MOEDA(GetTotalPago)
platform::Decimal DUVIvUZEFiscNET::GetSubTotal() { return LeMoedaDecimal(kFNGetSubTotal.Nome); }
// Each of these sends a command on every call and ends in a double; only the subtotal above stays
// a decimal.
VX_FN_MOEDA(GetGrandeTotal)
VX_FN_MOEDA(GetVendaBruta)
VX_FN_MOEDA(GetTotalTroco)
VX_FN_MOEDA(GetTotalAcrescimos)
VX_FN_MOEDA(GetTotalAcrescimosISSQN)
VX_FN_MOEDA(GetTotalCancelamentos)
VX_FN_MOEDA(GetTotalCancelamentosISSQN)
VX_FN_MOEDA(GetTotalDescontos)
VX_FN_MOEDA(GetTotalDescontosISSQN)
VX_FN_MOEDA(GetTotalSubstituicaoTributaria)
VX_FN_MOEDA(GetTotalSubstituicaoTributariaISSQN)
VX_FN_MOEDA(GetTotalIsencao)
VX_FN_MOEDA(GetTotalIsencaoISSQN)
VX_FN_MOEDA(GetTotalNaoTributado)
VX_FN_MOEDA(GetTotalNaoTributadoISSQN)
VX_FN_MOEDA(GetTotalAcrescimosOPNF)
VX_FN_MOEDA(GetTotalCancelamentosOPNF)
VX_FN_MOEDA(GetTotalDescontosOPNF)
#undef VX_FN_MOEDA

std::string DUVIvUZEFiscNET::GetNumLoja() {
  // The padded text is what is kept, so even a number read as 0 is not empty and is not asked for
  // again.
  if (fsNumLoja.empty()) fsNumLoja = FiscNETZeros(LeInteiro(kFNGetNumLoja.Nome), kFNGetNumLoja.Digitos);
  return fsNumLoja;
}

std::string DUVIvUZEFiscNET::GetNumECF() {
  if (fsNumECF.empty()) fsNumECF = FiscNETZeros(LeInteiro(kFNGetNumECF.Nome), kFNGetNumECF.Digitos);
  return fsNumECF;
}

std::string DUVIvUZEFiscNET::GetNumVersao() {
  // Other methods compare fsNumVersao directly to recognise the first firmware, so it has to be
  // filled early; Ativar does so with its first read.
  if (fsNumVersao.empty()) fsNumVersao = LeTexto(kFNGetNumVersao.Nome);
  return fsNumVersao;
}

int32_t DUVIvUZEFiscNET::GetNumUltimoItem() { return LeInteiro(kFNGetNumUltimoItem.Nome); }
std::string DUVIvUZEFiscNET::GetNumSerie() { return platform::Trim(LeTexto(kFNGetNumSerie.Nome)); }

std::string DUVIvUZEFiscNET::GetPAF() {
  // Read from the printer on every call, unlike the version; the field just holds the latest text.
  fsPAF = LeTexto(kFNGetPAF.Nome);
  return fsPAF;
}

// Answers with the model read during activation and sends nothing.
std::string DUVIvUZEFiscNET::GetSubModeloECF() { return fsModeloECF; }

bool DUVIvUZEFiscNET::GetGavetaAberta() { return LeIndicador("SensorGaveta"); }
bool DUVIvUZEFiscNET::GetChequePronto() { return LeIndicador("SensorCheque"); }

// The first firmware lacks some sensors: reading one there answers off.
bool DUVIvUZEFiscNET::LeIndicadorOpcional(const std::string& Nome) {
  try {
    return LeIndicador(Nome);
  } catch (const std::exception&) {
    // Uses the field rather than GetNumVersao, so no further command is sent while an error is
    // being handled.
    if (fsNumVersao == "01.00.01") return false;
    throw;
  }
}

bool DUVIvUZEFiscNET::GetPoucoPapel() { return LeIndicadorOpcional("SensorPoucoPapel"); }
bool DUVIvUZEFiscNET::GetHorarioVerao() { return LeIndicadorOpcional("HorarioVerao"); }

bool DUVIvUZEFiscNET::GetArredonda() {
  if (fsArredonda < 0) {
    try {
      // Any other failure leaves the field negative, so the next call asks again.
      fsArredonda = LeInteiro("Arredondamento");
    } catch (const platform::Exception& e) {
      // A printer without the register truncates.
      if (!FiscNETContem(e.Message(), "ErroProtNomeRegistrador")) throw;
      // Kept as 1 so the missing register is not asked for on each sale; the test below then
      // answers false.
      fsArredonda = 1;
    }
  }
  // Modes 0 and 2 count as rounding and every other one as truncating.
  return fsArredonda == 0 || fsArredonda == 2;
}

bool DUVIvUZEFiscNET::GetParamDescontoISSQN() {
  try {
    return LeInteiro("PermiteISS") == 15;
  } catch (const platform::Exception& e) {
    // A printer that does not know the register answers false; nothing is kept, so the next call
    // asks again.
    if (FiscNETContem(e.Message(), "ErroProtNomeRegistrador")) return false;
    throw;
  }
}

DUVIvUZETipoDocumento DUVIvUZEFiscNET::GetTipoUltimoDocumento() {
  const int32_t codigo = LeInteiro("TipoUltimoDocEmitido");
  // The code is an index into the table, so both ends are checked before it is used; a code
  // outside gives docNenhum.
  if (codigo < 0 || codigo >= static_cast<int32_t>(std::size(kFiscNETDocumentos))) return docNenhum;
  return kFiscNETDocumentos[codigo];
}

// --- dates -------------------------------------------------------------------------------------

platform::TDateTime DUVIvUZEFiscNET::LeData(const std::string& Nome, int32_t TimeOut) {
  Comando("LeData", TimeOut).AddParamString("NomeData", Nome);
  Envia();
  const std::string v = platform::Trim(fsFiscNETResposta.Valor("ValorData"));
  int32_t dia = 0, mes = 0, ano = 0;
  const size_t a = v.find('/');
  // When the first slash is missing, b takes the same npos. Searching from a + 1 would wrap round
  // to 0 and start over at the beginning.
  const size_t b = a == std::string::npos ? a : v.find('/', a + 1);
  // The pieces are cut at the slashes and not at fixed places, so "5/3/2024" and "05/03/2024" give
  // the same date.
  if (b == std::string::npos || !TryInteiroECF(v.substr(0, a), dia) ||
      !TryInteiroECF(v.substr(a + 1, b - a - 1), mes) || !TryInteiroECF(v.substr(b + 1), ano))
    throw EZUZiECFErro("Data inválida: " + v);
  return platform::EncodeDate(ano, mes, dia);
}

platform::TDateTime DUVIvUZEFiscNET::LeHora(const std::string& Nome) {
  Comando("LeHora").AddParamString("NomeHora", Nome);
  Envia();
  const std::string v = fsFiscNETResposta.Valor("ValorHora");
  int32_t h = 0, m = 0, s = 0;
  // Here the positions are fixed, two digits at 0, 3 and 6 as in "14:30:15"; the characters
  // between them are not checked.
  if (v.size() < 8 || !TryInteiroECF(v.substr(0, 2), h) || !TryInteiroECF(v.substr(3, 2), m) ||
      !TryInteiroECF(v.substr(6, 2), s))
    throw EZUZiECFErro("Hora inválida: " + v);
  return platform::EncodeTime(h, m, s);
}

platform::TDateTime DUVIvUZEFiscNET::GetDataHora() {
  const platform::TDateTime data = LeData("Data");
  platform::TDateTime hora;
  try {
    hora = LeHora("Hora");
  } catch (const std::exception&) {
    // This firmware has no clock register of its own.
    if (fsNumVersao != "01.00.01") throw;
    const double agora = platform::Now().Value;
    // Only the fraction of the computer's clock is used, which is the time of day; the date still
    // comes from the printer.
    hora = platform::TDateTime(agora - std::floor(agora));
  }
  // A date is a whole number of days and a time is a fraction of one, so their sum is the full
  // moment.
  return platform::TDateTime(data.Value + hora.Value);
}

platform::TDateTime DUVIvUZEFiscNET::GetDataMovimento() {
  // Asks for the indicator's text value, whereas LeIndicador looks at the numeric one, and can set
  // a least time-out.
  auto indicador = [this](const char* nome, int32_t timeOut) {
    Comando("LeIndicador", timeOut).AddParamString("NomeIndicador", nome);
    Envia();
    return fsFiscNETResposta.Valor("ValorTextoIndicador") == "1";
  };
  const bool aberto = indicador("DiaAberto", 15);
  const bool fechado = indicador("DiaFechado", 0);
  // If either flag is on, the movement has an opening date to report; otherwise the printer's
  // current date is used.
  return LeData(aberto || fechado ? "DataAbertura" : "Data");
}

platform::TDateTime DUVIvUZEFiscNET::GetDataHoraUltimaReducaoZ() {
  int32_t n = 0;
  // The counter comes padded with zeros, but the register index must be plain: "0012" has to
  // become "DataReducao[12]". An unreadable counter uses index 0.
  if (!TryInteiroECF(GetNumCRZ(), n)) n = 0;
  const platform::TDateTime data = LeData("DataReducao[" + std::to_string(n) + "]");
  try {
    return platform::TDateTime(data.Value + LeHora("HoraReducao[" + std::to_string(n) + "]").Value);
  } catch (const platform::Exception& e) {
    // With this code in the error the date is returned alone, at midnight; other errors are passed
    // on.
    if (!FiscNETContem(e.Message(), "11000")) throw;
    return data;
  }
}

// --- the rate code a sale sends ---------------------------------------------------------------

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEFiscNET::AchaICMSAliquota(std::string& Aliquota) {
  // Rewrites the caller's code without leading zeros, so "T05" becomes "T5". Only the two
  // characters after the letter are used, and anything but digits there raises an error.
  if (!Aliquota.empty() && platform::UpperAscii(Aliquota[0]) == 'T') {
    // Digits only: the general integer reading would take "x1" as hexadecimal.
    const std::string digitos = Aliquota.substr(1, 2);
    int32_t n = 0;
    if (digitos.empty() || digitos.find_first_not_of("0123456789") != std::string::npos ||
        !core::TryStrToInt(digitos, n))
      throw EZUZiECFCMDInvalido("Aliquota inválida: " + Aliquota);
    Aliquota = "T" + std::to_string(n);
  }
  // The search needs the letter code, so it runs before the code is replaced by the number a sale
  // sends.
  auto achada = DUVIvUZEClass::AchaICMSAliquota(Aliquota);
  // The two-letter prefixes are tested first: "FS1" also starts with F and would otherwise be sent
  // as -2 instead of -11.
  if (Aliquota.rfind("FS", 0) == 0) {
    Aliquota = "-11";
  } else if (Aliquota.rfind("NS", 0) == 0) {
    Aliquota = "-13";
  } else if (Aliquota.rfind("IS", 0) == 0) {
    Aliquota = "-12";
  } else if (!Aliquota.empty() && Aliquota[0] == 'F') {
    Aliquota = "-2";
  } else if (!Aliquota.empty() && Aliquota[0] == 'I') {
    Aliquota = "-3";
  } else if (!Aliquota.empty() && Aliquota[0] == 'N') {
    Aliquota = "-4";
  }
  return achada;
}

}  // namespace vx::fiscalprinter
