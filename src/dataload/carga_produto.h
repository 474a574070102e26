#pragma once
// The product importer of the class-based load: the products with their classes, side
// tables, bar codes, kits, lots, stock places and balances, the terminal branch's data and
// the tax-rate tables, each a table pair on the common table flow.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_configuracao.h"

namespace vx::dataload {

// The current price of one product in one price table; the defaults stand for no price row.
struct TDadosPreco {
  platform::Currency Preco = platform::Currency::FromRaw(-10000);
  int64_t MoeID = 0;
  bool Ativo = false;
  platform::TDateTime UltimoReajuste;
  platform::Currency DescontoMaximo;
  platform::Currency FatorMultiplicacao;
};

// A price copied onto its product: the product's key and id, the currency, price and discount.
struct TCopiaPreco {
  std::string Chave;
  int64_t ProdutoId = 0, MoedaId = 0;
  platform::Currency Preco, DescontoMaximo;
};

// Where a product import reads what is stored for each answer file's keys, for the imports
// of either schema. The file before may have left its last block with the server: a file
// that shares none of its keys reads through the other connection meanwhile (the reference
// tables are not written in the step). Only the import writes products during the step:
// into a table that held no product with a key when the import began, a key none of the
// earlier files had is not stored, and is not read.
class TLeituraArquivoProdutos {
 public:
  // pSemProdutosSQL answers whether no stored product has a key.
  explicit TLeituraArquivoProdutos(std::string pSemProdutosSQL) : FSemProdutosSQL(std::move(pSemProdutosSQL)) {}
  struct TLeitura {
    std::shared_ptr<core::TConexaoVexollPOSBancoDAO> Conexao;
    bool Consulta = true;  // some key may be stored
  };
  // Once per file, in the files' order.
  TLeitura Arquivo(const std::vector<std::string>& pChaves, const TServicoCargaClass& pCarga);

 private:
  // The keys of the earlier files, by their hashes (open addressing, 0 for a free place): a
  // hash met again stands for a key perhaps met again, which is then looked up.
  bool Vista(uint64_t pHash) const;
  void Insere(uint64_t pHash);
  std::string FSemProdutosSQL;
  std::optional<bool> FSemProdutos;
  std::unordered_set<std::string> FChavesAnteriores;
  std::vector<uint64_t> FVistas;
  size_t FUsadas = 0;
};

class TServicoCargaProduto : public TServicoCargaConfiguracao {
 public:
  using TServicoCargaConfiguracao::TServicoCargaConfiguracao;

  // Active-record filter of the product queries: "true" or empty (no filter).
  std::string FStatusAtivoProduto;
  // Product rows handled in the run, written or not.
  int32_t FQuantidadeProdutos = 0;

  // The ignore text of the product complement.
  static constexpr std::string_view kTextoIgnorarComplemento =
      "| NAO USA | NAO TEM | A DEFINIR | A REVISAR | REVISAR | NENHUM | TODOS | TODAS |";

  // The stored product of that key; the defaults when there is none.
  TDadosProduto RetornaDadosProduto(const std::string& pChavePro);
  // The stored products of the keys, read in one statement (through pDB when given); a key
  // not stored is absent.
  std::unordered_map<std::string, TDadosProduto> RetornaDadosProdutos(
      const std::vector<std::string>& pChaves, const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB = nullptr);
  std::string MontaBuscaProduto(const std::string& pProNome, const std::string& pProComplemento,
                                const std::string& pProUnidade, const std::string& pProTermoAssociado,
                                const std::string& pProReferenciaBasica, const std::string& pProReferencia,
                                const std::string& pProObservacao, platform::Currency pProPreco, bool pProUsaBalanca,
                                bool pProUsoControlado, bool pProAtivo, const std::string& pProDescricaoDetalhada,
                                const std::string& pProDescricao, const std::string& pProEspecificacao);
  // The same text; raises what MontaBuscaProduto records.
  static std::string TextoBuscaProduto(const std::string& pProNome, const std::string& pProComplemento,
                                       const std::string& pProUnidade, const std::string& pProTermoAssociado,
                                       const std::string& pProReferenciaBasica, const std::string& pProReferencia,
                                       const std::string& pProObservacao, platform::Currency pProPreco,
                                       bool pProUsaBalanca, bool pProUsoControlado, bool pProAtivo,
                                       const std::string& pProDescricaoDetalhada, const std::string& pProDescricao,
                                       const std::string& pProEspecificacao);
  // The text of a stored product at pPreco, active as pAtivo (a copied price, the branch's
  // flag); raises as TextoBuscaProduto does.
  static std::string TextoBuscaProduto(const TDadosProduto& pProduto, platform::Currency pPreco, bool pAtivo);
  // The same text; records what MontaBuscaProduto records.
  std::string MontaBuscaProduto(const TDadosProduto& pProduto, platform::Currency pPreco, bool pAtivo);
  // The same text as the row's JSON text: one copy, without the JSON filter's when the
  // filter would keep every character.
  static core::TJSONValuePtr BuscaJSONProduto(
      const std::string& pProNome, const std::string& pProComplemento, const std::string& pProUnidade,
      const std::string& pProTermoAssociado, const std::string& pProReferenciaBasica, const std::string& pProReferencia,
      const std::string& pProObservacao, platform::Currency pProPreco, bool pProUsaBalanca, bool pProUsoControlado,
      bool pProAtivo, const std::string& pProDescricaoDetalhada, const std::string& pProDescricao,
      const std::string& pProEspecificacao);
  bool AtualizaBuscaProduto(int64_t pProID, const std::string& pProBusca);
  // Rebuilds the texts of the products changed since pDataInicio, a page of keys at a time,
  // each page committed on its own.
  void AtualizaBuscaProdutos(platform::TDateTime pDataInicio);
  static constexpr int kPaginaBuscaProdutos = 500;

