/*
 * Builds the electronic fiscal note of one transaction, signs it, checks it against the schema and
 * keeps its XML. GeraXMLDocEmitidoEletronico leads: it empties the component's list, has
 * GerarDocEmitidoEletronico fill a new note, runs ValidarDocumentos and then signs and validates.
 * The filling steps share a TContexto and depend on their order, since later ones read what
 * earlier ones wrote into the note, such as the model number and the emitter's state. Errors while
 * filling or in ValidarDocumentos leave as exceptions; those of signing, schema check and saving
 * come back in the TRetorno, except for a lack of memory.
 */
#include "invoice/builder/gerador_nfe.h"

#include <cctype>
#include <new>
#include <string>

#include "core/functions.h"
#include "core/security/security.h"
#include "core/settings/ini_compartilhado.h"
#include "core/settings/log_writer.h"
#include "core/settings/mascara_log.h"
#include "domain/frete.h"
#include "invoice/builder/gerador_nfe_contexto.h"
#include "invoice/component/dfe_util.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/factory/conv_zuzi.h"
#include "invoice/factory/zuzi_nfe_helper.h"
#include "invoice/vocab/dfe_funcoes.h"
#include "invoice/vocab/nfe_helper.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::invoice {

using domain::TDocEmitido;
using platform::Currency;
using platform::TDateTime;

namespace {

constexpr int32_t kCodigoBrasil = 1058;
constexpr int32_t kCMunExterior = 9999999;
// TDateTime counts in days, so a minute is a fraction of one and 180 of them make 0.125, or three
// hours.
constexpr double kUmMinuto = 1.0 / (24 * 60);

std::shared_ptr<const core::TIniFile> IniLocal() {
  return core::IniCompartilhado(devices::TVexollZUZiHelper::ArquivoConfiguracao());
}

// A date at midnight exactly is moved to 03:00, so that the UTC offset of the authority's
// time zone does not carry it into the day before.
TDateTime AjustaMeiaNoite(TDateTime d) {
  // Equality with its own integer part means that the value has no time of day: 45000.0 becomes
  // 45000.125, while 45000.5 stays. Zero, the unset date, and negative values are left alone.
  if (d > 0 && d == static_cast<double>(static_cast<int64_t>(d))) return d + 180 * kUmMinuto;
  return d;
}

// Minutes east of UTC of an offset "±hh:mm" as the writer prints it.
int MinutosDoFuso(const std::string& pFuso) {
  // The length is tested first, so the positions after it exist. The casts are needed because
  // isdigit is undefined for a negative char.
  const bool forma = pFuso.size() == 6 && (pFuso[0] == '+' || pFuso[0] == '-') && pFuso[3] == ':' &&
                     std::isdigit(static_cast<unsigned char>(pFuso[1])) &&
                     std::isdigit(static_cast<unsigned char>(pFuso[2])) &&
                     std::isdigit(static_cast<unsigned char>(pFuso[4])) &&
                     std::isdigit(static_cast<unsigned char>(pFuso[5]));
  if (!forma) throw platform::Exception("Fuso horário inválido: \"" + pFuso + "\"");
  // "-03:00" gives -180 and "+05:30" gives 330; the sign applies to the hours and the minutes
  // together.
  const int minutos = ((pFuso[1] - '0') * 10 + (pFuso[2] - '0')) * 60 + (pFuso[4] - '0') * 10 + (pFuso[5] - '0');
  return pFuso[0] == '-' ? -minutos : minutos;
}

}  // namespace

// Puts an instant on the clock of the state UF. A value without a zone is taken as local already
// and returned unchanged. With an offset of "-03:00", 02:00 UTC becomes 23:00 of the day before,
// and it is that local date for which the offset is then looked up again.
TDateTime HoraFiscalDaUF(const platform::TXSDateTime& AValor, const std::string& UF, const TTimeZoneConf& AConf) {
  if (!AValor.HasZone) return AValor.Local;
  const TDateTime utc = AValor.UTC();
  // The state's offset depends on the local date (its daylight-saving seasons): start from
  // the offset of the UTC date and settle on one that the local time found agrees with.
  int fuso = MinutosDoFuso(GetUTC(UF, utc, AConf));
  TDateTime local = platform::IncMinute(utc, fuso);
  // Bounded, because close to a change of season two offsets can each point to the other; the last
  // one found then stands.
  for (int tentativa = 0; tentativa < 2; ++tentativa) {
    const int novo = MinutosDoFuso(GetUTC(UF, local, AConf));
    if (novo == fuso) break;
    fuso = novo;
    local = platform::IncMinute(utc, fuso);
  }
  return local;
}

// Blank text or text that is not a number gives 0.
int32_t NumeroDe(const std::string& pTexto) { return core::StrToIntDef(platform::Trim(pTexto), 0); }

std::string Primeiros(const std::string& pTexto, size_t n) { return domain::PrimeirosCaracteres(pTexto, n); }

// Line breaks become semicolons first, so that the clean-up of excess semicolons also covers the
// ones just made. Blank text goes back as it came.
std::string TextoAdicional(const std::string& pTexto) {
  if (platform::Trim(pTexto).empty()) return pTexto;
  return core::RemoverExcessoPontoVirgula(core::SubstituiQuebraLinha(pTexto, ";"));
}

