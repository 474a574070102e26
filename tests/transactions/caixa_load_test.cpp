// Cash closings and Z reductions read through the transaction reader: the closing's opening
// and closing times, its counts and summary lines, and the reduction's key and totalisers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "domain/caixa.h"
#include "domain/transacao.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"
#include "platform/datetime.h"
#include "support/test_support.h"
#include "transactions/caixa_load.h"
#include "transactions/teste_transacoes.h"
#include "transactions/transacao_load_dao.h"

namespace vx::transactions {
namespace {

using platform::Currency;

platform::TDateTime Em(int pDia, int pHora) {
  return platform::EncodeDateTime(platform::DateParts{2024, 5, pDia, pHora, 0, 0, 0});
}

// The one transaction of type pTipo of branch 001 and terminal 002, ended at pFim, whose
// Operacao holds pOperacao.
std::shared_ptr<domain::TTransacao> LeCaixa(int pTipo, const std::string& pOperacao,
                                       const std::string& pFim = "2024-05-01T08:00:00") {
  // The server id 5000000000 does not fit in 32 bits, so a reader that narrows it would fail the
  // tests. The COO, cash id, user and dates here come back in the expectations below.
  const std::string xml =
      "<Transacoes Filial=\"001\" ECF=\"002\"><Transacao Id=\"8\" COO=\"77\"><IdNoServidor>5000000000</IdNoServidor>"
      "<Tipo>" + std::to_string(pTipo) + "</Tipo><Fim>" + pFim + "</Fim><DataFiscal>2024-05-01</DataFiscal><CaixaId>4"
      "</CaixaId><UsuarioChave>001OPER</UsuarioChave><Operacao>" + pOperacao + "</Operacao></Transacao></Transacoes>";
  auto lista = TFabricaCheckoutDAO(enums::tcXML, xml).GetTransacaoDAO()->newTransacoes();
  // Throws because ASSERT cannot be used in a function with a result. The caller's test then ends
  // instead of reading a transaction that is not there.
  if (lista->Count() != 1) throw platform::Exception("expected one transaction");
  return lista->First();
}

// Wraps the children in closing 31 of a type 299 transaction and returns the closing alone. pFim
// is the transaction's end, which the reader also uses for the closing's times.
std::shared_ptr<domain::TFechaCaixa> Fecha(const std::string& pFilhos, const std::string& pFim = "2024-05-01T08:00:00") {
  return LeCaixa(299, "<FechaCaixa Id=\"31\">" + pFilhos + "</FechaCaixa>", pFim)->FechaCaixa();
}

// One counted means of payment. pMeio becomes both key and description of the count, and pTipo is
// the one-character code that decides whether the count is kept. The texts are inserted unescaped,
// so they must be valid XML.
std::string Contagem(const std::string& pMeio, const std::string& pTipo, const std::string& pContado = "1") {
  return "<Contagem Meio=\"" + pMeio + "\"><MeioChave>3</MeioChave><MeioTipo>" + pTipo +
         "</MeioTipo><ValorApurado>10.5</ValorApurado><ValorCancelado>0.5</ValorCancelado><ValorContado>" + pContado +
         "</ValorContado><QtdLancamentos>6</QtdLancamentos></Contagem>";
}

// Gives each test a temporary program folder. The log lines checked further down are read from
// there, so one test cannot see what another has logged.
class FechaCaixaLoad : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  test::TempDir dir_;
};

// The closing is put together from three places: key 31, user and situation from its own element;
// id 4999999999, COO 70, CRO and 06:00 from the opening; id 5000000000, COO 77, cash id and 08:00
// from the transaction around it.
TEST_F(FechaCaixaLoad, ClosingFromTheElementTheOpeningAndTheTransaction) {
  auto K = Fecha(
      "<UsuarioChave>001CX</UsuarioChave><Situacao>F</Situacao><AssinaturaOk>true</AssinaturaOk><Abertura Id=\"1\" "
      "COO=\"70\"><CRO>3</CRO><IdNoServidor>4999999999</IdNoServidor><Fim>2024-05-01T06:00:00</Fim></Abertura>");
  ASSERT_NE(K, nullptr);
  EXPECT_EQ(K->Chave(), "31");
  EXPECT_EQ(K->Filial(), "001");
  EXPECT_EQ(K->NumeroECF(), "002");
  EXPECT_EQ(K->IdInicio(), 4999999999);
  EXPECT_EQ(K->IdFim(), 5000000000);
  EXPECT_EQ(K->DataAbertura(), Em(1, 6));
  EXPECT_EQ(K->DataFechamento(), Em(1, 8));
  EXPECT_EQ(K->DataOperacao(), platform::EncodeDate(2024, 5, 1));
  EXPECT_EQ(K->CRO(), 3);
  ASSERT_NE(K->Usuario(), nullptr);
  // The closing's own user wins over the transaction's, which is 001OPER.
  EXPECT_EQ(K->Usuario()->Chave(), "001CX");
  EXPECT_EQ(K->Situacao(), domain::fcFechado);
  EXPECT_EQ(K->COOAbertura(), 70);
  EXPECT_EQ(K->COOFechamento(), 77);
  EXPECT_EQ(K->CaixaId(), 4);
  EXPECT_TRUE(K->AssinaturaOk());
  EXPECT_EQ(K->Sequen(), "");

  // Without an opening every opening value is zero and the closing is the transaction's end.
  auto semAbertura = Fecha("");
  EXPECT_EQ(semAbertura->IdInicio(), 0);
  EXPECT_EQ(semAbertura->COOAbertura(), 0);
  EXPECT_EQ(semAbertura->CRO(), 0);
  EXPECT_EQ(semAbertura->DataAbertura(), platform::TDateTime());
  EXPECT_EQ(semAbertura->DataFechamento(), Em(1, 8));
  EXPECT_EQ(semAbertura->Situacao(), domain::fcAberto);
}

// The earlier of the two times becomes the opening and the later one the closing, whichever
// element they came from: an opening at 18:00 with a transaction end at 08:00 gives 8 and 18. Only
// a situation of exactly "F" means closed; "f", "FF" and an empty text all leave it open. The last
// row also has a blank in place of the "T" in its time.
TEST_F(FechaCaixaLoad, SituationAndTheOrderOfOpeningAndClosing) {
  const struct {
    std::string Situacao, AberturaFim, TransacaoFim;
    domain::TEnumSituacaoFechaCaixa Esperada;
    int HoraAbertura, HoraFechamento;
  } casos[] = {
      {"F", "2024-05-01T18:00:00", "2024-05-01T08:00:00", domain::fcFechado, 8, 18},
      {"f", "2024-05-01T08:00:00", "2024-05-01T18:00:00", domain::fcAberto, 8, 18},
      {"", "2024-05-01T12:00:00", "2024-05-01T12:00:00", domain::fcAberto, 12, 12},
      {"FF", "2024-05-01 18:00:00", "2024-05-01T08:00:00", domain::fcAberto, 8, 18},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Situacao + " " + c.AberturaFim);
    auto K = Fecha("<Situacao>" + c.Situacao + "</Situacao><Abertura><Fim>" + c.AberturaFim + "</Fim></Abertura>",
                   c.TransacaoFim);
    EXPECT_EQ(K->Situacao(), c.Esperada);
    EXPECT_EQ(K->DataAbertura(), Em(1, c.HoraAbertura));
    EXPECT_EQ(K->DataFechamento(), Em(1, c.HoraFechamento));
  }
}

