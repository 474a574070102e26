// Promotions and discount campaigns of the class-based load: campaigns, their triggers with
// the product and client rules and applications, and the coupons with their uses.
#include "core/functions.h"
#include "dataload/carga_produto.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/servico_carga_comum.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// A use with a transaction is outdated by a later use of the same coupon by the same
// participant without one.
constexpr const char* kCondicaoUsoCupomSuperado =
    " and cdu.CupomDescontoUsoTransacaoId is not null \r\n"
    " and exists(select 1 as ok \r\n"
    "              from CupomDescontoUso lcdu \r\n"
    "             where 1=1 \r\n"
    "              and lcdu.CupomDescontoUsoTransacaoId is null \r\n"
    "              and lcdu.CupomDescontoUsoParticipanteId = cdu.CupomDescontoUsoParticipanteId \r\n"
    "              and lcdu.CupomDescontoUsoCupomDescontoId = cdu.CupomDescontoUsoCupomDescontoId \r\n"
    "              and lcdu.CupomDescontoUsoAlteracaoDataHora > cdu.CupomDescontoUsoAlteracaoDataHora \r\n"
    " ) ";

// SobrePromocao passes this limit to InicioCarga once the whole text has been joined, so the later
// parts are the first to be lost.
constexpr size_t kLimitePromocaoSobre = 254;

}  // namespace

// ---- promotions ---------------------------------------------------------------------------

std::string TServicoCargaProduto::SobrePromocao(const std::string& pProduto,
                                                const std::vector<std::pair<int64_t, std::string>>& pReferencias,
                                                const std::string& pTabelaPreco, int64_t pDepartamentoId,
                                                const std::string& pDepartamento) {
  // The product name opens the text without a check; the other parts follow, each behind " - ".
  // With product "Cafe", references (1, ""), (7, "Loja 2") and (9, "NAO USA"), price table
  // "Varejo" and department 1, the result is "Cafe - Loja 2 - Varejo".
  std::string sobre = pProduto;
  // The row that stands for none and the back office's "NAO USA" rows say nothing.
  const auto junta = [&](int64_t pId, const std::string& pNome) {
    if (pId != 1 && pNome != "NAO USA") sobre += " - " + pNome;
  };
  for (const auto& [id, nome] : pReferencias) junta(id, nome);
  // The price table comes without an id, so an empty name is the one thing that leaves it out.
  if (!pTabelaPreco.empty()) sobre += " - " + pTabelaPreco;
  junta(pDepartamentoId, pDepartamento);
  // The cut comes before the trim: a cut that falls just after a separator would otherwise leave a
  // blank at the end.
  return core::Trim(InicioCarga(sobre, kLimitePromocaoSobre));
}

// Both arguments are indexed by the reference positions (rpProduto, rpPlano and so on): pIds holds
// the resolved ids, and pNome looks up a name when called. pIds must therefore reach at least the
// highest position used here.
std::string SobrePromocaoDaLinha(const std::vector<int64_t>& pIds, const std::function<std::string(size_t)>& pNome) {
  // Id 1 gets no name lookup, since SobrePromocao drops that id whatever its name is.
  const auto nomeQueConta = [&](size_t r) { return pIds[r] == 1 ? std::string() : pNome(r); };
  std::vector<std::pair<int64_t, std::string>> referencias;
  // The order of this list, not the order of the ids in the row, decides the order of the parts in
  // the description.
  for (size_t r : {rpPlano, rpFilial, rpUF, rpMarca, rpClasse1, rpClasse2, rpClasse3, rpClasse4})
    referencias.emplace_back(pIds[r], nomeQueConta(r));
  return TServicoCargaProduto::SobrePromocao(pNome(rpProduto), referencias, pNome(rpTabelaPreco),
                                             pIds[rpDepartamento], nomeQueConta(rpDepartamento));
}

bool TServicoCargaProduto::ImportaPromocao() {
  return ImportaPassoProduto("Promocao", [this](const TArquivo* a) { return ImportaArquivoPromocao(a); });
}

