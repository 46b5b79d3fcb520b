#pragma once
// Tutorial: guides a first play through the loop of the game with the HUD buttons, a pointing finger
// and four typed messages. It lives on the root of the template "Tutorial" while it runs.
//
// The tutorial drives no gameplay: the gameplay classes call its steps when the player has done what
// the current step asks, and read nStep to decide whether an action is allowed. A step operation does
// not check the step it leaves; its caller does.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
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
  std::vector<engine::Ref<engine::GameObject>> step;  // the four message panels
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
  void StartTutorial();
  void HideFinger();
  // The catalog is open: the finger goes to the first entry's buy button at the world point (x, y)
  // and the catalog button is switched off.
  void ShowFingerBuyButton(float x, float y);
  // Message 2, hidden again 10 s later.
  void ShowHerbMessage();

  // Step 2 waits for message 1 to be typed out.
  void Step2();
  void Step3();
  void Step4();
  void Step5();
  // The new plot at the world point (x, y).
  void Step6(float x, float y);
  // The plot panel's Plant button at the world point (x, y).
  void Step7(float x, float y);
  // The grown plot at the world point (x, y).
  void Step8(float x, float y);
  void Step10();
  void Step11();
  void Step12();
  void Step13();
  void Step14();
  void Step15();
  void Step16();
  void Step17();
  void Step18();
  void Step19();
  void Step20();
  void Step22();
  // Hands over to normal play once message 4 is typed out.
  void FinishTutorial();
  // The completion handlers of messages 1 and 4.
  void Text1Showed() { _text1Showed = true; }
  void Text4Showed() { _text4Showed = true; }

  // The text message n (1 to 4) shows in the language: Thai, Spanish, French, else English.
  [[nodiscard]] const DescriptionData& MessageText(int n, const std::string& lang) const;
  // The eleven HUD buttons, in the order of their fields.
  [[nodiscard]] std::vector<engine::Button*> HudButtons() const;
  // Whether the finger points at a world object, and the world point it points at then.
  [[nodiscard]] bool followsWorldPoint() const { return _follow; }
  [[nodiscard]] engine::Vector2 worldPoint() const { return _worldPoint; }

 protected:
  // A finger over a world object follows it as the camera moves.
  void LateUpdate() override;

 private:
  void HideHerbMessage();
  // Types message n (1 to 4) in the player's language with the sound "noti"; messages 2 to 4 make
  // their panel current and show it first.
  void ShowMessage(int n);
  void HideCurrentMessage();
  // Switches every HUD button off or on.
  void SetHud(bool on) const;
  // The three placements of the finger, each showing it.
  void FingerOnButton(const engine::Ref<engine::Button>& button);
  void FingerAtInterfacePoint(engine::Vector2 world);
  void FingerOverWorld(engine::Vector2 world);
  void ShowFinger(bool shown);
  // A step that points at the catalog button with it switched on.
  void CatalogStep(int n);

  engine::Vector2 _worldPoint{};
  bool _follow = false;
};

// Switches a HUD button's component off or on: the button stays visible and ignores taps while off.
void SetButtonOn(engine::Button* button, bool on);

}  // namespace brew
