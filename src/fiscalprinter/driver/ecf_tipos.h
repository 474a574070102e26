#pragma once
// The vocabulary shared by the fiscal printer service, its component and every model driver:
// printer states, document kinds, the events a driver raises and its family of errors.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/exception.h"

namespace vx::fiscalprinter {

// Ordinals matter: states are compared as numbers.
enum class DUVIvUZEEstado : int32_t {
  estNaoInicializada, estDesconhecido, estLivre, estVenda, estPagamento, estRelatorio, estBloqueada, estRequerZ,
  estRequerX, estNaoFiscal
};
using enum DUVIvUZEEstado;
// The enumerator's own name ("estPagamento"), as messages and logs show it.
std::string EstadoToStr(DUVIvUZEEstado estado);

enum class DUVIvUZETipoDocumento : int32_t {
  docRZ, docLX, docCF, docCFBP, docCupomAdicional, docCFCancelamento, docCCD, docAdicionalCCD, docSegViaCCD,
  docReimpressaoCCD, docEstornoCCD, docCNF, docCNFCancelamento, docSangria, docSuprimento, docEstornoPagto, docRG,
  docLMF, docTodos, docNenhum
};
using enum DUVIvUZETipoDocumento;
using DUVIvUZETipoDocumentoSet = std::set<DUVIvUZETipoDocumento>;

enum class DUVIvUZEFinalizaArqMFD : int32_t { finMF, finMFD, finTDM, finRZ, finRFD, finNFP, finNFPTDM, finSintegra, finSPED };
using enum DUVIvUZEFinalizaArqMFD;
enum class DUVIvUZETipoContador : int32_t { tpcCOO, tpcCRZ };
using enum DUVIvUZETipoContador;
enum class DUVIvUZETipoDownloadMFD : int32_t { tdmfdTotal, tdmfdData, tdmfdCOO };
using enum DUVIvUZETipoDownloadMFD;
enum class DUVIvUZECHQEstado : int32_t { chqIdle, chqPosicione, chqImprimindo, chqFimImpressao, chqRetire, chqAutenticacao };
using enum DUVIvUZECHQEstado;
enum class DUVIvUZETipoBilhete : int32_t {
  tbRodIntermun, tbFerIntermun, tbAquIntermun, tbRodInterest, tbFerInterest, tbAquInterest, tbRodInternac,
  tbFerInternac, tbAquInternac
};
using enum DUVIvUZETipoBilhete;
enum class TZUZiFormMsgEstado : int32_t { fmsNenhum, fmsProcessando, fmsConcluido, fmsAbortado };
using enum TZUZiFormMsgEstado;
enum class TZUZiAlinhamento : int32_t { alDireita, alEsquerda, alCentro };
using enum TZUZiAlinhamento;

class DUVIvUZEClass;

// Events. An empty function is "no handler".
using TZUZiGravarLog = std::function<void(const std::string& linha, bool& Tratado)>;
using DUVIvUZEMsgAguarde = std::function<void(const std::string& mensagem)>;
using DUVIvUZEMsgRetentar = std::function<void(const std::string& mensagem, const std::string& situacao, bool& Result)>;
using DUVIvUZEExibeErroEvent = std::function<void(const platform::Exception& erro)>;
using DUVIvUZEOnChequeEstado = std::function<void(DUVIvUZECHQEstado estado, bool& Continuar)>;
using TNotifyEvent = std::function<void(DUVIvUZEClass& sender)>;

class EZUZiECFErro : public platform::Exception {
 public:
  using Exception::Exception;
  std::string ClassName() const override { return "EZUZiECFErro"; }
};
#define VX_ECF_ERRO(nome)                                               \
  class nome : public EZUZiECFErro {                                    \
   public:                                                              \
    using EZUZiECFErro::EZUZiECFErro;                                   \
    std::string ClassName() const override { return #nome; }           \
  };
// Operation not valid, or not implemented, for this printer or state.
VX_ECF_ERRO(EZUZiECFCMDInvalido)
// Printer not answering or not reachable.
VX_ECF_ERRO(EZUZiECFSemResposta)
VX_ECF_ERRO(EZUZiECFSemPapel)
// No answer within the (sliding) deadline.
VX_ECF_ERRO(EZUZiECFTimeOut)
VX_ECF_ERRO(EZUZiECFNaoInicializado)
// Another command of the same driver is still waiting for its answer.
VX_ECF_ERRO(EZUZiECFOcupado)
#undef VX_ECF_ERRO

// A flag as the printer's tables and answers write it: "-1" for true, "0" for false.
inline std::string Bool(bool b) { return b ? "-1" : "0"; }

}  // namespace vx::fiscalprinter
