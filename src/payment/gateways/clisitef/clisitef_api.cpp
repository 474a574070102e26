#include "payment/gateways/clisitef/clisitef_api.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/clisitef/clisitef_mensagens.h"
#include "payment/gateways/tef_erro.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "platform/vendor_library.h"

namespace vx::payment::gateways {

namespace {

// The library's texts are single-byte strings.
std::string AnsiCliSiTef(const std::string& pTexto) { return platform::Utf8ToAnsi(pTexto); }

// An output area up to its first zero byte (at most its size), trailing blanks and
// control characters removed, as program text.
std::string SaidaCliSiTef(const char* pArea, std::size_t pTamanho) {
  const std::size_t n = strnlen(pArea, pTamanho);
  return platform::AnsiToUtf8(platform::TrimRight(std::string_view(pArea, n)));
}

std::string BuscaMensagemCliSiTef(const TMensagemCliSiTef* pInicio, const TMensagemCliSiTef* pFim, int32_t pCodigo) {
  const auto* m = std::find_if(pInicio, pFim, [&](const TMensagemCliSiTef& x) { return x.Codigo == pCodigo; });
  return m == pFim ? std::string() : std::string(m->Mensagem);
}

}  // namespace

struct TZUZiTEFCliSiTefAPI::TFuncoes {
  using Configura = int (*)(const char*, const char*, const char*, short, const char*);
  using Inicia = int (*)(int, const char*, const char*, const char*, const char*, const char*, const char*);
  using Continua = int (*)(short*, int*, short*, short*, char*, int, int);
  using Finaliza = int (*)(short, const char*, const char*, const char*, const char*);
  using Escreve = int (*)(const char*);
  using Quantidade = int (*)(const char*, const char*);
  using EnviaRecebe = int (*)(short, short, short, const char*, short, char*, short, short*, short, const char*,
                              const char*, const char*, const char*, short);
  using Valida = int (*)(const char*, short*);
  using Verifica = int (*)();
  using ObtemDado = int (*)(const char*, const char*, const char*, char*);
  using LeDigito = int (*)(const char*, char*);

  Configura fConfigura = nullptr;
  Inicia fInicia = nullptr;
  Continua fContinua = nullptr;
  Finaliza fFinaliza = nullptr;
  Escreve fEscreve = nullptr;
  Quantidade fQuantidade = nullptr;
  Valida fValida = nullptr;
  EnviaRecebe fEnviaRecebe = nullptr;
  Verifica fVerifica = nullptr;
  ObtemDado fObtemDado = nullptr;
  LeDigito fLeDigito = nullptr;
};

TZUZiTEFCliSiTefAPI::TZUZiTEFCliSiTefAPI() : FFuncoes(std::make_unique<TFuncoes>()) {}

TZUZiTEFCliSiTefAPI::~TZUZiTEFCliSiTefAPI() { UnLoadDLLFunctions(); }

void TZUZiTEFCliSiTefAPI::SetInicializada(bool pValor) {
  if (pValor == FInicializada) return;
  if (pValor)
    LoadDLLFunctions();
  else
    UnLoadDLLFunctions();
}

void TZUZiTEFCliSiTefAPI::LoadDLLFunctions() {
  if (FInicializada) return;
  // The file is loaded afresh for each attempt: the one an earlier attempt loaded lacks the
  // export it stopped on. A file that binds nothing is released with the attempt.
  auto biblioteca = std::make_unique<platform::TVendorLibrary>();
  bool usada = false;
  auto liga = [&](auto& pFuncao, const char* pNome) {
    if (pFuncao) return;
    if (!biblioteca->Loaded()) biblioteca->Load(kNomeDLL, "", PathDLL, core::PastaDoPrograma());
    void* endereco = biblioteca->Function(pNome);
    if (!endereco) {
      if (usada) FBibliotecas.push_back(std::move(biblioteca));
      throw EZUZiTEFErro(std::string("Erro ao carregar a função:") + pNome + " de: " + kNomeDLL);
    }
    pFuncao = reinterpret_cast<std::remove_reference_t<decltype(pFuncao)>>(endereco);
    usada = true;
  };
  TFuncoes& f = *FFuncoes;
  liga(f.fConfigura, "ConfiguraIntSiTefInterativoEx");
  liga(f.fInicia, "IniciaFuncaoSiTefInterativo");
  liga(f.fContinua, "ContinuaFuncaoSiTefInterativo");
  liga(f.fFinaliza, "FinalizaFuncaoSiTefInterativo");
  liga(f.fEscreve, "EscreveMensagemPermanentePinPad");
  liga(f.fQuantidade, "ObtemQuantidadeTransacoesPendentes");
  liga(f.fValida, "ValidaCampoCodigoEmBarras");
  liga(f.fEnviaRecebe, "EnviaRecebeSiTefDireto");
  liga(f.fVerifica, "VerificaPresencaPinPad");
  liga(f.fObtemDado, "ObtemDadoPinPadDiretoEx");
  liga(f.fLeDigito, "LeDigitoPinPad");
  if (usada) FBibliotecas.push_back(std::move(biblioteca));
  FInicializada = true;
}

void TZUZiTEFCliSiTefAPI::UnLoadDLLFunctions() {
  if (!FInicializada) return;
  *FFuncoes = TFuncoes{};
  FBibliotecas.clear();
  FInicializada = false;
}

// Every call binds first; a binding failure leaves the entry point empty and the call
// answers -1 (or an empty text) without reaching the library.
#define VX_CLISITEF_LIGA_() \
  try {                     \
    LoadDLLFunctions();     \
  } catch (const EZUZiTEFErro&) { \
  }

int32_t TZUZiTEFCliSiTefAPI::ConfiguraIntSiTefInterativo(const std::string& pEnderecoIP,
                                                         const std::string& pCodigoLoja,
                                                         const std::string& pNumeroTerminal,
                                                         int16_t ConfiguraResultado,
                                                         const std::string& pParametrosAdicionais) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fConfigura) return -1;
  return FFuncoes->fConfigura(AnsiCliSiTef(pEnderecoIP).c_str(), AnsiCliSiTef(pCodigoLoja).c_str(),
                              AnsiCliSiTef(pNumeroTerminal).c_str(), ConfiguraResultado,
                              AnsiCliSiTef(pParametrosAdicionais).c_str());
}