// Five counts go in and two come out: those of type B, N and 9 are left out, while R and H stay in
// their order. The Qtd of 9 has no effect on the result, and a negative counted value is kept as
// read.
TEST_F(FechaCaixaLoad, CountsLeaveOutTitlesBookletsAndPendencies) {
  auto K = Fecha("<CaixaContagens Qtd=\"9\">" + Contagem("Dinheiro", "R", "10") + Contagem("Boleto", "B") +
                 Contagem("Carne", "N") + Contagem("Pendente", "9") + Contagem("Cheque", "H", "-3.5") +
                 "</CaixaContagens>");
  ASSERT_EQ(K->CaixaContagens()->Count(), 2);
  const auto& N = K->CaixaContagens()->First();
  EXPECT_EQ(N->Chave(), "Dinheiro");
  EXPECT_EQ(N->DescricaoMeio(), "Dinheiro");
  EXPECT_EQ(N->TipoMeio(), enums::tmMoedaCorrente);
  EXPECT_EQ(N->MeioChave(), 3);
  EXPECT_EQ(N->ValorApurado(), M("10.5"));
  EXPECT_EQ(N->ValorCancelado(), M("0.5"));
  EXPECT_EQ(N->ValorContado(), M("10"));
  EXPECT_EQ(N->QtdLancamentos(), 6);
  // Each count refers back to the closing that holds it, as the same object and not a copy.
  EXPECT_EQ(N->FechaCaixa(), K);
  EXPECT_EQ(K->CaixaContagens()->Items(1)->TipoMeio(), enums::tmCheque);
  EXPECT_EQ(K->CaixaContagens()->Items(1)->ValorContado(), M("-3.5"));
}

