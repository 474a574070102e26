/*
 * Converts numbers and dates to and from text under a set of regional settings. The process-wide
 * settings are one published snapshot that readers use without a lock, while writers replace it
 * whole under a mutex; the overloads without a settings argument pass that snapshot on. A double
 * becomes text through a 15-digit decimal form, which a parsed pattern then rounds and lays out.
 * Dates are written by a token walk that calls itself for the named formats, and read by scanners
 * that move the caller's position only on success, so a text that is no date can be tried as a
 * time.
 */
#include "core/settings/format_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/settings/instantaneo.h"
#include "platform/decimal.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::core {
namespace {

// Read by every conversion without settings of its own, on many threads at once: read
// without a lock or a copy. Changes are serialised by g_mutex (a read-modify-write).
std::mutex g_mutex;
// A function-local static is built on first use, so a conversion made during another file's static
// initialisation still finds the settings.
TInstantaneo<FormatSettings>& ProcessSettings() {
  static TInstantaneo<FormatSettings> settings{FormatSettings{}};  // the defaults
  return settings;
}

constexpr const char* kShortMonth[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                         "jul", "ago", "set", "out", "nov", "dez"};
constexpr const char* kLongMonth[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
constexpr const char* kShortDay[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
constexpr const char* kLongDay[7] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                     "quinta-feira", "sexta-feira",   "sábado"};

using platform::UpperAscii;
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Unlike platform::IsBlank, a NUL is kept: a number with one in it fails to convert
// instead of losing it to the trim.
bool IsBlank(char c) { return c > 0 && c <= ' '; }

// substr throws when pos lies beyond the end, so callers must keep pos <= s.size().
bool StartsWithNoCase(std::string_view s, size_t pos, std::string_view what) {
  return platform::StartsWithText(s.substr(pos), what);
}

// v in at least `width` digits, zeros in front, as "%0*d" writes it. The date parts are never
// negative and are written without the formatted-output machinery, which cost more than the
// rest of a date's text.
std::string Pad(int v, int width) {
  char buf[16];
  if (v < 0) {
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
  }
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  const auto n = static_cast<int>(end - digits);
  // No zeros are added when v is already wide enough: Pad(7, 2) gives "07" and Pad(2024, 2) stays
  // "2024".
  std::string out(static_cast<size_t>(std::max(width, n) - n), '0');
  out.append(digits, end);
  return out;
}

// --- decimal digits of a double, as the formatting routines see them -------------------

// 15 significant digits of |value| (no trailing zeros, "0" for zero) and the decimal
// exponent E such that |value| = 0.d1d2d3... x 10^E.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// 1234.5 prints as 1.23450000000000e+03; its digits without the trailing zeros are "12345", and
// the exponent is 3 + 1 = 4 because the form here starts with "0.". One digit before the point and
// 14 after make 15, which drops binary noise: 0.1 + 0.2 gives "3". Only digits are picked up, so
// the point character of the C locale does not matter.
Decimal ToDecimal(double value) {
  Decimal d;
  value = std::fabs(value);
  if (value == 0) {
    d.digits = "0";
    return d;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", value);
  std::string_view s(buf);
  size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (IsDigit(s[i])) d.digits += s[i];
  d.exponent = std::atoi(buf + e + 1) + 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds the decimal half away from zero to `decimals` places after the point and returns
// the integer part's digits (empty for zero) and exactly `decimals` fraction digits.
void RoundDecimal(const Decimal& d, int decimals, std::string& intPart, std::string& fracPart) {
  if (d.digits == "0") {
    intPart.clear();
    fracPart.assign(static_cast<size_t>(decimals), '0');
    return;
  }
  // Digits positioned: integer digits = exponent (may be <= 0).
  std::string all;  // integer digits followed by decimal digits
  int intLen = d.exponent;
  // A value below 0.1 gets its zeros after the point back: 0.05 has digits "5" and exponent -1, so
  // `all` becomes "05" with no integer digits.
  if (intLen <= 0) {
    all.assign(static_cast<size_t>(-intLen), '0');
    all += d.digits;
    intLen = 0;
  } else {
    all = d.digits;
    if (static_cast<int>(all.size()) < intLen) all.append(static_cast<size_t>(intLen) - all.size(), '0');
  }
  // Only the first dropped digit decides the rounding. 2.345 to two places has `all` = "2345" and
  // keep = 3; the next digit is '5', so "234" becomes "235", that is 2 and 35.
  size_t keep = static_cast<size_t>(intLen + decimals);
  bool up = all.size() > keep && all[keep] >= '5';
  if (all.size() > keep) all.resize(keep);
  if (all.size() < keep) all.append(keep - all.size(), '0');
  // The carry turns nines into zeros on its way left. 9.99 to one place keeps "99", which becomes
  // "00".
  if (up) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++all[static_cast<size_t>(i)];
    } else {
      // The carry ran out of digits, so the integer part grows by one: the "00" of 9.99 becomes
      // "100", split as 10 and 0. This also serves 0.5 to no places, where no digit is kept and
      // the result is 1.
      all.insert(all.begin(), '1');
      ++intLen;
    }
  }
  intPart = all.substr(0, static_cast<size_t>(intLen));
  fracPart = all.substr(static_cast<size_t>(intLen));
  size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "" : intPart.substr(nz);
}

// A separator goes before a digit when a multiple of three digits is left from there: in "1234567"
// before the 2 (six left) and before the 5 (three left).
std::string GroupThousands(const std::string& digits, char sep) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return out;
}

// One section of a FormatFloat pattern.
struct FloatSection {
  std::string prefix, suffix;
  int minInt = 0;  // integer digits always shown
  int minDec = 0, maxDec = 0;
  bool thousands = false;
  bool hasPlaceholder = false;
};

// "#,##0.00" gives minInt 1, minDec 2, maxDec 2 and thousands; "0.##" gives minDec 0 and maxDec 2.
// Text met after the first placeholder goes to the suffix, even when more placeholders follow it.
FloatSection ParseSection(std::string_view p) {
  FloatSection s;
  bool inDecimals = false, seenFirstZero = false;
  int lastDecZero = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (c == '\'' || c == '"') {
      size_t end = p.find(c, i + 1);
      // A quote left open takes the rest of the section as literal text.
      if (end == std::string_view::npos) end = p.size();
      std::string lit(p.substr(i + 1, end - i - 1));
      (s.hasPlaceholder ? s.suffix : s.prefix) += lit;
      i = end;
      continue;
    }
    if (c == '0' || c == '#') {
      s.hasPlaceholder = true;
      if (inDecimals) {
        ++s.maxDec;
        // The last zero makes all places before it obligatory: ".#0" always shows two decimals.
        if (c == '0') lastDecZero = s.maxDec;
      } else if (c == '0' || seenFirstZero) {
        // A '#' to the right of a zero counts as an obligatory digit too, so "0##" gives minInt 3.
        seenFirstZero = true;
        ++s.minInt;
      }
      continue;
    }
    if (c == '.' && !inDecimals) {
      inDecimals = true;
      s.hasPlaceholder = true;
      continue;
    }
    if (c == ',') {
      s.thousands = true;
      continue;
    }
    (s.hasPlaceholder ? s.suffix : s.prefix) += c;
  }
  s.minDec = lastDecZero;
  return s;
}

