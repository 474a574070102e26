/*
 * Turns the answers of many scale models into a weight or a negative code, with one driver class
 * per model. Where a driver overrides the reading, LePeso asks for the weight and lets LeSerial
 * read the channel; the parsed result stays in fpUltimoPesoLido and the answer in
 * fpUltimaResposta. The parsers cut fields by position, counted from 1, and a search that finds
 * nothing gives 0. Shared codes are -1 for an unstable weight, -2 for a negative one, -9 for a
 * failed reading and -10 for an overload, so the sign must be tested before a result is used as a
 * weight.
 */
#include "devices/scale/bal_outros.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "devices/scale/bal_texto.h"
#include "platform/exception.h"
#include "platform/soap/caller_message.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::devices {

namespace {

using RelogioBAL = std::chrono::steady_clock;

// At least 1: a read time-out of 0 would be the channel's own, longer one.
int32_t RestanteBAL(RelogioBAL::time_point prazo) {
  // The deadline can pass between the caller's own check and this line, which would make the
  // difference zero or negative; the max turns that into 1. Part milliseconds are cut off, so
  // 250.9 ms left gives 250.
  return static_cast<int32_t>(
      std::max<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(prazo - RelogioBAL::now()).count(), 1));
}

// The scales that frame their weight in up to ten characters send a longer field only
// padded: its first six characters are the weight in grams.
double CampoCurtoOuLongoBAL(const std::string& pCampo, TLetrasPesoBAL pLetras) {
  // Ten characters still count as a short field, where an integer is divided by 1000. From eleven
  // on, only the first six are read: "001234 00567" gives 1.234. If those six are no number, the
  // letters of the whole field decide the result.
  if (pCampo.size() <= 10) return TZUZiBALClass::ConverteNumeroPeso(pCampo, 1000, 0, 0, pLetras);
  double valor = 0;
  return TZUZiBALClass::LeDecimalPeso(CopiaBAL(pCampo, 1, 6), valor, 1000)
             ? valor
             : TZUZiBALClass::LetraPeso(pCampo, 0, pLetras);
}

// From two places after the first ":" up to two characters before the first "g", as the
// Urano scales write "PESO L: 1,234 kg".
std::string CampoUranoBAL(const std::string& pTexto, size_t pDoisPontos) {
  // For "PESO L: 1,234 kg" the colon is at 7 and the g at 16, so the copy starts at 9 and takes 16
  // - 2 - 9 + 1 = 6 characters, "1,234 ". The positions are made signed first because the
  // subtraction can go below zero.
  const long g = static_cast<long>(PosBAL(pTexto, 'g'));
  const long inicio = static_cast<long>(pDoisPontos) + 2;
  return CopiaBAL(pTexto, inicio, g - 2 - inicio + 1);
}

// A decimal number when the field has the process separator, else an integer in grams; the
// field may carry the frame's minus sign.
double DecimalOuGramasBAL(const std::string& pCampo) {
  return TZUZiBALClass::PesoSeparadorDoProcesso(pCampo, 1000, true);
}

}  // namespace

// --- shared reading styles -------------------------------------------------------------------

double TZUZiBALAguarda::LePeso(int32_t pTimeOut) { return AguardarRespostaPeso(pTimeOut, true); }

// --- Filizola --------------------------------------------------------------------------------

TZUZiBALFilizola::TZUZiBALFilizola(TZUZiBAL* AOwner) : TZUZiBALAguarda(AOwner) {
  fpModeloStr = NomeModeloBAL(balFilizola);
}

// Takes what lies between the STX and the first ETX after it, or the first CR after it, or the end
// of the answer. Searching from the STX keeps a terminator left over from an earlier frame from
// closing this one. STX "01234" ETX gives p = 1 and e = 7, so five characters are copied and the
// result is 1.234. Without an STX, p is 0 and the field starts at the first character.
double TZUZiBALFilizola::InterpretarRepostaPeso(const std::string& pResposta) {
  const size_t p = PosBAL(pResposta, kSTXBAL);
  size_t e = PosBAL(pResposta, kETXBAL, p);
  if (!e) e = PosBAL(pResposta, kCRBAL, p);
  if (!e) e = pResposta.size() + 1;
  const std::string campo = platform::Trim(CopiaBAL(pResposta, p + 1, e - p - 1));
  if (campo.empty()) return 0;
  return CampoCurtoOuLongoBAL(TrocaSeparadorBAL(campo), {});
}

// --- Urano, UranoUDC -------------------------------------------------------------------------

TZUZiBALUrano::TZUZiBALUrano(TZUZiBAL* AOwner) : TZUZiBALAguarda(AOwner) { fpModeloStr = NomeModeloBAL(balUrano); }

// Reduces the answer to a number or to a single letter standing for a state, then lets
// ConverteNumeroPeso turn either into the result. UranoUDC inherits this parser and changes just
// the request.
double TZUZiBALUrano::InterpretarRepostaPeso(const std::string& pResposta) {
  std::string texto = pResposta;
  size_t c = PosBAL(texto, ':');
  // Without a colon, the "N" of "N0" takes its place. The field starts two places after that
  // position, which is then the first character behind "N0".
  if (!c) c = PosBAL(texto, "N0");
  const size_t peso = PosBAL(texto, "PESO");
  // The test for more than 2 keeps peso - 2 at position 1 or later. This case is checked before
  // the minus sign, so it wins when both are present.
  if (peso > 2 && CarBAL(texto, peso - 2) == ' ')
    texto = "I";
  else if (CarBAL(texto, c + 1) == '-')
    texto = "N";
  // A text already replaced by "I" or "N" has one character and must skip the cut, which would
  // look for a "g" in it and lose the letter.
  if (texto.size() > 1) texto = CampoUranoBAL(texto, c);
  return ConverteNumeroPeso(texto, 1000, 0, 0, {{'S', 0}});
}

TZUZiBALUranoUDC::TZUZiBALUranoUDC(TZUZiBAL* AOwner) : TZUZiBALUrano(AOwner) {
  fpModeloStr = NomeModeloBAL(balUranoUDC);
}

// Asks with an EOT. The channel is emptied before the send, so that bytes left from an earlier
// reading are not taken as the answer to this request; emptying it afterwards could drop the
// request itself.
void TZUZiBALUranoUDC::SolicitarPeso() {
  GravarLog(" - " + HoraLogBAL() + " TX -> " + std::string(1, kEOTBAL));
  fpDevice->Limpar();
  fpDevice->EnviaString(std::string(1, kEOTBAL));
}

