// Price tables and prices of the class-based load, and the copy of the terminal's own prices
// onto the products.
#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <exception>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/db/db_copia.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "dataload/carga_produto.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// Keys joined for string_to_array(…, chr(31)).
constexpr char kSeparadorPrecos = '\x1f';

// Lists a row's product key once in pProdutos, joined for string_to_array; pChaves tells the
// keys listed (with pValor).
void ListaChaveProdutoPreco(std::string pChave, std::unordered_map<std::string, int64_t>& pChaves, int64_t pValor,
                            std::string& pProdutos) {
  if (pChave.empty() || pChave.find(kSeparadorPrecos) != std::string::npos) return;
  if (pChaves.try_emplace(pChave, pValor).second) (pProdutos += pChave) += kSeparadorPrecos;
}

}  // namespace

// A batch of copies made on a thread of its own: what failed before the copy statement was
// sent or while it ran. A batch not sent comes back (Copias), to be copied on the load's
// connection, and so do the batches after it, which are not sent either: a product's last
// copy must be the last written.
struct TCopiasEmCursoPreco {
  std::exception_ptr Preparo, Copia;
  bool Devolvida = false;
  std::vector<TCopiaPreco> Copias;
};

TDadosPreco TServicoCargaProduto::DadosPrecoDaLinha(const core::TJSONValue& pLinha, int64_t pMoedaId,
                                                    std::string_view pPrefixo) {
  const std::string prefixo(pPrefixo);
  TDadosPreco d;
  d.Preco = TJSONUtil::GetCurr(&pLinha, prefixo + "Preco");
  d.MoeID = pMoedaId;
  d.Ativo = TJSONUtil::GetBool(&pLinha, prefixo + "Ativo", true);
  d.UltimoReajuste = TJSONUtil::GetDateTime(&pLinha, prefixo + "UltimoReajuste", 0);
  d.DescontoMaximo = TJSONUtil::GetCurr(&pLinha, prefixo + "DescontoMaximo");
  d.FatorMultiplicacao = TJSONUtil::GetCurr(&pLinha, prefixo + "FatorMultiplicacao");
  return d;
}

bool TServicoCargaProduto::PrecoInalterado(const TDadosPreco& pAtual, const TDadosPreco& pLinha) {
  return pAtual.Ativo == pLinha.Ativo && pAtual.Preco == pLinha.Preco && pAtual.MoeID == pLinha.MoeID &&
         pAtual.UltimoReajuste.Value == pLinha.UltimoReajuste.Value && pAtual.DescontoMaximo == pLinha.DescontoMaximo &&
         pAtual.FatorMultiplicacao == pLinha.FatorMultiplicacao;
}

bool TServicoCargaProduto::PrecoInalteradoAposCopia(const std::unordered_map<std::string, TDadosPreco>& pAtuais,
                                                    const std::string& pChave, const TDadosPreco& pLinha,
                                                    const TCopiaPreco* pCopia) {
  const auto achado = pAtuais.find(pChave);
  if (achado == pAtuais.end()) return false;
  TDadosPreco atual = achado->second;
  if (pCopia) {
    atual.Preco = pCopia->Preco;
    atual.MoeID = pCopia->MoedaId;
  }
  return PrecoInalterado(atual, pLinha);
}

void TServicoCargaProduto::LeDadosPreco(core::TDBQuery& pQuery, size_t pPrimeira, TDadosPreco& pDados) {
  pDados.Preco = pQuery.Fields(pPrimeira).AsCurrency();
  pDados.MoeID = pQuery.Fields(pPrimeira + 1).AsLargeInt();
  pDados.Ativo = pQuery.Fields(pPrimeira + 2).AsBoolean();
  pDados.UltimoReajuste = pQuery.Fields(pPrimeira + 3).AsDateTime();
  pDados.DescontoMaximo = pQuery.Fields(pPrimeira + 4).AsCurrency();
  pDados.FatorMultiplicacao = pQuery.Fields(pPrimeira + 5).AsCurrency();
}

// ---- price tables -------------------------------------------------------------------------

bool TServicoCargaProduto::ImportaTabelaPreco() {
  return ImportaPassoProduto("TabelaPreco", [this](const TArquivo* a) { return ImportaArquivoTabelaPreco(a); });
}

bool TServicoCargaProduto::ImportaArquivoTabelaPreco(const TArquivo* pArquivo) {
  return ImportaArquivoGravadas("TabelaPreco", pArquivo);
}

std::shared_ptr<core::TDBQuery> TServicoCargaProduto::RetornaQueryTabelaPreco() {
  try {
    FDB->StartTransaction();
    auto q = FDB->NewQuery();
    q->SQL().SetText(
        "SELECT tpr.TabelaPrecoChave AS tabpre_chave, TabelaPrecoNome AS tabpre_nome "
        "  FROM TabelaPreco tpr "
        " WHERE tpr.TabelaPrecoId <> 1 "
        " ORDER BY tpr.TabelaPrecoChave ");
    q->Open();
    FDB->Commit();
    return q;
  } catch (const std::exception& e) {
    if (FDB->InTransaction()) FDB->Rollback();
    FalhaOperacao("RetornaQueryTabelaPreco", e);
    return nullptr;
  }
}

bool TServicoCargaProduto::ImportaPrecoTabelaPreco() {
  try {
    if (GetTabelaImportou(Importador("Preco").Codigo)) return false;
    // The copies onto the products go beside the rows, on connections of their own: a run
    // stopped between them leaves prices written and products not, which a run comparing
    // the rows with what is written would never see. Due until this run ends clean.
    FRefazCopiasPreco = IniciaEtapaDerivadaCarga(
        Importador("Preco").Codigo, GetDataParaInicioDaCarga(),
        "Cópia dos preços da tabela do terminal para os produtos não concluída.");
    const auto q = RetornaQueryTabelaPreco();
    if (!q) return false;
    std::vector<std::pair<std::string, std::string>> tabelas;
    for (; !q->Eof(); q->Next()) tabelas.emplace_back(q->Fields(0).AsString(), q->Fields(1).AsString());
    q->Close();
    const std::string total = std::to_string(tabelas.size());
    for (size_t n = 0; n < tabelas.size(); ++n)
      ImportaPreco(tabelas[n].first,
                   " Tabela (" + tabelas[n].second + ") " + std::to_string(n + 1) + "/" + total);
    TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela("Preco");
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("ImportaPrecoTabelaPreco", e);
    return false;
  }
}

