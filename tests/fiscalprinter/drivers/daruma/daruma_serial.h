#pragma once
// The Daruma driver against the fake printers of the three families on a pseudo-terminal:
// activation, scripted answers and the commands the printer received.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/operador.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "platform/text.h"
#include "support/fake_ecf.h"

namespace vx::fiscalprinter::testing {

// The driver with the printer's column count open to the tests.
class DarumaTestavel : public DUVIvUZEDaruma {
 public:
  using DUVIvUZEDaruma::DUVIvUZEDaruma;
  void SetColunas(int32_t c) { fpColunas = c; }
};

enum class DarumaFamilia { MACH1, FS2000, FS345 };

class DarumaSerial : public ::testing::Test {
 protected:
  // `mudancas` replace answers of the family's profile (another model or firmware).
  void Liga(DarumaFamilia f, const std::map<std::string, std::string>& mudancas = {}) {
    auto perfil = f == DarumaFamilia::MACH1    ? test::PerfilDarumaMACH1()
                  : f == DarumaFamilia::FS2000 ? test::PerfilDarumaFS2000()
                                               : test::PerfilDarumaFS345();
    for (const auto& [codigo, dados] : mudancas) perfil[codigo] = Dados(dados);
    impressora = std::make_unique<test::ImpressoraFake>(test::CodecDaruma(f == DarumaFamilia::MACH1), perfil);
    driver = std::make_unique<DarumaTestavel>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    driver->SetOnGravarLog([this](const std::string& linha, bool&) { log.push_back(linha); });
    driver->SetOnMsgPoucoPapel([this](DUVIvUZEClass&) { ++poucoPapel; });
    core::OperadorPergunta().Set(
        [](const std::string&, const std::string&, core::TOperadorBotoes) { return core::TOperadorResposta::orNao; });
  }
  void Ativa(DarumaFamilia f, const std::map<std::string, std::string>& mudancas = {}) {
    Liga(f, mudancas);
    driver->Ativar();
  }
  void TearDown() override { EncerraNaFake(driver, impressora); }
  static test::RespostaFake Retorno(const std::string& digitos) {
    test::RespostaFake r;
    r.Retorno = digitos;
    return r;
  }
  static test::RespostaFake Dados(const std::string& dados) {
    test::RespostaFake r;
    r.Campos = {dados};
    return r;
  }
  // Code and hexadecimal parameter of each command sent since `desde`.
  std::vector<std::string> Enviados(size_t desde) const {
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      r.push_back(cmds[i].Codigo + (cmds[i].Campos.empty() || cmds[i].Campos[0].empty()
                                        ? ""
                                        : " " + platform::BytesToHex(cmds[i].Campos[0])));
    return r;
  }

  ComponenteTeste componente;
  std::unique_ptr<test::ImpressoraFake> impressora;
  std::unique_ptr<DarumaTestavel> driver;
  std::vector<std::string> log;
  int poucoPapel = 0;
};

}  // namespace vx::fiscalprinter::testing
