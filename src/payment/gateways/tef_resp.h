#pragma once
// The card payment answer that every gateway fills. Its raw intpos lines (Conteudo) are the
// answer: the properties are derived from them by the answer class's ConteudoToProperty, so
// an answer saved to a file, read back and copied is the same answer. What a gateway learns
// outside its own format travels as internal lines of field 899.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "payment/gateways/tef_arquivo.h"
#include "platform/datetime.h"
#include "platform/decimal.h"

namespace vx::payment::gateways {

enum TZUZiTEFRespParceladoPor : int32_t { parcNenhum, parcADM, parcLoja };
enum TZUZiTEFRespTipoOperacao : int32_t { opOutras, opAvista, opParcelado, opPreDatado };

// A card number as answers keep it: the first 6 and the last 4 digits, every other digit
// "*" (other characters stay). Answers are saved whole to backup files, so a gateway that
// is told a full card number masks it before the value enters an answer; the BIN and the
// last four digits read from the masked value are those of the card.
std::string MascaraNumeroCartao(const std::string& pNumero);

// Owning list whose Assign copies every item into a new object.
template <class T>
class TZUZiTEFListaCopiavel {
 public:
  int Add(std::shared_ptr<T> pItem) {
    FItens.push_back(std::move(pItem));
    return Count() - 1;
  }
  void Insert(int pIndice, std::shared_ptr<T> pItem) { FItens.insert(FItens.begin() + pIndice, std::move(pItem)); }
  const std::shared_ptr<T>& Objects(int pIndice) const { return FItens.at(std::size_t(pIndice)); }
  void SetObjects(int pIndice, std::shared_ptr<T> pItem) { FItens.at(std::size_t(pIndice)) = std::move(pItem); }
  int Count() const { return static_cast<int>(FItens.size()); }
  void Clear() { FItens.clear(); }
  void Assign(const TZUZiTEFListaCopiavel& pOrigem) {
    std::vector<std::shared_ptr<T>> copia;
    for (const auto& item : pOrigem.FItens) copia.push_back(item ? std::make_shared<T>(*item) : nullptr);
    FItens = std::move(copia);
  }

 private:
  std::vector<std::shared_ptr<T>> FItens;
};

struct TZUZiTEFRespParcela {
  platform::TDateTime Vencimento;
  platform::Decimal ValorParcela = platform::Decimal::DeInteiro(0);
  std::string NSUParcela;
};
using TZUZiTEFRespParcelas = TZUZiTEFListaCopiavel<TZUZiTEFRespParcela>;

struct TZUZiTEFRespCB {
  platform::Decimal Acrescimo = platform::Decimal::DeInteiro(0);
  platform::TDateTime DataPagamento;
  platform::TDateTime DataVencimento;
  platform::Decimal Desconto = platform::Decimal::DeInteiro(0);
  std::string Documento;
  std::string NSUCancelamento;
  std::string NSUTransacaoCB;
  int32_t TipoDocumento = 0;
  platform::Decimal ValorOriginal = platform::Decimal::DeInteiro(0);
  platform::Decimal ValorPago = platform::Decimal::DeInteiro(0);
};

class TZUZiTEFRespListaCB : public TZUZiTEFListaCopiavel<TZUZiTEFRespCB> {
 public:
  platform::Decimal TotalTitulos = platform::Decimal::DeInteiro(0);
  platform::Decimal TotalTitulosNaoPago = platform::Decimal::DeInteiro(0);
};

struct TZUZiTEFRespNFCeSAT {
  std::string CodCredenciadora;
  std::string Autorizacao;
  std::string Bandeira;
  std::string CNPJCredenciadora;
  std::string DonoCartao;
  std::string DataExpiracao;
  std::string UltimosQuatroDigitos;

