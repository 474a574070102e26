/*
 * Drives a receipt printer: text with embedded tags goes in and device bytes come out through a
 * driver chosen by model. Imprimir joins the buffered lines with the new text, encodes them, has
 * the tag processor turn tags into commands, and hands the bytes to EnviarStringDevice, which
 * opens the port and puts the initialization command in front when needed. Direct commands take
 * the same exit through ImprimirCmd, after pending lines are flushed. Translating tags also
 * updates shared font, alignment and configuration state, so the order of tags matters. Status and
 * information reads open the printer when necessary and restore its former state.
 */
#include "devices/posprinter/pos_printer.h"

#include <iconv.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unordered_map>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "devices/channel/arquivo_log.h"
#include "devices/channel/device_winusb.h"
#include "devices/channel/text_util.h"
#include "devices/channel/usb_device_api.h"
#include "devices/posprinter/escpos_epson.h"
#include "devices/posprinter/escpos_modelos.h"
#include "devices/posprinter/pos_image.h"
#include "platform/datetime.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::devices {

namespace {

const std::string kLinha80(80, '-');

// Day comes first and the milliseconds last, as in "05/03 14:07:09:042"; with comAno the year is
// cut to two digits.
std::string Carimbo(bool comAno) {
  const auto t = platform::DecodeDateTime(platform::Now());
  char s[40];
  if (comAno)
    std::snprintf(s, sizeof s, "%02d/%02d/%02d %02d:%02d:%02d:%03d", t.Day, t.Month, t.Year % 100, t.Hour, t.Minute,
                  t.Second, t.Millisecond);
  else
    std::snprintf(s, sizeof s, "%02d/%02d %02d:%02d:%02d:%03d", t.Day, t.Month, t.Hour, t.Minute, t.Second,
                  t.Millisecond);
  return s;
}

std::string SimNao(bool v) { return v ? "SIM" : "NAO"; }

// Builds the result in one pass and continues after the matched text, so what para inserts is not
// scanned again. That keeps a para which contains de from looping, and an empty de, which would
// match everywhere, is refused at the start.
void SubstituirTodos(std::string& s, const std::string& de, const std::string& para) {
  if (de.empty() || de == para) return;
  std::string r;
  r.reserve(s.size());
  size_t i = 0;
  for (size_t p; (p = s.find(de, i)) != std::string::npos; i = p + de.size()) {
    r.append(s, i, p - i);
    r += para;
  }
  r.append(s, i, std::string::npos);
  s.swap(r);
}

// Delphi's StrToBool: a number is true when not zero; "true"/"false" in any case.
bool TryStrToBool(const std::string& s, bool& out) {
  // The number form is tried first. When neither form fits, the result is false and out is left
  // alone, so callers that test the result keep their current setting.
  int32_t n;
  if (text::TryStrToInt(platform::Trim(s), n)) {
    out = n != 0;
    return true;
  }
  const std::string t = platform::Trim(s);
  if (!platform::SameText(t, "true") && !platform::SameText(t, "false")) return false;
  out = platform::SameText(t, "true");
  return true;
}

bool TryInt(const std::string& s, int32_t& out) { return text::TryStrToInt(platform::Trim(s), out); }

// Returns nullptr for values without a single-byte page. CodificarPaginaDeCodigo deals with pcUTF8
// and pcNone before it calls this, because ConverterPagina needs a real name.
const char* NomeIconv(TZUZiPosPaginaCodigo p) {
  switch (p) {
    case pc437: return "CP437";
    case pc850: return "CP850";
    case pc852: return "CP852";
    case pc860: return "CP860";
    case pc1252: return "CP1252";
    default: return nullptr;
  }
}

// A character the page does not hold becomes '?', as the system's own conversion does.
std::string ConverterPagina(const std::string& utf8, const char* pagina) {
  // Going through UTF-32LE makes every input character exactly four bytes. That is what lets the
  // loop step over one character the page lacks by moving four bytes forward.
  const std::u32string cps = platform::Utf8ToCodePoints(utf8, platform::Utf8Rules::Shape);
  std::string entrada;
  entrada.reserve(cps.size() * 4);
  for (char32_t c : cps) entrada += LE32(static_cast<uint32_t>(c));
  iconv_t cd = ::iconv_open(pagina, "UTF-32LE");
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw EPosPrinterException(std::string("Página de código não disponível: ") + pagina);
  // A first estimate of the output size; the loop doubles it whenever iconv reports that there is
  // no room.
  std::string saida(cps.size() * 2 + 16, '\0');
  char* in = entrada.data();
  size_t inLeft = entrada.size();
  size_t usado = 0;
  while (inLeft > 0) {
    // The output pointer is worked out again on each pass because a resize may have moved the
    // string's storage. Only the offset usado survives between passes.
    char* out = saida.data() + usado;
    size_t outLeft = saida.size() - usado;
    const size_t r = ::iconv(cd, &in, &inLeft, &out, &outLeft);
    usado = saida.size() - outLeft;
    if (r != static_cast<size_t>(-1)) break;
    // E2BIG means the output is full, not that the input is bad. The input pointer already stands
    // after what was converted, so the next pass simply continues from there.
    if (errno == E2BIG) {
      saida.resize(saida.size() * 2);
    } else {
      // The replacement character is written by hand, without iconv's own check for space, so room
      // for one byte must exist first.
      if (usado >= saida.size()) saida.resize(saida.size() * 2);
      saida[usado++] = '?';
      in += 4;
      inLeft -= std::min<size_t>(4, inLeft);
    }
  }
  ::iconv_close(cd);
  // Drops the unused tail of the buffer, which would otherwise be printed as NUL bytes.
  saida.resize(usado);
  return saida;
}

// Accepts only the plain alphabet, a length that is a multiple of four and at most two closing '='
// signs. Line breaks are refused, and so is a dot: "logo.bmp" has eight characters but fails, and
// ProcessarComandoBMP goes on to treat it as a file name.
bool EhBase64(const std::string& s) {
  if (s.size() < 4 || s.size() % 4 != 0) return false;
  size_t fim = s.size();
  // Counting runs up to three so that a third '=' can be seen and rejected.
  int iguais = 0;
  while (fim > 0 && s[fim - 1] == '=' && iguais < 3) --fim, ++iguais;
  if (iguais > 2) return false;
  for (size_t i = 0; i < fim; ++i) {
    const char c = s[i];
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/')) return false;
  }
  return true;
}

std::string SoDigitos(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

std::string ApenasCaracteres(const std::string& s, bool (*aceita)(unsigned char)) {
  std::string r;
  for (char c : s)
    if (aceita(static_cast<unsigned char>(c))) r += c;
  return r;
}

// Returns exactly n characters. Short input gets zeros on the left, so "123" with n = 7 gives
// "0000123". Long input loses its right end, so a 13-digit code with n = 12 loses its last digit.
std::string AjustarTamanhoEsquerda(std::string s, size_t n) {
  if (s.size() > n) return s.substr(0, n);
  return std::string(n - s.size(), '0') + s;
}

// Content rules of each bar code; check digits are the printer's business.
std::string AjustarCodBarras(const std::string& tag, const std::string& codigo) {
  std::string r;
  if (tag == "<upca>") r = AjustarTamanhoEsquerda(SoDigitos(codigo), 11);
  else if (tag == "<ean13>") r = AjustarTamanhoEsquerda(SoDigitos(codigo), 12);
  else if (tag == "<ean8>") r = AjustarTamanhoEsquerda(SoDigitos(codigo), 7);
  else if (tag == "<upce>" || tag == "<code128c>" || tag == "<std>" || tag == "<code11>" || tag == "<msi>")
    r = SoDigitos(codigo);
  else if (tag == "<inter>") {
    r = SoDigitos(codigo);
    // The digits must come in pairs, so an odd count gets a leading zero: "123" becomes "0123".
    if (r.size() % 2) r.insert(r.begin(), '0');
  } else if (tag == "<code39>")
    r = ApenasCaracteres(codigo, [](unsigned char c) {
      return c == ' ' || c == '$' || c == '%' || c == '*' || c == '+' || c == '-' || c == '.' || c == '/' ||
             (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
    });
  else if (tag == "<code93>")
    r = ApenasCaracteres(codigo, [](unsigned char c) { return c < 128; });
  else if (tag == "<codabar>")
    r = ApenasCaracteres(codigo, [](unsigned char c) {
      return c == '$' || c == '+' || c == '-' || c == '.' || c == '/' || (c >= '0' && c <= '9') || c == ':' ||
             (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd');
    });
  else r = codigo;
  // 255 is the largest length that a single byte can state.
  if (r.size() > 255) r.resize(255);
  return r;
}

// Built on the first call and then shared. It serves the default translations, which need an id to
// switch on, while drivers receive the tag text itself.
const std::unordered_map<std::string, TZUZiPosTagId>& MapaTags() {
  static const auto mapa = [] {
    std::unordered_map<std::string, TZUZiPosTagId> m;
    for (const auto& t : kPosTags) m.emplace(t.Nome, t.Id);  // the first of a repeated name wins
    return m;
  }();
  return mapa;
}

}  // namespace

void TZUZiPosBuffer::Add(const std::string& linha) {
  fLinhas.push_back(linha);
  // The line is stored before the notification, so the handler sees the new count. The handler may
  // print and empty the buffer, so the line may already be gone when Add returns.
  if (OnChange) OnChange();
}

void TZUZiPosBuffer::Insert(size_t index, const std::string& linha) {
  // An index past the end is brought back to the end, which makes the call an append instead of
  // undefined behaviour.
  fLinhas.insert(fLinhas.begin() + static_cast<std::ptrdiff_t>(std::min(index, fLinhas.size())), linha);
  if (OnChange) OnChange();
}

TZUZiPosPrinter::TZUZiPosPrinter() : FDevice(std::make_unique<TZUZiDevice>()) {
  FDevice->SetName("ZUZiDevice");
  FDevice->SetTimeOutMilissegundos(300);
  FDevice->GetDeviceWinUSB().WinUSB().SetHardwareType(htPOSPrinter);
  // A driver must exist from the start, since column counts, tag translation and printing all go
  // through FPosPrinterClass without testing it. The plain text driver fills that role until a
  // model is chosen.
  CriarDriver(ppTexto);
  RegistrarTags();
  // The callbacks capture this, so the object must stay at one address. They look up
  // FPosPrinterClass at the time of the call and therefore follow later changes of model.
  FTagProcessor.SetOnTraduzirTag([this](const std::string& t, std::string& r) { DoTraduzirTag(t, r); });
  FTagProcessor.SetOnTraduzirTagBloco(
      [this](const std::string& t, const std::string& c, std::string& r) { DoTraduzirTagBloco(t, c, r); });
  FTagProcessor.SetOnAdicionarBlocoResposta([this](const std::string& b) { FPosPrinterClass->AdicionarBlocoResposta(b); });
  FBuffer.OnChange = [this] { DoLinesChange(); };
}

TZUZiPosPrinter::~TZUZiPosPrinter() {
  // The device's hook callbacks point into this object and use FHook, so they are detached while
  // both still exist.
  LiberarHook();
  FBuffer.OnChange = nullptr;
}

void TZUZiPosPrinter::RegistrarTags() {
  for (const auto& t : kPosTags) FTagProcessor.AddTags({t.Nome}, {t.Ajuda}, t.Bloco);
}

// The new driver is fully built before the old one is replaced, so a model with no case here
// throws and leaves the current driver in use. FModelo is not touched; the caller sets it after
// success.
void TZUZiPosPrinter::CriarDriver(TZUZiPosPrinterModelo modelo) {
  std::unique_ptr<TZUZiPosPrinterClass> novo;
  switch (modelo) {
    case ppTexto:
      novo = std::make_unique<TZUZiPosPrinterClass>(*this);
      // With both ratios at 1.0, condensed and expanded text count as many columns as normal text.
      novo->RazaoColunaFonte() = {1.0, 1.0};
      break;
    case ppEscPosEpson: novo = std::make_unique<TZUZiEscPosEpson>(*this); break;
    case ppEscBematech: novo = std::make_unique<TZUZiEscBematech>(*this); break;
    case ppEscDaruma: novo = std::make_unique<TZUZiEscDaruma>(*this); break;
    case ppEscVox: novo = std::make_unique<TZUZiEscElgin>(*this); break;
    case ppEscDiebold: novo = std::make_unique<TZUZiEscDiebold>(*this); break;
    case ppEscEpsonP2: novo = std::make_unique<TZUZiEscEpsonP2>(*this); break;
    case ppCustomPos: novo = std::make_unique<TZUZiEscCustomPos>(*this); break;
    case ppEscPosStar: novo = std::make_unique<TZUZiEscPosStar>(*this); break;
    case ppEscZJiang: novo = std::make_unique<TZUZiEscZJiang>(*this); break;
    case ppEscGPrinter: novo = std::make_unique<TZUZiEscGPrinter>(*this); break;
    case ppEscDatecs: novo = std::make_unique<TZUZiEscDatecs>(*this); break;
    case ppEscSunmi: novo = std::make_unique<TZUZiEscSunmi>(*this); break;
    default:
      throw EPosPrinterException("Modelo " + PosPrinterModeloNome(modelo) + " não disponível");
  }
  FDriverProprio = std::move(novo);
  FPosPrinterClass = FDriverProprio.get();
}

// An active printer is closed before its driver is swapped, and the caller has to activate it
// again. FModelo is assigned last, so an exception leaves the former model recorded, although the
// printer is then already closed.
void TZUZiPosPrinter::SetModelo(TZUZiPosPrinterModelo value) {
  if (value == FModelo) return;
  if (FAtivo) Desativar();
  GravarLog("SetModelo(" + PosPrinterModeloNome(value) + ")");
  if (value == ppExterno) {
    if (!FModeloExterno) throw EPosPrinterException("Nenhum Modelo Externo atribuído");
    // The application's send callback is remembered here because an external driver may put its
    // own in its place. It is given back when the external driver is left.
    FOnEnviarStringDeviceDefault = FOnEnviarStringDevice;
    FDriverProprio.reset();
    FPosPrinterClass = FModeloExterno;
  } else {
    // The callback is restored only when the external driver was the one in use; otherwise the
    // saved value could overwrite a callback set since then.
    if (FPosPrinterClass == FModeloExterno && FModeloExterno) FOnEnviarStringDevice = FOnEnviarStringDeviceDefault;
    CriarDriver(value);
  }
  FModelo = value;
}

// A non-null driver takes effect at once, and FModelo becomes ppExterno without a call to
// SetModelo. The printer keeps only the pointer and does not delete the driver, so the driver must
// outlive its use here. Passing null goes back to the text driver.
void TZUZiPosPrinter::SetModeloExterno(TZUZiPosPrinterClass* value) {
  if (value == FModeloExterno) return;
  GravarLog("SetModeloExterno()");
  if (!value) {
    // Must be read before the changes below. Once FModeloExterno is null, SetModelo's test for
    // leaving an external driver no longer matches, so this branch restores the callback and
    // builds the text driver itself.
    const bool eraExterno = FModelo == ppExterno;
    FModeloExterno = nullptr;
    if (eraExterno) {
      FOnEnviarStringDevice = FOnEnviarStringDeviceDefault;
      CriarDriver(ppTexto);
      FModelo = ppTexto;
    } else {
      SetModelo(ppTexto);
    }
    return;
  }
  FOnEnviarStringDeviceDefault = FOnEnviarStringDevice;
  FDriverProprio.reset();
  FModeloExterno = value;
  FPosPrinterClass = value;
  FModelo = ppExterno;
  FPosPrinterClass->Configurar();
}

int32_t TZUZiPosPrinter::ColunasFonteCondensada() const {
  // The ratio is the width of a condensed character relative to a normal one, and the fraction is
  // cut off. With 48 normal columns and a ratio of 0.75 the result is 64.
  return static_cast<int32_t>(FColunasFonteNormal / FPosPrinterClass->RazaoColunaFonte().Condensada);
}

int32_t TZUZiPosPrinter::ColunasFonteExpandida() const {
  // The same division with a ratio for wide characters: 48 columns at a ratio of 2 leave 24.
  return static_cast<int32_t>(FColunasFonteNormal / FPosPrinterClass->RazaoColunaFonte().Expandida);
}

int32_t TZUZiPosPrinter::Colunas() const {
  // Condensed is tested first, so it decides the width when both styles are on.
  if (FFonteStatus.Contains(ftCondensado)) return ColunasFonteCondensada();
  if (FFonteStatus.Contains(ftExpandido)) return ColunasFonteExpandida();
  return FColunasFonteNormal;
}

// Files, parallel ports and raw printer queues are treated as write-only. Status reads then return
// stApenasEscrita, while information reads throw.
bool TZUZiPosPrinter::PodeLerDaPorta() const {
  const auto t = FDevice->GetDeviceType();
  return t != dtFile && t != dtParallel && t != dtRawPrinter;
}

// ---- log ----------------------------------------------------------------------------

void TZUZiPosPrinter::GravarLog(const std::string& texto, bool traduz, bool adicionaTempo) {
  if (!FOnGravarLog && FArqLog.empty()) return;  // a whole receipt is logged several times over
  std::string linha = traduz ? TraduzirBytesLog(texto) : platform::Utf8ToAnsi(texto);
  // The callback gets the line without a time stamp. If it sets tratado, nothing goes to the file;
  // otherwise both receive the entry.
  bool tratado = false;
  if (FOnGravarLog) FOnGravarLog(linha, tratado);
  if (tratado || FArqLog.empty()) return;
  if (adicionaTempo) linha = "-- " + Carimbo(false) + " - " + linha;
  AcrescentaArquivoLog(FArqLog, linha + "\r\n");  // a log that cannot be written never fails the printer
}

// ---- lifecycle ----------------------------------------------------------------------

void TZUZiPosPrinter::Ativar() {
  // Repeated calls do nothing, which lets the read methods call Ativar without asking whether the
  // printer is already active.
  if (FAtivo) return;
  std::string banner = "\r\n" + kLinha80 + "\r\nATIVAR - " + Carimbo(true) + "\r\n  - Modelo.: " +
                       FPosPrinterClass->ModeloStr() + "\r\n  - TimeOut: " +
                       std::to_string(FDevice->GetTimeOutMilissegundos()) + " milissegundos\r\n  - Porta..: " +
                       FDevice->GetPorta() + "\r\n  - Tipo...: " + DeviceTypeName(FDevice->GetDeviceType()).substr(2);
  if (FDevice->IsSerialPort()) banner += "\r\n  - Params.: " + FDevice->DeviceToString(false);
  banner += "\r\n" + kLinha80 + "\r\n";
  GravarLog(banner, false, false);

  // This comes before the device is opened because, on a DLL port, opening already goes through
  // the hook. It may also change the model, which is simple here since FAtivo is still false.
  DetectarECriarHook();
  // Starts as a receipt printer, so a port for which detection finds nothing passes the check
  // below.
  TZUZiUSBHardwareType tipo = htPOSPrinter;
  int32_t protocolo = 0;
  FDevice->DetectarTipoEProtocoloDispositivoUSB(tipo, protocolo);
  if (static_cast<int32_t>(tipo) > static_cast<int32_t>(htPOSPrinter))
    throw EPosPrinterException("Porta: " + FDevice->GetPorta() + " não está conectada a uma Impressora");
  // Zero means that no protocol was detected and the chosen model stays. ppExterno and above are
  // excluded, since an external driver has to be supplied by the caller and cannot be built from a
  // number.
  if (protocolo > 0 && protocolo < static_cast<int32_t>(ppExterno))
    SetModelo(static_cast<TZUZiPosPrinterModelo>(protocolo));

  FDevice->Ativar();
  // Set only after the port has opened, so a failed open leaves the printer inactive and Ativar
  // can be tried again.
  FAtivo = true;
  FPosPrinterClass->Configurar();
  // A newly opened printer has not had its initialization command; the first EnviarStringDevice
  // will put it in front of the data.
  FInicializada = false;
  // -2 means not asked yet, and the first query then reads the printer. -1 means the port cannot
  // be read, and zero or more is the printer's answer.
  FTemGuilhotina = FTemCheque = FTemAutenticacao = FTemMICR = -2;
}

void TZUZiPosPrinter::Desativar() {
  if (!FAtivo) return;
  GravarLog("\r\n" + kLinha80 + "\r\nDESATIVAR - " + Carimbo(true) + "\r\n" + kLinha80 + "\r\n", false, false);
  // The device closes first; if that throws, FAtivo stays true and the call can be repeated.
  FDevice->Desativar();
  FAtivo = false;
  FInicializada = false;
  FTemGuilhotina = FTemCheque = FTemAutenticacao = FTemMICR = -2;
}

// The four callbacks are cleared before FHook is released because each of them dereferences it.
void TZUZiPosPrinter::LiberarHook() {
  if (!FHook) return;
  FDevice->SetHookAtivar(nullptr);
  FDevice->SetHookDesativar(nullptr);
  FDevice->SetHookEnviaString(nullptr);
  FDevice->SetHookLeString(nullptr);
  FHook.reset();
  FHookMarca.clear();
}

void TZUZiPosPrinter::DetectarECriarHook() {
  if (!FDevice->IsDLLPort()) {
    LiberarHook();
    return;
  }
  const std::string porta = platform::UpperAscii(FDevice->GetPorta());
  // The brand is whatever follows the first colon, in upper case and trimmed: a port "x: abc"
  // gives "ABC". Without a colon, or with nothing after it, the brand is searched for below.
  const size_t dois = porta.find(':');
  std::string marca = dois == std::string::npos ? "" : platform::Trim(porta.substr(dois + 1));
  if (marca.empty()) {
    // With no brand named, the first registered hook that says it can initialize is taken, so the
    // order of registration decides.
    for (const auto& h : PosPrinterHooks())
      if (h.CanInitilize && h.CanInitilize()) {
        marca = h.Brand;
        break;
      }
    if (marca.empty()) throw EPosPrinterException("Nenhuma biblioteca de modo USB encontrada");
  }
  // The same brand keeps the hook already in place, so activating again does not run Init a second
  // time.
  if (FHook && platform::SameText(FHookMarca, marca)) return;
  LiberarHook();
  const TZUZiPosPrinterHookClass* classe = nullptr;
  // There is no break, so the last entry wins when a brand is registered twice.
  for (const auto& h : PosPrinterHooks())
    if (platform::SameText(h.Brand, marca)) classe = &h;
  if (!classe) throw EPosPrinterException("Marca " + marca + ", não tem suporte em modo USB");
  FHook = classe->Criar();
  FHookMarca = classe->Brand;
  // The hook dictates the model, which overrides the one the caller had set.
  SetModelo(static_cast<TZUZiPosPrinterModelo>(FHook->PosPrinterModel()));
  FHook->Init();
  FDevice->SetHookAtivar([this](const std::string& p, const std::string&) { FHook->Open(p); });
  FDevice->SetHookDesativar([this](const std::string&) { FHook->Close(); });
  FDevice->SetHookEnviaString([this](const std::string& b) { FHook->WriteData(b); });
  FDevice->SetHookLeString([this](int32_t n, int32_t t, std::string& r) { r = FHook->ReadData(n, t); });
}

// Handles the port alone and leaves FAtivo as it is. Under FControlePorta the port opens and
// closes around each transmission while the printer still counts as active.
void TZUZiPosPrinter::AtivarPorta() {
  if (!FDevice->GetAtivo()) FDevice->Ativar();
  GravarLog("Ativando a porta: " + FDevice->GetPorta());
}

void TZUZiPosPrinter::DesativarPorta() {
  if (FDevice->GetAtivo()) FDevice->Desativar();
  GravarLog("Desativando a porta: " + FDevice->GetPorta());
  // After a non-serial port is closed, the next transmission carries the initialization command
  // again. A serial port keeps the flag across closing and reopening.
  if (!FDevice->IsSerialPort()) FInicializada = false;
}

// ---- printing -----------------------------------------------------------------------

std::string TZUZiPosPrinter::CodificarPaginaDeCodigo(const std::string& texto) const {
  if (FPaginaDeCodigo == pcUTF8) return texto;
  if (FPaginaDeCodigo != pcNone) return ConverterPagina(texto, NomeIconv(FPaginaDeCodigo));
  std::string r;
  r.reserve(texto.size());
  for (char32_t cp : platform::Utf8ToCodePoints(texto, platform::Utf8Rules::Shape)) {
    // Without a code page the output is plain ASCII. Accents are removed first, then anything
    // outside 0x20 to 0x7E except 8, 10 and 13 becomes a space; a tab (9) or an escape (27) in the
    // text therefore does not reach the printer.
    cp = text::LetraSemAcento(cp);
    r += (cp == 8 || cp == 10 || cp == 13 || (cp >= 0x20 && cp <= 0x7E)) ? static_cast<char>(cp) : ' ';
  }
  return r;
}

// The buffered lines are printed ahead of texto, and the buffer is emptied whether the job
// succeeds or fails. Encoding and line-break conversion come before tag decoding. With copias at
// zero or less nothing is sent, but the buffer is still consumed.
void TZUZiPosPrinter::Imprimir(const std::string& texto, bool pulaLinha, bool decodificarTags, bool codificarPagina,
                               int32_t copias) {
  // Callers send the whole receipt again after a refusal, so nothing of it may stay behind.
  try {
    if (!FAtivo) {
      if (!FControlePorta) throw EPosPrinterException("Não está Ativo");
      Ativar();
    }
    // A write-only port yields just stApenasEscrita, so none of these tests stops the job there.
    // When several conditions hold, the open cover is reported first, then missing paper.
    if (FVerificarImpressora) {
      const auto st = LerStatusImpressora(1);
      if (st.Contains(stTampaAberta)) throw EPosPrinterException("Impressora com Tampa Aberta");
      if (st.Contains(stSemPapel)) throw EPosPrinterException("Impressora Sem Papel");
      if (st.Contains(stOffLine)) throw EPosPrinterException("Impressora Desligada");
      if (st.Contains(stErro)) throw EPosPrinterException("Impressora em Erro");
    }
  } catch (...) {
    FBuffer.Clear();
    throw;
  }
  const std::string& pulo = FPosPrinterClass->Cmd().PuloDeLinha;
  std::string s;
  const auto& linhas = FBuffer.Linhas();
  // Breaks go between the buffered lines, not after the last one, so texto continues on that line:
  // lines "A" and "B" with texto "C" give "A", a break, then "BC".
  for (size_t i = 0; i < linhas.size(); ++i) {
    if (i) s += pulo;
    s += linhas[i];
  }
  // Emptied before anything is sent, so a failure on the way to the device cannot leave lines
  // behind to be printed twice.
  FBuffer.Clear();
  s += texto;

  GravarLog("Imprimir, Copias:" + std::to_string(copias) + ", DecodificarTags:" + SimNao(decodificarTags) +
            ", TraduzirTags:" + SimNao(FTagProcessor.GetTraduzirTags()));
  // Skips the conversion of the whole receipt when nobody would receive the entry.
  if (!FOnGravarLog && FArqLog.empty()) {
  } else {
    GravarLog(platform::Utf8ToAnsi(s), true);  // the text as the single-byte page shows it
  }
  // Encoding happens before the tags are decoded, so the command bytes that tags produce do not go
  // through the character conversion.
  if (codificarPagina) s = CodificarPaginaDeCodigo(s);
  // The two-character break is replaced before the single ones, so that a pair counts as one
  // break. With pulo as "\n", "a\r\nb\rc" becomes "a\nb\nc".
  if (pulo != "\r\n") SubstituirTodos(s, "\r\n", pulo);
  if (pulo != "\r") SubstituirTodos(s, "\r", pulo);
  if (pulo != "\n") SubstituirTodos(s, "\n", pulo);
  if (pulaLinha) s += pulo;
  if (decodificarTags) {
    // The driver can change the text in place on both sides of the decoding: first with the tags
    // still readable, then with the final bytes.
    FPosPrinterClass->AntesDecodificar(s);
    s = FTagProcessor.DecodificarTagsFormatacao(s);
    FPosPrinterClass->DepoisDecodificar(s);
  }
  for (int32_t i = 0; i < copias; ++i) EnviarStringDevice(s);
}

// The bytes are taken by value because the initialization command may be put in front of them. All
// output meets here, and under FControlePorta the port is closed again on success and on failure
// alike.
void TZUZiPosPrinter::EnviarStringDevice(std::string bytes) {
  if (bytes.empty()) return;
  try {
    if (!FDevice->GetAtivo()) AtivarPorta();
    if (!FInicializada) {
      const std::string ini = FPosPrinterClass->ComandoInicializa();
      // An empty initialization command, or one already inside the bytes, needs no prefix. A bare
      // reset command is sent as it is and leaves the flag off, because a reset would undo an
      // initialization sent just before it.
      if (ini.empty() || bytes.find(ini) != std::string::npos) {
        FInicializada = true;
      } else if (bytes != FPosPrinterClass->Cmd().Zera) {
        GravarLog("EnviarStringDevice - Inicializando: " + ini, true);
        bytes = ini + bytes;
        FInicializada = true;
      }
    }
    // A callback that sets tratado has taken charge of the delivery, and the device is then not
    // written to.
    bool tratado = false;
    if (FOnEnviarStringDevice) FOnEnviarStringDevice(bytes, tratado);
    if (tratado) {
      GravarLog("OnEnviarStringDevice(" + bytes + ")", true);
    } else {
      GravarLog("EnviarStringDevice(" + bytes + ")", true);
      FDevice->EnviaString(bytes);
    }
  } catch (...) {
    // The port is released before the exception goes on, so the next attempt starts with a fresh
    // open.
    if (FControlePorta) DesativarPorta();
    throw;
  }
  if (FControlePorta) DesativarPorta();
}

void TZUZiPosPrinter::DoLinesChange() {
  // Zero turns automatic printing off. The limit has to be exceeded, not just reached: with
  // FLinhasBuffer at 5, the sixth line triggers the print.
  if (FLinhasBuffer > 0 && FBuffer.Count() > FLinhasBuffer) {
    GravarLog("Esvaziando Buffer: " + std::to_string(FBuffer.Count()) + " linhas");
    Imprimir("", false, true, true, 1);
  }
}

void TZUZiPosPrinter::ImprimirCmd(const std::string& bytes) {
  // Waiting lines go out first, so a cut or a drawer command cannot overtake text added before it.
  // An empty command still flushes them.
  if (FBuffer.Count() > 0) Imprimir("", false, true, true, 1);
  if (!bytes.empty()) EnviarStringDevice(bytes);
}

void TZUZiPosPrinter::Zerar() {
  GravarLog("Zerar");
  ImprimirCmd(FPosPrinterClass->Cmd().Zera);
  // The reset clears the printer's settings, so the flag is dropped and Inicializar sends the
  // initialization command at once. Compare Reset, which leaves that to the next transmission.
  FInicializada = false;
  FFonteStatus = {ftNormal};
  Inicializar();
}

void TZUZiPosPrinter::Inicializar() {
  GravarLog("Inicializar");
  ImprimirCmd(FPosPrinterClass->ComandoInicializa());
  FInicializada = true;
}

void TZUZiPosPrinter::Reset() {
  GravarLog("Reset");
  ImprimirCmd(FPosPrinterClass->Cmd().Zera);
  FInicializada = false;
  // The choice of font B outlives this reset in the recorded state, whereas Zerar forgets it.
  const bool fonteB = FFonteStatus.Contains(ftFonteB);
  FFonteStatus = {ftNormal};
  FFonteStatus.Set(ftFonteB, fonteB);
}

void TZUZiPosPrinter::PularLinhas(int32_t numLinhas) {
  GravarLog("PularLinhas(" + std::to_string(numLinhas) + ")");
  // Zero does not mean no feed; it stands for the configured gap between receipts.
  if (numLinhas == 0) numLinhas = FLinhasEntreCupons;
  ImprimirCmd(FPosPrinterClass->ComandoPuloLinhas(numLinhas));
}

void TZUZiPosPrinter::CortarPapel(bool parcial, bool aguarda) {
  GravarLog(std::string("CortarPapel(") + (parcial ? "Parcial" : "Total") + ")");
  ImprimirCmd(parcial ? FPosPrinterClass->Cmd().CorteParcial : FPosPrinterClass->Cmd().CorteTotal);
  if (aguarda) std::this_thread::sleep_for(kPausaCorte);
}

void TZUZiPosPrinter::AbrirGaveta(int32_t numGaveta) {
  GravarLog("AbrirGaveta");
  ImprimirCmd(FPosPrinterClass->ComandoGaveta(numGaveta));
  // Every call blocks the calling thread for half a second after the command is sent.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

// ---- reading from the printer ---------------------------------------------------------

std::string TZUZiPosPrinter::TxRx(const std::string& cmd, uint8_t bytesToRead, int32_t aTimeOut,
                                  bool waitForTerminator) {
  // Only the input is dropped: the channel's purge would also throw away the part of the
  // last receipt still waiting in the port's output queue.
  if (const int32_t velhos = FDevice->BytesParaLer(); velhos > 0) FDevice->LeString(1, velhos, "");
  GravarLog("TX -> " + cmd, true);
  // A zero argument means the device's own limit. TCP ports get at least 1500 ms, so a request for
  // 500 there waits up to 1500.
  int32_t timeOut = aTimeOut == 0 ? FDevice->GetTimeOutMilissegundos() : aTimeOut;
  if (FDevice->IsTCPPort()) timeOut = std::max(timeOut, 1500);
  // Both settings belong to the shared device and are changed just for this exchange. They are put
  // back on the normal path and in the catch block, so later output keeps its own timing.
  const int32_t timeOutAntes = FDevice->GetTimeOutMilissegundos();
  const int32_t pausaAntes = FDevice->GetSendBytesInterval();
  std::string resposta;
  try {
    FDevice->SetTimeOutMilissegundos(timeOut);
    if (!cmd.empty()) {
      FDevice->SetSendBytesInterval(0);
      FDevice->EnviaString(cmd);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // bytesToRead has two meanings. Normally it is the number of bytes expected; with
    // waitForTerminator it is the code of the closing character, so 0 then means to read up to a
    // NUL byte.
    if (waitForTerminator)
      resposta = FDevice->LeString(timeOut, 0, std::string(1, static_cast<char>(bytesToRead)));
    else
      resposta = FDevice->LeString(timeOut, bytesToRead, "");
  } catch (...) {
    FDevice->SetTimeOutMilissegundos(timeOutAntes);
    FDevice->SetSendBytesInterval(pausaAntes);
    throw;
  }
  FDevice->SetTimeOutMilissegundos(timeOutAntes);
  FDevice->SetSendBytesInterval(pausaAntes);
  GravarLog("RX <- " + resposta, true);
  return resposta;
}

TZUZiPosPrinterStatus TZUZiPosPrinter::LerStatusImpressora(int32_t tentativas) {
  // Zero or negative counts still give one attempt.
  tentativas = std::max(tentativas, 1);
  GravarLog("LerStatusImpressora( " + std::to_string(tentativas) + " )");
  if (!PodeLerDaPorta()) return {stApenasEscrita};
  const bool ativoAntes = FAtivo;
  TZUZiPosPrinterStatus status;
  // Returns the printer to the state it was found in, on success and on failure. A caller with an
  // active printer, such as Imprimir, finds it still active, though under FControlePorta the port
  // itself is closed and the next transmission reopens it.
  auto restaurar = [&] {
    SetAtivo(ativoAntes);
    if (FControlePorta) DesativarPorta();
  };
  try {
    Ativar();
    AtivarPorta();
    for (int32_t i = 0; i < tentativas; ++i) {
      // Cleared for each attempt, so the read error of a failed try does not stay in the result of
      // a good one.
      status = {};
      FPosPrinterClass->LerStatus(status);
      if (!status.Contains(stErroLeitura)) break;
    }
    // Applied once, after the loop; inside it, a second attempt could be inverted on top of the
    // first. It suits drawers whose sensor reports the opposite level.
    if (FConfigGaveta.SinalInvertido) status.Set(stGavetaAberta, !status.Contains(stGavetaAberta));
  } catch (...) {
    restaurar();
    throw;
  }
  restaurar();
  std::string nomes;
  for (int i = 0; i <= static_cast<int>(stBOF); ++i)
    if (status.Contains(static_cast<TZUZiPosTipoStatus>(i)))
      nomes += PosTipoStatusNome(static_cast<TZUZiPosTipoStatus>(i)) + ", ";
  if (!nomes.empty()) GravarLog("   " + nomes);
  return status;
}

std::string TZUZiPosPrinter::LerInfoImpressora() {
  GravarLog("LerInfoImpressora");
  // Unlike LerStatusImpressora, which has a flag for write-only ports, this has no answer to give
  // for them and throws.
  if (!PodeLerDaPorta())
    throw EPosPrinterException("Leitura de Informações não disponível na porta: " +
                               DeviceTypeName(FDevice->GetDeviceType()));
  const bool ativoAntes = FAtivo;
  auto restaurar = [&] {
    SetAtivo(ativoAntes);
    if (FControlePorta) DesativarPorta();
  };
  std::string r;
  try {
    Ativar();
    AtivarPorta();
    r = FPosPrinterClass->LerInfo();
  } catch (...) {
    restaurar();
    throw;
  }
  restaurar();
  if (!r.empty()) GravarLog("   " + r);
  return r;
}

void TZUZiPosPrinter::LerInfoDispositivos() {
  if (!PodeLerDaPorta()) {
    FTemGuilhotina = FTemCheque = FTemAutenticacao = FTemMICR = -1;
    return;
  }
  // The reply is fetched completely before the fields are filled, because an activation on the way
  // sets all four back to -2.
  const std::string info = LerInfoImpressora();
  auto valor = [&](const std::string& nome) {
    int32_t n = 0;
    // A missing or non-numeric value counts as 0, which also marks the capability as asked, so it
    // is not read again until the next activation or deactivation.
    return TryInt(ValorInfo(info, nome), n) ? n : 0;
  };
  FTemGuilhotina = valor("Guilhotina");
  FTemCheque = valor("Cheque");
  FTemAutenticacao = valor("Autenticacao");
  FTemMICR = valor(" MICR");
}

void TZUZiPosPrinter::LerCapacidade(int32_t& campo) {
  // One read fills all four capabilities, so asking for a second one costs no further traffic. The
  // -1 of an unreadable port is not below the limit and is returned as it stands.
  if (campo < -1) LerInfoDispositivos();
}

// The comma operator finishes the left side first, so the field is returned after any refresh.
int32_t TZUZiPosPrinter::TemGuilhotina() { return LerCapacidade(FTemGuilhotina), FTemGuilhotina; }
int32_t TZUZiPosPrinter::TemCheque() { return LerCapacidade(FTemCheque), FTemCheque; }
int32_t TZUZiPosPrinter::TemAutenticacao() { return LerCapacidade(FTemAutenticacao), FTemAutenticacao; }
int32_t TZUZiPosPrinter::TemMICR() { return LerCapacidade(FTemMICR), FTemMICR; }

// ---- images and logos ---------------------------------------------------------------

bool TZUZiPosPrinter::ValidaLogoBmp(const std::string& arquivo) {
  const std::string nome = platform::Trim(arquivo);
  if (nome.empty()) return false;
  std::ifstream in(nome, std::ios::binary);
  if (!in) return false;
  // The check needs just the start of the file. A shorter file is cut to what was read, so IsBMP
  // does not see padding zeros as header data.
  std::string cabecalho(30, '\0');
  in.read(cabecalho.data(), 30);
  cabecalho.resize(static_cast<size_t>(in.gcount()));
  return IsBMP(cabecalho, true);
}

void TZUZiPosPrinter::ImprimirImagemArquivo(const std::string& arquivo) {
  // A bad file is logged and skipped without an exception, so the caller is not told. Buffered
  // lines also stay where they are in that case.
  if (!ValidaLogoBmp(arquivo)) {
    GravarLog("ImprimirImagemArquivo( " + arquivo + " ) é inválido");
    return;
  }
  GravarLog("ImprimirImagemArquivo( " + arquivo + " )");
  ImprimirCmd(FPosPrinterClass->ComandoImprimirImagemArquivo(arquivo));
}

void TZUZiPosPrinter::ImprimirImagemStream(const std::string& stream) {
  GravarLog("ImprimirImagemStream( " + std::to_string(stream.size()) + " bytes )");
  ImprimirCmd(FPosPrinterClass->ComandoImprimirImagemStream(stream));
}

void TZUZiPosPrinter::ImprimirImagemRasterStr(const std::string& raster, int32_t width, int32_t height) {
  GravarLog("ImprimirImagemRasterStr( " + std::to_string(raster.size()) + " bytes, " + std::to_string(width) + ", " +
            std::to_string(height) + " )");
  ImprimirCmd(FPosPrinterClass->ComandoImprimirImagemRasterStr(raster, width, height));
}

// A negative code keeps the stored one. Other values are reduced to a byte, so 256 becomes 0, and
// they remain in FConfigLogo for later logo commands and tags.
void TZUZiPosPrinter::AjustarKeyCodes(int32_t aKC1, int32_t aKC2) {
  if (aKC1 >= 0) FConfigLogo.KeyCode1 = static_cast<uint8_t>(aKC1);
  if (aKC2 >= 0) FConfigLogo.KeyCode2 = static_cast<uint8_t>(aKC2);
}

void TZUZiPosPrinter::ImprimirLogo(int32_t aKC1, int32_t aKC2, int32_t aFatorX, int32_t aFatorY) {
  GravarLog("ImprimirLogo( " + std::to_string(aKC1) + ", " + std::to_string(aKC2) + ", " + std::to_string(aFatorX) +
            ", " + std::to_string(aFatorY) + " )");
  AjustarKeyCodes(aKC1, aKC2);
  // The scale factors follow the same rule as the key codes: negative keeps the present value, and
  // a new value stays for later logos.
  if (aFatorX >= 0) FConfigLogo.FatorX = static_cast<uint8_t>(aFatorX);
  if (aFatorY >= 0) FConfigLogo.FatorY = static_cast<uint8_t>(aFatorY);
  ImprimirCmd(FPosPrinterClass->ComandoLogo());
}

void TZUZiPosPrinter::GravarLogoArquivo(const std::string& arquivo, int32_t aKC1, int32_t aKC2) {
  GravarLog("GravarLogoArquivo( " + arquivo + ", " + std::to_string(aKC1) + ", " + std::to_string(aKC2) + " )");
  AjustarKeyCodes(aKC1, aKC2);
  ImprimirCmd(FPosPrinterClass->ComandoGravarLogoArquivo(arquivo));
}

void TZUZiPosPrinter::GravarLogoStream(const std::string& stream, int32_t aKC1, int32_t aKC2) {
  GravarLog("GravarLogoStream( " + std::to_string(stream.size()) + " bytes, " + std::to_string(aKC1) + ", " +
            std::to_string(aKC2) + " )");
  AjustarKeyCodes(aKC1, aKC2);
  ImprimirCmd(FPosPrinterClass->ComandoGravarLogoStream(stream));
}

void TZUZiPosPrinter::ApagarLogo(int32_t aKC1, int32_t aKC2) {
  GravarLog("ApagarLogo( " + std::to_string(aKC1) + ", " + std::to_string(aKC2) + " )");
  AjustarKeyCodes(aKC1, aKC2);
  ImprimirCmd(FPosPrinterClass->ComandoApagarLogo());
}

// Resolves a name to its real path and accepts it only below GetPathAtual or one of
// FPastasImagens. It throws for a place outside them and for anything that is not a regular file.
std::string TZUZiPosPrinter::ArquivoImagemPermitido(const std::string& nome) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path caminho(nome);
  if (caminho.is_relative()) caminho = fs::path(core::GetPathAtual()) / caminho;
  // Resolves links and ".." parts before the comparison, so the test applies to the place where
  // the file really is and not to how its name was written.
  const fs::path real = fs::weakly_canonical(caminho, ec);
  auto dentro = [&](const std::string& pasta) {
    std::error_code e2;
    if (pasta.empty()) return false;
    const fs::path base = fs::canonical(pasta, e2);
    if (e2) return false;
    // The relative path shows the containment. With base /app, /app/img/a.bmp gives img/a.bmp and
    // passes, while /apps/a.bmp gives ../apps/a.bmp and is refused, which a comparison of text
    // prefixes would miss. "." is the folder itself.
    const auto rel = real.lexically_relative(base);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
  };
  bool permitido = !ec && dentro(core::GetPathAtual());
  for (const auto& p : FPastasImagens) permitido = permitido || (!ec && dentro(p));
  if (!permitido)
    throw EPosPrinterException("Arquivo: " + nome + " fora das pastas permitidas para imagens");
  if (!fs::is_regular_file(real, ec)) throw EPosPrinterException("Arquivo: " + nome + " não encontrado");
  // Returns the resolved path, so the driver opens the same path that was checked and not the name
  // as given.
  return real.string();
}

std::string TZUZiPosPrinter::ProcessarComandoBMP(const std::string& conteudo) {
  const std::string c = platform::Trim(conteudo);
  if (c.empty()) return "";
  const std::string inicio = c.substr(0, 10);
  // Content may be rows of 0 and 1, Base64 data or a file name. The rows are tested first because
  // digits alone can also pass as Base64.
  if (inicio.find_first_not_of("01") == std::string::npos) {
    std::vector<std::string> linhas;
    size_t i = 0;
    // Both break characters end a row, and empty pieces are skipped, so "01\r\n10" gives two rows.
    // The index ends one past the size, which also closes a last row without a break.
    while (i <= c.size()) {
      size_t fim = c.find_first_of("\r\n", i);
      if (fim == std::string::npos) fim = c.size();
      if (fim > i) linhas.push_back(platform::Trim(c.substr(i, fim - i)));
      i = fim + 1;
    }
    std::string raster;
    int32_t w = 0, h = 0;
    AscIIToRasterStr(linhas, w, h, raster);
    if (raster.empty() || w <= 0 || h <= 0) return "";
    return FPosPrinterClass->ComandoImprimirImagemRasterStr(raster, w, h);
  }
  if (EhBase64(c)) return FPosPrinterClass->ComandoImprimirImagemStream(core::DecodeBase64(c));
  // A file name: only files of the program's folder or of the folders set for images.
  return FPosPrinterClass->ComandoImprimirImagemArquivo(ArquivoImagemPermitido(c));
}

// ---- page mode and heights ------------------------------------------------------------

int32_t TZUZiPosPrinter::CalcularAlturaTexto(int32_t linhas) const {
  // Zero spacing stands for a default of 60, and two units are added per line: three lines at the
  // default give 3 * 62 = 186.
  const int32_t espaco = FEspacoEntreLinhas == 0 ? 60 : FEspacoEntreLinhas;
  return linhas * (espaco + 2);
}

int32_t TZUZiPosPrinter::CalcularAlturaQRCodeAlfaNumM(const std::string& qrCodeData) const {
  // Each limit is exclusive and selects the modules per side; ten more are added and the sum is
  // multiplied by 8. 19 bytes give (21 + 10) * 8 = 248, while 20 bytes fall into the next row and
  // give 280. From 600 bytes on it throws.
  static const struct {
    size_t limite;
    int32_t modulos;
  } tabela[] = {{20, 21},  {38, 25},  {61, 29},  {90, 33},  {122, 37}, {154, 41}, {178, 45}, {221, 49},
                {262, 53}, {311, 57}, {366, 61}, {419, 65}, {483, 69}, {528, 73}, {600, 77}};
  for (const auto& t : tabela)
    if (qrCodeData.size() < t.limite) return (t.modulos + 10) * 8;
  throw EPosPrinterException("QRCode muito grande");
}

// Returns tag text, not device bytes, so it has to pass through Imprimir with tag decoding on. The
// closing tag is last because it produces the command from the values that the earlier blocks have
// stored.
std::string TZUZiPosPrinter::ConfigurarRegiaoModoPagina(int32_t aEsquerda, int32_t aTopo, int32_t aAltura,
                                                        int32_t aLargura, TZUZiPosDirecao aDirecao) {
  auto par = [](const std::string& tag, int32_t v) { return "<" + tag + ">" + std::to_string(v) + "</" + tag + ">"; };
  return par("mp_direcao", static_cast<int32_t>(aDirecao)) + par("mp_esquerda", aEsquerda) + par("mp_topo", aTopo) +
         par("mp_altura", aAltura) + par("mp_largura", aLargura) + par("mp_espaco", FEspacoEntreLinhas) +
         "</mp_configurar>";
}

void TZUZiPosPrinter::RetornarTags(std::vector<std::string>& lista, bool incluiAjuda) {
  FTagProcessor.RetornarTags(lista, incluiAjuda);
}

void TZUZiPosPrinter::ImprimirTags() {
  GravarLog("ImprimirTags");
  std::vector<std::string> tags;
  RetornarTags(tags, true);
  auto fill = FBuffer.OnChange;
  FBuffer.OnChange = nullptr;  // one print job, whatever LinhasBuffer says
  // Lines that were already waiting are discarded, not printed with the list.
  FBuffer.Clear();
  // The listed names must appear on paper as text, so tag translation is switched off around them
  // and on again before the cut.
  FBuffer.Add("</zera><c><ignorar_tags>");
  for (const auto& t : tags) FBuffer.Add(t);
  FBuffer.Add("</ignorar_tags>");
  FBuffer.Add("</corte_total>");
  FBuffer.OnChange = fill;
  Imprimir("", false, true, true, 1);
}

// ---- tag translation ------------------------------------------------------------------

void TZUZiPosPrinter::DoTraduzirTag(const std::string& tag, std::string& resposta) {
  resposta.clear();
  // An unsupported tag vanishes from the output and leaves the recorded state alone, since the
  // printer does not change either.
  if (FPosPrinterClass->TagNaoSuportada(tag)) return;
  // The driver has the first say and the common translation is the fallback. A tag unknown to both
  // becomes an empty string.
  if (!FPosPrinterClass->TraduzirTag(tag, resposta)) {
    const auto it = MapaTags().find(tag);
    if (it != MapaTags().end()) resposta = TraduzirTagPadrao(it->second);
  }
  // The state changes after the translation and also when the driver supplied it. Later tags, such
  // as the ruled lines, then get the width that this one has set.
  AjustarEstadoFonteAlinhamento(tag);
  GravarLog("TraduzirTag(" + tag + ") -> " + resposta, true);
}

std::string TZUZiPosPrinter::TraduzirTagPadrao(TZUZiPosTagId id) {
  auto& d = *FPosPrinterClass;
  const auto& cmd = d.Cmd();
  using enum TZUZiPosTagId;
  // The paper is fed before the cut so that the last lines clear the blade. With FCortaPapel off
  // the feed still happens, which keeps receipts apart.
  auto corte = [&](bool parcial) {
    std::string r = d.ComandoPuloLinhas(FLinhasEntreCupons);
    if (FCortaPapel) r += parcial ? cmd.CorteParcial : cmd.CorteTotal;
    return r;
  };
  switch (id) {
    case LigaExpandido: return d.ComandoFonte(ftExpandido, true);
    case DesligaExpandido: return d.ComandoFonte(ftExpandido, false);
    case LigaAlturaDupla: return d.ComandoFonte(ftAlturaDupla, true);
    case DesligaAlturaDupla: return d.ComandoFonte(ftAlturaDupla, false);
    case LigaNegrito: return d.ComandoFonte(ftNegrito, true);
    case DesligaNegrito: return d.ComandoFonte(ftNegrito, false);
    case LigaSublinhado: return d.ComandoFonte(ftSublinhado, true);
    case DesligaSublinhado: return d.ComandoFonte(ftSublinhado, false);
    case LigaCondensado: return d.ComandoFonte(ftCondensado, true);
    case DesligaCondensado: return d.ComandoFonte(ftCondensado, false);
    case LigaItalico: return d.ComandoFonte(ftItalico, true);
    case DesligaItalico: return d.ComandoFonte(ftItalico, false);
    case FonteNormal: return cmd.FonteNormal;
    case FonteA: return d.ComandoFonte(ftFonteB, false);
    case FonteB: return d.ComandoFonte(ftFonteB, true);
    case LigaInvertido: return d.ComandoFonte(ftInvertido, true);
    case DesligaInvertido: return d.ComandoFonte(ftInvertido, false);
    case AlinhadoEsquerda: return cmd.AlinhadoEsquerda;
    case AlinhadoCentro: return cmd.AlinhadoCentro;
    case AlinhadoDireita: return cmd.AlinhadoDireita;
    // The rule is as wide as the current font allows: 48 normal columns give 48 dashes, or 24
    // while expanded text with a ratio of 2 is on. The lower bound of zero prevents a negative
    // count from turning into a huge size.
    case LinhaSimples: return std::string(static_cast<size_t>(std::max(Colunas(), 0)), '-');
    case LinhaDupla: return std::string(static_cast<size_t>(std::max(Colunas(), 0)), '=');
    case PularLinhas: return d.ComandoPuloLinhas(FLinhasEntreCupons);
    case Logo: return FConfigLogo.IgnorarLogo ? "" : d.ComandoLogo();
    case Corte: return corte(FTipoCorte == ctParcial);
    case CorteParcial: return corte(true);
    case CorteTotal: return corte(false);
    case AbreGaveta: return d.ComandoGaveta(1);
    case Beep: return cmd.Beep;
    // The initialization command travels along with the reset, which is why
    // AjustarEstadoFonteAlinhamento marks the printer as initialized for this tag and not for the
    // plain reset.
    case Zera: return cmd.Zera + d.ComandoInicializa();
    case PuloDeLinha: return d.ComandoPuloLinhas(1);
    case RetornoDeCarro: return "\r";
    case Reset: return cmd.Zera;
    case LigaModoPagina: return cmd.LigaModoPagina;
    // The page is printed before the mode is left, so that what was composed in it comes out
    // first.
    case DesligaModoPagina: return cmd.ImprimePagina + cmd.DesligaModoPagina;
    case ImprimePagina: return cmd.ImprimePagina;
    case MPConfigurar: return d.ComandoConfiguraModoPagina();
    default: return "";
  }
}

// Records what the translated tags have set on the printer. Colunas reads these flags for line and
// padding widths, so a font tag missing from this table would leave those widths wrong.
void TZUZiPosPrinter::AjustarEstadoFonteAlinhamento(const std::string& tag) {
  static const struct {
    const char* tag;
    TZUZiPosTipoFonte fonte;
    bool ligar;
  } fontes[] = {{"<e>", ftExpandido, true},     {"</e>", ftExpandido, false},    {"<a>", ftAlturaDupla, true},
                {"</a>", ftAlturaDupla, false}, {"<n>", ftNegrito, true},        {"</n>", ftNegrito, false},
                {"<s>", ftSublinhado, true},    {"</s>", ftSublinhado, false},   {"<c>", ftCondensado, true},
                {"</c>", ftCondensado, false},  {"<i>", ftItalico, true},        {"</i>", ftItalico, false},
                {"<in>", ftInvertido, true},    {"</in>", ftInvertido, false},   {"</fa>", ftFonteB, false},
                {"</fb>", ftFonteB, true}};
  for (const auto& f : fontes)
    if (tag == f.tag) {
      FFonteStatus.Set(f.fonte, f.ligar);
      return;
    }
  if (tag == "</ae>") FTipoAlinhamento = alEsquerda;
  else if (tag == "</ce>") FTipoAlinhamento = alCentro;
  else if (tag == "</ad>") FTipoAlinhamento = alDireita;
  else if (tag == "<mp>") FModoPaginaLigado = true;
  else if (tag == "</mp>") FModoPaginaLigado = false;
  else if (tag == "</fn>") FFonteStatus = {ftNormal};
  else if (tag == "</zera>" || tag == "</reset>") {
    FInicializada = tag == "</zera>";
    // Font B is carried over a reset, while the normal-font tag above clears it together with
    // every other style.
    const bool fonteB = FFonteStatus.Contains(ftFonteB);
    FFonteStatus = {ftNormal};
    FFonteStatus.Set(ftFonteB, fonteB);
  }
}

void TZUZiPosPrinter::DoTraduzirTagBloco(const std::string& tag, const std::string& conteudo, std::string& resposta) {
  // The content is the fallback result, so a block that is unsupported or unknown prints its text
  // without the effect.
  resposta = conteudo;
  if (FPosPrinterClass->TagNaoSuportada(tag)) return;
  if (!FPosPrinterClass->TraduzirTagBloco(tag, conteudo, resposta)) {
    const auto it = MapaTags().find(tag);
    if (it != MapaTags().end()) resposta = TraduzirTagBlocoPadrao(it->second, tag, conteudo);
  }
  GravarLog("TraduzirTagBloco(" + tag + ", " + conteudo + ") -> " + resposta, true);
}

// Blocks either yield printable bytes or change a setting and return an empty string, which keeps
// their content off the paper. Settings persist, so they affect blocks translated afterwards and
// also later print jobs.
std::string TZUZiPosPrinter::TraduzirTagBlocoPadrao(TZUZiPosTagId id, const std::string& tag,
                                                    const std::string& conteudo) {
  auto& d = *FPosPrinterClass;
  using enum TZUZiPosTagId;
  const auto colunas = static_cast<size_t>(std::max(Colunas(), 0));
  // Cutting to the line width also guards the subtractions below: the sizes are unsigned, and
  // longer content would wrap around. The length is counted in bytes, which equals columns in a
  // single-byte page.
  const std::string cortado = conteudo.substr(0, colunas);
  // Content that is not a number leaves the setting as it was. byteDe follows the same rule but
  // keeps the low eight bits, so 300 becomes 44.
  auto inteiro = [&](int32_t& destino) {
    int32_t n;
    if (TryInt(conteudo, n)) destino = n;
  };
  auto byteDe = [&](uint8_t& destino) {
    int32_t n;
    if (TryInt(conteudo, n)) destino = static_cast<uint8_t>(n & 0xFF);
  };
  switch (id) {
    case BlocoDireita: return std::string(colunas - cortado.size(), ' ') + cortado;
    case BlocoEsquerda: return cortado + std::string(colunas - cortado.size(), ' ');
    case BlocoCentro: {
      // An odd remainder puts the extra space on the right: "abc" in 10 columns gets 3 spaces
      // before and 4 after.
      const size_t antes = (colunas - cortado.size()) / 2;
      return std::string(antes, ' ') + cortado + std::string(colunas - cortado.size() - antes, ' ');
    }
    case EAN8: case EAN13: case Std: case Inter: case Code11: case Code39: case Code93: case Code128: case UPCA:
    case UPCE: case CodaBar: case MSI: case Code128a: case Code128b: case Code128c:
      return d.ComandoCodBarras(tag, AjustarCodBarras(tag, conteudo));
    case QRCode: return d.ComandoQrCode(conteudo);
    case AbreGavetaEspecifica: {
      int32_t n = 1;
      TryInt(conteudo, n);
      return d.ComandoGaveta(n);
    }
    case BarraMostrar: {
      bool b;
      if (TryStrToBool(conteudo, b)) FConfigBarras.MostrarCodigo = b;
      return "";
    }
    case BarraLargura: inteiro(FConfigBarras.LarguraLinha); return "";
    case BarraAltura: inteiro(FConfigBarras.Altura); return "";
    case QRCodeTipo: {
      // Starts from the present value and goes back through the setter, so unreadable content sets
      // the same value again.
      int32_t n = FConfigQRCode.GetTipo();
      inteiro(n);
      FConfigQRCode.SetTipo(n);
      return "";
    }
    case QRCodeLargura: {
      int32_t n = FConfigQRCode.GetLarguraModulo();
      inteiro(n);
      FConfigQRCode.SetLarguraModulo(n);
      return "";
    }
    case QRCodeError: {
      int32_t n = FConfigQRCode.GetErrorLevel();
      inteiro(n);
      FConfigQRCode.SetErrorLevel(n);
      return "";
    }
    case BMP: return ProcessarComandoBMP(conteudo);
    case MPDirecao: {
      int32_t n = 0;
      // Only 0 to 3 are accepted; anything else falls back to 0 so that the cast gets a number in
      // range.
      if (!TryInt(conteudo, n) || n < 0 || n > 3) n = 0;
      FConfigModoPagina.Direcao = static_cast<TZUZiPosDirecao>(n);
      return "";
    }
    case MPEsquerda: inteiro(FConfigModoPagina.Esquerda); return "";
    case MPTopo: inteiro(FConfigModoPagina.Topo); return "";
    case MPLargura: inteiro(FConfigModoPagina.Largura); return "";
    case MPAltura: inteiro(FConfigModoPagina.Altura); return "";
    case MPEspaco: byteDe(FConfigModoPagina.EspacoEntreLinhas); return "";
    case MPPosicao: {
      const size_t virgula = conteudo.find(',');
      TPoint p;
      // "120,40" gives X = 120 and Y = 40. Without a comma the whole content is X and Y becomes 0;
      // a part that is not a number also becomes 0.
      if (!TryInt(conteudo.substr(0, virgula), p.X)) p.X = 0;
      if (virgula == std::string::npos || !TryInt(conteudo.substr(virgula + 1), p.Y)) p.Y = 0;
      return d.ComandoPosicionaModoPagina(p);
    }
    case LogoImprimir: {
      bool b;
      // The tag says whether to print while the field says whether to ignore, hence the negation.
      // "0" makes later logo tags produce nothing.
      if (TryStrToBool(conteudo, b)) FConfigLogo.IgnorarLogo = !b;
      return "";
    }
    case LogoKC1: byteDe(FConfigLogo.KeyCode1); return "";
    case LogoKC2: byteDe(FConfigLogo.KeyCode2); return "";
    case LogoFatorX: byteDe(FConfigLogo.FatorX); return "";
    case LogoFatorY: byteDe(FConfigLogo.FatorY); return "";
    default: return conteudo;
  }
}

}  // namespace vx::devices
