// IVexollTEFWS's operations: each one's checks, its course through the component and how the POS hears the outcome.
#include "payment/service/vexoll_tef_ws.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/events/callback_poster.h"
#include "core/json/json_util.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "devices/channel/arquivo_log.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tef_log.h"
#include "payment/gateways/valor_tef.h"
#include "payment/service/vexoll_tef_ws_interno.h"
#include "payment/tefd.h"
#include "platform/entrega_resposta.h"
#include "platform/exception.h"
#include "platform/soap/caller_message.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::payment {

namespace {

constexpr int32_t kRetornoOKTEF = 1;
constexpr int32_t kRetornoErroTEF = -1;

// Every line of the card payment service goes through the card payment masker: messages,
// notifications and errors carry what gateways and clients wrote.
void RegistraLogTEF(const std::string& pTexto) { core::RegistraLog(gateways::FiltraCartaoLogTEF(pTexto)); }

// Runs an operation whose failure reaches the POS as a fault, logging the failure first.
template <class F>
void RegistraFalhaTEF(const char* pOperacao, F&& pExecuta) {
  try {
    pExecuta();
  } catch (const std::exception& e) {
    RegistraLogTEF(std::string(pOperacao) + " - Erro: " + e.what());
    throw;
  }
}

// A checked amount as the sale's record keeps it (money holds every amount the check lets by).
platform::Currency MoedaDoPDV(const platform::Decimal& pValor) {
  return platform::Currency::FromDecimal(pValor).value_or(platform::Currency());
}

}  // namespace

TVexollTEFWS::TVexollTEFWS() : FVenda(core::GetPathAtual() + "/Venda.ini") { FVenda.Status = stsNaoInicializado; }

TVexollTEFWS::~TVexollTEFWS() = default;

void TVexollTEFWS::AdicionarLinhaLog(const std::string& pTexto) {
  // Text that came in as UTF-8 bytes taken one byte a character is repaired by the trip
  // through the single-byte page; text that was right already stays as it was.
  const std::string bytes = platform::Utf8ToAnsi(pTexto);
  RegistraLogTEF(bytes != pTexto && platform::IsValidUtf8(bytes) ? bytes : pTexto);
}

void TVexollTEFWS::AdicionarLinhaImpressao(const std::string& /*pTexto*/) {
  AdicionarLinhaLog("- Adicionar linha Impressão");
}

int32_t TVexollTEFWS::DoTratarCodigoDeErro(const std::exception& e) {
  // A library's text is not the POS's: it gets the operation's message, the log the detail.
  const std::string mensagem = platform::soap::CallerMessage(e);
  std::lock_guard lock(FEstado);
  cUltimoErro = platform::AnsiRoundTrip(mensagem);
  return kRetornoErroTEF;
}

int32_t TVexollTEFWS::Ocupado() {
  return DoTratarCodigoDeErro(platform::Exception(MensagemTEFEmAndamento()));
}

bool TVexollTEFWS::Notificar(const std::string& pMensagem, const std::string& pRetorno) {
  std::string endereco;
  {
    std::lock_guard lock(FEstado);
    endereco = FConfiguracao.EnderecoRetorno;
  }
  if (endereco.empty()) return false;
  AdicionarLinhaLog("Iniciando Notificar");
  auto json = core::TJSONUtil::NewJSONObjet();
  core::TJSONUtil::Add(json.get(), "Mensagem", core::TJSONUtil::SetStr(pMensagem));
  core::TJSONUtil::Add(json.get(), "Retorno", core::TJSONUtil::SetStr(pRetorno));
  const std::string corpo = core::TJSONUtil::ToString(json.get());
  int status = 0;
  try {
    status = core::TCallbackPoster::Post(endereco, corpo, "application/json;charset=UTF-8");
  } catch (const std::exception& e) {
    // The POS reads the outcome from the status and the sale's data as well: the operation
    // goes on.
    AdicionarLinhaLog("Notificar - Erro: " + std::string(e.what()));
    return false;
  }
  AdicionarLinhaLog("Mensagem:" + corpo);
  AdicionarLinhaLog("Endereço:" + endereco);
  if (status >= 200 && status < 300) return true;
  AdicionarLinhaLog("Notificar - Erro: o PDV respondeu " + std::to_string(status));
  return false;
}

// --- operations ---

