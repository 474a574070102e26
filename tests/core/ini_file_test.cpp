#include "core/settings/ini_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "support/test_support.h"

namespace vx::core {
namespace {

class IniFileTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::string path = dir / "teste.ini";
};

TEST_F(IniFileTest, ReadsLikeTheProfileApi) {
  test::WriteFile(path,
                  "orfa=1\r\n[Geral]\r\n  Porta = 8081  \r\n;comentario=1\r\nnome=\"com aspas\"\r\n"
                  "porta=9999\r\n[geral]\r\nextra=1\r\n[Vazio]\r\nhost=\r\n");
  const TIniFile ini(path);
  EXPECT_EQ("8081", ini.ReadString("GERAL", "porta", "x"));  // case-insensitive, first match, trimmed
  EXPECT_EQ("com aspas", ini.ReadString("Geral", "Nome", "x"));
  EXPECT_EQ("x", ini.ReadString("Geral", ";comentario", "x"));
  EXPECT_EQ("x", ini.ReadString("Geral", "extra", "x"));  // a repeated section is not read
  EXPECT_EQ("x", ini.ReadString("", "orfa", "x"));
  EXPECT_TRUE(ini.ValueExists("vazio", "HOST"));
  EXPECT_EQ("", ini.ReadString("Vazio", "host", "x"));
  EXPECT_FALSE(ini.SectionExists("Outra"));
}

TEST_F(IniFileTest, TypedValuesFallBackToTheDefault) {
  test::WriteFile(path,
                  "[N]\nok=12\nneg=-3\nblank= 7 \nletra=abc\nfrac=1.5\nhuge=99999999999\nvazio=\n"
                  "v1=0,02\nv2=0.02\nd1=05/03/2024 14:30:00\nd2=2024-03-05\n");
  const TIniFile ini(path);
  struct IntCase { const char* key; int expected; } ints[] = {
      {"ok", 12}, {"neg", -3}, {"blank", 7}, {"letra", 42}, {"frac", 42}, {"huge", 42}, {"vazio", 42}, {"none", 42}};
  for (const auto& c : ints) EXPECT_EQ(c.expected, ini.ReadInteger("N", c.key, 42)) << c.key;
  EXPECT_TRUE(ini.ReadBool("N", "ok", false));
  EXPECT_FALSE(ini.ReadBool("N", "none", false));
  EXPECT_TRUE(ini.ReadBool("N", "letra", true));
  EXPECT_DOUBLE_EQ(0.02, ini.ReadFloat("N", "v1", 0.009));
  EXPECT_DOUBLE_EQ(0.009, ini.ReadFloat("N", "v2", 0.009));
  const auto d = platform::DecodeDateTime(ini.ReadDateTime("N", "d1", 0));
  EXPECT_EQ(2024, d.Year);
  EXPECT_EQ(3, d.Month);
  EXPECT_EQ(5, d.Day);
  EXPECT_EQ(14, d.Hour);
  EXPECT_EQ(30, d.Minute);
  EXPECT_EQ(1.0, ini.ReadDateTime("N", "d2", 1.0).Value);
}

TEST_F(IniFileTest, WritingKeepsEverythingElse) {
  const std::string original =
      "; cabecalho\r\n[Geral]\r\nversao_beta=0\r\n\r\n[BancoDados]\r\nHOST=antigo\r\noutra=b\r\n\r\n"
      "[Middleware]\r\nurl=http://x\r\n";
  test::WriteFile(path, original);
  TIniFile ini(path);
  ini.WriteString("bancodados", "host", "novo");
  ini.WriteString("BancoDados", "portabanco", "5432");
  ini.WriteString("Carga", "k", "v");
  ini.UpdateFile();
  EXPECT_EQ(
      "; cabecalho\r\n[Geral]\r\nversao_beta=0\r\n\r\n[BancoDados]\r\nHOST=novo\r\noutra=b\r\nportabanco=5432\r\n\r\n"
      "[Middleware]\r\nurl=http://x\r\n\r\n[Carga]\r\nk=v\r\n",
      test::ReadFile(path));
  // Only the target is left in the folder: the temporary file was renamed over it.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.Path()), {}));
}

TEST_F(IniFileTest, SectionsAreListedAndErasedWithTheirKeys) {
  test::WriteFile(path, "; topo\n[A]\nx=1\n\n[Item000]\nd=a\n; nota\n\n[b]\ny=2\n[item000]\nd=b\n[C]\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"A", "Item000", "b", "C"}));
  ini.EraseSection("ITEM000");
  ini.EraseSection("Falta");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"A", "b", "C"}));
  EXPECT_EQ(ini.ReadString("Item000", "d", "-"), "-");
  ini.WriteString("Item000", "d", "c");
  ini.UpdateFile();
  EXPECT_EQ("; topo\n[A]\nx=1\n\n[b]\ny=2\n[C]\n\n[Item000]\nd=c\n", test::ReadFile(path));
}

