/*
 * Plays the real game with weighted random taps, drags, pauses and restarts, and stops at the
 * first promise it breaks. Run writes a start record to the data folder, starts the scene, then
 * repeats: draw an action, perform it, check, let a random number of frames pass. An action
 * returns an empty string when it was delivered and a reason when the game gave it nothing to act
 * on, which is normal and only counted. A broken promise is thrown as SoakFailure and ends the
 * run. CheckAll runs after each frame that Frames plays, and the books it consults must have been
 * opened by StartScene first.
 */
#include "tools/soak/SoakPlayer.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/Pathfinding.h"
#include "engine/online/CloudSession.h"
#include "engine/platform/OpenLink.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycaster.h"
#include "game/cloud/CloudSave.h"
#include "game/cloud/CloudSignIn.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/catalog/ItemCatalog.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/scene/Scenes.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/RecordTextReader.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"
#include "game/state/SaveSettings.h"
#include "game/state/SaveTool.h"
#include "tools/soak/PanelPlay.h"

namespace brew::soak {
namespace {

// Converts between frames and seconds throughout: a limit of 30 * kFps is 1800 frames, and frame_
// / double(kFps) turns frame 90 into 1.5 s. The division is done in double because whole numbers
// would drop the fraction.
constexpr int kFps = 60;
// Also the upper end of the random plot draws. These do not look at the record in play, so with a
// record that has fewer plots the tap finds no object and is refused.
constexpr int kSoakPlots = 4;  // the greenhouse plots of the "shop" record
// How far from the place a worker may stand that has arrived at it (a walk's end lies on a node of the
// walk grid, a quarter unit a side).
constexpr float kStandSlack = 0.5F;

struct ScreenShape {
  int w, h;
};
// Screens the game fits itself to: the reference phone, tall phones, a tablet, the tallest group and the
// desktop window.
constexpr ScreenShape kScreens[] = {{1080, 1920}, {1080, 2340}, {1080, 2400}, {1170, 2532},
                                    {1536, 2048}, {1080, 2640}, {540, 960}};

// The HUD's buttons, under "Main/Canvas/Panel".
constexpr const char* kHudButtons[] = {
    "Buttons/ButtonShop",    "Buttons/ButtonPot", "Buttons/ButtonPlant", "Buttons/ButtonChest",
    "Buttons/ButtonCatalog", "Footer/Brochure",   "Footer/ButtonRecipe", "Top/ButtonSetting",
    "Footer/ButtonCustomer", "Top/ButtonSave",    "Top/ButtonShare"};

// A broken promise: stops the run at the step that broke it.
struct SoakFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Null before the scene has made its hub and after a shutdown, so callers test it each time
// instead of keeping the pointer across frames.
GameManager* Hub() { return GameManager::Ins.get(); }
// Play has begun: the hub started, or the tutorial runs.
bool Started() {
  const GameManager* hub = Hub();
  if (hub == nullptr) return false;
  return hub->started() || hub->tut;
}

// Where a walk to the point ends: the point, or the walkable ground nearest to it.
engine::Vector2 StandOf(engine::Vector2 p) {
  // A point that is already walkable is returned unchanged, not moved to its node's centre. With
  // no grid, or no walkable node to be found, the point itself is the best answer there is.
  const engine::WalkGrid& grid = engine::Pathfinding::active();
  if (grid.empty() || grid.IsWalkable(p)) return p;
  int x = 0, y = 0;
  if (!grid.NearestWalkable(p, x, y)) return p;
  return grid.NodeCenter(x, y);
}

// How far the character stands from the stretch of `spread` around the marker's stand.
float OffTarget(const Character& c, const PointTarget& target, float spread) {
  const engine::Vector2 stand = StandOf(target.Position());
  const engine::Vector3 at = c.transform()->position();
  // Only the part of the sideways distance beyond half the spread counts. With a spread of 2 and
  // the character 1.3 to the side and 0.4 above, dx is 0.3 and the result 0.5. A spread of 0 gives
  // the plain distance.
  const float dx = std::max(0.0F, std::fabs(at.x - stand.x) - spread / 2);
  return std::hypot(dx, at.y - stand.y);
}

// A character that has walked and arrived, with a target: the target.
const PointTarget* ArrivedAt(const Character& c, const engine::Ref<PointTarget>& target) {
  // Both the character's own flag and the end of its path are required, so a worker still on the
  // way is not judged. The result may also be null because the target is gone; callers treat every
  // null as nothing to check.
  const CharacterMovement* walk = c.movement.get();
  if (!c._reached || walk == nullptr || !walk->reachedEndOfPath()) return nullptr;
  return target.get();
}

std::string MakeFolder() {
  const std::string pattern = (std::filesystem::temp_directory_path() / "brewhollow-soak-XXXXXX").string();
  std::string folder = pattern;
  // mkdtemp overwrites the X's in place with a unique ending, so it gets the writable copy, and
  // the folder's name is read back from that same string.
  if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot make a folder for the soak");
  return folder;
}

// The record in memory as one line without its save date (the wall clock's), hashed (FNV-1a, 64 bits).
std::string RecordDigest() {
  const SaveManager* save = SaveManager::Ins.get();
  if (save == nullptr || !save->data) return "none";
  // A copy, so that clearing the date does not touch the live record.
  SaveData d = *save->data;
  d.saveDate.clear();
  std::uint64_t h = 14695981039346656037ULL;
  for (const char ch : DumpSaveData(d)) {
    // A plain char may be signed. Without the cast a byte above 127 would be sign-extended and
    // flip the upper bits too, and the digest would depend on the platform.
    h ^= static_cast<unsigned char>(ch);
    h *= 1099511628211ULL;
  }
  // Sixteen hex digits and the closing zero. The format pads with zeros, so each digest has the
  // same length.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

}  // namespace

std::string SoakResult::Describe(const SoakOptions& o) const {
  std::ostringstream s;
  s << "soak seed " << o.seed << " record " << o.record << " screen " << screens << ": ";
  if (!ok)
    s << "BROKEN at step " << step << " (" << action << ", game time " << gameTime << " s): " << broken;
  else
    s << "ok, " << gameTime << " s of game time, " << step << " steps (" << delivered
      << " actions delivered, " << refused << " refused), " << pauses << " pauses, " << restarts
      << " restarts, catalog " << bought << " bought for " << spent << " coins (first at " << firstPurchase
      << " s, all at " << allBought << " s), ";
  // Three outcomes are told apart: no tutorial was ever seen running, one was seen but its end was
  // not (tutorialEnded is still below 0), or it ended at a known time. A broken run prints none of
  // this, nor the digest.
  if (ok && !tutorial)
    s << "no tutorial, ";
  else if (ok && tutorialEnded < 0)
    s << "tutorial not ended, ";
  else if (ok)
    s << "tutorial ended at " << tutorialEnded << " s, ";
  if (ok) s << "record " << digest;
  return s.str();
}

// Takes "new", "shop" or else the path of a file. A file that cannot be opened throws
// invalid_argument, and text that does not parse throws from the parser, so the caller gets no
// half-read record.
SaveData StartRecord(const std::string& record) {
  if (record == "new") return SaveData::NewGame();
  if (record == "shop") {
    SaveData d = SaveData::NewGame();
    d.tut = false;
    // Both figures of each balance start equal, since no coins are on their way in a record that
    // has only just been made.
    d.money = d.moneyTmp = 500;
    d.cashMoney = d.cashMoneyTmp = 40;
    const char* goods[] = {"herb1", "potion_red_1", "herb2", "potion_blue_1", "", "herb1"};
    // Spots are numbered from 1 and the array from 0: TableSpot3 gets goods[2], "herb2".
    for (int i = 1; i <= 6; ++i) {
      d.unlockedSpot.Set("TableSpot" + std::to_string(i), "table1");
      d.itemTable.Set("TableSpot" + std::to_string(i), goods[i - 1]);
    }
    // Whatever the new game put in the chest is dropped first, so the chest holds exactly the
    // slots listed below.
    d.storage.clear();
    for (const auto& [name, n] : std::initializer_list<std::pair<const char*, int>>{
             {"herb1", 6}, {"herb2", 4}, {"potion_red_1", 3}, {"", 1}})
      d.storage.push_back(std::make_shared<ItemSlotData>(name, n));
    // The apothecary, with a few bottles so that the rack's refill comes round.
    d.unlockedSpot.Set("PotSpot", "pot1");
    d.unlockedSpot.Set("PotionTableSpot1", "potiontable1");
    d.unlockedSpot.Set("PotionTableSpot2", "potiontable1");
    d.unlockedSpot.Set("BottleSpot", "bottlerack1");
    d.bottles = 4;
    d.potionTable.At("PotionTableSpot1") = {"potion_green_1", "", "potion_red_1", "", "", "", "", ""};
    // Four plots: one grown, one about to grow, two empty.
    for (int i = 1; i <= kSoakPlots; ++i) d.unlockedSpot.Set("PlantSpot" + std::to_string(i), "plot1");
    PlotData& grown = d.plot["PlantSpot1"];
    grown.growStep = 3;
    grown.tree = {"herb1", "herb2", "herb1"};
    grown.level = 2;
    PlotData& growing = d.plot["PlantSpot2"];
    growing.growStep = 2;
    growing.tree = {"herb1", "herb1", "herb1"};
    growing.growthTime = 30;
    growing.timeleft = 5;
    return d;
  }
  // Binary mode hands the parser the bytes as they are on disk, without any change of line ends.
  std::ifstream in(record, std::ios::binary);
  if (!in)
    throw std::invalid_argument("no record named \"" + record + "\" (new, shop or a file) can be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ReadSaveData(OrderedJson::parse(text.str()), record);
}

// The seed is read from o_, because the parameter has been moved from by then. This relies on o_
// being declared before rng_ in the class, since members are initialised in the order of
// declaration.
SoakPlayer::SoakPlayer(SoakOptions options) : o_(std::move(options)), rng_(o_.seed) {
  folder_ = o_.dataDir;
  if (folder_.empty()) {
    folder_ = MakeFolder();
    // Marks the folder as ours to delete. One the caller named is left in place by the destructor,
    // so its files can be looked at after the run.
    ownFolder_ = true;
  }
  std::filesystem::create_directories(folder_);
  // The rating prompt's store link is noted, never opened.
  engine::SetLinkSpawner([](const std::vector<std::string>&) { return true; });
}

SoakPlayer::~SoakPlayer() {
  engine::SetLinkSpawner({});
  // The scene goes down before the folder is removed, so anything it still does with its files
  // while closing finds the folder there.
  engine::SceneManager::Shutdown();
  engine::Input::Reset();
  engine::Screen::Reset();
  if (ownFolder_) {
    // With an error code remove_all reports a file system error through ec instead of throwing,
    // which must not happen in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
}

// Used for the first start and for each restart. With reopen the books demand the goods and money
// they knew before; without it they take whatever the scene holds as their new starting point.
void SoakPlayer::StartScene(bool reopen) {
  RegisterScenes();
  engine::SceneManager::LoadSceneNow(kMainScene);
  // Until play begins: the start button, once the intro shows it.
  for (int i = 0; i < 30 * kFps && !Started(); ++i) {
    if (app::CheckInterfaceTarget("Intro/Home/StartButton").empty()) {
      static_cast<void>(ClickPath("Intro/Home/StartButton"));
      continue;
    }
    // Steps the runner directly and counts the frame by hand. Frames would call CheckAll, and the
    // books have no valid starting point until Open or Reopen has run below.
    runner_.Frame();
    ++frame_;
  }
  if (!Started()) {
    const SaveManager* save = SaveManager::Ins.get();
    // The reason is gathered from what can be seen at this moment: no hub at all, or why the start
    // button cannot be clicked, and below also an error the save manager kept from loading.
    std::string why = Hub() == nullptr
                          ? "no hub"
                          : "the start button: " + app::CheckInterfaceTarget("Intro/Home/StartButton");
    if (save != nullptr && !save->loadError.empty()) why += "; the save does not load: " + save->loadError;
    throw SoakFailure("the game did not start within 30 s (" + why + ")");
  }
  // The world is back as the file had it: the same goods and money, then every frame watched again.
  if (!reopen)
    books_.Open();
  else if (const std::string e = books_.Reopen(); !e.empty())
    throw SoakFailure(e);
  // Checks the world as it was loaded, before another frame can change it, so a fault in loading
  // is not blamed on play.
  CheckAll();
  // The intro fades away over the first seconds of play; the player's taps wait for it.
  for (int i = 0; i < 5 * kFps && engine::SceneManager::active()->Find("Intro/Home") != nullptr; ++i)
    Frames(1);
}

// The first broken promise throws and the later ones are not looked at. Watching the tutorial
// comes first because it also records the tutorial's start and end in the result.
void SoakPlayer::CheckAll() {
  WatchTutorial();
  if (const std::string e = books_.Check(); !e.empty()) throw SoakFailure(e);
  if (const std::string e = CheckWorkers(); !e.empty()) throw SoakFailure(e);
  if (const std::string e = CheckPrompts(); !e.empty()) throw SoakFailure(e);
  if (const std::string e = CheckPanels(); !e.empty()) throw SoakFailure(e);
  // The game holds still only for a moment (the saved notice): a standing clock is a frozen game.
  stillFrames_ = engine::Time::timeScale == 0 ? stillFrames_ + 1 : 0;
  // Counts checks in a row with a time scale of 0, so it throws at the 301st. A single check with
  // a running clock sets the count back to 0.
  if (stillFrames_ > 5 * kFps) throw SoakFailure("the game's clock has stood still for 5 s");
  // The cloud's loading overlay shows only under the open sign-in form or while a request runs,
  // which ends within its time-out.
  bool overlay = false;
  if (const GameManager* hub = GameManager::Ins.get())
    if (const CloudSave* cloud = hub->gameObject()->GetComponent<CloudSave>()) {
      const engine::GameObject* loading = cloud->loading.get();
      const CloudSignIn* form = cloud->signIn.get();
      // The overlay counts as unexplained only while it is active itself and the form is closed or
      // missing. Waiting behind an open form is up to the player and may last any time.
      overlay = loading != nullptr && loading->activeSelf() && (form == nullptr || !form->isOpen());
      // The online module is loaded only when the cloud is needed: the cloud button, or a stored
      // session to resume.
      if (cloud->services() != nullptr && !cloudAsked_ &&
          !engine::CloudSessionFile(engine::AppFolders::DataFolder()).Exists())
        throw SoakFailure("the cloud's services were made before the cloud was needed");
    }
  overlayFrames_ = overlay ? overlayFrames_ + 1 : 0;
  // A request may take a while, so only a long unbroken stretch counts: at 60 frames a second this
  // throws at the 4501st check in a row.
  if (overlayFrames_ > 75 * kFps) throw SoakFailure("the cloud's loading overlay has stayed up for 75 s");
}

// Each frame is followed by all the checks, so a failure is found at the frame that caused it.
// Actions that have to wait use this too, which means any of them can end by throwing SoakFailure.
void SoakPlayer::Frames(long long n) {
  for (long long i = 0; i < n; ++i) {
    runner_.Frame();
    ++frame_;
    CheckAll();
  }
}

std::string SoakPlayer::Deliver(const std::string& path, bool world) {
  engine::GameObject* g = engine::SceneManager::active()->Find(path);
  if (g == nullptr) return "no active object at " + path;
  // The tap helpers drive the runner themselves and return an empty string when the tap went
  // through. Only then is the frame counted. No check runs here; the next CheckAll covers the
  // frame of the tap.
  const std::string e =
      world ? app::TapWorldObject(g, path, runner_) : app::ClickInterfaceObject(g, path, runner_);
  if (e.empty()) ++frame_;  // the tap's frame
  return e;
}

std::string SoakPlayer::Share() {
  const std::string e = ClickPath("Main/Canvas/Panel/Top/ButtonShare");
  if (!e.empty()) return e;
  // The capture is taken at the end of the click's frame: the controls are back by now.
  const engine::GameObject* controls = engine::SceneManager::active()->Find("Main/Canvas/Panel");
  // The click was delivered, so hidden controls are not a refusal but a broken promise: the player
  // would be left without a HUD.
  if (controls == nullptr || !controls->activeSelf())
    throw SoakFailure("the controls did not come back after a share");
  return {};
}

std::string SoakPlayer::TapRegister() {
  // The books' note is passed in as a callback because TapInArea may first switch the view and
  // play a frame. Taken any earlier, the note could describe cash that has changed by the time of
  // the tap.
  const std::string e =
      TapInArea(Area::Shop, "Scene/Shop/Counter/group/cash_register", [this] { books_.BeforeRegisterTap(); });
  // Only a delivered tap is settled with the books; after a refused one there is no doubled cash
  // to account for.
  if (e.empty()) books_.AfterRegisterTap();
  return e;
}

namespace {

// Empty when the object's screen point lies on the screen, else why not.
std::string OnScreen(const std::string& path) {
  const engine::GameObject* g = engine::SceneManager::active()->Find(path);
  if (g == nullptr) return "no active object at " + path;
  const auto point = engine::Input::ScreenPointOf(g);
  if (!point) return "no camera shows " + path;
  // The right and bottom limits are exclusive: on a screen 1080 wide, x may run from 0 to just
  // below 1080.
  if (point->x < 0 || point->y < 0 || point->x >= static_cast<float>(engine::Screen::width) ||
      point->y >= static_cast<float>(engine::Screen::height))
    return path + " is off camera";
  return {};
}

}  // namespace

std::string SoakPlayer::TapOnScreen(const std::string& path) {
  if (std::string e = OnScreen(path); !e.empty()) return e;
  return TapPath(path);
}

std::string SoakPlayer::TapInArea(Area area, const std::string& path, const std::function<void()>& before) {
  // Indexed by the value of Area, so the order here must match the order of its enumerators.
  // Adding or moving an area means changing both.
  static constexpr const char* kButtons[] = {"ButtonShop", "ButtonPot", "ButtonPlant"};
  // The area's button is clicked only when the target is not in view, so a target already on
  // screen is tapped without moving the view.
  if (!OnScreen(path).empty()) {
    const std::string e =
        ClickPath(std::string("Main/Canvas/Panel/Buttons/") + kButtons[static_cast<std::size_t>(area)]);
    if (!e.empty()) return e;
    // Gives the view one frame to follow the click; TapOnScreen below then judges the target's
    // place anew and refuses if it is still off camera.
    Frames(1);
  }
  // Runs as late as possible, right before the tap. It has run even when the tap is then refused,
  // so it should only take notes.
  if (before) before();
  return TapOnScreen(path);
}

std::string SoakPlayer::UsePlotPanel() {
  const int i = std::uniform_int_distribution<int>(1, kSoakPlots)(rng_);
  if (std::string e = TapInArea(Area::Plant, "Scene/Greenhouse/PlantSpot" + std::to_string(i)); !e.empty())
    return e;
  // The panel opens when the witch has walked there (not at all for a plot that grows or is worked).
  for (int f = 0; f < 20 * kFps && engine::SceneManager::active()->Find("Main/Canvas/PlantUI") == nullptr;
       ++f)
    Frames(1);
  // One draw in four goes to the upgrade. The wait above may end after 20 s without a panel; the
  // click is then simply refused because its path finds nothing.
  const bool upgrade = std::uniform_int_distribution<int>(0, 3)(rng_) == 0;
  return ClickPath(upgrade ? "Main/Canvas/PlantUI/Upgrade" : "Main/Canvas/PlantUI/Plant");
}

std::string SoakPlayer::DragView() {
  const auto w = static_cast<float>(engine::Screen::width);
  const auto h = static_cast<float>(engine::Screen::height);
  const engine::Vector2 from{w / 2, h / 2};
  // The drag starts in the middle of the screen. With an interface element there, the press would
  // go to that element and not to the view, so the drag is refused before anything is pressed.
  if (engine::UiRaycaster::Raycast(*engine::SceneManager::active(), from) != nullptr)
    return "the middle of the screen is under the interface";
  // Up to 0.6 of the height either way, so a drag can end beyond the edge. On a screen 1920 high
  // it starts at 960 and may be released as far down or up as 1152 from there.
  const float dy = std::uniform_real_distribution<float>(-0.6F, 0.6F)(rng_) * h;
  constexpr int kSteps = 10;
  engine::Input::PointerDown(from);
  Frames(1);
  for (int i = 1; i <= kSteps; ++i) {
    // Each move is measured from the start, so rounding does not add up: with dy at 480, step 3
    // lies 144 from the start. The last step lands on the point of release, and a frame after each
    // move lets the game see it.
    engine::Input::PointerMove({from.x, from.y + dy * static_cast<float>(i) / kSteps});
    Frames(1);
  }
  engine::Input::PointerUp({from.x, from.y + dy});
  Frames(1);
  return {};
}

// Called before the first start and before each restart, so one run can cover several screens. A
// size in the options holds only if both sides are positive; otherwise a shape is drawn, which
// uses up a number of the generator.
void SoakPlayer::PickScreen() {
  int w = o_.width;
  int h = o_.height;
  if (w <= 0 || h <= 0) {
    const ScreenShape& shape =
        kScreens[std::uniform_int_distribution<std::size_t>(0, std::size(kScreens) - 1)(rng_)];
    w = shape.w;
    h = shape.h;
  }
  engine::Screen::width = w;
  engine::Screen::height = h;
  const std::string shape = std::to_string(w) + "x" + std::to_string(h);
  // The sizes played are kept as words separated by spaces, in the order first seen. Comparing
  // word by word keeps a repeated size from being listed twice.
  std::istringstream played(result_.screens);
  for (std::string seen; played >> seen;)
    if (seen == shape) return;
  if (!result_.screens.empty()) result_.screens += ' ';
  result_.screens += shape;
}

// Returns the first fault found, or an empty string, also when there is no hub. The witch is held
// to the exact stand of her marker, with a spread of 0, while the mole is allowed the marker's
// randomRange.
std::string CheckWorkers() {
  const GameManager* hub = Hub();
  if (hub == nullptr) return {};
  std::ostringstream s;
  // Until her first walk ends she counts as at the counter wherever the scene put her.
  if (const Witch* witch = hub->witch.get())
    if (const PointTarget* at = ArrivedAt(*witch, witch->targetPoint))
      if (const float off = OffTarget(*witch, *at, 0); off > kStandSlack) {
        const engine::Vector3 p = witch->transform()->position();
        s << "the witch has arrived at " << at->gameObject()->name << " of "
          << at->transform()->parent()->gameObject()->name << " but stands " << off << " units from it, at "
          << p.x << ", " << p.y;
        return s.str();
      }
  // The mole stands anywhere along its marker's stretch.
  if (const Mole* mole = hub->mole.get(); mole != nullptr && mole->gameObject()->activeInHierarchy())
    if (const PointTarget* at = ArrivedAt(*mole, mole->targetPoint))
      if (const float off = OffTarget(*mole, *at, at->randomRange); off > kStandSlack) {
        const engine::Vector3 p = mole->transform()->position();
        s << "the mole has arrived at " << at->gameObject()->name << " but stands " << off
          << " units from it, at " << p.x << ", " << p.y;
        return s.str();
      }
  return {};
}

std::string SoakPlayer::ClickChestSlot() {
  engine::GameObject* row =
      engine::SceneManager::active()->Find("Main/Canvas/ChestArea/Slide/Storage/View/Slots");
  if (row == nullptr) return "the chest is closed";
  std::vector<ItemSlot*> slots = row->GetComponentsInChildren<ItemSlot>();
  if (slots.empty()) return "the chest shows no slot";
  const std::size_t k = std::uniform_int_distribution<std::size_t>(0, slots.size() - 1)(rng_);
  // A script reaches each slot by its place in the row.
  const std::string path = "Main/Canvas/ChestArea/Slide/Storage/View/Slots/ItemSlot" + std::to_string(k + 1);
  engine::GameObject* slot = engine::SceneManager::active()->Find(path);
  // The slot found by name must be the very object at that place in the row. If it is not, scripts
  // that address slots by number would hit the wrong one, so this is a broken promise and not a
  // refusal.
  if (slot == nullptr || slot->GetComponent<ItemSlot>() != slots[k])
    throw SoakFailure("the chest slot at place " + std::to_string(k + 1) + " is not at " + path);
  const std::string e = app::ClickInterfaceObject(slot, path, runner_);
  // This click does not go through Deliver, so its frame has to be counted here.
  if (e.empty()) ++frame_;
  return e;
}

// A pause saves; the file must read back as the record in memory. The game then resumes.
std::string SoakPlayer::Pause() {
  // Leaves the game paused on every way out. Each caller must send the matching resume, also after
  // a refusal, or the game would go on in its paused state.
  engine::SceneManager::SendApplicationPause(true);
  ++result_.pauses;
  const SaveManager* save = SaveManager::Ins.get();
  if (save == nullptr || !save->data) throw SoakFailure("no record in memory at a pause");
  // The game saves once play has begun: the tutorial's first start keeps the file as it was.
  const GameManager* hub = Hub();
  // A refusal here still counts as a pause in the result. Restart relies on it to learn that the
  // file was not brought up to date.
  if (hub == nullptr || !hub->started() || !save->availableSaving) return "no save during the tutorial";
  const std::string memory = DumpSaveData(*save->data);
  std::string file;
  try {
    file =
        DumpSaveData(ReadSaveData(engine::SaveFile::LoadJson(kSaveKey, kSaveFileName, GameSaveSettings())));
  } catch (const std::exception& e) {
    throw SoakFailure(std::string("the file saved at a pause does not read back: ") + e.what());
  }
  // Both records are compared as dumped text, so each field that the dump writes must survive the
  // trip through the file. The message prints both texts so that the difference can be found.
  if (file != memory)
    throw SoakFailure("the file saved at a pause differs from the record in memory:\n  memory " + memory +
                      "\n  file   " + file);
  // The game's own load reads the file it writes straight from the text, to the same record.
  const auto text = engine::SaveFile::TryReadText(kSaveFileName, GameSaveSettings());
  // Text that cannot be read and text that the direct reader turns down both end as an empty
  // optional, and both count as broken just below.
  const std::optional<SaveData> direct = text ? RecordTextReader::File(text->text, kSaveKey) : std::nullopt;
  if (!direct) throw SoakFailure("the file saved at a pause is not read straight from its text");
  if (DumpSaveData(*direct) != memory)
    throw SoakFailure("the file saved at a pause reads straight from its text as another record:\n  memory " +
                      memory + "\n  text   " + DumpSaveData(*direct));
  return {};
}

// The record as a save would write it, taken without saving (the script's dump): the live record
// stays as it was, and the pause right after writes that very record.
std::string SoakPlayer::LookThenPause() {
  const SaveManager* save = SaveManager::Ins.get();
  GameManager* hub = Hub();
  if (save == nullptr || !save->data || hub == nullptr) return "no record to look at";
  // The live record is dumped before the look, as it is the only way to tell afterwards whether
  // RecordAsSaved changed it.
  const std::string live = DumpSaveData(*save->data);
  const std::unique_ptr<SaveData> look = hub->RecordAsSaved();
  if (!look) throw SoakFailure("the loaded record cannot be looked at");
  if (const std::string after = DumpSaveData(*save->data); after != live)
    throw SoakFailure("looking at the record as saved changed the live record:\n  before " + live +
                      "\n  after  " + after);
  const std::string e = Pause();
  // Resumes before the refusal is passed on, so an early return does not leave the game paused.
  engine::SceneManager::SendApplicationPause(false);
  if (!e.empty()) return e;
  SaveData written = *save->data;  // the file reads back as this (Pause checks it)
  // The two records are made at different moments and the date comes from the clock, so it is
  // blanked in both. The written one is a copy, and the live record keeps its date.
  written.saveDate.clear();
  look->saveDate.clear();
  if (DumpSaveData(written) != DumpSaveData(*look))
    throw SoakFailure("the record looked at differs from the save that followed it:\n  look  " +
                      DumpSaveData(*look) + "\n  saved " + DumpSaveData(written));
  return {};
}

// A pause that saves, the whole scene dropped, and the game started again from the file.
std::string SoakPlayer::Restart() {
  books_.BeforeRestart();
  // Whether the pause really saved decides how the books go on. Without a save the file is older
  // than the memory, so comparing goods and money across the restart would report a false loss.
  const bool saved = Pause().empty();
  ++result_.restarts;
  engine::SceneManager::SendApplicationPause(false);
  // The references are collected before the shutdown and become empty when their objects are
  // destroyed. One that still leads to an object afterwards reveals something that was kept alive.
  const engine::Ref<GameManager> oldHub = GameManager::Ins;
  std::vector<engine::Ref<engine::GameObject>> oldRoots;
  for (engine::GameObject* g : engine::SceneManager::active()->rootObjects()) oldRoots.emplace_back(g);
  engine::SceneManager::Shutdown();
  engine::Input::Reset();
  // Nothing of the old scene may outlive it: its objects, its tweens and delayed calls, the hub.
  if (oldHub || GameManager::Ins || SaveManager::Ins) throw SoakFailure("the hub outlived its scene");
  for (const auto& r : oldRoots)
    if (const engine::GameObject* g = r.get()) throw SoakFailure("object " + g->name + " outlived its scene");
  // A tween or delayed call left over would later act on objects of a scene that no longer exists,
  // so the count must be exactly 0.
  if (const std::size_t n = engine::TweenManager::Instance().ActiveCount(); n != 0)
    throw SoakFailure(std::to_string(n) + " tweens or delayed calls outlived their scene");
  runner_.onInput = [] { engine::Input::Dispatch(); };
  // The size is set while no scene is loaded, so the new scene is built for it from the start.
  PickScreen();
  StartScene(saved);  // unsaved: the tutorial starts again from the file
  return {};
}

void SoakPlayer::WatchTutorial() {
  const GameManager* hub = Hub();
  if (hub == nullptr) return;
  if (hub->tut) {
    result_.tutorial = true;
    result_.tutorialEnded = -1;  // begun again after a restart from a file saved before its end
    return;
  }
  if (!hub->started()) return;
  // Recorded once, at the first check after the tutorial has gone, and only if one was seen. The
  // test for a value below 0 keeps later frames from overwriting the time.
  if (result_.tutorial && result_.tutorialEnded < 0) result_.tutorialEnded = frame_ / double(kFps);
  const UIManager* ui = hub->uiManager.get();
  const engine::GameObject* hud = ui != nullptr ? ui->panelObj.get() : nullptr;
  if (hud == nullptr) return;
  for (const char* path : kHudButtons) {
    const engine::Transform* t = hud->transform()->Find(path);
    const engine::Button* b = t != nullptr ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    // A button that is missing from the HUD is passed over; only one that exists and is switched
    // off breaks the promise.
    if (b != nullptr && !b->enabled())
      throw SoakFailure(std::string("the HUD button ") + path + " stays switched off in normal play");
  }
}

// Makes one move towards the current step and returns. A step that needs several clicks gets them
// from later calls, since the step number is read afresh each time.
std::string SoakPlayer::FollowTutorial() {
  const GameManager* hub = Hub();
  const Tutorial* tut = hub != nullptr ? hub->tut.get() : nullptr;
  if (tut == nullptr) return "no tutorial";
  const std::string hud = "Main/Canvas/Panel/";
  switch (tut->nStep) {
    case 1:
      return ClickPath("Main/Canvas/Tutorial/Message1");
    case 22:
      return ClickPath("Main/Canvas/Tutorial/Message4");
    case 2:
    case 3:
    case 4:
    case 5: {
      const CatalogBox* catalog = CatalogOf(hub);
      // The first call opens the catalog and a later one buys from it. An open box without entries
      // leads to the button again, because entry 0 could not be clicked.
      if (catalog == nullptr || !catalog->gameObject()->activeInHierarchy() || catalog->items.empty())
        return ClickPath(hud + "Buttons/ButtonCatalog");
      return ClickCatalogEntry(0);
    }
    case 6:
    case 8: {
      // The plot under the finger.
      std::string best;
      float nearest = 0;
      for (int i = 1; i <= 10; ++i) {
        const std::string path = "Scene/Greenhouse/PlantSpot" + std::to_string(i);
        const engine::GameObject* g = engine::SceneManager::active()->Find(path);
        if (g == nullptr) continue;
        const engine::Vector3 p = g->transform()->position();
        const float d = std::hypot(p.x - tut->worldPoint().x, p.y - tut->worldPoint().y);
        // The first plot found is taken whatever its distance, because nearest still holds 0 at
        // that point; after that only a nearer one replaces it. Missing plots are skipped.
        if (best.empty() || d < nearest) {
          best = path;
          nearest = d;
        }
      }
      if (best.empty()) return "no plot to tap";
      return TapInArea(Area::Plant, best);
    }
    case 7:
      return ClickPath("Main/Canvas/PlantUI/Plant");
    case 10:
      return ClickPath(hud + "Buttons/ButtonShop");
    case 11:
      return TapInArea(Area::Shop, "Scene/Shop/Counter");
    case 12:
    case 15:
      return ClickPath(hud + "Buttons/ButtonChest");
    case 14: {
      const StorageManager* chest = ChestOf(hub);
      const ItemSlot* herb = chest != nullptr ? chest->GetItemByName("herb1") : nullptr;
      engine::GameObject* row =
          engine::SceneManager::active()->Find("Main/Canvas/ChestArea/Slide/Storage/View/Slots");
      if (herb == nullptr || row == nullptr) return "no herb slot in view";
      // The slot is recognised by its pointer, and its place in the row gives the path: the slot
      // at index 2 is ItemSlot3.
      const std::vector<ItemSlot*> slots = row->GetComponentsInChildren<ItemSlot>();
      for (std::size_t k = 0; k < slots.size(); ++k)
        if (slots[k] == herb)
          return ClickPath("Main/Canvas/ChestArea/Slide/Storage/View/Slots/ItemSlot" + std::to_string(k + 1));
      return "the herb slot is not in the row";
    }
    case 17:
      return ClickPath(hud + "Footer/Brochure");
    case 19:
      return TapRegister();
    default:
      // Steps without a case need no input, and the time that passes between actions carries them
      // on. The text makes the action count as refused.
      return "the tutorial's step " + std::to_string(tut->nStep) + " asks only to wait";
  }
}

std::string SoakPlayer::ClickCatalogEntry(std::size_t index) {
  const CatalogBox* catalog = CatalogOf(Hub());
  if (catalog == nullptr || !catalog->gameObject()->activeInHierarchy()) return "the catalog is closed";
  // The index counts from 0 and the message from 1, so asking for index 4 in a list of four
  // reports entry 5.
  if (index >= catalog->items.size()) return "the catalog lists no entry " + std::to_string(index + 1);
  const ItemCatalog* item = catalog->items[index].get();
  if (item == nullptr) return "a listed entry is gone";
  return ClickPath("Main/Canvas/CatalogBox/Box/View/content/" + item->gameObject()->name + "/ButtonBuy");
}

std::string SoakPlayer::BuyCatalogEntry() {
  const std::string box = "Main/Canvas/CatalogBox";
  if (engine::SceneManager::active()->Find(box) == nullptr) {
    if (std::string e = ClickPath("Main/Canvas/Panel/Buttons/ButtonCatalog"); !e.empty()) return e;
    Frames(kFps / 2);  // the pop-in
  }
  // The entries in the order they are shown; only an affordable one's buy button takes a click.
  for (const std::string& path : app::ReachableTargets())
    if (path.rfind(box + "/", 0) == 0 && path.find("/ButtonBuy") != std::string::npos) return ClickPath(path);
  // Also reached when the catalog is open but every purchase is out of reach or already made.
  return "no entry the balances reach";
}

void SoakPlayer::NoteCatalog() {
  const CatalogBooks& books = books_.catalog();
  result_.bought = static_cast<long long>(books.bought());
  result_.spent = books.spent();
  // Run calls this after the wait that follows an action, so the times noted are when the purchase
  // was first seen and can lie up to 240 frames behind it.
  const double now = frame_ / double(kFps);
  if (result_.bought > 0 && result_.firstPurchase < 0) result_.firstPurchase = now;
  const CatalogBox* catalog = CatalogOf(GameManager::Ins.get());
  if (result_.bought > 0 && result_.allBought < 0 && catalog != nullptr && catalog->AllBought())
    result_.allBought = now;
}

// Weights are relative: an entry with 6 is drawn six times as often as one with 1. No action is
// held back for lack of a target; it is tried and refused. The order matters too, as the draw
// yields an index: adding or moving an entry changes what a given seed plays.
std::vector<SoakPlayer::Action> SoakPlayer::Actions() {
  std::vector<Action> a;
  a.push_back({"tap the register", 6, [this] { return TapRegister(); }});
  a.push_back({"click the brochure", 6, [this] { return ClickPath("Main/Canvas/Panel/Footer/Brochure"); }});
  a.push_back(
      {"click the chest button", 4, [this] { return ClickPath("Main/Canvas/Panel/Buttons/ButtonChest"); }});
  a.push_back({"click a chest slot", 8, [this] { return ClickChestSlot(); }});
  // The lambdas copy the pointer, not the text. That holds after the loop because string literals
  // live as long as the program.
  for (const char* area : {"ButtonShop", "ButtonPot", "ButtonPlant"})
    a.push_back({std::string("click ") + area, 1,
                 [this, area] { return ClickPath(std::string("Main/Canvas/Panel/Buttons/") + area); }});
  a.push_back({"tap the pot", 4, [this] { return TapInArea(Area::Pot, "Scene/Apothecary/PotSpot"); }});
  for (const char* table : {"PotionTableSpot1", "PotionTableSpot2"})
    a.push_back({std::string("tap ") + table, 3,
                 [this, table] { return TapInArea(Area::Pot, std::string("Scene/Apothecary/") + table); }});
  a.push_back({"tap a plot", 4, [this] {
                 const int i = std::uniform_int_distribution<int>(1, kSoakPlots)(rng_);
                 return TapInArea(Area::Plant, "Scene/Greenhouse/PlantSpot" + std::to_string(i));
               }});
  a.push_back({"tap a plot and use its panel", 3, [this] { return UsePlotPanel(); }});
  a.push_back({"drag the view", 2, [this] { return DragView(); }});
  a.push_back({"tap the counter", 2, [this] { return TapInArea(Area::Shop, "Scene/Shop/Counter"); }});
  a.push_back({"click Plant", 3, [this] { return ClickPath("Main/Canvas/PlantUI/Plant"); }});
  a.push_back({"click Upgrade", 1, [this] { return ClickPath("Main/Canvas/PlantUI/Upgrade"); }});
  a.push_back({"click the save button", 1, [this] { return ClickPath("Main/Canvas/Panel/Top/ButtonSave"); }});
  a.push_back({"click OK on the save box", 1, [this] { return ClickPath("Main/Canvas/SaveBox"); }});
  a.push_back(
      {"click OK on the message box", 10, [this] { return ClickPath("Main/Canvas/AlertBox/Box/ButtonOK"); }});
  a.push_back({"click the share button", 1, [this] { return Share(); }});
  a.push_back({"click the rating prompt's rate button", 2,
               [this] { return ClickPath("Main/Canvas/RateBox/Box/ButtonRate"); }});
  a.push_back(
      {"close the rating prompt", 2, [this] { return ClickPath("Main/Canvas/RateBox/Box/ButtonClose"); }});
  a.push_back({"click the start button", 1, [this] { return ClickPath("Intro/Home/StartButton"); }});
  a.push_back({"click the settings' cloud button", 1, [this] {
                 // Through the settings panel, opened first when it is closed.
                 if (engine::SceneManager::active()->Find("Main/Canvas/Setting/Box") == nullptr) {
                   if (std::string e = ClickPath("Main/Canvas/Panel/Top/ButtonSetting"); !e.empty()) return e;
                   Frames(kFps / 2);  // the pop-in
                 }
                 std::string e = ClickPath("Main/Canvas/Setting/Box/Cloud/ButtonCloud");
                 // Set only once the click went through. From then on CheckAll accepts that the
                 // cloud's services exist, which before would have ended the run.
                 if (e.empty()) cloudAsked_ = true;
                 return e;
               }});
  a.push_back({"click sign in on the cloud form", 1,
               [this] { return ClickPath("Main/Canvas/CloudSignIn/Box/ButtonSignIn"); }});
  a.push_back({"click cancel on the cloud form", 2,
               [this] { return ClickPath("Main/Canvas/CloudSignIn/Box/ButtonCancel"); }});
  a.push_back(
      {"close the cloud box", 1, [this] { return ClickPath("Main/Canvas/CloudBox/Box/ButtonClose"); }});
  a.push_back({"pause and resume", 2, [this] {
                 // The answer is kept until the resume has been sent, so a pause that did not save
                 // resumes as well.
                 const std::string e = Pause();
                 engine::SceneManager::SendApplicationPause(false);
                 return e;
               }});
  a.push_back({"restart from the saved file", 1, [this] { return Restart(); }});
  a.push_back({"look at the record as saved, then pause", 2, [this] { return LookThenPause(); }});
  a.push_back({"buy a catalog entry", 3, [this] { return BuyCatalogEntry(); }});
  a.push_back({"click the catalog button", 1,
               [this] { return ClickPath("Main/Canvas/Panel/Buttons/ButtonCatalog"); }});
  a.push_back(
      {"close the catalog", 2, [this] { return ClickPath("Main/Canvas/CatalogBox/Box/ButtonClose"); }});
  // Returns an empty string, so waiting counts as delivered. It leaves stretches in which the game
  // runs on untouched.
  a.push_back({"wait", 6, [] { return std::string(); }});
  a.push_back({"do what the tutorial asks", 12, [this] { return FollowTutorial(); }});
  for (const char* message : {"Message1", "Message4"})
    a.push_back({std::string("click the tutorial's ") + message, 1,
                 [this, message] { return ClickPath(std::string("Main/Canvas/Tutorial/") + message); }});
  a.push_back({"click a catalog entry's buy button", 2, [this] {
                 return ClickCatalogEntry(
                     std::uniform_int_distribution<std::size_t>(0, CatalogBox::kListed - 1)(rng_));
               }});
  // The panel actions live outside this class and work through these two functions, so their
  // clicks and waits are counted and checked like the others. They share rng_ and thereby stay
  // part of the same seeded sequence.
  const PanelHands hands{[this](const std::string& path) { return ClickPath(path); },
                         [this](long long n) { Frames(n); }};
  for (PanelAction& p : PanelActions(hands, rng_)) a.push_back({p.name, p.weight, std::move(p.act)});
  return a;
}

SoakResult SoakPlayer::Run() {
  result_ = {};
  // Whatever an earlier run left behind is cleared before the data folder changes. The folder must
  // be set before the preferences are reloaded and the record is saved, so that both belong to
  // this run.
  engine::SceneManager::Shutdown();
  engine::Resources::Clear();
  engine::Time::Reset();
  engine::Input::Reset();
  engine::AppFolders::SetDataFolder(folder_);
  engine::PlayerPrefs::Reload();
  engine::PlayerPrefs::SetString("Lang", "EN");
  // The game's own generator gets the same seed as rng_, so one number fixes both the player's
  // choices and the game's chances.
  engine::Random::InitState(o_.seed);
  // Stands before the try block: a record that cannot be read leaves Run as an exception and is
  // not reported as a broken game.
  engine::SaveFile::Save(kSaveKey, StartRecord(o_.record), kSaveFileName, GameSaveSettings());
  runner_.onInput = [] { engine::Input::Dispatch(); };
  // Fractions of a frame are cut off: 1.51 s is 90.6 frames and becomes 90. The limit is tested
  // only between steps, so the last action and its wait may run past it.
  const long long total = static_cast<long long>(o_.gameSeconds * kFps);
  std::string current = "start";
  try {
    PickScreen();
    StartScene(false);
    CheckAll();
    const std::vector<Action> actions = Actions();
    std::vector<int> weights;
    for (const Action& x : actions) weights.push_back(x.weight);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    std::uniform_int_distribution<int> wait(1, 4 * kFps);
    while (frame_ < total) {
      ++result_.step;
      const Action& action = actions[pick(rng_)];
      current = action.name;
      const std::string refused = action.act();
      if (refused.empty())
        ++result_.delivered;
      else
        ++result_.refused;
      if (o_.verbose) {
        const GameManager* hub = Hub();
        const Tutorial* tut = hub != nullptr ? hub->tut.get() : nullptr;
        const std::string guide = tut != nullptr ? " (tutorial step " + std::to_string(tut->nStep) + ")" : "";
        std::fprintf(stderr, "[%.2f s] step %lld%s: %s%s%s\n", frame_ / double(kFps), result_.step,
                     guide.c_str(), current.c_str(), refused.empty() ? "" : ", refused: ", refused.c_str());
      }
      // Covers what the action did in its last frame, which a tap leaves unchecked, before more
      // frames can hide it.
      CheckAll();
      Frames(wait(rng_));
      NoteCatalog();
    }
  } catch (const SoakFailure& e) {
    // SoakFailure is itself a std::exception, so its handler has to come first; otherwise a broken
    // promise would be reported as something the game threw.
    result_.ok = false;
    result_.action = current;
    result_.broken = e.what();
  } catch (const std::exception& e) {
    result_.ok = false;
    result_.action = current;
    result_.broken = std::string("the game threw: ") + e.what();
  }
  // Filled in for good and broken runs alike. The digest is that of the record in memory at the
  // end, or "none" when the failure left no record.
  result_.gameTime = frame_ / double(kFps);
  result_.digest = RecordDigest();
  return result_;
}

}  // namespace brew::soak
