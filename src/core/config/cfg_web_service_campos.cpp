// generated from tools/gen/config_records/cfg_web_service.tsv by tools/gen/config_records/generate.py; edit those, not this file
#include "core/config/cfg_web_service_campos.h"

#include "core/config/cfg_web_service.h"
#include "enums/t_enum.h"

namespace vx::core {

namespace {

// Here mm is the month and nn the minutes. Both date fields of this file use it, so a change
// alters the JSON form of the certificate's expiry and of the contingency start alike.
constexpr const char* kFormatoDataHora = "dd/mm/yyyy hh:nn:ss";

// The form of TCfgWebServiceCTe and TCfgWebServiceMDFe.
template <class R>
TTabelaJSON<R> FormaTCfgWebServiceCTe() {
  using C = TCampoJSON<R>;
  // The member pointer depends on R, which lets one template serve two unrelated record types. A
  // field added here appears in both JSON forms and must exist under the same name in both
  // records.
  return TTabelaJSON<R>(
      {
          C::Inteiro("Ambiente", &R::Ambiente),
      });
}

}  // namespace

// Writing goes through GetNumSerie while reading stores the text as it comes. A blank serial
// number is therefore written as "0000000000", and a record read back from that JSON holds the ten
// zeros as its actual NumSerie.
template <>
const TTabelaJSON<TCfgCertificado>& TabelaJSON<TCfgCertificado>() {
  using R = TCfgCertificado;
  using C = TCampoJSON<R>;
  // Built once, on the first call, even if several threads arrive together, and kept until the
  // program ends, so callers may hold the returned reference. The other tables work the same way.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Caminho", &R::Caminho),
          C::Cifrado("Senha", &R::Senha),
          C::Texto("NumSerie", {[](const R& r) { return r.GetNumSerie(); }, [](R& r, std::string v) { r.NumSerie = std::move(v); }}),
          C::DataHora("DataVencimento", &R::DataVencimento, kFormatoDataHora),
          C::Texto("CNPJ", &R::CNPJ),
      });
  return tabela;
}

// The numbers given with the four timeouts equal the initial values in TCfgWebServiceCampos;
// change both together, or a default from the reader will differ from a record made in code. The
// record's CT-e and MDF-e switches and windows have no entry, so this form does not carry them.
template <>
const TTabelaJSON<TCfgWebService>& TabelaJSON<TCfgWebService>() {
  using R = TCfgWebService;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("UF", &R::UF),
          C::Inteiro("Ambiente", &R::Ambiente),
          C::Flag("ProcessamentoAssincronoNFe", &R::ProcessamentoAssincronoNFe),
          C::Inteiro("TimeOutNFe", &R::TimeOutNFe, 30),
          C::Inteiro("TimeOutNFCe", &R::TimeOutNFCe, 3),
          C::Inteiro("TimeOutInutilizacao", &R::TimeOutInutilizacao, 60),
          C::Inteiro("TimeOutWebService", &R::TimeOutWebService, 120),
          C::Flag("UtilizarSVCNFe", &R::UtilizarSVCNFe),
          C::Inteiro("UtilizarSVCNFeHoras", &R::UtilizarSVCNFeHoras),
          C::DataHora("DataInicioSVCNFe", &R::DataInicioSVCNFe, kFormatoDataHora),
      });
  return tabela;
}

// Ambiente travels as an integer code and ModoEnvio as text, each with its own pair of converters.
// The two functions of a pair must stay inverse to each other for a written value to read back
// unchanged.
template <>
const TTabelaJSON<TCfgWebServiceNFSe>& TabelaJSON<TCfgWebServiceNFSe>() {
  using R = TCfgWebServiceNFSe;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("CodigoMunicipioIbge", &R::CodigoMunicipioIbge),
          C::Enumeracao("Ambiente", &R::Ambiente, enums::TEnum::AmbienteSEFAZFromInt, enums::TEnum::AmbienteSEFAZToInt),
          C::Texto("Usuario", &R::Usuario),
          C::Texto("Senha", &R::Senha),
          C::EnumeracaoTexto("ModoEnvio", &R::ModoEnvio, enums::TEnum::ModoEnvioNFSeFromStr, enums::TEnum::ModoEnvioNFSeToStr),
          C::Texto("FraseSecr", &R::FraseSecr),
          C::Texto("ChaveAcesso", &R::ChaveAcesso),
          C::Texto("ChaveAutoriz", &R::ChaveAutoriz),
          C::Texto("FilialTabelaCST", &R::FilialTabelaCST),
      });
  return tabela;
}

template <>
const TTabelaJSON<TCfgWebServiceCTe>& TabelaJSON<TCfgWebServiceCTe>() {
  static const TTabelaJSON<TCfgWebServiceCTe> tabela = FormaTCfgWebServiceCTe<TCfgWebServiceCTe>();
  return tabela;
}

template <>
const TTabelaJSON<TCfgWebServiceMDFe>& TabelaJSON<TCfgWebServiceMDFe>() {
  static const TTabelaJSON<TCfgWebServiceMDFe> tabela = FormaTCfgWebServiceCTe<TCfgWebServiceMDFe>();
  return tabela;
}

// The reader's default for UF is "SP", whereas a record made directly in code starts with an empty
// UF.
template <>
const TTabelaJSON<TCfgWebServiceSAT>& TabelaJSON<TCfgWebServiceSAT>() {
  using R = TCfgWebServiceSAT;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("ChaveDeSeguranca", &R::ChaveDeSeguranca),
          C::Texto("UF", &R::UF, "SP"),
      });
  return tabela;
}

// The entries are not in the order of the fields. Each one binds a JSON name to a member pointer,
// so reordering the declarations does not disturb the table.
template <>
const TTabelaJSON<TCfgDadosNFSe>& TabelaJSON<TCfgDadosNFSe>() {
  using R = TCfgDadosNFSe;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("InscricaoMunicipal", &R::InscricaoMunicipal),
          C::Texto("NaturezaDaOperacao", &R::NaturezaDaOperacao),
          C::Flag("EnviaAtividadeEconomica", &R::EnviaAtividadeEconomica),
          C::Texto("AtividadeEconomicaMunicipio", &R::AtividadeEconomicaMunicipio),
          C::Enumeracao("RegimeTributarioEspecial", &R::RegimeTributarioEspecial, enums::TEnum::RegTriEspNFSeFromInt, enums::TEnum::RegTriEspNFSeToInt),
          C::Texto("CodigoTributacaoMunicipio", &R::CodigoTributacaoMunicipio),
      });
  return tabela;
}

template <>
const TTabelaJSON<TCfgManifestacao>& TabelaJSON<TCfgManifestacao>() {
  using R = TCfgManifestacao;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Flag("ManifestaAutomaticamente", &R::ManifestaAutomaticamente),
      });
  return tabela;
}

// URLDUIMP and PassphraseDUIMP are enciphered and the other entries are plain text. Switching an
// entry between the two kinds changes the stored form, so JSON written earlier would no longer
// match.
template <>
const TTabelaJSON<TCfgDUIMP>& TabelaJSON<TCfgDUIMP>() {
  using R = TCfgDUIMP;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("URLAPI", &R::URLAPI),
          C::Cifrado("URLDUIMP", &R::URLDUIMP),
          C::Texto("URLDUIMPItem", &R::URLDUIMPItem),
          C::Texto("URLDUIMPAutenticar", &R::URLDUIMPAutenticar),
          C::Texto("CertificadoDUIMP", &R::CertificadoDUIMP),
          C::Cifrado("PassphraseDUIMP", &R::PassphraseDUIMP),
      });
  return tabela;
}

}  // namespace vx::core
