/*
 * Packs, unpacks and encodes files through core's zip functions and compares the results with
 * independent tools: zip, unzip, zipinfo, base64 and libzip itself. Each case works in a temporary
 * folder of its own, and several list that folder at the end to show that nothing was left behind
 * or written elsewhere. Input comes from a repeatable byte generator, so the expected content can
 * be made again instead of being stored. The failure cases check both the exception and the state
 * of the folder or file list after it.
 */
#include "core/zip_files.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <set>

#include "core/functions.h"
#include "platform/exception.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

// Repeatable noise: the seed is fixed, so two calls with the same size give the same bytes, which
// the tests rely on when they build the expected text. The result covers zero bytes and values
// above 127, so text handling by mistake would show.
std::string Bytes(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (auto& c : s) {
    // Unsigned arithmetic wraps modulo 2^32. The top byte is taken because the low bits of such a
    // generator repeat after a short period.
    x = x * 1103515245 + 12345;
    c = static_cast<char>(x >> 24);
  }
  return s;
}

// An archive with the given entries, written by libzip as any tool would.
void MakeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  int err = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr);
  for (const auto& [name, content] : entries) {
    // A name ending in a slash becomes a folder entry and its content is ignored. Names must not
    // be empty, as back() needs at least one character.
    if (name.back() == '/') {
      ASSERT_GE(zip_dir_add(za, name.c_str(), 0), 0);
      continue;
    }
    // libzip does not copy or free this buffer (the last argument is 0) and reads it when the
    // archive is closed, so entries must stay alive until then.
    zip_source_t* src = zip_source_buffer(za, content.data(), content.size(), 0);
    ASSERT_GE(zip_file_add(za, name.c_str(), src, 0), 0) << name;
  }
  ASSERT_EQ(zip_close(za), 0);
}

// Paths relative to dir, subfolders included. A set makes comparisons independent of the order in
// which the file system lists them.
std::set<std::string> Listing(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(fs::relative(e.path(), dir).string());
  return names;
}

TEST(ZipFilesTest, CompactAndDescompactRoundTrip) {
  test::TempDir dir;
  const std::string text = "<nfe>ação</nfe>\n", binary = Bytes(100000);
  WriteFile(dir / "a.xml", text);
  fs::create_directory(dir / "src");
  WriteFile(dir / "src/b.bin", binary);
  const std::string zip = dir / "pacote.zip";
  EXPECT_EQ(CompactFile(zip, dir / "a.xml"), 1);
  EXPECT_EQ(CompactFile(zip, dir / "src/b.bin"), 1);  // added to the existing archive
  WriteFile(dir / "a.xml", "novo");
  EXPECT_EQ(CompactFile(zip, dir / "a.xml"), 1);  // the entry of that name is replaced in place

  // The independent reader sees bare names and deflate.
  auto info = test::Run({"zipinfo", zip});
  ASSERT_EQ(info.ExitCode, 0) << info.Err;
  EXPECT_NE(info.Out.find(" def"), std::string::npos) << info.Out;
  EXPECT_EQ(info.Out.find(" stor"), std::string::npos) << info.Out;
  // a.xml still comes first although it was written last, and b.bin has lost its src folder.
  EXPECT_EQ(test::Run({"unzip", "-Z1", zip}).Out, "a.xml\nb.bin\n");
  EXPECT_EQ(test::Run({"unzip", "-p", zip, "b.bin"}).Out, binary);

  // The list starts with an entry to show that unpacking appends to it. The function returns 1
  // although two files come out: the result is not a file count.
  std::vector<std::string> files{"already there"};
  EXPECT_EQ(DescompactFile(zip, dir / "out", files), 1);
  EXPECT_EQ(files, (std::vector<std::string>{"already there", dir / "out/a.xml", dir / "out/b.bin"}));
  EXPECT_EQ(ReadFile(dir / "out/b.bin"), binary);
  EXPECT_EQ(ReadFile(dir / "out/a.xml"), "novo");
}

// The archive also holds an entry for the folder d/sub itself, which is created but not reported
// in files. Here the target ends in a slash, which must not double in the reported paths.
TEST(ZipFilesTest, DescompactKeepsFoldersOfTheArchive) {
  test::TempDir dir;
  fs::create_directories(dir / "d/sub");
  WriteFile(dir / "d/sub/c.txt", "um");
  WriteFile(dir / "d/e.txt", "dois");
  ASSERT_EQ(test::Run({"zip", "-qr", "x.zip", "d/sub", "d/e.txt"}, test::kLimiteFerramenta, {}, dir.Path()).ExitCode, 0);
  std::vector<std::string> files;
  EXPECT_EQ(DescompactFile(dir / "x.zip", dir / "out/", files), 1);
  EXPECT_EQ(files, (std::vector<std::string>{dir / "out/d/sub/c.txt", dir / "out/d/e.txt"}));
  EXPECT_EQ(ReadFile(dir / "out/d/sub/c.txt"), "um");
}

TEST(ZipFilesTest, MissingArchiveOrFileRaises) {
  test::TempDir dir;
  std::vector<std::string> files;
  try {
    DescompactFile(dir / "nao.zip", dir / "out", files);
    FAIL() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Não encontrei: " + (dir / "nao.zip"));
  }
  EXPECT_THROW(CompactFile(dir / "x.zip", dir / "nao.txt"), platform::Exception);
  // A failed packing must not leave an empty or partial archive under the requested name.
  EXPECT_FALSE(fs::exists(dir / "x.zip"));
  WriteFile(dir / "falso.zip", "not a zip");
  EXPECT_THROW(DescompactFile(dir / "falso.zip", dir / "out", files), platform::Exception);
  EXPECT_TRUE(files.empty());
}

