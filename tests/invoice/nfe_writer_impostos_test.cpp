// The NF-e writer's item taxes: each ICMS sub-group byte for byte, the PIS/COFINS, IPI
// and II choices, ISSQN, the destination-state ICMS, returned goods and item observations.
#include <gtest/gtest.h>

#include <functional>

#include "invoice/xml/nfe_writer.h"
#include "invoice/nfe_writer_fixture.h"

namespace vx::invoice {
namespace {

using namespace test_nfe;

// Holds copies, because the writer they come from is gone once Escrever returns.
struct Escrita {
  std::string xml;
  std::vector<std::string> alertas;
};

// Uses a new writer for each call, so options set for one call do not reach the next. The note is
// taken by non-const reference since writing can change it, as the IPI test checks with cEnq.
Escrita Escrever(TNFe& n, const std::function<void(TNFeW&)>& opcoes = nullptr) {
  TNFeW w(n);
  // The options must be set before GerarXml runs. A null function leaves the writer's defaults.
  if (opcoes) opcoes(w);
  w.GerarXml();
  return {w.Gerador().ArquivoFormatoXML(), w.Gerador().ListaDeAlertas()};
}

// From the opening of the first `tag` group to its closing, both included; empty when absent.
std::string Grupo(const std::string& xml, const std::string& tag) {
  // The closing ">" is part of the search, so "PIS" finds neither PISST nor PISOutr. A group that
  // opens with attributes would not be found.
  const auto a = xml.find("<" + tag + ">");
  if (a == std::string::npos) return {};
  const auto b = xml.find("</" + tag + ">", a);
  // The closing tag is three characters longer than its name: "</PIS>" has 3 + 3 = 6.
  return xml.substr(a, b + tag.size() + 3 - a);
}

// Compares only the end of each alert, so callers give the text from "ID:" onwards.
bool TemAlerta(const std::vector<std::string>& alertas, const std::string& fim) {
  for (const auto& a : alertas)
    if (a.ends_with(fim)) return true;
  return false;
}

TEST(NFeWriterICMS, EachSubGroupByteForByte) {
  // Each case from the fixture brings its own layout version, tax regime, values, writer options
  // and expected text. A new note per case keeps values from leaking into the next one.
  for (const auto& c : CasosICMS()) {
    TNFe n;
    PreencherNota(n, 55, 1);
    n.infNFe.Versao = c.versao;
    n.Emit.CRT = c.crt;
    c.preencher(n.Det.Items(0).Imposto.ICMS);
    const Escrita e = Escrever(n, c.opcoes);
    EXPECT_EQ(Grupo(e.xml, "ICMS"), c.esperado) << c.nome;
    if (c.alerta.empty()) {
      // When no alert is expected, only those with an ID in the N range, where the ICMS fields
      // are, count as failures. Alerts from other groups are ignored.
      for (const auto& a : e.alertas) EXPECT_EQ(a.find(" ID:N"), std::string::npos) << c.nome << ": " << a;
    } else {
      EXPECT_TRUE(TemAlerta(e.alertas, c.alerta)) << c.nome << testing::PrintToString(e.alertas);
    }
  }
}

TEST(NFeWriterPIS, OmissionAndTheInnerGroupByCst) {
  for (const auto& c : CasosPIS()) {
    TNFe n;
    PreencherNota(n, c.modelo, 1);
    n.Det.Items(0).Imposto.PIS.CST = c.cst;
    // The cases give only a PIS code. The cast relies on both enumerations having the same numeric
    // value for the same CST.
    n.Det.Items(0).Imposto.COFINS.CST = static_cast<TdfeCstCofins>(c.cst);
    const std::string xml = Escrever(n).xml;
    EXPECT_EQ(Grupo(xml, "PIS"), c.esperado) << c.nome;
    // COFINS is PIS's twin with its own names.
    std::string cofins = c.esperado;
    // Turns the expected PIS text into the COFINS one: "<PIS><PISOutr>" becomes
    // "<COFINS><COFINSOutr>" and vPIS becomes vCOFINS. The step of 6 moves past the name just
    // inserted. An empty expectation stays empty.
    for (auto p = cofins.find("PIS"); p != std::string::npos; p = cofins.find("PIS", p + 6)) cofins.replace(p, 3, "COFINS");
    EXPECT_EQ(Grupo(xml, "COFINS"), cofins) << c.nome;
  }
}

// Gives each of the three groups both a rate base and a quantity. The quantity form has to win,
// with vBC and the percentage left out and unset amounts written as zeros.
TEST(NFeWriterPIS, RateAndQuantityTogetherGiveTheAlertAndTheQuantityForm) {
  TNFe n;
  PreencherNota(n, 55, 1);
  auto& imp = n.Det.Items(0).Imposto;
  imp.PIS.CST = TdfeCstPis::pis99;
  imp.PIS.vBC = C(100);
  imp.PIS.pPIS = C(1.65);
  imp.PIS.qBCProd = C(3);
  imp.COFINS.CST = TdfeCstCofins::cof99;
  imp.COFINS.vBC = C(100);
  imp.COFINS.pCOFINS = C(7.6);
  imp.COFINS.qBCProd = C(3);
  imp.PISST.vBc = C(100);
  imp.PISST.pPis = C(1.65);
  imp.PISST.qBCProd = C(3);
  imp.PISST.vAliqProd = C(0.5);
  imp.PISST.vPIS = C(1.5);
  imp.PISST.indSomaPISST = TIndSomaPISST::ispPISSTCompoe;
  const Escrita e = Escrever(n);
  EXPECT_EQ(Grupo(e.xml, "PIS"),
            "<PIS><PISOutr><CST>99</CST><qBCProd>3.0000</qBCProd><vAliqProd>0.0000</vAliqProd><vPIS>0.00</vPIS></PISOutr></PIS>");
  EXPECT_EQ(Grupo(e.xml, "COFINS"),
            "<COFINS><COFINSOutr><CST>99</CST><qBCProd>3.0000</qBCProd><vAliqProd>0.0000</vAliqProd><vCOFINS>0.00</vCOFINS></COFINSOutr></COFINS>");
  // The layout takes one PISST: the model's two bases give the alert and one group.
  EXPECT_EQ(Grupo(e.xml, "PISST"),
            "<PISST><qBCProd>3.0000</qBCProd><vAliqProd>0.5000</vAliqProd><vPIS>1.50</vPIS><indSomaPISST>1</indSomaPISST></PISST>");
  // Searches on from the first closing tag, because Grupo returns only the first group and would
  // not notice a second.
  EXPECT_EQ(e.xml.find("<PISST>", e.xml.find("</PISST>")), std::string::npos);
  // The R01 and S05 alerts carry the same group description as Q05. The texts are compared as they
  // are, so the wording must match exactly.
  const std::string msgPIS = "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>.";
  EXPECT_TRUE(TemAlerta(e.alertas, "ID:Q05/PISOutr(Grupo PIS outras operações) - " + msgPIS)) << testing::PrintToString(e.alertas);
  EXPECT_TRUE(TemAlerta(e.alertas, "ID:R01/PISST(Grupo PIS outras operações) - " + msgPIS));
  EXPECT_TRUE(TemAlerta(e.alertas,
                        "ID:S05/COFINSOutr(Grupo PIS outras operações) - As TAG <vBC> e <pCOFINS> não podem ser "
                        "informadas em conjunto com as TAG <qBCProd> e <vAliqProd>."));

  // A rate base alone: one PISST by rate; no group when every value is zero or negative.
  imp.PISST.qBCProd = imp.PISST.vAliqProd = C(0);
  // With this value the indSomaPISST element disappears, as the expected text below shows.
  imp.PISST.indSomaPISST = TIndSomaPISST::ispNenhum;
  EXPECT_EQ(Grupo(Escrever(n).xml, "PISST"), "<PISST><vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.50</vPIS></PISST>");
  // Resets the whole record, so that the negative amount is the only value that is not zero.
  imp.PISST = TPISST{};
  imp.PISST.vPIS = C(-1);
  EXPECT_EQ(Grupo(Escrever(n).xml, "PISST"), "");
}

TEST(NFeWriterIPI, ModelFrameworkCodeAndConflict) {
  {
    TNFe n;
    PreencherNota(n, 65, 1);
    n.Det.Items(0).Imposto.IPI.vIPI = C(5);
    EXPECT_EQ(Grupo(Escrever(n).xml, "IPI"), "") << "an NFC-e never carries IPI";
  }
  TNFe n;
  PreencherNota(n, 55, 1);
  auto& ipi = n.Det.Items(0).Imposto.IPI;
  EXPECT_EQ(Grupo(Escrever(n).xml, "IPI"), "") << "a blank IPI record";
  ipi.CST = TdfeCstIpi::ipi53;
  // With the option off, CST 53 gives no group and cEnq stays empty in the model. This has to run
  // before the default case, which writes 999 back into the note.
  EXPECT_EQ(Grupo(Escrever(n, [](TNFeW& w) { w.Opcoes().GerarTagIPIparaNaoTributado = false; }).xml, "IPI"), "");
  EXPECT_EQ(ipi.cEnq, "");
  EXPECT_EQ(Grupo(Escrever(n).xml, "IPI"), "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>");
  EXPECT_EQ(ipi.cEnq, "999");

  ipi.CST = TdfeCstIpi::ipi50;
  ipi.vBC = C(100);
  ipi.pIPI = C(10);
  // Adds a quantity to the rate set above. As with PIS, the quantity form is written, the rate is
  // dropped and an alert reports the clash.
  ipi.qUnid = C(2);
  const Escrita e = Escrever(n);
  EXPECT_EQ(Grupo(e.xml, "IPI"),
            "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><qUnid>2.0000</qUnid><vUnid>0.0000</vUnid><vIPI>0.00</vIPI></IPITrib></IPI>");
  EXPECT_TRUE(TemAlerta(e.alertas, "ID:O07/IPITrib(IPI Tributável) - As TAG <vBC> e <pIPI> não podem ser informadas em "
                                   "conjunto com as TAG <qUnid> e <vUnid>."));
}

TEST(NFeWriterII, ImportCfopAlwaysGivesTheGroup) {
  TNFe n;
  PreencherNota(n, 55, 1);
  auto& p = n.Det.Items(0).Prod;
  // No import value is filled in, so the CFOP alone brings the group, with four zeros. Changing it
  // to 5102 on the same note takes the group away again.
  p.CFOP = "3102";
  EXPECT_EQ(Grupo(Escrever(n).xml, "II"),
            "<II><vBC>0.00</vBC><vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>0.00</vIOF></II>");
  p.CFOP = "5102";
  EXPECT_EQ(Grupo(Escrever(n).xml, "II"), "");
}

TEST(NFeWriterServico, ServiceItemGetsISSQNAndNoICMS) {
  // Both layout versions must give the same text, so the expectation is shared.
  for (double versao : {4.0, 3.10}) {
    TNFe n;
    PreencherNota(n, 55, 1);
    n.infNFe.Versao = versao;
    EXPECT_EQ(Grupo(Escrever(n).xml, "ISSQN"), "") << "no service values";
    // This one field is enough to turn the item into a service: ISSQN appears and ICMS goes. The
    // unset municipality is padded to seven zeros and reported as invalid.
    n.Det.Items(0).Imposto.ISSQN.cListServ = "14.01";
    Escrita e = Escrever(n);
    EXPECT_EQ(Grupo(e.xml, "ICMS"), "");
    EXPECT_EQ(Grupo(e.xml, "II"), "");
    EXPECT_EQ(Grupo(e.xml, "ISSQN"),
              "<ISSQN><vBC>0.00</vBC><vAliq>0.0000</vAliq><vISSQN>0.00</vISSQN><cMunFG>0000000</cMunFG>"
              "<cListServ>14.01</cListServ><indISS>1</indISS><indIncentivo>1</indIncentivo></ISSQN>")
        << versao;
    EXPECT_TRUE(TemAlerta(e.alertas, "ID:U05/cMunFG(Código do Município FG) - Conteúdo inválido."));
    // Without the dot the code has four characters instead of the five of "14.01", which is below
    // the minimum length.
    n.Det.Items(0).Imposto.ISSQN.cListServ = "1401";
    e = Escrever(n);
    EXPECT_TRUE(TemAlerta(e.alertas, "ID:U06/cListServ(Lista Prestação de Serviços) - Tamanho menor que o mínimo permitido [1401]."));
  }
}

TEST(NFeWriterItemGroups, DestinationStateReturnedGoodsAndObservations) {
  TNFe n;
  PreencherNota(n, 55, 1);
  auto& item = n.Det.Items(0);
  // Two percentages are enough for the full group, with the other fields written as zeros.
  // pICMSInter is expected with two decimals and its neighbours with four.
  item.Imposto.ICMSUFDest.pICMSInterPart = C(100);
  item.Imposto.ICMSUFDest.pICMSInter = C(12);
  item.pDevol = C(100);
  // Text without a field name: the attribute is written empty and the missing name is reported.
  // obsCont is set later but comes first in the output, so the order is the writer's and not that
  // of assignment.
  item.obsFisco.xTexto = "texto";
  item.obsCont.xCampo = "a\"b<c>&d";
  item.obsCont.xTexto = "conteudo";
  Escrita e = Escrever(n);
  EXPECT_EQ(Grupo(e.xml, "ICMSUFDest"),
            "<ICMSUFDest><vBCUFDest>0.00</vBCUFDest><vBCFCPUFDest>0.00</vBCFCPUFDest><pFCPUFDest>0.0000</pFCPUFDest>"
            "<pICMSUFDest>0.0000</pICMSUFDest><pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart>"
            "<vFCPUFDest>0.00</vFCPUFDest><vICMSUFDest>0.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>");
  EXPECT_EQ(Grupo(e.xml, "impostoDevol"),
            "<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>0.00</vIPIDevol></IPI></impostoDevol>");
  // The field names are attribute values: escaped, whatever they hold.
  EXPECT_EQ(Grupo(e.xml, "obsItem"),
            "<obsItem><obsCont xCampo=\"a&quot;b&lt;c&gt;&amp;d\"><xTexto>conteudo</xTexto></obsCont>"
            "<obsFisco xCampo=\"\"><xTexto>texto</xTexto></obsFisco></obsItem>");
  EXPECT_TRUE(TemAlerta(e.alertas, "ID:VA06/xCampo(Identificação do Campo) - Nenhum valor informado."));
  // A name that is too long raises an alert but is written whole, not cut.
  item.obsCont.xCampo = std::string(25, 'x');
  e = Escrever(n);
  EXPECT_NE(e.xml.find("<obsCont xCampo=\"" + std::string(25, 'x') + "\">"), std::string::npos);
  EXPECT_TRUE(TemAlerta(e.alertas, "ID:VA03/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido."));
}

}  // namespace
}  // namespace vx::invoice