// --- LucasTec --------------------------------------------------------------------------------

TZUZiBALLucasTec::TZUZiBALLucasTec(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balLucasTec);
}

// The weight comes from LeRespostasConcordantes rather than from a single read here. Both result
// fields are reset first, so a failure cannot leave the previous weight behind, and the log line
// after the try block records successes and failures alike.
void TZUZiBALLucasTec::LeSerial(int32_t pTimeOut) {
  fpUltimoPesoLido = 0;
  fpUltimaResposta.clear();
  try {
    fpUltimoPesoLido = LeRespostasConcordantes(4, pTimeOut);
  } catch (const std::exception& e) {
    fpUltimoPesoLido = -9;
    // The error stands in for the scale's answer, which is kept in the scale's single-byte
    // page; a library's text is not the POS's.
    fpUltimaResposta = platform::Utf8ToAnsi(platform::soap::CallerMessage(e));
  }
  GravarLog("              UltimoPesoLido: " + core::FloatToStr(fpUltimoPesoLido) + " , Resposta: " +
            fpUltimaResposta);
}

double TZUZiBALLucasTec::InterpretarRepostaPeso(const std::string& pResposta) {
  if (pResposta.empty()) return 0;
  const size_t stx = PosBAL(pResposta, kSTXBAL);
  const std::string texto = stx ? CopiaFimBAL(pResposta, stx + 1) : pResposta;
  if (!PosBAL(texto, "kg B ")) return 0;
  const std::string maiusculo = platform::UpperAscii(texto);
  // The value in front of a unit: the last word of the text before it.
  const auto valor = [&](const char* unidade) -> double {
    // The unit is searched in the upper-case copy but the value is cut from the original text.
    // That works because changing ASCII case moves no character, so a position in one is valid in
    // the other.
    const size_t u = PosBAL(maiusculo, unidade);
    const std::string antes = platform::Trim(CopiaBAL(texto, 1, static_cast<long>(u) - 1));
    const size_t branco = antes.rfind(' ');
    // The number must be preceded by a blank: from "PESO 1,500 KG L" the last word "1,500" is
    // taken, while a text that is one single word counts as 0.
    if (branco == std::string::npos) return 0;
    double v = 0;
    return LeNumeroPeso(antes.substr(branco + 1), 1000, v) ? v : 0;
  };
  const double L = valor("KG L"), T = valor("KG T"), B = valor("KG B");
  if (T > B) return -2;
  return L > 0 ? L : B;
}

// --- Magna -----------------------------------------------------------------------------------

TZUZiBALMagna::TZUZiBALMagna(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) { fpModeloStr = NomeModeloBAL(balMagna); }

// Asks with the letter "P", after emptying the channel so that an old answer is not read as the
// new one.
void TZUZiBALMagna::SolicitarPeso() {
  GravarLog(" - " + HoraLogBAL() + " TX -> P");
  fpDevice->Limpar();
  fpDevice->EnviaString("P");
}

// Works on the text from the last tab on, so the newest record in the answer is the one read. The
// field then runs from the first blank to just before the first "k".
double TZUZiBALMagna::InterpretarRepostaPeso(const std::string& pResposta) {
  const std::string texto =
      CopiaBAL(pResposta, static_cast<long>(UltimaPosBAL(pResposta, '\t')),
               static_cast<long>(UltimaPosBAL(pResposta, kCRBAL)) - 1);
  const long branco = static_cast<long>(PosBAL(texto, ' '));
  const long k = static_cast<long>(PosBAL(texto, 'k'));
  // In a tab followed by " 1234kg" the blank is at 2 and the k at 7, so five characters, " 1234",
  // are copied. With no blank its position is 0, and the max counts from 1 instead, which keeps
  // the "k" out of the field.
  std::string campo = k ? CopiaBAL(texto, branco, k - std::max(branco, 1L))
                        : CopiaBAL(texto, branco, static_cast<long>(texto.size()) - std::max(branco, 1L));
  if (campo.empty()) return 0;
  return CampoCurtoOuLongoBAL(TrocaSeparadorBAL(campo), {{'I', 0}, {'S', 0}});
}

// --- Digitron, Digitron_UL -------------------------------------------------------------------

TZUZiBALDigitron::TZUZiBALDigitron(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balDigitron);
}

// Looks at the first ten characters only, drops a leading STX and cuts at the first ETX; without
// an ETX the field stays whole. Integers are in hundredths here, not thousandths: "001234" reads
// as 12.34.
double TZUZiBALDigitron::InterpretarRepostaPeso(const std::string& pResposta) {
  std::string campo = CopiaBAL(pResposta, 1, 10);
  if (!campo.empty() && campo[0] == kSTXBAL) campo.erase(0, 1);
  campo = campo.substr(0, campo.find(kETXBAL));
  return ConverteNumeroPeso(campo, 100, -9, -9);
}

TZUZiBALDigitron_UL::TZUZiBALDigitron_UL(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balDigitron_UL);
}

// Reads the first eight characters, in hundredths as Digitron does, after removing the prefix
// letters. The loop tries each prefix once and in this order, so "DE001234" loses both letters,
// while "ED001234" loses just the E and keeps the D. The order of the list is therefore part of
// the result.
double TZUZiBALDigitron_UL::InterpretarRepostaPeso(const std::string& pResposta) {
  std::string campo = CopiaBAL(pResposta, 1, 8);
  for (const char prefixo : {'D', 'E', 'F', '@'})
    if (!campo.empty() && campo[0] == prefixo) campo.erase(0, 1);
  return ConverteNumeroPeso(campo, 100, -9, -9);
}

// --- Magellan --------------------------------------------------------------------------------

TZUZiBALMagellan::TZUZiBALMagellan(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balMagellan);
}

// Asks with the letter "W" on an emptied channel, so that what is read next belongs to this
// request.
void TZUZiBALMagellan::SolicitarPeso() {
  GravarLog(" - " + HoraLogBAL() + " TX -> W");
  fpDevice->Limpar();
  fpDevice->EnviaString("W");
}

