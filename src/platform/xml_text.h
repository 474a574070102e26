#pragma once
// Writing text into XML and HTML documents we build as strings.
#include <string>
#include <string_view>

namespace vx::platform {

// Appends `text` escaped for element content or a double-quoted attribute. Whatever the
// text holds, the result stays well-formed XML 1.0: malformed UTF-8 bytes are taken as
// the Windows-1252 characters they would be, and control characters XML cannot carry
// become '?'. A CR is written as a character reference so it survives line-end
// normalisation on the other side.
void AppendEscaped(std::string& out, std::string_view text);
std::string Escaped(std::string_view text);

}  // namespace vx::platform
