#pragma once
// The AuttarWeb gateway: a transaction is one start call of the CTFClient library followed
// by a dialogue in which the library hands back a command at each turn (show a message, ask
// a question, show a menu, ask for a field, report a data subfield, wait) and the gateway
// answers it in the next call, until the library stops asking. The subfields reported are
// kept in the answer as intpos lines under their numbers and become the answer's
// properties when the dialogue ends. A finished transaction is confirmed or undone by its
// two-digit transaction number, at most once per number after each start.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "payment/gateways/auttarweb/auttarweb_api.h"
#include "payment/gateways/tefd_class.h"

namespace vx::payment::gateways::auttarweb {

class TZUZiTEFDRespAuttarWeb : public TZUZiTEFDResp {
 public:
  TZUZiTEFDRespAuttarWeb() { TipoGP = gpAuttarWeb; }
  void ConteudoToProperty() override;
  // Records one subfield; a repeated subfield replaces the earlier one.
  void GravaInformacao(int32_t Identificacao, const std::string& Informacao);

 private:
  void MontaParcelas();
};

class TZUZiTEFDAuttarWeb : public TZUZiTEFDClass {
 public:
  explicit TZUZiTEFDAuttarWeb(TZUZiTEFD& pTEFD);
  ~TZUZiTEFDAuttarWeb() override;

  TZUZiTEFAuttarWebAPI& API() { return *fsAuttarWebAPI; }
  // The binding's settings and events are set through API(); these are the gateway's own.
  static constexpr int32_t kOperacaoCNCPadrao = 128;
  int32_t OperacaoATV = 0, OperacaoADM = 800, OperacaoCRT = 0, OperacaoCHQ = 129, OperacaoCNC = kOperacaoCNCPadrao,
          OperacaoPRE = 119, OperacaoReImpressao = 12;
  // Empty reads as the current time "hhnnss".
  std::string DocumentoFiscal() const;
  // 0 reads as now.
  platform::TDateTime DataHoraFiscal() const;
  // The prepared answers; emptied at every finalisation.
  const std::vector<std::string>& Respostas() const { return fRespostas; }

  // --- the base's steps and flows ---
#include "payment/gateways/auttarweb/tefd_auttarweb_sobreposicoes.inc"

  // --- the library's transaction ---
  bool IniciarTransacao(int32_t Operacao, const platform::Decimal& Valor, const std::string& Documento,
                        const std::string& DataAb, const std::string& NroTrans, const std::string& DadosAdicionais);
  // The last library result, or -1 for an abandoned or interrupted dialogue (already undone).
  // Receipts are never printed during the dialogue here: pImprimirComprovantes has no effect.
  int32_t ContinuarTransacao(bool pImprimirComprovantes);
  // A confirmation the library refuses raises EZUZiTEFDErro and the number may be
  // finalised again, so the answer's backup stays for the next settling.
  // The date sent is the transaction's own answer's (pProprio; the current answer when none is
  // named), never another transaction's of the same sale.
  void FinalizarTransacao(bool Confirma, const std::string& NroTransacao, platform::TDateTime DataAb,
                          const std::string& DadosAdicionais, const TZUZiTEFResp* pProprio = nullptr);
  // The library's number of the pending answer read back from the backups with this network and
  // NSU (the amount only tells apart several with both), the number it was started with, or its
  // position (from 1) for an answer that does not keep it; 0 when none matches.
  // pProprio, when given, receives that answer (nullptr when none matches).
  int32_t LocalizaNumeroTransacao(const std::string& pRede, const std::string& pNSU, const platform::Decimal& pValor,
                                  std::shared_ptr<TZUZiTEFResp>* pProprio = nullptr);
  // The number the answer's transaction was started with; empty when it does not keep it.
  static std::string NumeroDaTransacao(TZUZiTEFResp& pResp);
  TZUZiTEFDRespostasPendentes& RespPendente() { return *fRespPendente; }

 private:
  TZUZiTEFDRespAuttarWeb& RespAuttarWeb();
  // The library's start result; -1 when a field check stopped it (the check's text shown).
  int32_t FazerRequisicao(int32_t Operacao, const std::string& AHeader, const platform::Decimal& Valor,
                          const std::string& Documento, const std::string& DataAbertura,
                          const std::string& NumeroTransacao, const std::string& DadosAdicionais);
  // Started, its dialogue run and its result weighed: true for an approved transaction.
  bool ExecutaTransacao(int32_t Operacao, const std::string& AHeader, const platform::Decimal& Valor,
                        const std::string& Documento, const std::string& DataAbertura,
                        const std::string& NumeroTransacao, const std::string& DadosAdicionais);
  void AvaliaErro(const std::string& Sts);
  void PreencheRespostasPendentes();
  bool ValidaTamanhoCampo(const std::string& pTexto, const std::string& pNome, int32_t pMinimo, int32_t pMaximo);
  bool ValidaCampoNumerico(const std::string& pTexto, const std::string& pNome);
  std::string NumeroProximaTransacao();

  std::unique_ptr<TZUZiTEFAuttarWebAPI> fsAuttarWebAPI;
  bool fIniciouRequisicao = false;
  bool fCancelamento = false;
  bool fReimpressao = false;
  // The library refused to confirm the administrative answer just processed.
  bool fConfirmacaoRecusada = false;
  std::vector<std::string> fRespostas;
  std::string fArqBackUp;
  std::string fDocumentosProcessados;
  // Whether the library took the last finalisation, and its text when it refused an undo.
  bool fUltimaFinalizacaoAceita = true;
  void GuardaDesfazimentoRecusado();
  // The end of a dialogue the service's stop abandoned: an approval received is left to the
  // ledger, a transaction without one finalised as not confirmed; raises the stop's error.
  [[noreturn]] void EncerraNaParada(bool pAprovada, const std::string& pNumeroTransacao);
  std::string fUltimaFinalizacaoErro;
  // The opening date of the started transaction: an abandoned one is undone with it.
  platform::TDateTime fDataAbertura = 0;
  std::unique_ptr<TZUZiTEFDRespostasPendentes> fRespPendente;
};

}  // namespace vx::payment::gateways::auttarweb
