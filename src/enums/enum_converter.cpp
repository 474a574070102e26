/*
 * Builds the text of an invalid-enumerator error and throws it. The views passed in are copied
 * into the returned string, so the text does not depend on the caller's memory.
 */
#include "enums/enum_converter.h"

namespace vx::enums::enumconv {

std::string MessageText(Message message, std::string_view typeName, std::string_view input,
                        std::string_view own) {
  std::string type(typeName);
  switch (message) {
    case Message::kValue:
      return "Valor de enumerador \"" + std::string(input) + "\" inválido para " + type + ".";
    case Message::kIdentifier1:
      return "Enumerador inválido para " + type + ".";
    case Message::kIdentifier2:
      return "Opção de enumerador não implementada para " + type + ".";
    case Message::kIdentifier3:
      return "Opção inválida para " + type + ".";
    case Message::kOwn:
      break;
    case Message::kOwnThenInput:
      return std::string(own) + std::string(input);
    case Message::kOwnFormat: {
      std::string text(own);
      // Only the first "%s" is replaced: "a %s b %s" with "x" gives "a x b %s". Without one, the
      // text stays as it is.
      if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, input);
      return text;
    }
  }
  // Reached by kOwn, whose input is ignored.
  return std::string(own);
}

void Raise(Message message, std::string_view typeName, std::string_view input, std::string_view own) {
  throw EEnumeradorInvalido(MessageText(message, typeName, input, own));
}

}  // namespace vx::enums::enumconv
