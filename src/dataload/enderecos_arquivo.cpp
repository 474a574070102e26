/*
 * Turns the keys in an address file's rows into ids by querying whole lists at once and answering
 * each row from memory. Le gathers the distinct keys of the rows, reads participants and cities,
 * then the city codes, and last the addresses, because that query needs the participants' ids. The
 * look-up methods then search the maps Le filled and call the caller's own query when a map has no
 * entry. City data, codes and Referencia's ids last from file to file, while participants and
 * addresses are replaced at each Le. TNumeracaoEnderecosArquivo sits on top and adds the ids it
 * has already given out, which take precedence over anything read.
 */
#include "dataload/enderecos_arquivo.h"

#include <climits>
#include <set>
#include <utility>

#include "core/db/conexao_banco_dao.h"
#include "core/functions.h"
#include "dataload/servico_carga_comum.h"

namespace vx::dataload {

namespace {

// Hex 1f is 31, the chr(31) by which the statements split their lists and join their composite
// keys; changing one side alone would make every composite key miss.
constexpr char kSeparador = '\x1f';

// Puts a separator after each value and drops the last one, so "A" and "B" become A, separator, B.
// A trailing separator would give string_to_array one more, empty element.
std::string Lista(const std::vector<std::string>& pValores) {
  std::string lista;
  for (const auto& v : pValores) (lista += v) += kSeparador;
  if (!lista.empty()) lista.pop_back();
  return lista;
}

// A value holding the separator would be split in two by the database and, in statements that take
// two parallel lists, would pair every later element with the wrong partner.
bool Listavel(const std::string& pTexto) { return pTexto.find(kSeparador) == std::string::npos; }

// The (key, lowest id, count) rows of pSQL into pIds: a key of one row only.
void LeUnicos(core::TConexaoVexollPOSBancoDAO& pDB, std::string_view pSQL,
              const std::vector<std::pair<const char*, std::string>>& pParametros,
              std::unordered_map<std::string, std::optional<int64_t>>& pIds) {
  // Columns are read by position: 0 is the key as text, 1 the lowest id, 2 the count. Both
  // schemas' statements must keep this order, whatever their column names.
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pSQL));
  for (const auto& [nome, valor] : pParametros) q->Params().ParamByName(nome).SetAsString(valor);
  for (q->Open(); !q->Eof(); q->Next()) {
    if (q->Fields(2).AsLargeInt() != 1) continue;
    pIds[q->Fields(0).AsString()] =
        q->Fields(1).IsNull() ? std::nullopt : std::optional<int64_t>(q->Fields(1).AsLargeInt());
  }
}

// The (id, value) rows of pSQL into pValores; pValor reads the value.
void LeValores(core::TConexaoVexollPOSBancoDAO& pDB, std::string_view pSQL, const std::vector<std::string>& pIds,
               std::unordered_map<int64_t, int64_t>& pValores,
               const std::function<int64_t(core::TDBQuery&)>& pValor) {
  // With no ids there is nothing to ask, so the statement is not sent.
  if (pIds.empty()) return;
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pSQL));
  q->Params().ParamByName("ids").SetAsString(Lista(pIds));
  for (q->Open(); !q->Eof(); q->Next()) pValores[q->Fields(0).AsLargeInt()] = pValor(*q);
  // Ids that gave no row are stored as 0, so a later look-up finds an answer instead of querying
  // again. try_emplace leaves the values just read untouched.
  for (const auto& id : pIds) pValores.try_emplace(std::stoll(id), 0);
}

}  // namespace

