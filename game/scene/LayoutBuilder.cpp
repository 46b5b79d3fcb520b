/*
 * Builds scene objects from layout.json: the world's tree, the interface trees, single interface
 * templates and the camera. The constructor reads the file and checks its top-level keys; each
 * build call then fetches its section and, for trees, walks the nodes recursively, a parent before
 * its children. Node values pass through small readers that take a good value as it stands and
 * leave any other to ContentFile, which names the fault. Paths are therefore handed down as
 * functions or as Path links and spelled out only when needed. Require finds objects by scene
 * path, so it is of use only after the build.
 */
#include "game/scene/LayoutBuilder.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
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

// Names must match exactly, case included; an unknown one gives nullopt, and the caller, who knows
// the path, names the fault.
std::optional<engine::Image::FillMethod> FillMethodNamed(std::string_view name) {
  using M = engine::Image::FillMethod;
  // name is a string_view, so the comparison below is by text, not by pointer.
  for (const auto& [key, method] :
       {std::pair{"Horizontal", M::Horizontal}, std::pair{"Vertical", M::Vertical},
        std::pair{"Radial90", M::Radial90}, std::pair{"Radial180", M::Radial180},
        std::pair{"Radial360", M::Radial360}})
    if (name == key) return method;
  return std::nullopt;
}

// A path as given, or made by the function given (so that it is built only for a fault).
template <class Path>
std::string PathOf(const Path& path) {
  // The choice is made at compile time because only one branch compiles for a given type: a string
  // cannot be called, and a LayoutBuilder::Path is no string.
  if constexpr (std::is_invocable_v<const Path&>)
    return path();
  else
    return path;
}

// The member key of the object j (which is one), or nullptr.
const ContentFile::Json* Get(const ContentFile::Json& j, std::string_view key) { return j.Find(key); }

// j is an object whose keys are all among the allowed, as ContentFile::Object and Keys check it.
template <class Path>
void Allowed(const ContentFile& f, const ContentFile::Json& j, const Path& path,
             std::initializer_list<std::string_view> allowed) {
  // Object is called for its fault alone; past this line j is an object and its members can be
  // walked.
  if (!j.is_object()) f.Object(j, PathOf(path));
  for (const auto& member : j.items())
    if (!engine::KeyAmong(member.key, allowed)) f.Keys(j, PathOf(path), allowed);
}

// What ContentFile's String, Bool, Number, Vec2 and Colour read, each value that is as it should be
// taken as it stands and any other read by the file, which names its fault.
template <class Path>
std::string_view Str(const ContentFile& f, const ContentFile::Json& j, const Path& path) {
  // String is called only to raise the fault. The view returned refers to the document's own text,
  // so a caller that keeps it copies it into a string.
  if (!j.is_string()) static_cast<void>(f.String(j, PathOf(path)));
  return j.str();
}

template <class Path>
bool Bool(const ContentFile& f, const ContentFile::Json& j, const Path& path) {
  // The path function runs only in the last branch, so a proper boolean costs no string.
  return j.is_boolean() ? j.get<bool>() : f.Bool(j, PathOf(path));
}

template <class Path>
float Number(const ContentFile& f, const ContentFile::Json& j, const Path& path) {
  // An empty result is not yet a fault: the file's own reader decides whether the value is
  // acceptable. Vec2 and Colour work the same way.
  const auto v = ContentFile::PlainNumber(j);
  return v ? *v : f.Number(j, PathOf(path));
}

template <class Path>
Vector2 Vec2(const ContentFile& f, const ContentFile::Json& j, const Path& path) {
  const auto v = ContentFile::PlainVec2(j);
  return v ? *v : f.Vec2(j, PathOf(path));
}

template <class Path>
engine::Color Colour(const ContentFile& f, const ContentFile::Json& j, const Path& path) {
  const auto c = ContentFile::PlainColour(j);
  return c ? *c : f.Colour(j, PathOf(path));
}

