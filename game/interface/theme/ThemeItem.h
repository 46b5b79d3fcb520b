#pragma once
// ThemeItem: one button of the theme chooser. Its sign marks the theme in use.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brew {

class ThemeBox;

class ThemeItem : public engine::Component {
 public:
  int index = 0;                         // the theme index, from 1
  engine::Ref<engine::GameObject> sign;  // the mark of the current theme
  engine::Ref<ThemeBox> theme;           // the owning chooser

  // Shows or hides the sign.
  void SetEnableTheme(bool on);
  // The tap on the button: the chooser changes to this theme.
  void Use();

 protected:
  void Awake() override;
};

}  // namespace brew
