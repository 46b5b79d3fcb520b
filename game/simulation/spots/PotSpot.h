#pragma once
// PotSpot: the apothecary's pot, which brews stored ingredients into potions.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "game/state/OrderedMap.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace brew {

class Database;
class PointTarget;
class StorageManager;

class PotSpot : public UpgradedSpot {
 public:
  // Where the witch stands at the pot (a marker of kind Pot).
  engine::Ref<PointTarget> target;
  // Easings of a flying ingredient: its horizontal move, its rise and its fall into the pot.
  engine::AnimationCurve easeX;
  engine::AnimationCurve easeY1;
  engine::AnimationCurve easeY2;
  // Flight time of an ingredient, seconds.
  float time = 0.7F;
  engine::Ref<engine::GameObject> ui;
  engine::Ref<engine::RectTransform> progress;
  engine::Ref<engine::Text> numTxt;
  // Colour sets by colour word.
  OrderedMap<std::string, std::vector<engine::Color>> colors;
  std::vector<RecipeData> recipe;
  engine::Ref<StorageManager> storage;
  engine::Ref<Database> db;

  void AddObject(ItemPtr data) override;
};

}  // namespace brew
