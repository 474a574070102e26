// The product tables of the class-based load and the product-level updates that follow them.
#include "dataload/carga_produto.h"

#include <rapidjson/document.h>

#include <array>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/uws_local.h"
#include "core/vexoll_exception.h"
#include "dataload/falha_carga.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/registros_retorno.h"
#include "dataload/sequencia_carga_dados.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// Letters a to z in upper case, the others as they are.
std::string MaiusculaAsciiProduto(std::string pTexto) {
  // Works byte by byte, so the bytes of an accented UTF-8 letter fall outside a to z and pass
  // through unbroken: "Pão" becomes "PãO".
  for (char& c : pTexto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return pTexto;
}

// TJSONUtil::SetStr of pTexto: a text of only the ASCII characters the filter keeps goes in
// as it is, without the filter's copy.
core::TJSONValuePtr TextoJSONProduto(const std::string& pTexto) {
  return TextoMantidoJSONCarga(pTexto) ? TJSONUtil::NewJSONString(pTexto) : TJSONUtil::SetStr(pTexto);
}

// The newer schema's product row, its members found in one pass over it (before it is
// trimmed); a flag is a JSON boolean, the member's spellings tried as GetBool tries them.
class TLeituraLinhaProdutoNovoPOS {
 public:
  // The names are those of pMembros.Lidos, so each pCampo below is a position in that list, the
  // same positions GravaTextosLinhaProduto uses (clpNome, clpDescricaoDetalhada).
  explicit TLeituraLinhaProdutoNovoPOS(const TMembrosLinhaProduto& pMembros) : FMembros(pMembros.Lidos) {}
  // Has to run for each row before the readers below, which answer for the row last located.
  void Localiza(const core::TJSONValue& pLinha) { FMembros.Localiza(pLinha); }
  std::string Texto(size_t pCampo) const { return FMembros.Texto(pCampo); }
  bool Logico(size_t pCampo, bool pPadrao) const {
    // All spellings are searched for a true before any is searched for a false, so a row holding
    // both reads as true. A member that is no JSON boolean, such as the text "T", matches neither
    // search and gives pPadrao.
    if (FMembros.Membro(pCampo, [](const core::TJSONValue& v) { return v.IsTrue(); })) return true;
    if (FMembros.Membro(pCampo, [](const core::TJSONValue& v) { return v.IsFalse(); })) return false;
    return pPadrao;
  }
  bool Presente(size_t pCampo) const { return FMembros.Membro(pCampo) != nullptr; }

 private:
  TMembrosLinhaCarga FMembros;
};

}  // namespace

// Joins the names that count with " . ", in the order of the calls: "CAMISAS" and then "AZUL" give
// "CAMISAS . AZUL". The caller keeps pComplemento between the calls.
void TServicoCargaProduto::AcrescentaComplementoProduto(std::string& pComplemento, bool pConta,
                                                        std::string_view pNome) {
  if (!pConta) return;
  // The test looks for the name inside the ignored text, so any name that is a fragment of that
  // text is left out too. The empty name is tested first because find("") matches at position 0
  // and would count as ignored.
  if (!pNome.empty() && kTextoIgnorarComplemento.find(pNome) != std::string_view::npos) return;
  if (!pComplemento.empty()) pComplemento += " . ";
  pComplemento += pNome;
}

// Writes the texts worked out beforehand into the row. pTextos serves one row only, because its
// Busca is moved out.
void GravaTextosLinhaProduto(core::TJSONValue& pLinha, const TMembrosLinhaProduto& pMembros,
                             TTextosLinhaProduto& pTextos) {
  // The trim comes first because it changes member names as well as values: the replacements after
  // it look members up by name, and their new texts go in exactly as given.
  TServicoCargaProduto::AparaTextosProduto(pLinha);
  SubstituiMembroCarga(pLinha, pMembros.Lidos[clpNome], TextoJSONProduto(pTextos.Nome));
  for (auto& [d, valor] : pTextos.Divisoes) SubstituiMembroCarga(pLinha, pMembros.Lidos[d], TJSONUtil::SetStr(valor));
  const std::string& detalhada = pMembros.Lidos[clpDescricaoDetalhada];
  // Only a row that has the detailed description gets it rewritten, without its tags. The text is
  // read after the trim above, so it starts from the trimmed value.
  if (TJSONUtil::GetValue(&pLinha, detalhada))
    SubstituiMembroCarga(
        pLinha, detalhada,
        TJSONUtil::SetStr(TServicoCargaClass::RemoveTagsComplementares(MembroTextoCarga(&pLinha, detalhada))));
  TJSONUtil::Add(&pLinha, pMembros.Complemento, TextoJSONProduto(pTextos.Complemento));
  TJSONUtil::Add(&pLinha, pMembros.Lista, TextoJSONProduto(pTextos.Lista));
  TJSONUtil::Add(&pLinha, pMembros.Busca, std::move(pTextos.Busca));
  // The currency is not in the row: always the one that stands for none.
  TJSONUtil::Add(&pLinha, pMembros.Moeda, TJSONUtil::SetInt64(1));
  // The kit, branch and price tables set these again later in the run.
  TJSONUtil::Add(&pLinha, pMembros.Kit, TJSONUtil::SetBool(false));
  TJSONUtil::Add(&pLinha, pMembros.Preco, TJSONUtil::SetCurr(pTextos.Preco));
  TJSONUtil::Add(&pLinha, pMembros.AtivoFilial, TJSONUtil::SetBool(true));
}

// " 2 " gives 2, while an empty text or one that is no whole number gives 0, so an unreadable type
// cannot be told from type 0.
int32_t TipoProdutoCarga(const std::string& pTipo) {
  int32_t tipo = 0;
  return core::TryStrToInt(core::Trim(pTipo), tipo) ? tipo : 0;
}

// Gives one key per row in the order of the rows, and skips none: ImpostoUFProdutosAlterados pairs
// pChaves[i] with pLinhas[i].
std::vector<std::string> ChavesLinhasProduto(const std::vector<core::TJSONValue*>& pLinhas, const std::string& pMembro) {
  std::vector<std::string> chaves;
  chaves.reserve(pLinhas.size());
  for (const auto* l : pLinhas) chaves.push_back(MembroTextoCarga(l, pMembro));
  return chaves;
}

// Passes the new state of a product on to its tax rows when the incoming row changes it. It
// compares against the stored state, so it has to run before the rows of the file are written.
void ImpostoUFProdutosAlterados(const std::vector<core::TJSONValue*>& pLinhas, const std::vector<std::string>& pChaves,
                                const std::unordered_map<std::string, TDadosProduto>& pGravados,
                                const TMembrosEstadoProduto& pMembros,
                                const std::function<void(int64_t pId, bool pAtivo, int32_t pTipo)>& pAtualiza) {
  for (size_t i = 0; i < pLinhas.size(); ++i) {
    const auto achado = pGravados.find(pChaves[i]);
    // A product that is not stored yet has no id to update by.
    if (achado == pGravados.end()) continue;
    const TDadosProduto& d = achado->second;
    const bool ativo = TJSONUtil::GetBool(pLinhas[i], pMembros.Ativo, true);
    const std::string tipo = MembroTextoCarga(pLinhas[i], pMembros.Tipo);
    // The types are compared as texts and converted only for the update: a stored "1" and an
    // incoming "01" count as a change, though both are passed on as 1. A row without the active
    // member counts as active.
    if (ativo != d.Ativo || tipo != d.TipoProduto) pAtualiza(d.ID, ativo, TipoProdutoCarga(tipo));
  }
}

