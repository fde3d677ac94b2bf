// Writes a CHR stroked font (the graphics library's stroked-font file) from a
// readable stroke source (data/strokes/*.txt):
//
//   chr_writer SOURCE OUT
//
// Source lines: "name XXXX" (4 characters), "description TEXT", "top N",
// "baseline N", "bottom N", then glyphs of consecutive codes, each
// "glyph XX ADVANCE [character]" (hex code) followed by its strokes, one
// indented line each: "x,y x,y ..." is a move to the first point and lines
// through the rest. Font units, y up; coordinates are 7-bit signed.
// Blank lines and lines starting with '#' are comments.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/compilers/fail.h"

namespace {

// Seven bits is all PutCommand keeps of a coordinate, since bit 7 of each byte carries the op. A
// value outside this range would wrap silently: 64 would read back as -64.
constexpr int COORD_MIN = -64;
constexpr int COORD_MAX = 63;
constexpr size_t DESCRIPTION_LIMIT = 256;  // readers look for 1Ah this far
constexpr uint8_t DESCRIPTION_END = 0x1A;
constexpr size_t STROKE_HEADER_SIZE = 16;

struct Point {
  int x = 0, y = 0;
};

struct Glyph {
  int advance = 0;
  std::vector<std::vector<Point>> strokes;
};

// Codes are not stored per glyph: glyphs[i] has code first + i, which Parse guarantees by refusing
// gaps. first stays -1 until a glyph is read.
struct StrokeFont {
  std::string name;
  std::string description;
  int top = 0, baseline = 0, bottom = 0;
  int first = -1;
  std::vector<Glyph> glyphs;
};

using compilers::Fail;

bool InCoordRange(int v) {
  return COORD_MIN <= v && v <= COORD_MAX;
}

// The whole word must be used up: "3,-5" gives x 3, y -5, while "3,5x" leaves the x unread and
// fails. Parse splits at white space, so a point can't have a space after its comma.
Point ParsePoint(const std::string& word, const std::string& where) {
  Point p;
  char comma = 0;
  std::istringstream in(word);
  if (!(in >> p.x >> comma >> p.y) || comma != ',' || in.peek() != EOF)
    Fail(where, "bad point '" + word + "'");
  if (!InCoordRange(p.x) || !InCoordRange(p.y)) Fail(where, "point '" + word + "' outside -64..63");
  return p;
}

int ParseSigned(std::istringstream& words, const std::string& where) {
  int v = 0;
  if (!(words >> v) || !InCoordRange(v)) Fail(where, "expected a number in -64..63");
  return v;
}

StrokeFont Parse(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, "cannot open");
  StrokeFont font;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // A source with CR LF endings keeps its CR after getline. Left in, it would enter the
    // description and make a blank line look like an unknown one.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = path + ":" + std::to_string(lineNo);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    // Indentation alone marks a stroke, and it joins the glyph read last, so the order of the
    // source lines matters.
    if (line[0] == ' ' || line[0] == '\t') {
      if (font.glyphs.empty()) Fail(where, "stroke before the first glyph");
      std::vector<Point> stroke;
      std::string word;
      while (words >> word) stroke.push_back(ParsePoint(word, where));
      // The first point only moves the pen, so a stroke of one point would draw nothing.
      if (stroke.size() < 2) Fail(where, "a stroke needs two points");
      font.glyphs.back().strokes.push_back(std::move(stroke));
      continue;
    }
    std::string key;
    words >> key;
    if (key == "name") {
      words >> font.name;
      if (font.name.size() != 4) Fail(where, "the name has 4 characters");
    } else if (key == "description") {
      std::getline(words >> std::ws, font.description);
    } else if (key == "top") {
      font.top = ParseSigned(words, where);
    } else if (key == "baseline") {
      font.baseline = ParseSigned(words, where);
    } else if (key == "bottom") {
      font.bottom = ParseSigned(words, where);
    } else if (key == "glyph") {
      std::string hex;
      Glyph g;
      words >> hex;
      // The code stays -1 when stoi throws, and goes back to -1 when it stops early: "41" gives
      // 65, but "4G" stops after one digit and is refused below.
      int code = -1;
      try {
        size_t used = 0;
        code = std::stoi(hex, &used, 16);
        if (used != hex.size()) code = -1;
      } catch (const std::exception&) {
      }
      if (code < 0 || code > 255) Fail(where, "bad glyph code");
      if (font.first < 0) font.first = code;
      // With first 20h and three glyphs stored, only 23h is accepted. The first glyph passes
      // because first was just set from it.
      if (code != font.first + int(font.glyphs.size()))
        Fail(where, "glyph codes must follow each other");
      if (!(words >> g.advance) || g.advance < 0 || g.advance > 255)
        Fail(where, "expected an advance in 0..255");
      font.glyphs.push_back(std::move(g));
    } else {
      Fail(where, "unknown line");
    }
  }
  if (font.name.empty()) Fail(path, "no name");
  if (font.glyphs.empty()) Fail(path, "no glyphs");
  return font;
}