TGeradorNfe::TGeradorNfe(const std::string& pPathCertificado, const std::string& pCSRT, int32_t pIdCSRT,
                         core::TCfgEmpresa* pCfgEmpresa, enums::TEnumModeloDocumento pModelo, bool pVersaoBeta,
                         const std::string& pIdCSC, const std::string& pCSC, const std::string& pSenhaCertificado)
    : FVersaoBeta(pVersaoBeta) {
  // Certificate, CSC and CSRT go in when the component is made. The company's settings are applied
  // to the finished component afterwards, and a null pCfgEmpresa skips them.
  FZuziNfe = TVexollZUZiHelper::CreateTZUZiNFeParans(pModelo, pPathCertificado, pSenhaCertificado, pCSC, pIdCSC,
                                                     pIdCSRT, pCSRT);
  if (pCfgEmpresa)
    TVexollZUZiHelper::ConfiguracaoTZUZiNFeCfgEmpresa(FZuziNfe.get(), pModelo, pCfgEmpresa, pIdCSRT, pCSRT);
}

TGeradorNfe::~TGeradorNfe() = default;

bool TGeradorNfe::GetSemGTINVazio() { return IniLocal()->ReadBool("Sefaz", "sem_gtin_vazio", false); }

bool TGeradorNfe::GetxCampotxidPIX() { return IniLocal()->ReadBool("Sefaz", "Usa_xCampo_txidPIX", false); }

// Without the entry the rule applies from 1 September 2021 on. A date of zero or less in the
// settings turns it off, and a date still to come delays it.
bool TGeradorNfe::GetGeraindIntermed() {
  const TDateTime padrao = platform::EncodeDate(2021, 9, 1);
  const TDateTime data = IniLocal()->ReadDateTime("Sefaz", "nt_2020_006", padrao);
  return data > 0 && platform::Now() > data;
}

int32_t TGeradorNfe::CalculaCodigoNumerico(int32_t pNumeroNota) {
  // The digest depends only on a constant company code and the note number, so generating the same
  // note again gives the same code.
  const std::string md5 = core::MD5_WS(enums::TEnum::CodigoEmpresaToInt(enums::TEnumCodigoEmpresa_VEXOLL),
                                       std::to_string(pNumeroNota));
  // Six hexadecimal digits give 0 to 16777215, which fits both int32_t and the eight digits asked
  // of the check below. A digest beginning "00ff10" gives 65296. The modulo in the loop keeps the
  // range: after 16777215 comes 0.
  int32_t codigo = static_cast<int32_t>(std::stoul(md5.substr(0, 6), nullptr, 16));
  // The access key refuses some codes; the next number that it takes keeps the code a
  // function of the note number alone.
  while (!ValidarCodigoDFe(codigo, pNumeroNota, 8)) codigo = (codigo + 1) % 0x1000000;
  return codigo;
}

core::TRetorno TGeradorNfe::GeraXMLDocEmitidoEletronico(
    const domain::TParceiro& emissor, const domain::TEndereco& endEmissor, const platform::TXSDateTime& pDataEmissao,
    const platform::TXSDateTime& pDataSaidaEntrada, const platform::TXSDateTime& pDataContingencia,
    const std::string& pMotivoContingencia, bool pHomologacao,
    bool pGravaXML, bool pGeraInfRespTec, bool pGeravIcmsSubstituto,
    enums::TEnumEmpresaResponsavel pEmpresaResponsavel, domain::TTransacao& pTransacao) {
  core::TRetorno retorno;
  auto& notas = FZuziNfe->NotasFiscais();
  // The note of this call must be the first in the list, because Items(0) is used from here on,
  // also in ValidarDocumentos.
  notas.Clear();
  GerarDocEmitidoEletronico(emissor, endEmissor, pDataEmissao, pDataSaidaEntrada, pDataContingencia,
                            pMotivoContingencia, pHomologacao, pGeraInfRespTec, pGeravIcmsSubstituto,
                            pEmpresaResponsavel, pTransacao);
  // Stands outside the try, so a refused registration or a missing document reaches the caller as
  // an exception and not as a TRetorno.
  ValidarDocumentos();
  auto& arquivos = FZuziNfe->Configuracoes().Arquivos();
  // pGravaXML can only turn saving off; true leaves the setting as it was configured.
  if (!pGravaXML) arquivos.Salvar = false;

  const auto& doc = pTransacao.DocEmitido();
  // The note is saved once it has passed the schema: a file of a note that failed would
  // look like a good one to whoever reads the folder later.
  const bool salvar = arquivos.Salvar && !arquivos.SalvarApenasNFeProcessadas;
  // Switched off while the note is signed and validated, and set back to the wanted value before
  // the explicit GravarXML or in the error path.
  arquivos.Salvar = false;
  try {
    notas.Assinar();
    // A manual note is signed but not checked against the schema.
    if (!doc || doc->Modelo() != enums::mdNotaManual) notas.Validar();
    arquivos.Salvar = salvar;
    if (salvar) notas.Items(0).GravarXML();
    retorno.Tipo = core::tfOk;
    // On success the XML is both kept in the object and returned as the message.
    FXMLDocEmitidoEletronico = notas.Items(0).XMLOriginal();
    retorno.Mensagem = FXMLDocEmitidoEletronico;
  } catch (const std::bad_alloc&) {
    throw;  // memory ran short: no verdict on the note, the call tells it as such
  } catch (const std::exception& e) {
    // The project's own exception type gives its text through Message(); others are read through
    // what().
    const auto* propria = dynamic_cast<const platform::Exception*>(&e);
    retorno.Tipo = core::tfErro;
    // The recipient stands on a line of its own: its name runs straight into the reason
    // otherwise ("Nome: FULANONenhum arquivo ...").
    std::string destinatario;
    if (doc && doc->Destinatario())
      destinatario = "Destinatário: CPF/CNPJ: " + doc->Destinatario()->Documento() +
                     " Nome: " + doc->Destinatario()->Nome() + "\r\n";
    const std::string mensagem = propria ? propria->Message() : std::string(e.what());
    retorno.Mensagem = "**ABORTE** Erro ao Validar/Assinar XML: \r\n" + destinatario + mensagem + " [ValidaXML]";
    arquivos.Salvar = salvar;
    // The XML is kept after a failure too, as far as the note got, so that it can be logged below.
    // The count is checked because Items(0) needs a note in the list.
    FXMLDocEmitidoEletronico = notas.Count() > 0 ? notas.Items(0).XMLOriginal() : std::string();
    core::RegistraLog(retorno.Mensagem, true);
    if (!platform::Trim(FXMLDocEmitidoEletronico).empty())
      core::RegistraLog(core::CorpoSeguroParaLog(FXMLDocEmitidoEletronico), true);
  }
  return retorno;
}

