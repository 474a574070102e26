#pragma once
// Every fiscal printer family as the value tests drive it: the service's model, its fake from
// the test kit with a healthy profile, a tax rate and a payment form the fake knows, and the
// price and payment one digit past the family's fields of fixed width.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/fake_dataregis.h"
#include "support/fake_ecf.h"
#include "support/fake_fiscnet.h"
#include "support/fake_icash.h"
#include "support/fake_mecaf.h"
#include "support/fake_ncr.h"
#include "support/fake_quattro.h"
#include "support/fake_schalter.h"
#include "support/fake_sweda.h"
#include "support/fake_swedastx.h"
#include "support/fake_urano.h"
#include "support/fake_yanco.h"

namespace vx::fiscalprinter::testing::familias_fake {

using Liga = std::function<std::unique_ptr<test::ImpressoraFake>()>;

template <class... A>
inline Liga Fake(std::unique_ptr<test::CodecFake> (*codec)(A...), std::map<std::string, test::RespostaFake> perfil,
          A... a) {
  auto p = std::make_shared<std::map<std::string, test::RespostaFake>>(std::move(perfil));
  return [=] { return std::make_unique<test::ImpressoraFake>(codec(a...), *p); };
}

struct Familia {
  std::string nome;
  std::string modelo;
  Liga liga;
  std::string aliquota;
  std::string forma;
  // A price and a payment one digit past the family's fields of fixed width; empty for a field
  // of free width, which holds them (only an amount past the money limit is refused there).
  std::string preco = "99999999.99";
  std::string pagamento = "9999999999999.99";
  std::function<void(test::ImpressoraFake&)> prepara = {};
};

inline test::RespostaFake Dados(const std::string& dados) { return test::RespostaCampoFake(dados); }

inline const std::vector<Familia>& Familias() {
  // Daruma's fakes hold no payment form: "DINHEIRO" at "01" (MFD) or "A" (FS-345).
  const auto dinheiroMFD = [](test::ImpressoraFake& i) { i.Responde("REG126", Dados("DINHEIRO       ")); };
  const auto dinheiroFS345 = [](test::ImpressoraFake& i) {
    std::string ee(997, ' ');
    ee.replace(708, 9, "XDINHEIRO");
    i.Responde("1BEE", Dados(ee));
  };
  static const std::vector<Familia> f = {
      {"Epson", "ecfEpson", Fake(test::CodecEpson, test::PerfilEpsonSaudavel()), "F1", "1"},
      {"EscECF", "ecfEscECF", Fake(test::CodecEscECF, test::PerfilEscECF("EPSON")), "T01", "01", "", ""},
      {"Daruma MFD", "ecfDaruma", Fake(test::CodecDaruma, test::PerfilDarumaMACH1(), true), "F1", "01",
       "99999999.99", "9999999999999.99", dinheiroMFD},
      {"Daruma FS345", "ecfDaruma", Fake(test::CodecDaruma, test::PerfilDarumaFS345(), false), "F1", "A",
       "99999999.99", "9999999999999.99", dinheiroFS345},
      {"Bematech", "ecfBematech", Fake(test::CodecBematech, test::PerfilBematechClassico(), false), "T01", "01"},
      {"Bematech MFD", "ecfBematech", Fake(test::CodecBematech, test::PerfilBematechMFD(), true), "T01", "01"},
      {"Quattro", "ecfQuattro", Fake(test::CodecQuattro, test::PerfilQuattro()), "T01", "01"},
      {"Sweda", "ecfSweda", Fake(test::CodecSweda, test::PerfilSweda('C', "1.2")), "T01", "01"},
      {"DataRegis", "ecfDataRegis", Fake(test::CodecDataRegis, test::PerfilDataRegis05()), "18", "00"},
      {"Urano", "ecfUrano", Fake(test::CodecUrano, test::PerfilUrano()), "18", "00"},
      // Prices of 11 digits and payments of 15.
      {"Mecaf", "ecfMecaf", Fake(test::CodecMecaf, test::PerfilMecaf("V510.00")), "18", "01", "2000000000",
       "200000000000000"},
      {"Schalter", "ecfSchalter", Fake(test::CodecSchalter, test::PerfilSchalter("3.10")), "18", "01"},
      {"NCR", "ecfNCR", Fake(test::CodecNCR, test::PerfilNCR()), "F", "01", "", ""},
      {"FiscNET", "ecfFiscNET", Fake(test::CodecFiscNET, test::PerfilFiscNET()), "T01", "1", "", ""},
      {"SwedaSTX", "ecfSwedaSTX", Fake(test::CodecSwedaSTX, test::PerfilSwedaSTX()), "T01", "01", "", ""},
      {"ICash", "ecfICash", Fake(test::CodecICash, test::PerfilICash()), "T18", "01"},
      {"Yanco", "ecfYanco", Fake(test::CodecYanco, test::PerfilYanco()), "FF", "01"},
  };
  return f;
}

}  // namespace vx::fiscalprinter::testing::familias_fake