// Keeps the low byte, so a negative metric is stored in two's complement: -7 becomes F9h.
void Put8(std::vector<uint8_t>& out, int v) {
  out.push_back(uint8_t(v));
}
void Put16(std::vector<uint8_t>& out, size_t v) {
  out.push_back(uint8_t(v & 0xFF));
  out.push_back(uint8_t((v >> 8) & 0xFF));
}
// Fills in a 16-bit field, low byte first, that was reserved earlier; both bytes must already
// exist in `out`.
void Set16(std::vector<uint8_t>& out, size_t at, size_t v) {
  out[at] = uint8_t(v & 0xFF);
  out[at + 1] = uint8_t((v >> 8) & 0xFF);
}

// One stroke command: op bits in bit 7 of each byte, 7-bit signed x and y.
void PutCommand(std::vector<uint8_t>& out, bool op1, bool op2, Point p) {
  // The point (5, -3) becomes 85h 7Dh as a move and 85h FDh as a line: the mask cuts -3 to 7Dh,
  // and op2 sets the top bit.
  out.push_back(uint8_t((op1 ? 0x80 : 0) | (p.x & 0x7F)));
  out.push_back(uint8_t((op2 ? 0x80 : 0) | (p.y & 0x7F)));
}

// Builds a 16-byte header, n two-byte stroke offsets, n advance bytes, then the strokes. The
// header must stay STROKE_HEADER_SIZE bytes long, as the strokes' position is computed from it.
std::vector<uint8_t> StrokeData(const StrokeFont& font) {
  const size_t n = font.glyphs.size();
  std::vector<uint8_t> data;
  Put8(data, '+');
  Put16(data, n);
  Put8(data, 0);
  Put8(data, font.first);
  // Where the strokes begin, counted from the '+': each glyph takes 3 bytes before them, two for
  // its offset and one for its advance. Ten glyphs give 16 + 30 = 46.
  Put16(data, STROKE_HEADER_SIZE + 3 * n);
  Put8(data, 0);  // scan flag
  Put8(data, font.top);
  Put8(data, font.baseline);
  Put8(data, font.bottom);
  for (char c : font.name) Put8(data, c);
  Put8(data, 0);
  const size_t offsetsAt = data.size();
  // Reserved now and filled in the loop, since a glyph's offset is known only once the strokes
  // before it are written.
  data.resize(data.size() + 2 * n);
  for (const Glyph& g : font.glyphs) Put8(data, g.advance);
  const size_t strokesAt = data.size();
  for (size_t i = 0; i < n; ++i) {
    // Counted from the first stroke byte, not from the '+'. If glyph 0 has one stroke of two
    // points, it takes 4 bytes and a 2-byte end mark, so glyph 1 starts at 6.
    const size_t offset = data.size() - strokesAt;
    if (offset > 0xFFFF) Fail(font.name, "stroke definitions longer than 64 KiB");
    Set16(data, offsetsAt + 2 * i, offset);
    for (const auto& stroke : font.glyphs[i].strokes) {
      PutCommand(data, true, false, stroke[0]);
      for (size_t k = 1; k < stroke.size(); ++k) PutCommand(data, true, true, stroke[k]);
    }
    // A command with both op bits clear ends the glyph. A glyph without strokes, such as a space,
    // consists of this alone.
    PutCommand(data, false, false, Point{});
  }
  return data;
}

std::vector<uint8_t> FontFile(const StrokeFont& font) {
  std::vector<uint8_t> file = {'P', 'K', 8, 8, 'B', 'G', 'I', ' '};
  file.insert(file.end(), font.description.begin(), font.description.end());
  Put8(file, DESCRIPTION_END);
  // The size includes the 8 signature bytes and the end mark, which leaves 247 bytes for the
  // description.
  if (file.size() > DESCRIPTION_LIMIT) Fail(font.name, "description too long");
  const size_t headerSizeAt = file.size();
  Put16(file, 0);
  for (char c : font.name) Put8(file, c);
  const size_t dataSizeAt = file.size();
  Put16(file, 0);
  Put8(file, 1);  // font version 1.0
  Put8(file, 0);
  Put8(file, 1);  // readable by library version 1.0 on
  Put8(file, 0);
  // Rounds up to a multiple of 16, with 128 as the least. A 120-byte description makes 141 bytes
  // here, giving a header of 144.
  const size_t headerSize = std::max<size_t>(0x80, (file.size() + 15) / 16 * 16);
  file.resize(headerSize, 0);
  const std::vector<uint8_t> data = StrokeData(font);
  // The size field has 16 bits. The offset check in StrokeData sees only where glyphs start, so a
  // long last glyph is caught here.
  if (data.size() > 0xFFFF) Fail(font.name, "font data longer than 64 KiB");
  Set16(file, headerSizeAt, headerSize);
  Set16(file, dataSizeAt, data.size());
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

}  // namespace

// The output is opened only after parsing and building succeed, so a bad source leaves an existing
// file untouched.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: chr_writer SOURCE OUT\n";
    return 2;
  }
  const std::vector<uint8_t> bytes = FontFile(Parse(argv[1]));
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) Fail(argv[2], "cannot write");
  return 0;
}
