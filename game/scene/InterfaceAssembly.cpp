// The interface: the HUD canvas under the hub object with the panel manager, and the intro canvas.
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/screen/UISafeArea.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/hub/GameManager.h"

namespace brew {

using engine::GameObject;

namespace {

// An interface root: a canvas laid out for the portrait reference resolution.
engine::RectTransform* MakeCanvas(engine::Scene& s, const std::string& name, engine::Transform* parent,
                                  int order) {
  // With a null parent the canvas is a root of its own, as the intro is; the HUD's hangs under the
  // hub object.
  engine::RectTransform* r = engine::CreateUiObject(s, name, parent);
  auto* canvas = r->gameObject()->AddComponent<engine::Canvas>();
  canvas->sortingOrder = order;
  auto* scaler = r->gameObject()->AddComponent<engine::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  // 0.5 lies midway between fitting the width and fitting the height.
  scaler->SetMatchWidthOrHeight(0.5F);
  return r;
}

}  // namespace

// Finds the text object, makes sure it has a Text and adds the selector, which the caller stores
// in its own field. textStyles is filled by AssembleHub, so the hub has to come first.
LanguageSelector* MainAssembly::LanguageText(const std::string& path, const std::string& section) const {
  GameObject* o = Require(path, section);
  Need<engine::Text>(o, "text", section);
  auto* selector = o->AddComponent<LanguageSelector>();
  selector->lang_style = textStyles;
  return selector;
}

void AssembleCanvases(MainAssembly& a) {
  // Needs a.gm from AssembleHub. Being a child of "Main" is what gives the HUD its
  // "Main/Canvas/..." paths.
  a.canvas = MakeCanvas(a.scene, "Canvas", a.gm->transform(), 0);
  a.ui = a.canvas->gameObject()->AddComponent<UIManager>();
  a.layout.BuildUi("hud", a.canvas);
  // Order 10 against the HUD's 0 puts the intro on top.
  a.intro = MakeCanvas(a.scene, "Intro", nullptr, 10);
  a.layout.BuildUi("intro", a.intro);
}

// Only looks up and wires nodes that AssembleCanvases has built, so it must run after it.
void AssembleHud(MainAssembly& a) {
  UIManager* ui = a.ui;
  GameManager* gm = a.gm;
  ui->block = a.Require("Main/Canvas/Block", "hud");
  GameObject* panel = a.Require("Main/Canvas/Panel", "hud");
  // Both fields get the same object.
  ui->panelObj = panel;
  ui->panel = panel;
  // The HUD keeps clear of notches and rounded corners.
  panel->AddComponent<UISafeArea>();
  ui->saveBox = a.Require("Main/Canvas/SaveBox", "hud");
  ui->saveText = a.LanguageText("Main/Canvas/SaveBox/Text", "hud");
  ui->shareBox = a.Require("Main/Canvas/ShareBox", "hud");
  ui->shareText = a.LanguageText("Main/Canvas/ShareBox/Text", "hud");
  ui->alertPlant = a.Require("Main/Canvas/Panel/Buttons/ButtonPlant/AlertPlant", "hud");
  // Saving goes to the hub's GameManager, while the three buttons below go to the UIManager.
  a.Need<engine::Button>("Main/Canvas/Panel/Top/ButtonSave", "button", "hud")->onClick.AddListener(gm, [gm] {
    gm->ForceSave();
  });
  const std::string buttons = "Main/Canvas/Panel/Buttons/";
  a.Need<engine::Button>(buttons + "ButtonShop", "button", "hud")->onClick.AddListener(ui, [ui] {
    ui->ChooseShop();
  });
  a.Need<engine::Button>(buttons + "ButtonPot", "button", "hud")->onClick.AddListener(ui, [ui] {
    ui->ChoosePot();
  });
  a.Need<engine::Button>(buttons + "ButtonPlant", "button", "hud")->onClick.AddListener(ui, [ui] {
    ui->ChoosePlant();
  });
  // The results are dropped: this loop adds no listeners and only asks that a button exists at
  // each path, so a gap in the layout shows up during assembly.
  for (const char* path :
       {"Buttons/ButtonChest", "Buttons/ButtonCatalog", "Footer/Brochure", "Footer/ButtonRecipe",
        "Top/ButtonSetting", "Footer/ButtonCustomer", "Top/ButtonShare"})
    a.Need<engine::Button>(std::string("Main/Canvas/Panel/") + path, "button", "hud");
}

}  // namespace brew
