/*
 * Converts between TDateTime day counts, calendar parts and XML Schema text, and supplies the
 * current local time. DateParts is the common middle form: EncodeDateTime validates the parts and
 * builds the double, DecodeDateTime splits it again, and the helpers in the anonymous namespace do
 * the calendar arithmetic in days from 1970, shifted by kEpochOffset. Below day zero the fraction
 * runs away from zero, so time arithmetic goes through the parts and not through the double. The
 * one piece of shared state is the test clock that Now consults.
 */
#include "platform/datetime.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/exception.h"

namespace vx::platform {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
  static constexpr int d[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : d[m - 1];
}
// Days from civil (Howard Hinnant's algorithm), relative to 1970-01-01.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day comes last.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 1 March of year 0 to 1970-01-01. For that date itself era is
  // 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
// The inverse of DaysFromCivil, over the same 400-year eras of 146097 days and the same
// March-based year.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far in the era, so that dividing by 365 gives the right year
  // also at the ends of 4, 100 and 400 years.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}
constexpr int64_t kEpochOffset = 25569;  // 1970-01-01 as a TDateTime

TDateTime SystemNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  // Seconds and milliseconds both come from this one reading; a second look at the clock could
  // pair the milliseconds with the wrong second.
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&secs, &local);
  DateParts p{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              local.tm_sec, static_cast<int>(ms % 1000)};
  return EncodeDateTime(p);
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
  // The month is tested before DaysInMonth is called, which uses it as an array index.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

TDateTime EncodeDate(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) throw EConvertError("Argumento de data inválido");
  return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochOffset);
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw EConvertError("Argumento de hora inválido");
  // The time as a fraction of a day's 86400000 milliseconds: 06:00 is 21600000 / 86400000 = 0.25.
  return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
}

TDateTime EncodeDateTime(const DateParts& p) {
  double date = EncodeDate(p.Year, p.Month, p.Day);
  double time = EncodeTime(p.Hour, p.Minute, p.Second, p.Millisecond);
  // Before 1899-12-30 the fraction counts the other way: the day count is negative and the time
  // of day still moves away from zero, as the dates stored by the back office and the POS do.
  return date < 0 ? date - time : date + time;
}

bool TryEncodeDateTime(const DateParts& parts, TDateTime& out) {
  try {
    out = EncodeDateTime(parts);
    // On failure out keeps its previous value, since the assignment comes after the encoding has
    // succeeded.
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

DateParts DecodeDateTime(TDateTime value) {
  double v = value.Value;
  // The whole value is rounded before it is split, so a time a hair below midnight carries into
  // the next day and never shows as hour 24. The magnitude is split and the sign goes back on the
  // days alone: -1.25 gives 1 day and 21600000 ms, hence 1899-12-29 06:00.
  int64_t totalMs = static_cast<int64_t>(std::llround(std::fabs(v) * 86400000.0));
  int64_t days = totalMs / 86400000;
  int64_t ms = totalMs % 86400000;
  if (v < 0) days = -days;
  DateParts p;
  CivilFromDays(days - kEpochOffset, p.Year, p.Month, p.Day);
  p.Hour = static_cast<int>(ms / 3600000);
  p.Minute = static_cast<int>(ms / 60000 % 60);
  p.Second = static_cast<int>(ms / 1000 % 60);
  p.Millisecond = static_cast<int>(ms % 1000);
  return p;
}

Seam<TDateTime()>& TestClock() {
  // Created on first use, so it is ready even when another static initialiser asks for the time.
  static Seam<TDateTime()> seam("Relógio de teste não disponível.");
  return seam;
}

TDateTime Now() { return TestClock().CallOr(&SystemNow); }

std::string FormatDateTimeBR(TDateTime value) {
  DateParts p = DecodeDateTime(value);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", p.Day, p.Month, p.Year, p.Hour, p.Minute,
                p.Second);
  return buf;
}

std::string FormatXsdDateTime(TDateTime value) {
  DateParts p = DecodeDateTime(value);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", p.Year, p.Month, p.Day, p.Hour, p.Minute,
                p.Second, p.Millisecond);
  return buf;
}

std::string FormatXsdDateTime(const TXSDateTime& value) {
  std::string text = FormatXsdDateTime(value.Local);
  if (!value.HasZone) return text;
  if (value.ZoneMinutes == 0) return text + "Z";
  const int abs = value.ZoneMinutes < 0 ? -value.ZoneMinutes : value.ZoneMinutes;
  char buf[8];
  // The sign is written apart from the magnitude: -210 minutes gives "-03:30". The % 100 holds the
  // hours to two digits, so the suffix fits the buffer.
  std::snprintf(buf, sizeof buf, "%c%02d:%02d", value.ZoneMinutes < 0 ? '-' : '+', abs / 60 % 100, abs % 60);
  return text + buf;
}

