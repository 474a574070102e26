// generated from the configuration record tables; edit their source, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json_util.h"

namespace vx::core {

class TCfgServicoImpressaoNFSe;

class TCfgReplicacaoCampos {
 public:
  int32_t Tempo = 0;
  int64_t IdConexao = 0;
  bool AtivaReplicacaoMatriz = false;
  bool AtivaReplicacaoVexollMonitor = false;
  bool ConfigurarServidorMidMatrizCentralizador = false;

 protected:
  std::string FHost;
  int32_t FPorta = 0;
};

class TCfgImportacaoCampos : public IPublishedProperties {
 public:
  bool Ativada = false;
  int32_t Tempo = 0;
  // Tempo, Ativada
  std::vector<TPropriedade> PublishedProperties() const override;
};

class TCfgImpCanSegCampos : public IPublishedProperties {
 public:
  bool Ativada = false;
  int32_t NumerodeVias = 0;
  int32_t Tempo = 0;
  // Tempo, NumerodeVias, Ativada
  std::vector<TPropriedade> PublishedProperties() const override;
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
  void SetObjImpressaoAutomatica(std::shared_ptr<TCfgServicoImpressaoNFSe> Value) { FImpressaoAutomatica = std::move(Value); }

 protected:
  std::shared_ptr<TCfgServicoImpressaoNFSe> FImpressaoAutomatica;
};

class TCfgIntegracaoCampos {
 public:
  bool Ativada = false;
  int32_t Tempo = 0;
  std::string ListaTabelas;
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

}  // namespace vx::core
