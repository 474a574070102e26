/*
 * Supplies the inputs and the checks for tests of the XML writer: tables pairing tax values with
 * the exact text expected, builders that fill a whole note, and helpers that sign the result and
 * check it with outside tools. A builder fills the TNFe model first, the writer turns that model
 * into text, EscreverAssinado runs the writer twice around a signature, and its result has the
 * form ValidarEVerificar takes. Signing and verifying share one test certificate, so the two
 * helpers must keep using the same one. The expected texts are compared as strings, so tag order
 * and the number of decimals matter as much as the values.
 */
#pragma once
// The writer tests' notes: the whole NFC-e and NF-e built on the small invoice of
// nfe_nota_exemplo.h, their signing cycle and the tax cases.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "invoice/model/nfe_modelo.h"
#include "invoice/nfe_nota_exemplo.h"
#include "invoice/xml/nfe_writer.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "support/test_certificates.h"
#include "support/test_support.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::invoice::test_nfe {

using platform::Currency;
using platform::DateParts;
using platform::EncodeDateTime;

using test::Entre;

// PreencherRespTec hands this to the writer along with id 1; it is not set in any field of the
// note there.
inline constexpr const char* kCSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";

inline Currency C(double v) { return Currency::FromDouble(v); }

// The tax cases of the writer tests, also the inputs of the notes the reader takes back.
struct CasoICMS {
  // Names the row, to tell in a failure which case broke; several rows share a CST and differ just
  // in options or version.
  const char* nome;
  // The regime normally decides whether the row is driven by CST or by CSOSN. The cst61 row is the
  // exception: under Simples Nacional it sets both codes and still expects the ICMS61 group.
  TdfeCRT crt;
  // The layout version changes both the tags and their decimals: pICMS of 18 is 18.0000 in the 4.0
  // rows but 18.00 in the 3.0 row.
  double versao;
  // Changes only what the case needs and relies on the starting state for the rest. The plain
  // cst00 rows set no CST and csosnVazio sets nothing, so the ICMS passed in must begin at cst00,
  // origin 0 and an empty CSOSN.
  std::function<void(TICMS&)> preencher;
  // Most rows give nullptr here, which makes an empty std::function. Test it before the call,
  // because calling an empty one throws std::bad_function_call.
  std::function<void(TNFeW&)> opcoes;
  std::string esperado;  // the whole ICMS group; empty: no group
  std::string alerta;    // the end of an alert the row expects; empty: no ICMS alert
};

