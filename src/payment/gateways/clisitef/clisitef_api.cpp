/*
 * Puts the CliSiTef library behind methods that wait only a limited time: each export runs on a
 * thread of its own while the caller watches for its end. A method binds the exports if needed,
 * takes ANSI copies of its texts and hands both to Executa, which returns once the call has ended
 * or throws. A call past its limit goes on inside the library and keeps further ones out until it
 * ends, so what it may still touch belongs to the call and not to the waiting method. Status codes
 * are turned into messages without the library.
 */
#include "payment/gateways/clisitef/clisitef_api.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/clisitef/clisitef_mensagens.h"
#include "payment/gateways/tef_erro.h"
#include "platform/parada.h"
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

// Searches from the start and answers an empty text for a code not in the table, which
// TraduzirErroTransacao takes as the sign to compose a message of its own.
std::string BuscaMensagemCliSiTef(const TMensagemCliSiTef* pInicio, const TMensagemCliSiTef* pFim, int32_t pCodigo) {
  const auto* m = std::find_if(pInicio, pFim, [&](const TMensagemCliSiTef& x) { return x.Codigo == pCodigo; });
  return m == pFim ? std::string() : std::string(m->Mensagem);
}

}  // namespace

// The addresses found by name are cast to these signatures unchecked, so each must match its
// export exactly. A null member means not bound, and the methods test their own before calling.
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

// State shared by the waiting method and the call's thread. Both hold it by shared pointer, so the
// last to finish destroys it and closes the descriptor. It cannot be copied, since two copies
// would close the same descriptor.
struct TZUZiTEFCliSiTefAPI::TChamada {
  std::mutex Trava;
  std::condition_variable Fim;
  bool Terminou = false;
  // Kept so that a call refused later can name the one still running.
  std::string Export;
  // Readable once the call is over: the wait for it watches the service's stop too.
  int Aviso = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  TChamada() = default;
  TChamada(const TChamada&) = delete;
  TChamada& operator=(const TChamada&) = delete;
  ~TChamada() {
    if (Aviso >= 0) ::close(Aviso);
  }
};

// Runs pChamada on a new thread and returns only when it has ended. It throws if an earlier call
// is still running, if the limit passes or if the service is told to stop. pChamada must own
// everything it uses and must not throw, as an exception leaving a thread ends the program.
// FAtrasada has no lock of its own, so calls must not come from two threads at once.
void TZUZiTEFCliSiTefAPI::Executa(const char* pExport, std::function<void()> pChamada) {
  if (FAtrasada) {
    std::lock_guard trava(FAtrasada->Trava);
    if (!FAtrasada->Terminou)
      throw EZUZiTEFCliSiTefSemResposta("A CliSiTef ainda não respondeu à chamada anterior (" + FAtrasada->Export +
                                        ")");
  }
  // Reached when no call is overdue or the overdue one has ended by now, its late result being
  // dropped. The lock above was released with its block, so the mutex is not destroyed while held.
  FAtrasada.reset();
  auto chamada = std::make_shared<TChamada>();
  chamada->Export = pExport;
  // The thread keeps the library files loaded for as long as the call runs in them.
  std::thread executor([chamada, bibliotecas = FBibliotecas, f = std::move(pChamada)] {
    f();
    std::lock_guard trava(chamada->Trava);
    chamada->Terminou = true;
    chamada->Fim.notify_all();
    // Signalled after the flag is set and under the same lock, so a waiter woken by the descriptor
    // finds Terminou already true.
    const std::uint64_t um = 1;
    if (chamada->Aviso >= 0) (void)!::write(chamada->Aviso, &um, sizeof um);
  });
  // A limit of zero or less is raised to one second, so a call gets some time to answer whatever
  // the setting.
  const auto limite = std::chrono::seconds(std::max(1, TempoLimiteChamada));
  bool terminou = false;
  if (chamada->Aviso >= 0) {
    platform::AguardaDescritorSemParada(chamada->Aviso, POLLIN, limite);
    std::lock_guard trava(chamada->Trava);
    // The flag decides, not the outcome of the wait: a call that ends just as the limit passes or
    // a stop arrives still counts as finished.
    terminou = chamada->Terminou;
  } else {
    // Without a descriptor for it the call is awaited as it is; the stop is seen at its end.
    std::unique_lock trava(chamada->Trava);
    terminou = chamada->Fim.wait_for(trava, limite, [&] { return chamada->Terminou; });
  }
  if (terminou) {
    // The thread has only its last lines to leave, so this hardly waits. It is required, because
    // destroying a std::thread neither joined nor detached ends the program.
    executor.join();
    return;
  }
  // The call goes on in the library, as after its bound: the next one is refused until it ends.
  executor.detach();
  FAtrasada = chamada;
  // A stop ends the wait as well, so it is told apart here and not reported as a library that
  // failed to answer in time.
  if (platform::ParadaPedida()) throw EZUZiTEFCliSiTefSemResposta(platform::kEsperaInterrompida);
  throw EZUZiTEFCliSiTefSemResposta("A CliSiTef não respondeu em " + std::to_string(limite.count()) +
                                    " segundos (" + pExport + ")");
}

