// Answers a printer never gives on success, one table per driver family, driven as the POS
// drives the service (IVexollECFWS over loopback HTTP) against each family's fake printer:
// every such answer fails the operation with a message that says what was wrong, and none is
// taken for a command the printer ran.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>

#include "fiscalprinter/service/venda_soap.h"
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

namespace vx::fiscalprinter::testing {
namespace respostas_invalidas {

using test::RespostaFake;

// One garbled answer: the command it answers, the answer, the operation that meets it and
// the text its last error must hold.
struct Caso {
  std::string nome;
  std::string codigo;
  RespostaFake resposta;
  std::string operacao;
  std::string params;
  std::string erro;
};

class RespostasInvalidas : public ServicoImpressorasFake {
 protected:
  // Each case on a fresh printer of the family, activated as `modelo`; `antes` runs the
  // operations that lead to the one under test (opening a coupon, selling an item), `depois`
  // what must still work after it.
  void Roda(const std::string& modelo, const std::function<std::unique_ptr<test::ImpressoraFake>()>& liga,
            const std::vector<Caso>& casos, const std::function<void()>& antes = {},
            const std::function<void()>& depois = {}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      impressora = liga();
      // Every case is answered, garbled or not: the time-out is only a hang guard, generous
      // because a busy machine may be slow to run the fake printer's thread.
      ASSERT_EQ(VendaSoap::Ativa(modelo, impressora->Porta(), 0, "", 5), "1") << VendaSoap::UltimoErro();
      Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>");
      if (antes) antes();
      impressora->RespondeUmaVez(c.codigo, c.resposta);
      EXPECT_EQ(Retorno(c.operacao, c.params), "-1");
      const std::string erro = VendaSoap::UltimoErro();
      EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
      if (depois) depois();
      EXPECT_EQ(Retorno("ECF_Desativar"), "1");
      EXPECT_EQ(impressora->Erros(), std::vector<std::string>{});
      if (::testing::Test::HasFailure()) std::cerr << "wire (" << c.nome << "):\n" << impressora->FioHex();
      impressora.reset();
    }
  }
  static std::string AbreCupom() { return "<CPF_CNPJ/><Nome/><Endereco/><ModoPreVenda>false</ModoPreVenda>"; }
  // ECF_VendeItem's parameters: one unit of ARROZ at 2.00 on `aliquota`.
  static std::string Item(const std::string& aliquota) {
    return "<Codigo>7891</Codigo><Descricao>ARROZ</Descricao><AliquotaICMS>" + aliquota +
           "</AliquotaICMS><Qtd>1</Qtd><ValorUnitario>2</ValorUnitario><DescontoPorc>0</DescontoPorc><Unidade>UN"
           "</Unidade><TipoDescontoAcrescimo>%</TipoDescontoAcrescimo><DescontoAcrescimo>D</DescontoAcrescimo>"
           "<CodDepartamento>0</CodDepartamento>";
  }
};

// NCR: a checksum error carries the answer's bytes (its length field has a zero byte); the
// operator reads the whole text, the control bytes written readably.
TEST_F(RespostasInvalidas, Ncr) {
  RespostaFake corrompida = test::CamposNCR({"1"});
  corrompida.Corrompida = true;
  Roda("ecfNCR", [] { return std::make_unique<test::ImpressoraFake>(test::CodecNCR(), test::PerfilNCR()); },
       {{"checksum", "21", corrompida, "ECF_AbreCupom", AbreCupom(),
         "<15><01><00>1 | <01><05><15><01><00>1M"},
        {"checksum text", "21", corrompida, "ECF_AbreCupom", AbreCupom(),
         "Resposta inválida. CheckSum da Resposta não está correto."}});
}

// Mecaf: an answer whose first character is neither "+" nor "-"; a register total that is not
// digits.
TEST_F(RespostasInvalidas, Mecaf) {
  auto sinal = [](const std::string& retorno) {
    RespostaFake r;
    r.Retorno = retorno;
    return r;
  };
  const std::string grandeTotal = "<GrandeTotal>0</GrandeTotal>";
  Roda("ecfMecaf", [] { return std::make_unique<test::ImpressoraFake>(test::CodecMecaf(), test::PerfilMecaf("V510.00")); },
       {{"sign ?", "10", sinal("?00"), "ECF_AbreCupom", AbreCupom(), "Mecaf\n\nResposta do ECF inválida"},
        {"sign X", "10", sinal("X22"), "ECF_AbreCupom", AbreCupom(), "Mecaf\n\nResposta do ECF inválida"},
        {"grand total with a letter", "34M39", test::DadosMecaf("00000000000012345X7"), "ECF_GetGrandeTotal",
         grandeTotal, "Resposta do ECF inválida (registrador 39: '00000000000012345X7')"},
        {"gross sales in blanks", "34M40", test::DadosMecaf(std::string(19, ' ')), "ECF_GetVendaBruta",
         "<VendaBruta>0</VendaBruta>", "Resposta do ECF inválida (registrador 40"}});
}

// Mecaf: the grand total and the gross sales fill their 19 characters.
TEST_F(RespostasInvalidas, MecafReadsAllNineteenDigitsOfItsTotals) {
  impressora = std::make_unique<test::ImpressoraFake>(test::CodecMecaf(), test::PerfilMecaf("V510.00"));
  ASSERT_EQ(VendaSoap::Ativa("ecfMecaf", impressora->Porta(), 0, "", 5), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Saida(Chama("ECF_GetGrandeTotal", "<GrandeTotal>0</GrandeTotal>"), "ECF_GetGrandeTotal", "GrandeTotal"),
            "12345.67")
      << VendaSoap::UltimoErro();
  impressora->Responde("34M40", test::DadosMecaf("0000012345678901234"));
  EXPECT_EQ(Saida(Chama("ECF_GetVendaBruta", "<VendaBruta>0</VendaBruta>"), "ECF_GetVendaBruta", "VendaBruta"),
            "123456789012.34")
      << VendaSoap::UltimoErro();
}

// ESC/ECF: a NAK refuses the frame whatever its category; the next command goes out with the
// sequence the printer asks for.
TEST_F(RespostasInvalidas, EscEcf) {
  auto nak = [](const std::string& bytes) {
    RespostaFake r;
    r.Recusa = true;
    r.Campos = {bytes};
    return r;
  };
  const std::string item = Item("T01");
  Roda(
      "ecfEscECF", [] { return std::make_unique<test::ImpressoraFake>(test::CodecEscECF(), test::PerfilEscECF("EPSON")); },
      {{"NAK of category 0", "2", nak(std::string("\x15\x00\x00\x00\x00\x00", 6)), "ECF_VendeItem", item,
        "Comando recusado pelo ECF (NAK)\r\nCategoria: 0"},
       {"NAK of category 2", "2", nak(std::string("\x15\x02\x01\x00\x00\x00", 6)), "ECF_VendeItem", item,
        "Categoria: 2-Erro em parâmetro do comando"}},
      [&] { EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro(); },
      [&] { EXPECT_EQ(Retorno("ECF_VendeItem", item), "1") << VendaSoap::UltimoErro(); });
}

// Daruma: an answer whose error and warning fields are not numbers, a busy item answer with
// no item number, and an older printer's answer that is neither a colon with digits nor an
// error.
TEST_F(RespostasInvalidas, Daruma) {
  auto campos = [](const std::string& retorno, const std::string& dados) {
    RespostaFake r;
    r.Retorno = retorno;
    r.Campos = {dados};
    return r;
  };
  const std::string fecha = "<Observacao/>";
  const std::string item = Item("F1");
  Roda("ecfDaruma", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDaruma(true), test::PerfilDarumaMACH1()); },
       {{"MFD close, fields of letters", "1C46D2", campos("ZZZZZZZ", ""), "ECF_FechaCupom", fecha,
         "Daruma\r\n\r\nResposta do ECF inválida: :ZZZZZZZ"},
        {"MFD close, a warning of blanks", "1C46D2", campos("00000  ", ""), "ECF_FechaCupom", fecha,
         "Resposta do ECF inválida"},
        {"MFD item, busy and no item number", "1C46CF", campos("0000040", ""), "ECF_VendeItem", item,
         "Resposta do ECF inválida: item sem número"}});
  Roda("ecfDaruma", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDaruma(false), test::PerfilDarumaFS345()); },
       {{"FS-345 close, letters", "1BF3", campos("0000", "ZZ"), "ECF_FechaCupom", fecha,
         "Daruma\r\n\r\nResposta do ECF inválida: :ZZ"},
        {"FS-345 close, an error code of letters", "1BF3", campos("0000", "EZZ"), "ECF_FechaCupom", fecha,
         "Resposta do ECF inválida: :EZZ"},
        {"FS-345 item", "1BE1", campos("0000", "OK"), "ECF_VendeItem", item, "Resposta do ECF inválida"}});
}

