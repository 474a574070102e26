// TImpressoraNaoFiscalAPI: each command reads its body and calls the receipt printer
// service; a failure of the command itself answers its prefix and the message.
#include <memory>
#include <mutex>

#include "core/json/param_json.h"
#include "core/settings/log_writer.h"
#include "devices/factory/zuzi_helper.h"
#include "enums/t_enum.h"
#include "platform/soap/caller_message.h"
#include "platform/text.h"
#include "printing/impressora_nao_fiscal_api.h"
#include "printing/service/impressora_nao_fiscal.h"

namespace vx::printing {

namespace {

using core::TJSONUtil;

// The service object the commands go through; every one drives the same shared facade.
struct TImpressoraNaoFiscalAPIImpl {
  // Guards the pointer Objeto and nothing else. Prints are serialised by the facade's own locks,
  // so this one is held just long enough to copy or swap the pointer.
  std::mutex Lock;
  // Filled from the start and only ever swapped for another object, so a command that comes before
  // any initialisation still has a service to call.
  std::shared_ptr<TImpressoraNaoFiscal> Objeto = std::make_shared<TImpressoraNaoFiscal>();
};

// The static is built on the first call, and C++ makes that construction safe between threads, so
// two first commands arriving together still share one Lock and one Objeto.
TImpressoraNaoFiscalAPIImpl& ImpressoraNaoFiscalImpl() {
  static TImpressoraNaoFiscalAPIImpl impl;
  return impl;
}

// Hands out a copy of the pointer, taken under the lock. The copy keeps its object alive for the
// caller even when an initialisation swaps Objeto right after.
std::shared_ptr<TImpressoraNaoFiscal> ServicoImpressoraAPI() {
  auto& impl = ImpressoraNaoFiscalImpl();
  std::lock_guard guarda(impl.Lock);
  return impl.Objeto;
}

// Runs one command on the current service and turns a std::exception into text: a failure "X"
// while activating answers "Erro ao ativar: X". Operations that run inside Envelope catch their
// own exceptions and answer without this prefix, so what arrives here comes from outside it, such
// as from reading the body.
template <class F>
std::string ComandoImpressoraAPI(const char* pPrefixo, F&& pComando) {
  try {
    // The temporary shared_ptr lives until the whole expression ends, so the reference given to
    // the command stays valid for its full run.
    return pComando(*ServicoImpressoraAPI());
  } catch (const std::exception& e) {
    return std::string(pPrefixo) + platform::soap::CallerMessage(e);
  }
}

// The CSC is a secret: the log shows only that one was given.
std::string MascaraTokenAPI(const std::string& pToken) { return pToken.empty() ? "" : "****"; }

// Holds no state: its instances all reach the same service object through ImpressoraNaoFiscalImpl,
// so a printer initialised through one is ready for the others.
class TImpressoraNaoFiscalAPI : public IImpressoraNaoFiscalAPI {
 public:
  // Puts a fresh service object in place, initialises the printer through it and then applies the
  // JSON API's own settings. The object handed in by the wrapper is left unnamed because this
  // command replaces it.
  std::string InicializaImpressoraNaoFiscal(const core::TJSONValue* p) override {
    return ComandoImpressoraAPI("Erro ao inicializar Impressora: ", [&](TImpressoraNaoFiscal&) {
      core::RegistraLog("InicializaImpressoraNaoFiscal");
      const std::string porta = TJSONUtil::GetStr(p, "PORTA");
      const int32_t velocidade = TJSONUtil::GetInt(p, "VELOCIDADE", 0);
      const std::string token = TJSONUtil::GetStr(p, "TOKEN");
      const std::string idToken = TJSONUtil::GetStr(p, "TOKENID");
      // The token passes through the mask first: "abc" is logged as "Token=****" and an empty one
      // as "Token=", so the log still tells whether one came.
      core::RegistraLog("Porta=" + porta + " Velocidade=" + std::to_string(velocidade) +
                        " Token=" + MascaraTokenAPI(token) + " IdToken=" + idToken);
      const enums::TEnumModeloImpressora modelo = enums::TEnum::ModeloImpressoraFromStr(TJSONUtil::GetStr(p, "MODELO"));
      auto servico = std::make_shared<TImpressoraNaoFiscal>();
      {
        // The inner block frees the lock before the initialisation below, so other commands can
        // fetch the service while that runs.
        auto& impl = ImpressoraNaoFiscalImpl();
        std::lock_guard guarda(impl.Lock);
        impl.Objeto = servico;
      }
      servico->InicializaImpressoNaoFiscal(modelo, porta, velocidade, token, idToken);
      // Must follow the initialisation, since it sets values on the facade that is then in place.
      // The first argument is true for miBematech and false for the other models.
      servico->ConfiguraPadraoAPI(modelo == enums::miBematech, devices::TVexollZUZiHelper::GetImprimeEmUmaLinha());
      return std::string("OK");
    });
  }
  std::string Ativar() override {
    return ComandoImpressoraAPI("Erro ao ativar: ", [](TImpressoraNaoFiscal& s) -> std::string { return s.Ativar(); });
  }
  std::string Desativar() override {
    return ComandoImpressoraAPI("Erro ao desativar: ",
                                [](TImpressoraNaoFiscal& s) -> std::string { return s.Desativar(); });
  }
  std::string imprimeTextoNaoFiscal(const std::string& pTexto) override {
    return ComandoImpressoraAPI("Erro ao imprimir texto não fiscal: ", [&](TImpressoraNaoFiscal& s) -> std::string {
      return s.imprimeTextoNaoFiscal(pTexto);
    });
  }
  std::string imprimeDANFENFCe(const core::TJSONValue* p) override {
    return ComandoImpressoraAPI("Erro ao imprimir texto não fiscal: ", [&](TImpressoraNaoFiscal& s) -> std::string {
      const std::string impressora = TJSONUtil::GetStr(p, "IMPRESSORA");
      // A body without TROCO passes -1, which keeps "not given" apart from a real change of 0.
      const platform::Currency troco = TJSONUtil::GetCurr(p, "TROCO", platform::Currency::FromInt(-1));
      const std::string rodape = TJSONUtil::GetStr(p, "RODAPE");
      const platform::Currency federais = TJSONUtil::GetCurr(p, "IMPOSTOSFEDERAIS");
      const platform::Currency estaduais = TJSONUtil::GetCurr(p, "IMPOSTOSESTADUAIS");
      const platform::Currency municipais = TJSONUtil::GetCurr(p, "IMPOSTOSMUNICIPAIS");
      const std::string xml = TJSONUtil::GetStr(p, "XML");
      // The service takes the taxes as municipal, state, federal, the reverse of the reading order
      // above. All three are Currency, so the compiler would not notice a swap.
      return s.imprimeDANFENFCe(xml, municipais, estaduais, federais, rodape, troco, impressora);
    });
  }
  std::string imprimeDANFENM(const core::TJSONValue* p) override {
    return ComandoImpressoraAPI("Erro ao imprimir texto não fiscal: ", [&](TImpressoraNaoFiscal& s) -> std::string {
      const std::string impressora = TJSONUtil::GetStr(p, "IMPRESSORA");
      const platform::Currency troco = TJSONUtil::GetCurr(p, "TROCO", platform::Currency::FromInt(-1));
      const std::string rodape = TJSONUtil::GetStr(p, "RODAPE");
      const std::string xml = TJSONUtil::GetStr(p, "XML");
      // The final false is pVemDeImpressaoDaGuarda.
      return s.imprimeDANFENM(xml, rodape, troco, impressora, false);
    });
  }
  std::string imprimeEvento(const core::TJSONValue* p) override {
    return ComandoImpressoraAPI("Erro ao imprimir evento: ", [&](TImpressoraNaoFiscal& s) -> std::string {
      const std::string nota = TJSONUtil::GetStr(p, "XMLNOTA");
      const std::string evento = TJSONUtil::GetStr(p, "XMLEVENTO");
      // The event goes first and the invoice second; both are strings, so a swap would compile.
      return s.imprimeEvento(evento, nota);
    });
  }
  std::string CortarPapel() override {
    return ComandoImpressoraAPI("Erro ao cortar papel: ", [](TImpressoraNaoFiscal& s) {
      s.CortarPapel();
      return std::string("OK");
    });
  }
  std::string getAtivo() override {
    return ComandoImpressoraAPI("Erro ao verificar se está ativo: ", [](TImpressoraNaoFiscal& s) {
      // A failed getAtivo comes back from its envelope as false, so a printer that was not
      // initialised also reads "DESATIVO" here.
      return std::string(s.getAtivo() ? "OK" : "DESATIVO");
    });
  }
  std::string SetvTroco(const core::TJSONValue* p) override {
    return ComandoImpressoraAPI("Erro ao definir troco: ", [&](TImpressoraNaoFiscal& s) {
      s.setvTroco(TJSONUtil::GetCurr(p, "VALOR"));
      return std::string("OK");
    });
  }
  std::string ImprimirExtratoCFeSAT(const core::TJSONValue* p) override {
    return ComandoImpressoraAPI("Erro ao imprimir extrato do CF-e-SAT: ", [&](TImpressoraNaoFiscal& s) -> std::string {
      core::RegistraLog("ImprimirExtratoCFeSAT");
      const std::string impressora = TJSONUtil::GetStr(p, "IMPRESSORA");
      // XMLVEN may be plain XML or Base64; the service sorts that out through XMLDoArgumento.
      return s.ImprimirExtratoCFeSAT(TJSONUtil::GetStr(p, "XMLVEN"), impressora);
    });
  }
  std::string ImprimirExtratoResumidoCFeSAT(const core::TJSONValue* p) override {
    return ComandoImpressoraAPI("Erro ao imprimir extrato resumido do CF-e-SAT: ",
                                [&](TImpressoraNaoFiscal& s) -> std::string {
                                  core::RegistraLog("ImprimirExtratoResumidoCFeSAT");
                                  const std::string impressora = TJSONUtil::GetStr(p, "IMPRESSORA");
                                  return s.ImprimirExtratoResumidoCFeSAT(TJSONUtil::GetStr(p, "XMLVEN"), impressora);
                                });
  }
  std::string ImprimirExtratoCancelamento(const core::TJSONValue* p) override {
    return ComandoImpressoraAPI("Erro ao imprimir extrato de cancelamento do CF-e-SAT: ",
                                [&](TImpressoraNaoFiscal& s) -> std::string {
                                  core::RegistraLog("ImprimirExtratoCancelamento");
                                  const std::string venda = TJSONUtil::GetStr(p, "XMLVEN");
                                  // The cancellation XML is the first argument and the sale it
                                  // cancels the second.
                                  return s.ImprimirExtratoCancelamento(TJSONUtil::GetStr(p, "XMLCAN"), venda);
                                });
  }
  std::string AbrirGaveta() override {
    return ComandoImpressoraAPI("Erro ao abrir gaveta: ", [](TImpressoraNaoFiscal& s) {
      s.AbrirGaveta();
      return std::string("OK");
    });
  }
  std::string SetUsaCodigoEanImpressao(const core::TJSONValue* p) override {
    return ComandoImpressoraAPI("Erro ao definir UsaCodigoEanImpressao: ", [&](TImpressoraNaoFiscal& s) {
      // A body without VALOR turns the option off.
      s.setUsaCodigoEanImpressao(TJSONUtil::GetBool(p, "VALOR", false));
      return std::string("OK");
    });
  }
  std::string ImprimirCupomDeDesconto(const core::TJSONValue* p) override {
    return ComandoImpressoraAPI("Erro ao imprimir cupom de desconto: ", [&](TImpressoraNaoFiscal& s) -> std::string {
      core::RegistraLog("ImprimirCupomDeDesconto");
      const auto envelope = core::TParamJSONHelper::fromJSON(p);
      // The service takes the coupons as JSON text, so the data part of the envelope is serialised
      // again before the call.
      const std::string cupons = TJSONUtil::ToJSON(envelope->Dados());
      // Logs the size of the coupons, not their content.
      core::RegistraLog("ImprimirCupomDeDesconto - " + std::to_string(cupons.size()) + " bytes");
      return s.ImprimirCupomDeDesconto(cupons);
    });
  }
};

}  // namespace

// The caller owns the returned object; destroying it leaves the printer as it is, because the
// service lives in the static behind ImpressoraNaoFiscalImpl.
std::unique_ptr<IImpressoraNaoFiscalAPI> NovaImpressoraNaoFiscalAPI() {
  return std::make_unique<TImpressoraNaoFiscalAPI>();
}

}  // namespace vx::printing
