// The service's calls into the settlement ledger: the POS's word, what the sale leaves unsettled, what it was told.
#include "payment/service/vexoll_tef_ws.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "core/settings/paths.h"
#include "payment/gateways/tef_erro.h"
#include "payment/service/vexoll_tef_ws_interno.h"
#include "payment/tefd.h"
#include "platform/text.h"

namespace vx::payment {

// Ties the service to the settlement ledger, whose entries are files in the backup folder: it
// records sale events, lists what a sale leaves pending, refuses a gateway change while another
// gateway holds the sale's approved transaction, and notes what the POS was told. An uncertain
// notice passes through two fields guarded by FEstado: AnotaAvisoPDV stores its file in
// FArqAvisoIncerto, AvisoLidoPeloPDV marks it read, and AplicaAvisoLido takes both and writes the
// ledger.
void TVexollTEFWS::AvisoLidoPeloPDV() {
  {
    // This scope must end before AplicaAvisoLido is called, because that method locks FEstado
    // again.
    std::lock_guard lock(FEstado);
    if (FArqAvisoIncerto.empty()) return;
    FAvisoLido = true;
  }
  // Written now when no operation holds the gateway's copy of the entry (so a crash after the
  // POS read it keeps it told); otherwise by that operation, before it ends or as it starts.
  if (const TOperacao operacao(*this); operacao.Obtida()) AplicaAvisoLido();
}

// Walks the gateway's pending answers, so the caller must hold the running operation.
void TVexollTEFWS::AplicaAvisoLido() {
  std::string arquivo;
  {
    std::lock_guard lock(FEstado);
    if (!FAvisoLido) return;
    // File and flag are taken under one lock, so a read notice is applied once; if the write below
    // fails, it is logged and not tried again.
    arquivo = std::exchange(FArqAvisoIncerto, std::string());
    FAvisoLido = false;
  }
  if (!gateways::ExisteArquivoTEF(arquivo)) return;
  // Stays null when no pending answer has this backup file; the ledger call then gets the file
  // alone.
  gateways::TZUZiTEFArquivo* copia = nullptr;
  if (oZUZiTEF) {
    auto& pendentes = oZUZiTEF->RespostasPendentes();
    for (int i = 0; i < pendentes.Count(); ++i)
      if (auto resp = std::dynamic_pointer_cast<gateways::TZUZiTEFDResp>(pendentes.Objects(i));
          resp && resp->ArqBackup() == arquivo)
        copia = &resp->Conteudo;
  }
  try {
    gateways::AnotaAvisoPDVLivroTEF(arquivo, copia);
  } catch (const std::exception& e) {
    AdicionarLinhaLog("- Aviso ao PDV não anotado: " + std::string(e.what()));
  }
}

void TVexollTEFWS::LargaFinalizadasRespondidas() {
  std::vector<std::string> marcas;
  {
    std::unique_lock lock(FFimRespondido->M);
    // The end's answer still on its way: its outcome first (a write takes no time; a POS that
    // stopped reading leaves the marks, after the wait).
    FFimRespondido->Saiu.wait_for(lock, std::chrono::seconds(5), [&] { return FFimRespondido->EmEntrega == 0; });
    FFimRespondido->EmEntrega = 0;
    // Only marks whose answer was delivered are erased; those still in AEntregar are forgotten
    // here but their files stay on disk.
    marcas = std::exchange(FFimRespondido->Entregues, {});
    FFimRespondido->AEntregar.clear();
    ++FFimRespondido->Fim;
  }
  for (const auto& m : marcas) {
    std::error_code erro;
    // Runs after the mutex is released. With the error_code form nothing is thrown, and a file
    // already gone is not an error.
    std::filesystem::remove(m, erro);
    if (erro) AdicionarLinhaLog("- " + m + ": não pode ser apagado");
  }
}

// Matches the gateway by name and then the backup by its exact path; an empty result means that no
// read backup matched or that its NSU is blank.
std::string TVexollTEFWS::NSUEntradaTEF(const gateways::TEntradaLivroTEF& pEntrada) const {
  if (!oZUZiTEF) return "";
  for (const auto& gp : oZUZiTEF->Gateways()) {
    if (!gp || gp->Name != pEntrada.Gateway) continue;
    for (const auto& [arquivo, resp] : gp->BackupsLidos())
      if (arquivo == pEntrada.Arquivo) return platform::Trim(resp->NSU);
  }
  return "";
}

std::string TVexollTEFWS::PastaLivroTEF() const {
  // The fallback folder lets the ledger be consulted before oZUZiTEF exists.
  return oZUZiTEF ? oZUZiTEF->PathBackup() : core::GetPathAtual() + "/TEF";
}

void TVexollTEFWS::AnotaLivroTEF(gateways::TEventoLiquidacaoTEF pEvento, const gateways::TVendaLivroTEF& pVenda) {
  const auto falhas = gateways::AnotaEventoLivroTEF(PastaLivroTEF(), pEvento, pVenda);
  // Runs before the failures are examined, so entries that were recorded are synchronised even
  // when others failed and the method throws.
  if (oZUZiTEF) oZUZiTEF->SincronizaIntencoesPendentes();
  if (falhas.empty()) return;
  std::string texto;
  for (const auto& f : falhas) texto += "\r\n" + f;
  throw gateways::EZUZiTEFDErro("Não foi possível registrar a decisão da venda nas transações TEF:" + texto);
}

// Empty means nothing pending. Two entries read "pendente em A (x); B (y)", with the file name and
// no folder.
std::string TVexollTEFWS::PendentesDaVendaTEF(gateways::TEventoLiquidacaoTEF pEvento,
                                              const gateways::TVendaLivroTEF& pVenda) {
  std::string texto;
  for (const auto& e : gateways::PendentesLivroTEF(PastaLivroTEF(), pEvento, pVenda)) {
    const std::string arquivo = std::filesystem::path(e.Arquivo).filename().string();
    // An entry that cannot be read may be any sale's: it fails every answer until an operator
    // has seen to it.
    if (!e.Ilegivel.empty()) {
      texto += (texto.empty() ? "" : "; ") + e.Gateway + " (" + arquivo + " ilegível: " + e.Ilegivel +
               "; mantido para o operador)";
      continue;
    }
    if (gateways::RelacaoVendaTEF(e.Venda(), pVenda) != gateways::TRelacaoVendaTEF::DaVenda) continue;
    texto += (texto.empty() ? "" : "; ") + e.Gateway + " (" + arquivo + ")";
  }
  return texto.empty() ? "" : "pendente em " + texto;
}

void TVexollTEFWS::VerificaOutroGatewayTEF(gateways::TZUZiTEFDTipo pTipo) {
  const auto venda = VendaAtualTEF();
  const std::string& documento = venda.Documento;
  if (documento.empty()) return;
  std::string nome;
  if (oZUZiTEF) {
    if (auto* gp = oZUZiTEF->Gateway(pTipo)) nome = gp->Name;
  } else {
    // A temporary object serves only to learn the gateway's name while the service has none.
    TZUZiTEFD nomes;
    if (auto* gp = nomes.Gateway(pTipo)) nome = gp->Name;
  }
  for (const auto& e : gateways::EntradasLivroTEF(PastaLivroTEF())) {
    // An entry blocks the change only if it is another gateway's, has the same document, has no
    // intention recorded and belongs to this sale.
    if (e.Gateway == nome || e.Documento != documento || e.Intencao != gateways::kSemIntencaoTEF ||
        gateways::RelacaoVendaTEF(e.Venda(), venda) != gateways::TRelacaoVendaTEF::DaVenda)
      continue;
    throw gateways::EZUZiTEFDErro("A venda " + documento + " tem transação TEF aprovada em " + e.Gateway +
                                  " ainda não finalizada. Finalize ou cancele a venda com " + e.Gateway +
                                  " ativo antes de ativar outro TEF.");
  }
}

// Only the last pending answer is annotated.
void TVexollTEFWS::AnotaAvisoPDV(char pAviso) {
  auto& pendentes = oZUZiTEF->RespostasPendentes();
  if (pendentes.Count() == 0) return;
  auto resp = std::dynamic_pointer_cast<gateways::TZUZiTEFDResp>(pendentes.Objects(pendentes.Count() - 1));
  if (!resp || !gateways::ExisteArquivoTEF(resp->ArqBackup())) return;
  {
    std::lock_guard lock(FEstado);
    if (pAviso == gateways::kAvisoIncertoTEF) {
      FArqAvisoIncerto = resp->ArqBackup();
      // Cleared so that a reading of an earlier notice does not count for this one.
      FAvisoLido = false;
    } else if (FArqAvisoIncerto == resp->ArqBackup()) {
      FArqAvisoIncerto.clear();
      FAvisoLido = false;
    }
  }
  try {
    gateways::AnotaAvisoPDVLivroTEF(resp->ArqBackup(), &resp->Conteudo, pAviso);
  } catch (const std::exception& e) {
    // A failed note is only logged, so it does not turn the payment into an error.
    AdicionarLinhaLog("- TEF_FazerPagamento - Aviso ao PDV não anotado: " + std::string(e.what()));
  }
}

}  // namespace vx::payment
