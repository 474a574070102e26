#pragma once
// The build's own version numbers. They are process-wide: every TSobreVendaro object
// shows the same values, and fromJSON replaces them for the whole process.
#include <cstdint>
#include <memory>
#include <string>

#include "core/json/json_util.h"

namespace vx::core {

class TSobreVendaro {
 public:
  TSobreVendaro();  // sets the build values
  static std::shared_ptr<TSobreVendaro> GetInstance();

  std::string SistemaVersao() const;
  int32_t SistemaRelease() const;
  int32_t SistemaBuild() const;
  int32_t BancoVersao() const;
  int32_t BancoRelease() const;
  int32_t PreparacaoMinima() const;
  std::string DescricaoVersao() const;

  void SetSistemaVersao(const std::string& v);
  void SetSistemaRelease(int32_t v);
  void SetSistemaBuild(int32_t v);
  void SetBancoVersao(int32_t v);
  void SetBancoRelease(int32_t v);
  void SetPreparacaoMinima(int32_t v);
  void SetDescricaoVersao(const std::string& v);
};

struct TSobreVendaroHelper {
  // SistemaVersao, SistemaRelease, SistemaBuild, BancoVersao, BancoRelease,
  // PreparacaoMinima, DescricaoVersao, in this order; zeros written as 0.
  static TJSONValuePtr toJSON(const std::shared_ptr<TSobreVendaro>& pSobreVendaro);
  // The same keys (empty text and 0 when absent). The values are process-wide, so this
  // replaces the process's version values; no object gives none.
  static std::shared_ptr<TSobreVendaro> fromJSON(const TJSONValue* pJsonObj);
  // "Versão: 6.7r08 (254)"
  static std::string toStringMsg(const std::shared_ptr<TSobreVendaro>& pSobreVendaro);
  // BancoVersao followed by SistemaRelease padded to three digits: 254008.
  static int64_t SomaVersaoRelease(const std::shared_ptr<TSobreVendaro>& pSobreVendaro);
};

}  // namespace vx::core
