/*
 * Turns the DocEmitido element of a transaction into an order with its header, sellers and lines,
 * plus equipment and task for a service order. Both entry points run ProcessaDocEmitido, which
 * fills the header first and then the lines, because each line reads back header values such as
 * the reserve flag and the delivery type. The service-order path then adds the equipment, which
 * copies the delivery address set by the header step, and the task. A cancelled transaction cuts
 * this short after the identification. The XML is not only read: ProcessaVendedores can rewrite
 * its sellers text.
 */
#include "transactions/orcamento_load.h"

#include <string>
#include <vector>

#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "domain/docemitido.h"
#include "domain/parceiros.h"
#include "domain/precos.h"
#include "domain/tarefas.h"
#include "enums/t_enum.h"
#include "transactions/campanha_item.h"
#include "transactions/docemitido_conversoes.h"

namespace vx::transactions {

using domain::Copia;
using domain::TEndereco;
using domain::TOrcamento;
using enums::TEnum;
using platform::Currency;

namespace {

// The words of a text split at blanks and control characters; a part in double quotes is
// one word, without its quotes.
std::vector<std::string> Palavras(const std::string& pTexto) {
  std::vector<std::string> palavras;
  size_t i = 0;
  // The unsigned cast matters: where char is signed, bytes above 127 would be negative and
  // accented letters would split a word.
  const auto separador = [&](size_t k) { return static_cast<unsigned char>(pTexto[k]) <= ' '; };
  while (i < pTexto.size()) {
    if (separador(i)) {
      ++i;
      continue;
    }
    std::string palavra;
    while (i < pTexto.size() && !separador(i)) {
      // Quoted text joins whatever touches it: ab"c d"e gives the single word abc de. A quote with
      // no closing partner takes the rest of the text.
      if (pTexto[i] == '"') {
        const size_t fim = pTexto.find('"', i + 1);
        const size_t ate = fim == std::string::npos ? pTexto.size() : fim;
        palavra += pTexto.substr(i + 1, ate - i - 1);
        i = fim == std::string::npos ? ate : fim + 1;
      } else {
        palavra += pTexto[i++];
      }
    }
    palavras.push_back(std::move(palavra));
  }
  return palavras;
}

// The search resumes after the inserted text, so a replacement that contains pDe does not loop.
// pDe must not be empty, as an empty pattern is found at every position.
std::string SubstituiTodos(std::string pTexto, const std::string& pDe, const std::string& pPara) {
  for (size_t p = pTexto.find(pDe); p != std::string::npos; p = pTexto.find(pDe, p + pPara.size()))
    pTexto.replace(p, pDe.size(), pPara);
  return pTexto;
}

// An address of the order built from the document's key, checkout origin and id.
std::shared_ptr<TEndereco> EnderecoDoPedido(const domain::TParceiro& pParticipante, const std::string& pChave,
                                            const std::string& pLocalInclusao, const std::string& pId) {
  auto e = std::make_shared<TEndereco>(pChave);
  e->SetFilCli(pParticipante.FilCli());
  e->SetCodCli(pParticipante.CodCli());
  auto checkout = std::make_shared<domain::TParceiroChaveCheckout>();
  // Positions 1 to 3 of the checkout origin give the branch and positions 4 to 6 the ECF number,
  // so "001002" splits into "001" and "002".
  checkout->SetFilial(Copia(pLocalInclusao, 1, 3));
  checkout->SetNumeroECF(Copia(pLocalInclusao, 4, 3));
  e->SetChaveAlternativaParceiro(checkout);
  e->SetChaveAlternativaEndereco(Inteiro(pId));
  return e;
}

}  // namespace

TOrcamentoLoadXMLDAO::TOrcamentoLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao,
                                           IXMLDocEmitidoType pXmlDocEmitido, TXMLView pXmlLancamentosFinanceiros)
    : FTransacao(std::move(pTransacao)),
      FXmlDocEmitido(std::move(pXmlDocEmitido)),
      FXmlLancamentosFinanceiros(std::move(pXmlLancamentosFinanceiros)) {}

std::shared_ptr<TOrcamento> TOrcamentoLoadXMLDAO::NewOrcamentoDavOS() {
  const auto os = FXmlDocEmitido.Get_OS();
  // This runs before the status is looked at, so even a cancelled service order needs a model or a
  // situation in its OS.
  if (core::Trim(os.Get_Modelo()).empty() && core::Trim(os.Get_SituacaoChave()).empty())
    throw core::TVexollException("XML da Transação não contém tag OS.");
  auto O = ProcessaDocEmitido();
  O->SetTipoPedido(enums::tpDAVOS);
  // A cancelled order comes back without a delivery address set, and ProcessaEquipamento copies
  // from that address.
  if (O->SituacaoOrc() != enums::TEnumSituacaoOrc_Cancelado) {
    ProcessaEquipamento(*O);
    ProcessaTarefa(*O);
  }
  return O;
}

