#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vx::platform {
namespace {

TEST(TextEncoding, DecodeUtf8ByRules) {
  struct Case {
    const char* bytes;
    size_t strictLen, shapeLen;
    char32_t shapeCp;  // the code point under Shape when it decodes
  } cases[] = {
      {"A", 1, 1, U'A'},
      {"\xC3\xA9", 2, 2, 0xE9},
      {"\xE2\x82\xAC", 3, 3, 0x20AC},
      {"\xF0\x9F\x98\x80", 4, 4, 0x1F600},
      {"\xE0\x82\x80", 0, 3, 0x80},          // overlong
      {"\xED\xA0\x80", 0, 3, 0xD800},        // surrogate half
      {"\xF4\x90\x80\x80", 0, 4, 0x110000},  // past U+10FFFF
      {"\xC0\x80", 0, 0, 0},                 // lead byte of overlong forms only
      {"\xF5\x80\x80\x80", 0, 0, 0},
      {"\xE2\x82", 0, 0, 0},  // cut short
      {"\xC3" "A", 0, 0, 0},  // no continuation byte
      {"\x80", 0, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string_view text(c.bytes);
    char32_t cp = 0;
    EXPECT_EQ(DecodeUtf8(text, 0, cp), c.strictLen) << testing::PrintToString(text);
    if (c.strictLen) {
      EXPECT_EQ(cp, c.shapeCp);
    }
    EXPECT_EQ(DecodeUtf8(text, 0, cp, Utf8Rules::Shape), c.shapeLen) << testing::PrintToString(text);
    if (c.shapeLen) {
      EXPECT_EQ(cp, c.shapeCp);
    }
  }
}

TEST(TextEncoding, StrayBytesStandForThemselves) {
  const std::string text = "a\xE9\xE2\x82\xAC\xED\xA0\x80";
  size_t i = 0;
  bool stray = false;
  std::vector<std::pair<char32_t, bool>> read;
  while (i < text.size()) {
    const char32_t cp = NextUtf8(text, i, Utf8Rules::Strict, &stray);
    read.emplace_back(cp, stray);
  }
  EXPECT_EQ(read, (std::vector<std::pair<char32_t, bool>>{
                      {U'a', false}, {0xE9, true}, {0x20AC, false}, {0xED, true}, {0xA0, true}, {0x80, true}}));
  EXPECT_EQ(Utf8ToCodePoints(text), U"a\u00E9\u20AC\u00ED\u00A0\u0080");
  EXPECT_EQ(Utf8ToCodePoints(text, Utf8Rules::Shape), (std::u32string{U'a', 0xE9, 0x20AC, 0xD800}));
}

TEST(TextEncoding, CodePointsBackToUtf8) {
  const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  EXPECT_EQ(Utf8ToCodePoints(text), U"A\u00E9\u20AC\U0001F600");
  EXPECT_EQ(CodePointsToUtf8(Utf8ToCodePoints(text)), text);
  std::string out = "x";
  AppendUtf8(out, 0x7FF);
  AppendUtf8(out, 0x800);
  EXPECT_EQ(out, "x\xDF\xBF\xE0\xA0\x80");
}

TEST(TextEncoding, RoundTripThroughThePageKeepsWhatItHolds) {
  // Whatever the text, the trip gives what the page makes of it; texts the page holds come
  // back as they were.
  const std::pair<std::string, std::string> cases[] = {
      {"a\xC3\xA9\xC3\xBF\xC2\xA0\xC2\xBFz", "a\xC3\xA9\xC3\xBF\xC2\xA0\xC2\xBFz"},
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},                  // the euro, at 0x80 of the page
      {"\xC2\x9F", "?"},                                 // a C1 control the page has not
      {"\xF0\x9F\x98\x80", "?"},                         // outside the page
      {"\xC3\x28", AnsiToUtf8(Utf8ToAnsi("\xC3\x28"))},  // not UTF-8: as the page reads it
      {"x\xC3", AnsiToUtf8(Utf8ToAnsi("x\xC3"))},
      {"\xC2\xC3\xA9", AnsiToUtf8(Utf8ToAnsi("\xC2\xC3\xA9"))},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(AnsiRoundTrip(text), expected) << text;
    EXPECT_EQ(AnsiRoundTrip(text), AnsiToUtf8(Utf8ToAnsi(text))) << text;
    EXPECT_EQ(SurvivesAnsi(text), text == expected) << text;
  }
}

// Long ASCII runs, the page's own letters, characters it lacks and bytes that are not UTF-8, at
// every place of a text: to the page's bytes, and told well-formed or not.
TEST(TextEncoding, ToThePageAndWellFormedness) {
  const struct {
    std::string Texto, Pagina;
    bool Valido;
  } casos[] = {
      {"abcdefghijklmnopq", "abcdefghijklmnopq", true},
      {"abcdefgh\xC3\xA9\xC3\xA7ijklmnop\xC2\xA0", "abcdefgh\xE9\xE7ijklmnop\xA0", true},
      {"\xC2\x80\xC2\x9F\xC2\xBF", "??\xBF", true},
      {"\xE2\x82\xAC\xC5\x93\xF0\x9F\x98\x80", "\x80\x9C?", true},
      {"12345678\xC3", "12345678\xC3", false},
      {"\xC3(", "\xC3(", false},
      {"\xC1\xBF\xED\xA0\x80", "\xC1\xBF\xED\xA0\x80", false},
      {"\xDF\xBF\xE0\xA0\x80", "??", true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Utf8ToAnsi(c.Texto), c.Pagina) << c.Texto;
    std::string junto = "\xC3\xA9 ";
    AppendUtf8AsAnsi(junto, c.Texto);
    EXPECT_EQ(junto, "\xC3\xA9 " + c.Pagina) << c.Texto;
    EXPECT_EQ(IsValidUtf8(c.Texto), c.Valido) << c.Texto;
  }
}

}  // namespace
}  // namespace vx::platform
