// The readable source of the program's icon (data/icon/bourse.txt): shapes
// on a square canvas, drawn at any size with hinting, and pixel-by-pixel
// drawings for the sizes too small for shapes.
//
//   # comment
//   canvas N                       coordinates run from 0 to N across and down
//   colour NAME RRGGBB             a named colour
//   from SIZE                      the shapes that follow are detail, drawn only
//                                  at SIZE px and above ("from 0": at every size)
//   rect NAME X1 Y1 X2 Y2 [R]      a filled rectangle, corners rounded by R
//   disc NAME X Y R                a filled circle
//   line NAME WIDTH X Y X Y ...    a polyline with round joins and ends
//   arrow NAME WIDTH HEAD X Y ...  a polyline whose last point is the tip of an
//                                  arrowhead HEAD long
//   edge NAME WIDTH                the next shape gets an edge this wide around it
//   key CHAR NAME                  in pixel drawings, CHAR is colour NAME
//   pixels SIZE                    the next SIZE lines draw the icon at that
//                                  size, a character a pixel, "." clear
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace icon {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

struct Point {
  double x = 0, y = 0;
};

enum class ShapeKind { Rect, Disc, Line, Arrow };

struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  Rgb colour;
  int fromSize = 0;
  double width = 0;           // line, arrow
  double head = 0;            // arrow
  double radius = 0;          // rect corners, disc
  std::vector<Point> points;  // rect: two corners; disc: the centre
  double edgeWidth = 0;       // 0: no edge
  Rgb edgeColour;
};

struct IconSource {
  double canvas = 0;
  std::vector<Shape> shapes;  // in drawing order
  std::map<char, Rgb> keys;
  std::map<int, std::vector<std::string>> pixels;  // size -> its rows
};

// False with a message naming `name` and the line when the text is bad.
bool ReadIconSource(std::string_view text, const std::string& name, IconSource& source,
                    std::string& error);

}  // namespace icon
