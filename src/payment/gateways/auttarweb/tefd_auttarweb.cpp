#include "payment/gateways/auttarweb/tefd_auttarweb.h"

#include <cmath>
#include <cstdio>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/valor_tef.h"
#include "payment/resultado_modal.h"
#include "payment/tefd.h"
#include "platform/parada.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways::auttarweb {

namespace {

std::string DoisDigitosAuttarWeb(int32_t pNumero) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", pNumero);
  return b;
}

std::string NumeroFixoAuttarWeb(int64_t pNumero, int pDigitos) {
  char b[32];
  std::snprintf(b, sizeof b, "%0*lld", pDigitos, static_cast<long long>(pNumero));
  return b;
}

// A library text as a whole number; a conversion error when it is not one.
int32_t InteiroAuttarWeb(const std::string& pTexto) {
  int32_t n = 0;
  if (!core::TryDecimalToInt(platform::Trim(pTexto), n))
    throw platform::EConvertError("'" + platform::Trim(pTexto) + "' não é um valor inteiro válido");
  return n;
}

// The library's line breaks ("@", ";" and "/n") as CR LF.
std::string MensagemAuttarWeb(const std::string& pTexto) {
  std::string r;
  for (std::size_t i = 0; i < pTexto.size();) {
    if (pTexto[i] == '@' || pTexto[i] == ';') {
      r += "\r\n";
      ++i;
    } else if (pTexto.compare(i, 2, "/n") == 0) {
      r += "\r\n";
      i += 2;
    } else {
      r += pTexto[i++];
    }
  }
  return r;
}

// The text split at every separator (an empty text gives one empty part).
std::vector<std::string> DivideAuttarWeb(const std::string& pTexto, char pSeparador) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  for (;;) {
    const auto fim = pTexto.find(pSeparador, inicio);
    partes.push_back(pTexto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (fim == std::string::npos) return partes;
    inicio = fim + 1;
  }
}

std::vector<std::string> OpcoesMenuAuttarWeb(const std::string& pTexto) {
  std::vector<std::string> opcoes = DivideAuttarWeb(pTexto, ';');
  if (!opcoes.empty() && opcoes.back().empty()) opcoes.pop_back();
  return opcoes;
}

// "yyyymmdd" as a date; 0 when it is not one.
platform::TDateTime DataAuttarWeb(const std::string& pTexto) {
  int32_t a = 0, m = 0, d = 0;
  const std::string t = platform::Trim(pTexto);
  if (t.size() != 8 || !core::TryDecimalToInt(t.substr(0, 4), a) || !core::TryDecimalToInt(t.substr(4, 2), m) ||
      !core::TryDecimalToInt(t.substr(6, 2), d) || !platform::IsValidDate(a, m, d))
    return 0;
  return platform::EncodeDate(a, m, d);
}

// Where an answer keeps the number its transaction was started with: a kept backup is settled
// by it, never by its position among the files of later sales.
constexpr int32_t kLinhaNumeroAuttarWeb = 110;

// The subfields that come only with an approval: once one has arrived, the transaction must be
// confirmed or undone, whatever ends the dialogue.
bool SubCampoAprovacaoAuttarWeb(int32_t pSubCampo) {
  return pSubCampo == 7031 || pSubCampo == 7095 || (pSubCampo >= 7302 && pSubCampo <= 7305);
}

// The subfields whose typed value is card data: never logged.
bool CampoSigilosoAuttarWeb(int32_t pSubCampo) { return pSubCampo == 7006 || pSubCampo == 7010 || pSubCampo == 7039; }

}  // namespace

// --- the answer ----------------------------------------------------------------------------

void TZUZiTEFDRespAuttarWeb::GravaInformacao(int32_t Identificacao, const std::string& Informacao) {
  GravaCampoBibliotecaTEF(Conteudo, Identificacao, Informacao);
}

void TZUZiTEFDRespAuttarWeb::ConteudoToProperty() {
  ValorTotal = platform::Decimal::DeInteiro(0);
  ImagemComprovante1aVia.clear();
  ImagemComprovante2aVia.clear();
  Debito = Credito = Digitado = false;
  // Receipt lines are separated by "\\".
  auto linhasComprovante = [](const std::string& pValor) { return DivideAuttarWeb(pValor, '\\'); };
  // A copy: reading a line reloads the content's cursor.
  const std::vector<std::string> linhas = Conteudo.Linhas();
  for (const auto& texto : linhas) {
    TZUZiTEFLinha linha;
    linha.SetLinha(texto);
    const TZUZiInformacao& info = linha.Informacao();
    const std::string valor = info.AsBinary();
    const std::string& guardado = info.AsString();
    switch (linha.Identificacao()) {
      case 29: Digitado = valor == "True"; break;
      case 7001: {
        ModalidadePagto = valor;
        const int32_t tipo = DecimalTEF(valor.substr(0, 2), 0);
        if (tipo == 10) Debito = true;
        if (tipo == 12 || tipo == 21) Credito = true;
        break;
      }
      case 7005: ValorOriginal = LeValorCentavosTEF(guardado, 2); break;
      case 7006: BIN = guardado.substr(0, 6); break;
      case 7008: QtdParcelas = DecimalTEF(guardado, 0); break;
      case 7011: CodigoBandeiraPadrao = guardado; break;
      case 7031: NSU = valor; break;
      case 7081: NSU_TEF = valor; break;
      case 7095: CodigoAutorizacaoTransacao = valor; break;
      case 7302:
      case 7304: ImagemComprovante1aVia = linhasComprovante(valor); break;
      case 7303:
      case 7305: ImagemComprovante2aVia = linhasComprovante(valor); break;
      case 7306:
      case 7389: NomeAdministradora = valor; break;
      case 7308:
      case 7942: Rede = valor; break;
      case 7311: {
        TZUZiInformacao data;
        data.SetAsString(platform::Trim(valor));
        DataHoraTransacaoComprovante = DataHoraTransacaoHost = DataHoraTransacaoLocal = data.AsDate();
        break;
      }
      case 7312: break;
      case 7385: StatusTransacao = valor; break;
      default: ProcessarTipoInterno(linha); break;
    }
  }
  QtdLinhasComprovante =
      static_cast<int32_t>(std::max(ImagemComprovante1aVia.size(), ImagemComprovante2aVia.size()));
  Confirmar = QtdLinhasComprovante > 0;
  MontaParcelas();
}

