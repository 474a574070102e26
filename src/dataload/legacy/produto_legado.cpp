// The older schema's product tables: products, branch data, kits, bar codes, lots,
// balances, stock places, classes, departments, additionals, image groups and the grid
// union, on the column maps of the legacy load and the rules of the class-based importers.
#include "dataload/legacy/produto_legado.h"

#include <rapidjson/document.h>

#include <map>
#include <set>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// The columns of TDadosProduto in its order, then the key.
constexpr const char* kDadosProdutoLegado =
    "SELECT pro_id, pro_ativo, pro_tipoproduto, pro_nome, pro_complemento, pro_unidade, "
    "       pro_termoassociado, pro_referenciabasica, pro_referencia, pro_observacao, "
    "       pro_usabalanca, pro_usocontrolado, pro_descricaodetalhada, pro_descricao, pro_especificacao, pro_preco, "
    "       pro_chave "
    "  FROM produto "
    " WHERE pro_chave = ANY(string_to_array(:chaves, chr(31))) "
    " ORDER BY pro_id";

}  // namespace

// The texts are matched to TComandosProduto by position, so a new or moved one must follow that
// type's order. The balance statement picks the products with a balance row altered since the
// date, in whatever branch, but sums only the rows of the given branch and stock: rows of 10 less
// 3 reserved and 5 less 1 give 7 + 4 = 11. The tax statement is cut into three pieces that read as
// one with or without the middle piece, so the leading comma and spaces belong to the syntax.
const TComandosProduto kComandosProdutoLegado{
    "UPDATE produto SET     pro_kit = :pro_kit  WHERE pro_id = :id",
    "UPDATE produto SET   pro_custoaquisicao = :pro_custoaquisicao,   pro_localizacao = :pro_localizacao,   "
    "pro_ativonafilial = :pro_ativonafilial  WHERE pro_id = :pro_id",
    // A product left without balance rows here has none: 0, as the newer schema keeps it.
    "update produto p set "
    "          pro_saldo = coalesce(( select sum(s.Sal_Estoque - s.Sal_Reserva)"
    "                          from saldo s "
    "                          join filial f on f.fil_id = s.sal_filid and f.fil_chave = :fil_chave "
    "                          join estoque e on e.est_id = s.sal_estid and e.est_chave = :est_chave "
    "                         where s.sal_proid = p.pro_id "
    "                       ), 0) "
    " where p.pro_id in (select s.sal_proid "
    "                      from saldo s "
    "                     where s.sal_alteradoem >= :sal_alteradoem ) ",
    "UPDATE impostouf SET   iuf_proativo = :iuf_proativo ",
    ", iuf_protipoproduto = :iuf_protipoproduto",
    " WHERE iuf_proid = :iuf_proid",
    "UPDATE produto SET   pro_busca = :pro_busca  WHERE pro_id = :pro_id",
};

