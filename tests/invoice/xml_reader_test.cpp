/*
 * Checks how TLeitor reads XML as text. SetArquivo gives it a document, which is level 0; rExtrai
 * cuts an element out of the level above the one asked for, stores it at that level and makes it
 * the current group, and rCampo and rAtributo then read from that group. Levels therefore have to
 * be extracted from the outside in. Long documents go through an index of their tags, so several
 * tests run the same body short and long and expect equal answers.
 */
#include <sstream>

#include "invoice/xml/leitor.h"
#include "platform/exception.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

using platform::EncodeDate;
using platform::EncodeDateTime;
using platform::TDateTime;

// The versao attribute stands on both nfeProc and infNFe, so an attribute read has to pick the
// right tag, and the three det items give rExtrai something to count.
const std::string kNota =
    "<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe3524\">"
    "<emit><xNome>A &amp;amp; B</xNome></emit>"
    "<det nItem=\"1\"><prod><cProd>1</cProd></prod></det>"
    "<det nItem=\"2\"><prod><cProd>2</cProd></prod></det>"
    "<det nItem=\"3\"><prod><cProd>3</cProd></prod></det>"
    "<infAdic><obsCont xCampo=\"x\"><xTexto>t</xTexto></obsCont><infCpl>depois</infCpl></infAdic>"
    "</infNFe></NFe></nfeProc>";

TEST(XmlReaderGrupo, ExtractsItemsLevelByLevel) {
  TLeitor l;
  l.SetArquivo(kNota);
  // The first 38 characters take in the whole start tag with its attributes and the beginning of
  // the first child.
  EXPECT_EQ(l.rExtrai(1, "infNFe").substr(0, 38), "<infNFe versao=\"4.00\" Id=\"NFe3524\"><em");
  // The last argument picks the item, counted from 1, among the det elements inside level 1.
  EXPECT_EQ(l.rExtrai(2, "det", "", 3), "<det nItem=\"3\"><prod><cProd>3</cProd></prod></det>");
  EXPECT_EQ(l.rCampo(tcInt, "cProd").AsInteger(), 3);
  // Asking for a fourth item returns an empty string and empties the group, so a loop over items
  // should end on the returned text and not on Nivel, which still holds item 3.
  EXPECT_EQ(l.rExtrai(2, "det", "", 4), "");
  EXPECT_EQ(l.Grupo(), "");
  EXPECT_EQ(l.Nivel(2), "<det nItem=\"3\"><prod><cProd>3</cProd></prod></det>");  // kept on a miss
  l.SetArquivo("<NFe><ns:infNFe>x</ns:infNFe></NFe>");
  // The name must follow the < directly, so an element with a prefix is not found by its local
  // name.
  EXPECT_EQ(l.rExtrai(1, "infNFe"), "");
  // Level 11 is out of range, which raises instead of returning an empty string.
  EXPECT_THROW(l.rExtrai(11, "NFe"), platform::Exception);
}

