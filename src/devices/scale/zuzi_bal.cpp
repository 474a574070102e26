/*
 * Turns the bytes a scale sends into a weight held in a double, with negative codes where an
 * answer gives no weight. A driver object sends the request, gathers bytes until a frame is whole
 * or the time runs out, picks the frame out by a PCRE2 shape and converts its number or status
 * letter. The component owns the device, the driver in use and a timer that, while the scale is
 * active and monitored, reads bytes already waiting without sending a request. One channel lock
 * covers driver and device, and a reading is handed to the weight handler after that lock is
 * released.
 */
#include "devices/scale/zuzi_bal.h"

// Must come before pcre2.h, which maps the unsuffixed names (pcre2_compile, pcre2_match) to the
// library of this unit width; 8 means one byte per unit.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <thread>
#include <vector>

#include "core/events/device_thread.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/arquivo_log.h"
#include "devices/channel/device.h"
#include "devices/numero_lido.h"
#include "devices/scale/bal_texto.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/parada.h"
#include "platform/text.h"

namespace vx::devices {

// --- frames found by their shape -------------------------------------------------------------

// A frame's shape: a pattern over the bytes (no UTF; the scales' pages are single-byte).
class TFormaQuadroBAL {
 public:
  // Raises on a pattern that does not compile. The destructor does not run in that case, but
  // nothing is held yet, as pcre2_compile gave back null.
  explicit TFormaQuadroBAL(const char* pForma) {
    int erro = 0;
    PCRE2_SIZE posicao = 0;
    fCodigo = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pForma), PCRE2_ZERO_TERMINATED, 0, &erro, &posicao,
                            nullptr);
    if (!fCodigo) {
      PCRE2_UCHAR mensagem[256];
      pcre2_get_error_message(erro, mensagem, sizeof mensagem);
      throw platform::Exception("Forma de quadro de balança inválida \"" + std::string(pForma) +
                                "\": " + reinterpret_cast<const char*>(mensagem));
    }
  }
  ~TFormaQuadroBAL() { pcre2_code_free(fCodigo); }
  // The compiled pattern is a raw owned pointer, so a copy would free it twice. Drivers share one
  // through shared_ptr instead.
  TFormaQuadroBAL(const TFormaQuadroBAL&) = delete;
  TFormaQuadroBAL& operator=(const TFormaQuadroBAL&) = delete;

  // The frames of the answer, each once, in the order they start: the shape tried at each
  // place (overlapping places included, as a frame may start inside bytes that looked like
  // the start of another).
  std::vector<std::string> Quadros(const std::string& pResposta) const {
    std::vector<std::string> quadros;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> dados(
        pcre2_match_data_create_from_pattern(fCodigo, nullptr), &pcre2_match_data_free);
    if (!dados) throw std::bad_alloc();
    const auto* texto = reinterpret_cast<PCRE2_SPTR>(pResposta.data());
    for (size_t inicio = 0; inicio < pResposta.size(); ++inicio) {
      // Anchored, so a match counts only if it starts exactly at this place; unanchored, each step
      // would find the next frame again from further back. The whole answer is passed with an
      // offset, not a substring, so a lookbehind in the shape still sees the bytes before. A
      // negative result covers both no match and a matching error.
      if (pcre2_match(fCodigo, texto, pResposta.size(), inicio, PCRE2_ANCHORED, dados.get(), nullptr) < 0) continue;
      const PCRE2_SIZE* ovetor = pcre2_get_ovector_pointer(dados.get());
      std::string quadro = pResposta.substr(ovetor[0], ovetor[1] - ovetor[0]);
      // Equal frames collapse into one: a scale that sends the same frame twice in one answer
      // gives a list of one, which InterpretaResposta accepts, while two different weights give
      // two.
      if (std::find(quadros.begin(), quadros.end(), quadro) == quadros.end()) quadros.push_back(std::move(quadro));
    }
    return quadros;
  }
  // The shape fits somewhere in the answer.
  bool Cabe(const std::string& pResposta) const {
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> dados(
        pcre2_match_data_create_from_pattern(fCodigo, nullptr), &pcre2_match_data_free);
    if (!dados) throw std::bad_alloc();
    return pcre2_match(fCodigo, reinterpret_cast<PCRE2_SPTR>(pResposta.data()), pResposta.size(), 0, 0, dados.get(),
                       nullptr) >= 0;
  }

 private:
  pcre2_code* fCodigo = nullptr;
};

