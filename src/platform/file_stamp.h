#pragma once
// Whether a file is still the one read before, told from its metadata where that suffices,
// so that what was built from the file (a parsed settings file, a compiled schema) can be
// kept until the file changes.
//
// Metadata alone misses a rewrite that keeps the size and lands in the same timestamp tick
// as the read before it (file systems stamp with coarse clocks). A stamp taken while the
// file's modification time is that close to the present therefore also keeps a digest of
// the content, and checks it again until the file has aged past that window. A folder's
// content is the list of its entry names: a stamp of a folder tells whether a listing taken
// from it still holds.
#include <cstdint>
#include <string>

namespace vx::platform {

class FileStamp {
 public:
  // The stamp of the file as it is now; a missing file has a stamp too (it stays unchanged
  // while the file stays missing). Take it before reading the file: a change made between
  // the two is then seen as a change by the next check.
  static FileStamp Of(const std::string& path);

  // Whether the file at `path` is the same as when this stamp was taken. A stamp whose
  // content digest is no longer needed (the file has aged) drops it.
  bool Unchanged(const std::string& path);

  bool Exists() const { return exists_; }

 private:
  static FileStamp Metadata(const std::string& path);
  bool SameMetadata(const FileStamp& other) const;

  bool exists_ = false;
  uint64_t device_ = 0, inode_ = 0;
  int64_t size_ = 0;
  int64_t mtimeNs_ = 0, ctimeNs_ = 0;
  // SHA-256 of the content; empty when the metadata is enough.
  std::string digest_;
};

}  // namespace vx::platform
