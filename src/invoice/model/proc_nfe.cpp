/*
 * Joins a signed invoice and its authorisation protocol into one nfeProc text, collecting alerts
 * along the way. GerarXML drives it: it loads the invoice file, takes the key from it, then gets
 * the protocol from a receipt answer, a situation answer or the record's own fields. The helpers
 * find elements by plain text search, not with an XML parser, so copied parts keep their exact
 * bytes. The alert list is the shared state that decides the outcome: the output is assembled only
 * while the list is empty, and it must be cleared before each build.
 */
#include "invoice/model/proc_nfe.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string_view>

#include "invoice/component/dfe_util.h"
#include "invoice/vocab/dfe_funcoes.h"
#include "platform/text.h"
#include "platform/xml_text.h"

namespace vx::invoice {

namespace {

std::string Substituir(std::string s, std::string_view de, std::string_view para) {
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not expanded again.
  for (auto p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
  return s;
}

bool CarregarArquivo(const std::string& caminho, std::string& texto) {
  // Binary mode keeps the bytes as stored, line ends included, which matters because the invoice
  // is later copied out of this text unchanged. On failure `texto` is left as it was.
  std::ifstream in(caminho, std::ios::binary);
  if (caminho.empty() || !in) return false;
  std::ostringstream conteudo;
  conteudo << in.rdbuf();
  texto = conteudo.str();
  return true;
}

// The text between `inicio` and `fim` (both left out), or empty.
std::string Entre(std::string_view texto, std::string_view inicio, std::string_view fim) {
  auto a = texto.find(inicio);
  if (a == std::string_view::npos) return {};
  a += inicio.size();
  auto f = texto.find(fim, a);
  if (f == std::string_view::npos) return {};
  return std::string(texto.substr(a, f - a));
}

// The content of element `tag` as written, or empty when either tag is absent.
std::string Conteudo(std::string_view texto, std::string_view tag) {
  // The start tag must match exactly, so an element written with attributes counts as absent. With
  // several elements of the same name, the first one wins.
  return Entre(texto, "<" + std::string(tag) + ">", "</" + std::string(tag) + ">");
}

// The n-th (1-based) protNFe group, tags included: the one that ends at the n-th closing
// tag, its start tag searched after the previous group. Empty when there is none.
std::string GrupoProtNFe(std::string_view texto, int n) {
  static constexpr std::string_view kFecha = "</protNFe>";
  std::size_t inicioTrecho = 0;
  for (int i = 1;; ++i) {
    auto f = texto.find(kFecha, inicioTrecho);
    if (f == std::string_view::npos) return {};
    if (i == n) {
      auto trecho = texto.substr(inicioTrecho, f - inicioTrecho);
      // The bare tag is tried first, then the one with attributes. The closing ">" or the space
      // keeps a longer element name from matching.
      auto s = trecho.find("<protNFe>");
      if (s == std::string_view::npos) s = trecho.find("<protNFe ");
      if (s == std::string_view::npos) return {};
      return std::string(texto.substr(inicioTrecho + s, f + kFecha.size() - inicioTrecho - s));
    }
    inicioTrecho = f + kFecha.size();
  }
}

bool Branco(std::string_view s) { return platform::Trim(s).empty(); }

int32_t InteiroOuZero(std::string_view s) {
  if (s.empty()) return 0;
  int32_t valor = 0;
  for (char c : s) {
    // One character that is not a digit makes the whole result 0, so "3A" gives 0 while "35" gives
    // 3 * 10 + 5 = 35. There is no overflow check; the caller here passes two characters at most.
    if (c < '0' || c > '9') return 0;
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

void Elemento(std::string& xml, std::string_view tag, std::string_view conteudoXML) {
  // The content goes in unescaped, so it must already be XML text. Plain values go through
  // ElementoTexto.
  xml.append("<").append(tag).append(">").append(conteudoXML).append("</").append(tag).append(">");
}

void ElementoTexto(std::string& xml, std::string_view tag, std::string_view texto) {
  Elemento(xml, tag, platform::Escaped(texto));
}

}  // namespace

void TProcNFeGerador::wAlerta(const std::string& ID, const std::string& TAG, const std::string& Descricao,
                              const std::string& Alerta) {
  if (Branco(Alerta)) return;
  FAlertas.push_back({ID, TAG, Descricao, Alerta});
}

std::vector<std::string> TProcNFeGerador::ListaDeAlertas() const {
  std::vector<std::string> linhas;
  for (const auto& a : FAlertas) {
    // With the default format, an alert XR04 on NFE comes out as "TAG: ID:XR04/NFE(NFE) - Arquivo
    // não encontrado." The level mark is always blank here.
    std::string linha = Substituir(FormatoAlerta, "%TAGNIVEL%", "");
    linha = Substituir(linha, "%TAG%", a.TAG);
    linha = Substituir(linha, "%ID%", a.ID);
    linha = Substituir(linha, "%MSG%", a.Alerta);
    linha = Substituir(linha, "%DESCRICAO%", platform::Trim(a.Descricao));
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

platform::Seam<std::string(const std::string& UF, platform::TDateTime DataHora)>& ObterUTCProcNFe() {
  static platform::Seam<std::string(const std::string&, platform::TDateTime)> seam(
      "Fuso horário dos estados não disponível.");
  return seam;
}

// The message pair (cMsg, xMsg) is optional in the layout and its text may not be empty:
// it is written only when the authority sent a message, so that a protocol without one
// stays valid.

// The protocol from a situation answer: the cancellation part for the cancelled states.
std::string TProcNFe::ProtocoloDaSituacao(const std::string& resposta) const {
  const std::string situacao = platform::Trim(Conteudo(resposta, "cStat"));
  const bool cancelada = situacao == "101" || situacao == "151" || situacao == "155";
  // The start marks have no ">", so tags with attributes match too. The rest of the start tag
  // stays at the front of `interno`, which does no harm since only whole elements are looked up in
  // it.
  const std::string interno =
      cancelada ? Entre(resposta, "<infCanc", "</infCanc>") : Entre(resposta, "<infProt", "</infProt>");
  const std::string protocolo = Conteudo(interno, "nProt");
  // The contents are copied as the answer wrote them (already XML text); only the
  // attribute needs its quotes kept apart.
  std::string xml = "<protNFe versao=\"" + platform::Escaped(Versao) + "\"><infProt Id=\"ID" +
                    Substituir(protocolo, "\"", "&quot;") + "\">";
  for (std::string_view tag : {"tpAmb", "verAplic", "chNFe"}) Elemento(xml, tag, Conteudo(resposta, tag));
  // Date and number come from the chosen group, because a cancelled invoice's answer may carry
  // both groups and a search of the whole answer could pick the wrong one. An absent element is
  // written empty.
  for (std::string_view tag : {"dhRecbto", "nProt"}) Elemento(xml, tag, Conteudo(interno, tag));
  for (std::string_view tag : {"digVal", "cStat", "xMotivo"}) Elemento(xml, tag, Conteudo(resposta, tag));
  if (const std::string mensagem = Conteudo(resposta, "xMsg"); !mensagem.empty()) {
    Elemento(xml, "cMsg", Conteudo(resposta, "cMsg"));
    Elemento(xml, "xMsg", mensagem);
  }
  return xml + "</infProt></protNFe>";
}

// The protocol from the record's own values. Every text is escaped, so a status text with
// "&" or "<" still gives well-formed XML.
std::string TProcNFe::ProtocoloDoRegistro() const {
  std::string uf = verAplic.substr(0, 2);
  // A prefix of "SV" names no state, so the state is taken from the first two digits of the key: a
  // key starting with 35 asks CUFtoUF for 35.
  if (uf == "SV") uf = CUFtoUF(InteiroOuZero(std::string_view(chNFe).substr(0, 2)));

  const auto p = platform::DecodeDateTime(dhRecbto);
  char data[32];
  std::snprintf(data, sizeof data, "%04d-%02d-%02dT%02d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute,
                p.Second);
  std::string recebimento = data;
  // The version is compared as text: "4.00" gets the UTC offset appended, "2.00" keeps the bare
  // local time.
  if (Versao >= "3.10") recebimento += ObterUTCProcNFe().CallOr(
      [](const std::string& estado, platform::TDateTime momento) { return GetUTC(estado, momento); }, uf, dhRecbto);

  // The prefix is added only when missing: 135 becomes ID135, while ID135 stays as it is. The
  // nProt element below gets the number unchanged.
  const std::string id = nProt.find("ID") != std::string::npos ? nProt : "ID" + nProt;
  std::string xml = "<protNFe versao=\"" + platform::Escaped(Versao) + "\"><infProt Id=\"" + platform::Escaped(id) +
                    "\">";
  ElementoTexto(xml, "tpAmb", TpAmbToStr(tpAmb));
  ElementoTexto(xml, "verAplic", verAplic);
  ElementoTexto(xml, "chNFe", chNFe);
  ElementoTexto(xml, "dhRecbto", recebimento);
  ElementoTexto(xml, "nProt", nProt);
  ElementoTexto(xml, "digVal", digVal);
  ElementoTexto(xml, "cStat", std::to_string(cStat));
  ElementoTexto(xml, "xMotivo", xMotivo);
  if (!xMsg.empty()) {
    ElementoTexto(xml, "cMsg", std::to_string(cMsg));
    ElementoTexto(xml, "xMsg", xMsg);
  }
  return xml + "</infProt></protNFe>";
}

bool TProcNFe::GerarXML() {
  FGerador.LimparAlertas();

  // Files are read only when both texts are empty. A successful build leaves both filled, so a
  // later call reuses them and ignores changed paths until they are cleared.
  if (XML_NFe.empty() && XML_prot.empty()) {
    std::string textoNFe;
    if (!CarregarArquivo(PathNFe, textoNFe))
      FGerador.wAlerta("XR04", "NFE", "NFE", "Arquivo não encontrado");

    chNFe.clear();
    if (auto p = textoNFe.find("Id=\"NFe"); p != std::string::npos) {
      // Skips the 7 characters of the mark, leaving the bare key up to the closing quote. Any key
      // the caller had set has already been dropped.
      p += 7;
      auto f = textoNFe.find('"', p);
      if (f != std::string::npos) chNFe = textoNFe.substr(p, f - p);
    }
    if (Branco(chNFe)) FGerador.wAlerta("XR01", "ID/NFE", "Numero da chave da NFe", "Nenhum valor informado");

    bool lido = false;
    bool doRegistro = false;
    std::string protocolo;
    if (PathRetConsReciNFe.empty() && PathRetConsSitNFe.empty()) {
      if (!chNFe.empty() || !nProt.empty())
        lido = doRegistro = true;
      else
        FGerador.wAlerta("XR06", "RECIBO/SITUAÇÃO", "RECIBO/SITUAÇÃO", "Arquivo não encontrado");
    }

    // A receipt path takes precedence: if it yields no protocol, the situation file is not tried
    // as a fallback.
    if (!lido && !PathRetConsReciNFe.empty()) {
      std::string resposta;
      if (!CarregarArquivo(PathRetConsReciNFe, resposta)) {
        FGerador.wAlerta("XR06", "PROTOCOLO", "PROTOCOLO", "Arquivo não encontrado");
      } else {
        for (int n = 1;; ++n) {
          const std::string grupo = GrupoProtNFe(resposta, n);
          if (grupo.empty()) break;
          if (platform::Trim(Conteudo(grupo, "chNFe")) == chNFe) nProt = platform::Trim(Conteudo(grupo, "nProt"));
          if (!Branco(nProt)) {
            protocolo = grupo;
            lido = true;
            // Each group passed over has raised an alert, and any one left would block the output.
            // With nProt empty at first and the key in the third group, two alerts are dropped
            // here.
            FGerador.LimparAlertas();
            break;
          }
          FGerador.wAlerta("XR01", "PROTOCOLO/NFe", "Numero do protocolo", "Nenhum valor informado");
        }
      }
    }

    if (!lido && PathRetConsReciNFe.empty() && !PathRetConsSitNFe.empty()) {
      std::string resposta;
      if (!CarregarArquivo(PathRetConsSitNFe, resposta)) {
        FGerador.wAlerta("XR06", "SITUAÇÃO", "SITUAÇÃO", "Arquivo não encontrado");
      } else {
        protocolo = ProtocoloDaSituacao(resposta);
        lido = true;
      }
    }

    // Runs after the key was read from the invoice, since the protocol includes it and may derive
    // the state from it.
    if (doRegistro) protocolo = ProtocoloDoRegistro();
    XML_NFe = textoNFe;
    XML_prot = protocolo;
  }

  // When this does not hold, ArquivoFormatoXML keeps what it had before the call.
  if (FGerador.Alertas().empty() && !XML_NFe.empty() && !XML_prot.empty()) {
    std::string& xml = FGerador.ArquivoFormatoXML;
    xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The default namespace declared here also covers the protNFe built by the two Protocolo
    // methods, which declare none.
    xml += "<nfeProc versao=\"" + platform::Escaped(Versao) + "\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">";
    if (auto a = XML_NFe.find("<NFe xmlns"); a != std::string::npos) {
      auto f = XML_NFe.find("</NFe>", a);
      // Copies only the NFe element, dropping an XML declaration or wrapper around it; a second
      // declaration inside nfeProc would be malformed. The 6 is the length of the closing tag. The
      // bytes must stay unaltered for the signature to hold.
      xml += f == std::string::npos ? XML_NFe.substr(a) : XML_NFe.substr(a, f + 6 - a);
    }
    xml += XML_prot;
    xml += "</nfeProc>";
  }
  return FGerador.Alertas().empty();
}

}  // namespace vx::invoice
