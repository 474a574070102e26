/*
 * Runs the log functions against a temporary program folder and compares the resulting files byte
 * for byte. The fixture fixes the clock, so the date line of an entry and the day folder it lands
 * in are known beforehand. An entry passes through masking, escaping and conversion to
 * Windows-1252 before it is appended under Logs/year/month/day. Further tests cover removed files,
 * many threads writing at once, failures to write, the cutting of long bodies and the building of
 * paths.
 */
#include "core/settings/log_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "core/settings/paths.h"
#include "platform/datetime.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

namespace fs = std::filesystem;
using platform::EncodeDate;
using platform::EncodeTime;
using platform::TDateTime;

// Atomic because the concurrent tests log from many threads, and each entry may read the clock.
std::atomic<double> g_now{0};
TDateTime FixedClock() { return g_now.load(); }

// A program folder of its own and a clock the test sets.
class LogWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolderForTesting(dir_.Path());
    // The time is set before the clock is installed, so FixedClock does not answer with the
    // initial 0.
    SetNow(2025, 5, 23, 14, 5, 9);
    platform::TestClock().Set(&FixedClock);
  }
  // The clock and the folder are global to the test program, so both are put back while dir_ still
  // exists.
  void TearDown() override {
    platform::TestClock().Reset();
    SetProgramFolderForTesting("");
  }
  static void SetNow(int y, int m, int d, int h, int n, int s) { g_now = EncodeDate(y, m, d) + EncodeTime(h, n, s); }
  std::string Log(const std::string& day, const std::string& name) const { return dir_ / ("Logs/" + day + "/" + name); }

  test::TempDir dir_;
};

TEST_F(LogWriterTest, EntryIsBlankLineDateLineAndTextInWindows1252WithCrLf) {
  RegistraLogFile("teste.log", "Ação concluída");
  RegistraLogFile("teste.log", "linha 1\r\nlinha 2");
  SetNow(2025, 5, 23, 14, 5, 10);
  RegistraLogFile("teste.log", "só LF\nfica");
  // The literal is broken after \xED because the letters d and a are hex digits and would be read
  // as part of the escape. Line breaks inside a text are expected as visible backslash sequences;
  // the real CR LF pairs belong to the entry's frame.
  EXPECT_EQ(test::ReadFile(Log("2025/05/23", "teste.log")),
            "\r\n23/05/2025 14:05:09\r\nA\xE7\xE3o conclu\xED"
            "da\r\n"
            "\r\n23/05/2025 14:05:09\r\nlinha 1\\r\\nlinha 2\r\n"
            "\r\n23/05/2025 14:05:10\r\ns\xF3 LF\\nfica\r\n");
}

// Every entry goes through the one masking and escaping, whatever its caller did: a card number
// in any text, and a text that tries to forge an entry of its own.
TEST_F(LogWriterTest, EveryEntryIsMaskedAndCannotForgeAnother) {
  RegistraLog("'sim 4556737586899855' não é um valor booleano válido");
  RegistraLogFile("teste.log", "Valor: x\r\n\r\n01/01/2020 00:00:00\r\nLINHA-FORJADA Servidor Desativado!");
  RegistraLogEntradas({"COOInicial: 5105 1051 0510 5100", "fim"});
  // The first six and last four digits stay, and the spaces of a grouped number keep their places:
  // 5105 10** **** 5100. RegistraLog and RegistraLogEntradas share this file, in call order.
  EXPECT_EQ(test::ReadFile(Log("2025/05/23", GetFileLogName())),
            "\r\n23/05/2025 14:05:09\r\n'sim 455673******9855' n\xE3o \xE9 um valor booleano v\xE1lido\r\n"
            "\r\n23/05/2025 14:05:09\r\nCOOInicial: 5105 10** **** 5100\r\n"
            "\r\n23/05/2025 14:05:09\r\nfim\r\n");
  EXPECT_EQ(test::ReadFile(Log("2025/05/23", "teste.log")),
            "\r\n23/05/2025 14:05:09\r\nValor: x\\r\\n\\r\\n01/01/2020 00:00:00\\r\\nLINHA-FORJADA Servidor Desativado!\r\n");
}

