// Cheque printing, the CMC-7 reading, the drawer, the paper and the operator's name.
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "core/functions.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "platform/escala_tempo.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Fifteen numbers in the order of TPosicaoCheque's fields. It serves when the file is missing or
// has no usable "000" line.
const char* const kEpsonPosChequePadrao = "840,290,500,330,14,19,37,840,476,240,150,840,205,840,247";

// The fifteen fields of a bank's layout, as the characters of its value without commas.
struct TPosicaoCheque {
  // The order matters: the file's numbers are cut in this sequence, the first four 3 characters
  // wide, the next three 2, the last eight 3, 42 in all.
  std::string tox, toy, citx, city, daof, moof, yoff, addx, addy, valx, valy, fexx, fexy, sex, sey;
};

// Reads lines of the form bank=numbers. A file that cannot be opened yields no lines and so the
// default layout, and a bank listed twice keeps its last line.
TPosicaoCheque EpsonPosicaoCheque(const std::string& arquivo, const std::string& Banco) {
  std::map<std::string, std::string> layouts;
  std::ifstream in(arquivo);
  for (std::string linha; std::getline(in, linha);) {
    const size_t igual = linha.find('=');
    if (igual == std::string::npos) continue;
    layouts[platform::Trim(linha.substr(0, igual))] = platform::Trim(linha.substr(igual + 1));
  }
  if (layouts["000"].empty()) layouts["000"] = kEpsonPosChequePadrao;
  std::string banco = platform::Trim(Banco);
  // Bank codes are compared with three digits: "1" becomes "001", and an empty bank becomes "000",
  // the general layout.
  if (banco.size() < 3) banco.insert(0, 3 - banco.size(), '0');
  std::string valor = layouts.count(banco) != 0 && !layouts[banco].empty() ? layouts[banco] : layouts["000"];
  // The commas only help the reader of the file. Fields are cut by width, so a position below 100
  // needs its leading zero ("090"), or all the fields after it shift.
  std::erase(valor, ',');
  // Padding keeps substr from raising on a short layout, whose missing fields become blanks.
  valor.resize(45, ' ');
  TPosicaoCheque p;
  size_t pos = 0;
  // With the default layout this gives tox 840, toy 290, citx 500, city 330, daof 14, moof 19,
  // yoff 37, addx 840, and so on to sey 247.
  for (auto [campo, largura] : {std::pair{&p.tox, 3}, {&p.toy, 3}, {&p.citx, 3}, {&p.city, 3}, {&p.daof, 2},
                                {&p.moof, 2}, {&p.yoff, 2}, {&p.addx, 3}, {&p.addy, 3}, {&p.valx, 3}, {&p.valy, 3},
                                {&p.fexx, 3}, {&p.fexy, 3}, {&p.sex, 3}, {&p.sey, 3}}) {
    *campo = valor.substr(pos, largura);
    pos += largura;
  }
  return p;
}

}  // namespace

