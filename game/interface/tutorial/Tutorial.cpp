/*
 * Leads the player through numbered steps by locking the HUD, unlocking the button a step needs,
 * pointing a finger and typing messages. StartTutorial has to run first, since it finds the
 * managers and buttons the steps use. The step methods record their number in nStep but do not
 * check it, so their order rests with the caller. The finger either stays at an interface point or
 * follows a world point, and _follow tells LateUpdate which.
 */
#include "game/interface/tutorial/Tutorial.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/ScreenPlacement.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

constexpr float kHerbMessageSeconds = 10;
constexpr float kRegisterPointAbove = 0.4F;
constexpr const char* kCounter = "Scene/Shop/Counter";
constexpr const char* kRegister = "Scene/Shop/Counter/group/cash_register";
constexpr const char* kTutorialHerb = "herb1";

void Play(const char* sound) {
  if (SoundManager* s = SoundManager::Ins.get()) s->PlaySFX(sound, 1);
}

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.get()) g->SetActive(shown);
}

}  // namespace

void SetButtonOn(engine::Button* button, bool on) {
  if (button != nullptr) button->SetEnabled(on);
}

// Built anew on each call from the current references; entries may be null, which SetButtonOn
// skips.
std::vector<engine::Button*> Tutorial::HudButtons() const {
  return {btn_shop.get(),     btn_pot.get(),      btn_plant.get(),  btn_chest.get(),
          btn_catolog.get(),  btn_brochure.get(), btn_recipe.get(), btn_setting.get(),
          btn_customer.get(), btn_save.get(),     btn_share.get()};
}

void Tutorial::SetHud(bool on) const {
  for (engine::Button* b : HudButtons()) SetButtonOn(b, on);
}

const DescriptionData& Tutorial::MessageText(int n, const std::string& lang) const {
  const DescriptionData* th[] = {&TH1, &TH2, &TH3, &TH4};
  const DescriptionData* en[] = {&EN1, &EN2, &EN3, &EN4};
  const DescriptionData* es[] = {&ES1, &ES2, &ES3, &ES4};
  const DescriptionData* fr[] = {&FR1, &FR2, &FR3, &FR4};
  // Out-of-range numbers are brought to the nearest message: 0 gives index 0, 3 gives 2 and 9
  // gives 3.
  const int i = n < 1 ? 0 : (n > 4 ? 3 : n - 1);
  if (lang == "TH") return *th[i];
  if (lang == "ES") return *es[i];
  if (lang == "FR") return *fr[i];
  return *en[i];
}

void Tutorial::StartTutorial() {
  gm = GameManager::Ins;
  save = SaveManager::Ins;
  const GameManager* hub = gm.get();
  // A missing link anywhere from the hub to the panel leaves the button references empty, and the
  // steps then run without those buttons.
  const CameraSizeScaler* fitter = hub != nullptr ? hub->camSize.get() : nullptr;
  const engine::Canvas* canvas = fitter != nullptr ? fitter->mainCanvas.get() : nullptr;
  engine::Transform* panel = canvas != nullptr ? canvas->transform()->Find("Panel") : nullptr;
  auto button = [panel](const char* path) -> engine::Ref<engine::Button> {
    engine::Transform* t = panel != nullptr ? panel->Find(path) : nullptr;
    return t != nullptr ? engine::Ref<engine::Button>(t->gameObject()->GetComponent<engine::Button>())
                        : engine::Ref<engine::Button>();
  };
  btn_shop = button("Buttons/ButtonShop");
  btn_pot = button("Buttons/ButtonPot");
  btn_plant = button("Buttons/ButtonPlant");
  btn_chest = button("Buttons/ButtonChest");
  btn_catolog = button("Buttons/ButtonCatalog");
  btn_brochure = button("Footer/Brochure");
  btn_recipe = button("Footer/ButtonRecipe");
  btn_setting = button("Top/ButtonSetting");
  btn_customer = button("Footer/ButtonCustomer");
  btn_save = button("Top/ButtonSave");
  btn_share = button("Top/ButtonShare");
  // Comes after the lookups, because it can lock only the buttons already found.
  SetHud(false);
  // ShowMessage sets stepObj only from message 2 on, so the first message's object is set here.
  if (!step.empty()) stepObj = step.front();
  HideFinger();
  ShowMessage(1);
  nStep = 1;
}