void TGeradorNfe::GerarDocEmitidoEletronico(const domain::TParceiro& emissor, const domain::TEndereco& endEmissor,
                                            const platform::TXSDateTime& pDataEmissao,
                                            const platform::TXSDateTime& pDataSaidaEntrada,
                                            const platform::TXSDateTime& pDataContingencia,
                                            const std::string& pMotivoContingencia,
                                            bool pHomologacao, bool pGeraInfRespTec, bool pGeravIcmsSubstituto,
                                            enums::TEnumEmpresaResponsavel pEmpresaResponsavel,
                                            domain::TTransacao& pTransacao) {
  const auto& doc = pTransacao.DocEmitido();
  // The context is built on the document itself, so this has to come before it.
  if (!doc) throw platform::Exception("Transação sem documento emitido.");
  TContexto c(emissor, endEmissor, *doc, pTransacao);
  c.DataEmissao = pDataEmissao;
  c.DataSaidaEntrada = pDataSaidaEntrada;
  c.DataContingencia = pDataContingencia;
  c.MotivoContingencia = pMotivoContingencia;
  c.GeravIcmsSubstituto = pGeravIcmsSubstituto;
  c.EmpresaResponsavel = pEmpresaResponsavel;
  // The test company is recognised by its CNPJ alone, compared as exact text.
  c.EmitenteTeste = emissor.Documento() == EmitenteTeste().CNPJ;
  // The test company's notes never reach production, whatever the installation says.
  c.Ambiente = (pHomologacao || c.EmitenteTeste) ? TdfeTipoAmbiente::taHomologacao : TdfeTipoAmbiente::taProducao;

  if (doc->VersaoSchema() != enums::vnNaoDefinido) {
    auto& geral = FZuziNfe->Configuracoes().Geral();
    bool ok = false;
    // The version is set before the schema folder is chosen, because the folder is derived from
    // geral.VersaoDF() further down. A document without a schema version skips this whole block
    // and leaves the component's version and schema path as they are.
    geral.SetVersaoDF(StrToVersaoDF(ok, enums::TEnum::VersaoNfeToStr(doc->VersaoSchema())));
    geral.ForcarGerarTagRejeicao938 =
        pGeravIcmsSubstituto ? TForcarGeracaoTag::fgtSempre : TForcarGeracaoTag::fgtNunca;
    c.NT2018005 = pGeravIcmsSubstituto || pGeraInfRespTec;
    c.NT2020006 = GetGeraindIntermed();
    FZuziNfe->Configuracoes().Arquivos().SetPathSchemas(
        TVexollZUZiHelper::PathSchemasTZUZiNFeVersaoDF(c.Ambiente, doc->Modelo(), geral.VersaoDF()));
  }

  c.Nota = &FZuziNfe->NotasFiscais().Add().NFe();
  // A missing recipient is replaced by an empty one, so the steps below can read its fields
  // without testing for null.
  c.Destinatario = doc->Destinatario() ? doc->Destinatario() : std::make_shared<domain::TDestinatario>();
  c.SemGTINVazio = GetSemGTINVazio();
  // The order is part of the result. GerarEmitente sets the state whose clock GerarDatas uses,
  // GerarDestinatario reads the model and may overwrite the final-consumer mark set by
  // GerarIdentificacao, and GerarEntrega compares with the emitter's state.
  GerarIdentificacao(c);
  GerarEmitente(c);
  GerarDatas(c);
  GerarDestinatario(c);
  GerarTotais(c);
  GerarTransporte(c);
  GerarEntrega(c);
  // A vehicle is delivered somewhere: to the recipient unless a delivery place was given.
  if (doc->TemVeiculo() && c.Nota->Entrega.CNPJCPF.empty()) {
    // Copied from the recipient as already written in the note, so the shortened name and the
    // "S/N" for a missing number carry over. An empty document here means that GerarEntrega wrote
    // no place, either because none was given or because it was the recipient's own within the
    // emitter's state.
    auto& e = c.Nota->Entrega;
    const auto& dest = c.Nota->Dest;
    const auto& end = dest.EnderDest;
    e.CNPJCPF = dest.CNPJCPF;
    e.xLgr = end.xLgr;
    e.nro = end.nro;
    e.xCpl = end.xCpl;
    e.xBairro = end.xBairro;
    e.cMun = end.cMun;
    e.xMun = end.xMun;
    e.UF = end.UF;
    e.xNome = dest.xNome;
    e.CEP = end.CEP;
    e.cPais = end.cPais;
    e.xPais = end.xPais;
    e.fone = end.fone;
    e.IE = dest.IE;
  }
  GerarItens(c);
  GerarCobranca(c);
  GerarPagamentos(c);
  GerarInformacoesAdicionais(c);
  // The responsible developer stands in every note, under the brand the installation names.
  const TRespTecFixo& r = RespTecFixo(pEmpresaResponsavel);
  auto& rt = c.Nota->infRespTec;
  rt.CNPJ = r.CNPJ;
  rt.xContato = r.xContato;
  rt.email = r.email;
  rt.fone = r.fone;
}

