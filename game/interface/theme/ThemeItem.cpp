/*
 * Hides its sign on waking, switches it on request and passes a tap on to the owning chooser.
 */
#include "game/interface/theme/ThemeItem.h"

#include "game/interface/theme/ThemeBox.h"

namespace brew {

void ThemeItem::Awake() { SetEnableTheme(false); }

void ThemeItem::SetEnableTheme(bool on) {
  if (engine::GameObject* mark = sign.get()) mark->SetActive(on);
}

void ThemeItem::Use() {
  if (ThemeBox* chooser = theme.get()) chooser->ChangeTheme(*this);
}

}  // namespace brew