std::shared_ptr<TOrcamento> TOrcamentoLoadXMLDAO::NewOrcamentoPreVenda() {
  auto O = ProcessaDocEmitido();
  // A pre-sale is kept as a DAV.
  O->SetTipoPedido(enums::tpDAV);
  return O;
}

std::shared_ptr<TOrcamento> TOrcamentoLoadXMLDAO::ProcessaDocEmitido() {
  const domain::TTransacao& T = *FTransacao;
  const IXMLDocEmitidoType& D = FXmlDocEmitido;
  auto O = std::make_shared<TOrcamento>();
  O->SetFilial(T.Filial());
  {
    const auto& t = O->Transacao();
    t->SetChave(T.Chave());
    t->SetFilial(T.Filial());
    t->SetNumeroECF(T.NumeroECF());
    t->SetIdNoServidor(T.IdNoServidor());
  }
  O->SetNumeroPedido("");
  // Below database version 440 the number stays empty. It is set before the cancellation test so
  // that a cancelled order carries it too.
  if (T.VersaoBancoDados() >= 440) {
    O->SetNumeroPedido(D.Get_Numero());
    O->SetNumeroPedidoRE(D.Get_Numero());
  }
  // A cancelled transaction returns with only branch, transaction identification, number and
  // status filled; its lines are not read, so their quantity check cannot raise.
  if (T.Situacao() == "C") {
    O->SetSituacaoOrc(enums::TEnumSituacaoOrc_Cancelado);
    return O;
  }
  O->SetSituacaoOrc(enums::TEnumSituacaoOrc_EmAberto);

  {
    const std::string chave = D.Get_TabelaDePrecosChave();
    const auto& tabela = O->TabelaDePrecosOrc();
    tabela->SetChave(chave);
    tabela->SetFilial(Copia(chave, 1, 3));
    tabela->SetCodigo(domain::TTabelaDePrecosHelper::ExtraiCodigoDaChave(chave));
  }
  O->SetPedidoEm(T.Inicio());
  O->SetDataValidade(T.Inicio());
  O->UsuarioOrc()->SetChave(T.Usuario() ? T.Usuario()->Chave() : std::string());
  O->SetFilialAlocada(T.Filial());
  O->SetTelevendas(Flag(D.Get_Televendas()));

  const auto& P = T.Participante();
  // A participant without FilCli is handed to the order as the object itself; otherwise only its
  // three keys are copied into the order's customer. T must already have its participant here.
  if (P->FilCli().empty()) {
    O->SetObjParceiroCliente(P);
  } else {
    const auto& cliente = O->ParceiroCliente();
    cliente->SetChave(P->Chave());
    cliente->SetFilCli(P->FilCli());
    cliente->SetCodCli(P->CodCli());
  }

  // The participant's first address, when there is one, serves for billing, invoice and delivery
  // alike. Otherwise three separate addresses are built from the document's own keys.
  if (P->EnderecoList()->Count() > 0) {
    const auto& primeiro = P->EnderecoList()->First();
    O->SetObjEnderecoCobranca(primeiro);
    O->SetObjEnderecoFatura(primeiro);
    O->SetObjEnderecoEntrega(primeiro);
  } else {
    O->SetEnderecoCobranca(EnderecoDoPedido(*P, D.Get_EnderecoDeCobrancaChave(),
                                            D.Get_EnderecoDeCobrancaLocalInclusao(), D.Get_EnderecoDeCobrancaId()));
    O->SetEnderecoEntrega(EnderecoDoPedido(*P, D.Get_EnderecoDeEntregaChave(), D.Get_EnderecoDeEntregaLocalInclusao(),
                                           D.Get_EnderecoDeEntregaId()));
    O->SetEnderecoFatura(EnderecoDoPedido(*P, D.Get_EnderecoDeFaturaChave(), D.Get_EnderecoDeFaturaLocalInclusao(),
                                          D.Get_EnderecoDeFaturaId()));
  }

  O->SetValorTotalOrc(Moeda(D.Get_Total()));
  {
    const std::string chave = D.Get_PlanoChave();
    const auto& plano = O->PlanoDePagamento();
    plano->SetChave(chave);
    plano->SetFilial(Copia(chave, 1, 3));
    plano->SetCodigo(Copia(chave, 4, 99));
  }
  O->FinanceiroDom()->SetChave("0");
  O->FinanceiroDom()->SetCodigo(0);
  O->SetDataPrimeiroVencimento(T.Inicio() + 1.0);
  O->SetNumeroParcelas(0);
  O->SetValorDemaisParcelas(Currency());

  // The document's discount, or else its surcharge, compared as numbers: "0", "0.0" or an
  // empty discount is no discount, and the surcharge is then taken.
  const Currency descontos = Moeda(D.Get_Descontos());
  const Currency acrescimo = Moeda(D.Get_Acrescimo());
  // A discount of 5.00 is stored as -5.00, and a surcharge of 2.00 beside it is ignored. With both
  // at zero the setter is not called.
  if (descontos.Raw() != 0)
    O->SetValorDescAcresc(-descontos);
  else if (acrescimo.Raw() != 0)
    O->SetValorDescAcresc(acrescimo);

  O->SetTipoEntrega(TEnum::TipoEntregaFromStr(D.Get_TipoEntrega()));
  O->UsuarioVendedor()->SetChave(D.Get_ChaveVendedor());
  ProcessaVendedores(*O);
  O->SetSituacaoAprovacaoCredito(enums::TEnumAprovacaoCredito_Aprovado);
  O->SetAprovacaoOrcPeloCliente(enums::TEnumAprovacaoOrcPeloCliente_Aprovado);
  O->SetReservaOrc(Flag(D.Get_Reserva()));
  O->SetCodigoIdentificacao(D.Get_CodigoIdentificacao());
  // The accessories of the OS, when not blank, take the place of the document's note; the two are
  // not joined.
  const std::string acessorios = D.Get_OS().Get_Acessorios();
  O->SetObservacaoOrc(core::Trim(acessorios).empty() ? D.Get_Observacao() : acessorios);

  // Must stay after the setters above: a line copies the order's user and branch too, not just its
  // reserve flag and delivery type.
  ProcessaDocEmitidoItens(O);
  return O;
}