// Each ICMS sub-group the writer writes, from the model's values that call for it.
inline std::vector<CasoICMS> CasosICMS() {
  const auto normal = TdfeCRT::crtRegimeNormal, simples = TdfeCRT::crtSimplesNacional;
  // The issuer's own ICMS, 18% of 100.00 = 18.00. It leaves CST alone, so a row sets the code
  // itself, before or after this call.
  auto proprio = [](TICMS& i) {
    i.modBC = TdfeDeterminacaoBaseIcms::dbiValorOperacao;
    i.vBC = C(100);
    i.pICMS = C(18);
    i.vICMS = C(18);
  };
  // The substitution values: 18% of 140.00 is 25.20, less the 18.00 of own ICMS gives 7.20. The
  // rows expect these amounts as given here, not a base worked out again from the 40.5 margin.
  auto st = [](TICMS& i) {
    i.modBCST = TdfeDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
    i.pMVAST = C(40.5);
    i.vBCST = C(140);
    i.pICMSST = C(18);
    i.vICMSST = C(7.2);
  };
  const std::string o0 = "<orig>0</orig>";
  // Matches proprio as layout 4.0 and 3.10 write it, with four decimals in the rate. The 3.0 row
  // needs two decimals and therefore spells out its own text, so a change to proprio has to be
  // made there too.
  const std::string own = "<modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS><vICMS>18.00</vICMS>";
  // Matches st with a four-decimal pMVAST. The cst90 row does not use it, because that group
  // expects the margin with two decimals, 40.50.
  const std::string st4 = "<modBCST>4</modBCST><pMVAST>40.5000</pMVAST><vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST>";
  // No row fills these fields, so the group appears only where forcar906 asks for it, and then
  // with zeros.
  const std::string efetivoZero = "<pRedBCEfet>0.0000</pRedBCEfet><vBCEfet>0.00</vBCEfet><pICMSEfet>0.0000</pICMSEfet><vICMSEfet>0.00</vICMSEfet>";
  // The cstRep rows expect these four tags even though no row sets their values.
  const std::string retSTZero = "<vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet><vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest>";
  // The returned lambda copies f, since it is called long after this parameter has gone. The two
  // cst60 rows using it expect opposite results: the homologation setting brings the zero tags and
  // the production one does not, so the note they run on must be in the homologation environment.
  auto forcar938 = [](TForcarGeracaoTag f) {
    return [f](TNFeW& w) { w.Opcoes().ForcarGerarTagRejeicao938 = f; };
  };
  auto forcar906 = [](TNFeW& w) { w.Opcoes().ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtSempre; };

  // The lambdas capture by value because the rows outlive proprio and st; a capture by reference
  // would dangle once this function returns. Look for the line between a zero that is written and
  // a tag that is left out: in cst60, vICMSSTRet = 10 brings vBCSTRet and pST along as zeros,
  // while with nothing set the group stops after CST. Several codes share a group: 41 and 50 go to
  // ICMS40, 102 and 400 to ICMSSN102, and 203 to ICMSSN202.
  return {
      {"cst00", normal, 4.0, [=](TICMS& i) { proprio(i); }, nullptr,
       "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS><vICMS>18.00</vICMS></ICMS00></ICMS>", ""},
      {"cst00 pFCP 2", normal, 4.0, [=](TICMS& i) { proprio(i); i.pFCP = C(2); }, nullptr,
       "<ICMS><ICMS00>" + o0 + "<CST>00</CST>" + own + "<pFCP>2.0000</pFCP><vFCP>0.00</vFCP></ICMS00></ICMS>", ""},
      {"cst00 pFCP 2 at 3.10", normal, 3.10, [=](TICMS& i) { proprio(i); i.pFCP = C(2); }, nullptr,
       "<ICMS><ICMS00>" + o0 + "<CST>00</CST>" + own + "</ICMS00></ICMS>", ""},
      {"cst10 with FCP-ST", normal, 4.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cst10; proprio(i); st(i); i.pFCPST = C(2); i.vFCPST = C(2.8); }, nullptr,
       "<ICMS><ICMS10>" + o0 + "<CST>10</CST>" + own + st4 +
           "<vBCFCPST>0.00</vBCFCPST><pFCPST>2.0000</pFCPST><vFCPST>2.80</vFCPST></ICMS10></ICMS>", ""},
      {"cst20 relief zero", normal, 4.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cst20; proprio(i); i.pRedBC = C(10); i.vBC = C(90); i.vICMS = C(16.2);
                       // The reason is set but vICMSDeson stays zero, so neither relief tag is
                       // expected. The amounts follow the reduction: 100 less 10% is 90, and 18%
                       // of 90 is 16.20.
                       i.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiOutros; }, nullptr,
       "<ICMS><ICMS20>" + o0 + "<CST>20</CST><modBC>3</modBC><pRedBC>10.0000</pRedBC><vBC>90.00</vBC><pICMS>18.0000</pICMS><vICMS>16.20</vICMS></ICMS20></ICMS>", ""},
      {"cst30 relief", normal, 4.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cst30; st(i); i.vICMSDeson = C(5); i.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiOutros; }, nullptr,
       "<ICMS><ICMS30>" + o0 + "<CST>30</CST>" + st4 + "<vICMSDeson>5.00</vICMSDeson><motDesICMS>9</motDesICMS></ICMS30></ICMS>", ""},
      {"cst41", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cst41; }, nullptr,
       "<ICMS><ICMS40>" + o0 + "<CST>41</CST></ICMS40></ICMS>", ""},
      {"cst50 relieved", normal, 4.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cst50; i.vICMSDeson = C(3); i.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiSuframa;
                       // With a relief value present, the deduction flag follows the reason,
                       // written as 1.
                       i.indDeduzDeson = TIndicadorEx::tieSim; }, nullptr,
       "<ICMS><ICMS40>" + o0 + "<CST>50</CST><vICMSDeson>3.00</vICMSDeson><motDesICMS>7</motDesICMS><indDeduzDeson>1</indDeduzDeson></ICMS40></ICMS>", ""},
      {"cst51 without modBC", normal, 4.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cst51; i.modBC = TdfeDeterminacaoBaseIcms::dbiNenhum; }, nullptr,
       "<ICMS><ICMS51>" + o0 + "<CST>51</CST><pRedBC>0.0000</pRedBC><vBC>0.00</vBC><pICMS>0.0000</pICMS><vICMSOp>0.00</vICMSOp><pDif>0.0000</pDif><vICMSDif>0.00</vICMSDif><vICMS>0.00</vICMS></ICMS51></ICMS>", ""},
      {"cst60 pST zero", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cst60; i.vICMSSTRet = C(10); }, nullptr,
       "<ICMS><ICMS60>" + o0 + "<CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST><vICMSSTRet>10.00</vICMSSTRet></ICMS60></ICMS>", ""},
      {"cst60 not forced", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cst60; }, nullptr,
       "<ICMS><ICMS60>" + o0 + "<CST>60</CST></ICMS60></ICMS>", ""},
      {"cst60 forced 938 in homologation", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cst60; },
       forcar938(TForcarGeracaoTag::fgtSomenteHomologacao),
       "<ICMS><ICMS60>" + o0 + "<CST>60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST><vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60></ICMS>", ""},
      {"cst60 938 only in production", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cst60; },
       forcar938(TForcarGeracaoTag::fgtSomenteProducao), "<ICMS><ICMS60>" + o0 + "<CST>60</CST></ICMS60></ICMS>", ""},
      {"cst60 forced 906 for a final consumer", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cst60; }, forcar906,
       "<ICMS><ICMS60>" + o0 + "<CST>60</CST>" + efetivoZero + "</ICMS60></ICMS>", ""},
      {"cst70 relief from 3.00", normal, 3.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cst70; proprio(i); i.vICMSDeson = C(1); i.motDesICMS = TdfeMotivoDesoneracaoICMS::mdiOutros; }, nullptr,
       "<ICMS><ICMS70>" + o0 + "<CST>70</CST><modBC>3</modBC><pRedBC>0.00</pRedBC><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>18.00</vICMS>"
       "<modBCST>0</modBCST><vBCST>0.00</vBCST><pICMSST>0.00</pICMSST><vICMSST>0.00</vICMSST><vICMSDeson>1.00</vICMSDeson><motDesICMS>9</motDesICMS></ICMS70></ICMS>", ""},
      {"cst80", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cst80; }, nullptr,
       "<ICMS><ICMS80>" + o0 + "<CST>80</CST></ICMS80></ICMS>", ""},
      {"cst90 two-decimal MVA", normal, 4.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cst90; i.modBCST = TdfeDeterminacaoBaseIcmsST::dbisMargemValorAgregado; i.pMVAST = C(40.5); i.vBCST = C(100); }, nullptr,
       "<ICMS><ICMS90>" + o0 + "<CST>90</CST><modBCST>4</modBCST><pMVAST>40.50</pMVAST><vBCST>100.00</vBCST><pICMSST>0.0000</pICMSST><vICMSST>0.00</vICMSST></ICMS90></ICMS>", ""},
      {"cstPart10 no sharing", normal, 4.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cstPart10; proprio(i); i.pRedBC = C(10); }, nullptr,
       "<ICMS><ICMSPart>" + o0 + "<CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pRedBC>10.00</pRedBC><pICMS>18.0000</pICMS><vICMS>18.00</vICMS>"
       "<modBCST>0</modBCST><vBCST>0.00</vBCST><pICMSST>0.0000</pICMSST><vICMSST>0.00</vICMSST></ICMSPart></ICMS>", ""},
      {"cstPart90 sharing", normal, 4.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cstPart90; i.UFST = "SP"; }, nullptr,
       "<ICMS><ICMSPart>" + o0 + "<CST>90</CST><pBCOp>0.0000</pBCOp><UFST>SP</UFST></ICMSPart></ICMS>", ""},
      {"cstRep41", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cstRep41; }, nullptr,
       "<ICMS><ICMSST>" + o0 + "<CST>41</CST>" + retSTZero + "</ICMSST></ICMS>", ""},
      {"cstRep60 forced 906", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cstRep60; }, forcar906,
       "<ICMS><ICMSST>" + o0 + "<CST>60</CST>" + retSTZero + efetivoZero + "</ICMSST></ICMS>", ""},
      {"cstRep60 at 3.10", normal, 3.10, [=](TICMS& i) { i.CST = TdfeCSTIcms::cstRep60; }, nullptr,
       "<ICMS><ICMS60>" + o0 + "<CST>60</CST>" + retSTZero + "</ICMS60></ICMS>", ""},
      {"cst02", normal, 4.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cst02; i.qBCMono = C(10); i.adRemICMS = C(1.2345); i.vICMSMono = C(12.35); }, nullptr,
       "<ICMS><ICMS02>" + o0 + "<CST>02</CST><qBCMono>10.0000</qBCMono><adRemICMS>1.2345</adRemICMS><vICMSMono>12.35</vICMSMono></ICMS02></ICMS>", ""},
      {"cst15 reduced ad rem", normal, 4.0,
       [=](TICMS& i) { i.CST = TdfeCSTIcms::cst15; i.pRedAdRem = C(10); i.motRedAdRem = TmotRedAdRem::motOutros; }, nullptr,
       "<ICMS><ICMS15>" + o0 + "<CST>15</CST><qBCMono>0.0000</qBCMono><adRemICMS>0.0000</adRemICMS><vICMSMono>0.00</vICMSMono>"
       "<qBCMonoReten>0.0000</qBCMonoReten><adRemICMSReten>0.0000</adRemICMSReten><vICMSMonoReten>0.00</vICMSMonoReten>"
       "<pRedAdRem>10.00</pRedAdRem><motRedAdRem>9</motRedAdRem></ICMS15></ICMS>", ""},
      {"cst53", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cst53; i.pDif = C(33.3333); }, nullptr,
       "<ICMS><ICMS53>" + o0 + "<CST>53</CST><qBCMono>0.0000</qBCMono><pDif>33.3333</pDif></ICMS53></ICMS>", ""},
      {"Simples with cst61", simples, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cst61; i.CSOSN = TdfeCSOSNIcms::csosn102; }, nullptr,
       "<ICMS><ICMS61>" + o0 + "<CST>61</CST><qBCMonoRet>0.0000</qBCMonoRet><adRemICMSRet>0.0000</adRemICMSRet><vICMSMonoRet>0.00</vICMSMonoRet></ICMS61></ICMS>", ""},
      {"csosn101", simples, 4.0,
       [=](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn101; i.pCredSN = C(1.25); i.vCredICMSSN = C(1.25); }, nullptr,
       "<ICMS><ICMSSN101>" + o0 + "<CSOSN>101</CSOSN><pCredSN>1.2500</pCredSN><vCredICMSSN>1.25</vCredICMSSN></ICMSSN101></ICMS>", ""},
      {"csosn101 empty origin", simples, 4.0,
       [=](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn101; i.orig = TdfeOrigemMercadoria::oeVazio; }, nullptr,
       "<ICMS><ICMSSN101><orig/><CSOSN>101</CSOSN><pCredSN>0.0000</pCredSN><vCredICMSSN>0.00</vCredICMSSN></ICMSSN101></ICMS>",
       "ID:N11/orig(Origem da mercadoria) - Nenhum valor informado."},
      {"csosn102 empty origin", simples, 4.0,
       [=](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn102; i.orig = TdfeOrigemMercadoria::oeVazio; }, nullptr,
       "<ICMS><ICMSSN102><CSOSN>102</CSOSN></ICMSSN102></ICMS>", ""},
      {"csosn400", simples, 4.0, [=](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn400; i.orig = TdfeOrigemMercadoria::oeEstrangeiraImportacaoDireta; }, nullptr,
       "<ICMS><ICMSSN102><orig>1</orig><CSOSN>400</CSOSN></ICMSSN102></ICMS>", ""},
      {"csosn201", simples, 4.0, [=](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn201; st(i); }, nullptr,
       "<ICMS><ICMSSN201>" + o0 + "<CSOSN>201</CSOSN>" + st4 + "<pCredSN>0.0000</pCredSN><vCredICMSSN>0.00</vCredICMSSN></ICMSSN201></ICMS>", ""},
      {"csosn203", simples, 4.0, [=](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn203; st(i); }, nullptr,
       "<ICMS><ICMSSN202>" + o0 + "<CSOSN>203</CSOSN>" + st4 + "</ICMSSN202></ICMS>", ""},
      {"csosn500", simples, 4.0, [=](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn500; i.vICMSSTRet = C(5); }, nullptr,
       "<ICMS><ICMSSN500>" + o0 + "<CSOSN>500</CSOSN><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST><vICMSSTRet>5.00</vICMSSTRet></ICMSSN500></ICMS>", ""},
      {"csosn900 without values", simples, 4.0, [=](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn900; }, nullptr,
       "<ICMS><ICMSSN900>" + o0 + "<CSOSN>900</CSOSN></ICMSSN900></ICMS>", ""},
      {"csosn900 with own and credit", simples, 4.0,
       [=](TICMS& i) { i.CSOSN = TdfeCSOSNIcms::csosn900; proprio(i); i.pCredSN = C(2); }, nullptr,
       "<ICMS><ICMSSN900>" + o0 + "<CSOSN>900</CSOSN>" + own + "<pCredSN>2.0000</pCredSN><vCredICMSSN>0.00</vCredICMSSN></ICMSSN900></ICMS>", ""},
      // No sub-group in the layout: no ICMS group, an alert instead.
      {"cst45", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cst45; }, nullptr, "",
       "ID:N12/CST(Tributação do ICMS) - Conteúdo inválido [45]."},
      {"cstVazio", normal, 4.0, [=](TICMS& i) { i.CST = TdfeCSTIcms::cstVazio; }, nullptr, "",
       "ID:N12/CST(Tributação do ICMS) - Conteúdo inválido []."},
      {"csosnVazio", simples, 4.0, [](TICMS&) {}, nullptr, "",
       "ID:N12a/CSOSN(Código de Situação da Operação – Simples Nacional) - Conteúdo inválido []."},
  };
}