// Tells two layouts apart by length. An answer over 20 characters has its weight at fixed places,
// 3 to 8; a shorter one is framed, and its field ends at the ETX, at the first CR after the STX,
// or at the end of the answer.
double TZUZiBALMagellan::InterpretarRepostaPeso(const std::string& pResposta) {
  std::string campo;
  if (pResposta.size() > 20) {
    // Bit 3 of the ninth character selects two decimals. The digit "8" is 0x38 and has the bit, so
    // "001234" becomes 12.34; "0" is 0x30 and leaves the divisor as it was. The cast to unsigned
    // keeps a byte above 0x7F from turning negative before the test.
    if (static_cast<unsigned char>(CarBAL(pResposta, 9)) & 0x08) fpDecimais = 100;
    campo = platform::Trim(CopiaBAL(pResposta, 3, 6));
  } else {
    const size_t stx = PosBAL(pResposta, kSTXBAL);
    size_t fim = PosBAL(pResposta, kETXBAL) ? PosBAL(pResposta, kETXBAL) : PosBAL(pResposta, kCRBAL, stx);
    if (!fim) fim = pResposta.size() + 1;
    campo = platform::Trim(CopiaBAL(pResposta, stx + 1, static_cast<long>(fim) - static_cast<long>(stx) - 1));
  }
  return ConverteNumeroPeso(campo, fpDecimais);
}

// --- UranoPOP --------------------------------------------------------------------------------

TZUZiBALUranoPOP::TZUZiBALUranoPOP(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balUranoPOP);
}

// Gives the scale 600 ms to answer between the request and the read, on top of pTimeOut, so a call
// lasts at least that long. The result travels back through fpUltimoPesoLido, which LeSerial
// fills.
double TZUZiBALUranoPOP::LePeso(int32_t pTimeOut) {
  fpUltimoPesoLido = -1;
  SolicitarPeso();
  PausaBAL(600);
  LeSerial(pTimeOut);
  return fpUltimoPesoLido;
}

// The order of the tests matters. A labelled "PESO L:" value wins; an answer that has "TARA:"
// without it yields an empty field, so a tare is not returned as the weight; only then is a bare
// number before "kg" accepted.
double TZUZiBALUranoPOP::InterpretarRepostaPeso(const std::string& pResposta) {
  std::string campo;
  if (const size_t p = PosBAL(pResposta, "PESO L:")) {
    // Sixteen characters are exactly the length of "PESO L: 1,234 kg", so the "g" that ends the
    // field is still inside the copy.
    campo = CopiaBAL(pResposta, static_cast<long>(p), 16);
    if (campo.size() > 1) campo = CampoUranoBAL(campo, PosBAL(campo, ':'));
  } else if (PosBAL(pResposta, "TARA:")) {
    campo.clear();
  } else if (const size_t q = PosBAL(pResposta, "kg")) {
    // Starts seven places before "kg" and stops two before it, leaving out the character next to
    // the unit. In "  1,234 kg" the k is at 9, so places 2 to 7 give " 1,234".
    campo = CopiaBAL(pResposta, static_cast<long>(q) - 7, 6);
  }
  return ConverteNumeroPeso(campo, 1000, 0, 0, {{'S', 0}});
}

// --- Lider -----------------------------------------------------------------------------------

TZUZiBALLider::TZUZiBALLider(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) { fpModeloStr = NomeModeloBAL(balLider); }

double TZUZiBALLider::LePeso(int32_t pTimeOut) { return AguardarRespostaPeso(pTimeOut, false); }

// Isolates one record, an SOH, the number, a status letter and an STX, and lets the letter decide:
// "E" returns the number, "I" returns -1 and anything else 0. SOH "  1.234E" STX becomes
// "001.234E" and reads as 1.234.
double TZUZiBALLider::InterpretarRepostaPeso(const std::string& pResposta) {
  if (pResposta.empty()) return 0;
  std::string texto = pResposta;
  // The last "E" record is preferred even when an "I" record came after it; "I" is looked for only
  // when the answer holds no "E" record at all.
  size_t fim = UltimaPosBAL(texto, std::string("E") + kSTXBAL);
  if (!fim) fim = UltimaPosBAL(texto, std::string("I") + kSTXBAL);
  if (fim) {
    // fim is the place of the status letter counted from 1, so fim + 1 characters keep the letter
    // and its STX. Cutting the tail first makes the rfind below stop at the SOH of this very
    // record and not at that of a later, incomplete one.
    texto = texto.substr(0, fim + 1);
    const size_t soh = texto.rfind(kSOHBAL);
    if (soh != std::string::npos) texto.erase(0, soh);
  }
  if (!texto.empty() && texto.front() == kSOHBAL) texto.erase(0, 1);
  if (!texto.empty() && texto.back() == kSTXBAL) texto.pop_back();
  // Blanks used as padding become zeros so that the number can be converted. This comes before the
  // status is taken, so a blank in the last place turns into "0" and gives the result 0.
  std::replace(texto.begin(), texto.end(), ' ', '0');
  texto = TrocaSeparadorBAL(texto);
  if (texto.empty()) return 0;
  const char status = texto.back();
  texto.pop_back();
  if (status == 'I') return -1;
  if (status != 'E') return 0;
  double valor = 0;
  return LeDecimalPeso(texto, valor) ? valor : 0;
}

// --- Rinnert, Muller -------------------------------------------------------------------------

namespace {

// The seven characters after the first "+", without a closing ETX; false when there was none.
bool CampoRinnertBAL(const std::string& pResposta, std::string& pCampo) {
  // Without a "+" the whole answer becomes the field, and the ETX test still applies to it. The
  // caller's string is filled in both cases, so it is usable even when the function returns false.
  const size_t mais = PosBAL(pResposta, '+');
  pCampo = mais ? CopiaBAL(pResposta, static_cast<long>(mais) + 1, 7) : pResposta;
  if (pCampo.empty() || pCampo.back() != kETXBAL) return false;
  pCampo.pop_back();
  return true;
}

}  // namespace

TZUZiBALRinnert::TZUZiBALRinnert(TZUZiBAL* AOwner) : TZUZiBALAguarda(AOwner) {
  fpModeloStr = NomeModeloBAL(balRinnert);
}

// The return value is ignored on purpose of the field alone: with or without the ETX, the
// characters go to the conversion as they came, and letters are left for it to judge.
double TZUZiBALRinnert::InterpretarRepostaPeso(const std::string& pResposta) {
  std::string campo;
  CampoRinnertBAL(pResposta, campo);
  return campo.empty() ? 0 : DecimalOuLetraPeso(campo, 0);
}

