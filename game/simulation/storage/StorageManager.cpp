/*
 * Builds a slot object for each saved record and runs the sliding panel that shows them. Init
 * creates the slots and parks the panel closed; AddStorageSlot later extends the save and the row
 * together. Toggle moves the tutorial on where needed and then flips the panel through Show, which
 * keeps the current slide in tw.
 */
#include "game/simulation/storage/StorageManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

engine::RectTransform* RectOf(const engine::Component* c) {
  return dynamic_cast<engine::RectTransform*>(c->transform());
}

}  // namespace

// Each call appends a slot per record to tmpSlot, so a second call would double the row. The slots
// must exist before the full check and the layout, which both read them.
void StorageManager::Init() {
  Services();
  if (SaveData* d = RecordOf(save))
    for (const std::shared_ptr<ItemSlotData>& record : d->storage) MakeSlot(record);
  CheckSlotFull();
  if (engine::RectTransform* panel = RectOf(this))
    panel->SetAnchoredPosition({panel->anchoredPosition().x, kClosedY});
  _show = false;
  UpdateContent();
}

void StorageManager::MakeSlot(std::shared_ptr<ItemSlotData> record) {
  engine::GameObject* o = scene().Instantiate(slotPrefeb, slots.get());
  ItemSlot* slot = o != nullptr ? o->GetComponent<ItemSlot>() : nullptr;
  // The record stays in the save but gets no slot on screen.
  if (slot == nullptr) return;
  slot->storage = this;
  slot->Load(std::move(record));
  tmpSlot.emplace_back(slot);
}

void StorageManager::UpdateContent() {
  if (engine::RectTransform* row = slots.get())
    row->SetSizeDelta({static_cast<float>(tmpSlot.size()) * kSlotWidth, row->sizeDelta().y});
  PlaceSlots();
}

void StorageManager::PlaceSlots() {
  AStorage::PlaceSlots();
  int i = 0;
  for (const engine::Ref<ItemSlot>& s : tmpSlot) {
    const ItemSlot* slot = s.get();
    if (slot == nullptr) continue;
    if (engine::RectTransform* r = slot->rt.get()) {
      // With both anchors on the row's left edge at mid height, x counts from that edge: slots 0,
      // 1 and 2 sit at 55, 165 and 275.
      r->SetAnchors({0, 0.5F}, {0, 0.5F});
      r->SetAnchoredPosition({(static_cast<float>(i) + 0.5F) * kSlotWidth, 0});
    }
    // A slot without a rect still uses up its place, while a dead reference does not, which
    // matches the indexes given by the base.
    ++i;
  }
}

void StorageManager::AddStorageSlot(int num) {
  Services();
  SaveData* d = RecordOf(save);
  if (d == nullptr) return;
  for (int i = 0; i < num; ++i) {
    auto record = std::make_shared<ItemSlotData>("", 1);
    // The save and the slot share this one record, so later changes to the slot's goods reach the
    // save without copying.
    d->storage.push_back(record);
    MakeSlot(record);
  }
  UpdateContent();
}

void StorageManager::StorageGetFX() {
  engine::GameObject* button = storageBtn.get();
  // Skipped while the button is still tweening, so a quick second landing does not reset the scale
  // in mid-effect.
  if (button == nullptr || engine::Tweens::IsTweening(button->transform())) return;
  button->transform()->SetLocalScale({1.1F, 0.7F, 1});
  engine::Scale(button->transform(), 1, 0.5F).SetEase(engine::Ease::OutElastic);
}

void StorageManager::StorageFullIcon() {
  engine::GameObject* button = storageBtn.get();
  if (button == nullptr || engine::Tweens::IsTweening(button->transform())) return;
  engine::Scale(button->transform(), 1.1F, 0.1F).SetLoops(8, engine::LoopType::Yoyo);
}

void StorageManager::Toggle() {
  Services();
  const GameManager* hub = gm.get();
  Tutorial* tut = TutorialOf(hub);
  if (tut != nullptr) {
    // The delayed calls hold this reference instead of the raw pointer, so they do nothing if the
    // tutorial is gone by then.
    const engine::Ref<Tutorial> guide = tut;
    switch (tut->nStep) {
      case 12:
        tut->Step13();
        engine::Tweens::DelayedCall(tut, 0.3F, [guide] {
          if (Tutorial* t = guide.get()) t->Step14();
        });
        break;
      case 13:
        // At this step the tap is swallowed and the chest stays as it is.
        return;
      case 15:
        tut->Step16();
        engine::Tweens::DelayedCall(tut, 0.3F, [guide] {
          if (Tutorial* t = guide.get()) t->Step17();
        });
        break;
      default:
        break;
    }
  }
  Show(!_show);
}

void StorageManager::Show(bool value) {
  // A repeated request starts no slide, sound or sort. _show flips before the slide ends, so a tap
  // in mid-slide reverses it.
  if (value == _show) return;
  _show = value;
  AStorage::Show(value);
  engine::RectTransform* panel = RectOf(this);
  if (value) {
    // Opening cuts a closing slide short, so that the chest always comes up.
    tw.Kill();
    tw = engine::AnchorPosY(panel, kOpenY, 0.25F).SetEase(engine::Ease::OutBack);
    if (SoundManager* s = SoundManager::Ins.get()) s->PlaySFX("click", 1);
    return;
  }
  tw.Kill();
  tw = engine::AnchorPosY(panel, kClosedY, 0.2F).SetEase(engine::Ease::InBack);
}

// Being virtual, this also runs when AddItem or a slot's RemoveNum asks for a check, which keeps
// the badge in step with the flag.
void StorageManager::CheckSlotFull() {
  AStorage::CheckSlotFull();
  if (engine::GameObject* badge = noti.get()) badge->SetActive(_hasSlotFull);
}

}  // namespace brew
