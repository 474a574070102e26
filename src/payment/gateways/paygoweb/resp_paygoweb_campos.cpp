// generated from tools/gen/tef data (paygoweb_campos.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#include "payment/gateways/paygoweb/resp_paygoweb.h"

#include "payment/gateways/paygo/paygo_codigos.h"

namespace vx::payment::gateways::paygoweb {

using namespace paygo;

// Copies one result line into the properties its code feeds. True tells ConteudoToProperty that
// the line is dealt with; false sends it on to ProcessarTipoInterno. Text goes through AsBinary,
// which turns the stored escapes back into bytes. The cases lean on the resets made before the
// loop and on the order of the lines, since some overwrite a property and others only fill it when
// empty.
bool TZUZiTEFDRespPayGoWeb::ConverteCampo(const TZUZiTEFLinha& pLinha) {
  const TZUZiInformacao& I = pLinha.Informacao();
  switch (pLinha.Identificacao()) {
    case PWINFO_POSID: {
      const std::string V = I.AsBinary();
      SerialPOS = V;
      return true;
    }
    case PWINFO_TOTAMNT: {
      ValorTotal = I.AsValor();
      return true;
    }
    case PWINFO_CURRENCY: {
      // The reverse of the MoedaToISO4217 conversion FazerRequisicao applies when it sends the
      // currency.
      Moeda = paygo::ISO4217ToMoeda(static_cast<uint16_t>(I.AsInteger()));
      return true;
    }
    case PWINFO_FISCALREF: {
      const std::string V = I.AsBinary();
      DocumentoVinculado = V;
      return true;
    }
    case PWINFO_CARDTYPE: {
      // Compared as whole values, not as bits: 1, 2 and 4 each set one flag, and a 3 would set
      // none.
      Credito = I.AsInteger() == 1;
      Debito = I.AsInteger() == 2;
      Voucher = I.AsInteger() == 4;
      return true;
    }
    case PWINFO_PRODUCTNAME: {
      const std::string V = I.AsBinary();
      Instituicao = V;
      return true;
    }
    case PWINFO_DATETIME: {
      DataHoraTransacaoLocal = I.AsTimeStampSQL();
      return true;
    }
    case PWINFO_REQNUM: {
      const std::string V = I.AsBinary();
      // Kept as a number and as text; FinalizarPGWeb sends the number back as the request number
      // when it confirms or undoes.
      NumeroLoteTransacao = I.AsInt64();
      NSU_TEF = V;
      return true;
    }
    case PWINFO_AUTHSYST: {
      const std::string V = I.AsBinary();
      Rede = V;
      // Also looks the network up in the table to fill the acquirer's fiscal data.
      LeRedePGWeb(V);
      return true;
    }
    case PWINFO_VIRTMERCH: {
      const std::string V = I.AsBinary();
      Estabelecimento = V;
      return true;
    }
    case PWINFO_FINTYPE: {
      LeFinanciamentoPGWeb(I.AsInteger());
      return true;
    }
    case PWINFO_INSTALLMDATE: {
      // Provisional: ConteudoToProperty clears it again unless the operation turns out to be
      // pre-dated.
      DataPreDatado = I.AsDate();
      return true;
    }
    case PWINFO_CNFREQ: {
      const std::string V = I.AsBinary();
      // Anything but "1" reads as no confirmation due, though a QR code in the answer raises the
      // flag again after the loop.
      Confirmar = UmPGWeb(V);
      return true;
    }
    case PWINFO_AUTLOCREF: {
      const std::string V = I.AsBinary();
      // The local reference, handed back to the library when the transaction is confirmed or
      // undone.
      Finalizacao = V;
      return true;
    }
    case PWINFO_AUTEXTREF: {
      const std::string V = I.AsBinary();
      // One reference serves three properties. NSU is also copied into each instalment and helps
      // FinalizarPGWeb find the pending answer.
      NSU = V;
      CodigoPSP = V;
      NFCeSAT.Autorizacao = V;
      return true;
    }
    case PWINFO_AUTHCODE: {
      const std::string V = I.AsBinary();
      CodigoAutorizacaoTransacao = V;
      return true;
    }
    case PWINFO_AUTDATETIME: {
      DataHoraTransacaoHost = I.AsTimeStampSQL();
      return true;
    }
    case PWINFO_DISCOUNTAMT: {
      Desconto = I.AsValor();
      return true;
    }
    case PWINFO_CASHBACKAMT: {
      Saque = I.AsValor();
      return true;
    }
    case PWINFO_CARDNAME: {
      const std::string V = I.AsBinary();
      CodigoBandeiraPadrao = V;
      // Yields to a brand already set, such as the network's name from LeRedePGWeb.
      if (NFCeSAT.Bandeira.empty()) NFCeSAT.Bandeira = V;
      return true;
    }
    case PWINFO_BOARDINGTAX: {
      // Added, not assigned, because the boarding tax and the tip share this property.
      TaxaServico += I.AsValor();
      return true;
    }
    case PWINFO_TIPAMOUNT: {
      TaxaServico += I.AsValor();
      return true;
    }
    case PWINFO_TRNORIGDATE: {
      // Date and time come in separate lines and are summed from zero, so either may come first:
      // day 45000 plus 0.5 is noon of that day.
      DataHoraTransacaoCancelada = DataHoraTransacaoCancelada + I.AsDate();
      return true;
    }
    case PWINFO_TRNORIGNSU: {
      const std::string V = I.AsBinary();
      NSUTransacaoCancelada = V;
      return true;
    }
    case PWINFO_TRNORIGAMNT: {
      ValorOriginal = I.AsValor();
      return true;
    }
    case PWINFO_TRNORIGTIME: {
      DataHoraTransacaoCancelada = DataHoraTransacaoCancelada + I.AsTime();
      return true;
    }
    case PWINFO_CARDENTMODE: {
      // Two different values count as a typed card; any other clears the flag.
      Digitado = I.AsInteger() == 1 || I.AsInteger() == 256;
      return true;
    }
    case PWINFO_CARDFULLPAN: {
      const std::string V = I.AsBinary();
      // BIN receives the whole stored text, masked on entry, not just its leading digits.
      BIN = V;
      NFCeSAT.UltimosQuatroDigitos = UltimosQuatroPGWeb(V);
      return true;
    }
    case PWINFO_CARDEXPDATE: {
      const std::string V = I.AsBinary();
      NFCeSAT.DataExpiracao = V;
      return true;
    }
    case PWINFO_CARDNAMESTD: {
      const std::string V = I.AsBinary();
      NomeAdministradora = V;
      // Assigned without a test, so this name replaces a brand set by an earlier line.
      NFCeSAT.Bandeira = V;
      return true;
    }
    case PWINFO_CARDPARCPAN: {
      const std::string V = I.AsBinary();
      // The partial number only fills a gap and never replaces the last four digits already taken
      // from another line.
      if (NFCeSAT.UltimosQuatroDigitos.empty()) NFCeSAT.UltimosQuatroDigitos = UltimosQuatroPGWeb(V);
      return true;
    }
    case PWINFO_CHOLDERNAME: {
      const std::string V = I.AsBinary();
      NFCeSAT.DonoCartao = V;
      return true;
    }
    case PWINFO_DEFAULTCARDPARCPAN: {
      const std::string V = I.AsBinary();
      BIN = V;
      NFCeSAT.UltimosQuatroDigitos = UltimosQuatroPGWeb(V);
      return true;
    }
    case PWINFO_AUTHPOSQRCODE: {
      const std::string V = I.AsBinary();
      QRCode = V;
      return true;
    }
    case PWINFO_DATETIMERCPT: {
      DataHoraTransacaoComprovante = I.AsTimeStampSQL();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vx::payment::gateways::paygoweb