// Quattro: an answer that begins with neither ".+" nor ".-".
TEST_F(RespostasInvalidas, Quattro) {
  Roda("ecfQuattro", [] { return std::make_unique<test::ImpressoraFake>(test::CodecQuattro(), test::PerfilQuattro()); },
       {{"xx}", "01", test::BrutaQuattro("xx}"), "ECF_VendeItem", Item("T01"), "Quattro\r\n\r\nResposta do ECF inválida"},
        {"+.}", "01", test::BrutaQuattro("+.0000}"), "ECF_VendeItem", Item("T01"), "Resposta do ECF inválida"},
        {"OK}", "21", test::BrutaQuattro("OK}"), "ECF_AbreGaveta", "", "Resposta do ECF inválida"}});
}

// Sweda: the same answer check, the end of a reading's blocks aside.
TEST_F(RespostasInvalidas, Sweda) {
  Roda("ecfSweda", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSweda(), test::PerfilSweda('C', "1.2")); },
       {{"xx}", "01", test::DadosSweda("xx"), "ECF_VendeItem", Item("T01"), "(C)\r\n\r\nResposta do ECF inválida"},
        {".*", "01", test::DadosSweda(".*0000"), "ECF_VendeItem", Item("T01"), "Resposta do ECF inválida"}});
}

