/*
 * Starts a refill of the bottle rack by writing the wait to the save record and running the rack's
 * progress bar, then hides the panel.
 */
#include "game/simulation/apothecary/BottleUI.h"

#include "engine/core/GameObject.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/spots/BottleSpot.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

void BottleUI::Hide() { gameObject()->SetActive(false); }

void BottleUI::StartRefill() {
  BottleSpot* rack = bottle.get();
  // Leaving here keeps a second tap from restarting a running wait.
  if (rack == nullptr || rack->Filling()) return;
  Fill(gm, GameManager::Ins);
  Fill(save, SaveManager::Ins);
  if (SaveData* record = RecordOf(save)) record->waitBottle = kRefillSeconds;
  rack->ShowProgress(kRefillSeconds);
  Hide();
}

}  // namespace brew
