#pragma once
// The cheque printer model drivers: the common printer computes the whole cheque (amount
// in words, word wrap, the bank's layout) for a plain dot-matrix printer; the PertoCheck
// speaks a framed exchange with a check byte and reads the cheque's magnetic line; the
// others send short escape sequences.
#include <cstdint>
#include <string>
#include <vector>

#include "devices/cheque/zuzi_chq.h"

namespace vx::devices {

class TZUZiCHQImpressoraECF : public TZUZiCHQClass {
 public:
  explicit TZUZiCHQImpressoraECF(TZUZiCHQ* AOwner);
  bool GetChequePronto() override;
  void Ativar() override;
  void ImprimirLinha(const std::string&) override {}
  void ImprimirCheque() override;

 private:
  IZUZiCHQECF& ECFAtivo() const;
};

class TZUZiCHQImpressoraComum : public TZUZiCHQClass {
 public:
  explicit TZUZiCHQImpressoraComum(TZUZiCHQ* AOwner);
  bool GetChequePronto() override;
  void Ativar() override;
  void ImprimirCheque() override;

 private:
  uint32_t fsLinhaInicial = 0;
  uint32_t fsColunaInicial = 0;
  int32_t fsColCheque = 65;
  std::string fsCmdImpCondensado = "\x0F";
  std::string fsCmdImpZera = "\x1B@";
  std::string fsCmdImp_7_72 = "\x1B" "1";
  std::string fsCmdTamanhoPag = "\x1B" "C";
  uint32_t fsLinCheque = 18;
};

class TZUZiCHQBematech : public TZUZiCHQClass {
 public:
  explicit TZUZiCHQBematech(TZUZiCHQ* AOwner);
  void Ativar() override;
  void ImprimirVerso(const std::vector<std::string>& pLinhas) override;
  void ImprimirCheque() override;
  void TravarCheque() override;
  void DestravarCheque() override;

 private:
  bool FImprimeVerso = false;
};

class TZUZiCHQChronos : public TZUZiCHQClass {
 public:
  explicit TZUZiCHQChronos(TZUZiCHQ* AOwner);
  bool GetChequePronto() override;
  void Ativar() override;
  void ImprimirCheque() override;
  void TravarCheque() override;
  void DestravarCheque() override;
};

class TZUZiCHQSotomaq : public TZUZiCHQChronos {
 public:
  explicit TZUZiCHQSotomaq(TZUZiCHQ* AOwner);
  void TravarCheque() override;
  void DestravarCheque() override;
};

class TZUZiCHQSchalter : public TZUZiCHQClass {
 public:
  explicit TZUZiCHQSchalter(TZUZiCHQ* AOwner);
  bool GetChequePronto() override;
  void Ativar() override;
  void ImprimirLinha(const std::string& pLinha) override;
  void ImprimirVerso(const std::vector<std::string>& pLinhas) override;
  void ImprimirCheque() override;
};

class TZUZiCHQUrano : public TZUZiCHQClass {
 public:
  explicit TZUZiCHQUrano(TZUZiCHQ* AOwner);
  bool GetChequePronto() override;
  void Ativar() override;
  void ImprimirLinha(const std::string& pLinha) override;
  void ImprimirCheque() override;
};

class TZUZiCHQElgin : public TZUZiCHQClass {
 public:
  explicit TZUZiCHQElgin(TZUZiCHQ* AOwner);
  void Ativar() override;
  void ImprimirVerso(const std::vector<std::string>&) override {}
  void ImprimirCheque() override;
  void TravarCheque() override {}
  void DestravarCheque() override {}

 private:
  bool FImprimeVerso = false;
};

class TZUZiCHQMenno : public TZUZiCHQClass {
 public:
  explicit TZUZiCHQMenno(TZUZiCHQ* AOwner);
  bool GetChequePronto() override;
  void Ativar() override;
  void ImprimirLinha(const std::string& pLinha) override;
  void ImprimirVerso(const std::vector<std::string>& pLinhas) override;
  void ImprimirCheque() override;
};

enum class TPreenchimentoCheque : int32_t {
  tpcPreenchimentoSimples,
  tpcPreenchimentoChancela,
  tpcPreenchimentoLeituraCMC7,
  tpcPreenchimentoChancelaLeituraCMC7,
  tpcPreenchimentoSimplesComAno4Digitos,
  tpcPreenchimentoChancelaComAno4Digitos,
  tpcPreenchimentoLeituraCMC7ComAno4Digitos,
  tpcPreenchimentoChancelaLeituraCMC7ComAno4Digitos,
  tpcPreenchimentoSimplesCruzamento,
  tpcPreenchimentoCruzamentoChancela,
  tpcPreenchimentoCruzamentoLeituraCMC7,
  tpcPreenchimentoCruzamentoChancelaLeituraCMC7,
  tpcPreenchimentoCruzamentoComAno4Digitos,
  tpcPreenchimentoCruzamentoChancelaComAno4Digitos,
  tpcPreenchimentoCruzamentoLeituraCMC7ComAno4Digitos,
  tpcPreenchimentoCruzamentoChancelaLeituraCMC7ComAno4Digitos
};
using enum TPreenchimentoCheque;
// One character: 0-9 as the digit, 10-15 as "A"-"F".
std::string PreenchimentoChequeToStr(TPreenchimentoCheque pValor);

class TZUZiCHQPerto : public TZUZiCHQClass {
 public:
  explicit TZUZiCHQPerto(TZUZiCHQ* AOwner);
  void SetBomPara(platform::TDateTime pData) override;
  void Ativar() override;
  void ImprimirVerso(const std::vector<std::string>& pLinhas) override;
  void ImprimirCheque() override;
  // Reads the cheque's magnetic line.
  void TravarCheque() override;
  void DestravarCheque() override;

  // STX, the command, ETX and the exclusive-or of those bytes; nothing for no command.
  static std::string PreparaCmd(const std::string& pCmd);
  // Sends the command until the printer takes it (ACK) and answers the text between the
  // answer's frame. A refusal (NAK), a send error, no taking within the time-out (seconds)
  // or no whole answer within it after the ACK fail.
  std::string EnviaComando(const std::string& pCmd, int32_t pTimeOut);
  // Fails unless the answer's status is "000".
  void VerificaErro(const std::string& pResposta) const;

  bool AguardandoResposta() const { return fsAguardandoResposta; }
  TPreenchimentoCheque PreenchimentoCheque() const { return fsPreenchimentoCheque; }
  void SetPreenchimentoCheque(TPreenchimentoCheque pValor) { fsPreenchimentoCheque = pValor; }
  const std::string& BancoLido() const { return fsBancoLido; }
  const std::string& AgenciaLida() const { return fsAgenciaLida; }
  const std::string& ContaLida() const { return fsContaLida; }
  const std::string& ChequeLido() const { return fsChequeLido; }
  const std::string& CompLida() const { return fsCompLida; }

 private:
  int32_t TimeOutLongo() const;

  bool fsAguardandoResposta = false;
  std::string fsBancoLido;
  std::string fsContaLida;
  std::string fsAgenciaLida;
  std::string fsChequeLido;
  std::string fsCompLida;
  TPreenchimentoCheque fsPreenchimentoCheque = tpcPreenchimentoSimples;
};

}  // namespace vx::devices
