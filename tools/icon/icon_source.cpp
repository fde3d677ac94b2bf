/*
 * Turns the icon's text into an IconSource, line by line. ReadIconSource cuts the text at newlines
 * and hands each piece to Reader::Line, which takes it either as a row of the pixel drawing in
 * progress or as words led by a keyword. The Reader keeps the colours, the current minimum size
 * and a pending edge between lines, so a colour or key must be defined above its first use. The
 * first bad line ends the reading.
 */
#include "tools/icon/icon_source.h"

#include <charconv>
#include <cmath>
#include <functional>

namespace icon {
namespace {

inline constexpr int MAX_SIZE = 1024;

// Splits at runs of spaces and tabs, so no word is ever empty. The words are views into the line
// and last only as long as its text.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be a number: from_chars stops at the first character it can't use, so "12px"
// leaves end short of the word's end. It also accepts "inf" and "nan", which isfinite turns away.
bool Number(std::string_view word, double& value) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

bool Whole(std::string_view word, int& value) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

// Needs exactly six hex digits. "FF8000" gives v = 0xFF8000, and the shifts by 16, 8 and 0, each
// cut to a byte, yield 255, 128 and 0.
bool Hex(std::string_view word, Rgb& colour) {
  if (word.size() != 6) return false;
  uint32_t v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + 6, v, 16);
  if (ec != std::errc() || end != word.data() + 6) return false;
  colour = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
  return true;
}

struct Reader {
  Reader(const std::string& n, IconSource& s, std::string& e) : name(n), source(s), error(e) {}

  const std::string& name;
  IconSource& source;
  std::string& error;
  std::map<std::string, Rgb, std::less<>> colours;
  // The latest 'from' value, copied into each shape until another 'from' replaces it.
  int fromSize = 0;
  double edgeWidth = 0;  // for the next shape
  Rgb edgeColour;
  int lineNumber = 0;
  int pixelSize = 0;  // the drawing being read, 0 when none
  // Points into source.pixels. A std::map doesn't move its elements when others are added, so the
  // pointer holds while rows come in.
  std::vector<std::string>* pixelRows = nullptr;

  bool Fail(const std::string& message) {
    error = name + " line " + std::to_string(lineNumber) + ": " + message;
    return false;
  }

  // Copies the colour as it stands now, so redefining the name later leaves earlier shapes and
  // keys as they were.
  bool Colour(std::string_view word, Rgb& colour) {
    auto it = colours.find(word);
    if (it == colours.end()) return Fail("unknown colour '" + std::string(word) + "'");
    colour = it->second;
    return true;
  }

  // The numbers of words[2] on.
  bool Numbers(const std::vector<std::string_view>& words, std::vector<double>& values) {
    for (size_t i = 2; i < words.size(); ++i) {
      double v = 0;
      if (!Number(words[i], v)) return Fail("'" + std::string(words[i]) + "' is not a number");
      values.push_back(v);
    }
    return true;
  }

  // Takes the line untouched: inside a drawing, blank lines and '#' get no special treatment, and
  // each character needs a key defined beforehand.
  bool PixelRow(std::string_view line) {
    if (static_cast<int>(line.size()) != pixelSize) {
      return Fail("a row of the " + std::to_string(pixelSize) + " px drawing needs " +
                  std::to_string(pixelSize) + " characters");
    }
    for (char c : line) {
      if (c != '.' && !source.keys.count(c)) {
        return Fail(std::string("no key for '") + c + "'");
      }
    }
    pixelRows->emplace_back(line);
    // After the last row this returns to 0, and the next line is read as a keyword again.
    if (static_cast<int>(pixelRows->size()) == pixelSize) pixelSize = 0;
    return true;
  }