// Reads go by the group as it is now, however it came to be, and extractions by the
// parent level as it is now.
TEST(XmlReaderGrupo, ReadsFollowTheCurrentGroupAndLevels) {
  TLeitor l;
  l.SetArquivo("<a><b><c>1</c></b></a><x><b><c>2</c><d>x</d></b></x>");
  l.rExtrai(1, "a");
  EXPECT_EQ(l.rExtrai(2, "b"), "<b><c>1</c></b>");
  EXPECT_EQ(l.rCampo(tcInt, "c").AsInteger(), 1);
  // Level 1 is the element a, which has no d; after level 1 becomes x, the same call finds it.
  EXPECT_EQ(l.rExtrai(2, "d"), "");
  l.rExtrai(1, "x");
  EXPECT_EQ(l.rExtrai(2, "d"), "<d>x</d>");
  EXPECT_EQ(l.rExtrai(2, "b"), "<b><c>2</c><d>x</d></b>");
  // Field names match in any letter case, unlike the names given to rExtrai.
  EXPECT_EQ(l.rCampo(tcInt, "C").AsInteger(), 2);
  // Sets the group aside while another text takes its place; GroupRestore then brings back the b
  // element whose c is 2.
  l.GroupStore();
  l.SetGrupo("<c>3</c>");
  EXPECT_EQ(l.rCampo(tcInt, "c").AsInteger(), 3);
  l.GroupRestore(true);
  EXPECT_EQ(l.rCampo(tcInt, "c").AsInteger(), 2);
  // A whole document as the group: its first elements of each name, in any letter case.
  l.SetGrupo("<x>" + std::string(40000, ' ') + "<c>4</c><C>5</C><e>6</e></x>");
  // The lower-case c comes first in the text, so it answers for C as well and gives 4, not 5.
  EXPECT_EQ(l.rCampo(tcInt, "C").AsInteger(), 4);
  // The third argument is a stop tag: e lies after c, so it counts as missing and reads 0.
  EXPECT_EQ(l.rCampo(tcInt, "e", "c").AsInteger(), 0);
  EXPECT_EQ(l.rCampo(tcInt, "e").AsInteger(), 6);

  // A closing tag with a namespace-like suffix closes when the plain one is missing; a
  // start tag left unclosed at the end is no group.
  l.SetArquivo("<p><q a=\"1\">v</q:x></p>");
  l.rExtrai(1, "p");
  // The cut has the length of the plain closing tag, four characters for </q>, so it ends at the
  // colon of </q:x>.
  EXPECT_EQ(l.rExtrai(2, "q"), "<q a=\"1\">v</q:");
  l.SetArquivo("<p><q>v</q><r>");
  l.rExtrai(1, "p");
  EXPECT_EQ(l.rExtrai(2, "r"), "");
}

// A long document's tags are looked up in an index of its text: what is read from it is
// what a search of the text finds, as in a short one.
TEST(XmlReaderGrupo, LongDocumentsReadAsTheirText) {
  // Packs the awkward cases together: names differing in case, prefixes, a second closing tag with
  // a suffix, and a closing tag in the wrong case.
  const std::string corpo =
      "<b:q>5</b:q><X>2</X><x a=\"1\">3</x><x>4</x><c>6</c></c:z><d>7</D></d><e:f>8</e:f>";
  // The 20000 blanks make the second document long enough for the index without changing what can
  // be read from it.
  for (const std::string& doc : {"<doc>" + corpo + "</doc>", "<doc>" + std::string(20000, ' ') + corpo + "</doc>"}) {
    SCOPED_TRACE(doc.size());
    TLeitor l;
    l.SetArquivo(doc);
    // Extraction respects letter case, so x passes over the X element before it.
    EXPECT_EQ(l.rExtrai(1, "x"), "<x a=\"1\">3</x>");
    EXPECT_EQ(l.rExtrai(1, "X"), "<X>2</X>");
    // A colon ends a name just as > or a blank does, so the prefix b is found as if it were the
    // tag's name.
    EXPECT_EQ(l.rExtrai(1, "b"), "<b:q>5</b:");
    EXPECT_EQ(l.rExtrai(1, "c"), "<c>6</c>");
    EXPECT_EQ(l.rExtrai(1, "e"), "<e:f>8</e:");
    // </D> does not close d here; the cut runs on to </d>.
    EXPECT_EQ(l.rExtrai(1, "d"), "<d>7</D></d>");
    // The letter z occurs only after a colon in a closing tag, so there is no start tag to find.
    EXPECT_EQ(l.rExtrai(1, "z"), "");
    // The document as the group, itself or a copy: the first element of a name in any case.
    for (const std::string& grupo : {std::cref(l.Nivel(0)), std::cref(doc)}) {
      // The reference wrappers keep the first group the reader's own string; a plain list of
      // strings would copy it, and both rounds would test a copy.
      l.SetGrupo(grupo);
      EXPECT_EQ(l.rCampo(tcInt, "x").AsInteger(), 2);
      // Unlike extraction, a field read accepts a closing tag in another case, so d ends at </D>
      // and gives 7.
      EXPECT_EQ(l.rCampo(tcStr, "D").AsString(), "7");
      // A field needs its full name: q does not match b:q, which the next line reads.
      EXPECT_EQ(l.rCampo(tcStr, "q").AsString(), "");
      EXPECT_EQ(l.rCampo(tcStr, "b:q").AsString(), "5");
      EXPECT_EQ(l.rCampo(tcStr, "c", "x").AsString(), "");
    }
    // A changed document is read anew; the group stays the text it was given.
    l.SetGrupo(l.Nivel(0));
    // Arquivo() allows direct assignment, so the reader has to notice by itself that its text, and
    // with it the index, has changed.
    l.Arquivo() = "<doc><x>9</x></doc>";
    EXPECT_EQ(l.rCampo(tcInt, "x").AsInteger(), 2);
    EXPECT_EQ(l.rExtrai(1, "x"), "<x>9</x>");
  }
}

