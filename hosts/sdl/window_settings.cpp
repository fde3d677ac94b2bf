/*
 * Converts the window's settings to and from text and keeps that text in a file.
 * LoadWindowSettings reads a bounded amount and passes it to ParseWindowSettings, which hands each
 * line's name and value to ParseSetting; the first bad line rejects the whole text, and loading
 * then falls back to the defaults with a warning. SaveWindowSettings writes FormatWindowSettings'
 * text to a second file and renames it over the real one. Damaged text and failed writes are
 * reported through return values and messages.
 */
#include "hosts/sdl/window_settings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace host {
namespace {

namespace fs = std::filesystem;

inline constexpr const char* SETTINGS_HEADER =
    "# bourse: the game window as it was when the game last ended, rewritten\n"
    "# then. One \"name = value\" a line: size WxH, position X,Y, fullscreen\n"
    "# yes|no, scale sharp|integer. See bourse(6).\n";

// Drops a carriage return at the end as well, so files with CRLF line ends parse. The result is a
// view into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The digits must fill all of `s`: from_chars skips no spaces and takes no plus sign, so "", "
// 60", "+60" and "60px" all give nullopt, as does a number too big for int.
std::optional<int> Number(std::string_view s, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// "X,Y", each within a window side of the desktop's origin.
std::optional<WindowPlace> PlaceNamed(std::string_view s) {
  // "320,60" splits at index 3 into 320 and 60. Number refuses blanks, so "320, 60" is not a
  // place.
  const size_t comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = Number(s.substr(0, comma), -MAX_WINDOW_SIDE, MAX_WINDOW_SIDE);
  const auto y = Number(s.substr(comma + 1), -MAX_WINDOW_SIDE, MAX_WINDOW_SIDE);
  if (!x || !y) return std::nullopt;
  return WindowPlace{*x, *y};
}

// A name from the file as a message may quote it: short and printable.
std::string Quoted(std::string_view s) {
  std::string out = "\"";
  // Bytes outside ASCII become '?' whether char is signed or not: they are either negative, thus
  // below the space, or above 0x7F. The cut is at 24 bytes.
  for (char c : s.substr(0, 24)) out += c >= ' ' && c < 0x7F ? c : '?';
  return out + (s.size() > 24 ? "...\"" : "\"");
}

// One "name = value" line into `out`; false with `error` when it is wrong.
bool ParseSetting(std::string_view name, std::string_view value, WindowSettings& out,
                  std::string& error) {
  if (name == "size") {
    out.size = WindowSizeNamed(value);
    if (!out.size) error = "size is not WxH";
    return out.size.has_value();
  }
  if (name == "position") {
    out.position = PlaceNamed(value);
    if (!out.position) error = "position is not X,Y";
    return out.position.has_value();
  }
  if (name == "fullscreen") {
    out.fullscreen = value == "yes";
    if (value != "yes" && value != "no") error = "fullscreen is neither yes nor no";
    return value == "yes" || value == "no";
  }
  if (name == "scale") {
    const auto mode = ScaleModeNamed(value);
    if (mode) out.scale = *mode;
    if (!mode) error = "scale is neither sharp nor integer";
    return mode.has_value();
  }
  error = "unknown setting " + Quoted(name);
  return false;
}

}  // namespace

// Settings not named keep their defaults, and a name given twice takes its later value. Empty text
// is valid.
std::optional<WindowSettings> ParseWindowSettings(std::string_view text, std::string& error) {
  WindowSettings settings;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // A last line without a newline is taken whole, and the emptied text then ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank and comment lines count too, so the number in the message is the one an editor shows.
    ++number;
    // '#' marks a comment only as a line's first character after blanks; behind a value it would
    // be part of that value.
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    std::string why;
    if (equals == std::string_view::npos) {
      why = "not \"name = value\"";
    } else if (ParseSetting(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), settings,
                            why)) {
      continue;
    }
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  }
  return settings;
}

std::string FormatWindowSettings(const WindowSettings& s) {
  std::string text = SETTINGS_HEADER;
  // An unset size or position is left out, so that it reads back as unset.
  if (s.size)
    text += "size = " + std::to_string(s.size->w) + "x" + std::to_string(s.size->h) + "\n";
  if (s.position) {
    text +=
        "position = " + std::to_string(s.position->x) + "," + std::to_string(s.position->y) + "\n";
  }
  text += std::string("fullscreen = ") + (s.fullscreen ? "yes" : "no") + "\n";
  text += std::string("scale = ") + ScaleModeName(s.scale) + "\n";
  return text;
}

fs::path DefaultSettingsFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path base;
  // A relative XDG_CONFIG_HOME is passed over like an unset one, and HOME gets its turn.
  if (config && fs::path(config).is_absolute()) {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) {
    base = fs::path(home) / ".config";
  } else {
    return {};
  }
  return base / "bourse" / "window.conf";
}

LoadedSettings LoadWindowSettings(const fs::path& file) {
  LoadedSettings loaded;
  std::error_code ec;
  if (file.empty() || !fs::exists(file, ec)) return loaded;
  // Resets the settings as well as setting the flag, so each failure below returns plain defaults.
  auto damaged = [&](const std::string& why) {
    loaded.settings = WindowSettings{};
    loaded.damaged = true;
    loaded.warning =
        "ignoring the settings file " + file.string() + ": " + why + " (it is left as it is)";
    return loaded;
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) return damaged("it cannot be read");
  // One byte more than allowed tells a full file from one too long: 4096 bytes read are accepted,
  // 4097 are refused, and no more than that is read however big the file is.
  std::string text(MAX_SETTINGS_BYTES + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Reaching the end early sets the stream's eof and fail bits for any file of acceptable length,
  // so only bad() means a read error here.
  if (in.bad()) return damaged("it cannot be read");
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > MAX_SETTINGS_BYTES) {
    return damaged("it is longer than " + std::to_string(MAX_SETTINGS_BYTES) + " bytes");
  }
  std::string error;
  const auto settings = ParseWindowSettings(text, error);
  if (!settings) return damaged(error);
  loaded.settings = *settings;
  return loaded;
}

bool SaveWindowSettings(const fs::path& file, const WindowSettings& settings, std::string& error) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // The new text goes beside the old file, as window.conf.new for window.conf, so the rename stays
  // within one directory and the old file remains intact until then.
  fs::path fresh = file;
  fresh += ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    const std::string text = FormatWindowSettings(settings);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the check below. A failed open shows there too.
    out.close();
    if (!out) {
      error = "cannot write " + fresh.string();
      fs::remove(fresh, ec);
      return false;
    }
  }
  fs::rename(fresh, file, ec);
  if (ec) {
    // The message is taken first because the remove below reuses `ec`.
    error = ec.message();
    fs::remove(fresh, ec);
    return false;
  }
  return true;
}

}  // namespace host
