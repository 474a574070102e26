/*
 * Pins down the byte-level text helpers: trimming, ASCII case, hex both ways and the display of
 * control bytes.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace vx::platform {
namespace {

TEST(Text, TrimTakesEveryControlCharacterAndSpace) {
  EXPECT_EQ(Trim(" \t\r\n a b \x01"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(TrimChars("\t a \r", " \t"), "a \r");
  EXPECT_EQ(Trim("\xC3\xA9 "), "\xC3\xA9");  // UTF-8 bytes are never blanks
}

TEST(Text, CaseTouchesAsciiLettersOnly) {
  EXPECT_EQ(UpperAscii("aç-z"), "Aç-Z");
  EXPECT_EQ(LowerAscii("AÇ-Z"), "aÇ-z");
  EXPECT_TRUE(SameText("Porta", "pORTA"));
  EXPECT_FALSE(SameText("porta", "port"));
  EXPECT_FALSE(SameText("ç", "Ç"));
  EXPECT_TRUE(StartsWithText("COM3", "com"));
  EXPECT_FALSE(StartsWithText("CO", "com"));
}

TEST(Text, HexBothWays) {
  // The length is given because the leading NUL would otherwise end the string at once.
  const std::string bytes("\x00\x7F\x80\xFF", 4);
  EXPECT_EQ(BytesToHex(bytes), "007F80FF");
  EXPECT_EQ(BytesToHex(bytes, false), "007f80ff");
  std::string out = "kept";
  EXPECT_TRUE(HexToBytes("007f80FF", out));
  EXPECT_EQ(out, bytes);
  // An odd length, then a bad second digit, then a bad first one; each must leave the output as it
  // was.
  for (const char* bad : {"0", "0g", "zz00"}) {
    out = "kept";
    EXPECT_FALSE(HexToBytes(bad, out)) << bad;
    EXPECT_EQ(out, "kept");
  }
}

TEST(Text, ControlBytesAreShownAsTheirHexBetweenAngleBrackets) {
  // The literal is split because b is a hex digit and would join the \x00 escape.
  const std::string texto("a\x00" "b\x16\x7F\t\r\n\xC3\xA9", 10);
  EXPECT_EQ(ShowControlBytes(texto), "a<00>b<16><7F>\t\r\n\xC3\xA9");
  EXPECT_EQ(ShowControlBytes(ShowControlBytes(texto)), ShowControlBytes(texto));
  EXPECT_EQ(ShowControlBytes(""), "");
}

}  // namespace
}  // namespace vx::platform