TZUZiBALMuller::TZUZiBALMuller(TZUZiBAL* AOwner) : TZUZiBALAguarda(AOwner) { fpModeloStr = NomeModeloBAL(balMuller); }

// Differs from Rinnert when the ETX is missing. The seven characters may then run past the number,
// so only the digits stay: "001234k" becomes "001234". With an ETX the field is left alone, and
// letters in it can still give a result.
double TZUZiBALMuller::InterpretarRepostaPeso(const std::string& pResposta) {
  std::string campo;
  if (!CampoRinnertBAL(pResposta, campo))
    std::erase_if(campo, [](char c) { return c < '0' || c > '9'; });
  return campo.empty() ? 0 : DecimalOuLetraPeso(campo, 0);
}

// --- Saturno ---------------------------------------------------------------------------------

TZUZiBALSaturno::TZUZiBALSaturno(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balSaturno);
}

// Normalises the text before cutting it: bytes 0xB0 to 0xB9 become "0" to "9", so 0xB1 reads as
// "1", and line ends go, both as control characters and spelled out in brackets. Removing them
// first matters because the cut below counts characters.
double TZUZiBALSaturno::InterpretarRepostaPeso(const std::string& pResposta) {
  std::string texto = platform::Trim(pResposta);
  if (!texto.empty()) {
    // The scale may send its digits with bit 7 set ("°", "±", "²"... in the ANSI page).
    for (char& c : texto) {
      const auto b = static_cast<unsigned char>(c);
      if (b >= 0xB0 && b <= 0xB9) c = static_cast<char>('0' + (b - 0xB0));
    }
    for (const char* fora : {"[CR]", "[LF]", "\r", "\n"}) texto = TrocaTodosBAL(texto, fora, "");
  }
  if (texto.empty()) return 0;
  texto = platform::UpperAscii(texto);
  // The number ends at the first "E", or at the first "O" when there is no "E", even if an "O"
  // stands earlier. With neither, the first nine characters are used. A text that begins with the
  // chosen letter leaves nothing and reads as 0.
  const size_t e = texto.find('E'), o = texto.find('O');
  if (e == std::string::npos && o == std::string::npos)
    texto = texto.substr(0, 9);
  else
    texto = texto.substr(0, e != std::string::npos ? e : o);
  if (texto.empty()) return 0;
  double valor = 0;
  return LeDecimalPeso(texto, valor) ? valor : LetraPeso(texto, 0);
}

// --- AFTS ------------------------------------------------------------------------------------

TZUZiBALAFTS::TZUZiBALAFTS(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balAFTS);
}

// The field is places 2 to 8 of the first ten characters, reversed after trimming: "432.100" in
// those places becomes "001.234".
double TZUZiBALAFTS::InterpretarRepostaPeso(const std::string& pResposta) {
  if (pResposta.empty()) return 0;
  // The digits come last first.
  std::string campo = platform::Trim(CopiaBAL(CopiaBAL(pResposta, 1, 10), 2, 7));
  std::reverse(campo.begin(), campo.end());
  return DecimalOuLetraPeso(campo, 0);
}

// --- Libratek --------------------------------------------------------------------------------

TZUZiBALLibratek::TZUZiBALLibratek(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  // fPosIni is the first character of the weight, but fPosFim is used as the number of characters
  // to copy, not as an end position. The field is therefore places 7 to 15.
  fpModeloStr = NomeModeloBAL(balLibratek);
  fPosIni = 7;
  fPosFim = 9;
}

// Sends no request; it keeps reading until a weight above zero arrives or the time is up. Zero and
// the negative codes are retried, and the last of them is returned if nothing better comes. With a
// time-out of 0 the loop does not run and the result is 0.
double TZUZiBALLibratek::LePeso(int32_t pTimeOut) {
  fpUltimoPesoLido = 0;
  fpUltimaResposta.clear();
  const auto prazo = RelogioBAL::now() + std::chrono::milliseconds(pTimeOut);
  while (fpUltimoPesoLido <= 0 && RelogioBAL::now() < prazo) LeSerial(RestanteBAL(prazo));
  return fpUltimoPesoLido;
}

// Reads once and decides by the first two characters. "ST" gives the weight, "OL" an overload,
// split by the sign at place 7 into -2 and -10, and "US" gives -1. Any other start leaves the 0
// set above. A field that cannot be converted throws and ends as -9.
void TZUZiBALLibratek::LeSerial(int32_t pTimeOut) {
  fpUltimoPesoLido = 0;
  fpUltimaResposta.clear();
  std::string campo;
  try {
    fpUltimaResposta = fpDevice->LeString(pTimeOut, 0, "");
    GravarLog("- " + HoraLogBAL() + " RX <- " + fpUltimaResposta);
    campo = TrocaSeparadorBAL(platform::Trim(CopiaBAL(fpUltimaResposta, fPosIni, fPosFim)));
    const std::string status = fpUltimaResposta.substr(0, 2);
    if (status == "ST")
      fpUltimoPesoLido = DecimalPeso(campo).ToDouble();
    else if (status == "OL")
      fpUltimoPesoLido = CarBAL(fpUltimaResposta, 7) == '-' ? -2 : -10;
    else if (status == "US")
      fpUltimoPesoLido = -1;
  } catch (const std::exception&) {
    fpUltimoPesoLido = -9;
  }
  GravarLog("              UltimoPesoLido: " + core::FloatToStr(fpUltimoPesoLido) + " , Resposta: " + campo);
}

// --- Micheletti, Alfa ------------------------------------------------------------------------

TZUZiBALMicheletti::TZUZiBALMicheletti(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balMicheletti);
}

// The two copies together select places 4 to 10, so "ABC001.234" gives 1.234. A field that is no
// decimal number gives 0.
double TZUZiBALMicheletti::InterpretarRepostaPeso(const std::string& pResposta) {
  if (pResposta.empty()) return 0;
  double valor = 0;
  return LeDecimalPeso(CopiaBAL(CopiaBAL(pResposta, 1, 10), 4, 7), valor) ? valor : 0;
}

TZUZiBALAlfa::TZUZiBALAlfa(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) { fpModeloStr = NomeModeloBAL(balAlfa); }

