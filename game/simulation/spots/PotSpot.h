#pragma once
// PotSpot: the apothecary's pot. When the witch reaches it, it takes batches of potions into its
// brewing queue (the save record's meth list, head first): each batch takes its recipe's two
// ingredients from the storage chest and one empty bottle from the rack, and its ingredients fly into
// the pot. The head batch brews under the progress bar with the pot lit in the potion's colours; the
// finished potion goes onto a potion table and the next batch starts. Brewing waits while no potion
// table has room.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/TapHandler.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "game/state/OrderedMap.h"

namespace engine {
class Light2D;
class ParticleSystem;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace brew {

class ApothecaryManager;
class Database;
class ItemSlot;
class MethData;
class PointTarget;
class ProgressBar;
class StorageManager;

class PotSpot : public UpgradedSpot, public engine::TapHandler {
 public:
  // The queue's length limit.
  static constexpr int kMaxBatches = 30;
  // Seconds between the launches of the ingredient pairs of one CheckPot.
  static constexpr float kLaunchInterval = 0.3F;

  // Where the witch stands at the pot (a marker of kind Pot).
  engine::Ref<PointTarget> target;
  // Easings of a flying ingredient: its horizontal move, its rise and its fall into the pot.
  engine::AnimationCurve easeX{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
  engine::AnimationCurve easeY1{{{0, 0, 2, 2}, {1, 1, 0, 0}}};
  engine::AnimationCurve easeY2{{{0, 0, 0, 0}, {1, 1, 2, 2}}};
  // Flight time of an ingredient, seconds.
  float time = 0.7F;
  // The brewing display (bar and count), shown while the queue is not empty.
  engine::Ref<engine::GameObject> ui;
  engine::Ref<ProgressBar> progress;
  engine::Ref<engine::WorldText> numTxt;
  // Colour sets by colour word: the light's colour, the liquid's, the particles' start colour.
  OrderedMap<std::string, std::vector<engine::Color>> colors;
  std::vector<RecipeData> recipe;
  engine::Ref<StorageManager> storage;
  engine::Ref<Database> db;
  // The flying ingredient objects, oldest first.
  std::vector<engine::Ref<engine::GameObject>> items;
  // Batches queued by the current CheckPot.
  int n = 0;
  // The running bar of the head batch; empty when no batch brews.
  engine::Tween tw;
  engine::Ref<engine::Light2D> light;
  engine::Ref<engine::SpriteRenderer> water;
  engine::Ref<engine::ParticleSystem> particles;
  // Ingredient pairs scheduled whose launch has not come yet.
  int nIng = 0;

  // Places the pot's object and finds its light, liquid ("water") and particles, all switched off.
  void AddObject(ItemPtr data) override;
  // Shows the queue's count and resumes the head batch.
  void Init();
  // A tap on the pot: the witch goes there.
  void SelectPot();
  void OnTap() override { SelectPot(); }
  // The witch is at the pot: batches are queued from the stored ingredients.
  void CheckPot();
  // Starts brewing the head batch when none brews and a potion table has room.
  void StartMeth();
  // The head batch is done: its potion goes onto a potion table and the next batch starts.
  void FinishMeth();
  void CreateIngredients(const std::string& item1, const std::string& item2);
  void CreateIngredient(const std::string& itemName, int dir);
  void MixIngredients();
  void MoveToPot();
  // Before a save: the head batch's seconds left.
  void SaveData();

  // The colour word of a potion: the first of "red", "blue", "purple", "orange", "yellow" in its name,
  // else "green".
  [[nodiscard]] static std::string ColorWord(const std::string& potionName);
  // A batch brews now.
  [[nodiscard]] bool Brewing() const { return tw.IsActive(); }

 private:
  void Services();
  // The record's queue; null without a record.
  [[nodiscard]] std::vector<MethData>* Queue() const;
  [[nodiscard]] ApothecaryManager* Apothecary() const;
  void ShowCount() const;
  void SetLit(bool on) const;
  void StartRefill() const;
  void NoRecipe() const;
};

}  // namespace brew
