// The older schema's prices, promotions, discount campaigns with their triggers and coupons,
// and tax rows and rates, on the column maps of the legacy load and the rules of the
// class-based importers.
#include <set>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/vexoll_exception.h"
#include "dataload/legacy/mapas_legado_dados.h"
#include "dataload/legacy/produto_legado.h"
#include "dataload/servico_carga_comum.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// The name each lookup of a promotion row (in the order of its column map,
// TReferenciaPromocao) adds to the promotion's description.
struct TNomePromocaoLegado {
  const char* Tabela;
  const char* Id;
  const char* Nome;
};
constexpr TNomePromocaoLegado kNomesPromocaoLegado[] = {
    {"classe1", "cl1_id", "cl1_nome"},     {"classe2", "cl2_id", "cl2_nome"},
    {"classe3", "cl3_id", "cl3_nome"},     {"classe4", "cl4_id", "cl4_nome"},
    {"departamento", "dep_id", "dep_nome"}, {"filial", "fil_id", "fil_apelido"},
    {"marca", "mar_id", "mar_nome"},        {"plano", "pla_id", "pla_apelido"},
    {"produto", "pro_id", "pro_nome"},      {"tabelapreco", "tabpre_id", "tabpre_nome"},
    {"unidadefederativa", "uf_id", "uf_sigla"},
};

// The rule tables of a trigger, in the order they lose their rows, with their prefixes.
constexpr std::pair<const char*, const char*> kRegrasGatilhoLegado[] = {
    {"gatilhoaplicacao", "gatxapl"}, {"gatilhoproduto", "gatxpro"}, {"gatilhocliente", "gatxcli"}};

}  // namespace

const TComandosPreco kComandosPrecoLegado{
    // Each key pair looked up by the indexes on its own, as the newer schema's statement does:
    // planned as a join of whole tables whose statistics lag behind the load, it read every
    // product for every file.
    "SELECT x.pro_chave, x.tabpre_chave, x.preco, x.pro_moeid, x.pre_ativo, x.pre_ultimoreajuste, "
    "x.pre_descontomaximo, x.pre_fatormultiplicacao "
    " FROM unnest(string_to_array(:produtos, chr(31)), string_to_array(:tabelas, chr(31))) AS k(produto, tabela) "
    " CROSS JOIN LATERAL (SELECT p.pro_id, t.tabpre_id, p.pro_chave, t.tabpre_chave, "
    "   coalesce(pro_preco, pre_preco) as preco, pro_moeid, pre_ativo, pre_ultimoreajuste, pre_descontomaximo, "
    "   pre_fatormultiplicacao "
    "   FROM produto p JOIN tabelapreco t ON t.tabpre_chave = k.tabela "
    "   JOIN preco ON pre_proid = p.pro_id AND pre_tabpreid = t.tabpre_id "
    "   WHERE p.pro_chave = k.produto) x "
    " ORDER BY x.pro_id, x.tabpre_id",
    "UPDATE produto SET pro_moeid = c.moeda, pro_preco = c.preco, pro_descontomaximo = c.desconto, "
    "  pro_busca = c.busca "
    "FROM unnest(string_to_array(:ids, chr(31))::bigint[], string_to_array(:moedas, chr(31))::bigint[], "
    "  string_to_array(:precos, chr(31))::numeric[], string_to_array(:descontos, chr(31))::numeric[], "
    "  string_to_array(:buscas, chr(31))) AS c(id, moeda, preco, desconto, busca) "
    "WHERE produto.pro_id = c.id",
    // The key is bound: a quote in it is part of the key.
    "SELECT tabpre_id FROM tabelapreco WHERE tabpre_chave = :chave",
    "SELECT coalesce(pro_preco, pre_preco) as preco, pro_moeid, pre_ativo, pre_ultimoreajuste, pre_descontomaximo, "
    "pre_fatormultiplicacao "
    "  FROM preco inner join produto on produto.pro_id = preco.pre_proid  "
    " WHERE pre_tabpreid = :tabela AND pre_proid = :produto",
    "SELECT pro_id, pro_ativo, pro_tipoproduto, pro_nome, pro_complemento, pro_unidade, pro_termoassociado, "
    "pro_referenciabasica, pro_referencia, pro_observacao, pro_usabalanca, pro_usocontrolado, pro_descricaodetalhada, "
    "pro_descricao, pro_especificacao, pro_preco, pro_id::text "
    "  FROM produto WHERE pro_id = ANY(string_to_array(:chaves, chr(31))::bigint[])",
};

