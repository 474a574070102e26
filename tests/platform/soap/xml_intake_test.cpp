// What the dispatcher refuses before libxml2 reads it: floods of attributes or nodes, and
// bodies whose charset is unknown or is not what the bytes are.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/soap/envelope.h"
#include "platform/soap/xml_probe.h"
#include "support/test_support.h"

namespace vx::platform::soap::soaptest {
namespace {

// What a call writes to the standard error (libxml2's own messages would go there).
struct StderrCapture {
  test::TempDir dir;
  // A member initializer, so it runs before the constructor's body and keeps a copy of the real
  // descriptor 2 for Take to put back.
  int saved = dup(2);
  StderrCapture() {
    std::fflush(stderr);
    FILE* f = std::fopen((dir / "err").c_str(), "w");
    dup2(fileno(f), 2);
    // Closes only the stream's own descriptor; descriptor 2 is a second reference to the same open
    // file and goes on writing to it.
    std::fclose(f);
  }
  // Ends the capture and must be called once for each object: it restores descriptor 2 before
  // closing the saved copy, then reads the file.
  std::string Take() {
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    return test::ReadFile(dir / "err");
  }
};

// The two SOAP versions place the reason differently: 1.1 in an unprefixed faultstring, 1.2 in a
// namespaced Text, found here by local name whatever its prefix. An answer with neither gives an
// empty string.
std::string Fault(const HttpAnswer& a) {
  XmlProbe x(a.Body);
  std::string s = x.Text("//faultstring");
  return s.empty() ? x.Text("//*[local-name()='Text']") : s;
}

TEST(XmlIntake, FloodsAreRefusedBeforeTheParseAndFast) {
  RegisterSoapTeste();
  std::string attributes = "<p";
  // Numbered names keep the element well-formed, as XML forbids a repeated attribute, so the count
  // is what gets it refused.
  for (int i = 0; i < 120000; ++i) attributes += " a" + std::to_string(i) + "=\"1\"";
  attributes += ">x</p>";
  std::string nodes;
  for (int i = 0; i < 300000; ++i) nodes += "<i/>";
  struct Case {
    const char* what;
    std::string params;
    std::string fault;
  };
  const Case cases[] = {
      {"120,000 attributes on one element", attributes,
       "Requisição SOAP recusada: XML com mais de 256 atributos num elemento"},
      {"300,000 sibling elements", "<p>" + nodes + "</p>", "Requisição SOAP recusada: XML com mais de 250000 nós"},
  };
  for (const Case& c : cases) {
    for (Soap v : {Soap::V11, Soap::V12}) {
      // CPU time (of every thread), as the refusal's cost is the point and a busy machine stretches the wall clock.
      const double start = test::ProcessCpuSeconds();
      HttpAnswer a = Post(v, Envelope(v, "EcoTexto", c.params));
      EXPECT_LT(test::ProcessCpuSeconds() - start, 0.5) << c.what;
      // SOAP 1.1 over HTTP sends faults as 500, while 1.2 uses 400 for a fault laid to the sender.
      EXPECT_EQ(a.Status, v == Soap::V11 ? 500 : 400) << c.what;
      EXPECT_EQ(Fault(a), c.fault) << c.what;
    }
  }
  // A real call with a few attributes on each element still goes through.
  HttpAnswer ok = Post(Soap::V11, Envelope(Soap::V11, "EcoTexto", "<p xsi:type=\"xsd:string\" x=\"1\">ok</p>"));
  EXPECT_EQ(XmlProbe(ok.Body).Text("//return"), "ok");
}

// Each body is sent with a content type; the answer is the echoed text or a fault.
TEST(XmlIntake, CharsetMustBeKnownAndMatchTheBytes) {
  RegisterSoapTeste();
  const std::string call = "<t:EcoTexto xmlns:t=\"" + std::string(kTesteNs) + "\"><p>Preço</p></t:EcoTexto>";
  auto envelope = [&](const std::string& declaration, const std::string& text) {
    std::string e = declaration + "<e:Envelope xmlns:e=\"" + EnvNs(Soap::V11) + "\"><e:Body>" + call +
                    "</e:Body></e:Envelope>";
    // The placeholder is 6 bytes in UTF-8, since ç takes two; the text put in may have another
    // length, such as the 5 bytes of the Latin-1 form.
    e.replace(e.find("Preço"), 6, text);
    return e;
  };
  // Widens ASCII only: each byte gains a NUL, so '<' becomes 3C 00 little-endian or 00 3C
  // big-endian, after the byte order mark. A two-byte ç would come out as two characters, which is
  // why the UTF-16 rows use "Preco".
  auto wide = [](const std::string& ascii, bool big) {
    std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) out += big ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
  };
  const std::string decl8 = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  const std::string declLatin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
  const std::string refused = "Requisição SOAP recusada: ";
  struct Case {
    const char* what;
    std::string contentType;
    std::string body;
    std::string answer;  // the echoed text, or the fault
  };
  // The accepted rows show where the encoding is taken from: the charset if given, else the
  // declaration, else UTF-8. When both are given they must name the same encoding, and a quoted
  // "latin1" counts as ISO-8859-1. The last row gets past that check and is refused by the parser,
  // hence its other prefix and libxml2's own message.
  const Case cases[] = {
      {"UTF-8 both ways", "text/xml; charset=utf-8", envelope(decl8, "Preço"), "Preço"},
      {"no charset, no declaration", "text/xml", envelope("", "Preço"), "Preço"},
      {"Latin-1 by the content type", "text/xml; charset=ISO-8859-1", envelope("", "Pre\xE7o"), "Preço"},
      {"Latin-1 by the declaration", "text/xml", envelope(declLatin, "Pre\xE7o"), "Preço"},
      {"Latin-1 by both, under another name", "text/xml; charset=\"latin1\"", envelope(declLatin, "Pre\xE7o"), "Preço"},
      {"UTF-16 with its mark", "text/xml; charset=utf-16", wide(envelope("", "Preco"), false), "Preco"},
      {"UTF-16 big-endian, declared", "text/xml", wide(envelope("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", "Preco"), true),
       "Preco"},
      {"an unknown charset", "text/xml; charset=klingon", envelope("", "Preço"),
       refused + "codificação não suportada \"klingon\""},
      {"an unknown declared encoding", "text/xml", envelope("<?xml version=\"1.0\" encoding=\"x-mac-klingon\"?>", "Preço"),
       refused + "codificação não suportada \"x-mac-klingon\""},
      {"a charset no plain name", "text/xml; charset=\"utf 8\"", envelope("", "Preço"),
       refused + "codificação não suportada \"utf 8\""},
      {"content type and declaration differ", "text/xml; charset=utf-8", envelope(declLatin, "Pre\xE7o"),
       refused + "o tipo de conteúdo diz UTF-8 e a declaração XML diz ISO-8859-1"},
      {"UTF-16 named, bytes are not", "text/xml; charset=utf-16", envelope("", "Preço"),
       refused + "a codificação UTF-16 não corresponde aos bytes da mensagem"},
      {"UTF-8 named, bytes are UTF-16", "text/xml; charset=utf-8", wide(envelope("", "Preco"), false),
       refused + "a codificação UTF-8 não corresponde aos bytes da mensagem"},
      {"trailing bytes after the envelope", "text/xml; charset=utf-8", envelope(decl8, "Preço") + "\xFF\xFE lixo",
       "Requisição SOAP inválida: XML malformado (linha 1): Extra content at the end of the document"},
  };
  for (const Case& c : cases) {
    // Nothing is checked until Take has restored the descriptor, so the capture holds the output
    // of the dispatch alone.
    StderrCapture err;
    HttpAnswer a = Dispatch("/soap/ISoapTeste", c.contentType, "", c.body);
    const std::string printed = err.Take();
    EXPECT_EQ(printed, "") << c.what;
    const std::string got = a.Status == 200 ? XmlProbe(a.Body).Text("//return") : Fault(a);
    EXPECT_EQ(got, c.answer) << c.what;
  }
}

}  // namespace
}  // namespace vx::platform::soap::soaptest
