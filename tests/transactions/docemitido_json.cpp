/*
 * Turns a loaded document into JSON text that tests can compare with a stored file.
 * DocEmitidoComoJSON walks the document from top to bottom and passes one Escritor to the helpers,
 * which write linked records, lists and items into it. A missing record is written as null, so it
 * can be told from a record with empty fields. Members appear in the order of the calls, so
 * moving, adding or renaming one changes the text and the stored files must change with it.
 */
#include "transactions/docemitido_json.h"

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "domain/frete.h"
#include "domain/parceiros.h"
#include "domain/precos.h"
#include "domain/recebimentos.h"
#include "enums/t_enum.h"
#include "platform/datetime.h"
#include "transactions/campanha_item.h"

namespace vx::transactions::teste {
namespace {

using platform::Currency;
using platform::TDateTime;

std::string Aspas(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    // Puts a backslash before a quote or a backslash, so the value a"b is written as "a\"b".
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + "\"";
}

std::string Texto(const std::string& v) { return Aspas(v); }
// Needed for literals such as "NFe": without this overload a char pointer would convert to bool
// before std::string, and the member would read true.
std::string Texto(const char* v) { return Aspas(v); }
std::string Texto(bool v) { return v ? "true" : "false"; }
// Written as quoted text, so a reader of the JSON doesn't round the amount to a floating-point
// number.
std::string Texto(Currency v) { return Aspas(v.ToString()); }
std::string Texto(TDateTime v) { return Aspas(platform::FormatDateTimeBR(v)); }
std::string Texto(double v) {
  char b[64];
  // Always ten decimals, so equal values give equal text: 0.5 becomes 0.5000000000.
  std::snprintf(b, sizeof b, "%.10f", v);
  return b;
}
// Takes the integer types. A bool also counts as integral, but the plain overload above is
// preferred for it, so flags stay true and false.
template <class I>
requires std::is_integral_v<I> std::string Texto(I v) { return std::to_string(v); }
template <class E>
requires std::is_enum_v<E> std::string Texto(E v) {
  // kIdentifiers and kNames are read in parallel: the position of the value in the first is the
  // position of its name in the second. Names in the files survive a renumbering of the
  // enumerators.
  const auto& ids = enums::EnumInfo<E>::kIdentifiers;
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == v) return Aspas(std::string(enums::EnumInfo<E>::kNames[i]));
  // A value that isn't in the table is written as a bare number, which stands out from the quoted
  // names.
  return std::to_string(static_cast<long long>(v));
}

// Writes nested objects and arrays with one member per line.
class Escritor {
 public:
  // An empty name opens an element of an array or the outermost object, which have no member name.
  // Each call needs a Fecha with the matching bracket.
  void Abre(const std::string& pNome, char pAbre = '{') {
    // Written before the new level is added, so the bracket gets the indentation and the comma of
    // the level that contains it.
    Linha((pNome.empty() ? std::string() : Aspas(pNome) + ": ") + pAbre);
    FPrimeiro.push_back(true);
  }
  void Fecha(char pFecha = '}') {
    // The level is removed first, so the closing bracket lines up with the line that opened it.
    // Calling this with no level open would take from an empty vector.
    FPrimeiro.pop_back();
    FTexto += "\n" + std::string(2 * FPrimeiro.size(), ' ') + pFecha;
  }
  template <class V>
  void Campo(const std::string& pNome, const V& pValor) {
    Linha(Aspas(pNome) + ": " + Texto(pValor));
  }
  void Nulo(const std::string& pNome) { Linha(Aspas(pNome) + ": null"); }
  void ValorNulo() { Linha("null"); }
  // An element of an array.
  template <class V>
  void Valor(const V& pValor) {
    Linha(Texto(pValor));
  }
  // Complete only after the outermost level is closed; it adds the final line break.
  std::string Resultado() const { return FTexto + "\n"; }

