// The sale record ("Venda.ini") as the service keeps it: status, sale instance and the approval the POS reads.
#include "payment/service/vexoll_tef_ws.h"

#include <exception>

#include "core/settings/log_writer.h"
#include "payment/tefd.h"

namespace vx::payment {

namespace {

// An amount of the answer in the sale's money; one that is no value (the gateway's checks refuse
// such an answer before it is approved) moves none of it.
platform::Currency DinheiroTEF(const platform::Decimal& pValor) {
  return platform::Currency::FromDecimal(pValor).value_or(platform::Currency());
}

}  // namespace

void TVexollTEFWS::SetStatusVenda(TStatusVenda pStatus) {
  std::lock_guard lock(FEstado);
  if (FVenda.Status == pStatus) return;
  AdicionarLinhaLog("- StatusOperacao: " + std::string(NomeStatusVenda(pStatus)));
  FVenda.Status = pStatus;
  if (pStatus == stsLivre) return;
  if (!FVenda.Documento.empty() || FVenda.NumOperacao != 0) return FVenda.Gravar();
  // Memory knows no sale (the service started since, no operation yet): the record keeps the
  // one it holds, whose card entries the ledger settles by it; only its status changes.
  TVendaTEF gravada(FVenda.ArqVenda());
  try {
    gravada.Ler();
  } catch (const std::exception&) {
  }
  gravada.Status = pStatus;
  gravada.Gravar();
}

TStatusVenda TVexollTEFWS::GetStatusVenda() {
  std::lock_guard lock(FEstado);
  return FVenda.Status;
}

void TVexollTEFWS::IniciarOperacao(const std::string& pDocumento) {
  {
    std::lock_guard lock(FEstado);
    FVenda = TVendaTEF(FVenda.ArqVenda());
    FVenda.Ler();
    const int32_t numero = FVenda.NumOperacao;
    // The sale's next card keeps its instance; the first card of a sale (none open, or another
    // document's) starts a new one.
    std::string instancia = FVenda.Documento == pDocumento && !FVenda.InstanciaEncerrada ? FVenda.Instancia : "";
    // An operation that names no document (another transaction's cancellation, an
    // administrative function) happens inside the sale at hand: the sale stays that sale.
    std::string documento = pDocumento;
    if (documento.empty() && !FVenda.Documento.empty() && !FVenda.InstanciaEncerrada) {
      documento = FVenda.Documento;
      instancia = FVenda.Instancia;
    }
    if (instancia.empty()) instancia = gateways::NovaInstanciaVendaTEF();
    FVenda.Clear();
    FVenda.NumOperacao = numero + 1;
    FVenda.DHInicio = platform::Now();
    FVenda.Documento = documento;
    FVenda.Instancia = instancia;
  }
  FCanceladoPeloOperador = false;
  FTempoDeEspera = 0;
  binformadaparcelas = false;
  SetStatusVenda(stsIniciada);
}

void TVexollTEFWS::FinalizaOperacao() {
  core::RegistraLog("- FinalizaOperacao");
  try {
    SetStatusVenda(stsFinalizada);
  } catch (const std::exception&) {
    CancelarPendente();
  }
}

void TVexollTEFWS::CancelarPendente() {
  AdicionarLinhaLog("- CancelarPendente");
  oZUZiTEF->CancelarTransacoesPendentes();
  SetStatusVenda(stsCancelada);
}

gateways::TVendaLivroTEF TVexollTEFWS::VendaAtualTEF() {
  {
    std::lock_guard lock(FEstado);
    if (!FVenda.Documento.empty()) return {FVenda.Documento, FVenda.Instancia};
  }
  TVendaTEF gravada(FVenda.ArqVenda());
  try {
    gravada.Ler();
    return {gravada.Documento, gravada.Instancia};
  } catch (const std::exception&) {
    return {};
  }
}

void TVexollTEFWS::EncerraInstanciaVenda(const gateways::TVendaLivroTEF& pVenda) {
  std::lock_guard lock(FEstado);
  // After a restart the record alone knew the sale: memory takes it, so what is written
  // later keeps it.
  if (FVenda.Documento.empty()) {
    FVenda.Documento = pVenda.Documento;
    FVenda.Instancia = pVenda.Instancia;
  }
  FVenda.InstanciaEncerrada = true;
  try {
    TVendaTEF gravada(FVenda.ArqVenda());
    gravada.Ler();
    gravada.Documento = FVenda.Documento;
    gravada.Instancia = FVenda.Instancia;
    gravada.InstanciaEncerrada = true;
    gravada.Gravar();
  } catch (const std::exception& e) {
    // The record keeps the instance open: a later sale with the document is then taken for
    // this one, as before instances were kept.
    AdicionarLinhaLog("- Instância da venda não encerrada no registro: " + std::string(e.what()));
  }
}

void TVexollTEFWS::CopiaUltimaResposta(bool pValores) {
  auto& pendentes = oZUZiTEF->RespostasPendentes();
  if (pendentes.Count() == 0) return;
  const auto& resp = *pendentes.Objects(pendentes.Count() - 1);
  // A cancellation's record is its own answer's, never the sale's card left in the list.
  if (!pValores && resp.Header != "CNC") return;
  std::lock_guard lock(FEstado);
  FVenda.NSU = resp.NSU;
  FVenda.Rede = resp.Rede;
  FVenda.Autorizacao = resp.CodigoAutorizacaoTransacao;
  FVenda.Hora = resp.DataHoraTransacaoHost;
  FVenda.NomeAdministradora = resp.NomeAdministradora;
  FVenda.ViaCliente = resp.ImagemComprovante1aVia;
  FVenda.ViaOperador = resp.ImagemComprovante2aVia;
  if (!pValores) return;
  FVenda.CodigoBandeira = resp.CodigoBandeiraPadrao;
  using platform::Decimal;
  // On the decimals, to the cent with halves away from zero as the adjustment always was.
  const Decimal zero = Decimal::DeInteiro(0);
  const Decimal ajuste = (resp.ValorTotal - Decimal::DeInteiro(FVenda.ValorPago.Raw(), 4))
                             .Arredonda(2, Decimal::Regra::MetadeLongeDoZero);
  FVenda.Saque = resp.Saque;
  if (resp.Saque > zero)
    FVenda.ValorPago += DinheiroTEF(resp.Saque);
  else if (ajuste > zero)
    FVenda.TotalAcrescimo += DinheiroTEF(ajuste);
  FVenda.Desconto = resp.Desconto;
  if (resp.Desconto > zero) {
    FVenda.ValorPago -= DinheiroTEF(resp.Desconto);
    FVenda.TotalDesconto += DinheiroTEF(resp.Desconto);
  } else if (ajuste < zero) {
    FVenda.ValorPago += DinheiroTEF(ajuste);
  }
}

}  // namespace vx::payment
