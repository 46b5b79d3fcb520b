/*
 * Brews potions one batch at a time from a queue kept in the save record. CheckPot turns stored
 * goods and bottles into queued batches, StartMeth times the front one through tw, and FinishMeth
 * hands its potion to the apothecary, removes it and starts the next. Goods, bottles and queue
 * change at once in CheckPot, while the ingredients seen flying into the pot follow on their own
 * timers and decide nothing about the brewing. Init resumes a saved queue, and SaveData must write
 * the running time back before a save.
 */
#include "game/simulation/spots/PotSpot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/TransformTweens.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/apothecary/ApothecaryManager.h"
#include "game/simulation/apothecary/BottleUI.h"
#include "game/simulation/apothecary/Messages.h"
#include "game/simulation/apothecary/ProgressBar.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ItemSell.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/Database.h"
#include "game/state/PotionColour.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

constexpr float kStartHeight = 2.5F;
constexpr float kRise = 0.5F;
constexpr float kPotMouth = 1.8F;

// A batch can be taken from the two slots: both hold a good, and a slot that gives both ingredients
// holds two.
bool Stocked(const ItemSlot* a, const ItemSlot* b) {
  if (a == nullptr || b == nullptr) return false;
  if (a == b) return a->count() >= 2;
  return a->count() > 0 && b->count() > 0;
}

}  // namespace

// Can run again at each entry point, since the recipe list and the storage are taken only while
// they are unset. The hub comes first because the database and the storage are reached through it.
void PotSpot::Services() {
  Fill(gm, GameManager::Ins);
  Fill(save, SaveManager::Ins);
  Fill(sound, SoundManager::Ins);
  const GameManager* hub = gm.get();
  if (hub != nullptr) Fill(db, hub->database);
  if (recipe.empty())
    if (const Database* d = db.get()) recipe = d->recipe;
  if (!storage && hub != nullptr)
    if (const UIManager* panels = hub->uiManager.get()) storage = panels->storage;
}

// Points into the live save record, so adding or erasing a batch changes what will be saved;
// nullptr without a record.
std::vector<MethData>* PotSpot::Queue() const {
  brew::SaveData* record = RecordOf(save ? save : SaveManager::Ins);
  return record != nullptr ? &record->meth : nullptr;
}

// Prefers the hub's apothecary and falls back to one among the pot's parents, so a pot without a
// hub still finds its tables.
ApothecaryManager* PotSpot::Apothecary() const {
  const GameManager* hub = gm.get();
  if (hub != nullptr)
    if (ApothecaryManager* a = hub->apothecaryManager.get()) return a;
  return gameObject()->GetComponentInParent<ApothecaryManager>();
}

void PotSpot::AddObject(ItemPtr data) {
  // The same pot placed again keeps its object, and with it its light as the batch left it.
  if (obj && SameItem(data, itemData)) return;
  UpgradedSpot::AddObject(std::move(data));
  // Dropped before the early return below, so that SetLit and StartMeth do not reach for the parts
  // of a former object when none is placed.
  light.reset();
  water.reset();
  particles.reset();
  const engine::GameObject* placed = obj.get();
  if (placed == nullptr) return;
  light = placed->GetComponentInChildren<engine::Light2D>(true);
  if (engine::Transform* w = placed->transform()->Find("water"))
    water = w->gameObject()->GetComponent<engine::SpriteRenderer>();
  particles = placed->GetComponentInChildren<engine::ParticleSystem>(true);
  SetLit(false);
}

// Switches the whole child objects, not just their components; a pot whose look lacks one of the
// three parts skips it.
void PotSpot::SetLit(bool on) const {
  if (engine::Light2D* l = light.get()) l->gameObject()->SetActive(on);
  if (engine::SpriteRenderer* w = water.get()) w->gameObject()->SetActive(on);
  if (engine::ParticleSystem* p = particles.get()) p->gameObject()->SetActive(on);
}

void PotSpot::ShowCount() const {
  const std::vector<MethData>* queue = Queue();
  const std::size_t queued = queue != nullptr ? queue->size() : 0;
  if (engine::WorldText* t = numTxt.get()) t->text = std::to_string(queued);
  if (engine::GameObject* display = ui.get()) display->SetActive(queued > 0);
}

void PotSpot::Init() {
  Services();
  ShowCount();
  // The front batch goes on with the timeLeft of its record.
  if (const std::vector<MethData>* queue = Queue(); queue != nullptr && !queue->empty()) StartMeth();
}