// The field is places 5 to 10. With a separator it is read as it stands; with digits and blanks
// alone it is in hundredths, so "  1234" becomes 12.34. Everything else is judged by the letters
// of the whole answer, not of the field.
double TZUZiBALAlfa::InterpretarRepostaPeso(const std::string& pResposta) {
  if (pResposta.empty()) return 0;
  std::string campo = CopiaBAL(CopiaBAL(pResposta, 1, 10), 5, 6);
  if (campo.empty()) return 0;
  campo = TrocaSeparadorBAL(campo);
  double valor = 0;
  if (TemSeparadorBAL(campo)) {
    if (LeDecimalPeso(campo, valor)) return valor;
  } else if (campo.find_first_not_of("0123456789 ") == std::string::npos) {
    // Two decimals, blanks between the digits dropped. Any other character is no digit of
    // this weight: with the digits picked out of it, a byte before the answer (which moves
    // the field) or a sign would make another weight.
    std::erase(campo, ' ');
    if (LeDecimalPeso(campo, valor, 100)) return valor;
  }
  return LetraPeso(pResposta, 0);
}

// --- Weightech WT1000, WT3000_ABS, WT27R_ETH -------------------------------------------------

namespace {

// `tamanho` characters after an LF: unstable when the first is "1", else the field. The LF
// is the last one with a whole record after it (the first when none has): a line end the
// line brought before the record's own is no start of it, and would shift every field.
double RegistroWeightechBAL(const std::string& pResposta, long pTamanho, long pCampo, long pFimCampo) {
  // The search begins after the position it is given, so the loop moves from one LF to the next
  // and ends. The size minus that position is the number of characters behind the LF. Without an
  // LF, the answer itself must have exactly the record's length, or the result is 0.
  size_t lf = PosBAL(pResposta, kLFBAL);
  for (size_t seguinte = lf; (seguinte = PosBAL(pResposta, kLFBAL, seguinte)) != 0;)
    if (static_cast<long>(pResposta.size() - seguinte) >= pTamanho) lf = seguinte;
  const std::string registro = lf ? CopiaBAL(pResposta, static_cast<long>(lf) + 1, pTamanho) : pResposta;
  if (static_cast<long>(registro.size()) != pTamanho) return 0;
  if (registro[0] == '1') return -1;
  double valor = 0;
  return TZUZiBALClass::LeDecimalPeso(CopiaBAL(registro, pCampo, pFimCampo - pCampo + 1), valor) ? valor : 0;
}

}  // namespace

TZUZiBALWeightechWT1000::TZUZiBALWeightechWT1000(TZUZiBAL* AOwner) : TZUZiBALAguarda(AOwner) {
  fpModeloStr = NomeModeloBAL(balWeightechWT1000);
}

// A record of 25 characters with the weight in its last seven, 19 to 25.
double TZUZiBALWeightechWT1000::InterpretarRepostaPeso(const std::string& pResposta) {
  return RegistroWeightechBAL(pResposta, 25, 19, 25);
}

TZUZiBALWeightechWT3000_ABS::TZUZiBALWeightechWT3000_ABS(TZUZiBAL* AOwner) : TZUZiBALAguarda(AOwner) {
  fpModeloStr = NomeModeloBAL(balWeightechWT3000_ABS);
}

// A record of 16 characters with the weight in places 8 to 14; the last two are not read.
double TZUZiBALWeightechWT3000_ABS::InterpretarRepostaPeso(const std::string& pResposta) {
  return RegistroWeightechBAL(pResposta, 16, 8, 14);
}

TZUZibalWeightechWT27R_ETH::TZUZibalWeightechWT27R_ETH(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balWeightechWT27R_ETH);
}

// Checks the states before the number: "I" in the first place is unstable, "-" in the ninth is
// negative. The places are counted after trimming, so blanks in front of the answer do not shift
// them.
double TZUZibalWeightechWT27R_ETH::InterpretarRepostaPeso(const std::string& pResposta) {
  if (pResposta.empty()) return 0;
  const std::string texto = platform::Trim(pResposta);
  if (CarBAL(texto, 1) == 'I') return -1;
  if (CarBAL(texto, 9) == '-') return -2;
  // The field must fill all six places. Padding blanks are trimmed away and make it shorter, which
  // gives 0. The value 999999 is the overload mark and must be caught before the conversion, or it
  // would be sold as a weight.
  const std::string campo = platform::Trim(CopiaBAL(texto, 10, 6));
  if (campo.size() != 6) return 0;
  if (campo == "999999") return -10;
  // A field with a separator, or one whose unit at places 4 and 5 is "kg", is already the weight.
  // Otherwise it is divided by 1000: "001234" becomes 1.234, while "000012" with "kg" stays 12.
  const bool decimal = campo.find_first_of(".,") != std::string::npos;
  const double divisor =
      decimal || platform::LowerAscii(platform::Trim(CopiaBAL(texto, 4, 2))) == "kg" ? 1 : 1000;
  double valor = 0;
  return LeDecimalPeso(campo, valor, static_cast<int32_t>(divisor)) ? valor : 0;
}

// --- MarelCG62XL -----------------------------------------------------------------------------

TZUZiBALMarelCG62XL::TZUZiBALMarelCG62XL(TZUZiBAL* AOwner) : TZUZiBALAguarda(AOwner) {
  fpModeloStr = NomeModeloBAL(balMarelCG62XL);
}

// Reads from the last STX, so the newest frame counts, and keeps that frame as fpUltimaResposta
// for whoever reads it later. With the STX at place 1, the nine characters of the weight are
// places 15 to 23.
double TZUZiBALMarelCG62XL::InterpretarRepostaPeso(const std::string& pResposta) {
  const long p = static_cast<long>(UltimaPosBAL(pResposta, kSTXBAL));
  fpUltimaResposta = CopiaFimBAL(pResposta, p);
  if (pResposta.empty()) return -9;
  // Its integers are already the weight.
  return ConverteNumeroPeso(platform::Trim(CopiaBAL(pResposta, p + 14, 9)), 1, -9, -9);
}

// --- Precision, LenkeLK2500 ------------------------------------------------------------------

