/*
 * Runs XML text through the checkout DAO factory and compares the transactions that come out with
 * expected values. Text comes from fixture files or from small documents built in place, passes
 * through TFabricaCheckoutDAO and GetTransacaoDAO() to newTransacoes(), and is checked field by
 * field. Refusals are checked by their error text. The tests on LeitorComLog first point the
 * program folder at a temporary directory, so they can also count and read the log entries that a
 * refused document leaves behind.
 */
#include "transactions/transacao_load_dao.h"

#include "core/settings/paths.h"
#include "domain/parceiros.h"
#include "domain/usuarios.h"
#include "platform/datetime.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::transactions {
namespace {

using namespace vx::enums;
using domain::TTransacao;

// Appends pNome as it is to a fixed folder under VX_SOURCE_DIR, so callers pass a bare file name
// with its extension.
std::string Fixture(const std::string& pNome) {
  std::string caminho = VX_SOURCE_DIR + "/tests/fixtures/transactions/";
  caminho.append(pNome);
  return test::ReadFile(caminho);
}

// A document of one Transacao holding pCorpo, under the root the tests share.
std::string Documento(const std::string& pCorpo) {
  // pCorpo is pasted in unescaped, so it has to be well-formed XML content itself. Tests that use
  // this rely on the fixed Filial 001.
  return "<Transacoes Filial=\"001\" ECF=\"002\"><Transacao Id=\"5\">" + pCorpo + "</Transacao></Transacoes>";
}

// The factory and the DAO are temporaries that end with this statement; the returned shared
// pointer keeps the list alive. An error from either step reaches the caller, which is what the
// ErrorOf checks depend on.
std::shared_ptr<TListaTransacoes> Le(const std::string& pXml) {
  return TFabricaCheckoutDAO(tcXML, pXml).GetTransacaoDAO()->newTransacoes();
}

std::shared_ptr<TTransacao> Unica(const std::string& pXml) {
  auto lista = Le(pXml);
  // A function that returns a value cannot use ASSERT_EQ, so a wrong count is recorded and
  // execution goes on. The blank transaction returned for an empty list lets the caller
  // dereference the result without a null check.
  EXPECT_EQ(lista->Count(), 1);
  return lista->Count() > 0 ? lista->Items(0) : std::make_shared<TTransacao>();
}

// The reader's log goes to a program folder of the test's own.
class LeitorComLog : public ::testing::Test {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  // Runs before dir_ is destroyed, so the program folder stops pointing at the temporary directory
  // while that directory still exists.
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  // The texts of the daily log's entries, without their date lines.
  std::vector<std::string> Entradas() const {
    const std::string logs = test::ReadLogs(dir_.Path());
    std::vector<std::string> entradas;
    // The pattern consumes the line breaks around each date line, so an entry keeps just its own
    // text and its own final line break. Empty pieces, such as one before the first date line, are
    // dropped so that size() equals the number of entries.
    for (auto& e : test::RegexDivide(logs, "\r\n\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n"))
      if (!e.empty()) entradas.push_back(std::move(e));
    return entradas;
  }
  test::TempDir dir_;
};

TEST(LeitorTransacoes, PendencyReceiptGivesTheHeaderAloneThenTheFullReadingWithItsOrigin) {
  auto lista = Le(Fixture("recebe_pendencia.xml"));
  ASSERT_EQ(lista->Count(), 2);
  const auto& t1 = lista->Items(0);
  const auto& t2 = lista->Items(1);
  EXPECT_EQ(t1->Tipo(), ttRecebePendencia);
  // The first item carries the numbers of the source transaction but neither participant nor XML.
  // Its Id, 7001, comes back below as the Chave of the second item and as the Id of that item's
  // origin.
  EXPECT_EQ(t1->NumeroECF(), "002");
  EXPECT_EQ(t1->Id(), 7001);
  EXPECT_EQ(t1->IdNoServidor(), 99);
  EXPECT_EQ(t1->Participante(), nullptr);
  EXPECT_EQ(t1->XML(), "");
  EXPECT_EQ(t2->Chave(), "7001");
  // The full reading has no numbers of its own: they stay at zero, and the real ones are reached
  // through TransacaoOrigem().
  EXPECT_EQ(t2->NumeroECF(), "000");
  EXPECT_EQ(t2->Id(), 0);
  EXPECT_EQ(t2->IdNoServidor(), 0);
  EXPECT_EQ(t2->NumeroInstalacao(), 0);
  ASSERT_NE(t2->TransacaoOrigem(), nullptr);
  EXPECT_EQ(t2->TransacaoOrigem()->NumeroECF(), "002");
  EXPECT_EQ(t2->TransacaoOrigem()->Id(), 7001);
  EXPECT_EQ(t2->TransacaoOrigem()->Participante(), nullptr);
  ASSERT_NE(t2->Participante(), nullptr);
  EXPECT_EQ(t2->Participante()->Chave(), "001C123");
  EXPECT_TRUE(t2->Participante()->OwnsObjects());
  // rfind with position 0 can match only at the start, so this is a prefix test: the stored XML
  // begins at the Transacao element, not at the document's root.
  EXPECT_EQ(t2->XML().rfind("<Transacao Id=\"7001\"", 0), 0u);
}

TEST(LeitorTransacoes, CancellationOfAPendencyReceiptIsDoubledToo) {
  // The blanks around 405 are ignored, so it still yields two transactions. An empty or zero
  // cancelled type is accepted and yields one, as does 102, a known type that is not doubled.
  const struct {
    std::string Cancelada;
    int Transacoes;
  } casos[] = {{" 405 ", 2}, {"", 1}, {"0", 1}, {"102", 1}};
  // The doubling looks at the cancelled type whatever the transaction's type: a return's
  // loader reads the same element but not that type, so every case reaches the count.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Cancelada);
    auto lista = Le(Documento("<Tipo>301</Tipo><Operacao><Cancelamento><TipoDaTransacaoCancelada>" + c.Cancelada +
                              "</TipoDaTransacaoCancelada></Cancelamento></Operacao>"));
    EXPECT_EQ(lista->Count(), c.Transacoes);
  }
  // A cancelled type that is neither empty, zero nor known is an error, with the same text as an
  // unknown Tipo of the transaction itself.
  EXPECT_EQ(test::ErrorOf([] {
              Le(Documento("<Tipo>300</Tipo><Operacao><Cancelamento><TipoDaTransacaoCancelada>9999"
                           "</TipoDaTransacaoCancelada></Cancelamento></Operacao>"));
            }),
            "Tipo de transação não implementado");
}