// The families whose answer checks already refused these shapes, kept so: an answer of
// another command or with an unknown code (Yanco, Epson), status bytes of letters (Bematech), an unknown error byte (ICash, Schalter), a
// first byte that starts no answer (NCR), a code that is not digits (SwedaSTX), an answer
// without its brace or with a negative code (FiscNET), an echo of another command or an
// unknown one-byte answer (DataRegis).
TEST_F(RespostasInvalidas, TheOtherFamilies) {
  auto retorno = [](const std::string& r, std::vector<std::string> campos = {}) {
    RespostaFake f;
    f.Retorno = r;
    f.Campos = std::move(campos);
    return f;
  };
  Roda("ecfYanco", [] { return std::make_unique<test::ImpressoraFake>(test::CodecYanco(), test::PerfilYanco()); },
       {{"another command's answer", "26", retorno("EE"), "ECF_AbreGaveta", "", "Retorno da Impressora inválido."},
        {"a code of letters", "26", test::PayloadYanco("zz"), "ECF_AbreGaveta", "", "Erro Código (zz)"}});
  Roda("ecfICash", [] { return std::make_unique<test::ImpressoraFake>(test::CodecICash(), test::PerfilICash()); },
       {{"an unknown error byte", "45", test::RespostaICash("", '0', 'x'), "ECF_AbreGaveta", "",
         "Erro retornado pelo ECF ICash: 120"}});
  Roda("ecfSchalter", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSchalter(), test::PerfilSchalter("3.10")); },
       {{"an unknown error byte", "FA", retorno("122"), "ECF_AbreGaveta", "", "122"}});
  Roda("ecfNCR", [] { return std::make_unique<test::ImpressoraFake>(test::CodecNCR(), test::PerfilNCR()); },
       {{"a first byte 02h", "206", test::BrutaNCR(std::string("\x02\x00\x00\x00\x00", 5)), "ECF_AbreGaveta", "",
         "inválida\r\n (SOH = 2)"}});
  Roda("ecfSwedaSTX", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSwedaSTX(), test::PerfilSwedaSTX()); },
       {{"a code of letters", "11", test::BlocosSwedaSTX({{"+", "ZZZZ", ""}}), "ECF_AbreGaveta", "", "Erro (ZZZZ)"}});
  Roda("ecfFiscNET", [] { return std::make_unique<test::ImpressoraFake>(test::CodecFiscNET(), test::PerfilFiscNET()); },
       {{"no brace", "AbreGaveta", retorno("bruta", {"x1;0;;5}"}), "ECF_AbreGaveta", "",
         "Resposta do ECF inválida\r\nNão inicia com {"},
        {"a negative code", "AbreGaveta", retorno("-3"), "ECF_AbreGaveta", "",
         "Resposta do ECF inválida\r\nCod.Retorno inválido"}});
  RespostaFake desconhecido;
  desconhecido.Retorno = "7777";
  Roda("ecfEpson", [] { return std::make_unique<test::ImpressoraFake>(test::CodecEpson(), test::PerfilEpsonSaudavel()); },
       {{"an unknown return code", "0707", desconhecido, "ECF_AbreGaveta", "", "Erro: 7777 - Erro desconhecido."}});
  RespostaFake status;
  status.StatusImpressora = 'x';
  status.StatusFiscal = 'x';
  Roda("ecfBematech", [] { return std::make_unique<test::ImpressoraFake>(test::CodecBematech(false), test::PerfilBematechClassico()); },
       {{"status bytes of letters", "16", status, "ECF_AbreGaveta", "", "Erro retornado pela Impressora: Bematech"}});
  Roda("ecfDataRegis", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDataRegis(), test::PerfilDataRegis05()); },
       {{"another command's echo", "N", retorno("ECO", {"X"}), "ECF_AbreGaveta", "", "Resposta do ECF inválida"},
        {"an unknown byte", "N", retorno("Z"), "ECF_AbreGaveta", "", "Resposta do ECF inválida"}});
}

// A grand total past what the program's money holds (a 64-bit count of ten-thousandths) is a
// failure naming what was read, never a wrapped or zero total answered as read; so is a BCD
// register holding a nibble that is no decimal digit. The next reading of a sound total works.
TEST_F(RespostasInvalidas, TotalsPastTheMoneyLimitAreRefused) {
  const std::string params = "<GrandeTotal>0</GrandeTotal>";
  const std::string foraDoLimite = "Resposta do ECF inválida: valor fora do limite (";
  auto campos = [](std::vector<std::string> c) {
    RespostaFake r;
    r.Campos = std::move(c);
    return r;
  };
  auto le = [&] { EXPECT_EQ(Retorno("ECF_GetGrandeTotal", params), "1") << VendaSoap::UltimoErro(); };
  Roda("ecfUrano", [] { return std::make_unique<test::ImpressoraFake>(test::CodecUrano(), test::PerfilUrano()); },
       {{"register 01 at 2^63 cents", "2401", test::RegistroUrano("92233720368547758.08"), "ECF_GetGrandeTotal", params,
         foraDoLimite + "92233720368547758.08)"},
        {"register 01 just past the limit", "2401", test::RegistroUrano("922337203685478.00"), "ECF_GetGrandeTotal",
         params, foraDoLimite}},
       {}, le);
  Roda("ecfMecaf", [] { return std::make_unique<test::ImpressoraFake>(test::CodecMecaf(), test::PerfilMecaf("V510.00")); },
       {{"19 nines", "34M39", test::DadosMecaf(std::string(19, '9')), "ECF_GetGrandeTotal", params,
         foraDoLimite + std::string(19, '9') + ")"}},
       {}, le);
  Roda("ecfYanco", [] { return std::make_unique<test::ImpressoraFake>(test::CodecYanco(), test::PerfilYanco()); },
       {{"19 nines", "34001", test::PayloadYanco(std::string(19, '9')), "ECF_GetGrandeTotal", params, foraDoLimite}},
       {}, le);
  Roda("ecfEscECF", [] { return std::make_unique<test::ImpressoraFake>(test::CodecEscECF(), test::PerfilEscECF("EPSON")); },
       {{"2^63 cents", "26|4|1", campos({"1", "9223372036854775808"}), "ECF_GetGrandeTotal", params,
         foraDoLimite + "9223372036854775808)"},
        {"2^63 - 1 cents", "26|4|1", campos({"1", "9223372036854775807"}), "ECF_GetGrandeTotal", params,
         foraDoLimite + "9223372036854775807)"}},
       {}, [&] {
         impressora->RespondeUmaVez("26|4|1", campos({"1", "12345"}));
         EXPECT_EQ(Saida(Chama("ECF_GetGrandeTotal", params), "ECF_GetGrandeTotal", "GrandeTotal"), "123.45");
       });
  Roda("ecfBematech", [] { return std::make_unique<test::ImpressoraFake>(test::CodecBematech(false), test::PerfilBematechClassico()); },
       {{"a nibble A", test::RegistroBematech(3), campos({"1234A"}), "ECF_GetGrandeTotal", params,
         "Resposta do ECF inválida (registrador 3: 00000000000001234A)"},
        {"18 nines", test::RegistroBematech(3), campos({std::string(18, '9')}), "ECF_GetGrandeTotal", params,
         foraDoLimite + std::string(18, '9') + ")"}},
       {}, le);
  // The other families, each through its own answer: a grand total of 18 nines (17 where the
  // field is narrower) is hundreds of times the limit. (Epson and SwedaSTX keep the answer
  // for the next reading, which refuses it again.)
  const std::string noves(18, '9');
  struct Familia {
    std::string modelo;
    std::function<std::unique_ptr<test::ImpressoraFake>()> liga;
    std::string codigo;
    RespostaFake resposta;
  };
  std::string resumoSchalter = test::DadosSchalter(73, {{55, noves}});
  const Familia familias[] = {
      {"ecfEpson", [] { return std::make_unique<test::ImpressoraFake>(test::CodecEpson(), test::PerfilEpsonSaudavel()); },
       "0906", campos({noves})},
      {"ecfDaruma", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDaruma(true), test::PerfilDarumaMACH1()); },
       "REG001", campos({noves})},
      {"ecfSwedaSTX", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSwedaSTX(), test::PerfilSwedaSTX()); },
       "34|A1", test::DadosSwedaSTX("  " + noves)},
      {"ecfSweda", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSweda(), test::PerfilSweda('C', "1.2")); },
       "271", test::DadosSweda(test::InfoSweda("271", {{20, std::string(17, '9')}}))},
      {"ecfNCR", [] { return std::make_unique<test::ImpressoraFake>(test::CodecNCR(), test::PerfilNCR()); }, "69|10",
       test::CamposNCR({noves})},
      {"ecfSchalter", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSchalter(), test::PerfilSchalter("3.10")); },
       "E0", campos({resumoSchalter})},
      {"ecfFiscNET", [] { return std::make_unique<test::ImpressoraFake>(test::CodecFiscNET(), test::PerfilFiscNET()); },
       "LeMoeda|GT", test::ValoresFiscNET({"ValorMoeda=9.999.999.999.999.999,99"})},
      {"ecfICash", [] { return std::make_unique<test::ImpressoraFake>(test::CodecICash(), test::PerfilICash()); }, "67009",
       test::RespostaICash(noves)},
  };
  for (const Familia& f : familias)
    Roda(f.modelo, f.liga, {{f.modelo, f.codigo, f.resposta, "ECF_GetGrandeTotal", params, foraDoLimite}});
}

