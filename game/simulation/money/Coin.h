#pragma once
// Coin: a pooled interface icon that flies into the wallet, either a coin (from the cash register to
// the coin counter) or a gem (from an unlocked object to the gem counter), and credits its value
// when it lands.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

namespace brew {

class PeopleManager;
class ProductManager;
class SaveManager;
class UIManager;

class Coin : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  // Element 0 the coin sprite, element 1 the gem sprite.
  std::vector<std::string> images;
  // Base flight time in seconds.
  float time = 1.2F;
  // Easings of the horizontal move; one is drawn per flight.
  std::vector<engine::AnimationCurve> curveXs;
  // Credited on landing.
  int value = 1;
  // The flight to the wallet: across and down onto it together.
  engine::Sequence flight;
  engine::Ref<ProductManager> productManager;
  engine::Ref<UIManager> ui;
  engine::Ref<PeopleManager> peopleManager;
  engine::Ref<SaveManager> save;

  [[nodiscard]] bool isCoin() const { return _isCoin; }
  // Stores the kind and shows its sprite.
  void SetIsCoin(bool coin);

  // Launches the flight to the counter; a flight still under way is dropped first.
  void OnCollect(int value);
  // The landing: credits the value and hands the icon back.
  void onMoveToMoney();

 private:
  // The gem's rating-prompt rule.
  void CountForRating() const;

  bool _isCoin = true;
};

}  // namespace brew
