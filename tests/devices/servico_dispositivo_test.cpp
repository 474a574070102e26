// The last error of the small device services keeps a device's bytes whole and readable.
#include "devices/servico_dispositivo.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/exception.h"

namespace vx::devices {
namespace {

class ServicoTeste : public TServicoDispositivo {
 public:
  template <class E>
  int32_t Lanca(const E& e) {
    return Executa("Teste", [&]() -> int32_t { throw e; });
  }
};

TEST(ServicoDispositivo, AnErrorCarryingADevicesBytesIsKeptWholeWithItsControlBytesReadable) {
  ServicoTeste s;
  const std::string resposta("\x02" "E\x00\x16" "9\x03", 6);
  EXPECT_EQ(s.Lanca(platform::Exception("Resposta inválida: " + resposta + " fim\r\nlinha")), -1);
  EXPECT_EQ(s.UltimoErro(), "Resposta inválida: <02>E<00><16>9<03> fim\r\nlinha");
  // A library's error is not shown to the caller at all: its detail goes to the log.
  EXPECT_EQ(s.Lanca(std::runtime_error("de\x1B" "fora")), -1);
  EXPECT_EQ(s.UltimoErro(), "Erro interno ao executar a operação; os detalhes foram registrados no log.");
}

}  // namespace
}  // namespace vx::devices
