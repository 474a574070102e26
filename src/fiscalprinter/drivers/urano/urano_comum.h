#pragma once
// The status table and register numbers that the Urano driver's files share.
#include <cstdint>

namespace vx::fiscalprinter {

struct TUranoStatus {
  uint8_t Codigo;
  const char* Texto;
  bool SemPapel;  // the paper-out path rather than an error
};
#include "fiscalprinter/drivers/urano/urano_tabelas.inc"

}  // namespace vx::fiscalprinter
