/*
 * Checks one document at a time and leaves the outcome in members. Validar cleans the input into
 * FDocumentoValidado and dispatches on FTipoDocto; the chosen check may pad that text, may record
 * the digits it computed, and reports failure solely by filling FMsgErro, so an empty message
 * means valid. The modulus checks share the calculator FModulo, whose settings outlast a call, so
 * each configures it before calculating. The plain functions at the end wrap a fresh validator per
 * call and therefore share no state.
 */
#include "validation/validador.h"

#include <algorithm>
#include <string_view>

#include "validation/formatacao.h"
#include "validation/inscricao_estadual.h"
#include "validation/prefixo_gtin.h"
#include "validation/texto_documento.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::validation {

namespace {

using texto::ApenasDigitos;
using texto::ApenasLetrasDigitos;
using texto::Comprimento;

// Supplies the label for the empty-document message. A value outside the enumeration matches no
// case and reaches the throw.
const char* NomeTipo(TZUZiValTipoDocto tipo) {
  switch (tipo) {
    case TZUZiValTipoDocto::docCPF: return "CPF";
    case TZUZiValTipoDocto::docCNPJ: return "CNPJ";
    case TZUZiValTipoDocto::docUF: return "UF";
    case TZUZiValTipoDocto::docInscEst: return "Inscrição Estadual";
    case TZUZiValTipoDocto::docNumCheque: return "Número de Cheque";
    case TZUZiValTipoDocto::docPIS: return "PIS";
    case TZUZiValTipoDocto::docCEP: return "CEP";
    case TZUZiValTipoDocto::docCartaoCredito: return "Número de Cartão";
    case TZUZiValTipoDocto::docSuframa: return "SUFRAMA";
    case TZUZiValTipoDocto::docGTIN: return "GTIN";
    case TZUZiValTipoDocto::docRenavam: return "Renavam";
    case TZUZiValTipoDocto::docEmail: return "E-Mail";
    case TZUZiValTipoDocto::docCNH: return "Carteira Nacional de Habilitação";
    case TZUZiValTipoDocto::docPrefixoGTIN: return "Prefixo do Código GTIN";
    case TZUZiValTipoDocto::docCAEPF: return "CAEPF";
    case TZUZiValTipoDocto::docPlacaMercosul: return "Placa";
    case TZUZiValTipoDocto::docCNS: return "Número Cartão Nacional do SUS";
  }
  throw vx::platform::Exception("Tipo de documento informado inválido!");
}

// Needed because repeated digits can satisfy the check-digit arithmetic: 11111111111 passes the
// sums of both CPF and CNH. An empty text also answers true, but the callers test the length
// first.
bool DigitosIguais(std::string_view s) {
  for (char c : s) {
    if (c != s[0]) return false;
  }
  return true;
}

// Both bounds are inclusive and written with eight digits, so that comparing them as text gives
// the numeric order.
struct TFaixaCEP {
  const char* De;
  const char* Ate;
  const char* UF;
};

// The ranges do not overlap, so at most one matches a given CEP, but a state may own several, as
// AM, DF and GO do. Numbers below 01000000 and those from 78900000 to 78999999 belong to no range.
constexpr TFaixaCEP kFaixasCEP[] = {
    {"01000000", "19999999", "SP"}, {"20000000", "28999999", "RJ"}, {"29000000", "29999999", "ES"},
    {"30000000", "39999999", "MG"}, {"40000000", "48999999", "BA"}, {"49000000", "49999999", "SE"},
    {"50000000", "56999999", "PE"}, {"57000000", "57999999", "AL"}, {"58000000", "58999999", "PB"},
    {"59000000", "59999999", "RN"}, {"60000000", "63999999", "CE"}, {"64000000", "64999999", "PI"},
    {"65000000", "65999999", "MA"}, {"66000000", "68899999", "PA"}, {"68900000", "68999999", "AP"},
    {"69000000", "69299999", "AM"}, {"69300000", "69399999", "RR"}, {"69400000", "69899999", "AM"},
    {"69900000", "69999999", "AC"}, {"70000000", "72799999", "DF"}, {"72800000", "72999999", "GO"},
    {"73000000", "73699999", "DF"}, {"73700000", "76799999", "GO"}, {"76800000", "76999999", "RO"},
    {"77000000", "77999999", "TO"}, {"78000000", "78899999", "MT"}, {"79000000", "79999999", "MS"},
    {"80000000", "87999999", "PR"}, {"88000000", "89999999", "SC"}, {"90000000", "99999999", "RS"},
};

// Characters an e-mail address never holds (the first is the blank).
constexpr std::string_view kProibidosEmail =
    " àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³";

}  // namespace

