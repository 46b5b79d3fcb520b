/*
 * Joins a shop table to the shop floor once its object is placed, and switches its price tag,
 * which starts hidden.
 */
#include "game/simulation/spots/TablePlace.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/WorldText.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/shop/ShopManager.h"

namespace brew {

void TablePlace::Awake() { HidePrice(); }

void TablePlace::AddObject(ItemPtr data) {
  UpgradedSpot::AddObject(std::move(data));
  Fill(gm, GameManager::Ins);
  const GameManager* hub = gm.get();
  ShopManager* shop = ShopOf(hub);
  // When the hub gives no shop, it is looked up among the table's scene parents.
  if (shop == nullptr) shop = gameObject()->GetComponentInParent<ShopManager>();
  if (shop != nullptr) shop->AddTable(this);
}

void TablePlace::SetPrice(int price) {
  if (engine::WorldText* text = priceText.get()) text->text = std::to_string(price);
  if (engine::GameObject* tag = priceObj.get()) tag->SetActive(true);
}

void TablePlace::HidePrice() {
  if (engine::GameObject* tag = priceObj.get()) tag->SetActive(false);
}

}  // namespace brew