template <class Path>
int Int(const ContentFile& f, const ContentFile::Json& j, const Path& path) {
  // The range is checked in 64 bits before the cast. 3000000000 is above INT_MAX, so it is not cut
  // down to a wrong int but goes on to f.Int; -5 takes the signed branch.
  if (j.is_number_unsigned()) {
    if (const auto v = j.get<std::uint64_t>(); v <= static_cast<std::uint64_t>(INT_MAX))
      return static_cast<int>(v);
  } else if (j.is_number_integer()) {
    if (const auto v = j.get<std::int64_t>(); v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  }
  return f.Int(j, PathOf(path));
}

// A sprite name with art, as the file's Sprite() takes it.
template <class Path>
std::string Sprite(const ContentFile& f, const ContentFile::Json& j, const Path& path) {
  if (j.is_string()) {
    std::string name(j.str());
    // An empty name passes without a look-up; any other needs art, or the file's reader deals with
    // it.
    if (name.empty() || f.HasArt(name)) return name;
  }
  return f.Sprite(j, PathOf(path));
}

}  // namespace

// A node's pointer: a text given (which outlives it), or its parent's and a key or an element's index.
class LayoutBuilder::Path {
 public:
  explicit Path(std::string_view base) : base_(base) {}
  // Only the parent's address is kept, so the parent must outlive this link. That is why the
  // builders hold list paths in named locals, while the link for one element may be a temporary,
  // which lives until the call it is passed to returns.
  Path(const Path& parent, const char* key) : parent_(&parent), key_(key) {}
  Path(const Path& parent, std::size_t index) : parent_(&parent), index_(index) {}

  // Climbs to the base and adds one part per link on the way back: base "/world", index 2, key
  // "children" and index 0 give "/world/2/children/0".
  std::string operator()() const {
    if (parent_ == nullptr) return std::string(base_);
    std::string out = (*parent_)();
    out += '/';
    // The key decides which kind of link this is, since index 0 is a real index and could not mark
    // an unset one.
    if (key_ != nullptr)
      out += key_;
    else
      out += std::to_string(index_);
    return out;
  }

 private:
  // A view, not a copy: the text behind it has to last as long as the links built on it.
  std::string_view base_;
  const Path* parent_ = nullptr;
  const char* key_ = nullptr;
  std::size_t index_ = 0;
};

LayoutBuilder::LayoutBuilder(engine::Scene& scene, const std::string& folder, SpriteNames sprites)
    : LayoutBuilder(scene, ContentFile::Read(folder, kFile), folder, std::move(sprites)) {}

LayoutBuilder::LayoutBuilder(engine::Scene& scene, engine::ContentDocument layout, const std::string& folder,
                             SpriteNames sprites)
    : scene_(scene), file_(std::move(layout), folder, std::move(sprites)) {
  // Checked once here, so the later calls can take the root for an object. A missing section is no
  // fault until Section is asked for it.
  file_.Object(file_.root, "");
  file_.Keys(file_.root, "",
             {"camera", "walkNodeSize", "world", "hud", "intro", "prompts", "aids", "tutorial"});
  if (file_.root.contains("walkNodeSize")) {
    walkNodeSize_ = file_.Number(file_.root["walkNodeSize"], "/walkNodeSize");
    // 0.05 itself passes. Without the key the member keeps its initial value.
    if (walkNodeSize_ < 0.05F) file_.Fail("/walkNodeSize", "must be at least 0.05");
  }
}

// The reference points into file_, so it is good as long as the builder lives.
const LayoutBuilder::Json& LayoutBuilder::Section(const std::string& key) const {
  if (!file_.root.contains(key)) file_.Fail("", "missing \"" + key + "\"");
  return file_.root.at(key);
}

void LayoutBuilder::BuildWorld(const engine::ComponentRegistry& spotTypes) {
  const Json& world = Section("world");
  if (!world.is_array()) file_.Fail("/world", "expected an array");
  // Named so that it outlives the element links made from it in the loop.
  const Path nodes("/world");
  for (std::size_t i = 0; i < world.size(); ++i) WorldNode(world[i], Path(nodes, i), nullptr, spotTypes);
}