  bool operator==(const TZUZiTEFRespNFCeSAT&) const = default;
};

// The scalar and text properties of an answer; Clear gives a new one and Assign copies it.
struct TZUZiTEFRespCampos {
  std::string Header;
  int32_t ID = 0;
  std::string DocumentoVinculado;
  platform::Decimal ValorTotal = platform::Decimal::DeInteiro(0);
  platform::Decimal ValorOriginal = platform::Decimal::DeInteiro(0);
  platform::Decimal Saque = platform::Decimal::DeInteiro(0);
  platform::Decimal Desconto = platform::Decimal::DeInteiro(0);
  platform::Decimal TaxaServico = platform::Decimal::DeInteiro(0);
  int32_t Moeda = 0;
  std::string CMC7;
  char TipoPessoa = ' ';
  std::string DocumentoPessoa;
  platform::TDateTime DataCheque;
  std::string StatusTransacao;
  std::string Rede;
  int32_t TipoTransacao = 0;
  std::string NSU;
  std::string CodigoAutorizacaoTransacao;
  int64_t NumeroLoteTransacao = 0;
  platform::TDateTime DataHoraTransacaoHost;
  platform::TDateTime DataHoraTransacaoLocal;
  platform::TDateTime DataHoraTransacaoComprovante;
  int32_t TipoParcelamento = 0;
  TZUZiTEFRespParceladoPor ParceladoPor = parcNenhum;
  int32_t QtdParcelas = 0;
  platform::TDateTime DataPreDatado;
  std::string NSUTransacaoCancelada;
  platform::TDateTime DataHoraTransacaoCancelada;
  std::string Finalizacao;
  int32_t QtdLinhasComprovante = 0;
  std::string TextoEspecialOperador;
  std::string TextoEspecialCliente;
  std::string Autenticacao;
  std::string Banco;
  std::string Agencia;
  std::string AgenciaDC;
  std::string Conta;
  std::string ContaDC;
  std::string Cheque;
  std::string ChequeDC;
  std::string NomeAdministradora;
  std::string DadosAdicionais;
  std::string Trailer;
  std::string BIN;
  std::string CodigoBandeiraPadrao;
  std::string Instituicao;
  bool Debito = false;
  bool Credito = false;
  bool Voucher = false;
  bool Digitado = false;
  TZUZiTEFRespTipoOperacao TipoOperacao = opOutras;
  platform::Decimal ValorEntradaCDC = platform::Decimal::DeInteiro(0);
  platform::TDateTime DataEntradaCDC;
  platform::TDateTime DataVencimento;
  std::string ModalidadePagto;
  std::string ModalidadePagtoDescrita;
  std::string ModalidadePagtoExtenso;
  std::string CodigoRedeAutorizada;
  std::string CodigoOperadoraCelular;
  std::string NomeOperadoraCelular;
  platform::Decimal ValorRecargaCelular = platform::Decimal::DeInteiro(0);
  std::string NumeroRecargaCelular;
  int32_t IdPagamento = 0;
  int32_t IdRespostaFiscal = 0;
  std::string SerialPOS;
  std::string Estabelecimento;
  std::string QRCode;
  std::string IdCarteiraDigital;
  std::string NomeCarteiraDigital;
  std::string CodigoPSP;
  std::string NSU_TEF;
  std::string EndToEndID;
  bool Sucesso = false;
  bool Confirmar = false;
  std::string ArqRespPendente;
  bool ViaClienteReduzida = false;
  TZUZiTEFRespNFCeSAT NFCeSAT;
  std::vector<std::string> ImagemComprovante1aVia;
  std::vector<std::string> ImagemComprovante2aVia;

  bool operator==(const TZUZiTEFRespCampos&) const = default;
};

class TZUZiTEFResp : public TZUZiTEFRespCampos {
 public:
  TZUZiTEFResp() = default;
  TZUZiTEFResp(const TZUZiTEFResp&) = delete;
  TZUZiTEFResp& operator=(const TZUZiTEFResp&) = delete;
  virtual ~TZUZiTEFResp() = default;

