/*
 * Moves the object to the pointer and swaps the sprite on the frames where the button changes.
 */
#include "game/interface/utilities/CursorShower.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace brew {

void CursorShower::Update() {
  const engine::Vector2 at = engine::Input::pointerPosition();
  transform()->SetPosition({at.x, at.y, 0});
  engine::Image* picture = image.get();
  // Without an image the object still follows the pointer.
  if (picture == nullptr) return;
  if (engine::Input::pointerWentDown())
    picture->sprite = press;
  else if (engine::Input::pointerWentUp())
    picture->sprite = finger;
}

}  // namespace brew