namespace {

// The lookups of a product row, in the order of its column map.
enum TConsultaProdutoLegado : size_t { cplClasse1, cplDepartamento = 4, cplEntrega, cplGrupoImagem, cplMarca };

// The name column of the tables a product's complement names, in its order
// (TNomeComplementoProduto).
struct TNomeComplementoLegado {
  const char* Tabela;
  const char* Id;
  const char* Nome;
};
// Indexed directly by the complement's position in ImportaProduto's nomeDe, so a row out of order
// would put another table's name in the product's text. The names are joined into the SQL of
// NomeDoId and must stay constants.
constexpr TNomeComplementoLegado kNomesComplementoLegado[ncpQuantidade] = {
    {"departamento", "dep_id", "dep_nome"}, {"marca", "mar_id", "mar_nome"},     {"classe1", "cl1_id", "cl1_nome"},
    {"classe2", "cl2_id", "cl2_nome"},      {"classe3", "cl3_id", "cl3_nome"}, {"classe4", "cl4_id", "cl4_nome"},
};

// The first list is indexed by the field number the reader below receives. The second gives the
// place of each complement's id among the row's lookups, in the order of kNomesComplementoLegado:
// department 4, brand 7, classes 0 to 3. A change in the column map's lookups has to be carried
// into TConsultaProdutoLegado, or ids would be paired with the wrong tables.
const TMembrosLinhaProduto kMembrosLinhaProdutoLegado{
    {"Pro_Chave", "Pro_Ativo", "Pro_Nome", "Pro_Unidade", "Pro_TermoAssociado", "Pro_ReferenciaBasica",
     "Pro_Referencia", "Pro_Observacao", "Pro_UsaBalanca", "Pro_UsoControlado", "Pro_DescricaoDetalhada",
     "Pro_Descricao", "Pro_Especificacao", "Pro_Divisao", "Pro_SubDivisao", "Pro_NomeDivisao", "Pro_NomeSubDivisao",
     "Pro_DepChave", "Pro_MarChave", "Pro_Cl1Chave", "Pro_Cl2Chave", "Pro_Cl3Chave", "Pro_Cl4Chave"},
    {cplDepartamento, cplMarca, cplClasse1, cplClasse1 + 1, cplClasse1 + 2, cplClasse1 + 3},
    "pro_complemento", "pro_lista", "pro_busca", "pro_moeid", "pro_kit", "pro_preco", "pro_ativonafilial"};

// The older schema's product row, each member looked up on its own; a flag is read by
// GetBool.
struct TLeituraLinhaProdutoLegado {
  // Held by reference: the member names must outlive the reader, as the namespace constant passed
  // by ImportaProduto does.
  const TMembrosLinhaProduto& Membros;
  // Not owned, and null until Localiza is called; it is good only while the row it points to
  // exists.
  const core::TJSONValue* Linha = nullptr;
  // Has to come before the three reads below for each row, since they take whatever row was set
  // last.
  void Localiza(const core::TJSONValue& pLinha) { Linha = &pLinha; }
  std::string Texto(size_t pCampo) const { return MembroTextoCarga(Linha, Membros.Lidos[pCampo]); }
  // The default is handed to GetBool with the member's name; Presente is there for a caller that
  // must tell a missing flag from one that is set to the default.
  bool Logico(size_t pCampo, bool pPadrao) const { return TJSONUtil::GetBool(Linha, Membros.Lidos[pCampo], pPadrao); }
  bool Presente(size_t pCampo) const { return TJSONUtil::GetValue(Linha, Membros.Lidos[pCampo]) != nullptr; }
};

}  // namespace

// ---- shared --------------------------------------------------------------------------------

void TProdutosLegado::Falha(const std::string& pContexto, const std::exception& pErro, const std::string& pTabela) {
  // The error is recorded first, because the next line may leave by exception. A structural error
  // is thrown again as TVexollException, so a caller's fallback after Falha (false, an empty map,
  // an empty text) is reached only for the other errors.
  TSituacaoImportacao::ObterInstancia()->SetUltimoErro(FCarga.TrataErro(pContexto, pErro, pTabela));
  if (TServicoCargaClass::ErroImportacaoEstrutural(pErro)) throw core::TVexollException(pErro.what());
}

// Runs the action in the transaction already open, or in one of its own when there is none. Only
// its own is committed or rolled back here; in a joined one the work stays pending until the code
// that opened it ends it.
void TProdutosLegado::NaTransacao(const std::function<void(core::TConexaoVexollPOSBancoDAO&)>& pAcao) {
  auto& db = *FCarga.DB();
  // Read before StartTransaction, since afterwards InTransaction could no longer tell who opened
  // it.
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    pAcao(db);
    if (propria) db.Commit();
  } catch (...) {
    // Asked again because the action or a failed Commit may already have ended the transaction.
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
}

// The same for callers that want a result instead of an exception: a failure is recorded under
// pContexto and gives false. A structural error still leaves as an exception, through Falha.
bool TProdutosLegado::NaTransacao(const char* pContexto,
                                  const std::function<void(core::TConexaoVexollPOSBancoDAO&)>& pAcao) {
  try {
    NaTransacao(pAcao);
    return true;
  } catch (const std::exception& e) {
    Falha(pContexto, e);
    return false;
  }
}

