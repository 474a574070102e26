/*
 * Carries out the POS's cheque requests. Each operation that needs the printer passes a lambda to
 * Executa, which takes the service's lock, opens a printer from the request's data, asks whether a
 * cheque is in place and runs the lambda with that answer. A lambda reports failure by throwing:
 * the printer is closed, the error goes on to the base class's Executa, and any result but 1
 * becomes -1. CHQ_GetUltimoErro gives the error text without opening anything. The table near the
 * end ties the methods to their SOAP parameter names.
 */
#include "devices/cheque/vexoll_chq_ws.h"

#include <exception>
#include <vector>

#include "core/config/cfg_equipamentos.h"
#include "core/config/middleware_device_remoto_soap.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "devices/channel/device.h"
#include "devices/cheque/chq_drivers.h"
#include "devices/cheque/chq_modelos_soap.h"
#include "devices/cheque/zuzi_chq.h"
#include "devices/factory/zuzi_helper.h"
#include "devices/registro.h"
#include "platform/exception.h"
#include "platform/soap/operations.h"
#include "platform/text.h"

namespace vx::devices {

// Defined here because the header only forward-declares TZUZiCHQ, and the unique_ptr member needs
// the complete class to destroy it.
TVexollCHQWS::TVexollCHQWS() = default;
TVexollCHQWS::~TVexollCHQWS() { CHQ_Desativar(); }

void TVexollCHQWS::CHQ_Ativar(TZUZiCHQModelo pModelo, const TCfgRemoto& pCfg, const std::string& pArquivoBemaFiINI) {
  FModelo = pModelo;
  // The member keeps the configuration alive while the printer is in use, since ZUZiCHQNew gets
  // only the raw pointer. That pointer is null when the request carries no configuration.
  FCfgDevice = pCfg ? pCfg->getCfgDevice() : nullptr;
  FArquivoBemaFiINI = pArquivoBemaFiINI;
  // A printer still held is closed before the next one is built, so that the two are not open
  // together.
  CHQ_Desativar();
  // Stored in the member before it is opened, so that when Ativar fails the CHQ_Desativar in
  // Executa still finds the printer and releases it.
  oZUZiCHQ = TVexollZUZiHelper::ZUZiCHQNew(FModelo, FCfgDevice.get(), FArquivoBemaFiINI);
  TZUZiDevice& device = oZUZiCHQ->Device();
  core::RegistraLog("Ativar CHQ. Modelo:" + oZUZiCHQ->ModeloStr() + " Porta:" + device.GetPorta() +
                    " Velocidade:" + std::to_string(device.GetBaud()) + " Timeout:" +
                    std::to_string(device.GetTimeOut()) + " Log:" + device.GetArqLOG());
  oZUZiCHQ->Ativar();
  if (!oZUZiCHQ->Ativo()) throw platform::Exception("Erro ao ativar comunicação!");
  core::RegistraLog("CHQ Ativo.");
}

void TVexollCHQWS::CHQ_Desativar() {
  if (!oZUZiCHQ) return;
  // The printer leaves the member first, so the service no longer holds it even when closing
  // fails. A closing error is logged and not raised: this also runs in the destructor, where an
  // exception would end the process, and in Executa's catch block, where it would hide the first
  // error.
  std::unique_ptr<TZUZiCHQ> componente = std::move(oZUZiCHQ);
  try {
    componente->Desativar();
  } catch (const std::exception& e) {
    core::RegistraLog(std::string("CHQ_Desativar: ") + e.what());
  }
  componente.reset();
  core::RegistraLog("CHQ Desativado.");
}

int32_t TVexollCHQWS::Executa(const char* pOperacao, TZUZiCHQModelo pModelo, const TCfgRemoto& pCfg,
                              const std::string& pArquivoBemaFiINI,
                              const std::function<void(TZUZiCHQ&, bool)>& pTrabalho) {
  // Held from opening to closing, because the printer and its configuration are members shared by
  // all calls on this object.
  std::lock_guard operacao(fOperacao);
  const int32_t r = TServicoDispositivo::Executa(pOperacao, [&] {
    try {
      CHQ_Ativar(pModelo, pCfg, pArquivoBemaFiINI);
      pTrabalho(*oZUZiCHQ, oZUZiCHQ->ChequePronto());
    } catch (...) {
      // A failed call leaves no port open either.
      CHQ_Desativar();
      // Without the rethrow, control would fall through to the return of 1 below and a failed
      // operation would count as done.
      throw;
    }
    CHQ_Desativar();
    return 1;
  });
  return r == 1 ? 1 : -1;
}

namespace {

void ExigeChequePosicionado(bool pPronto) {
  if (!pPronto) throw platform::Exception("Cheque não está posicionado na Impressora");
}

}  // namespace

int32_t TVexollCHQWS::CHQ_ImprimeCheque(TZUZiCHQModelo Modelo, const TCfgRemoto& CfgDeviceRemoto,
                                        const platform::AnsiString& ArquivoBemaFiINI,
                                        const platform::AnsiString& Banco, const platform::Decimal& Valor,
                                        const platform::AnsiString& Favorecido, const platform::AnsiString& Cidade,
                                        const platform::AnsiString& Data, const platform::AnsiString& BomPara,
                                        const platform::AnsiString& Observacao) {
  return Executa("CHQ_ImprimeCheque", Modelo, CfgDeviceRemoto, ArquivoBemaFiINI, [&](TZUZiCHQ& chq, bool pronto) {
    ExigeChequePosicionado(pronto);
    if (auto* perto = dynamic_cast<TZUZiCHQPerto*>(&chq.CHQ()))
      perto->SetPreenchimentoCheque(tpcPreenchimentoSimplesComAno4Digitos);
    // All fields are set before ImprimirCheque, so one that is refused, such as bank "1000", stops
    // the call with nothing of the cheque printed.
    chq.SetBanco(Banco);
    // The POS's decimal goes to the printer as it came. A number that is none, or of more
    // significant digits than the store's terminals ever send (more than a double keeps), is no
    // amount for a cheque and is refused here, as it always was.
    Valor.ExigeLegivel();
    if (!Valor.DoubleExato())
      throw platform::Exception("Valor do cheque fora da faixa da impressora: " + Valor.ToString());
    chq.SetValor(Valor);
    chq.SetFavorecido(Favorecido);
    chq.SetCidade(Cidade);
    chq.SetData(core::StrToDateTime(Data));
    chq.SetObservacao(Observacao);
    // A blank BomPara is not parsed and leaves the driver's own date as it is.
    if (!platform::Trim(BomPara).empty()) chq.SetBomPara(core::StrToDateTime(BomPara));
    chq.ImprimirCheque();
    core::RecarregaFormatSettings();
  });
}

int32_t TVexollCHQWS::CHQ_ImprimirLinha(TZUZiCHQModelo Modelo, const TCfgRemoto& CfgDeviceRemoto,
                                        const platform::AnsiString& ArquivoBemaFiINI,
                                        const platform::AnsiString& Linha) {
  return Executa("CHQ_ImprimirLinha", Modelo, CfgDeviceRemoto, ArquivoBemaFiINI, [&](TZUZiCHQ& chq, bool pronto) {
    ExigeChequePosicionado(pronto);
    if (chq.Modelo() != chqSchalter && chq.Modelo() != chqUrano)
      throw platform::Exception(
          "Apenas impressora Urano e Schalter realiza impressão por Linha, para impressão de texto no verso utilize o "
          "método CHQ_ImprimirVerso.");
    // Executa has already activated the printer, so these three calls share one open port; on an
    // inactive component each would open and close it again.
    chq.TravarCheque();
    chq.ImprimirLinha(Linha);
    chq.DestravarCheque();
  });
}

int32_t TVexollCHQWS::CHQ_ImprimirVerso(TZUZiCHQModelo Modelo, const TCfgRemoto& CfgDeviceRemoto,
                                        const platform::AnsiString& ArquivoBemaFiINI,
                                        const platform::AnsiString& Linhas) {
  std::vector<std::string> linhas;
  // Takes one line per turn and drops a single CR before the LF. "A\r\nB\n" gives "A" and "B": i
  // goes 0, 3, 5, and 5 is the size, so the final LF adds no empty line. A blank line in the
  // middle is kept, and an empty text gives no lines.
  for (std::size_t i = 0; i < Linhas.size();) {
    auto fim = Linhas.find('\n', i);
    if (fim == std::string::npos) fim = Linhas.size();
    std::string linha = Linhas.substr(i, fim - i);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(std::move(linha));
    i = fim + 1;
  }
  return Executa("CHQ_ImprimirVerso", Modelo, CfgDeviceRemoto, ArquivoBemaFiINI, [&](TZUZiCHQ& chq, bool pronto) {
    ExigeChequePosicionado(pronto);
    // No TravarCheque here: the driver base locks and unlocks the cheque inside ImprimirVerso.
    chq.ImprimirVerso(linhas);
  });
}

int32_t TVexollCHQWS::CHQ_LeituraCMC7(TZUZiCHQModelo Modelo, const TCfgRemoto& CfgDeviceRemoto,
                                      const platform::AnsiString& ArquivoBemaFiINI, platform::AnsiString& CMC7,
                                      platform::AnsiString& Banco, platform::AnsiString& Agencia,
                                      platform::AnsiString& Conta, platform::AnsiString& Cheque,
                                      platform::AnsiString& Comp) {
  // The fields reach the POS only from a read the whole call confirmed: a refused one (a
  // printer whose answers the driver cannot place, a failed unlock) leaves no account behind.
  platform::AnsiString lidos[6];
  const int32_t r =
      Executa("CHQ_LeituraCMC7", Modelo, CfgDeviceRemoto, ArquivoBemaFiINI, [&](TZUZiCHQ& chq, bool pronto) {
        ExigeChequePosicionado(pronto);
        chq.TravarCheque();
        // BancoLido and its siblings are not in the driver base, so the cast is also the model
        // test. The pointer is good only while the component keeps this driver.
        auto* perto = dynamic_cast<TZUZiCHQPerto*>(&chq.CHQ());
        if (!perto) throw platform::Exception("Apenas impressora PertoCheck lê CMC7");
        lidos[0] = platform::AnsiToUtf8(chq.CMC7());
        lidos[1] = platform::AnsiToUtf8(perto->BancoLido());
        lidos[2] = platform::AnsiToUtf8(perto->AgenciaLida());
        lidos[3] = platform::AnsiToUtf8(perto->ContaLida());
        lidos[4] = platform::AnsiToUtf8(perto->ChequeLido());
        lidos[5] = platform::AnsiToUtf8(perto->CompLida());
        chq.DestravarCheque();
      });
  if (r != 1)
    for (auto& l : lidos) l.clear();
  // Assigned after a failure too, so that text the caller passed in is replaced by empty strings
  // and not taken for a reading.
  CMC7 = lidos[0];
  Banco = lidos[1];
  Agencia = lidos[2];
  Conta = lidos[3];
  Cheque = lidos[4];
  Comp = lidos[5];
  return r;
}

int32_t TVexollCHQWS::CHQ_ChequePronto(TZUZiCHQModelo Modelo, const TCfgRemoto& CfgDeviceRemoto,
                                       const platform::AnsiString& ArquivoBemaFiINI, bool& Buffer) {
  // A missing cheque is an answer here, not an error: Buffer is false and the result 1. When the
  // call fails before the answer, Buffer keeps the caller's value, so the result must be tested
  // first.
  return Executa("CHQ_ChequePronto", Modelo, CfgDeviceRemoto, ArquivoBemaFiINI,
                 [&](TZUZiCHQ&, bool pronto) { Buffer = pronto; });
}

int32_t TVexollCHQWS::CHQ_GetUltimoErro(platform::AnsiString& Buffer) {
  // Bypasses Executa, so it does not wait for a running operation on fOperacao.
  Buffer = UltimoErro();
  return 1;
}

namespace {

// One object for the whole process: its mutex can then serialise all requests, and
// CHQ_GetUltimoErro asks the same object that ran the failed call.
std::shared_ptr<TVexollCHQWS> VexollCHQWSFactory() { return platform::soap::ProcessWide<TVexollCHQWS>(); }

// The names in each string stand in the order of the method's parameters, so a change to a
// signature must be made here too.
VX_SOAP_OPERATIONS(TVexollCHQWS, OperacoesVexollCHQWS) {
  VX_SOAP_OP(CHQ_ImprimeCheque,
             "Modelo, CfgDeviceRemoto, ArquivoBemaFiINI, Banco, Valor, Favorecido, Cidade, Data, BomPara, Observacao");
  VX_SOAP_OP(CHQ_ImprimirLinha, "Modelo, CfgDeviceRemoto, ArquivoBemaFiINI, Linha");
  VX_SOAP_OP(CHQ_ImprimirVerso, "Modelo, CfgDeviceRemoto, ArquivoBemaFiINI, Linhas");
  VX_SOAP_OP(CHQ_LeituraCMC7, "Modelo, CfgDeviceRemoto, ArquivoBemaFiINI, CMC7, Banco, Agencia, Conta, Cheque, Comp");
  VX_SOAP_OP(CHQ_ChequePronto, "Modelo, CfgDeviceRemoto, ArquivoBemaFiINI, Buffer");
  VX_SOAP_OP(CHQ_GetUltimoErro, "Buffer");
}

}  // namespace

void RegistraVexollCHQWS() {
  platform::soap::RegisterInterface<TVexollCHQWS>("IVexollCHQWS", "VXUVexollCHQWSIntf", &VexollCHQWSFactory,
                                                  {&OperacoesVexollCHQWS});
}

}  // namespace vx::devices