bool TServicoCargaProduto::ImportaPreco(const std::string& pChaveTabelaPreco,
                                        const std::string& pDescricaoComplementarTabela) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  auto parametros = MontaParametros(ambiente->CodFilial(), "", "", "", "", "", 0, GetDataParaInicioDaCarga());
  if (!parametros) parametros = TJSONUtil::NewJSONObjetList();
  const bool completa = FEPrimeiraCarga || FCargaCompleta;
  TServicoCargaPOS::AdicionaParametrosFiltroPreco(parametros.get(), pChaveTabelaPreco, completa, completa);
  const auto arquivo = ConsultaDadosRetaguarda(GetCodigoConsultaRetaguardaNovoPOS(), Importador("Preco").Codigo,
                                               pDescricaoComplementarTabela, std::move(parametros), 1);
  return arquivo && ImportaArquivoPreco(arquivo.get(), pDescricaoComplementarTabela);
}

int32_t TServicoCargaProduto::RetornaTabelaPrecoID(const std::string& pPrecoChave) {
  if (pPrecoChave.empty()) return 0;
  try {
    if (!FDB->InTransaction()) FDB->StartTransaction();
    return LeTabelaPrecoID(*FDB, kComandosPrecoNovoPOS, pPrecoChave);
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaTabelaPrecoID", e);
    return 0;
  }
}

// ---- prices -------------------------------------------------------------------------------

TDadosPreco TServicoCargaProduto::RetornaDadosPreco(int32_t pProdID, int32_t pTabPreID) {
  TDadosPreco dados;
  dados.UltimoReajuste = platform::Now();
  try {
    if (!FDB->InTransaction()) FDB->StartTransaction();
    LeDadoPreco(*FDB, kComandosPrecoNovoPOS, pProdID, pTabPreID, dados);
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaDadosPreco", e);
  }
  return dados;
}

// Each key pair is looked up by the indexes on its own (a lateral join): a whole-table join
// is what the planner picks for a table whose statistics lag behind a bulk load, and it reads
// every product for every file.
const TComandosPreco kComandosPrecoNovoPOS{
    "SELECT x.ProdutoChave, x.TabelaPrecoChave, x.preco, x.pro_moeid, x.pre_ativo, x.pre_ultimoreajuste, "
    "x.pre_descontomaximo, x.pre_fatormultiplicacao "
    " FROM unnest(string_to_array(:produtos, chr(31)), string_to_array(:tabelas, chr(31))) AS k(produto, tabela) "
    " CROSS JOIN LATERAL (SELECT p.ProdutoId, t.TabelaPrecoId, p.ProdutoChave, t.TabelaPrecoChave, "
    "   coalesce(ProdutoPreco, PrecoPreco) as preco, ProdutoMoedaId AS pro_moeid, PrecoAtivo AS pre_ativo, "
    "   PrecoUltimoReajuste AS pre_ultimoreajuste, PrecoDescontoMaximo AS pre_descontomaximo, "
    "   PrecoFatorMultiplicacao AS pre_fatormultiplicacao "
    "   FROM Produto p JOIN TabelaPreco t ON t.TabelaPrecoChave = k.tabela "
    "   JOIN Preco ON PrecoProdutoId = p.ProdutoId AND PrecoTabelaPrecoId = t.TabelaPrecoId "
    "   WHERE p.ProdutoChave = k.produto) x "
    " ORDER BY x.ProdutoId, x.TabelaPrecoId",
    "UPDATE Produto SET ProdutoMoedaId = c.moeda, ProdutoPreco = c.preco, "
    "  ProdutoDescontoMaximo = c.desconto, ProdutoBusca = c.busca "
    "FROM unnest(string_to_array(:ids, chr(31))::bigint[], string_to_array(:moedas, chr(31))::bigint[], "
    "  string_to_array(:precos, chr(31))::numeric[], string_to_array(:descontos, chr(31))::numeric[], "
    "  string_to_array(:buscas, chr(31))) AS c(id, moeda, preco, desconto, busca) "
    "WHERE Produto.ProdutoId = c.id",
    "SELECT TabelaPrecoId AS tabpre_id FROM TabelaPreco WHERE TabelaPrecoChave = :chave",
    "SELECT coalesce(ProdutoPreco, PrecoPreco) as preco, ProdutoMoedaId AS pro_moeid, PrecoAtivo AS pre_ativo, "
    "PrecoUltimoReajuste AS pre_ultimoreajuste, PrecoDescontoMaximo AS pre_descontomaximo, "
    "PrecoFatorMultiplicacao AS pre_fatormultiplicacao "
    " FROM Preco inner join Produto on produto.ProdutoId = preco.PrecoProdutoId "
    " WHERE PrecoTabelaPrecoId = :tabela AND PrecoProdutoId = :produto",
    "SELECT ProdutoId, ProdutoAtivo, ProdutoTipoProduto, ProdutoNome, ProdutoComplemento, ProdutoUnidade, "
    "ProdutoTermos, ProdutoReferenciaBasica, ProdutoReferencia, ProdutoObservacao, ProdutoUsaBalanca, "
    "ProdutoUsoControlado, ProdutoDescricaoDetalhada, ProdutoDescricao, ProdutoEspecificacao, ProdutoPreco, "
    "ProdutoId::text FROM Produto WHERE ProdutoId = ANY(string_to_array(:chaves, chr(31))::bigint[])",
};

int32_t LeTabelaPrecoID(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosPreco& pComandos,
                        const std::string& pPrecoChave) {
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pComandos.TabelaPrecoID));
  q->Params().ParamByName("chave").SetAsString(pPrecoChave);
  q->Open();
  return q->Eof() ? 0 : static_cast<int32_t>(q->Fields(0).AsLargeInt());
}

bool LeDadoPreco(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosPreco& pComandos, int64_t pProdID,
                 int64_t pTabPreID, TDadosPreco& pDados) {
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pComandos.DadosPreco));
  q->Params().ParamByName("tabela").SetAsLargeInt(pTabPreID);
  q->Params().ParamByName("produto").SetAsLargeInt(pProdID);
  q->Open();
  if (q->Eof()) return false;
  TServicoCargaProduto::LeDadosPreco(*q, 0, pDados);
  return true;
}