int32_t TZUZiTEFCliSiTefAPI::IniciaFuncaoSiTefInterativo(int32_t Modalidade, const std::string& pValor,
                                                         const std::string& pNumeroCuponFiscal,
                                                         const std::string& pDataFiscal, const std::string& pHorario,
                                                         const std::string& pOperador,
                                                         const std::string& pParamAdic) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fInicia) return -1;
  return FFuncoes->fInicia(Modalidade, AnsiCliSiTef(pValor).c_str(), AnsiCliSiTef(pNumeroCuponFiscal).c_str(),
                           AnsiCliSiTef(pDataFiscal).c_str(), AnsiCliSiTef(pHorario).c_str(),
                           AnsiCliSiTef(pOperador).c_str(), AnsiCliSiTef(pParamAdic).c_str());
}

int32_t TZUZiTEFCliSiTefAPI::ContinuaFuncaoSiTefInterativo(int16_t& ProximoComando, int32_t& TipoCampo,
                                                           int16_t& TamanhoMinimo, int16_t& TamanhoMaximo,
                                                           char* pBuffer, int32_t TamMaxBuffer,
                                                           int32_t ContinuaNavegacao) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fContinua) return -1;
  short comando = ProximoComando, minimo = TamanhoMinimo, maximo = TamanhoMaximo;
  int campo = TipoCampo;
  const int r = FFuncoes->fContinua(&comando, &campo, &minimo, &maximo, pBuffer, TamMaxBuffer, ContinuaNavegacao);
  ProximoComando = comando;
  TipoCampo = campo;
  TamanhoMinimo = minimo;
  TamanhoMaximo = maximo;
  return r;
}

void TZUZiTEFCliSiTefAPI::FinalizaFuncaoSiTefInterativo(int16_t pConfirma, const std::string& pCupomFiscal,
                                                        const std::string& pDataFiscal,
                                                        const std::string& pHoraFiscal,
                                                        const std::string& pParamAdic) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fFinaliza) return;
  FFuncoes->fFinaliza(pConfirma, AnsiCliSiTef(pCupomFiscal).c_str(), AnsiCliSiTef(pDataFiscal).c_str(),
                      AnsiCliSiTef(pHoraFiscal).c_str(), AnsiCliSiTef(pParamAdic).c_str());
}

int32_t TZUZiTEFCliSiTefAPI::DefineMensagemPermanentePinPad(const std::string& Mensagem) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fEscreve) return -1;
  return FFuncoes->fEscreve(AnsiCliSiTef(Mensagem).c_str());
}

int32_t TZUZiTEFCliSiTefAPI::ObtemQuantidadeTransacoesPendentes(platform::TDateTime Data,
                                                                const std::string& CupomFiscal) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fQuantidade) return -1;
  return FFuncoes->fQuantidade(core::FormatDateTime("yyyymmdd", Data).c_str(), AnsiCliSiTef(CupomFiscal).c_str());
}

