#pragma once
// Text helpers of the receipt writers. Every count is of characters (UTF-8 code points),
// formatting tags included: they fix the printed columns of every receipt.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "printing/report/zuzi_dfe_report.h"  // FormatFloatBr

namespace vx::devices {
class TZUZiPosPrinter;
}

namespace vx::printing {

// Breaks the text into lines of at most AColunas characters, at the last blank that fits
// (kept at the end of the line) or, without one, after AColunas characters; a line feed
// (LF or CR LF) ends a line, also one right after a full line. Blanks after a break are
// skipped; a line feed that follows another gives an empty line, and a final one none.
// Lines are joined by CR LF; AColunas <= 0 leaves the text unchanged.
std::string QuebraLinhas(const std::string& ATexto, int32_t AColunas);
// The text cut to ATamanho and justified to exactly ATamanho by turning each separator into
// a run of blanks (the blanks left over go to the rightmost runs); without a separator it
// is padded with blanks on the right.
std::string PadSpace(const std::string& ATexto, int32_t ATamanho, const std::string& ASeparador = "|");
// Padded with blanks on that side to ATamanho; a longer text keeps its first ATamanho.
std::string PadRight(const std::string& ATexto, int32_t ATamanho);
std::string PadLeft(const std::string& ATexto, int32_t ATamanho);
// Centred in ATamanho with the fill character (the odd one goes to the right).
std::string PadCenter(const std::string& ATexto, int32_t ATamanho, char APreenche = ' ');
// The decimal text zero-filled on the left to ATamanho; a longer text keeps its first ATamanho.
std::string IntToStrZero(int64_t AValor, int32_t ATamanho);
// The number of lines of a text as a list of lines sees it (a final line break adds none).
int32_t ContarLinhas(const std::string& ATexto);

// Runs one composition; on a failure the printer's buffer is emptied, so that the next
// receipt never carries the lines of a failed one.
void ProtegerBufferBobina(const std::weak_ptr<devices::TZUZiPosPrinter>& APrinter, const std::function<void()>& AOperacao);

}  // namespace vx::printing
