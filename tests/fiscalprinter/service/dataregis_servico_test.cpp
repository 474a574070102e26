// The DataRegis driver as the POS reaches it: IVexollECFWS over loopback HTTP, the printer
// played by the fake DataRegis printer (firmware 05) on a pseudo-terminal.
#include <gtest/gtest.h>

#include <set>

#include "core/settings/paths.h"
#include "fiscalprinter/drivers/nao_fiscal_teste.h"
#include "fiscalprinter/service/venda_soap.h"
#include "support/fake_dataregis.h"

namespace vx::fiscalprinter::testing {
namespace dataregis_servico {

// Runs the DataRegis driver through SOAP calls and checks what reaches the fake printer and what
// the driver writes to its state file. Each test activates first, then notes the printer's command
// count before a step and passes it to Comandos, which returns the non-read commands sent since.
// Estado reads the state file as it stands at that moment, so a test must call it again after the
// driver moves on.
class ServicoDataRegis : public ServicoImpressoraFake {
 protected:
  ServicoDataRegis() : ServicoImpressoraFake(test::CodecDataRegis(), test::PerfilDataRegis05()) {}
  std::string Ativa() { return AtivaSemPausa("ecfDataRegis", 0, "", 2); }
  // The commands since `desde`, status, identification and table requests left out.
  std::vector<std::string> Comandos(size_t desde) const {
    static const std::set<std::string> leituras = {"R", "l", "p", "m", "L", "q", "W", "d", "C"};
    std::vector<std::string> r;
    const auto cmds = impressora.Comandos();
    // `desde` is an earlier command count, hence the index of the first newer command; with
    // nothing new the result is empty. A command outside `leituras` must carry at least one field,
    // because Campos[0] is joined to its code.
    for (size_t i = desde; i < cmds.size(); ++i)
      if (!leituras.count(cmds[i].Codigo)) r.push_back(cmds[i].Codigo + cmds[i].Campos[0]);
    return r;
  }
  static IniNaoFiscal Estado() { return IniNaoFiscal::Le(core::GetPathAtual() + "/ZUZiECFDataRegis001.ini"); }
};

TEST_F(ServicoDataRegis, AWholeSaleAndTheStateFile) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  size_t antes = impressora.Comandos().size();
  EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Comandos(antes), std::vector<std::string>{});
  // Quantity 2.5 travels as 002500, with three decimals, and price 1.23 as 000000123, in cents;
  // `%d` holds the place of the item number.
  const std::string item = "A007891 00%d ARROZ" + std::string(20, ' ') + "00" "002500" "000000123" "0000" "01";
  for (const char* n : {"1", "2"}) {
    antes = impressora.Comandos().size();
    EXPECT_EQ(VendaSoap::VendeItem("7891", "ARROZ", "18", 2.5, 1.23), "1") << VendaSoap::UltimoErro();
    std::string esperado = item;
    esperado.replace(esperado.find("%d"), 2, n);
    EXPECT_EQ(Comandos(antes), std::vector<std::string>{esperado});
  }
  auto ini = Estado();
  ASSERT_EQ(ini.Valores.count("Itens"), 1u) << ::testing::PrintToString(ini.Secoes);
  EXPECT_EQ(ini.Valores.at("Itens").size(), 2u);
  // The state file keeps the command without its leading A, so the position of `%d` moves back by
  // one. Its keys count from 000, while the item number inside the command counts from 1.
  EXPECT_EQ(ini.Valor("Itens", "000"), item.substr(1).replace(item.find("%d") - 1, 2, "1"));
  EXPECT_NE(ini.Valor("Itens", "001"), "<sem chave>");
  // Each item is 2.5 x 1.23 = 3.075, cut to 3.07, and two make 6.14; rounding each one up would
  // give 6.16.
  EXPECT_EQ(ini.Valor("Variaveis", "TotalAcumulado"), "6,14");
  antes = impressora.Comandos().size();
  EXPECT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Paga("00", 6.14), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(VendaSoap::Fecha(), "1") << VendaSoap::UltimoErro();
  // Of the three calls only the payment adds a non-read command: 6.14 becomes 614 cents in 14
  // digits.
  EXPECT_EQ(Comandos(antes), std::vector<std::string>{"D00" "00000000000614"});
  ini = Estado();
  EXPECT_EQ(ini.Valores.count("Itens"), 0u);
  EXPECT_EQ(ini.Valor("Variaveis", "TotalPago"), "0");
}

TEST_F(ServicoDataRegis, ReportsChequesTablesReadingsAndCounters) {
  ASSERT_EQ(Ativa(), "1") << VendaSoap::UltimoErro();
  struct Caso {
    std::string operacao, parametros;
    std::vector<std::string> codigos;  // of the commands sent, reads left out
  };
  const Caso casos[] = {
      {"ECF_RelatorioGerencial", "<linhas><item>TOTAL</item></linhas><Vias>1</Vias><Indice>0</Indice>", {"j00", "j00"}},
      {"ECF_ImprimeCheque",
       "<Banco>1</Banco><Valor>10.5</Valor><Favorecido>FULANO</Favorecido><Cidade>CURITIBA</Cidade>"
       "<Data>15/03/2024</Data><Observacao/>",
       {"UA"}},
      {"ECF_LeituraX", "", {"G"}},
      {"ECF_ReducaoZ", "<date>15/03/2024 12:00:00</date>", {"H"}},
      {"ECF_LeituraMemoriaFiscalData",
       "<DataInicial>01/03/2024</DataInicial><DataFinal>31/03/2024</DataFinal><Simplificada>false</Simplificada>",
       {"IN"}},
      {"ECF_MudaHorarioVerao", "", {"TA"}},
      {"ECF_IdentificaOperador", "<Nome>Caixa 7</Nome>", {"O"}},
  };
  for (const auto& c : casos) {
    const size_t antes = impressora.Comandos().size();
    EXPECT_EQ(Retorno(c.operacao, c.parametros), "1") << c.operacao << " " << UltimoErro();
    std::vector<std::string> codigos;
    // Each command is cut to the length of the first expected code, so "j00" compares three
    // characters and "G" just one.
    for (const auto& e : Comandos(antes)) codigos.push_back(e.substr(0, c.codigos.empty() ? 1 : c.codigos[0].size()));
    EXPECT_EQ(codigos, c.codigos) << c.operacao;
  }
  EXPECT_EQ(Saida(Chama("ECF_GetNumCupom", "<Buffer/>"), "ECF_GetNumCupom", "Buffer"), "000123");
  const std::string aliquotas = Saida(Chama("ECF_GetAliquotasStr", "<Buffer/>"), "ECF_GetAliquotasStr", "Buffer");
  EXPECT_EQ(aliquotas.substr(0, 20), "  00 T18,00|  01 S5,");
}

}  // namespace dataregis_servico
}  // namespace vx::fiscalprinter::testing
