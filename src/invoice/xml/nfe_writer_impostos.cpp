// The tax groups of an item besides ICMS (IPI, II, ISSQN, PIS, COFINS and their
// substitution groups, the destination-state ICMS), the returned-goods group and the item
// observations.
#include <cstdlib>

#include "invoice/xml/nfe_writer.h"
#include "invoice/xml/nfe_writer_util.h"
#include "platform/text_encoding.h"
#include "platform/xml_text.h"

namespace vx::invoice {

using namespace nfew;

namespace {

// Decides which of two groups GerarDetImpostoIPI writes: these four situations carry a base, a
// rate and a value and go into IPITrib, while any other situation goes into IPINT with its CST
// alone. A new taxed situation has to be added here, or its amounts would be left out of the XML.
bool IPITributado(TdfeCstIpi CST) {
  return CST == TdfeCstIpi::ipi00 || CST == TdfeCstIpi::ipi49 || CST == TdfeCstIpi::ipi50 || CST == TdfeCstIpi::ipi99;
}

// Both Outr alerts carry this description, the COFINS one included.
const char* const kGrupoPISOutr = "Grupo PIS outras operações";

// PIS and COFINS are twins: the same groups and rules under their own names and ids.
const TNFeW::TNomesContribuicao kPIS{"PIS", "Q", "R", "Q06", "Q07", "Q08", "Q09", "Q10", "Q11", "pPIS", "vPIS",
                                     "Código de Situação Tributária do PIS", "Valor da Base de Cálculo do PIS",
                                     "Alíquota do PIS (em percentual)", "Valor do PIS", "Alíquota do PIS (em reais)",
                                     "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>",
                                     "Grupo PIS outras operações",
                                     "Indica se o valor do PISST compõe o valor total da NF-e"};
// The initialiser is positional, so the strings must stay in the order of the struct's fields. The
// ids do not follow from the PIS ones by swapping the letter: where PIS runs Q09, Q10, Q11, COFINS
// has S11, S09, S10.
const TNFeW::TNomesContribuicao kCOFINS{"COFINS", "S", "T", "S06", "S07", "S08", "S11", "S09", "S10", "pCOFINS", "vCOFINS",
                                        "Código de Situação Tributária da COFINS", "Valor da Base de Cálculo da COFINS",
                                        "Alíquota da COFINS (em percentual)", "Valor da COFINS", "Alíquota da COFINS (em reais)",
                                        "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>",
                                        "Grupo de COFINS Substituição Tributária",
                                        "Indica se o valor da COFINS ST compõe o valor total da NF-e"};

// Positions in the list of situations that PIS and COFINS share (01 ... 99).
constexpr int kPos04 = static_cast<int>(TdfeCstPis::pis04);
// Upper end of the non-taxed range that starts at kPos04. GerarContribuicao compares positions
// with both ends, so the enum has to keep 04 to 09 contiguous and in ascending order.
constexpr int kPos09 = static_cast<int>(TdfeCstPis::pis09);
// Together with kPos99, a situation whose group GerarContribuicao writes even when all the amounts
// are zero and the model is not 55.
constexpr int kPos49 = static_cast<int>(TdfeCstPis::pis49);
constexpr int kPos99 = static_cast<int>(TdfeCstPis::pis99);
// GerarContribuicao receives a bare position and tests it against the PIS constants for both
// taxes. Inserting a value in one enum but not in the other could send a COFINS situation to the
// wrong group, so the build stops if 04, 49 or 99 drift apart.
static_assert(static_cast<int>(TdfeCstCofins::cof04) == kPos04 && static_cast<int>(TdfeCstCofins::cof49) == kPos49 &&
              static_cast<int>(TdfeCstCofins::cof99) == kPos99);

}  // namespace

// Works through three early returns before anything is opened, so a skipped item leaves no empty
// IPI group behind. The item is taken by non-const reference because a default for cEnq is stored
// in it further down.
void TNFeW::GerarDetImpostoIPI(int32_t i) {
  auto& ipi = FNFe.Det.Items(i).Imposto.IPI;
  auto& g = FGerador;
  if (FNFe.Ide.modelo != 55) return;
  const bool tributado = IPITributado(ipi.CST);
  // A non-taxed situation produces output only when the option asks for it. With the option off,
  // the IPINT branch below is not reached.
  if (!tributado && !FOpcoes.GerarTagIPIparaNaoTributado) return;
  // An item with situation 00, no framework code and five zero amounts counts as having no IPI.
  // One filled value is enough to keep the group: a cEnq of "301" with zero amounts is still
  // written. The test has to come before the default for cEnq is stored, since after that the code
  // is no longer empty.
  if (ipi.cEnq.empty() && ipi.CST == TdfeCstIpi::ipi00 &&
      TodosZero({ipi.vBC, ipi.qUnid, ipi.vUnid, ipi.pIPI, ipi.vIPI}))
    return;
  g.wGrupo("IPI", "O01");
  if (FVersaoDF < 4.0) g.wCampo(tcStr, "O02", "clEnq", 1, 5, 0, ipi.clEnq, "Classe de enquadramento do IPI para Cigarros e Bebidas");
  g.wCampo(tcStr, "O03", "CNPJProd", 14, 14, 0, ipi.CNPJProd, "CNPJ do produtor da mercadoria");
  g.wCampo(tcStr, "O04", "cSelo", 1, 60, 0, ipi.cSelo, "Código do selo de controle IPI");
  g.wCampo(tcInt, "O05", "qSelo", 1, 12, 0, ipi.qSelo, "Quantidade de selo de controle");
  // The framework code is written back, so the signing run writes the same "999".
  if (ipi.cEnq.empty()) ipi.cEnq = "999";
  g.wCampo(tcStr, "O06", "cEnq", 3, 3, 1, ipi.cEnq, "Código de Enquadramento Legal do IPI");
  if (!tributado) {
    g.wGrupo("IPINT", "O08");
    g.wCampo(tcStr, "O09", "CST", 2, 2, 1, CSTIPIToStr(ipi.CST), "Código da situação tributária do IPI");
    g.wGrupo("/IPINT");
  } else {
    // The base and the rate are added up, so either one alone selects the form by value: vBC
    // 100.00 with pIPI 0 gives 100 > 0. The quantity pair below is tested the same way.
    const bool porValor = (ipi.pIPI + ipi.vBC).ToDouble() > 0;
    const bool porUnidade = (ipi.qUnid + ipi.vUnid).ToDouble() > 0;
    // With both pairs filled, the alert is raised and the branch below writes the quantity fields,
    // leaving vBC and pIPI out. With neither filled, the form by value is written with zeros.
    if (porValor && porUnidade)
      g.wAlerta("O07", "IPITrib", "IPI Tributável", "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>");
    g.wGrupo("IPITrib", "O07");
    g.wCampo(tcStr, "O09", "CST", 2, 2, 1, CSTIPIToStr(ipi.CST), "Código da situação tributária do IPI");
    if (porUnidade) {
      g.wCampo(tcDe4, "O11", "qUnid", 1, 16, 1, ipi.qUnid, "Quantidade total na unidade padrão para tributação");
      g.wCampo(tcDe4, "O12", "vUnid", 1, 15, 1, ipi.vUnid, "Valor por Unidade Tributável");
    } else {
      g.wCampo(tcDe2, "O10", "vBC", 1, 15, 1, ipi.vBC, "Valor da BC do IPI");
      // The decimal format and the maximum length belong together, and both depend on whether four
      // decimals are in use. Changing one without the other would make the length check disagree
      // with the text written.
      g.wCampo(FFormatoValor4ou2, "O13", "pIPI", 1, FUsar_tcDe4 ? 7 : 5, 1, ipi.pIPI, "Alíquota do IPI");
    }
    g.wCampo(tcDe2, "O14", "vIPI", 1, 15, 1, ipi.vIPI, "Valor do IPI");
    g.wGrupo("/IPITrib");
  }
  g.wGrupo("/IPI");
}

// Writes the import tax when one of its four amounts is positive or when the CFOP shows an entry
// from abroad. In the second case the group goes out with zeros.
void TNFeW::GerarDetImpostoII(int32_t i) {
  const auto& item = FNFe.Det.Items(i);
  const auto& ii = item.Imposto.II;
  auto& g = FGerador;
  // The CFOP is reduced to digits first, so "3.102" and "3102" are treated alike. A first digit of
  // 3 marks a purchase from abroad, for which the group is wanted even without any amount.
  const bool importacao = SoNumeros(item.Prod.CFOP).starts_with('3');
  if (TodosNaoPositivos({ii.vBc, ii.vDespAdu, ii.vII, ii.vIOF}) && !importacao) return;
  g.wGrupo("II", "P01");
  g.wCampo(tcDe2, "P02", "vBC", 1, 15, 1, ii.vBc, "Valor BC do Imposto de Importação");
  g.wCampo(tcDe2, "P03", "vDespAdu", 1, 15, 1, ii.vDespAdu, "Valor despesas aduaneiras");
  g.wCampo(tcDe2, "P04", "vII", 1, 15, 1, ii.vII, "Valor Imposto de Importação");
  g.wCampo(tcDe2, "P05", "vIOF", 1, 15, 1, ii.vIOF, "Valor Imposto sobre Operações Financeiras");
  g.wGrupo("/II");
}

// GerarDetImposto calls this for service items in place of the ICMS and import tax groups. The
// fields up to cListServ are common to all layouts, and the rest depends on the layout version.
void TNFeW::GerarDetImpostoISSQN(int32_t i) {
  const auto& iss = FNFe.Det.Items(i).Imposto.ISSQN;
  auto& g = FGerador;
  const double v = FVersaoDF;
  // The group is dropped only if no amount is positive and both the municipality and the service
  // code are missing. Either code alone keeps it, with the amounts written as they are.
  if (TodosNaoPositivos({iss.vBC, iss.vAliq, iss.vISSQN}) && iss.cMunFG < 1 && iss.cListServ.empty()) return;
  g.wGrupo("ISSQN", "U01");
  g.wCampo(tcDe2, "U02", "vBC", 1, 15, 1, iss.vBC, "Valor da BC do ISSQN");
  g.wCampo(FFormatoValor4ou2, "U03", "vAliq", 1, FUsar_tcDe4 ? 7 : 5, 1, iss.vAliq, "Alíquota do ISSQN");
  g.wCampo(tcDe2, "U04", "vISSQN", 1, 15, 1, iss.vISSQN, "Valor do ISSQN");
  g.wCampo(tcInt, "U05", "cMunFG", 7, 7, 1, iss.cMunFG, "Código do Município FG");
  if (!ValidarMunicipio(iss.cMunFG)) g.wAlerta("U05", "cMunFG", "Código do Município FG", kMsgInvalido);
  // Holds the service code in the undotted form that ValidarCListServ takes as a number. Below
  // 3.10 the model's text is used as it stands, and from 3.10 on the dot is cut out of it; the XML
  // field gets the model's own text in both cases.
  std::string codigo = iss.cListServ;
  if (v < 3.10) {
    g.wCampo(tcStr, "U06", "cListServ", 3, 4, 1, iss.cListServ, "Lista Prestação de Serviços");
  } else {
    g.wCampo(tcStr, "U06", "cListServ", 5, 5, 1, iss.cListServ, "Lista Prestação de Serviços");
    // Skips the character at index 2, the dot: "14.01" gives "14" + "01" = "1401". The size test
    // keeps substr from being called with a start beyond the end of the text, which would throw
    // for a code of fewer than three characters.
    codigo = iss.cListServ.substr(0, 2) + (iss.cListServ.size() > 3 ? iss.cListServ.substr(3, 2) : std::string());
  }
  // atoi drops leading zeros, so "01.07" becomes "0107" and is looked up as 107. Text that does
  // not start with a number becomes 0. An empty code is not looked up, and the whole check can be
  // switched off by the option.
  if (FOpcoes.ValidarListaServicos && !iss.cListServ.empty() && !ValidarCListServ(std::atoi(codigo.c_str())))
    g.wAlerta("U06", "cListServ", "Lista Prestação de Serviços", kMsgInvalido);
  // The id U07 stands for cSitTrib in the 2.x layouts and for vDeducao from 3.10 on. The two
  // version ranges do not overlap, so one document cannot hold both.
  if (v >= 2.0 && v < 3.0)
    g.wCampo(tcStr, "U07", "cSitTrib", 1, 1, 1, ISSQNcSitTribToStr(iss.cSitTrib), "Código de Tributação do ISSQN");
  if (v >= 3.10) {
    g.wCampo(tcDe2, "U07", "vDeducao", 1, 15, 0, iss.vDeducao, "Valor dedução para redução da Base de Cálculo");
    g.wCampo(tcDe2, "U08", "vOutro", 1, 15, 0, iss.vOutro, "Valor outras retenções");
    g.wCampo(tcDe2, "U09", "vDescIncond", 1, 15, 0, iss.vDescIncond, "Valor desconto incondicionado");
    g.wCampo(tcDe2, "U10", "vDescCond", 1, 15, 0, iss.vDescCond, "Valor desconto condicionado");
    g.wCampo(tcDe2, "U12", "vISSRet", 1, 15, 0, iss.vISSRet, "Valor retenção ISS");
    g.wCampo(tcStr, "U13", "indISS", 1, 1, 1, indISSToStr(iss.indISS), "Indicador da exigibilidade do ISS");
    g.wCampo(tcStr, "U14", "cServico", 1, 20, 0, iss.cServico, "Código do serviço prestado dentro do município");
    g.wCampo(tcInt, "U15", "cMun", 1, 7, 0, iss.cMun, "Código do Município de incidência do imposto");
    g.wCampo(tcInt, "U16", "cPais", 1, 4, 0, iss.cPais, "Código do País onde o serviço foi prestado");
    g.wCampo(tcStr, "U17", "nProcesso", 1, 30, 0, iss.nProcesso, "Número do processo judicial ou administrativo de suspensão da exigibilidade");
    g.wCampo(tcStr, "U18", "indIncentivo", 1, 1, 1, indIncentivoToStr(iss.indIncentivo), "Indicador de incentivo Fiscal");
  }
  g.wGrupo("/ISSQN");
}

// Hands GerarContribuicao the situation twice: as an enum position, which picks the group, and as
// text, which goes into the CST field. The last value, the sum indicator, is left empty because
// the ordinary groups have no such field.
void TNFeW::GerarDetImpostoPIS(int32_t i) {
  const auto& pis = FNFe.Det.Items(i).Imposto.PIS;
  GerarContribuicao(kPIS, {static_cast<int>(pis.CST), CSTPISToStr(pis.CST), pis.vBC, pis.pPIS, pis.vPIS, pis.qBCProd,
                           pis.vAliqProd, ""});
}

void TNFeW::GerarDetImpostoPISST(int32_t i) {
  const auto& st = FNFe.Det.Items(i).Imposto.PISST;
  // An unset indicator becomes an empty string, which GerarContribuicaoST takes as the sign to
  // leave the indSoma field out.
  const std::string ind = st.indSomaPISST == TIndSomaPISST::ispNenhum ? "" : indSomaPISSTToStr(st.indSomaPISST);
  // Position 0 and an empty CST are fillers: the substitution group has no CST, and
  // GerarContribuicaoST reads neither of them.
  GerarContribuicaoST(kPIS, {0, "", st.vBc, st.pPis, st.vPIS, st.qBCProd, st.vAliqProd, ind});
}

void TNFeW::GerarDetImpostoCOFINS(int32_t i) {
  const auto& cof = FNFe.Det.Items(i).Imposto.COFINS;
  // The cast is valid as an index for GerarContribuicao because the COFINS list runs parallel to
  // the PIS one, as the static_assert above checks at three points.
  GerarContribuicao(kCOFINS, {static_cast<int>(cof.CST), CSTCOFINSToStr(cof.CST), cof.vBC, cof.pCOFINS, cof.vCOFINS,
                              cof.qBCProd, cof.vAliqProd, ""});
}

void TNFeW::GerarDetImpostoCOFINSST(int32_t i) {
  const auto& st = FNFe.Det.Items(i).Imposto.COFINSST;
  const std::string ind =
      st.indSomaCOFINSST == TIndSomaCOFINSST::iscNenhum ? "" : indSomaCOFINSSTToStr(st.indSomaCOFINSST);
  GerarContribuicaoST(kCOFINS, {0, "", st.vBC, st.pCOFINS, st.vCOFINS, st.qBCProd, st.vAliqProd, ind});
}

// Picks one of four sub-groups from the position of the situation: up to 02 gives Aliq, 03 gives
// Qtde, 04 to 09 gives NT and everything later gives Outr. The names and ids come from n, so a
// change here affects PIS and COFINS alike.
void TNFeW::GerarContribuicao(const TNomesContribuicao& n, const TValoresContribuicao& v) {
  auto& g = FGerador;
  const auto tx = FFormatoValor4ou2;
  const int16_t txMax = FUsar_tcDe4 ? 7 : 5;
  const bool naoTributado = v.Posicao >= kPos04 && v.Posicao <= kPos09;
  const bool semValores = TodosZero({v.vBC, v.Aliquota, v.Valor, v.qBCProd, v.vAliqProd});
  // Model 55 gets the group in every case. Other models skip it if all five amounts are zero,
  // unless the situation is 04 to 09, 49 or 99. For model 65, CST 01 with zeros writes nothing,
  // while CST 06 with zeros still writes the NT group.
  if (FNFe.Ide.modelo != 55 && semValores && !naoTributado && v.Posicao != kPos49 && v.Posicao != kPos99) return;
  // These small writers are put together differently by each branch, which keeps the field order
  // the same everywhere: CST first, then the base and the rate, then the value.
  auto cst = [&]() { g.wCampo(tcStr, n.IdCST, "CST", 2, 2, 1, v.CST, n.DescCST); };
  auto porValor = [&]() {
    g.wCampo(tcDe2, n.IdvBC, "vBC", 1, 15, 1, v.vBC, n.DescvBC);
    g.wCampo(tx, n.IdAliquota, n.TagAliquota, 1, txMax, 1, v.Aliquota, n.DescAliquota);
  };
  auto porQuantidade = [&]() {
    g.wCampo(tcDe4, n.IdqBCProd, "qBCProd", 1, 16, 1, v.qBCProd, "Quantidade Vendida");
    g.wCampo(tcDe4, n.IdvAliqProd, "vAliqProd", 1, 15, 1, v.vAliqProd, n.DescvAliqProd);
  };
  auto valor = [&]() { g.wCampo(tcDe2, n.IdValor, n.TagValor, 1, 15, 1, v.Valor, n.DescValor); };
  // Remembers the sub-group a branch has opened, so that one closing call after the branches fits
  // all of them. Each branch must assign it, or the closing tag would not match.
  std::string grupo;
  g.wGrupo(n.Tag, n.Id + "01");
  if (v.Posicao <= static_cast<int>(TdfeCstPis::pis02)) {
    g.wGrupo(grupo = n.Tag + "Aliq", n.Id + "02");
    cst();
    porValor();
    valor();
  } else if (v.Posicao == static_cast<int>(TdfeCstPis::pis03)) {
    g.wGrupo(grupo = n.Tag + "Qtde", n.Id + "03");
    cst();
    porQuantidade();
    valor();
  } else if (naoTributado) {
    // The NT group consists of the CST alone. Amounts that the model may hold for such an item are
    // not written.
    g.wGrupo(grupo = n.Tag + "NT", n.Id + "04");
    cst();
  } else {
    // As in the IPI group, the sum turns true if either field of the pair is filled. A vBC of
    // 100.00 together with a qBCProd of 10 raises the alert, and the quantity fields are then the
    // ones written. With nothing filled, the form by value goes out with zeros.
    const bool quantidade = (v.vAliqProd + v.qBCProd).ToDouble() > 0;
    if ((v.Aliquota + v.vBC).ToDouble() > 0 && quantidade) g.wAlerta(n.Id + "05", n.Tag + "Outr", kGrupoPISOutr, n.MsgConflito);
    g.wGrupo(grupo = n.Tag + "Outr", n.Id + "05");
    cst();
    if (quantidade)
      porQuantidade();
    else
      porValor();
    valor();
  }
  g.wGrupo("/" + grupo);
  g.wGrupo("/" + n.Tag);
}

// The layout allows one substitution group per item. A model with both a rate base and a
// quantity base gets the conflict alert and the group by quantity, the form the Outr
// group takes in that case.
void TNFeW::GerarContribuicaoST(const TNomesContribuicao& n, const TValoresContribuicao& v) {
  auto& g = FGerador;
  // One positive amount is enough to write the group, even the value alone. Unlike
  // GerarContribuicao, the decision does not depend on the document model or on a situation code.
  if (TodosNaoPositivos({v.vBC, v.Aliquota, v.qBCProd, v.vAliqProd, v.Valor})) return;
  const std::string tag = n.Tag + "ST";
  const bool quantidade = (v.vAliqProd + v.qBCProd).ToDouble() > 0;
  if ((v.Aliquota + v.vBC).ToDouble() > 0 && quantidade) g.wAlerta(n.IdST + "01", tag, n.DescST, n.MsgConflito);
  g.wGrupo(tag, n.IdST + "01");
  if (quantidade) {
    g.wCampo(tcDe4, n.IdST + "04", "qBCProd", 1, 16, 1, v.qBCProd, "Quantidade Vendida");
    g.wCampo(tcDe4, n.IdST + "05", "vAliqProd", 1, 15, 1, v.vAliqProd, n.DescvAliqProd);
  } else {
    // The ids are built from the group's own letter, so the rate base of PISST is R02 and that of
    // COFINSST is T02. Numbers 02 and 03 belong to the form by rate, 04 and 05 to the form by
    // quantity, and 06 to the value in both.
    g.wCampo(tcDe2, n.IdST + "02", "vBC", 1, 15, 1, v.vBC, n.DescvBC);
    g.wCampo(FFormatoValor4ou2, n.IdST + "03", n.TagAliquota, 1, FUsar_tcDe4 ? 7 : 5, 1, v.Aliquota, n.DescAliquota);
  }
  g.wCampo(tcDe2, n.IdST + "06", n.TagValor, 1, 15, 1, v.Valor, n.DescValor);
  // The indicator exists from layout 4.0 on and needs a value set in the model. Its tag takes in
  // the group's name: "indSoma" + "PISST" gives indSomaPISST.
  if (FVersaoDF >= 4.0 && !v.indSoma.empty())
    g.wCampo(tcStr, n.IdST + "07", "indSoma" + tag, 1, 1, 1, v.indSoma, n.DescIndSoma);
  g.wGrupo("/" + tag);
}

// Has no test of its own for an empty group: GerarDetImposto calls it only when pICMSInterPart is
// positive. Any other caller would have to make that check first, as the fields are written even
// when zero.
void TNFeW::GerarDetImpostoICMSUFDest(int32_t i) {
  const auto& d = FNFe.Det.Items(i).Imposto.ICMSUFDest;
  auto& g = FGerador;
  const auto tx = FFormatoValor4ou2;
  const int16_t txMax = FUsar_tcDe4 ? 7 : 5;
  g.wGrupo("ICMSUFDest", "NA01");
  g.wCampo(tcDe2, "NA03", "vBCUFDest", 1, 15, 1, d.vBCUFDest, "Valor da BC do ICMS na UF de destino");
  if (FVersaoDF >= 4.0)
    g.wCampo(tcDe2, "NA04", "vBCFCPUFDest", 1, 15, 1, d.vBCFCPUFDest, "Valor da BC FCP na UF de destino");
  g.wCampo(tx, "NA05", "pFCPUFDest", 1, txMax, 1, d.pFCPUFDest, "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP) na UF de destino");
  g.wCampo(tx, "NA07", "pICMSUFDest", 1, txMax, 1, d.pICMSUFDest, "Alíquota interna da UF de destino");
  // The interstate rate keeps two decimals in every configuration, whereas the other percentages
  // of this group follow the configurable format in tx.
  g.wCampo(tcDe2, "NA09", "pICMSInter", 1, 5, 1, d.pICMSInter, "Alíquota interestadual das UF envolvidas");
  g.wCampo(tx, "NA11", "pICMSInterPart", 1, txMax, 1, d.pICMSInterPart, "Percentual provisório de partilha do ICMS Interestadual");
  g.wCampo(tcDe2, "NA13", "vFCPUFDest", 1, 15, 1, d.vFCPUFDest, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) da UF de destino");
  g.wCampo(tcDe2, "NA15", "vICMSUFDest", 1, 15, 1, d.vICMSUFDest, "Valor do ICMS Interestadual para a UF de destino");
  g.wCampo(tcDe2, "NA17", "vICMSUFRemet", 1, 15, 1, d.vICMSUFRemet, "Valor do ICMS Interestadual para a UF do remetente");
  g.wGrupo("/ICMSUFDest");
}

// Called by GerarDet for items with a positive pDevol, after the imposto group has been closed.
// The IPI group in here is a child of impostoDevol with its own ids and is separate from the one
// written by GerarDetImpostoIPI.
void TNFeW::GerarDetDevol(int32_t i) {
  const auto& item = FNFe.Det.Items(i);
  auto& g = FGerador;
  g.wGrupo("impostoDevol", "U50");
  g.wCampo(tcDe2, "U51", "pDevol", 1, 5, 1, item.pDevol, "Percentual da mercadoria devolvida");
  g.wGrupo("IPI", "U60");
  g.wCampo(tcDe2, "U61", "vIPIDevol", 1, 15, 1, item.vIPIDevol, "Valor do IPI devolvido");
  g.wGrupo("/IPI");
  g.wGrupo("/impostoDevol");
}

// Opens the group and leaves it open: the caller writes xTexto and then the closing tag. Grupo is
// the bare tag name, to which the attribute is appended, so the caller closes with that name
// alone.
void TNFeW::GerarObsCampo(const std::string& Grupo, const std::string& IDGrupo, const std::string& IDCampo,
                          const std::string& xCampo) {
  // The field name is an attribute value: escaped so that a quote or "<" cannot break it.
  FGerador.wGrupo(Grupo + " xCampo=\"" + platform::Escaped(xCampo) + "\"", IDGrupo);
  const std::string nome = platform::Trim(xCampo);
  // The limit counts characters, not bytes: "Observação" has 10 characters but takes 12 bytes in
  // UTF-8. An accented name would otherwise reach the limit of 20 too early.
  if (platform::Utf8ToCodePoints(nome).size() > 20)
    FGerador.wAlerta(IDCampo, "xCampo", "Identificação do Campo", "Tamanho maior que o máximo permitido");
  else if (nome.empty())
    FGerador.wAlerta(IDCampo, "xCampo", "Identificação do Campo", "Nenhum valor informado");
}

void TNFeW::GerarDetObsItem(int32_t i) {
  const auto& item = FNFe.Det.Items(i);
  auto& g = FGerador;
  // The text decides whether an observation exists. A filled xCampo without xTexto writes nothing,
  // and with both texts empty the surrounding obsItem is left out as well.
  if (item.obsCont.xTexto.empty() && item.obsFisco.xTexto.empty()) return;
  g.wGrupo("obsItem", "VA01");
  if (!item.obsCont.xTexto.empty()) {
    GerarObsCampo("obsCont", "VA02", "VA03", item.obsCont.xCampo);
    g.wCampo(tcStr, "VA04", "xTexto", 1, 60, 1, item.obsCont.xTexto, "Conteúdo do campo");
    g.wGrupo("/obsCont");
  }
  // Independent of the test for obsCont, so an item can carry one of the two or both. If both are
  // present, obsCont has to come first, as the layout fixes the order of the elements.
  if (!item.obsFisco.xTexto.empty()) {
    GerarObsCampo("obsFisco", "VA05", "VA06", item.obsFisco.xCampo);
    g.wCampo(tcStr, "VA07", "xTexto", 1, 60, 1, item.obsFisco.xTexto, "Conteúdo do campo");
    g.wGrupo("/obsFisco");
  }
  g.wGrupo("/obsItem");
}

}  // namespace vx::invoice