// --- driver base ---------------------------------------------------------------------------

TZUZiBALClass::TZUZiBALClass(TZUZiBAL* AOwner) {
  if (!AOwner) throw platform::Exception("Essa Classe deve ser instanciada por TZUZiBAL");
  // The device is borrowed from the component and must outlive the driver. SetDefaultValues runs
  // again for each driver built, so after a model change too.
  fpDevice = &AOwner->Device();
  fpDevice->SetDefaultValues();
}

TZUZiBALClass::~TZUZiBALClass() { fpDevice = nullptr; }

std::string TZUZiBALClass::HoraLogBAL() { return core::FormatDateTime("hh:nn:ss:zzz", platform::Now()); }

// The service's stop ends a pause: the reading then answers its error at once.
void TZUZiBALClass::PausaBAL(int32_t pMilissegundos) {
  if (!platform::AguardaSemParada(std::chrono::milliseconds(pMilissegundos)))
    throw platform::Exception(platform::kEsperaInterrompida);
}

void TZUZiBALClass::GravarLog(const std::string& pLinha, bool pTraduz, bool pAdicionaHora) {
  const std::string linha = pTraduz ? TraduzirBytesLog(pLinha) : pLinha;
  if (fOnGravarLog) {
    bool tratado = false;
    fOnGravarLog(linha, tratado);
    // A handler that sets the flag has taken the line over and the file is not written. Calls made
    // through the component get here with the channel held, so a slow handler holds up the scale's
    // other users.
    if (tratado) return;
  }
  if (fArqLOG.empty()) return;
  const std::string prefixo =
      pAdicionaHora ? "-- " + core::FormatDateTime("dd/mm hh:nn:ss:zzz", platform::Now()) + " - " : "";
  // A log that cannot be written never fails a reading.
  AcrescentaArquivoLog(fArqLOG, prefixo + linha + "\r\n");
}

void TZUZiBALClass::SetAtivo(bool pValue) {
  if (pValue)
    Ativar();
  else
    Desativar();
}

void TZUZiBALClass::Ativar() {
  if (fAtivo) return;
  const std::string traco(80, '-');
  GravarLog("\r\n" + traco + "\r\nATIVAR - " + core::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", platform::Now()) +
            " - Modelo: " + fpModeloStr + " - Porta: " + fpDevice->GetPorta() + "         Device: " +
            fpDevice->DeviceToString(false) + "\r\n" + traco + "\r\n");
  // With no port set the driver still becomes active, but no device is opened. If opening raises,
  // fAtivo stays false and the previous weight and answer are kept.
  if (!fpDevice->GetPorta().empty()) fpDevice->Ativar();
  fAtivo = true;
  fpUltimaResposta.clear();
  fpUltimoPesoLido = 0;
}

void TZUZiBALClass::Desativar() {
  if (!fAtivo) return;
  if (!fpDevice->GetPorta().empty()) fpDevice->Desativar();
  fAtivo = false;
}

void TZUZiBALClass::SolicitarPeso() {
  GravarLog(" - " + HoraLogBAL() + " TX -> " + std::string(1, '\x05'));
  // The clearing comes before the request is sent; done after it, it could take away the start of
  // the answer.
  fpDevice->Limpar();
  fpDevice->EnviaString(std::string(1, '\x05'));
}

void TZUZiBALClass::GravarLogLeitura() {
  GravarLog("              UltimoPesoLido: " + core::FloatToStr(fpUltimoPesoLido) +
            RotuloRespostaLog() + fpUltimaResposta + ComplementoLogLeitura());
}

bool TZUZiBALClass::QuadroInteiro(const std::string& pResposta) const {
  // Without a shape there is nothing to wait for, so the first read is taken as whole. With one,
  // Completo, where the model gives it, decides when to stop reading, while Forma still decides
  // what is extracted.
  if (!fpFormaQuadro) return true;
  return fpQuadroCompleto ? fpQuadroCompleto->Cabe(pResposta) : fpFormaQuadro->Cabe(pResposta);
}

std::string TZUZiBALClass::LeRespostaInteira(int32_t pTimeOut) {
  // The deadline is fixed before the first read, so all the reads share one allowance: with 500 ms
  // and a first piece after 300, the rest has at most 200. The first read is not guarded, so its
  // failure reaches LeSerial.
  const auto prazo = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(pTimeOut, 0));
  return CompletaRespostaInteira(fpDevice->LeString(pTimeOut, 0, ""), prazo,
                                 [this](int32_t pRestante) { return fpDevice->LeString(pRestante, 0, ""); });
}