// Copies the state of the product into a tax row, the other direction of
// ImpostoUFProdutosAlterados. pGravados must hold the products of the row's file, or the defaults
// below are used.
void EstadoProdutoImpostoUF(core::TJSONValue& pLinha, const std::unordered_map<std::string, TDadosProduto>& pGravados,
                            const TMembrosImpostoUF& pMembros) {
  const auto achado = pGravados.find(MembroTextoCarga(&pLinha, pMembros.ProdutoChave));
  // A product not found among the stored ones counts as active, with type 0.
  const bool ativo = achado == pGravados.end() ? true : achado->second.Ativo;
  const int32_t tipo = achado == pGravados.end() ? 0 : TipoProdutoCarga(achado->second.TipoProduto);
  TJSONUtil::Add(&pLinha, pMembros.ProdutoAtivo, TJSONUtil::SetBool(ativo));
  TJSONUtil::Add(&pLinha, pMembros.ProdutoTipo, TJSONUtil::SetInt(tipo));
}

// ---- product-level updates and lookups -------------------------------------------------------

platform::TDateTime TServicoCargaProduto::DataAliquota(const core::TJSONValue& pLinha, const std::string& pMembro,
                                                       platform::TDateTime pInicioCarga) {
  // There are three outcomes: a date that can be read is returned, an empty or blank member gives
  // 0, and a text that neither reader understands gives pInicioCarga. AdaptaAliquotaCarga refuses
  // a row on 0, so a blank date drops the row while a garbled one falls back to the start of the
  // load.
  platform::TDateTime data = TJSONUtil::GetDateTime(&pLinha, pMembro, 0);
  if (data.Value != 0) return data;
  const std::string texto = MembroTextoCarga(&pLinha, pMembro);
  if (core::Trim(texto).empty()) return 0;
  try {
    // The second reader may throw on a malformed text. The exception stops here and counts as no
    // date, so one bad row does not end the file.
    data = core::XMLDate2DateTime(texto);
  } catch (const std::exception&) {
    data = 0;
  }
  return data.Value != 0 ? data : pInicioCarga;
}

// The upper case comes first so that the texts to remove match however their ASCII letters were
// typed: "Nao Usa" is found as "NAO USA".
void TServicoCargaProduto::TrataNomeProduto(std::string& pTexto) {
  pTexto = MaiusculaAsciiProduto(std::move(pTexto));
  // Most names hold none of these: they are copied only for one they hold.
  for (const char* retira : {"NAO USA", "NAO TEM", "NÃO USA", "NÃO USA", "A DEFINIR", "-x-", "--"})
    if (pTexto.find(retira) != std::string::npos) pTexto = TrocaTextoCarga(pTexto, retira, "");
  // Comes after the removals, which can leave two spaces behind: "CAMISA NAO USA AZUL" becomes
  // "CAMISA  AZUL" and then "CAMISA AZUL".
  if (pTexto.find("  ") != std::string::npos) pTexto = TrocaTextoCarga(pTexto, "  ", " ");
}

// Trims member names and text values in place. pLinha must be a JSON object, and only its own
// members are handled: texts inside nested objects or arrays stay as they are.
void TServicoCargaProduto::AparaTextosProduto(core::TJSONValue& pLinha) {
  core::TAlocadorJSON alocador;
  const auto apara = [&](core::TJSONValue& v) {
    const std::string_view t(v.GetString(), v.GetStringLength());
    // Only a text with a space at one end is copied and trimmed. One that begins or ends with a
    // tab but has no space at either end is left alone.
    if (t.empty() || (t.front() != ' ' && t.back() != ' ')) return;
    const std::string aparado = core::Trim(std::string(t));
    // The overload with an allocator copies the characters. Without the copy the value would point
    // into aparado, which is gone when the lambda returns.
    v.SetString(aparado.data(), static_cast<rapidjson::SizeType>(aparado.size()), alocador);
  };
  for (auto& m : pLinha.GetObject()) {
    apara(m.name);
    if (m.value.IsString()) apara(m.value);
  }
}

// An active "Camisa" gives "CAMISA", an inactive one "[CAMISA] - Desativado". An empty name is
// replaced before the brackets are added, so an inactive product without a name still gets a
// readable text.
std::string TServicoCargaProduto::RetornarListaProduto(const std::string& pNome, bool pAtivo) {
  std::string lista = pNome.empty() ? "-- SEM NOME --" : MaiusculaAsciiProduto(pNome);
  return pAtivo ? lista : "[" + lista + "] - Desativado";
}

// The entries are positional, and a comma between literals ends one: a comma lost or added shifts
// the commands after it. The balance command picks the products having any balance changed since
// the given moment, then sums all balances of each for one branch and stock place. Balances of 10
// and 5 with 3 reserved in the first give 12, and a product with none there gets 0. The functions
// below bind parameters by name, so another set of commands needs the same names.
const TComandosProduto kComandosProdutoNovoPOS{
    "UPDATE Produto SET ProdutoKit = :pro_kit WHERE ProdutoId = :id",
    "UPDATE Produto SET ProdutoCustoAquisicao = :pro_custoaquisicao, ProdutoLocalizacao = :pro_localizacao, "
    "ProdutoAtivoFilial = :pro_ativonafilial WHERE ProdutoId = :pro_id",
    "update Produto p set ProdutoSaldo = coalesce((select sum(s.SaldoEstoque - s.SaldoReserva) from Saldo s "
    "join Filial f on f.FilialId = s.SaldoFilialId and f.FilialChave = :fil_chave "
    "join Estoque e on e.EstoqueId = s.SaldoEstoqueId and e.EstoqueChave = :est_chave "
    "where s.SaldoProdutoId = p.ProdutoId), 0) "
    "where p.ProdutoId in (select s.SaldoProdutoId from Saldo s where s.SaldoAlteracaoDataHora >= :sal_alteradoem)",
    "UPDATE ImpostoUF SET ImpostoUFProdutoAtivo = :iuf_proativo",
    ", ImpostoUFProdutoTipoProduto = :iuf_protipoproduto",
    " WHERE ImpostoUFProdutoId = :iuf_proid",
    "UPDATE Produto SET ProdutoBusca = :pro_busca WHERE ProdutoId = :pro_id",
};

// Can only turn the flag on. It goes back to false when GravaTextosLinhaProduto writes the
// product's row again. Like the other functions here that take a connection and the commands, it
// opens no transaction and lets exceptions reach the caller.
void AtualizaProdutoKitCarga(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos, int64_t pProdID) {
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pComandos.ProdutoKit));
  q->Params().ParamByName("pro_kit").SetAsBoolean(true);
  q->Params().ParamByName("id").SetAsLargeInt(pProdID);
  q->ExecSQL();
}

// All three columns are written on each call, so a caller that changes one has to pass the values
// to keep for the other two.
void AtualizaProdutoFilialCarga(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos,
                                int64_t pProID, platform::Currency pCustoAquisicao, const std::string& pLocalizacao,
                                bool pAtivoNaFilial) {
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pComandos.ProdutoFilial));
  q->Params().ParamByName("pro_custoaquisicao").SetAsCurrency(pCustoAquisicao);
  q->Params().ParamByName("pro_localizacao").SetAsString(pLocalizacao);
  q->Params().ParamByName("pro_ativonafilial").SetAsBoolean(pAtivoNaFilial);
  q->Params().ParamByName("pro_id").SetAsLargeInt(pProID);
  q->ExecSQL();
}

