/*
 * Turns a loaded fiscal document or a list of transactions into indented JSON text. The two public
 * functions at the end each create one Escritor, pass it by reference through the helpers and
 * return the text it has gathered. Texto overloads turn single values into tokens, Escritor adds
 * names, commas and indentation, and the helper templates decide what an absent link or list looks
 * like. Documents go through dedicated functions such as Item and Endereco, while transaction
 * records go through Escreve overloads chosen by type at compile time. Each Abre needs its Fecha,
 * because the nesting stack in Escritor drives both separators and indentation.
 */
#include "transactions/registros_json.h"

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "domain/caixa.h"
#include "domain/frete.h"
#include "domain/pagamentos.h"
#include "domain/parceiros.h"
#include "domain/precos.h"
#include "domain/recebimentos.h"
#include "domain/tarefas.h"
#include "domain/transacao.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"
#include "platform/datetime.h"
#include "transactions/campanha_item.h"

namespace vx::transactions::teste {
namespace {

using platform::Currency;
using platform::TDateTime;

// Puts a backslash before each quote and backslash so that neither ends the string early: a"b
// comes out as "a\"b". Other characters are copied unchanged.
std::string Aspas(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + "\"";
}

std::string Texto(const std::string& v) { return Aspas(v); }
// Needed for literals such as "NFe": without this overload a pointer would convert to bool in
// preference to std::string, and the output would read true.
std::string Texto(const char* v) { return Aspas(v); }
// bool is also an integral type, but a non-template function wins over the template below on an
// equal match, so flags read true or false instead of 1 or 0.
std::string Texto(bool v) { return v ? "true" : "false"; }
// Amounts are quoted, so they stand apart from a double, which is written as a bare number.
std::string Texto(Currency v) { return Aspas(v.ToString()); }
// A date shows just what FormatDateTimeBR prints, so two values that format alike give the same
// text.
std::string Texto(TDateTime v) { return Aspas(platform::FormatDateTimeBR(v)); }
// Fixed notation with ten decimals, so 0.1 becomes 0.1000000000 and 2 becomes 2.0000000000.
// Differences too small for the tenth decimal do not show.
std::string Texto(double v) {
  char b[64];
  // The size argument stops snprintf from writing past the buffer, whatever the magnitude of v.
  std::snprintf(b, sizeof b, "%.10f", v);
  return b;
}
// The constraint leaves enumerations and class types to the other overloads. A plain char counts
// as integral too, so 'A' is written as 65.
template <class I>
requires std::is_integral_v<I> std::string Texto(I v) { return std::to_string(v); }
// An enumeration that has a name table is written as its quoted name, and one without as a bare
// number. The requires test runs at compile time, so EnumInfo need not offer kIdentifiers for each
// enumeration.
template <class E>
requires std::is_enum_v<E> std::string Texto(E v) {
  // Enumerations of the records themselves have no name table: their number.
  if constexpr (requires { enums::EnumInfo<E>::kIdentifiers; }) {
    // kIdentifiers and kNames are read as parallel tables: the position of the value in the first
    // picks the name in the second, so both must keep the same order. If a value is listed twice,
    // its first name is used.
    const auto& ids = enums::EnumInfo<E>::kIdentifiers;
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == v) return Aspas(std::string(enums::EnumInfo<E>::kNames[i]));
  }
  // Also reached when a table exists but does not hold the value, so an unknown value still shows
  // up as its number.
  return std::to_string(static_cast<long long>(v));
}

// Writes nested objects and arrays with one member per line.
class Escritor {
 public:
  // The header line is written before the new level is pushed, so it gets the parent's indentation
  // and comma. An empty pNome leaves the name out, which is the form for array elements and for
  // the root.
  void Abre(const std::string& pNome, char pAbre = '{') {
    Linha((pNome.empty() ? std::string() : Aspas(pNome) + ": ") + pAbre);
    FPrimeiro.push_back(true);
  }
  // pFecha has to match the character given to Abre, as nothing here checks it. An empty container
  // comes out as its two brackets on separate lines.
  void Fecha(char pFecha = '}') {
    // Popping first puts the closing bracket at the parent's indentation. The stack must not be
    // empty here, so a Fecha without an open level is not allowed. The parent's flag needs no
    // change, since Abre already cleared it.
    FPrimeiro.pop_back();
    FTexto += "\n" + std::string(2 * FPrimeiro.size(), ' ') + pFecha;
  }
  template <class V>
  void Campo(const std::string& pNome, const V& pValor) {
    // The overload of Texto is picked from the static type of pValor, so a change in an accessor's
    // return type can change the form of its value, for example from a number to a quoted string.
    Linha(Aspas(pNome) + ": " + Texto(pValor));
  }
  void Nulo(const std::string& pNome) { Linha(Aspas(pNome) + ": null"); }
  // Nulo would write a name, which an array element cannot have.
  void ValorNulo() { Linha("null"); }
  // An element of an array.
  template <class V>
  void Valor(const V& pValor) {
    Linha(Texto(pValor));
  }
  // Adds the final newline to a copy and closes nothing, so it belongs after the last Fecha.
  std::string Resultado() const { return FTexto + "\n"; }