// ---- prices ----------------------------------------------------------------------------------

int32_t TProdutosLegado::RetornaTabelaPrecoID(const std::string& pPrecoChave) {
  if (pPrecoChave.empty()) return 0;
  int32_t id = 0;
  if (!NaTransacao("RetornaTabelaPrecoID", [&](core::TConexaoVexollPOSBancoDAO& db) {
        id = LeTabelaPrecoID(db, kComandosPrecoLegado, pPrecoChave);
      }))
    return 0;
  return id;
}

TDadosPreco TProdutosLegado::RetornaDadosPreco(int32_t pProdID, int32_t pTabPreID) {
  TDadosPreco dados;
  dados.UltimoReajuste = platform::Now();
  NaTransacao("RetornaDadosPreco", [&](core::TConexaoVexollPOSBancoDAO& db) {
    LeDadoPreco(db, kComandosPrecoLegado, pProdID, pTabPreID, dados);
  });
  return dados;
}

bool TProdutosLegado::AtualizaPrecoProduto(const std::string& pProChave, int32_t pProdID, int32_t pMoeID,
                                           platform::Currency pPreco, platform::Currency pDescontoMaximo) {
  return AtualizaPrecosProdutos({{pProChave, pProdID, pMoeID, pPreco, pDescontoMaximo}});
}

bool TProdutosLegado::AtualizaPrecosProdutos(const std::vector<TCopiaPreco>& pCopias,
                                             const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pLeitura) {
  if (pCopias.empty()) return true;
  try {
    const auto chaves = ChavesCopiasPreco(pCopias);
    const auto buscas = BuscasCopiasPreco(pCopias, chaves, RetornaDadosProdutos(chaves, pLeitura));
    NaTransacao([&](core::TConexaoVexollPOSBancoDAO& db) { GravaCopiasPreco(db, kComandosPrecoLegado, pCopias, buscas); });
    return true;
  } catch (const std::exception& e) {
    Falha("AtualizaPrecoProduto", e);
    return false;
  }
}

bool TProdutosLegado::ImportaPreco(const std::string& pTabela, const TArquivo* pArquivo,
                                   const std::string& pDescricaoComplementarTabela) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  if (ambiente->ECFTabPreID() == 0) ambiente->SetECFTabPreID(RetornaTabelaPrecoID(ambiente->ECFTabPreChave()));
  const int64_t tabelaECF = ambiente->ECFTabPreID();
  if (tabelaECF == 0)
    FCarga.TrataErro("ImportaPreco", "Tabela de preço da ECF não encontrada [" + ambiente->ECFTabPreChave() + "]",
                     pTabela);
  std::unordered_map<std::string, TDadosPreco> atuais;
  // The product copies go to the server on connections of their own while the rows go on. A
  // file's current prices may be read before the copies of the blocks before it reach the
  // server, so a row is compared with these first (a price set in one file and set back in
  // the next left the product at the first).
  TCopiasPrecoCarga copias(
      FCarga, kComandosPrecoLegado,
      [this](const std::vector<TCopiaPreco>& pCopias, const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pLeitura) {
        AtualizaPrecosProdutos(pCopias, pLeitura);
      },
      [this](const std::exception& e) { Falha("AtualizaPrecoProduto", e); });
  // The lookups in the order of the column map: currency, product, price table.
  TLinhasCopiaPreco aCopiar(copias);
  // Only the rows of the terminal's table are compared with what is stored: read as the
  // products of a product import are (by the products' keys), so that a file reads nothing
  // while the table had no price of the terminal's when the import began and no file before
  // had its keys, and reads beside the block the file before left with the server.
  TLeituraArquivoProdutos leituras("SELECT NOT EXISTS (SELECT 1 FROM preco WHERE pre_tabpreid = " +
                                   std::to_string(tabelaECF) + ")");
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "Preco";
  regras.InicioArquivo = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    copias.AntesDoArquivo();
    atuais.clear();
    if (tabelaECF == 0) return;
    try {
      const auto leitura = leituras.Arquivo(ChavesLinhasProduto(pLinhas, "Pre_ProChave"), FCarga);
      if (leitura.Consulta)
        atuais = LeDadosPrecos(*leitura.Conexao, kComandosPrecoLegado, pLinhas, "Pre_ProChave", "Pre_TabPreChave");
    } catch (const std::exception& e) {
      // Every row then counts as changed, as a failed single read would make it.
      atuais.clear();
      Falha("RetornaDadosPreco", e);
    }
  };
  const auto chavesLinha = [](core::TJSONValue& pLinha) {
    return std::make_pair(MembroTextoCarga(&pLinha, "Pre_ProChave"), MembroTextoCarga(&pLinha, "Pre_TabPreChave"));
  };
  regras.Preparo = [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    aCopiar.Adapta(pLinha, pIds, tabelaECF, "Pre_", chavesLinha, atuais, true);
    return true;
  };
  regras.AposGravacao = [&](core::TJSONValue& pLinha, bool pGravada) { aCopiar.AposGravacao(pLinha, pGravada); };
  return FCarga.ImportaComDescricaoArquivo(
      pDescricaoComplementarTabela,
      [&] { return FCarga.ImportaTabelaMapeada("ImportaPreco", pTabela, pArquivo, regras); },
      [&] { copias.Conclui(); });
}

