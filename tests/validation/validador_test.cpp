// Document kinds other than the state registration. Valid numbers and their check
// digits were computed once, outside the project, by a separate calculator written
// from the published rules (Receita Federal, Caixa, GS1, DENATRAN, Ministério da
// Saúde, Luhn), plus well-known published samples.
#include <string>
#include <vector>

#include "validation/prefixo_gtin.h"
#include "validation/validador.h"
#include "validation/validador_test_support.h"
#include "platform/exception.h"

namespace vx::validation {
namespace {

using testing::Validador;

using K = TZUZiValTipoDocto;

// One row of the document table: the kind, the text typed by a user, the complement and the exact
// message expected back. Rows are compared by full message, so a change of punctuation in the
// validator breaks them.
struct Caso {
  K tipo;
  const char* doc;
  // The trailing underscore is needed because compl is a reserved alternative token for ~ in C++.
  // Only CEP rows fill this field, with the state that the postal code must belong to.
  const char* compl_;
  const char* msg;  // empty: valid
};

// Most kinds pair good numbers with near misses, so a check digit that is never compared would
// show. CPF 31705122850 is spoiled once in the last digit (51) and once in the one before (60),
// which tests both digits. 111.111.111-11 satisfies the CPF arithmetic, so only a separate rule
// for repeated digits rejects it, and its message ends in " !" instead of a full stop. GTIN
// 1401234567892 passes as docGTIN but fails as docPrefixoGTIN. For CEP, " SP " is trimmed and
// accepted while "sp" is refused, although docUF itself takes "to" in lower case.
const Caso kCasos[] = {
    // CPF
    {K::docCPF, "31705122850", "", ""},
    {K::docCPF, "363.226.284-53", "", ""},
    {K::docCPF, "60549980563", "", ""},
    {K::docCPF, "03587191433", "", ""},
    {K::docCPF, "31705122851", "", "CPF inválido."},
    {K::docCPF, "31705122860", "", "CPF inválido."},
    {K::docCPF, "111.111.111-11", "", "CPF inválido !"},
    {K::docCPF, "00000000000", "", "CPF inválido !"},
    {K::docCPF, "5909492330", "", "CPF deve ter 11 dígitos. (Apenas números)"},
    {K::docCPF, "3170512285A", "", "CPF deve ter 11 dígitos. (Apenas números)"},
    {K::docCPF, "", "", "CPF não pode ser vazio."},
    // CNPJ, numeric and alphanumeric
    {K::docCNPJ, "96275508000171", "", ""},
    {K::docCNPJ, "10.300.231/0001-74", "", ""},
    {K::docCNPJ, "83017783000143", "", ""},
    {K::docCNPJ, "12.ABC.345/01DE-35", "", ""},
    {K::docCNPJ, "ZF2B35QFW7D893", "", ""},
    {K::docCNPJ, "l65zimo42tg391", "", ""},
    {K::docCNPJ, "RC10LR8UBZ9D06", "", ""},
    {K::docCNPJ, "96275508000172", "", "CNPJ inválido."},
    {K::docCNPJ, "ZF2B35QFW7D894", "", "CNPJ inválido."},
    {K::docCNPJ, "00000000000000", "", "CNPJ inválido."},
    {K::docCNPJ, "9627550800017", "", "CNPJ deve ter 14 dígitos. (Apenas números)"},
    {K::docCNPJ, "96275508 00171", "", "CNPJ deve ter 14 dígitos. (Apenas números)"},
    {K::docCNPJ, "", "", "CNPJ não pode ser vazio."},
    // CAEPF
    {K::docCAEPF, "74895205592974", "", ""},
    {K::docCAEPF, "64758191767548", "", ""},
    {K::docCAEPF, "60563554171620", "", ""},
    {K::docCAEPF, "74895205592975", "", "CAEPF inválido."},
    {K::docCAEPF, "00000000000000", "", "CAEPF inválido."},
    {K::docCAEPF, "7489520559297A", "", "CAEPF deve ter 14 dígitos. (Apenas números)"},
    // UF
    {K::docUF, "SP", "", ""},
    {K::docUF, "to", "", ""},
    {K::docUF, "EX", "", ""},
    {K::docUF, "XX", "", "UF inválido: XX"},
    {K::docUF, "SP,RJ", "", "UF inválido: SP,RJ"},
    {K::docUF, "S", "", "UF inválido: S"},
    // cheque
    {K::docNumCheque, "6694608", "", ""},
    {K::docNumCheque, "8072604", "", ""},
    {K::docNumCheque, "6694609", "", "Número de Cheque inválido."},
    {K::docNumCheque, "12a", "", "Digite apenas os números do Cheque"},
    // PIS
    {K::docPIS, "28005023637", "", ""},
    {K::docPIS, "217.13843.36-8", "", ""},
    {K::docPIS, "36864745479", "", ""},
    {K::docPIS, "28005023638", "", "PIS inválido."},
    {K::docPIS, "2800502363", "", "PIS deve ter 11 dígitos. (Apenas números)"},
    // CEP
    {K::docCEP, "01310-100", "", ""},
    {K::docCEP, "01310100", "SP", ""},
    {K::docCEP, "69400000", "AM", ""},
    {K::docCEP, "69300000", "RR", ""},
    {K::docCEP, "73000000", "DF", ""},
    {K::docCEP, "99999999", "RS", ""},
    {K::docCEP, "01310100", "RJ", "CEP inválido para RJ !"},
    {K::docCEP, "78950000", "", "CEP inválido !"},
    {K::docCEP, "78950000", "MT", "CEP inválido para MT !"},
    {K::docCEP, "78950000", "MS", "CEP inválido para MS !"},
    {K::docCEP, "00999999", "", "CEP inválido !"},
    {K::docCEP, "01310100", "sp", "UF inválido: sp"},
    {K::docCEP, "01310100", " SP ", ""},
    {K::docCEP, "1310100", "", "CEP deve ter 8 dígitos. (Apenas números)"},
    {K::docCEP, "0131010A", "", "CEP deve ter 8 dígitos. (Apenas números)"},
    // credit cards, 16, 15 and 13 digits
    {K::docCartaoCredito, "4111111111111111", "", ""},
    {K::docCartaoCredito, "5342286942958043", "", ""},
    {K::docCartaoCredito, "378282246310005", "", ""},
    {K::docCartaoCredito, "361518880953306", "", ""},
    {K::docCartaoCredito, "4222222222222", "", ""},
    {K::docCartaoCredito, "4111111111111112", "", "Numero do Cartão Inválido."},
    {K::docCartaoCredito, "378282246310006", "", "Numero do Cartão Inválido."},
    {K::docCartaoCredito, "4111 1111", "", "Cartão deve ter apenas Números"},
    // SUFRAMA
    {K::docSuframa, "006186068", "", ""},
    {K::docSuframa, "804022704", "", ""},
    {K::docSuframa, "0061860681234", "", ""},
    {K::docSuframa, "006186069", "", "Número SUFRAMA inválido."},
    {K::docSuframa, "00618606", "", "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)"},
    // GTIN 8, 12, 13, 14
    {K::docGTIN, "78912342", "", ""},
    {K::docGTIN, "95010106", "", ""},
    {K::docGTIN, "036000291452", "", ""},
    {K::docGTIN, "012345678905", "", ""},
    {K::docGTIN, "7891000101230", "", ""},
    {K::docGTIN, "9788532500007", "", ""},
    {K::docGTIN, "17891000101237", "", ""},
    {K::docGTIN, "1401234567892", "", ""},
    {K::docGTIN, "78912343", "", "Código GTIN inválido."},
    {K::docGTIN, "036000291453", "", "Código GTIN inválido."},
    {K::docGTIN, "7891000101231", "", "Código GTIN inválido."},
    {K::docGTIN, "17891000101238", "", "Código GTIN inválido."},
    {K::docGTIN, "78910001012", "", "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},
    {K::docGTIN, "789100010123A", "", "Código GTIN inválido, o código GTIN deve conter somente números."},
    {K::docGTIN, "SEM GTIN", "", "Código GTIN inválido, o código GTIN deve conter somente números."},
    // GTIN prefix
    {K::docPrefixoGTIN, "7891000101230", "", ""},
    {K::docPrefixoGTIN, "78912342", "", ""},
    {K::docPrefixoGTIN, "036000291452", "", ""},
    {K::docPrefixoGTIN, "17891000101237", "", ""},
    {K::docPrefixoGTIN, "3831234567895", "", ""},
    {K::docPrefixoGTIN, "2000000000015", "", ""},
    {K::docPrefixoGTIN, "9788532500007", "", ""},
    {K::docPrefixoGTIN, "1401234567892", "", "Prefixo \"140\" do GTIN \"1401234567892\" informado inválido"},
    {K::docPrefixoGTIN, "3811234567897", "", "Prefixo \"381\" do GTIN \"3811234567897\" informado inválido"},
    {K::docPrefixoGTIN, "21401234567896", "", "Prefixo \"140\" do GTIN \"21401234567896\" informado inválido"},
    {K::docPrefixoGTIN, "7891000101231", "", "Código GTIN inválido."},
    // Renavam
    {K::docRenavam, "27493036255", "", ""},
    {K::docRenavam, "56411728518", "", ""},
    {K::docRenavam, "20683204470", "", ""},
    {K::docRenavam, "27493036256", "", "RENAVAM inválido."},
    {K::docRenavam, "2749303625", "", "RENAVAM deve ter 11 dígitos. (Apenas números)"},
    // e-mail
    {K::docEmail, "abc@de.fg", "", ""},
    {K::docEmail, "nome.sobrenome@empresa.com.br", "", ""},
    {K::docEmail, " abc@de.fg", "", "e-mail inválido!"},
    {K::docEmail, "abc@.de.fg", "", "e-mail inválido!"},
    {K::docEmail, "abc.@de.fg", "", "e-mail inválido!"},
    {K::docEmail, ".abc@de.fg", "", "e-mail inválido!"},
    {K::docEmail, "abc@de.fg.", "", "e-mail inválido!"},
    {K::docEmail, "abc@de..fg", "", "e-mail inválido!"},
    {K::docEmail, "abc@d@e.fg", "", "e-mail inválido!"},
    {K::docEmail, "a.bc@defgh", "", "e-mail inválido!"},
    {K::docEmail, "abcdefghij", "", "e-mail inválido!"},
    {K::docEmail, "joão@exemplo.com", "", "e-mail inválido!"},
    {K::docEmail, "ab|c@de.fg", "", "e-mail inválido!"},
    {K::docEmail, "ab\\c@de.fg", "", "e-mail inválido!"},
    {K::docEmail, "a@b.c", "", "e-mail não pode conter menos do que 8 caracteres!"},
    {K::docEmail, "   ", "", "E-Mail não pode ser vazio."},
    // CNH
    {K::docCNH, "76800203710", "", ""},
    {K::docCNH, "63508502899", "", ""},
    {K::docCNH, "89973587702", "", ""},
    {K::docCNH, "76800203711", "", "C.N.H. Inválida !!"},
    {K::docCNH, "89973587792", "", "C.N.H. Inválida !!"},
    {K::docCNH, "22222222222", "", "C.N.H. não deve conter números repetidos !"},
    {K::docCNH, "7680020371", "", "C.N.H. deve ter 11 dígitos. (Apenas números)"},
    // plate
    {K::docPlacaMercosul, "ABC1D23", "", ""},
    {K::docPlacaMercosul, "abc-1234", "", ""},
    {K::docPlacaMercosul, "AB1234", "", "Placa deve ter 7 dígitos. (Somente letras e números)"},
    {K::docPlacaMercosul, "AB 1234", "", "Placa deve ter 7 dígitos. (Somente letras e números)"},
    // CNS
    {K::docCNS, "112290446430003", "", ""},
    {K::docCNS, "168545155770018", "", ""},
    {K::docCNS, "168049841360018", "", ""},
    {K::docCNS, "222247651670002", "", ""},
    {K::docCNS, "724372318989078", "", ""},
    {K::docCNS, "866145264125794", "", ""},
    {K::docCNS, "995974627683915", "", ""},
    {K::docCNS, "112290446430004", "", "O número do Cartão Nacional do SUS informado é inválido!"},
    {K::docCNS, "168545155770008", "", "O número do Cartão Nacional do SUS informado é inválido!"},
    {K::docCNS, "724372318989079", "", "O número do Cartão Nacional do SUS informado é inválido!"},
    {K::docCNS, "312290446430003", "", "O número do Cartão Nacional do SUS informado é inválido!"},
    {K::docCNS, "11229044643000", "", "O número do Cartão Nacional do SUS deve ter 15 dígitos"},
    {K::docCNS, "1ABCDEFGHIJ0000", "", "O número do Cartão Nacional do SUS deve ter 15 dígitos"},
};

// Runs each row through the free function, with no switch set, so the short messages without a
// computed digit are the ones expected here.
TEST(Validador, DocumentTable) {
  for (const auto& c : kCasos) {
    // Many rows share a message, so the trace adds the document and complement to a failure.
    // EXPECT_EQ does not stop the loop, and one run reports all the broken rows.
    SCOPED_TRACE(std::string(c.doc) + " [" + c.compl_ + "]");
    EXPECT_EQ(ValidarDocumento(c.tipo, c.doc, c.compl_), c.msg);
  }
}

// The empty check has its own label per kind, and that label can differ from the one in the other
// messages: "E-Mail" here against "e-mail inválido!", "Renavam" here against "RENAVAM inválido.".
// A new kind needs its own row, as the list is written by hand.
TEST(Validador, EveryKindNamesItselfWhenEmpty) {
  const std::pair<K, const char*> nomes[] = {
      {K::docCPF, "CPF"},
      {K::docCNPJ, "CNPJ"},
      {K::docUF, "UF"},
      {K::docInscEst, "Inscrição Estadual"},
      {K::docNumCheque, "Número de Cheque"},
      {K::docPIS, "PIS"},
      {K::docCEP, "CEP"},
      {K::docCartaoCredito, "Número de Cartão"},
      {K::docSuframa, "SUFRAMA"},
      {K::docGTIN, "GTIN"},
      {K::docRenavam, "Renavam"},
      {K::docEmail, "E-Mail"},
      {K::docCNH, "Carteira Nacional de Habilitação"},
      {K::docPrefixoGTIN, "Prefixo do Código GTIN"},
      {K::docCAEPF, "CAEPF"},
      {K::docPlacaMercosul, "Placa"},
      {K::docCNS, "Número Cartão Nacional do SUS"},
  };
  for (const auto& [tipo, nome] : nomes) {
    EXPECT_EQ(ValidarDocumento(tipo, ""), std::string(nome) + " não pode ser vazio.");
  }
}

// With ExibeDigitoCorreto on, a wrong number yields a longer message that ends in the digits the
// validator worked out, and the same digits can be read from DigitoCalculado.
TEST(Validador, ExibeDigitoCorretoAppendsTheComputedDigits) {
  struct {
    K tipo;
    const char* doc;
    // The wording is not uniform between kinds: "Dígito" or "Digito", "calculado" or "correto",
    // three dots or one. The texts are compared literally, so they must be kept as they are.
    const char* msg;
    // Holds all the check digits of the kind, not just the wrong one. CPF 31705122851 has only its
    // last digit wrong, yet "50" is expected; CPF, CNPJ and CAEPF give two digits, the other kinds
    // listed here give one.
    const char* digito;
  } casos[] = {
      {K::docCPF, "31705122851", "CPF inválido... Dígito calculado: 50", "50"},
      {K::docCNPJ, "96275508000172", "CNPJ inválido... Digito calculado: 71", "71"},
      {K::docCNPJ, "ZF2B35QFW7D800", "CNPJ inválido... Digito calculado: 93", "93"},
      {K::docCAEPF, "74895205592975", "CAEPF inválido... Digito calculado: 74", "74"},
      {K::docNumCheque, "6694609", "Número de Cheque inválido... Dígito correto: 8", "8"},
      {K::docPIS, "28005023638", "PIS inválido... Dígito calculado: 7", "7"},
      {K::docCartaoCredito, "378282246310006", "Numero do Cartão Inválido... Dígito calculado: 5", "5"},
      {K::docSuframa, "006186069", "Número SUFRAMA inválido. Dígito calculado: 8", "8"},
      {K::docGTIN, "7891000101231", "Código GTIN inválido. Dígito calculado: 0", "0"},
      {K::docRenavam, "27493036256", "RENAVAM inválido... Dígito calculado: 5", "5"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.doc);
    // The designated initialiser turns on one switch and leaves the others at their false
    // defaults. RaiseExcept is not touched either, so a bad number makes Validar return false
    // instead of throwing.
    TZUZiValidador v = Validador(c.tipo, c.doc, "", {.ExibeDigitoCorreto = true});
    EXPECT_FALSE(v.Validar());
    EXPECT_EQ(v.MsgErro(), c.msg);
    EXPECT_EQ(v.DigitoCalculado(), c.digito);
  }
}

// Probes the edges of the accepted ranges from both sides: 139 passes and 140 fails, 199 fails and
// 200 passes. 383 stands alone, with 382 and 384 both refused. Streaming p names the prefix that
// failed, since the assertion text would be the same for each value.
TEST(Validador, GS1PrefixBoundaries) {
  for (int p : {0, 139, 200, 380, 383, 471, 474, 509, 789, 790, 960, 984, 999}) EXPECT_TRUE(PrefixoGTINValido(p)) << p;
  for (int p : {140, 199, 381, 382, 384, 472, 473, 510, 602, 788, 791, 970, 985, 989}) EXPECT_FALSE(PrefixoGTINValido(p)) << p;
}

// Pins the state of a fresh validator, then follows one document from being set to being validated
// and set again.
TEST(Validador, DefaultsAndDocumentStateBeforeValidar) {
  TZUZiValidador v;
  EXPECT_EQ(v.TipoDocto(), K::docCPF);
  EXPECT_EQ(v.IgnorarChar(), "./-");
  EXPECT_FALSE(v.RaiseExcept());
  EXPECT_FALSE(v.PermiteVazio());
  EXPECT_FALSE(v.AjustarTamanho());
  EXPECT_FALSE(v.ExibeDigitoCorreto());
  EXPECT_EQ(v.MsgErro(), "");

  // Surrounding blanks and the characters in IgnorarChar are dropped without waiting for Validar,
  // so DoctoValidado already gives the bare digits. MsgErro holds a reminder until Validar runs,
  // which keeps an unchecked document from looking like a valid one.
  v.SetDocumento(" 317.051.228-50 ");
  EXPECT_EQ(v.MsgErro(), "Função Validar não foi chamada");
  EXPECT_EQ(v.DoctoValidado(), "31705122850");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(v.MsgErro(), "");
  // The digits are kept for a valid number too, and with ExibeDigitoCorreto off. For 317051228 the
  // weights 10 to 2 give 160, remainder 6 by 11, so 11 - 6 = 5; with that 5 added, weights 11 to 2
  // give 199, remainder 1, which becomes 0.
  EXPECT_EQ(v.DigitoCalculado(), "50");
  // If the setter reset its state here, the "não foi chamada" message would return and a validated
  // document would need a second Validar.
  v.SetDocumento(" 317.051.228-50 ");  // same value: nothing changes
  EXPECT_EQ(v.MsgErro(), "");
  EXPECT_EQ(v.DigitoCalculado(), "50");
}

// Punctuation is dropped first and the length is adjusted afterwards. A short number gets zeros on
// the left and a long one loses its end: 317051228501 has 12 digits and keeps the first 11.
// Without the switch, 5909492330 is refused for its length in the document table.
TEST(Validador, AjustarTamanhoPadsOrCutsAndKeepsTheNormalisedNumber) {
  struct {
    K tipo;
    const char* doc;
    const char* normalizado;
  } casos[] = {
      {K::docCPF, "5909492330", "05909492330"},
      {K::docCPF, "317051228501", "31705122850"},
      {K::docCNPJ, "4.252.011/0001-10", "04252011000110"},
      {K::docCEP, "1310100", "01310100"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.doc);
    TZUZiValidador v = Validador(c.tipo, c.doc, "", {.AjustarTamanho = true});
    EXPECT_TRUE(v.Validar()) << v.MsgErro();
    // DoctoValidado returns the adjusted number, so a caller that stores it gets the full-length
    // form and not what was typed.
    EXPECT_EQ(v.DoctoValidado(), c.normalizado);
  }
}

// A document made only of ignored characters counts as empty. With PermiteVazio on, that is a
// success, so the error event must stay silent.
TEST(Validador, EmptyAllowedSkipsTheEvent) {
  TZUZiValidador v;
  int chamadas = 0;
  v.SetOnMsgErro([&](const std::string&) { ++chamadas; });
  v.SetPermiteVazio(true);
  v.SetDocumento("./-");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(chamadas, 0);
}

// The first Validar reports through the event and returns false; the second, with RaiseExcept on,
// reports through the event and then throws.
TEST(Validador, FailureCallsTheEventThenRaisesWhenAsked) {
  TZUZiValidador v;
  std::vector<std::string> ouvidas;
  v.SetOnMsgErro([&](const std::string& m) { ouvidas.push_back(m); });
  v.SetDocumento("111.111.111-11");
  EXPECT_FALSE(v.Validar());
  v.SetRaiseExcept(true);
  try {
    v.Validar();
    // FAIL returns from the test at once, so a missing exception is reported here and the
    // comparison of heard messages below is not reached.
    FAIL() << "no exception";
  } catch (const vx::platform::Exception& e) {
    EXPECT_EQ(e.Message(), "CPF inválido !");
  }
  // Two entries prove that the event also ran on the throwing call, before the exception left
  // Validar.
  EXPECT_EQ(ouvidas, (std::vector<std::string>{"CPF inválido !", "CPF inválido !"}));
}

// RaiseExcept is left at its default of false here, yet Validar throws. An unknown kind is
// therefore not reported as an ordinary validation failure, and callers that rely on the return
// value alone must still expect this exception.
TEST(Validador, UnknownKindAlwaysRaises) {
  TZUZiValidador v = Validador(static_cast<K>(99), "123");
  try {
    v.Validar();
    FAIL() << "no exception";
  } catch (const vx::platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Tipo de documento informado inválido!");
  }
}

// The ignore list replaces the default instead of adding to it. Once the dot and the dash are off
// the list they stay in the document, and the CPF fails on its length and digits check before any
// arithmetic.
TEST(Validador, IgnorarCharDecidesWhatIsDropped) {
  TZUZiValidador v;
  v.SetIgnorarChar("");
  v.SetDocumento("317.051.228-50");
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.MsgErro(), "CPF deve ter 11 dígitos. (Apenas números)");
  // The middle dot takes two bytes in UTF-8, unlike the default characters, so this covers a list
  // entry that is longer than one char. Both bytes have to go for 11 digits to remain.
  v.SetIgnorarChar(".-·");
  v.SetDocumento("317·051·228-50");
  EXPECT_TRUE(v.Validar()) << v.MsgErro();
}

// Validar rewrites the complement for a CEP: the caller passes "  SP " and afterwards reads back
// "SP". Code that needs the text as typed must keep its own copy.
TEST(Validador, CepTrimsTheUnitInPlace) {
  TZUZiValidador v = Validador(K::docCEP, "01310-100", "  SP ");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(v.Complemento(), "SP");
}

// The length that decides is the one after punctuation is dropped. "317.051.228-50" is itself 14
// characters long as typed, the size of a bare CNPJ, and must still be treated as a CPF.
TEST(Validador, CnpjOrCpfDecidesByLength) {
  EXPECT_EQ(ValidarCNPJouCPF("96.275.508/0001-71"), "");
  EXPECT_EQ(ValidarCNPJouCPF("96.275.508/0001-72"), "CNPJ inválido.");
  EXPECT_EQ(ValidarCNPJouCPF("12.ABC.345/01DE-35"), "");
  EXPECT_EQ(ValidarCNPJouCPF("317.051.228-50"), "");
  EXPECT_EQ(ValidarCNPJouCPF("317.051.228-51"), "CPF inválido.");
  // An empty document falls to the CPF side, so the message names CPF even when the caller's field
  // accepts both.
  EXPECT_EQ(ValidarCNPJouCPF(""), "CPF não pode ser vazio.");
}

// Checks that each wrapper picks its own kind, using messages or numbers that the table already
// covers, except for ValidarIE and Modulo11, which are tested only here.
TEST(Validador, PlainFunctions) {
  EXPECT_EQ(ValidarCPF("111.111.111-11"), "CPF inválido !");
  EXPECT_EQ(ValidarCNPJ("00000000000000"), "CNPJ inválido.");
  EXPECT_EQ(ValidarGTIN("7891000101230"), "");
  EXPECT_EQ(ValidarPrefixoGTIN("1401234567892"), "Prefixo \"140\" do GTIN \"1401234567892\" informado inválido");
  EXPECT_EQ(ValidarIE("110.042.490.114", "SP"), "");
  // Weights start at 2 on the rightmost digit and grow to the left: 3*2 + 2*3 + 1*4 = 16,
  // remainder 5 by 11, and 11 - 5 = 6. The 43-digit case below is long enough for the weights to
  // pass 9 and start again at 2.
  EXPECT_EQ(Modulo11("123", 2, 9), "6");
  // check digit of an access key's 43 digits
  EXPECT_EQ(Modulo11("3524061234567800019065001000001234112345678", 2, 9), "7");
}

}  // namespace
}  // namespace vx::validation