std::string ChavePrecoCarga(const std::string& pProduto, const std::string& pTabela) {
  return pProduto + kSeparadorPrecos + pTabela;
}

std::unordered_map<std::string, TDadosPreco> LeDadosPrecos(core::TConexaoVexollPOSBancoDAO& pDB,
                                                           const TComandosPreco& pComandos,
                                                           const std::vector<core::TJSONValue*>& pLinhas,
                                                           const std::string& pMembroProduto,
                                                           const std::string& pMembroTabela) {
  std::unordered_map<std::string, TDadosPreco> dados;
  std::string produtos, tabelas;
  for (const auto* linha : pLinhas) {
    const std::string produto = MembroTextoCarga(linha, pMembroProduto);
    const std::string tabela = MembroTextoCarga(linha, pMembroTabela);
    if (produto.empty() || tabela.empty() || (produto + tabela).find(kSeparadorPrecos) != std::string::npos) continue;
    ((produtos += produto) += kSeparadorPrecos);
    ((tabelas += tabela) += kSeparadorPrecos);
  }
  if (produtos.empty()) return dados;
  produtos.pop_back();
  tabelas.pop_back();
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pComandos.DadosPrecos));
  q->Params().ParamByName("produtos").SetAsString(produtos);
  q->Params().ParamByName("tabelas").SetAsString(tabelas);
  for (q->Open(); !q->Eof(); q->Next()) {
    TDadosPreco d;
    TServicoCargaProduto::LeDadosPreco(*q, 2, d);
    dados[ChavePrecoCarga(q->Fields(0).AsString(), q->Fields(1).AsString())] = d;
  }
  return dados;
}

// The five lists the copy statement binds, in its order: ids, currencies, prices, discounts
// and search texts. A product copied more than once is listed once, with its last copy: the
// statement then writes each product once, with no sort on the server to pick the last.
// pBuscasBinarias: the search texts as a text[] in binary form (core::ArrayTextoBinario)
// rather than joined for string_to_array.
std::array<std::string, 5> ListasCopiasPreco(const std::vector<TCopiaPreco>& pCopias,
                                             const std::vector<std::string>& pBuscas, bool pBuscasBinarias = false) {
  std::array<std::string, 5> listas;
  std::unordered_map<int64_t, size_t> ultimas;
  ultimas.reserve(pCopias.size());
  for (size_t i = 0; i < pCopias.size(); ++i) ultimas[pCopias[i].ProdutoId] = i;
  const auto junta = [](std::string& pLista, std::string_view pValor) { (pLista += pValor) += kSeparadorPrecos; };
  std::vector<std::string_view> buscas;
  // The separator never reaches a search text, whichever the form: those that have it are
  // copied here with blanks for it.
  std::deque<std::string> trocadas;
  for (size_t i = 0; i < pCopias.size(); ++i) {
    const TCopiaPreco& c = pCopias[i];
    if (ultimas[c.ProdutoId] != i) continue;
    junta(listas[0], std::to_string(c.ProdutoId));
    junta(listas[1], std::to_string(c.MoedaId));
    junta(listas[2], c.Preco.ToString());
    junta(listas[3], c.DescontoMaximo.ToString());
    std::string_view busca = pBuscas[i];
    if (busca.find(kSeparadorPrecos) != std::string_view::npos) {
      busca = trocadas.emplace_back(busca);
      std::replace(trocadas.back().begin(), trocadas.back().end(), kSeparadorPrecos, ' ');
    }
    if (pBuscasBinarias) buscas.push_back(busca);
    else junta(listas[4], busca);
  }
  for (auto& lista : listas)
    if (!lista.empty()) lista.pop_back();
  if (pBuscasBinarias) listas[4] = core::ArrayTextoBinario(buscas);
  return listas;
}

void GravaCopiasPreco(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosPreco& pComandos,
                      const std::vector<TCopiaPreco>& pCopias, const std::vector<std::string>& pBuscas) {
  if (pCopias.empty()) return;
  const auto listas = ListasCopiasPreco(pCopias, pBuscas);
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pComandos.CopiaPrecos));
  q->Params().ParamByName("ids").SetAsString(listas[0]);
  q->Params().ParamByName("moedas").SetAsString(listas[1]);
  q->Params().ParamByName("precos").SetAsString(listas[2]);
  q->Params().ParamByName("descontos").SetAsString(listas[3]);
  q->Params().ParamByName("buscas").SetAsString(listas[4]);
  q->ExecSQL();
}

std::unordered_map<std::string, TDadosPreco> TServicoCargaProduto::RetornaDadosPrecos(
    const std::vector<core::TJSONValue*>& pLinhas) {
  try {
    return LeDadosPrecos(*FDB, kComandosPrecoNovoPOS, pLinhas, "PrecoProdutoChave", "PrecoTabelaPrecoChave");
  } catch (const std::exception& e) {
    // Every row then counts as changed, as a failed single read would make it.
    FalhaOperacao("RetornaDadosPreco", e);
    return {};
  }
}

bool TServicoCargaProduto::AtualizaPrecoProduto(const std::string& pProChave, int32_t pProdID, int32_t pMoeID,
                                                platform::Currency pPreco, platform::Currency pDescontoMaximo) {
  return AtualizaPrecosProdutos({{pProChave, pProdID, pMoeID, pPreco, pDescontoMaximo}});
}

std::vector<std::string> ChavesCopiasPreco(const std::vector<TCopiaPreco>& pCopias) {
  std::vector<std::string> chaves;
  chaves.reserve(pCopias.size());
  for (const auto& c : pCopias) chaves.push_back(c.Chave);
  return chaves;
}

std::vector<std::string> BuscasCopiasPreco(
    const std::vector<TCopiaPreco>& pCopias, const std::vector<std::string>& pChaves,
    const std::unordered_map<std::string, TDadosProduto>& pProdutos,
    const std::function<std::string(const TDadosProduto&, platform::Currency)>& pTexto) {
  std::vector<std::string> buscas;
  buscas.reserve(pCopias.size());
  const TDadosProduto nenhum;
  for (size_t i = 0; i < pCopias.size(); ++i) {
    const auto achado = pProdutos.find(pChaves[i]);
    const TDadosProduto& d = achado == pProdutos.end() ? nenhum : achado->second;
    buscas.push_back(pTexto ? pTexto(d, pCopias[i].Preco)
                            : TServicoCargaProduto::TextoBuscaProduto(d, pCopias[i].Preco, d.Ativo));
  }
  return buscas;
}

