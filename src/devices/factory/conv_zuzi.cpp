// generated from tools/gen/zuzi_factory data (conversores.tsv, conversoes.tsv); edit the data and run tools/gen/zuzi_factory/generate.py, not this file
#include "devices/factory/conv_zuzi.h"

#include <array>
#include <string>
#include <string_view>

#include "devices/factory/conv_tabela.h"
#include "platform/exception.h"

namespace vx::devices {

namespace {

// The size is written out, so it must change together with the rows: with too few rows the
// remaining pairs would be zero-filled and still compile, and could match a source value of zero.
constexpr std::array<devices::TParConversao<enums::TEnumSerialParity, TZUZiSerialParity>, 5> kConverteSerialParity{{
    {enums::TEnumSerialParity_None, TZUZiSerialParity::pNone},
    {enums::TEnumSerialParity_Odd, TZUZiSerialParity::pOdd},
    {enums::TEnumSerialParity_Even, TZUZiSerialParity::pEven},
    {enums::TEnumSerialParity_Mark, TZUZiSerialParity::pMark},
    {enums::TEnumSerialParity_Space, TZUZiSerialParity::pSpace},
}};
// A stop value without a row here makes ConverteSerialStop throw.
constexpr std::array<devices::TParConversao<enums::TEnumSerialStop, TZUZiSerialStop>, 3> kConverteSerialStop{{
    {enums::TEnumSerialStop_1, TZUZiSerialStop::s1},
    {enums::TEnumSerialStop_1eMeio, TZUZiSerialStop::s1eMeio},
    {enums::TEnumSerialStop_2, TZUZiSerialStop::s2},
}};
// This covers only the handshake kind; the soft and hard flow flags are passed to the device
// separately.
constexpr std::array<devices::TParConversao<enums::TEnumHandShake, TZUZiHandShake>, 4> kConverteHandShake{{
    {enums::TEnumHandShake_Nenhum, TZUZiHandShake::hsNenhum},
    {enums::TEnumHandShake_XON_XOFF, TZUZiHandShake::hsXON_XOFF},
    {enums::TEnumHandShake_RTS_CTS, TZUZiHandShake::hsRTS_CTS},
    {enums::TEnumHandShake_DTR_DSR, TZUZiHandShake::hsDTR_DSR},
}};

}  // namespace

// The condition tests whether a pair was found, not its target, so a target enumerator equal to
// zero still counts as a match.
TZUZiSerialParity TConvZUZi::ConverteSerialParity(enums::TEnumSerialParity pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteSerialParity, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumSerialParity em TZUZiSerialParity.");
}

// A value outside the table, such as a number cast to the enumeration, raises an exception rather
// than falling back to a default.
TZUZiSerialStop TConvZUZi::ConverteSerialStop(enums::TEnumSerialStop pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteSerialStop, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumSerialStop em TZUZiSerialStop.");
}

// The table is scanned from the start on each call, which is cheap for four rows.
TZUZiHandShake TConvZUZi::ConverteHandShake(enums::TEnumHandShake pValor) {
  if (const auto achado = devices::ProcuraConversao(kConverteHandShake, pValor)) return *achado;
  throw platform::Exception("Não foi possível converter TEnumHandShake em TZUZiHandShake.");
}

}  // namespace vx::devices
