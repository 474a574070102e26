// generated from tools/gen/config_records/cfg_impressao.tsv by tools/gen/config_records/generate.py; edit those, not this file
#include "core/config/cfg_impressao_campos.h"

#include "core/config/cfg_impressao.h"
#include "enums/t_enum.h"

namespace vx::core {

// The default of "LayoutDANFE" is worked out from the record's own TipoImpressao: Paisagem leads
// to DANFePaisagem_Vexoll.fr3 and any other value to DANFeRetrato_Vexoll.fr3. TipoImpressao must
// therefore be filled before that default is asked for, so keep its entry ahead of "LayoutDANFE".
template <>
const TTabelaJSON<TCfgImpressaoNFe>& TabelaJSON<TCfgImpressaoNFe>() {
  using R = TCfgImpressaoNFe;
  using C = TCampoJSON<R>;
  // The table is built once and shared by all records, which is why the layout default is a
  // function and not a fixed text: a text would freeze one orientation for every record. The
  // lambda also puts off the GetPathCompleto call until a default is needed.
  static const TTabelaJSON<R> tabela(
      {
          C::Enumeracao("TipoImpressao", &R::TipoImpressao, enums::TEnum::TipoImpressaoFromInt, enums::TEnum::TipoImpressaoToInt),
          C::Texto("LogoMarca", &R::LogoMarca),
          C::Texto("Impressora", &R::Impressora),
          C::Texto("ImpressoraOrdemSeparacao", &R::ImpressoraOrdemSeparacao),
          C::Texto("PathPDF", &R::PathPDF),
          C::Inteiro("NumeroVias", &R::NumeroVias, 1),
          C::Texto("MargemEsquerda", &R::MargemEsquerda),
          C::Texto("MargemSuperior", &R::MargemSuperior),
          C::Texto("MargemDireita", &R::MargemDireita),
          C::Texto("MargemInferior", &R::MargemInferior),
          C::Flag("UsaCodigoEan", &R::UsaCodigoEan),
          C::Flag("ImprimeTotalLiquido", &R::ImprimeTotalLiquido),
          C::Texto("WebSite", &R::WebSite),
          C::Enumeracao("PosicaoReciboDanfe", &R::PosicaoReciboDanfe, enums::TEnum::PosicaoReciboDanfeFromInt, enums::TEnum::PosicaoReciboDanfeToInt),
          C::Flag("ImprimeDetalhamentoEspecifico", &R::ImprimeDetalhamentoEspecifico),
          C::Texto("LayoutDANFE", &R::LayoutDANFE, [](const R& r, const TJSONValue*) { return LayoutDANFEPadrao(r.TipoImpressao); }),
          C::Flag("ImprimeLogoExpandida", &R::ImprimeLogoExpandida),
      });
  return tabela;
}

// This form has two logos, one for the city hall and one for the service provider, where the NF-e
// has the single "LogoMarca". "LayoutDANFSE" names no default, so no template path is derived from
// the orientation as it is for the DANFE.
template <>
const TTabelaJSON<TCfgImpressaoNFSe>& TabelaJSON<TCfgImpressaoNFSe>() {
  using R = TCfgImpressaoNFSe;
  using C = TCampoJSON<R>;
  // "NumeroVias" has the default 1 here, although the field itself starts at 0. The two serve
  // different cases: the table works on JSON, the initialiser on a record made in code.
  static const TTabelaJSON<R> tabela(
      {
          C::Enumeracao("TipoImpressao", &R::TipoImpressao, enums::TEnum::TipoImpressaoFromInt, enums::TEnum::TipoImpressaoToInt),
          C::Texto("LogoMarcaPrefeitura", &R::LogoMarcaPrefeitura),
          C::Texto("LogoMarcaPrestador", &R::LogoMarcaPrestador),
          C::Texto("Impressora", &R::Impressora),
          C::Texto("PathPDF", &R::PathPDF),
          C::Inteiro("NumeroVias", &R::NumeroVias, 1),
          C::Texto("MargemEsquerda", &R::MargemEsquerda),
          C::Texto("MargemSuperior", &R::MargemSuperior),
          C::Texto("MargemDireita", &R::MargemDireita),
          C::Texto("MargemInferior", &R::MargemInferior),
          C::Texto("WebSite", &R::WebSite),
          C::Texto("LayoutDANFSE", &R::LayoutDANFSE),
          C::Flag("ImprimeCanhoto", &R::ImprimeCanhoto),
      });
  return tabela;
}

// The receipt position uses the Dacte enumeration and its own converter pair. It looks like the
// "PosicaoReciboDanfe" entry of the NF-e, but the enumeration types are distinct and their
// converters are not interchangeable.
template <>
const TTabelaJSON<TCfgImpressaoCTe>& TabelaJSON<TCfgImpressaoCTe>() {
  using R = TCfgImpressaoCTe;
  using C = TCampoJSON<R>;
  // The four margins are text entries, so this table neither parses them nor checks their range or
  // unit; whoever uses them has to do that.
  static const TTabelaJSON<R> tabela(
      {
          C::Enumeracao("TipoImpressao", &R::TipoImpressao, enums::TEnum::TipoImpressaoFromInt, enums::TEnum::TipoImpressaoToInt),
          C::Texto("LogoMarca", &R::LogoMarca),
          C::Texto("Impressora", &R::Impressora),
          C::Texto("PathPDF", &R::PathPDF),
          C::Inteiro("NumeroVias", &R::NumeroVias, 1),
          C::Texto("MargemEsquerda", &R::MargemEsquerda),
          C::Texto("MargemSuperior", &R::MargemSuperior),
          C::Texto("MargemDireita", &R::MargemDireita),
          C::Texto("MargemInferior", &R::MargemInferior),
          C::Texto("WebSite", &R::WebSite),
          C::Enumeracao("PosicaoReciboDacte", &R::PosicaoReciboDacte, enums::TEnum::PosicaoReciboDacteFromInt, enums::TEnum::PosicaoReciboDacteToInt),
      });
  return tabela;
}

// The entries are those of the CT-e table without the receipt position. The tables share no code,
// so a change meant for both documents has to be made for each record.
template <>
const TTabelaJSON<TCfgImpressaoMDFe>& TabelaJSON<TCfgImpressaoMDFe>() {
  using R = TCfgImpressaoMDFe;
  using C = TCampoJSON<R>;
  // "TipoImpressao" goes through the same converter pair as in the other document tables, so one
  // code means the same orientation in all of them.
  static const TTabelaJSON<R> tabela(
      {
          C::Enumeracao("TipoImpressao", &R::TipoImpressao, enums::TEnum::TipoImpressaoFromInt, enums::TEnum::TipoImpressaoToInt),
          C::Texto("LogoMarca", &R::LogoMarca),
          C::Texto("Impressora", &R::Impressora),
          C::Texto("PathPDF", &R::PathPDF),
          C::Inteiro("NumeroVias", &R::NumeroVias, 1),
          C::Texto("MargemEsquerda", &R::MargemEsquerda),
          C::Texto("MargemSuperior", &R::MargemSuperior),
          C::Texto("MargemDireita", &R::MargemDireita),
          C::Texto("MargemInferior", &R::MargemInferior),
          C::Texto("WebSite", &R::WebSite),
      });
  return tabela;
}

// The bank slip has no copies, margins or PDF folder of its own, just a printer and the logo flag.
template <>
const TTabelaJSON<TCfgBoleto>& TabelaJSON<TCfgBoleto>() {
  using R = TCfgBoleto;
  using C = TCampoJSON<R>;
  // The default true of "LogoColorido" matches the field's initialiser, so a new record and the
  // table agree; change them together.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Impressora", &R::Impressora),
          C::Flag("LogoColorido", &R::LogoColorido, true),
      });
  return tabela;
}

}  // namespace vx::core
