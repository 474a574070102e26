/*
 * Turns the agent's named answer parameters into the answer's fields, in two separate steps.
 * GravaInformacao stores one parameter as a content line, and ConteudoToProperty later walks the
 * stored lines and fills the fields from them. Since the second step reads nothing but the
 * content, an answer reloaded from a backup gives the same fields as one just received. Amounts go
 * through LeValorReaisTEF, dates and lists through the helpers of TZUZiTEFDVeSPagueCmd.
 */
#include <memory>

#include "core/functions.h"
#include "payment/gateways/vespague/resp_vespague.h"
#include "payment/gateways/valor_tef.h"
#include "payment/gateways/vespague/vespague_cmd.h"
#include "platform/text.h"

namespace vx::payment::gateways {

namespace {

// A receipt as the agent sends it: lines broken by LF (CR LF taken as one break).
std::vector<std::string> LinhasComprovanteVS(const std::string& pTexto) {
  // Empty text gives no lines, while a text that ends in LF gives a last empty line: "A\r\nB\n"
  // becomes "A", "B" and "".
  std::vector<std::string> linhas;
  if (pTexto.empty()) return linhas;
  std::size_t inicio = 0;
  for (;;) {
    const auto fim = pTexto.find('\n', inicio);
    std::string linha = pTexto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(std::move(linha));
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return linhas;
}

}  // namespace

void TZUZiTEFDRespVeSPague::GravaInformacao(const std::string& pPalavraChave, const std::string& pInformacao) {
  TZUZiInformacao info;
  // Answers are saved whole to backup files: a card number never enters one in full.
  info.SetAsBinary(platform::SameText(pPalavraChave, "transacao_cartao_numero") ? MascaraNumeroCartao(pInformacao)
                                                                                : pInformacao);
  Conteudo.GravaInformacao(pPalavraChave, info);
}

// Names are compared in lower case, so the case the agent uses does not matter. Only the total and
// the two receipt copies are reset here; another field keeps its earlier value when its line is
// absent.
void TZUZiTEFDRespVeSPague::ConteudoToProperty() {
  ValorTotal = platform::Decimal::DeInteiro(0);
  ImagemComprovante1aVia.clear();
  ImagemComprovante2aVia.clear();
  // The two instalment lists are only kept during the walk, because they can be paired only once
  // both lines have been met, in whichever order they come.
  std::string valoresParcelas, vencimentosParcelas;
  bool temValores = false, temVencimentos = false;
  for (int i = 0; i < Conteudo.Count(); ++i) {
    const TZUZiTEFLinha& linha = Conteudo.Linha(i);
    const std::string chave = platform::LowerAscii(linha.Chave());
    const std::string armazenado = linha.Informacao().AsString();
    const std::string V = linha.Informacao().AsBinary();
    if (chave == "transacao_administradora") {
      NFCeSAT.Bandeira = NomeAdministradora = Rede = armazenado;
    } else if (chave == "transacao_autorizacao") {
      NFCeSAT.Autorizacao = CodigoAutorizacaoTransacao = armazenado;
    } else if (chave == "transacao_codigo_vespague" || chave == "transacao_codigo_vspague") {
      NumeroLoteTransacao = Decimal64TEF(armazenado, 0);
    } else if (chave == "transacao_comprovante_1via") {
      ImagemComprovante1aVia = LinhasComprovanteVS(V);
    } else if (chave == "transacao_comprovante_2via") {
      ImagemComprovante2aVia = LinhasComprovanteVS(V);
    } else if (chave == "transacao_comprovante_resumido") {
    } else if (chave == "transacao_data") {
      DataHoraTransacaoComprovante = TZUZiTEFDVeSPagueCmd::LeDataHora(V);
    } else if (chave == "transacao_financiado") {
      // Only "estabelecimento" gives 0; another text, even an empty one, gives 1.
      TipoParcelamento = platform::LowerAscii(V) == "estabelecimento" ? 0 : 1;
    } else if (chave == "transacao_nsu") {
      NSU = armazenado;
    } else if (chave == "transacao_pagamento") {
      ModalidadePagto = V;
    } else if (chave == "transacao_parcela") {
      QtdParcelas = DecimalTEF(armazenado, 0);
    } else if (chave == "transacao_parcela_valor") {
      valoresParcelas = V;
      temValores = true;
    } else if (chave == "transacao_parcela_vencimento") {
      vencimentosParcelas = V;
      temVencimentos = true;
    } else if (chave == "transacao_produto") {
      ModalidadePagtoDescrita = armazenado;
    } else if (chave == "transacao_tipo_cartao") {
      const std::string tipo = platform::LowerAscii(V);
      // A type that is neither debit nor credit gets 10 like credit, but leaves both flags false.
      TipoTransacao = tipo == "debito" ? 20 : 10;
      Debito = tipo == "debito";
      Credito = tipo == "credito";
    } else if (chave == "transacao_valor") {
      ValorTotal = LeValorReaisTEF(V);
    } else if (chave == "transacao_valor_ajuste") {
      // The adjustment is the one amount read with a sign: "-5,00" gives -5.00 here, while the
      // other amounts would come back unreadable from such a text.
      Desconto = LeValorReaisTEF(V, true);
    } else if (chave == "transacao_valor_saque") {
      Saque = LeValorReaisTEF(V);
    } else if (chave == "transacao_valor_taxa_embarque" || chave == "transacao_valor_taxa_servico") {
    } else if (chave == "transacao_vencimento") {
      DataVencimento = TZUZiTEFDVeSPagueCmd::LeDataHora(V);
    } else if (linha.Identificacao() == 27 && linha.Sequencia() == 0) {
      // This line has no agent name. The gateway writes it as "transaction|sequence", or blank
      // when there is nothing left to confirm.
      Finalizacao = V;
    } else if (chave == "estabelecimento") {
      Estabelecimento = armazenado;
    } else if (chave == "transacao_rede_cnpj") {
      NFCeSAT.CNPJCredenciadora = armazenado;
    } else if (chave == "transacao_cartao_numero") {
      NFCeSAT.UltimosQuatroDigitos = armazenado;
    } else {
      ProcessarTipoInterno(linha);
    }
  }
  // The gateway takes a count of zero as "no receipt to print", so the second copy is counted when
  // the first is missing.
  QtdLinhasComprovante = static_cast<int32_t>(
      ImagemComprovante1aVia.empty() ? ImagemComprovante2aVia.size() : ImagemComprovante1aVia.size());
  if (temValores && temVencimentos) {
    // Old instalments go before the sizes are compared, so lists of different lengths leave none
    // instead of wrongly paired ones. Three values with three due dates give two instalments, from
    // items 1 and 2.
    Parcelas.Clear();
    const auto valores = TZUZiTEFDVeSPagueCmd::DivideLista(valoresParcelas);
    const auto vencimentos = TZUZiTEFDVeSPagueCmd::DivideLista(vencimentosParcelas);
    // The first item of each list stands for the whole, not an instalment.
    if (valores.size() == vencimentos.size())
      for (std::size_t i = 1; i < valores.size(); ++i) {
        auto parcela = std::make_shared<TZUZiTEFRespParcela>();
        parcela->Vencimento = TZUZiTEFDVeSPagueCmd::LeDataHora(vencimentos[i]);
        parcela->ValorParcela = LeValorReaisTEF(valores[i]);
        Parcelas.Add(parcela);
      }
  }
}

}  // namespace vx::payment::gateways
