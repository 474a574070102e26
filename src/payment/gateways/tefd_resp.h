#pragma once
// The gateway answer (the gateway kind and the fiscal printer's payment data on top of the
// card payment answer), the intpos answer that reads every intpos field, and the pending
// answers of the current sale with the balance still to pay.
#include <cstdint>
#include <string>
#include <vector>

#include "payment/gateways/tef_resp.h"
#include "payment/gateways/tefd_tipo.h"

namespace vx::payment::gateways {

// A receipt line without one leading and one trailing double quote.
std::string TiraAspasTEF(std::string s);
// A library's receipt text as lines: CR LF, CR or LF each end a line; a break at the end
// adds no empty line.
std::vector<std::string> LinhasComprovanteTEF(const std::string& pTexto);

// Records one field of a library gateway (CliSiTef, AuttarWeb) as an intpos line of
// sequence 0, so a repeated field replaces the earlier one; the fields that may come more
// than once in one transaction (141, 142, 600 to 607, 611 to 624) take the first free
// sequence from 1. The value is stored byte-escaped; an empty one removes the line.
bool CampoRepetivelBibliotecaTEF(int32_t pCampo);
void GravaCampoBibliotecaTEF(TZUZiTEFArquivo& pConteudo, int32_t pCampo, const std::string& pValor);

// Rebuilds the answer's instalments from QtdParcelas: each the share of ValorTotal rounded
// by the ABNT rule, the last what the others leave, with the answer's NSU; instalment i falls
// due 30·i days after the host date (the first on the host date itself with
// pPrimeiraNaDataHost).
void MontaParcelasIguaisTEF(TZUZiTEFResp& pResp, bool pPrimeiraNaDataHost);

class TZUZiTEFDResp : public TZUZiTEFResp {
 public:
  TZUZiTEFDTipo TipoGP = gpNenhum;

  // The order of the payment in the fiscal printer; 0 while not registered. Also line 899-003.
  int32_t OrdemPagamento() const { return FOrdemPagamento; }
  void SetOrdemPagamento(int32_t pValor);
  // The fiscal printer's payment form index. Also line 899-002.
  const std::string& IndiceFPG_ECF() const { return FIndiceFPG_ECF; }
  void SetIndiceFPG_ECF(const std::string& pValor);

  void Assign(const TZUZiTEFResp& pOrigem) override;
  void ProcessarTipoInterno(const TZUZiTEFLinha& pLinha) override;
  // The lines as a backup file keeps them: the card numbers and track data of the receipt
  // lines are masked there by the service's one masker (the answer itself, and what the POS
  // is handed, keep them as they came).
  virtual TZUZiTEFArquivo ConteudoArquivo() const;
  // How a line of this gateway's answers holds receipt text: not at all, as it stands (the
  // intpos lines) or byte-escaped (the libraries' results).
  enum class TComprovanteTEF { Nenhum, Texto, Escapado };
  TComprovanteTEF LinhaComprovante(const TZUZiTEFLinha& pLinha) const;
  void Clear() override;

 private:
  int32_t FOrdemPagamento = 0;
  std::string FIndiceFPG_ECF;
};

// The answer of an intpos client program.
class TZUZiTEFDRespTXT : public TZUZiTEFDResp {
 public:
  void ConteudoToProperty() override;
  // Status 0 (as a number), or "P1" in any case when the status is not a number.
  bool GetTransacaoAprovada() const override;
  bool TrailerOK() const { return !Trailer.empty(); }

 private:
  // One line of the intpos field table; false when its code is not in the table.
  bool ConverteCampo(const TZUZiTEFLinha& pLinha);
  void LeTipoParcelamento(const TZUZiInformacao& pInfo);
  void LeCartaoBIN(const TZUZiInformacao& pInfo);
  static char PrimeiroCaractere(const std::string& pValor);
  static std::string DocumentoPrefixado(const std::string& pValor);
  void MontaComprovantes();
  void MontaParcelas();
  void DefineTipoCartao();

  bool FTemParcelas = false;
};

class TZUZiTEFDRespostasPendentes : public TZUZiTEFRespostasPendentes {
 public:
  // The balance of the sale still to pay, set before every payment; exact, on the decimal.
  platform::Decimal SaldoAPagar = platform::Decimal::DeInteiro(0);
  // SaldoAPagar less what the approved answers not yet registered in the fiscal printer
  // (OrdemPagamento 0) pay: ValorTotal - Saque + Desconto, to the cent.
  platform::Decimal SaldoRestante() const;
};

}  // namespace vx::payment::gateways
