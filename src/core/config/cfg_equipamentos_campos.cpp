// generated from tools/gen/config_records/cfg_equipamentos.tsv by tools/gen/config_records/generate.py; edit those, not this file
#include "core/config/cfg_equipamentos_campos.h"

#include "core/config/cfg_equipamentos.h"
#include "enums/t_enum.h"

namespace vx::core {

// Entries are tied to fields by member pointer, so their order may differ from the declaration
// order, as it does here for "Porta" and "Unidade". "Tipo" and "Unidade" travel as text through
// the FromStr/ToStr pairs, while "DPI" travels as an integer code; both converters of an entry
// must belong to the same enumeration.
template <>
const TTabelaJSON<TImpressora>& TabelaJSON<TImpressora>() {
  using R = TImpressora;
  using C = TCampoJSON<R>;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The language makes this initialisation happen once even when several threads arrive
  // together.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Nome", &R::Nome),
          C::EnumeracaoTexto("Tipo", &R::Tipo, enums::TEnum::TipoComunicacaoImpressoraFromStr, enums::TEnum::TipoComunicacaoImpressoraToStr),
          C::Texto("Porta", &R::Porta),
          C::Inteiro("Velocidade", &R::Velocidade),
          C::Inteiro("Temperatura", &R::Temperatura),
          C::Enumeracao("DPI", &R::DPI, enums::TEnum::DPIImpressoraFromInt, enums::TEnum::DPIImpressoraToInt),
          C::EnumeracaoTexto("Unidade", &R::Unidade, enums::TEnum::UnidadeImpressoraFromStr, enums::TEnum::UnidadeImpressoraToStr),
          C::Flag("Ativo", &R::Ativo),
      });
  return tabela;
}

// Several entries name a default that differs from the field's initialiser: "Ativo" and "UsaUTF8"
// are true here but start false in a record built in code, and "LocalDLL" starts empty there.
// "NumeroSerie" has no default, and zero in it is what IsVazio takes as an empty unit.
template <>
const TTabelaJSON<TCfgSAT>& TabelaJSON<TCfgSAT>() {
  using R = TCfgSAT;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Inteiro("NumeroSerie", &R::NumeroSerie),
          C::Flag("Ativo", &R::Ativo, true),
          C::Texto("CodigoAtivacao", &R::CodigoAtivacao),
          C::Texto("LocalDLL", &R::LocalDLL, "C:\\SAT\\SAT.dll"),
          C::Enumeracao("AcessoDLL", &R::AcessoDLL, enums::TEnum::AcessoDLLFromInt, enums::TEnum::AcessoDLLToInt, 2),
          C::Moeda("VersaoLayout", &R::VersaoLayout, platform::Currency::FromRaw(600)),
          C::Flag("UsaUTF8", &R::UsaUTF8, true),
          C::Inteiro("PaginaCodigoUTF8", &R::PaginaCodigoUTF8),
          C::Texto("AssinaturaAC", &R::AssinaturaAC),
          C::Enumeracao("TipoSAT", &R::TipoSAT, enums::TEnum::TipoSATFromInt, enums::TEnum::TipoSATToInt),
      });
  return tabela;
}

// "Senha" goes through Cifrado while the other texts use Texto. The kind of an entry is part of
// the JSON form, so changing it would stop existing configurations from matching.
template <>
const TTabelaJSON<TCfgProxy>& TabelaJSON<TCfgProxy>() {
  using R = TCfgProxy;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Host", &R::Host),
          C::Inteiro("Porta", &R::Porta),
          C::Texto("Usuario", &R::Usuario),
          C::Cifrado("Senha", &R::Senha),
      });
  return tabela;
}

}  // namespace vx::core