void TGeradorNfe::GerarIdentificacao(TContexto& c) {
  TNFe& n = *c.Nota;
  const TDocEmitido& d = c.Doc;
  auto& ide = n.Ide;
  n.infNFe.Versao = 4.0;
  ide.cNF = CalculaCodigoNumerico(d.Documento());
  // A country code of 0, meaning none was filled in, counts as Brazil.
  c.DestinatarioBrasileiro =
      c.Destinatario->CodigoPais() == kCodigoBrasil || c.Destinatario->CodigoPais() == 0;

  const auto& nat = d.NaturezaFiscal();
  // A reversal has its fixed wording. Otherwise the nature's own text is used, and "VENDA" stands
  // in when there is no nature or its text is blank.
  if (nat) {
    if (nat->TipNat() == enums::TEnumTipoNatureza_Estorno)
      ide.natOp = "999 - Estorno de NF-e não cancelada no prazo legal";
    else
      ide.natOp = platform::Trim(nat->Nature()).empty() ? "VENDA" : nat->Nature();
  } else {
    ide.natOp = "VENDA";
  }
  // With schema 4.00 the identification states no payment indicator; with another version it tells
  // payment at sight from payment on term.
  if (d.VersaoSchema() == enums::vn400)
    ide.indPag = TdfeIndicadorPagamento::ipNenhum;
  else
    ide.indPag = d.AVista() ? TdfeIndicadorPagamento::ipVista : TdfeIndicadorPagamento::ipPrazo;

  // A document with an empty or invalid model is issued as 65, the consumer note.
  // GerarDestinatario branches on this number and not on the document's enum, so such a document
  // gets the same treatment there.
  if (d.Modelo() == enums::mdVazio || d.Modelo() == enums::mdInvalido) {
    ide.modelo = 65;
  } else {
    const std::string codigo = enums::TEnum::ModeloDocumentoToCodigo(d.Modelo());
    try {
      // std::stoi throws on text without a number; the catch replaces its bare message with one
      // that names the code.
      ide.modelo = std::stoi(codigo);
    } catch (const std::exception&) {
      throw platform::Exception("Modelo de documento inválido: " + codigo);
    }
  }

  // Series 0 is refused as a series that is not a number is: a terminal whose series was
  // never configured would otherwise issue its notes on it.
  const std::string serie = platform::Trim(d.SerieFiscal());
  // Only digits count as a series: "1" passes, while "1A" and "-1" become 0 and are refused below.
  const bool serieNumerica = !serie.empty() && serie.find_first_not_of("0123456789") == std::string::npos;
  ide.serie = serieNumerica ? core::StrToIntDef(serie, 0) : 0;
  // A manual note may keep series 0. For the others the message tells a series that is filled in
  // but unusable, such as "1A" or "000", from one that is blank.
  if (ide.serie == 0 && d.Modelo() != enums::mdNotaManual) {
    if (!serie.empty())
      throw platform::Exception("Série fiscal (" + d.SerieFiscal() +
                                ") inválida, Verifique TD_SER.SEREXT, deve conter apenas números.");
    throw platform::Exception("Série fiscal não definida para o Documento! Contate o suporte.");
  }

  const std::string ufEmit = c.EndEmissor.SiglaUF();
  const std::string ufDest = c.Destinatario->SiglaUF();
  // Documents other than an NF-e are internal operations. For an NF-e a destination given by the
  // document wins; without one it follows from the two states.
  if (d.Modelo() != enums::mdNFe) {
    ide.idDest = TdfeDestinoOperacao::doInterna;
  } else if (d.IdDestinoOperacao() != enums::doNaoInformado) {
    ide.idDest = TConvZUZi::ConverteIdDestinoOperacao(d.IdDestinoOperacao());
  } else {
    // From SP to SP is internal, SP to RJ interstate and SP to "EX" abroad. A foreign customer
    // counts as internal whatever the state, and a nature with ConLoc set overrides the outcome
    // afterwards.
    if (ufEmit == ufDest || c.Destinatario->ClienteEstrangeiro())
      ide.idDest = TdfeDestinoOperacao::doInterna;
    else
      ide.idDest = ufDest == "EX" ? TdfeDestinoOperacao::doExterior : TdfeDestinoOperacao::doInterestadual;
    if (nat && nat->ConLoc()) ide.idDest = TdfeDestinoOperacao::doInterna;
  }
  ide.nNF = d.Documento();

  // A purpose given by the document is converted directly. Otherwise a reversal is an adjustment,
  // an import is normal, and for other natures the first four characters of the fiscal code
  // decide: NatFor when the states differ, NatDen when they are equal.
  if (d.FinalidadeNfe() == enums::fnNaoDefinido) {
    if (nat) {
      if (nat->TipNat() == enums::TEnumTipoNatureza_Estorno)
        ide.finNFe = TdfeFinalidadeNFe::fnAjuste;
      else if (nat->TipNat() == enums::TEnumTipoNatureza_Importacao)
        ide.finNFe = TdfeFinalidadeNFe::fnNormal;
      else
        ide.finNFe = TConvZUZi::ConverteFinalidadeNFe(TNFeHelper::FinalidadeNFeFromCFOP(
            Primeiros(ufEmit != ufDest ? nat->NatFor() : nat->NatDen(), 4)));
    } else {
      ide.finNFe = TdfeFinalidadeNFe::fnNormal;
    }
  } else {
    ide.finNFe = TConvZUZi::ConverteFinalidadeNFe(d.FinalidadeNfe());
  }

  if (d.TipoDocumentoFiscal() != enums::tpNaoInformado) {
    ide.tpNF = TConvZUZi::ConverteTipoDocumentoFiscal(d.TipoDocumentoFiscal());
  } else {
    // Without a type of its own the document is an entry when it is a return, a reversal or an
    // import, and an exit in the remaining cases.
    const bool entrada = d.FinalidadeNfe() == enums::fnDevolucao ||
                         (nat && (nat->TipNat() == enums::TEnumTipoNatureza_Estorno ||
                                  nat->TipNat() == enums::TEnumTipoNatureza_Importacao));
    ide.tpNF = entrada ? TdfeTipoNFe::tnEntrada : TdfeTipoNFe::tnSaida;
  }

  const auto& refs = d.ListaDocumentoFiscalReferenciado();
  if (refs && refs->Count() > 0) {
    for (int i = 0; i < refs->Count(); ++i) {
      const auto* ref = refs->Items(i).get();
      // The class of the reference decides which group is written. New() is called inside the
      // branches, so a reference of another class leaves no empty group in the note.
      if (const auto* nfe = dynamic_cast<const domain::TDocumentoFiscalReferenciadoNFe*>(ref)) {
        ide.NFref.New().refNFe = nfe->ChaveAcessoNfe();
      } else if (const auto* nf = dynamic_cast<const domain::TDocumentoFiscalReferenciadoNF*>(ref)) {
        auto& r = ide.NFref.New().RefNF;
        r.cUF = nf->CodigoUFIBGE();
        r.AAMM = nf->AAMM();
        r.CNPJ = nf->CNPJ();
        r.modelo = enums::TEnum::ModeloFiscalNFRefToInt(nf->ModeloFiscalNFRef());
        r.serie = nf->SerieFiscal();
        r.nNF = nf->NumeroNF();
      } else if (const auto* cf = dynamic_cast<const domain::TDocumentoFiscalReferenciadoCF*>(ref)) {
        auto& r = ide.NFref.New().RefECF;
        r.modelo = TConvZUZi::ConverteModeloFiscalCFRef(cf->ModeloFiscalCFRef());
        // Going through a number drops leading zeros: "007" becomes "7", and text that is not a
        // number becomes "0".
        r.nECF = std::to_string(NumeroDe(cf->NumeroECF()));
        r.nCOO = std::to_string(cf->NumeroCOO());
      }
    }
  } else if (d.Modelo() == enums::mdNFe && !d.NFSobreRecibo() && d.Itens() && d.Itens()->Count() > 0) {
    // Without references of its own, an NF-e made from an earlier document refers to the
    // document its first item came from: the coupon, or the authorised note.
    const auto origem = std::dynamic_pointer_cast<const TDocEmitido>(d.Itens()->Items(0)->Origem());
    if (origem && origem->SerieInterna() == "CF") {
      // A coupon without a number gives no reference at all; the authorisation key is tried only
      // for origins that are not coupons.
      if (origem->Documento() > 0) {
        auto& r = ide.NFref.New().RefECF;
        r.modelo = TdfeECFModRef::ECFModRef2D;
        r.nECF = std::to_string(NumeroDe(origem->NumeroECF()));
        r.nCOO = std::to_string(origem->Documento());
      }
    } else if (origem && !origem->ChaveAutorizacao().empty()) {
      ide.NFref.New().refNFe = origem->ChaveAutorizacao();
    }
  }

  ide.tpAmb = c.Ambiente;
  ide.tpImp = (d.Modelo() == enums::mdNFCe || d.Modelo() == enums::mdVazio || d.Modelo() == enums::mdInvalido)
                  ? TdfeTipoImpressao::tiNFCe
                  : TdfeTipoImpressao::tiRetrato;
  // Models other than NF-e are for a final consumer by definition here. For an NF-e this is a
  // first value, which GerarDestinatario overrides when the customer is foreign.
  ide.indFinal = (d.Modelo() != enums::mdNFe || d.ConsumidorFinal()) ? TdfeConsumidorFinal::cfConsumidorFinal
                                                                     : TdfeConsumidorFinal::cfNao;
  ide.indPres = TConvZUZi::ConverteIndicadorPresenca(d.IndicadorPresenca());
  ide.indIntermed = TindIntermed::iiSemOperacao;
  // Once the 2020.006 rule applies, a sale is marked as made without an intermediary, except for
  // the two kinds of presence excluded here, which keep the mark of no such operation.
  if (c.NT2020006 && ide.indPres != TdfePresencaComprador::pcNao &&
      ide.indPres != TdfePresencaComprador::pcPresencialForaEstabelecimento)
    ide.indIntermed = TindIntermed::iiOperacaoSemIntermediador;
}