void TZUZiTEFDRespAuttarWeb::MontaParcelas() {
  // The library reports no value per instalment here (each subfield keeps one value): every
  // instalment takes the share, the last one what the others leave.
  MontaParcelasIguaisTEF(*this, true);
}

// --- the gateway ---------------------------------------------------------------------------

TZUZiTEFDAuttarWeb::TZUZiTEFDAuttarWeb(TZUZiTEFD& pTEFD)
    : TZUZiTEFDClass(pTEFD, "TZUZiTEFDAuttarWeb"),
      fsAuttarWebAPI(std::make_unique<TZUZiTEFAuttarWebAPI>()),
      fRespPendente(std::make_unique<TZUZiTEFDRespostasPendentes>()) {
  Name = "AuttarWeb";
  SetTipo(gpAuttarWeb);
  SetResp(std::make_shared<TZUZiTEFDRespAuttarWeb>());
}

TZUZiTEFDAuttarWeb::~TZUZiTEFDAuttarWeb() = default;

TZUZiTEFDRespAuttarWeb& TZUZiTEFDAuttarWeb::RespAuttarWeb() { return static_cast<TZUZiTEFDRespAuttarWeb&>(Resp()); }

std::string TZUZiTEFDAuttarWeb::DocumentoFiscal() const {
  return fsAuttarWebAPI->DocumentoFiscal.empty() ? core::FormatDateTime("hhnnss", platform::Now())
                                                 : fsAuttarWebAPI->DocumentoFiscal;
}

platform::TDateTime TZUZiTEFDAuttarWeb::DataHoraFiscal() const {
  return fsAuttarWebAPI->DataHoraFiscal == 0 ? platform::Now() : fsAuttarWebAPI->DataHoraFiscal;
}

std::string TZUZiTEFDAuttarWeb::NumeroProximaTransacao() {
  // After the pending answers and after any number a kept backup still holds, so a new sale
  // never takes the number of a transaction not yet settled.
  int32_t maior = TEFD().RespostasPendentes().Count();
  for (const auto& arquivo : ArquivosBackup()) {
    try {
      TZUZiTEFDRespAuttarWeb kept;
      kept.LeArquivo(arquivo);
      maior = std::max(maior, DecimalTEF(NumeroDaTransacao(kept), 0));
    } catch (const std::exception&) {
    }
  }
  // So does an approval the ledger could not record and the library would not undo: the
  // library still holds it under its number while this process keeps it to undo.
  for (const auto& semRegistro : AprovacoesSemRegistro())
    if (semRegistro) maior = std::max(maior, DecimalTEF(NumeroDaTransacao(*semRegistro), 0));
  // An entry that cannot be read keeps its number to itself: numbers are given in turn, so
  // one after as many as there are entries is the likeliest free of it.
  if (const auto ilegiveis = ArquivosBackupIlegiveis(); !ilegiveis.empty())
    maior = std::max(maior, static_cast<int32_t>(ArquivosBackup().size() + ilegiveis.size()));
  return DoisDigitosAuttarWeb(maior + 1);
}

std::string TZUZiTEFDAuttarWeb::NumeroDaTransacao(TZUZiTEFResp& pResp) {
  return platform::Trim(pResp.LeInformacao(899, kLinhaNumeroAuttarWeb).AsString());
}

// --- start and stop ---

void TZUZiTEFDAuttarWeb::Inicializar() {
  if (fpInicializado) return;
  TZUZiTEFAuttarWebAPI& api = *fsAuttarWebAPI;
  api.SetSoftwareHouse(TEFD().Identificacao.SoftwareHouse());
  api.SetNomeAplicacao(TEFD().Identificacao.NomeAplicacao());
  api.SetVersaoAplicacao(TEFD().Identificacao.VersaoAplicacao());
  api.SuportaDesconto = TEFD().SuportaDesconto;
  api.SuportaSaque = TEFD().SuportaSaque;
  api.ImprimeViaClienteReduzida = TEFD().ImprimirViaClienteReduzida;
  // Started every time: a library left loaded by a refused start counts as initialised for
  // the binding, but was never started.
  api.Inicializar();
  GravaLog(Name + " Inicializado " + Name);
  if (!TEFD().ControleDePendenciaExternoNaInicializacao) VerificarTransacoesPendentesClass(true);
  fpInicializado = true;
}

void TZUZiTEFDAuttarWeb::DesInicializar() {
  fsAuttarWebAPI->SetInicializada(false);
  TZUZiTEFDClass::DesInicializar();
}

void TZUZiTEFDAuttarWeb::AtivarGP() { throw EZUZiTEFDErro("AtivarGP não se aplica a " + Name); }
void TZUZiTEFDAuttarWeb::ATV() { throw EZUZiTEFDErro("ATV não se aplica a " + Name); }

bool TZUZiTEFDAuttarWeb::CHQ(const platform::Decimal&, const std::string&, const std::string&, const std::string&, char,
                             const std::string&, platform::TDateTime, const std::string&, const std::string&,
                             const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::string&, const std::string&) {
  throw EZUZiTEFDErro("CHQ não se aplica a " + Name);
}

