#pragma once
// The binding to the CliSiTef client library ("CliSiTef32I.dll"; on this system the
// vendor's shared library of the vendor-library table): its eleven exports bound by name,
// the program's texts passed as single-byte zero-terminated strings, and the texts of its
// return codes. It keeps no transaction state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "payment/gateways/tef_erro.h"
#include "platform/datetime.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::payment::gateways {

// A library call that ran past its bound, or a call refused because such a call is still
// running inside the library.
class EZUZiTEFCliSiTefSemResposta : public EZUZiTEFErro {
 public:
  using EZUZiTEFErro::EZUZiTEFErro;
  std::string ClassName() const override { return "EZUZiTEFCliSiTefSemResposta"; }
};

class TZUZiTEFCliSiTefAPI {
 public:
  static constexpr const char* kNomeDLL = "CliSiTef32I.dll";
  // The exchange area of the capture loop and of the direct server exchange.
  static constexpr int32_t kTamanhoBuffer = 20001;

  TZUZiTEFCliSiTefAPI();
  ~TZUZiTEFCliSiTefAPI();
  TZUZiTEFCliSiTefAPI(const TZUZiTEFCliSiTefAPI&) = delete;
  TZUZiTEFCliSiTefAPI& operator=(const TZUZiTEFCliSiTefAPI&) = delete;

  bool Inicializada() const { return FInicializada; }
  void SetInicializada(bool pValor);
  // The library's folder; empty looks in the program folder and the system's library path.
  std::string PathDLL;
  // Seconds one library call may take. A call that runs past it is left to finish inside
  // the library on a thread of its own (the library stays loaded until it returns) and
  // raises EZUZiTEFCliSiTefSemResposta; so does every later call while that one still runs,
  // since the library serves one call at a time.
  int32_t TempoLimiteChamada = kTempoLimiteChamadaPadrao;
  static constexpr int32_t kTempoLimiteChamadaPadrao = 300;

  // Binds every export still unbound; EZUZiTEFErro naming the first one missing. The
  // exports bound by a failed attempt stay bound (their library stays loaded), and the next
  // attempt looks for the missing ones in the library as it is found then.
  void LoadDLLFunctions();
  void UnLoadDLLFunctions();

  int32_t ConfiguraIntSiTefInterativo(const std::string& pEnderecoIP, const std::string& pCodigoLoja,
                                      const std::string& pNumeroTerminal, int16_t ConfiguraResultado,
                                      const std::string& pParametrosAdicionais);
  int32_t IniciaFuncaoSiTefInterativo(int32_t Modalidade, const std::string& pValor,
                                      const std::string& pNumeroCuponFiscal, const std::string& pDataFiscal,
                                      const std::string& pHorario, const std::string& pOperador,
                                      const std::string& pParamAdic);
  // pBuffer: an area of TamMaxBuffer bytes, read and written by the library.
  int32_t ContinuaFuncaoSiTefInterativo(int16_t& ProximoComando, int32_t& TipoCampo, int16_t& TamanhoMinimo,
                                        int16_t& TamanhoMaximo, char* pBuffer, int32_t TamMaxBuffer,
                                        int32_t ContinuaNavegacao);
  void FinalizaFuncaoSiTefInterativo(int16_t pConfirma, const std::string& pCupomFiscal,
                                     const std::string& pDataFiscal, const std::string& pHoraFiscal,
                                     const std::string& pParamAdic);
  int32_t DefineMensagemPermanentePinPad(const std::string& Mensagem);
  int32_t ObtemQuantidadeTransacoesPendentes(platform::TDateTime Data, const std::string& CupomFiscal);
  int32_t EnviaRecebeSiTefDireto(int16_t RedeDestino, int16_t FuncaoSiTef, int16_t OffsetCartao,
                                 const std::string& DadosTx, std::string& DadosRx, int16_t& CodigoResposta,
                                 int16_t TempoEsperaRx, const std::string& CupomFiscal, bool Confirmar,
                                 const std::string& Operador);
  int32_t ValidaCampoCodigoEmBarras(const std::string& Dados, int16_t& Tipo);
  bool VerificaPresencaPinPad();
  // TipoDocumento 1 CPF, 2 CNPJ, 3 mobile phone; any other captures nothing.
  std::string ObtemDadoPinPadDiretoEx(int32_t TipoDocumento, const std::string& ChaveAcesso,
                                      const std::string& Identificador);
  std::string LeDigitoPinPad(const std::string& MensagemDisplay);

  static std::string TraduzirErroInicializacao(int32_t Sts);
  static std::string TraduzirErroTransacao(int32_t Sts);

 private:
  struct TFuncoes;
  struct TChamada;
  // Runs pChamada (which holds copies of everything it reads and writes) within the bound.
  void Executa(const char* pExport, std::function<void()> pChamada);
  template <class F>
  int32_t ExecutaInteiro(const char* pExport, F pChamada);

  // The loaded library files that bound exports live in: more than one only when a later
  // attempt found the missing exports in another file. Shared with a call still running.
  std::vector<std::shared_ptr<platform::TVendorLibrary>> FBibliotecas;
  std::unique_ptr<TFuncoes> FFuncoes;
  // The call that ran past its bound, until it is seen to have returned.
  std::shared_ptr<TChamada> FAtrasada;
  bool FInicializada = false;
};

}  // namespace vx::payment::gateways