std::string TZUZiBALClass::CompletaRespostaInteira(std::string pResposta,
                                                   std::chrono::steady_clock::time_point pPrazo,
                                                   const std::function<std::string(int32_t)>& pLe) const {
  using Relogio = std::chrono::steady_clock;
  while (!QuadroInteiro(pResposta)) {
    // The cast drops fractions, so less than a whole millisecond left counts as none and ends the
    // loop.
    const auto restante = std::chrono::duration_cast<std::chrono::milliseconds>(pPrazo - Relogio::now()).count();
    if (restante <= 0) break;
    std::string mais;
    try {
      mais = pLe(static_cast<int32_t>(restante));
    } catch (const std::exception&) {
      // The wait ended (or the line failed) on a frame not yet whole: what came is read as
      // it is, and a frame cut short reads as no frame.
      break;
    }
    if (mais.empty()) break;
    pResposta += mais;
  }
  return pResposta;
}

void TZUZiBALClass::LeSerial(int32_t pTimeOut) {
  // Cleared first, so that a failed read cannot leave the previous weight standing as if it were
  // new.
  fpUltimoPesoLido = 0;
  fpUltimaResposta.clear();
  try {
    fpUltimaResposta = LeRespostaInteira(pTimeOut);
    GravarLog(" - " + HoraLogBAL() + " RX <- " + fpUltimaResposta);
    fpUltimoPesoLido = InterpretaResposta(fpUltimaResposta);
  } catch (const std::exception&) {
    // Both a failed read and an answer that cannot be converted end as -9 instead of an exception.
    // In the second case fpUltimaResposta keeps the bytes received, and the log line below shows
    // them.
    fpUltimoPesoLido = -9;
  }
  GravarLogLeitura();
}

double TZUZiBALClass::LeRespostasConcordantes(int pQuantas, int32_t pTimeOut) {
  std::vector<double> valores;
  // Each read gets the full pTimeOut, so five reads at 1000 ms may take five seconds. Failures are
  // not caught here, unlike in LeSerial.
  for (int i = 0; i < pQuantas; ++i) {
    fpUltimaResposta = fpDevice->LeString(pTimeOut, 0, "\r");
    GravarLog(" - " + HoraLogBAL() + " RX <- " + fpUltimaResposta);
    valores.push_back(InterpretaResposta(fpUltimaResposta));
  }
  const size_t n = valores.size();
  if (n < 3) return -1;
  // Only the last three values count: 1.2, 1.5, 1.5, 1.5 gives 1.5, but 1.5, 1.5, 1.5, 1.6 gives
  // -1. Three equal status codes agree as well, so -2 three times gives -2.
  return valores[n - 3] == valores[n - 2] && valores[n - 2] == valores[n - 1] ? valores[n - 1] : -1;
}

double TZUZiBALClass::LePeso(int32_t pTimeOut) {
  // This model asks again until an answer settles or the time ends; the path below asks once, and
  // its pause comes on top of pTimeOut.
  if (fpModeloStr == "Generica") return AguardarRespostaPeso(pTimeOut, true);
  SolicitarPeso();
  PausaBAL(200);
  LeSerial(pTimeOut);
  return fpUltimoPesoLido;
}

double TZUZiBALClass::AguardarRespostaPeso(int32_t pTimeOut, bool pReenviar) {
  using Relogio = std::chrono::steady_clock;
  // -1 is the one value that keeps the wait going. Any other, such as 0, -2, or the -9 of a failed
  // read, ends it and is returned. A pTimeOut of 0 never enters the loop and returns -1 without
  // reading.
  double resultado = -1;
  const auto prazo = Relogio::now() + std::chrono::milliseconds(pTimeOut);
  // Each read is given at least a second, so a short time-out still sees the first answer.
  while (resultado == -1 && Relogio::now() < prazo) {
    if (pReenviar) {
      SolicitarPeso();
      PausaBAL(200);
    }
    // The minimum lets the call overrun its deadline: with pTimeOut 300 the pause leaves about 100
    // ms, the read still gets 1000, and the call may last some 1.2 seconds.
    const auto restante = std::chrono::duration_cast<std::chrono::milliseconds>(prazo - Relogio::now()).count();
    LeSerial(static_cast<int32_t>(std::max<int64_t>(restante, 1000)));
    resultado = fpUltimoPesoLido;
    // The read the stop ended found nothing: the wait goes no further.
    if (platform::ParadaPedida()) throw platform::Exception(platform::kEsperaInterrompida);
  }
  return resultado;
}

