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

using platform::Currency;

bool TodosZero(std::initializer_list<Currency> valores) {
  for (auto v : valores)
    if (v.ToDouble() != 0) return false;
  return true;
}

bool TodosNaoPositivos(std::initializer_list<Currency> valores) {
  for (auto v : valores)
    if (v.ToDouble() > 0) return false;
  return true;
}

bool IPITributado(TdfeCstIpi CST) {
  return CST == TdfeCstIpi::ipi00 || CST == TdfeCstIpi::ipi49 || CST == TdfeCstIpi::ipi50 || CST == TdfeCstIpi::ipi99;
}

const char* const kPISOutr = "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>";
const char* const kCOFINSOutr = "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>";
const char* const kGrupoPISOutr = "Grupo PIS outras operações";

// The position of a PIS or COFINS situation in the shared list of codes (01 ... 99).
template <class TCst>
int Posicao(TCst CST) {
  return static_cast<int>(CST);
}
constexpr int kPos04 = static_cast<int>(TdfeCstPis::pis04);
constexpr int kPos09 = static_cast<int>(TdfeCstPis::pis09);
constexpr int kPos49 = static_cast<int>(TdfeCstPis::pis49);
constexpr int kPos99 = static_cast<int>(TdfeCstPis::pis99);
static_assert(static_cast<int>(TdfeCstCofins::cof04) == kPos04 && static_cast<int>(TdfeCstCofins::cof49) == kPos49 &&
              static_cast<int>(TdfeCstCofins::cof99) == kPos99);

}  // namespace

void TNFeW::GerarDetImpostoIPI(int32_t i) {
  auto& ipi = FNFe.Det.Items(i).Imposto.IPI;
  auto& g = FGerador;
  if (FNFe.Ide.modelo != 55) return;
  const bool tributado = IPITributado(ipi.CST);
  if (!tributado && !FOpcoes.GerarTagIPIparaNaoTributado) return;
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
    const bool porValor = (ipi.pIPI + ipi.vBC).ToDouble() > 0;
    const bool porUnidade = (ipi.qUnid + ipi.vUnid).ToDouble() > 0;
    if (porValor && porUnidade)
      g.wAlerta("O07", "IPITrib", "IPI Tributável", "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>");
    g.wGrupo("IPITrib", "O07");
    g.wCampo(tcStr, "O09", "CST", 2, 2, 1, CSTIPIToStr(ipi.CST), "Código da situação tributária do IPI");
    if (porUnidade) {
      g.wCampo(tcDe4, "O11", "qUnid", 1, 16, 1, ipi.qUnid, "Quantidade total na unidade padrão para tributação");
      g.wCampo(tcDe4, "O12", "vUnid", 1, 15, 1, ipi.vUnid, "Valor por Unidade Tributável");
    } else {
      g.wCampo(tcDe2, "O10", "vBC", 1, 15, 1, ipi.vBC, "Valor da BC do IPI");
      g.wCampo(FFormatoValor4ou2, "O13", "pIPI", 1, FUsar_tcDe4 ? 7 : 5, 1, ipi.pIPI, "Alíquota do IPI");
    }
    g.wCampo(tcDe2, "O14", "vIPI", 1, 15, 1, ipi.vIPI, "Valor do IPI");
    g.wGrupo("/IPITrib");
  }
  g.wGrupo("/IPI");
}

void TNFeW::GerarDetImpostoII(int32_t i) {
  const auto& item = FNFe.Det.Items(i);
  const auto& ii = item.Imposto.II;
  auto& g = FGerador;
  const bool importacao = SoNumeros(item.Prod.CFOP).starts_with('3');
  if (TodosNaoPositivos({ii.vBc, ii.vDespAdu, ii.vII, ii.vIOF}) && !importacao) return;
  g.wGrupo("II", "P01");
  g.wCampo(tcDe2, "P02", "vBC", 1, 15, 1, ii.vBc, "Valor BC do Imposto de Importação");
  g.wCampo(tcDe2, "P03", "vDespAdu", 1, 15, 1, ii.vDespAdu, "Valor despesas aduaneiras");
  g.wCampo(tcDe2, "P04", "vII", 1, 15, 1, ii.vII, "Valor Imposto de Importação");
  g.wCampo(tcDe2, "P05", "vIOF", 1, 15, 1, ii.vIOF, "Valor Imposto sobre Operações Financeiras");
  g.wGrupo("/II");
}

