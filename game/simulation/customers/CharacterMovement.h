#pragma once
// CharacterMovement: a character's path follower on the walk grid; the end of each walk is the
// character's arrival.
#include "engine/core/Ref.h"
#include "engine/nav/PathFollower.h"

namespace brew {

class Character;

class CharacterMovement : public engine::PathFollower {
 public:
  // The character on the same object.
  engine::Ref<Character> character;

 protected:
  void Awake() override;
  void OnTargetReached() override;
};

}  // namespace brew