  static void TrataNomeProduto(std::string& pTexto);
  // The product's complement is the department's name, then those of the brand and the four
  // classes joined by " . ", each only when it counts (its id is not the one that stands for
  // none and its key is not "0"): one of the brand's and classes' names added to it, unless
  // it does not count or the ignore text holds it.
  static void AcrescentaComplementoProduto(std::string& pComplemento, bool pConta, std::string_view pNome);
  // The row's names and texts trimmed (members and string values), those already blank-free
  // left as they are.
  static void AparaTextosProduto(core::TJSONValue& pLinha);
  static std::string RetornarListaProduto(const std::string& pNome, bool pAtivo);
  bool AtualizaProdutoKit(int64_t pProdID);
  bool AtualizaProdutoFilial(int64_t pProID, platform::Currency pCustoAquisicao, const std::string& pLocalizacao,
                             bool pAtivoNaFilial);
  void AtualizaSaldoProdutos(const std::string& pChaveFilial, const std::string& pChaveSubEstoque,
                             platform::TDateTime pDataAtualizacao);
  // Every state tax row of the product; pProTipoProduto -1 keeps the stored type.
  bool AtualizaImpostoUF(int64_t pProID, bool pProAtivo, int32_t pProTipoProduto);
  // The validity period of the state, start and end (all above 0); 0 when none.
  int64_t RetornaAliquotaValidadeIBPT(int64_t pUfID, platform::TDateTime pDataInicio, platform::TDateTime pDataFim);

  // The date of a rate row: the program's form (or the XML form), then the XML reading by
  // position, then the load's start moment; 0 when the row has none.
  static platform::TDateTime DataAliquota(const core::TJSONValue& pLinha, const std::string& pMembro,
                                          platform::TDateTime pInicioCarga);
  // A price row's values of the change test: the members pPrefixo + "Preco", "Ativo",
  // "UltimoReajuste", "DescontoMaximo" and "FatorMultiplicacao".
  static TDadosPreco DadosPrecoDaLinha(const core::TJSONValue& pLinha, int64_t pMoedaId, std::string_view pPrefixo);
  static bool PrecoInalterado(const TDadosPreco& pAtual, const TDadosPreco& pLinha);
  // PrecoInalterado against the stored price of pChave (product and table, as
  // ChavePrecoCarga), the product's price and currency as pCopia, a copy made earlier in the
  // call, leaves them (null when none); false when nothing is stored.
  static bool PrecoInalteradoAposCopia(const std::unordered_map<std::string, TDadosPreco>& pAtuais,
                                       const std::string& pChave, const TDadosPreco& pLinha, const TCopiaPreco* pCopia);
  // The price, currency, flag, adjustment, discount and factor columns from pPrimeira on.
  static void LeDadosPreco(core::TDBQuery& pQuery, size_t pPrimeira, TDadosPreco& pDados);
  // The promotion's description: the product's name, then " - " and the names of the plan,
  // branch, state, brand and classes (pReferencias: id and name, in that order) that count
  // (not the row that stands for none, not "NAO USA"), the price table's name when there is
  // one, and the department likewise; at most 254 characters, trimmed.
  static std::string SobrePromocao(const std::string& pProduto,
                                   const std::vector<std::pair<int64_t, std::string>>& pReferencias,
                                   const std::string& pTabelaPreco, int64_t pDepartamentoId,
                                   const std::string& pDepartamento);