void TNFeW::GerarDetImpostoISSQN(int32_t i) {
  const auto& iss = FNFe.Det.Items(i).Imposto.ISSQN;
  auto& g = FGerador;
  const double v = FVersaoDF;
  if (TodosNaoPositivos({iss.vBC, iss.vAliq, iss.vISSQN}) && iss.cMunFG < 1 && iss.cListServ.empty()) return;
  g.wGrupo("ISSQN", "U01");
  g.wCampo(tcDe2, "U02", "vBC", 1, 15, 1, iss.vBC, "Valor da BC do ISSQN");
  g.wCampo(FFormatoValor4ou2, "U03", "vAliq", 1, FUsar_tcDe4 ? 7 : 5, 1, iss.vAliq, "Alíquota do ISSQN");
  g.wCampo(tcDe2, "U04", "vISSQN", 1, 15, 1, iss.vISSQN, "Valor do ISSQN");
  g.wCampo(tcInt, "U05", "cMunFG", 7, 7, 1, iss.cMunFG, "Código do Município FG");
  if (!ValidarMunicipio(iss.cMunFG)) g.wAlerta("U05", "cMunFG", "Código do Município FG", kMsgInvalido);
  std::string codigo = iss.cListServ;
  if (v < 3.10) {
    g.wCampo(tcStr, "U06", "cListServ", 3, 4, 1, iss.cListServ, "Lista Prestação de Serviços");
  } else {
    g.wCampo(tcStr, "U06", "cListServ", 5, 5, 1, iss.cListServ, "Lista Prestação de Serviços");
    codigo = iss.cListServ.substr(0, 2) + (iss.cListServ.size() > 3 ? iss.cListServ.substr(3, 2) : std::string());
  }
  if (FOpcoes.ValidarListaServicos && !iss.cListServ.empty() && !ValidarCListServ(std::atoi(codigo.c_str())))
    g.wAlerta("U06", "cListServ", "Lista Prestação de Serviços", kMsgInvalido);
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

void TNFeW::GerarDetImpostoPIS(int32_t i) {
  const auto& pis = FNFe.Det.Items(i).Imposto.PIS;
  auto& g = FGerador;
  const auto tx = FFormatoValor4ou2;
  const int16_t txMax = FUsar_tcDe4 ? 7 : 5;
  const int pos = Posicao(pis.CST);
  const bool semValores = TodosZero({pis.vBC, pis.pPIS, pis.vPIS, pis.qBCProd, pis.vAliqProd});
  const bool sempreGrupo = (pos >= kPos04 && pos <= kPos09) || pos == kPos49 || pos == kPos99;
  if (FNFe.Ide.modelo != 55 && semValores && !sempreGrupo) return;
  const std::string CST = CSTPISToStr(pis.CST);
  g.wGrupo("PIS", "Q01");
  if (pis.CST == TdfeCstPis::pis01 || pis.CST == TdfeCstPis::pis02) {
    g.wGrupo("PISAliq", "Q02");
    g.wCampo(tcStr, "Q06", "CST", 2, 2, 1, CST, "Código de Situação Tributária do PIS");
    g.wCampo(tcDe2, "Q07", "vBC", 1, 15, 1, pis.vBC, "Valor da Base de Cálculo do PIS");
    g.wCampo(tx, "Q08", "pPIS", 1, txMax, 1, pis.pPIS, "Alíquota do PIS (em percentual)");
    g.wCampo(tcDe2, "Q09", "vPIS", 1, 15, 1, pis.vPIS, "Valor do PIS");
    g.wGrupo("/PISAliq");
  } else if (pis.CST == TdfeCstPis::pis03) {
    g.wGrupo("PISQtde", "Q03");
    g.wCampo(tcStr, "Q06", "CST", 2, 2, 1, CST, "Código de Situação Tributária do PIS");
    g.wCampo(tcDe4, "Q10", "qBCProd", 1, 16, 1, pis.qBCProd, "Quantidade Vendida");
    g.wCampo(tcDe4, "Q11", "vAliqProd", 1, 15, 1, pis.vAliqProd, "Alíquota do PIS (em reais)");
    g.wCampo(tcDe2, "Q09", "vPIS", 1, 15, 1, pis.vPIS, "Valor do PIS");
    g.wGrupo("/PISQtde");
  } else if (pos >= kPos04 && pos <= kPos09) {
    g.wGrupo("PISNT", "Q04");
    g.wCampo(tcStr, "Q06", "CST", 2, 2, 1, CST, "Código de Situação Tributária do PIS");
    g.wGrupo("/PISNT");
  } else {
    const bool porValor = (pis.pPIS + pis.vBC).ToDouble() > 0;
    const bool porQuantidade = (pis.vAliqProd + pis.qBCProd).ToDouble() > 0;
    if (porValor && porQuantidade) g.wAlerta("Q05", "PISOutr", kGrupoPISOutr, kPISOutr);
    g.wGrupo("PISOutr", "Q05");
    g.wCampo(tcStr, "Q06", "CST", 2, 2, 1, CST, "Código de Situação Tributária do PIS");
    if (porQuantidade) {
      g.wCampo(tcDe4, "Q10", "qBCProd", 1, 16, 1, pis.qBCProd, "Quantidade Vendida");
      g.wCampo(tcDe4, "Q11", "vAliqProd", 1, 15, 1, pis.vAliqProd, "Alíquota do PIS (em reais)");
    } else {
      g.wCampo(tcDe2, "Q07", "vBC", 1, 15, 1, pis.vBC, "Valor da Base de Cálculo do PIS");
      g.wCampo(tx, "Q08", "pPIS", 1, txMax, 1, pis.pPIS, "Alíquota do PIS (em percentual)");
    }
    g.wCampo(tcDe2, "Q09", "vPIS", 1, 15, 1, pis.vPIS, "Valor do PIS");
    g.wGrupo("/PISOutr");
  }
  g.wGrupo("/PIS");
}

// The layout allows one PISST per item. A model with both a rate base and a quantity base
// gets the conflict alert and the group by quantity, the form PISOutr takes in that case.
void TNFeW::GerarDetImpostoPISST(int32_t i) {
  const auto& st = FNFe.Det.Items(i).Imposto.PISST;
  auto& g = FGerador;
  if (TodosNaoPositivos({st.vBc, st.pPis, st.qBCProd, st.vAliqProd, st.vPIS})) return;
  const bool porValor = (st.pPis + st.vBc).ToDouble() > 0;
  const bool porQuantidade = (st.vAliqProd + st.qBCProd).ToDouble() > 0;
  if (porValor && porQuantidade) g.wAlerta("R01", "PISST", kGrupoPISOutr, kPISOutr);
  g.wGrupo("PISST", "R01");
  if (porQuantidade) {
    g.wCampo(tcDe4, "R04", "qBCProd", 1, 16, 1, st.qBCProd, "Quantidade Vendida");
    g.wCampo(tcDe4, "R05", "vAliqProd", 1, 15, 1, st.vAliqProd, "Alíquota do PIS (em reais)");
  } else {
    g.wCampo(tcDe2, "R02", "vBC", 1, 15, 1, st.vBc, "Valor da Base de Cálculo do PIS");
    g.wCampo(FFormatoValor4ou2, "R03", "pPIS", 1, FUsar_tcDe4 ? 7 : 5, 1, st.pPis, "Alíquota do PIS (em percentual)");
  }
  g.wCampo(tcDe2, "R06", "vPIS", 1, 15, 1, st.vPIS, "Valor do PIS");
  if (FVersaoDF >= 4.0 && st.indSomaPISST != TIndSomaPISST::ispNenhum)
    g.wCampo(tcStr, "R07", "indSomaPISST", 1, 1, 1, indSomaPISSTToStr(st.indSomaPISST), "Indica se o valor do PISST compõe o valor total da NF-e");
  g.wGrupo("/PISST");
}

void TNFeW::GerarDetImpostoCOFINS(int32_t i) {
  const auto& cof = FNFe.Det.Items(i).Imposto.COFINS;
  auto& g = FGerador;
  const auto tx = FFormatoValor4ou2;
  const int16_t txMax = FUsar_tcDe4 ? 7 : 5;
  const int pos = Posicao(cof.CST);
  const bool semValores = TodosZero({cof.vBC, cof.pCOFINS, cof.vCOFINS, cof.qBCProd, cof.vAliqProd});
  const bool sempreGrupo = (pos >= kPos04 && pos <= kPos09) || pos == kPos49 || pos == kPos99;
  if (FNFe.Ide.modelo != 55 && semValores && !sempreGrupo) return;
  const std::string CST = CSTCOFINSToStr(cof.CST);
  g.wGrupo("COFINS", "S01");
  if (cof.CST == TdfeCstCofins::cof01 || cof.CST == TdfeCstCofins::cof02) {
    g.wGrupo("COFINSAliq", "S02");
    g.wCampo(tcStr, "S06", "CST", 2, 2, 1, CST, "Código de Situação Tributária da COFINS");
    g.wCampo(tcDe2, "S07", "vBC", 1, 15, 1, cof.vBC, "Valor da Base de Cálculo da COFINS");
    g.wCampo(tx, "S08", "pCOFINS", 1, txMax, 1, cof.pCOFINS, "Alíquota da COFINS (em percentual)");
    g.wCampo(tcDe2, "S11", "vCOFINS", 1, 15, 1, cof.vCOFINS, "Valor da COFINS");
    g.wGrupo("/COFINSAliq");
  } else if (cof.CST == TdfeCstCofins::cof03) {
    g.wGrupo("COFINSQtde", "S03");
    g.wCampo(tcStr, "S06", "CST", 2, 2, 1, CST, "Código de Situação Tributária da COFINS");
    g.wCampo(tcDe4, "S09", "qBCProd", 1, 16, 1, cof.qBCProd, "Quantidade Vendida");
    g.wCampo(tcDe4, "S10", "vAliqProd", 1, 15, 1, cof.vAliqProd, "Alíquota da COFINS (em reais)");
    g.wCampo(tcDe2, "S11", "vCOFINS", 1, 15, 1, cof.vCOFINS, "Valor da COFINS");
    g.wGrupo("/COFINSQtde");
  } else if (pos >= kPos04 && pos <= kPos09) {
    g.wGrupo("COFINSNT", "S04");
    g.wCampo(tcStr, "S06", "CST", 2, 2, 1, CST, "Código de Situação Tributária da COFINS");
    g.wGrupo("/COFINSNT");
  } else {
    const bool porValor = (cof.pCOFINS + cof.vBC).ToDouble() > 0;
    const bool porQuantidade = (cof.vAliqProd + cof.qBCProd).ToDouble() > 0;
    if (porValor && porQuantidade) g.wAlerta("S05", "COFINSOutr", kGrupoPISOutr, kCOFINSOutr);
    g.wGrupo("COFINSOutr", "S05");
    g.wCampo(tcStr, "S06", "CST", 2, 2, 1, CST, "Código de Situação Tributária da COFINS");
    if (porQuantidade) {
      g.wCampo(tcDe4, "S09", "qBCProd", 1, 16, 1, cof.qBCProd, "Quantidade Vendida");
      g.wCampo(tcDe4, "S10", "vAliqProd", 1, 15, 1, cof.vAliqProd, "Alíquota da COFINS (em reais)");
    } else {
      g.wCampo(tcDe2, "S07", "vBC", 1, 15, 1, cof.vBC, "Valor da Base de Cálculo da COFINS");
      g.wCampo(tx, "S08", "pCOFINS", 1, txMax, 1, cof.pCOFINS, "Alíquota da COFINS (em percentual)");
    }
    g.wCampo(tcDe2, "S11", "vCOFINS", 1, 15, 1, cof.vCOFINS, "Valor da COFINS");
    g.wGrupo("/COFINSOutr");
  }
  g.wGrupo("/COFINS");
}

// One COFINSST per item, chosen as for PISST.
void TNFeW::GerarDetImpostoCOFINSST(int32_t i) {
  const auto& st = FNFe.Det.Items(i).Imposto.COFINSST;
  auto& g = FGerador;
  if (TodosNaoPositivos({st.vBC, st.pCOFINS, st.qBCProd, st.vAliqProd, st.vCOFINS})) return;
  const bool porValor = (st.pCOFINS + st.vBC).ToDouble() > 0;
  const bool porQuantidade = (st.vAliqProd + st.qBCProd).ToDouble() > 0;
  if (porValor && porQuantidade)
    g.wAlerta("T01", "COFINSST", "Grupo de COFINS Substituição Tributária", kCOFINSOutr);
  g.wGrupo("COFINSST", "T01");
  if (porQuantidade) {
    g.wCampo(tcDe4, "T04", "qBCProd", 1, 16, 1, st.qBCProd, "Quantidade Vendida");
    g.wCampo(tcDe4, "T05", "vAliqProd", 1, 15, 1, st.vAliqProd, "Alíquota da COFINS (em reais)");
  } else {
    g.wCampo(tcDe2, "T02", "vBC", 1, 15, 1, st.vBC, "Valor da Base de Cálculo da COFINS");
    g.wCampo(FFormatoValor4ou2, "T03", "pCOFINS", 1, FUsar_tcDe4 ? 7 : 5, 1, st.pCOFINS, "Alíquota da COFINS (em percentual)");
  }
  g.wCampo(tcDe2, "T06", "vCOFINS", 1, 15, 1, st.vCOFINS, "Valor da COFINS");
  if (FVersaoDF >= 4.0 && st.indSomaCOFINSST != TIndSomaCOFINSST::iscNenhum)
    g.wCampo(tcStr, "T07", "indSomaCOFINSST", 1, 1, 1, indSomaCOFINSSTToStr(st.indSomaCOFINSST), "Indica se o valor da COFINS ST compõe o valor total da NF-e");
  g.wGrupo("/COFINSST");
}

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
  g.wCampo(tcDe2, "NA09", "pICMSInter", 1, 5, 1, d.pICMSInter, "Alíquota interestadual das UF envolvidas");
  g.wCampo(tx, "NA11", "pICMSInterPart", 1, txMax, 1, d.pICMSInterPart, "Percentual provisório de partilha do ICMS Interestadual");
  g.wCampo(tcDe2, "NA13", "vFCPUFDest", 1, 15, 1, d.vFCPUFDest, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) da UF de destino");
  g.wCampo(tcDe2, "NA15", "vICMSUFDest", 1, 15, 1, d.vICMSUFDest, "Valor do ICMS Interestadual para a UF de destino");
  g.wCampo(tcDe2, "NA17", "vICMSUFRemet", 1, 15, 1, d.vICMSUFRemet, "Valor do ICMS Interestadual para a UF do remetente");
  g.wGrupo("/ICMSUFDest");
}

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

