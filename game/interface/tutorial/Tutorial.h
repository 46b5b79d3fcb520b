#pragma once
// Tutorial: guides a first play through the loop of the game with the HUD buttons, a pointing finger
// and four typed messages. It lives on the root of the template "Tutorial" while it runs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/TypewriterText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/state/AuthoredData.h"

namespace brew {

class GameManager;
class SaveManager;

class Tutorial : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> finger;
  std::vector<engine::Ref<engine::GameObject>> step;
  int nStep = 0;
  engine::Ref<engine::TypewriterText> text1, text2, text3, text4;
  DescriptionData TH1, EN1, ES1, FR1, TH2, EN2, ES2, FR2, TH3, EN3, ES3, FR3, TH4, EN4, ES4, FR4;
  engine::Ref<engine::GameObject> stepObj;
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;
  engine::Ref<engine::Button> btn_shop, btn_pot, btn_plant, btn_chest, btn_catolog, btn_brochure, btn_recipe,
      btn_setting, btn_customer, btn_save, btn_share;
  bool _text1Showed = false;
  bool _text4Showed = false;

  // Starts the tutorial at step 1; the hub calls it right after making the object.
  void StartTutorial() {}  // the tutorial's steps are not built yet
  // The steps the unlocks move on: the end of each of the first purchases (Step6 at the placed spot's
  // world point), and the finger on the first entry's buy button when the catalog opens.
  void Step3() {}
  void Step4() {}
  void Step5() {}
  void Step6(float /*x*/, float /*y*/) {}
  void ShowFingerBuyButton(float /*x*/, float /*y*/) {}
  // The steps that gameplay moves on (the witch at the counter; the third customer attracted).
  void Step11() {}  // the shop button at step 10
  void Step12() {}
  void Step18() {}
  // The steps the plots move on: the plot panel opened (the Plant button's world point), the tutorial's
  // herb sown, grown (the plot's world point), and harvested.
  void Step7(float /*x*/, float /*y*/) {}
  void ShowHerbMessage() {}
  void Step8(float /*x*/, float /*y*/) {}
  void Step10() {}
  // The steps the storage chest and the register move on.
  void HideFinger() {}
  void Step13() {}
  void Step14() {}
  void Step15() {}
  void Step16() {}
  void Step17() {}
  void Step19() {}
  void Step22() {}
};

}  // namespace brew
