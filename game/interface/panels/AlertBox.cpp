/*
 * Shows a message and runs its stored action when OK is tapped. Both ShowAlertBox overloads settle
 * the action first and then meet in Open, while keyed messages are looked up in the database and
 * take the overload without an action. Init has to run before a keyed message, because database
 * and language are reached through the references it sets.
 */
#include "game/interface/panels/AlertBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/PanelPopIn.h"
#include "game/simulation/hub/GameManager.h"
#include "game/state/AuthoredData.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"

namespace brew {

void AlertBox::Awake() {
  FindFrame(transform(), bg, text);
  gameObject()->SetActive(false);
}

void AlertBox::Init() {
  gm = GameManager::Ins;
  save = SaveManager::Ins;
}

void AlertBox::ShowAlertBox(const std::string& message) {
  // Hide keeps the stored action, so without this reset OK would run the one left by an earlier
  // message.
  action.Reset();
  Open(message);
}

void AlertBox::ShowAlertBox(const std::string& message, const engine::Object* owner,
                            std::function<void()> callback) {
  action.Set(owner, std::move(callback));
  Open(message);
}

void AlertBox::Open(const std::string& message) {
  if (LanguageSelector* t = text.get()) t->SetText(message);
  const GameManager* hub = gm.get();
  PopIn(gameObject(), bg.get(), SoundOf(hub));
}

void AlertBox::OnOK() {
  if (!gameObject()->activeSelf()) return;
  // The action must not reopen this box: the Reset and Hide that follow it would drop the new
  // message.
  action();
  action.Reset();
  Hide();
}

void AlertBox::Hide() { gameObject()->SetActive(false); }

void AlertBox::ShowMessage(const std::string& key) {
  const GameManager* hub = gm.get();
  const Database* db = DatabaseOf(hub);
  const ConversationScript* record = db != nullptr ? db->messages.Find(key) : nullptr;
  // An unknown key or a missing database leaves the box as it was, open or closed.
  if (record == nullptr) {
    engine::Log::Error("AlertBox: no message \"" + key + "\"");
    return;
  }
  const SaveManager* manager = save.get();
  ShowAlertBox(InLanguage(*record, manager != nullptr ? manager->lang : std::string("EN")));
}

}  // namespace brew
