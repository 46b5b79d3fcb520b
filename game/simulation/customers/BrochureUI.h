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
  engine::Ref<engine::Image> f;
  engine::Ref<engine::Image> flow;
  engine::Ref<engine::Transform> flowTf;
  engine::Ref<engine::Transform> point;
  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::Button> btn;
  float n = 0;
  float nClick = 5;
  float vClick = 0;
  engine::Ref<GameManager> gm;
  bool _init = false;

  // Starts the automatic calls, once.
  void Init() {}  // the automatic calls are not built yet
  // The first-frame step; the panel manager runs it once more at start-up.
  void Start() override {}  // takes the hub once the gauge is built
};

}  // namespace brew
