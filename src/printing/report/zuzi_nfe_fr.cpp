/*
 * Fills the in-memory tables that a FastReport layout reads when it prints a Brazilian NF-e or
 * NFC-e, its events or a number invalidation. The constructor creates the tables, and each Carrega
 * method empties its own and copies fields from FNFe, or from the component's event and
 * invalidation results, as already formatted text. The owner passed to the constructor supplies
 * the print options. Casts to its NF-e or NFC-e class decide which fields apply, so many branches
 * depend on a null test of DonoNFe or DonoNFCe. A table whose source is absent stays open with no
 * record.
 */
#include "printing/report/zuzi_nfe_fr.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "invoice/component/dfe_util.h"
#include "invoice/model/evento_modelo.h"
#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/dfe_funcoes.h"
#include "invoice/vocab/eventos.h"
#include "invoice/vocab/nfe_codigos.h"
#include "invoice/vocab/nfe_funcoes.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "printing/report/report_textos.h"
#include "validation/formatacao.h"

namespace vx::printing {

namespace {

using invoice::TdfeTipoEmissao;
using CDFr = TConjuntoDANFE;

constexpr std::string_view kCRLFFr = "\r\n";
constexpr std::string_view kHomologacaoSemValorFr = "HOMOLOGAÇÃO - SEM VALOR FISCAL";

// Printed numbers and dates use the Brazilian forms whatever the process settings.
const core::FormatSettings& FormatoBrasileiroFr() {
  static const core::FormatSettings br;
  return br;
}

// Has no test for a zero date, so a caller with an optional date must test it first, as
// CarregaIdentificacao does for dSaiEnt.
std::string DataFr(platform::TDateTime AData) { return core::FormatDateTime("dd/mm/yyyy", AData, FormatoBrasileiroFr()); }

// In this format language "nn" is the minutes, since "mm" already stands for the month.
std::string DataHoraFr(platform::TDateTime AData) {
  return core::FormatDateTime("dd/mm/yyyy hh:nn:ss", AData, FormatoBrasileiroFr());
}

// Goes through double for the shared Brazilian number format. It serves rates such as pICMS as
// well as money amounts, so a change here alters both kinds of column.
std::string DinheiroFr(const platform::Currency& AValor) { return FormatFloatBr(AValor.ToDouble()); }

// The protocol number, a blank and its date-time; nothing after the blank for a zero date.
std::string ProtocoloEDataFr(const std::string& nProt, platform::TDateTime AData) {
  return nProt + " " + (AData.Value == 0 ? std::string() : DataHoraFr(AData));
}

// Only taProducao gives the production text. Every other value prints the no-fiscal-value wording,
// so an unexpected environment is never shown as production.
std::string AmbienteFr(invoice::TdfeTipoAmbiente tpAmb) {
  return tpAmb == invoice::TdfeTipoAmbiente::taProducao ? std::string("PRODUÇÃO") : std::string(kHomologacaoSemValorFr);
}

// The text as lines ended by CR LF, the last one included (line ends CR LF, LF or CR).
std::string LinhasCRLFFr(const std::string& ATexto) {
  // For example "a\rb\n" becomes "a\r\nb\r\n". A break at the very end adds no further empty line,
  // two breaks in a row keep the empty line between them, and an empty text stays empty.
  std::string out;
  std::size_t i = 0;
  while (i < ATexto.size()) {
    const std::size_t fim = ATexto.find_first_of("\r\n", i);
    if (fim == std::string::npos) {
      out.append(ATexto, i, std::string::npos);
      out += kCRLFFr;
      break;
    }
    out.append(ATexto, i, fim - i);
    out += kCRLFFr;
    i = fim + 1;
    // A CR followed by LF counts as one break. Without this skip each CR LF in the input would
    // produce an extra empty line.
    if (ATexto[fim] == '\r' && i < ATexto.size() && ATexto[i] == '\n') ++i;
  }
  return out;
}

// The digits of the text read as a number; 0 when it holds anything else or nothing.
int32_t InteiroOuZeroFr(const std::string& ATexto) {
  // from_chars must consume the whole trimmed text, which is why the end pointer is compared: "12"
  // gives 12, while "12a" gives 0. A number too large for int32_t also gives 0, through r.ec.
  const std::string t = platform::Trim(ATexto);
  int32_t v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) ? 0 : v;
}

// Chooses the cancellation title for the protocol box in CarregaParametros.
bool CancelamentoFr(int32_t cStat) { return cStat == 101 || cStat == 151 || cStat == 155; }
// Used twice in CarregaParametros, for the denial message and for the protocol title, so both
// follow the same set of codes.
bool DenegacaoFr(int32_t cStat) { return cStat == 110 || cStat == 301 || cStat == 302 || cStat == 303; }

// The bytes of the logo file, or the logo text itself in the Windows code page when it
// names no file (so that a logo can be passed as data).
std::string BytesDoLogoFr(const std::string& ALogo) {
  // The error_code overload keeps the file test from throwing when it fails on text that is really
  // logo data. A file that exists but cannot be opened also falls through to the text conversion
  // at the end.
  std::error_code ec;
  if (std::filesystem::is_regular_file(ALogo, ec)) {
    std::ifstream f(ALogo, std::ios::binary);
    if (f) return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  return platform::Utf8ToAnsi(ALogo);
}

}  // namespace

TZUZiNFeFRClass::TZUZiNFeFRClass(TZUZiDFeDANFeReport* AOwner) : FDANFEClassOwner(AOwner) {
  // The check stands before any table is created, and the other methods dereference
  // FDANFEClassOwner without testing it again.
  if (!AOwner) throw invoice::EZUZiNFeException("AOwner deve ser do tipo TZUZiDFeDANFeReport");
  for (const TDefConjunto& def : kDefConjuntosDANFE) {
    auto tabela = std::make_unique<TTabelaMemoria>(std::string(def.Nome));
    // Tables without CamposNaCriacao get no fields here and need DefinirCampos before they are
    // opened. CarregaDadosEventos and CarregaDadosInutilizacao do that for their own tables.
    if (def.CamposNaCriacao) tabela->DefinirCampos(def.Campos);
    // The slot is the numeric value of the enum, not the position in the definition list.
    FTabelas[static_cast<std::size_t>(def.Conjunto)] = std::move(tabela);
  }
  FfrxReport = std::make_unique<TfrxReport>();
  // The callback captures this, so the object must stay at the same address for as long as the
  // report can fire it.
  FfrxReport->OnBeforePrint = [this](TfrxComponent& AObjeto) { AntesDeImprimir(AObjeto); };
}

TZUZiNFeFRClass::~TZUZiNFeFRClass() = default;

void TZUZiNFeFRClass::SetDataSetsToFrxReport() {
  // Clearing first lets the method be called again without listing a table twice. The list holds
  // plain pointers to tables this object owns, so they must not be used after it is destroyed.
  FDataSetsHabilitados.clear();
  for (CDFr c : {CDFr::Identificacao, CDFr::Emitente, CDFr::Destinatario, CDFr::DadosProdutos, CDFr::CalculoImposto, CDFr::Transportador,
              CDFr::Veiculo, CDFr::Volumes, CDFr::Eventos, CDFr::ISSQN, CDFr::Fatura, CDFr::LocalRetirada, CDFr::LocalEntrega,
              CDFr::InformacoesAdicionais, CDFr::Pagamento, CDFr::Parametros, CDFr::Duplicatas, CDFr::Inutilizacao})
    FDataSetsHabilitados.push_back(&cds(c));
}

// Closing and creating again is what makes a reload start from zero records; otherwise a second
// document would be added to the first. The loaders call it before they test FNFe, so with no
// document the table is open and empty rather than holding old data.
TTabelaMemoria& TZUZiNFeFRClass::Reabrir(TConjuntoDANFE AConjunto) {
  TTabelaMemoria& t = cds(AConjunto);
  t.Fechar();
  t.CriarDataSet();
  return t;
}

// Null when the owner is not of the NF-e class; callers test the result before using its options.
// The owner is only borrowed.
TZUZiNFeDANFEClass* TZUZiNFeFRClass::DonoNFe() const { return dynamic_cast<TZUZiNFeDANFEClass*>(FDANFEClassOwner); }

TZUZiNFeDANFCEClass* TZUZiNFeFRClass::DonoNFCe() const {
  return dynamic_cast<TZUZiNFeDANFCEClass*>(FDANFEClassOwner);
}

// The change recorded in the document wins. Only when that is zero, or there is no document, is
// the value set on an NFC-e owner used. CarregaCalculoImposto and CarregaPagamento both call this,
// so the totals and the payment list agree.
double TZUZiNFeFRClass::Troco() const {
  double troco = FNFe ? FNFe->pag.vTroco.ToDouble() : 0;
  if (troco == 0)
    if (const auto* nfce = DonoNFCe()) troco = nfce->vTroco.ToDouble();
  return troco;
}

// Reduces a name to unaccented capitals: "São Paulo" becomes "SAO PAULO". Each decoded character
// yields exactly one byte, and whatever has no mapping, such as a slash or "Ø", becomes a blank
// instead of being dropped. Digits, apostrophes and hyphens are kept.
std::string TZUZiNFeFRClass::CollateBr(std::string_view Str) {
  std::string out;
  out.reserve(Str.size());
  std::size_t i = 0;
  while (i < Str.size()) {
    // NextUtf8 advances i past the whole sequence, so the loop has no increment of its own.
    // Looking at single bytes would split the accented letters.
    const char32_t c = platform::NextUtf8(Str, i, platform::Utf8Rules::Shape);
    char r = ' ';
    if (c < 128) {
      if (c == ' ' || c == '\'' || c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
        r = static_cast<char>(c);
      else if (c >= 'a' && c <= 'z')
        r = static_cast<char>(c - 32);
    } else if (c == U'Ý' || c == U'ý' || c == U'ÿ') {
      r = 'Y';
    } else if ((c >= U'À' && c <= U'Å') || (c >= U'à' && c <= U'å')) {
      r = 'A';
    } else if (c == U'Ç' || c == U'ç') {
      r = 'C';
    } else if ((c >= U'È' && c <= U'Ë') || (c >= U'è' && c <= U'ë')) {
      r = 'E';
    } else if ((c >= U'Ì' && c <= U'Ï') || (c >= U'ì' && c <= U'ï')) {
      r = 'I';
    } else if (c == U'Ñ' || c == U'ñ') {
      r = 'N';
    } else if ((c >= U'Ò' && c <= U'Ö') || (c >= U'ò' && c <= U'ö')) {
      r = 'O';
    } else if ((c >= U'Ù' && c <= U'Ü') || (c >= U'ù' && c <= U'ü')) {
      r = 'U';
    }
    out += r;
  }
  return out;
}

// Loads all tables of one document; events and invalidation have their own entry points.
// CarregaParametros goes first because CarregaDadosProdutos would otherwise find its table closed
// and load it itself. Set FNFe before the call: without it only the general options end up in a
// record.
void TZUZiNFeFRClass::CarregaDadosNFe() {
  CarregaParametros();
  CarregaIdentificacao();
  CarregaEmitente();
  CarregaDestinatario();
  CarregaDadosProdutos();
  CarregaCalculoImposto();
  CarregaTransportador();
  CarregaVeiculo();
  CarregaVolumes();
  CarregaDuplicatas();
  CarregaISSQN();
  CarregaLocalRetirada();
  CarregaLocalEntrega();
  CarregaFatura();
  CarregaPagamento();
  CarregaInformacoesAdicionais();
}

// --- Parametros -------------------------------------------------------------------------

void TZUZiNFeFRClass::CarregaParametros() {
  // Writes one record even without a document, since the print options at the end come from the
  // owner alone. The document part in the middle needs FNFe with a non-empty ID.
  TZUZiDFeDANFeReport& dono = *FDANFEClassOwner;
  TZUZiNFeDANFEClass* nfe = DonoNFe();
  TZUZiNFeDANFCEClass* nfce = DonoNFCe();
  TTabelaMemoria& t = Reabrir(CDFr::Parametros);
  t.Append();
  // These defaults matter because the branches below set only some of the fields, depending on the
  // owner class, the emission type and the protocol.
  t.SetTexto("poscanhoto", "");
  t.SetTexto("poscanhotolayout", "");
  t.SetTexto("ResumoCanhoto", "");
  t.SetTexto("Mensagem0", "");
  t.SetTexto("Contingencia_ID", "");
  t.SetTexto("ConsultaAutenticidade", "Consulta de autenticidade no portal nacional da NF-e\r" +
                                          std::string(kEnderecoPortalNacionalNFe) + " ou no site da Sefaz autorizadora");
  t.SetBooleano("ExibeICMSDesoneradoComoDesconto", dono.ExibeICMSDesoneradoComoDesconto);

  if (nfe) {
    // The options are stored as the decimal text of the enum value, so renumbering either enum
    // changes what the layout receives.
    t.SetTexto("poscanhoto", std::to_string(static_cast<int>(nfe->PosCanhoto)));
    t.SetTexto("poscanhotolayout", std::to_string(static_cast<int>(nfe->PosCanhotoLayout)));
  } else if (nfce) {
    t.SetTexto("DescricaoViaEstabelec", nfce->ViaConsumidor ? "Via Consumidor" : "Via Estabelecimento");
  }

  std::string mensagem0;
  if (FNFe && !FNFe->infNFe.ID().empty()) {
    const invoice::TNFe& n = *FNFe;
    const auto& proc = n.procNFe;
    if (nfe && nfe->ExibeResumoCanhoto) {
      // The owner's own text replaces the generated summary completely; the two are not combined.
      t.SetTexto("ResumoCanhoto", !nfe->TextoResumoCanhoto.empty()
                                      ? nfe->TextoResumoCanhoto
                                      : "Emissão: " + DataFr(n.Ide.dEmi) + "  Dest/Reme: " + n.Dest.xNome +
                                            "  Valor Total: " + DinheiroFr(n.Total.ICMSTot.vNF));
    }
    // Collects the warnings one per line, with a break only between them. A test document without
    // a protocol gives "SEM VALOR FISCAL", a CR LF and "Sem Autorização de Uso da SEFAZ". The
    // messages are not exclusive, and their order here is the printed order.
    auto mensagem = [&mensagem0](std::string_view AMsg) {
      if (!mensagem0.empty()) mensagem0 += kCRLFFr;
      mensagem0 = platform::Trim(mensagem0 + std::string(AMsg));
    };
    if (n.Ide.tpAmb == invoice::TdfeTipoAmbiente::taHomologacao) mensagem("SEM VALOR FISCAL");
    if (invoice::TZUZiNFe::CstatCancelada(proc.cStat) || dono.NFeCancelada) mensagem("NFE CANCELADA");
    if (DenegacaoFr(proc.cStat)) mensagem("NFe DENEGADA pelo Fisco");
    // Either source of a protocol is enough to suppress this message: the number set on the owner
    // or the one in the document.
    if (dono.ProtocoloNFe.empty() && proc.nProt.empty()) mensagem("Sem Autorização de Uso da SEFAZ");
    if (n.Ide.tpImp == invoice::TdfeTipoImpressao::tiSimplificado) mensagem("EMISSÃO NORMAL");

    // Decides what the box near the access key shows: a second contingency key, a registration
    // number or the authorisation protocol. Each case sets its own fields, so a new emission type
    // must fill both title and value or accept the default case.
    switch (n.Ide.tpEmis) {
      case TdfeTipoEmissao::teContingencia:
      case TdfeTipoEmissao::teFSDA: {
        // The same generated key is stored twice, raw in Contingencia_ID and formatted for reading
        // in Contingencia_Valor. The portal text set above is emptied for these two emission
        // types.
        const std::string chave = invoice::TZUZiNFe::GerarChaveContingencia(n);
        t.SetTexto("ChaveAcesso_Descricao", "CHAVE DE ACESSO");
        t.SetTexto("Contingencia_ID", chave);
        t.SetTexto("Contingencia_Descricao", "DADOS DA NF-E");
        t.SetTexto("Contingencia_Valor", invoice::FormatarChaveAcesso(chave));
        t.SetTexto("ConsultaAutenticidade", "");
        break;
      }
      case TdfeTipoEmissao::teDPEC:
        // An authorisation already present in the document takes precedence. Only without it is
        // the owner's protocol text shown, under the DPEC title.
        if (!proc.nProt.empty()) {
          t.SetTexto("Contingencia_Descricao", "PROTOCOLO DE AUTORIZAÇÃO DE USO");
          t.SetTexto("Contingencia_Valor", ProtocoloEDataFr(proc.nProt, proc.dhRecbto));
        } else {
          t.SetTexto("Contingencia_Descricao", "NÚMERO DE REGISTRO DPEC");
          if (!dono.ProtocoloNFe.empty()) t.SetTexto("Contingencia_Valor", dono.ProtocoloNFe);
        }
        break;
      case TdfeTipoEmissao::teOffLine:
        t.SetTexto("Contingencia_Valor", ProtocoloEDataFr(proc.nProt, proc.dhRecbto));
        t.SetTexto("nProt", proc.nProt);
        t.SetDataHora("dhRecbto", proc.dhRecbto);
        break;
      default: {
        t.SetTexto("ChaveAcesso_Descricao", "CHAVE DE ACESSO");
        t.SetTexto("Contingencia_ID", "");
        // Cancellation is tested before denial, so a document the owner marks as cancelled gets
        // the cancellation title whatever its status code is.
        if (dono.NFeCancelada || CancelamentoFr(proc.cStat))
          t.SetTexto("Contingencia_Descricao", "PROTOCOLO DE HOMOLOGAÇÃO DO CANCELAMENTO");
        else if (DenegacaoFr(proc.cStat))
          t.SetTexto("Contingencia_Descricao", "PROTOCOLO DE DENEGAÇÃO DE USO");
        else
          t.SetTexto("Contingencia_Descricao", "PROTOCOLO DE AUTORIZAÇÃO DE USO");
        // A protocol set on the owner overrides the one in the document. With neither, only the
        // notice is written, and nProt and dhRecbto are left unset.
        if (dono.ProtocoloNFe.empty()) {
          if (proc.nProt.empty()) {
            t.SetTexto("Contingencia_Valor", "NFe sem Autorização de Uso da SEFAZ");
          } else {
            t.SetTexto("Contingencia_Valor", ProtocoloEDataFr(proc.nProt, proc.dhRecbto));
            t.SetTexto("nProt", proc.nProt);
            t.SetDataHora("dhRecbto", proc.dhRecbto);
          }
        } else {
          // The printer's protocol text is "number-date time"; an unreadable date is 0.
          t.SetTexto("Contingencia_Valor", dono.ProtocoloNFe);
          // Splits at the first hyphen: "123 - 05/03/2024 10:15:00" gives nProt "123" and that
          // date and time. Without a hyphen the whole trimmed text is the number.
          // Contingencia_Valor keeps the text as the owner supplied it.
          const std::string protocolo = platform::Trim(dono.ProtocoloNFe);
          const auto traco = protocolo.find('-');
          platform::TDateTime quando;
          if (traco == std::string::npos) {
            t.SetTexto("nProt", protocolo);
          } else {
            t.SetTexto("nProt", platform::Trim(protocolo.substr(0, traco)));
            if (!core::TryStrToDateTime(platform::Trim(protocolo.substr(traco + 1)), quando, FormatoBrasileiroFr()))
              quando = 0;
          }
          t.SetDataHora("dhRecbto", quando);
        }
        break;
      }
    }
    t.SetInteiro("QtdeItens", n.Det.Count());
  }

  if (!mensagem0.empty()) mensagem0 += "\n\r";
  // The watermark text belongs only to the TZUZiNFeDANFEFR owner and is added after the warnings,
  // so it can be the only content of Mensagem0.
  if (auto* fr = dynamic_cast<TZUZiNFeDANFEFR*>(FDANFEClassOwner)) mensagem0 += fr->MarcaDaguaMSG;
  t.SetTexto("Mensagem0", mensagem0);

  t.SetTexto("LogoExpandido", dono.ExpandeLogoMarca ? "1" : "0");
  t.SetTexto("Sistema", dono.Sistema.empty() ? std::string(kCreditoSistemaPadrao) : dono.Sistema);
  t.SetTexto("Usuario", dono.Usuario.empty() ? std::string() : " - " + dono.Usuario);
  t.SetTexto("Site", dono.Site);
  t.SetTexto("Email", dono.Email);
  t.SetTexto("Desconto", nfe && nfe->ImprimeDescPorPercentual ? "%" : "VALOR");
  t.SetTexto("TotalLiquido", dono.ImprimeTotalLiquido ? "LÍQUIDO" : "TOTAL");
  t.SetInteiro("LinhasPorPagina", 0);
  t.SetTexto("ExpandirDadosAdicionaisAuto", nfe && nfe->ExpandirDadosAdicionaisAuto ? "S" : "N");
  t.SetTexto("sDisplayFormat", ",0.%.*d");
  const TCasasDecimais& casas = dono.CasasDecimais();
  t.SetInteiro("iFormato", static_cast<int32_t>(casas.Formato));
  t.SetTexto("Mask_qCom", casas.MaskqCom);
  t.SetTexto("Mask_vUnCom", casas.MaskvUnCom);
  t.SetInteiro("Casas_qCom", casas.qCom());
  t.SetInteiro("Casas_vUnCom", casas.vUnCom());

  // The same field takes two kinds of value: 0 or 1 from the NFC-e switch, and the number of the
  // enum value from the NF-e option.
  if (nfce) {
    t.SetTexto("ImprimeEm1Linha", nfce->ImprimeEmUmaLinha() ? "S" : "N");
    t.SetTexto("ImprimeEmDuasLinhas", nfce->ImprimeEmDuasLinhas() ? "S" : "N");
    t.SetTexto("QrCodeLateral", nfce->ImprimeQRCodeLateral ? "S" : "N");
    t.SetInteiro("ImprimeDescAcrescItem", nfce->ImprimeDescAcrescItem ? 1 : 0);
  } else if (nfe) {
    t.SetInteiro("ImprimeDescAcrescItem", static_cast<int32_t>(nfe->ImprimeDescAcrescItem));
  }

  if (!dono.Logo.empty()) {
    // Imagem keeps the text as given, a path or the data itself, while LogoCarregado holds the
    // resolved bytes. With no logo neither field is set.
    t.SetTexto("Imagem", dono.Logo);
    t.SetBinario("LogoCarregado", BytesDoLogoFr(dono.Logo));
  }
  t.Post();
}

// --- Identificacao ----------------------------------------------------------------------

void TZUZiNFeFRClass::CarregaIdentificacao() {
  // The table is emptied before the test for a document, so a missing FNFe leaves no
  // identification from an earlier one.
  TTabelaMemoria& t = Reabrir(CDFr::Identificacao);
  if (!FNFe) return;
  const invoice::TNFe& n = *FNFe;
  const invoice::TIde& ide = n.Ide;
  const std::string chave = n.infNFe.ID();
  t.Append();
  t.SetTexto("Id", core::TrazSomenteNumeros(chave));
  t.SetFloat("Versao", n.infNFe.Versao);
  t.SetTexto("Chave", invoice::FormatarChaveAcesso(chave));
  t.SetTexto("CUF", std::to_string(ide.cUF));
  t.SetTexto("cNF", std::to_string(ide.cNF));
  t.SetTexto("NatOp", ide.natOp);
  t.SetTexto("IndPag", invoice::IndpagToStr(ide.indPag));
  t.SetTexto("Mod_", std::to_string(ide.modelo));
  t.SetTexto("Serie", std::to_string(ide.serie));
  // The option exists separately in both owner classes; an owner of neither class prints the plain
  // number.
  bool formatar = false;
  if (const auto* nfe = DonoNFe()) formatar = nfe->FormatarNumeroDocumento;
  if (const auto* nfce = DonoNFCe()) formatar = nfce->FormatarNumeroDocumento;
  t.SetTexto("NNF", formatar ? invoice::FormatarNumeroDocumentoFiscal(std::to_string(ide.nNF)) : std::to_string(ide.nNF));
  t.SetTexto("DEmi", DataFr(ide.dEmi));
  t.SetTexto("DSaiEnt", ide.dSaiEnt.Value == 0 ? std::string() : DataFr(ide.dSaiEnt));
  t.SetTexto("TpNF", invoice::tpNFToStr(ide.tpNF));
  t.SetTexto("CMunFG", std::to_string(ide.cMunFG));
  t.SetTexto("TpImp", invoice::TpImpToStr(ide.tpImp));
  t.SetTexto("TpEmis", invoice::TpEmisToStr(ide.tpEmis));
  t.SetTexto("CDV", std::to_string(ide.cDV));
  t.SetTexto("TpAmb", invoice::TpAmbToStr(ide.tpAmb));
  t.SetTexto("FinNFe", invoice::FinNFeToStr(ide.finNFe));
  t.SetTexto("ProcEmi", invoice::procEmiToStr(ide.procEmi));
  t.SetTexto("VerProc", ide.verProc);
  // Layout 2.0 carries the exit time in its own field; for other versions it is taken from the
  // exit date and time.
  const platform::TDateTime saida = n.infNFe.Versao == 2.0 ? ide.hSaiEnt : ide.dSaiEnt;
  // The whole part of a TDateTime is the day and the fraction the time: 45000.75 leaves 0.75,
  // which is 18:00. A fraction of zero prints blank, so an exit at exactly midnight looks the same
  // as one without a time.
  const double hora = saida.Value - static_cast<double>(static_cast<int64_t>(saida.Value));
  t.SetTexto("HoraSaida", hora == 0 ? std::string() : core::TimeToStr(saida));
  if (ide.modelo == 65) {
    // Overwrites the date-only value set above, because model 65 prints the time of issue as well.
    t.SetTexto("DEmi", DataHoraFr(ide.dEmi));
    std::string msg;
    if (ide.tpEmis != TdfeTipoEmissao::teNormal && n.procNFe.nProt.empty())
      msg = "EMITIDA EM CONTINGÊNCIA" + std::string(kCRLFFr) + "Pendente de autorização";
    if (ide.tpAmb == invoice::TdfeTipoAmbiente::taHomologacao)
      msg += std::string(kCRLFFr) + std::string(kCRLFFr) + "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
    // When only the test-environment message applies, msg begins with two line breaks, and the
    // trim is there for that case.
    t.SetTexto("MensagemFiscal", platform::Trim(msg));
    std::string url = n.infNFeSupl.urlChave;
    // The address stored in the document has priority. Otherwise the component works it out from
    // state, environment and version, and without a component the field stays empty.
    if (url.empty())
      if (invoice::TZUZiNFe* componente = FDANFEClassOwner->ZUZiNFE())
        url = componente->GetURLConsultaNFCe(ide.cUF, ide.tpAmb, n.infNFe.Versao);
    t.SetTexto("URL", url);
  } else {
    t.SetTexto("MensagemFiscal", "");
    t.SetTexto("URL", "");
    t.SetTexto("xPed", n.compra.xPed);
  }
  t.Post();
}

// --- Emitente, Destinatario and the places ----------------------------------------------

void TZUZiNFeFRClass::CarregaEmitente() {
  // The single issuer record also carries DADOS_ENDERECO, a ready address block that is put
  // together from the record's other fields.
  TTabelaMemoria& t = Reabrir(CDFr::Emitente);
  if (!FNFe) return;
  const invoice::TEmit& e = FNFe->Emit;
  const invoice::TenderEmit& a = e.EnderEmit;
  TZUZiDFeDANFeReport& dono = *FDANFEClassOwner;
  t.Append();
  t.SetTexto("CNPJ", validation::FormatarCNPJouCPF(e.CNPJCPF));
  t.SetTexto("XNome", dono.ManterNomeImpresso(e.xNome, e.xFant));
  t.SetTexto("XFant", e.xFant);
  t.SetTexto("XLgr", a.xLgr);
  t.SetTexto("Nro", a.nro);
  t.SetTexto("XCpl", a.xCpl);
  t.SetTexto("XBairro", a.xBairro);
  t.SetTexto("CMun", std::to_string(a.cMun));
  t.SetTexto("XMun", CollateBr(a.xMun));
  t.SetTexto("UF", a.UF);
  t.SetTexto("CEP", validation::FormatarCEP(a.CEP));
  t.SetTexto("CPais", std::to_string(a.cPais));
  t.SetTexto("XPais", a.xPais);
  t.SetTexto("Fone", validation::FormatarFone(a.fone));
  t.SetTexto("IE", e.IE);
  t.SetTexto("IM", e.IM);
  t.SetTexto("IEST", e.IEST);
  t.SetTexto("CRT", invoice::CRTToStr(e.CRT));
  // The column title follows the issuer's tax regime: the two regimes tested here show both code
  // names, all others show CST alone.
  t.SetTexto("DESCR_CST", e.CRT == invoice::TdfeCRT::crtSimplesNacional || e.CRT == invoice::TdfeCRT::crtMEI
                              ? "CSOSN / CST"
                              : "CST");
  // Reads back what was just stored in the current record, so the address uses the formatted
  // postal code and phone and the unaccented city. The fields must therefore be set before this
  // point. std::get throws if a field holds anything but text.
  auto campo = [&t](std::string_view nome) { return platform::Trim(std::get<std::string>(t.ValorAtual(nome))); };
  std::string endereco = campo("XLgr") + ", " + campo("Nro");
  if (!campo("XCpl").empty()) endereco += ", " + campo("XCpl");
  // A complete address reads like "RUA A, 10, SALA 2 - CENTRO - SAO PAULO - SP - CEP: ...", with
  // the phone on the next line. Only the complement, site and e-mail are left out when empty; the
  // separators for the other parts are written regardless.
  endereco += " - " + campo("XBairro") + " - " + campo("XMun") + " - " + campo("UF") + " - CEP: " + campo("CEP") +
              "\r Fone: " + campo("Fone");
  if (!dono.Site.empty()) endereco += "\r" + dono.Site;
  if (!dono.Email.empty()) endereco += "\r" + dono.Email;
  t.SetTexto("DADOS_ENDERECO", endereco);
  t.Post();
}

// A foreign identification replaces the CNPJ or CPF and is stored without formatting. For model 65
// the method also builds Consumidor, a text block with name and address lines separated by CR.
void TZUZiNFeFRClass::CarregaDestinatario() {
  TTabelaMemoria& t = Reabrir(CDFr::Destinatario);
  if (!FNFe) return;
  const invoice::TDest& d = FNFe->Dest;
  const invoice::TEnderDest& a = d.EnderDest;
  t.Append();
  const std::string documento =
      !d.idEstrangeiro.empty() ? d.idEstrangeiro : validation::FormatarCNPJouCPF(d.CNPJCPF);
  t.SetTexto("CNPJCPF", documento);
  t.SetTexto("IE", d.IE);
  t.SetTexto("XNome", d.xNome);
  t.SetTexto("XLgr", a.xLgr);
  t.SetTexto("Nro", a.nro);
  t.SetTexto("XCpl", a.xCpl);
  t.SetTexto("XBairro", a.xBairro);
  t.SetTexto("CMun", std::to_string(a.cMun));
  const std::string municipio = CollateBr(a.xMun);
  t.SetTexto("XMun", municipio);
  t.SetTexto("UF", a.UF);
  t.SetTexto("CEP", validation::FormatarCEP(a.CEP));
  t.SetTexto("CPais", std::to_string(a.cPais));
  t.SetTexto("XPais", a.xPais);
  t.SetTexto("Fone", validation::FormatarFone(a.fone));
  if (FNFe->Ide.modelo == 65) {
    const std::string doc = platform::Trim(documento);
    const std::string nome = platform::Trim(d.xNome);
    std::string consumidor;
    // The order matters: a foreign buyer is recognised first, then a missing document, and only
    // then is the label chosen. The length test uses the raw CNPJCPF, where 11 characters mean a
    // CPF; the formatted text is longer because of its punctuation.
    if (!d.idEstrangeiro.empty())
      consumidor = "ESTRANGEIRO: " + doc + " " + nome;
    else if (doc.empty())
      consumidor = "CONSUMIDOR NÃO IDENTIFICADO";
    else
      consumidor = (platform::Trim(d.CNPJCPF).size() == 11 ? "CONSUMIDOR CPF: " : "CONSUMIDOR CNPJ: ") + doc + " " + nome;
    consumidor = platform::Trim(consumidor);
    // Each address line depends on its own field, so a buyer with only a name gets a single line.
    if (!a.xLgr.empty()) consumidor += "\r" + platform::Trim(a.xLgr) + ", " + platform::Trim(a.nro);
    if (!a.xCpl.empty()) consumidor += "\r" + platform::Trim(a.xCpl);
    if (!municipio.empty())
      consumidor += "\r" + platform::Trim(a.xBairro) + " - " + platform::Trim(municipio) + "/" + platform::Trim(a.UF);
    t.SetTexto("Consumidor", consumidor);
  } else {
    t.SetTexto("Consumidor", "");
  }
  t.Post();
}

namespace {

// One record of a pickup or delivery place, when it names a street.
template <class L>
void CarregaLocalFr(TTabelaMemoria& t, const L& l) {
  // The street decides whether the place exists. Without one the table stays open and empty, even
  // if other fields are filled.
  if (l.xLgr.empty()) return;
  t.Append();
  t.SetTexto("CNPJ", validation::FormatarCNPJouCPF(l.CNPJCPF));
  t.SetTexto("XLgr", l.xLgr);
  t.SetTexto("Nro", l.nro);
  t.SetTexto("XCpl", l.xCpl);
  t.SetTexto("XBairro", l.xBairro);
  t.SetTexto("CMun", std::to_string(l.cMun));
  t.SetTexto("XMun", TZUZiNFeFRClass::CollateBr(l.xMun));
  t.SetTexto("UF", l.UF);
  t.SetTexto("XPais", l.xPais);
  t.SetTexto("XNome", l.xNome);
  t.SetTexto("CEP", validation::FormatarCEP(l.CEP));
  t.SetTexto("Fone", validation::FormatarFone(l.fone));
  t.SetTexto("IE", l.IE);
  t.Post();
}

}  // namespace

// Pickup and delivery share CarregaLocalFr, so a field added there must exist in both tables and
// in both source types.
void TZUZiNFeFRClass::CarregaLocalRetirada() {
  TTabelaMemoria& t = Reabrir(CDFr::LocalRetirada);
  if (FNFe) CarregaLocalFr(t, FNFe->Retirada);
}

void TZUZiNFeFRClass::CarregaLocalEntrega() {
  TTabelaMemoria& t = Reabrir(CDFr::LocalEntrega);
  if (FNFe) CarregaLocalFr(t, FNFe->Entrega);
}

// --- DadosProdutos ----------------------------------------------------------------------

void TZUZiNFeFRClass::CarregaDadosProdutos() {
  // Lets this method be called on its own: the parameter table is loaded if nothing has opened it
  // yet. After CarregaDadosNFe it is already open and is not loaded twice.
  if (!cds(CDFr::Parametros).Ativo()) CarregaParametros();
  TTabelaMemoria& t = Reabrir(CDFr::DadosProdutos);
  if (!FNFe) return;
  TZUZiDFeDANFeReport& dono = *FDANFEClassOwner;
  TZUZiNFeDANFEClass* nfe = DonoNFe();
  // An NFC-e owner can switch the item list off. The return comes after the table was emptied, so
  // no items of an earlier document remain.
  if (const auto* nfce = DonoNFCe(); nfce && !nfce->ImprimeItens) return;
  const invoice::TNFe& n = *FNFe;
  const std::string ql = dono.CaractereQuebraDeLinha();
  for (int32_t i = 0; i < n.Det.Count(); ++i) {
    const invoice::TDetCollectionItem& det = n.Det.Items(i);
    const invoice::TProd& p = det.Prod;
    const invoice::TImposto& imp = det.Imposto;
    t.Append();
    t.SetTexto("ChaveNFe", n.infNFe.ID());
    t.SetTexto("CProd", dono.ManterCodigo(p.cEAN, p.cProd));
    t.SetTexto("cEAN", p.cEAN);
    // The owner's line-break marker is replaced by CR for the report. An empty marker means no
    // replacement.
    t.SetTexto("XProd", ql.empty() ? p.xProd : invoice::SubstituirTexto(p.xProd, ql, "\r"));
    t.SetTexto("VProd", dono.ManterVprod(p.vProd.ToDouble(), p.vDesc.ToDouble()));
    t.SetTexto("VTotTrib", dono.ManterdvTotTrib(imp.vTotTrib.ToDouble()));
    t.SetTexto("infAdProd", dono.ManterinfAdProd(n, i));
    t.SetTexto("DescricaoProduto", dono.ManterXProd(n, i));
    t.SetTexto("NCM", p.NCM);
    t.SetTexto("EXTIPI", p.EXTIPI);
    t.SetTexto("genero", "");
    t.SetTexto("CFOP", p.CFOP);
    t.SetTexto("Ucom", p.uCom);
    t.SetFloat("QCom", p.qCom.ToDouble());
    t.SetFloat("VUnCom", p.vUnCom);
    t.SetTexto("cEANTrib", p.cEANTrib);
    t.SetTexto("UTrib", p.uTrib);
    t.SetFloat("QTrib", p.qTrib.ToDouble());
    t.SetFloat("vUnTrib", p.vUnTrib);
    t.SetTexto("vFrete", DinheiroFr(p.vFrete));
    t.SetTexto("vSeg", DinheiroFr(p.vSeg));
    t.SetTexto("vOutro", DinheiroFr(p.vOutro));
    const bool tributavel = nfe && nfe->ImprimeValor == invoice::TImprimirUnidQtdeValor::iuTributavel;
    // Both sets of values are shown only when the units differ. With "CX" and "UN" both appear;
    // with "UN" and "UN" the test fails and the commercial branch prints a single set.
    const bool ambos = nfe && nfe->ImprimeValor == invoice::TImprimirUnidQtdeValor::iuComercialETributavel &&
                       p.uCom != p.uTrib;
    if (tributavel) {
      t.SetTexto("Unidade", p.uTrib);
      t.SetTexto("Quantidade", dono.FormatarQuantidade(p.qTrib.ToDouble(), true));
      t.SetTexto("ValorUnitario", dono.FormatarValorUnitario(p.vUnTrib));
    } else if (ambos) {
      t.SetTexto("Unidade", dono.ManterUnidades(p.uCom, p.uTrib));
      t.SetTexto("Quantidade", dono.ManterQuantidades(p.qCom.ToDouble(), p.qTrib.ToDouble()));
      t.SetTexto("ValorUnitario", dono.ManterValoresUnitarios(p.vUnCom, p.vUnTrib));
    } else {
      t.SetTexto("Unidade", p.uCom);
      t.SetTexto("Quantidade", dono.FormatarQuantidade(p.qCom.ToDouble(), true));
      t.SetTexto("ValorUnitario", dono.FormatarValorUnitario(p.vUnCom));
    }
    // An NF-e owner computes the discount to show from the discount, unit price and quantity;
    // other owners print the amount in the document.
    t.SetTexto("vDesc", nfe ? FormatFloatBr(nfe->ManterVDesc(p.vDesc, p.vUnCom, p.qCom.ToDouble())) : DinheiroFr(p.vDesc));
    t.SetTexto("ORIGEM", invoice::OrigToStr(imp.ICMS.orig));
    t.SetTexto("CST", dono.ManterCst(n.Emit.CRT, imp.ICMS.CSOSN, imp.ICMS.CST));
    t.SetTexto("vBC", DinheiroFr(imp.ICMS.vBC));
    t.SetTexto("pICMS", DinheiroFr(imp.ICMS.pICMS));
    t.SetTexto("vICMS", DinheiroFr(imp.ICMS.vICMS));
    t.SetTexto("vBcST", DinheiroFr(imp.ICMS.vBCST));
    t.SetTexto("pMVAST", DinheiroFr(imp.ICMS.pMVAST));
    t.SetTexto("pICMSST", DinheiroFr(imp.ICMS.pICMSST));
    t.SetTexto("vICMSST", DinheiroFr(imp.ICMS.vICMSST));
    t.SetTexto("vIPI", DinheiroFr(imp.IPI.vIPI));
    t.SetTexto("vIPIDevol", DinheiroFr(det.vIPIDevol));
    t.SetTexto("pIPI", DinheiroFr(imp.IPI.pIPI));
    t.SetTexto("vISSQN", DinheiroFr(imp.ISSQN.vISSQN));
    t.SetTexto("vBcISSQN", DinheiroFr(imp.ISSQN.vBC));
    t.SetTexto("ValorDescontos", FormatFloatBr(dono.CalcularValorDescontoItem(n, i)));
    t.SetTexto("ValorLiquido", FormatFloatBr(dono.CalcularValorLiquidoItem(n, i)));
    // Adds the three charges on the item: other 1.00, freight 10.00 and insurance 2.00 print as
    // 13,00.
    t.SetTexto("ValorAcrescimos", DinheiroFr(p.vOutro + p.vFrete + p.vSeg));
    t.SetTexto("xPed", p.xPed);
    // The order item number the field is named after (the item number is in the texts).
    t.SetInteiro("nItemPed", InteiroOuZeroFr(p.nItemPed));
    t.Post();
  }
}

// --- totals, transport, billing and payment --------------------------------------------

void TZUZiNFeFRClass::CarregaCalculoImposto() {
  // Unlike the item table, the totals are stored as numbers, which leaves their formatting to the
  // layout.
  TTabelaMemoria& t = Reabrir(CDFr::CalculoImposto);
  if (!FNFe) return;
  const invoice::TNFe& n = *FNFe;
  const invoice::TICMSTot& tot = n.Total.ICMSTot;
  TZUZiDFeDANFeReport& dono = *FDANFEClassOwner;
  t.Append();
  // Pairs each field name with the address of its total, so the loop can copy them all. The
  // addresses point into FNFe, which must not change during the loop. A new total needs only one
  // more pair, provided the table defines that field.
  const std::pair<std::string_view, const platform::Currency*> valores[] = {
      {"VBC", &tot.vBC},         {"VICMS", &tot.vICMS},   {"VBCST", &tot.vBCST},         {"VST", &tot.vST},
      {"VProd", &tot.vProd},     {"VFrete", &tot.vFrete}, {"VSeg", &tot.vSeg},           {"VDesc", &tot.vDesc},
      {"vICMSDeson", &tot.vICMSDeson}, {"VII", &tot.vII}, {"VIPI", &tot.vIPI},           {"VPIS", &tot.vPIS},
      {"VCOFINS", &tot.vCOFINS}, {"VOutro", &tot.vOutro}, {"VNF", &tot.vNF},             {"VFCP", &tot.vFCP},
      {"VFCPST", &tot.vFCPST},   {"VFCPSTRet", &tot.vFCPSTRet}, {"VIPIDevol", &tot.vIPIDevol}};
  for (const auto& [campo, valor] : valores) t.SetFloat(campo, valor->ToDouble());
  // Model 65 stores the tax total whatever the owner's option is; other models need trbNormal.
  // Otherwise the field is left unset.
  if (dono.ImprimeTributos == TdfeTributos::trbNormal || n.Ide.modelo == 65)
    t.SetFloat("VTotTrib", tot.vTotTrib.ToDouble());
  t.SetFloat("ValorApagar", tot.vNF.ToDouble());
  if (auto* nfe = DonoNFe())
    t.SetFloat("VTribPerc", nfe->ManterVTribPerc(tot.vTotTrib.ToDouble(), tot.vProd.ToDouble(), tot.vNF.ToDouble()));
  if (!dono.FonteTributos.empty()) t.SetTexto("VTribFonte", "(Fonte: " + dono.FonteTributos + ")");
  const double troco = Troco();
  t.SetFloat("vTroco", troco);
  // The amount handed over is the invoice total plus the change: 95.50 with 4.50 of change gives
  // 100.00.
  t.SetFloat("vTotPago", tot.vNF.ToDouble() + troco);
  t.Post();
}

void TZUZiNFeFRClass::CarregaTransportador() {
  TTabelaMemoria& t = Reabrir(CDFr::Transportador);
  if (!FNFe) return;
  const invoice::TTransp& tr = FNFe->Transp;
  bool ok = false;
  invoice::TdfeVersaoDF versao = invoice::DblToVersaoDF(ok, FNFe->infNFe.Versao);
  // The freight descriptions depend on the layout version. A version number that is not recognised
  // falls back to 4.00, so a description can still be looked up.
  if (!ok) versao = invoice::TdfeVersaoDF::ve400;
  t.Append();
  t.SetTexto("ModFrete", invoice::modFreteToDesStr(tr.modFrete, versao));
  t.SetTexto("CNPJCPF", validation::FormatarCNPJouCPF(tr.Transporta.CNPJCPF));
  t.SetTexto("XNome", tr.Transporta.xNome);
  t.SetTexto("IE", tr.Transporta.IE);
  t.SetTexto("XEnder", tr.Transporta.xEnder);
  t.SetTexto("XMun", CollateBr(tr.Transporta.xMun));
  t.SetTexto("UF", tr.Transporta.UF);
  t.Post();
}

// Writes a record even when the document names no vehicle; its fields are then simply empty.
void TZUZiNFeFRClass::CarregaVeiculo() {
  TTabelaMemoria& t = Reabrir(CDFr::Veiculo);
  if (!FNFe) return;
  const invoice::TveicTransp& v = FNFe->Transp.veicTransp;
  t.Append();
  t.SetTexto("PLACA", v.placa);
  t.SetTexto("UF", v.UF);
  t.SetTexto("RNTC", v.RNTC);
  t.Post();
}

// Writes one record per volume group, so a document without any leaves the table empty.
void TZUZiNFeFRClass::CarregaVolumes() {
  TTabelaMemoria& t = Reabrir(CDFr::Volumes);
  if (!FNFe) return;
  for (int32_t i = 0; i < FNFe->Transp.Vol.Count(); ++i) {
    const auto& vol = FNFe->Transp.Vol.Items(i);
    t.Append();
    t.SetFloat("QVol", vol.qVol);
    t.SetTexto("Esp", vol.esp);
    t.SetTexto("Marca", vol.marca);
    t.SetTexto("NVol", vol.nVol);
    t.SetFloat("PesoL", vol.pesoL.ToDouble());
    t.SetFloat("PesoB", vol.pesoB.ToDouble());
    t.Post();
  }
}

void TZUZiNFeFRClass::CarregaDuplicatas() {
  TTabelaMemoria& t = Reabrir(CDFr::Duplicatas);
  const auto* nfe = DonoNFe();
  // Instalments need an NF-e owner with the option on, so an NFC-e never fills this table.
  if (!FNFe || !nfe || !nfe->ExibeCampoDuplicata) return;
  for (int32_t i = 0; i < FNFe->Cobr.Dup.Count(); ++i) {
    const auto& dup = FNFe->Cobr.Dup.Items(i);
    t.Append();
    t.SetTexto("ChaveNFe", FNFe->infNFe.ID());
    t.SetTexto("NDup", dup.nDup);
    t.SetTexto("DVenc", DataFr(dup.dVenc));
    t.SetFloat("VDup", dup.vDup.ToDouble());
    t.Post();
  }
}

void TZUZiNFeFRClass::CarregaISSQN() {
  TTabelaMemoria& t = Reabrir(CDFr::ISSQN);
  if (!FNFe) return;
  const invoice::TISSQNtot& iss = FNFe->Total.ISSQNtot;
  t.Append();
  t.SetFloat("vSERV", iss.vServ.ToDouble());
  t.SetFloat("vBC", iss.vBC.ToDouble());
  t.SetFloat("vISS", iss.vISS.ToDouble());
  t.SetFloat("vDescIncond", iss.vDescIncond.ToDouble());
  t.SetFloat("vISSRet", iss.vISSRet.ToDouble());
  t.Post();
}

void TZUZiNFeFRClass::CarregaFatura() {
  TTabelaMemoria& t = Reabrir(CDFr::Fatura);
  const auto* nfe = DonoNFe();
  // The same kind of condition as for the instalments, but with its own option, so either block
  // can be printed without the other.
  if (!FNFe || !nfe || !nfe->ExibeCampoFatura) return;
  const invoice::TNFe& n = *FNFe;
  const invoice::TFat& fat = n.Cobr.Fat;
  // From layout 4.0 on, the title no longer depends on the payment indicator.
  const bool layout4 = n.infNFe.Versao >= 4.0;
  t.Append();
  t.SetInteiro("iForma", static_cast<int32_t>(n.Ide.indPag));
  if (layout4)
    t.SetTexto("Pagamento", "DADOS DA FATURA");
  else if (n.Ide.indPag == invoice::TdfeIndicadorPagamento::ipVista)
    t.SetTexto("Pagamento", "PAGAMENTO À VISTA");
  else if (n.Ide.indPag == invoice::TdfeIndicadorPagamento::ipPrazo)
    t.SetTexto("Pagamento", "PAGAMENTO A PRAZO");
  else
    t.SetTexto("Pagamento", "OUTROS");
  if (!fat.nFat.empty()) {
    t.SetTexto("nFat", fat.nFat);
    t.SetFloat("vOrig", fat.vOrig.ToDouble());
    t.SetFloat("vDesc", fat.vDesc.ToDouble());
    t.SetFloat("vLiq", fat.vLiq.ToDouble());
  } else if (layout4 || n.Ide.indPag == invoice::TdfeIndicadorPagamento::ipOutras) {
    t.Cancel();
    return;
  }
  t.Post();
}

void TZUZiNFeFRClass::CarregaPagamento() {
  TTabelaMemoria& t = Reabrir(CDFr::Pagamento);
  if (!FNFe) return;
  // The restriction applies only to the TZUZiNFeDANFEFR owner; any other owner always gets the
  // payment records. The return also skips the change line at the end.
  if (const auto* fr = dynamic_cast<const TZUZiNFeDANFEFR*>(FDANFEClassOwner);
      fr && fr->ExibeCampoDePagamento != invoice::TdfeInformacoesDePagamento::eipQuadro)
    return;
  TZUZiNFeDANFCEClass* nfce = DonoNFCe();
  for (int32_t i = 0; i < FNFe->pag.Count(); ++i) {
    const auto& pag = FNFe->pag.Items(i);
    t.Append();
    // An NFC-e owner may word the payment description itself; otherwise it comes from the payment
    // code and its free text.
    t.SetTexto("tPag", nfce ? nfce->ManterDescricaoPagamentos(pag) : invoice::FormaPagamentoToDescricao(pag.tPag, pag.xPag));
    t.SetFloat("vPag", pag.vPag.ToDouble());
    t.SetTexto("CNPJ", validation::FormatarCNPJouCPF(pag.CNPJ));
    t.SetTexto("tBand", invoice::BandeiraCartaoToDescStr(pag.tBand));
    t.SetTexto("cAut", pag.cAut);
    t.Post();
  }
  // The change is added as one more payment record after the real ones, so anything that sums vPag
  // over this table would include it.
  if (const double troco = Troco(); troco > 0) {
    t.Append();
    t.SetTexto("tPag", "Troco R$");
    t.SetFloat("vPag", troco);
    t.Post();
  }
}

void TZUZiNFeFRClass::CarregaInformacoesAdicionais() {
  // Builds two marked texts, the additional information and the tax authority's message. Text from
  // the document passes through TextoLiteral, while the bold tags are added outside that call.
  // Keep this split, or tags and data would be treated alike.
  TTabelaMemoria& t = Reabrir(CDFr::InformacoesAdicionais);
  if (!FNFe) return;
  const invoice::TNFe& n = *FNFe;
  TZUZiDFeDANFeReport& dono = *FDANFEClassOwner;
  std::string texto;
  if (auto* nfe = DonoNFe()) {
    const TdfeTipoEmissao tpEmis = n.Ide.tpEmis;
    if (tpEmis == TdfeTipoEmissao::teSVCAN || tpEmis == TdfeTipoEmissao::teSVCRS)
      texto = "<b>CONTINGÊNCIA " + std::string(tpEmis == TdfeTipoEmissao::teSVCAN ? "SVC-AN" : "SVC-RS") +
              " Entrada em contingência em: " + DataHoraFr(n.Ide.dhCont) + " com justificativa: " +
              TextoLiteral(n.Ide.xJust) + ".</b>" + std::string(kCRLFFr);
    // The order of the calls is the printed order of the paragraphs. The NF-e owner contributes
    // parts that the general owner below does not, such as payments and contingency.
    texto += TextoLiteral(nfe->ManterDocreferenciados(n) + nfe->ManterPagamentos(n) + nfe->ManterSuframa(n) +
                          nfe->ManterInfAdFisco(n) + nfe->ManterObsFisco(n) + nfe->ManterProcreferenciado(n) +
                          nfe->ManterInfContr(n) + nfe->ManterInfCompl(n) + nfe->ManterContingencia(n));
  } else {
    texto = TextoLiteral(dono.ManterInfAdFisco(n) + dono.ManterObsFisco(n) + dono.ManterProcreferenciado(n) +
                         dono.ManterInfContr(n) + dono.ManterInfCompl(n));
  }
  t.Append();
  if (!platform::Trim(texto).empty()) {
    const std::string ql = dono.CaractereQuebraDeLinha();
    // The marker must be replaced before LinhasCRLFFr runs, because the replacement creates new
    // line ends. LinhasOBS only tells whether there is text, 1 or 0; it is not a count of lines.
    if (!ql.empty()) texto = invoice::SubstituirTexto(texto, ql, std::string(kCRLFFr));
    t.SetTextoMarcado("OBS", LinhasCRLFFr(texto));
    t.SetInteiro("LinhasOBS", 1);
  } else {
    t.SetTexto("OBS", "");
    t.SetInteiro("LinhasOBS", 0);
  }
  std::string sefaz = TextoLiteral(n.procNFe.xMsg);
  // All three conditions are needed: an NFC-e FastReport owner, offline emission and no protocol
  // yet. Once the protocol arrives the notice disappears.
  if (dynamic_cast<TZUZiNFeDANFCEFR*>(FDANFEClassOwner) && n.Ide.tpEmis == TdfeTipoEmissao::teOffLine &&
      n.procNFe.nProt.empty())
    sefaz += std::string(kCRLFFr) + "<b>EMITIDA EM CONTINGÊNCIA</b>" + std::string(kCRLFFr) + "Pendente de Autorização";
  t.SetTextoMarcado("MensagemSEFAZ", sefaz);
  t.Post();
}

// --- Eventos and Inutilizacao ------------------------------------------------------------

void TZUZiNFeFRClass::CarregaDadosEventos() {
  TTabelaMemoria& t = cds(CDFr::Eventos);
  // The fields are defined before the table is created. The definition is found by its position in
  // kDefConjuntosDANFE, so that array must stay in the order of the enum.
  t.DefinirCampos(kDefConjuntosDANFE[static_cast<std::size_t>(CDFr::Eventos)].Campos);
  t.CriarDataSet();
  invoice::TZUZiNFe* componente = FDANFEClassOwner->ZUZiNFE();
  const auto eventos = componente ? componente->EventoNFe() : nullptr;
  const int32_t indice = FDANFEClassOwner->IndexImpressaoEventosIndividual();
  // The owner's event index counts from 1, while Items counts from 0. An index of 0, one beyond
  // the count, or a missing component leaves the table empty.
  if (!eventos || indice < 1 || indice > eventos->Evento.Count()) return;
  const auto& item = eventos->Evento.Items(indice - 1);
  const invoice::evento::TInfEvento& inf = item.InfEvento;
  const invoice::evento::TRetInfEvento& ret = item.RetInfEvento;
  const std::string& chave = inf.chNFe;
  // Takes 1-based positions, as in the layout of the access key. The length test avoids the
  // exception substr throws when the start lies beyond the end, so a short or empty key gives
  // empty parts.
  auto parte = [&chave](std::size_t AInicio, std::size_t ATamanho) {
    return AInicio - 1 < chave.size() ? chave.substr(AInicio - 1, ATamanho) : std::string();
  };
  t.Append();
  t.SetTexto("DescricaoTipoEvento", invoice::evento::TInfEvento::DescricaoTipoEvento(inf.tpEvento));
  // For a key beginning 352403, with 55001000001234 from position 21 on, these calls give model
  // "55", series "001", number "000001234" and month and year "03/24".
  t.SetTexto("Modelo", parte(21, 2));
  t.SetTexto("Serie", parte(23, 3));
  t.SetTexto("Numero", parte(26, 9));
  t.SetTexto("MesAno", parte(5, 2) + "/" + parte(3, 2));
  t.SetTexto("Barras", chave);
  t.SetTexto("ChaveAcesso", invoice::FormatarChaveAcesso(chave));
  t.SetInteiro("cOrgao", inf.cOrgao());
  t.SetTexto("tpAmb", AmbienteFr(inf.tpAmb));
  t.SetDataHora("dhEvento", inf.dhEvento);
  t.SetTexto("TipoEvento", inf.TipoEvento());
  t.SetTexto("DescEvento", inf.DescEvento());
  t.SetInteiro("nSeqEvento", inf.nSeqEvento);
  t.SetTexto("versaoEvento", inf.versaoEvento);
  t.SetInteiro("cStat", ret.cStat);
  t.SetTexto("xMotivo", ret.xMotivo);
  t.SetTexto("nProt", ret.nProt);
  t.SetDataHora("dhRegEvento", ret.dhRegEvento);
  const invoice::evento::TDetEvento& det = inf.detEvento;
  using invoice::TdfeTpEvento;
  // These two event types carry conditions of use and a correction text; the others store only a
  // justification.
  if (inf.tpEvento == TdfeTpEvento::teCCe || inf.tpEvento == TdfeTpEvento::teAtorInteressadoNFe) {
    const std::string ql = FDANFEClassOwner->CaractereQuebraDeLinha();
    std::string condUso = invoice::SubstituirTexto(det.xCondUso(), "com: I", "com:\r I");
    std::string correcao = det.xCorrecao;
    if (!ql.empty()) {
      condUso = invoice::SubstituirTexto(condUso, ql, ql + "\r");
      correcao = invoice::SubstituirTexto(correcao, ql, "\r");
    }
    t.SetBinario("xCondUso", TextoLiteral(condUso));
    t.SetBinario("xCorrecao", TextoLiteral(correcao));
    if (inf.tpEvento == TdfeTpEvento::teAtorInteressadoNFe) {
      // Only the first authorised party is printed. A document of fewer than 14 characters is
      // labelled CPF, so 11 digits give "CPF: " and 14 give "CNPJ: ".
      const std::string doc = det.autXML.Count() > 0 ? det.autXML.Items(0).CNPJCPF : std::string();
      std::string just = (!doc.empty() && doc.size() < 14 ? "CPF: " : "CNPJ: ") + doc;
      if (det.tpAutorizacao != invoice::TAutorizacao::taNaoInformar)
        just += " - Tipo Autorização: " + invoice::AutorizacaoToStr(det.tpAutorizacao);
      t.SetBinario("xJust", just);
    }
  } else {
    // A failed delivery keeps its reason in a field of its own; the remaining types use the common
    // justification.
    t.SetBinario("xJust", TextoLiteral(inf.tpEvento == TdfeTpEvento::teInsucessoEntregaNFe ? det.xJustMotivo : det.xJust));
  }
  t.Post();
}

void TZUZiNFeFRClass::CarregaDadosInutilizacao() {
  // The invalidation report does not go through CarregaDadosNFe, so the parameter table has to be
  // loaded here.
  CarregaParametros();
  TTabelaMemoria& t = cds(CDFr::Inutilizacao);
  t.DefinirCampos(kDefConjuntosDANFE[static_cast<std::size_t>(CDFr::Inutilizacao)].Campos);
  t.CriarDataSet();
  const invoice::evento::TRetInutNFe* r = FInutilizacao;
  // Declared outside the block on purpose: r may point into this object, and the shared pointer
  // keeps it alive until the record is posted.
  std::shared_ptr<invoice::evento::TInutNFe> inutilizacao;
  // A result assigned to FInutilizacao wins over the component's last one. If neither exists the
  // table stays open without a record.
  if (!r) {
    if (invoice::TZUZiNFe* componente = FDANFEClassOwner->ZUZiNFE()) inutilizacao = componente->InutNFe();
    if (inutilizacao) r = &inutilizacao->RetInutNFe;
  }
  if (!r) return;
  t.Append();
  t.SetTexto("ID", core::TrazSomenteNumeros(r->Id));
  t.SetTexto("CNPJ", validation::FormatarCNPJouCPF(r->CNPJ));
  t.SetTexto("nProt", r->nProt);
  t.SetInteiro("Modelo", r->Modelo);
  t.SetInteiro("Serie", r->Serie);
  t.SetInteiro("Ano", r->ano);
  t.SetInteiro("nNFIni", r->nNFIni);
  t.SetInteiro("nNFFin", r->nNFFin);
  t.SetTexto("xJust", r->xJust);
  t.SetTexto("versao", r->versao);
  t.SetTexto("verAplic", r->verAplic);
  t.SetInteiro("cStat", r->cStat);
  t.SetTexto("xMotivo", r->xMotivo);
  t.SetDataHora("dhRecbto", r->dhRecbto);
  t.SetTexto("cUF", invoice::CUFtoUF(r->cUF));
  t.SetTexto("TpAmb", AmbienteFr(r->tpAmb));
  t.Post();
}

}  // namespace vx::printing
