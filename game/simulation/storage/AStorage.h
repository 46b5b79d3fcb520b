#pragma once
// AStorage: the base of a storage. It owns the slots, the lookups by name, the reservation of a slot
// for goods in flight, the filling and the sorting.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/NameList.h"

namespace engine {
class RectTransform;
}

namespace brew {

class Database;
class GameManager;
class ItemSlot;
class SaveManager;

class AStorage : public engine::Component {
 public:
  std::string slotPrefeb;  // name of the slot template
  // The row that holds the slot objects.
  engine::Ref<engine::RectTransform> slots;
  // The live slots: every lookup scans them in this order; after a sort, the display order too.
  std::vector<engine::Ref<ItemSlot>> tmpSlot;
  engine::Ref<Database> db;
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;

  // The slot a good of the name may fly to: the one claimed for the name while it has room, else the
  // first unclaimed slot; none when neither.
  [[nodiscard]] ItemSlot* GetItemSlotAvailableByName(const std::string& name) const;
  // The slot a good of the name that lands now goes into: the one claimed for the name, else the first
  // unclaimed slot; none when neither.
  [[nodiscard]] ItemSlot* LandingSlot(const std::string& itemName) const;
  // A landing good.
  virtual void AddItem(const std::string& itemName, int num);
  virtual void CheckSlotFull();
  virtual void Show(bool value);

  [[nodiscard]] bool HasSlotFull() const { return _hasSlotFull; }
  // Orders the slots by price, then by name.
  void SortItems();
  [[nodiscard]] int NumFreeSlot() const;
  [[nodiscard]] int NumUsedSlot() const;
  [[nodiscard]] bool AllSlotFree() const;
  [[nodiscard]] bool AnyFreeSlot() const;
  [[nodiscard]] ItemSlot* GetItemByName(const std::string& name) const;
  [[nodiscard]] int GetNumItemByName(const std::string& name) const;
  [[nodiscard]] int GetTotalNumItemByName(const std::string& name) const;
  [[nodiscard]] std::vector<ItemSlot*> GetItemListByType(NameList::ItemType type) const;
  [[nodiscard]] bool IsSlotFullByName(const std::string& name) const;
  void RemoveItemByName(const std::string& name, int num);

 protected:
  void Start() override;
  // The live slots, in list order.
  [[nodiscard]] std::vector<ItemSlot*> Slots() const;
  // Places each slot at its index in the row, and names its object by that place (ItemSlot1, ...).
  virtual void PlaceSlots();
  void Services();

  bool _hasSlotFull = false;
};

}  // namespace brew
