#pragma once
// The error of the electronic-document components (configuration, certificate, signing,
// validation and notes); the invoice component's own error derives from it.
#include <string>

#include "invoice/vocab/zuzi_exception.h"

namespace vx::invoice {

class EZUZiDFeException : public EZUZiException {
 public:
  explicit EZUZiDFeException(std::string Msg) : EZUZiException(std::move(Msg)) {}
  static EZUZiDFeException Create(std::string Msg) { return EZUZiDFeException(std::move(Msg)); }
  static EZUZiDFeException CreateDef(std::string Msg) { return EZUZiDFeException(std::move(Msg)); }
  std::string ClassName() const override { return "EZUZiDFeException"; }
};

}  // namespace vx::invoice