int32_t TZUZiTEFCliSiTefAPI::EnviaRecebeSiTefDireto(int16_t RedeDestino, int16_t FuncaoSiTef, int16_t OffsetCartao,
                                                    const std::string& DadosTx, std::string& DadosRx,
                                                    int16_t& CodigoResposta, int16_t TempoEsperaRx,
                                                    const std::string& CupomFiscal, bool Confirmar,
                                                    const std::string& Operador) {
  VX_CLISITEF_LIGA_()
  const platform::TDateTime agora = platform::Now();
  const std::string data = core::FormatDateTime("yyyymmdd", agora), hora = core::FormatDateTime("hhnnss", agora);
  std::vector<char> recebido(kTamanhoBuffer, 0);
  int32_t resultado = -1;
  if (FFuncoes->fEnviaRecebe) {
    const std::string tx = AnsiCliSiTef(DadosTx);
    short codigo = CodigoResposta;
    resultado = FFuncoes->fEnviaRecebe(RedeDestino, FuncaoSiTef, OffsetCartao, tx.c_str(),
                                       static_cast<short>(tx.size() + 1), recebido.data(),
                                       static_cast<short>(kTamanhoBuffer), &codigo, TempoEsperaRx,
                                       AnsiCliSiTef(CupomFiscal).c_str(), data.c_str(), hora.c_str(),
                                       AnsiCliSiTef(Operador).c_str(), Confirmar ? 1 : 0);
    CodigoResposta = codigo;
  }
  const std::size_t n = std::min<std::size_t>(std::max(resultado, 0), recebido.size());
  DadosRx = platform::AnsiToUtf8(platform::TrimRight(std::string_view(recebido.data(), n)));
  return resultado;
}

int32_t TZUZiTEFCliSiTefAPI::ValidaCampoCodigoEmBarras(const std::string& Dados, int16_t& Tipo) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fValida) return -1;
  short tipo = Tipo;
  const int r = FFuncoes->fValida(AnsiCliSiTef(Dados).c_str(), &tipo);
  Tipo = tipo;
  return r;
}

bool TZUZiTEFCliSiTefAPI::VerificaPresencaPinPad() {
  VX_CLISITEF_LIGA_()
  return FFuncoes->fVerifica && FFuncoes->fVerifica() == 1;
}

std::string TZUZiTEFCliSiTefAPI::ObtemDadoPinPadDiretoEx(int32_t TipoDocumento, const std::string& ChaveAcesso,
                                                          const std::string& Identificador) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fObtemDado) return "";
  const char* entrada = nullptr;
  switch (TipoDocumento) {
    case 1: entrada = "011111DIGITE O CPF                    CONFIRME O CPF  |xxx.xxx.xxx-xx  "; break;
    case 2:
      entrada =
          "020808CNPJ Entre os 8 digitos iniciais Confirma os 8 ?|xx.xxx.xxx/     0606CNPJ Entre os 6 digitos "
          "finais  Confirma os 6 ? |xxxx-xx         ";
      break;
    case 3: entrada = "011111NUMERO CELULAR                  CONFIRME NUMERO |(xx) xxxxx-xxxx  "; break;
    default: return "";
  }
  char saida[23] = {};
  if (FFuncoes->fObtemDado(AnsiCliSiTef(ChaveAcesso).c_str(), AnsiCliSiTef(Identificador).c_str(), entrada, saida) != 0)
    return "";
  const std::string lido = platform::TrimRight(std::string_view(saida, strnlen(saida, sizeof saida)));
  std::string resultado = lido.size() > 4 ? lido.substr(4, TipoDocumento == 2 ? 19 : 14) : "";
  // The CNPJ comes in its two captured groups with a separator pair between them.
  if (TipoDocumento == 2 && resultado.size() > 8) resultado.erase(8, 2);
  return platform::AnsiToUtf8(resultado);
}

std::string TZUZiTEFCliSiTefAPI::LeDigitoPinPad(const std::string& MensagemDisplay) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fLeDigito) return "";
  char saida[6] = {};
  if (FFuncoes->fLeDigito(AnsiCliSiTef(MensagemDisplay).c_str(), saida) != 0) return "";
  return SaidaCliSiTef(saida, sizeof saida);
}

#undef VX_CLISITEF_LIGA_

std::string TZUZiTEFCliSiTefAPI::TraduzirErroInicializacao(int32_t Sts) {
  return BuscaMensagemCliSiTef(kErrosInicializacaoCliSiTef.begin(), kErrosInicializacaoCliSiTef.end(), Sts);
}

std::string TZUZiTEFCliSiTefAPI::TraduzirErroTransacao(int32_t Sts) {
  if (Sts == 0) return "";
  std::string m = BuscaMensagemCliSiTef(kErrosTransacaoCliSiTef.begin(), kErrosTransacaoCliSiTef.end(), Sts);
  if (!m.empty()) return m;
  return (Sts < 0 ? "Erros detectados internamente pela rotina (" : "Negada pelo autorizador (") +
         std::to_string(Sts) + ")";
}

}  // namespace vx::payment::gateways
