// "Scene/Apothecary": the pot (which the witch walks to), the bottle rack and the potion tables.
#include <string>

#include "game/scene/MainAssembly.h"
#include "game/simulation/apothecary/ApothecaryManager.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/spots/BottleSpot.h"
#include "game/simulation/spots/PotSpot.h"
#include "game/simulation/spots/PotionTableSpot.h"

namespace brew {

void AssembleApothecary(MainAssembly& a) {
  auto* apothecary = a.Require("Scene/Apothecary", "world")->AddComponent<ApothecaryManager>();
  auto* pot = a.Need<PotSpot>("Scene/Apothecary/PotSpot", "PotSpot", "world");
  apothecary->pot = pot;
  a.witch->potSpot = pot;
  apothecary->bottle = a.Need<BottleSpot>("Scene/Apothecary/BottleSpot", "BottleSpot", "world");
  for (const char* name : {"PotionTableSpot1", "PotionTableSpot2"})
    apothecary->potionTable[name] =
        a.Need<PotionTableSpot>(std::string("Scene/Apothecary/") + name, "PotionTableSpot", "world");
}

}  // namespace brew