// Under a long document every level's tags are taken from the document's, cut to the
// group: the groups and fields read are what the text gives, as under a short one, also
// when a group is extracted again or its parent changed; the items of a document set
// aside are found among its tags as in its text.
TEST(XmlReaderGrupo, LevelsOfALongDocumentReadAsTheirText) {
  // The values 1, 2 and 3 sit in v or V at different depths, so the number read tells which group
  // it came from.
  const std::string det1 = "<det nItem=\"1\"><prod><g a=\"1\"><v>1</v></g><h:x><v>2</v></h:x><V>3</V></prod></det>";
  const std::string det2 = "<det nItem=\"2\"><prod><g><v>4</v></g><w>x</v></w></prod></det>";
  const std::string corpo = det1 + det2;
  // The third document ends in a lone <, which must not upset the tags before it.
  for (const std::string& doc : {"<doc>" + corpo + "</doc>", "<doc>" + std::string(20000, ' ') + corpo + "</doc>",
                                 "<doc>" + std::string(20000, ' ') + corpo + "</doc><"}) {
    SCOPED_TRACE(doc.size());
    TLeitor l;
    l.SetArquivo(doc);
    EXPECT_EQ(l.rExtrai(1, "det"), det1);
    EXPECT_EQ(l.rExtrai(2, "prod"), "<prod><g a=\"1\"><v>1</v></g><h:x><v>2</v></h:x><V>3</V></prod>");
    EXPECT_EQ(l.rExtrai(3, "g"), "<g a=\"1\"><v>1</v></g>");
    EXPECT_EQ(l.rExtrai(3, "h"), "<h:x><v>2</v></h:");
    // The group is now the h element, whose first v in any case holds 2.
    EXPECT_EQ(l.rCampo(tcInt, "V").AsInteger(), 2);
    // Extracting prod again, after two deeper levels, makes it the group once more, so v is 1
    // again.
    EXPECT_EQ(l.rExtrai(2, "prod"), "<prod><g a=\"1\"><v>1</v></g><h:x><v>2</v></h:x><V>3</V></prod>");
    EXPECT_EQ(l.rCampo(tcInt, "v").AsInteger(), 1);
    EXPECT_EQ(l.rExtrai(1, "det", "", 2), det2);
    EXPECT_EQ(l.rExtrai(2, "prod"), "<prod><g><v>4</v></g><w>x</v></w></prod>");
    // The stray </v> does not end w and stays in the content.
    EXPECT_EQ(l.rCampo(tcStr, "w").AsString(), "x</v>");
    EXPECT_EQ(l.rExtrai(3, "g"), "<g><v>4</v></g>");
    EXPECT_EQ(l.rCampo(tcInt, "v").AsInteger(), 4);

    l.rExtrai(1, "det");
    l.GuardarArquivo();
    // Positions in the set-aside document count from 0 and match std::string::find, so the second
    // search can start from the result of the first.
    const size_t a = l.BuscaGuardado("<det nItem=", 0), b = l.BuscaGuardado("</det>", a);
    EXPECT_EQ(a, doc.find("<det nItem="));
    EXPECT_EQ(b, doc.find("</det>", a));
    EXPECT_EQ(l.BuscaGuardado("<det nItem=", b), doc.find("<det nItem=", b));
    EXPECT_EQ(l.BuscaGuardado("</det>", doc.find(det2)), doc.find("</det>", doc.find(det2)));
    // Includes a missing tag, a text spanning two tags and prefixed names; a text that is not
    // there gives npos.
    for (std::string_view texto : {"<V>", "</h:", "<h:x>", "<w>", "<nada>", "</v></w>"})
      EXPECT_EQ(l.BuscaGuardado(texto, 0), doc.find(texto)) << texto;
    // The 6 is the length of </det>, so the piece runs from the first item's < to its closing >
    // and becomes the new level 0.
    l.ArquivoDoGuardado(a, b + 6 - a);
    EXPECT_EQ(l.Nivel(0), det1);
    EXPECT_EQ(l.rExtrai(1, "det"), det1);
    EXPECT_EQ(l.rExtrai(2, "h"), "<h:x><v>2</v></h:");
    // Brings the whole document back as level 0, and its second item can be extracted again.
    l.RestaurarArquivo();
    EXPECT_EQ(l.Nivel(0), doc);
    EXPECT_EQ(l.rExtrai(1, "det", "", 2), det2);
  }
}