void Tutorial::ShowMessage(int n) {
  // Message n belongs to step[n - 1], so message 2 shows the second object. With too few objects
  // stepObj stays as it was, though the text is still played.
  if (n > 1 && static_cast<std::size_t>(n) <= step.size()) {
    stepObj = step[static_cast<std::size_t>(n - 1)];
    SetShown(stepObj, true);
  }
  const SaveManager* manager = save.get();
  const DescriptionData& text = MessageText(n, manager != nullptr ? manager->lang : std::string());
  const engine::Ref<engine::TypewriterText>* players[] = {&text1, &text2, &text3, &text4};
  if (n >= 1 && n <= 4)
    if (engine::TypewriterText* player = players[n - 1]->get()) player->Show(text.desc);
  Play("noti");
}

void Tutorial::HideCurrentMessage() { SetShown(stepObj, false); }

void Tutorial::ShowFinger(bool shown) {
  if (engine::RectTransform* f = finger.get()) f->gameObject()->SetActive(shown);
}

void Tutorial::HideFinger() {
  _follow = false;
  ShowFinger(false);
}

void Tutorial::FingerOnButton(const engine::Ref<engine::Button>& button) {
  const engine::Button* b = button.get();
  // Without the button the finger is still shown, at its last place and in its last mode.
  if (b != nullptr)
    FingerAtInterfacePoint(WorldPositionOf(b->transform()).xy());
  else
    ShowFinger(true);
}

void Tutorial::FingerAtInterfacePoint(engine::Vector2 world) {
  // Cleared first, or LateUpdate would pull the finger back to the previous world point.
  _follow = false;
  if (engine::RectTransform* f = finger.get()) f->SetPosition({world.x, world.y, 0});
  ShowFinger(true);
}

void Tutorial::FingerOverWorld(engine::Vector2 world) {
  _worldPoint = world;
  _follow = true;
  // Placed before it is shown, so the finger does not appear for a moment at its old position.
  if (engine::RectTransform* f = finger.get()) f->SetAnchoredPosition(CanvasPointOver(world));
  ShowFinger(true);
}

void Tutorial::LateUpdate() {
  engine::RectTransform* f = finger.get();
  if (!_follow || f == nullptr || !f->gameObject()->activeSelf()) return;
  // Worked out again each frame because a camera move shifts where the fixed world point lies on
  // the canvas.
  const engine::Vector2 at = CanvasPointOver(_worldPoint);
  if (at.x != f->anchoredPosition().x || at.y != f->anchoredPosition().y) f->SetAnchoredPosition(at);
}

void Tutorial::ShowFingerBuyButton(float x, float y) {
  SetButtonOn(btn_catolog.get(), false);
  _follow = false;
  // The finger is only moved here; whether it is visible stays as the step before left it.
  if (engine::RectTransform* f = finger.get()) f->SetPosition({x, y, 0});
}

void Tutorial::ShowHerbMessage() {
  ShowMessage(2);
  // Message 2 leaves by time, whereas message 1 is taken away by Step2 and message 3 by Step19.
  engine::Tweens::DelayedCall(this, kHerbMessageSeconds, [this] { HideHerbMessage(); });
}

void Tutorial::HideHerbMessage() { HideCurrentMessage(); }

void Tutorial::CatalogStep(int n) {
  nStep = n;
  // Unlocked each time, since ShowFingerBuyButton locks the catalog button in between.
  SetButtonOn(btn_catolog.get(), true);
  FingerOnButton(btn_catolog);
}