// The addresses already there and each participant's highest id are looked up key by key (a
// lateral join, a sub-select): the step fills the table it reads, its statistics lag behind,
// and a join over the whole list then reads the whole table for every file.
const TNomesEnderecoArquivo kEnderecosNovoPOS{
    "ParticipanteChave", "EnderecoCidadeChave", "EnderecoCidadeNome", "EnderecoCidadeUnidadeFederativaSigla",
    "EnderecoChave", "EnderecoInclusaoLocal", "EnderecoInclusaoId",
    "SELECT ParticipanteChave, min(ParticipanteId), count(*) FROM Participante "
    "WHERE ParticipanteChave = ANY(string_to_array(:chaves, chr(31))) GROUP BY ParticipanteChave",
    "SELECT CidadeChave, min(CidadeId), count(*) FROM Cidade "
    "WHERE CidadeChave = ANY(string_to_array(:chaves, chr(31))) GROUP BY CidadeChave",
    "SELECT k.nome || chr(31) || k.uf, min(c.CidadeId), count(*) "
    "FROM unnest(string_to_array(:nomes, chr(31)), string_to_array(:ufs, chr(31))) AS k(nome, uf) "
    "JOIN Cidade c ON upper(c.CidadeNome) = k.nome "
    "LEFT JOIN UnidadeFederativa u ON u.UnidadeFederativaId = c.CidadeUnidadeFederativaId "
    "WHERE u.UnidadeFederativaSigla = k.uf GROUP BY k.nome, k.uf",
    "SELECT CidadeId, CidadeCodigoIBGE::text FROM Cidade WHERE CidadeId = ANY(string_to_array(:ids, chr(31))::bigint[])",
    "SELECT k.participante::text || chr(31) || k.chave, x.id, x.n "
    "FROM unnest(string_to_array(:ids, chr(31))::bigint[], string_to_array(:chaves, chr(31))) AS k(participante, chave) "
    "CROSS JOIN LATERAL (SELECT min(EnderecoId) AS id, count(*) AS n FROM Endereco "
    "  WHERE ParticipanteId = k.participante AND EnderecoChave = k.chave) x WHERE x.n > 0",
    "SELECT k.id, (SELECT max(EnderecoId) FROM Endereco WHERE ParticipanteId = k.id) "
    "FROM unnest(string_to_array(:ids, chr(31))::bigint[]) AS k(id)",
    "SELECT MAX(EnderecoId) AS id FROM Endereco WHERE ParticipanteId = :par_id",
    "SELECT cid.CidadeId AS cid_id FROM Cidade cid "
    "LEFT JOIN UnidadeFederativa und ON und.UnidadeFederativaId = cid.CidadeUnidadeFederativaId "
    "WHERE und.UnidadeFederativaSigla = :uf AND upper(cid.CidadeNome) = :nome",
    "SELECT CidadeCodigoIBGE FROM Cidade WHERE CidadeId = :cid_id",
    "SELECT EnderecoDocumento FROM Endereco WHERE ParticipanteId = :par_id AND EnderecoChave = :chave",
    "UPDATE Endereco SET EnderecoChave = :chave WHERE EnderecoInclusaoId = :inclusao "
    "AND EnderecoInclusaoLocal = :local AND ParticipanteId = :par_id",
    "EnderecoDocumento"};

