/*
 * Adapts the intpos file exchange to the PayGo client. The gateway settles the folders before the
 * base class initialises, states the automation's capabilities and marks outgoing requests. The
 * constructor installs the response class, which masks the card number in the stored answer and
 * then copies network and card fields into the properties used for the invoice, leaving other
 * identifiers to the base class.
 */
#include "payment/gateways/paygo/tefd_paygo.h"

#include <filesystem>
#include <system_error>

#include "core/system_helpers.h"
#include "payment/gateways/paygo/paygo_redes.h"
#include "payment/gateways/tef_resp.h"
#include "payment/tefd.h"
#include "platform/text.h"

namespace vx::payment::gateways::paygo {

namespace {

bool PastaPayGoExiste(const char* pPastaWindows) {
  std::error_code erro;
  // The error_code overload reports a missing or unreadable folder as false instead of throwing.
  return std::filesystem::is_directory(core::CaminhoWindows(pPastaWindows), erro);
}

}  // namespace

TZUZiTEFDPayGo::TZUZiTEFDPayGo(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo)
    : TZUZiTEFDDialScopeGetcard(pTEFD, pInfo) {
  SetResp(std::make_shared<TZUZiTEFDRespPayGo>());
  SetTipo(pInfo.Tipo);
}

void TZUZiTEFDPayGo::Inicializar() {
  if (fpInicializado) return;
  // A machine with only the dial client's folders gets its files.
  const bool padrao = ArqReq() == core::CaminhoWindows("C:\\PAYGO\\REQ\\intpos.001");
  // Paths move to the dial client's folders only while the request path is still the default one,
  // so a configured path stays as it is.
  if (padrao && !PastaPayGoExiste("C:\\PAYGO\\REQ") && PastaPayGoExiste("C:\\TEF_DIAL\\req")) {
    SetArqReq("C:\\TEF_DIAL\\req\\intpos.001");
    SetArqResp("C:\\TEF_DIAL\\resp\\intpos.001");
    SetArqSTS("C:\\TEF_DIAL\\resp\\intpos.sts");
    SetArqTemp("C:\\TEF_DIAL\\req\\intpos.tmp");
    SetGPExeName("C:\\TEF_DIAL\\tef_dial.exe");
  } else if (padrao) {
    // With no client installed the request is still written, so the client counts as not
    // answering rather than the file as unwritable.
    std::error_code erro;
    for (const std::string& arquivo : {ArqTemp(), ArqResp()})
      std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path(), erro);
  }
  TZUZiTEFDDialScopeGetcard::Inicializar();
}

int TZUZiTEFDPayGo::Capacidades() const {
  const TZUZiTEFD& tefd = TEFD();
  // With AutoEfetuarPagamento on, neither optional capability is declared. Otherwise they add up:
  // with both flags set the base value grows by 96 + 128 = 224.
  if (tefd.AutoEfetuarPagamento()) return 4 + TZUZiTEFDDialScopeGetcard::Capacidades();
  return TZUZiTEFDDialScopeGetcard::Capacidades() + (SuportaReajusteValor ? 96 : 0) + (SuportaNSUEstendido ? 128 : 0);
}

void TZUZiTEFDPayGo::FinalizarRequisicao() {
  VerificarIniciouRequisicao();
  const std::string& cabecalho = Req().Header();
  // This is a substring search, and find returns 0 for an empty string, so an empty header has to
  // be ruled out first.
  if (!cabecalho.empty() && std::string_view("CRT,ADM,CNC").find(cabecalho) != std::string_view::npos)
    Req().GravaInformacao(725, 0, "ZUZiTEFDPayGo 1.0.2");
  TZUZiTEFDDialScopeGetcard::FinalizarRequisicao();
}

void TZUZiTEFDRespPayGo::ConteudoToProperty() {
  // The card number is masked as it arrives: the content is what backups and the log keep.
  if (Conteudo.AchaLinha(740, 0) >= 0) {
    const std::string numero = Conteudo.LeInformacao(740, 0).AsString();
    const std::string mascarado = MascaraNumeroCartao(numero);
    if (mascarado != numero) Conteudo.GravaInformacao(740, 0, mascarado);
  }
  // Runs after the masking, so what the base class takes from the content is already masked.
  TZUZiTEFDRespScopeGetcard::ConteudoToProperty();
}

void TZUZiTEFDRespPayGo::ProcessarTipoInterno(const TZUZiTEFLinha& pLinha) {
  const TZUZiInformacao& I = pLinha.Informacao();
  switch (pLinha.Identificacao()) {
    case 739: {
      CodigoRedeAutorizada = I.AsString();
      // The code as received stands unless it is a positive number with a row in the table; then
      // the row's SAT code replaces it, padded to three digits, so 5 becomes "005".
      NFCeSAT.CodCredenciadora = I.AsString();
      int32_t codigo = 0;
      if ((codigo = DecimalTEF(I.AsString(), 0)) > 0) {
        if (const auto rede = TabelaRedes().Find(codigo)) {
          NFCeSAT.Bandeira = rede->NomeTrad;
          NFCeSAT.CNPJCredenciadora = rede->CNPJ;
          std::string cod = std::to_string(rede->CodSATCFe);
          if (cod.size() < 3) cod.insert(0, 3 - cod.size(), '0');
          NFCeSAT.CodCredenciadora = cod;
        }
      }
      break;
    }
    case 740: {
      BIN = I.AsString();
      NFCeSAT.UltimosQuatroDigitos = BIN.size() > 4 ? BIN.substr(BIN.size() - 4) : BIN;
      break;
    }
    case 741: NFCeSAT.DonoCartao = I.AsString(); break;
    case 747: NFCeSAT.DataExpiracao = I.AsString(); break;
    // Identifiers 739 and 748 both write Bandeira, so the line processed later decides its value.
    case 748:
      NomeAdministradora = I.AsString();
      NFCeSAT.Bandeira = I.AsString();
      break;
    default: TZUZiTEFDRespScopeGetcard::ProcessarTipoInterno(pLinha);
  }
}

}  // namespace vx::payment::gateways::paygo
