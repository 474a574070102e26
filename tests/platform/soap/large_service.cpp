/*
 * Gives a large family of test operations their bodies. Each generated operation builds its own
 * name, such as "LeValor_07", and hands its kind's shared body to Guarded together with the kind's
 * failure answer. The bodies derive their results from that name and report bad input by throwing
 * Exception or by a negative code. One object serves the registration, so text stored by one call
 * is there for later ones.
 */
#include "platform/soap/large_service.h"

#include <cstdlib>
#include <cstring>

namespace vx::platform::soap::soapgrande {
namespace {

// 7 for "LeValor_07".
int32_t Numero(const char* nome) { return std::atoi(std::strrchr(nome, '_') + 1); }

}  // namespace

// Each operation runs its kind's body in the guarded frame, as a device service's do.
#define VX_GRANDE_DEFINE_(stem, R, params, args, names, failure, n) \
  R TSoapGrande::stem##_##n params {                                \
    const char* nome = #stem "_" #n;                                \
    return Guarded([&] { return stem args; }, failure);             \
  }
#define VX_GRANDE_DEFINE_KIND_(...) VX_GRANDE_EACH_KIND_(__VA_ARGS__, VX_GRANDE_DEFINE_)
// For LeValor and 07 this yields LeValor_07(double& Valor), whose body calls LeValor(nome, Valor).
// The number is only pasted and quoted, so 08 is no invalid octal literal.
VX_GRANDE_KINDS_(VX_GRANDE_DEFINE_KIND_)

int32_t TSoapGrande::Acao(const char*) { return 1; }

// The check comes first, so a refused empty text leaves the earlier one in place.
int32_t TSoapGrande::Grava(const char* nome, const AnsiString& Valor) {
  if (Valor.empty()) throw Exception(std::string("Informe Valor em ") + nome);
  gravado_ = Valor;
  return 1;
}

// After Grava_03 stores "abc", LeTexto_05 answers "LeTexto_05 abc": all numbers share gravado_.
int32_t TSoapGrande::LeTexto(const char* nome, AnsiString& Buffer) {
  Buffer = std::string(nome) + " " + gravado_;
  return 1;
}

int32_t TSoapGrande::LeValor(const char* nome, double& Valor) {
  Valor = Numero(nome) + 0.5;
  return 1;
}

int32_t TSoapGrande::LeInteiro(const char* nome, int32_t& Valor) {
  Valor = Numero(nome) * 10;
  return 1;
}

int32_t TSoapGrande::LeLogico(const char* nome, bool& Valor) {
  Valor = Numero(nome) % 2 == 1;
  return 1;
}

int32_t TSoapGrande::Vende(const char* nome, const AnsiString&, const AnsiString&, double pQtd, double) {
  if (pQtd <= 0) throw Exception(std::string("Quantidade inválida em ") + nome);
  return 1;
}

int32_t TSoapGrande::Paga(const char* nome, const AnsiString& pForma, Currency, const std::string&, bool) {
  if (pForma.empty()) throw Exception(std::string("Informe a forma de pagamento em ") + nome);
  return 1;
}

// The index is checked before the record, so index 5 without a record answers -3 and doesn't
// throw. Valor stays as received.
int32_t TSoapGrande::LeRegistro(const char* nome, int32_t pIndice, std::shared_ptr<TRegistroGrande>& pRegistro) {
  if (pIndice < 0 || pIndice > 2) return -3;
  if (!pRegistro) throw Exception(std::string("Registro não informado em ") + nome);
  pRegistro->Codigo = nome;
  pRegistro->Indice = pIndice;
  return 1;
}

// A list arriving with two entries leaves with three, and the answer is 3.
int32_t TSoapGrande::LeLista(const char* nome, std::vector<AnsiString>& pLista) {
  pLista.push_back(nome);
  return static_cast<int32_t>(pLista.size());
}

TEstadoGrande TSoapGrande::Estado(const char* nome) {
  if (Numero(nome) % 2 == 1) throw Exception(std::string(nome) + " sem impressora");
  return estLivre;
}

std::string TSoapGrande::Mensagem(const char*) { return LastError(); }

void RegisterSoapGrande(Registry& registry) {
  // The lambda's copy keeps the object alive after this function returns.
  auto objeto = std::make_shared<TSoapGrande>();
  RegisterInterface<TSoapGrande>("ISoapGrande", "VXUSoapGrandeIntf", [objeto] { return objeto; },
                                 {&OperacoesSoapGrande}, registry);
}

}  // namespace vx::platform::soap::soapgrande
