#pragma once
// The older schema's products, prices, promotions and tax rows: the table importers of the
// legacy load for them and the product-level updates they make, each on the rules of the
// class-based importer of the same table, under the older schema's names. The importers are
// registered with the legacy run by their operations (RegistraImportadoresProdutoLegado).
#include <cstdint>
#include <map>
#include <string>

#include "dataload/carga_produto.h"
#include "dataload/legacy/servico_carga_legado.h"

namespace vx::dataload {

// Registers the product, price, promotion and tax importers with TServicoCarga, by
// operation; the kit and trigger files of the run deactivate what their rows set again.
// pRegistra false removes them.
void RegistraImportadoresProdutoLegado(bool pRegistra = true);

// The product operations of one legacy load, on its data connection. A failure is recorded
// under the operation's name and kept as the status's last error; a structural one is
// raised again.
class TProdutosLegado {
 public:
  explicit TProdutosLegado(TServicoCarga& pCarga) : FCarga(pCarga) {}

  // ---- products
  TDadosProduto RetornaDadosProduto(const std::string& pChavePro);
  // Through pDB when given, else the load's connection.
  std::unordered_map<std::string, TDadosProduto> RetornaDadosProdutos(
      const std::vector<std::string>& pChaves, const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB = nullptr);
  bool AtualizaBuscaProduto(int64_t pProID, const std::string& pProBusca);
  bool AtualizaProdutoKit(int64_t pProdID);
  bool AtualizaProdutoFilial(int64_t pProID, platform::Currency pCustoAquisicao, const std::string& pLocalizacao,
                             bool pAtivoNaFilial);
  void AtualizaSaldoProdutos(const std::string& pChaveFilial, const std::string& pChaveSubEstoque,
                             platform::TDateTime pDataAtualizacao);

  bool ImportaProduto(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaProdutoFilial(const std::string& pTabela, const TArquivo* pArquivo);
  // With the switch on (the run), each kit of a JSON file loses its stored items once,
  // before its first row, so that only the items its rows write stay active.
  bool ImportaKit(const std::string& pTabela, const TArquivo* pArquivo, bool pProcessaDesativacaoRegistrosTabela);
  bool ImportaGrupoImagem(const std::string& pTabela, const TArquivo* pArquivo);
  // Every alternative key sent marks its product excluded; all or nothing per reply.
  bool TrataUniaoDeGrades(const std::string& pTabela, const TArquivo* pArquivo);

  // ---- prices, promotions and taxes
  int32_t RetornaTabelaPrecoID(const std::string& pPrecoChave);
  TDadosPreco RetornaDadosPreco(int32_t pProdID, int32_t pTabPreID);
  bool AtualizaPrecoProduto(const std::string& pProChave, int32_t pProdID, int32_t pMoeID, platform::Currency pPreco,
                            platform::Currency pDescontoMaximo);
  // The copies in one statement, with their products' new search texts (the products read
  // through pLeitura when given).
  bool AtualizaPrecosProdutos(const std::vector<TCopiaPreco>& pCopias,
                              const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pLeitura = nullptr);
  int64_t RetornaAliquotaValidadeIBPT(int64_t pUfID, platform::TDateTime pDataInicio, platform::TDateTime pDataFim);
  // Every state tax row of the product; pProTipoProduto -1 keeps the stored type.
  bool AtualizaImpostoUF(int64_t pProID, bool pProAtivo, int32_t pProTipoProduto);

  bool ImportaPreco(const std::string& pTabela, const TArquivo* pArquivo, const std::string& pDescricaoComplementarTabela);
  bool ImportaPromocao(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaCampanhaPromocao(const std::string& pTabela, const TArquivo* pArquivo);
  // With the switch on (the run), each campaign of a JSON file loses its triggers, and each
  // trigger its rules, once, before the rows set them again.
  bool ImportaCampanhaPromocaoGatilho(const std::string& pTabela, const TArquivo* pArquivo,
                                      bool pProcessaDesativacaoRegistrosTabela);
  bool ImportaCupomDesconto(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaCupomDescontoUso(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaImpostoUF(const std::string& pTabela, const TArquivo* pArquivo);
  bool ImportaAliquota(const std::string& pTabela, const TArquivo* pArquivo);

 private:
  // Records a caught failure under pContexto; raises it again when structural.
  void Falha(const std::string& pContexto, const std::exception& pErro, const std::string& pTabela = "");
  // pAcao in a transaction of the data connection, unless one is open already.
  void NaTransacao(const std::function<void(core::TConexaoVexollPOSBancoDAO&)>& pAcao);
  // The same, a failure recorded under pContexto (Falha); false when it failed.
  bool NaTransacao(const char* pContexto, const std::function<void(core::TConexaoVexollPOSBancoDAO&)>& pAcao);

  // The name in pColunaNome of the row of pTabela whose pColunaId is pId; empty when there is
  // none. Kept for the object's life: the referred tables do not change during a reply.
  std::string NomeDoId(const char* pTabela, const char* pColunaId, const char* pColunaNome, int64_t pId);

  TServicoCarga& FCarga;
  std::map<std::pair<std::string, int64_t>, std::string> FNomes;
};

}  // namespace vx::dataload