// Makes one object, sets its transform, adds the components its keys ask for, then does the same
// for its children. The spot types are only passed down, for nodes with a "spot" key.
void LayoutBuilder::WorldNode(const Json& j, const Path& path, engine::Transform* parent,
                              const engine::ComponentRegistry& spotTypes) {
  // The paths below are built only to name a fault.
  const auto at = [&path](const char* key) { return path() + "/" + key; };
  // An unlisted key is a fault, so a misspelt optional key is reported instead of being quietly
  // ignored.
  Allowed(file_, j, path,
          {"name", "position", "z", "scale", "sprite", "text", "point", "tap", "spot", "tag", "walk",
           "children"});
  const Json* nameValue = Get(j, "name");
  if (nameValue == nullptr) file_.Fail(path(), "missing \"name\"");
  const std::string name(Str(file_, *nameValue, [&] { return at("name"); }));
  // Objects are found by paths with '/' between the names, such as "Scene/Greenhouse/PlantSpot1",
  // so a name holding one could not be told from two steps.
  if (name.empty() || name.find('/') != std::string::npos) file_.Fail(at("name"), "not a valid object name");
  // Made before the other keys are read, since the steps below set its transform and add
  // components to it.
  engine::GameObject* o = scene_.CreateGameObject(name, parent);
  engine::Transform* t = o->transform();
  if (const Json* v = Get(j, "position")) {
    const Vector2 p = Vec2(file_, *v, [&] { return at("position"); });
    t->SetLocalPosition({p.x, p.y, 0});
  }
  // Must follow "position", which sets z to 0. Only z is replaced here: position (3, 4) and z 2
  // end as (3, 4, 2).
  if (const Json* v = Get(j, "z")) {
    Vector3 p = t->localPosition();
    p.z = Number(file_, *v, [&] { return at("z"); });
    t->SetLocalPosition(p);
  }
  if (const Json* v = Get(j, "scale")) {
    const Vector2 s = Vec2(file_, *v, [&] { return at("scale"); });
    t->SetLocalScale({s.x, s.y, 1});
  }
  if (const Json* v = Get(j, "tag")) o->tag = Str(file_, *v, [&] { return at("tag"); });
  if (const Json* v = Get(j, "sprite")) {
    const auto sp = [&] { return at("sprite"); };
    const Json& s = *v;
    Allowed(file_, s, sp, {"name", "size", "order", "color", "pivot"});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    const Json* spriteName = Get(s, "name");
    // The name is the one key a sprite must have; the others keep the renderer's defaults when
    // left out.
    if (spriteName == nullptr) file_.Fail(sp(), "missing \"name\"");
    r->sprite = Sprite(file_, *spriteName, [&] { return sp() + "/name"; });
    if (const Json* e = Get(s, "size")) r->size = Vec2(file_, *e, [&] { return sp() + "/size"; });
    if (const Json* e = Get(s, "order")) r->sortingOrder = Int(file_, *e, [&] { return sp() + "/order"; });
    if (const Json* e = Get(s, "color")) r->color = Colour(file_, *e, [&] { return sp() + "/color"; });
    if (const Json* e = Get(s, "pivot")) r->pivot = Vec2(file_, *e, [&] { return sp() + "/pivot"; });
  }
  if (const Json* v = Get(j, "text")) WorldTextOf(*v, Path(path, "text"), o);
  if (const Json* v = Get(j, "point")) {
    const auto pp = [&] { return at("point"); };
    const Json& p = *v;
    Allowed(file_, p, pp, {"type", "randomRange"});
    auto* marker = o->AddComponent<PointTarget>();
    const Json* typeValue = Get(p, "type");
    if (typeValue == nullptr) file_.Fail(pp(), "missing \"type\"");
    const std::string_view type = Str(file_, *typeValue, [&] { return pp() + "/type"; });
    const auto kind = ParsePointTargetType(type);
    // The view is copied into a string here only to join the message.
    if (!kind) file_.Fail(pp() + "/type", "unknown PointTargetType \"" + std::string(type) + "\"");
    marker->type = *kind;
    if (const Json* e = Get(p, "randomRange")) {
      marker->randomRange = Number(file_, *e, [&] { return pp() + "/randomRange"; });
      // Zero is allowed, unlike for the sizes below.
      if (marker->randomRange < 0) file_.Fail(pp() + "/randomRange", "must not be negative");
    }
  }
  if (const Json* v = Get(j, "tap")) {
    const auto tp = [&] { return at("tap"); };
    const Json& box = *v;
    Allowed(file_, box, tp, {"offset", "size"});
    auto* collider = o->AddComponent<engine::BoxCollider2D>();
    if (const Json* e = Get(box, "offset"))
      collider->offset = Vec2(file_, *e, [&] { return tp() + "/offset"; });
    const Json* size = Get(box, "size");
    // The offset may be left out, but the size may not, and both of its sides must be above zero.
    if (size == nullptr) file_.Fail(tp(), "missing \"size\"");
    collider->size = Vec2(file_, *size, [&] { return tp() + "/size"; });
    if (collider->size.x <= 0 || collider->size.y <= 0) file_.Fail(tp() + "/size", "must be positive");
  }
  if (const Json* v = Get(j, "walk")) {
    const auto wp = [&] { return at("walk"); };
    const Json& w = *v;
    if (!w.is_array()) file_.Fail(wp(), "expected an array");
    // One object may carry several walk areas: each entry adds a NavArea of its own, and its index
    // goes into the fault's path.
    for (std::size_t i = 0; i < w.size(); ++i) {
      const auto bp = [&] { return wp() + "/" + std::to_string(i); };
      Allowed(file_, w[i], bp, {"offset", "size"});
      auto* area = o->AddComponent<engine::NavArea>();
      if (const Json* e = Get(w[i], "offset"))
        area->offset = Vec2(file_, *e, [&] { return bp() + "/offset"; });
      const Json* size = Get(w[i], "size");
      if (size == nullptr) file_.Fail(bp(), "missing \"size\"");
      area->size = Vec2(file_, *size, [&] { return bp() + "/size"; });
      if (area->size.x <= 0 || area->size.y <= 0) file_.Fail(bp() + "/size", "must be positive");
    }
  }
  if (const Json* v = Get(j, "spot")) {
    const std::string spotClass(Str(file_, *v, [&] { return at("spot"); }));
    // Comes after the "tag" key and replaces what that set: a spot always ends up tagged
    // "UpgradedSpot".
    o->tag = "UpgradedSpot";
    // The registry adds the component by its class name, and nullptr means it has no such class.
    // Later assembly steps look this component up on the object, as AssemblePlot does for
    // PlantSpot.
    if (spotTypes.Add(*o, spotClass) == nullptr)
      file_.Fail(at("spot"), "unknown spot class \"" + spotClass + "\"");
  }
  // Children come last, so the parent's transform and components are complete when they are made.
  if (const Json* v = Get(j, "children")) {
    const Json& c = *v;
    if (!c.is_array()) file_.Fail(at("children"), "expected an array");
    const Path children(path, "children");
    for (std::size_t i = 0; i < c.size(); ++i) WorldNode(c[i], Path(children, i), t, spotTypes);
  }
}

