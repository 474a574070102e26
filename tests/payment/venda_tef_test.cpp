/*
 * Exercises the sale record TVendaTEF through its ini file: what Gravar writes, what Ler brings
 * back, which defaults stand in for missing keys and how a bad file is reported. The file tests
 * work in a temporary folder, and a round trip loads a second object from the path the first one
 * saved to, so nothing but the file links the two. Written formats are checked with Python's
 * parser, because a mistake shared by Gravar and Ler would cancel out in a round trip. The last
 * test leaves the file aside and covers the SOAP copy and the default settings.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "core/settings/ini_file.h"
#include "payment/venda_tef.h"
#include "payment/venda_tef_remoto.h"
#include "platform/datetime.h"
#include "support/decimal_pdv.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using platform::Currency;
using platform::EncodeDate;
using platform::EncodeTime;

// Python's configparser, an independent reader of the ini file.
std::string LeComConfigParser(const std::string& pArquivo, const std::string& pSecao, const std::string& pChave) {
  // Key case is kept through optionxform=str, as configparser lowercases keys by default, and
  // interpolation is off so a percent sign stays literal. The value is written without a newline,
  // so the output compares exactly. A missing section or key raises in Python and gives a non-zero
  // exit code.
  const auto r = test::Run({"/usr/bin/python3", "-c",
                            "import configparser,sys\n"
                            "c=configparser.ConfigParser(interpolation=None)\n"
                            "c.optionxform=str\n"
                            "c.read(sys.argv[1],encoding='utf-8')\n"
                            "sys.stdout.write(c[sys.argv[2]][sys.argv[3]])",
                            pArquivo, pSecao, pChave});
  // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  return r.Out;
}

// The file starts with a foreign section, so the test also proves that Gravar merges its keys into
// what is there.
TEST(VendaTEF, TheRecordGoesToVendaIniWithTheProgramsFormats) {
  test::TempDir dir;
  const std::string arquivo = dir / "Venda.ini";
  test::WriteFile(arquivo, "[Outros]\r\nChave=mantida\r\n");
  TVendaTEF venda(arquivo);
  venda.NumOperacao = 7;
  // A TDateTime is a number of days with the time as its fraction, hence the sum.
  venda.DHInicio = EncodeDate(2025, 4, 30) + EncodeTime(9, 8, 7);
  venda.Status = stsAguardandoTEF;
  // Raw units are ten-thousandths: 1000000 is 100, and the 12345 below is 1,2345.
  venda.ValorInicial = Currency::FromRaw(1000000);
  venda.QtdParcelas = 3;
  venda.TotalDesconto = Currency::FromRaw(12345);
  venda.TotalAcrescimo = Currency::FromRaw(5000);
  venda.TipoPagamento = "03";
  venda.ValorPago = Currency::FromDouble(12.5);
  venda.Hora = EncodeDate(2025, 4, 30) + EncodeTime(9, 9, 0);
  venda.NSU = "000123";
  venda.Rede = "Cartões";
  venda.Desconto = Pdv(1.25);
  venda.Saque = Pdv(0.5);
  venda.Confirmada = true;
  venda.Autorizacao = "AUT9";
  venda.NomeAdministradora = "VISA";
  venda.CodigoBandeira = "01";
  venda.ViaCliente = {"linha"};
  venda.Gravar();

  // Expected text per key: a comma as decimal separator without trailing zeros, day-first dates,
  // the status as its number and true as 1. Acrescimo was not set above and is still written, as
  // 0.
  struct Chave {
    const char *secao, *chave, *valor;
  } chaves[] = {
      {"Venda", "NumOperacao", "7"},           {"Venda", "DHInicio", "30/04/2025 09:08:07"},
      {"Venda", "Status", "4"},                {"Valores", "ValorInicial", "100"},
      {"Valores", "QtdeParcelas", "3"},        {"Valores", "TotalAcrescimo", "0,5"},
      {"Valores", "TotalDesconto", "1,2345"},  {"Pagamento", "TipoPagamento", "03"},
      {"Pagamento", "Valor", "12,5"},          {"Pagamento", "Hora", "30/04/2025 09:09:00"},
      {"Pagamento", "Rede", "Cartões"},        {"Pagamento", "Acrescimo", "0"},
      {"Pagamento", "Desconto", "1,25"},       {"Pagamento", "Saque", "0,5"},
      {"Pagamento", "Confirmada", "1"},        {"Pagamento", "NomeAdministradora", "VISA"},
      {"Outros", "Chave", "mantida"},
  };
  for (const auto& c : chaves) EXPECT_EQ(LeComConfigParser(arquivo, c.secao, c.chave), c.valor) << c.chave;
  // In raw units 1000000 - 12345 + 5000 = 992655, or 99,2655: the discount lowers the total and
  // the surcharge raises it.
  EXPECT_EQ(venda.TotalVenda(), Currency::FromRaw(1000000 - 12345 + 5000));

  TVendaTEF lida(arquivo);
  // Set before Ler so that an overwrite or a reset by the reading would show.
  lida.CodigoBandeira = "02";
  lida.Ler();
  EXPECT_EQ(lida.NumOperacao, 7);
  // The tolerance of 1e-8 day is just under a millisecond, enough for rounding in the date's text
  // form but not for a lost second.
  EXPECT_NEAR(lida.DHInicio, venda.DHInicio, 1e-8);
  EXPECT_EQ(lida.Status, stsAguardandoTEF);
  EXPECT_EQ(lida.ValorPago.Raw(), 125000);
  EXPECT_EQ(lida.TotalDesconto.Raw(), 12345);
  EXPECT_EQ(lida.QtdParcelas, 3);
  EXPECT_EQ(lida.Rede, "Cartões");
  EXPECT_TRUE(lida.Confirmada);
  EXPECT_EQ(lida.Desconto, Pdv(1.25));
  EXPECT_EQ(lida.CodigoBandeira, "02");  // not in the file, and reading leaves it
  // The saved record had one receipt line; Ler does not bring it back.
  EXPECT_TRUE(lida.ViaCliente.empty());
}

// Money comes back from the file as it went, up to the money's last ten-thousandth at the sizes
// where a double no longer holds them (around 2^53 ten-thousandths and up to the card limit).
TEST(VendaTEF, MoneyComesBackExactAtEverySize) {
  test::TempDir dir;
  const std::string arquivo = dir / "Venda.ini";
  // 9007199254740991 is 2^53 - 1. Just above 2^53 a double holds only even integers, so
  // 9007199254740993 sent through one would come back changed by one unit. The negative value
  // covers the sign.
  for (const int64_t raw : {int64_t{1}, int64_t{12345}, int64_t{9007199254740991}, int64_t{9007199254740993},
                            int64_t{9007199254740999}, int64_t{9999999999999900}, int64_t{9999999999999999},
                            int64_t{-9007199254740993}}) {
    TVendaTEF venda(arquivo);
    venda.ValorInicial = venda.ValorPago = Currency::FromRaw(raw);
    venda.Gravar();
    TVendaTEF lida(arquivo);
    lida.Ler();
    EXPECT_EQ(lida.ValorInicial.Raw(), raw);
    EXPECT_EQ(lida.ValorPago.Raw(), raw);
  }
  // The answer's amounts the record keeps are its decimals, written as their own digits; one that
  // was no value comes back as none, never 0.
  const struct {
    // The file takes a comma while ToString gives a dot, so the two expected texts differ.
    platform::Decimal valor;
    const char* escrito;
    const char* lido;
  } valores[] = {{platform::Decimal::Parse("12345678901.23"), "12345678901,23", "12345678901.23"},
                 {platform::Decimal::Parse("999999999999.99"), "999999999999,99", "999999999999.99"},
                 {platform::Decimal::Parse("0.3"), "0,3", "0.3"},
                 {platform::Decimal::Ilegivel("12a4"), "NaN", "NaN"}};
  for (const auto& v : valores) {
    TVendaTEF venda(arquivo);
    venda.Saque = venda.Desconto = venda.Acrescimo = v.valor;
    venda.Gravar();
    for (const char* chave : {"Saque", "Desconto", "Acrescimo"})
      EXPECT_EQ(LeComConfigParser(arquivo, "Pagamento", chave), v.escrito) << chave;
    TVendaTEF lida(arquivo);
    lida.Ler();
    for (const auto* lido : {&lida.Saque, &lida.Desconto, &lida.Acrescimo}) EXPECT_EQ(lido->ToString(), v.lido);
    // The SOAP copy is built from the record just read, so an unreadable amount must stay NaN on
    // that path too.
    EXPECT_EQ(TVendaTEFRemoteOut(lida).Saque.ToString(), v.lido);
  }
  EXPECT_EQ(TVendaTEFRemoteOut::ValorSOAP(platform::Decimal::Ilegivel("12a4")).ToString(), "NaN");
}

// TipoPagamento has two defaults: "01" after construction and Clear, "99" when Ler finds no such
// key.
TEST(VendaTEF, MissingKeysReadTheirDefaultsAndClearHasItsOwn) {
  test::TempDir dir;
  const platform::TDateTime agora = EncodeDate(2025, 7, 1) + EncodeTime(12, 0, 0);
  // A missing DHInicio reads as the current time, so the clock is fixed to allow an exact
  // comparison; a missing Hora reads as 0.
  platform::TestClock().Set([agora] { return agora; });
  test::WriteFile(dir / "Venda.ini", "[Venda]\r\nStatus=2\r\n");
  TVendaTEF venda(dir / "Venda.ini");
  EXPECT_EQ(venda.TipoPagamento, "01");
  venda.CodigoBandeira = "99";
  venda.Ler();
  platform::TestClock().Reset();
  EXPECT_EQ(venda.TipoPagamento, "99");
  EXPECT_EQ(venda.Status, stsEmPagamento);
  EXPECT_EQ(venda.DHInicio, agora);
  EXPECT_EQ(venda.Hora, 0);
  // CodigoBandeira survives both Ler and Clear, so a caller that reuses a record keeps the old
  // value until it sets another.
  EXPECT_EQ(venda.CodigoBandeira, "99");
  venda.Clear();
  EXPECT_EQ(venda.TipoPagamento, "01");
  EXPECT_EQ(venda.CodigoBandeira, "99");

  // A file that does not exist is no error: Ler falls back to the defaults.
  TVendaTEF semArquivo(dir / "nenhum.ini");
  semArquivo.Ler();
  EXPECT_EQ(semArquivo.TipoPagamento, "99");
  EXPECT_EQ(semArquivo.CodigoBandeira, "");
}

// A bad value must raise, with its text, section, key and path in the message, instead of turning
// into a default. '12.5' is refused because the decimal separator is a comma, and '3,5' because
// the instalment count is an integer.
TEST(VendaTEF, ADamagedOrUnreadableRecordIsTheIniError) {
  test::TempDir dir;
  struct Caso {
    const char* conteudo;
    const char* erro;
  } casos[] = {
      {"[Pagamento]\r\nValor=doze\r\n", "'doze' is not a valid value for [Pagamento] Valor in "},
      {"[Pagamento]\r\nValor=12.5\r\n", "'12.5' is not a valid value for [Pagamento] Valor in "},
      {"[Venda]\r\nDHInicio=31/02/2025\r\n", "'31/02/2025' is not a valid value for [Venda] DHInicio in "},
      {"[Valores]\r\nQtdeParcelas=3,5\r\n", "'3,5' is not a valid value for [Valores] QtdeParcelas in "},
  };
  for (const auto& c : casos) {
    test::WriteFile(dir / "Venda.ini", c.conteudo);
    TVendaTEF venda(dir / "Venda.ini");
    EXPECT_EQ(test::ErrorOf<core::EIniFileException>([&] { venda.Ler(); }), c.erro + (dir / "Venda.ini"));
  }
  // A folder in the record's place cannot be read as one, not even by the superuser.
  std::filesystem::remove(dir / "Venda.ini");
  std::filesystem::create_directory(dir / "Venda.ini");
  TVendaTEF venda(dir / "Venda.ini");
  const std::string ilegivel = "Unable to read " + (dir / "Venda.ini") + ": Is a directory";
  EXPECT_EQ(test::ErrorOf<core::EIniFileException>([&] { venda.Ler(); }), ilegivel);
  // Gravar fails with the reading error, as it reads the existing file before writing.
  EXPECT_EQ(test::ErrorOf<core::EIniFileException>([&] { venda.Gravar(); }), ilegivel);
}

// An open descriptor stays on the file it opened. Replacing the path leaves the old bytes readable
// there, while writing in place would show the new ones.
TEST(VendaTEF, ARecordIsReplacedWholeNeverRewrittenInPlace) {
  test::TempDir dir;
  TVendaTEF venda(dir / "Venda.ini");
  venda.NSU = "antigo";
  venda.Gravar();
  const std::string antes = test::ReadFile(dir / "Venda.ini");
  // A reader that opened the old record keeps reading it whole while the new one is written.
  const int fd = ::open((dir / "Venda.ini").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  venda.NSU = "novo";
  venda.Status = stsFinalizada;
  venda.Gravar();
  // Sixteen spare bytes, so a file that had grown would not be cut to the expected length and
  // pass.
  std::string lido(antes.size() + 16, '\0');
  const auto n = ::pread(fd, lido.data(), lido.size(), 0);
  ::close(fd);
  ASSERT_GE(n, 0);
  lido.resize(std::size_t(n));
  EXPECT_EQ(lido, antes);
  EXPECT_NE(test::ReadFile(dir / "Venda.ini").find("NSU=novo"), std::string::npos);
  std::size_t arquivos = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++arquivos;
  EXPECT_EQ(arquivos, 1u);  // no temporary file left behind
}

TEST(VendaTEF, TheSoapCopyAndTheSettings) {
  // The path is never opened here: the test neither reads nor saves the record.
  TVendaTEF venda("Venda.ini");
  for (int i = 0; i < 40; ++i) venda.ViaCliente.push_back("linha " + std::to_string(i));
  venda.ViaOperador = {"loja"};
  venda.ValorPago = Currency::FromRaw(99900);
  venda.CodigoBandeira = "03";
  const TVendaTEFRemoteOut copia(venda);
  EXPECT_EQ(copia.ViaCliente, venda.ViaCliente);
  EXPECT_EQ(copia.ValorPago.Raw(), 99900);
  EXPECT_EQ(copia.CodigoBandeira, "03");
  const auto soap = platform::soap::Traits<TVendaTEFRemoteOut>::Write(copia);
  const auto* via = soap.Find("ViaCliente");
  ASSERT_NE(via, nullptr);
  // One child element per receipt line, so the 40 lines must give 40 children.
  ASSERT_EQ(via->Children().size(), 40u);
  // The first and last names pin the ends of the element order in the SOAP answer.
  EXPECT_EQ(soap.Children().front().Name(), "TipoPagamento");
  EXPECT_EQ(soap.Children().back().Name(), "NomeAdministradora");
  EXPECT_TRUE(TVendaTEFRemoteOut().ViaCliente.empty());

  const TConfiguracoesTEF cfg;
  EXPECT_EQ(cfg.MensagemPermanentePinPad, "VEXOLI SISTEMAS");
  EXPECT_EQ(cfg.NumeroMaximoCartoes, 5);
  EXPECT_TRUE(cfg.ViaClienteReduzida);
  EXPECT_TRUE(cfg.MultiplosCartoes);
  EXPECT_FALSE(cfg.SuportaDesconto);
}

}  // namespace
}  // namespace vx::payment