// pDataAtualizacao is an inclusive lower bound that only selects the products. Their sums still
// cover balances that are older than it.
void AtualizaSaldoProdutosCarga(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos,
                                const std::string& pChaveFilial, const std::string& pChaveSubEstoque,
                                platform::TDateTime pDataAtualizacao) {
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pComandos.SaldoProdutos));
  q->Params().ParamByName("fil_chave").SetAsString(pChaveFilial);
  q->Params().ParamByName("est_chave").SetAsString(pChaveSubEstoque);
  q->Params().ParamByName("sal_alteradoem").SetAsDateTime(pDataAtualizacao);
  q->ExecSQL();
}

// A pProTipoProduto of -1 leaves the stored type as it is and updates only the active flag, in all
// tax rows of the product.
void AtualizaImpostoUFCarga(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos, int64_t pProID,
                            bool pProAtivo, int32_t pProTipoProduto) {
  auto q = pDB.NewQuery();
  // The middle piece starts with its own comma and the last with a space, so the text is valid
  // with or without the type.
  q->SQL().SetText(std::string(pComandos.ImpostoUF) +
                   (pProTipoProduto != -1 ? std::string(pComandos.ImpostoUFTipo) : std::string()) +
                   std::string(pComandos.ImpostoUFCondicao));
  q->Params().ParamByName("iuf_proativo").SetAsBoolean(pProAtivo);
  // Follows the same condition as the text above: without the type piece the command has no such
  // parameter to set.
  if (pProTipoProduto != -1) q->Params().ParamByName("iuf_protipoproduto").SetAsInteger(pProTipoProduto);
  q->Params().ParamByName("iuf_proid").SetAsLargeInt(pProID);
  q->ExecSQL();
}

void AtualizaBuscaProdutoCarga(core::TConexaoVexollPOSBancoDAO& pDB, const TComandosProduto& pComandos,
                               int64_t pProID, const std::string& pProBusca) {
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pComandos.BuscaProduto));
  q->Params().ParamByName("pro_busca").SetAsString(pProBusca);
  q->Params().ParamByName("pro_id").SetAsLargeInt(pProID);
  q->ExecSQL();
}

// Turns an exception into a recorded failure and false, so the import that called it goes on. True
// means the command ran, not that a product had this id.
bool TServicoCargaProduto::AtualizaProdutoKit(int64_t pProdID) {
  try {
    ExecutaNaTransacao(FDB, [&] { AtualizaProdutoKitCarga(*FDB, kComandosProdutoNovoPOS, pProdID); });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaProdutoKit", e);
    return false;
  }
}

// Has the same contract as AtualizaProdutoKit: a failure is recorded and returned as false instead
// of thrown.
bool TServicoCargaProduto::AtualizaProdutoFilial(int64_t pProID, platform::Currency pCustoAquisicao,
                                                 const std::string& pLocalizacao, bool pAtivoNaFilial) {
  try {
    ExecutaNaTransacao(FDB, [&] {
      AtualizaProdutoFilialCarga(*FDB, kComandosProdutoNovoPOS, pProID, pCustoAquisicao, pLocalizacao, pAtivoNaFilial);
    });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaProdutoFilial", e);
    return false;
  }
}

// Returns nothing, so a failure is only recorded and does not change the result of the balance
// step that calls it.
void TServicoCargaProduto::AtualizaSaldoProdutos(const std::string& pChaveFilial, const std::string& pChaveSubEstoque,
                                                 platform::TDateTime pDataAtualizacao) {
  try {
    ExecutaNaTransacao(FDB, [&] {
      AtualizaSaldoProdutosCarga(*FDB, kComandosProdutoNovoPOS, pChaveFilial, pChaveSubEstoque, pDataAtualizacao);
    });
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaSaldoProdutos", e);
  }
}

// Has the same contract as AtualizaProdutoKit, with -1 in pProTipoProduto keeping the stored type.
bool TServicoCargaProduto::AtualizaImpostoUF(int64_t pProID, bool pProAtivo, int32_t pProTipoProduto) {
  try {
    ExecutaNaTransacao(FDB, [&] { AtualizaImpostoUFCarga(*FDB, kComandosProdutoNovoPOS, pProID, pProAtivo, pProTipoProduto); });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaImpostoUF", e);
    return false;
  }
}

// Gives 0 for arguments that cannot match, for no such validity and for a failed read. Its caller
// AdaptaAliquotaCarga treats all three as a refused row.
int64_t TServicoCargaProduto::RetornaAliquotaValidadeIBPT(int64_t pUfID, platform::TDateTime pDataInicio,
                                                          platform::TDateTime pDataFim) {
  if (pUfID <= 0 || pDataInicio.Value <= 0 || pDataFim.Value <= 0) return 0;
  try {
    FDB->StartTransaction();
    return LeAliquotaValidadeCarga(
        *FDB,
        "SELECT AliquotaValidadeId AS alival_id FROM aliquotavalidade WHERE AliquotaValidadeUnidadeFederativaId = "
        ":alival_ufid AND AliquotaValidadeInicio = :alival_inicio AND AliquotaValidadeFim = :alival_fim",
        pUfID, pDataInicio, pDataFim);
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaAliquotaValidadeIBPT", e);
    return 0;
  }
}

// The result decides whether the row is imported. A row without a letter is reported through
// pRecusa, which names the group by its description.
bool LetraGrupoImagemCarga(const core::TJSONValue& pLinha, const char* pLetra, const char* pDescricao,
                           const std::function<void(const std::string&)>& pRecusa) {
  if (!MembroTextoCarga(&pLinha, pLetra).empty()) return true;
  pRecusa(" Letra não definida para o Grupo de Imagem (" + MembroTextoCarga(&pLinha, pDescricao) + ")");
  return false;
}

// pSQL has to use these three parameter names and select the id as its first column. With several
// matches the first row read is taken, and with none the result is 0.
int64_t LeAliquotaValidadeCarga(core::TConexaoVexollPOSBancoDAO& pDB, std::string_view pSQL, int64_t pUfID,
                                platform::TDateTime pDataInicio, platform::TDateTime pDataFim) {
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pSQL));
  q->Params().ParamByName("alival_ufid").SetAsLargeInt(pUfID);
  q->Params().ParamByName("alival_inicio").SetAsDateTime(pDataInicio);
  q->Params().ParamByName("alival_fim").SetAsDateTime(pDataFim);
  q->Open();
  return q->Eof() ? 0 : q->Fields(0).AsLargeInt();
}

