// The NF-e writer's item taxes: each ICMS sub-group byte for byte, the PIS/COFINS, IPI
// and II choices, ISSQN, the destination-state ICMS, returned goods and item observations.
#include <gtest/gtest.h>

#include <functional>

#include "invoice/xml/nfe_writer.h"
#include "invoice/nfe_writer_fixture.h"

namespace vx::invoice {
namespace {

using namespace test_nfe;

Currency C(double v) { return Currency::FromDouble(v); }

struct Escrita {
  std::string xml;
  std::vector<std::string> alertas;
};

Escrita Escrever(TNFe& n, const std::function<void(TNFeW&)>& opcoes = nullptr) {
  TNFeW w(n);
  if (opcoes) opcoes(w);
  w.GerarXml();
  return {w.Gerador().ArquivoFormatoXML(), w.Gerador().ListaDeAlertas()};
}

// From the opening of the first `tag` group to its closing, both included; empty when absent.
std::string Grupo(const std::string& xml, const std::string& tag) {
  const auto a = xml.find("<" + tag + ">");
  if (a == std::string::npos) return {};
  const auto b = xml.find("</" + tag + ">", a);
  return xml.substr(a, b + tag.size() + 3 - a);
}

bool TemAlerta(const std::vector<std::string>& alertas, const std::string& fim) {
  for (const auto& a : alertas)
    if (a.ends_with(fim)) return true;
  return false;
}

TEST(NFeWriterICMS, EachSubGroupByteForByte) {
  struct Caso {
    const char* nome;
    TdfeCRT crt;
    double versao;
    std::function<void(TICMS&)> preencher;
    std::function<void(TNFeW&)> opcoes;
    std::string esperado;  // the whole ICMS group; empty: no group
    std::string alerta;    // the end of an alert the row expects; empty: no ICMS alert
  };
  const auto normal = TdfeCRT::crtRegimeNormal, simples = TdfeCRT::crtSimplesNacional;
  auto proprio = [](TICMS& i) {
    i.modBC = TdfeDeterminacaoBaseIcms::dbiValorOperacao;
    i.vBC = C(100);
    i.pICMS = C(18);
    i.vICMS = C(18);
  };
  auto st = [](TICMS& i) {
    i.modBCST = TdfeDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
    i.pMVAST = C(40.5);
    i.vBCST = C(140);
    i.pICMSST = C(18);
    i.vICMSST = C(7.2);
  };
  const std::string o0 = "<orig>0</orig>";
  const std::string own = "<modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS><vICMS>18.00</vICMS>";
  const std::string st4 = "<modBCST>4</modBCST><pMVAST>40.5000</pMVAST><vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST>";
  const std::string efetivoZero = "<pRedBCEfet>0.0000</pRedBCEfet><vBCEfet>0.00</vBCEfet><pICMSEfet>0.0000</pICMSEfet><vICMSEfet>0.00</vICMSEfet>";
  const std::string retSTZero = "<vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet><vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest>";
  auto forcar938 = [](TForcarGeracaoTag f) {
    return [f](TNFeW& w) { w.Opcoes().ForcarGerarTagRejeicao938 = f; };
  };
  auto forcar906 = [](TNFeW& w) { w.Opcoes().ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtSempre; };

  const Caso casos[] = {
      {"cst00", normal, 4.0, [&](TICMS& i) { proprio(i); }, nullptr,
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS><vICMS>18.00</vICMS></ICMS00></ICMS>", ""},
      {"cst00 pFCP 2", normal, 4.0, [&](TICMS& i) { proprio(i); i.pFCP = C(2); }, nullptr,
       "<ICMS><ICMS00>" + o0 + "<CST>00</CST>" + own + "<pFCP>2.0000</pFCP><vFCP>0.00</vFCP></ICMS00></ICMS>", ""},
      {"cst00 pFCP 2 at 3.10", normal, 3.10, [&](TICMS& i) { proprio(i); i.pFCP = C(2); }, nullptr,
       "<ICMS><ICMS00>" + o0 + "<CST>00</CST>" + own + "</ICMS00></ICMS>", ""},
      {"cst10 with FCP-ST", normal, 4.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cst10; proprio(i); st(i); i.pFCPST = C(2); i.vFCPST = C(2.8); }, nullptr,
       "<ICMS><ICMS10>" + o0 + "<CST>10</CST>" + own + st4 +
           "<vBCFCPST>0.00</vBCFCPST><pFCPST>2.0000</pFCPST><vFCPST>2.80</vFCPST></ICMS10></ICMS>", ""},
      {"cst20 relief zero", normal, 4.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cst20; proprio(i); i.pRedBC = C(10); i.vBC = C(90); i.vICMS = C(16.2);
                       i.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiOutros; }, nullptr,
       "<ICMS><ICMS20>" + o0 + "<CST>20</CST><modBC>3</modBC><pRedBC>10.0000</pRedBC><vBC>90.00</vBC><pICMS>18.0000</pICMS><vICMS>16.20</vICMS></ICMS20></ICMS>", ""},
      {"cst30 relief", normal, 4.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cst30; st(i); i.vICMSDeson = C(5); i.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiOutros; }, nullptr,
       "<ICMS><ICMS30>" + o0 + "<CST>30</CST>" + st4 + "<vICMSDeson>5.00</vICMSDeson><motDesICMS>9</motDesICMS></ICMS30></ICMS>", ""},
      {"cst41", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cst41; }, nullptr,
       "<ICMS><ICMS40>" + o0 + "<CST>41</CST></ICMS40></ICMS>", ""},
      {"cst50 relieved", normal, 4.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cst50; i.vICMSDeson = C(3); i.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiSuframa;
                       i.indDeduzDeson = TIndicadorEx::tieSim; }, nullptr,
       "<ICMS><ICMS40>" + o0 + "<CST>50</CST><vICMSDeson>3.00</vICMSDeson><motDesICMS>7</motDesICMS><indDeduzDeson>1</indDeduzDeson></ICMS40></ICMS>", ""},
      {"cst51 without modBC", normal, 4.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cst51; i.modBC = TdfeDeterminacaoBaseIcms::dbiNenhum; }, nullptr,
       "<ICMS><ICMS51>" + o0 + "<CST>51</CST><pRedBC>0.0000</pRedBC><vBC>0.00</vBC><pICMS>0.0000</pICMS><vICMSOp>0.00</vICMSOp><pDif>0.0000</pDif><vICMSDif>0.00</vICMSDif><vICMS>0.00</vICMS></ICMS51></ICMS>", ""},
      {"cst60 pST zero", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cst60; i.vICMSSTRet = C(10); }, nullptr,
       "<ICMS><ICMS60>" + o0 + "<CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST><vICMSSTRet>10.00</vICMSSTRet></ICMS60></ICMS>", ""},
      {"cst60 not forced", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cst60; }, nullptr,
       "<ICMS><ICMS60>" + o0 + "<CST>60</CST></ICMS60></ICMS>", ""},
      {"cst60 forced 938 in homologation", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cst60; },
       forcar938(TForcarGeracaoTag::fgtSomenteHomologacao),
       "<ICMS><ICMS60>" + o0 + "<CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST><vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60></ICMS>", ""},
      {"cst60 938 only in production", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cst60; },
       forcar938(TForcarGeracaoTag::fgtSomenteProducao), "<ICMS><ICMS60>" + o0 + "<CST>60</CST></ICMS60></ICMS>", ""},
      {"cst60 forced 906 for a final consumer", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cst60; }, forcar906,
       "<ICMS><ICMS60>" + o0 + "<CST>60</CST>" + efetivoZero + "</ICMS60></ICMS>", ""},
      {"cst70 relief from 3.00", normal, 3.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cst70; proprio(i); i.vICMSDeson = C(1); i.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiOutros; }, nullptr,
       "<ICMS><ICMS70>" + o0 + "<CST>70</CST><modBC>3</modBC><pRedBC>0.00</pRedBC><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>18.00</vICMS>"
       "<modBCST>0</modBCST><vBCST>0.00</vBCST><pICMSST>0.00</pICMSST><vICMSST>0.00</vICMSST><vICMSDeson>1.00</vICMSDeson><motDesICMS>9</motDesICMS></ICMS70></ICMS>", ""},
      {"cst80", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cst80; }, nullptr,
       "<ICMS><ICMS80>" + o0 + "<CST>80</CST></ICMS80></ICMS>", ""},
      {"cst90 two-decimal MVA", normal, 4.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cst90; i.modBCST = TdfeDeterminacaoBaseIcmsST::dbisMargemValorAgregado; i.pMVAST = C(40.5); i.vBCST = C(100); }, nullptr,
       "<ICMS><ICMS90>" + o0 + "<CST>90</CST><modBCST>4</modBCST><pMVAST>40.50</pMVAST><vBCST>100.00</vBCST><pICMSST>0.0000</pICMSST><vICMSST>0.00</vICMSST></ICMS90></ICMS>", ""},
      {"cstPart10 no sharing", normal, 4.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cstPart10; proprio(i); i.pRedBC = C(10); }, nullptr,
       "<ICMS><ICMSPart>" + o0 + "<CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pRedBC>10.00</pRedBC><pICMS>18.0000</pICMS><vICMS>18.00</vICMS>"
       "<modBCST>0</modBCST><vBCST>0.00</vBCST><pICMSST>0.0000</pICMSST><vICMSST>0.00</vICMSST></ICMSPart></ICMS>", ""},
      {"cstPart90 sharing", normal, 4.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cstPart90; i.UFST = "SP"; }, nullptr,
       "<ICMS><ICMSPart>" + o0 + "<CST>90</CST><pBCOp>0.0000</pBCOp><UFST>SP</UFST></ICMSPart></ICMS>", ""},
      {"cstRep41", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cstRep41; }, nullptr,
       "<ICMS><ICMSST>" + o0 + "<CST>41</CST>" + retSTZero + "</ICMSST></ICMS>", ""},
      {"cstRep60 forced 906", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cstRep60; }, forcar906,
       "<ICMS><ICMSST>" + o0 + "<CST>60</CST>" + retSTZero + efetivoZero + "</ICMSST></ICMS>", ""},
      {"cstRep60 at 3.10", normal, 3.10, [&](TICMS& i) { i.CST = TdfeCSTIcms::cstRep60; }, nullptr,
       "<ICMS><ICMS60>" + o0 + "<CST>60</CST>" + retSTZero + "</ICMS60></ICMS>", ""},
      {"cst02", normal, 4.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cst02; i.qBCMono = C(10); i.adRemICMS = C(1.2345); i.vICMSMono = C(12.35); }, nullptr,
       "<ICMS><ICMS02>" + o0 + "<CST>02</CST><qBCMono>10.0000</qBCMono><adRemICMS>1.2345</adRemICMS><vICMSMono>12.35</vICMSMono></ICMS02></ICMS>", ""},
      {"cst15 reduced ad rem", normal, 4.0,
       [&](TICMS& i) { i.CST = TdfeCSTIcms::cst15; i.pRedAdRem = C(10); i.motRedAdRem = TmotRedAdRem::motOutros; }, nullptr,
       "<ICMS><ICMS15>" + o0 + "<CST>15</CST><qBCMono>0.0000</qBCMono><adRemICMS>0.0000</adRemICMS><vICMSMono>0.00</vICMSMono>"
       "<qBCMonoReten>0.0000</qBCMonoReten><adRemICMSReten>0.0000</adRemICMSReten><vICMSMonoReten>0.00</vICMSMonoReten>"
       "<pRedAdRem>10.00</pRedAdRem><motRedAdRem>9</motRedAdRem></ICMS15></ICMS>", ""},
      {"cst53", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cst53; i.pDif = C(33.3333); }, nullptr,
       "<ICMS><ICMS53>" + o0 + "<CST>53</CST><qBCMono>0.0000</qBCMono><pDif>33.3333</pDif></ICMS53></ICMS>", ""},
      {"Simples with cst61", simples, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cst61; i.CSOSN = TdfeCSOSNIcms::csosn102; }, nullptr,
       "<ICMS><ICMS61>" + o0 + "<CST>61</CST><qBCMonoRet>0.0000</qBCMonoRet><adRemICMSRet>0.0000</adRemICMSRet><vICMSMonoRet>0.00</vICMSMonoRet></ICMS61></ICMS>", ""},
      {"csosn101", simples, 4.0,
       [&](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn101; i.pCredSN = C(1.25); i.vCredICMSSN = C(1.25); }, nullptr,
       "<ICMS><ICMSSN101>" + o0 + "<CSOSN>101</CSOSN><pCredSN>1.2500</pCredSN><vCredICMSSN>1.25</vCredICMSSN></ICMSSN101></ICMS>", ""},
      {"csosn101 empty origin", simples, 4.0,
       [&](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn101; i.orig = TdfeOrigemMercadoria::oeVazio; }, nullptr,
       "<ICMS><ICMSSN101><orig/><CSOSN>101</CSOSN><pCredSN>0.0000</pCredSN><vCredICMSSN>0.00</vCredICMSSN></ICMSSN101></ICMS>",
       "ID:N11/orig(Origem da mercadoria) - Nenhum valor informado."},
      {"csosn102 empty origin", simples, 4.0,
       [&](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn102; i.orig = TdfeOrigemMercadoria::oeVazio; }, nullptr,
       "<ICMS><ICMSSN102><CSOSN>102</CSOSN></ICMSSN102></ICMS>", ""},
      {"csosn400", simples, 4.0, [&](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn400; i.orig = TdfeOrigemMercadoria::oeEstrangeiraImportacaoDireta; }, nullptr,
       "<ICMS><ICMSSN102><orig>1</orig><CSOSN>400</CSOSN></ICMSSN102></ICMS>", ""},
      {"csosn201", simples, 4.0, [&](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn201; st(i); }, nullptr,
       "<ICMS><ICMSSN201>" + o0 + "<CSOSN>201</CSOSN>" + st4 + "<pCredSN>0.0000</pCredSN><vCredICMSSN>0.00</vCredICMSSN></ICMSSN201></ICMS>", ""},
      {"csosn203", simples, 4.0, [&](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn203; st(i); }, nullptr,
       "<ICMS><ICMSSN202>" + o0 + "<CSOSN>203</CSOSN>" + st4 + "</ICMSSN202></ICMS>", ""},
      {"csosn500", simples, 4.0, [&](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn500; i.vICMSSTRet = C(5); }, nullptr,
       "<ICMS><ICMSSN500>" + o0 + "<CSOSN>500</CSOSN><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST><vICMSSTRet>5.00</vICMSSTRet></ICMSSN500></ICMS>", ""},
      {"csosn900 without values", simples, 4.0, [&](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn900; }, nullptr,
       "<ICMS><ICMSSN900>" + o0 + "<CSOSN>900</CSOSN></ICMSSN900></ICMS>", ""},
      {"csosn900 with own and credit", simples, 4.0,
       [&](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn900; proprio(i); i.pCredSN = C(2); }, nullptr,
       "<ICMS><ICMSSN900>" + o0 + "<CSOSN>900</CSOSN>" + own + "<pCredSN>2.0000</pCredSN><vCredICMSSN>0.00</vCredICMSSN></ICMSSN900></ICMS>", ""},
      // No sub-group in the layout: no ICMS group, an alert instead.
      {"cst45", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cst45; }, nullptr, "",
       "ID:N12/CST(Tributação do ICMS) - Conteúdo inválido [45]."},
      {"cstVazio", normal, 4.0, [&](TICMS& i) { i.CST = TdfeCSTIcms::cstVazio; }, nullptr, "",
       "ID:N12/CST(Tributação do ICMS) - Conteúdo inválido []."},
      {"csosnVazio", simples, 4.0, [&](TICMS&) {}, nullptr, "",
       "ID:N12a/CSOSN(Código de Situação da Operação – Simples Nacional) - Conteúdo inválido []."},
  };
  for (const auto& c : casos) {
    TNFe n;
    PreencherNota(n, 55, 1);
    n.infNFe.Versao = c.versao;
    n.Emit.CRT = c.crt;
    c.preencher(n.Det.Items(0).Imposto.ICMS);
    const Escrita e = Escrever(n, c.opcoes);
    EXPECT_EQ(Grupo(e.xml, "ICMS"), c.esperado) << c.nome;
    if (c.alerta.empty()) {
      for (const auto& a : e.alertas) EXPECT_EQ(a.find(" ID:N"), std::string::npos) << c.nome << ": " << a;
    } else {
      EXPECT_TRUE(TemAlerta(e.alertas, c.alerta)) << c.nome << testing::PrintToString(e.alertas);
    }
  }
}

