// Shows a picture topic of a built document in its window over the exchange
// board, drawn the way the browser draws it, as a PNG: to look at a picture
// and its link rectangles before the browser exists to show them.
//
//   render_topic_picture [--outline] [--window] [--scale N] DATA_DIR DOCUMENT TOPIC OUT.png
//
// DOCUMENT is "help.dat" (shown in WIN_HELP) or "main.dat" (WIN_DOCUMENT),
// read from DATA_DIR with the picture it names, "exch.pic" and
// "message.txt". --outline draws each link rectangle in light red; --window
// moves the window to the screen's top left corner and shows only it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/system.h"
#include "resources/palettes.h"
#include "resources/picture.h"
#include "resources/upper_glyphs.h"
#include "tools/documents/document_file.h"
#include "tools/documents/document_source.h"
#include "tools/preview/page_png.h"
#include "windows/window_frame.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace {

constexpr int OUTLINE_COLOUR = res::COLOUR_LIGHT_RED;
constexpr int TITLE_BAR = 20;  // rows above the picture

bool Fail(const std::string& message) {
  std::fprintf(stderr, "render_topic_picture: %s\n", message.c_str());
  return false;
}

bool ReadWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// As the browser does: at most `fit` bytes of each plane row and the rows
// that fit, the leftmost pixel of each row left as the screen has it.
bool Blit(const std::string& picture, const pc::Rect& r) {
  if (picture.size() < 3) return false;
  const size_t widthBytes = uint8_t(picture[0]);
  const size_t height = uint8_t(picture[1]) | size_t(uint8_t(picture[2])) << 8;
  if (picture.size() < 3 + height * 4 * widthBytes) return false;
  const size_t fit = uint8_t((r.x2 - 22 - r.x1) / 8 + 1);
  const size_t rows = std::min<size_t>(height, size_t(r.y2 - 1 - (r.y1 + TITLE_BAR)));
  const size_t drawn = std::min(fit, widthBytes);
  for (size_t row = 0; row < rows; ++row) {
    const uint16_t at = uint16_t((r.y1 + TITLE_BAR + row) * pc::BYTES_PER_ROW + r.x1 / 8);
    for (int q = 0; q < 4; ++q) {
      const char* bytes = &picture[3 + (row * 4 + size_t(q)) * widthBytes];
      pc::SetReadMap(uint8_t(q));
      const uint8_t screen = pc::VideoRead(pc::SEG_PAGE0, at);
      pc::SetMapMask(uint8_t(1 << q));
      pc::VideoWrite(pc::SEG_PAGE0, at, uint8_t((screen & 0x80) | (bytes[0] & 0x7F)));
      for (size_t i = 1; i < drawn; ++i) pc::VideoWrite(pc::SEG_PAGE0, uint16_t(at + i), bytes[i]);
    }
  }
  pc::PutPixel(0, 0, pc::GetPixel(0, 0));
  return true;
}

struct Options {
  bool outline = false;
  bool windowOnly = false;
  int scale = 1;
};

// The part of the screen to show: all of it, or the window and its shadow.
struct Shown {
  int width = pc::SCREEN_WIDTH, height = pc::SCREEN_HEIGHT;
};

bool Render(const std::string& document, int number, const Options& options, Shown& shown) {
  std::string bytes, error;
  std::vector<docs::TopicRecord> topics;
  if (!ReadWhole(document, bytes)) return Fail(document + ": cannot be read");
  if (!docs::ReadDocumentFile(bytes, topics, error)) return Fail(document + ": " + error);
  const docs::TopicRecord* topic = nullptr;
  for (const docs::TopicRecord& t : topics) {
    if (t.number == number) {
      topic = &t;
      break;
    }
  }
  if (!topic || topic->kind != docs::KIND_PICTURE) {
    return Fail(document + ": no picture topic " + std::to_string(number));
  }
  const win::WindowId w = document == "help.dat" ? win::WIN_HELP : win::WIN_DOCUMENT;
  uint8_t status = 0;
  res::LoadPicture("exch.pic", 0, status);
  if (status != res::PICTURE_LOADED) return Fail("exch.pic cannot be loaded");
  win::SetUpWindowTable();
  if (options.windowOnly) {
    const pc::Rect placed = win::Slot(w).rect;
    win::PlaceWindow(w, 0, 0, placed.x2 - placed.x1, placed.y2 - placed.y1);
    shown = {placed.x2 - placed.x1 + 1 + win::SHADOW, placed.y2 - placed.y1 + 1 + win::SHADOW};
  }
  win::DrawWindowFrame(w);
  const pc::Rect r = win::Slot(w).rect;
  const std::string name = docs::PictureFileName(topic->text);
  std::string picture;
  if (!ReadWhole(name, picture)) return Fail(name + ": cannot be read");
  if (!Blit(picture, r)) return Fail(name + ": shorter than its size says");
  if (options.outline) {
    pc::SetColor(OUTLINE_COLOUR);
    for (const docs::LinkRecord& l : topic->links) {
      pc::Rectangle(r.x1 + l.left, r.y1 + TITLE_BAR + l.top, r.x1 + l.right,
                    r.y1 + TITLE_BAR + l.bottom);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && argv[i][0] == '-'; ++i) {
    if (!std::strcmp(argv[i], "--outline")) {
      options.outline = true;
    } else if (!std::strcmp(argv[i], "--window")) {
      options.windowOnly = true;
    } else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) {
      options.scale = std::atoi(argv[++i]);
    } else {
      break;
    }
  }
  if (argc - i != 4 || options.scale < 1 || options.scale > 4) {
    std::fprintf(stderr,
                 "usage: render_topic_picture [--outline] [--window] [--scale N] DATA_DIR "
                 "DOCUMENT TOPIC OUT.png\n");
    return 2;
  }
  const std::string out = std::filesystem::absolute(argv[i + 3]).string();
  if (chdir(argv[i]) != 0) {
    std::perror(argv[i]);
    return 1;
  }
  try {
    pc::SetHeapBudget(pc::DEFAULT_HEAP_BUDGET);
    res::InstallUpperGlyphs();
    pc::InitGraph();
    res::SetGamePalette();
    Shown shown;
    if (!Render(argv[i + 1], std::atoi(argv[i + 2]), options, shown)) return 1;
    if (!preview::WritePagePng(out, options.scale, true, shown.width, shown.height)) {
      std::perror(out.c_str());
      return 1;
    }
  } catch (const pc::ProgramExit& exit) {
    return exit.code == 0 ? 1 : exit.code;
  }
  return 0;
}
