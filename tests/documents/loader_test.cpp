// Opening a document and loading its topics: what is read where, the history
// of 30, and the ends a damaged or missing file comes to.
#include <gtest/gtest.h>

#include "documents/document_check.h"
#include "documents/document_state.h"
#include "documents/picture_topic.h"
#include "documents/text_document.h"
#include "documents/topic.h"
#include "lang/texts.h"
#include "platform/heap.h"
#include "tests/documents/document_test_support.h"

namespace {

using doctest::DataAt;
using doctest::EndingOf;
using doctest::TextTopic;

// The expected messages below spell this name out, so the two must change together.
constexpr char DOC[] = "doc.dat";

// Three topics: 7 with two links, an empty one, and 7 again at position 3.
std::vector<docs::TopicRecord> Topics() {
  // A link's numbers begin with left, top and right, and its last is the target. The first text
  // has two line ends, hence a lineCount of 2; the empty topic has 0.
  return {TextTopic(7, "one [x]\r\ntwo\r\n", {{5, 1, 9, 1, 9}, {1, 2, 4, 2, 3}}), TextTopic(9, ""),
          TextTopic(7, "the second seven\r\n")};
}

// The inherited set-up and tear-down reset the document state, so each test starts with no
// document and an empty history.
class Loader : public doctest::DocumentTest {};

TEST_F(Loader, ATopicAsTheFileHoldsIt) {
  doctest::WriteFile(DOC, docs::DocumentFileBytes(Topics()));
  // Measured before the file is opened, so that the final comparison covers the document's tables
  // as well as its topics.
  const size_t before = pc::MemAvail();
  doc::OpenDocumentFile(DOC);
  // Positions count from 1, which leaves 0 free to mean that no topic has the number.
  EXPECT_EQ(doc::FindTopic(7), 1) << "the first of two";
  EXPECT_EQ(doc::FindTopic(9), 2);
  EXPECT_EQ(doc::FindTopic(8), 0);
  doc::LoadTopic(1);
  // A reference into the shared state, not a copy: after the second load below, t shows the new
  // topic.
  const doc::Topic& t = doc::Documents().topic;
  EXPECT_EQ(t.topicKind, doc::TOPIC_TEXT);
  EXPECT_EQ(t.lineCount, 2);
  // Asserted, because the link arrays are indexed next. They count from 0, while the history's
  // entries count from 1.
  ASSERT_EQ(t.linkCount, 2);
  EXPECT_EQ(t.linkLeft[1], 1);
  EXPECT_EQ(t.linkTop[1], 2);
  EXPECT_EQ(t.linkRight[0], 9);
  EXPECT_EQ(t.linkTarget[1], 3);
  // The text keeps its CR LF pairs, and its length comes from textSize rather than from a
  // terminator.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(t.text), t.textSize), "one [x]\r\ntwo\r\n");
  const doc::TopicHistory& h = doc::Documents().history;
  EXPECT_EQ(h.depth, 1);
  EXPECT_EQ(h.entries[1].position, 1);
  // A topic with links starts on link 1; one without starts on 0, as entry 2 shows below.
  EXPECT_EQ(h.entries[1].currentLink, 1);

  // Reopening keeps the history, so the next load goes into entry 2. Topic 1 is not freed by hand
  // before topic 3 is loaded, so the memory check at the end also covers the blocks it held.
  doc::ReopenDocumentFile(DOC);
  doc::LoadTopic(3);
  EXPECT_EQ(t.linkCount, 0);
  EXPECT_EQ(h.entries[2].currentLink, 0);
  doc::FreeTopic();
  doc::CloseDocumentFile();
  EXPECT_EQ(pc::MemAvail(), before) << "every block given back";
}

TEST_F(Loader, TheHistoryKeepsTheLastThirty) {
  doctest::WriteFile(DOC, docs::DocumentFileBytes(Topics()));
  doc::OpenDocumentFile(DOC);
  const doc::TopicHistory& h = doc::Documents().history;
  for (int i = 1; i <= 31; ++i) {
    // Positions run 2, 3, 1, 2 and so on, so no topic is loaded twice in a row.
    doc::LoadTopic(static_cast<uint16_t>(i % 3 + 1));
    // Stamps the newest entry with the number of its load, which tells the entries apart
    // afterwards.
    doc::Documents().history.top().topLine = static_cast<int16_t>(i);
  }
  // Load 31 drops the oldest entry and moves the others down one: entries 1 to 30 now carry the
  // stamps 2 to 31.
  EXPECT_EQ(h.depth, 30);
  EXPECT_EQ(h.entries[1].topLine, 2) << "the first load is forgotten";
  EXPECT_EQ(h.entries[30].topLine, 31);
}

// One case: damage edits the bytes of a good file in place, position is the topic to load, and the
// rest is the expected ending. Both streams are compared in full, so an empty string means nothing
// was written there.
struct Damage {
  const char* name;
  std::function<void(std::string&)> damage;
  uint16_t position;
  int code;
  std::string out, err;
};

// Every damage a file can carry, and how loading the topic at `position` ends.
std::vector<Damage> Damages() {
  // The first topic's record starts at 2 + 7 * 3 = 23. The lambdas below capture this by value
  // because they outlive the function. A count of 65535 would need tables up to byte 458747, and
  // the offset 0xFFFFFFF0 is -16 as a signed number. The cut last byte belongs to the third
  // record, so that case loads position 3.
  const size_t record1 = DataAt(3);
  const std::string readError = "Runtime error 100: doc.dat\n";
  // A position outside 1 to 3 is the caller's mistake: exit code 1 and a message on standard
  // output, where a damaged file gives code 100 on standard error.
  const std::string badTopic = "Ошибка в задании номера Topic: doc.dat\n";
  return {
      {"tables past the end", [](std::string& b) { doctest::Put16(b, 0, 65535); }, 1, 100, "",
       readError},
      {"a file shorter than its count", [](std::string& b) { b.resize(1); }, 1, 100, "", readError},
      {"a topic offset past the end", [](std::string& b) { doctest::Put32(b, 2, 1'000'000); }, 1,
       100, "", readError},
      {"a negative topic offset", [](std::string& b) { doctest::Put32(b, 2, 0xFFFFFFF0u); }, 1, 100,
       "", readError},
      {"a link array past the end",
       [=](std::string& b) { b[record1 + 4] = static_cast<char>(250); }, 1, 100, "", readError},
      {"text past the end", [=](std::string& b) { doctest::Put16(b, record1, 60000); }, 1, 100, "",
       readError},
      {"the last record cut short", [](std::string& b) { b.pop_back(); }, 3, 100, "", readError},
      {"position 0", [](std::string&) {}, 0, 1, badTopic, ""},
      {"a position past N", [](std::string&) {}, 4, 1, badTopic, ""},
  };
}

// Each ends in the run-time read error (or, for what the caller asks, its
// own message) without reading past what was loaded.
TEST_F(Loader, DamagedAndMissingDocuments) {
  const std::string good = docs::DocumentFileBytes(Topics());
  for (const Damage& c : Damages()) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so that damages do not add up.
    std::string bytes = good;
    c.damage(bytes);
    doctest::WriteFile(DOC, bytes);
    // The case before ended in an exception partway through, so whatever it had open or loaded is
    // dropped first.
    doc::ResetDocuments();
    // Opening is inside the lambda too, since some damages can already end the program there. A
    // run that simply returns gives code -1 and fails the comparison.
    const doctest::Ending e = EndingOf([&] {
      doc::OpenDocumentFile(DOC);
      doc::LoadTopic(c.position);
    });
    EXPECT_EQ(e.code, c.code);
    EXPECT_EQ(e.out, c.out);
    EXPECT_EQ(e.err, c.err);
  }
  const doctest::Ending missing = EndingOf([] { doc::OpenDocumentFile("none.dat"); });
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.out, "Ошибка в задании имени файла: none.dat\n");
}