// A rate row carries its validity period within itself. The period is saved first, its id is read
// back, and only then can the rate refer to it. A false result means the row was refused and
// reported through pRecusa, but members already added to it stay there.
bool AdaptaAliquotaCarga(core::TJSONValue& pLinha, int64_t pUfId, const TMembrosAliquota& pMembros,
                         platform::TDateTime pInicioCarga, const std::function<void(const std::string&)>& pRecusa,
                         const std::function<bool(core::TJSONValue&)>& pGravaValidade,
                         const std::function<int64_t(int64_t, platform::TDateTime, platform::TDateTime)>& pIdValidade) {
  const std::string chave = MembroTextoCarga(&pLinha, pMembros.Chave);
  // Reports and returns false in one go, so each exit below can simply return it. The same message
  // serves a missing date, a failed save and an id that is not found.
  const auto recusa = [&] {
    pRecusa("Validade da Aliquotas(IBP) não encontrado [" + chave + "]");
    return false;
  };
  const platform::TDateTime inicio = TServicoCargaProduto::DataAliquota(pLinha, pMembros.Inicio, pInicioCarga);
  const platform::TDateTime fim = TServicoCargaProduto::DataAliquota(pLinha, pMembros.Fim, pInicioCarga);
  if (inicio.Value <= 0 || fim.Value <= 0) return recusa();
  const auto copia = [&](const char* pDestino, const char* pOrigem) {
    TJSONUtil::Add(&pLinha, pDestino, TJSONUtil::SetStr(MembroTextoCarga(&pLinha, pOrigem)));
  };
  // These copies and the two dates below give the validity its own members in the same row object,
  // because pGravaValidade is handed this row and no separate one.
  copia(pMembros.ValidadeChave, pMembros.ChaveDaValidade);
  copia(pMembros.ValidadeFonte, pMembros.Fonte);
  copia(pMembros.ValidadeVersao, pMembros.Versao);
  // The resolved dates are written, not the received texts, so a date that fell back to the start
  // of the load is stored as that date.
  TJSONUtil::Add(&pLinha, pMembros.ValidadeInicio, TJSONUtil::SetStr(platform::FormatDateTimeBR(inicio)));
  TJSONUtil::Add(&pLinha, pMembros.ValidadeFim, TJSONUtil::SetStr(platform::FormatDateTimeBR(fim)));
  // The save has to come before the lookup, which finds a new period only once it is stored.
  if (!pGravaValidade(pLinha)) return recusa();
  // Looks up by the same two values that were just written for the save. The search is by
  // equality, so another date would not find the period.
  const int64_t id = pIdValidade(pUfId, inicio, fim);
  if (id == 0) return recusa();
  TJSONUtil::Add(&pLinha, pMembros.ValidadeId, TJSONUtil::SetInt64(id));
  return true;
}

// Starts with empty maps, so it reads all the names of its rows. The overload below can keep its
// maps from one file to the next.
std::vector<std::unordered_map<std::string, std::string>> TServicoCargaProduto::NomesReferencias(
    const TImportadorCarga& pImportador, const std::vector<core::TJSONValue*>& pLinhas,
    const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB) {
  std::vector<std::unordered_map<std::string, std::string>> nomes;
  NomesReferencias(pImportador, pLinhas, pDB, nomes);
  return nomes;
}

// pNomes is both input and result: it holds one map from key to name for each reference of the
// importer, and what earlier calls found in it is not read again.
void TServicoCargaProduto::NomesReferencias(const TImportadorCarga& pImportador,
                                            const std::vector<core::TJSONValue*>& pLinhas,
                                            const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                                            std::vector<std::unordered_map<std::string, std::string>>& pNomes) {
  // Sized for all references, so a map is found by the reference's own position. Maps already
  // filled are kept, and those of references without a name column stay empty.
  pNomes.resize(pImportador.Referencias);
  // The references with a name, their keys found in one pass over each row.
  std::vector<uint16_t> referencias;
  std::vector<std::string> membros;
  for (uint16_t r = 0; r < pImportador.Referencias; ++r) {
    const TReferenciaCarga& ref = kReferenciasCarga[pImportador.PrimeiraReferencia + r];
    if (ref.ColunaNome.empty()) continue;
    referencias.push_back(r);
    membros.emplace_back(ref.Membro);
  }
  if (referencias.empty()) return;
  // Only the keys not yet known are read; a key with no row is known as no name.
  std::vector<std::vector<std::string>> novas(referencias.size());
  std::vector<std::string> chaves(referencias.size());
  // membros and referencias were filled side by side, so position k means the same reference in
  // achados, referencias, chaves and novas.
  TMembrosLinhaCarga achados(std::move(membros));
  for (const auto* linha : pLinhas) {
    if (!linha) continue;
    achados.Localiza(*linha);
    for (size_t k = 0; k < referencias.size(); ++k) {
      auto& nomes = pNomes[referencias[k]];
      std::string chave = achados.Texto(k);
      // The character 0x1f separates the keys in the query parameter. A key containing it would be
      // split into two, so it is left out and simply has no name. A key already in the map is
      // skipped, whether it came from this file or an earlier one.
      if (chave.empty() || chave.find('\x1f') != std::string::npos || nomes.count(chave)) continue;
      (chaves[k] += chave) += '\x1f';
      // The empty entry is made before the query. It keeps a key repeated in the rows from being
      // asked for twice, and it stays as the answer when the table has no row for the key.
      nomes.emplace(chave, "");
      // Moves the key away, so this has to be its last use.
      novas[k].push_back(std::move(chave));
    }
  }
  for (size_t k = 0; k < referencias.size(); ++k) {
    if (chaves[k].empty()) continue;
    // Drops the separator after the last key: "10" and "20" were gathered with one behind each,
    // and string_to_array would read the last one as an extra empty key.
    chaves[k].pop_back();
    const TReferenciaCarga& ref = kReferenciasCarga[pImportador.PrimeiraReferencia + referencias[k]];
    auto& nomes = pNomes[referencias[k]];
    try {
      auto q = pDB->NewQuery();
      // One query per reference, with all its new keys in a single parameter. The descending id
      // matters together with the loop below.
      q->SQL().SetText("SELECT " + std::string(ref.ColunaChave) + ", " + std::string(ref.ColunaNome) + " FROM " +
                       std::string(ref.Tabela) + " WHERE " + std::string(ref.ColunaChave) +
                       " = ANY(string_to_array(:chaves, chr(31))) ORDER BY " + std::string(ref.ColunaId) + " DESC");
      q->Params().ParamByName("chaves").SetAsString(chaves[k]);
      // Each row overwrites the one before it, so with a key stored twice the lowest id wins: of
      // ids 9 and 4, the name of 9 is read first and that of 4 replaces it.
      for (q->Open(); !q->Eof(); q->Next()) nomes[q->Fields(0).AsString()] = q->Fields(1).AsString();
    } catch (...) {
      // Not known after all, nor those of the references not read yet: a later file reads
      // them again.
      for (size_t j = k; j < referencias.size(); ++j)
        for (const auto& c : novas[j]) pNomes[referencias[j]].erase(c);
      throw;
    }
  }
}

// ---- the table flow -----------------------------------------------------------------------

bool TServicoCargaProduto::ImportaPassoProduto(std::string_view pMetodo,
                                               const std::function<bool(const TArquivo*)>& pImportaArquivo,
                                               const std::function<void()>& pDepois, bool pConclui) {
  // The frame of a step: find the importer, ask the back office for the data, import the reply,
  // run the follow-up and mark the table as concluded. pMetodo without the "Importa" prefix
  // selects the importer and, with it, the entry of the sequence.
  const TImportadorCarga& importador = Importador(pMetodo);
  // A table already imported is neither asked for nor concluded again, and the step returns false.
  if (GetTabelaImportou(importador.Codigo)) return false;
  const std::string operacao = "Importa" + std::string(pMetodo);
  core::TJSONValuePtr parametros;
  bool achou = false;
  // The parameters come from the sequence entry whose operation has this name, such as
  // "ImportaKit" for "Kit". A step with no entry is asked for with blank parameters.
  for (const auto& etapa : kSequenciaCarga)
    if (etapa.Operacao == operacao) {
      parametros = TServicoCargaPOS::ParametrosEtapa(*this, etapa, FStatusAtivoProduto);
      achou = true;
      break;
    }
  if (!achou) parametros = MontaParametros("", "", "", "", "", "", 0, 0);
  const auto arquivo = ConsultaDadosRetaguarda(GetCodigoConsultaRetaguardaNovoPOS(), importador.Codigo, "",
                                               std::move(parametros), 1);
  bool resultado = false;
  if (arquivo) {
    resultado = pImportaArquivo(arquivo.get());
    // The follow-up depends only on a reply having come, not on resultado: it runs even when the
    // import returned false.
    if (pDepois) pDepois();
  }
  // Reached without a reply too, so such a table also counts as concluded unless pConclui is
  // false. An exception from the import or the follow-up skips it.
  if (pConclui) TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela(std::string(importador.Tabela));
  return resultado;
}

