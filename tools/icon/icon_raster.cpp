/*
 * Draws an icon at one size into RGBA bytes, from rows of pixels given for exactly that size or
 * else from shapes. Each shape goes through Place, which scales it and fits it to whole pixels,
 * and then Paint, which samples it with Inside and blends it over what is already there, so later
 * shapes cover earlier ones. Blending happens on a premultiplied canvas of doubles; DrawShapes
 * turns that into plain bytes at the end. Paint visits only the pixels within a shape's bounds, so
 * Place must make these enclose the whole shape.
 */
#include "tools/icon/icon_raster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace icon {
namespace {

// Samples per pixel side: 64 per pixel, so a slanting edge gets 65 shades.
inline constexpr int SAMPLES = 8;

struct Box {
  double x1, y1, x2, y2;
};

// One shape in pixels, ready for inside tests.
struct Placed {
  ShapeKind kind = ShapeKind::Rect;
  Rgb colour;
  Box rect{};                   // rect: edges; every shape: its bounds
  double radius = 0;            // rect corners, disc
  Point centre{};               // disc
  std::vector<Point> points;    // line, arrow
  double halfWidth = 0;         // line, arrow
  std::array<Point, 3> head{};  // arrow
  double grow = 0;              // drawn this much larger all round: an edge
};

int StrokeWidth(double width, double scale) {
  return std::max(1, static_cast<int>(std::lround(width * scale)));
}

// A stroke of odd width covers whole pixels when centred on a pixel's
// centre, one of even width when centred on a pixel's edge.
double SnapStroke(double v, int width) {
  // For v = 10.3 a width of 3 gives 10.5, covering 9 to 12, and a width of 2 gives 10, covering 9
  // to 11.
  return width % 2 ? std::floor(v) + 0.5 : std::round(v);
}

bool InRoundedRect(const Placed& p, double x, double y) {
  const Box r = {p.rect.x1 - p.grow, p.rect.y1 - p.grow, p.rect.x2 + p.grow, p.rect.y2 + p.grow};
  const double radius = p.radius + p.grow;
  if (x < r.x1 || x > r.x2 || y < r.y1 || y > r.y2) return false;
  // dx and dy tell how far the point lies outside the inner box that joins the corner centres;
  // both are 0 away from the corners. In a box from 0 to 10 with radius 3, the point (1, 1) has 4
  // + 4 <= 9 and is inside, while (0.5, 0.5) has 12.5 and is cut off.
  const double dx = std::max({r.x1 + radius - x, 0.0, x - (r.x2 - radius)});
  const double dy = std::max({r.y1 + radius - y, 0.0, y - (r.y2 - radius)});
  return dx * dx + dy * dy <= radius * radius;
}

// The squared distance to the nearest point of the segment; callers compare it with a squared
// radius and save the root. Clamping t to the ends gives strokes round caps. Two equal points are
// measured as a single point.
double SegmentDistance2(Point a, Point b, double x, double y) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double len2 = vx * vx + vy * vy;
  double t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = a.x + t * vx - x, dy = a.y + t * vy - y;
  return dx * dx + dy * dy;
}

bool InTriangle(const std::array<Point, 3>& t, double grow, double x, double y) {
  // The sign tells on which side of the line from a to b the point lies. It is inside when all
  // three agree, whichever way round the corners are listed.
  auto side = [&](Point a, Point b) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); };
  const double d1 = side(t[0], t[1]), d2 = side(t[1], t[2]), d3 = side(t[2], t[0]);
  if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  // A grown triangle also takes in points within `grow` of a side, which rounds its corners.
  const double g2 = grow * grow;
  return grow > 0 &&
         (SegmentDistance2(t[0], t[1], x, y) <= g2 || SegmentDistance2(t[1], t[2], x, y) <= g2 ||
          SegmentDistance2(t[2], t[0], x, y) <= g2);
}

