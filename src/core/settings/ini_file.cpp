#include "core/settings/ini_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "core/settings/format_settings.h"
#include "core/settings/mascara_log.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::core {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Ini lines lose only spaces and tabs at their ends; other control characters are data.
std::string TrimSpaceTab(std::string_view s) { return platform::TrimChars(s, " \t"); }

using platform::SameText;

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::atomic<std::uint64_t> g_escritas{0};

bool SemEntrada(const std::string& nome) {
  struct stat st {};
  return ::lstat(nome.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// " (link to <target>)" for a symbolic link, so that a reason names the file really missing.
std::string DestinoDoLink(const std::string& nome) {
  char alvo[4096];
  const ssize_t n = ::readlink(nome.c_str(), alvo, sizeof alvo);
  return n > 0 ? " (link to " + std::string(alvo, std::size_t(n)) + ")" : std::string();
}

// The file a name leads to, through any chain of links: writing replaces that file and leaves
// the links as they are. A link whose target is missing gives ENOENT, a loop ELOOP.
bool SegueLinks(const std::string& nome, std::string& destino, int& erro) {
  destino = nome;
  for (int saltos = 0; saltos < 40; ++saltos) {
    struct stat st {};
    if (::lstat(destino.c_str(), &st) != 0) {
      erro = errno;
      // No entry at all: the file is made under the name it was asked for.
      return saltos == 0 && (erro == ENOENT || erro == ENOTDIR);
    }
    if (!S_ISLNK(st.st_mode)) return true;
    char alvo[4096];
    const ssize_t n = ::readlink(destino.c_str(), alvo, sizeof alvo);
    if (n <= 0 || std::size_t(n) >= sizeof alvo) {
      erro = n < 0 ? errno : ENAMETOOLONG;
      return false;
    }
    std::string proximo(alvo, std::size_t(n));
    if (proximo[0] != '/') {
      const auto barra = destino.rfind('/');
      proximo = (barra == std::string::npos ? std::string() : destino.substr(0, barra + 1)) + proximo;
    }
    destino = std::move(proximo);
  }
  erro = ELOOP;
  return false;
}

std::string PastaDe(const std::string& arquivo) {
  const auto barra = arquivo.rfind('/');
  if (barra == std::string::npos) return ".";
  return barra == 0 ? "/" : arquivo.substr(0, barra);
}

// The rename is kept only once the folder's entry is on the disk (0, or the reason it is not). A
// file system that cannot sync a folder says so with EINVAL, and a folder the service may write
// in but not list cannot be opened; the rename then is as safe as it gets.
int SincronizaPasta(const std::string& pasta) {
  const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno == EACCES ? 0 : errno;
  const int erro = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
  ::close(fd);
  return erro;
}

}  // namespace

std::uint64_t TIniFile::Escritas() { return g_escritas.load(std::memory_order_acquire); }

TIniFile::Line TIniFile::Parse(const std::string& text) {
  Line line;
  line.text = text;
  const std::string t = TrimSpaceTab(text);
  if (t.empty() || t[0] == ';' || t[0] == '#') return line;
  if (t[0] == '[') {
    line.isSection = true;
    const auto close = t.find(']');
    line.section = TrimSpaceTab(std::string_view(t).substr(1, close == std::string::npos ? close : close - 1));
    return line;
  }
  const auto eq = t.find('=');
  if (eq == std::string::npos) return line;
  line.key = TrimSpaceTab(std::string_view(t).substr(0, eq));
  line.isKey = !line.key.empty();
  return line;
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  if (fileName_.empty()) return;
  // Non-blocking: a FIFO put in the file's place must not hold the reader.
  const int fd = ::open(fileName_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int erro = errno;
    // Only a name with nothing behind it is an empty ini. A link whose target is away (a share
    // not yet mounted) holds the customer's settings all the same: taken for an empty one, the
    // defaults written back would replace the link and the settings it leads to.
    if ((erro == ENOENT || erro == ENOTDIR) && SemEntrada(fileName_)) return;
    throw EIniFileException("Unable to read " + fileName_ + ": " + std::strerror(erro) + DestinoDoLink(fileName_));
  }
  // A file that is there but cannot be read is never taken for an empty one: whoever wrote
  // the text back would replace the settings it holds with the few keys written.
  std::string content;
  struct stat st {};
  int erro = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : S_ISREG(st.st_mode) ? 0 : EINVAL;
  char buf[1 << 14];
  while (erro == 0) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) erro = errno;
    if (n <= 0) break;
    content.append(buf, std::size_t(n));
  }
  ::close(fd);
  if (erro == EINVAL) throw EIniFileException("Unable to read " + fileName_ + ": not a regular file");
  if (erro != 0) throw EIniFileException("Unable to read " + fileName_ + ": " + std::strerror(erro));
  existe_ = true;
  Load(std::move(content));
}

