#pragma once
// The object templates of the items (ItemData.obj): an object showing the item's picture at the size
// of its kind of look (content/item_looks.json). Floors carry a light and walls a decoration, which
// their spots switch off while a new look fades in.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/state/Database.h"
#include "game/state/OrderedMap.h"
#include "game/state/ParticleLook.h"

namespace brew {

class ContentFile;

struct ItemLight {
  engine::Color color;
  float intensity = 1;
  float radius = 1;
  engine::Vector2 position;
};

struct ItemDecoration {
  std::string sprite;
  engine::Vector2 size{1, 1};
  engine::Vector2 position;
};

// A particle effect under an item's object, a child named "particles" (the pot's bubbles), looping.
struct ItemParticles {
  ParticleLook look;
  engine::Vector2 position;  // of the child
};

struct ItemLook {
  engine::Vector2 size{1, 1};
  // The point of the picture (0..1 from its lower-left) at the object's position: a tall piece of
  // furniture stands on its spot by its foot.
  engine::Vector2 pivot{0.5F, 0.5F};
  int sortingOrder = 0;
  std::vector<ItemLight> lights;            // children named "light"
  std::vector<ItemDecoration> decorations;  // children named "decoration"
  // The shadow under a good, a child named "shadow" (a good in a hand hides it); none when absent.
  std::optional<ItemDecoration> shadow;
  // The pot's liquid, a child named "water", drawn over the object; none when absent.
  std::optional<ItemDecoration> water;
  std::optional<ItemParticles> particles;
  // Walkers go around the placed object: a walk-grid obstacle of the look's size, or of the
  // footprint's box (offset and size in the object's space) when one is given.
  bool obstacle = false;
  std::optional<ItemDecoration> footprint;  // its sprite unused
};

struct ItemLooks {
  OrderedMap<std::string, ItemLook> looks;
  // Item name prefix -> look name. A prefix matches the name itself and the name followed by a
  // digit ("wall" matches "wall1" and "wall", not "wallpaper"); the longest match wins.
  OrderedMap<std::string, std::string> prefixes;
  // ItemType value name -> look name, for items that no prefix matches.
  OrderedMap<std::string, std::string> types;
  std::string fallback;  // the look of every other item

  // The look of an item.
  [[nodiscard]] const ItemLook& For(const ItemData& item) const;
};

// Whether prefix matches name in the sense of ItemLooks::prefixes.
bool NameHasPrefix(const std::string& name, const std::string& prefix);

// Reads and validates folder/item_looks.json; a fault throws ContentError naming the file and path.
// Sprite names are checked against sprites when given, else against folder/sprites.json.
ItemLooks LoadItemLooks(const std::string& folder,
                        std::shared_ptr<const std::set<std::string>> sprites = nullptr);
// The same from item_looks.json read already.
ItemLooks LoadItemLooks(const ContentFile& file);

// Registers with engine::Resources one template per distinct `obj` name of the items (the first item
// naming it gives its picture). Items without `obj` get none. Goods (products and ingredients) carry
// an ItemSell, so that they can stand on a shop table and go into a customer's hand.
void RegisterItemTemplates(const ContentTables& db, const ItemLooks& looks);
// Registers the grown-plant template (`tree`) of every plant kind: a stem with the sprite of the
// template's name.
// RegisterItemTemplates does this too.
void RegisterTreeTemplates(const ContentTables& db);
// RegisterItemTemplates with the looks of the content folder.
void RegisterItemTemplates(const ContentTables& db);

}  // namespace brew