void TZUZiTEFDAuttarWeb::VerificarIniciouRequisicao() {
  if (!fIniciouRequisicao) throw EZUZiTEFDErro("Nenhuma Requisição Iniciada");
}

// --- checks ---

bool TZUZiTEFDAuttarWeb::ValidaTamanhoCampo(const std::string& pTexto, const std::string& pNome, int32_t pMinimo,
                                            int32_t pMaximo) {
  try {
    return TZUZiTEFAuttarWebAPI::ValidaTamanhoCampo(pTexto, pNome, pMinimo, pMaximo);
  } catch (const EZUZiTEFErro& e) {
    TEFD().DoExibeMsg(opmOK, e.what());
    return false;
  }
}

bool TZUZiTEFDAuttarWeb::ValidaCampoNumerico(const std::string& pTexto, const std::string& pNome) {
  try {
    return TZUZiTEFAuttarWebAPI::ValidaCampoNumerico(pTexto, pNome);
  } catch (const EZUZiTEFErro& e) {
    TEFD().DoExibeMsg(opmOK, e.what());
    return false;
  }
}

void TZUZiTEFDAuttarWeb::AvaliaErro(const std::string& Sts) {
  if (!fsAuttarWebAPI->ExibirErroRetorno) return;
  const std::string erro = TZUZiTEFAuttarWebAPI::TraduzirErro(Sts);
  if (!erro.empty()) TEFD().DoExibeMsg(opmOK, erro);
}

// --- one transaction ---

int32_t TZUZiTEFDAuttarWeb::FazerRequisicao(int32_t Operacao, const std::string& AHeader,
                                            const platform::Decimal& Valor, const std::string& Documento,
                                            const std::string& DataAbertura, const std::string& NumeroTransacao,
                                            const std::string& DadosAdicionais) {
  TZUZiTEFAuttarWebAPI& api = *fsAuttarWebAPI;
  if (!api.Inicializada()) throw EZUZiTEFDErro("AuttarWeb não inicializado");
  const std::string operacao = std::to_string(Operacao);
  const std::string valor = EscreveValorTEF(Valor, devices::TCampoId::TEFCentavos);
  // A start stopped by a check is the quiet failure: the check's text was shown and nothing
  // was started, so no dialogue follows.
  const bool valido = (Operacao == 12 || (ValidaTamanhoCampo(operacao, "Operação", 3, 3) &&
                                          ValidaCampoNumerico(operacao, "Operação"))) &&
                      ValidaTamanhoCampo(valor, "Valor", 1, 12) && ValidaCampoNumerico(valor, "Valor") &&
                      ValidaTamanhoCampo(Documento, "documento", 1, 20) &&
                      ValidaTamanhoCampo(DataAbertura, "Data de Abertura Fiscal", 8, 8) &&
                      ValidaCampoNumerico(DataAbertura, "Data de Abertura Fiscal") &&
                      ValidaTamanhoCampo(NumeroTransacao, "Número da Transação", 2, 2) &&
                      ValidaCampoNumerico(NumeroTransacao, "Número da Transação");
  if (!valido) return -1;

  TBufferCTF pResultado(2, "00");
  TBufferCTF pOperacao(3, NumeroFixoAuttarWeb(Operacao, 3));
  TBufferCTF pValor(12, EscreveValorTEF(Valor, devices::TCampoId::TEFCentavos12));
  TBufferCTF pNumDoc(20, CompletaCTF(platform::Trim(Documento), 20));
  TBufferCTF pDataCli(8, platform::Trim(DataAbertura));
  TBufferCTF pNumTrans(2, platform::Trim(NumeroTransacao));
  const std::string dados = platform::Trim(DadosAdicionais);
  TBufferCTF pDados(std::max<std::size_t>(platform::Utf8ToAnsi(dados).size(), 1), dados);

  Req().SetHeader(AHeader);
  Req().SetDocumentoVinculado(pNumDoc.Texto());
  Req().SetValorTotal(Valor);
  Req().SetDadosAdicionais(DadosAdicionais);
  if (fpAguardandoResposta) throw EZUZiTEFDErro("Requisição anterior não concluida");
  fIniciouRequisicao = true;
  fDocumentosProcessados.clear();
  fDataAbertura = DataAuttarWeb(DataAbertura);

  GravaLog("*** AuttarWeb - IniciaTransacaoCTF.\r\n    Operacao: " + operacao + "\r\n    Valor: " +
           devices::ComMilhares(EscreveValorTEF(Valor, devices::TCampoId::TEFCliSiTef)) +
           "\r\n    Documento: " + Documento + "\r\n    Data: " + DataAbertura +
           "\r\n    Num. Trans: " + NumeroTransacao + "\r\n    Dados Adicionais: " + DadosAdicionais);
  const std::string r =
      dados.empty() ? api.iniciaTransacaoCTF(pResultado, pOperacao, pValor, pNumDoc, pDataCli, pNumTrans)
                    : api.iniciaTransacaoCTFExt(pResultado, pOperacao, pValor, pNumDoc, pDataCli, pNumTrans, pDados);
  const int32_t resultado = InteiroAuttarWeb(r);

  Resp().Clear();
  ++fpIDSeq;
  Req().SetID(fpIDSeq);
  Resp().Conteudo.GravaInformacao(899, 100, AHeader);
  Resp().Conteudo.GravaInformacao(899, 101, std::to_string(fpIDSeq));
  Resp().Conteudo.GravaInformacao(899, 102, Documento);
  Resp().Conteudo.GravaInformacao(899, 103, valor);
  Resp().Conteudo.GravaInformacao(899, kLinhaNumeroAuttarWeb, platform::Trim(NumeroTransacao));
  Resp().TipoGP = gpAuttarWeb;
  return resultado;
}

