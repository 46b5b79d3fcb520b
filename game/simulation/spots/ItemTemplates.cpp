/*
 * Reads the item looks from JSON, checks them, and registers with engine::Resources a builder for
 * each object name the content uses. LoadItemLooks fills the looks first, because the prefix
 * table, the type table and the default may only name a look that exists. RegisterItemTemplates
 * then picks each item's look through ItemLooks::For and stores a copy in the builder, which makes
 * the object with its children and components when it runs. Plants on plots take a separate path,
 * RegisterTreeTemplates, which uses no look from the file.
 */
#include "game/simulation/spots/ItemTemplates.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/nav/NavArea.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/simulation/services/ParticleSetup.h"
#include "game/simulation/shop/ItemSell.h"
#include "game/state/ContentFile.h"
#include "game/state/ContentLoader.h"

namespace brew {

namespace {

using Json = ContentFile::Json;

constexpr int kTreeOrder = 6;  // plants on a plot draw over the plot and under the people

engine::Vector2 PositiveSize(const ContentFile& f, const Json& j, const std::string& path) {
  const engine::Vector2 v = f.Vec2(j, path);
  if (v.x <= 0 || v.y <= 0) f.Fail(path, "a size must be positive");
  return v;
}

// A sprite child: its sprite, size and local position.
ItemDecoration ReadDecoration(const ContentFile& f, const Json& d, const std::string& p) {
  // Only the sprite is required; size and position keep the defaults of ItemDecoration when
  // absent. Shadow and water are read through here too.
  f.Keys(d, p, {"sprite", "size", "position"});
  ItemDecoration deco;
  deco.sprite = f.Sprite(f.Member(d, p, "sprite"), ContentFile::Child(p, "sprite"));
  if (d.contains("size")) deco.size = PositiveSize(f, d["size"], ContentFile::Child(p, "size"));
  if (d.contains("position")) deco.position = f.Vec2(d["position"], ContentFile::Child(p, "position"));
  return deco;
}

// A looping particle effect and the place of its child; a loop that emits nothing would show nothing.
ItemParticles ReadParticles(const ContentFile& f, const Json& j, const std::string& p) {
  ItemParticles out;
  // The position belongs to the child object and not to the particle look, so it is passed as an
  // extra key and read below.
  out.look = ReadParticleLook(f, j, p, {"position"});
  if (out.look.emissionRate <= 0)
    f.Fail(ContentFile::Child(p, "emissionRate"), "looping particles need a positive emissionRate");
  if (j.contains("position")) out.position = f.Vec2(j["position"], ContentFile::Child(p, "position"));
  return out;
}

// A child object showing a sprite under the item's object.
void AddSpriteChild(engine::Scene& scene, engine::GameObject* o, const char* name, const ItemDecoration& d,
                    int order) {
  engine::GameObject* child = scene.CreateGameObject(name, o->transform());
  // The position is local, so the child moves along with the item's object.
  child->transform()->SetLocalPosition(d.position);
  auto* sprite = child->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = d.sprite;
  sprite->size = d.size;
  sprite->sortingOrder = order;
}

// Only the size is required. Every other key that is absent leaves the default of ItemLook in
// place.
ItemLook ReadLook(const ContentFile& f, const Json& j, const std::string& path) {
  // This list has to stay in step with the keys read below.
  f.Keys(
      j, path,
      {"size", "pivot", "sortingOrder", "lights", "decorations", "shadow", "water", "particles", "obstacle"});
  ItemLook look;
  auto at = [&](const char* key) { return ContentFile::Child(path, key); };
  look.size = PositiveSize(f, f.Member(j, path, "size"), at("size"));
  if (j.contains("pivot")) {
    look.pivot = f.Vec2(j["pivot"], at("pivot"));
    // Both ends are valid, so a pivot may lie exactly on an edge or a corner of the picture.
    if (look.pivot.x < 0 || look.pivot.x > 1 || look.pivot.y < 0 || look.pivot.y > 1)
      f.Fail(at("pivot"), "a pivot lies from 0 to 1 on each side");
  }
  if (j.contains("sortingOrder")) look.sortingOrder = f.Int(j["sortingOrder"], at("sortingOrder"));
  if (j.contains("lights")) {
    if (!j["lights"].is_array()) f.Fail(at("lights"), "expected an array");
    for (std::size_t i = 0; i < j["lights"].size(); ++i) {
      // The index becomes part of the path, so an error points at the one light that caused it.
      const std::string p = ContentFile::Child(at("lights"), std::to_string(i));
      const Json& l = j["lights"][i];
      f.Keys(l, p, {"color", "intensity", "radius", "position"});
      ItemLight light;
      if (l.contains("color")) light.color = f.Colour(l["color"], ContentFile::Child(p, "color"));
      if (l.contains("intensity")) {
        light.intensity = f.Number(l["intensity"], ContentFile::Child(p, "intensity"));
        // Zero is allowed for the intensity, but not for the radius below.
        if (light.intensity < 0) f.Fail(ContentFile::Child(p, "intensity"), "must not be negative");
      }
      if (l.contains("radius")) {
        light.radius = f.Number(l["radius"], ContentFile::Child(p, "radius"));
        if (light.radius <= 0) f.Fail(ContentFile::Child(p, "radius"), "must be positive");
      }
      if (l.contains("position")) light.position = f.Vec2(l["position"], ContentFile::Child(p, "position"));
      look.lights.push_back(light);
    }
  }
  if (j.contains("decorations")) {
    if (!j["decorations"].is_array()) f.Fail(at("decorations"), "expected an array");
    for (std::size_t i = 0; i < j["decorations"].size(); ++i)
      look.decorations.push_back(
          ReadDecoration(f, j["decorations"][i], ContentFile::Child(at("decorations"), std::to_string(i))));
  }
  if (j.contains("shadow")) look.shadow = ReadDecoration(f, j["shadow"], at("shadow"));
  if (j.contains("water")) look.water = ReadDecoration(f, j["water"], at("water"));
  if (j.contains("particles")) look.particles = ReadParticles(f, j["particles"], at("particles"));
  if (j.contains("obstacle")) {
    const Json& o = j["obstacle"];
    // An obstacle comes in two forms. An object gives a footprint with its own size and offset,
    // and its presence alone makes the item an obstacle; a plain boolean makes the whole picture
    // size block the way, or nothing.
    if (o.is_object()) {
      // A footprint: the floor the object stands on, where the picture rises above it.
      f.Keys(o, at("obstacle"), {"offset", "size"});
      ItemDecoration box;
      box.size =
          PositiveSize(f, f.Member(o, at("obstacle"), "size"), ContentFile::Child(at("obstacle"), "size"));
      if (o.contains("offset"))
        box.position = f.Vec2(o["offset"], ContentFile::Child(at("obstacle"), "offset"));
      look.footprint = box;
      look.obstacle = true;
    } else {
      look.obstacle = f.Bool(o, at("obstacle"));
    }
  }
  return look;
}

// A table of names -> look names, every look name known.
void ReadNames(const ContentFile& f, const Json& j, const std::string& path, const ItemLooks& out,
               OrderedMap<std::string, std::string>& into) {
  for (const auto& [key, value] : f.Object(j, path).items()) {
    const std::string p = ContentFile::Child(path, key);
    const std::string look = f.String(value, p);
    // The looks must be complete before this runs, since a name not yet read would count as
    // unknown.
    if (!out.looks.ContainsKey(look)) f.Fail(p, "unknown look \"" + look + "\"");
    into.Set(std::string(key), look);
  }
}

}  // namespace

// The prefix must be the whole name or be followed by a digit: "Table" matches "Table" and
// "Table12" but not "TableCloth".
bool NameHasPrefix(const std::string& name, const std::string& prefix) {
  // A name shorter than the prefix compares unequal and leaves here, so the index below stays in
  // range.
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  // The cast is needed because isdigit is undefined for negative values, which a plain char
  // outside ASCII can have.
  return name.size() == prefix.size() || std::isdigit(static_cast<unsigned char>(name[prefix.size()])) != 0;
}

// The longest matching prefix wins, then the item's type, then the default. For "Table12" with the
// prefixes "Table" and "Table1" both match, and "Table1" is chosen whatever their order. The
// result refers into this object and lives no longer than it does.
const ItemLook& ItemLooks::For(const ItemData& item) const {
  const std::string* best = nullptr;
  // Starting from 0 with a strict comparison also means that an empty prefix is never chosen.
  std::size_t bestLength = 0;
  for (const auto& [prefix, look] : prefixes)
    if (prefix.size() > bestLength && NameHasPrefix(item.name, prefix)) {
      best = &look;
      bestLength = prefix.size();
    }
  if (best == nullptr) best = types.Find(std::string(EnumName(item.type)));
  if (best == nullptr) best = &fallback;
  // The loader has checked each of these names against the looks, so the lookup finds its entry.
  return looks.At(*best);
}

ItemLooks LoadItemLooks(const std::string& folder, SpriteNames sprites) {
  return LoadItemLooks(ContentFile(folder, "item_looks.json", std::move(sprites)));
}

ItemLooks LoadItemLooks(const ContentFile& f) {
  f.Keys(f.root, "", {"looks", "prefixes", "types", "default"});
  ItemLooks out;
  // Prefixes and types may be left out; then each item gets the default look.
  for (const char* key : {"looks", "default"})
    if (!f.root.contains(key)) f.Fail(ContentFile::Child("", key), "missing required key");
  // This comes before the name tables, which are checked against it.
  for (const auto& [name, value] : f.Object(f.root["looks"], "/looks").items())
    out.looks.Set(std::string(name), ReadLook(f, value, ContentFile::Child("/looks", name)));
  if (f.root.contains("prefixes")) ReadNames(f, f.root["prefixes"], "/prefixes", out, out.prefixes);
  if (f.root.contains("types")) {
    ReadNames(f, f.root["types"], "/types", out, out.types);
    // For looks types up by their enum name, so a misspelt key would never match and its items
    // would quietly get the default.
    for (const std::string& type : out.types.Keys())
      if (!ParseEnum<NameList::ItemType>(type))
        f.Fail(ContentFile::Child("/types", type), "unknown ItemType \"" + type + "\"");
  }
  out.fallback = f.String(f.root["default"], "/default");
  if (!out.looks.ContainsKey(out.fallback)) f.Fail("/default", "unknown look \"" + out.fallback + "\"");
  return out;
}

// Several items may share one object name. The first of them in the order of db.items settles the
// sprite, the look and whether it is a good; the later ones are skipped.
void RegisterItemTemplates(const ContentTables& db, const ItemLooks& looks) {
  std::set<std::string> done;
  for (const auto& [name, item] : db.items) {
    // The empty name is tested first, so it never enters the set.
    if (item.obj.empty() || !done.insert(item.obj).second) continue;
    // Only these two types get an ItemSell, the component ShopManager::CreateItem needs on the
    // object it makes.
    const bool good = item.type == NameList::ItemType::Product || item.type == NameList::ItemType::Ingredient;
    // Everything is captured by value because the builder outlives this call. The looks can be a
    // temporary, as in the overload at the end, and a reference to them would dangle.
    engine::Resources::Register(item.obj, [templateName = item.obj, sprite = item.image,
                                           look = looks.For(item), good](engine::Scene& scene) {
      engine::GameObject* o = scene.CreateGameObject(templateName);
      auto* renderer = o->AddComponent<engine::SpriteRenderer>();
      renderer->sprite = sprite;
      renderer->size = look.size;
      renderer->pivot = look.pivot;
      renderer->sortingOrder = look.sortingOrder;
      for (const ItemLight& l : look.lights) {
        engine::GameObject* child = scene.CreateGameObject("light", o->transform());
        child->transform()->SetLocalPosition(l.position);
        auto* light = child->AddComponent<engine::Light2D>();
        light->color = l.color;
        light->intensity = l.intensity;
        light->radius = l.radius;
      }
      // Draw order is relative to the picture: with a sortingOrder of 5 the shadow gets 4,
      // decorations and water 6, and particles 7.
      for (const ItemDecoration& d : look.decorations)
        AddSpriteChild(scene, o, "decoration", d, look.sortingOrder + 1);
      if (look.shadow) AddSpriteChild(scene, o, "shadow", *look.shadow, look.sortingOrder - 1);
      if (look.water) AddSpriteChild(scene, o, "water", *look.water, look.sortingOrder + 1);
      if (look.particles) {
        const ItemParticles& spec = *look.particles;
        engine::GameObject* child = scene.CreateGameObject("particles", o->transform());
        child->transform()->SetLocalPosition(spec.position);
        auto* bubbles = child->AddComponent<engine::ParticleSystem>();
        SetUpParticles(*bubbles, spec.look);
        // Set after SetUpParticles, so the effect loops whatever that call has put there.
        bubbles->loop = true;
        bubbles->sortingOrder = look.sortingOrder + 2;
      }
      if (good) o->AddComponent<ItemSell>();
      if (look.obstacle) {
        auto* obstacle = o->AddComponent<engine::NavObstacle>();
        // Without a footprint the obstacle covers the full picture size and keeps its default
        // offset.
        obstacle->size = look.footprint ? look.footprint->size : look.size;
        if (look.footprint) obstacle->offset = look.footprint->position;
      }
      return o;
    });
  }
  RegisterTreeTemplates(db);
}

// Only TreeData items that name a tree take part, and items sharing a tree register it once. The
// set is separate from the one for item objects, as these are templates of their own.
void RegisterTreeTemplates(const ContentTables& db) {
  std::set<std::string> done;
  for (const auto& [name, item] : db.items) {
    const auto* kind = dynamic_cast<const TreeData*>(&item);
    if (kind == nullptr || kind->tree.empty() || !done.insert(kind->tree).second) continue;
    engine::Resources::Register(kind->tree, [templateName = kind->tree](engine::Scene& scene) {
      // The plant's picture (the sprite named as the template) over a stem; the origin is the foot,
      // so that it grows up from the soil.
      engine::GameObject* o = scene.CreateGameObject(templateName);
      // The stem draws at 6 and the plant at 7, so the picture covers the top of the stem.
      AddSpriteChild(scene, o, "stem", ItemDecoration{"sprout", {0.45F, 0.45F}, {0, 0.05F}}, kTreeOrder);
      AddSpriteChild(scene, o, "plant", ItemDecoration{templateName, {0.75F, 0.75F}, {0, 0.35F}},
                     kTreeOrder + 1);
      return o;
    });
  }
}

// Reads the looks from the content folder on each call and drops them afterwards; the builders
// keep their own copies.
void RegisterItemTemplates(const ContentTables& db) {
  RegisterItemTemplates(db, LoadItemLooks(ContentFolder()));
}

}  // namespace brew
