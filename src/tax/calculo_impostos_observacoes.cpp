// The fiscal observations every calculator writes: on the document's list and on each
// item's, in a fixed order.
#include <cmath>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "tax/calculo_impostos.h"

namespace vx::tax {

namespace {

// Writes two decimals with grouped thousands and keeps a digit before the decimal mark, so zero
// shows as a full amount.
std::string Valor(double pValor) { return core::FormatFloat(",0.00", pValor); }
std::string ValorFisco(double pValor) { return core::FormatFloat("#,##0.00", pValor); }

// Silences the interstate partition and the poverty fund below. The substitution block has its own
// narrower test, which lets TEnumTipoNatureza_Devolucao through.
bool EhNaturezaDeDevolucao(enums::TEnumTipoNatureza pTipo) {
  return pTipo == enums::TEnumTipoNatureza_Devolucao || pTipo == enums::TEnumTipoNatureza_DevolucaoCompra ||
         pTipo == enums::TEnumTipoNatureza_DevolucaoTransferencia;
}

}  // namespace

// Reads document totals such as ValorST and ValorCreditoSimples, so it must run after SomaTotais.
// Entries are appended, which makes the order of the blocks the order of the text.
void TCalculoImpostosClass::MontaObservacoes() {
  auto& d = *Documento;
  const auto& natureza = *d.Natureza;
  const auto& filial = *d.Filial;
  const auto tipo = natureza.TipoNatureza;
  auto& obs = d.ObservacoesFiscais;
  // True for rtSimples alone. A branch under rtSimplesComExcesso counts as a normal one in block 1
  // and joins the Simples text only in block 4.
  const bool simples = filial.RegimeTributario == enums::rtSimples;

  // 1. Substitution already paid.
  if (tipo != enums::TEnumTipoNatureza_DevolucaoCompra && tipo != enums::TEnumTipoNatureza_DevolucaoTransferencia &&
      natureza.CalcTribut) {
    // The document text is written once, by the first item that qualifies, while the item text can
    // appear on several items.
    bool destacado = false;
    for (const auto& item : d.ItemDocumentoList) {
      // The item text looks at the profile's SitTrib, the document text at the item's
      // RegraTipoTributacao. The two can differ, because the rule steps may have turned a
      // substituted item into a taxed one.
      const auto& origem = *item->ProdutoServico->ImpIufOrigem;
      if ((!simples || !d.RegraConsumidorFinal) && origem.CalcSub == enums::TEnumCalcSub_Destaca &&
          origem.SitTrib == enums::TEnumRegraTipoTributacao_Substituido && item->ValorSTUltimaCompra > 0 &&
          item->ValorST == 0 && item->Situacao != enums::tfCancelado)
        item->Observacoes.push_back("Base Calc.ICMS Subst.: " + Valor(item->BaseSTUltimaCompra) +
                                    " ICMS Sub.: " + Valor(item->ValorSTUltimaCompra) + ".");
      if (!destacado && origem.CalcSub == enums::TEnumCalcSub_Destaca &&
          item->RegraTipoTributacao == enums::TEnumRegraTipoTributacao_Substituido && item->ValorST == 0) {
        // Set before the inner test, so the search ends here even when the retained amounts are
        // not printed. A final consumer gets just the second sentence.
        destacado = true;
        if (!d.RegraConsumidorFinal && Configuracoes->DestacaSTDadosAdicionais)
          obs.push_back("BASE DE CALCULO DO ICMS ST = R$ " + Valor(d.BaseSTUltimaCompra) + "\r\n" +
                        "ICMS ST RETIDO = R$ " + Valor(d.ValorSTUltimaCompra));
        // Without a complement the sentence ends there, with no dangling dash.
        const std::string complemento = core::Trim(filial.ObservacaoDestaqueST);
        obs.push_back("Imposto Recolhido por Substituição" + (complemento.empty() ? "" : " - " + complemento));
      }
    }
  }

  // 2. Basic productive process.
  for (const auto& item : d.ItemDocumentoList)
    if ((item->CSTPIS == "06" || item->CSTPIS == "49") &&
        item->ProdutoServico->OrigemProduto == enums::TEnumOrigemProduto_4_NacProcProd) {
      // One matching item is enough; the sentence speaks for the whole document.
      obs.push_back("Produto fabricado conforme processo produtivo básico.");
      break;
    }

  // 3. Future delivery.
  if (tipo == enums::TEnumTipoNatureza_NotaComVinculoFuturo && d.ValorST > 0)
    obs.push_back("Incluso em OUTRAS TAXAS R$ " + Valor(d.ValorST) +
                  " referente ao ICMS por substituição tributária a ser destacado nas notas fiscais de REMESSA "
                  "posteriores (CFOP 5/6.116 ou 5/6.117).");

  // 4. Simples Nacional.
  if (simples || filial.RegimeTributario == enums::rtSimplesComExcesso) {
    // The Simples sentences are built into a single entry, separated by line breaks, and pushed at
    // the end of the block.
    std::string texto = "DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.";
    // A branch taxed by the original rules gets its own sentence and is kept from the credit text,
    // since the two cases exclude each other.
    if (filial.TipoTributacaoSimples == enums::ttsTributacaoOriginal) {
      texto += "\r\nESTABELECIMENTO IMPEDIDO DE RECOLHER O ICMS/ISS PELO SIMPLES NACIONAL, NOS TERMOS DO § 1º DO "
               "ART. 20 DA LC 123/2006.";
    } else if (d.RegraPermiteCreditoSimples &&
               (tipo == enums::TEnumTipoNatureza_DevolucaoCompra || tipo == enums::TEnumTipoNatureza_NotaComVinculoFuturo ||
                tipo == enums::TEnumTipoNatureza_Venda) &&
               d.ValorCreditoSimples > 0 && filial.AliqSimples > platform::Currency()) {
      // A purchase return cites the resolution without an amount. A sale or a future-delivery
      // invoice prints the credit and the branch's rate. For either, the document must permit the
      // credit, and credit and rate must be above zero.
      if (tipo == enums::TEnumTipoNatureza_DevolucaoCompra)
        texto += "\r\nNota fiscal emitida nos termos do artigo 57, parágrafo 10° da Resolução n° 94/2011.";
      else
        texto += "\r\nPERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ " + Valor(d.ValorCreditoSimples) +
                 " CORRESPONDENTE À ALÍQUOTA DE " + Valor(filial.AliqSimples.ToDouble()) +
                 "%, NOS TERMOS DO ART. 23 DA LC 123/2006.";
    }
    // Closes the text in each of the variants above, including the one with no extra sentence.
    texto += "\r\nNÃO GERA DIREITO A CRÉDITO FISCAL DE IPI.";
    obs.push_back(texto);
  }

  // 5. Interstate partition.
  if ((d.ValorICMSFundoCombatePobrezaDestino != 0 || d.ValorICMSOrigem != 0 || d.ValorICMSDest != 0) &&
      !EhNaturezaDeDevolucao(tipo))
    obs.push_back("ICMS Interestadual p/ Não Contribuinte: BC UF Destino: R$ " + Valor(d.BaseICMSDest) +
                  " Valor DIFA UF Origem: R$ " + Valor(d.ValorICMSOrigem) + " Valor DIFA UF Destino: R$ " +
                  Valor(d.ValorICMSDest) + " Valor ICMS FCP: R$ " + Valor(d.ValorICMSFundoCombatePobrezaDestino) +
                  " Valor Total ICMS UF Destino: R$ " + Valor(d.ValorICMSDest + d.ValorICMSFundoCombatePobrezaDestino));

  // 6. Raised base of transfers.
  if (d.Parceiro->TipoParceiro == enums::TEnumTipoParceiro_Filial &&
      tipo == enums::TEnumTipoNatureza_SaidaViaTransferencia && filial.BaseICMSMajorada)
    for (const auto& item : d.ItemDocumentoList)
      if (item->EhProduto() && item->RegraAliqICMS > 0 &&
          (item->RegraTipoTributacao == enums::TEnumRegraTipoTributacao_Tributado ||
           (item->RegraTipoTributacao == enums::TEnumRegraTipoTributacao_Substituido &&
            item->RegraTipoSubstituicao != enums::TEnumRegraTipoSubstituicao_DestacaST))) {
        // Reached by the first product with an ICMS rate that is taxed, or substituted with a type
        // other than DestacaST. Further items would only repeat the sentence.
        obs.push_back("Base de ICMS Majorada conf. lei complementar 87 de 1996.");
        break;
      }

  // 7. Relieved ICMS.
  if (d.ValorICMSDesonerado != platform::Currency())
    obs.push_back("Valor de ICMS desonerado: R$ " + Valor(d.ValorICMSDesonerado.ToDouble()) + ".");

  // 8. Poverty fund.
  if (!EhNaturezaDeDevolucao(tipo)) {
    // The two fund entries are independent, so a document can carry both.
    if (d.ValorICMSFundoCombatePobrezaOrigem > 0)
      obs.push_back("Inf. Fisco: FCP: vBCFCP: R$ " + ValorFisco(d.BaseICMSFundoCombatePobrezaOrigem) + " vFCP: R$ " +
                    ValorFisco(d.ValorICMSFundoCombatePobrezaOrigem));
    // Prints the distance between the two fund values: 30 for ST and 10 for the own operation give
    // 20,00 or 20.00 by locale. std::abs keeps a minus sign out of the text.
    if (d.ValorICMSSTFundoCombatePobreza > 0)
      obs.push_back("Inf. Fisco: FCP: vBCFCPST: R$ " + ValorFisco(d.BaseICMSSTFundoCombatePobreza) + " vFCPST: R$ " +
                    ValorFisco(std::abs(d.ValorICMSSTFundoCombatePobreza - d.ValorICMSFundoCombatePobrezaOrigem)));
  }
}

}  // namespace vx::tax
