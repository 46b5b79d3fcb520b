// The developer's and the recorder's aids, as the settings ask for them (AidSettings): the screenshot
// key on the hub object, and the finger that follows the pointer on a canvas of its own over
// everything, from the layout's "aids".
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/AppFolders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/utilities/AidSettings.h"
#include "game/interface/utilities/CursorShower.h"
#include "game/interface/utilities/ScreenshotSnaper.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/hub/GameManager.h"

namespace brew {

void AssembleAids(MainAssembly& a) {
  const AidSettings settings = ReadAidSettings(engine::AppFolders::DataFolder(), kDebugBuild);
  if (settings.snaper) {
    auto* snaper = a.gm->gameObject()->AddComponent<ScreenshotSnaper>();
    snaper->path = settings.snaperFolder;
    snaper->key = settings.snaperKey;
  }

  engine::RectTransform* top = engine::CreateUiObject(a.scene, "Pointer");
  top->gameObject()->AddComponent<engine::Canvas>()->sortingOrder = 20;
  auto* scaler = top->gameObject()->AddComponent<engine::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5F);
  engine::GameObject* cursor = a.layout.BuildTemplate(a.scene, "aids", "Cursor");
  cursor->transform()->SetParent(top, false);
  auto* shower = cursor->AddComponent<CursorShower>();
  shower->image = a.Need<engine::Image>(cursor, "image", "aids");
  shower->finger = shower->image->sprite;
  shower->press = a.layout.SpriteName("aids", "press");
  top->gameObject()->SetActive(settings.cursor);
}

}  // namespace brew
