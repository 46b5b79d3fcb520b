#include "game/scene/LayoutBuilder.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/TouchCamera.h"
#include "engine/nav/NavArea.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/simulation/customers/PointTarget.h"

namespace brew {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kFile = "layout.json";

std::optional<engine::Image::FillMethod> FillMethodNamed(const std::string& name) {
  using M = engine::Image::FillMethod;
  for (const auto& [key, method] :
       {std::pair{"Horizontal", M::Horizontal}, std::pair{"Vertical", M::Vertical},
        std::pair{"Radial90", M::Radial90}, std::pair{"Radial180", M::Radial180},
        std::pair{"Radial360", M::Radial360}})
    if (name == key) return method;
  return std::nullopt;
}

}  // namespace

LayoutBuilder::LayoutBuilder(engine::Scene& scene, const std::string& folder, SpriteNames sprites)
    : scene_(scene), file_(folder, kFile, std::move(sprites)) {
  file_.Object(file_.root, "");
  file_.Keys(file_.root, "",
             {"camera", "walkNodeSize", "world", "hud", "intro", "prompts", "aids", "tutorial"});
  if (file_.root.contains("walkNodeSize")) {
    walkNodeSize_ = file_.Number(file_.root["walkNodeSize"], "/walkNodeSize");
    if (walkNodeSize_ < 0.05F) file_.Fail("/walkNodeSize", "must be at least 0.05");
  }
}

const LayoutBuilder::Json& LayoutBuilder::Section(const std::string& key) const {
  if (!file_.root.contains(key)) file_.Fail("", "missing \"" + key + "\"");
  return file_.root.at(key);
}

void LayoutBuilder::BuildWorld(const engine::ComponentRegistry& spotTypes) {
  const Json& world = Section("world");
  if (!world.is_array()) file_.Fail("/world", "expected an array");
  for (std::size_t i = 0; i < world.size(); ++i)
    WorldNode(world[i], "/world/" + std::to_string(i), nullptr, spotTypes);
}