// The products' new search texts for the copies, in their order; the products read in one
// statement (through pDB when given).
std::vector<std::string> BuscasCopiasPrecoNovoPOS(TServicoCargaProduto& pCarga, const std::vector<TCopiaPreco>& pCopias,
                                                  const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB = nullptr) {
  const auto chaves = ChavesCopiasPreco(pCopias);
  return BuscasCopiasPreco(pCopias, chaves, pCarga.RetornaDadosProdutos(chaves, pDB),
                           [&pCarga](const TDadosProduto& d, platform::Currency pPreco) {
                             return pCarga.MontaBuscaProduto(d, pPreco, d.Ativo);
                           });
}

bool TServicoCargaProduto::AtualizaPrecosProdutos(const std::vector<TCopiaPreco>& pCopias) {
  if (pCopias.empty()) return true;
  try {
    const auto buscas = BuscasCopiasPrecoNovoPOS(*this, pCopias);
    ExecutaNaTransacao(FDB, [&] { GravaCopiasPreco(*FDB, kComandosPrecoNovoPOS, pCopias, buscas); });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaPrecoProduto", e);
    return false;
  }
}

namespace {

// The copy statement as a prepared one, its lists bound in ListasCopiasPreco's order.
constexpr const char* kComandoCopiasPreco = "vx_copias_preco";

// The file's products by key with, for those priced in the terminal's table (:tabela), their
// current price: the product ids the rows refer to and the prices they are compared with, in
// one statement. Each product's price row is looked up by the index on its own, whatever the
// statistics of a table the load is filling say.
#define VX_PRODUTOS_PRECOS_NOVOPOS(ONDE)                                                                      \
  "SELECT p.ProdutoChave, p.ProdutoId, x.preco, x.pro_moeid, x.pre_ativo, x.pre_ultimoreajuste, "                \
  "x.pre_descontomaximo, x.pre_fatormultiplicacao, x.achado "                                                    \
  " FROM Produto p LEFT JOIN LATERAL (SELECT coalesce(p.ProdutoPreco, PrecoPreco) as preco, "                    \
  "   p.ProdutoMoedaId AS pro_moeid, PrecoAtivo AS pre_ativo, PrecoUltimoReajuste AS pre_ultimoreajuste, "       \
  "   PrecoDescontoMaximo AS pre_descontomaximo, PrecoFatorMultiplicacao AS pre_fatormultiplicacao, "            \
  "   true AS achado "                                                                                           \
  "   FROM Preco WHERE PrecoProdutoId = p.ProdutoId AND PrecoTabelaPrecoId = :tabela OFFSET 0) x ON true "       \
  " WHERE " ONDE " ORDER BY p.ProdutoId"
constexpr const char* kProdutosPrecosNovoPOS =
    VX_PRODUTOS_PRECOS_NOVOPOS("p.ProdutoChave = ANY(string_to_array(:produtos, chr(31)))");
// The products alone, in the same first two columns.
constexpr const char* kProdutosNovoPOS =
    "SELECT ProdutoChave, ProdutoId FROM Produto WHERE ProdutoChave = ANY(string_to_array(:produtos, chr(31))) "
    "ORDER BY ProdutoId";
// The same for products whose ids were read ahead (TProdutosAntecipadosPreco): by their ids.
constexpr const char* kPrecosProdutosNovoPOS =
    VX_PRODUTOS_PRECOS_NOVOPOS("p.ProdutoId = ANY(string_to_array(:produtos, chr(31))::bigint[])");
#undef VX_PRODUTOS_PRECOS_NOVOPOS

// The products of each file's keys with their current prices in the terminal's table, read on
// the reading thread on a connection of its own while the file before is written
// (FAoLerArquivo): the look-up of the keys, an index descent each, was most of the file's
// read on the writing thread. Nothing writes the products' keys during the price step, and
// their prices only where a file before has a row of theirs (TChavesVistasPreco).
class TProdutosAntecipadosPreco {
 public:
  struct TProduto {
    // Its products' ids, lowest first (the reference takes the first, the comparison the
    // last with a price).
    int64_t Id = 0;
    std::vector<int64_t> Outros;
    bool ComPreco = false;
    TDadosPreco Preco;
  };
  struct TLidos {
    bool Lidos = false;
    std::unordered_map<std::string, TProduto> Produtos;
  };

  // pSemPrecos: the terminal's table had no price when the import began, so a key no file
  // before had has none either, and only the products are read.
  TProdutosAntecipadosPreco(const core::TCfgBancodeDados& pCfg, int64_t pTabela, bool pSemPrecos)
      : FCfg(pCfg), FTabela(pTabela), FSemPrecos(pSemPrecos) {}

  // The reading thread, once per file in the files' order.
  void Le(core::TJSONValue& pLinhas) {
    TLidos lidos;
    std::vector<core::TJSONValue*> linhas;
    for (auto& l : pLinhas.GetArray())
      if (l.IsObject()) linhas.push_back(&l);
    if (!FFalhou) {
      try {
        std::unordered_map<std::string, int64_t> chaves;
        std::string produtos;
        for (auto* linha : linhas) {
          FMembros.Localiza(*linha);
          ListaChaveProdutoPreco(FMembros.Texto(0), chaves, 0, produtos);
        }
        if (!produtos.empty()) {
          produtos.pop_back();
          if (!FConexao) {
            FConexao = NovaConexaoCarga(FCfg);
            PlanosGenericosCarga(*FConexao);
          }
          auto q = FConexao->NewQuery();
          q->SQL().SetText(FSemPrecos ? kProdutosNovoPOS : kProdutosPrecosNovoPOS);
          q->Params().ParamByName("produtos").SetAsString(produtos);
          if (!FSemPrecos) q->Params().ParamByName("tabela").SetAsLargeInt(FTabela);
          for (q->Open(); !q->Eof(); q->Next()) {
            const int64_t id = q->Fields(1).AsLargeInt();
            const auto [lido, novo] = lidos.Produtos.try_emplace(q->Fields(0).AsString());
            if (novo) lido->second.Id = id;
            else lido->second.Outros.push_back(id);
            if (FSemPrecos || q->Fields(8).IsNull()) continue;
            lido->second.ComPreco = true;
            TServicoCargaProduto::LeDadosPreco(*q, 2, lido->second.Preco);
          }
        }
        lidos.Lidos = true;
      } catch (const std::exception&) {
        // The file's own read looks them up again, and reports what is wrong.
        FFalhou = true;
        FConexao.reset();
        lidos.Produtos.clear();
      }
    }
    FLidos.Poe(linhas.empty() ? nullptr : linhas.front(), std::move(lidos));
  }

