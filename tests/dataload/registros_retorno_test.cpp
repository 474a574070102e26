/*
 * Checks how the records of a back-office answer go to and from JSON: files, the answer that
 * carries one file with its row count, and lists of bank slip numbers. Each test feeds literal
 * JSON or a small temporary file to the helpers and compares the fields read or the exact text
 * written, so member order and omitted members count too.
 */
#include "dataload/registros_retorno.h"
#include "core/json_test_util.h"

#include "core/functions.h"
#include "support/test_support.h"

namespace vx::dataload {
namespace {

using core::TJSONUtil;

using test::Json;

TEST(RegistrosRetornoTest, FileRecordJSON) {
  const auto lista = TArquivoHelper::ListaFromJSON(
      Json(R"({"Arquivos":[{"Chave":"1","Nome":"a.zip","MD5":"M","Base64":"QUJD"},null,{"Nome":"b.zip"}]})").get(),
      "Arquivos");
  ASSERT_TRUE(lista);
  // The null entry is skipped: three entries give two records, and b.zip lands at index 1.
  ASSERT_EQ(2, lista->Count());
  EXPECT_EQ("1", (*lista)[0]->Chave());
  EXPECT_EQ("QUJD", (*lista)[0]->Base64);
  EXPECT_EQ("", (*lista)[1]->MD5);
  // Chave was read as 1 but is not written back, and an empty MD5 or Base64 leaves its member out.
  EXPECT_EQ(R"({"Nome":"a.zip","MD5":"M","Base64":"QUJD"})", TJSONUtil::ToString(TArquivoHelper::toJSON((*lista)[0]).get()));
  EXPECT_EQ(R"({"Nome":"b.zip"})", TJSONUtil::ToString(TArquivoHelper::toJSON((*lista)[1]).get()));
  EXPECT_FALSE(TArquivoHelper::ListaFromJSON(Json(R"({"Outros":[]})").get(), "Arquivos"));
  EXPECT_FALSE(TArquivoHelper::fromJSON(nullptr));
}

TEST(RegistrosRetornoTest, AnswerOfAFile) {
  test::TempDir dir;
  test::WriteFile(dir / "moeda.json", R"([{"MoedaChave":"1"}])");
  const auto dados = TDadosConsultaRetaguardaHelper::MontaRetorno(dir / "moeda.json", 1);
  EXPECT_EQ(R"({"QtdeRegistros":1,"Arquivo":{"Nome":"moeda.json","Base64":"W3siTW9lZGFDaGF2ZSI6IjEifV0="}})",
            TJSONUtil::ToString(TDadosConsultaRetaguardaHelper::toJSON(dados).get()));
  const auto zip = TArquivoHelper::NewArquivo(dir / "moeda.json", true);
  EXPECT_EQ("moeda.zip", zip->Nome);
  // The flag zips the file first, so the decoded content must open with the zip signature.
  EXPECT_EQ(0u, core::DecodeBase64(zip->Base64).find("PK\x03\x04"));

  const auto lido = TDadosConsultaRetaguardaHelper::fromJSON(Json(R"({"Chave":"c"})").get());
  EXPECT_EQ(0, lido->QtdeRegistros);
  EXPECT_FALSE(lido->Arquivo);
}

TEST(RegistrosRetornoTest, BankSlipNumbers) {
  const auto lista = TRetornoTituloBancarioNossoNumeroHelper::ListaFromJSON(
      Json(R"({"livre":[{"NossoNumero":"1","NossoNumeroFormatado":"0001-1"},{"NossoNumero":"2"}]})").get(), "livre");
  ASSERT_TRUE(lista);
  ASSERT_EQ(2, lista->Count());
  EXPECT_EQ("0001-1", (*lista)[0]->NossoNumeroFormatado);
  // Unlike a file's empty members, an empty NossoNumeroFormatado is still written.
  EXPECT_EQ(R"([{"NossoNumero":"1","NossoNumeroFormatado":"0001-1"},{"NossoNumero":"2","NossoNumeroFormatado":""}])",
            TJSONUtil::ToString(TRetornoTituloBancarioNossoNumeroHelper::ListaToJSON(*lista).get()));
  EXPECT_FALSE(TRetornoTituloBancarioNossoNumeroHelper::ListaFromJSON(Json("{}").get(), "livre"));
}

}  // namespace
}  // namespace vx::dataload
