/*
 * Checks the TXT layout tables and the text TGerador writes from them. The first test loads the
 * layout of a version and looks for telling lines. The others drive TGerador through groups and
 * fields, call gtAjustarRegistros with the note's ID and then read ArquivoFormatoTXT. The layout
 * must be loaded before the first group, as records are expected for the groups written after it.
 */
#include "invoice/xml/gerador.h"
#include "invoice/xml/layout_txt.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

// Splits at CRLF and drops the separators: "a\r\nb\r\n" gives {"a", "b"}, and empty text gives no
// lines. The input must end in CRLF, because the loop moves on from the pair it finds.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> v;
  for (size_t i = 0; i < texto.size();) {
    size_t j = texto.find("\r\n", i);
    v.push_back(texto.substr(i, j - i));
    i = j + 2;
  }
  return v;
}

TEST(TxtLayoutTabela, VersionsAndTellingLines) {
  const std::vector<std::pair<std::string, size_t>> versoes = {{"1.10", 87}, {"2.00", 105}, {"3.10", 118}, {"4.00", 130}};
  for (const auto& [versao, linhas] : versoes) {
    auto t = Linhas(CarregarLayoutTXT(versao));
    EXPECT_EQ(t.size(), linhas) << versao;
    EXPECT_THAT(t, testing::Contains(testing::EndsWith("A|" + versao + "|^ID^"))) << versao;
  }
  // An unknown version gives an empty string, not an exception.
  EXPECT_EQ(CarregarLayoutTXT("4.10"), "");
  auto t = Linhas(CarregarLayoutTXT("4.00"));
  for (const char* linha :
       {"<B>       NOTA FISCAL|1", "<B01>     A|4.00|^ID^", "<C01>  C02A|CPF¨", "<H01>     H|NITEM¨|INFADPROD¨",
        "<N01>     N|", "<Q01>     Q", "<YA01A>YA01|INDPAG¨|TPAG¨|VPAG¨",
        "<ZC>     ZB|SAFRA¨|REF¨|QTOTMES¨|QTOTANT¨|QTOTGER¨|VFOR¨|VTOTDED¨|VLIQFOR¨", "<ZD07> ZD07|IDCSRT¨|HASHCSRT¨"})
    EXPECT_THAT(t, testing::Contains(std::string(linha)));
  auto t310 = Linhas(CarregarLayoutTXT("3.10"));
  EXPECT_THAT(t310, testing::Contains(std::string("<UA>     UA")));
  EXPECT_THAT(t310, testing::Not(testing::Contains(testing::HasSubstr("ZD07"))));
}

TEST(TxtLayoutSaida, EmptyLayoutWritesNoText) {
  TGerador g;
  g.wGrupo("ide", "b01");
  g.wCampo(tcInt, "B02", "cUF", 2, 2, 1, 35);
  g.gtAjustarRegistros("NFe1");
  EXPECT_EQ(g.ArquivoFormatoTXT(), "");
  // The level ID is kept in upper case even with no layout loaded: "b01" went in.
  EXPECT_EQ(g.IDNivel(), "B01");
}

TEST(TxtLayoutSaida, RecordsFollowTheWrittenGroups) {
  TGerador g;
  g.CarregarLayout(CarregarLayoutTXT("4.00"));
  g.wGrupo("NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "B");
  g.wGrupo("ide", "B01");
  g.wCampo(tcInt, "B02", "cUF", 2, 2, 1, 35);
  g.wCampo(tcInt, "B03", "cNF", 8, 8, 1, 1234);
  g.wCampo(tcStr, "B04", "natOp", 1, 60, 1, "VENDA & CIA");
  g.wCampo(tcInt, "B06", "mod", 2, 2, 1, 65);
  g.wCampo(tcInt, "B07", "serie", 1, 3, 1, 1);
  g.wCampo(tcInt, "B08", "nNF", 1, 9, 1, 10);
  g.wGrupo("/ide");
  g.wGrupo("emit", "C01");
  g.wCampoCNPJCPF("C02", "C02a", "529.982.247-25");
  g.wGrupo("/emit");
  for (int item : {1, 2}) {
    g.wGrupo("det nItem=\"" + std::to_string(item) + "\"", "H01");
    g.wGrupo("prod", "I01");
    g.wGrupo("/prod");
    g.wGrupo("/det");
  }
  g.wGrupo("pag", "YA01");
  g.wGrupo("detPag", "YA01a");
  // An optional field (minimum occurrence 0) with value 0 leaves its column blank, hence
  // "YA01||01|10.00" below.
  g.wCampo(tcInt, "YA01b", "indPag", 1, 1, 0, 0);
  g.wCampo(tcStr, "YA02", "tPag", 2, 2, 1, "01");
  g.wCampo(tcDe2, "YA03", "vPag", 1, 13, 1, 10.0);
  g.wGrupo("/detPag");
  g.wGrupo("/pag");
  g.wGrupo("/NFe");
  // This ID takes the place of ^ID^ in the A record.
  g.gtAjustarRegistros("NFe35240511222333000181650010000000101000012345");
  EXPECT_EQ(Linhas(g.ArquivoFormatoTXT()),
            (std::vector<std::string>{
                "NOTA FISCAL|1", "A|4.00|NFe35240511222333000181650010000000101000012345",
                "B|35|00001234|VENDA & CIA|65|1|10||||||||||||||||", "C", "C02a|52998224725", "H|1|", "I", "H|2|", "I",
                "YA", "YA01||01|10.00"}));
}

}  // namespace
}  // namespace vx::invoice