int32_t TZUZiTEFDAuttarWeb::ContinuarTransacao(bool /*pImprimirComprovantes*/) {
  TZUZiTEFAuttarWebAPI& api = *fsAuttarWebAPI;
  TZUZiTEFD& tef = TEFD();
  fIniciouRequisicao = true;
  fCancelamento = false;
  fReimpressao = false;
  fArqBackUp.clear();
  fpAguardandoResposta = true;
  const std::string brancos(TZUZiTEFAuttarWebAPI::kTamanhoPSc, ' ');
  TBufferCTF pResultado(2, "99"), pComando(2, "00"), pNumSc(4, "0000"),
      pPSc(TZUZiTEFAuttarWebAPI::kTamanhoPSc, brancos), pTamSc(5, "00000"), pAux(2, "0");
  std::string resposta, respostaLog, titulo, tituloMenu;
  int32_t estado = 0, resultado = 99;
  bool abandonada = false, aprovada = false;
  // The service is stopping: the dialogue was abandoned for it at the turn it was seen.
  bool parada = false;
  auto reinicia = [&](const std::string& pNovoComando) {
    pComando.Define(pNovoComando);
    pNumSc.Define("0000");
    pPSc.Define(brancos);
    pTamSc.Define("00000");
  };
  auto responde = [&](const std::string& pNovoComando, const std::string& pTexto, bool pReiniciaSubCampo) {
    pComando.Define(pNovoComando);
    if (pReiniciaSubCampo) pNumSc.Define("0000");
    pPSc.Define(CompletaCTF(pTexto, TZUZiTEFAuttarWebAPI::kTamanhoPSc));
    pTamSc.Define(NumeroFixoAuttarWeb(static_cast<int64_t>(platform::Utf8ToAnsi(pTexto).size()), 5));
    resposta = pTexto;
  };
  auto abandona = [&] {
    reinicia("08");
    abandonada = true;
    estado = -1;
  };
  auto numeroTransacao = [&] {
    const std::string numero = NumeroDaTransacao(Resp());
    return numero.empty() ? NumeroProximaTransacao() : numero;
  };
  auto exibe = [&](const std::string& pAuxiliar, const std::string& pTexto) {
    const int32_t destino = DecimalTEF(pAuxiliar, 0);
    if (destino == 1 || destino == 3) tef.DoExibeMsg(opmExibirMsgOperador, pTexto);
    if (destino == 2 || destino == 3) tef.DoExibeMsg(opmExibirMsgCliente, pTexto);
  };

  tef.BloquearMouseTeclado(true);
  try {
    do {
      // Each turn is a blocking library call: the stop is looked at between two of them, and
      // the library is told of it as of any abandoned dialogue, in this turn.
      if (!parada && platform::ParadaPedida()) {
        parada = true;
        GravaLog("*** AuttarWeb - " + std::string(platform::kEsperaInterrompida));
        abandona();
      }
      GravaLog("continuaTransacaoCTF, Chamando: Continua = " + std::to_string(estado) + " Buffer = " + respostaLog);
      api.continuaTransacaoCTF(pResultado, pComando, pNumSc, pPSc, pTamSc, pAux);
      resultado = InteiroAuttarWeb(pResultado.Texto());
      const int32_t comando = InteiroAuttarWeb(pComando.Texto());
      std::string mensagem = platform::TrimRight(pPSc.Texto());
      if (api.UsaUTF8) mensagem = platform::AnsiRoundTrip(mensagem);
      const int32_t subCampo = DecimalTEF(pNumSc.Texto(), 0);
      resposta.clear();
      respostaLog.clear();
      estado = 0;
      bool voltar = false, semResposta = false;
      GravaLog("*** AuttarWeb - ContinuaTransacaoCTF. \r\n    Retornos: STS = " + std::to_string(resultado) +
               "\r\n    Comando = " + platform::Trim(pComando.Texto()) + "\r\n    Nro. Subcampo = " +
               platform::Trim(pNumSc.Texto()) + "\r\n    Parâmentro Subcampo= " + platform::Trim(mensagem) +
               "\r\n    Tam. Subcampo = " + platform::Trim(pTamSc.Texto()) + "\r\n    Auxiliar = " +
               platform::Trim(pAux.Texto()));
      // After the abandon the library's answer is only recorded: a subfield may still bring an
      // approval, but nobody is asked anything more.
      if (resultado == 99 && !(parada && comando != 0)) {
        if (comando < 0 || comando > 8) break;
        switch (comando) {
          case 0: {
            RespAuttarWeb().GravaInformacao(subCampo, mensagem);
            if (SubCampoAprovacaoAuttarWeb(subCampo) && !platform::Trim(mensagem).empty()) aprovada = true;
            if (subCampo == 7029 && api.QrCodeNaTela) tef.DoExibeQRCode(MensagemAuttarWeb(mensagem));
            pPSc.Define(brancos);
            int32_t codigo = 0;
            if ((subCampo == 7000 || subCampo == 7300) && core::TryDecimalToInt(platform::Trim(mensagem), codigo) &&
                codigo != 0)
              abandona();
            break;
          }
          case 1:
            titulo = mensagem;
            exibe(pAux.Texto(), MensagemAuttarWeb(mensagem));
            reinicia("01");
            break;
          case 2:
            tituloMenu = titulo = mensagem;
            reinicia("02");
            break;
          case 3:
            exibe(pAux.Texto(), "");
            reinicia("03");
            break;
          case 4: {
            const bool sim = tef.DoExibeMsg(opmYesNo, mensagem.empty() ? "CONFIRMA ?" : mensagem) == mrYes;
            responde("04", sim ? "1" : "2", true);
            respostaLog = resposta;
            break;
          }
          case 5: {
            const std::size_t tamanho = static_cast<std::size_t>(
                std::max(0, DecimalTEF(pTamSc.Texto(), 0)));
            const std::vector<std::string> opcoes =
                OpcoesMenuAuttarWeb(platform::AnsiToUtf8(platform::Utf8ToAnsi(mensagem).substr(0, tamanho)));
            int32_t item = -1;
            tef.BloquearMouseTeclado(false);
            api.OnExibeMenu(tituloMenu, opcoes, item, voltar);
            tef.BloquearMouseTeclado(true);
            if (voltar) {
              abandona();
            } else if (item >= 0 && item < static_cast<int32_t>(opcoes.size())) {
              const std::string& opcao = opcoes[std::size_t(item)];
              const auto dois = opcao.find(':');
              responde("05", dois == std::string::npos ? "" : opcao.substr(0, dois), true);
              respostaLog = resposta;
            } else {
              semResposta = true;
            }
            break;
          }
          case 6: {
            bool interromper = false;
            if (tef.OnAguardaResp) tef.OnAguardaResp("23", 0, interromper);
            if (interromper) estado = -1;
            reinicia("06");
            break;
          }
          case 7: {
            const bool valor = subCampo == 7005 || subCampo == 7179;
            const bool pergunta = valor || subCampo == 7006 || subCampo == 7008 || subCampo == 7010 ||
                                  subCampo == 7012 || subCampo == 7039 || subCampo == 7161 || subCampo == 7324;
            if (!pergunta) break;
            std::string digitado;
            bool foiDigitado = true;
            const int32_t maximo = DecimalTEF(mensagem, 0);
            // An amount the operator mistyped is asked again: read under the process's
            // separators it could become another amount, or end the payment.
            std::optional<platform::Decimal> valorDigitado;
            for (;;) {
              tef.BloquearMouseTeclado(false);
              api.OnObtemCampo(titulo, 1, maximo, 0, tcString, digitado, foiDigitado, voltar);
              tef.BloquearMouseTeclado(true);
              if (voltar || digitado.empty() || !valor) break;
              if ((valorDigitado = ValorDigitadoTEF(digitado))) break;
              tef.DoExibeMsg(opmOK, "Valor inválido: " + platform::Trim(digitado) +
                                        ". Informe o valor em reais com no máximo duas casas decimais.");
              digitado.clear();
            }
            if (voltar || digitado.empty()) {
              semResposta = !voltar;
              abandona();
              break;
            }
            if (valorDigitado) digitado = EscreveValorTEF(*valorDigitado, devices::TCampoId::TEFCentavos);
            responde("07", digitado, false);
            respostaLog = CampoSigilosoAuttarWeb(subCampo) ? std::string(digitado.size(), '*') : digitado;
            break;
          }
          case 8: {
            bool interromper = false;
            if (tef.OnAguardaResp) tef.OnAguardaResp("52", 0, interromper);
            if (interromper)
              abandona();
            else
              reinicia("00");
            break;
          }
          default: break;
        }
      }
      if ((voltar && resultado == 99) || semResposta) {
        tef.DoExibeMsg(opmRemoverMsgOperador, "");
        tef.DoExibeMsg(opmRemoverMsgCliente, "");
      }
    } while (resultado == 99 && !parada);
  } catch (const std::exception& e) {
    if (parada) EncerraNaParada(aprovada, numeroTransacao());
    // An approval is never left unsettled: the rule orders what ends it (an abandoned dialogue
    // without one is finalised as the library's abandon does).
    const bool desfaz = aprovada ? DesfazNaChegada(abandonada ? TChegadaRespostaTEF::Abandonada
                                                              : TChegadaRespostaTEF::Interrompida)
                                 : abandonada;
    if (aprovada) GravaLog("*** AuttarWeb - Transação aprovada desfeita, o diálogo terminou com erro: " + std::string(e.what()));
    try {
      if (desfaz) FinalizarTransacao(false, numeroTransacao(), fDataAbertura, "");
      if (desfaz && aprovada) GuardaDesfazimentoRecusado();
    } catch (...) {
      // The error that ended the dialogue is the one that counts.
    }
    tef.BloquearMouseTeclado(false);
    Resp().ConteudoToProperty();
    fpAguardandoResposta = false;
    // A library buffer that is not a number ends the dialogue as a failed one: the operation
    // answers false, so the POS hears of it.
    if (!dynamic_cast<const platform::EConvertError*>(&e)) throw;
    GravaLog("*** AuttarWeb - Resposta inválida da biblioteca: " + std::string(e.what()));
    if (!desfaz) tef.DoExibeMsg(opmOK, "Transação não efetuada.\r\nResposta inválida da biblioteca AuttarWeb");
    return -1;
  }
  // The library had its turn to end the abandoned dialogue, whatever it answered.
  if (parada) EncerraNaParada(aprovada, numeroTransacao());
  if (abandonada) {
    if (!aprovada || DesfazNaChegada(TChegadaRespostaTEF::Abandonada)) {
      FinalizarTransacao(false, numeroTransacao(), fDataAbertura, "");
      if (aprovada) GuardaDesfazimentoRecusado();
    }
    resultado = -1;
  } else if (aprovada && resultado != 0 && DesfazNaChegada(TChegadaRespostaTEF::Interrompida)) {
    GravaLog("*** AuttarWeb - Transação aprovada desfeita, o diálogo terminou com o resultado " +
             std::to_string(resultado));
    FinalizarTransacao(false, numeroTransacao(), fDataAbertura, "");
    GuardaDesfazimentoRecusado();
  } else if (const std::string parcelas = platform::Trim(Resp().LeInformacao(7008, 0).AsString());
             aprovada && !parcelas.empty() &&
             (DecimalTEF(parcelas, -1) < 0 || DecimalTEF(parcelas, -1) > kMaxParcelasTEF) &&
             DesfazNaChegada(TChegadaRespostaTEF::Invalida)) {
    // An instalment count no payment can have: the answer is invalid, and the approval undone.
    GravaLog("*** AuttarWeb - Transação aprovada desfeita, quantidade de parcelas inválida: " + parcelas);
    FinalizarTransacao(false, numeroTransacao(), fDataAbertura, "");
    GuardaDesfazimentoRecusado();
    tef.DoExibeMsg(opmOK, "Transação não efetuada.\r\nResposta inválida da biblioteca AuttarWeb");
    resultado = -1;
  }
  tef.BloquearMouseTeclado(false);
  if (LogDebug)
    for (const auto& linha : Resp().Conteudo.Linhas()) GravaLog(linha);
  Resp().ConteudoToProperty();
  fpAguardandoResposta = false;
  return resultado;
}

