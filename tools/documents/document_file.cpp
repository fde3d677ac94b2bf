/*
 * Turns a list of topics into the bytes of a compiled document and back. The writer builds the
 * topic records in a buffer of their own, noting where each starts, and puts the tables in front
 * once those offsets are known. The reader walks the same tables, then jumps to each record by its
 * offset. Its bounds checks sit in one cursor whose failure flag stays set, so the result is
 * judged once, at the end.
 */
#include "tools/documents/document_file.h"

namespace docs {
namespace {

void Put16(std::string& out, unsigned v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Reads little-endian values from the front, remembering when it ran out.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Seek(size_t at) {
    if (at > bytes_.size()) return ok_ = false;
    pos_ = at;
    return true;
  }
  // Past the end this gives 0 and leaves the position alone, so callers can read on and ask Ok()
  // later.
  uint32_t Get(int size) {
    if (pos_ + size_t(size) > bytes_.size()) {
      ok_ = false;
      return 0;
    }
    uint32_t v = 0;
    for (int i = 0; i < size; ++i) v |= uint32_t(uint8_t(bytes_[pos_ + size_t(i)])) << (8 * i);
    pos_ += size_t(size);
    return v;
  }
  std::string Take(size_t n) {
    if (pos_ + n > bytes_.size()) {
      ok_ = false;
      return {};
    }
    std::string s(bytes_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  bool Ok() const { return ok_; }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace

std::string DocumentFileBytes(const std::vector<TopicRecord>& topics) {
  std::string records;
  std::vector<uint32_t> offsets;
  for (const TopicRecord& t : topics) {
    // Counted from the first record, not from the start of the file.
    offsets.push_back(uint32_t(records.size()));
    Put16(records, unsigned(t.text.size()));
    Put16(records, t.lineCount);
    records += char(t.links.size());
    // Column by column: the left edges of all links, then all the tops, and so on.
    for (uint16_t LinkRecord::*field : {&LinkRecord::left, &LinkRecord::top, &LinkRecord::right,
                                        &LinkRecord::bottom, &LinkRecord::target}) {
      for (const LinkRecord& l : t.links) Put16(records, l.*field);
    }
    records += t.text;
  }
  std::string out;
  Put16(out, unsigned(topics.size()));
  for (uint32_t o : offsets) Put32(out, o);
  for (const TopicRecord& t : topics) Put16(out, t.number);
  for (const TopicRecord& t : topics) out += char(t.kind);
  return out + records;
}

bool ReadDocumentFile(std::string_view bytes, std::vector<TopicRecord>& topics,
                      std::string& error) {
  Reader in(bytes);
  const size_t n = in.Get(2);
  std::vector<uint32_t> offsets(n);
  for (uint32_t& o : offsets) o = in.Get(4);
  topics.assign(n, TopicRecord{});
  for (TopicRecord& t : topics) t.number = uint16_t(in.Get(2));
  for (TopicRecord& t : topics) t.kind = uint8_t(in.Get(1));
  // The count takes 2 bytes, and each topic 4 for its offset, 2 for its number and 1 for its kind:
  // with 3 topics the records begin at byte 23.
  const size_t data = 2 + 7 * n;
  for (size_t p = 0; p < n && in.Ok(); ++p) {
    TopicRecord& t = topics[p];
    if (!in.Seek(data + offsets[p])) break;
    const size_t textSize = in.Get(2);
    t.lineCount = uint16_t(in.Get(2));
    t.links.resize(in.Get(1));
    for (uint16_t LinkRecord::*field : {&LinkRecord::left, &LinkRecord::top, &LinkRecord::right,
                                        &LinkRecord::bottom, &LinkRecord::target}) {
      for (LinkRecord& l : t.links) l.*field = uint16_t(in.Get(2));
    }
    t.text = in.Take(textSize);
  }
  if (!in.Ok()) {
    error = "the document ends inside its tables or a topic record";
    return false;
  }
  return true;
}

std::string PictureFileName(std::string_view text) {
  if (text.empty()) return {};
  text.remove_prefix(1);
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  // Without a line end find_first_of gives npos, and the rest is taken whole.
  return std::string(text.substr(0, text.find_first_of("\r\n")));
}

}  // namespace docs
