#pragma once
// The errors of the card payment layer; the gateways derive theirs from EZUZiTEFErro.
#include <string>
#include <vector>

#include "platform/exception.h"

namespace vx::payment::gateways {

class EZUZiTEFErro : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EZUZiTEFErro"; }
};

// A request or answer file that cannot be read, written or removed.
class EZUZiTEFArquivo : public EZUZiTEFErro {
 public:
  using EZUZiTEFErro::EZUZiTEFErro;
  std::string ClassName() const override { return "EZUZiTEFArquivo"; }
};

// A gateway error; the more precise gateway errors derive from it.
class EZUZiTEFDErro : public EZUZiTEFErro {
 public:
  using EZUZiTEFErro::EZUZiTEFErro;
  std::string ClassName() const override { return "EZUZiTEFDErro"; }
};

// The gateway's client program does not answer.
class EZUZiTEFDGPNaoResponde : public EZUZiTEFDErro {
 public:
  using EZUZiTEFDErro::EZUZiTEFDErro;
  std::string ClassName() const override { return "EZUZiTEFDGPNaoResponde"; }
};

class EZUZiTEFDGPNaoInicializado : public EZUZiTEFDErro {
 public:
  using EZUZiTEFDErro::EZUZiTEFDErro;
  std::string ClassName() const override { return "EZUZiTEFDGPNaoInicializado"; }
};

// The status file does not match the request.
class EZUZiTEFDSTSInvalido : public EZUZiTEFDErro {
 public:
  using EZUZiTEFDErro::EZUZiTEFDErro;
  std::string ClassName() const override { return "EZUZiTEFDSTSInvalido"; }
};

// A fiscal printer step failed.
class EZUZiTEFDECF : public EZUZiTEFDErro {
 public:
  using EZUZiTEFDErro::EZUZiTEFDErro;
  std::string ClassName() const override { return "EZUZiTEFDECF"; }
};

// The error of a settling whose confirmations did not all go through, one line a failure.
// An undo the gateway cannot make: its client cancels only through its own administrative
// function. The approval stands confirmed at the client; the caller is told so, never that it
// was undone.
class EZUZiTEFDCancelamentoNoCliente : public EZUZiTEFDErro {
 public:
  using EZUZiTEFDErro::EZUZiTEFDErro;
};

inline EZUZiTEFDErro ErroNaoConfirmadasTEF(const std::vector<std::string>& pFalhas) {
  std::string texto = "Transação TEF não confirmada:";
  for (const auto& falha : pFalhas) texto += "\r\n" + falha;
  return EZUZiTEFDErro(texto);
}

}  // namespace vx::payment::gateways