int32_t TVexollTEFWS::TEF_Ativar(const std::string& pCNPJEstabelecimento, const std::string& pCNPJSoftwareHouse,
                                 const std::string& pEnderecoIP, const std::string& pNumeroTerminal,
                                 const std::string& pCodigoLoja, const std::string& pRazaoSocial,
                                 const std::string& pRegistroCertificacao, const std::string& pNomeAplicacao,
                                 const std::string& pVersaoAplicacao, const std::string& pSoftwareHouse,
                                 int32_t pPortaPinPad, int32_t pTipoTEF, const std::string& pEnderecoRetorno,
                                 const std::string& pCodigoEstabelecimento) {
  TOperacao operacao(*this);
  if (!operacao.Obtida()) return Ocupado();
  try {
    const std::pair<bool, const char*> verificacoes[] = {
        {pCNPJEstabelecimento.empty(), "CNPJ do Estabelecimento do TEF não informado."},
        {pCNPJSoftwareHouse.empty(), "CNPJ da Software House do TEF não informado."},
        {pEnderecoIP.empty(), "Endereco de IP do TEF não informado."},
        {pNumeroTerminal.empty(), "Numero do Terminal do TEF não informado."},
        {pCodigoLoja.empty(), "Codigo da Loja do TEF não informado."},
        {pTipoTEF == 0, "Tipo do TEF não informado."},
        {pRazaoSocial.empty(), "Razão Social da Software House do TEF não informado."},
        {pRegistroCertificacao.empty(), "Registro de Certificação do TEF não informado."},
        {pNomeAplicacao.empty(), "Nome da Aplicação do TEF não informado."},
        {pVersaoAplicacao.empty(), "Versão da Aplicação do TEF não informado."},
        {pSoftwareHouse.empty(), "SoftwareHouse do TEF não informado."},
    };
    for (const auto& [falta, mensagem] : verificacoes)
      if (falta) throw platform::Exception(mensagem);
    if (pTipoTEF < 0 || pTipoTEF >= gateways::kNumTiposGP)
      throw platform::Exception("Tipo do TEF inválido: " + std::to_string(pTipoTEF));
    try {
      VerificaOutroGatewayTEF(static_cast<gateways::TZUZiTEFDTipo>(pTipoTEF));
    } catch (const std::exception& e) {
      FTrocaRecusada = e.what();
      throw;
    }
    FTrocaRecusada.clear();
    // The notifications are POSTs to the POS: only a web address can take them.
    if (!pEnderecoRetorno.empty() && !pEnderecoRetorno.starts_with("http://") &&
        !pEnderecoRetorno.starts_with("https://"))
      throw platform::Exception("Endereço de retorno inválido");

    {
      std::lock_guard lock(FEstado);
      FConfiguracao.CNPJEstabelecimento = pCNPJEstabelecimento;
      FConfiguracao.CNPJSoftwareHouse = pCNPJSoftwareHouse;
      FConfiguracao.EnderecoIP = pEnderecoIP;
      FConfiguracao.NumeroTerminal = pNumeroTerminal;
      FConfiguracao.CodigoLoja = pCodigoLoja;
      FConfiguracao.RazaoSocial = pRazaoSocial;
      FConfiguracao.RegistroCertificacao = pRegistroCertificacao;
      FConfiguracao.NomeAplicacao = pNomeAplicacao;
      FConfiguracao.VersaoAplicacao = pVersaoAplicacao;
      FConfiguracao.PortaPinPad = pPortaPinPad;
      FConfiguracao.TipoTEF = pTipoTEF;
      FConfiguracao.EnderecoRetorno = pEnderecoRetorno;
      FConfiguracao.CodigoEstabelecimento = pCodigoEstabelecimento;
      // The software house name is required but kept empty, as the gateways have always
      // received it.
    }

    if (oZUZiTEF) {
      core::RegistraLog("- TEF_Desativar");
      oZUZiTEF->DesInicializar(static_cast<gateways::TZUZiTEFDTipo>(FConfiguracao.TipoTEF));
      oZUZiTEF.reset();
    }
    oZUZiTEF = std::make_unique<TZUZiTEFD>();
    {
      // The recorded sale is the one whose approvals the activation may leave for its end.
      TVendaTEF gravada(FVenda.ArqVenda());
      try {
        gravada.Ler();
        oZUZiTEF->DocumentoVenda = gravada.Documento;
        oZUZiTEF->InstanciaVenda = gravada.Instancia;
      } catch (const std::exception&) {
      }
    }
    Configurar();
    core::RegistraLog("- TEF_Ativar");
    LigaEventos();

    const auto tipo = static_cast<gateways::TZUZiTEFDTipo>(FConfiguracao.TipoTEF);
    oZUZiTEF->Inicializar(tipo);
    if (!oZUZiTEF->Inicializado(tipo)) throw platform::Exception("TEF não inicializado");
    MensagemPermanenteCliSiTef();
    return kRetornoOKTEF;
  } catch (const std::exception& e) {
    RegistraLogTEF("TEF_Ativar - Erro: " + std::string(e.what()));
    return DoTratarCodigoDeErro(e);
  }
}

