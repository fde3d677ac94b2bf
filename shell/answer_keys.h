// The keys that answer the program's yes-or-no questions.
#pragma once

#include <cstdint>

namespace shell {

// Yes on the Russian keyboard: Д, д (CP866), and L, l (the key Д is on).
constexpr bool IsYesKey(uint8_t character) {
  return character == 132 || character == 164 || character == 'L' || character == 'l';
}

// No: Н, н (CP866), and Y, y (the key Н is on).
constexpr bool IsNoKey(uint8_t character) {
  return character == 141 || character == 173 || character == 'Y' || character == 'y';
}

}  // namespace shell