// A semicolon inside quotes does not split. The result has at least one element, possibly empty,
// which FormatFloat relies on when it reads sections[0]. The views point into pattern, which must
// outlive them.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> out;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      out.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(pattern.substr(start));
  return out;
}

// --- date scanning ---------------------------------------------------------------------

bool ReadNumber(std::string_view s, size_t& pos, int& value, int& length) {
  // Reads at most nine digits, so the value fits an int; a tenth stays unread at pos. Without any
  // digit it returns false and leaves pos and value as they were. The length lets callers tell
  // "24" from "0024".
  size_t start = pos;
  long v = 0;
  while (pos < s.size() && IsDigit(s[pos]) && pos - start < 9) v = v * 10 + (s[pos++] - '0');
  length = static_cast<int>(pos - start);
  if (length == 0) return false;
  value = static_cast<int>(v);
  return true;
}

void SkipBlanks(std::string_view s, size_t& pos) {
  while (pos < s.size() && IsBlank(s[pos])) ++pos;
}

int CurrentYear() { return platform::DecodeDateTime(platform::Now()).Year; }

// Places a two-digit year in the hundred years that start at threshold. In 2024 with a window of
// 50 the threshold is 1974: 80 becomes 1980, while 30 first becomes 1930, lies below 1974 and
// moves to 2030. A window of zero or less means the current century.
int ApplyCenturyWindow(int year, const FormatSettings& fs) {
  int now = CurrentYear();
  int threshold = now - fs.TwoDigitYearCenturyWindow;
  if (fs.TwoDigitYearCenturyWindow <= 0) return year + now / 100 * 100;
  year += threshold / 100 * 100;
  if (year < threshold) year += 100;
  return year;
}