void TZUZiTEFDAuttarWeb::EncerraNaParada(bool pAprovada, const std::string& pNumeroTransacao) {
  TZUZiTEFD& tef = TEFD();
  tef.BloquearMouseTeclado(false);
  Resp().ConteudoToProperty();
  fpAguardandoResposta = false;
  if (pAprovada && !DesfazNaChegada(TChegadaRespostaTEF::Parada)) {
    // An approval is the ledger's to settle, as any other left by a call the stop ended: its
    // entry (the sale's document, no word of the POS yet) is settled at the next start or at
    // the sale's end, confirmed or undone by its number.
    const std::string arquivo = CopiarResposta();
    fIniciouRequisicao = false;
    GravaLog("*** AuttarWeb - Transação aprovada mantida para a liquidação: " + arquivo);
  } else {
    // Nothing was approved (or the rule undoes what was): the abandoned transaction ends as the
    // library's abandon does.
    FinalizarTransacao(false, pNumeroTransacao, fDataAbertura, "");
  }
  throw EZUZiTEFDErro(platform::kEsperaInterrompida);
}

void TZUZiTEFDAuttarWeb::FinalizarTransacao(bool Confirma, const std::string& NroTransacao,
                                            platform::TDateTime DataAb, const std::string& DadosAdicionais,
                                            const TZUZiTEFResp* pProprio) {
  const platform::TDateTime dataPropria = (pProprio ? *pProprio : Resp()).DataHoraTransacaoComprovante;
  fRespostas.clear();
  fIniciouRequisicao = false;
  const std::string marca = NroTransacao + "|";
  fUltimaFinalizacaoAceita = true;
  if (("|" + fDocumentosProcessados).find("|" + marca) != std::string::npos) return;
  fDocumentosProcessados += marca;
  const double limite = std::floor(double(platform::Now())) - 3;
  const platform::TDateTime quando = dataPropria > limite ? dataPropria : DataAb;
  const std::string data = core::FormatDateTime("yyyymmdd", quando);
  const std::string dados = platform::Trim(DadosAdicionais);
  TBufferCTF pResultado(2, "00"), pConfirma(1, Confirma ? "1" : "0"), pNumTrans(2, NroTransacao), pDataCli(8, data),
      pDados(std::max<std::size_t>(platform::Utf8ToAnsi(dados).size(), 1), dados);
  GravaLog(std::string("*** AuttarWeb - FinalizaTransacaoCTF.\r\n    Confirma: ") + (Confirma ? "SIM" : "NAO") +
           "\r\n    Número da Transação: " + NroTransacao + "\r\n    Data da Abertura: " + data +
           "\r\n    Dados Adicionais: " + DadosAdicionais);
  TZUZiTEFAuttarWebAPI& api = *fsAuttarWebAPI;
  const std::string r = dados.empty() ? api.finalizaTransacaoCTF(pResultado, pConfirma, pNumTrans, pDataCli)
                                      : api.finalizaTransacaoCTFExt(pResultado, pConfirma, pNumTrans, pDataCli, pDados);
  const std::string texto = TZUZiTEFAuttarWebAPI::TraduzirErro(r);
  GravaLog("*** AuttarWeb - FinalizaTransacaoCTF. Resultado: " + r + " - " + texto);
  const bool aceita = platform::Trim(r) == "00";
  if (Confirma) {
    if (aceita) return;
    // Not confirmed: the number may be finalised again, and the error keeps the answer's
    // backup for the next settling.
    fDocumentosProcessados.erase(fDocumentosProcessados.size() - marca.size());
    throw EZUZiTEFDErro("AuttarWeb: transação " + NroTransacao + " não confirmada (" + platform::Trim(r) + "): " +
                        texto);
  }
  if (!aceita) {
    // Not undone: the number may be finalised again, and the caller decides what the refusal
    // means (a backed-up answer keeps its backup).
    fDocumentosProcessados.erase(fDocumentosProcessados.size() - marca.size());
    fUltimaFinalizacaoAceita = false;
    fUltimaFinalizacaoErro = "AuttarWeb: transação " + NroTransacao + " não desfeita (" + platform::Trim(r) + "): " + texto;
    GravaLog("*** AuttarWeb - " + fUltimaFinalizacaoErro);
    return;
  }
  char estado = 'O';
  try {
    estado = TEFD().EstadoECF();
  } catch (...) {
    estado = 'O';
  }
  TEFD().DoExibeMsg(opmOK, estado == 'O' ? "Transação não efetuada." : "Transação não efetuada.\r\nFavor reter o Cupom");
}