void TGeradorNfe::GerarEmitente(TContexto& c) {
  TNFe& n = *c.Nota;
  auto& e = n.Emit;
  auto& end = e.EnderEmit;
  const auto& p = c.Emissor;
  const auto& a = c.EndEmissor;
  const bool nfe = c.Doc.Modelo() == enums::mdNFe;
  // There are three cases. The test company's NF-e in a beta version takes the fixed test emitter
  // whole. Everyone else takes the registered data, but the test company's notes of other models
  // have the place and registrations replaced further down.
  if (c.EmitenteTeste && FVersaoBeta && nfe) {
    const TEmitenteTeste& t = EmitenteTeste();
    e.CNPJCPF = t.CNPJ;
    e.IE = t.IE;
    e.xNome = t.xNome;
    e.xFant = t.xFant;
    e.IM = t.IM;
    end.fone = t.fone;
    end.CEP = t.CEP;
    end.xLgr = t.xLgr;
    end.nro = t.nro;
    end.xCpl = t.xCpl;
    end.xBairro = t.xBairro;
    end.cPais = kCodigoBrasil;
    end.xPais = "Brasil";
    end.UF = t.UF;
    end.cMun = t.cMun;
    end.xMun = t.xMun;
    n.Ide.cUF = UFtoCUF(t.UF);
    n.Ide.cMunFG = t.cMun;
  } else {
    e.CNPJCPF = p.Documento();
    e.IE = p.Documento2();
    e.xNome = Primeiros(p.RazaoSocial(), 60);
    e.xFant = Primeiros(p.NomeFantasia(), 60);
    e.IM = a.InsMun();
    end.fone = a.Telefone();
    end.CEP = NumeroDe(a.CEP());
    end.xLgr = a.Logradouro();
    // A blank number is written as "S/N", as it is for the recipient and the delivery place.
    end.nro = platform::Trim(a.Numero()).empty() ? "S/N" : a.Numero();
    end.xCpl = a.Comple();
    end.xBairro = a.Bairro();
    end.cPais = a.CodPai();
    end.xPais = a.Pais();
    if (!c.EmitenteTeste || nfe) {
      n.Ide.cUF = UFtoCUF(a.SiglaUF());
      n.Ide.cMunFG = static_cast<int32_t>(a.CodIbg());
      end.cMun = static_cast<int32_t>(a.CodIbg());
      end.UF = a.SiglaUF();
      end.xMun = a.Cidade();
    } else {
      // State, city and both registrations are replaced together, since a registration is checked
      // against the state it stands beside. IE and IM overwrite the values set above.
      const TLocalTeste& l = LocalTesteEmitente();
      n.Ide.cUF = UFtoCUF(l.UF);
      n.Ide.cMunFG = l.cMun;
      end.UF = l.UF;
      end.cMun = l.cMun;
      end.xMun = l.xMun;
      e.IE = l.IE;
      e.IM = l.IM;
    }
  }

  // A reason for contingency is what puts the note in contingency. The kind of emission depends on
  // the model and on the state in the note, so cUF must be filled before this. GerarDatas uses the
  // same test for the contingency date.
  if (!c.MotivoContingencia.empty()) {
    n.Ide.tpEmis = TConvZUZi::ConverteTipoEmissao(
        enums::TEnum::TipoEmissaoContingenciaFromModeloUF(c.Doc.Modelo(), CUFtoUF(n.Ide.cUF)));
    n.Ide.xJust = c.MotivoContingencia;
  } else {
    n.Ide.tpEmis = TdfeTipoEmissao::teNormal;
  }

  e.CNAE = p.CNAE();
  e.CRT = TConvZUZi::ConverteRegimeTributario(p.RegimeTributario());
  if (const auto& autorizados = c.Doc.AutorizacoesXML()) {
    for (int i = 0; i < autorizados->Count(); ++i) {
      const std::string doc = autorizados->Items(i)->CNPJCPF();
      // Blank entries are skipped, and so is the recipient's own document.
      if (!platform::Trim(doc).empty() && doc != c.Destinatario->Documento()) n.autXML.New().CNPJCPF = doc;
    }
  }
}

