// A window's number and its slot: what the window manager keeps of each of
// the eleven windows, and the list of those defined.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "text/text_view.h"

namespace win {

using WindowId = int16_t;

inline constexpr WindowId WIN_HELP = 1;
inline constexpr WindowId WIN_DOCUMENT = 2;
inline constexpr WindowId WIN_QUOTES = 3;
inline constexpr WindowId WIN_TRADING = 4;
inline constexpr WindowId WIN_COMPANY_CHART = 5;
inline constexpr WindowId WIN_HOLDINGS_CHART = 7;
inline constexpr WindowId WIN_CAPITAL_CHART = 8;
inline constexpr WindowId WIN_OFFERS = 9;
inline constexpr WindowId WIN_COMPANY_LIST = 10;
inline constexpr WindowId WIN_PRICES_CHART = 11;
inline constexpr WindowId WIN_FIRST = 1;
inline constexpr WindowId WIN_LAST = 11;
inline constexpr int WINDOW_COUNT = 11;

inline constexpr uint8_t CONTENT_DRAWN = 0;
inline constexpr uint8_t CONTENT_LIST = 1;
inline constexpr uint8_t CONTENT_DOCUMENT = 3;

inline constexpr int SHADOW = 5;  // pixels of drop shadow right of and below rect

struct WindowSlot {
  WindowId id = 0;
  std::string title;
  uint8_t contentKind = CONTENT_LIST;
  pc::Rect rect;
  bool hasVScroll = false;
  bool hasVThumb = false;
  bool hasHScroll = false;
  bool hasHThumb = false;
  int16_t titleTextColour = 15;
  int16_t titleBackColour = 0;
  int16_t activeStripeColour = 0;
  pc::Rect closeBox, zoomBox, dragBar, upBox, downBox, leftBox, rightBox, vThumb, hThumb;
  bool isOpen = false;
  // The screen under the open window: one or two heap blocks, or a file.
  uint8_t* saveBuffer1 = nullptr;
  uint8_t* saveBuffer2 = nullptr;
  uint16_t saveSize1 = 0;
  uint16_t saveSize2 = 0;  // 0: one buffer
  bool savedToFile = false;
  std::string saveFilePath;  // where the file went, while savedToFile
  text::TextView view;
};

struct DefinedWindows {
  int16_t count = 0;
  std::array<WindowId, WINDOW_COUNT> ids{};
};

}  // namespace win