TEST_F(IniFileTest, NewFileAndSingleByteFiles) {
  TIniFile novo(dir / "novo.ini");
  novo.WriteInteger("A", "n", 5);
  novo.WriteBool("A", "b", true);
  novo.UpdateFile();
  EXPECT_EQ("[A]\nn=5\nb=1\n", test::ReadFile(dir / "novo.ini"));

  // A Windows-1252 file reads as UTF-8 and is written back in its own page.
  test::WriteFile(path, "[Loja]\nnome=Pa\xE7oca\n");
  TIniFile ini(path);
  EXPECT_EQ("Paçoca", ini.ReadString("Loja", "nome", ""));
  ini.WriteString("Loja", "cidade", "São Paulo");
  ini.UpdateFile();
  EXPECT_EQ("[Loja]\nnome=Pa\xE7oca\ncidade=S\xE3o Paulo\n", test::ReadFile(path));
}

// The service's ini holds the database password: a new one is for its owner alone; an existing
// file keeps the mode it was given until a secret is written into it, which closes it to others.
TEST_F(IniFileTest, AFileWithASecretIsForItsOwnerAloneOtherwiseAnExistingOneKeepsItsMode) {
  auto modo = [](const std::string& arquivo) {
    struct stat st {};
    EXPECT_EQ(::stat(arquivo.c_str(), &st), 0) << arquivo;
    return st.st_mode & 07777;
  };
  const mode_t mascara = ::umask(0);  // the mode must not depend on the umask the test runs under
  TIniFile novo(dir / "novo.ini");
  novo.WriteString("BancoDados", "senha", "x");
  novo.UpdateFile();
  EXPECT_EQ(modo(dir / "novo.ini"), 0600u);

  const struct {
    mode_t Antes;
    std::string Chave, Valor;
    mode_t Depois;
  } casos[] = {
      {0644, "b", "1", 0644},         {0640, "b", "1", 0640},     {0644, "senha", "cifrada", 0600},
      {0640, "Senha", "cifrada", 0600}, {0664, "token", "t", 0600}, {0644, "senha", "", 0644},
      {0600, "senha", "cifrada", 0600},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Chave + " " + std::to_string(c.Antes));
    test::WriteFile(path, "[A]\n");
    ASSERT_EQ(::chmod(path.c_str(), c.Antes), 0);
    TIniFile ini(path);
    ini.WriteString("A", c.Chave, c.Valor);
    ini.UpdateFile();
    EXPECT_EQ(modo(path), c.Depois);
    EXPECT_EQ(test::ReadFile(path), "[A]\n" + c.Chave + "=" + c.Valor + "\n");
  }
  ::umask(mascara);
}

