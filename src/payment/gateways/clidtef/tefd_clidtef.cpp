/*
 * Runs card, cheque and administrative operations as blocking calls into the D-TEF library and
 * turns what each leaves behind into an answer or a printed receipt. A request makes its call,
 * gets a control number back and opens the receipt file of that name; for a payment it then merges
 * receipt and log into numbered fields. Administrative operations with a receipt are printed and
 * closed on the spot, while payments are registered as pending and settled by a later
 * confirmation. Initialisation has to come first, because the library calls go through the table
 * of entry points it fills.
 */
#include "payment/gateways/clidtef/tefd_clidtef.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <cstring>
#include <fstream>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/valor_tef.h"
#include "payment/resultado_modal.h"
#include "payment/tefd.h"
#include "platform/parada.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "platform/vendor_library.h"

namespace vx::payment::gateways {

namespace {

constexpr const char* kDLLDTEF = "DPOSDRV.DLL";
// Characters of log that are read at most. ObtemLog reserves one zero byte more, so a log of full
// length still ends inside the area.
constexpr std::size_t kTamanhoLogDTEF = 258;

// The exports in binding order.
constexpr const char* kExportsDTEF[] = {
    "IdentificacaoAutomacaoComercial", "TransacaoResgatePremio", "TransacaoRecargaCelular", "TransacaoCheque",
    "TransacaoCartaoCredito", "ConfirmaCartaoCredito", "TransacaoCartaoDebito", "ConfirmaCartaoDebito",
    "TransacaoCartaoVoucher", "TransacaoQRCode", "ConfirmaCartaoVoucher", "TransacaoCartaoFrota",
    "ConfirmaCartaoFrota", "TransacaoCancelamentoPagamento", "TransacaoPreAutorizacaoCartaoCredito",
    "TransacaoConsultaParcelas", "TransacaoResumoVendas", "TransacaoReimpressaoCupom", "ConfirmaCartao",
    "FinalizaTransacao", "ObtemLogUltimaTransacao", "InicializaDPOS", "FinalizaDPOS", "TransacaoEspecial",
    "TransacaoCancelamentoPagamentoCompleta"};
// Taken from the list itself, so a new export enlarges the pointer table too; index i in one
// belongs to index i in the other.
constexpr std::size_t kQtdExportsDTEF = sizeof kExportsDTEF / sizeof kExportsDTEF[0];

using FnVazioDTEF = int32_t (*)();
using Fn1DTEF = int32_t (*)(char*);
using Fn2DTEF = int32_t (*)(char*, char*);
using Fn3DTEF = int32_t (*)(char*, char*, char*);
using Fn4DTEF = int32_t (*)(char*, char*, char*, char*);
using Fn5DTEF = int32_t (*)(char*, char*, char*, char*, char*);
using Fn7DTEF = int32_t (*)(char*, char*, char*, char*, char*, char*, char*);
using FnRecargaDTEF = int32_t (*)(const char16_t*, const char16_t*, char*);
using FnEspecialDTEF = int32_t (*)(int32_t, char*);

// 1-based, inclusive positions of the library's logs; a short log gives what it has.
std::string TrechoDTEF(const std::string& pLog, std::size_t pDe, std::size_t pAte) {
  // A start beyond the text returns here because substr throws once its offset passes the size.
  // Positions 14 to 15 become offset 13 and length 2.
  if (pDe > pLog.size()) return "";
  return pLog.substr(pDe - 1, pAte - pDe + 1);
}

// Fills with zeros on the left and keeps the leading characters of a text that is too long: at
// size 6, "123" gives "000123" and "1234567" gives "123456".
std::string PreencheEsquerdaDTEF(const std::string& pTexto, std::size_t pTamanho) {
  if (pTexto.size() >= pTamanho) return pTexto.substr(0, pTamanho);
  return std::string(pTamanho - pTexto.size(), '0') + pTexto;
}

std::string SemBrancosFinaisDTEF(const char* pArea, std::size_t pTamanho) {
  // The bounded length keeps the scan inside an area the library filled without a terminator. The
  // trim below compares unsigned values, since accented ANSI letters are negative as signed
  // characters and would be cut off as blanks.
  std::string t(pArea, strnlen(pArea, pTamanho));
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.pop_back();
  return t;
}

// Reads in binary mode and drops the carriage return itself, so files with CRLF and with LF give
// the same lines. A file that cannot be opened throws, which for a payment makes FazerRequisicao
// undo the transaction.
std::vector<std::string> LinhasArquivoDTEF(const std::string& pNome) {
  std::ifstream f(pNome, std::ios::binary);
  if (!f) throw EZUZiTEFArquivo("Não foi possível abrir o arquivo: " + pNome);
  std::vector<std::string> linhas;
  std::string linha;
  while (std::getline(f, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(platform::AnsiToUtf8(linha));
  }
  return linhas;
}

std::string JuntaLinhasDTEF(const std::vector<std::string>& pLinhas, std::size_t pDe, std::size_t pAte) {
  std::string t;
  for (std::size_t i = pDe; i < pAte && i < pLinhas.size(); ++i) {
    if (i > pDe) t += "\r\n";
    t += pLinhas[i];
  }
  return t;
}

// Widens byte by byte without decoding UTF-8, which is enough for the plain digits passed to it.
std::u16string Utf16DTEF(const std::string& pTexto) {
  std::u16string r;
  for (unsigned char c : pTexto) r += char16_t(c);
  return r;
}

// The library's log of an approved payment holds what cannot be read: the payment is undone
// and fails.
class EZUZiTEFDRespostaInvalidaDTEF : public EZUZiTEFDErro {
 public:
  using EZUZiTEFDErro::EZUZiTEFDErro;
};

}  // namespace

// Untyped addresses in the order of the export list. Por answers null for an unknown name and for
// an export not yet bound. The caller casts the address to the export's signature, and the
// compiler cannot notice a wrong one, so name and function type must be changed together.
struct TZUZiTEFDCliDTEF::Funcoes {
  void* F[kQtdExportsDTEF] = {};
  void* Por(const char* pNome) const {
    for (std::size_t i = 0; i < kQtdExportsDTEF; ++i)
      if (std::strcmp(kExportsDTEF[i], pNome) == 0) return F[i];
    return nullptr;
  }
};

// Nothing is loaded here: the library file is first touched by Inicializar, so a gateway that is
// created but not used needs no library.
TZUZiTEFDCliDTEF::TZUZiTEFDCliDTEF(TZUZiTEFD& pTEFD)
    : TZUZiTEFDClass(pTEFD, "TZUZiTEFDCliDTEF"),
      FLib(std::make_unique<platform::TVendorLibrary>()),
      FF(std::make_unique<Funcoes>()) {
  Name = "CliDTEF";
  SetTipo(gpCliDTEF);
  SetResp(std::make_shared<TZUZiTEFDRespCliDTEF>());
}

TZUZiTEFDCliDTEF::~TZUZiTEFDCliDTEF() = default;

void TZUZiTEFDCliDTEF::Inicializar() {
  if (Inicializado()) return;
  // Both events are demanded before anything is loaded, because FazerRequisicao and
  // FinalizarTransacao call them without a test of their own, and an empty std::function throws
  // when called.
  if (!OnExibeMenu) throw EZUZiTEFDErro("Evento \"OnExibeMenu\" não programado");
  if (!OnObtemInformacao) throw EZUZiTEFDErro("Evento \"OnObtemInformacao\" não programado");
  for (std::size_t i = 0; i < kQtdExportsDTEF; ++i) {
    // Entries bound by an earlier attempt that failed are kept, so a retry only looks for those
    // still empty.
    if (FF->F[i]) continue;
    if (!FLib->Loaded()) FLib->Load(kDLLDTEF, "", "", core::PastaDoPrograma());
    FF->F[i] = FLib->Loaded() ? FLib->Function(kExportsDTEF[i]) : nullptr;
    if (!FF->F[i])
      throw EZUZiTEFDErro(std::string("Erro ao carregar a função:") + kExportsDTEF[i] + " de: " + kDLLDTEF);
  }
  reinterpret_cast<FnVazioDTEF>(FF->Por("InicializaDPOS"))();
  // The export takes writable pointers, so the texts are converted into local strings that live
  // until the call returns.
  std::string nome = platform::Utf8ToAnsi(TEFD().Identificacao.NomeAplicacao());
  std::string versao = platform::Utf8ToAnsi(TEFD().Identificacao.VersaoAplicacao());
  std::string reservado = "11";
  reinterpret_cast<Fn3DTEF>(FF->Por("IdentificacaoAutomacaoComercial"))(nome.data(), versao.data(), reservado.data());
  // Set only after binding and identification, so an exception on the way leaves the gateway
  // uninitialised. Pending transactions are looked at last, when the library can already answer.
  fpInicializado = true;
  GravaLog(Name + " Inicializado CliDTEF");
  VerificarTransacoesPendentesClass(true);
}

void TZUZiTEFDCliDTEF::DesInicializar() {
  // The entry is null if the library was not bound, and the call is then skipped. The addresses
  // stay in the table, so a later Inicializar goes straight on to InicializaDPOS.
  if (auto f = FF->Por("FinalizaDPOS")) reinterpret_cast<FnVazioDTEF>(f)();
  fpInicializado = false;
  GravaLog(Name + " DesInicializado");
}

void TZUZiTEFDCliDTEF::AtivarGP() { throw EZUZiTEFDErro("CliDTEF não pode ser ativado localmente"); }

bool TZUZiTEFDCliDTEF::ADM() {
  const bool ok = FazerRequisicao(0, "ADM", platform::Decimal::DeInteiro(0), "0") == 0;
  // FazerRequisicao has already confirmed and finalised the operations that need it. Operation "0"
  // makes this call stop after writing its log entry, so nothing is confirmed twice.
  if (ok) FinalizarTransacao("0", true, "", "");
  return ok;
}

bool TZUZiTEFDCliDTEF::CRT(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                           const std::string& pDocumentoVinculado, int32_t, const std::string&) {
  VerificarTransacaoPagamento(pValor);
  int32_t sts = -1;
  // Only an answer that could not be built becomes a message and false; other errors, such as a
  // refusal by the library, go on to the caller. Registration comes after the catch, so a payment
  // that was undone does not become pending.
  try {
    sts = FazerRequisicao(0, "CRT", pValor, pDocumentoVinculado);
  } catch (const EZUZiTEFDRespostaInvalidaDTEF& e) {
    TEFD().DoExibeMsg(opmOK, e.what());
    return false;
  }
  ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor);
  return sts == 0;
}

bool TZUZiTEFDCliDTEF::CHQ(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                           const std::string& pDocumentoVinculado, const std::string&, char, const std::string&,
                           platform::TDateTime, const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&) {
  VerificarTransacaoPagamento(pValor);
  int32_t sts = -1;
  try {
    // The function is fixed at 5, so no card type is asked for. The cheque's own details are not
    // passed on; ChamaFuncao fills their places with zeros.
    sts = FazerRequisicao(5, "CHQ", pValor, pDocumentoVinculado);
  } catch (const EZUZiTEFDRespostaInvalidaDTEF& e) {
    TEFD().DoExibeMsg(opmOK, e.what());
    return false;
  }
  ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor);
  return sts == 0;
}