// Setting the same text again keeps the previous result and message. A new text discards them and
// is cleaned at once, under the type and ignored characters in force at that moment; Validar
// cleans again, so those settings may still change in between.
void TZUZiValidador::SetDocumento(const std::string& v) {
  if (v == FDocumento) return;
  FDocumento = v;
  FMsgErro = "Função Validar não foi chamada";
  FDigitoCalculado.clear();
  FDocumentoValidado = LimparDocumento(FDocumento);
}

// Removes the ignored characters, raises a-z to upper case and trims last, since removals can
// expose blanks at the ends. With the default "./-", "12.abc-3 " becomes "12ABC3".
std::string TZUZiValidador::LimparDocumento(const std::string& documento) const {
  // An e-mail keeps its dots, hyphens and case, which the steps below would destroy.
  if (FTipoDocto == TZUZiValTipoDocto::docEmail) return platform::Trim(documento);
  // Codes and numbers are ASCII almost always: one byte is then one character, and the
  // text is cleaned in place of a decoding to code points and back (a note checks several
  // codes per item).
  const auto ascii = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  if (ascii(documento) && ascii(FIgnorarChar)) {
    std::string limpo;
    limpo.reserve(documento.size());
    for (char c : documento) {
      if (FIgnorarChar.find(c) != std::string::npos) continue;
      limpo += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return platform::Trim(limpo);
  }
  // Matching must use whole characters here. Different accented letters share bytes (ç is C3 A7
  // and é is C3 A9), so ignoring one bytewise would damage the other.
  const std::u32string ignorar = texto::Caracteres(FIgnorarChar);
  std::u32string limpo;
  for (char32_t c : texto::Caracteres(documento)) {
    if (ignorar.find(c) != std::u32string::npos) continue;
    if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    limpo += c;
  }
  return platform::Trim(platform::CodePointsToUtf8(limpo));
}

// Puts back lost leading zeros, so it has to run before the length check: with size 11,
// "1234567890" becomes "01234567890". PadLeft also cuts, so with the option on a longer text is
// judged by its first characters only.
void TZUZiValidador::AjustarTamanhoDocumento(size_t tamanho) {
  if (FAjustarTamanho) FDocumentoValidado = texto::PadLeft(FDocumentoValidado, tamanho);
}

// Reads FDigitoCalculado, so the caller must have stored the computed digits before asking for the
// message.
std::string TZUZiValidador::ComDigito(const std::string& msg, const std::string& rotulo) const {
  return FExibeDigitoCorreto ? msg + rotulo + FDigitoCalculado : msg;
}

bool TZUZiValidador::Validar() {
  FMsgErro.clear();
  FDocumentoValidado = LimparDocumento(FDocumento);
  FDigitoCalculado.clear();

  // An empty document either succeeds here or sets the message that skips the switch. The checks
  // below therefore receive at least one character, which those computing d.size() - 1 rely on.
  if (FDocumentoValidado.empty()) {
    if (FPermiteVazio) return true;
    FMsgErro = std::string(NomeTipo(FTipoDocto)) + " não pode ser vazio.";
  }

  if (FMsgErro.empty()) {
    switch (FTipoDocto) {
      case TZUZiValTipoDocto::docCPF: ValidarCPF(); break;
      case TZUZiValTipoDocto::docCNPJ: ValidarCNPJ(); break;
      case TZUZiValTipoDocto::docUF: ValidarUF(FDocumentoValidado); break;
      case TZUZiValTipoDocto::docInscEst: ValidarInscEst(); break;
      case TZUZiValTipoDocto::docNumCheque: ValidarCheque(); break;
      case TZUZiValTipoDocto::docPIS: ValidarPIS(); break;
      case TZUZiValTipoDocto::docCEP: ValidarCEP(); break;
      case TZUZiValTipoDocto::docCartaoCredito: ValidarCartaoCredito(); break;
      case TZUZiValTipoDocto::docSuframa: ValidarSuframa(); break;
      case TZUZiValTipoDocto::docGTIN: ValidarGTIN(); break;
      case TZUZiValTipoDocto::docRenavam: ValidarRenavam(); break;
      case TZUZiValTipoDocto::docEmail: ValidarEmail(); break;
      case TZUZiValTipoDocto::docCNH: ValidarCNH(); break;
      case TZUZiValTipoDocto::docPrefixoGTIN: ValidarPrefixoGTIN(); break;
      case TZUZiValTipoDocto::docCAEPF: ValidarCAEPF(); break;
      case TZUZiValTipoDocto::docPlacaMercosul: ValidarPlaca(); break;
      case TZUZiValTipoDocto::docCNS: ValidarCNS(); break;
      default: throw vx::platform::Exception("Tipo de documento informado inválido!");
    }
  }

  if (FMsgErro.empty()) return true;
  // The handler runs before the throw, so it hears the message even when the caller gets an
  // exception. FMsgErro stays set in both cases.
  if (FOnMsgErro) FOnMsgErro(FMsgErro);
  if (FRaiseExcept) throw vx::platform::Exception(FMsgErro);
  return false;
}

void TZUZiValidador::ValidarCPF() {
  AjustarTamanhoDocumento(11);
  const std::string& d = FDocumentoValidado;
  if (Comprimento(d) != 11 || !ApenasDigitos(d)) {
    FMsgErro = "CPF deve ter 11 dígitos. (Apenas números)";
    return;
  }
  if (DigitosIguais(d)) {
    FMsgErro = "CPF inválido !";
    return;
  }
  // The second pass covers ten digits, the ninth followed by the computed first check digit, hence
  // ten weights from 2 to 11. For 111444777 the sum is 162, remainder 8, digit 3; then 1114447773
  // sums to 204, remainder 6, digit 5, so the number ends in 35.
  FModulo.SetMultiplicadorInicial(2);
  FModulo.SetMultiplicadorFinal(11);
  FModulo.SetFormulaDigito(TZUZiCalcDigFormula::frModulo11);
  FModulo.SetDocumento(d.substr(0, 9));
  FModulo.Calcular();
  const std::string d1 = std::to_string(FModulo.DigitoFinal());
  FModulo.SetDocumento(d.substr(0, 9) + d1);
  FModulo.Calcular();
  FDigitoCalculado = d1 + std::to_string(FModulo.DigitoFinal());
  if (FDigitoCalculado != d.substr(9, 2)) FMsgErro = ComDigito("CPF inválido.", ".. Dígito calculado: ");
}

// CalculoPadrao comes first because FModulo may still carry the weights of an earlier CPF or CNS
// check. The first digit is appended to the body before the second is computed, so the second
// depends on it. ValidarCAEPF shares this routine and indexes both characters of the result.
std::string TZUZiValidador::DigitosCNPJ(const std::string& corpo12) {
  FModulo.CalculoPadrao();
  FModulo.SetDocumento(corpo12);
  FModulo.Calcular();
  const std::string d1 = std::to_string(FModulo.DigitoFinal());
  FModulo.SetDocumento(corpo12 + d1);
  FModulo.Calcular();
  return d1 + std::to_string(FModulo.DigitoFinal());
}

void TZUZiValidador::ValidarCNPJ() {
  AjustarTamanhoDocumento(14);
  const std::string& d = FDocumentoValidado;
  // Letters are accepted for the alphanumeric CNPJ and are already upper case after cleaning. The
  // last two positions must still be digits, since they are compared with computed numbers.
  if (Comprimento(d) != 14 || !ApenasLetrasDigitos(d)) {
    FMsgErro = "CNPJ deve ter 14 dígitos. (Apenas números)";
    return;
  }
  // Among repeated digits only zeros need refusing by hand. For a repeated digit x the first check
  // digit is 8x mod 11, with 10 turned into 0, and that equals x only when x is 0.
  if (d == "00000000000000") {
    FMsgErro = "CNPJ inválido.";
    return;
  }
  FDigitoCalculado = DigitosCNPJ(d.substr(0, 12));
  if (FDigitoCalculado != d.substr(12, 2)) FMsgErro = ComDigito("CNPJ inválido.", ".. Digito calculado: ");
}

void TZUZiValidador::ValidarCAEPF() {
  AjustarTamanhoDocumento(14);
  const std::string& d = FDocumentoValidado;
  if (Comprimento(d) != 14 || !ApenasDigitos(d)) {
    FMsgErro = "CAEPF deve ter 14 dígitos. (Apenas números)";
    return;
  }
  if (d == "00000000000000") {
    FMsgErro = "CAEPF inválido.";
    return;
  }
  const std::string dv = DigitosCNPJ(d.substr(0, 12));
  // A CAEPF carries the CNPJ digits plus 12, kept to two places. Digits 95 give 107 and then 7,
  // which the padding writes as "07" for the text comparison. The sum is at most 111, so one
  // subtraction is enough.
  int valor = 10 * (dv[0] - '0') + (dv[1] - '0') + 12;
  if (valor >= 100) valor -= 100;
  FDigitoCalculado = texto::PadLeft(std::to_string(valor), 2);
  if (FDigitoCalculado != d.substr(12, 2)) FMsgErro = ComDigito("CAEPF inválido.", ".. Digito calculado: ");
}

// Writes FMsgErro only on failure, which lets ValidarCEP call it for the complement and then look
// at the message.
void TZUZiValidador::ValidarUF(const std::string& uf) {
  if (!UFValida(uf)) FMsgErro = "UF inválido: " + uf;
}

void TZUZiValidador::ValidarCheque() {
  const std::string& d = FDocumentoValidado;
  if (!ApenasDigitos(d)) {
    FMsgErro = "Digite apenas os números do Cheque";
    return;
  }
  // The last character is the check digit and everything before it is the body, whatever its
  // length.
  FModulo.CalculoPadrao();
  FModulo.SetDocumento(d.substr(0, d.size() - 1));
  FModulo.Calcular();
  FDigitoCalculado = std::to_string(FModulo.DigitoFinal());
  if (FDigitoCalculado != d.substr(d.size() - 1))
    FMsgErro = ComDigito("Número de Cheque inválido.", ".. Dígito correto: ");
}

void TZUZiValidador::ValidarPIS() {
  AjustarTamanhoDocumento(11);
  const std::string& d = FDocumentoValidado;
  if (Comprimento(d) != 11 || !ApenasDigitos(d)) {
    FMsgErro = "PIS deve ter 11 dígitos. (Apenas números)";
    return;
  }
  FModulo.CalculoPadrao();
  // Chosen after CalculoPadrao, so that the PIS formula is the one in force when Calcular runs.
  FModulo.SetFormulaDigito(TZUZiCalcDigFormula::frModulo10PIS);
  FModulo.SetDocumento(d.substr(0, 10));
  FModulo.Calcular();
  FDigitoCalculado = std::to_string(FModulo.DigitoFinal());
  if (FDigitoCalculado != d.substr(10, 1)) FMsgErro = ComDigito("PIS inválido.", ".. Dígito calculado: ");
}

void TZUZiValidador::ValidarCEP() {
  FDocumentoValidado = platform::Trim(FDocumentoValidado);
  AjustarTamanhoDocumento(8);
  const std::string& d = FDocumentoValidado;
  if (Comprimento(d) != 8 || !ApenasDigitos(d)) {
    FMsgErro = "CEP deve ter 8 dígitos. (Apenas números)";
    return;
  }
  // The trimmed state is stored back, so Complemento() returns it without outer blanks after this
  // check. Case is not adjusted: UFValida takes the codes only as written.
  FComplemento = platform::Trim(FComplemento);
  if (!FComplemento.empty()) {
    ValidarUF(FComplemento);
    if (!FMsgErro.empty()) return;
  }
  // Without a complement, falling in some range is enough; with one, the range must belong to that
  // state. 69350000 lies in 69300000 to 69399999, so it passes for "RR" and fails for "AM". "EX"
  // is accepted by UFValida but owns no range, so it ends in the error below.
  for (const auto& faixa : kFaixasCEP) {
    if (d >= faixa.De && d <= faixa.Ate) {
      if (FComplemento.empty() || FComplemento == faixa.UF) return;
      break;
    }
  }
  FMsgErro = FComplemento.empty() ? "CEP inválido !" : "CEP inválido para " + FComplemento + " !";
}

void TZUZiValidador::ValidarCartaoCredito() {
  const std::string& d = FDocumentoValidado;
  if (!ApenasDigitos(d)) {
    FMsgErro = "Cartão deve ter apenas Números";
    return;
  }
  // Luhn: the digit next to the check digit is doubled, then every second one to the left.
  int soma = 0;
  bool dobra = true;
  // The decrement inside the condition makes the first index d.size() - 2, which leaves the check
  // digit out of the sum.
  for (size_t i = d.size() - 1; i-- > 0;) {
    const int produto = (d[i] - '0') * (dobra ? 2 : 1);
    // A doubled digit counts as the sum of its own digits: 8 gives 16, which adds 1 + 6 = 7.
    // Undoubled digits pass through unchanged.
    soma += produto / 10 + produto % 10;
    dobra = !dobra;
  }
  // The outer remainder turns 10 into 0 when the sum is already a multiple of ten. For "18", the 1
  // doubles to 2 and 10 - 2 gives the check digit 8.
  FDigitoCalculado = std::to_string((10 - soma % 10) % 10);
  if (FDigitoCalculado != d.substr(d.size() - 1))
    FMsgErro = ComDigito("Numero do Cartão Inválido.", ".. Dígito calculado: ");
}

void TZUZiValidador::ValidarSuframa() {
  const std::string& d = FDocumentoValidado;
  if (Comprimento(d) < 9 || !ApenasDigitos(d)) {
    FMsgErro = "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)";
    return;
  }
  // Eight digits of body and the ninth as check digit decide the result; positions beyond the
  // ninth only have to be digits.
  FModulo.CalculoPadrao();
  FModulo.SetDocumento(d.substr(0, 8));
  FModulo.Calcular();
  FDigitoCalculado = std::to_string(FModulo.DigitoFinal());
  if (FDigitoCalculado != d.substr(8, 1))
    FMsgErro = ComDigito("Número SUFRAMA inválido.", " Dígito calculado: ");
}

void TZUZiValidador::ValidarGTIN() {
  const std::string& d = FDocumentoValidado;
  if (!ApenasDigitos(d)) {
    FMsgErro = "Código GTIN inválido, o código GTIN deve conter somente números.";
    return;
  }
  const size_t n = d.size();
  if (n != 8 && n != 12 && n != 13 && n != 14) {
    FMsgErro = "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres.";
    return;
  }
  // Padding the body to 13 places lines up all four lengths, so that even indexes weigh 3 and the
  // digit beside the check digit always does. For 12345670 the body 1234567 sums to
  // 3+2+9+4+15+6+21 = 60, giving check digit 0.
  const std::string corpo = texto::PadLeft(d.substr(0, n - 1), 13);
  int soma = 0;
  for (size_t i = 0; i < corpo.size(); ++i) soma += (corpo[i] - '0') * (i % 2 == 0 ? 3 : 1);
  FDigitoCalculado = std::to_string((10 - soma % 10) % 10);
  if (FDigitoCalculado != d.substr(n - 1)) FMsgErro = ComDigito("Código GTIN inválido.", " Dígito calculado: ");
}

void TZUZiValidador::ValidarPrefixoGTIN() {
  // Must come first: it guarantees digits only and a length of at most 14, so the padding below
  // adds zeros and never cuts.
  ValidarGTIN();
  if (!FMsgErro.empty()) return;
  const std::string gtin = texto::PadLeft(platform::Trim(FDocumentoValidado), 14);
  const auto numero = [](std::string_view s) {
    int v = 0;
    for (char c : s) {
      if (c < '0' || c > '9') return 0;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  // Six leading zeros mark a padded GTIN-8, whose prefix starts at index 6: 12345670 gives 123.
  // Otherwise index 0 is the GTIN-14 indicator digit or a padding zero and the prefix follows it:
  // 7891234567895 becomes 07891234567895 and gives 789.
  const int prefixo = numero(gtin.substr(0, 6)) != 0 ? numero(gtin.substr(1, 3)) : numero(gtin.substr(6, 3));
  if (!PrefixoGTINValido(prefixo))
    FMsgErro = "Prefixo \"" + std::to_string(prefixo) + "\" do GTIN \"" + FDocumento + "\" informado inválido";
}

void TZUZiValidador::ValidarRenavam() {
  AjustarTamanhoDocumento(11);
  const std::string& d = FDocumentoValidado;
  if (Comprimento(d) != 11 || !ApenasDigitos(d)) {
    FMsgErro = "RENAVAM deve ter 11 dígitos. (Apenas números)";
    return;
  }
  constexpr std::string_view kPesos = "3298765432";
  int soma = 0;
  for (size_t i = 0; i < kPesos.size(); ++i) soma += (d[i] - '0') * (kPesos[i] - '0');
  // Multiplying by ten before the remainder equals subtracting the remainder from 11. The body
  // 0000000001 sums to 2, and 20 % 11 gives 9. A result of 10 does not fit one digit and becomes
  // 0.
  int digito = (soma * 10) % 11;
  if (digito == 10) digito = 0;
  FDigitoCalculado = std::to_string(digito);
  if (FDigitoCalculado != d.substr(10, 1)) FMsgErro = ComDigito("RENAVAM inválido.", ".. Dígito calculado: ");
}

void TZUZiValidador::ValidarEmail() {
  // Reads the text as it was set, not the trimmed copy, so an outer blank is caught as a forbidden
  // character. Decoding to code points makes the minimum of 8 count characters, and lets accented
  // letters be matched whole.
  const std::u32string e = texto::Caracteres(FDocumento);
  if (e.empty()) {
    FMsgErro = "e-mail não pode ser vazio!";
    return;
  }
  if (e.size() < 8) {
    FMsgErro = "e-mail não pode conter menos do que 8 caracteres!";
    return;
  }
  const std::u32string proibidos = texto::Caracteres(kProibidosEmail);
  const size_t arroba = e.find(U'@');
  bool ok = arroba != std::u32string::npos && e.find(U'@', arroba + 1) == std::u32string::npos &&
            e.find(U'.') != std::u32string::npos && e.find(U"..") == std::u32string::npos &&
            e.front() != U'.' && e.front() != U'@' && e.back() != U'.' && e.back() != U'@';
  // The neighbours of '@' may be read only now: the test above has established that there is
  // exactly one and that it is neither first nor last. The domain part must also hold a dot of its
  // own.
  if (ok) {
    ok = e[arroba + 1] != U'.' && e[arroba - 1] != U'.' && e.find(U'.', arroba + 1) != std::u32string::npos;
  }
  for (size_t i = 0; ok && i < e.size(); ++i) ok = proibidos.find(e[i]) == std::u32string::npos;
  if (!ok) FMsgErro = "e-mail inválido!";
}

void TZUZiValidador::ValidarCNH() {
  const std::string& d = FDocumentoValidado;
  // No padding here, even with AjustarTamanho on: a CNH with fewer than 11 digits is refused.
  if (Comprimento(d) != 11 || !ApenasDigitos(d)) {
    FMsgErro = "C.N.H. deve ter 11 dígitos. (Apenas números)";
    return;
  }
  if (DigitosIguais(d)) {
    FMsgErro = "C.N.H. não deve conter números repetidos !";
    return;
  }
  int s1 = 0;
  int s2 = 0;
  for (int i = 1; i <= 9; ++i) {
    const int di = d[i - 1] - '0';
    s1 += di * (10 - i);
    s2 += di * i;
  }
  // A first remainder of 10 is written as 0 and also lowers the second digit by 2, so the
  // adjustment must be taken before r1 is reset. For the body 100000001 both sums are 10: r1
  // becomes 0 and r2 is 10 - 2 = 8, so the number ends in 08.
  int r1 = s1 % 11;
  const int ajuste = r1 == 10 ? -2 : 0;
  if (r1 > 9) r1 = 0;
  int r2 = s2 % 11 + ajuste;
  if (r2 < 0) r2 += 11;
  if (r2 > 9) r2 = 0;
  if (std::to_string(r1) + std::to_string(r2) != d.substr(9, 2)) FMsgErro = "C.N.H. Inválida !!";
}

void TZUZiValidador::ValidarPlaca() {
  const std::string& d = FDocumentoValidado;
  // Only length and character set are checked, not the order of letters and digits, so ABC1234 and
  // ABC1D23 both pass.
  if (Comprimento(d) != 7 || !ApenasLetrasDigitos(d)) FMsgErro = "Placa deve ter 7 dígitos. (Somente letras e números)";
}

void TZUZiValidador::ValidarCNS() {
  AjustarTamanhoDocumento(15);
  const std::string& d = FDocumentoValidado;
  // The card number is made of digits only; a letter would otherwise weigh in by its code.
  if (Comprimento(d) != 15 || !ApenasDigitos(d)) {
    FMsgErro = "O número do Cartão Nacional do SUS deve ter 15 dígitos";
    return;
  }
  bool valido = false;
  // Numbers starting with 1 or 2 are derived entirely from their first 11 digits, so the expected
  // text is rebuilt and compared. A remainder of 1 would call for a check digit of 10; the tail
  // "001" then adds 1 times weight 2 to the sum, the remainder becomes 3 and the last digit 11 - 3
  // = 8.
  if (d[0] == '1' || d[0] == '2') {
    const std::string base = d.substr(0, 11);
    FModulo.SetMultiplicadorInicial(5);
    FModulo.SetMultiplicadorFinal(15);
    FModulo.SetFormulaDigito(TZUZiCalcDigFormula::frModulo11);
    FModulo.SetDocumento(base);
    FModulo.Calcular();
    const std::string esperado = FModulo.ModuloFinal() == 1
                                     ? base + "001" + std::to_string(11 - ((FModulo.SomaDigitos() + 2) % 11))
                                     : base + "000" + std::to_string(FModulo.DigitoFinal());
    valido = d == esperado;
  } else if (d[0] == '7' || d[0] == '8' || d[0] == '9') {
    // Numbers starting with 7, 8 or 9 have no derived tail: all 15 digits are weighted, the last
    // by 1, and the sum must divide by 11. Other first digits leave valido false.
    FModulo.SetMultiplicadorInicial(1);
    FModulo.SetMultiplicadorFinal(15);
    FModulo.SetFormulaDigito(TZUZiCalcDigFormula::frModulo11);
    FModulo.SetDocumento(d);
    FModulo.Calcular();
    valido = FModulo.ModuloFinal() == 0;
  }
  if (!valido) FMsgErro = "O número do Cartão Nacional do SUS informado é inválido!";
}

void TZUZiValidador::ValidarInscEst() {
  // The state rules own the whole outcome, so all three result members are replaced together.
  // FComplemento carries the state, and Validar has already ruled out an empty registration, as
  // the callee requires.
  TResultadoInscEst r =
      ValidarInscricaoEstadual(FDocumentoValidado, FComplemento, FAjustarTamanho, FExibeDigitoCorreto);
  FMsgErro = r.MsgErro;
  FDocumentoValidado = r.DoctoValidado;
  FDigitoCalculado = r.DigitoCalculado;
}

std::string TZUZiValidador::Formatar() {
  // Works on its own cleaned copy, so the result of an earlier Validar stays untouched. Types
  // without a mask return that copy, upper-cased unless it is an e-mail.
  const std::string d = LimparDocumento(FDocumento);
  switch (FTipoDocto) {
    case TZUZiValTipoDocto::docCPF: return FormatarCPF(d);
    case TZUZiValTipoDocto::docCNPJ: return FormatarCNPJ(d);
    case TZUZiValTipoDocto::docInscEst: return FormatarIE(d, FComplemento);
    case TZUZiValTipoDocto::docNumCheque: return FormatarCheque(d);
    case TZUZiValTipoDocto::docPIS: return FormatarPIS(d);
    case TZUZiValTipoDocto::docCEP: return FormatarCEP(d);
    case TZUZiValTipoDocto::docSuframa: return FormatarSUFRAMA(d);
    case TZUZiValTipoDocto::docCAEPF: return FormatarCAEPF(d);
    case TZUZiValTipoDocto::docPlacaMercosul: return FormatarPlaca(d);
    default: return d;
  }
}

// ----------------------------------------------------------------- plain functions

std::string ValidarDocumento(TZUZiValTipoDocto TipoDocto, const std::string& Documento,
                             const std::string& Complemento) {
  // AjustarTamanho keeps its default of false, so a CPF that lost a leading zero is refused rather
  // than padded. Exceptions are switched off because the error travels back as the returned text.
  TZUZiValidador v;
  v.SetRaiseExcept(false);
  v.SetPermiteVazio(false);
  v.SetTipoDocto(TipoDocto);
  v.SetDocumento(Documento);
  v.SetComplemento(Complemento);
  return v.Validar() ? std::string() : v.MsgErro();
}

std::string ValidarCPF(const std::string& Documento) {
  return ValidarDocumento(TZUZiValTipoDocto::docCPF, Documento);
}

std::string ValidarCNPJ(const std::string& Documento) {
  return ValidarDocumento(TZUZiValTipoDocto::docCNPJ, Documento);
}

// The choice depends on length alone, after punctuation is dropped: 111.444.777-35 keeps 11
// characters and goes to CPF, while 12 or more go to CNPJ and get its messages.
std::string ValidarCNPJouCPF(const std::string& Documento) {
  // Letters count with the digits: an alphanumeric CNPJ is still a CNPJ.
  return texto::SoLetrasDigitos(Documento).size() > 11 ? ValidarCNPJ(Documento) : ValidarCPF(Documento);
}

std::string ValidarIE(const std::string& AIE, const std::string& AUF) {
  return ValidarDocumento(TZUZiValTipoDocto::docInscEst, AIE, AUF);
}

std::string ValidarGTIN(const std::string& AGTIN) { return ValidarDocumento(TZUZiValTipoDocto::docGTIN, AGTIN); }

std::string ValidarPrefixoGTIN(const std::string& AGTIN) {
  return ValidarDocumento(TZUZiValTipoDocto::docPrefixoGTIN, AGTIN);
}

std::string Modulo11(const std::string& Documento, int Peso, int Base) {
  TZUZiValidador v;
  // The calculator lives inside v, so v must outlast this reference. Documento goes to it
  // directly, without the cleaning that SetDocumento of the validator performs.
  TZUZiCalcDigito& calc = v.Modulo();
  calc.SetDocumento(Documento);
  calc.SetMultiplicadorInicial(Peso);
  calc.SetMultiplicadorFinal(Base);
  calc.SetFormulaDigito(TZUZiCalcDigFormula::frModulo11);
  calc.Calcular();
  return std::to_string(calc.DigitoFinal());
}

}  // namespace vx::validation
