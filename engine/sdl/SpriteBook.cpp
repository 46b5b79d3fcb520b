#include "engine/sdl/SpriteBook.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace engine::sdl {
namespace {

using nlohmann::json;

struct Fault : std::runtime_error {
  Fault(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

void AppendUtf8(std::string& out, unsigned long cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

float Fraction(const json& j, const std::string& where) {
  if (!j.is_number()) throw Fault(where, "expected a number");
  const float v = j.get<float>();
  if (!(v >= 0 && v <= 1)) throw Fault(where, "expected a number from 0 to 1");
  return v;
}

Color ColorAt(const json& j, const std::string& where) {
  if (!j.is_string()) throw Fault(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  try {
    return ParseColor(j.get<std::string>());
  } catch (const std::invalid_argument& e) {
    throw Fault(where, e.what());
  }
}

ShapeDef ShapeAt(const json& j, const std::string& where) {
  if (!j.is_object()) throw Fault(where, "expected an object");
  ShapeDef s;
  static const std::map<std::string, ShapeKind> kinds{{"rect", ShapeKind::Rect},
                                                      {"roundrect", ShapeKind::RoundRect},
                                                      {"circle", ShapeKind::Circle},
                                                      {"ellipse", ShapeKind::Ellipse}};
  const auto kind = j.find("kind");
  if (kind == j.end() || !kind->is_string() || !kinds.contains(kind->get<std::string>()))
    throw Fault(where + "/kind", "expected one of rect, roundrect, circle, ellipse");
  s.kind = kinds.at(kind->get<std::string>());
  for (const auto& [key, value] : j.items()) {
    const std::string at = where + "/" + key;
    if (key == "kind") continue;
    if (key == "fill") {
      s.fill = ColorAt(value, at);
    } else if (key == "outline") {
      s.outline = ColorAt(value, at);
      if (s.outlineWidth == 0) s.outlineWidth = 0.04F;
    } else if (key == "outlineWidth") {
      s.outlineWidth = Fraction(value, at);
    } else if (key == "radius") {
      s.radius = Fraction(value, at);
      if (s.radius > 0.5F) throw Fault(at, "a corner radius is at most 0.5");
    } else {
      throw Fault(at, "unknown key");
    }
  }
  return s;
}

SpriteDef SpriteAt(const std::string& name, const json& j, const std::string& where) {
  if (!j.is_object()) throw Fault(where, "expected an object");
  SpriteDef d;
  d.name = name;
  for (const auto& [key, value] : j.items()) {
    const std::string at = where + "/" + key;
    if (key == "emoji") {
      if (!value.is_string()) throw Fault(at, "expected code points such as \"1F9D9 200D 2640 FE0F\"");
      try {
        d.emoji = CodePointsToUtf8(value.get<std::string>());
      } catch (const std::invalid_argument& e) {
        throw Fault(at, e.what());
      }
    } else if (key == "emojiScale") {
      d.emojiScale = Fraction(value, at);
      if (d.emojiScale == 0) throw Fault(at, "an emoji scale must be above 0");
    } else if (key == "shape") {
      d.shape = ShapeAt(value, at);
    } else if (key == "size") {
      if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw Fault(at, "expected [width, height]");
      d.size = {value[0].get<float>(), value[1].get<float>()};
      if (!(d.size.x > 0 && d.size.y > 0)) throw Fault(at, "a size must be above 0");
    } else if (key == "note") {
      // free text for the artists
    } else {
      throw Fault(at, "unknown key");
    }
  }
  if (d.emoji.empty() && d.shape.kind == ShapeKind::None)
    throw Fault(where, "needs an emoji, a shape or both");
  return d;
}

}  // namespace

std::string CodePointsToUtf8(const std::string& codePoints) {
  std::istringstream in(codePoints);
  std::string token;
  std::string out;
  while (in >> token) {
    std::string hex = token;
    if (hex.size() > 2 && (hex[0] == 'U' || hex[0] == 'u') && hex[1] == '+') hex = hex.substr(2);
    if (hex.empty() || hex.size() > 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      throw std::invalid_argument("\"" + token + "\" is not a hexadecimal code point");
    const unsigned long cp = std::stoul(hex, nullptr, 16);
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      throw std::invalid_argument("\"" + token + "\" is not a valid code point");
    AppendUtf8(out, cp);
  }
  if (out.empty()) throw std::invalid_argument("no code points");
  return out;
}

Color ParseColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw std::invalid_argument("\"" + text + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  auto channel = [&](std::size_t i) {
    return static_cast<float>(std::stoul(text.substr(i, 2), nullptr, 16)) / 255.0F;
  };
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0F};
}

SpriteBook SpriteBook::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return Parse(s.str(), path);
}

SpriteBook SpriteBook::Parse(const std::string& jsonText, const std::string& fileLabel) {
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::parse_error& e) {
    throw std::runtime_error(fileLabel + ": " + e.what());
  }
  try {
    if (!root.is_object()) throw Fault("", "expected an object");
    const auto sprites = root.find("sprites");
    if (sprites == root.end() || !sprites->is_object())
      throw Fault("/sprites", "expected an object of sprites");
    SpriteBook book;
    for (const auto& [name, value] : sprites->items()) {
      if (name.empty()) throw Fault("/sprites", "a sprite name is empty");
      book.Add(SpriteAt(name, value, "/sprites/" + name));
    }
    return book;
  } catch (const Fault& f) {
    throw std::runtime_error(fileLabel + ": " + f.what());
  }
}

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

void SpriteBook::Add(SpriteDef def) {
  std::string name = def.name;
  sprites_.insert_or_assign(std::move(name), std::move(def));
}

}  // namespace engine::sdl
