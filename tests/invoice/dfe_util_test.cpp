// Access keys against a modulus-11 check written here from the published rule, the
// signature template byte for byte, the field checks, the text filter, the CSRT hash
// against the openssl command and the offsets by state against tzdata.
#include "invoice/component/dfe_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <thread>

#include "invoice/model/dfe_exception.h"
#include "platform/datetime.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

// The published rule: weights 2..9 from the rightmost of the 43 digits, digit 11 - r,
// 0 when r is 0 or 1.
bool Modulo11Independente(const std::string& chave) {
  // The indexes 42 and 43 used below exist only in a full key of 44 characters.
  if (chave.size() != 44) return false;
  int soma = 0, peso = 2;
  // Index 42 is the last digit before the check digit, so the walk starts there with weight 2 and
  // goes left; after weight 9 the next digit takes 2 again.
  for (int i = 42; i >= 0; --i) {
    soma += (chave[i] - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int r = soma % 11;
  // A remainder of 5 asks for digit 6. Remainders 0 and 1 would give 11 and 10, which do not fit
  // one digit, so both become 0.
  return chave[43] - '0' == (r < 2 ? 0 : 11 - r);
}

// The day is not part of the key: this date appears there as 2405.
const platform::TDateTime kEmissao = platform::EncodeDate(2024, 5, 6);
const std::string kCNPJ = "11222333000181";

TEST(ChaveAcesso, GeneratedKeysPassTheCheckAndAnyOneDigitChangeFailsIt) {
  // Random codes: the key always passes.
  for (int i = 0; i < 50; ++i) {
    const std::string chave = GerarChaveAcesso(35, kEmissao, kCNPJ, 1, 1234, 1, i % 2 ? 0 : -1, 65);
    EXPECT_TRUE(Modulo11Independente(chave) && ValidarChave(chave)) << chave;
  }
  // Check digit 0 stands for remainders 0 and 1 alike, so the rule itself cannot see a change
  // between those two; these codes give keys whose digit is not 0.
  for (int codigo : {12345670, 87654320, 55555556}) {
    const std::string chave = GerarChaveAcesso(35, kEmissao, kCNPJ, 1, 1234, 1, codigo, 65);
    ASSERT_EQ(44u, chave.size());
    ASSERT_NE('0', chave.back()) << chave;
    // The fixed part is 35 digits: state 2, year and month 4, CNPJ 14, model 2, series 3, number 9
    // and emission type 1. The 8 digits of the code and the check digit complete the 44.
    EXPECT_EQ("35" "2405" "11222333000181" "65" "001" "000001234" "1", chave.substr(0, 35));
    EXPECT_TRUE(Modulo11Independente(chave)) << chave;
    EXPECT_TRUE(ValidarChave(chave)) << chave;
    // All 44 positions are tried with their 9 other digits, 396 changes for each key. A change of
    // 1 to 9 times a weight of 2 to 9 is never a multiple of 11, so the remainder moves, and a
    // check digit other than 0 belongs to one remainder alone.
    for (size_t i = 0; i < chave.size(); ++i)
      for (char d = '0'; d <= '9'; ++d) {
        if (d == chave[i]) continue;
        std::string alterada = chave;
        alterada[i] = d;
        EXPECT_FALSE(Modulo11Independente(alterada)) << alterada;
        EXPECT_FALSE(ValidarChave(alterada)) << alterada;
      }
  }
}

TEST(ChaveAcesso, CodeRulesAndParts) {
  // A code of -2 asks for eight zeros, where 0 asks for a drawn code; the code sits at offset 35.
  EXPECT_EQ("00000000", GerarChaveAcesso(35, kEmissao, kCNPJ, 1, 1234, 1, -2, 65).substr(35, 8));
  // The last argument takes the first of the eight code positions, leaving seven for the code: 1
  // and 7654321 give 17654321.
  const std::string site = GerarChaveAcesso(35, kEmissao, kCNPJ, 1, 1234, 1, 7654321, 55, 1);
  EXPECT_EQ("17654321", site.substr(35, 8));
  // A longer value keeps its leftmost digits; a short CNPJ gets zeros in front.
  const std::string longo = GerarChaveAcesso(35, kEmissao, "191", 12345, 1234567890, 1, 87654321, 55);
  // The 28 characters after state and month are CNPJ, model, series and number. Series 12345 is
  // cut to 123 and number 1234567890 to 123456789, so an oversized value cannot push the fields
  // behind it out of place.
  EXPECT_EQ("00000000000191" "55" "123" "123456789", longo.substr(6, 28));

  std::set<int> codigos;
  for (int i = 0; i < 20; ++i) {
    const std::string k = GerarChaveAcesso(35, kEmissao, kCNPJ, 1, 1234, 1, 0, 65);
    const int codigo = ExtrairCodigoChaveAcesso(k);
    // The drawn code is checked together with the note number 1234, because a code equal to the
    // number is refused as well.
    EXPECT_TRUE(ValidarCodigoDFe(codigo, 1234, 8));
    codigos.insert(codigo);
  }
  // Random draws may repeat, so the test asks for more than 15 different codes in 20 and not for
  // 20; a constant generator would leave one.
  EXPECT_GT(codigos.size(), 15u);

  const std::string k = GerarChaveAcesso(35, kEmissao, kCNPJ, 7, 1234, 9, 12345670, 65);
  EXPECT_EQ("65", ExtrairModeloChaveAcesso(k));
  EXPECT_EQ(35, ExtrairUFChaveAcesso(k));
  EXPECT_EQ(7, ExtrairSerieChaveAcesso(k));
  EXPECT_EQ(9, ExtrairTipoEmissaoChaveAcesso(k));
  EXPECT_EQ(12345670, ExtrairCodigoChaveAcesso(k));
  EXPECT_EQ(k.back() - '0', ExtrairDigitoChaveAcesso(k));
  EXPECT_EQ(kCNPJ, ExtrairCNPJCPFChaveAcesso(k));
  // The 11 digit CPF lies behind three zeros in the 14 digit field. In this key, with series 920,
  // the extraction gives back the 11 digits without them.
  const std::string cpf = GerarChaveAcesso(35, kEmissao, "52998224725", 920, 1, 1, 12345670, 55);
  EXPECT_EQ("52998224725", ExtrairCNPJCPFChaveAcesso(cpf));
  EXPECT_TRUE(ValidarChave(cpf));
  const std::string formatada = FormatarChaveAcesso(k);
  // The 44 digits make 11 groups of four with 10 blanks between them, 54 characters.
  EXPECT_EQ(54u, formatada.size());
  EXPECT_EQ(k.substr(0, 4) + " " + k.substr(4, 4), formatada.substr(0, 9));

  int digito = -1;
  // A text of the wrong length is refused and the output is still written: starting from -1 shows
  // that the 0 comes from the call.
  EXPECT_FALSE(GerarDigito(digito, "123"));
  EXPECT_EQ(0, digito);
}

TEST(ChaveAcesso, ForbiddenCodesAreRefused) {
  // Refused are repeated digits and ascending runs, also when the run passes from 9 to 0, as in
  // 90123456. The value 1234567 is here because with eight digits it reads 01234567.
  for (int c : {0, 11111111, 99999999, 12345678, 90123456, 1234567, 89012345})
    EXPECT_FALSE(ValidarCodigoDFe(c, 1, 8)) << c;
  // The width decides what the digits are: with seven, 1234567 is a run as it stands and 123456
  // becomes the run 0123456.
  for (int c : {0, 1111111, 1234567, 9012345, 123456}) EXPECT_FALSE(ValidarCodigoDFe(c, 1, 7)) << c;
  EXPECT_FALSE(ValidarCodigoDFe(4321, 4321, 8));
  // One digit off the run 12345678 is enough to be accepted.
  EXPECT_TRUE(ValidarCodigoDFe(12345679, 1, 8));
}

// Four threads draw 2000 codes each at the same time. The loop index serves as the note number, so
// a draw must also avoid a code equal to it. The counter is atomic because the threads share it,
// and it is read after all of them are joined.
TEST(ChaveAcesso, ConcurrentDrawsStayValid) {
  std::vector<std::thread> threads;
  std::atomic<int> invalidos{0};
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i)
        if (!ValidarCodigoDFe(GerarCodigoDFe(i, 8), i, 8)) ++invalidos;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(0, invalidos.load());
}

TEST(SignatureElementTest, OneLineFixtureAndDigestUris) {
  // The digest, the signature value and the certificate are empty elements in the template. The
  // second argument true puts the X509Data block in KeyInfo, and the identifier gets its # in the
  // Reference.
  EXPECT_EQ(
      "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
      "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
      "<Reference URI=\"#NFe123\"><Transforms>"
      "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
      "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /></Transforms>"
      "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" /><DigestValue></DigestValue>"
      "</Reference></SignedInfo><SignatureValue></SignatureValue>"
      "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>",
      SignatureElement("NFe123", true, "", dgstSHA1, ""));
  // The two attribute texts are inserted as given, so they bring their own leading blank. Without
  // an identifier the URI is empty, which in XML signatures means the whole document, and false
  // leaves KeyInfo empty.
  const std::string s256 = SignatureElement("", false, " Id=\"S\"", dgstSHA256, " Id=\"V\"");
  EXPECT_NE(s256.find("xmldsig#\" Id=\"S\"><SignedInfo>"), std::string::npos);
  // For SHA-256 and SHA-512 the signature method lies under xmldsig-more and the digest under
  // xmlenc, unlike SHA-1, where both lie under xmldsig; changing the hash name alone would give a
  // wrong URI.
  EXPECT_NE(s256.find("<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\" />"),
            std::string::npos);
  EXPECT_NE(s256.find("<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\" />"), std::string::npos);
  EXPECT_NE(s256.find("<Reference URI=\"\">"), std::string::npos);
  EXPECT_NE(s256.find("<SignatureValue Id=\"V\"></SignatureValue><KeyInfo></KeyInfo>"), std::string::npos);
  const std::string s512 = SignatureElement("x", false, "", dgstSHA512, "");
  EXPECT_NE(s512.find("xmldsig-more#rsa-sha512"), std::string::npos);
  EXPECT_NE(s512.find("xmlenc#sha512"), std::string::npos);
}

TEST(XmlHelpers, EncontrarUriObterDFeXmlAndPositions) {
  const std::string xml = "<NFe xmlns=\"x\"><infNFe versao=\"4.00\" Id=\"NFe35\"><a/></infNFe></NFe>";
  EXPECT_EQ("NFe35", EncontrarURI(xml, "infNFe", ""));
  // An element without Id is a plain empty answer; an Id whose value lacks its opening or closing
  // quote throws, each with its own message.
  EXPECT_EQ("", EncontrarURI("<a b=\"1\"/>"));
  EXPECT_EQ("Não encontrei inicio do URI: aspas inicial",
            test::ErrorOf<EZUZiDFeException>([] { EncontrarURI("<a Id=x/>"); }));
  EXPECT_EQ("Não encontrei inicio do URI: aspas final",
            test::ErrorOf<EZUZiDFeException>([] { EncontrarURI("<a Id=\"x/>"); }));
  // The presence of the element is enough, even empty; no signature value is verified here.
  EXPECT_TRUE(XmlEstaAssinado("<a><Signature/></a>"));

  const std::string decl = "<?xml version=\"1.0\"?>";
  // The declaration is put back in front of the extracted element, and an xmlns the element
  // already has wins over the namespace passed in.
  EXPECT_EQ(decl + "<NFe xmlns=\"n\"><i/></NFe>", ObterDFeXML(decl + "<p><NFe xmlns=\"n\"><i/></NFe></p>", "NFe", "z"));
  // Without an xmlns the opening tag is rebuilt: the attribute is dropped, the name takes the
  // spelling asked for and the given namespace is added. The next case loses its prefix in the
  // same way.
  EXPECT_EQ("<NFe xmlns=\"z\"><i/></NFe>", ObterDFeXML("<p><nfe a=\"1\"><i/></nfe></p>", "NFe", "z"));
  EXPECT_EQ("<NFe xmlns=\"z\"><i/></NFe>", ObterDFeXML("<p><ns2:NFe><i/></ns2:NFe></p>", "NFe", "z"));
  // The name must match whole, so NFeX is not taken for NFe.
  EXPECT_EQ("", ObterDFeXML("<p><NFeX/></p>", "NFe", "z"));
  // Positions count from 1 and 0 means not found. In abcdcd the text cd stands at 3 and 5, so a
  // search from 4 skips the first.
  EXPECT_EQ(3, RetornarPosEx("cd", "abcdcd", 2));
  EXPECT_EQ(5, RetornarPosEx("cd", "abcdcd", 4));
  EXPECT_EQ(0, RetornarPosEx("x", "abc", 1));
}

TEST(FiltroTexto, FilterTable) {
  // With espacos, runs of blanks shrink to one; the outer blanks go even without it. With acentos,
  // accented letters lose their accent and the euro sign is dropped; without it the euro sign
  // stays and the Cyrillic letter becomes a question mark. With quebras, CR LF, CR and LF each
  // become one quebra.
  struct Case {
    bool espacos;
    std::string entrada;
    bool acentos, quebras;
    std::string quebra, saida;
  } casos[] = {
      {true, "a  &  b", true, true, ";", "a &amp; b"},
      {false, "a\r\nb\rc\nd", true, true, ";", "a;b;c;d"},
      {false, "a\r\nb", true, true, "\n", "a\nb"},
      {false, "  Ação  ", true, false, ";", "Acao"},
      {false, "Ação <\"'>", false, false, ";", "Ação &lt;&quot;&#39;&gt;"},
      {false, "x\ty€", true, false, ";", "x y"},
      {false, "€ и", false, false, ";", "€ ?"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(c.saida, FiltrarTextoXML(c.espacos, c.entrada, c.acentos, c.quebras, c.quebra)) << c.entrada;
}

TEST(Validacoes, FieldChecks) {
  EXPECT_TRUE(ValidarAAMM("2412"));
  EXPECT_FALSE(ValidarAAMM("2413"));
  EXPECT_FALSE(ValidarAAMM("24a2"));
  EXPECT_TRUE(ValidarCodigoUF(91));
  EXPECT_FALSE(ValidarCodigoUF(10));
  EXPECT_TRUE(ValidarUF("EX"));
  EXPECT_FALSE(ValidarUF("sp"));
  EXPECT_TRUE(ValidarMod(2, 4.0));
  EXPECT_FALSE(ValidarMod(2, 3.1));
  // The last digit is a check digit. For 355030 the weights 1 and 2 alternate and two-digit
  // products have their digits added: 3+1+5+0+3+0 = 12, so 8 completes the ten, and 3550307 fails.
  // 2201919 must pass although its sum of 19 would ask for 1.
  for (int m : {9999999, 3550308, 3304557, 2201919, 5300108}) EXPECT_TRUE(ValidarMunicipio(m)) << m;
  for (int m : {3500008, 3550307, 2201910, 1000000, 355030}) EXPECT_FALSE(ValidarMunicipio(m)) << m;
  // There are three answers: 1 for an accepted country, 0 for a code that has the right check
  // digit but is not accepted, and -1 for a wrong digit. For 1058 the sum is 1*4+0*3+5*2 = 14, r
  // 3, digit 8; 132 counts as 0132.
  EXPECT_EQ(1, ValidarCodigoPais(1058));
  EXPECT_EQ(1, ValidarCodigoPais(132));
  EXPECT_EQ(0, ValidarCodigoPais(1236));  // 1*4+2*3+3*2 = 16, r 5, digit 6
  EXPECT_EQ(-1, ValidarCodigoPais(1237));
  EXPECT_TRUE(ValidarCListServ(1401));
  EXPECT_FALSE(ValidarCListServ(1707));
  // 1*9 + 1*3 + 0*1 = 12, 11 - 1 = 10 → 0.
  EXPECT_TRUE(ValidarISUF("10.0000.100"));
  EXPECT_FALSE(ValidarISUF("10.0000.101"));
  EXPECT_FALSE(ValidarISUF("1000001"));
  EXPECT_TRUE(ValidaNVE("AB1234"));
  EXPECT_FALSE(ValidaNVE("A11234"));
  // The years come from the clock, because the check refuses a year five ahead and fixed dates
  // would change their answer with time.
  const int ano = platform::DecodeDateTime(platform::Now()).Year % 100;
  auto aa = [](int a) { return std::string(1, static_cast<char>('0' + a / 10)) + static_cast<char>('0' + a % 10); };
  EXPECT_TRUE(ValidaRE(aa(ano) + "0000000001"));
  EXPECT_TRUE(ValidaRE(""));
  EXPECT_TRUE(ValidaRE("000000000000"));
  // A sequence of zeros is refused after a real year, while the number made wholly of zeros
  // passes, as the empty one does.
  EXPECT_FALSE(ValidaRE(aa(ano) + "0000000000"));
  EXPECT_FALSE(ValidaRE(aa((ano + 5) % 100) + "0000000001"));
  std::string drawback = aa(ano) + "123456";
  int soma = 0, peso = 2;
  // Eight digits use the weights 2 to 9 once each, from the right.
  for (int i = 7; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1) soma += (drawback[i] - '0') * peso;
  drawback += std::to_string(soma % 11 < 2 ? 0 : 11 - soma % 11);
  EXPECT_TRUE(ValidaDrawback(drawback));
  // The year may also be written with four digits; the check digit still covers the short form.
  EXPECT_TRUE(ValidaDrawback("20" + drawback));
  // Only the check digit changes, so the refusal can come from nothing else.
  drawback[8] = drawback[8] == '9' ? '0' : drawback[8] + 1;
  EXPECT_FALSE(ValidaDrawback(drawback));
  EXPECT_EQ("001.234.567", FormatarNumeroDocumentoFiscal(" 1234567 "));
  EXPECT_EQ("123.456.789", FormatarNumeroDocumentoFiscal("1234567890"));
}

TEST(Validacoes, Recopi) {
  // Digits 19 and 20 built here with weights 1..18 and 1..19 from the right.
  auto dv = [](const std::string& s) {
    int soma = 0;
    for (size_t i = 0; i < s.size(); ++i) soma += (s[s.size() - 1 - i] - '0') * static_cast<int>(i + 1);
    return std::to_string(soma % 11 < 2 ? 0 : 11 - soma % 11);
  };
  std::string r = "201311120000012345";
  // The first digit is appended before the second is computed, since the second also covers it.
  r += dv(r);
  r += dv(r);
  EXPECT_TRUE(ValidaRECOPI(r));
  // The change turns 20131112 into 20131212, still a date, so the refusal rests on the check
  // digits.
  r[5] = r[5] == '9' ? '0' : r[5] + 1;
  EXPECT_FALSE(ValidaRECOPI(r));
}

TEST(HashCSRT, EqualsTheOpensslCommandLine) {
  const std::string csrt = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  const std::string chave = "41180678393592000146558900000006041028190697";
  // The CSRT comes before the key in the hashed text. The digest is asked for in binary, because
  // Base64 is taken of the 20 bytes and not of their hexadecimal text.
  const test::RunResult dgst =
      test::Run({"openssl", "dgst", "-sha1", "-binary"}, test::kLimiteFerramenta, {}, "", csrt + chave);
  ASSERT_EQ(0, dgst.ExitCode);
  // The -A option keeps the output on one line, without the line break that would spoil the
  // comparison.
  const test::RunResult b64 = test::Run({"openssl", "base64", "-A"}, test::kLimiteFerramenta, {}, "", dgst.Out);
  ASSERT_EQ(0, b64.ExitCode);
  EXPECT_EQ(b64.Out, CalcularHashCSRT(csrt, chave));
  // 20 bytes make 28 Base64 characters; this also rules out two empty texts being equal.
  EXPECT_EQ(28u, b64.Out.size());
}

// The offset tzdata gives at noon of that day in the zone.
std::string OffsetTzdata(const char* zona, int ano, int mes, int dia) {
  // TZ belongs to the whole process, so the caller has to restore it; tzset makes the C library
  // take the new zone.
  setenv("TZ", zona, 1);
  tzset();
  std::tm tm{};
  tm.tm_year = ano - 1900;
  tm.tm_mon = mes - 1;
  tm.tm_mday = dia;
  tm.tm_hour = 12;
  // With -1 the zone's own rules decide whether summer time applies on that day.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  std::tm local{};
  localtime_r(&t, &local);
  const int m = static_cast<int>(local.tm_gmtoff / 60);
  // The sign is taken off first so that the divisions give digits: -180 becomes 180, 0 and 3 for
  // the hours and 00 for the minutes, then -03:00.
  const int a = m < 0 ? -m : m;
  return std::string(m < 0 ? "-" : "+") + char('0' + a / 600) + char('0' + a / 60 % 10) + ":" + char('0' + a % 60 / 10) +
         char('0' + a % 10);
}

TEST(GetUTCTest, ByStateAgreesWithTzdataEveryDayOf2012To2019) {
  const char* tzAntigo = std::getenv("TZ");
  // The value is copied because the setenv calls below may invalidate the pointer; the pointer
  // itself only tells later whether TZ was set.
  const std::string antigo = tzAntigo ? tzAntigo : "";
  TTimeZoneConf conf;
  conf.SetModoDeteccao(tzPorUF);
  const std::pair<const char*, const char*> estados[] = {
      {"SP", "America/Sao_Paulo"}, {"RJ", "America/Sao_Paulo"}, {"MS", "America/Campo_Grande"},
      {"MT", "America/Cuiaba"}};
  // The fixed rules (third Sundays, the Carnival week, the 2018 November start) match every
  // season of these years, so no day differs.
  const std::set<std::string> excecoes = {};
  int dias = 0;
  for (const auto& [uf, zona] : estados)
    for (int d = static_cast<int>(platform::EncodeDate(2012, 1, 1)); d <= static_cast<int>(platform::EncodeDate(2019, 12, 31)); ++d) {
      const platform::DateParts p = platform::DecodeDateTime(d);
      const std::string esperado = OffsetTzdata(zona, p.Year, p.Month, p.Day);
      // Half a day is added to ask for noon, the hour OffsetTzdata uses.
      const std::string obtido = GetUTC(uf, d + 0.5, conf);
      const std::string chave = std::string(uf) + " " + platform::FormatDateTimeBR(d).substr(0, 10);
      if (!excecoes.count(chave)) {
        EXPECT_EQ(esperado, obtido) << chave;
      }
      ++dias;
    }
  // A TZ that was not set is removed again and not left empty, as an empty TZ means UTC.
  if (tzAntigo) {
    setenv("TZ", antigo.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  // Eight years with two leap days are 8*365+2 = 2922 days, for four states; the count shows that
  // no day was skipped.
  EXPECT_EQ(4 * 2922, dias);

  // This January day lies in summer time: AC and BA do not follow it, 91 does, and an unknown
  // state gets -03:00 without it.
  EXPECT_EQ("-05:00", GetUTC("AC", platform::EncodeDate(2016, 1, 10), conf));
  EXPECT_EQ("-03:00", GetUTC("BA", platform::EncodeDate(2016, 1, 10), conf));
  EXPECT_EQ("-02:00", GetUTC("91", platform::EncodeDate(2016, 1, 10), conf));
  EXPECT_EQ("-03:00", GetUTC("XX", platform::EncodeDate(2016, 1, 10), conf));
}

TEST(GetUTCTest, ManualAndSystemModes) {
  TTimeZoneConf conf;
  conf.SetModoDeteccao(tzManual);
  // Manual mode starts with the system's offset until a text is set.
  EXPECT_EQ(GetUTCSistema(), conf.TimeZoneStr());
  conf.SetTimeZoneStr("-04:00");
  EXPECT_EQ("-04:00", GetUTC("SP", platform::Now(), conf));
  conf.SetModoDeteccao(tzSistema);
  // Leaving manual mode clears the text, so the -04:00 set before cannot reach the system mode.
  EXPECT_EQ("", conf.TimeZoneStr());
  EXPECT_EQ(GetUTCSistema(), GetUTC("SP", platform::Now(), conf));
  SetTimeZoneConfGlobal(conf);
  EXPECT_EQ(tzSistema, TimeZoneConfGlobal().ModoDeteccao());
}

}  // namespace
}  // namespace vx::invoice
