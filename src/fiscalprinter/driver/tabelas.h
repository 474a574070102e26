#pragma once
// The fiscal printer's programmable tables (tax rates, non-taxed totalisers, payment forms,
// managerial reports, non-fiscal receipts, units of measure), the customer of the coupon in
// progress and the named answer values a driver keeps between commands. Each record has a
// one-line text form, fields joined with "|", that the fiscal printer service hands out.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fiscalprinter/driver/numero_ecf.h"
#include "platform/datetime.h"
#include "platform/decimal.h"
#include "platform/list_error.h"

namespace vx::fiscalprinter {

// An owning list of records; lookups hand out references that stay valid while the list lives.
template <class T>
class TZUZiListaRegistros {
 public:
  using Ptr = std::shared_ptr<T>;
  virtual ~TZUZiListaRegistros() = default;

  // Position of the new entry.
  virtual int32_t Add(Ptr item) {
    fItens.push_back(std::move(item));
    return static_cast<int32_t>(fItens.size()) - 1;
  }
  void Insert(int32_t posicao, Ptr item) { fItens.insert(fItens.begin() + posicao, std::move(item)); }
  // A blank entry, added.
  Ptr New() {
    auto item = std::make_shared<T>();
    Add(item);
    return item;
  }
  // An index outside the list raises EListError "List index out of bounds (i)".
  const Ptr& operator[](int32_t i) const { return fItens[Confere(i)]; }
  const Ptr& GetObject(int32_t i) const { return (*this)[i]; }
  void SetObject(int32_t i, Ptr item) { fItens[Confere(i)] = std::move(item); }
  int32_t Count() const { return static_cast<int32_t>(fItens.size()); }
  void Clear() { fItens.clear(); }
  auto begin() const { return fItens.begin(); }
  auto end() const { return fItens.end(); }

 protected:
  std::vector<Ptr> fItens;

 private:
  size_t Confere(int32_t i) const {
    if (i < 0 || i >= Count()) throw platform::EListError::ForIndex(i);
    return static_cast<size_t>(i);
  }
};

// "T" = ICMS, "S" = ISS.
class DUVIvUZEAliquota {
 public:
  uint8_t Sequencia = 0;
  std::string Indice;
  // The rate goes back to the printer when a sale names it, so it is kept as the decimal the
  // printer answered, never a double's reading of it.
  platform::Decimal Aliquota = platform::Decimal::DeInteiro(0);
  double Total = 0;

  char Tipo() const { return fsTipo; }
  // Upper-cases the letter, a blank is "T"; anything but "S" or "T" raises EZUZiECFErro.
  void SetTipo(char tipo);
  void Assign(const DUVIvUZEAliquota& origem) { *this = origem; }
  // Sequencia|Indice|Aliquota|Tipo|Total|
  std::string AsString() const;
  // Fewer than 5 fields leave the record unchanged; a bad number raises EConvertError.
  void SetAsString(const std::string& texto);

 private:
  char fsTipo = 'T';
};

class DUVIvUZEAliquotas : public TZUZiListaRegistros<DUVIvUZEAliquota> {
 public:
  // The new rate's Sequencia is the list's count after adding it.
  int32_t Add(Ptr item) override;
};

class DUVIvUZETotalizadorNaoTributado {
 public:
  std::string Indice;
  double Total = 0;

  char Tipo() const { return fsTipo; }
  // Only "T" or "S", taken as given.
  void SetTipo(char tipo);
  void Assign(const DUVIvUZETotalizadorNaoTributado& origem) { *this = origem; }
  // Indice|Tipo|Total|
  std::string AsString() const;
  void SetAsString(const std::string& texto);

 private:
  char fsTipo = 'T';
};
using DUVIvUZETotalizadoresNaoTributados = TZUZiListaRegistros<DUVIvUZETotalizadorNaoTributado>;

class DUVIvUZEFormaPagamento {
 public:
  std::string Indice;
  std::string Descricao;
  bool PermiteVinculado = true;
  double Total = 0;
  platform::TDateTime Data = 0;
  std::string TipoDoc;

