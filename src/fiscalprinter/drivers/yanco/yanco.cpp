#include "fiscalprinter/drivers/yanco/yanco.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/quadro_stx_soma.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/escala_tempo.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

struct TYancoErro {
  const char* Codigo;
  const char* Texto;
};
#include "fiscalprinter/drivers/yanco/yanco_erros.inc"

constexpr char kYcSTX = '\x02';
constexpr char kYcETX = '\x03';
constexpr uint8_t kYcDC4 = 0x14;
constexpr uint8_t kYcNAK = 0x15;

const char* YcTextoErro(const std::string& codigo) {
  for (const auto& e : kYancoErros)
    if (codigo == e.Codigo) return e.Texto;
  return nullptr;
}

// Characters `de` to `ate` (from 1), fewer when the text is shorter.
std::string YcTrecho(const std::string& r, size_t de, size_t ate) { return ate < de ? "" : SchTrecho(r, de, ate - de + 1); }

// The date in "dd/mm/yy" around the first "/" of the text.
platform::TDateTime YcData(const std::string& r) {
  const size_t barra = r.find('/');
  const size_t inicio = barra == std::string::npos || barra < 2 ? 0 : barra - 2;
  core::FormatSettings fs = core::GetProcessFormatSettings();
  fs.ShortDateFormat = "dd/mm/yy";
  fs.DateSeparator = '/';
  return core::StrToDate(r.substr(inicio, 8), fs);
}

int32_t YcInt(const std::string& t) {
  int32_t v = 0;
  for (char c : platform::Trim(t)) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

// --- creation and framing ----------------------------------------------------------------------

DUVIvUZEYanco::DUVIvUZEYanco(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  if (fpDevice != nullptr) {
    fpDevice->SetHandShake(devices::hsRTS_CTS);
    fpDevice->SetHardFlow(true);
  }
  fpModeloStr = "Yanco";
  fsININame = core::GetPathAtual() + "/ZUZiECFYanco.ini";
  fsTotalPago = core::TIniFile(fsININame).ReadFloat("Variaveis", "TotalPago", 0);
}

std::string DUVIvUZEYanco::PreparaCmd(const std::string& cmd) {
  if (++fsSEQ > 9999) fsSEQ = 1;
  const std::string f = kYcSTX + SchZeros(fsSEQ, 4) + cmd + kYcETX;
  return f + SomaAltaBaixa(f);
}

std::string DUVIvUZEYanco::Comando(const std::string& cmd, int32_t lTimeOut) {
  return lTimeOut > 0 ? EnviaComando(cmd, lTimeOut) : EnviaComando(cmd);
}

// --- the exchange ------------------------------------------------------------------------------

std::string DUVIvUZEYanco::EnviaComando_ECF(const std::string& cmd) {
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  const std::string frame = PreparaCmd(cmd);
  if (fpDevice == nullptr) return "";
  if (fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
  fpDevice->Limpar();
  uint8_t ack = 0;
  while (ack != kYcDC4) {
    ack = 0;
    if (!TransmiteComando(frame)) continue;
    // Each attempt gets its own deadline: one the user accepts to retry after the first had
    // passed would otherwise fail at once, without waiting for the printer.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::MsEscalados(int64_t{std::min(GetTimeOut(), 5)} * 1000));
    bool veio = false;
    while (!veio && std::chrono::steady_clock::now() < limite) {
      try {
        ack = fpDevice->LeByte(1500);
        veio = true;
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): no byte yet, the deadline decides
      }
    }
    try {
      if (!veio) throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não responde (ACK = 0)");
      if (ack == kYcNAK) throw EZUZiECFSemResposta("Impressora " + fpModeloStr + " não reconheceu o Comando");
      if (ack != kYcDC4) throw EZUZiECFSemResposta("Erro. Resposta da Impressora " + fpModeloStr + " inválida");
    } catch (const EZUZiECFSemResposta& e) {
      fpDevice->Limpar();
      if (!DoOnMsgRetentar(TextoRetentarACK(e.Message()), "LerACK")) throw;
      ack = 0;
    }
  }
  fpComandoEnviado = frame;
  LeResposta();

  const std::string r = fpRespostaComando;
  const std::string payload = r.size() > 10 ? r.substr(7, r.size() - 10) : "";
  std::string codigo = "00";
  if (r.substr(0, 5) != frame.substr(0, 5))
    codigo = "EE";
  else if (payload.size() == 2)
    codigo = payload;
  std::string mensagem;
  if (codigo == "EE") {
    mensagem = "Retorno da Impressora inválido.";
  } else if (codigo != "00") {
    const char* texto = YcTextoErro(codigo);
    mensagem = texto != nullptr ? texto : "Erro Código (" + codigo + ")";
  }
  if (mensagem.empty()) {
    if (fsIntervaloAposComando > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fsIntervaloAposComando));
    return payload;
  }
  const std::string completa = "Erro retornado pela Impressora: " + fpModeloStr + "\n\n" + mensagem;
  if (codigo == "10") {
    GravaLog(completa);
    DoOnErrorSemPapel();
    return payload;
  }
  throw EZUZiECFSemResposta(completa);
}

