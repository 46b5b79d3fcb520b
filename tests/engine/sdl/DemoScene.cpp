/*
 * Fills a scene with a fixed picture of a shop, and finds the folders the SDL tests read from.
 * BuildDemoScene sets up the camera first, then sprites, a light, particles and a label in world
 * units, then a canvas whose elements are placed in interface units. Small helpers make an object,
 * attach one component and, for the interface, return it so that the caller can adjust it or hang
 * children on it. A parent therefore has to be built before its children.
 */
#include "tests/engine/sdl/DemoScene.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace brew::testing {
namespace {

std::string SourceDir() {
  // The tests run from the source tree; fall back on this file's place.
  if (std::filesystem::exists("content/sprites.json")) return ".";
  // Four steps up lead from the file to the root: /src/tests/engine/sdl/DemoScene.cpp gives sdl,
  // engine, tests, then /src. The number of steps must follow if the file moves to another depth.
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().string();
}

// The name labels the object and need not be unique (all 24 floor tiles share one); the sprite is
// the key of the art.
void Sprite(engine::Scene& s, const char* name, const char* sprite, engine::Vector3 at, engine::Vector2 size,
            int order, engine::Color color = {1, 1, 1, 1}) {
  auto* go = s.CreateGameObject(name);
  go->transform()->SetLocalPosition(at);
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->sprite = sprite;
  r->size = size;
  r->sortingOrder = order;
  r->color = color;
}

// Both anchors are set to one point of the parent, so pos is an offset from that point and size is
// the element's own width and height. With an anchor at the top (y = 1), a negative y moves down
// into the parent.
engine::RectTransform* Ui(engine::Scene& s, const char* name, engine::Transform* parent,
                          engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size) {
  engine::RectTransform* rt = engine::CreateUiObject(s, name, parent);
  rt->SetAnchors(anchor, anchor);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

// Returns the image because some callers go on to set its fill or switch off its raycast target.
engine::Image* ImageOn(engine::RectTransform* rt, const char* sprite, engine::Color c = {1, 1, 1, 1}) {
  auto* img = rt->gameObject()->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->color = c;
  return img;
}

engine::Text* TextOn(engine::RectTransform* rt, const char* words, float size, engine::Color c,
                     engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
  auto* t = rt->gameObject()->AddComponent<engine::Text>();
  t->text = words;
  t->fontSize = size;
  t->color = c;
  t->alignment = anchor;
  // A label lies over its button and must not catch the tap meant for it.
  t->raycastTarget = false;
  return t;
}

}  // namespace

std::string ContentDir() {
  // The environment variable wins over the source tree, but an empty value counts as unset. The
  // null test has to come before the first character is read.
  if (const char* dir = std::getenv("BREWHOLLOW_CONTENT"); dir != nullptr && *dir != 0) return dir;
  return SourceDir() + "/content";
}

// Does not look at the environment variable: pointing the content elsewhere leaves the test folder
// where it is.
std::string SdlTestDir() { return SourceDir() + "/tests/engine/sdl"; }

// Adds to the scene it is given and does not clear it first. The positions and sizes are
// constants, so each call lays out the same objects.
void BuildDemoScene(engine::Scene& s) {
  auto* cam = s.CreateGameObject("Main Camera");
  cam->tag = engine::Camera::kMainCameraTag;
  cam->transform()->SetLocalPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;
  camera->backgroundColor = {0.17F, 0.13F, 0.24F, 1};

  // The floor and the wall behind the counter.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 4; ++j)
      Sprite(s, "floor", (i + j) % 2 == 0 ? "floor1_1" : "floor1_2",
             {-2.5F + static_cast<float>(i), -4.5F + static_cast<float>(j), 0}, {1, 1}, 0);
  Sprite(s, "rug", "rug", {0, -3.2F, 0}, {2.6F, 1.3F}, 1);
  // Taken about their centres, the wall and floor meet without a gap: the wall's lower edge is
  // 1.75 - 2.75 = -1, and the top floor row ends at -1.5 + 0.5 = -1.
  Sprite(s, "wall", "wall1", {0, 1.75F, 0}, {6, 5.5F}, -1);
  // Order 4 puts the counter in front of the witch at 3, hiding her lower edge, while the coin and
  // gem at 5 lie on top of it.
  Sprite(s, "counter", "counter1", {0.1F, -1.1F, 0}, {2.6F, 1.0F}, 4);
  Sprite(s, "witch", "witch", {-0.9F, -0.1F, 0}, {1.4F, 1.4F}, 3);
  Sprite(s, "cat", "cat", {1.6F, -2.3F, 0}, {1.0F, 1.0F}, 4);
  Sprite(s, "coin", "coin", {0.3F, -0.75F, 0}, {0.5F, 0.5F}, 5);
  Sprite(s, "gem", "gem", {0.9F, -0.75F, 0}, {0.5F, 0.5F}, 5);
  Sprite(s, "potion", "potion", {-0.5F, -3.2F, 0}, {0.8F, 0.8F}, 5);
  // The same art as the potion beside it, at alpha 0.4, so that full and partial opacity can be
  // compared.
  Sprite(s, "potion ghost", "potion", {0.5F, -3.2F, 0}, {0.8F, 0.8F}, 5, {1, 1, 1, 0.4F});
  Sprite(s, "web", "web", {2.2F, 1.0F, 0}, {0.9F, 0.9F}, 2);
  Sprite(s, "lantern", "lantern", {-2.1F, 1.0F, 0}, {0.7F, 0.7F}, 2);
  // The glow is an object of its own, not a child of the lantern, so its position repeats the
  // lantern's and the two must be changed together.
  auto* glow = s.CreateGameObject("lantern glow");
  glow->transform()->SetLocalPosition({-2.1F, 1.0F, 0});
  auto* light = glow->AddComponent<engine::Light2D>();
  light->color = {1, 0.7F, 0.35F, 1};
  light->radius = 1.3F;
  light->intensity = 0.8F;
  // Sparkles over the potion and soft dots rising from it.
  auto* sparkles = s.CreateGameObject("sparkles");
  sparkles->transform()->SetLocalPosition({-0.5F, -2.6F, 0});
  auto* fx = sparkles->AddComponent<engine::ParticleSystem>();
  fx->sprite = "particle_sparkle";
  fx->startSize = 0.3F;
  fx->startSpeed = 0.6F;
  fx->startLifetime = 2;
  fx->shapeRadius = 0.3F;
  fx->burstCount = 6;
  // With no steady emission the system is left with its burst of 6, so the number does not grow
  // with the time the scene runs.
  fx->emissionRate = 0;
  fx->sortingOrder = 7;
  auto* motes = s.CreateGameObject("motes");
  motes->transform()->SetLocalPosition({0.5F, -2.8F, 0});
  // No sprite is set here, unlike the sparkles, so this system covers particles without named art.
  auto* dots = motes->AddComponent<engine::ParticleSystem>();
  dots->startColor = {0.7F, 1, 0.8F, 0.9F};
  dots->startSize = 0.12F;
  dots->startSpeed = 0.5F;
  dots->startLifetime = 3;
  dots->shapeRadius = 0.4F;
  dots->burstCount = 10;
  dots->emissionRate = 0;
  dots->sortingOrder = 7;
  auto* label = s.CreateGameObject("price");
  label->transform()->SetLocalPosition({1.6F, -1.55F, 0});
  auto* price = label->AddComponent<engine::WorldText>();
  price->text = "12";
  price->fontSize = 3;
  price->color = {1, 0.93F, 0.6F, 1};
  // Above the counter and cat at 4 and the coin at 5, but below the particles at 7.
  price->sortingOrder = 6;

  // The interface, laid out for 1080 x 1920.
  engine::RectTransform* canvasRt = engine::CreateUiObject(s, "Canvas");
  canvasRt->gameObject()->AddComponent<engine::Canvas>();
  canvasRt->gameObject()->AddComponent<engine::CanvasScaler>();
  // Interface elements below hang from this root, directly or through a panel, a bar or a list.
  engine::Transform* root = canvasRt;

  engine::RectTransform* panel = Ui(s, "panel", root, {0.5F, 1}, {0, -300}, {980, 480});
  ImageOn(panel, "panel");
  engine::RectTransform* title = Ui(s, "latin", panel, {0.5F, 1}, {0, -90}, {920, 100});
  TextOn(title, "Café crème, señor — à bientôt", 58, {0.29F, 0.18F, 0.1F, 1});
  engine::RectTransform* thai = Ui(s, "thai", panel, {0.5F, 1}, {0, -210}, {920, 110});
  // Thai stacks vowel and tone marks above its consonants, which plain side by side placing of
  // glyphs would get wrong.
  TextOn(thai, "ร้านยาแม่มด น้ำผึ้ง", 64, {0.45F, 0.2F, 0.55F, 1});

  // Two buttons: one as it is, one disabled.
  const char* labels[] = {"Brew", "Sold out"};
  // The first button goes to x = -230 and can be pressed, the second to 230 and cannot. At 400
  // wide they leave a gap of 60 between them.
  for (int i = 0; i < 2; ++i) {
    engine::RectTransform* b =
        Ui(s, labels[i], panel, {0.5F, 0}, {i == 0 ? -230.0F : 230.0F, 90}, {400, 120});
    ImageOn(b, "button_green");
    auto* button = b->gameObject()->AddComponent<engine::Button>();
    button->interactable = i == 0;
    engine::RectTransform* l = Ui(s, "Text", b, {0.5F, 0.5F}, {0, 0}, {380, 110});
    TextOn(l, labels[i], 52, {1, 1, 1, 1});
  }

  // Fill bars: a horizontal one and a radial timer, with their icons.
  engine::RectTransform* back = Ui(s, "bar", root, {0.5F, 1}, {-120, -620}, {640, 60});
  ImageOn(back, "bar_back");
  // Smaller than its back by 16 each way, which leaves a rim of 8 on every side.
  engine::RectTransform* fill = Ui(s, "fill", back, {0.5F, 0.5F}, {0, 0}, {624, 44});
  auto* fillImage = ImageOn(fill, "bar_fill");
  fillImage->type = engine::Image::Type::Filled;
  fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
  // Shows 0.65 of 624, about 406 units of the bar.
  fillImage->SetFillAmount(0.65F);
  engine::RectTransform* timerBack = Ui(s, "timer back", root, {0.5F, 1}, {330, -620}, {130, 130});
  ImageOn(timerBack, "circle_fill", {0.2F, 0.15F, 0.25F, 0.8F});
  // 116 inside 130 leaves a dark ring 7 wide around the timer.
  engine::RectTransform* timer = Ui(s, "timer", timerBack, {0.5F, 0.5F}, {0, 0}, {116, 116});
  auto* timerImage = ImageOn(timer, "circle_fill", {1, 0.8F, 0.3F, 1});
  timerImage->type = engine::Image::Type::Filled;
  timerImage->fillMethod = engine::Image::FillMethod::Radial360;
  timerImage->fillOrigin = engine::Image::OriginTop;
  // A sweep of 0.7 * 360 = 252 degrees, starting from the top.
  timerImage->SetFillAmount(0.7F);
  engine::RectTransform* gemIcon = Ui(s, "gem icon", timerBack, {0.5F, 0.5F}, {0, 0}, {70, 70});
  ImageOn(gemIcon, "icon_gem");

  // A strip of icons that scrolls across in a masked window: the last ones are cut at its edge.
  engine::RectTransform* strip = Ui(s, "strip", root, {0.5F, 0}, {0, 120}, {900, 150});
  ImageOn(strip, "panel_dark");
  // False makes the list scroll sideways; the recipe list below passes true to scroll up and down.
  const engine::ScrollList icons = engine::MakeScrollList(strip, false);
  icons.layout->padding = {25, 25, 0, 0};
  // Eight icons of 110, seven gaps of 20 and 50 of padding come to 1070, more than the strip's
  // 900. Unscrolled, the seventh icon runs from 805 to 915 and is cut, and the eighth starts at
  // 935, out of sight.
  icons.layout->spacing = 20;
  icons.layout->childAlignment = engine::TextAnchor::MiddleLeft;
  const char* iconNames[] = {"icon_settings", "icon_save",  "icon_book", "icon_shop",
                             "icon_camera",   "icon_cloud", "icon_star", "icon_lock"};
  // The zero offset is only a placeholder, as the layout group places the icons in the order they
  // are made.
  for (const char* name : iconNames) ImageOn(Ui(s, name, icons.content, {0, 0.5F}, {0, 0}, {110, 110}), name);

  // A recipe list that scrolls up and down: rows of a picture and a name, each a button that turns
  // green when tapped.
  engine::RectTransform* list = Ui(s, "list", root, {0.5F, 1}, {300, -860}, {400, 340});
  ImageOn(list, "panel_dark");
  const engine::ScrollList recipeList = engine::MakeScrollList(list, true);
  recipeList.layout->padding = {10, 10, 10, 10};
  // Eight rows of 100, seven gaps of 10 and 20 of padding need 890 in a window 340 high, so there
  // is plenty to scroll.
  recipeList.layout->spacing = 10;
  recipeList.layout->fillAcross = true;
  engine::RectTransform* rows = recipeList.content;
  const char* recipes[][2] = {{"herb", "Herb tea"},  {"moon", "Moon tonic"},    {"mushroom", "Sleep syrup"},
                              {"fire", "Fire brew"}, {"heart", "Love philtre"}, {"leaf", "Leaf elixir"},
                              {"star", "Star dust"}, {"cat", "Cat nap"}};
  int index = 0;
  for (const auto& [sprite, words] : recipes) {
    const std::string name = "row" + std::to_string(index++);
    // A width of 380 is the list's 400 less the padding of 10 on either side.
    engine::RectTransform* r = Ui(s, name.c_str(), rows, {0, 1}, {0, 0}, {380, 100});
    engine::Image* plate = ImageOn(r, "panel_slot");
    auto* button = r->gameObject()->AddComponent<engine::Button>();
    // The pointer is captured by value because the local variable is gone by the time a row is
    // tapped; a reference to it would dangle.
    button->onClick.AddListener(plate, [plate] { plate->color = {0.55F, 1, 0.5F, 1}; });
    // The icon lets taps through to the plate, so the whole row acts as one button. It spans 15 to
    // 95 across the row, clear of the name, which starts at 110.
    ImageOn(Ui(s, "icon", r, {0, 0.5F}, {55, 0}, {80, 80}), sprite)->raycastTarget = false;
    TextOn(Ui(s, "name", r, {0, 0.5F}, {235, 0}, {250, 90}), words, 40, {0.29F, 0.18F, 0.1F, 1},
           engine::TextAnchor::MiddleLeft);
  }
}

}  // namespace brew::testing