// The values fill the struct by position, so they must follow the order of its fields: seven row
// members, six whole-file statements, five single-row statements, then the document's member. All
// are string views, so two swapped entries would still compile.
const TNomesEnderecoArquivo kEnderecosLegado{
    "Par_Chave", "End_CidChave", "End_Cidade", "End_UF", "End_Chave", "End_LocalInclusao", "End_IdInclusao",
    "SELECT par_chave, min(par_id), count(*) FROM participante "
    "WHERE par_chave = ANY(string_to_array(:chaves, chr(31))) GROUP BY par_chave",
    "SELECT cid_chave, min(cid_id), count(*) FROM cidade "
    "WHERE cid_chave = ANY(string_to_array(:chaves, chr(31))) GROUP BY cid_chave",
    "SELECT k.nome || chr(31) || k.uf, min(cidade.cid_id), count(*) "
    "FROM unnest(string_to_array(:nomes, chr(31)), string_to_array(:ufs, chr(31))) AS k(nome, uf) "
    "JOIN cidade ON upper(cidade.cid_nome) = k.nome "
    "LEFT JOIN unidadefederativa ON unidadefederativa.uf_id = cidade.cid_ufid "
    "WHERE unidadefederativa.uf_sigla = k.uf GROUP BY k.nome, k.uf",
    "SELECT cid_id, cid_codigoibge::text FROM cidade WHERE cid_id = ANY(string_to_array(:ids, chr(31))::bigint[])",
    "SELECT k.participante::text || chr(31) || k.chave, x.id, x.n "
    "FROM unnest(string_to_array(:ids, chr(31))::bigint[], string_to_array(:chaves, chr(31))) AS k(participante, chave) "
    "CROSS JOIN LATERAL (SELECT min(end_id) AS id, count(*) AS n FROM endereco "
    "  WHERE par_id = k.participante AND end_chave = k.chave) x WHERE x.n > 0",
    "SELECT k.id, (SELECT max(end_id) FROM endereco WHERE par_id = k.id) "
    "FROM unnest(string_to_array(:ids, chr(31))::bigint[]) AS k(id)",
    "SELECT MAX(end_id) AS id FROM endereco WHERE par_id = :par_id",
    "SELECT cid.cid_id FROM cidade cid LEFT JOIN unidadefederativa und ON und.uf_id = cid.cid_ufid "
    "WHERE und.uf_sigla = :uf AND upper(cid.cid_nome) = :nome",
    "SELECT cid_codigoibge FROM cidade WHERE cid_id = :cid_id",
    "SELECT End_Documento FROM endereco WHERE par_id = :par_id AND end_chave = :chave",
    "UPDATE endereco SET end_chave = :chave WHERE end_idinclusao = :inclusao "
    "AND end_localinclusao = :local AND par_id = :par_id",
    "End_Documento"};

TIdsArquivoEndereco::TIdsArquivoEndereco(const TNomesEnderecoArquivo& pNomes,
                                         std::function<std::string(const std::string&)> pMaiusculas)
    : FNomes(pNomes), FMaiusculas(std::move(pMaiusculas)) {}

// Builds the key under which Le stores a city by name and CidadePeloNome finds it again, such as
// "CAMPINAS", separator, "SP". Only the name is upper-cased; the state is compared as it comes. An
// empty result means the pair cannot be listed, and the row then makes its own query.
std::string TIdsArquivoEndereco::ChaveNome(const core::TJSONValue& pLinha) const {
  const std::string nome = FMaiusculas(MembroTextoCarga(&pLinha, std::string(FNomes.MembroNomeCidade)));
  const std::string uf = MembroTextoCarga(&pLinha, std::string(FNomes.MembroUF));
  if (nome.empty() || uf.empty() || !Listavel(nome) || !Listavel(uf)) return "";
  return nome + kSeparador + uf;
}

