// generated from tools/gen/config_records/cfg_impressao.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record, and
// the tables of their JSON forms.
#include <cstdint>
#include <string>

#include "core/json/json_campos.h"
#include "enums/enums_printer_codes.h"

namespace vx::core {

// These classes are defined in cfg_impressao.h, which includes this header and derives them from
// the bases below. Declaring them here breaks that circle: the table declarations at the end only
// name them as template arguments, for which an incomplete type is enough.
class TCfgImpressaoNFe;
class TCfgImpressaoNFSe;
class TCfgImpressaoCTe;
class TCfgImpressaoMDFe;
class TCfgBoleto;

class TCfgImpressaoNFeCampos {
 public:
  // The empty braces give the enumeration its zero value; without them the field of a new record
  // would be indeterminate.
  enums::TEnumTipoImpressao TipoImpressao = {};
  std::string LogoMarca;
  std::string Impressora;
  std::string ImpressoraOrdemSeparacao;
  std::string PathPDF;
  // Margins are kept as text, exactly as the JSON table passes them, with no unit or range
  // enforced here.
  std::string MargemEsquerda;
  std::string MargemDireita;
  // A record built in code starts with 0 copies; the default of 1 belongs to the JSON table and
  // does not apply to it.
  int32_t NumeroVias = 0;
  std::string MargemSuperior;
  std::string MargemInferior;
  bool UsaCodigoEan = false;
  bool ImprimeTotalLiquido = false;
  std::string WebSite;
  enums::TEnumPosicaoReciboDanfe PosicaoReciboDanfe = {};
  bool ImprimeDetalhamentoEspecifico = false;
  // Empty in a new record. The standard template path comes from the JSON table, so code that
  // builds a record itself must set it or call LayoutDANFEPadrao.
  std::string LayoutDANFE;
  bool ImprimeLogoExpandida = false;
};

class TCfgImpressaoNFSeCampos {
 public:
  std::string LogoMarcaPrefeitura;
  std::string LogoMarcaPrestador;
  enums::TEnumTipoImpressao TipoImpressao = {};
  std::string MargemEsquerda;
  std::string MargemDireita;
  int32_t NumeroVias = 0;
  std::string PathPDF;
  std::string WebSite;
  std::string MargemSuperior;
  std::string MargemInferior;
  std::string Impressora;
  // Starts true, unlike the flags of the NF-e record, so code that wants it off has to clear it.
  bool ImprimeCanhoto = true;
  std::string LayoutDANFSE;
};

class TCfgImpressaoCTeCampos {
 public:
  enums::TEnumTipoImpressao TipoImpressao = {};
  std::string LogoMarca;
  std::string Impressora;
  std::string PathPDF;
  std::string MargemEsquerda;
  std::string MargemDireita;
  int32_t NumeroVias = 0;
  std::string MargemSuperior;
  std::string MargemInferior;
  std::string WebSite;
  enums::TEnumPosicaoReciboDacte PosicaoReciboDacte = {};
};

class TCfgImpressaoMDFeCampos {
 public:
  enums::TEnumTipoImpressao TipoImpressao = {};
  std::string LogoMarca;
  std::string Impressora;
  std::string PathPDF;
  std::string MargemEsquerda;
  std::string MargemDireita;
  int32_t NumeroVias = 0;
  std::string MargemSuperior;
  std::string MargemInferior;
  std::string WebSite;
};

class TCfgBoletoCampos {
 public:
  std::string Impressora;
  // Repeated as the default in the JSON table; keep both values equal.
  bool LogoColorido = true;
};

// The tables of the records' JSON forms (cfg_impressao_campos.cpp).
template <> const TTabelaJSON<TCfgImpressaoNFe>& TabelaJSON<TCfgImpressaoNFe>();
// An explicit specialisation must be declared before any use that would instantiate the general
// template, so code that reads or writes these records needs these declarations in view.
template <> const TTabelaJSON<TCfgImpressaoNFSe>& TabelaJSON<TCfgImpressaoNFSe>();
template <> const TTabelaJSON<TCfgImpressaoCTe>& TabelaJSON<TCfgImpressaoCTe>();
template <> const TTabelaJSON<TCfgImpressaoMDFe>& TabelaJSON<TCfgImpressaoMDFe>();
template <> const TTabelaJSON<TCfgBoleto>& TabelaJSON<TCfgBoleto>();

}  // namespace vx::core