bool TServicoCargaProduto::ImportaArquivoGravadas(std::string_view pMetodo, const TArquivo* pArquivo,
                                                  const TAdaptacaoLinha& pAdaptacao,
                                                  const TAposGravacao& pAposGravacao,
                                                  const TAntesDoArquivo& pAntesDoArquivo) {
  const TImportadorCarga& importador = Importador(pMetodo);
  const bool resultado = ImportaArquivoTabela(importador, pArquivo, pAdaptacao, nullptr, pAposGravacao, pAntesDoArquivo);
  // Has to follow the import, because it passes on FLinhasRecusadas as the import left it. Tables
  // imported through ImportaArquivoTabela directly do not take this step.
  DescontaRecusadas(std::string(importador.Tabela), FLinhasRecusadas);
  return resultado;
}

// ---- products -----------------------------------------------------------------------------

bool TServicoCargaProduto::ImportaProduto() {
  return ImportaPassoProduto("Produto", [this](const TArquivo* a) { return ImportaArquivoProduto(a); });
}

// Decides two things before a file is imported: which connection reads for it, and whether its
// products need looking up at all. It remembers the keys it is given, so it must be called once
// per file, in file order.
TLeituraArquivoProdutos::TLeitura TLeituraArquivoProdutos::Arquivo(const std::vector<std::string>& pChaves,
                                                                     const TServicoCargaClass& pCarga) {
  std::unordered_set<std::string> conjunto;
  conjunto.reserve(pChaves.size());
  bool comum = false;
  // The insertion stands first so that each key enters the set even after comum has become true.
  for (const auto& c : pChaves) comum = (conjunto.insert(c).second && FChavesAnteriores.count(c)) || comum;
  TLeitura leitura;
  // The DBErro() connection is used only while a block is deferred and no key repeats from the
  // file before. One repeated key is enough to read the whole file through DB().
  leitura.Conexao = pCarga.BlocoAdiado() && !comum ? pCarga.DBErro() : pCarga.DB();
  // Replaces the set rather than adding to it: the next call compares against this file alone.
  FChavesAnteriores = std::move(conjunto);
  // Asked once, at the first file, and kept for the object's life. The answer describes the table
  // before the step wrote to it, which is why the keys seen since are tracked below.
  if (!FSemProdutos) {
    try {
      auto q = leitura.Conexao->NewQuery();
      q->SQL().SetText(FSemProdutosSQL);
      q->Open();
      FSemProdutos = !q->Eof() && q->Fields(0).AsBoolean();
    } catch (const std::exception&) {
      FSemProdutos = false;  // the products are then looked up, which reports what is wrong
    }
  }
  // A table that already had products always needs the lookup. Otherwise it is needed only for a
  // key met in an earlier file: on an empty table, a first file with A and B needs none, and a
  // second with B and C needs one.
  leitura.Consulta = !*FSemProdutos;
  std::vector<uint64_t> hashes;
  hashes.reserve(pChaves.size());
  for (const auto& c : pChaves) {
    const uint64_t h = std::hash<std::string_view>{}(c);
    // Zero marks a free slot in FVistas, so a hash of 0 is stored as 1. Two keys sharing a hash
    // only cause a lookup that was not needed, never a missed one.
    hashes.push_back(h ? h : 1);
    leitura.Consulta = leitura.Consulta || Vista(hashes.back());
  }
  // Inserted only after all keys were tested. Otherwise a key repeated within the file would look
  // as if an earlier file had brought it.
  for (const uint64_t h : hashes) Insere(h);
  return leitura;
}

// Searches an open-addressed table with linear probing. pHash must not be 0, which would match a
// free slot.
bool TLeituraArquivoProdutos::Vista(uint64_t pHash) const {
  // With no slots yet, size() - 1 would wrap around and the loop would read outside the vector.
  if (FVistas.empty()) return false;
  // The size is a power of two, so the mask works as a remainder: among 2048 slots a hash of 2049
  // starts at slot 1. The loop has no other end than a match or a free slot, and ends because
  // Insere keeps at least half of the slots free.
  for (size_t i = pHash & (FVistas.size() - 1);; i = (i + 1) & (FVistas.size() - 1)) {
    if (FVistas[i] == pHash) return true;
    if (FVistas[i] == 0) return false;
  }
}

// Adds a non-zero hash, and leaves the table alone if the hash is already there. Room is made
// before the search, so even a repeated hash can make the table grow.
void TLeituraArquivoProdutos::Insere(uint64_t pHash) {
  // Keeps the table at most half full: with 2048 slots, 1024 hashes fit, and the call after that
  // doubles it to 4096.
  if ((FUsadas + 1) * 2 > FVistas.size()) {
    std::vector<uint64_t> anterior(FVistas.empty() ? 2048 : FVistas.size() * 2, 0);
    anterior.swap(FVistas);
    FUsadas = 0;
    // The starting slot depends on the size, so the old hashes are placed anew and counted again
    // from zero. They fill at most a quarter of the doubled table, so these calls do not grow it
    // again.
    for (uint64_t v : anterior)
      if (v) Insere(v);
  }
  for (size_t i = pHash & (FVistas.size() - 1);; i = (i + 1) & (FVistas.size() - 1)) {
    if (FVistas[i] == pHash) return;
    if (FVistas[i] == 0) {
      FVistas[i] = pHash;
      ++FUsadas;
      return;
    }
  }
}

