#include "game/simulation/money/MoneyUI.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/NumberFormat.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// a + b held in the 32-bit range of the record's balances.
int AddClamped(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

SaveData* MoneyUI::Data() {
  if (!save) save = SaveManager::Ins;
  SaveManager* s = save.get();
  return s != nullptr ? s->data.get() : nullptr;
}

void MoneyUI::Init() {
  gm = GameManager::Ins;
  save = SaveManager::Ins;
  if (SaveData* d = Data()) {
    d->money = d->moneyTmp;
    d->gem = d->gemTmp;
  }
  UpdateMoneyText();
  UpdateGemText();
}

void MoneyUI::AddMoney(int value) {
  if (SaveData* d = Data()) d->money = AddClamped(d->money, value);
  UpdateMoneyText();
}

void MoneyUI::AddGem(int value) {
  if (SaveData* d = Data()) d->gem = AddClamped(d->gem, value);
  UpdateGemText();
}

engine::Vector2 MoneyUI::GemPosition() const {
  const engine::Transform* icon = gemTrf.get();
  if (icon == nullptr) return {};
  const engine::Vector3 p = icon->position();
  return {p.x, p.y};
}

void MoneyUI::UpdateMoneyText() {
  const SaveData* d = Data();
  if (engine::Text* t = moneyTxt.get(); t != nullptr && d != nullptr) t->text = FormatN0(d->money);
}

void MoneyUI::UpdateGemText() {
  const SaveData* d = Data();
  if (engine::Text* t = gemTxt.get(); t != nullptr && d != nullptr) t->text = FormatN0(d->gem);
}

}  // namespace brew