void TOrcamentoLoadXMLDAO::ProcessaVendedores(TOrcamento& O) {
  // A reference, not a copy: Set_Vendedores below has to change the loader's own document.
  IXMLDocEmitidoType& D = FXmlDocEmitido;
  std::string vendedores = D.Get_Vendedores();
  if (vendedores.find(" e ") == std::string::npos && vendedores.find(',') == std::string::npos) {
    O.UsuarioVendedor()->SetApelido(vendedores);
    return;
  }
  // The document itself carries the joined names from here on: the issued document read
  // next and the transaction's stored text see them.
  vendedores = SubstituiTodos(vendedores, ",", " e ");
  D.Set_Vendedores(vendedores);
  // With "Ana,Bia e Caio" the text is now "Ana e Bia e Caio": the main seller becomes Ana, and the
  // list below gets Ana, Bia and Caio.
  O.UsuarioVendedor()->SetApelido(core::Trim(vendedores.substr(0, vendedores.find(" e "))));
  auto lista = std::make_shared<core::TVexollList<domain::TUsuario>>();
  // Splitting at blanks means that a nickname containing a blank stays one entry only when it is
  // in double quotes; the joining word "e" is dropped.
  for (const std::string& palavra : Palavras(vendedores)) {
    if (palavra == "e") continue;
    auto u = std::make_shared<domain::TUsuario>();
    u->SetApelido(palavra);
    lista->Add(u);
  }
  O.SetVendedores(lista);
}

void TOrcamentoLoadXMLDAO::ProcessaDocEmitidoItens(const std::shared_ptr<TOrcamento>& O) {
  int posicao = 0;
  for (const auto& item : FXmlDocEmitido.Get_DocEmitidoItens().Lista()) ProcessaDocEmitidoItem(O, item, ++posicao);
}

