/*
 * Carries one amount from launch to landing. OnCollect stores it, picks the target and starts a
 * flight whose end calls onMoveToMoney, where the amount reaches the shown balances and the icon
 * is handed back. SetIsCoin has to come before OnCollect, because the kind decides both the target
 * and the way the landing is booked. Icons are reused, so each launch replaces the value and the
 * flight of the one before.
 */
#include "game/simulation/money/Coin.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/money/MoneyUI.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/money/ScreenPlacement.h"
#include "game/simulation/services/SoundManager.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// The gem balance from which gem landings count towards the rating prompt.
constexpr int kRatingGems = 60;

}  // namespace

void Coin::SetIsCoin(bool coin) {
  _isCoin = coin;
  const std::size_t index = coin ? 0 : 1;
  // With too few sprites in the list the old picture stays, but the kind is still stored and
  // steers the flight.
  if (engine::Image* picture = image.get(); picture != nullptr && index < images.size())
    picture->sprite = images[index];
}

void Coin::OnCollect(int amount) {
  value = amount;
  // The landing reads value, which has just been overwritten. An older flight that still landed
  // would credit the new amount a second time.
  flight.Kill();
  flight = engine::Sequence();

  const GameManager* gm = GameManager::Ins.get();
  if (gm != nullptr) {
    Fill(productManager, gm->productManager);
    Fill(ui, gm->uiManager);
    Fill(peopleManager, gm->peopleManager);
  }
  Fill(save, SaveManager::Ins);

  // The target is read once, at launch.
  engine::Vector3 target;
  const UIManager* panels = ui.get();
  if (const MoneyUI* wallet = panels != nullptr ? panels->moneyUI.get() : nullptr) {
    if (_isCoin) {
      target = WorldPositionOf(wallet->transform());
    } else {
      const engine::Vector2 gem = wallet->GemPosition();
      target = {gem.x, gem.y, 0};
    }
  }
  // With the default time of 1.2 seconds a flight takes between 0.72 and 1.2 seconds, so coins
  // launched together do not land together.
  const float d = time * engine::Random::Range(0.6F, 1.0F);
  const int curve = engine::Random::Range(0, static_cast<int>(curveXs.size()));
  // The drawn index is used only when there are curves; an empty list falls back to the default
  // easing.
  engine::ArcEase easeX = curveXs.empty() ? engine::ArcEase(engine::kDefaultEase)
                                          : engine::ArcEase(curveXs[static_cast<std::size_t>(curve)]);
  flight = engine::MoveXY(transform(), target, d, std::move(easeX), engine::Ease::InQuad).OnComplete([this] {
    onMoveToMoney();
  });
}

void Coin::onMoveToMoney() {
  UIManager* panels = ui.get();
  MoneyUI* wallet = panels != nullptr ? panels->moneyUI.get() : nullptr;
  if (_isCoin) {
    if (wallet != nullptr) wallet->AddMoney(value);
    CashierUI* cashier = panels != nullptr ? panels->cashierUI.get() : nullptr;
    if (cashier != nullptr) {
      // ReturnCoin comes last: for the final coin of a transfer it starts the shop, catalog and
      // tutorial checks, and by then the wallet and the register both include this landing.
      cashier->AddCoin(-value);
      cashier->ReturnCoin(this);
    } else if (ProductManager* maker = productManager.get()) {
      maker->ReturnGem(this);  // no register to count it: the icon still goes back to the pool
    }
    return;
  }
  // The gems are added first, since CountForRating below compares the raised balance with its
  // threshold.
  if (wallet != nullptr) wallet->AddGem(value);
  if (ProductManager* maker = productManager.get()) maker->ReturnGem(this);
  if (PeopleManager* people = peopleManager.get()) people->CheckNewCustomer();
  if (CatalogBox* catalog = panels != nullptr ? panels->catalog.get() : nullptr)
    catalog->CheckAvailableBuying();
  if (SoundManager* sound = SoundManager::Ins.get()) sound->PlaySFX("gem", 1);
  CountForRating();
}

void Coin::CountForRating() const {
  const int r = engine::PlayerPrefs::GetInt("rate", 0);
  if (r == -1) return;
  const SaveData* d = RecordOf(save);
  if (d == nullptr || d->gem < kRatingGems) return;
  // Once the balance is at 60 or more, the first two landings raise the count from 0 to 1 and 2,
  // and the third goes on to open the prompt. The stored -1 then ends the counting for good.
  if (r <= 1) {
    engine::PlayerPrefs::SetInt("rate", r + 1);
    return;
  }
  engine::GameObject* canvas = scene().Find("Main/Canvas");
  // A scene without the HUD canvas or the prompt's template keeps the count, so that the prompt
  // opens at a later landing that can show it.
  if (canvas == nullptr || engine::Resources::Load("RateBox") == nullptr) return;
  engine::PlayerPrefs::SetInt("rate", -1);
  scene().Instantiate("RateBox", canvas->transform());
}

}  // namespace brew