void TIdsArquivoEndereco::Le(core::TConexaoVexollPOSBancoDAO& pDB, const std::vector<core::TJSONValue*>& pLinhas,
                             const std::function<bool(int64_t, const std::string&)>& pNumerado,
                             const std::function<bool(int64_t)>& pComProximo) {
  // Only the file's own data is dropped. The city maps stay, and the loop below leaves out the
  // keys they already hold.
  FParticipantes.clear();
  FEnderecos.clear();
  FMaiores.clear();
  FEnderecosLidos = false;
  // Sets, so that a key repeated over many rows is sent once.
  std::set<std::string> participantes, cidades, nomes;
  bool renomeia = false;
  for (const auto* linha : pLinhas) {
    const std::string participante = MembroTextoCarga(linha, std::string(FNomes.MembroParticipante));
    if (!participante.empty() && Listavel(participante)) participantes.insert(participante);
    const std::string cidade = MembroTextoCarga(linha, std::string(FNomes.MembroCidade));
    if (!cidade.empty() && Listavel(cidade) && !FCidades.count(cidade)) cidades.insert(cidade);
    if (const std::string nome = ChaveNome(*linha); !nome.empty() && !FCidadesPeloNome.count(nome)) nomes.insert(nome);
    // One row with both a local and a nonzero inclusion id is enough to hold back the address
    // reading for the whole file.
    renomeia = renomeia || (!MembroTextoCarga(linha, std::string(FNomes.MembroLocal)).empty() &&
                            InteiroMembroCarga(*linha, std::string(FNomes.MembroInclusao)) != 0);
  }
  // Gives every requested key that has no entry yet an empty one. Achado tells the two apart: an
  // empty entry answers 0 without a query, a missing one sends the row to its own query.
  const auto naoAchados = [](const std::set<std::string>& pChaves, TIds& pIds) {
    for (const auto& c : pChaves) pIds.try_emplace(c, std::nullopt);
  };
  try {
    if (!participantes.empty())
      LeUnicos(pDB, FNomes.Participantes, {{"chaves", Lista({participantes.begin(), participantes.end()})}},
               FParticipantes);
    naoAchados(participantes, FParticipantes);
    if (!cidades.empty()) {
      LeUnicos(pDB, FNomes.Cidades, {{"chaves", Lista({cidades.begin(), cidades.end()})}}, FCidades);
      naoAchados(cidades, FCidades);
    }
    if (!nomes.empty()) {
      std::vector<std::string> n, u;
      for (const auto& c : nomes) {
        // ChaveNome refuses parts that hold the separator, so each key has exactly one and the
        // first found is the right place to cut. Both lists grow together, because unnest pairs
        // names and states by position.
        n.push_back(c.substr(0, c.find(kSeparador)));
        u.push_back(c.substr(c.find(kSeparador) + 1));
      }
      LeUnicos(pDB, FNomes.CidadesPeloNome, {{"nomes", Lista(n)}, {"ufs", Lista(u)}}, FCidadesPeloNome);
      naoAchados(nomes, FCidadesPeloNome);
    }
    // The codes of the cities found, and of the city that stands for none.
    std::set<int64_t> semCodigo;
    // City 1 is requested even when no row of the file led to it.
    if (!FCodigosIBGE.count(1)) semCodigo.insert(1);
    // Goes over cities of earlier files too, but those whose code is known are skipped. Ids
    // outside 1 to INT32_MAX are not requested, so CodigoIBGE falls back to the caller's query for
    // them.
    for (const TIds* ids : {&FCidades, &FCidadesPeloNome})
      for (const auto& [chave, id] : *ids)
        if (id && *id > 0 && *id <= INT32_MAX && !FCodigosIBGE.count(*id)) semCodigo.insert(*id);
    std::vector<std::string> codigos;
    for (const int64_t id : semCodigo) codigos.push_back(std::to_string(id));
    // The code arrives as text; a null or one that is not a whole number counts as 0.
    LeValores(pDB, FNomes.CodigosIBGE, codigos, FCodigosIBGE, [](core::TDBQuery& q) -> int64_t {
      int64_t codigo = 0;
      return !q.Fields(1).IsNull() && core::TryStrToInt64(core::Trim(q.Fields(1).AsString()), codigo) ? codigo : 0;
    });
    // Participants, cities and codes stay usable. FEnderecosLidos is still false, so Endereco and
    // PrimeiroNovo query for each row and see the renamed keys.
    if (renomeia) return;
    // The addresses of the participants and keys not met in an earlier file of the answer.
    std::set<std::pair<int64_t, std::string>> pares;
    // Participants whose highest id must be read. One whose next id is already being counted is
    // left out, since the database may not show the addresses numbered so far.
    std::set<int64_t> semProximo;
    for (const auto* linha : pLinhas) {
      const auto p = FParticipantes.find(MembroTextoCarga(linha, std::string(FNomes.MembroParticipante)));
      // A participant that was not found, or whose id does not fit 32 bits, has no address to look
      // for here.
      if (p == FParticipantes.end() || !p->second || *p->second <= 0 || *p->second > INT32_MAX) continue;
      const std::string chave = MembroTextoCarga(linha, std::string(FNomes.MembroChave));
      // Blank keys and keys with the separator never enter FEnderecos, so Endereco passes them to
      // the caller's query.
      if (core::Trim(chave).empty() || !Listavel(chave) || pNumerado(*p->second, chave)) continue;
      pares.emplace(*p->second, chave);
      if (!pComProximo(*p->second)) semProximo.insert(*p->second);
    }
    if (!pares.empty()) {
      std::vector<std::string> ids, chaves;
      for (const auto& [id, chave] : pares) {
        ids.push_back(std::to_string(id));
        chaves.push_back(chave);
        // Every pair starts as not found and the rows read below overwrite it. The text must match
        // what the statement builds: participant 57 with key "A" is "57", separator, "A" on both
        // sides.
        FEnderecos.try_emplace(std::to_string(id) + kSeparador + chave, std::nullopt);
      }
      TIds achados;
      LeUnicos(pDB, FNomes.Enderecos, {{"ids", Lista(ids)}, {"chaves", Lista(chaves)}}, achados);
      for (auto& [chave, id] : achados) FEnderecos[chave] = id;
    }
    std::vector<std::string> maiores;
    for (const int64_t id : semProximo) maiores.push_back(std::to_string(id));
    LeValores(pDB, FNomes.Maiores, maiores, FMaiores,
              [](core::TDBQuery& q) -> int64_t { return q.Fields(1).IsNull() ? 0 : q.Fields(1).AsLargeInt(); });
    // Set last, once both the addresses and the highest ids are in; an error in either query
    // leaves it false.
    FEnderecosLidos = true;
  } catch (const std::exception&) {
    // The error goes no further: with the maps empty, each look-up calls its pConsulta. The codes
    // already read and Referencia's ids are kept, as each entry is complete in itself.
    FParticipantes.clear();
    FEnderecos.clear();
    FMaiores.clear();
    FCidades.clear();
    FCidadesPeloNome.clear();
    FEnderecosLidos = false;
  }
}

