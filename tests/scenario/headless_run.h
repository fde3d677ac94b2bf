// Running bourse-headless on a script in a scratch directory of its own, and
// reading back what it wrote: indexed PNG screenshots and JSON state dumps.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace scenario {

struct RunResult {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;         // colour indices, row by row
  std::array<uint32_t, 16> palette{};  // 0xRRGGBB
  std::vector<uint8_t> fileBytes;

  int at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A fresh directory with its own copy of the data files, removed at the end.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path data() const { return dir_ / "data"; }
  std::filesystem::path file(const std::string& name) const { return dir_ / name; }

  // Writes `script` and runs the runner on it from dir(), data in data().
  RunResult Run(const std::string& script, const std::vector<std::string>& options = {}) const;
  // The same in the background, to be signalled or to run beside others:
  // `tag` names its script and output files, `prepare` runs in the child
  // before the runner starts (limits, signal dispositions).
  struct Started {
    pid_t pid = -1;
    std::string tag;
  };
  Started Start(const std::string& script, const std::vector<std::string>& options = {},
                const std::string& tag = "bg", void (*prepare)() = nullptr) const;
  // Waits for a started run, killing it after `seconds` (exit code -1 then,
  // as for any run a signal killed).
  RunResult Finish(const Started& run, double seconds = 60) const;
  // Waits up to `seconds` for `count` temporary files (win<n>.trm) to be
  // there at once.
  bool AwaitTemporaryFiles(size_t count, double seconds = 30) const;

  Screenshot Shot(const std::string& name) const;
  nlohmann::json State(const std::string& name) const;
  // What temporary files left in the data directory: win<n>.trm files and
  // the runs' private directories ("bourse-XXXXXX/" and each file in one,
  // its lock included).
  std::vector<std::string> TemporaryFiles() const;

 private:
  std::filesystem::path dir_;
};

std::filesystem::path HeadlessBinary();
Screenshot ReadPng(const std::filesystem::path& path);
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);
// `s` as one word for /bin/sh.
std::string Quoted(const std::string& s);

// The script lines that get past the title and leave the board idle.
inline constexpr const char* PAST_TITLE = "key Space\n";
// Script lines of virtual days the runner takes a while over, for a signal
// to arrive in or a running program to be looked at.
std::string LongWait();

}  // namespace scenario
