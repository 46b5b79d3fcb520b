#pragma once
// MoneyUI: the wallet on the HUD, the counters of the player's coins and gems. They show the shown
// balances of the record (`money`, `gem`), which rise as flying coins and gems land and fall at once
// with a purchase; the committed balances (`moneyTmp`, `gemTmp`) are changed by whoever pays or awards.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace brew {

class GameManager;
class SaveData;
class SaveManager;

class MoneyUI : public engine::Component {
 public:
  engine::Ref<engine::Text> moneyTxt;
  engine::Ref<engine::Text> gemTxt;
  // The gem icon: flying gems aim at it.
  engine::Ref<engine::Transform> gemTrf;
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;

  // Start-up: the shown balances become the committed ones, so rewards still flying at the last save
  // are credited now; both texts are refreshed.
  void Init();
  // Adds to the shown coins (a landing coin, or minus a price at a purchase).
  void AddMoney(int value);
  // Adds to the shown gems (a landing gem).
  void AddGem(int value);
  // World x and y of the gem icon.
  [[nodiscard]] engine::Vector2 GemPosition() const;
  void UpdateMoneyText();
  void UpdateGemText();

 private:
  [[nodiscard]] SaveData* Data();
};

}  // namespace brew