namespace {

// A weight: fifteen significant digits at most, what a double carries exactly.
constexpr int32_t kDigitosPesoBAL = 15;

// The value divided by a power of ten on the decimal (any other divisor on the double).
double DivideBAL(const platform::Decimal& pValor, int32_t pDivisor) {
  // Counts the trailing zeros of the divisor and rebuilds the power of ten from them. 1000 gives 3
  // and 1000 again, so 1234 is scaled as a decimal to 1.234; 500 gives 2 and 100, which differs,
  // so the division is done on the double.
  int32_t casas = 0;
  for (int64_t d = pDivisor; d > 1 && d % 10 == 0; d /= 10) ++casas;
  int64_t potencia = 1;
  for (int32_t i = 0; i < casas; ++i) potencia *= 10;
  if (pDivisor > 0 && potencia == pDivisor) return (pValor * platform::Decimal::DeInteiro(1, casas)).ToDouble();
  return pValor.ToDouble() / pDivisor;
}

TNumeroLido LeCampoPesoBAL(const std::string& pCampo, std::string_view pSeparadores, bool pSinal) {
  return LeNumeroDispositivo(pCampo, {pSeparadores, pSinal, true, kDigitosPesoBAL, -1});
}

}  // namespace

bool TZUZiBALClass::LeNumeroPeso(const std::string& pCampo, int32_t pDivisor, double& pValor) {
  // With a separator the field is a decimal number; without one, an integer in the scale's
  // units.
  const bool decimal = pCampo.find_first_of(".,") != std::string::npos;
  // With a divisor of 1000, "1234" becomes 1.234, while "1,234" is already 1.234 and must not be
  // divided again.
  return LeDecimalPeso(pCampo, pValor, decimal ? 1 : pDivisor);
}

double TZUZiBALClass::LetraPeso(const std::string& pCampo, double pFallback, TLetrasPesoBAL pLetras) {
  const std::string aparado = platform::Trim(pCampo);
  // The first character left after trimming decides, and case matters. A blank field counts as a
  // space, so a model's table can give blanks a code of their own.
  const char letra = aparado.empty() ? ' ' : aparado[0];
  // The model's own letters come first and can give I, N or S a meaning other than the common
  // codes below.
  for (const auto& [l, codigo] : pLetras)
    if (letra == l) return codigo;
  if (letra == 'I') return -1;
  if (letra == 'N') return -2;
  if (letra == 'S') return -10;
  return pFallback;
}

double TZUZiBALClass::ConverteNumeroPeso(const std::string& pCampo, int32_t pDivisor, double pVazio,
                                         double pFallback, TLetrasPesoBAL pLetras) {
  // Only a field with no characters gives pVazio. One made of blanks goes on, and if it is not
  // read as a number it ends in LetraPeso.
  if (pCampo.empty()) return pVazio;
  double valor = 0;
  return LeNumeroPeso(pCampo, pDivisor, valor) ? valor : LetraPeso(pCampo, pFallback, pLetras);
}

double TZUZiBALClass::DecimalOuLetraPeso(const std::string& pCampo, double pFallback, TLetrasPesoBAL pLetras) {
  double valor = 0;
  return LeDecimalPeso(pCampo, valor) ? valor : LetraPeso(pCampo, pFallback, pLetras);
}

double TZUZiBALClass::InterpretarRepostaPeso(const std::string& pResposta) {
  // With both positions at zero no field is defined and the weight is 0, not an error code.
  if (pResposta.empty() || (fPosIni == 0 && fPosFim == 0)) return 0;
  // fPosIni counts from 1 and fPosFim is the number of bytes to take, not an end position: 2 and 4
  // on "A1234B" take "1234", which becomes 1.234. The size test keeps substr from raising on an
  // answer shorter than the start.
  const std::string campo = pResposta.size() >= static_cast<size_t>(std::max(fPosIni, 1))
                                ? pResposta.substr(static_cast<size_t>(std::max(fPosIni, 1)) - 1,
                                                   static_cast<size_t>(std::max(fPosFim, 0)))
                                : std::string();
  return ConverteNumeroPeso(platform::Trim(campo), 1000);
}

