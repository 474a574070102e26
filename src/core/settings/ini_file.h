#pragma once
// A small ini file in the manner of the Windows profile API: sections and keys match
// without regard to ASCII letter case, the first match wins, values are text with the
// blanks around them (and one pair of enclosing quotes) removed. Writing changes the
// text in memory; UpdateFile replaces the file atomically and keeps every other line
// (other sections, keys, comments) where it was.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/exception.h"

namespace vx::core {

class EIniFileException : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EIniFileException"; }
};

class TIniFile {
 public:
  // Reads the file when it exists; a name with no entry at all is an empty ini. A file that
  // exists but cannot be read, or a link whose target cannot, raises EIniFileException
  // "Unable to read <file>: <reason>" (with " (link to <target>)" for a link).
  explicit TIniFile(std::string fileName);
  // An ini held in memory, read as a file's text is; it has no file to update.
  static TIniFile FromText(const std::string& text);

  const std::string& FileName() const { return fileName_; }
  // Whether the file was there when read.
  bool Existe() const { return existe_; }

  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // Decimal integers; anything else gives def.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  // An integer, 0 false and any other number true; anything else gives def.
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;

  // Texts in the process format settings (decimal comma, "dd/mm/yyyy" and the time);
  // anything that does not convert gives def.
  double ReadFloat(const std::string& section, const std::string& key, double def) const;
  platform::TDateTime ReadDateTime(const std::string& section, const std::string& key,
                                   platform::TDateTime def) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // The section names in the order of the file, a repeated name once.
  std::vector<std::string> ReadSections() const;
  // Removes the section with its keys, comments and the blank lines that end it (every
  // copy of a repeated section); a missing section is no error.
  void EraseSection(const std::string& section);

  // Writes the text to a temporary file beside the target (the file a link leads to, the link
  // kept), syncs it, renames it over the target and syncs the target's folder.
  // When a secret (a key NomeDeSegredo names, with a value) was written, the file is left
  // readable by its owner alone, whatever its mode was. Raises EIniFileException "Unable to write to <file>" when that fails.
  void UpdateFile() const;
  // Removes the temporary copies ("<file>.XXXXXX", beside the file a link leads to) that a
  // save ended before its rename left behind: they hold the whole text, secrets included. Only
  // this process's own regular files are taken; called at the start, before anything saves.
  static void RemoveCopiasDeGravacao(const std::string& fileName);
  // Counts the files this process has written through UpdateFile: kept copies of settings
  // files look at their file again when it moves.
  static std::uint64_t Escritas();

 private:
  struct Line {
    std::string text;     // as read (UTF-8)
    std::string section;  // header name for a section line
    std::string key;      // key name for a key line
    bool isSection = false;
    bool isKey = false;
  };
  // Index of the section header line, or -1.
  int FindSection(const std::string& section) const;
  // Index of the key line inside the section starting at sectionLine, or -1.
  int FindKey(int sectionLine, const std::string& key) const;
  static Line Parse(const std::string& text);
  void Load(std::string content);

  std::string fileName_;
  std::vector<Line> lines_;
  std::string eol_ = "\n";
  bool ansi_ = false;  // the file was Windows-1252 and is written back that way
  bool secretWritten_ = false;
  bool existe_ = false;
};

}  // namespace vx::core
