#pragma once
// UpgradedSpot: a fixed place in the scene that shows one authored object (a table, the counter, the
// floor, the wall, a plot, the pot, the chest, a decoration). The base of every spot.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/AuthoredData.h"
#include "game/state/NameList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace brew {

class GameManager;
class SaveManager;
class SoundManager;

// An item of Database.items, shared with the database; null stands for "no item".
using ItemPtr = std::shared_ptr<const ItemData>;

// The same item: the same record, or both none.
inline bool SameItem(const ItemPtr& a, const ItemPtr& b) { return a == b; }

class UpgradedSpot : public engine::Component {
 public:
  NameList::UpgradeType type = NameList::UpgradeType::Decoration;
  // Parent of the placed object; the spot's own transform when absent or destroyed.
  engine::Ref<engine::Transform> group;
  // The item whose object the spot shows now; none at start.
  ItemPtr itemData;
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;
  engine::Ref<SoundManager> sound;
  // The placed object: an instance of itemData's template.
  engine::Ref<engine::GameObject> obj;

  // Places data's object on the spot: nothing when it is the item shown already; otherwise the old
  // object goes and, unless data is none, a new instance of data.obj stands under the parent.
  virtual void AddObject(ItemPtr data);
  // The reveal after an unlock: the placed object scales in from zero to (1, 1, 1) over 0.7 s after
  // 0.4 s, easing OutBack.
  virtual void FX();

  // group, or the spot's own transform.
  [[nodiscard]] engine::Transform* Parent() const;

 protected:
  // Fills gm, save and sound that are still empty from the single instances.
  void Start() override;

  // An instance of data's template under the parent; nullptr (logged) when the item names no
  // registered template.
  engine::GameObject* CreateObject(const ItemData& data);
  // Destroys the placed object, if any, and clears obj.
  void RemoveObject();
};

}  // namespace brew
