/*
 * Checks conversion between text and numbers or dates under the process-wide format settings,
 * whose defaults are Brazilian. The formatting and parsing calls read those shared settings unless
 * a settings object is passed in. Tests that change them use the ProcessSettings fixture, which
 * puts the old ones back so that later tests see the defaults. Parsing is checked both ways: the
 * throwing calls and their Try forms must reject the same texts.
 */
#include "core/settings/format_settings.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace vx::core {
namespace {

using platform::EConvertError;
using platform::EncodeDate;
using platform::EncodeTime;
using platform::TDateTime;

// A TDateTime counts days, with the time of day as the fraction, so the two parts can simply be
// added: noon adds 0.5.
TDateTime At(int y, int m, int d, int h = 0, int n = 0, int s = 0, int ms = 0) {
  return EncodeDate(y, m, d) + EncodeTime(h, n, s, ms);
}

// Puts the process settings back after a test changes them.
class ProcessSettings : public ::testing::Test {
 protected:
  void TearDown() override { SetProcessFormatSettings(saved_); }
  // Filled when the fixture object is built, which happens anew for each test and before its body
  // can change anything.
  FormatSettings saved_ = GetProcessFormatSettings();
};

TEST(FormatSettingsTest, ProcessDefaultsAreTheBrazilianForms) {
  const FormatSettings fs = GetProcessFormatSettings();
  EXPECT_EQ(fs.DecimalSeparator, ',');
  EXPECT_EQ(fs.ThousandSeparator, '.');
  EXPECT_EQ(fs.DateSeparator, '/');
  EXPECT_EQ(fs.TimeSeparator, ':');
  EXPECT_EQ(fs.ShortDateFormat, "dd/mm/yyyy");
  EXPECT_EQ(fs.ShortTimeFormat, "hh:nn:ss");
  EXPECT_EQ(fs.TimeAMString, "");
  EXPECT_EQ(getFormatSettings().DecimalSeparator, ',');
  EXPECT_EQ(getFormatSettings().ThousandSeparator, '.');
}

// The altered short date is what makes RecarregaFormatSettings act. It then restores the date,
// time, currency and list forms together, while the decimal point set here stays.
TEST_F(ProcessSettings, RecarregaRestoresDateAndTimeFormsOnly) {
  FormatSettings broken = GetProcessFormatSettings();
  broken.ShortDateFormat = "M/d/yyyy";
  broken.DateSeparator = '-';
  broken.TimeSeparator = '.';
  broken.CurrencyString = "$";
  broken.DecimalSeparator = '.';
  SetProcessFormatSettings(broken);
  RecarregaFormatSettings();
  const FormatSettings fs = GetProcessFormatSettings();
  EXPECT_EQ(fs.ShortDateFormat, "dd/mm/yyyy");
  EXPECT_EQ(fs.DateSeparator, '/');
  EXPECT_EQ(fs.TimeSeparator, ':');
  EXPECT_EQ(fs.CurrencyString, "R$");
  EXPECT_EQ(fs.ListSeparator, ';');
  EXPECT_EQ(fs.ShortTimeFormat, "hh:nn:ss");
  EXPECT_EQ(fs.LongTimeFormat, "hh:mm:ss");
  EXPECT_EQ(fs.DecimalSeparator, '.');  // not among the forms it restores
  EXPECT_EQ(FormatDateTime("c", At(2025, 5, 23, 14, 5, 9)), "23/05/2025 14:05:09");
}

// The short date is still dd/mm/yyyy, so the call returns without touching anything and the custom
// dash survives.
TEST_F(ProcessSettings, RecarregaLeavesSettingsWithTheRightShortDateAlone) {
  FormatSettings custom = GetProcessFormatSettings();
  custom.DateSeparator = '-';
  SetProcessFormatSettings(custom);
  RecarregaFormatSettings();
  EXPECT_EQ(GetProcessFormatSettings().DateSeparator, '-');
}

// Output stops at 15 significant digits, which hides the binary error of 0.1 + 0.2. A 15-digit
// whole number is written out, while 1e15 would need 16 and switches to an exponent. On the small
// side the switch falls between 0.0001 and 0.00001.
TEST(FormatSettingsTest, FloatToStrGivesTheShortestFormWithTheDecimalComma) {
  const std::pair<double, const char*> cases[] = {
      {1.5, "1,5"},       {-2.25, "-2,25"},   {0, "0"},         {0.1 + 0.2, "0,3"},
      {0.0001, "0,0001"}, {0.00001, "1E-5"},  {1e20, "1E20"},   {1.5e-7, "1,5E-7"},
      {1e15, "1E15"},     {123456789012345.0, "123456789012345"}, {100, "100"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatToStr(value), text) << value;
}

// Blanks around a number are accepted, but thousand separators are not: 1.234,5 fails although
// FormatFloat can produce that form.
TEST(FormatSettingsTest, StrToFloatReadsTheDecimalCommaOnly) {
  const std::pair<const char*, double> good[] = {{"1,5", 1.5}, {" -2,25 ", -2.25}, {"1E3", 1000}, {",5", 0.5},
                                                 {"+7", 7},    {"1,5e-2", 0.015}};
  for (const auto& [text, value] : good) EXPECT_DOUBLE_EQ(StrToFloat(text), value) << text;
  for (const char* bad : {"1.5", "1.234,5", "", " ", "abc", "1,5x", "1E", "-"}) {
    EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
    double v = 0;
    EXPECT_FALSE(TryStrToFloat(bad, v)) << bad;
  }
  // A changed copy is passed as an argument, so the decimal point applies to that call and the
  // process settings stay as they were.
  FormatSettings dot = getFormatSettings();
  dot.DecimalSeparator = '.';
  EXPECT_DOUBLE_EQ(StrToFloat("1.5", dot), 1.5);
  EXPECT_DOUBLE_EQ(StrToFloatDef("x", 9), 9);
}

// Halves round away from zero on the decimal digits: 1.005 is stored slightly below that value,
// yet gives 1,01, and 2.5 gives 3. A result that rounds to zero loses its minus sign. Sections
// split by semicolons serve positive, negative and zero values, and the negative one writes no
// minus of its own. Grouping follows rounding, so 999.999 becomes 1.000,00.
TEST(FormatSettingsTest, FormatFloatPatterns) {
  struct Case {
    const char* pattern;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {",0.00", 1234.5, "1.234,50"},
      {"#,##0.00", 1234567.891, "1.234.567,89"},
      {"##,###,##0.00", 0.5, "0,50"},
      {"0.00", 2.675, "2,68"},
      {"0.00", 1.005, "1,01"},
      {"0.00", -1.005, "-1,01"},
      {"0.00", -0.001, "0,00"},
      {"#0.00", 0, "0,00"},
      {"########0.00", 1234.5, "1234,50"},
      {"0.0000", 1.23456, "1,2346"},
      {"0.##", 1.5, "1,5"},
      {"0.##", 2, "2"},
      {"0", 2.5, "3"},
      {"0.00;(0.00)", -3, "(3,00)"},
      {"0.00;(0.00);'zero'", 0, "zero"},
      {"'R$ '#,##0.00", 10, "R$ 10,00"},
      {"0.00 %", 12.5, "12,50 %"},
      {",0.00", 999.999, "1.000,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
}

// Letters work in either case. The m means month, except right after an hour, where it means
// minutes. The am/pm form writes its own letters, while AMPM takes them from the settings, where
// they are empty, so the text ends in a blank.
TEST(FormatSettingsTest, FormatDateTimeSpecifiers) {
  const TDateTime v = At(2025, 5, 23, 14, 5, 9, 7);  // a Friday
  const std::pair<const char*, const char*> cases[] = {
      {"dd/mm/yyyy hh:nn:ss", "23/05/2025 14:05:09"},
      {"DD/MM/YYYY HH:NN:SS", "23/05/2025 14:05:09"},
      {"hh:mm:ss", "14:05:09"},  // minutes right after the hour
      {"YYMM", "2505"},
      {"d/m/yy", "23/5/25"},
      {"hh:nn:ss.zzz", "14:05:09.007"},
      {"h:nn am/pm", "2:05 pm"},
      {"h:nn AMPM", "2:05 "},
      {"ddd dddd", "sex sexta-feira"},
      {"mmm mmmm", "mai maio"},
      {"'dia' dd", "dia 23"},
      {"ddddd", "23/05/2025"},
      {"c", "23/05/2025 14:05:09"},
      {"t", "14:05:09"},
  };
  for (const auto& [format, text] : cases) EXPECT_EQ(FormatDateTime(format, v), text) << format;
  // At midnight the c format leaves the time out, so a plain date prints without zeros after it.
  EXPECT_EQ(FormatDateTime("c", At(2025, 5, 23)), "23/05/2025");
  // Short numbers take their zeros in front at every width.
  EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn:ss.zzz yy", At(7, 1, 2)), "0007/01/02 00:00:00.000 07");
  // The two-digit year is the remainder by 100, so 987 gives 87, while the four-digit form pads it
  // to 0987.
  EXPECT_EQ(FormatDateTime("yyyy yy zzz", At(987, 12, 31)), "0987 87 000");
  EXPECT_EQ(FormatDateTime("zzz", At(2025, 1, 2, 3, 4, 5, 45)), "045");
  // Day zero of the TDateTime scale is 30 December 1899.
  EXPECT_EQ(DateTimeToStr(0), "30/12/1899");
  EXPECT_EQ(DateTimeToStr(At(2025, 1, 2, 3, 4, 5)), "02/01/2025 03:04:05");
  EXPECT_EQ(DateToStr(v), "23/05/2025");
  EXPECT_EQ(TimeToStr(v), "14:05:09");
}

// The day comes first, so 1/2/2025 is 1 February, and the year 25 is read as 2025. A time alone
// gives just the fraction, on day zero. Impossible dates and hours fail instead of rolling over,
// and an hour without minutes is not accepted as a time.
TEST(FormatSettingsTest, StrToDateTimeReadsTheProcessForms) {
  const std::pair<const char*, TDateTime> good[] = {
      {"23/05/2025 14:05:09", At(2025, 5, 23, 14, 5, 9)},
      {"23/05/2025", At(2025, 5, 23)},
      {" 1/2/2025 7:08 ", At(2025, 2, 1, 7, 8)},
      {"01/02/25", At(2025, 2, 1)},
      {"23/05/2025 14:05:09,250", At(2025, 5, 23, 14, 5, 9, 250)},
      {"14:05:09", EncodeTime(14, 5, 9)},
      {"30/12/1899 00:00:00", 0},
  };
  for (const auto& [text, value] : good) EXPECT_DOUBLE_EQ(StrToDateTime(text), value) << text;
  for (const char* bad : {"2025-05-23", "31/02/2025", "23/05/2025 25:00", "", "abc", "23/05/2025 x", "23/05/2025 14"}) {
    EXPECT_THROW(StrToDateTime(bad), EConvertError) << bad;
    TDateTime v;
    EXPECT_FALSE(TryStrToDateTime(bad, v)) << bad;
  }
  EXPECT_DOUBLE_EQ(StrToDate("23/05/2025"), At(2025, 5, 23));
  // StrToDate refuses text that also carries a time instead of dropping that part.
  EXPECT_THROW(StrToDate("23/05/2025 10:00"), EConvertError);
}

}  // namespace
}  // namespace vx::core
