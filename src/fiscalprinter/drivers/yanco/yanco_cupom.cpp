#include <chrono>
#include <cmath>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "devices/channel/device.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "fiscalprinter/drivers/yanco/yanco.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

std::string YcMilesimos(const platform::Decimal& valor, size_t n) { return SchCampo(valor, 3, n); }
std::string YcLinha(const std::string& linha) { return SchTexto(platform::Utf8ToAnsi(linha), 46); }

}  // namespace

std::string DUVIvUZEYanco::OperadorCmd() const { return SchTexto(platform::Utf8ToAnsi(fsOperador), 13); }

void DUVIvUZEYanco::SomaTotalPago(double Valor) {
  fsTotalPago = Valor != 0 ? fsTotalPago + Valor : 0;
  // Written to a temporary file and renamed over the old one: a crash never leaves half a
  // value behind.
  core::TIniFile ini(fsININame);
  ini.WriteString("Variaveis", "TotalPago", core::FloatToStr(fsTotalPago));
  ini.UpdateFile();
}

// --- the fiscal coupon -------------------------------------------------------------------------

void DUVIvUZEYanco::AbreCupom() {
  Comando("130", 40);
  fsNumItem = 1;
  fsEmVenda = true;
}

void DUVIvUZEYanco::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                              const platform::Decimal& ValorDescontoAcrescimo, const std::string& /*Unidade*/,
                              const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                              int32_t /*CodDepartamento*/) {
  if (Qtd > DecimalECF(9999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  if (!fsEmVenda) fsNumItem = 1;
  const std::string descricao = SchTexto(SchZeros(fsNumItem, 3) + " " + platform::Utf8ToAnsi(Descricao).substr(0, 26), 30);
  // The item total is the exact product; the discount's field is written before the item goes,
  // so that a discount the printer cannot take refuses the whole sale.
  const std::string total = EscreveCampoECF(ValorUnitario * Qtd, devices::CampoNumerico("schalter", 3, 12));
  std::string campo;
  if (ValorDescontoAcrescimo > DecimalECF(0)) {
    const bool desconto = platform::UpperAscii(platform::Trim(DescontoAcrescimo)) == "D";
    if (TipoDescontoAcrescimo == "%")
      campo = std::string(12, '0') + SchCampo(ValorDescontoAcrescimo, 2, 4) + (desconto ? "1" : "3");
    else
      campo = YcMilesimos(ValorDescontoAcrescimo, 12) + "0000" + (desconto ? "0" : "2");
  }
  Comando("14" + SchTexto(platform::Utf8ToAnsi(Codigo), 13) + descricao + YcMilesimos(ValorUnitario, 9) +
              YcMilesimos(Qtd, 7) + total + AliquotaECF + "0",
          12);
  ++fsNumItem;
  fsEmVenda = true;
  if (!campo.empty()) Comando("18" + campo);
}

void DUVIvUZEYanco::CancelaItemVendido(int32_t NumItem) { Comando("35" + SchZeros(NumItem, 3) + std::string(20, ' ')); }

void DUVIvUZEYanco::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  if (fsEmPagamento) return;
  if (!DescontoAcrescimo.Zero())
    Comando("1B" + YcMilesimos(DescontoAcrescimo.Abs(), 13) + "0000" + (DescontoAcrescimo < DecimalECF(0) ? "0" : "2"));
  fsEmPagamento = true;
  SomaTotalPago(0);
}

void DUVIvUZEYanco::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& /*Observacao*/,
                                    bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  Comando("15" + CodFormaPagto + YcMilesimos(Valor, 13), 10);
  fsEmPagamento = true;
  // The running total is the driver's own record (kept in its ini file), never a field.
  SomaTotalPago(Valor.ToDouble());
}

void DUVIvUZEYanco::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  std::string msg = platform::Utf8ToAnsi(Observacao);
  std::erase(msg, '\n');
  Comando("1600" + SchTexto(msg, 168), 40);
  fsEmVenda = false;
  fsEmPagamento = false;
  SomaTotalPago(0);
  if (fpDevice != nullptr) fpDevice->Limpar();
}

void DUVIvUZEYanco::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  Comando(SchTrecho(Status(), 11, 1) == "1" ? "1E" : "1D", 40);
  fsEmVenda = GetEstado() == estVenda;
  fsEmPagamento = GetSubTotal() > DecimalECF(0);
  if (!fsEmPagamento) SomaTotalPago(0);
}

// --- reports, linked receipts and readings -----------------------------------------------------

void DUVIvUZEYanco::AbreGaveta() {
  Comando("26");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void DUVIvUZEYanco::LeituraX() {
  Comando(SchTrecho(Status(), 3, 1) == "3" ? "121" : "241" + OperadorCmd(), 40);
}

void DUVIvUZEYanco::ReducaoZ(platform::TDateTime /*DataHora*/) { Comando("221" + OperadorCmd(), 40); }

void DUVIvUZEYanco::MudaHorarioVerao() { Comando(GetHorarioVerao() ? "080" : "081"); }
void DUVIvUZEYanco::MudaHorarioVerao(bool EHorarioVerao) {
  if (EHorarioVerao != GetHorarioVerao()) MudaHorarioVerao();
}

void DUVIvUZEYanco::AbreRelatorioGerencial(int32_t /*Indice*/) {
  Comando(SchTrecho(Status(), 3, 1) == "3" ? "120" : "240" + std::string(13, ' '), 40);
}

void DUVIvUZEYanco::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) {
  Comando("2A0" + YcLinha(Linha));
}

void DUVIvUZEYanco::AbreCupomVinculado(const std::string& /*COO*/, const std::string& CodFormaPagto,
                                       const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& /*Valor*/) {
  if (!AchaFPGIndice(CodFormaPagto))
    throw EZUZiECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  Comando("132", 40);
}

void DUVIvUZEYanco::LinhaCupomVinculado(const std::string& Linha) { Comando("2B0" + YcLinha(Linha)); }

void DUVIvUZEYanco::FechaRelatorio() {
  Comando(SchTrecho(Status(), 11, 1) == "2" ? "1600" + std::string(168, ' ') : "2C", 40);
}

void DUVIvUZEYanco::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool /*Simplificada*/) {
  Comando("28" + std::string(12, '0') + SchZeros(ReducaoInicial, 4) + SchZeros(ReducaoFinal, 4) + "1",
          std::max(1, ReducaoFinal - ReducaoInicial + 10));
}

void DUVIvUZEYanco::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                         bool /*Simplificada*/) {
  const int32_t dias = static_cast<int32_t>(std::floor(std::fabs(DataFinal.Value - DataInicial.Value)));
  Comando("28" + core::FormatDateTime("ddmmyy", DataInicial) + core::FormatDateTime("ddmmyy", DataFinal) +
              "00000000" + "0",
          dias + 10);
}

void DUVIvUZEYanco::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                               std::vector<std::string>& Linhas, bool /*Simplificada*/) {
  Linhas = SchLinhas(Comando("2F", std::max(1, GetTimeOut() + (ReducaoFinal - ReducaoInicial) / 5)));
}

void DUVIvUZEYanco::IdentificaOperador(const std::string& Nome) {
  Comando("11" + SchTexto(platform::Utf8ToAnsi(Nome), 13));
}

}  // namespace vx::fiscalprinter
