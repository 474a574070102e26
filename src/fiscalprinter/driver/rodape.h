#pragma once
// DUVIvUZERodape: what the application wants printed at the foot of a fiscal coupon (the PAF
// digest, the pre-sale documents, state programme flags, restaurant, fuel dispenser and
// approximate tax data), kept between sales. Clear empties the per-sale values and keeps the
// settings of the point of sale.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/tabelas.h"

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
  double ValorICMS = 0;
  double ValorISS = 0;
  bool Imprimir = false;
};

struct DUVIvUZERodapeImposto {
  double ValorAproximado = 0;
  double ValorAproximadoFederal = 0;
  double ValorAproximadoEstadual = 0;
  double ValorAproximadoMunicipal = 0;
  std::string Fonte;
  std::string Texto;
  bool ModoCompacto = false;
  std::string Chave;
};

struct TZUZIRodapeAbastecimento {
  double EI = 0;
  int32_t Bico = 0;
  double Volume = 0;
  double EF = 0;
  bool Automatico = false;
  bool Manual = false;
};

// The POS's pattern for the tax-burden line: literal text, "%%" for a percent sign, and up to
// two numeric fields that take, in this order, the approximate amount and its percentage of
// the sale. A field is "%[-][width][.decimals]f" (or "n", with thousands separators), written
// with the process's decimal separator; without ".decimals" it has 2. The pattern is read by
// this class alone: no C format function ever sees the POS's text.
class TPadraoTextoImposto {
 public:
  // Raises EZUZiECFErro, naming what it cannot fill, for any other '%' form.
  explicit TPadraoTextoImposto(const std::string& padrao);
  std::string Preenche(double valor, double percentual) const;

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
