/*
 * Builds, reads and rewrites browser documents inside a scratch directory, and turns a link's text
 * cell into screen pixels. CompileDocument runs the external compiler, while ReadDocument and
 * EditDocument work on a file that is already built. LinkX and LinkY give the point to click by
 * adding half a cell to LinkLeft and LinkTop.
 */
#include "tests/scenario/document_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace scenario {

namespace fs = std::filesystem;

void CompileDocument(const Scratch& scratch, const std::string& name, int width,
                     const std::string& source) {
  const fs::path src = scratch.file(name + ".txt");
  std::ofstream(src, std::ios::binary) << source;
  const std::string command = std::string(BOURSE_DOCUMENT_COMPILER) + " --width " +
                              std::to_string(width) + " --out '" +
                              (scratch.data() / name).string() + "' '" + src.string() + "' 2>'" +
                              scratch.file("compiler.txt").string() + "'";
  const int status = std::system(command.c_str());
  std::ifstream errors(scratch.file("compiler.txt"));
  // A fatal assertion leaves only this function, so the caller runs on unless it checks for the
  // failure itself.
  ASSERT_EQ(status, 0) << std::string(std::istreambuf_iterator<char>(errors), {});
}

std::vector<docs::TopicRecord> ReadDocument(const fs::path& path) {
  const std::vector<uint8_t> bytes = ReadBytes(path);
  std::vector<docs::TopicRecord> topics;
  std::string error;
  EXPECT_TRUE(docs::ReadDocumentFile({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                     topics, error))
      << path << ": " << error;
  return topics;
}

void EditDocument(const fs::path& path,
                  const std::function<void(std::vector<docs::TopicRecord>&)>& edit) {
  std::vector<docs::TopicRecord> topics = ReadDocument(path);
  edit(topics);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << docs::DocumentFileBytes(topics);
}

// Columns count from 1 and are 8 pixels wide: in HELP_WINDOW (x1 = 104) a link with left 3 starts
// at 104 + 8 + 16 = 128.
int LinkLeft(const pc::Rect& r, const docs::LinkRecord& link) {
  return r.x1 + 8 + (link.left - 1) * 8;
}

// Lines are 14 pixels high: with y1 = 100, top 5 and topLine 2 the result is 100 + 22 + 42 = 164.
int LinkTop(const pc::Rect& r, const docs::LinkRecord& link, int topLine) {
  return r.y1 + 22 + (link.top - topLine) * 14;
}

int LinkX(const pc::Rect& r, const docs::LinkRecord& link) {
  return LinkLeft(r, link) + 4;
}

int LinkY(const pc::Rect& r, const docs::LinkRecord& link, int topLine) {
  return LinkTop(r, link, topLine) + 7;
}

}  // namespace scenario
