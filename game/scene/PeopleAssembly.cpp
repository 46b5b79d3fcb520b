// "People": the customers with the HUD's brochure button, the witch and the mole.
#include "engine/ui/Button.h"
#include "game/interface/panels/UIManager.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/customers/PeopleManager.h"

namespace brew {

void AssemblePeople(MainAssembly& a) {
  a.people = a.Require("People", "world")->AddComponent<PeopleManager>();
  a.people->unlock = a.gemTable;
  engine::GameObject* brochureObj = a.Require("Main/Canvas/Panel/Footer/Brochure", "hud");
  a.brochure = brochureObj->AddComponent<BrochureUI>();
  a.brochure->people = a.people;
  a.brochure->btn = brochureObj->GetComponent<engine::Button>();
  a.ui->brochure = a.brochure;
  a.witch = a.Require("People/witch", "world")->AddComponent<Witch>();
  a.Require("People/mole", "world")->AddComponent<Mole>();
}

}  // namespace brew
