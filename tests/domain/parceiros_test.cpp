/*
 * Checks partners, their addresses, categories and checkout keys, mainly through what the JSON
 * readers make of complete, partial or odd input. Short JSON texts go through the two functions
 * below, and the getters then show the fallbacks applied. Other tests build the records from a
 * key, which is cut into branch and number, and look at padding, trimming and validation messages.
 * Round trips compare the written text with the source.
 */
#include <gtest/gtest.h>

#include "domain/dominio_test_util.h"
#include "domain/parceiros.h"
#include "platform/exception.h"

namespace vx::domain {
namespace {

using test::Json;
using test::Texto;

// The parsed tree lives until the end of the return statement, long enough for the reader. The
// tests dereference the result unchecked, so the text has to be one the reader accepts.
std::shared_ptr<TEndereco> Endereco(const std::string& pJSON) {
  return TEnderecoHelper::fromJSON(Json(pJSON).get());
}
std::shared_ptr<TParceiro> Parceiro(const std::string& pJSON) {
  return TParceiroHelper::fromJSON(Json(pJSON).get());
}

TEST(ParceirosTest, RoundTripsKeepEveryMemberInOrder) {
  test::EsperaIdaEVolta<TEnderecoHelper>(test::FixtureDominio("endereco.json"));
  test::EsperaIdaEVolta<TParceiroHelper>(test::FixtureDominio("parceiro.json"));
  test::EsperaIdaEVolta<TCategoriaHelper>(R"({"Codigo":"10","Descricao":"Varejo","CodigoExterno":"C10"})");
  test::EsperaIdaEVolta<TParceiroChaveCheckoutHelper>(R"({"Filial":"001","NumeroECF":"003","Chave":42})");
}

// Text and number both give the code. Empty, fractional and missing values read 0, but text that
// is not a number throws instead of falling back.
TEST(ParceirosTest, MunicipalityCodeReadsFromTextAndFromNumber) {
  EXPECT_EQ(Endereco(R"({"CodIbg":"4106902"})")->CodIbg(), 4106902);
  EXPECT_EQ(Endereco(R"({"CodIbg":4106902})")->CodIbg(), 4106902);
  EXPECT_EQ(Endereco(R"({"CodIbg":""})")->CodIbg(), 0);
  EXPECT_EQ(Endereco(R"({"CodIbg":41.5})")->CodIbg(), 0);
  EXPECT_EQ(Endereco(R"({})")->CodIbg(), 0);
  EXPECT_THROW(Endereco(R"({"CodIbg":"41A"})"), platform::Exception);

  // The address keeps its municipality through its own writer and reader.
  TEndereco e("001002");
  e.SetCodIbg(4106902);
  auto lido = TEnderecoHelper::fromJSON(TEnderecoHelper::toJSON(e).get());
  EXPECT_EQ(lido->CodIbg(), 4106902);
}

TEST(ParceirosTest, AddressConstructionAndReaderFallbacks) {
  // The first three characters are the branch and the rest is the address number, or 0 when it is
  // not numeric. MontaChave does not pad, so 42 gives "00142", and the number is still found after
  // the third character.
  TEndereco e("001042");
  EXPECT_EQ(e.CodFil(), "001");
  EXPECT_EQ(e.NumEnd(), 42);
  EXPECT_EQ(e.CodPai(), 1058);
  EXPECT_EQ(TEndereco("001ab").NumEnd(), 0);
  EXPECT_EQ(TEnderecoHelper::MontaChave("001", 42), "00142");
  EXPECT_EQ(TEnderecoHelper::ExtraiNumendDaChave("00142"), 42);

  EXPECT_EQ(Endereco("{}")->CodPai(), 0);  // a missing "CodPai" reads 0, not Brazil
  EXPECT_EQ(Endereco(R"({"TipoPessoa":1})")->TipoPessoa(), enums::TEnumTipoParceiro_Fisica);
  // TipoPessoaInt wins over TipoPessoa when both are there, and its 9 reads as Juridica.
  EXPECT_EQ(Endereco(R"({"TipoPessoa":1,"TipoPessoaInt":9})")->TipoPessoa(), enums::TEnumTipoParceiro_Juridica);
  // A blank or empty member counts as missing, so the reader goes on to the alternative name.
  EXPECT_EQ(Endereco(R"({"Logradouro":" ","Endereco":"Rua A","UF":"SC"})")->Logradouro(), "Rua A");
  EXPECT_EQ(Endereco(R"({"SiglaUF":"","UF":"SC"})")->SiglaUF(), "SC");

  struct Caso {
    const char* Valor;
    const char* DDD;
  };
  // Longer text is cut to its first two characters and keeps its blank, so " 11" gives " 1"; text
  // that already fits is trimmed, so " 1" gives "1".
  for (const Caso& c : {Caso{"011", "01"}, Caso{" 1", "1"}, Caso{" 11", " 1"}}) {
    e.SetDDD(c.Valor);
    EXPECT_EQ(e.DDD(), c.DDD) << c.Valor;
  }
  e.SetTelefone(" 3333 ");
  EXPECT_EQ(e.Telefone(), "3333");
}

// Country 0 is foreign and must have no document, while 1058 requires one; sale to a consumer
// lifts both rules. The last case fixes the order of the messages: name first, then document.
TEST(ParceirosTest, ValidarGivesEachMessageOfItsCase) {
  struct Caso {
    const char* Nome;
    int32_t Pais;
    const char* Documento;
    bool Consumidor;
    std::vector<std::string> Mensagens;
  };
  const Caso casos[] = {
      {"Ana", 0, "12345678909", false, {"CPF/CNPJ não pode ser informado para cliente estrangeiro."}},
      {"Ana", 1058, "", false, {"CPF/CNPJ é obrigatório."}},
      {"Ana", 0, "12345678909", true, {}},
      {"Ana", 1058, "", true, {}},
      {"Ana", 1058, "12345678909", false, {}},
      {"", 1058, "", false, {"Nome é obrigatório.", "CPF/CNPJ é obrigatório."}},
  };
  for (const Caso& c : casos) {
    // The trailing blank must not show up in the identification "Parceiro 001/123".
    TParceiro p("001123 ");
    p.SetRazaoSocial(c.Nome);
    p.SetCodigoPais(c.Pais);
    p.SetDocumento(c.Documento);
    p.SetVendaAoConsumidor(c.Consumidor);
    std::shared_ptr<core::TMensagemValidacaoList> msgs = p.Validar();
    // A valid partner yields a null list, not an empty one, so callers must test the pointer
    // first.
    if (c.Mensagens.empty()) {
      EXPECT_EQ(msgs, nullptr) << c.Nome << c.Pais << c.Documento;
      continue;
    }
    ASSERT_TRUE(msgs);
    ASSERT_EQ(msgs->Count(), static_cast<int>(c.Mensagens.size()));
    for (int i = 0; i < msgs->Count(); ++i) {
      EXPECT_EQ(msgs->Items(i)->Mensagem(), c.Mensagens[static_cast<size_t>(i)]);
      EXPECT_EQ(msgs->Items(i)->Tipo(), core::tpErro);
      EXPECT_EQ(msgs->Items(i)->Identificacao(), "Parceiro 001/123");
    }
  }
}

// The key given to the constructor fills FilCli and CodCli but not Chave, which stays empty, and
// the country stays 0, so a new partner is not Brazilian.
TEST(ParceirosTest, PartnerBuiltByKeyAndItsComputedTexts) {
  TParceiro p("001123");
  EXPECT_EQ(p.FilCli(), "001");
  EXPECT_EQ(p.CodCli(), "123");
  EXPECT_EQ(p.Chave(), "");
  EXPECT_EQ(p.CodigoPais(), 0);
  EXPECT_FALSE(p.Brasil());
  EXPECT_TRUE(p.RelacaoParceiro().Contem(enums::rpCliente));
  EXPECT_EQ(p.RegimeTributario(), enums::rtVazio);
  EXPECT_EQ(p.DetalheTipoParceiro(), enums::dtpNulo);
  // rfind from position 0 can only match at the start, so this checks the first members and their
  // order.
  EXPECT_EQ(Texto(TParceiroHelper::toJSON(p)).rfind(R"({"Chave":"","FilCli":"001","CodCli":"123",)", 0), 0u);

  // The person type decides which getter shows the document: CNPJ fills it to 14 digits, CPF to
  // 11, and the CNPJ/CPF pair reads one trimmed field. Documento2 is cut to 14 characters.
  p.SetTipoPessoa(enums::TEnumTipoParceiro_Juridica);
  p.SetDocumento(" 123 ");
  EXPECT_EQ(p.CNPJ(), "00000000000123");
  EXPECT_EQ(p.CPF(), "");
  p.SetTipoPessoa(enums::TEnumTipoParceiro_Fisica);
  EXPECT_EQ(p.CPF(), "00000000123");
  p.SetDocumento2("123456789012345678");
  EXPECT_EQ(p.Documento2(), "12345678901234");
  p.SetRazaoSocial("Mercado");
  p.SetNomeFantasia("  Bom ");
  EXPECT_EQ(p.NomeCompleto(), "Mercado Bom");
  EXPECT_EQ(TParceiroHelper::RazaoSocial(p), "Mercado");
}

// An explicit "Contribuinte" overrides what Revenda implies. Otherwise a state registration counts
// only with the type in capitals "IE" and a number rather than "ISENTO".
TEST(ParceirosTest, ContribuinteRule) {
  EXPECT_TRUE(Parceiro(R"({"Revenda":true})")->Contribuinte());
  EXPECT_FALSE(Parceiro(R"({"Revenda":true,"Contribuinte":false})")->Contribuinte());
  EXPECT_FALSE(Parceiro(R"({"TipoDocumento":"IE","Documento2":"ISENTO"})")->Contribuinte());
  EXPECT_FALSE(Parceiro(R"({"TipoDocumento":"ie","Documento2":"9012345678"})")->Contribuinte());
  EXPECT_TRUE(Parceiro(R"({"TipoDocumento":"IE","Documento2":"9012345678"})")->Contribuinte());
}

TEST(ParceirosTest, AddressesRelationsAndCategoriesFromJSON) {
  // The 7 is skipped as no object and the single "Endereco" is added after the array, giving the
  // numbers 1, 2, 3. rpCliente is in the set without being named, and a false member adds nothing.
  auto p = Parceiro(R"({"Enderecos":[{"NumEnd":1},7,{"NumEnd":2}],"Endereco":{"NumEnd":3},
                        "Fornecedor":true,"Motorista":true,"Marca":false})");
  ASSERT_EQ(p->EnderecoList()->Count(), 3);
  EXPECT_EQ(p->EnderecoList()->Items(2)->NumEnd(), 3);
  EXPECT_TRUE(p->GravarEnderecos());
  EXPECT_EQ(p->RelacaoParceiro(), (TConjunto<enums::TEnumRelacaoParceiro>{enums::rpCliente, enums::rpFornecedor,
                                                                         enums::rpMotorista}));
  // Categories are made on first read and kept; the writer reads them so.
  TParceiro novo;
  std::shared_ptr<TCategoria> c = novo.Categoria1();
  EXPECT_EQ(novo.Categoria1(), c);
  EXPECT_NE(Texto(TParceiroHelper::toJSON(novo)).find(R"("Categoria3":{"Codigo":"")"), std::string::npos);
}

// Only an empty key is accepted; the constructor throws for "1".
TEST(ParceirosTest, CheckoutKeyPairRefusesAKey) {
  EXPECT_EQ(test::ErrorOf([] { TParceiroChaveCheckout c("1"); }),
            "Não implementado TParceiroChaveCheckout.Create");
  EXPECT_NO_THROW(TParceiroChaveCheckout(""));
}

}  // namespace
}  // namespace vx::domain
