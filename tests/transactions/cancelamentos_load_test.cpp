// Cancellations, returns and pendencies read through the transaction reader: what each
// loader takes from the Cancelamento element and from the transaction, and the failures that
// stop the document.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/functions.h"
#include "domain/frete.h"
#include "domain/pagamentos.h"
#include "domain/parceiros.h"
#include "domain/recebimentos.h"
#include "domain/transacao.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"
#include "support/test_support.h"
#include "transactions/cancelamento_load.h"
#include "transactions/teste_transacoes.h"
#include "transactions/transacao_load_dao.h"
#include "transactions/xml_view.h"

namespace vx::transactions {
namespace {

using platform::Currency;

// Wraps pFilhos in one Cancelamento element of a transaction of type pTipo and returns what the
// reader made of it. The pointer is returned by value, so the record stays alive after the
// temporary transaction is gone. Callers that need the cancellation to load must name the
// cancelled type in pFilhos.
std::shared_ptr<domain::TCancelamento> Cancela(const std::string& pFilhos, int pTipo = 300) {
  return teste::UmaTransacao(pTipo, "<Cancelamento>" + pFilhos + "</Cancelamento>")->Cancelamento();
}

// A cancellation that doesn't name the type it cancels is refused, as RefusedValuesStopTheDocument
// shows, so tests of other fields put this element in front of their own.
const char* kCancela300 = "<TipoDaTransacaoCancelada>300</TipoDaTransacaoCancelada>";

// The transactions of a document of branch 001 and terminal 002 whose one Transacao is of
// type pTipo and whose Operacao holds pOperacao; a pendency receipt gives two, the full one
// last.
std::shared_ptr<domain::TTransacao> Ultima(int pTipo, const std::string& pOperacao) {
  // The type goes in as a number and pOperacao unescaped, so callers can pass whole nested
  // elements.
  const std::string xml = "<Transacoes Filial=\"001\" ECF=\"002\"><Transacao Id=\"8\"><Tipo>" + std::to_string(pTipo) +
                          "</Tipo><Situacao>F</Situacao><UsuarioChave>001OPER</UsuarioChave><Operacao>" + pOperacao +
                          "</Operacao></Transacao></Transacoes>";
  // Runs the full path from the factory to newTransacoes, so an error raised by an area's loader
  // comes out of this call.
  auto lista = TFabricaCheckoutDAO(enums::tcXML, xml).GetTransacaoDAO()->newTransacoes();
  // For a document that gives one transaction this is index 0; for a type 405 receipt it is index
  // 1. The list must not be empty, since Count() - 1 would then be -1.
  return lista->Items(lista->Count() - 1);
}

// The first part goes through the coded fields with small elements, the second through one element
// that fills nearly all plain fields. Values expected without being in the element have to come
// from the transaction.
TEST(CancelamentoLoad, FieldsFromTheElementAndFromTheTransaction) {
  // Each row gives the children, the transaction type and the four expected values. Situacao "C"
  // and "D" have values of their own, while "X" and an empty text both give scEstornado. Sefaz "A"
  // and "N" are told apart, and an empty text or "?" gives csNaoSeAplica. Letters not known here
  // therefore don't stop the document, unlike an empty Solucao of a pendency.
  const struct {
    std::string Filhos;
    int Tipo;
    int32_t CRO;
    enums::TEnumSituacaoCancelamento Situacao;
    enums::TEnumCancelamentoSefaz Sefaz;
    enums::TEnumTipoTransacao Cancelada;
  } casos[] = {
      {"<SerieChave>CF</SerieChave><CRO>123</CRO><Situacao>C</Situacao><Sefaz>A</Sefaz>", 300, 123,
       enums::scVendaCanceladaNoECF, enums::csAutenticado, enums::ttEstornoDeTransacao},
      // Only a fiscal-printer receipt has a restart counter.
      {"<SerieChave>NFC</SerieChave><CRO>123</CRO><Situacao>X</Situacao><Sefaz>N</Sefaz>", 390, 0,
       enums::scEstornado, enums::csNaoAutenticado, enums::ttEstornoDeTransacao},
      {"<SerieChave>cf</SerieChave><CRO>123</CRO><Situacao></Situacao><Sefaz></Sefaz>", 59, 0, enums::scEstornado,
       enums::csNaoSeAplica, enums::ttEstornoDeTransacao},
      {"<TipoDaTransacaoCancelada>301</TipoDaTransacaoCancelada><Situacao>D</Situacao><Sefaz>?</Sefaz>", 300, 0,
       enums::scDevolucao, enums::csNaoSeAplica, enums::ttDevolucao},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Filhos);
    // Rows that don't name a cancelled type get 300 put in front. The last row has 301 of its own
    // and is passed as it is, so the element isn't there twice.
    const std::string filhos = c.Filhos.find("TipoDaTransacaoCancelada") == std::string::npos ? kCancela300 + c.Filhos
                                                                                              : c.Filhos;
    auto C = Cancela(filhos, c.Tipo);
    // Stops the test here when no cancellation was loaded, since the lines below follow the
    // pointer.
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C->CRO(), c.CRO);
    EXPECT_EQ(C->Situacao(), c.Situacao);
    EXPECT_EQ(C->Sefaz(), c.Sefaz);
    EXPECT_EQ(C->TipoDaTransacaoCancelada(), c.Cancelada);
    EXPECT_TRUE(C->OwnsObjects());
  }

