// A .pic file loaded as the title and the board are: into page 0 with page 1
// active, then into page 1, and the pages drawn on and shown afterwards.
#include "resources/picture.h"

#include <vector>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/host/host_api.h"
#include "platform/machine_reset.h"
#include "resources/palettes.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

constexpr char FILE_NAME[] = "picture.pic";

// The status the loader must give a file of `size` bytes on a fresh heap.
uint8_t ExpectedStatus(size_t size) {
  if (size < pc::PICTURE_HEADER_SIZE) return pc::PICTURE_READ_ERROR;
  return pc::MaxAvail() <= size - pc::PICTURE_HEADER_SIZE ? pc::PICTURE_NO_MEMORY
                                                          : pc::PICTURE_LOADED;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterScratchDir();
  fuzz::WriteInput(FILE_NAME, data, size);
  pc::ResetMachine();
  fuzz::RunAsProgram([size] {
    pc::InitGraph();
    pc::SetFirstPalette();
    const uint8_t expected = ExpectedStatus(size);
    uint8_t status = 0xFF;
    pc::SetActivePage(1);
    pc::SetVisualPage(0);
    pc::LoadPicture(FILE_NAME, 0, status);
    fuzz::Require(status == expected, "the status follows the file's size and the free memory");
    pc::SetGamePalette();
    pc::SetActivePage(0);
    pc::LoadPicture(FILE_NAME, 1, status);
    fuzz::Require(status == expected, "a second load gives the same status");
    fuzz::Require(pc::MaxAvail() == pc::MemAvail(), "the loader gives its block back");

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
