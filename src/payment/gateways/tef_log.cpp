#include "payment/gateways/tef_log.h"

#include <cstdio>

#include "core/settings/format_settings.h"
#include "devices/channel/arquivo_log.h"
#include "payment/gateways/tef_resp.h"
#include "platform/datetime.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways {

namespace {

bool DigitoLogTEF(char c) { return c >= '0' && c <= '9'; }

bool LuhnLogTEF(std::string_view pDigitos) {
  int soma = 0;
  bool dobra = false;
  for (auto i = pDigitos.rbegin(); i != pDigitos.rend(); ++i) {
    int d = *i - '0';
    if (dobra && (d *= 2) > 9) d -= 9;
    soma += d;
    dobra = !dobra;
  }
  return soma % 10 == 0;
}

}  // namespace

std::string FiltraCartaoLogTEF(std::string_view pTexto) {
  std::string saida;
  saida.reserve(pTexto.size());
  for (std::size_t i = 0; i < pTexto.size();) {
    if (!DigitoLogTEF(pTexto[i])) {
      saida += pTexto[i++];
      continue;
    }
    std::size_t fim = i;
    while (fim < pTexto.size() && DigitoLogTEF(pTexto[fim])) ++fim;
    const std::string_view sequencia = pTexto.substr(i, fim - i);
    if (sequencia.size() >= 13 && sequencia.size() <= 19 && LuhnLogTEF(sequencia))
      saida += MascaraNumeroCartao(std::string(sequencia));
    else
      saida += sequencia;
    i = fim;
  }
  return saida;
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