int32_t TVexollTEFWS::TEF_GetUltimoErro(platform::AnsiString& Buffer) {
  std::lock_guard lock(FEstado);
  Buffer = cUltimoErro;
  return kRetornoErroTEF;
}

std::string TVexollTEFWS::TEF_GetUltimaMsgCliente() {
  std::lock_guard lock(FEstado);
  return cUltimaMsgCliente;
}

std::string TVexollTEFWS::TEF_GetUltimaMsgOperador() {
  std::lock_guard lock(FEstado);
  return cUltimaMsgOperador;
}

TStatusVenda TVexollTEFWS::TEF_GetStatusVenda() {
  AvisoLidoPeloPDV();
  return GetStatusVenda();
}

int32_t TVexollTEFWS::TEF_GetCancelarVenda() {
  std::lock_guard lock(FEstado);
  return FCancelarVendaOK;
}

TVendaTEFRemoteOut TVexollTEFWS::TEF_GetDadosVenda() {
  AvisoLidoPeloPDV();
  std::lock_guard lock(FEstado);
  return TVendaTEFRemoteOut(FVenda);
}

int32_t TVexollTEFWS::TEF_GetObtemQuantidadeTransacoesPendentes(platform::TDateTime Data,
                                                                const std::string& CupomFiscal) {
  TOperacao operacao(*this);
  if (!operacao.Obtida()) return Ocupado();
  AdicionarLinhaLog("- TEF_GetObtemQuantidadeTransacoesPendentes");
  if (!oZUZiTEF) {
    AdicionarLinhaLog("- TEF_GetObtemQuantidadeTransacoesPendentes - TEF Não Inicializado");
    return kRetornoErroTEF;
  }
  // Only the CliSiTef library counts its pending transactions, whatever the current gateway.
  int32_t quantidade = 0;
  RegistraFalhaTEF("TEF_GetObtemQuantidadeTransacoesPendentes", [&] {
    quantidade = PendentesCliSiTef(Data, CupomFiscal);
  });
  return quantidade;
}

