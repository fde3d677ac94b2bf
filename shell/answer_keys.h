// The keys that answer the program's yes-or-no questions, in the language in
// force (lang/texts.h): its letter for yes or for no, upper and lower case,
// and the character the key that carries it types in the other layout
// (L, l on the key of Д; Н, н on the key of Y).
#pragma once

#include <cstdint>

namespace shell {

bool IsYesKey(uint8_t character);
bool IsNoKey(uint8_t character);

}  // namespace shell
