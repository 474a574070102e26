#pragma once
// A service used only by the tests: one operation per kind of value, var and out
// parameters, a procedure and an operation that fails.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/soap/operations.h"

// Types declared far from the SOAP code, as the services' own modules declare theirs.
namespace vx::soaptipos {

enum TCor { corAzul, corVerde, corVermelho };
VX_SOAP_ENUM(TCor, "VXUSoapTesteTipos", corAzul, corVerde, corVermelho)

struct TEndereco {
  std::string Rua;
  int32_t Numero = 0;
};
VX_SOAP_CLASS(TEndereco, "VXUSoapTesteTipos", Rua, Numero)

}  // namespace vx::soaptipos

namespace vx::platform::soap::soaptest {

using vx::soaptipos::TCor;
using vx::soaptipos::TEndereco;
using vx::soaptipos::corAzul;

struct TCliente {
  std::string Nome;
  AnsiString Apelido;
  int32_t Idade = 0;
  int64_t Codigo = 0;
  double Peso = 0;
  Currency Saldo;
  bool Ativo = false;
  TDateTime Cadastro;
  TCor Cor = corAzul;
  std::shared_ptr<TEndereco> Endereco;
  std::vector<int32_t> Notas;
  std::vector<std::shared_ptr<TEndereco>> Outros;
};
VX_SOAP_CLASS(TCliente, "VXUSoapTesteCliente", Nome, Apelido, Idade, Codigo, Peso, Saldo, Ativo, Cadastro, Cor,
              Endereco, Notas, Outros)

// The implementation of the test interface ISoapTeste.
class TSoapTeste {
 public:
  TSoapTeste();
  static std::atomic<int> Instances;

  std::string EcoTexto(const std::string& p) { return p; }
  AnsiString EcoAnsi(AnsiString p) { return p; }
  int32_t EcoInt(int32_t p) { return p; }
  int64_t EcoInt64(int64_t p) { return p; }
  double EcoDouble(double p) { return p; }
  Currency EcoMoeda(Currency p) { return p; }
  bool EcoLogico(bool p) { return p; }
  TDateTime EcoData(TDateTime p) { return p; }
  TCor EcoCor(TCor p) { return p; }
  std::shared_ptr<TCliente> EcoCliente(std::shared_ptr<TCliente> p) { return p; }
  std::vector<int32_t> EcoInts(const std::vector<int32_t>& p) { return p; }
  std::vector<std::shared_ptr<TEndereco>> EcoEnderecos(const std::vector<std::shared_ptr<TEndereco>>& p) { return p; }
  int32_t Soma(int32_t a, int32_t b) { return a + b; }
  // Doubles pValor and repeats pTexto; answers the old value.
  int32_t Dobra(int32_t& pValor, std::string& pTexto);
  // The text last given to Registra, "" when none.
  bool UltimoErro(std::string& pMsg);
  void Registra(const std::string& pTexto);
  int32_t Falha(const std::string& pMsg);
  // Fails as a library does (std::out_of_range), not with an error of the program's own.
  int32_t FalhaDeBiblioteca(const std::string& pMsg);
  // Which object served the call, and how many were ever made.
  int64_t Identidade() { return reinterpret_cast<int64_t>(this); }

 private:
  std::mutex mutex_;
  std::string registrado_;
};

std::shared_ptr<TSoapTeste> SoapTesteFactory();
// The interface's operations come in two blocks, kept in two files: the echoes of every
// kind of value, then the calls with var and out parameters, a procedure and a failure.
void OperacoesEco(Operations<TSoapTeste>& operations);
void OperacoesChamadas(Operations<TSoapTeste>& operations);
// Registers ISoapTeste once per process.
void RegisterSoapTeste();

inline constexpr const char* kTesteNs = "urn:VXUSoapTesteIntf-ISoapTeste";

}  // namespace vx::platform::soap::soaptest
