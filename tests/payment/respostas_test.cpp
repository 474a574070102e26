/*
 * Checks how the numbered lines of a card payment answer become typed fields, and how a request's
 * setters become numbered lines. An answer has its lines written first and is then converted in
 * one step, so fields stay at their defaults until the conversion runs; a request writes or drops
 * its line within the setter itself. Values the POS adds afterwards, such as the payment order and
 * the confirmation mark, go back into the lines, which is how they reach the backup file and
 * return from it. The remaining tests cover the sums over pending answers, card number masking and
 * the numbered parameter list.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tefd_req.h"
#include "payment/gateways/tefd_resp.h"
#include "platform/datetime.h"
#include "support/decimal_pdv.h"
#include "support/test_support.h"

namespace vx::payment::gateways {
namespace {

using platform::EncodeDate;
using platform::EncodeTime;
using Linhas = std::initializer_list<std::pair<const char*, const char*>>;

// The lines go in before ConteudoToProperty, which derives the fields from them. Called the other
// way round it would leave the fields empty, whatever the lines say.
std::shared_ptr<TZUZiTEFDRespTXT> RespostaIntpos(Linhas pLinhas) {
  auto resp = std::make_shared<TZUZiTEFDRespTXT>();
  for (const auto& [chave, valor] : pLinhas) resp->Conteudo.GravaInformacao(chave, valor);
  resp->ConteudoToProperty();
  return resp;
}

using Via = std::vector<std::string>;

TEST(RespostaIntpos, ReceiptCopiesComeFromLine029) {
  struct Caso {
    const char* nome;
    // An initializer_list only points at its pairs. They live as long as casos because the array
    // is filled by aggregate initialisation; assigning a new braced list to this member later
    // would leave it dangling.
    Linhas linhas;
    Via via1, via2;
  } casos[] = {
      {"two copies",
       {{"028-000", "3"}, {"029-001", "\"LOJA\""}, {"029-002", "\" VALOR 10,00 \""}, {"029-003", "\"\""},
        {"029-004", " \"CLIENTE\" "}, {"029-005", "\"B\""}, {"029-006", "C"}},
       {"LOJA", " VALOR 10,00 ", ""}, {"CLIENTE", "B", "C"}},
      {"the second copy repeats the first",
       {{"028-000", "3"}, {"029-001", "\"A\""}, {"029-002", "B"}, {"029-003", "\"C\""}},
       {"A", "B", "C"}, {"A", "B", "C"}},
      {"a missing line is a blank", {{"028-000", "2"}, {"029-002", "\"TEXTO\""}}, {" ", "TEXTO"}, {" ", "TEXTO"}},
      {"no receipt", {{"029-001", "A"}}, {}, {}},
  };
  for (const auto& c : casos) {
    const auto resp = RespostaIntpos(c.linhas);
    EXPECT_EQ(resp->ImagemComprovante1aVia, c.via1) << c.nome;
    EXPECT_EQ(resp->ImagemComprovante2aVia, c.via2) << c.nome;
    // Confirmar follows the receipt: an answer with something to print must be confirmed
    // afterwards, one without is not marked for it.
    EXPECT_EQ(resp->Confirmar, !c.via1.empty()) << c.nome;
  }
}

// Approval is the wider of the two answers: "P1" in either case and " 00" are approved, yet
// Sucesso stays false for them. Of these values, just the bare "0" gives both.
TEST(RespostaIntpos, StatusDecidesApprovalAndSuccessApart) {
  struct Caso {
    const char* status;
    bool aprovada, sucesso;
  } casos[] = {{"0", true, true}, {"P1", true, false}, {"p1", true, false}, {" 00", true, false},
               {"5", false, false}, {"X", false, false}};
  for (const auto& c : casos) {
    const auto resp = RespostaIntpos({{"009-000", c.status}});
    EXPECT_EQ(resp->TransacaoAprovada(), c.aprovada) << c.status;
    EXPECT_EQ(resp->Sucesso, c.sucesso) << c.status;
  }
}

TEST(RespostaIntpos, TransactionTypeGivesTheCardKind) {
  struct Caso {
    const char* tipo;
    bool debito, credito;
    TZUZiTEFRespTipoOperacao operacao;
    TZUZiTEFRespParceladoPor parceladoPor;
  } casos[] = {
      {"10", false, true, opAvista, parcNenhum},     {"12", false, true, opParcelado, parcNenhum},
      {"22", true, false, opParcelado, parcNenhum},  {"20", true, false, opAvista, parcNenhum},
      {"40", true, false, opParcelado, parcADM},     {"24", true, false, opPreDatado, parcNenhum},
      {"30", false, false, opOutras, parcNenhum},
  };
  for (const auto& c : casos) {
    // 024-000 is present for each type, but its date is checked for type 24 alone, the pre-dated
    // one. It is read as day, month, year: 05062025 is 5 June 2025.
    const auto resp = RespostaIntpos({{"011-000", c.tipo}, {"024-000", "05062025"}});
    EXPECT_EQ(resp->Debito, c.debito) << c.tipo;
    EXPECT_EQ(resp->Credito, c.credito) << c.tipo;
    EXPECT_EQ(resp->TipoOperacao, c.operacao) << c.tipo;
    EXPECT_EQ(resp->ParceladoPor, c.parceladoPor) << c.tipo;
    if (c.operacao == opPreDatado) {
      EXPECT_EQ(resp->DataPreDatado, EncodeDate(2025, 6, 5));
    }
  }
  // 017-000 decides ParceladoPor even with no transaction type in the answer: 0 gives parcLoja and
  // 1 gives parcADM.
  EXPECT_EQ(RespostaIntpos({{"017-000", "0"}})->ParceladoPor, parcLoja);
  EXPECT_EQ(RespostaIntpos({{"017-000", "1"}})->ParceladoPor, parcADM);
}

TEST(RespostaIntpos, FieldsAndInternalLinesFillTheProperties) {
  auto resp = RespostaIntpos({
      {"000-000", "CRT"}, {"001-000", "77"}, {"003-000", "1000"}, {"006-000", "J"}, {"010-000", "REDECARD"},
      {"010-004", "411111"}, {"010-009", "ignorado"}, {"014-000", "123456789012"}, {"015-000", "0102030405"},
      {"018-000", "2"}, {"019-001", "10072025"}, {"019-002", "10082025"}, {"020-001", "500"}, {"020-002", "500"},
      {"021-001", "N1"}, {"022-000", "01022025"}, {"023-000", "101112"}, {"300-002", "FULANO"},
      {"565-010", "xx05123456789"}, {"715-018", " 555555 1234 "}, {"899-002", "03"}, {"899-003", "2"},
      {"899-103", "500"}, {"999-999", "0"},
  });
  EXPECT_EQ(resp->Header, "CRT");
  EXPECT_EQ(resp->ID, 77);
  EXPECT_EQ(resp->ValorTotal, Pdv(15.00));  // 10.00 from 003, 5.00 added by 899-103
  EXPECT_EQ(resp->TipoPessoa, 'J');
  EXPECT_EQ(resp->Rede, "REDECARD");
  // Twelve digits do not fit in 32 bits, so this fails if the field is ever narrowed to an int.
  EXPECT_EQ(resp->NumeroLoteTransacao, 123456789012);
  // Two lines make one value: the date from 022-000 and the time from 023-000 are added together.
  EXPECT_EQ(resp->DataHoraTransacaoComprovante, EncodeDate(2025, 2, 1) + EncodeTime(10, 11, 12));
  EXPECT_EQ(resp->NFCeSAT.DonoCartao, "FULANO");
  // In "xx05123456789" the 05 after the first two characters is a length, so five characters are
  // taken from what follows: 12345.
  EXPECT_EQ(resp->DocumentoPessoa, "12345");
  EXPECT_EQ(resp->BIN, "555555");  // 715-018 comes after 010-004
  EXPECT_EQ(resp->NFCeSAT.UltimosQuatroDigitos, "1234");
  EXPECT_EQ(resp->IndiceFPG_ECF(), "03");
  EXPECT_EQ(resp->OrdemPagamento(), 2);
  EXPECT_FALSE(resp->Confirmar);  // nothing to print
  EXPECT_TRUE(resp->TrailerOK());
  // 018-000 gives the number of instalments; 019, 020 and 021 then supply due date, amount in
  // cents and NSU, with the second half of the key as the instalment number starting at 1, while
  // Objects starts at 0.
  ASSERT_EQ(resp->Parcelas.Count(), 2);
  EXPECT_EQ(resp->Parcelas.Objects(1)->Vencimento, EncodeDate(2025, 8, 10));
  EXPECT_EQ(resp->Parcelas.Objects(1)->ValorParcela, Pdv(5.00));
  EXPECT_EQ(resp->Parcelas.Objects(0)->NSUParcela, "N1");
  // 021-002 was not in the answer, and a missing line reads as one blank, not as an empty string.
  EXPECT_EQ(resp->Parcelas.Objects(1)->NSUParcela, " ");

  resp->SetCNFEnviado(true);
  EXPECT_EQ(resp->Conteudo.LeInformacao(899, 1).AsString(), "S");
}

TEST(RespostaIntpos, InternalLinesCarryWhatTheGatewayLearntElsewhere) {
  TZUZiTEFDResp resp;  // an answer class that derives nothing of its own
  resp.ValorTotal = Pdv(10.00);
  for (const char* linha : {"899-001 = s", "899-100 = CNC", "899-101 = 12", "899-103 = 500", "899-104 = REDE",
                            "899-105 = True", "899-500 = 3", "899-502 = POS1", "899-003 = 2", "012-000 = 9"}) {
    TZUZiTEFLinha l;
    l.SetLinha(linha);
    // Lines are handed over one at a time, without ConteudoToProperty. The base class acts on the
    // 899 lines, so 012-000 passes through and NSU stays empty.
    resp.ProcessarTipoInterno(l);
  }
  EXPECT_TRUE(resp.CNFEnviado());
  EXPECT_EQ(resp.Header, "CNC");
  EXPECT_EQ(resp.ID, 12);
  // 899-103 is in cents and is added to the amount already there: 10.00 + 5.00. Processing the
  // same line twice would add it twice.
  EXPECT_EQ(resp.ValorTotal, Pdv(15.00));
  EXPECT_EQ(resp.Rede, "REDE");
  EXPECT_TRUE(resp.Confirmar);
  EXPECT_EQ(resp.IdPagamento, 3);
  EXPECT_EQ(resp.SerialPOS, "POS1");
  EXPECT_EQ(resp.OrdemPagamento(), 2);
  EXPECT_EQ(resp.NSU, "");
  TZUZiTEFLinha naoTrue;
  naoTrue.SetLinha("899-105 = true");
  resp.ProcessarTipoInterno(naoTrue);
  EXPECT_FALSE(resp.Confirmar);
}

TEST(RespostaIntpos, AnAnswerSurvivesItsFileAndACopy) {
  test::TempDir dir;
  auto original = RespostaIntpos({
      {"000-000", "CRT"}, {"002-000", "123"}, {"003-000", "2550"}, {"009-000", "0"}, {"010-000", "CIELO"},
      {"011-000", "11"}, {"012-000", "999"}, {"018-000", "1"}, {"019-001", "01012026"}, {"020-001", "2550"},
      {"028-000", "1"}, {"029-001", "\"Comprovante çã\""}, {"040-000", "VISA"}, {"600-000", "123"},
      {"899-103", "50"}, {"899-500", "7"}, {"999-999", "0"},
  });
  original->TipoGP = gpPayGo;
  // These setters run before the file is written, because the file holds the lines as they are at
  // that moment; a value set later would be missing from the backup.
  original->SetOrdemPagamento(4);
  original->SetIndiceFPG_ECF("02");
  original->SetCNFEnviado(true);
  original->SetArqBackup("  " + (dir / "ZUZi_TEF_DIAL_001.tef") + " ");
  EXPECT_EQ(original->ArqBackup(), dir / "ZUZi_TEF_DIAL_001.tef");
  original->Conteudo.GravarArquivo(original->ArqBackup());

  TZUZiTEFDRespTXT lida;
  lida.LeArquivo(original->ArqBackup());
  // The casts limit the comparison to the fields of the common base; what lies outside it is
  // checked one by one below.
  EXPECT_EQ(static_cast<const TZUZiTEFRespCampos&>(lida), static_cast<const TZUZiTEFRespCampos&>(*original));
  EXPECT_EQ(lida.Conteudo.Linhas(), original->Conteudo.Linhas());
  EXPECT_EQ(lida.OrdemPagamento(), 4);
  EXPECT_EQ(lida.IndiceFPG_ECF(), "02");
  EXPECT_TRUE(lida.CNFEnviado());
  // 25.50 from 003-000 plus 0.50 from 899-103. The lines keep the two apart, so reading the file
  // adds the surcharge once; had 003-000 been rewritten with the sum, the result would be 26.50.
  EXPECT_EQ(lida.ValorTotal, Pdv(26.00));

  TZUZiTEFDRespTXT copia;
  copia.Assign(*original);
  EXPECT_EQ(static_cast<const TZUZiTEFRespCampos&>(copia), static_cast<const TZUZiTEFRespCampos&>(*original));
  EXPECT_EQ(copia.TipoGP, gpPayGo);
  EXPECT_EQ(copia.OrdemPagamento(), 4);
  EXPECT_EQ(copia.IndiceFPG_ECF(), "02");
  EXPECT_TRUE(copia.CNFEnviado());
  EXPECT_EQ(copia.ArqBackup(), original->ArqBackup());
  ASSERT_EQ(copia.Parcelas.Count(), 1);
  // Assign has to create its own instalments. With shared pointers, a change or Clear on one
  // answer would reach the other.
  EXPECT_NE(copia.Parcelas.Objects(0), original->Parcelas.Objects(0));  // new objects
  EXPECT_EQ(copia.Parcelas.Objects(0)->ValorParcela, Pdv(25.50));

  TZUZiTEFDRespTXT limpa;
  // A missing file raises an error that names the path, and the answer it was meant for keeps its
  // default fields.
  EXPECT_EQ(test::ErrorOf<EZUZiTEFArquivo>([&] { limpa.LeArquivo(dir / "nada.tef"); }),
            "Arquivo: " + (dir / "nada.tef") + " não encontrado");
  EXPECT_EQ(static_cast<const TZUZiTEFRespCampos&>(limpa), TZUZiTEFRespCampos{});
}

// An answer's amounts are the decimals it wrote, to the last digit, and sums of them are exact (a
// double read 12345678901.23 + 0.01 and 0.10 + 0.20 as other numbers, rounded right only by luck).
// A garbled amount is no value, named by its text: never 0 nor the digits found in it, and the
// pending answers' balance with it is no number either, so no check passes on it.
TEST(RespostaIntpos, AmountsAreTheDecimalsTheAnswerWroteAndAGarbledOneIsNoValue) {
  // Plain digits are cents, so "010" plus "20" is 0.10 + 0.20 = 0.3, while "1.234,56" is already
  // in reais. Fourteen digits are accepted and the sixteen of "9007199254740993" are not. A bad
  // surcharge spoils the total itself, which is why that row names "NaN" and not "1e2".
  struct Caso {
    const char* total;       // 003-000
    const char* acrescimo;   // 899-103, added to the total
    const char* parcela;     // 020-001
    const char* esperado;    // the total, or "" when the answer names a garbled amount
    const char* ilegivel;    // what ValorIlegivelRespTEF names
  } casos[] = {
      {"1234567890123", "1", "", "12345678901.24", ""},
      {"010", "20", "", "0.3", ""},
      {"1.234,56", "", "1", "1234.56", ""},
      {"99999999999999", "", "", "999999999999.99", ""},
      {"", "", "", "0", ""},
      {"12a4", "", "", "", "ValorTotal \"12a4\""},
      {"1,2,3", "", "", "", "ValorTotal \"1,2,3\""},
      {"-5", "", "", "", "ValorTotal \"-5\""},
      {"9007199254740993", "", "", "", "ValorTotal \"9007199254740993\""},
      {"1000", "1e2", "", "", "ValorTotal \"NaN\""},
      {"1000", "", "12a4", "10", "ValorParcela 1 \"12a4\""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.total + std::string(" + ") + c.acrescimo + " / " + c.parcela);
    auto resp = RespostaIntpos({{"000-000", "CRT"}, {"003-000", c.total}, {"018-000", *c.parcela ? "1" : ""},
                                {"019-001", *c.parcela ? "01012026" : ""}, {"020-001", c.parcela},
                                {"899-103", c.acrescimo}});
    EXPECT_EQ(ValorIlegivelRespTEF(*resp), c.ilegivel);
    if (*c.esperado) {
      EXPECT_EQ(resp->ValorTotal, platform::Decimal::Parse(c.esperado));
    } else {
      EXPECT_FALSE(resp->ValorTotal.Finito());
    }
    TZUZiTEFDRespostasPendentes pendentes;
    pendentes.SaldoAPagar = 20000000000000_pdv;
    pendentes.Add(resp);
    // The balance is built from the totals, so a garbled instalment beside a good total leaves it
    // a number: the last row has an unreadable instalment and still a finite balance.
    EXPECT_EQ(pendentes.SaldoRestante().Finito(), *c.ilegivel == '\0' || resp->ValorTotal.Finito());
    if (!*c.esperado) {
      // A value that is no number compares false both ways, so neither "nothing left to pay" nor
      // "something left to pay" can be concluded from it.
      EXPECT_FALSE(pendentes.SaldoRestante() <= 0_pdv);
      EXPECT_FALSE(pendentes.SaldoRestante() > 0_pdv);
      EXPECT_FALSE(pendentes.TotalPago() == 0_pdv);
    }
  }
}

TEST(RespostasPendentes, TotalsAndTheBalanceLeft) {
  TZUZiTEFDRespostasPendentes pendentes;
  auto resposta = [](double valor, double saque, double desconto, int ordem) {
    auto r = std::make_shared<TZUZiTEFDRespTXT>();
    r->ValorTotal = Pdv(valor), r->Saque = Pdv(saque), r->Desconto = Pdv(desconto);
    if (ordem) r->SetOrdemPagamento(ordem);
    return r;
  };
  pendentes.Add(resposta(30.00, 5.00, 1.00, 0));
  pendentes.Add(resposta(20.00, 0, 0.50, 1));  // already a payment of the fiscal printer
  // An answer of the plain base class counts in what was paid but not in the balance, which looks
  // at gateway answers not yet registered as payments.
  auto semGateway = std::make_shared<TZUZiTEFResp>();
  semGateway->ValorTotal = Pdv(7.00);
  pendentes.Add(semGateway);
  pendentes.SaldoAPagar = 60.00_pdv;
  EXPECT_EQ(pendentes.TotalDesconto(), -1.50_pdv);
  // 30 + 20 + 7 less the 5 of Saque. The discounts are not part of this sum.
  EXPECT_EQ(pendentes.TotalPago(), 52.00_pdv);
  EXPECT_EQ(pendentes.SaldoRestante(), 34.00_pdv);  // 60 - (30 - 5 + 1)
}

TEST(RespostaIntpos, CardNumbersAreMaskedKeepingBinAndLastFour) {
  struct Caso {
    const char* numero;
    const char* mascarado;
  } casos[] = {{"4111111111111111", "411111******1111"},
               {"5555 5555 5555 4444", "5555 55** **** 4444"},
               {"411111******1111", "411111******1111"},
               {"1234567890", "1234567890"},
               {"", ""}};
  // The first six and last four digits stay and the separators keep their places. Ten digits leave
  // nothing between the two groups, so such a number comes back unchanged, as does one already
  // masked.
  for (const auto& c : casos) EXPECT_EQ(MascaraNumeroCartao(c.numero), c.mascarado) << c.numero;

  const std::string mascarado = MascaraNumeroCartao("4111111111111234");
  EXPECT_EQ(mascarado.substr(0, 6), "411111");
  EXPECT_EQ(mascarado.substr(mascarado.size() - 4), "1234");
}

TEST(RequisicaoIntpos, PropertiesWriteTheirLines) {
  TZUZiTEFDReq req;
  req.SetHeader("CRT");
  req.SetID(15);
  req.SetDocumentoVinculado("NF-00123");
  req.SetValorTotal(10.5_pdv);
  req.SetMoeda(0);
  req.SetTipoPessoa('J');
  // The NSU is trimmed, DocumentoVinculado keeps just its digits with their leading zeros, and the
  // amount becomes cents, 10.5 to 1050. This line is set before 008-000 yet comes after it below,
  // because lines are kept in key order and not in order of calls.
  req.SetNSU("  42 ");
  req.SetDataCheque(EncodeDate(2025, 1, 2));
  req.SetDataHoraTransacaoComprovante(EncodeDate(2025, 3, 4) + EncodeTime(5, 6, 7));
  req.SetBanco("001");
  req.SetChequeDC("9");
  req.SetDadosAdicionais("extra");
  req.GravaInformacao(777, 1, "livre");
  EXPECT_EQ(req.Conteudo.Linhas(),
            (std::vector<std::string>{"000-000 = CRT", "001-000 = 15", "002-000 = 00123", "003-000 = 1050",
                                      "004-000 = 0", "006-000 = J", "008-000 = 02012025", "012-000 = 42",
                                      "022-000 = 04032025", "023-000 = 050607", "033-000 = 001", "039-000 = 9",
                                      "041-000 = extra", "777-001 = livre"}));
  EXPECT_EQ(req.NSU(), "42");
  EXPECT_EQ(req.DocumentoVinculado(), "00123");

  // Zero or empty removes the line instead of writing a zero, and one empty date-time removes both
  // 022 and 023. SetMoeda differs: its 0 is a value and was written above.
  req.SetID(0);
  req.SetValorTotal(0_pdv);
  req.SetBanco("");
  req.SetDataHoraTransacaoComprovante(0);
  for (int codigo : {1, 3, 33, 22, 23}) EXPECT_EQ(req.Conteudo.AchaLinha(codigo, 0), -1) << codigo;

  // Clear restores defaults, not blanks: TipoPessoa goes back to 'F'.
  req.Clear();
  EXPECT_EQ(req.Conteudo.Count(), 0);
  EXPECT_EQ(req.TipoPessoa(), 'F');
  EXPECT_EQ(req.Header(), "");
}

TEST(ParametrosTEF, ValuesByNumber) {
  TZUZiTEFParametros parametros;
  parametros.SetValueInfo(4097, "PAYGO");
  parametros.SetValueInfo(12, "x");
  // Setting a number again replaces its entry, and an empty value deletes it, so a missing
  // parameter and an empty one read the same.
  parametros.SetValueInfo(12, "y");
  EXPECT_EQ(parametros.ValueInfo(4097), "PAYGO");
  EXPECT_EQ(parametros.ValueInfo(12), "y");
  EXPECT_EQ(parametros.Strings(1), "12=y");
  parametros.SetValueInfo(4097, "");
  EXPECT_EQ(parametros.Count(), 1);
  EXPECT_EQ(parametros.ValueInfo(4097), "");
}

}  // namespace
}  // namespace vx::payment::gateways
