#pragma once
// The gateways whose client program speaks its own file dialogue rather than intpos: a
// question file moved into place, a status file and an answer file in the program's own
// folders. The answer is turned into intpos lines of the gateway's answer class, so that
// pending answers, backup files and receipts go through the component as for any gateway.
// The four files are the gateway's own; the base's file settings stay empty, so the base
// flows never take the client's files for intpos ones.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "payment/gateways/tefd_class.h"

namespace vx::payment::gateways {

// The answer of such a gateway: the client's data as intpos lines, always approved (only an
// approved answer is ever turned into lines).
class TZUZiTEFDRespArqProprio : public TZUZiTEFDResp {
 public:
  bool GetTransacaoAprovada() const override { return true; }
  // ValorTotal from 0 and both copies emptied, the lines read, then the customer copy
  // appended to the store copy and the instalments rebuilt from 141-N and 142-N.
  void ConteudoToProperty() override;

 protected:
  // One line of the gateway's field table; false when its code is not in the table.
  virtual bool ConverteCampo(const TZUZiTEFLinha& pLinha) = 0;
};

class TZUZiTEFDClassArqProprio : public TZUZiTEFDClass {
 protected:
  // What a late answer was.
  enum class TRespostaTardia { Nenhuma, Recusada, Tratada, Pagamento };

 public:
  TZUZiTEFDClassArqProprio(TZUZiTEFD& pTEFD, TZUZiTEFDTipo pTipo, const std::string& pNome,
                           const std::string& pClasse);

  // The client's files (Windows paths, trimmed; used through the drive mapping). They hide
  // the base's, which stay empty.
  const std::string& ArqReq() const { return FArqReq; }
  void SetArqReq(const std::string& pValor);
  const std::string& ArqTemp() const { return FArqTemp; }
  void SetArqTemp(const std::string& pValor);
  const std::string& ArqSTS() const { return FArqSTS; }
  void SetArqSTS(const std::string& pValor);
  const std::string& ArqResp() const { return FArqResp; }
  void SetArqResp(const std::string& pValor);
  // Seconds a status or an answer is awaited, as for every client program; when they run
  // out the wait ends as an interrupted one.
  int32_t EsperaResp = EsperaRespostaPadraoTEF();

#include "payment/gateways/tefd_arq_proprio_sobreposicoes.inc"

  // What the own-file gateways write for themselves.
#include "payment/gateways/tefd_arq_proprio_virtuais.inc"

  // Prints the lines in a management report, asking the operator again while printing fails.
  void ImprimirComprovantes(const std::vector<std::string>& pLinhas);

  // The question in flight is noted before it is sent. Its answer found before a new
  // question, or at activation (it came after its wait ended, or while the service was
  // down), is never just deleted: an approved payment is confirmed to the client as the
  // gateway confirms every payment, logged, handed to OnDepoisConfirmarTransacoes and the
  // operator asked to reprint it; a refusal is logged.
  // The client's answers carry no transaction number, so a question it has not answered yet
  // blocks the next one (pAntesDePergunta): an answer coming later would be taken for the new
  // question's. The POS is told which transaction is awaited; the operator ends the wait at
  // the client (finishing or cancelling it there, whose answer is then settled as that
  // transaction) or by answering Yes to the question shown. At activation it is kept quietly.
  void LiquidaRespostaTardia(bool pAntesDePergunta = true);
  // The client has no undo: the approval stands confirmed there
  // (EZUZiTEFDCancelamentoNoCliente).
  [[noreturn]] void RecusaDesfazimento(const std::string& pNSU) const;

 protected:
  // Notes the question about to be sent; forgets it once its answer (or refusal) was read.
  void RegistraPergunta(const std::string& pHeader, const std::string& pDocumento, const platform::Decimal& pValor,
                        const std::string& pOperacao);
  void EsquecePergunta();
  std::string ArquivoPergunta() const;
  // The backup an approval of the noted question was kept in (empty when none), and its
  // noting.
  std::string BackupDaPergunta() const;
  void AnotaBackupPergunta(const std::string& pArquivo);

  // The busy check and the removal of the four files before a question.
  void PreparaRequisicao();
  // Writes the lines (each then CR LF, single-byte) to ArqTemp, forced to disk, and moves
  // it to ArqReq.
  void EnviaLinhas(const std::vector<std::string>& pLinhas);
  // Waits for the file, calling OnAguardaResp every EsperaSleep ms with the seconds past;
  // false when the operator interrupted or EsperaResp ran out first.
  bool AguardaArquivo(const std::string& pArquivo);
  // Runs the wait for and the reading of an answer; the question is deleted however it ends.
  bool LeRespostaEApagaPergunta(const std::function<bool()>& pLeitura);
  // The answer of a payment: pLinhas become Resp's content with the request's internal lines.
  void MontaRespostaPagamento(const std::vector<std::string>& pLinhas, const std::string& pHeader,
                              const std::string& pDocumento, const platform::Decimal& pValor);
  // The time of the request as the transaction's NSU (the client's answer carries none).
  static std::string NSUHorario();
  // Banese shows "IMPRIMINDO..." while printing and holds it a few seconds.
  bool FExibeImprimindo = false;

 private:
  std::string FArqReq, FArqTemp, FArqSTS, FArqResp;
};


}  // namespace vx::payment::gateways
