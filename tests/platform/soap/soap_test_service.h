#pragma once
// A service used only by the tests: one operation per kind of value, var and out
// parameters, a procedure and an operation that fails.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/soap/registry.h"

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

class ISoapTeste {
 public:
  virtual ~ISoapTeste() = default;
  virtual std::string EcoTexto(const std::string& p) = 0;
  virtual AnsiString EcoAnsi(AnsiString p) = 0;
  virtual int32_t EcoInt(int32_t p) = 0;
  virtual int64_t EcoInt64(int64_t p) = 0;
  virtual double EcoDouble(double p) = 0;
  virtual Currency EcoMoeda(Currency p) = 0;
  virtual bool EcoLogico(bool p) = 0;
  virtual TDateTime EcoData(TDateTime p) = 0;
  virtual TCor EcoCor(TCor p) = 0;
  virtual std::shared_ptr<TCliente> EcoCliente(std::shared_ptr<TCliente> p) = 0;
  virtual std::vector<int32_t> EcoInts(const std::vector<int32_t>& p) = 0;
  virtual std::vector<std::shared_ptr<TEndereco>> EcoEnderecos(const std::vector<std::shared_ptr<TEndereco>>& p) = 0;
  virtual int32_t Soma(int32_t a, int32_t b) = 0;
  // Doubles pValor and repeats pTexto; answers the old value.
  virtual int32_t Dobra(int32_t& pValor, std::string& pTexto) = 0;
  // The text last given to Registra, "" when none.
  virtual bool UltimoErro(std::string& pMsg) = 0;
  virtual void Registra(const std::string& pTexto) = 0;
  virtual int32_t Falha(const std::string& pMsg) = 0;
  // Which object served the call, and how many were ever made.
  virtual int64_t Identidade() = 0;
};

class TSoapTeste : public ISoapTeste {
 public:
  TSoapTeste();
  static std::atomic<int> Instances;

  std::string EcoTexto(const std::string& p) override { return p; }
  AnsiString EcoAnsi(AnsiString p) override { return p; }
  int32_t EcoInt(int32_t p) override { return p; }
  int64_t EcoInt64(int64_t p) override { return p; }
  double EcoDouble(double p) override { return p; }
  Currency EcoMoeda(Currency p) override { return p; }
  bool EcoLogico(bool p) override { return p; }
  TDateTime EcoData(TDateTime p) override { return p; }
  TCor EcoCor(TCor p) override { return p; }
  std::shared_ptr<TCliente> EcoCliente(std::shared_ptr<TCliente> p) override { return p; }
  std::vector<int32_t> EcoInts(const std::vector<int32_t>& p) override { return p; }
  std::vector<std::shared_ptr<TEndereco>> EcoEnderecos(const std::vector<std::shared_ptr<TEndereco>>& p) override {
    return p;
  }
  int32_t Soma(int32_t a, int32_t b) override { return a + b; }
  int32_t Dobra(int32_t& pValor, std::string& pTexto) override;
  bool UltimoErro(std::string& pMsg) override;
  void Registra(const std::string& pTexto) override;
  int32_t Falha(const std::string& pMsg) override;
  int64_t Identidade() override { return reinterpret_cast<int64_t>(this); }

 private:
  std::mutex mutex_;
  std::string registrado_;
};

std::shared_ptr<ISoapTeste> SoapTesteFactory();
// Registers ISoapTeste once per process.
void RegisterSoapTeste();

inline constexpr const char* kTesteNs = "urn:VXUSoapTesteIntf-ISoapTeste";

}  // namespace vx::platform::soap::soaptest