// Looks a name up by id and keeps it in FNomes, so that many rows with the same brand cost one
// query. An id that is not found is kept too, as an empty name.
std::string TProdutosLegado::NomeDoId(const char* pTabela, const char* pColunaId, const char* pColunaNome,
                                      int64_t pId) {
  // The key is the table and the id, without the name column: each table must be asked for the
  // same column everywhere, or the first one read would answer for the others.
  const auto [achado, novo] = FNomes.try_emplace({pTabela, pId});
  // Id 0 stands for no reference here: it gives the empty name without a query.
  if (!novo || pId == 0) return achado->second;
  auto q = FCarga.DB()->NewQuery();
  q->SQL().SetText(std::string("SELECT ") + pColunaNome + " FROM " + pTabela + " WHERE " + pColunaId + " = :id");
  q->Params().ParamByName("id").SetAsLargeInt(pId);
  q->Open();
  if (!q->Eof()) achado->second = q->Fields(0).AsString();
  return achado->second;
}

// ---- product-level operations --------------------------------------------------------------

TDadosProduto TProdutosLegado::RetornaDadosProduto(const std::string& pChavePro) {
  // A list of one key, so that the single read and the read of a whole file share one statement
  // and one handling of errors. An unknown key, like a failed read, gives a default TDadosProduto.
  auto dados = RetornaDadosProdutos({pChavePro});
  const auto achado = dados.find(pChavePro);
  return achado == dados.end() ? TDadosProduto() : achado->second;
}

// Reads over pDB when the caller brings a connection, otherwise over the load's own. The statement
// splits the bound text on chr(31), so that character can't be part of a key. After a recorded
// failure the map is empty, which a caller can't tell from products that are not stored.
std::unordered_map<std::string, TDadosProduto> TProdutosLegado::RetornaDadosProdutos(
    const std::vector<std::string>& pChaves, const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB) {
  try {
    return LeDadosProdutos(pDB ? *pDB : *FCarga.DB(), kDadosProdutoLegado, pChaves);
  } catch (const std::exception& e) {
    Falha("RetornaDadosProduto", e);
    return {};
  }
}

bool TProdutosLegado::AtualizaBuscaProduto(int64_t pProID, const std::string& pProBusca) {
  return NaTransacao("AtualizaBuscaProduto", [&](core::TConexaoVexollPOSBancoDAO& db) {
    AtualizaBuscaProdutoCarga(db, kComandosProdutoLegado, pProID, pProBusca);
  });
}

bool TProdutosLegado::AtualizaProdutoKit(int64_t pProdID) {
  return NaTransacao("AtualizaProdutoKit", [&](core::TConexaoVexollPOSBancoDAO& db) {
    AtualizaProdutoKitCarga(db, kComandosProdutoLegado, pProdID);
  });
}

bool TProdutosLegado::AtualizaProdutoFilial(int64_t pProID, platform::Currency pCustoAquisicao,
                                            const std::string& pLocalizacao, bool pAtivoNaFilial) {
  return NaTransacao("AtualizaProdutoFilial", [&](core::TConexaoVexollPOSBancoDAO& db) {
    AtualizaProdutoFilialCarga(db, kComandosProdutoLegado, pProID, pCustoAquisicao, pLocalizacao, pAtivoNaFilial);
  });
}

// Returns nothing: a failure that is not structural is only left in the import status, and the
// caller goes on.
void TProdutosLegado::AtualizaSaldoProdutos(const std::string& pChaveFilial, const std::string& pChaveSubEstoque,
                                            platform::TDateTime pDataAtualizacao) {
  NaTransacao("AtualizaSaldoProdutos", [&](core::TConexaoVexollPOSBancoDAO& db) {
    AtualizaSaldoProdutosCarga(db, kComandosProdutoLegado, pChaveFilial, pChaveSubEstoque, pDataAtualizacao);
  });
}

