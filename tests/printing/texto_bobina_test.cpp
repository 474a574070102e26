// The receipt text helpers: they fix the printed columns of every receipt.
#include <gtest/gtest.h>

#include "printing/escpos/texto_bobina.h"

namespace vx::printing {
namespace {

// The rows pin rules that are easy to break. PadSpace trims the ends, cuts to the width and only
// then turns separators into blanks: "Troco R$|1,00" at 20 leaves 20 - 8 - 4 = 8 blanks.
// QuebraLinhas keeps a blank that still fits before the break and drops one that falls just past
// it. The sign in FormatFloatBr comes from the mask, not the value. Text that is too long keeps
// its left end, even in PadLeft and IntToStrZero.
TEST(TextoBobina, HelpersFixTheColumns) {
  const struct {
    std::string obtido, esperado;
  } casos[] = {
      {PadSpace("Troco R$|1,00", 20), "Troco R$        1,00"},
      // Two separators: 20 - 7 letters = 13 blanks, 6 each and the odd one to the right run.
      {PadSpace("a|bbb|ccc", 20), "a" + std::string(6, ' ') + "bbb" + std::string(7, ' ') + "ccc"},
      {PadSpace("  x|y  ", 6), "x    y"},
      {PadSpace("sem separador", 15), "sem separador  "},
      {PadSpace("Descrição|1,00", 12), "Descrição 1,"},  // cut to 12 first, accents count once
      {QuebraLinhas("texto qualquer", 0), "texto qualquer"},
      {QuebraLinhas("abc def ghi", 9), "abc def \r\nghi"},
      {QuebraLinhas("abc def", 3), "abc\r\ndef"},
      {QuebraLinhas("abcdefghij", 4), "abcd\r\nefgh\r\nij"},
      {QuebraLinhas("ab\ncd ef", 10), "ab\r\ncd ef"},
      {QuebraLinhas("ab\r\ncd", 10), "ab\r\ncd"},
      {QuebraLinhas("ab\r\n\r\ncd", 10), "ab\r\n\r\ncd"},
      {QuebraLinhas("ab\r\n", 10), "ab"},
      {QuebraLinhas("abcd efgh\r\nij", 9), "abcd efgh\r\nij"},
      {QuebraLinhas("abcd efgh  \nij", 9), "abcd efgh\r\nij"},
      {QuebraLinhas("ab cd\nefghijkl", 8), "ab cd\r\nefghijkl"},
      {QuebraLinhas("ÇÃO ÉÊ", 4), "ÇÃO \r\nÉÊ"},
      {FormatFloatBr(1234.5, "-,0.00"), "-1.234,50"},
      {FormatFloatBr(7, "+,0.00"), "+7,00"},
      {FormatFloatBr(1234567.891), "1.234.567,89"},
      {IntToStrZero(12345, 3), "123"},
      {IntToStrZero(7, 3), "007"},
      {PadCenter("ab", 7, '='), "==ab==="},
      {PadCenter("abcdef", 4, '='), "abcd"},
      {PadRight("Ação", 6), "Ação  "},
      {PadRight("abcdef", 3), "abc"},
      {PadLeft("1,00", 6), "  1,00"},
      {PadLeft("abcdef", 3), "abc"},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch. The output shows the two texts but no
  // row number, so search the table for the expected text.
  for (const auto& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

}  // namespace
}  // namespace vx::printing
