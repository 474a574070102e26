// generated from tools/gen/config_records/cfg_empresa.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record, and
// the tables of their JSON forms.
#include <memory>
#include <string>
#include <utility>

#include "core/json/json_campos.h"

namespace vx::core {

class TCfgEmpresa;
class TCfgBoleto;
class TCfgCertificado;
class TCfgDUIMP;
class TCfgDadosNFSe;
class TCfgEmail;
class TCfgImpressaoCTe;
class TCfgImpressaoMDFe;
class TCfgImpressaoNFSe;
class TCfgImpressaoNFe;
class TCfgIntegracaoConsistem;
class TCfgIntegracaoDorvak;
class TCfgIntegracaoFRAGA;
class TCfgIntegracaoGIMPLUS;
class TCfgIntegracaoMagazord;
class TCfgIntegracaoMercos;
class TCfgIntegracaoTarvo;
class TCfgIntegracaoWebStore;
class TCfgManifestacao;
class TCfgPosControle;
class TCfgSkyhub;
class TCfgWebService;
class TCfgWebServiceCTe;
class TCfgWebServiceMDFe;
class TCfgWebServiceNFSe;
class TCfgWebServiceSAT;

class TCfgEmpresaCampos {
 public:
  bool Ativo = false;
  std::string CNPJ;
  std::string Nome;
  std::string PathSalvar;
  std::string IdToken;
  std::string Token;
  std::string PathNumNot;
  std::string DANFEImpressora;
  bool NFeOffLineCheckout = true;
  std::string CodigoFilial;
  std::string ImpressoraSeparacao;
  std::string ModeloSeparacao;
  std::string ImpressoraDeclaracaoTransporte;
  std::string ModeloDeclaracaoTransporte;
  std::string ImpressoraComprovanteDeposito;
  std::string ModeloComprovanteDeposito;
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgCertificado> GetCertificado();
  void SetObjCertificado(std::shared_ptr<TCfgCertificado> Value) { FCertificado = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgDUIMP> GetDUIMP();
  void SetObjDUIMP(std::shared_ptr<TCfgDUIMP> Value) { FDUIMP = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgWebService> GetWebService();
  void SetObjWebService(std::shared_ptr<TCfgWebService> Value) { FWebService = std::move(Value); }
  std::shared_ptr<TCfgEmail> Email() const { return FEmail; }
  void SetObjEmail(std::shared_ptr<TCfgEmail> Value) { FEmail = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgImpressaoNFe> GetImpressaoNFe();
  void SetObjImpressaoNFe(std::shared_ptr<TCfgImpressaoNFe> Value) { FImpressaoNFe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgBoleto> GetBoleto();
  void SetObjBoleto(std::shared_ptr<TCfgBoleto> Value) { FBoleto = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgWebServiceNFSe> GetWebServiceNFSe();
  void SetObjWebServiceNFSe(std::shared_ptr<TCfgWebServiceNFSe> Value) { FWebServiceNFSe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgImpressaoNFSe> GetImpressaoNFSe();
  void SetObjImpressaoNFSe(std::shared_ptr<TCfgImpressaoNFSe> Value) { FImpressaoNFSe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgDadosNFSe> GetDadosNFSe();
  void SetObjDadosNFSe(std::shared_ptr<TCfgDadosNFSe> Value) { FDadosNFSe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgPosControle> GetPosControle();
  void SetObjPosControle(std::shared_ptr<TCfgPosControle> Value) { FPosControle = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgImpressaoCTe> GetImpressaoCTe();
  void SetObjImpressaoCTe(std::shared_ptr<TCfgImpressaoCTe> Value) { FImpressaoCTe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgImpressaoMDFe> GetImpressaoMDFe();
  void SetObjImpressaoMDFe(std::shared_ptr<TCfgImpressaoMDFe> Value) { FImpressaoMDFe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgWebServiceCTe> GetWebServiceCTe();
  void SetObjWebServiceCTe(std::shared_ptr<TCfgWebServiceCTe> Value) { FWebServiceCTe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgWebServiceMDFe> GetWebServiceMDFe();
  void SetObjWebServiceMDFe(std::shared_ptr<TCfgWebServiceMDFe> Value) { FWebServiceMDFe = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgManifestacao> GetManifestacao();
  void SetObjManifestacao(std::shared_ptr<TCfgManifestacao> Value) { FManifestacao = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgSkyhub> GetSkyhub();
  void SetObjSkyhub(std::shared_ptr<TCfgSkyhub> Value) { FSkyhub = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracaoMercos> GetMercos();
  void SetObjMercos(std::shared_ptr<TCfgIntegracaoMercos> Value) { FMercos = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracaoTarvo> GetTarvo();
  void SetObjTarvo(std::shared_ptr<TCfgIntegracaoTarvo> Value) { FTarvo = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgWebServiceSAT> GetWebServiceSAT();
  void SetObjWebServiceSAT(std::shared_ptr<TCfgWebServiceSAT> Value) { FWebServiceSAT = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracaoConsistem> GetConsistem();
  void SetObjConsistem(std::shared_ptr<TCfgIntegracaoConsistem> Value) { FConsistem = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracaoMagazord> GetMagazord();
  void SetObjMagazord(std::shared_ptr<TCfgIntegracaoMagazord> Value) { FMagazord = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracaoGIMPLUS> GetGIMPLUS();
  void SetObjGIMPLUS(std::shared_ptr<TCfgIntegracaoGIMPLUS> Value) { FGIMPLUS = std::move(Value); }
  std::shared_ptr<TCfgWebServiceNFSe> FilialTabelaCST() const { return FFilialTabelaCST; }
  void SetFilialTabelaCST(std::shared_ptr<TCfgWebServiceNFSe> Value) { FFilialTabelaCST = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracaoFRAGA> GetFRAGA();
  void SetObjFRAGA(std::shared_ptr<TCfgIntegracaoFRAGA> Value) { FFRAGA = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracaoWebStore> GetWebStore();
  void SetObjWebStore(std::shared_ptr<TCfgIntegracaoWebStore> Value) { FWebStore = std::move(Value); }
  // The held record; a new one is made and kept when none is held.
  std::shared_ptr<TCfgIntegracaoDorvak> getDorvak();
  void SetObjDorvak(std::shared_ptr<TCfgIntegracaoDorvak> Value) { FDorvak = std::move(Value); }

 protected:
  // The record's JSON table reaches these too.
  friend const TTabelaJSON<TCfgEmpresa>& TabelaJSON<TCfgEmpresa>();
  std::shared_ptr<TCfgCertificado> FCertificado;
  std::shared_ptr<TCfgDUIMP> FDUIMP;
  std::shared_ptr<TCfgWebService> FWebService;
  std::shared_ptr<TCfgEmail> FEmail;
  std::shared_ptr<TCfgImpressaoNFe> FImpressaoNFe;
  std::shared_ptr<TCfgBoleto> FBoleto;
  std::shared_ptr<TCfgWebServiceNFSe> FWebServiceNFSe;
  std::shared_ptr<TCfgImpressaoNFSe> FImpressaoNFSe;
  std::shared_ptr<TCfgDadosNFSe> FDadosNFSe;
  std::shared_ptr<TCfgPosControle> FPosControle;
  std::shared_ptr<TCfgImpressaoCTe> FImpressaoCTe;
  std::shared_ptr<TCfgImpressaoMDFe> FImpressaoMDFe;
  std::shared_ptr<TCfgWebServiceCTe> FWebServiceCTe;
  std::shared_ptr<TCfgWebServiceMDFe> FWebServiceMDFe;
  std::shared_ptr<TCfgManifestacao> FManifestacao;
  std::shared_ptr<TCfgSkyhub> FSkyhub;
  std::shared_ptr<TCfgIntegracaoMercos> FMercos;
  std::shared_ptr<TCfgIntegracaoTarvo> FTarvo;
  std::shared_ptr<TCfgWebServiceSAT> FWebServiceSAT;
  std::shared_ptr<TCfgIntegracaoConsistem> FConsistem;
  std::shared_ptr<TCfgIntegracaoMagazord> FMagazord;
  std::shared_ptr<TCfgIntegracaoGIMPLUS> FGIMPLUS;
  std::shared_ptr<TCfgWebServiceNFSe> FFilialTabelaCST;
  std::shared_ptr<TCfgIntegracaoFRAGA> FFRAGA;
  std::shared_ptr<TCfgIntegracaoWebStore> FWebStore;
  std::shared_ptr<TCfgIntegracaoDorvak> FDorvak;
};

// The tables of the records' JSON forms (cfg_empresa_campos.cpp).
template <> const TTabelaJSON<TCfgEmpresa>& TabelaJSON<TCfgEmpresa>();

}  // namespace vx::core
