#pragma once
// What the tests of a driver against a fake printer share: the error of a call as
// "class: message", the end-of-test check that every frame the printer took was well
// formed, with the wire printed when the test failed, and the fixture that puts a driver on
// its own fake printer.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/operador.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/ecf_tipos.h"
#include "support/fake_ecf.h"

namespace vx::fiscalprinter::testing {

// "" when `f` succeeds.
template <class F>
std::string ErroECF(F&& f) {
  try {
    f();
    return "";
  } catch (const platform::Exception& e) {
    return e.ClassName() + ": " + e.Message();
  }
}

inline void ConfereFioECF(const test::ImpressoraFake& impressora) {
  EXPECT_EQ(impressora.Erros(), std::vector<std::string>{});
  if (::testing::Test::HasFailure()) std::cerr << "wire:\n" << impressora.FioHex();
}

// The end of a driver test on a fake printer: no operator script left for the next test, the
// driver gone (its port closed), and the wire checked.
template <class Driver>
void EncerraNaFake(std::unique_ptr<Driver>& driver, const std::unique_ptr<test::ImpressoraFake>& impressora) {
  core::OperadorPergunta().Reset();
  driver.reset();
  if (impressora) ConfereFioECF(*impressora);
}

// A driver of type `Driver` in the test component, talking to a fake printer made by LigaNaFake;
// the wire is checked when the test ends.
template <class Driver>
class DriverNaFake : public ::testing::Test {
 protected:
  // Makes the printer and the driver of the test (LigaNaFake and the family's settings).
  virtual void Liga() = 0;
  void Ativa() {
    Liga();
    driver->Ativar();
  }
  // A new printer with `codec` and `perfil` and the driver on its port, not active: one-second
  // timeout, no pause after a command, no retry.
  void LigaNaFake(std::unique_ptr<test::CodecFake> codec, std::map<std::string, test::RespostaFake> perfil) {
    impressora = std::make_unique<test::ImpressoraFake>(std::move(codec), std::move(perfil));
    driver = std::make_unique<Driver>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    driver->SetRetentar(false);
  }
  void TearDown() override { EncerraNaFake(driver, impressora); }
  size_t Quantos() const { return impressora->Comandos().size(); }

  ComponenteTeste componente;
  std::unique_ptr<test::ImpressoraFake> impressora;
  std::unique_ptr<Driver> driver;
};

}  // namespace vx::fiscalprinter::testing