TEST(LeitorTransacoes, HeaderParticipantAndAddressesOfAFullTransaction) {
  auto lista = Le(Fixture("cabecalho.xml"));
  ASSERT_EQ(lista->Count(), 2);  // the text and the other element between them are no transactions
  const TTransacao& t = *lista->Items(0);
  EXPECT_EQ(t.Filial(), "001");
  EXPECT_TRUE(t.Laboratorio());
  EXPECT_EQ(t.Id(), 8101);
  EXPECT_EQ(t.NumeroInstalacao(), 3);
  EXPECT_EQ(t.COO(), 4512);
  EXPECT_EQ(t.ValorOriginal(), platform::Currency::FromRaw(12345678));
  EXPECT_EQ(t.Valor(), platform::Currency());
  EXPECT_EQ(t.IdAnterior(), 8100);
  EXPECT_EQ(t.VersaoSistema(), "X5");
  EXPECT_EQ(t.Release(), 3);
  EXPECT_EQ(t.VersaoBancoDados(), 41);
  EXPECT_TRUE(t.EcfAtivo());
  // The five counters are compared through their total, 48, so a failure here does not tell which
  // of them is wrong.
  EXPECT_EQ(t.CRO() + t.GNF() + t.CCF() + t.GRG() + t.CDC(), 2 + 10 + 11 + 12 + 13);
  EXPECT_EQ(t.Fim(), platform::EncodeDate(2026, 12, 14) + platform::EncodeTime(9, 59, 30));
  EXPECT_EQ(t.DataFiscal(), platform::EncodeDate(2026, 12, 14));
  EXPECT_EQ(t.CaixaId(), 6);
  EXPECT_EQ(t.PortadorChave(), "001DIN");
  EXPECT_EQ(t.UnidadeDeNegociosChave(), "001UN");
  EXPECT_EQ(t.Usuario()->Chave(), "001OPER");
  EXPECT_EQ(t.Tipo(), ttNFCe);
  EXPECT_EQ(t.MotivoFechamento(), 1);
  // XML text cannot hold a bare ampersand, so the value must arrive decoded, not as it is written
  // in the document.
  EXPECT_EQ(t.Observacao(), "entrega & montagem");
  EXPECT_TRUE(t.AssinaturaOk());
  ASSERT_EQ(t.ListaBloqueios()->Count(), 2);  // the items count, not Qtd
  EXPECT_EQ(t.ListaBloqueios()->Items(1)->Chave(), "B2");

  const domain::TParceiro& p = *t.Participante();
  EXPECT_EQ(p.Chave(), "001C77");
  EXPECT_TRUE(p.Gravar());
  EXPECT_EQ(p.TipoPessoa(), TEnumTipoParceiro_Juridica);
  EXPECT_EQ(p.RazaoSocial(), "EMPRESA TESTE LTDA");
  EXPECT_EQ(p.RegimeTributario(), rtSimplesNacional);
  EXPECT_EQ(p.Sufram(), "");
  EXPECT_EQ(p.DetalheTipoParceiro(), dtpGovernoMun);
  EXPECT_EQ(p.CodSex(), sxFeminino);
  EXPECT_EQ(p.EstadoCivil(), ecUniaoEstavel);
  EXPECT_FALSE(p.Revenda());
  EXPECT_TRUE(p.Contribuinte());  // a company with a state registration
  EXPECT_EQ(p.ValorLimiteCredito(), platform::Currency::FromRaw(15005000));
  EXPECT_EQ(p.Denegado(), TEnumParceiroDenegado_PermiteVendas);
  EXPECT_EQ(p.CodigoPais(), 1058);
  EXPECT_EQ(p.DataOperacao(), t.Fim());
  // Compares the pointers: participant and transaction hold the same user object, not two equal
  // ones. The address is held to the same rule further down.
  EXPECT_EQ(p.Usuario(), t.Usuario());
  EXPECT_EQ(p.ChaveCheckout()->Filial(), "001");
  EXPECT_EQ(p.ChaveCheckout()->NumeroECF(), "002");

  ASSERT_EQ(p.EnderecoList()->Count(), 1);
  const domain::TEndereco& e = *p.EnderecoList()->Items(0);
  EXPECT_EQ(e.Chave(), "0012");
  EXPECT_EQ(e.CEP(), "01310100");  // the wire splits the postcode
  EXPECT_EQ(e.Logradouro(), "AVENIDA PAULISTA");
  EXPECT_EQ(e.Tipo(), 1);
  EXPECT_EQ(e.DDD(), "01");
  EXPECT_EQ(e.Telefone(), "33334444");
  EXPECT_EQ(e.CodIbg(), 3550308);
  EXPECT_EQ(e.Cidade(), "SAO PAULO");
  EXPECT_EQ(e.Pais(), "BRASIL");
  EXPECT_EQ(e.CodPai(), 1058);
  EXPECT_TRUE(e.Gravar());
  EXPECT_EQ(e.Usuario(), t.Usuario());
  EXPECT_EQ(e.ChaveAlternativaEndereco(), 8);
  EXPECT_EQ(e.ChaveAlternativaParceiro()->Filial(), "001");
  EXPECT_EQ(e.ChaveAlternativaParceiro()->NumeroECF(), "002");
  EXPECT_EQ(e.ChaveAlternativaParceiro()->Chave(), 31);  // ParticipanteId, the participant's IdInclusao being empty

  const TTransacao& t2 = *lista->Items(1);
  EXPECT_EQ(t2.Tipo(), ttCupomFiscal);
  // Filial and Laboratorio have the same values as in the first transaction of the document.
  EXPECT_EQ(t2.Filial(), "001");
  EXPECT_TRUE(t2.Laboratorio());
  // A participant that was not filled is still an object with its key set; Gravar() being false is
  // what tells it apart.
  EXPECT_FALSE(t2.Participante()->Gravar());
  EXPECT_EQ(t2.Participante()->Chave(), "001C78");
}