void LayoutBuilder::WorldNode(const Json& j, const std::string& path, engine::Transform* parent,
                              const engine::ComponentRegistry& spotTypes) {
  file_.Object(j, path);
  file_.Keys(j, path,
             {"name", "position", "z", "scale", "sprite", "text", "point", "tap", "spot", "tag", "walk",
              "children"});
  if (!j.contains("name")) file_.Fail(path, "missing \"name\"");
  const std::string name = file_.String(j["name"], path + "/name");
  if (name.empty() || name.find('/') != std::string::npos)
    file_.Fail(path + "/name", "not a valid object name");
  engine::GameObject* o = scene_.CreateGameObject(name, parent);
  engine::Transform* t = o->transform();
  if (j.contains("position")) {
    const Vector2 p = file_.Vec2(j["position"], path + "/position");
    t->SetLocalPosition({p.x, p.y, 0});
  }
  if (j.contains("z")) {
    Vector3 p = t->localPosition();
    p.z = file_.Number(j["z"], path + "/z");
    t->SetLocalPosition(p);
  }
  if (j.contains("scale")) {
    const Vector2 s = file_.Vec2(j["scale"], path + "/scale");
    t->SetLocalScale({s.x, s.y, 1});
  }
  if (j.contains("tag")) o->tag = file_.String(j["tag"], path + "/tag");
  if (j.contains("sprite")) {
    const std::string sp = path + "/sprite";
    const Json& s = file_.Object(j["sprite"], sp);
    file_.Keys(s, sp, {"name", "size", "order", "color", "pivot"});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    if (!s.contains("name")) file_.Fail(sp, "missing \"name\"");
    r->sprite = file_.Sprite(s["name"], sp + "/name");
    if (s.contains("size")) r->size = file_.Vec2(s["size"], sp + "/size");
    if (s.contains("order")) r->sortingOrder = file_.Int(s["order"], sp + "/order");
    if (s.contains("color")) r->color = file_.Colour(s["color"], sp + "/color");
    if (s.contains("pivot")) r->pivot = file_.Vec2(s["pivot"], sp + "/pivot");
  }
  if (j.contains("text")) WorldTextOf(j["text"], path + "/text", o);
  if (j.contains("point")) {
    const std::string pp = path + "/point";
    const Json& p = file_.Object(j["point"], pp);
    file_.Keys(p, pp, {"type", "randomRange"});
    auto* marker = o->AddComponent<PointTarget>();
    if (!p.contains("type")) file_.Fail(pp, "missing \"type\"");
    const std::string type = file_.String(p["type"], pp + "/type");
    const auto kind = ParsePointTargetType(type);
    if (!kind) file_.Fail(pp + "/type", "unknown PointTargetType \"" + type + "\"");
    marker->type = *kind;
    if (p.contains("randomRange")) {
      marker->randomRange = file_.Number(p["randomRange"], pp + "/randomRange");
      if (marker->randomRange < 0) file_.Fail(pp + "/randomRange", "must not be negative");
    }
  }
  if (j.contains("tap")) {
    const std::string tp = path + "/tap";
    const Json& box = file_.Object(j["tap"], tp);
    file_.Keys(box, tp, {"offset", "size"});
    auto* collider = o->AddComponent<engine::BoxCollider2D>();
    if (box.contains("offset")) collider->offset = file_.Vec2(box["offset"], tp + "/offset");
    if (!box.contains("size")) file_.Fail(tp, "missing \"size\"");
    collider->size = file_.Vec2(box["size"], tp + "/size");
    if (collider->size.x <= 0 || collider->size.y <= 0) file_.Fail(tp + "/size", "must be positive");
  }
  if (j.contains("walk")) {
    const std::string wp = path + "/walk";
    const Json& w = j["walk"];
    if (!w.is_array()) file_.Fail(wp, "expected an array");
    for (std::size_t i = 0; i < w.size(); ++i) {
      const std::string bp = wp + "/" + std::to_string(i);
      file_.Object(w[i], bp);
      file_.Keys(w[i], bp, {"offset", "size"});
      auto* area = o->AddComponent<engine::NavArea>();
      if (w[i].contains("offset")) area->offset = file_.Vec2(w[i]["offset"], bp + "/offset");
      if (!w[i].contains("size")) file_.Fail(bp, "missing \"size\"");
      area->size = file_.Vec2(w[i]["size"], bp + "/size");
      if (area->size.x <= 0 || area->size.y <= 0) file_.Fail(bp + "/size", "must be positive");
    }
  }
  if (j.contains("spot")) {
    const std::string spotClass = file_.String(j["spot"], path + "/spot");
    o->tag = "UpgradedSpot";
    if (spotTypes.Add(*o, spotClass) == nullptr)
      file_.Fail(path + "/spot", "unknown spot class \"" + spotClass + "\"");
  }
  if (j.contains("children")) {
    const Json& c = j["children"];
    if (!c.is_array()) file_.Fail(path + "/children", "expected an array");
    for (std::size_t i = 0; i < c.size(); ++i)
      WorldNode(c[i], path + "/children/" + std::to_string(i), t, spotTypes);
  }
}

void LayoutBuilder::WorldTextOf(const Json& j, const std::string& path, engine::GameObject* o) const {
  const Json& tx = file_.Object(j, path);
  file_.Keys(tx, path, {"value", "size", "color", "order", "font"});
  auto* text = o->AddComponent<engine::WorldText>();
  if (tx.contains("value")) text->text = file_.String(tx["value"], path + "/value");
  if (tx.contains("size")) {
    text->fontSize = file_.Number(tx["size"], path + "/size");
    if (text->fontSize <= 0) file_.Fail(path + "/size", "must be positive");
  }
  if (tx.contains("color")) text->color = file_.Colour(tx["color"], path + "/color");
  if (tx.contains("order")) text->sortingOrder = file_.Int(tx["order"], path + "/order");
  if (tx.contains("font")) text->font = file_.String(tx["font"], path + "/font");
}

