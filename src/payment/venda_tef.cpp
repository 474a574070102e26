#include "payment/venda_tef.h"

#include <algorithm>
#include <cmath>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "platform/currency.h"
#include "platform/decimal.h"

namespace vx::payment {

namespace {

// The record's values follow the program's format settings (decimal comma, "dd/mm/yyyy"),
// never the machine's locale. A present value that does not convert is the ini layer's
// error, as an unreadable file is: a damaged record must not pass for a cleared one.
class TIniVendaTEF {
 public:
  // The ini layer refuses a file it cannot read (it would lose the record, and writing would
  // drop the file's other keys).
  explicit TIniVendaTEF(const std::string& pArquivo) : FIni(pArquivo) {}

  core::TIniFile& Ini() { return FIni; }
  const core::TIniFile& Ini() const { return FIni; }

  int32_t Inteiro(const char* pSecao, const char* pChave, int32_t pPadrao) const {
    const std::string texto = FIni.ReadString(pSecao, pChave, "");
    if (texto.empty()) return pPadrao;
    int32_t valor = 0;
    if (!core::TryStrToInt(texto, valor)) Invalido(pSecao, pChave, texto);
    return valor;
  }
  double Numero(const char* pSecao, const char* pChave, double pPadrao) const {
    const std::string texto = FIni.ReadString(pSecao, pChave, "");
    if (texto.empty()) return pPadrao;
    double valor = 0;
    if (!core::TryStrToFloat(texto, valor)) Invalido(pSecao, pChave, texto);
    return valor;
  }
  // Money is read as the decimal the file holds: through a double, an amount near the money's
  // 2^53 ten-thousandths would come back a few of them off.
  platform::Currency Dinheiro(const char* pSecao, const char* pChave) const {
    std::string texto = FIni.ReadString(pSecao, pChave, "");
    const char separador = core::ProcessFormatSettings().DecimalSeparator;
    // A '.' is the program's separator or no part of a number (the reader below refuses it).
    if (separador == '.' || texto.find('.') == std::string::npos) {
      std::replace(texto.begin(), texto.end(), separador, '.');
      if (const auto decimal = platform::Decimal::Le(texto); decimal && decimal->Finito())
        if (const auto dinheiro = platform::Currency::FromDecimal(*decimal)) return *dinheiro;
    }
    return platform::Currency::FromRaw(std::llround(Numero(pSecao, pChave, 0) * platform::Currency::kScale));
  }
  // A card amount of the answer as the decimal the file holds; an older record's number that the
  // program's separator does not read (FloatToStr's exponent) comes through the number reader.
  // "NaN" is the amount that was no value.
  platform::Decimal Valor(const char* pSecao, const char* pChave) const {
    std::string texto = FIni.ReadString(pSecao, pChave, "");
    if (texto.empty()) return platform::Decimal::DeInteiro(0);
    const char separador = core::ProcessFormatSettings().DecimalSeparator;
    if (separador == '.' || texto.find('.') == std::string::npos) {
      std::replace(texto.begin(), texto.end(), separador, '.');
      if (const auto decimal = platform::Decimal::Le(texto);
          decimal && (decimal->Finito() || decimal->GetTipo() == platform::Decimal::Tipo::NaN))
        return *decimal;
    }
    return platform::Decimal::DeDouble(Numero(pSecao, pChave, 0));
  }
  platform::TDateTime DataHora(const char* pSecao, const char* pChave, platform::TDateTime pPadrao) const {
    const std::string texto = FIni.ReadString(pSecao, pChave, "");
    if (texto.empty()) return pPadrao;
    platform::TDateTime valor;
    if (!core::TryStrToDateTime(texto, valor)) Invalido(pSecao, pChave, texto);
    return valor;
  }

  void GravaNumero(const char* pSecao, const char* pChave, double pValor) {
    FIni.WriteString(pSecao, pChave, core::FloatToStr(pValor));
  }
  // The money's exact decimal in the program's format (what FloatToStr writes for every amount
  // of up to 15 digits), never a double's 15 digits of a longer one.
  void GravaDinheiro(const char* pSecao, const char* pChave, platform::Currency pValor) {
    std::string texto = platform::Decimal::DeInteiro(pValor.Raw(), 4).ToString();
    std::replace(texto.begin(), texto.end(), '.', core::ProcessFormatSettings().DecimalSeparator);
    FIni.WriteString(pSecao, pChave, texto);
  }
  // The amount's exact decimal in the program's format; one that is no value as "NaN".
  void GravaValor(const char* pSecao, const char* pChave, const platform::Decimal& pValor) {
    std::string texto = pValor.Finito() ? pValor.ToString() : "NaN";
    std::replace(texto.begin(), texto.end(), '.', core::ProcessFormatSettings().DecimalSeparator);
    FIni.WriteString(pSecao, pChave, texto);
  }
  void GravaDataHora(const char* pSecao, const char* pChave, platform::TDateTime pValor) {
    FIni.WriteString(pSecao, pChave, core::DateTimeToStr(pValor));
  }

