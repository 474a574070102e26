// generated from tools/gen/tef data (ticketcar_campos.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#include "payment/gateways/ticketcar/tefd_ticketcar.h"

namespace vx::payment::gateways {

// Copies one answer line into the matching property, chosen by the field's identification alone;
// the index after it is not looked at. True means the line was consumed here; false leaves the
// object unchanged, so the line is still open for other handling. A repeated field overwrites the
// earlier value, except where it feeds ValorTotal.
bool TZUZiTEFDRespTicketCar::ConverteCampo(const TZUZiTEFLinha& pLinha) {
  const TZUZiInformacao& I = pLinha.Informacao();
  switch (pLinha.Identificacao()) {
    case 100: {
      const std::string V = I.AsBinary();
      ModalidadePagto = V;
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
      // One field carries a single moment, so the receipt time and the host time are equal.
      DataHoraTransacaoComprovante = I.AsTimeStampSQL();
      DataHoraTransacaoHost = I.AsTimeStampSQL();
      return true;
    }
    case 120: {
      const std::string V = I.AsBinary();
      Autenticacao = V;
      return true;
    }
    case 121: {
      const std::string V = I.AsBinary();
      ImagemComprovante1aVia = LinhasComprovanteTEF(V);
      return true;
    }
    case 122: {
      const std::string V = I.AsBinary();
      ImagemComprovante2aVia = LinhasComprovanteTEF(V);
      return true;
    }
    case 130: {
      Saque = I.AsValor();
      // Adds rather than assigns: lines of 10.00 and then 5.00 leave Saque at 5.00 but raise
      // ValorTotal by 15.00, so converting the same line twice would count it twice.
      ValorTotal += Saque;
      return true;
    }
    case 131: {
      const std::string V = I.AsBinary();
      Instituicao = V;
      return true;
    }
    case 133: {
      CodigoAutorizacaoTransacao = I.AsString();
      return true;
    }
    case 134: {
      NSU = I.AsString();
      return true;
    }
    case 501: {
      // Zero gives 'J' and every other number gives 'F'.
      TipoPessoa = I.AsInteger() == 0 ? 'J' : 'F';
      return true;
    }
    case 502: {
      const std::string V = I.AsBinary();
      DocumentoPessoa = V;
      return true;
    }
    case 527: {
      DataVencimento = I.AsDate();
      return true;
    }
    case 613: {
      const std::string V = I.AsBinary();
      CMC7 = V;
      // Takes the six characters that follow the first twenty; a text of 23 characters yields
      // three. The length test matters because substr throws when it starts beyond the end.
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
    default:
      return false;
  }
}

}  // namespace vx::payment::gateways
