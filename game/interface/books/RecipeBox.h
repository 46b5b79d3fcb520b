#pragma once
// RecipeBox: the recipe book. Every authored recipe is a row of three pictures (the two ingredients
// and the potion) under `content`, in the recipe list's order; the rows of the recipes the player
// knows, up to the stored recipe level, are lit. The book opens with the panel pop-in and scrolls.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace brew {

class Database;
class GameManager;
class LanguageSelector;
class SaveManager;

class RecipeBox : public engine::Component {
 public:
  engine::Ref<LanguageSelector> text;          // the title
  engine::Ref<Database> db;                    // the authored data
  engine::Ref<engine::RectTransform> content;  // row i shows recipe i of the recipe list
  std::string itemPrefab;                      // the template of one row, for Generate
  engine::Ref<engine::Transform> bg;           // "Box"
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;
  int ind = 0;  // rows lit so far

  // Lights the rows from the first unlit one up to the stored recipe level (never past the last row);
  // a lit row stays lit.
  void CheckAvailable();
  // Opens the book: the title in the current language, camera panning off, pop-in, "paper".
  void Show();
  // Closes it; camera panning on when the hub is known.
  void Hide();
  // Rebuilds the rows from the recipe list of db, each row's three pictures the first ingredient, the
  // second and the potion. The scene assembly runs it once, before play.
  void Generate();

 protected:
  void Awake() override;

 private:
  void Fetch();
};

}  // namespace brew