void LayoutBuilder::WorldTextOf(const Json& j, const Path& path, engine::GameObject* o) const {
  const auto at = [&path](const char* key) { return path() + "/" + key; };
  const Json& tx = j;
  // World texts may set "order" and "font", which the interface texts in UiNode do not accept.
  Allowed(file_, tx, path, {"value", "size", "color", "order", "font"});
  auto* text = o->AddComponent<engine::WorldText>();
  if (const Json* v = Get(tx, "value")) text->text = Str(file_, *v, [&] { return at("value"); });
  if (const Json* v = Get(tx, "size")) {
    text->fontSize = Number(file_, *v, [&] { return at("size"); });
    // Zero is refused too; without the key the component's own size stands.
    if (text->fontSize <= 0) file_.Fail(at("size"), "must be positive");
  }
  if (const Json* v = Get(tx, "color")) text->color = Colour(file_, *v, [&] { return at("color"); });
  if (const Json* v = Get(tx, "order")) text->sortingOrder = Int(file_, *v, [&] { return at("order"); });
  if (const Json* v = Get(tx, "font")) text->font = Str(file_, *v, [&] { return at("font"); });
}

// Builds a section that is a list of nodes, such as "hud" or "intro", under the given parent.
void LayoutBuilder::BuildUi(const std::string& section, engine::Transform* parent) {
  const Json& nodes = Section(section);
  if (!nodes.is_array()) file_.Fail("/" + section, "expected an array");
  // Kept in a local because Path holds only a view of it; a temporary string would be gone before
  // the loop ran.
  const std::string base = "/" + section;
  const Path list(base);
  for (std::size_t i = 0; i < nodes.size(); ++i) UiNode(scene_, nodes[i], Path(list, i), parent);
}

// Here the section must be an object with named members, unlike the arrays that BuildWorld and
// BuildUi walk.
const LayoutBuilder::Json& LayoutBuilder::Member(const std::string& section, const std::string& key) const {
  const Json& s = file_.Object(Section(section), "/" + section);
  if (!s.contains(key)) file_.Fail("/" + section, "missing \"" + key + "\"");
  return s.at(key);
}

