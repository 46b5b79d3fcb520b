// "People": the customers with the HUD's brochure button, the witch and the mole.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/interface/panels/UIManager.h"
#include "game/scene/CustomerTemplate.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/customers/PeopleManager.h"

namespace brew {

void AssemblePeople(MainAssembly& a) {
  a.people = a.Require("People", "world")->AddComponent<PeopleManager>();
  a.people->unlock = a.gemTable;
  a.people->customerPrefab = kCustomerTemplate;
  engine::GameObject* brochureObj = a.Require("Main/Canvas/Panel/Footer/Brochure", "hud");
  a.brochure = brochureObj->AddComponent<BrochureUI>();
  a.brochure->people = a.people;
  a.brochure->btn = brochureObj->GetComponent<engine::Button>();
  const std::string brochure = "Main/Canvas/Panel/Footer/Brochure/";
  a.brochure->b = a.Need<engine::Image>(brochureObj, "image", "hud");
  a.brochure->f = a.Need<engine::Image>(brochure + "Gauge", "image", "hud");
  a.brochure->flow = a.Need<engine::Image>(brochure + "Flyer", "image", "hud");
  a.brochure->flowTf = a.Require(brochure + "Flyer", "hud")->transform();
  a.brochure->point = a.Require(brochure + "Point", "hud")->transform();
  a.brochure->finger = a.Require(brochure + "Finger", "hud");
  a.ui->brochure = a.brochure;
  BrochureUI* tapped = a.brochure;
  a.brochure->btn->onClick.AddListener(tapped, [tapped] { tapped->Click(true); });
  a.witch = a.Require("People/witch", "world")->AddComponent<Witch>();
  a.Require("People/mole", "world")->AddComponent<Mole>();
}

}  // namespace brew