  auto C = Cancela(std::string(kCancela300) +
                   "<IdDaTransacaoCancelada>9000000001</IdDaTransacaoCancelada><SerieChave>NFC</SerieChave>"
                   "<Numero>000123</Numero><Multa>1.5</Multa><Observacao>obs</Observacao><AssinaturaOk>true"
                   "</AssinaturaOk><ParticipanteDocumento>12345678909</ParticipanteDocumento><ParticipanteNome>ANA"
                   "</ParticipanteNome><eMail>a@b.c</eMail><ChaveAutorizacao>K1</ChaveAutorizacao><Protocolo>P9"
                   "</Protocolo><RegistradoEm>2024-05-01T10:11:12</RegistradoEm><ChaveAcesso>3524</ChaveAcesso>"
                   "<NumeroCFeSAT>77</NumeroCFeSAT><DescontoFidelidade>2.25</DescontoFidelidade>"
                   "<DescontoFidelidadePontos>40</DescontoFidelidadePontos>");
  // 9000000001 is above 2147483647, the largest signed 32-bit number, so this fails if the id is
  // narrowed on the way.
  EXPECT_EQ(C->IdTransacaoCancelada(), 9000000001);
  // The element has no branch or terminal, so "001" and "003" are those of the transaction that
  // teste::UmaTransacao builds.
  EXPECT_EQ(C->Filial(), "001");
  EXPECT_EQ(C->ECF(), "003");
  EXPECT_EQ(C->Serie(), "NFC");
  // The number stays text: "000123" keeps its leading zeros.
  EXPECT_EQ(C->NumeroNota(), "000123");
  EXPECT_EQ(C->Multa(), M("1.5"));
  EXPECT_EQ(C->Observacao(), "obs");
  EXPECT_TRUE(C->AssinaturaOk());
  EXPECT_EQ(C->Participante()->FilCli(), "001");
  EXPECT_EQ(C->Participante()->CodCli(), "000123");
  EXPECT_EQ(C->Participante()->Documento(), "12345678909");
  EXPECT_EQ(C->Participante()->RazaoSocial(), "ANA");
  EXPECT_EQ(C->Participante()->eMail(), "a@b.c");
  // The user isn't in the element either; it is the transaction's own.
  EXPECT_EQ(C->Usuario()->Chave(), "001OPER");
  EXPECT_EQ(C->ChaveAutorizacao(), "K1");
  EXPECT_EQ(C->ProtocoloDeCancelamento(), "P9");
  // The text has no fraction of a second, so the last part expected is 0.
  EXPECT_EQ(C->DataHoraDeCancelamento(), platform::EncodeDateTime(platform::DateParts{2024, 5, 1, 10, 11, 12, 0}));
  EXPECT_EQ(C->ChaveAcessoCancelamento(), "3524");
  EXPECT_EQ(C->NumeroCFeSATCancelamento(), 77);
  EXPECT_EQ(C->DescontoFidelidade(), M("2.25"));
  EXPECT_EQ(C->DescontoFidelidadePontos(), 40);
}

