#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/SceneManager.h"
#include "game/cloud/ClearData.h"
#include "game/scene/CustomerTemplate.h"
#include "game/scene/LayoutBuilder.h"
#include "game/scene/MainAssembly.h"
#include "game/scene/Scenes.h"
#include "game/simulation/services/EffectTemplates.h"
#include "game/simulation/spots/ItemTemplates.h"
#include "game/state/ContentFile.h"
#include "game/state/ContentLoader.h"
#include "game/state/ContentReadAhead.h"
#include "game/state/EffectLooks.h"

namespace brew {

void BuildMainScene(engine::Scene& s) {
  const std::string folder = ContentFolder();
  // The tables' files are read ahead from here on, beside sprites.json.
  ContentReadAhead ahead(folder);
  // sprites.json is read once: every file below that names a sprite checks it against these names.
  const SpriteNames sprites = std::make_shared<const std::set<std::string>>(LoadSpriteNames(folder));
  // The tables load on a worker while this thread reads the looks and the layout; nothing is
  // registered before all of them have loaded, and a fault of the tables is the one reported when
  // several files are at fault, as when they are read one after another.
  std::future<ContentTables> loading = std::async(
      std::launch::async, [&folder, &sprites, &ahead] { return LoadContent(folder, sprites, ahead); });
  std::optional<OrderedMap<std::string, EffectLook>> effectLooks;
  std::optional<ItemLooks> itemLooks;
  std::optional<CustomerLook> walkerLook;
  std::shared_ptr<LayoutBuilder> layout;
  std::exception_ptr fault;
  try {
    effectLooks = LoadEffectLooks(folder, sprites);
    itemLooks = LoadItemLooks(folder, sprites);
    walkerLook = LoadCustomerLook(folder, sprites);
    // The layout outlives the assembly: the objects loaded by name are built from it later.
    layout = std::make_shared<LayoutBuilder>(s, folder, sprites);
  } catch (...) {
    fault = std::current_exception();
  }
  ContentTables tables = loading.get();
  if (fault) std::rethrow_exception(fault);
  const OrderedMap<std::string, std::string> effects = RegisterEffectTemplates(std::move(*effectLooks));
  RegisterItemTemplates(tables, std::move(*itemLooks));
  const CustomerLook walkers = std::move(*walkerLook);
  RegisterCustomerTemplates(walkers);

  MainAssembly a(s, *layout, folder);
  a.walkers = walkers;
  AssembleHub(a, std::move(tables), effects);
  RegisterTutorialTemplate(a, sprites);
  AssembleCanvases(a);
  AssembleWorld(a);
  AssembleCamera(a);
  AssembleIntro(a);
  AssembleHud(a);
  AssemblePanels(a);
  AssembleCatalog(a);
  AssemblePeople(a);
  AssembleShop(a);
  AssembleMoney(a);
  AssembleApothecary(a);
  AssembleGreenhouse(a);
  RegisterPromptTemplates(a, layout);
  AssembleAids(a);
  AssembleBooks(a);
  AssembleCloud(a);
}

void BuildClearScene(engine::Scene& s) { s.CreateGameObject("ClearData")->AddComponent<ClearData>(); }

void RegisterScenes() {
  engine::SceneManager::RegisterScene(kMainScene, BuildMainScene);
  engine::SceneManager::RegisterScene(kClearScene, BuildClearScene);
}

}  // namespace brew
