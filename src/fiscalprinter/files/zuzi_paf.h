#pragma once
// TZUZiPAF: the fiscal-register component. It owns the register-block writers (block N in
// this system), gives them a folder and signs the files it writes with the EAD signer.
#include <memory>
#include <string>

#include "fiscalprinter/files/ead.h"
#include "fiscalprinter/files/txt_class.h"

namespace vx::fiscalprinter {

class TPAF_N;

enum class TLayoutPAF { lpPAFECF, lpPAFNFCe };

class TZUZiPAF {
 public:
  TZUZiPAF();
  ~TZUZiPAF();
  TZUZiPAF(const TZUZiPAF&) = delete;
  TZUZiPAF& operator=(const TZUZiPAF&) = delete;

  TPAF_N& PAF_N() { return *FPAF_N; }

  // The folder files without a folder go to; the program folder when none was set.
  std::string Path() const;
  void SetPath(const std::string& value);
  TLayoutPAF Layout() const { return FLayout; }
  void SetLayout(TLayoutPAF value) { FLayout = value; }
  int LinesBuffer() const { return FLinesBuffer; }
  // The three setters below also set every block writer.
  void SetLinesBuffer(int value);
  bool TrimString() const { return FTrimString; }
  void SetTrimString(bool value);
  void SetOnError(TErrorEvent value);
  bool AssinarArquivo() const { return FAssinar; }
  void SetAssinarArquivo(bool value) { FAssinar = value; }
  void SetOnPAFCalcEAD(TZUZiEADCalc value) { fsOnPAFCalcEAD = std::move(value); }
  void SetOnPAFGetKeyRSA(TZUZiEADGetChave value) { fsOnPAFGetKeyRSA = std::move(value); }

  // An external signer (not owned: dropped once it is destroyed) replaces the internal one.
  void SetEAD(const std::shared_ptr<TZUZiEAD>& value);
  // The external signer when linked, else the internal one, made on first use with
  // OnPAFGetKeyRSA as its private-key event.
  std::shared_ptr<TZUZiEAD> GetZUZiEAD();

  // Signs through OnPAFCalcEAD when set, else with the signer (an existing EAD line is kept).
  bool AssinaArquivoComEAD(const std::string& Arquivo);
  // Writes block N to the file (in Path when it names no folder), signs it when AssinarArquivo,
  // and clears the records. The file is replaced only once the new one is complete.
  bool SaveToFile_N(const std::string& Arquivo);

 private:
  TErrorEvent FOnError;
  std::shared_ptr<TZUZiEAD> fsEADInterno;
  std::weak_ptr<TZUZiEAD> fsEAD;
  std::string FPath;
  bool FTrimString = true;
  bool FAssinar = true;
  int FLinesBuffer = 1000;
  std::unique_ptr<TPAF_N> FPAF_N;
  TZUZiEADCalc fsOnPAFCalcEAD;
  TZUZiEADGetChave fsOnPAFGetKeyRSA;
  TLayoutPAF FLayout = TLayoutPAF::lpPAFECF;
};

}  // namespace vx::fiscalprinter