// gravados, nomes and leituras live for the whole call and are shared by the lambdas: antes fills
// them for a file, and adapta then uses them for each of its rows.
bool TServicoCargaProduto::ImportaArquivoProduto(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("Produto");
  std::unordered_map<std::string, TDadosProduto> gravados;
  std::vector<std::unordered_map<std::string, std::string>> nomes;
  TLeituraArquivoProdutos leituras("SELECT NOT EXISTS (SELECT 1 FROM Produto WHERE ProdutoChave IS NOT NULL)");
  // Stored products once per file; the names of the classes, department and brand once per
  // key in the step.
  const auto antes = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    const auto chaves = ChavesLinhasProduto(pLinhas, "ProdutoChave");
    const auto leitura = leituras.Arquivo(chaves, *this);
    if (leitura.Consulta) gravados = RetornaDadosProdutos(chaves, leitura.Conexao);
    else gravados.clear();
    // Unlike gravados, nomes is never emptied, so a name is read for its key only the first time.
    NomesReferencias(importador, pLinhas, leitura.Conexao, nomes);
    // Counts the rows received, before it is known which of them will be stored.
    FQuantidadeProdutos += static_cast<int32_t>(pLinhas.size());
    // Done here because the rows of the file have not been written yet: the stored state is still
    // the old one to compare with.
    ImpostoUFProdutosAlterados(pLinhas, chaves, gravados, {"ProdutoAtivo", "ProdutoTipoProduto"},
                               [this](int64_t pId, bool pAtivo, int32_t pTipo) { AtualizaImpostoUF(pId, pAtivo, pTipo); });
  };
  // The references in the order of the constant table: classes 1 to 4, department, delivery
  // type, image group, brand.
  constexpr size_t kDepartamento = 4, kMarca = 7;
  // Positional throughout. The list of names must follow the order of the clp positions used to
  // read them, with the six reference members last.
  const TMembrosLinhaProduto membros{
      [&] {
        std::vector<std::string> n{"ProdutoChave", "ProdutoAtivo", "ProdutoNome", "ProdutoUnidade", "ProdutoTermos",
                                   "ProdutoReferenciaBasica", "ProdutoReferencia", "ProdutoObservacao",
                                   "ProdutoUsaBalanca", "ProdutoUsoControlado", "ProdutoDescricaoDetalhada",
                                   "ProdutoDescricao", "ProdutoEspecificacao", "ProdutoDivisao", "ProdutoSubDivisao",
                                   "ProdutoNomeDivisao", "ProdutoNomeSubDivisao"};
        // The same order as the second member of membros, which maps each of these names back to
        // its reference: the first is reference 4, the second 7, then 0 to 3.
        for (size_t r : {kDepartamento, kMarca, size_t{0}, size_t{1}, size_t{2}, size_t{3}})
          n.emplace_back(kReferenciasCarga[importador.PrimeiraReferencia + r].Membro);
        return n;
      }(),
      {kDepartamento, kMarca, 0, 1, 2, 3},
      "ProdutoComplemento", "ProdutoLista", "ProdutoBusca", "ProdutoMoedaId", "ProdutoKit", "ProdutoPreco",
      "ProdutoAtivoFilial"};
  TLeituraLinhaProdutoNovoPOS leitura(membros);
  // The names by key, read once per file.
  const auto nome = [&](size_t n, const std::string& pChave, int64_t) {
    const auto& mapa = nomes[membros.Consultas[n]];
    const auto achado = mapa.find(pChave);
    return achado == mapa.end() ? std::string_view() : std::string_view(achado->second);
  };
  // As MontaBuscaProduto: the failure is recorded.
  const auto falhaBusca = [this](const std::exception& e) { FalhaOperacao("MontaBuscaProduto", e); };
  // Refuses no row: it always returns true, and a failure in building the search text goes to
  // falhaBusca.
  const auto adapta = [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    AdaptaLinhaProduto(pLinha, pIds, membros, gravados, leitura, nome, falhaBusca);
    return true;
  };
  // Nothing writes the classes, departments, brands, delivery types or image groups during the
  // step: their ids are read once per key, not once per file.
  FIdsReferenciasGuardados =
      std::make_shared<std::unordered_map<size_t, std::unordered_map<std::string, int64_t>>>();
  // Drops the kept ids on every way out, an exception included, so that a later import with the
  // same object reads them again.
  struct TFimIdsGuardados {
    TServicoCargaProduto& Servico;
    ~TFimIdsGuardados() { Servico.FIdsReferenciasGuardados.reset(); }
  } fim{*this};
  return ImportaArquivoTabela(importador, pArquivo, adapta, nullptr, nullptr, antes);
}

bool TServicoCargaProduto::ImportaProdutoFilial() {
  return ImportaPassoProduto("ProdutoFilial", [this](const TArquivo* a) { return ImportaArquivoProdutoFilial(a); });
}

// Updates products from the rows instead of storing them as a table of their own. No transaction
// spans the reply, because pTransacao is false here.
bool TServicoCargaProduto::ImportaArquivoProdutoFilial(const TArquivo* pArquivo) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  ImportaArquivoSemGravacao("ProdutoFilial", "ImportaProdutoFilial", "ImportaProdutoFilial", false, pArquivo,
                            [&](core::TJSONValue& pLinha) {
                              // An entry that is no object changes nothing, but the caller still
                              // counts it as read.
                              if (!TJSONUtil::IsObject(&pLinha)) return false;
                              ProdutoFilialDaLinha(
                                  *this, pLinha,
                                  {"ProdutoChave", "ProdutoAtivoFilial", "ProdutoCustoAquisicao", "ProdutoLocalizacao"},
                                  [&] { return ambiente->RegimeFiscal() != 3; },
                                  [this](const TDadosProduto& d, bool pAtivoFilial) {
                                    return MontaBuscaProduto(d, d.Preco, pAtivoFilial);
                                  });
                              return false;
                            });
  return false;
}

// Reads a reply whose rows do their own updates through pLinha, while it handles the progress
// counters, the transaction and the errors. The result is that of the last row, so a reply without
// rows gives false.
bool TServicoCargaProduto::ImportaArquivoSemGravacao(const std::string& pTabela, const char* pRotulo,
                                                     const char* pMetodoErro, bool pTransacao,
                                                     const TArquivo* pArquivo,
                                                     const std::function<bool(core::TJSONValue&)>& pLinha) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  situacao->SetUltimoErro("");
  // While inconsistencies are being imported the progress is left alone. item is then null, so
  // each use of it has to stay behind conta.
  const bool conta = !situacao->ImportandoInconsistencia();
  std::shared_ptr<TSituacaoImportacaoItem> item;
  if (conta) item = situacao->AtualizaSitucacaoTabela(pTabela, 0, "", "", 0);
  bool resultado = false;
  std::string estrutural;
  std::exception_ptr falhaEstrutural;
  // Opened outside the try: if opening fails, the exception goes straight to the caller and no
  // rollback is attempted.
  if (pTransacao) FDB->StartTransaction();
  try {
    if (conta) item->AtualizaHoraInicioImportacao();
    LeArquivosJSON(pArquivo, pRotulo, [&](core::TJSONValue& pLinhas) {
      for (auto& linha : pLinhas.GetArray()) {
        resultado = false;
        resultado = pLinha(linha);
        if (conta) {
          situacao->AtualizaRegistroAtual();
          item->AtualizaNumeroRegistrosImportados();
        }
      }
    });
    if (pTransacao) FDB->Commit();
  } catch (const std::exception& e) {
    // Undoes the updates of the whole reply when it has its own transaction. Without one, what the
    // earlier rows wrote is not undone here.
    if (pTransacao) FDB->Rollback();
    resultado = false;
    situacao->SetUltimoErro(TrataErro(pMetodoErro, e, pTabela));
    // A structural failure is kept and thrown again further down. Any other ends the reading of
    // the reply, is recorded as the last error and comes back as false.
    if (ErroImportacaoEstrutural(e)) {
      estrutural = e.what();
      falhaEstrutural = std::current_exception();
    }
  }
  // The progress item is closed before a structural failure is thrown, so the table is not left
  // open in the progress display.
  if (conta) EncerraItemImportacao(*item, pTabela, estrutural.empty());
  if (!estrutural.empty()) LancaFalhaEstruturalCarga(falhaEstrutural, estrutural);
  return resultado;
}

// ---- kits, bar codes, lots, balances and stock places ---------------------------------------

bool TServicoCargaProduto::ImportaKit() {
  return ImportaPassoProduto("Kit", [this](const TArquivo* a) { return ImportaArquivoKit(a); });
}

