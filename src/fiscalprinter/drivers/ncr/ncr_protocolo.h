#pragma once
// The NCR 7167/7197 packet protocol. A command is SOH, a sequence number (1-255), the command
// code as a byte, the length of the parameter block, the block (each parameter ended by "\")
// and the byte sum from the sequence on. The printer acknowledges the packet and hands its
// answer out only when asked (ENQ): a data answer of fixed-width fields whose widths depend on
// the command answered, or an error answer (CAN) carrying a class and a code byte.
#include <cstdint>
#include <string>
#include <vector>

namespace vx::fiscalprinter {

inline constexpr char kNCRSOH = '\x01';
inline constexpr char kNCRENQ = '\x05';
inline constexpr char kNCRACK = '\x06';
inline constexpr char kNCRDC1 = '\x11';
inline constexpr char kNCRNAK = '\x15';
inline constexpr char kNCRSYN = '\x16';
inline constexpr char kNCRCAN = '\x18';
// The length byte holds no more.
inline constexpr size_t kNCRMaxBlocoParametros = 255;

// The byte sum modulo 256.
uint8_t NCRCheckSum(const std::string& bytes);
// The text of a return code; empty for a code the table does not describe.
std::string NCRDescRetorno(uint8_t classe, uint8_t codigo);
// The widths of the answer fields of a command code; empty for a code without fields.
std::vector<int32_t> NCRLarguras(uint8_t codigo);

class DUVIvUZENCRComando {
 public:
  // Moves the sequence on (255 is followed by 1), clears the parameters and the time-out.
  void SetComando(const std::string& codigo);
  void AddParam(const std::string& param);
  // The packet, parameters in Windows-1252. A parameter block longer than the length byte can
  // tell raises EZUZiECFCMDInvalido, so that no corrupt packet reaches the printer.
  std::string GetPacoteEnvio() const;

  std::string fsComando;
  std::vector<std::string> fsParams;
  uint8_t fsSeq = 1;
  int32_t fsTimeOut = 0;  // seconds; 0: the device's
};

class DUVIvUZENCRResposta {
 public:
  // Parses an answer; an empty one only clears. A first byte other than SOH or CAN and a wrong
  // sum raise EZUZiECFErro.
  void SetResposta(const std::string& bytes);
  void CarregaPosParam();
  std::string GetDescRetorno() const;
  // "Erro: " + class + "/" + code (three digits each) + " - " + the description.
  std::string TextoErro() const;
  bool Erro() const { return !fsResposta.empty() && fsResposta[0] == kNCRCAN; }
  // Field n (from 0), in UTF-8; empty when the answer has no such field.
  std::string Campo(size_t n) const { return n < fsParams.size() ? fsParams[n] : ""; }
  // The data of a data answer as one text, in UTF-8.
  std::string Dados() const;

  std::string fsResposta;
  uint8_t fsSeq = 0;
  uint8_t fsCmd = 0;
  std::string fsRetorno;  // class byte, code byte
  std::vector<std::string> fsParams;
  uint8_t fsChkSum = 0;
  std::vector<int32_t> fsPosParam;
};

}  // namespace vx::fiscalprinter
