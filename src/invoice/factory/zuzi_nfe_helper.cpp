#include "invoice/factory/zuzi_nfe_helper.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/settings/paths.h"
#include "invoice/factory/conv_zuzi.h"
#include "platform/datetime.h"
#include "validation/validador.h"

namespace vx::invoice {

namespace {

bool PastaExiste(const std::string& pPastaRelativa) {
  std::error_code erro;
  return std::filesystem::is_directory(core::GetPathCompleto(pPastaRelativa), erro);
}

std::string PalavraModelo(enums::TEnumModeloDocumento pModelo) {
  switch (pModelo) {
    case enums::mdCupomFiscal:
    case enums::mdInvalido:
    case enums::mdVazio: return enums::TEnum::ModeloDocumentoToDFe(enums::mdNFe);
    default: return enums::TEnum::ModeloDocumentoToDFe(pModelo);
  }
}

}  // namespace

std::unique_ptr<TDFeSSL> TVexollZUZiHelper::DFeSSLNew() {
  auto ssl = std::make_unique<TDFeSSL>();
  ConfiguracaoDFeSSL(*ssl);
  return ssl;
}

void TVexollZUZiHelper::ConfiguracaoDFeSSL(TDFeSSL& pDFeSSL) {
  // The stored ordinals go in unchecked; the facade decides what an unknown one gives.
  pDFeSSL.SSLType = static_cast<TSSLType>(GetSSLType());
  pDFeSSL.SetSSLCryptLib(static_cast<TSSLCryptLib>(GetSSLCryptLib()));
  pDFeSSL.SetSSLHttpLib(static_cast<TSSLHttpLib>(GetSSLHttpLib()));
  pDFeSSL.SetSSLXmlSignLib(static_cast<TSSLXmlSignLib>(GetSSLXmlSignLib()));
  pDFeSSL.SetArquivoPFX("");
  pDFeSSL.SetSenha("");
  pDFeSSL.NameSpaceURI.clear();
  pDFeSSL.ProxyHost.clear();
  pDFeSSL.ProxyPort.clear();
  pDFeSSL.ProxyUser.clear();
  pDFeSSL.ProxyPass.clear();
}

std::string TVexollZUZiHelper::PathSchemasTZUZiNFeVersaoDF(TdfeTipoAmbiente pAmbiente,
                                                           enums::TEnumModeloDocumento pModeloDF,
                                                           TdfeVersaoDF pVersao) {
  std::string digitos;
  for (char c : VersaoDFToStr(pVersao))
    if (c >= '0' && c <= '9') digitos += c;
  const std::string versao = "ve" + digitos;
  const std::string semModelo = "Schemas/" + versao;

  std::string pasta = "Schemas/" + PalavraModelo(pModeloDF) + "/" + versao;
  if (!PastaExiste(pasta)) {
    if (pModeloDF == enums::mdNFCe) {
      pasta = "Schemas/" + PalavraModelo(enums::mdNFe) + "/" + versao;
      if (!PastaExiste(pasta)) pasta = semModelo;
    } else {
      pasta = semModelo;
    }
  }
  if (pAmbiente == TdfeTipoAmbiente::taHomologacao && PastaExiste(pasta + "_homologacao")) pasta += "_homologacao";
  return core::GetPathCompleto(pasta);
}

core::TRetorno TVexollZUZiHelper::ValidarInscEst(const std::string& pIE, const std::string& pUF) {
  validation::TZUZiValidador validador;
  validador.SetRaiseExcept(false);
  validador.SetAjustarTamanho(true);
  validador.SetPermiteVazio(true);
  validador.SetTipoDocto(validation::TZUZiValTipoDocto::docInscEst);
  validador.SetDocumento(pIE);
  validador.SetComplemento(pUF);
  core::TRetorno retorno;
  if (validador.Validar()) {
    retorno.Tipo = core::tfOk;
    retorno.Mensagem = validador.DoctoValidado();
  } else {
    retorno.Tipo = core::tfErro;
    retorno.Mensagem = validador.GetMsgErro();
  }
  return retorno;
}

TForcarGeracaoTag TVexollZUZiHelper::GetForcarGerarTagRejeicao938() {
  const double inicio = GetDataNT2018_005_vICMSSubstituto();
  const double hoje = std::floor(platform::Now());
  return inicio > 0 && hoje >= inicio ? TForcarGeracaoTag::fgtSempre : TForcarGeracaoTag::fgtNunca;
}

}  // namespace vx::invoice
