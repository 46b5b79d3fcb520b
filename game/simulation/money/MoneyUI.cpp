/*
 * Books landed coins, landed gems and purchases on the shown balances and rewrites the matching
 * counter after each change. The committed balances are only read here, in Init, so a caller that
 * changes just the shown amount loses that change at the next start.
 */
#include "game/simulation/money/MoneyUI.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/Balance.h"
#include "game/simulation/money/NumberFormat.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

SaveData* MoneyUI::Data() {
  Fill(save, SaveManager::Ins);
  return RecordOf(save);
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
  // A price comes in as a negative value: 120 and -50 leave 70. Without a record the amount is
  // dropped and the text keeps its last number.
  if (SaveData* d = Data()) d->money = AddToBalance(d->money, value);
  UpdateMoneyText();
}

void MoneyUI::AddGem(int value) {
  if (SaveData* d = Data()) d->gem = AddToBalance(d->gem, value);
  UpdateGemText();
}

engine::Vector2 MoneyUI::GemPosition() const {
  const engine::Transform* icon = gemTrf.get();
  if (icon == nullptr) return {};
  return icon->position().xy();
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
