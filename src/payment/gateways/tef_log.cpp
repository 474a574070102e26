#include "payment/gateways/tef_log.h"

#include <algorithm>
#include <cstdio>

#include "core/settings/format_settings.h"
#include "core/settings/mascara_log.h"
#include "devices/channel/arquivo_log.h"
#include "platform/datetime.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways {

namespace {

// The intpos fields that hold the card holder's name.
constexpr std::string_view kCamposPortadorTEF[] = {"300-002 = ", "715-017 = "};

// Where a line's value ends: a line break, as written or as the log's tokens show it.
std::size_t FimDoValorTEF(std::string_view pTexto, std::size_t pInicio) {
  std::size_t fim = pTexto.size();
  for (std::string_view quebra : {std::string_view("\r"), std::string_view("\n"), std::string_view("[CR]"),
                                  std::string_view("[LF]")})
    fim = std::min(fim, pTexto.find(quebra, pInicio));
  return fim;
}

}  // namespace

std::string FiltraCartaoLogTEF(std::string_view pTexto) {
  std::string texto(pTexto);
  for (std::string_view campo : kCamposPortadorTEF) {
    for (std::size_t p = texto.find(campo); p != std::string::npos; p = texto.find(campo, p + campo.size())) {
      const std::size_t inicio = p + campo.size();
      const std::size_t fim = FimDoValorTEF(texto, inicio);
      if (fim > inicio) texto.replace(inicio, fim - inicio, "***");
    }
  }
  return core::MascaraDadosSensiveis(texto);
}

void GravaLinhaLogTEF(const std::string& pArquivo, const std::string& pTexto) {
  if (pArquivo.empty()) return;
  const std::string linha = platform::Utf8ToAnsi("-- " + core::FormatDateTime("dd/mm hh:nn:ss:zzz", platform::Now()) +
                                                 " - " + FiltraCartaoLogTEF(pTexto) + "\r\n");
  // Only ever a log file: never a link, a device or one of the program's files.
  devices::AcrescentaArquivoLog(pArquivo, linha);
}

std::string TraduzControlesLogTEF(std::string_view pTexto) {
  std::string saida;
  for (char c : pTexto) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\r') {
      saida += "[CR]";
    } else if (b == '\n') {
      saida += "[LF]";
    } else if (b < 32 || b == 127) {
      char token[8];
      std::snprintf(token, sizeof token, "[#%02X]", b);
      saida += token;
    } else {
      saida += c;
    }
  }
  return saida;
}

}  // namespace vx::payment::gateways