// A grand total the printer garbles (a letter among its digits, a sign the field has no room
// for, a point where the family writes none) is a failure that says the answer was not the
// field's, never a number read from part of it: each family through its own answer. The same for
// counters longer than their field (Quattro's COO).
TEST_F(RespostasInvalidas, GarbledNumbersAreFailures) {
  const std::string params = "<GrandeTotal>0</GrandeTotal>";
  auto campos = [](std::vector<std::string> c) {
    RespostaFake r;
    r.Campos = std::move(c);
    return r;
  };
  struct Familia {
    std::string modelo;
    std::function<std::unique_ptr<test::ImpressoraFake>()> liga;
    std::string codigo;
    std::vector<std::pair<std::string, RespostaFake>> garbles;
  };
  const std::vector<Familia> familias = {
      {"ecfSchalter", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSchalter(), test::PerfilSchalter("3.10")); },
       "E0",
       {{"letter", campos({test::DadosSchalter(73, {{55, "12.3A5,67"}})})},
        {"negative", campos({test::DadosSchalter(73, {{55, "-12.345,67"}})})}}},
      {"ecfICash", [] { return std::make_unique<test::ImpressoraFake>(test::CodecICash(), test::PerfilICash()); }, "67009",
       {{"letter", test::RespostaICash("00000000123A5")}, {"negative", test::RespostaICash("-000000012345")}}},
      {"ecfYanco", [] { return std::make_unique<test::ImpressoraFake>(test::CodecYanco(), test::PerfilYanco()); }, "34001",
       {{"letter", test::PayloadYanco("12A456")}, {"negative", test::PayloadYanco("-123456")}}},
      {"ecfUrano", [] { return std::make_unique<test::ImpressoraFake>(test::CodecUrano(), test::PerfilUrano()); }, "2401",
       {{"letter", test::RegistroUrano("1234A.67")}, {"negative", test::RegistroUrano("-12345.67")}}},
      {"ecfMecaf", [] { return std::make_unique<test::ImpressoraFake>(test::CodecMecaf(), test::PerfilMecaf("V510.00")); },
       "34M39", {{"negative", test::DadosMecaf("-000000000001234567")}}},
      {"ecfFiscNET", [] { return std::make_unique<test::ImpressoraFake>(test::CodecFiscNET(), test::PerfilFiscNET()); },
       "LeMoeda|GT",
       {{"a point that groups no thousands", test::ValoresFiscNET({"ValorMoeda=12.34"})},
        {"letter", test::ValoresFiscNET({"ValorMoeda=12A4,56"})}}},
      {"ecfSweda", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSweda(), test::PerfilSweda('C', "1.2")); },
       "271", {{"letter", test::DadosSweda(test::InfoSweda("271", {{20, "0000000001234A567"}}))}}},
      {"ecfNCR", [] { return std::make_unique<test::ImpressoraFake>(test::CodecNCR(), test::PerfilNCR()); }, "69|10",
       {{"letter", test::CamposNCR({"12A45"})}}},
      {"ecfEpson", [] { return std::make_unique<test::ImpressoraFake>(test::CodecEpson(), test::PerfilEpsonSaudavel()); },
       "0906", {{"letter", campos({"12A45"})}}},
      {"ecfDaruma", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDaruma(true), test::PerfilDarumaMACH1()); },
       "REG001", {{"letter", campos({"12A45"})}}},
      {"ecfSwedaSTX", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSwedaSTX(), test::PerfilSwedaSTX()); },
       "34|A1", {{"letter", test::DadosSwedaSTX("  0000000012A45")}}},
      {"ecfEscECF", [] { return std::make_unique<test::ImpressoraFake>(test::CodecEscECF(), test::PerfilEscECF("EPSON")); },
       "26|4|1", {{"letter", campos({"1", "12A45"})}}},
  };
  for (const Familia& f : familias)
    for (const auto& [nome, resposta] : f.garbles)
      Roda(f.modelo, f.liga, {{f.modelo + " " + nome, f.codigo, resposta, "ECF_GetGrandeTotal", params, "Resposta do ECF inválida"}});
  Roda("ecfQuattro", [] { return std::make_unique<test::ImpressoraFake>(test::CodecQuattro(), test::PerfilQuattro()); },
       {{"COO of five digits", "5609", test::BrutaQuattro(".+0912345}"), "ECF_GetNumCupom", "<Buffer/>",
         "Resposta do ECF inválida"},
        {"COO with a letter", "5609", test::BrutaQuattro(".+0912A4}"), "ECF_GetNumCupom", "<Buffer/>",
         "Resposta do ECF inválida"}});
}

