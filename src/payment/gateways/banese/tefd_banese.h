#pragma once
// Card payments through the Banese client program: one question line in "C:\bcard\req",
// its status and answer files in "C:\bcard\resp". Every approved payment is confirmed to the
// client at once; the last answer and the last closing report are kept for reprints.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "payment/gateways/tefd_arq_proprio.h"

namespace vx::payment::gateways {

// Which administrative function to run: 1 reprint, 2 cancellation, 3 closing.
using TZUZiTEFDBaneseObtemInformacao = std::function<void(int32_t& ItemSelecionado)>;

enum TOperacaoTEFBanese : int32_t { operCRT = 0, operReimpressao = 1, operCancelamento = 2, operFechamento = 3 };

class TZUZiTEFDRespBanese : public TZUZiTEFDRespArqProprio {
 public:
  TZUZiTEFDRespBanese() { TipoGP = gpBanese; }
  void ProcessarTipoInterno(const TZUZiTEFLinha& pLinha) override;

 protected:
  bool ConverteCampo(const TZUZiTEFLinha& pLinha) override;
};

class TZUZiTEFDBanese : public TZUZiTEFDClassArqProprio {
 public:
  explicit TZUZiTEFDBanese(TZUZiTEFD& pTEFD);

  // Copy of the last successful answer (reprints) and of the last closing report.
  const std::string& ArqRespBkp() const { return FArqRespBkp; }
  void SetArqRespBkp(const std::string& pValor);
  const std::string& ArqRespMovBkp() const { return FArqRespMovBkp; }
  void SetArqRespMovBkp(const std::string& pValor);
  // Milliseconds of the pauses the client needs around a confirmation (1000, 2000, 2000).
  int32_t EsperaConfirmacao[3] = {1000, 2000, 2000};
  TZUZiTEFDBaneseObtemInformacao OnObtemInformacao;

#include "payment/gateways/banese/tefd_banese_sobreposicoes.inc"

  bool RealizaTransacao(TOperacaoTEFBanese pOperacao, const platform::Decimal& pValor);
  bool ProcessaRespostaRequisicao(TOperacaoTEFBanese pOperacao);
  // The first line's receipt (40 characters a line from character 25): for a payment the
  // three answer lines (NSU, "T.E.F." and the receipt), otherwise the receipt lines. The
  // lines are replaced.
  static void MontaArquivoResposta(const std::string& pNSU, std::vector<std::string>& pLinhas,
                                   TOperacaoTEFBanese pOperacao);
  // The question line of an operation.
  static std::string Pergunta(TOperacaoTEFBanese pOperacao, const platform::Decimal& pValor);

 private:
  // An approved answer's lines: kept for reprints (or as the closing report), the client's
  // files removed, and a payment or a cancellation confirmed to the client.
  void AceitaResposta(const std::vector<std::string>& pLinhas, TOperacaoTEFBanese pOperacao);
  // Resp as a payment's answer from the client's answer lines.
  void MontaRespostaCRT(std::vector<std::string> pLinhas, const std::string& pNSU, const std::string& pDocumento,
                        const platform::Decimal& pValor);
  // An approved payment's answer backed up before anything is sent for it (the backup named
  // in the noted question, so a late settling takes it as its own).
  void GuardaAprovada(const std::vector<std::string>& pLinhas, const std::string& pNSU, const std::string& pDocumento,
                      const platform::Decimal& pValor);
  std::string FArqRespBkp, FArqRespMovBkp;
  // The approved payment's answer lines, read and not yet accepted.
  std::vector<std::string> FLinhasAprovadas;
};

}  // namespace vx::payment::gateways