TEST(CancelamentoLoad, BonusTakesTheTransactionsBonusBack) {
  const TXMLDocumento doc("<Cancelamento>" + std::string(kCancela300) + "</Cancelamento>");
  const struct {
    const char* Transacao;
    const char* Cancelamento;
  } casos[] = {{"12.34", "-12.34"}, {"-12.34", "-12.34"}, {"0", "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Transacao);
    // The transaction is built by hand and handed straight to the loader, because the bonus under
    // test comes from it and not from the element, which is the same for all rows.
    auto T = std::make_shared<domain::TTransacao>();
    T->SetBonus(M(c.Transacao));
    auto C = TCancelamentoLoadXMLDAO(T, IXMLCancelamentoType(doc.Raiz())).newCancelamento();
    EXPECT_EQ(C->Bonus()->Valor(), M(c.Cancelamento));
    EXPECT_EQ(C->Bonus()->Tipo(), enums::tbBonusVendas);
  }
}

// The customer's one address, as the cancellation and the return build it.
TEST(CancelamentoLoad, CustomersAddressOfACancellationAndOfAReturn) {
  // EnderecoLocalInclusao is split by position: characters 1 to 3 are the branch and 4 to 6 the
  // terminal. "001002" gives "001" and "002", "01" gives "01" and an empty terminal, and the
  // seventh character of "0010029" is dropped. The area code keeps at most two characters without
  // blanks, so "011" becomes "01" and "1 " becomes "1".
  const struct {
    std::string Filhos;
    const char* Filial;
    const char* NumeroECF;
    const char* DDD;
  } casos[] = {
      {"<EnderecoLocalInclusao>001002</EnderecoLocalInclusao><DDD>011</DDD>", "001", "002", "01"},
      {"<EnderecoLocalInclusao>01</EnderecoLocalInclusao><DDD>1 </DDD>", "01", "", "1"},
      {"<EnderecoLocalInclusao>0010029</EnderecoLocalInclusao>", "001", "002", ""},
  };
  // Children shared by all rows. The blanks around the telephone are there to be trimmed.
  const std::string comuns =
      "<EnderecoChave>0017</EnderecoChave><EnderecoId>5</EnderecoId><Telefone> 5555-1234 </Telefone>"
      "<ParticipanteDocumento>12345678909</ParticipanteDocumento>";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Filhos);
    // The same children are read twice, once as a cancellation and once as a return. Only the
    // cancellation needs the cancelled type in front; the return loads without it.
    auto C = Cancela(kCancela300 + comuns + c.Filhos);
    auto R = teste::UmaTransacao(301, "<Cancelamento>" + comuns + c.Filhos + "</Cancelamento>")->ListaDevolucao();
    ASSERT_EQ(R->Count(), 1);
    const auto& clienteDaDevolucao = R->First()->ParceiroTrn();
    EXPECT_EQ(clienteDaDevolucao->Documento(), "12345678909");
    // One loop checks both addresses, so a difference between the two loaders in these fields
    // fails for the row that shows it.
    for (const auto& lista : {C->Participante()->EnderecoList(), clienteDaDevolucao->EnderecoList()}) {
      ASSERT_EQ(lista->Count(), 1);
      const auto& a = lista->First();
      EXPECT_EQ(a->Chave(), "0017");
      // "001" is expected for the second row too, where EnderecoLocalInclusao is "01", so this
      // branch isn't taken from that element.
      EXPECT_EQ(a->CodFil(), "001");
      EXPECT_EQ(a->ChaveAlternativaEndereco(), 5);
      EXPECT_EQ(a->ChaveAlternativaParceiro()->Filial(), c.Filial);
      EXPECT_EQ(a->ChaveAlternativaParceiro()->NumeroECF(), c.NumeroECF);
      EXPECT_EQ(a->DDD(), c.DDD);
      EXPECT_EQ(a->Telefone(), "5555-1234");
    }
    // The one difference between the two: the return copies the customer's document into the
    // address, and the cancellation leaves it empty there.
    EXPECT_EQ(C->Participante()->EnderecoList()->First()->Documento(), "");
    EXPECT_EQ(clienteDaDevolucao->EnderecoList()->First()->Documento(), "12345678909");
  }
}

