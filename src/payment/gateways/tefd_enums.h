// generated from tools/gen/tef data (componente_enums.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#pragma once
// The enumerations of the card payment component: messages to show, fiscal printer
// commands and questions, report kinds, and the request and answer states. Log lines
// name the values.
#include <cstdint>
#include <string_view>

namespace vx::payment::gateways {

enum TZUZiTEFDOperacaoMensagem : int32_t {
  opmOK = 0,
  opmYesNo = 1,
  opmExibirMsgOperador = 2,
  opmRemoverMsgOperador = 3,
  opmExibirMsgCliente = 4,
  opmRemoverMsgCliente = 5,
  opmDestaqueVia = 6,
};
// The value's name; an empty text for a number outside the enumeration.
inline std::string_view NomeEnumTEF(TZUZiTEFDOperacaoMensagem pValor) {
  constexpr std::string_view nomes[] = {"opmOK", "opmYesNo", "opmExibirMsgOperador", "opmRemoverMsgOperador", "opmExibirMsgCliente", "opmRemoverMsgCliente", "opmDestaqueVia"};
  const auto i = static_cast<int32_t>(pValor);
  return i >= 0 && i < 7 ? nomes[i] : std::string_view{};
}

enum TZUZiTEFDOperacaoECF : int32_t {
  opeAbreGerencial = 0,
  opeFechaGerencial = 1,
  opePulaLinhas = 2,
  opeSubTotalizaCupom = 3,
  opeFechaCupom = 4,
  opeFechaVinculado = 5,
  opeCancelaCupom = 6,
  opeImprimePagamentos = 7,
};
// The value's name; an empty text for a number outside the enumeration.
inline std::string_view NomeEnumTEF(TZUZiTEFDOperacaoECF pValor) {
  constexpr std::string_view nomes[] = {"opeAbreGerencial", "opeFechaGerencial", "opePulaLinhas", "opeSubTotalizaCupom", "opeFechaCupom", "opeFechaVinculado", "opeCancelaCupom", "opeImprimePagamentos"};
  const auto i = static_cast<int32_t>(pValor);
  return i >= 0 && i < 8 ? nomes[i] : std::string_view{};
}

enum TZUZiTEFDInfoECF : int32_t {
  ineSubTotal = 0,
  ineEstadoECF = 1,
  ineTotalAPagar = 2,
};
// The value's name; an empty text for a number outside the enumeration.
inline std::string_view NomeEnumTEF(TZUZiTEFDInfoECF pValor) {
  constexpr std::string_view nomes[] = {"ineSubTotal", "ineEstadoECF", "ineTotalAPagar"};
  const auto i = static_cast<int32_t>(pValor);
  return i >= 0 && i < 3 ? nomes[i] : std::string_view{};
}

enum TZUZiTEFDTipoRelatorio : int32_t {
  trGerencial = 0,
  trVinculado = 1,
};
// The value's name; an empty text for a number outside the enumeration.
inline std::string_view NomeEnumTEF(TZUZiTEFDTipoRelatorio pValor) {
  constexpr std::string_view nomes[] = {"trGerencial", "trVinculado"};
  const auto i = static_cast<int32_t>(pValor);
  return i >= 0 && i < 2 ? nomes[i] : std::string_view{};
}

enum TZUZiTEFDReqEstado : int32_t {
  reqNenhum = 0,
  reqIniciando = 1,
  reqCriandoArquivo = 2,
  reqAguardandoResposta = 3,
  reqConferindoResposta = 4,
  reqFinalizada = 5,
};
// The value's name; an empty text for a number outside the enumeration.
inline std::string_view NomeEnumTEF(TZUZiTEFDReqEstado pValor) {
  constexpr std::string_view nomes[] = {"reqNenhum", "reqIniciando", "reqCriandoArquivo", "reqAguardandoResposta", "reqConferindoResposta", "reqFinalizada"};
  const auto i = static_cast<int32_t>(pValor);
  return i >= 0 && i < 6 ? nomes[i] : std::string_view{};
}

enum TZUZiTEFDRespEstado : int32_t {
  respNenhum = 0,
  respAguardandoResposta = 1,
  respProcessando = 2,
  respConcluida = 3,
};
// The value's name; an empty text for a number outside the enumeration.
inline std::string_view NomeEnumTEF(TZUZiTEFDRespEstado pValor) {
  constexpr std::string_view nomes[] = {"respNenhum", "respAguardandoResposta", "respProcessando", "respConcluida"};
  const auto i = static_cast<int32_t>(pValor);
  return i >= 0 && i < 4 ? nomes[i] : std::string_view{};
}

}  // namespace vx::payment::gateways