TEST_F(IniFileTest, RefusesLineBreaksAndReportsWriteFailures) {
  test::WriteFile(path, "[BancoDados]\nhost=a\n");
  TIniFile ini(path);
  for (const auto& [sec, key, value] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"BancoDados", "host", "x\n[Geral]\npermitir_instancias=1"},
           {"BancoDados", "host", "x\ry"},
           {"Banco]x", "host", "x"},
           {"BancoDados", "a=b", "x"},
           {"BancoDados", "", "x"}}) {
    EXPECT_THROW(ini.WriteString(sec, key, value), EIniFileException) << key << value;
  }
  ini.UpdateFile();
  EXPECT_EQ("[BancoDados]\nhost=a\n", test::ReadFile(path));

  TIniFile semPasta(dir / "nao/existe.ini");
  semPasta.WriteString("A", "b", "c");
  try {
    semPasta.UpdateFile();
    ADD_FAILURE();
  } catch (const EIniFileException& e) {
    EXPECT_EQ("Unable to write to " + (dir / "nao/existe.ini"), e.Message());
  }
}

// A file that is there but cannot be read is never an empty ini (whoever wrote it back would
// replace it): it raises its name and the reason. Only a missing file is an empty one.
TEST_F(IniFileTest, AFileThatCannotBeReadIsNoEmptyIni) {
  EXPECT_FALSE(TIniFile(dir / "falta.ini").Existe());
  EXPECT_FALSE(TIniFile(dir / "falta/sub.ini").Existe());
  test::WriteFile(path, "[A]\nb=1\n");
  EXPECT_TRUE(TIniFile(path).Existe());
  std::filesystem::create_directory(dir / "pasta.ini");
  ASSERT_EQ(::mkfifo((dir / "fila.ini").c_str(), 0600), 0);  // would block a plain open
  const struct {
    std::string arquivo, motivo;
  } casos[] = {{dir / "pasta.ini", "Is a directory"}, {dir / "fila.ini", "not a regular file"}};
  for (const auto& c : casos) {
    try {
      TIniFile ini(c.arquivo);
      ADD_FAILURE() << c.arquivo;
    } catch (const EIniFileException& e) {
      EXPECT_EQ("Unable to read " + c.arquivo + ": " + c.motivo, e.Message());
    }
  }
}

