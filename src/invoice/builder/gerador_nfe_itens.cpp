// The item step of the build: one model item per document item that the totals count (kit
// headers and cancelled lines left out), with its product group, fuel data and taxes, and
// the item's ICMS shares added to the totals.
#include <cmath>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "domain/convencoes.h"
#include "domain/docemitido_item.h"
#include "domain/precos.h"
#include "domain/produtos.h"
#include "enums/icms_csosn.h"
#include "invoice/builder/gerador_nfe_contexto.h"
#include "invoice/component/dfe_util.h"
#include "invoice/factory/conv_zuzi.h"
#include "invoice/vocab/descricao_anp.h"
#include "invoice/vocab/dfe_funcoes.h"
#include "invoice/vocab/nfe_funcoes.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::invoice {

using domain::TDocEmitidoItem;
using domain::Abs;
using platform::Currency;

namespace {


// An item may carry no unit of measure; the note then gets an empty unit text instead of a null
// dereference.
std::string ChaveDe(const std::shared_ptr<domain::TMedida>& u) { return u ? u->Chave() : std::string(); }

// Settles the pair of bar codes, where a code of blanks counts as missing. If just one is present
// it is copied to the other, so cEAN "789" with an empty cEANTrib gives "789" in both. If both are
// missing they become "SEM GTIN", except under layout 3.10 or when semGTINVazio asks for them to
// stay empty. In the last branch, testing semCodigo alone is enough, because the earlier branches
// have already taken the cases where one code is present.
void GtinRule(TProd& p, bool semGTINVazio, bool vn310) {
  const bool semCodigo = platform::Trim(p.cEAN).empty();
  const bool semCodigoTrib = platform::Trim(p.cEANTrib).empty();
  if (semCodigo && !semCodigoTrib)
    p.cEAN = p.cEANTrib;
  else if (!semCodigo && semCodigoTrib)
    p.cEANTrib = p.cEAN;
  else if (!semGTINVazio && !vn310 && semCodigo)
    p.cEAN = p.cEANTrib = "SEM GTIN";
}

// A new vehicle: the lot names the unit sold (chassis, serial, engine, its years and paint),
// the product its model; a year or a paint the lot leaves empty is the model's.
void PreencheVeiculo(TveicProd& v, const TDocEmitidoItem& it, const domain::TProdutoServico& produto,
                     const TProd& p) {
  // A vehicle can't be described without its lot, so a missing one stops the build. The message
  // uses p.nItem and p.xProd, so the caller has to fill both before this call.
  const auto& lote = it.Lote();
  if (!lote)
    throw platform::Exception("Lote do veículo não informado para o [Item " + std::to_string(p.nItem) + " - " +
                              p.xProd + "]");
  v.tpRest = it.RestricaoVeiculo();
  v.tpOP = TConvZUZi::ConverteTipoOperacaoVeiculo(it.TipoOperacaoVeiculo());
  v.condVeic = TConvZUZi::ConverteCondicaoVeiculo(produto.CondicaoVeiculo());
  v.chassi = lote->ChassiVeiculo();
  v.cCor = produto.CodigoCorMontadora();
  v.xCor = produto.DescricaoCorVeiculo();
  v.pot = produto.PotenciaVeiculo();
  v.Cilin = produto.CilindradaVeiculo();
  v.pesoL = core::FloatToStr(produto.PesoLiquido().ToDouble());
  v.pesoB = core::FloatToStr(produto.PesoBruto().ToDouble());
  v.nSerie = lote->SerialVeiculo();
  v.nMotor = lote->NumeroMotorVeiculo();
  v.tpComb = produto.TipoCombustivelVeiculo();
  v.CMT = produto.MaximaTracaoVeiculo();
  v.dist = produto.DistanciaEixosVeiculo();
  // Zero means that the lot gives no year: a lot with 0 and a product with 2023 writes 2023, while
  // a lot with 2024 wins over the product.
  v.anoMod = lote->AnoModeloVeiculo() != 0 ? lote->AnoModeloVeiculo() : produto.AnoModeloVeiculo();
  v.anoFab = lote->AnoFabricacaoVeiculo() != 0 ? lote->AnoFabricacaoVeiculo() : produto.AnoFabricacaoVeiculo();
  v.tpPint = platform::Trim(lote->TipoPinturaVeiculo()).empty() ? produto.TipoPinturaVeiculo()
                                                                   : lote->TipoPinturaVeiculo();
  v.VIN = platform::Trim(lote->CondicaoVINVeiculo()).empty() ? produto.CondicaoVINVeiculo()
                                                               : lote->CondicaoVINVeiculo();
  v.tpVeic = produto.TipoVeiculo();
  v.espVeic = produto.EspecieVeiculo();
  v.cMod = produto.CodMarcaModeloVeiculo();
  v.lota = produto.CapacidadeMaximaVeiculo();
  v.cCorDENATRAN = std::to_string(produto.CodigoCorDenatran());
}

}  // namespace

