/*
 * Counts clicks into the gauge n and asks the people manager for a customer when it is full. The
 * player's taps and the automatic calls share Click, so both fill the same gauge and follow the
 * same availability check. Init starts the automatic calls, which then renew themselves through
 * CallCustomer and CatClick.
 */
#include "game/simulation/customers/BrochureUI.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"

namespace brew {

namespace {

constexpr float kFlyerX = 0;
constexpr float kFlyerY = 6.4F;
constexpr float kFlyerSeconds = 0.5F;
constexpr float kFlyerFadeSeconds = 0.25F;
constexpr float kFlyerFadeDelay = 0.25F;
constexpr float kCallMin = 0.5F;
constexpr float kCallMax = 1.0F;

}  // namespace

void BrochureUI::Awake() {
  btn = GetComponent<engine::Button>();
  // The step is worked out once, so a later change of nClick has no effect on it. With nClick at 5
  // it is 0.2.
  vClick = 1 / nClick;
  if (engine::Image* gauge = f.get()) gauge->SetFillAmount(0);
  if (engine::Image* flyer = flow.get()) flyer->gameObject()->SetActive(false);
  if (engine::GameObject* hint = finger.get()) hint->SetActive(false);
}

void BrochureUI::Start() { gm = GameManager::Ins; }

void BrochureUI::Click(bool me) {
  PeopleManager* pool = people.get();
  // While no customer is available a click is dropped entirely: no step, no sound, and the hint
  // finger stays.
  if (pool == nullptr || !pool->IsAvailable()) return;
  n += vClick;
  // At a step of 0.2 the fifth click takes n from 0.8 to 1, which empties the gauge and launches
  // the flyer.
  if (n >= 1) {
    n = 0;
    Flyer();
    // The answer of AttractCustomer becomes the button's state, and a button switched off also
    // stops the automatic clicks.
    enableButton(pool->AttractCustomer());
  }
  if (me) {
    if (SoundManager* s = SoundManager::Ins.get()) s->PlaySFX("card", 1);
  }
  if (engine::Image* gauge = f.get()) gauge->SetFillAmount(n);
  if (engine::GameObject* hint = finger.get()) hint->SetActive(false);
}

void BrochureUI::Flyer() {
  engine::Image* flyer = flow.get();
  if (flyer == nullptr) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(flyer->transform())) {
    // The previous flight left the flyer at its goal, so each one begins by putting it back.
    rect->SetAnchoredPosition({kFlyerX, kFlyerY});
  }
  if (engine::Transform* moved = flowTf.get()) {
    moved->gameObject()->SetActive(true);
    if (const engine::Transform* to = point.get()) {
      engine::MoveY(moved, to->position().y, kFlyerSeconds).SetEase(engine::Ease::OutQuad);
    }
  }
  flyer->color = {1, 1, 1, 1};
  // The fade starts at 0.25 seconds and ends at 0.5, together with the upward move.
  engine::Fade(flyer, 0, kFlyerFadeSeconds).SetDelay(kFlyerFadeDelay);
}

void BrochureUI::Init() {
  // A second call would start another endless chain of calls and fill the gauge faster.
  if (_init) return;
  _init = true;
  gm = GameManager::Ins;
  CallCustomer();
}

void BrochureUI::CallCustomer() {
  engine::Tweens::DelayedCall(this, engine::Random::Range(kCallMin, kCallMax), [this] { CatClick(); });
}

void BrochureUI::CatClick() {
  if (const engine::Button* button = btn.get(); button != nullptr && button->interactable) Click(false);
  // Renewed even when the click was skipped, otherwise one disabled moment would end the automatic
  // calls for good.
  CallCustomer();
}

void BrochureUI::ShowFinger() {
  const PeopleManager* pool = people.get();
  if (pool == nullptr || !pool->IsAvailable()) return;
  if (engine::GameObject* hint = finger.get()) hint->SetActive(true);
}

void BrochureUI::enableButton(bool value) {
  if (engine::Button* button = btn.get()) button->interactable = value;
}

}  // namespace brew