  // The writing thread, once per file in the same order; Lidos false for a file not read
  // ahead.
  TLidos Toma(const std::vector<core::TJSONValue*>& pLinhas) {
    return FLidos.Toma(pLinhas.empty() ? nullptr : pLinhas.front()).value_or(TLidos());
  }

 private:
  const core::TCfgBancodeDados& FCfg;
  const int64_t FTabela;
  const bool FSemPrecos;
  // The reading thread's.
  std::shared_ptr<core::TConexaoVexollPOSBancoDAO> FConexao;
  TMembrosLinhaCarga FMembros{{"PrecoProdutoChave"}};
  bool FFalhou = false;
  TAntecipacaoArquivosCarga<TLidos> FLidos;
};

// The product keys of the terminal's table met in the files before: a price read ahead of a
// key met may be older than that file's rows and copies, and is read again. A filter of bits
// that may take a key never met for one met (it is then read again too: about one key in
// ten thousand at a million keys, so that nearly every file goes without a read), never the
// other way round, in 8 MB whatever the number of keys.
class TChavesVistasPreco {
 public:
  void Acrescenta(std::string_view pChave) {
    if (FBits.empty()) FBits.assign(kBits / 64, 0);
    for (const size_t b : Bits(pChave)) FBits[b / 64] |= uint64_t{1} << (b % 64);
  }
  bool TalvezVista(std::string_view pChave) const {
    if (FBits.empty()) return false;
    for (const size_t b : Bits(pChave))
      if (!(FBits[b / 64] & (uint64_t{1} << (b % 64)))) return false;
    return true;
  }

 private:
  static constexpr size_t kBits = size_t{1} << 26;
  static std::array<size_t, 3> Bits(std::string_view pChave) {
    const uint64_t h = std::hash<std::string_view>()(pChave);
    const uint64_t passo = (h * 0x9E3779B97F4A7C15ull) >> 32 | 1;
    return {static_cast<size_t>(h & (kBits - 1)), static_cast<size_t>((h + passo) & (kBits - 1)),
            static_cast<size_t>((h + 2 * passo) & (kBits - 1))};
  }
  std::vector<uint64_t> FBits;
};

std::string CopiasPrecoPreparadas(const TComandosPreco& pComandos) {
  std::string sql(pComandos.CopiaPrecos);
  // The search texts come as a text[] in binary form (ListasCopiasPreco).
  sql = TrocaTextoCarga(sql, "string_to_array(:buscas, chr(31))", "$5::text[]");
  int n = 0;
  for (const char* nome : {":ids", ":moedas", ":precos", ":descontos"})
    sql = TrocaTextoCarga(sql, nome, "$" + std::to_string(++n));
  return sql;
}

}  // namespace

// pAnteriores: the batches still on their way when this one was handed over, on the other
// connections, when this one copies a product a batch before it copied too (none otherwise:
// their copies may land in any order). The products are read and their search texts built
// meanwhile (the copies do not write what the texts are made of); the copy statement waits
// for the batches before.
TCopiasEmCursoPreco CopiaPrecos(const TComandosPreco* pComandos, std::shared_ptr<core::TConexaoVexollPOSBancoDAO> pConexao,
                                std::vector<TCopiaPreco> pCopias,
                                std::vector<std::shared_future<TCopiasEmCursoPreco>> pAnteriores) {
  TCopiasEmCursoPreco feito;
  std::vector<std::string> listas;
  try {
    std::vector<std::string> ids;
    ids.reserve(pCopias.size());
    for (const auto& c : pCopias) ids.push_back(std::to_string(c.ProdutoId));
    const auto buscas = BuscasCopiasPreco(pCopias, ids, LeDadosProdutos(*pConexao, pComandos->ProdutosCopias, ids));
    // Moved, not copied: the search texts alone are some megabytes a batch.
    auto feitas = ListasCopiasPreco(pCopias, buscas, true);
    listas.assign(std::make_move_iterator(feitas.begin()), std::make_move_iterator(feitas.end()));
  } catch (...) {
    feito.Preparo = std::current_exception();
  }
  bool aposDevolvida = false;
  for (const auto& anterior : pAnteriores) aposDevolvida = anterior.get().Devolvida || aposDevolvida;
  if (aposDevolvida) {
    feito.Preparo = nullptr;
    feito.Devolvida = true;
    feito.Copias = std::move(pCopias);
    return feito;
  }
  if (!feito.Preparo) {
    try {
      core::EnviaComando(*pConexao->Conn(), kComandoCopiasPreco, listas, {false, false, false, false, true});
    } catch (...) {
      feito.Preparo = std::current_exception();
    }
  }
  if (feito.Preparo) {
    feito.Devolvida = true;
    feito.Copias = std::move(pCopias);
    return feito;
  }
  try {
    core::AguardaComando(*pConexao->Conn());
  } catch (...) {
    feito.Copia = std::current_exception();
  }
  return feito;
}

