#include "hosts/headless/indexed_png.h"

#include <png.h>

#include "hosts/headless/output_file.h"
#include "platform/host_api.h"

namespace host {
namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}
void Flush(png_structp) {}

// libpng's own handlers print; a failure here is reported by the caller in
// one line of its own.
[[noreturn]] void Fail(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void Ignore(png_structp, png_const_charp) {}

// Plain C data only here: libpng reports its failures by longjmp.
bool Encode(const uint8_t* pixels, int width, int height, const uint32_t rgb[16],
            std::string* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, Append, Flush);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(rgb[i] >> 16);
    palette[i].green = static_cast<png_byte>(rgb[i] >> 8);
    palette[i].blue = static_cast<png_byte>(rgb[i]);
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, const_cast<png_bytep>(pixels + static_cast<size_t>(y) * width));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool EncodeIndexedPng(const uint8_t* pixels, int width, int height, const uint32_t rgb[16],
                      std::string& png) {
  png.clear();
  return Encode(pixels, width, height, rgb, &png);
}

bool WriteIndexedPng(const std::string& path, const uint8_t* pixels, int width, int height,
                     const uint32_t rgb[16], std::string& error) {
  std::string png;
  if (!EncodeIndexedPng(pixels, width, height, rgb, png)) {
    error = "cannot write " + pc::ShownName(path) + ": the PNG could not be made";
    return false;
  }
  return WriteOutputFile(path, png, error);
}

}  // namespace host
