#pragma once
// The SOAP copies of the load status and of the failed-record report (the data-load SOAP
// service answers them). Members are the SOAP elements in order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dataload/situacao_importacao.h"
#include "platform/soap/types.h"

namespace vx::dataload {

// Every field of the item but its complementary description (already part of DescricaoTabela).
struct TSituacaoImportacaoItemRemoto {
  std::string Tabela;
  std::string DescricaoTabela;
  int64_t TotalRegistrosImportados = 0;
  int64_t TotalRegistrosImportar = 0;
  int64_t TotalInconsistencias = 0;
  int64_t NumeroRegistrosImportados = 0;
  int64_t NumeroInconsistencias = 0;
  std::string HoraInicioConsulta;
  std::string HoraTerminoConsulta;
  std::string HoraInicioImportacao;
  std::string HoraTerminoImportacao;
  bool StatusConclusao = false;
  std::string MensagemErro;

  TSituacaoImportacaoItemRemoto() = default;
  explicit TSituacaoImportacaoItemRemoto(const TSituacaoImportacaoItem& pSituacaoImportacaoItem);

 private:
  friend struct TSituacaoImportacaoRemoto;
  struct TSobTrava {};
  TSituacaoImportacaoItemRemoto(const TSituacaoImportacaoItem& pItem, TSobTrava);
};
VX_SOAP_CLASS(TSituacaoImportacaoItemRemoto, "VXUCargaVexollPOSWSIntf", Tabela, DescricaoTabela,
              TotalRegistrosImportados, TotalRegistrosImportar, TotalInconsistencias, NumeroRegistrosImportados,
              NumeroInconsistencias, HoraInicioConsulta, HoraTerminoConsulta, HoraInicioImportacao,
              HoraTerminoImportacao, StatusConclusao, MensagemErro)
using TSituacaoImportacaoItemRemotoArray = std::vector<std::shared_ptr<TSituacaoImportacaoItemRemoto>>;

// The status at one moment, its items in list order; the last error is not copied.
struct TSituacaoImportacaoRemoto {
  TSituacaoImportacaoItemRemotoArray SituacaoImportacaoItens;
  std::string TabelaAtual;
  std::string DescricaoTabela;
  bool InicializouImportacao = false;
  bool FinalizouImportacao = false;
  std::string HoraInicioCarga;
  std::string HoraFimCarga;
  int64_t RegistroAtual = 0;
  int64_t TotalRegistros = 0;
  bool ImportandoInconsistencia = false;
  std::string ErroCritico;

  TSituacaoImportacaoRemoto() = default;
  explicit TSituacaoImportacaoRemoto(const TSituacaoImportacao& pSituacaoImportacao);
};
VX_SOAP_CLASS(TSituacaoImportacaoRemoto, "VXUCargaVexollPOSWSIntf", SituacaoImportacaoItens, TabelaAtual,
              DescricaoTabela, InicializouImportacao, FinalizouImportacao, HoraInicioCarga, HoraFimCarga,
              RegistroAtual, TotalRegistros, ImportandoInconsistencia, ErroCritico)

// Table and key as they are; the message reduced to the plain Windows-1252 characters.
struct TRegistrosInconsistentesItemRemoto {
  std::string Tabela;
  std::string Mensagem;
  std::string Chave;

  TRegistrosInconsistentesItemRemoto() = default;
  explicit TRegistrosInconsistentesItemRemoto(const TRegistrosInconsistentesItem& pRegistroInconsistenteItem);
};
VX_SOAP_CLASS(TRegistrosInconsistentesItemRemoto, "VXUCargaVexollPOSWSIntf", Tabela, Mensagem, Chave)
using TRegistrosInconsistentesItemRemotoArray = std::vector<std::shared_ptr<TRegistrosInconsistentesItemRemoto>>;

// The failed records travel under the element name of the status's items.
struct TRegistrosInconsistentesRemoto {
  TRegistrosInconsistentesItemRemotoArray SituacaoImportacaoItens;
  int32_t TotalInconsistencias = 0;

  TRegistrosInconsistentesRemoto() = default;
  explicit TRegistrosInconsistentesRemoto(const TRegistrosInconsistentes& pRegistrosInconsistentes);
};
VX_SOAP_CLASS(TRegistrosInconsistentesRemoto, "VXUCargaVexollPOSWSIntf", SituacaoImportacaoItens,
              TotalInconsistencias)

}  // namespace vx::dataload