// The cap is 999999999.00. An excess of 0.0001 is enough to cut the value and log it, while a
// value exactly at the cap passes without a log line. There is no matching lower limit:
// -1000000000 is kept.
TEST_F(FechaCaixaLoad, CountedValueAboveTheColumnsCapIsCutAndLogged) {
  const struct {
    const char* Lido;
    const char* Gravado;
    bool Registrado;
  } casos[] = {
      {"1000000000.00", "999999999.00", true},
      {"999999999.0001", "999999999.00", true},
      {"999999999.00", "999999999.00", false},
      {"-1000000000", "-1000000000", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Lido);
    auto K = Fecha("<CaixaContagens>" + Contagem("Dinheiro", "R", c.Lido) + "</CaixaContagens>");
    EXPECT_EQ(K->CaixaContagens()->First()->ValorContado(), M(c.Gravado));
    const std::string log = test::ReadLogs(dir_.Path());
    const std::string linha = "Fechamento de caixa 31: valor contado do meio \"Dinheiro\" (R) de " + std::string(c.Lido) +
                              " gravado como 999999999.00";
    // The rows of this test write to one log folder. The amount as read is part of the searched
    // line, so a line left by an earlier row cannot satisfy a later one. The comparison also fails
    // when a line appears for a value that was not cut.
    EXPECT_EQ(log.find(linha) != std::string::npos, c.Registrado) << log;
  }
}

// An origin that is empty or unknown, such as "Q", is taken as a sale and the line is kept. The
// means of payment is treated more strictly, as the next test shows.
TEST_F(FechaCaixaLoad, SummaryLines) {
  const struct {
    const char* Origem;
    enums::TEnumCaixaOrigem Esperada;
  } casos[] = {{"1", enums::coVenda},   {"3", enums::coSangria}, {"9", enums::coDiferenca},
               {"T", enums::coRecebimentoTerceiro}, {"", enums::coVenda},   {"Q", enums::coVenda}};
  std::string resumos;
  for (const auto& c : casos)
    resumos += std::string("<Resumo><Origem>") + c.Origem +
               "</Origem><Serie>NFC</Serie><Meio>C</Meio><Condicao>30</Condicao><Codigo>7</Codigo><Valor>2.5</Valor>"
               "</Resumo>";
  // All the summary lines are read from one closing, so the loop also checks that they keep the
  // order of the document and that none is dropped.
  auto K = Fecha("<Resumos>" + resumos + "</Resumos>");
  ASSERT_EQ(K->Resumo()->Count(), static_cast<int>(std::size(casos)));
  for (size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].Origem);
    const auto& S = K->Resumo()->Items(static_cast<int>(i));
    EXPECT_EQ(S->Chave(), "");
    EXPECT_EQ(S->Origem(), casos[i].Esperada);
    EXPECT_EQ(S->Serie(), "NFC");
    EXPECT_EQ(S->TipoMeio(), enums::tmCartaoCredito);
    EXPECT_EQ(S->Condicao(), "30");
    EXPECT_EQ(S->Codigo(), "7");
    EXPECT_EQ(S->Valor(), M("2.5"));
  }
}

