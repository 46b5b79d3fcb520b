// The recipe book, the customer album, the settings panel and the theme chooser on the HUD canvas,
// wired to the panel manager and to their HUD buttons; the templates of a recipe row and of an album
// slot.
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/interface/books/CustomerBox.h"
#include "game/interface/books/CustomerSlot.h"
#include "game/interface/books/RecipeBox.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/settings/Setting.h"
#include "game/interface/theme/ThemeBox.h"
#include "game/interface/theme/ThemeItem.h"
#include "game/scene/MainAssembly.h"
#include "game/scene/UiParts.h"
#include "game/simulation/hub/GameManager.h"
#include "game/state/Database.h"

namespace brew {

using engine::GameObject;
using engine::RectTransform;

namespace {

// These names tie the registered builders to the books, which receive them as itemPrefab and
// cusPrefab.
constexpr const char* kRecipeRow = "RecipeRow";
constexpr const char* kCustomerSlot = "CustomerSlot";
// An unlit recipe row: the row's frame darkened.
constexpr engine::Color kUnlitRow{0.42F, 0.38F, 0.48F, 1};
constexpr engine::Color kBrown{0.29F, 0.18F, 0.1F, 1};

// Places a short mark at height 0 of its parent, x units from the centre. It takes no pointer
// input.
void Sign(engine::Scene& s, RectTransform* parent, const char* name, const char* words, float x) {
  auto* text = UiChild(s, name, parent, {x, 0}, {60, 80})->gameObject()->AddComponent<engine::Text>();
  text->text = words;
  text->fontSize = 48;
  text->color = kBrown;
  text->raycastTarget = false;
}

// Registers builders, not finished objects: each builder makes a new object in the scene it is
// handed. This has to run before the recipe book generates its rows, since the book knows the row
// only by its name.
void RegisterBookTemplates() {
  // A recipe row: its own frame (lit white), and under "img" the two ingredients and the potion.
  engine::Resources::Register(kRecipeRow, [](engine::Scene& s) {
    RectTransform* r = engine::CreateUiObject(s, kRecipeRow);
    r->SetSizeDelta({780, 150});
    auto* frame = r->gameObject()->AddComponent<engine::Image>();
    frame->sprite = "panel_slot";
    frame->color = kUnlitRow;
    // The five parts stand 125 apart, at -250, -125, 0, 125 and 250. The pictures are 120 wide, so
    // together they reach from -310 to 310 inside the 700 of "img", and each 60-wide sign fits in
    // the gap of 130 between two pictures.
    RectTransform* img = UiChild(s, "img", r, {0, 0}, {700, 130});
    UiPicture(UiChild(s, "Ingredient1", img, {-250, 0}, {120, 120}), "");
    Sign(s, img, "Plus", "+", -125);
    UiPicture(UiChild(s, "Ingredient2", img, {0, 0}, {120, 120}), "");
    Sign(s, img, "Makes", "=", 125);
    UiPicture(UiChild(s, "Potion", img, {250, 0}, {120, 120}), "");
    return r->gameObject();
  });
  // An album slot: the portrait in a frame, and the lock over it while the kind is unseen.
  engine::Resources::Register(kCustomerSlot, [](engine::Scene& s) {
    RectTransform* r = engine::CreateUiObject(s, kCustomerSlot);
    r->SetSizeDelta({250, 250});
    auto* frame = r->gameObject()->AddComponent<engine::Image>();
    frame->sprite = "panel_slot";
    auto* slot = r->gameObject()->AddComponent<CustomerSlot>();
    slot->image = UiPicture(UiChild(s, "Portrait", r, {0, 0}, {200, 200}), "");
    // The lock is created after the portrait so that it draws over it. Its right edge is at 70 +
    // 42 = 112, inside the slot's half width of 125.
    engine::Image* lock = UiPicture(UiChild(s, "Lock", r, {70, -70}, {84, 84}), "icon_lock");
    // Only the image component is switched off; the lock's object stays active, and the slot
    // reaches the image through fx.
    lock->SetEnabled(false);
    slot->fx = lock;
    return r->gameObject();
  });
}

// In each use here the owner is the same panel that the callback holds as a raw pointer, so the
// listener and the pointer belong to one component. Keep the two the same when adding a button.
template <class F>
void OnClick(const MainAssembly& a, const std::string& path, const engine::Object* owner, F&& run) {
  a.Need<engine::Button>(path, "button", "hud")->onClick.AddListener(owner, std::forward<F>(run));
}

// The cast gives null for an object whose transform is a plain one, and that is reported as a
// layout error with the path instead of being handed on to the caller.
RectTransform* RectAt(const MainAssembly& a, const std::string& path) {
  auto* r = dynamic_cast<RectTransform*>(a.Require(path, "hud")->transform());
  if (r == nullptr) a.layout.file().Fail("/hud", "\"" + path + "\" is no interface element");
  return r;
}

void AssembleRecipeBox(const MainAssembly& a) {
  const std::string root = "Main/Canvas/RecipeBox";
  auto* book = a.Require(root, "hud")->AddComponent<RecipeBox>();
  book->text = a.LanguageText(root + "/Box/Header/Title", "hud");
  book->db = a.gm->GetComponent<Database>();  // the hub's, already filled
  const engine::ScrollList list = engine::MakeScrollList(RectAt(a, root + "/Box/View"), true);
  list.layout->padding = {20, 20, 20, 20};
  list.layout->spacing = 14;
  list.layout->childAlignment = engine::TextAnchor::UpperCenter;
  book->content = list.content;
  book->itemPrefab = kRecipeRow;
  // Generate runs after the database, the content and the template name are set, and after the
  // list's padding and spacing are in place.
  book->Generate();
  a.ui->recipe = book;
  OnClick(a, root + "/Box/ButtonClose", book, [book] { book->Hide(); });
  OnClick(a, "Main/Canvas/Panel/Footer/ButtonRecipe", book, [book] { book->Show(); });
}

void AssembleCustomerBox(const MainAssembly& a) {
  const std::string root = "Main/Canvas/CustomerBox";
  auto* album = a.Require(root, "hud")->AddComponent<CustomerBox>();
  album->text = a.LanguageText(root + "/Box/Header/Title", "hud");
  album->db = a.gm->GetComponent<Database>();
  // A column that scrolls; the album lays its slots out in rows itself.
  RectTransform* view = RectAt(a, root + "/Box/View");
  view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = true;
  RectTransform* content = engine::CreateUiObject(a.scene, "content", view);
  // The content is anchored to the whole top edge of the view with its pivot at its own top, so it
  // has the view's width and grows downwards when its height is set. A size delta of 0 in x means
  // exactly the view's width; the height starts at 0.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5F, 1});
  content->SetSizeDelta({0, 0});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  album->content = content;
  album->cusPrefab = kCustomerSlot;
  // The cell matches the 250 by 250 of the slot's template. Three cells and the two gaps between
  // them take 3 * 250 + 2 * 22.5 = 795 units, so a change to the template's size must be made here
  // too.
  album->columns = 3;
  album->cell = {250, 250};
  album->spacing = 22.5F;
  a.ui->customer = album;
  OnClick(a, root + "/Box/ButtonClose", album, [album] { album->Hide(); });
  OnClick(a, "Main/Canvas/Panel/Footer/ButtonCustomer", album, [album] { album->Show(); });
}

// Sets the range before UpdateVisuals, so that the fill and the handle are placed for 0 to 1. The
// callers add their listeners afterwards, so this setup does not reach the volume setters.
engine::Slider* VolumeSlider(const MainAssembly& a, const std::string& path) {
  GameObject* o = a.Require(path, "hud");
  auto* slider = o->AddComponent<engine::Slider>();
  slider->fillRect = RectAt(a, path + "/Fill");
  slider->handleRect = RectAt(a, path + "/Handle");
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  slider->UpdateVisuals();
  return slider;
}

// The checkmark is the toggle's graphic, the part that shows whether it is on. The group must
// exist first, because the toggle joins it here.
engine::Toggle* QualityToggle(const MainAssembly& a, const std::string& path, engine::ToggleGroup* group) {
  auto* toggle = a.Require(path, "hud")->AddComponent<engine::Toggle>();
  toggle->graphic = a.Need<engine::Image>(path + "/Background/Checkmark", "image", "hud");
  toggle->SetGroup(group);
  return toggle;
}

void AssembleSetting(const MainAssembly& a) {
  const std::string root = "Main/Canvas/Setting";
  const std::string box = root + "/Box/";
  auto* panel = a.Require(root, "hud")->AddComponent<Setting>();
  // The panel borrows the mixer of the one audio manager and does not own it.
  panel->audioMixer = &engine::AudioManager::Instance().mixer();
  panel->textVolume = a.LanguageText(box + "TextVolume", "hud");
  engine::Slider* music = VolumeSlider(a, box + "SliderBGM");
  // Both calls run for each value the slider reports, so a drag applies and saves the volume as it
  // moves, not just on release.
  music->onValueChanged.AddListener(panel, [panel](float v) {
    panel->SetBGMVolume(v);
    panel->SaveBGMVolume(v);
  });
  panel->sliderVolumeBGM = music;
  engine::Slider* effects = VolumeSlider(a, box + "SliderSFX");
  effects->onValueChanged.AddListener(panel, [panel](float v) {
    panel->SetSFXVolume(v);
    panel->SaveSFXVolume(v);
  });
  panel->sliderVolumeSFX = effects;
  panel->textQuality = a.LanguageText(box + "TextQuality", "hud");
  // One quality at a time: switching one on switches the others off (which changes nothing).
  auto* group = a.Require(box + "Quality", "hud")->AddComponent<engine::ToggleGroup>();
  // The group accepts a state in which no quality is on; without this one toggle would have to
  // stay on.
  group->allowSwitchOff = true;
  panel->high = QualityToggle(a, box + "Quality/High", group);
  panel->medium = QualityToggle(a, box + "Quality/Medium", group);
  panel->low = QualityToggle(a, box + "Quality/Low", group);
  panel->highText = a.Need<engine::Text>(box + "Quality/High/Label", "text", "hud");
  panel->mediumText = a.Need<engine::Text>(box + "Quality/Medium/Label", "text", "hud");
  panel->lowText = a.Need<engine::Text>(box + "Quality/Low/Label", "text", "hud");
  panel->textLanguage = a.LanguageText(box + "TextLanguage", "hud");
  // The language buttons are only handed to the panel; no click listener is added to them here.
  panel->THBtn = a.Need<engine::Button>(box + "Languages/TH", "button", "hud");
  panel->ENBtn = a.Need<engine::Button>(box + "Languages/EN", "button", "hud");
  panel->ESBtn = a.Need<engine::Button>(box + "Languages/ES", "button", "hud");
  panel->FRBtn = a.Need<engine::Button>(box + "Languages/FR", "button", "hud");
  panel->versionText = a.Need<engine::Text>(box + "VersionText", "text", "hud");
  panel->warnText = a.Need<engine::Text>(box + "WarnText", "text", "hud");
  a.ui->setting = panel;
  OnClick(a, box + "ButtonClose", panel, [panel] { panel->Hide(); });
  OnClick(a, "Main/Canvas/Panel/Top/ButtonSetting", panel, [panel] { panel->Show(); });
}

// One button per authored theme, two to a row, each showing that theme's floor and table.
void AssembleThemeBox(const MainAssembly& a) {
  const std::string root = "Main/Canvas/ThemeBox";
  // Unlike the other panels here, the chooser is not added by this function: it must already be in
  // the assembly with its themes filled, because the number of buttons comes from ThemeCount.
  ThemeBox* chooser = a.themeBox;
  RectTransform* items = RectAt(a, root + "/Box/Items");
  const int count = chooser->ThemeCount();
  // Theme numbers count from 1 and the lists from 0, so ind 2 reads element 1. The name is empty
  // when the key has no list, when the list is shorter than ind or when the entry is null, so a
  // theme that lacks a piece still gets its button. ind must be at least 1.
  auto spriteOf = [chooser](const char* key, int ind) {
    const auto* list = chooser->themes.Find(key);
    if (list == nullptr || static_cast<std::size_t>(ind) > list->size()) return std::string();
    const auto& item = (*list)[static_cast<std::size_t>(ind - 1)];
    return item ? item->image : std::string();
  };
  for (int ind = 1; ind <= count; ++ind) {
    // Theme 3 gives column 0 and row 1, so it stands at x = -212 and y = 450 - 300 = 150. With
    // buttons of 400 by 270 this leaves 24 units between the columns and 30 between the rows.
    const int col = (ind - 1) % 2;
    const int row = (ind - 1) / 2;
    RectTransform* r =
        UiChild(a.scene, "Theme" + std::to_string(ind), items,
                {col == 0 ? -212.0F : 212.0F, 450.0F - 300.0F * static_cast<float>(row)}, {400, 270});
    GameObject* o = r->gameObject();
    auto* frame = o->AddComponent<engine::Image>();
    frame->sprite = "panel_slot";
    auto* button = o->AddComponent<engine::Button>();
    // The pieces are created from back to front, floor, wall, table and counter, because later
    // siblings draw over earlier ones.
    engine::Image* floor =
        UiPicture(UiChild(a.scene, "Floor", r, {0, 40}, {360, 110}), spriteOf("FloorSpot", ind));
    // The floor may stretch to fill its 360 by 110 strip, and the wall below does the same; the
    // table and the counter are left as UiPicture made them.
    floor->preserveAspect = false;
    engine::Image* wall =
        UiPicture(UiChild(a.scene, "Wall", r, {0, 95}, {360, 60}), spriteOf("WallSpot", ind));
    wall->preserveAspect = false;
    UiPicture(UiChild(a.scene, "Table", r, {-80, 20}, {150, 103}), spriteOf("TableSpot", ind));
    UiPicture(UiChild(a.scene, "Counter", r, {90, 30}, {170, 69}), spriteOf("Counter", ind));
    auto* label =
        UiChild(a.scene, "Number", r, {0, -95}, {200, 60})->gameObject()->AddComponent<engine::Text>();
    label->text = std::to_string(ind);
    label->fontSize = 40;
    label->color = kBrown;
    label->raycastTarget = false;
    RectTransform* mark = UiChild(a.scene, "Sign", r, {160, -95}, {80, 80});
    UiPicture(mark, "icon_ok");
    auto* item = o->AddComponent<ThemeItem>();
    // The item keeps the number that counts from 1, the same one the label shows, and the tick's
    // object as its sign.
    item->index = ind;
    item->sign = mark->gameObject();
    button->onClick.AddListener(item, [item] { item->Use(); });
  }
  OnClick(a, root + "/Box/ButtonClose", chooser, [chooser] { chooser->Hide(); });
  // The catalog shows the theme button once it has nothing more to sell.
  CatalogBox* catalog = a.ui->catalog.get();
  GameObject* themeButton = catalog != nullptr ? catalog->themeButton.get() : nullptr;
  if (themeButton == nullptr) a.layout.file().Fail("/hud", "the catalog has no theme button");
  a.Need<engine::Button>(themeButton, "button", "hud")->onClick.AddListener(chooser, [chooser] {
    chooser->Show();
  });
}

}  // namespace

// The templates come first because AssembleRecipeBox already generates rows. The theme chooser
// also needs the catalog from an earlier step.
void AssembleBooks(MainAssembly& a) {
  RegisterBookTemplates();
  AssembleRecipeBox(a);
  AssembleCustomerBox(a);
  AssembleSetting(a);
  AssembleThemeBox(a);
}

}  // namespace brew
