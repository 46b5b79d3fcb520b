/*
 * Reads sprite definitions from JSON into a map by name, checking every value on the way. Load and
 * Parse both end in Read, which hands each entry to SpriteAt; that in turn calls ShapeAt for a
 * plain shape and LayerAt for each layer. The first fault stops the whole reading through Fail,
 * with the JSON path built up along the way. The text parsers for colours and code points know no
 * path, so they throw std::invalid_argument and their callers turn that into a Fail.
 */
#include "engine/sdl/SpriteBook.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Utf8.h"
#include "engine/json/JsonDocument.h"

namespace engine::sdl {
namespace {

float Fraction(const JsonReader& r, const Json& j, const std::string& at) { return r.Number(j, at, 0, 1); }

// Fail must not return: after the catch there is no value to give back.
Color ColorAt(const JsonReader& r, const Json& j, const std::string& at) {
  if (!j.is_string()) r.Fail(at, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  try {
    return ParseColor(j.get<std::string>());
  } catch (const std::invalid_argument& e) {
    r.Fail(at, e.what());
  }
}

// The keys of a shape; a layer's "box" is read by the caller.
ShapeDef ShapeAt(const JsonReader& r, const Json& j, const std::string& where, bool layer = false) {
  r.Object(j, where);
  ShapeDef s;
  static const std::map<std::string, ShapeKind> kinds{{"rect", ShapeKind::Rect},
                                                      {"roundrect", ShapeKind::RoundRect},
                                                      {"circle", ShapeKind::Circle},
                                                      {"ellipse", ShapeKind::Ellipse}};
  // The kind is looked up before the loop, so a shape without one is refused. The word "none" is
  // not in the table either, so a shape read here never has ShapeKind::None, which HasShapes
  // relies on.
  const Json* kind = r.Find(j, where, "kind");
  if (kind == nullptr || !kind->is_string() || !kinds.contains(kind->get<std::string>()))
    r.Fail(JsonReader::Child(where, "kind"), "expected one of rect, roundrect, circle, ellipse");
  s.kind = kinds.at(kind->get<std::string>());
  for (const auto& [key, value] : j.items()) {
    const std::string at = JsonReader::Child(where, key);
    // A "box" is passed over for a layer only; in a plain shape it falls through to the unknown
    // key fault.
    if (key == "kind" || (layer && key == "box")) continue;
    if (key == "fill") {
      s.fill = ColorAt(r, value, at);
    } else if (key == "fillBottom") {
      s.fillBottom = ColorAt(r, value, at);
      s.gradient = true;
    } else if (key == "outline") {
      s.outline = ColorAt(r, value, at);
      // An outline given without a width gets 0.04 of the shorter side, 4 pixels on a box of 100.
      // The test keeps a width above 0 that was read earlier, and one read later replaces the
      // default.
      if (s.outlineWidth == 0) s.outlineWidth = 0.04F;
    } else if (key == "outlineWidth") {
      s.outlineWidth = Fraction(r, value, at);
    } else if (key == "radius") {
      s.radius = Fraction(r, value, at);
      // At 0.5 the corners take up the whole shorter side: a 100 x 40 box gets a radius of about
      // 20 and half circles for ends.
      if (s.radius > 0.5F) r.Fail(at, "a corner radius is at most 0.5");
    } else {
      r.Fail(at, "unknown key");
    }
  }
  return s;
}

// A layer: a shape with its box inside the drawn box.
ShapeLayer LayerAt(const JsonReader& r, const Json& j, const std::string& where) {
  // ShapeAt checks the layer's keys first, letting "box" through, and the box is then required and
  // read here.
  ShapeLayer l;
  l.shape = ShapeAt(r, j, where, true);
  const std::string at = JsonReader::Child(where, "box");
  const Json* box = r.Find(j, where, "box");
  if (box == nullptr || !box->is_array() || box->size() != 4)
    r.Fail(at, "expected [x, y, width, height] in fractions of the drawn box");
  float v[4];
  for (std::size_t i = 0; i < 4; ++i) v[i] = r.Number((*box)[i], JsonReader::Child(at, i), 0, 1);
  // Number lets 0 through, but a box without width or height would paint nothing.
  if (v[2] <= 0 || v[3] <= 0) r.Fail(at, "a layer's width and height must be above 0");
  // The small slack forgives float rounding in sums such as 0.38 + 0.62. PaintLayer cuts the box
  // to the picture, so the excess does no harm.
  if (v[0] + v[2] > 1.0001F || v[1] + v[3] > 1.0001F) r.Fail(at, "a layer must lie inside the drawn box");
  l.x = v[0];
  l.y = v[1];
  l.width = v[2];
  l.height = v[3];
  return l;
}

SpriteDef SpriteAt(const JsonReader& r, const std::string& name, const Json& j, const std::string& where) {
  r.Object(j, where);
  SpriteDef d;
  d.name = name;
  for (const auto& [key, value] : j.items()) {
    const std::string at = JsonReader::Child(where, key);
    if (key == "emoji") {
      if (!value.is_string()) r.Fail(at, "expected code points such as \"1F9D9 200D 2640 FE0F\"");
      try {
        d.emoji = CodePointsToUtf8(value.get<std::string>());
      } catch (const std::invalid_argument& e) {
        r.Fail(at, e.what());
      }
    } else if (key == "emojiScale") {
      d.emojiScale = Fraction(r, value, at);
      // Fraction accepts 0 to 1 inclusive, so 0 is ruled out separately.
      if (d.emojiScale == 0) r.Fail(at, "an emoji scale must be above 0");
    } else if (key == "shape") {
      d.shape = ShapeAt(r, value, at);
    } else if (key == "layers") {
      if (!value.is_array() || value.empty()) r.Fail(at, "expected a non-empty array of shapes");
      for (std::size_t i = 0; i < value.size(); ++i)
        d.layers.push_back(LayerAt(r, value[i], JsonReader::Child(at, i)));
    } else if (key == "size") {
      if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        r.Fail(at, "expected [width, height]");
      d.size = {r.Float(value[0], JsonReader::Child(at, 0U)), r.Float(value[1], JsonReader::Child(at, 1U))};
      // Negated so that a NaN, for which every comparison is false, would be refused too.
      if (!(d.size.x > 0 && d.size.y > 0)) r.Fail(at, "a size must be above 0");
    } else if (key == "note") {
      // free text for the artists
    } else {
      r.Fail(at, "unknown key");
    }
  }
  // Checked after all keys are read, since the emoji, shape and layers may come in any order. A
  // size or note alone is not enough to draw.
  if (d.emoji.empty() && !d.HasShapes()) r.Fail(where, "needs an emoji, a shape or both");
  return d;
}

}  // namespace

// Each token is checked and appended in turn, so a sequence such as a joined emoji becomes one
// string.
std::string CodePointsToUtf8(const std::string& codePoints) {
  std::istringstream in(codePoints);
  std::string token;
  std::string out;
  while (in >> token) {
    std::string hex = token;
    // "U+1F9D9" becomes "1F9D9". A bare "U+" is left whole and fails the digit test below.
    if (hex.size() > 2 && (hex[0] == 'U' || hex[0] == 'u') && hex[1] == '+') hex = hex.substr(2);
    // Six digits at most keep stoul from overflowing and still cover the highest code point,
    // 10FFFF.
    if (hex.empty() || hex.size() > 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      throw std::invalid_argument("\"" + token + "\" is not a hexadecimal code point");
    const unsigned long cp = std::stoul(hex, nullptr, 16);
    // Zero would put a NUL inside the string, and the surrogates D800 to DFFF have no valid UTF-8
    // form.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      throw std::invalid_argument("\"" + token + "\" is not a valid code point");
    AppendUtf8(out, cp);
  }
  // Reached with text that is empty or only spaces, where the loop never runs.
  if (out.empty()) throw std::invalid_argument("no code points");
  return out;
}

Color ParseColor(const std::string& text) {
  // Length and digits are settled here, so the stoul calls below cannot throw and each finds its
  // two digits.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw std::invalid_argument("\"" + text + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  auto channel = [&](std::size_t i) {
    return static_cast<float>(std::stoul(text.substr(i, 2), nullptr, 16)) / 255.0F;
  };
  // "#FF8000" gives 1, 128 / 255 = 0.502, 0 and, having no fourth pair, an alpha of 1.
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0F};
}

SpriteBook SpriteBook::Load(const std::string& path) { return Read(JsonDocument::FromFile(path)); }

SpriteBook SpriteBook::Parse(const std::string& jsonText, const std::string& fileLabel) {
  return Read(JsonDocument::FromText(jsonText, fileLabel));
}

SpriteBook SpriteBook::Read(const JsonDocument& doc) {
  const Json& root = doc.root();
  const Json* sprites = doc.Find(root, "", "sprites");
  if (sprites == nullptr || !sprites->is_object()) doc.Fail("/sprites", "expected an object of sprites");
  SpriteBook book;
  for (const auto& [name, value] : sprites->items()) {
    if (name.empty()) doc.Fail("/sprites", "a sprite name is empty");
    book.Add(SpriteAt(doc, name, value, JsonReader::Child("/sprites", name)));
  }
  return book;
}

// The pointer aims into a map node, so adding other sprites leaves it valid; adding the same name
// again changes what it points to.
const SpriteDef* SpriteBook::Find(const std::string& name) const {
  const auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteBook::Names() const {
  std::vector<std::string> out;
  out.reserve(sprites_.size());
  for (const auto& [name, def] : sprites_) out.push_back(name);
  return out;
}

// A later sprite of the same name replaces the earlier one. The name is copied out first because
// the key needs its own string while the definition is moved into the map.
void SpriteBook::Add(SpriteDef def) {
  std::string name = def.name;
  sprites_.insert_or_assign(std::move(name), std::move(def));
}

}  // namespace engine::sdl
