// The catalog of unlocks on the HUD canvas: its panel with the scrolling list, the entry's template,
// the catalog and theme buttons with the badge, and the theme thank-you's object.
#include <map>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/catalog/ItemCatalog.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/UIManager.h"
#include "game/scene/MainAssembly.h"
#include "game/scene/UiParts.h"

namespace brew {

namespace {

using engine::GameObject;
using engine::RectTransform;

// The builder is registered under this name and the catalog box gets the same name as its
// itemPrefab.
constexpr const char* kEntry = "ItemCatalog";
constexpr engine::Color kInk{0.29F, 0.18F, 0.1F, 1};

// Sets the look only and leaves the words to the caller. Texts made here take no pointer input, so
// the buy button's label does not stand in the way of the button under it.
engine::Text* Words(RectTransform* r, float size, engine::TextAnchor align, engine::Color colour) {
  auto* text = r->gameObject()->AddComponent<engine::Text>();
  text->fontSize = size;
  text->alignment = align;
  text->color = colour;
  text->raycastTarget = false;
  return text;
}

// The objects passed in here already have their Text from Words, so the selector sits beside the
// text it belongs to.
LanguageSelector* Selector(RectTransform* r, const std::map<std::string, TextStyle>& styles) {
  auto* selector = r->gameObject()->AddComponent<LanguageSelector>();
  selector->lang_style = styles;
  return selector;
}

// One entry: the picture at the left, the title and description in the middle over the price and
// the gem threshold, the buy button at the right.
void RegisterEntry(const std::map<std::string, TextStyle>& styles) {
  // The builder captures its own copy of the styles, because it can run long after RegisterEntry
  // has returned and its reference parameter is gone.
  engine::Resources::Register(kEntry, [styles](engine::Scene& s) {
    RectTransform* r = engine::CreateUiObject(s, kEntry);
    r->SetSizeDelta({900, 400});
    auto* frame = r->gameObject()->AddComponent<engine::Image>();
    frame->sprite = "panel_slot";
    frame->raycastTarget = false;
    auto* item = r->gameObject()->AddComponent<ItemCatalog>();
    // Across the entry's 900 units, from -450 to 450, the picture takes -445 to -295, the texts
    // -280 to 230 and the buy button 260 to 430. Widening one of them means moving its neighbours.
    item->image = UiPicture(UiChild(s, "Image", r, {-370, 40}, {150, 150}), "");
    RectTransform* title = UiChild(s, "Title", r, {-25, 157}, {510, 56});
    Words(title, 38, engine::TextAnchor::MiddleLeft, kInk);
    item->titleText = Selector(title, styles);
    // From top to bottom the title takes 185 to 129, the description 124 to -136 and the price
    // line -140 to -190, all within the entry's 200 to -200.
    RectTransform* desc = UiChild(s, "Desc", r, {-25, -6}, {510, 260});
    Words(desc, 24, engine::TextAnchor::UpperLeft, kInk);
    item->descText = Selector(desc, styles);
    UiPicture(UiChild(s, "CoinIcon", r, {-255, -165}, {44, 44}), "icon_coin");
    item->coinText =
        Words(UiChild(s, "Coin", r, {-160, -165}, {140, 50}), 32, engine::TextAnchor::MiddleLeft, kInk);
    UiPicture(UiChild(s, "GemIcon", r, {-40, -165}, {44, 44}), "icon_gem");
    item->gemText =
        Words(UiChild(s, "Gem", r, {55, -165}, {140, 50}), 32, engine::TextAnchor::MiddleLeft, kInk);
    RectTransform* buy = UiChild(s, "ButtonBuy", r, {345, -20}, {170, 120});
    auto* face = buy->gameObject()->AddComponent<engine::Image>();
    face->sprite = "button_green";
    auto* button = buy->gameObject()->AddComponent<engine::Button>();
    item->buyBtn = button;
    RectTransform* label = UiChild(s, "Label", buy, {0, 0}, {156, 100});
    engine::Text* labelText = Words(label, 36, engine::TextAnchor::MiddleCenter, {1, 1, 1, 1});
    labelText->text = "Buy";
    item->buyText = Selector(label, styles);
    // The item and the button are parts of the same entry, so each entry's button buys through its
    // own item.
    button->onClick.AddListener(item, [item] { item->Buy(); });
    return r->gameObject();
  });
}

}  // namespace

// Needs the panel manager and the text styles to be in the assembly already, since the template
// takes its copy of the styles on registration. It leaves the box in ui->catalog, where the theme
// chooser later looks for the theme button.
void AssembleCatalog(MainAssembly& a) {
  UIManager* ui = a.ui;
  RegisterEntry(a.textStyles);
  const std::string root = "Main/Canvas/CatalogBox";
  GameObject* panel = a.Require(root, "hud");
  LanguageSelector* title = a.LanguageText(root + "/Box/Title", "hud");
  auto* box = panel->AddComponent<CatalogBox>();
  ui->catalog = box;
  box->text = title;
  box->itemPrefab = kEntry;
  auto* view = dynamic_cast<RectTransform*>(a.Require(root + "/Box/View", "hud")->transform());
  const engine::ScrollList list = engine::MakeScrollList(view, true);
  // With entries 400 high, a spacing of 16 puts each one 416 below the one before.
  list.layout->spacing = 16;
  list.layout->padding = {0, 0, 8, 8};
  list.layout->childAlignment = engine::TextAnchor::UpperCenter;
  // The view is its own viewport: the content scrolls inside the same rectangle that holds the
  // list.
  list.scroll->viewport = view;
  box->content = list.content;
  a.Need<engine::Button>(root + "/Box/ButtonClose", "button", "hud")->onClick.AddListener(box, [box] {
    box->Hide();
  });
  const std::string buttons = "Main/Canvas/Panel/Buttons/";
  GameObject* open = a.Require(buttons + "ButtonCatalog", "hud");
  box->catalogButton = open;
  a.Need<engine::Button>(open, "button", "hud")->onClick.AddListener(box, [box] { box->Show(); });
  box->alert = a.Require(buttons + "ButtonCatalog/Alert", "hud");
  // The badge starts hidden, and the box keeps a reference through which it can be shown later.
  box->alert->SetActive(false);
  GameObject* theme = a.Require(buttons + "ButtonTheme", "hud");
  // The result is not kept: the call makes sure that the object has a Button, and the click
  // listener is added when the theme chooser is assembled.
  a.Need<engine::Button>(theme, "button", "hud");
  box->themeButton = theme;
  // The theme button starts hidden, while the catalog button is left as the layout has it.
  theme->SetActive(false);
}

}  // namespace brew
