// Colours, fill patterns and proportions every chart shares. Colours are
// indices of the game palette.
#pragma once

#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "resources/palettes.h"

namespace charts {

// Company i's bars, legend swatch and (for i = 1) the capital line; [0] unused.
inline constexpr std::array<int, game::COMPANY_COUNT + 1> SeriesColour = {0, 2, 12, 8, 10, 7, 3};

// Outlines of bars and swatches, scale and month labels; flood fills stop at it.
inline constexpr int COLOUR_OUTLINE = res::COLOUR_BLACK;
inline constexpr int COLOUR_BORDER = res::COLOUR_WHITE;

using FillPattern = std::array<uint8_t, 8>;
inline constexpr FillPattern FILL_SOLID = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr FillPattern FILL_STRIPES = {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
inline constexpr FillPattern FILL_CHECKER = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// The screen's maximum y over its maximum x: how much shorter a depth step is
// than a width step on the EGA's tall pixels.
inline constexpr double DEPTH_RATIO = 349.0 / 639.0;

inline constexpr int GLYPH_WIDTH = 8;  // the default 8x8 font

}  // namespace charts