void TOrcamentoLoadXMLDAO::ProcessaDocEmitidoItem(const std::shared_ptr<TOrcamento>& O, const IXMLDocEmitidoItemType& L,
                                                  int pPosicao) {
  auto I = std::make_shared<domain::TOrcamentoItem>(O, true, false);
  I->SetNumeroItem(Inteiro(L.Get_ItemFiscal()));
  I->SetOrdemItem(pPosicao);
  I->SetQtdItem(Moeda(L.Get_Quantidade()));
  I->SetSituacaoItemOrcamento(O->ReservaOrc() ? enums::soReservado : enums::soEmAberto);
  I->ProdutoServico()->SetChave(L.Get_ProdutoChave());
  I->SetBaseIPI(Moeda(L.Get_BaseIPI()));
  I->SetPercIPI(Moeda(L.Get_AliquotaIPI()));
  I->SetVlrIPI(Moeda(L.Get_ValorIPI()));
  if (const std::string tipo = L.Get_TipoEntrega(); !core::Trim(tipo).empty())
    I->SetTipoEntrega(TEnum::TipoEntregaItemOrcFromStr(tipo));
  else
    I->SetTipoEntrega(TEnum::TipoEntregaItemOrcFromTipoEntrega(O->TipoEntrega()));
  if (const std::string data = L.Get_EntregaData(); !data.empty()) I->SetDataEntrega(DataHora(data));
  // A line can only push the order's forecast later: lines for the 10th and the 12th leave the
  // 12th, in either order.
  if (O->DataPrevisaoEntrega() < I->DataEntrega()) O->SetDataPrevisaoEntrega(I->DataEntrega());
  I->SetvTotalSemDesc(Moeda(L.Get_ValorTotal()));
  // A zero quantity must stop here, before it becomes the divisor of the unit price below; the
  // exception abandons the whole order, not just this line.
  if (I->QtdItem().Raw() == 0) throw core::TVexollException("DAV/OS possui item sem quantidade.");
  const Currency desconto = Moeda(L.Get_Desconto());
  // Discounts are kept negative. A quantity of 2, a total of 100.00 and a discount of 10.00 give
  // -10.00 here, then 90.00 as the total and 45.00 as the unit price. The surcharge is read only
  // when the discount is not above zero.
  I->SetDescAcresc(desconto.Raw() > 0 ? -desconto : Moeda(L.Get_Acrescimo()));
  I->SetvTotal(I->vTotalSemDesc() + I->DescAcresc());
  I->SetvUnitario(DivideMoeda(I->vTotal(), I->QtdItem()));
  const Currency descontoRateado = Moeda(L.Get_DocDescontoRateado());
  // The line's share of the document discount follows the same sign rule but is stored apart:
  // neither vTotal nor the unit price includes it.
  I->SetVlrDescAcrescRateado(descontoRateado.Raw() > 0 ? -descontoRateado : Moeda(L.Get_DocAcrescimoRateado()));
  if (const std::string promocao = L.Get_PromocaoChave(); !promocao.empty()) {
    I->SetPromocao(enums::poPromocional);
    I->ItemVenda()->SetPromocao(std::make_shared<domain::TPromocao>(promocao));
  } else {
    I->SetPromocao(enums::poNaoPromocional);
  }
  I->SetFilialReserva(O->Filial());
  I->Usuario()->SetChave(O->UsuarioOrc()->Chave());
  I->Estoque()->SetChave("0");
  I->Estoque()->SetCodigo(0);
  I->SetObservacao(L.Get_Observacao());
  I->SetBaseICMS(Moeda(L.Get_BaseICMS()));
  I->SetVlrICMS(Moeda(L.Get_ValorICMS()));
  I->SetBaseST(Moeda(L.Get_BaseST()));
  I->SetVlrST(Moeda(L.Get_ValorST()));
  I->SetBaseSTCompra(Moeda(L.Get_BaseSTCompra()));
  I->SetVlrSTCompra(Moeda(L.Get_ValorSTCompra()));
  I->SetMVAVenda(Moeda(L.Get_MVA()));
  I->SetPercICMS(Moeda(L.Get_AliquotaICMS()));
  I->SetPercST(Moeda(L.Get_AliquotaICMS_UFDestino()));
  I->SetRedBaseICMS(Moeda(L.Get_AliquotaReducao()));
  I->SetRedBaseICMSST(Moeda(L.Get_AliquotaReducaoBaseST()));
  I->SetBasePIS(Moeda(L.Get_BasePIS()));
  I->SetBaseCOFINS(Moeda(L.Get_BaseCOFINS()));
  I->SetVlrPIS(Moeda(L.Get_ValorPIS()));
  I->SetVlrCOFINS(Moeda(L.Get_ValorCOFINS()));
  I->SetVlrIRRF(Moeda(L.Get_ValorIRRF()));
  I->SetVlrCSLL(Moeda(L.Get_ValorContribuicaoSocial()));
  I->SetVlrComissao(Moeda(L.Get_ValorComissao()));
  I->SetVlrDespesaOperacional(Moeda(L.Get_DespesaOperacional()));
  I->SetVlrDespOperFixa(Moeda(L.Get_DespesaOperacionalFixa()));
  I->SetVlrLucro(Moeda(L.Get_ValorLucro()));
  I->SetPercLucro(Moeda(L.Get_PercentualLucro()));
  I->SetCustoMarkup(Moeda(L.Get_ValorCustoMarkup()));
  // Warranty is stated once, in the document's OS, so all lines of the order get the same value.
  I->SetCobertoPelaGarantia(Flag(FXmlDocEmitido.Get_OS().Get_Garantia()));
  {
    const auto lista = L.Get_ItensCampanha();
    for (const auto& C : lista.Lista()) {
      const std::string chave = C.Get_CampanhaDescontoChave();
      // An entry without a campaign key is skipped, since the branch and sequence below are cut
      // out of that key.
      if (chave.empty()) continue;
      TCampanhaItemLida c;
      c.CampanhaDescontoChave = chave;
      c.Filial = Copia(chave, 1, 3);
      c.Sequen = Copia(chave, 4, 10);
      c.QuantidadeAtendida = Moeda(C.Get_QuantidadeAtendida()).ToDouble();
      c.SolicitaPermissaoDeDescontoAcimaDoPermitido = Flag(C.Get_SolicitaPermissaoDeDescontoAcimaDoPermitido());
      c.ValorTotalDesconto = Moeda(C.Get_ValorTotalDesconto());
      I->ItensCampanha()->Add(NovaCampanhaItem(c));
    }
  }
  O->Itens()->Add(I);
}