bool DUVIvUZEYanco::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& /*TempoLimite*/) {
  return Retorno.size() > 10 && Retorno[Retorno.size() - 3] == kYcETX;
}

void DUVIvUZEYanco::Ativar() {
  if (fpAtivo) return;
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  fpDevice->SetHandShake(devices::hsRTS_CTS);
  DUVIvUZEClass::Ativar();
  fsNumVersao.clear();
  fsNumECF.clear();
  fsNumCRO.clear();
  fsNumCRZ.clear();
  try {
    if (Comando("1FZUZI") != "ZUZI")
      throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
  } catch (...) {
    Desativar();
    throw;
  }
}

// --- state, clock and counters -----------------------------------------------------------------

platform::Decimal DUVIvUZEYanco::ValorDecimal(const std::string& cmd) {
  return DecimalLidoECF(Comando(cmd), {.Casas = 2, .BrancoZero = true});
}
double DUVIvUZEYanco::Valor(const std::string& cmd) { return ValorDecimal(cmd).ToDouble(); }

DUVIvUZEEstado DUVIvUZEYanco::GetEstado() {
  if (!fpAtivo) {
    fpEstado = estNaoInicializada;
    return fpEstado;
  }
  fpEstado = estDesconhecido;
  const std::string s = Status();
  const std::string dia = SchTrecho(s, 3, 1);
  if (dia == "3") fpEstado = estRequerX;
  else if (dia == "4") fpEstado = estBloqueada;
  else if (dia == "2") fpEstado = estLivre;
  const std::string doc = SchTrecho(s, 11, 1);
  if (doc == "2") fpEstado = estVenda;
  else if (doc == "4") fpEstado = estPagamento;
  if (fsEmPagamento) fpEstado = estPagamento;
  return fpEstado;
}

bool DUVIvUZEYanco::GetGavetaAberta() { return SchTrecho(Status(), 7, 1) == "0"; }
bool DUVIvUZEYanco::GetPoucoPapel() { return SchTrecho(Status(), 9, 1) == "1"; }
bool DUVIvUZEYanco::GetHorarioVerao() {
  const std::string r = Comando("34070");
  return !r.empty() && r.back() == 'V';
}

platform::TDateTime DUVIvUZEYanco::GetDataHora() {
  const platform::TDateTime data = YcData(Comando("34071"));
  const std::string hora = Comando("34070");
  const size_t p = hora.find(':');
  const int32_t h = p == std::string::npos ? 0 : YcInt(hora.substr(0, p));
  const int32_t m = p == std::string::npos ? 0 : YcInt(hora.substr(p + 1, 2));
  return platform::TDateTime(std::floor(data.Value) + platform::EncodeTime(h % 24, m % 60, 0).Value);
}

platform::TDateTime DUVIvUZEYanco::GetDataMovimento() {
  const std::string s = Status();
  return YcData(YcTrecho(s, 45, 46) + "/" + YcTrecho(s, 47, 48) + "/" + YcTrecho(s, 49, 50));
}

std::string DUVIvUZEYanco::GetNumCupom() {
  // The counter's digits and nothing else: "2 01" or a seventh digit is a garbled answer.
  const std::string r = Comando("34077");
  return platform::Trim(r).empty() ? r : ContadorLidoECF(r, 6);
}
std::string DUVIvUZEYanco::GetNumECF() {
  if (platform::Trim(fsNumECF).empty()) fsNumECF = Comando("34076");
  return fsNumECF;
}
std::string DUVIvUZEYanco::GetNumSerie() { return YcTrecho(Comando("2D0"), 8, 17); }
std::string DUVIvUZEYanco::GetNumVersao() {
  if (platform::Trim(fsNumVersao).empty()) fsNumVersao = YcTrecho(Comando("2D0"), 18, 19);
  return fsNumVersao;
}
std::string DUVIvUZEYanco::Tabelas() { return Comando("2E"); }
std::string DUVIvUZEYanco::GetNumCRO() {
  if (platform::Trim(fsNumCRO).empty()) fsNumCRO = YcTrecho(Tabelas(), 750, 753);
  return fsNumCRO;
}
std::string DUVIvUZEYanco::GetNumCRZ() {
  if (platform::Trim(fsNumCRZ).empty()) fsNumCRZ = YcTrecho(Tabelas(), 755, 758);
  return fsNumCRZ;
}

