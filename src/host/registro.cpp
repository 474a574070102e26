/*
 * Joins the modules at start-up: it fills the seams other modules call through with the host's
 * functions, and runs each module's registration. RegistraModulos is the entry point and goes
 * through its list under a once flag, with RegistraHost as the last step. The fillings are plain
 * functions or lambdas without captures, so they hold no state of their own; the API and
 * load-service objects they need are made for each call. The helpers above RegistraHost turn
 * campaign and coupon data read with a transaction into the tax module's objects, and record a
 * load that could not start.
 */
#include "host/registro.h"

#include <mutex>

#include "core/json/soap_api.h"
#include "core/registro.h"
#include "dataload/carga_participante.h"
#include "dataload/falha_carga.h"
#include "dataload/legacy/financeiro_legado.h"
#include "dataload/legacy/produto_legado.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/servico_carga_soap.h"
#include "devices/registro.h"
#include "fiscalprinter/registro.h"
#include "fiscalprinter/service/vexoll_ecf_ws.h"
#include "host/api_router.h"
#include "host/mensagem.h"
#include "host/paf_local_api.h"
#include "host/servidor.h"
#include "host/ssl_local_api.h"
#include "host/thread_carga.h"
#include "invoice/registro.h"
#include "payment/service/vexoll_tef_ws.h"
#include "printing/impressora_nao_fiscal_api.h"
#include "printing/service/impressora_nao_fiscal.h"
#include "tax/campanha_documento.h"
#include "tax/registro.h"
#include "tax/vendaro_local_api.h"
#include "transactions/campanha_item.h"

