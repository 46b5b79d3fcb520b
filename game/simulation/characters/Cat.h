#pragma once
// Cat: sits on the shop counter, calm or angry. It hides itself when the scene starts; the hub shows it
// once the layout is back.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brew {

class Cat : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cat;        // the calm look
  engine::Ref<engine::GameObject> cat_angry;  // the angry look

  // true: the angry look; false: the calm one.
  void Angry(bool value) {
    if (engine::GameObject* calm = cat.get()) calm->SetActive(!value);
    if (engine::GameObject* angry = cat_angry.get()) angry->SetActive(value);
  }

 protected:
  void Awake() override {
    if (engine::GameObject* angry = cat_angry.get()) angry->SetActive(false);
    gameObject()->SetActive(false);
  }
};

}  // namespace brew