  // Table pairs.
  bool ImportaProduto();
  bool ImportaArquivoProduto(const TArquivo* pArquivo);
  bool ImportaProdutoFilial();
  bool ImportaArquivoProdutoFilial(const TArquivo* pArquivo);
  bool ImportaKit();
  bool ImportaArquivoKit(const TArquivo* pArquivo);
  bool ImportaEAN();
  bool ImportaArquivoEAN(const TArquivo* pArquivo);
  bool ImportaLote();
  bool ImportaArquivoLote(const TArquivo* pArquivo);
  // Lot rows as the lot file operation reads them, a lot of an unknown product recorded under
  // its product key; no step of the run calls it.
  bool ImportaArquivoSaldoDeLote(const TArquivo* pArquivo);
  bool ImportaSaldo();
  bool ImportaArquivoSaldo(const TArquivo* pArquivo);
  bool ImportaEstoque();
  bool ImportaArquivoEstoque(const TArquivo* pArquivo);
  bool ImportaClasse1();
  bool ImportaArquivoClasse1(const TArquivo* pArquivo);
  bool ImportaClasse2();
  bool ImportaArquivoClasse2(const TArquivo* pArquivo);
  bool ImportaClasse3();
  bool ImportaArquivoClasse3(const TArquivo* pArquivo);
  bool ImportaClasse4();
  bool ImportaArquivoClasse4(const TArquivo* pArquivo);
  bool ImportaDepartamento();
  bool ImportaArquivoDepartamento(const TArquivo* pArquivo);
  bool ImportaAdicional();
  bool ImportaArquivoAdicional(const TArquivo* pArquivo);
  bool ImportaAdicionalProduto();
  bool ImportaArquivoAdicionalProduto(const TArquivo* pArquivo);
  bool ImportaGrupoImagem();
  bool ImportaArquivoGrupoImagem(const TArquivo* pArquivo);
  // Flags as excluded the products whose grid was merged into another; all or nothing per reply.
  bool ImportaUniaoDeGrades();
  bool ImportaArquivoUniaoDeGrades(const TArquivo* pArquivo);
  bool ImportaImpostoUF();
  bool ImportaArquivoImpostoUF(const TArquivo* pArquivo);
  bool ImportaImpostoCidade();
  bool ImportaArquivoImpostoCidade(const TArquivo* pArquivo);
  bool ImportaAliquota();
  bool ImportaArquivoAliquota(const TArquivo* pArquivo);

  // Price tables and prices: one price query per local price table; a changed price of the
  // terminal's own table is copied onto its product.
  bool ImportaTabelaPreco();
  bool ImportaArquivoTabelaPreco(const TArquivo* pArquivo);
  bool ImportaPrecoTabelaPreco();
  std::shared_ptr<core::TDBQuery> RetornaQueryTabelaPreco();
  bool ImportaPreco(const std::string& pChaveTabelaPreco, const std::string& pDescricaoComplementarTabela);
  bool ImportaArquivoPreco(const TArquivo* pArquivo, const std::string& pDescricaoComplementarTabela);
  int32_t RetornaTabelaPrecoID(const std::string& pPrecoChave);
  TDadosPreco RetornaDadosPreco(int32_t pProdID, int32_t pTabPreID);
  bool AtualizaPrecoProduto(const std::string& pProChave, int32_t pProdID, int32_t pMoeID, platform::Currency pPreco,
                            platform::Currency pDescontoMaximo);

  // Promotions and discount campaigns with their triggers, rules and coupons.
  bool ImportaPromocao();
  bool ImportaArquivoPromocao(const TArquivo* pArquivo);
  bool ImportaCampanhaPromocao();
  bool ImportaArquivoCampanhaPromocao(const TArquivo* pArquivo);
  // With the switch on, a file's campaigns lose their triggers, and its triggers their
  // rules, before its rows set them again.
  bool ImportaCampanhaPromocaoGatilho(bool pProcessaDesativacaoRegistrosTabela);
  bool ImportaArquivoCampanhaPromocaoGatilho(const TArquivo* pArquivo, bool pProcessaDesativacaoRegistrosTabela);
  // The run's trigger step, deactivation on.
  bool ImportaCampanhaPromocaoGatilhoDaCarga() { return ImportaCampanhaPromocaoGatilho(true); }
  bool ImportaGatilhoProduto();
  bool ImportaArquivoGatilhoProduto(const TArquivo* pArquivo);
  bool ImportaGatilhoCliente();
  bool ImportaArquivoGatilhoCliente(const TArquivo* pArquivo);
  bool ImportaGatilhoAplicacao();
  bool ImportaArquivoGatilhoAplicacao(const TArquivo* pArquivo);
  bool ImportaCupomDesconto();
  bool ImportaArquivoCupomDesconto(const TArquivo* pArquivo);
  // Also deactivates the uses that a later use of the same coupon by the same participant
  // outdates.
  bool ImportaCupomDescontoUso();
  bool ImportaArquivoCupomDescontoUso(const TArquivo* pArquivo);