void Tutorial::Step2() {
  // Until the first message counts as shown the call changes nothing, so it can be repeated.
  if (!_text1Showed) return;
  nStep = 2;
  if (!step.empty()) SetShown(step.front(), false);
  SetButtonOn(btn_catolog.get(), true);
  FingerOnButton(btn_catolog);
}

void Tutorial::Step3() { CatalogStep(3); }
void Tutorial::Step4() { CatalogStep(4); }
void Tutorial::Step5() { CatalogStep(5); }

void Tutorial::Step6(float x, float y) {
  nStep = 6;
  // Here and in Step8 the coordinates are a world point that the finger follows; Step7 takes an
  // interface point, where it stays put.
  FingerOverWorld({x, y});
}

void Tutorial::Step7(float x, float y) {
  nStep = 7;
  FingerAtInterfacePoint({x, y});
}

void Tutorial::Step8(float x, float y) {
  nStep = 8;
  FingerOverWorld({x, y});
}

void Tutorial::Step10() {
  nStep = 10;
  // Unlocked for this step alone: Step11 locks it again. The chest button is handled the same way
  // by Steps 12 and 13 and by 15 and 16, the brochure by 17 and 18.
  SetButtonOn(btn_shop.get(), true);
  FingerOnButton(btn_shop);
}

void Tutorial::Step11() {
  nStep = 11;
  SetButtonOn(btn_shop.get(), false);
  const engine::GameObject* counter = scene().Find(kCounter);
  // Without the counter the finger points at the world origin.
  FingerOverWorld(counter != nullptr ? counter->transform()->position().xy() : engine::Vector2{});
}

void Tutorial::Step12() {
  nStep = 12;
  SetButtonOn(btn_chest.get(), true);
  FingerOnButton(btn_chest);
}

void Tutorial::Step13() {
  nStep = 13;
  HideFinger();
  SetButtonOn(btn_chest.get(), false);
}

void Tutorial::Step14() {
  nStep = 14;
  const StorageManager* chest = ChestOf(gm.get());
  const ItemSlot* slot = chest != nullptr ? chest->GetItemByName(kTutorialHerb) : nullptr;
  // The slot's position is taken once, so the finger does not follow it if it moves later. Without
  // a slot for the herb there is nothing to point at, and the finger goes.
  if (slot != nullptr)
    FingerAtInterfacePoint(WorldPositionOf(slot->transform()).xy());
  else
    HideFinger();
}

void Tutorial::Step15() {
  nStep = 15;
  SetButtonOn(btn_chest.get(), true);
  FingerOnButton(btn_chest);
}

void Tutorial::Step16() {
  nStep = 16;
  HideFinger();
  SetButtonOn(btn_chest.get(), false);
}

void Tutorial::Step17() {
  nStep = 17;
  SetButtonOn(btn_brochure.get(), true);
  FingerOnButton(btn_brochure);
}

void Tutorial::Step18() {
  nStep = 18;
  HideFinger();
  SetButtonOn(btn_brochure.get(), false);
  ShowMessage(3);
}

void Tutorial::Step19() {
  // Takes away the message Step18 put up, which stepObj still refers to.
  HideCurrentMessage();
  nStep = 19;
  const engine::GameObject* reg = scene().Find(kRegister);
  engine::Vector2 at = reg != nullptr ? reg->transform()->position().xy() : engine::Vector2{};
  // World units: a register at height 2 puts the finger's point at 2.4.
  at.y += kRegisterPointAbove;
  FingerOverWorld(at);
}

void Tutorial::Step20() {
  nStep = 20;
  HideFinger();
}

void Tutorial::Step22() {
  nStep = 22;
  ShowMessage(4);
}

void Tutorial::FinishTutorial() {
  if (!_text4Showed) return;
  // The HUD is unlocked while the button references are surely still there, before the hub removes
  // the tutorial. Play uses no member of this object, so it can follow the removal.
  SetHud(true);
  if (GameManager* hub = gm.get()) hub->RemoveTutorial();
  Play("unlock");
}

}  // namespace brew