TEST(LeitorTransacoes, DefaultNamespaceAndPrefixedRootReadTheSame) {
  const std::string semNs = Fixture("cabecalho.xml");
  std::string comNs = semNs;
  // 12 is the length of "<Transacoes " with its trailing blank. Only the opening tag changes, and
  // the default namespace declared there passes down to the elements inside, so every lookup has
  // to work with a namespace.
  comNs.replace(comNs.find("<Transacoes "), 12, "<Transacoes xmlns=\"urn:Vexoll:POS\" ");
  auto a = Le(semNs), b = Le(comNs);
  // Must stop the test on a mismatch, because the loop indexes both lists with the count of the
  // first.
  ASSERT_EQ(b->Count(), a->Count());
  for (int i = 0; i < a->Count(); ++i) {
    const TTransacao &x = *a->Items(i), &y = *b->Items(i);
    EXPECT_EQ(y.Id(), x.Id());
    EXPECT_EQ(y.Tipo(), x.Tipo());
    EXPECT_EQ(y.Fim(), x.Fim());
    EXPECT_EQ(y.Participante()->RazaoSocial(), x.Participante()->RazaoSocial());
    EXPECT_EQ(y.Participante()->EnderecoList()->Count(), x.Participante()->EnderecoList()->Count());
    EXPECT_EQ(y.ListaBloqueios()->Count(), x.ListaBloqueios()->Count());
  }
  // Here the namespace comes through a prefix and its URI differs from the one above, so reading
  // does not depend on one particular URI.
  auto p = Unica("<v:Transacoes xmlns:v=\"URN:VEXOLL\" Filial=\"009\"><v:Transacao Id=\"1\"><v:Tipo>102</v:Tipo>"
                 "</v:Transacao></v:Transacoes>");
  EXPECT_EQ(p->Filial(), "009");
  EXPECT_EQ(p->Tipo(), ttCupomFiscal);
  // A child in another namespace than its parent is not the child looked for.
  EXPECT_EQ(test::ErrorOf([] { Le("<Transacoes><Transacao><Tipo xmlns=\"urn:outro\">102</Tipo></Transacao></Transacoes>"); }),
            "Tipo de transação não implementado");
}