namespace {

// From the first STX up to the first CR after it (the whole answer without an STX).
std::string QuadroSTXCRBAL(const std::string& pResposta) {
  // The CR is searched after the STX, so a line end in front of the frame does not cut it short.
  // With the STX at 3 and the CR at 12, nine characters are copied, 3 to 11, and the CR stays out.
  // Without an STX, the max makes the length count from place 1.
  const size_t p = PosBAL(pResposta, kSTXBAL);
  const size_t cr = PosBAL(pResposta, kCRBAL, p);
  return cr ? CopiaBAL(pResposta, static_cast<long>(p), static_cast<long>(cr - std::max<size_t>(p, 1)))
            : CopiaFimBAL(pResposta, static_cast<long>(p));
}

}  // namespace

TZUZiBALPrecision::TZUZiBALPrecision(TZUZiBAL* AOwner) : TZUZiBALSemPedido(AOwner) {
  fpModeloStr = NomeModeloBAL(balPrecision);
}

// The weight is converted before the status is judged, so an exception there gives 0 whatever the
// status says. An empty field also returns 0 early, unless one of the letters below has put a
// minus in front of it.
double TZUZiBALPrecision::InterpretarRepostaPeso(const std::string& pResposta) {
  try {
    const std::string quadro = QuadroSTXCRBAL(pResposta);
    // The status is the frame's first character after its STX; the weight follows it.
    const size_t posStatus = CarBAL(quadro, 1) == kSTXBAL ? 2 : 1;
    const char status = CarBAL(quadro, posStatus);
    std::string campo = platform::Trim(CopiaBAL(quadro, static_cast<long>(posStatus) + 1, 6));
    if (status && std::string("HILMT").find(status) != std::string::npos) campo = "-" + campo;
    if (campo.empty()) return 0;
    const double valor = DecimalOuGramasBAL(campo);
    // The status overrides the number: G and F give 0, A and "@" give -1, and the letters that
    // mark a negative weight give -2. Any other character lets the converted value through.
    // Lower-case letters count too, as the status is raised to upper case here.
    switch (platform::UpperAscii(status)) {
      case 'G':
      case 'F':
        return 0;
      case 'A':
      case '@':
        return -1;
      case 'H':
      case 'T':
      case 'M':
      case 'L':
      case 'I':
        return -2;
      default:
        return valor;
    }
  } catch (const std::exception&) {
    return 0;
  }
}

TZUZiBALLenkeLK2500::TZUZiBALLenkeLK2500(TZUZiBAL* AOwner) : TZUZiBALSemPedido(AOwner) {
  fpModeloStr = NomeModeloBAL(balLenkeLK2500);
}

// The first eight characters of the frame hold the weight and places 9 and 10 the state: "MP"
// gives -1, "MN" gives -2, and other states return the number. As in Precision, an empty field or
// an exception gives 0.
double TZUZiBALLenkeLK2500::InterpretarRepostaPeso(const std::string& pResposta) {
  try {
    const std::string quadro = QuadroSTXCRBAL(pResposta);
    std::string campo = platform::Trim(CopiaBAL(quadro, 1, 8));
    if (PosBAL(quadro, "MN")) campo = "-" + campo;
    if (campo.empty()) return 0;
    const double valor = DecimalOuGramasBAL(campo);
    const std::string estado = platform::UpperAscii(CopiaBAL(quadro, 9, 2));
    if (estado == "MP") return -1;
    if (estado == "MN") return -2;
    return valor;
  } catch (const std::exception&) {
    return 0;
  }
}

// --- LibratekWT3000IR ------------------------------------------------------------------------

TZUZiBALLibratekWT3000IR::TZUZiBALLibratekWT3000IR(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balLibratekWT3000IR);
}

// Stores the result in fpUltimoPesoLido as well as returning it, and an unknown status gives -9.
// The weight of an "ST" answer is places 8 to 15; since such an answer starts with "S", trimming
// moves none of its places.
double TZUZiBALLibratekWT3000IR::InterpretarRepostaPeso(const std::string& pResposta) {
  const std::string campo = platform::Trim(TrocaSeparadorBAL(platform::Trim(CopiaBAL(pResposta, 1, 19))));
  const std::string status = pResposta.substr(0, 2);
  if (status == "ST")
    fpUltimoPesoLido = DecimalPeso(CopiaBAL(campo, 8, 8)).ToDouble();
  else if (status == "OL")
    fpUltimoPesoLido = CarBAL(fpUltimaResposta, 7) == '-' ? -2 : -10;
  else if (status == "US")
    fpUltimoPesoLido = -1;
  else
    fpUltimoPesoLido = -9;
  return fpUltimoPesoLido;
}

// --- Capital ---------------------------------------------------------------------------------

TZUZiBALCapital::TZUZiBALCapital(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balCapital);
}

// Reads after the last "E", so the newest value counts. With the E at 1, "01.234" in 2 to 7, one
// more character at 8 and the CR at 9, the length is 9 - 1 - 2 = 6, which is exactly the number.
// Without a CR, everything after the E is used.
double TZUZiBALCapital::InterpretarRepostaPeso(const std::string& pResposta) {
  const long p = static_cast<long>(UltimaPosBAL(pResposta, 'E'));
  const long cr = static_cast<long>(PosBAL(pResposta, kCRBAL, static_cast<size_t>(p)));
  // The character just before the CR is not part of the weight.
  const std::string campo =
      platform::Trim(cr ? CopiaBAL(pResposta, p + 1, cr - p - 2) : CopiaFimBAL(pResposta, p + 1));
  if (campo.empty()) return 0;
  double valor = 0;
  return LeDecimalPeso(campo, valor) ? valor : 0;
}

// --- Marte -----------------------------------------------------------------------------------

TZUZiBALMarte::TZUZiBALMarte(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) { fpModeloStr = NomeModeloBAL(balMarte); }

// Sends the base driver's request first and "D05" after it. The emptying in between also discards
// an answer to the first request that arrived during the pause.
void TZUZiBALMarte::SolicitarPeso() {
  TZUZiBALClass::SolicitarPeso();
  // Emptying the buffers also drops what was sent and has not left yet: the ENQ is given
  // time to leave first.
  PausaBAL(100);
  fpDevice->Limpar();
  fpDevice->EnviaString("D05");
}

// --- WeighTRUTest ----------------------------------------------------------------------------

TZUZiBALWeighTRUTest::TZUZiBALWeighTRUTest(TZUZiBAL* AOwner) : TZUZiBALAguarda(AOwner) {
  fpModeloStr = NomeModeloBAL(balWeighTRUTest);
}

void TZUZiBALWeighTRUTest::SolicitarPeso() {
  fpDevice->Limpar();
  fpDevice->EnviaString("{RW}");
}