void TZUZiBALClass::SetQuadro(const TQuadroModeloBAL& pQuadro) {
  fpInicioQuadro = pQuadro.Inicio;
  // Null switches the frame search off, and InterpretaResposta then falls back to the start mark.
  // A Completo without a Forma is never consulted.
  fpFormaQuadro = pQuadro.Forma ? std::make_shared<const TFormaQuadroBAL>(pQuadro.Forma) : nullptr;
  fpQuadroCompleto = pQuadro.Completo ? std::make_shared<const TFormaQuadroBAL>(pQuadro.Completo) : nullptr;
  fpSemQuadro = pQuadro.SemQuadro;
}

bool TZUZiBALClass::LeDecimalPeso(const std::string& pCampo, double& pValor, int32_t pDivisor) {
  const TNumeroLido lido = LeCampoPesoBAL(pCampo, ".,", false);
  // pValor is left untouched on failure, so callers must look at the result before using it.
  if (!lido.Lido) return false;
  pValor = DivideBAL(lido.Valor, pDivisor);
  return true;
}

platform::Decimal TZUZiBALClass::DecimalPeso(const std::string& pCampo) {
  TNumeroLido lido = LeCampoPesoBAL(pCampo, ".,", false);
  // Raises where LeDecimalPeso returns false, and gives the decimal itself, not yet turned into a
  // double.
  if (!lido.Lido) throw platform::EConvertError(lido.Motivo);
  return lido.Valor;
}

double TZUZiBALClass::PesoSeparadorDoProcesso(const std::string& pCampo, int32_t pDivisor, bool pSinal) {
  const char separador = core::ProcessFormatSettings().DecimalSeparator;
  // Only the process's own decimal separator makes the field a decimal number. With a comma set
  // and a divisor of 1000, both "1,5" and "1500" give 1.5.
  const bool decimal = pCampo.find(separador) != std::string::npos;
  const TNumeroLido lido = LeCampoPesoBAL(pCampo, decimal ? std::string_view(&separador, 1) : "", pSinal);
  if (!lido.Lido) throw platform::EConvertError(lido.Motivo);
  return DivideBAL(lido.Valor, decimal ? 1 : pDivisor);
}

double TZUZiBALClass::InterpretaResposta(std::string pResposta) {
  if (fpFormaQuadro) {
    // Two different frames in one answer: neither can be told for the scale's, and neither
    // is read, as reading one may change how the driver reads the next (a Toledo scale's
    // two-decimal flag).
    const std::vector<std::string> quadros = fpFormaQuadro->Quadros(pResposta);
    // No frame and several different frames give the same result, the model's fpSemQuadro.
    return quadros.size() == 1 ? InterpretarRepostaPeso(quadros.front()) : fpSemQuadro;
  }
  if (fpInicioQuadro) {
    const size_t inicio = pResposta.find(fpInicioQuadro);
    // Drops what comes before the start mark but keeps the mark, so positions count from it: with
    // a mark of $, "12$3456" becomes "$3456" and the mark is position 1. Without a mark in the
    // answer, all of it is read as it came.
    if (inicio != std::string::npos) pResposta.erase(0, inicio);
  }
  return InterpretarRepostaPeso(pResposta);
}

bool TZUZiBALClass::EnviarPrecoKg(const platform::Decimal&, int32_t) {
  throw platform::Exception("Modelo " + fpModeloStr + " não possui essa funcionalidade");
}

// --- component -----------------------------------------------------------------------------

TZUZiBAL::TZUZiBAL() : fsDevice(std::make_unique<TZUZiDevice>()) {
  fsDevice->SetName("ZUZiDevice");
  fsDevice->SetPorta("COM1");
  fsDevice->SetTimeOut(1);
  // The driver takes the device from the component in its constructor, so fsDevice must exist by
  // now. The timer comes last because its tick uses both.
  fsBAL = std::make_unique<TZUZiBALClass>(this);
  fsTimer = std::make_unique<core::TThreadTimer>([this] { LeSerial(); });
  fsTimer->SetInterval(fsIntervalo);
}

TZUZiBAL::~TZUZiBAL() {
  try {
    Desativar();
  } catch (...) {
    // The port is gone either way.
  }
  // The tick uses the lock, the driver and the device, so the timer goes before those members are
  // destroyed.
  fsTimer.reset();
}

