#pragma once
// CrossFadeSpot: the shared behaviour of the floor and the wall, whose new look fades in over the
// old one. FloorSpot and WallSpot differ only in what they switch off on the old look.
#include "engine/core/Ref.h"
#include "game/simulation/spots/UpgradedSpot.h"

namespace engine {
class SpriteRenderer;
}

namespace brew {

class CrossFadeSpot : public UpgradedSpot {
 public:
  // The previous look's sprite while a cross-fade runs; empty otherwise.
  engine::Ref<engine::SpriteRenderer> tmp;

  // Always replaces the object, even with the same item: the old object stays as tmp and the new
  // one waits at alpha 0 for FX. On an empty spot the new object shows at once.
  void AddObject(ItemPtr data) override;
  // The cross-fade: the old look fades out and is removed, the new one fades in, 2.5 s after 0.4 s.
  void FX() override;
  // A placement without effect (the theme change): the base placement; tmp is left alone.
  void ChangeObject(ItemPtr data);
  // The end of the cross-fade: removes the previous look's object and clears tmp.
  void fadeOut();

 protected:
  // Switches off what the old look must not keep showing while it fades.
  virtual void RetireOldLook(engine::GameObject& old) = 0;
};

}  // namespace brew
