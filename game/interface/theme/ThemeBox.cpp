/*
 * Applies a theme along two paths: a tapped button moves the sign, restyles the shop and sets the
 * music, while a bare index leaves the signs alone. Both first check the index against the
 * authored lists. Restyling is handed to the hub's UpgradeManager, and the saved record tells
 * which theme and track are current. The button path fetches no managers itself; it relies on gm
 * and save being set, as Show does.
 */
#include "game/interface/theme/ThemeBox.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/interface/panels/PanelPopIn.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/theme/ThemeItem.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// Every ThemeItem at or below t, inactive ones included, in the order of the hierarchy.
void Gather(engine::Transform* t, std::vector<engine::Ref<ThemeItem>>& out) {
  if (auto* item = t->gameObject()->GetComponent<ThemeItem>()) out.emplace_back(item);
  for (int i = 0; i < t->childCount(); ++i) Gather(t->GetChild(i), out);
}

}  // namespace

void ThemeBox::Awake() {
  if (engine::Transform* frame = transform()->Find("Box")) bg = frame;
  gameObject()->SetActive(false);
  all.clear();
  if (engine::Transform* frame = bg.get()) Gather(frame, all);
  // ThemeItem::Use reaches the chooser through this back reference; without it a tap does nothing.
  for (const engine::Ref<ThemeItem>& ref : all)
    if (ThemeItem* item = ref.get()) item->theme = this;
}

int ThemeBox::ThemeCount() const {
  // Without lists the minimum below would stay at SIZE_MAX, which is no usable count.
  if (themes.Count() == 0) return 0;
  std::size_t count = SIZE_MAX;
  // The shortest list decides: lengths 8, 8 and 7 give 7 themes, so index minus 1 stays inside
  // each list.
  for (const auto& [key, list] : themes) count = std::min(count, list.size());
  return static_cast<int>(count);
}

std::string ThemeBox::TrackOf(int ind) {
  if (ind == 5 || ind == 6) return "mystic";
  if (ind == 7) return "halloween";
  if (ind == 8) return "christmas";
  return "normal";
}

void ThemeBox::Fetch() {
  if (!gm) gm = GameManager::Ins;
}

void ThemeBox::Show() {
  Fetch();
  const GameManager* hub = gm.get();
  SetPanning(hub, false);
  if (PanScreen* pan = PanOf(hub)) pan->SetToShop();
  PopIn(gameObject(), bg.get(), SoundManager::Ins.get());
  // The first opening marks the stored theme's button. The buttons wake with the chooser's first
  // opening and hide their signs then, so the mark comes after it.
  if (!save) {
    // The field doubles as the first-opening flag; while no SaveManager is found it stays empty
    // and the next opening tries again.
    save = SaveManager::Ins;
    const SaveData* record = RecordOf(save);
    for (const engine::Ref<ThemeItem>& ref : all) {
      ThemeItem* item = ref.get();
      if (item == nullptr || record == nullptr || item->index != record->themeInd) continue;
      curItem = item;
      item->SetEnableTheme(true);
      break;
    }
  }
}

void ThemeBox::Hide() {
  Fetch();
  if (!save) save = SaveManager::Ins;
  gameObject()->SetActive(false);
  SetPanning(gm.get(), true);
}

void ThemeBox::ChangeTheme(ThemeItem& item) {
  if (curItem.get() == &item) return;
  // Checked before the sign moves, so a refused button leaves the current mark where it was.
  if (!IsTheme(item.index)) {
    engine::Log::Warning("ThemeBox: the button of theme " + std::to_string(item.index) +
                         " names no authored theme");
    return;
  }
  if (ThemeItem* previous = curItem.get()) previous->SetEnableTheme(false);
  curItem = &item;
  item.SetEnableTheme(true);
  // Without a record neither the shop nor the music changes, and only the sign moves.
  const SaveData* record = RecordOf(save);
  if (record != nullptr && record->themeInd != item.index) Restyle(item.index);
  PlayMusicOf(item.index);
}

void ThemeBox::ChangeTheme(int ind) {
  Fetch();
  if (!IsTheme(ind)) {
    engine::Log::Warning("ThemeBox: theme " + std::to_string(ind) + " is not an authored theme");
    return;
  }
  // Unlike the button path, this restyles even when the record already names the theme.
  Restyle(ind);
  PlayMusicOf(ind);
}

void ThemeBox::Restyle(int ind) const {
  const GameManager* hub = gm.get();
  UpgradeManager* spots = hub != nullptr ? hub->upgradeManager.get() : nullptr;
  if (spots != nullptr) spots->ChangeTheme(ind, true);
}

void ThemeBox::PlayMusicOf(int ind) const {
  SaveData* record = RecordOf(save);
  if (record == nullptr) return;
  const std::string track = TrackOf(ind);
  // Themes 5 and 6 share "mystic", so going from one to the other lets the music run on instead of
  // restarting it.
  if (record->bgm == track) return;
  record->bgm = track;
  if (SoundManager* s = SoundManager::Ins.get()) s->PlayBGM(track, 1);
}

}  // namespace brew
