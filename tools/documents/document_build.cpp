/*
 * Turns parsed topics into records in which topic N sits at index N - 1. An index of numbers and
 * names is built first, so links may point forward to topics defined later; each topic is then
 * converted by its kind, with its links resolved through that index. Errors are collected rather
 * than stopping the work, so one run reports many, and a single error makes the whole result
 * empty. A separate check works on finished records alone.
 */
#include "tools/documents/document_build.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "tools/documents/document_markup.h"

namespace docs {
namespace {

// Where every number and name is defined; the first definition wins.
struct TopicIndex {
  // Both maps point into the caller's vector, which must stay unchanged while the index is in use.
  // The order of byNumber also gives BuildDocument the highest number.
  std::map<int, const SourceTopic*> byNumber;
  std::map<std::string, const SourceTopic*> byName;

  // A target of digits only is taken as a number and never tried as a name, so a topic named "12"
  // can't be reached by that name. Leading zeros don't matter: "007" finds topic 7.
  std::optional<int> Lookup(std::string_view target) const {
    if (target.find_first_not_of("0123456789") == std::string_view::npos) {
      int n = 0;
      for (char c : target) {
        n = n * 10 + (c - '0');
        // Leaving inside the loop keeps a long run of digits from overflowing n.
        if (n > MAX_TOPIC_NUMBER) return std::nullopt;
      }
      if (byNumber.count(n)) return n;
      return std::nullopt;
    }
    auto it = byName.find(std::string(target));
    if (it == byName.end()) return std::nullopt;
    return it->second->number;
  }
};

TopicIndex IndexTopics(const std::vector<SourceTopic>& topics, Diagnostics& errors) {
  TopicIndex index;
  for (const SourceTopic& t : topics) {
    // emplace leaves an existing entry alone and returns it, which lets the message name the place
    // of the first definition.
    auto [it, fresh] = index.byNumber.emplace(t.number, &t);
    if (!fresh) {
      errors.Add(t.at, "topic " + std::to_string(t.number) + " already defined at " +
                           Where(it->second->at));
    }
    if (t.name.empty()) continue;
    auto [named, freshName] = index.byName.emplace(t.name, &t);
    if (!freshName) {
      errors.Add(t.at, "topic name '" + t.name + "' already used at " + Where(named->second->at));
    }
  }
  return index;
}

// A line whose markup fails is left out and not counted, so the record may be incomplete. That
// does no harm, because its error makes BuildDocument discard all records.
TopicRecord TextTopic(const SourceTopic& t, const TopicIndex& index, int width,
                      Diagnostics& errors) {
  TopicRecord r{uint16_t(t.number), KIND_TEXT, 0, {}, {}};
  const TargetLookup lookup = [&](std::string_view target) { return index.Lookup(target); };
  bool tooMany = false, tooLong = false;
  for (const SourceLine& line : t.lines) {
    MarkedLine m;
    std::string error;
    if (!MarkUpLine(line.text, lookup, m, error)) {
      errors.Add(line.at, error);
      continue;
    }
    if (m.cells > width) {
      errors.Add(line.at, "line of " + std::to_string(m.cells) +
                              " visible cells; the window shows " + std::to_string(width));
    }
    // The 2 is the CR LF added below: 253 bytes of marked text just fit, 254 do not.
    if (m.bytes.size() + 2 > MAX_LINE_BYTES) {
      errors.Add(line.at, "line of " + std::to_string(m.bytes.size() + 2) +
                              " bytes with its markup and CR LF; at most " +
                              std::to_string(MAX_LINE_BYTES));
    }
    // Counted before the links are stored, because they use it as their 1-based row.
    ++r.lineCount;
    for (const LineLink& l : m.links) {
      // Tested before the push, so the error falls on the line of the first link over the limit.
      // The flag keeps later links from repeating it.
      if (r.links.size() == MAX_LINKS && !tooMany) {
        errors.Add(line.at, "more than " + std::to_string(MAX_LINKS) + " links in topic " +
                                std::to_string(t.number));
        tooMany = true;
      }
      // The link's rectangle runs from the left edge of its first cell to
      // the left edge of linkRight - 1, so linkRight is one past the cell
      // after the label: the highlight then covers the whole last glyph.
      r.links.push_back({uint16_t(l.firstCell), r.lineCount, uint16_t(l.lastCell + 2), r.lineCount,
                         uint16_t(l.target)});
    }
    r.text += m.bytes + "\r\n";
    if (r.text.size() > MAX_TEXT_SIZE && !tooLong) {
      errors.Add(line.at, "topic " + std::to_string(t.number) + " has more than " +
                              std::to_string(MAX_TEXT_SIZE) + " bytes of text");
      tooLong = true;
    }
  }
  return r;
}

TopicRecord PictureTopic(const SourceTopic& t, const TopicIndex& index, Diagnostics& errors) {
  // The first byte of the text is not part of the name.
  TopicRecord r{uint16_t(t.number), KIND_PICTURE, 1, {}, " " + t.pictureFile + "\r\n"};
  // Index MAX_LINKS is the first link too many, and the size test ensures that it exists.
  if (t.links.size() > MAX_LINKS) {
    errors.Add(t.links[MAX_LINKS].at, "more than " + std::to_string(MAX_LINKS) +
                                          " links in topic " + std::to_string(t.number));
  }
  for (const PictureLink& l : t.links) {
    const std::optional<int> target = index.Lookup(l.target);
    if (!target) {
      errors.Add(l.at, "link to an unknown topic '" + l.target + "'");
      continue;
    }
    r.links.push_back(
        {uint16_t(l.x1), uint16_t(l.y1), uint16_t(l.x2), uint16_t(l.y2), uint16_t(*target)});
  }
  return r;
}

}  // namespace

std::vector<TopicRecord> BuildDocument(const std::vector<SourceTopic>& topics, int width,
                                       Diagnostics& errors) {
  const TopicIndex index = IndexTopics(topics, errors);
  // The highest number sets the length, not how many topics there are: topics 1 and 4 give four
  // records, with 2 and 3 left as empty text.
  const int count = index.byNumber.empty() ? 0 : index.byNumber.rbegin()->first;
  std::vector<TopicRecord> records(static_cast<size_t>(count));
  for (int p = 1; p <= count; ++p) records[size_t(p - 1)] = {uint16_t(p), KIND_TEXT, 0, {}, {}};
  // Goes by topic number, so errors come in that order rather than in source order. Numbers must
  // start at 1, since number - 1 is the index.
  for (const auto& [number, t] : index.byNumber) {
    records[size_t(number - 1)] = t->kind == KIND_PICTURE ? PictureTopic(*t, index, errors)
                                                          : TextTopic(*t, index, width, errors);
  }
  // Errors already in the list before the call also empty the result.
  if (!errors.Empty()) return {};
  return records;
}

// Needs only the records, so it can also check a document read back from its file. Empty topics
// that fill gaps count as present here, whereas BuildDocument refuses links to them.
bool LinksReachTopics(const std::vector<TopicRecord>& topics, std::string& error) {
  std::set<int> numbers;
  for (const TopicRecord& t : topics) numbers.insert(t.number);
  for (const TopicRecord& t : topics) {
    for (const LinkRecord& l : t.links) {
      if (!numbers.count(l.target)) {
        error = "topic " + std::to_string(t.number) + " links to topic " +
                std::to_string(l.target) + ", which the document lacks";
        return false;
      }
    }
  }
  return true;
}

}  // namespace docs
