// The conversions that add a rule to a table: federative units, layout versions, printed
// descriptions, vehicle texts, the event converter registry and schema kinds.
#include <cmath>
#include <limits>

#include "invoice/vocab/eventos_funcoes.h"
#include "invoice/vocab/nfe_funcoes.h"

namespace vx::invoice {
namespace {

// The lookup by letters is exact: lower case "sp" and a leading blank both miss, and a miss is -1.
// Going back, an unknown number such as 99 gives an empty string.
TEST(UF, CodesOfTheFederativeUnits) {
  EXPECT_EQ(UFtoCUF("SP"), 35);
  EXPECT_EQ(UFtoCUF("sp"), -1);
  EXPECT_EQ(UFtoCUF(" SP"), -1);
  EXPECT_EQ(UFtoCUF("AC"), 12);
  EXPECT_EQ(UFtoCUF("TO"), 17);
  EXPECT_EQ(CUFtoUF(35), "SP");
  EXPECT_EQ(CUFtoUF(53), "DF");
  EXPECT_EQ(CUFtoUF(99), "");
  // The round trip over the whole table holds only while each unit has a code of its own; two
  // units sharing one would come back as the same letters.
  for (std::size_t i = 0; i < DFeUF.size(); ++i) EXPECT_EQ(CUFtoUF(UFtoCUF(DFeUF[i])), DFeUF[i]);
}

TEST(VersaoDF, FromANumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A number takes the highest version not above it, so 3.09 reads as ve300 and 3.99 as ve310.
  // Anything below 3, including zero, negatives and NaN, falls to ve200. The nextafter case is the
  // largest double under 3.1 and still reads as ve300, so the comparison allows no tolerance.
  const std::vector<std::pair<double, TdfeVersaoDF>> casos = {
      {2.0, TdfeVersaoDF::ve200}, {0, TdfeVersaoDF::ve200},    {-1, TdfeVersaoDF::ve200},
      {nan, TdfeVersaoDF::ve200}, {2.99, TdfeVersaoDF::ve200}, {3.0, TdfeVersaoDF::ve300},
      {3.09, TdfeVersaoDF::ve300}, {3.1, TdfeVersaoDF::ve310}, {std::nextafter(3.1, 0.0), TdfeVersaoDF::ve300},
      {3.99, TdfeVersaoDF::ve310}, {4.0, TdfeVersaoDF::ve400}, {4.5, TdfeVersaoDF::ve400}};
  for (const auto& [d, versao] : casos) {
    // Starting from false shows that the function sets the flag itself. It reports success for -1
    // and NaN too, so ok never signals an odd number here.
    bool ok = false;
    EXPECT_EQ(DblToVersaoDF(ok, d), versao) << d;
    EXPECT_TRUE(ok) << d;
  }
  // The cast relies on the ordinals running from 0 without gaps, with one name in kNames per
  // enumerator.
  for (std::size_t i = 0; i < VocabInfo<TdfeVersaoDF>::kNames.size(); ++i) {
    auto v = static_cast<TdfeVersaoDF>(i);
    bool ok = false;
    EXPECT_EQ(DblToVersaoDF(ok, VersaoDFToDbl(v)), v);
  }
}

TEST(Descricoes, PaymentFormsAndFreight) {
  // The second argument replaces the text only for fpOutro and only when it is not empty;
  // fpDinheiro ignores it.
  EXPECT_EQ(FormaPagamentoToDescricao(TdfeFormaPagamento::fpOutro, "Vale da casa"), "Vale da casa");
  EXPECT_EQ(FormaPagamentoToDescricao(TdfeFormaPagamento::fpOutro, ""), "Outro");
  EXPECT_EQ(FormaPagamentoToDescricao(TdfeFormaPagamento::fpOutro), "Outro");
  EXPECT_EQ(FormaPagamentoToDescricao(TdfeFormaPagamento::fpDinheiro, "Vale da casa"), "Dinheiro");
  EXPECT_EQ(FormaPagamentoToDescricao(TdfeFormaPagamento::fpCreditoLoja), "Cartão da Loja (Private Label)");
  EXPECT_EQ(FormaPagamentoToDescricao(TdfeFormaPagamento::fpPagamentoInstantaneoEstatico), "PIX - Estático");
  // The same enumerator prints differently by layout version: value 1 is DEST/REM in 3.10 and
  // DESTINATARIO in 4.00.
  EXPECT_EQ(modFreteToDesStr(TdfeModalidadeFrete::mfContaDestinatario, TdfeVersaoDF::ve310), "1 - DEST/REM");
  EXPECT_EQ(modFreteToDesStr(TdfeModalidadeFrete::mfContaDestinatario, TdfeVersaoDF::ve400), "1 - DESTINATARIO");
  EXPECT_EQ(modFreteToDesStr(TdfeModalidadeFrete::mfContaEmitente, TdfeVersaoDF::ve200), "0 - EMITENTE");
  EXPECT_EQ(modFreteToDesStr(TdfeModalidadeFrete::mfContaEmitente, TdfeVersaoDF::ve400), "0 - REMETENTE");
  EXPECT_EQ(modFreteToDesStr(TdfeModalidadeFrete::mfSemFrete, TdfeVersaoDF::ve400), "9 - SEM FRETE");
}

TEST(Descricoes, VehiclesAndWeapons) {
  struct Caso {
    std::string obtido, esperado;
  };
  // For an unknown code, most of these functions put the received text straight before the "not
  // defined" words, with no separator: 5 gives "5NÃO DEFINIDO". VeiculosVinStr drops it, so "r"
  // gives the bare words. Colours are matched as numbers, which is why "7" and "07" agree.
  const std::vector<Caso> casos = {
      {VeiculosRestricaoStr(0), "0-NÃO HÁ"},
      {VeiculosRestricaoStr(9), "9-OUTRAS"},
      {VeiculosRestricaoStr(5), "5NÃO DEFINIDO"},
      {VeiculosRestricaoStr(-3), "-3NÃO DEFINIDO"},
      {VeiculosCorDENATRANStr("7"), "07-GRENÁ"},
      {VeiculosCorDENATRANStr("07"), "07-GRENÁ"},
      {VeiculosCorDENATRANStr("azul"), "azulNÃO DEFINIDA"},
      {VeiculosCorDENATRANStr("0"), "0NÃO DEFINIDA"},
      {VeiculosCorDENATRANStr("17"), "17NÃO DEFINIDA"},
      {VeiculosCorDENATRANStr(""), "NÃO DEFINIDA"},
      {VeiculosCondicaoStr(TdfeCondicaoVeiculo::cvSemiAcabado), "3-SEMI-ACABADO"},
      {VeiculosVinStr("R"), "R-REMARCADO"},
      {VeiculosVinStr("N"), "N-NORMAL"},
      {VeiculosVinStr("r"), "NÃO DEFINIDA"},
      {VeiculosEspecieStr(5), "05-TRAÇÃO"},
      {VeiculosEspecieStr(8), "8NÃO DEFINIDA"},
      {VeiculosTipoStr(14), "14-CAMINHÃO"},
      {VeiculosTipoStr(27), "27NÃO DEFINIDO"},
      {VeiculosCombustivelStr("18"), "18-GASOLINA/ELÉTRICO"},
      {VeiculosCombustivelStr("x"), "xNÃO DEFINIDO"},
      {VeiculosTipoOperStr(TdfeTipoOperacao::toOutros), "0-OUTROS"},
      {VeiculosTipoOperStr(TdfeTipoOperacao::toFaturamentoDireto), "2-FAT. DIRETO CONS. FINAL"},
      {ArmaTipoStr(TdfeTipoArma::taUsoRestrito), "1-USO RESTRITO"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

// Ignores the text and always succeeds, so a result of teEncerramento proves that this converter
// answered.
TdfeTpEvento SempreEncerramento(bool& ok, std::string_view) {
  ok = true;
  return TdfeTpEvento::teEncerramento;
}

TEST(RegistroEventos, ConvertsWithTheFamilysConverter) {
  bool ok = false;
  EXPECT_EQ(StrToTpEventoDFe(ok, "110110", "nfe"), TdfeTpEvento::teCCe);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpEventoDFe(ok, "110112", "NFe"), TdfeTpEvento::teCancSubst);
  EXPECT_TRUE(ok);
  // The flag is still true from the call before, so an unknown family must actively clear it.
  EXPECT_EQ(StrToTpEventoDFe(ok, "110110", "TESTE-SEM-CONVERSOR"), TdfeTpEvento::teNaoMapeado);
  EXPECT_FALSE(ok);

  // A second converter under a known name leaves the first in place.
  RegisterStrToTpEventoDFe(&SempreEncerramento, "NFe");
  // Had the second registration replaced the first, this would return teEncerramento.
  EXPECT_EQ(StrToTpEventoDFe(ok, "110110", "NFE"), TdfeTpEvento::teCCe);
  // A new family answers through its own converter, under any letter case.
  RegisterStrToTpEventoDFe(&SempreEncerramento, "teste-mdfe");
  // Cleared again because "qualquer" is no event code: only the stub can turn the flag true.
  ok = false;
  EXPECT_EQ(StrToTpEventoDFe(ok, "qualquer", "TESTE-MDFe"), TdfeTpEvento::teEncerramento);
  EXPECT_TRUE(ok);
}

TEST(SchemaDFe, FromSchemaFileNames) {
  // The text is cut at the underscore, gets "sch" in front unless it already starts so, and is
  // then matched without regard to case. "PROCCTESIMP_v4.00" becomes "schPROCCTESIMP" and finds
  // schprocCTeSimp.
  EXPECT_EQ(StrToSchemaDFe("procNFe_v1.00"), TSchemaDFe::schprocNFe);
  EXPECT_EQ(StrToSchemaDFe("resEvento"), TSchemaDFe::schresEvento);
  EXPECT_EQ(StrToSchemaDFe("schresNFe"), TSchemaDFe::schresNFe);
  EXPECT_EQ(StrToSchemaDFe("PROCCTESIMP_v4.00"), TSchemaDFe::schprocCTeSimp);
  // The prefix test itself does heed case, so "SchresNFe" gets a second prefix and fails. The
  // messages quote the name after the cut and the prefix, not the text received.
  for (auto [s, mensagem] : std::vector<std::pair<std::string, std::string>>{
           {"SchresNFe", "\"schSchresNFe\" não é um valor TSchemaDFe válido."},
           {"consReciNFe_v4.00", "\"schconsReciNFe\" não é um valor TSchemaDFe válido."},
           {"", "\"sch\" não é um valor TSchemaDFe válido."}}) {
    try {
      StrToSchemaDFe(s);
      // Reached only if nothing was thrown; without it a reader that accepted the name would pass
      // unnoticed.
      ADD_FAILURE() << s;
    } catch (const platform::Exception& e) {
      EXPECT_EQ(e.Message(), mensagem);
      EXPECT_EQ(e.ClassName(), "Exception");
    }
  }
}

}  // namespace
}  // namespace vx::invoice
