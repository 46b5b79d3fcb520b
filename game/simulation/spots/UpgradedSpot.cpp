/*
 * Swaps the object shown on a spot when its item changes. AddObject remembers the item, destroys
 * the old object and has CreateObject build the new one under Parent; FX animates whatever obj
 * holds, so it has to come after.
 */
#include "game/simulation/spots/UpgradedSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/tween/TransformTweens.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {
constexpr float kRevealDelay = 0.4F;
constexpr float kRevealSeconds = 0.7F;
}  // namespace

void UpgradedSpot::Start() {
  Fill(gm, GameManager::Ins);
  Fill(save, SaveManager::Ins);
  Fill(sound, SoundManager::Ins);
}

engine::Transform* UpgradedSpot::Parent() const {
  if (engine::Transform* g = group.get()) return g;
  return transform();
}

engine::GameObject* UpgradedSpot::CreateObject(const ItemData& data) {
  const engine::Template* t = data.obj.empty() ? nullptr : engine::Resources::Load(data.obj);
  if (t == nullptr) {
    engine::Log::Warning("UpgradedSpot " + name() + ": item \"" + data.name + "\" has no object template \"" +
                         data.obj + "\"");
    return nullptr;
  }
  return scene().Instantiate(*t, Parent());
}

void UpgradedSpot::RemoveObject() {
  if (engine::GameObject* old = obj.get()) scene().Destroy(old);
  obj.reset();
}

void UpgradedSpot::AddObject(ItemPtr data) {
  if (SameItem(data, itemData)) return;
  // The item is kept even when its template is missing, so placing the same item again does
  // nothing and obj stays empty.
  itemData = std::move(data);
  RemoveObject();
  if (itemData) obj = CreateObject(*itemData);
}

void UpgradedSpot::FX() {
  engine::GameObject* o = obj.get();
  if (o == nullptr) return;
  // Zeroed at once, so the object stays unseen through the 0.4 s delay and reaches full size at
  // 1.1 s.
  o->transform()->SetLocalScale({0, 0, 0});
  engine::Scale(o->transform(), engine::Vector3{1, 1, 1}, kRevealSeconds)
      .SetDelay(kRevealDelay)
      .SetEase(engine::Ease::OutBack);
}

}  // namespace brew
