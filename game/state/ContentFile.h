#pragma once
// ContentFile: one of the game's authored JSON files, read with the engine's JSON reader; every fault
// is a ContentError naming the file and the JSON path, for example
// "content/audio.json: /bgms/normal/volume: expected a number, found string".
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/json/ContentDocument.h"
#include "game/state/ContentLoader.h"

namespace brew {

// The sprite names of a content folder, read once and shared by the files that name sprites.
using SpriteNames = std::shared_ptr<const std::set<std::string>>;

class ContentFile : public engine::ContentDocument {
 public:
  using Json = engine::JsonValue;

  // Reads folder/file; throws ContentError when it is missing or not valid JSON. Sprite() checks against
  // sprites (when given) instead of reading folder/sprites.json itself.
  // A watch sees the member keys as the file is parsed (ContentDocument::FromFile).
  ContentFile(const std::string& folder, const std::string& file, SpriteNames sprites = nullptr,
              const KeyWatch& watch = nullptr);
  // The file from its document as Read gave it.
  ContentFile(engine::ContentDocument document, const std::string& folder, SpriteNames sprites = nullptr);

  // The document of folder/file as the constructor reads it, with the same faults.
  static engine::ContentDocument Read(const std::string& folder, const std::string& file,
                                      const KeyWatch& watch = nullptr);

  using JsonReader::Number;
  // A finite number of at most a million either way.
  float Number(const Json& j, const std::string& path) const;
  // [x, y] of such numbers.
  engine::Vector2 Vec2(const Json& j, const std::string& path) const;
  // [r, g, b, a], each from 0 to 1.
  engine::Color Colour(const Json& j, const std::string& path) const;
  // What Number, Vec2 and Colour give for a value they take; nullopt for one they refuse (and name).
  static std::optional<float> PlainNumber(const Json& j);
  static std::optional<engine::Vector2> PlainVec2(const Json& j);
  static std::optional<engine::Color> PlainColour(const Json& j);

  // A sprite name: "" (none) or a name that sprites.json of the same folder gives art.
  std::string Sprite(const Json& j, const std::string& path) const;
  // Whether name is one of those names (read on the first call, as by Sprite()).
  [[nodiscard]] bool HasArt(const std::string& name) const;
  // The sprite names Sprite() checks against, when they are read already.
  void UseSpriteNames(SpriteNames names) { spriteNames_ = std::move(names); }

  // The document (it lives as long as the file object).
  const Json& root;

 private:
  std::string folder_;
  // The names of sprites.json, read on the first Sprite().
  mutable SpriteNames spriteNames_;
};

// The sprite names of folder/sprites.json (the keys of its "sprites" object); a fault names that file.
std::set<std::string> LoadSpriteNames(const std::string& folder);

}  // namespace brew
