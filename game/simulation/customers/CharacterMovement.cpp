/*
 * Binds a walk to the character on its own object and passes each finished walk on to that
 * character's OnReached.
 */
#include "game/simulation/customers/CharacterMovement.h"

#include "engine/core/GameObject.h"
#include "game/simulation/customers/Character.h"

namespace brew {

void CharacterMovement::Awake() {
  if (!character) character = GetComponent<Character>();
}

void CharacterMovement::OnTargetReached() {
  if (Character* c = character.get()) c->OnReached();
}

}  // namespace brew
