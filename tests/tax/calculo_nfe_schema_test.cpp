// Every ICMS CST and CSOSN, IPI, PIS and COFINS CST, CFOP and IPI classification code the
// calculators choose goes into an NF-e tax group as it is: each is checked against the
// enumerations and patterns of the NF-e 4.00 schema, read from the schema files.
#include <gtest/gtest.h>
#include <libxml/xmlregexp.h>

#include <set>

#include "enums/nfe_schema_support.h"
#include "tax/calculo_impostos_importacao.h"
#include "tax/calculo_impostos_venda.h"
#include "tax/tax_test_support.h"

namespace vx::tax::testing {
namespace {

namespace xsd = enums::testing;
using Codigos = std::set<std::string>;

// Loads the two schema files once per test and offers lookups over both, so a caller need not know
// which file defines a type. It also fills the sale and import slots, since the test runs both
// kinds of calculation.
class CodigosNfe : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto pasta = xsd::NfeSchemaFolder();
    for (const char* nome : {"leiauteNFe_v4.00.xsd", "tiposBasico_v4.00.xsd"}) {
      docs_.push_back(xsd::ReadXmlFile(pasta / nome));
      // A fatal failure in SetUp keeps the test body from running, so the lookups never meet a
      // null document.
      ASSERT_NE(docs_.back(), nullptr) << pasta / nome;
    }
    CalculoImpostosVenda().Set(&NovoCalculoImpostosVenda);
    CalculoImpostosImportacao().Set(&NovoCalculoImpostosImportacao);
  }

  // Joins the matches from both files in a set, which drops repeated values and loses their order
  // in the schema.
  Codigos Valores(const std::string& pXPath) const {
    Codigos valores;
    for (const auto& doc : docs_)
      for (auto& v : xsd::XPathValues(doc.get(), pXPath)) valores.insert(std::move(v));
    return valores;
  }
  // pCaminho is an XPath fragment without its leading slashes; enumerations at any depth below it
  // are taken. An empty result means the path no longer fits the schema and is reported here, with
  // the path, ahead of the code checks that would fail because of it.
  Codigos Enumeracao(const std::string& pCaminho) const {
    Codigos v = Valores("//" + pCaminho + "//xs:enumeration/@value");
    EXPECT_FALSE(v.empty()) << pCaminho;
    return v;
  }
  // Expects one distinct pattern below the path. The failure is not fatal, so a value is still
  // returned: the first in set order, or an empty string when there is none.
  std::string Padrao(const std::string& pCaminho) const {
    const Codigos v = Valores("//" + pCaminho + "//xs:pattern/@value");
    EXPECT_EQ(v.size(), 1u) << pCaminho;
    return v.empty() ? "" : *v.begin();
  }
  // A schema pattern matches the whole text, as the validator reads it.
  static bool Casa(const std::string& pPadrao, const std::string& pTexto) {
    xmlRegexpPtr re = xmlRegexpCompile(BAD_CAST pPadrao.c_str());
    EXPECT_NE(re, nullptr) << pPadrao;
    if (!re) return false;
    // xmlRegexpExec returns 1 for a match, 0 for none and a negative number on error, so an error
    // counts as no match.
    const bool casa = xmlRegexpExec(re, BAD_CAST pTexto.c_str()) == 1;
    xmlRegFreeRegexp(re);
    return casa;
  }

  std::vector<xsd::XmlDocument> docs_;
};

// The codes gathered over all the calculations of the test. An item's CSTIcms goes to csosn or to
// icmsNormal according to the branch's regime, because the two kinds are checked against different
// enumerations.
struct Produzidos {
  Codigos icmsNormal, csosn, ipi, pis, cofins, cfop, enquadramento;
};

// A calculation whose checks fail still chose its codes: they are read all the same.
void Calcula(TImpostos& pImpostos, Produzidos& pProduzidos) {
  try {
    pImpostos.CalculaImpostos();
  } catch (const platform::Exception&) {
  }
  // Only rtSimples is read as CSOSN; rtSimplesComExcesso falls in with the normal regimes and
  // their three-character codes.
  const bool simples = pImpostos.Documento->Filial->RegimeTributario == enums::rtSimples;
  for (const auto& item : pImpostos.Documento->ItemDocumentoList) {
    if (item->CSTIcms.empty()) continue;  // failed before choosing its codes
    (simples ? pProduzidos.csosn : pProduzidos.icmsNormal).insert(item->CSTIcms);
    // An item may end without an IPI code, and its classification is then left out too, as it is
    // of use only beside one.
    if (!item->CSTIPI.empty()) {
      pProduzidos.ipi.insert(item->CSTIPI);
      pProduzidos.enquadramento.insert(std::to_string(item->CodEnquadramentoIPI));
    }
    pProduzidos.pis.insert(item->CSTPIS);
    pProduzidos.cofins.insert(item->CSTCOFINS);
    pProduzidos.cfop.insert(item->CFOP);
  }
}