void TZUZiTEFDCliDTEF::CNF(const std::string& pRede, const std::string& pNSU, const std::string&,
                           const std::string& pDocumentoVinculado, const std::string&) {
  // The answer being confirmed is still among those counted, so a count of 1 means it is the last.
  // With three pending, and each marked as sent after its own confirmation, the calls pass false,
  // false and true, and the library is finalised once, at the end.
  int32_t naoConfirmadas = 0;
  auto& pendentes = TEFD().RespostasPendentes();
  for (int i = 0; i < pendentes.Count(); ++i)
    if (!pendentes.Objects(i)->CNFEnviado()) ++naoConfirmadas;
  FinalizarTransacao(pRede, naoConfirmadas <= 1, pNSU, pDocumentoVinculado);
}

// A cancellation runs only through the administrative menu: confirming here would report a
// cancellation done while the library confirmed the transaction.
bool TZUZiTEFDCliDTEF::CNC(const std::string&, const std::string&, platform::TDateTime, const platform::Decimal&,
                           const std::string&, const std::string&) {
  GravaLog(Name + " CNC recusado: o cancelamento é feito pelo menu administrativo (\"Cancelamento\")");
  return false;
}

void TZUZiTEFDCliDTEF::NCN(const std::string&, const std::string&, const std::string&, const std::string&,
                           const platform::Decimal&, const std::string&) {
  // Finalising with no confirmation before it is what undoes the transaction. The export takes no
  // argument, so the caller cannot choose which transaction it applies to.
  reinterpret_cast<FnVazioDTEF>(FF->Por("FinalizaTransacao"))();
}