 private:
  // A table operation: the query with the parameters of its step in the run, the file
  // operation and pDepois when a file came, and the conclusion mark unless pConclui is false.
  bool ImportaPassoProduto(std::string_view pMetodo, const std::function<bool(const TArquivo*)>& pImportaArquivo,
                           const std::function<void()>& pDepois = nullptr, bool pConclui = true);
  // A file whose rows are not written by the row writer: pLinha handles each (its result is
  // the row's), every row counts as imported and none as failed; with pTransacao the whole
  // file is one transaction, rolled back on any error.
  bool ImportaArquivoSemGravacao(const std::string& pTabela, const char* pRotulo, const char* pMetodoErro,
                                 bool pTransacao, const TArquivo* pArquivo,
                                 const std::function<bool(core::TJSONValue&)>& pLinha);
  // A file through the table flow whose refused rows are failed rows only.
  bool ImportaArquivoGravadas(std::string_view pMetodo, const TArquivo* pArquivo,
                              const TAdaptacaoLinha& pAdaptacao = nullptr, const TAposGravacao& pAposGravacao = nullptr,
                              const TAntesDoArquivo& pAntesDoArquivo = nullptr);
  // key → name of the named references of the importer, for the keys of the rows (one
  // statement per reference, through pDB), in reference order.
  std::vector<std::unordered_map<std::string, std::string>> NomesReferencias(
      const TImportadorCarga& pImportador, const std::vector<core::TJSONValue*>& pLinhas,
      const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB);
  // The same into pNomes, reading only the keys it does not hold yet (a key of no row is held
  // with an empty name): the named tables are not written while their rows refer to them.
  void NomesReferencias(const TImportadorCarga& pImportador, const std::vector<core::TJSONValue*>& pLinhas,
                        const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                        std::vector<std::unordered_map<std::string, std::string>>& pNomes);
  // Current prices by product key and price-table key of the rows, in one statement.
  std::unordered_map<std::string, TDadosPreco> RetornaDadosPrecos(const std::vector<core::TJSONValue*>& pLinhas);
  // Copies the prices onto their products, search texts rebuilt, in one statement.
  bool AtualizaPrecosProdutos(const std::vector<TCopiaPreco>& pCopias);
  // This run redoes the copies a run before left unfinished: every price row of the
  // terminal's table is copied, none compared with what the product holds.
  bool FRefazCopiasPreco = false;
};

void RegistraEtapasCargaProduto();

// The product-level updates of one schema: the statements with the same parameter names in
// both, run by the functions below on the caller's connection (they raise on failure).
struct TComandosProduto {
  std::string_view ProdutoKit;     // :pro_kit, :id
  std::string_view ProdutoFilial;  // :pro_custoaquisicao, :pro_localizacao, :pro_ativonafilial, :pro_id
  std::string_view SaldoProdutos;  // :fil_chave, :est_chave, :sal_alteradoem
  // :iuf_proativo and :iuf_proid; the type's clause, with :iuf_protipoproduto, goes before
  // the condition only when the type is kept.
  std::string_view ImpostoUF, ImpostoUFTipo, ImpostoUFCondicao;
  std::string_view BuscaProduto;  // :pro_busca, :pro_id
};
extern const TComandosProduto kComandosProdutoNovoPOS;
extern const TComandosProduto kComandosProdutoLegado;
void AtualizaProdutoKitCarga(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos, int64_t pProdID);
void AtualizaProdutoFilialCarga(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos,
                                int64_t pProID, platform::Currency pCustoAquisicao, const std::string& pLocalizacao,
                                bool pAtivoNaFilial);
void AtualizaSaldoProdutosCarga(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos,
                                const std::string& pChaveFilial, const std::string& pChaveSubEstoque,
                                platform::TDateTime pDataAtualizacao);
void AtualizaImpostoUFCarga(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos, int64_t pProID,
                            bool pProAtivo, int32_t pProTipoProduto);
void AtualizaBuscaProdutoCarga(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos,
                               int64_t pProID, const std::string& pProBusca);
// Rebuilds the search texts of the products changed since pDataInicio, of either schema, a
// page of kPaginaBuscaProdutos ids at a time, each committed: pContagem (:pro_alteradoem)
// counts them, pPagina (:pro_alteradoem, :pro_ultimo, the last id of the page before) gives
// their ids and keys in id order, pDados reads the stored products of a page's keys, and
// pComandos' BuscaProduto writes the text pTexto makes of each. Raises on failure.
void AtualizaBuscasProdutosCarga(
    core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos, std::string_view pContagem,
    std::string_view pPagina, platform::TDateTime pDataInicio,
    const std::function<std::unordered_map<std::string, TDadosProduto>(const std::vector<std::string>&)>& pDados,
    const std::function<std::string(const TDadosProduto&)>& pTexto);

// The price import's statements of one schema: the current prices of pairs of product and
// price-table keys (:produtos, :tabelas, joined by chr(31); product key, table key, then the
// columns LeDadosPreco reads), and the copy of prices onto their products (:ids, :moedas,
// :precos, :descontos, :buscas, joined by chr(31); a product's last copy wins).
// Also the id of a price table by its key (:chave), and one product's current price in one
// price table (:produto, :tabela; the columns LeDadosPreco reads).
struct TComandosPreco {
  std::string_view DadosPrecos, CopiaPrecos, TabelaPrecoID, DadosPreco;
  // The products of copies by id (as text, bound as :chaves), in the columns LeDadosProdutos
  // reads, the id as text for the key: each copy's search text is built from the product it
  // is written to.
  std::string_view ProdutosCopias;
};
// The price table's id; 0 when there is none. Raises on failure.
int32_t LeTabelaPrecoID(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosPreco& pComandos,
                        const std::string& pPrecoChave);
// The product's price in the table into pDados; false (pDados as it was) when there is none.
bool LeDadoPreco(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosPreco& pComandos, int64_t pProdID,
                 int64_t pTabPreID, TDadosPreco& pDados);
extern const TComandosPreco kComandosPrecoNovoPOS;
extern const TComandosPreco kComandosPrecoLegado;
// The current prices of the rows' pairs of keys (members pMembroProduto, pMembroTabela), by
// ChavePrecoCarga. Raises on failure.
std::unordered_map<std::string, TDadosPreco> LeDadosPrecos(core::TConexaoVexollPOSBancoDAO& pDB,
                                                           const TComandosPreco& pComandos,
                                                           const std::vector<core::TJSONValue*>& pLinhas,
                                                           const std::string& pMembroProduto,
                                                           const std::string& pMembroTabela);
std::string ChavePrecoCarga(const std::string& pProduto, const std::string& pTabela);
// The copies with their products' new search texts (pBuscas, in the same order), in one
// statement. Raises on failure.
void GravaCopiasPreco(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosPreco& pComandos,
                      const std::vector<TCopiaPreco>& pCopias, const std::vector<std::string>& pBuscas);

// The copies' product keys, in their order.
std::vector<std::string> ChavesCopiasPreco(const std::vector<TCopiaPreco>& pCopias);
// The search texts the copies' products take with the copied prices, in the copies' order:
// pChaves[i] names copy i's product in pProdutos (the defaults when it is absent). pTexto
// builds each (the product, the copy's price), the schema's way of recording a failure; with
// none, TextoBuscaProduto of the product's own active flag, which raises.
std::vector<std::string> BuscasCopiasPreco(
    const std::vector<TCopiaPreco>& pCopias, const std::vector<std::string>& pChaves,
    const std::unordered_map<std::string, TDadosProduto>& pProdutos,
    const std::function<std::string(const TDadosProduto&, platform::Currency)>& pTexto = nullptr);

// The copies of a price import's rows onto their products, for the imports of either schema
// (pComandos): a row's copy is handed over once the row is written (Gravada), and the copies
// go to the server in batches on connections of their own, each on a thread of its own,
// while the rows go on; a batch that cannot go there is copied on the load's connection by
// pNaCarga (its products read through pLeitura, none for the load's connection). A copy made
// counts as the product's price and currency for the comparisons (Feita) until its batch is
// over: a read may run before the server has it. By the product's id, which stands for its
// key for the whole import. pFalha records a failed batch.
class TCopiasPrecoCarga {
 public:
  using TNaCarga = std::function<void(const std::vector<TCopiaPreco>& pCopias,
                                      const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pLeitura)>;
  TCopiasPrecoCarga(TServicoCargaClass& pCarga, const TComandosPreco& pComandos, TNaCarga pNaCarga,
                    std::function<void(const std::exception&)> pFalha);
  ~TCopiasPrecoCarga();
  TCopiasPrecoCarga(const TCopiasPrecoCarga&) = delete;
  TCopiasPrecoCarga& operator=(const TCopiasPrecoCarga&) = delete;
  // Before each answer file's rows are adapted.
  void AntesDoArquivo();
  // The copy made of the product in a batch not over yet; none when there is none.
  const TCopiaPreco* Feita(int64_t pProdutoId) const;
  void Gravada(TCopiaPreco pCopia);
  // The copies left, on the load's connection, and every batch waited for.
  void Conclui();