// A counter the printer gives in hexadecimal ("$1F", "x10", "0x10") is no number, whichever
// reader the family's answer goes through: the last item's number is 0 where the family takes
// a counter that is not a number for none, and a failure where it takes it for a garbled answer.
// The decimal form of the same field is read, so the field is the one the operation reads. The
// families' item counters, and Daruma's first COO of the day (a register it reads as a number).
TEST_F(RespostasInvalidas, HexadecimalCountersAreNoNumbers) {
  struct Familia {
    std::string modelo;
    std::function<std::unique_ptr<test::ImpressoraFake>()> liga;
    std::string codigo;
    std::function<RespostaFake(const std::string&)> resposta;
    std::vector<std::pair<std::string, std::string>> casos;  // the field's text and what the POS reads
    std::function<std::string()> le = [] { return Retorno("ECF_GetNumUltItem"); };
  };
  // Daruma's first COO of the day, one after the register's: its Buffer, or -1 on failure.
  const auto cooInicial = [] {
    const std::string r = Chama("ECF_GetNumCOOInicial", "<Buffer/>");
    return Saida(r, "ECF_GetNumCOOInicial") == "1" ? Saida(r, "ECF_GetNumCOOInicial", "Buffer") : "-1";
  };
  const std::vector<std::pair<std::string, std::string>> semNumero = {{"16", "16"}, {"$1F", "0"}, {"x10", "0"},
                                                                      {"0x10", "0"}, {"$10", "0"}};
  const std::vector<Familia> familias = {
      {"ecfFiscNET", [] { return std::make_unique<test::ImpressoraFake>(test::CodecFiscNET(), test::PerfilFiscNET()); },
       "LeInteiro|ContadorDocUltimoItemVendido",
       [](const std::string& t) { return test::ValoresFiscNET({"ValorInteiro=" + t}); }, semNumero},
      {"ecfEpson", [] { return std::make_unique<test::ImpressoraFake>(test::CodecEpson(), test::PerfilEpsonSaudavel()); },
       "0903", [](const std::string& t) { return test::RespostaCampoFake(t); }, semNumero},
      {"ecfSwedaSTX", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSwedaSTX(), test::PerfilSwedaSTX()); },
       "34|L2", [](const std::string& t) { return test::DadosSwedaSTX(t); },
       {{"0016", "16"}, {"$01F", "0"}, {"x010", "0"}, {"0x10", "0"}}},
      {"ecfQuattro", [] { return std::make_unique<test::ImpressoraFake>(test::CodecQuattro(), test::PerfilQuattro()); },
       "28", [](const std::string& t) { return test::BrutaQuattro(".+" + t + "}"); },
       {{"0016", "16"}, {"0x10", "-1"}, {"0X1F", "-1"}}},  // the counter's field begins with "0"
      {"ecfDaruma", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDaruma(true), test::PerfilDarumaMACH1()); },
       "REG027", [](const std::string& t) { return test::RespostaCampoFake(t); },
       {{"000016", "17"}, {"$0001F", "-1"}, {"x00010", "-1"}, {"0x0010", "-1"}}, cooInicial},
  };
  for (const Familia& f : familias)
    for (const auto& [texto, esperado] : f.casos) {
      SCOPED_TRACE(f.modelo + " " + texto);
      impressora = f.liga();
      ASSERT_EQ(VendaSoap::Ativa(f.modelo, impressora->Porta(), 0, "", 5), "1") << VendaSoap::UltimoErro();
      impressora->RespondeUmaVez(f.codigo, f.resposta(texto));
      EXPECT_EQ(f.le(), esperado) << VendaSoap::UltimoErro();
      if (esperado == "-1") {
        EXPECT_NE(VendaSoap::UltimoErro().find("não é um valor inteiro válido"), std::string::npos);
      }
      EXPECT_EQ(Retorno("ECF_Desativar"), "1");
      if (::testing::Test::HasFailure()) std::cerr << "wire (" << f.modelo << " " << texto << "):\n" << impressora->FioHex();
      impressora.reset();
    }
}

