#include "platform/file_stamp.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

namespace vx::platform {

namespace {

// Wider than the coarsest timestamp tick of the file systems the service runs on (FAT's
// two seconds).
constexpr int64_t kWindowNs = 3'000'000'000;
// A file system whose stamps carry fractions of a second stamps with the kernel's coarse
// clock (a tick of 1 to 10 ms) or finer (exFAT 10 ms, NTFS 100 ns): a rewrite lands in the
// same stamp only within that tick, so a stamp that far behind the present needs no digest.
// Whole-second stamps (FAT, and the one file in a billion that falls on the second exactly)
// keep the wide window.
constexpr int64_t kFineWindowNs = 100'000'000;

bool WholeSecond(int64_t ns) { return ns % 1'000'000'000 == 0; }

int64_t Ns(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return Ns(t);
}

// SHA-256 of a folder's sorted entry names: what a listing taken from it depends on.
std::string DigestOfListing(const std::string& path) {
  std::error_code ec;
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(path, ec)) names.push_back(e.path().filename().string());
  if (ec) return "?";
  std::sort(names.begin(), names.end());
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
  // Each name with its terminating zero, so that no two lists hash the same bytes.
  for (const auto& n : names) ok = ok && EVP_DigestUpdate(ctx, n.c_str(), n.size() + 1) == 1;
  ok = ok && EVP_DigestFinal_ex(ctx, md, &len) == 1;
  EVP_MD_CTX_free(ctx);
  return ok ? std::string(reinterpret_cast<const char*>(md), len) : std::string("?");
}

// SHA-256 of the file's bytes (of its names for a folder); empty when it cannot be read.
std::string Digest(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return DigestOfListing(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
  char buf[16384];
  while (ok && in) {
    in.read(buf, sizeof buf);
    if (in.gcount() > 0) ok = EVP_DigestUpdate(ctx, buf, static_cast<size_t>(in.gcount())) == 1;
  }
  ok = ok && !in.bad() && EVP_DigestFinal_ex(ctx, md, &len) == 1;
  EVP_MD_CTX_free(ctx);
  // A digest that could not be taken must never match: a marker no SHA-256 equals.
  return ok ? std::string(reinterpret_cast<const char*>(md), len) : std::string("?");
}

// Whether a rewrite could still land in the same stamps as (mtimeNs, ctimeNs).
bool Recent(int64_t mtimeNs, int64_t ctimeNs) {
  const int64_t window = WholeSecond(mtimeNs) || WholeSecond(ctimeNs) ? kWindowNs : kFineWindowNs;
  const int64_t now = NowNs();
  return now - mtimeNs < window || now - ctimeNs < window;
}

}  // namespace

FileStamp FileStamp::Metadata(const std::string& path) {
  FileStamp s;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return s;
  s.exists_ = true;
  s.device_ = static_cast<uint64_t>(st.st_dev);
  s.inode_ = static_cast<uint64_t>(st.st_ino);
  s.size_ = static_cast<int64_t>(st.st_size);
  s.mtimeNs_ = Ns(st.st_mtim);
  s.ctimeNs_ = Ns(st.st_ctim);
  return s;
}

FileStamp FileStamp::Of(const std::string& path) {
  FileStamp s = Metadata(path);
  if (s.exists_ && Recent(s.mtimeNs_, s.ctimeNs_)) s.digest_ = Digest(path);
  return s;
}

bool FileStamp::SameMetadata(const FileStamp& o) const {
  return exists_ == o.exists_ && device_ == o.device_ && inode_ == o.inode_ && size_ == o.size_ &&
         mtimeNs_ == o.mtimeNs_ && ctimeNs_ == o.ctimeNs_;
}

bool FileStamp::Unchanged(const std::string& path) {
  const FileStamp now = Metadata(path);
  if (!SameMetadata(now)) return false;
  if (digest_.empty()) return true;
  const bool recent = Recent(mtimeNs_, ctimeNs_);
  if (Digest(path) != digest_) return false;
  // Aged past the window with the same content: from now on a rewrite changes the metadata.
  if (!recent) digest_.clear();
  return true;
}

}  // namespace vx::platform
