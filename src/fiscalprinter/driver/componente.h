#pragma once
// IZUZiECFComponente: the fiscal printer component as its model driver sees it. The driver
// base runs a few composite operations (non-fiscal receipts, report copies, loading the
// tables) through the component, so that the component's checks, labels and events apply.
// The component implements this; a driver is always built with one.
#include <cstdint>
#include <string>

#include "devices/channel/device_types.h"
#include "fiscalprinter/driver/ecf_tipos.h"
#include "platform/datetime.h"
#include "platform/decimal.h"

namespace vx::devices {
class TZUZiDevice;
}

namespace vx::fiscalprinter {

class IZUZiECFComponente {
 public:
  virtual ~IZUZiECFComponente() = default;

  // The channel to the printer, owned by the component; nullptr when there is none.
  virtual devices::TZUZiDevice* Device() = 0;
  virtual devices::DUVIvUZEConfigBarras& ConfigBarras() = 0;

  virtual void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) = 0;
  virtual void RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& Obs) = 0;
  virtual void SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string& MensagemRodape) = 0;
  virtual void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                        bool ImprimeVinculado) = 0;
  virtual void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) = 0;
  virtual void CancelaNaoFiscal() = 0;

  virtual void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                  const std::string& CodComprovanteNaoFiscal, const platform::Decimal& Valor) = 0;
  virtual void LinhaCupomVinculado(const std::string& Linha) = 0;
  virtual void AbreRelatorioGerencial(int32_t Indice) = 0;
  virtual void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) = 0;
  virtual void FechaRelatorio() = 0;
  virtual void PulaLinhas(int32_t NumLinhas) = 0;
  virtual void CortaPapel(bool CorteParcial) = 0;

  // Each names itself in the printer log and has the driver load its table.
  virtual void CarregaAliquotas() = 0;
  virtual void CarregaTotalizadoresNaoTributados() = 0;
  virtual void CarregaFormasPagamento() = 0;
  virtual void CarregaRelatoriosGerenciais() = 0;
  virtual void CarregaComprovantesNaoFiscais() = 0;
  virtual void CarregaUnidadesMedida() = 0;
  // Reads of the Z reduction data, each named in the printer log.
  virtual std::string GetNumCRZClass() = 0;
  virtual std::string GetNumCROClass() = 0;
  virtual platform::TDateTime GetDataHoraUltimaReducaoZClass() = 0;
  // The journal mirror read line by line and saved as the file, named in the printer log.
  virtual void LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                const std::string& NomeArquivo, const DUVIvUZETipoDocumentoSet& Documentos) = 0;
  virtual void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                const DUVIvUZETipoDocumentoSet& Documentos) = 0;
};

}  // namespace vx::fiscalprinter