TEST(LeitorTransacoes, HeaderCases) {
  // VersaoSistema is split at ".r": "X4.r10" gives version X4 and release 10. Without that mark,
  // "X410" gives an empty version and release 410. For Tipo, a CDATA section counts as text, while
  // a child element or a comment in the middle is refused.
  const struct {
    std::string Corpo;
    std::string Versao;
    int Release;
    // Empty means the document must be read, "*" means that some error must come whatever its
    // wording, and other values are the exact message.
    std::string Erro;
  } casos[] = {
      {"<Tipo>102</Tipo><VersaoSistema>X4.r10</VersaoSistema>", "X4", 10, ""},
      {"<Tipo>102</Tipo><VersaoSistema>X410</VersaoSistema>", "", 410, ""},
      {"<Tipo>102</Tipo>", "", 0, ""},
      {"<Tipo>102</Tipo><Tipo>9999</Tipo><VersaoSistema>W9.r1</VersaoSistema><VersaoSistema>x</VersaoSistema>", "W9", 1,
       ""},  // the first of equal names wins
      {"<Tipo></Tipo>", "", 0, "Tipo de transação não implementado"},
      {"", "", 0, "Tipo de transação não implementado"},
      {"<Tipo>9999</Tipo>", "", 0, "Tipo de transação não implementado"},
      {"<Tipo><Codigo>102</Codigo></Tipo>", "", 0, "O elemento \"Tipo\" não contém apenas texto"},
      {"<Tipo>102<!-- x -->3</Tipo>", "", 0, "O elemento \"Tipo\" não contém apenas texto"},
      {"<Tipo><![CDATA[102]]></Tipo>", "", 0, ""},
      {"<Tipo>102</Tipo><VersaoSistema>X4.rA</VersaoSistema>", "", 0, "'A' não é um valor inteiro válido"},
      {"<Tipo>102</Tipo><Inicio>2026-13-01</Inicio>", "", 0, "*"},
      {"<Tipo>102</Tipo><EcfAtivo>talvez</EcfAtivo>", "", 0, "*"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Corpo);
    std::shared_ptr<TTransacao> t;
    const std::string erro = test::ErrorOf([&] { t = Unica(Documento(c.Corpo)); });
    if (c.Erro.empty()) {
      // ErrorOf returns this text when nothing was thrown. The check has to stop the test, since t
      // is still null after an error and is dereferenced next.
      ASSERT_EQ(erro, "(no error)");
      EXPECT_EQ(t->VersaoSistema(), c.Versao);
      EXPECT_EQ(t->Release(), c.Release);
    } else if (c.Erro == "*") {
      EXPECT_NE(erro, "(no error)");
    } else {
      EXPECT_EQ(erro, c.Erro);
    }
  }
}

