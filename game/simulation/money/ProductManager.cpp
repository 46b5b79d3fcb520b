/*
 * Puts the flying rewards on the interface. Coins and gems are borrowed from one object pool and
 * go back to it through ReturnGem, while a good is instantiated from a template, launched in the
 * same call, and destroys itself on landing. Goods are also remembered in goods_, so that those
 * still in the air can be listed or landed early.
 */
#include "game/simulation/money/ProductManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/Coin.h"
#include "game/simulation/money/Product.h"
#include "game/simulation/money/ScreenPlacement.h"
#include "game/state/Database.h"

namespace brew {

void ProductManager::Start() {
  if (GameManager* hub = GameManager::Ins.get()) {
    gm = hub;
    db = hub->database;
    ui = hub->uiManager;
  }
}

// Gives nullptr without a pool, when the pool hands out nothing, or when the object carries no
// Coin. The kind is set on each spawn because the same pooled object may last have served as the
// other kind.
Coin* ProductManager::Spawn(bool coin) {
  engine::ObjectPool* pool = coinPool.get();
  engine::GameObject* o = pool != nullptr ? pool->Spawn(containTf.get()) : nullptr;
  Coin* c = o != nullptr ? pooledCoins_.Of(*o) : nullptr;
  if (c != nullptr) c->SetIsCoin(coin);
  return c;
}

Coin* ProductManager::CreateCoin() {
  Coin* c = Spawn(true);
  if (c != nullptr) {
    // Without moneyTf this is the zero vector, so the coin then starts at the world origin.
    const engine::Vector3 start = WorldPositionOf(moneyTf.get());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(c->transform()))
      rect->SetPosition(start);
    else
      c->transform()->SetPosition(start);
  }
  return c;
}

Coin* ProductManager::CreateGem(engine::Vector2 world) {
  Coin* c = Spawn(false);
  if (c != nullptr)
    if (auto* rect = dynamic_cast<engine::RectTransform*>(c->transform()))
      rect->SetAnchoredPosition(CanvasPointOver(world));
  return c;
}

void ProductManager::CreateProduct(const std::string& productName, engine::Vector2 world) {
  // Start may have run before the hub had its database, so an empty db is fetched again here.
  if (const GameManager* hub = gm.get(); hub != nullptr && !db) db = hub->database;
  const Database* data = db.get();
  const ItemData* item = data != nullptr ? data->items.Find(productName) : nullptr;
  engine::GameObject* o = scene().Instantiate(productPrefab, content.get());
  auto* good = o != nullptr ? o->GetComponent<Product>() : nullptr;
  if (good == nullptr) return;
  // An item the database lacks still flies, with an empty sprite name. This call must come before
  // the launch: it sets the hub reference through which the good finds its target, and the place
  // the flight starts from.
  good->SetProduct(productName, item != nullptr ? item->image : std::string(), world);
  // Landed goods do not report back, so they are swept out here; otherwise the list would grow
  // with every good made. The rest keep their order.
  std::erase_if(goods_, [](const engine::Ref<Product>& g) {
    const Product* p = g.get();
    return p == nullptr || !p->flying();
  });
  goods_.emplace_back(good);
  good->OnCollectToStorage();
}

void ProductManager::ReturnGem(Coin* gem) {
  if (gem == nullptr) return;
  if (engine::ObjectPool* pool = coinPool.get()) pool->Despawn(gem->gameObject());
}

void ProductManager::LandGoods() {
  // The list is taken over first, so that nothing a landing sets off can change the vector being
  // walked.
  const std::vector<engine::Ref<Product>> flying = std::move(goods_);
  goods_.clear();
  for (const engine::Ref<Product>& g : flying)
    if (Product* good = g.get(); good != nullptr && good->flying()) good->MoveToStorage();
}

// A landed good can stay in the list until the next sweep, hence the test for flying.
std::vector<std::string> ProductManager::GoodsInFlight() const {
  std::vector<std::string> names;
  for (const engine::Ref<Product>& g : goods_)
    if (const Product* good = g.get(); good != nullptr && good->flying()) names.push_back(good->itemName);
  return names;
}

}  // namespace brew
