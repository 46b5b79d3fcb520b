// The end of a theme unlock: the thank-you's hand-back.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/interface/screen/PanScreen.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"

namespace brew {

void GameManager::RemoveThanks() {
  engine::GameObject* box = thank.get();
  if (box == nullptr) return;  // no thank-you shows: nothing to end
  scene().Destroy(box);
  thank = nullptr;
  if (PanScreen* pan = PanOf(this)) pan->SetPanable(true);
  if (SoundManager* s = SoundOf(this)) s->PlaySFX("unlock", 1);
  SetBlock(false);
}

}  // namespace brew
