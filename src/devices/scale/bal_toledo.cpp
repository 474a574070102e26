/*
 * Turns the raw answers of Toledo scales into a weight, or into a negative code such as -1 for
 * unstable, -2 for negative and -10 for overload. The general driver tells its five formats apart
 * by where STX, ETX and CR stand, while the single-model drivers cut their fields at fixed places.
 * Positions are 1-based and a marker that is not found is 0, and the position arithmetic relies on
 * both. The general driver also keeps state between answers: the protocol name for the log and the
 * divisor for integer fields.
 */
#include "devices/scale/bal_toledo.h"

#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/numero_campo.h"
#include "devices/numero_lido.h"
#include "devices/scale/bal_texto.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::devices {

namespace {

// Gives 0 when there is no STX, so p + 1 is then the first character of the answer and callers
// need no separate case for a frame without its start.
size_t UltimoSTXToledo(const std::string& s) { return UltimaPosBAL(s, kSTXBAL); }
char MinusculaToledo(char c) { return platform::LowerAscii(c); }

}  // namespace

// --- self-checkout commands ------------------------------------------------------------------

void TZUZiBALSelfCheckout::EnviaComandoSelfCheckout(const std::string& pComando, const std::string& pLog) {
  fpDevice->EnviaString(pComando);
  GravarLog(" - " + HoraLogBAL() + pLog);
}

// Switching on and switching off send the same letter, here and for the display below; the log
// line is what tells the two calls apart.
void TZUZiBALSelfCheckout::AtivarTara() { EnviaComandoSelfCheckout("T", " Ativar Tara"); }
void TZUZiBALSelfCheckout::DesativarTara() { EnviaComandoSelfCheckout("T", " Desativar Tara"); }
void TZUZiBALSelfCheckout::ZerarDispositivo() { EnviaComandoSelfCheckout("Z", " Zerar Dispositivo"); }
void TZUZiBALSelfCheckout::LigarDisplay() { EnviaComandoSelfCheckout("L", " LigarDisplay"); }
void TZUZiBALSelfCheckout::DesligarDisplay() { EnviaComandoSelfCheckout("L", " DesligarDisplay"); }

// The patterns are replaced before the signs are removed because they contain the signs:
// "-III,III" has to become NNNNN, and without its minus it would no longer differ from the
// unstable pattern. A plain "+1,250" just loses its sign.
std::string CorrigirRespostaPeso(const std::string& pTexto) {
  std::string texto = platform::Trim(pTexto);
  if (texto.empty()) return texto;
  texto = TrocaTodosBAL(texto, "+III,III", "IIIII");
  texto = TrocaTodosBAL(texto, "-III,III", "NNNNN");
  texto = TrocaTodosBAL(texto, "+SSS,SSS", "SSSSS");
  std::erase_if(texto, [](char c) { return c == '+' || c == '-'; });
  return texto;
}

// --- general Toledo driver -------------------------------------------------------------------

TZUZiBALToledo::TZUZiBALToledo(TZUZiBAL* AOwner) : TZUZiBALSelfCheckout(AOwner) {
  fpModeloStr = "Toledo";
}

