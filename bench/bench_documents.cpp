// The document browser's topic changes on the built help: opening it on a
// full WIN_HELP topic (topic 10, more lines than the window's nine rows) and
// following one link from there to a text topic, and going back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "browser/browser_state.h"
#include "browser/document_topics.h"
#include "documents/document_state.h"
#include "documents/text_document.h"
#include "documents/topic.h"
#include "platform/graph.h"
#include "platform/machine_reset.h"
#include "shell/program_reset.h"
#include "text/bitmap_font.h"
#include "windows/window_table.h"

namespace {

constexpr uint16_t FULL_TOPIC = 10;

void StartBrowser() {
  pc::ResetMachine();
  shell::ResetProgram();
  if (chdir(BOURSE_DATA_DIR) != 0) std::abort();
  pc::InitGraph();
  win::SetUpWindowTable();
  text::FontLoad(text::FONT_FILE_NAME);
  browser::BrowserState& b = browser::Browser();
  b.documentName = "help.dat";
  b.window = win::WIN_HELP;
  b.browserActive = true;
}

void CloseDocument() {
  doc::CloseDocumentFile();
  doc::FreeTopic();
  doc::Documents().history.depth = 0;
}

// Selects the first link of the open topic that leads to a text topic.
void SelectTextLink() {
  doc::DocumentState& s = doc::Documents();
  for (int k = 1; k <= s.topic.linkCount; ++k) {
    const uint16_t p = doc::FindTopic(s.topic.linkTarget[k - 1]);
    if (doc::TopicKindAt(p) == doc::TOPIC_TEXT) {
      s.links.currentLink = static_cast<int16_t>(k);
      return;
    }
  }
  std::abort();
}

void BM_OpenBrowserOnFullTopic(benchmark::State& state) {
  StartBrowser();
  for (auto _ : state) {
    browser::OpenTopicInWindow("help.dat", win::WIN_HELP, FULL_TOPIC);
    CloseDocument();
  }
}
BENCHMARK(BM_OpenBrowserOnFullTopic);

void BM_FollowLink(benchmark::State& state) {
  StartBrowser();
  browser::OpenTopicInWindow("help.dat", win::WIN_HELP, FULL_TOPIC);
  for (auto _ : state) {
    SelectTextLink();
    browser::FollowLink(win::WIN_HELP);
    state.PauseTiming();
    browser::GoBack(win::WIN_HELP);
    state.ResumeTiming();
  }
  CloseDocument();
}
BENCHMARK(BM_FollowLink);

void BM_GoBack(benchmark::State& state) {
  StartBrowser();
  browser::OpenTopicInWindow("help.dat", win::WIN_HELP, FULL_TOPIC);
  for (auto _ : state) {
    state.PauseTiming();
    SelectTextLink();
    browser::FollowLink(win::WIN_HELP);
    state.ResumeTiming();
    browser::GoBack(win::WIN_HELP);
  }
  CloseDocument();
}
BENCHMARK(BM_GoBack);

}  // namespace
