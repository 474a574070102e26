#pragma once
// The process format settings and the text conversions that follow them. The process
// works with Brazilian forms: decimal comma, thousands point, "dd/mm/yyyy" dates and
// "hh:nn:ss" times. Every conversion without its own settings reads the process ones;
// any thread may read or reset them (readers take no lock).
#include <cstdint>
#include <string>

#include "platform/datetime.h"
#include "platform/decimal.h"

namespace vx::core {

struct FormatSettings {
  std::string CurrencyString = "R$";
  int CurrencyDecimals = 2;
  char DateSeparator = '/';
  char TimeSeparator = ':';
  char ListSeparator = ';';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
  std::string ShortTimeFormat = "hh:nn:ss";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string TimeAMString;  // empty: 24-hour clock
  std::string TimePMString;
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  // A two-digit year falls within this many years before the current one (0: current century).
  int TwoDigitYearCenturyWindow = 50;
};

// The system's default settings for the user's locale, with decimal ',' and thousands '.'.
FormatSettings getFormatSettings();

// A copy of the process settings.
FormatSettings GetProcessFormatSettings();
// The process settings without a copy or a lock.
const FormatSettings& ProcessFormatSettings();
// Changes whenever the process settings do.
std::uint64_t GeracaoProcessFormatSettings();
void SetProcessFormatSettings(const FormatSettings& settings);
// Restores the date and time forms when something reset them: nothing when the short date
// format is already "dd/mm/yyyy"; otherwise currency "R$", separators '/', ':' and ';',
// "dd/mm/yyyy", short time "hh:nn:ss" and long time "hh:mm:ss".
void RecarregaFormatSettings();

// Numbers. StrToFloat accepts blanks around, a sign, the decimal separator of the settings
// and an exponent; thousands separators are not accepted. Errors raise EConvertError.
double StrToFloat(const std::string& text);
double StrToFloat(const std::string& text, const FormatSettings& fs);
bool TryStrToFloat(const std::string& text, double& value);
bool TryStrToFloat(const std::string& text, double& value, const FormatSettings& fs);
double StrToFloatDef(const std::string& text, double def);
// Shortest form with 15 significant digits: "1,5", "0,0001", "1E-5", "1E20".
std::string FloatToStr(double value);
std::string FloatToStr(double value, const FormatSettings& fs);
// An exact decimal as FloatToStr writes the double that carries it (15 significant digits, the
// process's decimal separator, an exponent past its range; "NAN", "INF", "-INF"; empty text for
// no number, and a text that is none as it came): the POS's decimal named in a log or a message
// just as the double was.
std::string FloatToStr(const platform::Decimal& value);
// Pattern of '0' (digit), '#' (optional digit), '.' (decimal point), ',' (thousands
// groups), quoted or other literal characters; up to three sections "pos;neg;zero".
// The value is rounded half away from zero at the pattern's last decimal.
std::string FormatFloat(const std::string& pattern, double value);
std::string FormatFloat(const std::string& pattern, double value, const FormatSettings& fs);

// Dates. FormatDateTime takes the usual specifiers (d dd ddd dddd ddddd dddddd, m mm mmm
// mmmm, yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm, a/p, ampm, '/' and ':' as the
// settings' separators, quoted literals); "m" right after an hour means minutes.
std::string FormatDateTime(const std::string& format, platform::TDateTime value);
std::string FormatDateTime(const std::string& format, platform::TDateTime value, const FormatSettings& fs);
// Short date, then a blank and the long time unless the time is exactly midnight.
std::string DateTimeToStr(platform::TDateTime value);
std::string DateToStr(platform::TDateTime value);
std::string TimeToStr(platform::TDateTime value);
// Date (in the order of the short date format, year optional, two-digit years through the
// century window), optionally followed by a time "h:n[:s[.z]]" with AM/PM; a time alone
// gives that time on day zero.
platform::TDateTime StrToDateTime(const std::string& text);
platform::TDateTime StrToDateTime(const std::string& text, const FormatSettings& fs);
bool TryStrToDateTime(const std::string& text, platform::TDateTime& value);
bool TryStrToDateTime(const std::string& text, platform::TDateTime& value, const FormatSettings& fs);
platform::TDateTime StrToDate(const std::string& text);
platform::TDateTime StrToDate(const std::string& text, const FormatSettings& fs);

}  // namespace vx::core
