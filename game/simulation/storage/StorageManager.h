#pragma once
// StorageManager: the storage chest, the game's one storage. A strip that slides up from the bottom
// of the screen with its row of slots, the full badge, the two effects on the storage button, the
// slots built from the save record and the extra slots that an unlock adds.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/simulation/storage/AStorage.h"

namespace brew {

class ItemSlotData;

class StorageManager : public AStorage {
 public:
  // Anchored y of the strip, open and closed.
  static constexpr float kOpenY = -150;
  static constexpr float kClosedY = -550;
  // Width of one slot in the row.
  static constexpr float kSlotWidth = 110;

  // The storage button: its tap toggles the chest, flying goods aim at it, and it shows the effects.
  engine::Ref<engine::GameObject> storageBtn;
  // Shown while some slot is full.
  engine::Ref<engine::GameObject> noti;
  // The running slide.
  engine::Tween tw;
  bool _show = false;

  void Init();
  // The row's width follows the slot count.
  void UpdateContent();
  void AddStorageSlot(int num);
  // A good has landed: the button's squash.
  void StorageGetFX();
  // The chest cannot take a gatherer's goods: the button pulses.
  void StorageFullIcon();
  // The storage button's tap.
  void Toggle();
  void Show(bool value) override;
  void CheckSlotFull() override;

 protected:
  void PlaceSlots() override;

 private:
  void MakeSlot(std::shared_ptr<ItemSlotData> record);
};

}  // namespace brew
