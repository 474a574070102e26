#pragma once
// TDateTime: days since 1899-12-30 as a double, the fraction being the time of day,
// so zero is "30/12/1899 00:00:00".
#include <cstdint>
#include <string>

#include "platform/seam.h"

namespace vx::platform {

struct TDateTime {
  double Value = 0;
  constexpr TDateTime() = default;
  constexpr TDateTime(double v) : Value(v) {}  // NOLINT: the original converts freely
  constexpr operator double() const { return Value; }
};

struct DateParts {
  int Year = 1899, Month = 12, Day = 30, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

// Throw EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
TDateTime EncodeDateTime(const DateParts& parts);
bool TryEncodeDateTime(const DateParts& parts, TDateTime& out);
// Rounds to the nearest millisecond before splitting.
DateParts DecodeDateTime(TDateTime value);
bool IsValidDate(int year, int month, int day);

// Local time now, to the millisecond.
TDateTime Now();
// A clock the tests put in place of the system clock (for example to cross midnight); Now()
// reads it while it is set.
Seam<TDateTime()>& TestClock();

// "dd/mm/yyyy hh:nn:ss", the process format of the log and of JSON dates.
std::string FormatDateTimeBR(TDateTime value);
// "yyyy-mm-ddThh:nn:ss.zzz" (XML Schema dateTime without zone).
std::string FormatXsdDateTime(TDateTime value);
// Accepts "yyyy-mm-dd", "yyyy-mm-ddThh:nn:ss", with fraction and a zone suffix ("Z",
// "+hh:mm") that is read but not applied: the value is taken as local time.
bool TryParseXsdDateTime(const std::string& text, TDateTime& out);

}  // namespace vx::platform