// Two oddities in the element are deliberate checks. Qtd says 1 while three items follow, and all
// three must be read. Multa is "x", which isn't a number, and the return still loads, whereas a
// cancellation converts its Multa and stops on a bad one.
TEST(DevolucaoLoad, ItemsReferToTheirOriginDocumentLine) {
  auto T = teste::UmaTransacao(
      301,
      "<Cancelamento><MotivoChave>7</MotivoChave><DevolverVinculos>true</DevolverVinculos><ParticipanteNome>ANA"
      "</ParticipanteNome><eMail>a@b.c</eMail><Multa>x</Multa><CancelamentoDevolucaoItens Qtd=\"1\">"
      "<CancelamentoDevolucaoItem><Item>3</Item><DocumentoChave>N0010000012345</DocumentoChave>"
      "<DocumentoItemId>2</DocumentoItemId><Quantidade>1.5</Quantidade></CancelamentoDevolucaoItem>"
      "<CancelamentoDevolucaoItem><Item>10</Item><DocumentoChave>N0021234567890123</DocumentoChave>"
      "</CancelamentoDevolucaoItem><CancelamentoDevolucaoItem><DocumentoChave>N00</DocumentoChave>"
      "</CancelamentoDevolucaoItem></CancelamentoDevolucaoItens></Cancelamento>");
  ASSERT_EQ(T->ListaDevolucao()->Count(), 1);
  const auto& R = T->ListaDevolucao()->First();
  EXPECT_EQ(R->MotivoChave(), 7);
  EXPECT_TRUE(R->DevolverVinculos());
  EXPECT_EQ(R->ParceiroTrn()->RazaoSocial(), "ANA");
  EXPECT_EQ(R->ParceiroTrn()->eMail(), "a@b.c");
  // The item's key is DocumentoChave followed by Item: "N0010000012345" and 3 give
  // "N00100000123453". Characters 2 to 4 are the branch, and the sequence is converted to a number
  // and padded with blanks to ten places, so "0000012345" becomes "     12345". The short key
  // "N00" gives branch "00" and sequence 0, and the missing line number and quantity are 0.
  const struct {
    const char* Chave;
    const char* Filial;
    const char* Sequen;
    int32_t Numite;
    const char* Quantidade;
  } itens[] = {
      {"N00100000123453", "001", "     12345", 2, "1.5"},
      // Characters 5 to 14 only; the rest of the key is not part of the sequence.
      {"N002123456789012310", "002", "1234567890", 0, "0"},
      {"N00", "00", "         0", 0, "0"},
  };
  // Must hold before the loop, which indexes the loaded items by the rows of the table.
  ASSERT_EQ(R->Itens()->Count(), static_cast<int>(std::size(itens)));
  for (size_t i = 0; i < std::size(itens); ++i) {
    SCOPED_TRACE(itens[i].Chave);
    const auto& I = R->Itens()->Items(static_cast<int>(i));
    EXPECT_EQ(I->Chave(), itens[i].Chave);
    EXPECT_EQ(I->FilialDocOrigem(), itens[i].Filial);
    EXPECT_EQ(I->SequenDocOrigem(), itens[i].Sequen);
    EXPECT_EQ(I->NumiteDocOrigem(), itens[i].Numite);
    EXPECT_EQ(I->QtdDevolver(), M(itens[i].Quantidade));
  }
}

TEST(DevolucaoLoad, FreightIsReadAsTheIssuedDocumentsAndAlwaysHasItsParts) {
  // Qtd says 3 but there are no item elements, so the list is empty: the children count, not the
  // attribute.
  auto semFrete = teste::UmaTransacao(301, "<Cancelamento><CancelamentoDevolucaoItens Qtd=\"3\"/></Cancelamento>")
                      ->ListaDevolucao()
                      ->First();
  EXPECT_EQ(semFrete->Itens()->Count(), 0);
  // Without a Frete element the freight is still a full record: no freight as its mode, a carrier
  // with an empty key and one address, a vehicle, and one volume of quantity 0 with its kind. Code
  // that follows these pointers relies on that.
  const auto& F = semFrete->Frete();
  ASSERT_NE(F, nullptr);
  EXPECT_EQ(F->FreteModalidade(), enums::tfSemFrete);
  ASSERT_NE(F->Transportador(), nullptr);
  EXPECT_EQ(F->Transportador()->Chave(), "");
  EXPECT_EQ(F->Transportador()->EnderecoList()->Count(), 1);
  ASSERT_NE(F->Veiculo(), nullptr);
  ASSERT_EQ(F->VolumeList()->Count(), 1);
  EXPECT_EQ(F->VolumeList()->First()->Quantidade(), 0);
  EXPECT_EQ(F->VolumeList()->First()->Especie()->Descricao(), "");

  auto comFrete =
      teste::UmaTransacao(
          301, "<Cancelamento><Frete><TransportadorChave>001T9</TransportadorChave><TransportadorUf>SP"
               "</TransportadorUf><VeiculoPlaca>ABC1D23</VeiculoPlaca><QtdVolumes>2</QtdVolumes><ValorFrete>15.5"
               "</ValorFrete><ModalidadeFrete>1</ModalidadeFrete><EspecieVolumes>CX</EspecieVolumes></Frete>"
               "</Cancelamento>")
          ->ListaDevolucao()
          ->First()
          ->Frete();
  EXPECT_EQ(comFrete->FreteModalidade(), enums::tfDestinatario);
  // The carrier's key is split after three characters: "001T9" is branch "001" and code "T9".
  EXPECT_EQ(comFrete->Transportador()->FilCli(), "001");
  EXPECT_EQ(comFrete->Transportador()->CodCli(), "T9");
  EXPECT_EQ(comFrete->Transportador()->EnderecoList()->First()->SiglaUF(), "SP");
  EXPECT_EQ(comFrete->Veiculo()->Placa(), "ABC1D23");
  EXPECT_EQ(comFrete->ValorFrete(), M("15.5"));
  EXPECT_EQ(comFrete->VolumeList()->First()->Quantidade(), 2);
  EXPECT_EQ(comFrete->VolumeList()->First()->Especie()->Descricao(), "CX");
}

