/*
 * Frames command packets for the printer and takes its answers apart. SetComando starts each
 * command, because it advances the sequence and empties the parameters; AddParam then fills them,
 * and GetPacoteEnvio builds the bytes without changing the object. On the way back, SetResposta
 * checks the frame and cuts the data by the widths that a table gives for the command byte found
 * in the answer. A second table turns class and code into an error text.
 */
#include "fiscalprinter/drivers/ncr/ncr_protocolo.h"

#include <algorithm>
#include <cstdio>

#include "core/functions.h"
#include "fiscalprinter/driver/ecf_tipos.h"
#include "fiscalprinter/drivers/quadro_stx_soma.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

struct TNCRLarguras {
  uint8_t Codigo;
  uint8_t N;
  uint8_t Larguras[16];
};
struct TNCRRetorno {
  // Wider than the byte they are compared with, so that a Codigo of -1 can stand for every code of
  // the class. The first match wins, so a specific row must come before its class's -1 row.
  int16_t Classe;
  int16_t Codigo;
  const char* Descricao;
};
#include "fiscalprinter/drivers/ncr/ncr_tabelas.inc"

}  // namespace

uint8_t NCRCheckSum(const std::string& bytes) { return SomaBaixa(bytes); }

std::string NCRDescRetorno(uint8_t classe, uint8_t codigo) {
  for (const auto& r : kNCRRetornos)
    if (r.Classe == classe && (r.Codigo == -1 || r.Codigo == codigo)) return r.Descricao;
  return "";
}

std::vector<int32_t> NCRLarguras(uint8_t codigo) {
  for (const auto& l : kNCRLarguras)
    if (l.Codigo == codigo) return {l.Larguras, l.Larguras + l.N};
  return {};
}

// --- command -----------------------------------------------------------------------------------

void DUVIvUZENCRComando::SetComando(const std::string& codigo) {
  fsSeq = fsSeq >= 255 ? 1 : static_cast<uint8_t>(fsSeq + 1);
  fsParams.clear();
  fsTimeOut = 0;
  fsComando = codigo;
}

void DUVIvUZENCRComando::AddParam(const std::string& param) { fsParams.push_back(param); }

std::string DUVIvUZENCRComando::GetPacoteEnvio() const {
  std::string bloco;
  // Converted before the size is tested: an accented letter counts as one byte here, not the two
  // of UTF-8.
  for (const auto& p : fsParams) bloco += platform::Utf8ToAnsi(p) + "\\";
  if (bloco.size() > kNCRMaxBlocoParametros)
    throw EZUZiECFCMDInvalido("Comando " + fsComando + " da impressora NCR com " + std::to_string(bloco.size()) +
                              " bytes de parâmetros; o limite é " + std::to_string(kNCRMaxBlocoParametros));
  int32_t codigo = 0;
  core::TryStrToInt(fsComando, codigo);
  std::string corpo;
  corpo += static_cast<char>(fsSeq);
  corpo += static_cast<char>(codigo & 0xFF);
  corpo += static_cast<char>(bloco.size());
  corpo += bloco;
  // With sequence 2, command 5 and the parameter "A", the block is "A\" and the sum is 2 + 5 + 2 +
  // 65 + 92 = 166.
  return kNCRSOH + corpo + static_cast<char>(NCRCheckSum(corpo));
}

// --- answer ------------------------------------------------------------------------------------

void DUVIvUZENCRResposta::SetResposta(const std::string& bytes) {
  // Cleared before any check, so a rejected answer leaves no fields of the previous one behind.
  fsResposta.clear();
  fsSeq = 0;
  fsCmd = 0;
  fsRetorno.clear();
  fsParams.clear();
  fsChkSum = 0;
  fsPosParam.clear();
  if (bytes.empty()) return;
  if (bytes[0] != kNCRSOH && bytes[0] != kNCRCAN)
    throw EZUZiECFErro("Resposta inválida. Não inicia com SOH (01) ou CAN (24) ");
  if (bytes[0] == kNCRCAN) {
    fsResposta = bytes;
    // An error answer is not sum-checked; one too short for its two return bytes reads as class 0,
    // code 0.
    fsRetorno = bytes.size() >= 5 ? bytes.substr(3, 2) : std::string(2, '\0');
    return;
  }
  const std::string corpo = bytes.size() >= 2 ? bytes.substr(1, bytes.size() - 2) : "";
  const auto chk = static_cast<uint8_t>(bytes.back());
  if (bytes.size() < 2 || chk != NCRCheckSum(corpo))
    throw EZUZiECFErro(corpo + " | " + bytes + "Resposta inválida. CheckSum da Resposta não está correto.");
  fsResposta = bytes;
  fsChkSum = chk;
  const auto b = [&](size_t i) { return i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : uint8_t{0}; };
  fsSeq = b(1);
  fsCmd = b(2);
  // Low byte first: 0x2C 0x01 is 300.
  const size_t n = b(3) | static_cast<size_t>(b(4)) << 8;
  const std::string dados = bytes.size() > 5 ? bytes.substr(5, std::min(n, bytes.size() - 5)) : "";
  CarregaPosParam();
  size_t pos = 0;
  // Pushes one field per width even when the data runs out, so indexes hold: widths 2 and 3 over
  // "12" give "12" and "".
  for (int32_t largura : fsPosParam) {
    const std::string campo = pos < dados.size() ? dados.substr(pos, static_cast<size_t>(largura)) : "";
    fsParams.push_back(platform::AnsiToUtf8(campo));
    pos += static_cast<size_t>(largura);
  }
}

std::string DUVIvUZENCRResposta::Dados() const {
  if (fsResposta.size() < 6 || fsResposta[0] != kNCRSOH) return "";
  const size_t n = static_cast<uint8_t>(fsResposta[3]) | static_cast<size_t>(static_cast<uint8_t>(fsResposta[4])) << 8;
  return platform::AnsiToUtf8(fsResposta.substr(5, std::min(n, fsResposta.size() - 6)));
}

void DUVIvUZENCRResposta::CarregaPosParam() { fsPosParam = NCRLarguras(fsCmd); }

std::string DUVIvUZENCRResposta::GetDescRetorno() const {
  if (fsRetorno.size() < 2) return "";
  return NCRDescRetorno(static_cast<uint8_t>(fsRetorno[0]), static_cast<uint8_t>(fsRetorno[1]));
}

std::string DUVIvUZENCRResposta::TextoErro() const {
  const auto classe = fsRetorno.size() >= 2 ? static_cast<uint8_t>(fsRetorno[0]) : 0;
  const auto codigo = fsRetorno.size() >= 2 ? static_cast<uint8_t>(fsRetorno[1]) : 0;
  char numeros[16];
  std::snprintf(numeros, sizeof numeros, "%03u/%03u", static_cast<unsigned>(classe), static_cast<unsigned>(codigo));
  return std::string("Erro: ") + numeros + " - " + GetDescRetorno();
}

}  // namespace vx::fiscalprinter
