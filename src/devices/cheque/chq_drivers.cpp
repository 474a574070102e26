/*
 * Prints a cheque on each supported printer model, with CriaDriverCHQ choosing the driver object.
 * The bank, amount, payee, city and dates sit in base class fields, and each driver's
 * ImprimirCheque formats them with the helpers at the top and sends them through the shared
 * device, except the fiscal printer, which hands them to its ECF component. Each ImprimirCheque
 * here has the amount checked before it does anything else, so a refused amount leaves the printer
 * untouched. Ativar checks the port or the ECF component before the base class activates.
 */
#include "devices/cheque/chq_drivers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "devices/cheque/chq_modelos_banco.h"
#include "devices/cheque/zuzi_extenso.h"
#include "devices/numero_campo.h"
#include "platform/escala_tempo.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::devices {

namespace {

const std::string kEscCHQ = "\x1B";
const std::string kCrCHQ = "\r";

// Takes an unsigned byte so that command codes above 0x7F, such as 0xB1, can be written as they
// are.
std::string EscCHQ(unsigned char pByte) { return kEscCHQ + static_cast<char>(pByte); }

// The width is a minimum: 7 in 3 digits gives "007", but 1234 in 3 digits stays "1234". Code that
// cuts the result at fixed positions needs numbers that fit the width.
std::string DigitosCHQ(int64_t pNumero, int pDigitos) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", pDigitos, static_cast<long long>(pNumero));
  return buf;
}

// The amount in the model's field, through the one number writer: a value the field cannot
// hold (too many digits, negative, not a number) is refused before the first byte goes out.
std::string ValorCHQ(const platform::Decimal& pValor, TCampoId pCampo) {
  const TNumeroEscrito r = EscreveNumero(pValor, pCampo);
  if (!r.Aceito) throw platform::Exception("Valor do cheque fora da faixa da impressora: " + core::FloatToStr(pValor));
  return r.Texto;
}

// Day, month and year with the separator between them; two or four digits of the year.
std::string DataCHQ(platform::TDateTime pData, const std::string& pSeparador, bool pAno4) {
  // For 5 March 2024 with "/" and a two-digit year this gives "05/03/24"; with an empty separator
  // and four digits, "05032024".
  const platform::DateParts d = platform::DecodeDateTime(pData);
  return DigitosCHQ(d.Day, 2) + pSeparador + DigitosCHQ(d.Month, 2) + pSeparador +
         (pAno4 ? DigitosCHQ(d.Year, 4) : DigitosCHQ(d.Year % 100, 2));
}

// Read from the process settings at each call, so a changed date separator shows in the next
// cheque.
std::string SeparadorDataCHQ() { return std::string(1, core::ProcessFormatSettings().DateSeparator); }

// The text is cut before it is filled, so the result has exactly pTamanho bytes and the
// subtraction below cannot wrap. "ABCDEF" in 4 gives "ABCD"; "AB" in 4 with '*' gives "AB**".
std::string PadRightCHQ(const std::string& pTexto, std::size_t pTamanho, char pCaractere = ' ') {
  std::string r = pTexto.substr(0, pTamanho);
  r.append(pTamanho - r.size(), pCaractere);
  return r;
}

// The width is signed because callers compute it from column differences, which can be zero or
// negative. Unlike PadRightCHQ it never cuts: a text wider than the field comes back whole.
std::string PadLeftCHQ(const std::string& pTexto, int32_t pTamanho) {
  if (pTamanho <= 0 || static_cast<std::size_t>(pTamanho) <= pTexto.size()) return pTexto;
  return std::string(static_cast<std::size_t>(pTamanho) - pTexto.size(), ' ') + pTexto;
}

// A column of the layout file in printer columns.
int32_t ColunaImpressora(int32_t pColuna) { return static_cast<int32_t>(std::nearbyint(pColuna / 1.18644)); }

// The probe's answer byte on a serial port within 200 ms; none on another port.
bool SondaCHQ(TZUZiDevice& pDevice, const std::string& pSonda, uint8_t& pResposta) {
  if (!pDevice.IsSerialPort()) return false;
  // Bytes left from an earlier exchange are dropped first, or one of them would be taken for the
  // probe's answer.
  pDevice.Limpar();
  pDevice.EnviaString(pSonda);
  try {
    pResposta = pDevice.LeByte(200);
    return true;
  } catch (const std::exception&) {
    // Nothing came: the printer is not ready.
    pResposta = 0xFF;
    // Still true, since the port could be asked; the caller judges the 0xFF like any other answer.
    // False is kept for ports that cannot be probed, which callers count as ready.
    return true;
  }
}

}  // namespace

