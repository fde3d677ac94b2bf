// A picture-topic file shown as the help shows its picture topic: the built
// help document browsed at that topic, with the window where it is placed
// and moved to the screen's bottom right corner.
#include "documents/picture_topic.h"

#include <string>

#include "documents/document_state.h"
#include "documents/text_document.h"
#include "documents/topic.h"
#include "platform/graph.h"
#include "platform/machine_reset.h"
#include "resources/messages.h"
#include "shell/program_reset.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/fuzz/support/help_window.h"
#include "tests/fuzz/support/key_host.h"
#include "text/bitmap_font.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace {

constexpr char DOCUMENT[] = "help.dat";

// Position 0 stands for "none found": topics are counted from 1, so it can't clash with a real
// one.
struct PictureTopic {
  uint16_t position = 0;
  std::string fileName;
};

// The built help's first picture topic and the file it names.
PictureTopic FindPictureTopic() {
  PictureTopic found;
  pc::ResetMachine();
  shell::ResetProgram();
  // A fatal error while the document is opened or a topic loaded comes back here as an exit code,
  // which is dropped; position then stays 0 and the Require below reports it.
  fuzz::RunAsProgram([&found] {
    doc::OpenDocumentFile(DOCUMENT);
    const doc::TextDocument& d = doc::Documents().document;
    for (uint16_t p = 1; p <= d.topicCount && found.position == 0; ++p) {
      if (doc::TopicKindAt(p) != doc::TOPIC_PICTURE) continue;
      // The topic has to be loaded before its text is read, since the name is taken from the
      // shared topic state, by length.
      doc::LoadTopic(p);
      const doc::Topic& t = doc::Documents().topic;
      found.position = p;
      found.fileName = doc::PictureFileName({reinterpret_cast<const char*>(t.text), t.textSize});
    }
  });
  fuzz::Require(found.position != 0, "the built help has a picture topic");
  return found;
}

void Browse(fuzz::KeyHost& host, uint16_t position) {
  using pc::PcKey;
  // Esc comes last so that the browse ends; each browse needs its keys typed afresh.
  host.Type({{PcKey::Down}, {PcKey::Up}, {PcKey::Tab}, {PcKey::Esc}});
  fuzz::BrowseInHelpWindow(DOCUMENT, position);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::KeyHost host;
  fuzz::EnterScratchDir();
  // Done once per process, on the first input. The copies come first because the search opens the
  // document from the scratch directory.
  static const PictureTopic topic = [] {
    fuzz::CopyDataFile(text::FONT_FILE_NAME);
    fuzz::CopyDataFile(res::MESSAGE_FILE_NAME);
    fuzz::CopyDataFile(DOCUMENT);
    return FindPictureTopic();
  }();
  fuzz::WriteInput(topic.fileName, data, size);
  // Needed even on the first input, where the search above has already run program code.
  pc::ResetMachine();
  shell::ResetProgram();
  fuzz::HostInForce inForce(host);
  fuzz::RunAsProgram([] {
    fuzz::StartWindows();
    Browse(host, topic.position);
    const pc::Rect r = win::Slot(win::WIN_HELP).rect;
    // Corners are inclusive, so x2 - x1 is kept as the span: on a screen 640 wide, a window from
    // 100 to 299 moves to 440 to 639.
    win::PlaceWindow(win::WIN_HELP, pc::SCREEN_WIDTH - 1 - (r.x2 - r.x1),
                     pc::SCREEN_HEIGHT - 1 - (r.y2 - r.y1), pc::SCREEN_WIDTH - 1,
                     pc::SCREEN_HEIGHT - 1);
    Browse(host, topic.position);
  });
  return 0;
}
