#include "game/simulation/storage/ItemSlot.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/storage/AStorage.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"

namespace brew {

namespace {

// Where the flying copy rests over the icon.
constexpr engine::Vector2 kFlyRest{0, 4};
// The height the copy rises by before it goes to the shop.
constexpr float kFlyRise = 150;

}  // namespace

void ItemSlot::Awake() {
  rt = dynamic_cast<engine::RectTransform*>(transform());
  if (engine::GameObject* badge = full.get()) badge->SetActive(false);
}

void ItemSlot::Start() { Services(); }

void ItemSlot::Services() {
  Fill(gm, GameManager::Ins);
  Fill(sound, SoundManager::Ins);
  if (const GameManager* hub = gm.get()) Fill(db, hub->database);
}

void ItemSlot::SetShown(const engine::Ref<engine::Image>& picture, bool shown) const {
  if (engine::Image* p = picture.get()) p->gameObject()->SetActive(shown);
}

void ItemSlot::SetCountShown(bool shown) const {
  if (engine::Text* t = numTxt.get()) t->gameObject()->SetActive(shown);
}

void ItemSlot::ShowFilled(bool filled) const {
  SetShown(imagefly, false);
  SetShown(image, filled);
  SetCountShown(filled);
}

void ItemSlot::SetItem(const std::shared_ptr<const ItemData>& item) {
  itemData = item;
  if (engine::Image* p = image.get()) p->sprite = item->image;
  if (engine::Image* p = imagefly.get()) p->sprite = item->image;
  itemName = tmpItemName = item->name;
  price = item->price;
  type = item->type;
}

int ItemSlot::count() const { return data ? data->num : 0; }

void ItemSlot::Load(std::shared_ptr<ItemSlotData> record) {
  data = std::move(record);
  Services();
  const Database* d = db.get();
  const std::string name = data ? data->name : std::string();
  std::shared_ptr<const ItemData> item = d != nullptr && !name.empty() ? d->items.Share(name) : nullptr;
  if (item != nullptr && data->num <= 0) {
    // A record from elsewhere names a good with no count: a tap would send a good that is not there.
    engine::Log::Warning("storage: the slot of \"" + name + "\" holds " + std::to_string(data->num) +
                         "; it starts empty");
    item = nullptr;
    data->name = "";
    data->num = 0;
  }
  if (item != nullptr) {
    SetItem(item);
    ShowFilled(true);
    tmpItemNumber = data->num;
    UpdateAmount();
    return;
  }
  if (!name.empty()) {
    // An older record, or another copy, names an item the content no longer has: the slot starts empty.
    engine::Log::Warning("storage: the content has no item \"" + name + "\"; its slot starts empty");
    data->name = "";
    data->num = 0;
  }
  ShowFilled(false);
  if (engine::GameObject* badge = full.get()) badge->SetActive(false);
}

void ItemSlot::AddData(std::shared_ptr<const ItemData> item, int num) {
  if (item == nullptr || !data) return;
  SetItem(item);
  data->name = item->name;
  if (data->num == 0) {
    if (engine::Image* p = image.get()) {
      p->transform()->SetLocalScale({0, 0, 0});
      p->gameObject()->SetActive(true);
      engine::Scale(p->transform(), 1, 0.35F).SetEase(engine::Ease::OutBack);
    }
  }
  data->num = num == -1 ? kFullAbove + 1 : num;
  UpdateAmount();
  ShowFilled(true);
}

void ItemSlot::UpdateAmount() {
  const int n = count();
  if (engine::Text* t = numTxt.get()) t->text = std::to_string(n);
  if (engine::GameObject* badge = full.get()) badge->SetActive(n > kFullAbove);
}

void ItemSlot::RemoveNum(int num) {
  if (!data) return;
  const int before = data->num;
  const int taken = num == -1 ? before : num;
  data->num = before - taken;
  // Goods still flying to the slot keep their claim.
  tmpItemNumber = data->num + inFlight_;
  UpdateAmount();
  if (before > kFullAbove && data->num <= kFullAbove)
    if (AStorage* owner = storage.get()) owner->CheckSlotFull();
  if (data->num <= 0) Clear();
}

void ItemSlot::Clear() {
  data->name = "";
  if (engine::Image* p = image.get()) p->sprite.clear();
  if (engine::Image* p = imagefly.get()) p->sprite.clear();
  itemName = "";
  // A slot that goods are flying to stays claimed for them, so that no other item takes it.
  if (inFlight_ == 0) tmpItemName = "";
  itemData = nullptr;
  price = kEmptyPrice;
  ShowFilled(false);
  type = NameList::ItemType::None;
}

void ItemSlot::Reserve(const std::string& name) {
  tmpItemName = name;
  tmpItemNumber += 1;
  inFlight_ += 1;
}

void ItemSlot::Landed() {
  if (inFlight_ > 0) inFlight_ -= 1;
}

void ItemSlot::OnSelect() {
  if (tw.IsActive()) return;
  Services();
  const GameManager* hub = gm.get();
  ShopManager* shop = ShopOf(hub);
  const bool freeTable = shop != nullptr && shop->HasFreeTable();
  const bool holds = !itemName.empty();
  if (holds && freeTable) {
    if (count() == 1) {
      SetShown(image, false);
      SetCountShown(false);
    }
    engine::Image* copy = imagefly.get();
    if (copy == nullptr) return;
    copy->gameObject()->SetActive(true);
    copy->maskable = false;
    const float y = copy->rectTransform()->position().y;
    tw = engine::MoveY(copy->transform(), y + kFlyRise, 0.3F)
             .SetEase(engine::Ease::OutBack)
             .OnComplete([this] { MoveToShop(); });
    if (SoundManager* s = sound.get()) s->PlaySFX("pop1", 1);
    return;
  }
  if (!holds && (hub == nullptr || hub->tut || freeTable)) return;
  if (AStorage* owner = storage.get()) owner->Show(false);
  const PeopleManager* people = PeopleOf(hub);
  if (people != nullptr && people->IsZeroCustomer())
    if (BrochureUI* brochure = BrochureOf(hub)) brochure->ShowFinger();
}

void ItemSlot::MoveToShop() {
  if (engine::Image* copy = imagefly.get()) {
    copy->maskable = true;
    copy->rectTransform()->SetAnchoredPosition(kFlyRest);
  }
  tw = engine::Tween();
  const GameManager* hub = gm.get();
  ShopManager* shop = ShopOf(hub);
  if (!itemName.empty() && shop != nullptr && shop->HasFreeTable() && shop->AddItemRespective(itemName)) {
    RemoveNum(1);
    // The good that left was the last when the tap hid the picture and the count; another of its kind
    // may have landed while it flew.
    if (count() > 0) {
      SetShown(image, true);
      SetCountShown(true);
    }
  } else if (!itemName.empty()) {
    // Every table was taken while the good flew, or the good could not be placed: it stays in the slot.
    SetShown(image, true);
    SetCountShown(true);
  } else {
    // The slot was emptied while its good flew: there is nothing to place.
    SetShown(imagefly, false);
  }
  Tutorial* tut = TutorialOf(hub);
  if (tut != nullptr && tut->nStep == 14 && count() == 0) tut->Step15();
}

}  // namespace brew