template <class F>
int32_t TZUZiTEFCliSiTefAPI::ExecutaInteiro(const char* pExport, F pChamada) {
  // The result is shared with the thread because a late call may write it after this method has
  // thrown, when a local variable would be gone.
  auto resultado = std::make_shared<int32_t>(-1);
  Executa(pExport, [resultado, pChamada]() mutable { *resultado = pChamada(); });
  return *resultado;
}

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
  auto biblioteca = std::make_shared<platform::TVendorLibrary>();
  bool usada = false;
  // Binds one entry unless an earlier attempt already did, loading the file at the first one
  // needed. If the ninth export is missing, the first eight stay bound to this file, which is then
  // kept because their addresses point into it; the next attempt looks for the ninth in a fresh
  // copy, and FBibliotecas ends up holding both.
  auto liga = [&](auto& pFuncao, const char* pNome) {
    if (pFuncao) return;
    if (!biblioteca->Loaded()) biblioteca->Load(kNomeDLL, "", PathDLL, core::PastaDoPrograma());
    void* endereco = biblioteca->Function(pNome);
    if (!endereco) {
      if (usada) FBibliotecas.push_back(std::move(biblioteca));
      throw EZUZiTEFErro(std::string("Erro ao carregar a função:") + pNome + " de: " + kNomeDLL);
    }
    // The cast takes its type from the member passed in, so the signature is stated in TFuncoes
    // only.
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
  // Set only once all eleven entries are bound. After a failure it stays false, and the next call
  // tries the missing ones again.
  FInicializada = true;
}

void TZUZiTEFCliSiTefAPI::UnLoadDLLFunctions() {
  if (!FInicializada) return;
  *FFuncoes = TFuncoes{};
  // Gives up this object's hold only: a call still running has its own copy of the list, and its
  // files stay loaded until it ends.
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
  // A failure to bind some other export does not stop this call, since only its own pointer is
  // tested next. This entry is bound first, so it works even when the last in the list is missing.
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fConfigura) return -1;
  // The converted texts are captured by value, so the pointers handed to the library stay valid
  // even after the wait has been given up.
  return ExecutaInteiro("ConfiguraIntSiTefInterativoEx",
                        [f = FFuncoes->fConfigura, ip = AnsiCliSiTef(pEnderecoIP), loja = AnsiCliSiTef(pCodigoLoja),
                         terminal = AnsiCliSiTef(pNumeroTerminal), ConfiguraResultado,
                         parametros = AnsiCliSiTef(pParametrosAdicionais)] {
                          return f(ip.c_str(), loja.c_str(), terminal.c_str(), ConfiguraResultado, parametros.c_str());
                        });
}