void PotSpot::SelectPot() {
  if (!obj) return;
  Services();
  const GameManager* hub = gm.get();
  if (Witch* witch = WitchOf(hub)) witch->GoToPotSpot(this);
}

void PotSpot::StartRefill() const {
  const GameManager* hub = gm.get();
  const UIManager* panels = PanelsOf(hub);
  if (BottleUI* b = panels != nullptr ? panels->bottleUI.get() : nullptr) b->StartRefill();
}

void PotSpot::NoRecipe() const { ShowMessage("NoRecipe"); }

void PotSpot::CheckPot() {
  // nIng counts the launches still waiting, so a new visit cannot start until the last pair of
  // ingredients of the previous one has been launched.
  if (nIng > 0) return;
  Services();
  brew::SaveData* found = RecordOf(save);
  if (found == nullptr) return;
  brew::SaveData& record = *found;
  if (record.bottles <= 0) {
    StartRefill();
    return;
  }
  std::vector<MethData>& queue = record.meth;
  if (static_cast<int>(queue.size()) >= kMaxBatches) return;
  StorageManager* chest = storage.get();
  if (chest == nullptr || chest->NumUsedSlot() < 2) {
    NoRecipe();
    return;
  }
  // Counts the batches of this visit and also spaces their launches in CreateIngredients.
  n = 0;
  ApothecaryManager* apothecary = Apothecary();
  // Only the first methLV recipes are known, and the loop tries them from the last one down: with
  // methLV 3 and five recipes it tries indices 2, 1 and 0.
  const int known = std::min(record.methLV, static_cast<int>(recipe.size()));
  bool stop = false;
  for (int i = known - 1; i >= 0 && !stop; --i) {
    const RecipeData& r = recipe[static_cast<std::size_t>(i)];
    const std::string& first = r.ingredients[0];
    const std::string& second = r.ingredients[1];
    ItemSlot* a = chest->GetItemByName(first);
    ItemSlot* b = chest->GetItemByName(second);
    // A recipe of two of one good takes them from one slot, or from two slots of that good.
    if (a != nullptr && a == b && a->count() < 2) {
      // The slot found holds a single good, so a second slot of that good is looked for. If there
      // is none, b stays equal to a and Stocked refuses the recipe.
      for (const engine::Ref<ItemSlot>& ref : chest->tmpSlot)
        if (ItemSlot* other = ref.get(); other != nullptr && other != a && other->itemName == second) {
          b = other;
          break;
        }
    }
    // Repeats one recipe as long as it can: slots of 3 and 2 goods give two batches, if the
    // bottles and the queue allow. Only then is the next lower recipe tried.
    while (Stocked(a, b)) {
      a->RemoveNum(1);
      b->RemoveNum(1);
      record.bottles -= 1;
      if (apothecary != nullptr) apothecary->DecreaseBottle();
      const std::string potion = r.potionName.empty() ? r.name : r.potionName;
      queue.emplace_back(potion, static_cast<float>(r.time));
      // Only a batch entering an empty queue is started here; FinishMeth starts the later ones. A
      // batch without brewing time is finished and erased inside this call, which is why the
      // queue's size is read again below.
      if (queue.size() == 1) StartMeth();
      // Called before n is raised, so the first pair of a visit launches without delay.
      CreateIngredients(first, second);
      n += 1;
      const bool full = static_cast<int>(queue.size()) >= kMaxBatches;
      const bool empty = record.bottles <= 0;
      if (empty) StartRefill();
      if (full || empty) {
        // The break leaves only the inner loop; stop ends the search through the recipes too.
        stop = true;
        break;
      }
    }
  }
  if (engine::WorldText* t = numTxt.get()) t->text = std::to_string(queue.size());
  if (n == 0) NoRecipe();
}

