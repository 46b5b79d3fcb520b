// The money and the storage chest: the wallet on the HUD, the register's panel over the register, the
// table coins' pool on the shop floor, the flying rewards' layers and pool, and the storage strip with
// its scrolling row of slots. Also the templates these make by name.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/screen/UISafeArea.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/money/Coin.h"
#include "game/simulation/money/CoinTable.h"
#include "game/simulation/money/MoneyUI.h"
#include "game/simulation/money/Product.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/Database.h"

namespace brew {

namespace {

using engine::GameObject;
using engine::RectTransform;

// Each of these names is used twice, as the key a builder is registered under and as the name
// given to a pool, the product maker or the chest, so both uses go through the constant and cannot
// drift apart.
constexpr const char* kTableCoin = "CoinTable";
constexpr const char* kWalletCoin = "Coin";
constexpr const char* kProduct = "Product";
constexpr const char* kSlot = "ItemSlot";

// An interface element anchored at the lower-left corner of its layer, as the flying icons are.
RectTransform* Icon(engine::Scene& s, const std::string& name, float size) {
  RectTransform* r = engine::CreateUiObject(s, name);
  // Both anchors sit on the same corner, so the size delta is the icon's full size and its
  // anchored position counts from the layer's lower-left corner.
  r->SetAnchors({0, 0}, {0, 0});
  r->SetSizeDelta({size, size});
  return r;
}

engine::Image* AddImage(GameObject* o, const std::string& sprite, bool raycast) {
  auto* image = o->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = raycast;
  image->preserveAspect = true;
  return image;
}

// The horizontal easings of wallet coins: straight, swung out and swung in, so that the coins of one
// transfer fan out on their way.
std::vector<engine::AnimationCurve> CoinCurves() {
  // Each curve runs from 0 at time 0 to 1 at time 1, so a coin ends on its target whichever it
  // gets; keep those end keys when adding one. The second leaves at slope 2.2 and arrives flat,
  // running ahead of the straight one. The third starts at slope -0.6, so it first backs away, and
  // has covered just 0.3 at half time.
  return {
      engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}),
      engine::AnimationCurve({{0, 0, 2.2F, 2.2F}, {1, 1, 0, 0}}),
      engine::AnimationCurve({{0, 0, -0.6F, -0.6F}, {0.5F, 0.3F, 1.4F, 1.4F}, {1, 1, 1.8F, 1.8F}}),
  };
}

