/*
 * Checks the e-mail settings record: the default bodies its reader supplies, its enumeration
 * codes, the subject fallback, its JSON form and the block after a failed authentication. The
 * expected bodies are rebuilt here line by line. The fiscal ones come from ModeloFiscal, which
 * Fiscal patches according to a Variante row; the bank-slip and quotation ones start from
 * Cabecalho and are extended through Mais. Junta then turns the lines into the text compared with
 * the record.
 */
#include "core/config/cfg_email.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cfg_test_util.h"
#include "enums/enumerador_invalido.h"

namespace vx::core {
namespace {

using test::Json;
using test::Texto;

// Puts CRLF between the lines, and pQuebraFinal decides whether one more follows the last. The
// lines a and b give "a\r\nb" with false and "a\r\nb\r\n" with true.
std::string Junta(const std::vector<std::string>& pLinhas, bool pQuebraFinal) {
  std::string s;
  for (size_t i = 0; i < pLinhas.size(); ++i) s += pLinhas[i] + (i + 1 < pLinhas.size() ? "\r\n" : "");
  return pQuebraFinal ? s + "\r\n" : s;
}

// The NFC-e authorisation template, line by line.
std::vector<std::string> ModeloFiscal() {
  // Wording and spacing are compared byte for byte. Fiscal addresses these lines by index, so
  // adding or removing one shifts the title (4), the introductory lines (9 and 10), the protocol
  // (14) and the telephone (26).
  return {
      R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">)",
      R"(<html xmlns="http://www.w3.org/1999/xhtml">)",
      "<head>",
      R"(  <meta http-equiv="Content-Type" content="text/html; charset=UTF-8" />)",
      "  <title>NFC-e</title>",
      R"(  <meta name="viewport" content="width=device-width, initial-scale=1.0"/>)",
      "</head>",
      R"(<body style="margin: 0; padding: 0;">)",
      "<p>Prezado(a) <#dest_nome>,<br/>",
      "Segue abaixo os dados de sua NFC-e devidamente",
      "autorizada, além da chave de acesso e o link para",
      "consulta.<br/><br/>",
      "",
      "Chave de acesso : <#chavea><br/>",
      "Protocolo de autorização : <#protocolo><br/>",
      "Link para consulta : <#urlconsulta><br/><br/>",
      "",
      "ATENÇÃO: Não responda a esta mensagem, pois se trata de um processo automático.<br/><br/>",
      "",
      "Atenciosamente,<br/><br/>",
      "",
      "<#emit_nome><br/>",
      "Endereço: <#emit_endereco>,",
      "<#emit_endereconumero><br/>",
      "Cidade: <#emit_cidade> - <#emit_bairro> - <#emit_uf><br/>",
      "CNPJ: <#emit_cnpj><br/>",
      "Telefone: <#emit_fone><br/></p>",
      "</body>",
      "</html>",
  };
}

// One row tells how a fiscal body departs from ModeloFiscal. The numbers in the field names count
// from 1, so Linha10 is index 9 of the vector.
struct Variante {
  // Pointer to member, so the row can name a field before there is a record; the test applies it
  // to the record it has read.
  std::string TCfgEmail::*Corpo;
  const char* Titulo;
  const char* Linha10;
  const char* Linha11;  // nullptr: unchanged
  const char* Linha15;  // nullptr: unchanged
  // Set on the two SAT rows, whose bodies have neither the protocol line nor the telephone line.
  bool SemProtocoloETelefone;
};

std::string Fiscal(const Variante& v) {
  std::vector<std::string> l = ModeloFiscal();
  l[4] = std::string("  <title>") + v.Titulo + "</title>";
  l[9] = v.Linha10;
  if (v.Linha11) l[10] = v.Linha11;
  if (v.Linha15) l[14] = v.Linha15;
  if (v.SemProtocoloETelefone) {
    // The later line must go first. Erasing index 14 beforehand would move the telephone line from
    // 26 to 25, and the second erase would then remove the closing body tag instead.
    l.erase(l.begin() + 26);  // line 27
    l.erase(l.begin() + 14);  // line 15
  }
  // The fiscal templates end right after the closing html tag, while the bank-slip and quotation
  // templates end with a line break.
  return Junta(l, false);
}

// Lines 1 to 8 of the bank-slip and quotation templates.
std::vector<std::string> Cabecalho(const std::string& pTitulo) {
  // Not interchangeable with the start of ModeloFiscal: here the DOCTYPE has a space before
  // "Transitional" and the head tag is indented by one, and both differences count in the
  // comparison.
  return {
      R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">)",
      R"(<html xmlns="http://www.w3.org/1999/xhtml">)",
      " <head>",
      R"(  <meta http-equiv="Content-Type" content="text/html; charset=UTF-8" />)",
      "  <title>" + pTitulo + "</title>",
      R"(  <meta name="viewport" content="width=device-width, initial-scale=1.0"/>)",
      "</head>",
      R"(<body style="margin: 0; padding: 0;">)",
  };
}

// Taking the first vector by value lets the function extend it and hand it back without touching
// the caller's. Calls can be nested, as in header, then body, then footer.
std::vector<std::string> Mais(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Closing lines common to both quotation templates. They use the remet_ tags, where the fiscal and
// bank-slip bodies use emit_ ones.
const std::vector<std::string> kRodapeRemetente = {
    "<#remet_nome><br/>",
    "Endereço : <#remet_endereco>,",
    "<#remet_endereconumero><br/>",
    "Cidade : <#remet_cidade> - <#remet_bairro> - <#remet_uf><br/>",
    "CNPJ: <#remet_documento><br/>",
    "Telefone: <#remet_fone><br/></p>",
    "</body>",
    "</html>",
};

// An empty object has no keys at all, so whatever the checks find in r was supplied by the reader.
TEST(CfgEmail, EmptyObjectGivesEveryTemplateByteForByte) {
  const auto j = Json("{}");
  auto r = TCfgEmailHelper::fromJSON(j.get());
  const char* protCanc = "Protocolo de cancelamento : <#protocolocancelamento><br/>";
  const char* contendo = "a chave de acesso e o link para";
  const Variante fiscais[] = {
      {&TCfgEmail::MensagemNFCe, "NFC-e", "Segue abaixo os dados de sua NFC-e devidamente", nullptr, nullptr, false},
      {&TCfgEmail::MensagemNFe, "NF-e", "Segue abaixo os dados de sua NF-e devidamente", nullptr, nullptr, false},
      {&TCfgEmail::MensagemCCe, "Carta de Correção Eletrônica", "Segue abaixo os dados de sua CCE-e devidamente",
       nullptr, nullptr, false},
      {&TCfgEmail::MensagemSAT, "SAT", "Segue abaixo os dados de seu CF-e-SAT devidamente",
       "autorizado, além da chave de acesso e o link para", nullptr, true},
      {&TCfgEmail::MensagemCTe, "CT-e", "Segue abaixo os dados do seu CT-e devidamente", nullptr, nullptr, false},
      {&TCfgEmail::MensagemMDFe, "MDF-e", "Segue abaixo os dados do seu MDF-e devidamente", nullptr, nullptr, false},
      {&TCfgEmail::MensagemCancelamentoNFCe, "NFC-e", "Segue abaixo os dados de cancelamento do seu NFC-e, contendo",
       contendo, protCanc, false},
      {&TCfgEmail::MensagemCancelamentoNFe, "NF-e", "Segue abaixo os dados de cancelamento do seu NF-e, contendo",
       contendo, protCanc, false},
      {&TCfgEmail::MensagemCancelamentoSAT, "SAT", "Segue abaixo os dados do seu CF-e-SAT cancelado, contendo",
       contendo, nullptr, true},
      {&TCfgEmail::MensagemCancelamentoCTe, "CT-e", "Segue abaixo os dados de cancelamento do seu CT-e, contendo",
       contendo, protCanc, false},
      {&TCfgEmail::MensagemCancelamentoMDFe, "MDF-e", "Segue abaixo os dados de cancelamento do seu MDF-e, contendo",
       contendo, protCanc, false},
  };
  // The message shows the tenth line as well as the title because titles repeat: "NFC-e" heads
  // both the authorisation and the cancellation body.
  for (const Variante& v : fiscais) EXPECT_EQ((*r).*(v.Corpo), Fiscal(v)) << v.Titulo << " / " << v.Linha10;
  // Index 3 is the MensagemSAT row, so this check depends on the order of the table above.
  EXPECT_EQ(r->MensagemSAT.size(), Fiscal(fiscais[3]).size());

  // The bank-slip footer is spelled out because it fits neither of the others: its CNPJ line uses
  // the emit_documento tag, and there is no telephone line.
  EXPECT_EQ(r->MensagemBoleto, Junta(Mais(Cabecalho("SAT"),
                                          {"<p>Prezado(a) <#sacado_nome>,<br/>",
                                           "Segue(m) anexo(s) o(s) boleto(s) de sua compra.<br/><br/>", "",
                                           "ATENÇÃO: Não responda a esta mensagem, pois se trata de um processo "
                                           "automático.<br/><br/>",
                                           "", "Atenciosamente,<br/><br/>", "", "<#emit_nome><br/>",
                                           "Endereço : <#emit_endereco>,", "<#emit_endereconumero><br/>",
                                           "Cidade : <#emit_cidade> - <#emit_bairro> - <#emit_uf><br/>",
                                           "CNPJ: <#emit_documento><br/>", "</body>", "</html>"}),
                                     true));
  // The inner Mais joins header and body, the outer one adds the sender's footer. The
  // winning-quotation check below differs from this one in the middle lines alone.
  EXPECT_EQ(r->MensagemCotacao,
            Junta(Mais(Mais(Cabecalho("Cotação de Produtos"),
                            {"<p>Prezado(a) <#dest_nome>,<br/>",
                             "Segue anexado os produtos para os quais desejamos a cotação de preços e condições de "
                             "entrega e para pagamento.<br/><br/>",
                             "", "<#Descricao_Produtos><br/><br/>", "", "Atenciosamente,<br/><br/>", ""}),
                       kRodapeRemetente),
                  true));
  EXPECT_EQ(r->MensagemCotacaoVencedora,
            Junta(Mais(Mais(Cabecalho("Cotação de Produtos"),
                            {"<p>Prezado(a) <#dest_nome>,<br/>",
                             "Comunicamos a cotação por sua empresa foi a escolhida. <br/>", "",
                             "Segue a relação dos produtos e quantidades soliticadas:<br/><br/>", "",
                             "<#relacao_produtos><br/><br/>", "", "Atenciosamente,<br/><br/>", ""}),
                       kRodapeRemetente),
                  true));
  EXPECT_EQ(r->EnviaEmail, enums::eeEnviaAutomatico);
  EXPECT_EQ(r->Criptografia, enums::ecSemCriptografia);

  // A newly built record has neither the templates nor automatic sending; both come from the
  // reader. Code that fills a TCfgEmail by hand therefore starts with empty bodies.
  const TCfgEmail novo;
  EXPECT_EQ(novo.MensagemNFe, "");
  EXPECT_EQ(novo.EnviaEmail, enums::eeNaoEnvia);
}

TEST(CfgEmail, EnumerationCodes) {
  // The parsed tree is a temporary that dies when the lambda returns, so the record must not keep
  // pointers into it.
  auto lido = [](const std::string& texto) { return TCfgEmailHelper::fromJSON(Json(texto).get()); };
  // An unknown sending code falls back to eeNaoEnvia, which is not the value for a missing key
  // (eeEnviaAutomatico).
  EXPECT_EQ(lido(R"({"EnviaEmail": 7})")->EnviaEmail, enums::eeNaoEnvia);
  EXPECT_EQ(lido(R"({"EnviaEmail": 1})")->EnviaEmail, enums::eeEnviaManual);
  EXPECT_EQ(lido(R"({"Criptografia": 2})")->Criptografia, enums::ecTLS);
  try {
    lido(R"({"Criptografia": 3})");
    // Reached when no exception is thrown. The try block is used instead of EXPECT_THROW because
    // the message is checked too, with the rejected code and the enumeration's name in it.
    FAIL() << "read succeeded";
  } catch (const enums::EEnumeradorInvalido& e) {
    EXPECT_STREQ(e.what(), "Valor de enumerador \"3\" inválido para TEnumEmailCriptografia.");
  }
}

TEST(CfgEmail, SubjectFallbackAndBodiesAsSent) {
  struct Caso {
    const char* Json;
    const char* Assunto;
  } casos[] = {
      {R"({"AssuntoDFe": "  ", "Assunto": "Nota"})", "Nota"},
      {R"({"AssuntoDFe": "X", "Assunto": "Nota"})", "X"},
      {R"({"assunto": "Nota"})", "Nota"},
  };
  // A blank AssuntoDFe counts as missing and yields to Assunto, while a filled one wins. The last
  // case shows that the key is found in lower case too.
  for (const Caso& c : casos) EXPECT_EQ(TCfgEmailHelper::fromJSON(Json(c.Json).get())->AssuntoDFe, c.Assunto) << c.Json;

  // A body of one space is kept and not replaced by the template. In the raw literal the JSON
  // escape stands for a backslash followed by n, two characters that the reader turns into CRLF.
  auto r = TCfgEmailHelper::fromJSON(Json(R"({"MensagemNFe": " ", "MensagemSAT": "a\\nb"})").get());
  EXPECT_EQ(r->MensagemNFe, " ");
  EXPECT_EQ(r->MensagemSAT, "a\r\nb");
}

TEST(CfgEmail, WrittenInTableOrderAndReadBack) {
  TCfgEmail e;
  e.Host = "smtp.loja.com.br";
  e.Porta = 587;
  e.Criptografia = enums::ecTLS;
  e.Senha = "segredo";
  e.MensagemNFe = "linha 1\r\nlinha 2";
  e.EnviaEmail = enums::eeEnviaManual;
  const auto j = TCfgEmailHelper::toJSON(e);
  const std::string texto = Texto(j);
  // A find result of 0 means the text starts with this. The expected part stops at the opening
  // quote of Senha because the value after it is enciphered.
  EXPECT_EQ(texto.find(R"({"Host":"smtp.loja.com.br","Porta":587,"Criptografia":2,"Usuario":"","Senha":")"), 0u)
      << texto;
  // The reverse of the reading rule: CRLF is stored as a backslash and an n, and JSON escaping
  // then doubles the backslash.
  EXPECT_NE(texto.find(R"("MensagemNFe":"linha 1\\nlinha 2")"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("segredo"), std::string::npos);  // enciphered
  // The closing quote in the search text keeps "AssuntoDFe" from matching, so this shows that the
  // fallback key Assunto is not written.
  EXPECT_EQ(texto.find("Assunto\""), std::string::npos);
  const std::string fim = R"("MensagemCotacao":"","MensagemCotacaoVencedora":""})";
  EXPECT_EQ(texto.substr(texto.size() - fim.size()), fim);

  // Reading the same tree back must undo both conversions, the enciphered password and the line
  // breaks in the body.
  auto lido = TCfgEmailHelper::fromJSON(j.get());
  EXPECT_EQ(lido->Senha, "segredo");
  EXPECT_EQ(lido->MensagemNFe, "linha 1\r\nlinha 2");
  EXPECT_EQ(lido->EnviaEmail, enums::eeEnviaManual);
  EXPECT_EQ(lido->Porta, 587);
}

TEST(CfgEmail, AuthenticationFailureBlocksFor240Minutes) {
  TCfgEmail e;
  EXPECT_FALSE(e.FalhaNaAutenticacao());
  // The failure time stays fixed at 8:00 while the loop moves the clock.
  e.DataDaFalhaNaAutenticacao = platform::EncodeDate(2025, 3, 10) + platform::EncodeTime(8, 0, 0);
  // At 11:59, 239 minutes have passed and the block still holds; at 12:00 it is exactly 240 and
  // the block is over, so the limit itself is excluded.
  const struct {
    int Hora, Minuto;
    bool Falha;
  } casos[] = {{8, 0, true}, {11, 59, true}, {12, 0, false}, {13, 0, false}};
  for (const auto& c : casos) {
    // Declared inside the loop so that each case has its own fixed time, released before the next
    // one begins.
    test::RelogioFixo relogio(platform::EncodeDate(2025, 3, 10) + platform::EncodeTime(c.Hora, c.Minuto, 0));
    EXPECT_EQ(e.FalhaNaAutenticacao(), c.Falha) << c.Hora << ":" << c.Minuto;
  }
}

}  // namespace
}  // namespace vx::core
