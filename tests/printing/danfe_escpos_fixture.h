#pragma once
// The receipt DANFE printer on a receipt printer whose buffer is captured entry by entry,
// the fixture NFC-e, and the golden files of the captured tag text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "devices/posprinter/pos_printer.h"
#include "invoice/component/zuzi_nfe.h"
#include "invoice/model/nfe_modelo.h"
#include "platform/datetime.h"
#include "printing/escpos/danfe_escpos.h"
#include "support/test_support.h"

namespace vx::printing::test_escpos {

inline platform::Currency Reais(double v) { return platform::Currency::FromDouble(v); }

inline platform::TDateTime Momento(int dia, int hora, int minuto, int segundo) {
  return platform::EncodeDateTime({2024, 5, dia, hora, minuto, segundo, 0});
}

inline invoice::TDetCollectionItem& NovoItem(invoice::TNFe& nfe, const std::string& cProd, const std::string& xProd,
                                             double qCom, const std::string& uCom, double vUnCom, double vProd) {
  auto& det = nfe.Det.New();
  det.Prod.nItem = nfe.Det.Count();
  det.Prod.cProd = cProd;
  det.Prod.cEAN = "SEM GTIN";
  det.Prod.xProd = xProd;
  det.Prod.qCom = Reais(qCom);
  det.Prod.uCom = uCom;
  det.Prod.vUnCom = vUnCom;
  det.Prod.vProd = Reais(vProd);
  return det;
}

// An authorised NFC-e of homologation: three items, a discount on the first, cash and an
// instant payment with change, no buyer.
inline void NotaFixture(invoice::TNFe& nfe) {
  nfe.infNFe.SetID("NFe35240512345678000195650010000001231000001234");
  nfe.infNFe.Versao = 4.0;
  auto& e = nfe.Emit;
  e.CNPJCPF = "12345678000195";
  e.xNome = "MERCADINHO EXEMPLO LTDA";
  e.xFant = "MERCADINHO EXEMPLO";
  e.IE = "110042490114";
  auto& end = e.EnderEmit;
  end.xLgr = "RUA DAS FLORES";
  end.nro = "100";
  end.xCpl = "LOJA 2";
  end.xBairro = "CENTRO";
  end.xMun = "SAO PAULO";
  end.UF = "SP";
  end.CEP = 1001000;
  end.fone = "1133334444";
  auto& ide = nfe.Ide;
  ide.cUF = 35;
  ide.modelo = 65;
  ide.serie = 1;
  ide.nNF = 123;
  ide.dEmi = Momento(10, 14, 30, 0);
  ide.tpEmis = invoice::TdfeTipoEmissao::teNormal;
  ide.tpAmb = invoice::TdfeTipoAmbiente::taHomologacao;
  NovoItem(nfe, "001", "ARROZ TIPO 1 5KG", 2, "UN", 25.9, 51.8).Prod.vDesc = Reais(1.8);
  NovoItem(nfe, "002", "FEIJAO CARIOCA", 1.5, "KG", 8, 12);
  NovoItem(nfe, "003", "OLEO DE SOJA REFINADO GARRAFA PET 900ML MARCA EXEMPLO", 1, "UN", 7.5, 7.5);
  auto& tot = nfe.Total.ICMSTot;
  tot.vProd = Reais(71.3);
  tot.vDesc = Reais(1.8);
  tot.vNF = Reais(69.5);
  tot.vTotTrib = Reais(9.75);
  auto& dinheiro = nfe.pag.New();
  dinheiro.tPag = invoice::TdfeFormaPagamento::fpDinheiro;
  dinheiro.vPag = Reais(50);
  auto& pix = nfe.pag.New();
  pix.tPag = invoice::TdfeFormaPagamento::fpPagamentoInstantaneo;
  pix.vPag = Reais(30);
  nfe.pag.vTroco = Reais(10.5);
  nfe.procNFe.nProt = "135240000012345";
  nfe.procNFe.dhRecbto = Momento(10, 14, 30, 5);
  nfe.infNFeSupl.urlChave = "www.fazenda.sp.gov.br/nfce/consulta";
  nfe.infNFeSupl.qrCode = "QR-NFCE-123";
}

// A 48- (or 42-) column Epson printer on the null port, the DANFE printer linked to it and
// to an invoice component, and every buffer entry captured as it is added.
class DanfeEscposTest : public ::testing::Test {
 protected:
  void SetUp() override {
    printer = std::make_shared<devices::TZUZiPosPrinter>();
    printer->SetModelo(devices::ppEscPosEpson);
    printer->SetPorta("NULL");
    printer->Buffer().OnChange = [this] { entradas.push_back(printer->Buffer().Linhas().back()); };
    danfe = std::make_shared<TZUZiNFeDANFeESCPOS>();
    danfe->SetPosPrinter(printer);
    danfe->SetZUZiNFE(&componente);
    // The factory's settings of the receipt DANFE.
    danfe->CasasDecimais().Formato = TDetFormato::tdetMascara;
    danfe->CasasDecimais().MaskqCom = "###,###,###,##0.00##";
    danfe->CasasDecimais().MaskvUnCom = "###,###,###,##0.00##";
    danfe->ViaConsumidor = true;
    danfe->ImprimeTributos = TdfeTributos::trbSeparadamente;
    danfe->SetImprimeEmUmaLinha(true);
    danfe->Sistema = "Vexoll WS Local";
    NotaFixture(nfe);
  }

  // The captured entries: one per line, an inner CR LF shown as "¶" and a line break.
  std::string Texto() const {
    std::string r;
    for (const auto& e : entradas) {
      std::string s = e;
      for (std::size_t p = 0; (p = s.find("\r\n", p)) != std::string::npos; p += 3) s.replace(p, 2, "¶\n");
      r += s + "\n";
    }
    return r;
  }

  // The captured text against tests/fixtures/printing/<nome>; VX_ATUALIZAR_GOLDEN=1 rewrites it.
  void ConfereGolden(const std::string& nome) const {
    const std::string caminho = VX_SOURCE_DIR + "/tests/fixtures/printing/" + nome;
    if (const char* a = std::getenv("VX_ATUALIZAR_GOLDEN"); a && std::string(a) == "1") test::WriteFile(caminho, Texto());
    EXPECT_EQ(Texto(), test::ReadFile(caminho)) << nome;
  }

  bool Contem(const std::string& trecho) const { return Texto().find(trecho) != std::string::npos; }

  invoice::TZUZiNFe componente;
  invoice::TNFe nfe;
  std::shared_ptr<devices::TZUZiPosPrinter> printer;
  std::shared_ptr<TZUZiNFeDANFeESCPOS> danfe;
  std::vector<std::string> entradas;
};

}  // namespace vx::printing::test_escpos