TDateTime IncMinute(TDateTime value, int64_t minutes) {
  const DateParts p = DecodeDateTime(value);
  // Counted on one straight line of milliseconds: before 1899-12-30 a TDateTime's fraction
  // runs the other way, so adding to the double itself would move such a time backwards.
  const int64_t day = DaysFromCivil(p.Year, static_cast<unsigned>(p.Month), static_cast<unsigned>(p.Day));
  const int64_t time = ((p.Hour * 60LL + p.Minute) * 60 + p.Second) * 1000 + p.Millisecond;
  const int64_t total = day * 86400000 + time + minutes * 60000;
  int64_t days = total / 86400000, ms = total % 86400000;
  // Division truncates toward zero, so an instant before 1970 leaves a negative remainder. One
  // minute before the epoch is -60000 ms: days 0 and ms -60000 become day -1 and 86340000, which
  // is 23:59.
  if (ms < 0) {
    ms += 86400000;
    --days;
  }
  DateParts q;
  CivilFromDays(days, q.Year, q.Month, q.Day);
  q.Hour = static_cast<int>(ms / 3600000);
  q.Minute = static_cast<int>(ms / 60000 % 60);
  q.Second = static_cast<int>(ms / 1000 % 60);
  q.Millisecond = static_cast<int>(ms % 1000);
  return EncodeDateTime(q);
}

bool TryParseXsdDateTime(const std::string& text, TXSDateTime& out) {
  DateParts p{};
  p.Hour = p.Minute = p.Second = p.Millisecond = 0;
  const char* s = text.c_str();
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r') ++s;
  int n = 0;
  // %n gives the characters consumed, and requiring 10 of them refuses short forms such as
  // "2024-1-5" that sscanf alone would take. The time below is held to 8 in the same way.
  if (std::sscanf(s, "%4d-%2d-%2d%n", &p.Year, &p.Month, &p.Day, &n) != 3 || n != 10) return false;
  s += n;
  if (*s == 'T') {
    ++s;
    if (std::sscanf(s, "%2d:%2d:%2d%n", &p.Hour, &p.Minute, &p.Second, &n) != 3 || n != 8) return false;
    s += n;
    if (*s == '.') {
      ++s;
      int digits = 0, frac = 0;
      while (*s >= '0' && *s <= '9') {
        // Digits past the third are dropped without rounding, so ".1239" is 123 ms; the loop after
        // this one scales short fractions up, ".5" becoming 500.
        if (digits < 3) frac = frac * 10 + (*s - '0');
        ++digits;
        ++s;
      }
      if (digits == 0) return false;
      for (int k = digits; k < 3; ++k) frac *= 10;
      p.Millisecond = frac;
    }
  }
  bool hasZone = false;
  int zone = 0;
  if (*s == 'Z') {
    hasZone = true;
    ++s;
  } else if (*s == '+' || *s == '-') {
    int hh, mm;
    if (std::sscanf(s + 1, "%2d:%2d%n", &hh, &mm, &n) != 2 || n != 5) return false;
    // "+14:00" is the last offset accepted; "+14:01" is refused.
    if (hh < 0 || mm < 0 || mm > 59 || hh * 60 + mm > 14 * 60) return false;
    hasZone = true;
    zone = (*s == '-' ? -1 : 1) * (hh * 60 + mm);
    s += 1 + n;
  }
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r') ++s;
  // Anything left after the optional zone and trailing blanks refuses the text.
  if (*s != '\0') return false;
  TDateTime local;
  // The sscanf patterns check only the shape; impossible values such as month 13 or hour 24 are
  // refused here, before out is written.
  if (!TryEncodeDateTime(p, local)) return false;
  out = hasZone ? TXSDateTime(local, zone) : TXSDateTime(local);
  return true;
}

bool TryParseXsdDateTime(const std::string& text, TDateTime& out) {
  TXSDateTime value;
  if (!TryParseXsdDateTime(text, value)) return false;
  out = value.Local;
  return true;
}

std::optional<InstanteSistema> InstanteDoSistema(TDateTime value) {
  const DateParts p = DecodeDateTime(value);
  std::tm local{};
  local.tm_year = p.Year - 1900;
  local.tm_mon = p.Month - 1;
  local.tm_mday = p.Day;
  local.tm_hour = p.Hour;
  local.tm_min = p.Minute;
  local.tm_sec = p.Second;
  local.tm_isdst = -1;
  errno = 0;
  const std::time_t segundos = std::mktime(&local);
  // -1 is also the valid result for one second before the epoch, so only errno, cleared before the
  // call, tells a failure from it.
  if (segundos == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
  // mktime works in whole seconds, so the milliseconds travel beside its result.
  return InstanteSistema{segundos, p.Millisecond};
}

}  // namespace vx::platform
