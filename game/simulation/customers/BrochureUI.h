#pragma once
// BrochureUI: the brochure button of the HUD, a gauge that fills with taps and with the cat's
// automatic calls, and attracts one customer each time it is full.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brew {

class GameManager;
class PeopleManager;
class ShopManager;

class BrochureUI : public engine::Component {
 public:
  engine::Ref<PeopleManager> people;
  engine::Ref<ShopManager> shop;
  engine::Ref<engine::Image> b;
  // The gauge: its fill shows n.
  engine::Ref<engine::Image> f;
  // The flyer that flies off when the gauge is full, the transform that moves it, and where it goes.
  engine::Ref<engine::Image> flow;
  engine::Ref<engine::Transform> flowTf;
  engine::Ref<engine::Transform> point;
  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::Button> btn;
  // Gauge fill, 0 to 1.
  float n = 0;
  // Counted taps per customer, and the step of one tap.
  float nClick = 5;
  float vClick = 0;
  engine::Ref<GameManager> gm;
  bool _init = false;

  // One counted tap: me is true for the player's own tap (with its sound), false for the cat's.
  void Click(bool me);
  // Starts the automatic calls, once.
  void Init();
  // Shows the hint finger when a customer could come.
  void ShowFinger();
  void enableButton(bool value);
  // The first-frame step; the panel manager runs it once more at start-up.
  void Start() override;

 protected:
  void Awake() override;

 private:
  void CallCustomer();
  void CatClick();
  void Flyer();
};

}  // namespace brew
