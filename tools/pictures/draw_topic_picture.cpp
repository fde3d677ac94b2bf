// Draws the picture of the help's picture topic, the exchange screen in
// miniature, with the program's own graphics routines, and writes it as a
// TopicPicture file: widthBytes, height (16-bit), then per pixel row the four
// plane rows.
//
//   draw_topic_picture SOURCE OUT.tpc
//
// SOURCE (data/topic_pictures/screen.txt) gives the picture's size, the
// rectangles and texts of its parts and the faces of the command buttons.
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/system.h"
#include "resources/palettes.h"
#include "resources/upper_glyphs.h"
#include "tools/pictures/picture_art.h"

namespace {

using namespace pc;   // the drawing routines
using namespace res;  // the colour names
using namespace pics;

// Both corners belong to the rectangle, so x1 == x2 is one pixel wide. The text stays empty when
// the line ends after its four numbers.
struct Part {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;  // CP866
};

// A width of 0 means that no size line has been read. The buttons keep the order of the file,
// which is also their order down the column.
struct Source {
  std::string path;
  int width = 0, height = 0;
  std::map<std::string, Part> parts;
  std::vector<std::pair<std::string, std::string>> buttons;  // key, word (CP866)
};

// The parts the picture is made of, each with its rectangle.
const std::array<const char*, 11> PART_NAMES = {"outline",  "header", "desk",     "quotes",
                                                "trading",  "emblem", "commands", "strip",
                                                "calendar", "tablo",  "torgi"};
constexpr size_t BUTTON_COUNT = 10;
constexpr int BUTTONS_TOP = 10;  // rows of the column's caption above its buttons

// The 8x8 font's letters are 7 rows high, with one more for descenders.
constexpr int TEXT_HEIGHT = 7;

constexpr int TITLE_BACK = COLOUR_BLUE, TITLE_TEXT = COLOUR_LIGHT_YELLOW;
constexpr int STRIPES = COLOUR_CYAN;
constexpr int INK = COLOUR_BLACK;
constexpr int FACE = COLOUR_LIGHT_GREY, FACE_LIGHT = COLOUR_WHITE, FACE_DARK = COLOUR_DARK_GREY;
constexpr int FACE_KEY = COLOUR_RED;
constexpr int SHADOW = 2;

// Returns false in every case, so that a check can report and leave in one statement.
bool Fail(const std::string& message) {
  std::fprintf(stderr, "draw_topic_picture: %s\n", message.c_str());
  return false;
}

// Lines may come in any order, so a line is checked by itself as it is read. Whatever depends on
// other lines, such as a part lying inside the picture, waits until the whole file is in.
bool ReadSource(const std::string& path, Source& s) {
  std::ifstream file(path);
  if (!file) return Fail(path + ": cannot be read");
  s.path = path;
  std::string line;
  for (int n = 1; std::getline(file, line); ++n) {
    // A file with CR LF line ends would otherwise carry the CR into a part's text, where it would
    // be measured and drawn as a character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    std::string key;
    if (!(in >> key) || key[0] == '#') continue;
    const std::string where = path + ":" + std::to_string(n) + ": ";
    if (key == "size") {
      // Write packs eight pixels into a byte, so the width has to fill whole bytes. The picture
      // also has to fit on the screen page it is drawn on.
      if (!(in >> s.width >> s.height) || s.width % 8 != 0 || s.width < 8 ||
          s.width > SCREEN_WIDTH || s.height < 1 || s.height > SCREEN_HEIGHT) {
        return Fail(where + "expected: size WIDTH HEIGHT (WIDTH a multiple of 8)");
      }
    } else if (key == "button") {
      std::string number, word;
      // Both fields end at a blank, so a button's word cannot contain one, unlike a part's text.
      if (!(in >> number >> word)) return Fail(where + "expected: button N WORD");
      s.buttons.push_back({Cp866(number), Cp866(word)});
    } else {
      Part p;
      if (!(in >> p.x1 >> p.y1 >> p.x2 >> p.y2) || p.x1 > p.x2 || p.y1 > p.y2) {
        return Fail(where + "expected: NAME X1 Y1 X2 Y2 [TEXT]");
      }
      std::getline(in >> std::ws, p.text);
      p.text = Cp866(p.text);
      // The name is not checked here. A misspelt one is stored under its wrong spelling and then
      // comes out below as the missing part.
      if (!s.parts.emplace(key, p).second) return Fail(where + "'" + key + "' given twice");
    }
  }
  if (s.width == 0) return Fail(path + ": no size line");
  for (const char* name : PART_NAMES) {
    auto it = s.parts.find(name);
    if (it == s.parts.end()) return Fail(path + ": no '" + name + "' line");
    const Part& p = it->second;
    // Column 0 stays the window's frame.
    if (p.x1 < 1 || p.x2 >= s.width || p.y2 >= s.height) {
      return Fail(path + ": '" + name + "' lies outside the picture or on its column 0");
    }
  }
  // Commands divides the column's height by this number, so the check also keeps it from dividing
  // by zero.
  if (s.buttons.size() != BUTTON_COUNT) {
    return Fail(path + ": the commands column needs its " + std::to_string(BUTTON_COUNT) +
                " buttons");
  }
  return true;
}

// Text set in the middle rows of a box `height` rows high from y.
int TextTop(int y, int height) {
  // In a box 10 rows high the letters start at y + (10 - 7) / 2 = y + 1, which leaves one row free
  // above them and two below; an odd spare row goes to the bottom.
  return y + (height - TEXT_HEIGHT) / 2;
}

// A row of "text" too small to read: dashes as long as the words would be.
void Dash(int x, int y, int length, int colour) {
  FillBox(x, y, x + length - 1, y + 1, colour);
}
void DashRight(int right, int y, int length, int colour) {
  // The last pixel falls on `right` itself: with right 100 and length 12 the dash covers columns
  // 89 to 100.
  Dash(right - length + 1, y, length, colour);
}

// A window in miniature: frame, shadow, title bar with its stripes.
void MiniWindow(const Part& w, bool boxes) {
  // The shadow goes first, so that the white box covers it except for a strip two pixels wide at
  // the right and bottom. That strip lies outside the part's own rectangle.
  FillBox(w.x1 + SHADOW, w.y1 + SHADOW, w.x2 + SHADOW, w.y2 + SHADOW, INK);
  FillBox(w.x1, w.y1, w.x2, w.y2, COLOUR_WHITE);
  Frame(w.x1, w.y1, w.x2, w.y2, INK);
  for (int y = w.y1 + 2; y <= w.y1 + 8; y += 2) HLine(w.x1 + 1, w.x2 - 1, y, STRIPES);
  if (boxes) {
    // The white fill clears the stripes out of the box before its frame is drawn.
    FillBox(w.x1 + 4, w.y1 + 3, w.x1 + 9, w.y1 + 8, COLOUR_WHITE);
    Frame(w.x1 + 4, w.y1 + 3, w.x1 + 9, w.y1 + 8, INK);
    FillBox(w.x2 - 9, w.y1 + 3, w.x2 - 4, w.y1 + 8, COLOUR_WHITE);
    Frame(w.x2 - 9, w.y1 + 3, w.x2 - 4, w.y1 + 8, INK);
  }
  // The title's plate leaves five columns on each side of the text and goes over the stripes. A
  // text 41 wide gives half = 20 + 5 = 25: the plate runs from cx - 25 to cx + 25 and the text
  // from cx - 20 to cx + 20.
  const int half = TextWidth(w.text) / 2 + 5;
  const int cx = (w.x1 + w.x2) / 2;
  FillBox(cx - half, w.y1 + 1, cx + half, w.y1 + 10, TITLE_BACK);
  TextCentred(cx, w.y1 + 2, w.text, TITLE_TEXT);
  HLine(w.x1, w.x2, w.y1 + 11, INK);
}

// The six companies' name lengths, for the rows of dashes.
constexpr int NAME_LENGTHS[6] = {3, 6, 7, 5, 6, 6};

void QuotesWindow(const Part& w) {
  MiniWindow(w, true);
  // Both are the right edges of their columns, as numbers line up on the right. In a window from x
  // 10 to 110 the price ends at 10 + 55 = 65 and the dividend at 96.
  const int price = w.x1 + (w.x2 - w.x1) * 55 / 100, dividend = w.x2 - 14;
  Dash(w.x1 + 8, w.y1 + 15, 24, INK);
  DashRight(price, w.y1 + 15, 30, INK);
  DashRight(dividend, w.y1 + 15, 28, INK);
  for (int i = 0; i < 6; ++i) {
    // A dash is two rows high, so a step of 4 leaves two blank rows between lines. The sixth line
    // takes rows w.y1 + 41 and 42.
    const int y = w.y1 + 21 + 4 * i;
    Dash(w.x1 + 5, y, NAME_LENGTHS[i] * 3, INK);
    DashRight(price, y, 12, INK);
    DashRight(dividend, y, 12, INK);
  }
}

void TradingWindow(const Part& w) {
  MiniWindow(w, false);
  const int width = w.x2 - w.x1;
  // The columns are shares of the window's width, so the table stretches with it. count, entry and
  // price are right edges, but order is a left edge: at width 200 they lie 60, 94, 126 and 156
  // from w.x1.
  const int count = w.x1 + width * 30 / 100, entry = w.x1 + width * 47 / 100;
  const int price = w.x1 + width * 63 / 100, order = w.x1 + width * 78 / 100;
  Dash(w.x1 + 10, w.y1 + 14, 22, INK);
  DashRight(count, w.y1 + 14, 24, INK);
  DashRight(price, w.y1 + 14, 44, COLOUR_RED);
  Dash(order, w.y1 + 14, 18, INK);
  HLine(w.x1 + 1, w.x2 - 1, w.y1 + 17, INK);
  for (int i = 0; i < 6; ++i) {
    const int y = w.y1 + 19 + 4 * i;
    Dash(w.x1 + 5, y, NAME_LENGTHS[i] * 3, INK);
    DashRight(count, y, 9, INK);
    if (i == 0) FillBox(entry - 14, y - 1, entry, y + 2, INK);  // the entry field
    // The first line's dash is white because it lies on the black field, which therefore has to be
    // filled before it.
    DashRight(entry - 2, y, 3, i == 0 ? COLOUR_WHITE : INK);
    DashRight(price, y, 12, INK);
    Dash(order, y, 21, COLOUR_GREEN);
  }
  Dash(w.x1 + 6, w.y1 + 43, 40, INK);
  Dash(w.x1 + 56, w.y1 + 43, 15, INK);
  // The row of desk buttons along the bottom.
  const int widths[] = {9, 9, 22, 22, 18, 28, 50};
  // The buttons have fixed widths and do not stretch with the window. Each frame covers b + 1
  // columns, and the step of b + 5 leaves four free before the next. The last one ends at w.x1 +
  // 193, so the window must be wider than that.
  int x = w.x1 + 5;
  for (int b : widths) {
    Frame(x, w.y2 - 7, x + b, w.y2 - 2, INK);
    x += b + 5;
  }
}

void Desk(const Part& d) {
  FillBox(d.x1, d.y1, d.x2, d.y2, COLOUR_DARK_GREY);
  // The board's fine diagonal weave.
  for (int y = d.y1 + 2; y < d.y2; y += 3) {
    for (int x = d.x1 + 1; x < d.x2; ++x) {
      // Dots are nine columns apart, and each drawn row shifts them three to the left, which makes
      // the diagonals. Row 12 has dots at x = 6, 15, 24 and row 15 at 3, 12, 21.
      if ((x + y) % 9 == 0) PutPixel(x, y, INK);
    }
  }
}

void Button(int x1, int y1, int x2, int y2, const std::string& key, const std::string& word) {
  FillBox(x1, y1, x2, y2, FACE);
  HLine(x1, x2, y1, FACE_LIGHT);
  VLine(x1, y1, y2, FACE_LIGHT);
  // The dark edges start one pixel in, so the top right and bottom left corners stay light.
  HLine(x1 + 1, x2, y2, FACE_DARK);
  VLine(x2, y1 + 1, y2, FACE_DARK);
  const int y = TextTop(y1, y2 - y1 + 1);
  int left = x1 + 2;
  if (!key.empty()) {
    Text(x1 + 3, y, key, FACE_KEY);
    // The word is centred in what the key leaves free, not on the whole face. Without a key it
    // gets the full width between the edges.
    left = x1 + 3 + TextWidth(key) + 2;
  }
  // With left = 2, x2 = 60 and a word 27 wide, the word starts at 2 + (59 - 2 - 27) / 2 = 17,
  // leaving 15 columns free on either side.
  Text(left + (x2 - 1 - left - TextWidth(word)) / 2, y, word, INK);
}

void Commands(const Part& c, const std::vector<std::pair<std::string, std::string>>& buttons) {
  FillBox(c.x1, c.y1, c.x2, c.y2, COLOUR_BLUE);
  TextCentred((c.x1 + c.x2) / 2, c.y1 + 1, c.text, COLOUR_LIGHT_YELLOW);
  const int top = c.y1 + BUTTONS_TOP;
  // The division drops the remainder, which stays blue below the last button. With 158 rows and
  // ten buttons the pitch is 15: each button is 14 rows high with one blue row after it.
  const int pitch = (c.y2 - top) / int(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int y = top + int(i) * pitch;
    Button(c.x1 + 4, y, c.x2 - 4, y + pitch - 2, buttons[i].first, buttons[i].second);
  }
}

// The calendar is drawn here and not as a part by itself, because filling the strip would wipe out
// bars drawn earlier.
void Strip(const Part& s, const Part& calendar) {
  FillBox(s.x1, s.y1, s.x2, s.y2, COLOUR_CYAN);
  HLine(s.x1, s.x2, s.y1, INK);
  // The black line takes the strip's top row, so the text is centred in the s.y2 - s.y1 rows under
  // it.
  Text(s.x1 + 4, TextTop(s.y1 + 1, s.y2 - s.y1), s.text, INK);
  // The month's bar, then the year's, sunk into the strip.
  const size_t blank = calendar.text.find(' ');
  const std::string month = calendar.text.substr(0, blank);
  const std::string year = blank == std::string::npos ? "" : calendar.text.substr(blank + 1);
  // The month's bar is as long as its text needs, and the year's takes the rest up to calendar.x2.
  // A month 30 wide at x 100 gets columns 100 to 140, and the year starts at 145.
  const int split = calendar.x1 + TextWidth(month) + 10;
  const int bars[2][2] = {{calendar.x1, split}, {split + 5, calendar.x2}};
  const std::string* texts[2] = {&month, &year};
  for (int i = 0; i < 2; ++i) {
    const int x1 = bars[i][0], x2 = bars[i][1];
    FillBox(x1, calendar.y1, x2, calendar.y2, COLOUR_LIGHT_CYAN);
    HLine(x1, x2, calendar.y1, INK);
    VLine(x1, calendar.y1, calendar.y2, INK);
    TextCentred((x1 + x2 + 1) / 2, TextTop(calendar.y1 + 1, calendar.y2 - calendar.y1), *texts[i],
                COLOUR_BLUE);
  }
}

// The exchange's emblem on its plaque: a portico of four columns.
void Emblem(const Part& e) {
  constexpr int LIGHT = COLOUR_LIGHT_GREY;
  // Dark edges at the top and left make the plaque look sunk. It is not filled, so what was drawn
  // there before shows through.
  Bevel(e.x1, e.y1, e.x2, e.y2, INK, LIGHT);
  const int cx = (e.x1 + e.x2) / 2, half = (e.x2 - e.x1) / 2 - 5;
  const int roof = e.y1 + 4, eaves = e.y1 + 11, base = e.y2 - 7;
  SetColor(LIGHT);
  Line(cx - half, eaves, cx, roof);
  SetColor(INK);
  // The dark slope starts one pixel right of and below the peak, which leaves the peak to the
  // light slope.
  Line(cx + 1, roof + 1, cx + half, eaves);
  HLine(cx - half, cx + half, eaves, INK);
  HLine(cx - half - 1, cx + half + 1, eaves + 2, LIGHT);
  // A column is four pixels wide, and the step spreads the four over the width of the eaves. With
  // half = 20 the step is 37 / 3 = 12: they start at cx - 19, - 7, + 5 and + 17, and the last ends
  // at cx + 20.
  const int step = (2 * half - 3) / 3;
  for (int i = 0; i < 4; ++i) {
    const int x = cx - half + 1 + i * step;
    Bevel(x, eaves + 5, x + 3, base, LIGHT, INK);
  }
  HLine(cx - half - 1, cx + half + 1, base + 2, LIGHT);
  HLine(cx - half - 3, cx + half + 3, base + 4, LIGHT);
}

// Later parts cover earlier ones, so the desk comes before what lies on it and the trading window
// ends up on top. The lookups with at() cannot fail after ReadSource has found each name.
void Draw(const Source& s) {
  const auto& p = s.parts;
  const Part& outline = p.at("outline");
  Frame(outline.x1, outline.y1, outline.x2, outline.y2, INK);
  const Part& header = p.at("header");
  FillBox(header.x1, header.y1, header.x2, header.y2, COLOUR_BLUE);
  TextCentred((header.x1 + header.x2 + 1) / 2, TextTop(header.y1, header.y2 - header.y1 + 1),
              header.text, COLOUR_LIGHT_YELLOW);
  Desk(p.at("desk"));
  Commands(p.at("commands"), s.buttons);
  Strip(p.at("strip"), p.at("calendar"));
  for (const char* name : {"tablo", "torgi"}) {
    const Part& b = p.at(name);
    Button(b.x1, b.y1, b.x2, b.y2, "", b.text);
  }
  Emblem(p.at("emblem"));
  QuotesWindow(p.at("quotes"));
  TradingWindow(p.at("trading"));
}

// The picture is put together in memory first, so a failed check of column 0 leaves an existing
// output file untouched.
bool Write(const Source& s, const std::string& path) {
  const int widthBytes = s.width / 8;
  std::string out;
  out += char(widthBytes);
  // The low byte comes first: a height of 300 is written as 0x2C, 0x01.
  out += char(s.height & 0xFF);
  out += char(s.height >> 8);
  const auto& ega = Ega();
  for (int y = 0; y < s.height; ++y) {
    for (int plane = 0; plane < 4; ++plane) {
      // Rows in the plane are a full screen width apart, but just the picture's own bytes are
      // copied from the left of each.
      const uint8_t* row = &ega.plane[plane][size_t(y) * BYTES_PER_ROW];
      // The top bit of a row's first byte is its leftmost pixel, tested in each of the four
      // planes.
      if (row[0] & 0x80) {
        return Fail(s.path + ": row " + std::to_string(y) + " is drawn in column 0");
      }
      out.append(reinterpret_cast<const char*>(row), size_t(widthBytes));
    }
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), std::streamsize(out.size()));
  // A stream that could not be opened stays in its failed state through write, so this one test
  // covers opening as well as writing.
  if (!file.flush()) return Fail(path + ": cannot be written");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: draw_topic_picture SOURCE OUT.tpc\n");
    return 2;
  }
  try {
    Source source;
    if (!ReadSource(argv[1], source)) return 1;
    // The setup has to precede Draw, since even measuring a text renders its glyphs through the
    // graphics routines.
    InstallUpperGlyphs();
    ResetEga();
    InitGraph();
    Draw(source);
    if (!Write(source, argv[2])) return 1;
  } catch (const ProgramExit& exit) {
    // An exit with code 0 also counts as a failure, so that status 0 is returned just when the
    // picture has been written.
    return exit.code == 0 ? 1 : exit.code;
  }
  return 0;
}