// A rate the printer garbles in its rate table (a letter among the digits, a separator where
// the field writes none or a second one, a sign, one digit more than the field holds) fails the
// table's reading naming the field, never a rate read from part of it or 0; each family through
// its own answer. The next reading of the sound table works.
TEST_F(RespostasInvalidas, GarbledRatesAreFailures) {
  struct Familia {
    std::string modelo;
    std::function<std::unique_ptr<test::ImpressoraFake>()> liga;
    std::string codigo;
    std::function<RespostaFake(const std::string&)> resposta;  // the answer holding the first rate's text
    std::vector<std::string> garbles;
  };
  auto dados = [](const std::string& t) { return test::RespostaCampoFake(t); };
  auto bematech = [](const std::string& t) {
    return test::RespostaCampoFake(std::string(1, '\0') + test::BCDBematech(t + "1200" "0700", 6) + std::string(26, '\0'));
  };
  auto yanco = [](const std::string& t) {
    std::string tabelas(800, ' ');
    tabelas.replace(0, 80, std::string(80, '0'));
    tabelas.replace(1, 4, t);
    return test::PayloadYanco(tabelas);
  };
  auto epson = [](const std::string& t) {
    RespostaFake r;
    r.Campos = {"T01", t, "000000001000", "S01", "0500", "0"};
    return r;
  };
  const std::vector<Familia> familias = {
      {"ecfBematech", [] { return std::make_unique<test::ImpressoraFake>(test::CodecBematech(false), test::PerfilBematechClassico()); },
       "1A", bematech, {"18A0", "1F00"}},
      {"ecfDaruma", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDaruma(true), test::PerfilDarumaMACH1()); },
       "REG125", [&](const std::string& t) { return dados("0" + t + "01200" + std::string(70, ' ')); },
       {"18A0", "18,0", "-180", "1,8,"}},
      {"ecfDataRegis", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDataRegis(), test::PerfilDataRegis03()); },
       "Q", [](const std::string& t) { return test::DadosDataRegis("05T" + t + "S0500F0000I0000N0000"); },
       {"18A0", "18,0", "-180", "1,8,"}},
      {"ecfEpson", [] { return std::make_unique<test::ImpressoraFake>(test::CodecEpson(), test::PerfilEpsonSaudavel()); },
       "0542", epson, {"18A0", "18,00", "-1800", "18000", "1,8,0"}},
      {"ecfMecaf", [] { return std::make_unique<test::ImpressoraFake>(test::CodecMecaf(), test::PerfilMecaf("V510.00")); },
       "30", [](const std::string& t) { return test::DadosMecaf(t + "0500" + std::string(56, '0')); },
       {"18A0", "18,0", "-180", "1,8,"}},
      {"ecfSchalter", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSchalter(), test::PerfilSchalter("3.10")); },
       "E100", [&](const std::string& t) { return dados(test::DadosSchalter(42, {{4, "T"}, {5, t}, {11, "0,00"}})); },
       {"18,A0", "18,0,", "-8,00", "18000", "18.00"}},
      {"ecfUrano", [] { return std::make_unique<test::ImpressoraFake>(test::CodecUrano(), test::PerfilUrano()); }, "2434",
       [](const std::string& t) { return test::RegistroUrano(t); }, {"18,A0", "18,0,0", "-18,00", "180,00", "18.00"}},
      {"ecfYanco", [] { return std::make_unique<test::ImpressoraFake>(test::CodecYanco(), test::PerfilYanco()); }, "2E",
       yanco, {"18A0", "18,0", "-180", "1,8,"}},
      {"ecfFiscNET", [] { return std::make_unique<test::ImpressoraFake>(test::CodecFiscNET(), test::PerfilFiscNET()); },
       "LeAliquota",
       [](const std::string& t) {
         return test::ValoresFiscNET({"AliquotaICMS=t", "CodAliquotaProgramavel=1", "PercentualAliquota=" + t});
       },
       {"18,A0", "18,0,0", "1.8.0", "18,0.0", "-18,00", "180,00"}},
  };
  for (const Familia& f : familias)
    for (const std::string& t : f.garbles)
      Roda(f.modelo, f.liga, {{f.modelo + " '" + t + "'", f.codigo, f.resposta(t), "ECF_CarregaAliquotas", "",
                               "Resposta do ECF inválida: '" + t}},
           {}, [] { EXPECT_EQ(Retorno("ECF_CarregaAliquotas"), "1") << VendaSoap::UltimoErro(); });
}