// Builds into the scene passed in, not the builder's own, and with no parent, so the result is a
// root there. It leaves the builder unchanged and can be called again for another instance.
engine::GameObject* LayoutBuilder::BuildTemplate(engine::Scene& scene, const std::string& section,
                                                 const std::string& key) const {
  const std::string base = "/" + section + "/" + key;
  return UiNode(scene, Member(section, key), Path(base), nullptr)->gameObject();
}

std::string LayoutBuilder::SpriteName(const std::string& section, const std::string& key) const {
  return file_.Sprite(Member(section, key), "/" + section + "/" + key);
}

std::string LayoutBuilder::Text(const std::string& section, const std::string& key) const {
  return file_.String(Member(section, key), "/" + section + "/" + key);
}

// The interface's counterpart of WorldNode. It takes the scene as an argument because
// BuildTemplate may aim at a different one, and it returns the rect so that callers can reach the
// new object.
engine::RectTransform* LayoutBuilder::UiNode(engine::Scene& scene, const Json& j, const Path& path,
                                             engine::Transform* parent) const {
  // The paths below are built only to name a fault.
  const auto at = [&path](const char* key) { return path() + "/" + key; };
  Allowed(
      file_, j, path,
      {"name", "anchorMin", "anchorMax", "pivot", "position", "size", "image", "text", "button", "children"});
  const Json* nameValue = Get(j, "name");
  if (nameValue == nullptr) file_.Fail(path(), "missing \"name\"");
  const std::string name(Str(file_, *nameValue, [&] { return at("name"); }));
  // The same rule as for world nodes, since interface objects are looked up by '/' paths as well.
  if (name.empty() || name.find('/') != std::string::npos) file_.Fail(at("name"), "not a valid object name");
  engine::RectTransform* r = engine::CreateUiObject(scene, name, parent);
  if (const Json* v = Get(j, "anchorMin")) r->SetAnchorMin(Vec2(file_, *v, [&] { return at("anchorMin"); }));
  if (const Json* v = Get(j, "anchorMax")) r->SetAnchorMax(Vec2(file_, *v, [&] { return at("anchorMax"); }));
  if (const Json* v = Get(j, "pivot")) r->SetPivot(Vec2(file_, *v, [&] { return at("pivot"); }));
  if (const Json* v = Get(j, "size")) r->SetSizeDelta(Vec2(file_, *v, [&] { return at("size"); }));
  if (const Json* v = Get(j, "position"))
    r->SetAnchoredPosition(Vec2(file_, *v, [&] { return at("position"); }));
  engine::GameObject* o = r->gameObject();
  if (const Json* v = Get(j, "image")) {
    const auto ip = [&] { return at("image"); };
    const Json& im = *v;
    Allowed(file_, im, ip, {"sprite", "color", "raycast", "preserveAspect", "fill"});
    auto* image = o->AddComponent<engine::Image>();
    if (const Json* e = Get(im, "sprite"))
      image->sprite = Sprite(file_, *e, [&] { return ip() + "/sprite"; });
    if (const Json* e = Get(im, "color")) image->color = Colour(file_, *e, [&] { return ip() + "/color"; });
    if (const Json* e = Get(im, "raycast"))
      image->raycastTarget = Bool(file_, *e, [&] { return ip() + "/raycast"; });
    if (const Json* e = Get(im, "preserveAspect"))
      image->preserveAspect = Bool(file_, *e, [&] { return ip() + "/preserveAspect"; });
    if (const Json* e = Get(im, "fill")) {
      const std::string_view method = Str(file_, *e, [&] { return ip() + "/fill"; });
      const auto parsed = FillMethodNamed(method);
      if (!parsed) file_.Fail(ip() + "/fill", "unknown fill method \"" + std::string(method) + "\"");
      // Only a known fill method turns the image into a filled one; without the key its type is
      // left alone.
      image->type = engine::Image::Type::Filled;
      image->fillMethod = *parsed;
    }
  }
  if (const Json* v = Get(j, "text")) {
    const auto tp = [&] { return at("text"); };
    const Json& tx = *v;
    Allowed(file_, tx, tp, {"value", "size", "color"});
    auto* text = o->AddComponent<engine::Text>();
    // A label lets touches through, so one lying over a button does not take the press from it.
    text->raycastTarget = false;
    if (const Json* e = Get(tx, "value")) text->text = Str(file_, *e, [&] { return tp() + "/value"; });
    if (const Json* e = Get(tx, "size")) text->fontSize = Number(file_, *e, [&] { return tp() + "/size"; });
    if (const Json* e = Get(tx, "color")) text->color = Colour(file_, *e, [&] { return tp() + "/color"; });
  }
  // "button": false does the same as no key at all, but a value that is no boolean is still a
  // fault.
  if (const Json* v = Get(j, "button"); v != nullptr && Bool(file_, *v, [&] { return at("button"); })) {
    // Looks for the Image that the "image" step above adds, so that step has to stay before this
    // one.
    if (o->GetComponent<engine::Image>() == nullptr) file_.Fail(at("button"), "a button needs an image");
    o->AddComponent<engine::Button>();
  }
  if (const Json* v = Get(j, "children")) {
    const Json& c = *v;
    if (!c.is_array()) file_.Fail(at("children"), "expected an array");
    const Path children(path, "children");
    // The same scene goes down with the new rect as parent, so a template's whole tree ends up in
    // one scene.
    for (std::size_t i = 0; i < c.size(); ++i) UiNode(scene, c[i], Path(children, i), r);
  }
  return r;
}

