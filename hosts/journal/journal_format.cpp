#include "hosts/journal/journal_format.h"

#include <array>
#include <charconv>

namespace host {
namespace {

inline constexpr uint32_t HUNDREDTHS_PER_DAY = 24u * 360000u;
inline constexpr int MAX_POINTER = 4095;
inline constexpr size_t SEAL_SIZE = 10;  // " #" and eight hex digits

constexpr std::array<uint32_t, 256> CrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> CRC_TABLE = CrcTable();

std::string Hex8(uint32_t v) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string s(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) s[i] = DIGITS[v & 15];
  return s;
}

std::string MagicLine(int format) {
  return std::string(JOURNAL_MAGIC) + " " + std::to_string(format);
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsVersionChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
         c == '+' || c == '~' || c == '-';
}

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// A plain decimal number (no sign, at most ten digits) not above `max`.
bool Number(std::string_view text, uint64_t max, uint64_t& value) {
  if (text.empty() || text.size() > 10) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value <= max;
}

// Numbers separated by commas, each not above its limit.
template <size_t N>
bool Numbers(std::string_view text, const std::array<uint64_t, N>& max, std::array<int, N>& out) {
  for (size_t i = 0; i < N; ++i) {
    const size_t comma = i + 1 < N ? text.find(',') : std::string_view::npos;
    if (i + 1 < N && comma == std::string_view::npos) return false;
    uint64_t v = 0;
    if (!Number(text.substr(0, comma), max[i], v)) return false;
    out[i] = static_cast<int>(v);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return true;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  for (;;) {
    const size_t space = line.find(' ', at);
    words.push_back(line.substr(at, space - at));
    if (space == std::string_view::npos) return words;
    at = space + 1;
  }
}

// The line without its seal, when the seal matches the chain.
bool Unseal(std::string_view line, uint32_t& chain, std::string_view& body) {
  if (line.size() < SEAL_SIZE || line[line.size() - SEAL_SIZE] != ' ' ||
      line[line.size() - SEAL_SIZE + 1] != '#') {
    return false;
  }
  const std::string_view hex = line.substr(line.size() - 8);
  for (char c : hex) {
    if (!IsHex(c)) return false;
  }
  body = line.substr(0, line.size() - SEAL_SIZE);
  const uint32_t crc = Crc32(body, chain);
  if (Hex8(crc) != hex) return false;
  chain = crc;
  return true;
}

bool Flag(std::string_view v, bool& out) {
  if (v != "0" && v != "1") return false;
  out = v == "1";
  return true;
}

bool ParseStart(std::string_view body, StartFacts& start) {
  const std::vector<std::string_view> words = Words(body);
  if (words.empty() || words[0] != "start") return false;
  bool version = false, data = false, heap = false, mouse = false, language = false, resume = false,
       started = false;
  for (size_t i = 1; i < words.size(); ++i) {
    const size_t eq = words[i].find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view key = words[i].substr(0, eq), v = words[i].substr(eq + 1);
    bool* seen = nullptr;
    bool ok = false;
    if (key == "version") {
      seen = &version;
      ok = !v.empty() && v.size() <= JOURNAL_MAX_NAME;
      for (char c : v) ok = ok && IsVersionChar(c);
      if (ok) start.version = std::string(v);
    } else if (key == "data") {
      seen = &data;
      ok = v.size() == 16;
      for (char c : v) ok = ok && IsHex(c);
      if (ok) start.dataSet = std::string(v);
    } else if (key == "heap") {
      seen = &heap;
      ok = Number(v, UINT32_MAX, start.heapBytes) && start.heapBytes > 0;
    } else if (key == "mouse") {
      seen = &mouse;
      ok = Flag(v, start.mouse);
    } else if (key == "lang") {
      seen = &language;
      ok = v.size() >= 2 && v.size() <= 8;
      for (char c : v) ok = ok && c >= 'a' && c <= 'z';
      if (ok) start.language = std::string(v);
    } else if (key == "resume") {
      seen = &resume;
      ok = Flag(v, start.askedResume);
    } else if (key == "started") {
      seen = &started;
      ok = IsJournalDateTime(v);
      if (ok) start.started = std::string(v);
    }
    if (!seen || *seen || !ok) return false;
    *seen = true;
  }
  return version && data && heap && mouse && language && resume && started;
}

bool ParseItem(std::string_view item, uint32_t& clock, JournalRecord& r) {
  if (item.size() < 2) return false;
  const std::string_view rest = item.substr(1);
  const bool callAllowed = r.inputs.empty();
  uint64_t v = 0;
  JournalInput in;
  switch (item[0]) {
    case 't':
      if (!callAllowed || !Number(rest, HUNDREDTHS_PER_DAY - 1, v)) return false;
      clock = static_cast<uint32_t>((clock + v) % HUNDREDTHS_PER_DAY);
      r.calls.push_back({false, clock});
      return true;
    case 'd':
      if (!callAllowed || !Number(rest, UINT32_MAX, v)) return false;
      r.calls.push_back({true, static_cast<uint32_t>(v)});
      return true;
    case 'k': {
      std::array<int, 3> n{};
      if (!Numbers<3>(rest, {255, 255, 255}, n)) return false;
      in = {JournalInputKind::Key, n[0], n[1], n[2]};
      break;
    }
    case 'f':
      if (!Number(rest, 255, v)) return false;
      in = {JournalInputKind::Flags, static_cast<int>(v)};
      break;
    case 'm': {
      std::array<int, 2> n{};
      if (!Numbers<2>(rest, {MAX_POINTER, MAX_POINTER}, n)) return false;
      in = {JournalInputKind::Move, n[0], n[1]};
      break;
    }
    case 'p':
    case 'r':
      if (!Number(rest, 1, v)) return false;
      in = {JournalInputKind::Button, static_cast<int>(v), item[0] == 'p'};
      break;
    default:
      return false;
  }
  r.inputs.push_back(in);
  return true;
}

bool ParseRecord(std::string_view body, bool first, uint32_t& clock, JournalRecord& r) {
  const std::vector<std::string_view> words = Words(body);
  if (words.size() < 2) return false;
  uint64_t gap = 0;
  if (!Number(words[0], JOURNAL_MAX_GAP, gap)) return false;
  r.gap = static_cast<uint32_t>(gap);
  if (first && r.gap == 0) return false;
  const std::string_view name = words[1];
  if (name.empty() || name.size() > JOURNAL_MAX_NAME) return false;
  for (char c : name) {
    if (!IsNameChar(c)) return false;
  }
  r.waitPoint = std::string(name);
  uint32_t readClock = clock;
  for (size_t i = 2; i < words.size(); ++i) {
    if (!ParseItem(words[i], readClock, r)) return false;
  }
  // A record whose calls all happened at an earlier wait point is no record.
  if (r.gap == 0 && !r.calls.empty()) return false;
  clock = readClock;
  return true;
}

std::string Item(char letter, std::initializer_list<int> numbers) {
  std::string s(1, letter);
  bool first = true;
  for (int n : numbers) {
    if (!first) s += ',';
    s += std::to_string(n);
    first = false;
  }
  return s;
}

JournalRead Fault(JournalFault fault, std::string problem) {
  JournalRead read;
  read.fault = fault;
  read.problem = std::move(problem);
  return read;
}

}  // namespace

bool IsJournalDateTime(std::string_view s) {
  static constexpr std::string_view SHAPE = "dddd-dd-ddTdd:dd:dd";
  if (s.size() != SHAPE.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (SHAPE[i] == 'd' ? s[i] < '0' || s[i] > '9' : s[i] != SHAPE[i]) return false;
  }
  return true;
}

uint32_t Crc32(std::string_view bytes, uint32_t crc) {
  crc = ~crc;
  for (unsigned char b : bytes) crc = CRC_TABLE[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::string JournalWriter::Seal(std::string line) {
  chain_ = Crc32(line, chain_);
  return line + " #" + Hex8(chain_) + "\n";
}

std::string JournalWriter::Header(const StartFacts& s) {
  const std::string magic = MagicLine(JOURNAL_FORMAT);
  chain_ = Crc32(magic);
  lastClock_ = 0;
  return magic + "\n" +
         Seal("start version=" + s.version + " data=" + s.dataSet +
              " heap=" + std::to_string(s.heapBytes) + " mouse=" + (s.mouse ? "1" : "0") +
              " lang=" + s.language + " resume=" + (s.askedResume ? "1" : "0") +
              " started=" + s.started);
}

std::string JournalWriter::Record(const JournalRecord& r) {
  std::string line = std::to_string(r.gap) + " " + r.waitPoint;
  for (const JournalCall& c : r.calls) {
    if (c.delay) {
      line += " d" + std::to_string(c.value);
    } else {
      line +=
          " t" + std::to_string((c.value + HUNDREDTHS_PER_DAY - lastClock_) % HUNDREDTHS_PER_DAY);
      lastClock_ = c.value;
    }
  }
  for (const JournalInput& in : r.inputs) {
    line += ' ';
    switch (in.kind) {
      case JournalInputKind::Key:
        line += Item('k', {in.a, in.b, in.c});
        break;
      case JournalInputKind::Flags:
        line += Item('f', {in.a});
        break;
      case JournalInputKind::Move:
        line += Item('m', {in.a, in.b});
        break;
      case JournalInputKind::Button:
        line += Item(in.b ? 'p' : 'r', {in.a});
        break;
    }
  }
  return Seal(std::move(line));
}

std::string FormatJournal(const Journal& journal, JournalWriter* writer) {
  JournalWriter own;
  JournalWriter& w = writer ? *writer : own;
  std::string text = w.Header(journal.start);
  for (const JournalRecord& r : journal.records) text += w.Record(r);
  return text;
}

JournalRead ReadJournal(std::string_view text) {
  if (text.empty()) return Fault(JournalFault::Damaged, "it is empty");
  const size_t magicEnd = text.find('\n');
  const std::string_view magic = text.substr(0, magicEnd);
  const std::string prefix = std::string(JOURNAL_MAGIC) + " ";
  if (magic.substr(0, prefix.size()) != prefix) {
    return Fault(JournalFault::Foreign, "it is not a bourse journal");
  }
  uint64_t format = 0;
  if (!Number(magic.substr(prefix.size()), UINT32_MAX, format) || format == 0) {
    return Fault(JournalFault::Damaged, "its first line is damaged");
  }
  if (format > JOURNAL_FORMAT) {
    return Fault(JournalFault::FutureVersion, "it is of a later format (" + std::to_string(format) +
                                                  ") than this bourse reads (" +
                                                  std::to_string(JOURNAL_FORMAT) + ")");
  }
  if (magicEnd == std::string_view::npos) {
    return Fault(JournalFault::Damaged, "it was cut short before its start facts");
  }
  uint32_t chain = Crc32(magic);

  JournalRead read;
  size_t at = magicEnd + 1;
  const size_t startEnd = text.find('\n', at);
  std::string_view body;
  if (startEnd == std::string_view::npos || startEnd - at > JOURNAL_MAX_LINE ||
      !Unseal(text.substr(at, startEnd - at), chain, body) ||
      !ParseStart(body, read.journal.start)) {
    return Fault(JournalFault::Damaged, "its start facts are damaged");
  }
  at = startEnd + 1;
  uint32_t clock = 0;
  int lineNumber = 3;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    const bool whole = end != std::string_view::npos;
    const std::string_view line = text.substr(at, whole ? end - at : std::string_view::npos);
    JournalRecord record;
    const bool good = whole && line.size() <= JOURNAL_MAX_LINE && Unseal(line, chain, body) &&
                      ParseRecord(body, read.journal.records.empty(), clock, record);
    if (!good) {
      // Nothing whole after it: a write broken off.
      const size_t next = whole ? end + 1 : text.size();
      if (next >= text.size() || text.find('\n', next) == std::string_view::npos) {
        read.tornTail = true;
        return read;
      }
      return Fault(JournalFault::Damaged,
                   "line " + std::to_string(lineNumber) + " is damaged and more follows it");
    }
    read.journal.records.push_back(std::move(record));
    at = end + 1;
    ++lineNumber;
  }
  return read;
}

}  // namespace host
