/*
 * Switches a portrait between its locked and unlocked looks by setting the tint and the effect
 * together. Either part may be missing, and the other still changes.
 */
#include "game/interface/books/CustomerSlot.h"

namespace brew {

void CustomerSlot::Lock() {
  if (engine::Image* portrait = image.get()) portrait->color = lockColor;
  if (engine::Component* effect = fx.get()) effect->SetEnabled(true);
}

void CustomerSlot::Unlock() {
  if (engine::Image* portrait = image.get()) portrait->color = {1, 1, 1, 1};
  if (engine::Component* effect = fx.get()) effect->SetEnabled(false);
}

// Leaves tint and effect alone, so a locked portrait stays locked.
void CustomerSlot::SetImage(const std::string& sprite) {
  if (engine::Image* portrait = image.get()) portrait->sprite = sprite;
}

}  // namespace brew