int32_t TVexollTEFWS::TEF_CancelarVenda() {
  TOperacao operacao(*this);
  if (!operacao.Obtida()) return Ocupado();
  try {
    AdicionarLinhaLog("- TEF_CancelarVenda");
    AplicaAvisoLido();
    LargaFinalizadasRespondidas();
    // The POS's word goes into the ledger first, also when no gateway is started: the next
    // start carries it out.
    const auto documento = VendaAtualTEF();
    // A sale of the document was ended with its cards confirmed, and the POS may never have
    // heard it: this cancel may be that sale's, or its next sale's. Neither is carried out: the
    // POS hears which cards stand confirmed.
    if (const std::string finalizadas = gateways::RelataFinalizadasLivroTEF(
            PastaLivroTEF(), documento, [&](const gateways::TEntradaLivroTEF& e) { return NSUEntradaTEF(e); });
        !finalizadas.empty())
      throw gateways::EZUZiTEFDErro(finalizadas);
    AnotaLivroTEF(gateways::TEventoLiquidacaoTEF::VendaCancelada, documento);
    // The sale instance is over only when the POS hears it cancelled: answered otherwise, the
    // sale is still its sale (it may pay again, end or cancel it).
    ExigeComponente("TEF_CancelarVenda");
    if (oZUZiTEF->DocumentoVenda.empty()) {
      oZUZiTEF->DocumentoVenda = documento.Documento;
      oZUZiTEF->InstanciaVenda = documento.Instancia;
    }
    // A gateway that did not start cannot undo: the word stays in the ledger, carried out
    // when it starts, and the POS is not told the sale was cancelled.
    if (!oZUZiTEF->GPAtualClass().Inicializado()) {
      if (const std::string falta = PendentesDaVendaTEF(gateways::TEventoLiquidacaoTEF::VendaCancelada, documento);
          !falta.empty())
        throw gateways::EZUZiTEFDErro("TEF não inicializado: cancelamento anotado, será feito na ativação do TEF. " +
                                      falta);
    }
    {
      std::lock_guard lock(FEstado);
      FCancelarVendaOK = 1;
    }
    CancelarPendente();
    if (const std::string falta = PendentesDaVendaTEF(gateways::TEventoLiquidacaoTEF::VendaCancelada, documento);
        !falta.empty())
      throw gateways::EZUZiTEFDErro("Transação TEF não desfeita: " + falta);
    // Nothing of the sale stays charged: its undone cards have nothing left to report, nor
    // have other sales' (the POS left them).
    for (const bool daVenda : {true, false})
      for (const auto& f : gateways::RemoveDesfeitasLivroTEF(PastaLivroTEF(), documento, daVenda))
        AdicionarLinhaLog("- TEF_CancelarVenda - " + f);
    EncerraInstanciaVenda(documento);
    return kRetornoOKTEF;
  } catch (const std::exception& e) {
    RegistraLogTEF("TEF_CancelarVenda - Erro: " + std::string(e.what()));
    DoTratarCodigoDeErro(e);
    std::lock_guard lock(FEstado);
    FCancelarVendaOK = kRetornoErroTEF;
    return kRetornoErroTEF;
  }
}

int32_t TVexollTEFWS::TEF_FinalizarVenda() {
  TOperacao operacao(*this);
  if (!operacao.Obtida()) return Ocupado();
  try {
    AdicionarLinhaLog("- TEF_FinalizarVenda");
    AplicaAvisoLido();
    LargaFinalizadasRespondidas();
    // The sale's own document settles its pending card transactions, also when the service
    // started again since its payment (the record is then the file's). The POS's word goes
    // into the ledger first, also when no gateway is started: the next start carries it out.
    const auto documento = VendaAtualTEF();
    // Whether the ledger holds cards of the sale the POS was told of: when it does, the
    // answer is theirs (also after a restart, when memory knows nothing of them).
    bool daVenda = false;
    for (const auto& e : gateways::EntradasLivroTEF(PastaLivroTEF()))
      daVenda = daVenda || (e.Ilegivel.empty() && e.Aviso == gateways::kInformadaTEF &&
                            gateways::RelacaoVendaTEF(e.Venda(), documento) == gateways::TRelacaoVendaTEF::DaVenda);
    AnotaLivroTEF(gateways::TEventoLiquidacaoTEF::VendaFinalizada, documento);
    // The sale instance is over only when the POS hears it ended: answered otherwise, the sale
    // is still its sale (it may pay again, end or cancel it).
    ExigeComponente("TEF_FinalizarVenda");
    DocumentoCliSiTef(documento.Documento);
    // Only this sale's approvals are confirmed: one left by another sale waits for its own.
    if (oZUZiTEF->DocumentoVenda.empty()) {
      oZUZiTEF->DocumentoVenda = documento.Documento;
      oZUZiTEF->InstanciaVenda = documento.Instancia;
    }
    oZUZiTEF->SeparaRespostasOutraVenda();
    // What the sale's end confirms is the ledger's rule's: a card the POS was not told of is
    // not the sale's to confirm, and the ledger's loop below undoes it.
    oZUZiTEF->SeparaRespostasPelaRegra(gateways::TEventoLiquidacaoTEF::VendaFinalizada);
    SetStatusVenda(stsFinalizada);
    const bool emMemoria = oZUZiTEF->RespostasPendentes().Count() > 0;
    if (emMemoria) oZUZiTEF->ImprimirTransacoesPendentes(true);
    // Approvals of the sale that only the ledger holds (an activation or a restart came
    // between its cards) are confirmed from their backups.
    if (!emMemoria || !PendentesDaVendaTEF(gateways::TEventoLiquidacaoTEF::VendaFinalizada, documento).empty()) {
      AdicionarLinhaLog(
          "- TEF_FinalizarVenda - TEF sem Respostas pendentes, será verificado arquivo de backup das transações para "
          "confirmação.");
      oZUZiTEF->GPAtualClass().LiquidaFimDaVenda();
    }
    if (const std::string falta = PendentesDaVendaTEF(gateways::TEventoLiquidacaoTEF::VendaFinalizada, documento);
        !falta.empty())
      throw gateways::EZUZiTEFDErro("Transação TEF não confirmada: " + falta);
    // A card the POS heard of (or may have) that the service undid: the POS must charge it
    // again, and hears which.
    if (const std::string desfeitas = gateways::RelataDesfeitasLivroTEF(PastaLivroTEF(), documento);
        !desfeitas.empty())
      throw gateways::EZUZiTEFDErro(desfeitas);
    // The end is done: the sale's confirmed cards have nothing left to settle. (Until here a
    // POS that never hears this answer may still cancel them; from here its cancel fails
    // naming them, as long as its next word may be about this sale.)
    std::vector<std::string> marcas;
    for (const auto& f : gateways::EncerraLivroTEF(
             PastaLivroTEF(), gateways::TEventoLiquidacaoTEF::VendaFinalizada, documento,
             [&](const gateways::TEntradaLivroTEF& e) { return NSUEntradaTEF(e); }, &marcas))
      AdicionarLinhaLog("- TEF_FinalizarVenda - " + f);
    EncerraInstanciaVenda(documento);
    bool ok = emMemoria || daVenda;
    if (!ok) {
      std::lock_guard lock(FEstado);
      ok = FVenda.Confirmada;
    }
    // Answered otherwise, the POS may still cancel the sale: its marks stay. Answered 1, they go
    // at the POS's next word once the answer reached it whole: a POS whose wait ran out never
    // heard the end, and its cancel may be this sale's.
    if (ok) {
      uint64_t fim = 0;
      {
        std::lock_guard lock(FFimRespondido->M);
        FFimRespondido->AEntregar = std::move(marcas);
        fim = ++FFimRespondido->Fim;
        FFimRespondido->EmEntrega = fim;
      }
      platform::AoEntregarResposta([estado = FFimRespondido, fim](bool pEntregue) {
        {
          std::lock_guard lock(estado->M);
          if (estado->Fim == fim && pEntregue) estado->Entregues = std::exchange(estado->AEntregar, {});
          if (estado->EmEntrega == fim) estado->EmEntrega = 0;
        }
        estado->Saiu.notify_all();
      });
    }
    return ok ? kRetornoOKTEF : kRetornoErroTEF;
  } catch (const std::exception& e) {
    RegistraLogTEF("TEF_FinalizarVenda - Erro: " + std::string(e.what()));
    return DoTratarCodigoDeErro(e);
  }
}

