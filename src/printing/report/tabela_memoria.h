#pragma once
// A small in-memory table with typed fields, through which the report data sets reach the
// report engine: field definitions, then records filled by append and post. Field names
// are matched without regard to case, as the templates and the loaders write them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/datetime.h"

namespace vx::printing {

enum class TTipoCampo : uint8_t { ftTexto, ftFloat, ftInteiro, ftDataHora, ftBooleano, ftBinario, ftGrafico };

struct TDefCampo {
  std::string_view Nome;
  TTipoCampo Tipo;
  int32_t Tamanho;  // a text's maximum length in characters; 0 for the other types
};

// A field's value; empty (monostate) until a value is written. Texts, binaries and
// graphics are held as bytes, date-times as their double.
using TValorCampo = std::variant<std::monostate, std::string, double, int32_t, bool>;

class TTabelaMemoria {
 public:
  // ANomeUsuario is the name by which templates address the table.
  explicit TTabelaMemoria(std::string ANomeUsuario) : FNomeUsuario(std::move(ANomeUsuario)) {}
  // The field definitions view names the table owns.
  TTabelaMemoria(const TTabelaMemoria&) = delete;
  TTabelaMemoria& operator=(const TTabelaMemoria&) = delete;

  const std::string& NomeUsuario() const { return FNomeUsuario; }

  // Replaces the field definitions; the table is closed and its records dropped.
  void DefinirCampos(std::span<const TDefCampo> ACampos);
  const std::vector<TDefCampo>& Campos() const { return FCampos; }
  // The position of a field, or -1.
  int IndiceCampo(std::string_view ANome) const;

  void Fechar();
  // Opens the table empty.
  void CriarDataSet();
  bool Ativo() const { return FAtivo; }

  // Starts a record whose fields are all empty; Post keeps it. Writing a field needs a
  // record being edited; an unknown field name raises.
  void Append();
  void Post();
  // Discards the record being edited.
  void Cancel();
  bool EmEdicao() const { return FEditando; }

  // A text longer than its field is cut to the field's length (in characters). SetTexto takes
  // a text of the note or the POS, every "<" of it literal (TextoLiteral); SetTextoMarcado a
  // text whose tags are the program's own.
  void SetTexto(std::string_view ACampo, std::string_view AValor);
  void SetTextoMarcado(std::string_view ACampo, std::string_view AValor);
  void SetFloat(std::string_view ACampo, double AValor);
  void SetInteiro(std::string_view ACampo, int32_t AValor);
  void SetDataHora(std::string_view ACampo, platform::TDateTime AValor);
  void SetBooleano(std::string_view ACampo, bool AValor);
  void SetBinario(std::string_view ACampo, std::string AValor);

  int32_t RecordCount() const { return static_cast<int32_t>(FRegistros.size()); }
  // The stored value of a field of a posted record.
  const TValorCampo& Valor(int32_t ARegistro, std::string_view ACampo) const;
  // The value of the record being edited, or of the last posted one.
  const TValorCampo& ValorAtual(std::string_view ACampo) const;

  // The records as a JSON array of objects with the fields in order: texts as strings,
  // numbers as numbers, date-times as "dd/mm/yyyy hh:nn:ss", a binary as its text when it
  // is UTF-8, other binaries and graphics as "base64:" and their Base64, empty fields as
  // null.
  std::string ComoJSON() const;

 private:
  struct TCampoEmEdicao {
    TValorCampo& Valor;
    TTipoCampo Tipo;
    int32_t Tamanho;
  };
  TCampoEmEdicao Editar(std::string_view ACampo);

  std::string FNomeUsuario;
  std::vector<TDefCampo> FCampos;
  std::vector<std::string> FNomes;  // owns the names FCampos views
  std::vector<std::vector<TValorCampo>> FRegistros;
  std::vector<TValorCampo> FAtual;
  bool FAtivo = false;
  bool FEditando = false;
};

}  // namespace vx::printing