 private:
  // Puts the separator in front of the line instead of after it, so no comma is left behind the
  // last member. The first line of a level gets just a line break, and the outermost line gets
  // neither.
  void Linha(const std::string& pLinha) {
    if (!FPrimeiro.empty()) {
      FTexto += FPrimeiro.back() ? "\n" : ",\n";
      FPrimeiro.back() = false;
    }
    FTexto += std::string(2 * FPrimeiro.size(), ' ') + pLinha;
  }
  std::string FTexto;
  // One flag per open level, true until something is written there. Its size is also the depth:
  // with two levels open a line starts with four blanks.
  std::vector<bool> FPrimeiro;
};

// The stored totals, which the document's own readers replace with sums over the items.
struct Guardados : domain::TDocEmitido {
  // Naming the field through this derived struct makes a protected member reachable, yet the
  // result is a pointer to a member of the base. It can be applied to a TDocEmitido directly, and
  // no Guardados object is needed.
  static constexpr auto TotalItens() { return &Guardados::FTotalItens; }
  static constexpr auto TotalDocumento() { return &Guardados::FTotalDocumento; }
};

// Uses the method's name as the member's name, so J(D, Filial) writes "Filial" with D.Filial(). It
// expects a writer called e in scope. Renaming a method therefore renames the member in the text.
#define J(obj, prop) e.Campo(#prop, (obj).prop())

// A linked record: null when absent, else an object whose members pCorpo writes.
template <class P, class F>
void Objeto(Escritor& e, const std::string& pNome, const P& pRegistro, F pCorpo) {
  // Checked before anything is opened, so pCorpo can use the record without a test of its own.
  if (!pRegistro) return e.Nulo(pNome);
  e.Abre(pNome);
  pCorpo(*pRegistro);
  e.Fecha();
}

// A linked list: null when absent, else an array whose present entries pCorpo writes (it is
// given the entry's pointer) and whose absent ones are null.
template <class L, class F>
void Lista(Escritor& e, const std::string& pNome, const L& pLista, F pCorpo) {
  // A missing list gives null and an empty one gives a pair of brackets, so the two stay distinct
  // in the text.
  if (!pLista) return e.Nulo(pNome);
  e.Abre(pNome, '[');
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
  if (!pRegistro) return e.Nulo(pNome);
  e.Campo(pNome, pValor(*pRegistro));
}

void Checkout(Escritor& e, const std::shared_ptr<domain::TParceiroChaveCheckout>& c) {
  if (!c) return e.Nulo("ChaveAlternativaParceiro");
  e.Abre("ChaveAlternativaParceiro");
  J(*c, Filial);
  J(*c, NumeroECF);
  J(*c, Chave);
  e.Fecha();
}

// Called with a name for an address that is a member and with an empty name for one in a list.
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
  // Lista has already dealt with missing entries, so the address passed here is present.
  Lista(e, "EnderecoList", p->EnderecoList(), [&](const auto& a) { Endereco(e, "", a); });
  e.Fecha();
}

// Writes just the key of a linked record, for links whose content isn't compared here. It takes
// the common base class, so users, units, sellers and items can all be passed.
void Chave(Escritor& e, const std::string& nome, const std::shared_ptr<core::TVexollObject>& r) {
  if (!r) return e.Nulo(nome);
  e.Campo(nome, r->Chave());
}

void Item(Escritor& e, const domain::TDocEmitidoItem& I) {
  e.Abre("");
  e.Campo("Chave", I.Chave());
  J(I, SitKit);
  J(I, NumeroItemFiscal);
  J(I, ProdutoKitChave);
  J(I, ProdutoKitQuantidade);
  J(I, ProdutoKitOrigem);
  // The header is itself an item, so its key is enough; writing it in full would repeat it under
  // each component.
  Chave(e, "ItemHeader", I.ItemHeader());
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
  // Without a batch the member is still written, as null, so the items keep the same set of
  // members.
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
  Objeto(e, "OrcamentoItemVinculado", I.OrcamentoItemVinculado(), [&](const auto& v) {
    J(v, FilialPedido);
    J(v, NumeroPedido);
    J(v, Item);
    J(v, TipoPedido);
  });
  // Origem can point to something other than an issued document; that case and a missing origin
  // both give null. For a document, three members identify it, since writing it whole would bring
  // its items in, and through them their origins.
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
  // The campaign list is read through the derived record that carries the loaded values. An entry
  // of another type is left out entirely, without a null, because the return comes before the
  // object is opened.
  Lista(e, "ItensCampanha", I.ItensCampanha(), [&](const auto& c) {
    const auto* lida = dynamic_cast<const TCampanhaItemLidaRegistro*>(c.get());
    if (!lida) return;
    // Dados() gives a plain structure with fields, so they are written with Campo; J would try to
    // call them as methods.
    const TCampanhaItemLida& d = lida->Dados();
    e.Abre("");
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

}  // namespace

// Entry point: writes the outermost object and returns the finished text. The document isn't
// changed, and links that are missing from it are written as null.
std::string DocEmitidoComoJSON(const domain::TDocEmitido& D) {
  Escritor e;
  e.Abre("");
  e.Campo("Chave", D.Chave());
  J(D, Filial);
  J(D, NumeroECF);
  J(D, Situacao);
  // Written by hand because J would name the member "GetDocumento".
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
  // Reads the field through the pointer from Guardados instead of calling the getter, so the text
  // shows the total that was loaded. The getter's sum would hide a wrong stored value as long as
  // the items were right.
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
  // The seller of each commission is written as a key beside the commission's own key and value.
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
    // The list holds references of different classes, and the class decides which members are
    // written. "Tipo" isn't a property of the record: it is added here to show which class was
    // loaded. A reference of none of these three classes gives an empty object.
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
  // An array of bare values, not objects: each authorization is reduced to its CNPJCPF.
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
  // Passes the item by reference; entries that are missing never get here, as Lista writes them as
  // null.
  Lista(e, "Itens", D.Itens(), [&](const auto& I) { Item(e, *I); });
  // Three levels of linked records, each with its own null: the freight, its carrier and vehicle,
  // and the kind of each volume.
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
  // Just the number of receipts, with a missing list counted as 0, so here null and empty can't be
  // told apart.
  e.Campo("Recebimentos", D.Recebimentos() ? D.Recebimentos()->Count() : 0);
  J(D, Imprim);
  J(D, VersaoSchema);
  e.Fecha();
  return e.Resultado();
}

}  // namespace vx::transactions::teste