 private:
  struct TEstado;
  std::unique_ptr<TEstado> F;
};

// The product type text as a number; 0 when it is not one.
int32_t TipoProdutoCarga(const std::string& pTipo);
// The rows' product keys (member pMembro), in the rows' order.
std::vector<std::string> ChavesLinhasProduto(const std::vector<core::TJSONValue*>& pLinhas, const std::string& pMembro);
// A product row's members its state tax rows follow, by schema.
struct TMembrosEstadoProduto {
  const char* Ativo;  // absent: active
  const char* Tipo;   // the type as text
};
// A stored product (pGravados, by key) whose row pLinhas[i] (key pChaves[i]) changes its
// active flag or type takes its state tax rows along, whether or not its row is written:
// pAtualiza(id, active, type as TipoProdutoCarga).
void ImpostoUFProdutosAlterados(const std::vector<core::TJSONValue*>& pLinhas, const std::vector<std::string>& pChaves,
                                const std::unordered_map<std::string, TDadosProduto>& pGravados,
                                const TMembrosEstadoProduto& pMembros,
                                const std::function<void(int64_t pId, bool pAtivo, int32_t pTipo)>& pAtualiza);
// A state tax row's members, by schema: its product's key, and the members that take the
// product's stored active flag and type.
struct TMembrosImpostoUF {
  const char* ProdutoChave;
  const char* ProdutoAtivo;
  const char* ProdutoTipo;
};
// The row follows its product's stored active flag and type (pGravados, by key), which the
// product import keeps in line afterwards; a product not stored: active, type 0.
void EstadoProdutoImpostoUF(core::TJSONValue& pLinha, const std::unordered_map<std::string, TDadosProduto>& pGravados,
                            const TMembrosImpostoUF& pMembros);

// The id of a state's validity period of the rates (:alival_ufid, :alival_inicio,
// :alival_fim, read by pSQL); 0 when there is none. Raises on failure.
int64_t LeAliquotaValidadeCarga(core::TConexaoVexollPOSBancoDAO& pDB, std::string_view pSQL, int64_t pUfID,
                                platform::TDateTime pDataInicio, platform::TDateTime pDataFim);
// A rate row's members, by schema: its key, dates, and the period's key, source and version
// it names; then those the period's row is written from and the one its id goes into.
struct TMembrosAliquota {
  const char *Chave, *Inicio, *Fim, *ChaveDaValidade, *Fonte, *Versao;
  const char *ValidadeChave, *ValidadeFonte, *ValidadeVersao, *ValidadeInicio, *ValidadeFim, *ValidadeId;
};
// A rate row's validity period, for the state of pUfId: a row without both dates (as
// DataAliquota reads them), whose period pGravaValidade does not write, or whose period
// pIdValidade then does not find (0) is refused (pRecusa, with the failed row's text) and
// false; else the period's id is added to the row. A period without both dates could never
// be found again: nothing of it is written.
bool AdaptaAliquotaCarga(core::TJSONValue& pLinha, int64_t pUfId, const TMembrosAliquota& pMembros,
                         platform::TDateTime pInicioCarga, const std::function<void(const std::string&)>& pRecusa,
                         const std::function<bool(core::TJSONValue&)>& pGravaValidade,
                         const std::function<int64_t(int64_t, platform::TDateTime, platform::TDateTime)>& pIdValidade);

// The rows of a price file whose copy onto their product waits for the row to be written,
// for the imports of either schema, by row; a row leaves once reported. A file's last block
// is reported while the next file is prepared, so the next file must not drop what that
// block's rows are to copy.
class TLinhasCopiaPreco {
 public:
  explicit TLinhasCopiaPreco(TCopiasPrecoCarga& pCopias) : FCopias(pCopias) {}
  // The row's product and price table keys.
  using TChavesLinha = std::function<std::pair<std::string, std::string>(core::TJSONValue&)>;
  // pIds: currency, product, price table. A row of the terminal's table (pTabelaECF) waits
  // for its copy unless it leaves the stored price (pAtuais, by ChavePrecoCarga, as a copy
  // made earlier left it) as it is; with pCompara false every such row is a change. Its
  // values are the members pPrefixo + … (DadosPrecoDaLinha), its keys read by pChaves.
  void Adapta(core::TJSONValue& pLinha, const std::vector<int64_t>& pIds, int64_t pTabelaECF,
              std::string_view pPrefixo, const TChavesLinha& pChaves,
              const std::unordered_map<std::string, TDadosPreco>& pAtuais, bool pCompara);
  // The row's copy handed over when the row was written.
  void AposGravacao(core::TJSONValue& pLinha, bool pGravada);