// Works on the copy p and writes pos and date only at the end, so a failure leaves the caller free
// to scan the same text as a time. Blanks are accepted before the date but not around its
// separators.
bool ScanDate(std::string_view s, size_t& pos, const FormatSettings& fs, double& date) {
  size_t p = pos;
  SkipBlanks(s, p);
  int n[3] = {0, 0, 0}, len[3] = {0, 0, 0};
  if (!ReadNumber(s, p, n[0], len[0])) return false;
  if (p >= s.size() || s[p] != fs.DateSeparator) return false;
  ++p;
  if (!ReadNumber(s, p, n[1], len[1])) return false;
  int count = 2;
  if (p < s.size() && s[p] == fs.DateSeparator) {
    ++p;
    if (!ReadNumber(s, p, n[2], len[2])) return false;
    count = 3;
  }
  // The first D, M or Y of ShortDateFormat settles the order: day-month-year, month-day-year or
  // year-month-day. Under "dd/mm/yyyy", 03/04/2024 is 3 April.
  char order = 'D';
  for (char c : fs.ShortDateFormat) {
    char u = UpperAscii(c);
    if (u == 'D' || u == 'M' || u == 'Y') {
      order = u;
      break;
    }
  }
  int y, m, d, ylen;
  if (count == 2) {
    y = CurrentYear();
    // Four digits, so that the current year stays out of the century window below.
    ylen = 4;
    if (order == 'M') m = n[0], d = n[1];
    else if (order == 'Y') m = n[0], d = n[1];
    else d = n[0], m = n[1];
  } else if (order == 'M') {
    m = n[0], d = n[1], y = n[2], ylen = len[2];
  } else if (order == 'Y') {
    y = n[0], m = n[1], d = n[2], ylen = len[0];
  } else {
    d = n[0], m = n[1], y = n[2], ylen = len[2];
  }
  // Decided by the number of digits typed, not by the value: "0024" is not moved to another
  // century.
  if (ylen <= 2) y = ApplyCenturyWindow(y, fs);
  if (!platform::IsValidDate(y, m, d)) return false;
  date = platform::EncodeDate(y, m, d);
  pos = p;
  return true;
}

// Matches an AM or PM marker at pos; returns 1 for AM, 2 for PM, 0 for none.
int ScanAmPm(std::string_view s, size_t& pos, const FormatSettings& fs) {
  struct Marker { std::string_view text; int kind; };
  // The order matters: "AM" must be tried before "A", or the M would be left over and the text
  // refused. An empty setting is skipped, as it would be a prefix of anything.
  const Marker markers[] = {{fs.TimeAMString, 1}, {fs.TimePMString, 2}, {"AM", 1}, {"PM", 2}, {"A", 1}, {"P", 2}};
  for (const auto& mk : markers) {
    if (!mk.text.empty() && StartsWithNoCase(s, pos, mk.text)) {
      pos += mk.text.size();
      return mk.kind;
    }
  }
  return 0;
}

