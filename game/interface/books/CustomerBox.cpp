/*
 * Builds the customer album and keeps its portraits in step with the kinds already seen. Init
 * creates the slots from the authored people and locks those missing from the save record, after
 * which CheckAvailable unlocks single slots as kinds are seen. Show and Hide open and close the
 * panel and switch the camera panning with it. The hub and the save manager are fetched on use, so
 * references already set are kept.
 */
#include "game/interface/books/CustomerBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/interface/books/BookTexts.h"
#include "game/interface/books/CustomerSlot.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/PanelPopIn.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

void CustomerBox::Awake() {
  if (engine::Transform* frame = transform()->Find("Box")) bg = frame;
  gameObject()->SetActive(false);
}

void CustomerBox::Fetch() {
  if (!gm) gm = GameManager::Ins;
  if (!save) save = SaveManager::Ins;
}

// Adds to the slots already there without clearing them, so a second call would double the album.
// Without a save record, all portraits start locked.
void CustomerBox::Init() {
  Fetch();
  const Database* data = db.get();
  engine::RectTransform* parent = content.get();
  if (data == nullptr || parent == nullptr) return;
  const SaveManager* manager = save.get();
  const SaveData* record = manager != nullptr ? manager->data.get() : nullptr;
  for (const auto& [name, person] : data->people) {
    engine::GameObject* o = scene().Instantiate(cusPrefab, parent);
    auto* slot = o->GetComponent<CustomerSlot>();
    if (slot == nullptr) {
      engine::Log::Error("CustomerBox: the slot template \"" + cusPrefab + "\" has no CustomerSlot");
      scene().Destroy(o);
      // All slots come from the same template, so one without a CustomerSlot means the rest would
      // fail too, and the building stops here.
      return;
    }
    slot->cName = name;
    slot->SetImage(person.image);
    const bool seen = record != nullptr &&
                      std::find(record->visibleCustomer.begin(), record->visibleCustomer.end(), name) !=
                          record->visibleCustomer.end();
    if (!seen) slot->Lock();
    if (auto* r = dynamic_cast<engine::RectTransform*>(o->transform()))
      Place(*r, static_cast<int>(customers.size()));
    // Added after Place, which takes the current size as this slot's index; adding it first would
    // shift the grid by one cell.
    customers.emplace_back(slot);
  }
}

void CustomerBox::Place(engine::RectTransform& slot, int i) const {
  // At least one column, since a zero would divide by zero below.
  const int across = std::max(columns, 1);
  const int col = i % across;
  const int row = i / across;
  // Anchors and pivot are all at the upper-left corner, so positions count from there and y goes
  // negative downwards. With the defaults (3 columns, cells of 260, spacing 20), slot 4 is in
  // column 1 of row 1 and lands at x = 280 + 20 = 300, y = -300.
  slot.SetAnchors({0, 1}, {0, 1});
  slot.SetPivot({0, 1});
  slot.SetSizeDelta(cell);
  slot.SetAnchoredPosition({static_cast<float>(col) * (cell.x + spacing) + spacing,
                            -(static_cast<float>(row) * (cell.y + spacing) + spacing)});
  if (engine::RectTransform* parent = content.get()) {
    // The height includes the spacing below the last row: for row 1 it is 2 * 280 + 20 = 580. The
    // content is only lengthened, never shortened, so a taller authored size is kept.
    const float height = static_cast<float>(row + 1) * (cell.y + spacing) + spacing;
    const engine::Vector2 size = parent->sizeDelta();
    if (size.y < height) parent->SetSizeDelta({size.x, height});
  }
}

void CustomerBox::Show() {
  Fetch();
  const SaveManager* manager = save.get();
  if (LanguageSelector* title = text.get())
    title->SetText(CustomerTitle(manager != nullptr ? manager->lang : std::string()));
  SetPanning(gm.get(), false);
  PopIn(gameObject(), bg.get(), SoundManager::Ins.get());
}

void CustomerBox::Hide() {
  gameObject()->SetActive(false);
  SetPanning(gm.get(), true);
}

// Changes the portrait only; the save record is not written here, so the kind must also be in
// visibleCustomer to be unlocked at the next Init.
void CustomerBox::CheckAvailable(const std::string& customerName) {
  for (const engine::Ref<CustomerSlot>& ref : customers) {
    CustomerSlot* slot = ref.get();
    if (slot == nullptr || slot->cName != customerName) continue;
    slot->Unlock();
    return;
  }
}

}  // namespace brew