// The builders capture nothing and get the scene as an argument, so they keep no pointer to the
// assembly and can run long after it is gone.
void RegisterMoneyTemplates() {
  engine::Resources::Register(kTableCoin, [](engine::Scene& s) {
    GameObject* o = s.CreateGameObject(kTableCoin);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "coin";
    sprite->size = {0.34F, 0.34F};
    sprite->sortingOrder = 18;
    auto* coin = o->AddComponent<CoinTable>();
    // Even speed across with OutQuad and InQuad in height suits a toss: OutQuad slows to a stop at
    // its end and InQuad starts from rest.
    coin->easeX = engine::Ease::Linear;
    coin->easeY1 = engine::Ease::OutQuad;
    coin->easeY2 = engine::Ease::InQuad;
    return o;
  });
  engine::Resources::Register(kWalletCoin, [](engine::Scene& s) {
    RectTransform* r = Icon(s, kWalletCoin, 64);
    auto* coin = r->gameObject()->AddComponent<Coin>();
    // Raycasts are off so that a coin in flight does not take taps meant for the buttons beneath
    // it.
    coin->image = AddImage(r->gameObject(), "icon_coin", false);
    // One template serves both currencies; the first entry is the sprite the image starts with.
    coin->images = {"icon_coin", "icon_gem"};
    coin->curveXs = CoinCurves();
    return r->gameObject();
  });
  engine::Resources::Register(kProduct, [](engine::Scene& s) {
    RectTransform* r = Icon(s, kProduct, 90);
    auto* good = r->gameObject()->AddComponent<Product>();
    good->image = AddImage(r->gameObject(), "", false);
    good->easeX = engine::Ease::Linear;
    good->easeY1 = engine::Ease::OutQuad;
    good->easeY2 = engine::Ease::InQuad;
    return r->gameObject();
  });
  engine::Resources::Register(kSlot, [](engine::Scene& s) {
    RectTransform* r = engine::CreateUiObject(s, kSlot);
    r->SetSizeDelta({100, 100});
    GameObject* o = r->gameObject();
    // The one graphic of the slot that takes raycasts. The icon, the flying copy, the number and
    // the badge leave them off, so a tap lands on the object that holds the button.
    AddImage(o, "panel_slot", true);
    o->AddComponent<engine::Button>();
    auto* slot = o->AddComponent<ItemSlot>();
    // Siblings draw in the order they are made: the flying copy covers the icon, the number covers
    // both, and the badge comes last, on top.
    RectTransform* icon = engine::CreateUiObject(s, "Icon", r);
    icon->SetSizeDelta({78, 78});
    slot->image = AddImage(icon->gameObject(), "", false);
    RectTransform* fly = engine::CreateUiObject(s, "Fly", r);
    fly->SetSizeDelta({78, 78});
    fly->SetAnchoredPosition({0, 4});
    slot->imagefly = AddImage(fly->gameObject(), "", false);
    RectTransform* num = engine::CreateUiObject(s, "Num", r);
    // Anchors and pivot share the lower-right corner, so the position is an inset from it: in a
    // slot 100 wide, a box of 60 at -6 spans 34 to 94 from the left edge.
    num->SetAnchors({1, 0}, {1, 0});
    num->SetPivot({1, 0});
    num->SetSizeDelta({60, 40});
    num->SetAnchoredPosition({-6, 4});
    auto* text = num->gameObject()->AddComponent<engine::Text>();
    text->fontSize = 30;
    text->raycastTarget = false;
    text->alignment = engine::TextAnchor::LowerRight;
    text->color = {0.29F, 0.18F, 0.1F, 1};
    slot->numTxt = text;
    RectTransform* full = engine::CreateUiObject(s, "Full", r);
    full->SetSizeDelta({40, 40});
    full->SetAnchoredPosition({-34, 34});
    AddImage(full->gameObject(), "icon_full", false);
    slot->full = full->gameObject();
    auto* button = o->GetComponent<engine::Button>();
    // The plain pointer is enough here because the slot and the button sit on the same object and
    // go away together.
    button->onClick.AddListener(slot, [slot] { slot->OnSelect(); });
    return o;
  });
}

}  // namespace