 private:
  [[noreturn]] void Invalido(const char* pSecao, const char* pChave, const std::string& pTexto) const {
    throw core::EIniFileException("'" + pTexto + "' is not a valid value for [" + pSecao + "] " + pChave + " in " +
                                  FIni.FileName());
  }

  core::TIniFile FIni;
};

}  // namespace

TVendaTEF::TVendaTEF(std::string pArqVenda) : FArqVenda(std::move(pArqVenda)) { Clear(); }

void TVendaTEF::Clear() {
  NumOperacao = 0;
  Status = stsLivre;
  DHInicio = 0;
  ValorInicial = {};
  QtdParcelas = 0;
  TotalAcrescimo = {};
  TotalDesconto = {};
  TipoPagamento = std::string(kTipoPagamentoInicial);
  Hora = 0;
  ValorPago = {};
  NSU.clear();
  Rede.clear();
  NomeAdministradora.clear();
  Autorizacao.clear();
  Documento.clear();
  Instancia.clear();
  InstanciaEncerrada = false;
  Confirmada = false;
  Desconto = platform::Decimal::DeInteiro(0);
  Acrescimo = platform::Decimal::DeInteiro(0);
  Saque = platform::Decimal::DeInteiro(0);
  ViaCliente.clear();
  ViaOperador.clear();
}

void TVendaTEF::Gravar() const {
  TIniVendaTEF arquivo(FArqVenda);
  core::TIniFile& ini = arquivo.Ini();
  ini.WriteInteger("Venda", "NumOperacao", NumOperacao);
  arquivo.GravaDataHora("Venda", "DHInicio", DHInicio);
  ini.WriteInteger("Venda", "Status", static_cast<int>(Status));
  ini.WriteString("Venda", "Documento", Documento);
  ini.WriteString("Venda", "Instancia", Instancia);
  ini.WriteBool("Venda", "InstanciaEncerrada", InstanciaEncerrada);
  arquivo.GravaDinheiro("Valores", "ValorInicial", ValorInicial);
  arquivo.GravaNumero("Valores", "QtdeParcelas", QtdParcelas);
  arquivo.GravaDinheiro("Valores", "TotalAcrescimo", TotalAcrescimo);
  arquivo.GravaDinheiro("Valores", "TotalDesconto", TotalDesconto);
  ini.WriteString("Pagamento", "TipoPagamento", TipoPagamento);
  arquivo.GravaDinheiro("Pagamento", "Valor", ValorPago);
  arquivo.GravaDataHora("Pagamento", "Hora", Hora);
  ini.WriteString("Pagamento", "NSU", NSU);
  ini.WriteString("Pagamento", "Rede", Rede);
  arquivo.GravaValor("Pagamento", "Acrescimo", Acrescimo);
  arquivo.GravaValor("Pagamento", "Desconto", Desconto);
  arquivo.GravaValor("Pagamento", "Saque", Saque);
  ini.WriteBool("Pagamento", "Confirmada", Confirmada);
  ini.WriteString("Pagamento", "Autorizacao", Autorizacao);
  ini.WriteString("Pagamento", "NomeAdministradora", NomeAdministradora);
  // Through a temporary file renamed over the record.
  ini.UpdateFile();
}

void TVendaTEF::Ler() {
  Clear();
  const TIniVendaTEF arquivo(FArqVenda);
  const core::TIniFile& ini = arquivo.Ini();
  NumOperacao = arquivo.Inteiro("Venda", "NumOperacao", 0);
  DHInicio = arquivo.DataHora("Venda", "DHInicio", platform::Now());
  Status = static_cast<TStatusVenda>(arquivo.Inteiro("Venda", "Status", 0));
  Documento = ini.ReadString("Venda", "Documento", "");
  Instancia = ini.ReadString("Venda", "Instancia", "");
  InstanciaEncerrada = ini.ReadBool("Venda", "InstanciaEncerrada", false);
  ValorInicial = arquivo.Dinheiro("Valores", "ValorInicial");
  QtdParcelas = arquivo.Inteiro("Valores", "QtdeParcelas", 0);
  TotalAcrescimo = arquivo.Dinheiro("Valores", "TotalAcrescimo");
  TotalDesconto = arquivo.Dinheiro("Valores", "TotalDesconto");
  TipoPagamento = ini.ReadString("Pagamento", "TipoPagamento", "99");
  ValorPago = arquivo.Dinheiro("Pagamento", "Valor");
  Hora = arquivo.DataHora("Pagamento", "Hora", 0);
  NSU = ini.ReadString("Pagamento", "NSU", "");
  Rede = ini.ReadString("Pagamento", "Rede", "");
  Acrescimo = arquivo.Valor("Pagamento", "Acrescimo");
  Desconto = arquivo.Valor("Pagamento", "Desconto");
  Saque = arquivo.Valor("Pagamento", "Saque");
  Confirmada = arquivo.Inteiro("Pagamento", "Confirmada", 0) != 0;
  Autorizacao = ini.ReadString("Pagamento", "Autorizacao", "");
  NomeAdministradora = ini.ReadString("Pagamento", "NomeAdministradora", "");
}

}  // namespace vx::payment
