/*
 * Reads an issued document from its XML view into domain objects, taking from the transaction what
 * belongs to it, such as branch, terminal, status and participant. newDocEmitido runs the whole
 * reading: header fields, addresses and partners, referenced documents, then items, freight and
 * receivables. The object being built is kept in FDocEmitido, which the item steps update as they
 * go. The fiscal coupon and electronic loaders replace the two factory methods to get their own
 * classes, run the common reading first and then set a few fields more.
 */
#include "transactions/docemitido_load.h"

#include <string>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "domain/parceiros.h"
#include "domain/precos.h"
#include "domain/recebimentos.h"
#include "enums/t_enum.h"
#include "transactions/docemitido_conversoes.h"
#include "transactions/lancamentos_load.h"

namespace vx::transactions {

using domain::Copia;
using domain::TDocEmitido;
using domain::TEndereco;
using domain::TParceiro;
using domain::TParceiroChaveCheckout;
using enums::TEnum;

namespace {

// A partner keyed by pChave, its branch and code taken from the key.
std::shared_ptr<TParceiro> ParceiroDaChave(const std::string& pChave) {
  auto p = std::make_shared<TParceiro>(pChave);
  p->SetChave(pChave);
  return p;
}

// An address of the document keyed by pChave; an Id above 0 ties it to the checkout that
// made it (the transaction's branch and terminal).
std::shared_ptr<TEndereco> EnderecoDoDocumento(const domain::TTransacao& T, const std::string& pChave,
                                               const std::string& pId) {
  auto e = std::make_shared<TEndereco>(pChave);
  // The alternative key object is set even without an id, so a reader finds one there; its branch
  // and terminal are filled only for an id above 0. An empty id reads as 0.
  e->SetChaveAlternativaParceiro(std::make_shared<TParceiroChaveCheckout>());
  const int32_t id = Inteiro(pId);
  if (id > 0) {
    e->ChaveAlternativaParceiro()->SetFilial(T.Filial());
    e->ChaveAlternativaParceiro()->SetNumeroECF(T.NumeroECF());
    e->SetChaveAlternativaEndereco(id);
  }
  return e;
}

// The issuing company and the one address its element describes.
std::shared_ptr<TParceiro> Emitente(const IXMLDocEmitidoType& X) {
  const auto E = X.Get_Emitente();
  auto p = std::make_shared<TParceiro>();
  p->SetTipoPessoa(TEnum::TipoParceiroFromInt(Inteiro(X.Get_TipoPessoa())));
  p->SetDocumento(E.Get_CNPJ());
  p->SetRazaoSocial(E.Get_RazaoSocial());
  p->SetNomeFantasia(E.Get_NomeFantasia());
  p->SetDocumento2(E.Get_InscricaoEstadual());
  p->SetCNAE(E.Get_CNAE());
  // Text other than "S" and "E", the empty one included, means the normal regime. This is the
  // issuer's own letter, separate from the numeric code newDocEmitido reads for the document.
  const std::string regime = E.Get_RegimeTributario();
  p->SetRegimeTributario(regime == "S"   ? enums::rtSimplesNacional
                         : regime == "E" ? enums::rtSimplesNacionalEx
                                         : enums::rtRegimeNormal);
  p->EnderecoList()->Add(std::make_shared<TEndereco>(E.Get_Logradouro()));
  // The list belongs to the partner just made, so First() is the address added on the line above,
  // and it is completed in place.
  const auto& a = p->EnderecoList()->First();
  a->SetLogradouro(E.Get_Logradouro());
  a->SetNumero(E.Get_Numero());
  a->SetComple(E.Get_Complemento());
  a->SetBairro(E.Get_Bairro());
  a->SetCodIbg(Inteiro(E.Get_CodigoIBGEMunicipio()));
  a->SetCidade(E.Get_Municipio());
  a->SetSiglaUF(E.Get_UF());
  a->SetCEP(E.Get_CEP());
  a->SetCodPai(Inteiro(E.Get_CodigoIBGEPais()));
  a->SetPais(E.Get_Pais());
  a->SetTelefone(E.Get_Telefone());
  a->SetDocumento2(E.Get_InscricaoEstadual());
  a->SetInsMun(E.Get_InscricaoMunicipal());
  return p;
}

// Takes the recipient from its own element, but the document number and the e-mails from the
// enclosing document. The number is stored twice, as the document and as the NIF, whether or not
// the client is foreign.
std::shared_ptr<domain::TDestinatario> Destinatario(const IXMLDocEmitidoType& X) {
  const auto R = X.Get_Destinatario();
  auto d = std::make_shared<domain::TDestinatario>();
  d->SetDocumento(X.Get_ParticipanteDocumento());
  d->SetNome(R.Get_Nome());
  d->SetLogradouro(R.Get_Logradouro());
  d->SetNumero(R.Get_Numero());
  d->SetComplemento(R.Get_Complemento());
  d->SetBairro(R.Get_Bairro());
  d->SetCodigoMunicipio(Inteiro(R.Get_CodigoIBGEMunicipio()));
  d->SetNomeMunicipio(R.Get_Municipio());
  d->SetSiglaUF(R.Get_UF());
  d->SetCEP(R.Get_CEP());
  d->SetCodigoPais(Inteiro(R.Get_CodigoIBGEPais()));
  d->SetNomePais(R.Get_Pais());
  d->SetTelefone(R.Get_Telefone());
  d->SetSuframa(R.Get_Suframa());
  d->SetInsMun(R.Get_InscricaoMunicipal());
  d->SetInscricaoEstadual(R.Get_InscricaoEstadual());
  d->SetEmail(X.Get_eMails());
  const int32_t paisOrigem = Inteiro(R.Get_CodigoIBGEPaisDeOrigem());
  // The flag follows the country of origin, not the address: an empty origin reads as 0 and gives
  // false, as does 1058, while another positive code gives true.
  d->SetClienteEstrangeiro(paisOrigem > 0 && paisOrigem != kCodigoBrasil);
  d->SetNifTomador(X.Get_ParticipanteDocumento());
  // Tested on the converted number, so empty text and "0" both become Brazil; a country name sent
  // without a code is replaced along with it.
  if (d->CodigoPais() == 0) {
    d->SetCodigoPais(kCodigoBrasil);
    d->SetNomePais("BRASIL");
  }
  return d;
}

// The referenced document an entry describes, none for a model outside the three kinds.
std::shared_ptr<domain::TDocumentoFiscalReferenciadoClass> DocumentoReferenciado(const IXMLDocReferenciadoType& R) {
  const std::string modelo = R.Get_Modelo();
  // These models are identified by the access key alone, so number, series and issuer are not
  // copied.
  if (modelo == "55" || modelo == "59" || modelo == "65") {
    auto r = std::make_shared<domain::TDocumentoFiscalReferenciadoNFe>();
    r->SetChaveAcessoNfe(R.Get_ChaveAutorizacao());
    return r;
  }
  if (modelo == "CF") {
    auto r = std::make_shared<domain::TDocumentoFiscalReferenciadoCF>();
    r->SetModeloFiscalCFRef(enums::cfRefECF);
    r->SetNumeroECF(R.Get_NumeroECF());
    r->SetNumeroCOO(Inteiro(R.Get_NotaOuCOO()));
    return r;
  }
  if (modelo == "01" || modelo == "1" || modelo == "1A") {
    auto r = std::make_shared<domain::TDocumentoFiscalReferenciadoNF>();
    // An unknown state is stored as -1 and does not stop the load.
    r->SetCodigoUFIBGE(CodigoUF(R.Get_EmitenteUF()));
    // The short date form of the store, whatever the process settings hold at the time.
    const core::FormatSettings formato;
    // Just year and month are kept: an issue date in March 2024 becomes "2403".
    r->SetAAMM(core::FormatDateTime("yymm", core::StrToDate(R.Get_DataEmissao(), formato), formato));
    r->SetCNPJ(R.Get_EmitenteCNPJ());
    r->SetModeloFiscalNFRef(enums::NFRefModelo11A);
    r->SetSerieFiscal(Inteiro(R.Get_Serie()));
    r->SetNumeroNF(Inteiro(R.Get_NotaOuCOO()));
    return r;
  }
  // newDocEmitido tests for this null and leaves the entry out of the list.
  return nullptr;
}

// Called for each document, not just for service orders, so the document has a service order
// object whatever the transaction type; the texts are copied as sent.
std::shared_ptr<domain::TOrderServico> OrdemDeServico(const IXMLDocEmitidoType& X) {
  const auto O = X.Get_OS();
  auto os = std::make_shared<domain::TOrderServico>();
  os->SetGarantia(Flag(O.Get_Garantia()));
  os->SetResponsavel(O.Get_Responsavel());
  os->SetAcessorios(O.Get_Acessorios());
  os->SetSolicitacao(O.Get_Solicitacao());
  os->SetClasse1(O.Get_Classe1());
  os->SetClasse2(O.Get_Classe2());
  os->SetModelo(O.Get_Modelo());
  os->SetSituacao(O.Get_Situacao());
  os->SetNumeroDeSerie(O.Get_NumeroDeSerie());
  os->SetMarca(O.Get_Marca());
  os->SetPrevisaoDeConclusao(DataHora(O.Get_PrevisaoDeConclusao()));
  os->SetBarras(O.Get_Barras());
  os->SetNomeClasse1(O.Get_NomeClasse1());
  os->SetNomeClasse2(O.Get_NomeClasse2());
  os->SetSolucao(O.Get_Solucao());
  return os;
}

// The receivables of an NF-e, numbered 1, 2, 3... across its payment entries in their
// order: the booklet instalments and the bank titles, and for a pre-sale or a service order
// the cheques and card instalments as well. None when no entry has such rows.
std::shared_ptr<domain::TListaRecebimento> Recebimentos(const std::shared_ptr<domain::TTransacao>& T,
                                                        const TXMLView& pXmlLancamentosFinanceiros) {
  const auto lancamentos =
      TLancamentosFinanceirosLoadXMLDAO(T, IXMLLancamentosFinanceirosType(pXmlLancamentosFinanceiros))
          .newLancamentosFinanceiros();
  auto lista = std::make_shared<domain::TListaRecebimento>();
  // Numbers each row from the size of the list so far, so the count runs on between entries: three
  // booklet instalments followed by two bank titles give 1 to 5. The generic parameter lets lists
  // of different row types share it, as long as their rows have Vencimento and Valor.
  auto adiciona = [&](const auto& pLinhas) {
    for (const auto& linha : *pLinhas) {
      auto r = std::make_shared<domain::TRecebimento>();
      r->SetNumeroParcela(std::to_string(lista->Count() + 1));
      r->SetDataVencimento(linha->Vencimento());
      r->SetValorParcela(linha->Valor());
      lista->Add(r);
    }
  };
  const bool pedido = T->Tipo() == enums::ttPreVenda || T->Tipo() == enums::ttDAVOS;
  for (const auto& E : *lancamentos) {
    if (const auto carne = std::dynamic_pointer_cast<domain::TLancamentoFinanceiroCarne>(E)) adiciona(carne->Parcelas());
    if (const auto titulos = std::dynamic_pointer_cast<domain::TLancamentoFinanceiroTitulos>(E))
      adiciona(titulos->Titulos());
    // Cheque and card rows count just for the two order types, so for other transactions the entry
    // ends here.
    if (!pedido) continue;
    if (const auto cheques = std::dynamic_pointer_cast<domain::TLancamentoFinanceiroCheques>(E))
      adiciona(cheques->Cheques());
    if (const auto manual = std::dynamic_pointer_cast<domain::TLancamentoFinanceiroCartaoManual>(E))
      adiciona(manual->Parcelas());
    if (const auto tef = std::dynamic_pointer_cast<domain::TLancamentoFinanceiroTEF>(E)) adiciona(tef->Parcelas());
  }
  // Null, not an empty list, tells the caller that there are no receivables.
  return lista->IsEmpty() ? nullptr : lista;
}

}  // namespace

// Builds the freight with one carrier, one vehicle and one volume entry, made even when their
// fields are blank, so a reader finds the objects on a document without freight data too. It
// stands outside the unnamed namespace, so code in other files can call it.
std::shared_ptr<domain::TFrete> LeFrete(const IXMLFreteType& F) {
  auto f = std::make_shared<domain::TFrete>();
  auto c = ParceiroDaChave(F.Get_TransportadorChave());
  c->SetDocumento(F.Get_TransportadorDocumento());
  c->SetRazaoSocial(F.Get_TransportadorRazaoSocial());
  c->SetInscricaoEstadual(F.Get_TransportadorInscricaoEstadual());
  c->EnderecoList()->Add(std::make_shared<TEndereco>(F.Get_TransportadorLogradouro()));
  const auto& ca = c->EnderecoList()->First();
  ca->SetLogradouro(F.Get_TransportadorLogradouro());
  ca->SetCidade(F.Get_TransportadorCidade());
  ca->SetSiglaUF(F.Get_TransportadorUf());
  f->SetTransportador(c);
  auto v = std::make_shared<domain::frete::TVeiculo>();
  v->SetPlaca(F.Get_VeiculoPlaca());
  v->SetUF(F.Get_VeiculoPlacaUF());
  // The carrier's RNTC is kept on the vehicle, not on the carrier.
  v->SetRNTC(F.Get_TransportadorRNTC());
  f->SetVeiculo(v);
  f->SetConhecimentoFrete(F.Get_ConhecimentoFrete());
  f->SetValorSeguro(Moeda(F.Get_ValorSeguro()));
  f->SetValorFrete(Moeda(F.Get_ValorFrete()));
  f->SetFreteModalidade(TEnum::ModalidadeFreteFromStr(F.Get_ModalidadeFrete()));
  f->SetTipoDeFrete(F.Get_TipoDeFrete());
  auto vo = std::make_shared<domain::TVolume>();
  vo->SetQuantidade(Inteiro(F.Get_QtdVolumes()));
  vo->SetPesoLiquido(Moeda(F.Get_PesoLiquido()));
  vo->SetPesoBruto(Moeda(F.Get_PesoBruto()));
  vo->SetMarca(F.Get_Marca());
  vo->SetNumero(F.Get_Numero());
  auto especie = std::make_shared<domain::TEspecie>();
  especie->SetDescricao(F.Get_EspecieVolumes());
  vo->SetEspecie(especie);
  f->VolumeList()->Add(vo);
  return f;
}

// The transaction goes to the base and is reached here as FTransacao; the two XML views stay in
// members because newDocEmitido reads them later, not the constructor.
TDocEmitidoLoadXMLDAO::TDocEmitidoLoadXMLDAO(std::shared_ptr<domain::TTransacao> pTransacao,
                                             IXMLDocEmitidoType pXmlDocEmitido, TXMLView pXmlLancamentosFinanceiros)
    : TDocEmitidoLoadDAO(std::move(pTransacao)),
      FXmlDocEmitido(std::move(pXmlDocEmitido)),
      FXmlLancamentosFinanceiros(std::move(pXmlLancamentosFinanceiros)) {}

// Factory for the document object. newDocEmitido calls it rather than naming a class, so a derived
// loader changes the class made without repeating the reading.
std::shared_ptr<TDocEmitido> TDocEmitidoLoadXMLDAO::DocEmitidoNew(const std::string& pChave) {
  return std::make_shared<TDocEmitido>(pChave);
}

// Makes both the lines and the kit headers, so a derived loader gets its own item class for the
// two.
std::shared_ptr<domain::TDocEmitidoItem> TDocEmitidoLoadXMLDAO::DocEmitidoItemNew(
    const std::string& pChave, const std::shared_ptr<TDocEmitido>& pDocEmitido) {
  return std::make_shared<domain::TDocEmitidoItem>(pChave, pDocEmitido);
}

// Reads the whole document and returns it, while FDocEmitido goes on pointing to the same object.
// Model and status come early, since the series rule, the presence rule and the items depend on
// them. The delivery address must be complete before it is copied to the participant, and the kit
// state must be cleared before the first item.
std::shared_ptr<TDocEmitido> TDocEmitidoLoadXMLDAO::newDocEmitido() {
  const domain::TTransacao& T = *FTransacao;
  const IXMLDocEmitidoType& X = FXmlDocEmitido;

  // Document, numbers and model.
  auto D = DocEmitidoNew(X.Get_Numero());
  // Set at once, as CarregaItem and addHeader reach the document through this member and not
  // through a parameter.
  FDocEmitido = D;
  D->SetFilial(T.Filial());
  D->SetNumeroECF(T.NumeroECF());
  // Just "C" cancels; another status leaves the document open, which lets the items keep their
  // origin links.
  D->SetSituacao(T.Situacao() == "C" ? enums::tfCancelada : enums::tfAberta);
  D->SetDocumento(Inteiro(X.Get_Numero()));
  D->SetSerieInterna(X.Get_SerieChave());
  D->SetModelo(TEnum::ModeloDocumentoFromCodigo(X.Get_Modelo()));

  // A consumer invoice, a pre-sale or a service order is always an exit of the terminal's
  // own series; the direction and purpose the POS sent are not looked at.
  if (D->Modelo() == enums::mdNFCe || T.Tipo() == enums::ttPreVenda || T.Tipo() == enums::ttDAVOS) {
    D->SetSerieFiscal(T.NumeroECF());
    D->SetTipoDocumentoFiscal(enums::tpSaida);
    D->SetFinalidadeNfe(enums::fnNormal);
  } else {
    D->SetSerieFiscal(X.Get_SerieCodigo());
    D->SetTipoDocumentoFiscal(TEnum::TipoDocumentoFiscalFromStr(X.Get_TipoOperacao()));
    D->SetFinalidadeNfe(TEnum::FinalidadeNfeFromInt(Inteiro(X.Get_Finalidade())));
  }

  D->SetFlagNfe(TEnum::FlagNfeFromStr(X.Get_Situacao()));
  const auto regime = TEnum::RegimeTributarioFromInt(Inteiro(X.Get_RegimeTributario()));
  // A regime read as rtVazio is stored as normal, so the document does not carry the empty value.
  D->SetRegimeTributario(regime == enums::rtVazio ? enums::rtRegimeNormal : regime);
  // A manual note number of "0", with or without blanks around it, means none and is stored as
  // empty text.
  const std::string notaManual = core::Trim(X.Get_NotaManual());
  D->SetNrNotaManual(notaManual == "0" ? std::string() : notaManual);
  D->SetSATSerie(Inteiro(X.Get_NumeroDoAutenticador()));
  D->SetSATCFe(Inteiro(X.Get_CupomEletronico()));

  D->SetUsuario(T.Usuario());
  auto vendedor = std::make_shared<domain::TUsuario>();
  vendedor->SetNome(X.Get_Vendedores());
  D->SetVendedor(vendedor);
  D->SetDataHora(T.Inicio());
  D->SetDataFiscal(T.DataFiscal());

  D->SetEnderecoDeFaturamento(EnderecoDoDocumento(T, X.Get_EnderecoDeFaturaChave(), X.Get_EnderecoDeFaturaId()));
  D->SetEnderecoDeCobranca(EnderecoDoDocumento(T, X.Get_EnderecoDeCobrancaChave(), X.Get_EnderecoDeCobrancaId()));
  D->SetEnderecoDeEntrega(EnderecoDoDocumento(T, X.Get_EnderecoDeEntregaChave(), X.Get_EnderecoDeEntregaId()));
  {
    const auto A = X.Get_Entrega();
    // The keys are already on this object; the Entrega element fills in the rest. Country code and
    // country name fall back to Brazil separately, each on its own missing text.
    const auto& e = D->EnderecoDeEntrega();
    e->SetDocumento(A.Get_Documento());
    e->SetLogradouro(A.Get_Logradouro());
    e->SetNumero(A.Get_Numero());
    e->SetComple(A.Get_Complemento());
    e->SetBairro(A.Get_Bairro());
    e->SetCodIbg(Inteiro(A.Get_CodigoIBGEMunicipio()));
    e->SetCidade(A.Get_Municipio());
    e->SetSiglaUF(A.Get_UF());
    e->SetNomeRecebedor(A.Get_NomeRecebedor());
    e->SetCEP(A.Get_CEP());
    e->SetCodPai(core::Str2IntDef(A.Get_PaisChave(), kCodigoBrasil));
    const std::string pais = A.Get_PaisNome();
    e->SetPais(pais.empty() ? "BRASIL" : pais);
    e->SetTelefone(A.Get_Telefone());
    e->SetDocumento2(A.Get_Documento2());
  }

  D->SetUnidadeDeNegocios(std::make_shared<domain::TUnidadeDeNegocio>(T.UnidadeDeNegociosChave()));
  D->SetIndicador(ParceiroDaChave(X.Get_IndicadorChave()));
  {
    const std::string chave = X.Get_PlanoChave();
    auto plano = std::make_shared<domain::TPlanoDePagamento>(chave);
    plano->SetFilial(domain::TPlanoDePagamentoHelper::ExtraiFilialDaChave(chave));
    plano->SetCodigo(domain::TPlanoDePagamentoHelper::ExtraiCodigoDaChave(chave));
    D->SetPlano(plano);
  }
  D->SetTabelaDePrecos(std::make_shared<domain::TTabelaDePrecos>(X.Get_TabelaDePrecosChave()));

  D->SetTotalItens(Moeda(X.Get_TotalItens()));
  D->SetTotalDocumento(Moeda(X.Get_Total()));
  D->SetDescontos(Moeda(X.Get_Descontos()));
  D->SetAcrescimo(Moeda(X.Get_Acrescimo()));
  D->SetDescontoEspecial(Moeda(X.Get_DescontoEspecial()));
  D->SetDescontoFidelidade(Moeda(X.Get_DescontoFidelidade()));
  D->SetDescontoFidelidadeFatorConversao(Moeda(X.Get_DescontoFidelidadeFatorConversao()));
  D->SetDescontoFidelidadePontos(Inteiro(X.Get_DescontoFidelidadePontos()));
  D->SetComissaoSobre(static_cast<enums::TEnumComissaoSobre>(Inteiro(X.Get_ComissaoSobre())));
  D->SetComissaoEntrada(Moeda(X.Get_ComissaoEntrada()));
  D->SetComissaoParcelas(Moeda(X.Get_ComissaoParcelas()));
  D->SetComissaoIndicador(Moeda(X.Get_ComissaoIndicador()));

  {
    const auto lista = X.Get_DocEmitidoComissoes();
    for (const auto& C : lista.Lista()) {
      // A commission without a seller key is dropped, since it could not be tied to a seller.
      if (C.Get_VendedorChave().empty()) continue;
      auto c = std::make_shared<domain::TComissaoVenda>(C.Get_Id());
      c->SetVendedor(std::make_shared<domain::TUsuario>(C.Get_VendedorChave()));
      c->SetValor(Moeda(C.Get_Valor()));
      D->Comissoes()->Add(c);
    }
  }

  D->SetPrazoMedio(Inteiro(X.Get_PrazoMedio()));
  D->SetTipoPessoa(TEnum::TipoParceiroFromInt(Inteiro(X.Get_TipoPessoa())));
  D->SetConsumidorFinal(Flag(X.Get_ConsumidorFinal()));
  D->SetAVista(Flag(X.Get_AVista()));
  D->SetContribuinte(Flag(X.Get_Contribuinte()));

  // Needs the model set above. Given the home delivery code, an NF-e comes out as presential, and
  // an NFC-e keeps the code only if ParticipanteDocumento holds more than blanks.
  D->SetIndicadorPresenca(
      IndicadorPresenca(D->Modelo(), Inteiro(X.Get_IndicadorPresenca()), X.Get_ParticipanteDocumento()));

  D->SetObservacao(X.Get_Observacao());
  D->SetObservacaoFiscal(X.Get_ObservacaoFiscal());
  D->SetDocumentoParticipante(X.Get_ParticipanteDocumento());

  D->SetEmitente(Emitente(X));

  // The participant is the transaction's own record; the document's delivery address is
  // added to it as a copy, so the two never share one address record.
  D->SetParticipante(T.Participante());
  // The copy goes through JSON and holds what the delivery address has at this moment, so the
  // address must be filled in by now. This step changes the transaction's partner and not just the
  // document: each call of newDocEmitido adds one more address to it.
  if (T.Participante())
    T.Participante()->EnderecoList()->Add(
        domain::TEnderecoHelper::fromJSON(domain::TEnderecoHelper::toJSON(D->EnderecoDeEntrega()).get()));

  D->SetDestinatario(Destinatario(X));

  D->SetImpostosFederais(Moeda(X.Get_ImpostosFederais()));
  D->SetImpostosEstaduais(Moeda(X.Get_ImpostosEstaduais()));
  D->SetImpostosMunicipais(Moeda(X.Get_ImpostosMunicipais()));
  D->SetImpostosTotais(Moeda(X.Get_ImpostosFederais()) + Moeda(X.Get_ImpostosEstaduais()) +
                       Moeda(X.Get_ImpostosMunicipais()));

  D->SetValorPISRetido(Moeda(X.Get_ValorPISRetido()));
  D->SetValorCOFINSRetido(Moeda(X.Get_ValorCOFINSRetido()));
  D->SetValorCSLLRetido(Moeda(X.Get_ValorCSLLRetido()));
  {
    auto motivo = std::make_shared<domain::TDevolucaoDom>(X.Get_MotivoDevolucaoChave());
    // The key text serves as the numeric code too, so it must be an integer or empty, which gives
    // 0.
    motivo->SetCodigo(Inteiro(X.Get_MotivoDevolucaoChave()));
    D->SetMotivoDevolucao(motivo);
  }
  D->SetValorFunRural(Moeda(X.Get_ValorFunRural()));
  D->SetChaveAutorizacao(X.Get_ChaveAutorizacao());
  D->SetProtocoloDeAutorizacao(X.Get_Protocolo());
  D->SetDataHoraDeAutorizacao(DataHora(X.Get_RegistradoEm()));
  D->SetValorOutrasTaxas(Moeda(X.Get_OutrasTaxas()));
  D->SetDevolucao(Flag(X.Get_VendaDevolucao()));
  D->SetInternoDoEstado(Flag(X.Get_InternoDoEstado()));

  {
    auto n = std::make_shared<domain::TNatureza>(X.Get_NaturezaChave());
    n->SetFinanc(Flag(X.Get_Financeiro()));
    n->SetTribut(Flag(X.Get_Tributado()));
    n->SetLanVen(Flag(X.Get_LancaComoVenda()));
    n->SetConLoc(Flag(X.Get_ConsumoLocal()));
    n->SetConsfi(Flag(X.Get_ConsumoFinal()));
    n->SetNature(X.Get_NaturezaDescricao());
    n->SetTipNat(TEnum::TipoNaturezaFromStr(X.Get_NaturezaTipo()));
    // Both CFOPs are stored, the in-state and the interstate one; which of them applies is not
    // decided here, and InternoDoEstado is kept as a flag of its own.
    n->SetNatDen(X.Get_EstadualCFOP());
    n->SetNatFor(X.Get_InterestadualCFOP());
    D->SetNaturezaFiscal(n);
  }

  {
    const auto lista = X.Get_DocsReferenciados();
    for (const auto& referenciado : lista.Lista())
      if (auto r = DocumentoReferenciado(referenciado))
        D->ListaDocumentoFiscalReferenciado()->Add(std::move(r));
  }

  D->SetRecibo(T.Tipo() == enums::ttRecibo);

  for (const std::string& valor : SeparaAutorizacoesXML(X.Get_AutorizacoesXML())) {
    auto a = std::make_shared<domain::TAutorizacaoXML>();
    a->SetCNPJCPF(valor);
    D->AutorizacoesXML()->Add(a);
  }

  D->SetOrderServico(OrdemDeServico(X));

  // Cleared so the same loader can read again: kit headers left from an earlier run would be
  // linked to the new lines, and the old count would shift their fiscal numbers.
  FKitsInseridos = 0;
  FCabecalhosDeKit.clear();
  {
    int posicao = 0;
    for (const auto& item : X.Get_DocEmitidoItens().Lista()) CarregaItem(item, posicao++);
  }

  D->SetFrete(LeFrete(X.Get_Frete()));

  // Other models have no list set here, and an NF-e gets null when no payment entry yields a row.
  if (D->Modelo() == enums::mdNFe) D->SetRecebimentos(Recebimentos(FTransacao, FXmlLancamentosFinanceiros));

  D->SetImprim(true);
  return D;
}

std::shared_ptr<TDocEmitido> TCupomFiscalLoadXMLDAO::DocEmitidoNew(const std::string& pChave) {
  return std::make_shared<domain::TCupomFiscal>(pChave);
}

std::shared_ptr<domain::TDocEmitidoItem> TCupomFiscalLoadXMLDAO::DocEmitidoItemNew(
    const std::string& pChave, const std::shared_ptr<TDocEmitido>& pDocEmitido) {
  return std::make_shared<domain::TCupomFiscalItem>(pChave, pDocEmitido);
}

// Reads the document the common way, then adds COO and CRO, which come from the transaction and
// not from the document's XML.
std::shared_ptr<TDocEmitido> TCupomFiscalLoadXMLDAO::newDocEmitido() {
  auto D = TDocEmitidoLoadXMLDAO::newDocEmitido();
  // The cast is valid because DocEmitidoNew above makes a TCupomFiscal; a class derived from this
  // loader has to keep to that type or one derived from it.
  auto& cupom = static_cast<domain::TCupomFiscal&>(*D);
  cupom.SetCoo(FTransacao->COO());
  cupom.SetCro(FTransacao->CRO());
  cupom.SetDocumentoParticipante(FXmlDocEmitido.Get_ParticipanteDocumento());
  return D;
}

std::shared_ptr<TDocEmitido> TDocEmitidoEletronicoLoadXMLDAO::DocEmitidoNew(const std::string& pChave) {
  return std::make_shared<domain::TDocEmitidoEletronico>(pChave);
}

std::shared_ptr<domain::TDocEmitidoItem> TDocEmitidoEletronicoLoadXMLDAO::DocEmitidoItemNew(
    const std::string& pChave, const std::shared_ptr<TDocEmitido>& pDocEmitido) {
  return std::make_shared<domain::TDocEmitidoEletronicoItem>(pChave, pDocEmitido);
}

// The schema version is fixed here rather than read from the XML, and it is set after the common
// reading, so it is not yet in place while the items are being built.
std::shared_ptr<TDocEmitido> TDocEmitidoEletronicoLoadXMLDAO::newDocEmitido() {
  auto D = TDocEmitidoLoadXMLDAO::newDocEmitido();
  D->SetVersaoSchema(enums::vn400);
  return D;
}

}  // namespace vx::transactions
