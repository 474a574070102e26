// The generated codes against the official NF-e schemas: every code a table writes for an
// element must be one of the element's xs:enumeration values, and the event and schema
// names must name the shipped schemas.
#include <libxml/xmlregexp.h>

#include <filesystem>
#include <set>

#include "enums/nfe_schema_support.h"
#include "invoice/vocab/eventos_funcoes.h"
#include "invoice/vocab/nfe_funcoes.h"
#include "invoice/vocab_catalogo.h"

namespace vx::invoice {
namespace {

namespace fs = std::filesystem;
namespace xsd = vx::enums::testing;
using Codigos = std::set<std::string>;

// The schemas are parsed again before each test. Layout and event documents stay in separate
// lists, so a lookup by element name never mixes the two families.
class EsquemaNFe : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = xsd::NfeSchemaFolder();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against empty
    // lists when the folder is missing.
    if (!fs::exists(pasta_ / "leiauteNFe_v4.00.xsd")) GTEST_FAIL() << "no NF-e schemas in " << pasta_;
    // Both files are needed together: an element in one may name a type declared in the other, and
    // Enumeracoes searches the whole list for it.
    for (const char* nome : {"leiauteNFe_v4.00.xsd", "tiposBasico_v4.00.xsd"}) nfe_.push_back(Ler(nome));
    for (const auto& arquivo : fs::directory_iterator(pasta_)) {
      std::string nome = arquivo.path().filename().string();
      // With position 0, rfind can match only at the start, so each test is a prefix check.
      // Directory order is unspecified, which is harmless because the values found end up in sets.
      if (nome.rfind("leiauteEvento", 0) == 0 || nome.rfind("e1", 0) == 0 || nome.rfind("e2", 0) == 0 ||
          nome.rfind("e4", 0) == 0 || nome.rfind("e6", 0) == 0 || nome.rfind("e7", 0) == 0 || nome.rfind("e9", 0) == 0)
        eventos_.push_back(Ler(nome));
    }
  }

  xsd::XmlDocument Ler(const std::string& nome) {
    auto doc = xsd::ReadXmlFile(pasta_ / nome);
    // This failure is not fatal, so a null document still enters the list; Enumeracoes and Padroes
    // skip it.
    EXPECT_NE(doc, nullptr) << nome;
    return doc;
  }

  // The enumeration values of every element with that name, inline or through its named type.
  static Codigos Enumeracoes(const std::vector<xsd::XmlDocument>& docs, const std::string& elemento) {
    Codigos valores;
    for (const auto& doc : docs) {
      if (!doc) continue;
      // The result is a union over all elements of that name, wherever they stand. A code passes
      // if one of them takes it, even if another, such as a CST in a different tax group, does
      // not.
      for (auto& v : xsd::XPathValues(doc.get(), "//xs:element[@name='" + elemento + "']//xs:enumeration/@value"))
        valores.insert(v);
      for (auto tipo : xsd::XPathValues(doc.get(), "//xs:element[@name='" + elemento + "']/@type")) {
        // Drops the namespace prefix, so "xs:string" becomes "string". Without a colon, find
        // returns npos, and npos + 1 wraps to 0, which keeps the whole name.
        tipo = tipo.substr(tipo.find(':') + 1);
        // Only the named type's own enumerations are read; a base type that it restricts by name
        // is not followed.
        for (const auto& d : docs)
          if (d)
            for (auto& v : xsd::XPathValues(d.get(), "//xs:simpleType[@name='" + tipo + "']//xs:enumeration/@value"))
              valores.insert(v);
      }
    }
    return valores;
  }

  // The patterns of every element with that name, for elements that list no values.
  static std::vector<std::string> Padroes(const std::vector<xsd::XmlDocument>& docs, const std::string& elemento) {
    // Only patterns written inline under the element are found; unlike Enumeracoes, this does not
    // follow the type attribute.
    std::vector<std::string> padroes;
    for (const auto& doc : docs)
      if (doc)
        for (auto& v : xsd::XPathValues(doc.get(), "//xs:element[@name='" + elemento + "']//xs:pattern/@value"))
          padroes.push_back(v);
    return padroes;
  }

  static bool CasaPadrao(const std::string& padrao, const std::string& codigo) {
    std::unique_ptr<xmlRegexp, decltype(&xmlRegFreeRegexp)> re(xmlRegexpCompile(BAD_CAST padrao.c_str()), xmlRegFreeRegexp);
    // A pattern that does not compile gives a null pointer and counts as no match. xmlRegexpExec
    // returns 1 for a match, 0 for none and a negative value on error, so comparing with 1 keeps
    // errors from passing.
    return re && xmlRegexpExec(re.get(), BAD_CAST codigo.c_str()) == 1;
  }

