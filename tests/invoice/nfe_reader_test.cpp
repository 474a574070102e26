// The NF-e reader: the complete notes of the writer tests read back and written again group
// for group, official-shaped notes of layouts 4.00, 3.10 and 2.00 (signed here by xmlsec1
// with the test certificate, checked by xmllint where the schema is shipped), the frame's
// refusals and the reading rules of single fields.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "invoice/component/dfe_util.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/component/zuzi_nfe.h"
#include "invoice/model_arvore.h"
#include "invoice/nfe_writer_fixture.h"
#include "invoice/xml/nfe_reader.h"
#include "support/test_certificates.h"
#include "support/test_support.h"
#include "validation/validador.h"

namespace vx::invoice {
namespace {

using namespace test_nfe;
using platform::DecodeDateTime;

// xmlsec1 is told which attribute is an ID by the qualified name of its element, so this namespace
// goes in front of ":infNFe" when a note is signed and when it is verified.
const std::string kNsNFe = "http://www.portalfiscal.inf.br/nfe";
// The 44 digits of the key alone. The Id attribute carries them after "NFe" and the signature
// reference after "#NFe"; infNFe.ID is compared without any prefix.
const char* const kChaveLida = "35240511222333000181550010000012341123456789";

// From the first start tag of the group to the end of its last closing tag: every
// occurrence of a repeated group together.
std::string Grupos(const std::string& xml, const std::string& tag) {
  // The name has to be followed by a closing bracket or a blank, so a search for det does not stop
  // at detPag or detExport.
  size_t i = xml.find("<" + tag + ">");
  // npos is the largest size_t, so the minimum picks the form that was found, or the earlier one
  // when both were. It stays npos only when neither occurs.
  i = std::min(i, xml.find("<" + tag + " "));
  // The last closing tag, not the first, is what takes in all repetitions of a group, together
  // with whatever stands between them.
  const size_t j = xml.rfind("</" + tag + ">");
  // An absent group gives an empty string, which the round trip takes as "missing". A closing tag
  // before the opening one counts as absent too, and the length computed below would wrap around
  // without that test.
  if (i == std::string::npos || j == std::string::npos || j < i) return {};
  // The 3 stands for the two characters before the name and the one after it in the closing tag,
  // so the cut ends right behind that tag.
  return xml.substr(i, j + tag.size() + 3 - i);
}

// In the round trip the second text is written through this component and not through the TNFeW
// that made the first one. The settings therefore have to be in place before the note is loaded
// and written, or the two texts could differ for reasons that are not the reader's.
void ConfigurarComponente(TZUZiNFe& comp) {
  auto& cfg = comp.Configuracoes();
  cfg.WebServices().SetUF("SP");
  cfg.WebServices().TimeZoneConf.SetModoDeteccao(tzPorUF);
  cfg.RespTec().SetIdCSRT(1);
  cfg.RespTec().SetCSRT(kCSRT);
}

// The groups the reader takes back that the complete notes leave out.
void AcrescentarGruposNFe(TNFe& n) {
  // Two entries in NFref, one with a plain key and one with a producer's note, so that the
  // repeated group is read in both of its shapes.
  auto& ref = n.Ide.NFref.New();
  ref.refNFe = kChaveLida;
  auto& produtor = n.Ide.NFref.New().RefNFP;
  produtor.cUF = 35;
  produtor.AAMM = "2405";
  produtor.CNPJCPF = "11144477735";
  produtor.IE = "ISENTO";
  // Given without a leading zero because that is how the reader returns it: the case with two
  // NFref further down reads 04 and expects 4.
  produtor.modelo = "4";
  produtor.serie = 1;
  produtor.nNF = 10;
  n.Ide.indIntermed = TindIntermed::iiOperacaoComIntermediador;
  // A generic lambda fills both delivery places with the same data; only the document number
  // differs between the calls.
  auto local = [](auto& l, const std::string& doc) {
    l.CNPJCPF = doc;
    l.xNome = "Deposito";
    l.xLgr = "Rua C";
    l.nro = "1";
    l.xBairro = "Bairro";
    l.cMun = 3550308;
    l.xMun = "Sao Paulo";
    l.UF = "SP";
    // The postal code is held as a number, so 01003000 stands here without its leading zero.
    l.CEP = 1003000;
    l.cPais = 1058;
    l.xPais = "BRASIL";
    l.fone = "1144445555";
    l.Email = "deposito@example.com";
    l.IE = "110042490114";
  };
  // One place gets a 14-digit number and the other an 11-digit one, so both kinds of CNPJCPF pass
  // through writer and reader. The two autXML entries below do the same.
  local(n.Retirada, "11222333000181");
  local(n.Entrega, "11144477735");
  n.autXML.New().CNPJCPF = "11222333000181";
  n.autXML.New().CNPJCPF = "11144477735";
  n.Total.ISSQNtot.vServ = C(10);
  n.Total.ISSQNtot.vBC = C(10);
  n.Total.ISSQNtot.vISS = C(0.5);
  n.Total.ISSQNtot.dCompet = EncodeDateTime(DateParts{2024, 5, 10, 0, 0, 0, 0});
  n.Total.ISSQNtot.cRegTrib = TdfeRegTribISSQN::RTISSEstimativa;
  n.Total.retTrib.vBCIRRF = C(10);
  n.Total.retTrib.vIRRF = C(1.5);
  auto& rt = n.Transp.retTransp;
  rt.vServ = C(5);
  rt.vBCRet = C(5);
  rt.pICMSRet = C(12);
  rt.vICMSRet = C(0.6);
  rt.CFOP = "5352";
  rt.cMunFG = 3550308;
  auto& reboque = n.Transp.Reboque.New();
  reboque.placa = "XYZ9A87";
  reboque.UF = "SP";
  auto& fisco = n.InfAdic.obsFisco.New();
  fisco.xCampo = "Lei";
  // The ampersand has to be escaped when written and turned back when read. If either side missed
  // it, the byte comparison of the round trip would fail here.
  fisco.xTexto = "Art. 1 & 2";
  auto& proc = n.InfAdic.procRef.New();
  proc.nProc = "123";
  proc.indProc = TdfeIndicadorProcesso::ipJusticaFederal;
  n.infIntermed.CNPJ = "11222333000181";
  n.infIntermed.idCadIntTran = "loja-1";
  n.exporta.UFSaidaPais = "SP";
  n.exporta.xLocExporta = "Santos";
  n.exporta.xLocDespacho = "Porto";
  n.compra.xPed = "P-77";
  auto& c = n.cana;
  c.safra = "2023/2024";
  c.ref = "05/2024";
  auto& dia = c.fordia.New();
  dia.dia = 3;
  dia.qtde = C(10.5);
  // These three are given as plain numbers instead of through C(). All are exact in binary and
  // they agree with each other: 100.25 + 50 = 150.25.
  c.qTotMes = 100.25;
  c.qTotAnt = 50;
  c.qTotGer = 150.25;
  auto& deduc = c.deduc.New();
  deduc.xDed = "Taxa";
  deduc.vDed = C(1);
  // The amounts fit together: 10 less the single deduction of 1 leaves 9.
  c.vFor = C(10);
  c.vTotDed = C(1);
  c.vLiqFor = C(9);
}

// Another note's key with its check digit, for the groups that carry one.
std::string ChaveValida() {
  // 43 digits; GerarDigito computes the 44th from them. It is a different key from kChaveLida, so
  // a mix-up between the note's own key and a referenced one would show.
  const std::string base = "3524051122233300018155001000000999100000001";
  int digito = 0;
  // EXPECT and not ASSERT, because ASSERT leaves the function with a bare return and this one has
  // to return a string.
  EXPECT_TRUE(GerarDigito(digito, base));
  return base + static_cast<char>('0' + digito);
}

// A RECOPI number with both of its check digits.
std::string RecopiValido() {
  // 18 digits to begin with: 20240510 and ten more.
  std::string n = "202405101234567890";
  // The order matters. The first digit is computed over positions 1 to 18 and appended, and the
  // second is then computed over 1 to 19, so it covers the first one too. The result has 20
  // digits.
  n += validation::Modulo11(n, 1, 18);
  n += validation::Modulo11(n, 1, 19);
  return n;
}

// An NF-e whose six items carry every product group the writer writes: codes, NVE, tax
// credit, import declaration with additions, export details, lots, a vehicle, a medicine,
// weapons, two fuels and a RECOPI, with the item's text, returned goods and observations.
void MontarProdutos(TNFe& n) {
  // Six items, because the code below addresses Items(0) to Items(5); a smaller count here would
  // put the later ones out of range.
  PreencherNota(n, 55, 6);
  CompletarNota(n);
  PreencherDestinatario(n);
  // Midnight, since the dates that use it are written as plain dates and a time of day would be
  // lost on the way back.
  const auto data = EncodeDateTime(DateParts{2024, 4, 2, 0, 0, 0, 0});
  auto& p = n.Det.Items(0).Prod;
  // The number has a valid EAN-13 check digit: 22 from the odd places plus 3 x 17 from the even
  // ones makes 73, and 7 more gives 80.
  p.cEAN = p.cEANTrib = "7891000315507";
  p.cBarra = p.cBarraTrib = "ABC-123";
  p.NVE.New().NVE = "AB0001";
  p.NVE.New().NVE = "AB0002";
  p.CEST = "0100100";
  p.indEscala = TdfeIndEscala::ieNaoRelevante;
  p.CNPJFab = "11222333000181";
  p.cBenef = "SP123456";
  auto& cred = p.CredPresumido.New();
  cred.cCredPresumido = "SP654321";
  cred.pCredPresumido = 1.5;
  cred.vCredPresumido = 0.05;
  p.EXTIPI = "01";
  p.vFrete = C(1);
  p.vSeg = C(0.5);
  p.vDesc = C(0.25);
  p.vOutro = C(0.1);
  auto& di = p.DI.New();
  di.nDi = "2401234567";
  di.dDi = di.dDesemb = data;
  di.xLocDesemb = "Santos";
  di.UFDesemb = "SP";
  di.tpViaTransp = TdfeTipoViaTransp::tvMaritima;
  di.vAFRMM = C(10);
  di.tpIntermedio = TdfeTipoIntermedio::tiContaOrdem;
  di.CNPJ = "11222333000181";
  di.UFTerceiro = "RJ";
  di.cExportador = "EXP-1";
  // Both additions share nAdicao 1 and differ in nSeqAdi, maker and discount (0.50 and 1.00), so
  // swapped or merged entries would change the text written again.
  for (int k = 1; k <= 2; ++k) {
    auto& adi = di.adi.New();
    adi.nAdicao = 1;
    adi.nSeqAdi = k;
    adi.cFabricante = "FAB-" + std::to_string(k);
    adi.vDescDI = C(0.5 * k);
  }
  for (int k = 1; k <= 2; ++k) {
    auto& e = p.detExport.New();
    e.nRE = "000000000000";
    // The referenced key is built with its right check digit, because the round trip expects a
    // list of alerts that stays empty.
    e.chNFe = ChaveValida();
    e.qExport = C(1.5 * k);
  }
  p.xPed = "P-1";
  p.nItemPed = "1";
  p.nFCI = "B01F70AF-10BF-4B1F-848C-65FF57F616FE";
  for (int k = 1; k <= 2; ++k) {
    auto& r = p.rastro.New();
    r.nLote = "L" + std::to_string(k);
    r.qLote = C(1.5);
    r.dFab = data;
    r.dVal = EncodeDateTime(DateParts{2026, 4, 2, 0, 0, 0, 0});
    r.cAgreg = "AG" + std::to_string(k);
  }
  // The layout lets an item carry just one of vehicle, medicine, weapons, fuel and RECOPI number.
  // That is why the vehicle stays on the first item and the others are spread over the five that
  // follow.
  auto& v = p.veicProd;
  v.tpOP = TdfeTipoOperacao::toVendaConcessionaria;
  v.chassi = "9BWZZZ377VT004251";
  v.cCor = "PR01";
  v.xCor = "PRETO";
  v.pot = "110";
  v.Cilin = "1598";
  v.pesoL = "1234.5";
  v.pesoB = "1300";
  v.nSerie = "123";
  v.tpComb = "16";
  v.nMotor = "M123";
  v.CMT = "1.8";
  v.dist = "2600";
  v.anoMod = 2025;
  v.anoFab = 2023;
  v.tpPint = "M";
  v.tpVeic = 6;
  v.espVeic = 1;
  v.VIN = "N";
  v.condVeic = TdfeCondicaoVeiculo::cvAcabado;
  v.cMod = "123456";
  v.cCorDENATRAN = "02";
  v.lota = 5;
  v.tpRest = 0;
  auto& item = n.Det.Items(0);
  item.infAdProd = "Lote especial";
  item.pDevol = C(100);
  item.vIPIDevol = C(0.3);
  item.obsCont.xCampo = "Campo";
  // Another ampersand, this time in the text of an observation whose xCampo is an attribute and
  // whose xTexto is an element.
  item.obsCont.xTexto = "Texto & mais";
  item.obsFisco.xCampo = "Fisco";
  item.obsFisco.xTexto = "Nota";

  auto& med = n.Det.Items(1).Prod.med.New();
  med.cProdANVISA = "ISENTO";
  med.xMotivoIsencao = "Uso hospitalar";
  med.vPMC = C(12.34);

  // Two weapons in one item with different types and numbers, so the order of the repeated group
  // is checked along with its content.
  for (int k = 1; k <= 2; ++k) {
    auto& a = n.Det.Items(2).Prod.arma.New();
    a.tpArma = k == 1 ? TdfeTipoArma::taUsoPermitido : TdfeTipoArma::taUsoRestrito;
    a.nSerie = "S" + std::to_string(k);
    a.nCano = "C" + std::to_string(k);
    a.descr = "Pistola";
  }

  auto& c = n.Det.Items(3).Prod.comb;
  c.cProdANP = 820101034;
  c.descANP = "OLEO DIESEL B S10 - COMUM";
  c.CODIF = "123456";
  c.qTemp = C(2.5);
  c.UFcons = "SP";
  // The amounts agree: 2 units at 0.10 make 0.20. The pump meter below moves by the same 2, from
  // 1000.5 to 1002.5.
  c.CIDE.qBCProd = C(2);
  c.CIDE.vAliqProd = C(0.1);
  c.CIDE.vCIDE = C(0.2);
  c.encerrante.nBico = 1;
  c.encerrante.nBomba = 2;
  c.encerrante.nTanque = 3;
  c.encerrante.vEncIni = C(1000.5);
  c.encerrante.vEncFin = C(1002.5);
  c.pBio = C(12);
  // Two origins, one domestic with 60 and one imported with 40, so the shares add up to 100.
  for (int k = 0; k < 2; ++k) {
    auto& o = c.origComb.New();
    o.indImport = k == 0 ? TindImport::iiNacional : TindImport::iiImportado;
    o.cUFOrig = 35;
    o.pOrig = C(k == 0 ? 60 : 40);
  }

  // A second fuel on its own item, for the gas percentages and vPart that the diesel item does not
  // fill.
  auto& glp = n.Det.Items(4).Prod.comb;
  glp.cProdANP = 210203001;
  glp.descANP = "GLP";
  glp.pGLP = C(100);
  glp.pGNn = C(98.5);
  glp.pGNi = C(1.5);
  glp.vPart = C(5);
  glp.UFcons = "SP";

  n.Det.Items(5).Prod.nRECOPI = RecopiValido();
  // Accented letters, an ampersand and angle brackets in one name, so both UTF-8 and the escaping
  // of markup characters have to survive the round trip unchanged.
  n.Det.Items(5).Prod.xProd = "Açúcar & Café <500g>";
}

// An NF-e whose items carry every ICMS form the writer's table writes for the regime,
// cycling through the PIS and COFINS forms and the IPI ones (none, by rate, not taxed, by
// quantity), with substitution PIS and COFINS, import tax, the destination state's share
// and, in the normal regime, a service item.
void MontarImpostos(TNFe& n, TdfeCRT crt) {
  // Takes from the writer's table the cases of this regime that need no special options, write a
  // group and raise no alert. An alerting case would fail the round trip, which wants an empty
  // list, and one that writes nothing would leave its item without an ICMS group.
  std::vector<CasoICMS> icms;
  for (auto& c : CasosICMS())
    if (c.crt == crt && !c.opcoes && !c.esperado.empty() && c.alerta.empty() &&
        !c.esperado.starts_with("<ICMS><ICMS80>"))  // a form the layout has dropped
      icms.push_back(c);
  // PIS codes for which the writer writes a group. The items take them in turn, so the list may be
  // shorter or longer than the list of ICMS forms.
  std::vector<TdfeCstPis> pis;
  for (const auto& c : CasosPIS())
    if (!c.esperado.empty()) pis.push_back(c.cst);
  // The service item comes last and gets no ICMS from the loop below, which runs over icms.size()
  // items. With 20 forms there would be 21 items and ISSQN on Items(20).
  const bool servico = crt == TdfeCRT::crtRegimeNormal;
  PreencherNota(n, 55, static_cast<int>(icms.size()) + (servico ? 1 : 0));
  CompletarNota(n);
  PreencherDestinatario(n);
  // The ICMS forms were picked for this regime, so the issuer has to declare the same one.
  n.Emit.CRT = crt;
  for (size_t i = 0; i < icms.size(); ++i) {
    auto& imp = n.Det.Items(static_cast<int>(i)).Imposto;
    auto& icmsItem = imp.ICMS;
    icms[i].preencher(icmsItem);
    // The table's values for the sharing form are overwritten here after preencher has run, so
    // this block has to stay behind that call.
    if (icmsItem.CST == TdfeCSTIcms::cstPart10 || icmsItem.CST == TdfeCSTIcms::cstPart90) {
      // The sharing form with every value the layout asks of it.
      icmsItem.modBC = TdfeDeterminacaoBaseIcms::dbiValorOperacao;
      icmsItem.vBC = C(100);
      icmsItem.pICMS = C(18);
      icmsItem.vICMS = C(18);
      icmsItem.modBCST = TdfeDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
      icmsItem.vBCST = C(140);
      icmsItem.pICMSST = C(18);
      icmsItem.vICMSST = C(7.2);
      icmsItem.pBCOp = C(100);
      icmsItem.UFST = "RJ";
    }
    imp.vTotTrib = C(0.5);
    imp.PIS.CST = pis[i % pis.size()];
    // The cast works by position: it relies on TdfeCstPis and TdfeCstCofins listing their codes in
    // the same order. A code inserted into one of them alone would give the items a COFINS form
    // that does not match their PIS form.
    imp.COFINS.CST = static_cast<TdfeCstCofins>(imp.PIS.CST);
    // Items 0, 4, 8 have no IPI, items 1, 5, 9 have it by rate (10% of 3 is 0.30), items 2, 6, 10
    // are not taxed and items 3, 7, 11 have it by quantity (2 x 0.50 is 1.00).
    switch (i % 4) {
      case 1:
        imp.IPI.CST = TdfeCstIpi::ipi50;
        imp.IPI.vBC = C(3);
        imp.IPI.pIPI = C(10);
        imp.IPI.vIPI = C(0.3);
        break;
      case 2: imp.IPI.CST = TdfeCstIpi::ipi53; break;
      case 3:
        imp.IPI.CST = TdfeCstIpi::ipi99;
        imp.IPI.qUnid = C(2);
        imp.IPI.vUnid = C(0.5);
        imp.IPI.vIPI = C(1);
        break;
      default: break;
    }
  }
  // The groups from here on sit on Items(0), Items(1) and Items(2), so at least three items are
  // needed. 3 at 1.65% is 0.0495, rounded to 0.05, and 3 at 7.6% is 0.228, rounded to 0.23.
  auto& st = n.Det.Items(0).Imposto;
  st.PISST.vBc = C(3);
  st.PISST.pPis = C(1.65);
  st.PISST.vPIS = C(0.05);
  st.PISST.indSomaPISST = TIndSomaPISST::ispPISSTCompoe;
  st.COFINSST.vBC = C(3);
  st.COFINSST.pCOFINS = C(7.6);
  st.COFINSST.vCOFINS = C(0.23);
  // Deliberately the opposite answer to the one given for PISST, so both values of the indicator
  // are written and read.
  st.COFINSST.indSomaCOFINSST = TIndSomaCOFINSST::iscCOFINSSTNaoCompoe;
  auto& importado = n.Det.Items(1);
  // A CFOP that begins with 3 marks goods coming in from abroad, which goes with the import tax on
  // this item.
  importado.Prod.CFOP = "3102";
  importado.Imposto.II.vBc = C(3);
  importado.Imposto.II.vDespAdu = C(1);
  importado.Imposto.II.vII = C(0.6);
  importado.Imposto.II.vIOF = C(0.1);
  // The share is 3 x (18% - 12%) = 0.18, and 100% of it goes to the destination state.
  auto& dest = n.Det.Items(2).Imposto.ICMSUFDest;
  dest.vBCUFDest = C(3);
  dest.pICMSUFDest = C(18);
  dest.pICMSInter = C(12);
  dest.pICMSInterPart = C(100);
  dest.vICMSUFDest = C(0.18);
  if (servico) {
    // The added last item. 3 at 5% gives 0.15.
    auto& iss = n.Det.Items(n.Det.Count() - 1).Imposto.ISSQN;
    iss.vBC = C(3);
    iss.vAliq = C(5);
    iss.vISSQN = C(0.15);
    iss.cMunFG = 3550308;
    iss.cListServ = "14.01";
    iss.indISS = TdfeindISS::iiExigivel;
    iss.indIncentivo = TdfeindIncentivo::iiNao;
  }
}

// Where two texts part, with some of each around that place.
std::string Diferenca(const std::string& a, const std::string& b) {
  // Stops at the first differing byte, or at the end of the shorter text when one is the beginning
  // of the other.
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // Starts 120 bytes earlier, or at the beginning if there are fewer. For texts that part at 500
  // the excerpts run from 380 to 619. As d never exceeds either length, substr cannot throw.
  const size_t d = i < 120 ? 0 : i - 120;
  return "they part at " + std::to_string(i) + ":\n" + a.substr(d, 240) + "\n----\n" + b.substr(d, 240);
}

// Fills in the answer that authorizes the note. It copies the key and the digest of the signature,
// so the note has to be signed before this is called.
void Autorizar(TNFe& n) {
  auto& p = n.procNFe;
  p.tpAmb = TdfeTipoAmbiente::taHomologacao;
  p.verAplic = "SP_NFE_PL009_V4";
  p.chNFe = n.infNFe.ID();
  p.dhRecbto = EncodeDateTime(DateParts{2024, 5, 10, 10, 21, 35, 0});
  p.nProt = "135240000012345";
  p.digVal = n.signature.DigestValue;
  p.cStat = 100;
  p.xMotivo = "Autorizado o uso da NF-e";
}

// Each case goes the whole way: fill a note, write and sign it, load the text into a new
// component, write it again and compare. A field the reader loses, changes or puts in the wrong
// place shows up as a difference in bytes.
TEST(NFeReaderRoundTrip, SignedNotesLoadedIntoAFreshNoteAreWrittenAgainByteForByte) {
  struct Caso {
    const char* nome;
    std::function<void(TNFe&)> montar;
    std::vector<std::string> grupos;  // groups the note must carry
    const char* esquema;              // empty: the shipped schema does not know a group of it
  };
  const std::vector<Caso> casos = {
      {"NFC-e", MontarNFCeCompleta,
       {"ide", "emit", "det", "total", "transp", "pag", "infAdic", "infRespTec", "infNFeSupl", "Signature"},
       "nfe_v4.00.xsd"},
      {"NF-e",
       [](TNFe& n) {
         MontarNFeCompleta(n);
         AcrescentarGruposNFe(n);
       },
       {"ide", "emit", "dest", "retirada", "entrega", "autXML", "det", "total", "transp", "cobr", "pag",
        "infIntermed", "infAdic", "exporta", "compra", "cana", "infRespTec", "Signature", "protNFe"},
       "procNFe_v4.00.xsd"},
      {"NFC-e with an animal transit guide",
       [](TNFe& n) {
         MontarNFCeCompleta(n);
         auto& guia = n.agropecuario.guiaTransito;
         guia.tpGuia = TtpGuia::tpgGTA;
         guia.UFGuia = "SP";
         guia.serieGuia = "A";
         guia.nGuia = "123";
       },
       {"guiaTransito"}, ""},
      {"NF-e with pesticide prescriptions",
       [](TNFe& n) {
         MontarNFeCompleta(n);
         for (const char* receituario : {"R-1", "R-2"}) {
           auto& d = n.agropecuario.defensivo.New();
           d.nReceituario = receituario;
           d.CPFRespTec = "11144477735";
         }
       },
       {"defensivo"}, ""},
      {"every product group", MontarProdutos,
       {"NVE", "gCred", "DI", "adi", "detExport", "exportInd", "rastro", "veicProd", "med", "arma", "comb", "CIDE",
        "encerrante", "origComb", "nRECOPI", "infAdProd", "impostoDevol", "obsItem"},
       "nfe_v4.00.xsd"},
      {"every tax form, normal regime", [](TNFe& n) { MontarImpostos(n, TdfeCRT::crtRegimeNormal); },
       {"ICMS00", "ICMS10", "ICMS20", "ICMS30", "ICMS40", "ICMS51", "ICMS60", "ICMS70", "ICMS90", "ICMSPart",
        "ICMSST", "ICMS02", "ICMS15", "ICMS53", "IPITrib", "IPINT", "II", "PISAliq", "PISQtde", "PISNT", "PISOutr",
        "PISST", "COFINSAliq", "COFINSQtde", "COFINSNT", "COFINSOutr", "COFINSST", "ICMSUFDest", "ISSQN"},
       "nfe_v4.00.xsd"},
      {"every tax form, Simples Nacional", [](TNFe& n) { MontarImpostos(n, TdfeCRT::crtSimplesNacional); },
       {"ICMS61", "ICMSSN101", "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500", "ICMSSN900"}, "nfe_v4.00.xsd"},
  };
  // A case only has to list its groups and a schema; the steps are the same for each one.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TNFe n;
    caso.montar(n);
    TNFeW w(n);
    PreencherRespTec(n, w);
    std::string xml = EscreverAssinado(n, w);
    // protNFe as the last group is the switch for this branch, so a new case with a protocol has
    // to name it at the end of its list.
    if (caso.grupos.back() == "protNFe") {
      Autorizar(n);
      // The same writer runs again now that the note holds a protocol. The signature made before
      // is still in the note and is written along with it; the group list of this case asks for
      // both.
      ASSERT_TRUE(w.GerarXml()) << testing::PrintToString(w.Gerador().ListaDeAlertas());
      xml = w.Gerador().ArquivoFormatoXML();
    }
    // The component puts the XML declaration in front of what it writes, so the expected text
    // needs the same one for the comparison.
    xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + xml;
    EXPECT_EQ(w.Gerador().ListaDeAlertas(), std::vector<std::string>{});
    // Without this check a group that the writer left out would be missing from both texts, and
    // the comparison would pass without having tested it.
    for (const auto& g : caso.grupos) EXPECT_FALSE(Grupos(xml, g).empty()) << g << " missing from\n" << xml;

    // A new component, so nothing in the second text can come from the note that was filled above.
    TZUZiNFe comp;
    ConfigurarComponente(comp);
    ASSERT_TRUE(comp.NotasFiscais().LoadFromString(xml));
    auto& nota = comp.NotasFiscais().Items(0);
    const std::string outra = nota.GerarXML();
    EXPECT_EQ(nota.Alertas(), "");
    // Compared with EXPECT_TRUE so that a failure prints the short excerpts of Diferenca instead
    // of two complete documents.
    EXPECT_TRUE(outra == xml) << Diferenca(xml, outra);
    ValidarEVerificar(outra, caso.nome, caso.esquema);
  }
}

// --- official-shaped notes -----------------------------------------------------------------

struct NotaOficial {
  std::string xml;  // signed, CR LF line ends
  std::string digest;
};

// The fixture signed by xmlsec1 with the test certificate; its line ends become CR LF
// again (the signature covers the parsed text, in which they are plain line feeds).
const NotaOficial& Assinada(const std::string& nome) {
  // Signing starts an external program, so each fixture is signed once per run. References into a
  // std::map stay valid when other entries are added, which lets callers keep the returned one. It
  // also lets a test compare a digest with the same signed text it has read.
  static std::map<std::string, NotaOficial> cache;
  if (auto it = cache.find(nome); it != cache.end()) return it->second;
  test::TempDir dir;
  const auto& cert = test::CertificadoCN();
  // No DTD is loaded, so xmlsec1 has to be told that Id on infNFe is an ID attribute; otherwise it
  // could not resolve the "#NFe..." reference of the signature.
  auto r = test::Run({"xmlsec1", "--sign", "--pkcs12", cert.Pfx, "--pwd", cert.Senha, "--id-attr:Id",
                      kNsNFe + ":infNFe", "--output", dir / "assinada.xml", VX_SOURCE_DIR + "/tests/fixtures/nfe/" + nome});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  std::string xml;
  // Each CR is dropped first and one is put before every LF. That way lines ending in LF and lines
  // already ending in CR LF both come out with exactly one CR LF.
  for (char c : test::ReadFile(dir / "assinada.xml")) {
    if (c == '\r') continue;
    if (c == '\n') xml += '\r';
    xml += c;
  }
  // The assignment yields the element stored in the map, so the reference returned is to the cache
  // and not to a temporary.
  return cache[nome] = {xml, Entre(xml, "<DigestValue>", "</DigestValue>")};
}

// Checks the inputs themselves with outside tools and without the reader. If this fails together
// with the tests below, the fixtures or the tools are the first place to look.
TEST(NFeReaderOfficial, SignedFixturesMeetTheirSchemaAndVerify) {
  const struct {
    const char* arquivo;
    const char* esquema;  // empty: no schema of that layout is shipped
  } casos[] = {
      {"nfeproc_4.00.xml", "procNFe_v4.00.xsd"},
      {"nfe_3.10.xml", "nfe_v3.10.xsd"},
      {"nfe_2.00.xml", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    const auto& nota = Assinada(caso.arquivo);
    // The later tests count on CR LF between the tags, as that is part of what the reader has to
    // cope with.
    ASSERT_NE(nota.xml.find("\r\n"), std::string::npos);
    ASSERT_FALSE(nota.digest.empty());
    test::TempDir dir;
    test::WriteFile(dir / "nota.xml", nota.xml);
    if (*caso.esquema) {
      auto r = test::Run({"xmllint", "--noout", "--schema", VX_SOURCE_DIR + "/schemas/nfe/" + caso.esquema, dir / "nota.xml"});
      EXPECT_EQ(r.ExitCode, 0) << r.Err;
    }
    auto r = test::Run({"xmlsec1", "--verify", "--id-attr:Id", kNsNFe + ":infNFe", "--pubkey-cert-pem",
                        test::CertificadoCN().CertPem, dir / "nota.xml"});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
  }
}

// Replaces the first occurrence only. A text that is not found is reported, because the case would
// otherwise run on the unchanged fixture and seem to test something it does not.
std::string Substituir(std::string s, const std::string& de, const std::string& para) {
  const auto i = s.find(de);
  EXPECT_NE(i, std::string::npos) << de;
  if (i != std::string::npos) s.replace(i, de.size(), para);
  return s;
}

// Year, month, day, hour, minute and second.
std::vector<int> DataHora(platform::TDateTime d) {
  const auto p = DecodeDateTime(d);
  return {p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second};
}

// The same reader picks different elements according to versao. Each note is filled beforehand
// with values that the document does not have, so a case can tell a field that was read or reset
// from one that the layout leaves alone.
TEST(NFeReaderOfficial, LayoutsChooseTheirElements) {
  const struct {
    const char* nome;
    std::function<std::string()> xml;
    std::function<void(const TNFe&)> confere;
  } casos[] = {
      {"4.00 nfeProc: date-time, intermediary indicator, two detPag and the change, protocol",
       [] { return Assinada("nfeproc_4.00.xml").xml; },
       [](const TNFe& n) {
         EXPECT_DOUBLE_EQ(n.infNFe.Versao, 4.0);
         EXPECT_EQ(n.infNFe.ID(), kChaveLida);
         EXPECT_EQ(DataHora(n.Ide.dEmi), (std::vector<int>{2024, 5, 10, 10, 20, 30}));
         EXPECT_EQ(n.Ide.indIntermed, TindIntermed::iiOperacaoSemIntermediador);
         // Two, not three: the payment put in before reading has been removed.
         ASSERT_EQ(n.pag.Count(), 2);
         EXPECT_EQ(n.pag.Items(0).tPag, TdfeFormaPagamento::fpDinheiro);
         EXPECT_EQ(n.pag.Items(1).vPag, C(7));
         EXPECT_EQ(n.pag.Items(1).tBand, TdfeBandeiraCartao::bcMasterCard);
         EXPECT_EQ(n.pag.Items(1).cAut, "A1B2C3");
         EXPECT_EQ(n.pag.vTroco, C(5));
         EXPECT_EQ(n.procNFe.nProt, "135240000012345");
         EXPECT_EQ(n.procNFe.cStat, 100);
         EXPECT_EQ(n.procNFe.Versao, "4.00");
         EXPECT_EQ(DataHora(n.procNFe.dhRecbto), (std::vector<int>{2024, 5, 10, 10, 21, 35}));
         EXPECT_EQ(n.Emit.xNome, "A & B Comercio Ltda");
         EXPECT_EQ(n.Dest.CNPJCPF, "11144477735");
         EXPECT_EQ(n.Dest.indIEDest, TdfeindIEDest::inNaoContribuinte);
         EXPECT_EQ(n.Total.ICMSTot.vICMS, C(1.8));
         EXPECT_EQ(n.signature.URI, std::string("#NFe") + kChaveLida);
         EXPECT_EQ(n.signature.DigestValue, Assinada("nfeproc_4.00.xml").digest);
         ASSERT_EQ(n.Det.Count(), 2);
         EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.vICMS, C(1.8));
         EXPECT_EQ(n.Det.Items(1).Prod.nItem, 2);
       }},
      {"3.10: date-time, no intermediary indicator, each pag one payment, change untouched, QR code in CDATA",
       [] {
         // The indicator 0 is put into a 3.10 note on purpose. Read as in 4.00 it would give
         // iiOperacaoSemIntermediador, so finding the earlier value afterwards shows that this
         // layout does not look at it.
         return Substituir(Assinada("nfe_3.10.xml").xml, "<indPres>1</indPres>",
                           "<indPres>1</indPres><indIntermed>0</indIntermed>");
       },
       [](const TNFe& n) {
         EXPECT_EQ(DataHora(n.Ide.dEmi), (std::vector<int>{2015, 4, 20, 14, 5, 9}));
         EXPECT_EQ(n.Ide.indIntermed, TindIntermed::iiOperacaoComIntermediador);
         ASSERT_EQ(n.pag.Count(), 2);
         EXPECT_EQ(n.pag.Items(1).tPag, TdfeFormaPagamento::fpCartaoDebito);
         EXPECT_EQ(n.pag.Items(1).vPag, C(2.5));
         EXPECT_EQ(n.pag.Items(1).CNPJ, "11222333000181");
         // In this layout each pag is one payment and the change is not read, so the 9.99 set
         // before remains.
         EXPECT_EQ(n.pag.vTroco, C(9.99));
         EXPECT_TRUE(n.infNFeSupl.qrCode.starts_with("https://www.homologacao.nfce.fazenda.sp.gov.br/"));
         EXPECT_TRUE(n.infNFeSupl.qrCode.ends_with("0123456789ABCDEF0123456789ABCDEF01234567"));
         // The address stands in a CDATA section, so its parameters are joined by plain ampersands
         // and have to arrive that way.
         EXPECT_EQ(n.infNFeSupl.qrCode.find("&amp;"), std::string::npos);
         ASSERT_EQ(n.Det.Count(), 1);
         EXPECT_EQ(n.Det.Items(0).Prod.vProd, C(12.5));
         EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.CSOSN, TdfeCSOSNIcms::csosn102);
       }},
      {"2.00: date with the exit time, payments untouched",
       [] { return Assinada("nfe_2.00.xml").xml; },
       [](const TNFe& n) {
         // This layout gives the issue date without a time, so it reads as midnight.
         EXPECT_EQ(DataHora(n.Ide.dEmi), (std::vector<int>{2011, 3, 15, 0, 0, 0}));
         // Date and time of exit are separate fields. A TDateTime counts days, with the time as a
         // fraction, so the sum joins them: 08:30:15 is 30615 of 86400 seconds, about 0.3543 of a
         // day.
         EXPECT_EQ(DataHora(platform::TDateTime(n.Ide.dSaiEnt.Value + n.Ide.hSaiEnt.Value)),
                   (std::vector<int>{2011, 3, 16, 8, 30, 15}));
         EXPECT_EQ(n.Ide.cNF, 77);
         EXPECT_EQ(n.Ide.indPag, TdfeIndicadorPagamento::ipPrazo);
         // The payment placed there before reading is still the only one, because layout 2.00 does
         // not touch the list.
         ASSERT_EQ(n.pag.Count(), 1);
         EXPECT_EQ(n.pag.Items(0).xPag, "antes");
         EXPECT_EQ(n.pag.vTroco, C(9.99));
         ASSERT_EQ(n.Cobr.Dup.Count(), 1);
         EXPECT_EQ(n.Cobr.Dup.Items(0).vDup, C(100));
         ASSERT_EQ(n.Det.Count(), 1);
         EXPECT_EQ(n.Det.Items(0).Prod.cProd, "001");
         EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.vICMS, C(18));
       }},
      {"versao and nItem in single quotes",
       [] {
         // Here the note's only item is in single quotes. A document that mixes both kinds between
         // its items is refused, as the test of item numbers further down shows.
         return Substituir(Substituir(Assinada("nfe_3.10.xml").xml, "versao=\"3.10\"", "versao='3.10'"),
                           "nItem=\"1\"", "nItem='1'");
       },
       [](const TNFe& n) {
         EXPECT_DOUBLE_EQ(n.infNFe.Versao, 3.1);
         EXPECT_EQ(n.Ide.nNF, 321);
         ASSERT_EQ(n.Det.Count(), 1);
         EXPECT_EQ(n.Det.Items(0).Prod.nItem, 1);
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TZUZiNFe comp;
    auto& nota = comp.NotasFiscais().Add();
    // The marks the cases look for afterwards: "antes" and 9.99 show whether payments and change
    // were touched, and the indicator whether it was read.
    nota.NFe().pag.New().xPag = "antes";
    nota.NFe().pag.vTroco = C(9.99);
    nota.NFe().Ide.indIntermed = TindIntermed::iiOperacaoComIntermediador;
    nota.LerXML(caso.xml());
    caso.confere(nota.NFe());
  }
}

TEST(NFeReaderOfficial, PrettyPrintedNfeProcReadsAsItsCompactForm) {
  const std::string bonito = Assinada("nfeproc_4.00.xml").xml;
  // The same document without the white space between one tag and the next.
  std::string compacto;
  // After a closing bracket the loop looks for the next character that is not white space. If that
  // is an opening bracket it jumps to just before it, and the loop's own step lands on it. White
  // space in front of real text is kept, since it belongs to the content.
  for (size_t i = 0; i < bonito.size(); ++i) {
    compacto += bonito[i];
    const size_t j = bonito[i] == '>' ? bonito.find_first_not_of(" \t\r\n", i + 1) : std::string::npos;
    if (j != std::string::npos && bonito[j] == '<') i = j - 1;
  }
  // More than 1000 characters must have gone, so the comparison below really is between two
  // different layouts of the text.
  ASSERT_LT(compacto.size() + 1000, bonito.size());

  TZUZiNFe comp;
  auto& lida = comp.NotasFiscais().Add();
  lida.LerXML(bonito);
  // lida is used again after this second Add, so the list has to keep references to its earlier
  // items valid.
  auto& compacta = comp.NotasFiscais().Add();
  compacta.LerXML(compacto);
  // Compares the two notes through their full descriptions, so a field that differs is found
  // without being named here.
  EXPECT_EQ(teste::DescreverTudo(compacta.NFe()), teste::DescreverTudo(lida.NFe()));

  // Equal descriptions would also come from two readings that are wrong in the same way, so values
  // of the second item are checked one by one.
  const TNFe& n = lida.NFe();
  ASSERT_EQ(n.Det.Count(), 2);
  const auto& d = n.Det.Items(1);
  EXPECT_EQ(d.Prod.CFOP, "5910");
  EXPECT_DOUBLE_EQ(d.Prod.vUnCom, 0.3333333333);
  EXPECT_EQ(d.Prod.IndTot, TdfeIndicadorTotal::itNaoSomaTotalNFe);
  EXPECT_EQ(d.Imposto.vTotTrib, C(0.15));
  EXPECT_EQ(d.Imposto.ICMS.orig, TdfeOrigemMercadoria::oeEstrangeiraImportacaoDireta);
  EXPECT_EQ(d.Imposto.ICMS.CST, TdfeCSTIcms::cst60);
  EXPECT_EQ(d.Imposto.ICMS.pST, C(18));
  EXPECT_EQ(d.Imposto.ICMS.vICMSSTRet, C(0.18));
  EXPECT_EQ(d.Imposto.IPI.CST, TdfeCstIpi::ipi53);
  EXPECT_EQ(d.Imposto.PIS.vAliqProd, C(0.01));
  EXPECT_EQ(d.Imposto.COFINS.vCOFINS, C(0.15));
  EXPECT_EQ(d.infAdProd, "Lote 7 - Validade 12/2025");
}

// --- frame and single fields ---------------------------------------------------------------

std::string Documento(const std::string& corpo, const std::string& versao = "4.00",
                      const std::string& id = std::string("NFe") + kChaveLida) {
  // The smallest frame the reader accepts: no declaration, no namespace and no nfeProc around it.
  // The id argument includes the "NFe" prefix, so a case can pass a key that is malformed.
  return "<NFe><infNFe versao=\"" + versao + "\" Id=\"" + id + "\">" + corpo + "</infNFe></NFe>";
}

// Reads into a note that may already hold values, without going through the component. Cases use
// this to see which members a missing group resets and which it leaves.
void Ler(TNFe& n, const std::string& xml) {
  TNFeR r(n);
  r.Leitor().SetArquivo(xml);
  EXPECT_TRUE(r.LerXml());
}

// The order is Id, then its digits, then versao, then the groups. The document says nNF 5 while
// the note holds 1, so a group read too early would be noticed.
TEST(NFeReaderFrame, KeyAndVersionAreCheckedBeforeAnyGroup) {
  const std::string ide = "<ide><nNF>5</nNF></ide>";
  const struct {
    const char* nome;
    std::string xml;
    const char* erro;
    const char* id;  // infNFe.ID afterwards
  } casos[] = {
      {"no Id", "<NFe><infNFe versao=\"4.00\">" + ide + "</infNFe></NFe>", "Não encontrei o atributo: Id", ""},
      {"no digit in the key", Documento(ide, "4.00", "NFeABCDEF"), "Não encontrei o atributo: Id", "ABCDEF"},
      {"no versao", "<NFe><infNFe Id=\"NFe" + std::string(kChaveLida) + "\">" + ide + "</infNFe></NFe>",
       "Não encontrei o atributo: versao", kChaveLida},
      {"versao no number", Documento(ide, "x"), "Não encontrei o atributo: versao", kChaveLida},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TNFe n;
    n.Ide.nNF = 1;
    n.infNFe.Versao = 2.5;
    TNFeR r(n);
    r.Leitor().SetArquivo(caso.xml);
    EXPECT_EQ(test::ErrorOf<platform::Exception>([&] { r.LerXml(); }), caso.erro);
    // The key is stored before it is checked. ABCDEF therefore stays in the note although the
    // error is the one for a missing Id, and the real key stays when versao is what fails.
    EXPECT_EQ(n.infNFe.ID(), caso.id);
    EXPECT_EQ(n.Ide.nNF, 1);
    // The version set beforehand is still there: one that cannot be read is not stored.
    EXPECT_DOUBLE_EQ(n.infNFe.Versao, 2.5);

    TZUZiNFe comp;
    // Loading through the component has to let the same error reach the caller and not turn it
    // into a plain false.
    EXPECT_EQ(test::ErrorOf<platform::Exception>([&] { comp.NotasFiscais().LoadFromString(caso.xml); }), caso.erro);
  }
}

// Each case may prepare the note, then reads a small body and checks the result. The values set
// beforehand matter most: they separate "reset to a default" from "left as it was", which look the
// same on a new note.
TEST(NFeReaderCampos, CasesOfSingleGroupsAndFields) {
  const struct {
    const char* nome;
    std::function<void(TNFe&)> antes;
    std::string corpo;
    std::function<void(const TNFe&)> confere;
  } casos[] = {
      {"no dest: non-contributor, the rest of the recipient untouched",
       [](TNFe& n) {
         // Both members are set to something other than the expected result. The missing group
         // changes the indicator and leaves the name.
         n.Dest.xNome = "Fica";
         n.Dest.indIEDest = TdfeindIEDest::inContribuinte;
       },
       "<ide><nNF>1</nNF></ide>",
       [](const TNFe& n) {
         EXPECT_EQ(n.Dest.indIEDest, TdfeindIEDest::inNaoContribuinte);
         EXPECT_EQ(n.Dest.xNome, "Fica");
       }},
      {"cNF 00000000 reads -2; integers keep their sign", nullptr, "<ide><cNF>00000000</cNF><nNF>-5</nNF></ide>",
       [](const TNFe& n) {
         EXPECT_EQ(n.Ide.cNF, -2);
         EXPECT_EQ(n.Ide.nNF, -5);
       }},
      {"enderEmit without country: Brazil; retirada without it: nothing",
       [](TNFe& n) {
         // Both countries start as 99 and X, so the results below come from the reading: the
         // issuer's address falls back to Brazil, while the pickup place is cleared.
         n.Emit.EnderEmit.cPais = n.Retirada.cPais = 99;
         n.Emit.EnderEmit.xPais = n.Retirada.xPais = "X";
       },
       "<emit><CNPJ>1</CNPJ><enderEmit><xLgr>R</xLgr></enderEmit></emit><retirada><xLgr>R</xLgr></retirada>",
       [](const TNFe& n) {
         EXPECT_EQ(n.Emit.EnderEmit.cPais, 1058);
         EXPECT_EQ(n.Emit.EnderEmit.xPais, "BRASIL");
         EXPECT_EQ(n.Retirada.cPais, 0);
         EXPECT_EQ(n.Retirada.xPais, "");
       }},
      {"two NFref: a note's key and a producer note of model 04", [](TNFe& n) { n.Ide.NFref.New().refCTe = "velho"; },
       std::string("<ide><NFref><refNFe>") + kChaveLida +
           "</refNFe></NFref><NFref><refNFP><cUF>35</cUF><AAMM>2405</AAMM><CPF>11144477735</CPF><IE>ISENTO</IE>"
           "<mod>04</mod><serie>1</serie><nNF>10</nNF></refNFP></NFref></ide>",
       [](const TNFe& n) {
         // The entry added before reading is gone; otherwise there would be three.
         ASSERT_EQ(n.Ide.NFref.Count(), 2);
         EXPECT_EQ(n.Ide.NFref.Items(0).refNFe, kChaveLida);
         EXPECT_EQ(n.Ide.NFref.Items(0).RefNFP.nNF, 0);
         const auto& p = n.Ide.NFref.Items(1).RefNFP;
         EXPECT_EQ(p.modelo, "4");
         EXPECT_EQ(p.CNPJCPF, "11144477735");
         EXPECT_EQ(p.nNF, 10);
         EXPECT_EQ(n.Ide.NFref.Items(1).refCTe, "");
       }},
      {"unsigned: four empty signature texts",
       [](TNFe& n) { n.signature.URI = n.signature.DigestValue = n.signature.SignatureValue = n.signature.X509Certificate = "x"; },
       "",
       [](const TNFe& n) {
         // The four texts are joined so that a single comparison fails if any of them kept its
         // "x".
         const auto& s = n.signature;
         EXPECT_EQ(s.URI + s.DigestValue + s.SignatureValue + s.X509Certificate, "");
       }},
      {"cobr with dup and no fat: the invoice untouched", [](TNFe& n) { n.Cobr.Fat.nFat = "F1"; },
       "<cobr><dup><nDup>1</nDup><dVenc>2024-06-10</dVenc><vDup>2.50</vDup></dup><dup><nDup>2</nDup></dup></cobr>",
       [](const TNFe& n) {
         // A missing fat leaves the invoice number alone, unlike a missing signature, whose texts
         // are emptied.
         EXPECT_EQ(n.Cobr.Fat.nFat, "F1");
         ASSERT_EQ(n.Cobr.Dup.Count(), 2);
         EXPECT_EQ(n.Cobr.Dup.Items(0).vDup, C(2.5));
         EXPECT_EQ(DataHora(n.Cobr.Dup.Items(0).dVenc), (std::vector<int>{2024, 6, 10, 0, 0, 0}));
       }},
      {"ISSQNtot without cRegTrib", [](TNFe& n) { n.Total.ISSQNtot.cRegTrib = TdfeRegTribISSQN::RTISSEstimativa; },
       "<total><ISSQNtot><vServ>1.00</vServ></ISSQNtot></total>",
       [](const TNFe& n) {
         EXPECT_EQ(n.Total.ISSQNtot.cRegTrib, TdfeRegTribISSQN::RTISSNenhum);
         EXPECT_EQ(n.Total.ISSQNtot.vServ, C(1));
       }},
      {"detPag without card: card members as created; card without tBand: no brand", nullptr,
       "<pag><detPag><tPag>01</tPag><vPag>1.00</vPag></detPag><detPag><tPag>03</tPag><vPag>1.00</vPag><card>"
       "<tpIntegra>2</tpIntegra></card></detPag></pag>",
       [](const TNFe& n) {
         // A newly created item supplies the defaults, so the test follows them if they change.
         const TpagCollectionItem criado;
         ASSERT_EQ(n.pag.Count(), 2);
         EXPECT_EQ(n.pag.Items(0).tpIntegra, criado.tpIntegra);
         EXPECT_EQ(n.pag.Items(0).tBand, criado.tBand);
         EXPECT_EQ(n.pag.Items(1).tpIntegra, TtpIntegra::tiPagNaoIntegrado);
         // With a card group present but no tBand, the brand still ends up as in a new item and
         // not as some code converted from an empty text.
         EXPECT_EQ(n.pag.Items(1).tBand, criado.tBand);
       }},
      {"nfeProc: the protocol as written", nullptr,
       "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><dhRecbto>2024-05-10T10:21:35-03:00</dhRecbto>"
       "<nProt>135240000012345</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
       "</infProt></protNFe>",
       [](const TNFe& n) {
         // Documento places protNFe inside infNFe, with no nfeProc around it, so this also shows
         // that the protocol is found by its tag and not by its position.
         EXPECT_EQ(n.procNFe.nProt, "135240000012345");
         EXPECT_EQ(n.procNFe.cStat, 100);
         // The clock time is kept as written: 10:21:35-03:00 reads as 10:21:35, with no shift for
         // the offset.
         EXPECT_EQ(DataHora(n.procNFe.dhRecbto), (std::vector<int>{2024, 5, 10, 10, 21, 35}));
         EXPECT_EQ(n.procNFe.Versao, "4.00");
       }},
      {"signed: the reference with its #", nullptr,
       std::string("<Signature><SignedInfo><Reference URI=\"#NFe") + kChaveLida +
           "\"><DigestValue>ZGln</DigestValue></Reference></SignedInfo><SignatureValue>c2ln</SignatureValue>"
           "<KeyInfo><X509Data><X509Certificate>Y2VydA==</X509Certificate></X509Data></KeyInfo></Signature>",
       [](const TNFe& n) {
         // The reference keeps its "#NFe", although infNFe.ID drops the prefix.
         EXPECT_EQ(n.signature.URI, std::string("#NFe") + kChaveLida);
         EXPECT_EQ(n.signature.SignatureValue, "c2ln");
       }},
      {"a missing transport municipality and supply day read 0",
       [](TNFe& n) { n.Transp.retTransp.cMunFG = 5; },
       "<transp><retTransp><vServ>1.00</vServ></retTransp></transp><cana><forDia><qtde>1.5</qtde></forDia></cana>",
       [](const TNFe& n) {
         // The 5 set before is replaced by 0, so a missing number in a group that is present
         // counts as zero and not as "leave it".
         EXPECT_EQ(n.Transp.retTransp.cMunFG, 0);
         ASSERT_EQ(n.cana.fordia.Count(), 1);
         EXPECT_EQ(n.cana.fordia.Items(0).dia, 0);
         EXPECT_EQ(n.cana.fordia.Items(0).qtde, C(1.5));
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TNFe n;
    // Cases without preparation pass nullptr, which makes an empty function; calling one would
    // throw.
    if (caso.antes) caso.antes(n);
    Ler(n, Documento(caso.corpo));
    caso.confere(n);
  }
}

// The counterpart of the missing values above, which read as 0: content that is there but cannot
// be converted stops the reading. Integers name their tag in the message and codes name their
// type, and both quote the offending text.
TEST(NFeReaderCampos, FieldsThatCannotBeReadFailNamingThem) {
  const struct {
    std::string corpo;
    const char* erro;
  } casos[] = {
      {"<agropecuario><guiaTransito><UFGuia>SP</UFGuia><tpGuia>X</tpGuia></guiaTransito></agropecuario>",
       "Valor string inválido para TtpGuia: X"},
      {"<transp><retTransp><cMunFG>35a</cMunFG></retTransp></transp>", "Tag <cMunFG> com conteúdo inválido. 35a"},
      {"<transp><retTransp><cMunFG>1.5</cMunFG></retTransp></transp>", "Tag <cMunFG> com conteúdo inválido. 1.5"},
      {"<cana><forDia dia=\"x\"><qtde>1</qtde></forDia></cana>", "Tag <dia> com conteúdo inválido. x"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.corpo);
    TNFe n;
    TNFeR r(n);
    r.Leitor().SetArquivo(Documento(caso.corpo));
    EXPECT_EQ(test::ErrorOf<platform::Exception>([&] { r.LerXml(); }), caso.erro);
  }
}

TEST(NFeReaderCampos, AnEscapedNameReadsPlainAndIsWrittenEscaped) {
  TNFe n;
  // Fills the note first and then reads a document with nothing but an issuer over it, so the
  // writer below starts from the name as the reader left it.
  PreencherNota(n, 65, 1);
  Ler(n, Documento("<emit><CNPJ>11222333000181</CNPJ><xNome>A &amp; B</xNome></emit>"));
  EXPECT_EQ(n.Emit.xNome, "A & B");
  TNFeW w(n);
  // The result is not checked, since the note is incomplete after that reading and only the
  // written name matters.
  w.GerarXml();
  EXPECT_NE(w.Gerador().ArquivoFormatoXML().find("<xNome>A &amp; B</xNome>"), std::string::npos);
}

// --- items ---------------------------------------------------------------------------------

std::string Det(const std::string& numero, const std::string& prod, const std::string& resto = "") {
  // Each item carries the same vTotTrib of 1.00, so a test can see that the taxes of each det were
  // reached and not just its product. The number is passed as text to allow values such as 001 or
  // x.
  return "<det nItem=\"" + numero + "\"><prod>" + prod + "</prod><imposto><vTotTrib>1.00</vTotTrib></imposto>" + resto +
         "</det>";
}
// Stands behind the items. Its 9.99 shows that reading goes on after the last det.
const std::string kTotal = "<total><ICMSTot><vNF>9.99</vNF></ICMSTot></total>";

TEST(NFeReaderItens, ItemsAreCutFromTheDocumentAndNumberedByTheirAttribute) {
  const struct {
    const char* nome;
    std::string corpo;
    std::vector<int> numeros;
    std::vector<std::string> produtos;
  } casos[] = {
      {"1, 2, 3 in that order", Det("1", "<cProd>A</cProd>") + Det("2", "<cProd>B</cProd>") + Det("3", "<cProd>C</cProd>") + kTotal,
       {1, 2, 3}, {"A", "B", "C"}},
      {"5 and 9", Det("5", "<cProd>A</cProd>") + Det("9", "<cProd>B</cProd>") + kTotal, {5, 9}, {"A", "B"}},
      {"leading zeros: each item from its own det",
       Det("001", "<cProd>A</cProd>") + Det("002", "<cProd>B</cProd>") + kTotal, {1, 2}, {"A", "B"}},
      {"no total: the items run to the end of infNFe", Det("1", "<cProd>A</cProd>") + Det("2", "<cProd>B</cProd>"),
       {1, 2}, {"A", "B"}},
      {"line breaks between the tags", "\r\n" + Det("1", "\r\n<cProd>A</cProd>\r\n") + "\r\n" + kTotal, {1}, {"A"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TNFe n;
    // An item from before the reading. It has to disappear, or the counts would be one too high.
    n.Det.New().Prod.cProd = "antes";
    const std::string xml = Documento(caso.corpo);
    TNFeR r(n);
    r.Leitor().SetArquivo(xml);
    EXPECT_TRUE(r.LerXml());
    ASSERT_EQ(n.Det.Count(), static_cast<int>(caso.numeros.size()));
    for (int i = 0; i < n.Det.Count(); ++i) {
      // The number comes from the attribute and not from the position: items numbered 5 and 9 sit
      // at indexes 0 and 1, and 001 reads as 1.
      EXPECT_EQ(n.Det.Items(i).Prod.nItem, caso.numeros[i]);
      EXPECT_EQ(n.Det.Items(i).Prod.cProd, caso.produtos[i]);
      EXPECT_EQ(n.Det.Items(i).Imposto.vTotTrib, C(1));
    }
    // The scanner holds the whole document again, and the groups after the items are read.
    EXPECT_EQ(r.Leitor().Arquivo(), xml);
    // The case without a total group ends its items at infNFe and leaves the sum at zero.
    EXPECT_EQ(n.Total.ICMSTot.vNF, caso.corpo.find("<total>") == std::string::npos ? C(0) : C(9.99));
  }
}

// The second item has the bad number, so the test can show what is left behind: the first item
// complete and no half-read entry after it.
TEST(NFeReaderItens, AnItemNumberThatIsNoIntegerFailsKeepingTheItemsBefore) {
  const struct {
    const char* nome;
    std::string det;
    const char* erro;
  } casos[] = {
      {"x", Det("x", "<cProd>B</cProd>"), "'x' não é um valor inteiro válido"},
      {"other quotes", "<det nItem='2'><prod><cProd>B</cProd></prod></det>",
       "'2'><prod><cProd>B</cProd></prod></det>' não é um valor inteiro válido"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TNFe n;
    TNFeR r(n);
    r.Leitor().SetArquivo(Documento(Det("1", "<cProd>A</cProd>") + caso.det + kTotal));
    EXPECT_EQ(test::ErrorOf<platform::EConvertError>([&] { r.LerXml(); }), caso.erro);
    ASSERT_EQ(n.Det.Count(), 1);
    EXPECT_EQ(n.Det.Items(0).Prod.cProd, "A");
  }
}

// Each case reads one item and looks at the groups inside prod, or at those that follow the taxes.
// Where a group can repeat, the second entry is checked too, since a reader stuck on the first
// occurrence would return it twice.
TEST(NFeReaderItens, ProductGroups) {
  const struct {
    const char* nome;
    std::string det;
    std::function<void(const TDetCollectionItem&)> confere;
  } casos[] = {
      {"two NVE, no DI", Det("1", "<NCM>21069090</NCM><NVE>AB0001</NVE><NVE>AB0002</NVE><CFOP>5102</CFOP>"),
       [](const TDetCollectionItem& d) {
         ASSERT_EQ(d.Prod.NVE.Count(), 2);
         EXPECT_EQ(d.Prod.NVE.Items(1).NVE, "AB0002");
         EXPECT_EQ(d.Prod.DI.Count(), 0);
         EXPECT_EQ(d.Prod.NCM, "21069090");
         EXPECT_EQ(d.Prod.CFOP, "5102");
       }},
      {"a DI with two additions",
       Det("1", "<DI><nDI>24/0001</nDI><dDI>2024-04-02</dDI><tpViaTransp>01</tpViaTransp><tpIntermedio>2</tpIntermedio>"
                "<CPF>11144477735</CPF><adi><nAdicao>1</nAdicao><nSeqAdic>1</nSeqAdic><cFabricante>F1</cFabricante>"
                "</adi><adi><nAdicao>1</nAdicao><nSeqAdic>2</nSeqAdic><vDescDI>0.50</vDescDI></adi></DI>"),
       [](const TDetCollectionItem& d) {
         ASSERT_EQ(d.Prod.DI.Count(), 1);
         const auto& di = d.Prod.DI.Items(0);
         EXPECT_EQ(di.nDi, "24/0001");
         EXPECT_EQ(DataHora(di.dDi), (std::vector<int>{2024, 4, 2, 0, 0, 0}));
         EXPECT_EQ(di.tpViaTransp, TdfeTipoViaTransp::tvMaritima);
         EXPECT_EQ(di.tpIntermedio, TdfeTipoIntermedio::tiContaOrdem);
         // The document gave a CPF; the one member CNPJ takes either kind of number.
         EXPECT_EQ(di.CNPJ, "11144477735");
         ASSERT_EQ(di.adi.Count(), 2);
         EXPECT_EQ(di.adi.Items(0).cFabricante, "F1");
         EXPECT_EQ(di.adi.Items(1).nSeqAdi, 2);
         EXPECT_EQ(di.adi.Items(1).vDescDI, C(0.5));
       }},
      {"no indTot: not summed; vUnCom to ten decimals", Det("1", "<vUnCom>3.3333333333</vUnCom>"),
       [](const TDetCollectionItem& d) {
         // An absent indicator counts as "not summed", which the next case sets against an
         // explicit 1.
         EXPECT_EQ(d.Prod.IndTot, TdfeIndicadorTotal::itNaoSomaTotalNFe);
         // Compared as a double because the price has to keep ten decimals; EXPECT_DOUBLE_EQ
         // tolerates four units in the last place.
         EXPECT_DOUBLE_EQ(d.Prod.vUnCom, 3.3333333333);
       }},
      {"indTot 1: summed", Det("1", "<indTot>1</indTot>"),
       [](const TDetCollectionItem& d) { EXPECT_EQ(d.Prod.IndTot, TdfeIndicadorTotal::itSomaTotalNFe); }},
      {"detExport with and without exportInd",
       Det("1", "<detExport><nDraw>20240000001</nDraw></detExport><detExport><exportInd><nRE>240000001001</nRE>"
                "<chNFe>" + std::string(kChaveLida) + "</chNFe><qExport>2.5000</qExport></exportInd></detExport>"),
       [](const TDetCollectionItem& d) {
         ASSERT_EQ(d.Prod.detExport.Count(), 2);
         const auto& sem = d.Prod.detExport.Items(0);
         EXPECT_EQ(sem.nDraw, "20240000001");
         // The first export entry has no exportInd. Its fields must be empty and must not be taken
         // from the second entry, which has one.
         EXPECT_EQ(sem.nRE + sem.chNFe, "");
         EXPECT_EQ(sem.qExport, C(0));
         const auto& com = d.Prod.detExport.Items(1);
         EXPECT_EQ(com.nRE, "240000001001");
         EXPECT_EQ(com.chNFe, kChaveLida);
         EXPECT_EQ(com.qExport, C(2.5));
       }},
      {"a fuel of the old layout: shares, UFCons twice, CIDE, meter and its ICMS groups",
       Det("1", "<comb><cProdANP>210203001</cProdANP><pMixGN>0.5000</pMixGN><UFCons>SP</UFCons><CIDE><qBCProd>2.0000"
                "</qBCProd><vCIDE>0.20</vCIDE></CIDE><encerrante><nBico>1</nBico><nTanque>3</nTanque><vEncIni>10.500"
                "</vEncIni></encerrante><origComb><indImport>1</indImport><cUFOrig>35</cUFOrig><pOrig>60.0000</pOrig>"
                "</origComb><ICMSComb><vICMS>1.00</vICMS></ICMSComb><ICMSInter><vICMSSTDest>2.00</vICMSSTDest>"
                "</ICMSInter></comb>"),
       [](const TDetCollectionItem& d) {
         const auto& c = d.Prod.comb;
         EXPECT_EQ(c.pMixGN, C(0.5));
         EXPECT_EQ(c.UFcons, "SP");
         // The document has no ICMSCons group here, so the UFCons of the fuel itself serves for
         // both members. The next case shows that a group with its own UFCons takes precedence.
         EXPECT_EQ(c.ICMSCons.UFcons, "SP");
         EXPECT_EQ(c.CIDE.qBCProd, C(2));
         EXPECT_EQ(c.CIDE.vCIDE, C(0.2));
         EXPECT_EQ(c.encerrante.nTanque, 3);
         EXPECT_EQ(c.encerrante.vEncIni, C(10.5));
         ASSERT_EQ(c.origComb.Count(), 1);
         EXPECT_EQ(c.origComb.Items(0).indImport, TindImport::iiImportado);
         EXPECT_EQ(c.ICMS.vICMS, C(1));
         EXPECT_EQ(c.ICMSInter.vICMSSTDest, C(2));
       }},
      {"ICMSCons gives its own UFCons", Det("1", "<comb><UFCons>SP</UFCons><ICMSCons><vICMSSTCons>1.00</vICMSSTCons>"
                                                 "<UFCons>RJ</UFCons></ICMSCons></comb>"),
       [](const TDetCollectionItem& d) {
         EXPECT_EQ(d.Prod.comb.UFcons, "SP");
         EXPECT_EQ(d.Prod.comb.ICMSCons.UFcons, "RJ");
         EXPECT_EQ(d.Prod.comb.ICMSCons.vICMSSTCons, C(1));
       }},
      {"two tax credits", Det("1", "<gCred><cCredPresumido>SP000001</cCredPresumido><pCredPresumido>1.2345</pCredPresumido>"
                                   "<vCredPresumido>0.10</vCredPresumido></gCred><gCred><cCredPresumido>SP000002"
                                   "</cCredPresumido><vCredPresumido>0.20</vCredPresumido></gCred>"),
       [](const TDetCollectionItem& d) {
         const auto& g = d.Prod.CredPresumido;
         ASSERT_EQ(g.Count(), 2);
         EXPECT_DOUBLE_EQ(g.Items(0).pCredPresumido, 1.2345);
         EXPECT_EQ(g.Items(1).cCredPresumido, "SP000002");
         // The second credit has no percentage and must read as 0, not inherit the 1.2345 of the
         // first.
         EXPECT_DOUBLE_EQ(g.Items(1).pCredPresumido, 0);
         EXPECT_DOUBLE_EQ(g.Items(1).vCredPresumido, 0.2);
       }},
      {"infAdProd over two lines keeps them apart; returned goods and observations",
       Det("1", "<xProd>P</xProd>",
           "<impostoDevol><pDevol>50.00</pDevol><IPI><vIPIDevol>1.50</vIPIDevol></IPI></impostoDevol>"
           "<infAdProd>linha1\r\nlinha2</infAdProd><obsItem><obsFisco xCampo=\"Lei\"><xTexto>Art. 1</xTexto></obsFisco>"
           "</obsItem>"),
       [](const TDetCollectionItem& d) {
         // A line break inside a text is content and stays as CR LF, whereas breaks between tags
         // have no effect on what is read.
         EXPECT_EQ(d.infAdProd, "linha1\r\nlinha2");
         EXPECT_EQ(d.pDevol, C(50));
         EXPECT_EQ(d.vIPIDevol, C(1.5));
         EXPECT_EQ(d.obsFisco.xCampo, "Lei");
         EXPECT_EQ(d.obsFisco.xTexto, "Art. 1");
         EXPECT_EQ(d.obsCont.xCampo + d.obsCont.xTexto, "");
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TNFe n;
    Ler(n, Documento(caso.det + kTotal));
    ASSERT_EQ(n.Det.Count(), 1);
    caso.confere(n.Det.Items(0));
  }
}

TEST(NFeReaderItens, ItemTaxes) {
  // The direction of the note stands in ide, ahead of the items. The reader needs it when an IPI
  // group has neither IPITrib nor IPINT, since it then decides which CST the item gets.
  const std::string saida = "<ide><tpNF>1</tpNF></ide>", entrada = "<ide><tpNF>0</tpNF></ide>";
  // Unlike Det, this puts the text given inside imposto and adds no vTotTrib.
  auto item = [](const std::string& grupos) {
    return "<det nItem=\"1\"><prod><cProd>A</cProd></prod><imposto>" + grupos + "</imposto></det>";
  };
  const struct {
    const char* nome;
    std::string corpo;
    std::function<void(const TImposto&)> confere;
  } casos[] = {
      {"ICMS00: its four values, every other number 0",
       item("<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS>"
            "<vICMS>18.00</vICMS></ICMS00></ICMS>"),
       [](const TImposto& i) {
         EXPECT_EQ(i.ICMS.CST, TdfeCSTIcms::cst00);
         EXPECT_EQ(i.ICMS.modBC, TdfeDeterminacaoBaseIcms::dbiValorOperacao);
         bool ok = false;
         // The group has no CSOSN, so the expected value is whatever the conversion of "0" gives,
         // and no code is named here.
         EXPECT_EQ(i.ICMS.CSOSN, StrToCSOSNIcms(ok, "0"));
         TICMS esperado = i.ICMS;  // the codes as read; the numbers and texts from a fresh group
         const TICMS fresco;
         auto numeros = [](TICMS& m, const TICMS& de) {
           // The codes are saved first, because the next line overwrites the whole group with the
           // fresh one. They are put back afterwards, so this comparison leaves them out and tests
           // the numbers and texts.
           auto codigos = m;
           m = de;
           m.orig = codigos.orig;
           m.CST = codigos.CST;
           m.CSOSN = codigos.CSOSN;
           m.modBC = codigos.modBC;
           m.modBCST = codigos.modBCST;
           m.motDesICMS = codigos.motDesICMS;
           m.motDesICMSST = codigos.motDesICMSST;
           m.motRedAdRem = codigos.motRedAdRem;
           m.indDeduzDeson = codigos.indDeduzDeson;
         };
         numeros(esperado, fresco);
         esperado.vBC = C(100);
         esperado.pICMS = C(18);
         esperado.vICMS = C(18);
         TICMS lido = i.ICMS;
         // Since everything but the codes came from a fresh group plus 100, 18 and 18, any other
         // number or text that the reader filled in shows as a difference.
         EXPECT_EQ(teste::DescreverTudo(lido), teste::DescreverTudo(esperado));
       }},
      {"ICMSSN102: no CST, its CSOSN", item("<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"),
       [](const TImposto& i) {
         EXPECT_EQ(i.ICMS.CST, TdfeCSTIcms::cstVazio);
         EXPECT_EQ(i.ICMS.CSOSN, TdfeCSOSNIcms::csosn102);
       }},
      {"ICMSPart with CST 90", item("<ICMS><ICMSPart><orig>0</orig><CST>90</CST><UFST>SP</UFST></ICMSPart></ICMS>"),
       [](const TImposto& i) {
         // The enclosing group decides together with the code: CST 90 inside ICMSPart becomes
         // cstPart90. In the same way 60 becomes cstRep60 inside ICMSST and plain cst60 inside
         // ICMS60.
         EXPECT_EQ(i.ICMS.CST, TdfeCSTIcms::cstPart90);
         EXPECT_EQ(i.ICMS.UFST, "SP");
       }},
      {"ICMSPart with CST 10", item("<ICMS><ICMSPart><CST>10</CST></ICMSPart></ICMS>"),
       [](const TImposto& i) { EXPECT_EQ(i.ICMS.CST, TdfeCSTIcms::cstPart10); }},
      {"ICMSST with CST 60", item("<ICMS><ICMSST><CST>60</CST><vICMSSTRet>1.00</vICMSSTRet></ICMSST></ICMS>"),
       [](const TImposto& i) {
         EXPECT_EQ(i.ICMS.CST, TdfeCSTIcms::cstRep60);
         EXPECT_EQ(i.ICMS.vICMSSTRet, C(1));
       }},
      {"ICMSST with CST 41", item("<ICMS><ICMSST><CST>41</CST></ICMSST></ICMS>"),
       [](const TImposto& i) { EXPECT_EQ(i.ICMS.CST, TdfeCSTIcms::cstRep41); }},
      {"ICMS60", item("<ICMS><ICMS60><CST>60</CST></ICMS60></ICMS>"),
       [](const TImposto& i) { EXPECT_EQ(i.ICMS.CST, TdfeCSTIcms::cst60); }},
      {"relief deducted: tieSim; ad rem reduction with its reason",
       item("<ICMS><ICMS15><CST>15</CST><pRedAdRem>10.00</pRedAdRem><motRedAdRem>9</motRedAdRem><indDeduzDeson>1"
            "</indDeduzDeson></ICMS15></ICMS>"),
       [](const TImposto& i) {
         EXPECT_EQ(i.ICMS.indDeduzDeson, TIndicadorEx::tieSim);
         EXPECT_EQ(i.ICMS.motRedAdRem, TmotRedAdRem::motOutros);
       }},
      {"no relief indicator: tieNenhum; no reduction: its reason untouched", item("<ICMS><ICMS40><CST>40</CST><motRedAdRem>9"
                                                                               "</motRedAdRem></ICMS40></ICMS>"),
       [](const TImposto& i) {
         EXPECT_EQ(i.ICMS.indDeduzDeson, TIndicadorEx::tieNenhum);
         // The document does contain motRedAdRem 9, but without a pRedAdRem the reader passes over
         // it. In the case before, the same 9 next to a reduction of 10 reads as motOutros.
         EXPECT_EQ(i.ICMS.motRedAdRem, TICMS().motRedAdRem);
       }},
      {"no IPI: IPI as created", saida + item("<ICMS><ICMS40><CST>40</CST></ICMS40></ICMS>"),
       [](const TImposto& i) {
         TIPI lido = i.IPI, criado;
         EXPECT_EQ(teste::DescreverTudo(lido), teste::DescreverTudo(criado));
       }},
      {"exit note, only IPINT 53", saida + item("<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"),
       [](const TImposto& i) {
         EXPECT_EQ(i.IPI.CST, TdfeCstIpi::ipi53);
         EXPECT_EQ(i.IPI.cEnq, "999");
       }},
      {"IPI without its inner group on an exit", saida + item("<IPI><cEnq>999</cEnq></IPI>"),
       [](const TImposto& i) { EXPECT_EQ(i.IPI.CST, TdfeCstIpi::ipi03); }},
      {"IPI without its inner group on an entry", entrada + item("<IPI><cEnq>999</cEnq></IPI>"),
       [](const TImposto& i) { EXPECT_EQ(i.IPI.CST, TdfeCstIpi::ipi53); }},
      {"IPITrib", saida + item("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>3.00</vBC><pIPI>10.0000</pIPI>"
                               "<vIPI>0.30</vIPI></IPITrib></IPI>"),
       [](const TImposto& i) {
         EXPECT_EQ(i.IPI.CST, TdfeCstIpi::ipi50);
         EXPECT_EQ(i.IPI.vIPI, C(0.3));
       }},
      {"PISNT: its CST and zeros",
       item("<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>"),
       [](const TImposto& i) {
         EXPECT_EQ(i.PIS.CST, TdfeCstPis::pis07);
         EXPECT_EQ(i.COFINS.CST, TdfeCstCofins::cof06);
         // One sum stands for five checks; the untaxed form has no amounts, so each of them has to
         // be zero.
         EXPECT_EQ(i.PIS.vBC + i.PIS.pPIS + i.PIS.vPIS + i.PIS.qBCProd + i.PIS.vAliqProd, C(0));
       }},
      {"PISQtde: quantity, rate and value",
       item("<PIS><PISQtde><CST>03</CST><qBCProd>3.0000</qBCProd><vAliqProd>0.0100</vAliqProd><vPIS>0.03</vPIS>"
            "</PISQtde></PIS>"),
       [](const TImposto& i) {
         EXPECT_EQ(i.PIS.CST, TdfeCstPis::pis03);
         EXPECT_EQ(i.PIS.qBCProd, C(3));
         EXPECT_EQ(i.PIS.vAliqProd, C(0.01));
         EXPECT_EQ(i.PIS.vPIS, C(0.03));
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TNFe n;
    // The total group is added so that the item is followed by another group, as in a complete
    // note.
    Ler(n, Documento(caso.corpo + kTotal));
    ASSERT_EQ(n.Det.Count(), 1);
    caso.confere(n.Det.Items(0).Imposto);
  }
}

}  // namespace
}  // namespace vx::invoice
