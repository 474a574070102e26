#pragma once
// The Toledo scale drivers. TZUZiBALToledo recognises five answer formats by their shape
// and sends prices per kilogram; the others each read one model's frame.
#include <cstdint>
#include <string>

#include "devices/scale/zuzi_bal.h"

namespace vx::devices {

// The commands of self-checkout scales, sent as they are.
class TZUZiBALSelfCheckout : public TZUZiBALClass {
 public:
  using TZUZiBALClass::TZUZiBALClass;
  void AtivarTara();
  void DesativarTara();
  void ZerarDispositivo();
  void LigarDisplay();
  void DesligarDisplay();

 private:
  void EnviaComandoSelfCheckout(const std::string& pComando, const std::string& pLog);
};

// A Toledo weight field cleaned: "+III,III" unstable, "-III,III" negative and "+SSS,SSS"
// overload become their letters, then the signs go.
std::string CorrigirRespostaPeso(const std::string& pTexto);

class TZUZiBALToledo : public TZUZiBALSelfCheckout {
 public:
  explicit TZUZiBALToledo(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
  // The price in cents, six digits between STX and ETX; true when the scale answers ACK.
  // A price that does not fit six digits (10 000.00 or more) or is negative is refused
  // before anything is sent.
  bool EnviarPrecoKg(const platform::Decimal& pPreco, int32_t pTimeOut) override;
  const std::string& Protocolo() const { return fpProtocolo; }

 protected:
  std::string ComplementoLogLeitura() const override { return " - Protocolo: " + fpProtocolo; }

 private:
  std::string fpProtocolo = "Não Definido";
  // A scale that once flags two decimals (format A or P03) keeps them for its later integer
  // readings, whatever their format: never set back to 1000.
  int32_t fpDecimais = 1000;
};

class TZUZiBALToledo2090 : public TZUZiBALClass {
 public:
  explicit TZUZiBALToledo2090(TZUZiBAL* AOwner);
  // ENQ without emptying the buffers.
  void SolicitarPeso() override;
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALToledo2180 : public TZUZiBALClass {
 public:
  explicit TZUZiBALToledo2180(TZUZiBAL* AOwner);
  // Five answers: the fifth when the last three agree, else unstable.
  void LeSerial(int32_t pTimeOut) override;
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALToledoTi420 : public TZUZiBALToledo2180 {
 public:
  explicit TZUZiBALToledoTi420(TZUZiBAL* AOwner);
};

class TZUZiBALToledo9091_8530_8540 : public TZUZiBALClass {
 public:
  explicit TZUZiBALToledo9091_8530_8540(TZUZiBAL* AOwner);
  // Six digits taken as they are, unscaled.
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALToledo2090N : public TZUZiBALClass {
 public:
  explicit TZUZiBALToledo2090N(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALToledoBCS21 : public TZUZiBALClass {
 public:
  explicit TZUZiBALToledoBCS21(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

}  // namespace vx::devices
