// A .pic file loaded as the title and the board are: into page 0 with page 1
// active, then into page 1, and the pages drawn on and shown afterwards.
#include "resources/picture.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"
#include "resources/palettes.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

constexpr char FILE_NAME[] = "picture.pic";

using Page = std::vector<uint8_t>;

// Page `page` as the four planes hold it.
Page PlanesOf(int page) {
  Page bytes;
  for (const auto& plane : pc::Ega().plane) {
    const uint8_t* start = plane + (page == 0 ? 0 : pc::PAGE1_OFFSET);
    bytes.insert(bytes.end(), start, start + res::PICTURE_PLANE_BYTES);
  }
  return bytes;
}

// Loads into `page` and checks what a load promises: a known status, the
// page untouched unless the picture loaded, the memory given back.
void Load(int page, size_t size) {
  const Page before = PlanesOf(page);
  uint8_t status = 0xFF;
  res::LoadPicture(FILE_NAME, page, status);
  fuzz::Require(status == res::PICTURE_LOADED || status == res::PICTURE_READ_ERROR ||
                    status == res::PICTURE_NO_MEMORY,
                "a load ends with a known status");
  fuzz::Require(size >= res::PICTURE_HEADER_SIZE || status == res::PICTURE_READ_ERROR,
                "a file shorter than its header is a read error");
  fuzz::Require(status == res::PICTURE_LOADED || PlanesOf(page) == before,
                "a picture that does not load leaves the page as it was");
  fuzz::Require(pc::MaxAvail() == pc::MemAvail(), "the loader gives its block back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterScratchDir();
  fuzz::WriteInput(FILE_NAME, data, size);
  pc::ResetMachine();
  fuzz::RunAsProgram([size] {
    pc::InitGraph();
    // Something on both pages already, as the title is when the board loads.
    for (auto& plane : pc::Ega().plane) std::fill(std::begin(plane), std::end(plane), 0x5A);
    res::SetFirstPalette();
    pc::SetActivePage(1);
    pc::SetVisualPage(0);
    Load(0, size);
    res::SetGamePalette();
    pc::SetActivePage(0);
    Load(1, size);

    // The adapter is back in its default state: drawing works as ever.
    pc::SetFillStyle(pc::SOLID_FILL, 15);
    pc::Bar(0, 0, 7, 0);
    fuzz::Require(pc::GetPixel(3, 0) == 15, "drawing after a load draws");
    // A window's background saved from the clean page 1 and put back.
    pc::SetActivePage(1);
    std::vector<uint8_t> image(pc::ImageSize(40, 100, 540, 210));
    pc::GetImage(40, 100, 540, 210, image.data());
    pc::SetActivePage(0);
    pc::PutImage(40, 100, image.data(), pc::COPY_PUT);
    std::vector<uint8_t> pixels(pc::SCREEN_WIDTH * pc::SCREEN_HEIGHT);
    pc::RenderVisiblePage(pixels.data());
  });
  return 0;
}
