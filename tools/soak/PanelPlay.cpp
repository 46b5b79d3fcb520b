/*
 * Gives the soak player weighted random actions on the HUD's panels, and a check of the state
 * those actions touch. PanelActions builds closures that click fixed paths through the hands, or
 * drive the pointer and wheel directly for the sliders and book lists; each answers with an empty
 * string or with the reason it could not act. CheckPanels changes nothing: it reads the mixer, the
 * stored volumes, the record's theme and the camera's panning. Both halves use the same list of
 * panel paths, which says what can be closed and also what excuses panning being off.
 */
#include "tools/soak/PanelPlay.h"

#include <algorithm>
#include <cmath>

#include "app/Automation.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/theme/ThemeBox.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew::soak {

namespace {

// The order matters when closing: the first of these that shows is the one whose close button is
// clicked.
const char* const kPanels[] = {"Main/Canvas/RecipeBox", "Main/Canvas/CustomerBox", "Main/Canvas/Setting",
                               "Main/Canvas/ThemeBox"};
// What else holds camera panning off while it shows.
const char* const kOthers[] = {"Main/Canvas/UnlockBox", "Main/Canvas/CatalogBox", "Main/Canvas/Block"};
const std::string kSetting = "Main/Canvas/Setting/Box/";

// A path that is not found counts as not showing. There must be an active scene, since it is used
// without a test.
bool Showing(const std::string& path) {
  const engine::GameObject* g = engine::SceneManager::active()->Find(path);
  return g != nullptr && g->activeInHierarchy();
}

template <class T, std::size_t N>
const T& Pick(const T (&options)[N], std::mt19937& rng) {
  // The distribution includes both its bounds, so the last index is N - 1.
  return options[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

// A press (and a drag along it) or the wheel at a fraction of a slider's track; refused when the
// slider cannot take the pointer.
std::string UseSlider(const PanelHands& hands, std::mt19937& rng, bool wheel) {
  const std::string path = kSetting + (std::bernoulli_distribution(0.5)(rng) ? "SliderBGM" : "SliderSFX");
  // This test has to come before the lookup below, which uses the found object without testing it
  // for null.
  if (std::string e = app::CheckInterfaceTarget(path); !e.empty()) return e;
  const auto* r =
      dynamic_cast<const engine::RectTransform*>(engine::SceneManager::active()->Find(path)->transform());
  if (r == nullptr) return "no slider at " + path;
  const engine::Rect w = r->WorldRect();
  // Maps a fraction of the track to a point at its mid-height: with x 100 and width 200, 0.25
  // gives x 150.
  auto at = [&w](float t) { return engine::Vector2{w.x + t * w.width, w.y + w.height / 2}; };
  // Draws reach a tenth of the track past either end. The press is clamped to stay on the track
  // (-0.05 becomes 0.02), while the drag and the release use raw draws and so can run off it.
  std::uniform_real_distribution<float> along(-0.1F, 1.1F);
  const float t = std::clamp(along(rng), 0.02F, 0.98F);
  if (wheel) {
    engine::Input::PointerMove(at(t));
    engine::Input::Wheel(std::uniform_int_distribution<int>(-6, 6)(rng) * 1.0F);
    hands.frames(1);
    return {};
  }
  engine::Input::PointerDown(at(t));
  // Press, move and release each get a frame of their own, so that they are not handled together
  // in one.
  hands.frames(1);
  engine::Input::PointerMove(at(along(rng)));
  hands.frames(1);
  engine::Input::PointerUp(at(along(rng)));
  hands.frames(1);
  return {};
}

std::string ScrollBook(const PanelHands& hands, std::mt19937& rng) {
  const std::string path = std::string(std::bernoulli_distribution(0.5)(rng) ? "Main/Canvas/RecipeBox"
                                                                             : "Main/Canvas/CustomerBox") +
                           "/Box/View";
  // The book is drawn without asking which one is open, so a draw for a closed one has to be
  // turned away here.
  if (std::string e = app::CheckInterfaceTarget(path); !e.empty()) return e;
  const auto* r =
      dynamic_cast<const engine::RectTransform*>(engine::SceneManager::active()->Find(path)->transform());
  if (r == nullptr) return "no list at " + path;
  engine::Input::PointerMove(engine::Input::ScreenCenterOf(r));
  engine::Input::Wheel(std::uniform_int_distribution<int>(-8, 8)(rng) * 1.0F);
  hands.frames(1);
  return {};
}

}  // namespace

// The closures copy the hands but keep a reference to rng, so the generator must outlive the
// returned actions.
std::vector<PanelAction> PanelActions(const PanelHands& hands, std::mt19937& rng) {
  std::vector<PanelAction> a;
  for (const char* button :
       {"Footer/ButtonRecipe", "Footer/ButtonCustomer", "Top/ButtonSetting", "Buttons/ButtonTheme"})
    a.push_back({std::string("click ") + button, 1,
                 [hands, button] { return hands.click(std::string("Main/Canvas/Panel/") + button); }});
  a.push_back({"close the open panel", 4, [hands] {
                 for (const char* p : kPanels)
                   if (Showing(p)) return hands.click(std::string(p) + "/Box/ButtonClose");
                 return std::string("no panel is open");
               }});
  a.push_back({"scroll a book", 2, [hands, &rng] { return ScrollBook(hands, rng); }});
  a.push_back({"drag a volume slider", 2, [hands, &rng] { return UseSlider(hands, rng, false); }});
  a.push_back({"wheel a volume slider", 1, [hands, &rng] { return UseSlider(hands, rng, true); }});
  a.push_back({"click a quality toggle", 1, [hands, &rng] {
                 static const char* const kToggles[] = {"High", "Medium", "Low"};
                 return hands.click(kSetting + "Quality/" + Pick(kToggles, rng));
               }});
  a.push_back({"click a language button", 1, [hands, &rng] {
                 static const char* const kCodes[] = {"TH", "EN", "ES", "FR"};
                 return hands.click(kSetting + "Languages/" + Pick(kCodes, rng));
               }});
  a.push_back({"click a theme", 2, [hands, &rng] {
                 const int ind = std::uniform_int_distribution<int>(1, 8)(rng);
                 return hands.click("Main/Canvas/ThemeBox/Box/Items/Theme" + std::to_string(ind));
               }});
  return a;
}

// Returns the first broken promise, in the order mixer, stored volumes, theme, panning.
std::string CheckPanels() {
  const engine::AudioMixer& mixer = engine::AudioManager::Instance().mixer();
  for (const char* parameter : {"BGM", "SFX"}) {
    const auto db = mixer.GetFloat(parameter);
    if (!db || !std::isfinite(*db) || *db < engine::AudioMixer::kMinDecibels ||
        *db > engine::AudioMixer::kMaxDecibels)
      return std::string("the mixer's ") + parameter + " level is " + (db ? std::to_string(*db) : "missing");
  }
  for (const char* key : {"BGMVolume", "SFXVolume"}) {
    const float v = engine::PlayerPrefs::GetFloat(key, -1);
    // Written as a negated range so that NaN fails too. The -1 is also the default passed above,
    // so a key that was never stored passes.
    if (!(v == -1.0F || (v >= 0 && v <= 1)))
      return std::string("the stored ") + key + " is " + std::to_string(v);
  }
  const GameManager* hub = GameManager::Ins.get();
  const SaveData* record = hub != nullptr ? RecordOf(hub->save) : nullptr;
  // Theme 0 is accepted without asking the chooser.
  if (record != nullptr && record->themeInd != 0) {
    const UpgradeManager* spots = hub->upgradeManager.get();
    const ThemeBox* chooser = spots != nullptr ? spots->theme.get() : nullptr;
    if (chooser != nullptr && !chooser->IsTheme(record->themeInd))
      return "the record's theme " + std::to_string(record->themeInd) + " is not one of the themes";
  }
  // Panning is judged only once the hub has started, and not while either the hub or the record
  // says the tutorial is on.
  if (hub == nullptr || !hub->started() || hub->tut || (record != nullptr && record->tut)) return {};
  for (const char* p : kPanels)
    if (Showing(p)) return {};
  for (const char* p : kOthers)
    if (Showing(p)) return {};
  const PanScreen* pan = hub->panCamera.get();
  if (pan != nullptr && !pan->panable()) return "camera panning is off with no panel open";
  return {};
}

}  // namespace brew::soak
