#pragma once
// The ids of the references of an older-schema column map's rows to other tables: looked up
// a JSON file at a time, and read ahead of each file on the reading thread of its answer.
#include "dataload/legacy/mapas_legado_dados.h"
#include "dataload/servico_carga_comum.h"  // the JSON rows, the connections and the hand-over

namespace vx::dataload {

// Each key of the rows' member of pConsulta, once, with its id in the lookup's table (none
// when not found). Empty keys, keys that hold the list separator and those pConhecida takes
// are left out. Raises on failure.
using TIdsLidosLegado = std::vector<std::pair<std::string, std::optional<int64_t>>>;
TIdsLidosLegado LeIdsConsultaLegado(core::TConexaoVexollPOSBancoDAO& pDB, const TConsultaLegado& pConsulta,
                                    const std::vector<core::TJSONValue*>& pLinhas,
                                    const std::function<bool(const std::string&)>& pConhecida = nullptr);

// The lookups of pMapa in other tables than its own, for each JSON file of an answer, read on
// the reading thread (TServicoCargaClass::FAoLerArquivo) on a connection of its own while
// the file before is written: those look-ups were most of what the writing thread waited
// for between two files. The first file is waited for anyway and is left to the writing
// thread, so that an answer of one file costs no connection more.
class TReferenciasAntecipadasLegado {
 public:
  TReferenciasAntecipadasLegado(const TMapaLegado& pMapa, const core::TCfgBancodeDados& pCfg);
  ~TReferenciasAntecipadasLegado();
  // Whether pMapa has a lookup in another table.
  static bool TemReferencias(const TMapaLegado& pMapa);
  // The reading thread, once per file in the files' order; never raises.
  void Le(core::TJSONValue& pLinhas);
  // The writing thread, once per file in the same order (pLinhas its object rows): by lookup
  // of the map, the keys read; none when the file was not read ahead.
  std::optional<std::vector<TIdsLidosLegado>> Toma(const std::vector<core::TJSONValue*>& pLinhas);

 private:
  const TMapaLegado& FMapa;
  const core::TCfgBancodeDados& FCfg;
  // The reading thread's.
  std::shared_ptr<core::TConexaoVexollPOSBancoDAO> FConexao;
  size_t FArquivos = 0;
  bool FFalhou = false;
  TAntecipacaoArquivosCarga<std::optional<std::vector<TIdsLidosLegado>>> FLidas;
};

}  // namespace vx::dataload