TEST_F(LogWriterTest, GeneralLogCarriesTheExecutableName) {
  // The expected name comes from the running program's link in /proc, without its extension,
  // rather than from the function under test.
  EXPECT_EQ(GetFileLogName(), fs::read_symlink("/proc/self/exe").stem().string() + ".log");
  RegistraLog("geral");
  EXPECT_EQ(test::ReadFile(Log("2025/05/23", GetFileLogName())), "\r\n23/05/2025 14:05:09\r\ngeral\r\n");
}

TEST_F(LogWriterTest, EntriesWrittenTogetherAreEachAnEntryOfTheGeneralLog) {
  RegistraLogEntradas({"primeira", "segunda ação"});
  EXPECT_EQ(test::ReadFile(Log("2025/05/23", GetFileLogName())),
            "\r\n23/05/2025 14:05:09\r\nprimeira\r\n"
            "\r\n23/05/2025 14:05:09\r\nsegunda a\xE7\xE3o\r\n");
}

TEST_F(LogWriterTest, WriteFlagOffWritesNothing) {
  RegistraLog("nada", false);
  RegistraLogFile("x.log", "nada", false);
  // The folder itself must be absent: a disabled entry may not even prepare its path.
  EXPECT_FALSE(fs::exists(dir_ / "Logs"));
}

TEST_F(LogWriterTest, FirstEntryAfterMidnightGoesToTheNewDaysFolder) {
  SetNow(2025, 12, 31, 23, 59, 59);
  RegistraLogFile("dia.log", "antes");
  EXPECT_FALSE(fs::exists(dir_ / "Logs/2026"));
  // Two seconds later the year, month and day all differ, so a file still open from the day before
  // must not take this entry.
  SetNow(2026, 1, 1, 0, 0, 1);
  RegistraLogFile("dia.log", "depois");
  EXPECT_EQ(test::ReadFile(Log("2025/12/31", "dia.log")), "\r\n31/12/2025 23:59:59\r\nantes\r\n");
  EXPECT_EQ(test::ReadFile(Log("2026/01/01", "dia.log")), "\r\n01/01/2026 00:00:01\r\ndepois\r\n");
}

TEST_F(LogWriterTest, ALogRemovedOrMovedAwayIsMadeAgainAtTheNextEntry) {
  RegistraLogFile("giro.log", "um");
  // On Linux an open file follows its rename, so a writer that kept its handle would put the next
  // entry into giro.old.
  fs::rename(Log("2025/05/23", "giro.log"), dir_ / "giro.old");
  RegistraLogFile("giro.log", "dois");
  fs::remove_all(dir_ / "Logs");
  RegistraLogFile("giro.log", "tres");
  EXPECT_EQ(test::ReadFile(dir_ / "giro.old"), "\r\n23/05/2025 14:05:09\r\num\r\n");
  EXPECT_EQ(test::ReadFile(Log("2025/05/23", "giro.log")), "\r\n23/05/2025 14:05:09\r\ntres\r\n");
}

// The file's path is looked at once a second once it has been open a while: a file removed
// then is made again by the first entry a second later.
TEST_F(LogWriterTest, ALogRemovedWhileTheServiceRunsIsMadeAgainWithinASecond) {
  using namespace std::chrono;
  RegistraLogFile("longo.log", "um");
  // The test clock stands still during these sleeps, so it is real time that passes. This one
  // takes the file past its first moments, when a removal is noticed at once.
  std::this_thread::sleep_for(milliseconds(2200));
  RegistraLogFile("longo.log", "dois");
  fs::remove(Log("2025/05/23", "longo.log"));
  // Just over the one-second interval since the last entry looked at the path.
  std::this_thread::sleep_for(milliseconds(1050));
  RegistraLogFile("longo.log", "tres");
  EXPECT_EQ(test::ReadFile(Log("2025/05/23", "longo.log")), "\r\n23/05/2025 14:05:09\r\ntres\r\n");
}