namespace vx::host {

namespace {

// A campaign line of an issued document or an order as the campaign engine's record.
std::shared_ptr<domain::ICampanhaDeDescontoDocumentoItemCampanha> CampanhaItemDaTransacao(
    const transactions::TCampanhaItemLida& pLida) {
  // The key goes to the campaign line's constructor and, below, to the campaign it refers to as
  // well. The branch and sequence are set on that campaign, while the quantity, the permission
  // flag and the discount total belong to the line itself.
  auto c = std::make_shared<tax::TCampanhaDeDescontoDocumentoItemCampanha>(pLida.CampanhaDescontoChave);
  const auto& campanha = c->CampanhaDeDesconto();
  campanha->SetChave(pLida.CampanhaDescontoChave);
  campanha->SetFilial(pLida.Filial);
  campanha->SetSequen(pLida.Sequen);
  c->SetQuantidadeAtendida(pLida.QuantidadeAtendida);
  c->SetSolicitaPermissaoDeDescontoAcimaDoPermitido(pLida.SolicitaPermissaoDeDescontoAcimaDoPermitido);
  c->SetValorTotalDesconto(pLida.ValorTotalDesconto);
  // The coupon is optional: without TemCupom the Cupom fields are not read and the campaign's
  // coupon stays as its constructor left it.
  if (pLida.TemCupom) {
    auto cupom = std::make_shared<tax::TCupomDeDesconto>(pLida.CupomDescontoChave);
    cupom->SetFilial(pLida.CupomFilial);
    cupom->SetSequen(pLida.CupomSequen);
    cupom->SetNumero(pLida.CupomNumero);
    // The coupon hangs from the campaign, not from the line. This is the last use of the local
    // pointer, so it can be moved.
    campanha->SetCupomDeDesconto(std::move(cupom));
  }
  return c;
}

// A discount coupon of a transaction as the campaign model's coupon, with its campaign.
std::shared_ptr<domain::ICupomDeDesconto> CupomDaTransacao(const transactions::TCupomDeDescontoLido& pLido) {
  // Built the other way round from the function above: here the coupon is the outer object and the
  // campaign is reached through it. The source's own key, if it has one, is not passed on; only
  // the campaign's is.
  auto cupom = std::make_shared<tax::TCupomDeDesconto>();
  cupom->SetFilial(pLido.Filial);
  const auto& campanha = cupom->CampanhaDeDesconto();
  campanha->SetChave(pLido.CampanhaChave);
  campanha->SetFilial(pLido.CampanhaFilial);
  campanha->SetSequen(pLido.CampanhaSequen);
  cupom->SetDescricao(pLido.Descricao);
  cupom->SetNumero(pLido.Numero);
  cupom->SetDataInclusao(pLido.DataInclusao);
  cupom->SetDataAtualizacao(pLido.DataAtualizacao);
  cupom->SetDataInicioVigencia(pLido.DataInicioVigencia);
  cupom->SetDataFinalVigencia(pLido.DataFinalVigencia);
  cupom->SetTipoDeCodigoImpresso(pLido.TipoDeCodigoImpresso);
  cupom->SetAtivo(pLido.Ativo);
  cupom->SetNumeroMaximoDeUso(pLido.NumeroMaximoDeUso);
  cupom->SetNumeroMaximoDeUsoPorCliente(pLido.NumeroMaximoDeUsoPorCliente);
  return cupom;
}

// A load's service for a run. One that cannot be made (the POS database down, no memory) is a
// run that failed: the POS reads why in the load's status, not only in the log.
template <class TServico>
std::unique_ptr<TServico> NovaCargaHost(const std::shared_ptr<core::TCfgBancodeDados>& pCfg) {
  // Only the construction is covered. An error raised later by IniciaImportacaoCarga passes
  // through without being recorded here.
  try {
    return std::make_unique<TServico>(nullptr, pCfg);
  } catch (const std::exception& e) {
    dataload::RegistraFalhaInicioCarga(dataload::MensagemFalhaInicioCarga(e));
    // Rethrows the same exception, so the caller still sees the failure after the status has been
    // recorded.
    throw;
  }
}

}  // namespace

void RegistraHost() {
  core::RoteadorPOSTViaSoap().Set(&TEnderecadorDeWebServices::CallPOSTViaSoap);
  core::OperadorPergunta().Set(&PerguntaAoOperador);
  FabricaThreadCarga().Set(&InicializaThreadCarga);
  // The service is a temporary that lives until IniciaImportacaoCarga returns and is destroyed
  // right after it, so nothing may keep a pointer to it beyond that call.
  RotinaCarga(tsCargaNovoPOS).Set([](const std::shared_ptr<core::TCfgBancodeDados>& pCfg, const std::string& pUsuario,
                                     const std::string& pChaveParticipante) {
    NovaCargaHost<dataload::TServicoCargaPOS>(pCfg)->IniciaImportacaoCarga(pUsuario, pChaveParticipante);
  });
  RotinaCarga(tsCargaPOS).Set([](const std::shared_ptr<core::TCfgBancodeDados>& pCfg, const std::string& pUsuario,
                                  const std::string& pChaveParticipante) {
    NovaCargaHost<dataload::TServicoCarga>(pCfg)->IniciaImportacaoCarga(pUsuario, pChaveParticipante);
  });
  dataload::RegistraEtapasCargaParticipante();
  dataload::RegistraImportadoresLegadoEmpresa();
  dataload::RegistraImportadoresLegadoUsuarios();
  dataload::RegistraImportadoresFinanceirosLegado();
  dataload::RegistraImportadoresProdutoLegado();
  InterrupcaoEsperasCarga().Set([](bool pInterrompe) { dataload::InterrompeEsperasCarga(pInterrompe); });
  dataload::CargaSobDemanda().Set(&IniciaCargaSobDemanda);
  FabricaImpressoraNaoFiscalAPI().Set(&printing::NovaImpressoraNaoFiscalAPI);
  transactions::FabricaCampanhaItem().Set(&CampanhaItemDaTransacao);
  transactions::FabricaCupomDeDesconto().Set(&CupomDaTransacao);
  // A new API object answers each command, so nothing is carried in it from one call to the next.
  // The two commands below work the same way.
  ComandoArquivosPAFECF().Set([](const core::TJSONValue* pParametros) {
    return TPafLocalAPI().ArquivosPAFECF(pParametros);
  });
  ComandoDadosCertificado().Set([](const core::TJSONValue* pParametros) {
    return TSSLLocalAPI().DadosCertificado(pParametros);
  });
  ComandoCalculaDescontoDaCampanha().Set([](const core::TJSONValue* pParametros) {
    return tax::TVendaroLocalAPI().CalculaDescontoDaCampanha(pParametros);
  });
}

void RegistraModulos() {
  // Callers that arrive while the list is running wait for it to finish. If a registration raises,
  // the flag stays unset and the next call starts again from the first line.
  static std::once_flag registrados;
  std::call_once(registrados, [] {
    core::RegistraCore();
    devices::RegistraDevices();
    devices::RegistraLeitorSerial();
    devices::RegistraSinaleira();
    devices::RegistraVexollBALWS();
    devices::RegistraVexollCHQWS();
    fiscalprinter::RegistraFiscalPrinter();
    fiscalprinter::RegistraVexollECFWS();
    tax::RegistraTax();
    invoice::RegistraInvoice();
    payment::RegistraVexollTEFWS();
    printing::RegistraImpressoraNaoFiscal();
    dataload::RegistraCargaVexollPOSWS();
    // Last, because the host fills seams that the modules above declare.
    RegistraHost();
  });
}

}  // namespace vx::host