// The dates go on the clock of the state the note names (the test company's own state for
// its test notes), known once the emitter is filled.
void TGeradorNfe::GerarDatas(TContexto& c) {
  auto& ide = c.Nota->Ide;
  const std::string uf = CUFtoUF(ide.cUF);
  const TTimeZoneConf& fuso = FZuziNfe->Configuracoes().WebServices().TimeZoneConf;
  // A given instant is kept to the second; the move of a bare midnight is for a date the POS
  // sent without a time.
  const auto data = [&](const platform::TXSDateTime& d) {
    return d.HasZone ? HoraFiscalDaUF(d, uf, fuso) : AjustaMeiaNoite(d.Local);
  };
  ide.dEmi = data(c.DataEmissao);
  ide.dSaiEnt = data(c.DataSaidaEntrada);
  // The value holds date and time together, so the exit time is the same value as the exit date.
  ide.hSaiEnt = ide.dSaiEnt;
  // Written only in contingency, and without the midnight move: a date without a zone goes in
  // exactly as given.
  if (!c.MotivoContingencia.empty()) ide.dhCont = HoraFiscalDaUF(c.DataContingencia, uf, fuso);
}

void TGeradorNfe::GerarDestinatario(TContexto& c) {
  TNFe& n = *c.Nota;
  auto& dest = n.Dest;
  const auto& r = *c.Destinatario;
  // The document goes into one of two fields, the foreign identification or CNPJ/CPF, and the
  // other stays as it was. A foreign customer is a final consumer, whatever GerarIdentificacao
  // decided.
  if (r.ClienteEstrangeiro()) {
    dest.idEstrangeiro = r.Documento();
    n.Ide.indFinal = TdfeConsumidorFinal::cfConsumidorFinal;
  } else {
    dest.CNPJCPF = r.Documento();
  }
  dest.xNome = Primeiros(r.Nome(), 60);
  dest.IE.clear();
  dest.ISUF.clear();
  // The recipient starts as a non-contributor without registrations. For model 65 it stays so,
  // because the block below is skipped.
  dest.indIEDest = TdfeindIEDest::inNaoContribuinte;
  if (n.Ide.modelo != 65) {
    // Trimmed and upper-cased only to recognise " isento " as "ISENTO"; the registration written
    // below is the text as it was given.
    const std::string ie = platform::UpperAscii(platform::Trim(r.InscricaoEstadual()));
    const bool isento = ie == "ISENTO";
    const bool temInscricao = !ie.empty() && !isento;
    if (c.Doc.TipoPessoa() != enums::TEnumTipoParceiro_Fisica && r.SiglaUF() != "EX") {
      // A registration is written together with the Suframa number even when the document does not
      // mark the recipient as a contributor; that mark only changes the indicator. "ISENTO" itself
      // is not copied: a contributor so marked becomes exempt with an empty registration.
      if (temInscricao) {
        if (c.Doc.Contribuinte()) dest.indIEDest = TdfeindIEDest::inContribuinte;
        dest.IE = r.InscricaoEstadual();
        dest.ISUF = r.Suframa();
      } else if (isento && c.Doc.Contribuinte()) {
        dest.indIEDest = TdfeindIEDest::inIsento;
      }
    } else if (c.Doc.TotalDocumento() < Currency()) {
      dest.IE = r.InscricaoEstadual();
    }
  }
  // A consumer note for someone abroad carries identification and name but no address, phone or
  // e-mail.
  if (n.Ide.modelo == 65 && r.SiglaUF() == "EX") return;
  auto& e = dest.EnderDest;
  e.xLgr = r.Logradouro();
  e.nro = platform::Trim(r.Numero()).empty() ? "S/N" : r.Numero();
  e.xCpl = r.Complemento();
  e.xBairro = r.Bairro();
  e.CEP = NumeroDe(r.CEP());
  e.cPais = r.CodigoPais();
  e.xPais = r.NomePais();
  // A phone outside 6 to 14 characters is left out instead of failing the whole note.
  const size_t fone = platform::Trim(r.Telefone()).size();
  e.fone = fone >= 6 && fone <= 14 ? r.Telefone() : std::string();
  dest.IM = r.InsMun();
  // An e-mail of more than 60 bytes is left out and not shortened, since a cut address would be a
  // different one.
  dest.Email = r.Email().size() <= 60 ? r.Email() : std::string();
  // The recipient's own place is used unless the test company issues a model other than NF-e to a
  // recipient with a state filled in; that recipient gets the test place.
  const bool localProprio =
      !c.EmitenteTeste || platform::Trim(r.SiglaUF()).empty() || c.Doc.Modelo() == enums::mdNFe;
  if (c.DestinatarioBrasileiro && localProprio) {
    e.UF = r.SiglaUF();
    e.cMun = r.CodigoMunicipio();
    e.xMun = r.NomeMunicipio();
  } else if (c.DestinatarioBrasileiro) {
    const TLocalTeste& l = LocalTesteDestinatario();
    e.UF = l.UF;
    e.cMun = l.cMun;
    e.xMun = l.xMun;
  } else {
    // A recipient whose country is neither Brazil nor blank gets the fixed state, city code and
    // city name for abroad, whatever its record says.
    e.UF = "EX";
    e.cMun = kCMunExterior;
    e.xMun = "EXTERIOR";
  }
}

