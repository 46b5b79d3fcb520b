#include "game/simulation/spots/Counter.h"

#include "engine/core/GameObject.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/hub/GameManager.h"

namespace brew {

void Counter::Awake() {
  if (engine::GameObject* f = finger.get()) f->SetActive(false);
}

void Counter::SelectCounter() {
  if (!gm) gm = GameManager::Ins;
  GameManager* hub = gm.get();
  Witch* witch = hub != nullptr ? hub->witch.get() : nullptr;
  if (witch != nullptr && witch->IsAtCounter()) return;
  if (Tutorial* tut = hub != nullptr ? hub->tut.get() : nullptr) {
    if (tut->nStep == 11) tut->Step12();
  }
  if (engine::GameObject* f = finger.get()) f->SetActive(false);
  if (witch != nullptr) witch->GoToTarget(target.get());
}

}  // namespace brew