void PotSpot::StartMeth() {
  // One batch brews at a time. With no free table nothing starts either, and the batch stays
  // queued until StartMeth is called again.
  if (tw.IsActive()) return;
  ApothecaryManager* apothecary = Apothecary();
  if (apothecary == nullptr || !apothecary->AnyTableAvailable()) return;
  const std::vector<MethData>* queue = Queue();
  if (queue == nullptr || queue->empty()) return;
  const MethData& head = queue->front();
  if (engine::GameObject* display = ui.get()) display->SetActive(true);
  // A batch without brewing time, or with none left, is done at once.
  const bool done = head.timeMax <= 0 || head.timeLeft <= 0;
  if (ProgressBar* bar = progress.get()) {
    // The bar starts at the share already brewed: with timeMax 20 and timeLeft 5 it stands at
    // three quarters and fills up in the 5 seconds left. Its tween is also the brewing timer.
    // Testing done first keeps a timeMax of 0 out of the division.
    bar->SetWidth(done ? ProgressBar::kFullWidth
                       : (head.timeMax - head.timeLeft) / head.timeMax * ProgressBar::kFullWidth);
    if (!done) tw = bar->Width(ProgressBar::kFullWidth, head.timeLeft).OnComplete([this] { FinishMeth(); });
  } else if (!done) {
    // Without a bar the batch brews all the same.
    tw = engine::Tweens::To(
             this, [] { return 0.0F; }, [](float) {}, 1, head.timeLeft)
             .OnComplete([this] { FinishMeth(); });
  }
  const std::string word = ColorWord(head.itemName);
  // The set is read as light, water and particles, in this order; a set with fewer than three
  // colours is ignored and the parts keep the colours they have.
  if (const std::vector<engine::Color>* set = colors.Find(word); set != nullptr && set->size() >= 3) {
    if (engine::Light2D* l = light.get()) l->color = (*set)[0];
    if (engine::SpriteRenderer* w = water.get()) w->color = (*set)[1];
    if (engine::ParticleSystem* p = particles.get()) p->startColor = (*set)[2];
  }
  SetLit(true);
  // Has to come last, because FinishMeth erases the batch that head refers to. It may call
  // StartMeth again, so several batches already done are finished in one go.
  if (done) FinishMeth();
}

void PotSpot::FinishMeth() {
  // Cleared first, since StartMeth returns at once while tw is active and the next batch would not
  // start.
  tw = engine::Tween();
  std::vector<MethData>* queue = Queue();
  if (queue == nullptr || queue->empty()) return;
  // The potion's name is read from the front batch, so this must come before the erase.
  if (ApothecaryManager* apothecary = Apothecary()) apothecary->AddPotionToTable(queue->front().itemName);
  queue->erase(queue->begin());
  if (SoundManager* s = sound.get()) s->PlaySFX("potion");
  ShowCount();
  if (queue->empty()) {
    SetLit(false);
    return;
  }
  StartMeth();
}

void PotSpot::CreateIngredients(const std::string& item1, const std::string& item2) {
  // Raised when the launch is scheduled and lowered by MixIngredients when it happens. The lambda
  // holds its own copies of the names, because the caller's strings may be gone by then.
  nIng += 1;
  const float delay = static_cast<float>(n) * kLaunchInterval;
  engine::Tweens::DelayedCall(this, delay, [this, item1, item2] {
    CreateIngredient(item1, -1);
    CreateIngredient(item2, 1);
    MixIngredients();
  });
}

// dir is the side, -1 for left and 1 for right. The object starts at (dir, 2.5) and flies in an
// arc to the pot's mouth at (0, 1.8). An item without a template is left out of items as well, so
// that each entry there has one landing.
void PotSpot::CreateIngredient(const std::string& itemName, int dir) {
  const Database* d = db.get();
  const ItemData* item = d != nullptr ? d->items.Find(itemName) : nullptr;
  if (item == nullptr || item->obj.empty()) return;
  engine::GameObject* o = scene().Instantiate(item->obj, Parent());
  if (auto* good = o->GetComponent<ItemSell>()) good->HideShadow();
  engine::Transform* t = o->transform();
  t->SetLocalPosition({static_cast<float>(dir), kStartHeight, 0});
  engine::LocalArcFlight(t, {0, kPotMouth, 0}, kRise, time, {easeX, easeY1, easeY2}).OnComplete([this] {
    MoveToPot();
  });
  items.emplace_back(o);
}

void PotSpot::MixIngredients() {
  if (SoundManager* s = sound.get()) s->PlaySFX("drop");
  nIng -= 1;
}

void PotSpot::MoveToPot() {
  if (items.empty()) return;
  // A landing does not say which object it belongs to: the oldest entry is removed, which fits
  // because the flights start in the order of the list.
  if (engine::GameObject* o = items.front().get()) scene().Destroy(o);
  items.erase(items.begin());
}

void PotSpot::SaveData() {
  if (!tw.IsActive()) return;
  std::vector<MethData>* queue = Queue();
  if (queue == nullptr || queue->empty()) return;
  // Only the front batch has begun, so only its time changes: a 5-second tween at 2 seconds leaves
  // 3. Without a running tween the record already holds the right value.
  queue->front().timeLeft = std::max(0.0F, tw.Duration() - tw.Elapsed());
}

std::string PotSpot::ColorWord(const std::string& potionName) { return PotionColourWord(potionName); }

}  // namespace brew
