// generated from tools/gen/tef data (clisitef_campos.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#include "payment/gateways/clisitef/resp_clisitef.h"

namespace vx::payment::gateways {

// Turns one stored line into the answer's properties, choosing the target and the conversion by
// the line's field code. ConteudoToProperty calls it for the lines in stored order, after
// resetting the total, the receipts and the card flags, and passes a line that gets false to
// ProcessarTipoInterno. ConteudoArquivo runs it on a scratch object just to learn which values
// throw. Most cases overwrite a property, but the cash-back and discount cases adjust a running
// total and the title case appends to a list, so converting the same content again needs that
// reset first.
bool TZUZiTEFDRespCliSiTef::ConverteCampo(const TZUZiTEFLinha& pLinha) {
  const TZUZiInformacao& I = pLinha.Informacao();
  switch (pLinha.Identificacao()) {
    case 29: {
      const std::string V = I.AsBinary();
      // The comparison is exact, so "true" or "1" counts as not typed.
      Digitado = V == "True";
      return true;
    }
    case 100: {
      const std::string V = I.AsBinary();
      ModalidadePagto = V;
      // The text holds two two-digit codes: "0203" sets Credito, then ParceladoPor to parcADM and
      // TipoOperacao to opParcelado.
      LeModalidade(V);
      return true;
    }
    case 101: {
      const std::string V = I.AsBinary();
      ModalidadePagtoExtenso = V;
      return true;
    }
    case 102: {
      const std::string V = I.AsBinary();
      ModalidadePagtoDescrita = V;
      return true;
    }
    case 105: {
      // One reported timestamp fills the receipt, host and local times alike, so the three do not
      // differ after this case.
      DataHoraTransacaoComprovante = I.AsTimeStampSQL();
      DataHoraTransacaoHost = I.AsTimeStampSQL();
      DataHoraTransacaoLocal = I.AsTimeStampSQL();
      return true;
    }
    case 106: {
      const std::string V = I.AsBinary();
      IdCarteiraDigital = V;
      return true;
    }
    case 107: {
      const std::string V = I.AsBinary();
      NomeCarteiraDigital = V;
      return true;
    }
    case 120: {
      const std::string V = I.AsBinary();
      Autenticacao = V;
      return true;
    }
    case 121: {
      const std::string V = I.AsBinary();
      // The number of lines in the longer of the two receipts becomes QtdLinhasComprovante, and
      // any line at all sets Confirmar and Sucesso.
      ImagemComprovante1aVia = LinhasComprovanteTEF(V);
      return true;
    }
    case 122: {
      const std::string V = I.AsBinary();
      ImagemComprovante2aVia = LinhasComprovanteTEF(V);
      return true;
    }
    case 123: {
      TipoTransacao = I.AsInteger();
      return true;
    }
    case 130: {
      Saque = I.AsValor();
      // Adds to the total instead of setting it, so the order of the lines does not matter: a
      // request of 100.00, a cash-back of 50.00 and a discount of 10.00 give 140.00. It relies on
      // ConteudoToProperty having zeroed ValorTotal.
      ValorTotal += Saque;
      return true;
    }
    case 131: {
      const std::string V = I.AsBinary();
      Instituicao = V;
      return true;
    }
    case 132: {
      const std::string V = I.AsBinary();
      CodigoBandeiraPadrao = V;
      return true;
    }
    case 133: {
      const std::string V = I.AsBinary();
      // A value here is enough for ConteudoToProperty to set Sucesso, even when no receipt was
      // reported.
      NSU_TEF = V;
      return true;
    }
    case 134: {
      const std::string V = I.AsBinary();
      NSU = V;
      return true;
    }
    case 135: {
      const std::string V = I.AsBinary();
      CodigoAutorizacaoTransacao = V;
      return true;
    }
    case 136: {
      const std::string V = I.AsBinary();
      BIN = V;
      return true;
    }
    case 139: {
      ValorEntradaCDC = I.AsValor();
      return true;
    }
    case 140: {
      DataEntradaCDC = I.AsDate();
      return true;
    }
    case 156: {
      const std::string V = I.AsBinary();
      Rede = V;
      return true;
    }
    case 157: {
      const std::string V = I.AsBinary();
      Estabelecimento = V;
      return true;
    }
    case 158: {
      const std::string V = I.AsBinary();
      CodigoRedeAutorizada = V;
      return true;
    }
    case 161: {
      const std::string V = I.AsBinary();
      // Throws std::invalid_argument when the text is not a whole number. The exception passes
      // through ConteudoToProperty, while ConteudoArquivo catches it and blanks the line in its
      // copy.
      IdPagamento = InteiroCampoCliSiTef(V);
      return true;
    }
    case 501: {
      // Only 0 gives 'J'; every other number gives 'F'.
      TipoPessoa = I.AsInteger() == 0 ? 'J' : 'F';
      return true;
    }
    case 502: {
      const std::string V = I.AsBinary();
      DocumentoPessoa = V;
      return true;
    }
    case 504: {
      TaxaServico = I.AsValor();
      return true;
    }
    case 505: {
      const std::string V = I.AsBinary();
      // Field 511 writes the same property, so when both are present the line stored later wins.
      QtdParcelas = QuantidadeParcelasTEF(V);
      return true;
    }
    case 506: {
      DataPreDatado = I.AsDate();
      return true;
    }
    case 511: {
      const std::string V = I.AsBinary();
      QtdParcelas = QuantidadeParcelasTEF(V);
      return true;
    }
    case 515: {
      // Read with the date conversion, unlike the timestamp of field 105.
      DataHoraTransacaoCancelada = I.AsDate();
      return true;
    }
    case 516: {
      const std::string V = I.AsBinary();
      NSUTransacaoCancelada = V;
      return true;
    }
    case 527: {
      DataVencimento = I.AsDate();
      return true;
    }
    case 584: {
      const std::string V = I.AsBinary();
      QRCode = V;
      return true;
    }
    case 589: {
      const std::string V = I.AsBinary();
      CodigoOperadoraCelular = V;
      return true;
    }
    case 590: {
      const std::string V = I.AsBinary();
      NomeOperadoraCelular = V;
      return true;
    }
    case 591: {
      ValorRecargaCelular = I.AsValor();
      return true;
    }
    case 592: {
      const std::string V = I.AsBinary();
      NumeroRecargaCelular = V;
      return true;
    }
    case 607: {
      // The value, not the line's own sequence, is the title's number: 2 reads fields 600 to 605,
      // 611, 612, 623 and 624 at sequence 2 from Conteudo. Those lines are looked up there, so
      // they may be stored before or after this one. Number 1 clears the list first, which keeps a
      // repeated conversion from doubling the titles.
      AdicionaTitulo(I.AsInteger());
      return true;
    }
    case 609: {
      CorrespBancarios.TotalTitulos = I.AsValor();
      return true;
    }
    case 610: {
      CorrespBancarios.TotalTitulosNaoPago = I.AsValor();
      return true;
    }
    case 613: {
      const std::string V = I.AsBinary();
      CMC7 = V;
      // Takes up to six characters starting at the 21st: 30 characters give the 21st to the 26th,
      // 23 give the last three, and 20 or fewer give an empty text. The size check also keeps
      // substr from throwing on a short value.
      Cheque = V.size() > 20 ? V.substr(20, 6) : std::string();
      return true;
    }
    case 626: {
      const std::string V = I.AsBinary();
      Banco = V;
      return true;
    }
    case 627: {
      const std::string V = I.AsBinary();
      Agencia = V;
      return true;
    }
    case 628: {
      const std::string V = I.AsBinary();
      AgenciaDC = V;
      return true;
    }
    case 629: {
      const std::string V = I.AsBinary();
      Conta = V;
      return true;
    }
    case 630: {
      const std::string V = I.AsBinary();
      ContaDC = V;
      return true;
    }
    case 950: {
      const std::string V = I.AsBinary();
      NFCeSAT.CNPJCredenciadora = V;
      return true;
    }
    case 951: {
      const std::string V = I.AsBinary();
      NFCeSAT.Bandeira = V;
      return true;
    }
    case 952: {
      const std::string V = I.AsBinary();
      NFCeSAT.Autorizacao = V;
      return true;
    }
    case 953: {
      const std::string V = I.AsBinary();
      NFCeSAT.CodCredenciadora = V;
      return true;
    }
    case 1002: {
      const std::string V = I.AsBinary();
      NFCeSAT.DataExpiracao = V;
      return true;
    }
    case 1003: {
      const std::string V = I.AsBinary();
      NFCeSAT.DonoCartao = V;
      return true;
    }
    case 1190: {
      const std::string V = I.AsBinary();
      NFCeSAT.UltimosQuatroDigitos = V;
      return true;
    }
    case 4029: {
      Desconto = I.AsValor();
      // The counterpart of the cash-back case: it lowers the same running total, which may pass
      // below zero for a while if this line comes before the amount.
      ValorTotal -= Desconto;
      return true;
    }
    case 4153: {
      const std::string V = I.AsBinary();
      CodigoPSP = V;
      return true;
    }
    case 4249: {
      const std::string V = I.AsBinary();
      EndToEndID = V;
      return true;
    }
    default:
      // Nothing has been changed at this point, so the caller can still handle the line in another
      // way.
      return false;
  }
}

}  // namespace vx::payment::gateways
