// The closing steps of the build: totals, transport with the NFC-e delivery rules, billing,
// payments, additional information and the technical responsible.
#include <string>

#include "domain/convencoes.h"
#include "domain/frete.h"
#include "domain/pagamentos.h"
#include "domain/recebimentos.h"
#include "invoice/builder/gerador_nfe_contexto.h"
#include "invoice/factory/conv_zuzi.h"
#include "invoice/vocab/nfe_funcoes.h"
#include "platform/text.h"

namespace vx::invoice {

using domain::Abs;
using platform::Currency;

namespace {

// The maker's record and the second brand's record.
constexpr TRespTecFixo kRespTecVexoll{"11222333000181", "Suporte Vexoll", "fiscal@vexoll.com.br", "1133334444"};
constexpr TRespTecFixo kRespTecZevu{"11444777000161", "Suporte Zevu", "fiscal@zevu.com.br", "1144445555"};

// While it lives, the document's item list holds only the lines that become items of the
// note. Some of the document's sums (discounts, surcharges, PIS, COFINS, import tax, relieved
// ICMS, approximate taxes) take every line whatever its situation; the note's totals must be
// the sums of its items, or the authority refuses it. With every line an item the list is
// left as it is.
class SoItensDaNota {
 public:
  // Swaps in a filtered list only when at least one line is left out: of five lines with two
  // outside the note, three are kept and the list is replaced; with all five kept, the document is
  // not touched. A null entry is dropped too, and so counts as a line left out.
  explicit SoItensDaNota(domain::TDocEmitido& d) : FDoc(d) {
    const auto todos = d.Itens();
    if (!todos) return;
    auto daNota = std::make_shared<domain::TDocEmitido::ListaItens>(false);
    for (const auto& it : *todos)
      if (it && EntraNaNota(d, *it)) daNota->Add(it);
    if (daNota->Count() == todos->Count()) return;
    // Set only when a swap is about to happen, so a null FTodos tells the destructor that there is
    // nothing to put back.
    FTodos = todos;
    d.SetItens(daNota);
  }
  ~SoItensDaNota() {
    // Puts the full list back when the scope ends, also when an exception ends it, so the sale
    // does not lose its cancelled lines.
    if (FTodos) FDoc.SetItens(FTodos);
  }
  SoItensDaNota(const SoItensDaNota&) = delete;
  SoItensDaNota& operator=(const SoItensDaNota&) = delete;

