/*
 * Copies the top-left part of the visible page into an enlarged buffer, repeating pixels, and has
 * the headless host write it as an indexed PNG.
 */
#include "tools/preview/page_png.h"

#include <cstdint>
#include <vector>

#include "hosts/headless/indexed_png.h"
#include "platform/host_api.h"

namespace preview {

bool WritePagePng(const std::string& path, int scale, bool fourThree, int width, int height) {
  std::vector<uint8_t> page(size_t(pc::SCREEN_WIDTH) * pc::SCREEN_HEIGHT);
  pc::RenderVisiblePage(page.data());
  const int outWidth = width * scale;
  const int outHeight = (fourThree ? height * 48 / 35 : height) * scale;
  std::vector<uint8_t> out(size_t(outWidth) * outHeight);
  for (int y = 0; y < outHeight; ++y) {
    // Integer division repeats rows and stays below `height`: for 350 rows drawn as 480, the last,
    // 479, takes 479 * 350 / 480 = 349.
    const int sy = y * height / outHeight;
    for (int x = 0; x < outWidth; ++x)
      out[size_t(y) * outWidth + x] = page[size_t(sy) * pc::SCREEN_WIDTH + size_t(x / scale)];
  }
  std::string error;
  return host::WriteIndexedPng(path, out.data(), outWidth, outHeight, pc::PaletteRgb().data(),
                               error);
}

}  // namespace preview
