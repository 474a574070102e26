#include "core/settings/mascara_log.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "core/settings/log_writer.h"
#include "core/mascara_cartoes.h"
#include "core/mascara_fuzz_alvo.h"
#include "support/cartoes_teste.h"

namespace vx::core {
namespace {

TEST(MascaraLog, CardNumbersAndNamedSecretsWhereverTheTextCarriesThem) {
  const struct {
    std::string Entrada, Saida;
  } casos[] = {
      // Card numbers: Luhn-valid runs of 13 to 19 digits keep their first 6 and last 4.
      {"pago com 4111111111111111.", "pago com 411111******1111."},
      {"4111 1111 1111 1111 e 4111-1111-1111-1111", "4111 11** **** 1111 e 4111-11**-****-1111"},
      {"amex 378282246310005", "amex 378282*****0005"},
      {"<Numero>5555555555554444</Numero>", "<Numero>555555******4444</Numero>"},
      {"em 2024-01-15 4000056655665556", "em 2024-01-15 400005******5556"},
      // Not card numbers: Luhn fails, too short or too long.
      {"5555444433332222 12345678000195 411111111111", "5555444433332222 12345678000195 411111111111"},
      {"chave 35200114200166000187650010000000071123456789", "chave 35200114200166000187650010000000071123456789"},
      // Right after letters it is one still: no card number reaches a log in clear.
      {"NFe4111111111111111", "NFe411111******1111"},
      // XML elements, whatever stands before the value.
      {"<Cartao>5555444433332222</Cartao>", "<Cartao>************2222</Cartao>"},
      {"<Cartao>4111111111111111</Cartao>", "<Cartao>411111******1111</Cartao>"},
      {"<p:Cartao tipo=\"x\">5555 4444</p:Cartao>", "<p:Cartao tipo=\"x\">*****4444</p:Cartao>"},
      {"<Cartao>123</Cartao><Cartao/><Cartao>  </Cartao>", "<Cartao>***</Cartao><Cartao/><Cartao>  </Cartao>"},
      {"<TrocaDeSenha>\n <Atual>a</Atual>\n <Nova>b", "<TrocaDeSenha>\n <Atual>***</Atual>\n <Nova>***"},
      {"<SenhaSupervisor><![CDATA[x]]></SenhaSupervisor>", "<SenhaSupervisor><![CDATA[***]]></SenhaSupervisor>"},
      {"<Senha> <![CDATA[x]]> </Senha>", "<Senha> <![CDATA[***]]> </Senha>"},
      {"<Senha><!-- antes -->segredo</Senha>", "<Senha>***</Senha>"},
      {"<Senha><![CDATA[x", "<Senha><![CDATA[***"},
      {"<CVV>123</CVV><cvv2>456</cvv2>", "<CVV>***</CVV><cvv2>***</cvv2>"},
      {"<CartaoChave>12</CartaoChave><Novo>n</Novo><!-- <Nova>c</Nova> -->",
       "<CartaoChave>12</CartaoChave><Novo>n</Novo><!-- <Nova>***</Nova> -->"},
      {"texto <Cartao", "texto <Cartao"},
      {"&lt;Senha&gt;x&lt;/Senha&gt;", "&lt;Senha&gt;***&lt;/Senha&gt;"},
      {"a & b;&lt;Pin&gt;7&lt;/Pin&gt; &amp;&gt;", "a & b;&lt;Pin&gt;***&lt;/Pin&gt; &amp;&gt;"},
      // A value's own '<' and '>', escaped, are part of it: a cheque's magnetic line.
      {"<CMC7>&lt;23799012&lt;0180004567&gt;7731290</CMC7>", "<CMC7>***</CMC7>"},
      {"&lt;CMC7&gt;&amp;lt;2379&amp;lt;7731290&lt;/CMC7&gt;", "&lt;CMC7&gt;***&lt;/CMC7&gt;"},
      // A part of a secret's name found at the name's end only when it fits there.
      {R"({"xsenh":"1","minhasenha":"2","pi":"3","pin":4})", R"({"xsenh":"1","minhasenha":"***","pi":"3","pin":"***"})"},
      // XML attributes, the number of a cheque or a card by its element.
      {"<Cheque Numero=\"000123\" Banco=\"001\"/>", "<Cheque Numero=\"***\" Banco=\"001\"/>"},
      {"<Cartao Numero='5555444433332222' Bandeira=\"VISA\">", "<Cartao Numero='************2222' Bandeira=\"VISA\">"},
      {"<Item Numero=\"7\" Senha=\"x\"/>", "<Item Numero=\"7\" Senha=\"***\"/>"},
      // JSON members of any value, at any depth, and JSON or XML inside strings.
      {R"({"CVV":"123","PAN":"4111111111111111","Nome":"Ana"})",
       R"({"CVV":"***","PAN":"411111******1111","Nome":"Ana"})"},
      {R"({"CodigoSeguranca":123,"TrilhaCartao":";4111=2512?","Validade":"12/29"})",
       R"({"CodigoSeguranca":"***","TrilhaCartao":"***","Validade":"***"})"},
      {R"({"NumCartao":"5555444433332222","CartaoNumero":null})",
       R"({"NumCartao":"************2222","CartaoNumero":null})"},
      {R"({"PrivateKey":"-----BEGIN","apiKey":"k","Authorization":"Bearer t","Cookie":"s=1","PFXBase64":"MIIK"})",
       R"({"PrivateKey":"***","apiKey":"***","Authorization":"***","Cookie":"***","PFXBase64":"***"})"},
      {R"({"Cartao":{"Numero":"4111111111111111","Bandeira":"VISA"},"Id":1})", R"({"Cartao":"***","Id":1})"},
      {R"({"Dados":"{\"Senha\":\"p4ss\",\"Nome\":\"x\"}"})", R"({"Dados":"{\"Senha\":\"***\",\"Nome\":\"x\"}"})"},
      {R"({"Dados":"{\"Senha\":\"p\\\"4ss\"}"})", R"({"Dados":"{\"Senha\":\"***\"}"})"},
      {R"({"Xml":"<Senha>p4ss<\/Senha>"})", R"({"Xml":"<Senha>***<\/Senha>"})"},
      {R"({"SENHA" : "a\"b", "x":1})", R"({"SENHA" : "***", "x":1})"},
      // name=value and name: value forms.
      {"senha=abc123&x=1", "senha=***&x=1"},
      {"Authorization: Bearer abc.def\r\nHost: h", "Authorization: ***\r\nHost: h"},
      {"cliente=1\nPIN:4321", "cliente=1\nPIN:***"},
      // Nothing secret: unchanged.
      {"Senha inválida, tente de novo", "Senha inválida, tente de novo"},
      {R"({"PinPad":"x","BandeiraCartao":"VISA","IdCSC":1})", R"({"PinPad":"x","BandeiraCartao":"VISA","IdCSC":1})"},
  };
  for (const auto& c : casos) EXPECT_EQ(MascaraDadosSensiveis(c.Entrada), c.Saida) << c.Entrada;
}

// Track data goes whole, wherever a card's track is written: after the card number
// (track 2 after '=' or 'D', track 1 between and after '^', the holder's name with it), or a
// track's tail alone after '='. The holder's name is a secret by its field's name.
TEST(MascaraLog, CardTracksAndTheHoldersName) {
  const struct {
    std::string Entrada, Saida;
  } casos[] = {
      {"4111111111111111=25121010000012345678", "411111******1111=********************"},
      // Grouped numbers side by side are each a card.
      {"4111 1111 1111 1111 5500-0000-0000-0004", "4111 11** **** 1111 5500-00**-****-0004"},
      {"3782 822463 10005 e 4111 11111111 1111", "3782 82**** *0005 e 4111 11****** 1111"},
      {";4111111111111111=25121010000012345678?", ";411111******1111=********************?"},
      {"trilha 5500000000000004D2512101", "trilha 550000******0004D*******"},
      {"%B4111111111111111^SILVA/JOAO M^25121010000000000000?",
       "%B411111******1111^************^********************?"},
      {"010-004 = 411111\r\n=25121010000012345678", "010-004 = 411111\r\n=********************"},
      {"[CR][LF]=2512101000001234", "[CR][LF]=****************"},
      {R"({"NomePortador":"JOAO DA SILVA","DonoCartao":"X","Titular":"Y","CardHolder":"Z"})",
       R"({"NomePortador":"***","DonoCartao":"***","Titular":"***","CardHolder":"***"})"},
      {"<NomeTitular>JOAO</NomeTitular>", "<NomeTitular>***</NomeTitular>"},
      // Not tracks: a short number after '=', a card number's own '=' forms.
      {"Valor=1234567 total=0000000000012345", "Valor=1234567 total=0000000000012345"},
      {"x=4111111111111111 B12 AB4111111111111111^", "x=411111******1111 B12 AB411111******1111^"},
  };
  for (const auto& c : casos) EXPECT_EQ(MascaraDadosSensiveis(c.Entrada), c.Saida) << c.Entrada;
}

TEST(MascaraLog, SecretNames) {
  const struct {
    const char* Nome;
    bool Segredo;
  } casos[] = {
      {"CVV", true},           {"pan", true},          {"CodigoSeguranca", true}, {"TrilhaCartao", true},
      {"NumCartao", true},     {"CartaoNumero", true}, {"Validade", true},        {"PrivateKey", true},
      {"apiKey", true},        {"AUTHORIZATION", true}, {"Cookie", true},         {"PFXBase64", true},
      {"ns:Senha", true},      {"Panorama", false},    {"Companhia", false},      {"Numero", false},
      {"ValidadeProduto", false},
  };
  for (const auto& c : casos) EXPECT_EQ(NomeDeSegredo(c.Nome), c.Segredo) << c.Nome;
}

// A secret part is found wherever it stands in a name, its last letters included, and a name
// that only comes close is not one.
TEST(MascaraLog, SecretPartsAtEveryPlaceOfAName) {
  const struct {
    const char* Nome;
    bool Segredo;
  } casos[] = {
      {"token", true},       {"xtoken", true},      {"AccessToken", true}, {"tokenX", true},  {"ab_token", true},
      {"PFX", true},         {"cpfx", true},        {"xcvc", true},        {"CVCx", true},    {"MinhaSenha", true},
      {"senhaAtual", true},  {"xApiKey", true},     {"api-keyX", true},    {"SetCookie", true},
      {"toke", false},       {"tokne", false},      {"pf", false},         {"xpf", false},    {"cv", false},
      {"cvx", false},        {"senh", false},       {"xsenh", false},      {"apikex", false}, {"cooki", false},
      {"t", false},          {"x", false},          {"pinx", false},       {"xpin", false},   {"contas", false},
  };
  for (const auto& c : casos) EXPECT_EQ(NomeDeSegredo(c.Nome), c.Segredo) << c.Nome;
  // The same names as JSON members: masked or left as they are.
  for (const auto& c : casos) {
    const std::string corpo = std::string("{\"") + c.Nome + "\":\"abc\"}";
    EXPECT_EQ(MascaraDadosSensiveis(corpo) != corpo, c.Segredo) << c.Nome;
  }
}

// A card number is found whatever stands between its groups: one separator or a run of them
// (blanks, dots, hyphens, line breaks, these also as a JSON string or an XML text writes them).
// What stands between the groups stays as written.
TEST(MascaraLog, CardNumbersInAnyGrouping) {
  const struct {
    std::string Entrada, Saida;
  } casos[] = {
      {"4037.0003.1415.9475", "4037.00**.****.9475"},
      {"4067  0003  1415  9684", "4067  00**  ****  9684"},
      {"4037 - 0003 - 1415 - 9475", "4037 - 00** - **** - 9475"},
      {"4037--0003--1415--9475", "4037--00**--****--9475"},
      {"4037. 0003. 1415. 9475", "4037. 00**. ****. 9475"},
      {"4037\n0003\n1415\n9475", "4037\n00**\n****\n9475"},
      {"4037\r\n0003\r\n1415\r\n9475", "4037\r\n00**\r\n****\r\n9475"},
      {"4037\t0003\t1415\t9475", "4037\t00**\t****\t9475"},
      {"4037\r\n    0003\r\n    1415\r\n    9475", "4037\r\n    00**\r\n    ****\r\n    9475"},
      {R"({"Obs":"4037\n0003\r\n1415\t9475"})", R"({"Obs":"4037\n00**\r\n****\t9475"})"},
      {"<Obs>4037&#10;0003&#13;&#10;1415&#xA;9475</Obs>", "<Obs>4037&#10;00**&#13;&#10;****&#xA;9475</Obs>"},
      {"3782.822463.10005", "3782.82****.*0005"},
      {"6011 . 0009 . 9013 . 9424", "6011 . 00** . **** . 9424"},
      {"4999.8888.7777.6666.551", "4999.88**.****.***6.551"},
      {"cartão: 4000-0566\n5566-5556 ok", "cartão: 4000-05**\n****-5556 ok"},
      {"<Cartao>4037.0003.1415.9475</Cartao>", "<Cartao>4037.00**.****.9475</Cartao>"},
      // Not card numbers: a run of separators too long to join groups, numbers that fail the
      // check, amounts, dates and other identifiers.
      {"4037" + std::string(20, ' ') + "0003 1415 9475", "4037" + std::string(20, ' ') + "0003 1415 9475"},
      {"4037.0003.1415.9476", "4037.0003.1415.9476"},
      {"1.234.567.890,12 em 2024-01-15", "1.234.567.890,12 em 2024-01-15"},
      {"IP 192.168.100.200, CPF 123.456.789-01, CNPJ 12.345.678/0001-90",
       "IP 192.168.100.200, CPF 123.456.789-01, CNPJ 12.345.678/0001-90"},
      {"&#10;&#13;&#10;", "&#10;&#13;&#10;"},
  };
  for (const auto& c : casos) EXPECT_EQ(MascaraDadosSensiveis(c.Entrada), c.Saida) << c.Entrada;
  // A short client text (a port name) is masked too, then escaped.
  EXPECT_EQ(TextoParaLog("COM1 4037.0003.1415.9475\r\n"), "COM1 4037.00**.****.9475\\r\\n");
}

TEST(MascaraLog, ClientTextCannotAddLinesToTheLog) {
  const std::pair<std::string, std::string> casos[] = {
      {"COM1", "COM1"},
      {"COM1\r\n\r\n01/01/2030 00:00:00\r\nforjado", "COM1\\r\\n\\r\\n01/01/2030 00:00:00\\r\\nforjado"},
      {std::string("a\0b\x1b[2Jc\x7f", 9) + "\td", "a\\x00b\\x1B[2Jc\\x7F\td"},
      {"ação", "ação"},
  };
  for (const auto& [entrada, saida] : casos) EXPECT_EQ(TextoParaLog(entrada), saida);
  EXPECT_EQ(CorpoSeguroParaLog("<Senha>x</Senha>\r\n<a/>"), "<Senha>***</Senha>\\r\\n<a/>");
}

TEST(MascaraLog, BodiesAreCappedAfterMaskingSoACutNeverExposesASecret) {
  const std::size_t cap = kLimiteCorpoLog;
  // A password whose value straddles the cap, and a card number right at it.
  const std::string senha = std::string(cap - 10, 'a') + " senha=" + std::string(100, 'z');
  const std::string cartao = std::string(cap - 8, 'a') + " 4111111111111111 fim";
  for (const std::string& corpo : {senha, cartao}) {
    const std::string log = CorpoSeguroParaLog(corpo);
    EXPECT_EQ(log.find("zzz"), std::string::npos);
    EXPECT_EQ(log.find("4111111"), std::string::npos);
    EXPECT_TRUE(log.ends_with("… (" + std::to_string(corpo.size()) + " bytes)")) << log.substr(log.size() - 40);
    EXPECT_LE(log.size(), cap + 40);
  }
  // Only the start of a large body at hand, and its size.
  const std::string inicio(InicioCorpoSeguro(), 'b');
  EXPECT_EQ(CorpoSeguroParaLog(inicio, 7u << 20),
            std::string(cap, 'b') + "… (" + std::to_string(7u << 20) + " bytes)");
  // Escaping that makes a body longer than the cap cuts it as well.
  EXPECT_EQ(CorpoSeguroParaLog(std::string(cap, '\n')).size(), cap + std::string("… (65536 bytes)").size());
}

TEST(MascaraLog, ABodySeenAgainIsLoggedAsTheFirstTime) {
  // More bodies than a thread keeps, in rounds: kept or not, each is masked and escaped alike,
  // and a kept one is never given for another body or for the same start of a larger one.
  const std::string corpos[] = {
      R"({"INTEGER":-999999999,"STRING":"ÁÀ abc\r\n<>"})",
      R"({"INTEGER":-999999999,"STRING":"ÁÀ abc\r\n<>!"})",
      "{\"Senha\":\"abc\"}",
      "linha\r\nforjada\x01",
      "cartao 4111 1111 1111 1111",
      "<a>1</a>",
      "",
      R"({"k":"v"})",
  };
  for (int volta = 0; volta < 3; ++volta)
    for (const std::string& corpo : corpos) {
      EXPECT_EQ(CorpoSeguroParaLog(corpo), TextoParaLog(MascaraDadosSensiveis(corpo))) << corpo;
      EXPECT_EQ(CorpoSeguroParaLog(corpo, 100000), TextoParaLog(MascaraDadosSensiveis(corpo)) + "… (100000 bytes)");
    }
}


TEST(MascaraLog, CardNumbersNextToAMaskedValueALetterOrInsideNestedJSON) {
  const std::pair<std::string, std::string> casos[] = {
      // A secret-named key's value ends at the blank; the grouped number goes on after it.
      {R"({"Observacao":"Cartao=credito:4917 6100 0000 0000"})",
       R"({"Observacao":"Cartao=********4917 61** **** 0000"})"},
      {"Senha=abc 4917 6100 0000 0000", "Senha=*** 4917 61** **** 0000"},
      // A number in groups right after a secret's name is its value whole, however the field
      // ends: a card field keeps the masked number, any other secret hides it.
      {"CARTAO=4111 1111 1111 1111", "CARTAO=4111 11** **** 1111"},
      {"senha=4111 1111 1111 1111 ok", "senha=*** ok"},
      {"card=55437 8601646 09566", "card=55437 8****** *9566"},
      {"CARTAO: 5437 860164 609561\r\nfim", "CARTAO: 5437 86**** **9561\r\nfim"},
      {R"({"Obs":"senha=x4111\n1111\n1111\n1111"})", R"({"Obs":"senha=***\n11**\n****\n1111"})"},
      // Whatever the service or a POS puts between the groups: a note's own line join, slashes.
      {"<infCpl>Volte sempre 4111;1111;1111;1111;</infCpl>", "<infCpl>Volte sempre 4111;11**;****;1111;</infCpl>"},
      {"4111/1111/1111/1111 e 4111; 1111; 1111; 1111", "4111/11**/****/1111 e 4111; 11**; ****; 1111"},
      {R"({"Obs":"4111\/1111\/1111\/1111"})", R"({"Obs":"4111\/11**\/****\/1111"})"},
      // Groups as 19-digit cards are printed: 6-13.
      {"pago 499988 8877776666551", "pago 499988 *********6551"},
      // JSON inside a JSON string inside another: its line breaks are written "\\n".
      {R"({"Dados":"{\"Obs\":\"4917\\n6100\\n0000\\n0000\"}"})", R"({"Dados":"{\"Obs\":\"4917\\n61**\\n****\\n0000\"}"})"},
      {R"({"D":"{\"E\":\"{\\\"Obs\\\":\\\"4917\\\\n6100\\\\n0000\\\\n0000\\\"}\"}"})",
       R"({"D":"{\"E\":\"{\\\"Obs\\\":\\\"4917\\\\n61**\\\\n****\\\\n0000\\\"}\"}"})"},
      // Right after letters, as an error message or an identifier may put it.
      {"ref4556737586899855", "ref455673******9855"},
      {"'sim 4556737586899855' não é um valor booleano válido", "'sim 455673******9855' não é um valor booleano válido"},
      {"Campo inválido [5105 1051 0510 5100]", "Campo inválido [5105 10** **** 5100]"},
      // A 13-digit number in groups of four ends with a group of one.
      {"4222 2222 2222 2", "4222 22** *222 2"},
      {"x4556-7375-8689-9855 ok", "x4556-73**-****-9855 ok"},
      // A password change's fields, but not the same words as a label in a sentence.
      {R"({"Atual":"abc","Nova":"def"} atual=ghi Estado Atual: Livre)", R"({"Atual":"***","Nova":"***"} atual=*** Estado Atual: Livre)"},
      // Still not card numbers: a note's access key after its prefix, a name with a few digits.
      {"NFe35200112345678000199650010000000011000000010", "NFe35200112345678000199650010000000011000000010"},
      {"Track2Code", "Track2Code"},
  };
  for (const auto& [entrada, saida] : casos) EXPECT_EQ(MascaraDadosSensiveis(entrada), saida) << entrada;
}

TEST(MascaraLog, MaskingAgainChangesNothing) {
  // The writer masks every entry, also those whose caller masked them already.
  const std::string textos[] = {
      R"({"NumCartao":"4111111111111111","Cartao":"5105 1051 0510 5100","Senha":"x","CVV":123})",
      "<Cartao>4111111111111111</Cartao><Cartao>12345678</Cartao><Pan>credito 4111</Pan>",
      "cartao 4111 1111 1111 1111=2512101 %B4111111111111111^NOME/X^2512",
      R"({"Observacao":"Cartao=credito:4917 6100 0000 0000"})",
  };
  for (const std::string& t : textos) {
    const std::string uma = MascaraDadosSensiveis(t);
    EXPECT_EQ(MascaraDadosSensiveis(uma), uma) << t;
  }
}

// An entry of the service log is one line whatever it carries: every line break of any kind
// (CR LF included, and the Unicode ones) and every other control character is written escaped,
// and a text of blanks alone (blank, tab, no-break space) is escaped whole.
TEST(MascaraLog, AnEntryIsOneLineWhateverLineBreaksOrBlanksItCarries) {
  const std::pair<std::string, std::string> casos[] = {
      {"linha 1\r\nlinha 2", "linha 1\\r\\nlinha 2"},
      {"x\r\n\r\n01/01/2020 00:00:00\r\nLINHA-FORJADA", "x\\r\\n\\r\\n01/01/2020 00:00:00\\r\\nLINHA-FORJADA"},
      {"\r\n01/01/2020 00:00:00\r\nforjada", "\\r\\n01/01/2020 00:00:00\\r\\nforjada"},
      {"só LF\nfica\rCR", "só LF\\nfica\\rCR"},
      {std::string("a\0b\x1b[2J\tc", 9), "a\\x00b\\x1B[2J\tc"},
      {"cartao 4111111111111111\r\nfim", "cartao 411111******1111\\r\\nfim"},
      {"a\vb\fc", "a\\x0Bb\\x0Cc"},
      {"a\xC2\x85" "b\xE2\x80\xA8" "c\xE2\x80\xA9" "d", "a\\u0085b\\u2028c\\u2029d"},
      {"a\xC2\xA0" "b", "a\xC2\xA0" "b"},
      {" ", "\\x20"},
      {" \t\xC2\xA0", "\\x20\\t\\u00A0"},
      {"", ""},
  };
  // In rounds, more entries than a thread keeps of those written a moment ago, each written
  // both ways: an entry seen again is written as the first time, never as the other way.
  for (int volta = 0; volta < 3; ++volta) {
    for (const auto& [entrada, saida] : casos) {
      std::string s = "<";
      AnexaEntradaDeLog(s, entrada);
      EXPECT_EQ(s, "<" + saida) << entrada;
    }
    // A log whose lines start with their time keeps its empty lines.
    std::string linhas;
    AnexaEntradaDeLog(linhas, "-- 01/01 00:00:00:000 \r\n====\r\n\r\n\n", true);
    EXPECT_EQ(linhas, "-- 01/01 00:00:00:000 \r\n====\r\n\r\n\\n");
    std::string vazias, sem;
    AnexaEntradaDeLog(vazias, "x\r\n\r\ny", true);
    AnexaEntradaDeLog(sem, "x\r\n\r\ny");
    EXPECT_EQ(vazias, "x\r\n\r\ny");
    EXPECT_EQ(sem, "x\\r\\n\\r\\ny");
  }
}

using test::DigitosDoCartaoEmClaro;
using namespace mascara_cartoes;

// The property: whatever word precedes a card number, however it is split, in whatever text the
// service logs, no log line keeps more than 10 of its digits in a row read across separators.
// Every prefix, separator and text is tried (the number's length and grouping go round), every
// length, grouping, separator and text after "CARTAO=", then a seeded random sample of all of it
// with random groupings (VX_TEST_CASOS_MASCARA cases, VX_TEST_SEMENTE its seed).
TEST(MascaraLog, NoCardNumberKeepsMoreThanTenDigitsWhateverPrecedesOrSplitsIt) {
  const char* semente = std::getenv("VX_TEST_SEMENTE");
  const unsigned seed = semente ? static_cast<unsigned>(std::stoul(semente)) : 199u;
  const char* casosEnv = std::getenv("VX_TEST_CASOS_MASCARA");
  const int aleatorios = casosEnv ? std::stoi(casosEnv) : 20000;
  SCOPED_TRACE("seed " + std::to_string(seed) + " (VX_TEST_SEMENTE)");
  std::mt19937 g(seed);
  const std::vector<std::string> prefixos = Prefixos();
  std::map<std::string, int> formasQueFalham;
  int falhas = 0, casos = 0;
  auto Confere = [&](const std::string& pPrefixo, const TCasoDeCartao& c, const TLugar& l, const std::string& pSufixo) {
    ++casos;
    const std::string texto = pPrefixo + c.Escrito + pSufixo;
    const std::string log = l.Loga(texto);
    const size_t claro = DigitosDoCartaoEmClaro(log, c.Numero);
    if (claro <= 10) return;
    std::string palavra = pPrefixo.empty() ? "(none)" : pPrefixo;
    ++formasQueFalham[std::string(l.Nome) + " | after \"" + palavra + "\" | " + c.Forma];
    if (++falhas <= 10) ADD_FAILURE() << claro << " digits in clear in a " << l.Nome << ": " << texto << "\n" << log;
  };
  const std::string sufixos[] = {"", " ok", ";", "\nfim"};
  size_t volta = 0;
  for (const std::string& prefixo : prefixos)
    for (const std::string& sep : kSeparadores)
      for (const TLugar& l : kLugares) {
        const int tamanho = 13 + static_cast<int>(volta % 7);
        const TAgrupamento a = kAgrupamentos[(volta / 7) % std::size(kAgrupamentos)];
        Confere(prefixo, GeraCartao(g, tamanho, a, sep), l, sufixos[volta % std::size(sufixos)]);
        ++volta;
      }
  for (int tamanho = 13; tamanho <= 19; ++tamanho)
    for (TAgrupamento a : kAgrupamentos)
      for (const std::string& sep : kSeparadores)
        for (const TLugar& l : kLugares)
          for (const std::string& sufixo : sufixos) Confere("CARTAO=", GeraCartao(g, tamanho, a, sep), l, sufixo);
  for (int i = 0; i < aleatorios; ++i) {
    const int tamanho = 13 + static_cast<int>(g() % 7);
    const auto a = g() % 2 ? TAgrupamento::Aleatorio : kAgrupamentos[g() % std::size(kAgrupamentos)];
    // Separators mixed within one number too.
    std::string sep = kSeparadores[g() % std::size(kSeparadores)];
    if (g() % 4 == 0) sep += kSeparadores[g() % std::size(kSeparadores)];
    Confere(prefixos[g() % prefixos.size()], GeraCartao(g, tamanho, a, sep), kLugares[g() % std::size(kLugares)],
            sufixos[g() % std::size(sufixos)]);
  }
  if (falhas) {
    std::string resumo;
    for (const auto& [forma, n] : formasQueFalham) resumo += "  " + std::to_string(n) + "x " + forma + "\n";
    ADD_FAILURE() << falhas << " of " << casos << " cases keep more than 10 digits; the shapes:\n" << resumo;
  }
}

// The masker's fuzz target over a seeded sample of byte strings of every length up to 64, then
// longer ones (VX_TEST_CASOS_MASCARA_FUZZ of them, VX_TEST_SEMENTE their seed); libFuzzer drives
// the same target (tests/core/programs/mascara_fuzz.cpp says how).
TEST(MascaraLog, TheFuzzTargetFindsNoCardNumberInClear) {
  const char* semente = std::getenv("VX_TEST_SEMENTE");
  const unsigned seed = semente ? static_cast<unsigned>(std::stoul(semente)) : 1990u;
  const char* casosEnv = std::getenv("VX_TEST_CASOS_MASCARA_FUZZ");
  const int casos = casosEnv ? std::stoi(casosEnv) : 20000;
  SCOPED_TRACE("seed " + std::to_string(seed) + " (VX_TEST_SEMENTE)");
  std::mt19937 g(seed);
  // The bytes that steer the masker most are the ones it looks for.
  static const std::string kMarcas = "<>&#;\\\"'=:/-.|{}[] \r\n\tBD^*xX";
  int falhas = 0;
  for (int n = 0; n < casos && falhas < 5; ++n) {
    std::vector<uint8_t> dados(n < 6400 ? static_cast<size_t>(n / 100) : 8 + g() % 200);
    for (uint8_t& b : dados) b = g() % 3 ? static_cast<uint8_t>(g()) : static_cast<uint8_t>(kMarcas[g() % kMarcas.size()]);
    const std::string falha = ConfereCasoDeFuzz(dados.data(), dados.size());
    if (!falha.empty() && ++falhas) ADD_FAILURE() << "case " << n << ": " << falha;
  }
}

}  // namespace
}  // namespace vx::core
