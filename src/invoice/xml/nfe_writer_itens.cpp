// The items of the invoice: det, the product group with its sub-groups and the frame of
// the item's taxes.
#include "invoice/xml/nfe_writer.h"
#include "invoice/xml/nfe_writer_util.h"
#include "validation/validador.h"

namespace vx::invoice {

using namespace nfew;

namespace {

// Takes the place of a product description in the XML of a model 65 test document; see
// GerarDetProd for the exact condition.
const char* const kXProdHomologacao = "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
// Shared description for the alerts about too many occurrences, both for the items and for the
// lists inside an item.
const char* const kNumeroItem = "Numero do item";

}  // namespace

// Writes one det group per item, in the order of the list. The calls inside the loop follow the
// layout's element order: product, taxes, returned goods, additional information, observations.
// Moving one would produce XML that the schema rejects.
void TNFeW::GerarDet() {
  auto& det = FNFe.Det;
  for (int32_t i = 0; i < det.Count(); ++i) {
    auto& item = det.Items(i);
    // The number comes from the model and not from the loop index, so numbering the items is up to
    // whoever fills the invoice. The attribute is part of the opening tag, and the closing call
    // uses the bare name.
    FGerador.wGrupo("det nItem=\"" + std::to_string(item.Prod.nItem) + "\"", "H01");
    GerarDetProd(i);
    GerarDetImposto(i);
    if (item.pDevol.ToDouble() > 0) GerarDetDevol(i);
    FGerador.wCampo(tcStr, "V01", "infAdProd", 1, 500, 0, item.infAdProd, "Informações Adicionais do Produto");
    GerarDetObsItem(i);
    FGerador.wGrupo("/det");
  }
  // The limit is checked once, after all items have been written. 990 items raise no alert and 991
  // do, but none is cut off.
  if (det.Count() > 990) AlertaOcorrencias("H02", "nItem", kNumeroItem, 990);
}

// Lays out the product fields in schema order and calls the sub-group methods at the point where
// their elements belong, so the sequence of statements must be kept. The product is taken by
// non-const reference because the GTIN helper may change it.
void TNFeW::GerarDetProd(int32_t i) {
  auto& p = FNFe.Det.Items(i).Prod;
  auto& g = FGerador;
  g.wGrupo("prod", "I01");
  g.wCampo(tcStr, "I02", "cProd", 1, 60, 1, p.cProd, "Código do produto ou serviço");
  // A blank GTIN is "SEM GTIN" in the model too, so the second run writes the same bytes.
  auto gtin = [&](std::string& valor, const char* id, const char* tag, const char* descricao) {
    // From 4.0 on a blank code is replaced before it is written, so the field and the model agree.
    // In older layouts a blank stays blank, which the minimum length of 0 in the next call allows
    // for.
    if (FVersaoDF >= 4.0 && EstaVazio(valor)) valor = "SEM GTIN";
    g.wCampo(tcStr, id, tag, 0, 14, 1, valor, descricao);
    // The literal stands for the absence of a code and has no check digit, so it is kept away from
    // ValidarGTIN. For other codes the text returned by the validator becomes the alert, and an
    // empty text means the code passed.
    if (!valor.empty() && valor != "SEM GTIN") {
      const std::string erro = validation::ValidarGTIN(valor);
      if (!erro.empty()) g.wAlerta(id, tag, descricao, erro);
    }
  };
  gtin(p.cEAN, "I03", "cEAN", "Código de Barra do Item");
  g.wCampo(tcStr, "I03a", "cBarra", 3, 30, 0, p.cBarra, "Código de barras diferente do padrão GTIN");
  // Applies to model 65 in the test environment, and there to the item numbered 1. The test looks
  // at nItem, not at the position in the list. The replacement is made while writing, so p.xProd
  // keeps the real description.
  const bool homologacaoNFCe = FNFe.Ide.modelo == 65 && FNFe.Ide.tpAmb == TdfeTipoAmbiente::taHomologacao &&
                               p.nItem == 1;
  g.wCampo(tcStr, "I04", "xProd", 1, 120, 1, homologacaoNFCe ? std::string(kXProdHomologacao) : p.xProd,
           "Descrição do produto ou serviço");
  g.wCampo(tcStr, "I05", "NCM", 2, 8, FVersaoDF >= 2.0 ? 1 : 0, p.NCM, "Código NCM");
  // Counts digits, so punctuation does not matter: "22030000" gives 8 and passes, "2203" gives 4
  // and raises the alert. A code without digits counts as 0 and is reported too.
  const auto ncm = SoNumeros(p.NCM).size();
  if (ncm != 2 && ncm != 8) g.wAlerta("I05", "NCM", "Código NCM", kMsgInvalido);
  GerarDetProdNVE(i);
  if (FVersaoDF >= 4.0) {
    const std::string cest = SoNumeros(p.CEST);
    // From 4.0 on the scale indicator and the manufacturer's CNPJ accompany the CEST, so without a
    // CEST they are left out even if the model has them. The benefit code and the presumed credits
    // below do not depend on it.
    if (!cest.empty()) {
      g.wCampo(tcStr, "I05c", "CEST", 7, 7, 1, cest, "Código Especificador da Substituição Tributária");
      g.wCampo(tcStr, "I05d", "indEscala", 1, 1, 0, IndEscalaToStr(p.indEscala), "Indicador de Escala Relevante");
      g.wCampo(tcStr, "I05e", "CNPJFab", 14, 14, 0, p.CNPJFab, "CNPJ do Fabricante da Mercadoria");
    }
    g.wCampo(tcStr, "I05f", "cBenef", 8, 10, 0, p.cBenef, "Código de Benefício Fiscal na UF aplicado ao item");
    GerarDetProdgCred(i);
  } else {
    g.wCampo(tcStr, "I05c", "CEST", 7, 7, 0, SoNumeros(p.CEST), "Código Especificador da Substituição Tributária");
  }
  g.wCampo(tcStr, "I06", "EXTIPI", 2, 3, 0, p.EXTIPI, "EX_TIPI");
  // Written as digits only, so "5.102" in the model becomes "5102" and fits the fixed length of 4.
  g.wCampo(tcEsp, "I08", "CFOP", 4, 4, 1, SoNumeros(p.CFOP), "CFOP");
  g.wCampo(tcStr, "I09", "uCom", 1, 6, 1, p.uCom, "Unidade Comercial");
  g.wCampo(tcDe4, "I10", "qCom", 1, 15, 1, p.qCom, "Quantidade Comercial");
  g.wCampo(FFormatoValor10ou4, "I10a", "vUnCom", 1, 21, 1, p.vUnCom, "Valor Unitário de Comercialização");
  g.wCampo(tcDe2, "I11", "vProd", 1, 15, 1, p.vProd, "Valor Total Bruto dos Produtos ou Serviços");
  // The same helper serves the taxable unit's code, so it gets the same "SEM GTIN" default and the
  // same validation as cEAN.
  gtin(p.cEANTrib, "I12", "cEANTrib", "Código de Barra do Item Tributação");
  g.wCampo(tcStr, "I12a", "cBarraTrib", 3, 30, 0, p.cBarraTrib, "Código de barras da unidade tributável diferente do padrão GTIN");
  g.wCampo(tcStr, "I13", "uTrib", 1, 6, 1, p.uTrib, "Unidade Tributável");
  g.wCampo(tcDe4, "I14", "qTrib", 1, 15, 1, p.qTrib, "Quantidade Tributável");
  g.wCampo(FFormatoValor10ou4, "I14a", "vUnTrib", 1, 21, 1, p.vUnTrib, "Valor Unitário de tributação");
  g.wCampo(tcDe2, "I15", "vFrete", 1, 15, 0, p.vFrete, "Valor Total do Frete");
  g.wCampo(tcDe2, "I16", "vSeg", 1, 15, 0, p.vSeg, "Valor Total do Seguro");
  g.wCampo(tcDe2, "I17", "vDesc", 1, 15, 0, p.vDesc, "Valor do desconto");
  g.wCampo(tcDe2, "I17a", "vOutro", 1, 15, 0, p.vOutro, "Outras despesas acessórias");
  if (FVersaoDF >= 2.0) g.wCampo(tcStr, "I17b", "indTot", 1, 1, 1, indTotToStr(p.IndTot), "Indicador se valor do Item entra no valor total da NF-e");
  GerarDetProdDI(i);
  GerarDetProddetExport(i);
  g.wCampo(tcStr, "I60", "xPed", 1, 15, 0, p.xPed, "Número do Pedido de Compra");
  g.wCampo(tcStr, "I61", "nItemPed", 1, 6, 0, SoNumeros(p.nItemPed), "Item do Pedido de Compra");
  g.wCampo(tcStr, "I70", "nFCI", 36, 36, 0, p.nFCI, "Número de controle da FCI");
  // The lot group belongs to layout 4.0 and later. In earlier layouts the lots of medicines are
  // written by GerarDetProdMed inside the med group.
  if (FVersaoDF >= 4.0) GerarDetProdRastro(i);
  // Vehicle and fuel data are single records and not lists, so a key field tells whether they are
  // in use: the chassis here and a positive cProdANP below. The medicine and weapon methods need
  // no such test, as an empty list writes nothing.
  if (!EstaVazio(p.veicProd.chassi)) GerarDetProdVeicProd(i);
  GerarDetProdMed(i);
  GerarDetProdArma(i);
  if (p.comb.cProdANP > 0) GerarDetProdComb(i);
  g.wCampo(tcStr, "LB01", "nRECOPI", 20, 20, 0, p.nRECOPI, "Número do RECOPI");
  // The number is optional, so its format is checked only when one is given. The field precedes
  // the alert here, as in the other checks of this method.
  if (!EstaVazio(p.nRECOPI) && !ValidaRECOPI(p.nRECOPI))
    g.wAlerta("LB01", "nRECOPI", "Número do RECOPI", kMsgInvalido);
  g.wGrupo("/prod");
}

// Writes one NVE element per entry without a group around them. Each code is validated on its own,
// so several alerts can come from one item, plus one more if there are over 8 codes.
void TNFeW::GerarDetProdNVE(int32_t i) {
  const auto& l = FNFe.Det.Items(i).Prod.NVE;
  for (int32_t j = 0; j < l.Count(); ++j) {
    const std::string& nve = l.Items(j).NVE;
    FGerador.wCampo(tcStr, "I05a", "NVE", 6, 6, 0, nve, "Nomenclatura de Valor Aduaneiro e Estatística");
    if (!ValidaNVE(nve))
      FGerador.wAlerta("I05a", "NVE", "Nomenclatura de Valor Aduaneiro e Estatística", kMsgInvalido);
  }
  if (l.Count() > 8) AlertaOcorrencias("I05a", "NVE", kNumeroItem, 8);
}

// Reached only from layout 4.0 on, as GerarDetProd calls it in that branch. An item without
// presumed credits has an empty list and adds nothing to the XML.
void TNFeW::GerarDetProdgCred(int32_t i) {
  const auto& l = FNFe.Det.Items(i).Prod.CredPresumido;
  for (int32_t j = 0; j < l.Count(); ++j) {
    const auto& c = l.Items(j);
    FGerador.wGrupo("gCred", "I05g");
    FGerador.wCampo(tcStr, "I05h", "cCredPresumido", 8, 10, 1, c.cCredPresumido, "Código de Benefício Fiscal de Crédito Presumido");
    // Format and maximum length are switched by the same flag: four decimals with length 7, or two
    // decimals with length 5. They have to be changed together.
    FGerador.wCampo(FUsar_tcDe4 ? tcDe4 : tcDe2, "I05i", "pCredPresumido", 1, FUsar_tcDe4 ? 7 : 5, 1, c.pCredPresumido,
                    "Percentual do Crédito Presumido");
    FGerador.wCampo(tcDe2, "I05j", "vCredPresumido", 1, 15, 1, c.vCredPresumido, "Valor do Crédito Presumido");
    FGerador.wGrupo("/gCred");
  }
  if (l.Count() > 4) AlertaOcorrencias("I05g", "gCred", kNumeroItem, 4);
}

// Writes the import declarations of an item, each with its additions nested inside. The additions
// go through GerarDetProdDIadi before the DI group is closed, so that they end up in their own
// declaration.
void TNFeW::GerarDetProdDI(int32_t i) {
  const auto& l = FNFe.Det.Items(i).Prod.DI;
  auto& g = FGerador;
  for (int32_t j = 0; j < l.Count(); ++j) {
    const auto& d = l.Items(j);
    g.wGrupo("DI", "I18");
    g.wCampo(tcStr, "I19", "nDI", 1, 15, 1, d.nDi, "Número do Documento de Importação");
    g.wCampo(tcDat, "I20", "dDI", 10, 10, 1, d.dDi, "Data de registro da DI/DSI/DA");
    g.wCampo(tcStr, "I21", "xLocDesemb", 1, 60, 1, d.xLocDesemb, "Local do desembaraço aduaneiro");
    g.wCampo(tcStr, "I22", "UFDesemb", 2, 2, 1, d.UFDesemb, "Sigla da UF onde ocorreu o Desembaraço Aduaneiro");
    if (!ValidarUF(d.UFDesemb))
      g.wAlerta("I22", "UFDesemb", "Sigla da UF onde ocorreu o Desembaraço Aduaneiro", kMsgInvalido);
    g.wCampo(tcDat, "I23", "dDesemb", 10, 10, 1, d.dDesemb, "Data do desembaraço aduaneiro");
    if (FVersaoDF >= 3.0) {
      g.wCampo(tcStr, "I23a", "tpViaTransp", 1, 2, 1, TipoViaTranspToStr(d.tpViaTransp), "Via de transporte internacional");
      // The freight surcharge applies to sea transport, so the field is mandatory for tvMaritima
      // and optional for other routes.
      g.wCampo(tcDe2, "I23b", "vAFRMM", 1, 15, d.tpViaTransp == TdfeTipoViaTransp::tvMaritima ? 1 : 0, d.vAFRMM,
               "Valor da AFRMM");
      g.wCampo(tcStr, "I23c", "tpIntermedio", 1, 1, 1, TipoIntermedioToStr(d.tpIntermedio), "Forma de importação quanto a intermediação");
      // The identification of the acquiring party is written only when present, and UFTerceiro is
      // likewise checked only if filled. UFDesemb above is mandatory and is checked in every case.
      if (!d.CNPJ.empty()) g.wCampoCNPJCPF("I23d", "I23d1", d.CNPJ);
      g.wCampo(tcStr, "I23e", "UFTerceiro", 2, 2, 0, d.UFTerceiro, "Sigla da UF do adquirente ou do encomendante");
      if (!d.UFTerceiro.empty() && !ValidarUF(d.UFTerceiro))
        g.wAlerta("I23e", "UFTerceiro", "Sigla da UF do adquirente ou do encomendante", kMsgInvalido);
    }
    g.wCampo(tcStr, "I24", "cExportador", 1, 60, 1, d.cExportador, "Código do exportador");
    // Packs two indexes into one argument: declaration 2 with addition 5 is passed as 2 * 1000 + 5
    // = 2005. GerarDetProdDIadi takes it apart again, so the factor must be the same in both
    // places.
    for (int32_t k = 0; k < d.adi.Count(); ++k) GerarDetProdDIadi(i, j * 1000 + k);
    if (d.adi.Count() > 999) AlertaOcorrencias("I25", "adi", kNumeroItem, 999);
    g.wGrupo("/DI");
  }
  if (l.Count() > 100) AlertaOcorrencias("I18", "DI", kNumeroItem, 100);
}

// Both indexes inside j count from zero: 2005 / 1000 = 2 selects the third declaration and 2005 %
// 1000 = 5 its sixth addition. The addition index has three digits to itself, so it must lie
// between 0 and 999.
void TNFeW::GerarDetProdDIadi(int32_t i, int32_t j) {
  // j carries the declaration and the addition: declaration * 1000 + addition.
  const auto& a = FNFe.Det.Items(i).Prod.DI.Items(j / 1000).adi.Items(j % 1000);
  auto& g = FGerador;
  g.wGrupo("adi", "I25");
  g.wCampo(tcInt, "I26", "nAdicao", 1, 3, 0, a.nAdicao, "Número da Adição");
  g.wCampo(tcInt, "I27", "nSeqAdic", 1, 3, 1, a.nSeqAdi, "Número sequencial do item dentro da Adição");
  g.wCampo(tcStr, "I28", "cFabricante", 1, 60, 1, a.cFabricante, "Código do fabricante estrangeiro");
  g.wCampo(tcDe2, "I29", "vDescDI", 1, 15, 0, a.vDescDI, "Valor do desconto do item da DI – Adição");
  g.wCampo(tcStr, "I29a", "nDraw", 1, 11, 0, a.nDraw, "Número do Drawback");
  // A drawback number is optional, so a blank one is accepted without validation.
  // GerarDetProddetExport treats its own nDraw in the same way.
  if (!EstaVazio(a.nDraw) && !ValidaDrawback(a.nDraw)) g.wAlerta("I29a", "nDraw", "Número do Drawback", kMsgInvalido);
  g.wGrupo("/adi");
}

void TNFeW::GerarDetProddetExport(int32_t i) {
  const auto& l = FNFe.Det.Items(i).Prod.detExport;
  auto& g = FGerador;
  for (int32_t j = 0; j < l.Count(); ++j) {
    const auto& d = l.Items(j);
    g.wGrupo("detExport", "I50");
    g.wCampo(tcStr, "I51", "nDraw", 1, 11, 0, d.nDraw, "Número do Drawback");
    if (!EstaVazio(d.nDraw) && !ValidaDrawback(d.nDraw)) g.wAlerta("I51", "nDraw", "Número do Drawback", kMsgInvalido);
    // Either the export registration or the access key is enough to open exportInd. Once it is
    // open, all three of its fields are written and both identifiers are validated, whichever of
    // them was filled.
    if (!d.nRE.empty() || !d.chNFe.empty()) {
      g.wGrupo("exportInd", "I52");
      g.wCampo(tcStr, "I53", "nRE", 0, 12, 1, d.nRE, "Número do Registro de Exportação");
      if (!ValidaRE(d.nRE)) g.wAlerta("I53", "nRE", "Número do Registro de Exportação", kMsgInvalido);
      // The key is reduced to digits once, and that same string is both written and validated, so
      // the check concerns exactly what is in the XML. A key typed in blocks with spaces comes out
      // as 44 plain digits.
      const std::string chave = SoNumeros(d.chNFe);
      g.wCampo(tcEsp, "I54", "chNFe", 44, 44, 1, chave, "Chave de Acesso da NF-e recebida para exportação");
      if (!ValidarChave(chave))
        g.wAlerta("I54", "chNFe", "Chave de Acesso da NF-e recebida para exportação", kMsgInvalido);
      g.wCampo(tcDe4, "I55", "qExport", 1, 15, 1, d.qExport, "Quantidade do item realmente exportado");
      g.wGrupo("/exportInd");
    }
    g.wGrupo("/detExport");
  }
  if (l.Count() > 500) AlertaOcorrencias("I50", "detExport", kNumeroItem, 500);
}

// Writes the lots of a product, which GerarDetProd requests from layout 4.0 on. The quantity has
// three decimals, the same format that the older med group uses for its lots.
void TNFeW::GerarDetProdRastro(int32_t i) {
  const auto& l = FNFe.Det.Items(i).Prod.rastro;
  auto& g = FGerador;
  for (int32_t j = 0; j < l.Count(); ++j) {
    const auto& r = l.Items(j);
    g.wGrupo("rastro", "I80");
    g.wCampo(tcStr, "I81", "nLote", 1, 20, 1, r.nLote, "Número do lote");
    g.wCampo(tcDe3, "I82", "qLote", 1, 11, 1, r.qLote, "Quantidade de produto no lote");
    g.wCampo(tcDat, "I83", "dFab", 10, 10, 1, r.dFab, "Data de fabricação/produção");
    g.wCampo(tcDat, "I84", "dVal", 10, 10, 1, r.dVal, "Data de validade");
    g.wCampo(tcStr, "I85", "cAgreg", 1, 20, 0, r.cAgreg, "Código de Agregação");
    g.wGrupo("/rastro");
  }
  if (l.Count() > 500) AlertaOcorrencias("I80", "rastro", kNumeroItem, 500);
}

// Called only for items with a chassis. Apart from two tag names and three closing fields, the
// group is the same in all layouts, so one method covers them with the v2 flag.
void TNFeW::GerarDetProdVeicProd(int32_t i) {
  const auto& v = FNFe.Det.Items(i).Prod.veicProd;
  auto& g = FGerador;
  const bool v2 = FVersaoDF >= 2.0;
  g.wGrupo("veicProd", "J01");
  g.wCampo(tcStr, "J02", "tpOp", 1, 1, 1, tpOPToStr(v.tpOP), "Tipo da operação");
  g.wCampo(tcStr, "J03", "chassi", 17, 17, 1, v.chassi, "Chassi do veículo");
  g.wCampo(tcStr, "J04", "cCor", 1, 4, 1, v.cCor, "Cor");
  g.wCampo(tcStr, "J05", "xCor", 1, 40, 1, v.xCor, "Descrição da Cor");
  g.wCampo(tcStr, "J06", "pot", 1, 4, 1, v.pot, "Potência Motor (CV)");
  // Position, id and value stay the same between layouts while the tag changes: CM3 before 2.0 and
  // cilin from then on. The traction capacity below changes from CMKG to CMT in the same way.
  g.wCampo(tcStr, "J07", v2 ? "cilin" : "CM3", 1, 4, 1, v.Cilin, "Cilindradas");
  g.wCampo(tcStr, "J08", "pesoL", 1, 9, 1, v.pesoL, "Peso Líquido");
  g.wCampo(tcStr, "J09", "pesoB", 1, 9, 1, v.pesoB, "Peso Bruto");
  g.wCampo(tcStr, "J10", "nSerie", 1, 9, 1, v.nSerie, "Serial (série)");
  g.wCampo(tcStr, "J11", "tpComb", 1, 2, 1, v.tpComb, "Tipo de combustível");
  g.wCampo(tcStr, "J12", "nMotor", 1, 21, 1, v.nMotor, "Número de Motor");
  g.wCampo(tcStr, "J13", v2 ? "CMT" : "CMKG", 1, 9, 1, v.CMT, "Capacidade Máxima de Tração");
  g.wCampo(tcStr, "J14", "dist", 1, 4, 1, v.dist, "Distância entre eixos");
  g.wCampo(tcInt, "J16", "anoMod", 4, 4, 1, v.anoMod, "Ano Modelo de Fabricação");
  g.wCampo(tcInt, "J17", "anoFab", 4, 4, 1, v.anoFab, "Ano de Fabricação");
  g.wCampo(tcStr, "J18", "tpPint", 1, 1, 1, v.tpPint, "Tipo de Pintura");
  g.wCampo(tcInt, "J19", "tpVeic", 1, 2, 1, v.tpVeic, "Tipo de Veículo");
  g.wCampo(tcInt, "J20", "espVeic", 1, 1, 1, v.espVeic, "Espécie de Veículo");
  g.wCampo(tcStr, "J21", "VIN", 1, 1, 1, v.VIN, "Condição do VIN");
  g.wCampo(tcStr, "J22", "condVeic", 1, 1, 1, condVeicToStr(v.condVeic), "Condição do Veículo");
  g.wCampo(tcStr, "J23", "cMod", 1, 6, 1, v.cMod, "Código Marca Modelo");
  // These three fields were added at the end of the group in layout 2.0. Older documents must not
  // contain them, as their schema ends with cMod.
  if (v2) {
    g.wCampo(tcStr, "J24", "cCorDENATRAN", 1, 2, 1, v.cCorDENATRAN, "Código da Cor DENATRAN");
    g.wCampo(tcInt, "J25", "lota", 1, 3, 1, v.lota, "Capacidade máxima de lotação");
    g.wCampo(tcInt, "J26", "tpRest", 1, 1, 1, v.tpRest, "Restrição");
  }
  g.wGrupo("/veicProd");
}

// The med group has two forms. From 4.0 on it holds the registration code and an optional reason
// for exemption, and before that it describes the lot itself. The maximum price closes both forms.
void TNFeW::GerarDetProdMed(int32_t i) {
  const auto& l = FNFe.Det.Items(i).Prod.med;
  auto& g = FGerador;
  for (int32_t j = 0; j < l.Count(); ++j) {
    const auto& m = l.Items(j);
    g.wGrupo("med", "K01");
    if (FVersaoDF >= 4.0) {
      g.wCampo(tcStr, "K01a", "cProdANVISA", 6, 13, 1, m.cProdANVISA, "Código de Produto da ANVISA");
      // Six characters are acceptable only as the word "ISENTO", which marks an exempt product:
      // "ISENTO" passes, while "123456" raises the alert. The comparison is exact, so lower case
      // is reported too.
      if (m.cProdANVISA.size() == 6 && m.cProdANVISA != "ISENTO")
        g.wAlerta("K01a", "cProdANVISA", "Código de Produto da ANVISA", "Valor inválido.");
      g.wCampo(tcStr, "K01b", "xMotivoIsencao", 1, 255, 0, m.xMotivoIsencao, "Motivo da isenção da ANVISA");
    } else {
      g.wCampo(tcStr, "K02", "nLote", 1, 20, 1, m.nLote, "Número do lote do medicamento");
      g.wCampo(tcDe3, "K03", "qLote", 1, 11, 1, m.qLote, "Quantidade de produtos no lote");
      g.wCampo(tcDat, "K04", "dFab", 10, 10, 1, m.dFab, "Data de fabricação");
      g.wCampo(tcDat, "K05", "dVal", 10, 10, 1, m.dVal, "Data de validade");
    }
    g.wCampo(tcDe2, "K06", "vPMC", 1, 15, 1, m.vPMC, "Preço máximo consumidor");
    g.wGrupo("/med");
  }
  // The limit falls from 500 to 1 with layout 4.0, since the lots are listed in rastro there. A
  // second entry is still written, and the alert reports it.
  const int32_t max = FVersaoDF >= 4.0 ? 1 : 500;
  if (l.Count() > max) AlertaOcorrencias("K01", "med", kNumeroItem, max);
}

// Writes one group per weapon. The serial numbers of the weapon and of its barrel are separate
// mandatory fields, so both have to be present in the model even if they are equal.
void TNFeW::GerarDetProdArma(int32_t i) {
  const auto& l = FNFe.Det.Items(i).Prod.arma;
  auto& g = FGerador;
  for (int32_t j = 0; j < l.Count(); ++j) {
    const auto& a = l.Items(j);
    g.wGrupo("arma", "L01");
    g.wCampo(tcStr, "L02", "tpArma", 1, 1, 1, tpArmaToStr(a.tpArma), "Indicador do tipo de arma de fogo");
    g.wCampo(tcStr, "L03", "nSerie", 1, 15, 1, a.nSerie, "Número de série da arma");
    g.wCampo(tcStr, "L04", "nCano", 1, 15, 1, a.nCano, "Número de série do cano");
    g.wCampo(tcStr, "L05", "descr", 1, 256, 1, a.descr, "Descrição completa da arma");
    g.wGrupo("/arma");
  }
  if (l.Count() > 500) AlertaOcorrencias("L01", "arma", kNumeroItem, 500);
}

// Writes the fuel group in one of two layouts chosen further down. The two lambdas hold the parts
// that both layouts share but place differently: the state of consumption and the CIDE group.
void TNFeW::GerarDetProdComb(int32_t i) {
  const auto& c = FNFe.Det.Items(i).Prod.comb;
  auto& g = FGerador;
  auto ufCons = [&](const std::string& uf) {
    g.wCampo(tcStr, "L120", "UFCons", 2, 2, 1, uf, "Sigla da UF de consumo");
    // "EX" stands for consumption abroad and is not a state, so it is exempted from the state
    // check by hand.
    if (!ValidarUF(uf) && uf != "EX") g.wAlerta("L120", "UFCons", "Sigla da UF de consumo", kMsgInvalido);
  };
  auto cide = [&]() {
    // One positive amount opens the group, and then all three fields are written, zeros included.
    // With none positive, the whole group is left out.
    if (c.CIDE.qBCProd.ToDouble() > 0 || c.CIDE.vAliqProd.ToDouble() > 0 || c.CIDE.vCIDE.ToDouble() > 0) {
      g.wGrupo("CIDE", "L105");
      g.wCampo(tcDe4, "L106", "qBCProd", 1, 16, 1, c.CIDE.qBCProd, "BC da CIDE");
      g.wCampo(tcDe4, "L107", "vAliqProd", 1, 15, 1, c.CIDE.vAliqProd, "Valor da alíquota da CIDE");
      g.wCampo(tcDe2, "L108", "vCIDE", 1, 15, 1, c.CIDE.vCIDE, "Valor da CIDE");
      g.wGrupo("/CIDE");
    }
  };
  g.wGrupo("comb", "L101");
  g.wCampo(tcInt, "L102", "cProdANP", 9, 9, 1, c.cProdANP, "Código de produto da ANP");
  if (FVersaoDF >= 4.0) {
    g.wCampo(tcStr, "LA03", "descANP", 2, 95, 1, c.descANP, "Descrição do produto conforme ANP");
    // The shares of gas by origin and the starting value are written for this one product code.
    // For other fuels, values that the model may hold in these fields do not reach the XML.
    if (c.cProdANP == 210203001) {
      // A share of exactly 100% is written with two places, any other with four.
      auto percentual = [&](const char* id, const char* tag, platform::Currency v, const char* descricao) {
        if (v.ToDouble() == 100)
          g.wCampo(tcDe2, id, tag, 1, 5, 0, v, descricao);
        else
          g.wCampo(tcDe4, id, tag, 1, 7, 1, v, descricao);
      };
      percentual("LA03a", "pGLP", c.pGLP, "Percentual do GLP derivado do petróleo no produto GLP");
      percentual("LA03b", "pGNn", c.pGNn, "Percentual de Gás Natural Nacional");
      percentual("LA03c", "pGNi", c.pGNi, "Percentual de Gás Natural Importado");
      g.wCampo(tcDe2, "LA03d", "vPart", 1, 15, 1, c.vPart, "Valor de partida");
    }
  } else {
    g.wCampo(tcDe4, "L102a", "pMixGN", 1, 6, 0, c.pMixGN, "Percentual de gás natural para o produto GLP");
  }
  if (!EstaVazio(c.CODIF)) g.wCampo(tcEsp, "L103", "CODIF", 0, 21, 1, c.CODIF, "Código de autorização / registro do CODIF");
  // Tests for a value other than zero, so a negative quantity is written as well. The CIDE amounts
  // above have to be greater than zero instead.
  if (c.qTemp.ToDouble() != 0) g.wCampo(tcDe4, "L104", "qTemp", 1, 16, 1, c.qTemp, "Quantidade de combustível faturada à temperatura ambiente");
  // True if any of the eight ICMS amounts of the old fuel layout is filled. It matters only for
  // versions below 2.0, where it decides between the two forms.
  const bool antigos = c.ICMS.vBCICMS.ToDouble() != 0 || c.ICMS.vICMS.ToDouble() != 0 ||
                       c.ICMS.vBCICMSST.ToDouble() != 0 || c.ICMS.vICMSST.ToDouble() != 0 ||
                       c.ICMSInter.vBCICMSSTDest.ToDouble() != 0 || c.ICMSInter.vICMSSTDest.ToDouble() != 0 ||
                       c.ICMSCons.vBCICMSSTCons.ToDouble() != 0 || c.ICMSCons.vICMSSTCons.ToDouble() != 0;
  // From 2.0 on the current form is used whatever the old amounts are. In version 1.10, a vICMS of
  // 18.00 selects the old form with ICMSComb, while eight zeros lead to the current form with
  // UFCons.
  if (FVersaoDF >= 2.0 || !antigos) {
    ufCons(c.UFcons);
    cide();
    const auto& e = c.encerrante;
    // The pump readings are a single record, and a positive nozzle number tells that it is in use.
    // Readings without a nozzle number are not written.
    if (e.nBico > 0) {
      g.wGrupo("encerrante", "LA11");
      g.wCampo(tcInt, "LA12", "nBico", 1, 3, 1, e.nBico, "Número de identificação do bico");
      g.wCampo(tcInt, "LA13", "nBomba", 1, 3, 0, e.nBomba, "Número de identificação da bomba");
      g.wCampo(tcInt, "LA14", "nTanque", 1, 3, 1, e.nTanque, "Número de identificação do tanque");
      g.wCampo(tcDe3, "LA15", "vEncIni", 1, 15, 1, e.vEncIni, "Valor do Encerrante no início do abastecimento");
      g.wCampo(tcDe3, "LA16", "vEncFin", 1, 15, 1, e.vEncFin, "Valor do Encerrante no final do abastecimento");
      g.wGrupo("/encerrante");
    }
    g.wCampo(tcDe4, "LA17", "pBio", 1, 7, 0, c.pBio, "Percentual do índice de mistura do Biodiesel");
    // One group per state of origin, so a blend from several sources gives several entries. Their
    // percentages are written as given and are not added up or compared here.
    for (int32_t j = 0; j < c.origComb.Count(); ++j) {
      const auto& o = c.origComb.Items(j);
      g.wGrupo("origComb", "LA18");
      g.wCampo(tcStr, "LA19", "indImport", 1, 1, 1, indImportToStr(o.indImport), "Indicador de importação");
      g.wCampo(tcInt, "LA20", "cUFOrig", 2, 2, 1, o.cUFOrig, "UF de origem do produtor ou do importado");
      g.wCampo(tcDe4, "LA21", "pOrig", 1, 7, 1, o.pOrig, "Percentual originário para a UF");
      g.wGrupo("/origComb");
    }
    if (c.origComb.Count() > 30) AlertaOcorrencias("LA18", "origComb", kNumeroItem, 30);
  } else {
    cide();
    // Written in full whenever the old form is chosen, even if the amount that led here belongs to
    // ICMSInter or ICMSCons. In that case its four fields go out as zeros.
    g.wGrupo("ICMSComb", "L109");
    g.wCampo(tcDe2, "L110", "vBCICMS", 1, 15, 1, c.ICMS.vBCICMS, "BC do ICMS");
    g.wCampo(tcDe2, "L111", "vICMS", 1, 15, 1, c.ICMS.vICMS, "Valor do ICMS");
    g.wCampo(tcDe2, "L112", "vBCICMSST", 1, 15, 1, c.ICMS.vBCICMSST, "BC do ICMS ST retido");
    g.wCampo(tcDe2, "L113", "vICMSST", 1, 15, 1, c.ICMS.vICMSST, "Valor do ICMS ST retido");
    g.wGrupo("/ICMSComb");
    if (c.ICMSInter.vBCICMSSTDest.ToDouble() > 0 || c.ICMSInter.vICMSSTDest.ToDouble() > 0) {
      g.wGrupo("ICMSInter", "L114");
      g.wCampo(tcDe2, "L115", "vBCICMSSTDest", 1, 15, 1, c.ICMSInter.vBCICMSSTDest, "BC do ICMS ST da UF destino");
      g.wCampo(tcDe2, "L116", "vICMSSTDest", 1, 15, 1, c.ICMSInter.vICMSSTDest, "Valor do ICMS ST da UF destino");
      g.wGrupo("/ICMSInter");
    }
    // Besides the two amounts, a filled state of consumption is enough to open this group. The
    // state is taken from ICMSCons, whereas the current form takes it from the fuel record itself.
    if (c.ICMSCons.vBCICMSSTCons.ToDouble() > 0 || c.ICMSCons.vICMSSTCons.ToDouble() > 0 ||
        !EstaVazio(c.ICMSCons.UFcons)) {
      g.wGrupo("ICMSCons", "L117");
      g.wCampo(tcDe2, "L118", "vBCICMSSTCons", 1, 15, 1, c.ICMSCons.vBCICMSSTCons, "BC do ICMS ST da UF de consumo");
      g.wCampo(tcDe2, "L119", "vICMSSTCons", 1, 15, 1, c.ICMSCons.vICMSSTCons, "Valor do ICMS ST da UF de consumo");
      ufCons(c.ICMSCons.UFcons);
      g.wGrupo("/ICMSCons");
    }
  }
  g.wGrupo("/comb");
}

// Frames the taxes and splits the items into services and goods. The two paths differ in the
// groups before PIS and share everything from PIS on. Most tax methods decide for themselves
// whether to write anything, so few conditions are needed here.
void TNFeW::GerarDetImposto(int32_t i) {
  const auto& imp = FNFe.Det.Items(i).Imposto;
  FGerador.wGrupo("imposto", "M01");
  FGerador.wCampo(tcDe2, "M02", "vTotTrib", 1, 15, 0, imp.vTotTrib, "Valor aproximado total de tributos");
  // A filled tax situation marks a service in any version. Above 3.00 the service code does so as
  // well, because cSitTrib is no longer part of those layouts. In version 3.10, "14.01" alone
  // makes the item a service, but in 2.0 it does not.
  const bool servico = imp.ISSQN.cSitTrib != TdfeISSQNcSitTrib::ISSQNcSitTribVazio ||
                       (FVersaoDF > 3.00 && !imp.ISSQN.cListServ.empty());
  if (servico) {
    // A service can carry IPI from 3.0 on, and it must precede ISSQN. The ISSQN group replaces
    // both the ICMS and the import tax, so those amounts are not written for a service item.
    if (FVersaoDF >= 3.0) GerarDetImpostoIPI(i);
    GerarDetImpostoISSQN(i);
  } else {
    GerarDetImpostoICMS(i);
    GerarDetImpostoIPI(i);
    GerarDetImpostoII(i);
  }
  GerarDetImpostoPIS(i);
  GerarDetImpostoPISST(i);
  GerarDetImpostoCOFINS(i);
  GerarDetImpostoCOFINSST(i);
  // The destination-state group has no zero test inside, so the decision is made here by the
  // sharing percentage. Without it the group is missing even if other amounts of ICMSUFDest are
  // filled.
  if (imp.ICMSUFDest.pICMSInterPart.ToDouble() > 0) GerarDetImpostoICMSUFDest(i);
  FGerador.wGrupo("/imposto");
}

}  // namespace vx::invoice
