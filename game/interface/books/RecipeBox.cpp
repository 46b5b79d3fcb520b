/*
 * Builds the recipe book's rows from the authored recipes and lights those the player knows.
 * Generate makes the rows in recipe order, and CheckAvailable relies on that order, because it
 * compares a row's index with the stored recipe level. The member ind remembers how far the
 * lighting has come, so later calls go on from there. Show and Hide handle the panel and the
 * camera panning but light nothing themselves.
 */
#include "game/interface/books/RecipeBox.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/interface/books/BookTexts.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/PanelPopIn.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// The images under a row's child "img", in their order.
std::vector<engine::Image*> Pictures(engine::Transform* row) {
  std::vector<engine::Image*> out;
  engine::Transform* img = row->Find("img");
  if (img == nullptr) return out;
  // Children without an Image are skipped, so a position in the result counts images, not
  // children. A row without "img" gives an empty list, which Generate reports as a row that cannot
  // be shown.
  for (int i = 0; i < img->childCount(); ++i)
    if (auto* image = img->GetChild(i)->gameObject()->GetComponent<engine::Image>()) out.push_back(image);
  return out;
}

}  // namespace

void RecipeBox::Awake() {
  if (engine::Transform* frame = transform()->Find("Box")) bg = frame;
  gameObject()->SetActive(false);
}

void RecipeBox::Fetch() {
  if (!gm) gm = GameManager::Ins;
  if (!save) save = SaveManager::Ins;
}

// The level is a count of known recipes, so rows 0 to methLV - 1 are lit. With ind 2, level 4 and
// six rows, rows 2 and 3 turn white and ind becomes 4; a second call at the same level does
// nothing.
void RecipeBox::CheckAvailable() {
  if (!save) save = SaveManager::Ins;
  const SaveManager* manager = save.get();
  const SaveData* record = manager != nullptr ? manager->data.get() : nullptr;
  engine::RectTransform* rows = content.get();
  if (record == nullptr || rows == nullptr) return;
  for (int i = ind; i < rows->childCount() && i < record->methLV; ++i) {
    // Moved on before the image is looked up, so a row without an Image counts as lit and is not
    // tried again.
    ind = i + 1;
    if (auto* image = rows->GetChild(i)->gameObject()->GetComponent<engine::Image>())
      image->color = {1, 1, 1, 1};
  }
}

void RecipeBox::Show() {
  Fetch();
  const SaveManager* manager = save.get();
  if (LanguageSelector* title = text.get())
    title->SetText(RecipeTitle(manager != nullptr ? manager->lang : std::string()));
  const GameManager* hub = gm.get();
  SetPanning(hub, false);
  PopIn(gameObject(), bg.get(), SoundManager::Ins.get());
}

void RecipeBox::Hide() {
  gameObject()->SetActive(false);
  SetPanning(gm.get(), true);
}

// Does not reset ind, so it belongs before the first CheckAvailable: rows rebuilt later would keep
// the template's colour below ind.
void RecipeBox::Generate() {
  engine::RectTransform* rows = content.get();
  const Database* data = db.get();
  if (rows == nullptr || data == nullptr) return;
  while (rows->childCount() > 0) {
    engine::Transform* old = rows->GetChild(0);
    // Detached first, so that the child count falls at once and the loop ends even if Destroy
    // takes effect later.
    old->SetParent(nullptr, false);
    scene().Destroy(old->gameObject());
  }
  for (const RecipeData& recipe : data->recipe) {
    engine::GameObject* row = scene().Instantiate(itemPrefab, rows);
    const std::vector<engine::Image*> pictures = Pictures(row->transform());
    if (pictures.size() < 3 || recipe.ingredients.size() < 2) {
      engine::Log::Error("RecipeBox: the row of \"" + recipe.name + "\" cannot show its recipe");
      // The faulty row is left in place, because removing it would shift the following rows
      // against their recipe indices.
      continue;
    }
    const std::string names[3] = {recipe.ingredients[0], recipe.ingredients[1], recipe.PotionName()};
    for (std::size_t i = 0; i < 3; ++i) {
      const ItemData* item = data->items.Find(names[i]);
      if (item == nullptr) {
        engine::Log::Error("RecipeBox: no item \"" + names[i] + "\" for the recipe \"" + recipe.name + "\"");
        // A missing item costs one picture, which keeps the template's sprite; the row's other
        // pictures are still set.
        continue;
      }
      pictures[i]->sprite = item->image;
    }
  }
}

}  // namespace brew
