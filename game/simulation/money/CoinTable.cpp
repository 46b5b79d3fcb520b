/*
 * Takes a counter coin through its steps: MoveToTable drops it, Collect asks the register for room
 * and books a delayed start, OnCollect flies it, and MoveToCashier pays its price in. The
 * collected flag is set from the booking to the landing, so one coin has one flight at a time.
 * Room is asked for again at the landing, because other coins may have landed during the flight.
 */
#include "game/simulation/money/CoinTable.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/characters/Cat.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

GameManager* CoinTable::Hub() {
  Fill(gm, GameManager::Ins);
  GameManager* hub = gm.get();
  if (hub != nullptr) Fill(sound, hub->sound);
  return hub;
}

ShopManager* CoinTable::Shop() {
  const GameManager* hub = Hub();
  return ShopOf(hub);
}

CashierUI* CoinTable::Register() {
  const GameManager* hub = Hub();
  return RegisterOf(hub);
}

void CoinTable::AngryCat() {
  const GameManager* hub = Hub();
  if (hub == nullptr) return;
  const Witch* witch = hub->witch.get();
  if (witch != nullptr && witch->IsAtCounter()) return;
  if (Cat* cat = hub->cat.get()) cat->Angry(true);
}

void CoinTable::MoveToTable(bool collect) {
  auto drop = engine::MoveY(transform(), pos.y, 0.3F).SetEase(engine::Ease::InBack);
  if (collect) drop.OnComplete([this] { Collect(); });
}

void CoinTable::Collect() {
  if (collected) return;
  CashierUI* cashier = Register();
  // A missing register is treated like a full one. collected stays false, so a later Collect can
  // try again.
  if (cashier == nullptr || cashier->CheckIsFull(price)) {
    AngryCat();
    if (ShopManager* shop = Shop()) shop->CashierGetFX();
    return;
  }
  // Set before the wait starts: a second Collect within that 0.1 to 0.5 seconds would otherwise
  // book another flight and pay the price twice.
  collected = true;
  delay_ = engine::Tweens::DelayedCall(this, engine::Random::Range(0.1F, 0.5F), [this] { OnCollect(); });
}

void CoinTable::OnCollect() {
  const ShopManager* shop = Shop();
  const engine::Transform* target = shop != nullptr ? shop->cashier.get() : nullptr;
  const engine::Vector3 r = target != nullptr ? target->position() : engine::Vector3{};
  flight = engine::ArcFlight(transform(), {r.x, r.y + 0.5F, 0}, 1.5F, time, {easeX, easeY1, easeY2})
               .OnComplete([this] { MoveToCashier(); });
  if (SoundManager* s = sound.get()) s->PlaySFX("coin_collect", 1);
}

void CoinTable::MoveToCashier() {
  // Taken first: leaving the counter can pay the held-back customers, whose coins may reuse this one.
  const int value = price;
  // Cleared before RemoveCoin, since a coin put to use again there may already have a new flight
  // booked, and clearing the flag later would wipe that mark.
  collected = false;
  GameManager* hub = Hub();
  ShopManager* shop = Shop();
  if (shop != nullptr) shop->RemoveCoin(this);
  CashierUI* cashier = Register();
  // Has to come before AddCoin, because CheckIsFull adds the value itself: 70 in a register of 100
  // and a coin of 20 give 90, not full, but asked afterwards it would count 110.
  const bool full = cashier != nullptr && cashier->CheckIsFull(value);
  // The cat is angry at coins the register leaves on the counter: the last one to land leaves her calm
  // even when it fills the register.
  if (full && shop != nullptr && shop->AnyCoinOnCounter()) AngryCat();
  if (shop != nullptr) shop->CashierGetFX();
  if (cashier == nullptr) return;
  cashier->AddCoin(value);
  Tutorial* tut = TutorialOf(hub);
  const SaveData* d = RecordOf(SaveManager::Ins);
  // Read after AddCoin, so this coin counts: 25 in the register and a coin of 5 reach the 30.
  if (tut != nullptr && tut->nStep == 18 && d != nullptr && d->cashMoney >= 30) tut->Step19();
}

}  // namespace brew
