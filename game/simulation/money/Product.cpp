#include "game/simulation/money/Product.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/ScreenPlacement.h"
#include "game/simulation/storage/StorageManager.h"

namespace brew {

void Product::SetProduct(const std::string& name, const std::string& sprite, engine::Vector2 world) {
  gm = GameManager::Ins;
  itemName = name;
  if (engine::Image* picture = image.get()) picture->sprite = sprite;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
    rect->SetAnchoredPosition(CanvasPointOver(world));
}

void Product::OnCollectToStorage() {
  // The target is read once, at launch: a button that moves later does not change the landing.
  const StorageManager* chest = ChestOf(gm.get());
  const engine::GameObject* button = chest != nullptr ? chest->storageBtn.get() : nullptr;
  const engine::Vector3 target = WorldPositionOf(button != nullptr ? button->transform() : nullptr);
  // Brings an interface rectangle's layout up to date, so that the rise starts from where it shows.
  WorldPositionOf(transform());
  flight = engine::ArcFlight(transform(), target, 150, time, {easeX, easeY1, easeY2}).OnComplete([this] {
    MoveToStorage();
  });
}

void Product::MoveToStorage() {
  if (landed_) return;
  landed_ = true;
  flight.Kill();
  if (StorageManager* chest = ChestOf(gm.get())) {
    chest->AddItem(itemName, 1);
    chest->StorageGetFX();
  }
  scene().Destroy(gameObject());
}

}  // namespace brew