// An approval whose undo the library refused inside the dialogue is not let go: it is kept as a
// backup whose intent is undo, sent again when the sale ends or the service starts.
void TZUZiTEFDAuttarWeb::GuardaDesfazimentoRecusado() {
  if (fUltimaFinalizacaoAceita) return;
  Resp().ConteudoToProperty();
  Resp().Conteudo.GravaInformacao(899, kLinhaIntencaoTEF, std::string(1, kIntencaoDesfazerTEF));
  const std::string arquivo = CopiarResposta();
  GravaLog("*** AuttarWeb - Desfazimento recusado, mantido para nova tentativa: " + arquivo);
}

bool TZUZiTEFDAuttarWeb::ExecutaTransacao(int32_t Operacao, const std::string& AHeader, const platform::Decimal& Valor,
                                          const std::string& Documento, const std::string& DataAbertura,
                                          const std::string& NumeroTransacao, const std::string& DadosAdicionais) {
  int32_t resultado =
      FazerRequisicao(Operacao, AHeader, Valor, Documento, DataAbertura, NumeroTransacao, DadosAdicionais);
  if (resultado == 0) resultado = ContinuarTransacao(false);
  if (resultado == 0) return true;
  if (resultado != -1) AvaliaErro(std::to_string(resultado));
  return false;
}