// ---- promotions, campaigns and coupons ---------------------------------------------------------

bool TProdutosLegado::ImportaPromocao(const std::string& pTabela, const TArquivo* pArquivo) {
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "Promocao";
  regras.Preparo = [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    const auto nome = [&](size_t r) {
      const auto& n = kNomesPromocaoLegado[r];
      return NomeDoId(n.Tabela, n.Id, n.Nome, pIds[r]);
    };
    TJSONUtil::Add(&pLinha, "promo_sobre", TJSONUtil::SetStr(SobrePromocaoDaLinha(pIds, nome)));
    TJSONUtil::Add(&pLinha, "promo_ordem", TJSONUtil::SetInt(0));
    return true;
  };
  return FCarga.ImportaTabelaMapeada("ImportaPromocao", pTabela, pArquivo, regras);
}

bool TProdutosLegado::ImportaCampanhaPromocao(const std::string& pTabela, const TArquivo* pArquivo) {
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "CampanhaPromocao";
  // The back office cuts the member's name to 28 characters; the column has the whole name.
  regras.Preparo = [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    TJSONUtil::Add(&pLinha, "Cpr_PermissaoAbaixoCustoReposicao",
                   TJSONUtil::SetBool(TJSONUtil::GetBool(&pLinha, "Cpr_PermissaoAbaixoCustoRepo")));
    return true;
  };
  return FCarga.ImportaTabelaMapeada("ImportaCampanhaPromocao", pTabela, pArquivo, regras);
}

bool TProdutosLegado::ImportaCampanhaPromocaoGatilho(const std::string& pTabela, const TArquivo* pArquivo,
                                                     bool pProcessaDesativacaoRegistrosTabela) {
  // Every campaign and trigger deactivated in the JSON file, not only the last: one that
  // comes up again keeps what its earlier rows set.
  std::set<int64_t> campanhas, gatilhos;
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "CampanhaPromocaoGatilho";
  regras.InicioArquivo = [&](const std::vector<core::TJSONValue*>&) {
    campanhas.clear();
    gatilhos.clear();
  };
  // Rows of an unknown campaign never come here: they deactivate nothing.
  regras.Preparo = [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    if (!pProcessaDesativacaoRegistrosTabela) return true;
    if (campanhas.insert(pIds[0]).second)
      FCarga.DesativaRegistrosTabela(pTabela, "cprxgat_ativo", "cprxgat_cprid", std::to_string(pIds[0]), "", "");
    const int64_t gatilho = FCarga.RetornaIDRelacional(&pLinha, "CprXGat_Chave", "campanhapromocaogatilho",
                                                       "cprxgat_id", "cprxgat_chave", 0);
    if (gatilhos.insert(gatilho).second)
      for (const auto& [tabela, prefixo] : kRegrasGatilhoLegado)
        FCarga.DesativaRegistrosTabela(tabela, std::string(prefixo) + "_ativo", std::string(prefixo) + "_cprgatid",
                                       std::to_string(gatilho), "", "");
    return true;
  };
  return FCarga.ImportaTabelaMapeada("ImportaCampanhaPromocaoGatilho", pTabela, pArquivo, regras);
}

