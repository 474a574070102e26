/*
 * Derives the values of a POS transaction that are not stored: two money totals, the printable
 * document number and two text codes picked from the transaction kind. The TTransacao methods only
 * read the record's fields and do not depend on each other, so they can be called in any order,
 * and an absent list or document has a defined result. The one method that writes belongs to a
 * return item and splits a signed amount into two fields that must stay in step with it.
 */
#include "domain/transacao.h"

#include "domain/docemitido.h"
#include "domain/pagamentos.h"

namespace vx::domain {

using enums::TEnumTipoTransacao;

// A missing list gives 0, and null entries are skipped. Change is left out rather than subtracted:
// entries of 60.00 and 50.00 with a change entry of 10.00 give 110.00, not 100.00.
Currency TTransacao::ValorLiquidoLancamentos() const {
  Currency total;
  if (FLancamentosFinanceiros)
    for (const auto& l : *FLancamentosFinanceiros)
      if (l && !l->Troco()) total = total + l->ValorLiquido();
  return total;
}

// Null entries are skipped, and no other entry is excluded: 30.00, a null and 12.50 give 42.50.
Currency TTransacao::ValorPendencias() const {
  Currency total;
  if (FListaPendencias)
    for (const auto& p : *FListaPendencias)
      if (p) total = total + p->Valor();
  return total;
}

std::string TTransacao::CupFis() const {
  // The dashes are six characters wide, like a padded number such as 123 with three blanks before
  // it, so columns stay aligned with or without a document.
  if (!FDocEmitido) return "------";
  return core::LPad(std::to_string(FDocEmitido->Documento()), ' ', 6);
}

// Exact kinds are matched first and the fiscal-menu range is tested after the switch. Several
// kinds share one code, for instance ttReforco and ttSangria, so the kind cannot be recovered from
// the text.
std::string TTransacao::GetTipoTransacaoStr() const {
  using namespace enums;
  switch (FTipo) {
    case ttManutencao: return "MAN_SUP";
    case ttCarga: return "CARGA";
    case ttCargaInicial: return "CARGA_INI";
    case ttVazia: return "VAZIA";
    case ttPreVenda: return "PREVENDA";
    case ttClienteViaPreVenda: return "PREVEN_CLI";
    case ttSolicitaCredito: return "SOLIC_CRED";
    case ttCancelaPreVenda: return "PREVEN_CAN";
    case ttAbreDia: return "ABREECF";
    case ttAbreCaixa: return "CXABRE";
    // The sale documents and the return share one code, so callers that must tell them apart need
    // the kind itself.
    case ttCupomFiscal: case ttNotaFiscal: case ttNFCe: case ttSAT: case ttRecibo: case ttRPS:
    case ttDevolucao: return "VEN";
    case ttBloqueiaCaixa: return "CXBLOQ";
    case ttPropagandaComBloqueio: case ttPropagandaSemBloqueio: return "PROPAGANDA";
    case ttRetiradaDeCheques: return "GRAVARETCH";
    case ttAbreGaveta: return "GAVETAABRE";
    case ttReImprimeCaixa: return "CXREIMP";
    case ttFechaCaixa: return "FECHACX";
    case ttEstornoDeTransacao: return "ESTORNO";
    case ttValePresente: return "VALEPRE";
    case ttRecargaValePresente: return "VALEPRE_R";
    case ttConsultaValePresente: return "VALEPRE_C";
    case ttServicosAdicionais: return "SAD";
    case ttValeGas: return "VALEGAS";
    case ttValePresenteNativo: return "VALEPRE_N";
    case ttExtratoConsignacao: return "EXTRATOCON";
    case ttRecargaTelefone: return "RECARGACEL";
    case ttCopiaVenda: return "VEN_COPIA";
    case ttCancelamentoUltimoCF: return "CAN";
    case ttRecebimentoDeClientes: return "RECDEBITO";
    case ttRecebimentoTerceiros: return "RECEBE";
    case ttDepositoCCC: case ttRetiradaCCC: return "GRAVASLDCC";
    case ttExtratoCCC: return "EXTRATOCC";
    case ttRecebePendencia: return "RECPEND";
    case ttExtratoBonus: return "EXTRATOBON";
    case ttResgateBonus: return "RESGATEBON";
    case ttReforco: case ttSangria: return "LAN_REFSAN";
    case ttCadastroDeClientes: return "CLIENTE";
    case ttMesclarDAV: return "DAVMESCLA";
    case ttImprimirDAV: return "DAVIMP";
    case ttTrocaSenha: return "SENHA";
    case ttPendenciasTEF: return "TEFPEND";
    case ttTEFAdministrativo: return "TEFADM";
    case ttLancamentoDeEstoque: return "ESTOQUE";
    case ttCargaPinPadForcada: return "PINPADCARF";
    case ttRessarcimentoDeVale: return "VC_RESSARC";
    case ttMostraAlertas: return "ALERTAS";
    case ttStatusSefaz: return "STAT_SEFAZ";
    case ttStatusServidor: return "STAT_SRV";
    case ttStatusTEF: return "STAT_TEF";
    case ttControleDeTransmissao: return "CTRLTRANS";
    case ttConfiguracoes: return "CFGAMB";
    case ttFormula: return "FORMULA";
    case ttExportacaoCadastral: return "EXP_CADAST";
    case ttImpressaoContexto: return "CFGREL";
    case tteMailNFCe: return "EMAILNFCE";
    case ttCargaPinPad: return "PINPADCARG";
    case ttFechaDia: return "FECHAECF";
    case ttEtiquetaCliente: case ttEtiquetaVolumes: case ttDAVOS: case ttReImpressao: return "EXTRAS";
    default: break;
  }
  // Relies on the order of the enumeration: a kind declared between these two ends gets this code
  // without a case of its own, and moving either end changes which kinds do.
  if (FTipo >= ttFiscalLeituraX && FTipo <= ttFiscalRequisicoesExternas) return "MENUFISCAL";
  return "";
}

// Chosen independently of GetTipoTransacaoStr: a return shares "VEN" with the sales there but
// gives "RG" here, while they give "RV". A new kind has to be considered in both methods.
std::string TTransacao::GetTipDocStr() const {
  using namespace enums;
  switch (FTipo) {
    case ttAbreDia: case ttAbreCaixa: case ttReImprimeCaixa: case ttFechaCaixa:
    case ttEstornoDeTransacao: case ttDevolucao: case ttRecargaTelefone: case ttCopiaVenda:
    case ttFiscalLeituraX: case ttFiscalLMF: case ttImprimirDAV: case ttReImpressao:
    case ttControleDeTransmissao: case ttImpressaoContexto:
      return "RG";
    case ttCupomFiscal: case ttNotaFiscal: case ttNFCe: case ttSAT: case ttRPS:
      return "RV";
    case ttRetiradaDeCheques: case ttValePresente: case ttRecargaValePresente:
    case ttRecebimentoDeClientes: case ttRecebimentoTerceiros: case ttDepositoCCC:
    case ttRetiradaCCC: case ttExtratoCCC: case ttReforco: case ttSangria:
      return "CN";
    default: break;
  }
  // The range starts at ttFiscalEncerrantes, not at ttFiscalLeituraX as in GetTipoTransacaoStr;
  // ttFiscalLeituraX and ttFiscalLMF get their "RG" from the switch. Kinds matched by neither give
  // an empty text.
  if (FTipo >= ttFiscalEncerrantes && FTipo <= ttFiscalRequisicoesExternas) return "RG";
  return "";
}

// Each call rewrites all three fields, so no half of an earlier split survives. 5.00 gives a
// surcharge of 5.00 and a discount of 0; -3.50 gives a surcharge of 0 and a discount of 3.50.
void TDevolucaoItem::SetValorDescontoAcrescimoRateado(Currency Value) {
  FValorDescontoAcrescimoRateado = Value;
  const int64_t v = Value.Raw();
  FValorAcrescimoRateado = v > 0 ? Value : Currency();
  FValorDescontoRateado = v < 0 ? -Value : Currency();
}

}  // namespace vx::domain
