/*
 * Builds the authorisation records of a transaction from its XML. LeAutorizacoes creates the
 * reader, hands it to the area and sets the resulting list on the same transaction. Each record
 * takes its branch and ECF number from that transaction, so both must be filled before this step
 * runs.
 */
#include "transactions/autorizacao_load_dao.h"

#include <string>
#include <string_view>

#include "core/functions.h"
#include "domain/produtos.h"
#include "domain/usuarios.h"

namespace vx::transactions {

namespace {

std::string SemNbsp(const std::string& pTexto) {
  static constexpr std::string_view kNbsp = "&nbsp;";
  std::string out;
  out.reserve(pTexto.size());
  size_t de = 0;
  // Each mark is replaced on its own, so two in a row give two blanks. The text after the last
  // mark, or the whole text when there is none, is added by the return.
  for (size_t p = pTexto.find(kNbsp); p != std::string::npos; p = pTexto.find(kNbsp, de)) {
    out.append(pTexto, de, p - de).push_back(' ');
    de = p + kNbsp.size();
  }
  return out.append(pTexto, de, std::string::npos);
}

}  // namespace

std::shared_ptr<TListaAutorizacoes> TAutorizacaoLoadXMLDAO::NewListaAutorizacoes() {
  auto lista = std::make_shared<TListaAutorizacoes>(true);
  for (const TXMLRegistroDeAutorizacaoType& x : FXmlListaAutorizacoes.Lista()) {
    // A consent without a supervisor gives no record.
    if (core::Trim(x.Get_SupervisorChave()).empty()) continue;
    auto a = std::make_shared<domain::TAutorizacao>();
    a->SetFilial(FTransacao->Filial());
    a->SetSequenciador("");
    a->SetNumeroECF(FTransacao->NumeroECF());
    a->SetModulo("PO");
    a->SetTipo(0);
    a->SetTipoPOS(core::Str2Int64(x.Get_Tipo()));
    a->SetDataOperacao(core::XMLDate2DateTime(x.Get_DataHora()));
    a->Usuario()->SetChave(x.Get_SupervisorChave());
    a->ProdutoServico()->SetChave(x.Get_ProdutoChave());
    a->SetIdPOS(core::Str2Int64(x.Get_Id()));
    const std::string mensagem = x.Get_Mensagem();
    // The choice is made before the marks are replaced: a Mensagem holding only such a mark is not
    // blank and wins over Complemento.
    a->SetMensagem(SemNbsp(core::Trim(mensagem).empty() ? x.Get_Complemento() : mensagem));
    lista->Add(a);
  }
  return lista;
}

void LeAutorizacoes(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(std::make_shared<TAutorizacaoLoadXMLDAO>(pArea.T, pArea.Transacao.Get_Autorizacoes()));
  pArea.T->SetListaAutorizacoes(leitor->NewListaAutorizacoes());
}

}  // namespace vx::transactions