bool Inside(const Placed& p, double x, double y) {
  switch (p.kind) {
    case ShapeKind::Rect:
      return InRoundedRect(p, x, y);
    case ShapeKind::Disc: {
      const double dx = x - p.centre.x, dy = y - p.centre.y;
      const double r = p.radius + p.grow;
      return dx * dx + dy * dy <= r * r;
    }
    case ShapeKind::Line:
    case ShapeKind::Arrow: {
      if (p.kind == ShapeKind::Arrow && InTriangle(p.head, p.grow, x, y)) return true;
      const double r = p.halfWidth + p.grow;
      // A point near any one segment is inside, so the joints of a bent line come out round and
      // without gaps.
      for (size_t i = 0; i + 1 < p.points.size(); ++i) {
        if (SegmentDistance2(p.points[i], p.points[i + 1], x, y) <= r * r) return true;
      }
      return false;
    }
  }
  return false;
}

// Widens the bounds that are there, so p.rect must first hold a place on the shape: starting from
// zeros would always take in the canvas corner.
void Bound(Placed& p, double x1, double y1, double x2, double y2) {
  p.rect = {std::min(p.rect.x1, x1), std::min(p.rect.y1, y1), std::max(p.rect.x2, x2),
            std::max(p.rect.y2, y2)};
}

Placed Place(const Shape& shape, double canvas, int size) {
  const double scale = size / canvas;
  Placed p;
  p.kind = shape.kind;
  p.colour = shape.colour;
  switch (shape.kind) {
    // Corners at 4 and 60 on a canvas of 64, drawn at 24, scale to 1.5 and 22.5. The near edge
    // rounds to 2 and the far one becomes 24 - 2 = 22; rounding 22.5 directly would give 23.
    case ShapeKind::Rect:
      // The far edges are rounded from the far side, so that a rectangle
      // placed symmetrically on the canvas stays symmetric at every size.
      p.rect = {std::round(shape.points[0].x * scale), std::round(shape.points[0].y * scale),
                size - std::round((canvas - shape.points[1].x) * scale),
                size - std::round((canvas - shape.points[1].y) * scale)};
      p.radius = shape.radius * scale;
      break;
    case ShapeKind::Disc: {
      // The diameter is rounded, not the radius, so that the disc spans whole pixels once its
      // centre is snapped like a stroke of that width.
      const int diameter = StrokeWidth(2 * shape.radius, scale);
      p.radius = diameter / 2.0;
      p.centre = {SnapStroke(shape.points[0].x * scale, diameter),
                  SnapStroke(shape.points[0].y * scale, diameter)};
      p.rect = {p.centre.x - p.radius, p.centre.y - p.radius, p.centre.x + p.radius,
                p.centre.y + p.radius};
      break;
    }
    case ShapeKind::Line:
    case ShapeKind::Arrow: {
      const int width = StrokeWidth(shape.width, scale);
      p.halfWidth = width / 2.0;
      for (const Point& q : shape.points) {
        p.points.push_back({SnapStroke(q.x * scale, width), SnapStroke(q.y * scale, width)});
      }
      p.rect = {p.points[0].x, p.points[0].y, p.points[0].x, p.points[0].y};
      if (shape.kind == ShapeKind::Arrow) {
        // The head is never narrower than the line it ends, so it shows at
        // every size.
        const Point tip = p.points.back();
        // The last two points give the arrow's direction, so an arrow needs at least two.
        const Point from = p.points[p.points.size() - 2];
        double ux = tip.x - from.x, uy = tip.y - from.y;
        const double len = std::hypot(ux, uy);
        if (len > 0) ux /= len, uy /= len;
        const double length = std::max(shape.head * scale, 2.0 * width + 1);
        const double half = std::max(0.6 * length, width + 0.5);
        const Point base = {tip.x - ux * length, tip.y - uy * length};
        p.head = {tip, Point{base.x - uy * half, base.y + ux * half},
                  Point{base.x + uy * half, base.y - ux * half}};
        // The line stops halfway along the head, or its round cap would blunt the tip. This must
        // follow the reading of the tip and come before the bounds are taken.
        p.points.back() = {tip.x - ux * length * 0.5, tip.y - uy * length * 0.5};
        for (const Point& h : p.head) Bound(p, h.x, h.y, h.x, h.y);
      }
      for (const Point& q : p.points) {
        Bound(p, q.x - p.halfWidth, q.y - p.halfWidth, q.x + p.halfWidth, q.y + p.halfWidth);
      }
      break;
    }
  }
  return p;
}

