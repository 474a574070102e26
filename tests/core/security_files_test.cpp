/*
 * Checks the file side of the digests and the temporary files used to replace a target. Expected
 * digests come from the Md5sum test helper run over the same bytes, so the code is not compared
 * with itself. The remaining tests follow a temporary file from creation beside its target to
 * removal or replacement, and the swapping of file extensions.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/security/security.h"
#include "core/temp_file.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"
#include "support/crypto_tools.h"
#include "support/test_support.h"

namespace vx::core {
namespace {

using test::Md5sum;

TEST(SecurityFiles, FileDigestEqualsMd5sum) {
  test::TempDir dir;
  const std::string arquivo = dir / "dados.bin";
  std::string conteudo;
  // Since 7 is odd, the low byte of i * 7 runs through all 256 values, zero and line breaks
  // included.
  for (int i = 0; i < 70000; ++i) conteudo += static_cast<char>(i * 7);
  test::WriteFile(arquivo, conteudo);
  const std::string esperado = Md5sum(arquivo);
  EXPECT_EQ(esperado, MD5_Arquivo(arquivo));

  std::istringstream stream(conteudo);
  TLbMD5 md5;
  md5.HashStream(stream);
  EXPECT_EQ(esperado, md5.DigestHex());

  test::WriteFile(dir / "vazio", "");
  EXPECT_EQ("D41D8CD98F00B204E9800998ECF8427E", MD5_Arquivo(dir / "vazio"));
}

TEST(SecurityFiles, KeyedDigestEqualsMd5sumOfTextAndPassPhrase) {
  test::TempDir dir;
  for (const std::string& texto : {std::string(), std::string("123456789"), std::string("pedido ação")}) {
    // The file receives the Windows-1252 bytes of text plus pass phrase, the same sequence the
    // keyed digest must hash.
    test::WriteFile(dir / "texto", platform::Utf8ToAnsi(texto + RetSenInt(0)));
    EXPECT_EQ(Md5sum(dir / "texto"), MD5_WS(0, texto)) << texto;
  }
}

TEST(SecurityFiles, FileDigestFailureIsReportedAsText) {
  test::TempDir dir;
  for (const std::string& ruim : {dir / "falta.bin", dir.Path()}) {
    const std::string erro = MD5_Arquivo(ruim);
    // rfind with position 0 matches only at the start, so the text must begin with this prefix.
    EXPECT_EQ(0u, erro.rfind("Erro: ", 0)) << erro;
  }
}

TEST(SecurityFiles, TemporaryFileBesideItsTargetReplacesItWhole) {
  test::TempDir dir;
  const std::string alvo = dir / "saida.txt";
  test::WriteFile(alvo, "velho");
  std::string nome;
  {
    TArquivoTemporario temp(CriaArquivoTemporarioAoLado(alvo, ".paf"));
    nome = temp.Nome();
    EXPECT_EQ(0u, nome.rfind(alvo + ".", 0));
    EXPECT_EQ(".paf", nome.substr(nome.size() - 4));
    EXPECT_TRUE(test::FileExists(nome));
    EXPECT_EQ("velho", test::ReadFile(alvo));
  }
  EXPECT_FALSE(test::FileExists(nome));  // abandoned: removed

  TArquivoTemporario temp(CriaArquivoTemporarioAoLado(alvo));
  test::WriteFile(temp.Nome(), "novo");
  SubstituiArquivo(temp.Nome(), alvo);
  // The object is released once its file has taken the target's place; the block above shows that
  // an unreleased one removes its file.
  temp.Liberar();
  EXPECT_EQ("novo", test::ReadFile(alvo));
  // The folder "nao" does not exist, so no file can be made beside the target.
  EXPECT_THROW(CriaArquivoTemporarioAoLado(dir / "nao/existe.txt"), platform::Exception);
}

TEST(SecurityFiles, ChangeFileExt) {
  // Only the last extension is swapped, and a dot in a folder name does not count, with either
  // kind of slash.
  const struct {
    const char* nome;
    const char* esperado;
  } casos[] = {
      {"/a/b/arq.txt", "/a/b/arq.tmp"}, {"/a/b/arq", "/a/b/arq.tmp"},       {"/a.d/arq", "/a.d/arq.tmp"},
      {"arq.x.paf", "arq.x.tmp"},       {"C:\\a.d\\arq", "C:\\a.d\\arq.tmp"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.esperado, ChangeFileExt(c.nome, ".tmp")) << c.nome;
}

}  // namespace
}  // namespace vx::core
