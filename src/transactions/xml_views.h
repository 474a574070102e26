// generated from the element tables tools/gen/transaction_views/*.tsv by tools/gen/transaction_views/generate.py; edit those, not this file
#pragma once
// The typed read views of the transaction document: one class per element type, over one
// element of the parsed document. Text accessors answer "" for an absent value, element
// accessors an empty view, list views count their items (see transactions/xml_view.h).
#include <string>

#include "transactions/xml_view.h"

namespace vx::transactions {

class TXMLAbreCaixaType;
class TXMLAutorizacoesType;
class TXMLBloqueioType;
class TXMLBloqueiosType;
class TXMLEnderecoType;
class TXMLEnderecosType;
class TXMLLOGType;
class TXMLLOGsType;
class TXMLOperacaoType;
class TXMLParticipanteType;
class TXMLRegistroDeAutorizacaoType;
class TXMLTransacaoType;
class TXMLTransacoesType;

class TXMLAbreCaixaType : public TXMLView {
 public:
  TXMLAbreCaixaType() = default;
  explicit TXMLAbreCaixaType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // not read
  std::string Get_UsuarioId() const { return Texto("UsuarioId"); }  // not read
  std::string Get_UsuarioChave() const { return Texto("UsuarioChave"); }  // not read
  std::string Get_SupervisorChave() const { return Texto("SupervisorChave"); }  // not read
  std::string Get_Situacao() const { return Texto("Situacao"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLAbreCaixaType = TXMLAbreCaixaType;

class TXMLAutorizacoesType : public TXMLView {
 public:
  TXMLAutorizacoesType() = default;
  explicit TXMLAutorizacoesType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read; the number of items is used
  int Count() const { return ContaItens("RegistroDeAutorizacao"); }
  TXMLRegistroDeAutorizacaoType Get_RegistroDeAutorizacao(int Index) const;  // one R each, unless its SupervisorChave is blank
};
using IXMLAutorizacoesType = TXMLAutorizacoesType;

class TXMLBloqueioType : public TXMLView {
 public:
  TXMLBloqueioType() = default;
  explicit TXMLBloqueioType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Chave() const { return Texto("Chave"); }  // TBloqueio Chave (text)
  std::string Get_Liberado() const { return Texto("Liberado"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLBloqueioType = TXMLBloqueioType;

class TXMLBloqueiosType : public TXMLView {
 public:
  TXMLBloqueiosType() = default;
  explicit TXMLBloqueiosType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  int Count() const { return ContaItens("Bloqueio"); }
  TXMLBloqueioType Get_Bloqueio(int Index) const;  // one TBloqueio each, appended to T ListaBloqueios
};
using IXMLBloqueiosType = TXMLBloqueiosType;

class TXMLEnderecoType : public TXMLView {
 public:
  TXMLEnderecoType() = default;
  explicit TXMLEnderecoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Texto("Id"); }  // not stored; when above 0 as an integer, the alternative key (A, ChaveAlternativaEndereco) is filled
  std::string Get_Chave() const { return Texto("Chave"); }  // the key of E (text)
  std::string Get_CEP() const { return Texto("CEP"); }  // E CEP: the element's text followed directly by the text of Logradouro
  std::string Get_Logradouro() const { return Texto("Logradouro"); }  // the end of E CEP (see CEP)
  std::string Get_TipoChave() const { return Texto("TipoChave"); }  // E Tipo (integer)
  std::string Get_NomeLogradouro() const { return Texto("NomeLogradouro"); }  // E Logradouro (text)
  std::string Get_Numero() const { return Texto("Numero"); }  // E Numero (text)
  std::string Get_Complemento() const { return Texto("Complemento"); }  // E Comple (text)
  std::string Get_Bairro() const { return Texto("Bairro"); }  // E Bairro (text)
  std::string Get_DDD() const { return Texto("DDD"); }  // E DDD (text, through its setter,
  std::string Get_Telefone() const { return Texto("Telefone"); }  // E Telefone (text, through its setter,
  std::string Get_Documento() const { return Texto("Documento"); }  // E Documento (text)
  std::string Get_Documento2() const { return Texto("Documento2"); }  // E Documento2 (text)
  std::string Get_DocumentoParticipante() const { return Texto("DocumentoParticipante"); }  // P Documento when P was not filled from Participante (text)
  std::string Get_CidadeChave() const { return Texto("CidadeChave"); }  // E CodIbg (64-bit integer)
  std::string Get_InscricaoMunicipal() const { return Texto("InscricaoMunicipal"); }  // E InsMun (text)
  std::string Get_PaisChave() const { return Texto("PaisChave"); }  // E CodPai (integer with default 1058)
  std::string Get_LocalInclusao() const { return Texto("LocalInclusao"); }  // A Filial (characters 1 to 3) and A NumeroECF (characters 4 to 6), when Id is above 0
  std::string Get_IdInclusao() const { return Texto("IdInclusao"); }  // E ChaveAlternativaEndereco (integer), when Id is above 0
  std::string Get_NomeRecebedor() const { return Texto("NomeRecebedor"); }  // E NomeRecebedor (text)
  std::string Get_PaisNome() const { return Texto("PaisNome"); }  // E Pais (text; "BRASIL" when empty)
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
  std::string Get_CidadeNome() const { return Texto("CidadeNome"); }  // E Cidade (text)
  std::string Get_SiglaUF() const { return Texto("SiglaUF"); }  // E SiglaUF (text)
};
using IXMLEnderecoType = TXMLEnderecoType;

class TXMLEnderecosType : public TXMLView {
 public:
  TXMLEnderecosType() = default;
  explicit TXMLEnderecosType(const TXMLView& pView) : TXMLView(pView) {}
  int Count() const { return ContaItens("Endereco"); }
  TXMLEnderecoType Get_Endereco(int Index) const;  // one E each, appended to P EnderecoList
};
using IXMLEnderecosType = TXMLEnderecosType;

class TXMLLOGType : public TXMLView {
 public:
  TXMLLOGType() = default;
  explicit TXMLLOGType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // not read
  std::string Get_DataHora() const { return Texto("DataHora"); }  // not read
  TXMLOperacaoType Get_Operacao() const;  // not read; an element of the type Operacao
  std::string Get_Quantidade() const { return Texto("Quantidade"); }  // not read
  std::string Get_Tempo() const { return Texto("Tempo"); }  // not read
  std::string Get_Nivel() const { return Texto("Nivel"); }  // not read
  std::string Get_Mensagem() const { return Texto("Mensagem"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLLOGType = TXMLLOGType;

class TXMLLOGsType : public TXMLView {
 public:
  TXMLLOGsType() = default;
  explicit TXMLLOGsType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  int Count() const { return ContaItens("LOG"); }
  TXMLLOGType Get_LOG(int Index) const;  // not read
};
using IXMLLOGsType = TXMLLOGsType;

class TXMLOperacaoType : public TXMLView {
 public:
  TXMLOperacaoType() = default;
  explicit TXMLOperacaoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  TXMLAbreCaixaType Get_AbreCaixa() const;  // not read
  TXMLView Get_Cancelamento() const;  // doubling test, dispatch steps 12 and 13
  TXMLView Get_DocEmitido() const;  // dispatch steps 1 to 4
  TXMLView Get_FechaCaixa() const;  // dispatch step 5
  TXMLView Get_LeituraZ() const;  // dispatch step 6
  TXMLView Get_RecargaTelefone() const;  // dispatch step 16
  TXMLView Get_ValeGas() const;  // dispatch step 17
  TXMLView Get_ValePresente() const;  // dispatch step 18
  TXMLView Get_ContaCorrente() const;  // dispatch step 9
  TXMLView Get_TEFAdministrativo() const;  // not read
  TXMLView Get_RecebimentosPendencias() const;  // dispatch step 20
  TXMLView Get_RecebimentosDeClientes() const;  // dispatch step 8
  TXMLView Get_RecebimentoDeTerceiro() const;  // dispatch step 15
  TXMLView Get_RetiradaDeCheques() const;  // dispatch step 14
  TXMLView Get_SangriaOuReforco() const;  // dispatch step 7
  TXMLView Get_TrocaDeSenha() const;  // dispatch step 19 (Nova only)
  TXMLView Get_Reimpressao() const;  // not read
  TXMLView Get_Formula() const;  // dispatch step 21
  TXMLView Get_SolicitaCredito() const;  // dispatch step 22
  TXMLView Get_BonusDaTransacao() const;  // dispatch step 23
};
using IXMLOperacaoType = TXMLOperacaoType;

class TXMLParticipanteType : public TXMLView {
 public:
  TXMLParticipanteType() = default;
  explicit TXMLParticipanteType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_TipoPessoa() const { return Texto("TipoPessoa"); }  // P TipoPessoa (code by TEnum.TipoParceiroFromInt: 1 TEnumTipoParceiro_Juridica, 2 TEnumTipoParceiro_Entidade, 3 TEnumTipoParceiro_Especial, 4 TEnumTipoParceiro_ME, 5 TEnumTipoParceiro_Filial, any other number TEnumTipoParceiro_Fisica)
  std::string Get_Documento() const { return Texto("Documento"); }  // P Documento (text)
  std::string Get_RazaoSocial() const { return Texto("RazaoSocial"); }  // P RazaoSocial (text)
  std::string Get_NomeFantasia() const { return Texto("NomeFantasia"); }  // P NomeFantasia (text)
  std::string Get_eMail() const { return Texto("eMail"); }  // P eMail (text)
  std::string Get_Nascimento() const { return Texto("Nascimento"); }  // P DatNas (date-time)
  std::string Get_SimplesNacional() const { return Texto("SimplesNacional"); }  // P RegimeTributario (boolean: true rtSimplesNacional, false rtRegimeNormal)
  std::string Get_OptanteMEI() const { return Texto("OptanteMEI"); }  // P OptanteMEI (boolean)
  std::string Get_Contribuinte() const { return Texto("Contribuinte"); }  // P Contribuinte (boolean) when non-empty after trimming; when empty, derives it
  std::string Get_Suframa() const { return Texto("Suframa"); }  // P Sufram (text), unless empty or "0"
  std::string Get_EsferaGoverno() const { return Texto("EsferaGoverno"); }  // P DetalheTipoParceiro (code by TEnum.DetTipoParceiroFromStr: "E" dtpGovernoEst, "F" dtpGovernoFed, "M" dtpGovernoMun, "O" dtpOutros, anything else dtpNulo)
  std::string Get_EntidadeIsenta() const { return Texto("EntidadeIsenta"); }  // P EntidadeIsenta (boolean)
  std::string Get_Sexo() const { return Texto("Sexo"); }  // P CodSex (code by TEnum.SexoFromInt: 1 sxMasculino, 2 sxFeminino, any other number sxNaoConhecido)
  std::string Get_EstadoCivil() const { return Texto("EstadoCivil"); }  // P EstadoCivil (code by TEnum.EstadoCivilFromInt: 1 ecSolteiro, 2 ecCasado, 3 ecViuvo, 4 ecDivorciado, 5 ecUniaoEstavel, 6 ecSeparado, any other number ecIndefinido)
  std::string Get_Documento2() const { return Texto("Documento2"); }  // P Documento2 (text)
  std::string Get_Documento2Orgao() const { return Texto("Documento2Orgao"); }  // P Documento2Orgao (text)
  std::string Get_Documento2Uf() const { return Texto("Documento2Uf"); }  // P Documento2Uf (text)
  std::string Get_Documento2Emissao() const { return Texto("Documento2Emissao"); }  // P Documento2Emissao (date-time)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // P Observ (text, the first 254 characters)
  std::string Get_CelularDDD() const { return Texto("CelularDDD"); }  // P CelularDDD (text)
  std::string Get_Celular() const { return Texto("Celular"); }  // P Celular (text)
  std::string Get_ConsumidorFinal() const { return Texto("ConsumidorFinal"); }  // P Revenda (boolean, negated)
  std::string Get_LocalInclusao() const { return Texto("LocalInclusao"); }  // C Filial (characters 1 to 3) and C NumeroECF (characters 4 to 6)
  std::string Get_FidelizacaoChave() const { return Texto("FidelizacaoChave"); }  // P FidelizacaoChave (integer)
  std::string Get_LimiteCredito() const { return Texto("LimiteCredito"); }  // P ValorLimiteCredito (money)
  std::string Get_CNPJnoSefaz() const { return Texto("CNPJnoSefaz"); }  // P Denegado (code by TEnum.ParceiroDenegadoFromInt: 2 TEnumParceiroDenegado_Sim, 3 TEnumParceiroDenegado_PermiteVendas, any other number TEnumParceiroDenegado_Nao)
  std::string Get_PaisChave() const { return Texto("PaisChave"); }  // P CodigoPais (integer with default 1058)
  std::string Get_IdInclusao() const { return Texto("IdInclusao"); }  // C Chave (integer); also A Chave of each address whose Id is above 0, when non-empty
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLParticipanteType = TXMLParticipanteType;

class TXMLRegistroDeAutorizacaoType : public TXMLView {
 public:
  TXMLRegistroDeAutorizacaoType() = default;
  explicit TXMLRegistroDeAutorizacaoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // R IdPOS (64-bit integer)
  std::string Get_SupervisorChave() const { return Texto("SupervisorChave"); }  // the key of R Usuario (text); blank skips the item
  std::string Get_Automatica() const { return Texto("Automatica"); }  // not read
  std::string Get_Tipo() const { return Texto("Tipo"); }  // R TipoPOS (64-bit integer)
  std::string Get_DataHora() const { return Texto("DataHora"); }  // R DataOperacao (date-time)
  std::string Get_Item() const { return Texto("Item"); }  // not read
  std::string Get_Financeiro() const { return Texto("Financeiro"); }  // not read
  std::string Get_Complemento() const { return Texto("Complemento"); }  // R Mensagem when Mensagem is blank (text, "&nbsp;" replaced by a space)
  std::string Get_Mensagem() const { return Texto("Mensagem"); }  // R Mensagem (text, "&nbsp;" replaced by a space)
  std::string Get_ProdutoChave() const { return Texto("ProdutoChave"); }  // the key of R ProdutoServico (text)
  std::string Get_LoteChave() const { return Texto("LoteChave"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // not read
};
using IXMLRegistroDeAutorizacaoType = TXMLRegistroDeAutorizacaoType;

class TXMLTransacaoType : public TXMLView {
 public:
  TXMLTransacaoType() = default;
  explicit TXMLTransacaoType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_Id() const { return Atributo("Id"); }  // T key (text) and T Id (64-bit integer)
  std::string Get_Instalacao() const { return Atributo("Instalacao"); }  // T NumeroInstalacao (integer)
  std::string Get_COO() const { return Atributo("COO"); }  // T COO (integer)
  std::string Get_Valor() const { return Atributo("Valor"); }  // T ValorOriginal (money)
  std::string Get_Conteudo() const { return Atributo("Conteudo"); }  // not read
  std::string Get_IdNoServidor() const { return Texto("IdNoServidor"); }  // T IdNoServidor (64-bit integer)
  std::string Get_IdAnterior() const { return Texto("IdAnterior"); }  // T IdAnterior (integer)
  std::string Get_VinculoId() const { return Texto("VinculoId"); }  // not read
  std::string Get_VersaoSistema() const { return Texto("VersaoSistema"); }  // T VersaoSistema (the text before ".r") and T Release (the integer after it);
  std::string Get_VersaoBase() const { return Texto("VersaoBase"); }  // T VersaoBancoDados (integer)
  std::string Get_EcfAtivo() const { return Texto("EcfAtivo"); }  // T EcfAtivo (boolean)
  std::string Get_CRO() const { return Texto("CRO"); }  // T CRO (integer)
  std::string Get_GNF() const { return Texto("GNF"); }  // T GNF (integer)
  std::string Get_CCF() const { return Texto("CCF"); }  // T CCF (integer)
  std::string Get_GRG() const { return Texto("GRG"); }  // T GRG (integer)
  std::string Get_CDC() const { return Texto("CDC"); }  // T CDC (integer)
  std::string Get_Inicio() const { return Texto("Inicio"); }  // T Inicio (date-time)
  std::string Get_Fim() const { return Texto("Fim"); }  // T Fim (date-time); also P DataOperacao when the participant is filled
  std::string Get_CaixaId() const { return Texto("CaixaId"); }  // T CaixaId (integer)
  std::string Get_DataFiscal() const { return Texto("DataFiscal"); }  // T DataFiscal (date-time)
  std::string Get_PortadorChave() const { return Texto("PortadorChave"); }  // T PortadorChave (text)
  std::string Get_UniNegChave() const { return Texto("UniNegChave"); }  // T UnidadeDeNegociosChave (text)
  std::string Get_UsuarioChave() const { return Texto("UsuarioChave"); }  // the key of T Usuario, a new TUsuario (text)
  std::string Get_ParticipanteChave() const { return Texto("ParticipanteChave"); }  // the key of P, a new TParceiro (text)
  std::string Get_ParticipanteId() const { return Texto("ParticipanteId"); }  // A Chave of each address whose Id is above 0, when the participant's IdInclusao is empty (integer)
  std::string Get_Tipo() const { return Texto("Tipo"); }  // T Tipo (code: the integer code through TEnum.TipoTransacaoFromInt; lists the codes it dispatches)
  std::string Get_Situacao() const { return Texto("Situacao"); }  // T Situacao (text); "C" closes the detail gate for most types
  std::string Get_MotivoFechamento() const { return Texto("MotivoFechamento"); }  // T MotivoFechamento (integer)
  std::string Get_Observacao() const { return Texto("Observacao"); }  // T Observacao (text)
  std::string Get_Erro() const { return Texto("Erro"); }  // not read
  std::string Get_AssinaturaOk() const { return Texto("AssinaturaOk"); }  // T AssinaturaOk (boolean)
  TXMLParticipanteType Get_Participante() const;  // P (table Participante)
  TXMLBloqueiosType Get_Bloqueios() const;  // T ListaBloqueios (table Bloqueios)
  TXMLEnderecosType Get_Enderecos() const;  // P EnderecoList (table Enderecos)
  TXMLOperacaoType Get_Operacao() const;  // the records of the transaction's kind (table Operacao)
  TXMLView Get_CuponsDesconto() const;  // T ListaCuponsDeDesconto; its elements are in
  TXMLView Get_LancamentosFinanceiros() const;  // T LancamentosFinanceiros and T ListaPagamentos; its elements are in
  TXMLAutorizacoesType Get_Autorizacoes() const;  // T ListaAutorizacoes; its elements are in
  TXMLLOGsType Get_LOGs() const;  // not read; its elements are in
};
using IXMLTransacaoType = TXMLTransacaoType;

class TXMLTransacoesType : public TXMLView {
 public:
  TXMLTransacoesType() = default;
  explicit TXMLTransacoesType(const TXMLView& pView) : TXMLView(pView) {}
  std::string Get_xmlns() const { return Atributo("xmlns"); }  // not read (the default namespace declaration)
  std::string Get_Empresa() const { return Atributo("Empresa"); }  // not read
  std::string Get_Filial() const { return Atributo("Filial"); }  // T Filial of every transaction (text)
  std::string Get_ECF() const { return Atributo("ECF"); }  // T NumeroECF of every transaction (text)
  std::string Get_Qtd() const { return Atributo("Qtd"); }  // not read
  std::string Get_GeradoEm() const { return Texto("GeradoEm"); }  // not read
  std::string Get_GeradoPor() const { return Texto("GeradoPor"); }  // not read
  std::string Get_NivelDeLOG() const { return Texto("NivelDeLOG"); }  // not read
  std::string Get_Laboratorio() const { return Texto("Laboratorio"); }  // T Laboratorio of every transaction (boolean)
  std::string Get_ErroDeAmbiente() const { return Texto("ErroDeAmbiente"); }  // not read
  std::string Get_Assinatura() const { return Texto("Assinatura"); }  // not read
  int Count() const { return ContaItens("Transacao"); }
  TXMLTransacaoType Get_Transacao(int Index) const;  // one transaction each
};
using IXMLTransacoesType = TXMLTransacoesType;

// The accessors that answer another view, once every view is complete.
inline TXMLRegistroDeAutorizacaoType TXMLAutorizacoesType::Get_RegistroDeAutorizacao(int Index) const { return TXMLRegistroDeAutorizacaoType(Item("RegistroDeAutorizacao", Index)); }
inline TXMLBloqueioType TXMLBloqueiosType::Get_Bloqueio(int Index) const { return TXMLBloqueioType(Item("Bloqueio", Index)); }
inline TXMLEnderecoType TXMLEnderecosType::Get_Endereco(int Index) const { return TXMLEnderecoType(Item("Endereco", Index)); }
inline TXMLOperacaoType TXMLLOGType::Get_Operacao() const { return TXMLOperacaoType(Elemento("Operacao")); }
inline TXMLLOGType TXMLLOGsType::Get_LOG(int Index) const { return TXMLLOGType(Item("LOG", Index)); }
inline TXMLAbreCaixaType TXMLOperacaoType::Get_AbreCaixa() const { return TXMLAbreCaixaType(Elemento("AbreCaixa")); }
inline TXMLView TXMLOperacaoType::Get_Cancelamento() const { return TXMLView(Elemento("Cancelamento")); }
inline TXMLView TXMLOperacaoType::Get_DocEmitido() const { return TXMLView(Elemento("DocEmitido")); }
inline TXMLView TXMLOperacaoType::Get_FechaCaixa() const { return TXMLView(Elemento("FechaCaixa")); }
inline TXMLView TXMLOperacaoType::Get_LeituraZ() const { return TXMLView(Elemento("LeituraZ")); }
inline TXMLView TXMLOperacaoType::Get_RecargaTelefone() const { return TXMLView(Elemento("RecargaTelefone")); }
inline TXMLView TXMLOperacaoType::Get_ValeGas() const { return TXMLView(Elemento("ValeGas")); }
inline TXMLView TXMLOperacaoType::Get_ValePresente() const { return TXMLView(Elemento("ValePresente")); }
inline TXMLView TXMLOperacaoType::Get_ContaCorrente() const { return TXMLView(Elemento("ContaCorrente")); }
inline TXMLView TXMLOperacaoType::Get_TEFAdministrativo() const { return TXMLView(Elemento("TEFAdministrativo")); }
inline TXMLView TXMLOperacaoType::Get_RecebimentosPendencias() const { return TXMLView(Elemento("RecebimentosPendencias")); }
inline TXMLView TXMLOperacaoType::Get_RecebimentosDeClientes() const { return TXMLView(Elemento("RecebimentosDeClientes")); }
inline TXMLView TXMLOperacaoType::Get_RecebimentoDeTerceiro() const { return TXMLView(Elemento("RecebimentoDeTerceiro")); }
inline TXMLView TXMLOperacaoType::Get_RetiradaDeCheques() const { return TXMLView(Elemento("RetiradaDeCheques")); }
inline TXMLView TXMLOperacaoType::Get_SangriaOuReforco() const { return TXMLView(Elemento("SangriaOuReforco")); }
inline TXMLView TXMLOperacaoType::Get_TrocaDeSenha() const { return TXMLView(Elemento("TrocaDeSenha")); }
inline TXMLView TXMLOperacaoType::Get_Reimpressao() const { return TXMLView(Elemento("Reimpressao")); }
inline TXMLView TXMLOperacaoType::Get_Formula() const { return TXMLView(Elemento("Formula")); }
inline TXMLView TXMLOperacaoType::Get_SolicitaCredito() const { return TXMLView(Elemento("SolicitaCredito")); }
inline TXMLView TXMLOperacaoType::Get_BonusDaTransacao() const { return TXMLView(Elemento("BonusDaTransacao")); }
inline TXMLParticipanteType TXMLTransacaoType::Get_Participante() const { return TXMLParticipanteType(Elemento("Participante")); }
inline TXMLBloqueiosType TXMLTransacaoType::Get_Bloqueios() const { return TXMLBloqueiosType(Elemento("Bloqueios")); }
inline TXMLEnderecosType TXMLTransacaoType::Get_Enderecos() const { return TXMLEnderecosType(Elemento("Enderecos")); }
inline TXMLOperacaoType TXMLTransacaoType::Get_Operacao() const { return TXMLOperacaoType(Elemento("Operacao")); }
inline TXMLView TXMLTransacaoType::Get_CuponsDesconto() const { return TXMLView(Elemento("CuponsDesconto")); }
inline TXMLView TXMLTransacaoType::Get_LancamentosFinanceiros() const { return TXMLView(Elemento("LancamentosFinanceiros")); }
inline TXMLAutorizacoesType TXMLTransacaoType::Get_Autorizacoes() const { return TXMLAutorizacoesType(Elemento("Autorizacoes")); }
inline TXMLLOGsType TXMLTransacaoType::Get_LOGs() const { return TXMLLOGsType(Elemento("LOGs")); }
inline TXMLTransacaoType TXMLTransacoesType::Get_Transacao(int Index) const { return TXMLTransacaoType(Item("Transacao", Index)); }

}  // namespace vx::transactions
