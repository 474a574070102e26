#pragma once
// The scale drivers of the makers other than Toledo. Most differ from the driver base only
// in the request they send and in how they read their answer; a few read in loops of
// their own (LucasTec, Libratek, WeighTRUTest, Trentin).
#include <cstdint>
#include <string>

#include "devices/scale/zuzi_bal.h"

namespace vx::devices {

// Waits for a weight, asking again until one comes that is not unstable.
class TZUZiBALAguarda : public TZUZiBALClass {
 public:
  using TZUZiBALClass::TZUZiBALClass;
  double LePeso(int32_t pTimeOut) override;
};

// Sends nothing: the scale sends its weights by itself.
class TZUZiBALSemPedido : public TZUZiBALClass {
 public:
  using TZUZiBALClass::TZUZiBALClass;
  void SolicitarPeso() override {}
};

class TZUZiBALFilizola : public TZUZiBALAguarda {
 public:
  explicit TZUZiBALFilizola(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALUrano : public TZUZiBALAguarda {
 public:
  explicit TZUZiBALUrano(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALUranoUDC : public TZUZiBALUrano {
 public:
  explicit TZUZiBALUranoUDC(TZUZiBAL* AOwner);
  // EOT after emptying the buffers.
  void SolicitarPeso() override;
};

class TZUZiBALLucasTec : public TZUZiBALClass {
 public:
  explicit TZUZiBALLucasTec(TZUZiBAL* AOwner);
  // Four lines: the fourth when the last three agree, else unstable.
  void LeSerial(int32_t pTimeOut) override;
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALMagna : public TZUZiBALClass {
 public:
  explicit TZUZiBALMagna(TZUZiBAL* AOwner);
  void SolicitarPeso() override;
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALDigitron : public TZUZiBALClass {
 public:
  explicit TZUZiBALDigitron(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALMagellan : public TZUZiBALClass {
 public:
  explicit TZUZiBALMagellan(TZUZiBAL* AOwner);
  void SolicitarPeso() override;
  double InterpretarRepostaPeso(const std::string& pResposta) override;

 private:
  // A scale that once flags two decimals keeps them: never set back to 1000.
  int32_t fpDecimais = 1000;
};

class TZUZiBALUranoPOP : public TZUZiBALClass {
 public:
  explicit TZUZiBALUranoPOP(TZUZiBAL* AOwner);
  double LePeso(int32_t pTimeOut) override;
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALLider : public TZUZiBALClass {
 public:
  explicit TZUZiBALLider(TZUZiBAL* AOwner);
  // Waits for what the scale sends by itself, asking nothing.
  double LePeso(int32_t pTimeOut) override;
  double InterpretarRepostaPeso(const std::string& pResposta) override;

 protected:
  std::string RotuloRespostaLog() const override { return " , Resposta: "; }
};

class TZUZiBALRinnert : public TZUZiBALAguarda {
 public:
  explicit TZUZiBALRinnert(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALMuller : public TZUZiBALAguarda {
 public:
  explicit TZUZiBALMuller(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALSaturno : public TZUZiBALClass {
 public:
  explicit TZUZiBALSaturno(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALAFTS : public TZUZiBALClass {
 public:
  explicit TZUZiBALAFTS(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALLibratek : public TZUZiBALClass {
 public:
  // Its weight field is 9 characters from position 7.
  explicit TZUZiBALLibratek(TZUZiBAL* AOwner);
  // Listens, asking nothing, until a weight above 0 or the deadline.
  double LePeso(int32_t pTimeOut) override;
  void LeSerial(int32_t pTimeOut) override;
};

class TZUZiBALMicheletti : public TZUZiBALClass {
 public:
  explicit TZUZiBALMicheletti(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALAlfa : public TZUZiBALClass {
 public:
  explicit TZUZiBALAlfa(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALWeightechWT1000 : public TZUZiBALAguarda {
 public:
  explicit TZUZiBALWeightechWT1000(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALMarelCG62XL : public TZUZiBALAguarda {
 public:
  explicit TZUZiBALMarelCG62XL(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALWeightechWT3000_ABS : public TZUZiBALAguarda {
 public:
  explicit TZUZiBALWeightechWT3000_ABS(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALPrecision : public TZUZiBALSemPedido {
 public:
  explicit TZUZiBALPrecision(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALDigitron_UL : public TZUZiBALClass {
 public:
  explicit TZUZiBALDigitron_UL(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALLibratekWT3000IR : public TZUZiBALClass {
 public:
  explicit TZUZiBALLibratekWT3000IR(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZibalWeightechWT27R_ETH : public TZUZiBALClass {
 public:
  explicit TZUZibalWeightechWT27R_ETH(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALCapital : public TZUZiBALClass {
 public:
  explicit TZUZiBALCapital(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

// Reads through the generic interpretation (PosIni, PosFim).
class TZUZiBALMarte : public TZUZiBALClass {
 public:
  explicit TZUZiBALMarte(TZUZiBAL* AOwner);
  // ENQ, then "D05".
  void SolicitarPeso() override;
};

class TZUZiBALLenkeLK2500 : public TZUZiBALSemPedido {
 public:
  explicit TZUZiBALLenkeLK2500(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALWeighTRUTest : public TZUZiBALAguarda {
 public:
  explicit TZUZiBALWeighTRUTest(TZUZiBAL* AOwner);
  void SolicitarPeso() override;
  // Reads what is waiting within 200 ms, whatever time-out it is given.
  void LeSerial(int32_t pTimeOut) override;
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

class TZUZiBALSiciliano : public TZUZiBALClass {
 public:
  explicit TZUZiBALSiciliano(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
  const std::string& Protocolo() const { return fpProtocolo; }

 protected:
  std::string ComplementoLogLeitura() const override { return " - Protocolo: " + fpProtocolo; }

 private:
  std::string fpProtocolo = "Não Definido";
};

// Talks to the serial port object itself: a channel that is not an open serial port
// fails the reading with an error naming the port.
class TZUZiBALTrentin : public TZUZiBALClass {
 public:
  explicit TZUZiBALTrentin(TZUZiBAL* AOwner);
  double LePeso(int32_t pTimeOut) override;
  void LeSerial(int32_t pTimeOut) override;
  double InterpretarRepostaPeso(const std::string& pResposta) override;
  const std::string& Protocolo() const { return fpProtocolo; }

 private:
  std::string fpProtocolo = "Não Definido";
  int32_t fpDecimais = 1000;
};

class TZUZiBALWeightechWT3000IR_ABS : public TZUZiBALClass {
 public:
  explicit TZUZiBALWeightechWT3000IR_ABS(TZUZiBAL* AOwner);
  double InterpretarRepostaPeso(const std::string& pResposta) override;
};

// The 19-character weighing records of the Weightech WT3000IR indicators (formats Fm1,
// Fm2 and Fm9): status in characters 1-2, weight kind in 4-5, sign in 7, weight in 8-15.
class TFormatoFm1Fm2Fm9Util {
 public:
  enum TStatusPesagem { spNaoDetectado, spEstavel, spInstavel, spSobrecarga, spSobrecargaNegativa };
  enum TInformacaoPeso { ipNaoDetectado, ipPesoBruto, ipPesoLiquido, ipTara };
  enum TInformacaoSinalPeso { sipNaoDetectado, sipPositivo, sipNegativo };

  static constexpr const char* STATUS_PESAGEM_ESTAVEL = "ST";
  static constexpr const char* STATUS_PESAGEM_INSTAVEL = "US";
  static constexpr const char* STATUS_PESAGEM_EM_OVER_LOAD = "OL";
  static constexpr const char* INFORMACAO_PESO_BRUTO = "GS";
  static constexpr const char* INFORMACAO_PESO_LIQUIDO = "NT";
  static constexpr const char* INFORMACAO_TARA = "TR";
  static constexpr size_t TAMANHO_REGISTRO = 19;

  static TStatusPesagem StatusPesagem(const std::string& pRegistro);
  static TInformacaoPeso InformacaoPeso(const std::string& pRegistro);
  static TInformacaoSinalPeso SinalPeso(const std::string& pRegistro);
  // Exactly 19 characters with a known status, weight kind and sign.
  static bool DetectarFormatoTransmissao(const std::string& pRegistro);
  // The weight, or -1 unstable, -2 negative overload, -10 overload, -9 no record.
  static double InterpretarResposta(const std::string& pResposta);
};

}  // namespace vx::devices
