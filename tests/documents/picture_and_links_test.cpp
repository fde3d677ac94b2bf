// Picture topics drawn into their window, and link highlights that stay in
// the text area whatever the file says.
#include <gtest/gtest.h>

#include "documents/link_state.h"
#include "documents/picture_topic.h"
#include "documents/text_document.h"
#include "documents/topic.h"
#include "platform/ega.h"
#include "tests/documents/document_test_support.h"

namespace {

using doctest::EndingOf;
using doctest::TextTopic;
using wintest::PlaneByte;

constexpr char DOC[] = "doc.dat";
constexpr size_t PLANE_BYTES = size_t{pc::BYTES_PER_ROW} * pc::SCREEN_HEIGHT;

// Plane q's byte at row y, byte column `column` of a snapshot.
uint8_t At(const wintest::Page& page, int q, int y, int column) {
  return page[q * PLANE_BYTES + size_t(y) * pc::BYTES_PER_ROW + column];
}
// WIN_HELP as placed: 9 rows of 46 cells.
constexpr text::TextArea HELP = {{104, 100, 506, 260}, true, false, text::TextKind::Markup};

class PictureAndLinks : public doctest::DocumentTest {
 protected:
  void Load(const std::vector<docs::TopicRecord>& topics, uint16_t position = 1) {
    doctest::WriteFile(DOC, docs::DocumentFileBytes(topics));
    doc::OpenDocumentFile(DOC);
    doc::LoadTopic(position);
  }
  static docs::TopicRecord Picture(const std::string& name) {
    docs::TopicRecord t;
    t.number = 1;
    t.kind = doc::TOPIC_PICTURE;
    t.lineCount = 1;
    t.text = " " + name + "\r\n";
    return t;
  }
};

TEST_F(PictureAndLinks, APictureKeepsTheFrameColumn) {
  // Two bytes wide, two rows: plane q of row r is (0xF0 | r, 0x0F | q << 4).
  std::string picture = {2, 2, 0};
  for (int r = 0; r < 2; ++r) {
    for (int q = 0; q < 4; ++q) picture += {char(0xF0 | r), char(0x0F | q << 4)};
  }
  doctest::WriteFile("small.tpc", picture);
  wintest::FillBoard();
  Load({Picture("small.tpc")});
  const wintest::Page before = wintest::SnapshotPage0();
  doc::ShowPictureTopic(HELP);
  const int column = HELP.rect.x1 / 8, top = HELP.rect.y1 + 20;
  for (int r = 0; r < 2; ++r) {
    for (int q = 0; q < 4; ++q) {
      const uint8_t screen = At(before, q, top + r, column);
      EXPECT_EQ(PlaneByte(q, top + r, column), (screen & 0x80) | ((0xF0 | r) & 0x7F));
      EXPECT_EQ(PlaneByte(q, top + r, column + 1), 0x0F | q << 4);
    }
  }
  EXPECT_EQ(PlaneByte(0, top + 2, column + 1), At(before, 0, top + 2, column + 1));
}

TEST_F(PictureAndLinks, PicturesThatCannotBeDrawn) {
  std::filesystem::create_directory("sub");
  doctest::WriteFile("sub/a.tpc", std::string("\x01\x01\x00\x00\x00\x00\x00", 7));
  doctest::WriteFile("short.tpc", std::string("\x02\x05\x00\x01\x02", 5));
  struct Case {
    const char* name;
    int code;
    std::string out, err;
  };
  const Case cases[] = {
      {"sub/a.tpc", 1, "Файл sub/a.tpc не найден\n", ""},
      {"../a.tpc", 1, "Файл ../a.tpc не найден\n", ""},
      {"missing.tpc", 1, "Файл missing.tpc не найден\n", ""},
      {"short.tpc", 100, "", "Runtime error 100: short.tpc\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc::ResetDocuments();
    const doctest::Ending e = EndingOf([&] {
      Load({Picture(c.name)});
      doc::ShowPictureTopic(HELP);
    });
    EXPECT_EQ(e.code, c.code);
    EXPECT_EQ(e.out, c.out);
    EXPECT_EQ(e.err, c.err);
  }
}

// Links whose rows and cells lie outside the window are drawn only as far as
// the text area goes, or not at all.
TEST_F(PictureAndLinks, HighlightsStayInTheTextArea) {
  const std::vector<docs::LinkRecord> links = {
      {0xFFF0, 1, 30000, 1, 1},  // cells far left and far right of the window
      {1, 0, 5, 0, 1},           // the row above the first
      {1, 9, 3, 9, 1},           // the last visible row
      {1, 10, 3, 10, 1},         // below it
  };
  wintest::FillBoard();
  Load({TextTopic(1, "a\r\n", links)});
  const wintest::Page before = wintest::SnapshotPage0();
  doc::LinkState& l = doc::Documents().links;
  struct Case {
    int16_t link;
    bool shown;
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}}) {
    l.currentLink = c.link;
    doc::InvertCurrentLink(HELP);
    EXPECT_EQ(l.linkShown, c.shown) << c.link;
  }
  const int left = HELP.rect.x1 + 2, right = HELP.rect.x2 - 22;
  const int top = HELP.rect.y1 + 20, bottom = HELP.rect.y2 - 2;
  const wintest::Page after = wintest::SnapshotPage0();
  int outside = 0, inverted = 0;
  for (int y = 0; y < pc::SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < pc::SCREEN_WIDTH; ++x) {
      const int bit = 0x80 >> (x % 8);
      bool differs = false;
      for (int q = 0; q < 4; ++q) {
        differs |= ((At(before, q, y, x / 8) ^ At(after, q, y, x / 8)) & bit) != 0;
      }
      const bool inside = left <= x && x <= right && top <= y && y <= bottom;
      if (differs && !inside) ++outside;
      if (differs && inside) ++inverted;
    }
  }
  EXPECT_EQ(outside, 0);
  // Link 1 across the whole row, link 3 over its one cell and the column after.
  EXPECT_EQ(inverted, (right - left + 1) * 14 + 9 * 14);
}

TEST_F(PictureAndLinks, VisibleLinksForTheScroll) {
  Load({TextTopic(1, "a\r\n", {{1, 2, 3, 2, 1}, {1, 5, 3, 5, 1}, {1, 12, 3, 12, 1}})});
  doc::LinkState& l = doc::Documents().links;
  struct Case {
    int shift;
    int16_t current;
    int16_t first, last;
  };
  const Case cases[] = {
      {0, 1, doc::CURRENT_LINK_VISIBLE, doc::CURRENT_LINK_VISIBLE},
      {0, 3, 1, 2},   // link 3 on line 12 is below the rows
      {-3, 1, 2, 3},  // lines 4..12 shown: link 1 has left at the top
      {-12, 1, 0, 0},
  };
  for (const Case& c : cases) {
    doc::ShiftLinkRows(c.shift);
    l.currentLink = c.current;
    EXPECT_EQ(doc::FirstVisibleLink(HELP), c.first) << c.shift << " " << c.current;
    EXPECT_EQ(doc::LastVisibleLink(HELP), c.last) << c.shift << " " << c.current;
    doc::ShiftLinkRows(-c.shift);
  }
}

}  // namespace