TEST(XmlReaderCampo, ReadsEveryKind) {
  struct Caso {
    TdfeTipoCampo tipo;
    std::string xml;
    TValorCampo esperado;
  };
  // Entities are decoded once, so &amp;lt; becomes &lt;, and those not understood, such as &apos;
  // or &#xD800;, stay as written. tcEsp trims but decodes nothing. 1.234,56 and 1,234.56 both give
  // 1234.56, unreadable or missing numbers give zero, and a time offset is ignored.
  const std::vector<Caso> casos = {
      {tcStr, "<v>A &amp; B</v>", "A & B"},
      {tcStr, "<v>&amp;lt; &lt;&gt;&quot;&#39;&apos; &Ccedil;&atilde;o &#233;&#xE9;&#X20AC; &#xD800; & x;</v>",
       "&lt; <>\"'&apos; Ção éé€ &#xD800; & x;"},
      {tcEsp, "<v> A &amp; B </v>", "A &amp; B"},
      {tcStr, "<V a=\"1\"> com atributo </V>", "com atributo"},
      {tcInt, "<v>-35</v>", -35},
      {tcInt, "<v>42</v>", 42},
      {tcInt, "<v>1.5</v>", 1.5},
      {tcInt, "<v></v>", 0},
      {tcInt, "<v>abc</v>", 0},
      {tcInt64, "<v>-9000000000</v>", int64_t{-9000000000}},
      {tcDe2, "<v>10.5</v>", 10.5},
      {tcDe2, "<v>10,5</v>", 10.5},
      {tcDe2, "<v>1.234,56</v>", 1234.56},
      {tcDe2, "<v>1,234.56</v>", 1234.56},
      {tcDe4, "<v>-0.0001</v>", -0.0001},
      {tcDe2, "<v>abc</v>", 0.0},
      {tcDe2, "<x>1</x>", 0.0},
      {tcDat, "<v>2024-05-01</v>", EncodeDate(2024, 5, 1)},
      {tcDat, "<v></v>", TDateTime(0)},
      {tcDatHor, "<v>2024-05-01T10:20:30-03:00</v>", EncodeDateTime({2024, 5, 1, 10, 20, 30, 0})},
      {tcDatHor, "<v>2024-05-01T10:20</v>", EncodeDateTime({2024, 5, 1, 10, 20, 0, 0})},
      {tcDatHor, "<v>01/05/2024 10:20:30</v>", EncodeDateTime({2024, 5, 1, 10, 20, 30, 0})},
      {tcDatHor, "<v>01/05/202410:20:30</v>", EncodeDateTime({2024, 5, 1, 10, 20, 30, 0})},
      {tcHor, "<v>10:20:30</v>", platform::EncodeTime(10, 20, 30)},
      {tcDatCFe, "<v>20240501</v>", EncodeDate(2024, 5, 1)},
      {tcHorCFe, "<v>102030</v>", platform::EncodeTime(10, 20, 30)},
      {tcDatVcto, "<v>01/05/2024</v>", EncodeDate(2024, 5, 1)},
      {tcDatHorCFe, "<v>20240501102030</v>", EncodeDateTime({2024, 5, 1, 10, 20, 30, 0})},
      {tcDatBol, "<v>01052024</v>", EncodeDate(2024, 5, 1)},
  };
  for (const auto& k : casos) {
    TLeitor l;
    l.SetGrupo(k.xml);
    TValorCampo v = l.rCampo(k.tipo, "v");
    SCOPED_TRACE(k.xml);
    EXPECT_EQ(v.AsString(), k.esperado.AsString());
    // The type is compared too, because different types can print the same text.
    EXPECT_EQ(v.tipo(), k.esperado.tipo());
    // By a name known at compile time: the same value, or "absent" where rCampo reads nothing.
    TValorCampo pronto;
    // When LerCampo returns false, Ausente has to agree, so a value cannot get lost unnoticed
    // between the two ways of reading.
    if (l.LerCampo(k.tipo, "v", pronto)) {
      EXPECT_EQ(pronto.AsString(), k.esperado.AsString());
      EXPECT_EQ(pronto.tipo(), k.esperado.tipo());
    } else {
      EXPECT_TRUE(l.Ausente("v"));
    }
  }
}