// A subtotal the printer garbles (a letter among its digits, a blank between them, a sign where
// the field has none) fails ECF_GetSubTotal naming the answer, never a subtotal of part of it or
// of 0, and so does an operation that writes it back to the printer (DataRegis pays the coupon
// with it before a cancellation). Each family through its own answer; the next reading works.
TEST_F(RespostasInvalidas, GarbledSubtotalsAreFailures) {
  const std::string params = "<SubTotal>0</SubTotal>";
  const std::string invalida = "Resposta do ECF inválida: '";
  auto campos = [](std::vector<std::string> c) {
    RespostaFake r;
    r.Campos = std::move(c);
    return r;
  };
  auto le = [&] { EXPECT_EQ(Retorno("ECF_GetSubTotal", params), "1") << VendaSoap::UltimoErro(); };
  Roda("ecfBematech", [] { return std::make_unique<test::ImpressoraFake>(test::CodecBematech(false), test::PerfilBematechClassico()); },
       {{"a nibble A", "1D", campos({test::BCDBematech("12A4", 7)}), "ECF_GetSubTotal", params, invalida + "000000000012A4'"},
        {"a nibble F", "1D", campos({test::BCDBematech("F234", 7)}), "ECF_GetSubTotal", params, invalida + "0000000000F234'"}},
       {}, le);
  Roda("ecfDaruma", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDaruma(true), test::PerfilDarumaMACH1()); },
       {{"a sign", "REG047", campos({"-000000001234"}), "ECF_GetSubTotal", params, invalida + "-000000001234'"},
        {"a letter", "REG047", campos({"0000000012A4"}), "ECF_GetSubTotal", params, invalida + "0000000012A4'"}},
       {}, le);
  Roda("ecfDataRegis", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDataRegis(), test::PerfilDataRegis05()); },
       {{"a blank among the digits", "C", test::DadosDataRegis("S000000012 3456"), "ECF_GetSubTotal", params,
         invalida + "000000012 3456'"}},
       {}, le);
  Roda("ecfYanco", [] { return std::make_unique<test::ImpressoraFake>(test::CodecYanco(), test::PerfilYanco()); },
       {{"a letter", "34072", test::PayloadYanco("12A4"), "ECF_GetSubTotal", params, invalida + "12A4'"},
        {"a sign", "34072", test::PayloadYanco("-1234"), "ECF_GetSubTotal", params, invalida + "-1234'"}},
       {}, le);
  Roda("ecfUrano", [] { return std::make_unique<test::ImpressoraFake>(test::CodecUrano(), test::PerfilUrano()); },
       {{"a letter", "2400", test::RegistroUrano("12A4.56"), "ECF_GetSubTotal", params, invalida + "12A4.56"},
        {"two points", "2400", test::RegistroUrano("12.34.56"), "ECF_GetSubTotal", params, invalida + "12.34.56"}},
       {}, le);
  Roda("ecfNCR", [] { return std::make_unique<test::ImpressoraFake>(test::CodecNCR(), test::PerfilNCR()); },
       {{"a letter", "70|95", test::CamposNCR({"12A45"}), "ECF_GetSubTotal", params, invalida + "12A45"}}, {}, le);
  Roda("ecfFiscNET", [] { return std::make_unique<test::ImpressoraFake>(test::CodecFiscNET(), test::PerfilFiscNET()); },
       {{"a letter", "LeMoeda|TotalDocLiquido", test::ValoresFiscNET({"ValorMoeda=12A4,56"}), "ECF_GetSubTotal", params,
         invalida + "12A4,56'"},
        {"two commas", "LeMoeda|TotalDocLiquido", test::ValoresFiscNET({"ValorMoeda=12,34,56"}), "ECF_GetSubTotal", params,
         invalida + "12,34,56'"}},
       {}, le);
  Roda("ecfEpson", [] { return std::make_unique<test::ImpressoraFake>(test::CodecEpson(), test::PerfilEpsonSaudavel()); },
       {{"a letter", "0A03", campos({"12A45"}), "ECF_GetSubTotal", params, invalida + "12A45'"}}, {}, le);
  Roda("ecfSchalter", [] { return std::make_unique<test::ImpressoraFake>(test::CodecSchalter(), test::PerfilSchalter("3.10")); },
       {{"a letter", "E0", campos({test::DadosSchalter(73, {{9, "000125"}, {31, "1A,00"}, {55, "12.345,67"}})}), "ECF_GetSubTotal",
         params, invalida + "1A,00"}},
       {}, le);
  Roda("ecfMecaf", [] { return std::make_unique<test::ImpressoraFake>(test::CodecMecaf(), test::PerfilMecaf("V510.00")); },
       {{"a letter", "34M96", test::DadosMecaf("0000000012A4567"), "ECF_GetSubTotal", params,
         "Resposta do ECF inválida (registrador 96: '0000000012A4567')"}},
       {}, le);
  // ESC/ECF keeps the subtotal of the item's answer; the subtotal read later is that one.
  const std::string item = Item("T01");
  Roda("ecfEscECF", [] { return std::make_unique<test::ImpressoraFake>(test::CodecEscECF(), test::PerfilEscECF("EPSON")); },
       {{"the item's subtotal with a letter", "0", {}, "ECF_GetSubTotal", params, invalida + "12A45'"}},
       [&] {
         EXPECT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
         impressora->RespondeUmaVez("2", campos({"1", "200", "12A45"}));
         EXPECT_EQ(Retorno("ECF_VendeItem", item), "1") << VendaSoap::UltimoErro();
       });
  // DataRegis pays the open coupon with its subtotal before cancelling it: a garbled one stops the
  // cancellation before anything is paid.
  for (const char estado : {'V', 'F'}) {
    Roda("ecfDataRegis", [] { return std::make_unique<test::ImpressoraFake>(test::CodecDataRegis(), test::PerfilDataRegis05()); },
         {{std::string("cancellation in state ") + estado, "C", test::DadosDataRegis("S000000012 3456"), "ECF_CancelaCupom",
           "", invalida + "000000012 3456'"}},
         [&] { impressora->Responde("R", test::DadosDataRegis(test::StatusDataRegis(estado))); },
         [&] {
           for (const auto& c : impressora->Comandos()) EXPECT_NE(c.Codigo, "F") << "the coupon was cancelled";
         });
  }
}

// Counters and totals in their field's shape, generated: well-formed fields of every length up to
// the field's are read as their number; the same fields garbled (a letter at each position, a
// blank between the digits, a sign the field has no room for, one digit more than the field
// holds, or one fewer where the field has a fixed width) fail with "Resposta do ECF inválida",
// never a number. One printer per field, many answers: the fields are read afresh each call.
// VX_TESTE_LIDOS_LONGO=n reads n times as many random values; VX_TESTE_LIDOS_SEMENTE fixes the seed.
// A suite of its own, so that the scheduler runs it beside the table-driven ones.
class CamposLidosECF : public RespostasInvalidas {};

