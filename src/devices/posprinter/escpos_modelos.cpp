/*
 * Turns printing requests into the byte strings of several receipt printer families and decodes
 * their answers. The Comando methods read the owner's settings and return bytes without sending
 * them; LerStatus, LerInfo and Daruma's Configurar talk to the printer through fpPosPrinter. A
 * constructor loads the model's table into FCmd, the unsupported tags and the model name after the
 * base constructor has run. LerInfo empties FInfo, refills it and returns it as text, which
 * ValorInfo can search by title. Daruma also keeps state between calls: Configurar decides what
 * ComandoInicializa puts in front of the base sequence.
 */
#include "devices/posprinter/escpos_modelos.h"

#include <algorithm>
#include <functional>

#include "devices/channel/device.h"
#include "devices/channel/text_util.h"
#include "devices/posprinter/pos_image.h"
#include "devices/posprinter/pos_model_tables.h"
#include "devices/posprinter/pos_printer.h"
#include "platform/text.h"

namespace vx::devices {

namespace {

// A missing answer arrives here as -1, which has every bit set, so callers test for a negative
// value first or they would read all flags as on.
bool BitModelo(int b, int n) { return (b >> n) & 1; }

// The first byte of an answer, -1 for none.
int PrimeiroByteModelo(const std::string& r, size_t i = 0) { return r.size() > i ? static_cast<uint8_t>(r[i]) : -1; }

// Joins the entries with CR LF; Configurar and the Sunmi LerInfo search this text again through
// ValorInfo.
std::string InfoModeloComoTexto(const std::vector<std::string>& info) {
  std::string r;
  for (const auto& linha : info) r += linha + "\r\n";
  return r;
}

// "M", "Q", "H" for error levels 1 to 3; `outro` for the rest.
char NivelErroQRLetra(int32_t nivel, char outro) {
  switch (nivel) {
    case 1: return 'M';
    case 2: return 'Q';
    case 3: return 'H';
    default: return outro;
  }
}

// The number the two key codes write ("12"), or `semNumero`.
int32_t NumeroKeyCodes(const TZUZiConfigLogo& l, int32_t semNumero) {
  int32_t n = 0;
  const std::string s{static_cast<char>(l.KeyCode1), static_cast<char>(l.KeyCode2)};
  for (char c : s) {
    // One character outside 0 to 9 rejects the pair, so a KeyCode2 of zero also gives semNumero.
    // With two digits the result lies between 0 and 99: '1' and '2' give 1 * 10 + 2 = 12.
    if (c < '0' || c > '9') return semNumero;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Accepts KeyCode1 as the value 1 or as the character '1', since AjustarKeyCodeUnico maps both to
// 1; KeyCode2 must be zero.
bool KeyCodesLegadoUm(const TZUZiConfigLogo& l) { return AjustarKeyCodeUnico(l.KeyCode1) == 1 && l.KeyCode2 == 0; }

int32_t InteiroInfoModelo(const std::string& s, int32_t padrao) {
  int32_t n;
  return text::TryStrToInt(platform::Trim(s), n) ? n : padrao;
}

// ESC ! with the attributes on, then inversion when it is on.
std::string FonteEscModelo(const TZUZiPosFonte& fonte, bool comItalico, bool fonteBCondensada,
                           const TZUZiPosComandos& cmd) {
  // ESC ! replaces the whole set of attributes at once, so the byte has to be built from the
  // complete font, not just from the attribute that changed. Inversion has no bit in it and
  // follows as its own command.
  std::string r = "\x1B!" + Byte(ModoImpressaoEscPos(fonte, comItalico, fonteBCondensada));
  if (fonte.Contains(ftInvertido)) r += cmd.LigaInvertido;
  return r;
}

// Shared by Bematech and Diebold, which differ from the Epson base in leaving the choice of Code
// 128 set to the printer.
std::string CodBarrasNo128ABCModelo(TZUZiPosPrinter& pp, const std::string& tag, const std::string& codigo) {
  const auto& b = pp.ConfigBarras();
  return ComandoCodBarrasEscPosNo128ABC(tag, codigo, b.MostrarCodigo, b.LarguraLinha, b.Altura);
}

// Firmware, maker, model and serial by GS I A..D, each up to NUL; an empty firmware means
// the printer does not answer these requests, and the information stays empty.
bool LerInfoGSIModelo(TZUZiPosPrinter& pp, const std::function<void(const std::string&, const std::string&)>& add) {
  // The firmware request doubles as a probe: when it comes back empty, the three other requests
  // are not sent. Results go out through add, so that this free function can fill the FInfo of
  // whichever driver calls it.
  const std::string firmware = pp.TxRx("\x1DIA", 0, 0, true);
  if (firmware.empty()) return false;
  add("Firmware", firmware);
  add("Fabricante", pp.TxRx("\x1DIB", 0, 0, true));
  add("Modelo", pp.TxRx("\x1DIC", 0, 0, true));
  add("Serial", pp.TxRx("\x1DID", 0, 0, true));
  return true;
}

}  // namespace

// ---- Epson dot matrix ------------------------------------------------------------------

TZUZiEscEpsonP2::TZUZiEscEpsonP2(TZUZiPosPrinter& owner) : TZUZiPosPrinterClass(owner) {
  DadosModeloEscEpsonP2(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

// ---- Bematech ------------------------------------------------------------------------

TZUZiEscBematech::TZUZiEscBematech(TZUZiPosPrinter& owner) : TZUZiPosPrinterClass(owner) {
  DadosModeloEscBematech(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

std::string TZUZiEscBematech::ComandoCodBarras(const std::string& tag, const std::string& codigo) {
  return CodBarrasNo128ABCModelo(fpPosPrinter, tag, codigo);
}

std::string TZUZiEscBematech::ComandoQrCode(const std::string& codigo) {
  const auto& q = fpPosPrinter.ConfigQRCode();
  // The module width is sent doubled, so a setting of 4 goes out as 8. The length is two bytes,
  // low byte first, and counts only the code: 300 characters give 2C 01.
  return "\x1D\x6BQ" + Byte(q.GetErrorLevel()) + Byte(q.GetLarguraModulo() * 2) + Byte(0) + Byte(1) +
         LE16(static_cast<int32_t>(codigo.size())) + codigo;
}

std::string TZUZiEscBematech::ComandoPaginaCodigo(TZUZiPosPaginaCodigo pagina) {
  switch (pagina) {
    case pc437: return "\x1Bt" + Byte(3);
    case pc850: return "\x1Bt" + Byte(2);
    case pc860: return "\x1Bt" + Byte(4);
    case pcUTF8: return "\x1Bt" + Byte(8);
    // A page without a number here yields no command, so the printer stays on the page it had.
    default: return "";
  }
}

// The drawer command has room for one duration only, so the two configured times are reduced to
// the longer one. Elgin uses the same value.
uint8_t TZUZiEscBematech::TempoGaveta() const {
  const auto& g = fpPosPrinter.ConfigGaveta();
  return std::max(g.TempoON, g.TempoOFF);
}

std::string TZUZiEscBematech::ComandoGaveta(int32_t numGaveta) {
  // Numbers below 2, zero included, open the first drawer; 2 and above open the second.
  return (numGaveta < 2 ? "\x1B\x76" : "\x1B\x80") + Byte(TempoGaveta());
}

std::string TZUZiEscBematech::ComandoInicializa() {
  // The explicit length of 4 keeps the final NUL byte, which a plain literal would lose. This
  // prefix must precede the base sequence.
  return std::string("\x1D\xF9\x20\x00", 4) + TZUZiPosPrinterClass::ComandoInicializa();
}

std::string TZUZiEscBematech::ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t) {
  // The raster is converted to column graphics. The height is not handed on, so the helper has
  // only the raster and its width to work from.
  return ComandoImprimirImagemColumnStr(*this, raster, width, true);
}

std::string TZUZiEscBematech::ComandoLogo() {
  const auto& l = fpPosPrinter.ConfigLogo();
  // With a second key code the pair is read as a decimal number, falling back to 1 when it is not
  // one; without it, KeyCode1 alone is the logo number. Printing thus accepts numbers that storing
  // and erasing refuse.
  const int32_t chave = l.KeyCode2 != 0 ? NumeroKeyCodes(l, 1) : AjustarKeyCodeUnico(l.KeyCode1);
  // Bit 0 doubles the width and bit 1 the height: factors 2 and 1 give 1, factors 2 and 2 give 3.
  // Factors above 2 have no further effect.
  const int m = (l.FatorX > 1 ? 1 : 0) + (l.FatorY > 1 ? 2 : 0);
  return "\x1Cp" + Byte(chave) + Byte(m);
}

// Runs before a logo is stored or erased, so a wrong key pair raises an error before any command
// is built.
void TZUZiEscBematech::VerificarKeyCodesBematech() const {
  if (!KeyCodesLegadoUm(fpPosPrinter.ConfigLogo()))
    throw EPosPrinterException("Bematech apenas aceitas KeyCode1=1, KeyCode2=0");
}

std::string TZUZiEscBematech::ComandoGravarLogoRasterStr(const std::string& raster, int32_t width, int32_t height) {
  VerificarKeyCodesBematech();
  return ComandoGravarLogoColumnStr(raster, width, height, AjustarKeyCodeUnico(fpPosPrinter.ConfigLogo().KeyCode1));
}

std::string TZUZiEscBematech::ComandoApagarLogo() {
  VerificarKeyCodesBematech();
  // There is no separate erase command here: the store command is reused with a 1 by 1 image under
  // the same key.
  return ComandoGravarLogoColumnStr("", 1, 1, AjustarKeyCodeUnico(fpPosPrinter.ConfigLogo().KeyCode1));
}

void TZUZiEscBematech::LerStatus(TZUZiPosPrinterStatus& status) {
  try {
    const std::string r = fpPosPrinter.TxRx("\x1D\xF8\x31", 5);
    // Five bytes are requested, but the flags below need just the first two, so a shorter answer
    // is still usable from two bytes up.
    if (r.size() < 2) throw EPosPrinterException("Leitura Status, retorno inválido");
    const int b1 = PrimeiroByteModelo(r, 0), b2 = PrimeiroByteModelo(r, 1);
    if (BitModelo(b1, 2) || BitModelo(b1, 4)) status.Include(stImprimindo);
    if (BitModelo(b1, 3)) status.Include(stOffLine);
    if (BitModelo(b2, 1)) status.Include(stPoucoPapel);
    if (BitModelo(b2, 2) || BitModelo(b2, 5)) status.Include(stSemPapel);
    // Bits 4 and 7 of the second byte work the other way round: clear means drawer open and cover
    // open. An answer starting 08 90 therefore reports only off-line.
    if (!BitModelo(b2, 4)) status.Include(stGavetaAberta);
    if (BitModelo(b2, 6)) status.Include(stErro);
    if (!BitModelo(b2, 7)) status.Include(stTampaAberta);
  } catch (const std::exception&) {
    status.Include(stErroLeitura);
  }
}

std::string TZUZiEscBematech::LerInfo() {
  FInfo.clear();
  AddInfo("Modelo", fpPosPrinter.TxRx(std::string("\x1D\xF9\x27\x00", 4), 10));
  AddInfo("Serial", fpPosPrinter.TxRx("\x1D\xF9\x27\x01", 0));
  AddInfo("Firmware", fpPosPrinter.TxRx("\x1D\xF9\x27\x03", 3));
  const std::string st = fpPosPrinter.TxRx("\x1D\xF8\x31", 5);
  // The cutter flag sits in the third status byte and is inverted: a clear bit 2 means a cutter is
  // present. With a shorter answer the entry is left out.
  if (st.size() > 2) AddInfo("Guilhotina", !BitModelo(static_cast<uint8_t>(st[2]), 2));
  return InfoModeloComoTexto(FInfo);
}

// ---- Elgin ---------------------------------------------------------------------------

TZUZiEscElgin::TZUZiEscElgin(TZUZiPosPrinter& owner) : TZUZiEscBematech(owner) {
  // The Bematech constructor has already filled these three members with its own data; this call
  // must come after it for the Elgin data to prevail.
  DadosModeloEscElgin(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

std::string TZUZiEscElgin::ComandoGaveta(int32_t) { return "\x1B\x76\x6E" + Byte(TempoGaveta()); }

std::string TZUZiEscElgin::ComandoQrCode(const std::string& codigo) {
  const auto& q = fpPosPrinter.ConfigQRCode();
  // The symbol settings go first with GS o, then the data with GS k. The code ends at a NUL
  // instead of carrying a length, so it cannot contain one itself.
  return "\x1Do" + Byte(0) + Byte(q.GetLarguraModulo()) + Byte(0) + Byte(q.GetTipo()) + "\x1Dk\x0B" +
         NivelErroQRLetra(q.GetErrorLevel(), 'L') + "A," + codigo + Byte(0);
}

void TZUZiEscElgin::LerStatus(TZUZiPosPrinterStatus& status) {
  try {
    const int b = PrimeiroByteModelo(fpPosPrinter.TxRx("\x05", 1));
    // No answer leaves the status untouched, while an exception adds stErroLeitura. Bits 0 and 3
    // are inverted: 09 reports nothing, 00 reports off-line and cover open.
    if (b < 0) return;
    if (!BitModelo(b, 0)) status.Include(stOffLine);
    if (BitModelo(b, 1)) status.Include(stSemPapel);
    if (BitModelo(b, 2)) status.Include(stGavetaAberta);
    if (!BitModelo(b, 3)) status.Include(stTampaAberta);
    if (BitModelo(b, 4)) status.Include(stPoucoPapel);
  } catch (const std::exception&) {
    status.Include(stErroLeitura);
  }
}

// ---- Daruma --------------------------------------------------------------------------

TZUZiEscDaruma::TZUZiEscDaruma(TZUZiPosPrinter& owner) : TZUZiPosPrinterClass(owner) {
  DadosModeloEscDaruma(FCmd, FTagsNaoSuportadas, fpModeloStr);
  FRazaoColunaFonte.Condensada = 0.8421;
}

std::string TZUZiEscDaruma::ComandoConfiguraDaruma(uint8_t modo) const {
  // The command carries 40 parameter positions after its two lead bytes, and modo is the 31st. The
  // counts of 30 and 9 fix that place, so changing either moves the byte.
  return "\x1B\xC6" + std::string(30, 'X') + Byte(modo) + std::string(9, 'X');
}

void TZUZiEscDaruma::Configurar() {
  // Cleared first, so that an early return or an exception below leaves ComandoInicializa sending
  // the default mode itself.
  FConfigurado = false;
  auto& device = fpPosPrinter.Device();
  const auto tipo = device.GetDeviceType();
  if (tipo != dtSerial && tipo != dtTCP && tipo != dtHook) return;
  const std::string info = LerInfo();
  const std::string colunas = ValorInfo(info, "Colunas");
  if (!colunas.empty())
    fpPosPrinter.SetColunasFonteNormal(InteiroInfoModelo(colunas, fpPosPrinter.GetColunasFonteNormal()));
  // A missing or non-numeric model counts as 0 and so takes the branch for models below 20001.
  // Mode byte and condensed ratio are chosen together and have to stay in step.
  const int32_t modelo = InteiroInfoModelo(ValorInfo(info, "Modelo"), 0);
  uint8_t modo;
  if (modelo < 20001) {
    FRazaoColunaFonte.Condensada = 0.8421;
    modo = 0x31;
  } else {
    FRazaoColunaFonte.Condensada = 0.75;
    modo = 0x30;
  }
  device.EnviaString(ComandoConfiguraDaruma(modo));
  // Set only once the configuration has been sent; from here on ComandoInicializa no longer
  // prefixes mode 0x31, which would override the mode chosen above.
  FConfigurado = true;
}

std::string TZUZiEscDaruma::ComandoInicializa() {
  return (FConfigurado ? std::string() : ComandoConfiguraDaruma(0x31)) + TZUZiPosPrinterClass::ComandoInicializa();
}

std::string TZUZiEscDaruma::ComandoCodBarras(const std::string& tag, const std::string& codigo) {
  static const struct {
    const char* tag;
    int m;
  } tabela[] = {{"<ean13>", 1},    {"<ean8>", 2},      {"<std>", 3},       {"<inter>", 4},
                {"<code128>", 5},  {"<code128a>", 5},  {"<code128b>", 5},  {"<code128c>", 5},
                {"<code39>", 6},   {"<code93>", 7},    {"<upca>", 8},      {"<codabar>", 9},
                {"<msi>", 10},     {"<code11>", 11}};
  int m = 0;
  for (const auto& t : tabela)
    if (tag == t.tag) m = t.m;
  // An unknown tag prints the code as plain text. The four Code 128 tags share number 5, so the
  // set named by the tag is not passed on.
  if (m == 0) return codigo;
  const auto& b = fpPosPrinter.ConfigBarras();
  // Zero means not configured and takes the default; other values are pulled into the range. A
  // width of 1 becomes 2 and a height of 300 becomes 200.
  const int32_t largura = b.LarguraLinha == 0 ? 2 : std::clamp(b.LarguraLinha, 2, 5);
  const int32_t altura = b.Altura == 0 ? 50 : std::clamp(b.Altura, 50, 200);
  return "\x1B\x62" + Byte(m) + Byte(largura) + Byte(altura) + Byte(b.MostrarCodigo ? 1 : 0) + codigo + Byte(0);
}

std::string TZUZiEscDaruma::ComandoQrCode(const std::string& codigo) {
  const auto& q = fpPosPrinter.ConfigQRCode();
  int32_t largura = q.GetLarguraModulo() == 0 ? 5 : std::clamp(q.GetLarguraModulo(), 3, 7);
  char nivel = NivelErroQRLetra(q.GetErrorLevel(), '\0');
  if (codigo.size() > 256) {
    // A long code needs a correction level and wide enough modules to be read; only this
    // code is widened, the setting stays as configured.
    if (nivel == '\0') nivel = 'M';
    largura = std::max(largura, 4);
  }
  // The length counts the width and level bytes as well as the code. For 300 characters with
  // module width 3 and no level, the width becomes 4, the level 'M' and the length 302, sent as 2E
  // 01.
  return "\x1B\x81" + LE16(static_cast<int32_t>(codigo.size()) + 2) + Byte(largura) + nivel + codigo;
}

std::string TZUZiEscDaruma::ComandoLogo() { return "\x16\x08\x16\x09"; }
std::string TZUZiEscDaruma::ComandoGaveta(int32_t) { return "\x1Bp"; }

void TZUZiEscDaruma::LerStatus(TZUZiPosPrinterStatus& status) {
  try {
    int b = PrimeiroByteModelo(fpPosPrinter.TxRx("\x05", 1));
    if (b >= 0) {
      if (BitModelo(b, 0)) status.Include(stImprimindo);
      if (BitModelo(b, 3)) status.Include(stErro);
      if (!BitModelo(b, 4)) status.Include(stOffLine);
      if (BitModelo(b, 5)) status.Include(stSemPapel);
      if (BitModelo(b, 7)) status.Include(stTampaAberta);
    }
    // A second request supplies what the first byte lacks, such as low paper and the drawer. Bit
    // meanings differ between the two: a clear bit 4 means off-line in the first and cover open in
    // the second. Either answer may be missing without affecting the other.
    b = PrimeiroByteModelo(fpPosPrinter.TxRx("\x1D\x05", 1));
    if (b >= 0) {
      if (BitModelo(b, 0)) status.Include(stPoucoPapel);
      if (BitModelo(b, 1)) status.Include(stSemPapel);
      if (BitModelo(b, 3)) status.Include(stOffLine);
      if (!BitModelo(b, 4)) status.Include(stTampaAberta);
      if (BitModelo(b, 6)) status.Include(stErro);
      if (BitModelo(b, 7)) status.Include(stGavetaAberta);
    }
  } catch (const std::exception&) {
    status.Include(stErroLeitura);
  }
}

std::string TZUZiEscDaruma::LerInfo() {
  FInfo.clear();
  // The explicit std::string matters: AddInfo is also called with bools, and a bare literal
  // converts to bool more readily than to std::string.
  AddInfo("Fabricante", std::string("Daruma"));
  AddInfo("Firmware", fpPosPrinter.TxRx("\x1B\xC7", '\r', 0, true));
  AddInfo("Modelo", fpPosPrinter.TxRx("\x1B\xC3", '\r', 0, true));
  const std::string r = fpPosPrinter.TxRx("\x1B\xE5", '\r', 0, true);
  // Counts positions from 1 and gives an empty string beyond the end, so a short answer does not
  // throw: caractere(9) is r[8].
  auto caractere = [&](size_t n) { return r.size() >= n ? r.substr(n - 1, 1) : std::string(); };
  AddInfo("Guilhotina", caractere(9));
  const std::string c12 = caractere(12);
  // Any character other than '1' or '2', and also a missing one, means 48 columns, so Configurar
  // finds a column count even when the printer did not answer this request.
  AddInfo("Colunas", std::string(c12 == "1" ? "52" : c12 == "2" ? "34" : "48"));
  AddInfo("CodPage", caractere(40));
  return InfoModeloComoTexto(FInfo);
}

// ---- Diebold -------------------------------------------------------------------------

TZUZiEscDiebold::TZUZiEscDiebold(TZUZiPosPrinter& owner) : TZUZiEscPosEpson(owner) {
  DadosModeloEscDiebold(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

std::string TZUZiEscDiebold::ComandoCodBarras(const std::string& tag, const std::string& codigo) {
  return CodBarrasNo128ABCModelo(fpPosPrinter, tag, codigo);
}

std::string TZUZiEscDiebold::ComandoQrCode(const std::string& codigo) {
  const auto& q = fpPosPrinter.ConfigQRCode();
  const std::string k = "\x1B(k";
  const std::string tres = Byte(3) + Byte(0);
  // The settings have to precede the store function, and printing comes last. The error level goes
  // as an ASCII digit, level 2 as '2'. The stored length adds 3 for "1P0", so 10 characters give
  // 13.
  return k + tres + "1B" + (fpPosPrinter.Alinhamento() == alEsquerda ? "0" : "1") + k + tres + "1C" +
         Byte(q.GetLarguraModulo()) + k + tres + "1E" + Byte('0' + q.GetErrorLevel()) + k +
         LE16(static_cast<int32_t>(codigo.size()) + 3) + "1P0" + codigo + k + tres + "1Q0";
}

std::string TZUZiEscDiebold::ComandoLogo() {
  // The literal is split because a hexadecimal escape would swallow the digits after it. Numbers
  // above 9 are capped: key codes '1' and '2' read as 12 and select 9, while a pair that is not
  // two digits selects 0.
  return "\x1D" "09" + Byte(std::min(NumeroKeyCodes(fpPosPrinter.ConfigLogo(), 0), 9));
}

std::string TZUZiEscDiebold::LerInfo() {
  FInfo.clear();
  AddInfo("Fabricante", std::string("Diebold"));
  return InfoModeloComoTexto(FInfo);
}

// ---- Custom --------------------------------------------------------------------------

TZUZiEscCustomPos::TZUZiEscCustomPos(TZUZiPosPrinter& owner) : TZUZiEscPosEpson(owner) {
  DadosModeloEscCustomPos(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

std::string TZUZiEscCustomPos::ComandoFonte(TZUZiPosTipoFonte tipo, bool ligar) {
  if (tipo != ftCondensado && tipo != ftExpandido && tipo != ftNegrito && tipo != ftSublinhado &&
      tipo != ftItalico && tipo != ftAlturaDupla)
    return TZUZiEscPosEpson::ComandoFonte(tipo, ligar);
  // Starts from the attributes now active and changes one, since ESC ! would otherwise switch the
  // rest off. Types outside the list above keep the Epson commands.
  TZUZiPosFonte novo = fpPosPrinter.FonteStatus();
  novo.Set(tipo, ligar);
  return FonteEscModelo(novo, true, false, FCmd);
}

std::string TZUZiEscCustomPos::ComandoQrCode(const std::string& codigo) {
  const auto& q = fpPosPrinter.ConfigQRCode();
  const std::string k = "\x1D(k";
  const std::string tres = Byte(3) + Byte(0);
  // Unlike Diebold, the error level goes as a raw number, and the module width is raised to at
  // least 2.
  return k + tres + "1A" + Byte(q.GetTipo() == 2 ? 0 : 1) + k + tres + "1B" + Byte(std::max(2, q.GetLarguraModulo())) +
         k + tres + "1E" + Byte(q.GetErrorLevel()) + k + LE16(static_cast<int32_t>(codigo.size()) + 3) + "1P1" +
         codigo + k + tres + "1Q1";
}

std::string TZUZiEscCustomPos::ComandoConfiguraModoPagina() { return ""; }

void TZUZiEscCustomPos::VerificarKeyCodes() {
  if (!KeyCodesLegadoUm(fpPosPrinter.ConfigLogo()))
    throw EPosPrinterException("Custom apenas aceitas KeyCode1=1, KeyCode2=0");
}

std::string TZUZiEscCustomPos::ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t) {
  return ComandoImprimirImagemColumnStr(*this, raster, width, true);
}

std::string TZUZiEscCustomPos::ComandoGravarLogoRasterStr(const std::string&, int32_t, int32_t) {
  // Raises an error instead of returning an empty command, so the caller learns that nothing was
  // stored.
  throw EPosPrinterException("Comando GravarLogoRasterStr ainda não suportado na CustomPos");
}

std::string TZUZiEscCustomPos::ComandoApagarLogo() {
  throw EPosPrinterException("Comando ApagarLogo ainda não suportado na CustomPos");
}

std::string TZUZiEscCustomPos::LerInfo() {
  FInfo.clear();
  AddInfo("Fabricante", std::string("CUSTOM"));
  AddInfo("Firmware", fpPosPrinter.TxRx("\x1DI\x03", 4));
  std::string resposta = fpPosPrinter.TxRx("\x1DI\x01", 1);
  std::string nome;
  const int b = PrimeiroByteModelo(resposta);
  // The first identification byte decides which second request tells the models apart: 8E followed
  // by 02 29 gives Q3X. The comparison works because PrimeiroByteModelo returns 0 to 255, never a
  // negative char.
  if (b == 0x8E || b == 0xFF) {
    resposta = fpPosPrinter.TxRx("\x1DI\xFF", 2);
    if (resposta == "\x02\x0A") nome = "K3";
    else if (resposta == "\x02\x29") nome = "Q3X";
    else if (resposta == "\x02\x4F") nome = "Q3X ETH";
  } else if (b == '_' || b == 'e') {
    resposta = fpPosPrinter.TxRx("\x1DI\x05", 1);
    if (resposta == "\xBC") nome = "KUBE II";
    else if (resposta == "\xA6") nome = "KUBE II ETH";
  }
  // Without a known name, the last answer is shown as readable bytes, so an unlisted model can
  // still be identified.
  AddInfo("Modelo", nome.empty() ? TraduzirBytesLog(resposta) : nome);
  const int g = PrimeiroByteModelo(fpPosPrinter.TxRx("\x1DI\x02", 1));
  AddInfo("Guilhotina", g >= 0 && BitModelo(g, 1));
  return InfoModeloComoTexto(FInfo);
}

// ---- Star ----------------------------------------------------------------------------

TZUZiEscPosStar::TZUZiEscPosStar(TZUZiPosPrinter& owner) : TZUZiEscPosEpson(owner) {
  DadosModeloEscPosStar(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

std::string TZUZiEscPosStar::ComandoPaginaCodigo(TZUZiPosPaginaCodigo pagina) {
  // FS . leaves the double-byte character mode; in that mode, bytes above 127 would be taken as
  // halves of two-byte characters instead of letters from the chosen page.
  return "\x1C." + TZUZiEscPosEpson::ComandoPaginaCodigo(pagina);
}

std::string TZUZiEscPosStar::ComandoGaveta(int32_t) {
  const auto& g = fpPosPrinter.ConfigGaveta();
  // The division is whole-numbered: 200 becomes 6, 255 becomes 8 and anything below 31 becomes 0.
  // The drawer number plays no part.
  return "\x10\x14\x01" + Byte(g.SinalInvertido ? 1 : 0) + Byte(g.TempoOFF / 31);
}

std::string TZUZiEscPosStar::ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t) {
  return ComandoImprimirImagemColumnStr(*this, raster, width, false);
}

void TZUZiEscPosStar::LerStatus(TZUZiPosPrinterStatus& status) {
  try {
    // Opens the connection when needed and leaves it open. Being inside the try, a failure to open
    // is reported as a read error too.
    if (!fpPosPrinter.GetAtivo()) fpPosPrinter.Ativar();
    int b = PrimeiroByteModelo(fpPosPrinter.TxRx("\x1Dr\x01", 1));
    if (b >= 0) {
      // Two bits stand for each paper state and either one is enough: 03 reports low paper, 0C
      // reports no paper.
      if (BitModelo(b, 0) || BitModelo(b, 1)) status.Include(stPoucoPapel);
      if (BitModelo(b, 2) || BitModelo(b, 3)) status.Include(stSemPapel);
    }
    b = PrimeiroByteModelo(fpPosPrinter.TxRx("\x1Dr\x02", 1));
    if (b >= 0 && BitModelo(b, 0)) status.Include(stGavetaAberta);
  } catch (const std::exception&) {
    status.Include(stErroLeitura);
  }
}

std::string TZUZiEscPosStar::LerInfo() {
  FInfo.clear();
  if (!LerInfoGSIModelo(fpPosPrinter, [this](const std::string& t, const std::string& v) { AddInfo(t, v); }))
    return "";
  const int b = PrimeiroByteModelo(fpPosPrinter.TxRx("\x1DI\x32", 1));
  AddInfo("Guilhotina", b >= 0 && BitModelo(b, 1));
  AddInfo("Cheque", b >= 0 && BitModelo(b, 3));
  AddInfo(" MICR", b >= 0 && BitModelo(b, 3));
  return InfoModeloComoTexto(FInfo);
}

// ---- ZJiang, GPrinter, Datecs --------------------------------------------------------

TZUZiEscZJiang::TZUZiEscZJiang(TZUZiPosPrinter& owner) : TZUZiEscPosEpson(owner) {
  DadosModeloEscZJiang(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

void TZUZiEscZJiang::VerificarKeyCodes() {
  if (!KeyCodesLegadoUm(fpPosPrinter.ConfigLogo()))
    throw EPosPrinterException(fpModeloStr + " apenas aceitas KeyCode1=1, KeyCode2=0");
}

std::string TZUZiEscZJiang::ComandoQrCode(const std::string& codigo) {
  const auto& q = fpPosPrinter.ConfigQRCode();
  // Level 0 is sent as 'L', and module widths above 8 are capped at 8.
  return "\x1BZ" + Byte(0) + NivelErroQRLetra(q.GetErrorLevel(), 'L') + Byte(std::min(8, q.GetLarguraModulo())) +
         LE16(static_cast<int32_t>(codigo.size())) + codigo;
}

TZUZiEscGPrinter::TZUZiEscGPrinter(TZUZiPosPrinter& owner) : TZUZiEscPosEpson(owner) {
  DadosModeloEscGPrinter(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

TZUZiEscDatecs::TZUZiEscDatecs(TZUZiPosPrinter& owner) : TZUZiEscPosEpson(owner) {
  DadosModeloEscDatecs(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

void TZUZiEscDatecs::VerificarKeyCodes() {
  if (!KeyCodesLegadoUm(fpPosPrinter.ConfigLogo()))
    throw EPosPrinterException(fpModeloStr + " apenas aceitas KeyCode1=1, KeyCode2=0");
}

std::string TZUZiEscDatecs::ComandoQrCode(const std::string& codigo) {
  const auto& q = fpPosPrinter.ConfigQRCode();
  // Error levels are numbered from 1 here, so the configured 0 to 3 go out as 1 to 4. Module
  // widths above 14 are capped.
  return "\x1DS" + Byte(0) + "\x1DQ\x06" + Byte(std::min(14, q.GetLarguraModulo())) + Byte(q.GetErrorLevel() + 1) +
         LE16(static_cast<int32_t>(codigo.size())) + codigo;
}

std::string TZUZiEscDatecs::LerInfo() {
  FInfo.clear();
  AddInfo("Fabricante", std::string("Datecs"));
  const std::string r = fpPosPrinter.TxRx("\x1BZ", 0);
  // One answer holds both values: 22 characters of model, then 3 of firmware. The size check is
  // needed because substr throws when its start lies past the end; the model's substr starts at 0
  // and simply returns less.
  AddInfo("Firmware", r.size() > 22 ? r.substr(22, 3) : std::string());
  AddInfo("Modelo", r.substr(0, 22));
  std::string serial;
  try {
    serial = platform::Trim(fpPosPrinter.TxRx("\x1BN", 0));
  } catch (const std::exception&) {
    // Not every Datecs keeps a serial number; the other answers stand.
  }
  AddInfo("Serial", serial);
  AddInfo("Guilhotina", std::string("0"));
  return InfoModeloComoTexto(FInfo);
}

// ---- Sunmi ---------------------------------------------------------------------------

TZUZiEscSunmi::TZUZiEscSunmi(TZUZiPosPrinter& owner) : TZUZiEscPosEpson(owner) {
  DadosModeloEscSunmi(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

std::string TZUZiEscSunmi::ComandoFonte(TZUZiPosTipoFonte tipo, bool ligar) {
  if (tipo == ftNormal || tipo == ftInvertido) return TZUZiEscPosEpson::ComandoFonte(tipo, ligar);
  // The current attributes are kept and one is changed, as for Custom, but here font B uses the
  // condensed bit.
  TZUZiPosFonte novo = fpPosPrinter.FonteStatus();
  novo.Set(tipo, ligar);
  return FonteEscModelo(novo, true, true, FCmd);
}

std::string TZUZiEscSunmi::ComandoPaginaCodigo(TZUZiPosPaginaCodigo pagina) {
  return "\x1C." + TZUZiEscPosEpson::ComandoPaginaCodigo(pagina);
}

std::string TZUZiEscSunmi::ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t) {
  return ComandoImprimirImagemColumnStr(*this, raster, width, false);
}

std::string TZUZiEscSunmi::ComandoQrCode(const std::string& codigo) {
  std::string r = TZUZiEscPosEpson::ComandoQrCode(codigo);
  // Relies on the Epson answer starting with the model function, whose eight bytes put the model
  // at index 7. A change to that order in the base would make this overwrite another byte.
  r[7] = '\0';  // the model function's model byte
  return r;
}

// The three logo commands are empty, so logo requests do nothing here, unlike Custom, where
// storing or erasing raises an error.
std::string TZUZiEscSunmi::ComandoLogo() { return ""; }
std::string TZUZiEscSunmi::ComandoGravarLogoRasterStr(const std::string&, int32_t, int32_t) { return ""; }
std::string TZUZiEscSunmi::ComandoApagarLogo() { return ""; }

std::string TZUZiEscSunmi::LerInfo() {
  FInfo.clear();
  if (!LerInfoGSIModelo(fpPosPrinter, [this](const std::string& t, const std::string& v) { AddInfo(t, v); }))
    return "";
  const std::string fabricante = platform::LowerAscii(ValorInfo(InfoModeloComoTexto(FInfo), "Fabricante"));
  const std::string modelo = platform::LowerAscii(ValorInfo(InfoModeloComoTexto(FInfo), "Modelo"));
  // The cutter is inferred from the names, not asked for: the maker must contain "sunmi" and the
  // model "nt", in any letter case. Both come from the entries LerInfoGSIModelo has just added.
  AddInfo("Guilhotina", fabricante.find("sunmi") != std::string::npos && modelo.find("nt") != std::string::npos);
  return InfoModeloComoTexto(FInfo);
}

}  // namespace vx::devices