// The member's name is part of the cache key, so equal values in two members do not share an id.
// An empty value is not cached and goes to pConsulta each time, and so does a key whose answer was
// 0, which lets a later row succeed.
int64_t TIdsArquivoEndereco::Referencia(const core::TJSONValue& pLinha, std::string_view pMembro,
                                        const std::function<int64_t()>& pConsulta) {
  const std::string valor = MembroTextoCarga(&pLinha, std::string(pMembro));
  if (valor.empty()) return pConsulta();
  std::string chave(pMembro);
  (chave += kSeparador) += valor;
  if (const auto achado = FReferencias.find(chave); achado != FReferencias.end()) return achado->second;
  const int64_t id = pConsulta();
  if (id != 0) FReferencias.emplace(std::move(chave), id);
  return id;
}

// Three outcomes: no entry calls pConsulta, an empty entry gives 0, and a filled one gives its id.
int64_t TIdsArquivoEndereco::Achado(const TIds& pIds, const std::string& pChave,
                                    const std::function<int64_t()>& pConsulta) {
  const auto achado = pIds.find(pChave);
  if (achado == pIds.end()) return pConsulta();
  return achado->second.value_or(0);
}

// A row without a participant key was never listed, so it ends in pConsulta.
int64_t TIdsArquivoEndereco::Participante(const core::TJSONValue& pLinha,
                                          const std::function<int64_t()>& pConsulta) const {
  return Achado(FParticipantes, MembroTextoCarga(&pLinha, std::string(FNomes.MembroParticipante)), pConsulta);
}

int64_t TIdsArquivoEndereco::Cidade(const core::TJSONValue& pLinha, const std::function<int64_t()>& pConsulta) const {
  return Achado(FCidades, MembroTextoCarga(&pLinha, std::string(FNomes.MembroCidade)), pConsulta);
}