bool TProdutosLegado::AtualizaImpostoUF(int64_t pProID, bool pProAtivo, int32_t pProTipoProduto) {
  return NaTransacao("AtualizaImpostoUF", [&](core::TConexaoVexollPOSBancoDAO& db) {
    AtualizaImpostoUFCarga(db, kComandosProdutoLegado, pProID, pProAtivo, pProTipoProduto);
  });
}

// ---- product rows ----------------------------------------------------------------------------

bool TProdutosLegado::ImportaProduto(const std::string& pTabela, const TArquivo* pArquivo) {
  // The stored products of the current file, shared by the two rules below: InicioArquivo replaces
  // them and Preparo compares each row with them.
  std::unordered_map<std::string, TDadosProduto> gravados;
  // The names by id, each read once for the reply.
  const auto nomeDe = [this](size_t n, const std::string&, int64_t pId) {
    const auto& c = kNomesComplementoLegado[n];
    return NomeDoId(c.Tabela, c.Id, c.Nome, pId);
  };
  // Kept outside the rules because it serves all the files of the reply. Its query asks whether
  // the table is still without keyed products, in which case there may be nothing to read for a
  // file.
  TLeituraArquivoProdutos leituras("SELECT NOT EXISTS (SELECT 1 FROM produto WHERE pro_chave IS NOT NULL)");
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "Produto";
  regras.InicioArquivo = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    const auto chaves = ChavesLinhasProduto(pLinhas, "Pro_Chave");
    const auto leitura = leituras.Arquivo(chaves, FCarga);
    // When no read is needed the map must still be emptied, or the rows would be compared with the
    // products of the file before.
    if (leitura.Consulta) gravados = RetornaDadosProdutos(chaves, leitura.Conexao);
    else gravados.clear();
    // Counts the rows as they arrive, so rows that are later refused are included.
    FCarga.FQtdProdutos += static_cast<int32_t>(pLinhas.size());
    // Needs the map just filled: it takes the stored state from it to find the products whose
    // active flag or type changed, and hands each to AtualizaImpostoUF.
    ImpostoUFProdutosAlterados(pLinhas, chaves, gravados, {"Pro_Ativo", "Pro_TipoProduto"},
                               [this](int64_t pId, bool pAtivo, int32_t pTipo) { AtualizaImpostoUF(pId, pAtivo, pTipo); });
  };
  // One reader serves every row. It is a different object from the leitura inside InicioArquivo,
  // which is the result of the file's read.
  TLeituraLinhaProdutoLegado leitura{kMembrosLinhaProdutoLegado};
  const auto falhaBusca = [this](const std::exception& e) { Falha("MontaBuscaProduto", e); };
  regras.Preparo = [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    AdaptaLinhaProduto(pLinha, pIds, kMembrosLinhaProdutoLegado, gravados, leitura, nomeDe, falhaBusca);
    return true;
  };
  return FCarga.ImportaTabelaMapeada("ImportaProduto", pTabela, pArquivo, regras);
}

// Unlike the mapped imports, this one walks the rows itself and updates existing products through
// this object's own methods. It returns false whatever happened to the rows, so the result says
// nothing about success.
bool TProdutosLegado::ImportaProdutoFilial(const std::string& pTabela, const TArquivo* pArquivo) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  FCarga.ImportaArquivoLinhas(
      "ImportaProdutoFilial", pTabela, pArquivo, [&](core::TJSONValue& pLinhas, const TServicoCarga::TContaLinhaCarga& conta) {
        for (auto& linha : pLinhas.GetArray()) {
          // An element that is not an object has no members to read; it is counted and passed
          // over, so the count still reaches the length of the array.
          if (!TJSONUtil::IsObject(&linha)) {
            conta(true);
            continue;
          }
          ProdutoFilialDaLinha(
              *this, linha, {"Pro_Chave", "Pro_AtivoNaFilial", "Pro_CustoAquisicao", "Pro_Localizacao"},
              [&] { return ambiente->RegimeFiscal() != 3; },
              [this](const TDadosProduto& d, bool pAtivoFilial) {
                std::string busca;
                // A search text that can't be built must not stop the row: the error is recorded
                // and the text stays empty, unless Falha finds it structural and throws.
                try {
                  busca = TServicoCargaProduto::TextoBuscaProduto(d, d.Preco, pAtivoFilial);
                } catch (const std::exception& e) {
                  Falha("MontaBuscaProduto", e);
                }
                return busca;
              });
          // Every row counts as imported: none is written by the row writer.
          if (!TSituacaoImportacao::ObterInstancia()->ImportandoInconsistencia())
            TSituacaoImportacao::ObterInstancia()->AtualizaRegistroAtual();
          conta(true);
        }
        return false;
      });
  return false;
}