// The lines that are items of the note; its totals are sums over these lines alone. An item
// of any other line, or a total that counts one, would make the sum of the items differ from
// the totals, which the authority refuses and a DANFE printed off-line would show the customer.
bool EntraNaNota(const domain::TDocEmitido& d, const TDocEmitidoItem& it) {
  // A cancelled document rejects every line, whatever the state of the line itself.
  return d.Situacao() != enums::tfCancelada && it.Situacao() == enums::tfNormal && it.SitKit() != enums::skHeader;
}

// Fills one Det entry per accepted line and adds ICMS shares to the note's totals as it goes. It
// reads Ide.indFinal, Dest.indIEDest and Dest.EnderDest.UF from the note, so the steps that set
// them must run first. The totals are increased with +=, so a second run on the same note would
// count the shares twice, and a later assignment to those totals would lose them.
void TGeradorNfe::GerarItens(TContexto& c) {
  TNFe& n = *c.Nota;
  const auto& d = c.Doc;
  const auto itens = d.Itens();
  // With no item list the step ends here, before the check for a note without items; an empty list
  // does reach that check.
  if (!itens) return;
  const bool nfce = d.Modelo() == enums::mdNFCe;
  const bool vn310 = d.VersaoSchema() == enums::vn310;
  int nItem = 0;
  for (int i = 0; i < itens->Count(); ++i) {
    const TDocEmitidoItem& it = *itens->Items(i);
    if (!EntraNaNota(d, it)) continue;
    auto& det = n.Det.New();
    auto& p = det.Prod;
    const auto produto = it.Produto() ? it.Produto() : std::make_shared<domain::TProdutoServico>();
    // The counter moves for accepted lines alone, so numbering has no gaps: if the second of three
    // lines is cancelled, the other two become items 1 and 2.
    p.nItem = ++nItem;
    p.cProd = produto->CodigoFiscal();
    p.cEAN = produto->CodEan();
    p.xProd = produto->NomPro();
    p.NCM = produto->CodNcm();
    p.EXTIPI = produto->CodigoExcessaoIPI() != 0 ? std::to_string(produto->CodigoExcessaoIPI()) : std::string();
    p.CFOP = Primeiros(it.Cfop(), 4);
    p.uCom = ChaveDe(it.Unidade());
    p.qCom = it.Quantidade();
    // An NFC-e has its IPI fields zeroed further down, so the tax is folded into the product value
    // here: 100.00 plus 5.00 of IPI gives vProd 105.00. Other models keep the IPI out of vProd.
    p.vProd = nfce ? Abs(it.ValorTotalSemIPI()) + Abs(it.ValorIPI()) : it.ValorTotalSemIPI();
    p.vUnCom = std::fabs(it.ValorUnitario());
    p.cEANTrib = produto->CodEanTrib();
    p.uTrib = ChaveDe(it.UnidadeTributada());
    p.qTrib = it.QuantidadeTributada();
    p.vUnTrib = std::fabs(it.ValorUnitarioTributado());
    p.vFrete = it.ValorFrete();
    p.vSeg = it.ValorSeguro();
    p.IndTot = TdfeIndicadorTotal::itSomaTotalNFe;
    GtinRule(p, c.SemGTINVazio, vn310);

    Currency acrescimo;
    // Returns and reprints of a fiscal coupon take just the line's share of the document's
    // discount and surcharge; other documents add the line's own. With an own discount of 2.00 and
    // a share of 1.50, vDesc is 1.50 in the first case and 3.50 in the second.
    if (d.Devolucao() || d.ReimpressaoCFemNF()) {
      p.vDesc = Abs(it.DocDescontoRateado());
      acrescimo = Abs(it.DocAcrescimoRateado());
    } else {
      p.vDesc = Abs(it.Desconto()) + Abs(it.DocDescontoRateado());
      acrescimo = Abs(it.Acrescimo()) + Abs(it.DocAcrescimoRateado());
    }
    p.vOutro = acrescimo + Abs(it.OutrasTaxas());
    // A discount above the product value is netted against the other charges, which leaves the
    // line's net unchanged: product 10.00, discount 12.00 and charges 3.00 become discount 9.00
    // and charges 0.00, still 1.00 net.
    if (p.vProd < p.vDesc && p.vOutro > Currency()) {
      p.vDesc = p.vDesc - p.vOutro;
      p.vOutro = Currency();
    }
    p.CEST = it.CESTChave();
    if (!it.NumeroPedidoCompraCliente().empty()) {
      p.xPed = Primeiros(it.NumeroPedidoCompraCliente(), 15);
      // The order's item number is written with six digits, padded on the left: 42 becomes
      // "000042".
      std::string item = std::to_string(it.ItemPedidoCompraCliente());
      if (item.size() < 6) item.insert(0, 6 - item.size(), '0');
      p.nItemPed = item.substr(0, 6);
    }
    p.cBenef = it.CodigoBeneficioFiscal();
    p.nFCI = it.NumeroFCI();
    // Placed after nItem and xProd are set, since the vehicle step names them in its error.
    if (produto->ItemEhVeiculo()) PreencheVeiculo(p.veicProd, it, *produto, p);
    if (it.CodigoANP() > 0) {
      p.comb.cProdANP = it.CodigoANP();
      p.comb.descANP = GetDescricaoANP(it.CodigoANP());
      p.comb.UFcons = it.UFConsumoCombustivel();
    }
    // The cut to 500 characters comes before the line breaks are converted, so the closing ";"
    // that TextoAdicional adds is not cut off.
    det.infAdProd = TextoAdicional(Primeiros(platform::Trim(it.Observacao()), 500));

    auto& imp = det.Imposto;
    const bool servico = it.TipoProduto() == enums::tfServico;
    const bool material = it.TipoProduto() == enums::tfMaterial;
    if (material) {
      auto& icms = imp.ICMS;
      // An item carries either a CSOSN (Simples Nacional emitter) or a CST (other regimes); the
      // one not used is explicitly set to its empty value.
      if (c.Emissor.RegimeTributario() == enums::rtSimplesNacional) {
        icms.CST = TdfeCSTIcms::cstVazio;
        icms.CSOSN = TConvZUZi::ConverteCSOSNDeICMS(it.CST_ICMS());
      } else {
        icms.CSOSN = TdfeCSOSNIcms::csosnVazio;
        const std::string normal = enums::CalculaICMS_CSOSN(it.CST_ICMS(), enums::rtPresumido, false, false);
        // A code of three or more characters loses its first one and keeps the next two, so "010"
        // gives "10"; a shorter code is used whole. The origin goes separately into icms.orig.
        icms.CST = TConvZUZi::ConverteCSTDeICMS(normal.size() >= 3 ? normal.substr(1, 2) : normal);
      }
      bool ok = false;
      icms.orig = StrToOrig(ok, std::to_string(enums::TEnum::OrigemProdutoToInt(it.OrigemProduto())));
      icms.modBC = TConvZUZi::ConverteModalidadeBC(it.ModalidadeBC());
      icms.vBC = it.BaseICMS();
      icms.pRedBC = it.AliquotaReducao();
      icms.pICMS = it.AliquotaICMS();
      icms.vICMS = it.ValorICMS();
      // Without an MVA, the ST base mode falls back to the value of the operation, whatever mode
      // the item names.
      icms.modBCST = TConvZUZi::ConverteModalidadeBCST(it.MVA() != Currency() ? it.ModalidadeBCST()
                                                                               : enums::bsValordaOperacao);
      icms.pMVAST = it.MVA();
      icms.pRedBCST = it.AliquotaReducaoBaseST();
      icms.vBCST = it.BaseST();
      icms.vICMSST = it.ValorST();
      icms.vBCSTDest = it.BaseST();
      icms.vICMSSTDest = it.ValorST();
      // Every rate is a percentage: 1.5 is 1.5 %, never a factor.
      icms.pICMSST = it.AliquotaICMS_UFDestino();
      icms.pCredSN = it.AliquotaCreditoSimples();
      icms.vCredICMSSN = it.ValorCreditoSimples();
      icms.pDif = it.PercentualDiferimento();
      icms.vICMSDif = it.ValorICMSDiferido();
      icms.vICMSOp = it.ValorICMSSemDiferimento();
      icms.vICMSDeson = it.ValorICMSDesonerado();
      icms.motDesICMS = TConvZUZi::ConverteMotivoDesoneracao(it.MotivoDesoneracao());
      if (d.Modelo() == enums::mdNFe && it.BaseICMSDestino() != Currency()) {
        if (it.ValorST() != Currency()) icms.UFST = n.Dest.EnderDest.UF;
        // The operation's own part is what remains after the destination's share: a share of 40
        // gives pBCOp 60. With a share of zero the field is left alone.
        if (it.PercentualPartilhaICMSDest() > Currency())
          icms.pBCOp = Currency::FromInt(100) - it.PercentualPartilhaICMSDest();
      }
      const int32_t codigo = core::Str2Int(it.CST_ICMS());
      // The tax code is compared as a number. Codes 60 and 500 report the ST already withheld at
      // purchase, but only when the recipient is not a final consumer. In every other case the
      // withheld fields are zeroed and the item's own FCP is written, with the FCP of ST added
      // just for the codes listed below.
      if (n.Ide.indFinal == TdfeConsumidorFinal::cfConsumidorFinal || (codigo != 60 && codigo != 500)) {
        icms.vBCSTRet = icms.vICMSSTRet = icms.vICMSSubstituto = Currency();
        icms.vBCFCP = it.BaseFCP();
        icms.pFCP = it.PercentualFCP();
        icms.vFCP = it.ValorFCP();
        if (codigo == 10 || codigo == 30 || codigo == 70 || codigo == 201 || codigo == 202) {
          icms.vBCFCPST = it.BaseFcpST();
          icms.pFCPST = it.PercentualFcpST();
          icms.vFCPST = it.ValorFcpST();
        }
      } else {
        icms.vBCSTRet = it.BaseStCompra();
        icms.vICMSSTRet = it.ValorStCompra();
        icms.pST = it.PercetualConsumidorST();
        icms.vBCFCPSTRet = it.BaseFcpRetida();
        icms.pFCPSTRet = it.PercentualFcpRetido();
        icms.vFCPSTRet = it.ValorFcpRetido();
        if (c.GeravIcmsSubstituto) icms.vICMSSubstituto = it.ValorICMSCompra();
      }
      if (!vn310) {
        icms.pRedBCEfet = it.AliquotaReducaoICMSEfetivo();
        icms.vBCEfet = it.BaseICMSEfetivo();
        icms.pICMSEfet = it.AliquotaICMSEfetivo();
        icms.vICMSEfet = it.ValorICMSEfetivo();
      }
      // The destination state's share applies to recipients that are not ICMS taxpayers; for
      // others the group stays as the new item created it.
      if (n.Dest.indIEDest == TdfeindIEDest::inNaoContribuinte) {
        auto& u = imp.ICMSUFDest;
        u.vBCUFDest = it.BaseICMSDestino();
        u.pFCPUFDest = it.PercentualFundoPobrezaDest();
        // The FCP base repeats the destination ICMS base, but is filled only when there is an FCP
        // rate to apply to it.
        if (u.pFCPUFDest > Currency()) u.vBCFCPUFDest = it.BaseICMSDestino();
        u.pICMSUFDest = it.AliquotaPartilhaICMSDest();
        u.pICMSInter = it.AliquotaPartilhaICMSInter();
        u.pICMSInterPart = it.PercentualPartilhaICMSDest();
        u.vFCPUFDest = it.ValorICMSFundoPobrezaDest();
        u.vICMSUFDest = it.ValorICMSDest();
        u.vICMSUFRemet = it.ValorICMSOri();
      }
      auto& tot = n.Total.ICMSTot;
      tot.vFCPUFDest += imp.ICMSUFDest.vFCPUFDest;
      tot.vICMSUFDest += imp.ICMSUFDest.vICMSUFDest;
      tot.vICMSUFRemet += imp.ICMSUFDest.vICMSUFRemet;
      tot.vFCP += icms.vFCP;
      tot.vFCPST += icms.vFCPST;
      tot.vFCPSTRet += icms.vFCPSTRet;
    }
    imp.vTotTrib = it.ImpostosTotaisIBPT();

    if (d.FinalidadeNfe() == enums::fnDevolucao) {
      // The original quantity is the divisor of the returned percentage, so zero must stop the
      // build first. Returning 2 of 8 units gives pDevol 25.
      if (it.OrigemQtd() == Currency())
        throw platform::Exception("Quantidade de origem não informada para a devolução do [Item " +
                                  std::to_string(p.nItem) + " - " + p.xProd + "]");
      det.pDevol = Currency::FromDouble(std::fabs(it.QuantidadeTributada().ToDouble() / it.OrigemQtd().ToDouble() * 100));
      det.vIPIDevol = it.ValorIPI();
      if (!vn310) n.Total.ICMSTot.vIPIDevol += det.vIPIDevol;
    }

    bool ok = false;
    auto& ipi = imp.IPI;
    // Services and NFC-e items carry no IPI amounts: the group keeps a CST, fixed at ipi00 for
    // services, with base, rate and value at zero.
    if (nfce || servico) {
      ipi.CST = servico ? TdfeCstIpi::ipi00 : StrToCSTIPI(ok, it.CST_IPI());
      ipi.cEnq.clear();
      ipi.vBC = ipi.pIPI = ipi.vIPI = Currency();
    } else {
      ipi.cEnq = it.CodEnqIPI();
      ipi.CST = StrToCSTIPI(ok, it.CST_IPI());
      ipi.vBC = it.BaseIPI();
      ipi.pIPI = it.AliquotaIPI();
      ipi.vIPI = it.ValorIPI();
      // The IPI of a return has already gone into vIPIDevol and its total, so it is cleared here
      // to avoid being stated twice. Under layout 3.10 both are kept.
      if (d.FinalidadeNfe() == enums::fnDevolucao && !vn310) ipi.vIPI = ipi.vBC = ipi.pIPI = Currency();
    }

    auto& pis = imp.PIS;
    pis.CST = StrToCSTPIS(ok, it.CST_PIS());
    // CST 03 and 04 are taxed per unit, so they carry quantity and amount per unit; the others
    // carry base and percentage. The tax value itself is taken from the item and not recalculated.
    // COFINS below follows the same split.
    if (pis.CST == TdfeCstPis::pis03 || pis.CST == TdfeCstPis::pis04) {
      pis.qBCProd = it.QuantidadeTributada();
      pis.vAliqProd = it.AliquotaPISPorValor();
    } else {
      pis.vBC = it.BasePIS();
      pis.pPIS = it.AliquotaPIS();
    }
    pis.vPIS = it.ValorPIS();
    auto& cofins = imp.COFINS;
    cofins.CST = StrToCSTCOFINS(ok, it.CST_COFINS());
    if (cofins.CST == TdfeCstCofins::cof03 || cofins.CST == TdfeCstCofins::cof04) {
      cofins.qBCProd = it.QuantidadeTributada();
      cofins.vAliqProd = it.AliquotaCOFINSPorValor();
    } else {
      cofins.vBC = it.BaseCOFINS();
      cofins.pCOFINS = it.AliquotaCOFINS();
    }
    cofins.vCOFINS = it.ValorCOFINS();

    if (servico) {
      auto& iss = imp.ISSQN;
      iss.vBC = it.BaseISS();
      iss.vAliq = it.AliquotaISS();
      iss.vISSQN = it.ValorISS();
      // The municipality of the taxable event is taken from the emitter's address.
      iss.cMunFG = static_cast<int32_t>(c.EndEmissor.CodIbg());
      iss.indIncentivo = TdfeindIncentivo::iiNao;
      iss.vDescIncond = Abs(it.Desconto()) + Abs(it.DocDescontoRateado());
      iss.vOutro = Abs(it.Acrescimo()) + Abs(it.DocAcrescimoRateado()) + Abs(it.OutrasTaxas());
      iss.indISS = StrToindISS(ok, enums::TEnum::ExigibilidadeISSToStr(it.ExigibilidadeISSQN()));
      // Replaces the product's NCM, set earlier for every kind of item.
      p.NCM = "00";
      std::string codigo = produto->CodSrv();
      if (platform::Trim(codigo).empty() || platform::Trim(codigo) == "0")
        throw platform::Exception("Código da Lista de Serviços não informado para o [Item " +
                                  std::to_string(p.nItem) + " - " + p.xProd + "]");
      // Dots are dropped so that the list code can be checked as a number: "14.01" becomes "1401",
      // then 1401. A text that isn't a number is checked as 0.
      std::string semPontos;
      for (char ch : codigo)
        if (ch != '.') semPontos += ch;
      // The code without dots is stored in the product object itself, which belongs to the
      // document's item when that item has a product, so the change outlasts this build. The
      // formatted code written to the note is read from the same object.
      produto->SetCodSrv(semPontos);
      if (!ValidarCListServ(core::StrToIntDef(semPontos, 0)))
        throw platform::Exception("Código da Lista de Serviços informado para o [Item " + std::to_string(p.nItem) +
                                  " - " + p.xProd + "] é inválido");
      iss.cListServ = produto->GetCodSrvFormatado();
    } else if (material) {
      imp.II.vBc = it.BaseII();
      imp.II.vDespAdu = it.ValorDespAduaneiras();
      imp.II.vII = it.ValorII();
      imp.II.vIOF = it.ValorIOF();
    }
  }
  // A note has at least one item; one made of nothing but cancelled lines would be refused
  // by the authority after the customer had its DANFE.
  if (nItem == 0 && d.Modelo() != enums::mdNotaManual)
    throw platform::Exception("Venda sem item válido para a nota (itens cancelados não entram na nota).");
}

}  // namespace vx::invoice