struct TCopiasPrecoCarga::TEstado {
  TEstado(TServicoCargaClass& pCarga, const TComandosPreco& pComandos, TNaCarga pNaCarga,
          std::function<void(const std::exception&)> pFalha)
      : Carga(pCarga), Comandos(pComandos), NaCarga(std::move(pNaCarga)), Falha(std::move(pFalha)) {}
  TServicoCargaClass& Carga;
  const TComandosPreco& Comandos;
  TNaCarga NaCarga;
  std::function<void(const std::exception&)> Falha;
  struct TCopiaFeita {
    // Without its key, which the id stands for.
    TCopiaPreco Copia;
    int64_t Lote = 0;
  };
  std::unordered_map<int64_t, TCopiaFeita> CopiasFeitas;
  // The batches whose copies are still in CopiasFeitas, with their products' ids; a batch is
  // over once its number is at most LoteConcluido.
  std::deque<std::pair<int64_t, std::vector<int64_t>>> LotesAbertos;
  int64_t LoteAtual = 1, LoteConcluido = 0;
  // Whether the batch being made copies a product a batch before it copied too: only then
  // must its copies wait for that batch's, which may still be on its way.
  bool LoteAposAnteriores = false;
  // The batches on their way, each made on a thread of its own: its products read and their
  // search texts built on its copying connection, then its copy statement run there (once
  // the batches before are over, when it shares a product with them). The rows go on
  // meanwhile; only a batch beyond kLotesEmCurso waits for the first.
  struct TLoteEmCurso {
    int64_t Lote = 0;
    std::shared_future<TCopiasEmCursoPreco> Feito;
  };
  std::deque<TLoteEmCurso> EmCurso;
  static constexpr size_t kLotesEmCurso = 3;
  // Taken in turn: the one a batch is handed to was last used by a batch that is over.
  std::array<std::shared_ptr<core::TConexaoVexollPOSBancoDAO>, kLotesEmCurso> Conexoes;
  size_t ConexaoSeguinte = 0;
  // Copied only once written, a block at a time.
  std::vector<TCopiaPreco> Pendentes;

  // Takes the batches that are over, in order; pTodas: waits for every one, pMaximo: for
  // those beyond that many.
  void Recolhe(bool pTodas, size_t pMaximo) {
    while (!EmCurso.empty()) {
      if (!pTodas && EmCurso.size() <= pMaximo &&
          EmCurso.front().Feito.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        break;
      // Out of the list first: copying here may hand rows over, and so send more copies.
      const TLoteEmCurso lote = std::move(EmCurso.front());
      EmCurso.pop_front();
      const TCopiasEmCursoPreco& feito = lote.Feito.get();
      if (feito.Devolvida) {
        // Copied here instead, which reports what is wrong; the next batch connects again.
        Conexoes = {};
        NaCarga(feito.Copias, nullptr);
      } else if (feito.Copia) {
        try {
          std::rethrow_exception(feito.Copia);
        } catch (const std::exception& e) {
          Falha(e);
        }
      }
      LoteConcluido = std::max(LoteConcluido, lote.Lote);
    }
  }
  void Aguarda() { Recolhe(true, 0); }
  // pUltimas: the call waits for them at once, so they go on the load's own connection,
  // unless batches are still on their way: they then go beside those, not after them.
  void Envia(bool pUltimas) {
    if (Pendentes.empty()) return;
    const auto db = Carga.DB();
    // Beside a caller's transaction the copies stay in it, as the rows do; the transaction
    // of a block still with the server is the writer's own (asking would end the block).
    const bool comBloco = Carga.BlocoAdiado();
    const bool aParte = (!pUltimas || !EmCurso.empty()) && (comBloco || !db->InTransaction()) &&
                        db->Conn()->BackendName() == "postgresql";
    Recolhe(!aParte, kLotesEmCurso - 1);
    std::vector<int64_t> ids;
    ids.reserve(Pendentes.size());
    for (const auto& c : Pendentes) ids.push_back(c.ProdutoId);
    LotesAbertos.emplace_back(LoteAtual++, std::move(ids));
    auto copias = std::move(Pendentes);
    Pendentes.clear();
    const bool aposAnteriores = std::exchange(LoteAposAnteriores, false);
    if (aParte) {
      try {
        // Fewer than kLotesEmCurso batches are still on their way here, the ones handed over
        // last, on the other connections.
        auto& conexao = Conexoes[ConexaoSeguinte];
        if (!conexao) {
          conexao = NovaConexaoCarga(Carga.BancodeDados());
          PlanosGenericosCarga(*conexao);
          core::PreparaComando(*conexao->Conn(), kComandoCopiasPreco, CopiasPrecoPreparadas(Comandos));
        }
        // A copy of the batch: a thread that cannot be started leaves it here.
        std::vector<std::shared_future<TCopiasEmCursoPreco>> anteriores;
        if (aposAnteriores)
          for (const auto& lote : EmCurso) anteriores.push_back(lote.Feito);
        EmCurso.push_back({LoteAtual - 1, std::async(std::launch::async, CopiaPrecos, &Comandos, conexao, copias,
                                                     std::move(anteriores))
                                              .share()});
        ConexaoSeguinte = (ConexaoSeguinte + 1) % kLotesEmCurso;
        return;
      } catch (const std::exception&) {
        Conexoes = {};
      }
      // Not after a batch still on its way.
      Aguarda();
    }
    // The products are not written in this step: with a block still with the server, they
    // are read through the other connection meanwhile.
    NaCarga(copias, comBloco ? Carga.DBErro() : db);
    LoteConcluido = LoteAtual - 1;
  }
};

TCopiasPrecoCarga::TCopiasPrecoCarga(TServicoCargaClass& pCarga, const TComandosPreco& pComandos, TNaCarga pNaCarga,
                                     std::function<void(const std::exception&)> pFalha)
    : F(std::make_unique<TEstado>(pCarga, pComandos, std::move(pNaCarga), std::move(pFalha))) {}

// A batch still on its way is waited for by its future, which the state holds.
TCopiasPrecoCarga::~TCopiasPrecoCarga() = default;

void TCopiasPrecoCarga::AntesDoArquivo() {
  // Sent while the file before is written, as the file's reads.
  if (F->Pendentes.size() >= TServicoCargaClass::kTamanhoBlocoArquivo) F->Envia(false);
  F->Recolhe(false, TEstado::kLotesEmCurso);
  while (!F->LotesAbertos.empty() && F->LotesAbertos.front().first <= F->LoteConcluido) {
    const int64_t lote = F->LotesAbertos.front().first;
    for (const int64_t id : F->LotesAbertos.front().second)
      if (const auto c = F->CopiasFeitas.find(id); c != F->CopiasFeitas.end() && c->second.Lote == lote)
        F->CopiasFeitas.erase(c);
    F->LotesAbertos.pop_front();
  }
}

const TCopiaPreco* TCopiasPrecoCarga::Feita(int64_t pProdutoId) const {
  const auto feita = F->CopiasFeitas.find(pProdutoId);
  return feita == F->CopiasFeitas.end() ? nullptr : &feita->second.Copia;
}

void TCopiasPrecoCarga::Gravada(TCopiaPreco pCopia) {
  const TEstado::TCopiaFeita nova{{std::string(), pCopia.ProdutoId, pCopia.MoedaId, pCopia.Preco, pCopia.DescontoMaximo},
                                  F->LoteAtual};
  const auto [feita, primeira] = F->CopiasFeitas.try_emplace(pCopia.ProdutoId, nova);
  if (!primeira) {
    F->LoteAposAnteriores = F->LoteAposAnteriores || feita->second.Lote != F->LoteAtual;
    feita->second = nova;
  }
  F->Pendentes.push_back(std::move(pCopia));
  // A file of many blocks does not keep them all.
  if (F->Pendentes.size() >= 4 * TServicoCargaClass::kTamanhoBlocoArquivo) F->Envia(false);
}

void TCopiasPrecoCarga::Conclui() {
  F->Envia(true);
  F->Aguarda();
}

void TLinhasCopiaPreco::Adapta(core::TJSONValue& pLinha, const std::vector<int64_t>& pIds, int64_t pTabelaECF,
                               std::string_view pPrefixo, const TChavesLinha& pChaves,
                               const std::unordered_map<std::string, TDadosPreco>& pAtuais, bool pCompara) {
  // A row of an earlier file left unreported by a failure may have had this address.
  FACopiar.erase(&pLinha);
  const int64_t tabela = pIds[2];
  // A price of no known price table never stands for the terminal's, even when the
  // terminal's is unknown too.
  if (tabela == 0 || tabela != pTabelaECF) return;
  const TDadosPreco linha = TServicoCargaProduto::DadosPrecoDaLinha(pLinha, pIds[0], pPrefixo);
  auto [produto, tabelaChave] = pChaves(pLinha);
  if (pCompara && TServicoCargaProduto::PrecoInalteradoAposCopia(pAtuais, ChavePrecoCarga(produto, tabelaChave), linha,
                                                                 FCopias.Feita(pIds[1])))
    return;
  FACopiar[&pLinha] = {std::move(produto), pIds[1], pIds[0], linha.Preco, linha.DescontoMaximo};
}

void TLinhasCopiaPreco::AposGravacao(core::TJSONValue& pLinha, bool pGravada) {
  const auto copia = FACopiar.find(&pLinha);
  if (copia == FACopiar.end()) return;
  if (pGravada) FCopias.Gravada(std::move(copia->second));
  FACopiar.erase(copia);
}

bool TServicoCargaProduto::ImportaArquivoPreco(const TArquivo* pArquivo,
                                               const std::string& pDescricaoComplementarTabela) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // Read once per file: the copies below compare every row with it.
  if (ambiente->ECFTabPreID() == 0) {
    ambiente->SetECFTabPreID(RetornaTabelaPrecoID(ambiente->ECFTabPreChave()));
    // The lookup's transaction ends here, not inside the writer's first block.
    if (FDB->InTransaction()) FDB->Commit();
  }
  const int64_t tabelaECF = ambiente->ECFTabPreID();
  const std::string chaveECF = ambiente->ECFTabPreChave();
  if (tabelaECF == 0)
    TrataErro("ImportaPreco", "Tabela de preço da ECF não encontrada [" + ambiente->ECFTabPreChave() + "]", "Preco");