TEST_F(CodigosNfe, EveryCodeTheCalculatorsChooseFitsTheLayout) {
  using namespace enums;
  // Shared by the three groups of loops below; the checks at the end see the union of what they
  // produced.
  Produzidos p;
  const EnumRegimeTributario regimes[] = {rtSimples, rtPresumido, rtReal, rtSimplesComExcesso};
  const TEnumTipoNatureza naturezas[] = {
      TEnumTipoNatureza_Compra,           TEnumTipoNatureza_ConsumoInterno,         TEnumTipoNatureza_Devolucao,
      TEnumTipoNatureza_DevolucaoCompra,  TEnumTipoNatureza_EntradaViaTransferencia, TEnumTipoNatureza_NaoClassificado,
      TEnumTipoNatureza_NotaComVinculoAnterior, TEnumTipoNatureza_NotaComVinculoFuturo,
      TEnumTipoNatureza_SaidaViaTransferencia,  TEnumTipoNatureza_Venda, TEnumTipoNatureza_DevolucaoTransferencia,
      TEnumTipoNatureza_ComplementarAjuste,     TEnumTipoNatureza_Estorno, TEnumTipoNatureza_Sobra};
  const TEnumRegraTipoTributacao tipos[] = {TEnumRegraTipoTributacao_Tributado, TEnumRegraTipoTributacao_NaoTributado,
                                            TEnumRegraTipoTributacao_Isento, TEnumRegraTipoTributacao_Substituido,
                                            TEnumRegraTipoTributacao_IsentoEstado};
  // The situations that bend the choice: the nature calculates nothing, a deferral, transfers
  // of taxed goods inside the state at zero.
  enum Variante { Nenhuma, SemCalculo, Diferimento, ZeraTransferencia };
  // The full product is 4 × 3 × 14 × 5 × 2 × 3 × 2 × 4 = 40,320 combinations, of which the skip
  // below removes 2,520. Another value in any list multiplies the 37,800 calculations that remain.
  for (auto regime : regimes)
    for (int credito = 0; credito < 3; ++credito)
      for (auto natureza : naturezas)
        for (auto tipo : tipos)
          for (auto calcSub : {TEnumCalcSub_Destaca, TEnumCalcSub_Retem})
            for (int lugar = 0; lugar < 3; ++lugar)
              for (double reducao : {0.0, 10.0})
                for (Variante variante : {Nenhuma, SemCalculo, Diferimento, ZeraTransferencia}) {
                  // A Simples branch has no CSOSN for the zero-rated transfer code 50 (see the
                  // closing note of the calculators): that combination is left out.
                  if (regime == rtSimples && variante == ZeraTransferencia) continue;
                  // A new document for each combination, so that no field or chosen code carries
                  // over from the one before.
                  auto impostos = NovaVenda({{100}});
                  auto& d = *impostos->Documento;
                  auto& cfg = *impostos->Configuracoes;
                  auto& item = *d.ItemDocumentoList[0];
                  auto& origem = *item.ProdutoServico->ImpIufOrigem;
                  d.Filial->RegimeTributario = regime;
                  // credito has three states: 0 permits the Simples credit, 1 refuses it, and 2
                  // permits it with CSOSN 103 accepted as well.
                  d.Filial->PermiteCreditoSimples = credito != 1;
                  cfg.AceitaCSOSN103 = credito == 2;
                  d.Natureza->TipoNatureza = natureza;
                  d.Natureza->NaturezaDentro = "592900";
                  d.Natureza->NaturezaFora = "692900";
                  // Set for every nature, so that the transfers in the list have a destination
                  // branch.
                  d.FilialDestino = std::make_shared<TImpostosFilial>();
                  d.Natureza->CalcTribut = variante != SemCalculo;
                  // lugar joins place and buyer: 0 is a contributing company in SP, 1 the same in
                  // BA, and 2 a person in BA who does not contribute and buys as final consumer.
                  d.Parceiro->Contribuinte = lugar != 2;
                  d.Parceiro->ConsumidorFinal = lugar == 2;
                  d.Parceiro->TipoParceiro = lugar == 2 ? TEnumTipoParceiro_Fisica : TEnumTipoParceiro_Juridica;
                  d.UFDestino = std::make_shared<TImpostosUF>(impostos->ImpostosValidacao);
                  d.UFDestino->SetSiglaUF(lugar == 0 ? "SP" : "BA");
                  origem.SitTrib = tipo;
                  origem.CalcSub = calcSub;
                  origem.AliqICMS = 18;
                  origem.MVAInterno = 40;
                  // Half is deferred, so part of the ICMS stays due; the other variants defer
                  // nothing.
                  origem.PercICMSDiferimento = variante == Diferimento ? 50 : 0;
                  item.ProdutoServico->ImpIufDestino->PercRedAliqICMSInterestadual = reducao;
                  item.CSTItemOriginal = "00";
                  cfg.ZerarBaseICMSTransfProdTrib = variante == ZeraTransferencia;
                  Calcula(*impostos, p);
                }

  // IPI: every situation digit a product can have, in and out, with and without SUFRAMA.
  for (const char* sit : {"0", "1", "2", "3", "4", "5", "9", "00", "01", "02", "03", "04", "05", "49", "50", "51",
                          "52", "53", "54", "55", "99"})
    for (auto natureza : {TEnumTipoNatureza_Compra, TEnumTipoNatureza_Venda, TEnumTipoNatureza_Importacao})
      for (bool suframa : {false, true}) {
        auto impostos = NovaVenda({{100}});
        impostos->Documento->Natureza->TipoNatureza = natureza;
        impostos->Documento->Natureza->NaturezaDentro = "310200";
        impostos->Documento->Parceiro->Suframa = suframa ? "200100307" : "";
        auto& federais = *impostos->Documento->ItemDocumentoList[0]->ProdutoServico->ImpostosFederais;
        federais.SitIPI = sit;
        federais.CodEnquadramentoIPI = 999;
        // The import nature works from dollars and shares freight by net weight, and a weight sum
        // of zero would make it fail. The three values are set for the other natures as well, to
        // keep the loop plain.
        impostos->Documento->DolarFiscal = platform::Currency::FromInt(5);
        impostos->Documento->ItemDocumentoList[0]->VlrUnitarioUSD = 10;
        impostos->Documento->ItemDocumentoList[0]->PesoLiquido = platform::Currency::FromInt(1);
        Calcula(*impostos, p);
      }

  // CFOP: every nature code the tables know, in and out of the state, for every kind of item
  // and buyer, and the product tails of a sale.
  const char* cfops[] = {"5101", "5102", "5401", "5403", "5405", "1201", "1202", "1410", "1411", "5151", "5152",
                         "5408", "5409", "5201", "5202", "5410", "5411", "6101", "6102", "6107", "6108", "6401",
                         "6403", "6404", "2201", "2202", "2410", "2411", "6201", "6202", "6410", "6411", "6408",
                         "6409", "6151", "6152"};
  // 36 codes times 2 × 3 × 2 × 2 × 3 settings make 2,592 calculations.
  for (const char* cfop : cfops)
    for (bool dentro : {true, false})
      for (int parceiro = 0; parceiro < 3; ++parceiro)
        for (bool substituido : {false, true})
          for (bool propria : {false, true})
            for (const char* cauda : {"", "404", "405"}) {
              auto impostos = NovaVenda({{100}});
              auto& d = *impostos->Documento;
              // Both directions get the same code, so a code starting with 5 is also tried on a
              // buyer in another state and one starting with 6 inside it. The added "00" makes the
              // six characters that the CFOP check below expects.
              d.Natureza->NaturezaDentro = d.Natureza->NaturezaFora = std::string(cfop) + "00";
              // The buyer is a company throughout: 0 contributes and resells, 1 contributes but is
              // the final consumer, 2 does not contribute.
              d.Parceiro->Contribuinte = parceiro != 2;
              d.Parceiro->ConsumidorFinal = parceiro == 1;
              d.Parceiro->TipoParceiro = TEnumTipoParceiro_Juridica;
              d.UFDestino = std::make_shared<TImpostosUF>(impostos->ImpostosValidacao);
              d.UFDestino->SetSiglaUF(dentro ? "SP" : "MG");
              auto& ps = *d.ItemDocumentoList[0]->ProdutoServico;
              ps.ImpIufOrigem->SitTrib =
                  substituido ? TEnumRegraTipoTributacao_Substituido : TEnumRegraTipoTributacao_Tributado;
              ps.ImpIufOrigem->AliqICMS = 18;
              ps.ProducaoPropria = propria;
              ps.NaturezaProduto = std::make_shared<TImpostosNaturezaProduto>();
              // The four tails take the same value, so it is met whichever of them the calculator
              // reads for this buyer and state.
              for (std::string* c : {&ps.NaturezaProduto->CfopVendaCFDentro, &ps.NaturezaProduto->CfopVendaRevDentro,
                                     &ps.NaturezaProduto->CfopVendaCFFora, &ps.NaturezaProduto->CfopVendaRevFora})
                *c = cauda;
              Calcula(*impostos, p);
            }

  // The path starts at the ICMS element because IPI, PIS and COFINS have CST elements of their
  // own, with other values.
  const Codigos cst = Enumeracao("xs:element[@name='ICMS']//xs:element[@name='CST']");
  const Codigos csosn = Enumeracao("xs:element[@name='CSOSN']");
  const Codigos origens = Enumeracao("xs:simpleType[@name='Torig']");
  // A three-character ICMS code is the goods' origin digit and the two-digit CST.
  for (const std::string& c : p.icmsNormal) {
    EXPECT_EQ(c.size(), 3u) << c;
    // "051" is looked up as origin "0" and CST "51". Empty codes never reach this point, as
    // Calcula skips them.
    EXPECT_TRUE(origens.count(c.substr(0, 1)) && cst.count(c.substr(1))) << "ICMS CST " << c;
  }
  for (const std::string& c : p.csosn) EXPECT_TRUE(csosn.count(c)) << "CSOSN " << c;
  Codigos ipi = Enumeracao("xs:element[@name='IPITrib']//xs:element[@name='CST']");
  // The schema splits the IPI codes between a taxed and an untaxed group, and a code may come from
  // either.
  ipi.merge(Enumeracao("xs:element[@name='IPINT']//xs:element[@name='CST']"));
  for (const std::string& c : p.ipi) EXPECT_TRUE(ipi.count(c)) << "IPI CST " << c;
  const Codigos pis = Enumeracao("xs:element[@name='PIS']//xs:element[@name='CST']");
  const Codigos cofins = Enumeracao("xs:element[@name='COFINS']//xs:element[@name='CST']");
  // These two codes are checked from both ends: the schema has to list them, and the line after
  // the loop asks that the calculations produced them.
  for (const char* c : {"50", "99"}) {
    EXPECT_TRUE(pis.count(c)) << "PIS CST " << c;
    EXPECT_TRUE(cofins.count(c)) << "COFINS CST " << c;
  }
  EXPECT_TRUE(p.pis.count("50") && p.pis.count("99") && p.cofins.count("50") && p.cofins.count("99"));
  const std::string padraoCfop = Padrao("xs:element[@name='det']//xs:element[@name='CFOP']");
  for (const std::string& c : p.cfop) {
    EXPECT_EQ(c.size(), 6u) << c;
    // The layout holds the first four characters: "510200" is checked as "5102".
    EXPECT_TRUE(Casa(padraoCfop, c.substr(0, 4))) << "CFOP " << c;
  }
  const std::string padraoString = Padrao("xs:simpleType[@name='TString']");
  const Codigos maximo = Valores("//xs:element[@name='cEnq']//xs:maxLength/@value");
  // Fatal, because the loop below dereferences the first element.
  ASSERT_EQ(maximo.size(), 1u);
  // This test assigns 999 and nowhere 131, so finding 131 shows that the classification is not
  // just passed through.
  EXPECT_TRUE(p.enquadramento.count("131"));
  for (const std::string& c : p.enquadramento) {
    EXPECT_TRUE(Casa(padraoString, c)) << "cEnq " << c;
    EXPECT_LE(c.size(), std::stoul(*maximo.begin())) << "cEnq " << c;
  }
  // What was covered: the codes of every rule, so that a rule left out shows here.
  EXPECT_EQ(p.csosn, (Codigos{"101", "102", "103", "201", "202", "300", "400", "500", "900"}));
  // Unlike the CSOSN set above, which must be equal and so fails on an extra code too, this asks
  // only that these codes are present.
  EXPECT_TRUE(p.icmsNormal.count("010") && p.icmsNormal.count("051") && p.icmsNormal.count("060") &&
              p.icmsNormal.count("070") && p.icmsNormal.count("050"));
}

}  // namespace
}  // namespace vx::tax::testing
