/*
 * Keeps one table's potions in step across three records: the names in the save list, the standing
 * bottles in bottlePosition and the count in bottles. Init builds the places and must run before
 * AddPotion, which ignores calls until all eight exist. CollectPotion opens a collection;
 * Gathering then moves one potion per call and schedules itself again until the table is empty or
 * the scan passes the last place. EndGathering closes it, releases the witch and tells the
 * apothecary to go on.
 */
#include "game/simulation/spots/PotionTableSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/apothecary/ApothecaryManager.h"
#include "game/simulation/apothecary/Messages.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

constexpr float kColumnGap = 1;
constexpr float kRowGap = 0.6F;
constexpr float kDropHeight = 1.5F;
constexpr float kDropSeconds = 0.25F;
constexpr float kSquashDelay = 0.2F;
constexpr float kSquashSeconds = 0.1F;
constexpr float kSquashScale = 0.7F;
constexpr float kFrontOrder = 9;
constexpr float kLeaveSeconds = 0.3F;
constexpr float kLeaveRise = 8;
constexpr float kLeaveGone = 0.4F;

}  // namespace

// The list is created empty on first use, so a non-null result may still have no entries; Init is
// what pads it to eight.
std::vector<std::string>* PotionTableSpot::potions() const {
  brew::SaveData* record = RecordOf(save ? save : SaveManager::Ins);
  if (record == nullptr) return nullptr;
  auto& tables = record->potionTable;
  if (!tables.ContainsKey(name())) tables.Set(name(), {});
  return &tables.At(name());
}

void PotionTableSpot::AddObject(ItemPtr data) {
  // Read before the base call replaces obj: the apothecary is told only when the table goes from
  // no object to one, not on a restyle.
  const bool had = static_cast<bool>(obj);
  UpgradedSpot::AddObject(std::move(data));
  if (had || !obj) return;
  Fill(gm, GameManager::Ins);
  const GameManager* hub = gm.get();
  ApothecaryManager* apothecary = hub != nullptr ? hub->apothecaryManager.get() : nullptr;
  if (apothecary == nullptr) apothecary = gameObject()->GetComponentInParent<ApothecaryManager>();
  if (apothecary != nullptr) apothecary->TablePlaced();
}

void PotionTableSpot::Init() {
  Fill(gm, GameManager::Ins);
  Fill(save, SaveManager::Ins);
  Fill(sound, SoundManager::Ins);
  const GameManager* hub = gm.get();
  if (hub != nullptr) {
    db = hub->database;
    shop = hub->shopManager;
    if (const UIManager* panels = hub->uiManager.get()) storage = panels->storage;
  }
  for (BottlePosition& place : bottlePosition)
    if (engine::GameObject* o = place.bottle.get()) scene().Destroy(o);
  bottlePosition.clear();
  bottles = 0;
  // Odd places stand on the right, and each pair starts a higher row: place 5 gets x = 1 * 1 - 0.5
  // = 0.5 and y = 2 * 0.6 = 1.2.
  for (int i = 0; i < kPlaces; ++i)
    bottlePosition.emplace_back(
        engine::Ref<engine::GameObject>(),
        engine::Vector2{static_cast<float>(i % 2) * kColumnGap - 0.5F, static_cast<float>(i / 2) * kRowGap});
  std::vector<std::string>* list = potions();
  if (list == nullptr) return;
  // A longer list from an edited record keeps its first eight places.
  if (list->size() > kPlaces) list->resize(kPlaces);
  while (list->size() < kPlaces) list->emplace_back();
  const Database* d = db.get();
  for (int i = 0; i < kPlaces; ++i) {
    std::string& name = (*list)[static_cast<std::size_t>(i)];
    // A potion the content no longer has would claim a chest slot for a good that never lands.
    if (!name.empty() && d != nullptr && d->items.Find(name) == nullptr) {
      engine::Log::Warning("PotionTableSpot " + this->name() + ": the content has no potion \"" + name +
                           "\"; its place starts empty");
      name.clear();
    }
    if (!name.empty()) PutOn(i, std::string(name));
  }
}

// The caller must pass a free place from 0 to 7. Count and name are recorded before the picture is
// looked up, so a potion without one still takes up its place and can be collected.
void PotionTableSpot::PutOn(int i, const std::string& potionName) {
  std::vector<std::string>* list = potions();
  if (list == nullptr) return;
  BottlePosition& place = bottlePosition[static_cast<std::size_t>(i)];
  bottles += 1;
  (*list)[static_cast<std::size_t>(i)] = potionName;
  const Database* d = db.get();
  const ItemData* item = d != nullptr ? d->items.Find(potionName) : nullptr;
  if (item == nullptr || item->obj.empty()) return;
  engine::Transform* parent = potionsTrf ? potionsTrf.get() : Parent();
  engine::GameObject* o = scene().Instantiate(item->obj, parent);
  place.bottle = o;
  // Lower rows are drawn over the ones behind: place 0 gets order 9 and place 7 gets 2.
  if (auto* sprite = o->GetComponent<engine::SpriteRenderer>())
    sprite->sortingOrder = static_cast<int>(kFrontOrder) - i;
  engine::Transform* t = o->transform();
  t->SetLocalPosition({place.position.x, place.position.y + kDropHeight, 0});
  engine::LocalMoveY(t, place.position.y, kDropSeconds).SetEase(engine::Ease::InCirc);
  engine::ScaleY(t, kSquashScale, kSquashSeconds).SetDelay(kSquashDelay).SetLoops(2, engine::LoopType::Yoyo);
}

