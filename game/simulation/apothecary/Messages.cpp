/*
 * Logs the key before looking for the alert box, so a message that has no box to appear in, or an
 * unlisted key, still leaves a trace.
 */
#include "game/simulation/apothecary/Messages.h"

#include "engine/core/Log.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/hub/GameManager.h"

namespace brew {

void ShowMessage(const std::string& key) {
  engine::Log::Info("Apothecary message: " + key);
  AlertBox* box = AlertOf(GameManager::Ins);
  if (box == nullptr) return;
  if (key == "NoRecipe") box->NoRecipe();
  if (key == "NoPotion") box->NoPotion();
  if (key == "ChestFull") box->ChestFull();
}

}  // namespace brew
