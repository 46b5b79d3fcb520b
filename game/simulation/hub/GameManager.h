#pragma once
// GameManager: the hub of the game scene. It registers the single instance, finds the managers and
// characters of the scene and keeps them in public fields through which every other class reaches
// them, drives the start-up from the loaded record to the first playable frame, starts the first-play
// tutorial or normal play, and copies the live state into the record before each save.
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/state/AuthoredData.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace brew {

class AlertBox;
class ApothecaryManager;
class BrochureUI;
class CameraSizeScaler;
class CashierUI;
class Cat;
class CatalogBox;
class Database;
class GreenhouseManager;
class LanguageSelector;
class Mole;
class MoneyUI;
class PanScreen;
class ParticlesManager;
class PeopleManager;
class PlantUI;
class ProductManager;
class SaveData;
class SaveManager;
class ShopManager;
class SoundManager;
class StorageManager;
class Tutorial;
class UIManager;
class UpgradeManager;
class UpgradedSpot;
class Witch;

class GameManager : public engine::Component {
 public:
  static inline engine::Ref<GameManager> Ins;

  // Set on the scene object by the scene assembly.
  engine::Ref<CameraSizeScaler> camSize;
  engine::Ref<PanScreen> panCamera;
  engine::Ref<engine::GameObject> homeObj;
  engine::Ref<engine::Image> blackScreen;
  engine::Ref<engine::Image> title;
  engine::Ref<engine::Transform> startBtn;
  // The intro's notice that the save file cannot be read, and its text; hidden until a load fails.
  engine::Ref<engine::GameObject> saveErrorBox;
  engine::Ref<LanguageSelector> saveErrorText;
  // Found by the creation step.
  engine::Ref<Database> database;
  engine::Ref<Witch> witch;
  engine::Ref<Cat> cat;
  engine::Ref<Mole> mole;
  engine::Ref<PeopleManager> peopleManager;
  engine::Ref<UpgradeManager> upgradeManager;
  engine::Ref<ShopManager> shopManager;
  engine::Ref<ApothecaryManager> apothecaryManager;
  engine::Ref<GreenhouseManager> greenhouseManager;
  engine::Ref<UIManager> uiManager;
  engine::Ref<ProductManager> productManager;
  // The running tutorial; empty when no tutorial runs.
  engine::Ref<Tutorial> tut;
  engine::Ref<ParticlesManager> particles;
  engine::Ref<SoundManager> sound;
  engine::Ref<SaveManager> save;
  // The theme thank-you while it shows.
  engine::Ref<engine::GameObject> thank;

  // The save manager's callbacks.
  void onLoaded();
  void onSaved();
  // Start-up steps.
  void InitGame();
  void Begin();
  void ShowStartButton();
  // Shows the intro's notice, in the player's language, that the save file cannot be read and is
  // kept untouched. The intro stays as it is.
  void ShowUnreadableSave();
  // The start button's tap on a first play; called by Begin on a later start.
  void StartGame();
  // The tutorial's last step.
  void RemoveTutorial();
  // The HUD's save button.
  void ForceSave();
  // The save before a cloud upload: the live state copied into the record as a full save does it,
  // written without a new save date. False when the file could not be written (see SaveManager).
  bool SaveForUpload();

  // Applies a bought catalog entry behind the input block: records it in `unlocked`, moves the camera,
  // places its object or raises what it grants, plays its effect after 0.4 s and ends after 1.5 s
  // (real time). An entry already in `unlocked` does nothing at all.
  void UnlockObject(UnlockData uData);
  // The end of an unlock that placed an object on uSpot (which may be gone or missing): the walking
  // grid, the gem reward, the tutorial's next step or the new-recipes box, then the block released.
  void UnlockComplete(const UnlockData& uData, const engine::Ref<UpgradedSpot>& uSpot);
  // The plain end: camera panning on and the input block hidden.
  void UnlockComplete();
  // The effects of a placed object and of an upgrade, at p.
  void CreateUnlockFX(engine::Vector3 p);
  void CreateCashierFX(engine::Vector3 p);
  // The theme thank-you's hand-back: the thank-you goes, panning comes back, the sound "unlock" plays
  // and the input block lifts. Nothing happens when no thank-you shows.
  void RemoveThanks();
  // The screenshot share, after the controls have been hidden: the shutter sound, then the capture at
  // the end of the frame.
  void SnapShot();
  // Waits for the end of the frame, then captures the screen, writes it into the cache folder, hands
  // it to the share sheet and shows the controls again.
  void TakeScreenshotAndShare();
  // The screenshot's file name: "witch" + the local date and time as "dd-MMMM-yyyy HHmmss" + ".png".
  [[nodiscard]] static std::string ScreenshotName(std::time_t when);
  // The local date and time as "dd-MMMM-yyyy HHmmss", in the invariant culture (the English month
  // names, the Gregorian year), whatever the language and the locale.
  [[nodiscard]] static std::string FormatShareDate(std::time_t when);
  // Test probe: the wall clock the share's file name reads (the system's when empty).
  std::function<std::time_t()> shareClock;

  // The record as a save at this moment would write it: the save's copy steps applied to a copy of
  // the record, the goods still flying counted in the slots they land in, the save date stamped. The
  // file, the live game and its record stay as they are. Null when no record is loaded.
  [[nodiscard]] std::unique_ptr<SaveData> RecordAsSaved();

  [[nodiscard]] bool started() const { return _started; }
  [[nodiscard]] bool isSaving() const { return saving; }
  // Test probe: told the name of each copy step ("customers", "greenhouse", "shop", "apothecary")
  // as the save runs it.
  std::function<void(const std::string&)> saveProbe;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  // Copies the live state into the record and writes it.
  void SaveAll();
  // The copy steps of a save: customers, greenhouse, shop, apothecary, in this order.
  void CopyLiveState();
  // Counts the goods still flying to the chest into `copy`, a copy of the live record, as their
  // landing would count them into the live one.
  void CountGoodsInFlight(SaveData& copy) const;
  // Normal play: the brochure's automatic calls and the mole's work start.
  void StartPlay();
  // The loaded record.
  [[nodiscard]] SaveData& Data() const;
  // The capture, the file and the share sheet (the end of the frame's part of the share).
  void ShareScreen();
  // Shows or hides the panel manager's input block.
  void SetBlock(bool shown) const;

  bool _started = false;
  bool saving = false;
  bool _buttonSave = false;  // the running save was started by the save button
};

// The hub behind the handle, or the registered one when the handle is empty.
inline GameManager* HubOf(const engine::Ref<GameManager>& gm) {
  return gm ? gm.get() : GameManager::Ins.get();
}

// The managers reached through a hub: each is nullptr when the hub, or a step on the way, is missing.
// The pointer forms ask that hub only; the handle forms fall back to the registered hub as HubOf does.
ShopManager* ShopOf(const GameManager* hub);
PeopleManager* PeopleOf(const GameManager* hub);
Witch* WitchOf(const GameManager* hub);
Mole* MoleOf(const GameManager* hub);
ProductManager* ProductsOf(const GameManager* hub);
PanScreen* PanOf(const GameManager* hub);
Tutorial* TutorialOf(const GameManager* hub);
Database* DatabaseOf(const GameManager* hub);
SoundManager* SoundOf(const GameManager* hub);
// The panels, and the panels' own managers under them.
UIManager* PanelsOf(const GameManager* hub);
CashierUI* RegisterOf(const GameManager* hub);
MoneyUI* WalletOf(const GameManager* hub);
CatalogBox* CatalogOf(const GameManager* hub);
BrochureUI* BrochureOf(const GameManager* hub);
AlertBox* AlertOf(const GameManager* hub);
StorageManager* ChestOf(const GameManager* hub);
PlantUI* PlantPanelOf(const GameManager* hub);

inline ShopManager* ShopOf(const engine::Ref<GameManager>& gm) { return ShopOf(HubOf(gm)); }
inline PeopleManager* PeopleOf(const engine::Ref<GameManager>& gm) { return PeopleOf(HubOf(gm)); }
inline Witch* WitchOf(const engine::Ref<GameManager>& gm) { return WitchOf(HubOf(gm)); }
inline Mole* MoleOf(const engine::Ref<GameManager>& gm) { return MoleOf(HubOf(gm)); }
inline ProductManager* ProductsOf(const engine::Ref<GameManager>& gm) { return ProductsOf(HubOf(gm)); }
inline PanScreen* PanOf(const engine::Ref<GameManager>& gm) { return PanOf(HubOf(gm)); }
inline Tutorial* TutorialOf(const engine::Ref<GameManager>& gm) { return TutorialOf(HubOf(gm)); }
inline Database* DatabaseOf(const engine::Ref<GameManager>& gm) { return DatabaseOf(HubOf(gm)); }
inline SoundManager* SoundOf(const engine::Ref<GameManager>& gm) { return SoundOf(HubOf(gm)); }
inline UIManager* PanelsOf(const engine::Ref<GameManager>& gm) { return PanelsOf(HubOf(gm)); }
inline CashierUI* RegisterOf(const engine::Ref<GameManager>& gm) { return RegisterOf(HubOf(gm)); }
inline MoneyUI* WalletOf(const engine::Ref<GameManager>& gm) { return WalletOf(HubOf(gm)); }
inline CatalogBox* CatalogOf(const engine::Ref<GameManager>& gm) { return CatalogOf(HubOf(gm)); }
inline BrochureUI* BrochureOf(const engine::Ref<GameManager>& gm) { return BrochureOf(HubOf(gm)); }
inline AlertBox* AlertOf(const engine::Ref<GameManager>& gm) { return AlertOf(HubOf(gm)); }
inline StorageManager* ChestOf(const engine::Ref<GameManager>& gm) { return ChestOf(HubOf(gm)); }
inline PlantUI* PlantPanelOf(const engine::Ref<GameManager>& gm) { return PlantPanelOf(HubOf(gm)); }

}  // namespace brew
