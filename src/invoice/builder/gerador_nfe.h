#pragma once
// TGeradorNfe: one issued electronic document of a POS transaction becomes one NF-e/NFC-e of
// the invoice model, signed (with the NFC-e QR-code data) and checked against the layout's
// schema by the invoice component it owns.
#include <cstdint>
#include <memory>
#include <string>

#include "core/retorno.h"
#include "domain/docemitido.h"
#include "domain/parceiros.h"
#include "domain/transacao.h"
#include "enums/t_enum.h"
#include "invoice/component/dfe_util.h"
#include "invoice/component/zuzi_nfe.h"
#include "platform/datetime.h"

namespace vx::core {
class TCfgEmpresa;
}

namespace vx::invoice {

// The wall time on the clock of the state UF (abbreviation) of a date-time the POS gave: a
// value with a zone is the instant it names, read with the offset that the note's writer
// gives that state and moment under AConf, so that the written time and offset name the
// same instant; a value without a zone is that state's wall time already and is kept.
platform::TDateTime HoraFiscalDaUF(const platform::TXSDateTime& AValor, const std::string& UF,
                                   const TTimeZoneConf& AConf);

class TGeradorNfe {
 public:
  TGeradorNfe(const std::string& pPathCertificado, const std::string& pCSRT, int32_t pIdCSRT,
              core::TCfgEmpresa* pCfgEmpresa, enums::TEnumModeloDocumento pModelo, bool pVersaoBeta,
              const std::string& pIdCSC, const std::string& pCSC, const std::string& pSenhaCertificado);
  ~TGeradorNfe();
  TGeradorNfe(const TGeradorNfe&) = delete;
  TGeradorNfe& operator=(const TGeradorNfe&) = delete;

  TZUZiNFe& ZuziNFe() { return *FZuziNfe; }
  const std::string& Out_XMLDocEmitidoEletronico() const { return FXMLDocEmitidoEletronico; }
  void SetOut_XMLDocEmitidoEletronico(std::string Value) { FXMLDocEmitidoEletronico = std::move(Value); }

  // Builds, checks, signs and validates. A failure of the build or of the checks raises; a
  // failure of signing or validation is answered as tfErro with the "**ABORTE** " text.
  // The dates are the POS's: one with a zone is the instant it names and is written on the
  // clock of the emitter's state (HoraFiscalDaUF); one without is that state's wall time.
  core::TRetorno GeraXMLDocEmitidoEletronico(const domain::TParceiro& emissor, const domain::TEndereco& endEmissor,
                                             const platform::TXSDateTime& pDataEmissao,
                                             const platform::TXSDateTime& pDataSaidaEntrada,
                                             const platform::TXSDateTime& pDataContingencia,
                                             const std::string& pMotivoContingencia, bool pHomologacao,
                                             bool pGravaXML, bool pGeraInfRespTec, bool pGeravIcmsSubstituto,
                                             enums::TEnumEmpresaResponsavel pEmpresaResponsavel,
                                             domain::TTransacao& pTransacao);
  void GerarDocEmitidoEletronico(const domain::TParceiro& emissor, const domain::TEndereco& endEmissor,
                                 const platform::TXSDateTime& pDataEmissao,
                                 const platform::TXSDateTime& pDataSaidaEntrada,
                                 const platform::TXSDateTime& pDataContingencia, const std::string& pMotivoContingencia,
                                 bool pHomologacao, bool pGeraInfRespTec, bool pGeravIcmsSubstituto,
                                 enums::TEnumEmpresaResponsavel pEmpresaResponsavel, domain::TTransacao& pTransacao);
  void ValidarDocumentos();

  // The note number's keyed digest read as a number of six hexadecimal digits; a code the
  // access key forbids (a repeated digit, an ascending run, the note number itself) gives
  // way to the next allowed one, so the same number always gives the same code.
  static int32_t CalculaCodigoNumerico(int32_t pNumeroNota);

  static bool GetSemGTINVazio();
  static bool GetGeraindIntermed();
  static bool GetxCampotxidPIX();

 private:
  struct TContexto;
  void GerarIdentificacao(TContexto& c);
  void GerarEmitente(TContexto& c);
  void GerarDatas(TContexto& c);
  void GerarDestinatario(TContexto& c);
  void GerarEntrega(TContexto& c);
  void GerarTotais(TContexto& c);
  void GerarTransporte(TContexto& c);
  void GerarItens(TContexto& c);
  void GerarCobranca(TContexto& c);
  void GerarPagamentos(TContexto& c);
  void GerarInformacoesAdicionais(TContexto& c);

  std::unique_ptr<TZUZiNFe> FZuziNfe;
  std::string FXMLDocEmitidoEletronico;
  bool FVersaoBeta = false;
};

}  // namespace vx::invoice