// The tests run from the most specific shape to the loosest, and their order matters: a frame with
// CR at p + 21 is format A even if an ETX follows, and format C takes whatever the others left.
// The chosen branch cuts the weight field, which then goes through the common cleaning and
// conversion at the end.
double TZUZiBALToledo::InterpretarRepostaPeso(const std::string& pResposta) {
  if (pResposta.empty()) return 0;
  const std::string& r = pResposta;
  const size_t p = UltimoSTXToledo(r);
  const size_t etx = PosBAL(r, kETXBAL, p);
  const size_t primeiroSTX = PosBAL(r, kSTXBAL);
  const size_t crP03 = primeiroSTX ? PosBAL(r, kCRBAL, primeiroSTX) : 0;
  std::string campo;
  // With STX at position 1 this asks for "02" in positions 2-3 and ETX at position 61; the weight
  // is then the six characters from position 7.
  if (CopiaBAL(r, p + 1, 2) == "02" && CarBAL(r, p + 60) == kETXBAL) {
    if (etx) fpProtocolo = "Protocolo Eth";
    campo = platform::Trim(CopiaBAL(r, p + 6, 6));
    const size_t inicio = p ? p : 1;
    // The stored answer runs from the STX up to, but not including, the ETX.
    fpUltimaResposta = etx ? CopiaBAL(r, inicio, etx - inicio) : CopiaFimBAL(r, inicio);
  } else if (CarBAL(r, p + 21) == kCRBAL) {
    fpProtocolo = "Protocolo A";
    campo = platform::Trim(CopiaBAL(r, p + 2, 6));
    // The answer begins with its frame (InterpretaResposta): this is the frame's ninth byte.
    if (static_cast<unsigned char>(CarBAL(r, 9)) & 0x08) fpDecimais = 100;
  } else if (etx) {
    fpProtocolo = "Protocolo B";
    campo = platform::Trim(CopiaBAL(r, p + 1, etx - p - 1));
  } else if ((r[0] == kSTXBAL && CarBAL(r, 17) == kCRBAL) ||
             (primeiroSTX && crP03 && crP03 - primeiroSTX == 16)) {
    // This format is measured from the first STX, not the last: STX at 1 and CR at 17 lie 16
    // apart, which makes a frame of 17 characters. The weight is in its characters 5-10 and the
    // decimals flag in its second byte.
    fpProtocolo = "Protocolo P03";
    const std::string quadro =
        crP03 ? CopiaBAL(r, primeiroSTX, crP03 - primeiroSTX + 1) : CopiaFimBAL(r, primeiroSTX);
    campo = CopiaBAL(quadro, 5, 6);
    if (static_cast<unsigned char>(CarBAL(quadro, 2)) & 0x08) fpDecimais = 100;
  } else {
    const size_t cr = PosBAL(r, kCRBAL, p);
    if (cr) fpProtocolo = "Protocolo C";
    // Without a CR the field runs to the end of the answer, and the protocol name keeps its
    // previous value.
    campo = platform::Trim(cr ? CopiaBAL(r, p + 1, cr - p - 1) : CopiaFimBAL(r, p + 1));
    campo = TrocaTodosBAL(campo, "kg", "");
  }
  campo = CorrigirRespostaPeso(campo);
  if (campo.empty()) return 0;
  return ConverteNumeroPeso(campo, fpDecimais, 0, 0, {{'C', -11}, {'E', -12}});
}

// Has two ways to fail: a price that cannot be written throws, while silence or a wrong reply
// returns false.
bool TZUZiBALToledo::EnviarPrecoKg(const platform::Decimal& pPreco, int32_t pTimeOut) {
  // Six digits of cents hold up to 9 999.99; anything else would reach the scale as another
  // price, so it is refused before the first byte.
  const TNumeroEscrito preco = EscreveNumero(pPreco, TCampoId::BalancaToledoPrecoKg);
  if (!preco.Aceito)
    throw platform::Exception("Preço por quilo fora do que a balança aceita (de 0,00 a 9999,99): " +
                              pPreco.ToString() + " (" + preco.Motivo + ")");
  // A price of 12.50 goes out as STX, 001250, ETX.
  const std::string comando = std::string(1, kSTXBAL) + preco.Texto + std::string(1, kETXBAL);
  GravarLog(" - " + HoraLogBAL() + " TX -> " + comando);
  fpDevice->Limpar();
  fpDevice->EnviaString(comando);
  PausaBAL(200);
  std::string resposta;
  try {
    resposta = fpDevice->LeString(pTimeOut, 0, "");
  } catch (const std::exception&) {
    // Silence is a refusal like any answer other than ACK.
    return false;
  }
  // The whole answer has to be the single ACK byte; an ACK with anything before or after it counts
  // as a refusal.
  return resposta == "\x06";
}

// --- 2090 ------------------------------------------------------------------------------------

TZUZiBALToledo2090::TZUZiBALToledo2090(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) { fpModeloStr = "Toledo 2090"; }