// Hour and minute are required; seconds and their fraction are optional. Like ScanDate, it moves
// pos only on success.
bool ScanTime(std::string_view s, size_t& pos, const FormatSettings& fs, double& time) {
  size_t p = pos;
  SkipBlanks(s, p);
  int h = 0, n = 0, sec = 0, ms = 0, len = 0;
  if (!ReadNumber(s, p, h, len)) return false;
  if (p >= s.size() || s[p] != fs.TimeSeparator) return false;
  ++p;
  if (!ReadNumber(s, p, n, len)) return false;
  if (p < s.size() && s[p] == fs.TimeSeparator) {
    ++p;
    if (!ReadNumber(s, p, sec, len)) return false;
    if (p < s.size() && (s[p] == fs.DecimalSeparator || s[p] == '.')) {
      ++p;
      if (!ReadNumber(s, p, ms, len)) return false;
      if (len > 3) return false;
      // Scales a short fraction to milliseconds: ".5" gives 500 and ".05" gives 50.
      for (int k = len; k < 3; ++k) ms *= 10;
    }
  }
  size_t q = p;
  SkipBlanks(s, q);
  int ampm = ScanAmPm(s, q, fs);
  if (ampm != 0) {
    // With a marker the hour must be 1 to 12. 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    if (h == 0 || h > 12) return false;
    if (ampm == 1 && h == 12) h = 0;
    if (ampm == 2 && h < 12) h += 12;
    // The blanks before the marker are consumed only when there is one.
    p = q;
  }
  if (h > 23 || n > 59 || sec > 59) return false;
  time = platform::EncodeTime(h, n, sec, ms);
  pos = p;
  return true;
}

// In a date before day zero the fraction still counts the time of day, away from zero: day -2 at
// 06:00 is -2.25, not -1.75.
double Combine(double date, double time) { return date < 0 ? date - time : date + time; }

// pos is a copy, so the caller can go on scanning from the same place when text is left.
bool AtEnd(std::string_view s, size_t pos) {
  SkipBlanks(s, pos);
  return pos == s.size();
}

// --- date formatting -------------------------------------------------------------------

bool Uses12Hour(std::string_view f, size_t from) {
  // Starts at the hour token, so only a marker that comes later in the format, outside quotes,
  // switches that hour to the 12-hour clock.
  char quote = 0;
  for (size_t i = from; i < f.size(); ++i) {
    char c = f[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      continue;
    }
    if (StartsWithNoCase(f, i, "am/pm") || StartsWithNoCase(f, i, "a/p") || StartsWithNoCase(f, i, "ampm"))
      return true;
  }
  return false;
}