// --- the operations ---

bool TZUZiTEFDAuttarWeb::ADM() {
  // Its own number, after the sale's cards: finalising it must never stand for a card's.
  const bool ok = ExecutaTransacao(OperacaoADM, "ADM", platform::Decimal::DeInteiro(0), "0",
                                   core::FormatDateTime("yyyymmdd", platform::Now()), NumeroProximaTransacao(), "");
  if (ok) ProcessarResposta();
  return ok && !fConfirmacaoRecusada;
}

bool TZUZiTEFDAuttarWeb::CRT(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                             const std::string& pDocumentoVinculado, int32_t, const std::string& pDadosAdicionais) {
  if (!pValor.Zero()) VerificarTransacaoPagamento(pValor);
  const std::string documento = pDocumentoVinculado.empty() ? fsAuttarWebAPI->DocumentoFiscal : pDocumentoVinculado;
  const bool ok = ExecutaTransacao(OperacaoCRT, "CRT", pValor, documento,
                                   core::FormatDateTime("yyyymmdd", platform::Now()), NumeroProximaTransacao(),
                                   pDadosAdicionais);
  return ok && ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor);
}

bool TZUZiTEFDAuttarWeb::CNC() { return CancelaPelaResposta(); }

bool TZUZiTEFDAuttarWeb::CNC(const std::string&, const std::string& pNSU, platform::TDateTime pDataHoraTransacao,
                             const platform::Decimal& pValor, const std::string&, const std::string& pDadosAdicionais) {
  std::string dados = pDadosAdicionais;
  if (dados.empty()) {
    std::string partes;
    if (!pNSU.empty()) partes = "7012=" + pNSU;
    // A date the POS left out arrives as 0: it names no transaction.
    if (double(pDataHoraTransacao) > 0)
      partes += (partes.empty() ? "" : ";") + std::string("7161=") +
                core::FormatDateTime("ddmmyyyy", pDataHoraTransacao);
    if (!partes.empty()) dados = "[" + partes + "]";
  }
  // Without an NSU the transaction is chosen in the library's dialogue: the document is then
  // the fiscal one, as for a payment (an empty one would stop the start at its check).
  const bool ok = ExecutaTransacao(OperacaoCNC, "CNC", pValor, pNSU.empty() ? DocumentoFiscal() : pNSU,
                                   core::FormatDateTime("yyyymmdd", platform::Now()), NumeroProximaTransacao(), dados);
  if (ok) ProcessarResposta();
  return ok && !fConfirmacaoRecusada;
}

void TZUZiTEFDAuttarWeb::CNF(const std::string& pRede, const std::string& pNSU, const std::string&,
                             const std::string&, const std::string& pDadosAdicionais) {
  auto& pendentes = TEFD().RespostasPendentes();
  std::string numero = DoisDigitosAuttarWeb(pendentes.Count() + 1);
  const TZUZiTEFResp* achada = nullptr;
  for (int i = 0; i < pendentes.Count(); ++i) {
    const auto& resp = pendentes.Objects(i);
    if (resp && platform::Trim(resp->Rede) == platform::Trim(pRede) &&
        platform::Trim(resp->NSU) == platform::Trim(pNSU)) {
      const std::string proprio = NumeroDaTransacao(*resp);
      numero = proprio.empty() ? DoisDigitosAuttarWeb(i + 1) : proprio;
      achada = resp.get();
      break;
    }
  }
  // A backup settled after a restart is in Resp, not in the sale's list: its own number.
  if (!achada && platform::Trim(Resp().Rede) == platform::Trim(pRede) &&
      platform::Trim(Resp().NSU) == platform::Trim(pNSU) && !NumeroDaTransacao(Resp()).empty()) {
    numero = NumeroDaTransacao(Resp());
    achada = &Resp();
  }
  FinalizarTransacao(true, numero, platform::Now(), pDadosAdicionais, achada);
}

void TZUZiTEFDAuttarWeb::NCN(const std::string& pRede, const std::string& pNSU, const std::string&, const std::string&,
                             const platform::Decimal& pValor, const std::string& pDadosAdicionais) {
  std::shared_ptr<TZUZiTEFResp> proprio;
  int32_t numero = LocalizaNumeroTransacao(pRede, pNSU, pValor, &proprio);
  // The approval just read and not yet in the ledger (its entry could not be written): its
  // own number.
  if (numero == 0 && platform::Trim(Resp().Rede) == platform::Trim(pRede) &&
      platform::Trim(Resp().NSU) == platform::Trim(pNSU) && !NumeroDaTransacao(Resp()).empty())
    numero = DecimalTEF(NumeroDaTransacao(Resp()), 0);
  // Nothing undone is no undo: the caller keeps the answer's backup.
  if (numero == 0)
    throw EZUZiTEFDErro("AuttarWeb: transação não localizada para desfazer (Rede: " + pRede + ", NSU: " + pNSU + ")");
  FinalizarTransacao(false, DoisDigitosAuttarWeb(numero), platform::Now(), pDadosAdicionais,
                     proprio ? proprio.get() : &Resp());
  // A refused undo is no undo: the caller keeps the answer's backup and tells the POS.
  if (!fUltimaFinalizacaoAceita) throw EZUZiTEFDErro(fUltimaFinalizacaoErro);
}

