/*
 * Turns the lines of a gateway's answer into typed properties and derives what no single line
 * states: receipt copies, instalments, card kind and approval. ConteudoToProperty drives the
 * intpos case: it walks the lines once, offering each to ConverteCampo and then to
 * ProcessarTipoInterno, and afterwards builds the derived values from the counts and flags the
 * walk left. The free functions serve the library gateways, which record their fields as the same
 * kind of lines. ConteudoArquivo and SaldoRestante work on finished answers, for the backup and
 * for the balance of the sale.
 */
#include "payment/gateways/tefd_resp.h"

#include <algorithm>

#include "core/functions.h"
#include "payment/gateways/tef_log.h"
#include "payment/gateways/valor_tef.h"
#include "platform/text.h"

namespace vx::payment::gateways {

void MontaParcelasIguaisTEF(TZUZiTEFResp& pResp, bool pPrimeiraNaDataHost) {
  // Emptied before the count is checked, so a refused count leaves no instalments from an earlier
  // call.
  pResp.Parcelas.Clear();
  const int32_t quantidade = pResp.QtdParcelas;
  // A count no payment can have sizes nothing: the gateway's check refuses that answer.
  if (quantidade <= 0 || quantidade > kMaxParcelasTEF) return;
  const platform::Decimal parcela = ParteTEF(pResp.ValorTotal, quantidade);
  platform::Decimal acumulado = platform::Decimal::DeInteiro(0);
  for (int32_t i = 1; i <= quantidade; ++i) {
    auto p = std::make_shared<TZUZiTEFRespParcela>();
    p->NSUParcela = pResp.NSU;
    // Whole days are added, so the host's time of day stays. With the flag just the first one
    // moves: three instalments fall 0, 60 and 90 days after the host date.
    p->Vencimento = pResp.DataHoraTransacaoHost + (i == 1 && pPrimeiraNaDataHost ? 0.0 : 30.0 * i);
    // The last one absorbs the rounding: 100.00 in 3 gives 33.33, 33.33 and then 100.00 - 66.66 =
    // 33.34.
    p->ValorParcela = i == quantidade ? CentavosTEF(pResp.ValorTotal - acumulado) : parcela;
    acumulado += parcela;
    pResp.Parcelas.Add(std::move(p));
  }
}

bool CampoRepetivelBibliotecaTEF(int32_t pCampo) {
  return pCampo == 141 || pCampo == 142 || (pCampo >= 600 && pCampo <= 607) || (pCampo >= 611 && pCampo <= 624);
}

void GravaCampoBibliotecaTEF(TZUZiTEFArquivo& pConteudo, int32_t pCampo, const std::string& pValor) {
  int32_t sequencia = 0;
  if (CampoRepetivelBibliotecaTEF(pCampo)) {
    // The first free sequence; a field never runs past three digits of sequence.
    sequencia = 1;
    // A sequence holding only blanks counts as free. With 1 and 2 filled the value goes to 3; once
    // 1 to 998 are filled the search stops at 999 and writes there.
    while (sequencia < 999 && !platform::Trim(pConteudo.LeInformacao(pCampo, sequencia).AsString()).empty())
      ++sequencia;
  }
  TZUZiInformacao info;
  info.SetAsBinary(pValor);
  pConteudo.GravaInformacao(pCampo, sequencia, info);
}

namespace {

// A sequence has three digits: no field runs past 999 lines.
constexpr int kMaxSequenciaTEF = 999;

}  // namespace

std::string TiraAspasTEF(std::string s) {
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  // Tested again because a lone quote was erased above, and back() on an empty string is
  // undefined.
  if (!s.empty() && s.back() == '"') s.pop_back();
  return s;
}

std::vector<std::string> LinhasComprovanteTEF(const std::string& pTexto) {
  std::vector<std::string> linhas;
  if (pTexto.empty()) return linhas;
  std::string atual;
  for (std::size_t i = 0; i < pTexto.size(); ++i) {
    const char c = pTexto[i];
    if (c == '\r' || c == '\n') {
      linhas.push_back(atual);
      atual.clear();
      // Skips the LF of a pair, so CR LF is one break; A, CR LF, CR LF, B gives three lines, the
      // middle one empty.
      if (c == '\r' && i + 1 < pTexto.size() && pTexto[i + 1] == '\n') ++i;
    } else {
      atual += c;
    }
  }
  if (!atual.empty()) linhas.push_back(atual);
  return linhas;
}

void TZUZiTEFDResp::SetOrdemPagamento(int32_t pValor) {
  FOrdemPagamento = pValor;
  // Stored as a line too, so an answer read back from disk recovers it through
  // ProcessarTipoInterno.
  Conteudo.GravaInformacao(899, 3, std::to_string(pValor));
}

void TZUZiTEFDResp::SetIndiceFPG_ECF(const std::string& pValor) {
  FIndiceFPG_ECF = pValor;
  Conteudo.GravaInformacao(899, 2, pValor);
}

void TZUZiTEFDResp::Assign(const TZUZiTEFResp& pOrigem) {
  // A source of the plain base type has none of these fields, so this object keeps its own.
  if (const auto* origem = dynamic_cast<const TZUZiTEFDResp*>(&pOrigem); origem && origem != this) {
    TipoGP = origem->TipoGP;
    FOrdemPagamento = origem->FOrdemPagamento;
    FIndiceFPG_ECF = origem->FIndiceFPG_ECF;
  }
  TZUZiTEFResp::Assign(pOrigem);
}

void TZUZiTEFDResp::ProcessarTipoInterno(const TZUZiTEFLinha& pLinha) {
  if (pLinha.Identificacao() == 899 && pLinha.Sequencia() == 2)
    FIndiceFPG_ECF = pLinha.Informacao().AsString();
  else if (pLinha.Identificacao() == 899 && pLinha.Sequencia() == 3)
    FOrdemPagamento = pLinha.Informacao().AsInteger();
  else
    TZUZiTEFResp::ProcessarTipoInterno(pLinha);
}

TZUZiTEFDResp::TComprovanteTEF TZUZiTEFDResp::LinhaComprovante(const TZUZiTEFLinha& pLinha) const {
  const int32_t campo = pLinha.Identificacao();
  // TipoGP must be set beforehand: an answer still at gpNenhum is judged by the intpos codes
  // below, where a library's 121 is no receipt line.
  switch (TipoGP) {
    case gpCliSiTef:
    case gpCliDTEF:
    case gpBanese:
    case gpTicketCar:
      return campo == 121 || campo == 122 ? TComprovanteTEF::Escapado : TComprovanteTEF::Nenhum;
    case gpPayGoWeb:  // full, store, holder's and reduced receipts
      return campo >= 82 && campo <= 85 ? TComprovanteTEF::Escapado : TComprovanteTEF::Nenhum;
    case gpAuttarWeb:
      return (campo >= 7302 && campo <= 7305) || campo == 7384 ? TComprovanteTEF::Escapado
                                                                : TComprovanteTEF::Nenhum;
    case gpVeSPague:
      return platform::StartsWithText(pLinha.Chave(), "transacao_comprovante") ? TComprovanteTEF::Escapado
                                                                               : TComprovanteTEF::Nenhum;
    default: {
      // The intpos receipt (029) and the copies of the clients that send them apart (711,
      // 713, 715 but its holder's name and card digits at 017 and 018).
      const int32_t sequencia = pLinha.Sequencia();
      const bool comprovante = campo == 29 || campo == 711 || campo == 713 ||
                               (campo == 715 && sequencia != 17 && sequencia != 18);
      return comprovante ? TComprovanteTEF::Texto : TComprovanteTEF::Nenhum;
    }
  }
}

TZUZiTEFArquivo TZUZiTEFDResp::ConteudoArquivo() const {
  // The changes go to a copy while the loop runs over the original's lines, so the loop is not
  // disturbed and the answer keeps its full text.
  TZUZiTEFArquivo conteudo = Conteudo;
  for (const std::string& texto : Conteudo.Linhas()) {
    TZUZiTEFLinha linha;
    linha.SetLinha(texto);
    const TComprovanteTEF tipo = LinhaComprovante(linha);
    if (tipo == TComprovanteTEF::Nenhum) continue;
    TZUZiInformacao mascarada;
    // The masker gets the unescaped bytes, and its result is escaped again for storage.
    if (tipo == TComprovanteTEF::Escapado)
      mascarada.SetAsBinary(FiltraCartaoLogTEF(linha.Informacao().AsBinary()));
    else
      mascarada.SetAsString(FiltraCartaoLogTEF(linha.Informacao().AsString()));
    if (mascarada.AsString() != linha.Informacao().AsString()) conteudo.GravaInformacao(linha.Chave(), mascarada);
  }
  return conteudo;
}

void TZUZiTEFDResp::Clear() {
  // TipoGP is not reset here.
  TZUZiTEFResp::Clear();
  FOrdemPagamento = 0;
  FIndiceFPG_ECF.clear();
}

char TZUZiTEFDRespTXT::PrimeiroCaractere(const std::string& pValor) { return pValor.empty() ? ' ' : pValor[0]; }

std::string TZUZiTEFDRespTXT::DocumentoPrefixado(const std::string& pValor) {
  // Characters 2 and 3 give the length of the document that starts at 4: "CD03ABCZ" yields "ABC".
  // A text of four characters or fewer yields an empty one.
  const int tamanho = DecimalTEF(pValor.size() >= 4 ? pValor.substr(2, 2) : "", 2);
  return pValor.size() > 4 ? pValor.substr(4, std::size_t(std::max(tamanho, 0))) : "";
}

void TZUZiTEFDRespTXT::LeTipoParcelamento(const TZUZiInformacao& pInfo) {
  TipoParcelamento = pInfo.AsInteger();
  // DefineTipoCartao runs later and overrides this with parcADM for transaction type 40.
  ParceladoPor = TipoParcelamento == 0 ? parcLoja : TipoParcelamento == 1 ? parcADM : parcNenhum;
}

void TZUZiTEFDRespTXT::LeCartaoBIN(const TZUZiInformacao& pInfo) {
  const std::string valor = platform::Trim(pInfo.AsString());
  // Takes the first six characters as BIN and the four from index 7 as the last digits, skipping
  // index 6: "123456*7890" gives 123456 and 7890.
  NFCeSAT.UltimosQuatroDigitos = valor.size() > 7 ? valor.substr(7, 4) : "";
  BIN = valor.substr(0, 6);
}

void TZUZiTEFDRespTXT::ConteudoToProperty() {
  // Codes 022 and 023 each add their part to this, so without the reset a second conversion would
  // add the date twice.
  DataHoraTransacaoComprovante = 0;
  ImagemComprovante1aVia.clear();
  ImagemComprovante2aVia.clear();
  FTemParcelas = false;
  for (int i = 0; i < Conteudo.Count(); ++i) {
    const TZUZiTEFLinha& linha = Conteudo.Linha(i);
    // The table goes first: a code it knows never reaches ProcessarTipoInterno, so an override
    // there works only for codes outside the table.
    if (!ConverteCampo(linha)) ProcessarTipoInterno(linha);
  }
  // From here on the steps need the whole walk done, since the counts and the lines they govern
  // may come in any order.
  MontaComprovantes();
  Confirmar = QtdLinhasComprovante > 0;
  Sucesso = StatusTransacao == "0";
  MontaParcelas();
  DefineTipoCartao();
}

void TZUZiTEFDRespTXT::MontaComprovantes() {
  if (QtdLinhasComprovante <= 0) return;
  const int linhas = std::min(QtdLinhasComprovante, kMaxSequenciaTEF);
  for (int n = 1; n <= linhas; ++n) ImagemComprovante1aVia.push_back(TiraAspasTEF(LeInformacao(29, n).AsString()));
  for (int n = linhas + 1; n <= kMaxSequenciaTEF && Conteudo.AchaLinha(29, n) >= 0; ++n)
    ImagemComprovante2aVia.push_back(TiraAspasTEF(platform::Trim(LeInformacao(29, n).AsString())));
  if (ImagemComprovante2aVia.empty()) ImagemComprovante2aVia = ImagemComprovante1aVia;
}

void TZUZiTEFDRespTXT::MontaParcelas() {
  Parcelas.Clear();
  // A count in QtdParcelas is not enough: at least one 019 line must have come.
  if (!FTemParcelas) return;
  for (int n = 1; n <= std::min(QtdParcelas, kMaxSequenciaTEF); ++n) {
    auto parcela = std::make_shared<TZUZiTEFRespParcela>();
    parcela->Vencimento = LeInformacao(19, n).AsDate();
    parcela->ValorParcela = LeInformacao(20, n).AsValor();
    parcela->NSUParcela = LeInformacao(21, n).AsString();
    Parcelas.Add(std::move(parcela));
  }
}

void TZUZiTEFDRespTXT::DefineTipoCartao() {
  const int t = TipoTransacao;
  // Type 40 counts as debit although it is paid in instalments.
  Debito = (t >= 20 && t <= 25) || t == 40;
  Credito = t >= 10 && t <= 12;
  switch (t) {
    case 10:
    case 20:
    case 23:
      TipoOperacao = opAvista;
      break;
    case 11:
    case 12:
    case 22:
      TipoOperacao = opParcelado;
      break;
    case 21:
    case 24:
    case 25:
      TipoOperacao = opPreDatado;
      // The walk already set this from the last 024 line of any sequence; for these types sequence
      // 0 decides.
      DataPreDatado = LeInformacao(24, 0).AsDate();
      break;
    case 40:
      TipoOperacao = opParcelado;
      ParceladoPor = parcADM;
      break;
    default:
      TipoOperacao = opOutras;
      break;
  }
}

bool TZUZiTEFDRespTXT::GetTransacaoAprovada() const {
  const std::string status = platform::Trim(StatusTransacao);
  int64_t numero = 0;
  // Compared as a number, so "000" is approved just like "0".
  if (core::TryDecimalToInt64(status, numero)) return numero == 0;
  return platform::SameText(status, "P1");
}

platform::Decimal TZUZiTEFDRespostasPendentes::SaldoRestante() const {
  platform::Decimal soma = platform::Decimal::DeInteiro(0);
  for (int i = 0; i < Count(); ++i)
    if (const auto* resp = dynamic_cast<const TZUZiTEFDResp*>(Objects(i).get()); resp && resp->OrdemPagamento() == 0)
      soma = soma + resp->ValorTotal - resp->Saque +
             resp->Desconto;
  return CentavosTEF(SaldoAPagar - CentavosTEF(soma));
}

}  // namespace vx::payment::gateways