void PotionTableSpot::AddPotion(const std::string& potionName) {
  if (potionName.empty() || bottlePosition.size() < kPlaces) return;
  for (int i = 0; i < kPlaces; ++i)
    if (!bottlePosition[static_cast<std::size_t>(i)].bottle) {
      std::vector<std::string>* list = potions();
      // A place without an object but with a name is taken all the same (a potion without a picture).
      if (list != nullptr && !(*list)[static_cast<std::size_t>(i)].empty()) continue;
      PutOn(i, potionName);
      return;
    }
}

void PotionTableSpot::SelectTable() {
  if (!obj) return;
  Fill(gm, GameManager::Ins);
  const GameManager* hub = gm.get();
  if (Witch* witch = WitchOf(hub)) witch->GoToPotionTableSpot(this);
}

void PotionTableSpot::CollectPotion() {
  // The flag keeps a second arrival from starting another chain of delayed steps over the same
  // indGather.
  if (_gathering) return;
  if (bottles > 0) {
    indGather = 0;
    refused_ = false;
    _gathering = true;
    Gathering();
    return;
  }
  const GameManager* hub = HubOf(gm);
  if (hub != nullptr)
    if (Witch* witch = hub->witch.get()) witch->ClearTargetPoint();
  ShowMessage("NoPotion");
}

// Moves at most one potion per call, starting at indGather; free places and potions that cannot
// move are skipped without a pause. Three potions bound for the shop leave at 0, 0.3 and 0.6 s,
// and the third ends the collection at once.
void PotionTableSpot::Gathering() {
  std::vector<std::string>* list = potions();
  if (list == nullptr || list->size() < kPlaces) {
    _gathering = false;
    return;
  }
  ShopManager* floor = shop.get();
  StorageManager* chest = storage.get();
  while (indGather < kPlaces) {
    const auto at = static_cast<std::size_t>(indGather);
    const std::string name = (*list)[at];
    if (name.empty()) {
      ++indGather;
      continue;
    }
    BottlePosition& place = bottlePosition[at];
    engine::GameObject* o = place.bottle.get();
    float interval = 0;
    // Asked anew for each potion, so a shop table freed during the collection is used before the
    // chest.
    if (floor != nullptr && floor->HasFreeTable()) {
      if (!floor->AddItemRespective(name)) {
        // A potion that cannot be placed (the content cannot make it) stays on its place.
        ++indGather;
        continue;
      }
      if (o != nullptr) {
        engine::Transform* t = o->transform();
        engine::Scale(t, 0.0F, kLeaveSeconds).SetEase(engine::Ease::InBack);
        engine::LocalMoveY(t, t->localPosition().y + kLeaveRise, kLeaveSeconds).SetEase(engine::Ease::InCirc);
        engine::Tweens::DelayedCall(o, kLeaveGone, [o] { o->scene().Destroy(o); });
      }
      // Reference and name are both cleared while the bottle still flies off, because AddPotion
      // takes a place as free only when both are empty.
      place.bottle.reset();
      (*list)[at] = "";
      interval = kShopInterval;
    } else if (ItemSlot* slot = chest != nullptr ? chest->GetItemSlotAvailableByName(name) : nullptr) {
      slot->Reserve(name);
      place.bottle.reset();
      (*list)[at] = "";
      // Read before the bottle is destroyed; a potion without a picture starts from the table's
      // own position.
      const engine::Vector2 world = (o != nullptr ? o->transform() : transform())->position().xy();
      const GameManager* hub = gm.get();
      if (ProductManager* maker = ProductsOf(hub)) maker->CreateProduct(name, world);
      if (o != nullptr) scene().Destroy(o);
      interval = kStorageInterval;
    } else {
      // The scan goes on after a refusal, since the chest is asked by name and a later potion may
      // still find a slot.
      refused_ = true;
      ++indGather;
      continue;
    }
    bottles -= 1;
    if (SoundManager* s = sound.get()) s->PlaySFX("pop2");
    if (bottles <= 0) {
      EndGathering();
      return;
    }
    ++indGather;
    engine::Tweens::DelayedCall(this, interval, [this] { Gathering(); });
    return;
  }
  EndGathering();
  // Only a potion refused here tells of a full chest; one that came onto a place behind the scan was
  // never offered.
  if (refused_ && chest != nullptr && !chest->AnyFreeSlot()) {
    chest->StorageFullIcon();
    ShowMessage("ChestFull");
  }
}

void PotionTableSpot::EndGathering() {
  const GameManager* hub = HubOf(gm);
  if (hub != nullptr)
    if (Witch* witch = hub->witch.get()) witch->ClearTargetPoint();
  _gathering = false;
  // Called last, when the freed places and the cleared flag are already in effect; this also runs
  // when no potion could be moved.
  if (hub != nullptr)
    if (ApothecaryManager* apothecary = hub->apothecaryManager.get()) apothecary->ContinueMeth();
}

}  // namespace brew
