// generated from tools/gen/posprinter data (models.tsv, tag_groups.tsv, commands.tsv); edit the data and run tools/gen/posprinter/generate.py, not this file
#pragma once
#include <string>
#include <vector>

#include "devices/posprinter/pos_types.h"

namespace vx::devices {

// TZUZiEscPosEpson: command record, unsupported tags and name.
inline void DadosModeloEscPosEpson(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  // The commands carry an explicit length because some contain a zero byte, and a std::string
  // built from the bare literal would end there. The number must match the bytes written: too
  // small cuts the command short, too large takes in bytes beyond it.
  c.Zera = std::string("\x1B\x40", 2);
  // ESC 3 is only a prefix: the printer reads the byte after it as the spacing, so one must be
  // appended before sending. The ESC 2 on the next line is complete as it stands.
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  c.LigaNegrito = std::string("\x1B\x45\x01", 3);
  // The closing zero is the argument of ESC E. Sent as two bytes, the command would swallow the
  // first character of the following text.
  c.DesligaNegrito = std::string("\x1B\x45\x00", 3);
  // Width and height share the one argument of GS !, width in the high four bits and height in the
  // low four. Switching one on therefore replaces the other instead of adding to it; both together
  // would need 0x11. Either of the two off commands returns both to normal.
  c.LigaExpandido = std::string("\x1D\x21\x10", 3);
  c.DesligaExpandido = std::string("\x1D\x21\x00", 3);
  c.LigaAlturaDupla = std::string("\x1D\x21\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1D\x21\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  c.LigaItalico = std::string("", 0);
  c.DesligaItalico = std::string("", 0);
  c.LigaCondensado = std::string("\x0F", 1);
  c.DesligaCondensado = std::string("\x12", 1);
  c.LigaInvertido = std::string("\x1D\x42\x01", 3);
  c.DesligaInvertido = std::string("\x1D\x42\x00", 3);
  // ESC ! sets several modes with one byte. With 0 it also ends bold, underline, double width and
  // double height, so a style that should survive must be switched on again afterwards.
  c.FonteNormal = std::string("\x1B\x21\x00", 3);
  c.FonteA = std::string("\x1B\x4D\x00", 3);
  c.FonteB = std::string("\x1B\x4D\x01", 3);
  c.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  // The argument is 0 for left, 1 for centre and 2 for right; the fields are assigned in another
  // order, so the values read 0, 2, 1.
  c.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  // The two bytes after ESC ( A are a little-endian count of what follows. 05 00 announces five
  // bytes, which makes 3 + 2 + 5 = 10. A change to the payload has to change both the count and
  // the string length.
  c.Beep = std::string("\x1B\x28\x41\x05\x00\x61\x64\x01\x32\x32", 10);
  c.CorteTotal = std::string("\x1D\x56\x00", 3);
  c.CorteParcial = std::string("\x1D\x56\x01", 3);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("\x1B\x4C", 2);
  // ESC S goes back to standard mode and discards what the page holds, so ImprimePagina has to be
  // sent before it.
  c.DesligaModoPagina = std::string("\x1B\x53", 2);
  // ESC FF prints the page and stays in page mode, unlike the plain form feed in PuloDePagina,
  // which in page mode prints and then leaves it.
  c.ImprimePagina = std::string("\x1B\x0C", 2);
  // The assignment replaces whatever list the caller passed in. Opening and closing tags are
  // separate entries, so a pair needs both.
  tags = {"<msi>", "<i>", "</i>"};
  nome = "EscPosEpson";
}

// TZUZiEscEpsonP2: command record, unsupported tags and name.
inline void DadosModeloEscEpsonP2(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  // The reset is followed by 0x0F, the same byte as LigaCondensado, so the printer starts out
  // condensed. The reset must come first, or it would undo the condensed mode.
  c.Zera = std::string("\x1B\x40\x0F", 3);
  // ESC 0 is a complete command without an argument, whereas the other tables hold ESC 3, which
  // expects a spacing byte after it.
  c.EspacoEntreLinhas = std::string("\x1B\x30", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  c.LigaNegrito = std::string("\x1B\x47", 2);
  // ESC H ends bold here, but in EscBematech and EscElgin the same two bytes end condensed mode.
  // Entries cannot be moved between tables by their bytes alone.
  c.DesligaNegrito = std::string("\x1B\x48", 2);
  // The argument is the ASCII digit "1" (0x31), with "0" (0x30) to switch off, not the binary 1
  // and 0 that the underline commands below use.
  c.LigaExpandido = std::string("\x1B\x57\x31", 3);
  c.DesligaExpandido = std::string("\x1B\x57\x30", 3);
  c.LigaAlturaDupla = std::string("", 0);
  c.DesligaAlturaDupla = std::string("", 0);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  c.LigaItalico = std::string("\x1B\x34", 2);
  c.DesligaItalico = std::string("\x1B\x35", 2);
  c.LigaCondensado = std::string("\x0F", 1);
  c.DesligaCondensado = std::string("\x12", 1);
  c.LigaInvertido = std::string("", 0);
  c.DesligaInvertido = std::string("", 0);
  // Font choice and condensed mode are one and the same state in this table. FonteNormal and
  // FonteB send the LigaCondensado byte and FonteA the DesligaCondensado byte, so picking FonteA
  // ends condensed printing and DesligaCondensado also changes the font.
  c.FonteNormal = std::string("\x0F", 1);
  c.FonteA = std::string("\x12", 1);
  c.FonteB = std::string("\x0F", 1);
  c.AlinhadoEsquerda = std::string("", 0);
  c.AlinhadoDireita = std::string("", 0);
  c.AlinhadoCentro = std::string("", 0);
  c.Beep = std::string("", 0);
  c.CorteTotal = std::string("", 0);
  c.CorteParcial = std::string("", 0);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("", 0);
  c.DesligaModoPagina = std::string("", 0);
  c.ImprimePagina = std::string("", 0);
  // Entries are single tags, not pairs: "<in>" and "</in>" are both listed, while "<ad>", "<ae>"
  // and "<ce>" appear in their opening form only.
  tags = {"<ean8>", "<ean13>", "<std>", "<inter>", "<code11>", "<code39>", "<code93>", "<code128>", "<upca>", "<upce>", "<codabar>", "<msi>", "<code128a>", "<code128b>", "<code128c>", "<qrcode>", "<ad>", "<ae>", "<ce>", "<in>", "</in>", "</corte_parcial>", "</corte_total>", "<logo_imprimir>", "</abre_gaveta>", "<abre_gaveta>", "</beep>", "<mp>"};
  nome = "EscEpsonP2";
}

// TZUZiEscBematech: command record, unsupported tags and name.
inline void DadosModeloEscBematech(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  c.Zera = std::string("\x1B\x40", 2);
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  // Bold uses two opcodes, ESC E and ESC F, with no argument byte. The 1 or 0 that EscPosEpson
  // sends after ESC E is not part of the command in this table.
  c.LigaNegrito = std::string("\x1B\x45", 2);
  c.DesligaNegrito = std::string("\x1B\x46", 2);
  c.LigaExpandido = std::string("\x1B\x57\x01", 3);
  c.DesligaExpandido = std::string("\x1B\x57\x00", 3);
  // Double height has an opcode of its own, apart from the ESC W of double width, so neither off
  // command carries a setting for the other. The GS ! tables cannot keep the two apart like that.
  c.LigaAlturaDupla = std::string("\x1B\x64\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1B\x64\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  c.LigaItalico = std::string("\x1B\x34", 2);
  c.DesligaItalico = std::string("\x1B\x35", 2);
  c.LigaCondensado = std::string("\x1B\x0F", 2);
  c.DesligaCondensado = std::string("\x1B\x48", 2);
  c.LigaInvertido = std::string("", 0);
  c.DesligaInvertido = std::string("", 0);
  // Three commands in a row: ESC ! 0, then the bytes of DesligaCondensado, then those of
  // DesligaItalico, 3 + 2 + 2 = 7 bytes. If either of those two commands changes, this string has
  // to follow.
  c.FonteNormal = std::string("\x1B\x21\x00\x1B\x48\x1B\x35", 7);
  // FonteA repeats DesligaCondensado and FonteB repeats LigaCondensado, so changing the font also
  // changes condensed mode, and the other way round.
  c.FonteA = std::string("\x1B\x48", 2);
  c.FonteB = std::string("\x1B\x0F", 2);
  c.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  c.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  // Here the count is 04 00, so four bytes follow and the total is 3 + 2 + 4 = 9. The last of them
  // is a zero that belongs to the command.
  c.Beep = std::string("\x1B\x28\x41\x04\x00\x01\x02\x01\x00", 9);
  // Full and partial cut are two different opcodes without arguments, not one opcode with a
  // selector as in the GS V tables.
  c.CorteTotal = std::string("\x1B\x77", 2);
  c.CorteParcial = std::string("\x1B\x6D", 2);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("", 0);
  c.DesligaModoPagina = std::string("", 0);
  c.ImprimePagina = std::string("", 0);
  tags = {"<msi>", "<code128c>", "<mp>"};
  nome = "EscBematech";
}

// TZUZiEscElgin: command record, unsupported tags and name.
inline void DadosModeloEscElgin(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  // The commands and tags in this table equal those of EscBematech; only nome differs. A change
  // that concerns both models has to be made for each of them.
  c.Zera = std::string("\x1B\x40", 2);
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  c.LigaNegrito = std::string("\x1B\x45", 2);
  c.DesligaNegrito = std::string("\x1B\x46", 2);
  c.LigaExpandido = std::string("\x1B\x57\x01", 3);
  c.DesligaExpandido = std::string("\x1B\x57\x00", 3);
  c.LigaAlturaDupla = std::string("\x1B\x64\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1B\x64\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  c.LigaItalico = std::string("\x1B\x34", 2);
  c.DesligaItalico = std::string("\x1B\x35", 2);
  c.LigaCondensado = std::string("\x1B\x0F", 2);
  c.DesligaCondensado = std::string("\x1B\x48", 2);
  c.LigaInvertido = std::string("", 0);
  c.DesligaInvertido = std::string("", 0);
  // The embedded zero is the third of seven bytes. Without the length the string would stop after
  // two, leaving ESC ! without its argument and dropping the two commands behind it.
  c.FonteNormal = std::string("\x1B\x21\x00\x1B\x48\x1B\x35", 7);
  c.FonteA = std::string("\x1B\x48", 2);
  c.FonteB = std::string("\x1B\x0F", 2);
  c.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  c.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  // Two zero bytes sit in this literal, the fifth and the ninth. Built without a length it would
  // keep only four bytes and lose the whole payload.
  c.Beep = std::string("\x1B\x28\x41\x04\x00\x01\x02\x01\x00", 9);
  c.CorteTotal = std::string("\x1B\x77", 2);
  c.CorteParcial = std::string("\x1B\x6D", 2);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("", 0);
  c.DesligaModoPagina = std::string("", 0);
  c.ImprimePagina = std::string("", 0);
  tags = {"<msi>", "<code128c>", "<mp>"};
  nome = "EscElgin";
}

// TZUZiEscDaruma: command record, unsupported tags and name.
inline void DadosModeloEscDaruma(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  c.Zera = std::string("\x1B\x40", 2);
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  c.LigaNegrito = std::string("\x1B\x45", 2);
  c.DesligaNegrito = std::string("\x1B\x46", 2);
  c.LigaExpandido = std::string("\x1B\x57\x01", 3);
  c.DesligaExpandido = std::string("\x1B\x57\x00", 3);
  // The first two bytes, ESC w, are the full cut in EscBematech and EscElgin. Here they select
  // double height and need the argument after them.
  c.LigaAlturaDupla = std::string("\x1B\x77\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1B\x77\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  // Italic is one opcode, ESC 4, with 1 for on and 0 for off, where EscBematech uses the separate
  // ESC 4 and ESC 5 without an argument.
  c.LigaItalico = std::string("\x1B\x34\x01", 3);
  c.DesligaItalico = std::string("\x1B\x34\x00", 3);
  // The pair is not symmetrical: condensed starts with the two bytes ESC SI and ends with the
  // single byte 0x12.
  c.LigaCondensado = std::string("\x1B\x0F", 2);
  c.DesligaCondensado = std::string("\x12", 1);
  c.LigaInvertido = std::string("", 0);
  c.DesligaInvertido = std::string("", 0);
  // ESC ! 0 followed by the DesligaCondensado byte, four bytes in all. Unlike the EscBematech
  // string, it contains no command to end italic.
  c.FonteNormal = std::string("\x1B\x21\x00\x12", 4);
  // FonteA has a byte of its own, different from DesligaCondensado, although FonteB still equals
  // LigaCondensado. Choosing FonteA is therefore not the same request as ending condensed mode.
  c.FonteA = std::string("\x14", 1);
  c.FonteB = std::string("\x1B\x0F", 2);
  // Alignment goes through ESC j here and not ESC a, with the same arguments: 0 left, 1 centre, 2
  // right.
  c.AlinhadoEsquerda = std::string("\x1B\x6A\x00", 3);
  c.AlinhadoDireita = std::string("\x1B\x6A\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x6A\x01", 3);
  c.Beep = std::string("\x07", 1);
  // Both cuts carry the same bytes, so the printer receives the same command whichever one is
  // requested.
  c.CorteTotal = std::string("\x1B\x6D", 2);
  c.CorteParcial = std::string("\x1B\x6D", 2);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("", 0);
  c.DesligaModoPagina = std::string("", 0);
  c.ImprimePagina = std::string("", 0);
  // The only list in these tables without "<msi>".
  tags = {"<code128c>", "<mp>"};
  nome = "EscDaruma";
}

// TZUZiEscDiebold: command record, unsupported tags and name.
inline void DadosModeloEscDiebold(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  c.Zera = std::string("\x1B\x40", 2);
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  // Back to the form with an argument: ESC E is followed by 1 or 0, so both commands are three
  // bytes long and the zero in the second one counts.
  c.LigaNegrito = std::string("\x1B\x45\x01", 3);
  c.DesligaNegrito = std::string("\x1B\x45\x00", 3);
  c.LigaExpandido = std::string("\x1D\x21\x10", 3);
  c.DesligaExpandido = std::string("\x1B\x21\x00", 3);
  c.LigaAlturaDupla = std::string("\x1D\x21\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1D\x21\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  // This table pairs ESC 4 and ESC 5 for italic with GS ! for character size, a mix that the
  // EscPosEpson table does not have. It agrees with the tag list below, which leaves out "<i>" and
  // "</i>".
  c.LigaItalico = std::string("\x1B\x34", 2);
  c.DesligaItalico = std::string("\x1B\x35", 2);
  c.LigaCondensado = std::string("\x0F", 1);
  c.DesligaCondensado = std::string("\x12", 1);
  c.LigaInvertido = std::string("\x1D\x42\x01", 3);
  c.DesligaInvertido = std::string("\x1D\x42\x00", 3);
  // ESC ! 0 chooses the standard font and clears bold, underline and enlarged characters too, so
  // it acts as a wide reset of style rather than a plain font change.
  c.FonteNormal = std::string("\x1B\x21\x00", 3);
  c.FonteA = std::string("\x1B\x4D\x00", 3);
  c.FonteB = std::string("\x1B\x4D\x01", 3);
  c.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  c.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  // The same ten bytes as in EscPosEpson: a count of five, then the five bytes.
  c.Beep = std::string("\x1B\x28\x41\x05\x00\x61\x64\x01\x32\x32", 10);
  c.CorteTotal = std::string("\x1D\x56\x00", 3);
  c.CorteParcial = std::string("\x1D\x56\x01", 3);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("\x1B\x4C", 2);
  // Page mode is entered with ESC L and left with ESC S. The page has to be printed in between,
  // since leaving throws away what has not been printed.
  c.DesligaModoPagina = std::string("\x1B\x53", 2);
  c.ImprimePagina = std::string("\x1B\x0C", 2);
  tags = {"<msi>", "<code128c>"};
  nome = "EscDiebold";
}

// TZUZiEscCustomPos: command record, unsupported tags and name.
inline void DadosModeloEscCustomPos(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  c.Zera = std::string("\x1B\x40", 2);
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  c.LigaNegrito = std::string("\x1B\x45\x01", 3);
  c.DesligaNegrito = std::string("\x1B\x45\x00", 3);
  // The 0x10 sits in the high half of the GS ! byte and widens; the 0x01 used for double height
  // sits in the low half. Sending this after LigaAlturaDupla leaves the text wide but no longer
  // tall.
  c.LigaExpandido = std::string("\x1D\x21\x10", 3);
  c.DesligaExpandido = std::string("\x1D\x21\x00", 3);
  c.LigaAlturaDupla = std::string("\x1D\x21\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1D\x21\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  c.LigaItalico = std::string("", 0);
  c.DesligaItalico = std::string("", 0);
  c.LigaCondensado = std::string("", 0);
  c.DesligaCondensado = std::string("", 0);
  // GS B takes the switch as an argument, 1 for on and 0 for off, so inverted printing lasts until
  // the second command or a reset is sent.
  c.LigaInvertido = std::string("\x1D\x42\x01", 3);
  c.DesligaInvertido = std::string("\x1D\x42\x00", 3);
  c.FonteNormal = std::string("\x1B\x21\x00", 3);
  c.FonteA = std::string("\x1B\x4D\x00", 3);
  c.FonteB = std::string("\x1B\x4D\x01", 3);
  c.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  c.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  c.Beep = std::string("", 0);
  // The cuts are the two opcodes ESC i and ESC m, complete without an argument. ESC m is also the
  // partial cut of EscBematech, but the full cut there is ESC w.
  c.CorteTotal = std::string("\x1B\x69", 2);
  c.CorteParcial = std::string("\x1B\x6D", 2);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("", 0);
  c.DesligaModoPagina = std::string("", 0);
  c.ImprimePagina = std::string("", 0);
  // Page-mode tags are listed one by one: the opening and closing forms, the print and configure
  // tags, and each of the settings. Listing "<mp>" alone, as EscBematech does, would not name the
  // others.
  tags = {"<msi>", "</beep>", "<mp>", "</mp>", "</mp_imprimir>", "<mp_direcao>", "<mp_esquerda>", "<mp_topo>", "<mp_largura>", "<mp_altura>", "<mp_espaco>", "</mp_configurar>"};
  nome = "EscCustomPos";
}

// TZUZiEscPosStar: command record, unsupported tags and name.
inline void DadosModeloEscPosStar(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  // Apart from Beep and nome, this table holds the same values as EscPosEpson. Keep that in mind
  // when a command shared by both models is changed.
  c.Zera = std::string("\x1B\x40", 2);
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  c.LigaNegrito = std::string("\x1B\x45\x01", 3);
  c.DesligaNegrito = std::string("\x1B\x45\x00", 3);
  c.LigaExpandido = std::string("\x1D\x21\x10", 3);
  c.DesligaExpandido = std::string("\x1D\x21\x00", 3);
  c.LigaAlturaDupla = std::string("\x1D\x21\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1D\x21\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  c.LigaItalico = std::string("", 0);
  c.DesligaItalico = std::string("", 0);
  // Condensed mode is switched by single control bytes with no ESC in front; the length of 1 is
  // the complete command.
  c.LigaCondensado = std::string("\x0F", 1);
  c.DesligaCondensado = std::string("\x12", 1);
  c.LigaInvertido = std::string("\x1D\x42\x01", 3);
  c.DesligaInvertido = std::string("\x1D\x42\x00", 3);
  c.FonteNormal = std::string("\x1B\x21\x00", 3);
  c.FonteA = std::string("\x1B\x4D\x00", 3);
  c.FonteB = std::string("\x1B\x4D\x01", 3);
  c.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  c.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  // A six-byte sequence starting with ESC GS BEL. EscSunmi has nearly the same one: only the
  // fourth byte differs, 0x01 here and 0x31 there.
  c.Beep = std::string("\x1B\x1D\x07\x01\x02\x05", 6);
  c.CorteTotal = std::string("\x1D\x56\x00", 3);
  c.CorteParcial = std::string("\x1D\x56\x01", 3);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("\x1B\x4C", 2);
  c.DesligaModoPagina = std::string("\x1B\x53", 2);
  c.ImprimePagina = std::string("\x1B\x0C", 2);
  tags = {"<msi>", "<i>", "</i>"};
  nome = "EscPosStar";
}

// TZUZiEscZJiang: command record, unsupported tags and name.
inline void DadosModeloEscZJiang(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  c.Zera = std::string("\x1B\x40", 2);
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  c.LigaNegrito = std::string("\x1B\x45\x01", 3);
  c.DesligaNegrito = std::string("\x1B\x45\x00", 3);
  // Normal size is argument 0 for width and height alike, so DesligaExpandido and
  // DesligaAlturaDupla are the same three bytes and either one ends both effects.
  c.LigaExpandido = std::string("\x1D\x21\x10", 3);
  c.DesligaExpandido = std::string("\x1D\x21\x00", 3);
  c.LigaAlturaDupla = std::string("\x1D\x21\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1D\x21\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  c.LigaItalico = std::string("", 0);
  c.DesligaItalico = std::string("", 0);
  c.LigaCondensado = std::string("\x0F", 1);
  c.DesligaCondensado = std::string("\x12", 1);
  c.LigaInvertido = std::string("\x1D\x42\x01", 3);
  c.DesligaInvertido = std::string("\x1D\x42\x00", 3);
  c.FonteNormal = std::string("\x1B\x21\x00", 3);
  c.FonteA = std::string("\x1B\x4D\x00", 3);
  c.FonteB = std::string("\x1B\x4D\x01", 3);
  c.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  c.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  // ESC B followed by two argument bytes, the same sequence as in EscGPrinter. Both arguments must
  // be present, or the printer would take them from the text that follows.
  c.Beep = std::string("\x1B\x42\x01\x03", 4);
  // Full and partial cut both send GS V with argument 1, the value that the other GS V tables keep
  // for the partial cut, so the two requests cannot be told apart at the printer.
  c.CorteTotal = std::string("\x1D\x56\x01", 3);
  c.CorteParcial = std::string("\x1D\x56\x01", 3);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("", 0);
  c.DesligaModoPagina = std::string("", 0);
  c.ImprimePagina = std::string("", 0);
  // Combines the italic pair with the same page-mode tags that EscCustomPos lists. Unlike that
  // table it does not contain "</beep>".
  tags = {"<msi>", "<i>", "</i>", "<mp>", "</mp>", "</mp_imprimir>", "<mp_direcao>", "<mp_esquerda>", "<mp_topo>", "<mp_largura>", "<mp_altura>", "<mp_espaco>", "</mp_configurar>"};
  nome = "EscZJiang";
}

// TZUZiEscGPrinter: command record, unsupported tags and name.
inline void DadosModeloEscGPrinter(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  // Differs from EscPosEpson only in Beep and nome. The beep comes from the same sequence as
  // EscZJiang, while the cuts and page-mode commands follow EscPosEpson.
  c.Zera = std::string("\x1B\x40", 2);
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  c.LigaNegrito = std::string("\x1B\x45\x01", 3);
  c.DesligaNegrito = std::string("\x1B\x45\x00", 3);
  c.LigaExpandido = std::string("\x1D\x21\x10", 3);
  c.DesligaExpandido = std::string("\x1D\x21\x00", 3);
  c.LigaAlturaDupla = std::string("\x1D\x21\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1D\x21\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  c.LigaItalico = std::string("", 0);
  c.DesligaItalico = std::string("", 0);
  c.LigaCondensado = std::string("\x0F", 1);
  c.DesligaCondensado = std::string("\x12", 1);
  c.LigaInvertido = std::string("\x1D\x42\x01", 3);
  c.DesligaInvertido = std::string("\x1D\x42\x00", 3);
  c.FonteNormal = std::string("\x1B\x21\x00", 3);
  c.FonteA = std::string("\x1B\x4D\x00", 3);
  c.FonteB = std::string("\x1B\x4D\x01", 3);
  c.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  c.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  c.Beep = std::string("\x1B\x42\x01\x03", 4);
  // The argument of GS V selects the cut, 0 for full and 1 for partial. As the zero is the last
  // byte, a string without its length would leave GS V waiting for an argument.
  c.CorteTotal = std::string("\x1D\x56\x00", 3);
  c.CorteParcial = std::string("\x1D\x56\x01", 3);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  // The three page commands work as a sequence: enter with ESC L, print with ESC FF, leave with
  // ESC S. ESC FF keeps the page, so it can be repeated for further copies before leaving.
  c.LigaModoPagina = std::string("\x1B\x4C", 2);
  c.DesligaModoPagina = std::string("\x1B\x53", 2);
  c.ImprimePagina = std::string("\x1B\x0C", 2);
  tags = {"<msi>", "<i>", "</i>"};
  nome = "EscGPrinter";
}

// TZUZiEscDatecs: command record, unsupported tags and name.
inline void DadosModeloEscDatecs(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  // As with EscPosStar and EscGPrinter, only Beep and nome set this table apart from EscPosEpson;
  // the tag list is equal too.
  c.Zera = std::string("\x1B\x40", 2);
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  c.LigaNegrito = std::string("\x1B\x45\x01", 3);
  c.DesligaNegrito = std::string("\x1B\x45\x00", 3);
  c.LigaExpandido = std::string("\x1D\x21\x10", 3);
  c.DesligaExpandido = std::string("\x1D\x21\x00", 3);
  c.LigaAlturaDupla = std::string("\x1D\x21\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1D\x21\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  c.LigaItalico = std::string("", 0);
  c.DesligaItalico = std::string("", 0);
  c.LigaCondensado = std::string("\x0F", 1);
  c.DesligaCondensado = std::string("\x12", 1);
  c.LigaInvertido = std::string("\x1D\x42\x01", 3);
  c.DesligaInvertido = std::string("\x1D\x42\x00", 3);
  // ESC ! 0 and FonteA are different commands: ESC M 0 only selects the font, while this one also
  // drops bold, underline and enlarged characters.
  c.FonteNormal = std::string("\x1B\x21\x00", 3);
  c.FonteA = std::string("\x1B\x4D\x00", 3);
  c.FonteB = std::string("\x1B\x4D\x01", 3);
  c.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  c.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  // A single BEL byte, as in EscDaruma, with no count or arguments to keep in step.
  c.Beep = std::string("\x07", 1);
  c.CorteTotal = std::string("\x1D\x56\x00", 3);
  c.CorteParcial = std::string("\x1D\x56\x01", 3);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("\x1B\x4C", 2);
  c.DesligaModoPagina = std::string("\x1B\x53", 2);
  c.ImprimePagina = std::string("\x1B\x0C", 2);
  tags = {"<msi>", "<i>", "</i>"};
  nome = "EscDatecs";
}

// TZUZiEscSunmi: command record, unsupported tags and name.
inline void DadosModeloEscSunmi(TZUZiPosComandos& c, std::vector<std::string>& tags, std::string& nome) {
  // Two commands in one string: the ESC @ reset, then the ESC M 0 of FonteA, 2 + 3 = 5 bytes. The
  // font comes second because the reset would otherwise override it. If FonteA changes, this
  // string has to change with it.
  c.Zera = std::string("\x1B\x40\x1B\x4D\x00", 5);
  c.EspacoEntreLinhas = std::string("\x1B\x33", 2);
  c.EspacoEntreLinhasPadrao = std::string("\x1B\x32", 2);
  c.LigaNegrito = std::string("\x1B\x45\x01", 3);
  c.DesligaNegrito = std::string("\x1B\x45\x00", 3);
  c.LigaExpandido = std::string("\x1D\x21\x10", 3);
  c.DesligaExpandido = std::string("\x1D\x21\x00", 3);
  c.LigaAlturaDupla = std::string("\x1D\x21\x01", 3);
  c.DesligaAlturaDupla = std::string("\x1D\x21\x00", 3);
  c.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  c.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  c.LigaItalico = std::string("", 0);
  c.DesligaItalico = std::string("", 0);
  c.LigaCondensado = std::string("", 0);
  c.DesligaCondensado = std::string("", 0);
  c.LigaInvertido = std::string("\x1D\x42\x01", 3);
  c.DesligaInvertido = std::string("\x1D\x42\x00", 3);
  c.FonteNormal = std::string("\x1B\x21\x00", 3);
  c.FonteA = std::string("\x1B\x4D\x00", 3);
  c.FonteB = std::string("\x1B\x4D\x01", 3);
  c.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  c.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  c.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  // Same length and layout as the EscPosStar sequence, but the fourth byte is 0x31 instead of
  // 0x01, so the two strings are not interchangeable.
  c.Beep = std::string("\x1B\x1D\x07\x31\x02\x05", 6);
  c.CorteTotal = std::string("\x1D\x56\x00", 3);
  c.CorteParcial = std::string("\x1D\x56\x01", 3);
  c.PuloDeLinha = std::string("\x0A", 1);
  c.PuloDePagina = std::string("\x0C", 1);
  c.LigaModoPagina = std::string("\x1B\x4C", 2);
  c.DesligaModoPagina = std::string("\x1B\x53", 2);
  // ESC FF contains the same 0x0C as PuloDePagina; the ESC in front is what keeps the printer in
  // page mode after printing.
  c.ImprimePagina = std::string("\x1B\x0C", 2);
  // Adds the logo tags to the italic pair: "</logo>", the two key-code tags and the two scale
  // factors. "<logo_imprimir>", which EscEpsonP2 lists, is not among them.
  tags = {"<msi>", "<i>", "</i>", "</logo>", "<logo_kc1>", "<logo_kc2>", "<logo_fatorx>", "<logo_fatory>"};
  nome = "EscSunmi";
}

}  // namespace vx::devices