TEST_F(CamposLidosECF, GeneratedFieldsReadStrictly) {
  struct Campo {
    std::string nome;
    std::string modelo;
    std::function<std::unique_ptr<test::ImpressoraFake>()> liga;
    std::string codigo;
    std::function<RespostaFake(const std::string&)> resposta;  // the answer holding the field's text
    std::string operacao;
    size_t largura;     // the field's digits
    bool fixo;          // the answer holds exactly `largura` characters there
    int casas = 0;      // implied decimals (a counter: none)
    bool sinal = false; // the reader admits a sign there
    bool lento = false; // each command costs the printer's pause: a few lengths and positions only
  };
  auto dados = [](const std::string& t) { return test::RespostaCampoFake(t); };
  auto sweda = [](std::map<int, std::string> campos) {
    std::map<int, std::string> r271 = {{8, "141226"}, {14, "1234"}, {20, std::string(16, '0') + "1"}, {41, "0123"}};
    for (auto& [p, t] : campos) r271[p] = t;
    return test::DadosSweda(test::InfoSweda("271", r271, 130));
  };
  auto schalter = [](const std::string& coo) {
    return test::RespostaCampoFake(test::DadosSchalter(
        73, {{4, "0001"}, {8, "1"}, {9, coo}, {17, "103000"}, {23, "15/03/24"}, {31, "0,00"}, {55, "12.345,67"}}));
  };
  auto mecaf = [] { return std::make_unique<test::ImpressoraFake>(test::CodecMecaf(), test::PerfilMecaf("V510.00")); };
  auto swedaLiga = [] { return std::make_unique<test::ImpressoraFake>(test::CodecSweda(), test::PerfilSweda('C', "1.2")); };
  const std::vector<Campo> campos = {
      {"Mecaf COO", "ecfMecaf", mecaf, "34M41", dados, "ECF_GetNumCupom", 6, true},
      {"Mecaf grand total", "ecfMecaf", mecaf, "34M39", dados, "ECF_GetGrandeTotal", 19, true, 2},
      {"Quattro COO", "ecfQuattro", [] { return std::make_unique<test::ImpressoraFake>(test::CodecQuattro(), test::PerfilQuattro()); },
       "5609", [](const std::string& t) { return test::BrutaQuattro(".+09" + t + "}"); }, "ECF_GetNumCupom", 4, true},
      {"Yanco COO", "ecfYanco", [] { return std::make_unique<test::ImpressoraFake>(test::CodecYanco(), test::PerfilYanco()); },
       "34077", [](const std::string& t) { return test::PayloadYanco(t); }, "ECF_GetNumCupom", 6, false},
      {"Urano COO", "ecfUrano", [] { return std::make_unique<test::ImpressoraFake>(test::CodecUrano(), test::PerfilUrano()); },
       "2418", [](const std::string& t) { return test::RegistroUrano("  " + t); }, "ECF_GetNumCupom", 6, false, 0, false,
       true},
      {"ICash COO", "ecfICash", [] { return std::make_unique<test::ImpressoraFake>(test::CodecICash(), test::PerfilICash()); },
       "67002", [](const std::string& t) { return test::RespostaICash("000001" + t); }, "ECF_GetNumCupom", 6, true},
      {"Schalter COO", "ecfSchalter",
       [] { return std::make_unique<test::ImpressoraFake>(test::CodecSchalter(), test::PerfilSchalter("3.10")); }, "E0",
       schalter, "ECF_GetNumCupom", 6, false},
      {"Sweda COO", "ecfSweda", swedaLiga, "271", [&](const std::string& t) { return sweda({{14, t}}); },
       "ECF_GetNumCupom", 4, false},
      {"Sweda grand total", "ecfSweda", swedaLiga, "271", [&](const std::string& t) { return sweda({{20, t}}); },
       "ECF_GetGrandeTotal", 17, false, 2, true},
      {"ESC/ECF COO", "ecfEscECF",
       [] { return std::make_unique<test::ImpressoraFake>(test::CodecEscECF(), test::PerfilEscECF("EPSON")); }, "26|1|1",
       [](const std::string& t) {
         RespostaFake r;
         r.Campos = {"1", t};
         return r;
       },
       "ECF_GetNumCupom", 6, false},
  };
  const char* longo = std::getenv("VX_TESTE_LIDOS_LONGO");
  const int vezes = longo && std::atoi(longo) > 0 ? std::atoi(longo) : 1;
  const char* s = std::getenv("VX_TESTE_LIDOS_SEMENTE");
  const uint64_t semente = s ? std::strtoull(s, nullptr, 10) : std::random_device{}();
  std::mt19937_64 g(semente);
  for (const Campo& c : campos) {
    SCOPED_TRACE(c.nome + " (seed " + std::to_string(semente) + ")");
    impressora = c.liga();
    ASSERT_EQ(VendaSoap::Ativa(c.modelo, impressora->Porta(), 0, "", 5), "1") << VendaSoap::UltimoErro();
    Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>");
    const std::string params = c.operacao == "ECF_GetNumCupom" ? "<Buffer/>" : "<GrandeTotal>0</GrandeTotal>";
    const std::string saida = c.operacao == "ECF_GetNumCupom" ? "Buffer" : "GrandeTotal";
    // Counts of every length the field holds (within what the program's money holds), zeros before.
    const size_t maximo = std::min<size_t>(c.largura, 15);
    std::vector<std::string> bons;
    for (size_t n = 1; n <= maximo; ++n)
      for (int v = 0; v < vezes && (!c.lento || n == 1 || n == maximo || longo); ++v) {
        std::string d(1, static_cast<char>('1' + g() % 9));
        while (d.size() < n) d += static_cast<char>('0' + g() % 10);
        bons.push_back(std::string(c.largura - n, '0') + d);
      }
    bons.push_back(std::string(c.largura, '0'));
    for (const std::string& t : bons) {
      SCOPED_TRACE("'" + t + "'");
      impressora->RespondeUmaVez(c.codigo, c.resposta(t));
      const std::string lido = Saida(Chama(c.operacao, params), c.operacao, saida);
      const double esperado = std::stod(t) / (c.casas == 2 ? 100.0 : 1.0);
      ASSERT_FALSE(lido.empty()) << VendaSoap::UltimoErro();
      EXPECT_EQ(std::stod(lido), esperado) << lido << " " << VendaSoap::UltimoErro();
    }
    // The garbled forms of one well-formed field with digits in every place.
    std::string t;
    for (size_t i = 0; i < c.largura; ++i) t += static_cast<char>('1' + (i + g()) % 9);
    if (c.largura > 15) t.replace(0, c.largura - 15, std::string(c.largura - 15, '0'));
    std::vector<std::pair<std::string, std::string>> ruins;
    const size_t passo = c.lento && !longo ? t.size() / 2 : 1;
    for (size_t i = 0; i < t.size(); i += passo)
      ruins.push_back({"letter at " + std::to_string(i), std::string(t).replace(i, 1, "A")});
    for (size_t i = 1; i + 1 < t.size(); i += passo)
      ruins.push_back({"blank at " + std::to_string(i), std::string(t).replace(i, 1, " ")});
    if (!c.sinal) ruins.push_back({"sign", "-" + t.substr(1)});
    ruins.push_back({"one digit more", "1" + t});
    if (c.fixo) ruins.push_back({"one digit fewer", t.substr(1)});
    for (const auto& [nome, r] : ruins) {
      SCOPED_TRACE(nome + " '" + r + "'");
      impressora->RespondeUmaVez(c.codigo, c.resposta(r));
      EXPECT_EQ(Retorno(c.operacao, params), "-1");
      const std::string erro = VendaSoap::UltimoErro();
      EXPECT_NE(erro.find("Resposta do ECF inválida"), std::string::npos) << erro;
    }
    EXPECT_EQ(Retorno("ECF_Desativar"), "1");
    EXPECT_EQ(impressora->Erros(), std::vector<std::string>{});
    impressora.reset();
  }
}

}  // namespace respostas_invalidas
}  // namespace vx::fiscalprinter::testing