TEST(XmlReaderCampo, FailuresAndSpecialModes) {
  TLeitor l;
  l.SetGrupo("<v>2024-05-01</v><b>true</b><d>2024-13-01</d><n>12345</n><x>1a</x>");
  // A date without a time is refused under tcDatHor, though a time without seconds is accepted in
  // the table above.
  EXPECT_THROW(l.rCampo(tcDatHor, "v"), platform::EConvertError);
  EXPECT_THROW(l.rCampo(tcDat, "d"), platform::EConvertError);
  // Reading tcBoolStr raises even for a plain true, and the message shows the tag in upper case.
  EXPECT_EQ(test::ErrorOf([&] { l.rCampo(tcBoolStr, "b"); }), "Tag <B> com conteúdo inválido. true");
  l.SetFloatIsIntString(true);
  // The kind sets the divisor: 12345 / 100 is 123.45 for tcDe2, and 12345 / 10^10 is 0.0000012345
  // for tcDe10.
  EXPECT_DOUBLE_EQ(l.rCampo(tcDe2, "n").AsFloat(), 123.45);
  EXPECT_DOUBLE_EQ(l.rCampo(tcDe10, "n").AsFloat(), 0.0000012345);
  EXPECT_THROW(l.rCampo(tcDe2, "x"), platform::EConvertError);

  // The stop tag: a field after it reads empty.
  l.SetGrupo("<infAdic><obsCont><xTexto>t</xTexto></obsCont><infCpl>depois</infCpl></infAdic>");
  EXPECT_EQ(l.rCampo(tcStr, "infCpl", "obsCont").AsString(), "");
  EXPECT_EQ(l.rCampo(tcStr, "infcpl").AsString(), "depois");

  // The hook supplies a value before the built-in conversion.
  SetOnLeitorLerValorCampo([](TdfeTipoCampo, const std::string& tag, const std::string& conteudo, bool& feito,
                              TValorCampo& r) {
    // The hook receives the tag in upper case, however the caller wrote it, and feito tells the
    // reader that the value has been supplied.
    if (tag == "INFCPL") {
      r = "hook:" + conteudo;
      feito = true;
    }
  });
  EXPECT_EQ(l.rCampo(tcStr, "infCpl").AsString(), "hook:depois");
  // The hook is set by a free function and not on one reader, so leaving it in place would change
  // later tests.
  SetOnLeitorLerValorCampo(nullptr);

  l.SetGrupo("<CPF>12345678909</CPF>");
  // With no CNPJ in the group, the CPF is returned.
  EXPECT_EQ(l.rCampoCNPJCPF(), "12345678909");
}