// Maps a function code to its export and signature and returns the library's status. pControle
// goes in as a starting value and comes back as the control number, which names the receipt file
// and goes into the answer. An unknown code returns -1 with no call made and pControle unchanged.
int32_t TZUZiTEFDCliDTEF::ChamaFuncao(int32_t pFuncao, const std::string& pValor, const std::string& pCupom,
                                      std::string& pControle) {
  std::string valor = pValor, cupom = pCupom;
  // The area is larger than the six characters copied into it and starts zeroed, so the text stays
  // terminated.
  char controle[16] = {};
  std::memcpy(controle, pControle.data(), std::min<std::size_t>(pControle.size(), 6));
  auto f = [&](const char* pNome) { return FF->Por(pNome); };
  int32_t sts = -1;
  switch (pFuncao) {
    case 1:
    case 2:
    case 3:
    case 10: {
      const char* nome = pFuncao == 1   ? "TransacaoCartaoCredito"
                         : pFuncao == 2 ? "TransacaoCartaoDebito"
                         : pFuncao == 3 ? "TransacaoCartaoVoucher"
                                        : "TransacaoCartaoFrota";
      sts = reinterpret_cast<Fn3DTEF>(f(nome))(valor.data(), cupom.data(), controle);
      break;
    }
    case 13: {
      char vazio[1] = {};
      sts = reinterpret_cast<Fn4DTEF>(f("TransacaoQRCode"))(valor.data(), cupom.data(), controle, vazio);
      break;
    }
    case 5: {
      // Places of 2, 3, 8 and 3 digits that the export expects after the control number, all
      // filled with zeros.
      char qtd[] = "00", per[] = "000", data[] = "00000000", car[] = "000";
      sts = reinterpret_cast<Fn7DTEF>(f("TransacaoCheque"))(valor.data(), cupom.data(), controle, qtd, per, data, car);
      break;
    }
    case 6: {
      char area[8] = {};
      // Six blanks go in and the control number comes back in their place; if the library writes
      // nothing, trimming leaves an empty text. The case returns directly because the common
      // ending would hand back the starting value from the other area.
      std::memset(area, ' ', 6);
      sts = reinterpret_cast<Fn1DTEF>(f("TransacaoCancelamentoPagamento"))(area);
      pControle = SemBrancosFinaisDTEF(area, 6);
      return sts;
    }
    case 7:
      sts = reinterpret_cast<FnVazioDTEF>(f("TransacaoReimpressaoCupom"))();
      break;
    case 8:
    case 9:
      sts = reinterpret_cast<Fn1DTEF>(f(pFuncao == 8 ? "TransacaoResumoVendas" : "TransacaoConsultaParcelas"))(
          controle);
      break;
    case 11:
      sts = reinterpret_cast<Fn2DTEF>(f("TransacaoResgatePremio"))(cupom.data(), controle);
      break;
    case 12: {
      // The export takes its area code and number as 16-bit characters.
      const std::u16string area = Utf16DTEF("00"), numero = Utf16DTEF("000000000");
      sts = reinterpret_cast<FnRecargaDTEF>(f("TransacaoRecargaCelular"))(area.c_str(), numero.c_str(), controle);
      break;
    }
    case 14: {
      char a1[15] = {}, a2[9] = {}, a3[9] = {}, a4[4] = "S", a5[4] = "Q";
      sts = reinterpret_cast<Fn5DTEF>(f("TransacaoCancelamentoPagamentoCompleta"))(a1, a2, a3, a4, a5);
      // Here the control number arrives in the third argument, up to eight characters long, so
      // this case also skips the common ending with its limit of six.
      pControle = std::string(a3, strnlen(a3, 8));
      return sts;
    }
    default:
      return -1;
  }
  pControle = std::string(controle, strnlen(controle, 6));
  return sts;
}