 private:
  // The separator goes in front of a line, never after it, so no trailing comma can appear. With
  // one level open, the first member adds a newline and two spaces, and the next one adds a comma,
  // a newline and two spaces. With no level open nothing is put in front, which suits the single
  // root.
  void Linha(const std::string& pLinha) {
    if (!FPrimeiro.empty()) {
      FTexto += FPrimeiro.back() ? "\n" : ",\n";
      FPrimeiro.back() = false;
    }
    // Two spaces for each open level: inside an array that sits in the root object the stack holds
    // two flags, so the line starts with four spaces.
    FTexto += std::string(2 * FPrimeiro.size(), ' ') + pLinha;
  }
  // Text written so far. It is only appended to.
  std::string FTexto;
  // One flag per open object or array, innermost last, true until that level gets its first line.
  // Its size is also the nesting depth.
  std::vector<bool> FPrimeiro;
};

// The stored totals, which the document's own readers replace with sums over the items.
struct Guardados : domain::TDocEmitido {
  // Taking the address through the derived class is what gives access to a protected field of the
  // base. The resulting pointer belongs to the class that declares the field, so it can be applied
  // to a plain TDocEmitido without a cast, and no Guardados object is needed.
  static constexpr auto TotalItens() { return &Guardados::FTotalItens; }
  static constexpr auto TotalDocumento() { return &Guardados::FTotalDocumento; }
};

// Writes the accessor's own name as the member name, so renaming an accessor also changes the
// output. It expects an Escritor called e in scope, which is why lambdas that use it must capture
// e. Because it adds the call parentheses, it does not work for plain data fields.
#define J(obj, prop) e.Campo(#prop, (obj).prop())

// A linked record: null when absent, else an object whose members pCorpo writes.
template <class P, class F>
void Objeto(Escritor& e, const std::string& pNome, const P& pRegistro, F pCorpo) {
  // Returning before Abre keeps the nesting stack balanced, and the null still takes the place of
  // the member.
  if (!pRegistro) return e.Nulo(pNome);
  e.Abre(pNome);
  pCorpo(*pRegistro);
  e.Fecha();
}

// A linked list: null when absent, else an array whose present entries pCorpo writes (it is
// given the entry's pointer) and whose absent ones are null.
template <class L, class F>
void Lista(Escritor& e, const std::string& pNome, const L& pLista, F pCorpo) {
  // A null list and an empty one stay distinguishable: the first gives null, the second an empty
  // pair of brackets.
  if (!pLista) return e.Nulo(pNome);
  e.Abre(pNome, '[');
  // Each pCorpo writes its own element, either through Valor or through an Abre with an empty name
  // and its Fecha. A pCorpo that returns without writing leaves no trace of that entry in the
  // array.
  for (const auto& r : *pLista)
    if (r)
      pCorpo(r);
    else
      e.ValorNulo();
  e.Fecha(']');
}

// One member of a linked record written beside its owner's ("Vendedor.Nome"): null when the
// record is absent.
template <class P, class F>
void Membro(Escritor& e, const std::string& pNome, const P& pRegistro, F pValor) {
  // The dotted name is one flat member name, not a nested object. pValor is called only when the
  // record exists, so it may use its argument without a test.
  if (!pRegistro) return e.Nulo(pNome);
  e.Campo(pNome, pValor(*pRegistro));
}

// The member name is fixed here, unlike in the other record writers, because Endereco is its one
// caller.
void Checkout(Escritor& e, const std::shared_ptr<domain::TParceiroChaveCheckout>& c) {
  if (!c) return e.Nulo("ChaveAlternativaParceiro");
  e.Abre("ChaveAlternativaParceiro");
  J(*c, Filial);
  J(*c, NumeroECF);
  J(*c, Chave);
  e.Fecha();
}

// Used both for a named member and, with an empty name, for an element of a partner's address
// list. The order of these calls is the order of the members in the text.
void Endereco(Escritor& e, const std::string& nome, const std::shared_ptr<domain::TEndereco>& a) {
  if (!a) return e.Nulo(nome);
  e.Abre(nome);
  e.Campo("Chave", a->Chave());
  J(*a, CodFil);
  J(*a, NumEnd);
  J(*a, FilCli);
  J(*a, CodCli);
  J(*a, Documento);
  J(*a, Documento2);
  J(*a, Logradouro);
  J(*a, Numero);
  J(*a, Comple);
  J(*a, Bairro);
  J(*a, CodIbg);
  J(*a, Cidade);
  J(*a, SiglaUF);
  J(*a, CEP);
  J(*a, CodPai);
  J(*a, Pais);
  J(*a, Telefone);
  J(*a, InsMun);
  J(*a, NomeRecebedor);
  J(*a, ChaveAlternativaEndereco);
  Checkout(e, a->ChaveAlternativaParceiro());
  e.Fecha();
}

// The long form of a partner, with its addresses, used for documents. Transaction records get the
// shorter form from EscreveVinculo.
void Parceiro(Escritor& e, const std::string& nome, const std::shared_ptr<domain::TParceiro>& p) {
  if (!p) return e.Nulo(nome);
  e.Abre(nome);
  e.Campo("Chave", p->Chave());
  J(*p, FilCli);
  J(*p, CodCli);
  J(*p, TipoPessoa);
  J(*p, Documento);
  J(*p, RazaoSocial);
  J(*p, NomeFantasia);
  e.Campo("Documento2", p->Documento2());
  J(*p, InscricaoEstadual);
  J(*p, CNAE);
  J(*p, RegimeTributario);
  // The empty name is fine because Lista hands over present entries only, so the null branch in
  // Endereco, which would write an empty member name, is not reached from here.
  Lista(e, "EnderecoList", p->EnderecoList(), [&](const auto& a) { Endereco(e, "", a); });
  e.Fecha();
}

// Reduces a link to the key of its target, so the linked record is not expanded. Pointers to
// derived classes convert to the base pointer on the call, so a record passed here must derive
// from TVexollObject.
void Chave(Escritor& e, const std::string& nome, const std::shared_ptr<core::TVexollObject>& r) {
  if (!r) return e.Nulo(nome);
  e.Campo(nome, r->Chave());
}

// Writes one array element for a document item. Values are read straight from the accessors with
// no calculation here, so a total that disagrees with its parts is shown as it is.
void Item(Escritor& e, const domain::TDocEmitidoItem& I) {
  e.Abre("");
  e.Campo("Chave", I.Chave());
  J(I, SitKit);
  J(I, NumeroItemFiscal);
  J(I, ProdutoKitChave);
  J(I, ProdutoKitQuantidade);
  J(I, ProdutoKitOrigem);
  // Another item is linked here, so its key is enough. Calling Item for it would repeat that
  // item's whole content inside this one.
  Chave(e, "ItemHeader", I.ItemHeader());
  // The product is expanded with a chosen set of members, whereas the units, stock and seller
  // below are given by key.
  Objeto(e, "Produto", I.Produto(), [&](const auto& p) {
    e.Campo("Chave", p.Chave());
    J(p, CodigoFiscal);
    J(p, CodEan);
    J(p, CodEanTrib);
    J(p, NomPro);
    J(p, CodNcm);
    J(p, CodigoExcessaoIPI);
    J(p, CodSrv);
    J(p, RefBas);
    J(p, Divisao);
    J(p, SubDivisao);
    J(p, NomeDivisao);
    J(p, NomeSubDivisao);
  });
  J(I, OrigemProduto);
  J(I, TipoProduto);
  J(I, ReferenciaVenda);
  J(I, CodigoExterno);
  J(I, EAN);
  J(I, ValorOriginal);
  J(I, ValorUnitario);
  J(I, ValorUnitarioTributado);
  J(I, Quantidade);
  J(I, QuantidadeTributada);
  Chave(e, "Unidade", I.Unidade());
  Chave(e, "UnidadeTributada", I.UnidadeTributada());
  J(I, DocAcrescimoRateado);
  J(I, DocDescontoRateado);
  J(I, Acrescimo);
  J(I, Desconto);
  J(I, ValorTotalSemIPI);
  J(I, ValorCustoProduto);
  J(I, ValorCustoMarkup);
  J(I, PercentualLucro);
  J(I, ValorLucro);
  J(I, ValorComissao);
  J(I, ValorDespesasOper);
  J(I, ValorDespesasOperFixas);
  J(I, SubsidioDeFrete);
  J(I, ValorFrete);
  J(I, ValorSeguro);
  J(I, OutrasTaxas);
  // A kit header has no promotion of its own.
  Chave(e, "Promocao", I.Promocao());
  // The lambda returns by value, and that result lives until Campo has turned it into text.
  // Without a promotion, the key and both dotted members are each written as null.
  Membro(e, "Promocao.FilialPromocao", I.Promocao(), [](const auto& p) { return p.FilialPromocao(); });
  Membro(e, "Promocao.SequenciadorPromocao", I.Promocao(), [](const auto& p) { return p.SequenciadorPromocao(); });
  J(I, CESTChave);
  J(I, Observacao);
  J(I, FormadorPreco);
  Chave(e, "Estoque", I.Estoque());
  J(I, EntregaFutura);
  J(I, QuantidadeEntregaFut);
  Chave(e, "Vendedor", I.Vendedor());
  J(I, MotivoPrecoChave);
  J(I, ConcorrenteChave);
  J(I, PesoLiquido);
  J(I, PesoBruto);
  J(I, LancaEstoque);
  J(I, QuantidadePendente);
  J(I, Vinculo);
  // The pointer is held for the whole if statement, even if Lote() returns a temporary, so its
  // members can be read inside the block.
  if (const auto& l = I.Lote()) {
    e.Abre("Lote");
    e.Campo("Chave", l->Chave());
    J(*l, Filial);
    J(*l, Sequenciador);
    e.Fecha();
  } else {
    e.Nulo("Lote");
  }
  J(I, Situacao);
  J(I, FilReserva);
  J(I, DataEntrega);
  J(I, TipoEntrega);
  J(I, Localizacao);
  // These four values identify the linked quotation item. No Chave is written for it.
  Objeto(e, "OrcamentoItemVinculado", I.OrcamentoItemVinculado(), [&](const auto& v) {
    J(v, FilialPedido);
    J(v, NumeroPedido);
    J(v, Item);
    J(v, TipoPedido);
  });
  // The origin may be of another class. The cast then gives null, so an origin that is not a
  // TDocEmitido looks the same as no origin. When it is one, just its identifying values are
  // written, which avoids expanding a second document inside the item.
  if (const auto o = std::dynamic_pointer_cast<domain::TDocEmitido>(I.Origem())) {
    e.Abre("Origem");
    e.Campo("Chave", o->Chave());
    J(*o, Filial);
    J(*o, Sequen);
    e.Fecha();
  } else {
    e.Nulo("Origem");
  }
  J(I, OrigemItem);
  J(I, DevolucaoVinculada);
  J(I, Sugerido);
  J(I, ValorComissaoProSug);
  J(I, ItemKitImpresso);
  J(I, Cfop);
  J(I, CST_IPI);
  J(I, CodEnqIPI);
  J(I, AliquotaIPI);
  J(I, BaseIPI);
  J(I, ValorIPI);
  J(I, AliquotaIPICalc);
  J(I, BaseIPICalc);
  J(I, ValorIPICalc);
  J(I, ModalidadeBC);
  J(I, TipoTributacao);
  J(I, CST_ICMS);
  J(I, AliquotaReducao);
  J(I, BaseICMS);
  J(I, AliquotaICMS);
  J(I, ValorICMS);
  J(I, AliquotaReducaoICMSEfetivo);
  J(I, BaseICMSEfetivo);
  J(I, AliquotaICMSEfetivo);
  J(I, ValorICMSEfetivo);
  J(I, CodigoBeneficioFiscal);
  J(I, MotivoDesoneracao);
  J(I, ValorICMSDesonerado);
  J(I, PercentualDiferimento);
  J(I, ValorICMSDiferido);
  J(I, ValorICMSSemDiferimento);
  J(I, ModalidadeBCST);
  J(I, BaseStCompra);
  J(I, ValorStCompra);
  J(I, ValorICMSCompra);
  J(I, MVA);
  J(I, BaseST);
  J(I, CalculoST);
  J(I, RepasseSTInterestadual);
  J(I, ValorST);
  J(I, AliquotaReducaoBaseST);
  J(I, AliquotaICMS_UFDestino);
  J(I, ValorSTVinculoFuturo);
  J(I, BaseICMSDestino);
  J(I, AliquotaPartilhaICMSDest);
  J(I, AliquotaPartilhaICMSInter);
  J(I, PercentualPartilhaICMSDest);
  J(I, ValorICMSDest);
  J(I, ValorICMSOri);
  J(I, PercentualFundoPobrezaDest);
  J(I, ValorICMSFundoPobrezaDest);
  J(I, BaseFCP);
  J(I, PercentualFCP);
  J(I, ValorFCP);
  J(I, BaseFcpST);
  J(I, PercentualFcpST);
  J(I, ValorFcpST);
  J(I, BaseFcpRetida);
  J(I, PercentualFcpRetido);
  J(I, ValorFcpRetido);
  J(I, PercetualConsumidorST);
  J(I, CST_PIS);
  J(I, BasePIS);
  J(I, AliquotaPISPorValor);
  J(I, AliquotaPIS);
  J(I, ValorPIS);
  J(I, CST_COFINS);
  J(I, BaseCOFINS);
  J(I, AliquotaCOFINS);
  J(I, AliquotaCOFINSPorValor);
  J(I, ValorCOFINS);
  J(I, BaseISS);
  J(I, AliquotaISS);
  J(I, ValorISS);
  J(I, ExigibilidadeISSQN);
  J(I, BaseRetencao);
  J(I, AliquotaPISRetido);
  J(I, AliquotaCOFINSRetido);
  J(I, AliquotaCSLLRetido);
  J(I, ValorPISRetido);
  J(I, ValorCOFINSRetido);
  J(I, ValorCSLLRetido);
  J(I, AliquotaCreditoSimples);
  J(I, ValorCreditoSimples);
  J(I, AliquotaIRRF);
  J(I, ValorIRRF);
  J(I, ValorContribuicaoSocial);
  J(I, QuantidadeMPB);
  J(I, ImpostosFederaisIBPT);
  J(I, ImpostosEstaduaisIBPT);
  J(I, ImpostosMunicipaisIBPT);
  J(I, ImpostosTotaisIBPT);
  J(I, FilialFaturamento);
  J(I, ItemPedidoCompraCliente);
  J(I, NumeroPedidoCompraCliente);
  // Entries of another class than TCampanhaItemLidaRegistro are skipped without a placeholder, so
  // the array can be shorter than the list. Of three entries with one of another class, two
  // objects are written.
  Lista(e, "ItensCampanha", I.ItensCampanha(), [&](const auto& c) {
    const auto* lida = dynamic_cast<const TCampanhaItemLidaRegistro*>(c.get());
    if (!lida) return;
    const TCampanhaItemLida& d = lida->Dados();
    e.Abre("");
    // Dados() gives a structure with data fields, so the names are spelled out here instead of
    // using J.
    e.Campo("CampanhaDescontoChave", d.CampanhaDescontoChave);
    e.Campo("Filial", d.Filial);
    e.Campo("Sequen", d.Sequen);
    e.Campo("QuantidadeAtendida", d.QuantidadeAtendida);
    e.Campo("SolicitaPermissaoDeDescontoAcimaDoPermitido", d.SolicitaPermissaoDeDescontoAcimaDoPermitido);
    e.Campo("ValorTotalDesconto", d.ValorTotalDesconto);
    e.Campo("TemCupom", d.TemCupom);
    e.Campo("CupomDescontoChave", d.CupomDescontoChave);
    e.Campo("CupomFilial", d.CupomFilial);
    e.Campo("CupomSequen", d.CupomSequen);
    e.Campo("CupomNumero", d.CupomNumero);
    e.Fecha();
  });
  e.Fecha();
}


// --- the other records of a transaction ----------------------------------------------------

// Every plain value of a record, its linked records and lists written through these.
void Escreve(Escritor& e, const domain::TCancelamento& R);
// These overloads write members only and expect an object that is already open, which Objeto or
// EscreveLista provides. They are declared ahead of use because one record's writer can need
// another that is defined later, as the cancellation does for its bonus. A new record type needs
// its declaration in this group.
void Escreve(Escritor& e, const domain::TDevolucao& R);
void Escreve(Escritor& e, const domain::TDevolucaoItem& R);
void Escreve(Escritor& e, const domain::TPendencia& R);
void Escreve(Escritor& e, const domain::TFechaCaixa& R);
void Escreve(Escritor& e, const domain::TContagem& R);
void Escreve(Escritor& e, const domain::TResumoCaixa& R);
void Escreve(Escritor& e, const domain::TReducaoZ& R);
void Escreve(Escritor& e, const domain::TReducaoZTotalizador& R);
void Escreve(Escritor& e, const domain::TRecebimentoDeCliente& R);
void Escreve(Escritor& e, const domain::TRecebimentoDeTerceiro& R);
void Escreve(Escritor& e, const domain::TContaCorrente& R);
void Escreve(Escritor& e, const domain::TCheque& R);
void Escreve(Escritor& e, const domain::TSangriaOuReforco& R);
void Escreve(Escritor& e, const domain::TFormula& R);
void Escreve(Escritor& e, const domain::TSolicitaCredito& R);
void Escreve(Escritor& e, const domain::TBonus& R);
void Escreve(Escritor& e, const domain::TPortador& R);

// Decided at compile time: a record class that does not derive from TVexollObject gets no key
// member from here, and no null in its place.
template <class R>
void EscreveChave(Escritor& e, const R& pRegistro) {
  if constexpr (std::is_base_of_v<core::TVexollObject, R>) e.Campo("Chave", pRegistro.Chave());
}

// A user: its key and, for a password change, its password.
void EscreveVinculo(Escritor& e, const std::string& pNome, const std::shared_ptr<domain::TUsuario>& pUsuario) {
  // This overload is chosen over the template below for a shared_ptr to exactly TUsuario. A
  // pointer to a class derived from it would match the template better and be written by that
  // one's rules.
  Objeto(e, pNome, pUsuario, [&](const auto& u) {
    e.Campo("Chave", u.Chave());
    J(u, Senha);
  });
}

// Short form of a partner for transaction records: identification without names or addresses. It
// is preferred over the template below in the same way as the overload for users.
void EscreveVinculo(Escritor& e, const std::string& pNome, const std::shared_ptr<domain::TParceiro>& pParceiro) {
  Objeto(e, pNome, pParceiro, [&](const auto& p) {
    e.Campo("Chave", p.Chave());
    J(p, FilCli);
    J(p, CodCli);
    J(p, Documento);
    // Same three members as Checkout writes for an address, but under the name ChaveCheckout.
    Objeto(e, "ChaveCheckout", p.ChaveCheckout(), [&](const auto& c) {
      J(c, Filial);
      J(c, NumeroECF);
      J(c, Chave);
    });
  });
}

// Another linked record: written whole when it has a writer, else by its key.
template <class P>
void EscreveVinculo(Escritor& e, const std::string& pNome, const std::shared_ptr<P>& pRegistro) {
  // The choice depends on the declared type P, not on the object's runtime class. The requires
  // expression is only checked for validity, so a null pRegistro is not dereferenced by it. A
  // class derived from a record with a writer also passes and is written as that base.
  if constexpr (requires { Escreve(e, *pRegistro); }) {
    // Expansion follows links with no depth limit and no memory of visited records. A writer that
    // links back to its owner through EscreveVinculo would therefore recurse without end.
    Objeto(e, pNome, pRegistro, [&](const auto& r) { Escreve(e, r); });
  } else if constexpr (std::is_base_of_v<core::TVexollObject, P>) {
    if (!pRegistro) return e.Nulo(pNome);
    e.Campo(pNome, pRegistro->Chave());
  } else {
    // With neither a writer nor a key, the text can only tell whether the link is set. An absent
    // record gives false here, not null as in the other branches.
    e.Campo(pNome, pRegistro != nullptr);
  }
}

// Unlike EscreveVinculo there is no fallback to a key: the element type must have an Escreve
// overload or the code does not compile. Lista has already filtered null entries, so the entry can
// be dereferenced.
template <class L>
void EscreveLista(Escritor& e, const std::string& pNome, const L& pLista) {
  Lista(e, pNome, pLista, [&](const auto& r) {
    e.Abre("");
    Escreve(e, *r);
    e.Fecha();
  });
}

// If the linked bonus is a TBonus it is expanded through its own writer, with that bonus's partner
// and user nested inside it.
void Escreve(Escritor& e, const domain::TCancelamento& R) {
  EscreveChave(e, R);
  e.Campo("Situacao", R.Situacao());
  e.Campo("IdTransacaoCancelada", R.IdTransacaoCancelada());
  e.Campo("ECF", R.ECF());
  e.Campo("CRO", R.CRO());
  e.Campo("Filial", R.Filial());
  e.Campo("Serie", R.Serie());
  e.Campo("NumeroNota", R.NumeroNota());
  e.Campo("Observacao", R.Observacao());
  e.Campo("AssinaturaOk", R.AssinaturaOk());
  e.Campo("Multa", R.Multa());
  EscreveVinculo(e, "Participante", R.Participante());
  EscreveVinculo(e, "Usuario", R.Usuario());
  EscreveVinculo(e, "Bonus", R.Bonus());
  e.Campo("Sefaz", R.Sefaz());
  e.Campo("TipoDaTransacaoCancelada", R.TipoDaTransacaoCancelada());
  e.Campo("ChaveAutorizacao", R.ChaveAutorizacao());
  e.Campo("DataHoraDeCancelamento", R.DataHoraDeCancelamento());
  e.Campo("ProtocoloDeCancelamento", R.ProtocoloDeCancelamento());
  e.Campo("NumeroCFeSATCancelamento", R.NumeroCFeSATCancelamento());
  e.Campo("ChaveAcessoCancelamento", R.ChaveAcessoCancelamento());
  e.Campo("NumeroInstalacao", R.NumeroInstalacao());
  e.Campo("DescontoFidelidade", R.DescontoFidelidade());
  e.Campo("DescontoFidelidadePontos", R.DescontoFidelidadePontos());
  // Written inside the record, whereas TransacoesComoJSON writes the same flag beside three other
  // records.
  e.Campo("OwnsObjects", R.OwnsObjects());
}

// How NotaDevolucao and Frete appear depends on their declared types: an object if an Escreve
// overload accepts them, a key if they derive from TVexollObject, otherwise true or false.
void Escreve(Escritor& e, const domain::TDevolucao& R) {
  EscreveChave(e, R);
  EscreveLista(e, "Itens", R.Itens());
  e.Campo("PerComissaoParcelas", R.PerComissaoParcelas());
  e.Campo("PerComissaoEntrada", R.PerComissaoEntrada());
  EscreveVinculo(e, "NotaDevolucao", R.NotaDevolucao());
  e.Campo("MotivoChave", R.MotivoChave());
  EscreveVinculo(e, "Parceiro", R.Parceiro());
  e.Campo("MotivoObrigatorio", R.MotivoObrigatorio());
  e.Campo("TipoOperacao", R.TipoOperacao());
  EscreveVinculo(e, "ParceiroTrn", R.ParceiroTrn());
  e.Campo("DevolverVinculos", R.DevolverVinculos());
  EscreveVinculo(e, "Frete", R.Frete());
}

void Escreve(Escritor& e, const domain::TDevolucaoItem& R) {
  EscreveChave(e, R);
  // Item is not one of the Escreve overloads, so EscreveVinculo does not expand a document item
  // through it.
  EscreveVinculo(e, "DocEmitidoItem", R.DocEmitidoItem());
  e.Campo("PerComissao", R.PerComissao());
  e.Campo("QtdDevRemessa", R.QtdDevRemessa());
  e.Campo("QtdPendente", R.QtdPendente());
  e.Campo("QtdDevolver", R.QtdDevolver());
  e.Campo("QtdDevolvida", R.QtdDevolvida());
  e.Campo("QtdRemessa", R.QtdRemessa());
  e.Campo("SequenDocOrigem", R.SequenDocOrigem());
  e.Campo("NumiteDocOrigem", R.NumiteDocOrigem());
  e.Campo("FilialDocOrigem", R.FilialDocOrigem());
  e.Campo("SigNatDocOrigem", R.SigNatDocOrigem());
  e.Campo("VlrFreOri", R.VlrFreOri());
  e.Campo("ValorUnitario", R.ValorUnitario());
  e.Campo("QuantidadeMov", R.QuantidadeMov());
  e.Campo("DescricaoProduto", R.DescricaoProduto());
  e.Campo("EspecificacaoProduto", R.EspecificacaoProduto());
  e.Campo("RefBasicaProduto", R.RefBasicaProduto());
  e.Campo("UnidadeProduto", R.UnidadeProduto());
  e.Campo("TipoProduto", R.TipoProduto());
  e.Campo("SituacaoProduto", R.SituacaoProduto());
  e.Campo("AceitaDecimais", R.AceitaDecimais());
  e.Campo("ChaveProduto", R.ChaveProduto());
  e.Campo("ChaveItemDocumento", R.ChaveItemDocumento());
  e.Campo("ValorLiquidoRateado", R.ValorLiquidoRateado());
  e.Campo("ValorDescontoAcrescimoRateado", R.ValorDescontoAcrescimoRateado());
  e.Campo("ValorDescontoRateado", R.ValorDescontoRateado());
  e.Campo("ValorAcrescimoRateado", R.ValorAcrescimoRateado());
  e.Campo("DivisaoNome", R.DivisaoNome());
  e.Campo("SubDivisaoNome", R.SubDivisaoNome());
  e.Campo("ReferenciaProduto", R.ReferenciaProduto());
}

// Links to the original transaction and financial entry are plain identifiers here, so they are
// written as values and nothing is followed.
void Escreve(Escritor& e, const domain::TPendencia& R) {
  EscreveChave(e, R);
  e.Campo("Valor", R.Valor());
  e.Campo("TransacaoOriginalId", R.TransacaoOriginalId());
  e.Campo("Id", R.Id());
  e.Campo("Solucao", R.Solucao());
  e.Campo("FinanceiroOriginalId", R.FinanceiroOriginalId());
  e.Campo("ValorRestante", R.ValorRestante());
  e.Campo("UltimaParcela", R.UltimaParcela());
}

// The closing holds two lists, its counts and its summary lines. Each follows the rule of Lista,
// so a list that was never created differs from one that is empty.
void Escreve(Escritor& e, const domain::TFechaCaixa& R) {
  EscreveChave(e, R);
  EscreveVinculo(e, "Usuario", R.Usuario());
  e.Campo("AssinaturaOk", R.AssinaturaOk());
  e.Campo("Situacao", R.Situacao());
  EscreveLista(e, "CaixaContagens", R.CaixaContagens());
  e.Campo("Filial", R.Filial());
  e.Campo("NumeroECF", R.NumeroECF());
  e.Campo("DataFechamento", R.DataFechamento());
  e.Campo("COOFechamento", R.COOFechamento());
  e.Campo("DataAbertura", R.DataAbertura());
  e.Campo("COOAbertura", R.COOAbertura());
  e.Campo("Sequen", R.Sequen());
  e.Campo("DataOperacao", R.DataOperacao());
  e.Campo("IdFim", R.IdFim());
  e.Campo("IdInicio", R.IdInicio());
  e.Campo("CaixaId", R.CaixaId());
  EscreveLista(e, "Resumo", R.Resumo());
  e.Campo("CRO", R.CRO());
}

// Counted and computed amounts are both written, and no difference between them is worked out
// here.
void Escreve(Escritor& e, const domain::TContagem& R) {
  EscreveChave(e, R);
  e.Campo("DescricaoMeio", R.DescricaoMeio());
  e.Campo("AssinaturaOk", R.AssinaturaOk());
  e.Campo("ValorContado", R.ValorContado());
  e.Campo("ValorCancelado", R.ValorCancelado());
  e.Campo("QtdLancamentos", R.QtdLancamentos());
  e.Campo("ValorApurado", R.ValorApurado());
  e.Campo("TipoMeio", R.TipoMeio());
  e.Campo("MeioChave", R.MeioChave());
}

void Escreve(Escritor& e, const domain::TResumoCaixa& R) {
  EscreveChave(e, R);
  e.Campo("Valor", R.Valor());
  e.Campo("Serie", R.Serie());
  e.Campo("Condicao", R.Condicao());
  e.Campo("TipoMeio", R.TipoMeio());
  e.Campo("Origem", R.Origem());
  e.Campo("Codigo", R.Codigo());
}

// The ownership flag of this record is not among its members: TransacoesComoJSON adds it next to
// the record.
void Escreve(Escritor& e, const domain::TReducaoZ& R) {
  EscreveChave(e, R);
  e.Campo("DataOperacao", R.DataOperacao());
  e.Campo("DataFechamento", R.DataFechamento());
  e.Campo("Observacao", R.Observacao());
  e.Campo("CRO", R.CRO());
  e.Campo("Filial", R.Filial());
  e.Campo("QuantidadeNF", R.QuantidadeNF());
  e.Campo("GTFinal", R.GTFinal());
  e.Campo("CupomFinal", R.CupomFinal());
  e.Campo("GTInicial", R.GTInicial());
  e.Campo("CupomInicial", R.CupomInicial());
  e.Campo("CRZ", R.CRZ());
  e.Campo("NumeroECF", R.NumeroECF());
  e.Campo("COO", R.COO());
  EscreveLista(e, "Totalizadores", R.Totalizadores());
}

void Escreve(Escritor& e, const domain::TReducaoZTotalizador& R) {
  EscreveChave(e, R);
  e.Campo("ValorTotal", R.ValorTotal());
  e.Campo("Aliquota", R.Aliquota());
  e.Campo("ValorBase", R.ValorBase());
  e.Campo("Tipo", R.Tipo());
  e.Campo("OrdemAliquota", R.OrdemAliquota());
  e.Campo("TotalizadorParcial", R.TotalizadorParcial());
}

// The amounts and their Restante counterparts are read separately, so the text shows whether the
// two groups agree.
void Escreve(Escritor& e, const domain::TRecebimentoDeCliente& R) {
  EscreveChave(e, R);
  e.Campo("Documento", R.Documento());
  e.Campo("Chave", R.Chave());
  e.Campo("Tipo", R.Tipo());
  e.Campo("ValorOriginal", R.ValorOriginal());
  e.Campo("Desconto", R.Desconto());
  e.Campo("Parcela", R.Parcela());
  e.Campo("Multa", R.Multa());
  e.Campo("Juros", R.Juros());
  e.Campo("Acrescimos", R.Acrescimos());
  e.Campo("Abatimento", R.Abatimento());
  e.Campo("SaldoDevedor", R.SaldoDevedor());
  e.Campo("ValorRecebido", R.ValorRecebido());
  e.Campo("UltimaSubParcela", R.UltimaSubParcela());
  e.Campo("ValorRestante", R.ValorRestante());
  e.Campo("Observacao", R.Observacao());
  e.Campo("DescontoAcrescimoRestante", R.DescontoAcrescimoRestante());
  e.Campo("MultaRestante", R.MultaRestante());
  e.Campo("JurosRestante", R.JurosRestante());
  e.Campo("DescontoRestante", R.DescontoRestante());
  e.Campo("AcrescimosRestante", R.AcrescimosRestante());
  e.Campo("AbatimentoRestante", R.AbatimentoRestante());
  e.Campo("ValorRecebidoRestante", R.ValorRecebidoRestante());
}

void Escreve(Escritor& e, const domain::TRecebimentoDeTerceiro& R) {
  EscreveChave(e, R);
  e.Campo("ValorAcrescimos", R.ValorAcrescimos());
  e.Campo("Barras", R.Barras());
  e.Campo("ValorDocumento", R.ValorDocumento());
  e.Campo("ValorDesconto", R.ValorDesconto());
  e.Campo("CorrespondenteBancarioChave", R.CorrespondenteBancarioChave());
  e.Campo("ValorCobrado", R.ValorCobrado());
  e.Campo("DataVencimento", R.DataVencimento());
  e.Campo("ValorJurosMultas", R.ValorJurosMultas());
  e.Campo("ValorDeducoes", R.ValorDeducoes());
  e.Campo("Filial", R.Filial());
  e.Campo("CodigoAvulso", R.CodigoAvulso());
  e.Campo("NrContrato", R.NrContrato());
  e.Campo("Parcela", R.Parcela());
  e.Campo("DataPagamento", R.DataPagamento());
  e.Campo("NrAutorizacao", R.NrAutorizacao());
  e.Campo("Documento", R.Documento());
  e.Campo("CodigoBanco", R.CodigoBanco());
  e.Campo("Situacao", R.Situacao());
  e.Campo("Sequenciador", R.Sequenciador());
  e.Campo("Estorno", R.Estorno());
  e.Campo("Observacao", R.Observacao());
}

// As with the Z reduction, OwnsObjects is written beside this record by TransacoesComoJSON. The
// links go through EscreveVinculo, so giving one of their classes an Escreve overload would turn
// its key here into a full object.
void Escreve(Escritor& e, const domain::TContaCorrente& R) {
  EscreveChave(e, R);
  e.Campo("Filial", R.Filial());
  e.Campo("DataOperacao", R.DataOperacao());
  e.Campo("Valor", R.Valor());
  EscreveVinculo(e, "Cliente", R.Cliente());
  e.Campo("Documento", R.Documento());
  e.Campo("Sequen", R.Sequen());
  e.Campo("Status", R.Status());
  e.Campo("TipoCCC", R.TipoCCC());
  e.Campo("Complemento", R.Complemento());
  e.Campo("DataFiscal", R.DataFiscal());
  EscreveVinculo(e, "Usuario", R.Usuario());
  e.Campo("NumeroECF", R.NumeroECF());
  EscreveVinculo(e, "Recebimento", R.Recebimento());
  e.Campo("Update", R.Update());
  e.Campo("TipoLancamento", R.TipoLancamento());
  EscreveVinculo(e, "Portador", R.Portador());
  EscreveVinculo(e, "Fatura", R.Fatura());
  e.Campo("CodigoBarras", R.CodigoBarras());
  e.Campo("CodigoBarrasManual", R.CodigoBarrasManual());
}

// Current and original holder are separate links, both written even when they point to the same
// record.
void Escreve(Escritor& e, const domain::TCheque& R) {
  EscreveChave(e, R);
  e.Campo("Filial", R.Filial());
  e.Campo("Sequen", R.Sequen());
  e.Campo("SituacaoCheque", R.SituacaoCheque());
  EscreveVinculo(e, "Portador", R.Portador());
  EscreveVinculo(e, "Cliente", R.Cliente());
  e.Campo("NumeroCheque", R.NumeroCheque());
  e.Campo("CodigoBancario", R.CodigoBancario());
  e.Campo("Agencia", R.Agencia());
  EscreveVinculo(e, "Usuario", R.Usuario());
  e.Campo("ObservacaoLog", R.ObservacaoLog());
  e.Campo("DataOperacao", R.DataOperacao());
  e.Campo("ValorOriginal", R.ValorOriginal());
  e.Campo("ValorCheque", R.ValorCheque());
  e.Campo("NumeroDeposito", R.NumeroDeposito());
  e.Campo("NumeroConta", R.NumeroConta());
  e.Campo("ValorDiferenca", R.ValorDiferenca());
  e.Campo("Dummy", R.Dummy());
  e.Campo("Alinea", R.Alinea());
  e.Campo("Vencimento", R.Vencimento());
  e.Campo("Documento", R.Documento());
  e.Campo("Autorizacao", R.Autorizacao());
  e.Campo("Pagamento", R.Pagamento());
  e.Campo("NumeroECF", R.NumeroECF());
  e.Campo("Placas", R.Placas());
  e.Campo("CMC7", R.CMC7());
  e.Campo("AtualizadoEm", R.AtualizadoEm());
  e.Campo("SerieCheque", R.SerieCheque());
  e.Campo("SeqCancelamento", R.SeqCancelamento());
  e.Campo("DataFiscal", R.DataFiscal());
  EscreveVinculo(e, "PortadorOriginal", R.PortadorOriginal());
  e.Campo("ValorTroco", R.ValorTroco());
  e.Campo("Update", R.Update());
}

// Two users can be involved, the one of the entry and the one of the receipt. Each has its own
// member, so a missing receipt user shows as null.
void Escreve(Escritor& e, const domain::TSangriaOuReforco& R) {
  EscreveChave(e, R);
  e.Campo("Historico", R.Historico());
  e.Campo("ValorOriginal", R.ValorOriginal());
  e.Campo("Valor", R.Valor());
  e.Campo("MoedaChave", R.MoedaChave());
  e.Campo("OffLine", R.OffLine());
  e.Campo("Identificacao", R.Identificacao());
  e.Campo("Uso", R.Uso());
  e.Campo("Filial", R.Filial());
  e.Campo("NumeroECF", R.NumeroECF());
  EscreveVinculo(e, "Usuario", R.Usuario());
  e.Campo("Data", R.Data());
  e.Campo("DataFiscal", R.DataFiscal());
  e.Campo("CodigoCaixa", R.CodigoCaixa());
  e.Campo("Documento", R.Documento());
  EscreveVinculo(e, "Financeiro", R.Financeiro());
  e.Campo("UnidadeDeNegociosChave", R.UnidadeDeNegociosChave());
  e.Campo("Sequenciador", R.Sequenciador());
  EscreveVinculo(e, "UsuarioRecebimento", R.UsuarioRecebimento());
  e.Campo("DataRecebimento", R.DataRecebimento());
  e.Campo("Identificada", R.Identificada());
}

void Escreve(Escritor& e, const domain::TFormula& R) {
  EscreveChave(e, R);
  e.Campo("Descricao", R.Descricao());
  e.Campo("Ativa", R.Ativa());
  e.Campo("Uso", R.Uso());
  e.Campo("Chave", R.Chave());
  e.Campo("Conteudo", R.Conteudo());
  e.Campo("Validacao", R.Validacao());
  EscreveVinculo(e, "Autorizador", R.Autorizador());
}

void Escreve(Escritor& e, const domain::TSolicitaCredito& R) {
  EscreveChave(e, R);
  e.Campo("Observacao", R.Observacao());
  e.Campo("ValorSolicitado", R.ValorSolicitado());
  e.Campo("Id", R.Id());
  EscreveVinculo(e, "Parceiro", R.Parceiro());
}

// A bonus also has an owner, a document and a current account. They are left out here, which keeps
// the writer from walking back up to the transaction. TransacoesComoJSON reports them as short
// marks instead.
void Escreve(Escritor& e, const domain::TBonus& R) {
  EscreveChave(e, R);
  e.Campo("Valor", R.Valor());
  e.Campo("Tipo", R.Tipo());
  e.Campo("Filial", R.Filial());
  e.Campo("DataOperacao", R.DataOperacao());
  e.Campo("Historico", R.Historico());
  e.Campo("Sequenciador", R.Sequenciador());
  EscreveVinculo(e, "Parceiro", R.Parceiro());
  e.Campo("DataInclusao", R.DataInclusao());
  EscreveVinculo(e, "Usuario", R.Usuario());
  e.Campo("DataResgate", R.DataResgate());
  e.Campo("Dummy", R.Dummy());
  e.Campo("Update", R.Update());
}

// Ends the chain of links: it has plain values only, so expanding a holder inside a cheque or an
// account entry goes no deeper.
void Escreve(Escritor& e, const domain::TPortador& R) {
  EscreveChave(e, R);
  e.Campo("Codigo", R.Codigo());
  e.Campo("TipoPortador", R.TipoPortador());
  e.Campo("Descricao", R.Descricao());
}

// A coupon as the loaders keep it while the campaign engine has not filled its seam.
void EscreveCupom(Escritor& e, const domain::ICupomDeDesconto& pCupom) {
  // Casting the address gives null for another class, where casting the reference would throw.
  const auto* lido = dynamic_cast<const TCupomDeDescontoLidoRegistro*>(&pCupom);
  // The placeholder keeps the entry's position in the array, unlike campaign items in Item, which
  // are dropped when their class is another one.
  if (!lido) return e.Valor("?");
  const TCupomDeDescontoLido& c = lido->Dados();
  e.Abre("");
  e.Campo("Filial", c.Filial);
  e.Campo("CampanhaChave", c.CampanhaChave);
  e.Campo("CampanhaFilial", c.CampanhaFilial);
  e.Campo("CampanhaSequen", c.CampanhaSequen);
  e.Campo("Descricao", c.Descricao);
  e.Campo("Numero", c.Numero);
  e.Campo("DataInclusao", c.DataInclusao);
  e.Campo("DataAtualizacao", c.DataAtualizacao);
  e.Campo("DataInicioVigencia", c.DataInicioVigencia);
  e.Campo("DataFinalVigencia", c.DataFinalVigencia);
  e.Campo("TipoDeCodigoImpresso", c.TipoDeCodigoImpresso);
  e.Campo("Ativo", c.Ativo);
  e.Campo("NumeroMaximoDeUso", c.NumeroMaximoDeUso);
  e.Campo("NumeroMaximoDeUsoPorCliente", c.NumeroMaximoDeUsoPorCliente);
  e.Fecha();
}
}  // namespace

