#pragma once
// The wire records of the printer's tables (rates, payment forms, non-fiscal receipt kinds,
// management reports), as the POS reads them one entry at a time, and the list texts that
// render a whole table as one text of entries each ended by "|". Included by the service.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/ecf_tipos.h"
#include "fiscalprinter/driver/tabelas.h"
#include "platform/ansi_string.h"
#include "platform/soap/types.h"

namespace vx::fiscalprinter {

// Lines of single-byte text, as the POS sends a whole report.
using TArrayAnsiString = std::vector<platform::AnsiString>;

struct TAliquotaRec {
  platform::AnsiString Indice;
  double Aliquota = 0;
  std::string Tipo;  // one character
  double Total = 0;
  int32_t Sequencia = 0;
};
VX_SOAP_CLASS(TAliquotaRec, "VXUVexollECFWSIntf", Indice, Aliquota, Tipo, Total, Sequencia)

struct TFormaPagamentoRec {
  platform::AnsiString Indice;
  platform::AnsiString Descricao;
  bool PermiteVinculado = false;
  double Total = 0;
  platform::AnsiString Data;  // the date, and the time unless it is midnight
  platform::AnsiString TipoDoc;
};
VX_SOAP_CLASS(TFormaPagamentoRec, "VXUVexollECFWSIntf", Indice, Descricao, PermiteVinculado, Total, Data, TipoDoc)

using TArrayFormaPagamentoRec = std::vector<std::shared_ptr<TFormaPagamentoRec>>;

// One emitted DAV, as the POS lists them for their printed report.
struct TDAVsRec {
  platform::AnsiString Numero;
  int32_t COO_Cupom = 0;
  int32_t COO_Dav = 0;
  platform::AnsiString Titulo;
  double Valor = 0;
  double DtEmissao = 0;  // days since 30 December 1899
};
VX_SOAP_CLASS(TDAVsRec, "VXUVexollECFWSIntf", Numero, COO_Cupom, COO_Dav, Titulo, Valor, DtEmissao)
using TArrayTDAVsRec = std::vector<std::shared_ptr<TDAVsRec>>;

VX_SOAP_ENUM(DUVIvUZETipoDocumento, "VXUVexollECFWSIntf", docRZ, docLX, docCF, docCFBP, docCupomAdicional,
             docCFCancelamento, docCCD, docAdicionalCCD, docSegViaCCD, docReimpressaoCCD, docEstornoCCD, docCNF,
             docCNFCancelamento, docSangria, docSuprimento, docEstornoPagto, docRG, docLMF, docTodos, docNenhum)
using TArrayZUZiECFTipoDocumento = std::vector<DUVIvUZETipoDocumento>;
// The kinds of the list, each once; ordinals above 31 are left out.
DUVIvUZETipoDocumentoSet ArrayDocumento2Set(const TArrayZUZiECFTipoDocumento& Documentos);

struct TComprovanteNaoFiscalRec {
  platform::AnsiString Indice;
  platform::AnsiString Descricao;
  bool PermiteVinculado = false;
  platform::AnsiString FormaPagamento;
  double Total = 0;
  int32_t Contador = 0;
};
VX_SOAP_CLASS(TComprovanteNaoFiscalRec, "VXUVexollECFWSIntf", Indice, Descricao, PermiteVinculado, FormaPagamento,
              Total, Contador)

struct TRelatorioGerencialRec {
  platform::AnsiString Indice;
  platform::AnsiString Descricao;
  int32_t Contador = 0;
};
VX_SOAP_CLASS(TRelatorioGerencialRec, "VXUVexollECFWSIntf", Indice, Descricao, Contador)

// The record the POS sent for the service to fill; a request without it fails.
template <class R>
R& RegistroEnviado(const std::shared_ptr<R>& registro, const char* nome) {
  if (!registro) throw EZUZiECFErro(std::string("Parâmetro ") + nome + " não enviado");
  return *registro;
}

// The record filled from the table's entry. A missing entry (a look-up that found nothing)
// raises, and the record stays as it came.
void PreencheRegistro(TAliquotaRec& registro, const std::shared_ptr<DUVIvUZEAliquota>& entrada);
void PreencheRegistro(TFormaPagamentoRec& registro, const std::shared_ptr<DUVIvUZEFormaPagamento>& entrada);
void PreencheRegistro(TComprovanteNaoFiscalRec& registro,
                      const std::shared_ptr<DUVIvUZEComprovanteNaoFiscal>& entrada);
void PreencheRegistro(TRelatorioGerencialRec& registro, const std::shared_ptr<DUVIvUZERelatorioGerencial>& entrada);

// One entry of a list text. The index is trimmed and padded on the left to 4 characters (a
// longer one stays whole); amounts have two decimals with the program's decimal separator.
// index + blank + kind letter + rate
std::string EntradaTaxa(const DUVIvUZEAliquota& aliquota);
// index + accumulated total
std::string EntradaTotal(const DUVIvUZEAliquota& aliquota);
std::string EntradaTotal(const DUVIvUZEFormaPagamento& forma);
std::string EntradaTotal(const DUVIvUZEComprovanteNaoFiscal& comprovante);
// index + blank + "V" when a linked receipt may follow (else a blank) + description
std::string EntradaDescricao(const DUVIvUZEFormaPagamento& forma);
std::string EntradaDescricao(const DUVIvUZEComprovanteNaoFiscal& comprovante);

// The found rate's index padded like a list text's, or "  -1" when none was found.
std::string PosicaoDaAliquota(const std::shared_ptr<DUVIvUZEAliquota>& achada);

template <class Lista, class F>
std::string TextoLista(const Lista& lista, F&& entrada) {
  std::string texto;
  for (const auto& item : lista) texto += entrada(*item);
  return texto;
}

}  // namespace vx::fiscalprinter
