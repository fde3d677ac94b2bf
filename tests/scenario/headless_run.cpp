/*
 * Runs the headless program as a separate process in a throwaway directory and turns what it
 * leaves there into values a test can check. The constructor copies the data files in, Run or
 * Start writes the script and sends both output streams to files, and Run or Finish reads those
 * back with the exit code. Shot and State then load the files the script itself named. A run begun
 * with Start has no result until Finish, and must be finished before its Scratch goes, because the
 * destructor removes the directory without waiting.
 */
#include "tests/scenario/headless_run.h"

#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace scenario {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Within single quotes the shell takes every character literally except the quote itself. That one
// closes the word, adds an escaped quote and opens it again, so it's becomes 'it'\''s'. An empty
// string becomes '' and still counts as a word.
std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') {
      q += "'\\''";
    } else {
      q += c;
    }
  }
  return q + "'";
}

std::string LongWait() {
  std::string s;
  for (int i = 0; i < 1000; ++i) s += "wait 86400000\n";
  return s;
}

fs::path HeadlessBinary() {
  return fs::path(BOURSE_BINARY_DIR) / "bourse-headless";
}

Scratch::Scratch() {
  std::random_device rd;
  // The process id keeps test programs running side by side apart; the random number does so for
  // several Scratch objects in one process.
  dir_ = fs::temp_directory_path() /
         ("bourse-scenario-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  fs::create_directories(dir_);
  fs::copy(BOURSE_DATA_DIR, data(), fs::copy_options::recursive);
}

Scratch::~Scratch() {
  // With an error code remove_all does not report failure by throwing, which in a destructor would
  // end the test program.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

RunResult Scratch::Run(const std::string& script, const std::vector<std::string>& options) const {
  const fs::path scriptPath = dir_ / "script.txt";
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the runner opens it.
  std::ofstream(scriptPath, std::ios::binary) << script;
  // The change of directory happens in the shell, so relative names in the script land in dir_
  // while the test's own working directory stays put.
  std::string command = "cd " + Quoted(dir_.string()) + " && " + Quoted(HeadlessBinary().string()) +
                        " --data " + Quoted(data().string());
  for (const std::string& o : options) command += " " + Quoted(o);
  command += " " + Quoted(scriptPath.string()) + " >" + Quoted((dir_ / "stdout.txt").string()) +
             " 2>" + Quoted((dir_ / "stderr.txt").string());
  const int status = std::system(command.c_str());
  RunResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadText(dir_ / "stdout.txt");
  result.err = ReadText(dir_ / "stderr.txt");
  return result;
}

Screenshot Scratch::Shot(const std::string& name) const {
  return ReadPng(file(name));
}

nlohmann::json Scratch::State(const std::string& name) const {
  return nlohmann::json::parse(ReadText(file(name)));
}

// The order is that of the directory iterator, which is unspecified, so sort before comparing
// lists.
std::vector<std::string> Scratch::TemporaryFiles() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(data())) {
    const std::string n = e.path().filename().string();
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".trm") == 0) names.push_back(n);
    std::error_code ec;  // a running program may remove it meanwhile
    if (n.rfind("bourse-", 0) == 0 && e.is_directory(ec)) {
      names.push_back(n + "/");
      // The error code forms end the loop when the directory vanishes during the listing, where
      // the plain ones would throw.
      for (fs::directory_iterator f(e.path(), ec), end; !ec && f != end; f.increment(ec)) {
        names.push_back(n + "/" + f->path().filename().string());
      }
    }
  }
  return names;
}

Scratch::Started Scratch::Start(const std::string& script, const std::vector<std::string>& options,
                                const std::string& tag, void (*prepare)()) const {
  // Runs alive together in one Scratch need different tags, or they overwrite each other's script
  // and output.
  const fs::path scriptPath = dir_ / ("script-" + tag + ".txt");
  std::ofstream(scriptPath, std::ios::binary) << script;
  std::vector<std::string> args = {HeadlessBinary().string(), "--data", data().string()};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(scriptPath.string());
  const fs::path out = dir_ / ("stdout-" + tag + ".txt"), err = dir_ / ("stderr-" + tag + ".txt");
  const pid_t pid = fork();
  // The parent returns to the test at once; what follows is the child's.
  if (pid != 0) return {pid, tag};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until execv.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (chdir(dir_.c_str()) != 0 || !std::freopen(out.c_str(), "w", stdout) ||
      !std::freopen(err.c_str(), "w", stderr)) {
    // _exit skips the exit handlers and buffered output the child inherited from the test program.
    _exit(126);
  }
  // Limits and ignored signals set here survive execv; signal handlers would be reset to the
  // default.
  if (prepare) prepare();
  execv(argv[0], argv.data());
  // Reached only when execv fails.
  _exit(127);
}

RunResult Scratch::Finish(const Started& run, double seconds) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (waitpid(run.pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      // The second waitpid blocks until the killed child is reaped. Its status is then no normal
      // exit and gives -1, unless the run had ended by itself just before.
      kill(run.pid, SIGKILL);
      waitpid(run.pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  RunResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadText(dir_ / ("stdout-" + run.tag + ".txt"));
  result.err = ReadText(dir_ / ("stderr-" + run.tag + ".txt"));
  return result;
}

bool Scratch::AwaitTemporaryFiles(size_t count, double seconds) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    size_t files = 0;
    // A private directory's own entry ends in a slash and adds nothing to the count.
    for (const std::string& name : TemporaryFiles()) files += name.ends_with(".trm");
    if (files >= count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  const std::string s = ReadText(path);
  return {s.begin(), s.end()};
}

Screenshot ReadPng(const fs::path& path) {
  Screenshot shot;
  shot.fileBytes = ReadBytes(path);
  // Eight bytes is the length of the PNG signature; a missing file, read as empty, also stops
  // here.
  if (shot.fileBytes.size() < 8) throw std::runtime_error("no PNG at " + path.string());
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot open " + path.string());
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Declared before setjmp, so a libpng error jumps over no constructor.
  std::vector<png_bytep> rows;
  // setjmp returns zero at first and nonzero when libpng jumps back after an error, so the cleanup
  // and the throw happen outside libpng's C code.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    throw std::runtime_error("bad PNG " + path.string());
  }
  png_init_io(png, f);
  png_read_info(png, info);
  shot.width = static_cast<int>(png_get_image_width(png, info));
  shot.height = static_cast<int>(png_get_image_height(png, info));
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    // png_error does not return; it jumps to the cleanup above.
    png_error(png, "not a palette image");
  }
  // Below 8 bits several pixels share a byte. Unpacking gives one index per byte, so a 640 pixel
  // row at 4 bits grows from 320 bytes to the 640 that the row pointers allow for. It has to be
  // requested before png_read_update_info.
  if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count && i < 16; ++i) {
    // Red 170, green 85 and blue 0 give 0xAA5500. Entries the file lacks stay 0.
    shot.palette[i] =
        (uint32_t{colours[i].red} << 16) | (uint32_t{colours[i].green} << 8) | colours[i].blue;
  }
  png_read_update_info(png, info);
  shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
  rows.resize(shot.height);
  for (int y = 0; y < shot.height; ++y)
    rows[y] = shot.pixels.data() + static_cast<size_t>(y) * shot.width;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return shot;
}

}  // namespace scenario