// Takes one token a turn: a run of the same letter, in either case, whose length picks the form.
// ddddd, dddddd, t and c call the function again with the format held in the settings, writing to
// the same out.
void AppendDateTime(std::string& out, std::string_view f, platform::TDateTime value, const FormatSettings& fs,
                    int depth) {
  if (depth > 2) return;  // a format that names itself through ddddd/t/c stops here
  const platform::DateParts p = platform::DecodeDateTime(value);
  const bool hasTime = p.Hour || p.Minute || p.Second || p.Millisecond;
  const auto dayNumber = static_cast<long>(platform::EncodeDate(p.Year, p.Month, p.Day).Value);
  // The second "+ 7" and "% 7" bring days before day zero into range: day -7 gives -1 and then 6,
  // a Saturday.
  const int weekDay = static_cast<int>(((dayNumber + 6) % 7 + 7) % 7);  // 0 = Sunday; day 0 was a Saturday
  char lastToken = ' ';
  size_t i = 0;
  while (i < f.size()) {
    char c = f[i];
    char token = UpperAscii(c);
    if (IsAlpha(c)) {
      // An m whose preceding token letter was h means minutes. Only letters update lastToken, so
      // the colon in "hh:mm" does not break the link.
      if (token == 'M' && lastToken == 'H') token = 'N';
      lastToken = token;
    }
    // Moves i past the run and returns its length. It compares with c rather than token because an
    // m read as minutes is still spelled with m.
    auto run = [&]() {
      size_t j = i;
      while (j < f.size() && UpperAscii(f[j]) == UpperAscii(c)) ++j;
      int count = static_cast<int>(j - i);
      i = j;
      return count;
    };
    switch (token) {
      case 'Y': {
        int count = run();
        // One or two letters give two digits; three or more give four.
        out += count <= 2 ? Pad(p.Year % 100, 2) : Pad(p.Year, 4);
        break;
      }
      case 'M': {
        int count = run();
        if (count == 1) out += std::to_string(p.Month);
        else if (count == 2) out += Pad(p.Month, 2);
        else if (count == 3) out += kShortMonth[p.Month - 1];
        else out += kLongMonth[p.Month - 1];
        break;
      }
      case 'D': {
        int count = run();
        if (count == 1) out += std::to_string(p.Day);
        else if (count == 2) out += Pad(p.Day, 2);
        else if (count == 3) out += kShortDay[weekDay];
        else if (count == 4) out += kLongDay[weekDay];
        else if (count == 5) AppendDateTime(out, fs.ShortDateFormat, value, fs, depth + 1);
        else AppendDateTime(out, fs.LongDateFormat, value, fs, depth + 1);
        break;
      }
      case 'H': {
        bool twelve = Uses12Hour(f, i);
        int count = run();
        int h = p.Hour;
        if (twelve) {
          // 0 and 12 both show as 12, and 15 shows as 3.
          h %= 12;
          if (h == 0) h = 12;
        }
        out += count == 1 ? std::to_string(h) : Pad(h, 2);
        break;
      }
      case 'N': {
        int count = run();
        out += count == 1 ? std::to_string(p.Minute) : Pad(p.Minute, 2);
        break;
      }
      case 'S': {
        int count = run();
        out += count == 1 ? std::to_string(p.Second) : Pad(p.Second, 2);
        break;
      }
      case 'Z': {
        int count = run();
        out += count == 1 ? std::to_string(p.Millisecond) : Pad(p.Millisecond, 3);
        break;
      }
      case 'T': {
        int count = run();
        AppendDateTime(out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, value, fs, depth + 1);
        break;
      }
      case 'C': {
        run();
        AppendDateTime(out, fs.ShortDateFormat, value, fs, depth + 1);
        // At exactly midnight only the date is written.
        if (hasTime) {
          out += ' ';
          AppendDateTime(out, fs.LongTimeFormat, value, fs, depth + 1);
        }
        break;
      }
      case 'A': {
        bool pm = p.Hour >= 12;
        if (StartsWithNoCase(f, i, "am/pm")) {
          // The marker is copied from the format itself and keeps its letter case: offset 3 of
          // "am/pm" is "pm". The "ampm" form below takes its texts from the settings instead.
          std::string_view src = f.substr(pm ? i + 3 : i, 2);
          out += src;
          i += 5;
        } else if (StartsWithNoCase(f, i, "a/p")) {
          out += f[pm ? i + 2 : i];
          i += 3;
        } else if (StartsWithNoCase(f, i, "ampm")) {
          out += pm ? fs.TimePMString : fs.TimeAMString;
          i += 4;
        } else {
          out += c;
          ++i;
        }
        break;
      }
      case '/':
        out += fs.DateSeparator;
        ++i;
        break;
      case ':':
        out += fs.TimeSeparator;
        ++i;
        break;
      case '\'':
      case '"': {
        size_t end = f.find(c, i + 1);
        // A quote left open takes the rest of the format; i then passes the end and the loop
        // stops.
        if (end == std::string_view::npos) end = f.size();
        out += f.substr(i + 1, end - i - 1);
        i = end + 1;
        break;
      }
      default:
        out += c;
        ++i;
    }
  }
}

}  // namespace

