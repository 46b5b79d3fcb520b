// The message, question and celebration boxes on the HUD canvas, wired to the panel manager, and the
// share button.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/ConfirmBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/panels/UnlockBox.h"
#include "game/scene/MainAssembly.h"

namespace brew {

using engine::GameObject;

// Needs a.ui to be set beforehand, since the boxes are stored in it and the share button calls it.
// Each box is handled in the same order: its parts are looked up, the component is added to the
// box's root object, and then the manager and the buttons are connected to it.
void AssemblePanels(MainAssembly& a) {
  UIManager* ui = a.ui;
  const std::string root = "Main/Canvas/";

  // The boxes find their frame and message in their creation steps; the message's language selector
  // is made first.
  LanguageSelector* alertText = a.LanguageText(root + "AlertBox/Box/Msg", "hud");
  auto* alert = a.Require(root + "AlertBox", "hud")->AddComponent<AlertBox>();
  alert->text = alertText;
  ui->alert = alert;
  // The handler holds the box as a plain pointer, so it must not run once the box is gone.
  a.Need<engine::Button>(root + "AlertBox/Box/ButtonOK", "button", "hud")
      ->onClick.AddListener(alert, [alert] { alert->OnOK(); });

  LanguageSelector* confirmText = a.LanguageText(root + "ConfirmBox/Box/Msg", "hud");
  auto* confirm = a.Require(root + "ConfirmBox", "hud")->AddComponent<ConfirmBox>();
  confirm->text = confirmText;
  ui->confirm = confirm;
  a.Need<engine::Button>(root + "ConfirmBox/Box/ButtonConfirm", "button", "hud")
      ->onClick.AddListener(confirm, [confirm] { confirm->OnConfirm(); });
  // Cancel goes straight to Hide, while the confirm button goes through OnConfirm.
  a.Need<engine::Button>(root + "ConfirmBox/Box/ButtonCancel", "button", "hud")
      ->onClick.AddListener(confirm, [confirm] { confirm->Hide(); });

  // The pointer is captured by value, so the handler depends on neither this function's locals nor
  // the assembly.
  a.Need<engine::Button>(root + "Panel/Top/ButtonShare", "button", "hud")->onClick.AddListener(ui, [ui] {
    ui->SnapAndShare();
  });

  const std::string unlock = root + "UnlockBox/";
  auto* box = a.Require(root + "UnlockBox", "hud")->AddComponent<UnlockBox>();
  ui->unlockBox = box;
  box->title = a.Need<engine::Text>(unlock + "Ribbon/Title", "text", "hud");
  box->circleTrf = a.Require(unlock + "Circle", "hud")->transform();
  box->image = a.Need<engine::Image>(unlock + "Circle/Image", "image", "hud");
  box->block = a.Require(unlock + "Block", "hud");
  // Names count from 1 while the array counts from 0, so recipe[0] gets "recipe_set_1". The loop
  // follows the array's size, and a longer array therefore needs more pictures numbered in the
  // same way.
  for (std::size_t i = 0; i < box->recipe.size(); ++i) box->recipe[i] = "recipe_set_" + std::to_string(i + 1);
}

}  // namespace brew