TEST(NFeWriterPIS, OmissionAndTheInnerGroupByCst) {
  struct Caso {
    const char* nome;
    int modelo;
    TdfeCstPis cst;
    std::string esperado;
  };
  const Caso casos[] = {
      {"NFC-e pis01 zero", 65, TdfeCstPis::pis01, ""},
      {"NF-e pis01 zero", 55, TdfeCstPis::pis01,
       "<PIS><PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS>"},
      {"NF-e pis03", 55, TdfeCstPis::pis03,
       "<PIS><PISQtde><CST>03</CST><qBCProd>0.0000</qBCProd><vAliqProd>0.0000</vAliqProd><vPIS>0.00</vPIS></PISQtde></PIS>"},
      {"NFC-e pis07 zero", 65, TdfeCstPis::pis07, "<PIS><PISNT><CST>07</CST></PISNT></PIS>"},
      {"NFC-e pis49 zero", 65, TdfeCstPis::pis49,
       "<PIS><PISOutr><CST>49</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISOutr></PIS>"},
      {"NFC-e pis50 zero", 65, TdfeCstPis::pis50, ""},
      {"NFC-e pis99 zero", 65, TdfeCstPis::pis99,
       "<PIS><PISOutr><CST>99</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISOutr></PIS>"},
  };
  for (const auto& c : casos) {
    TNFe n;
    PreencherNota(n, c.modelo, 1);
    n.Det.Items(0).Imposto.PIS.CST = c.cst;
    n.Det.Items(0).Imposto.COFINS.CST = static_cast<TdfeCstCofins>(c.cst);
    const std::string xml = Escrever(n).xml;
    EXPECT_EQ(Grupo(xml, "PIS"), c.esperado) << c.nome;
    // COFINS is PIS's twin with its own names.
    std::string cofins = c.esperado;
    for (auto p = cofins.find("PIS"); p != std::string::npos; p = cofins.find("PIS", p + 6)) cofins.replace(p, 3, "COFINS");
    EXPECT_EQ(Grupo(xml, "COFINS"), cofins) << c.nome;
  }
}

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
  EXPECT_EQ(e.xml.find("<PISST>", e.xml.find("</PISST>")), std::string::npos);
  const std::string msgPIS = "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>.";
  EXPECT_TRUE(TemAlerta(e.alertas, "ID:Q05/PISOutr(Grupo PIS outras operações) - " + msgPIS)) << testing::PrintToString(e.alertas);
  EXPECT_TRUE(TemAlerta(e.alertas, "ID:R01/PISST(Grupo PIS outras operações) - " + msgPIS));
  EXPECT_TRUE(TemAlerta(e.alertas,
                        "ID:S05/COFINSOutr(Grupo PIS outras operações) - As TAG <vBC> e <pCOFINS> não podem ser "
                        "informadas em conjunto com as TAG <qBCProd> e <vAliqProd>."));

  // A rate base alone: one PISST by rate; no group when every value is zero or negative.
  imp.PISST.qBCProd = imp.PISST.vAliqProd = C(0);
  imp.PISST.indSomaPISST = TIndSomaPISST::ispNenhum;
  EXPECT_EQ(Grupo(Escrever(n).xml, "PISST"), "<PISST><vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.50</vPIS></PISST>");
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
  EXPECT_EQ(Grupo(Escrever(n, [](TNFeW& w) { w.Opcoes().GerarTagIPIparaNaoTributado = false; }).xml, "IPI"), "");
  EXPECT_EQ(ipi.cEnq, "");
  EXPECT_EQ(Grupo(Escrever(n).xml, "IPI"), "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>");
  EXPECT_EQ(ipi.cEnq, "999");

  ipi.CST = TdfeCstIpi::ipi50;
  ipi.vBC = C(100);
  ipi.pIPI = C(10);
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
  p.CFOP = "3102";
  EXPECT_EQ(Grupo(Escrever(n).xml, "II"),
            "<II><vBC>0.00</vBC><vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>0.00</vIOF></II>");
  p.CFOP = "5102";
  EXPECT_EQ(Grupo(Escrever(n).xml, "II"), "");
}

