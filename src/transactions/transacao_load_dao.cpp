/*
 * Reads a checkout XML document into a list of transactions. The factory hands out a loader only
 * after addXML has parsed the text; newTransacoes then takes each Transacao element through
 * header, participant, addresses and, when its situation allows, the areas run by DespachaAreas.
 * That order matters: the participant takes the end time and user from the header, and the
 * addresses are added to the participant. The parsed document is shared state, kept by the loader
 * and by each fully read transaction, which can still write out its own XML later. Unreadable
 * content is logged and refused, while a shortage of memory is passed on to the caller.
 */
#include "transactions/transacao_load_dao.h"

#include <algorithm>
#include <new>

#include "core/functions.h"
#include "core/settings/log_writer.h"
#include "core/settings/mascara_log.h"
#include "core/vexoll_exception.h"
#include "domain/parceiros.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"
#include "platform/soap/call_memory.h"

namespace vx::transactions {

namespace {

using namespace vx::enums;
using core::Str2Bool;
using core::Str2Curr;
using core::Str2Int;
using core::Str2Int64;
using core::Str2IntDef;
using core::XMLDate2DateTime;
using domain::Copia;
using domain::TEndereco;
using domain::TParceiro;
using domain::TParceiroChaveCheckout;
using domain::TTransacao;
using domain::TUsuario;

// pInicio is written as given, so callers pass fixed text in it; the message and the document go
// through TextoParaLog and CorpoSeguroParaLog first.
void RegistraFalha(const std::string& pInicio, const std::string& pMensagem, const std::string& pXml) {
  // The message may quote a value of the document.
  core::RegistraLog(pInicio + core::TextoParaLog(pMensagem) + "\r\n" + core::CorpoSeguroParaLog(pXml), true);
}

// VersaoSistema "X4.r10" is the version "X4" and the release 10; without ".r" the version
// is empty and the release is read from the second character on.
void LeVersao(TTransacao& t, const std::string& pTexto) {
  const size_t r = pTexto.find(".r");
  if (r == std::string::npos) {
    t.SetVersaoSistema("");
    // The size test is needed for an empty text, where substr(1) would throw std::out_of_range.
    // "X12" gives 12.
    t.SetRelease(Str2Int(pTexto.size() > 1 ? pTexto.substr(1, 99) : std::string()));
  } else {
    t.SetVersaoSistema(pTexto.substr(0, r));
    // Skips the two characters of ".r": in "X4.r10" r is 2, so reading starts at index 4 and
    // yields "10".
    t.SetRelease(Str2Int(pTexto.substr(r + 2, 99)));
  }
}

// True for a pendency receipt and also for the cancellation of one, which carries the cancelled
// type inside its Cancelamento element. Zero means no cancelled type and is tested first, so it is
// not converted to an enum value.
bool EhRecebimentoDePendencia(const TTransacao& t, const TXMLTransacaoType& x) {
  if (t.Tipo() == ttRecebePendencia) return true;
  const int32_t cancelada = Str2Int(core::Trim(x.Get_Operacao().Get_Cancelamento().Texto("TipoDaTransacaoCancelada")));
  return cancelada != 0 && TEnum::TipoTransacaoFromInt(cancelada) == ttRecebePendencia;
}

// Gives the transaction a participant in every case, holding at least the key, because LeEnderecos
// dereferences it without a test. Needs Fim and Usuario already set by newTransacao.
void LeParticipante(TTransacao& t, const TXMLTransacaoType& x) {
  const std::string chave = x.Get_ParticipanteChave();
  auto p = std::make_shared<TParceiro>(chave);
  p->SetChave(chave);
  p->SetOwnsObjects(true);
  t.SetParticipante(p);
  const TXMLParticipanteType xp = x.Get_Participante();
  // Without both document and person type, only the key is kept and SetGravar(true) is not
  // reached; LeEnderecos then takes the document from the addresses.
  if (xp.Get_Documento().empty() || xp.Get_TipoPessoa().empty()) return;
  p->SetTipoPessoa(TEnum::TipoParceiroFromInt(Str2Int(xp.Get_TipoPessoa())));
  p->SetDocumento(xp.Get_Documento());
  p->SetRazaoSocial(xp.Get_RazaoSocial());
  p->SetNomeFantasia(xp.Get_NomeFantasia());
  p->SeteMail(xp.Get_eMail());
  p->SetDatNas(XMLDate2DateTime(xp.Get_Nascimento()));
  p->SetRegimeTributario(Str2Bool(xp.Get_SimplesNacional()) ? rtSimplesNacional : rtRegimeNormal);
  p->SetOptanteMEI(Str2Bool(xp.Get_OptanteMEI()));
  // Both an empty text and "0" count as no registration and leave the field untouched.
  const std::string suframa = xp.Get_Suframa();
  if (!suframa.empty() && suframa != "0") p->SetSufram(suframa);
  p->SetDetalheTipoParceiro(TEnum::DetTipoParceiroFromStr(xp.Get_EsferaGoverno()));
  p->SetEntidadeIsenta(Str2Bool(xp.Get_EntidadeIsenta()));
  p->SetCodSex(TEnum::SexoFromInt(Str2Int(xp.Get_Sexo())));
  p->SetEstadoCivil(TEnum::EstadoCivilFromInt(Str2Int(xp.Get_EstadoCivil())));
  p->SetDocumento2(xp.Get_Documento2());
  p->SetDocumento2Orgao(xp.Get_Documento2Orgao());
  p->SetDocumento2Uf(xp.Get_Documento2Uf());
  p->SetDocumento2Emissao(XMLDate2DateTime(xp.Get_Documento2Emissao()));
  p->SetObserv(Copia(xp.Get_Observacao(), 1, 254));
  p->SetCelularDDD(xp.Get_CelularDDD());
  p->SetCelular(xp.Get_Celular());
  // The element states the opposite: a final consumer is not a reseller. Must be set before the
  // contributor rule below, which reads it.
  p->SetRevenda(!Str2Bool(xp.Get_ConsumidorFinal()));
  p->SetFidelizacaoChave(Str2Int(xp.Get_FidelizacaoChave()));
  p->SetValorLimiteCredito(Str2Curr(xp.Get_LimiteCredito()));
  p->SetDenegado(TEnum::ParceiroDenegadoFromInt(Str2Int(xp.Get_CNPJnoSefaz())));
  p->SetCodigoPais(Str2IntDef(xp.Get_PaisChave(), 1058));
  p->SetGravar(true);
  p->SetDataOperacao(t.Fim());
  p->SetUsuario(t.Usuario());
  // A contributor as the element says; without it a reseller is one, and so is a company
  // with a state registration.
  const std::string contribuinte = xp.Get_Contribuinte();
  // An explicit value wins, even a false one for a reseller. The fallbacks read Revenda,
  // TipoPessoa and Documento2, so those must be set above. A company with Documento2 "123" becomes
  // a contributor, one with "ISENTO" does not; when no branch applies, the flag is left alone.
  if (!core::Trim(contribuinte).empty())
    p->SetContribuinte(Str2Bool(contribuinte));
  else if (p->Revenda())
    p->SetContribuinte(true);
  else if (p->TipoPessoa() == TEnumTipoParceiro_Juridica && !p->Documento2().empty() && p->Documento2() != "ISENTO" &&
           p->Documento2() != "ISENTA")
    p->SetContribuinte(true);
  // LocalInclusao joins branch and terminal, three characters each: "001002" gives branch "001"
  // and terminal "002".
  const std::string local = xp.Get_LocalInclusao();
  p->ChaveCheckout()->SetFilial(Copia(local, 1, 3));
  p->ChaveCheckout()->SetNumeroECF(Copia(local, 4, 3));
  p->ChaveCheckout()->SetChave(Str2Int(xp.Get_IdInclusao()));
}

void LeEnderecos(TTransacao& t, const TXMLTransacaoType& x) {
  TParceiro& p = *t.Participante();
  const TXMLEnderecosType enderecos = x.Get_Enderecos();
  for (const TXMLEnderecoType& xe : enderecos.Lista()) {
    // Applies when LeParticipante stopped at the key. It runs for each address, so with several of
    // them the last one's document remains.
    if (!p.Gravar()) p.SetDocumento(xe.Get_DocumentoParticipante());
    auto e = std::make_shared<TEndereco>(xe.Get_Chave());
    // The wire splits the postcode: CEP holds its start and Logradouro its end; the street
    // is NomeLogradouro.
    e->SetCEP(xe.Get_CEP() + xe.Get_Logradouro());
    e->SetTipo(Str2Int(xe.Get_TipoChave()));
    e->SetLogradouro(xe.Get_NomeLogradouro());
    e->SetNumero(xe.Get_Numero());
    e->SetComple(xe.Get_Complemento());
    e->SetBairro(xe.Get_Bairro());
    e->SetDDD(xe.Get_DDD());
    e->SetTelefone(xe.Get_Telefone());
    e->SetDocumento(xe.Get_Documento());
    e->SetDocumento2(xe.Get_Documento2());
    e->SetCodIbg(Str2Int64(xe.Get_CidadeChave()));
    e->SetInsMun(xe.Get_InscricaoMunicipal());
    e->SetCidade(xe.Get_CidadeNome());
    e->SetSiglaUF(xe.Get_SiglaUF());
    // Created for every address, so the block below can fill it without a null test; it stays
    // blank when Id is not positive.
    e->SetChaveAlternativaParceiro(std::make_shared<TParceiroChaveCheckout>());
    e->SetGravar(true);
    if (Str2Int(xe.Get_Id()) > 0) {
      const std::string local = xe.Get_LocalInclusao();
      e->ChaveAlternativaParceiro()->SetFilial(Copia(local, 1, 3));
      e->ChaveAlternativaParceiro()->SetNumeroECF(Copia(local, 4, 3));
      e->SetChaveAlternativaEndereco(Str2Int(xe.Get_IdInclusao()));
      // The participant's key at its place of inclusion is preferred; ParticipanteId stands in
      // when that is empty.
      const std::string idParticipante = x.Get_Participante().Get_IdInclusao();
      e->ChaveAlternativaParceiro()->SetChave(idParticipante.empty() ? Str2Int(x.Get_ParticipanteId())
                                                                     : Str2Int(idParticipante));
    }
    e->SetUsuario(t.Usuario());
    // Country code and name default independently, so a document may give one and have the other
    // filled in.
    e->SetCodPai(Str2IntDef(xe.Get_PaisChave(), 1058));
    const std::string pais = xe.Get_PaisNome();
    e->SetPais(pais.empty() ? "BRASIL" : pais);
    e->SetNomeRecebedor(xe.Get_NomeRecebedor());
    e->SetTipoLogradouro("");
    p.EnderecoList()->Add(e);
  }
}

// The areas of a transaction whose Situacao is "C" are skipped, except for these types.
bool DetalhesAbertos(const TTransacao& t) {
  // Governs only the call to DespachaAreas: header, participant and addresses are read whatever
  // the answer.
  if (t.Situacao() != "C") return true;
  switch (t.Tipo()) {
    case ttCupomFiscal:
    case ttNotaFiscal:
    case ttDAVOS:
    case ttPreVenda:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The name must match exactly, capitals included. newTransacoes catches the exception and returns
// an empty list.
TXMLTransacoesType GetTransacoes(const TXMLDocumento& pDocumento) {
  const TXMLView raiz = pDocumento.Raiz();
  if (raiz.Nome() != "Transacoes")
    throw EXMLTransacao("O elemento raiz \"" + raiz.Nome() + "\" não é \"Transacoes\"");
  return TXMLTransacoesType(raiz);
}

bool TTransacaoLoadXMLDAO::addXML(const std::string& pXml) {
  // Dropped before anything can fail, so after a refused text the loader holds no document, not
  // the previous one.
  FXmlDoc.reset();
  try {
    // Thrown inside the try so that empty content is logged and answered with false, like
    // malformed XML.
    if (pXml.empty()) throw core::TVexollException("Conteúdo vazio");
    FXmlDoc = std::make_shared<TXMLDocumento>(pXml);
    return true;
  } catch (const platform::soap::ECallMemory&) {
    throw;  // no room to read it now: the document may well be valid
  } catch (const std::bad_alloc&) {
    // std::bad_alloc derives from std::exception, so this handler has to stand before the general
    // one, which would report a lack of memory as a bad document.
    throw;
  } catch (const std::exception& e) {
    RegistraFalha("ERRO Ao ler XML: ", e.what(), pXml);
    return false;
  }
}

// Reads the header only. Branch, terminal and laboratory flag come from the root and the rest from
// the Transacao element. Each call makes a new object, which newTransacoes relies on when it reads
// one element three times.
std::shared_ptr<TTransacao> TTransacaoLoadXMLDAO::newTransacao(const TXMLTransacoesType& pXMLTransacoes,
                                                               const TXMLTransacaoType& pXMLTransacao) {
  const TXMLTransacoesType& r = pXMLTransacoes;
  const TXMLTransacaoType& x = pXMLTransacao;
  auto t = std::make_shared<TTransacao>(x.Get_Id());
  t->SetFilial(r.Get_Filial());
  t->SetNumeroECF(r.Get_ECF());
  t->SetLaboratorio(Str2Bool(r.Get_Laboratorio()));
  t->SetId(Str2Int64(x.Get_Id()));
  t->SetNumeroInstalacao(Str2Int(x.Get_Instalacao()));
  t->SetCOO(Str2Int(x.Get_COO()));
  // The element's Valor goes to ValorOriginal only; ValorEntrada and Valor are reset at the end of
  // this method.
  t->SetValorOriginal(Str2Curr(x.Get_Valor()));
  t->SetIdNoServidor(Str2Int64(x.Get_IdNoServidor()));
  t->SetIdAnterior(Str2Int(x.Get_IdAnterior()));
  LeVersao(*t, x.Get_VersaoSistema());
  t->SetVersaoBancoDados(Str2Int(x.Get_VersaoBase()));
  t->SetEcfAtivo(Str2Bool(x.Get_EcfAtivo()));
  t->SetCRO(Str2Int(x.Get_CRO()));
  t->SetGNF(Str2Int(x.Get_GNF()));
  t->SetCCF(Str2Int(x.Get_CCF()));
  t->SetGRG(Str2Int(x.Get_GRG()));
  t->SetCDC(Str2Int(x.Get_CDC()));
  t->SetInicio(XMLDate2DateTime(x.Get_Inicio()));
  t->SetFim(XMLDate2DateTime(x.Get_Fim()));
  t->SetCaixaId(Str2Int(x.Get_CaixaId()));
  t->SetDataFiscal(XMLDate2DateTime(x.Get_DataFiscal()));
  t->SetPortadorChave(x.Get_PortadorChave());
  t->SetUnidadeDeNegociosChave(x.Get_UniNegChave());
  // Starts with the key alone. LeParticipante and LeEnderecos pass this user on, and
  // LeTrocaDeSenha writes the new password to it.
  t->SetUsuario(std::make_shared<TUsuario>(x.Get_UsuarioChave()));
  t->SetTipo(TEnum::TipoTransacaoFromInt(Str2Int(x.Get_Tipo())));
  t->SetSituacao(x.Get_Situacao());
  t->SetMotivoFechamento(Str2Int(x.Get_MotivoFechamento()));
  t->SetObservacao(x.Get_Observacao());
  t->SetAssinaturaOk(Str2Bool(x.Get_AssinaturaOk()));
  t->SetValorEntrada(platform::Currency());
  t->SetValor(platform::Currency());
  return t;
}

// Finds the largest item count of any single transaction, not the total, leaving out items whose
// Situacao is "C". Transactions with 3 and 5 items, one of the 5 being "C", give 4. Without a
// document the answer is 0.
int TTransacaoLoadXMLDAO::MaiorNumeroDeItens() const {
  if (!FXmlDoc) return 0;
  int maior = 0;
  const TXMLView raiz = FXmlDoc->Raiz();
  // Each call receives the previous node and returns the next match, so the items are walked
  // without building a list.
  for (xmlNode* t = TXMLView::ProximoItem(raiz.No(), nullptr, "Transacao"); t;
       t = TXMLView::ProximoItem(raiz.No(), t, "Transacao")) {
    const TXMLView itens = TXMLView(t).Elemento("Operacao").Elemento("DocEmitido").Elemento("DocEmitidoItens");
    int n = 0;
    for (xmlNode* i = TXMLView::ProximoItem(itens.No(), nullptr, "DocEmitidoItem"); i;
         i = TXMLView::ProximoItem(itens.No(), i, "DocEmitidoItem"))
      if (TXMLView(i).Texto("Situacao") != "C") ++n;
    maior = std::max(maior, n);
  }
  return maior;
}

std::shared_ptr<TListaTransacoes> TTransacaoLoadXMLDAO::newTransacoes() {
  auto lista = std::make_shared<TListaTransacoes>(true);
  if (!FXmlDoc) return lista;
  // Claimed in proportion to the number of nodes before any record is built. It stands outside the
  // try, so an exception from it reaches the caller and is not turned into an empty list.
  platform::soap::TakeCallMemory(FXmlDoc->Nos() * platform::soap::kNestedModelNodeWeight);
  TXMLTransacoesType raiz;
  try {
    raiz = GetTransacoes(*FXmlDoc);
  } catch (const std::exception& e) {
    // A wrong root is logged and yields the same empty list as having no document; the caller
    // cannot tell them apart.
    RegistraFalha("ERRO ao ler XML de transações: ", e.what(), FXmlDoc->XML());
    return lista;
  }
  // The items are found once: a document may hold thousands of them.
  for (const TXMLView& item : raiz.Itens("Transacao")) {
    const TXMLTransacaoType x(item);
    TAreaDaTransacao area{newTransacao(raiz, x), x, {}};
    // A pendency receipt gives two transactions: the header alone, then the full reading
    // with a third, header-only reading as its origin.
    if (EhRecebimentoDePendencia(*area.T, x)) {
      // The first transaction goes into the list as it is, and area.T is then replaced, so
      // everything read below lands in the second. Three elements with one pendency receipt among
      // them give four transactions.
      lista->Add(area.T);
      auto t2 = newTransacao(raiz, x);
      t2->SetTransacaoOrigem(newTransacao(raiz, x));
      // The second transaction gives up terminal and numeric ids; its origin, read afresh from the
      // same element, keeps them.
      t2->SetNumeroECF("000");
      t2->SetId(0);
      t2->SetIdNoServidor(0);
      t2->SetNumeroInstalacao(0);
      area.T = t2;
    }
    LeParticipante(*area.T, x);
    LeEnderecos(*area.T, x);
    // There is no catch here, so an exception from an area leaves the method and the transactions
    // already read are not returned.
    if (DetalhesAbertos(*area.T)) DespachaAreas(area);
    // The transaction's text is written only when asked for (few readers do): the
    // document stays with it until then.
    area.T->SetXMLSobDemanda([doc = FXmlDoc, item] { return item.XML(); });
    lista->Add(area.T);
  }
  return lista;
}

// Returns a loader that already holds its document. addXML writes the reason for a refusal to the
// log, so the exception carries only a general text; memory errors pass through unchanged.
std::shared_ptr<TTransacaoLoadDAO> TFabricaCheckoutDAO::GetTransacaoDAO() const {
  if (FTipo != tcXML) throw core::TVexollException("Tipo Não Implementado.(FabricaCheckoutDAO)");
  auto dao = std::make_shared<TTransacaoLoadXMLDAO>();
  if (!dao->addXML(FDados)) throw core::TVexollException("Formato de XML inválido");
  return dao;
}

// Appends to the transaction's list without clearing it, so running the step twice would repeat
// the entries.
void LeBloqueios(TAreaDaTransacao& pArea) {
  const TXMLBloqueiosType bloqueios = pArea.Transacao.Get_Bloqueios();
  for (const TXMLBloqueioType& bloqueio : bloqueios.Lista()) {
    auto b = std::make_shared<domain::TBloqueio>();
    b->SetChave(bloqueio.Get_Chave());
    pArea.T->ListaBloqueios()->Add(b);
  }
}

// Relies on the user that newTransacao created for this transaction.
void LeTrocaDeSenha(TAreaDaTransacao& pArea) {
  pArea.T->Usuario()->SetSenha(pArea.Transacao.Get_Operacao().Get_TrocaDeSenha().Get_Nova());
}

}  // namespace vx::transactions
