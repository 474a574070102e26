// generated from tools/gen/config_records/cfg_equipamentos.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record, and
// the tables of their JSON forms.
#include <cstdint>
#include <string>

#include "core/json/json_campos.h"
#include "enums/enums_device_codes.h"
#include "enums/enums_document_states.h"
#include "enums/enums_printer_codes.h"
#include "platform/currency.h"

namespace vx::core {

class TImpressora;
class TCfgSAT;
class TCfgProxy;

class TImpressoraCampos {
 public:
  std::string Nome;
  enums::TEnumTipoComunicacaoImpressora Tipo = {};
  int32_t Velocidade = 0;
  int32_t Temperatura = 0;
  std::string Porta;
  enums::TEnumDPIImpressora DPI = {};
  bool Ativo = true;
  enums::TEnumUnidadeImpressora Unidade = {};
};

class TCfgDeviceCampos {
 public:
  std::string ArqLOG;
  std::string Porta;
  int32_t Baud = 0;
  int32_t SendBytesInterval = 0;
  int32_t MaxBandwidth = 0;
  enums::TEnumSerialParity Parity = {};
  enums::TEnumHandShake HandShake = {};
  enums::TEnumSerialStop Stop = {};
  bool SoftFlow = false;
  int32_t SendBytesCount = 0;
  int32_t Data = 0;
  bool HardFlow = false;

 protected:
  int32_t FTimeOut = 0;
};

class TCfgSATCampos {
 public:
  int32_t PaginaCodigoUTF8 = 0;
  platform::Currency VersaoLayout;
  enums::TEnumAcessoDLL AcessoDLL = {};
  std::string CodigoAtivacao;
  bool UsaUTF8 = false;
  std::string LocalDLL;
  bool Ativo = false;
  int32_t NumeroSerie = 0;
  std::string AssinaturaAC;
  enums::TEnumTipoSAT TipoSAT = {};
};

class TCfgProxyCampos {
 public:
  std::string Senha;
  std::string Host;
  int32_t Porta = 0;
  std::string Usuario;
};

// The tables of the records' JSON forms (cfg_equipamentos_campos.cpp).
template <> const TTabelaJSON<TImpressora>& TabelaJSON<TImpressora>();
template <> const TTabelaJSON<TCfgSAT>& TabelaJSON<TCfgSAT>();
template <> const TTabelaJSON<TCfgProxy>& TabelaJSON<TCfgProxy>();

}  // namespace vx::core
