#pragma once
// ContentFile: one of the game's authored JSON files, read with its fault reports: ContentError
// naming the file and the JSON path, for example
// "content/audio.json: /bgms/normal/volume: expected a number, found string".
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/state/ContentLoader.h"

namespace brew {

class ContentFile {
 public:
  using Json = nlohmann::ordered_json;

  // Reads folder/file; throws ContentError when it is missing or not valid JSON.
  ContentFile(const std::string& folder, const std::string& file);

  [[noreturn]] void Fail(const std::string& path, const std::string& reason) const;

  // The JSON pointer of a member or an element below path.
  static std::string Child(const std::string& path, std::string_view key);

  const Json& Object(const Json& j, const std::string& path) const;
  const Json& Array(const Json& j, const std::string& path) const;
  std::string String(const Json& j, const std::string& path) const;
  // A finite number.
  float Number(const Json& j, const std::string& path) const;
  int Int(const Json& j, const std::string& path) const;
  bool Bool(const Json& j, const std::string& path) const;
  // [x, y] of finite numbers.
  engine::Vector2 Vec2(const Json& j, const std::string& path) const;
  // [r, g, b, a], each from 0 to 1.
  engine::Color Colour(const Json& j, const std::string& path) const;
  // Fails on a member of the object at path that is not among the allowed keys.
  void Keys(const Json& j, const std::string& path, std::initializer_list<std::string_view> allowed) const;

  Json root;

 private:
  std::string label_;
};

}  // namespace brew
