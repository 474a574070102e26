#pragma once
// Register block N of the PAF-ECF files: the list of the point-of-sale program's files with
// their MD5 digests. N1 developer, N2 program, N3 one line per file, N9 totals.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/files/txt_class.h"

namespace vx::fiscalprinter {

class TZUZiPAF;

// Header of a register block.
struct TRegistroX1 {
  std::string UF;
  std::string CNPJ;
  std::string IE;
  std::string IM;
  std::string RAZAOSOCIAL;
  bool InclusaoExclusao = false;
};
using TRegistroN1 = TRegistroX1;

struct TRegistroN2 {
  std::string LAUDO;
  std::string NOME;
  std::string VERSAO;
};

struct TRegistroN3 {
  std::string MD5;
  std::string NOME_ARQUIVO;
};

class TRegistroN3List {
 public:
  // Appends a new row and answers it.
  std::shared_ptr<TRegistroN3> New();
  std::size_t Count() const { return FItems.size(); }
  const std::shared_ptr<TRegistroN3>& operator[](std::size_t i) const { return FItems.at(i); }
  void Clear() { FItems.clear(); }
  // By file name, upper-cased, keeping the order of equal names.
  void OrdenarPorNome();

 private:
  std::vector<std::shared_ptr<TRegistroN3>> FItems;
};

// Totals of a register block.
struct TRegistroX9 {
  std::int32_t TOT_REG = 0;
};
using TRegistroN9 = TRegistroX9;

class TPAF_N : public TZUZiTXTClass {
 public:
  // Raises "Dono de TPAF_N deve ser do tipo TZUZiPAF" without an owner.
  explicit TPAF_N(TZUZiPAF* AOwner);

  const std::shared_ptr<TRegistroN1>& RegistroN1() const { return FRegistroN1; }
  const std::shared_ptr<TRegistroN2>& RegistroN2() const { return FRegistroN2; }
  const std::shared_ptr<TRegistroN3List>& RegistroN3() const { return FRegistroN3; }
  const std::shared_ptr<TRegistroN9>& RegistroN9() const { return FRegistroN9; }

  // N1's CNPJ and state registration are checked; findings go to OnError.
  void WriteRegistroN1();
  void WriteRegistroN2();
  // Sorts the rows, fills missing digests, adds one line per row and counts it in N9.
  void WriteRegistroN3();
  void WriteRegistroN9();
  void LimpaRegistros();
  // Reads an N file back into the records.
  void LerDadosArquivo(const std::string& Path);

 private:
  TZUZiPAF* FOwner;  // not owned: the container that owns this writer
  std::shared_ptr<TRegistroN1> FRegistroN1;
  std::shared_ptr<TRegistroN2> FRegistroN2;
  std::shared_ptr<TRegistroN3List> FRegistroN3;
  std::shared_ptr<TRegistroN9> FRegistroN9;
};

}  // namespace vx::fiscalprinter
