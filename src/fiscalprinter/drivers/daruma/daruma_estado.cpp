// The Daruma printers' drawer and paper flags, daylight saving and rounding settings, clock
// and dates, and the identification of the operator and of the application (PAF).
#include <string>

#include "core/settings/paths.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/daruma/daruma_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Digits as ddmmyyyy[hhnnss] (`ano` digits of year); conversion failures are raised.
platform::TDateTime DarumaDataHora(const std::string& texto, size_t ano, bool comHora, int seculo = 0) {
  // Two-digit years with a time need 4 + 2 + 6 = 12 digits, four-digit years without one 4 + 4 =
  // 8. Longer text is accepted and its rest ignored; short text or a non-digit in that span
  // raises.
  const size_t tamanho = 4 + ano + (comHora ? 6 : 0);
  bool digitos = texto.size() >= tamanho;
  for (size_t i = 0; digitos && i < tamanho; ++i) digitos = texto[i] >= '0' && texto[i] <= '9';
  if (!digitos) throw platform::EConvertError("'" + texto + "' is not a valid date");
  platform::DateParts p;
  p.Day = DarumaNumero(texto, 1, 2);
  p.Month = DarumaNumero(texto, 3, 2);
  // A two-digit year gets its century here: 25 with seculo 2000 gives 2025. Four-digit years leave
  // seculo at 0.
  p.Year = DarumaNumero(texto, 5, ano) + seculo;
  if (comHora) {
    p.Hour = DarumaNumero(texto, 5 + ano, 2);
    p.Minute = DarumaNumero(texto, 7 + ano, 2);
    p.Second = DarumaNumero(texto, 9 + ano, 2);
  }
  return platform::EncodeDateTime(p);
}

// The integer division drops the last two digits of the computer's year: 2025 / 100 * 100 is 2000.
int DarumaSeculo() { return platform::DecodeDateTime(platform::Now()).Year / 100 * 100; }

// The 12 characters that end one before the answer's last (its CR), as ddmmyyhhnnss in the
// current century.
platform::TDateTime DarumaDataHoraAntiga(const std::string& r) {
  // Counted from the end, so the length of the header does not matter: of 14 characters, those at
  // index 1 to 12 are kept. An answer under 13 characters goes on whole and is left to the digit
  // check.
  const std::string t = r.size() >= 13 ? r.substr(r.size() - 13, 12) : r;
  return DarumaDataHora(t, 2, true, DarumaSeculo());
}

// A flag of 255 counts as no bit set, not as all eight. A flag of 9 has bits 0 and 3 set.
bool DarumaBit(int32_t flag, int bit) { return flag != 255 && (flag & (1 << bit)) != 0; }

}  // namespace

// --- flags ---------------------------------------------------------------------------------------

std::string DUVIvUZEDaruma::LeFlags() { return EnviaComando(fsNumVersao == "2000" ? "\x1D\x05" : "\x1D\xFF"); }

bool DUVIvUZEDaruma::GetGavetaAberta() { return DarumaBit(DarumaFlagHex(LeFlags(), 2), 3); }

// One answer serves both flags. The bits tested depend on the same version check that picks the
// command in LeFlags, so the two must change together.
bool DUVIvUZEDaruma::GetPoucoPapel() {
  const std::string r = LeFlags();
  const int32_t f3 = DarumaFlagHex(r, 3);
  if (fsNumVersao == "2000") return DarumaBit(f3, 0) || DarumaBit(f3, 1);
  return DarumaBit(f3, 0) || DarumaBit(DarumaFlagHex(r, 2), 0);
}

// --- daylight saving and rounding ----------------------------------------------------------------

bool DUVIvUZEDaruma::GetHorarioVerao() {
  if (fpMFD) return RetornaInfoECF("108") == "1";
  const std::string r = EnviaComando("\x1B\xE5");
  // The position counts from 1, hence r[p - 1]. An answer too short to hold it reads as no
  // daylight saving.
  const size_t p = fsNumVersao == "2000" ? 9 : 7;
  return r.size() >= p && r[p - 1] == '1';
}

// Reads the present setting from the printer and sends its opposite.
void DUVIvUZEDaruma::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void DUVIvUZEDaruma::MudaHorarioVerao(bool EHorarioVerao) {
  // The older models take a field of 40 characters, 5 + 1 + 34, with the flag in sixth place and X
  // in the others. MudaArredondamento fills the same field with its flag in fifth place.
  const std::string flag = EHorarioVerao ? "1" : "0";
  if (fsModeloDaruma == fs315 || fsModeloDaruma == fs345 || fsModeloDaruma == fs2000)
    EnviaComando("\x1B\xE4" "XXXXX" + flag + std::string(34, 'X'));
  else
    EnviaComando("\x1C" "C\xC8" + flag);
}

bool DUVIvUZEDaruma::GetArredonda() {
  // A blank means the setting is not known yet. MFD printers and version 2000 get 'N' without
  // being asked; the others are asked once and the answer is kept.
  if (fsArredonda == ' ') {
    if (fpMFD || fsNumVersao == "2000") {
      fsArredonda = 'N';
    } else {
      const std::string r = EnviaComando("\x1B\xE5");
      fsArredonda = r.size() >= 6 && r[5] == '1' ? 'S' : 'N';
    }
  }
  return fsArredonda == 'S';
}