void TVexollTEFWS::ExigeComponente(const std::string& pOperacao) {
  if (oZUZiTEF) return;
  SetStatusVenda(stsNaoInicializado);
  AdicionarLinhaLog("- " + pOperacao + " - TEF Não Inicializado");
  throw platform::Exception("TEF não inicializado");
}

platform::Decimal TVexollTEFWS::ValorDoPDV(const platform::Decimal& pValor, const std::string& pNome,
                                           bool pTransacao) {
  try {
    return gateways::ValorTEFDoPDV(pValor, pNome, pTransacao);
  } catch (const std::exception& e) {
    DoTratarCodigoDeErro(e);
    throw;
  }
}

void TVexollTEFWS::TEF_FazerPagamento(const std::string& pIndice, int32_t pFuncao, int32_t pQtdParcelas,
                                      platform::Decimal pValor, platform::Decimal pValorPago,
                                      platform::Decimal pTotalVenda, const std::string& pDocumento,
                                      const std::string& pRestricoes) {
  RegistraFalhaTEF("TEF_FazerPagamento", [&] {
    FazerPagamento(pIndice, pFuncao, pQtdParcelas, pValor, pValorPago, pTotalVenda, pDocumento, pRestricoes);
  });
}

void TVexollTEFWS::FazerPagamento(const std::string& pIndice, int32_t pFuncao, int32_t pQtdParcelas,
                                  const platform::Decimal& pValor, const platform::Decimal& pValorPago,
                                  const platform::Decimal& pTotalVenda, const std::string& pDocumento,
                                  const std::string& pRestricoes) {
  TOperacao operacao(*this);
  operacao.Exige();
  // The POS's amounts are money before anything starts: the sale's record untouched and no
  // gateway reached otherwise. The gateway gets the POS's decimal itself.
  const platform::Decimal valor = ValorDoPDV(pValor, "pValor", true);
  const platform::Currency valorPago = MoedaDoPDV(ValorDoPDV(pValorPago, "pValorPago", false));
  const platform::Currency totalVenda = MoedaDoPDV(ValorDoPDV(pTotalVenda, "pTotalVenda", false));
  // The POS asked for another gateway and was refused: this card is not for the gateway still
  // active (it would be charged where the POS does not expect it). Nothing starts until a
  // TEF_Ativar, of either, is taken.
  if (!FTrocaRecusada.empty()) {
    const gateways::EZUZiTEFDErro erro("Pagamento não iniciado: a troca de TEF foi recusada e o TEF não foi ativado "
                                       "novamente. " + FTrocaRecusada);
    DoTratarCodigoDeErro(erro);
    throw erro;
  }
  cUltimaImagemComprovante.clear();
  core::RegistraLog("- TEF_FazerPagamento");
  if (!oZUZiTEF) {
    SetStatusVenda(stsNaoInicializado);
    core::RegistraLog("- TEF_FazerPagamento - TEF Não Inicializado");
    Notificar("Finalizado", "NaoIniciado");
    return;
  }
  AplicaAvisoLido();
  LargaFinalizadasRespondidas();
  {
    // An earlier card whose notification failed stays not known: reading the state now is
    // reading this payment's.
    std::lock_guard lock(FEstado);
    FArqAvisoIncerto.clear();
    FAvisoLido = false;
  }
  IniciarOperacao(pDocumento);
  DocumentoCliSiTef(pDocumento);
  oZUZiTEF->DocumentoVenda = pDocumento;
  {
    std::lock_guard lock(FEstado);
    oZUZiTEF->InstanciaVenda = FVenda.Instancia;
  }
  if (pIndice == "02" || pIndice == "03" || pIndice == "04" || pIndice == "05") {
    // An approval whose entry could not be written would be undone at once: with every entry
    // name taken the payment is refused before the gateway is asked.
    if (!oZUZiTEF->GPAtualClass().HaNomeLivreBackupTEF())
      throw gateways::EZUZiTEFDErro(oZUZiTEF->GPAtualClass().SemNomeLivreBackupTEF());
    // Another card is the POS's newer word on its sale: what it said of the sale before and
    // the gateway refused is never carried out now. Undone cards of other sales are no longer
    // any sale's to report.
    AnotaLivroTEF(gateways::TEventoLiquidacaoTEF::NovoCartao, {pDocumento, oZUZiTEF->InstanciaVenda});
    for (const auto& f : gateways::RemoveDesfeitasLivroTEF(PastaLivroTEF(), {pDocumento, oZUZiTEF->InstanciaVenda}, false))
      AdicionarLinhaLog("- TEF_FazerPagamento - " + f);
    // A card of another document: the POS is past any ended sale of the others.
    for (const auto& f : gateways::RemoveFinalizadasLivroTEF(PastaLivroTEF(), pDocumento))
      AdicionarLinhaLog("- TEF_FazerPagamento - " + f);
  }
  // Approvals of sales the POS left without a word stay in the ledger for their own settling;
  // they are not this sale's cards, neither in its balance nor in its card limit.
  oZUZiTEF->SeparaRespostasOutraVenda();
  {
    std::lock_guard lock(FEstado);
    FVenda.ValorInicial = totalVenda;
    FVenda.QtdParcelas = pQtdParcelas;
    FVenda.ValorPago = valorPago;
  }
  // An undo the POS asked for and the gateway refused is sent again before a new payment.
  if (pIndice == "02" || pIndice == "03" || pIndice == "04" || pIndice == "05") {
    try {
      oZUZiTEF->GPAtualClass().RefazDesfazimentosRecusados();
    } catch (const std::exception& e) {
      AdicionarLinhaLog("- TEF_FazerPagamento - Desfazimento pendente não refeito: " + std::string(e.what()));
    }
  }
  bool transacao = true;
  bool ok = true;
  if (pIndice == "02") {
    ok = oZUZiTEF->CHQ(valor, "01", "", "", 'F');
  } else if (pIndice == "03" || pIndice == "04") {
    DefineFuncaoCRT(pFuncao, pQtdParcelas, pRestricoes, pDocumento);
    ok = oZUZiTEF->CRT(valor, "01", "", 0, "");
  } else if (pIndice == "05") {
    FTestePayGo = 27;
    ok = oZUZiTEF->CRT(valor, "01", "", 0, "");
  } else {
    transacao = false;
  }
  if (!ok) {
    SetStatusVenda(stsCancelada);
    core::RegistraLog("- TEF_FazerPagamento - Operação Abortada");
    Notificar("Finalizado", "Cancelado");
    return;
  }
  {
    std::lock_guard lock(FEstado);
    FVenda.TipoPagamento = pIndice;
  }
  if (transacao) CopiaUltimaResposta(true);
  // From here the POS may hear of the approval: a crash, or a notification that fails, leaves
  // it not known (settled as not told, its undoing reported at the sale's end).
  if (transacao) AnotaAvisoPDV(gateways::kAvisoIncertoTEF);
  FinalizaOperacao();
  const bool entregue = Notificar("Finalizado", "OK");
  // Told: from here the approval waits for the POS's word. Not told, it waits for the POS to
  // read the sale's state; until then the sale's end undoes it.
  if (transacao && entregue) AnotaAvisoPDV(gateways::kInformadaTEF);
  AplicaAvisoLido();
}