// Start-up's check finds every damage loading a topic would trip on, and
// the picture files, before anything is loaded: the heap stays as it was.
TEST_F(Loader, TheStartUpCheckFindsEachDamageFirst) {
  using lang::FileProblem;
  const std::string good = docs::DocumentFileBytes(Topics());
  // The first figure is handed to the check as the memory it may count on; the second is compared
  // at the end to show that the checks took nothing.
  const size_t memory = pc::MaxAvail(), free = pc::MemAvail();
  for (const Damage& c : Damages()) {
    if (c.code == 1) continue;  // a position the caller asks for, not the file
    SCOPED_TRACE(c.name);
    std::string bytes = good;
    c.damage(bytes);
    doctest::WriteFile(DOC, bytes);
    const auto fault = doc::CheckDocument(DOC, memory);
    // Asserted, since the lines below look inside the result; an empty result means that no fault
    // was found.
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->problem, FileProblem::Damaged);
    EXPECT_EQ(fault->file, DOC);
  }
  doctest::WriteFile(DOC, good);
  EXPECT_FALSE(doc::CheckDocument(DOC, memory));
  EXPECT_EQ(doc::CheckDocument("none.dat", memory)->problem, FileProblem::NotFound);
  // Three topics need 7 * 3 = 21 bytes of tables, and the limit given is 20, one too few.
  EXPECT_EQ(doc::CheckDocument(DOC, 7 * 3 - 1)->problem, FileProblem::NoMemory)
      << "tables larger than memory";

  docs::TopicRecord picture = TextTopic(1, "");
  picture.kind = doc::TOPIC_PICTURE;
  picture.text = "  p.tpc\r\n";
  // The picture stands second, behind a good text topic, so the check has to go through the whole
  // document to find it.
  doctest::WriteFile(DOC, docs::DocumentFileBytes({TextTopic(2, "x\r\n"), picture}));
  const auto fault = doc::CheckDocument(DOC, memory);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->problem, FileProblem::NotFound);
  // The fault names the picture's file, not the document that refers to it.
  EXPECT_EQ(fault->file, "p.tpc");
  // The length 3 is given because the header contains a zero byte, where a plain C string would
  // end. Ten bytes in all are one too few; the eleven written next pass.
  doctest::WriteFile("p.tpc", std::string("\x02\x01\x00", 3) + std::string(7, 'x'));
  EXPECT_EQ(doc::CheckDocument(DOC, memory)->problem, FileProblem::Damaged) << "a byte short";
  doctest::WriteFile("p.tpc", std::string("\x02\x01\x00", 3) + std::string(8, 'x'));
  EXPECT_FALSE(doc::CheckDocument(DOC, memory));
  // A name with a path is blamed on the document that contains it.
  picture.text = " ../p.tpc\r\n";
  doctest::WriteFile(DOC, docs::DocumentFileBytes({picture}));
  EXPECT_EQ(doc::CheckDocument(DOC, memory)->file, DOC) << "a path in the name";
  EXPECT_EQ(pc::MemAvail(), free);
}