 private:
  // A reference, not a copy: the document must outlive this object.
  domain::TDocEmitido& FDoc;
  std::shared_ptr<domain::TDocEmitido::ListaItens> FTodos;
};

}  // namespace

// Only Zevu is tested for, so every other value of the enumeration gets the Vexoll record.
const TRespTecFixo& RespTecFixo(enums::TEnumEmpresaResponsavel pEmpresa) {
  return pEmpresa == enums::TEnumER_Zevu ? kRespTecZevu : kRespTecVexoll;
}

// Fills the ICMS, ISSQN and withheld tax groups. It has to run before GerarTransporte, which reads
// the freight total set here, and after Ide has its issue date.
void TGeradorNfe::GerarTotais(TContexto& c) {
  TNFe& n = *c.Nota;
  // It must be a named variable declared before the first sum: d is the same document as c.Doc, so
  // each sum below sees the filtered list until the method returns.
  const SoItensDaNota itens(c.Doc);
  const auto& d = c.Doc;
  auto& t = n.Total.ICMSTot;
  // Every total is a sum over the note's items, never a figure of the whole sale: the
  // document's stored bases and values (and its approximate taxes, and its freight record)
  // count the cancelled lines too, and a note whose totals differ from its items is refused,
  // in contingency after its DANFE has gone to the customer.
  t.vBC = Abs(d.BaseICMSItens());
  t.vICMS = Abs(d.ValorICMSItens());
  t.vTotTrib = Abs(d.ImpostosTotaisIBPTProduto());
  t.vBCST = Abs(d.BaseSTItens());
  t.vST = Abs(d.ValorSTItens());
  // The NFC-e carries no IPI, so its total is zero and the products come from TotalProduto; the
  // other model shows IPI apart and takes the products without it.
  if (d.Modelo() == enums::mdNFCe) {
    t.vProd = Abs(d.TotalProduto());
    t.vIPI = Currency();
  } else {
    // A return note outside the 3.10 layout goes out with zero in vIPI; in 3.10 a return keeps its
    // IPI total.
    t.vIPI = (d.FinalidadeNfe() == enums::fnDevolucao && d.VersaoSchema() != enums::vn310) ? Currency()
                                                                                           : Abs(d.ValorIPI());
    // A complementary or adjustment note may have items whose product total is zero. All three
    // conditions must hold (zero total, nature of that type, matching purpose) before vProd is
    // taken from TotalItens instead.
    const bool complementar = d.TotalProdutoSemIPI() == Currency() && d.NaturezaFiscal() &&
                              d.NaturezaFiscal()->TipNat() == enums::TEnumTipoNatureza_ComplementarAjuste &&
                              (d.FinalidadeNfe() == enums::fnComplementar || d.FinalidadeNfe() == enums::fnAjuste);
    t.vProd = complementar ? Abs(d.TotalItens()) : Abs(d.TotalProdutoSemIPI());
  }
  t.vFrete = Abs(d.GetTotalFreteItens());
  t.vSeg = Abs(d.ValorSeguroItens());
  t.vDesc = Abs(d.ValorDescontoTotal());
  t.vOutro = Abs(d.ValorOutrasTaxasProduto());
  t.vII = Abs(d.ValorIIProduto());
  t.vPIS = Abs(d.ValorPisProduto());
  t.vCOFINS = Abs(d.ValorCofinsProduto());
  t.vNF = Abs(d.TotalDocumento());
  t.vICMSDeson = Abs(d.ValorICMSDesonerado());
  auto& s = n.Total.ISSQNtot;
  s.vServ = Abs(d.ValorServico());
  s.vDescIncond = Abs(d.ValorDescontoServico());
  s.vOutro = Abs(d.ValorOutrasTaxasServico());
  s.vBC = Abs(d.BaseISSItens());
  s.vISS = Abs(d.ValorISSItens());
  s.vPIS = Abs(d.ValorPisServico());
  s.vCOFINS = Abs(d.ValorCofinsServico());
  s.dCompet = c.Nota->Ide.dEmi;
  auto& r = n.Total.retTrib;
  r.vRetPIS = Abs(d.ValorPISRetido());
  r.vRetCOFINS = Abs(d.ValorCOFINSRetido());
  r.vRetCSLL = Abs(d.ValorCSLLRetido());
}

// Depends on earlier steps: it reads the buyer presence, the recipient's address, the issuer's
// state and the freight total already placed in the note. It can also change the presence
// indicator.
void TGeradorNfe::GerarTransporte(TContexto& c) {
  TNFe& n = *c.Nota;
  const auto& d = c.Doc;
  auto& tr = n.Transp;
  const bool nfce = d.Modelo() == enums::mdNFCe;
  const auto& frete = d.Frete();
  if (!frete) {
    tr.modFrete = TdfeModalidadeFrete::mfSemFrete;
  } else if (nfce && n.Ide.indPres == TdfePresencaComprador::pcPresencial) {
    // This writes to the document's own freight record as well as to the note, so the sale itself
    // is left without freight after the build.
    frete->SetFreteModalidade(enums::tfSemFrete);
    tr.modFrete = TdfeModalidadeFrete::mfSemFrete;
  } else {
    bool ok = false;
    tr.modFrete = StrTomodFrete(ok, enums::TEnum::ModalidadeFreteToStr(frete->FreteModalidade()));
    if (tr.modFrete != TdfeModalidadeFrete::mfSemFrete) {
      // The carrier may be missing while a vehicle is present, which is why it is tested again
      // before its RNTC is used. Only the first address of the carrier is copied.
      const auto& transp = frete->Transportador();
      if (transp) {
        tr.Transporta.CNPJCPF = transp->Documento();
        tr.Transporta.xNome = Primeiros(transp->RazaoSocial(), 60);
        tr.Transporta.IE = transp->InscricaoEstadual();
        if (transp->EnderecoList() && !transp->EnderecoList()->IsEmpty()) {
          const auto& e = transp->EnderecoList()->First();
          tr.Transporta.xEnder = e->Logradouro();
          tr.Transporta.xMun = e->Cidade();
          tr.Transporta.UF = e->SiglaUF();
        }
      }
      if (const auto& v = frete->Veiculo()) {
        tr.veicTransp.placa = platform::UpperAscii(v->Placa());
        tr.veicTransp.UF = v->UF();
        tr.veicTransp.RNTC = v->RNTC();
        // The vehicle's own RNTC has precedence; the carrier's code is used only when that one is
        // blank.
        if (platform::Trim(tr.veicTransp.RNTC).empty() && transp) tr.veicTransp.RNTC = transp->CodRNTC();
      }
    }
    // Outside the test on modFrete, so a freight record marked as without freight still sends its
    // volumes. With no freight record, or in an NFC-e sold at the counter, this point is not
    // reached.
    if (const auto& volumes = frete->VolumeList()) {
      for (int i = 0; i < volumes->Count(); ++i) {
        const auto& v = *volumes->Items(i);
        auto& vol = tr.Vol.New();
        vol.qVol = static_cast<int32_t>(v.Quantidade());
        vol.nVol = v.Numero();
        if (v.Especie()) vol.esp = v.Especie()->Descricao();
        vol.marca = v.Marca();
        vol.pesoL = v.PesoLiquido();
        vol.pesoB = v.PesoBruto();
      }
    }
  }
  // A home delivery without a street or state to deliver to and without freight is a sale
  // at the counter.
  if (nfce && n.Ide.indPres == TdfePresencaComprador::pcEntregaDomicilio) {
    // An empty state with vFrete at zero turns the note into a counter sale; the same empty state
    // with 10.00 of freight leaves it a delivery. The freight is the sum over the items made by
    // GerarTotais, not the figure of the freight record.
    const auto& e = n.Dest.EnderDest;
    if ((e.UF.empty() || e.xLgr.empty()) && n.Total.ICMSTot.vFrete == Currency()) {
      n.Ide.indPres = TdfePresencaComprador::pcPresencial;
      tr.modFrete = TdfeModalidadeFrete::mfSemFrete;
    }
  }
  // The presence is tested again because the block above may just have changed it. A delivery
  // still standing without a carrier document takes the issuer's state as the carrier's.
  if (nfce && n.Ide.indPres == TdfePresencaComprador::pcEntregaDomicilio && tr.Transporta.CNPJCPF.empty())
    tr.Transporta.UF = n.Emit.EnderEmit.UF;
}

// Builds the invoice and its instalments for the NF-e only. The list is the document's own, so the
// sort by due date also reorders it there.
void TGeradorNfe::GerarCobranca(TContexto& c) {
  const auto& d = c.Doc;
  if (d.Modelo() != enums::mdNFe || !d.Recebimentos()) return;
  auto& lista = *d.Recebimentos();
  // Sorting comes before numbering, so that 001 is the open instalment that falls due first.
  lista.OrderByVencimento();
  auto& cobr = c.Nota->Cobr;
  cobr.Fat.vOrig = cobr.Fat.vDesc = cobr.Fat.vLiq = Currency();
  int contador = 1;
  for (int i = 0; i < lista.Count(); ++i) {
    const auto& r = *lista.Items(i);
    // Skipped before the counter moves, so the numbers have no gaps: open, settled, open gives 001
    // and 002.
    if (r.Situacao() != enums::paAberto) continue;
    auto& dup = cobr.Dup.New();
    std::string numero = std::to_string(contador);
    // Pads to three digits: 7 becomes 007 and 12 becomes 012, while 1000 stays whole.
    if (numero.size() < 3) numero.insert(0, 3 - numero.size(), '0');
    dup.nDup = numero;
    dup.dVenc = r.DataVencimento();
    dup.vDup = r.ValorParcela();
    cobr.Fat.vOrig += r.ValorParcela();
    cobr.Fat.vLiq += r.ValorParcela();
    ++contador;
  }
  // The counter starts at 1, so a value above 1 means that at least one instalment was written;
  // otherwise the invoice gets no number.
  if (contador > 1) cobr.Fat.nFat = std::to_string(d.Documento());
}

// Besides filling the note it changes the transaction: it may create the payment list, add an
// entry of no payment and turn a card payment into an instant one.
void TGeradorNfe::GerarPagamentos(TContexto& c) {
  TNFe& n = *c.Nota;
  const auto& d = c.Doc;
  const bool vn310 = d.VersaoSchema() == enums::vn310;
  if (d.Modelo() == enums::mdNFe && vn310) return;
  auto lista = c.Transacao.ListaPagamentos();
  if (!lista) {
    lista = std::make_shared<core::TVexollList<domain::TPagamento>>();
    c.Transacao.SetListaPagamentos(lista);
  }
  // Outside 3.10 an empty list still yields one payment entry, typed as no payment and with value
  // zero.
  if (!vn310 && lista->IsEmpty()) {
    auto p = std::make_shared<domain::TPagamento>();
    p->SetIndicadorPagamento(enums::TEnumIndicadorPagamento_NaoInformado);
    p->SetTipoPagamento(enums::tfSemPagamento);
    lista->Add(p);
  }
  n.pag.vTroco = Currency();
  const bool txidPIX = GetxCampotxidPIX();
  for (int i = 0; i < lista->Count(); ++i) {
    auto& p = *lista->Items(i);
    // An entry that stands for change is not a payment of its own.
    if (p.Troco()) continue;
    const bool cartao = p.TipoPagamento() == enums::tfCartaoCredito || p.TipoPagamento() == enums::tfCartaoDebito;
    // A long authorisation code marks a card entry as Pix: a code of 6 characters stays a card,
    // one of 32 becomes an instant payment. This must precede the filling of det, which reads the
    // type from p.
    if (cartao && p.AutorizacaoCartao().size() > 20) {
      p.SetTipoPagamento(enums::tfPagamentoInstantaneo);
      if (platform::Trim(p.Descricao()).empty()) p.SetDescricao("PIX");
      if (txidPIX) {
        auto& obs = n.InfAdic.obsFisco.New();
        obs.xCampo = "txidPIX";
        obs.xTexto = p.AutorizacaoCartao();
      }
    }
    auto& det = n.pag.New();
    bool ok = false;
    det.indPag = StrToIndpag(ok, enums::TEnum::IndicadorPagamentoToStr(p.IndicadorPagamento()));
    det.tPag = StrToFormaPagamento(ok, enums::TEnum::TipoPagamentoToStr(p.TipoPagamento()));
    if (p.TipoPagamento() == enums::tfSemPagamento) {
      det.vPag = Currency();
      n.pag.vTroco = Currency();
    } else if (!vn310) {
      // Outside 3.10 vPag holds the whole amount handed over and the change is summed apart:
      // 100.00 with 20.00 of change gives vPag 100.00 and adds 20.00 to vTroco. In 3.10 the change
      // is taken off vPag and vTroco stays zero.
      det.vPag = p.ValorPagamento();
      n.pag.vTroco += p.ValorTroco();
    } else {
      det.vPag = p.GetValorSemTroco();
      n.pag.vTroco = Currency();
    }
    // Reads the type afresh instead of using cartao, which was computed before the switch to Pix:
    // a payment switched above must not carry card data.
    if ((p.TipoPagamento() == enums::tfCartaoCredito || p.TipoPagamento() == enums::tfCartaoDebito) &&
        p.BandeiraCartao() != enums::bcVazio) {
      det.CNPJ = p.CNPJCredenciadoraCartao();
      det.tBand = TConvZUZi::ConverteBandeiraCartao(p.BandeiraCartao());
      det.cAut = p.AutorizacaoCartao();
      det.tpIntegra = TConvZUZi::ConverteTipoIntegracaoPagamento(p.TipoIntegracao());
    }
    // The description belongs only to the type "other", which must not go without one, so a blank
    // text becomes "Outros Meios". For the other types it is emptied.
    if (c.NT2020006) {
      det.xPag.clear();
      if (det.tPag == TdfeFormaPagamento::fpOutro)
        det.xPag = platform::Trim(p.Descricao()).empty() ? std::string("Outros Meios") : p.Descricao();
    }
  }
}

// Assigns rather than appends, so earlier text in these two fields is replaced; the obsFisco
// entries added with the payments are kept.
void TGeradorNfe::GerarInformacoesAdicionais(TContexto& c) {
  c.Nota->InfAdic.infCpl = TextoAdicional(c.Doc.Observacao());
  c.Nota->InfAdic.infAdFisco = TextoAdicional(c.Doc.ObservacaoFiscal());
}

}  // namespace vx::invoice