  // The product copies go to the server on connections of their own while the rows go on.
  TCopiasPrecoCarga copias(
      *this, kComandosPrecoNovoPOS,
      [this](const std::vector<TCopiaPreco>& pCopias, const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pLeitura) {
        const auto buscas = BuscasCopiasPrecoNovoPOS(*this, pCopias, pLeitura);
        try {
          ExecutaNaTransacao(FDB, [&] { GravaCopiasPreco(*FDB, kComandosPrecoNovoPOS, pCopias, buscas); });
        } catch (const std::exception& e) {
          FalhaOperacao("AtualizaPrecoProduto", e);
        }
      },
      [this](const std::exception& e) { FalhaOperacao("AtualizaPrecoProduto", e); });

  // Nothing writes the currencies, the price tables or the products' keys during the file:
  // the references' ids are kept from one JSON file to the next, and the products' are read
  // with their current prices below, so that the writer's block is not waited for before
  // the next file is adapted.
  const TImportadorCarga& importador = Importador("Preco");
  size_t referenciaProduto = importador.PrimeiraReferencia;
  for (uint16_t r = 0; r < importador.Referencias; ++r)
    if (kReferenciasCarga[importador.PrimeiraReferencia + r].Tabela == "Produto")
      referenciaProduto = importador.PrimeiraReferencia + r;
  struct TIdsGuardadosPreco {
    TServicoCargaProduto& Servico;
    decltype(FIdsReferenciasGuardados) Anteriores;
    ~TIdsGuardadosPreco() { Servico.FIdsReferenciasGuardados = std::move(Anteriores); }
  } idsGuardados{*this, std::move(FIdsReferenciasGuardados)};
  FIdsReferenciasGuardados =
      std::make_shared<std::unordered_map<size_t, std::unordered_map<std::string, int64_t>>>();

  // Beside a caller's transaction the products it wrote are seen only on its connection.
  std::unique_ptr<TProdutosAntecipadosPreco> antecipados;
  if (!FDB->InTransaction() && FDB->Conn()->BackendName() == "postgresql") {
    // As in a first load: only a price of this import's rows can then be compared with.
    bool semPrecos = tabelaECF == 0;
    if (!semPrecos) {
      try {
        auto q = FDB->NewQuery();
        q->SQL().SetText("SELECT 1 FROM Preco WHERE PrecoTabelaPrecoId = :tabela LIMIT 1");
        q->Params().ParamByName("tabela").SetAsLargeInt(tabelaECF);
        q->Open();
        semPrecos = q->Eof();
      } catch (const std::exception&) {  // the prices are then read with the products
      }
    }
    antecipados = std::make_unique<TProdutosAntecipadosPreco>(*FBancodeDados, tabelaECF, semPrecos);
  }
  TChavesVistasPreco vistas;
  struct TLeituraAntecipadaPreco {
    TServicoCargaProduto& Servico;
    ~TLeituraAntecipadaPreco() { Servico.FAoLerArquivo = nullptr; }
  } leituraAntecipada{*this};
  if (antecipados) FAoLerArquivo = [&antecipados](core::TJSONValue& pLinhas) { antecipados->Le(pLinhas); };

