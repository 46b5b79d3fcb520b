#pragma once
// SoakPlayer: plays the real game headless on the fixed clock from a seed and a start record, with
// random legal actions delivered through the pointer as the automation scripts deliver them, pauses
// that save, and restarts of the whole scene from the saved file. After every frame it checks the
// game's promises and stops at the first broken one.
//
// Later subsystems add their actions to Actions() and their promises to ShopBooks (or a book of their
// own called from CheckAll()).
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Runner.h"
#include "tools/soak/PromptBooks.h"
#include "tools/soak/ShopBooks.h"

namespace brew {
class SaveData;
}

namespace brew::soak {

struct SoakOptions {
  std::uint32_t seed = 1;
  // "new" (a first start, the tutorial on), "shop" (a later start with a stocked shop) or the path of a
  // record as --export-save writes it.
  std::string record = "shop";
  double gameSeconds = 600;
  // Where the save file goes; empty: a fresh temporary folder, removed afterwards.
  std::string dataDir;
  bool verbose = false;
  // The screen in pixels; 0 by 0: a shape drawn from the seed, and a new one drawn at every restart.
  int width = 0;
  int height = 0;
};

struct SoakResult {
  bool ok = true;
  long long step = 0;       // the step that broke a promise (or the number of steps played)
  std::string action;       // the action of that step
  double gameTime = 0;      // game seconds played
  std::string broken;       // what broke
  long long delivered = 0;  // actions that reached the game
  long long refused = 0;    // actions whose target was hidden or covered
  long long pauses = 0;
  long long restarts = 0;
  // The screen shapes played, each once, in the order first played ("1080x1920 540x960").
  std::string screens;
  // A digest of the save record at the end (its save date left out): the same seed and start record
  // must give the same digest, run after run.
  std::string digest;
  // The tutorial: whether a run met it, and the game time at which it ended (below 0: it did not).
  bool tutorial = false;
  double tutorialEnded = -1;
  // The catalog: entries bought, the coins they cost, and the game times of the first purchase and of
  // the last (the theme button then shows); -1 when it has not come.
  long long bought = 0;
  long long spent = 0;
  double firstPurchase = -1;
  double allBought = -1;

  // One line: the seed, the step, the action and what broke (or the summary of a clean run).
  [[nodiscard]] std::string Describe(const SoakOptions& o) const;
};

// The built-in start records by name, or the file's record.
SaveData StartRecord(const std::string& record);

// The witch and the mole of the running game work only where they stand: one that has walked and arrived
// with a place as its target stands at it (the mole anywhere along its marker's stretch). Empty when
// they do, else who stands where.
std::string CheckWorkers();

class SoakPlayer {
 public:
  explicit SoakPlayer(SoakOptions options);
  SoakPlayer(const SoakPlayer&) = delete;
  SoakPlayer& operator=(const SoakPlayer&) = delete;
  ~SoakPlayer();

  SoakResult Run();

  // An action: its name, how often it is drawn, and what it does (empty when delivered, else the
  // reason it was refused; a broken promise is thrown as SoakFailure).
  struct Action {
    std::string name;
    int weight = 1;
    std::function<std::string()> act;
  };

 private:
  std::vector<Action> Actions();
  // Runs frames, checking after each.
  void Frames(long long n);
  void CheckAll();
  std::string Pause();
  std::string Restart();
  std::string LookThenPause();
  // Loads the scene and plays until it has started; reopen: the books must find what they had.
  void StartScene(bool reopen);
  // A tap on the world object (world) or a click on the interface element at path, through the pointer.
  std::string Deliver(const std::string& path, bool world);
  std::string TapPath(const std::string& path) { return Deliver(path, true); }
  std::string ClickPath(const std::string& path) { return Deliver(path, false); }
  std::string ClickChestSlot();
  std::string TapRegister();
  // The share button, and the controls back once its frame is over.
  std::string Share();
  // The three areas the HUD's buttons move the camera to.
  enum class Area { Shop, Pot, Plant };
  // A tap on a place of an area as the player makes it: the area's button first when the place is not
  // in view, then the tap on what the screen shows. `before` runs just before the tap itself.
  std::string TapInArea(Area area, const std::string& path, const std::function<void()>& before = {});
  // A world tap at the object's screen point; refused when that point is off the screen.
  std::string TapOnScreen(const std::string& path);
  // A drag up or down over the middle of the screen: the view moves, between areas or within one.
  std::string DragView();
  // A plot tapped, the plot panel awaited (the witch walks there first), then Plant or Upgrade on it.
  std::string UsePlotPanel();
  // The catalog opened (when closed) and the first entry it offers that the balances reach bought.
  std::string BuyCatalogEntry();
  // Notes the game times of the first purchase and of the catalog's end.
  void NoteCatalog();
  // The screen of the next scene start.
  void PickScreen();
  // What the tutorial's current step asks for, done as the player does it (refused outside the tutorial).
  std::string FollowTutorial();
  // A click on the buy button of the catalog's listed entry at index (0: the first), with the catalog open.
  std::string ClickCatalogEntry(std::size_t index);
  // Notes the tutorial's start and end; once it has ended, every HUD button reacts again.
  void WatchTutorial();

  SoakOptions o_;
  engine::Runner runner_{60};
  std::mt19937 rng_;
  ShopBooks books_;
  std::string folder_;
  bool ownFolder_ = false;
  long long frame_ = 0;
  int stillFrames_ = 0;      // checks in a row with the game's clock at a standstill
  int overlayFrames_ = 0;    // checks in a row with the cloud's overlay up and no sign-in form over it
  bool cloudAsked_ = false;  // the cloud button has been clicked (the online module may be loaded)
  SoakResult result_;
};

}  // namespace brew::soak