// --- fiscal printer --------------------------------------------------------------------

TZUZiCHQImpressoraECF::TZUZiCHQImpressoraECF(TZUZiCHQ* AOwner) : TZUZiCHQClass(AOwner) {
  fpModeloStr = NomeModeloCHQ(chqImpressoraECF);
  // The cheque goes out through the ECF component, so this driver's own device gets no port.
  fpDevice->SetPorta("");
}

// Looks the component up again on each call, so one that was detached or deactivated after Ativar
// is noticed at the next use. It returns a usable reference or throws.
IZUZiCHQECF& TZUZiCHQImpressoraECF::ECFAtivo() const {
  IZUZiCHQECF* ecf = ECF();
  if (!ecf)
    throw platform::Exception("Para Imp.Cheques \"chqImpressoraECF\", ZUZiCHQ deve estar ligado a um componente ZUZiECF");
  if (!ecf->CHQ_ECFAtivo())
    throw platform::Exception("Para usar Imp.Cheques \"chqImpressoraECF\", ZUZiECF deve estar Ativo");
  return *ecf;
}

void TZUZiCHQImpressoraECF::Ativar() {
  ECFAtivo();
  TZUZiCHQClass::Ativar();
}

bool TZUZiCHQImpressoraECF::GetChequePronto() { return ECFAtivo().CHQ_ECFChequePronto(); }

void TZUZiCHQImpressoraECF::ImprimirCheque() {
  // Only the range check matters here: the text is dropped and the ECF gets the decimal amount
  // itself.
  ValorCHQ(fpValor, TCampoId::ChequeComum);
  // The texts are converted from ANSI to UTF-8 on the way to the ECF interface.
  ECFAtivo().CHQ_ECFImprimeCheque(fpBanco, fpValor, platform::AnsiToUtf8(fpFavorecido), platform::AnsiToUtf8(fpCidade),
                                  fpData, platform::AnsiToUtf8(fpObservacao));
}

// --- common printer --------------------------------------------------------------------

TZUZiCHQImpressoraComum::TZUZiCHQImpressoraComum(TZUZiCHQ* AOwner) : TZUZiCHQClass(AOwner) {
  fpModeloStr = NomeModeloCHQ(chqImpressoraComum);
  fpDevice->SetHardFlow(true);
}

void TZUZiCHQImpressoraComum::Ativar() {
  ExigePorta();
  TZUZiCHQClass::Ativar();
}

bool TZUZiCHQImpressoraComum::GetChequePronto() { return fpDevice->EmLinha(1); }