engine::GameObject* LayoutBuilder::BuildCamera() {
  // The camera sits at one fixed place in the file, so literal paths and the file's own readers do
  // here.
  const Json& c = Section("camera");
  file_.Object(c, "/camera");
  file_.Keys(c, "/camera", {"name", "position", "orthographicSize", "background", "boundary", "minZoom"});
  const std::string name = c.contains("name") ? file_.String(c["name"], "/camera/name") : "Main Camera";
  engine::GameObject* o = scene_.CreateGameObject(name);
  o->tag = engine::Camera::kMainCameraTag;
  const Vector2 p = c.contains("position") ? file_.Vec2(c["position"], "/camera/position") : Vector2{};
  // The layout gives x and y only; z is fixed at -10, away from the plane at 0 where world nodes
  // lie by default.
  o->transform()->SetLocalPosition({p.x, p.y, -10});
  auto* cam = o->AddComponent<engine::Camera>();
  if (c.contains("orthographicSize")) {
    cam->orthographicSize = file_.Number(c["orthographicSize"], "/camera/orthographicSize");
    if (cam->orthographicSize <= 0) file_.Fail("/camera/orthographicSize", "must be positive");
  }
  if (c.contains("background")) cam->backgroundColor = file_.Colour(c["background"], "/camera/background");
  auto* touch = o->AddComponent<engine::TouchCamera>();
  // Must follow the reading of orthographicSize: the view the camera starts with is also the
  // widest the player can zoom out to. Without that key it is the Camera's own default.
  touch->maxZoom = cam->orthographicSize;
  if (c.contains("minZoom")) touch->minZoom = file_.Number(c["minZoom"], "/camera/minZoom");
  // The boundary is the one part the camera cannot do without; the keys above fall back on
  // defaults.
  if (!c.contains("boundary")) file_.Fail("/camera", "missing \"boundary\"");
  const Json& b = file_.Object(c["boundary"], "/camera/boundary");
  file_.Keys(b, "/camera/boundary", {"min", "max"});
  if (!b.contains("min") || !b.contains("max")) file_.Fail("/camera/boundary", "needs \"min\" and \"max\"");
  const Vector2 lo = file_.Vec2(b["min"], "/camera/boundary/min");
  const Vector2 hi = file_.Vec2(b["max"], "/camera/boundary/max");
  // Equal edges fail too, so the width and height worked out below are above zero.
  if (hi.x <= lo.x || hi.y <= lo.y) file_.Fail("/camera/boundary", "max must lie above and right of min");
  // Stored as the lower corner and the extent: min (-5, -3) and max (5, 9) become {-5, -3, 10,
  // 12}.
  touch->boundary = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return o;
}

// The section takes no part in the search; it only tells the fault which part of the layout lacks
// the object.
engine::GameObject* LayoutBuilder::Require(const std::string& scenePath, const std::string& section) const {
  engine::GameObject* o = scene_.Find(scenePath);
  if (o == nullptr) file_.Fail("/" + section, "missing object \"" + scenePath + "\"");
  return o;
}

engine::GameObject* LayoutBuilder::Require(engine::Transform* from, const std::string& path,
                                           const std::string& section) const {
  // A null start is treated like a missing child, so callers can pass on a failed look-up and get
  // the same fault.
  engine::Transform* t = from != nullptr ? from->Find(path) : nullptr;
  if (t == nullptr) file_.Fail("/" + section, "missing object \"" + path + "\"");
  return t->gameObject();
}

}  // namespace brew