// Needs the hub, the canvases, the world and the shop floor from the earlier steps. A missing
// layout object stops it with a fault naming the section.
void AssembleMoney(MainAssembly& a) {
  // Comes before the pools and the chest are added, since a component's creation step runs as it
  // is added and these are given the template names.
  RegisterMoneyTemplates();
  UIManager* ui = a.ui;
  GameManager* gm = a.gm;
  const Database* db = a.db;
  // The component comes from AssembleShop, not from the layout. Were this step moved ahead of that
  // one, the fault would still point at "/world".
  auto* shop = a.Need<ShopManager>("Scene/Shop", "shop floor", "world");

  // The wallet.
  auto* wallet = a.Require("Main/Canvas/Panel/Top/Money", "hud")->AddComponent<MoneyUI>();
  wallet->moneyTxt = a.Need<engine::Text>("Main/Canvas/Panel/Top/Money/Text", "text", "hud");
  wallet->gemTxt = a.Need<engine::Text>("Main/Canvas/Panel/Top/Gem/Text", "text", "hud");
  wallet->gemTrf = a.Require("Main/Canvas/Panel/Top/Gem/Icon", "hud")->transform();
  ui->moneyUI = wallet;

  // The table coins and the register with its panel.
  shop->coinPool = shop->gameObject()->AddComponent<engine::ObjectPool>(kTableCoin);
  GameObject* panel = a.Require("Main/Canvas/Cashier", "hud");
  auto* cashier = panel->AddComponent<CashierUI>();
  cashier->txt = a.Need<engine::Text>("Main/Canvas/Cashier/Text", "text", "hud");
  // Read once, here, so AssembleShop must have set the shop's cashier by now.
  cashier->cashier = shop->cashier;
  cashier->alertSign = a.Require("Scene/Shop/Counter/group/cash_register/full", "world");
  cashier->alertSign->SetActive(false);
  // Without a database the panel keeps its own default limits.
  if (db != nullptr) cashier->levelCoinMax = db->levelCoinMax;
  ui->cashierUI = cashier;
  GameObject* register_ = a.Require("Scene/Shop/Counter/group/cash_register", "world");
  auto* tap = register_->AddComponent<engine::BoxCollider2D>();
  tap->size = {0.9F, 0.9F};
  // The register belongs to the world and the panel to the HUD, so one may be destroyed before the
  // other. The handler asks the reference on each tap and does nothing once the panel is gone.
  const engine::Ref<CashierUI> panelRef = cashier;
  tap->onTap = [panelRef] {
    if (CashierUI* c = panelRef.get()) c->Toggle();
  };

  // The flying rewards.
  auto* maker = gm->GetComponent<ProductManager>();
  GameObject* coins = a.Require("Main/Canvas/Coins", "hud");
  maker->productPrefab = kProduct;
  // The cast holds because the layout's interface sections are built as rectangles; a plain
  // transform would give null.
  maker->content = dynamic_cast<RectTransform*>(a.Require("Main/Canvas/Goods", "hud")->transform());
  maker->coinPool = coins->AddComponent<engine::ObjectPool>(kWalletCoin);
  maker->moneyTf = a.Require("Main/Canvas/Cashier/Text", "hud")->transform();
  // The same object carries the coin pool and serves as the container.
  maker->containTf = coins->transform();

  // The storage chest. Its strip slides in a band at the bottom of the safe area, above the footer
  // when open; the band clips it, so that the closed strip shows nothing below the safe area.
  a.Require("Main/Canvas/ChestArea", "hud")->AddComponent<UISafeArea>();
  a.Require("Main/Canvas/ChestArea/Slide", "hud")->AddComponent<engine::Mask>()->showMaskGraphic = false;
  const std::string stripPath = "Main/Canvas/ChestArea/Slide/Storage";
  GameObject* strip = a.Require(stripPath, "hud");
  auto* chest = strip->AddComponent<StorageManager>();
  chest->slotPrefeb = kSlot;
  GameObject* view = a.Require(stripPath + "/View", "hud");
  // A second mask inside the sliding band: the band clips the strip as it slides, this one clips
  // the row of slots as it scrolls.
  view->AddComponent<engine::Mask>()->showMaskGraphic = false;
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  auto* row = dynamic_cast<RectTransform*>(a.Require(stripPath + "/View/Slots", "hud")->transform());
  scroll->content = row;
  scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
  scroll->vertical = false;
  // The chest's row is also the scroll view's content, so slots placed in it scroll with it.
  chest->slots = row;
  GameObject* button = a.Require("Main/Canvas/Panel/Buttons/ButtonChest", "hud");
  chest->storageBtn = button;
  chest->noti = a.Require("Main/Canvas/Panel/Buttons/ButtonChest/Noti", "hud");
  chest->noti->SetActive(false);
  a.Need<engine::Button>(button, "button", "hud")->onClick.AddListener(chest, [chest] { chest->Toggle(); });
  ui->storage = chest;
  // Comes after the wiring, so that both lookups of the panel's text above happen while the panel
  // is still active.
  panel->SetActive(false);  // the register's panel starts hidden
}

}  // namespace brew