void TZUZiCHQImpressoraComum::ImprimirCheque() {
  static const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                       "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  // The result is dropped; the call is here to refuse a bad amount before the printer is reset.
  // The text is made again for the amount field below.
  ValorCHQ(fpValor, TCampoId::ChequeComum);
  VerificaEmLinha(3);
  const auto modelo = fpModelosCheque->AchaModeloBanco(fpBanco);
  // Also before the first byte: a bank with neither its own layout nor the "000" one prints
  // nothing.
  if (!modelo) throw platform::Exception("Modelo de Cheque do Banco:" + fpBanco + "não encontrado.");
  // The reset goes first, because it would undo the page length sent after it.
  EnviarStr(fsCmdImpZera);
  // The line count goes as one raw byte, 18 as 0x12, not as digits.
  EnviarStr(fsCmdTamanhoPag + static_cast<char>(fsLinCheque));
  EnviarStr(fsCmdImp_7_72);

  TZUZiExtenso extenso;
  extenso.SetIdioma(idiPortuguesBr);
  extenso.SetValor(fpValor);
  // Converted before the wrapping, so that the lengths and break positions below are measured on
  // the encoded text and an accented letter is not counted by its UTF-8 bytes.
  const std::string palavras = "( " + platform::Trim(CodificarPaginaDeCodigo(extenso.Texto())) + " )";

  const int32_t colExtenso1 = ColunaImpressora(modelo->fsColunaExtenso1);
  const int32_t colExtenso2 = ColunaImpressora(modelo->fsColunaExtenso2);
  // Room from the field's start to the cheque's right edge. A layout column of 12 becomes printer
  // column 10, which leaves 65 - 10 = 55 characters; a column beyond the edge leaves 0.
  const int32_t l1 = std::max(0, fsColCheque - colExtenso1);
  const int32_t l2 = std::max(0, fsColCheque - colExtenso2);
  // P ends just before a blank, so that line 1 breaks between words.
  auto p = static_cast<int32_t>(palavras.size());
  while (p > l1) {
    const auto branco = palavras.rfind(' ', static_cast<std::size_t>(p - 1));
    p = branco == std::string::npos ? -1 : static_cast<int32_t>(branco);
  }
  std::string linha1, linha2;
  if (p < static_cast<int32_t>(palavras.size())) linha1 = std::string(static_cast<std::size_t>(std::max(0, l1 - p)), '-');
  // For P = -1 there are l1 + 1 dashes and no words, and PadRightCHQ cuts them to l1.
  linha1 = PadRightCHQ(linha1 + palavras.substr(0, static_cast<std::size_t>(std::max(p, 0))), static_cast<std::size_t>(l1), '*');
  // P + 1 skips the blank at the break; for P = -1 it gives 0, the start of the text. What does
  // not fit in l2 is cut.
  if (p < static_cast<int32_t>(palavras.size()))
    linha2 = PadRightCHQ(palavras.substr(static_cast<std::size_t>(p + 1)), static_cast<std::size_t>(l2), '*');
  else
    linha2 = std::string(static_cast<std::size_t>(l2), '*');

  // Each field is kept as "line|column|text" with three digits for both numbers, so that sorting
  // the strings sorts by line and then by column.
  std::vector<std::string> campos;
  auto campo = [&](int32_t pLinha, int32_t pColuna, const std::string& pTexto) {
    campos.push_back(DigitosCHQ(pLinha, 3) + "|" + DigitosCHQ(pColuna, 3) + "|" + pTexto);
  };
  const int32_t colValor = ColunaImpressora(modelo->fsColunaValor);
  // The amount is set to the right in the room between its column and the edge: from printer
  // column 50 the width is 65 - 50 - 1 = 14.
  campo(modelo->fsLinhaValor, colValor,
        PadLeftCHQ("(" + ComMilhares(ValorCHQ(fpValor, TCampoId::ChequeComum)) + ")", fsColCheque - colValor - 1));
  campo(modelo->fsLinhaExtenso1, colExtenso1, linha1);
  campo(modelo->fsLinhaExtenso2, colExtenso2, linha2);
  campo(modelo->fsLinhaFavorecido, ColunaImpressora(modelo->fsColunaFavorecido), "( " + fpFavorecido + " )");
  // The city is set to the right so that it ends just before the day. With the city at layout
  // column 10 and the day at 40, the width is 28 / 1.18644, so 24: it fills columns 8 to 31 and
  // the day starts at 34.
  campo(modelo->fsLinhaLocal, ColunaImpressora(modelo->fsColunaLocal),
        PadLeftCHQ(fpCidade, ColunaImpressora(modelo->fsColunaDia - modelo->fsColunaLocal - 2)));
  const platform::DateParts data = platform::DecodeDateTime(fpData);
  campo(modelo->fsLinhaLocal, ColunaImpressora(modelo->fsColunaDia), std::to_string(data.Day));
  // The month names are UTF-8 in the source, so "Março" needs the conversion; months count from 1,
  // the table from 0.
  campo(modelo->fsLinhaLocal, ColunaImpressora(modelo->fsColunaMes), CodificarPaginaDeCodigo(kMeses[data.Month - 1]));
  campo(modelo->fsLinhaLocal, ColunaImpressora(modelo->fsColunaAno), DigitosCHQ(data.Year, 4));
  // The bank's layout may list the fields in any order, but they go to the printer from top to
  // bottom and, within a line, from left to right, as the paper moves forward.
  std::sort(campos.begin(), campos.end());
  // The cuts rely on the fixed widths: line at 0 to 2, column at 4 to 6, text from 8 on. A "|"
  // inside the text therefore does no harm.
  for (const std::string& c : campos)
    fpDevice->ImprimePos(std::stoi(c.substr(0, 3)), std::stoi(c.substr(4, 3)), c.substr(8));
  fpDevice->Eject();
}

// --- Bematech --------------------------------------------------------------------------

TZUZiCHQBematech::TZUZiCHQBematech(TZUZiCHQ* AOwner) : TZUZiCHQClass(AOwner) {
  fpModeloStr = NomeModeloCHQ(chqBematech);
  fpDevice->SetHardFlow(true);
}

void TZUZiCHQBematech::Ativar() {
  ExigePorta();
  fpDevice->SetHardFlow(true);
  TZUZiCHQClass::Ativar();
}

// FImprimeVerso picks the command pair, so it must have the same value when the cheque is locked
// and when it is released.
void TZUZiCHQBematech::TravarCheque() { EnviarStr(FImprimeVerso ? kEscCHQ + "w\x01" : EscCHQ(0xB1)); }
// The length 2 keeps the zero byte, which a plain literal would lose as its end mark.
void TZUZiCHQBematech::DestravarCheque() { EnviarStr(FImprimeVerso ? kEscCHQ + std::string("w\0", 2) : EscCHQ(0xB0)); }