// ---- kits and the tables of plain column maps ------------------------------------------------

bool TProdutosLegado::ImportaKit(const std::string& pTabela, const TArquivo* pArquivo,
                                 bool pProcessaDesativacaoRegistrosTabela) {
  // Every kit deactivated in the JSON file, not only the last: a kit that comes up again
  // after another keeps the items its earlier rows wrote.
  std::set<int64_t> desativados;
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "Kit";
  // The set covers one file only, so a kit that comes again in a later file is deactivated again
  // there.
  regras.InicioArquivo = [&](const std::vector<core::TJSONValue*>&) { desativados.clear(); };
  regras.Preparo = [&](core::TJSONValue&, const std::vector<int64_t>& pIds) {
    // The insert succeeds only the first time an id is seen: for rows of kits 7, 7, 9, 7 the old
    // items are switched off at the first and third rows. It has to happen in Preparo, before the
    // row is written, or it would switch off the item just loaded.
    if (pProcessaDesativacaoRegistrosTabela && desativados.insert(pIds[0]).second)
      FCarga.DesativaRegistrosTabela(pTabela, "Kit_Ativo", "Kit_ProId", std::to_string(pIds[0]), "", "");
    return true;
  };
  regras.AposGravacao = [&](core::TJSONValue& pLinha, bool pGravada) {
    // Only a row that was written marks its product as a kit. A failure here is recorded by Falha
    // and does not undo the row.
    if (pGravada) AtualizaProdutoKit(InteiroMembroCarga(pLinha, "kit_proid"));
  };
  return FCarga.ImportaTabelaMapeada("ImportaKit", pTabela, pArquivo, regras);
}

bool TProdutosLegado::ImportaGrupoImagem(const std::string& pTabela, const TArquivo* pArquivo) {
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "GrupoImagem";
  regras.Preparo = [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // The helper's result decides whether the row goes on to the writer; the text of a refusal is
    // recorded against the row's GruImg_Chave.
    return LetraGrupoImagemCarga(pLinha, "GruImg_Letra", "GruImg_Descricao", [&](const std::string& pErro) {
      FCarga.TrataInconsistencia(&pLinha, pTabela, "GruImg_Chave", 'R', pErro);
    });
  };
  return FCarga.ImportaTabelaMapeada("ImportaGrupoImagem", pTabela, pArquivo, regras);
}

