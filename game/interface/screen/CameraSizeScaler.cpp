/*
 * Turns the camera's aspect into a canvas scale and a camera size through a fixed table of groups.
 * Awake lays the canvas out for 16:9 as a starting point; Start then runs Fit, and LateUpdate
 * repeats it after a change of screen size. Fit looks for an exact group, falls back to the
 * nearest one, applies its pair of values and passes the resulting camera size on as the zoom
 * limit.
 */
#include "game/interface/screen/CameraSizeScaler.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "game/interface/screen/PanScreen.h"

namespace brew {

namespace {

using C = CameraSizeScaler;

// The platform's approximate float equality: equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b) {
  // For an aspect near 1.777778 the tolerance is about 0.0000018, so a constant must agree to
  // roughly six digits. The tiny floor keeps it above zero when both values are 0, where the
  // strict comparison would otherwise fail.
  const float tolerance =
      std::max(1e-6F * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
  return std::fabs(b - a) < tolerance;
}

}  // namespace

const std::array<C::Group, C::kGroupCount>& C::Groups() {
  // Most rows list an aspect both ways round, such as 1.5 and 0.6666667, so one row serves
  // landscape and portrait. The last number of a row must equal the count of its constants: a
  // larger one would let the zero slots take part in the search. The rows hold member pointers, so
  // the static table can be shared while each component keeps its own scales and sizes.
  static const std::array<Group, kGroupCount> groups = {{
      {"3:2",
       &C::ratio3_2_scale,
       &C::ratio3_2_camSize,
       "ratio : 3:2",
       {1.5F, 0.6666667F, 0.6668399F, 0.6984925F},
       4},
      {"2:1", &C::ratio2_1_scale, &C::ratio2_1_camSize, "ratio : 2:1", {2.0F, 0.5F}, 2},
      {"4:3", &C::ratio4_3_scale, &C::ratio4_3_camSize, "ratio : 4:3", {1.333333F, 0.75F}, 2},
      {"5:4", &C::ratio5_4_scale, &C::ratio5_4_camSize, "ratio : 5:4", {0.8F}, 1},
      {"5:3", &C::ratio5_3_scale, &C::ratio5_3_camSize, "ratio : 5:3", {1.666667F, 0.6F}, 2},
      {"128:75",
       &C::ratio128_75_scale,
       &C::ratio128_75_camSize,
       "ratio : 128:75",
       {1.706667F, 0.5859375F},
       2},
      {"71:40", &C::ratio71_40_scale, &C::ratio71_40_camSize, "ratio : 71:40", {1.775F, 0.5633803F}, 2},
      {"16:9",
       &C::ratio16_9_scale,
       &C::ratio16_9_camSize,
       "ratio : 16:9",
       {1.779167F, 0.5620609F, 1.777778F, 0.5625F, 1.778667F, 0.5622189F, 0.5623701F, 0.5626374F, 0.5627376F},
       9},
      {"8:5", &C::ratio8_5_scale, &C::ratio8_5_camSize, "ratio : 8:5", {1.6F, 0.625F}, 2},
      {"37:18", &C::ratio37_18_scale, &C::ratio37_18_camSize, "ratio : 37:18", {2.055556F, 0.4864865F}, 2},
      {"281:135",
       &C::ratio281_135_scale,
       &C::ratio281_135_camSize,
       "ratio : 281:135",
       {0.4804271F, 0.4812834F},
       2},
      {"812:375",
       &C::ratio812_375_scale,
       &C::ratio812_375_camSize,
       "ratio : 812:375, iPhoneX",
       {2.165333F, 0.4618227F, 0.4620536F, 0.4615385F},
       4},
      {"683:512",
       &C::ratio683_512_scale,
       &C::ratio683_512_camSize,
       "ratio : 683:512, ipad pro",
       {1.333984F, 0.749634F, 1.431655F, 1.439024F},
       4},
      {"19:9",
       &C::ratio19_9_scale,
       &C::ratio19_9_camSize,
       "ratio : 19:9",
       {2.111437F, 0.4741474F, 0.4945055F, 2.022222F, 0.4734927F, 0.4736264F, 0.4740331F, 0.4736842F},
       8},
      {"422:195",
       &C::ratio422_195_scale,
       &C::ratio422_195_camSize,
       "ratio : 422:195, 19.5:9, iphone11, iphone12",
       {0.462203F, 2.163551F, 0.4487856F, 2.228235F, 0.4620853F, 2.164103F, 0.4619333F, 2.164815F, 2.164251F,
        2.111111F, 2.166667F, 2.2F, 2.222222F, 0.448505F, 2.22963F, 0.4498525F},
       16},
      {"20:9", &C::ratio20_9_scale, &C::ratio20_9_camSize, "ratio : 20:9", {0.4663212F, 2.144444F, 0.45F}, 3},
      {"94:45", &C::ratio94_45_scale, &C::ratio94_45_camSize, "ratio : 94:45", {0.4787234F, 2.088889F}, 2},
      {"11:5", &C::ratio11_5_scale, &C::ratio11_5_camSize, "ratio : 11:5", {0.4545455F}, 1},
      {"22:9", &C::ratio22_9_scale, &C::ratio22_9_camSize, "ratio : 22:9", {0.4090909F, 2.444444F}, 2},
      {"41:18", &C::ratio41_18_scale, &C::ratio41_18_camSize, "ratio : 41:18", {0.4390244F, 2.277778F}, 2},
      {"59:41", &C::ratio59_41_scale, &C::ratio59_41_camSize, "ratio : 59:41", {0.6949152F}, 1},
      {"187:180",
       &C::ratio187_180_scale,
       &C::ratio187_180_camSize,
       "ratio : 187:180",
       {0.9625669F, 1.038889F},
       2},
  }};
  return groups;
}

const C::Group* C::ExactGroup(float aspect) {
  // The first match in table order wins.
  for (const Group& g : Groups())
    for (int i = 0; i < g.count; ++i)
      if (Approximately(aspect, g.constants[static_cast<std::size_t>(i)])) return &g;
  return nullptr;
}

const C::Group* C::NearestGroup(float aspect) {
  // Zero, negative, infinite and NaN aspects are caught here because none of them would give a
  // distance below infinity, and the null result would be dereferenced by checkRatio. The 7 is the
  // row's position, so rows inserted before 16:9 must move it.
  if (!(aspect > 0) || !std::isfinite(aspect)) return &Groups()[7];  // 16:9, the reference shape
  const Group* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Group& g : Groups())
    for (int i = 0; i < g.count; ++i) {
      // The logarithm measures distance as a ratio: half and double a constant are equally far
      // from it. An aspect of 1.9 is about 0.051 from 2.0 and 0.066 from 1.779167, so it takes the
      // 2:1 group.
      const float d = std::fabs(std::log(aspect / g.constants[static_cast<std::size_t>(i)]));
      // On a tie the earlier constant stays.
      if (d < bestDistance) {
        bestDistance = d;
        best = &g;
      }
    }
  return best;
}