// Reads what is waiting and completes it while time remains. An empty answer, or one made of
// brackets alone, is -9, as is an exception.
void TZUZiBALWeighTRUTest::LeSerial(int32_t pTimeOut) {
  fpUltimoPesoLido = 0;
  fpUltimaResposta.clear();
  std::string resultado;
  try {
    // The deadline is fixed before the first read, so the 200 ms of that read count against the
    // wait instead of adding to it.
    const auto prazo = RelogioBAL::now() + std::chrono::milliseconds(std::max(pTimeOut, 0));
    const int32_t esperando = fpDevice->BytesParaLer() & 0xFF;
    fpUltimaResposta = fpDevice->LeString(200, esperando, "");
    // What was waiting may be the first piece of the frame: the rest is read within the
    // reading's wait (a scale that sent nothing in 200 ms is still not waited for).
    if (!fpUltimaResposta.empty())
      fpUltimaResposta = CompletaRespostaInteira(fpUltimaResposta, prazo, [this](int32_t pRestante) {
        return fpDevice->LeString(pRestante, 0, "");
      });
    resultado = fpUltimaResposta;
    std::erase_if(resultado, [](char c) { return c == '[' || c == ']'; });
    GravarLog(" - " + HoraLogBAL() + " RX <- " + fpUltimaResposta);
    // The frame is found between its brackets, so the answer goes as it came.
    fpUltimoPesoLido = resultado.empty() ? -9 : InterpretaResposta(fpUltimaResposta);
  } catch (const std::exception&) {
    GravarLog("              UltimoPesoLido: " + core::FloatToStr(fpUltimoPesoLido) + " , Resposta: " + resultado);
    fpUltimoPesoLido = -9;
  }
}

// Drops the brackets and then decides: a leading "U" is unstable, otherwise the rest must be a
// decimal number, so "[1.234]" gives 1.234. Text that does not convert gives 0.
double TZUZiBALWeighTRUTest::InterpretarRepostaPeso(const std::string& pResposta) {
  std::string texto = pResposta;
  std::erase_if(texto, [](char c) { return c == '[' || c == ']'; });
  if (!texto.empty() && texto[0] == 'U') return -1;
  double valor = 0;
  return LeDecimalPeso(texto, valor) ? valor : 0;
}

// --- Siciliano -------------------------------------------------------------------------------

TZUZiBALSiciliano::TZUZiBALSiciliano(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balSiciliano);
}

// Recognises two frame layouts and records the one found in fpProtocolo. Both end in a text, a
// number or the letter "N" for a negative state, which the last line converts.
double TZUZiBALSiciliano::InterpretarRepostaPeso(const std::string& pResposta) {
  const size_t stx = PosBAL(pResposta, kSTXBAL);
  const size_t etx = PosBAL(pResposta, kETXBAL, stx);
  const std::string quadro = etx ? CopiaBAL(pResposta, static_cast<long>(stx), static_cast<long>(etx - stx + 1))
                                 : CopiaFimBAL(pResposta, static_cast<long>(stx));
  std::string texto;
  // A distance of 14 between STX and ETX means a frame of 15 characters, the same size the first
  // test checks at the start of the answer. In this layout the sign is at place 5 and the weight
  // at 6 to 11.
  if ((CarBAL(pResposta, 1) == kSTXBAL && CarBAL(pResposta, 15) == kETXBAL) || (stx && etx && etx - stx == 14)) {
    fpProtocolo = "Protocolo IP09";
    texto = CarBAL(quadro, 5) == '-' ? "N" : CopiaBAL(quadro, 6, 6);
  } else {
    fpProtocolo = "Protocolo IP10";
    texto = quadro;
    if (quadro.size() > 1) {
      // An unreadable tare or gross fails the whole reading; the net is taken on the decimals.
      const platform::Decimal tara = DecimalPeso(CopiaBAL(quadro, 16, 6));
      const platform::Decimal bruto = DecimalPeso(CopiaBAL(quadro, 5, 6));
      // Gross 1.700 and tare 0.200 give a net of 1.500. When both are equal the net is 0 and the
      // gross is returned; a tare above the gross, or a minus at place 4, is marked as negative.
      const platform::Decimal liquido = bruto - tara;
      if (tara > bruto || CarBAL(quadro, 4) == '-')
        texto = "N";
      else
        texto = (liquido > platform::Decimal::DeInteiro(0) ? liquido : bruto).ToString();
    }
  }
  if (pResposta.empty()) return 0;
  return DecimalOuLetraPeso(texto, 0);
}

// --- Trentin ---------------------------------------------------------------------------------

TZUZiBALTrentin::TZUZiBALTrentin(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balTrentin);
}

namespace {

// The serial port object of the channel, which must be an open serial port.
TSerialPort& PortaSerialTrentinBAL(TZUZiDevice& pDevice) {
  // The state is tested before the port object is handed out, because the callers use it directly,
  // past the channel's own methods.
  if (!pDevice.IsSerialPort() || !pDevice.GetAtivo() || !pDevice.GetDeviceSerial().IsOpen())
    throw platform::Exception("Balança Trentin: a porta \"" + pDevice.GetPorta() +
                              "\" não é uma porta serial aberta");
  return pDevice.GetDeviceSerial();
}

}  // namespace

// Purges the port before sending the ENQ, so old bytes are not read as the answer, and waits 200
// ms before reading. An unusable port throws out of this method, whereas the same failure inside
// LeSerial becomes -9.
double TZUZiBALTrentin::LePeso(int32_t pTimeOut) {
  PortaSerialTrentinBAL(*fpDevice).Purge();
  fpDevice->EnviaString(std::string(1, kENQBAL));
  PausaBAL(200);
  LeSerial(pTimeOut);
  return fpUltimoPesoLido;
}

void TZUZiBALTrentin::LeSerial(int32_t pTimeOut) {
  fpUltimoPesoLido = 0;
  fpUltimaResposta.clear();
  try {
    // Taken before the first packet is received, so the pieces that follow share one wait instead
    // of getting a new one each.
    const auto prazo = RelogioBAL::now() + std::chrono::milliseconds(std::max(pTimeOut, 0));
    TSerialPort& porta = PortaSerialTrentinBAL(*fpDevice);
    // The port's packet may be the first piece of the frame: the rest is read within the wait.
    fpUltimaResposta = CompletaRespostaInteira(porta.RecvPacket(pTimeOut), prazo,
                                               [&porta](int32_t pRestante) { return porta.RecvPacket(pRestante); });
    fpUltimoPesoLido = InterpretaResposta(fpUltimaResposta);
  } catch (const std::exception&) {
    fpUltimoPesoLido = -9;
  }
}

