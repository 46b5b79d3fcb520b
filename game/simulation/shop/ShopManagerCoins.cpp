// The table coins of the shop floor: a sale laid on the counter as two coins, their flight into the
// cash register, the customers whose payment waits for room on the counter, and the coins' record.
#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/simulation/characters/Cat.h"
#include "game/simulation/customers/Character.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/CoinTable.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/Counter.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// More coins than this on the counter hold payments back.
constexpr std::size_t kCoinLimit = 20;

// Called once the counter's coin list is empty; without a hub or a cat it does nothing.
void CalmCat() {
  const GameManager* gm = GameManager::Ins.get();
  if (Cat* cat = gm != nullptr ? gm->cat.get() : nullptr) cat->Angry(false);
}

}  // namespace

void ShopManager::Init() {
  const class SaveData* d = RecordOf(SaveManager::Ins);
  if (d == nullptr) return;
  // The loop walks a copy, because SaveData clears and refills the record's list: a save set off
  // while a coin is created would otherwise leave the loop with dead iterators.
  const std::vector<CoinData> saved = d->coins;
  for (const CoinData& c : saved) CreateCoin(c.position, c.price);
}

// The coin counts towards IsLimitedCoin from here on, even while it is still in the air. The
// caller must still set the transform and pos. On failure nothing is listed and nullptr comes
// back.
CoinTable* ShopManager::SpawnCoin(int price) {
  engine::ObjectPool* pool = coinPool.get();
  const Counter* spot = counter.get();
  engine::GameObject* o =
      pool != nullptr ? pool->Spawn(spot != nullptr ? spot->transform() : nullptr) : nullptr;
  CoinTable* coin = o != nullptr ? pooledCoins_.Of(*o) : nullptr;
  if (coin == nullptr) return nullptr;
  coin->price = price;
  // A pooled coin may have been used before, so the flag from its last use is cleared.
  coin->collected = false;
  coins.emplace_back(coin);
  return coin;
}

void ShopManager::CreateCoins(PointTarget* target, int price) {
  CreateCoinsAt(target != nullptr ? target->Position() : engine::Vector2{}, price);
}

void ShopManager::CreateCoinsAt(engine::Vector2 buyPoint, int price) {
  // The second coin takes the remainder, so the two add up to the price: 7 gives 3 and 4, 1 gives
  // 0 and 1.
  const int first = price / 2;
  for (const int value : {first, price - first}) {
    CoinTable* coin = SpawnCoin(value);
    if (coin == nullptr) continue;
    const float dx = engine::Random::Range(-0.5F, 0.5F);
    const float dy = engine::Random::Range(-0.15F, 0.15F);
    // The coin starts one unit above its resting place. SaveData stores pos and not the transform,
    // so a coin saved in mid-drop is recorded where it will lie.
    coin->transform()->SetPosition({buyPoint.x + dx, buyPoint.y + dy + 1.0F, -0.01F});
    coin->pos = {buyPoint.x + dx, buyPoint.y + dy, 0};
    coin->MoveToTable(true);
  }
  Fill(sound, SoundManager::Ins);
  if (SoundManager* s = sound.get()) {
    // One of the three chinks, by its name made once.
    static const std::array<std::string, 3> kChinks{"coin1", "coin2", "coin3"};
    // The index fits the array only while the upper bound 4 is excluded: draws of 1, 2 or 3 become
    // 0, 1 or 2.
    s->PlaySFX(kChinks[static_cast<std::size_t>(engine::Random::Range(1, 4) - 1)], 1);
  }
  Fill(gm, GameManager::Ins);
  const GameManager* hub = gm.get();
  // A missing hub counts as no tutorial, so the finger is hidden then too.
  if (hub == nullptr || !hub->tut) {
    const Counter* spot = counter.get();
    if (engine::GameObject* finger = spot != nullptr ? spot->finger.get() : nullptr) finger->SetActive(false);
  }
}

void ShopManager::CreateCoin(engine::Vector3 position, int price) {
  CoinTable* coin = SpawnCoin(price);
  if (coin == nullptr) return;
  coin->transform()->SetPosition(position);
  coin->pos = position;
  coin->Collect();
}

// The coin leaves the list first, so that the payments below find it gone. Held payments wait for
// an empty counter, not merely for one back under the limit. A null coin erases nothing, yet still
// triggers them when the list is empty.
void ShopManager::RemoveCoin(CoinTable* coin) {
  const auto listed = coin == nullptr ? coins.end() : std::find(coins.begin(), coins.end(), coin);
  if (listed != coins.end()) coins.erase(listed);
  if (coins.empty()) {
    CheckWaitingCustomer();
    CalmCat();
  }
  // Despawning comes last, so a coin spawned during those payments cannot be this same object.
  if (engine::ObjectPool* pool = coinPool.get(); pool != nullptr && coin != nullptr)
    pool->Despawn(coin->gameObject());
}

void ShopManager::CheckWaitingCustomer() {
  // All of them pay at once, in arrival order, even if that fills the counter past the limit again.
  while (!waiting.empty()) {
    // The customer is off the list before paying, so a payment that changes the list cannot upset
    // the loop.
    const engine::Ref<Character> first = waiting.front();
    waiting.erase(waiting.begin());
    if (Character* customer = first.get()) customer->PayForItem();
  }
}

void ShopManager::CheckCoinsOnTable() {
  // Refs to destroyed coins go first, or they would keep the list from counting as empty.
  std::erase_if(coins, [](const engine::Ref<CoinTable>& c) { return !c; });
  if (coins.empty()) {
    CalmCat();
    return;
  }
  // RemoveCoin erases from the list, so the loop runs over a copy in case a Collect leads there.
  const std::vector<engine::Ref<CoinTable>> lying = coins;
  for (const engine::Ref<CoinTable>& c : lying)
    if (CoinTable* coin = c.get()) coin->Collect();
}

// The limit itself is still allowed: 20 listed coins give false, 21 give true.
bool ShopManager::IsLimitedCoin() const { return coins.size() > kCoinLimit; }

// The refs are tested one by one because a destroyed coin can stay listed until CheckCoinsOnTable
// drops it.
bool ShopManager::AnyCoinOnCounter() const {
  return std::any_of(coins.begin(), coins.end(), [](const engine::Ref<CoinTable>& c) { return bool(c); });
}

void ShopManager::CashierGetFX() {
  engine::Transform* target = cashier.get();
  // A bounce already running is left to finish, so coins landing close together do not restart it.
  if (target == nullptr || engine::Tweens::IsTweening(target)) return;
  target->SetLocalScale({1.1F, 0.7F, 1});
  engine::Scale(target, engine::Vector3{1, 1, 1}, 0.5F).SetEase(engine::Ease::OutElastic);
}

void ShopManager::SaveData() {
  // The word class is needed here, since inside this class the plain name SaveData means the
  // method.
  class SaveData* d = RecordOf(SaveManager::Ins);
  if (d == nullptr) return;
  d->coins.clear();
  for (const engine::Ref<CoinTable>& c : coins) {
    const CoinTable* coin = c.get();
    if (coin == nullptr) continue;
    CoinData data(coin->price);
    data.position = coin->pos;
    d->coins.push_back(data);
  }
}

}  // namespace brew