// The built-in defaults, not the settings currently in force for the process.
FormatSettings getFormatSettings() { return FormatSettings{}; }

FormatSettings GetProcessFormatSettings() { return ProcessFormatSettings(); }

const FormatSettings& ProcessFormatSettings() { return ProcessSettings().Le(); }

std::uint64_t GeracaoProcessFormatSettings() { return ProcessSettings().Geracao(); }

void SetProcessFormatSettings(const FormatSettings& settings) {
  std::lock_guard lock(g_mutex);
  ProcessSettings().Publica(settings);
}

// Puts the fixed regional values in force, unless the short date format already has its value;
// then nothing changes, whatever the other fields hold. Check, copy and publication share one
// lock, so a change made meanwhile by SetProcessFormatSettings is not overwritten with older
// fields.
void RecarregaFormatSettings() {
  std::lock_guard lock(g_mutex);
  if (ProcessSettings().Le().ShortDateFormat == "dd/mm/yyyy") return;
  FormatSettings fs = ProcessSettings().Le();
  fs.CurrencyString = "R$";
  fs.DateSeparator = '/';
  fs.TimeSeparator = ':';
  fs.ListSeparator = ';';
  fs.ShortDateFormat = "dd/mm/yyyy";
  fs.ShortTimeFormat = "hh:nn:ss";
  // The mm prints minutes here, because AppendDateTime reads an m after h that way.
  fs.LongTimeFormat = "hh:mm:ss";
  ProcessSettings().Publica(std::move(fs));
}

// --- numbers -----------------------------------------------------------------------------

bool TryStrToFloat(const std::string& text, double& value, const FormatSettings& fs) {
  // Rewrites the text into the form std::from_chars takes: the settings' separator becomes a
  // point, and a leading '+' is dropped because from_chars refuses it. Digits may stand on one
  // side of the separator only, so with ',' both ",5" and "5," pass. value is written only on
  // success.
  std::string_view s(text);
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  s = s.substr(b, e - b);
  std::string norm;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') norm += '-';
    ++i;
  }
  int digits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) norm += s[i];
  if (i < s.size() && s[i] == fs.DecimalSeparator) {
    norm += '.';
    for (++i; i < s.size() && IsDigit(s[i]); ++i, ++digits) norm += s[i];
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    norm += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) norm += s[i++];
    int expDigits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++expDigits) norm += s[i];
    if (expDigits == 0) return false;
  }
  // Anything left over fails the conversion, a thousands separator included.
  if (i != s.size()) return false;
  double v = 0;
  auto res = std::from_chars(norm.data(), norm.data() + norm.size(), v);
  // Numbers beyond a double's range, such as 1e999, are refused here.
  if (res.ec != std::errc() || res.ptr != norm.data() + norm.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool TryStrToFloat(const std::string& text, double& value) {
  return TryStrToFloat(text, value, ProcessFormatSettings());
}

double StrToFloat(const std::string& text, const FormatSettings& fs) {
  double v = 0;
  if (!TryStrToFloat(text, v, fs))
    throw platform::EConvertError("'" + text + "' não é um valor de ponto flutuante válido");
  return v;
}

double StrToFloat(const std::string& text) { return StrToFloat(text, ProcessFormatSettings()); }

double StrToFloatDef(const std::string& text, double def) {
  double v = 0;
  return TryStrToFloat(text, v) ? v : def;
}

std::string FloatToStr(double value, const FormatSettings& fs) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  Decimal d = ToDecimal(value);
  // Returning before the sign is looked at keeps a negative zero from printing as "-0".
  if (d.digits == "0") return "0";
  std::string out = value < 0 ? "-" : "";
  // Exponents -3 to 15 use plain notation: 0.0001 has exponent -3 and is written out, while
  // 0.00001 has -4 and becomes "1E-5". The printed exponent is one lower because the mantissa
  // shows one digit before the separator.
  if (d.exponent > 15 || d.exponent < -3) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += fs.DecimalSeparator + d.digits.substr(1);
    out += 'E' + std::to_string(d.exponent - 1);
    return out;
  }
  if (d.exponent <= 0) {
    out += '0';
    out += fs.DecimalSeparator;
    out.append(static_cast<size_t>(-d.exponent), '0');
    out += d.digits;
    return out;
  }
  // 1500 has digits "15" and exponent 4, so two zeros are added; 12.5 has "125" and exponent 2 and
  // is split after the second digit.
  std::string digits = d.digits;
  if (static_cast<int>(digits.size()) < d.exponent) digits.append(static_cast<size_t>(d.exponent) - digits.size(), '0');
  out += digits.substr(0, static_cast<size_t>(d.exponent));
  if (static_cast<int>(digits.size()) > d.exponent) out += fs.DecimalSeparator + digits.substr(static_cast<size_t>(d.exponent));
  return out;
}

