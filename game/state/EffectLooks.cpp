/*
 * Turns effects.json into a map from effect name to look, checking each entry as it is read and
 * the required names last.
 */
#include "game/state/EffectLooks.h"

#include <nlohmann/json.hpp>

namespace brew {

OrderedMap<std::string, EffectLook> LoadEffectLooks(const std::string& folder, SpriteNames sprites) {
  return LoadEffectLooks(ContentFile(folder, "effects.json", std::move(sprites)));
}

OrderedMap<std::string, EffectLook> LoadEffectLooks(const ContentFile& f) {
  OrderedMap<std::string, EffectLook> out;
  for (const auto& [nameText, value] : f.Object(f.root, "").items()) {
    const std::string name(nameText);
    const std::string path = ContentFile::Child("", name);
    f.Keys(value, path, {"sprite", "size", "color", "sortingOrder", "ui", "particles"});
    EffectLook look;
    auto at = [&](const char* key) { return ContentFile::Child(path, key); };
    // An optional key left out keeps the default that EffectLook gives its field.
    if (value.contains("sprite")) look.sprite = f.Sprite(value["sprite"], at("sprite"));
    if (value.contains("size")) {
      look.size = f.Vec2(value["size"], at("size"));
      // One bad axis is enough, and zero counts as bad: 0 by 5 is refused.
      if (look.size.x <= 0 || look.size.y <= 0) f.Fail(at("size"), "a size must be positive");
    }
    if (value.contains("color")) look.color = f.Colour(value["color"], at("color"));
    if (value.contains("sortingOrder")) look.sortingOrder = f.Int(value["sortingOrder"], at("sortingOrder"));
    if (value.contains("ui")) look.ui = f.Bool(value["ui"], at("ui"));
    look.particles = ReadParticleLook(f, f.Member(value, path, "particles"), at("particles"));
    out.Set(name, look);
  }
  // Runs after the loop, so a fault inside an entry is reported ahead of a missing name. Further
  // names are accepted; the path is empty because the fault lies in no single entry.
  for (const char* required : {"magiccircle", "magicupgrade", "magiccreate", "seeds", "noti"})
    if (!out.ContainsKey(required)) f.Fail("", std::string("missing effect \"") + required + "\"");
  return out;
}

}  // namespace brew
