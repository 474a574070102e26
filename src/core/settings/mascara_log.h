#pragma once
// What of a received text may go to a log, by one rule for every log:
// - card numbers: a run of 13 to 19 digits (alone, right after letters too, or in groups of 3
//   to 8, the last perhaps shorter, joined by a short run of blanks, dots, hyphens, line breaks
//   of any kind or the bars a dump writes for them, these also as "\n" or "\u2028" at any depth
//   of escaping or "&#10;") that passes the Luhn
//   check keeps its first 6 and last 4 digits, the others become '*'; the text as masked is
//   looked at again for numbers, so that a masked value's end never leaves one in clear; the card's
//   track that follows it (track 2 after '=' or 'D', track 1's holder name and data between
//   and after '^', its "B" format code before the number) is masked whole,
//   and so is a track's tail of 16 or more digits written alone after '=';
// - named secrets (passwords, tokens, keys, card data and the holder's name, cheque and bank data; see
//   NomeDeSegredo), in any letter case, wherever the text carries them: an XML element's
//   text (after blanks and comments, inside a character-data section), an XML attribute, a
//   JSON member (whatever its value: a string, a number, an object or an array), JSON or XML
//   carried inside a JSON string, and "name=value" or "name: value" forms. A password
//   becomes "***", so its length is not told; a card field keeps its last four characters
//   (its first six too when it is a card number, as above);
// - control characters and line breaks of any kind are written escaped ("\r", "\n", "\xHH",
//   "\u2028"), so a received text cannot add lines of its own to the log;
// - a body carries at most kLimiteCorpoLog bytes, then its size.
// It works on the text, so a document that does not parse is masked as well.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vx::core {

// Whether a field (element, attribute or member) of this name holds a secret.
bool NomeDeSegredo(std::string_view pNome);
// The words (lower case) that make a name a secret's: those found anywhere in a name and those
// that are secrets only as the whole name.
std::vector<std::string_view> PalavrasDeSegredo();
// pTexto with its card numbers and named secrets masked (nothing escaped, nothing cut).
std::string MascaraDadosSensiveis(std::string_view pTexto);
// Appends pTexto as a log entry carries it, the one step every entry of every log goes
// through: masked, then its control characters and line breaks of every kind escaped, so that
// the entry is one line of the service log (a text of blanks alone escaped whole). The device,
// printer and card payment logs start each line with its time instead, and keep their CR LF and
// empty lines (pLinhasVazias).
void AnexaEntradaDeLog(std::string& pSaida, std::string_view pTexto, bool pLinhasVazias = false);
// A short client text (a name, a port, a path) as a log shows it: masked, control characters escaped.
std::string TextoParaLog(std::string_view pTexto);
// A received body as a log shows it: masked, escaped and capped.
std::string CorpoSeguroParaLog(std::string_view pCorpo);
// The same for a body of pTamanho bytes of which pInicio holds the first ones (at least
// kInicioCorpoSeguro of them, or all).
std::string CorpoSeguroParaLog(std::string_view pInicio, std::size_t pTamanho);
// How much of a body CorpoSeguroParaLog needs to see: the cap and room for a value that
// straddles it, so that a cut never leaves part of a secret in clear.
std::size_t InicioCorpoSeguro();
// Sets up what the thread keeps of the last bodies, for a thread that will log them, at its
// start (see PreparaLogDaThread).
void PreparaMascaraDaThread();

}  // namespace vx::core
