// Draws the title and the exchange board with the program's own graphics
// routines and writes them as .pic files.
//
//   draw_pictures SOURCE_DIR OUT_DIR
//
// SOURCE_DIR holds title.txt and board.txt; OUT_DIR receives birdga.pic and
// exch.pic.
#include <cstdio>
#include <string>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/system.h"
#include "resources/upper_glyphs.h"
#include "tools/pictures/pic_encoder.h"
#include "tools/pictures/picture_drawings.h"
#include "tools/pictures/picture_source.h"

namespace {

struct Picture {
  const char* source;
  const char* file;
  const char* description;
  // Paints on the graphics page rather than into an argument; returns false with a message in the
  // string.
  bool (*draw)(const pics::PictureSource&, std::string&);
};

const Picture PICTURES[] = {
    {"title.txt", "birdga.pic", "birdga.pic: title (first palette)", pics::DrawTitle},
    {"board.txt", "exch.pic", "exch.pic: exchange board (game palette)", pics::DrawBoard},
};

// Reads the source, draws it and saves page 0. The source is read first, so a bad one fails before
// anything is drawn, and no file is written unless drawing succeeded.
bool Make(const Picture& p, const std::string& sourceDir, const std::string& outDir) {
  pics::PictureSource source;
  std::string error;
  if (!pics::ReadPictureSource(sourceDir + "/" + p.source, source, error)) {
    std::fprintf(stderr, "draw_pictures: %s\n", error.c_str());
    return false;
  }
  pc::ResetEga();
  pc::InitGraph();
  if (!p.draw(source, error)) {
    std::fprintf(stderr, "draw_pictures: %s\n", error.c_str());
    return false;
  }
  const std::string out = outDir + "/" + p.file;
  if (!pics::WritePictureFile(out.c_str(), pics::PageBytes(0), p.description)) {
    // The writer hands back no message, so the reason printed is the one in errno.
    std::perror(("draw_pictures: " + out).c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: draw_pictures SOURCE_DIR OUT_DIR\n");
    return 2;
  }
  try {
    res::InstallUpperGlyphs();
    for (const Picture& p : PICTURES) {
      // Stops at the first failure; a picture already written stays in OUT_DIR.
      if (!Make(p, argv[1], argv[2])) return 1;
    }
  } catch (const pc::ProgramExit& exit) {
    // An exit thrown from the routines means the work was cut short, so even code 0 is reported as
    // failure 1.
    return exit.code == 0 ? 1 : exit.code;
  }
  return 0;
}
