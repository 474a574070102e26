#include "invoice/xml/nfe_reader.h"

#include <algorithm>

#include "invoice/xml/nfe_reader_grupos.h"
#include "invoice/vocab/zuzi_exception.h"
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
  l.SetGrupo(l.Arquivo());
  FAspasItem = l.Arquivo().find("versao=\"") != std::string::npos ? '"' : '\'';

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

void TNFeR::LerItens(double) {
  // The items (det: product groups and item taxes) are read here, between the parties and
  // the totals; until then the model's items stay as they were.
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
  l.SetGrupo(l.Arquivo());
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
