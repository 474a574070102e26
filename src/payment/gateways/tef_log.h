#pragma once
// Every card payment log line (component, gateways, service) is written through here, so a
// card number never reaches a log file.
#include <string>
#include <string_view>

namespace vx::payment::gateways {

// The text as a card payment log may show it: the service's one masker (card numbers, alone
// or grouped, keep their first 6 and last 4 digits; track data and named secrets go whole),
// and the holder's name of the intpos lines (300-002, 715-017) as "***".
std::string FiltraCartaoLogTEF(std::string_view pTexto);

// Control characters as readable tokens ("[CR]", "[LF]", "[#1B]"), for logging raw texts.
std::string TraduzControlesLogTEF(std::string_view pTexto);

// Appends "-- dd/mm hh:nn:ss:zzz - " + the filtered text + CR LF to the file, in
// Windows-1252; a new file is made readable by its owner only. A failed write is ignored:
// logging never stops a payment.
void GravaLinhaLogTEF(const std::string& pArquivo, const std::string& pTexto);

}  // namespace vx::payment::gateways
