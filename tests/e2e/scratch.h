// A scratch directory for one test, removed at the end even when the test
// fails half-way.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

namespace e2e {

// A file's whole text; empty when there is none.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Scratch {
 public:
  Scratch()
      : dir_(std::filesystem::temp_directory_path() /
             ("bourse-e2e-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(dir_);
    dir_ = std::filesystem::canonical(dir_);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // `name` made as a directory.
  std::filesystem::path Dir(const std::string& name) const {
    std::filesystem::create_directories(dir_ / name);
    return dir_ / name;
  }
  // A copy of the build's data files in `name`.
  std::filesystem::path DataCopy(const std::string& name) const {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::filesystem::copy(BOURSE_DATA_DIR, dir_ / name, std::filesystem::copy_options::recursive);
    return dir_ / name;
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace e2e