// Marks as excluded the products whose alternative key is the old one of each row. A key that
// matches no product updates nothing and still counts as done.
bool TProdutosLegado::TrataUniaoDeGrades(const std::string& pTabela, const TArquivo* pArquivo) {
  auto& db = *FCarga.DB();
  // Set by the row callback and read after the import: it keeps the remaining rows from running
  // and tells a failure from a reply without rows.
  bool falhou = false;
  // One transaction for the whole reply: its updates are all or nothing.
  if (!db.InTransaction()) db.StartTransaction();
  // Declared outside the callback so that one query serves all files, with only its parameter
  // changing; it is created at the first row.
  std::shared_ptr<core::TDBQuery> q;
  // The import runs under this name while errors caught here are recorded as TrataUniaoDeGrades,
  // so a search of the messages needs both.
  const bool resultado = FCarga.ImportaArquivoLinhas(
      "ImportaExcluiRegistros", pTabela, pArquivo,
      [&](core::TJSONValue& pLinhas, const TServicoCarga::TContaLinhaCarga& conta) {
        bool ultima = false;
        for (auto& linha : pLinhas.GetArray()) {
          // The transaction is already rolled back by then; an update run now would fall outside
          // it and break the all-or-nothing rule.
          if (falhou) return false;
          try {
            if (!q) {
              q = db.NewQuery();
              q->SQL().SetText(
                  " UPDATE PRODUTO                          SET PRO_EXCLUIDO = 'T'             WHERE "
                  "PRO_CHAVEALTERNATIVA = :Chave ");
            }
            q->Params().ParamByName("Chave").SetAsString(MembroTextoCarga(&linha, "UniGra_ChaveAlternativa_Old"));
            q->ExecSQL();
            ultima = true;
          } catch (const std::exception& e) {
            // The flag and the rollback come before Falha, which may throw: the transaction must
            // not stay open when the exception leaves.
            falhou = true;
            if (db.InTransaction()) db.Rollback();
            Falha("TrataUniaoDeGrades", e, pTabela);
            return false;
          }
          if (!TSituacaoImportacao::ObterInstancia()->ImportandoInconsistencia())
            TSituacaoImportacao::ObterInstancia()->AtualizaRegistroAtual();
          conta(true);
        }
        // True when this file had at least one row, false for an empty array.
        return ultima;
      });
  if (falhou) return false;
  try {
    // Reached only when no update failed; everything the callback did becomes permanent here,
    // together.
    if (db.InTransaction()) db.Commit();
  } catch (const std::exception& e) {
    if (db.InTransaction()) db.Rollback();
    Falha("TrataUniaoDeGrades", e, pTabela);
    return false;
  }
  return resultado;
}

// ---- registration ----------------------------------------------------------------------------

// The walk over failed rows marks the import status for as long as it runs.
static bool ReimportandoFalhas() { return TSituacaoImportacao::ObterInstancia()->ImportandoInconsistencia(); }

