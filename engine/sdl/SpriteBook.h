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
// the shorter side of the drawn box; colours "#RRGGBB" or "#RRGGBBAA".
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
};

struct SpriteDef {
  std::string name;
  std::string emoji;     // UTF-8, empty for none
  float emojiScale = 1;  // share of the box the emoji fills (over a shape)
  ShapeDef shape;
  Vector2 size{1, 1};  // world units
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
