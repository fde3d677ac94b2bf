// draw_icon SOURCE OUT_DIR SIZE...: draws the icon of SOURCE (see
// icon_source.h) at each SIZE into OUT_DIR/<SIZE>x<SIZE>/apps/<name>.png, the
// layout of an icon theme, <name> being SOURCE's name without its extension.
#include <png.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "tools/icon/icon_raster.h"
#include "tools/icon/icon_source.h"

namespace {

namespace fs = std::filesystem;

// Writes the image row by row, four bytes to a pixel. Failures come back as false with a message.
bool WritePng(const fs::path& path, const icon::Image& image, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot write " + path.string();
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here with a nonzero value, so this must stand before
  // the calls that write. The branch then releases what was opened above.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    error = "cannot write " + path.string();
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, image.size, image.size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.size; ++y) {
    png_write_row(png, image.rgba.data() + static_cast<size_t>(y) * image.size * 4);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // fclose writes out what is still buffered, so a full disk may show up only here. The comma
  // expression sets the message and yields false.
  return std::fclose(f) == 0 || (error = "cannot write " + path.string(), false);
}

// Returns the exit status, so that main can report and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "draw_icon: %s\n", message.c_str());
  return 1;
}

}  // namespace

// The source is read once and drawn afresh for each size. The first failure ends the run, and
// files already written stay.
int main(int argc, char** argv) {
  if (argc < 4) return Fail("usage: draw_icon SOURCE OUT_DIR SIZE...");
  const fs::path sourcePath = argv[1];
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) return Fail("cannot read " + sourcePath.string());
  std::ostringstream text;
  text << in.rdbuf();
  icon::IconSource source;
  std::string error;
  if (!icon::ReadIconSource(text.str(), sourcePath.filename().string(), source, error)) {
    return Fail(error);
  }
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    int size = 0;
    auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
    // from_chars stops at the first character that does not fit, so "48px" would pass as 48
    // without the test of `end`.
    if (ec != std::errc() || end != arg.data() + arg.size() || size < 1 || size > 1024) {
      return Fail("bad size " + std::string(arg));
    }
    icon::Image image;
    if (!icon::DrawIcon(source, size, image, error)) return Fail(error);
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    const fs::path dir = fs::path(argv[2]) / square / "apps";
    std::error_code fsError;
    // Directories that already exist are no error, and this overload reports failures through
    // fsError instead of throwing.
    fs::create_directories(dir, fsError);
    if (fsError) return Fail("cannot make " + dir.string() + ": " + fsError.message());
    if (!WritePng(dir / (sourcePath.stem().string() + ".png"), image, error)) return Fail(error);
  }
  return 0;
}