bool TServicoCargaProduto::ImportaArquivoPromocao(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("Promocao");
  // Shared by the two lambdas below: antes fills it from the rows, and adapta then reads it by
  // reference position without a bounds check. A row adapted before antes has run would index an
  // empty vector.
  std::vector<std::unordered_map<std::string, std::string>> nomes;
  const auto antes = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    nomes = NomesReferencias(importador, pLinhas, FDB);
  };
  // The references in the order of the constant table (TReferenciaPromocao).
  const auto adapta = [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    const auto nome = [&](size_t r) {
      const auto& mapa = nomes[r];
      // The names are keyed by the text the row itself carries for the reference, not by the
      // resolved id in pIds. The member's name comes from the constant table: with
      // PrimeiraReferencia 10 and r 2, it is that of entry 12.
      const auto n = mapa.find(
          MembroTextoCarga(&pLinha, std::string(kReferenciasCarga[importador.PrimeiraReferencia + r].Membro)));
      // A key without a name gives empty text instead of failing the row; for the price table this
      // leaves the part out.
      return n == mapa.end() ? std::string() : n->second;
    };
    TJSONUtil::Add(&pLinha, "PromocaoSobre", TJSONUtil::SetStr(SobrePromocaoDaLinha(pIds, nome)));
    TJSONUtil::Add(&pLinha, "PromocaoOrdem", TJSONUtil::SetInt(0));
    return true;
  };
  return ImportaArquivoGravadas("Promocao", pArquivo, adapta, nullptr, antes);
}

// ---- campaigns and triggers ---------------------------------------------------------------

bool TServicoCargaProduto::ImportaCampanhaPromocao() {
  return ImportaPassoProduto("CampanhaPromocao",
                             [this](const TArquivo* a) { return ImportaArquivoCampanhaPromocao(a); });
}

bool TServicoCargaProduto::ImportaArquivoCampanhaPromocao(const TArquivo* pArquivo) {
  return ImportaArquivoGravadas("CampanhaPromocao", pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // Whatever GetBool makes of the incoming member is written as a JSON boolean, so the value no
    // longer depends on how the file spelled it.
    TJSONUtil::Add(&pLinha, "CampanhaPromocaoPermissaoAbaixoCustoReposicao",
                   TJSONUtil::SetBool(TJSONUtil::GetBool(&pLinha, "CampanhaPromocaoPermissaoAbaixoCustoReposicao")));
    return true;
  });
}

bool TServicoCargaProduto::ImportaCampanhaPromocaoGatilho(bool pProcessaDesativacaoRegistrosTabela) {
  return ImportaPassoProduto("CampanhaPromocaoGatilho", [&](const TArquivo* a) {
    return ImportaArquivoCampanhaPromocaoGatilho(a, pProcessaDesativacaoRegistrosTabela);
  });
}

bool TServicoCargaProduto::ImportaArquivoCampanhaPromocaoGatilho(const TArquivo* pArquivo,
                                                                 bool pProcessaDesativacaoRegistrosTabela) {
  // These hold the campaign and trigger of the previous row, with 0 for none yet. They live
  // outside adapta because they must last from one row to the next.
  int64_t ultimaCampanha = 0, ultimoGatilho = 0;
  // Each unpacked file starts again: its first campaign and trigger are deactivated.
  const auto antes = [&](const std::vector<core::TJSONValue*>&) { ultimaCampanha = ultimoGatilho = 0; };
  // Rows of an unknown campaign never come here: they deactivate nothing.
  const auto adapta = [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    if (!pProcessaDesativacaoRegistrosTabela) return true;
    const int64_t campanha = pIds[0];
    // Only the last campaign is remembered, so the rows of a campaign must stand together.
    // Campaigns 5, 5, 8 switch off the triggers of 5 once and of 8 once; the order 5, 8, 5 would
    // switch off those of 5 a second time.
    if (campanha != ultimaCampanha) {
      DesativaRegistrosTabela("CampanhaPromocaoGatilho", "CampanhaPromocaoGatilhoAtivo", "", "",
                              std::to_string(campanha), "CampanhaPromocaoGatilhoCampanhaId");
      ultimaCampanha = campanha;
    }
    // The row carries the trigger's key, while the rule tables point to its id, hence the lookup.
    const int64_t gatilho = RetornaIDRelacional(&pLinha, "CampanhaPromocaoGatilhoChave", 0,
                                                "CampanhaPromocaoGatilhoChave", "CampanhaPromocaoGatilhoId",
                                                "CampanhaPromocaoGatilho");
    // An id equal to the remembered one deactivates nothing, which includes an id of 0 at the
    // start of a file.
    if (gatilho != ultimoGatilho) {
      // The column names are built from the table name: "GatilhoProduto" gives
      // "GatilhoProdutoAtivo" and "GatilhoProdutoCampanhaPromocaoGatilhoId". A table added to this
      // list must follow the same naming.
      for (const char* regra : {"GatilhoAplicacao", "GatilhoProduto", "GatilhoCliente"})
        DesativaRegistrosTabela(regra, std::string(regra) + "Ativo", "", "", std::to_string(gatilho),
                                std::string(regra) + "CampanhaPromocaoGatilhoId");
      ultimoGatilho = gatilho;
    }
    return true;
  };
  return ImportaArquivoGravadas("CampanhaPromocaoGatilho", pArquivo, adapta, nullptr, antes);
}

