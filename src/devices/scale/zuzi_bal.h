#pragma once
// TZUZiBAL, a weighing scale on a device channel, and TZUZiBALClass, the driver base its
// model drivers derive from. A reading is a weight (0 or more) or a negative code: -1
// unstable, -2 negative, -9 reading failed, -10 overload, -11/-12 states of single models.
//
// The monitor polls on the device-event thread while the callers read on their own
// threads: one lock over the channel and the driver makes every read whole, and LePeso and
// the deactivation wait for a poll in progress, so two readers never share the channel.
// The reading event is raised outside that lock, so a handler may deactivate the scale.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "devices/scale/bal_modelos.h"
#include "platform/decimal.h"

namespace vx::core {
class TThreadTimer;
}

namespace vx::devices {

class TZUZiDevice;
class TFormaQuadroBAL;

// Peso: the weight or code just read; Resposta: the raw answer.
using TZUZiBALLePeso = std::function<void(TZUZiBAL& Sender, double Peso, const std::string& Resposta)>;
// Tratado is false on entry; the handler sets it when it took care of the line.
using TZUZiGravarLog = std::function<void(const std::string& ALogLine, bool& Tratado)>;

// A status letter of a weight field that is not a number, and the code it stands for.
using TLetrasPesoBAL = std::initializer_list<std::pair<char, double>>;

class TZUZiBALClass {
 public:
  // The owner's channel is the driver's; its serial parameters go back to their defaults.
  explicit TZUZiBALClass(TZUZiBAL* AOwner);
  virtual ~TZUZiBALClass();
  TZUZiBALClass(const TZUZiBALClass&) = delete;
  TZUZiBALClass& operator=(const TZUZiBALClass&) = delete;

  virtual double AguardarRespostaPeso(int32_t pTimeOut, bool pReenviar);
  virtual void Ativar();
  virtual void Desativar();
  virtual void SolicitarPeso();
  virtual void LeSerial(int32_t pTimeOut);
  virtual double LePeso(int32_t pTimeOut);
  virtual double InterpretarRepostaPeso(const std::string& pResposta);
  // The price per kilogram as the POS wrote it: rounded on the decimal, never through a double.
  virtual bool EnviarPrecoKg(const platform::Decimal& pPreco, int32_t pTimeOut);

  // Every answer reaches InterpretarRepostaPeso through here. The driver gets its own copy,
  // since some keep their frame as the last answer while they still read the answer's
  // fields; and it gets the frame alone where the model's frame can be told from the rest:
  // bytes the line brought before or after a frame would move every field a driver finds by
  // its place, or join its digits. A frame with a start mark is taken from its first byte.
  // A frame without one (or whose mark the line may bring alone) is found by its shape:
  // every place of the answer where the shape fits is a frame; an answer where it fits
  // nowhere, or that holds two different frames, reads the model's value for no frame (0 or
  // a code), never a weight made of other bytes.
  double InterpretaResposta(std::string pResposta);
  // The model's frame, from the model table.
  void SetQuadro(const TQuadroModeloBAL& pQuadro);

  void GravarLog(const std::string& pLinha, bool pTraduz = false, bool pAdicionaHora = true);
  bool Ativo() const { return fAtivo; }
  void SetAtivo(bool pValue);

  const std::string& ArqLOG() const { return fArqLOG; }
  void SetArqLOG(const std::string& pValue) { fArqLOG = pValue; }
  const TZUZiGravarLog& OnGravarLog() const { return fOnGravarLog; }
  void SetOnGravarLog(TZUZiGravarLog pValue) { fOnGravarLog = std::move(pValue); }
  int32_t PosIni() const { return fPosIni; }
  void SetPosIni(int32_t pValue) { fPosIni = pValue; }
  int32_t PosFim() const { return fPosFim; }
  void SetPosFim(int32_t pValue) { fPosFim = pValue; }
  const std::string& ModeloStr() const { return fpModeloStr; }
  double UltimoPesoLido() const { return fpUltimoPesoLido; }
  const std::string& UltimaResposta() const { return fpUltimaResposta; }

  // The common number conversion: an empty field gives pVazio; "." and "," become the
  // process decimal separator; without one the field is an integer divided by pDivisor,
  // otherwise a decimal number. A field that reads as neither is a status letter: first
  // pLetras (so a model can give one of the usual letters another code), then "I" -1,
  // "N" -2, "S" -10; anything else pFallback.
  static double ConverteNumeroPeso(const std::string& pCampo, int32_t pDivisor, double pVazio = 0,
                                   double pFallback = 0, TLetrasPesoBAL pLetras = {});
  // The number part of that conversion alone: false when the field is not a number.
  static bool LeNumeroPeso(const std::string& pCampo, int32_t pDivisor, double& pValor);
  // The status letter part alone: the first character of the trimmed field.
  static double LetraPeso(const std::string& pCampo, double pFallback, TLetrasPesoBAL pLetras = {});
  // A decimal number after "." and "," became the process separator, else a status letter.
  static double DecimalOuLetraPeso(const std::string& pCampo, double pFallback, TLetrasPesoBAL pLetras = {});
  // A weight field: blanks around digits that hold at most one "." or "," (the decimal
  // separator, whichever the scale writes), read by the devices' number reader and divided by
  // pDivisor (a power of ten) on the decimal. False for anything else (a sign, an exponent, a
  // letter, two separators, more digits than a weight has).
  static bool LeDecimalPeso(const std::string& pCampo, double& pValor, int32_t pDivisor = 1);
  // The same field as a decimal, raising EConvertError with the reader's reason when it is not
  // one (for the readings whose Part makes an unreadable field fail the whole reading).
  static platform::Decimal DecimalPeso(const std::string& pCampo);
  // The field read with only the process decimal separator as a separator (the Parts' "without
  // separator replacement"), a sign allowed when pSinal: a decimal number with the separator,
  // else an integer divided by pDivisor. Raises EConvertError when it is neither.
  static double PesoSeparadorDoProcesso(const std::string& pCampo, int32_t pDivisor, bool pSinal);

