#include <memory>
#include <utility>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "payment/gateways/clidtef/tefd_clidtef.h"
#include "platform/text.h"

namespace vx::payment::gateways {

namespace {
std::vector<std::string> LinhasViaDTEF(const std::string& pTexto) {
  std::vector<std::string> linhas;
  if (pTexto.empty()) return linhas;
  std::string atual;
  for (std::size_t i = 0; i < pTexto.size(); ++i) {
    if (pTexto[i] == '\r' && i + 1 < pTexto.size() && pTexto[i + 1] == '\n') {
      linhas.push_back(atual);
      atual.clear();
      ++i;
    } else {
      atual += pTexto[i];
    }
  }
  linhas.push_back(atual);
  return linhas;
}
}  // namespace

void TZUZiTEFDRespCliDTEF::GravaInformacao(int32_t pCampo, const std::string& pValor) {
  TZUZiInformacao info;
  info.SetAsBinary(pValor);
  Conteudo.GravaInformacao(pCampo, 0, info);
}

void TZUZiTEFDRespCliDTEF::ConteudoToProperty() {
  ValorTotal = 0;
  ImagemComprovante1aVia.clear();
  ImagemComprovante2aVia.clear();
  for (int i = 0; i < Conteudo.Count(); ++i) {
    const TZUZiTEFLinha& linha = Conteudo.Linha(i);
    const TZUZiInformacao& I = linha.Informacao();
    const std::string V = I.AsBinary();
    switch (linha.Identificacao()) {
      case 100: ModalidadePagto = V; break;
      case 101: ModalidadePagtoExtenso = V; break;
      case 102: ModalidadePagtoDescrita = V; break;
      case 105: DataHoraTransacaoComprovante = DataHoraTransacaoHost = I.AsTimeStampSQL(); break;
      case 120: Autenticacao = V; break;
      case 121: ImagemComprovante1aVia = LinhasViaDTEF(V); break;
      case 122: ImagemComprovante2aVia = LinhasViaDTEF(V); break;
      case 123: case 124: break;
      case 125: NumeroRecargaCelular = V; break;
      case 126: ValorRecargaCelular = core::StrToFloat(V); break;
      case 127: CodigoOperadoraCelular = V; break;
      case 128: NomeOperadoraCelular = V; break;
      case 130: Saque = I.AsFloat(); ValorTotal += Saque; break;
      case 131: Instituicao = V; break;
      case 132: CodigoBandeiraPadrao = V; break;
      case 133: CodigoAutorizacaoTransacao = I.AsString(); break;
      case 134: NSU = I.AsString(); break;
      case 135: Desconto = I.AsFloat(); ValorTotal -= Desconto; break;
      case 140: NFCeSAT.CNPJCredenciadora = I.AsString(); break;
      case 158: CodigoRedeAutorizada = V; break;
      case 501: TipoPessoa = I.AsInteger() == 0 ? 'J' : 'F'; break;
      case 502: DocumentoPessoa = V; break;
      case 505: QtdParcelas = I.AsInteger(); break;
      case 506: DataPreDatado = I.AsDate(); break;
      case 527: DataVencimento = I.AsDate(); break;
      case 613: CMC7 = V; Cheque = V.size() > 20 ? V.substr(20, 6) : ""; break;
      case 626: Banco = V; break;
      case 627: Agencia = V; break;
      case 628: AgenciaDC = V; break;
      case 629: Conta = V; break;
      case 630: ContaDC = V; break;
      default: ProcessarTipoInterno(linha); break;
    }
  }
  Parcelas.Clear();
  for (int32_t i = 1; i <= QtdParcelas; ++i)
  {
    auto p = std::make_shared<TZUZiTEFRespParcela>();
    p->Vencimento = Conteudo.LeInformacao(141, i).AsDate();
    p->ValorParcela = Conteudo.LeInformacao(142, i).AsFloat();
    Parcelas.Add(std::move(p));
  }
}

}  // namespace vx::payment::gateways