std::string FloatToStr(double value) { return FloatToStr(value, ProcessFormatSettings()); }

// Same layout as the double version, but the digits come straight from the decimal, with no step
// through binary.
std::string FloatToStr(const platform::Decimal& valor) {
  switch (valor.GetTipo()) {
    case platform::Decimal::Tipo::NaN: return "NAN";
    case platform::Decimal::Tipo::MaisInfinito: return "INF";
    case platform::Decimal::Tipo::MenosInfinito: return "-INF";
    case platform::Decimal::Tipo::Finito: break;
    default: return valor.ToString();
  }
  if (valor.Zero()) return "0";
  // Digits before the point (negative: zeros after it before the first digit).
  auto antes = [](const platform::Decimal& d) { return static_cast<int32_t>(d.Digitos().size()) + d.Expoente(); };
  platform::Decimal d = valor.Abs();
  // 15 - antes(d) turns 15 significant digits into places after the point: with 3 digits before
  // the point, 12 places. The exponent is taken again afterwards, since rounding up can add a
  // digit in front.
  if (d.Digitos().size() > 15) d = d.Arredonda(15 - antes(d), platform::Decimal::Regra::MetadeLongeDoZero);
  const std::string& digitos = d.Digitos();
  const int32_t expoente = antes(d);
  const char separador = ProcessFormatSettings().DecimalSeparator;
  std::string out = valor.Negativo() ? "-" : "";
  if (expoente > 15 || expoente < -3) {
    out += digitos[0];
    if (digitos.size() > 1) out += separador + digitos.substr(1);
    return out + 'E' + std::to_string(expoente - 1);
  }
  if (expoente <= 0) return out + '0' + separador + std::string(static_cast<size_t>(-expoente), '0') + digitos;
  std::string inteiros = digitos.substr(0, std::min(digitos.size(), static_cast<size_t>(expoente)));
  inteiros.append(static_cast<size_t>(expoente) - inteiros.size(), '0');
  out += inteiros;
  if (digitos.size() > static_cast<size_t>(expoente)) out += separador + digitos.substr(static_cast<size_t>(expoente));
  return out;
}