void TNFeW::GerarObsCampo(const std::string& Grupo, const std::string& IDGrupo, const std::string& IDCampo,
                          const std::string& xCampo) {
  // The field name is an attribute value: escaped so that a quote or "<" cannot break it.
  FGerador.wGrupo(Grupo + " xCampo=\"" + platform::Escaped(xCampo) + "\"", IDGrupo);
  const std::string nome = platform::Trim(xCampo);
  if (platform::Utf8ToCodePoints(nome).size() > 20)
    FGerador.wAlerta(IDCampo, "xCampo", "Identificação do Campo", "Tamanho maior que o máximo permitido");
  else if (nome.empty())
    FGerador.wAlerta(IDCampo, "xCampo", "Identificação do Campo", "Nenhum valor informado");
}

void TNFeW::GerarDetObsItem(int32_t i) {
  const auto& item = FNFe.Det.Items(i);
  auto& g = FGerador;
  if (item.obsCont.xTexto.empty() && item.obsFisco.xTexto.empty()) return;
  g.wGrupo("obsItem", "VA01");
  if (!item.obsCont.xTexto.empty()) {
    GerarObsCampo("obsCont", "VA02", "VA03", item.obsCont.xCampo);
    g.wCampo(tcStr, "VA04", "xTexto", 1, 60, 1, item.obsCont.xTexto, "Conteúdo do campo");
    g.wGrupo("/obsCont");
  }
  if (!item.obsFisco.xTexto.empty()) {
    GerarObsCampo("obsFisco", "VA05", "VA06", item.obsFisco.xCampo);
    g.wCampo(tcStr, "VA07", "xTexto", 1, 60, 1, item.obsFisco.xTexto, "Conteúdo do campo");
    g.wGrupo("/obsFisco");
  }
  g.wGrupo("/obsItem");
}

}  // namespace vx::invoice
