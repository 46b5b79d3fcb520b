#pragma once
// The looks behind the effect names (content/effects.json): a picture of the effect's own and the
// particles that burst from it.
#include <memory>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "game/state/OrderedMap.h"
#include "game/state/ParticleLook.h"

namespace brew {

class ContentFile;

struct EffectLook {
  std::string sprite;          // the effect's own picture ("" draws none)
  engine::Vector2 size{1, 1};  // of that picture, world units
  engine::Color color;         // tints the picture; the particles' start colour
  int sortingOrder = 0;        // of the picture; the particles draw one above it
  bool ui = false;             // placed on a panel: the object has an interface rectangle
  ParticleLook particles;
};

// Reads and validates folder/effects.json (effect name -> look); a fault throws ContentError. The
// effects the game makes, "magiccircle", "magicupgrade", "magiccreate", "seeds" and "noti", are required.
// Sprite names are checked against sprites when given, else against folder/sprites.json.
OrderedMap<std::string, EffectLook> LoadEffectLooks(
    const std::string& folder, std::shared_ptr<const std::set<std::string>> sprites = nullptr);
// The same from effects.json read already.
OrderedMap<std::string, EffectLook> LoadEffectLooks(const ContentFile& file);

}  // namespace brew
