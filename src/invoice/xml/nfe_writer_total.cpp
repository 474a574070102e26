// The groups after the items: totals, transport, billing, payments, the sales
// intermediary, additional information, export, purchase, sugar-cane supply and the
// technical responsible. The totals are the builder's; they are written as they stand.
#include <algorithm>

#include "invoice/component/dfe_util.h"
#include "invoice/xml/nfe_writer.h"
#include "invoice/xml/nfe_writer_util.h"
#include "platform/xml_text.h"

namespace vx::invoice {

using namespace nfew;

namespace {

// Turns the closing part of FNFe into XML through FGerador, with FVersaoDF choosing between
// layouts. A group is opened with wGrupo, filled with wCampo and closed by the same name with a
// leading slash, so the order of calls is the order of elements in the document. Parent methods
// call the methods of their subgroups between their own open and close. Where a method can leave
// its group out, it returns before opening it, which keeps the tags balanced. In wCampo, the
// number before the value is 1 for a required field and 0 for an optional one. Failed checks and
// exceeded limits raise alerts, but the methods do not branch on them and still write the data.
const char* const kUF = "Sigla da UF";

}  // namespace

// The total and ICMSTot groups are written for every document, while the service and withholding
// groups depend on their amounts. The subgroup methods do not test again, so the decision stays
// here.
void TNFeW::GerarTotal() {
  const auto& t = FNFe.Total;
  FGerador.wGrupo("total", "W01");
  GerarTotalICMSTotal();
  const auto& iss = t.ISSQNtot;
  // These five amounts alone decide whether ISSQNtot appears. The fields added from 3.10 on, such
  // as vDeducao or vISSRet, do not open the group by themselves.
  if (AlgumPositivo({iss.vServ, iss.vBC, iss.vISS, iss.vPIS, iss.vCOFINS})) GerarTotalISSQNtotal();
  const auto& r = t.retTrib;
  // One amount is enough: with vIRRF at 15.00 and the other six at zero, the whole retTrib group
  // is written.
  if (AlgumPositivo({r.vRetPIS, r.vRetCOFINS, r.vRetCSLL, r.vBCIRRF, r.vIRRF, r.vBCRetPrev, r.vRetPrev}))
    GerarTotalretTrib();
  FGerador.wGrupo("/total");
}

// Fields of newer layouts sit between older ones, so the version tests are split up to keep the
// element order. A 3.10 document goes from vICMSUFRemet straight to vBCST, while a 4.00 document
// has vFCP between them.
void TNFeW::GerarTotalICMSTotal() {
  const auto& t = FNFe.Total.ICMSTot;
  auto& g = FGerador;
  const double v = FVersaoDF;
  g.wGrupo("ICMSTot", "W02");
  g.wCampo(tcDe2, "W03", "vBC", 1, 15, 1, t.vBC, "Base de Cálculo do ICMS");
  g.wCampo(tcDe2, "W04", "vICMS", 1, 15, 1, t.vICMS, "Valor Total do ICMS");
  // The comparison relies on the version being held as a double. The double 3.10 equals this
  // literal, but a value that had passed through a float would be about 3.0999999 and would lose
  // these fields.
  if (v >= 3.10) {
    g.wCampo(tcDe2, "W04a", "vICMSDeson", 1, 15, 1, t.vICMSDeson, "Valor Total do ICMS desonerado");
    g.wCampo(tcDe2, "W04c", "vFCPUFDest", 1, 15, 0, t.vFCPUFDest, "Valor total do ICMS relativo ao FCP da UF de destino");
    g.wCampo(tcDe2, "W04e", "vICMSUFDest", 1, 15, 0, t.vICMSUFDest, "Valor total do ICMS de partilha para a UF do destinatário");
    g.wCampo(tcDe2, "W04g", "vICMSUFRemet", 1, 15, 0, t.vICMSUFRemet, "Valor total do ICMS de partilha para a UF do remetente");
  }
  if (v >= 4.0) g.wCampo(tcDe2, "W04h", "vFCP", 1, 15, 1, t.vFCP, "Valor Total do FCP");
  g.wCampo(tcDe2, "W05", "vBCST", 1, 15, 1, t.vBCST, "Base de Cálculo do ICMS ST");
  g.wCampo(tcDe2, "W06", "vST", 1, 15, 1, t.vST, "Valor Total do ICMS ST");
  if (v >= 4.0) {
    g.wCampo(tcDe2, "W06a", "vFCPST", 1, 15, 1, t.vFCPST, "Valor Total do FCP retido por ST");
    g.wCampo(tcDe2, "W06b", "vFCPSTRet", 1, 15, 1, t.vFCPSTRet, "Valor Total do FCP retido anteriormente por ST");
    // From here to vICMSMonoRet, quantity and amount alternate in pairs, and all six are optional,
    // unlike the two FCP fields just above, which are required from 4.00 on.
    g.wCampo(tcDe2, "W06b1", "qBCMono", 1, 15, 0, t.qBCMono, "Quantidade tributada do ICMS monofásico próprio");
    g.wCampo(tcDe2, "W06c", "vICMSMono", 1, 15, 0, t.vICMSMono, "Valor total do ICMS monofásico próprio");
    g.wCampo(tcDe2, "W06c1", "qBCMonoReten", 1, 15, 0, t.qBCMonoReten, "Quantidade tributada do ICMS monofásico sujeito a retenção");
    g.wCampo(tcDe2, "W06d", "vICMSMonoReten", 1, 15, 0, t.vICMSMonoReten, "Valor total do ICMS monofásico sujeito a retenção");
    g.wCampo(tcDe2, "W06d1", "qBCMonoRet", 1, 15, 0, t.qBCMonoRet, "Quantidade tributada do ICMS monofásico retido anteriormente");
    g.wCampo(tcDe2, "W06e", "vICMSMonoRet", 1, 15, 0, t.vICMSMonoRet, "Valor do ICMS monofásico retido anteriormente");
  }
  g.wCampo(tcDe2, "W07", "vProd", 1, 15, 1, t.vProd, "Valor Total dos produtos e serviços");
  g.wCampo(tcDe2, "W08", "vFrete", 1, 15, 1, t.vFrete, "Valor Total do Frete");
  g.wCampo(tcDe2, "W09", "vSeg", 1, 15, 1, t.vSeg, "Valor Total do Seguro");
  g.wCampo(tcDe2, "W10", "vDesc", 1, 15, 1, t.vDesc, "Valor Total do Desconto");
  g.wCampo(tcDe2, "W11", "vII", 1, 15, 1, t.vII, "Valor Total do II");
  g.wCampo(tcDe2, "W12", "vIPI", 1, 15, 1, t.vIPI, "Valor Total do IPI");
  if (v >= 4.0) g.wCampo(tcDe2, "W12a", "vIPIDevol", 1, 15, 1, t.vIPIDevol, "Valor Total do IPI devolvido");
  g.wCampo(tcDe2, "W13", "vPIS", 1, 15, 1, t.vPIS, "Valor do PIS");
  g.wCampo(tcDe2, "W14", "vCOFINS", 1, 15, 1, t.vCOFINS, "Valor do COFINS");
  g.wCampo(tcDe2, "W15", "vOutro", 1, 15, 1, t.vOutro, "Outras Despesas acessórias");
  g.wCampo(tcDe2, "W16", "vNF", 1, 15, 1, t.vNF, "Valor Total da NF-e");
  // Optional and outside any version test, so this field is handed to the writer in every layout.
  g.wCampo(tcDe2, "W16a", "vTotTrib", 1, 15, 0, t.vTotTrib, "Valor aproximado total de tributos federais, estaduais e municipais");
  g.wGrupo("/ICMSTot");
}

// Has no test for empty amounts; GerarTotal calls it once one of the main service amounts is
// present.
void TNFeW::GerarTotalISSQNtotal() {
  const auto& t = FNFe.Total.ISSQNtot;
  auto& g = FGerador;
  g.wGrupo("ISSQNtot", "W17");
  g.wCampo(tcDe2, "W18", "vServ", 1, 15, 0, t.vServ, "Valor Total dos Serviços sob não-incidência ou não tributados pelo ICMS");
  g.wCampo(tcDe2, "W19", "vBC", 1, 15, 0, t.vBC, "Base de Cálculo do ISS");
  g.wCampo(tcDe2, "W20", "vISS", 1, 15, 0, t.vISS, "Valor Total do ISS");
  g.wCampo(tcDe2, "W21", "vPIS", 1, 15, 0, t.vPIS, "Valor do PIS sobre serviços");
  g.wCampo(tcDe2, "W22", "vCOFINS", 1, 15, 0, t.vCOFINS, "Valor do COFINS sobre serviços");
  if (FVersaoDF >= 3.10) {
    // The date is required as soon as the layout is 3.10 or later, although the amounts around it
    // are optional. A service total without dCompet therefore hands an unset date to a required
    // field.
    g.wCampo(tcDat, "W22a", "dCompet", 10, 10, 1, t.dCompet, "Data da prestação do serviço");
    g.wCampo(tcDe2, "W22b", "vDeducao", 1, 15, 0, t.vDeducao, "Valor total dedução para redução da Base de Cálculo");
    g.wCampo(tcDe2, "W22c", "vOutro", 1, 15, 0, t.vOutro, "Valor total outras retenções");
    g.wCampo(tcDe2, "W22d", "vDescIncond", 1, 15, 0, t.vDescIncond, "Valor total desconto incondicionado");
    g.wCampo(tcDe2, "W22e", "vDescCond", 1, 15, 0, t.vDescCond, "Valor total desconto condicionado");
    g.wCampo(tcDe2, "W22f", "vISSRet", 1, 15, 0, t.vISSRet, "Valor total retenção ISS");
    // The field is marked required, so this test is what leaves it out when no special regime
    // applies.
    if (t.cRegTrib != TdfeRegTribISSQN::RTISSNenhum)
      g.wCampo(tcStr, "W22g", "cRegTrib", 1, 1, 1, RegTribISSQNToStr(t.cRegTrib), "Código do Regime Especial de Tributação");
  }
  g.wGrupo("/ISSQNtot");
}

// All seven fields are optional because GerarTotal opens the group when any one of them has an
// amount.
void TNFeW::GerarTotalretTrib() {
  const auto& r = FNFe.Total.retTrib;
  auto& g = FGerador;
  g.wGrupo("retTrib", "W23");
  g.wCampo(tcDe2, "W24", "vRetPIS", 1, 15, 0, r.vRetPIS, "Valor Retido de PIS");
  g.wCampo(tcDe2, "W25", "vRetCOFINS", 1, 15, 0, r.vRetCOFINS, "Valor Retido de COFINS");
  g.wCampo(tcDe2, "W26", "vRetCSLL", 1, 15, 0, r.vRetCSLL, "Valor Retido de CSLL");
  g.wCampo(tcDe2, "W27", "vBCIRRF", 1, 15, 0, r.vBCIRRF, "Base de Cálculo do IRRF");
  g.wCampo(tcDe2, "W28", "vIRRF", 1, 15, 0, r.vIRRF, "Valor Retido do IRRF");
  g.wCampo(tcDe2, "W29", "vBCRetPrev", 1, 15, 0, r.vBCRetPrev, "Base de Cálculo da Retenção da Previdência Social");
  g.wCampo(tcDe2, "W30", "vRetPrev", 1, 15, 0, r.vRetPrev, "Valor da Retenção da Previdência Social");
  g.wGrupo("/retTrib");
}

// The group and modFrete are written for every document. The subgroups depend on their own data
// and not on the value of modFrete, so a carrier that is filled in is written whatever the freight
// mode.
void TNFeW::GerarTransp() {
  const auto& t = FNFe.Transp;
  auto& g = FGerador;
  g.wGrupo("transp", "X01");
  g.wCampo(tcStr, "X02", "modFrete", 1, 1, 1, modFreteToStr(t.modFrete), "Modalidade do frete");
  GerarTranspTransporta();
  GerarTranspRetTransp();
  GerarTranspVeicTransp();
  GerarTranspReboque();
  g.wCampo(tcStr, "X25a", "vagao", 1, 20, 0, t.vagao, "Identificação do vagão");
  g.wCampo(tcStr, "X25b", "balsa", 1, 20, 0, t.balsa, "Identificação da balsa");
  GerarTranspVol();
  g.wGrupo("/transp");
}

void TNFeW::GerarTranspTransporta() {
  const auto& t = FNFe.Transp.Transporta;
  auto& g = FGerador;
  // The carrier is left out when all six values are empty; a single filled one, such as the city,
  // opens the group.
  if (EstaVazio(t.CNPJCPF) && EstaVazio(t.xNome) && EstaVazio(t.IE) && EstaVazio(t.xEnder) && EstaVazio(t.xMun) &&
      EstaVazio(t.UF))
    return;
  g.wGrupo("transporta", "X03");
  // One member holds either a CNPJ or a CPF, so the call takes the ids of both fields. The test
  // keeps an empty value from reaching it, as a carrier may be known by name alone.
  if (!EstaVazio(t.CNPJCPF)) g.wCampoCNPJCPF("X04", "X05", t.CNPJCPF);
  g.wCampo(tcStr, "X06", "xNome", 1, 60, 0, t.xNome, "Razão Social ou nome");
  // The result is kept in a local so that the text written and the text checked below are the
  // same.
  const std::string IE = IEouIsento(t.IE);
  g.wCampo(tcStr, "X07", "IE", 2, 14, 0, IE, "Inscrição Estadual");
  // The check runs when the option asks for it and there is a number to check; the word ISENTO is
  // a valid content but not a number. The UF is passed along because each state has its own rules
  // for the registration.
  if (FOpcoes.ValidarInscricoes && !IE.empty() && IE != "ISENTO" && !ValidarIE(IE, t.UF))
    g.wAlerta("X07", "IE", "Inscrição Estadual", kMsgInvalido);
  g.wCampo(tcStr, "X08", "xEnder", 1, 60, 0, t.xEnder, "Endereço Completo");
  g.wCampo(tcStr, "X09", "xMun", 1, 60, 0, t.xMun, "Nome do município");
  // A carrier without a UF is allowed, so both the field and its check are skipped when it is
  // empty.
  if (!EstaVazio(t.UF)) {
    g.wCampo(tcStr, "X10", "UF", 1, 2, 0, t.UF, kUF);
    if (!ValidarUF(t.UF)) g.wAlerta("X10", "UF", kUF, kMsgInvalido);
  }
  g.wGrupo("/transporta");
}

void TNFeW::GerarTranspRetTransp() {
  const auto& r = FNFe.Transp.retTransp;
  auto& g = FGerador;
  // A municipality code of zero or less counts as not given. Once anything opens the group, all
  // six fields are required: with just a CFOP filled in, the four amounts are still handed over as
  // zeros.
  if (!AlgumPositivo({r.vServ, r.vBCRet, r.pICMSRet, r.vICMSRet}) && EstaVazio(r.CFOP) && r.cMunFG <= 0) return;
  g.wGrupo("retTransp", "X11");
  g.wCampo(tcDe2, "X12", "vServ", 1, 15, 1, r.vServ, "Valor do Serviço");
  g.wCampo(tcDe2, "X13", "vBCRet", 1, 15, 1, r.vBCRet, "BC da Retenção do ICMS");
  g.wCampo(tcDe2, "X14", "pICMSRet", 1, 5, 1, r.pICMSRet, "Alíquota da Retenção");
  g.wCampo(tcDe2, "X15", "vICMSRet", 1, 15, 1, r.vICMSRet, "Valor do ICMS Retido");
  g.wCampo(tcEsp, "X16", "CFOP", 4, 4, 1, SoNumeros(r.CFOP), "CFOP");
  // The number is turned into text without padding, so the seven characters depend on the stored
  // code: 3550308 fits, while 0 becomes a single character and misses the length.
  g.wCampo(tcStr, "X17", "cMunFG", 7, 7, 1, std::to_string(r.cMunFG), "Código do Município FG");
  if (!ValidarMunicipio(r.cMunFG)) g.wAlerta("X17", "cMunFG", "Código do Município FG", kMsgInvalido);
  g.wGrupo("/retTransp");
}

void TNFeW::GerarTranspVeicTransp() {
  const auto& v = FNFe.Transp.veicTransp;
  auto& g = FGerador;
  // Any of the three values opens the group, and placa is then required even if it was the UF or
  // the RNTC that opened it.
  if (EstaVazio(v.placa) && EstaVazio(v.UF) && EstaVazio(v.RNTC)) return;
  g.wGrupo("veicTransp", "X18");
  g.wCampo(tcStr, "X19", "placa", 6, 7, 1, v.placa, "Placa do Veículo");
  g.wCampo(tcStr, "X20", "UF", 2, 2, 0, v.UF, kUF);
  // The UF is optional here, so it is checked only when present.
  if (!v.UF.empty() && !ValidarUF(v.UF)) g.wAlerta("X20", "UF", kUF, kMsgInvalido);
  g.wCampo(tcStr, "X21", "RNTC", 1, 20, 0, v.RNTC, "Registro Nacional de Transportador de Carga (ANTT)");
  g.wGrupo("/veicTransp");
}

void TNFeW::GerarTranspReboque() {
  const auto& l = FNFe.Transp.Reboque;
  auto& g = FGerador;
  // Five trailers pass without an alert and a sixth raises one. The loop does not stop at the
  // limit: seven trailers give one call to the alert and seven groups.
  if (l.Count() > 5) AlertaOcorrencias("X22", "reboque", "Reboque", 5);
  for (int32_t j = 0; j < l.Count(); ++j) {
    const auto& r = l.Items(j);
    g.wGrupo("reboque", "X22");
    g.wCampo(tcStr, "X23", "placa", 6, 7, 1, r.placa, "Placa do Veículo");
    g.wCampo(tcStr, "X24", "UF", 2, 2, 0, r.UF, kUF);
    if (!r.UF.empty() && !ValidarUF(r.UF)) g.wAlerta("X24", "UF", kUF, kMsgInvalido);
    g.wCampo(tcStr, "X25", "RNTC", 1, 20, 0, r.RNTC, "Registro Nacional de Transportador de Carga (ANTT)");
    g.wGrupo("/reboque");
  }
}

void TNFeW::GerarTranspVol() {
  const auto& l = FNFe.Transp.Vol;
  auto& g = FGerador;
  for (int32_t j = 0; j < l.Count(); ++j) {
    const auto& v = l.Items(j);
    g.wGrupo("vol", "X26");
    g.wCampo(tcInt, "X27", "qVol", 1, 15, 1, v.qVol, "Quantidade de volumes transportados");
    g.wCampo(tcStr, "X28", "esp", 1, 60, 0, v.esp, "Espécie dos volumes transportados");
    g.wCampo(tcStr, "X29", "marca", 1, 60, 0, v.marca, "Marca dos volumes transportados");
    g.wCampo(tcStr, "X30", "nVol", 1, 60, 0, v.nVol, "Numeração dos volumes transportados");
    g.wCampo(tcDe3, "X31", "pesoL", 1, 15, 0, v.pesoL, "Peso Líquido (em kg)");
    g.wCampo(tcDe3, "X32", "pesoB", 1, 15, 0, v.pesoB, "Peso Bruto (em kg)");
    // The seals are nested inside their volume, so this call must come before the closing tag. It
    // passes the position of the volume, not the volume itself.
    GerarTranspVolLacres(j);
    g.wGrupo("/vol");
  }
}

// Precondition: i is a valid position in Vol, since the volume is looked up again here. Each seal
// gets a lacres group of its own, so three seals give three groups with one nLacre each.
void TNFeW::GerarTranspVolLacres(int32_t i) {
  const auto& l = FNFe.Transp.Vol.Items(i).Lacres;
  for (int32_t j = 0; j < l.Count(); ++j) {
    FGerador.wGrupo("lacres", "X33");
    FGerador.wCampo(tcStr, "X34", "nLacre", 1, 60, 1, l.Items(j).nLacre, "Número dos Lacres");
    FGerador.wGrupo("/lacres");
  }
}

// Opens cobr without a test of its own: with no invoice data and no instalments it writes the
// opening and closing tags with nothing between them, so the caller chooses when billing is
// wanted.
void TNFeW::GerarCobr() {
  const auto& f = FNFe.Cobr.Fat;
  FGerador.wGrupo("cobr", "Y01");
  if (!EstaVazio(f.nFat) || AlgumPositivo({f.vOrig, f.vDesc, f.vLiq})) GerarCobrFat();
  GerarCobrDup();
  FGerador.wGrupo("/cobr");
}

void TNFeW::GerarCobrFat() {
  const auto& f = FNFe.Cobr.Fat;
  auto& g = FGerador;
  // The four fields are required when both the option is set and the layout is 4.00 or later. With
  // the option set, 4.00 gives 1 and 3.10 gives 0.
  const int16_t oc = FOpcoes.CamposFatObrigatorios && FVersaoDF >= 4.0 ? 1 : 0;
  g.wGrupo("fat", "Y02");
  g.wCampo(tcStr, "Y03", "nFat", 1, 60, oc, f.nFat, "Número da fatura");
  g.wCampo(tcDe2, "Y04", "vOrig", 1, 15, oc, f.vOrig, "Valor Original da Fatura");
  g.wCampo(tcDe2, "Y05", "vDesc", 1, 15, oc, f.vDesc, "Valor do desconto");
  g.wCampo(tcDe2, "Y06", "vLiq", 1, 15, oc, f.vLiq, "Valor Líquido da Fatura");
  g.wGrupo("/fat");
}

void TNFeW::GerarCobrDup() {
  const auto& l = FNFe.Cobr.Dup;
  auto& g = FGerador;
  // From 4.00 on, the number and due date of an instalment are required; its amount is required in
  // every layout.
  const int16_t oc = FVersaoDF >= 4.0 ? 1 : 0;
  for (int32_t j = 0; j < l.Count(); ++j) {
    const auto& d = l.Items(j);
    g.wGrupo("dup", "Y07");
    g.wCampo(tcStr, "Y08", "nDup", 1, 60, oc, d.nDup, "Número da duplicata");
    g.wCampo(tcDat, "Y09", "dVenc", 10, 10, oc, d.dVenc, "Data de vencimento");
    g.wCampo(tcDe2, "Y10", "vDup", 1, 15, 1, d.vDup, "Valor da duplicata");
    g.wGrupo("/dup");
  }
  // Tested after the loop, so this alert follows those raised by the instalments themselves. All
  // instalments have been written by then.
  if (l.Count() > 120) AlertaOcorrencias("Y07", "dup", "Numero do item", 120);
}

// The two layouts nest payments differently. From 4.00 on there is one pag holding a detPag for
// each payment and then the change; before that, each payment is a pag of its own and the change
// is not written.
void TNFeW::Gerarpag() {
  const auto& l = FNFe.pag;
  auto& g = FGerador;
  const bool v4 = FVersaoDF >= 4.0;
  // Writes the content of one payment without its enclosing group, so that both layouts can share
  // it: the caller opens detPag or pag around the call and closes it afterwards.
  auto pagamento = [&](const TpagCollectionItem& p) {
    if (v4) g.wCampo(tcStr, "YA01b", "indPag", 1, 1, 0, IndpagToStr(p.indPag), "Indicador da Forma de Pagamento");
    g.wCampo(tcStr, "YA02", "tPag", 2, 2, 1, FormaPagamentoToStr(p.tPag), "Forma de Pagamento");
    g.wCampo(tcStr, "YA02a", "xPag", 2, 60, 0, p.xPag, "Descrição do Meio de Pagamento");
    g.wCampo(tcDe2, "YA03", "vPag", 1, 15, 1, p.vPag, "Valor do Pagamento");
    g.wCampo(tcDat, "YA03a", "dPag", 10, 10, 0, p.dPag, "Data do Pagamento");
    // The CNPJ and the UF go together: if either is filled in, both are written as required, so a
    // missing half reaches the writer's required field instead of being skipped silently.
    if (!p.CNPJPag.empty() || !p.UFPag.empty()) {
      g.wCampo(tcStr, "YA03b", "CNPJPag", 14, 14, 1, p.CNPJPag, "CNPJ transacional do pagamento");
      g.wCampo(tcStr, "YA03c", "UFPag", 2, 2, 1, p.UFPag, "UF do CNPJ do estabelecimento onde o pagamento foi processado");
    }
    // Before 4.00 the card group's integration type is optional: a card read without one
    // is a card all the same.
    const bool card = p.tpIntegra != TtpIntegra::tiNaoInformado ||
                      (!v4 && (!p.CNPJ.empty() || p.tBand != static_cast<TdfeBandeiraCartao>(255) ||
                               !p.cAut.empty() || !p.CNPJReceb.empty() || !p.idTermPag.empty()));
    // From 4.00 on, tpIntegra alone decides. A payment with just cAut filled in gets a card group
    // in a 3.10 document but none in a 4.00 one.
    if (card) {
      g.wGrupo("card", "YA04");
      g.wCampo(tcStr, "YA04a", "tpIntegra", 1, 1, v4 ? 1 : 0, tpIntegraToStr(p.tpIntegra),
               "Tipo de Integração para pagamento");
      g.wCampo(tcStr, "YA05", "CNPJ", 14, 14, 0, p.CNPJ, "CNPJ da instituição de pagamento");
      g.wCampo(tcStr, "YA06", "tBand", 2, 2, 0, BandeiraCartaoToStr(p.tBand), "Bandeira da operadora de cartão");
      g.wCampo(tcStr, "YA07", "cAut", 1, 128, 0, p.cAut, "Número de autorização da operação");
      g.wCampo(tcStr, "YA07a", "CNPJReceb", 14, 14, 0, p.CNPJReceb, "CNPJ do beneficiário do pagamento");
      g.wCampo(tcStr, "YA07b", "idTermPag", 0, 40, 0, p.idTermPag, "Identificador do terminal de pagamento");
      g.wGrupo("/card");
    }
  };
  if (v4) {
    g.wGrupo("pag", "YA01");
    // The layout requires at least one detPag: a document without payments carries the
    // form "no payment" (tPag 90) with a zero amount, never an empty pag.
    TpagCollectionItem semPagamento;
    semPagamento.tPag = TdfeFormaPagamento::fpSemPagamento;
    // The lower bound of 1 gives an empty list a single pass. In that pass the choice below takes
    // the substitute payment, so Items(0) is never asked of an empty list; three payments give
    // three passes.
    for (int32_t j = 0; j < std::max(l.Count(), 1); ++j) {
      g.wGrupo("detPag", "YA01a");
      pagamento(l.Count() > 0 ? l.Items(j) : semPagamento);
      g.wGrupo("/detPag");
    }
    // The change belongs to the list and not to a payment, so it is written once, after the last
    // detPag.
    g.wCampo(tcDe2, "YA09", "vTroco", 1, 15, 0, l.vTroco, "Valor do troco");
    g.wGrupo("/pag");
  } else {
    // No substitute is needed here: without payments the loop does not run and no pag appears.
    for (int32_t j = 0; j < l.Count(); ++j) {
      g.wGrupo("pag", "YA01");
      pagamento(l.Items(j));
      g.wGrupo("/pag");
    }
  }
  // Counts payments, so the limit of 100 applies in the same way to detPag groups and to the
  // separate pag groups of older layouts.
  if (l.Count() > 100) AlertaOcorrencias("YA01", "pag", "", 100);
}

void TNFeW::GerarInfIntermed() {
  const auto& m = FNFe.infIntermed;
  auto& g = FGerador;
  // Either value opens the group, and both are then required.
  if (EstaVazio(m.CNPJ) && EstaVazio(m.idCadIntTran)) return;
  g.wGrupo("infIntermed", "YB01");
  g.wCampo(tcStr, "YB02", "CNPJ", 14, 14, 1, m.CNPJ, "CNPJ do Intermediador da Transação");
  g.wCampo(tcStr, "YB03", "idCadIntTran", 2, 60, 1, m.idCadIntTran, "Identificador cadastrado no intermediador");
  g.wGrupo("/infIntermed");
}

void TNFeW::GerarInfAdic() {
  const auto& a = FNFe.InfAdic;
  auto& g = FGerador;
  // The lists count as well as the texts: a single referenced process is enough to open infAdic
  // even when both texts are empty.
  if (EstaVazio(a.infAdFisco) && EstaVazio(a.infCpl) && a.obsCont.Count() == 0 && a.obsFisco.Count() == 0 &&
      a.procRef.Count() == 0)
    return;
  g.wGrupo("infAdic", "Z01");
  g.wCampo(tcStr, "Z02", "infAdFisco", 1, 2000, 0, a.infAdFisco, "Informações Adicionais de Interesse do Fisco");
  g.wCampo(tcStr, "Z03", "infCpl", 1, 5000, 0, a.infCpl, "Informações Complementares de interesse do Contribuinte");
  GerarInfAdicObsCont();
  GerarInfAdicObsFisco();
  GerarInfAdicProcRef();
  g.wGrupo("/infAdic");
}

void TNFeW::GerarInfAdicObsCont() {
  const auto& l = FNFe.InfAdic.obsCont;
  if (l.Count() > 10) AlertaOcorrencias("Z04", "obsCont", "Observações de interesse do Contribuite", 10);
  for (int32_t j = 0; j < l.Count(); ++j) {
    // GerarObsCampo receives the group name, its id and xCampo and leaves the group open; the
    // closing tag is written below, after xTexto. The two must stay paired.
    GerarObsCampo("obsCont", "Z04", "Z05", l.Items(j).xCampo);
    FGerador.wCampo(tcStr, "Z06", "xTexto", 1, 60, 1, l.Items(j).xTexto, "Conteúdo do Campo");
    FGerador.wGrupo("/obsCont");
  }
}

void TNFeW::GerarInfAdicObsFisco() {
  const auto& l = FNFe.InfAdic.obsFisco;
  if (l.Count() > 10) AlertaOcorrencias("Z07", "obsFisco", "Observações de interesse do Fisco", 10);
  for (int32_t j = 0; j < l.Count(); ++j) {
    // The group is opened by this call, as for obsCont, but xCampo is trimmed first, so spaces
    // around the name do not reach the output.
    GerarObsCampo("obsFisco", "Z07", "Z08", platform::Trim(l.Items(j).xCampo));
    FGerador.wCampo(tcStr, "Z09", "xTexto", 1, 60, 1, l.Items(j).xTexto, "Conteúdo do Campo");
    FGerador.wGrupo("/obsFisco");
  }
}

void TNFeW::GerarInfAdicProcRef() {
  const auto& l = FNFe.InfAdic.procRef;
  auto& g = FGerador;
  for (int32_t j = 0; j < l.Count(); ++j) {
    const auto& p = l.Items(j);
    g.wGrupo("procRef", "Z10");
    g.wCampo(tcStr, "Z11", "nProc", 1, 60, 1, p.nProc, "Identificador do processo ou ato concessório");
    g.wCampo(tcStr, "Z12", "indProc", 1, 1, 1, indProcToStr(p.indProc), "Indicador da origem do processo");
    // The kind of act is converted and written only when one is set; taNenhum leaves the field
    // out.
    if (p.tpAto != TtpAto::taNenhum)
      g.wCampo(tcStr, "Z13", "tpAto", 2, 2, 0, tpAtoToStr(p.tpAto), "Tipo do ato concessório");
    g.wGrupo("/procRef");
  }
  if (l.Count() > 100) AlertaOcorrencias("Z10", "procRef", "", 100);
}

// The elements inside exporta were renamed in 3.10, and FNFe has separate members for each naming.
// The version decides which pair is read: a 3.10 document with just UFembarq and xLocEmbarq filled
// in writes no group.
void TNFeW::GerarExporta() {
  const auto& e = FNFe.exporta;
  auto& g = FGerador;
  const char* const descricaoUF = "Sigla da UF onde ocorrerá o embarque dos produtos";
  if (FVersaoDF >= 3.10) {
    // xLocDespacho is not part of this test, so a dispatch place alone does not open the group.
    if (EstaVazio(e.UFSaidaPais) && EstaVazio(e.xLocExporta)) return;
    g.wGrupo("exporta", "ZA01");
    g.wCampo(tcStr, "ZA02", "UFSaidaPais", 2, 2, 1, e.UFSaidaPais, descricaoUF);
    // There is no test for an empty UF because the field is required: when xLocExporta alone
    // opened the group, the empty UF is checked too.
    if (!ValidarUF(e.UFSaidaPais)) g.wAlerta("ZA02", "UFSaidaPais", descricaoUF, kMsgInvalido);
    g.wCampo(tcStr, "ZA03", "xLocExporta", 1, 60, 1, e.xLocExporta, "Local onde ocorrerá o embarque dos produtos");
    g.wCampo(tcStr, "ZA04", "xLocDespacho", 1, 60, 0, e.xLocDespacho, "Local de despacho");
  } else {
    if (EstaVazio(e.UFembarq) && EstaVazio(e.xLocEmbarq)) return;
    g.wGrupo("exporta", "ZA01");
    // The element is spelled UFEmbarq while the member is UFembarq. XML names are case-sensitive,
    // so the literal must not be aligned with the member.
    g.wCampo(tcStr, "ZA02", "UFEmbarq", 2, 2, 1, e.UFembarq, descricaoUF);
    if (!ValidarUF(e.UFembarq)) g.wAlerta("ZA02", "UFEmbarq", descricaoUF, kMsgInvalido);
    g.wCampo(tcStr, "ZA03", "xLocEmbarq", 1, 60, 1, e.xLocEmbarq, "Local onde ocorrerá o embarque dos produtos");
  }
  g.wGrupo("/exporta");
}

void TNFeW::GerarCompra() {
  const auto& c = FNFe.compra;
  auto& g = FGerador;
  // Any one of the three references opens the group, and each field stays optional.
  if (EstaVazio(c.xNEmp) && EstaVazio(c.xPed) && EstaVazio(c.xCont)) return;
  g.wGrupo("compra", "ZB01");
  g.wCampo(tcStr, "ZB02", "xNEmp", 1, 22, 0, c.xNEmp, "Identificação da Nota de Empenho");
  g.wCampo(tcStr, "ZB03", "xPed", 1, 60, 0, c.xPed, "Informação do pedido");
  g.wCampo(tcStr, "ZB04", "xCont", 1, 60, 0, c.xCont, "Informação do contrato");
  g.wGrupo("/compra");
}

void TNFeW::GerarCana() {
  const auto& c = FNFe.cana;
  auto& g = FGerador;
  // The amounts and totals do not take part in this test. A harvest, a reference month, a daily
  // supply or a deduction must be present for the group to appear.
  if (EstaVazio(c.safra) && EstaVazio(c.ref) && c.fordia.Count() == 0 && c.deduc.Count() == 0) return;
  g.wGrupo("cana", "ZC01");
  g.wCampo(tcStr, "ZC02", "safra", 4, 9, 0, c.safra, "Identificação da safra");
  g.wCampo(tcStr, "ZC03", "ref", 4, 9, 0, c.ref, "Mês e ano de referência");
  // The daily supplies come between the reference month and the quantity totals, and the
  // deductions between those totals and the amounts. The totals are read from FNFe and are not
  // added up from either list.
  GerarforDia();
  g.wCampo(tcDe10, "ZC07", "qTotMes", 1, 21, 1, c.qTotMes, "Quantidade Total do Mês");
  g.wCampo(tcDe10, "ZC08", "qTotAnt", 1, 21, 1, c.qTotAnt, "Quantidade Total Anterior");
  g.wCampo(tcDe10, "ZC09", "qTotGer", 1, 21, 1, c.qTotGer, "Quantidade Total Geral");
  GerarDeduc();
  g.wCampo(tcDe2, "ZC13", "vFor", 1, 15, 1, c.vFor, "Valor dos fornecimentos");
  g.wCampo(tcDe2, "ZC14", "vTotDed", 1, 15, 1, c.vTotDed, "Valor Total da Dedução");
  g.wCampo(tcDe2, "ZC15", "vLiqFor", 1, 15, 1, c.vLiqFor, "Valor Líquido dos fornecimentos");
  g.wGrupo("/cana");
}

void TNFeW::GerarforDia() {
  const auto& l = FNFe.cana.fordia;
  // The limit is the number of days in the longest month. The entries are counted, not compared,
  // so a repeated day is written twice without an alert from here.
  if (l.Count() > 31) AlertaOcorrencias("ZC04", "forDia", "Grupo de Fornecimento diário de cana", 31);
  for (int32_t j = 0; j < l.Count(); ++j) {
    // The day is an attribute, passed as part of the group name: day 5 gives forDia dia="5". The
    // closing call must use the bare name, as an XML end tag carries no attributes.
    FGerador.wGrupo("forDia dia=\"" + std::to_string(l.Items(j).dia) + "\"", "ZC04");
    FGerador.wCampo(tcDe10, "ZC06", "qtde", 11, 21, 1, l.Items(j).qtde, "Quantidade em quilogramas - peso líquido");
    FGerador.wGrupo("/forDia");
  }
}

void TNFeW::GerarDeduc() {
  const auto& l = FNFe.cana.deduc;
  // Ten deductions pass; from the eleventh on the alert is raised, and the loop still writes them
  // all.
  if (l.Count() > 10) AlertaOcorrencias("ZC10", "deduc", "Grupo de Deduções – Taxas e Contribuições", 10);
  for (int32_t j = 0; j < l.Count(); ++j) {
    FGerador.wGrupo("deduc", "ZC10");
    FGerador.wCampo(tcStr, "ZC11", "xDed", 1, 60, 1, l.Items(j).xDed, "Descrição da Dedução");
    FGerador.wCampo(tcDe2, "ZC12", "vDed", 1, 15, 1, l.Items(j).vDed, "Valor da Dedução");
    FGerador.wGrupo("/deduc");
  }
}

// Written without a test for empty data, so a call always produces the group with its contact
// fields as required ones.
void TNFeW::GerarinfRespTec() {
  const auto& r = FNFe.infRespTec;
  auto& g = FGerador;
  g.wGrupo("infRespTec", "ZD01");
  g.wCampo(tcEsp, "ZD02", "CNPJ", 14, 14, 1, r.CNPJ, "CNPJ da pessoa jurídica responsável técnica");
  if (!ValidarCNPJ(r.CNPJ)) g.wAlerta("#082", "CNPJ", "CNPJ(MF)", kMsgInvalido);
  g.wCampo(tcStr, "ZD04", "xContato", 2, 60, 1, r.xContato, "Nome da pessoa a ser contatada");
  g.wCampo(tcStr, "ZD05", "email", 6, 60, 1, r.email, "E-mail da pessoa jurídica a ser contatada");
  g.wCampo(tcStr, "ZD06", "fone", 7, 12, 1, r.fone, "Telefone da pessoa jurídica a ser contatada");
  // The identifier and the hash are written together or not at all: an id of 0 or an empty token
  // leaves out both.
  if (FIdCSRT != 0 && !FCSRT.empty()) {
    g.wCampo(tcInt, "ZD08", "idCSRT", 2, 2, 1, FIdCSRT, "Identificador do CSRT");
    // The token itself is not written, just its id and this hash. The hash also depends on the
    // access key, so FChaveNFe must be set before this method runs. The length is exactly 28,
    // which is what Base64 gives for the 20 bytes of a SHA-1 digest.
    g.wCampo(tcStr, "ZD09", "hashCSRT", 28, 28, 1, CalcularHashCSRT(FCSRT, FChaveNFe), "Hash do CSRT", false);
  }
  g.wGrupo("/infRespTec");
}

}  // namespace vx::invoice
