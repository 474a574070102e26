#pragma once
// Every card payment log line (component, gateways, service) is written through here, so a
// card number never reaches a log file.
#include <string>
#include <string_view>

namespace vx::payment::gateways {

// Each run of 13 to 19 digits that passes the Luhn check keeps only its first 6 and last 4
// digits (the others become '*'); every other character stays.
std::string FiltraCartaoLogTEF(std::string_view pTexto);

// Control characters as readable tokens ("[CR]", "[LF]", "[#1B]"), for logging raw texts.
std::string TraduzControlesLogTEF(std::string_view pTexto);

// Appends "-- dd/mm hh:nn:ss:zzz - " + the filtered text + CR LF to the file, in
// Windows-1252. A failed write is ignored: logging never stops a payment.
void GravaLinhaLogTEF(const std::string& pArquivo, const std::string& pTexto);

}  // namespace vx::payment::gateways