int32_t TZUZiTEFCliSiTefAPI::IniciaFuncaoSiTefInterativo(int32_t Modalidade, const std::string& pValor,
                                                         const std::string& pNumeroCuponFiscal,
                                                         const std::string& pDataFiscal, const std::string& pHorario,
                                                         const std::string& pOperador,
                                                         const std::string& pParamAdic) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fInicia) return -1;
  return ExecutaInteiro("IniciaFuncaoSiTefInterativo",
                        [f = FFuncoes->fInicia, Modalidade, valor = AnsiCliSiTef(pValor),
                         cupom = AnsiCliSiTef(pNumeroCuponFiscal), data = AnsiCliSiTef(pDataFiscal),
                         hora = AnsiCliSiTef(pHorario), operador = AnsiCliSiTef(pOperador),
                         adicionais = AnsiCliSiTef(pParamAdic)] {
                          return f(Modalidade, valor.c_str(), cupom.c_str(), data.c_str(), hora.c_str(),
                                   operador.c_str(), adicionais.c_str());
                        });
}

int32_t TZUZiTEFCliSiTefAPI::ContinuaFuncaoSiTefInterativo(int16_t& ProximoComando, int32_t& TipoCampo,
                                                           int16_t& TamanhoMinimo, int16_t& TamanhoMaximo,
                                                           char* pBuffer, int32_t TamMaxBuffer,
                                                           int32_t ContinuaNavegacao) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fContinua) return -1;
  // What the library writes lives with the call: a call past its bound may still write it.
  struct TTroca {
    short Comando, Minimo, Maximo;
    int Campo;
    std::vector<char> Area;
  };
  // The buffer is input as well as output: its whole TamMaxBuffer bytes are copied in, so the
  // caller's area must really have that size. A negative size counts as zero for the copy.
  auto troca = std::make_shared<TTroca>(TTroca{ProximoComando, TamanhoMinimo, TamanhoMaximo, TipoCampo,
                                               std::vector<char>(pBuffer, pBuffer + std::max(TamMaxBuffer, 0))});
  const int32_t r = ExecutaInteiro("ContinuaFuncaoSiTefInterativo", [f = FFuncoes->fContinua, troca, TamMaxBuffer,
                                                                     ContinuaNavegacao] {
    return f(&troca->Comando, &troca->Campo, &troca->Minimo, &troca->Maximo, troca->Area.data(), TamMaxBuffer,
             ContinuaNavegacao);
  });
  // Reached only when the call ended in time; after an exception the caller's variables and buffer
  // still hold their old values.
  ProximoComando = troca->Comando;
  TipoCampo = troca->Campo;
  TamanhoMinimo = troca->Minimo;
  TamanhoMaximo = troca->Maximo;
  std::copy(troca->Area.begin(), troca->Area.end(), pBuffer);
  return r;
}

void TZUZiTEFCliSiTefAPI::FinalizaFuncaoSiTefInterativo(int16_t pConfirma, const std::string& pCupomFiscal,
                                                        const std::string& pDataFiscal,
                                                        const std::string& pHoraFiscal,
                                                        const std::string& pParamAdic) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fFinaliza) return;
  // The library's status is not passed on, and a missing entry point returns silently, but a call
  // past its limit still throws.
  ExecutaInteiro("FinalizaFuncaoSiTefInterativo",
                 [f = FFuncoes->fFinaliza, pConfirma, cupom = AnsiCliSiTef(pCupomFiscal),
                  data = AnsiCliSiTef(pDataFiscal), hora = AnsiCliSiTef(pHoraFiscal),
                  adicionais = AnsiCliSiTef(pParamAdic)] {
                   return f(pConfirma, cupom.c_str(), data.c_str(), hora.c_str(), adicionais.c_str());
                 });
}

