#pragma once
// ItemSlot: one slot of the storage chest. It holds goods of one item up to a soft capacity of 10,
// shows the item and its count, sends one good to a free shop table when tapped, and shares its
// record with the save record, so that a change on screen is a change in the record.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/state/NameList.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace brew {

class AStorage;
class Database;
class GameManager;
class ItemData;
class ItemSlotData;
class SoundManager;

class ItemSlot : public engine::Component {
 public:
  // A slot is full while it holds more than this.
  static constexpr int kFullAbove = 9;
  // Sort key of a slot that holds nothing.
  static constexpr int kEmptyPrice = 999;
  // A slot's object is named this followed by its place in the row, from 1.
  static constexpr const char* kObjectName = "ItemSlot";

  engine::Ref<engine::Image> image;
  // A copy of the icon that flies towards a table; at rest it lies over the icon at (0, 4).
  engine::Ref<engine::Image> imagefly;
  std::string itemName;
  engine::Ref<engine::GameObject> full;
  engine::Ref<engine::Text> numTxt;
  NameList::ItemType type = NameList::ItemType::None;
  engine::Ref<AStorage> storage;
  std::shared_ptr<ItemSlotData> data;
  engine::Ref<engine::RectTransform> rt;
  // The name the slot is claimed for: the stored item's, or that of goods flying to it.
  std::string tmpItemName;
  // The stored count plus the goods reserved for the slot that are still flying.
  int tmpItemNumber = 0;
  int price = kEmptyPrice;
  engine::Ref<GameManager> gm;
  engine::Ref<SoundManager> sound;
  engine::Ref<Database> db;
  std::shared_ptr<const ItemData> itemData;
  // The running tap flight towards a table.
  engine::Tween tw;

  // Shows the record's item and count.
  void Load(std::shared_ptr<ItemSlotData> record);
  // Fills the slot with num goods of the item (-1: a full slot of 10).
  void AddData(std::shared_ptr<const ItemData> item, int num);
  // Takes num goods out (-1: all of them); an emptied slot holds nothing again.
  void RemoveNum(int num);
  void UpdateAmount();
  // The player's tap.
  void OnSelect();
  // The tap flight has reached the shop.
  void MoveToShop();

  // A gatherer claims the slot for one good of the name that flies to it. The claim holds until the
  // good lands (Landed), also when the slot is emptied meanwhile.
  void Reserve(const std::string& name);
  // A good has landed in this slot.
  void Landed();
  // Goods reserved for this slot that have not landed yet.
  [[nodiscard]] int inFlight() const { return inFlight_; }
  // The count of the record (0 when the slot has none).
  [[nodiscard]] int count() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Services();
  void Clear();
  void SetShown(const engine::Ref<engine::Image>& picture, bool shown) const;
  void SetCountShown(bool shown) const;
  // The picture and the count show (filled) or hide; the flying copy hides.
  void ShowFilled(bool filled) const;
  // Takes the item's pictures, names, price and type.
  void SetItem(const std::shared_ptr<const ItemData>& item);

  int inFlight_ = 0;
};

}  // namespace brew