  fs::path pasta_;
  std::vector<xsd::XmlDocument> nfe_;
  std::vector<xsd::XmlDocument> eventos_;
};

// The codes a generated table writes, the empty text (an absent element) left out.
Codigos CodigosDe(std::string_view tabela) {
  for (const auto& t : catalogo_vocab::TabelasVocab()) {
    if (t.nome != tabela) continue;
    Codigos c;
    for (const auto& [valor, codigo] : t.pares)
      if (!codigo.empty()) c.insert(std::string(codigo));
    return c;
  }
  // Records the failure without stopping. The empty set makes the caller's loop do nothing, but
  // the test still fails.
  ADD_FAILURE() << "no table " << tabela;
  return {};
}

TEST_F(EsquemaNFe, NfeCodesAreAmongTheLayoutsEnumerations) {
  struct Checagem {
    std::string elemento;
    std::vector<std::string_view> tabelas;
    Codigos fora;  // codes the NF-e 4.00 layout does not take (other families, other layout versions)
  };
  const std::vector<Checagem> checagens = {
      {"tpImp", {"TpImpToStr"}, {}},
      {"tpEmis", {"TpEmisToStr"}, {"8"}},  // 8 is the CT-e's SVC-SP contingency
      {"tpAmb", {"TpAmbToStr"}, {}},
      {"procEmi", {"procEmiToStr"}, {}},
      {"tpNF", {"tpNFToStr"}, {}},
      {"indIEDest", {"indIEDestToStr"}, {}},
      {"indIncentivo", {"indIncentivoToStr"}, {}},
      {"tpIntegra", {"tpIntegraToStr"}, {}},
      {"orig", {"OrigToStr"}, {"9"}},  // reserved for future use
      {"CSOSN", {"CSOSNIcmsToStr"}, {}},
      // "SN" is the CT-e's Simples Nacional situation.
      {"CST", {"CSTICMSToStr", "CSTPISToStr", "CSTCOFINSToStr", "CSTIPIToStr"}, {"SN", "45", "80", "81"}},  // the CT-e's ICMS situations
      {"indDeduzDeson", {"TIndicadorExToStr"}, {}},
      {"mod", {"ModeloDFToStr"}, {}},
      {"finNFe", {"FinNFeToStr"}, {"5", "6"}},  // credit and debit notes of a later layout
      {"idDest", {"DestinoOperacaoToStr"}, {}},
      {"indFinal", {"ConsumidorFinalToStr"}, {}},
      {"indPres", {"PresencaCompradorToStr"}, {}},
      {"indIntermed", {"IndIntermedToStr"}, {}},
      {"indPag", {"IndpagToStr"}, {"2"}},  // "others", of the 3.10 layout
      {"modBC", {"modBCToStr"}, {}},
      {"modBCST", {"modBCSTToStr"}, {}},
      {"motDesICMS", {"motDesICMSToStr"}, {"2"}},  // of the 3.10 layout
      {"CRT", {"CRTToStr"}, {}},
      {"indTot", {"indTotToStr"}, {}},
      {"indProc", {"indProcToStr"}, {}},
      {"indISS", {"indISSToStr"}, {}},
      {"indSomaPISST", {"indSomaPISSTToStr"}, {}},
      {"indSomaCOFINSST", {"indSomaCOFINSSTToStr"}, {}},
      {"tpAto", {"tpAtoToStr"}, {}},
      {"indImport", {"indImportToStr"}, {}},
      {"motRedAdRem", {"motRedAdRemToStr"}, {}},
      {"indEscala", {"IndEscalaToStr"}, {}},
      {"tpViaTransp", {"TipoViaTranspToStr"}, {}},
      {"tpIntermedio", {"TipoIntermedioToStr"}, {}},
      {"modFrete", {"modFreteToStr"}, {}},
      {"tpOp", {"tpOPToStr"}, {}},
      {"condVeic", {"condVeicToStr"}, {}},
      {"tpArma", {"tpArmaToStr"}, {}},
  };
  for (const auto& c : checagens) {
    Codigos esquema = Enumeracoes(nfe_, c.elemento);
    // Without this, a misspelled element name would go unnoticed whenever its table writes no
    // codes.
    EXPECT_FALSE(esquema.empty()) << c.elemento;
    for (auto tabela : c.tabelas) {
      for (const auto& codigo : CodigosDe(tabela)) {
        // The check works both ways: a code is in the schema exactly when it is not in fora. For
        // tpEmis "8" both sides are false and it passes; if the schema began to take "8", the left
        // side would turn true and the outdated exception would fail.
        EXPECT_EQ(esquema.count(codigo) == 1, c.fora.count(codigo) == 0) << c.elemento << " " << tabela << " " << codigo;
      }
    }
  }
  // Elements that give a pattern, not a list.
  for (const auto& [elemento, tabela] : std::vector<std::pair<std::string, std::string_view>>{
           {"tPag", "FormaPagamentoToStr"}, {"tBand", "BandeiraCartaoToStr"}}) {
    // If the layout starts listing values for one of these, this fails, and the element belongs in
    // checagens.
    EXPECT_TRUE(Enumeracoes(nfe_, elemento).empty()) << elemento;
    auto padroes = Padroes(nfe_, elemento);
    // With no patterns the loop below would pass without checking anything. ASSERT leaves the
    // whole test, so the coupon and version checks are then not run.
    ASSERT_FALSE(padroes.empty()) << elemento;
    for (const auto& codigo : CodigosDe(tabela)) {
      for (const auto& padrao : padroes) EXPECT_TRUE(CasaPadrao(padrao, codigo)) << elemento << " " << codigo;
    }
  }
  // The referenced coupon's model.
  Codigos refECF;
  // A plain lookup of "mod" would merge the models of every mod element, so the path goes through
  // refECF.
  for (const auto& doc : nfe_)
    for (auto& v : xsd::XPathValues(doc.get(), "//xs:element[@name='refECF']//xs:element[@name='mod']//xs:enumeration/@value"))
      refECF.insert(v);
  // Equality is stricter than the checks above: a schema value that the table lacks fails too.
  EXPECT_EQ(CodigosDe("ECFModRefToStr"), refECF);
  // The layout's version.
  std::vector<std::string> versoes;
  for (const auto& doc : nfe_)
    for (auto& v : xsd::XPathValues(doc.get(), "//xs:simpleType[@name='TVerNFe']//xs:pattern/@value")) versoes.push_back(v);
  ASSERT_FALSE(versoes.empty());
  for (const auto& padrao : versoes) EXPECT_TRUE(CasaPadrao(padrao, VersaoDFToStr(TdfeVersaoDF::ve400))) << padrao;
}