void TZUZiCHQBematech::ImprimirVerso(const std::vector<std::string>& pLinhas) {
  // Set before the base class prints, so that a lock or release from here on uses the back's
  // commands. It stays set until ImprimirCheque clears it.
  FImprimeVerso = true;
  TZUZiCHQClass::ImprimirVerso(pLinhas);
}

void TZUZiCHQBematech::ImprimirCheque() {
  const std::string valor = ValorCHQ(fpValor, TCampoId::ChequeA92);
  // Cleared before TravarCheque, or a cheque printed after a back would be locked with the back's
  // command.
  FImprimeVerso = false;
  EnviarStr(EscCHQ(0xAF) + "D4" + kCrCHQ);
  TravarCheque();
  EnviarStr(EscCHQ(0xA2) + fpBanco + kCrCHQ);
  EnviarStr(EscCHQ(0xA3) + valor + kCrCHQ);
  EnviarStr(EscCHQ(0xA0) + fpFavorecido + kCrCHQ);
  EnviarStr(EscCHQ(0xA1) + fpCidade + kCrCHQ);
  EnviarStr(EscCHQ(0xA4) + DataCHQ(fpData, "/", false) + kCrCHQ);
  DestravarCheque();
}

// --- Chronos and Sotomaq ---------------------------------------------------------------

TZUZiCHQChronos::TZUZiCHQChronos(TZUZiCHQ* AOwner) : TZUZiCHQClass(AOwner) {
  fpModeloStr = NomeModeloCHQ(chqChronos);
}

void TZUZiCHQChronos::Ativar() {
  ExigePorta();
  TZUZiCHQClass::Ativar();
}

bool TZUZiCHQChronos::GetChequePronto() {
  uint8_t r = 0;
  // Built by count because the probe is a single zero byte, which a literal would turn into an
  // empty string. A port that cannot be probed counts as ready.
  if (!SondaCHQ(*fpDevice, std::string(1, '\0'), r)) return true;
  // Ready means bit 0x04 is clear. The 0xFF that stands for silence has that bit set, so a silent
  // printer is not ready.
  return (r & 0x04) == 0;
}

void TZUZiCHQChronos::TravarCheque() { EnviarStr(EscCHQ(0xB1)); }
void TZUZiCHQChronos::DestravarCheque() { EnviarStr(EscCHQ(0xB2)); }

// Unlike the Bematech driver it neither locks nor releases the cheque; that is left to the caller.
// The closing 0xB0 command follows once all fields are sent.
void TZUZiCHQChronos::ImprimirCheque() {
  const std::string valor = ValorCHQ(fpValor, TCampoId::ChequeA92);
  EnviarStr(EscCHQ(0xA2) + fpBanco + kCrCHQ);
  EnviarStr(EscCHQ(0xA3) + valor + kCrCHQ);
  EnviarStr(EscCHQ(0xA0) + fpFavorecido + kCrCHQ);
  EnviarStr(EscCHQ(0xA1) + fpCidade + kCrCHQ);
  EnviarStr(EscCHQ(0xA4) + DataCHQ(fpData, "/", false) + kCrCHQ);
  EnviarStr(EscCHQ(0xB0));
}

TZUZiCHQSotomaq::TZUZiCHQSotomaq(TZUZiCHQ* AOwner) : TZUZiCHQChronos(AOwner) {
  // The Chronos constructor has already stored its own model name, which is replaced here.
  fpModeloStr = NomeModeloCHQ(chqSotomaq);
}

// The two codes are swapped against Chronos; everything else, the readiness probe included, is
// inherited.
void TZUZiCHQSotomaq::TravarCheque() { EnviarStr(EscCHQ(0xB2)); }
void TZUZiCHQSotomaq::DestravarCheque() { EnviarStr(EscCHQ(0xB1)); }

// --- Schalter --------------------------------------------------------------------------

TZUZiCHQSchalter::TZUZiCHQSchalter(TZUZiCHQ* AOwner) : TZUZiCHQClass(AOwner) {
  fpModeloStr = NomeModeloCHQ(chqSchalter);
  fpDevice->SetStop(s2);
}

void TZUZiCHQSchalter::Ativar() {
  ExigePorta();
  TZUZiCHQClass::Ativar();
}

bool TZUZiCHQSchalter::GetChequePronto() { return fpDevice->EmLinha(1); }

void TZUZiCHQSchalter::ImprimirLinha(const std::string& pLinha) {
  // A line of blanks alone becomes an empty one, so only a line feed goes out; any other line is
  // indented by ten blanks.
  const std::string linha = platform::Trim(pLinha).empty() ? std::string() : std::string(10, ' ') + pLinha;
  EnviarStr(CodificarPaginaDeCodigo(linha) + "\n");
}