TEST(LeitorTransacoes, ParticipantIsFilledOnlyWithDocumentAndPersonType) {
  // Documento or TipoPessoa alone leaves Gravar false. With person type 1 and a final consumer,
  // "ISENTO" in Documento2 gives no contributor and a number gives one. With person type 0 and no
  // final consumer the result is true, unless a Contribuinte element says false.
  const struct {
    std::string Participante;
    bool Gravar;
    bool Contribuinte;
  } casos[] = {
      {"<Documento>123</Documento>", false, false},
      {"<TipoPessoa>1</TipoPessoa>", false, false},
      {"<Documento>1</Documento><TipoPessoa>1</TipoPessoa><ConsumidorFinal>true</ConsumidorFinal>"
       "<Documento2>ISENTO</Documento2>",
       true, false},
      {"<Documento>1</Documento><TipoPessoa>1</TipoPessoa><ConsumidorFinal>true</ConsumidorFinal>"
       "<Documento2>110042490114</Documento2>",
       true, true},
      {"<Documento>1</Documento><TipoPessoa>0</TipoPessoa><ConsumidorFinal>false</ConsumidorFinal>", true, true},
      {"<Documento>1</Documento><TipoPessoa>0</TipoPessoa><ConsumidorFinal>false</ConsumidorFinal>"
       "<Contribuinte>false</Contribuinte>",
       true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Participante);
    // ParticipanteChave lies outside the Participante element, so the key is expected in every
    // case, filled or not.
    auto t = Unica(Documento("<Tipo>102</Tipo><ParticipanteChave>001X</ParticipanteChave><Participante>" +
                             c.Participante +
                             "</Participante><Enderecos><Endereco><DocumentoParticipante>D1</DocumentoParticipante>"
                             "</Endereco><Endereco><DocumentoParticipante>D2</DocumentoParticipante><Id>0</Id>"
                             "</Endereco></Enderecos>"));
    const domain::TParceiro& p = *t->Participante();
    EXPECT_EQ(p.Chave(), "001X");
    EXPECT_EQ(p.Gravar(), c.Gravar);
    EXPECT_EQ(p.Contribuinte(), c.Contribuinte);
    // Without a filled participant, the last address's DocumentoParticipante is its document.
    EXPECT_EQ(p.Documento(), c.Gravar ? "1" : "D2");
    ASSERT_EQ(p.EnderecoList()->Count(), 2);
    // This address has Id 0 and the document gives no ParticipanteId. The Filial of its
    // alternative key is then empty, although the root has Filial 001.
    EXPECT_EQ(p.EnderecoList()->Items(1)->ChaveAlternativaParceiro()->Filial(), "");
    EXPECT_EQ(p.EnderecoList()->Items(1)->ChaveAlternativaEndereco(), 0);
  }
}

TEST(LeitorTransacoes, ClosedTransactionsSkipTheirAreasExceptForDocumentTypes) {
  // The single Bloqueio serves as a probe: a count of 1 means the areas were read, 0 that they
  // were skipped. Types 299 and 104 skip them with situation "C", while 102, 103, 60 and 50 do
  // not. The comparison is case-sensitive, as "c" with 104 shows.
  const struct {
    std::string Tipo, Situacao;
    int Bloqueios;
  } casos[] = {{"299", "C", 0}, {"299", "F", 1}, {"102", "C", 1}, {"103", "C", 1}, {"60", "C", 1},
               {"50", "C", 1},  {"104", "C", 0}, {"104", "c", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Tipo + c.Situacao);
    // A service order is refused without its OS element.
    const std::string os =
        c.Tipo == "60" ? "<Operacao><DocEmitido><OS><Modelo>M</Modelo></OS></DocEmitido></Operacao>" : "";
    auto t = Unica(Documento("<Tipo>" + c.Tipo + "</Tipo><Situacao>" + c.Situacao +
                             "</Situacao><Bloqueios><Bloqueio><Chave>B</Chave></Bloqueio></Bloqueios>" + os));
    EXPECT_EQ(t->ListaBloqueios()->Count(), c.Bloqueios);
    // The transaction's XML is kept even when its areas are skipped.
    EXPECT_FALSE(t->XML().empty());
  }
}

