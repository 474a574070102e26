#pragma once
// Validator of Brazilian document numbers: one instance checks and normalises one
// document of a chosen kind; the plain functions check a single document and answer
// its error text, empty when it is valid.
#include <functional>
#include <string>
#include <utility>

#include "validation/calc_digito.h"

namespace vx::validation {

enum class TZUZiValTipoDocto {
  docCPF,
  docCNPJ,
  docUF,
  docInscEst,
  docNumCheque,
  docPIS,
  docCEP,
  docCartaoCredito,
  docSuframa,
  docGTIN,
  docRenavam,
  docEmail,
  docCNH,
  docPrefixoGTIN,
  docCAEPF,
  docPlacaMercosul,
  docCNS
};

using TZUZiValidadorMsg = std::function<void(const std::string& Mensagem)>;

class TZUZiValidador {
 public:
  TZUZiValidador() = default;

  // True when the document is valid; otherwise MsgErro tells why, OnMsgErro hears it
  // and, with RaiseExcept, a vx::platform::Exception carries it.
  bool Validar();
  // The document with its customary punctuation, by TipoDocto (no validation).
  std::string Formatar();

  TZUZiValTipoDocto TipoDocto() const { return FTipoDocto; }
  void SetTipoDocto(TZUZiValTipoDocto v) { FTipoDocto = v; }
  const std::string& Documento() const { return FDocumento; }
  void SetDocumento(const std::string& v);
  const std::string& Complemento() const { return FComplemento; }
  void SetComplemento(const std::string& v) { FComplemento = v; }
  const std::string& IgnorarChar() const { return FIgnorarChar; }
  void SetIgnorarChar(const std::string& v) { FIgnorarChar = v; }
  bool RaiseExcept() const { return FRaiseExcept; }
  void SetRaiseExcept(bool v) { FRaiseExcept = v; }
  bool PermiteVazio() const { return FPermiteVazio; }
  void SetPermiteVazio(bool v) { FPermiteVazio = v; }
  bool AjustarTamanho() const { return FAjustarTamanho; }
  void SetAjustarTamanho(bool v) { FAjustarTamanho = v; }
  bool ExibeDigitoCorreto() const { return FExibeDigitoCorreto; }
  void SetExibeDigitoCorreto(bool v) { FExibeDigitoCorreto = v; }
  const TZUZiValidadorMsg& OnMsgErro() const { return FOnMsgErro; }
  void SetOnMsgErro(TZUZiValidadorMsg v) { FOnMsgErro = std::move(v); }

  TZUZiCalcDigito& Modulo() { return FModulo; }
  const std::string& DoctoValidado() const { return FDocumentoValidado; }
  const std::string& MsgErro() const { return FMsgErro; }
  const std::string& GetMsgErro() const { return FMsgErro; }
  const std::string& DigitoCalculado() const { return FDigitoCalculado; }

 private:
  std::string LimparDocumento(const std::string& documento) const;
  void AjustarTamanhoDocumento(size_t tamanho);
  // The message with " + rotulo + DigitoCalculado" when the computed digits are to be shown.
  std::string ComDigito(const std::string& msg, const std::string& rotulo) const;

  void ValidarCPF();
  void ValidarCNPJ();
  void ValidarCAEPF();
  void ValidarUF(const std::string& uf);
  void ValidarCheque();
  void ValidarPIS();
  void ValidarCEP();
  void ValidarCartaoCredito();
  void ValidarSuframa();
  void ValidarGTIN();
  void ValidarPrefixoGTIN();
  void ValidarRenavam();
  void ValidarEmail();
  void ValidarCNH();
  void ValidarPlaca();
  void ValidarCNS();
  void ValidarInscEst();
  // The two modulus-11 digits of a CNPJ-shaped body of 12 characters.
  std::string DigitosCNPJ(const std::string& corpo12);

  TZUZiValTipoDocto FTipoDocto = TZUZiValTipoDocto::docCPF;
  std::string FDocumento;
  std::string FComplemento;
  std::string FIgnorarChar = "./-";
  bool FRaiseExcept = false;
  bool FPermiteVazio = false;
  bool FAjustarTamanho = false;
  bool FExibeDigitoCorreto = false;
  TZUZiValidadorMsg FOnMsgErro;
  TZUZiCalcDigito FModulo;
  std::string FDocumentoValidado;
  std::string FMsgErro;
  std::string FDigitoCalculado;
};

// Each answers the empty text when the document is valid, else the error text.
std::string ValidarDocumento(TZUZiValTipoDocto TipoDocto, const std::string& Documento,
                             const std::string& Complemento = "");
std::string ValidarCPF(const std::string& Documento);
std::string ValidarCNPJ(const std::string& Documento);
std::string ValidarCNPJouCPF(const std::string& Documento);
std::string ValidarIE(const std::string& AIE, const std::string& AUF);
std::string ValidarGTIN(const std::string& AGTIN);
std::string ValidarPrefixoGTIN(const std::string& AGTIN);
// Modulus-11 check digit of Documento with weights Peso..Base, as decimal text.
std::string Modulo11(const std::string& Documento, int Peso = 2, int Base = 9);

}  // namespace vx::validation