TEST(DevolucaoLoad, TheSearchForReturnsIsRefusedNotAnsweredEmpty) {
  // An empty transaction and an empty element are enough, because the call is refused whatever was
  // loaded.
  TDevolucaoLoadXMLDAO leitor(std::make_shared<domain::TTransacao>(), IXMLCancelamentoType());
  EXPECT_EQ(test::ErrorOf([&] { leitor.GetRemessasVinculadas("001", "12345"); }),
            "TDevolucaoLoadDAO.GetRemessasVinculadas: a busca de devoluções não está implementada");
}

TEST(PendenciasLoad, PendencyReceiptAndClosingGetTheirPendencies) {
  // The first pendency has all its fields; the second has just a value and a solution, and its
  // 0.0001 must keep the fourth decimal.
  const std::string pendencias =
      "<Pendencia><Id>1</Id><FinanceiroOriginalId>20</FinanceiroOriginalId><TransacaoOriginalId>300</TransacaoOriginalId>"
      "<Valor>10.50</Valor><Solucao>F</Solucao></Pendencia><Pendencia><Valor>0.0001</Valor><Solucao>X</Solucao>"
      "</Pendencia>";
  // The same pendencies sit in a different place for each type: directly under Operacao for 405,
  // inside FechaCaixa for 299.
  const struct {
    int Tipo;
    std::string Operacao;
  } casos[] = {
      {405, "<RecebimentosPendencias>" + pendencias + "</RecebimentosPendencias>"},
      {299, "<FechaCaixa><CaixaPendencias>" + pendencias + "</CaixaPendencias></FechaCaixa>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Tipo);
    const auto L = Ultima(c.Tipo, c.Operacao)->ListaPendencias();
    ASSERT_NE(L, nullptr);
    ASSERT_EQ(L->Count(), 2);
    const auto& p = *L->First();
    EXPECT_EQ(p.Id(), 1);
    EXPECT_EQ(p.FinanceiroOriginalId(), 20);
    EXPECT_EQ(p.TransacaoOriginalId(), 300);
    EXPECT_EQ(p.Valor(), M("10.50"));
    // The element has no remaining value and no last instalment. A freshly read pendency starts
    // with its whole value open, 10.50 of 10.50, and with instalment 1.
    EXPECT_EQ(p.ValorRestante(), M("10.50"));
    EXPECT_EQ(p.UltimaParcela(), 1);
    EXPECT_EQ(p.Solucao(), enums::spFechamentoCaixa);
    EXPECT_EQ(L->Items(1)->Solucao(), enums::spDesfazEstorno);
    EXPECT_EQ(L->Items(1)->ValorRestante(), M("0.0001"));
  }
  // A closing without pendencies leaves the list alone; another type's pendencies are not read.
  EXPECT_EQ(Ultima(299, "<FechaCaixa><CaixaPendencias/></FechaCaixa>")->ListaPendencias(), nullptr);
  EXPECT_EQ(Ultima(102, "<RecebimentosPendencias>" + pendencias + "</RecebimentosPendencias>")->ListaPendencias(),
            nullptr);
}

TEST(PendenciasLoad, EveryListTypeReadsItsItemsAlike) {
  // The three list views are laid over the same root, called X, so the items are found by their
  // own name and the name of the list element doesn't matter. The letters C, R, E and D map to the
  // solutions listed below in that order.
  const TXMLDocumento doc(
      "<X><Pendencia><Valor>1</Valor><Solucao>C</Solucao></Pendencia><Pendencia><Valor>2</Valor><Solucao>R</Solucao>"
      "</Pendencia><Pendencia><Valor>3</Valor><Solucao>E</Solucao></Pendencia><Pendencia><Valor>4</Valor><Solucao>D"
      "</Solucao></Pendencia></X>");
  TPendenciasLoadXMLDAO leitor(std::make_shared<domain::TTransacao>());
  const std::shared_ptr<TListaPendencias> listas[] = {
      leitor.NewPendencias(IXMLCaixaPendenciasType(doc.Raiz())),
      leitor.NewPendencias(IXMLRecebimentosPendenciasType(doc.Raiz())),
      leitor.NewPendencias(IXMLCancelamentoDevolucaoPendenciasType(doc.Raiz())),
  };
  const enums::TEnumSolucaoPendencia solucoes[] = {enums::spCancelamentoTransacao, enums::spRecebimentoPendencia,
                                                   enums::spEstornoRecebimento, enums::spDesfazResolucao};
  for (const auto& L : listas) {
    ASSERT_EQ(L->Count(), 4);
    EXPECT_TRUE(L->OwnsObjects());
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(L->Items(i)->Solucao(), solucoes[i]);
      EXPECT_EQ(L->Items(i)->Valor(), Currency::FromInt(i + 1));
    }
  }
  // A view without an element gives an empty list, not null. This differs from a closing without
  // pendencies, where the transaction's list stays null.
  EXPECT_EQ(leitor.NewPendencias(IXMLCaixaPendenciasType())->Count(), 0);
}