void TVexollTEFWS::TEF_CancelarOperacao() {
  AdicionarLinhaLog("- CancelarOperacao");
  const TStatusVenda status = GetStatusVenda();
  if (status == stsIniciada || status == stsEmPagamento || status == stsAguardandoTEF)
    FCanceladoPeloOperador = true;
  else if (status != stsNaoInicializado)
    SetStatusVenda(stsLivre);
  Notificar("FazerCancelamento", "Cancelado");
}

void TVexollTEFWS::TEF_FazerCancelamento(int32_t pFuncao, const std::string& pRede, const std::string& pNSU,
                                         const std::string& pDocumento, platform::TDateTime pDataHoraTransacao,
                                         platform::Decimal pValor) {
  RegistraFalhaTEF("TEF_FazerCancelamento",
                   [&] { FazerCancelamento(pFuncao, pRede, pNSU, pDocumento, pDataHoraTransacao, pValor); });
}

void TVexollTEFWS::FazerCancelamento(int32_t pFuncao, const std::string& pRede, const std::string& pNSU,
                                     const std::string& pDocumento, platform::TDateTime pDataHoraTransacao,
                                     const platform::Decimal& pValor) {
  TOperacao operacao(*this);
  operacao.Exige();
  const platform::Decimal valor = ValorDoPDV(pValor, "pValor", true);
  core::RegistraLog("- TEF_FazerCancelamento");
  IniciarOperacao(pDocumento);
  DocumentoCliSiTef(pDocumento);
  if (!oZUZiTEF) {
    SetStatusVenda(stsNaoInicializado);
    core::RegistraLog("- TEF_FazerCancelamento - TEF Não Inicializado");
    Notificar("FazerCancelamento", "NaoIniciado");
    return;
  }
  DefineFuncaoCNC(pFuncao);
  core::RegistraLog("- Cancelar Transação NSU: " + pNSU);
  if (oZUZiTEF->CNC(pRede, pNSU, pDataHoraTransacao, valor, "", "")) {
    CopiaUltimaResposta(false);
    FinalizaOperacao();
    Notificar("FazerCancelamento", "OK");
  } else {
    SetStatusVenda(stsCancelada);
    core::RegistraLog("- TEF_FazerCancelamento - Operação Abortada");
    Notificar("FazerCancelamento", "Cancelado");
  }
}