void LayoutBuilder::BuildUi(const std::string& section, engine::Transform* parent) {
  const Json& nodes = Section(section);
  if (!nodes.is_array()) file_.Fail("/" + section, "expected an array");
  for (std::size_t i = 0; i < nodes.size(); ++i)
    UiNode(scene_, nodes[i], "/" + section + "/" + std::to_string(i), parent);
}

const LayoutBuilder::Json& LayoutBuilder::Member(const std::string& section, const std::string& key) const {
  const Json& s = file_.Object(Section(section), "/" + section);
  if (!s.contains(key)) file_.Fail("/" + section, "missing \"" + key + "\"");
  return s.at(key);
}

engine::GameObject* LayoutBuilder::BuildTemplate(engine::Scene& scene, const std::string& section,
                                                 const std::string& key) const {
  return UiNode(scene, Member(section, key), "/" + section + "/" + key, nullptr)->gameObject();
}

std::string LayoutBuilder::SpriteName(const std::string& section, const std::string& key) const {
  return file_.Sprite(Member(section, key), "/" + section + "/" + key);
}

std::string LayoutBuilder::Text(const std::string& section, const std::string& key) const {
  return file_.String(Member(section, key), "/" + section + "/" + key);
}

engine::RectTransform* LayoutBuilder::UiNode(engine::Scene& scene, const Json& j, const std::string& path,
                                             engine::Transform* parent) const {
  file_.Object(j, path);
  file_.Keys(
      j, path,
      {"name", "anchorMin", "anchorMax", "pivot", "position", "size", "image", "text", "button", "children"});
  if (!j.contains("name")) file_.Fail(path, "missing \"name\"");
  const std::string name = file_.String(j["name"], path + "/name");
  if (name.empty() || name.find('/') != std::string::npos)
    file_.Fail(path + "/name", "not a valid object name");
  engine::RectTransform* r = engine::CreateUiObject(scene, name, parent);
  if (j.contains("anchorMin")) r->SetAnchorMin(file_.Vec2(j["anchorMin"], path + "/anchorMin"));
  if (j.contains("anchorMax")) r->SetAnchorMax(file_.Vec2(j["anchorMax"], path + "/anchorMax"));
  if (j.contains("pivot")) r->SetPivot(file_.Vec2(j["pivot"], path + "/pivot"));
  if (j.contains("size")) r->SetSizeDelta(file_.Vec2(j["size"], path + "/size"));
  if (j.contains("position")) r->SetAnchoredPosition(file_.Vec2(j["position"], path + "/position"));
  engine::GameObject* o = r->gameObject();
  if (j.contains("image")) {
    const std::string ip = path + "/image";
    const Json& im = file_.Object(j["image"], ip);
    file_.Keys(im, ip, {"sprite", "color", "raycast", "preserveAspect", "fill"});
    auto* image = o->AddComponent<engine::Image>();
    if (im.contains("sprite")) image->sprite = file_.Sprite(im["sprite"], ip + "/sprite");
    if (im.contains("color")) image->color = file_.Colour(im["color"], ip + "/color");
    if (im.contains("raycast")) image->raycastTarget = file_.Bool(im["raycast"], ip + "/raycast");
    if (im.contains("preserveAspect"))
      image->preserveAspect = file_.Bool(im["preserveAspect"], ip + "/preserveAspect");
    if (im.contains("fill")) {
      const std::string method = file_.String(im["fill"], ip + "/fill");
      const auto parsed = FillMethodNamed(method);
      if (!parsed) file_.Fail(ip + "/fill", "unknown fill method \"" + method + "\"");
      image->type = engine::Image::Type::Filled;
      image->fillMethod = *parsed;
    }
  }
  if (j.contains("text")) {
    const std::string tp = path + "/text";
    const Json& tx = file_.Object(j["text"], tp);
    file_.Keys(tx, tp, {"value", "size", "color"});
    auto* text = o->AddComponent<engine::Text>();
    text->raycastTarget = false;
    if (tx.contains("value")) text->text = file_.String(tx["value"], tp + "/value");
    if (tx.contains("size")) text->fontSize = file_.Number(tx["size"], tp + "/size");
    if (tx.contains("color")) text->color = file_.Colour(tx["color"], tp + "/color");
  }
  if (j.contains("button") && file_.Bool(j["button"], path + "/button")) {
    if (o->GetComponent<engine::Image>() == nullptr) file_.Fail(path + "/button", "a button needs an image");
    o->AddComponent<engine::Button>();
  }
  if (j.contains("children")) {
    const Json& c = j["children"];
    if (!c.is_array()) file_.Fail(path + "/children", "expected an array");
    for (std::size_t i = 0; i < c.size(); ++i)
      UiNode(scene, c[i], path + "/children/" + std::to_string(i), r);
  }
  return r;
}

