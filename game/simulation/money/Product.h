#pragma once
// Product: a flying good, a harvested herb or a gathered potion on its way from its place in the scene
// to the storage button; it is put into the storage chest when it lands and then destroyed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

namespace brew {

class GameManager;

class Product : public engine::Component {
 public:
  engine::Ease easeX = engine::Ease::Linear;
  engine::Ease easeY1 = engine::Ease::OutQuad;
  engine::Ease easeY2 = engine::Ease::InQuad;
  // Flight time in seconds.
  float time = 0.7F;
  // A key of Database.items.
  std::string itemName;
  engine::Ref<engine::Image> image;
  // The flight to the storage button: across, up and down onto it.
  engine::Sequence flight;
  engine::Ref<GameManager> gm;

  // Stores the name and sprite and places the good over the world point.
  void SetProduct(const std::string& name, const std::string& sprite, engine::Vector2 world);
  // Launches the flight to the storage button.
  void OnCollectToStorage();
  // The landing: the good goes into the chest and its object is destroyed.
  void MoveToStorage();
  // Whether it is still on its way (it has not landed).
  [[nodiscard]] bool flying() const { return !landed_; }

 private:
  bool landed_ = false;
};

}  // namespace brew
