#include "fiscalprinter/drivers/daruma.h"

#include <gtest/gtest.h>

#include "fiscalprinter/driver/driver_teste.h"
#include "platform/text.h"

namespace vx::fiscalprinter::testing {
namespace daruma_casos {

std::string HexDaruma(const std::string& bytes) { return platform::BytesToHex(bytes); }

TEST(DarumaQuadro, FramesCleaningRegistersAndTexts) {
  ComponenteTeste componente(false);
  DUVIvUZEDaruma driver(&componente);
  struct Caso {
    const char* nome;
    std::string cmd, quadro;
  };
  const Caso quadros[] = {
      {"register 82: FS + exclusive-or", "\x1CR\xC8" "082", "1C52C8303832BC"},
      {"check byte 1Ch is followed by 00h", "\x1C" "AA", "1C41411C00"},
      {"check byte FS gets 00h", std::string("\x1C\x1C\x1C", 3), "1C1C1C1C00"},
      {"GS ACK: check byte, never 00h", "\x1D\x06", "1D061B"},
      {"ESC: CR and no check byte", "\x1B\xC3", "1BC30D"},
      {"GS ENQ: CR", "\x1D\x05", "1D050D"},
      {"empty", "", ""},
  };
  for (const auto& c : quadros) EXPECT_EQ(HexDaruma(driver.PreparaCmd(c.cmd)), c.quadro) << c.nome;

  const std::pair<std::string, std::string> limpos[] = {
      {"xx::10043 texto\r", ":10043 texto\r"},
      {"\x06::10043", ""},
      {"\r:10043", ""},
      {"sem dois pontos\r", ""},
  };
  for (const auto& [bruto, limpo] : limpos) EXPECT_EQ(DUVIvUZEDaruma::LimpaRetorno(bruto), limpo) << bruto;
  EXPECT_EQ(DUVIvUZEDaruma::LimpaChr0(std::string("a\0b", 3)), "a b");

  EXPECT_EQ(DUVIvUZEDaruma::ErroEstendidoTexto(40), "Índice inválido");
  EXPECT_EQ(DUVIvUZEDaruma::ErroEstendidoTexto(184), "Parâmetro só pode ser \"A\" ou \"T\"");
  for (int c : {0, 181, 250, 302}) EXPECT_EQ(DUVIvUZEDaruma::ErroEstendidoTexto(c), "Erro não documentado") << c;
  EXPECT_EQ(DescricaoRetornoDaruma(9, 40), "Índice inválido");
  EXPECT_EQ(DescricaoRetornoDaruma(0, 2), "Erro não catalogado!");
}

}  // namespace daruma_casos
}  // namespace vx::fiscalprinter::testing