// Chooses the function, makes the call and deals with its receipt. It returns 0 or throws: any
// other status, including the -1 for an unknown code, becomes an exception before the previous
// answer is cleared.
int32_t TZUZiTEFDCliDTEF::FazerRequisicao(int32_t pFuncao, const std::string& pHeader, const platform::Decimal& pValor,
                                          const std::string& pDocumento) {
  if (AguardandoResposta()) throw EZUZiTEFDErro("Requisição anterior não concluida");
  int32_t funcao = pFuncao;
  if (pHeader == "CRT") {
    // Starts at -1 so that a handler which sets nothing counts as no choice and the payment stops
    // before the library is called.
    int32_t tipo = -1;
    OnObtemInformacao(tipo);
    if (tipo <= 0) throw EZUZiTEFDErro("Tipo de cartão não informado");
    funcao = tipo;
  } else if (pHeader == "ADM") {
    static const std::vector<std::string> kOpcoes = {"Cancelamento",      "Consulta de Parcelas", "Reimpressão",
                                                     "Resumo das Vendas", "Resgate de Prêmios",   "Recarga de Celular",
                                                     "Cancelamento via Qr Code"};
    // Parallel to the options by position: index 0 runs 6, index 2 runs 7 and index 6 runs 14. A
    // new option needs an entry in both lists and a higher bound in the test below.
    static const int32_t kFuncoesMenu[] = {6, 9, 7, 8, 11, 12, 14};
    for (;;) {
      bool voltar = false;
      int32_t indice = -1;
      OnExibeMenu("Selecione a operação desejada", kOpcoes, indice, voltar);
      if (voltar) continue;
      // An index outside the list leaves the function at the 0 that ADM passed, for which
      // ChamaFuncao answers -1, and the request ends in an exception.
      if (indice >= 0 && indice < 7) funcao = kFuncoesMenu[indice];
      break;
    }
  }
  // Date and time come from one reading of the clock, so they cannot fall on different sides of
  // midnight.
  const platform::TDateTime agora = platform::Now();
  const std::string data = core::FormatDateTime("yyyymmdd", agora), hora = core::FormatDateTime("hhnnss", agora);
  const std::string valorTexto = EscreveValorTEF(pValor, devices::TCampoId::TEFCentavos);
  const std::string valorCampo = EscreveValorTEF(pValor, devices::TCampoId::TEFCentavos12);
  FDocumentosProcessados.clear();
  GravaLog("*** IniciaFuncaoDPOS. Modalidade: " + pHeader + " Valor: " + valorTexto + " Documento: " + pDocumento +
           " Data: " + data + " Hora: " + hora);
  // The time is the starting control number, "140509" for 14:05:09; ChamaFuncao replaces it with
  // what the library wrote for the functions that return one.
  std::string controle = hora;
  const int32_t sts = ChamaFuncao(funcao, valorCampo,
                                  PreencheEsquerdaDTEF(pDocumento, 6), controle);
  if (sts != 0) throw EZUZiTEFDErro("Retorno DTEF -> " + std::to_string(sts));
  // Function 11 ends here: no receipt is read, nothing is confirmed and the previous answer is
  // kept.
  if (funcao == 11) return 0;

  Resp().Clear();
  ++fpIDSeq;
  // Without a document, the sequence number stands in for it, so entries 101 and 102 below then
  // hold the same number.
  const std::string documento = pDocumento.empty() ? std::to_string(fpIDSeq) : pDocumento;
  // These functions print their receipt and are closed within this request. The remaining ones are
  // payments, whose confirmation waits for CNF.
  const bool administrativa = funcao == 4 || funcao == 6 || funcao == 7 || funcao == 8 || funcao == 9 ||
                              funcao == 12 || funcao == 14;
  auto finalPasso = [&] {
    if (!administrativa) return;
    // The copy is there because the export takes a writable pointer. The confirmation has to
    // precede the finalisation, which on its own would undo the operation.
    std::string c = controle;
    reinterpret_cast<Fn1DTEF>(FF->Por("ConfirmaCartaoCredito"))(c.data());
    reinterpret_cast<FnVazioDTEF>(FF->Por("FinalizaTransacao"))();
  };
  try {
    if (funcao == 7 || funcao == 9) {
      // Functions 7 and 9 have their receipt under a fixed name instead of the control number, and
      // a missing file just prints nothing. The file is removed once its lines are in memory, so a
      // later request cannot print it again by mistake.
      const std::string ultimo = ArqResp() + "ULTIMO.PRN";
      if (ExisteArquivoTEF(ultimo)) {
        const auto linhas = LinhasArquivoDTEF(ultimo);
        std::remove(ultimo.c_str());
        ImprimirComprovantes(linhas);
        ApagaEVerifica(Resp().ArqBackup());
      }
    } else {
      // Control number "123456" and terminal "001" give "123456.001" after the folder prefix. If
      // the file is missing, the read throws and a payment is undone below.
      const std::string arquivo = ArqResp() + controle + "." + NumeroTerminal;
      auto linhas = LinhasArquivoDTEF(arquivo);
      if (administrativa) {
        ImprimirComprovantes(linhas);
        ApagaEVerifica(arquivo);
        ApagaEVerifica(Resp().ArqBackup());
      } else {
        MontaArquivoResposta(controle, linhas);
        for (const auto& l : linhas) Resp().Conteudo.AdicionaLinha(l);
        // Entries under 899 keep the request's own data with the answer: header, sequence number,
        // document, amount and function, for instance "5" for a cheque.
        Resp().Conteudo.GravaInformacao(899, 100, pHeader);
        Resp().Conteudo.GravaInformacao(899, 101, std::to_string(fpIDSeq));
        Resp().Conteudo.GravaInformacao(899, 102, documento);
        Resp().Conteudo.GravaInformacao(899, 103, EscreveValorTEF(pValor, devices::TCampoId::TEFCentavos));
        Resp().Conteudo.GravaInformacao(899, 104, std::to_string(funcao));
        Resp().Conteudo.GravaInformacao(899, 130, "IMPRIMINDO...");
        Resp().TipoGP = gpCliDTEF;
        // Comes last because it reads the properties out of the lines and entries stored above.
        Resp().ConteudoToProperty();
      }
    }
  } catch (const std::exception& e) {
    // The library has already accepted the operation, so it is closed even though reading or
    // printing its receipt failed; the error then goes on unchanged.
    if (administrativa) {
      finalPasso();
      throw;
    }
    // An approved payment whose answer cannot be built (no receipt under its control number,
    // an amount that is not a number) is finalised without its confirmation: the library
    // undoes it, and the payment fails rather than leave an approval nobody settles.
    const bool invalida = dynamic_cast<const EZUZiTEFDRespostaInvalidaDTEF*>(&e) != nullptr;
    // MontaArquivoResposta's own refusals already carry the whole message and other errors are
    // wrapped in one. Both leave as the same type, the one CRT and CHQ catch.
    const std::string mensagem =
        invalida ? std::string(e.what())
                 : "Transação desfeita: resposta inválida da biblioteca D-TEF (" + std::string(e.what()) + ")";
    GravaLog(Name + " " + mensagem);
    reinterpret_cast<FnVazioDTEF>(FF->Por("FinalizaTransacao"))();
    throw EZUZiTEFDRespostaInvalidaDTEF(mensagem);
  }
  // Does nothing for a payment, which stays open in the library until it is confirmed or undone.
  finalPasso();
  return 0;
}