void TZUZiCHQSchalter::ImprimirVerso(const std::vector<std::string>& pLinhas) {
  // ImprimirLinha adds its own ten blanks, so a line of the back starts after twenty. A blank line
  // is still reduced to a line feed there.
  for (const std::string& linha : pLinhas) ImprimirLinha(std::string(10, ' ') + linha);
  EnviarStr("\f");
}

void TZUZiCHQSchalter::ImprimirCheque() {
  const std::string valor = ValorCHQ(fpValor, TCampoId::ChequeC14);
  EnviarStr(kEscCHQ + "B" + fpBanco);
  // "$" ends the texts of free length; bank, date and amount go without an end mark. The date has
  // six digits, 5 March 2024 as "050324".
  EnviarStr(kEscCHQ + "F" + fpFavorecido + "$");
  EnviarStr(kEscCHQ + "C" + fpCidade + "$");
  EnviarStr(kEscCHQ + "D" + DataCHQ(fpData, "", false));
  EnviarStr(kEscCHQ + "V" + valor);
}

// --- Urano -----------------------------------------------------------------------------

TZUZiCHQUrano::TZUZiCHQUrano(TZUZiCHQ* AOwner) : TZUZiCHQClass(AOwner) {
  fpModeloStr = NomeModeloCHQ(chqUrano);
  fpDevice->SetDefaultValues();
}

void TZUZiCHQUrano::Ativar() {
  ExigePorta();
  TZUZiCHQClass::Ativar();
}

bool TZUZiCHQUrano::GetChequePronto() {
  uint8_t r = 0;
  if (!SondaCHQ(*fpDevice, "\xAA\x06\x80", r)) return true;
  return r != 0x02;
}

void TZUZiCHQUrano::ImprimirLinha(const std::string& pLinha) {
  // Trailing blanks are trimmed before the line feed and the closing "$" are added, so they are
  // not sent.
  EnviarStr(kEscCHQ + "g" + platform::TrimRight(CodificarPaginaDeCodigo(pLinha)) + "\n$");
}

void TZUZiCHQUrano::ImprimirCheque() {
  const std::string valor = ValorCHQ(fpValor, TCampoId::ChequeC14);
  VerificaEmLinha(3);
  EnviarStr(kEscCHQ + "p1$");
  // City and payee go at fixed widths, 20 and 40 bytes: shorter texts are filled with blanks and
  // longer ones cut.
  EnviarStr(kEscCHQ + "c" + PadRightCHQ(fpCidade, 20) + "$");
  EnviarStr(kEscCHQ + "f" + PadRightCHQ(fpFavorecido, 40) + "$");
  EnviarStr(kEscCHQ + "d" + DataCHQ(fpData, "", false) + "$");
  EnviarStr(kEscCHQ + "b" + fpBanco + "$");
  EnviarStr(kEscCHQ + "v" + valor + "$");
}

// --- Elgin -----------------------------------------------------------------------------

TZUZiCHQElgin::TZUZiCHQElgin(TZUZiCHQ* AOwner) : TZUZiCHQClass(AOwner) {
  fpModeloStr = NomeModeloCHQ(chqElgin);
  fpDevice->SetBaud(9600);
  fpDevice->SetParity(pNone);
  fpDevice->SetData(8);
  fpDevice->SetStop(s2);
}

void TZUZiCHQElgin::Ativar() {
  ExigePorta();
  // Set at activation, after the 9600 baud, 8 data bits, no parity and two stop bits chosen in the
  // constructor.
  fpDevice->SetHardFlow(true);
  TZUZiCHQClass::Ativar();
}

void TZUZiCHQElgin::ImprimirCheque() {
  const std::string valor = ValorCHQ(fpValor, TCampoId::ChequeC14);
  VerificaEmLinha(3);
  FImprimeVerso = false;
  EnviarStr(kEscCHQ + "B" + fpBanco);
  // The city is cut at 20 bytes but not filled, since "$" ends it. The date below has a four-digit
  // year, "05032024", unlike that of Schalter and Urano.
  EnviarStr(kEscCHQ + "C" + fpCidade.substr(0, 20) + "$");
  EnviarStr(kEscCHQ + "D" + DataCHQ(fpData, "", true));
  EnviarStr(kEscCHQ + "F" + fpFavorecido + "$");
  EnviarStr(kEscCHQ + "V" + valor);
}

// --- Menno -----------------------------------------------------------------------------