void TGeradorNfe::GerarEntrega(TContexto& c) {
  const auto& a = c.Doc.EnderecoDeEntrega();
  if (!a) return;
  TNFe& n = *c.Nota;
  const auto& r = *c.Destinatario;
  std::string documento = platform::Trim(a->Documento());
  // A delivery address without a document belongs to the recipient, which also lets the comparison
  // below recognise it as the recipient's own.
  if (documento.empty()) documento = platform::Trim(r.Documento());
  const bool proprio = platform::SameText(documento, platform::Trim(r.Documento())) &&
                       platform::SameText(platform::Trim(a->Logradouro()), platform::Trim(r.Logradouro())) &&
                       static_cast<int64_t>(r.CodigoMunicipio()) == a->CodIbg() && r.SiglaUF() == a->SiglaUF();
  // The recipient's own address is left out only when it lies in the emitter's state. With an
  // emitter in SP, a recipient's own address in RJ is still written as the delivery place.
  if (proprio && a->SiglaUF() == n.Emit.EnderEmit.UF) return;
  auto& e = n.Entrega;
  e.CNPJCPF = documento;
  e.xLgr = a->Logradouro();
  e.nro = platform::Trim(a->Numero()).empty() ? "S/N" : a->Numero();
  e.xCpl = a->Comple();
  e.xBairro = a->Bairro();
  e.cMun = static_cast<int32_t>(a->CodIbg());
  e.xMun = a->Cidade();
  e.UF = a->SiglaUF();
  // The name of whoever receives the goods goes first; the recipient's name stands in when that is
  // blank.
  e.xNome = Primeiros(platform::Trim(a->NomeRecebedor()).empty() ? r.Nome() : a->NomeRecebedor(), 60);
  e.CEP = NumeroDe(a->CEP());
  e.cPais = a->CodPai();
  e.xPais = a->Pais();
  e.fone = a->DDD() + a->Telefone();
  // Fourteen characters are a CNPJ without punctuation. A shorter document, such as an
  // eleven-digit CPF, gets no state registration.
  if (platform::Trim(e.CNPJCPF).size() == 14) e.IE = a->Documento2();
}

