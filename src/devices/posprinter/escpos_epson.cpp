/*
 * Builds ESC/POS byte strings for the receipt printer component and reads the printer's status and
 * identification. The Comando methods only return bytes, taking their settings from the owning
 * printer at the moment of the call, while LerStatus and LerInfo exchange data with the device
 * through TxRx. The free functions hold no state and get their settings as arguments. KeyCode2 of
 * the logo settings selects between two command generations: zero means the single-number logo and
 * column images, any other value the two-key graphics commands, and this choice governs plain
 * images too.
 */
#include "devices/posprinter/escpos_epson.h"

#include <algorithm>
#include <cctype>

#include "devices/posprinter/pos_image.h"
#include "devices/posprinter/pos_model_tables.h"
#include "devices/posprinter/pos_printer.h"

namespace vx::devices {

namespace {

const std::string ESC = "\x1B", GS = "\x1D", FS = "\x1C";

// GS ( L with a 16-bit length, or GS 8 L with a 32-bit one when the body does not fit.
std::string EmbrulharGraficos(const std::string& corpo) {
  if (corpo.size() > 65535) return GS + "8L" + LE32(static_cast<uint32_t>(corpo.size())) + corpo;
  return GS + "(L" + LE16(static_cast<int32_t>(corpo.size())) + corpo;
}

// Bits are numbered from 0, the lowest: Bit(0x08, 3) is true.
bool Bit(uint8_t b, int n) { return (b >> n) & 1; }

}  // namespace

// Computes the attribute byte of ESC !, one bit per style: bold with double height is 0x08 + 0x10
// = 0x18. Italic and font B count only when the caller asks for them through the flags.
int ModoImpressaoEscPos(const TZUZiPosFonte& fonte, bool comItalico, bool fonteBCondensada) {
  int n = 0;
  if (fonte.Contains(ftCondensado) || (fonteBCondensada && fonte.Contains(ftFonteB))) n |= 0x01;
  if (fonte.Contains(ftNegrito)) n |= 0x08;
  if (fonte.Contains(ftAlturaDupla)) n |= 0x10;
  if (fonte.Contains(ftExpandido)) n |= 0x20;
  if (comItalico && fonte.Contains(ftItalico)) n |= 0x40;
  if (fonte.Contains(ftSublinhado)) n |= 0x80;
  return n;
}

// Accepts a logo number either as a character or as a value: '1' (49) becomes 1, and 1 stays 1.
uint8_t AjustarKeyCodeUnico(uint8_t keyCode) {
  return (keyCode >= '0' && keyCode <= '9') ? static_cast<uint8_t>(keyCode - '0') : keyCode;
}

// Sends width, height and text position before the bars, because GS k prints with the settings in
// force. The symbology codes from 0x41 up use the form of GS k that carries a length byte instead
// of a terminating NUL.
std::string ComandoCodBarrasEscPosEpson(const std::string& tag, const std::string& codigo, bool mostrarCodigo,
                                        int32_t larguraLinha, int32_t altura) {
  struct TSimbologia {
    const char* tag;
    int m;
    const char* prefixo;
  };
  static const TSimbologia tabela[] = {
      {"<upca>", 0x41, ""},      {"<upce>", 0x42, ""},        {"<ean13>", 0x43, ""},      {"<ean8>", 0x44, ""},
      {"<code39>", 0x45, ""},    {"<inter>", 0x46, ""},       {"<codabar>", 0x47, ""},    {"<code93>", 0x48, ""},
      {"<code128>", 0x49, "{B"}, {"<code128b>", 0x49, "{B"}, {"<code128a>", 0x49, "{A"}, {"<code128c>", 0x49, "{C"},
  };
  const TSimbologia* s = nullptr;
  for (const auto& t : tabela)
    if (tag == t.tag) s = &t;
  // An unknown tag gives back the bare code, which then goes out as ordinary text.
  if (!s) return codigo;

  std::string dados = codigo;
  // Code set C packs two digits in each byte, so other characters are dropped and an odd count
  // gets a leading zero: "12345" becomes "012345" and then the bytes 1, 23 and 45.
  if (tag == "<code128c>") {
    std::string digitos;
    for (char c : codigo)
      if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
    if (digitos.size() % 2) digitos.insert(digitos.begin(), '0');
    dados.clear();
    for (size_t i = 0; i < digitos.size(); i += 2)
      dados += static_cast<char>((digitos[i] - '0') * 10 + (digitos[i + 1] - '0'));
  }
  // Data that already starts with '{' keeps the code set it chose itself. Packed pairs cannot be
  // mistaken for this, as they go up to 99 and '{' is 123.
  if (s->m == 0x49 && (dados.empty() || dados.front() != '{')) dados = s->prefixo + dados;
  // The length travels in one byte.
  if (dados.size() > 255) dados.resize(255);

  // Zero means "not set" and takes the default, 2 for the width and 50 for the height; other
  // values are forced into range.
  const int32_t L = larguraLinha == 0 ? 2 : std::clamp(larguraLinha, 1, 4);
  const int32_t H = altura == 0 ? 50 : std::clamp(altura, 1, 255);
  // For GS H, 2 prints the readable text below the bars and 0 prints none.
  const int32_t P = mostrarCodigo ? 2 : 0;
  return GS + "w" + Byte(L) + GS + "h" + Byte(H) + GS + "H" + Byte(P) + GS + "k" + Byte(s->m) +
         Byte(static_cast<int32_t>(dados.size())) + dados;
}

std::string ComandoCodBarrasEscPosNo128ABC(const std::string& tag, const std::string& codigo, bool mostrarCodigo,
                                           int32_t larguraLinha, int32_t altura) {
  const bool code128 = tag == "<code128a>" || tag == "<code128b>" || tag == "<code128c>" || tag == "<code128>";
  // The four Code 128 tags all go in as <code128>, so the digits of <code128c> stay characters and
  // are not packed in pairs.
  std::string r = ComandoCodBarrasEscPosEpson(code128 ? "<code128>" : tag, codigo, mostrarCodigo, larguraLinha,
                                              altura);
  if (!code128) return r;
  const size_t chave = r.find('{');
  if (chave == std::string::npos || chave == 0) return r;
  r.erase(chave, std::min<size_t>(2, r.size() - chave));
  r[chave - 1] = static_cast<char>(r.size() - chave);
  return r;
}

TZUZiEscPosEpson::TZUZiEscPosEpson(TZUZiPosPrinter& owner) : TZUZiPosPrinterClass(owner) {
  DadosModeloEscPosEpson(FCmd, FTagsNaoSuportadas, fpModeloStr);
}

// Handles the styles that share the ESC ! byte and leaves the others to the base class. The result
// depends on the printer's current font status: with bold on, switching underline on sends 0x08 +
// 0x80 = 0x88.
std::string TZUZiEscPosEpson::ComandoFonte(TZUZiPosTipoFonte tipo, bool ligar) {
  if (tipo != ftCondensado && tipo != ftExpandido && tipo != ftNegrito && tipo != ftSublinhado &&
      tipo != ftAlturaDupla)
    return TZUZiPosPrinterClass::ComandoFonte(tipo, ligar);
  // ESC ! sets all these attributes at once, so the ones still on are sent again.
  TZUZiPosFonte novo = fpPosPrinter.FonteStatus();
  // Changes a copy; the printer's own status is not updated here.
  novo.Set(tipo, ligar);
  // Both flags are false because this class sends italic with its own command below and does not
  // treat font B as condensed.
  std::string r = ESC + "!" + Byte(ModoImpressaoEscPos(novo, false, false));
  if (novo.Contains(ftInvertido)) r += FCmd.LigaInvertido;
  if (novo.Contains(ftItalico)) r += FCmd.LigaItalico;
  return r;
}

std::string TZUZiEscPosEpson::ComandoCodBarras(const std::string& tag, const std::string& codigo) {
  const auto& b = fpPosPrinter.ConfigBarras();
  return ComandoCodBarrasEscPosEpson(tag, codigo, b.MostrarCodigo, b.LarguraLinha, b.Altura);
}

// Chains five GS ( k functions whose order matters: model, module width and error level first,
// then the data is stored, then the symbol is printed.
std::string TZUZiEscPosEpson::ComandoQrCode(const std::string& codigo) {
  const auto& q = fpPosPrinter.ConfigQRCode();
  const std::string k = GS + "(k";
  // Each length counts the bytes after it. For the data it is the code plus the three of "1P0", so
  // 100 characters give 103. Type and error level travel as ASCII digits, the module width as a
  // plain byte.
  return k + Byte(4) + Byte(0) + "1A" + Byte('0' + q.GetTipo()) + Byte(0) +
         k + Byte(3) + Byte(0) + "1C" + Byte(q.GetLarguraModulo()) +
         k + Byte(3) + Byte(0) + "1E" + Byte('0' + q.GetErrorLevel()) +
         k + LE16(static_cast<int32_t>(codigo.size()) + 3) + "1P0" + codigo +
         k + Byte(3) + Byte(0) + "1Q0";
}

// The numbers are the printer's own table indexes for ESC t, not code page numbers. A page outside
// the list gives an empty string, so no change of page is sent.
std::string TZUZiEscPosEpson::ComandoPaginaCodigo(TZUZiPosPaginaCodigo pagina) {
  int n;
  switch (pagina) {
    case pc437: n = 0; break;
    case pc850: n = 2; break;
    case pc852: n = 18; break;
    case pc860: n = 3; break;
    case pc1252: n = 16; break;
    default: return "";
  }
  return ESC + "t" + Byte(n);
}

// Drawers are counted from 1 for the caller and from 0 for the printer: 0 and 1 both give
// connector 0, and 2 or more gives 1.
std::string TZUZiEscPosEpson::ComandoGaveta(int32_t numGaveta) {
  const auto& g = fpPosPrinter.ConfigGaveta();
  return ESC + "p" + Byte(numGaveta < 2 ? 0 : 1) + Byte(g.TempoON) + Byte(g.TempoOFF);
}

std::string TZUZiEscPosEpson::ComandoConfiguraModoPagina() {
  const auto& mp = fpPosPrinter.ConfigModoPagina();
  int d = 0;
  // ESC T counts the directions anticlockwise from left to right, which is why top to bottom is 3
  // and bottom to top is 1.
  switch (mp.Direcao) {
    case dirEsquerdaParaDireita: d = 0; break;
    case dirTopoParaBaixo: d = 3; break;
    case dirDireitaParaEsquerda: d = 2; break;
    case dirBaixoParaTopo: d = 1; break;
  }
  return ESC + "T" + Byte(d) + ComandoEspacoEntreLinhas(mp.EspacoEntreLinhas) + ESC + "W" + LE16(mp.Esquerda) +
         LE16(mp.Topo) + LE16(mp.Largura) + LE16(mp.Altura);
}

// ESC $ sets the horizontal position and GS $ the vertical one in page mode.
std::string TZUZiEscPosEpson::ComandoPosicionaModoPagina(TPoint pos) {
  return ESC + "$" + LE16(pos.X) + GS + "$" + LE16(pos.Y);
}

// Called only on the paths where KeyCode2 is not zero; the single-number logo has no such range
// check.
void TZUZiEscPosEpson::VerificarKeyCodes() {
  const auto& l = fpPosPrinter.ConfigLogo();
  if (l.KeyCode1 < 32 || l.KeyCode1 > 126) throw EPosPrinterException("KeyCode1 deve estar entre 32 a 126");
  if (l.KeyCode2 < 32 || l.KeyCode2 > 126) throw EPosPrinterException("KeyCode2 deve estar entre 32 a 126");
}

std::string TZUZiEscPosEpson::ComandoLogo() {
  const auto& l = fpPosPrinter.ConfigLogo();
  if (l.KeyCode2 != 0) {
    VerificarKeyCodes();
    // The length 6 covers "0E", the two key codes and the two scale factors.
    return GS + "(L" + Byte(6) + Byte(0) + "0E" + Byte(l.KeyCode1) + Byte(l.KeyCode2) + Byte(l.FatorX) +
           Byte(l.FatorY);
  }
  // FS p can only double: bit 0 doubles the width and bit 1 the height. Factors 2 and 1 give 1, 2
  // and 2 give 3, and a factor of 3 still doubles.
  const int m = (l.FatorX > 1 ? 1 : 0) + (l.FatorY > 1 ? 2 : 0);
  return FS + "p" + Byte(AjustarKeyCodeUnico(l.KeyCode1)) + Byte(m);
}

std::string TZUZiEscPosEpson::ComandoGravarLogoRasterStr(const std::string& raster, int32_t width, int32_t height) {
  const auto& l = fpPosPrinter.ConfigLogo();
  if (l.KeyCode2 == 0) return ComandoGravarLogoColumnStr(raster, width, height, AjustarKeyCodeUnico(l.KeyCode1));
  VerificarKeyCodes();
  const std::string corpo = "0C0" + Byte(l.KeyCode1) + Byte(l.KeyCode2) + Byte(1) + LE16(width) + LE16(height) +
                            "1" + raster + Byte(1);
  return EmbrulharGraficos(corpo);
}

std::string TZUZiEscPosEpson::ComandoApagarLogo() {
  const auto& l = fpPosPrinter.ConfigLogo();
  // With a single-number logo no delete command is built; a 1 by 1 logo with empty data is
  // recorded under the same number instead.
  if (l.KeyCode2 == 0) return ComandoGravarLogoColumnStr("", 1, 1, AjustarKeyCodeUnico(l.KeyCode1));
  VerificarKeyCodes();
  return GS + "(L" + Byte(4) + Byte(0) + "0B" + Byte(l.KeyCode1) + Byte(l.KeyCode2);
}

// The graphics path needs two commands: the first only places the image in the print buffer, and
// the short one after it prints what is there.
std::string TZUZiEscPosEpson::ComandoImprimirImagemRasterStr(const std::string& raster, int32_t width,
                                                             int32_t height) {
  if (fpPosPrinter.ConfigLogo().KeyCode2 == 0) return ComandoImprimirImagemColumnStr(*this, raster, width, true);
  const std::string corpo = "0p0" + Byte(1) + Byte(1) + "1" + LE16(width) + LE16(height) + raster;
  return EmbrulharGraficos(corpo) + GS + "(L" + Byte(2) + Byte(0) + "02";
}

// Adds flags to the status it receives and does not clear it first. Each DLE EOT request expects
// one byte; an empty answer gives -1 and adds nothing, while an exception ends the reading with
// stErroLeitura and keeps the flags gathered so far.
void TZUZiEscPosEpson::LerStatus(TZUZiPosPrinterStatus& status) {
  auto pedir = [&](const std::string& cmd) -> int {
    const std::string r = fpPosPrinter.TxRx(cmd, 1);
    return r.empty() ? -1 : static_cast<uint8_t>(r[0]);
  };
  try {
    if (!fpPosPrinter.GetAtivo()) fpPosPrinter.Ativar();
    int b = pedir("\x10\x04\x01");
    if (b >= 0) {
      // Inverted on purpose of the test: the flag is set when bit 2 is clear, unlike the bits that
      // follow.
      if (!Bit(b, 2)) status.Include(stGavetaAberta);
      if (Bit(b, 3)) status.Include(stOffLine);
      if (Bit(b, 5)) status.Include(stErro);
      if (Bit(b, 6)) status.Include(stImprimindo);
    }
    b = pedir("\x10\x04\x02");
    if (b >= 0) {
      if (Bit(b, 2)) status.Include(stTampaAberta);
      if (Bit(b, 3)) status.Include(stImprimindo);
      if (Bit(b, 5)) status.Include(stSemPapel);
      if (Bit(b, 6)) status.Include(stErro);
    }
    b = pedir("\x10\x04\x04");
    if (b >= 0) {
      // The paper sensors report in pairs of bits, and both must be set: 0x0C for paper running
      // low, 0x60 for paper out.
      if (Bit(b, 2) && Bit(b, 3)) status.Include(stPoucoPapel);
      if (Bit(b, 5) && Bit(b, 6)) status.Include(stSemPapel);
    }
    // The cheque station is asked only when TemCheque answers exactly 1.
    if (fpPosPrinter.TemCheque() == 1) {
      b = pedir("\x10\x04\x05");
      if (b >= 0) {
        if (!Bit(b, 2)) status.Include(stSlip);
        if (Bit(b, 3)) status.Include(stAguardandoSlip);
        if (!Bit(b, 5)) status.Include(stTOF);
        if (!Bit(b, 6)) status.Include(stBOF);
      }
      b = pedir("\x10\x04\x08\x01");
      if (b >= 0) {
        if (!Bit(b, 2)) status.Include(stMICR);
        if (Bit(b, 3)) status.Include(stAguardandoSlip);
        if (!Bit(b, 5)) status.Include(stTOF);
        if (!Bit(b, 6)) status.Include(stBOF);
      }
    }
  } catch (const std::exception&) {
    status.Include(stErroLeitura);
  }
}

// Collects its lines in FInfo, emptied first so that a second call does not repeat the earlier
// ones. Only the serial number requests are guarded: an exception from any other request leaves
// the method.
std::string TZUZiEscPosEpson::LerInfo() {
  FInfo.clear();
  AddInfo("Fabricante", fpPosPrinter.TxRx(GS + "IB", 0, 0, true));
  AddInfo("Firmware", fpPosPrinter.TxRx(GS + "IA", 0, 0, true));
  AddInfo("Modelo", fpPosPrinter.TxRx(GS + "IC", 0, 0, true));
  // Many printers keep no serial number: a failed request leaves the other answers standing.
  std::string serial;
  try {
    serial = fpPosPrinter.TxRx(GS + "ID", 0, 0, true);
  } catch (const std::exception&) {
  }
  // A second attempt with the last argument of TxRx switched off. If this fails too, the serial
  // line is still added, with an empty value.
  if (serial.empty()) try {
      serial = fpPosPrinter.TxRx(GS + "ID", 0, 0, false);
    } catch (const std::exception&) {
    }
  AddInfo("Serial", serial);
  const std::string tipo = fpPosPrinter.TxRx(GS + "I2", 1);
  // An empty answer counts as 0, so each feature read from this byte is reported as absent.
  const uint8_t b = tipo.empty() ? 0 : static_cast<uint8_t>(tipo[0]);
  AddInfo("Guilhotina", Bit(b, 1));
  AddInfo("Cheque", Bit(b, 3));
  AddInfo(" MICR", Bit(b, 3));
  AddInfo("Autenticacao", Bit(b, 6));
  std::string r;
  for (const auto& linha : FInfo) r += linha + "\r\n";
  return r;
}

}  // namespace vx::devices