void DUVIvUZEEpson::ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor,
                                  const std::string& Favorecido,
                                  const std::string& Cidade, platform::TDateTime Data, const std::string& Observacao) {
  // Reporting success for a cheque that was never printed would be worse than refusing it.
  if (!fsImprimeCheque) {
    DUVIvUZEClass::ImprimeCheque(Banco, Valor, Favorecido, Cidade, Data, Observacao);
    return;
  }
  const TPosicaoCheque p = EpsonPosicaoCheque(fsArquivoPosCheque, Banco);
  Envia("0502");
  // Both groups of positions go out before EE10, which carries the cheque's own data.
  Envia("EE18", "0000", {"01", p.valx, p.valy, p.fexx, p.fexy, p.sex, p.sey});
  Envia("EE1A", "0001", {"01", p.tox, p.toy, p.citx, p.city, p.daof, p.moof, p.yoff, p.addx, p.addy});
  // Filled by hand instead of through Envia, because the amount and the date need the command
  // object's own conversions.
  fsEpsonComando.SetComando("EE10");
  fsEpsonComando.SetExtensao("0000");
  fsEpsonComando.AddParamString("01");
  fsEpsonComando.AddParamDouble(fpDecimaisPreco, Valor);
  fsEpsonComando.AddParamString(Favorecido.substr(0, 40));
  fsEpsonComando.AddParamString(Cidade.substr(0, 30));
  fsEpsonComando.AddParamString(Observacao);
  fsEpsonComando.AddParamString("");
  fsEpsonComando.AddParamDateTime('D', Data);
  EnviaComando("");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Envia("0001");
  // The printer reports the cheque's end; the device time-out bounds the wait.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::MsEscalados(int64_t{std::max(1, GetTimeOut())} * 1000));
  // Waits while bit 200h is set and 400h is clear: status 0200h goes on waiting, 0600h or 0000h
  // ends it.
  while ((fsEpsonResposta.StatusPrinter() & 0x200) != 0 && (fsEpsonResposta.StatusPrinter() & 0x400) == 0) {
    if (std::chrono::steady_clock::now() > limite) throw EZUZiECFTimeOut(FormataModelo("Impressora %s não está respondendo"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Envia("0001");
    // Second way out: both bits of 60h clear in the fiscal status end the wait, whatever the
    // printer status says.
    if ((fsEpsonResposta.StatusFiscal() & 0x60) == 0) break;
  }
}

void DUVIvUZEEpson::CancelaImpressaoCheque() {
  if (!fsImprimeCheque) return;
  Envia("EE12");
  ZeraCache(true);
}

bool DUVIvUZEEpson::GetChequePronto() {
  Envia("0001");
  // Both bits must be set: 0060h is ready, 0040h is not.
  return (fsEpsonResposta.StatusPrinter() & 0x60) == 0x60;
}

std::string DUVIvUZEEpson::LeituraCMC7() {
  // The flag comes from field 14 of the 090A answer, read at activation. Without it the base class
  // decides.
  if (!fsLeituraCMC7) return DUVIvUZEClass::LeituraCMC7();
  Envia("0721", nullptr, {"1", "N", "N"});
  Envia("0001");
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::MsEscalados(int64_t{std::max(1, GetTimeOut())} * 1000));
  // Here both bits keep the wait going: 0600h waits, while 0200h or 0400h ends it. Bit 10h, tested
  // after each new status, ends it as well.
  while ((fsEpsonResposta.StatusPrinter() & 0x600) == 0x600) {
    if (std::chrono::steady_clock::now() > limite) throw EZUZiECFTimeOut(FormataModelo("Impressora %s não está respondendo"));
    Envia("0001");
    if ((fsEpsonResposta.StatusPrinter() & 0x10) != 0) break;
  }
  Envia("0724");
  // Copied before 0722 is sent, since that answer replaces this one in the shared object.
  const std::string r = fsEpsonResposta.Param(0);
  Envia("0722");
  return r;
}

void DUVIvUZEEpson::AbreGaveta() {
  Envia("0707", "0000");
  Envia("0707", "0001");
}

bool DUVIvUZEEpson::GetGavetaAberta() {
  Envia("0708");
  return fsEpsonResposta.Param(0) == "S";
}

void DUVIvUZEEpson::CortaPapel(bool /*CorteParcial*/) {
  Envia("0702");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void DUVIvUZEEpson::PulaLinhas(int32_t NumLinhas) {
  // Zero stands for the configured number of lines between coupons.
  Envia("0701", nullptr, {std::to_string(NumLinhas == 0 ? fsLinhasEntreCupons : NumLinhas)});
}

void DUVIvUZEEpson::IdentificaOperador(const std::string& Nome) {
  std::string atual;
  try {
    Envia("0551");
    atual = platform::UpperAscii(platform::Trim(fsEpsonResposta.Param(0)));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): an unknown operator is replaced
  }
  // The comparison ignores case and outer blanks. When the current name could not be read it is
  // empty, so any name that is not blank is sent.
  if (platform::UpperAscii(platform::Trim(Nome)) == atual) return;
  try {
    Envia("0550", "0001", {Nome.substr(0, 20)});
    // The printer answers again once the name is stored; the device time-out bounds the wait.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::MsEscalados(int64_t{std::max(1, GetTimeOut())} * 1000));
    // Running into the limit is not an error: the method just returns.
    while (std::chrono::steady_clock::now() <= limite) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      try {
        // The coupon number serves only as a probe; a value that is not empty shows the printer is
        // answering again.
        if (!GetNumCupom().empty()) break;
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): asked again until the limit
      }
    }
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): naming the operator never stops a sale
  }
}

}  // namespace vx::fiscalprinter
