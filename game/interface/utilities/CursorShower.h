#pragma once
// CursorShower: a recording aid. Its object follows the pointer and its picture shows `press` from
// the frame the pointer button goes down to the frame it goes up, `finger` otherwise.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace brew {

class CursorShower : public engine::Component {
 public:
  std::string finger;  // the sprite while the button is up
  std::string press;   // the sprite while it is held
  engine::Ref<engine::Image> image;

 protected:
  void Update() override;
};

}  // namespace brew
