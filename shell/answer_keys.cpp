/*
 * Tests a typed character against the yes and no letters of the language in force, converted to
 * code page 866.
 */
#include "shell/answer_keys.h"

#include <string>

#include "lang/texts.h"
#include "platform/cp866.h"

namespace shell {
namespace {

bool OneOf(const char* utf8, uint8_t character) {
  // Character 0 never matches, whatever the letters are.
  return character != 0 && pc::Cp866(utf8).find(static_cast<char>(character)) != std::string::npos;
}

}  // namespace

bool IsYesKey(uint8_t character) {
  return OneOf(lang::Texts().yesKeys, character);
}

bool IsNoKey(uint8_t character) {
  return OneOf(lang::Texts().noKeys, character);
}

}  // namespace shell
