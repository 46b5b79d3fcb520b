/*
 * Reads the game's JSON content and raises faults as ContentError. The Plain readers return
 * nullopt on a bad value, while Vec2 and Colour try them first and go value by value only to name
 * the fault. Sprite names are checked against the names in sprites.json, which are loaded at first
 * need unless the caller passes a set in.
 */
#include "game/state/ContentFile.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/json/QuickParse.h"

namespace brew {

namespace {

// Handed to the engine's readers as their error callback, so their faults surface as ContentError
// too.
void RaiseContentError(const std::string& message) { throw ContentError(message); }

}  // namespace

// The constructor calls this before the object exists, so it can use only its arguments. Errors
// show the "content/" label, not the path on disk.
engine::ContentDocument ContentFile::Read(const std::string& folder, const std::string& file,
                                          const KeyWatch& watch) {
  return ContentDocument::FromFile((std::filesystem::path(folder) / file).string(), "content/" + file,
                                   RaiseContentError, watch);
}

ContentFile::ContentFile(const std::string& folder, const std::string& file, SpriteNames sprites,
                         const KeyWatch& watch)
    : ContentFile(Read(folder, file, watch), folder, std::move(sprites)) {}

// The base takes over the document first, since root is then read from it. sprites may be null;
// folder_ is kept so that HasArt can load the names later.
ContentFile::ContentFile(engine::ContentDocument document, const std::string& folder, SpriteNames sprites)
    : ContentDocument(std::move(document)),
      root(ContentDocument::root()),
      folder_(folder),
      spriteNames_(std::move(sprites)) {}

std::string ContentFile::Sprite(const Json& j, const std::string& path) const {
  std::string name = String(j, path);
  // An empty name is accepted without a lookup.
  if (name.empty()) return name;
  if (!HasArt(name)) Fail(path, "sprite \"" + name + "\" has no art in sprites.json");
  return name;
}

bool ContentFile::HasArt(const std::string& name) const {
  if (!spriteNames_) spriteNames_ = std::make_shared<const std::set<std::string>>(LoadSpriteNames(folder_));
  return spriteNames_->contains(name);
}

std::set<std::string> LoadSpriteNames(const std::string& folder) {
  const std::string path = (std::filesystem::path(folder) / "sprites.json").string();
  const std::string text = engine::JsonDocument::ReadText(path, "content/sprites.json", RaiseContentError);
  // The common file: only its names are built, and it has none twice.
  if (const auto keys = engine::QuickParse::KeysOfMember(text, "sprites")) {
    std::set<std::string> names;
    bool twice = false;
    for (const std::string& key : *keys) twice = !names.insert(key).second || twice;
    if (!twice) return names;
  }
  // Any other file is read whole, to name its fault. The first name that the "sprites" object lists twice
  // ("" when none): the document keeps only one of them, so the other's art would be lost without a
  // word. Found in the keys of the one parse.
  std::set<std::string> seen;
  std::string twice;
  bool inSprites = false;
  const auto watch = [&](int depth, const std::string& key) {
    // Depth 1 is a member of the root and depth 2 a name inside it. In {"sprites": {"a": {}, "a":
    // {}}} the second "a" fails the insert and is remembered; keys nested deeper are ignored.
    if (depth == 1) inSprites = key == "sprites";
    if (depth == 2 && inSprites && !seen.insert(key).second && twice.empty()) twice = key;
  };
  // This reader has no sprite names, so calling Sprite or HasArt on it would lead back into
  // LoadSpriteNames.
  const ContentFile f(
      engine::ContentDocument::FromText(text, "content/sprites.json", RaiseContentError, watch), folder);
  std::set<std::string> names;
  for (const auto& [name, art] : f.Object(f.Member(f.root, "", "sprites"), "/sprites").items()) {
    // Called only for its check that the entry is an object; the result is not used.
    f.Object(art, ContentFile::Child("/sprites", name));
    names.emplace(name);
  }
  if (!twice.empty())
    f.Fail(ContentFile::Child("/sprites", twice), "named twice: one entry would hide the other's art");
  return names;
}

// Sets the default range of plus or minus 1,000,000 for numbers whose caller gives none.
float ContentFile::Number(const Json& j, const std::string& path) const {
  return Number(j, path, -1e6F, 1e6F);
}

std::optional<float> ContentFile::PlainNumber(const Json& j) {
  if (!j.is_number()) return std::nullopt;
  const double v = j.get<double>();
  // Compared as a double, before narrowing: 1000000.01 would round to 1000000 as a float and pass.
  // The negated form also turns NaN away.
  if (!(v >= -1e6F && v <= 1e6F)) return std::nullopt;
  return static_cast<float>(v);
}

std::optional<engine::Vector2> ContentFile::PlainVec2(const Json& j) {
  if (!j.is_array() || j.size() != 2) return std::nullopt;
  const auto x = PlainNumber(j[0]);
  const auto y = PlainNumber(j[1]);
  if (!x || !y) return std::nullopt;
  return engine::Vector2{*x, *y};
}

std::optional<engine::Color> ContentFile::PlainColour(const Json& j) {
  if (!j.is_array() || j.size() != 4) return std::nullopt;
  float c[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const auto v = PlainNumber(j[i]);
    if (!v || *v < 0 || *v > 1) return std::nullopt;
    c[i] = *v;
  }
  return engine::Color{c[0], c[1], c[2], c[3]};
}

engine::Vector2 ContentFile::Vec2(const Json& j, const std::string& path) const {
  if (const auto v = PlainVec2(j)) return *v;
  // Else the numbers are read one by one, and the first at fault is named.
  if (!j.is_array() || j.size() != 2) Fail(path, "expected an array of two numbers");
  float v[2];
  // For [3, "x"] the first element passes and the second fails under its own path, ending in index
  // 1.
  for (std::size_t i = 0; i < 2; ++i) v[i] = Number(j[i], Child(path, i));
  return {v[0], v[1]};
}

engine::Color ContentFile::Colour(const Json& j, const std::string& path) const {
  if (const auto c = PlainColour(j)) return *c;
  if (!j.is_array() || j.size() != 4) Fail(path, "expected a colour [r, g, b, a]");
  float c[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string at = Child(path, i);
    c[i] = Number(j[i], at);
    // Number allows far more than a channel does, so the range is checked again here: [0.2, 0.4,
    // 1.5, 1] fails at index 2.
    if (c[i] < 0 || c[i] > 1) Fail(at, "a colour channel goes from 0 to 1");
  }
  return {c[0], c[1], c[2], c[3]};
}

}  // namespace brew