// The harmless ok.txt comes first on purpose: the names must be checked before anything is
// written, or it would already be on disk. Backslash and drive-letter forms are refused as well,
// and so is "sub/..", which resolves to the target folder itself.
TEST(ZipFilesTest, EntriesLeavingTheTargetFolderRefuseTheArchive) {
  const char* evilNames[] = {"../evil.txt", "a/../../evil.txt", "/tmp/evil.txt", "..\\evil.txt", "C:evil.txt",
                             "sub/.."};
  for (const char* evil : evilNames) {
    test::TempDir dir;
    MakeZip(dir / "m.zip", {{"ok.txt", "ok"}, {evil, "pwned"}});
    std::vector<std::string> files;
    try {
      // The target lies two levels down, so "../evil.txt" would land in out and still show up in
      // the listing.
      DescompactFile(dir / "m.zip", dir / "out/inner", files);
      ADD_FAILURE() << "accepted " << evil;
    } catch (const platform::Exception& e) {
      EXPECT_NE(e.Message().find(evil), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"m.zip"}) << evil;  // nothing extracted anywhere
  }
}

// Folder entries are skipped but an empty file is handed over, hence "c.json=;". In the second row
// ok.txt does not appear in the expected text: the refusal comes before the first entry is
// delivered.
TEST(ZipFilesTest, EntriesAreReadInArchiveOrderWithoutUnpacking) {
  struct Caso {
    std::vector<std::pair<std::string, std::string>> entradas;
    std::string lidas;  // "name=bytes;" of each entry handed over, or the failure
  } casos[] = {
      {{{"b.json", "[1]"}, {"pasta/", ""}, {"pasta/a.json", Bytes(200000)}, {"c.json", ""}},
       "b.json=[1];pasta/a.json=" + Bytes(200000) + ";c.json=;"},
      {{{"ok.txt", "ok"}, {"../fora.txt", "x"}}, "Arquivo compactado recusado: a entrada \"../fora.txt\""},
  };
  for (const auto& c : casos) {
    test::TempDir dir;
    MakeZip(dir / "m.zip", c.entradas);
    std::string lidas;
    try {
      TLeitorZip leitor(dir / "m.zip");
      for (std::string nome, bytes; leitor.Proxima(nome, bytes);) lidas += nome + "=" + bytes + ";";
    } catch (const platform::Exception& e) {
      // Cut to the expected length, so the rest of the message may change without breaking the
      // test.
      lidas += e.Message().substr(0, c.lidas.size());
    }
    // Not EXPECT_EQ, which would print both texts, over 200000 bytes long, on a failure.
    EXPECT_TRUE(lidas == c.lidas) << lidas.substr(0, 80);
    EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"m.zip"});
  }
}

TEST(ZipFilesTest, Base64OfAFileMatchesTheBase64Command) {
  test::TempDir dir;
  // Sizes 1, 2 and 3 give two, one and no padding signs, and 0 gives an empty text. 65537 is one
  // byte past 64 KiB, for reading in blocks.
  for (size_t size : {0, 1, 2, 3, 4000, 65537}) {
    const std::string file = dir / ("f" + std::to_string(size));
    WriteFile(file, Bytes(size));
    auto ref = test::Run({"base64", "-w0", file});
    ASSERT_EQ(ref.ExitCode, 0);
    EXPECT_EQ(GetBase64File(file, false), ref.Out) << size;
  }
}

// Packing needs an intermediate archive, and the obvious names are taken: nota.zip already exists
// beside nota.xml, and lote.zip is itself the input. Both must survive unchanged, and the entry
// keeps the name of the source file.
TEST(ZipFilesTest, CompressedBase64CarriesTheFileAndLeavesNothingBehind) {
  test::TempDir dir;
  const std::string content = Bytes(5000);
  WriteFile(dir / "nota.xml", content);
  WriteFile(dir / "nota.zip", "an archive of the caller");
  WriteFile(dir / "lote.zip", "the caller's own zip");

  const std::string decoded = DecodeBase64(GetBase64File(dir / "nota.xml", true));
  WriteFile(dir / "check.zip", decoded);
  EXPECT_EQ(test::Run({"unzip", "-Z1", dir / "check.zip"}).Out, "nota.xml\n");
  EXPECT_EQ(test::Run({"unzip", "-p", dir / "check.zip", "nota.xml"}).Out, content);
  // Removed so that the final listing shows just what the function itself left.
  fs::remove(dir / "check.zip");

  const std::string zipOfZip = DecodeBase64(GetBase64File(dir / "lote.zip", true));
  WriteFile(dir / "check.zip", zipOfZip);
  EXPECT_EQ(test::Run({"unzip", "-p", dir / "check.zip", "lote.zip"}).Out, "the caller's own zip");
  fs::remove(dir / "check.zip");

  EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"nota.xml", "nota.zip", "lote.zip"}));
  EXPECT_EQ(ReadFile(dir / "nota.zip"), "an archive of the caller");
  EXPECT_EQ(ReadFile(dir / "lote.zip"), "the caller's own zip");
}

// Without compression the error is left open; with it, callers get one fixed message in place of
// the underlying cause.
TEST(ZipFilesTest, Base64OfAMissingFileRaises) {
  test::TempDir dir;
  EXPECT_THROW(GetBase64File(dir / "nao.xml", false), platform::Exception);
  try {
    GetBase64File(dir / "nao.xml", true);
    FAIL() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro ao compactar arquivo de retorno!");
  }
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

}  // namespace
}  // namespace vx::core