void TZUZiBAL::Ativar() {
  std::lock_guard lock(fsCanal);
  if (fsAtivo) return;
  fsBAL->Ativar();
  fsAtivo = true;
  // Must follow the setting of fsAtivo, as SetIntervalo starts the timer only while it is true.
  SetIntervalo(fsIntervalo);
}

void TZUZiBAL::Desativar() {
  // No tick starts from here on; one in progress holds the channel until it ends.
  fsTimer->SetEnabled(false);
  std::lock_guard lock(fsCanal);
  if (!fsAtivo) return;
  fsBAL->Desativar();
  fsAtivo = false;
}

void TZUZiBAL::SetAtivo(bool pValue) {
  if (pValue)
    Ativar();
  else
    Desativar();
}

void TZUZiBAL::SetModelo(TZUZiBALModelo pValue) {
  std::lock_guard lock(fsCanal);
  if (pValue == fsModelo) return;
  if (fsAtivo) throw platform::Exception("Não é possível mudar o Modelo com ZUZiBAL Ativo");
  // The log path, log handler and positions live in the driver and go with it, so they are copied
  // out before the old one is released.
  const std::string arqLog = fsBAL->ArqLOG();
  TZUZiGravarLog onGravarLog = fsBAL->OnGravarLog();
  const int32_t posIni = fsBAL->PosIni();
  const int32_t posFim = fsBAL->PosFim();
  fsBAL.reset();
  fsBAL = CriaDriverBAL(this, pValue);
  // A driver with positions of its own keeps them unless the component was given some.
  if (posIni != 0 || posFim != 0) {
    // The two positions move as a pair: if either is set, both replace the new driver's own, even
    // the one that is zero.
    fsBAL->SetPosIni(posIni);
    fsBAL->SetPosFim(posFim);
  }
  fsBAL->SetArqLOG(arqLog);
  fsBAL->SetOnGravarLog(std::move(onGravarLog));
  fsModelo = pValue;
}

std::string TZUZiBAL::Porta() const {
  std::lock_guard lock(fsCanal);
  return fsDevice->GetPorta();
}

void TZUZiBAL::SetPorta(const std::string& pValue) {
  std::lock_guard lock(fsCanal);
  fsDevice->SetPorta(pValue);
}

void TZUZiBAL::SetIntervalo(int32_t pValue) {
  fsTimer->SetInterval(pValue);
  // Read back from the timer, so the field holds the interval the timer really uses.
  fsIntervalo = fsTimer->Interval();
  // The one place that can start the timer. Activation, the monitoring switch and a new interval
  // all come through here, so the three conditions are checked together; an interval of 0 stops
  // the ticks.
  fsTimer->SetEnabled(fsMonitorarBalanca && fsAtivo && fsIntervalo > 0);
}

void TZUZiBAL::SetMonitorarBalanca(bool pValue) {
  fsMonitorarBalanca = pValue;
  SetIntervalo(fsIntervalo);
}

std::string TZUZiBAL::ArqLOG() const {
  std::lock_guard lock(fsCanal);
  return fsBAL->ArqLOG();
}

void TZUZiBAL::SetArqLOG(const std::string& pValue) {
  std::lock_guard lock(fsCanal);
  fsBAL->SetArqLOG(pValue);
}

void TZUZiBAL::SetOnGravarLog(TZUZiGravarLog pValue) {
  std::lock_guard lock(fsCanal);
  fsBAL->SetOnGravarLog(std::move(pValue));
}

int32_t TZUZiBAL::PosIni() const {
  std::lock_guard lock(fsCanal);
  return fsBAL->PosIni();
}

void TZUZiBAL::SetPosIni(int32_t pValue) {
  std::lock_guard lock(fsCanal);
  fsBAL->SetPosIni(pValue);
}

int32_t TZUZiBAL::PosFim() const {
  std::lock_guard lock(fsCanal);
  return fsBAL->PosFim();
}

void TZUZiBAL::SetPosFim(int32_t pValue) {
  std::lock_guard lock(fsCanal);
  fsBAL->SetPosFim(pValue);
}

void TZUZiBAL::SetOnLePeso(TZUZiBALLePeso pValue) {
  std::lock_guard lock(fsCanal);
  // A reading copies the handler before calling it outside the lock, so the old handler may still
  // be called once after this returns.
  fsOnLePeso = std::move(pValue);
}

std::string TZUZiBAL::ModeloStr() const {
  std::lock_guard lock(fsCanal);
  return fsBAL->ModeloStr();
}