engine::GameObject* LayoutBuilder::BuildCamera() {
  const Json& c = Section("camera");
  file_.Object(c, "/camera");
  file_.Keys(c, "/camera", {"name", "position", "orthographicSize", "background", "boundary", "minZoom"});
  const std::string name = c.contains("name") ? file_.String(c["name"], "/camera/name") : "Main Camera";
  engine::GameObject* o = scene_.CreateGameObject(name);
  o->tag = engine::Camera::kMainCameraTag;
  const Vector2 p = c.contains("position") ? file_.Vec2(c["position"], "/camera/position") : Vector2{};
  o->transform()->SetLocalPosition({p.x, p.y, -10});
  auto* cam = o->AddComponent<engine::Camera>();
  if (c.contains("orthographicSize")) {
    cam->orthographicSize = file_.Number(c["orthographicSize"], "/camera/orthographicSize");
    if (cam->orthographicSize <= 0) file_.Fail("/camera/orthographicSize", "must be positive");
  }
  if (c.contains("background")) cam->backgroundColor = file_.Colour(c["background"], "/camera/background");
  auto* touch = o->AddComponent<engine::TouchCamera>();
  touch->maxZoom = cam->orthographicSize;
  if (c.contains("minZoom")) touch->minZoom = file_.Number(c["minZoom"], "/camera/minZoom");
  if (!c.contains("boundary")) file_.Fail("/camera", "missing \"boundary\"");
  const Json& b = file_.Object(c["boundary"], "/camera/boundary");
  file_.Keys(b, "/camera/boundary", {"min", "max"});
  if (!b.contains("min") || !b.contains("max")) file_.Fail("/camera/boundary", "needs \"min\" and \"max\"");
  const Vector2 lo = file_.Vec2(b["min"], "/camera/boundary/min");
  const Vector2 hi = file_.Vec2(b["max"], "/camera/boundary/max");
  if (hi.x <= lo.x || hi.y <= lo.y) file_.Fail("/camera/boundary", "max must lie above and right of min");
  touch->boundary = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return o;
}

engine::GameObject* LayoutBuilder::Require(const std::string& scenePath, const std::string& section) const {
  engine::GameObject* o = scene_.Find(scenePath);
  if (o == nullptr) file_.Fail("/" + section, "missing object \"" + scenePath + "\"");
  return o;
}

engine::GameObject* LayoutBuilder::Require(engine::Transform* from, const std::string& path,
                                           const std::string& section) const {
  engine::Transform* t = from != nullptr ? from->Find(path) : nullptr;
  if (t == nullptr) file_.Fail("/" + section, "missing object \"" + path + "\"");
  return t->gameObject();
}

}  // namespace brew
