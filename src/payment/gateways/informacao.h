#pragma once
// The value of one intpos line and its typed readings. The text is what stands after
// " = " on the line (UTF-8 inside the program, like every text). Reading never raises: a
// text that does not convert reads as 0, and as no value when it is an amount. Writing a zero
// number, date or time writes an empty text, which removes the line when the value is stored
// in a line list.
#include <cstdint>
#include <string>

#include "platform/datetime.h"
#include "platform/decimal.h"

namespace vx::payment::gateways {

enum TZUZiInformacaoTipo : int32_t {
  tiString = 0,
  tiAnsiString = 1,
  tiBoolean = 2,
  tiInteger = 3,
  tiInt64 = 4,
  tiFloat = 5,
  tiDate = 6,
  tiTime = 7,
  tiDateTime = 8,
};

// A number from a library, device or file answer: decimal only (an optional sign and digits,
// blanks around it ignored); pPadrao when the text is anything else.
int32_t DecimalTEF(const std::string& pTexto, int32_t pPadrao);
int64_t Decimal64TEF(const std::string& pTexto, int64_t pPadrao);
// The most instalments a card payment can have: the libraries' instalment fields hold two
// digits.
inline constexpr int32_t kMaxParcelasTEF = 99;
// An instalment count from a library, client or backup answer, read with the decimal reader
// (blank: 0). A text that is not a count from 0 to kMaxParcelasTEF is a conversion error
// (std::invalid_argument): the answer is invalid, and no loop or list is sized by it.
int32_t QuantidadeParcelasTEF(const std::string& pTexto);

class TZUZiInformacao {
 public:
  const std::string& Info() const { return FInfo; }
  std::string Nome;
  TZUZiInformacaoTipo Tipo() const { return FTipo; }

  int32_t FloatDecimalDigits() const { return FFloatDecimalDigits; }
  // Keeps the absolute value.
  void SetFloatDecimalDigits(int32_t pValor);

  const std::string& AsString() const { return FInfo; }
  void SetAsString(const std::string& pValor);
  int32_t AsInteger() const;
  void SetAsInteger(int32_t pValor);
  int64_t AsInt64() const;
  void SetAsInt64(int64_t pValor);
  // An amount in whole units of 10^-FloatDecimalDigits ("1234" is 12.34), as the one reader of
  // the gateways' cents fields reads it (LeValorCentavosTEF): a text that is no such amount is
  // no value, never 0.
  platform::Decimal AsValor() const;
  // DDMMYYYY; six digits DDMMYY take the century of the current year.
  platform::TDateTime AsDate() const;
  void SetAsDate(platform::TDateTime pValor);
  // HHNNSS.
  platform::TDateTime AsTime() const;
  void SetAsTime(platform::TDateTime pValor);
  // DDMMHHNNSS in the current year.
  platform::TDateTime AsTimeStamp() const;
  void SetAsTimeStamp(platform::TDateTime pValor);
  // YYYYMMDDHHNNSS.
  platform::TDateTime AsTimeStampSQL() const;
  void SetAsTimeStampSQL(platform::TDateTime pValor);
  // True exactly for "1".
  bool AsBoolean() const;
  void SetAsBoolean(bool pValor);
  // Bytes escaped as "\xHH" (below 32 and above 127), so a text with line breaks fits on one
  // line. The bytes are the text in the single-byte page the gateways speak: "ã" is "\xE3",
  // and reading turns the bytes back into the program's text.
  std::string AsBinary() const;
  void SetAsBinary(const std::string& pValor);

 private:
  void Define(std::string pInfo, TZUZiInformacaoTipo pTipo);

  std::string FInfo;
  TZUZiInformacaoTipo FTipo = tiString;
  int32_t FFloatDecimalDigits = 2;
};

}  // namespace vx::payment::gateways