TEST(LeitorTransacoes, PasswordChangeSetsTheUsersPassword) {
  // An empty Nova is a valid case too and must leave an empty password without an error.
  for (const std::string nova : {"s3nh@", ""}) {
    auto t = Unica(Documento("<Tipo>803</Tipo><UsuarioChave>001U</UsuarioChave><Operacao><TrocaDeSenha><Atual>a</Atual>"
                             "<Nova>" + nova + "</Nova></TrocaDeSenha></Operacao>"));
    EXPECT_EQ(t->Usuario()->Senha(), nova);
  }
  // With another type the TrocaDeSenha element has no effect on the user. The user object exists
  // even though this document names no UsuarioChave.
  EXPECT_EQ(Unica(Documento("<Tipo>102</Tipo><Operacao><TrocaDeSenha><Nova>x</Nova></TrocaDeSenha></Operacao>"))
                ->Usuario()
                ->Senha(),
            "");
}

TEST(LeitorTransacoes, OtherConnectionKindsAreNotImplemented) {
  // The text is a well-formed empty root, so the refusal can only come from the connection kind.
  for (TEnumTipoConexao tipo : {tcBancoDados, tcJSON})
    EXPECT_EQ(test::ErrorOf([&] { TFabricaCheckoutDAO(tipo, "<Transacoes/>").GetTransacaoDAO(); }),
              "Tipo Não Implementado.(FabricaCheckoutDAO)");
}

TEST_F(LeitorComLog, EmptyTextIsLoggedAndRefused) {
  EXPECT_EQ(test::ErrorOf([] { TFabricaCheckoutDAO(tcXML, "").GetTransacaoDAO(); }), "Formato de XML inválido");
  ASSERT_EQ(Entradas().size(), 1u);
  // The first \r\n is logged as four visible characters, backslashes included; only the last one
  // is a real line break that ends the entry.
  EXPECT_EQ(Entradas()[0], "ERRO Ao ler XML: Conteúdo vazio\\r\\n\r\n");
}

TEST_F(LeitorComLog, TextThatIsNotXmlIsLoggedWithTheParsersMessageAndRefused) {
  // Blanks alone do not count as empty text: they reach the parser and get its message. Both
  // DOCTYPE cases, one with an inline entity and one naming an external file, are refused for the
  // declaration itself.
  const struct {
    std::string Texto, Mensagem;
  } casos[] = {
      {"   ", "Start tag expected"},
      {"<Transacoes><Transacao></Transacoes>", "Opening and ending tag mismatch"},
      {"<Transacoes>&nbsp;</Transacoes>", "Entity 'nbsp' not defined"},
      {"<!DOCTYPE Transacoes [<!ENTITY a \"aaaa\">]><Transacoes>&a;</Transacoes>", "DOCTYPE não é permitido no XML"},
      {"<!DOCTYPE Transacoes SYSTEM \"file:///etc/passwd\"><Transacoes/>", "DOCTYPE não é permitido no XML"},
  };
  for (size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].Texto);
    EXPECT_EQ(test::ErrorOf([&] { TFabricaCheckoutDAO(tcXML, casos[i].Texto).GetTransacaoDAO(); }),
              "Formato de XML inválido");
    const auto entradas = Entradas();
    // The cases share one program folder and the log keeps growing, so after case i there are i +
    // 1 entries and the newest is at index i.
    ASSERT_EQ(entradas.size(), i + 1);
    EXPECT_EQ(entradas[i].rfind("ERRO Ao ler XML: ", 0), 0u);
    EXPECT_NE(entradas[i].find(casos[i].Mensagem), std::string::npos) << entradas[i];
    // The refused text follows the message, after a line break that is logged as visible
    // characters.
    EXPECT_NE(entradas[i].find("\\r\\n" + casos[i].Texto + "\r\n"), std::string::npos);
  }
}