// Writes one document as the root object, with its items and freight expanded. The order of the
// statements fixes the order of members, and the document is only read.
std::string DocEmitidoComoJSON(const domain::TDocEmitido& D) {
  Escritor e;
  e.Abre("");
  e.Campo("Chave", D.Chave());
  J(D, Filial);
  J(D, NumeroECF);
  J(D, Situacao);
  // Spelled out because the accessor's name differs from the member name, which J cannot express.
  e.Campo("Documento", D.GetDocumento());
  J(D, SerieInterna);
  J(D, Modelo);
  J(D, SerieFiscal);
  J(D, TipoDocumentoFiscal);
  J(D, FinalidadeNfe);
  J(D, FlagNfe);
  J(D, RegimeTributario);
  J(D, NrNotaManual);
  J(D, SATSerie);
  J(D, SATCFe);
  Chave(e, "Usuario", D.Usuario());
  // The seller appears by name here, while the items and commissions give the seller's key.
  Membro(e, "Vendedor.Nome", D.Vendedor(), [](const auto& v) { return v.Nome(); });
  J(D, DataHora);
  J(D, DataFiscal);
  Endereco(e, "EnderecoDeFaturamento", D.EnderecoDeFaturamento());
  Endereco(e, "EnderecoDeCobranca", D.EnderecoDeCobranca());
  Endereco(e, "EnderecoDeEntrega", D.EnderecoDeEntrega());
  Chave(e, "UnidadeDeNegocios", D.UnidadeDeNegocios());
  Parceiro(e, "Indicador", D.Indicador());
  Objeto(e, "Plano", D.Plano(), [&](const auto& p) {
    e.Campo("Chave", p.Chave());
    J(p, Filial);
    J(p, Codigo);
  });
  Chave(e, "TabelaDePrecos", D.TabelaDePrecos());
  // The call binds tighter than the .* operator, so TotalItens() first yields the member pointer,
  // which is then applied to D. Using the document's reader instead would show the sum over the
  // items and hide a stored total that differs from it.
  e.Campo("TotalItens (stored)", D.*Guardados::TotalItens());
  e.Campo("TotalDocumento (stored)", D.*Guardados::TotalDocumento());
  J(D, Descontos);
  J(D, Acrescimo);
  J(D, DescontoEspecial);
  J(D, DescontoFidelidade);
  J(D, DescontoFidelidadeFatorConversao);
  J(D, DescontoFidelidadePontos);
  J(D, ComissaoSobre);
  J(D, ComissaoEntrada);
  J(D, ComissaoParcelas);
  J(D, ComissaoIndicador);
  // Lista passes the entry's pointer, hence the arrow and the *c, while the body given to Objeto
  // for Plano above receives a reference.
  Lista(e, "Comissoes", D.Comissoes(), [&](const auto& c) {
    e.Abre("");
    e.Campo("Chave", c->Chave());
    Chave(e, "Vendedor", c->Vendedor());
    J(*c, Valor);
    e.Fecha();
  });
  J(D, PrazoMedio);
  J(D, TipoPessoa);
  J(D, ConsumidorFinal);
  J(D, AVista);
  J(D, Contribuinte);
  J(D, IndicadorPresenca);
  J(D, Observacao);
  J(D, ObservacaoFiscal);
  J(D, DocumentoParticipante);
  Parceiro(e, "Emitente", D.Emitente());
  Parceiro(e, "Participante", D.Participante());
  // The recipient is written from its own fields and has no key member, unlike the partners above.
  Objeto(e, "Destinatario", D.Destinatario(), [&](const auto& R) {
    J(R, Documento);
    J(R, Nome);
    J(R, Logradouro);
    J(R, Numero);
    J(R, Complemento);
    J(R, Bairro);
    J(R, CodigoMunicipio);
    J(R, NomeMunicipio);
    J(R, SiglaUF);
    J(R, CEP);
    J(R, CodigoPais);
    J(R, NomePais);
    J(R, Telefone);
    J(R, Suframa);
    J(R, InsMun);
    J(R, InscricaoEstadual);
    J(R, Email);
    J(R, ClienteEstrangeiro);
    J(R, NifTomador);
  });
  J(D, ImpostosFederais);
  J(D, ImpostosEstaduais);
  J(D, ImpostosMunicipais);
  J(D, ImpostosTotais);
  J(D, ValorPISRetido);
  J(D, ValorCOFINSRetido);
  J(D, ValorCSLLRetido);
  Objeto(e, "MotivoDevolucao", D.MotivoDevolucao(), [&](const auto& m) {
    e.Campo("Chave", m.Chave());
    J(m, Codigo);
  });
  J(D, ValorFunRural);
  J(D, ChaveAutorizacao);
  J(D, ProtocoloDeAutorizacao);
  J(D, DataHoraDeAutorizacao);
  J(D, ValorOutrasTaxas);
  J(D, Devolucao);
  J(D, InternoDoEstado);
  Objeto(e, "NaturezaFiscal", D.NaturezaFiscal(), [&](const auto& n) {
    e.Campo("Chave", n.Chave());
    J(n, Financ);
    J(n, Tribut);
    J(n, LanVen);
    J(n, ConLoc);
    J(n, Consfi);
    J(n, Nature);
    J(n, TipNat);
    J(n, NatDen);
    J(n, NatFor);
  });
  Lista(e, "ListaDocumentoFiscalReferenciado", D.ListaDocumentoFiscalReferenciado(), [&](const auto& r) {
    e.Abre("");
    // Each entry is tested against the known classes in turn, and the first match sets Tipo and
    // the members that follow. An entry of another class leaves an empty object, so its position
    // is still visible. A class derived from one tested here would have to be tested before it.
    if (const auto* nfe = dynamic_cast<const domain::TDocumentoFiscalReferenciadoNFe*>(r.get())) {
      e.Campo("Tipo", "NFe");
      J(*nfe, ChaveAcessoNfe);
    } else if (const auto* cf = dynamic_cast<const domain::TDocumentoFiscalReferenciadoCF*>(r.get())) {
      e.Campo("Tipo", "CF");
      J(*cf, ModeloFiscalCFRef);
      J(*cf, NumeroECF);
      J(*cf, NumeroCOO);
    } else if (const auto* nf = dynamic_cast<const domain::TDocumentoFiscalReferenciadoNF*>(r.get())) {
      e.Campo("Tipo", "NF");
      J(*nf, CodigoUFIBGE);
      J(*nf, AAMM);
      J(*nf, CNPJ);
      J(*nf, ModeloFiscalNFRef);
      J(*nf, SerieFiscal);
      J(*nf, NumeroNF);
    }
    e.Fecha();
  });
  J(D, Recibo);
  // Each entry is reduced to one value, so this is an array of plain values, not of objects. The
  // member name says which accessor was used.
  Lista(e, "AutorizacoesXML (CNPJCPF)", D.AutorizacoesXML(), [&](const auto& a) { e.Valor(a->CNPJCPF()); });
  Objeto(e, "OrderServico", D.OrderServico(), [&](const auto& o) {
    J(o, Garantia);
    J(o, Responsavel);
    J(o, Acessorios);
    J(o, Solicitacao);
    J(o, Classe1);
    J(o, Classe2);
    J(o, Modelo);
    J(o, Situacao);
    J(o, NumeroDeSerie);
    J(o, Marca);
    J(o, PrevisaoDeConclusao);
    J(o, Barras);
    J(o, NomeClasse1);
    J(o, NomeClasse2);
    J(o, Solucao);
  });
  J(D, BaseICMS);
  J(D, ValorICMS);
  J(D, BaseStCompra);
  J(D, ValorStCompra);
  J(D, BaseST);
  J(D, ValorST);
  J(D, BaseISS);
  J(D, ValorISS);
  J(D, ValorIRR);
  J(D, Vinculada);
  J(D, DataPrevisaoEntrega);
  // Items keep the order of the list, and a null entry becomes null in the array because Lista
  // handles it before Item is called.
  Lista(e, "Itens", D.Itens(), [&](const auto& I) { Item(e, *I); });
  Objeto(e, "Frete", D.Frete(), [&](const auto& F) {
    Parceiro(e, "Transportador", F.Transportador());
    Objeto(e, "Veiculo", F.Veiculo(), [&](const auto& v) {
      J(v, Placa);
      J(v, UF);
      J(v, RNTC);
    });
    J(F, ConhecimentoFrete);
    J(F, ValorSeguro);
    J(F, ValorFrete);
    J(F, FreteModalidade);
    J(F, TipoDeFrete);
    // The list is nested inside the freight object, so without freight there is a single null and
    // no volume list at all.
    Lista(e, "VolumeList", F.VolumeList(), [&](const auto& v) {
      e.Abre("");
      J(*v, Quantidade);
      J(*v, PesoLiquido);
      J(*v, PesoBruto);
      J(*v, Marca);
      J(*v, Numero);
      Membro(e, "Especie.Descricao", v->Especie(), [](const auto& s) { return s.Descricao(); });
      e.Fecha();
    });
  });
  // Only the number of receipts is given, not their content. A missing list counts as 0, so it
  // cannot be told apart from an empty one here.
  e.Campo("Recebimentos", D.Recebimentos() ? D.Recebimentos()->Count() : 0);
  J(D, Imprim);
  J(D, VersaoSchema);
  e.Fecha();
  return e.Resultado();
}

