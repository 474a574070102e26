// generated from tools/gen/config_records/cfg_servicos.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record, and
// the tables of their JSON forms.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/json/json_campos.h"

namespace vx::core {

class TCfgReplicacao;
class TCfgImportacao;
class TCfgImpCanSeg;
class TCfgInutilizacao;
class TCfgServicoImpressaoNFe;
class TCfgServicoImpressaoCTe;
class TCfgServicoImpressaoMDFe;
class TCfgServicoNFSe;
class TCfgIntegracao;
class TCfgIntegracaoArquivo;
class TCfgBuscaDFe;
class TCfgVerificacaoCanceladas;
class TCfgServicoImpressaoNFSe;

class TCfgReplicacaoCampos {
 public:
  // The initialisers matter: a plain integer or bool member without one would be indeterminate in
  // a default-made record, while strings and shared pointers start out empty by themselves.
  int32_t Tempo = 0;
  int64_t IdConexao = 0;
  bool AtivaReplicacaoMatriz = false;
  bool AtivaReplicacaoVexollMonitor = false;
  bool ConfigurarServidorMidMatrizCentralizador = false;

 protected:
  // Protected, so outside code can't reach the host and port directly; a class derived from this
  // one has to offer the access.
  std::string FHost;
  int32_t FPorta = 0;
};

// The switch and Tempo are independent: setting Ativada to true leaves Tempo at 0 until it is set
// too. Several records below repeat this pair without a common base, so they are unrelated types
// and one can't be passed where another is expected.
class TCfgImportacaoCampos {
 public:
  bool Ativada = false;
  int32_t Tempo = 0;
};

class TCfgImpCanSegCampos {
 public:
  bool Ativada = false;
  int32_t NumerodeVias = 0;
  int32_t Tempo = 0;
};

class TCfgInutilizacaoCampos {
 public:
  bool Ativada = false;
  int32_t Tempo = 0;
};

class TCfgServicoImpressaoNFeCampos {
 public:
  bool Ativado = false;
  int32_t Tempo = 0;
};

class TCfgServicoImpressaoCTeCampos {
 public:
  bool Ativado = false;
  int32_t Tempo = 0;
};

class TCfgServicoImpressaoMDFeCampos {
 public:
  bool Ativado = false;
  int32_t Tempo = 0;
};

class TCfgServicoImpressaoNFSeCampos {
 public:
  bool Ativado = false;
  int32_t Tempo = 0;
};

class TCfgServicoNFSeCampos {
 public:
  bool Ativado = false;
  int32_t Tempo = 0;
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgServicoImpressaoNFSe> GetImpressaoAutomatica();
  // Passing null drops the held record, and the next GetImpressaoAutomatica then makes a fresh
  // one.
  void SetObjImpressaoAutomatica(std::shared_ptr<TCfgServicoImpressaoNFSe> Value) { FImpressaoAutomatica = std::move(Value); }

 protected:
  // The record's JSON table reaches these too.
  friend const TTabelaJSON<TCfgServicoNFSe>& TabelaJSON<TCfgServicoNFSe>();
  // Null until the getter or setter fills it. Copying the outer record copies just the pointer, so
  // both copies then share one print record and a change made through either shows in both.
  std::shared_ptr<TCfgServicoImpressaoNFSe> FImpressaoAutomatica;
};

class TCfgIntegracaoCampos {
 public:
  bool Ativada = false;
  int32_t Tempo = 0;
  std::string ListaTabelas;
  // A plain integer, so the type itself does not limit it to known codes.
  int32_t TipoTabelasIntegracao = 0;
  bool MovimentacaoApenasDiaAnterior = false;
};

class TCfgIntegracaoArquivoCampos {
 public:
  bool Ativada = false;
  int32_t Tempo = 0;
  std::string Path;
};

class TCfgBuscaDFeCampos {
 public:
  bool Ativada = false;
  int32_t Tempo = 0;
};

class TCfgVerificacaoCanceladasCampos {
 public:
  bool Ativada = false;
  int32_t Tempo = 0;
};

// The tables of the records' JSON forms (cfg_servicos_campos.cpp).
template <> const TTabelaJSON<TCfgReplicacao>& TabelaJSON<TCfgReplicacao>();
// Callers must see these declarations before they use a table; otherwise the call would implicitly
// instantiate the primary template, which conflicts with the specialization defined elsewhere.
template <> const TTabelaJSON<TCfgImportacao>& TabelaJSON<TCfgImportacao>();
template <> const TTabelaJSON<TCfgImpCanSeg>& TabelaJSON<TCfgImpCanSeg>();
template <> const TTabelaJSON<TCfgInutilizacao>& TabelaJSON<TCfgInutilizacao>();
template <> const TTabelaJSON<TCfgServicoImpressaoNFe>& TabelaJSON<TCfgServicoImpressaoNFe>();
template <> const TTabelaJSON<TCfgServicoImpressaoCTe>& TabelaJSON<TCfgServicoImpressaoCTe>();
template <> const TTabelaJSON<TCfgServicoImpressaoMDFe>& TabelaJSON<TCfgServicoImpressaoMDFe>();
template <> const TTabelaJSON<TCfgServicoNFSe>& TabelaJSON<TCfgServicoNFSe>();
template <> const TTabelaJSON<TCfgIntegracao>& TabelaJSON<TCfgIntegracao>();
template <> const TTabelaJSON<TCfgIntegracaoArquivo>& TabelaJSON<TCfgIntegracaoArquivo>();
template <> const TTabelaJSON<TCfgBuscaDFe>& TabelaJSON<TCfgBuscaDFe>();
template <> const TTabelaJSON<TCfgVerificacaoCanceladas>& TabelaJSON<TCfgVerificacaoCanceladas>();

}  // namespace vx::core
