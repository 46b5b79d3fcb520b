#pragma once
// SpriteBook: the art of every sprite name, read from content/sprites.json. A sprite is an emoji
// of the colour emoji font, a simple shape, or an emoji laid over a shape.
//
//   { "sprites": { "witch": { "emoji": "1F9D9 200D 2640 FE0F", "size": [1.2, 1.2] },
//                  "panel": { "shape": { "kind": "roundrect", "fill": "#F4E4C8", "outline": "#7A5230",
//                                        "outlineWidth": 0.03, "radius": 0.12 } },
//                  "coin_badge": { "shape": { "kind": "circle", "fill": "#FFE9A8" }, "emoji": "1FA99",
//                                  "emojiScale": 0.7 } } }
//
// emoji: code points in hexadecimal, separated by spaces ("U+" prefixes allowed). size: world units
// (default 1 x 1). Shape kinds: rect, roundrect, circle, ellipse; widths and radii are fractions of
// the shorter side of the drawn box; colours "#RRGGBB" or "#RRGGBBAA"; "fillBottom" makes the fill a
// gradient from "fill" at the top of the shape to that colour at its bottom.
//
// "layers" draws a picture of several shapes (a table's top, edge and legs): each a shape with a "box"
// [x, y, width, height] in fractions of the drawn box from its top-left corner, painted in order over
// the "shape" (if any) and under the emoji. A layer's widths and radii are fractions of the shorter
// side of the whole drawn box, so that the lines of every layer are alike; a radius is at most half
// the layer's own shorter side.
//
//   "table1": { "size": [1.6, 1.1], "layers": [
//     { "kind": "rect", "box": [0.06, 0.6, 0.09, 0.4], "fill": "#5E3D20" },
//     { "kind": "roundrect", "box": [0, 0, 1, 0.62], "fill": "#B07B4A", "fillBottom": "#9C6B3E",
//       "outline": "#5E3D20", "outlineWidth": 0.04, "radius": 0.08 } ] }
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class JsonDocument;
}

namespace engine::sdl {

enum class ShapeKind { None, Rect, RoundRect, Circle, Ellipse };

struct ShapeDef {
  ShapeKind kind = ShapeKind::None;
  Color fill{1, 1, 1, 1};
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;  // fraction of the shorter side
  float radius = 0.2F;     // roundrect corners, fraction of the shorter side
  bool gradient = false;   // the fill runs from `fill` at the top to `fillBottom` at the bottom
  Color fillBottom{1, 1, 1, 1};
};

// One shape of a layered picture, in a box given in fractions of the drawn box (from the top-left).
struct ShapeLayer {
  ShapeDef shape;
  float x = 0, y = 0, width = 1, height = 1;
};

struct SpriteDef {
  std::string name;
  std::string emoji;     // UTF-8, empty for none
  float emojiScale = 1;  // share of the box the emoji fills (over a shape)
  ShapeDef shape;
  std::vector<ShapeLayer> layers;  // painted in order over the shape
  Vector2 size{1, 1};              // world units
  // Drawn from shapes (the shape or layers), with the emoji, if any, over them.
  [[nodiscard]] bool HasShapes() const { return shape.kind != ShapeKind::None || !layers.empty(); }
};

class SpriteBook {
 public:
  // Throws std::runtime_error naming the file and the JSON path of the first fault.
  static SpriteBook Load(const std::string& path);
  static SpriteBook Parse(const std::string& jsonText, const std::string& fileLabel = "sprites.json");

  [[nodiscard]] const SpriteDef* Find(const std::string& name) const;
  [[nodiscard]] std::vector<std::string> Names() const;
  [[nodiscard]] std::size_t size() const { return sprites_.size(); }
  void Add(SpriteDef def);

 private:
  static SpriteBook Read(const JsonDocument& doc);

  std::map<std::string, SpriteDef, std::less<>> sprites_;
};

// "1F9D9 200D 2640 FE0F" -> UTF-8. Throws std::invalid_argument for a bad code point.
std::string CodePointsToUtf8(const std::string& codePoints);
// "#RRGGBB" / "#RRGGBBAA". Throws std::invalid_argument.
Color ParseColor(const std::string& text);

}  // namespace engine::sdl