void TOrcamentoLoadXMLDAO::ProcessaEquipamento(TOrcamento& O) {
  const domain::TTransacao& T = *FTransacao;
  const auto os = FXmlDocEmitido.Get_OS();
  const auto& E = O.Equipamento();
  E->SetChave("");
  E->SetFilial(T.Filial());
  E->SetSequen("");
  const auto& entrega = O.EnderecoEntrega();
  // The equipment gets a new address object filled field by field, so a later change to it does
  // not reach the order's delivery address.
  auto endereco = std::make_shared<TEndereco>(entrega->Chave());
  endereco->SetFilCli(entrega->FilCli());
  endereco->SetCodCli(entrega->CodCli());
  endereco->SetCodFil(entrega->CodFil());
  endereco->SetNumEnd(entrega->NumEnd());
  if (const auto& checkout = entrega->ChaveAlternativaParceiro()) {
    auto copia = std::make_shared<domain::TParceiroChaveCheckout>();
    copia->SetFilial(checkout->Filial());
    copia->SetNumeroECF(checkout->NumeroECF());
    endereco->SetChaveAlternativaParceiro(copia);
    endereco->SetChaveAlternativaEndereco(entrega->ChaveAlternativaEndereco());
  }
  E->SetEndereco(endereco);
  E->SetDescricaoEquipamento(os.Get_Modelo());
  E->SetDescricaoMarcaLivre(os.Get_Marca());
  E->SetNumeroSerie(os.Get_NumeroDeSerie());
}

void TOrcamentoLoadXMLDAO::ProcessaTarefa(TOrcamento& O) {
  const domain::TTransacao& T = *FTransacao;
  const auto os = FXmlDocEmitido.Get_OS();
  const auto& K = O.Tarefa();
  K->SetChave("");
  K->SetFilial(T.Filial());
  K->SetSequen("");
  K->UsuarioRegistrador()->SetChave(T.Usuario() ? T.Usuario()->Chave() : std::string());
  K->UsuarioResponsavel()->SetChave(os.Get_ResponsavelChave());
  // Classe2 feeds the module and Classe1 the type, so the two are easy to swap by mistake. Each
  // value is stored twice, as text in the key and as a number in the code.
  K->Modulo()->SetChave(os.Get_Classe2Chave());
  K->Modulo()->SetCodigo(Inteiro(os.Get_Classe2Chave()));
  K->Tipo()->SetChave(os.Get_Classe1Chave());
  K->Tipo()->SetCodigo(Inteiro(os.Get_Classe1Chave()));
  K->SetDataFimProjetada(DataHora(os.Get_PrevisaoDeConclusao()));
  K->SetVersao("0");
  K->Situacao()->SetChave(os.Get_SituacaoChave());
  K->Situacao()->SetCodigo(Inteiro(os.Get_SituacaoChave()));
  K->SetTitulo("Ordem de Serviço");
  K->SetSolicitacao(os.Get_Solicitacao());
  K->SetDocumentacao(os.Get_Solucao());
  K->SetPrioridade(Inteiro(os.Get_Prioridade()));
}

}  // namespace vx::transactions