// A means that is no known code, or is empty, raises an error and no closing is returned, even
// when a good count stands before it. For the amount and the id, the expected text is taken from
// the converter itself, so these rows check that its error arrives unchanged.
TEST_F(FechaCaixaLoad, MeansThatAreNoCodeStopTheDocument) {
  const struct {
    std::string Filhos, Mensagem;
  } casos[] = {
      {"<CaixaContagens>" + Contagem("X", "R") + Contagem("Z", "Z") + "</CaixaContagens>",
       "Valor de enumerador \"Z\" inválido para TEnumTipoMeio."},
      {"<CaixaContagens>" + Contagem("X", "") + "</CaixaContagens>",
       "Valor de enumerador \"\" inválido para TEnumTipoMeio."},
      {"<Resumos><Resumo><Meio>Z</Meio></Resumo></Resumos>", "Valor de enumerador \"Z\" inválido para TEnumTipoMeio."},
      {"<CaixaContagens>" + Contagem("X", "R", "1,00") + "</CaixaContagens>",
       test::ErrorOf([] { core::Str2Curr("1,00"); })},
      {"<Abertura><IdNoServidor>1a</IdNoServidor></Abertura>", test::ErrorOf([] { core::Str2Int64("1a"); })},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Filhos);
    // If a converter began to accept its bad input, both sides would read "(no error)" and the
    // comparison would prove nothing. This stops the test in that case.
    ASSERT_NE(c.Mensagem, "(no error)");
    EXPECT_EQ(test::ErrorOf([&] { Fecha(c.Filhos); }), c.Mensagem);
  }
}

// pPosicao comes back as the totaliser's OrdemAliquota. The rate is passed as text so that rows
// can leave it empty, which reads as zero.
std::string Totalizador(const std::string& pTipo, const std::string& pAliquota, const std::string& pValor,
                        const std::string& pPosicao = "") {
  return "<Totalizador><Tipo>" + pTipo + "</Tipo><Aliquota>" + pAliquota + "</Aliquota><Posicao>" + pPosicao +
         "</Posicao><Valor>" + pValor + "</Valor></Totalizador>";
}

std::string LeituraZ(const std::string& pTotalizadores) {
  return "<LeituraZ Data=\"2024-05-01\"><CRO>12</CRO><CRZ>40</CRZ><CupomInicial>100</CupomInicial><CupomFinal>180"
         "</CupomFinal><GTInicial>1000.5</GTInicial><GTFinal>2000.75</GTFinal><Descontos>1.1</Descontos><Acrescimos>"
         "2.2</Acrescimos><Cancelamentos>3.3</Cancelamentos><NotasFiscais>9</NotasFiscais><Observacao>ok</Observacao>"
         "<DiaTotalizadores>" + pTotalizadores + "</DiaTotalizadores></LeituraZ>";
}

