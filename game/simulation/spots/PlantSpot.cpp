/*
 * Runs one greenhouse plot from sowing to harvest on a record that other code can hold as well.
 * AddObject registers the plot, AddTree binds and mends the record, and calculatePlant then builds
 * whatever stage the record names, so a fresh plot and a loaded one take the same path. Seeding
 * starts a chain in which each stage timer calls NextGrowStep, which rebuilds the view and starts
 * the next timer until the plot is grown. CheckPlot opens the harvest, and Gathering calls itself
 * again after each tree until FinishGathering either clears the plot or leaves it grown with the
 * trees that found no room.
 */
#include "game/simulation/spots/PlantSpot.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/greenhouse/GreenhouseManager.h"
#include "game/simulation/greenhouse/PlantUI.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/services/ParticlesManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

constexpr float kSaplingScale = 0.6F;
constexpr float kTreeSpacing = 1.1F;
constexpr float kGrowSeconds = 0.5F;
constexpr float kTutorialStepSeconds = 0.5F;
// Seconds for one stage, used in place of the computed growth time; with two timed stages the
// tutorial plot is grown after 8 seconds.
constexpr float kTutorialGrowthTime = 4;
// This step is tested both at sowing and when the plot turns grown, so it has to last through the
// whole growth.
constexpr int kTutorialPlantStep = 7;
constexpr int kTutorialGrownStep = 8;
constexpr int kTutorialHarvestStep = 9;

