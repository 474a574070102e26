// Managerial reports and linked receipts: the component prepares the free text (tags, the
// printer's code page, the paper's width) and, for printers that take only so many lines per
// command, cuts it into blocks.
#include <algorithm>
#include <exception>

#include "core/settings/format_settings.h"
#include "fiscalprinter/component/ecf.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// The text of a label shows the printer's bytes as characters.
std::string RotuloDoBloco(const std::string& bytes) { return platform::AnsiToUtf8(bytes); }

std::string LinhasDoRelatorio(const std::vector<std::string>& Relatorio) {
  std::string texto;
  for (const std::string& linha : Relatorio) texto += linha + "\r\n";
  return texto;
}

}  // namespace

void DUVIvUZE::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto, const platform::Decimal& ValorPDV) {
  ExigeValorFinito(ValorPDV, "Valor");
  const platform::Decimal Valor = ArredondaPar(ValorPDV, 2);
  const std::string forma = platform::Trim(CodFormaPagto);
  ComandoLOG("AbreCupomVinculado( " + COO + " , " + forma + " , " + TextoDoValor(Valor) + " )");
  fsECF->AbreCupomVinculado(COO, forma, "", Valor);
}

void DUVIvUZE::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                  const std::string& CodComprovanteNaoFiscal, const platform::Decimal& ValorPDV) {
  ExigeValorFinito(ValorPDV, "Valor");
  const platform::Decimal Valor = ArredondaPar(ValorPDV, 2);
  const std::string forma = platform::Trim(CodFormaPagto);
  const std::string cnf = platform::Trim(CodComprovanteNaoFiscal);
  ComandoLOG("AbreCupomVinculado( " + COO + " , " + forma + " , " + cnf + " , " + TextoDoValor(Valor) + " )");
  fsECF->AbreCupomVinculado(COO, forma, cnf, Valor);
}

void DUVIvUZE::LinhaCupomVinculado(const std::string& Linha) {
  const int32_t maximo = MaxLinhasBuffer();
  if (maximo <= 0) {
    ComandoLOG("LinhaCupomVinculado( " + Linha + " )");
    fsECF->LinhaCupomVinculado(DecodificarTagsFormatacao(Linha));
    return;
  }
  const std::string buffer = AjustaLinhas(DecodificarTagsFormatacao(Linha), fsECF->Colunas(), 0);
  std::string texto;
  auto envia = [&] {
    ComandoLOG("LinhaCupomVinculado( " + RotuloDoBloco(texto) + " )");
    fsECF->LinhaCupomVinculado(texto);
    texto.clear();
  };
  // The first line goes alone: printers take it as the receipt's heading either way.
  int32_t lin = 0;
  for (size_t inicio = 0; inicio < buffer.size(); ++lin) {
    const size_t fim = buffer.find('\n', inicio);
    texto.append(buffer, inicio, fim - inicio);
    texto += "\r\n";
    inicio = fim + 1;
    if (lin % maximo == 0) envia();
  }
  if (!texto.empty()) envia();
}

void DUVIvUZE::SegundaViaVinculado() {
  ComandoLOG("SegundaViaVinculado()");
  fsECF->SegundaViaVinculado();
}

void DUVIvUZE::ReimpressaoVinculado() {
  ComandoLOG("ReimpressaoVinculado()");
  fsECF->ReimpressaoVinculado();
}

void DUVIvUZE::AbreRelatorioGerencial(int32_t Indice) {
  ComandoLOG("AbreRelatorioGerencial");
  fsIndiceGerencial = Indice;
  fsECF->AbreRelatorioGerencial(Indice);
}

void DUVIvUZE::LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) {
  const int32_t maximo = MaxLinhasBuffer();
  if (maximo <= 0) {
    ComandoLOG("LinhaRelatorioGerencial( \"" + Linha + "\", " + std::to_string(IndiceBMP) + " )");
    fsECF->LinhaRelatorioGerencial(DecodificarTagsFormatacao(Linha), IndiceBMP);
    return;
  }
  const std::string buffer = AjustaLinhas(DecodificarTagsFormatacao(Linha), fsECF->Colunas(), 0);
  for (size_t inicio = 0; inicio < buffer.size();) {
    // Every fitted line ends with its LF, so a block ends at the maximo-th one.
    size_t fim = inicio;
    for (int32_t n = 0; n < maximo && fim < buffer.size(); ++n) fim = buffer.find('\n', fim) + 1;
    LinhaRelatorioGerencialBloco(buffer.substr(inicio, fim - inicio), IndiceBMP);
    inicio = fim;
  }
}

void DUVIvUZE::LinhaRelatorioGerencialBloco(const std::string& Bloco, int32_t IndiceBMP) {
  ComandoLOG("LinhaRelatorioGerencial( \"" + RotuloDoBloco(Bloco) + "\", " + std::to_string(IndiceBMP) + " )");
  std::string mensagem;
  try {
    fsECF->LinhaRelatorioGerencial(Bloco, IndiceBMP);
    return;
  } catch (const std::exception& e) {
    mensagem = e.what();
  }
  // A printer that closed the report on its own reads as free: reopen it and send the block
  // once more. The state is asked with time enough for a printer still finishing a line.
  const int32_t anteriorMs = fsDevice.GetTimeOutMilissegundos();
  SetTimeOut(std::max(TimeOut(), 5));
  DUVIvUZEEstado estado = estDesconhecido;
  try {
    try {
      estado = Estado();
    } catch (const std::exception&) {
      estado = estDesconhecido;  // the block's own failure is the one reported
    }
    if (estado == estLivre) {
      AbreRelatorioGerencial(fsIndiceGerencial);
      fsECF->LinhaRelatorioGerencial(Bloco, IndiceBMP);
    }
  } catch (...) {
    fsDevice.SetTimeOutMilissegundos(anteriorMs);
    throw;
  }
  fsDevice.SetTimeOutMilissegundos(anteriorMs);
  if (estado != estLivre) throw EZUZiECFErro(mensagem);
}

void DUVIvUZE::FechaRelatorio() {
  ComandoLOG("FechaRelatorio");
  fsECF->FechaRelatorio();
}

void DUVIvUZE::RelatorioGerencial(const std::vector<std::string>& Relatorio, int32_t Vias, int32_t Indice) {
  ComandoLOG("RelatorioGerencial( " + LinhasDoRelatorio(Relatorio) + " , " + std::to_string(Vias) + " , " +
             std::to_string(Indice) + " )");
  fsECF->RelatorioGerencial(Relatorio, Vias, Indice);
}

}  // namespace vx::fiscalprinter
