#pragma once
// ConfirmBox: the question box with confirm and cancel. It opens with the panel pop-in over a veil
// that takes every tap meant for what lies behind it. Confirm closes the box and then runs the stored
// action, which may open the box again; cancel only closes it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/OwnedCallback.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace brew {

class LanguageSelector;

class ConfirmBox : public engine::Component {
 public:
  engine::Ref<LanguageSelector> text;  // "Box/Msg"
  engine::Ref<engine::Transform> bg;   // "Box"
  engine::OwnedCallback<> action;      // run by confirm; kept until the next Show

  // Stores the action, shows the question; the frame pops in.
  void Show(const std::string& message, const engine::Object* owner, std::function<void()> callback);
  // The confirm button: closes the box, then runs the action. A box that is already closed ignores
  // it, so a repeated tap does nothing more.
  void OnConfirm();
  // The cancel button: closes the box; nothing runs.
  void Hide();

 protected:
  void Awake() override;
};

}  // namespace brew
