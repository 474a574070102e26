#include "invoice/xml/nfe_reader.h"

#include <algorithm>

#include "invoice/xml/nfe_reader_grupos.h"
#include "invoice/vocab/zuzi_exception.h"
#include "core/functions.h"
#include "platform/text.h"

namespace vx::invoice {

int32_t nfer::InteiroEstrito(std::string_view nome, const std::string& conteudo) {
  const std::string t = platform::Trim(conteudo);
  if (t.empty()) return 0;
  int64_t v = 0;
  if (!TValorCampo(t).TryAsInt64(v) || v < INT32_MIN || v > INT32_MAX)
    throw EZUZiException("Tag <" + std::string(nome) + "> com conteúdo inválido. " + t);
  return static_cast<int32_t>(v);
}

namespace nfer {

// Every occurrence of a repeated group at `nivel`, in order, until an extraction is empty.
template <class F>
void ParaCadaGrupo(TLeitor& l, int nivel, const char* tag, F ler) {
  for (int i = 1; !l.rExtrai(nivel, tag, "", i).empty(); ++i) ler();
}

bool Presente(TLeitor& l, int nivel, const char* tag) { return !l.rExtrai(nivel, tag).empty(); }

// The address groups of emitter and recipient stand for a Brazilian address when they
// leave the country out.
template <class T>
void LerEnderecoNacional(TLeitor& l, T& e, double versao) {
  LerEndereco(l, e, versao);
  if (e.cPais == 0) e.cPais = 1058;
  if (e.xPais.empty()) e.xPais = "BRASIL";
}

}  // namespace nfer

bool TNFeR::LerXml() {
  auto& l = FLeitor;
  l.SetGrupo(l.Nivel(0));
  FAspasItem = BuscaTexto(l.Nivel(0), "versao=\"") != std::string::npos ? '"' : '\'';

  FNFe.infNFe.SetID(l.rAtributo("Id=", "infNFe"));
  const std::string chave = FNFe.infNFe.ID();
  if (std::none_of(chave.begin(), chave.end(), [](char c) { return c >= '0' && c <= '9'; }))
    throw EZUZiException("Não encontrei o atributo: Id");
  double versao = 0;
  if (!TryTextToFloat(l.rAtributo("versao=", "infNFe"), versao) || versao == -1)
    throw EZUZiException("Não encontrei o atributo: versao");
  FNFe.infNFe.Versao = versao;

  LerIde(versao);
  LerPartes(versao);
  LerItens(versao);
  LerTotais(versao);
  LerTransporte(versao);
  LerCobrancaEPagamentos(versao);
  LerInformacoesFinais(versao);
  LerAssinaturaEProtocolo(versao);
  return true;
}

void TNFeR::LerIde(double versao) {
  using namespace nfer;
  auto& l = FLeitor;
  auto& ide = FNFe.Ide;
  if (!Presente(l, 1, "ide")) return;
  nfer::LerIde(l, ide, versao);
  if (ide.cNF == 0) ide.cNF = -2;

  l.rExtrai(1, "ide");
  ide.NFref.Clear();
  ParaCadaGrupo(l, 2, "NFref", [&] {
    auto& ref = ide.NFref.New();
    LerNFref(l, ref, versao);
    // Every field is the first of its name in the whole NFref group.
    if (!platform::Trim(Bruto(l, "refNF")).empty()) LerRefNF(l, ref.RefNF, versao);
    if (!platform::Trim(Bruto(l, "refNFP")).empty()) LerRefNFP(l, ref.RefNFP, versao);
  });
}

void TNFeR::LerPartes(double versao) {
  using namespace nfer;
  auto& l = FLeitor;
  if (Presente(l, 1, "emit")) LerEmit(l, FNFe.Emit, versao);
  if (Presente(l, 1, "emit") && Presente(l, 2, "enderEmit")) LerEnderecoNacional(l, FNFe.Emit.EnderEmit, versao);
  if (Presente(l, 1, "avulsa")) LerAvulsa(l, FNFe.Avulsa, versao);

  if (Presente(l, 1, "dest"))
    LerDest(l, FNFe.Dest, versao);
  else
    FNFe.Dest.indIEDest = TdfeindIEDest::inNaoContribuinte;
  if (Presente(l, 1, "dest") && Presente(l, 2, "enderDest")) LerEnderecoNacional(l, FNFe.Dest.EnderDest, versao);

  if (Presente(l, 1, "retirada")) LerLocal(l, FNFe.Retirada, versao);
  if (Presente(l, 1, "entrega")) LerLocal(l, FNFe.Entrega, versao);

  FNFe.autXML.Clear();
  ParaCadaGrupo(l, 1, "autXML", [&] { LerautXML(l, FNFe.autXML.New(), versao); });
}

void TNFeR::LerItens(double versao) {
  auto& l = FLeitor;
  // The items lie between the first det and the totals (or the end of infNFe when a note
  // has none). Each det in turn becomes the scanner's whole document, so that level 1 is
  // that item; they are cut at their places in the document, each copied once, so reading
  // stays linear in the note's size. Line breaks are kept: inside a value they are its own.
  l.GuardarArquivo();
  const std::string& documento = l.ArquivoGuardado();
  const size_t inicio = BuscaTexto(documento, "<det nItem=");
  size_t fim = std::string::npos;
  if (inicio != std::string::npos) {
    fim = BuscaTexto(documento, "<total", inicio);
    if (fim == std::string::npos) fim = BuscaTexto(documento, "</infNFe>", inicio);
    if (fim == std::string::npos) fim = documento.size();
  }
  if (inicio == std::string::npos) {
    l.RestaurarArquivo();
    return;
  }
  static constexpr std::string_view kAbre = "<det nItem=", kFecha = "</det>";
  // The region's first text from a place on, found by the document's known tags.
  auto buscar = [&](std::string_view texto, size_t de) {
    const size_t p = l.BuscaGuardado(texto, inicio + de);
    return p == std::string::npos || p + texto.size() > fim ? std::string::npos : p - inicio;
  };
  FNFe.Det.Clear();
  for (size_t pos = 0;;) {
    const size_t a = buscar(kAbre, pos);
    if (a == std::string_view::npos) break;
    const size_t b = buscar(kFecha, a);
    if (b == std::string_view::npos) break;
    pos = b + kFecha.size();
    l.ArquivoDoGuardado(inicio + a, pos - a);

    // The number is what stands between the item quotes; another quote leaves no number
    // and fails as any text that is not an integer. A failure leaves the read items and
    // the failing item as the scanner's document.
    const std::string& texto = l.Nivel(0);
    const size_t n = kAbre.size() + 1;
    const size_t q = texto.find(FAspasItem, n);
    const int32_t numero = core::StrToInt(texto.substr(n, q == std::string::npos ? std::string::npos : q - n));

    // The item is its own det, whatever its number is written like.
    l.rExtrai(1, "det");
    auto& item = FNFe.Det.New();
    item.Prod.nItem = numero;
    LerItem(item, versao);
  }
  l.RestaurarArquivo();
}

void TNFeR::LerItem(TDetCollectionItem& item, double versao) {
  using namespace nfer;
  auto& l = FLeitor;
  LerDet(l, item, versao);
  LerProduto(item.Prod, versao);
  LerImpostos(item.Imposto, versao);

  if (Presente(l, 2, "impostoDevol")) {
    LerImpostoDevol(l, item, versao);
    if (Presente(l, 3, "IPI")) LerIPIDevol(l, item, versao);
  }
  if (Presente(l, 2, "obsItem")) {
    if (Presente(l, 3, "obsCont")) LerObs(l, item.obsCont, versao);
    if (Presente(l, 3, "obsFisco")) LerObs(l, item.obsFisco, versao);
  }
}

void TNFeR::LerProduto(TProd& p, double versao) {
  using namespace nfer;
  auto& l = FLeitor;
  // Read whether present or not: a det without prod empties the product's fields.
  l.rExtrai(2, "prod");
  LerProd(l, p, versao);
  if (versao >= 4) {
    p.CredPresumido.Clear();
    ParaCadaGrupo(l, 2, "gCred", [&] { LerCredPresumido(l, p.CredPresumido.New(), versao); });
  }

  l.rExtrai(2, "prod");
  p.NVE.Clear();
  ParaCadaGrupo(l, 3, "NVE", [&] { LerNVE(l, p.NVE.New(), versao); });
  p.DI.Clear();
  ParaCadaGrupo(l, 3, "DI", [&] {
    auto& di = p.DI.New();
    LerDI(l, di, versao);
    ParaCadaGrupo(l, 4, "adi", [&] { LerAdi(l, di.adi.New(), versao); });
  });
  p.detExport.Clear();
  ParaCadaGrupo(l, 3, "detExport", [&] {
    auto& d = p.detExport.New();
    LerDetExport(l, d, versao);
    // Without exportInd its fields read from an empty group: empty and zero.
    l.rExtrai(4, "exportInd");
    LerExportInd(l, d, versao);
  });
  p.rastro.Clear();
  ParaCadaGrupo(l, 3, "rastro", [&] { LerRastro(l, p.rastro.New(), versao); });
  if (Presente(l, 3, "veicProd")) LerVeicProd(l, p.veicProd, versao);
  p.med.Clear();
  ParaCadaGrupo(l, 3, "med", [&] { LerMed(l, p.med.New(), versao); });
  p.arma.Clear();
  ParaCadaGrupo(l, 3, "arma", [&] { LerArma(l, p.arma.New(), versao); });

  if (Presente(l, 3, "comb")) {
    auto& c = p.comb;
    LerComb(l, c, versao);
    c.origComb.Clear();
    ParaCadaGrupo(l, 4, "origComb", [&] { LerOrigComb(l, c.origComb.New(), versao); });
    if (Presente(l, 4, "CIDE")) LerCIDE(l, c.CIDE, versao);
    if (Presente(l, 4, "encerrante")) LerEncerrante(l, c.encerrante, versao);
    if (Presente(l, 4, "ICMSComb")) LerICMSComb(l, c.ICMS, versao);
    if (Presente(l, 4, "ICMSInter")) LerICMSInter(l, c.ICMSInter, versao);
    if (Presente(l, 4, "ICMSCons")) LerICMSCons(l, c.ICMSCons, versao);
  }
}

void TNFeR::LerImpostos(TImposto& imp, double versao) {
  using namespace nfer;
  auto& l = FLeitor;
  l.rExtrai(2, "imposto");
  LerImposto(l, imp, versao);

  // Every ICMS form is read from the whole group; only the sharing and the repass forms,
  // which reuse the CSTs of others, are told apart by their group's name.
  if (Presente(l, 3, "ICMS")) {
    auto& icms = imp.ICMS;
    LerICMS(l, icms, versao);
    if (icms.pRedAdRem != platform::Currency()) icms.motRedAdRem = Codigo(l, "motRedAdRem", &StrTomotRedAdRem);
    if (Presente(l, 4, "ICMSPart")) {
      if (icms.CST == TdfeCSTIcms::cst10) icms.CST = TdfeCSTIcms::cstPart10;
      if (icms.CST == TdfeCSTIcms::cst90) icms.CST = TdfeCSTIcms::cstPart90;
    } else if (Presente(l, 4, "ICMSST")) {
      if (icms.CST == TdfeCSTIcms::cst41) icms.CST = TdfeCSTIcms::cstRep41;
      if (icms.CST == TdfeCSTIcms::cst60) icms.CST = TdfeCSTIcms::cstRep60;
    }
  }
  if (Presente(l, 3, "ICMSUFDest")) LerICMSUFDest(l, imp.ICMSUFDest, versao);

  if (Presente(l, 3, "IPI")) {
    LerIPI(l, imp.IPI, versao);
    // The CST an IPI group without its inner group stands for.
    imp.IPI.CST = FNFe.Ide.tpNF == TdfeTipoNFe::tnEntrada ? TdfeCstIpi::ipi53 : TdfeCstIpi::ipi03;
    if (Presente(l, 3, "IPITrib")) LerIPITrib(l, imp.IPI, versao);
    if (Presente(l, 3, "IPINT")) LerIPINT(l, imp.IPI, versao);
  }
  if (Presente(l, 3, "II")) LerII(l, imp.II, versao);
  if (Presente(l, 3, "PIS")) LerPIS(l, imp.PIS, versao);
  if (Presente(l, 3, "PISST")) LerPISST(l, imp.PISST, versao);
  if (Presente(l, 3, "COFINS")) LerCOFINS(l, imp.COFINS, versao);
  if (Presente(l, 3, "COFINSST")) LerCOFINSST(l, imp.COFINSST, versao);
  if (Presente(l, 3, "ISSQN")) LerISSQN(l, imp.ISSQN, versao);
}

void TNFeR::LerTotais(double versao) {
  using namespace nfer;
  auto& l = FLeitor;
  auto& t = FNFe.Total;
  if (!Presente(l, 1, "total")) return;
  if (Presente(l, 2, "ICMSTot")) LerICMSTot(l, t.ICMSTot, versao);
  if (Presente(l, 2, "ISSQNtot")) LerISSQNtot(l, t.ISSQNtot, versao);
  if (Presente(l, 2, "retTrib")) LerretTrib(l, t.retTrib, versao);
}

void TNFeR::LerTransporte(double versao) {
  using namespace nfer;
  auto& l = FLeitor;
  auto& t = FNFe.Transp;
  if (!Presente(l, 1, "transp")) return;
  nfer::LerTransp(l, t, versao);
  if (Presente(l, 2, "transporta")) LerTransporta(l, t.Transporta, versao);
  if (Presente(l, 2, "retTransp")) LerretTransp(l, t.retTransp, versao);
  if (Presente(l, 2, "veicTransp")) LerVeiculo(l, t.veicTransp, versao);
  t.Reboque.Clear();
  ParaCadaGrupo(l, 2, "reboque", [&] { LerVeiculo(l, t.Reboque.New(), versao); });
  t.Vol.Clear();
  ParaCadaGrupo(l, 2, "vol", [&] {
    auto& vol = t.Vol.New();
    LerVol(l, vol, versao);
    ParaCadaGrupo(l, 3, "lacres", [&] { LerLacre(l, vol.Lacres.New(), versao); });
  });
}

void TNFeR::LerCobrancaEPagamentos(double versao) {
  using namespace nfer;
  auto& l = FLeitor;
  if (Presente(l, 1, "cobr")) {
    auto& c = FNFe.Cobr;
    if (Presente(l, 1, "fat")) LerFat(l, c.Fat, versao);
    c.Dup.Clear();
    ParaCadaGrupo(l, 1, "dup", [&] { LerDup(l, c.Dup.New(), versao); });
  }

  // Before 3.00 the layout has no payments: the list is left as it is.
  if (versao < 3) return;
  auto& pag = FNFe.pag;
  pag.Clear();
  // From 4.00 one pag holds the detPag details and the change; before, each pag is one.
  const char* detalhe = "pag";
  if (versao >= 4) {
    detalhe = "detPag";
    if (Presente(l, 1, "pag")) pag.vTroco = Valor(l, "vTroco");
  }
  ParaCadaGrupo(l, 1, detalhe, [&] {
    auto& p = pag.New();
    LerPag(l, p, versao);
    if (Presente(l, 2, "card")) LerCard(l, p, versao);
  });
}

void TNFeR::LerInformacoesFinais(double versao) {
  using namespace nfer;
  auto& l = FLeitor;
  if (Presente(l, 1, "infIntermed")) LerinfIntermed(l, FNFe.infIntermed, versao);
  if (Presente(l, 1, "infAdic")) {
    auto& a = FNFe.InfAdic;
    LerInfAdic(l, a, versao);
    a.obsCont.Clear();
    ParaCadaGrupo(l, 2, "obsCont", [&] { LerObs(l, a.obsCont.New(), versao); });
    a.obsFisco.Clear();
    ParaCadaGrupo(l, 2, "obsFisco", [&] { LerObs(l, a.obsFisco.New(), versao); });
    a.procRef.Clear();
    ParaCadaGrupo(l, 2, "procRef", [&] { LerprocRef(l, a.procRef.New(), versao); });
  }
  if (Presente(l, 1, "exporta")) LerExporta(l, FNFe.exporta, versao);
  if (Presente(l, 1, "compra")) LerCompra(l, FNFe.compra, versao);
  if (Presente(l, 1, "cana")) {
    auto& c = FNFe.cana;
    LerCana(l, c, versao);
    c.fordia.Clear();
    ParaCadaGrupo(l, 2, "forDia", [&] { LerForDia(l, c.fordia.New(), versao); });
    c.deduc.Clear();
    ParaCadaGrupo(l, 2, "deduc", [&] { LerDeduc(l, c.deduc.New(), versao); });
  }
  if (Presente(l, 1, "infRespTec")) LerinfRespTec(l, FNFe.infRespTec, versao);
}

void TNFeR::LerAssinaturaEProtocolo(double versao) {
  using namespace nfer;
  auto& l = FLeitor;
  // The signature values are the document's first ones, wherever they stand.
  l.SetGrupo(l.Nivel(0));
  LerAssinatura(l, FNFe.signature, versao);

  if (Presente(l, 1, "infNFeSupl")) {
    auto& s = FNFe.infNFeSupl;
    LerinfNFeSupl(l, s, versao);
    if (const auto i = s.qrCode.find("<![CDATA["); i != std::string::npos) s.qrCode.erase(i, 9);
    if (const auto i = s.qrCode.find("]]>"); i != std::string::npos) s.qrCode.erase(i, 3);
  }

  if (Presente(l, 1, "agropecuario")) {
    auto& a = FNFe.agropecuario;
    if (Presente(l, 2, "guiaTransito")) {
      LerguiaTransito(l, a.guiaTransito, versao);
    } else {
      a.defensivo.Clear();
      ParaCadaGrupo(l, 2, "defensivo", [&] { LerDefensivo(l, a.defensivo.New(), versao); });
    }
  }

  if (Presente(l, 1, "protNFe")) LerprotNFe(l, FNFe.procNFe, versao);
}

}  // namespace vx::invoice
