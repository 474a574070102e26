// The items of an issued document: one record per DocEmitidoItem, a kit header before the
// first line of every kit, and the document's tax totals summed from the lines.
#include <string>

#include "core/functions.h"
#include "domain/docemitido.h"
#include "domain/precos.h"
#include "domain/produtos.h"
#include "enums/t_enum.h"
#include "platform/exception.h"
#include "transactions/campanha_item.h"
#include "transactions/docemitido_conversoes.h"
#include "transactions/docemitido_load.h"

namespace vx::transactions {

using domain::Copia;
using domain::TDocEmitidoItem;
using enums::TEnum;
using platform::Currency;

namespace {

// A line without a quantity has no unit value: the load stops with the line named rather
// than putting an infinite or undefined price into the invoice.
void ExigeQuantidade(Currency pQuantidade, const char* pElemento, const TDocEmitidoItem& pItem,
                     const std::string& pProdutoChave, const std::string& pDocumento) {
  if (pQuantidade.Raw() != 0) return;
  throw platform::Exception("Item " + pItem.Chave() + " (produto " + pProdutoChave + ") do documento " + pDocumento +
                            " sem " + pElemento + ": o valor unitário não pode ser calculado.");
}

// The stock posting of a line: a code outside the table (the empty text included) writes
// the goods off.
enums::TEnumLancaEstoque LancaEstoque(const std::string& pCodigo) {
  // The match is exact, so a lower-case "s" or a code with a blank around it also counts as
  // outside the table; testing first keeps such text away from LancaEstoqueFromStr.
  for (const char* codigo : {"S", "C", "N", "R"})
    if (pCodigo == codigo) return TEnum::LancaEstoqueFromStr(pCodigo);
  return enums::leBaixa;
}

void LeProduto(const IXMLDocEmitidoItemType& X, domain::TProdutoServico& p) {
  p.SetCodigoFiscal(X.Get_CodigoFiscal());
  p.SetCodEan(X.Get_EAN());
  p.SetCodEanTrib(X.Get_EANTributado());
  p.SetNomPro(X.Get_ProdutoNome());
  p.SetCodNcm(X.Get_NCM());
  p.SetCodigoExcessaoIPI(Inteiro(X.Get_CodigoExcecaoIPI()));
  p.SetCodSrv(X.Get_CodigoServico());
  p.SetRefBas(X.Get_ReferenciaBasica());
  p.SetDivisao(X.Get_Divisao());
  p.SetSubDivisao(X.Get_SubDivisao());
  p.SetNomeDivisao(X.Get_NomeDivisao());
  p.SetNomeSubDivisao(X.Get_NomeSubDivisao());
}

// Fills the commercial values of the line. The promotion, stock and seller objects are made even
// when their keys are empty, so they are not null afterwards. addHeader reads the stock key set
// here, so this has to run before it.
void LeValoresComerciais(const IXMLDocEmitidoItemType& X, TDocEmitidoItem& I) {
  I.SetValorCustoProduto(Moeda(X.Get_CustoAquisicao()));
  I.SetValorCustoMarkup(Moeda(X.Get_ValorCustoMarkup()));
  I.SetPercentualLucro(Moeda(X.Get_PercentualLucro()));
  I.SetValorLucro(Moeda(X.Get_ValorLucro()));
  I.SetValorComissao(Moeda(X.Get_ValorComissao()));
  I.SetValorDespesasOper(Moeda(X.Get_DespesaOperacional()));
  I.SetValorDespesasOperFixas(Moeda(X.Get_DespesaOperacionalFixa()));
  I.SetSubsidioDeFrete(Moeda(X.Get_SubsidioDeFrete()));
  I.SetValorFrete(Moeda(X.Get_ValorFrete()));
  I.SetValorSeguro(Moeda(X.Get_ValorSeguro()));
  I.SetOutrasTaxas(Moeda(X.Get_ValorOutrasTaxas()));
  I.SetPromocao(std::make_shared<domain::TPromocao>(X.Get_PromocaoChave()));
  I.SetCESTChave(X.Get_CEST());
  I.SetObservacao(X.Get_Observacao());
  I.SetFormadorPreco(TEnum::FormadorPrecoFromStr(X.Get_FormadorPreco()));
  I.SetEstoque(std::make_shared<domain::TEstoque>(X.Get_EstoqueChave()));
  I.SetEntregaFutura(TEnum::EntregaFuturaFromStr(X.Get_EntregaFutura()));
  I.SetQuantidadeEntregaFut(Moeda(X.Get_QuantidadeEntregaFut()));
  I.SetVendedor(std::make_shared<domain::TUsuario>(X.Get_VendedorChave()));
  I.SetMotivoPrecoChave(Inteiro(X.Get_MotivoPrecoChave()));
  I.SetConcorrenteChave(Inteiro(X.Get_ConcorrenteChave()));
  I.SetPesoLiquido(Moeda(X.Get_PesoLiquido()));
  I.SetPesoBruto(Moeda(X.Get_PesoBruto()));
}

// The destination-state share of an interstate sale to a consumer.
void LePartilha(const IXMLDocEmitidoItemType& X, TDocEmitidoItem& I) {
  I.SetBaseICMSDestino(Moeda(X.Get_BaseICMSDestino()));
  I.SetAliquotaPartilhaICMSDest(Moeda(X.Get_AliquotaPartilhaICMSDest()));
  I.SetAliquotaPartilhaICMSInter(Moeda(X.Get_AliquotaPartilhaICMSInter()));
  I.SetPercentualPartilhaICMSDest(Moeda(X.Get_PercentualPartilhaICMSDest()));
  I.SetValorICMSDest(Moeda(X.Get_ValorICMSDest()));
  I.SetValorICMSOri(Moeda(X.Get_ValorICMSOri()));
  I.SetPercentualFundoPobrezaDest(Moeda(X.Get_PercentualFundoPobrezaDest()));
  I.SetValorICMSFundoPobrezaDest(Moeda(X.Get_ValorICMSFundoPobrezaDest()));
}

// Stores the line's taxes as they were sent: no base, rate or amount is recalculated or checked
// against another, and just the approximate tax total is added up here. CarregaItem sums several
// of these amounts into the document and addHeader copies the tax situation codes, so both steps
// have to come after this one.
void LeImpostos(const IXMLDocEmitidoItemType& X, TDocEmitidoItem& I) {
  // IPI
  I.SetCST_IPI(X.Get_CST_IPI());
  // Padded on the left to three digits, so "5" is stored as "005".
  I.SetCodEnqIPI(core::LPad(X.Get_EnquadramentoIPI(), '0', 3));
  I.SetAliquotaIPI(Moeda(X.Get_AliquotaIPI()));
  I.SetBaseIPI(Moeda(X.Get_BaseIPI()));
  I.SetValorIPI(Moeda(X.Get_ValorIPI()));
  I.SetAliquotaIPICalc(Moeda(X.Get_AliquotaIPICalculado()));
  I.SetBaseIPICalc(Moeda(X.Get_BaseIPICalculado()));
  I.SetValorIPICalc(Moeda(X.Get_ValorIPICalculado()));
  // ICMS
  I.SetModalidadeBC(TEnum::ModalidadeBCFromInt(Inteiro(X.Get_ModalidadeBC())));
  I.SetTipoTributacao(TEnum::TipoTributacaoFromStr(X.Get_TipoICMS()));
  I.SetCST_ICMS(X.Get_CST_ICMS());
  I.SetAliquotaReducao(Moeda(X.Get_AliquotaReducao()));
  I.SetBaseICMS(Moeda(X.Get_BaseICMS()));
  I.SetAliquotaICMS(Moeda(X.Get_AliquotaICMS()));
  I.SetValorICMS(Moeda(X.Get_ValorICMS()));
  I.SetAliquotaReducaoICMSEfetivo(Moeda(X.Get_ReducaoIcmsEfetivo()));
  I.SetBaseICMSEfetivo(Moeda(X.Get_BaseIcmsEfetivo()));
  I.SetAliquotaICMSEfetivo(Moeda(X.Get_AliquotaIcmsEfetivo()));
  I.SetValorICMSEfetivo(Moeda(X.Get_ValorIcmsEfetivo()));
  I.SetCodigoBeneficioFiscal(X.Get_CodigoBeneficioFiscal());
  I.SetMotivoDesoneracao(TEnum::MotivoDesoneracaoFromInt(Inteiro(X.Get_MotivoDesoneracao())));
  I.SetValorICMSDesonerado(Moeda(X.Get_ValorICMSDesonerado()));
  I.SetPercentualDiferimento(Moeda(X.Get_AliquotaICMSDiferimento()));
  I.SetValorICMSDiferido(Moeda(X.Get_ValorICMSDiferido()));
  I.SetValorICMSSemDiferimento(Moeda(X.Get_ValorICMSSemDiferimento()));
  // ST
  I.SetModalidadeBCST(TEnum::ModalidadeBCSTFromInt(Inteiro(X.Get_ModalidadeBCST())));
  I.SetBaseStCompra(Moeda(X.Get_BaseSTCompra()));
  I.SetValorStCompra(Moeda(X.Get_ValorSTCompra()));
  I.SetValorICMSCompra(Moeda(X.Get_ValorICMSUltimaCompra()));
  I.SetMVA(Moeda(X.Get_MVA()));
  I.SetBaseST(Moeda(X.Get_BaseST()));
  I.SetCalculoST(TEnum::CalcSubFromStr(X.Get_CalculoST()));
  I.SetRepasseSTInterestadual(Flag(X.Get_RepasseSTInterestadual()));
  I.SetValorST(Moeda(X.Get_ValorST()));
  I.SetAliquotaReducaoBaseST(Moeda(X.Get_AliquotaReducaoBaseST()));
  I.SetAliquotaICMS_UFDestino(Moeda(X.Get_AliquotaICMS_UFDestino()));
  I.SetValorSTVinculoFuturo(Moeda(X.Get_ValorFuturoST()));
  // Interstate partition and FCP
  LePartilha(X, I);
  I.SetBaseFCP(Moeda(X.Get_BaseFCP()));
  I.SetPercentualFCP(Moeda(X.Get_PercentualFCP()));
  I.SetValorFCP(Moeda(X.Get_ValorFCP()));
  I.SetBaseFcpST(Moeda(X.Get_BaseFcpST()));
  I.SetPercentualFcpST(Moeda(X.Get_PercentualFCPST()));
  I.SetValorFcpST(Moeda(X.Get_ValorFcpST()));
  I.SetBaseFcpRetida(Moeda(X.Get_BaseFCPRetida()));
  I.SetPercentualFcpRetido(Moeda(X.Get_PercentualFCPRetido()));
  I.SetValorFcpRetido(Moeda(X.Get_ValorFCPRetido()));
  I.SetPercetualConsumidorST(Moeda(X.Get_AliquotaConsumidorST()));
  // PIS and COFINS
  I.SetCST_PIS(X.Get_CST_PIS());
  I.SetBasePIS(Moeda(X.Get_BasePIS()));
  I.SetAliquotaPISPorValor(Moeda(X.Get_ValorPISdoProduto()));
  I.SetAliquotaPIS(Moeda(X.Get_AliquotaPIS()));
  I.SetValorPIS(Moeda(X.Get_ValorPIS()));
  I.SetCST_COFINS(X.Get_CST_COFINS());
  I.SetBaseCOFINS(Moeda(X.Get_BaseCOFINS()));
  I.SetAliquotaCOFINS(Moeda(X.Get_AliquotaCOFINS()));
  I.SetAliquotaCOFINSPorValor(Moeda(X.Get_ValorCOFINSdoProduto()));
  I.SetValorCOFINS(Moeda(X.Get_ValorCOFINS()));
  // ISS and retentions
  I.SetBaseISS(Moeda(X.Get_BaseISS()));
  I.SetAliquotaISS(Moeda(X.Get_AliquotaISS()));
  I.SetValorISS(Moeda(X.Get_ValorISS()));
  I.SetExigibilidadeISSQN(TEnum::ExigibilidadeISSFromStr(X.Get_ExigibilidadeISSQN()));
  I.SetBaseRetencao(Moeda(X.Get_BaseRetencao()));
  I.SetAliquotaPISRetido(Moeda(X.Get_AliquotaPISRetido()));
  I.SetAliquotaCOFINSRetido(Moeda(X.Get_AliquotaCOFINSRetido()));
  I.SetAliquotaCSLLRetido(Moeda(X.Get_AliquotaCSLLRetido()));
  I.SetValorPISRetido(Moeda(X.Get_ValorPISRetido()));
  I.SetValorCOFINSRetido(Moeda(X.Get_ValorCOFINSRetido()));
  I.SetValorCSLLRetido(Moeda(X.Get_ValorCSLLRetido()));
  I.SetAliquotaCreditoSimples(Moeda(X.Get_AliquotaCreditoSimples()));
  I.SetValorCreditoSimples(Moeda(X.Get_ValorCreditoSimples()));
  I.SetAliquotaIRRF(Moeda(X.Get_AliquotaIRRF()));
  I.SetValorIRRF(Moeda(X.Get_ValorIRRF()));
  I.SetValorContribuicaoSocial(Moeda(X.Get_ValorContribuicaoSocial()));
  I.SetQuantidadeMPB(Moeda(X.Get_QtdIsentoPISeCOFINS()));
  // Approximate taxes, and their sum (the element with the total is not read)
  I.SetImpostosFederaisIBPT(Moeda(X.Get_ImpostosFederais()));
  I.SetImpostosEstaduaisIBPT(Moeda(X.Get_ImpostosEstaduais()));
  I.SetImpostosMunicipaisIBPT(Moeda(X.Get_ImpostosMunicipais()));
  I.SetImpostosTotaisIBPT(Moeda(X.Get_ImpostosFederais()) + Moeda(X.Get_ImpostosEstaduais()) +
                          Moeda(X.Get_ImpostosMunicipais()));
  LePartilha(X, I);
}

// The campaign key's branch and sequence; a key longer than 13 characters keeps only its
// first 13 in them.
TCampanhaItemLida CampanhaLida(const IXMLItensCampanhaItemType& X) {
  TCampanhaItemLida c;
  c.CampanhaDescontoChave = X.Get_CampanhaDescontoChave();
  // Copia counts from 1: "0010000000042" gives the branch "001" and the sequence "0000000042".
  c.Filial = Copia(c.CampanhaDescontoChave, 1, 3);
  c.Sequen = Copia(c.CampanhaDescontoChave, 4, 10);
  c.QuantidadeAtendida = Moeda(X.Get_QuantidadeAtendida()).ToDouble();
  c.SolicitaPermissaoDeDescontoAcimaDoPermitido = Flag(X.Get_SolicitaPermissaoDeDescontoAcimaDoPermitido());
  c.ValorTotalDesconto = Moeda(X.Get_ValorTotalDesconto());
  return c;
}

}  // namespace

// Builds one item from its element and adds it to FDocEmitido, whose model and status must already
// be set, as they decide the unit value, the stock posting and the origin link. The order inside
// matters: quantities come before the divisions and the stock step, and values, taxes and stock
// key come before addHeader, which copies them. A zero quantity throws before the item reaches the
// list.
void TDocEmitidoLoadXMLDAO::CarregaItem(const IXMLDocEmitidoItemType& X, int pPosicao) {
  const domain::TTransacao& T = *FTransacao;
  const auto& D = FDocEmitido;

  // The key is the place among the elements read, counted from 1; inserted kit headers do not use
  // up a place.
  auto I = DocEmitidoItemNew(std::to_string(pPosicao + 1), D);

  auto produto = std::make_shared<domain::TProdutoServico>(X.Get_ProdutoChave());
  LeProduto(X, *produto);
  I->SetProduto(produto);

  I->SetOrigemProduto(TEnum::OrigemProdutoFromInt(Inteiro(X.Get_OrigemProduto())));
  I->SetTipoProduto(static_cast<enums::TEnumTipoProduto>(Inteiro(X.Get_TipoProduto())));
  I->SetReferenciaVenda(X.Get_ReferenciaVenda());
  I->SetCodigoExterno(X.Get_CodigoExterno());
  I->SetEAN(X.Get_EAN());

  const Currency valorTotal = Moeda(X.Get_ValorTotal());
  // ValorTotal arrives with the IPI in it: 110.00 with an IPI of 10.00 leaves 100.00.
  const Currency valorTotalSemIPI = valorTotal - Moeda(X.Get_ValorIPI());
  const Currency quantidade = Moeda(X.Get_Quantidade());
  const Currency quantidadeTributada = Moeda(X.Get_QuantidadeTributada());
  // Both checks must precede the divisions: DivideMoeda would throw without naming the line, and
  // the divisions in double would yield infinity or NaN.
  ExigeQuantidade(quantidade, "Quantidade", *I, X.Get_ProdutoChave(), D->Chave());
  ExigeQuantidade(quantidadeTributada, "QuantidadeTributada", *I, X.Get_ProdutoChave(), D->Chave());
  I->SetValorOriginal(DivideMoeda(valorTotalSemIPI, quantidade));
  // A consumer document shows the unit value with the IPI; the others without it.
  const bool consumidor = D->Modelo() == enums::mdNFCe || D->Modelo() == enums::mdCFeSAT;
  // With a total of 110.00, an IPI of 10.00 and 3 units, an NFC-e gets 110 / 3 = 36.6666666667 and
  // an NF-e 100 / 3 = 33.3333333333, while ValorOriginal is 33.3333 in both. The two unit values
  // share this base and differ by the quantity that divides it.
  const double base = (consumidor ? valorTotal : valorTotalSemIPI).ToDouble();
  I->SetValorUnitario(core::RoundABNT(base / quantidade.ToDouble(), 10));
  I->SetValorUnitarioTributado(core::RoundABNT(base / quantidadeTributada.ToDouble(), 10));

  I->SetQuantidade(quantidade);
  I->SetQuantidadeTributada(quantidadeTributada);
  I->SetUnidade(std::make_shared<domain::TMedida>(X.Get_Unidade()));
  I->SetUnidadeTributada(std::make_shared<domain::TMedida>(X.Get_UnidadeTributada()));
  I->SetDocAcrescimoRateado(Moeda(X.Get_DocAcrescimoRateado()));
  I->SetDocDescontoRateado(Moeda(X.Get_DocDescontoRateado()));
  I->SetAcrescimo(Moeda(X.Get_Acrescimo()));
  I->SetDesconto(Moeda(X.Get_Desconto()));
  I->SetValorTotalSemIPI(valorTotalSemIPI);

  LeValoresComerciais(X, *I);

  // Stock: a cancelled line, a line of a cancelled document and a service move nothing; a
  // receipt reserves what it sells.
  const bool linhaCancelada = X.Get_Situacao() == "C";
  // Relies on the product type set above and on the document status set by newDocEmitido. The
  // stock code sent with the line is ignored in this branch.
  if (linhaCancelada || D->Situacao() == enums::tfCancelada || I->TipoProduto() == enums::tfServico) {
    I->SetLancaEstoque(enums::leNao);
    I->SetQuantidadePendente(Currency());
  } else {
    if (T.Tipo() == enums::ttRecibo) {
      I->SetQuantidadePendente(I->QuantidadeTributada());
      I->SetLancaEstoque(enums::leReserva);
    } else {
      I->SetLancaEstoque(LancaEstoque(X.Get_LancaEstoque()));
    }
    // A reservation can come from a receipt or from the code sent, and both meet here. The link is
    // opened for the whole QuantidadeTributada, and one such line is enough to mark the document
    // as linked; later lines do not undo it.
    if (I->LancaEstoque() == enums::leReserva) {
      I->SetVinculo(enums::viAberto);
      D->SetVinculada(true);
      I->SetQuantidadePendente(I->QuantidadeTributada());
    }
  }

  if (const std::string lote = X.Get_LoteChave(); !lote.empty()) {
    // The first three characters are the branch and the rest the sequence; asking for lote.size()
    // characters from the fourth on takes the whole tail, so "0010000045" gives "001" and
    // "0000045".
    auto l = std::make_shared<domain::TLote>(lote);
    l->SetFilial(Copia(lote, 1, 3));
    l->SetSequenciador(Copia(lote, 4, lote.size()));
    I->SetLote(l);
  }

  // The line's own mark decides here: in a cancelled document a line that is not itself cancelled
  // still reads as normal, although it moves no stock.
  I->SetSituacao(linhaCancelada ? enums::tfCancelado : enums::tfNormal);

  I->SetFilReserva(X.Get_FilReservaChave());
  I->SetDataEntrega(DataHora(X.Get_EntregaData()));
  I->SetTipoEntrega(TEnum::TipoEntregaFromStr(X.Get_TipoEntrega()));
  I->SetLocalizacao(X.Get_Localizacao());
  // The forecast moves forward only, so it ends as the latest delivery date of the lines: 3, 10
  // and 7 May leave 10 May. Cancelled lines take part as well.
  if (D->DataPrevisaoEntrega() < I->DataEntrega()) D->SetDataPrevisaoEntrega(I->DataEntrega());

  // The order or the earlier sale the line comes from, for an open document only; the kind
  // digit follows the origin kinds (1 service order, 2 DAV, 3 pre-sale, 9 sale).
  const std::string origem = X.Get_OrigemChave();
  if (!core::Trim(origem).empty() && D->Situacao() == enums::tfAberta) {
    // The first character is the kind, the next three the branch and the tail the number:
    // "10010000123" is service order "0000123" of branch "001".
    const auto tipo = TEnum::OrigemTipoFromInt(Inteiro(Copia(origem, 1, 1)));
    switch (tipo) {
      case enums::TEnumOrigemTipoOS:
      case enums::TEnumOrigemTipoDAV:
      case enums::TEnumOrigemTipoPreVenda: {
        const auto& v = I->OrcamentoItemVinculado();
        v->SetFilialPedido(Copia(origem, 2, 3));
        v->SetNumeroPedido(Copia(origem, 5, origem.size()));
        v->SetItem(Inteiro(X.Get_OrigemItem()));
        // A pre-sale origin is kept as a DAV.
        v->SetTipoPedido(tipo == enums::TEnumOrigemTipoOS ? enums::tpDAVOS : enums::tpDAV);
        break;
      }
      case enums::TEnumOrigemTipoVenda: {
        auto o = std::make_shared<domain::TDocEmitido>(origem);
        o->SetFilial(Copia(origem, 2, 3));
        // The tail is read as a number and padded with blanks to ten places, so "0000001234" and
        // "1234" both become 1234 behind six blanks.
        o->SetSequen(core::LPad(std::to_string(core::Str2Int64(Copia(origem, 5, origem.size()))), ' ', 10));
        I->SetOrigem(o);
        I->SetOrigemItem(Inteiro(X.Get_OrigemItem()));
        break;
      }
      default:
        break;
    }
  }

  I->SetDevolucaoVinculada(Flag(X.Get_DevolveVinculo()));
  I->SetSugerido(Flag(X.Get_ProdutoSugerido()));
  I->SetValorComissaoProSug(Moeda(X.Get_ValorComissaoSugeridos()));
  I->SetItemKitImpresso(true);
  const std::string natureza = X.Get_NaturezaFiscal();
  I->SetCfop(natureza.empty() ? "5102" : natureza);

  LeImpostos(X, *I);

  I->SetFilialFaturamento(X.Get_FilialFaturamento());
  I->SetItemPedidoCompraCliente(Inteiro(X.Get_ItemPedidoCompraCliente()));
  I->SetNumeroPedidoCompraCliente(X.Get_NumeroPedidoCompraCliente());

  // Document totals: every line counts, cancelled ones included; kit headers never do.
  D->SetBaseICMS(D->BaseICMS() + I->BaseICMS());
  D->SetValorICMS(D->ValorICMS() + I->ValorICMS());
  D->SetBaseStCompra(D->BaseStCompra() + I->BaseStCompra());
  D->SetValorStCompra(D->ValorStCompra() + I->ValorStCompra());
  D->SetBaseST(D->BaseST() + I->BaseST());
  D->SetValorST(D->ValorST() + I->ValorST());
  D->SetBaseISS(D->BaseISS() + I->BaseISS());
  D->SetValorISS(D->ValorISS() + I->ValorISS());
  D->SetValorIRR(D->ValorIRR() + I->ValorIRRF());

  {
    const auto lista = X.Get_ItensCampanha();
    for (const auto& C : lista.Lista()) {
      // An entry without a campaign key is skipped whole, its coupon included.
      if (C.Get_CampanhaDescontoChave().empty()) continue;
      TCampanhaItemLida c = CampanhaLida(C);
      if (const std::string cupom = C.Get_CupomDescontoChave(); !cupom.empty()) {
        c.TemCupom = true;
        c.CupomDescontoChave = cupom;
        c.CupomFilial = Copia(cupom, 1, 3);
        c.CupomSequen = Copia(cupom, 4, 10);
        c.CupomNumero = C.Get_CupomDescontoNumero();
      }
      I->ItensCampanha()->Add(NovaCampanhaItem(c));
    }
  }

  // A key of blanks counts as no kit. The kit fields must be set before addHeader, which finds the
  // header by key and origin and takes the header's quantity from them.
  if (!core::Trim(X.Get_ProdutoKitChave()).empty()) {
    I->SetProdutoKitChave(X.Get_ProdutoKitChave());
    I->SetProdutoKitQuantidade(Moeda(X.Get_ProdutoKitQuantidade()).ToDouble());
    I->SetProdutoKitOrigem(Inteiro(X.Get_ProdutoKitOrigem()));
    I->SetSitKit(enums::skItemKit);
    addHeader(I);
  } else {
    I->SetSitKit(enums::skNormal);
  }

  I->SetNumeroItemFiscal(Inteiro(X.Get_ItemFiscal()) + FKitsInseridos);
  D->Itens()->Add(I);
}

// Ties a kit line to its header, making the header on the first line with that kit key and origin;
// later lines join it even if other lines came between. FCabecalhosDeKit and FKitsInseridos serve
// one document, and newDocEmitido resets both. The header enters the item list here, while the
// line is added by CarregaItem afterwards, which keeps the header ahead of it.
void TDocEmitidoLoadXMLDAO::addHeader(const std::shared_ptr<TDocEmitidoItem>& I) {
  const auto& D = FDocEmitido;
  // Found by key rather than by a walk over the lines read so far, which would make a long
  // document of kits quadratic.
  auto& cabecalho = FCabecalhosDeKit[{I->ProdutoKitChave(), I->ProdutoKitOrigem()}];
  // A kit not met before has just received a null entry from the lookup above, and that null sends
  // its first line past this block.
  if (const auto& H = cabecalho) {
    H->SetValorUnitario(H->ValorUnitario() + I->ValorUnitario() * I->Quantidade().ToDouble());
    H->SetValorTotalSemIPI(H->ValorTotalSemIPI() + I->ValorTotalSemIPI());
    I->SetItemHeader(H);
    return;
  }
  // The key joins the kit key and the origin number, so one kit under two origins has two headers:
  // "77" with origins 1 and 2 gives "771" and "772".
  auto H = DocEmitidoItemNew(I->ProdutoKitChave() + std::to_string(I->ProdutoKitOrigem()), D);
  H->SetProduto(std::make_shared<domain::TProdutoServico>(I->ProdutoKitChave()));
  // The unit and stock objects are new ones with the same keys, so a later change to the header's
  // does not reach the line's.
  H->SetUnidade(std::make_shared<domain::TMedida>(I->Unidade()->Chave()));
  H->SetUnidadeTributada(std::make_shared<domain::TMedida>(I->UnidadeTributada()->Chave()));
  H->SetEstoque(std::make_shared<domain::TEstoque>(I->Estoque()->Chave()));
  // The tax situation codes come from the first line alone; lines that join later do not change
  // them.
  H->SetCST_ICMS(I->CST_ICMS());
  H->SetCST_IPI(I->CST_IPI());
  H->SetCST_PIS(I->CST_PIS());
  H->SetCST_COFINS(I->CST_COFINS());
  H->SetTipoTributacao(I->TipoTributacao());
  H->SetProdutoKitChave(I->ProdutoKitChave());
  H->SetProdutoKitOrigem(I->ProdutoKitOrigem());
  H->SetSitKit(enums::skHeader);
  // This is the kit quantity sent with the first line, not the line's own quantity, and joining
  // lines leave it alone.
  H->SetQuantidade(Currency::FromDouble(I->ProdutoKitQuantidade()));
  H->SetValorUnitario(core::RoundABNT(I->ValorUnitario() * I->Quantidade().ToDouble(), 2));
  H->SetValorTotalSemIPI(I->ValorTotalSemIPI());
  D->Itens()->Add(H);
  I->SetItemHeader(H);
  // Fills the map entry through the reference taken above, so the next line of this kit finds the
  // header; without it each line would get a header of its own.
  cabecalho = H;
  ++FKitsInseridos;
}

}  // namespace vx::transactions