// The key must come from ChaveNome, as in Le, or the same city would be stored and sought under
// different texts.
int64_t TIdsArquivoEndereco::CidadePeloNome(const core::TJSONValue& pLinha,
                                            const std::function<int64_t()>& pConsulta) const {
  const std::string chave = ChaveNome(pLinha);
  return chave.empty() ? pConsulta() : Achado(FCidadesPeloNome, chave, pConsulta);
}

// A stored 0 is an answer too and does not lead to another query.
int64_t TIdsArquivoEndereco::CodigoIBGE(int64_t pCidade, const std::function<int64_t()>& pConsulta) const {
  const auto achado = FCodigosIBGE.find(pCidade);
  return achado == FCodigosIBGE.end() ? pConsulta() : achado->second;
}

int64_t TIdsArquivoEndereco::Endereco(int64_t pParticipante, const std::string& pChave,
                                      const std::function<int64_t()>& pConsulta) const {
  if (!FEnderecosLidos) return pConsulta();
  return Achado(FEnderecos, std::to_string(pParticipante) + kSeparador + pChave, pConsulta);
}

// A highest id of 250 gives 251, and 0, meaning no address, gives 101. pConsulta's result is
// returned as it is, so it must already be the first free id and not the highest one.
int64_t TIdsArquivoEndereco::PrimeiroNovo(int64_t pParticipante, const std::function<int64_t()>& pConsulta) const {
  const auto achado = FEnderecosLidos ? FMaiores.find(pParticipante) : FMaiores.end();
  if (achado == FMaiores.end()) return pConsulta();
  return achado->second > 0 ? achado->second + 1 : 101;
}

TNumeracaoEnderecosArquivo::TNumeracaoEnderecosArquivo(const TNomesEnderecoArquivo& pNomes)
    : FLidos(pNomes, [](const std::string& pNome) { return core::UpperCase(pNome); }) {}

// The two tests look at the ids given since this object was created, so a later file reads only
// the pairs and participants not yet numbered.
void TNumeracaoEnderecosArquivo::Le(core::TConexaoVexollPOSBancoDAO& pDB,
                                    const std::vector<core::TJSONValue*>& pLinhas) {
  FLidos.Le(
      pDB, pLinhas, [&](int64_t p, const std::string& c) { return FIdsDoArquivo.count({p, c}) > 0; },
      [&](int64_t p) { return FProximoId.count(p) > 0; });
}

// For a participant whose highest stored id is 250, new keys "A" and "B" get 251 and 252, and "A"
// met again, even in a later file, gets 251.
int64_t TNumeracaoEnderecosArquivo::Id(int64_t pParticipante, const std::string& pChave,
                                       const std::function<int64_t()>& pEndereco,
                                       const std::function<int64_t()>& pMaior) {
  // Must come before the stored look-up: Le leaves numbered keys out, and the query behind it
  // might not see them yet and lead to a second id for the same address.
  const auto doArquivo = FIdsDoArquivo.find({pParticipante, pChave});
  if (doArquivo != FIdsDoArquivo.end()) return doArquivo->second;
  int64_t id = FLidos.Endereco(pParticipante, pChave, pEndereco);
  // 0 means no stored address. The first free id is asked for once per participant, at its first
  // new address; from then on the counter alone decides.
  if (id == 0) {
    auto proximo = FProximoId.find(pParticipante);
    if (proximo == FProximoId.end())
      proximo = FProximoId.emplace(pParticipante, FLidos.PrimeiroNovo(pParticipante, pMaior)).first;
    // Takes the current number and leaves the next one in the map for the following new address.
    id = proximo->second++;
  }
  // Stored ids are remembered as well as new ones, so the next Le skips this pair.
  FIdsDoArquivo.emplace(std::make_pair(pParticipante, pChave), id);
  return id;
}

}  // namespace vx::dataload
