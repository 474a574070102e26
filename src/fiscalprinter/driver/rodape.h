#pragma once
// DUVIvUZERodape: what the application wants printed at the foot of a fiscal coupon (the PAF
// digest, the pre-sale documents, state programme flags, restaurant, fuel dispenser and
// approximate tax data), kept between sales. Clear empties the per-sale values and keeps the
// settings of the point of sale. Its amounts are the POS's decimals as they came, printed to the
// cent without a binary double between.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/tabelas.h"
#include "platform/decimal.h"

namespace vx::fiscalprinter {

struct DUVIvUZERodapeRestaurante {
  std::string ECF;
  int32_t CER = 0;
  int32_t COO = 0;
  std::string Mesa;
  bool Imprimir = false;
  bool ContaCliente = false;
};

struct DUVIvUZERodapeNotaLegalDF {
  bool ProgramaDeCredito = false;
  platform::Decimal ValorICMS = platform::Decimal::DeInteiro(0);
  platform::Decimal ValorISS = platform::Decimal::DeInteiro(0);
  bool Imprimir = false;
};

struct DUVIvUZERodapeImposto {
  platform::Decimal ValorAproximado = platform::Decimal::DeInteiro(0);
  platform::Decimal ValorAproximadoFederal = platform::Decimal::DeInteiro(0);
  platform::Decimal ValorAproximadoEstadual = platform::Decimal::DeInteiro(0);
  platform::Decimal ValorAproximadoMunicipal = platform::Decimal::DeInteiro(0);
  std::string Fonte;
  std::string Texto;
  bool ModoCompacto = false;
  std::string Chave;
};

struct TZUZIRodapeAbastecimento {
  platform::Decimal EI = platform::Decimal::DeInteiro(0);
  int32_t Bico = 0;
  platform::Decimal Volume = platform::Decimal::DeInteiro(0);
  platform::Decimal EF = platform::Decimal::DeInteiro(0);
  bool Automatico = false;
  bool Manual = false;
};

// The POS's pattern for the tax-burden line: literal text, "%%" for a percent sign, and up to
// two numeric fields that take, in this order, the approximate amount and its percentage of
// the sale. A field is "%[-][width][.decimals]f" (or "n", with thousands separators), written
// with the process's decimal separator; without ".decimals" it has 2. Each number is rounded once,
// from the value given, to its field's decimals, halves away from zero. The pattern is read by
// this class alone: no C format function ever sees the POS's text.
class TPadraoTextoImposto {
 public:
  // Raises EZUZiECFErro, naming what it cannot fill, for any other '%' form.
  explicit TPadraoTextoImposto(const std::string& padrao);
  std::string Preenche(const platform::Decimal& valor, const platform::Decimal& percentual) const;

 private:
  struct Parte {
    std::string literal;  // a field when empty
    bool esquerda = false;
    int largura = 0;
    int casas = 2;
    bool milhares = false;
  };
  std::vector<Parte> fPartes;
};

class TZUZIRodapeAbastecimentos : public TZUZiListaRegistros<TZUZIRodapeAbastecimento> {
 public:
  bool Imprimir = false;
};

// An amount of the footer as the POS sets it: no amount at all (empty text) is none, 0, as it
// always read; a text that is no number raises the parser's EConvertError. NaN and the
// infinities are kept, for the closing to refuse with the field's name.
platform::Decimal ValorDoRodape(const platform::Decimal& valor);

// The digest without a leading "MD-5:", "MD5:" or "MD5" (any case, tried in that order); the
// rest as given.
std::string SemPrefixoMD5(const std::string& valor);

class DUVIvUZERodape {
 public:
  DUVIvUZERodape() { Clear(); }

  std::string PreVenda;
  std::string DavOs;
  std::string Dav;
  std::string DavFarm;
  std::string NF;
  std::string Placa;
  std::string QtdeKM;
  bool MinasLegal = false;
  bool CupomMania = false;
  bool ParaibaLegal = false;

  const std::string& MD5() const { return fsMD5; }
  // Stored without its prefix (SemPrefixoMD5).
  void SetMD5(const std::string& valor);

  DUVIvUZERodapeRestaurante& Restaurante() { return *fsRestaurante; }
  DUVIvUZERodapeNotaLegalDF& NotaLegalDF() { return *fsNotaLegalDF; }
  DUVIvUZERodapeImposto& Imposto() { return *fsImposto; }
  TZUZIRodapeAbastecimentos& PostoCombustivel() { return *fsPostoComustivel; }

  // Empties the values of one sale; the point of sale's settings stay.
  void Clear();

 private:
  std::string fsMD5;
  std::shared_ptr<DUVIvUZERodapeRestaurante> fsRestaurante = std::make_shared<DUVIvUZERodapeRestaurante>();
  std::shared_ptr<DUVIvUZERodapeNotaLegalDF> fsNotaLegalDF = std::make_shared<DUVIvUZERodapeNotaLegalDF>();
  std::shared_ptr<DUVIvUZERodapeImposto> fsImposto = std::make_shared<DUVIvUZERodapeImposto>();
  std::shared_ptr<TZUZIRodapeAbastecimentos> fsPostoComustivel = std::make_shared<TZUZIRodapeAbastecimentos>();
};

}  // namespace vx::fiscalprinter
