/*
 * Runs one celebration at a time on a timer. Show and ShowUnlockMeth pick a picture, a title and a
 * duration and both go through Open, which first finishes any celebration still pending, then sets
 * up the box and schedules CloseBox. CloseBox undoes what Open set up, giving panning back and
 * dropping the blocker, before it runs the stored callback.
 */
#include "game/interface/panels/UnlockBox.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/interface/panels/PanelPopIn.h"
#include "game/interface/panels/PanelTexts.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/state/SaveManager.h"

namespace brew {

void UnlockBox::Start() {
  save = SaveManager::Ins;
  Hide();
}

std::string UnlockBox::Lang() const {
  // Before Start has filled save, the language comes from the shared instance.
  const SaveManager* manager = save ? save.get() : SaveManager::Ins.get();
  return manager != nullptr ? manager->lang : std::string();
}

void UnlockBox::Show(const std::string& picture, const engine::Object* owner,
                     std::function<void()> callback) {
  Open(picture, UnlockedTitle(Lang()), kShowSeconds, owner, std::move(callback));
}

void UnlockBox::ShowUnlockMeth(int index, const engine::Object* owner, std::function<void()> callback) {
  if (index < 0 || index >= static_cast<int>(recipe.size())) {
    // No recipe set has this index: the sequence still ends as it would have.
    engine::Log::Error("UnlockBox: no recipe picture " + std::to_string(index));
    // An index outside the table is clamped to its nearer end: -1 gives picture 0, 6 gives picture
    // 5.
    index = index < 0 ? 0 : static_cast<int>(recipe.size()) - 1;
  }
  Open(recipe[static_cast<std::size_t>(index)], NewRecipesTitle(Lang()), kRecipeSeconds, owner,
       std::move(callback));
}

void UnlockBox::Open(const std::string& picture, const std::string& words, float seconds,
                     const engine::Object* owner, std::function<void()> callback) {
  // A celebration still showing ends here, its callback with it, so that its close cannot cut this one
  // short. (The loop covers a callback that opens a celebration of its own.)
  while (close_.IsActive()) {
    // The handle is copied and the member cleared before completing, so the loop ends unless the
    // callback run by that close sets a new close_.
    engine::Tween pending = close_;
    close_ = engine::Tween();
    pending.Complete();
  }
  SetPanning(GameManager::Ins.get(), false);
  if (engine::GameObject* b = block.get()) b->SetActive(true);
  if (callback)
    _complete.Set(owner, std::move(callback));
  else
    _complete.Reset();
  if (engine::Image* i = image.get()) i->sprite = picture;
  if (engine::Transform* circle = circleTrf.get()) {
    // A growth still running from the last celebration would keep writing the scale after it is
    // set to zero here.
    engine::Tweens::Kill(circle);
    circle->SetLocalScale({0, 0, 0});
    engine::Scale(circle, 1, 1).SetEase(engine::Ease::OutBack);
  }
  if (engine::Text* t = title.get()) t->text = words;
  gameObject()->SetActive(true);
  if (SoundManager* sound = SoundManager::Ins.get()) sound->PlaySFX("unlock", 1);
  close_ = engine::Tweens::DelayedCall(this, seconds, [this] { CloseBox(); });
}

void UnlockBox::CloseBox() {
  // Cancels the timer when the box is closed early, so that it cannot close a later celebration.
  close_.Kill();
  close_ = engine::Tween();
  SetPanning(GameManager::Ins.get(), true);
  if (engine::GameObject* b = block.get()) b->SetActive(false);
  Hide();
  // Each celebration's callback runs once.
  const engine::OwnedCallback<> done = std::move(_complete);
  // The callback is moved out and the member emptied before the call, because the callback may
  // open another celebration, which stores its own callback and shows the box again.
  _complete.Reset();
  done();
}

void UnlockBox::Hide() { gameObject()->SetActive(false); }

}  // namespace brew