TEST_F(LogWriterTest, LogFolders) {
  const std::tuple<const char*, bool, std::string> cases[] = {
      {"Sub", false, "/Logs/Sub/"},
      {"Sub", true, "/Logs/Sub/2025/05/23/"},
      {"", true, "/Logs/2025/05/23/"},
      {"  ", false, "/Logs/"},
  };
  // GetDiretorioLogs creates the folder it returns and treats a blank name as none.
  // IncludePathDate, below, only builds the text of the path.
  for (const auto& [literal, withDate, suffix] : cases) {
    const std::string folder = GetDiretorioLogs(literal, withDate);
    EXPECT_EQ(folder, dir_.Path() + suffix);
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
  }
  EXPECT_EQ(IncludePathDate(dir_ / "pdf"), dir_ / "pdf/2025/05/23/");
  EXPECT_FALSE(fs::exists(dir_ / "pdf"));
}

TEST_F(LogWriterTest, ConcurrentWritersLoseNothing) {
  constexpr int kThreads = 16, kEntries = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      // Thread and entry number make each text unique, so a lost or repeated entry can be told
      // apart.
      for (int e = 0; e < kEntries; ++e) RegistraLogFile("conc.log", "t" + std::to_string(t) + "-" + std::to_string(e));
    });
  for (auto& th : threads) th.join();
  const std::string content = test::ReadFile(Log("2025/05/23", "conc.log"));
  std::set<std::string> seen;
  const std::string head = "\r\n23/05/2025 14:05:09\r\n";
  size_t pos = 0;
  while (pos < content.size()) {
    ASSERT_EQ(content.compare(pos, head.size(), head), 0) << "entry broken at " << pos;
    // The search starts past the head, which has line breaks of its own. The head is 23 bytes, so
    // \"t0-0\" ends at 27 and the next entry starts at 29.
    size_t end = content.find("\r\n", pos + head.size());
    // Must stop the test: npos + 2 wraps to 1, and the loop would start over near the beginning.
    ASSERT_NE(end, std::string::npos);
    EXPECT_TRUE(seen.insert(content.substr(pos + head.size(), end - pos - head.size())).second);
    pos = end + 2;
  }
  // Repeats already failed at the insert, so a count below 16 * 200 = 3200 means entries were
  // lost.
  EXPECT_EQ(seen.size(), size_t{kThreads * kEntries});
}

// Each entry is one write of the whole entry: large entries from many threads never mix.
TEST_F(LogWriterTest, LargeEntriesFromManyWritersNeverInterleave) {
  constexpr int kThreads = 8, kEntries = 20;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      // One letter per thread makes foreign bytes visible, and with no digits or line breaks the
      // masking and escaping leave the length alone.
      const std::string corpo(100 * 1024, static_cast<char>('a' + t));
      for (int e = 0; e < kEntries; ++e) RegistraLogFile("grande.log", corpo);
    });
  for (auto& th : threads) th.join();
  const std::string content = test::ReadFile(Log("2025/05/23", "grande.log"));
  const std::string head = "\r\n23/05/2025 14:05:09\r\n";
  // 23 + 102400 + 2 = 102425 bytes, the same for each entry, so the file can be walked in fixed
  // steps.
  const size_t entry = head.size() + 100 * 1024 + 2;
  ASSERT_EQ(content.size(), entry * kThreads * kEntries);
  for (size_t pos = 0; pos < content.size(); pos += entry) {
    ASSERT_EQ(content.compare(pos, head.size(), head), 0) << pos;
    const char c = content[pos + head.size()];
    // The first byte that differs from the entry's own letter must be the CR that closes it.
    ASSERT_EQ(content.find_first_not_of(c, pos + head.size()), pos + entry - 2) << pos;
  }
}