TEST(XmlReaderAtributo, FindsTheTagsOwnAttribute) {
  TLeitor l;
  l.SetArquivo(kNota);
  l.SetGrupo(kNota);
  struct Caso {
    std::string grupo, atributo, tag, esperado;
  };
  // The name works with or without its =, and may carry the tag in front when the tag argument is
  // empty. In the second case versao 1 on the outer element must not be taken. Either quote may
  // enclose a value, CDATA marks and outer blanks are removed, and a missing attribute or empty
  // name gives an empty string.
  const std::vector<Caso> casos = {
      {kNota, "versao=", "infNFe", "4.00"},
      {"<a versao=\"1\"><infNFe versao=\"4.00\" Id=\"NFe1\">", "versao", "infNFe", "4.00"},
      {kNota, "Id", "infNFe", "NFe3524"},
      {"<Reference URI=\"#NFe1\">", "Reference URI=", "", "#NFe1"},
      {"<a x='um \"dois\"' >", "x", "", "um \"dois\""},
      {"<a x=\"A &amp;lt; &amp; &lt;&#39; &#xE9;\">", "x", "", "A &lt; & <' é"},
      {"<a x=\"<![CDATA[ a & b ]]>\">", "x", "", "a & b"},
      {"<a x=\"\">", "x", "", ""},
      {"<a y=\"1\">", "x", "", ""},
      {"<a y=\"1\">", "", "", ""},
  };
  for (const auto& k : casos) {
    l.SetGrupo(k.grupo);
    EXPECT_EQ(l.rAtributo(k.atributo, k.tag), k.esperado) << k.grupo << " " << k.atributo;
  }
}

TEST(XmlReaderArquivo, LoadsFilesStreamsAndRestoresGroups) {
  test::TempDir dir;
  test::WriteFile(dir / "utf8.xml", "<a>São</a>\n<b/>");
  test::WriteFile(dir / "ansi.xml", "<a>S\xE3o</a>\r\n");
  test::WriteFile(dir / "bom.xml", "\xEF\xBB\xBF<a>São</a>");
  // The length is given because the text contains null bytes, at which it would otherwise end: a
  // 2-byte mark plus 8 characters of 2 bytes makes 18.
  test::WriteFile(dir / "utf16.xml", std::string("\xFF\xFE<\0a\0>\0\xE3\0<\0/\0a\0>\0", 18));
  TLeitor l;
  // Whatever the encoding, the text is held as UTF-8 without a byte order mark. Line ends become
  // CR LF, and one is added at the end when missing but not doubled when present.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"utf8.xml", "<a>São</a>\r\n<b/>\r\n"},
      {"ansi.xml", "<a>São</a>\r\n"},
      {"bom.xml", "<a>São</a>\r\n"},
      {"utf16.xml", "<a>ã</a>\r\n"},
  };
  for (const auto& [arquivo, esperado] : casos) {
    EXPECT_TRUE(l.CarregarArquivo(dir / arquivo));
    EXPECT_EQ(l.Arquivo(), esperado) << arquivo;
  }
  EXPECT_THROW(l.CarregarArquivo(dir / "nada.xml"), platform::Exception);

  std::istringstream s("<x>1</x>\n");
  EXPECT_TRUE(l.CarregarArquivo(s));
  // A stream's text is taken as it is: its lone LF is not changed.
  EXPECT_EQ(l.Arquivo(), "<x>1</x>\n");

  // With no group stored, restoring makes the whole document the group.
  l.GroupRestore(true);
  EXPECT_EQ(l.Grupo(), "<x>1</x>\n");
  l.SetGrupo("g1");
  l.GroupStore();
  l.SetGrupo("g2");
  l.GroupRestore(false);
  EXPECT_EQ(l.Grupo(), "g1");
  l.SetGrupo("g3");
  // The group stored before g2 is still there after the first restore, so g1 comes back a second
  // time.
  l.GroupRestore(true);
  EXPECT_EQ(l.Grupo(), "g1");
  // Positions count from 1 and matches may overlap, so the last aa in aaa is at 2; 0 means not
  // found.
  EXPECT_EQ(TLeitor::PosLast("aa", "aaa"), 2);
  EXPECT_EQ(TLeitor::PosLast("b", "aaa"), 0);
}

}  // namespace
}  // namespace vx::invoice