bool TZUZiTEFDAuttarWeb::IniciarTransacao(int32_t, const platform::Decimal& Valor, const std::string& Documento,
                                          const std::string& DataAb, const std::string& NroTrans,
                                          const std::string& DadosAdicionais) {
  if (!fpInicializado) return false;
  const std::string documento = Documento.empty() ? fsAuttarWebAPI->DocumentoFiscal : Documento;
  if (!ExecutaTransacao(OperacaoCRT, "CRT", Valor, documento, DataAb, NroTrans, DadosAdicionais)) return false;
  ProcessarRespostaPagamento(NroTrans, Valor);
  return true;
}

void TZUZiTEFDAuttarWeb::PreencheRespostasPendentes() {
  fRespPendente->Clear();
  // Read aside: Resp() may hold the approval being settled (one the ledger could not record).
  for (const auto& arquivo : ArquivosBackup()) {
    auto lida = CriarResposta(gpAuttarWeb);
    lida->LeArquivo(arquivo);
    lida->TipoGP = gpAuttarWeb;
    fRespPendente->Add(lida);
  }
}

int32_t TZUZiTEFDAuttarWeb::LocalizaNumeroTransacao(const std::string& pRede, const std::string& pNSU,
                                                    const platform::Decimal& pValor,
                                                    std::shared_ptr<TZUZiTEFResp>* pProprio) {
  if (pProprio) pProprio->reset();
  PreencheRespostasPendentes();
  // The library's amount may differ from the payment's (a discount, a fee): the transaction is
  // its network and NSU, the amount only choosing among several.
  int achada = -1;
  for (int i = 0; i < fRespPendente->Count(); ++i) {
    const auto& resp = *fRespPendente->Objects(i);
    if (platform::Trim(resp.Rede) != platform::Trim(pRede) || platform::Trim(resp.NSU) != platform::Trim(pNSU))
      continue;
    if (achada < 0) achada = i;
    if (!pValor.Zero() && CentavosTEF(resp.ValorOriginal) == CentavosTEF(pValor)) {
      achada = i;
      break;
    }
  }
  if (achada < 0) return 0;
  if (pProprio) *pProprio = fRespPendente->Objects(achada);
  const std::string numero = NumeroDaTransacao(*fRespPendente->Objects(achada));
  return numero.empty() ? achada + 1 : DecimalTEF(numero, achada + 1);
}

// --- handing the answer over ---

void TZUZiTEFDAuttarWeb::ProcessarResposta() {
  fConfirmacaoRecusada = false;
  TZUZiTEFDResp& resp = Resp();
  if (resp.QtdLinhasComprovante <= 0 || !resp.Confirmar) return ProcessaRespostaBiblioteca();
  // What the host approved (a cancellation, an administrative function) is confirmed at once;
  // printing its receipt, or failing to, never undoes it, so it leaves no backup to undo.
  const std::string numero = NumeroDaTransacao(resp);
  try {
    FinalizarTransacao(true, numero.empty() ? "01" : numero, platform::Now(), "");
  } catch (const EZUZiTEFDErro& e) {
    // Not confirmed: the operation fails, and nothing is printed as done. The POS is told it
    // failed, so nothing of it may stand at the network: it is undone, and an undo refused too
    // is kept as an entry of its own for the next settling (its number is then given to no
    // other transaction while the library holds it).
    fConfirmacaoRecusada = true;
    const bool desfaz = DesfazNaChegada(TChegadaRespostaTEF::ConfirmacaoRecusada);
    if (desfaz) FinalizarTransacao(false, numero.empty() ? "01" : numero, platform::Now(), "");
    if (desfaz && !fUltimaFinalizacaoAceita) {
      try {
        GuardaComoPropriaTEF(CopiarResposta(), kIntencaoDesfazerTEF, fUltimaFinalizacaoErro);
      } catch (const std::exception& g) {
        GravaLog("*** AuttarWeb - Cancelamento não confirmado nem desfeito, sem registro: " + std::string(g.what()));
      }
    }
    TEFD().DoExibeMsg(opmOK, e.what());
    return;
  }
  GravaLog(Name + " Transação administrativa confirmada antes da impressão: " + resp.Header);
  resp.Confirmar = false;
  // Its receipt still belongs to the transaction just finalised.
  const bool salvar = fpSalvarArquivoBackup;
  fpSalvarArquivoBackup = false;
  fIniciouRequisicao = true;
  try {
    ProcessaRespostaBiblioteca();
  } catch (...) {
    fpSalvarArquivoBackup = salvar;
    fIniciouRequisicao = false;
    throw;
  }
  fpSalvarArquivoBackup = salvar;
  fIniciouRequisicao = false;
}

bool TZUZiTEFDAuttarWeb::ProcessarRespostaPagamento(const std::string& pIndiceFPG_ECF,
                                                    const platform::Decimal& pValor) {
  return RegistraPagamentoPendente(pIndiceFPG_ECF, pValor, "Erro na impressão.\r\nDeseja tentar novamente ?", true);
}

}  // namespace vx::payment::gateways::auttarweb
