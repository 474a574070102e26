// The ids of the references of the older schema's column maps, a JSON file at a time.
#include "dataload/legacy/referencias_legado.h"

#include <rapidjson/document.h>

#include <map>
#include <set>

#include "core/db/conexao_banco_dao.h"

namespace vx::dataload {

namespace {
// Keys bound as one text are separated by this character, which no key holds.
constexpr char kSeparadorChavesReferencia = '\x1f';
}  // namespace

// One query serves the whole file: the distinct keys travel as a single bound text that the
// database splits again. The result follows the sorted order of the set, not the order of the
// rows.
TIdsLidosLegado LeIdsConsultaLegado(core::TConexaoVexollPOSBancoDAO& pDB, const TConsultaLegado& pConsulta,
                                    const std::vector<core::TJSONValue*>& pLinhas,
                                    const std::function<bool(const std::string&)>& pConhecida) {
  TIdsLidosLegado lidos;
  std::set<std::string> novas;
  std::string chaves;
  const std::string membro(pConsulta.Membro);
  for (const auto* linha : pLinhas) {
    std::string chave = MembroTextoCarga(linha, membro);
    // A key holding the separator would be split into two wrong keys. A key skipped here is absent
    // from the result, unlike one that was looked up and not found.
    if (chave.empty() || chave.find(kSeparadorChavesReferencia) != std::string::npos ||
        (pConhecida && pConhecida(chave)) || novas.count(chave))
      continue;
    (chaves += chave) += kSeparadorChavesReferencia;
    // Moved only after the append above, which still needs the text.
    novas.insert(std::move(chave));
  }
  if (novas.empty()) return lidos;
  // Drops the last separator, which would add an empty element to the array: A, B and a second A
  // give "A\x1fB", split into {A, B}.
  chaves.pop_back();
  auto q = pDB.NewQuery();
  // chr(31) is kSeparadorChavesReferencia (0x1f); the two must change together.
  q->SQL().SetText("SELECT " + std::string(pConsulta.ColunaChave) + ", " + std::string(pConsulta.ColunaId) + " FROM " +
                   std::string(pConsulta.Tabela) + " WHERE " + std::string(pConsulta.ColunaChave) +
                   " = ANY(string_to_array(:chaves, chr(31)))");
  q->Params().ParamByName("chaves").SetAsString(chaves);
  std::map<std::string, int64_t> achadas;
  // A null id counts as not found, and of several rows with the same key the first one read wins.
  for (q->Open(); !q->Eof(); q->Next())
    if (!q->Fields(1).IsNull()) achadas.emplace(q->Fields(0).AsString(), q->Fields(1).AsLargeInt());
  lidos.reserve(novas.size());
  for (const auto& chave : novas) {
    const auto achada = achadas.find(chave);
    lidos.emplace_back(chave, achada == achadas.end() ? std::nullopt : std::optional<int64_t>(achada->second));
  }
  return lidos;
}

TReferenciasAntecipadasLegado::TReferenciasAntecipadasLegado(const TMapaLegado& pMapa,
                                                             const core::TCfgBancodeDados& pCfg)
    : FMapa(pMapa), FCfg(pCfg) {}

TReferenciasAntecipadasLegado::~TReferenciasAntecipadasLegado() = default;

bool TReferenciasAntecipadasLegado::TemReferencias(const TMapaLegado& pMapa) {
  for (uint16_t r = 0; r < pMapa.Consultas; ++r)
    if (kConsultasLegado[pMapa.PrimeiraConsulta + r].Tabela != pMapa.Tabela) return true;
  return false;
}

void TReferenciasAntecipadasLegado::Le(core::TJSONValue& pLinhas) {
  std::vector<core::TJSONValue*> linhas;
  for (auto& l : pLinhas.GetArray())
    if (l.IsObject()) linhas.push_back(&l);
  std::optional<std::vector<TIdsLidosLegado>> lidas;
  // The counter comes first in the test so that it advances for every file; the first sees 0 and
  // is not read. After one failure no later file is read ahead.
  if (FArquivos++ > 0 && !FFalhou) {
    try {
      // One slot per lookup, so that index r matches the map's lookup r; a lookup in the map's own
      // table leaves its slot empty.
      std::vector<TIdsLidosLegado> porConsulta(FMapa.Consultas);
      for (uint16_t r = 0; r < FMapa.Consultas; ++r) {
        const TConsultaLegado& c = kConsultasLegado[FMapa.PrimeiraConsulta + r];
        if (c.Tabela == FMapa.Tabela) continue;
        if (!FConexao) {
          FConexao = NovaConexaoCarga(FCfg);
          PlanosGenericosCarga(*FConexao);
        }
        porConsulta[r] = LeIdsConsultaLegado(*FConexao, c, linhas);
      }
      // Reached only when every lookup succeeded, so a partial read is never handed over.
      lidas = std::move(porConsulta);
    } catch (const std::exception&) {
      // The writing thread looks them up itself, and reports what is wrong.
      FFalhou = true;
      FConexao.reset();
    }
  }
  // Posted for every file, even when nothing was read, under the address of its first object row,
  // which Toma passes too.
  FLidas.Poe(linhas.empty() ? nullptr : linhas.front(), std::move(lidas));
}

std::optional<std::vector<TIdsLidosLegado>> TReferenciasAntecipadasLegado::Toma(
    const std::vector<core::TJSONValue*>& pLinhas) {
  auto lidas = FLidas.Toma(pLinhas.empty() ? nullptr : pLinhas.front());
  // Either level may be empty, the hand-over's or the one Le posted; both come out as none.
  return lidas ? std::move(*lidas) : std::nullopt;
}

}  // namespace vx::dataload
