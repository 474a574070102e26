#pragma once
// Transaction documents made by the tests and read through the reader.
#include <memory>
#include <string>

#include "domain/transacao.h"
#include "platform/currency.h"

namespace vx::transactions::teste {

// A DocEmitido element with the header children given, number 101 unless they carry one,
// and the items given inside its DocEmitidoItens.
std::string DocEmitido(const std::string& pCabecalho, const std::string& pItens);
// The one transaction of type pTipo read from a document of branch "001", terminal "003",
// whose Operacao holds pOperacao and whose Situacao is pSituacao.
std::shared_ptr<domain::TTransacao> UmaTransacao(int pTipo, const std::string& pOperacao,
                                                 const std::string& pSituacao = "");
// The same with pFilhos as the Transacao element's children after its header.
std::shared_ptr<domain::TTransacao> TransacaoCom(int pTipo, const std::string& pFilhos,
                                                 const std::string& pSituacao = "");
// A fixture of tests/fixtures/transactions.
std::string Fixture(const std::string& pNome);

}  // namespace vx::transactions::teste

namespace vx::transactions {
// Money from its text, as the tests write amounts.
inline platform::Currency M(const char* pTexto) { return platform::Currency::Parse(pTexto); }
}  // namespace vx::transactions
