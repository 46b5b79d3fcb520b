/*
 * Stores an action with a question and runs it on confirm; the action outlives closing, and the
 * next Show replaces it.
 */
#include "game/interface/panels/ConfirmBox.h"

#include "engine/core/GameObject.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/PanelPopIn.h"
#include "game/simulation/hub/GameManager.h"

namespace brew {

void ConfirmBox::Awake() {
  FindFrame(transform(), bg, text);
  gameObject()->SetActive(false);
}

void ConfirmBox::Show(const std::string& message, const engine::Object* owner,
                      std::function<void()> callback) {
  action.Set(owner, std::move(callback));
  if (LanguageSelector* t = text.get()) t->SetText(message);
  const GameManager* hub = GameManager::Ins.get();
  PopIn(gameObject(), bg.get(), SoundOf(hub));
}

void ConfirmBox::OnConfirm() {
  if (!gameObject()->activeSelf()) return;
  // Closing comes first so that an action calling Show leaves its new question open; in the other
  // order this Hide would close it.
  Hide();
  action();
}

void ConfirmBox::Hide() { gameObject()->SetActive(false); }

}  // namespace brew