// False when there is no tutorial, so callers need no null check of their own.
bool TutorialAt(const GameManager* hub, int step) {
  const Tutorial* tut = TutorialOf(hub);
  return tut != nullptr && tut->nStep == step;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

// 0 without a database. Seeding relies on this: kinds above 0 proves that its database pointer is
// set before it reads the list.
std::size_t PlantSpot::TreeKinds() const {
  const Database* d = db.get();
  return d != nullptr ? d->tree.size() : 0;
}

// A plot with no record yet reads as unplanted at level 1. Code that wants to change the plot must
// therefore test data too, as CanBeSown does.
int PlantSpot::GrowStep() const { return data ? data->growStep : kUnplanted; }
int PlantSpot::Level() const { return data ? data->level : 1; }

engine::Vector2 PlantSpot::WorldPosition() const { return transform()->position().xy(); }

// Both stay hidden until there is something to show: AddObject shows the level, and AddTree or
// FinishGathering shows the finger over a plot waiting for seeds.
void PlantSpot::Awake() {
  SetShown(levelObj, false);
  SetShown(finger, false);
}

// ---- Registration ----

void PlantSpot::AddObject(ItemPtr item) {
  UpgradedSpot::AddObject(std::move(item));
  if (!obj) return;
  Fill(gm, GameManager::Ins);
  // A plot placed again (a theme, an unlock) is registered already: its stage and timer go on.
  if (!data) {
    const GameManager* hub = HubOf(gm);
    if (GreenhouseManager* house = hub != nullptr ? hub->greenhouseManager.get() : nullptr)
      house->AddTree(this);
  }
  // The level text comes after the registration because it reads the level from the record that
  // the registration binds; before that it would show the default of 1.
  const GameManager* hub = HubOf(gm);
  const UIManager* ui = PanelsOf(hub);
  if (ui != nullptr) storage = ui->storage;
  UpdateLevel();
  SetShown(levelObj, true);
}

void PlantSpot::AddTree(std::shared_ptr<PlotData> record) {
  data = std::move(record);
  if (!data) return;
  const GameManager* hub = HubOf(gm);
  // The database has to be set before MendRecord, which checks the plant names against it, and
  // before calculatePlant, which looks up the tree templates through it.
  if (hub != nullptr) {
    db = hub->database;
    Fill(greenhouse, hub->greenhouseManager);
  }
  MendRecord();
  calculatePlant();
  if (data->growStep == kUnplanted && TutorialOf(hub) == nullptr) SetShown(finger, true);
}

// Runs once per binding, before any stage is built, so that the rest of the class can index three
// positions and switch on the stage without checks. The changes go into the shared record itself,
// not into a copy.
void PlantSpot::MendRecord() {
  PlotData& plot = *data;
  const std::string who = "PlantSpot " + name() + ": ";
  // A record with fewer than three positions gets empty ones, so that every position can be read.
  if (plot.tree.size() < kTrees) plot.tree.resize(kTrees);
  // A record from elsewhere (an edited or imported file, an older version) is brought into range.
  if (plot.tree.size() > kTrees) {
    engine::Log::Warning(who + "the record holds " + std::to_string(plot.tree.size()) +
                         " tree positions; the plot keeps the first " + std::to_string(kTrees));
    plot.tree.resize(kTrees);
  }
  if (plot.level < 1) {
    engine::Log::Warning(who + "level " + std::to_string(plot.level) +
                         " in the record; the plot starts at level 1");
    plot.level = 1;
  }
  if (plot.growStep < kUnplanted || plot.growStep > kGrown) {
    // A stage of -1 becomes 0 (unplanted) and a stage of 7 becomes 3 (grown).
    const int step = std::clamp(plot.growStep, kUnplanted, kGrown);
    engine::Log::Warning(who + "growth stage " + std::to_string(plot.growStep) +
                         " in the record; the plot goes on at stage " + std::to_string(step));
    plot.growStep = step;
  }
  // A harvest of a name that is no plant kind would claim a storage slot for a good that never comes.
  const Database* d = db.get();
  // Without a database no name can be judged, so the names are kept rather than all cleared.
  if (d == nullptr) return;
  for (std::string& kind : plot.tree) {
    // The cast also rejects names that exist as another sort of item, such as a potion; only a
    // TreeData entry has a tree template to grow.
    if (kind.empty() || dynamic_cast<const TreeData*>(d->items.Find(kind)) != nullptr) continue;
    engine::Log::Warning(who + "the content has no plant kind \"" + kind +
                         "\"; its place on the plot stays empty");
    kind.clear();
  }
}

void PlantSpot::UpdateLevel() {
  engine::WorldText* text = levelTxt.get();
  if (text == nullptr) return;
  const int level = Level();
  text->text = level >= static_cast<int>(TreeKinds()) ? std::string("LV.MAX") : "LV." + std::to_string(level);
}

// ---- Growth ----

void PlantSpot::Seeding() {
  // Sowing works on an unplanted plot only; a second call while the plot grows or stands grown
  // would overwrite its trees.
  if (!data || data->growStep > kUnplanted) return;
  data->growStep = kSeeded;
  const GameManager* hub = HubOf(gm);
  const Database* d = db.get();
  const std::size_t kinds = TreeKinds();
  if (Tutorial* tut = TutorialOf(hub); tut != nullptr && tut->nStep == kTutorialPlantStep) {
    // The tutorial plants the first kind in all three positions, whatever the level; with an empty
    // list the positions stay empty.
    const std::string first = kinds > 0 && d->tree[0] ? d->tree[0]->name : std::string();
    std::fill(data->tree.begin(), data->tree.end(), first);
    data->growthTime = kTutorialGrowthTime;
    tut->ShowHerbMessage();
  } else {
    int sum = 0;
    // A record may carry a level past the list (content changed): it draws from the whole list.
    const int choices = std::clamp(data->level, 1, std::max(1, static_cast<int>(kinds)));
    // The number of choices is at least 1 even when the content has no kinds, which keeps the
    // clamp's bounds in order; the index is then unused and the position stays empty. At level 2
    // with five kinds there are 2 choices.
    for (std::size_t i = 0; i < kTrees; ++i) {
      const int index = engine::Random::Range(0, choices);
      const TreeData* kind = kinds > 0 ? d->tree[static_cast<std::size_t>(index)].get() : nullptr;
      data->tree[i] = kind != nullptr ? kind->name : std::string();
      sum += kind != nullptr ? kind->addValue : 0;
    }
    const SaveData* record = RecordOf(save);
    const int plantLV = record != nullptr ? record->plantLV : 0;
    // Half the sum of the three add values, less one second per plantLV. A sum of 20 at plantLV 3
    // gives 10 - 3 = 7 seconds, and a negative result becomes 1. This is the length of each stage,
    // so the plot is grown after twice that time.
    float growth = static_cast<float>(sum) * 0.5F - static_cast<float>(plantLV);
    if (growth < 0) growth = 1;
    data->growthTime = growth;
  }
  data->timeleft = data->growthTime;
  if (ParticlesManager* effects = hub != nullptr ? hub->particles.get() : nullptr)
    effects->CreateParticles("seeds", Parent());
  calculatePlant();
}

// The item name leads to its plant kind, and the kind names the template. A failure is logged and
// returns nullptr, which the callers store as an empty position.
engine::GameObject* PlantSpot::MakeTree(const std::string& itemName, std::size_t i, float scale) {
  const Database* d = db.get();
  const auto* kind = d != nullptr ? dynamic_cast<const TreeData*>(d->items.Find(itemName)) : nullptr;
  const engine::Template* look = kind != nullptr ? engine::Resources::Load(kind->tree) : nullptr;
  if (look == nullptr) {
    engine::Log::Warning("PlantSpot " + name() + ": no tree template for \"" + itemName + "\"");
    return nullptr;
  }
  engine::Transform* parent = tree ? tree.get() : transform();
  engine::GameObject* o = scene().Instantiate(*look, parent);
  // Centres the three trees on the parent: positions 0, 1 and 2 stand at x = -1.1, 0 and 1.1.
  o->transform()->SetLocalPosition({static_cast<float>(i) * kTreeSpacing - kTreeSpacing, 0, 0});
  o->transform()->SetLocalScale({scale, scale, scale});
  return o;
}

// Called on binding a record, on sowing and on each stage change. It only reads the stage, so
// growStep and timeleft must be set before the call. An unplanted plot builds nothing.
void PlantSpot::calculatePlant() {
  if (!data) return;
  const GameManager* hub = HubOf(gm);
  switch (data->growStep) {
    case kSeeded: {
      if (!seed) {
        const GreenhouseManager* house = greenhouse.get();
        const engine::Template* look =
            house != nullptr ? engine::Resources::Load(house->seedPrefab) : nullptr;
        if (look != nullptr) seed = scene().Instantiate(*look, tree ? tree.get() : transform());
      }
      StartStageTimer();
      break;
    }
    case kSapling: {
      // The seed is there when the plot grew into this stage and missing when the stage comes from
      // a loaded record; both cases pass here. Old trees go too, so that a rebuilt stage does not
      // double them.
      if (engine::GameObject* s = seed.get()) scene().Destroy(s);
      seed.reset();
      for (const engine::Ref<engine::GameObject>& t : trees)
        if (engine::GameObject* o = t.get()) scene().Destroy(o);
      trees.clear();
      for (std::size_t i = 0; i < data->tree.size(); ++i) {
        engine::GameObject* o = data->tree[i].empty() ? nullptr : MakeTree(data->tree[i], i, 0);
        if (o != nullptr)
          engine::Scale(o->transform(), kSaplingScale, kGrowSeconds).SetEase(engine::Ease::OutBack);
        // An empty position still gets an entry, because Gathering finds the object of position i
        // at trees[i].
        trees.emplace_back(o);
      }
      StartStageTimer();
      break;
    }
    case kGrown: {
      // Entries in trees mean that the plot has just grown out of its saplings: they are scaled up
      // and the witch or the tutorial is told. With no entries the plot was loaded already grown,
      // so the trees appear at full size at once.
      if (!trees.empty()) {
        for (const engine::Ref<engine::GameObject>& t : trees)
          if (engine::GameObject* o = t.get())
            engine::Scale(o->transform(), 1.0F, kGrowSeconds).SetEase(engine::Ease::OutBack);
        Witch* witch = WitchOf(hub);
        if (Tutorial* tut = TutorialOf(hub); tut != nullptr && tut->nStep == kTutorialPlantStep) {
          if (witch != nullptr) witch->ClearTargetPoint();
          const engine::Vector2 p = WorldPosition();
          tut->Step8(p.x, p.y);
        } else if (witch != nullptr) {
          witch->ClearSelectedPlot(this);
        }
      } else {
        for (std::size_t i = 0; i < data->tree.size(); ++i)
          trees.emplace_back(data->tree[i].empty() ? nullptr : MakeTree(data->tree[i], i, 1));
      }
      // Counts the plot among the grown ones once. FinishGathering takes it off again only when
      // every position is done, so a partly harvested plot stays counted.
      if (GreenhouseManager* house = greenhouse.get()) house->AddFullGrowth();
      break;
    }
    default:
      break;
  }
}

// Runs for timeleft, which is a full stage after NextGrowStep or the saved remainder after a load.
// A negative value counts as 0.
void PlantSpot::StartStageTimer() {
  // One timer per plot: a stage restarted while one runs replaces it.
  delay.Kill();
  delay = engine::Tweens::DelayedCall(this, std::max(0.0F, data->timeleft), [this] { NextGrowStep(); });
}

void PlantSpot::NextGrowStep() {
  // The guard stops a late timer from moving an unplanted plot on or taking a grown one past the
  // last stage.
  if (!data || data->growStep < kSeeded || data->growStep >= kGrown) return;
  ++data->growStep;
  data->timeleft = data->growthTime;
  calculatePlant();
}

void PlantSpot::UpdateSaveData() {
  // timeleft is not updated while the timer runs, so this has to be called before the record is
  // saved. A 7-second timer at 2 seconds writes 5, and AddTree later restarts the stage with those
  // 5.
  if (data && delay.IsPlaying()) data->timeleft = delay.Duration() - delay.Elapsed();
}

// ---- Harvest ----

void PlantSpot::CheckPlot(bool isWitch) {
  // _gathering stays set from here to FinishGathering, so that a second worker arriving between
  // two trees cannot reset the counters of the running harvest.
  if (_gathering || !data) return;
  const GameManager* hub = HubOf(gm);
  if (data->growStep < kGrown) {
    if (PlantUI* panel = PlantPanelOf(hub)) panel->Show(this);
    return;
  }
  if (trees.empty()) return;
  _gathering = true;
  _witchGather = isWitch;
  if (Tutorial* tut = TutorialOf(hub); tut != nullptr && tut->nStep == kTutorialGrownStep)
    tut->nStep = kTutorialHarvestStep;
  // Each harvest starts again at position 0; the positions emptied by an earlier one are counted
  // as done on the way.
  indGather = 0;
  numGather = 0;
  Gathering();
}

// Takes at most one tree per call and then schedules itself. indGather is the next position to
// look at, and numGather counts the positions that are done. Empty positions and those without
// room are passed in the same call, without a pause.
void PlantSpot::Gathering() {
  if (!data) return;
  const GameManager* hub = HubOf(gm);
  const auto entries = static_cast<int>(data->tree.size());
  while (indGather < entries) {
    const auto i = static_cast<std::size_t>(indGather);
    const std::string itemName = data->tree[i];
    if (itemName.empty()) {
      ++numGather;
      ++indGather;
      continue;
    }
    StorageManager* chest = storage.get();
    ItemSlot* slot = chest != nullptr ? chest->GetItemSlotAvailableByName(itemName) : nullptr;
    // No room for this good: the position keeps its tree and is not counted, but the loop goes on,
    // since another kind may still find a slot.
    if (slot == nullptr) {
      ++indGather;
      continue;
    }
    // Reserved before the product is made, so that the next tree's search already sees the room as
    // claimed.
    slot->Reserve(itemName);
    ++numGather;
    engine::GameObject* treeObj = i < trees.size() ? trees[i].get() : nullptr;
    const engine::Vector3 from =
        treeObj != nullptr ? treeObj->transform()->position() : transform()->position();
    if (ProductManager* maker = ProductsOf(hub)) maker->CreateProduct(itemName, {from.x, from.y});
    if (SoundManager* s = sound ? sound.get() : SoundManager::Ins.get()) s->PlaySFX("pop2", 1);
    // The record and the reference are cleared together, so a save between two trees no longer
    // holds a good already sent to storage. The object is destroyed last, after its position was
    // read for the product.
    if (i < trees.size()) trees[i].reset();
    data->tree[i].clear();
    ++indGather;
    if (treeObj != nullptr) scene().Destroy(treeObj);
    engine::Tweens::DelayedCall(this, kGatherSeconds, [this] { Gathering(); });
    return;
  }
  FinishGathering();
}

void PlantSpot::FinishGathering() {
  GameManager* hub = HubOf(gm);
  if (_witchGather) {
    if (Witch* witch = WitchOf(hub)) witch->ClearTargetPoint();
  }
  _gathering = false;
  // All three positions done frees the plot for sowing. If one of three trees found no room,
  // numGather is 2 and the plot stays grown; the next harvest counts the two empty positions and
  // tries the third again.
  if (numGather == static_cast<int>(data->tree.size())) {
    trees.clear();
    data->growStep = kUnplanted;
    if (GreenhouseManager* house = greenhouse.get()) house->RemoveFullGrowth();
    if (TutorialAt(hub, kTutorialHarvestStep)) {
      engine::Tweens::DelayedCall(this, kTutorialStepSeconds, [this] {
        if (Tutorial* tut = TutorialOf(gm)) tut->Step10();
      });
    } else if (_witchGather) {
      SetShown(finger, true);
    }
    return;
  }
  // Only a harvest by the witch reports the full chest; one by another worker ends quietly.
  if (!_witchGather) return;
  const UIManager* ui = PanelsOf(hub);
  if (ui == nullptr) return;
  if (PlantUI* panel = ui->plantUI.get()) panel->Show(this);
  if (StorageManager* chest = storage.get()) chest->StorageFullIcon();
  if (AlertBox* box = ui->alert.get()) box->ChestFull();
}

// ---- Taps and questions ----

void PlantSpot::SelectPlot() {
  if (!obj) return;
  GameManager* hub = HubOf(gm);
  if (Tutorial* tut = TutorialOf(hub)) {
    // During the tutorial taps count up to step 6 and again at step 8, when the plot is grown.
    // They are ignored at step 7, while it grows, and from step 9 on.
    if (tut->nStep > 6 && tut->nStep != kTutorialGrownStep) return;
    tut->HideFinger();
  }
  SetShown(finger, false);
  if (Witch* witch = WitchOf(hub)) witch->GoToPlantSpot(this);
}

bool PlantSpot::IsPlantNeedAction() const {
  if (!obj || _gathering || !data) return false;
  return data->growStep == kUnplanted || data->growStep == kGrown;
}

bool PlantSpot::CanBeSown() const { return obj && !_gathering && data && data->growStep == kUnplanted; }

// numGather keeps its value after a harvest until CheckPlot resets it, so the answer always
// concerns the latest harvest.
bool PlantSpot::DidGatherAllPlants() const {
  return data && numGather == static_cast<int>(data->tree.size());
}

}  // namespace brew