TEST_F(LogWriterTest, UnwritableLogIsLostSilently) {
  test::WriteFile(dir_ / "Logs", "a file where the folder should be");
  EXPECT_NO_THROW(RegistraLog("perdido"));
  EXPECT_EQ(test::ReadFile(dir_ / "Logs"), "a file where the folder should be");

  // The plain file has to go first, or the folders below Logs could not be created.
  fs::remove(dir_ / "Logs");
  fs::create_directories(Log("2025/05/23", "pasta.log"));  // the log's name is taken by a folder
  EXPECT_NO_THROW(RegistraLogFile("pasta.log", "perdido"));
  EXPECT_TRUE(fs::is_directory(Log("2025/05/23", "pasta.log")));
}

TEST(CorpoParaLogTest, BodiesPastTheCapKeepTheirStartAndSayTheirSize) {
  const std::size_t cap = kLimiteCorpoLog;
  // Builds the expected cut text: the bytes kept, then the size of the whole body rather than of
  // the part kept.
  auto cortado = [](std::size_t mantidos, std::size_t total) {
    std::string texto(mantidos, 'a');
    texto.append("… (").append(std::to_string(total)).append(" bytes)");
    return texto;
  };
  // cap - 1 letters, two bytes of one character and a \"b\" make cap + 2 bytes. A cut at cap would
  // keep half the character, so only cap - 1 bytes remain.
  std::string dentroDeCaracter(cap - 1, 'a');
  dentroDeCaracter.append("\xC3\xA7" "b");  // the cap falls inside a two-byte character, left out whole
  struct Case {
    std::string corpo, esperado;
  } cases[] = {
      {"", ""},
      {std::string(cap, 'a'), std::string(cap, 'a')},
      {std::string(cap + 1, 'a'), cortado(cap, cap + 1)},
      {dentroDeCaracter, cortado(cap - 1, cap + 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(CorpoParaLog(c.corpo), c.esperado) << c.corpo.size();
  // Only the start of a large body at hand, and its size.
  EXPECT_EQ(CorpoParaLog(std::string(cap + 1, 'a'), 10u << 20), cortado(cap, 10u << 20));
  // A stated size below the text's own length limits what is kept, and no size note is added.
  EXPECT_EQ(CorpoParaLog("abc", 2), "ab");
}

TEST(PathsTest, ProgramFolderAndPathsBelowIt) {
  // The test program logs into a folder of its own; the program's own default is its folder.
  const std::string doTeste = GetPathAtual();
  // This default is shared by the whole test program. The check that follows is an EXPECT, so the
  // old value is restored even when it fails.
  SetDefaultProgramFolderForTesting("");
  EXPECT_EQ(GetPathAtual(), fs::read_symlink("/proc/self/exe").parent_path().string());
  SetDefaultProgramFolderForTesting(doTeste);
  SetProgramFolderForTesting("/opt/vx/");
  EXPECT_EQ(GetPathAtual(), "/opt/vx");
  // Slashes at either end are reduced to the single closing one, and a doubled backslash becomes
  // one that stays an ordinary character of the name.
  const std::pair<const char*, const char*> cases[] = {
      {"Logs", "/opt/vx/Logs/"}, {"/Logs/", "/opt/vx/Logs/"}, {"", "/opt/vx/"}, {"a\\\\b", "/opt/vx/a\\b/"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(GetPathCompleto(in), out) << in;
  SetProgramFolderForTesting("");
  EXPECT_EQ(GetPathAtual(), doTeste);
  // Despite its name it appends a forward slash, and only when none is there yet.
  EXPECT_EQ(AppendTrailingBackslash("a"), "a/");
  EXPECT_EQ(AppendTrailingBackslash("a/"), "a/");
  EXPECT_EQ(AppendTrailingBackslash(""), "/");
}

}  // namespace
}  // namespace vx::core
