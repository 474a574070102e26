/*
 * Checks that a load reply read through a file, with its base64 archive left there and a mark in
 * its place, means the same as the whole reply parsed in memory. Each case is written to the
 * reply's file, read with LeTexto and interpreted by ArquivoDaResposta, which then interprets the
 * original text as well; both results must match. The cases cover archives that can stay in the
 * file and replies that must not be cut.
 */
#include "dataload/resposta_carga.h"

#include <filesystem>
#include <random>

#include "core/functions.h"
#include "core/json/json_util.h"
#include "dataload/registros_retorno.h"
#include "platform/exception.h"
#include "support/test_support.h"

namespace vx::dataload {
namespace {

namespace fs = std::filesystem;
using core::TJSONUtil;

// What the load makes of a reply text: no archive, an archive with nothing to read, its
// bytes, or the failure. pResposta: the text is the one read from that reply's file.
std::string ArquivoDaResposta(const std::string& pTexto, const TRespostaArquivoCarga* pResposta) {
  // Failures are returned as text, so that a reply that cannot be read is compared like any other
  // result, down to its message.
  try {
    const auto json = TJSONUtil::ParseJSONText(pTexto);
    if (!json) return "não é JSON";
    const auto* resultado = TJSONUtil::GetObj(json.get(), "result");
    const auto* conteudo = resultado ? TJSONUtil::GetObj(resultado, "conteudo") : nullptr;
    const auto* livre = conteudo ? TJSONUtil::GetValue(conteudo, "livre") : nullptr;
    const auto dados = TJSONUtil::IsObject(livre) ? TDadosConsultaRetaguardaHelper::fromJSON(livre) : nullptr;
    if (!dados || !dados->Arquivo) return "sem arquivo";
    // The mark means that the archive is still in the reply's file, so pResposta must be alive to
    // write it out.
    if (pResposta && dados->Arquivo->Base64 == pResposta->Marca()) {
      if (!pResposta->TemBase64()) return "vazio";
      const std::string destino = pResposta->Pasta() + "/a.zip";
      pResposta->GravaBase64(destino);
      return "bytes " + test::ReadFile(destino);
    }
    // Blank text counts as an empty archive, so a Base64 of three spaces gives "vazio" by either
    // path.
    if (core::Trim(dados->Arquivo->Base64).empty()) return "vazio";
    return "bytes " + core::DecodeBase64(core::Trim(dados->Arquivo->Base64));
  } catch (const platform::EConvertError& e) {
    // Caught apart from other exceptions so that both paths must also agree on the type of the
    // failure.
    return std::string("EConvertError ") + e.what();
  } catch (const std::exception& e) {
    return std::string("falha ") + e.what();
  }
}

// pArquivo is inserted raw, which lets a case repeat, misspell or leave open the Base64 member.
std::string Resposta(const std::string& pArquivo) {
  return R"({"result":{"controle":{"err":false,"cod":"","msg":""},"conteudo":{"livre":{"QtdeRegistros":2,)"
         R"("Arquivo":{"Nome":"a.zip",)" + pArquivo + "}}}}}";
}

// Built anew rather than replaced in place: the texts are hundreds of kilobytes of slashes.
std::string Troca(const std::string& pTexto, const std::string& pDe, const std::string& pPara) {
  std::string troca;
  troca.reserve(pTexto.size());
  // The search resumes after each match in the source text, so a replacement that contains the
  // searched text, as "\/" contains "/", is not replaced again.
  size_t de = 0;
  for (size_t p; (p = pTexto.find(pDe, de)) != std::string::npos; de = p + pDe.size())
    troca.append(pTexto, de, p - de).append(pPara);
  return troca.append(pTexto, de);
}

TEST(RespostaArquivoCargaTest, TheArchiveLeftInTheFileIsTheOneTheWholeReplyGives) {
  test::TempDir pasta;
  test::ScopedEnv tmpdir{"TMPDIR", pasta.Path().c_str()};
  // A fixed seed gives the same bytes in each run.
  std::mt19937 sorteio(7);
  std::string bytes(200 * 1024, '\0');
  for (char& c : bytes) c = static_cast<char>(sorteio());
  const std::string b64 = core::EncodeBase64(bytes);
  std::string quebrado;  // lines of 76 with escaped breaks, and escaped slashes
  for (size_t i = 0; i < b64.size(); i += 76) quebrado += Troca(b64.substr(i, 76), "/", "\\/") + "\\r\\n";
  // Only escaped slashes, so the pieces the file is read in end inside escapes.
  const std::string barras = Troca(core::EncodeBase64(std::string(150 * 1024, '\xff')), "/", "\\/");
  struct Caso {
    std::string resposta;
    bool deixado;  // the archive stays in the file
  } casos[] = {
      {Resposta(R"("Base64":")" + b64 + R"(")"), true},
      {Resposta(R"("Base64":")" + quebrado + R"(")"), true},
      {Resposta(R"("Base64":")" + barras + R"(")"), true},
      {Resposta(R"( "Base64" : ")" + barras + R"(")"), true},
      {Resposta(R"("Base64":"\n\t )" + b64 + R"( \r\n")"), true},
      {Resposta(R"("Base64":"","Base64":"QUJD")"), true},
      {Resposta(R"("Base64":")" + b64 + R"(","Base64":"QUJD")"), true},
      {Resposta(R"("Base64":"   ")"), true},
      {Resposta(R"("Base64":"QU!D)" + b64 + R"(")"), true},
      {Resposta(R"("Base64":"QQ==)" + b64 + R"(")"), true},
      {Resposta(R"("BASE64":")" + b64 + R"(")"), false},
      {Resposta(R"("Base64":5)"), false},
      {Resposta(R"("Base64":"QUJD\u0041)" + b64 + R"(")"), false},
      {Resposta("\"Base64\":\"QUJD\x01" + b64 + "\""), false},
      {Resposta(R"("Base64":"QUJD\")" + b64 + R"(")"), false},
      {Resposta(R"("Base64":")" + b64), false},
      {Troca(Resposta(R"("Base64":")" + b64 + R"(")"), "\"result\"", R"("resul\u0074")"), false},
      {R"({"result":[)" + Resposta(R"("Base64":")" + b64 + R"(")") + "]}", false},
      {"[" + Resposta(R"("Base64":")" + b64 + R"(")") + "]", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta.substr(0, 160));
    std::string lido;
    {
      // The inner scope destroys the reply before the folder is checked below: by then its file
      // and the a.zip written beside it must be gone.
      TRespostaArquivoCarga resposta("vxteste");
      EXPECT_EQ(pasta.Path(), fs::path(resposta.Pasta()).parent_path());
      test::WriteFile(resposta.Caminho(), c.resposta);
      const std::string texto = resposta.LeTexto();
      EXPECT_EQ(c.deixado, resposta.Recortado());
      if (c.deixado) {
        // With the archive cut out only the envelope and the mark remain, however long the reply
        // was.
        EXPECT_LT(texto.size(), 1000u);
      }
      lido = ArquivoDaResposta(texto, &resposta);
    }
    // The expected value comes from parsing the whole text, so duplicate members or bad base64
    // need no hand-written result.
    EXPECT_EQ(ArquivoDaResposta(c.resposta, nullptr), lido);
    EXPECT_TRUE(fs::is_empty(pasta.Path()));
  }
}

}  // namespace
}  // namespace vx::dataload
