#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "core/servidor_impressao.h"
#include "devices/channel/printer_spooler.h"
#include "devices/factory/zuzi_helper.h"

namespace vx::devices {

namespace {

// Why the last spooler call of this thread failed; the spooler is shared by the threads.
thread_local std::string gUltimaFalha;

core::TIpp PedidoDaImpressora(ipp_op_t pOperacao, const std::string& pImpressora) {
  core::TIpp pedido(ippNewRequest(pOperacao));
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   pImpressora.c_str());
  ippAddString(pedido.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(pedido.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return pedido;
}

// Between two questions about a job that goes on.
constexpr std::chrono::milliseconds kIntervaloEstadoTrabalho{250};

// The job's state as an answer tells it (0 when it does not), and its reasons.
struct TEstadoTrabalho {
  int Estado = 0;
  std::string Motivos;
  bool Terminou() const {
    return Estado == IPP_JSTATE_CANCELED || Estado == IPP_JSTATE_ABORTED || Estado == IPP_JSTATE_COMPLETED;
  }
  std::string Texto() const {
    return "job-state " + std::to_string(Estado) + " (" + ippEnumString("job-state", Estado) + "), job-state-reasons " +
           (Motivos.empty() ? "none" : Motivos);
  }
};

TEstadoTrabalho EstadoNaResposta(ipp_t* pResposta) {
  TEstadoTrabalho e;
  if (ipp_attribute_t* estado = ippFindAttribute(pResposta, "job-state", IPP_TAG_ENUM)) e.Estado = ippGetInteger(estado, 0);
  if (ipp_attribute_t* r = ippFindAttribute(pResposta, "job-state-reasons", IPP_TAG_KEYWORD))
    for (int i = 0; i < ippGetCount(r); ++i)
      if (const char* m = ippGetString(r, i, nullptr)) e.Motivos += (e.Motivos.empty() ? "" : ",") + std::string(m);
  return e;
}

std::string NomeDoTrabalho(const core::TConexaoImpressao& pConexao, int pJobId) {
  return "o trabalho " + std::to_string(pJobId) + " no servidor de impressão " + pConexao.Servidor();
}

// Why a job the server answered did not print: the server aborted it (job-state 8) or it was
// canceled (7), whatever the answer's status; empty while it goes on (pending, held,
// processing, stopped) or once completed. An answer that must state the job's state and does
// not is no print either.
std::string TrabalhoNaoImpresso(const TEstadoTrabalho& pEstado, const core::TConexaoImpressao& pConexao, int pJobId,
                                bool pEstadoExigido) {
  if (pEstado.Estado == 0)
    return pEstadoExigido ? NomeDoTrabalho(pConexao, pJobId) + " ficou sem estado informado (job-state)" : std::string();
  if (pEstado.Estado != IPP_JSTATE_CANCELED && pEstado.Estado != IPP_JSTATE_ABORTED) return {};
  return NomeDoTrabalho(pConexao, pJobId) + " não foi impresso: " + pEstado.Texto();
}

// How long a job the server took may stay unfinished before the print answers so: the
// settings file's value, within a minute.
std::chrono::seconds EsperaConclusaoTrabalho() {
  return std::chrono::seconds(std::clamp(TVexollZUZiHelper::GetEsperaConclusaoTrabalho(), 1, 59));
}

// A job on the connection that found its printer, so that the printer's look-up and the job
// share one deadline and a server that fails ends the job with its cause. The document goes
// whole, with its length, in the one request that ends the job.
class TCupsJob : public TPrinterSpooler::TJob {
 public:
  TCupsJob(std::unique_ptr<core::TConexaoImpressao> conexao, std::string printer)
      : fConexao(std::move(conexao)), fPrinter(std::move(printer)) {}
  ~TCupsJob() override {
    // A job left open by a refusal is withdrawn, not half printed; a server that failed is
    // not asked again.
    if (fJobId > 0 && !fFinished && !fConexao->ServidorFalhou()) {
      core::TIpp pedido = Pedido(IPP_OP_CANCEL_JOB);
      fConexao->Troca(pedido.get(), Recurso());
    }
  }

  bool StartDoc(const std::string& docName, const std::string& dataType, std::string& error) override {
    fFormat = dataType == "RAW" ? CUPS_FORMAT_RAW : dataType;
    core::TIpp pedido = PedidoDaImpressora(IPP_OP_CREATE_JOB, fPrinter);
    ippAddString(pedido.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, docName.c_str());
    core::TIpp resposta = fConexao->Troca(pedido.get(), Recurso());
    if (!resposta || !fConexao->Falha().empty()) return Fail(error);
    ipp_attribute_t* id = ippFindAttribute(resposta.get(), "job-id", IPP_TAG_INTEGER);
    fJobId = id ? ippGetInteger(id, 0) : 0;
    if (fJobId <= 0) {
      error = "o servidor de impressão não informou o número do trabalho";
      return false;
    }
    if (std::string motivo = TrabalhoNaoImpresso(EstadoNaResposta(resposta.get()), *fConexao, fJobId, false);
        !motivo.empty()) {
      fFinished = true;  // the server ended it: nothing to withdraw
      error = std::move(motivo);
      return false;
    }
    return true;
  }

  bool Write(const std::string& bytes, std::string&) override {
    fDocument += bytes;
    return true;
  }

  bool EndDoc(std::string& error) override {
    core::TIpp pedido = Pedido(IPP_OP_SEND_DOCUMENT);
    ippAddString(pedido.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, fFormat.c_str());
    ippAddBoolean(pedido.get(), IPP_TAG_OPERATION, "last-document", 1);
    core::TIpp resposta = fConexao->Troca(pedido.get(), Recurso(), fDocument);
    if (!resposta || !fConexao->Falha().empty()) return Fail(error);
    // Printed only once the server tells the job completed: a job it keeps pending or
    // processing is asked after until it ends or the wait runs out.
    TEstadoTrabalho estado = EstadoNaResposta(resposta.get());
    const auto espera = EsperaConclusaoTrabalho();
    const auto inicio = std::chrono::steady_clock::now();
    while (estado.Estado != 0 && !estado.Terminou()) {
      const auto passou = std::chrono::steady_clock::now() - inicio;
      if (passou >= espera) break;
      const auto pausa = std::min<std::chrono::steady_clock::duration>(kIntervaloEstadoTrabalho, espera - passou);
      if (!fConexao->Pausa(std::chrono::ceil<std::chrono::milliseconds>(pausa))) return Fail(error);
      core::TIpp consulta = Pedido(IPP_OP_GET_JOB_ATTRIBUTES);
      static const char* const kAtributos[] = {"job-state", "job-state-reasons"};
      ippAddStrings(consulta.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kAtributos);
      resposta = fConexao->Troca(consulta.get(), Recurso());
      if (!resposta || !fConexao->Falha().empty()) return Fail(error);
      estado = EstadoNaResposta(resposta.get());
    }
    // A job the server ended is not withdrawn; one whose state is untold or that never ended
    // is, so that nothing the answer calls unprinted comes out later.
    fFinished = estado.Terminou();
    if (estado.Estado == IPP_JSTATE_COMPLETED) return true;
    error = TrabalhoNaoImpresso(estado, *fConexao, fJobId, true);
    if (error.empty())
      error = NomeDoTrabalho(*fConexao, fJobId) + " não foi concluído em " + std::to_string(espera.count()) +
              " s: " + estado.Texto();
    return false;
  }

 private:
  std::string Recurso() const { return "/printers/" + fPrinter; }
  core::TIpp Pedido(ipp_op_t pOperacao) const {
    core::TIpp pedido = PedidoDaImpressora(pOperacao, fPrinter);
    ippAddInteger(pedido.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", fJobId);
    return pedido;
  }
  bool Fail(std::string& error) const {
    error = fConexao->Falha();
    if (error.empty()) error = "erro do spooler";
    return false;
  }

  std::unique_ptr<core::TConexaoImpressao> fConexao;
  std::string fPrinter, fFormat, fDocument;
  int fJobId = 0;
  bool fFinished = false;
};

class TCupsSpooler : public TPrinterSpooler {
 public:
  bool Printers(std::vector<std::string>& names, int& defaultIndex) override {
    names.clear();
    defaultIndex = -1;
    gUltimaFalha.clear();
    core::TConexaoImpressao conexao;
    std::vector<core::TImpressoraServidor> lista;
    if (!conexao.Impressoras(lista)) {
      gUltimaFalha = conexao.Falha();
      return false;
    }
    for (const auto& i : lista) {
      if (i.Padrao) defaultIndex = static_cast<int>(names.size());
      names.push_back(i.Nome);
    }
    return true;
  }

  std::unique_ptr<TJob> OpenPrinter(const std::string& name) override {
    gUltimaFalha.clear();
    auto conexao = std::make_unique<core::TConexaoImpressao>();
    core::TIpp pedido = PedidoDaImpressora(IPP_OP_GET_PRINTER_ATTRIBUTES, name);
    ippAddString(pedido.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    core::TIpp resposta = conexao->Troca(pedido.get(), "/");
    if (!resposta) {
      gUltimaFalha = conexao->Falha();
      return nullptr;
    }
    // A printer the server does not know is no failure of the server.
    if (!conexao->Falha().empty()) return nullptr;
    ipp_attribute_t* nome = ippFindAttribute(resposta.get(), "printer-name", IPP_TAG_NAME);
    const char* real = nome ? ippGetString(nome, 0, nullptr) : nullptr;
    return std::make_unique<TCupsJob>(std::move(conexao), real && *real ? real : name);
  }

  std::string LastError() const override { return gUltimaFalha; }
};

std::mutex gMutex;
std::shared_ptr<TPrinterSpooler> gSpooler;

}  // namespace

std::shared_ptr<TPrinterSpooler> GetPrinterSpooler() {
  std::lock_guard lock(gMutex);
  if (!gSpooler) gSpooler = std::make_shared<TCupsSpooler>();
  return gSpooler;
}

void SetPrinterSpooler(std::shared_ptr<TPrinterSpooler> spooler) {
  std::lock_guard lock(gMutex);
  gSpooler = std::move(spooler);
}

}  // namespace vx::devices