// An ini kept behind a link (on a managed or shared folder) is the customer's file wherever the
// link leads: a target that is away is no empty ini, and writing replaces the target, the link
// and any chain of links kept as they were.
TEST_F(IniFileTest, AnIniBehindALinkIsReadAndWrittenThroughIt) {
  std::filesystem::create_directories(dir / "compartilhada/sub");
  const std::string alvo = dir / "compartilhada/sub/loja.ini";
  struct Caso {
    const char* nome;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it holds
  } casos[] = {
      {"absolute", {{path, alvo}}},
      {"relative", {{path, "compartilhada/sub/loja.ini"}}},
      {"chain", {{path, "meio.ini"}, {dir / "meio.ini", "compartilhada/sub/../sub/loja.ini"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const auto& [link, _] : c.links) std::filesystem::remove(link);
    for (const auto& [link, destino] : c.links) ASSERT_EQ(::symlink(destino.c_str(), link.c_str()), 0);

    // The target is away: the read refuses it, naming the link's target, and nothing is made.
    std::filesystem::remove(alvo);
    try {
      TIniFile ini(path);
      ADD_FAILURE() << "read as " << (ini.Existe() ? "a file" : "an empty ini");
    } catch (const EIniFileException& e) {
      EXPECT_EQ("Unable to read " + path + ": No such file or directory (link to " + c.links.front().second + ")",
                e.Message());
    }
    // Nor does a write made from text create a file where the link leads.
    EXPECT_THROW(
        {
          TIniFile ini(dir / "outro.ini");
          ini.WriteString("A", "b", "1");
          std::filesystem::remove(dir / "outro.ini");
          ASSERT_EQ(::symlink(alvo.c_str(), (dir / "outro.ini").c_str()), 0);
          ini.UpdateFile();
        },
        EIniFileException);
    std::filesystem::remove(dir / "outro.ini");
    EXPECT_FALSE(std::filesystem::exists(alvo));

    // The target is there: read through the link, written into the target, the links kept.
    test::WriteFile(alvo, "[Sefaz]\r\ntpAmb=1\r\n");
    ::chmod(alvo.c_str(), 0640);
    TIniFile ini(path);
    EXPECT_TRUE(ini.Existe());
    EXPECT_EQ("1", ini.ReadString("Sefaz", "tpAmb", ""));
    ini.WriteString("BancoDados", "host", "pdv");
    ini.UpdateFile();
    for (const auto& [link, destino] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
      EXPECT_EQ(destino, std::filesystem::read_symlink(link).string()) << link;
    }
    EXPECT_EQ("[Sefaz]\r\ntpAmb=1\r\n\r\n[BancoDados]\r\nhost=pdv\r\n", test::ReadFile(alvo));
    struct stat st {};
    ASSERT_EQ(::stat(alvo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the target's mode, not the link's
    // The temporary file was made beside the target and is gone; nothing was left beside the link.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir / "compartilhada/sub"), {}));
  }
  // A loop of links is no empty ini either.
  std::filesystem::remove(path);
  ASSERT_EQ(::symlink("laco.ini", path.c_str()), 0);
  ASSERT_EQ(::symlink("teste.ini", (dir / "laco.ini").c_str()), 0);
  EXPECT_THROW(TIniFile{path}, EIniFileException);
}

// Runs `f` in a child that cannot create files in `folder` (mode 0555; root gives up its rights
// first, since it would create them anyway) and returns what it returned.
int SemCriarArquivos(const std::string& folder, const std::function<int()>& f) {
  ::chmod(folder.c_str(), 0555);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
    if (::close(::open((folder + "/criado").c_str(), O_CREAT | O_WRONLY, 0644)) == 0) ::_exit(91);
    int r = 92;
    try {
      r = f();
    } catch (...) {
      r = 93;
    }
    ::_exit(r);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::chmod(folder.c_str(), 0755);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(IniFileTest, AReadOnlyFolderHasItsIniRewrittenInPlace) {
  struct Case { std::string antes, chave, valor, depois; } cases[] = {
      {"[A]\nb=muito longo para caber\nc=2\n", "b", "1", "[A]\nb=1\nc=2\n"},  // shorter: the tail goes
      {"[A]\nb=1\n", "novo", "valor maior", "[A]\nb=1\nnovo=valor maior\n"},
  };
  for (const auto& c : cases) {
    test::WriteFile(path, c.antes);
    ::chmod(path.c_str(), 0666);
    EXPECT_EQ(0, SemCriarArquivos(dir.Path(), [&] {
                TIniFile ini(path);
                ini.WriteString("A", c.chave, c.valor);
                ini.UpdateFile();
                return 0;
              }))
        << c.antes;
    EXPECT_EQ(c.depois, test::ReadFile(path)) << c.antes;
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.Path()), {}));  // no temporary left
  }
  // Rewritten in place, a file that takes a secret is closed to others first.
  test::WriteFile(path, "[A]\n");
  ::chmod(path.c_str(), 0666);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);  // the writer owns the file
  }
  EXPECT_EQ(0, SemCriarArquivos(dir.Path(), [&] {
              TIniFile ini(path);
              ini.WriteString("BancoDados", "senha", "cifrada");
              ini.UpdateFile();
              return 0;
            }));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Without the file there is nothing to rewrite: the write fails as before.
  std::filesystem::remove(path);
  EXPECT_EQ(93, SemCriarArquivos(dir.Path(), [&] {
              TIniFile ini(path);
              ini.WriteString("A", "b", "c");
              ini.UpdateFile();
              return 0;
            }));
}