void TZUZiBALToledo2090::SolicitarPeso() {
  GravarLog(" - " + HoraLogBAL() + " TX -> " + std::string(1, '\x05'));
  fpDevice->EnviaString(std::string(1, '\x05'));
}

// Works on the second line of the answer. The first may have been caught midway, whereas the
// second begins right after a line end; its length is checked below in case its own end is
// missing.
double TZUZiBALToledo2090::InterpretarRepostaPeso(const std::string& pResposta) {
  if (pResposta.empty()) return -9;
  std::vector<std::string> linhas;
  std::string linha;
  for (size_t i = 0; i < pResposta.size(); ++i) {
    const char c = pResposta[i];
    if (c != '\r' && c != '\n') {
      linha += c;
      continue;
    }
    linhas.push_back(std::exchange(linha, {}));
    // CR LF counts as one line end. Taken as two, it would put an empty line in second place and
    // the frame would be missed.
    if (c == '\r' && i + 1 < pResposta.size() && pResposta[i + 1] == '\n') ++i;
  }
  if (!linha.empty()) linhas.push_back(linha);
  if (linhas.size() < 2) return -9;
  const std::string& quadro = linhas[1];
  if ((CarBAL(quadro, 1) != kSTXBAL && CarBAL(quadro, 2) != kSTXBAL) ||
      (quadro.size() != 16 && quadro.size() != 17))
    return -9;
  // A field of blanks or of letters other than the status ones carries no weight: the
  // reading failed, it is no 0 kg.
  const std::string campo = CopiaBAL(quadro, 5, 7);
  if (platform::Trim(campo).empty()) return -9;
  // The length of the line selects the scaling: 16 characters mean three decimals and 17 mean two,
  // so the digits 0001250 are 1.25 or 12.5.
  const double peso = ConverteNumeroPeso(campo, quadro.size() == 16 ? 1000 : 100, -9, -9);
  if (peso == -9) return -9;
  // The status letter is looked at after the field has been converted, so a line whose field
  // cannot be read stays -9 whatever its status says.
  switch (MinusculaToledo(CarBAL(quadro, 3))) {
    // A negative weight could read as one of the codes (-1 kg as "unstable", -9 kg as a
    // failed reading): it is the negative-weight code instead, as the 2090N and BCS21 say it.
    case 'r':
      return -2;
    case 's':
      return -10;
    default:
      return peso;
  }
}

// --- 2180 and Ti420 --------------------------------------------------------------------------

TZUZiBALToledo2180::TZUZiBALToledo2180(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) { fpModeloStr = "Toledo 2180"; }

// Clears the previous weight and answer before reading. A failure is stored as -9 instead of being
// thrown, so the log line below is written in both cases.
void TZUZiBALToledo2180::LeSerial(int32_t pTimeOut) {
  fpUltimoPesoLido = 0;
  fpUltimaResposta.clear();
  try {
    fpUltimoPesoLido = LeRespostasConcordantes(5, pTimeOut);
  } catch (const std::exception&) {
    fpUltimoPesoLido = -9;
  }
  GravarLogLeitura();
}

// The weight is the text of up to six characters after the first backtick. An answer without a
// backtick, or with something other than a number there, gives 0.
double TZUZiBALToledo2180::InterpretarRepostaPeso(const std::string& pResposta) {
  const size_t crase = pResposta.find('`');
  if (crase == std::string::npos) return 0;
  double valor = 0;
  return LeDecimalPeso(pResposta.substr(crase + 1, 6), valor) ? valor : 0;
}

TZUZiBALToledoTi420::TZUZiBALToledoTi420(TZUZiBAL* AOwner) : TZUZiBALToledo2180(AOwner) {
  fpModeloStr = "Toledo Ti420";
}

// --- 9091 / 8530 / 8540 ----------------------------------------------------------------------

TZUZiBALToledo9091_8530_8540::TZUZiBALToledo9091_8530_8540(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = "Toledo 9091 8530 8540";
}