// Reads two layouts. With an STX, the weight is places 3 to 9 of the frame. Without one, it is the
// six characters before the first CR.
double TZUZiBALTrentin::InterpretarRepostaPeso(const std::string& pResposta) {
  std::string campo;
  if (const size_t stx = PosBAL(pResposta, kSTXBAL)) {
    fpProtocolo = "Protocolo Condec";
    const size_t cr = PosBAL(pResposta, kCRBAL, stx);
    const std::string quadro = cr ? CopiaBAL(pResposta, static_cast<long>(stx), static_cast<long>(cr - stx + 1))
                                  : CopiaFimBAL(pResposta, static_cast<long>(stx));
    campo = CopiaBAL(quadro, 3, 7);
  } else {
    const size_t cr = PosBAL(pResposta, kCRBAL);
    campo = "0";
    // Six characters must fit in front of the CR, so it has to be at place 7 or later: in "001234"
    // followed by a CR the copy starts at 1. A shorter answer keeps the "0" set above.
    if (cr >= 7) {
      campo = CopiaBAL(pResposta, static_cast<long>(cr) - 6, 6);
      std::erase_if(campo, [](char c) { return c < '0' || c > '9'; });
      campo = platform::Trim(campo);
    }
  }
  if (campo.empty()) return 0;
  double valor = 0;
  if (LeNumeroPeso(campo, fpDecimais, valor)) return valor;
  // Reached when the field is no number. It is padded on the left to three characters, so an empty
  // field can be indexed, and a lone "M" or "O" ends up in the last place and gives 0; with three
  // or more characters the first letter decides.
  std::string alinhado = platform::Trim(campo);
  if (alinhado.size() < 3) alinhado.insert(0, 3 - alinhado.size(), ' ');
  if (alinhado[0] == 'M') return -11;
  if (alinhado[0] == 'O') return -10;
  return 0;
}

// --- Weightech WT3000IR_ABS ------------------------------------------------------------------

TFormatoFm1Fm2Fm9Util::TStatusPesagem TFormatoFm1Fm2Fm9Util::StatusPesagem(const std::string& pRegistro) {
  // The first two characters carry the state. An overload also needs the sign at place 7, because
  // the two directions lead to different codes.
  const std::string status = CopiaBAL(pRegistro, 1, 2);
  if (status == STATUS_PESAGEM_ESTAVEL) return spEstavel;
  if (status == STATUS_PESAGEM_INSTAVEL) return spInstavel;
  if (status == STATUS_PESAGEM_EM_OVER_LOAD) return SinalPeso(pRegistro) == sipNegativo ? spSobrecargaNegativa
                                                                                         : spSobrecarga;
  return spNaoDetectado;
}

TFormatoFm1Fm2Fm9Util::TInformacaoPeso TFormatoFm1Fm2Fm9Util::InformacaoPeso(const std::string& pRegistro) {
  const std::string tipo = CopiaBAL(pRegistro, 4, 2);
  if (tipo == INFORMACAO_PESO_BRUTO) return ipPesoBruto;
  if (tipo == INFORMACAO_PESO_LIQUIDO) return ipPesoLiquido;
  if (tipo == INFORMACAO_TARA) return ipTara;
  return ipNaoDetectado;
}

TFormatoFm1Fm2Fm9Util::TInformacaoSinalPeso TFormatoFm1Fm2Fm9Util::SinalPeso(const std::string& pRegistro) {
  switch (CarBAL(pRegistro, 7)) {
    case '+':
      return sipPositivo;
    case '-':
      return sipNegativo;
    default:
      return sipNaoDetectado;
  }
}

bool TFormatoFm1Fm2Fm9Util::DetectarFormatoTransmissao(const std::string& pRegistro) {
  // The record must have the exact length and a known value in each of its three marks: state,
  // kind of weight and sign. InterpretarResposta relies on this before it reads fixed places.
  return pRegistro.size() == TAMANHO_REGISTRO && StatusPesagem(pRegistro) != spNaoDetectado &&
         InformacaoPeso(pRegistro) != ipNaoDetectado && SinalPeso(pRegistro) != sipNaoDetectado;
}

double TFormatoFm1Fm2Fm9Util::InterpretarResposta(const std::string& pResposta) {
  std::string registro = platform::Trim(pResposta);
  // With several lines in the answer, the part after the last LF is used. The length test leaves a
  // text shorter than a record uncut; it then fails the detection and gives -9.
  if (registro.size() >= TAMANHO_REGISTRO && registro.find(kLFBAL) != std::string::npos)
    registro = registro.substr(registro.rfind(kLFBAL) + 1);
  registro = registro.substr(0, TAMANHO_REGISTRO);
  if (!DetectarFormatoTransmissao(registro)) return -9;
  switch (StatusPesagem(registro)) {
    case spEstavel: {
      double valor = 0;
      return TZUZiBALClass::LeDecimalPeso(CopiaBAL(registro, 8, 8), valor) ? valor : 0;
    }
    case spInstavel:
      return -1;
    case spSobrecargaNegativa:
      return -2;
    // Only the plain overload is left here, since a record with an undetected state has already
    // returned -9.
    default:
      return -10;
  }
}

TZUZiBALWeightechWT3000IR_ABS::TZUZiBALWeightechWT3000IR_ABS(TZUZiBAL* AOwner) : TZUZiBALClass(AOwner) {
  fpModeloStr = NomeModeloBAL(balWeightechWT3000IR_ABS);
}

// A failed parse returns -9 without touching fpUltimoPesoLido; any other result, codes included,
// is stored there too. Comparing doubles for equality is exact here, because -9 is passed on as a
// constant and not calculated.
double TZUZiBALWeightechWT3000IR_ABS::InterpretarRepostaPeso(const std::string& pResposta) {
  const double valor = TFormatoFm1Fm2Fm9Util::InterpretarResposta(pResposta);
  if (valor == -9) return -9;
  fpUltimoPesoLido = valor;
  return valor;
}

}  // namespace vx::devices