// The area serves both ways: the kind of log wanted goes in at its start and the library writes
// the log over it, so pTipo must be shorter than the area. Trailing blanks are removed, which is
// why a log can be shorter than the positions read from it.
std::string TZUZiTEFDCliDTEF::ObtemLog(const std::string& pTipo) {
  char area[kTamanhoLogDTEF + 1] = {};
  std::memcpy(area, pTipo.data(), pTipo.size());
  reinterpret_cast<Fn1DTEF>(FF->Por("ObtemLogUltimaTransacao"))(area);
  return SemBrancosFinaisDTEF(area, kTamanhoLogDTEF);
}

// Works on a local answer object and replaces pLinhas at the very end, so a refusal on the way
// leaves the receipt lines and the gateway's own answer untouched.
void TZUZiTEFDCliDTEF::MontaArquivoResposta(const std::string& pNumeroControle, std::vector<std::string>& pLinhas) {
  std::size_t corte = pLinhas.size();
  // The file holds both copies one after the other, and the line with the marker is the last of
  // the first copy. With the marker at index 19 of 40 lines, the copies are 0 to 19 and 20 to 39;
  // without a marker everything goes to the first.
  for (std::size_t i = 0; i < pLinhas.size(); ++i)
    if (pLinhas[i].find("NSU D-TEF") != std::string::npos) {
      corte = i + 1;
      break;
    }
  const std::string via1 = JuntaLinhasDTEF(pLinhas, 0, corte), via2 = JuntaLinhasDTEF(pLinhas, corte, pLinhas.size());
  const std::string log = ObtemLog(""), ext = ObtemLog("LOGESTENDIDO");
  static const struct {
    const char* Sigla;
    const char* Tipo;
    const char* Descricao;
  } kTiposDTEF[] = {{"CHQ", "00", "Cheque"},           {"CDB", "01", "Cartão de Débito"},
                    {"CCR", "02", "Cartão de Crédito"}, {"CCV", "03", "Cartão tipo Voucher"},
                    {"CEL", "04", "Recarga Celular"},   {"QRC", "05", "QR Code"},
                    {"CCD", "06", "Crediário"},         {"CPR", "07", "Private Label"}};
  // Kept when the three letters at positions 11 to 13 are not in the table.
  std::string tipo = "99", descricao = "Outros Cartões";
  const std::string sigla = TrechoDTEF(log, 11, 13);
  for (const auto& t : kTiposDTEF)
    if (sigla == t.Sigla) tipo = t.Tipo, descricao = t.Descricao;
  const std::string fin = TrechoDTEF(log, 112, 113);
  // Appended to the type in field 100: "CCR" with "PS" gives "0202", while a code not listed here
  // adds nothing and leaves "02".
  const std::string financiamento = fin == "AV" ? "00" : fin == "PD" ? "01" : fin == "PS" ? "02" : fin == "PC" ? "03" : "";

  TZUZiTEFDRespCliDTEF r;
  r.GravaInformacao(134, pNumeroControle);
  r.GravaInformacao(100, tipo + financiamento);
  r.GravaInformacao(101, descricao);
  r.GravaInformacao(102, "T.E.F.");
  // Puts the year first: ddmmyyyyhhmmss at positions 14 to 27 becomes yyyymmddhhmmss.
  r.GravaInformacao(105, TrechoDTEF(log, 18, 21) + TrechoDTEF(log, 16, 17) + TrechoDTEF(log, 14, 15) +
                             TrechoDTEF(log, 22, 27));
  r.GravaInformacao(121, via1);
  r.GravaInformacao(122, via2);
  if (tipo == "04") {
    // Written to consecutive fields from 123 in table order, so positions 62 to 73, the amount
    // checked below, land in field 126. Inserting a pair would shift all the fields after it.
    const std::pair<int, int> kRecarga[] = {{14, 21}, {22, 27}, {47, 58}, {62, 73}, {74, 78}, {81, 120}};
    int campo = 123;
    for (const auto& [de, ate] : kRecarga) r.GravaInformacao(campo++, platform::Trim(TrechoDTEF(log, de, ate)));
    // The top-up amount is read back as a number: one that is not cannot be booked.
    const std::string recarga = platform::Trim(TrechoDTEF(log, 62, 73));
    if (!TextoIlegivelTEF(LeValorReaisTEF(recarga)).empty())
      throw EZUZiTEFDRespostaInvalidaDTEF("Transação desfeita: resposta inválida da biblioteca D-TEF (recarga: " +
                                          recarga + ")");
  }
  if (tipo == "01") {
    const std::string trecho = platform::Trim(TrechoDTEF(log, 215, 226));
    // Read with two implied decimal places and stored again as scaled digits, but only after
    // unreadable text has been refused.
    const platform::Decimal saque = LeValorCentavosTEF(trecho, 2);
    if (!TextoIlegivelTEF(saque).empty())
      throw EZUZiTEFDRespostaInvalidaDTEF("Transação desfeita: resposta inválida da biblioteca D-TEF (saque: " +
                                          trecho + ")");
    r.GravaInformacao(130, *saque.DigitosEscalados(2, platform::Decimal::Regra::Corta));
  }
  // Type "06" has this value at other positions than the card types "01" to "03"; the remaining
  // types get no field 131.
  if (tipo == "06")
    r.GravaInformacao(131, TrechoDTEF(log, 50, 51));
  else if (tipo == "01" || tipo == "02" || tipo == "03")
    r.GravaInformacao(131, TrechoDTEF(log, 60, 61));
  r.GravaInformacao(132, TrechoDTEF(ext, 75, 78));
  r.GravaInformacao(133, tipo == "05" ? TrechoDTEF(log, 147, 152) : TrechoDTEF(log, 167, 172));
  // A discount that is not a number is no discount of 0: the amount would be wrong.
  const std::string desconto = platform::Trim(TrechoDTEF(ext, 51, 62));
  const platform::Decimal valorDesconto = LeValorCentavosTEF(desconto, 2);
  if (!TextoIlegivelTEF(valorDesconto).empty())
    throw EZUZiTEFDRespostaInvalidaDTEF("Transação desfeita: resposta inválida da biblioteca D-TEF (desconto: " +
                                        desconto + ")");
  // A discount of zero writes no field 135, so the field appears only when there is something to
  // deduct.
  if (valorDesconto > platform::Decimal::DeInteiro(0))
    r.GravaInformacao(135, *valorDesconto.DigitosEscalados(2, platform::Decimal::Regra::Corta));
  r.GravaInformacao(140, TrechoDTEF(ext, 120, 133));
  pLinhas = r.Conteudo.Linhas();
}

