#pragma once
// TZUZiLCB: a barcode reader on a serial port. Its timer polls the port on the device-event
// thread, cuts the bytes into readings at the suffix, and either announces each reading or
// keeps it in a bounded queue that the user empties with LerFila. The queue, the last
// reading and code and the prefix to include are shared by the poll and the callers'
// threads, so they are guarded.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace vx::core {
class TThreadTimer;
}

namespace vx::devices {

class TZUZiDevice;

// Byte notation of a suffix or prefix: the text before " | " split at commas, a piece "#n"
// being the byte n, any other piece itself ("#13,#10" is CR LF; "]C1" stays "]C1").
std::string ByteNotationToBytes(const std::string& pTexto);

class TZUZiLCB {
 public:
  using TNotifyEvent = std::function<void(TZUZiLCB& Sender)>;

  TZUZiLCB();
  ~TZUZiLCB();
  TZUZiLCB(const TZUZiLCB&) = delete;
  TZUZiLCB& operator=(const TZUZiLCB&) = delete;

  TZUZiDevice& Device() { return *fsDevice; }
  std::string GetPorta() const;
  void SetPorta(const std::string& pValue);
  bool GetAtivo() const { return fsAtivo; }

  // Opens the serial port and starts polling; a port that is not serial fails (one
  // beginning "TECLADO" is left to the device, which knows no such channel).
  void Ativar();
  void Desativar();

  int32_t GetIntervalo() const { return fsIntervalo; }
  void SetIntervalo(int32_t pValue);
  const std::string& GetSufixo() const { return fsSufixo; }
  void SetSufixo(const std::string& pValue);
  const std::string& GetPrefixoAExcluir() const { return fsPrefixoAExcluir; }
  void SetPrefixoAExcluir(const std::string& pValue);
  std::string GetPrefixoAIncluir() const;
  // Put in front of the next reading only.
  void SetPrefixoAIncluir(const std::string& pValue);
  bool GetExcluirSufixo() const { return fsExcluirSufixo; }
  void SetExcluirSufixo(bool pValue) { fsExcluirSufixo = pValue; }
  bool GetUsarFila() const { return fsUsarFila; }
  void SetUsarFila(bool pValue);
  int32_t GetFilaMaxItens() const { return fsFilaMaxItens; }
  void SetFilaMaxItens(int32_t pValue) { fsFilaMaxItens = pValue; }

  std::string GetUltimaLeitura() const;
  std::string GetUltimoCodigo() const;
  int32_t FilaCount() const;
  std::deque<std::string> GetFila() const;
  void ApagarFila();
  // Appends an entry as it is, past the capacity too.
  void AdicionaNaFila(const std::string& pEntrada);
  // The oldest entry, cleaned of prefix and suffix, which becomes the last code; "" when
  // the queue is empty.
  std::string LerFila();

  void SetOnLeCodigo(TNotifyEvent pValue) { fsOnLeCodigo = std::move(pValue); }
  void SetOnLeFila(TNotifyEvent pValue) { fsOnLeFila = std::move(pValue); }

  void EnviarString(const std::string& pBytes);
  std::string LerString();

 private:
  void LeSerial();
  void VerificaAtivo() const;
  // The reading without the prefix to strip and, when asked, the suffix.
  std::string LimpaCodigo(const std::string& pLeitura) const;

  std::unique_ptr<TZUZiDevice> fsDevice;
  // The port: taken by the poll for a whole read, so a caller's send or a deactivation
  // never meets a read half done.
  mutable std::mutex fsDeviceLock;
  std::atomic<bool> fsAtivo{false};  // read by the queue timer of the service
  TNotifyEvent fsOnLeCodigo;
  TNotifyEvent fsOnLeFila;
  bool fsUsarFila = false;
  int32_t fsFilaMaxItens = 0;
  bool fsExcluirSufixo = true;
  std::string fsSufixo;
  std::string fs_Sufixo;
  std::string fsPrefixoAExcluir;
  std::string fs_PrefixoAExcluir;
  int32_t fsIntervalo = 300;
  mutable std::mutex fsLock;  // the four below
  std::string fsUltimaLeitura;
  std::string fsUltimoCodigo;
  std::string fsPrefixoAIncluir;
  std::deque<std::string> Fila;
  // Last: released first, waiting for a poll in progress before the rest goes.
  std::unique_ptr<core::TThreadTimer> fsTimer;
};

}  // namespace vx::devices