  void Assign(const DUVIvUZEFormaPagamento& origem) { *this = origem; }
  // Indice|Descricao|PermiteVinculado|Total|Data|TipoDoc|
  std::string AsString() const;
  void SetAsString(const std::string& texto);
};

class DUVIvUZEFormasPagamento : public TZUZiListaRegistros<DUVIvUZEFormaPagamento> {
 public:
  // By Data ("YYYYMMDD") followed by the trimmed description, without regard to case.
  void Ordenar();
};

class DUVIvUZERelatorioGerencial {
 public:
  std::string Indice;
  std::string Descricao;
  int32_t Contador = 0;

  void Assign(const DUVIvUZERelatorioGerencial& origem) { *this = origem; }
  // Indice|Descricao|Contador (no closing bar)
  std::string AsString() const;
  void SetAsString(const std::string& texto);
};
using DUVIvUZERelatoriosGerenciais = TZUZiListaRegistros<DUVIvUZERelatorioGerencial>;

class DUVIvUZEComprovanteNaoFiscal {
 public:
  std::string Indice;
  std::string Descricao;
  bool PermiteVinculado = true;
  std::string FormaPagamento;
  double Total = 0;
  int32_t Contador = 0;

  void Assign(const DUVIvUZEComprovanteNaoFiscal& origem) { *this = origem; }
  // Indice|Descricao|PermiteVinculado|FormaPagamento|Total|Contador|
  std::string AsString() const;
  void SetAsString(const std::string& texto);
};
using DUVIvUZEComprovantesNaoFiscais = TZUZiListaRegistros<DUVIvUZEComprovanteNaoFiscal>;

class DUVIvUZEUnidadeMedida {
 public:
  std::string Indice;
  std::string Descricao;
};
using DUVIvUZEUnidadesMedida = TZUZiListaRegistros<DUVIvUZEUnidadeMedida>;

// The customer identification of the coupon in progress.
class DUVIvUZEConsumidor {
 public:
  const std::string& Nome() const { return fsNome; }
  const std::string& Endereco() const { return fsEndereco; }
  const std::string& Documento() const { return fsDocumento; }
  // True when a driver has sent it, or when nothing is assigned.
  bool Enviado() const { return fsEnviado || !Atribuido(); }
  void SetEnviado(bool valor) { fsEnviado = valor; }
  bool Atribuido() const { return !fsNome.empty() || !fsEndereco.empty() || !fsDocumento.empty(); }

  void Zera();
  // Trims the three; an empty document or an address without a name raises EZUZiECFErro.
  void AtribuiConsumidor(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco);

 private:
  std::string fsNome, fsEndereco, fsDocumento;
  bool fsEnviado = false;
};

// Named answer values, names compared without regard to case, in the order first added.
class TZUZiInformacoes {
 public:
  // Replaces the value of an existing name, or appends.
  void AddField(const std::string& nome, const std::string& valor);
  // Raises "Campo \"<name>\" não encontrado." when the name is missing.
  const std::string& FieldByName(const std::string& nome) const;
  // The trimmed value as a whole number, 0 when it is not one.
  int32_t AsInteger(const std::string& nome) const;
  // The value without "," and "." divided by 100, 0 when it is not a number.
  double AsFloat(const std::string& nome) const;
  // The value read strictly as a number field of that shape (DecimalLidoECF): a garbled value
  // raises EZUZiECFSemResposta naming it.
  platform::Decimal AsDecimal(const std::string& nome, const TFormaLidaECF& forma) const;
  void Clear() { fCampos.clear(); }
  int32_t Count() const { return static_cast<int32_t>(fCampos.size()); }
  // One line a field, "name=value".
  void SaveToFile(const std::string& arquivo) const;
  // Replaces the fields with the file's "name=value" lines.
  void LoadFromFile(const std::string& arquivo);

 private:
  std::vector<std::pair<std::string, std::string>> fCampos;
};

}  // namespace vx::fiscalprinter