TZUZiCHQMenno::TZUZiCHQMenno(TZUZiCHQ* AOwner) : TZUZiCHQClass(AOwner) {
  fpModeloStr = NomeModeloCHQ(chqMenno);
  fpDevice->SetStop(s2);
}

void TZUZiCHQMenno::Ativar() {
  ExigePorta();
  TZUZiCHQClass::Ativar();
}

bool TZUZiCHQMenno::GetChequePronto() {
  uint8_t r = 0;
  if (!SondaCHQ(*fpDevice, kEscCHQ + "?", r)) return true;
  // Only '1' means ready, so the 0xFF of a silent printer does not.
  return r == '1';
}

// The form feed ends each call, so a text of several lines must come in one call, as ImprimirVerso
// does.
void TZUZiCHQMenno::ImprimirLinha(const std::string& pLinha) { EnviarStr(platform::Utf8ToAnsi(pLinha) + "\f"); }

void TZUZiCHQMenno::ImprimirVerso(const std::vector<std::string>& pLinhas) {
  // One text, so that the form feed after it comes once the back is whole.
  std::string texto = kEscCHQ + "@" + std::string(5, '\r');
  for (const std::string& linha : pLinhas) texto += "\r" + std::string(15, ' ') + linha;
  ImprimirLinha(texto);
}

void TZUZiCHQMenno::ImprimirCheque() {
  const std::string valor = ValorCHQ(fpValor, TCampoId::ChequeMenno);
  // A good-for date other than zero makes the cheque post-dated: that date is printed in place of
  // the cheque's date, and the 0xA9 field carries "1" instead of "0".
  const bool posDatado = fpBomPara.Value != 0;
  EnviarStr(EscCHQ(0xA2) + fpBanco + kCrCHQ + EscCHQ(0xA3) + valor + kCrCHQ +
            EscCHQ(0xA4) + DataCHQ(posDatado ? fpBomPara : fpData, SeparadorDataCHQ(), true) + kCrCHQ +
            EscCHQ(0xA1) + fpCidade + kCrCHQ + EscCHQ(0xA0) + fpFavorecido + kCrCHQ + EscCHQ(0xA5) + "000000" +
            kCrCHQ + EscCHQ(0xA8) + "0" + EscCHQ(0xA9) + (posDatado ? "1" : "0") + EscCHQ(0xAA) + "0" +
            EscCHQ(0xB0));
}

// --- PertoCheck ------------------------------------------------------------------------

namespace {

constexpr char kStxPerto = '\x02';
constexpr char kEtxPerto = '\x03';
constexpr uint8_t kAckPerto = 0x06;
constexpr uint8_t kNakPerto = 0x15;

}  // namespace

std::string PreenchimentoChequeToStr(TPreenchimentoCheque pValor) {
  const auto v = static_cast<int32_t>(pValor);
  // The value 9 gives "9", 10 gives "A" and 11 gives "B".
  return std::string(1, static_cast<char>(v < 10 ? '0' + v : 'A' + (v - 10)));
}

TZUZiCHQPerto::TZUZiCHQPerto(TZUZiCHQ* AOwner) : TZUZiCHQClass(AOwner) {
  fpModeloStr = NomeModeloCHQ(chqPerto);
  fpDevice->SetHandShake(hsDTR_DSR);
}

// In seconds, and at least 30 even when the device's own time-out is shorter.
int32_t TZUZiCHQPerto::TimeOutLongo() const { return std::max(fpDevice->GetTimeOut(), 30); }

std::string TZUZiCHQPerto::PreparaCmd(const std::string& pCmd) {
  if (pCmd.empty()) return {};
  std::string quadro = kStxPerto + pCmd + kEtxPerto;
  unsigned char bcc = 0;
  // The command "=" is framed as 02 3D 03, and 02 xor 3D xor 03 = 3C, so the bytes sent are 02 3D
  // 03 3C.
  for (char c : quadro) bcc ^= static_cast<unsigned char>(c);
  return quadro + static_cast<char>(bcc);
}