void TVexollTEFWS::TEF_Desativar() {
  RegistraFalhaTEF("TEF_Desativar", [&] {
    TOperacao operacao(*this);
    operacao.Exige();
    core::RegistraLog("- TEF_Desativar");
    if (oZUZiTEF) {
      oZUZiTEF->DesInicializar(static_cast<gateways::TZUZiTEFDTipo>(FConfiguracao.TipoTEF));
    } else {
      SetStatusVenda(stsCancelada);
      core::RegistraLog("- TEF_Desativar - TEF Não Inicializado");
    }
  });
}

void TVexollTEFWS::TEF_Administrativo() {
  RegistraFalhaTEF("TEF_Administrativo", [&] { Administrativo(); });
}

void TVexollTEFWS::Administrativo() {
  TOperacao operacao(*this);
  operacao.Exige();
  AdicionarLinhaLog("- TEF_Administrativo");
  if (!oZUZiTEF) {
    SetStatusVenda(stsNaoInicializado);
    AdicionarLinhaLog("- TEF_Administrativo - TEF Não Inicializado");
    Notificar("TEF_Administrativo", "NaoIniciado");
    return;
  }
  IniciarOperacao();
  DocumentoCliSiTef("");
  SetStatusVenda(stsOperacaoTEF);
  try {
    oZUZiTEF->ADM();
  } catch (...) {
    SetStatusVenda(stsFinalizada);
    Notificar("TEF_Administrativo", "Aberto");
    throw;
  }
  SetStatusVenda(stsFinalizada);
  Notificar("TEF_Administrativo", "Aberto");
}

