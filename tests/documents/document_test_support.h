// Small documents written byte for byte into the test's directory, and what
// a fatal end of the document code leaves behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "documents/document_state.h"
#include "platform/system.h"
#include "tests/windows/window_test_support.h"
#include "tools/documents/document_file.h"

namespace doctest {

// Where the topic records of a document of n topics start.
inline size_t DataAt(size_t n) {
  return 2 + 7 * n;
}

inline void Put16(std::string& bytes, size_t at, uint16_t v) {
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8);
}
inline void Put32(std::string& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

inline docs::TopicRecord TextTopic(uint16_t number, std::string text,
                                   std::vector<docs::LinkRecord> links = {}) {
  docs::TopicRecord t;
  t.number = number;
  t.kind = doc::TOPIC_TEXT;
  for (char c : text) t.lineCount += c == '\n';
  t.text = std::move(text);
  t.links = std::move(links);
  return t;
}

inline void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// How the code under test ended: the exit code (-1: it returned) and what
// it wrote.
struct Ending {
  int code = -1;
  std::string out, err;
};

inline Ending EndingOf(const std::function<void()>& run) {
  Ending e;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  try {
    run();
  } catch (const pc::ProgramExit& exit) {
    e.code = exit.code;
  }
  e.out = testing::internal::GetCapturedStdout();
  e.err = testing::internal::GetCapturedStderr();
  return e;
}

class DocumentTest : public wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    doc::ResetDocuments();
  }
  void TearDown() override {
    doc::ResetDocuments();
    WindowTest::TearDown();
  }
};

}  // namespace doctest