// A value that the loader's conversion refuses ends the whole document with its message.
TEST(CancelamentoLoad, RefusedValuesStopTheDocument) {
  // The expected text is taken from the conversion itself, so these rows check that the loader
  // passes its message on unchanged and don't depend on the wording.
  const auto erroDe = [](auto f) { return test::ErrorOf(f); };
  // A missing cancelled type and the type 0 end with the same message. In the 301 row the key
  // "N001ABC" has "ABC" from character 5 on, where the sequence is read as a number. In the 405
  // row the first pendency is valid, so one bad item further down is enough to stop the document.
  const struct {
    int Tipo;
    std::string Operacao;
    std::string Mensagem;
  } casos[] = {
      {300, "<Cancelamento/>", "Tipo de transação não implementado"},
      {390, "<Cancelamento><TipoDaTransacaoCancelada>0</TipoDaTransacaoCancelada></Cancelamento>",
       "Tipo de transação não implementado"},
      {300, "<Cancelamento>" + std::string(kCancela300) + "<Multa>1,5</Multa></Cancelamento>",
       erroDe([] { core::Str2Curr("1,5"); })},
      {300, "<Cancelamento>" + std::string(kCancela300) + "<SerieChave>CF</SerieChave><CRO>12a</CRO></Cancelamento>",
       erroDe([] { core::Str2Int("12a"); })},
      {301, "<Cancelamento><CancelamentoDevolucaoItens><CancelamentoDevolucaoItem><DocumentoChave>N001ABC"
            "</DocumentoChave></CancelamentoDevolucaoItem></CancelamentoDevolucaoItens></Cancelamento>",
       erroDe([] { core::Str2Int64("ABC"); })},
      {405, "<RecebimentosPendencias><Pendencia><Solucao>F</Solucao></Pendencia><Pendencia><Solucao></Solucao>"
            "</Pendencia></RecebimentosPendencias>",
       "Valor de enumerador \"\" inválido para TEnumSolucaoPendencia."},
      {299, "<FechaCaixa><CaixaPendencias><Pendencia><Solucao>F</Solucao><Valor>1.2.3</Valor></Pendencia>"
            "</CaixaPendencias></FechaCaixa>",
       erroDe([] { core::Str2Curr("1.2.3"); })},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Operacao);
    // If a conversion stopped refusing its text, the expected message would be "(no error)" and a
    // document that loads would match it. This keeps such a row from passing.
    ASSERT_NE(c.Mensagem, "(no error)");
    EXPECT_EQ(test::ErrorOf([&] { Ultima(c.Tipo, c.Operacao); }), c.Mensagem);
  }
}

}  // namespace
}  // namespace vx::transactions