TEST_F(EsquemaNFe, EventCodesOfTheSchemasReadBack) {
  // Here the schemas drive the check: each code they list must be read, but extra codes in the
  // table are not reported.
  Codigos tipos = Enumeracoes(eventos_, "tpEvento");
  EXPECT_FALSE(tipos.empty());
  for (const auto& codigo : tipos) {
    bool ok = false;
    TdfeTpEvento tipo = StrToTpEventoNFe(ok, codigo);
    EXPECT_TRUE(ok) << codigo;
    // Writing the value back catches two codes that read as the same enumerator, since only one of
    // them could return unchanged.
    EXPECT_EQ(TpEventoToStr(tipo), codigo);
  }
  for (const auto& [elemento, tabela] : std::vector<std::pair<std::string, std::string_view>>{
           {"tpAutor", "TipoAutorToStr"}, {"tpAutorizacao", "AutorizacaoToStr"}, {"tpMotivo", "tpMotivoToStr"}}) {
    Codigos esquema = Enumeracoes(eventos_, elemento);
    EXPECT_FALSE(esquema.empty()) << elemento;
    for (const auto& codigo : esquema) {
      EXPECT_TRUE(CodigosDe(tabela).count(codigo)) << elemento << " " << codigo;
    }
  }
}

TEST_F(EsquemaNFe, SchemaNamesNameTheShippedFiles) {
  // The cast relies on the enumerators running from 0 without gaps, one per entry in kNames.
  for (std::size_t i = 0; i < VocabInfo<TSchemaNFe>::kNames.size(); ++i) {
    std::string nome = SchemaEventoToStr(static_cast<TSchemaNFe>(i));
    if (!nome.empty()) {
      EXPECT_TRUE(fs::exists(pasta_ / (nome + "_v1.00.xsd"))) << nome;
    }
  }
  for (const auto& [arquivo, tipo] : std::vector<std::pair<std::string, TSchemaDFe>>{
           {"resNFe_v1.01.xsd", TSchemaDFe::schresNFe},
           {"resEvento_v1.01.xsd", TSchemaDFe::schresEvento},
           {"procNFe_v4.00.xsd", TSchemaDFe::schprocNFe},
           {"procEventoNFe_v1.00.xsd", TSchemaDFe::schprocEventoNFe}}) {
    EXPECT_TRUE(fs::exists(pasta_ / arquivo)) << arquivo;
    // stem removes only the last extension, so "resNFe_v1.01.xsd" is read as "resNFe_v1.01",
    // version included.
    EXPECT_EQ(StrToSchemaDFe(fs::path(arquivo).stem().string()), tipo) << arquivo;
  }
}

}  // namespace
}  // namespace vx::invoice