platform::Decimal DUVIvUZEYanco::GetSubTotal() { return ValorDecimal("34072"); }
double DUVIvUZEYanco::GetTotalPago() { return fsTotalPago; }
double DUVIvUZEYanco::GetGrandeTotal() { return Valor("34001"); }
double DUVIvUZEYanco::GetVendaBruta() { return Valor("34003"); }
double DUVIvUZEYanco::GetTotalDescontos() { return Valor("34006") + Valor("34007"); }
double DUVIvUZEYanco::GetTotalAcrescimos() { return Valor("34004") + Valor("34005"); }
double DUVIvUZEYanco::GetTotalCancelamentos() {
  const std::string r = Comando("34008");
  return static_cast<double>(SchInteiro(SchNumero(r.size() > 3 ? r.substr(3) : "") / 100, 2)) / 100;
}
double DUVIvUZEYanco::GetTotalNaoTributado() { return Valor("34069"); }
double DUVIvUZEYanco::GetTotalSubstituicaoTributaria() { return Valor("34067"); }
double DUVIvUZEYanco::GetTotalIsencao() { return Valor("34068"); }
std::string DUVIvUZEYanco::GetCNPJ() {
  const std::string r = platform::Trim(Comando("34073"));
  return platform::Trim(r.size() > 2 ? r.substr(2) : "");
}
std::string DUVIvUZEYanco::GetIE() {
  const std::string r = platform::Trim(Comando("34074"));
  return platform::Trim(r.size() > 2 ? r.substr(2) : "");
}

// --- tables ------------------------------------------------------------------------------------

void DUVIvUZEYanco::CarregaAliquotas() {
  DUVIvUZEClass::CarregaAliquotas();
  SchCarrega(fpAliquotas, [&] {
    const std::string r = Tabelas().substr(0, 80);
    for (int32_t n = 1; n <= 13; ++n) {
      // Four digits a rate, the cents implied; an unused one is zeros.
      const platform::Decimal v =
          DecimalLidoECF(SchTrecho(r, static_cast<size_t>(5 * n - 3), 4), {.Casas = 2, .Digitos = 4, .BrancoZero = true});
      if (!(v > DecimalECF(0))) continue;
      auto a = std::make_shared<DUVIvUZEAliquota>();
      a->Indice = SchZeros(n, 2);
      a->Aliquota = v;
      fpAliquotas->Add(a);
    }
  });
}

void DUVIvUZEYanco::LerTotaisAliquota() {
  if (!fpAliquotas || fpAliquotas->Count() == 0) CarregaAliquotas();
  for (int32_t i = 0; i < fpAliquotas->Count(); ++i) {
    auto a = fpAliquotas->GetObject(i);
    a->Total = Valor("34" + SchZeros(i + 54, 3));
  }
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEYanco::AchaICMSAliquota(std::string& Aliquota) {
  const std::string a = platform::UpperAscii(platform::Trim(Aliquota));
  const char c = a.empty() ? '\0' : a[0];
  if (c == 'F') Aliquota = "14";
  else if (c == 'I') Aliquota = "15";
  else if (c == 'N') Aliquota = "16";
  else if (c == 'T') Aliquota = SchZeros(a.substr(1, 2), 2);
  else return DUVIvUZEClass::AchaICMSAliquota(Aliquota);
  return nullptr;
}

void DUVIvUZEYanco::CarregaFormasPagamento() {
  const std::string r = Tabelas();
  DUVIvUZEClass::CarregaFormasPagamento();
  SchCarrega(fpFormasPagamentos, [&] {
    for (int32_t n = 1; n <= 30; ++n) {
      const std::string d = platform::Trim(SchTrecho(r, static_cast<size_t>(98 + (n - 1) * 15), 15));
      if (d.empty() || d == "---") continue;
      auto f = std::make_shared<DUVIvUZEFormaPagamento>();
      f->Indice = SchZeros(n, 2);
      f->Descricao = platform::AnsiToUtf8(d);
      fpFormasPagamentos->Add(f);
    }
  });
}

}  // namespace vx::fiscalprinter