// Builds the list of operations and their importers once for both directions: with pRegistra false
// the same names are set to nullptr, so an operation added here is also removed.
void RegistraImportadoresProdutoLegado(bool pRegistra) {
  std::vector<std::pair<std::string, TServicoCarga::TImportadorLegado>> importadores;
  using TArquivoProduto = bool (TProdutosLegado::*)(const std::string&, const TArquivo*);
  // Operations whose method takes just the table and the file; those that need a further argument
  // are added one by one below.
  static const std::pair<const char*, TArquivoProduto> kProprios[] = {
      {"ImportaProduto", &TProdutosLegado::ImportaProduto},
      {"ImportaProdutoFilial", &TProdutosLegado::ImportaProdutoFilial},
      {"ImportaGrupoImagem", &TProdutosLegado::ImportaGrupoImagem},
      {"ImportaUniaoDeGrades", &TProdutosLegado::TrataUniaoDeGrades},
      {"ImportaPromocao", &TProdutosLegado::ImportaPromocao},
      {"ImportaCampanhaPromocao", &TProdutosLegado::ImportaCampanhaPromocao},
      {"ImportaCupomDesconto", &TProdutosLegado::ImportaCupomDesconto},
      {"ImportaCupomDescontoUso", &TProdutosLegado::ImportaCupomDescontoUso},
      {"ImportaImpostoUF", &TProdutosLegado::ImportaImpostoUF},
      {"ImportaAliquota", &TProdutosLegado::ImportaAliquota},
  };
  // The pointer is copied into the lambda by name because a structured binding can't be captured
  // directly before C++20, and because the lambda outlives the loop.
  for (const auto& [operacao, importa] : kProprios)
    importadores.emplace_back(operacao, [importa = importa](TServicoCarga& pCarga, const std::string& pTabela,
                                                                    const TArquivo* pArquivo, const std::string&) {
      // A new TProdutosLegado for each call. The inner parentheses are required: the call binds
      // more tightly than the member-pointer operator.
      return (TProdutosLegado(pCarga).*importa)(pTabela, pArquivo);
    });
  // The tables whose column map and class-based twin say all.
  static const std::pair<const char*, const char*> kMapeados[] = {
      {"ImportaEAN", "EAN"},
      {"ImportaLote", "Lote"},
      {"ImportaSaldo", "Saldo"},
      {"ImportaEstoque", "Estoque"},
      {"ImportaClasse1", "Classe1"},
      {"ImportaClasse2", "Classe2"},
      {"ImportaClasse3", "Classe3"},
      {"ImportaClasse4", "Classe4"},
      {"ImportaDepartamento", "Departamento"},
      {"ImportaAdicional", "Adicional"},
      {"ImportaAdicionalProduto", "AdicionalProduto"},
      {"ImportaTabelaPreco", "TabelaPreco"},
      {"ImportaGatilhoProduto", "GatilhoProduto"},
      {"ImportaGatilhoCliente", "GatilhoCliente"},
      {"ImportaGatilhoAplicacao", "GatilhoAplicacao"},
      {"ImportaImpostoCidade", "ImpostoCidade"},
  };
  // These go straight to the mapped import with no rules but the twin's name, so none of them
  // needs a TProdutosLegado.
  for (const auto& [operacao, gemeo] : kMapeados)
    importadores.emplace_back(
        operacao, [metodo = std::string(operacao), gemeo = gemeo](TServicoCarga& pCarga, const std::string& pTabela,
                                                                 const TArquivo* pArquivo, const std::string&) {
          TServicoCarga::TRegrasMapeadas regras;
          regras.Gemeo = gemeo;
          return pCarga.ImportaTabelaMapeada(metodo, pTabela, pArquivo, regras);
        });
  importadores.emplace_back("ImportaKit", [](TServicoCarga& pCarga, const std::string& pTabela,
                                                     const TArquivo* pArquivo, const std::string&) {
    // A re-imported failed row deactivates nothing: the rest of its kit stays as loaded.
    return TProdutosLegado(pCarga).ImportaKit(pTabela, pArquivo, !ReimportandoFalhas());
  });
  importadores.emplace_back("ImportaCampanhaPromocaoGatilho", [](TServicoCarga& pCarga,
                                                                         const std::string& pTabela,
                                                                         const TArquivo* pArquivo, const std::string&) {
    // As with kits, a walk over failed rows must not deactivate: it brings back only some of a
    // campaign's rows, and the triggers already loaded would be lost.
    return TProdutosLegado(pCarga).ImportaCampanhaPromocaoGatilho(pTabela, pArquivo, !ReimportandoFalhas());
  });
  // The run's price loop hands each price table's file with its description.
  importadores.emplace_back("ImportaPreco", [](TServicoCarga& pCarga, const std::string& pTabela,
                                                       const TArquivo* pArquivo, const std::string& pDescricao) {
    return TProdutosLegado(pCarga).ImportaPreco(pTabela, pArquivo, pDescricao);
  });
  // After the balance rows, when a file came: the products' balances of this branch's stock.
  importadores.emplace_back("AtualizaSaldoProdutos", [](TServicoCarga& pCarga, const std::string&,
                                                                const TArquivo*, const std::string&) {
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    // The load's start date is the lower limit for altered balance rows, so products whose
    // balances did not change since then keep their total. The importer answers true even after a
    // recorded failure, since this call returns nothing.
    TProdutosLegado(pCarga).AtualizaSaldoProdutos(ambiente->CodFilial(), ambiente->CodEstoque(),
                                                  pCarga.GetDataParaInicioDaCarga());
    return true;
  });
  // The functions are moved out of the list, hence the non-const reference; the list is of no use
  // after this loop.
  for (auto& [operacao, importador] : importadores)
    TServicoCarga::RegistraImportador(operacao, pRegistra ? std::move(importador) : nullptr);
}

}  // namespace vx::dataload
