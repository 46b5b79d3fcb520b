/*
 * Turns a JSON object into a ParticleLook in two passes: first the keys are checked against the
 * known ones, then the fields are read one by one. A missing key leaves the struct's default in
 * place, and faults are reported through the ContentFile with the path of the offending key.
 */
#include "game/state/ParticleLook.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace brew {

ParticleLook ReadParticleLook(const ContentFile& f, const ContentFile::Json& j, const std::string& path,
                              std::initializer_list<std::string_view> alsoAllowed) {
  // A misspelt key would otherwise go unnoticed and leave its default in force; keys in
  // alsoAllowed pass but are not read here.
  for (const auto& [key, value] : f.Object(j, path).items()) {
    const bool known = std::find(std::begin(kParticleLookKeys), std::end(kParticleLookKeys), key) !=
                           std::end(kParticleLookKeys) ||
                       std::find(alsoAllowed.begin(), alsoAllowed.end(), key) != alsoAllowed.end();
    if (!known) f.Fail(ContentFile::Child(path, key), "unknown key");
  }
  ParticleLook look;
  auto at = [&](const char* key) { return ContentFile::Child(path, key); };
  auto number = [&](const char* key, float& field) {
    if (j.contains(key)) field = f.Number(j[key], at(key));
  };
  // The test also runs on the default when the key is absent, so such a field's default must
  // itself be positive.
  auto positive = [&](const char* key, float& field) {
    number(key, field);
    if (field <= 0) f.Fail(at(key), "must be positive");
  };
  auto nonNegative = [&](const char* key, float& field) {
    number(key, field);
    if (field < 0) f.Fail(at(key), "must not be negative");
  };
  if (j.contains("sprite")) look.sprite = f.Sprite(j["sprite"], at("sprite"));
  positive("startSize", look.startSize);
  positive("startLifetime", look.startLifetime);
  number("startSpeed", look.startSpeed);
  number("gravity", look.gravity);
  nonNegative("shapeRadius", look.shapeRadius);
  nonNegative("emissionRate", look.emissionRate);
  if (j.contains("burstCount")) {
    look.burstCount = f.Int(j["burstCount"], at("burstCount"));
    if (look.burstCount < 0 || look.burstCount > 1000) f.Fail(at("burstCount"), "goes from 0 to 1000");
  }
  positive("duration", look.duration);
  return look;
}

}  // namespace brew
