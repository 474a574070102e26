/*
 * Holds the records of a report data set in memory and converts written values to the type of
 * their field. DefinirCampos fixes the columns, CriarDataSet opens the table, and then Append, the
 * setters and Post build one record at a time. The record being edited lives in FAtual, apart from
 * the posted ones in FRegistros, and both are indexed by the field's position in FCampos. The
 * setters reach their cell through Editar, which raises when no record is being edited. ComoJSON
 * writes out the posted records.
 */
#include "printing/report/tabela_memoria.h"

#include <charconv>
#include <cmath>

#include "core/security/config_cipher.h"
#include "core/settings/format_settings.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "printing/report/report_textos.h"

namespace vx::printing {

namespace {

// The first ACaracteres characters of a UTF-8 text; a stray byte counts as one.
std::string_view CortarCaracteresTabela(std::string_view ATexto, int32_t ACaracteres) {
  // NextUtf8 moves i past one character, so the cut never splits a multi-byte one: "ação" cut to 2
  // characters keeps 3 bytes, "aç". A limit of 0 gives an empty text.
  std::size_t i = 0;
  for (int32_t n = 0; n < ACaracteres && i < ATexto.size(); ++n)
    platform::NextUtf8(ATexto, i, platform::Utf8Rules::Shape);
  return ATexto.substr(0, i);
}

void EscreverTextoJSONTabela(std::string& AOut, std::string_view ATexto) {
  AOut += '"';
  // The byte is taken as unsigned; as a signed char, the bytes of accented letters would be
  // negative and fall into the control-character branch below.
  for (unsigned char c : ATexto) {
    switch (c) {
      case '"': AOut += "\\\""; break;
      case '\\': AOut += "\\\\"; break;
      case '\n': AOut += "\\n"; break;
      case '\r': AOut += "\\r"; break;
      case '\t': AOut += "\\t"; break;
      default:
        if (c < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          AOut += "\\u00";
          AOut += kHex[c >> 4];
          AOut += kHex[c & 15];
        } else {
          AOut += static_cast<char>(c);
        }
    }
  }
  AOut += '"';
}

}  // namespace

void TTabelaMemoria::DefinirCampos(std::span<const TDefCampo> ACampos) {
  // Records are laid out by field position, so the old ones must go before the columns change.
  Fechar();
  // FNomes gets its full size before any view is taken. Growing it later could move the strings
  // and leave the names in FCampos pointing at freed memory.
  FNomes.assign(ACampos.size(), {});
  FCampos.assign(ACampos.begin(), ACampos.end());
  for (std::size_t i = 0; i < ACampos.size(); ++i) {
    FNomes[i] = std::string(ACampos[i].Nome);
    FCampos[i].Nome = FNomes[i];
  }
}

int TTabelaMemoria::IndiceCampo(std::string_view ANome) const {
  // The first match wins when two fields have names that differ only in case.
  for (std::size_t i = 0; i < FCampos.size(); ++i)
    if (platform::SameText(FCampos[i].Nome, ANome)) return static_cast<int>(i);
  return -1;
}

// The field definitions stay, so CriarDataSet can reopen the table with the same columns.
void TTabelaMemoria::Fechar() {
  FAtivo = false;
  FEditando = false;
  FRegistros.clear();
  FAtual.clear();
}

void TTabelaMemoria::CriarDataSet() {
  Fechar();
  FAtivo = true;
}

void TTabelaMemoria::Append() {
  if (!FAtivo) throw platform::Exception(FNomeUsuario + ": Cannot perform this operation on a closed dataset");
  // A record still being edited is kept, not lost: Append, SetTexto, Append leaves one posted
  // record and a new empty one.
  if (FEditando) Post();
  FAtual.assign(FCampos.size(), TValorCampo{});
  FEditando = true;
}

void TTabelaMemoria::Post() {
  // Without a record being edited this does nothing, so a second Post adds no empty record.
  if (!FEditando) return;
  FRegistros.push_back(std::move(FAtual));
  FAtual.clear();
  FEditando = false;
}

void TTabelaMemoria::Cancel() {
  FAtual.clear();
  FEditando = false;
}

TTabelaMemoria::TCampoEmEdicao TTabelaMemoria::Editar(std::string_view ACampo) {
  const int i = IndiceCampo(ACampo);
  if (i < 0) throw platform::Exception(FNomeUsuario + ": Field '" + std::string(ACampo) + "' not found");
  if (!FEditando) throw platform::Exception(FNomeUsuario + ": Dataset not in edit or insert mode");
  const TDefCampo& def = FCampos[static_cast<std::size_t>(i)];
  // The result refers to the cell inside FAtual, so it must be used before the record is posted or
  // cancelled.
  return {FAtual[static_cast<std::size_t>(i)], def.Tipo, def.Tamanho};
}

// Each setter converts to the field's own type, as a typed field does.
void TTabelaMemoria::SetTexto(std::string_view ACampo, std::string_view AValor) {
  if (AValor.find('<') != std::string_view::npos) {
    SetTextoMarcado(ACampo, TextoLiteral(AValor));
    return;
  }
  SetTextoMarcado(ACampo, AValor);
}

void TTabelaMemoria::SetTextoMarcado(std::string_view ACampo, std::string_view AValor) {
  // v is bound to the cell itself, so assigning to it writes the record.
  auto [v, tipo, tamanho] = Editar(ACampo);
  switch (tipo) {
    case TTipoCampo::ftTexto:
      v = std::string(CortarCaracteresTabela(AValor, tamanho));
      break;
    case TTipoCampo::ftFloat:
    case TTipoCampo::ftDataHora:
      // An empty text clears the field to null instead of being parsed as a number.
      v = AValor.empty() ? TValorCampo{} : TValorCampo{core::StrToFloat(std::string(AValor))};
      break;
    case TTipoCampo::ftInteiro:
      // The cast drops the fraction: a text read as 2.9 stores 2.
      v = AValor.empty() ? TValorCampo{} : TValorCampo{static_cast<int32_t>(core::StrToFloat(std::string(AValor)))};
      break;
    case TTipoCampo::ftBooleano:
      // Text other than "True", in whatever case, stores false; an empty one does too.
      v = platform::SameText(AValor, "True");
      break;
    case TTipoCampo::ftBinario:
    case TTipoCampo::ftGrafico:
      // Bytes are stored whole, since the character limit applies to text fields.
      v = std::string(AValor);
      break;
  }
}

void TTabelaMemoria::SetFloat(std::string_view ACampo, double AValor) {
  auto [v, tipo, tamanho] = Editar(ACampo);
  // lround rounds halves away from zero, so 2.5 stores 3 and -2.5 stores -3.
  if (tipo == TTipoCampo::ftInteiro)
    v = static_cast<int32_t>(std::lround(AValor));
  else if (tipo == TTipoCampo::ftTexto)
    v = std::string(CortarCaracteresTabela(core::FloatToStr(AValor), tamanho));
  else
    v = AValor;
}

void TTabelaMemoria::SetInteiro(std::string_view ACampo, int32_t AValor) {
  auto [v, tipo, tamanho] = Editar(ACampo);
  // The digits are cut like other text: 12345 in a field of 3 characters becomes "123".
  if (tipo == TTipoCampo::ftTexto)
    v = std::string(CortarCaracteresTabela(std::to_string(AValor), tamanho));
  else if (tipo == TTipoCampo::ftFloat || tipo == TTipoCampo::ftDataHora)
    v = static_cast<double>(AValor);
  else
    v = AValor;
}

void TTabelaMemoria::SetDataHora(std::string_view ACampo, platform::TDateTime AValor) {
  auto [v, tipo, tamanho] = Editar(ACampo);
  if (tipo == TTipoCampo::ftTexto)
    v = std::string(CortarCaracteresTabela(core::DateTimeToStr(AValor), tamanho));
  else
    v = AValor.Value;
}

void TTabelaMemoria::SetBooleano(std::string_view ACampo, bool AValor) {
  auto [v, tipo, tamanho] = Editar(ACampo);
  if (tipo == TTipoCampo::ftTexto)
    v = std::string(CortarCaracteresTabela(AValor ? "True" : "False", tamanho));
  else
    v = AValor;
}

void TTabelaMemoria::SetBinario(std::string_view ACampo, std::string AValor) {
  auto [v, tipo, tamanho] = Editar(ACampo);
  // The cut is computed in characters but applied as a byte length, so the string is shortened in
  // place before being moved.
  if (tipo == TTipoCampo::ftTexto) AValor.resize(CortarCaracteresTabela(AValor, tamanho).size());
  v = std::move(AValor);
}

const TValorCampo& TTabelaMemoria::Valor(int32_t ARegistro, std::string_view ACampo) const {
  const int i = IndiceCampo(ACampo);
  if (i < 0) throw platform::Exception(FNomeUsuario + ": Field '" + std::string(ACampo) + "' not found");
  if (ARegistro < 0 || ARegistro >= RecordCount())
    throw platform::Exception(FNomeUsuario + ": no record " + std::to_string(ARegistro));
  // The reference stays good until Fechar drops the records.
  return FRegistros[static_cast<std::size_t>(ARegistro)][static_cast<std::size_t>(i)];
}

const TValorCampo& TTabelaMemoria::ValorAtual(std::string_view ACampo) const {
  if (FEditando) {
    const int i = IndiceCampo(ACampo);
    if (i < 0) throw platform::Exception(FNomeUsuario + ": Field '" + std::string(ACampo) + "' not found");
    return FAtual[static_cast<std::size_t>(i)];
  }
  // With nothing posted the index is -1, which Valor rejects by raising.
  return Valor(RecordCount() - 1, ACampo);
}

std::string TTabelaMemoria::ComoJSON() const {
  static const core::FormatSettings kDataHoraJSON;
  std::string out = "[";
  // A record still being edited is left out, because only FRegistros is walked.
  for (std::size_t r = 0; r < FRegistros.size(); ++r) {
    out += r ? ",\n {" : "\n {";
    for (std::size_t c = 0; c < FCampos.size(); ++c) {
      if (c) out += ", ";
      EscreverTextoJSONTabela(out, FCampos[c].Nome);
      out += ": ";
      const TValorCampo& v = FRegistros[r][c];
      if (std::holds_alternative<std::monostate>(v)) {
        out += "null";
      } else if (const auto* s = std::get_if<std::string>(&v)) {
        const TTipoCampo tipo = FCampos[c].Tipo;
        const bool bytes = tipo == TTipoCampo::ftGrafico || (tipo == TTipoCampo::ftBinario && !platform::IsValidUtf8(*s));
        EscreverTextoJSONTabela(out, bytes ? "base64:" + core::LbEncodeBase64A(*s) : *s);
      } else if (const auto* d = std::get_if<double>(&v)) {
        // Date-times and floats are both held as double, so the field type decides which form is
        // written.
        if (FCampos[c].Tipo == TTipoCampo::ftDataHora) {
          EscreverTextoJSONTabela(out, core::FormatDateTime("dd/mm/yyyy hh:nn:ss", *d, kDataHoraJSON));
        } else {
          char buf[32];
          // Without a format argument to_chars writes the shortest digits that read back to the
          // same double, with a point whatever the locale; 32 bytes are enough for them.
          out.append(buf, std::to_chars(buf, buf + sizeof buf, *d).ptr);
        }
      } else if (const auto* n = std::get_if<int32_t>(&v)) {
        out += std::to_string(*n);
      } else {
        out += std::get<bool>(v) ? "true" : "false";
      }
    }
    out += '}';
  }
  // An empty table gives "[]"; otherwise the closing bracket stands on its own line.
  out += FRegistros.empty() ? "]" : "\n]";
  return out;
}

}  // namespace vx::printing