  bool AddShape(ShapeKind kind, const std::vector<std::string_view>& words) {
    if (source.canvas <= 0) return Fail("a shape before 'canvas'");
    Shape shape;
    shape.kind = kind;
    shape.fromSize = fromSize;
    if (words.size() < 2) return Fail("a shape needs a colour");
    if (!Colour(words[1], shape.colour)) return false;
    std::vector<double> v;
    if (!Numbers(words, v)) return false;
    switch (kind) {
      case ShapeKind::Rect:
        // The radius is optional: "rect red 1 2 9 8" gives four numbers and gets radius 0.
        if (v.size() == 4) v.push_back(0);
        if (v.size() != 5) return Fail("rect needs X1 Y1 X2 Y2 and maybe a radius");
        if (v[0] >= v[2] || v[1] >= v[3] || v[4] < 0) return Fail("an empty rectangle");
        shape.points = {{v[0], v[1]}, {v[2], v[3]}};
        shape.radius = v[4];
        break;
      case ShapeKind::Disc:
        if (v.size() != 3) return Fail("disc needs X Y R");
        if (v[2] <= 0) return Fail("a disc needs a radius above 0");
        shape.points = {{v[0], v[1]}};
        shape.radius = v[2];
        break;
      case ShapeKind::Line:
      case ShapeKind::Arrow: {
        const size_t lead = kind == ShapeKind::Arrow ? 2 : 1;
        // The length test comes first so that the unsigned subtraction can't wrap. "arrow red 2 6
        // 1 1 9 9" has six numbers; less the two leading ones, four remain, which make two points.
        if (v.size() < lead + 4 || (v.size() - lead) % 2 != 0) {
          return Fail(std::string(words[0]) + " needs " + (lead == 2 ? "WIDTH HEAD" : "WIDTH") +
                      " and two points or more");
        }
        shape.width = v[0];
        if (kind == ShapeKind::Arrow) shape.head = v[1];
        if (shape.width <= 0 || (kind == ShapeKind::Arrow && shape.head <= 0)) {
          return Fail("widths and heads must be above 0");
        }
        for (size_t i = lead; i + 1 < v.size(); i += 2) shape.points.push_back({v[i], v[i + 1]});
        break;
      }
    }
    shape.edgeWidth = edgeWidth;
    shape.edgeColour = edgeColour;
    // An edge serves one shape only. Clearing it here also lets ReadIconSource tell a used edge
    // from a forgotten one.
    edgeWidth = 0;
    source.shapes.push_back(std::move(shape));
    return true;
  }

  bool Line(std::string_view line) {
    ++lineNumber;
    // Files with CRLF line ends leave a '\r' here, which would otherwise count as an extra pixel
    // in a row.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Must precede the comment test below, since '#' may be a key and so begin a row.
    if (pixelSize) return PixelRow(line);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty() || words[0][0] == '#') return true;
    const std::string_view keyword = words[0];
    if (keyword == "canvas") {
      double n = 0;
      if (words.size() != 2 || !Number(words[1], n) || n <= 0) return Fail("canvas needs a size");
      source.canvas = n;
    } else if (keyword == "colour") {
      Rgb c;
      if (words.size() != 3 || !Hex(words[2], c)) return Fail("colour needs a name and RRGGBB");
      colours[std::string(words[1])] = c;
    } else if (keyword == "from") {
      if (words.size() != 2 || !Whole(words[1], fromSize) || fromSize < 0) {
        return Fail("from needs a size in pixels");
      }
    } else if (keyword == "rect") {
      return AddShape(ShapeKind::Rect, words);
    } else if (keyword == "disc") {
      return AddShape(ShapeKind::Disc, words);
    } else if (keyword == "line") {
      return AddShape(ShapeKind::Line, words);
    } else if (keyword == "arrow") {
      return AddShape(ShapeKind::Arrow, words);
    } else if (keyword == "edge") {
      if (words.size() != 3 || !Number(words[2], edgeWidth) || edgeWidth <= 0) {
        edgeWidth = 0;
        return Fail("edge needs a colour and a width above 0");
      }
      return Colour(words[1], edgeColour);
    } else if (keyword == "key") {
      Rgb c;
      // The size is counted in bytes, so a character that UTF-8 encodes in several is refused.
      if (words.size() != 3 || words[1].size() != 1 || words[1] == ".") {
        return Fail("key needs one character (not '.') and a colour");
      }
      if (!Colour(words[2], c)) return false;
      source.keys[words[1][0]] = c;
    } else if (keyword == "pixels") {
      int size = 0;
      if (words.size() != 2 || !Whole(words[1], size) || size < 1 || size > MAX_SIZE) {
        return Fail("pixels needs a size from 1 to " + std::to_string(MAX_SIZE));
      }
      // Checked before the lookup with [] below, which creates the entry.
      if (source.pixels.count(size))
        return Fail("a second drawing of " + std::string(words[1]) + " px");
      pixelSize = size;
      pixelRows = &source.pixels[size];
    } else {
      return Fail("unknown keyword '" + std::string(keyword) + "'");
    }
    return true;
  }
};

}  // namespace

bool ReadIconSource(std::string_view text, const std::string& name, IconSource& source,
                    std::string& error) {
  source = IconSource{};
  error.clear();
  Reader reader(name, source, error);
  size_t start = 0;
  while (start < text.size()) {
    // A last line without a newline is still read, and a newline at the very end adds no empty
    // line.
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (!reader.Line(text.substr(start, end - start))) return false;
    start = end + 1;
  }
  // These two can only be known once the text has run out; the message carries the number of the
  // last line read.
  if (reader.edgeWidth > 0) return reader.Fail("an edge with no shape after it");
  if (reader.pixelSize) {
    return reader.Fail("the " + std::to_string(reader.pixelSize) + " px drawing is cut short");
  }
  return true;
}

}  // namespace icon
