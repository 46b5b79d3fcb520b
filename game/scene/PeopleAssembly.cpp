// "People": the customers with the HUD's brochure button, the witch and the mole.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/interface/panels/UIManager.h"
#include "game/scene/CustomerTemplate.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/state/Database.h"

namespace brew {

namespace {

// Walking speeds (world units per second, a range each walk draws from).
constexpr engine::Vector2 kWitchSpeed{2.4F, 2.8F};
constexpr engine::Vector2 kMoleSpeed{1.6F, 2.0F};

// A worker at path with its body, its walk on the walk grid and the walkers' clips.
template <class T>
T* AddWalker(const MainAssembly& a, const std::string& path, engine::Vector2 speed) {
  // The picture sits on a child named "body", while the walk, the animation and the worker itself
  // go on the root, so the layout must supply both objects.
  engine::GameObject* root = a.Require(path, "world");
  engine::GameObject* body = a.Require(path + "/body", "world");
  auto* picture = a.Need<engine::SpriteRenderer>(body, "sprite", "world");
  // The authored local position is the base for the pose animation. Only x and y are passed on.
  const engine::Vector3 base = body->transform()->localPosition();
  engine::Animation* anim = AddPoseAnimation(root, body->transform(), {base.x, base.y}, a.walkers);
  // Added before T, so the movement component is already on the object when T is created.
  root->AddComponent<CharacterMovement>();
  T* walker = root->AddComponent<T>();
  walker->moveSpeed = speed;
  walker->body = body->transform();
  walker->sprite = picture;
  walker->anim = anim;
  // These are the clips of the same a.walkers that built the animation above, so the worker and
  // its animation work from one set.
  walker->animClips = a.walkers.clips;
  return walker;
}

}  // namespace

// Needs a.db and a.ui to be set. It fills a.people, a.brochure and a.witch, and it has to run
// before AssembleShop, which writes the shop into a.brochure.
void AssemblePeople(MainAssembly& a) {
  a.people = a.Require("People", "world")->AddComponent<PeopleManager>();
  a.people->unlock = a.db->customerUnlock;
  // No customer is placed here. The manager only receives the template to make them from.
  a.people->customerPrefab = kCustomerTemplate;
  engine::GameObject* brochureObj = a.Require("Main/Canvas/Panel/Footer/Brochure", "hud");
  a.brochure = brochureObj->AddComponent<BrochureUI>();
  a.brochure->people = a.people;
  a.brochure->btn = brochureObj->GetComponent<engine::Button>();
  const std::string brochure = "Main/Canvas/Panel/Footer/Brochure/";
  a.brochure->b = a.Need<engine::Image>(brochureObj, "image", "hud");
  a.brochure->f = a.Need<engine::Image>(brochure + "Gauge", "image", "hud");
  a.brochure->flow = a.Need<engine::Image>(brochure + "Flyer", "image", "hud");
  // The flyer is handed over twice, as an image above and as a transform here, so both refer to
  // the same object.
  a.brochure->flowTf = a.Require(brochure + "Flyer", "hud")->transform();
  a.brochure->point = a.Require(brochure + "Point", "hud")->transform();
  a.brochure->finger = a.Require(brochure + "Finger", "hud");
  a.ui->brochure = a.brochure;
  // A local copy of the pointer lets the handler capture the brochure itself instead of a
  // reference to the assembly.
  BrochureUI* tapped = a.brochure;
  a.brochure->btn->onClick.AddListener(tapped, [tapped] { tapped->Click(true); });
  a.witch = AddWalker<Witch>(a, "People/witch", kWitchSpeed);
  // The mole's pointer is dropped, as nothing is kept for it in the assembly, unlike the witch.
  AddWalker<Mole>(a, "People/mole", kMoleSpeed);
}

}  // namespace brew