float C::MultiplyScale() const {
  const engine::CanvasScaler* s = canvasScaler.get();
  const float x = s != nullptr ? s->transform()->localScale().x : 1;
  // A canvas scale of 0.5 gives 2, so a point 100 pixels across lies at 200 canvas units. A zero
  // scale or a missing scaler gives 1, which avoids the division by zero.
  return x != 0 ? 1 / x : 1;
}

void C::SetReference(float scale) {
  engine::CanvasScaler* first = canvasScaler.get();
  if (first == nullptr) return;
  // A scale of 1.2 in portrait gives a reference of 1296 by 2304. The second scaler copies the
  // first, which keeps both canvases laid out alike.
  first->SetReferenceResolution({scale * scaler.x, scale * scaler.y});
  if (engine::CanvasScaler* second = canvasScaler2.get())
    second->SetReferenceResolution(first->referenceResolution());
}

void C::Awake() {
  scaler = orientation == ORIENT::PORTRAIT ? engine::Vector2{1080, 1920} : engine::Vector2{1920, 1080};
  // Records the scale set on the next line, so that Apply can skip the canvas when the chosen
  // group has the same one.
  curScale = ratio16_9_scale;
  SetReference(ratio16_9_scale);
}

void C::Apply(const Group& g) {
  const float scale = this->*g.scale;
  if (curScale != scale) {
    curScale = scale;
    SetReference(scale);
  }
  engine::Camera* cam = engine::Camera::main();
  const float size = this->*g.camSize;
  // The camera size is checked separately from the canvas scale, since zooming may have changed it
  // while the group stayed the same.
  if (cam != nullptr && cam->orthographicSize != size) cam->orthographicSize = size;
}

void C::checkRatio() {
  engine::Camera* cam = engine::Camera::main();
  if (!canvasScaler || cam == nullptr) return;
  scaler = orientation == ORIENT::PORTRAIT ? engine::Vector2{1080, 1920} : engine::Vector2{1920, 1080};
  const float aspect = cam->aspect();
  if (showDebug)
    engine::Log::Info("ratio " + engine::NumberText(aspect) + " " + std::to_string(engine::Screen::height) +
                      " " + std::to_string(engine::Screen::width));
  // The exact search goes first because a group's constants are the shapes its values were listed
  // for; the nearest search only covers the rest.
  if (const Group* g = ExactGroup(aspect)) {
    if (showDebug) engine::Log::Info(g->log);
    Apply(*g);
    return;
  }
  if (showDebug) engine::Log::Info("device not match any ratio!!");
  Apply(*NearestGroup(aspect));
}

void C::HandOverZoom() {
  const engine::Camera* cam = engine::Camera::main();
  if (cam == nullptr) return;
  PanScreen* pan = panScreen.get();
  if (pan == nullptr) return;
  // Needs the size Apply has just set, so it must run after checkRatio. PanScreen uses its copy to
  // reset the zoom, and the touch camera receives the same limit.
  pan->maxZoom = cam->orthographicSize;
  if (engine::TouchCamera* touch = pan->mTouchCamera.get()) touch->maxZoom = cam->orthographicSize;
}

void C::Fit() {
  // The size is noted before fitting, so a fit that returns early for want of a camera or scaler
  // is not repeated each frame; the next size change brings another try.
  fittedWidth_ = engine::Screen::width;
  fittedHeight_ = engine::Screen::height;
  checkRatio();
  HandOverZoom();
}

void C::Start() { Fit(); }

void C::LateUpdate() {
  // Either dimension alone is enough to trigger a new fit.
  if (engine::Screen::width != fittedWidth_ || engine::Screen::height != fittedHeight_) Fit();
}

void C::SetRatio() {
  if (engine::Camera::main() != nullptr) checkRatio();
}

}  // namespace brew
