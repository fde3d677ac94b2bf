/*
 * Pins down the arithmetic under the game model: a real type that rounds to 40 bits when stored, a
 * 32-bit random generator seeded from the time of day, and the conversions to integers. Rounding
 * is checked on chosen borders first and then against a separate formula on random values. The
 * generator tests follow the seed as well as the results, because each draw depends on the seed
 * left by the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "game/random.h"
#include "game/real48.h"
#include "tests/game/support.h"

namespace {

using game::Real48;

TEST(Real48, RoundsTo40BitsTiesAwayFromZero) {
  // The leading bit of 1.0 and 39 bits below it make up the 40, so this is the last place.
  const double ulp = std::ldexp(1.0, -39);  // at 1.0
  struct Case {
    double in, out;
  } cases[] = {
      {1.0, 1.0},
      {1.0 + ulp / 2, 1.0 + ulp},  // tie: away from zero
      {-(1.0 + ulp / 2), -(1.0 + ulp)},
      {1.0 + ulp + ulp / 2, 1.0 + 2 * ulp},  // tie to the odd neighbour still goes up
      {1.0 + ulp / 2 - std::ldexp(1.0, -52), 1.0},
      {2.0 - ulp / 4, 2.0},  // carry into the exponent
      {10.0, 10.0},
      {0.0, 0.0},
      {std::ldexp(1.0, -128), std::ldexp(1.0, -128)},  // smallest exponent
      {std::ldexp(1.0, -129), 0.0},
      {-std::ldexp(1.0, -200), 0.0},
      {std::ldexp(1.0, -128) * (1 - std::ldexp(1.0, -45)), std::ldexp(1.0, -128)},
  };
  // The last row lies just under the smallest exponent but rounds up to it, so the check for
  // underflow has to come after rounding.
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<double>(Real48(c.in)), c.out) << c.in;
  }
}

TEST(Real48, MatchesScaledRoundingOfRandomValues) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int i = 0; i < 10000; ++i) {
    const double x = std::ldexp(mantissa(rng), exponent(rng));
    int e;
    const double f = std::frexp(x, &e);  // 0.5 <= |f| < 1
    // Scaling by 2^40 makes the kept bits a whole number, and std::round takes halves away from
    // zero, the same tie rule as Real48.
    const double expected = std::ldexp(std::round(std::ldexp(f, 40)), e - 40);
    ASSERT_EQ(static_cast<double>(Real48(x)), expected) << x;
  }
}

TEST(Real48, StoresRoundAndArithmeticIsDouble) {
  Real48 r = 0.1;
  EXPECT_NE(static_cast<double>(r), 0.1);
  EXPECT_EQ(r, Real48(0.1));
  const double sum = r + 0.2;  // in double, not rounded
  EXPECT_EQ(sum, static_cast<double>(r) + 0.2);
  r += 0.2;
  EXPECT_EQ(static_cast<double>(r), game::RoundToReal48(sum));
}

TEST(Random, RandomizePacksTheTimeOfDay) {
  game::RandomState s;
  game::Randomize(s, {10, 20, 30, 40});
  EXPECT_EQ(s.seed, (10u << 24) + (20u << 16) + (30u << 8) + 40u);
}

TEST(Random, LinearCongruentialSequence) {
  game::RandomState s{0};
  EXPECT_EQ(game::Random(s, 100), 0);  // seed 1
  EXPECT_EQ(s.seed, 1u);
  EXPECT_EQ(game::Random(s, 100), 3);  // seed 134775814: 13477581400 >> 32
  EXPECT_EQ(s.seed, 134775814u);
  // Every call advances the seed, whatever n is.
  const uint32_t before = s.seed;
  EXPECT_EQ(game::Random(s, 0), 0);
  EXPECT_EQ(game::Random(s, -5), 0);
  EXPECT_EQ(game::Random(s, 1), 0);
  // Three calls since `before` make three steps of the generator, wrapping at 32 bits.
  EXPECT_EQ(s.seed, ((before * 134775813u + 1u) * 134775813u + 1u) * 134775813u + 1u);
  // The ends of the range.
  s = gametest::SeedBefore(0xFFFFFFFFu);
  // The highest seed gives 37 x (2^32 - 1) >> 32 = 36, so n itself is never drawn.
  EXPECT_EQ(game::Random(s, 37), 36);
  EXPECT_EQ(s.seed, 0xFFFFFFFFu);
  s = gametest::SeedBefore(0);
  EXPECT_EQ(game::Random(s, 37), 0);
}

TEST(Rounding, TruncAndNearestInt) {
  // Trunc drops the fraction toward zero, while NearestInt takes ties to the even neighbour: 1.5
  // and 2.5 both give 2.
  struct Case {
    double in;
    int64_t trunc, nearest;
  } cases[] = {
      {0.0, 0, 0},    {0.5, 0, 0},     {-0.5, 0, 0},   {1.5, 1, 2},     {-1.5, -1, -2},
      {2.5, 2, 2},    {-2.5, -2, -2},  {1.49, 1, 1},   {-1.51, -1, -2}, {1.0, 1, 1},
      {-1.0, -1, -1}, {20.98, 20, 21}, {-0.99, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::Trunc(c.in), c.trunc) << c.in;
    EXPECT_EQ(game::NearestInt(c.in), c.nearest) << c.in;
  }
  // Nonsense never becomes undefined behaviour.
  EXPECT_EQ(game::Trunc(std::nan("")), 0);
  // Values beyond 64 bits stop at the nearer end of the range.
  EXPECT_EQ(game::Trunc(1e300), INT64_MAX);
  EXPECT_EQ(game::Trunc(-1e300), INT64_MIN);
}

}  // namespace
