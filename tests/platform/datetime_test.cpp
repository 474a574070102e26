/*
 * Checks XSD date-time parsing and formatting, and minute arithmetic on TDateTime. Expected wall
 * times are built from calendar fields, then compared with parsed values as doubles. Instants and
 * IncMinute results are compared as formatted text, so those checks also depend on
 * FormatXsdDateTime being right.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/exception.h"

namespace vx::platform {
namespace {

TDateTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
  return EncodeDateTime(DateParts{y, mo, d, h, mi, s, ms});
}

TEST(XsdDateTime, ZoneIsKeptBesideTheWallTime) {
  struct Case {
    const char* text;
    TDateTime wall;
    bool zone;
    int minutes;
    const char* utc;  // the instant, as FormatXsdDateTime writes it
  } cases[] = {
      {"2026-12-14T13:20:30Z", At(2026, 12, 14, 13, 20, 30), true, 0, "2026-12-14T13:20:30.000"},
      {"2026-12-14T13:20:30+05:30", At(2026, 12, 14, 13, 20, 30), true, 330, "2026-12-14T07:50:30.000"},
      {"2026-12-14T01:20:30.250-03:00", At(2026, 12, 14, 1, 20, 30, 250), true, -180, "2026-12-14T04:20:30.250"},
      {"2026-12-31T23:30:00-14:00", At(2026, 12, 31, 23, 30, 0), true, -840, "2027-01-01T13:30:00.000"},
      {"2024-03-01T00:10:00+01:00", At(2024, 3, 1, 0, 10, 0), true, 60, "2024-02-29T23:10:00.000"},
      {"2026-12-14T13:20:30-00:00", At(2026, 12, 14, 13, 20, 30), true, 0, "2026-12-14T13:20:30.000"},
      {" 2026-12-14T13:20:30 ", At(2026, 12, 14, 13, 20, 30), false, 0, "2026-12-14T13:20:30.000"},
      {"2026-12-14", At(2026, 12, 14, 0, 0, 0), false, 0, "2026-12-14T00:00:00.000"},
  };
  // The instant is the wall time minus the offset: 13:20:30 at +330 minutes gives 07:50:30, and
  // 23:30 at -840 gives 13:30 the next day. Without a zone the minutes stay 0 and UTC() equals the
  // wall time.
  for (const Case& c : cases) {
    TXSDateTime v;
    // ASSERT ends the whole test on a failed parse, so v is not inspected and later rows do not
    // run.
    ASSERT_TRUE(TryParseXsdDateTime(c.text, v)) << c.text;
    EXPECT_DOUBLE_EQ(v.Local, c.wall) << c.text;
    EXPECT_EQ(v.HasZone, c.zone) << c.text;
    EXPECT_EQ(v.ZoneMinutes, c.minutes) << c.text;
    EXPECT_EQ(FormatXsdDateTime(v.UTC()), c.utc) << c.text;
    // The plain reading keeps the wall time and drops the zone, as before.
    TDateTime plain;
    ASSERT_TRUE(TryParseXsdDateTime(c.text, plain)) << c.text;
    EXPECT_DOUBLE_EQ(plain, c.wall) << c.text;
  }
}

TEST(XsdDateTime, ImpossibleTextsAndZonesAreRefused) {
  // The offset needs a sign, two-digit hours, a colon and minutes below 60. Here +15:00 is
  // refused, while -14:00 is accepted above.
  for (const char* text : {"2026-12-14T13:20:30+15:00", "2026-12-14T13:20:30+05:60", "2026-12-14T13:20:30+-1:00",
                           "2026-12-14T13:20:30+0530", "2026-12-14T13:20:30 Z", "2026-02-30T10:00:00Z",
                           "14/12/2026 13:20:30", ""}) {
    TXSDateTime v;
    EXPECT_FALSE(TryParseXsdDateTime(text, v)) << text;
  }
}

TEST(XsdDateTime, WrittenWithItsZone) {
  const TDateTime wall = At(2026, 12, 14, 10, 20, 30);
  EXPECT_EQ(FormatXsdDateTime(TXSDateTime(wall)), "2026-12-14T10:20:30.000");
  // An explicit offset of 0 writes Z, unlike the constructor without an offset, which writes no
  // suffix.
  EXPECT_EQ(FormatXsdDateTime(TXSDateTime(wall, 0)), "2026-12-14T10:20:30.000Z");
  EXPECT_EQ(FormatXsdDateTime(TXSDateTime(wall, -180)), "2026-12-14T10:20:30.000-03:00");
  EXPECT_EQ(FormatXsdDateTime(TXSDateTime(wall, 345)), "2026-12-14T10:20:30.000+05:45");
}

TEST(IncMinute, CrossesDaysYearsAndTheDateOrigin) {
  struct Case {
    TDateTime from;
    int64_t minutes;
    TDateTime to;
  } cases[] = {
      {At(2026, 12, 31, 23, 30, 0), 45, At(2027, 1, 1, 0, 15, 0)},
      {At(2024, 3, 1, 0, 10, 0, 500), -20, At(2024, 2, 29, 23, 50, 0, 500)},
      {At(1899, 12, 30, 1, 0, 0), -120, At(1899, 12, 29, 23, 0, 0)},
      {At(1899, 12, 29, 6, 0, 0), 60, At(1899, 12, 29, 7, 0, 0)},
      {At(1899, 12, 29, 23, 0, 0), 90, At(1899, 12, 30, 0, 30, 0)},
  };
  // Comparing text with three decimals of a second hides tiny rounding differences between the
  // doubles.
  for (const Case& c : cases)
    EXPECT_EQ(FormatXsdDateTime(IncMinute(c.from, c.minutes)), FormatXsdDateTime(c.to))
        << FormatXsdDateTime(c.from) << " " << c.minutes;
  // 23:00 plus 120 minutes would land in year 10000, so it must throw.
  EXPECT_THROW(IncMinute(At(9999, 12, 31, 23, 0, 0), 120), EConvertError);
}

}  // namespace
}  // namespace vx::platform
