/*
 * Answers a tap on the counter by sending the witch there and hiding the hint finger, which starts
 * out hidden.
 */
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
  Fill(gm, GameManager::Ins);
  GameManager* hub = gm.get();
  Witch* witch = WitchOf(hub);
  // With the witch already there, the tap touches neither tutorial nor finger.
  if (witch != nullptr && witch->IsAtCounter()) return;
  if (Tutorial* tut = TutorialOf(hub)) {
    // At other steps the tutorial stays put.
    if (tut->nStep == 11) tut->Step12();
  }
  if (engine::GameObject* f = finger.get()) f->SetActive(false);
  if (witch != nullptr) witch->GoToTarget(target.get());
}

}  // namespace brew