std::string TZUZiCHQPerto::EnviaComando(const std::string& pCmd, int32_t pTimeOut) {
  using Relogio = std::chrono::steady_clock;
  // The limits below are stretched by the test time scale (1 outside tests); the channel
  // stretches each read by it as well, so a read is given the time left as specified.
  const double escala = platform::EscalaTempoTeste();
  const auto restante = [escala](Relogio::time_point pLimite) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(pLimite - Relogio::now()).count();
    // Never below 1 ms, even once the limit has passed, so the loops need their own check of the
    // clock. With a scale of 2 and 6000 ms left, the read is given 3000, which the channel
    // stretches back to 6000.
    return static_cast<int32_t>(std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(ms) / escala)));
  };
  // Clears the flag on each way out, exceptions included, so a failed command does not leave
  // AguardandoResposta true.
  struct Aguardando {
    bool& flag;
    ~Aguardando() { flag = false; }
  } aguardando{fsAguardandoResposta};
  if (fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(pTimeOut * 1000);
  VerificaEmLinha(3);
  fsAguardandoResposta = true;
  fpComandoEnviado = PreparaCmd(pCmd);
  // The printer asks again with anything but ACK; it gets the command again until the
  // time-out, never without end.
  const auto prazo = std::chrono::milliseconds(platform::MsEscalados(int64_t{pTimeOut} * 1000));
  const auto limite = Relogio::now() + prazo;
  for (;;) {
    // Emptied before each attempt, so that the byte read next answers this sending and not an
    // earlier one.
    fpDevice->Limpar();
    try {
      fpDevice->EnviaString(fpComandoEnviado);
    } catch (const std::exception& e) {
      throw platform::Exception(std::string("Erro ao enviar comandos para a PertoCheck\r\n") + e.what());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    uint8_t b = 0;
    try {
      b = fpDevice->LeByte(restante(limite));
    } catch (const std::exception& e) {
      throw platform::Exception(std::string("PertoCheck não responde\r\n") + e.what());
    }
    // A refusal ends the command at once; only other bytes lead to another sending.
    if (b == kNakPerto) throw platform::Exception("PertoCheck não reconheceu o comando");
    if (b == kAckPerto) break;
    // Checked after the ACK, so an ACK that comes right at the limit is still accepted.
    if (Relogio::now() >= limite) throw platform::Exception("PertoCheck não responde");
  }
  // The frame after the ACK: STX, one character, the status and fields, ETX, check byte.
  std::string lido;
  // The answer gets the whole time-out anew, whatever the wait for the ACK has used.
  const auto limiteResposta = Relogio::now() + prazo;
  // The frame is complete when the last byte but one is ETX, as the check byte follows it. The
  // size test comes first because the index would wrap on a shorter text.
  while (lido.size() < 2 || lido[lido.size() - 2] != kEtxPerto) {
    try {
      // Without this check a printer that keeps sending bytes and no ETX would hold the loop for
      // ever. The message is replaced by the one in the handler just below.
      if (Relogio::now() >= limiteResposta) throw platform::Exception("tempo esgotado");
      lido += static_cast<char>(fpDevice->LeByte(restante(limiteResposta)));
    } catch (const std::exception&) {
      throw platform::Exception("Impressora PertoCheck não está respondendo");
    }
  }
  // Two bytes are dropped at each end: from STX, "=", "000", ETX and the check byte, "000"
  // remains. A frame of four bytes or fewer gives an empty text, which VerificaErro refuses.
  fpRespostaComando = lido.size() > 4 ? lido.substr(2, lido.size() - 4) : std::string();
  return fpRespostaComando;
}

void TZUZiCHQPerto::VerificaErro(const std::string& pResposta) const {
  // Only a status of three digits is an answer: anything else would pass for "000".
  if (pResposta.size() < 3) throw platform::Exception("Resposta da PertoCheck inválida");
  int32_t codigo = 0;
  for (char c : pResposta.substr(0, 3)) {
    if (c < '0' || c > '9') throw platform::Exception("Resposta da PertoCheck inválida");
    codigo = codigo * 10 + (c - '0');
  }
  // Back to three digits, so that 7 is looked up as "007". Whatever follows the status in the
  // answer is not looked at.
  const std::string status = DigitosCHQ(codigo, 3);
  if (status == "000") return;
  throw platform::Exception("PertoCheck retorno erro: " + status + "\n " + TextoStatusPerto(status));
}

void TZUZiCHQPerto::Ativar() {
  if (!fpDevice->IsSerialPort())
    throw platform::Exception("Impressora de Cheques Perto requer\nPorta Serial (COMn)");
  fsAguardandoResposta = false;
  fpDevice->SetHandShake(hsDTR_DSR);
  TZUZiCHQClass::Ativar();
}

void TZUZiCHQPerto::TravarCheque() {
  // Cleared before the command, so that a failed reading does not leave the last cheque's data
  // behind.
  fsBancoLido.clear();
  fsAgenciaLida.clear();
  fsContaLida.clear();
  fsChequeLido.clear();
  fsCompLida.clear();
  const std::string r = EnviaComando("=", TimeOutLongo());
  VerificaErro(r);
  // Positions count from 1 and include both ends, with the status in 1 to 3: trecho(4, 6) is
  // substr(3, 3). A field past the end of a short answer comes out empty.
  auto trecho = [&r](std::size_t pDe, std::size_t pAte) { return pDe <= r.size() ? r.substr(pDe - 1, pAte - pDe + 1) : ""; };
  fsBancoLido = trecho(4, 6);
  fsAgenciaLida = trecho(7, 10);
  fsContaLida = trecho(11, 20);
  fsChequeLido = trecho(21, 26);
  fsCompLida = trecho(27, 29);
  fpCMC7 = r;
}

void TZUZiCHQPerto::DestravarCheque() { VerificaErro(EnviaComando(">", TimeOutLongo())); }

void TZUZiCHQPerto::ImprimirCheque() {
  const std::string valor = ValorCHQ(fpValor, TCampoId::ChequeC12);
  // The cheque is read first. Each command after it is checked before the next is sent, so the
  // first error stops the printing.
  TravarCheque();
  if (!platform::Trim(fpFavorecido).empty()) VerificaErro(EnviaComando("%" + platform::UpperAscii(fpFavorecido), 2));
  if (!platform::Trim(fpCidade).empty()) VerificaErro(EnviaComando("#" + platform::UpperAscii(fpCidade), 2));
  VerificaErro(EnviaComando("!" + DataCHQ(fpData, "", false), 2));
  // The fill mode is one character in front of the amount and the bank. This command gets the long
  // time-out, the field commands above only 2 seconds.
  VerificaErro(EnviaComando(";" + PreenchimentoChequeToStr(fsPreenchimentoCheque) +
                                valor + fpBanco,
                            TimeOutLongo()));
}

void TZUZiCHQPerto::ImprimirVerso(const std::vector<std::string>& pLinhas) {
  if (pLinhas.empty()) return;
  std::string texto1, texto2;
  // One or two lines map straight onto the printer's two; three or more are joined with " / " and
  // cut again into two runs of 60 characters. What lies beyond 120 is dropped.
  if (pLinhas.size() < 3) {
    texto1 = pLinhas[0];
    if (pLinhas.size() > 1) texto2 = pLinhas[1];
  } else {
    std::string junto;
    for (const std::string& l : pLinhas) junto += l + " / ";
    // Characters, not bytes: the text is still UTF-8 here.
    const std::u32string cps = platform::Utf8ToCodePoints(junto, platform::Utf8Rules::Shape);
    texto1 = platform::CodePointsToUtf8(cps.substr(0, 60));
    texto2 = cps.size() > 60 ? platform::CodePointsToUtf8(cps.substr(60, 60)) : std::string();
  }
  // Encoded before it is filled, so that the width of 60 counts encoded bytes and not UTF-8 ones.
  auto prepara = [this](const std::string& t) { return PadRightCHQ(platform::UpperAscii(CodificarPaginaDeCodigo(t)), 60); };
  VerificaErro(EnviaComando("\"" + prepara(texto1) + "\xFF" + prepara(texto2) + "\xFF", TimeOutLongo()));
}

void TZUZiCHQPerto::SetBomPara(platform::TDateTime pData) {
  // The base class takes the date before the printer is asked, so an error from the printer does
  // not undo that. Setting the date talks to the printer at once and needs it ready.
  TZUZiCHQClass::SetBomPara(pData);
  VerificaErro(EnviaComando("+BOM PARA: " + DataCHQ(pData, SeparadorDataCHQ(), false), 2));
}

// --- the model's driver ----------------------------------------------------------------

std::unique_ptr<TZUZiCHQClass> CriaDriverCHQ(TZUZiCHQ* pDono, TZUZiCHQModelo pModelo) {
  switch (pModelo) {
    case chqImpressoraECF: return std::make_unique<TZUZiCHQImpressoraECF>(pDono);
    case chqImpressoraComum: return std::make_unique<TZUZiCHQImpressoraComum>(pDono);
    case chqBematech: return std::make_unique<TZUZiCHQBematech>(pDono);
    case chqChronos: return std::make_unique<TZUZiCHQChronos>(pDono);
    case chqSchalter: return std::make_unique<TZUZiCHQSchalter>(pDono);
    case chqPerto: return std::make_unique<TZUZiCHQPerto>(pDono);
    case chqSotomaq: return std::make_unique<TZUZiCHQSotomaq>(pDono);
    case chqUrano: return std::make_unique<TZUZiCHQUrano>(pDono);
    case chqElgin: return std::make_unique<TZUZiCHQElgin>(pDono);
    case chqMenno: return std::make_unique<TZUZiCHQMenno>(pDono);
    // Any other model gets the plain base class, so the caller never receives a null driver.
    default: return std::make_unique<TZUZiCHQClass>(pDono);
  }
}

}  // namespace vx::devices