// The key is "001", "002", "2024-05-01" and "12": branch, terminal, date and CRO. The CRZ of 40 is
// not part of it, although both counters stand side by side in the element.
TEST(ReducaoZLoad, KeyHeaderAndTotalisersWithTheThreeAddedOnes) {
  auto T = LeCaixa(102, LeituraZ(Totalizador("T", "18.00", "100.00", "1") + Totalizador("F", "", "50.00", "2")));
  const auto& Z = T->ReducaoZ();
  ASSERT_NE(Z, nullptr);
  EXPECT_TRUE(Z->OwnsObjects());
  // The back office stores the key as the four texts joined.
  EXPECT_EQ(Z->Chave(), "0010022024-05-0112");
  EXPECT_EQ(Z->Filial(), "001");
  EXPECT_EQ(Z->NumeroECF(), "002");
  EXPECT_EQ(Z->COO(), 77);
  EXPECT_EQ(Z->CRZ(), 40);
  EXPECT_EQ(Z->CRO(), 12);
  EXPECT_EQ(Z->CupomInicial(), 100);
  EXPECT_EQ(Z->CupomFinal(), 180);
  EXPECT_EQ(Z->GTInicial(), M("1000.5"));
  EXPECT_EQ(Z->GTFinal(), M("2000.75"));
  EXPECT_EQ(Z->DataOperacao(), platform::EncodeDate(2024, 5, 1));
  EXPECT_EQ(Z->DataFechamento(), Em(1, 8));
  EXPECT_EQ(Z->QuantidadeNF(), 9);
  EXPECT_EQ(Z->Observacao(), "ok");
  // Keys are numbered by position, the two totalisers read first and the three added ones after
  // them. Only type T has a base and a computed total, 18% of 100 = 18. The F line keeps base 0
  // and carries its 50 straight into the total, as the added ones do with their amounts.
  const struct {
    const char *Chave, *Tipo, *Aliquota, *Base, *Total;
    int32_t Ordem;
  } esperados[] = {
      {"1", "T", "18", "100", "18", 1}, {"2", "F", "0", "0", "50", 2},    {"3", "DT", "0", "0", "1.1", 0},
      {"4", "AT", "0", "0", "2.2", 0},  {"5", "C", "0", "0", "3.3", 0},
  };
  ASSERT_EQ(Z->Totalizadores()->Count(), static_cast<int>(std::size(esperados)));
  for (size_t i = 0; i < std::size(esperados); ++i) {
    SCOPED_TRACE(esperados[i].Chave);
    const auto& Y = Z->Totalizadores()->Items(static_cast<int>(i));
    EXPECT_EQ(Y->Chave(), esperados[i].Chave);
    EXPECT_EQ(Y->Tipo(), esperados[i].Tipo);
    EXPECT_EQ(Y->Aliquota(), M(esperados[i].Aliquota));
    EXPECT_EQ(Y->ValorBase(), M(esperados[i].Base));
    EXPECT_EQ(Y->ValorTotal(), M(esperados[i].Total));
    EXPECT_EQ(Y->OrdemAliquota(), esperados[i].Ordem);
    EXPECT_EQ(Y->TotalizadorParcial(), "");
  }

  // With no totalisers in the document the added three are still there, and their keys start at 1.
  // The transaction type here is 299 instead of 102, so the reduction is not tied to one type.
  auto semTotalizadores = LeCaixa(299, LeituraZ(""))->ReducaoZ();
  ASSERT_EQ(semTotalizadores->Totalizadores()->Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(semTotalizadores->Totalizadores()->Items(i)->Chave(), std::to_string(i + 1));
  EXPECT_EQ(semTotalizadores->Totalizadores()->Items(2)->Tipo(), "C");
}

// A reduction is built only when the CRZ has a value and the Data attribute is present. If either
// is missing the result is null and no error is raised.
TEST(ReducaoZLoad, ReadOnlyWithCounterAndDate) {
  const struct {
    std::string LeituraZ;
    bool Lida;
  } casos[] = {
      {"<LeituraZ Data=\"2024-05-01\"><CRZ>1</CRZ></LeituraZ>", true},
      {"<LeituraZ Data=\"2024-05-01\"><CRZ></CRZ></LeituraZ>", false},
      {"<LeituraZ><CRZ>1</CRZ></LeituraZ>", false},
      {"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.LeituraZ);
    EXPECT_EQ(LeCaixa(104, c.LeituraZ)->ReducaoZ() != nullptr, c.Lida);
  }
  // Its key joins the texts as they stand.
  EXPECT_EQ(LeCaixa(104, "<LeituraZ Data=\"2024-05-01T00:00:00\"><CRO>007</CRO><CRZ>1</CRZ></LeituraZ>")->ReducaoZ()->Chave(),
            "0010022024-05-01T00:00:00007");
}

// A taxed rate's total is its share of the base cut to cents from the exact product.
TEST(ReducaoZLoad, TaxedRateTotalIsCutFromTheExactProduct) {
  // The total is cut towards zero, not rounded: 7% of 0.99 is 0.0693 and gives 0.06, and 12% of
  // -10.01 is -1.2012 and gives -1.20, where rounding down would give -1.21. The row of 29% on
  // 1.00 guards the exact arithmetic: in binary floating point 0.29 x 100 falls just below 29, and
  // cutting that would lose a cent.
  const struct {
    const char *Aliquota, *Base, *Total;
  } casos[] = {
      {"18.00", "100.00", "18.00"}, {"7.00", "0.99", "0.06"},          {"29.00", "1.00", "0.29"},
      {"3.00", "19.00", "0.57"},    {"17.5", "999999999.9999", "174999999.99"}, {"12", "-10.01", "-1.20"},
      {"0.0001", "0.0001", "0"},
  };
  std::string totalizadores;
  for (const auto& c : casos) totalizadores += Totalizador("T", c.Aliquota, c.Base);
  auto Z = LeCaixa(102, LeituraZ(totalizadores))->ReducaoZ();
  // All rows go through one reduction. The totalisers the reader adds come after those from the
  // document, so index i still belongs to row i and the loop stops before the added ones.
  for (size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(std::string(casos[i].Aliquota) + " on " + casos[i].Base);
    const auto& Y = Z->Totalizadores()->Items(static_cast<int>(i));
    EXPECT_EQ(Y->ValorBase(), M(casos[i].Base));
    EXPECT_EQ(Y->ValorTotal(), M(casos[i].Total));
  }
}

}  // namespace
}  // namespace vx::transactions