TEST_F(LeitorComLog, RootThatIsNotTransacoesGivesNoTransactionAndOneLogEntry) {
  // Well-formed text yields a DAO whatever its root is. The wrong root shows up as an empty list
  // and a log entry, not as an error to the caller.
  auto dao = TFabricaCheckoutDAO(tcXML, "<Transacao Id=\"1\"><Tipo>102</Tipo></Transacao>").GetTransacaoDAO();
  EXPECT_EQ(dao->newTransacoes()->Count(), 0);
  ASSERT_EQ(Entradas().size(), 1u);
  // The lower-case "ao" matters: entries for text that cannot be parsed start with "ERRO Ao"
  // instead.
  EXPECT_EQ(Entradas()[0].rfind("ERRO ao ler XML de transações: ", 0), 0u);
  EXPECT_NE(Entradas()[0].find("<Tipo>102</Tipo>"), std::string::npos);

  EXPECT_EQ(Le("<Transacoes Filial=\"001\"> <Outro/> </Transacoes>")->Count(), 0);
  EXPECT_EQ(Entradas().size(), 1u);  // a root without transactions logs nothing
}

TEST_F(LeitorComLog, LoggedDocumentsHaveCardNumbersPasswordsAndChequeDataMasked) {
  const std::string doc = Fixture("dados_sensiveis.xml");
  // Cut short, the document does not parse: the text itself is logged.
  EXPECT_EQ(test::ErrorOf([&] { TFabricaCheckoutDAO(tcXML, doc.substr(0, doc.size() - 20)).GetTransacaoDAO(); }),
            "Formato de XML inválido");
  // Under another root it parses and the document's text is logged.
  std::string outraRaiz = test::RegexTroca(doc, "Transacoes", "Lote");
  // Opening and closing tags were both renamed, so the document stays well formed and only the
  // root's name is wrong.
  EXPECT_EQ(TFabricaCheckoutDAO(tcXML, outraRaiz).GetTransacaoDAO()->newTransacoes()->Count(), 0);
  const auto entradas = Entradas();
  ASSERT_EQ(entradas.size(), 2u);
  // Both routes into the log, the failed parse and the wrong root, must give the same masking.
  for (const std::string& e : entradas) {
    SCOPED_TRACE(e);
    for (const char* segredo : {"velha123", "segredo456", "4111111111111111", "9876", "7731290", "5584412"})
      EXPECT_EQ(e.find(segredo), std::string::npos) << segredo;
    // A card number keeps its first six and last four digits; the six between them become
    // asterisks, so the length of 16 is kept.
    EXPECT_NE(e.find("<Cartao>411111******1111</Cartao>"), std::string::npos);
    EXPECT_NE(e.find("<Nova>***</Nova>"), std::string::npos);
    // Only the content is replaced and the CDATA wrapper stays, so the mask has to recognise a
    // password written either way.
    EXPECT_NE(e.find("<Senha><![CDATA[***]]></Senha>"), std::string::npos);
    // Values that are not sensitive must survive, or the entry would be of no use in finding the
    // faulty document.
    EXPECT_NE(e.find("<Tipo>803</Tipo>"), std::string::npos);
    // Cheques, withdrawn or paid with: account and magnetic line.
    EXPECT_NE(e.find("<Conta>***</Conta><DigitoConta>***</DigitoConta><CMC7>***</CMC7>"), std::string::npos);
    EXPECT_NE(e.find("<Conta>***</Conta><CMC7>***</CMC7>"), std::string::npos);
  }

  // The document of every area: both passwords of its password change are hidden, the
  // other areas' values are logged as they are.
  const std::string todas = test::RegexTroca(Fixture("todas_as_areas.xml"), "Transacoes", "Lote");
  EXPECT_EQ(TFabricaCheckoutDAO(tcXML, todas).GetTransacaoDAO()->newTransacoes()->Count(), 0);
  ASSERT_EQ(Entradas().size(), 3u);
  // Index 2 is the entry just written, since the two from the first half of the test are still in
  // the log.
  const std::string e = Entradas()[2];
  EXPECT_EQ(e.find("antiga-3141"), std::string::npos) << e;
  EXPECT_EQ(e.find("nova-2718"), std::string::npos) << e;
  EXPECT_NE(e.find("<TrocaDeSenha><Atual>***</Atual><Nova>***</Nova>"), std::string::npos) << e;
  EXPECT_NE(e.find("<CupomNumero>CUPOM-10</CupomNumero>"), std::string::npos);
}

}  // namespace
}  // namespace vx::transactions