void DUVIvUZEDaruma::MudaArredondamento(bool Arredondar) {
  EnviaComando(std::string("\x1B\xE4" "XXXX") + (Arredondar ? "1" : "0") + std::string(35, 'X'));
  // Back to unknown, so that the next GetArredonda takes the value from the printer or the model
  // and not from what was sent.
  fsArredonda = ' ';
}

bool DUVIvUZEDaruma::GetParamDescontoISSQN() { return fpMFD && RetornaInfoECF("109") == "1"; }

// --- clock and dates -------------------------------------------------------------------------------

platform::TDateTime DUVIvUZEDaruma::GetDataHora() {
  if (fpMFD) return DarumaDataHora(RetornaInfoECF("66"), 4, true);
  return DarumaDataHoraAntiga(EnviaComando("\x1B\xE6"));
}

platform::TDateTime DUVIvUZEDaruma::GetDataHoraSB() {
  if (fpMFD) return DarumaDataHora(RetornaInfoECF("85"), 4, true);
  return DarumaDataHoraAntiga(EnviaComando("\x1B\xDD"));
}

platform::TDateTime DUVIvUZEDaruma::GetDataMovimento() {
  if (fpMFD) {
    const std::string r = RetornaInfoECF("70");
    // This one date is taken as no movement date and becomes zero, as do the cases below for which
    // an older printer gives none.
    return r == "01012000" ? platform::TDateTime(0) : DarumaDataHora(r, 4, false);
  }
  // Fewer than 9 digits keep std::stoi within range (at most 99999999), and the test for digits
  // keeps it from throwing. It must therefore stand before the stoi call in the next condition.
  const bool numerica = !fsNumVersao.empty() && fsNumVersao.size() < 9 &&
                        fsNumVersao.find_first_not_of("0123456789") == std::string::npos;
  if (fsNumVersao == "2000" || !numerica || std::stoi(fsNumVersao) <= 344) return 0;
  const std::string r = EnviaComando("\x1B\xFA");
  if (r.empty() || r[0] != ':') return 0;
  try {
    // The six digits after the colon are ddmmyy. Unlike the MFD branch, a malformed date gives
    // zero here and is not raised.
    return DarumaDataHora(r.substr(1, 6), 2, false, DarumaSeculo());
  } catch (const platform::EConvertError&) {
    return 0;
  }
}

platform::TDateTime DUVIvUZEDaruma::GetDataHoraUltimaReducaoZ() {
  if (!fpMFD) return 0;
  return DarumaDataHora(RetornaInfoECF("154"), 4, true);
}

std::string DUVIvUZEDaruma::GetRet244() {
  // The answer is kept until a reading or a Z reduction clears it. An answer without the echo is
  // not stored, so the result is empty and the next call asks again.
  if (fsRet244.empty()) {
    const std::string r = EnviaComando("\x1B\xF4");
    // Only an answer that echoes the command is the status.
    if (r.compare(0, 3, ":\x1B\xF4") == 0) fsRet244 = r;
  }
  return fsRet244;
}

// --- operator and application ----------------------------------------------------------------------

void DUVIvUZEDaruma::IdentificaOperador(const std::string& Nome) {
  // The name is converted to the printer's code page before it is fitted to the field, so the
  // width of 20 applies to the converted text.
  const std::string nome = DarumaCampo(CodificarPaginaDeCodigoECF(Nome), 20);
  if (fpMFD)
    EnviaComando("\x1C" "C\xD1" + nome);
  else
    EnviaComando("\x1B\xDA" "O" + nome);
}

std::string DUVIvUZEDaruma::GetPAF() { return fpMFD ? RetornaInfoECF("131") : std::string(); }

// The printer's command stands outside the try, so its failure reaches the caller, while one in
// the library step is logged.
void DUVIvUZEDaruma::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  EnviaComando("\x1C" "C\xD6" + DarumaCampo(CodificarPaginaDeCodigoECF(MD5), 42) +
               DarumaCampo(CodificarPaginaDeCodigoECF(NomeVersao), 42));
  // The library keeps the application's lines for its own file exports; the printer already
  // has them, so a library that cannot take them does not fail the identification.
  try {
    // ExecutaDLL is not used here: only keys are written, so the port stays with the driver. The
    // two results are not checked.
    LoadDLLFunctions();
    ConfigurarDLL("");
    const auto altera = reinterpret_cast<TFuncaoDaruma2>(xregAlterarValor_Daruma);
    altera("ECF\\MensagemApl1", MD5.c_str());
    altera("ECF\\MensagemApl2", NomeVersao.c_str());
  } catch (const std::exception& e) {
    GravaLog(std::string("Daruma: biblioteca não configurada: ") + e.what());
  }
  // Reached after success and after a logged failure alike, so the entry points do not stay bound.
  UnloadDLLFunctions();
}

}  // namespace vx::fiscalprinter
