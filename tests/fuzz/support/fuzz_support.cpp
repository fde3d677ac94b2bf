/*
 * Keeps one scratch directory per process for the fuzz targets, puts files in it and checks
 * properties. EnterScratchDir must come first, since WriteInput and CopyDataFile build their paths
 * on a directory that is empty until then. File errors they detect, like broken properties, end in
 * abort.
 */
#include "tests/fuzz/support/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {
namespace {

std::filesystem::path& ScratchDir() {
  static std::filesystem::path dir;
  return dir;
}

void RemoveScratchDir() {
  std::error_code ignored;
  // Steps out of the directory before deleting it; the error codes keep exceptions out of exit
  // handling.
  std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
  std::filesystem::remove_all(ScratchDir(), ignored);
}

}  // namespace

void EnterScratchDir() {
  std::filesystem::path& dir = ScratchDir();
  if (dir.empty()) {
    std::string name = (std::filesystem::temp_directory_path() / "bourse-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so name then holds the real path.
    if (mkdtemp(name.data()) == nullptr) {
      std::perror("bourse fuzz: cannot make a scratch directory");
      std::abort();
    }
    dir = name;
    // The static path was constructed before this call, so the handler runs before its destructor.
    std::atexit(RemoveScratchDir);
  }
  // The program may have gone elsewhere; its files are looked for here.
  std::filesystem::current_path(dir);
}

void WriteInput(std::string_view name, const uint8_t* data, size_t size) {
  const std::string path = (ScratchDir() / name).string();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // Empty input skips fwrite and leaves an empty file; fclose is checked because buffered bytes
  // may fail only there.
  if (f == nullptr || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
    std::perror(("bourse fuzz: cannot write " + path).c_str());
    std::abort();
  }
}

void CopyDataFile(std::string_view name) {
  std::error_code error;
  std::filesystem::copy_file(std::filesystem::path(BOURSE_DATA_DIR) / name, ScratchDir() / name,
                             std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    std::fprintf(stderr, "bourse fuzz: cannot copy %.*s from %s: %s\n", int(name.size()),
                 name.data(), BOURSE_DATA_DIR, error.message().c_str());
    std::abort();
  }
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "bourse fuzz: property broken: %s\n", what);
  std::abort();
}

std::string AllCodes() {
  std::string codes(256, '\0');
  for (int c = 0; c < 256; ++c) codes[c] = static_cast<char>(c);
  return codes;
}

}  // namespace fuzz