  TZUZiTEFArquivo Conteudo;
  TZUZiTEFRespParcelas Parcelas;
  TZUZiTEFRespListaCB CorrespBancarios;

  bool TransacaoAprovada() const { return GetTransacaoAprovada(); }
  virtual bool GetTransacaoAprovada() const { return Sucesso; }
  // A full copy of the source (lines, properties, receipts, titles, card data and
  // instalments as new objects), then re-derived by this answer's own class.
  virtual void Assign(const TZUZiTEFResp& pOrigem);
  // Derives the properties from Conteudo; the base derives nothing.
  virtual void ConteudoToProperty() {}
  // Reads the internal lines (field 899); other lines are ignored.
  virtual void ProcessarTipoInterno(const TZUZiTEFLinha& pLinha);
  virtual void Clear();

  // Clear, the file's lines (EZUZiTEFArquivo when it is missing), then ConteudoToProperty.
  void LeArquivo(const std::string& pNomeArquivo);
  const TZUZiInformacao& LeInformacao(int32_t pIdentificacao, int32_t pSequencia = 0) {
    return Conteudo.LeInformacao(pIdentificacao, pSequencia);
  }

  bool CNFEnviado() const { return FCNFEnviado; }
  // Also writes line 899-001 ("S" or "N").
  void SetCNFEnviado(bool pValor);
  const std::string& ArqBackup() const { return FArqBackup; }
  void SetArqBackup(const std::string& pValor);

 private:
  bool FCNFEnviado = false;
  std::string FArqBackup;
};

using TZUZiTEFRespClass = std::shared_ptr<TZUZiTEFResp> (*)();

class TZUZiTEFRespostas {
 public:
  virtual ~TZUZiTEFRespostas() = default;
  int Add(std::shared_ptr<TZUZiTEFResp> pResp) {
    FItens.push_back(std::move(pResp));
    return Count() - 1;
  }
  void Insert(int pIndice, std::shared_ptr<TZUZiTEFResp> pResp) {
    FItens.insert(FItens.begin() + pIndice, std::move(pResp));
  }
  const std::shared_ptr<TZUZiTEFResp>& Objects(int pIndice) const { return FItens.at(std::size_t(pIndice)); }
  void SetObjects(int pIndice, std::shared_ptr<TZUZiTEFResp> pResp) { FItens.at(std::size_t(pIndice)) = std::move(pResp); }
  void Delete(int pIndice) { FItens.erase(FItens.begin() + pIndice); }
  int Count() const { return static_cast<int>(FItens.size()); }
  void Clear() { FItens.clear(); }

 private:
  std::vector<std::shared_ptr<TZUZiTEFResp>> FItens;
};

// The answers of the current sale not yet finished.
class TZUZiTEFRespostasPendentes : public TZUZiTEFRespostas {
 public:
  // Sum of (ValorTotal - Saque) on the decimal, rounded to the cent with halves to even.
  platform::Decimal TotalPago() const;
  // Sum of the discounts rounded the same way, with its sign changed.
  platform::Decimal TotalDesconto() const;
};

// The first amount of the answer that is no value, as `<name> "<its text>"` ("" when every one is
// a value): a field the gateway garbled. An answer carrying one is never booked nor compared.
std::string ValorIlegivelRespTEF(const TZUZiTEFResp& pResp);

// Name=value pairs whose names are numbers.
class TZUZiTEFParametros {
 public:
  std::string ValueInfo(uint16_t pInfo) const;
  // An empty value removes the pair.
  void SetValueInfo(uint16_t pInfo, const std::string& pValor);
  int Count() const { return static_cast<int>(FItens.size()); }
  // "name=value".
  std::string Strings(int pIndice) const;
  void Clear() { FItens.clear(); }

 private:
  std::vector<std::pair<std::string, std::string>> FItens;
};

}  // namespace vx::payment::gateways