void TGeradorNfe::ValidarDocumentos() {
  TNFe& n = FZuziNfe->NotasFiscais().Items(0).NFe();
  // A beta version leaves the emitter's registration unchecked; the recipient's is checked in
  // both.
  if (!FVersaoBeta) {
    const auto r = TVexollZUZiHelper::ValidarInscEst(n.Emit.IE, n.Emit.EnderEmit.UF);
    if (r.Tipo != core::tfOk) throw platform::Exception("IE do Emitente inválida: " + n.Emit.IE);
    // On success Mensagem holds the registration as the check returned it, and that form goes into
    // the note. On failure the same field holds the reason, as the recipient's message below
    // shows.
    n.Emit.IE = r.Mensagem;
  }
  const auto r = TVexollZUZiHelper::ValidarInscEst(n.Dest.IE, n.Dest.EnderDest.UF);
  if (r.Tipo != core::tfOk)
    throw platform::Exception("IE do Destinatário inválida: " + n.Dest.IE + ". Motivo: " + r.Mensagem);
  n.Dest.IE = r.Mensagem;
  // Only a consumer note, model 65, may go out without identifying the buyer.
  if (platform::Trim(n.Dest.idEstrangeiro).empty() && platform::Trim(n.Dest.CNPJCPF).empty() && n.Ide.modelo != 65)
    throw platform::Exception("Documento do Destinatário não informado.");
  const std::string ufDest = n.Dest.EnderDest.UF;
  // A foreign customer may be in the emitter's state, abroad or without a state. With an emitter
  // in SP and the customer in RJ the note stops here, before it is signed.
  if (!platform::Trim(n.Dest.idEstrangeiro).empty() && ufDest != n.Emit.EnderEmit.UF && ufDest != "EX" &&
      !ufDest.empty())
    throw platform::Exception(
        "Não é permitido realizar venda interestadual para cliente estrangeiro (Rejeição 771).");
}

}  // namespace vx::invoice