// Confirms with the export of the card type the application states. With pConfirma false the
// confirmation is still sent and only the closing call is held back, which is how CNF leaves that
// call to the last of several payments.
void TZUZiTEFDCliDTEF::FinalizarTransacao(const std::string& pOperacao, bool pConfirma,
                                          const std::string& pNumeroControle, const std::string& pDocumentoVinculado) {
  FRespostas.clear();
  int32_t tipo = 0;
  OnObtemInformacao(tipo);
  // Negative answers are folded into -1, the value that selects finalising without a confirmation.
  if (tipo < 0) tipo = -1;
  FDocumentosProcessados += pDocumentoVinculado + "|";
  const platform::TDateTime agora = platform::Now();
  GravaLog(std::string("*** FinalizaTransacaoDPOS. Confirma: ") + (pConfirma ? "SIM" : "NAO") +
           " Documento: " + pDocumentoVinculado + " Data: " + core::FormatDateTime("yyyymmdd", agora) +
           " Hora: " + core::FormatDateTime("hhnnss", agora));
  if (pOperacao == "0") return;
  std::string controle = pNumeroControle;
  // Type 0 is the starting value, so a handler that sets nothing gets the general ConfirmaCartao,
  // which type 13, the QR code, shares.
  const char* confirma = tipo == 0 || tipo == 13 ? "ConfirmaCartao"
                         : tipo == 1             ? "ConfirmaCartaoCredito"
                         : tipo == 2             ? "ConfirmaCartaoDebito"
                         : tipo == 3             ? "ConfirmaCartaoVoucher"
                         : tipo == 10            ? "ConfirmaCartaoFrota"
                                                 : nullptr;
  int32_t sts = -1;
  if (tipo == -1)
    sts = reinterpret_cast<FnVazioDTEF>(FF->Por("FinalizaTransacao"))();
  else if (confirma)
    sts = reinterpret_cast<Fn1DTEF>(FF->Por(confirma))(controle.data());
  if (sts == 0 && pConfirma) reinterpret_cast<FnVazioDTEF>(FF->Por("FinalizaTransacao"))();
  // On status 11 the user is told and the transaction is undone first; the exception below then
  // tells the caller.
  if (sts == 11) {
    TEFD().DoExibeMsg(opmOK, "Transação não efetuada.");
    NCN(pOperacao, pNumeroControle, "", "", platform::Decimal::DeInteiro(0), "");
  }
  // A confirmation the library did not take is no confirmation: the caller hears of it and
  // the answer stays pending.
  if (confirma && sts != 0)
    throw EZUZiTEFDErro(sts == 11 ? "Transação não efetuada."
                                  : "CliDTEF: confirmação recusada pela biblioteca (" + std::to_string(sts) + ")");
}

