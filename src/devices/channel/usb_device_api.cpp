/*
 * Lists USB devices by walking sysfs, names them from an ID table and exchanges bytes with the
 * node of the chosen one. A search fills a list whose devices look up their model, kind and
 * protocol in that list's table on first use. Connect searches when the list is empty, turns a
 * name or path into a node and opens it; sending and receiving need that open handle. Waits are
 * bounded by steady-clock deadlines, and the counted and terminated reads share one buffer, so
 * surplus bytes of one call serve the next.
 */
#include "devices/channel/usb_device_api.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "core/settings/paths.h"
#include "devices/channel/arquivo_log.h"
#include "devices/channel/device.h"
#include "devices/channel/usb_id_table.h"
#include "platform/datetime.h"
#include "platform/text.h"

namespace vx::devices {

namespace {

namespace fs = std::filesystem;
using RelogioUSB = std::chrono::steady_clock;

// Guards gRaizUSB; the reader returns a copy made under the lock, so a later change cannot touch a
// string in use.
std::mutex gRaizUSBMutex;
std::string gRaizUSB;

// An empty string is refused too, so a blank or unreadable ID file ends as an invalid ID.
bool EhHexUSB(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return platform::HexDigitValue(c) >= 0; });
}

// Gives the first line without surrounding blanks, or an empty string when the file cannot be
// opened.
std::string LerLinhaUSB(const fs::path& arquivo) {
  std::ifstream in(arquivo);
  std::string linha;
  std::getline(in, linha);
  return platform::Trim(linha);
}

// Directory order is unspecified, so sorting keeps list indexes and the choice of the first node
// repeatable. The order is textual: lp10 comes before lp2. A missing folder gives an empty list,
// not an exception.
std::vector<fs::path> EntradasOrdenadasUSB(const fs::path& pasta) {
  std::vector<fs::path> r;
  std::error_code ec;
  for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) r.push_back(it->path());
  std::sort(r.begin(), r.end());
  return r;
}

// Eight hexadecimal digits, padded with zeros: ENOENT, which is 2, becomes 00000002.
std::string HexErroUSB(int erro) {
  char s[16];
  std::snprintf(s, sizeof s, "%08X", static_cast<unsigned>(erro));
  return s;
}

// Never below zero, because poll takes a negative time-out as an endless wait. Fractions are cut,
// so the last 0.9 ms already counts as expired.
int64_t RestanteMsUSB(RelogioUSB::time_point prazo) {
  return std::max<int64_t>(
      0, std::chrono::duration_cast<std::chrono::milliseconds>(prazo - RelogioUSB::now()).count());
}

const char* const kGuidImpressoraUSB = "{28d78fad-5a12-11d1-ae5b-0000f803a8c2}";
const char* const kGuidPortasUSB = "{4d36e978-e325-11ce-bfc1-08002be10318}";
const char* const kGuidDispositivoUSB = "{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

}  // namespace

void SetRaizSistemaUSB(const std::string& raiz) {
  std::lock_guard l(gRaizUSBMutex);
  gRaizUSB = raiz;
}

std::string RaizSistemaUSB() {
  std::lock_guard l(gRaizUSBMutex);
  return gRaizUSB;
}

// ---- device table --------------------------------------------------------------------

TZUZiUSBIDDataBase::TZUZiUSBIDDataBase() : FFileName(core::GetPathAtual() + "/ZUZiUSBID.ini") {}

// Reads INI text into FIni with section and key names in lower case. Trim also removes the
// carriage return of CRLF files, lines without '=' are skipped, and keys ahead of the first header
// go under the empty section name.
void TZUZiUSBIDDataBase::LoadText(const std::string& text) {
  std::string secao;
  size_t i = 0;
  // After the last line i becomes size + 1, which ends the loop; an i equal to size still reads
  // one empty line, which is skipped.
  while (i <= text.size()) {
    size_t fim = text.find('\n', i);
    if (fim == std::string::npos) fim = text.size();
    const std::string linha = platform::Trim(std::string_view(text).substr(i, fim - i));
    i = fim + 1;
    if (linha.empty() || linha[0] == ';') continue;
    if (linha.front() == '[' && linha.back() == ']') {
      secao = platform::LowerAscii(platform::Trim(linha.substr(1, linha.size() - 2)));
      FIni[secao];
      continue;
    }
    const size_t igual = linha.find('=');
    if (igual == std::string::npos) continue;
    // The first of a repeated key wins, as the profile functions read it.
    FIni[secao].emplace(platform::LowerAscii(platform::Trim(linha.substr(0, igual))),
                        platform::Trim(linha.substr(igual + 1)));
  }
}