// The sections serve positive, negative and zero values in that order. An empty pattern or a
// non-finite value goes to FloatToStr.
std::string FormatFloat(const std::string& pattern, double value, const FormatSettings& fs) {
  if (pattern.empty() || !std::isfinite(value)) return FloatToStr(value, fs);
  auto sections = SplitSections(pattern);
  const FloatSection first = ParseSection(sections[0]);
  FloatSection sec = first;
  bool negative = value < 0;
  if (negative && sections.size() > 1 && !sections[1].empty()) sec = ParseSection(sections[1]);

  std::string intPart, fracPart;
  RoundDecimal(ToDecimal(value), sec.maxDec, intPart, fracPart);
  // Zero is judged after rounding: -0.004 under "0.00" has only zeros left, so it loses its sign
  // and takes the third section, or the first when there is none.
  bool zero = intPart.empty() && fracPart.find_first_not_of('0') == std::string::npos;
  if (zero) {
    negative = false;
    sec = sections.size() > 2 && !sections[2].empty() ? ParseSection(sections[2]) : first;
    RoundDecimal(Decimal{"0", 0}, sec.maxDec, intPart, fracPart);
  }
  // A section written for negatives shows the sign its own way, so no minus is added: -1.5 under
  // "0.00;(0.00)" appears in brackets.
  bool signInSection = value < 0 && !zero && sections.size() > 1 && !sections[1].empty();

  // Padding comes before grouping, so the added zeros are grouped as well: 12 under "0,000"
  // becomes "0012" and then gets its separator after the first zero.
  if (static_cast<int>(intPart.size()) < sec.minInt) intPart.insert(0, static_cast<size_t>(sec.minInt) - intPart.size(), '0');
  if (sec.thousands) intPart = GroupThousands(intPart, fs.ThousandSeparator);
  while (static_cast<int>(fracPart.size()) > sec.minDec && !fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();

  std::string out;
  if (negative && !signInSection) out += '-';
  out += sec.prefix;
  out += intPart;
  // Zeros beyond minDec are already gone, so "0.##" shows 2.5 with one decimal and 2 without a
  // separator.
  if (!fracPart.empty()) out += fs.DecimalSeparator + fracPart;
  out += sec.suffix;
  return out;
}

std::string FormatFloat(const std::string& pattern, double value) {
  return FormatFloat(pattern, value, ProcessFormatSettings());
}

// --- dates -------------------------------------------------------------------------------

std::string FormatDateTime(const std::string& format, platform::TDateTime value, const FormatSettings& fs) {
  std::string out;
  AppendDateTime(out, format, value, fs, 0);
  return out;
}

std::string FormatDateTime(const std::string& format, platform::TDateTime value) {
  return FormatDateTime(format, value, ProcessFormatSettings());
}

// "c" stands for the short date and the long time, the "ddddd" below for ShortDateFormat and "tt"
// for LongTimeFormat.
std::string DateTimeToStr(platform::TDateTime value) { return FormatDateTime("c", value); }

std::string DateToStr(platform::TDateTime value) { return FormatDateTime("ddddd", value); }

std::string TimeToStr(platform::TDateTime value) { return FormatDateTime("tt", value); }

// Accepts a date, a date with a time, or a time alone. Once a date has been read, the rest must be
// a time up to the end; there is no second try. value is written only on success.
bool TryStrToDateTime(const std::string& text, platform::TDateTime& value, const FormatSettings& fs) {
  std::string_view s(text);
  size_t pos = 0;
  double date = 0, time = 0;
  if (ScanDate(s, pos, fs, date)) {
    if (AtEnd(s, pos)) {
      value = date;
      return true;
    }
    if (ScanTime(s, pos, fs, time) && AtEnd(s, pos)) {
      value = Combine(date, time);
      return true;
    }
    return false;
  }
  pos = 0;
  if (ScanTime(s, pos, fs, time) && AtEnd(s, pos)) {
    value = time;
    return true;
  }
  return false;
}

bool TryStrToDateTime(const std::string& text, platform::TDateTime& value) {
  return TryStrToDateTime(text, value, ProcessFormatSettings());
}

platform::TDateTime StrToDateTime(const std::string& text, const FormatSettings& fs) {
  platform::TDateTime v;
  if (!TryStrToDateTime(text, v, fs)) throw platform::EConvertError("'" + text + "' não é uma data e hora válida");
  return v;
}

platform::TDateTime StrToDateTime(const std::string& text) { return StrToDateTime(text, ProcessFormatSettings()); }

// Stricter than StrToDateTime: a time after the date raises EConvertError.
platform::TDateTime StrToDate(const std::string& text, const FormatSettings& fs) {
  size_t pos = 0;
  double date = 0;
  if (!ScanDate(text, pos, fs, date) || !AtEnd(text, pos))
    throw platform::EConvertError("'" + text + "' não é uma data válida");
  return date;
}

platform::TDateTime StrToDate(const std::string& text) { return StrToDate(text, ProcessFormatSettings()); }

}  // namespace vx::core
