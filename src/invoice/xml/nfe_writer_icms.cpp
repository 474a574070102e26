// The ICMS group of an item: one sub-group chosen by regime and CST or CSOSN, built from
// field blocks that appear by version and by whether they carry values.
#include "invoice/xml/nfe_writer.h"
#include "invoice/xml/nfe_writer_util.h"

namespace vx::invoice {

using namespace nfew;

namespace {

// The suffix of the normal-regime sub-group of a CST; empty when the layout has none.
std::string BuscaTag(TdfeCSTIcms CST, double versao) {
  // Codes can share a sub-group: 40, 41 and 50 give "40", and the exact code survives in the CST
  // field inside it. cstRep60 moves with the layout, to ICMS60 at 3.10 and to ICMSST at 4.00. A
  // code added here but not to the switch in GerarDetImpostoICMS gets orig and CST alone.
  switch (CST) {
    case TdfeCSTIcms::cst00: return "00";
    case TdfeCSTIcms::cst10: return "10";
    case TdfeCSTIcms::cst20: return "20";
    case TdfeCSTIcms::cst30: return "30";
    case TdfeCSTIcms::cst40:
    case TdfeCSTIcms::cst41:
    case TdfeCSTIcms::cst50: return "40";
    case TdfeCSTIcms::cst51: return "51";
    case TdfeCSTIcms::cst60: return "60";
    case TdfeCSTIcms::cst70: return "70";
    case TdfeCSTIcms::cst80: return "80";
    case TdfeCSTIcms::cst81: return "81";
    case TdfeCSTIcms::cst90: return "90";
    case TdfeCSTIcms::cstPart10:
    case TdfeCSTIcms::cstPart90: return "Part";
    case TdfeCSTIcms::cstRep41: return "ST";
    case TdfeCSTIcms::cstRep60: return versao >= 4.0 ? "ST" : "60";
    case TdfeCSTIcms::cst02: return "02";
    case TdfeCSTIcms::cst15: return "15";
    case TdfeCSTIcms::cst53: return "53";
    case TdfeCSTIcms::cst61: return "61";
    default: return "";
  }
}

// These codes override the issuer's regime: a Simples Nacional or MEI issuer with CST 61 gets
// ICMS61, not an ICMSSN group.
bool Monofasico(TdfeCSTIcms CST) {
  return CST == TdfeCSTIcms::cst02 || CST == TdfeCSTIcms::cst15 || CST == TdfeCSTIcms::cst53 ||
         CST == TdfeCSTIcms::cst61;
}

}  // namespace

// Settles the sub-group suffix before it writes a tag, then builds the group from the lambdas
// below. They write straight to FGerador, so the order of their calls is the order of the tags,
// which the layout fixes.
void TNFeW::GerarDetImpostoICMS(int32_t i) {
  const TICMS& icms = FNFe.Det.Items(i).Imposto.ICMS;
  auto& g = FGerador;
  // Compared below with literals such as 3.10, which has no exact binary form. FVersaoDF has to
  // hold the same double, since a value reached by arithmetic could fall just under the limit.
  const double v = FVersaoDF;
  // This type and the limit on the next line come from two separate members that have to agree:
  // 12.3456 takes 7 characters, 12.34 takes 5.
  const auto tx = FFormatoValor4ou2;
  const int16_t txMax = FUsar_tcDe4 ? 7 : 5;

  // Turns a forcing option into 0 or 1 so that it can serve directly as an occurrence argument of
  // wCampo. fgtSomenteProducao gives 1 in taProducao and 0 in taHomologacao.
  auto forcar = [&](TForcarGeracaoTag f) -> int16_t {
    const auto amb = FNFe.Ide.tpAmb;
    return f == TForcarGeracaoTag::fgtSempre || (f == TForcarGeracaoTag::fgtSomenteProducao && amb == TdfeTipoAmbiente::taProducao) ||
                   (f == TForcarGeracaoTag::fgtSomenteHomologacao && amb == TdfeTipoAmbiente::taHomologacao)
               ? 1
               : 0;
  };
  // Has two uses: a 1 makes haRetido true even with zero amounts, and it is also the occurrence
  // passed for vICMSSubstituto.
  const int16_t OcorrenciasVICMSSubstituto = forcar(FOpcoes.ForcarGerarTagRejeicao938);
  const int16_t OcorrenciasICMSEfetivo =
      FNFe.Ide.indFinal == TdfeConsumidorFinal::cfConsumidorFinal ? forcar(FOpcoes.ForcarGerarTagRejeicao906) : 0;

  const bool monofasico = Monofasico(icms.CST);
  // Picks both the code that is read and the branch below. For a Simples issuer the CST counts
  // only when it is one of the four in Monofasico; otherwise the CSOSN decides.
  const bool simples = !monofasico && (FNFe.Emit.CRT == TdfeCRT::crtSimplesNacional || FNFe.Emit.CRT == TdfeCRT::crtMEI);
  const std::string sufixo = simples ? CSOSNToStrTagPos(icms.CSOSN) : BuscaTag(icms.CST, v);

  // A situation without a sub-group of its own has no valid ICMS group in the layout:
  // rather than an inner group the schema refuses, the item gets no ICMS and an alert.
  if (sufixo.empty()) {
    if (simples)
      g.wAlerta("N12a", "CSOSN", "Código de Situação da Operação – Simples Nacional", kMsgInvalido + " [" + CSOSNIcmsToStr(icms.CSOSN) + "]");
    else
      g.wAlerta("N12", "CST", "Tributação do ICMS", kMsgInvalido + " [" + CSTICMSToStr(icms.CST) + "]");
    // Leaving before wGrupo opens ICMS keeps the groups balanced, as no closing tag is owed yet.
    return;
  }

  // --- the field blocks ---
  // The own block; the base reduction, where a sub-group has one, stands before the base
  // (required) or after it (optional, as a rate or as a two-decimal rate).
  enum class Reducao { Nenhuma, AntesDaBase, DepoisDaBase, DepoisDaBase2 };
  // For cst20 the order is modBC, pRedBC, vBC, pICMS, vICMS; for cst90 pRedBC follows vBC. The
  // parameter therefore moves the tag and does not merely switch it on.
  auto own = [&](Reducao r) {
    g.wCampo(tcStr, "N13", "modBC", 1, 1, 1, modBCToStr(icms.modBC), "Modalidade de determinação da BC do ICMS");
    if (r == Reducao::AntesDaBase)
      g.wCampo(tx, "N14", "pRedBC", 1, txMax, 1, icms.pRedBC, "Percentual da Redução de BC");
    g.wCampo(tcDe2, "N15", "vBC", 1, 15, 1, icms.vBC, "Valor da BC do ICMS");
    if (r == Reducao::DepoisDaBase)
      g.wCampo(tx, "N14", "pRedBC", 1, txMax, 0, icms.pRedBC, "Percentual da Redução de BC");
    else if (r == Reducao::DepoisDaBase2)
      g.wCampo(tcDe2, "N14", "pRedBC", 1, 5, 0, icms.pRedBC, "Percentual da Redução de BC");
    g.wCampo(tx, "N16", "pICMS", 1, txMax, 1, icms.pICMS, "Alíquota do imposto");
    g.wCampo(tcDe2, "N17", "vICMS", 1, 15, 1, icms.vICMS, "Valor do ICMS");
  };
  // One value above zero brings in the trio. With oc 1 the three are then required, so a pFCP of 2
  // sends a zero vBCFCP along; with oc 0, as cst90 passes, each field is optional by itself.
  auto fcp = [&](int16_t oc) {
    if (v < 4.0 || !AlgumPositivo({icms.vBCFCP, icms.pFCP, icms.vFCP})) return;
    g.wCampo(tcDe2, "N17a", "vBCFCP", 1, 15, oc, icms.vBCFCP, "Valor da Base de Cálculo do FCP");
    g.wCampo(tx, "N17b", "pFCP", 1, txMax, oc, icms.pFCP, "Percentual do Fundo de Combate à Pobreza (FCP)");
    g.wCampo(tcDe2, "N17c", "vFCP", 1, 15, oc, icms.vFCP, "Valor do Fundo de Combate à Pobreza (FCP)");
  };
  // pMVAST is a two-decimal rate in ICMS90 and ICMSPart, a rate elsewhere.
  auto st = [&](bool mva2) {
    // Modality, base, rate and amount are required once this block is entered, while the margin
    // and the base reduction are optional. Sub-groups where ST may be absent test the amounts
    // before calling.
    g.wCampo(tcStr, "N18", "modBCST", 1, 1, 1, modBCSTToStr(icms.modBCST), "Modalidade de determinação da BC do ICMS ST");
    if (mva2)
      g.wCampo(tcDe2, "N19", "pMVAST", 1, 5, 0, icms.pMVAST, "Percentual da margem de valor Adicionado do ICMS ST");
    else
      g.wCampo(tx, "N19", "pMVAST", 1, txMax, 0, icms.pMVAST, "Percentual da margem de valor Adicionado do ICMS ST");
    g.wCampo(tx, "N20", "pRedBCST", 1, txMax, 0, icms.pRedBCST, "Percentual da Redução de BC do ICMS ST");
    g.wCampo(tcDe2, "N21", "vBCST", 1, 15, 1, icms.vBCST, "Valor da BC do ICMS ST");
    g.wCampo(tx, "N22", "pICMSST", 1, txMax, 1, icms.pICMSST, "Alíquota do imposto do ICMS ST");
    g.wCampo(tcDe2, "N23", "vICMSST", 1, 15, 1, icms.vICMSST, "Valor do ICMS ST");
  };
  auto fcpst = [&](int16_t oc) {
    if (v < 4.0 || !AlgumPositivo({icms.vBCFCPST, icms.pFCPST, icms.vFCPST})) return;
    g.wCampo(tcDe2, "N23a", "vBCFCPST", 1, 15, oc, icms.vBCFCPST, "Valor da Base de Cálculo do FCP retido por Substituição Tributária");
    g.wCampo(tx, "N23b", "pFCPST", 1, txMax, oc, icms.pFCPST, "Percentual do FCP retido por Substituição Tributária");
    g.wCampo(tcDe2, "N23d", "vFCPST", 1, 15, oc, icms.vFCPST, "Valor do FCP retido por Substituição Tributária");
  };
  // desde is the first version in which the calling sub-group takes these fields. At 3.00 an
  // ICMS70, which passes 3.00, gets them, while an ICMS20, which passes 3.10, does not.
  auto desoneracao = [&](double desde) {
    if (v < desde || icms.vICMSDeson.ToDouble() <= 0) return;
    g.wCampo(tcDe2, "N27a", "vICMSDeson", 1, 15, 1, icms.vICMSDeson, "Valor do ICMS desonerado");
    g.wCampo(tcStr, "N28", "motDesICMS", 1, 2, 1, motDesICMSToStr(icms.motDesICMS), "Motivo da desoneração do ICMS");
    if (v >= 4.0)
      g.wCampo(tcStr, "N28b", "indDeduzDeson", 1, 1, 0, TIndicadorExToStr(icms.indDeduzDeson), "Indica se o valor do ICMS desonerado deduz do valor do item");
  };
  auto desoneracaoST = [&]() {
    if (v < 4.0 || icms.vICMSSTDeson.ToDouble() <= 0) return;
    g.wCampo(tcDe2, "N33a", "vICMSSTDeson", 1, 15, 1, icms.vICMSSTDeson, "Valor do ICMS-ST desonerado");
    g.wCampo(tcStr, "N33b", "motDesICMSST", 1, 2, 1, motDesICMSToStr(icms.motDesICMSST), "Motivo da desoneração do ICMS-ST");
  };
  // ICMS60 and ICMSSN500 require pST, while repasse leaves it to the forcing option. The two 4.00
  // fields stand between the retained base and amount, which is why the version test splits the
  // block.
  auto retido = [&](const char* idPST, int16_t ocPST, int16_t ocSubstituto) {
    g.wCampo(tcDe2, "N26", "vBCSTRet", 1, 15, 1, icms.vBCSTRet, "Valor da BC do ICMS ST retido");
    if (v >= 4.0) {
      g.wCampo(tx, idPST, "pST", 1, txMax, ocPST, icms.pST, "Alíquota suportada pelo Consumidor Final");
      g.wCampo(tcDe2, "N26b", "vICMSSubstituto", 1, 15, ocSubstituto, icms.vICMSSubstituto, "Valor do ICMS próprio do Substituto");
    }
    g.wCampo(tcDe2, "N27", "vICMSSTRet", 1, 15, 1, icms.vICMSSTRet, "Valor do ICMS ST retido");
  };
  // Lets ICMS60 and ICMSSN500 leave out the retained block when it has no amounts. With the option
  // on, four zeros still give true.
  auto haRetido = [&]() {
    return AlgumPositivo({icms.vBCSTRet, icms.pST, icms.vICMSSubstituto, icms.vICMSSTRet}) ||
           OcorrenciasVICMSSubstituto == 1;
  };
  // Holds no version test, unlike fcpst: ICMS60 and ICMSSN500 call it under v >= 4.0. The
  // identifiers are parameters because the amount is N27d there and N27c in repasse.
  auto fcpstRetido = [&](const char* idP, const char* idV, int16_t oc) {
    if (!AlgumPositivo({icms.vBCFCPSTRet, icms.pFCPSTRet, icms.vFCPSTRet})) return;
    g.wCampo(tcDe2, "N27a", "vBCFCPSTRet", 1, 15, oc, icms.vBCFCPSTRet, "Valor da Base de Cálculo do FCP retido anteriormente");
    g.wCampo(tx, idP, "pFCPSTRet", 1, txMax, oc, icms.pFCPSTRet, "Percentual do FCP retido anteriormente por Substituição Tributária");
    g.wCampo(tcDe2, idV, "vFCPSTRet", 1, 15, oc, icms.vFCPSTRet, "Valor do FCP retido por Substituição Tributária");
  };
  // The four fields stand or fall together: one positive value, or the forced occurrence, makes
  // them all required. A final consumer with the option at fgtSempre gets them even when the four
  // are zero.
  auto efetivo = [&]() {
    if (!AlgumPositivo({icms.pRedBCEfet, icms.vBCEfet, icms.pICMSEfet, icms.vICMSEfet}) && OcorrenciasICMSEfetivo == 0)
      return;
    g.wCampo(tx, "N34", "pRedBCEfet", 1, txMax, 1, icms.pRedBCEfet, "Percentual de redução da base de cálculo efetiva");
    g.wCampo(tcDe2, "N35", "vBCEfet", 1, 15, 1, icms.vBCEfet, "Valor da base de cálculo efetiva");
    g.wCampo(tx, "N36", "pICMSEfet", 1, txMax, 1, icms.pICMSEfet, "Alíquota do ICMS efetiva");
    g.wCampo(tcDe2, "N37", "vICMSEfet", 1, 15, 1, icms.vICMSEfet, "Valor do ICMS efetivo");
  };
  // Either value alone is enough, so a UFST with a zero pBCOp writes both as required. pBCOp goes
  // first although its identifier, N25, is the higher.
  auto partilha = [&]() {
    if (icms.UFST.empty() && icms.pBCOp.ToDouble() == 0) return;
    g.wCampo(tx, "N25", "pBCOp", 1, txMax, 1, icms.pBCOp, "Percentual da BC operação própria");
    g.wCampo(tcStr, "N24", "UFST", 2, 2, 1, icms.UFST, "UF para qual é devido o ICMS ST");
  };
  auto credito = [&]() {
    g.wCampo(tx, "N29", "pCredSN", 1, txMax, 1, icms.pCredSN, "Alíquota aplicável de cálculo do crédito (Simples Nacional)");
    g.wCampo(tcDe2, "N30", "vCredICMSSN", 1, 15, 1, icms.vCredICMSSN, "Valor crédito do ICMS que pode ser aproveitado");
  };
  // the contents of ICMSST, also those of ICMS60 for cstRep60 below 4.00
  auto repasse = [&]() {
    // haRetido is not asked here, so the retained base and amount are required even at zero. The
    // option governs pST and vICMSSubstituto together: 0 leaves both optional, 1 requires both.
    retido("N26a", OcorrenciasVICMSSubstituto, OcorrenciasVICMSSubstituto);
    fcpstRetido("N27b", "N27c", 0);
    g.wCampo(tcDe2, "N31", "vBCSTDest", 1, 15, 1, icms.vBCSTDest, "Valor da BC do ICMS ST da UF destino");
    g.wCampo(tcDe2, "N32", "vICMSSTDest", 1, 15, 1, icms.vICMSSTDest, "Valor do ICMS ST da UF destino");
    efetivo();
  };

  g.wGrupo("ICMS", "N01");
  if (simples) {
    const std::string tag = "ICMSSN" + sufixo;
    g.wGrupo(tag, "N" + CSOSNToStrID(icms.CSOSN));
    const auto c = icms.CSOSN;
    // orig is optional for these five codes; the others, such as 101 or 500, require it.
    const bool origemOpcional = c == TdfeCSOSNIcms::csosn102 || c == TdfeCSOSNIcms::csosn103 ||
                                c == TdfeCSOSNIcms::csosn300 || c == TdfeCSOSNIcms::csosn400 ||
                                c == TdfeCSOSNIcms::csosn900;
    g.wCampo(tcStr, "N11", "orig", 1, 1, origemOpcional ? 0 : 1, OrigToStr(icms.orig), "Origem da mercadoria");
    g.wCampo(tcStr, "N12a", "CSOSN", 3, 3, 1, CSOSNIcmsToStr(c), "Código de Situação da Operação – Simples Nacional");
    // Tests the suffix rather than the CSOSN, so codes that CSOSNToStrTagPos puts in one sub-group
    // get the same fields. A suffix outside the five tested holds orig and CSOSN alone.
    if (sufixo == "101") {
      credito();
    } else if (sufixo == "201") {
      st(false);
      fcpst(1);
      credito();
    } else if (sufixo == "202") {
      st(false);
      fcpst(1);
    } else if (sufixo == "500") {
      if (haRetido()) retido("N26.1", 1, OcorrenciasVICMSSubstituto);
      if (v >= 4.0) {
        fcpstRetido("N27b", "N27d", 1);
        efetivo();
      }
    } else if (sufixo == "900") {
      // The own and ST blocks are independent here, each left out when its amounts are zero. A
      // pICMS without base or amount does not bring in the own block.
      if (AlgumPositivo({icms.vBC, icms.vICMS})) own(Reducao::DepoisDaBase);
      if (AlgumPositivo({icms.vBCST, icms.vICMSST})) st(false);
      fcpst(1);
      if (icms.pCredSN.ToDouble() > 0) credito();
    }
    g.wGrupo("/" + tag);
  } else {
    const std::string tag = "ICMS" + sufixo;
    g.wGrupo(tag, "N" + CSTICMSToStrTagPos(icms.CST));
    g.wCampo(tcStr, "N11", "orig", 1, 1, 1, OrigToStr(icms.orig), "Origem da mercadoria");
    g.wCampo(tcStr, "N12", "CST", 2, 2, 1, CSTICMSToStr(icms.CST), "Tributação do ICMS");
    // Switches on the CST, not on the suffix, because cstPart10 and cstPart90 share ICMSPart but
    // fill it differently.
    switch (icms.CST) {
      case TdfeCSTIcms::cst00:
        own(Reducao::Nenhuma);
        // Does not use fcp, because this sub-group gets no base tag: vBCFCP is neither written nor
        // able to trigger the pair.
        if (v >= 4.0 && AlgumPositivo({icms.pFCP, icms.vFCP})) {
          g.wCampo(tx, "N17b", "pFCP", 1, txMax, 1, icms.pFCP, "Percentual do Fundo de Combate à Pobreza (FCP)");
          g.wCampo(tcDe2, "N17c", "vFCP", 1, 15, 1, icms.vFCP, "Valor do Fundo de Combate à Pobreza (FCP)");
        }
        break;
      case TdfeCSTIcms::cst10:
        own(Reducao::Nenhuma);
        fcp(1);
        st(false);
        fcpst(1);
        desoneracaoST();
        break;
      case TdfeCSTIcms::cstPart10:
        own(Reducao::DepoisDaBase2);
        st(false);
        fcpst(1);
        partilha();
        break;
      case TdfeCSTIcms::cst20:
        own(Reducao::AntesDaBase);
        fcp(1);
        desoneracao(3.10);
        break;
      case TdfeCSTIcms::cst30:
        st(false);
        fcpst(1);
        desoneracao(3.10);
        break;
      case TdfeCSTIcms::cst40:
      case TdfeCSTIcms::cst41:
      case TdfeCSTIcms::cst50:
        // Below 3.10 the amount comes from vICMS, with a one-character reason; from 3.10 it comes
        // from vICMSDeson, and the reason may take two.
        if (v < 3.10) {
          g.wCampo(tcDe2, "N17", "vICMS", 1, 15, 0, icms.vICMS, "Valor do ICMS");
          if (icms.vICMS.ToDouble() > 0)
            g.wCampo(tcStr, "N28", "motDesICMS", 1, 1, 0, motDesICMSToStr(icms.motDesICMS), "Motivo da desoneração do ICMS");
        } else if (icms.vICMSDeson.ToDouble() > 0) {
          // The same fields as in desoneracao, but numbered N13a to N13c in this sub-group, so
          // that lambda does not fit.
          g.wCampo(tcDe2, "N13a", "vICMSDeson", 1, 15, 1, icms.vICMSDeson, "Valor do ICMS desonerado");
          g.wCampo(tcStr, "N13b", "motDesICMS", 1, 2, 1, motDesICMSToStr(icms.motDesICMS), "Motivo da desoneração do ICMS");
          if (v >= 4.0)
            g.wCampo(tcStr, "N13c", "indDeduzDeson", 1, 1, 0, TIndicadorExToStr(icms.indDeduzDeson), "Indica se o valor do ICMS desonerado deduz do valor do item");
        }
        break;
      case TdfeCSTIcms::cst51:
        // own does not fit here: modBC may be left out, cBenefRBC sits between reduction and base,
        // and the deferral fields come before vICMS.
        if (icms.modBC != TdfeDeterminacaoBaseIcms::dbiNenhum)
          g.wCampo(tcStr, "N13", "modBC", 1, 1, 1, modBCToStr(icms.modBC), "Modalidade de determinação da BC do ICMS");
        g.wCampo(tx, "N14", "pRedBC", 1, txMax, 1, icms.pRedBC, "Percentual da Redução de BC");
        g.wCampo(tcStr, "N14a", "cBenefRBC", 8, 10, 0, icms.cBenefRBC, "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC");
        g.wCampo(tcDe2, "N15", "vBC", 1, 15, 1, icms.vBC, "Valor da BC do ICMS");
        g.wCampo(tx, "N16", "pICMS", 1, txMax, 1, icms.pICMS, "Alíquota do imposto");
        // The amounts are written as the model holds them, so they must be worked out beforehand:
        // a vICMSOp of 180.00 with pDif 40 goes with vICMSDif 72.00 and vICMS 108.00.
        g.wCampo(tcDe2, "N16a", "vICMSOp", 1, 15, 1, icms.vICMSOp, "Valor do ICMS da Operação");
        g.wCampo(tx, "N16b", "pDif", 1, txMax, 1, icms.pDif, "Percentual do diferimento");
        g.wCampo(tcDe2, "N16c", "vICMSDif", 1, 15, 1, icms.vICMSDif, "Valor do ICMS diferido");
        g.wCampo(tcDe2, "N17", "vICMS", 1, 15, 1, icms.vICMS, "Valor do ICMS");
        fcp(1);
        // vFCPEfet can trigger this block yet is itself optional, whereas the rate and the
        // deferred amount are then required even at zero.
        if (v >= 4.0 && AlgumPositivo({icms.pFCPDif, icms.vFCPDif, icms.vFCPEfet})) {
          g.wCampo(tx, "N17d", "pFCPDif", 1, txMax, 1, icms.pFCPDif, "Percentual do diferimento do ICMS relativo ao FCP");
          g.wCampo(tcDe2, "N17e", "vFCPDif", 1, 15, 1, icms.vFCPDif, "Valor do ICMS relativo ao FCP diferido");
          g.wCampo(tcDe2, "N17f", "vFCPEfet", 1, 15, 0, icms.vFCPEfet, "Valor efetivo do ICMS relativo ao FCP");
        }
        break;
      case TdfeCSTIcms::cst60:
        // Below 2.0 the base and amount come from vBCST and vICMSST, from 2.0 from the Ret fields.
        // Version 4.0 adds the retained FCP and the effective ICMS.
        if (v >= 2.0) {
          if (haRetido()) retido("N26a", 1, OcorrenciasVICMSSubstituto);
          if (v >= 4.0) {
            fcpstRetido("N27b", "N27d", 1);
            efetivo();
          }
        } else {
          g.wCampo(tcDe2, "N21", "vBCST", 1, 15, 1, icms.vBCST, "Valor da BC do ICMS ST");
          g.wCampo(tcDe2, "N23", "vICMSST", 1, 15, 1, icms.vICMSST, "Valor do ICMS ST");
        }
        break;
      case TdfeCSTIcms::cst70:
        own(Reducao::AntesDaBase);
        fcp(1);
        st(false);
        fcpst(1);
        desoneracao(3.00);
        desoneracaoST();
        break;
      case TdfeCSTIcms::cst90:
        if (AlgumPositivo({icms.vBC, icms.vICMS})) own(Reducao::DepoisDaBase);
        fcp(0);
        // A positive pICMSST also opens the ST block here. With pICMSST at 18 and zero amounts,
        // ICMS90 writes it and ICMSSN900 does not.
        if (AlgumPositivo({icms.vBCST, icms.vICMSST, icms.pICMSST})) st(true);
        fcpst(0);
        desoneracao(3.10);
        desoneracaoST();
        break;
      case TdfeCSTIcms::cstPart90:
        if (AlgumPositivo({icms.vBC, icms.vICMS})) own(Reducao::DepoisDaBase);
        if (AlgumPositivo({icms.vBCST, icms.vICMSST, icms.pICMSST})) st(true);
        fcpst(0);
        partilha();
        break;
      case TdfeCSTIcms::cstRep41:
      case TdfeCSTIcms::cstRep60:
        repasse();
        break;
      case TdfeCSTIcms::cst02:
        g.wCampo(tcDe4, "N15", "qBCMono", 1, 15, 1, icms.qBCMono, "Quantidade tributada");
        g.wCampo(tcDe4, "N15", "adRemICMS", 1, 5, 1, icms.adRemICMS, "Alíquota ad rem do imposto");
        g.wCampo(tcDe2, "N17", "vICMSMono", 1, 15, 1, icms.vICMSMono, "Valor do ICMS próprio");
        break;
      case TdfeCSTIcms::cst15:
        g.wCampo(tcDe4, "N15", "qBCMono", 1, 15, 1, icms.qBCMono, "Quantidade tributada");
        g.wCampo(tcDe4, "N15", "adRemICMS", 1, 5, 1, icms.adRemICMS, "Alíquota ad rem do imposto");
        g.wCampo(tcDe2, "N17", "vICMSMono", 1, 15, 1, icms.vICMSMono, "Valor do ICMS próprio");
        g.wCampo(tcDe4, "N15", "qBCMonoReten", 1, 15, 1, icms.qBCMonoReten, "Quantidade tributada sujeita a retenção");
        g.wCampo(tcDe4, "N15", "adRemICMSReten", 1, 5, 1, icms.adRemICMSReten, "Alíquota ad rem do imposto com retenção");
        g.wCampo(tcDe2, "N17", "vICMSMonoReten", 1, 15, 1, icms.vICMSMonoReten, "Valor do ICMS com retenção");
        // The reduction and its reason go as a pair, and a zero reduction drops both.
        if (icms.pRedAdRem.ToDouble() != 0) {
          g.wCampo(tcDe2, "N17", "pRedAdRem", 1, 5, 1, icms.pRedAdRem, "Percentual de redução do valor da alíquota ad rem do ICMS");
          g.wCampo(tcStr, "N33b", "motRedAdRem", 1, 1, 1, motRedAdRemToStr(icms.motRedAdRem), "Motivo da redução do ad rem");
        }
        break;
      case TdfeCSTIcms::cst53:
        g.wCampo(tcDe4, "N15", "qBCMono", 1, 15, 1, icms.qBCMono, "Quantidade tributada");
        g.wCampo(tcDe4, "N15", "adRemICMS", 1, 5, 0, icms.adRemICMS, "Alíquota ad rem do imposto");
        g.wCampo(tcDe2, "N17", "vICMSMonoOp", 1, 15, 0, icms.vICMSMonoOp, "Valor do ICMS da operação");
        // The same model field as in cst51, but here with four decimals whatever tx is.
        g.wCampo(tcDe4, "N17", "pDif", 1, 15, 0, icms.pDif, "Percentual do diferimento");
        g.wCampo(tcDe2, "N17", "vICMSMonoDif", 1, 15, 0, icms.vICMSMonoDif, "Valor do ICMS diferido");
        g.wCampo(tcDe2, "N17", "vICMSMono", 1, 15, 0, icms.vICMSMono, "Valor do ICMS próprio devido");
        break;
      case TdfeCSTIcms::cst61:
        g.wCampo(tcDe4, "N15", "qBCMonoRet", 1, 15, 1, icms.qBCMonoRet, "Quantidade tributada retida anteriormente");
        g.wCampo(tcDe4, "N15", "adRemICMSRet", 1, 5, 1, icms.adRemICMSRet, "Alíquota ad rem do imposto retido anteriormente");
        g.wCampo(tcDe2, "N17", "vICMSMonoRet", 1, 15, 1, icms.vICMSMonoRet, "Valor do ICMS retido anteriormente");
        break;
      default:  // cst80 and cst81 hold orig and CST only
        break;
    }
    g.wGrupo("/" + tag);
  }
  g.wGrupo("/ICMS");
}

}  // namespace vx::invoice
