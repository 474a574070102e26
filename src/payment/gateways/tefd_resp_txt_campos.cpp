// generated from tools/gen/tef data (resp_txt.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#include "payment/gateways/tefd_resp.h"

namespace vx::payment::gateways {

// Handles one line and looks at no other, so when several codes feed one property the last line
// wins: BIN can come from 010-004, 136 or 715-018. True means the code is known, even if its
// sequence is ignored; false passes the line on to ProcessarTipoInterno.
bool TZUZiTEFDRespTXT::ConverteCampo(const TZUZiTEFLinha& pLinha) {
  const TZUZiInformacao& I = pLinha.Informacao();
  switch (pLinha.Identificacao()) {
    case 0:
      Header = I.AsString();
      return true;
    case 1:
      ID = I.AsInteger();
      return true;
    case 2:
      DocumentoVinculado = I.AsString();
      return true;
    case 3:
      ValorTotal = I.AsValor();
      return true;
    case 4:
      Moeda = I.AsInteger();
      return true;
    case 5:
      CMC7 = I.AsString();
      return true;
    case 6:
      // An empty value gives a space here, not 'F'.
      TipoPessoa = PrimeiroCaractere(I.AsString());
      return true;
    case 7:
      DocumentoPessoa = I.AsString();
      return true;
    case 8:
      DataCheque = I.AsDate();
      return true;
    case 9:
      // Kept as text because "P1" is a valid approval; GetTransacaoAprovada does the judging.
      StatusTransacao = I.AsString();
      return true;
    case 10:
      // The sequence picks the property under this code. One outside 0 to 5 sets nothing, yet the
      // line still counts as handled.
      switch (pLinha.Sequencia()) {
        case 0:
          Rede = I.AsString();
          break;
        case 1:
          NFCeSAT.CNPJCredenciadora = I.AsString();
          break;
        case 2:
          NFCeSAT.Bandeira = I.AsString();
          break;
        case 3:
          CodigoBandeiraPadrao = I.AsString();
          break;
        case 4:
          BIN = I.AsString();
          break;
        case 5:
          NFCeSAT.UltimosQuatroDigitos = I.AsString();
          break;
        default:
          break;
      }
      return true;
    case 11:
      TipoTransacao = I.AsInteger();
      return true;
    case 12:
      NSU = I.AsString();
      return true;
    case 13:
      CodigoAutorizacaoTransacao = I.AsString();
      return true;
    case 14:
      NumeroLoteTransacao = I.AsInt64();
      return true;
    case 15:
      DataHoraTransacaoHost = I.AsTimeStamp();
      return true;
    case 16:
      DataHoraTransacaoLocal = I.AsTimeStamp();
      return true;
    case 17:
      // Sets two properties, TipoParcelamento and ParceladoPor.
      LeTipoParcelamento(I);
      return true;
    case 18:
      QtdParcelas = I.AsInteger();
      return true;
    case 19:
      FTemParcelas = true;
      return true;
    // Claimed without storing anything, so that these lines do not fall through to
    // ProcessarTipoInterno.
    case 20:
      return true;
    case 21:
      return true;
    case 22:
      // Date and time come on separate lines and are summed, so either may come first; with no 023
      // line the time stays at midnight. It relies on ConteudoToProperty zeroing the property
      // before the walk.
      DataHoraTransacaoComprovante = DataHoraTransacaoComprovante + I.AsDate();
      return true;
    case 23:
      DataHoraTransacaoComprovante = DataHoraTransacaoComprovante + I.AsTime();
      return true;
    case 24:
      DataPreDatado = I.AsDate();
      return true;
    case 25:
      NSUTransacaoCancelada = I.AsString();
      return true;
    case 26:
      DataHoraTransacaoCancelada = I.AsTimeStamp();
      return true;
    case 27:
      Finalizacao = I.AsString();
      return true;
    case 28:
      // Besides splitting the receipt copies, a count above zero makes ConteudoToProperty set
      // Confirmar.
      QtdLinhasComprovante = I.AsInteger();
      return true;
    // The receipt text stays in Conteudo; MontaComprovantes fetches it once the count from 028 is
    // known.
    case 29:
      return true;
    case 30:
      TextoEspecialOperador = I.AsString();
      return true;
    case 31:
      TextoEspecialCliente = I.AsString();
      return true;
    case 32:
      Autenticacao = I.AsString();
      return true;
    case 33:
      Banco = I.AsString();
      return true;
    case 34:
      Agencia = I.AsString();
      return true;
    case 35:
      AgenciaDC = I.AsString();
      return true;
    case 36:
      Conta = I.AsString();
      return true;
    case 37:
      ContaDC = I.AsString();
      return true;
    case 38:
      Cheque = I.AsString();
      return true;
    case 39:
      ChequeDC = I.AsString();
      return true;
    case 40:
      NomeAdministradora = I.AsString();
      return true;
    case 41:
      DadosAdicionais = I.AsString();
      return true;
    case 131:
      Instituicao = I.AsString();
      return true;
    case 132:
      // Same property as 010-003.
      CodigoBandeiraPadrao = I.AsString();
      return true;
    case 136:
      BIN = I.AsString();
      return true;
    case 300:
      switch (pLinha.Sequencia()) {
        case 1:
          NFCeSAT.DataExpiracao = I.AsString();
          break;
        case 2:
          NFCeSAT.DonoCartao = I.AsString();
          break;
        default:
          break;
      }
      return true;
    case 565:
      switch (pLinha.Sequencia()) {
        case 10:
          // Replaces what code 007 gave if this line comes later.
          DocumentoPessoa = DocumentoPrefixado(I.AsString());
          break;
        default:
          break;
      }
      return true;
    case 600:
      // Codes 600 and 601 fill the same properties as 010-001 and 010-002.
      NFCeSAT.CNPJCredenciadora = I.AsString();
      return true;
    case 601:
      NFCeSAT.Bandeira = I.AsString();
      return true;
    case 602:
      // For Scope answers this does not last: their ConteudoToProperty overwrites it with NSU
      // after the walk.
      NFCeSAT.Autorizacao = I.AsString();
      return true;
    case 603:
      NFCeSAT.CodCredenciadora = I.AsString();
      return true;
    case 715:
      // Sequences other than 17 and 18 are receipt lines, which the Scope answer later reads from
      // Conteudo.
      switch (pLinha.Sequencia()) {
        case 17:
          NFCeSAT.DonoCartao = I.AsString();
          break;
        case 18:
          LeCartaoBIN(I);
          break;
        default:
          break;
      }
      return true;
    case 999:
      // TrailerOK only checks that this is not empty.
      Trailer = I.AsString();
      return true;
    default:
      // Codes such as 899 (printer data) and Scope's 707 to 709 take this way out.
      return false;
  }
}

}  // namespace vx::payment::gateways
