// The older schema's search texts: built by the class-based rules, read and written with
// that schema's statements, and the users' text found only here.
#include "core/db/conexao_banco_dao.h"
#include "core/functions.h"
#include "dataload/carga_participante.h"
#include "dataload/legacy/produto_legado.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga_comum.h"

namespace vx::dataload {

// Any failure is reported and gives an empty text, so ImportaUsuario goes on to write the user
// with an empty usu_busca rather than refusing the row. ImportaUsuario passes the participant's
// RazaoSocial and NomeFantasia as the name and surname.
std::string TServicoCarga::MontaBuscaUsuario(const std::string& pUsuApelido, const std::string& pUsuParNome,
                                             const std::string& pUsuParSobrenome, const std::string& pUsuMatricula,
                                             const std::string& pUsuFilId, bool pUsuAtivo, bool pPermiteVender) {
  try {
    return TServicoCargaConfiguracao::TextoBuscaUsuario(pUsuApelido, pUsuParNome, pUsuParSobrenome, pUsuMatricula,
                                                        pUsuFilId, pUsuAtivo, pPermiteVender, true);
  } catch (const std::exception& e) {
    FalhaOperacao("MontaBuscaUsuario", e);
    return "";
  }
}

// The joins are inner ones: a transaction of type 50 or 60 is returned only when it has both a
// document and a coupon. The update goes by Trn_Id, so one participant key may renew several
// transactions.
bool TServicoCarga::GravaBuscaDePreVenda(const std::string& pParChave) {
  return ExecutaContido("GravaBuscaDePreVenda", "participante", [&] {
    GravaBuscasPreVenda(*this, *FDB,
                        "select Par_Chave, Par_RazaoSocial, Par_NomeFantasia, Par_Documento, Par_TipoPessoa, \n"
                        "       Trn_Id, Trn_Valor, Cup_Numero, \n"
                        "       Doc_DocumentoParticipante, Doc_OsMarca, Doc_OsModelo, Doc_OsNumeroDeSerie \n"
                        "  from participante par \n"
                        "  join transacao trn on trn_parid = par_id and Trn_Tipo in (50, 60) \n"
                        "  join documento doc on Doc_TrnId = Trn_Id \n"
                        "  join cupom cup on cup_id = trn_cupid \n"
                        " where Par_Chave = :Par_Chave ",
                        "update transacao set Trn_Busca = :Trn_Busca where Trn_Id = :Trn_Id", pParChave);
  });
}

void TServicoCarga::AtualizaBuscaProdutos(platform::TDateTime pDataInicio) {
  try {
    TProdutosLegado produtos(*this);
    // The listing continues from the last id taken: after pro_id 500 the next read asks for ids
    // above 500. That needs the order by pro_id, and both statements need the same date condition
    // for the total to match the rows listed.
    AtualizaBuscasProdutosCarga(
        *FDB, kComandosProdutoLegado,
        "select count(*) as TotalRegistros from produto WHERE pro_alteradoem >= :pro_alteradoem",
        "select pro_id, pro_chave from produto WHERE pro_alteradoem >= :pro_alteradoem AND pro_id > :pro_ultimo "
        "order by pro_id",
        pDataInicio, [&](const std::vector<std::string>& pChaves) { return produtos.RetornaDadosProdutos(pChaves); },
        [this](const TDadosProduto& d) {
          // Caught for each product, so that one failing text comes out empty and does not end the
          // whole run.
          try {
            return TServicoCargaProduto::TextoBuscaProduto(d, d.Preco, d.Ativo);
          } catch (const std::exception& e) {
            FalhaOperacao("MontaBuscaProduto", e);
            return std::string();
          }
        });
  } catch (const std::exception& e) {
    // The failure may have left a transaction open; it is undone before the error is reported.
    if (FDB->InTransaction()) FDB->Rollback();
    FalhaOperacao("AtualizaBuscaProdutos", e);
  }
}

}  // namespace vx::dataload
