#pragma once
// The card payment service as the POS drives it in the gateway tests: the program folder in
// a folder of the test, the operator scripted through the operator seam (menus and fields
// cancelled, questions answered Yes, unless a test says otherwise) and a loopback POS taking
// the notifications.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/operador.h"
#include "core/settings/paths.h"
#include "payment/resultado_modal.h"
#include "payment/service/janelas_tef.h"
#include "payment/service/vexoll_tef_ws.h"
#include "payment/valor_pdv_teste.h"
#include "support/callback_listener.h"
#include "support/test_support.h"

namespace vx::payment {

// What the scripted operator does with each window it is shown, and what it was shown.
struct OperadorTEFTeste {
  std::function<int(TfrmMenuTEF&)> Menu = [](TfrmMenuTEF&) { return int(mrCancel); };
  std::function<int(TFrmObtemCampoTEF&)> Campo = [](TFrmObtemCampoTEF&) { return int(mrCancel); };
  std::function<int(const std::string&)> Mensagem = [](const std::string&) { return int(mrYes); };
  std::vector<std::string> Mensagens, Campos;
};

class ServicoTEFTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetProgramFolderForTesting(pasta.Path());
    core::OperadorJanela().Set([this](core::IJanelaOperador& janela) -> int {
      if (auto* menu = dynamic_cast<TfrmMenuTEF*>(&janela)) return operador.Menu(*menu);
      if (auto* campo = dynamic_cast<TFrmObtemCampoTEF*>(&janela)) {
        operador.Campos.push_back(campo->Titulo());
        return operador.Campo(*campo);
      }
      auto& mensagem = dynamic_cast<TfrmExibeMensagemTEF&>(janela);
      operador.Mensagens.push_back(mensagem.Mensagem());
      return operador.Mensagem(mensagem.Mensagem());
    });
    servico = std::make_unique<TVexollTEFWS>();
  }
  void TearDown() override {
    servico.reset();
    core::OperadorJanela().Reset();
    core::SetProgramFolderForTesting("");
  }
  std::string UltimoErro() {
    platform::AnsiString erro;
    servico->TEF_GetUltimoErro(erro);
    return erro;
  }
  // The bodies the POS received.
  std::vector<std::string> Corpos() {
    std::vector<std::string> corpos;
    for (const auto& p : pos.Posts()) corpos.push_back(p.Body);
    return corpos;
  }

  test::TempDir drive, pasta;
  test::ScopedEnv unidade{"VEXOLL_UNIDADE_C", drive.Path()};
  test::CallbackListener pos;
  OperadorTEFTeste operador;
  std::unique_ptr<TVexollTEFWS> servico;
};

}  // namespace vx::payment