bool TServicoCargaProduto::ImportaArquivoKit(const TArquivo* pArquivo) {
  return ImportaArquivoGravadas("Kit", pArquivo, nullptr, [this](core::TJSONValue& pLinha, bool pGravada) {
    // Only a kit row that was stored marks its product. The result of the marking is ignored: a
    // failure there is recorded and the row still counts as stored.
    if (pGravada) AtualizaProdutoKit(InteiroMembroCarga(pLinha, "KitProdutoId"));
    return pGravada;
  });
}

bool TServicoCargaProduto::ImportaEAN() {
  return ImportaPassoProduto("EAN", [this](const TArquivo* a) { return ImportaArquivoEAN(a); });
}

bool TServicoCargaProduto::ImportaArquivoEAN(const TArquivo* pArquivo) { return ImportaArquivoGravadas("EAN", pArquivo); }

bool TServicoCargaProduto::ImportaLote() {
  return ImportaPassoProduto("Lote", [this](const TArquivo* a) { return ImportaArquivoLote(a); });
}

bool TServicoCargaProduto::ImportaArquivoLote(const TArquivo* pArquivo) {
  return ImportaArquivoGravadas("Lote", pArquivo);
}

bool TServicoCargaProduto::ImportaArquivoSaldoDeLote(const TArquivo* pArquivo) {
  return ImportaArquivoGravadas("SaldoDeLote", pArquivo);
}

// The follow-up recomputes the stock kept in the products, for this installation's branch and
// stock place, once the balances are in. It covers balances changed since the start date of the
// load.
bool TServicoCargaProduto::ImportaSaldo() {
  return ImportaPassoProduto("Saldo", [this](const TArquivo* a) { return ImportaArquivoSaldo(a); },
                             [this] {
                               const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
                               AtualizaSaldoProdutos(ambiente->CodFilial(), ambiente->CodEstoque(),
                                                     GetDataParaInicioDaCarga());
                             });
}

bool TServicoCargaProduto::ImportaArquivoSaldo(const TArquivo* pArquivo) {
  return ImportaArquivoGravadas("Saldo", pArquivo);
}

bool TServicoCargaProduto::ImportaEstoque() {
  return ImportaPassoProduto("Estoque", [this](const TArquivo* a) { return ImportaArquivoEstoque(a); });
}

bool TServicoCargaProduto::ImportaArquivoEstoque(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Estoque"), pArquivo, [this](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // The name has to be in upper case first, because the list text is built from it as it then
    // stands in the row.
    MaiusculaMembroCarga(pLinha, "EstoqueNome");
    TJSONUtil::Add(&pLinha, "EstoqueLista", TJSONUtil::SetStr(RetornarLista(&pLinha, "EstoqueNome", "EstoqueAtivo")));
    return true;
  });
}

// ---- classification and side tables -------------------------------------------------------

#define VX_TABELA_LISTA_PRODUTO(X)                                                                          \
  bool TServicoCargaProduto::Importa##X() {                                                                 \
    return ImportaPassoProduto(#X, [this](const TArquivo* a) { return ImportaArquivo##X(a); });             \
  }                                                                                                         \
  bool TServicoCargaProduto::ImportaArquivo##X(const TArquivo* pArquivo) {                                  \
    return ImportaArquivoTabela(Importador(#X), pArquivo);                                                  \
  }
// Each of these defines ImportaX and ImportaArquivoX. The name is also used as text to find the
// importer and the sequence entry, so it must match both. The rows go in without any adaptation.
VX_TABELA_LISTA_PRODUTO(Classe1)
VX_TABELA_LISTA_PRODUTO(Classe2)
VX_TABELA_LISTA_PRODUTO(Classe3)
VX_TABELA_LISTA_PRODUTO(Classe4)
VX_TABELA_LISTA_PRODUTO(Departamento)
VX_TABELA_LISTA_PRODUTO(Adicional)
#undef VX_TABELA_LISTA_PRODUTO

bool TServicoCargaProduto::ImportaAdicionalProduto() {
  return ImportaPassoProduto("AdicionalProduto",
                             [this](const TArquivo* a) { return ImportaArquivoAdicionalProduto(a); });
}

bool TServicoCargaProduto::ImportaArquivoAdicionalProduto(const TArquivo* pArquivo) {
  return ImportaArquivoGravadas("AdicionalProduto", pArquivo);
}

bool TServicoCargaProduto::ImportaGrupoImagem() {
  return ImportaPassoProduto("GrupoImagem", [this](const TArquivo* a) { return ImportaArquivoGrupoImagem(a); });
}

bool TServicoCargaProduto::ImportaArquivoGrupoImagem(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("GrupoImagem");
  return ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // A row without a letter is recorded through RejeitaLinha, and the false result keeps it from
    // being stored.
    return LetraGrupoImagemCarga(pLinha, "GrupoImagemLetra", "GrupoImagemDescricao",
                                 [&](const std::string& pErro) { RejeitaLinha(importador, pLinha, pErro); });
  });
}

bool TServicoCargaProduto::ImportaUniaoDeGrades() {
  return ImportaPassoProduto("UniaoDeGrades", [this](const TArquivo* a) { return ImportaArquivoUniaoDeGrades(a); });
}

bool TServicoCargaProduto::ImportaArquivoUniaoDeGrades(const TArquivo* pArquivo) {
  // Lives outside the row callback so that one query serves all rows.
  std::shared_ptr<core::TDBQuery> q;
  // One transaction for the whole reply: its updates are all or nothing.
  return ImportaArquivoSemGravacao("UniaoGrade", "ImportaExcluiRegistros", "TrataUniaoDeGrades", true, pArquivo,
                                   [&](core::TJSONValue& pLinha) {
                                     // Built at the first row: a reply without rows creates no
                                     // query. Later rows only change the parameter.
                                     if (!q) {
                                       q = FDB->NewQuery();
                                       q->SQL().SetText(
                                           "UPDATE Produto SET ProdutoExcluido = 'T' "
                                           "WHERE ProdutoChaveAlternativa = :Chave");
                                     }
                                     q->Params().ParamByName("Chave").SetAsString(
                                         MembroTextoCarga(&pLinha, "UniGra_ChaveAlternativa_Old"));
                                     // Marks products as excluded rather than deleting them. A key
                                     // that matches no product updates nothing and still counts as
                                     // success.
                                     q->ExecSQL();
                                     return true;
                                   });
}

// ---- tax rates ----------------------------------------------------------------------------

bool TServicoCargaProduto::ImportaImpostoUF() {
  return ImportaPassoProduto("ImpostoUF", [this](const TArquivo* a) { return ImportaArquivoImpostoUF(a); });
}

bool TServicoCargaProduto::ImportaArquivoImpostoUF(const TArquivo* pArquivo) {
  static constexpr TMembrosImpostoUF kMembros{"ImpostoUFProdutoChave", "ImpostoUFProdutoAtivo",
                                              "ImpostoUFProdutoTipoProduto"};
  std::unordered_map<std::string, TDadosProduto> gravados;
  const auto antes = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    // Replaces the map for each file, so a row only sees the products looked up for its own file.
    gravados = RetornaDadosProdutos(ChavesLinhasProduto(pLinhas, kMembros.ProdutoChave));
  };
  const auto adapta = [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    EstadoProdutoImpostoUF(pLinha, gravados, kMembros);
    return true;
  };
  return ImportaArquivoGravadas("ImpostoUF", pArquivo, adapta, nullptr, antes);
}