// Premultiplied, so that "over" is one multiply-add a channel.
using Canvas = std::vector<std::array<double, 4>>;

// The colour is passed apart from the shape, so that DrawShapes can paint the grown shape in its
// edge colour first.
void Paint(const Placed& p, const Rgb& rgb, int size, Canvas& canvas) {
  const int x1 = std::max(0, static_cast<int>(std::floor(p.rect.x1 - p.grow)));
  const int y1 = std::max(0, static_cast<int>(std::floor(p.rect.y1 - p.grow)));
  const int x2 = std::min(size - 1, static_cast<int>(std::ceil(p.rect.x2 + p.grow)));
  const int y2 = std::min(size - 1, static_cast<int>(std::ceil(p.rect.y2 + p.grow)));
  const std::array<double, 3> colour = {rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0};
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      int hits = 0;
      for (int j = 0; j < SAMPLES; ++j) {
        for (int i = 0; i < SAMPLES; ++i) {
          // Samples sit at the centres of an 8 by 8 grid in the pixel, the first at 1/16.
          hits += Inside(p, x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES);
        }
      }
      if (hits == 0) continue;
      const double a = static_cast<double>(hits) / (SAMPLES * SAMPLES);
      std::array<double, 4>& px = canvas[static_cast<size_t>(y) * size + x];
      // White covering half of an empty pixel stores 0.5 in each channel and 0.5 as alpha; the
      // division in DrawShapes brings the white back to 1.
      for (int c = 0; c < 3; ++c) px[c] = colour[c] * a + px[c] * (1 - a);
      px[3] = a + px[3] * (1 - a);
    }
  }
}

void DrawShapes(const IconSource& source, int size, Image& image) {
  const double scale = size / source.canvas;
  Canvas canvas(static_cast<size_t>(size) * size, {0, 0, 0, 0});
  for (const Shape& shape : source.shapes) {
    if (size < shape.fromSize) continue;
    Placed p = Place(shape, source.canvas, size);
    if (shape.edgeWidth > 0) {
      // The edge is the whole shape, enlarged and painted underneath; the shape itself then covers
      // all but the rim. `grow` must be back at 0 before that second Paint.
      p.grow = StrokeWidth(shape.edgeWidth, scale);
      Paint(p, shape.edgeColour, size, canvas);
      p.grow = 0;
    }
    Paint(p, shape.colour, size, canvas);
  }
  for (size_t i = 0; i < canvas.size(); ++i) {
    const double a = canvas[i][3];
    for (int c = 0; c < 3; ++c) {
      // PNG-style RGBA holds colour not multiplied by alpha, so it is divided out here. Empty
      // pixels are left at 0, and the clamp takes off any rounding beyond 1.
      const double v = a > 0 ? canvas[i][c] / a : 0;
      image.rgba[i * 4 + c] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    }
    image.rgba[i * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
  }
}

// A dot leaves its pixel transparent, as DrawIcon cleared it; any other character needs a colour
// in source.keys. The rows follow each other without a check of their length, so together they
// must hold size times size characters.
void DrawPixels(const IconSource& source, const std::vector<std::string>& rows, Image& image) {
  size_t i = 0;
  for (const std::string& row : rows) {
    for (char c : row) {
      if (c != '.') {
        const Rgb& colour = source.keys.at(c);
        image.rgba[i] = colour.r;
        image.rgba[i + 1] = colour.g;
        image.rgba[i + 2] = colour.b;
        image.rgba[i + 3] = 255;
      }
      i += 4;
    }
  }
}

}  // namespace

bool DrawIcon(const IconSource& source, int size, Image& image, std::string& error) {
  image.size = size;
  image.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  // Rows given for this very size win over the shapes. A source without shapes can be drawn only
  // at the sizes it has rows for.
  if (auto it = source.pixels.find(size); it != source.pixels.end()) {
    DrawPixels(source, it->second, image);
    return true;
  }
  if (size < 1 || source.shapes.empty()) {
    error = "nothing to draw at " + std::to_string(size) + " px";
    return false;
  }
  DrawShapes(source, size, image);
  return true;
}

}  // namespace icon