// One PIS row needs no filling function: the amounts stay at zero, and only the model and the CST
// vary.
struct CasoPIS {
  const char* nome;
  // 65 is an NFC-e and 55 an NF-e. The model alone can decide the result: pis01 at zero gives no
  // group in 65 and a full PISAliq in 55.
  int modelo;
  TdfeCstPis cst;
  // The whole PIS group; empty means that no group is expected.
  std::string esperado;
};

// The PIS group by CST and model (COFINS is its twin with its own names).
inline std::vector<CasoPIS> CasosPIS() {
  // For model 65 a zero value drops the group for 01 and 50 but not for 07, 49 or 99. Group 07
  // carries just its CST, so it has no amounts to be zero.
  return {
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
}

// A signed note as the layout's schema and xmlsec1 (with the writer tests' certificate)
// see it; with no schema named, xmlsec1 alone.
inline void ValidarEVerificar(const std::string& xml, const std::string& nome,
                              const std::string& esquema = "nfe_v4.00.xsd") {
  test::TempDir dir;
  const std::string arquivo = dir / "nfe.xml";
  test::WriteFile(arquivo, xml);
  test::RunResult r;
  // The default schema is for layout 4.00, so a note of another version must name its own file or
  // pass an empty string to skip this step.
  if (!esquema.empty()) {
    r = test::Run({"xmllint", "--noout", "--schema", VX_SOURCE_DIR + "/schemas/nfe/" + esquema, arquivo});
    // EXPECT rather than ASSERT lets the signature check below run even when the schema check
    // fails, so one run reports both.
    EXPECT_EQ(r.ExitCode, 0) << nome << "\n" << r.Err << "\n" << xml;
  }
  // Without a schema xmlsec1 does not know that Id is an identifier, and the signature's reference
  // to infNFe could not be resolved; this option declares it, with the namespace as part of the
  // element name. The key comes from the certificate EscreverAssinado signs with, so text signed
  // by another one fails here.
  r = test::Run({"xmlsec1", "--verify", "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infNFe", "--pubkey-cert-pem",
                 test::CertificadoSAN().CertPem, arquivo});
  EXPECT_EQ(r.ExitCode, 0) << nome << "\n" << r.Err;
}

// Fills the note and the writer together, as the technical contact lives in the model while the
// CSRT and its id are writer settings. Call it before EscreverAssinado: these data belong inside
// infNFe, and adding them after the signature would change the signed content.
inline void PreencherRespTec(TNFe& n, TNFeW& w) {
  n.infRespTec.CNPJ = "11222333000181";
  n.infRespTec.xContato = "Suporte Vexoll";
  n.infRespTec.email = "suporte@vexoll.com.br";
  n.infRespTec.fone = "1133334444";
  w.SetIdCSRT(1);
  w.SetCSRT(kCSRT);
}

// The invoice's signing cycle: write, sign, keep the signature values (and for an NFC-e
// the QR code) in the model, write again. The second text must carry the signed infNFe.
inline std::string EscreverAssinado(TNFe& n, TNFeW& w) {
  // The function returns a string, so ASSERT, which needs a void function, cannot be used. A
  // failed write is recorded with its alerts and the cycle goes on.
  EXPECT_TRUE(w.GerarXml()) << testing::PrintToString(w.Gerador().ListaDeAlertas());
  const auto& cert = test::CertificadoSAN();
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(cryOpenSSL);
  ssl.SetSSLXmlSignLib(xsLibXml2);
  ssl.SetArquivoPFX(cert.Pfx);
  ssl.SetSenha(cert.Senha);
  // The second argument names the document's root element and the third the element the signature
  // covers.
  const std::string assinado = ssl.Assinar(w.Gerador().ArquivoFormatoXML(), "NFe", "infNFe");
  // The writer builds its output from the model alone, so the three signature values must be
  // copied there for the second pass to write them.
  n.signature.DigestValue = Entre(assinado, "<DigestValue>", "</DigestValue>");
  n.signature.SignatureValue = Entre(assinado, "<SignatureValue>", "</SignatureValue>");
  n.signature.X509Certificate = Entre(assinado, "<X509Certificate>", "</X509Certificate>");
  // The QR code is added after signing without spoiling the signature, because infNFeSupl stands
  // beside infNFe and not inside it.
  if (n.Ide.modelo == 65) {
    n.infNFeSupl.qrCode = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + n.infNFe.ID() + "|2|2|1|" +
                          std::string(40, 'A');
    n.infNFeSupl.urlChave = "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta";
  }
  // This pass runs on a model that now holds the signature, and its text is the one returned.
  EXPECT_TRUE(w.GerarXml()) << testing::PrintToString(w.Gerador().ListaDeAlertas());
  const std::string xml = w.Gerador().ArquivoFormatoXML();
  // The digest was taken over the first text's infNFe. If the second pass wrote it differently,
  // even by one character, the copied DigestValue would no longer match.
  EXPECT_EQ(Entre(xml, "<infNFe", "</infNFe>"), Entre(assinado, "<infNFe", "</infNFe>"));
  return xml;
}

// The complete NFC-e of the writer tests: three items, cash and card payments with change,
// additional information with a contributor's observation.
inline void MontarNFCeCompleta(TNFe& n) {
  // Three items are needed, as the lines below reach index 2. This call and CompletarNota come
  // first so that the changes below apply to a filled note.
  PreencherNota(n, 65, 3);
  CompletarNota(n);
  // The ampersand, angle brackets and line break make the writer deal with characters that cannot
  // go into the XML as they are.
  n.Det.Items(1).Prod.xProd = "Caixa & tampa <10kg>\nverde";
  // Both codes get the same value, for the commercial and the taxable unit.
  n.Det.Items(2).Prod.cEAN = n.Det.Items(2).Prod.cEANTrib = "7891000315507";
  // Appends a second payment after the one the base note already has. The reference matters: the
  // fields must be set on the element in the list, not on a copy.
  auto& cartao = n.pag.New();
  cartao.tPag = TdfeFormaPagamento::fpCartaoCredito;
  cartao.vPag = C(10);
  cartao.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
  cartao.cAut = "123456";
  n.pag.vTroco = C(1);
  n.InfAdic.infCpl = "Obrigado & volte sempre";
  auto& obs = n.InfAdic.obsCont.New();
  // Quotes and an ampersand in the field's name, where xTexto is plain.
  obs.xCampo = "Pedido \"A&B\"";
  obs.xTexto = "123";
}

// The complete NF-e of the writer tests: a recipient, ICMS, IPI and PIS on two items,
// carrier, vehicle, volume with a seal, invoice and duplicate, paid by bank slip.
inline void MontarNFeCompleta(TNFe& n) {
  PreencherNota(n, 55, 2);
  CompletarNota(n);
  PreencherDestinatario(n);
  // The items below are taxed by CST, which belongs to the normal regime; under Simples Nacional
  // the writer would look to CSOSN.
  n.Emit.CRT = TdfeCRT::crtRegimeNormal;
  // The bound must equal the item count given to PreencherNota above.
  for (int i = 0; i < 2; ++i) {
    auto& imp = n.Det.Items(i).Imposto;
    imp.ICMS.CST = TdfeCSTIcms::cst00;
    imp.ICMS.modBC = TdfeDeterminacaoBaseIcms::dbiValorOperacao;
    // Each tax is worked out on a base of 3.00: ICMS 18% = 0.54, IPI 10% = 0.30, and PIS 1.65% =
    // 0.0495, rounded to 0.05.
    imp.ICMS.vBC = C(3);
    imp.ICMS.pICMS = C(18);
    imp.ICMS.vICMS = C(0.54);
    imp.IPI.CST = TdfeCstIpi::ipi50;
    imp.IPI.vBC = C(3);
    imp.IPI.pIPI = C(10);
    imp.IPI.vIPI = C(0.3);
    imp.PIS.CST = TdfeCstPis::pis01;
    imp.PIS.vBC = C(3);
    imp.PIS.pPIS = C(1.65);
    imp.PIS.vPIS = C(0.05);
  }
  // Typed in by hand as twice the item values: 2 x 3.00 = 6.00, 2 x 0.54 = 1.08, 2 x 0.30 = 0.60
  // and 2 x 0.05 = 0.10. A change to the loop above has to be carried over here.
  auto& tot = n.Total.ICMSTot;
  tot.vBC = C(6);
  tot.vICMS = C(1.08);
  tot.vIPI = C(0.6);
  tot.vPIS = C(0.1);
  // 6.00 of goods plus 0.60 of IPI. ICMS and PIS are already within the price and are not added.
  tot.vNF = C(6.6);
  n.Transp.modFrete = TdfeModalidadeFrete::mfContaEmitente;
  n.Transp.Transporta.CNPJCPF = "11222333000181";
  n.Transp.Transporta.xNome = "Transportes Exemplo";
  n.Transp.Transporta.IE = "ISENTO";
  n.Transp.Transporta.UF = "SP";
  n.Transp.veicTransp.placa = "ABC1D23";
  n.Transp.veicTransp.UF = "SP";
  auto& vol = n.Transp.Vol.New();
  vol.qVol = 2;
  vol.esp = "CAIXA";
  // Net weight, kept below the gross weight of the next line.
  vol.pesoL = C(10.5);
  vol.pesoB = C(11);
  vol.Lacres.New().nLacre = "L1";
  n.Cobr.Fat.nFat = "1";
  // Original and net value are equal because there is no discount. The same 6.60 returns in the
  // single duplicate and in the payment, so the three must change together with vNF.
  n.Cobr.Fat.vOrig = n.Cobr.Fat.vLiq = C(6.6);
  auto& dup = n.Cobr.Dup.New();
  dup.nDup = "001";
  // Year, month and day come first and the time parts are zero: midnight on 10 June 2024.
  dup.dVenc = EncodeDateTime(DateParts{2024, 6, 10, 0, 0, 0, 0});
  dup.vDup = C(6.6);
  // Overwrites the payment the base note already has instead of adding one, so the bank slip is
  // the first entry and covers the full 6.60.
  n.pag.Items(0).tPag = TdfeFormaPagamento::fpBoletoBancario;
  // Payment in instalments, in keeping with the duplicate that falls due later.
  n.pag.Items(0).indPag = TdfeIndicadorPagamento::ipPrazo;
  n.pag.Items(0).vPag = C(6.6);
}

}  // namespace vx::invoice::test_nfe
