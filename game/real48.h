// The 6-byte real of the original program, held as the double it stands for.
// Only storing into a Real48 rounds; arithmetic on it is done in double.
#pragma once

#include <bit>
#include <cstdint>

namespace game {

// std::bit_cast where the standard library has it; the compiler's builtin
// (which it is made of) where it does not yet, as in older libc++.
template <typename To, typename From>
constexpr To BitCast(const From& from) {
#ifdef __cpp_lib_bit_cast
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

// Rounds to what a 6-byte real can hold: 40 significant bits, to nearest with
// ties away from zero; a value below 2^-128 (the smallest exponent) is 0.
// Values beyond the largest exponent never occur in the game and are only
// rounded, not limited.
constexpr double RoundToReal48(double value) {
  constexpr uint64_t SIGN_BIT = uint64_t{1} << 63;
  constexpr uint64_t INF_BITS = uint64_t{0x7FF} << 52;
  constexpr int DROPPED_BITS = 52 - 39;
  constexpr uint64_t HALF = uint64_t{1} << (DROPPED_BITS - 1);
  constexpr uint64_t KEEP_MASK = ~((uint64_t{1} << DROPPED_BITS) - 1);
  // Biased double exponent of 2^-128.
  constexpr uint64_t MIN_BITS = uint64_t{1023 - 128} << 52;

  const uint64_t bits = BitCast<uint64_t>(value);
  const uint64_t sign = bits & SIGN_BIT;
  uint64_t magnitude = bits & ~SIGN_BIT;
  if (magnitude >= INF_BITS) return value;
  // Sign and magnitude: rounding the magnitude half up rounds ties away from
  // zero, and a carry out of the fraction moves into the exponent.
  magnitude = (magnitude + HALF) & KEEP_MASK;
  if (magnitude < MIN_BITS) return 0.0;
  return BitCast<double>(sign | magnitude);
}

class Real48 {
 public:
  constexpr Real48() = default;
  constexpr Real48(double value) : value_(RoundToReal48(value)) {}
  constexpr Real48& operator=(double value) {
    value_ = RoundToReal48(value);
    return *this;
  }
  constexpr operator double() const { return value_; }

  constexpr Real48& operator+=(double delta) { return *this = value_ + delta; }
  constexpr Real48& operator-=(double delta) { return *this = value_ - delta; }
  constexpr Real48& operator*=(double factor) { return *this = value_ * factor; }

 private:
  double value_ = 0.0;
};

}  // namespace game