 protected:
  // "hh:nn:ss:zzz" of now.
  static std::string HoraLogBAL();
  static void PausaBAL(int32_t pMilissegundos);
  // What the last log line of a reading adds after the answer.
  virtual std::string ComplementoLogLeitura() const { return {}; }
  // What comes between the weight and the answer in that line.
  virtual std::string RotuloRespostaLog() const { return " - Resposta: "; }
  void GravarLogLeitura();
  // The answer holds a whole frame of the model (any answer does for a model without a shape).
  bool QuadroInteiro(const std::string& pResposta) const;
  // One answer: what the line brings first, and what it brings after while the answer holds
  // no whole frame, until the wait of pTimeOut ends. A scale's frame may come in pieces; a
  // piece read alone would be another weight (the first digits of the weight, or a field
  // without its last digits).
  std::string LeRespostaInteira(int32_t pTimeOut);
  // pResposta and what pLe reads after it (given the milliseconds left) while it holds no
  // whole frame, until pPrazo: the same assembling for the models that read their answer
  // their own way. A read that fails or brings nothing ends it, and what came is the answer.
  std::string CompletaRespostaInteira(std::string pResposta, std::chrono::steady_clock::time_point pPrazo,
                                      const std::function<std::string(int32_t)>& pLe) const;
  // Reads pQuantas answers ended by CR, each logged and interpreted, and keeps the last one
  // read: the weight is the last value when the last three agree, else -1 (unstable).
  // Channel errors propagate.
  double LeRespostasConcordantes(int pQuantas, int32_t pTimeOut);

  bool fAtivo = false;
  TZUZiGravarLog fOnGravarLog;
  std::string fArqLOG;
  int32_t fPosIni = 0;
  int32_t fPosFim = 0;
  TZUZiDevice* fpDevice = nullptr;
  std::string fpModeloStr = "Generica";
  double fpUltimoPesoLido = 0;
  std::string fpUltimaResposta;
  // The byte this model's frames begin with; 0 when they begin with none.
  char fpInicioQuadro = 0;
  // The shape of this model's frames when they have no start mark (none otherwise), and the
  // reading of an answer where it finds no frame.
  std::shared_ptr<const TFormaQuadroBAL> fpFormaQuadro;
  // What an answer must fit for its frame to be whole, when the shape also admits shorter
  // answers (none: once the shape fits).
  std::shared_ptr<const TFormaQuadroBAL> fpQuadroCompleto;
  double fpSemQuadro = 0;
};

class TZUZiBAL {
 public:
  TZUZiBAL();
  virtual ~TZUZiBAL();
  TZUZiBAL(const TZUZiBAL&) = delete;
  TZUZiBAL& operator=(const TZUZiBAL&) = delete;

  void Ativar();
  void Desativar();
  bool Ativo() const { return fsAtivo; }
  void SetAtivo(bool pValue);

  TZUZiBALModelo Modelo() const { return fsModelo; }
  void SetModelo(TZUZiBALModelo pValue);
  std::string Porta() const;
  void SetPorta(const std::string& pValue);
  int32_t Intervalo() const { return fsIntervalo; }
  void SetIntervalo(int32_t pValue);
  bool MonitorarBalanca() const { return fsMonitorarBalanca; }
  void SetMonitorarBalanca(bool pValue);
  std::string ArqLOG() const;
  void SetArqLOG(const std::string& pValue);
  void SetOnGravarLog(TZUZiGravarLog pValue);
  int32_t PosIni() const;
  void SetPosIni(int32_t pValue);
  int32_t PosFim() const;
  void SetPosFim(int32_t pValue);
  TZUZiDevice& Device() { return *fsDevice; }
  void SetOnLePeso(TZUZiBALLePeso pValue);

  std::string ModeloStr() const;
  double UltimoPesoLido() const;
  std::string UltimaResposta() const;
  // The driver; used under the component's own calls only (it is replaced by SetModelo).
  TZUZiBALClass& BAL() { return *fsBAL; }

  double LePeso(int32_t pTimeOut);
  bool EnviarPrecoKg(const platform::Decimal& pPreco, int32_t pTimeOut);
  void SolicitarPeso();
  virtual double InterpretarRepostaPeso(const std::string& pResposta);

 protected:
  // The monitor's tick.
  virtual void LeSerial();

 private:
  std::unique_ptr<TZUZiDevice> fsDevice;
  // The channel and the driver: held for a whole exchange.
  mutable std::recursive_mutex fsCanal;
  std::atomic<bool> fsAtivo{false};
  TZUZiBALModelo fsModelo = balNenhum;
  std::unique_ptr<TZUZiBALClass> fsBAL;
  TZUZiBALLePeso fsOnLePeso;
  std::atomic<bool> fsMonitorarBalanca{false};
  std::atomic<int32_t> fsIntervalo{200};
  // Last: released first, waiting for a tick in progress before the rest goes.
  std::unique_ptr<core::TThreadTimer> fsTimer;
};

}  // namespace vx::devices