void TVexollTEFWS::TEF_CargaPinPad(int32_t pFuncao) {
  TOperacao operacao(*this);
  operacao.Exige();
  AdicionarLinhaLog("- TEF_CargaPinPad");
  if (!oZUZiTEF) {
    SetStatusVenda(stsNaoInicializado);
    AdicionarLinhaLog("- TEF_CargaPinPad - TEF Não Inicializado");
    Notificar("TEF_CargaPinPad", "NaoIniciado");
    return;
  }
  try {
    IniciarOperacao();
    DocumentoCliSiTef("");
    SetStatusVenda(stsOperacaoTEF);
    try {
      DefineFuncaoADM(pFuncao);
      oZUZiTEF->ADM();
    } catch (...) {
      SetStatusVenda(stsFinalizada);
      throw;
    }
    SetStatusVenda(stsFinalizada);
    Notificar("TEF_CargaPinPad", "OK");
  } catch (const std::exception& e) {
    AdicionarLinhaLog("- TEF_CargaPinPad - Erro" + std::string(e.what()));
    Notificar("TEF_CargaPinPad", "Cancelado");
  }
}

// The setters keep their value for the next activation.
#define VX_TEF_SETTER_(Metodo, Tipo, Campo)        \
  void TVexollTEFWS::Metodo(Tipo pValor) {         \
    RegistraFalhaTEF(#Metodo, [&] {                \
      TOperacao operacao(*this);                   \
      operacao.Exige();                            \
      std::lock_guard lock(FEstado);               \
      FConfiguracao.Campo = pValor;                \
    });                                            \
  }
VX_TEF_SETTER_(TEF_SetViaClienteReduzida, bool, ViaClienteReduzida)
VX_TEF_SETTER_(TEF_SetTrocoMaximo, int32_t, TrocoMaximo)
VX_TEF_SETTER_(TEF_SetMultiplosCartoes, bool, MultiplosCartoes)
VX_TEF_SETTER_(TEF_SetNumeroMaximoCartoes, int32_t, NumeroMaximoCartoes)
VX_TEF_SETTER_(TEF_SetSuportaDesconto, bool, SuportaDesconto)
VX_TEF_SETTER_(TEF_SetSuportaSaque, bool, SuportaSaque)
#undef VX_TEF_SETTER_

// A path that may not be a log leaves the payments without one; the refusal is logged.
void TVexollTEFWS::TEF_SetArqLOG(const std::string& pValor) {
  TOperacao operacao(*this);
  operacao.Exige();
  const std::string recusa = devices::RecusaArquivoLog(pValor);
  if (!recusa.empty()) core::RegistraLog("TEF_SetArqLOG - Arquivo de log do TEF recusado: \"" + pValor + "\" " + recusa);
  std::lock_guard lock(FEstado);
  FConfiguracao.ArqLOG = recusa.empty() ? pValor : std::string();
}

void TVexollTEFWS::TEF_SetDefineMensagemPermanentePinPad(const std::string& pMensagemPermanentePinPad) {
  RegistraFalhaTEF("TEF_SetDefineMensagemPermanentePinPad", [&] {
    TOperacao operacao(*this);
    operacao.Exige();
    core::RegistraLog("- Define Mensagem Permanente PinPad");
    std::lock_guard lock(FEstado);
    FConfiguracao.MensagemPermanentePinPad = pMensagemPermanentePinPad;
  });
}

}  // namespace vx::payment