bool TServicoCargaProduto::ImportaImpostoCidade() {
  return ImportaPassoProduto("ImpostoCidade", [this](const TArquivo* a) { return ImportaArquivoImpostoCidade(a); });
}

bool TServicoCargaProduto::ImportaArquivoImpostoCidade(const TArquivo* pArquivo) {
  return ImportaArquivoGravadas("ImpostoCidade", pArquivo);
}

bool TServicoCargaProduto::ImportaAliquota() {
  return ImportaPassoProduto("Aliquota", [this](const TArquivo* a) { return ImportaArquivoAliquota(a); });
}

bool TServicoCargaProduto::ImportaArquivoAliquota(const TArquivo* pArquivo) {
  const TImportadorCarga& validade = Importador("AliquotaValidade");
  // Taken once for the reply, so all rows with an unreadable date fall back to the same moment.
  const platform::TDateTime inicioCarga = GetDataParaInicioDaCarga();
  // Positional: the first six are read from the row and the last six are written for the validity.
  // Its key has the same name on both sides.
  static constexpr TMembrosAliquota kMembros{
      "AliquotaChave",          "AliquotaInicio",         "AliquotaFim",          "AliquotaValidadeChave",
      "AliquotaFonte",          "AliquotaVersao",         "AliquotaValidadeChave", "AliquotaValidadeFonte",
      "AliquotaValidadeVersao", "AliquotaValidadeInicio", "AliquotaValidadeFim",  "AliquotaValidadeId"};
  const auto adapta = [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // pIds[0] is the id found for the importer's first reference, here the state the rate belongs
    // to.
    return AdaptaAliquotaCarga(
        pLinha, pIds[0], kMembros, inicioCarga,
        [&](const std::string& pErro) { TrataInconsistencia(&pLinha, "Aliquota", pErro, 'R', kMembros.Chave); },
        [&](core::TJSONValue& pValidade) {
          // Stores the validity from the rate's own row, using the table, null columns and keys of
          // its own importer. A false result makes AdaptaAliquotaCarga refuse the rate.
          return ImportaJSON(std::string(validade.Tabela), std::string(validade.Tabela), std::string(validade.Nulos),
                             &pValidade, std::string(validade.Chave), std::string(validade.ChaveFalha));
        },
        [this](int64_t pUf, platform::TDateTime pInicio, platform::TDateTime pFim) {
          return RetornaAliquotaValidadeIBPT(pUf, pInicio, pFim);
        });
  };
  return ImportaArquivoGravadas("Aliquota", pArquivo, adapta);
}

// ---- the run's steps ----------------------------------------------------------------------

void RegistraEtapasCargaProduto() {
  using TEtapaProduto = bool (TServicoCargaProduto::*)();
  // The name is the one a step is registered under, and need not equal the method's:
  // ImportaCampanhaPromocaoGatilho runs ImportaCampanhaPromocaoGatilhoDaCarga.
  static const std::pair<const char*, TEtapaProduto> kEtapas[] = {
      {"ImportaProduto", &TServicoCargaProduto::ImportaProduto},
      {"ImportaProdutoFilial", &TServicoCargaProduto::ImportaProdutoFilial},
      {"ImportaKit", &TServicoCargaProduto::ImportaKit},
      {"ImportaEAN", &TServicoCargaProduto::ImportaEAN},
      {"ImportaLote", &TServicoCargaProduto::ImportaLote},
      {"ImportaSaldo", &TServicoCargaProduto::ImportaSaldo},
      {"ImportaEstoque", &TServicoCargaProduto::ImportaEstoque},
      {"ImportaClasse1", &TServicoCargaProduto::ImportaClasse1},
      {"ImportaClasse2", &TServicoCargaProduto::ImportaClasse2},
      {"ImportaClasse3", &TServicoCargaProduto::ImportaClasse3},
      {"ImportaClasse4", &TServicoCargaProduto::ImportaClasse4},
      {"ImportaDepartamento", &TServicoCargaProduto::ImportaDepartamento},
      {"ImportaAdicional", &TServicoCargaProduto::ImportaAdicional},
      {"ImportaAdicionalProduto", &TServicoCargaProduto::ImportaAdicionalProduto},
      {"ImportaGrupoImagem", &TServicoCargaProduto::ImportaGrupoImagem},
      {"ImportaUniaoDeGrades", &TServicoCargaProduto::ImportaUniaoDeGrades},
      {"ImportaImpostoUF", &TServicoCargaProduto::ImportaImpostoUF},
      {"ImportaImpostoCidade", &TServicoCargaProduto::ImportaImpostoCidade},
      {"ImportaAliquota", &TServicoCargaProduto::ImportaAliquota},
      {"ImportaTabelaPreco", &TServicoCargaProduto::ImportaTabelaPreco},
      {"ImportaPrecoTabelaPreco", &TServicoCargaProduto::ImportaPrecoTabelaPreco},
      {"ImportaPromocao", &TServicoCargaProduto::ImportaPromocao},
      {"ImportaCampanhaPromocao", &TServicoCargaProduto::ImportaCampanhaPromocao},
      {"ImportaCampanhaPromocaoGatilho", &TServicoCargaProduto::ImportaCampanhaPromocaoGatilhoDaCarga},
      {"ImportaGatilhoProduto", &TServicoCargaProduto::ImportaGatilhoProduto},
      {"ImportaGatilhoCliente", &TServicoCargaProduto::ImportaGatilhoCliente},
      {"ImportaGatilhoAplicacao", &TServicoCargaProduto::ImportaGatilhoAplicacao},
      {"ImportaCupomDesconto", &TServicoCargaProduto::ImportaCupomDesconto},
      {"ImportaCupomDescontoUso", &TServicoCargaProduto::ImportaCupomDescontoUso},
  };
  // The method pointer is copied into each lambda, which outlives this loop.
  for (const auto& [nome, etapa] : kEtapas)
    TServicoCargaPOS::RegistraEtapa(nome, [etapa = etapa](TServicoCargaPOS& pCarga) {
      // Each run of a step gets a new importer, so nothing kept in its fields passes to the next
      // step by itself. What has to carry over is copied in here or goes through
      // pCarga.FSessaoProduto.
      TServicoCargaProduto importador(nullptr, core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS());
      importador.SetEPrimeiraCarga(pCarga.EPrimeiraCarga());
      importador.SetCargaCompleta(pCarga.CargaCompleta());
      importador.SetGravarLogJSON(pCarga.GravarLogJSON());
      importador.FStatusAtivoProduto = pCarga.FStatusAtivoProduto;
      importador.FQuantidadeProdutos = static_cast<int32_t>(pCarga.FQuantidadeProdutos);
      // Declared after the importer, so it is destroyed before it, and it lasts for the whole
      // step.
      const TSessaoImportadorCarga sessao(importador, pCarga.FSessaoProduto);
      const bool resultado = (importador.*etapa)();
      // The count started from pCarga's value, so it adds up over the steps: 500 before and 200
      // rows in this one give 700. A step that throws leaves pCarga's count as it was.
      pCarga.FQuantidadeProdutos = importador.FQuantidadeProdutos;
      return resultado;
    });
  // Runs on the load itself, without an importer of its own, and reports true whenever the call
  // does not throw.
  TServicoCargaPOS::RegistraEtapa("ImportaInconsistencias", [](TServicoCargaPOS& pCarga) {
    pCarga.ImportaInconsistencias();
    return true;
  });
}

}  // namespace vx::dataload