TIniFile TIniFile::FromText(const std::string& text) {
  TIniFile ini{std::string()};
  ini.Load(text);
  return ini;
}

void TIniFile::Load(std::string content) {
  if (content.starts_with(kBom)) content.erase(0, kBom.size());
  if (!platform::IsValidUtf8(content)) {
    ansi_ = true;
    content = platform::AnsiToUtf8(content);
  }
  if (content.find("\r\n") != std::string::npos) eol_ = "\r\n";
  std::size_t start = 0;
  while (start < content.size()) {
    auto end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string text = content.substr(start, end - start);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    lines_.push_back(Parse(text));
    start = end + 1;
  }
}

int TIniFile::FindSection(const std::string& section) const {
  const std::string s = TrimSpaceTab(section);
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].isSection && SameText(lines_[i].section, s)) return int(i);
  return -1;
}

int TIniFile::FindKey(int sectionLine, const std::string& key) const {
  const std::string k = TrimSpaceTab(key);
  for (std::size_t i = std::size_t(sectionLine) + 1; i < lines_.size() && !lines_[i].isSection; ++i)
    if (lines_[i].isKey && SameText(lines_[i].key, k)) return int(i);
  return -1;
}

bool TIniFile::SectionExists(const std::string& section) const { return FindSection(section) >= 0; }

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  const int s = FindSection(section);
  return s >= 0 && FindKey(s, key) >= 0;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  const int s = FindSection(section);
  const int k = s < 0 ? -1 : FindKey(s, key);
  if (k < 0) return def;
  const std::string& text = lines_[std::size_t(k)].text;
  std::string value = TrimSpaceTab(std::string_view(text).substr(text.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  const std::string s = ReadString(section, key, "");
  std::string_view v = s;
  if (v.starts_with('+')) v.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return def;
  return value;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key, double def) const {
  double value = 0;
  return TryStrToFloat(ReadString(section, key, ""), value) ? value : def;
}

platform::TDateTime TIniFile::ReadDateTime(const std::string& section, const std::string& key,
                                           platform::TDateTime def) const {
  platform::TDateTime value;
  return TryStrToDateTime(ReadString(section, key, ""), value) ? value : def;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  // A line break would let a value add sections and keys of its own to the file.
  const std::string s = TrimSpaceTab(section), k = TrimSpaceTab(key);
  if (s.empty() || k.empty() || HasLineBreak(s) || HasLineBreak(k) || HasLineBreak(value) ||
      s.find(']') != std::string::npos || k.find('=') != std::string::npos)
    throw EIniFileException("Unable to write to " + fileName_ + ": invalid section, key or value for [" + s +
                            "] " + k);
  if (!value.empty() && NomeDeSegredo(k)) secretWritten_ = true;
  const int sectionLine = FindSection(s);
  if (sectionLine < 0) {
    if (!lines_.empty() && !TrimSpaceTab(lines_.back().text).empty()) lines_.push_back(Parse(""));
    lines_.push_back(Parse("[" + s + "]"));
    lines_.push_back(Parse(k + "=" + value));
    return;
  }
  if (const int keyLine = FindKey(sectionLine, k); keyLine >= 0) {
    Line& line = lines_[std::size_t(keyLine)];
    line = Parse(line.key + "=" + value);
    return;
  }
  // New keys follow the section's last key, ahead of blank lines and comments that
  // separate it from the next section.
  std::size_t insertAt = std::size_t(sectionLine) + 1;
  for (std::size_t i = insertAt; i < lines_.size() && !lines_[i].isSection; ++i)
    if (lines_[i].isKey) insertAt = i + 1;
  lines_.insert(lines_.begin() + std::ptrdiff_t(insertAt), Parse(k + "=" + value));
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::vector<std::string> TIniFile::ReadSections() const {
  std::vector<std::string> nomes;
  for (const auto& line : lines_) {
    if (!line.isSection) continue;
    bool repetida = false;
    for (const auto& n : nomes) repetida = repetida || SameText(n, line.section);
    if (!repetida) nomes.push_back(line.section);
  }
  return nomes;
}

void TIniFile::EraseSection(const std::string& section) {
  const std::string s = TrimSpaceTab(section);
  std::vector<Line> restantes;
  restantes.reserve(lines_.size());
  bool apagando = false;
  for (auto& line : lines_) {
    if (line.isSection) apagando = SameText(line.section, s);
    if (!apagando) restantes.push_back(std::move(line));
  }
  lines_ = std::move(restantes);
}

namespace {

bool EscreveTudo(int fd, const std::string& content) {
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// A program folder may be read-only while the ini inside it stays writable: then the file is
// rewritten where it is. Writing over the old bytes before cutting the tail keeps the file whole
// up to the point where a failure would stop the write.
bool ReescreveNoLugar(const std::string& fileName, const std::string& content, bool secret) {
  const int fd = ::open(fileName.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // Closed to others before the secret is in it.
  if (secret && ::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) (void)::fchmod(fd, st.st_mode & 07700);
  bool ok = EscreveTudo(fd, content);
  ok = ok && ::ftruncate(fd, off_t(content.size())) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

}  // namespace

void TIniFile::RemoveCopiasDeGravacao(const std::string& fileName) {
  std::string destino;
  if (int erro = 0; !SegueLinks(fileName, destino, erro)) return;
  const std::string pasta = PastaDe(destino);
  const auto barra = destino.rfind('/');
  const std::string prefixo = (barra == std::string::npos ? destino : destino.substr(barra + 1)) + ".";
  DIR* d = ::opendir(pasta.c_str());
  if (!d) return;
  // mkstemp's six characters are letters and digits.
  const auto copia = [&prefixo](std::string_view nome) {
    if (nome.size() != prefixo.size() + 6 || nome.substr(0, prefixo.size()) != prefixo) return false;
    for (char c : nome.substr(prefixo.size()))
      if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
  };
  std::vector<std::string> restos;
  while (const dirent* e = ::readdir(d))
    if (copia(e->d_name)) restos.push_back(pasta + "/" + e->d_name);
  ::closedir(d);
  for (const auto& resto : restos) {
    struct stat st {};
    if (::lstat(resto.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlink(resto.c_str());
  }
}

void TIniFile::UpdateFile() const {
  std::string content;
  for (const auto& line : lines_) content += line.text + eol_;
  if (ansi_) content = platform::Utf8ToAnsi(content);

  const std::string fail = "Unable to write to " + fileName_;
  // A link (an installer keeps a terminal's ini on a managed folder) stays a link: the new text
  // replaces the file it leads to, beside which the temporary file is made, so that a crash
  // leaves there the old text or the new one whole.
  std::string destino;
  if (int erro = 0; !SegueLinks(fileName_, destino, erro))
    throw EIniFileException(fail + ": " + std::strerror(erro) + DestinoDoLink(fileName_));
  std::string temp = destino + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    struct stat existente {};
    if (::stat(destino.c_str(), &existente) == 0 && S_ISREG(existente.st_mode) &&
        ReescreveNoLugar(destino, content, secretWritten_)) {
      g_escritas.fetch_add(1, std::memory_order_release);
      return;
    }
    throw EIniFileException(fail);
  }
  struct stat st {};
  // A new file holds the database password: only its owner reads it. An existing file keeps its
  // mode, unless a secret was written into it: then it is closed to the group and to others too.
  const bool existe = ::stat(destino.c_str(), &st) == 0;
  mode_t mode = existe ? (st.st_mode & 07777) : 0600;
  if (secretWritten_) mode &= 07700;
  // The copy is the file's own from its first byte: its owner (where the process may give it)
  // and its mode, before the text goes in.
  if (existe && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) (void)::fchown(fd, st.st_uid, st.st_gid);
  bool ok = ::fchmod(fd, mode) == 0;
  ok = ok && EscreveTudo(fd, content);
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), destino.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    throw EIniFileException(fail);
  }
  if (const int erro = SincronizaPasta(PastaDe(destino)); erro != 0)
    throw EIniFileException(fail + ": " + std::strerror(erro));
  g_escritas.fetch_add(1, std::memory_order_release);
}

}  // namespace vx::core
