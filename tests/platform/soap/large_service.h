#pragma once
// A test interface the size of the device services, ISoapGrande: 300 operations of the
// kinds of signature those services have, each answering through the guarded frame. Its
// registration file, large_service_operations.cpp, holds all 300 VX_SOAP_OP lines in one
// block, the worst case of a registration file, so that what a line costs to compile
// stays visible in the build.
//
// The operations are written by the preprocessor, 25 of each kind: Acao_00 ... Acao_24,
// Grava_00 ... Mensagem_24. What a file compiles is the same as if they were written out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/soap/guarded_service.h"
#include "platform/soap/operations.h"

namespace vx::platform::soap::soapgrande {

enum TEstadoGrande { estDesconhecido, estLivre, estVenda };
VX_SOAP_ENUM(TEstadoGrande, "VXUSoapGrandeIntf", estDesconhecido, estLivre, estVenda)

struct TRegistroGrande {
  std::string Codigo;
  int32_t Indice = 0;
  Currency Valor;
};
VX_SOAP_CLASS(TRegistroGrande, "VXUSoapGrandeIntf", Codigo, Indice, Valor)

// Every kind: X(stem, result, parameters, arguments of the shared body, parameter names, failure answer).
// The shared body of a kind takes the operation's name first.
#define VX_GRANDE_KINDS_(X)                                                                                         \
  X(Acao, int32_t, (), (nome), "", -1)                                                                              \
  X(Grava, int32_t, (AnsiString Valor), (nome, Valor), "Valor", -1)                                                 \
  X(LeTexto, int32_t, (AnsiString & Buffer), (nome, Buffer), "Buffer", -1)                                          \
  X(LeValor, int32_t, (double& Valor), (nome, Valor), "Valor", -1)                                                  \
  X(LeInteiro, int32_t, (int32_t & Valor), (nome, Valor), "Valor", -1)                                              \
  X(LeLogico, int32_t, (bool& Valor), (nome, Valor), "Valor", -1)                                                   \
  X(Vende, int32_t, (AnsiString pCodigo, AnsiString pDescricao, double pQtd, double pValor),                        \
    (nome, pCodigo, pDescricao, pQtd, pValor), "pCodigo, pDescricao, pQtd, pValor", -1)                            \
  X(Paga, int32_t, (const AnsiString& pForma, Currency pValor, const std::string& pObservacao, bool pVinculado),   \
    (nome, pForma, pValor, pObservacao, pVinculado), "pForma, pValor, pObservacao, pVinculado", -1)                \
  X(LeRegistro, int32_t, (int32_t pIndice, std::shared_ptr<TRegistroGrande> & pRegistro),                         \
    (nome, pIndice, pRegistro), "pIndice, pRegistro", -1)                                                          \
  X(LeLista, int32_t, (std::vector<AnsiString> & pLista), (nome, pLista), "pLista", -1)                             \
  X(Estado, TEstadoGrande, (), (nome), "", estDesconhecido)                                                         \
  X(Mensagem, std::string, (), (nome), "", std::string())

// m(stem, ..., number) for the numbers 00 to 24.
#define VX_GRANDE_25_(m, ...)                                                                                      \
  m(__VA_ARGS__, 00) m(__VA_ARGS__, 01) m(__VA_ARGS__, 02) m(__VA_ARGS__, 03) m(__VA_ARGS__, 04)                    \
  m(__VA_ARGS__, 05) m(__VA_ARGS__, 06) m(__VA_ARGS__, 07) m(__VA_ARGS__, 08) m(__VA_ARGS__, 09)                    \
  m(__VA_ARGS__, 10) m(__VA_ARGS__, 11) m(__VA_ARGS__, 12) m(__VA_ARGS__, 13) m(__VA_ARGS__, 14)                    \
  m(__VA_ARGS__, 15) m(__VA_ARGS__, 16) m(__VA_ARGS__, 17) m(__VA_ARGS__, 18) m(__VA_ARGS__, 19)                    \
  m(__VA_ARGS__, 20) m(__VA_ARGS__, 21) m(__VA_ARGS__, 22) m(__VA_ARGS__, 23) m(__VA_ARGS__, 24)

// What each operation of every kind becomes, by m(stem, result, parameters, arguments, names, failure, number).
#define VX_GRANDE_EACH_KIND_(stem, R, params, args, names, failure, m) \
  VX_GRANDE_25_(m, stem, R, params, args, names, failure)
#define VX_GRANDE_DECLARE_(stem, R, params, args, names, failure, n) R stem##_##n params;

// The implementation of ISoapGrande. The operations of a kind share one body, told apart
// by the operation's name, so that an answer shows which method was called.
class TSoapGrande : public GuardedService {
 public:
#define VX_GRANDE_DECLARE_KIND_(...) VX_GRANDE_EACH_KIND_(__VA_ARGS__, VX_GRANDE_DECLARE_)
  VX_GRANDE_KINDS_(VX_GRANDE_DECLARE_KIND_)
#undef VX_GRANDE_DECLARE_KIND_

 private:
  int32_t Acao(const char* nome);
  // Grava keeps a text that LeTexto gives back after the operation's name.
  int32_t Grava(const char* nome, const AnsiString& Valor);
  int32_t LeTexto(const char* nome, AnsiString& Buffer);
  // The number of the operation's name: 7.5 for LeValor_07, 70 for LeInteiro_07, odd for LeLogico.
  int32_t LeValor(const char* nome, double& Valor);
  int32_t LeInteiro(const char* nome, int32_t& Valor);
  int32_t LeLogico(const char* nome, bool& Valor);
  // Fails on a quantity that is not positive.
  int32_t Vende(const char* nome, const AnsiString& pCodigo, const AnsiString& pDescricao, double pQtd, double pValor);
  // Fails without a payment form.
  int32_t Paga(const char* nome, const AnsiString& pForma, Currency pValor, const std::string& pObservacao,
               bool pVinculado);
  // -3 for an index outside 0..2, an error without the record, else fills it.
  int32_t LeRegistro(const char* nome, int32_t pIndice, std::shared_ptr<TRegistroGrande>& pRegistro);
  // Appends the operation's name and answers the list's size.
  int32_t LeLista(const char* nome, std::vector<AnsiString>& pLista);
  // Fails for the odd numbers.
  TEstadoGrande Estado(const char* nome);
  // The last error.
  std::string Mensagem(const char* nome);

  std::string gravado_;
};

void OperacoesSoapGrande(Operations<TSoapGrande>& operations);
// Registers ISoapGrande in the registry, over an object of its own.
void RegisterSoapGrande(Registry& registry);

}  // namespace vx::platform::soap::soapgrande
