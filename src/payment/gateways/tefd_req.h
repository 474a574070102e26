/*
 * Keeps one outgoing request in two forms: typed members that the getters return, and numbered
 * lines in Conteudo, which the file gateways save to disk. A gateway starts the request, fills it
 * through the setters, adds its own codes through GravaInformacao and then has the lines closed
 * with the 999-999 trailer and written out. The file gateways send just Conteudo, so a value held
 * in a member alone does not reach the client program.
 */
#pragma once
// A card payment request: every property set writes its intpos line into Conteudo; an empty
// text or a zero amount or date removes the line instead.
#include <cstdint>
#include <string>

#include "payment/gateways/tef_arquivo.h"
#include "platform/datetime.h"
#include "platform/decimal.h"

namespace vx::payment::gateways {

// No method is virtual: a gateway with extra codes adds them as plain lines, as the Scope one does
// with 733 and 706, instead of deriving from this class.
class TZUZiTEFDReq {
 public:
  TZUZiTEFArquivo Conteudo;

  // Empties the content and resets every field (TipoPessoa "F").
  void Clear();
  // Any other line.
  void GravaInformacao(int32_t pIdentificacao, int32_t pSequencia, const std::string& pInformacao) {
    // Bypasses the members: writing code 3 this way leaves ValorTotal() at its old value.
    Conteudo.GravaInformacao(pIdentificacao, pSequencia, pInformacao);
  }

  // The text getters return a reference to the member, so copy the text if it must outlive the
  // next set.
  const std::string& Header() const { return FHeader; }
  void SetHeader(const std::string& pValor);
  int32_t ID() const { return FID; }
  void SetID(int32_t pValor);
  // Only the digits are kept.
  const std::string& DocumentoVinculado() const { return FDocumentoVinculado; }
  void SetDocumentoVinculado(const std::string& pValor);
  const platform::Decimal& ValorTotal() const { return FValorTotal; }
  void SetValorTotal(const platform::Decimal& pValor);
  int32_t Moeda() const { return FMoeda; }
  void SetMoeda(int32_t pValor);
  const std::string& CMC7() const { return FCMC7; }
  void SetCMC7(const std::string& pValor);
  char TipoPessoa() const { return FTipoPessoa; }
  void SetTipoPessoa(char pValor);
  const std::string& DocumentoPessoa() const { return FDocumentoPessoa; }
  void SetDocumentoPessoa(const std::string& pValor);
  platform::TDateTime DataCheque() const { return FDataCheque; }
  void SetDataCheque(platform::TDateTime pValor);
  const std::string& Rede() const { return FRede; }
  void SetRede(const std::string& pValor);
  // Kept trimmed.
  const std::string& NSU() const { return FNSU; }
  void SetNSU(const std::string& pValor);
  const std::string& CodigoAutorizacaoTransacao() const { return FCodigoAutorizacaoTransacao; }
  void SetCodigoAutorizacaoTransacao(const std::string& pValor);
  // Lines 022 (date) and 023 (time).
  platform::TDateTime DataHoraTransacaoComprovante() const { return FDataHoraTransacaoComprovante; }
  void SetDataHoraTransacaoComprovante(platform::TDateTime pValor);
  const std::string& Finalizacao() const { return FFinalizacao; }
  void SetFinalizacao(const std::string& pValor);
  const std::string& Banco() const { return FCheque[0]; }
  // The index must be the one the matching getter reads.
  void SetBanco(const std::string& pValor) { SetCampoCheque(0, pValor); }
  const std::string& Agencia() const { return FCheque[1]; }
  void SetAgencia(const std::string& pValor) { SetCampoCheque(1, pValor); }
  const std::string& AgenciaDC() const { return FCheque[2]; }
  void SetAgenciaDC(const std::string& pValor) { SetCampoCheque(2, pValor); }
  const std::string& Conta() const { return FCheque[3]; }
  void SetConta(const std::string& pValor) { SetCampoCheque(3, pValor); }
  const std::string& ContaDC() const { return FCheque[4]; }
  void SetContaDC(const std::string& pValor) { SetCampoCheque(4, pValor); }
  const std::string& Cheque() const { return FCheque[5]; }
  void SetCheque(const std::string& pValor) { SetCampoCheque(5, pValor); }
  const std::string& ChequeDC() const { return FCheque[6]; }
  void SetChequeDC(const std::string& pValor) { SetCampoCheque(6, pValor); }
  const std::string& DadosAdicionais() const { return FDadosAdicionais; }
  void SetDadosAdicionais(const std::string& pValor);

 private:
  // Bank, branch, branch digit, account, account digit, cheque and cheque digit: lines 033 to 039.
  void SetCampoCheque(int pIndice, const std::string& pValor);

  TZUZiInformacao FInformacao;  // the typed conversions
  std::string FHeader;
  int32_t FID = 0;
  std::string FDocumentoVinculado;
  platform::Decimal FValorTotal = platform::Decimal::DeInteiro(0);
  int32_t FMoeda = 0;
  std::string FCMC7;
  char FTipoPessoa = 'F';
  std::string FDocumentoPessoa;
  platform::TDateTime FDataCheque;
  std::string FRede;
  std::string FNSU;
  std::string FCodigoAutorizacaoTransacao;
  platform::TDateTime FDataHoraTransacaoComprovante;
  std::string FFinalizacao;
  std::string FCheque[7];
  std::string FDadosAdicionais;
};

}  // namespace vx::payment::gateways