// The root is an array with one object per transaction, in list order. An empty list gives the two
// brackets on separate lines and a final newline.
std::string TransacoesComoJSON(const core::TVexollList<domain::TTransacao>& pTransacoes) {
  Escritor e;
  e.Abre("", '[');
  for (const auto& t : pTransacoes) {
    // The entry is used without a null test, so the list must hold real transactions. The document
    // of a transaction is not written here; it serves below just for comparison with the documents
    // of its bonuses.
    const domain::TTransacao& T = *t;
    e.Abre("");
    e.Campo("Chave", T.Chave());
    J(T, Tipo);
    // From here on absent links read null and present ones are expanded or given by key, following
    // the EscreveVinculo overload that fits the type.
    EscreveVinculo(e, "Usuario", T.Usuario());
    EscreveVinculo(e, "Cancelamento", T.Cancelamento());
    EscreveLista(e, "ListaDevolucao", T.ListaDevolucao());
    EscreveLista(e, "ListaPendencias", T.ListaPendencias());
    EscreveVinculo(e, "FechaCaixa", T.FechaCaixa());
    EscreveVinculo(e, "ReducaoZ", T.ReducaoZ());
    // A flat member after the record, not inside it. When the record is absent this member is
    // missing altogether, so just the null from the line above remains.
    if (T.ReducaoZ()) e.Campo("ReducaoZ.OwnsObjects", T.ReducaoZ()->OwnsObjects());
    EscreveLista(e, "ListaRecebimentos", T.ListaRecebimentos());
    EscreveLista(e, "ListaRecebimentoDeTerceiro", T.ListaRecebimentoDeTerceiro());
    EscreveVinculo(e, "ContaCorrente", T.ContaCorrente());
    if (T.ContaCorrente()) e.Campo("ContaCorrente.OwnsObjects", T.ContaCorrente()->OwnsObjects());
    EscreveLista(e, "ListaRetiradaCheques", T.ListaRetiradaCheques());
    EscreveVinculo(e, "SangriaOuReforco", T.SangriaOuReforco());
    if (T.SangriaOuReforco()) e.Campo("SangriaOuReforco.OwnsObjects", T.SangriaOuReforco()->OwnsObjects());
    EscreveVinculo(e, "Formula", T.Formula());
    EscreveVinculo(e, "SolicitaCredito", T.SolicitaCredito());
    EscreveLista(e, "ListaBonus", T.ListaBonus());
    // An extra array beside the bonuses, with one text per bonus in the same order. It is left out
    // when the list is null.
    if (T.ListaBonus()) {
      e.Abre("ListaBonus.Vinculos", '[');
      // Links are compared by identity with those of this transaction. A bonus owned by it, with
      // the same document and no current account, gives "Owner DocEmitido", and one with no shared
      // link gives "-". The null tests matter because two null pointers compare equal, so without
      // them a bonus and a transaction that both lack a document would be marked as sharing one.
      for (const auto& b : *T.ListaBonus())
        e.Valor(std::string(b->Owner() == t ? "Owner" : "-") + (b->DocEmitido() && b->DocEmitido() == T.DocEmitido() ? " DocEmitido" : "") +
                (b->ContaCorrente() && b->ContaCorrente() == T.ContaCorrente() ? " ContaCorrente" : ""));
      e.Fecha(']');
    }
    // Lista deals with null entries, so EscreveCupom can take a reference.
    Lista(e, "ListaCuponsDeDesconto", T.ListaCuponsDeDesconto(), [&](const auto& c) { EscreveCupom(e, *c); });
    e.Fecha();
  }
  e.Fecha(']');
  return e.Resultado();
}

}  // namespace vx::transactions::teste