int32_t TZUZiTEFCliSiTefAPI::DefineMensagemPermanentePinPad(const std::string& Mensagem) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fEscreve) return -1;
  return ExecutaInteiro("EscreveMensagemPermanentePinPad",
                        [f = FFuncoes->fEscreve, mensagem = AnsiCliSiTef(Mensagem)] { return f(mensagem.c_str()); });
}

int32_t TZUZiTEFCliSiTefAPI::ObtemQuantidadeTransacoesPendentes(platform::TDateTime Data,
                                                                const std::string& CupomFiscal) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fQuantidade) return -1;
  return ExecutaInteiro("ObtemQuantidadeTransacoesPendentes",
                        [f = FFuncoes->fQuantidade, data = core::FormatDateTime("yyyymmdd", Data),
                         cupom = AnsiCliSiTef(CupomFiscal)] { return f(data.c_str(), cupom.c_str()); });
}

int32_t TZUZiTEFCliSiTefAPI::EnviaRecebeSiTefDireto(int16_t RedeDestino, int16_t FuncaoSiTef, int16_t OffsetCartao,
                                                    const std::string& DadosTx, std::string& DadosRx,
                                                    int16_t& CodigoResposta, int16_t TempoEsperaRx,
                                                    const std::string& CupomFiscal, bool Confirmar,
                                                    const std::string& Operador) {
  VX_CLISITEF_LIGA_()
  const platform::TDateTime agora = platform::Now();
  const std::string data = core::FormatDateTime("yyyymmdd", agora), hora = core::FormatDateTime("hhnnss", agora);
  struct TTroca {
    std::vector<char> Recebido = std::vector<char>(kTamanhoBuffer, 0);
    short Codigo = 0;
  };
  auto troca = std::make_shared<TTroca>();
  // Starts from the caller's value and is copied back only after the call has ended, so the caller
  // keeps its own code if the entry point is missing or the wait is given up.
  troca->Codigo = CodigoResposta;
  int32_t resultado = -1;
  if (FFuncoes->fEnviaRecebe) {
    resultado = ExecutaInteiro(
        "EnviaRecebeSiTefDireto",
        [f = FFuncoes->fEnviaRecebe, troca, RedeDestino, FuncaoSiTef, OffsetCartao, tx = AnsiCliSiTef(DadosTx),
         TempoEsperaRx, cupom = AnsiCliSiTef(CupomFiscal), data, hora, operador = AnsiCliSiTef(Operador), Confirmar] {
          // The length counts the terminating zero, so 10 characters go as 11. It is taken from
          // the ANSI text, because an accented letter occupies two bytes in UTF-8.
          return f(RedeDestino, FuncaoSiTef, OffsetCartao, tx.c_str(), static_cast<short>(tx.size() + 1),
                   troca->Recebido.data(), static_cast<short>(kTamanhoBuffer), &troca->Codigo, TempoEsperaRx,
                   cupom.c_str(), data.c_str(), hora.c_str(), operador.c_str(), Confirmar ? 1 : 0);
        });
    CodigoResposta = troca->Codigo;
  }
  // The result is also used as the number of bytes received. Negative ones count as none and
  // larger ones are cut to the buffer, so -1 gives an empty DadosRx and the view stays inside the
  // area.
  const std::size_t n = std::min<std::size_t>(std::max(resultado, 0), troca->Recebido.size());
  DadosRx = platform::AnsiToUtf8(platform::TrimRight(std::string_view(troca->Recebido.data(), n)));
  return resultado;
}

int32_t TZUZiTEFCliSiTefAPI::ValidaCampoCodigoEmBarras(const std::string& Dados, int16_t& Tipo) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fValida) return -1;
  // The library reads and writes a shared copy, and the caller's variable changes only after the
  // call has ended.
  auto tipo = std::make_shared<short>(Tipo);
  const int32_t r = ExecutaInteiro("ValidaCampoCodigoEmBarras", [f = FFuncoes->fValida, dados = AnsiCliSiTef(Dados),
                                                                 tipo] { return f(dados.c_str(), tipo.get()); });
  Tipo = *tipo;
  return r;
}