TEST_F(Loader, TooLittleMemoryForATopic) {
  doctest::WriteFile(DOC, docs::DocumentFileBytes(Topics()));
  doc::OpenDocumentFile(DOC);
  // All but 2048 bytes taken: the read buffer does not fit.
  pc::GetMem(pc::MaxAvail() - 2048);
  // The document was opened while there was still room, so it is loading the topic that runs out.
  const doctest::Ending e = EndingOf([] { doc::LoadTopic(1); });
  EXPECT_EQ(e.code, 1);
  EXPECT_EQ(e.out, "Не хватает памяти для файла doc.dat\n");
}

TEST_F(Loader, PictureFileNames) {
  struct Case {
    std::string text;
    std::string name;
    bool plain;
  };
  // The first byte is dropped whatever it is, then blanks are skipped, and the name ends before
  // the line end: "x   screen.tpc" gives "screen.tpc".
  const Case cases[] = {
      {" screen.tpc\r\n", "screen.tpc", true},
      {"x   screen.tpc\r\n", "screen.tpc", true},
      {"screen.tpc\n", "creen.tpc", true},  // the first byte is never part of it
      {" sub/screen.tpc\r\n", "sub/screen.tpc", false},
      {" ..\\screen.tpc\r\n", "..\\screen.tpc", false},
      {" ..\r\n", "..", false},
      {" \r\n", "", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(doc::PictureFileName(c.text), c.name) << c.text;
    // PictureFileName returns paths unchanged; PlainFileName is what turns them down, along with
    // ".." and the empty name.
    EXPECT_EQ(doc::PlainFileName(doc::PictureFileName(c.text)), c.plain) << c.text;
  }
}

}  // namespace
