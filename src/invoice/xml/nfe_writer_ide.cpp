// Identification, referenced documents and the parties of the invoice.
#include <cstdlib>

#include "invoice/vocab/dfe_funcoes.h"
#include "invoice/xml/nfe_writer.h"
#include "invoice/xml/nfe_writer_util.h"

namespace vx::invoice {

using namespace nfew;

// Only 1058, Brazil, keeps the given values. Another code, 0 included, replaces municipality, name
// and UF together, so the three stay consistent with each other.
TNFeW::TMunicipioUF TNFeW::AjustarMunicipioUF(int32_t cPais, int32_t cMun, const std::string& xMun,
                                              const std::string& UF) const {
  // The municipality table behind NormatizarMunicipios is not carried: the option is never
  // set by the invoice, and the model's values are written as they are.
  if (cPais == 1058) return {cMun, xMun, UF};
  return {9999999, "EXTERIOR", "EX"};
}

// Writes the fields in layout order. The alerts do not stop the writing: a value that fails its
// check is already in the XML when the alert is raised. FChaveNFe has to be set before this runs.
void TNFeW::GerarIde() {
  auto& ide = FNFe.Ide;
  auto& g = FGerador;
  g.wGrupo("ide", "B01");
  g.wCampo(tcInt, "B02", "cUF", 2, 2, 1, ide.cUF, "Código IBGE da UF");
  if (!ValidarCodigoUF(ide.cUF)) g.wAlerta("B02", "cUF", "Código IBGE da UF", kMsgInvalido);
  // The numeric code is the one inside this run's key, so the two always agree.
  const std::string cNF = FChaveNFe.size() == 44 ? FChaveNFe.substr(35, 8) : std::string();
  // In the 44-digit key the code follows 35 digits: UF 2, year and month 4, CNPJ 14, model 2,
  // series 3, number 9 and emission type 1. Offset 35 with length 8 leaves the check digit out. A
  // key of another length gives an empty value for this required field.
  g.wCampo(tcStr, "B03", "cNF", 8, 8, 1, cNF, "Código numérico que compõe a Chave de Acesso");
  g.wCampo(tcStr, "B04", "natOp", 1, 60, 1, ide.natOp, "Descrição da Natureza da Operação");
  if (FVersaoDF < 4.0) g.wCampo(tcStr, "B05", "indPag", 1, 1, 1, IndpagToStr(ide.indPag), "Indicador da forma de pagamento");
  g.wCampo(tcInt, "B06", "mod", 2, 2, 1, ide.modelo, "Código do Modelo do Documento Fiscal");
  g.wCampo(tcInt, "B07", "serie", 1, 3, 1, ide.serie, "Série do Documento Fiscal");
  g.wCampo(tcInt, "B08", "nNF", 1, 9, 1, ide.nNF, "Número do Documento Fiscal");
  // 25 characters is the length of a date and time with its offset: 10 for the date, 1 for the T,
  // 8 for the time and 6 for an offset such as -03:00.
  g.wCampo(tcStr, "B09", "dhEmi", 25, 25, 1, DataHoraComFuso(ide.dEmi), "Data e hora de emissão do Documento Fiscal");
  // The exit date is for model 55 alone, and a date value of 0 counts as not informed.
  if (ide.modelo == 55 && ide.dSaiEnt.Value != 0)
    g.wCampo(tcStr, "B10", "dhSaiEnt", 25, 25, 0, DataHoraComFuso(ide.dSaiEnt), "Data e hora de Saída ou da Entrada da Mercadoria/Produto");
  g.wCampo(tcStr, "B11", "tpNF", 1, 1, 1, tpNFToStr(ide.tpNF), "Tipo do Documento Fiscal");
  g.wCampo(tcStr, "B11a", "idDest", 1, 1, 1, DestinoOperacaoToStr(ide.idDest), "Identificador de Local de destino da operação");
  g.wCampo(tcInt, "B12", "cMunFG", 7, 7, 1, ide.cMunFG, "Código do Município FG");
  if (!ValidarMunicipio(ide.cMunFG)) g.wAlerta("B12", "cMunFG", "Código do Município FG", kMsgInvalido);
  g.wCampo(tcStr, "B21", "tpImp", 1, 1, 1, TpImpToStr(ide.tpImp), "Formato de Impressão do DANFE");
  g.wCampo(tcStr, "B22", "tpEmis", 1, 1, 1, TpEmisToStr(ide.tpEmis), "Forma de Emissão da NF-e");
  // Taken from the model, not cut from the key as cNF is, so ide.cDV has to match the last digit
  // of FChaveNFe.
  g.wCampo(tcInt, "B23", "cDV", 1, 1, 1, ide.cDV, "Digito Verificador da Chave de Acesso da NF-e");
  g.wCampo(tcStr, "B24", "tpAmb", 1, 1, 1, TpAmbToStr(ide.tpAmb), "Identificação do Ambiente");
  g.wCampo(tcStr, "B25", "finNFe", 1, 1, 1, FinNFeToStr(ide.finNFe), "Finalidade de emissão da NF-e");
  g.wCampo(tcStr, "B25a", "indFinal", 1, 1, 1, ConsumidorFinalToStr(ide.indFinal), "Indica operação com Consumidor final");
  g.wCampo(tcStr, "B25b", "indPres", 1, 1, 1, PresencaCompradorToStr(ide.indPres), "Indicador de presença do comprador");
  const std::string indIntermed = IndIntermedToStr(ide.indIntermed);
  // The text form decides: an indicator that converts to an empty string leaves the tag out.
  if (FVersaoDF >= 4.0 && !indIntermed.empty())
    g.wCampo(tcStr, "B25c", "indIntermed", 1, 1, 0, indIntermed, "Indicador de intermediador/marketplace");
  g.wCampo(tcStr, "B26", "procEmi", 1, 1, 1, procEmiToStr(ide.procEmi), "Processo de emissão da NF-e");
  g.wCampo(tcStr, "B27", "verProc", 1, 20, 1, ide.verProc, "Versão do Processo de emissão da NF-e");
  // Either the date or the justification marks contingency, and both fields are then required. A
  // justification without a date therefore still sends dhCont.
  if (ide.dhCont.Value > 0 || !ide.xJust.empty()) {
    g.wCampo(tcStr, "B28", "dhCont", 25, 25, 1, DataHoraComFuso(ide.dhCont), "Data e Hora da entrada em contingência");
    g.wCampo(tcStr, "B29", "xJust", 1, 256, 1, ide.xJust, "Justificativa da entrada em contingência");
  }
  GerarIdeNFref();
  g.wGrupo("/ide");
}

// Opens one NFref per entry and offers the entry to five writers, each of which returns without
// output when its own part is unfilled. Nothing here picks a single kind, so an entry should have
// one kind filled; two would land in the same NFref.
void TNFeW::GerarIdeNFref() {
  const auto& refs = FNFe.Ide.NFref;
  for (int32_t i = 0; i < refs.Count(); ++i) {
    FGerador.wGrupo("NFref", "BA01");
    GerarIdeNFrerefNFe(i);
    GerarIdeNFrefRefNF(i);
    GerarRefNFP(i);
    GerarIdeNFrerefCTe(i);
    GerarRefECF(i);
    FGerador.wGrupo("/NFref");
  }
  // The limit does not cut the list: with 1000 references the 1000 groups are written and the
  // alert follows.
  if (refs.Count() > 999) AlertaOcorrencias("B12a", "NFref", "Quantidade de Documento Fiscal", 999);
}

void TNFeW::GerarIdeNFrerefNFe(int32_t i) {
  const auto& r = FNFe.Ide.NFref.Items(i);
  // The two key forms exclude each other, and refNFe wins when both are filled.
  if (!r.refNFe.empty()) {
    const std::string chave = SoNumeros(r.refNFe);
    // The key is normalised once, so ValidarChave judges the same text that is written.
    FGerador.wCampo(tcEsp, "B13", "refNFe", 44, 44, 1, chave, "Chave de acesso das NF-e referenciadas");
    if (!ValidarChave(chave))
      FGerador.wAlerta("B13", "refNFe", "Chave de acesso das NF-e referenciadas", kMsgInvalido);
  } else if (!r.refNFeSig.empty()) {
    FGerador.wCampo(tcEsp, "B13a", "refNFeSig", 44, 44, 1, SoNumeros(r.refNFeSig), "Chave de acesso NF-e com código numérico zerado");
  }
}

void TNFeW::GerarIdeNFrefRefNF(int32_t i) {
  const auto& r = FNFe.Ide.NFref.Items(i).RefNF;
  // The number doubles as the presence mark: with nNF at 0 the group is skipped, even if other
  // fields of RefNF are filled.
  if (r.nNF <= 0) return;
  auto& g = FGerador;
  g.wGrupo("refNF", "B14");
  g.wCampo(tcInt, "B15", "cUF", 2, 2, 1, r.cUF, "Código da UF do emitente do Documento Fiscal");
  if (!ValidarCodigoUF(r.cUF)) g.wAlerta("B15", "cUF", "Código da UF do emitente do Documento Fiscal", kMsgInvalido);
  g.wCampo(tcEsp, "B16", "AAMM", 4, 4, 1, r.AAMM, "Ano e Mês");
  if (!ValidarAAMM(r.AAMM)) g.wAlerta("B16", "AAMM", "Ano e Mês", "Periodo inválido");
  g.wCampo(tcEsp, "B17", "CNPJ", 14, 14, 1, SoNumeros(r.CNPJ), "CNPJ do emitente");
  if (!ValidarCNPJ(r.CNPJ)) g.wAlerta("B17", "CNPJ", "CNPJ(MF)", kMsgInvalido);
  g.wCampo(tcInt, "B18", "mod", 2, 2, 1, r.modelo, "Modelo do Documento Fiscal");
  // Model 1 passes in each version, model 2 from 4.0 on. At 3.10 a model 2 is written and also
  // raises the alert.
  if (!(r.modelo == 1 || (FVersaoDF >= 4.0 && r.modelo == 2)))
    g.wAlerta("B18", "mod", "Modelo do Documento Fiscal", "Modelo de documento inválido");
  g.wCampo(tcInt, "B19", "serie", 1, 3, 1, r.serie, "Série do Documento Fiscal");
  g.wCampo(tcInt, "B20", "nNF", 1, 9, 1, r.nNF, "Número do Documento Fiscal");
  g.wGrupo("/refNF");
}

void TNFeW::GerarRefNFP(int32_t i) {
  const auto& r = FNFe.Ide.NFref.Items(i).RefNFP;
  // Tests the number of RefNFP, which is separate from that of RefNF, so the two groups are
  // decided independently.
  if (r.nNF <= 0) return;
  auto& g = FGerador;
  g.wGrupo("refNFP", "B20a");
  g.wCampo(tcInt, "B20b", "cUF", 2, 2, 1, r.cUF, "Código da UF do emitente do Documento Fiscal");
  if (!ValidarCodigoUF(r.cUF)) g.wAlerta("B20b", "cUF", "Código da UF do emitente do Documento Fiscal", kMsgInvalido);
  g.wCampo(tcEsp, "B20c", "AAMM", 4, 4, 1, r.AAMM, "Ano e Mês");
  if (!ValidarAAMM(r.AAMM)) g.wAlerta("B20c", "AAMM", "Ano e Mês", "Periodo inválido");
  g.wCampoCNPJCPF("B20d", "B20e", r.CNPJCPF);
  g.wCampo(tcStr, "B20f", "IE", 1, 14, 1, r.IE, "IE do emitente");
  // The model is text here, unlike in refNF. std::atoi turns "04" into 4 and returns 0 for text
  // that does not start with a number.
  g.wCampo(tcInt, "B20f", "mod", 2, 2, 1, std::atoi(r.modelo.c_str()), "Modelo do Documento Fiscal");
  g.wCampo(tcInt, "B20g", "serie", 1, 3, 1, r.serie, "Série do Documento Fiscal");
  g.wCampo(tcInt, "B20h", "nNF", 1, 9, 1, r.nNF, "Número do Documento Fiscal");
  g.wGrupo("/refNFP");
}

void TNFeW::GerarIdeNFrerefCTe(int32_t i) {
  const auto& r = FNFe.Ide.NFref.Items(i);
  if (r.refCTe.empty()) return;
  const std::string chave = SoNumeros(r.refCTe);
  FGerador.wCampo(tcEsp, "B20i", "refCTe", 44, 44, 1, chave, "Chave de acesso do CT-e referenciado");
  if (!ValidarChave(chave)) FGerador.wAlerta("B20i", "refCTe", "Chave de acesso do CT-e referenciado", kMsgInvalido);
}

void TNFeW::GerarRefECF(int32_t i) {
  const auto& r = FNFe.Ide.NFref.Items(i).RefECF;
  // nCOO is the presence mark for this group; a model or an nECF without it writes nothing.
  if (r.nCOO.empty()) return;
  auto& g = FGerador;
  g.wGrupo("refECF", "B20j");
  g.wCampo(tcStr, "B20k", "mod", 2, 2, 1, ECFModRefToStr(r.modelo), "Modelo do Documento Fiscal");
  g.wCampo(tcInt, "B20l", "nECF", 3, 3, 1, r.nECF, "Número de ordem sequencial do ECF");
  g.wCampo(tcInt, "B20m", "nCOO", 6, 6, 1, r.nCOO, "Número do Contador de Ordem de Operação - COO");
  g.wGrupo("/refECF");
}

void TNFeW::GerarIE(const std::string& ID, const std::string& IE, bool obrigatorio) {
  // The flag changes two arguments at once. When true the tag is required but may have length 0,
  // so an empty registration still gets its tag; when false it is optional and needs at least 2
  // characters.
  FGerador.wCampo(tcStr, ID, "IE", obrigatorio ? 0 : 2, 14, obrigatorio ? 1 : 0, IEouIsento(IE), "Inscrição Estadual");
}

void TNFeW::GerarEmit() {
  auto& e = FNFe.Emit;
  auto& g = FGerador;
  g.wGrupo("emit", "C01");
  g.wCampoCNPJCPF("C02", "C02a", e.CNPJCPF);
  g.wCampo(tcStr, "C03", "xNome", 2, 60, 1, e.xNome, "Razão Social ou Nome do emitente");
  g.wCampo(tcStr, "C04", "xFant", 1, 60, 0, e.xFant, "Nome fantasia");
  GerarEmitEnderEmit();
  GerarIE("C17", e.IE, true);
  // Checks the registration against the state in ide.cUF, not the one in the issuer's address. It
  // is skipped for peAvulsaFisco, and a failure raises an alert without removing the IE already
  // written.
  if (FOpcoes.ValidarInscricoes && FNFe.Ide.procEmi != TdfeProcessoEmissao::peAvulsaFisco) {
    if (e.IE.empty())
      g.wAlerta("C17", "IE", "Inscrição Estadual", "Nenhum valor informado");
    else if (!ValidarIE(e.IE, CUFtoUF(FNFe.Ide.cUF)))
      g.wAlerta("C17", "IE", "Inscrição Estadual", kMsgInvalido);
  }
  g.wCampo(tcStr, "C18", "IEST", 2, 14, 0, e.IEST, "Inscrição Estadual do Substituto Tributário");
  g.wCampo(tcStr, "C19", "IM", 1, 15, 0, e.IM, "Inscrição Municipal");
  // CNAE depends on the municipal registration: with an empty IM it is left out even if the model
  // holds one.
  if (!e.IM.empty()) g.wCampo(tcStr, "C20", "CNAE", 7, 7, 0, e.CNAE, "CNAE fiscal");
  if (FVersaoDF >= 2.0) g.wCampo(tcStr, "C21", "CRT", 1, 1, 1, CRTToStr(e.CRT), "Código de Regime Tributário");
  g.wGrupo("/emit");
}

void TNFeW::GerarEmitEnderEmit() {
  const auto& e = FNFe.Emit.EnderEmit;
  auto& g = FGerador;
  // Passing the constant 1058 makes the adjustment keep the model's municipality and UF, in line
  // with the fixed cPais written below.
  const auto m = AjustarMunicipioUF(1058, e.cMun, e.xMun, e.UF);
  g.wGrupo("enderEmit", "C05");
  g.wCampo(tcStr, "C06", "xLgr", 2, 60, 1, e.xLgr, "Logradouro");
  g.wCampo(tcStr, "C07", "nro", 1, 60, 1, e.nro, "Número");
  g.wCampo(tcStr, "C08", "xCpl", 1, 60, 0, e.xCpl, "Complemento");
  g.wCampo(tcStr, "C09", "xBairro", 2, 60, 1, e.xBairro, "Bairro");
  g.wCampo(tcInt, "C10", "cMun", 1, 7, 1, m.cMun, "Código do município");
  if (!ValidarMunicipio(m.cMun)) g.wAlerta("C10", "cMun", "Código IBGE do município", kMsgInvalido);
  g.wCampo(tcStr, "C11", "xMun", 2, 60, 1, m.xMun, "Nome do município");
  g.wCampo(tcStr, "C12", "UF", 2, 2, 1, m.UF, "Sigla da UF");
  if (!ValidarUF(m.UF)) g.wAlerta("C12", "UF", "Sigla da UF", kMsgInvalido);
  g.wCampo(tcInt, "C13", "CEP", 8, 8, 1, e.CEP, "Código do CEP");
  // The issuer is always in Brazil, whatever the model holds.
  g.wCampo(tcInt, "C14", "cPais", 4, 4, 1, 1058, "Código do País");
  g.wCampo(tcStr, "C15", "xPais", 1, 60, 0, e.xPais, "Nome do País");
  g.wCampo(tcStr, "C16", "fone", 6, 14, 0, SoNumeros(e.fone), "Telefone");
  g.wGrupo("/enderEmit");
}

void TNFeW::GerarAvulsa() {
  const auto& a = FNFe.Avulsa;
  // The CNPJ of the issuing body is the presence mark for the whole group.
  if (EstaVazio(a.CNPJ)) return;
  auto& g = FGerador;
  g.wGrupo("avulsa", "D01");
  // Written as the model holds it, without SoNumeros, so it has to be 14 characters with no
  // punctuation.
  g.wCampo(tcStr, "D02", "CNPJ", 14, 14, 1, a.CNPJ, "CNPJ do órgão emissor");
  g.wCampo(tcStr, "D03", "xOrgao", 1, 60, 1, a.xOrgao, "Órgão emitente");
  g.wCampo(tcStr, "D04", "matr", 1, 60, 1, a.matr, "Matrícula do agente do Fisco");
  g.wCampo(tcStr, "D05", "xAgente", 1, 60, 1, a.xAgente, "Nome do agente do Fisco");
  g.wCampo(tcStr, "D06", "fone", 6, 14, 0, SoNumeros(a.fone), "Telefone");
  g.wCampo(tcStr, "D07", "UF", 2, 2, 1, a.UF, "Sigla da UF");
  if (!ValidarUF(a.UF)) g.wAlerta("D07", "UF", "Sigla da UF", kMsgInvalido);
  g.wCampo(tcStr, "D08", "nDAR", 1, 60, 0, a.nDAR, "Número do Documento de Arrecadação de Receita");
  g.wCampo(tcDat, "D09", "dEmi", 10, 10, 0, a.dEmi, "Data de emissão do DAR");
  g.wCampo(tcDe2, "D10", "vDAR", 1, 15, 0, a.vDAR, "Valor Total constante no DAR");
  g.wCampo(tcStr, "D11", "repEmi", 1, 60, 1, a.repEmi, "Repartição Fiscal emitente");
  g.wCampo(tcDat, "D12", "dPag", 10, 10, 0, a.dPag, "Data de pagamento do DAR");
  g.wGrupo("/avulsa");
}

void TNFeW::GerarDest() {
  // Not const, because below version 3.10 this method sets indIEDest in the model itself, and
  // callers see that change afterwards.
  auto& d = FNFe.Dest;
  auto& g = FGerador;
  const bool nfce = FNFe.Ide.modelo == 65;
  g.wGrupo("dest", "E01");
  // A foreign buyer is one with an idEstrangeiro or with a country other than 0 and 1058. The tag
  // then replaces CNPJ or CPF, and its minimum length of 0 lets it be written empty when only the
  // country is known.
  if (FVersaoDF >= 3.0 && (!d.idEstrangeiro.empty() || (d.EnderDest.cPais != 0 && d.EnderDest.cPais != 1058)))
    g.wCampo(tcStr, "E03a", "idEstrangeiro", 0, 20, 1, d.idEstrangeiro, "Identificação do destinatário no caso de comprador estrangeiro");
  else if (nfce && FVersaoDF >= 3.0)
    g.wCampoCNPJCPF("E02", "E03", d.CNPJCPF, false);
  else
    g.wCampoCNPJCPF("E02", "E03", d.CNPJCPF);
  // In the test environment the recipient's real name is replaced in the XML; d.xNome itself stays
  // as it was.
  const std::string xNome = FNFe.Ide.tpAmb == TdfeTipoAmbiente::taHomologacao
                                ? "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"
                                : d.xNome;
  g.wCampo(tcStr, "E04", "xNome", 2, 60, nfce ? 0 : 1, xNome, "Razão Social ou nome do destinatário");
  std::string UF;
  // Besides writing the address, the call returns the UF that the IE check below needs. For model
  // 65 without a street there is no address group, and UF stays empty.
  if (!nfce || !d.EnderDest.xLgr.empty()) UF = GerarDestEnderDest();
  if (FVersaoDF >= 3.10)
    g.wCampo(tcStr, "E16a", "indIEDest", 1, 1, 1, indIEDestToStr(d.indIEDest), "Indicador da IE do destinatário");
  else
    d.indIEDest = TdfeindIEDest::inContribuinte;
  // An inIsento recipient gets no IE tag. For the others an empty IE is left out from version 3.0
  // on, while older layouts still write the tag empty.
  if (d.indIEDest != TdfeindIEDest::inIsento && (!d.IE.empty() || FVersaoDF < 3.0)) {
    // "ISENTO" must bypass SoNumeros, which would strip the word and leave an empty value.
    if (d.IE.empty() || d.IE == "ISENTO")
      g.wCampo(tcStr, "E17", "IE", 0, 14, 1, d.IE, "Inscrição Estadual do destinatário");
    else if (!(nfce && EstaVazio(d.IE)))
      g.wCampo(tcStr, "E17", "IE", 0, 14, 1, SoNumeros(d.IE), "Inscrição Estadual do destinatário");
    // UF is the adjusted one, so a recipient abroad is checked against "EX" and not against the
    // state in the model.
    if (FOpcoes.ValidarInscricoes && !d.IE.empty() && d.IE != "ISENTO" && !ValidarIE(d.IE, UF))
      g.wAlerta("E17", "IE", "Inscrição Estadual do destinatário", kMsgInvalido);
  }
  g.wCampo(tcStr, "E18", "ISUF", 8, 9, 0, d.ISUF, "Inscrição na SUFRAMA");
  if (FOpcoes.ValidarInscricoes && !d.ISUF.empty() && !ValidarISUF(d.ISUF))
    g.wAlerta("E18", "ISUF", "Inscrição na SUFRAMA", kMsgInvalido);
  g.wCampo(tcStr, "E18a", "IM", 1, 15, 0, d.IM, "Inscrição Municipal do Tomador do Serviço");
  g.wCampo(tcStr, "E19", "email", 1, 60, 0, d.Email, "Email");
  g.wGrupo("/dest");
}

std::string TNFeW::GerarDestEnderDest() {
  const auto& e = FNFe.Dest.EnderDest;
  auto& g = FGerador;
  // The municipality, its name and the UF below come from m, while cPais and xPais stay the
  // model's own. A foreign address thus pairs 9999999, EXTERIOR and EX with its real country.
  const auto m = AjustarMunicipioUF(e.cPais, e.cMun, e.xMun, e.UF);
  g.wGrupo("enderDest", "E05");
  g.wCampo(tcStr, "E06", "xLgr", 2, 60, 1, e.xLgr, "Logradouro");
  g.wCampo(tcStr, "E07", "nro", 1, 60, 1, e.nro, "Número");
  g.wCampo(tcStr, "E08", "xCpl", 1, 60, 0, e.xCpl, "Complemento");
  g.wCampo(tcStr, "E09", "xBairro", 2, 60, 1, e.xBairro, "Bairro");
  g.wCampo(tcInt, "E10", "cMun", 1, 7, 1, m.cMun, "Código do município");
  if (!ValidarMunicipio(m.cMun)) g.wAlerta("E10", "cMun", "Código IBGE do município", kMsgInvalido);
  g.wCampo(tcStr, "E11", "xMun", 2, 60, 1, m.xMun, "Nome do município");
  g.wCampo(tcStr, "E12", "UF", 2, 2, 1, m.UF, "Sigla da UF");
  if (!ValidarUF(m.UF)) g.wAlerta("E12", "UF", "Sigla da UF", kMsgInvalido);
  g.wCampo(tcInt, "E13", "CEP", 8, 8, 0, e.CEP, "Código do CEP");
  g.wCampo(tcInt, "E14", "cPais", 2, 4, 0, e.cPais, "Código do País");
  // A country of 0 means not informed and raises no alert.
  if (e.cPais != 0 && !ValidarCodigoPais(e.cPais)) g.wAlerta("E14", "cPais", "Código do País", kMsgInvalido);
  g.wCampo(tcStr, "E15", "xPais", 1, 60, 0, e.xPais, "Nome do País");
  g.wCampo(tcStr, "E16", "fone", 6, 14, 0, SoNumeros(e.fone), "Telefone");
  g.wGrupo("/enderDest");
  return m.UF;
}

namespace {

// retirada and entrega share their fields; only the identifiers' letter and the
// municipality adjustment differ.
template <class TLocal>
void GerarLocal(TGerador& g, const TLocal& l, const std::string& grupo, const std::string& L,
                const TNFeW::TMunicipioUF& m) {
  // L prefixes the identifiers, so "F" gives F01 for the group and F07 for the municipality, and
  // "G" gives G01 and G07.
  g.wGrupo(grupo, L + "01");
  g.wCampoCNPJCPF(L + "02", L + "02a", l.CNPJCPF, true, false);
  g.wCampo(tcStr, L + "02b", "xNome", 2, 60, 0, l.xNome, "Razão Social ou Nome");
  g.wCampo(tcStr, L + "03", "xLgr", 2, 60, 1, l.xLgr, "Logradouro");
  g.wCampo(tcStr, L + "04", "nro", 1, 60, 1, l.nro, "Número");
  g.wCampo(tcStr, L + "05", "xCpl", 1, 60, 0, l.xCpl, "Complemento");
  g.wCampo(tcStr, L + "06", "xBairro", 2, 60, 1, l.xBairro, "Bairro");
  // Municipality and UF are read from m, not from l, so the caller decides whether they are
  // adjusted.
  g.wCampo(tcInt, L + "07", "cMun", 1, 7, 1, m.cMun, "Código do município");
  if (!ValidarMunicipio(m.cMun)) g.wAlerta(L + "07", "cMun", "Código IBGE do município", kMsgInvalido);
  g.wCampo(tcStr, L + "08", "xMun", 2, 60, 1, m.xMun, "Nome do município");
  g.wCampo(tcStr, L + "09", "UF", 2, 2, 1, m.UF, "Sigla da UF");
  if (!ValidarUF(m.UF)) g.wAlerta(L + "09", "UF", "Sigla da UF", kMsgInvalido);
  g.wCampo(tcInt, L + "10", "CEP", 8, 8, 0, l.CEP, "Código do CEP");
  g.wCampo(tcInt, L + "11", "cPais", 2, 4, 0, l.cPais, "Código do País");
  if (l.cPais != 0 && !ValidarCodigoPais(l.cPais)) g.wAlerta(L + "11", "cPais", "Código do País", kMsgInvalido);
  g.wCampo(tcStr, L + "12", "xPais", 1, 60, 0, l.xPais, "Nome do País");
  g.wCampo(tcStr, L + "13", "fone", 6, 14, 0, SoNumeros(l.fone), "Telefone");
  g.wCampo(tcStr, L + "14", "email", 1, 60, 0, l.Email, "Email");
  // The word is recognised after trimming and written as a required field. Other content goes
  // through SoNumeros as optional, which would otherwise lose "ISENTO".
  if (platform::Trim(l.IE) == "ISENTO")
    g.wCampo(tcStr, L + "15", "IE", 2, 14, 1, "ISENTO", "Inscrição Estadual");
  else
    g.wCampo(tcStr, L + "15", "IE", 2, 14, 0, SoNumeros(l.IE), "Inscrição Estadual");
  g.wGrupo("/" + grupo);
}

}  // namespace

void TNFeW::GerarRetirada() {
  const auto& r = FNFe.Retirada;
  // The street marks the presence of the group; a pickup place with other fields but no xLgr is
  // not written.
  if (EstaVazio(r.xLgr)) return;
  // The pickup place is adjusted with the issuer's country, not its own.
  GerarLocal(FGerador, r, "retirada", "F", AjustarMunicipioUF(FNFe.Emit.EnderEmit.cPais, r.cMun, r.xMun, r.UF));
}

void TNFeW::GerarEntrega() {
  const auto& e = FNFe.Entrega;
  if (EstaVazio(e.xLgr)) return;
  // Passes the model's values without AjustarMunicipioUF, so a delivery place abroad must already
  // hold the municipality and UF meant for the XML.
  GerarLocal(FGerador, e, "entrega", "G", TMunicipioUF{e.cMun, e.xMun, e.UF});
}

void TNFeW::GerarautXML() {
  const auto& l = FNFe.autXML;
  for (int32_t i = 0; i < l.Count(); ++i) {
    // The group is repeated for each authorised party, so an empty list leaves no tag behind. Past
    // 10 entries they are still written, and one alert follows the loop.
    FGerador.wGrupo("autXML", "GA01");
    FGerador.wCampoCNPJCPF("GA02", "GA03", l.Items(i).CNPJCPF);
    FGerador.wGrupo("/autXML");
  }
  if (l.Count() > 10) AlertaOcorrencias("G50", "autXML", "", 10);
}

void TNFeW::GerarAgropecuario() {
  const auto& a = FNFe.agropecuario;
  auto& g = FGerador;
  // The two kinds exclude each other: with at least one defensivo the transit guide is ignored
  // even if filled. With neither, no agropecuario group is opened.
  if (a.defensivo.Count() > 0) {
    g.wGrupo("agropecuario", "ZF01");
    for (int32_t i = 0; i < a.defensivo.Count(); ++i) {
      const auto& d = a.defensivo.Items(i);
      g.wGrupo("defensivo", "ZF02");
      g.wCampo(tcStr, "ZF03", "nReceituario", 1, 30, 1, d.nReceituario, "Número do Receituário ou Receita do Defensivo");
      g.wCampo(tcStr, "ZF04", "CPFRespTec", 1, 11, 1, d.CPFRespTec, "CPF do Responsável Técnico pelo receituário");
      g.wGrupo("/defensivo");
    }
    // Past 20 the entries are already in the XML; the alert reports the excess and the group is
    // closed as usual.
    if (a.defensivo.Count() > 20) AlertaOcorrencias("ZF02", "defensivo", "", 20);
    g.wGrupo("/agropecuario");
  } else if (a.guiaTransito.tpGuia != TtpGuia::tpgNenhum) {
    const auto& gt = a.guiaTransito;
    g.wGrupo("agropecuario", "ZF01");
    g.wGrupo("guiaTransito", "ZF04");
    g.wCampo(tcStr, "ZF06", "tpGuia", 1, 1, 1, TtpGuiaToStr(gt.tpGuia), "Tipo da Guia");
    // Required but with a minimum length of 0, so a guide without a state still gets its tag.
    g.wCampo(tcStr, "ZF05", "UFGuia", 0, 2, 1, gt.UFGuia, "UF de emissão");
    g.wCampo(tcStr, "ZF07", "serieGuia", 1, 9, 0, gt.serieGuia, "Série da Guia");
    g.wCampo(tcStr, "ZF08", "nGuia", 1, 9, 1, gt.nGuia, "Número da Guia");
    g.wGrupo("/guiaTransito");
    g.wGrupo("/agropecuario");
  }
}

}  // namespace vx::invoice
