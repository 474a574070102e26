/*
 * Builds the program's error through chained constructors: each longer form delegates to a shorter
 * one and then sets a single further field in its body. The chains meet in the constructor that
 * takes just the error text, which fills both the base message and FError. Fields a form does not
 * name keep the defaults declared in the class. The default constructor and the wrapping form
 * stand outside the chains.
 */
#include "core/vexoll_exception.h"

namespace vx::core {

TVexollException::TVexollException() = default;

// The text goes to two places: the base class, as the exception's message, and FError, which
// Error() returns. A change here reaches all the forms that delegate.
TVexollException::TVexollException(const std::string& AError) : platform::Exception(AError), FError(AError) {}

TVexollException::TVexollException(const std::string& AError, int32_t ACode) : TVexollException(AError) {
  FCode = ACode;
}

// The body runs after the delegated constructor has finished, so the type set here replaces the
// default.
TVexollException::TVexollException(const std::string& AError, int32_t ACode, TEnumMessageType AType)
    : TVexollException(AError, ACode) {
  FType = AType;
}

// With two texts the title comes first, and the second one becomes the message.
TVexollException::TVexollException(const std::string& ATitle, const std::string& AError) : TVexollException(AError) {
  FTitle = ATitle;
}

TVexollException::TVexollException(const std::string& ATitle, const std::string& AError, const std::string& AUnit)
    : TVexollException(ATitle, AError) {
  FUnit = AUnit;
}

TVexollException::TVexollException(const std::string& ATitle, const std::string& AError, const std::string& AUnit,
                                   int32_t ACode)
    : TVexollException(ATitle, AError, AUnit) {
  FCode = ACode;
}

TVexollException::TVexollException(const std::string& ATitle, const std::string& AError, const std::string& AUnit,
                                   int32_t ACode, TEnumMessageType AType)
    : TVexollException(ATitle, AError, AUnit, ACode) {
  FType = AType;
}

// An integer in third place is the code, so this form leaves Unit empty.
TVexollException::TVexollException(const std::string& ATitle, const std::string& AError, int32_t ACode)
    : TVexollException(ATitle, AError) {
  FCode = ACode;
}

TVexollException::TVexollException(const std::string& ATitle, const std::string& AError, int32_t ACode,
                                   TEnumMessageType AType)
    : TVexollException(ATitle, AError, ACode) {
  FType = AType;
}

// Root of the forms with a status; the value given replaces the default 400.
TVexollException::TVexollException(int16_t AStatus, const std::string& AError) : TVexollException(AError) {
  FStatus = AStatus;
}

TVexollException::TVexollException(int16_t AStatus, const std::string& AError, int32_t ACode)
    : TVexollException(AStatus, AError) {
  FCode = ACode;
}

TVexollException::TVexollException(int16_t AStatus, const std::string& AError, int32_t ACode, TEnumMessageType AType)
    : TVexollException(AStatus, AError, ACode) {
  FType = AType;
}

TVexollException::TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError)
    : TVexollException(AStatus, AError) {
  FTitle = ATitle;
}

TVexollException::TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError,
                                   const std::string& AUnit)
    : TVexollException(AStatus, ATitle, AError) {
  FUnit = AUnit;
}

TVexollException::TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError,
                                   const std::string& AUnit, int32_t ACode)
    : TVexollException(AStatus, ATitle, AError, AUnit) {
  FCode = ACode;
}

// The longest chain: (404, "T", "E", "U", 7, type) first stores "E" as message and error, then
// 404, "T", "U" and 7, and the type last.
TVexollException::TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError,
                                   const std::string& AUnit, int32_t ACode, TEnumMessageType AType)
    : TVexollException(AStatus, ATitle, AError, AUnit, ACode) {
  FType = AType;
}

TVexollException::TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError,
                                   int32_t ACode)
    : TVexollException(AStatus, ATitle, AError) {
  FCode = ACode;
}

TVexollException::TVexollException(int16_t AStatus, const std::string& ATitle, const std::string& AError,
                                   int32_t ACode, TEnumMessageType AType)
    : TVexollException(AStatus, ATitle, AError, ACode) {
  FType = AType;
}

// The inner error is flattened into text and no reference to it is kept. FStatus(0) overrides the
// member default of 400, while FError is left empty, so the combined text is found in the base
// message and not in Error().
TVexollException::TVexollException(const std::string& pMsg, const std::exception& pE)
    : platform::Exception(pMsg + "\r\nTipo: " + platform::ClassNameOf(pE) + "\r\nMensagem: " + pE.what()),
      FStatus(0) {}

}  // namespace vx::core