// Only an answer of 1 counts as present. Other statuses and a missing entry point give false,
// while a call past its limit throws.
bool TZUZiTEFCliSiTefAPI::VerificaPresencaPinPad() {
  VX_CLISITEF_LIGA_()
  return FFuncoes->fVerifica &&
         ExecutaInteiro("VerificaPresencaPinPad", [f = FFuncoes->fVerifica] { return f(); }) == 1;
}

std::string TZUZiTEFCliSiTefAPI::ObtemDadoPinPadDiretoEx(int32_t TipoDocumento, const std::string& ChaveAcesso,
                                                          const std::string& Identificador) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fObtemDado) return "";
  // Points to string literals, which last as long as the program, so the thread can take the plain
  // pointer even if it outlives this method. An unknown type returns before the library is called.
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
  auto saida = std::make_shared<std::array<char, 23>>();
  saida->fill(0);
  if (ExecutaInteiro("ObtemDadoPinPadDiretoEx", [f = FFuncoes->fObtemDado, chave = AnsiCliSiTef(ChaveAcesso),
                                                 identificador = AnsiCliSiTef(Identificador), entrada, saida] {
        return f(chave.c_str(), identificador.c_str(), entrada, saida->data());
      }) != 0)
    return "";
  const std::string lido = platform::TrimRight(std::string_view(saida->data(), strnlen(saida->data(), saida->size())));
  // Skips the first four characters of the answer and keeps up to 14, or 19 for type 2. For that
  // type, "AAAAAAAAssBBBBBB" loses the two characters at offset 8 and becomes "AAAAAAAABBBBBB". An
  // answer of four characters or fewer gives an empty text.
  std::string resultado = lido.size() > 4 ? lido.substr(4, TipoDocumento == 2 ? 19 : 14) : "";
  // The CNPJ comes in its two captured groups with a separator pair between them.
  if (TipoDocumento == 2 && resultado.size() > 8) resultado.erase(8, 2);
  return platform::AnsiToUtf8(resultado);
}

std::string TZUZiTEFCliSiTefAPI::LeDigitoPinPad(const std::string& MensagemDisplay) {
  VX_CLISITEF_LIGA_()
  if (!FFuncoes->fLeDigito) return "";
  auto saida = std::make_shared<std::array<char, 6>>();
  // Zeroed so that a short answer ends at the first byte the library did not write.
  saida->fill(0);
  if (ExecutaInteiro("LeDigitoPinPad", [f = FFuncoes->fLeDigito, mensagem = AnsiCliSiTef(MensagemDisplay), saida] {
        return f(mensagem.c_str(), saida->data());
      }) != 0)
    return "";
  return SaidaCliSiTef(saida->data(), saida->size());
}

#undef VX_CLISITEF_LIGA_

// Unlike TraduzirErroTransacao, this gives an empty text for an unknown code, so the caller has to
// provide for that.
std::string TZUZiTEFCliSiTefAPI::TraduzirErroInicializacao(int32_t Sts) {
  return BuscaMensagemCliSiTef(kErrosInicializacaoCliSiTef.begin(), kErrosInicializacaoCliSiTef.end(), Sts);
}

std::string TZUZiTEFCliSiTefAPI::TraduzirErroTransacao(int32_t Sts) {
  if (Sts == 0) return "";
  std::string m = BuscaMensagemCliSiTef(kErrosTransacaoCliSiTef.begin(), kErrosTransacaoCliSiTef.end(), Sts);
  if (!m.empty()) return m;
  // Codes missing from the table are told apart by sign: -7 would be reported as an internal error
  // of the routine and 7 as a refusal by the authoriser, each with its number.
  return (Sts < 0 ? "Erros detectados internamente pela rotina (" : "Negada pelo autorizador (") +
         std::to_string(Sts) + ")";
}

}  // namespace vx::payment::gateways
