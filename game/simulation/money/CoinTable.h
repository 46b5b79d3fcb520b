#pragma once
// CoinTable: a coin a customer left on the counter. It drops onto the counter and then flies by itself
// into the cash register, unless the register is full; then it waits on the counter for the next try.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace brew {

class CashierUI;
class GameManager;
class ShopManager;
class SoundManager;

class CoinTable : public engine::Component {
 public:
  engine::Ease easeX = engine::Ease::Linear;
  engine::Ease easeY1 = engine::Ease::OutQuad;
  engine::Ease easeY2 = engine::Ease::InQuad;
  // Duration of the flight in seconds.
  float time = 0.6F;
  int price = 0;
  // Rest position on the counter; saved with the coin.
  engine::Vector3 pos;
  // A flight is scheduled or under way.
  bool collected = false;
  // The flight into the register: across, up and down onto it.
  engine::Sequence flight;
  engine::Ref<GameManager> gm;
  engine::Ref<SoundManager> sound;

  // Drops onto the counter; with collect, tries to fly when it lies.
  void MoveToTable(bool collect);
  // Tries to fly into the register: refused while the register would be full.
  void Collect();
  // The flight into the register.
  void OnCollect();
  // The landing in the register.
  void MoveToCashier();

 private:
  GameManager* Hub();
  [[nodiscard]] ShopManager* Shop();
  [[nodiscard]] CashierUI* Register();
  // Unless the witch stands at the counter, the cat turns angry.
  void AngryCat();

  engine::Tween delay_;  // the wait before the flight
};

}  // namespace brew
