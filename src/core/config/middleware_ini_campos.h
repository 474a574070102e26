// generated from tools/gen/config_records/middleware_ini.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/security/ssl_opcoes.h"
#include "platform/datetime.h"

namespace vx::core {

// Declared only by name here: a shared_ptr can hold an incomplete type, and GetGuardaLocal is
// defined in the .cpp, which creates the record.
struct TIniGuardaLocal;

class TIniMiddlewareCampos {
 public:
  bool VersaoBeta = false;
  std::string Chave;
  bool SalvarArquivosEnvioResposta = false;
  bool SalvarApenasNFeProcessadas = false;
  bool SalvarApenasCTeProcessadas = false;
  bool SalvarApenasMDFeProcessadas = false;
  std::string VersaoQRCode;
  bool SemGtinVazio = false;
  bool CamposFatObrigatorios = true;
  bool GerarTrace = false;
  bool TimeOutPorThread = true;
  int32_t TentativasConsultaRetNFe = 0;
  bool EnvioEmailAtivo = true;
  platform::TDateTime DataNT2018_005_CSRT;
  platform::TDateTime DataNT2018_005_vICMSSubstituto;
  std::string DebugMonitor;
  TSSLLib SSLLib = libWinCrypt;
  TSSLXmlSignLib SSLXmlSignLib = xsMsXml;
  TSSLCryptLib SSLCryptLib = cryWinCrypt;
  TSSLType SSLType = LT_TLSv1_2;
  TSSLHttpLib SSLHttpLib = httpWinHttp;
  bool BoletoInstrucaoEndereco = true;
  platform::TDateTime BlocoX_DataInicio;
  platform::TDateTime DataNT2020_006;
  std::string Sistema;
  bool Imprimir = false;
  int32_t CasasDecimaisQntdNFe = 0;
  int32_t CasasDecimaisVUnitarioNFe = 0;
  bool GerarTraceNFSe = false;
  std::string IniFileName;
  int32_t TimeZone = 1;
  int32_t LimiteGTINPoSMobi = 0;
  bool SalvarApenasNFSeProcessadas = false;
  std::string FileNameReportNFCe;
  std::string FileNameReportNM;
  bool GeraxCampotxidPIX = false;
  int32_t ImprimirUnidQtdeValor = 0;
  int32_t IntervaloEntreBytesDaruma = 300;
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TIniGuardaLocal> GetGuardaLocal();
  // Replaces the held record. Passing null drops it, and the next GetGuardaLocal makes a new one
  // with default values.
  void SetObjGuardaLocal(std::shared_ptr<TIniGuardaLocal> Value) { FGuardaLocal = std::move(Value); }

 protected:
  // Filled on first use by GetGuardaLocal. TIniMiddleware calls that in its constructor, so its
  // objects start with a record already held.
  std::shared_ptr<TIniGuardaLocal> FGuardaLocal;
  // The levels are protected so that outside code writes them through the setters of
  // TIniMiddleware, which clamp the value: 12000 is stored as 9999 and -3 as 1.
  int32_t FNivelLogGravadoIntegracaoZevu = 0;
  int32_t FNivelLogGravadoIntegracaoMercos = 0;
  int32_t FNivelLogGravadoIntegracaoTarvo = 0;
  int32_t FNivelLogGravadoIntegracaoConsistem = 0;
  int32_t FNivelLogGravadoIntegracaoMagazord = 0;
  int32_t FNivelLogGravadoIntegracaoGimplus = 0;
  int32_t FNivelLogGravadoIntegracaoWebStore = 0;
};

class TCSRTCampos {
 public:
  int32_t Id = 0;
  // The enciphered text. TCSRT::CSRTDecrypt deciphers it again on each call and does not store the
  // clear value.
  std::string CSRT;
  // TListaCSRT does not read this field: its key is the state passed to AddOrSetValue, so the
  // caller keeps the two equal.
  std::string UF;
  platform::TDateTime DataAtualizacao;
  int32_t IdCSRT = 0;
  platform::TDateTime DataCSRT;
};

}  // namespace vx::core
