/*
 * Builds small transaction documents as XML text and returns what the checkout DAO reads from
 * them, so that a test spells out just the elements it is about. UmaTransacao wraps its text in an
 * Operacao element and passes it to TransacaoCom, which adds the fixed header, runs the reader and
 * insists on exactly one transaction. Fixture returns a stored document as text, without running
 * the reader.
 */
#include "transactions/teste_transacoes.h"

#include "enums/t_enum.h"
#include "support/test_support.h"
#include "transactions/transacao_load_dao.h"

namespace vx::transactions::teste {

std::string DocEmitido(const std::string& pCabecalho, const std::string& pItens) {
  // The default number depends on a text search for the bare opening tag, so a Numero written with
  // attributes gets 101 placed before it as well.
  const std::string numero =
      pCabecalho.find("<Numero>") == std::string::npos ? std::string("<Numero>101</Numero>") : std::string();
  return "<DocEmitido>" + numero + pCabecalho + "<DocEmitidoItens>" + pItens + "</DocEmitidoItens></DocEmitido>";
}

std::shared_ptr<domain::TTransacao> UmaTransacao(int pTipo, const std::string& pOperacao,
                                                 const std::string& pSituacao) {
  return TransacaoCom(pTipo, "<Operacao>" + pOperacao + "</Operacao>", pSituacao);
}

std::shared_ptr<domain::TTransacao> TransacaoCom(int pTipo, const std::string& pFilhos,
                                                 const std::string& pSituacao) {
  const std::string xml =
      "<Transacoes Filial=\"001\" ECF=\"003\"><Transacao Id=\"1\" COO=\"55\"><CRO>9</CRO><VersaoSistema>X5.r1"
      "</VersaoSistema><Tipo>" +
      std::to_string(pTipo) + "</Tipo><Situacao>" + pSituacao +
      "</Situacao><Inicio>2024-03-05T09:10:11</Inicio><UsuarioChave>001OPER</UsuarioChave>"
      "<ParticipanteChave>001000123</ParticipanteChave>" +
      pFilhos + "</Transacao></Transacoes>";
  auto lista = TFabricaCheckoutDAO(enums::tcXML, xml).GetTransacaoDAO()->newTransacoes();
  if (lista->Count() != 1) throw platform::Exception("expected one transaction");
  return lista->First();
}

std::string Fixture(const std::string& pNome) {
  return test::ReadFile(VX_SOURCE_DIR + "/tests/fixtures/transactions/" + pNome);
}

}  // namespace vx::transactions::teste
