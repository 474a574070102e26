#pragma once
// TDateTime: days since 1899-12-30 as a double, the fraction being the time of day,
// so zero is "30/12/1899 00:00:00".
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "platform/seam.h"

namespace vx::platform {

struct TDateTime {
  double Value = 0;
  constexpr TDateTime() = default;
  constexpr TDateTime(double v) : Value(v) {}  // NOLINT: callers pass day counts as plain doubles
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

// The local wall time as the system's seconds since the epoch and its milliseconds (mktime's
// reading, daylight saving decided by the zone); nullopt when the system cannot represent it.
struct InstanteSistema {
  std::time_t Segundos = 0;
  int Milissegundos = 0;
};
std::optional<InstanteSistema> InstanteDoSistema(TDateTime value);

// "dd/mm/yyyy hh:nn:ss", the process format of the log and of JSON dates.
std::string FormatDateTimeBR(TDateTime value);
// The value moved by a number of minutes (back when negative); EConvertError past year 9999
// or before year 1.
TDateTime IncMinute(TDateTime value, int64_t minutes);

// An XML Schema dateTime as it was written: the wall time and, when the text named a zone
// ("Z", "+hh:mm", "-hh:mm"), that zone's offset from UTC. Without a zone the value is a
// local time of no stated place.
struct TXSDateTime {
  TDateTime Local;
  bool HasZone = false;
  int ZoneMinutes = 0;  // east of UTC

  constexpr TXSDateTime() = default;
  constexpr TXSDateTime(TDateTime local) : Local(local) {}  // NOLINT: a plain date is a local time
  constexpr TXSDateTime(double local) : Local(local) {}     // NOLINT
  constexpr TXSDateTime(TDateTime local, int zoneMinutes) : Local(local), HasZone(true), ZoneMinutes(zoneMinutes) {}
  // The instant in UTC; the value itself when it has no zone.
  TDateTime UTC() const { return HasZone ? IncMinute(Local, -ZoneMinutes) : Local; }
};

// "yyyy-mm-ddThh:nn:ss.zzz" (XML Schema dateTime without zone).
std::string FormatXsdDateTime(TDateTime value);
// The same followed by the zone ("Z" for UTC, "+hh:mm" otherwise) when the value has one.
std::string FormatXsdDateTime(const TXSDateTime& value);
// Accepts "yyyy-mm-dd", "yyyy-mm-ddThh:nn:ss", with fraction and a zone suffix ("Z",
// "+hh:mm", "-hh:mm", hours up to 14).
bool TryParseXsdDateTime(const std::string& text, TXSDateTime& out);
// The same, keeping the wall time only: a zone suffix is read but not applied.
bool TryParseXsdDateTime(const std::string& text, TDateTime& out);

}  // namespace vx::platform