void TZUZiUSBIDDataBase::Load() {
  // LoadText keeps the first value of a key, so entries left from an earlier load would win over
  // the new ones.
  FIni.clear();
  std::error_code ec;
  if (!FFileName.empty() && fs::is_regular_file(FFileName, ec)) {
    std::ifstream in(FFileName, std::ios::binary);
    LoadText(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    // A file that cannot be opened leaves FLoaded false, so the next lookup tries to load again.
    FLoaded = in.good() || in.eof();
  } else {
    LoadText(kZUZiUSBIDIni);
    FLoaded = true;
  }
}

void TZUZiUSBIDDataBase::SetFileName(const std::string& value) {
  // The same name does not reload the table. A new name is checked before it is stored, so a
  // missing file leaves the old name and table in place; an empty name selects the built-in table.
  if (value == FFileName) return;
  std::error_code ec;
  if (!value.empty() && !fs::is_regular_file(value, ec))
    throw platform::Exception("Arquivo: " + value + " não encontrado");
  FFileName = value;
  Load();
}

// A missing section, a missing key and a blank value all give an empty string, so callers treat a
// blank entry as unknown.
std::string TZUZiUSBIDDataBase::Read(const std::string& section, const std::string& key) const {
  const auto s = FIni.find(platform::LowerAscii(section));
  if (s == FIni.end()) return "";
  const auto k = s->second.find(platform::LowerAscii(key));
  return k == s->second.end() ? "" : k->second;
}

bool TZUZiUSBIDDataBase::VendorKnown(const std::string& vendorID) {
  if (!FLoaded) Load();
  return !Read("Vendors", vendorID).empty();
}

bool TZUZiUSBIDDataBase::FindDeviceByID(const std::string& vendorID, const std::string& productID,
                                        TZUZiUSBHardwareType& kind, int32_t& protocol, std::string& model,
                                        std::string& vendorName) {
  // Section Vendors maps a vendor ID to its name; a section named after the vendor ID maps each
  // product ID to "model;kind;protocol". For example, "ABC;-1;4" gives model ABC, htUnknown and
  // protocol 4. The vendor name is filled in even when the product is not found and the result is
  // false.
  if (!FLoaded) Load();
  vendorName = Read("Vendors", vendorID);
  const std::string valor = Read(vendorID, productID);
  model.clear();
  kind = htUnknown;
  protocol = 0;
  if (valor.empty()) return false;
  std::vector<std::string> partes;
  size_t i = 0;
  for (size_t p; (p = valor.find(';', i)) != std::string::npos; i = p + 1) partes.push_back(valor.substr(i, p - i));
  partes.push_back(valor.substr(i));
  // A field that is absent, not numeric or too large for int counts as 0, so a short entry with
  // only a model is still accepted. stoi stops at the first non-digit, so "12x" reads as 12.
  auto numero = [&](size_t n) {
    if (partes.size() <= n) return 0;
    try {
      return std::stoi(platform::Trim(partes[n]));
    } catch (const std::exception&) {
      return 0;
    }
  };
  model = platform::Trim(partes[0]);
  const int32_t k = numero(1);
  // The number is checked against the enum's bounds before the cast, so a table entry cannot
  // produce a kind above htFiscal.
  kind = k >= 0 && k <= static_cast<int32_t>(htFiscal) ? static_cast<TZUZiUSBHardwareType>(k) : htUnknown;
  protocol = numero(2);
  return true;
}

// ---- one device ----------------------------------------------------------------------

void TZUZiUSBWinDevice::SetVendorID(const std::string& value) {
  // The ID is checked before anything changes, so a refused value leaves the old one. An accepted
  // one drops the cached descriptions, and the next accessor looks them up again.
  if (!EhHexUSB(value)) throw platform::Exception("VendorID inválido [" + value + "]");
  FVendorID = platform::LowerAscii(value);
  FDescriptionsLoaded = false;
}

void TZUZiUSBWinDevice::SetProductID(const std::string& value) {
  if (!EhHexUSB(value)) throw platform::Exception("ProductID inválido [" + value + "]");
  FProductID = platform::LowerAscii(value);
  FDescriptionsLoaded = false;
}

// Looks up the table once per pair of IDs. A device that is not found is marked as loaded too,
// which avoids repeating the search on each accessor.
void TZUZiUSBWinDevice::LoadDescriptions() {
  if (FDescriptionsLoaded) return;
  FOwner.DataBase().FindDeviceByID(FVendorID, FProductID, FDeviceKind, FZUZiProtocol, FProductModel, FVendorName);
  FDescriptionsLoaded = true;
}

// The comma operator runs the lookup first and then returns the field, here and in the three
// accessors below.
std::string TZUZiUSBWinDevice::VendorName() { return LoadDescriptions(), FVendorName; }
std::string TZUZiUSBWinDevice::ProductModel() { return LoadDescriptions(), FProductModel; }
TZUZiUSBHardwareType TZUZiUSBWinDevice::DeviceKind() { return LoadDescriptions(), FDeviceKind; }
int32_t TZUZiUSBWinDevice::ZUZiProtocol() { return LoadDescriptions(), FZUZiProtocol; }

std::string TZUZiUSBWinDevice::GetDeviceZUZiName() {
  const std::string modelo = platform::Trim(ProductModel());
  const std::string fabricante = platform::Trim(VendorName());
  std::string r = modelo;
  // A model that already holds a comma is taken as a full name. Otherwise vendor "Fab" and model
  // "X1" give "Fab, X1", a lone part stands by itself, and with neither the two IDs are joined in
  // the same form.
  if (modelo.find(',') == std::string::npos && !fabricante.empty())
    r = modelo.empty() ? fabricante : fabricante + ", " + modelo;
  if (r.empty()) r = FVendorID + ", " + FProductID;
  return r;
}

std::string TZUZiUSBWinDevice::GetDeviceName() {
  const std::string zuzi = GetDeviceZUZiName();
  const size_t virgula = zuzi.find(',');
  if (FFrendlyName.empty() || virgula == std::string::npos) return zuzi;
  const std::string antes = zuzi.substr(0, virgula);
  // Recognises the fallback name made of two IDs, such as "12ab, 0001". The device's own product
  // text is then more useful. It also wins when it begins with the vendor name: "Fab Printer"
  // replaces "Fab, X1", but "USB Printer" does not.
  const bool soIDs = antes.size() == 4 && EhHexUSB(antes) && EhHexUSB(platform::Trim(zuzi.substr(virgula + 1)));
  if (soIDs || FFrendlyName.compare(0, antes.size(), antes) == 0) return FFrendlyName;
  return zuzi;
}

TZUZiUSBWinDevice& TZUZiUSBWinDeviceList::New() {
  // The list owns its devices through pointers, so a reference returned here survives growth of
  // the vector and ends only when that device is deleted or the list cleared. Each device keeps a
  // reference to this list to reach its table.
  FItens.push_back(std::make_unique<TZUZiUSBWinDevice>(*this));
  return *FItens.back();
}

int32_t TZUZiUSBWinDeviceList::FindDeviceByGUID(const std::string& guid) {
  // FGUID holds the lower-case sysfs name here, so for a device listed twice this returns the
  // lower index. FindUSBKnownDevices relies on that to find duplicates.
  const std::string g = platform::LowerAscii(platform::Trim(guid));
  if (g.empty()) return -1;
  for (int32_t i = 0; i < Count(); ++i)
    if ((*this)[i].FGUID == g) return i;
  return -1;
}

// ---- the device layer ----------------------------------------------------------------

TZUZiUSBWinDeviceAPI::TZUZiUSBWinDeviceAPI() = default;

TZUZiUSBWinDeviceAPI::~TZUZiUSBWinDeviceAPI() {
  // Closes the descriptor directly, since Close can throw and an exception leaving a destructor
  // ends the program.
  if (FUSBHandle >= 0) ::close(FUSBHandle);
}

void TZUZiUSBWinDeviceAPI::DoLog(const std::string& mensagem, bool traduz, bool comTempo) {
  std::string m = traduz ? TraduzirBytesLog(mensagem) : mensagem;
  bool tratado = false;
  // The handler gets the text before the time stamp is added, and by setting tratado it keeps the
  // message out of the log file.
  if (FOnLog) FOnLog(m, tratado);
  if (tratado || FLogFile.empty()) return;
  if (comTempo) {
    const auto t = platform::DecodeDateTime(platform::Now());
    char s[32];
    std::snprintf(s, sizeof s, "%02d/%02d %02d:%02d:%02d:%03d", t.Day, t.Month, t.Hour, t.Minute, t.Second,
                  t.Millisecond);
    m = std::string("-- ") + s + " - " + m;
  }
  AcrescentaArquivoLog(FLogFile, m + "\r\n");
}

// Appends the devices of one class to lista and returns how many it added. A device 1-2 whose
// interface folder 1-2:1.0 holds usbmisc/lp0 gets the node /dev/usb/lp0, below the configured
// root.
int32_t TZUZiUSBWinDeviceAPI::FindUSBDevicesByClass(TInterfaceClass classe, TZUZiUSBWinDeviceList& lista) {
  const std::string raiz = RaizSistemaUSB();
  int32_t n = 0;
  for (const auto& dispositivo : EntradasOrdenadasUSB(raiz + "/sys/bus/usb/devices")) {
    const std::string nome = dispositivo.filename().string();
    std::error_code ec;
    // Names with a colon are interfaces, which are visited below through their device.
    if (nome.find(':') != std::string::npos || !fs::exists(dispositivo / "idVendor", ec)) continue;
    std::string no;
    for (const auto& interface : EntradasOrdenadasUSB(dispositivo)) {
      // The first node found stands for the whole device, so later interfaces are not looked at.
      if (!no.empty()) break;
      if (interface.filename().string().rfind(nome + ":", 0) != 0) continue;
      if (classe != TInterfaceClass::Port)
        for (const auto& lp : EntradasOrdenadasUSB(interface / "usbmisc"))
          if (no.empty() && lp.filename().string().rfind("lp", 0) == 0) no = raiz + "/dev/usb/" + lp.filename().string();
      if (classe != TInterfaceClass::Printer) {
        for (const auto& tty : EntradasOrdenadasUSB(interface / "tty"))
          if (no.empty()) no = raiz + "/dev/" + tty.filename().string();
        // USB serial drivers place the ttyUSB folder directly in the interface folder, while
        // others list their terminal under tty.
        for (const auto& e : EntradasOrdenadasUSB(interface))
          if (no.empty() && e.filename().string().rfind("ttyUSB", 0) == 0) no = raiz + "/dev/" + e.filename().string();
      }
    }
    // Only the Any search keeps a device without a node. It can be listed and described, but
    // Connect fails on it with ENOENT.
    if (no.empty() && classe != TInterfaceClass::Any) continue;
    const std::string vid = LerLinhaUSB(dispositivo / "idVendor"), pid = LerLinhaUSB(dispositivo / "idProduct");
    TZUZiUSBWinDevice* novo = nullptr;
    try {
      // The entry joins the list before its IDs are checked, so the handler below has to remove
      // the last entry when one is refused.
      novo = &lista.New();
      novo->SetVendorID(vid);
      novo->SetProductID(pid);
    } catch (const platform::Exception& e) {
      // One unreadable device must not hide the others.
      lista.Delete(lista.Count() - 1);
      DoLog("  Dispositivo " + nome + " ignorado: " + e.Message());
      continue;
    }
    novo->FClassGUID = classe == TInterfaceClass::Printer ? kGuidImpressoraUSB
                       : classe == TInterfaceClass::Port  ? kGuidPortasUSB
                                                          : kGuidDispositivoUSB;
    novo->FDeviceInterface = no;
    novo->FUSBPort = nome;
    novo->FGUID = platform::LowerAscii(nome);
    novo->FHardwareID = "USB\\VID_" + platform::UpperAscii(vid) + "&PID_" + platform::UpperAscii(pid);
    novo->FFrendlyName = LerLinhaUSB(dispositivo / "product");
    ++n;
  }
  return n;
}

int32_t TZUZiUSBWinDeviceAPI::FindUSBPrinters(TZUZiUSBWinDeviceList* lista) {
  // A null lista means the object's own list. A list passed in is matched against its own ID
  // table, not this object's.
  auto& l = lista ? *lista : FDeviceList;
  l.Clear();
  // The printer setup class and Epson's own printer class of the other system are the
  // printer ports here as well, so they add nothing.
  return FindUSBDevicesByClass(TInterfaceClass::Printer, l) + FindUSBDevicesByClass(TInterfaceClass::Port, l) +
         FindUSBKnownDevices(&l);
}

int32_t TZUZiUSBWinDeviceAPI::FindUSBKnownDevices(TZUZiUSBWinDeviceList* lista) {
  auto& l = lista ? *lista : FDeviceList;
  const int32_t inicio = l.Count();
  FindUSBDevicesByClass(TInterfaceClass::Any, l);
  // Starts at the first entry added by this call, so entries that were in the list before are
  // never removed.
  int32_t i = inicio;
  while (i < l.Count()) {
    auto& d = l[i];
    // If 1-2 is already at index 0 and this search adds it again at index 1, mesmo is 0 and the
    // second entry goes.
    const int32_t mesmo = l.FindDeviceByGUID(d.FGUID);
    // htUnknown as the wanted type lets every kind through; the vendor must be in the table in
    // either case.
    const bool fica = (FHardwareType == htUnknown || d.DeviceKind() == FHardwareType) &&
                      l.DataBase().VendorKnown(d.VendorID()) && mesmo == i;
    // After a deletion the next entry moves into position i, so i advances only when the entry
    // stays.
    if (fica) ++i;
    else l.Delete(i);
  }
  return l.Count() - inicio;
}

std::string TZUZiUSBWinDeviceAPI::ComPortOf(const std::string& nome) {
  const size_t p = nome.find("(COM");
  if (p == std::string::npos) return "";
  const size_t f = nome.find(')', p);
  if (f == std::string::npos) return "";
  // For "Serial (COM3)" the text starts after the parenthesis and ends before the closing one,
  // giving COM3.
  return nome.substr(p + 1, f - p - 1);
}

std::string TZUZiUSBWinDeviceAPI::ReplaceComPort(const std::string& nome) {
  // Puts VCOM in place of the port, so "Serial (COM3)" becomes "Serial (VCOM)" and a name still
  // matches after the system gives the adapter another number. Every occurrence of the port text
  // is replaced.
  const std::string com = ComPortOf(nome);
  if (com.empty()) return nome;
  std::string r;
  size_t i = 0;
  for (size_t p; (p = nome.find(com, i)) != std::string::npos; i = p + com.size()) r += nome.substr(i, p - i) + "VCOM";
  return r + nome.substr(i);
}

int32_t TZUZiUSBWinDeviceAPI::FindDeviceByDescription(const std::string& nome) {
  // Tested before the empty name, so an empty name gives index 0 only when there is a device to
  // point to.
  if (FDeviceList.Count() == 0) return -1;
  if (nome.empty()) return 0;
  const std::string alvo = platform::UpperAscii(ReplaceComPort(nome));
  for (int32_t i = 0; i < FDeviceList.Count(); ++i) {
    // Compares only the start of the device name, ignoring ASCII case: "fab" finds "Fab, X1". With
    // several matches the lowest index wins.
    const std::string n = ReplaceComPort(FDeviceList[i].GetDeviceName()).substr(0, nome.size());
    if (platform::UpperAscii(n) == alvo) return i;
  }
  return -1;
}

void TZUZiUSBWinDeviceAPI::SetDeviceIndex(int32_t value) {
  if (value == FDeviceIndex) return;
  // Any negative value means no device. The range is checked before Close, so a bad index leaves
  // the open port and the current choice untouched, while a real change closes the port.
  if (value < 0) value = -1;
  else if (value >= FDeviceList.Count())
    throw platform::Exception("Dispositivo USB num: " + std::to_string(value) + " não existe");
  Close();
  FDeviceIndex = value;
}

void TZUZiUSBWinDeviceAPI::Connect(const std::string& porta) {
  Close();
  const std::string p = platform::Trim(porta);
  std::string resto = p;
  // Drops the prefix and the one character after it: "USB:Fab" leaves "Fab", and "USB" alone
  // leaves nothing, which selects the first device.
  if (platform::UpperAscii(p.substr(0, 3)) == "USB") resto = p.size() > 4 ? p.substr(4) : "";
  if (FDeviceList.Count() == 0) FindUSBPrinters();
  std::string caminho;
  // Text starting with two backslashes or a slash is opened as a path, with no device selected;
  // other text is looked up as a device name.
  if (!resto.empty() && resto.rfind("\\\\", 0) != 0 && resto[0] != '/') {
    const int32_t i = FindDeviceByDescription(resto);
    if (i < 0) throw platform::Exception("Erro, dispositivo [" + porta + "] não encontrado");
    SetDeviceIndex(i);
  } else if (!resto.empty()) {
    SetDeviceIndex(-1);
    caminho = resto;
  } else {
    if (FDeviceList.Count() == 0) throw platform::Exception("Nenhum dispositivo USB encontrado");
    SetDeviceIndex(0);
  }
  if (FDeviceIndex >= 0) caminho = FDeviceList[FDeviceIndex].FDeviceInterface;
  // Non-blocking mode lets SendData and ReceivePacket bound their waits with poll, and O_NOCTTY
  // keeps a serial adapter from becoming the controlling terminal.
  const int fd = caminho.empty() ? -1 : ::open(caminho.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw platform::Exception("Erro " + HexErroUSB(caminho.empty() ? ENOENT : errno) +
                                        " ao abrir o Porta USB " + porta);
  // A USB serial adapter's tty would otherwise translate and echo the printer's bytes.
  termios t{};
  if (::isatty(fd) && ::tcgetattr(fd, &t) == 0) {
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
  }
  FUSBHandle = fd;
  FInterfaceName = porta;
}

void TZUZiUSBWinDeviceAPI::Close() {
  if (FUSBHandle >= 0) {
    const int r = ::close(FUSBHandle);
    // errno is saved at once because the string work that follows may change it.
    const int erro = errno;
    // The handle is forgotten before any throw: Linux releases the descriptor even when close
    // reports an error, and a second close could hit a descriptor reused elsewhere.
    FUSBHandle = -1;
    const std::string porta = FInterfaceName;
    FInterfaceName.clear();
    if (r != 0 && erro != EINTR)
      throw platform::Exception("Erro " + HexErroUSB(erro) + " ao fechar a Porta USB " + porta);
  }
  FInterfaceName.clear();
}

void TZUZiUSBWinDeviceAPI::Purge() {
  DoLog("Purge");
  if (!GetActive()) return;
  DoLog("  RX");
  // tcflush works only on terminals, so for a printer node this and the TX step do nothing beyond
  // logging.
  if (::isatty(FUSBHandle)) ::tcflush(FUSBHandle, TCIFLUSH);
  DoLog("  TX");
  if (::isatty(FUSBHandle)) ::tcflush(FUSBHandle, TCOFLUSH);
}

int32_t TZUZiUSBWinDeviceAPI::SendData(const std::string& bytes, int32_t timeOutMs) {
  if (!GetActive()) throw platform::Exception("Dispositivo USB não está aberto");
  // Zero or a negative time-out means FTimeOut, as in the receive methods.
  if (timeOutMs <= 0) timeOutMs = FTimeOut;
  const auto falha = [&](const std::string& erro) {
    return platform::Exception("Erro " + erro + ", ao enviar " + std::to_string(bytes.size()) + " bytes para USB");
  };
  // A short write is not the end: the rest goes as the device takes it, until the time-out.
  const auto prazo = RelogioUSB::now() + std::chrono::milliseconds(timeOutMs);
  // The deadline covers the whole transfer and is not extended by progress. On success the result
  // equals bytes.size(); a failure throws even if part of the data has already gone out.
  size_t feito = 0;
  while (feito < bytes.size()) {
    const ssize_t n = ::write(FUSBHandle, bytes.data() + feito, bytes.size() - feito);
    if (n > 0) {
      feito += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) throw falha(HexErroUSB(errno));
    // Reached only when the write took nothing, so a device that keeps accepting bytes is not
    // stopped by the deadline.
    const int64_t resta = RestanteMsUSB(prazo);
    if (resta <= 0) throw falha("TimeOut");
    // Waits in slices of at most 50 ms, so the write is tried again even if poll never reports the
    // device as ready.
    pollfd p{FUSBHandle, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(std::min<int64_t>(resta, 50)));
  }
  return static_cast<int32_t>(feito);
}

std::string TZUZiUSBWinDeviceAPI::ReceivePacket(int32_t timeOutMs) {
  if (!GetActive()) throw platform::Exception("Dispositivo USB não está aberto");
  if (timeOutMs <= 0) timeOutMs = FTimeOut;
  DoLog("ReceivePacket: TimeOut: " + std::to_string(timeOutMs));
  const auto prazo = RelogioUSB::now() + std::chrono::milliseconds(timeOutMs);
  // Returns the bytes of a single read, at most 1024. An empty result stands for a time-out as
  // well as for a failed or vanished device. FInternalBuffer is not consulted, so bytes kept there
  // reach only the two methods below.
  std::string resposta;
  for (;;) {
    pollfd p{FUSBHandle, POLLIN, 0};
    const int pr = ::poll(&p, 1, static_cast<int>(RestanteMsUSB(prazo)));
    if (pr == 0) {
      DoLog("  ReadFile: TimeOut");
      break;
    }
    char buffer[1024];
    const ssize_t n = pr > 0 ? ::read(FUSBHandle, buffer, sizeof buffer) : -1;
    // Taken before DoLog, whose work may change errno. When poll itself failed, no read took place
    // and this is poll's error.
    const int erro = n < 0 ? errno : 0;
    DoLog("  Err: " + std::to_string(erro) + ", BytesReaded: " + std::to_string(std::max<ssize_t>(n, 0)));
    if (n > 0) {
      resposta.assign(buffer, static_cast<size_t>(n));
      DoLog("  Buffer Lido: " + resposta, true);
      break;
    }
    // A device that went away answers nothing; waiting on it would only spin.
    if ((n == 0 || (erro != EAGAIN && erro != EINTR)) || RestanteMsUSB(prazo) <= 0) break;
  }
  return resposta;
}

std::string TZUZiUSBWinDeviceAPI::ReceiveNumBytes(int32_t count, int32_t timeOutMs) {
  if (count <= 0) return "";
  if (timeOutMs <= 0) timeOutMs = FTimeOut;
  DoLog("ReceiveNumBytes: BytesToRead: " + std::to_string(count) + ", TimeOut: " + std::to_string(timeOutMs));
  const auto prazo = RelogioUSB::now() + std::chrono::milliseconds(timeOutMs);
  // Collects packets until count bytes are present or time runs out, when the result is shorter.
  // With count 4 and "ABCDEF" buffered it returns "ABCD" and keeps "EF" for the next call.
  while (FInternalBuffer.size() < static_cast<size_t>(count)) {
    const int64_t resta = RestanteMsUSB(prazo);
    if (resta <= 0) break;
    // The time passed on must stay above zero, because ReceivePacket would replace a zero with the
    // full FTimeOut.
    FInternalBuffer += ReceivePacket(static_cast<int32_t>(std::max<int64_t>(resta, 1)));
  }
  const std::string r = FInternalBuffer.substr(0, static_cast<size_t>(count));
  FInternalBuffer.erase(0, r.size());
  return r;
}

std::string TZUZiUSBWinDeviceAPI::ReceiveTerminated(const std::string& terminador, int32_t timeOutMs) {
  if (terminador.empty()) return "";
  if (timeOutMs <= 0) timeOutMs = FTimeOut;
  DoLog("ReceiveTerminated: Terminator: " + terminador + ", TimeOut: " + std::to_string(timeOutMs), true);
  const auto prazo = RelogioUSB::now() + std::chrono::milliseconds(timeOutMs);
  size_t p;
  // Searches the whole buffer after each packet, so a terminator split between two packets is
  // still found.
  while ((p = FInternalBuffer.find(terminador)) == std::string::npos) {
    const int64_t resta = RestanteMsUSB(prazo);
    // The partial answer stays in the buffer, and a later call can complete it.
    if (resta <= 0) return "";
    FInternalBuffer += ReceivePacket(static_cast<int32_t>(std::max<int64_t>(resta, 1)));
  }
  const std::string r = FInternalBuffer.substr(0, p);
  // Removes the terminator too, though it is not returned: "OK;X" with ";" gives "OK" and leaves
  // "X".
  FInternalBuffer.erase(0, p + terminador.size());
  return r;
}

int32_t TZUZiUSBWinDeviceAPI::BytesWaiting() {
  int n = 0;
  // A node that does not support FIONREAD counts as having nothing waiting; with the port closed
  // only the buffered bytes count.
  if (GetActive() && ::ioctl(FUSBHandle, FIONREAD, &n) != 0) n = 0;
  return static_cast<int32_t>(FInternalBuffer.size()) + n;
}

}  // namespace vx::devices
