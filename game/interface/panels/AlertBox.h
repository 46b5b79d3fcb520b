#pragma once
// AlertBox: the message box with one OK button. It opens with the panel pop-in over a veil that takes
// every tap meant for what lies behind it; OK runs the stored action once and closes the box.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/OwnedCallback.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace brew {

class GameManager;
class LanguageSelector;
class SaveManager;

class AlertBox : public engine::Component {
 public:
  engine::Ref<LanguageSelector> text;  // "Box/Msg"
  engine::Ref<engine::Transform> bg;   // "Box"
  engine::OwnedCallback<> action;      // run by OK; may be empty
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;

  // Takes the hub and the save manager; the box plays its sound through the hub from then on.
  void Init();
  // Shows the message and stores the action (replacing an earlier one); the frame pops in.
  void ShowAlertBox(const std::string& message);
  void ShowAlertBox(const std::string& message, const engine::Object* owner, std::function<void()> callback);
  // The OK button: runs the stored action if there is one, forgets it and closes the box. A box that
  // is already closed ignores it, so a repeated tap does nothing more.
  void OnOK();
  // Closes the box; the stored action stays.
  void Hide();

  // The authored messages of the same keys, with no action.
  void TableFull() { ShowMessage("TableFull"); }
  void ChestFull() { ShowMessage("ChestFull"); }
  void NoPotion() { ShowMessage("NoPotion"); }
  void NoRecipe() { ShowMessage("NoRecipe"); }
  // The save button's save could not be written.
  void SaveFailed() { ShowMessage("SaveFailed"); }

 protected:
  void Awake() override;

 private:
  // The text set and the frame popped in.
  void Open(const std::string& message);
  // The message of `messages` under key, in the current language, with no action.
  void ShowMessage(const std::string& key);
};

}  // namespace brew
