#include <memory>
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
  // The tables' files, the sprite names and the layout are read ahead from here on; this thread reads
  // items.json, the first the tables need, while a worker reads the sprite names.
  ContentReadAhead ahead(folder, true);
  ahead.ReadNow("items.json");
  // sprites.json is read once: every file below that names a sprite checks it against these names. Its
  // fault comes before any of the tables'.
  const SpriteNames sprites = std::make_shared<const std::set<std::string>>(ahead.TakeSpriteNames());
  // The tables load first, so that a fault of the tables is the one reported when several files are at
  // fault; then the looks and the layout. Nothing is registered before all of them have loaded.
  ContentTables tables = LoadContent(folder, sprites, ahead);
  OrderedMap<std::string, EffectLook> effectLooks =
      LoadEffectLooks(ContentFile(ahead.Take("effects.json"), folder, sprites));
  const ItemLooks itemLooks = LoadItemLooks(ContentFile(ahead.Take("item_looks.json"), folder, sprites));
  const CustomerLook walkers = LoadCustomerLook(ContentFile(ahead.Take("customer.json"), folder, sprites));
  // The layout outlives the assembly: the objects loaded by name are built from it later.
  const auto layout = std::make_shared<LayoutBuilder>(s, ahead.Take("layout.json"), folder, sprites);
  const OrderedMap<std::string, std::string> effects = RegisterEffectTemplates(std::move(effectLooks));
  RegisterItemTemplates(tables, itemLooks);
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
