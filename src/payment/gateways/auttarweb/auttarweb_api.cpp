/*
 * Binds the exports of the payment client library by name, starts it with the store's
 * identification and carries the transaction calls to it. Arguments travel in fixed-width buffers,
 * filled from UTF-8 text and converted back on reading. Inicializar loads the library, checks the
 * settings, builds the buffers and judges the two-digit answer, while the transaction calls only
 * make sure the library is bound. These methods share FFuncoes, FBiblioteca and FInicializada, and
 * the pointers in FFuncoes are usable only while FBiblioteca holds the library. Result codes
 * become messages through table lookups.
 */
#include "payment/gateways/auttarweb/auttarweb_api.h"

#include <algorithm>
#include <cstring>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "payment/gateways/auttarweb/auttarweb_textos.h"
#include "payment/gateways/clisitef/clisitef_mensagens.h"
#include "payment/gateways/tef_log.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "platform/vendor_library.h"

namespace vx::payment::gateways::auttarweb {

namespace {

// Binary search, so the table must stay sorted by ascending Codigo; an entry added out of order
// may not be found.
template <std::size_t N>
std::string TextoTabelaAuttarWeb(const std::array<TTextoAuttarWeb, N>& pTabela, int32_t pCodigo) {
  const auto it = std::lower_bound(pTabela.begin(), pTabela.end(), pCodigo,
                                   [](const TTextoAuttarWeb& a, int32_t b) { return a.Codigo < b; });
  // lower_bound stops at the first code not below the wanted one: with codes 5 and 9, a search for
  // 7 lands on 9. The equality test turns that into an empty text.
  return it != pTabela.end() && it->Codigo == pCodigo ? std::string(it->Texto) : std::string();
}

// A buffer read as a whole number after trimming; -1 when it is not one.
int32_t NumeroBufferAuttarWeb(const std::string& pTexto) {
  int32_t n = 0;
  return core::TryDecimalToInt(platform::Trim(pTexto), n) ? n : -1;
}

// Length in the library's single-byte characters.
std::size_t TamanhoAnsiAuttarWeb(const std::string& pTexto) { return platform::Utf8ToAnsi(pTexto).size(); }

// The limit counts single-byte characters, not UTF-8 bytes: "São" counts as 3 although it takes 4
// bytes. Cutting after the conversion also keeps an accented letter from being split in half. A
// text that fits is returned as it came, without the round trip.
std::string CorteAuttarWeb(const std::string& pTexto, std::size_t pMaximo) {
  const std::string t = platform::Trim(pTexto);
  const std::string ansi = platform::Utf8ToAnsi(t);
  return ansi.size() <= pMaximo ? t : platform::AnsiToUtf8(ansi.substr(0, pMaximo));
}

}  // namespace

// --- buffers -------------------------------------------------------------------------------

TBufferCTF::TBufferCTF(std::size_t pCapacidade, const std::string& pTexto) : FDados(pCapacidade + 1, '\0') {
  // The vector has one slot more than the capacity, and Define copies at most the capacity, so the
  // last slot is zero after every fill.
  Define(pTexto);
}

void TBufferCTF::Define(const std::string& pTexto) {
  const std::string ansi = platform::Utf8ToAnsi(pTexto);
  const std::size_t n = std::min(ansi.size(), Capacidade());
  std::memcpy(FDados.data(), ansi.data(), n);
  // The whole tail is cleared, not just one terminator, so nothing of a longer earlier text
  // remains: "02" written over "12345" leaves no "345" behind it.
  std::fill(FDados.begin() + static_cast<std::ptrdiff_t>(n), FDados.end(), '\0');
}

std::string TBufferCTF::Texto() const {
  // The terminator's slot is not text, whatever the library left in it.
  return platform::AnsiToUtf8(std::string_view(FDados.data(), strnlen(FDados.data(), Capacidade())));
}

std::string CompletaCTF(const std::string& pTexto, std::size_t pTamanho, char pPreenche, bool pEsquerda) {
  const std::size_t n = TamanhoAnsiAuttarWeb(pTexto);
  // Width is measured in single-byte characters, so accents do not shorten the padding. "8080"
  // filled with '0' on the left to 5 gives "08080"; a text already at or over the width comes back
  // whole.
  if (n >= pTamanho) return pTexto;
  return pEsquerda ? std::string(pTamanho - n, pPreenche) + pTexto : pTexto + std::string(pTamanho - n, pPreenche);
}

// --- the binding ---------------------------------------------------------------------------

struct TZUZiTEFAuttarWebAPI::TFuncoes {
  using Cliente = int (*)(char*, char*, char*, char*, char*, char*, char*, char*, char*, char*);
  using Inicia = int (*)(char*, char*, char*, char*, char*, char*);
  using IniciaExt = int (*)(char*, char*, char*, char*, char*, char*, char*);
  using Continua = int (*)(char*, char*, char*, char*, char*, char*);
  using Finaliza = int (*)(char*, char*, char*, char*);
  using FinalizaExt = int (*)(char*, char*, char*, char*, char*);
  // Null means not bound. LoadDLLFunctions skips the pointers already set, and each call below
  // tests its own before using it.
  Cliente fCliente = nullptr;
  Inicia fInicia = nullptr;
  IniciaExt fIniciaExt = nullptr;
  Continua fContinua = nullptr;
  Finaliza fFinaliza = nullptr;
  FinalizaExt fFinalizaExt = nullptr;
};

// The table of pointers lives as long as the object, so it can be reset or tested without checking
// FFuncoes itself.
TZUZiTEFAuttarWebAPI::TZUZiTEFAuttarWebAPI() : FFuncoes(std::make_unique<TFuncoes>()) {}

// Unloads directly instead of through DesInicializar, so the log handler is not called while the
// object is being destroyed. The destructor has to be defined here, where the types behind the
// unique_ptr members are complete.
TZUZiTEFAuttarWebAPI::~TZUZiTEFAuttarWebAPI() { UnLoadDLLFunctions(); }

void TZUZiTEFAuttarWebAPI::SetNomeEstabelecimento(const std::string& pValor) {
  FNomeEstabelecimento = CorteAuttarWeb(pValor, 100);
}
void TZUZiTEFAuttarWebAPI::SetSoftwareHouse(const std::string& pValor) { FSoftwareHouse = CorteAuttarWeb(pValor, 50); }
void TZUZiTEFAuttarWebAPI::SetNomeAplicacao(const std::string& pValor) { FNomeAplicacao = CorteAuttarWeb(pValor, 128); }
void TZUZiTEFAuttarWebAPI::SetVersaoAplicacao(const std::string& pValor) {
  FVersaoAplicacao = CorteAuttarWeb(pValor, 128);
}

void TZUZiTEFAuttarWebAPI::SetInicializada(bool pValor) {
  if (pValor == FInicializada) return;
  if (pValor)
    Inicializar();
  else
    DesInicializar();
}

void TZUZiTEFAuttarWebAPI::LoadDLLFunctions() {
  // Once everything is bound this returns at once, which is why every library call can afford to
  // start with it.
  if (FInicializada) return;
  if (!FBiblioteca) FBiblioteca = std::make_unique<platform::TVendorLibrary>();
  // Binds one pointer and loads the library on the first one that needs it. The cast takes its
  // type from the field passed in, so a field's signature must match its export exactly; the
  // compiler cannot check that.
  auto liga = [&](auto& pFuncao, const char* pNome) {
    if (pFuncao) return;
    if (!FBiblioteca->Loaded()) FBiblioteca->Load(kNomeDLL, "", PathDLL, core::PastaDoPrograma());
    void* endereco = FBiblioteca->Function(pNome);
    if (!endereco) throw EZUZiTEFErro(std::string("Erro ao carregar a função:") + pNome + " de: " + kNomeDLL);
    pFuncao = reinterpret_cast<std::remove_reference_t<decltype(pFuncao)>>(endereco);
  };
  TFuncoes& f = *FFuncoes;
  try {
    liga(f.fCliente, "iniciaClientCTF");
    liga(f.fInicia, "iniciaTransacaoCTF");
    liga(f.fIniciaExt, "iniciaTransacaoCTFext");
    liga(f.fContinua, "continuaTransacaoCTF");
    liga(f.fFinaliza, "finalizaTransacaoCTF");
    liga(f.fFinalizaExt, "finalizaTransacaoCTFext");
  } catch (...) {
    // The entry points found stay bound only while their library stays loaded: a library
    // that lacks one export is released whole, and the next attempt loads it afresh.
    f = TFuncoes{};
    FBiblioteca.reset();
    throw;
  }
  // Reached only with all six exports bound; a failure above leaves the flag false and the
  // pointers null.
  FInicializada = true;
}

void TZUZiTEFAuttarWebAPI::UnLoadDLLFunctions() {
  if (!FInicializada) return;
  *FFuncoes = TFuncoes{};
  // The pointers are cleared before the library goes, so none of them is left pointing into
  // released code.
  FBiblioteca.reset();
  FInicializada = false;
}

void TZUZiTEFAuttarWebAPI::DesInicializar() {
  GravarLog("TZUZiTEFAuttarWebAPI.DesInicializar");
  UnLoadDLLFunctions();
}

void TZUZiTEFAuttarWebAPI::Inicializar() {
  LoadDLLFunctions();
  // DoException throws on a message that is not blank, so the lines below run only with both
  // handlers assigned.
  if (!OnObtemCampo) DoException("Evento OnObtemCampo não atribuido");
  if (!OnExibeMenu) DoException("Evento OnExibeMenu não atribuido");
  FInicializada = true;

  if (PortaPinPad > 0) {
    // Port 3 gives "PINPAD_BIB_COMPARTILHADA=COM3". A line that already has this name is
    // overwritten in place, so starting again does not pile up duplicates. With a port of 0 or
    // less the caller's list stays untouched.
    const std::string nome = "PINPAD_BIB_COMPARTILHADA";
    const std::string linha = nome + "=COM" + std::to_string(PortaPinPad);
    auto it = std::find_if(Parametros.begin(), Parametros.end(), [&](const std::string& l) {
      const auto igual = l.find('=');
      return platform::SameText(platform::Trim(l.substr(0, igual)), nome);
    });
    if (it != Parametros.end())
      *it = linha;
    else
      Parametros.push_back(linha);
  }
  std::string adicionais;
  // Lines "A=1" and "B=2" become "[A=1;B=2]"; an empty list becomes "[]".
  for (const auto& linha : Parametros) adicionais += (adicionais.empty() ? "" : ";") + platform::Trim(linha);
  adicionais = "[" + adicionais + "]";

  // Written before the checks, so a start refused for a bad field still leaves the address, store
  // and terminal in the log.
  GravarLog("*** AuttarWeb - ConfiguraIntAuttarWebInterativoEx. \r\n    EnderecoIP: " + EnderecoIP1 +
            "\r\n    CodigoLoja: " + CodigoLoja + "\r\n    NumeroTerminal: " + NumeroTerminal +
            "\r\n    Resultado: 0\r\n    ParametrosAdicionais: " + adicionais);

  // The exact widths 5, 4 and 3 add up to the 12 characters of the terminal buffer. "00001",
  // "0002" and "003" are sent as "000010002003"; a shorter part would shift the ones after it.
  ValidaTamanhoCampo(CodigoEstabelecimento, "Estabelecimento", 5, 5);
  ValidaCampoNumerico(CodigoEstabelecimento, "Estabelecimento");
  ValidaTamanhoCampo(CodigoLoja, "Loja", 4, 4);
  ValidaCampoNumerico(CodigoLoja, "Loja");
  ValidaTamanhoCampo(NumeroTerminal, "Terminal", 3, 3);
  ValidaCampoNumerico(NumeroTerminal, "Terminal");
  // These limits equal the widths of the buffers below. They are tighter than the 128 characters
  // the setters accept, so a long name is refused here rather than cut silently.
  ValidaTamanhoCampo(FVersaoAplicacao, "Versão AC", 0, 10);
  ValidaTamanhoCampo(FNomeAplicacao, "Nome AC", 0, 20);

  std::string sites;
  int numSites = 0;
  for (const auto& [ip, porta] : {std::pair{EnderecoIP1, PortaTCP1}, std::pair{EnderecoIP2, PortaTCP2}}) {
    if (platform::Trim(ip).empty()) continue;
    ++numSites;
    sites += CompletaCTF(platform::Trim(ip), 15) + CompletaCTF(platform::Trim(porta), 5, '0', true) + "TCP ";
  }
  sites = platform::Trim(sites);
  const bool segundo = !platform::Trim(EnderecoIP2).empty();
  TBufferCTF resultado(2, "00");
  // The buffers are named variables because the library receives writable pointers, and the log
  // after the call reads the same buffers again.
  TBufferCTF terminal(12, platform::Trim(CodigoEstabelecimento) + platform::Trim(CodigoLoja) +
                              platform::Trim(NumeroTerminal));
  TBufferCTF versao(10, CompletaCTF(platform::Trim(FVersaoAplicacao), 10));
  TBufferCTF nome(20, CompletaCTF(platform::Trim(FNomeAplicacao), 20));
  TBufferCTF numero(2, segundo ? "02" : numSites > 0 ? "01" : "00");
  // With no address at all the list says "HTTPS" and the number of sites above is "00".
  TBufferCTF lista(100, numSites > 0 ? sites : "HTTPS");
  TBufferCTF criptografia(1, UsaCriptografia ? "1" : "0");
  TBufferCTF log(1, GeraLogs ? "1" : "0");
  TBufferCTF interativo(1, Interativa ? "1" : "0");
  TBufferCTF parametros(100, platform::Trim(adicionais));
  const std::string r = iniciaClientCTF(resultado, terminal, versao, nome, numero, lista, criptografia, log,
                                        interativo, parametros);

  std::string linhas;
  for (const auto& l : Parametros) linhas += (linhas.empty() ? "" : "\r\n") + l;
  GravarLog("*** AuttarWeb - IniciaClientCTF.\r\n    Resultado : " + r + "\r\n    Terminal : " +
            platform::Trim(terminal.Texto()) + "\r\n    Versão : " + platform::Trim(versao.Texto()) +
            "\r\n    Nome AC: " + platform::Trim(nome.Texto()) + "\r\n    Número de Sites : " +
            platform::Trim(numero.Texto()) + "\r\n    Lista de IP : " + platform::Trim(lista.Texto()) +
            "\r\n    Criptografia : " + (criptografia.Texto() == "0" ? "DESATIVADA" : "ATIVADA") +
            "\r\n    Log : " + (log.Texto() == "0" ? "DESATIVADOS" : "ATIVADOS") + "\r\n    Interativo : " +
            (interativo.Texto() == "0" ? "Desativado" : "Ativado") + "\r\n    Parâmetros : " + linhas);

  // "00" gives 0, no message, and DoException does nothing. "05" gives 5, so its text follows the
  // heading. An empty answer, from an unbound function, gives -1 and the heading alone.
  const int32_t codigo = NumeroBufferAuttarWeb(r);
  std::string erro = codigo > 0 ? TraduzirErro(r) : "";
  if (platform::Trim(r) != "00") erro = "AuttarWeb não inicializado!\r\n" + erro;
  DoException(erro);

  // Reached only after an accepted start, since any other answer has thrown above.
  ParametrosAdicionais.Clear();
  GravarLog("TZUZiTEFAuttarWebAPI.Inicializar");
}

// Every function binds first; an export that cannot be bound leaves its call answering an
// empty text without reaching the library.
#define VX_AUTTARWEB_LIGA_(Funcao) \
  try {                            \
    LoadDLLFunctions();            \
  } catch (const EZUZiTEFErro&) {  \
  }                                \
  if (!FFuncoes->Funcao) return std::string();

std::string TZUZiTEFAuttarWebAPI::iniciaClientCTF(TBufferCTF& pResultado, TBufferCTF& pTerminal,
                                                  TBufferCTF& pVersaoAC, TBufferCTF& pNomeAC, TBufferCTF& pNumSites,
                                                  TBufferCTF& pListaIPs, TBufferCTF& pCriptografia, TBufferCTF& pLog,
                                                  TBufferCTF& pInterativo, TBufferCTF& pParametros) {
  VX_AUTTARWEB_LIGA_(fCliente)
  FFuncoes->fCliente(pResultado.Dados(), pTerminal.Dados(), pVersaoAC.Dados(), pNomeAC.Dados(), pNumSites.Dados(),
                     pListaIPs.Dados(), pCriptografia.Dados(), pLog.Dados(), pInterativo.Dados(),
                     pParametros.Dados());
  // The answer is read from the buffer after the call; the function's own int return value is not
  // used.
  return pResultado.Texto();
}

std::string TZUZiTEFAuttarWebAPI::iniciaTransacaoCTF(TBufferCTF& pResultado, TBufferCTF& pOperacao,
                                                     TBufferCTF& pValor, TBufferCTF& pNumDoc, TBufferCTF& pDataCli,
                                                     TBufferCTF& pNumTrans) {
  VX_AUTTARWEB_LIGA_(fInicia)
  FFuncoes->fInicia(pResultado.Dados(), pOperacao.Dados(), pValor.Dados(), pNumDoc.Dados(), pDataCli.Dados(),
                    pNumTrans.Dados());
  return pResultado.Texto();
}

std::string TZUZiTEFAuttarWebAPI::iniciaTransacaoCTFExt(TBufferCTF& pResultado, TBufferCTF& pOperacao,
                                                        TBufferCTF& pValor, TBufferCTF& pNumDoc,
                                                        TBufferCTF& pDataCli, TBufferCTF& pNumTrans,
                                                        TBufferCTF& pDados) {
  VX_AUTTARWEB_LIGA_(fIniciaExt)
  FFuncoes->fIniciaExt(pResultado.Dados(), pOperacao.Dados(), pValor.Dados(), pNumDoc.Dados(), pDataCli.Dados(),
                       pNumTrans.Dados(), pDados.Dados());
  return pResultado.Texto();
}

std::string TZUZiTEFAuttarWebAPI::continuaTransacaoCTF(TBufferCTF& pResultado, TBufferCTF& pComando,
                                                       TBufferCTF& pNumSc, TBufferCTF& pPSc, TBufferCTF& pTamSc,
                                                       TBufferCTF& pAux) {
  // The library gets bare pointers and no capacities, so the caller must size each buffer for the
  // longest text the library may write into it.
  VX_AUTTARWEB_LIGA_(fContinua)
  FFuncoes->fContinua(pResultado.Dados(), pComando.Dados(), pNumSc.Dados(), pPSc.Dados(), pTamSc.Dados(),
                      pAux.Dados());
  return pResultado.Texto();
}

std::string TZUZiTEFAuttarWebAPI::finalizaTransacaoCTF(TBufferCTF& pResultado, TBufferCTF& pConfirma,
                                                       TBufferCTF& pNumTrans, TBufferCTF& pDataCli) {
  VX_AUTTARWEB_LIGA_(fFinaliza)
  FFuncoes->fFinaliza(pResultado.Dados(), pConfirma.Dados(), pNumTrans.Dados(), pDataCli.Dados());
  return pResultado.Texto();
}

std::string TZUZiTEFAuttarWebAPI::finalizaTransacaoCTFExt(TBufferCTF& pResultado, TBufferCTF& pConfirma,
                                                          TBufferCTF& pNumTrans, TBufferCTF& pDataCli,
                                                          TBufferCTF& pDados) {
  VX_AUTTARWEB_LIGA_(fFinalizaExt)
  FFuncoes->fFinalizaExt(pResultado.Dados(), pConfirma.Dados(), pNumTrans.Dados(), pDataCli.Dados(),
                         pDados.Dados());
  return pResultado.Texto();
}

#undef VX_AUTTARWEB_LIGA_

// --- texts and checks ----------------------------------------------------------------------

std::string TZUZiTEFAuttarWebAPI::TraduzirErro(const std::string& Sts) {
  // An unknown code and a text that is not a number end in the same fallback, so the result is
  // never empty.
  const std::string texto = TextoTabelaAuttarWeb(kResultadosAuttarWeb, NumeroBufferAuttarWeb(Sts));
  return texto.empty() ? "erro não documentado" : texto;
}

std::string TZUZiTEFAuttarWebAPI::TraduzirErroInicializacao(int32_t Sts) {
  // Has no fallback text: a code missing from the table gives an empty string, which the caller
  // has to handle.
  return TextoTabelaAuttarWeb(kErrosInicializacaoAuttarWeb, Sts);
}

std::string TZUZiTEFAuttarWebAPI::TraduzirErroTransacao(int32_t Sts) {
  if (Sts == 0) return "";
  // The transaction codes are those of the CliSiTef library, texts and all.
  const auto* fim = kErrosTransacaoCliSiTef.end();
  // A linear search, so unlike the tables above this list need not be sorted.
  const auto* m = std::find_if(kErrosTransacaoCliSiTef.begin(), fim,
                               [&](const TMensagemCliSiTef& x) { return x.Codigo == Sts; });
  if (m != fim) return std::string(m->Mensagem);
  // For codes without an entry the sign chooses the wording: -7 would be reported as an internal
  // error of the routine, 7 as a refusal by the authorizer, each with its number.
  return (Sts < 0 ? "Erros detectados internamente pela rotina (" : "Negada pelo autorizador (") +
         std::to_string(Sts) + ")";
}

std::string TZUZiTEFAuttarWebAPI::TraduzirSubCampo(const std::string& NumSc) {
  const std::string texto = TextoTabelaAuttarWeb(kSubCamposAuttarWeb, NumeroBufferAuttarWeb(NumSc));
  return texto.empty() ? "subcampo desconhecido" : texto;
}

bool TZUZiTEFAuttarWebAPI::ValidaTamanhoCampo(const std::string& Texto, const std::string& NomeCampo,
                                              int32_t TamanhoMinimo, int32_t TamanhoMaximo) {
  // Signed, so that the comparisons with the int32_t limits do not mix signs. A minimum of 0 lets
  // an empty field pass, and equal limits demand an exact length.
  const auto n = static_cast<int64_t>(TamanhoAnsiAuttarWeb(platform::Trim(Texto)));
  if (n < TamanhoMinimo)
    throw EZUZiTEFErro("Campo '" + NomeCampo + "'" + " deve possuir pelo menos " + std::to_string(TamanhoMinimo) +
                       " caracteres.");
  if (n > TamanhoMaximo)
    throw EZUZiTEFErro("Campo '" + NomeCampo + "'" + " deve possuir no máximo " + std::to_string(TamanhoMaximo) +
                       " caracteres.");
  return true;
}

bool TZUZiTEFAuttarWebAPI::ValidaCampoNumerico(const std::string& Texto, const std::string& NomeCampo) {
  const std::string t = platform::Trim(Texto);
  // The empty test is needed because all_of is true for an empty range. Signs, inner blanks and
  // separators fail too: "-12" and "1 2" are both refused.
  if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    throw EZUZiTEFErro("Campo '" + NomeCampo + "'" + " deve ser composto somente por dígitos.");
  return true;
}

void TZUZiTEFAuttarWebAPI::GravarLog(const std::string& AString, bool Traduz) {
  if (!OnGravarLog) return;
  bool tratado = false;
  // Control characters are named first and the card filter runs last, so the handler receives only
  // filtered text. What it stores in tratado is ignored.
  OnGravarLog(FiltraCartaoLogTEF(Traduz ? TraduzControlesLogTEF(AString) : AString), tratado);
}

void TZUZiTEFAuttarWebAPI::DoException(const std::string& AErrorMsg) {
  // Lets Inicializar pass its result message without testing it first.
  if (platform::Trim(AErrorMsg).empty()) return;
  // Logged before the throw, so the message is recorded even if a caller swallows the exception.
  GravarLog("EZUZiTEFAuttarWeb: " + AErrorMsg);
  throw EZUZiTEFAuttarWeb(AErrorMsg);
}

}  // namespace vx::payment::gateways::auttarweb
