#pragma once
// The program's own error. Every form stores the error text as the message and Status 400
// unless it names a status; the wrapping form carries an inner error's class and message.
//
// The forms are told apart by their argument types, so each reads as written:
//   TVexollException("text", 12)          error text and code
//   TVexollException(404, "text")         status (a leading integer) and error text
//   TVexollException("title", "text", 12) title, error text and code
//   TVexollException("text", inner)       wrapping form (inner is any std::exception)
// A status is always the first argument and a code always follows the texts.
#include <cstdint>
#include <exception>
#include <string>

#include "platform/exception.h"

namespace vx::core {

enum TEnumMessageType {
  TEnumMessageType_Default = 0,
  TEnumMessageType_Error = 1,
  TEnumMessageType_Warning = 2,
  TEnumMessageType_Information = 3
};

class TVexollException : public platform::Exception {
 public:
  TVexollException();
  explicit TVexollException(const std::string& AError);
  TVexollException(const std::string& AError, int32_t ACode);
  TVexollException(const std::string& AError, int32_t ACode, TEnumMessageType AType);
  TVexollException(const std::string& ATitle, const std::string& AError);
  TVexollException(const std::string& ATitle, const std::string& AError, const std::string& AUnit);
  TVexollException(const std::string& ATitle, const std::string& AError, const std::string& AUnit, int32_t ACode);
  TVexollException(const std::string& ATitle, const std::string& AError, const std::string& AUnit, int32_t ACode,
                   TEnumMessageType AType);
  TVexollException(const std::string& ATitle, const std::string& AError, int32_t ACode);
  TVexollException(const std::string& ATitle, const std::string& AError, int32_t ACode, TEnumMessageType AType);
  TVexollException(int16_t AStatus, const std::string& AError);
  TVexollException(int16_t AStatus, const std::string& AError, int32_t ACode);
  TVexollException(int16_t AStatus, const std::string& AError, int32_t ACode, TEnumMessageType AType);
  TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError);
  TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError, const std::string& AUnit);
  TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError, const std::string& AUnit,
                   int32_t ACode);
  TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError, const std::string& AUnit,
                   int32_t ACode, TEnumMessageType AType);
  TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError, int32_t ACode);
  TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError, int32_t ACode,
                   TEnumMessageType AType);
  // pMsg, CR LF, "Tipo: " and pE's class, CR LF, "Mensagem: " and pE's message. Error stays
  // empty and Status 0.
  TVexollException(const std::string& pMsg, const std::exception& pE);

  std::string ClassName() const override { return "TVexollException"; }

  const std::string& Error() const { return FError; }
  int16_t Status() const { return FStatus; }
  const std::string& Unit() const { return FUnit; }
  int32_t Code() const { return FCode; }
  const std::string& Title() const { return FTitle; }
  TEnumMessageType Type() const { return FType; }

 private:
  std::string FError;
  int16_t FStatus = 400;
  std::string FUnit;
  int32_t FCode = 0;
  std::string FTitle;
  TEnumMessageType FType = TEnumMessageType_Default;
};

}  // namespace vx::core