 private:
  TCopiasPrecoCarga& FCopias;
  std::unordered_map<const core::TJSONValue*, TCopiaPreco> FACopiar;
};

// A branch row's members, by schema: the product's key, its flag in the branch (absent:
// active), its cost and its place.
struct TMembrosProdutoFilial {
  const char *Chave, *AtivoFilial, *CustoAquisicao, *Localizacao;
};
// A branch row of a stored product, for the imports of either schema (pProdutos: the
// schema's product operations, RetornaDadosProduto, AtualizaBuscaProduto, AtualizaImpostoUF
// and AtualizaProdutoFilial): an active product's search text (pBusca of the product and the
// branch's flag) and, with pImpostoUF, its state tax rows follow the branch's flag; then its
// branch data. A product not stored is left alone.
template <class TProdutos, class TBusca>
void ProdutoFilialDaLinha(TProdutos& pProdutos, const core::TJSONValue& pLinha, const TMembrosProdutoFilial& pMembros,
                          const std::function<bool()>& pImpostoUF, const TBusca& pBusca) {
  const TDadosProduto d = pProdutos.RetornaDadosProduto(MembroTextoCarga(&pLinha, pMembros.Chave));
  if (!d.ProdutoEncontrado) return;
  const bool ativoFilial = core::TJSONUtil::GetBool(&pLinha, pMembros.AtivoFilial, true);
  if (d.Ativo) {
    pProdutos.AtualizaBuscaProduto(d.ID, pBusca(d, ativoFilial));
    if (pImpostoUF()) pProdutos.AtualizaImpostoUF(d.ID, ativoFilial, -1);
  }
  pProdutos.AtualizaProdutoFilial(d.ID, core::TJSONUtil::GetCurr(&pLinha, pMembros.CustoAquisicao),
                                  MembroTextoCarga(&pLinha, pMembros.Localizacao), ativoFilial);
}

// The names of a product's complement, in the order it joins them.
enum TNomeComplementoProduto : size_t { ncpDepartamento, ncpMarca, ncpClasse1, ncpQuantidade = ncpClasse1 + 4 };
// What a product row is read for, by schema (TMembrosLinhaProduto::Lidos, in this order): its
// key, flag, name and the texts of its search text, the four division members (division,
// subdivision and their names), then the keys of its complement's names
// (TNomeComplementoProduto's order).
enum TCampoLinhaProduto : size_t {
  clpChave, clpAtivo, clpNome, clpUnidade, clpTermos, clpReferenciaBasica, clpReferencia, clpObservacao,
  clpUsaBalanca, clpUsoControlado, clpDescricaoDetalhada, clpDescricao, clpEspecificacao, clpDivisao,
  clpChaveComplemento = clpDivisao + 4, clpQuantidade = clpChaveComplemento + ncpQuantidade
};
// A product row's members, by schema: those it is read for (by TCampoLinhaProduto), the
// lookups of the row (its ids' places) of the complement's names, and the members the row
// takes: its complement, list and search texts, currency, kit flag, price and flag in the
// branch.
struct TMembrosLinhaProduto {
  std::vector<std::string> Lidos;
  std::array<size_t, ncpQuantidade> Consultas;
  std::string Complemento, Lista, Busca, Moeda, Kit, Preco, AtivoFilial;
};
// The texts of a product row made of its reading, written into the row by
// GravaTextosLinhaProduto.
struct TTextosLinhaProduto {
  std::string Nome, Complemento, Lista;
  core::TJSONValuePtr Busca;
  platform::Currency Preco;
  std::vector<std::pair<size_t, std::string>> Divisoes;  // by TCampoLinhaProduto, those in the row
};
// The row written with its names and texts trimmed, then the treated name and divisions, the
// detailed description without its complementary tags, and the members the row takes.
void GravaTextosLinhaProduto(core::TJSONValue& pLinha, const TMembrosLinhaProduto& pMembros,
                             TTextosLinhaProduto& pTextos);
// A product row made ready for writing, for the imports of either schema (pIds: the row's
// lookups; pGravados: the stored products, by key, whose price the row keeps). What differs is
// declared by the schema: pLeitura reads the row's members as the schema accepts them
// (Localiza(row), then Texto(field), Logico(field, default) and Presente(field)); pNome(name,
// key, id) gives a name of the complement (TNomeComplementoProduto), a text or a view of one
// kept meanwhile, asked only for one that counts, the brand's and classes' before the
// department's; pFalhaBusca(error) records a search text that could not be made, and the row
// goes on with an empty one.
template <class TLeitura, class TNome, class TFalhaBusca>
void AdaptaLinhaProduto(core::TJSONValue& pLinha, const std::vector<int64_t>& pIds,
                        const TMembrosLinhaProduto& pMembros,
                        const std::unordered_map<std::string, TDadosProduto>& pGravados, TLeitura& pLeitura,
                        const TNome& pNome, const TFalhaBusca& pFalhaBusca) {
  pLeitura.Localiza(pLinha);
  TTextosLinhaProduto t;
  const auto achado = pGravados.find(pLeitura.Texto(clpChave));
  t.Preco = achado == pGravados.end() ? platform::Currency() : achado->second.Preco;
  const bool ativo = pLeitura.Logico(clpAtivo, true);
  t.Nome = pLeitura.Texto(clpNome);
  TServicoCargaProduto::TrataNomeProduto(t.Nome);

  std::string chaves[ncpQuantidade];
  for (size_t n = 0; n < ncpQuantidade; ++n) chaves[n] = pLeitura.Texto(clpChaveComplemento + n);
  const auto conta = [&](size_t n) { return pIds[pMembros.Consultas[n]] != 1 && chaves[n] != "0"; };
  std::decay_t<decltype(pNome(size_t{}, chaves[0], int64_t{}))> nomes[ncpQuantidade]{};
  for (size_t n : {size_t{ncpMarca}, size_t{ncpClasse1}, size_t{ncpClasse1 + 1}, size_t{ncpClasse1 + 2},
                   size_t{ncpClasse1 + 3}, size_t{ncpDepartamento}})
    if (conta(n)) nomes[n] = pNome(n, chaves[n], pIds[pMembros.Consultas[n]]);
  t.Complemento = std::string_view(nomes[ncpDepartamento]);
  for (size_t n = ncpMarca; n < ncpQuantidade; ++n)
    TServicoCargaProduto::AcrescentaComplementoProduto(t.Complemento, conta(n), nomes[n]);
  t.Lista = core::Trim(InicioCarga(TServicoCargaProduto::RetornarListaProduto(t.Nome, ativo), 80));
  try {
    t.Busca = TServicoCargaProduto::BuscaJSONProduto(
        t.Nome, t.Complemento, pLeitura.Texto(clpUnidade), pLeitura.Texto(clpTermos),
        pLeitura.Texto(clpReferenciaBasica), pLeitura.Texto(clpReferencia), pLeitura.Texto(clpObservacao), t.Preco,
        pLeitura.Logico(clpUsaBalanca, false), pLeitura.Logico(clpUsoControlado, false), ativo,
        pLeitura.Texto(clpDescricaoDetalhada), pLeitura.Texto(clpDescricao), pLeitura.Texto(clpEspecificacao));
  } catch (const std::exception& e) {
    pFalhaBusca(e);
    t.Busca = core::TJSONUtil::NewJSONString("");
  }
  for (size_t d = clpDivisao; d < clpChaveComplemento; ++d) {
    if (!pLeitura.Presente(d)) continue;
    std::string valor = pLeitura.Texto(d);
    TServicoCargaProduto::TrataNomeProduto(valor);
    t.Divisoes.emplace_back(d, std::move(valor));
  }
  GravaTextosLinhaProduto(pLinha, pMembros, t);
}

// The lookups of a promotion row, in the order both schemas' importers read them.
enum TReferenciaPromocao : size_t {
  rpClasse1, rpClasse2, rpClasse3, rpClasse4, rpDepartamento, rpFilial, rpMarca, rpPlano, rpProduto, rpTabelaPreco, rpUF
};
// The promotion's description (SobrePromocao) from the row's lookups' ids (pIds, in that
// order) and names (pNome, by lookup); the name of a plan, branch, state, brand, class or
// department that stands for none (id 1) says nothing and is not asked for.
std::string SobrePromocaoDaLinha(const std::vector<int64_t>& pIds, const std::function<std::string(size_t)>& pNome);

// An image group row needs its letter (member pLetra; only a missing or empty one is refused:
// a blank is a letter); a row without one is refused by pRecusa, with the failed row's text
// naming its description (member pDescricao), and false.
bool LetraGrupoImagemCarga(const core::TJSONValue& pLinha, const char* pLetra, const char* pDescricao,
                           const std::function<void(const std::string&)>& pRecusa);

// The stored products of the keys through pDB, read by pSQL: the columns of TDadosProduto in
// its order, then the key, for the keys bound as :chaves (joined by chr(31)); of two rows of
// one key the first read answers. A key not stored is absent. Raises on failure.
std::unordered_map<std::string, TDadosProduto> LeDadosProdutos(core::TConexaoVexollPOSBancoDAO& pDB,
                                                               std::string_view pSQL,
                                                               const std::vector<std::string>& pChaves);

}  // namespace vx::dataload
