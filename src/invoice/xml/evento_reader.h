#pragma once
// Reads the event XML the POS sends for printing: the processed event (procEventoNFe), the
// request (envEvento), the authority's answer (retEnvEvento) and the bare event (evento).
#include <cstdint>
#include <string>

#include "invoice/model/evento_modelo.h"
#include "invoice/model/proc_nfe_dados.h"

namespace vx::invoice::evento {

class TRetInfEventoCollectionItem {
 public:
  TRetInfEvento RetInfEvento;
};

class TRetInfEventoCollection : public TColecao<TRetInfEventoCollectionItem> {};

class TRetEventoNFe {
 public:
  int64_t idLote = 0;
  std::string versao;
  TdfeTipoAmbiente tpAmb{};
  std::string verAplic;
  int32_t cStat = 0;
  int32_t cOrgao = 0;
  std::string xMotivo;
  TRetInfEventoCollection retEvento;
  TInfEvento InfEvento;
  TSignatureValores signature;
  std::string XML;
  std::string XmlRetorno;

  // Reads XmlRetorno; false for an empty or unreadable text, keeping what was read until then.
  bool LerXml();
};

}  // namespace vx::invoice::evento