bool TProdutosLegado::ImportaCupomDesconto(const std::string& pTabela, const TArquivo* pArquivo) {
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "CupomDesconto";
  // The back office cuts the member's name to 30 characters; the column has the whole name.
  regras.Preparo = [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    TJSONUtil::Add(&pLinha, "CupDes_NumeroMaximoUsoPorCliente",
                   TJSONUtil::SetInt(static_cast<int32_t>(InteiroMembroCarga(pLinha, "CupDes_NumeroMaximoUsoPorClien"))));
    return true;
  };
  return FCarga.ImportaTabelaMapeada("ImportaCupomDesconto", pTabela, pArquivo, regras);
}

bool TProdutosLegado::ImportaCupomDescontoUso(const std::string& pTabela, const TArquivo* pArquivo) {
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "CupomDescontoUso";
  regras.Preparo = [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    if (!TJSONUtil::GetValue(&pLinha, "CupXUso_Ativo")) TJSONUtil::Add(&pLinha, "CupXUso_Ativo", TJSONUtil::SetBool(true));
    return true;
  };
  return FCarga.ImportaTabelaMapeada("ImportaCupomDescontoUso", pTabela, pArquivo, regras);
}

// ---- tax rows and rates ------------------------------------------------------------------------

bool TProdutosLegado::ImportaImpostoUF(const std::string& pTabela, const TArquivo* pArquivo) {
  static constexpr TMembrosImpostoUF kMembros{"IUF_ProChave", "iuf_proativo", "iuf_protipoproduto"};
  std::unordered_map<std::string, TDadosProduto> gravados;
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "ImpostoUF";
  regras.InicioArquivo = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    gravados = RetornaDadosProdutos(ChavesLinhasProduto(pLinhas, kMembros.ProdutoChave));
  };
  regras.Preparo = [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    EstadoProdutoImpostoUF(pLinha, gravados, kMembros);
    return true;
  };
  return FCarga.ImportaTabelaMapeada("ImportaImpostoUF", pTabela, pArquivo, regras);
}

int64_t TProdutosLegado::RetornaAliquotaValidadeIBPT(int64_t pUfID, platform::TDateTime pDataInicio,
                                                     platform::TDateTime pDataFim) {
  if (pUfID <= 0 || pDataInicio.Value <= 0 || pDataFim.Value <= 0) return 0;
  int64_t id = 0;
  if (!NaTransacao("RetornaAliquotaValidadeIBPT", [&](core::TConexaoVexollPOSBancoDAO& db) {
        id = LeAliquotaValidadeCarga(
            db,
            "SELECT alival_id FROM aliquotavalidade  WHERE alival_ufid = :alival_ufid    AND alival_inicio = "
            ":alival_inicio    AND alival_fim = :alival_fim ",
            pUfID, pDataInicio, pDataFim);
      }))
    return 0;
  return id;
}

bool TProdutosLegado::ImportaAliquota(const std::string& pTabela, const TArquivo* pArquivo) {
  const TMapaLegado& validade = MapaLegado("ImportaAliquotaValidade");
  const platform::TDateTime inicioCarga = FCarga.GetDataParaInicioDaCarga();
  TServicoCarga::TRegrasMapeadas regras;
  regras.Gemeo = "Aliquota";
  static constexpr TMembrosAliquota kMembros{"Ali_Chave",    "Ali_Inicio",    "Ali_Fim",       "Ali_ChaveDaValidade",
                                             "Ali_Fonte",    "Ali_Versao",    "AliVal_Chave",  "AliVal_Fonte",
                                             "AliVal_Versao", "AliVal_Inicio", "AliVal_Fim",    "alival_id"};
  regras.Preparo = [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    return AdaptaAliquotaCarga(
        pLinha, pIds[0], kMembros, inicioCarga,
        [&](const std::string& pErro) { FCarga.TrataInconsistencia(&pLinha, pTabela, kMembros.Chave, 'R', pErro); },
        [&](core::TJSONValue& pValidade) {
          return FCarga.ImportaJSON(std::string(validade.Tabela), std::string(validade.Alias),
                                    std::string(validade.ChaveFalha), std::string(validade.Condicao), &pValidade,
                                    std::string(validade.Nulos));
        },
        [this](int64_t pUf, platform::TDateTime pInicio, platform::TDateTime pFim) {
          return RetornaAliquotaValidadeIBPT(pUf, pInicio, pFim);
        });
  };
  return FCarga.ImportaTabelaMapeada("ImportaAliquota", pTabela, pArquivo, regras);
}

}  // namespace vx::dataload