bool TZUZiTEFDCliDTEF::ProcessarRespostaPagamento(const std::string& pIndiceFPG_ECF, const platform::Decimal& pValor) {
  return RegistraPagamentoPendente(pIndiceFPG_ECF, pValor, "Impressora não responde\r\nDeseja imprimir novamente ?",
                                   false);
}

// Prints the lines as a management report and repeats for as long as the user answers yes. Only
// printer errors lead to the question; other exceptions leave the method, with the guard below
// still giving back mouse and keyboard.
void TZUZiTEFDCliDTEF::ImprimirComprovantes(const std::vector<std::string>& pLinhas) {
  TZUZiTEFD& tef = TEFD();
  CopiarResposta();
  tef.BloquearMouseTeclado(true);
  // Mouse and keyboard are released however printing ends.
  struct Libera {
    TZUZiTEFD& T;
    ~Libera() {
      // An exception leaving a destructor would end the program, so a failure to unlock is dropped
      // here.
      try {
        T.BloquearMouseTeclado(false);
      } catch (...) {
      }
    }
  } libera{tef};
  bool impresso = false, falhou = false;
  while (!impresso) {
    try {
      // From the second attempt on, the printer is first released from whatever the failed one
      // left unfinished.
      if (falhou) LiberaECFParaRelatorio();
      const auto inicio = std::chrono::steady_clock::now();
      tef.DoExibeMsg(opmExibirMsgOperador, "IMPRIMINDO...");
      if (!pLinhas.empty()) {
        const char estado = tef.EstadoECF();
        if (estado != 'G' && estado != 'R') tef.ComandarECF(opeAbreGerencial);
        tef.ECFImprimeVia(trGerencial, 1, pLinhas);
        // Set before the report is closed, but a printer error while closing sets it back to false
        // in the catch, so that attempt counts as failed too.
        impresso = true;
        tef.ComandarECF(opeFechaGerencial);
      }
      // Keeps the operator's message up for at least five seconds from the start of the attempt:
      // printing that took three leaves two to wait. The wait goes in short steps so that a
      // requested stop can end it early.
      if (impresso)
        while (std::chrono::steady_clock::now() - inicio < std::chrono::seconds(5))
          if (!platform::AguardaSemParada(std::chrono::milliseconds(tef.EsperaSleep()))) break;
      tef.DoExibeMsg(opmRemoverMsgOperador, "");
    } catch (const EZUZiTEFDECF&) {
      impresso = false;
    }
    falhou = true;
    if (!impresso && tef.DoExibeMsg(opmYesNo, "Impressora não responde\r\nDeseja imprimir novamente ?") != mrYes)
      break;
  }
}

std::string TZUZiTEFDCliDTEF::ColetaPinPad(TZUZiTEFDCliDTEFTipoColetaPinPad pTipo) {
  const int minimo = pTipo == tpColDigCPF ? 11 : 14, tipo = pTipo == tpColDigCPF ? 1 : 13;
  char dados[64] = {};
  // Gives "111101" for a CPF and "141413" for a CNPJ, each followed by 32 blanks: 38 characters in
  // an area of 64. The library answers in the same area, and what follows the first six characters
  // is the result; a refusal or a shorter answer gives an empty text.
  std::snprintf(dados, sizeof dados, "%02d%02d%02d%32s", minimo, minimo, tipo, "");
  const int32_t sts = reinterpret_cast<FnEspecialDTEF>(FF->Por("TransacaoEspecial"))(121, dados);
  if (sts != 0) return "";
  const std::string t(dados, strnlen(dados, sizeof dados));
  return t.size() > 6 ? platform::Trim(t.substr(6)) : "";
}

}  // namespace vx::payment::gateways