  std::unordered_map<std::string, TDadosPreco> atuais;
  // The keys of the file before, whose last block may still be with the server: a file that
  // shares none of them reads the current prices through the other connection meanwhile.
  std::unordered_set<std::string> chavesAnteriores;
  // The product and price table keys of a row, found in one pass over it.
  enum : size_t { mProduto, mTabela };
  TMembrosLinhaCarga membrosAntes({"PrecoProdutoChave", "PrecoTabelaPrecoChave"});
  TMembrosLinhaCarga membrosLinha({"PrecoProdutoChave", "PrecoTabelaPrecoChave"});
  // A key of the file not yet read: a product's id is its first one, and a key still unread
  // once the rows are read stands for no product (0).
  constexpr int64_t kIdNaoLido = std::numeric_limits<int64_t>::min();
  const auto antes = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    // Taken for every file, to keep in step with the reading.
    const auto adiantados = antecipados ? antecipados->Toma(pLinhas) : TProdutosAntecipadosPreco::TLidos();
    atuais.clear();
    copias.AntesDoArquivo();
    // Only the file's keys: the map would otherwise grow with every file.
    auto& idsProdutos = (*FIdsReferenciasGuardados)[referenciaProduto];
    idsProdutos.clear();
    // Only rows of the terminal's price table are compared.
    std::unordered_set<std::string> chaves;
    std::string produtos;
    bool comum = false, daTabela = false;
    for (auto* linha : pLinhas) {
      membrosAntes.Localiza(*linha);
      std::string chave = membrosAntes.Texto(mProduto);
      if (tabelaECF != 0 && membrosAntes.Texto(mTabela) == chaveECF) {
        daTabela = true;
        comum = (chaves.insert(chave).second && chavesAnteriores.count(chave)) || comum;
      }
      // Each key read once: the map of ids tells the keys already listed.
      ListaChaveProdutoPreco(std::move(chave), idsProdutos, kIdNaoLido, produtos);
    }
    size_t naoLidos = idsProdutos.size();
    // The products' ids do not depend on the block: only the prices may be in it.
    const auto leitura = BlocoAdiado() && !comum ? FDBErro : FDB;
    if (tabelaECF != 0) chavesAnteriores = std::move(chaves);
    if (adiantados.Lidos) {
      // What was read ahead holds, but for the prices of keys a file before had: its rows or
      // copies may have reached the server since. Those are read again, by their ids.
      produtos.clear();
      for (auto& [chave, id] : idsProdutos) {
        const auto achado = adiantados.Produtos.find(chave);
        id = achado == adiantados.Produtos.end() ? 0 : achado->second.Id;
        if (id == 0 || !chavesAnteriores.count(chave)) continue;
        const auto& lido = achado->second;
        if (!vistas.TalvezVista(chave)) {
          if (lido.ComPreco) atuais[ChavePrecoCarga(chave, chaveECF)] = lido.Preco;
          continue;
        }
        (produtos += std::to_string(lido.Id)) += kSeparadorPrecos;
        for (const int64_t outro : lido.Outros) (produtos += std::to_string(outro)) += kSeparadorPrecos;
      }
      naoLidos = 0;
    }
    for (const auto& chave : chavesAnteriores) vistas.Acrescenta(chave);
    if (produtos.empty()) return;
    produtos.pop_back();
    try {
      auto q = leitura->NewQuery();
      q->SQL().SetText(adiantados.Lidos ? kPrecosProdutosNovoPOS : kProdutosPrecosNovoPOS);
      q->Params().ParamByName("produtos").SetAsString(produtos);
      q->Params().ParamByName("tabela").SetAsLargeInt(tabelaECF);
      for (q->Open(); !q->Eof(); q->Next()) {
        const std::string chave = q->Fields(0).AsString();
        // Of two products of one key the reference takes the first, the comparison the last.
        const int64_t id = q->Fields(1).AsLargeInt();
        if (const auto [lido, novo] = idsProdutos.try_emplace(chave, id); !novo && lido->second == kIdNaoLido) {
          lido->second = id;
          --naoLidos;
        }
        if (q->Fields(8).IsNull() || !chavesAnteriores.count(chave)) continue;
        TDadosPreco d;
        LeDadosPreco(*q, 2, d);
        atuais[ChavePrecoCarga(chave, chaveECF)] = d;
      }
      // A key read and not found stays unknown for the file.
      if (naoLidos > 0)
        for (auto& [chave, id] : idsProdutos)
          if (id == kIdNaoLido) id = 0;
    } catch (const std::exception& e) {
      // The references not read ahead are then looked up by the table flow; every row of the
      // terminal's table counts as changed, as a failed single read would make it.
      if (!adiantados.Lidos) idsProdutos.clear();
      atuais.clear();
      if (daTabela) FalhaOperacao("RetornaDadosPreco", e);
    }
  };
  // The references in the order of the constant table: currency, product, price table.
  TLinhasCopiaPreco aCopiar(copias);
  const auto chavesLinha = [&](core::TJSONValue& pLinha) {
    membrosLinha.Localiza(pLinha);
    return std::make_pair(membrosLinha.Texto(mProduto), membrosLinha.Texto(mTabela));
  };
  const auto adapta = [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // With no current price read for the file, as in a first load, every row is a change; so
    // is every row of a copy a run before left unfinished.
    aCopiar.Adapta(pLinha, pIds, tabelaECF, "Preco", chavesLinha, atuais, !FRefazCopiasPreco);
    return true;
  };
  const auto aposGravar = [&](core::TJSONValue& pLinha, bool pGravada) {
    aCopiar.AposGravacao(pLinha, pGravada);
    return pGravada;
  };
  return ImportaComDescricaoArquivo(
      pDescricaoComplementarTabela,
      [&] { return ImportaArquivoGravadas("Preco", pArquivo, adapta, aposGravar, antes); },
      [&] { copias.Conclui(); });
}

}  // namespace vx::dataload