double TZUZiBAL::UltimoPesoLido() const {
  // Waits for a reading in progress, which may take its whole time-out, and so never sees the 0
  // that LeSerial sets while it works.
  std::lock_guard lock(fsCanal);
  return fsBAL->UltimoPesoLido();
}

std::string TZUZiBAL::UltimaResposta() const {
  std::lock_guard lock(fsCanal);
  return fsBAL->UltimaResposta();
}

namespace {

// Runs `corpo`, then `restaura`, also when `corpo` raised; the first failure is the one
// the caller hears of.
template <class F, class R>
void ExecutaERestauraBAL(F&& corpo, R&& restaura) {
  try {
    corpo();
  } catch (...) {
    // A failure while restoring is swallowed here, so that the bare throw below passes on the
    // error from corpo and not a later one.
    try {
      restaura();
    } catch (...) {
    }
    throw;
  }
  // Outside the try, so restaura never runs twice and its failure after a successful corpo reaches
  // the caller.
  restaura();
}

}  // namespace

double TZUZiBAL::LePeso(int32_t pTimeOut) {
  const bool ativo = fsAtivo;
  const bool monitorar = fsMonitorarBalanca;
  double resultado = 0;
  ExecutaERestauraBAL(
      [&] {
        // Stops the ticks for the length of the call, as a tick could otherwise take bytes meant
        // for this answer.
        SetMonitorarBalanca(false);
        double peso = 0;
        std::string resposta;
        TZUZiBALLePeso evento;
        {
          // Waits for a tick in progress: the channel is this reader's alone.
          std::lock_guard lock(fsCanal);
          // Ativar locks the channel again on this same thread, so fsCanal has to stay a recursive
          // lock.
          if (!ativo) Ativar();
          resultado = fsBAL->LePeso(pTimeOut);
          // Weight and answer are copied under the same lock as the reading; fetched later through
          // the getters, they could belong to different readings.
          peso = fsBAL->UltimoPesoLido();
          resposta = fsBAL->UltimaResposta();
          evento = fsOnLePeso;
        }
        // Called without the lock but before the restoring step, so the handler finds the scale
        // still active and monitoring off. If it raises, the earlier state is restored all the
        // same.
        if (evento) evento(*this, peso, resposta);
      },
      [&] {
        SetAtivo(ativo);
        // Comes after the active state is back, so the timer resumes only if the scale was both
        // active and monitored before.
        SetMonitorarBalanca(monitorar);
      });
  return resultado;
}

bool TZUZiBAL::EnviarPrecoKg(const platform::Decimal& pPreco, int32_t pTimeOut) {
  const bool ativo = fsAtivo;
  bool resultado = false;
  ExecutaERestauraBAL(
      [&] {
        // Monitoring is not switched off here; holding the channel is what keeps a tick from
        // reading during the exchange.
        std::lock_guard lock(fsCanal);
        if (!ativo) Ativar();
        resultado = fsBAL->EnviarPrecoKg(pPreco, pTimeOut);
      },
      [&] { SetAtivo(ativo); });
  return resultado;
}

void TZUZiBAL::SolicitarPeso() {
  std::lock_guard lock(fsCanal);
  fsBAL->SolicitarPeso();
}

double TZUZiBAL::InterpretarRepostaPeso(const std::string& pResposta) {
  std::lock_guard lock(fsCanal);
  // Applies the driver's frame rules to the given text, so bytes around a frame are dropped just
  // as in a real answer. The device is not read.
  return fsBAL->InterpretaResposta(pResposta);
}

void TZUZiBAL::LeSerial() {
  double peso = 0;
  std::string resposta;
  TZUZiBALLePeso evento;
  {
    std::lock_guard lock(fsCanal);
    // A deactivation or a LePeso may have come while this tick waited for the channel.
    if (!fsAtivo || !fsMonitorarBalanca || !fsDevice->GetAtivo() || fsDevice->BytesParaLer() <= 0) return;
    // Reached only with bytes waiting, so an idle tick leaves the last weight alone instead of
    // replacing it with an error code. The 500 ms are for the rest of a frame that has begun to
    // arrive.
    fsBAL->LeSerial(500);
    peso = fsBAL->UltimoPesoLido();
    resposta = fsBAL->UltimaResposta();
    evento = fsOnLePeso;
  }
  if (evento) evento(*this, peso, resposta);
}

}  // namespace vx::devices
