/*
 * Turns the driver's table entries (tax rates, payment forms, non-fiscal receipts and management
 * reports) into what the service hands out. The PreencheRegistro overloads copy a found entry into
 * a record and throw if the lookup gave null. The Entrada functions write one entry as text ending
 * in "|", so that results can be joined into a list. They share the position column from
 * IndiceDaLista, and they take references, so the null check belongs to the caller.
 */
#include "fiscalprinter/service/vexoll_ecf_ws_tabelas.h"

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/valores_textos.h"

namespace vx::fiscalprinter {

namespace {

// Returns a reference into the shared pointer's object, valid only while the caller's pointer
// keeps it alive.
template <class E>
const E& EntradaAchada(const std::shared_ptr<E>& entrada, const char* naoEncontrada) {
  if (!entrada) throw EZUZiECFErro(naoEncontrada);
  return *entrada;
}

// Pads the position to four columns, which lets a reader split it from the text that follows.
std::string IndiceDaLista(const std::string& indice) { return core::LPad(indice, ' ', 4); }

// No separator stands between position and total; the fixed width of the position marks the
// border.
template <class E>
std::string TotalDaEntrada(const E& entrada) {
  return IndiceDaLista(entrada.Indice) + core::FormatFloat("########0.00", entrada.Total) + "|";
}

// The column before the description holds "V" or a blank, so the description starts at the same
// place either way.
template <class E>
std::string DescricaoDaEntrada(const E& entrada) {
  return IndiceDaLista(entrada.Indice) + " " + (entrada.PermiteVinculado ? "V" : " ") + entrada.Descricao + "|";
}

}  // namespace

void PreencheRegistro(TAliquotaRec& registro, const std::shared_ptr<DUVIvUZEAliquota>& entrada) {
  const DUVIvUZEAliquota& a = EntradaAchada(entrada, "Alíquota não encontrada");
  registro.Indice = a.Indice;
  registro.Aliquota = a.Aliquota.ToDouble();
  // The one-character type is converted because a lone byte above 127 is not valid UTF-8.
  registro.Tipo = platform::AnsiToUtf8(std::string(1, a.Tipo()));
  registro.Total = a.Total;
  registro.Sequencia = a.Sequencia;
}

void PreencheRegistro(TFormaPagamentoRec& registro, const std::shared_ptr<DUVIvUZEFormaPagamento>& entrada) {
  const DUVIvUZEFormaPagamento& f = EntradaAchada(entrada, "Forma de Pagamento não encontrada");
  registro.Indice = f.Indice;
  registro.Descricao = f.Descricao;
  registro.PermiteVinculado = f.PermiteVinculado;
  registro.Total = f.Total;
  // The record carries its date as text.
  registro.Data = core::DateTimeToStr(f.Data);
  registro.TipoDoc = f.TipoDoc;
}

void PreencheRegistro(TComprovanteNaoFiscalRec& registro,
                      const std::shared_ptr<DUVIvUZEComprovanteNaoFiscal>& entrada) {
  const DUVIvUZEComprovanteNaoFiscal& c = EntradaAchada(entrada, "Comprovante Não Fiscal não encontrado");
  registro.Indice = c.Indice;
  registro.Descricao = c.Descricao;
  registro.PermiteVinculado = c.PermiteVinculado;
  registro.FormaPagamento = c.FormaPagamento;
  registro.Total = c.Total;
  registro.Contador = c.Contador;
}

void PreencheRegistro(TRelatorioGerencialRec& registro, const std::shared_ptr<DUVIvUZERelatorioGerencial>& entrada) {
  const DUVIvUZERelatorioGerencial& r = EntradaAchada(entrada, "Relatório Gerencial não encontrado");
  registro.Indice = r.Indice;
  registro.Descricao = r.Descricao;
  registro.Contador = r.Contador;
}

// A missing rate gives a padded "-1" instead of the exception that PreencheRegistro throws.
std::string PosicaoDaAliquota(const std::shared_ptr<DUVIvUZEAliquota>& achada) {
  return IndiceDaLista(achada ? achada->Indice : "-1");
}

// The type letter precedes the rate, which is written by the field's own numeric format and not by
// the two-decimal mask used for totals.
std::string EntradaTaxa(const DUVIvUZEAliquota& aliquota) {
  return IndiceDaLista(aliquota.Indice) + " " + platform::AnsiToUtf8(std::string(1, aliquota.Tipo())) +
         EscreveCampoECF(aliquota.Aliquota, devices::CampoNumerico(devices::TCampoId::ECFServicoAliquota)) + "|";
}

std::string EntradaTotal(const DUVIvUZEAliquota& aliquota) { return TotalDaEntrada(aliquota); }
std::string EntradaTotal(const DUVIvUZEFormaPagamento& forma) { return TotalDaEntrada(forma); }
std::string EntradaTotal(const DUVIvUZEComprovanteNaoFiscal& comprovante) { return TotalDaEntrada(comprovante); }
std::string EntradaDescricao(const DUVIvUZEFormaPagamento& forma) { return DescricaoDaEntrada(forma); }
std::string EntradaDescricao(const DUVIvUZEComprovanteNaoFiscal& comprovante) {
  return DescricaoDaEntrada(comprovante);
}

}  // namespace vx::fiscalprinter
