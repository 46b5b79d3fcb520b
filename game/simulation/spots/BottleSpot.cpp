/*
 * Keeps the rack as a count of visible bottles together with a timed refill. ShowProgress starts
 * the refill tween; its end calls FullFill, which sets the count on the rack and in the record and
 * then has FinishBottle clear the tween, the display and the saved wait. The record's waitBottle
 * carries a refill over a restart: SaveData writes the seconds left and AddObject starts from
 * them. Prepare has to run first, because the bottle objects are shown and hidden through the
 * array it fills.
 */
#include "game/simulation/spots/BottleSpot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/apothecary/BottleUI.h"
#include "game/simulation/apothecary/ProgressBar.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {
constexpr float kRevealDelay = 0.4F;
constexpr float kRevealSeconds = 0.7F;
constexpr float kFillPopSeconds = 0.4F;

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.get()) g->SetActive(shown);
}
}  // namespace

// Falls back on the global save manager while the spot's own field is still empty.
SaveData* BottleSpot::Record() const { return RecordOf(save ? save : SaveManager::Ins); }

void BottleSpot::Prepare() {
  bottles = {};
  if (engine::Transform* parent = bottleTrf.get()) {
    // Children past the 22nd are not taken into the array.
    const int count = std::min(parent->childCount(), kMaxBottles);
    for (int i = 0; i < count; ++i) {
      engine::GameObject* b = parent->GetChild(i)->gameObject();
      b->SetActive(false);
      bottles[static_cast<std::size_t>(i)] = b;
    }
    parent->gameObject()->SetActive(false);
  }
  SetShown(uSign, false);
  SetShown(ui, false);
  SignRule();
}

void BottleSpot::AddObject(ItemPtr data) {
  UpgradedSpot::AddObject(std::move(data));
  Fill(save, SaveManager::Ins);
  Fill(gm, GameManager::Ins);
  if (engine::Transform* parent = bottleTrf.get()) parent->gameObject()->SetActive(true);
  const brew::SaveData* record = Record();
  // A wait above zero means that the last save fell in the middle of a refill.
  if (record != nullptr && record->waitBottle > 0) ShowProgress(BottleUI::kRefillSeconds);
  if (record != nullptr && record->upgradeBottle) SetShown(uSign, true);
  SignRule();
}

void BottleSpot::FX() {
  UpgradedSpot::FX();
  engine::Transform* parent = bottleTrf.get();
  if (parent == nullptr) return;
  // The scale drops to zero at once, so the bottles stay unseen during the delay before the tween.
  parent->SetLocalScale({0, 0, 0});
  engine::Scale(parent, engine::Vector3{1, 1, 1}, kRevealSeconds)
      .SetDelay(kRevealDelay)
      .SetEase(engine::Ease::OutBack);
}

// Judged by the display, not the tween, so it is also false while a parent of the display is
// inactive.
bool BottleSpot::Filling() const {
  const engine::GameObject* display = ui.get();
  return display != nullptr && display->activeInHierarchy();
}

void BottleSpot::ShowProgress(float maxTime) {
  const brew::SaveData* record = Record();
  // With maxTime 5 and 2 seconds left, the bar starts at 3/5 of its width and runs for 2 seconds.
  // A recorded wait of 0 gives a full bar and no running time, so a new refill needs waitBottle
  // set beforehand. Without a record the whole maxTime runs.
  const float wait = record != nullptr ? std::clamp(record->waitBottle, 0.0F, maxTime) : maxTime;
  // Stops a refill already running, so that two timers do not both reach FullFill.
  tw.Kill();
  if (ProgressBar* bar = progress.get()) {
    bar->SetWidth(maxTime > 0 ? (maxTime - wait) / maxTime * ProgressBar::kFullWidth
                              : ProgressBar::kFullWidth);
    tw = bar->Width(ProgressBar::kFullWidth, wait).OnComplete([this] { FullFill(); });
  } else {
    // Without a bar the refill still takes its time, on a plain delayed call.
    tw = engine::Tweens::DelayedCall(this, wait, [this] { FullFill(); });
  }
  SetShown(ui, true);
}

void BottleSpot::FullFill() {
  const GameManager* hub = HubOf(gm);
  if (hub != nullptr) {
    if (Witch* witch = hub->witch.get()) witch->ClearPotSpot();
    if (const UIManager* panels = hub->uiManager.get())
      if (BottleUI* panel = panels->bottleUI.get()) panel->Hide();
  }
  brew::SaveData* record = Record();
  const int full = record != nullptr && record->upgradeBottle ? kUpgradedRack : kFullRack;
  // The record's count is written here, whereas Decrease and SetNumBottle change only num.
  if (record != nullptr) record->bottles = full;
  ShowBottles(full);
  if (engine::Transform* parent = bottleTrf.get()) {
    parent->SetLocalScale({1, 0, 1});
    engine::ScaleY(parent, 1, kFillPopSeconds).SetEase(engine::Ease::OutBack);
  }
  FinishBottle();
  Fill(sound, SoundManager::Ins);
  if (SoundManager* s = sound.get()) s->PlaySFX("bottle_filled");
}

void BottleSpot::FinishBottle() {
  tw.Kill();
  // With the handle emptied, a later SaveData finds no active tween and leaves the wait at 0.
  tw = engine::Tween();
  SetShown(ui, false);
  if (brew::SaveData* record = Record()) record->waitBottle = 0;
  SignRule();
}

void BottleSpot::SetNumBottle(int count) {
  ShowBottles(count);
  SignRule();
}

void BottleSpot::ShowBottles(int count) {
  num = std::clamp(count, 0, kMaxBottles);
  for (int i = 0; i < kMaxBottles; ++i)
    if (engine::GameObject* b = bottles[static_cast<std::size_t>(i)].get()) b->SetActive(i < num);
}

void BottleSpot::Decrease() {
  if (num <= 0) return;
  // The lowered count is also the index of the last bottle shown: going from 18 to 17 hides
  // bottles[17].
  num -= 1;
  if (engine::GameObject* b = bottles[static_cast<std::size_t>(num)].get()) b->SetActive(false);
  SignRule();
}

void BottleSpot::SaveData() {
  if (!tw.IsActive()) return;
  // The tween's duration is the wait it started with, so a resumed 2-second refill saved after 0.5
  // seconds leaves 1.5.
  if (brew::SaveData* record = Record()) record->waitBottle = std::max(0.0F, tw.Duration() - tw.Elapsed());
}

void BottleSpot::Upgrade() {
  const brew::SaveData* record = Record();
  if (record != nullptr && record->upgradeBottle) SetShown(uSign, true);
}

void BottleSpot::SignRule() const { SetShown(bottleSign, obj && num > 0); }

}  // namespace brew
