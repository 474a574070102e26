/*
 * Carries out card payments and administrative requests by writing a request file, starting the
 * client program for that one transaction and waiting for its status and answer files.
 * FazerRequisicao leads the path: it notes the question, lets RealizaTransacao send it and read
 * the result, then turns the answer into a kept payment or a printed receipt. LeRespostaTardia
 * does the same work for a question whose answer was not handled in time. Both share FStatus and
 * FResposta, and both keep a payment's backup before deleting the client's files.
 */
#include "payment/gateways/ticketcar/tefd_ticketcar.h"

#include <cmath>
#include <cstdio>

#include "core/system_helpers.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/valor_tef.h"
#include "payment/tefd.h"
#include "platform/text.h"

namespace vx::payment::gateways {

namespace {

std::string SegundosDoDiaTicketCar() {
  const double dia = double(platform::Now());
  return std::to_string(static_cast<int64_t>((dia - std::floor(dia)) * 86400.0));
}

}  // namespace

TZUZiTEFDTicketCar::TZUZiTEFDTicketCar(TZUZiTEFD& pTEFD)
    : TZUZiTEFDClassArqProprio(pTEFD, gpTicketCar, "TicketCar", "TZUZiTEFDTicketCar") {
  SetResp(std::make_shared<TZUZiTEFDRespTicketCar>());
  SetTipo(gpTicketCar);
  // Request and answer bear the same file name and differ by folder alone, TX for what is sent and
  // RX for what comes back. The temporary file sits in the request's folder.
  SetArqReq("C:\\TCS\\TX\\INTTCS.001");
  SetArqResp("C:\\TCS\\RX\\INTTCS.001");
  SetArqTemp("C:\\TCS\\TX\\INTTCS.tmp");
  SetArqSTS("C:\\TCS\\RX\\INTTCS.RET");
  SetGPExeName("C:\\TCS\\tcs.exe");
}

void TZUZiTEFDTicketCar::AtivarGP() {
  throw EZUZiTEFDErro("TicketCar não pode ser ativado localmente: o programa é iniciado a cada transação");
}

bool TZUZiTEFDTicketCar::ADM() { return FazerRequisicao("ADM", "0", platform::Decimal::DeInteiro(0)); }

// Any operation other than ADM is built as a payment. OnObtemDadosVenda is called here without a
// test, so FazerRequisicao must have checked it first.
std::vector<std::string> TZUZiTEFDTicketCar::LinhasRequisicao(const std::string& pOperacao,
                                                              const platform::Decimal& pValor) {
  if (pOperacao == "ADM") {
    std::vector<std::string> linhas;
    // With a price update the handler supplies the entire request, first and last lines included;
    // nothing is added to its list here.
    if (AtualizaPrecos)
      OnObtemListaProdutos(linhas);
    else
      linhas = {"500-000 = ADM", "501-000 = " + SegundosDoDiaTicketCar(), "999-999 = 0"};
    return linhas;
  }
  // Everything starts at zero or empty, so a value the handler leaves alone still goes out
  // defined.
  int32_t gnf = 0, coo = 0, cnf = 0, produto = 0, prodServ = 0, iss = 0, totalizador = 0;
  std::string codTCS, descricao;
  platform::Decimal quantidade = platform::Decimal::DeInteiro(0), desconto = quantidade, unitario = quantidade;
  OnObtemDadosVenda(gnf, coo, cnf, produto, prodServ, iss, totalizador, codTCS, descricao, quantidade, desconto,
                    unitario);
  // The amount in field 510 is the caller's pValor, not something the handler reports.
  return {"500-000 = CRT",
          "501-000 = " + SegundosDoDiaTicketCar(),
          "502-000 = " + std::to_string(NumCaixa),
          "503-000 = " + std::to_string(gnf),
          "504-000 = " + std::to_string(coo),
          "505-000 = " + std::to_string(NumLoja),
          "506-000 = " + codTCS,
          "507-000 = " + EscreveValorTEF(quantidade, 2),
          "508-000 = " + EscreveValorTEF(desconto, 2),
          "509-000 = " + std::to_string(produto),
          "509-001 = " + descricao,
          "510-000 = " + EscreveValorTEF(pValor, devices::TCampoId::TEFCentavos),
          "518-000 = " + std::to_string(prodServ),
          "519-000 = " + EscreveValorTEF(unitario, 3),
          "520-000 = " + std::to_string(iss),
          "521-000 = " + std::to_string(cnf),
          "522-000 = " + std::to_string(totalizador),
          "999-999 = 0"};
}

// Returns true or throws; a refusal becomes an exception with the message left in FMensagemErro. A
// header other than CRT is handled as ADM, with its amount forced to zero.
bool TZUZiTEFDTicketCar::FazerRequisicao(const std::string& pHeader, const std::string& pDocumento,
                                         const platform::Decimal& pValor) {
  const bool crt = pHeader == "CRT";
  // Checked before any file is touched: without its data there is no request to write.
  if (crt && !OnObtemDadosVenda) throw EZUZiTEFDErro("Evento \"OnObtemDadosVenda\" não programado");
  if (!crt && AtualizaPrecos && !OnObtemListaProdutos)
    throw EZUZiTEFDErro("Evento \"OnObtemListaProdutos\" não programado");
  PreparaRequisicao();
  const std::string nsu = NSUHorario();
  GravaLog(Name + " FazerRequisicao: " + pHeader + " NSU: " + nsu);
  // Noted before anything is sent, so that a stop during the exchange leaves a question that
  // LeRespostaTardia can settle.
  RegistraPergunta(crt ? "CRT" : "ADM", pDocumento, crt ? pValor : platform::Decimal::DeInteiro(0),
                   crt ? "CRT" : "ADM");
  if (!RealizaTransacao(crt ? "CRT" : "ADM", crt ? pValor : platform::Decimal::DeInteiro(0)))
    throw EZUZiTEFDErro(FMensagemErro);

  Resp().Clear();
  const std::vector<std::string> comprovante = Comprovante();
  if (!crt) {
    // The receipt lines are already in memory, so the files and the question can go before
    // printing starts.
    ApagaEVerifica(ArqSTS());
    ApagaEVerifica(ArqResp());
    EsquecePergunta();
    ImprimirComprovantes(comprovante);
    return true;
  }
  MontaRespostaCRT(comprovante, nsu, pDocumento, pValor);
  // The approval is in its backup before the noted question goes: a stop in between leaves
  // one or the other.
  AnotaBackupPergunta(CopiarResposta());
  // The payment's registration keeps it in the same file.
  fpReusaBackup = true;
  ApagaEVerifica(ArqSTS());
  ApagaEVerifica(ArqResp());
  EsquecePergunta();
  return true;
}

// Field 514 gives the number of lines and 515-001 onwards the lines themselves, read up to index
// 999. The first and last characters of each are dropped unseen: a five-character "ABC" with its
// quotes becomes ABC. A line shorter than two characters becomes an empty one, keeping its place;
// a count of zero or less gives an empty receipt.
std::vector<std::string> TZUZiTEFDTicketCar::Comprovante() {
  std::vector<std::string> comprovante;
  const int32_t quantidade = FResposta.LeInformacao(514, 0).AsInteger();
  for (int32_t n = 1; n <= quantidade && n <= 999; ++n) {
    const std::string linha = FResposta.LeInformacao(515, n).AsString();
    comprovante.push_back(linha.size() >= 2 ? linha.substr(1, linha.size() - 2) : "");
  }
  return comprovante;
}

void TZUZiTEFDTicketCar::MontaRespostaCRT(const std::vector<std::string>& pComprovante, const std::string& pNSU,
                                          const std::string& pDocumento, const platform::Decimal& pValor) {
  std::string texto;
  for (std::size_t i = 0; i < pComprovante.size(); ++i) texto += (i ? "\r\n" : "") + pComprovante[i];
  // These three fields are written under the numbers that ConverteCampo understands, and before
  // Linhas() is taken, otherwise the payment would lack its NSU and receipt.
  FResposta.GravaInformacao(134, 0, pNSU);
  FResposta.GravaInformacao(102, 0, "T.E.F.");
  GravaCampoBibliotecaTEF(FResposta, 121, texto);
  MontaRespostaPagamento(FResposta.Linhas(), "CRT", pDocumento, pValor);
}

// Settles a noted question without waiting. No status file means Nenhuma, with nothing touched; a
// non-zero field 517 or a missing answer file means Recusada; an approval is Pagamento for a noted
// CRT and Tratada for anything else.
TZUZiTEFDClassArqProprio::TRespostaTardia TZUZiTEFDTicketCar::LeRespostaTardia(TZUZiTEFArquivo& pPergunta) {
  // The client writes its answer, then its status: without a status it has not answered.
  if (!ExisteArquivoTEF(ArqSTS())) return TRespostaTardia::Nenhuma;
  FStatus.LeArquivo(ArqSTS());
  const bool aprovada = FStatus.LeInformacao(517, 0).AsInteger() == 0 && ExisteArquivoTEF(ArqResp());
  FStatus.Clear();
  if (aprovada) FResposta.LeArquivo(ArqResp());
  const bool pagamento = aprovada && platform::Trim(pPergunta.LeInformacao(899, 100).AsString()) == "CRT";
  if (pagamento) {
    // Kept before the client's files go: a stop in between leaves the one or the other.
    MontaRespostaCRT(Comprovante(), NSUHorario(), platform::Trim(pPergunta.LeInformacao(899, 102).AsString()),
                     pPergunta.LeInformacao(899, 103).AsValor());
    // The question already names a backup if a stop came between noting it and forgetting the
    // question. Writing to that same file avoids keeping one payment twice.
    if (const std::string anterior = BackupDaPergunta(); !anterior.empty()) {
      Resp().SetArqBackup(anterior);
      fpReusaBackup = true;
    }
    AnotaBackupPergunta(CopiarResposta());
    fpReusaBackup = true;
  }
  ApagaEVerifica(ArqSTS());
  // The result is ignored because a refused transaction may have no answer file.
  std::remove(ArqResp().c_str());
  if (!aprovada) return TRespostaTardia::Recusada;
  if (!pagamento) return TRespostaTardia::Tratada;
  return TRespostaTardia::Pagamento;
}

bool TZUZiTEFDTicketCar::RealizaTransacao(const std::string& pOperacao, const platform::Decimal& pValor) {
  // The request must be in place before the program starts, since the program is launched for this
  // transaction. It runs detached, so the waiting happens in ProcessaRespostaRequisicao.
  EnviaLinhas(LinhasRequisicao(pOperacao, pValor));
  std::vector<std::string> comando = {GPExeName()};
  if (AtualizaPrecos) comando.push_back("/A");
  GravaLog(Name + " Iniciando: " + GPExeName() + (AtualizaPrecos ? " /A" : ""));
  if (!core::IniciaProgramaDesanexado(comando)) {
    // Without a running client, a request left behind could be picked up by a later start, when
    // nobody awaits it.
    std::remove(ArqReq().c_str());
    throw EZUZiTEFDErro("Erro ao executar o Gerenciador Padrão: " + GPExeName());
  }
  return ProcessaRespostaRequisicao(pOperacao);
}

bool TZUZiTEFDTicketCar::ProcessaRespostaRequisicao(const std::string& pOperacao) {
  FResposta.Clear();
  return LeRespostaEApagaPergunta([&] {
    if (!AguardaArquivo(ArqSTS())) throw EZUZiTEFArquivo("Arquivo: " + ArqSTS() + " não encontrado");
    FStatus.LeArquivo(ArqSTS());
    GravaLog(Name + " Status de " + pOperacao + ": " + FStatus.LeInformacao(517, 0).AsString());
    if (FStatus.LeInformacao(517, 0).AsInteger() != 0) {
      EsquecePergunta();
      FMensagemErro = FStatus.LeInformacao(517, 1).AsString();
      // FazerRequisicao throws this text, so it must not be empty.
      if (FMensagemErro.empty()) FMensagemErro = "TicketCar: erro informado pelo cliente sem mensagem";
      ApagaEVerifica(ArqSTS());
      TEFD().DoExibeMsg(opmOK, FMensagemErro);
      FStatus.Clear();
      return false;
    }
    // Looked for once, without waiting: the client writes its answer before its status, so an
    // answer absent now is taken as not coming.
    if (!ExisteArquivoTEF(ArqResp())) {
      EsquecePergunta();
      FMensagemErro = "TicketCar: arquivo de resposta não recebido";
      FStatus.Clear();
      return false;
    }
    FResposta.LeArquivo(ArqResp());
    // The client's files go once the answer is kept (by the caller).
    return true;
  });
}

}  // namespace vx::payment::gateways
