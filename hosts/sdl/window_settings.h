// The window's settings file: its size, place and fullscreen as they were
// when the game last ended, and the scaling the player chose. Plain text,
// one "name = value" a line, '#' starts a comment:
//   size = 1280x960        the window's size when not fullscreen
//   position = 320,60      its top-left corner on the desktop
//   fullscreen = no        yes or no
//   scale = sharp          sharp or integer (ScaleMode)
// Any may be left out. The game rewrites the file when it ends; a damaged
// one is ignored with a warning and left as it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/view/view_rect.h"

namespace host {

struct WindowPlace {
  int x = 0, y = 0;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

struct WindowSettings {
  std::optional<WindowSize> size;
  std::optional<WindowPlace> position;
  bool fullscreen = false;
  ScaleMode scale = ScaleMode::Sharp;
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// The most a settings file may hold.
inline constexpr size_t MAX_SETTINGS_BYTES = 4096;

// The file's text -> its settings; nullopt with `error` ("line 3: ...")
// when it is damaged.
std::optional<WindowSettings> ParseWindowSettings(std::string_view text, std::string& error);
std::string FormatWindowSettings(const WindowSettings& settings);

// $XDG_CONFIG_HOME/bourse/window.conf, else ~/.config/bourse/window.conf;
// empty where neither variable gives an absolute directory.
std::filesystem::path DefaultSettingsFile();

// The settings in `file`: the defaults when there is none; the defaults and
// `damaged` set (with a warning in `warning`) when it cannot be read or is
// damaged.
struct LoadedSettings {
  WindowSettings settings;
  bool damaged = false;
  std::string warning;
};
LoadedSettings LoadWindowSettings(const std::filesystem::path& file);
// Writes `settings` to `file` whole or not at all, making its directory;
// false with `error` when that fails.
bool SaveWindowSettings(const std::filesystem::path& file, const WindowSettings& settings,
                        std::string& error);

}  // namespace host