// For X = GatilhoProduto this defines ImportaGatilhoProduto and ImportaArquivoGatilhoProduto, with
// the step and table both named "GatilhoProduto". These tables are the ones the trigger import
// switches off, so they must be loaded after it; otherwise rules just loaded would be deactivated.
#define VX_TABELA_PROMOCAO(X)                                                                   \
  bool TServicoCargaProduto::Importa##X() {                                                     \
    return ImportaPassoProduto(#X, [this](const TArquivo* a) { return ImportaArquivo##X(a); }); \
  }                                                                                             \
  bool TServicoCargaProduto::ImportaArquivo##X(const TArquivo* pArquivo) {                      \
    return ImportaArquivoGravadas(#X, pArquivo);                                                \
  }
VX_TABELA_PROMOCAO(GatilhoProduto)
VX_TABELA_PROMOCAO(GatilhoCliente)
VX_TABELA_PROMOCAO(GatilhoAplicacao)
#undef VX_TABELA_PROMOCAO

// ---- coupons ------------------------------------------------------------------------------

bool TServicoCargaProduto::ImportaCupomDesconto() {
  return ImportaPassoProduto("CupomDesconto", [this](const TArquivo* a) { return ImportaArquivoCupomDesconto(a); });
}

bool TServicoCargaProduto::ImportaArquivoCupomDesconto(const TArquivo* pArquivo) {
  return ImportaArquivoGravadas("CupomDesconto", pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // The limit of uses per client is read through InteiroMembroCarga and written as a 32-bit JSON
    // integer.
    TJSONUtil::Add(&pLinha, "CupomDescontoNumeroMaximoUsoPorCliente",
                   TJSONUtil::SetInt(static_cast<int32_t>(InteiroMembroCarga(pLinha, "CupomDescontoNumeroMaximoUsoPorCliente"))));
    return true;
  });
}

bool TServicoCargaProduto::ImportaCupomDescontoUso() {
  return ImportaPassoProduto("CupomDescontoUso", [this](const TArquivo* a) { return ImportaArquivoCupomDescontoUso(a); },
                             [this] {
                               // The alias cdu belongs to the table argument because the condition
                               // refers to it. A use with a transaction changed at 10:00 is
                               // switched off by one without a transaction changed at 10:05; with
                               // equal times it stays, as the comparison is strict.
                               DesativaRegistrosTabela("CupomDescontoUso cdu", "CupomDescontoUsoAtivo",
                                                       kCondicaoUsoCupomSuperado, "", "", "");
                             });
}

bool TServicoCargaProduto::ImportaArquivoCupomDescontoUso(const TArquivo* pArquivo) {
  return ImportaArquivoGravadas("CupomDescontoUso", pArquivo,
                                [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
                                  // The default applies just when the member is absent, so a use
                                  // sent with an explicit false stays inactive.
                                  if (!TJSONUtil::GetValue(&pLinha, "CupomDescontoUsoAtivo"))
                                    TJSONUtil::Add(&pLinha, "CupomDescontoUsoAtivo", TJSONUtil::SetBool(true));
                                  return true;
                                });
}

}  // namespace vx::dataload