// What a save killed before its rename leaves: "<file>.XXXXXX" beside the file (beside the target
// of a link). Those are taken away; anything else of a like name stays.
TEST_F(IniFileTest, TheCopiesOfSavesThatDidNotEndAreRemovedAndNothingElse) {
  namespace fs = std::filesystem;
  test::WriteFile(path, "[A]\nsenha=cifrada\n");
  const std::vector<std::string> copias = {"teste.ini.AbC123", "teste.ini.000000", "teste.ini.zzzzzz"};
  const std::vector<std::string> outros = {"teste.ini.AbC12", "teste.ini.AbC1234", "teste.ini.bak", "teste.ini.Ab-123",
                                           "outro.ini.AbC123", ".teste.ini.AbC123", "teste.ini"};
  for (const auto& n : copias) test::WriteFile(dir / n, "[A]\nsenha=cifrada\n");
  for (const auto& n : outros) test::WriteFile(dir / n, "x");
  ASSERT_TRUE(fs::create_directory(dir / "teste.ini.Pasta1"));
  ASSERT_EQ(::symlink((dir / "outro.ini.AbC123").c_str(), (dir / "teste.ini.Link01").c_str()), 0);
  TIniFile::RemoveCopiasDeGravacao(path);
  for (const auto& n : copias) EXPECT_FALSE(fs::exists(dir / n)) << n;
  for (const auto& n : outros) EXPECT_TRUE(fs::exists(dir / n)) << n;
  EXPECT_TRUE(fs::is_directory(dir / "teste.ini.Pasta1"));
  EXPECT_TRUE(fs::is_symlink(dir / "teste.ini.Link01"));

  // Behind a link the copies are beside the target, and those go.
  ASSERT_TRUE(fs::create_directory(dir / "alvo"));
  test::WriteFile(dir / "alvo/loja.ini", "[A]\n");
  test::WriteFile(dir / "alvo/loja.ini.Q1w2E3", "[A]\n");
  ASSERT_EQ(::symlink((dir / "alvo/loja.ini").c_str(), (dir / "link.ini").c_str()), 0);
  TIniFile::RemoveCopiasDeGravacao(dir / "link.ini");
  EXPECT_FALSE(fs::exists(dir / "alvo/loja.ini.Q1w2E3"));
  EXPECT_TRUE(fs::exists(dir / "alvo/loja.ini"));
  // No file yet, or no folder: nothing to do, and no failure.
  TIniFile::RemoveCopiasDeGravacao(dir / "novo.ini");
  TIniFile::RemoveCopiasDeGravacao(dir / "sem/pasta.ini");
}

// A save killed at any moment leaves the file whole, old or new; its copy, while there, has the
// file's mode, and the cleanup at the next start leaves only the file.
TEST_F(IniFileTest, ASaveKilledAtAnyMomentLeavesNoCopyAfterTheNextStart) {
  test::WriteFile(path, "[A]\nb=1\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  int vistas = 0;
  for (int rodada = 0; rodada < 25; ++rodada) {
    const pid_t filho = ::fork();
    if (filho == 0) {
      for (int i = 0;; ++i) {
        TIniFile ini(path);
        ini.WriteString("A", "b", std::to_string(i));
        ini.UpdateFile();
      }
    }
    ASSERT_GT(filho, 0);
    // Killed once a copy is seen (its mode read first), or after a bounded number of looks.
    for (int olhadas = 0; olhadas < 20000; ++olhadas) {
      bool vista = false;
      for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
        const std::string nome = e.path().filename();
        struct stat st {};
        if (nome.rfind("teste.ini.", 0) != 0 || ::stat(e.path().c_str(), &st) != 0) continue;
        // A copy caught between its creation and its mode is for its owner alone.
        const mode_t modo = st.st_mode & 07777;
        EXPECT_TRUE(modo == 0640 || modo == 0600) << nome << " " << std::oct << modo;
        vista = true;
      }
      if (vista) {
        ++vistas;
        break;
      }
    }
    ::kill(filho, SIGKILL);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    TIniFile::RemoveCopiasDeGravacao(path);
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.Path()), {}));
    const TIniFile ini(path);
    EXPECT_NE("", ini.ReadString("A", "b", "")) << test::ReadFile(path);
  }
  EXPECT_GT(vistas, 0);
}

}  // namespace
}  // namespace vx::core
