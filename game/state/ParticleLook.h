#pragma once
// The look of a particle effect as the content authors it: the same keys wherever particles are
// described (the named effects of content/effects.json, the pot's bubbles in content/item_looks.json),
// each carried over as it stands to the engine's particle system.
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/state/ContentFile.h"

namespace brew {

struct ParticleLook {
  std::string sprite;  // "" draws round dots
  float startSize = 0.2F;
  float startLifetime = 1;
  float startSpeed = 1;
  float gravity = 0;  // world units per second squared, downwards
  float shapeRadius = 0;
  float emissionRate = 0;  // particles per second while playing
  int burstCount = 0;      // particles born at once when it starts
  float duration = 1;      // seconds of emission (of each round, when it loops)
  bool operator==(const ParticleLook&) const = default;
};

// The keys of a particle look.
inline constexpr std::string_view kParticleLookKeys[] = {"sprite",       "startSize",  "startLifetime",
                                                         "startSpeed",   "gravity",    "shapeRadius",
                                                         "emissionRate", "burstCount", "duration"};

// Reads the particle look at `path`. `alsoAllowed` names the keys the record around it keeps in the
// same object (read by the caller); every other key is a fault, named with the file and the path.
ParticleLook ReadParticleLook(const ContentFile& f, const ContentFile::Json& j, const std::string& path,
                              std::initializer_list<std::string_view> alsoAllowed = {});

}  // namespace brew
