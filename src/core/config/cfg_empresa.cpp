/*
 * Builds a company's configuration with its sub-records in place, and converts lists of companies
 * from and to JSON. The list functions hand each company to the single-record fromJSON and toJSON
 * and decide only which ones are kept.
 */
#include "core/config/cfg_empresa.h"

#include "core/functions.h"

namespace vx::core {

TCfgEmpresa::TCfgEmpresa() {
  // The getters are called for their side effect of creating the record; the returned pointers are
  // dropped.
  GetCertificado();
  GetWebService();
  // Email() creates nothing, so this record has to be set explicitly.
  SetObjEmail(std::make_shared<TCfgEmail>());
  GetImpressaoNFe();
  GetBoleto();
  GetWebServiceNFSe();
  GetImpressaoNFSe();
  GetDadosNFSe();
  GetPosControle();
  GetImpressaoCTe();
  GetImpressaoMDFe();
  GetWebServiceCTe();
  GetWebServiceMDFe();
  GetManifestacao();
  GetSkyhub();
  GetMercos();
  GetTarvo();
  GetWebServiceSAT();
  GetConsistem();
  GetMagazord();
  GetGIMPLUS();
  GetFRAGA();
  GetWebStore();
  getDorvak();
}

bool TCfgEmpresa::GetEmissaoNFSeAtivo() const {
  // The fields are tested directly because the getters would create missing records and are not
  // const.
  return FDadosNFSe && FWebServiceNFSe && !Trim(FDadosNFSe->InscricaoMunicipal).empty() &&
         !Trim(FWebServiceNFSe->CodigoMunicipioIbge).empty();
}

std::shared_ptr<TVexollList<TCfgEmpresa>> TCfgEmpresaHelper::ListaFromJSON(const TJSONValue* pArray) {
  auto lista = std::make_shared<TVexollList<TCfgEmpresa>>(true);
  for (size_t i = 0; i < TJSONUtil::Count(pArray); ++i) {
    const TJSONValue* item = TJSONUtil::Item(pArray, i);
    if (!TJSONUtil::IsObject(item)) continue;  // no company can be read from it
    auto empresa = fromJSON(item);
    if (!IsVazio(*empresa)) lista->Add(empresa);
  }
  return lista;
}

TJSONValuePtr TCfgEmpresaHelper::ListaToJSON(const TVexollList<TCfgEmpresa>& pLista, const std::string& pCNPJ) {
  TJSONValuePtr j = TJSONUtil::NewJSONObjetList();
  // Trimming only decides whether to filter; the comparison uses pCNPJ as given.
  const bool filtra = !Trim(pCNPJ).empty();
  for (const auto& e : pLista)
    if (e && (!filtra || e->CNPJ == pCNPJ)) TJSONUtil::Add(j.get(), toJSON(*e));
  return j;
}

}  // namespace vx::core