TEST(NFeWriterServico, ServiceItemGetsISSQNAndNoICMS) {
  for (double versao : {4.0, 3.10}) {
    TNFe n;
    PreencherNota(n, 55, 1);
    n.infNFe.Versao = versao;
    EXPECT_EQ(Grupo(Escrever(n).xml, "ISSQN"), "") << "no service values";
    n.Det.Items(0).Imposto.ISSQN.cListServ = "14.01";
    Escrita e = Escrever(n);
    EXPECT_EQ(Grupo(e.xml, "ICMS"), "");
    EXPECT_EQ(Grupo(e.xml, "II"), "");
    EXPECT_EQ(Grupo(e.xml, "ISSQN"),
              "<ISSQN><vBC>0.00</vBC><vAliq>0.0000</vAliq><vISSQN>0.00</vISSQN><cMunFG>0000000</cMunFG>"
              "<cListServ>14.01</cListServ><indISS>1</indISS><indIncentivo>1</indIncentivo></ISSQN>")
        << versao;
    EXPECT_TRUE(TemAlerta(e.alertas, "ID:U05/cMunFG(Código do Município FG) - Conteúdo inválido."));
    n.Det.Items(0).Imposto.ISSQN.cListServ = "1401";
    e = Escrever(n);
    EXPECT_TRUE(TemAlerta(e.alertas, "ID:U06/cListServ(Lista Prestação de Serviços) - Tamanho menor que o mínimo permitido [1401]."));
  }
}

TEST(NFeWriterItemGroups, DestinationStateReturnedGoodsAndObservations) {
  TNFe n;
  PreencherNota(n, 55, 1);
  auto& item = n.Det.Items(0);
  item.Imposto.ICMSUFDest.pICMSInterPart = C(100);
  item.Imposto.ICMSUFDest.pICMSInter = C(12);
  item.pDevol = C(100);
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
  item.obsCont.xCampo = std::string(25, 'x');
  e = Escrever(n);
  EXPECT_NE(e.xml.find("<obsCont xCampo=\"" + std::string(25, 'x') + "\">"), std::string::npos);
  EXPECT_TRUE(TemAlerta(e.alertas, "ID:VA03/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido."));
}

}  // namespace
}  // namespace vx::invoice