// The STX only has to be present: the field is counted from the start of the answer, not from the
// STX. A blank in position 4 moves the field one place on, from 4-9 to 5-10. The digits 001250
// come back as 1250; an unreadable field gives 0, a missing STX -9.
double TZUZiBALToledo9091_8530_8540::InterpretarRepostaPeso(const std::string& pResposta) {
  if (pResposta.empty() || pResposta.find(kSTXBAL) == std::string::npos) return -9;
  const std::string campo = CarBAL(pResposta, 4) == ' ' ? CopiaBAL(pResposta, 5, 6)
                                                                  : CopiaBAL(pResposta, 4, 6);
  // Digits only: the weight in the scale's units, unscaled.
  const TNumeroLido lido = LeNumeroDispositivo(campo, {"", false, true, 15, 0});
  return lido.Lido ? lido.Valor.ToDouble() : 0;
}

// --- 2090N -----------------------------------------------------------------------------------

TZUZiBALToledo2090N::TZUZiBALToledo2090N(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = "Toledo 2090N";
}

// With STX at position 1 the weight is in positions 5-10 and the tare in 11-16.
double TZUZiBALToledo2090N::InterpretarRepostaPeso(const std::string& pResposta) {
  const size_t p = PosBAL(pResposta, kSTXBAL);
  const size_t etx = PosBAL(pResposta, kETXBAL, p);
  const size_t e = etx ? etx : pResposta.size() + 1;
  fpUltimaResposta = CopiaBAL(pResposta, p, e - p);
  const std::string peso = platform::Trim(CopiaBAL(pResposta, p + 4, 6));
  const std::string tara = platform::Trim(CopiaBAL(pResposta, p + 10, 6));
  if (peso.empty()) return 0;
  const double valor = ConverteNumeroPeso(peso, 1000);
  double valorTara = 0;
  try {
    // The tare decides how the status letter is read below, so an answer whose tare cannot be read
    // gives 0 and not the weight.
    valorTara = PesoSeparadorDoProcesso(tara, 1, false);
  } catch (const std::exception&) {
    return 0;
  }
  // The frame's third character: the answer begins with its frame (InterpretaResposta).
  const char status = MinusculaToledo(CarBAL(pResposta, 3));
  // The letters change meaning with the tare: unstable is x without one and y with one, and s is
  // an overload (-10) without a tare but 0 with one. Letters not listed let the weight through.
  if (valorTara <= 0) {
    if (status == 'x') return -1;
    if (status == 'r') return -2;
    if (status == 's') return -10;
  } else {
    if (status == 'y') return -1;
    if (status == 's') return 0;
  }
  return valor;
}

// --- BCS21 -----------------------------------------------------------------------------------

TZUZiBALToledoBCS21::TZUZiBALToledoBCS21(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = "Toledo BCS21";
}

// Reads the text between the last STX and the CR after it, or to the end if there is no CR. Its
// first two characters are state and sign: "S+001.250" gives 1.25, "s-" gives -2 and a "d" pair
// gives -1. Anything else, an empty frame included, gives 0.
double TZUZiBALToledoBCS21::InterpretarRepostaPeso(const std::string& pResposta) {
  if (pResposta.empty()) return 0;
  const size_t p = UltimoSTXToledo(pResposta);
  const size_t cr = PosBAL(pResposta, kCRBAL, p);
  // Dots and commas are turned into the process separator before the number is read, so the result
  // does not depend on which of them the scale sends.
  const std::string quadro = TrocaSeparadorBAL(
      platform::Trim(cr ? CopiaBAL(pResposta, p + 1, cr - p - 1) : CopiaFimBAL(pResposta, p + 1)));
  const std::string par = {MinusculaToledo(CarBAL(quadro, 1)), MinusculaToledo(CarBAL(quadro, 2))};
  if (par == "s+") {
    double valor = 0;
    return LeDecimalPeso(CopiaBAL(quadro, 3, 8), valor) ? valor : -9;
  }
  if (par == "s-") return -2;
  if (par == "d+" || par == "d-") return -1;
  return 0;
}

}  // namespace vx::devices
