/*
 * Loads the game's JSON tables into one ContentTables and throws at a fault, so that code using
 * the tables can rely on the rules checked here. A loader takes its file's document from the
 * ContentReadAhead, wraps it in a Doc, reads the objects through Rec and stores the results in the
 * table set. Loaders look up what earlier ones stored, so their order matters: items, plants,
 * recipes, then the catalog, with customers before the gem table. LoadContent spreads the steps
 * over two threads that fill separate Parts, then rethrows the fault earliest in the loading order
 * or merges the Parts.
 */
#include "game/state/ContentLoader.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/SoundBook.h"
#include "game/state/ContentFile.h"
#include "game/state/ContentReadAhead.h"
#include "game/state/PotionColour.h"
#include "game/state/SaveData.h"
#include "game/state/ThaiText.h"

namespace brew {

namespace fs = std::filesystem;
using Json = ContentFile::Json;

// The first source that applies wins. A non-empty environment variable is taken without looking
// whether the folder exists, so a wrong one shows up later as a file that cannot be opened. The
// folder built in at compile time counts only if it exists on this machine; after it comes
// "content" beside the executable, then "content" under the working directory.
std::string ContentFolder() {
  if (const char* env = std::getenv("BREWHOLLOW_CONTENT"); env != nullptr && *env != '\0') return env;
  std::error_code ec;
  if (fs::is_directory(BREWHOLLOW_CONTENT_DIR, ec)) return BREWHOLLOW_CONTENT_DIR;
  // read_symlink sets ec anew, so the test below speaks of this call and not of the is_directory
  // call above. Where /proc is absent it fails without throwing and the relative folder is used.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return (exe.parent_path() / "content").string();
  return "content";
}

namespace {

// These strings serve both as the member keys in the JSON files and as the selectors for
// InLanguage and ByLanguage, so a language added here must be known to those and to the allowed
// key lists below.
constexpr const char* kLanguages[] = {"TH", "EN", "ES", "FR"};

// The first play's tutorial: it grows the first plant kind, which must be this one, and buys the first
// four catalog entries: three shop tables, one for each herb of its harvest, then a greenhouse plot.
// Its three customers each buy one herb, and those three sales must reach what it then spends.
constexpr const char* kTutorialPlant = "herb1";
// With 3 tables, LoadCatalog wants entries 0, 1 and 2 of the buying order to be shop tables and
// entry 3 to be the plot.
constexpr int kTutorialTables = 3;
constexpr int kTutorialSales = 3;
// LoadCashier compares this with kTutorialSales times the first plant's price: a price of 9 gives
// 27 and is refused, 10 gives 30 and passes.
constexpr int kTutorialTakings = 30;
// The customer kinds in the shop from the start; every other kind joins by the gem table.
constexpr const char* kStartingCustomers[] = {"c1", "c2", "c3", "c4", "c5"};
// The item a greenhouse plot spot takes.
constexpr const char* kPlotItem = "plot1";
// The spots of the apothecary and the greenhouse that the loop of the game needs filled, in time.
constexpr const char* kNeededSpots[] = {"PotSpot", "BottleSpot", "PotionTableSpot1", "PotionTableSpot2",
                                        "PlantSpot1"};
// The decorations that change the music when they are placed.
constexpr const char* kMusicDecorations[] = {"weird_lantern2", "wall6", "wall7"};
// The recipe levels the new-recipes box celebrates, one picture each.
constexpr int kRecipeBoxLevels[] = {14, 22, 28, 34, 40, 48};
// The themes the theme music knows.
constexpr std::size_t kThemes = 8;

// Searching backwards from position 0 can match at the start alone, so the rest of s is not
// scanned. A string equal to the prefix counts as well.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Works on single bytes without the locale, so the bytes of UTF-8 letters outside ASCII, such as
// Thai or accented ones, come back unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text holds part, ASCII letters compared without their case (and every other byte as it is).
bool ContainsAsciiCaseless(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  // An empty part is found at once at position 0, even in an empty text, because k already equals
  // its size of 0.
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
    std::size_t k = 0;
    while (k < part.size() && AsciiLower(text[at + k]) == AsciiLower(part[k])) ++k;
    if (k == part.size()) return true;
  }
  return false;
}

// The spots of the scene that the content may name: each a scene object tagged "UpgradedSpot".
bool IsSpotName(const std::string& name) {
  // Built on the first call and kept for the rest of the run. A spot added to the scene must be
  // added here too, or the catalog, themes and new-game files that name it are refused.
  static const std::set<std::string> kSpots = [] {
    std::set<std::string> s = {"Counter",          "DoorSpot",        "FloorSpot", "WallSpot",
                               "PotSpot",          "BottleSpot",      "ChestSpot", "PoundSpot",
                               "PotionTableSpot1", "PotionTableSpot2"};
    // The numbers start at 1 and include the upper bound: "TableSpot12" is a spot, "TableSpot0"
    // and "TableSpot13" are not. The bare "TableSpot" is not one either, which is why LoadThemes
    // allows it separately.
    for (int i = 1; i <= 12; ++i) s.insert("TableSpot" + std::to_string(i));
    for (int i = 1; i <= 10; ++i) s.insert("PlantSpot" + std::to_string(i));
    for (int i = 1; i <= 16; ++i) s.insert("Spot" + std::to_string(i));
    return s;
  }();
  return kSpots.count(name) != 0;
}

// Checks the spots and that each has an item name, but not that the item exists, since no item
// table is at hand here. LoadNewGame adds that check; LoadNewGameLayout returns the layout without
// it.
OrderedMap<std::string, std::string> ReadNewGameLayout(const ContentFile& doc) {
  OrderedMap<std::string, std::string> layout;
  for (const auto& [spotText, value] : doc.Object(doc.root, "").items()) {
    const std::string spot(spotText);
    const std::string path = ContentFile::Child("", spot);
    if (!IsSpotName(spot)) doc.Fail(path, "unknown spot \"" + spot + "\"");
    const std::string item = doc.String(value, path);
    if (item.empty()) doc.Fail(path, "a spot of the new game needs an item");
    layout.Set(spot, item);
  }
  return layout;
}

// One content file, with the enumerations of the game's tables.
class Doc : public ContentFile {
 public:
  // Reads the file from the folder itself. The checks that find a fault in a file whose document
  // is already gone use this form to name it.
  Doc(const std::string& folder, const std::string& file, SpriteNames sprites)
      : ContentFile(folder, file, std::move(sprites)) {}
  // Takes over a document that was read ahead, which is how the loaders open their files.
  Doc(engine::ContentDocument document, const std::string& folder, SpriteNames sprites)
      : ContentFile(std::move(document), folder, std::move(sprites)) {}

  template <class E>
  E Enum(const Json& j, const std::string& path, const char* enumName) const {
    // The text is matched against the enumeration's own names, and a miss lists all of them in the
    // message, so the author of the content sees the valid choices.
    const std::string s = String(j, path);
    if (auto v = ParseEnum<E>(s)) return *v;
    std::string names;
    for (auto n : EnumNames<E>()) names += (names.empty() ? "" : ", ") + std::string(n);
    Fail(path, "unknown " + std::string(enumName) + " \"" + s + "\" (one of " + names + ")");
  }
};

// Declared ahead of Rec because Rec::Item calls it; its body follows the class.
const ItemData& ItemRef(const Doc& doc, const ContentTables& t, const Json& j, const std::string& path);

// A record: an object whose keys are all among the allowed ones. A value read that is as it should be is
// taken as it stands; only a fault builds the path that names it.
class Rec {
 public:
  // j_ is declared before path_ and so is initialised first: doc.Object still sees the path before
  // it is moved into path_. Reordering the fields would hand it a moved-from string.
  Rec(const Doc& doc, const Json& j, std::string path, std::initializer_list<std::string_view> allowed)
      : doc_(doc), j_(doc.Object(j, path)), path_(std::move(path)) {
    if (!Allowed(allowed)) doc_.Keys(j_, path_, allowed);
  }
  // The record under the member key of the object at base, whose path is built only for a fault.
  Rec(const Doc& doc, const Json& j, const std::string& base, std::string_view key,
      std::initializer_list<std::string_view> allowed)
      : doc_(doc),
        j_(j.is_object() ? j : doc.Object(j, ContentFile::Child(base, key))),
        base_(&base),
        name_(key) {
    // The quick test comes first and builds nothing; doc_.Keys gets the path when a key is not
    // allowed. This form keeps the address of base and a view of key, so the caller must keep both
    // strings alive as long as the record.
    if (!Allowed(allowed)) doc_.Keys(j_, path(), allowed);
  }

  // The record's path: given, its parent's with its key, or its base's with its key.
  [[nodiscard]] std::string path() const {
    // Put together from the outside in by asking the parent first. For an entry "x" at base
    // "/catalog", the record gives "/catalog/x", its description under "EN" gives "/catalog/x/EN",
    // and At("name") on that gives "/catalog/x/EN/name".
    if (parent_ != nullptr) return parent_->At(key_);
    if (base_ != nullptr) return ContentFile::Child(*base_, name_);
    return path_;
  }

  [[nodiscard]] bool Has(const char* key) const { return Get(key) != nullptr; }
  [[nodiscard]] std::string At(const char* key) const { return ContentFile::Child(path(), key); }
  // A missing key is passed to doc_.Member together with the record's path, so the fault can say
  // where the key was expected.
  const Json& Required(const char* key) const {
    const Json* v = Get(key);
    return v != nullptr ? *v : doc_.Member(j_, path(), key);
  }
  // The fallback stands in for a missing key alone. A value of the wrong type is still a fault,
  // and an empty string that is given stays empty.
  [[nodiscard]] std::string Str(const char* key, const std::string& fallback = "") const {
    const Json* v = Get(key);
    return v != nullptr ? String(*v, key) : fallback;
  }
  [[nodiscard]] std::string ReqStr(const char* key) const { return String(Required(key), key); }
  [[nodiscard]] int Int(const char* key, int fallback) const {
    const Json* v = Get(key);
    return v != nullptr ? Int(*v, key) : fallback;
  }
  [[nodiscard]] int ReqInt(const char* key) const { return Int(Required(key), key); }
  // An int that must not be below 0.
  [[nodiscard]] int NonNegative(const char* key, int value, const char* what) const {
    // Takes a value already read rather than reading it, so it serves optional numbers with a
    // default and required ones alike; key is needed just to name the fault.
    if (value < 0) doc_.Fail(At(key), std::string(what) + " must not be negative");
    return value;
  }
  // A missing key means no sprite and gives "". A name that is empty or has art is returned
  // without building a path; anything else goes to doc_.Sprite, which repeats the test with the
  // path and refuses it.
  [[nodiscard]] std::string Sprite(const char* key) const {
    const Json* v = Get(key);
    if (v == nullptr) return "";
    if (v->is_string()) {
      std::string name(v->str());
      if (name.empty() || doc_.HasArt(name)) return name;
    }
    return doc_.Sprite(*v, At(key));
  }
  // The item that the member key names, which must be given.
  [[nodiscard]] const ItemData& Item(const ContentTables& t, const char* key) const {
    // Returns a reference into t.items, so LoadItems must have run. A name not found here is
    // looked up again by ItemRef, whose purpose at that point is to fail with the full path.
    const Json& v = Required(key);
    if (v.is_string())
      if (const ItemData* item = t.items.Find(std::string(v.str()))) return *item;
    return ItemRef(doc_, t, v, At(key));
  }
  [[nodiscard]] bool Bool(const char* key, bool fallback) const {
    const Json* v = Get(key);
    if (v == nullptr) return fallback;
    return v->is_boolean() ? v->get<bool>() : doc_.Bool(*v, At(key));
  }
  template <class E>
  E Enum(const char* key, E fallback, const char* enumName) const {
    const Json* v = Get(key);
    return v != nullptr ? Enum<E>(*v, key, enumName) : fallback;
  }
  template <class E>
  E ReqEnum(const char* key, const char* enumName) const {
    return Enum<E>(Required(key), key, enumName);
  }
  // A description {name, desc}; empty when the key is missing and not required.
  [[nodiscard]] DescriptionData Desc(const char* key, bool required = false) const {
    // A description that is given needs both "name" and "desc", though either may be an empty
    // string; the callers decide which of them must have text.
    const Json* v = Get(key);
    if (v == nullptr) {
      if (required) doc_.Fail(At(key), "missing required key");
      return {};
    }
    // The nested record points back at this one for its path, which works because it does not
    // outlive this call.
    const Rec d(*this, *v, key, {"name", "desc"});
    return {d.ReqStr("name"), d.ReqStr("desc")};
  }
  template <class R>
  void Descriptions(R& r, bool required = false) const {
    // R is any record type with the four members TH, EN, ES and FR. Languages that are missing and
    // not required end up with empty texts.
    r.TH = Desc("TH", required);
    r.EN = Desc("EN", required);
    r.ES = Desc("ES", required);
    r.FR = Desc("FR", required);
  }
  // Every language given has a title.
  template <class R>
  void Titled(const R& r) const {
    // Reads the titles from r and not from the JSON, so Descriptions must have filled r before. A
    // language that the file leaves out is passed over.
    for (const char* lang : kLanguages)
      if (Has(lang) && InLanguage(r, lang).name.empty())
        doc_.Fail(ContentFile::Child(At(lang), "name"), "a title must not be empty");
  }
  // The Thai texts, when given, are spelt as Thai.
  template <class R>
  void ThaiSpelt(const R& r) const {
    if (!Has("TH")) return;
    // Title and text are joined by a space and checked in one go, so a fault is reported at "TH"
    // as a whole and not at one of its two members.
    const std::string fault = ThaiTextFault(r.TH.name + " " + r.TH.desc);
    if (!fault.empty()) doc_.Fail(At("TH"), fault);
  }

 private:
  // The record under the member key of parent.
  Rec(const Rec& parent, const Json& j, const char* key, std::initializer_list<std::string_view> allowed)
      : doc_(parent.doc_),
        j_(j.is_object() ? j : doc_.Object(j, parent.At(key))),
        parent_(&parent),
        key_(key) {
    if (!Allowed(allowed)) doc_.Keys(j_, path(), allowed);
  }

  // Says whether there is a stray key but not which one; the constructors leave the naming to
  // doc_.Keys.
  [[nodiscard]] bool Allowed(std::initializer_list<std::string_view> allowed) const {
    for (const auto& member : j_.items())
      if (!engine::KeyAmong(member.key, allowed)) return false;
    return true;
  }

  [[nodiscard]] const Json* Get(const char* key) const { return j_.Find(key); }

  // The path is built by At only when the value is no string, which keeps the common case free of
  // path building.
  [[nodiscard]] std::string String(const Json& v, const char* key) const {
    return v.is_string() ? std::string(v.str()) : doc_.String(v, At(key));
  }

  // A whole number that fits an int is taken as it stands; any other value is read (and refused) by the
  // document, which names it.
  [[nodiscard]] int Int(const Json& v, const char* key) const {
    // The range is tested at 64 bits before the cast. For example, 3000000000 is above INT_MAX
    // (2147483647), so it falls through to doc_.Int instead of being cut down to a negative int.
    if (v.is_number_unsigned()) {
      const auto n = v.get<std::uint64_t>();
      if (n <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(n);
    } else if (v.is_number_integer()) {
      const auto n = v.get<std::int64_t>();
      if (n >= INT_MIN && n <= INT_MAX) return static_cast<int>(n);
    }
    return doc_.Int(v, At(key));
  }

  template <class E>
  E Enum(const Json& v, const char* key, const char* enumName) const {
    if (v.is_string())
      if (auto e = ParseEnum<E>(v.str())) return *e;
    // Reached for a value that is no string and for a name the enumeration does not know; the
    // document reads it again and words the fault.
    return doc_.template Enum<E>(v, At(key), enumName);
  }

  // The record owns neither the document nor the JSON value, so it must be gone before the
  // document is moved or dropped.
  const Doc& doc_;
  const Json& j_;
  // Used when the record was made with a finished path; parent_ and base_ are then both null.
  std::string path_;
  // Set together with key_ for a record nested in another. path() asks for this pair first.
  const Rec* parent_ = nullptr;
  const char* key_ = nullptr;
  // Set together with name_ for a record under a base path. It points at the caller's string, so a
  // temporary must not be passed as the base.
  const std::string* base_ = nullptr;
  std::string_view name_;
};

// The reference returned points into the table set's items and is good for as long as those stay
// in place.
const ItemData& ItemRef(const Doc& doc, const ContentTables& t, const Json& j, const std::string& path) {
  const std::string name = doc.String(j, path);
  const ItemData* item = t.items.Find(name);
  // Fail throws, so item is not null at the return below.
  if (item == nullptr) doc.Fail(path, "unknown item \"" + name + "\"");
  return *item;
}

// The types whose price must be above 0 and which need a template for the shop table. LoadCashier
// tests the same two types when it compares coins with the register caps.
bool IsGood(NameList::ItemType type) {
  return type == NameList::ItemType::Product || type == NameList::ItemType::Ingredient;
}

// Must run before the steps that look items up by name: plants, recipes, the catalog, themes, the
// cashier and the new game.
void LoadItems(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
               ContentTables& t) {
  // Not const, so that Drop can move it away at the end. The records made in the loop refer to it
  // and have ended by then.
  Doc doc(ahead.Take("items.json"), folder, sprites);
  // A named string because Rec keeps the address of its base path; a literal passed there would
  // become a temporary that dies before the record is used.
  const std::string top;
  for (const auto& [keyText, value] : doc.Object(doc.root, "").items()) {
    // Copied into a string that outlives the record, which holds a view of it.
    const std::string key(keyText);
    const Rec r(
        doc, value, top, key,
        {"image", "type", "TH", "EN", "ES", "FR", "price", "value", "valueType", "addValue", "obj", "tree"});
    std::shared_ptr<ItemData> item;
    // The presence of "tree" decides the object's type: a plant kind becomes a TreeData,
    // everything else a plain ItemData. LoadTrees later relies on this difference.
    if (r.Has("tree")) {
      auto tree = std::make_shared<TreeData>();
      // The grown plant's template draws the sprite of its own name.
      tree->tree = r.Sprite("tree");
      item = tree;
    } else {
      item = std::make_shared<ItemData>();
    }
    item->name = key;
    item->image = r.Sprite("image");
    // An item without a type is a decoration and so escapes the rules for goods below.
    item->type = r.Enum("type", NameList::ItemType::Decoration, "ItemType");
    r.Descriptions(*item);
    r.Titled(*item);
    r.ThaiSpelt(*item);
    // A missing price counts as 1, so a good that leaves it out passes the next check; an explicit
    // 0 does not.
    item->price = r.NonNegative("price", r.Int("price", 1), "a price");
    // What a customer pays for a good: at 0 the good would go for nothing.
    if (IsGood(item->type) && item->price == 0) doc.Fail(r.At("price"), "a good needs a price above 0");
    // Unlike the price and the growth weight, this number may be negative.
    item->value = r.Int("value", 1);
    item->valueType = r.Enum("valueType", NameList::ValueType::Fame, "ValueType");
    item->addValue = r.NonNegative("addValue", r.Int("addValue", 1), "a growth weight");
    item->obj = r.Str("obj");
    // A good stands on a shop table as an instance of its template.
    if (IsGood(item->type) && item->obj.empty())
      doc.Fail(r.At("obj"), "a good needs an object template to stand on a table");
    // Stored through the shared pointer, so a TreeData stays a TreeData behind its ItemData base
    // and can be found again by a dynamic cast.
    t.items.SetShared(key, item);
  }
  // Freed off this thread: the tables that come next wait for it.
  ahead.Drop(std::move(doc));
}

// Needs the items. The order of the list is kept, because the first plant kind is the one the
// tutorial grows and whose price LoadCashier checks.
void LoadTrees(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
               ContentTables& t) {
  const Doc doc(ahead.Take("trees.json"), folder, sprites);
  // An empty list is refused here, which is what lets front() be called below and in LoadCashier
  // without a test.
  const Json& list = doc.Array(doc.root, "");
  if (list.empty()) doc.Fail("", "the plant list is empty");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string path = ContentFile::Child("", i);
    const ItemData& item = ItemRef(doc, t, list[i], path);
    // The cast gives null for an item that LoadItems made without "tree", and that null is the
    // test for not being a plant kind.
    auto tree =
        std::dynamic_pointer_cast<const TreeData>(std::shared_ptr<const ItemData>(t.items.Share(item.name)));
    if (!tree) doc.Fail(path, "item \"" + item.name + "\" is not a plant kind (it has no \"tree\")");
    t.tree.push_back(std::move(tree));
  }
  if (t.tree.front()->name != kTutorialPlant)
    doc.Fail(ContentFile::Child("", std::size_t{0}),
             std::string("the first plant kind must be \"") + kTutorialPlant + "\": the tutorial grows it");
}

// Needs the items for the potions and the plant kinds for the ingredients. The recipes keep the
// order of the file.
void LoadRecipes(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
                 ContentTables& t) {
  Doc doc(ahead.Take("recipes.json"), folder, sprites);
  const std::string top;
  for (const auto& [key, value] : doc.Object(doc.root, "").items()) {
    const Rec r(doc, value, top, key, {"potionName", "ingredients", "time"});
    RecipeData recipe;
    recipe.name = key;
    recipe.potionName = r.Str("potionName");
    // A recipe that names no potion, or an empty one, brews the potion that carries the recipe's
    // own key.
    if (recipe.potionName.empty()) recipe.potionName = key;
    // The fault points at "potionName" when the file gives it; otherwise the key itself is the
    // potion's name, so the record is named.
    if (!t.items.ContainsKey(recipe.potionName))
      doc.Fail(r.Has("potionName") ? r.At("potionName") : r.path(),
               "the potion \"" + recipe.potionName + "\" is not an item");
    const Json& given = r.Required("ingredients");
    // Array is called only for a value that is no array, so the path string is not built in the
    // usual case.
    const Json& ingredients = given.is_array() ? given : doc.Array(given, r.At("ingredients"));
    if (ingredients.size() != 2) doc.Fail(r.At("ingredients"), "a recipe takes exactly two ingredients");
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
      // The ingredient's path is built only for a fault.
      const auto at = [&] { return ContentFile::Child(r.At("ingredients"), i); };
      const Json& v = ingredients[i];
      // Stays null for a value that is no string as well as for an unknown name; ItemRef below
      // then tells the two faults apart.
      const ItemData* known = v.is_string() ? t.items.Find(std::string(v.str())) : nullptr;
      // Both branches give a reference to an item in the table, so name refers to the stored
      // string without a copy, and at() builds its path only when the lookup failed.
      const std::string& name = (known != nullptr ? *known : ItemRef(doc, t, v, at())).name;
      // Being an item is not enough: the ingredient must be among the plant kinds of trees.json,
      // or the player could never harvest it.
      const bool grows =
          std::any_of(t.tree.begin(), t.tree.end(), [&](const auto& k) { return k->name == name; });
      if (!grows) doc.Fail(at(), "the ingredient \"" + name + "\" grows on no plot");
      recipe.ingredients.push_back(name);
    }
    // A recipe without a time takes 60, so the check below meets zero and negative values that the
    // file gives.
    recipe.time = r.Int("time", 60);
    if (recipe.time <= 0) doc.Fail(r.At("time"), "the brewing time must be positive");
    // The pot lights up in the colour its name says; a name that says none falls back to green, so a
    // potion meant to be green must say so.
    if (PotionColourWord(recipe.potionName) == kPotionFallbackColour &&
        recipe.potionName.find(kPotionFallbackColour) == std::string::npos)
      doc.Fail(
          r.Has("potionName") ? r.At("potionName") : r.path(),
          "the potion \"" + recipe.potionName + "\" carries no colour word (the pot falls back to green)");
    // The number of recipes collected here is the upper limit for what the catalog's entries may
    // teach.
    t.recipe.push_back(std::move(recipe));
  }
  if (t.recipe.size() < 3) doc.Fail("", "at least three recipes are needed");
  ahead.Drop(std::move(doc));
}

// Every potion is brewed by a recipe, and each of its titles says the colour the pot brews it in.
void CheckPotions(const std::string& folder, const SpriteNames& sprites, const ContentTables& t) {
  // Opened at the first fault and not before: LoadItems has dropped its document by now, so
  // items.json is read a second time just to name the place.
  std::optional<Doc> doc;
  auto fail = [&](const std::string& path, const std::string& why) {
    if (!doc) doc.emplace(folder, "items.json", sprites);
    doc->Fail(path, why);
  };
  // First direction: each item of type Product must be the potion of at least one recipe. Several
  // recipes may brew the same potion.
  for (const auto& [name, item] : t.items) {
    if (item.type != NameList::ItemType::Product) continue;
    const bool brewed = std::any_of(t.recipe.begin(), t.recipe.end(), [&potion = name](const RecipeData& r) {
      return r.PotionName() == potion;
    });
    if (!brewed) fail(ContentFile::Child("", name), "a potion that no recipe brews");
  }
  for (const RecipeData& r : t.recipe) {
    // The lookup cannot miss, since LoadRecipes refused recipes whose potion is not an item.
    const ItemData& potion = t.items.At(r.PotionName());
    const std::string word = PotionColourWord(potion.name);
    for (const char* lang : kLanguages) {
      const std::string& title = InLanguage(potion, lang).name;
      const std::string said(PotionColourInTitle(word, lang));
      // An empty title means that the item leaves the language out, because LoadItems refuses an
      // empty title in a language it gives. The search ignores the case of ASCII letters, so a
      // capital at the start of a title does not matter.
      if (!title.empty() && !ContainsAsciiCaseless(title, said))
        fail(ContentFile::Child(ContentFile::Child(ContentFile::Child("", potion.name), lang), "name"),
             "the title \"" + title + "\" does not say " + word + " (\"" + said + "\")");
    }
  }
}

// Reads the entries one by one, then the buying order, and then checks rules that need both: the
// tutorial's purchases, the gem thresholds, the money and the things that must be on sale. Items
// and recipes must be loaded before.
void LoadCatalog(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
                 ContentTables& t) {
  using UT = NameList::UnlockType;
  Doc doc(ahead.Take("catalog.json"), folder, sprites);
  const Rec top(doc, doc.root, "", {"catalog", "unlock"});
  // Kept in a named string because the entries' records below point at it as their base path.
  const std::string cPath = top.At("catalog");
  for (const auto& [keyText, value] : doc.Object(top.Required("catalog"), cPath).items()) {
    const std::string key(keyText);
    const Rec r(doc, value, cPath, key,
                {"upgradeType", "item", "image", "TH", "EN", "ES", "FR", "coin", "gem", "spotName",
                 "gemReward", "levelReward", "camera", "scanPathFinding"});
    UnlockData u;
    u.name = key;
    u.upgradeType = r.ReqEnum<UT>("upgradeType", "UnlockType");
    // Entries of these two types need no item whose texts could be shown, so they must bring a
    // title and a description of their own in all four languages; the other types may leave them
    // out.
    const bool ownLook = u.upgradeType == UT::Cashier || u.upgradeType == UT::Theme;
    const std::string itemName = r.Str("item");
    if (!itemName.empty())
      u.item = t.items.Share(r.Item(t, "item").name);
    else if (!ownLook)
      doc.Fail(r.At("item"),
               std::string("a ") + std::string(EnumName(u.upgradeType)) + " entry needs an item");
    u.image = r.Sprite("image");
    r.Descriptions(u, ownLook);
    u.coin = r.NonNegative("coin", r.ReqInt("coin"), "a price");
    u.gem = r.NonNegative("gem", r.ReqInt("gem"), "a gem threshold");
    u.spotName = r.Str("spotName");
    // The types whose item is put on a named spot. Each of them needs a spot from IsSpotName and
    // an item with a template.
    const bool placesItem = u.upgradeType == UT::Decoration || u.upgradeType == UT::Meth ||
                            u.upgradeType == UT::Storage || u.upgradeType == UT::Plant;
    if (placesItem && u.spotName.empty())
      doc.Fail(r.At("spotName"),
               std::string("a ") + std::string(EnumName(u.upgradeType)) + " entry needs a spot");
    // The bought object stands on the spot as an instance of its item's template.
    if (placesItem && u.item && u.item->obj.empty())
      doc.Fail(r.At("item"), "the item \"" + u.item->name + "\" has no object template to place");
    if (placesItem && !IsSpotName(u.spotName))
      doc.Fail(r.At("spotName"), "unknown spot \"" + u.spotName + "\"");
    // u.item is not null here: placesItem leaves out Cashier and Theme, and an entry of another
    // type without an item was refused above.
    if (placesItem && StartsWith(u.spotName, "TableSpot") && u.item->type != NameList::ItemType::Table)
      doc.Fail(r.At("item"), "a shop table spot takes a table, not \"" + u.item->name + "\"");
    // All plot spots take the one plot item, so a different item on "PlantSpot3", for example, is
    // refused even if it has a template.
    if (placesItem && StartsWith(u.spotName, "PlantSpot") && u.item->name != kPlotItem)
      doc.Fail(r.At("item"),
               std::string("a plot spot takes \"") + kPlotItem + "\", not \"" + u.item->name + "\"");
    if (ownLook)
      for (const char* lang : kLanguages)
        if (InLanguage(u, lang).name.empty())
          doc.Fail(ContentFile::Child(r.At(lang), "name"),
                   std::string("a ") + std::string(EnumName(u.upgradeType)) + " entry needs a title");
    u.gemReward = r.NonNegative("gemReward", r.Int("gemReward", 0), "a gem reward");
    u.levelReward = r.NonNegative("levelReward", r.Int("levelReward", 0), "a level reward");
    // For a Meth entry levelReward is the total number of recipes known after buying it, not the
    // number added, so it may equal the size of the recipe list but not exceed it.
    if (u.upgradeType == UT::Meth && u.levelReward > static_cast<int>(t.recipe.size()))
      doc.Fail(r.At("levelReward"), "grants " + std::to_string(u.levelReward) + " recipes but only " +
                                        std::to_string(t.recipe.size()) + " exist");
    u.camera = r.Enum("camera", NameList::CameraFocus::Shop, "CameraFocus");
    u.scanPathFinding = r.Bool("scanPathFinding", false);
    // Stored under its key in file order; the order of buying is the separate "unlock" list read
    // next.
    t.catalog.Set(key, std::move(u));
  }
  const std::string uPath = top.At("unlock");
  const Json& order = doc.Array(top.Required("unlock"), uPath);
  // Together with the checks in the loop and the one after it, this makes t.unlock hold each
  // catalog entry exactly once.
  std::set<std::string> seen;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string path = ContentFile::Child(uPath, i);
    const std::string name = doc.String(order[i], path);
    if (!t.catalog.ContainsKey(name)) doc.Fail(path, "unknown catalog entry \"" + name + "\"");
    if (!seen.insert(name).second) doc.Fail(path, "\"" + name + "\" is listed twice");
    t.unlock.push_back(name);
  }
  // The other direction: an entry left out of the order would exist in the catalog without a place
  // in the sequence of purchases.
  for (const auto& [name, unlock] : t.catalog)
    if (seen.count(name) == 0)
      doc.Fail(ContentFile::Child(cPath, name), "the entry is not in the catalog order (\"unlock\")");
  // The tutorial buys the first entries in order.
  if (t.unlock.size() < static_cast<std::size_t>(kTutorialTables) + 1)
    doc.Fail(uPath, "the tutorial buys " + std::to_string(kTutorialTables + 1) + " entries");
  // Runs over four entries, 0 to 3: the first three must be tables and the last one the plot. The
  // size check above makes these indexes valid.
  for (std::size_t i = 0; i <= static_cast<std::size_t>(kTutorialTables); ++i) {
    const std::string& spot = t.catalog.At(t.unlock[i]).spotName;
    const bool table = i < static_cast<std::size_t>(kTutorialTables);
    if (table && !StartsWith(spot, "TableSpot"))
      doc.Fail(ContentFile::Child(uPath, i), "the tutorial moves " + std::to_string(kTutorialTables) +
                                                 " herbs to the shop: the first entries must be shop tables");
    if (!table && !StartsWith(spot, "PlantSpot"))
      doc.Fail(ContentFile::Child(uPath, i), "the tutorial's next entry must be a greenhouse plot");
    // Compares a table's spot with those of the tables before it; for the plot entry the condition
    // is false from the start and the loop does nothing.
    for (std::size_t k = 0; table && k < i; ++k)
      if (t.catalog.At(t.unlock[k]).spotName == spot)
        doc.Fail(ContentFile::Child(uPath, i), "the tutorial moves " + std::to_string(kTutorialTables) +
                                                   " herbs to the shop: its tables must be on " +
                                                   std::to_string(kTutorialTables) + " different spots");
  }
  // Gems gate the entries: each asks at most for the gems that the entries before it award, so a
  // player who buys in order is never held up.
  int gems = 0;
  // The total taught by the last Meth entry seen in buying order.
  int recipes = 0;
  for (const std::string& name : t.unlock) {
    const UnlockData& u = t.catalog.At(name);
    const auto at = [&](const char* key) { return ContentFile::Child(ContentFile::Child(cPath, name), key); };
    if (u.gem > gems)
      doc.Fail(at("gem"), "the gem threshold " + std::to_string(u.gem) + " is above the " +
                              std::to_string(gems) + " gems the entries before it award");
    // Added after the entry's own threshold was tested, so an entry cannot count on its own award.
    // If the first entry asks 0 and awards 5, the second may ask at most 5; if that awards 3, the
    // third may ask 8.
    gems += u.gemReward;
    // levelReward counts recipes for Meth entries alone, so the other types must not enter the
    // comparison below.
    if (u.upgradeType != UT::Meth) continue;
    // The recipe book only grows.
    if (u.levelReward < recipes)
      doc.Fail(at("levelReward"), "teaches " + std::to_string(u.levelReward) +
                                      " recipes after an entry that taught " + std::to_string(recipes));
    // An equal number is allowed, so two entries in a row may both stand at 14, but 14 after 22 is
    // refused.
    recipes = u.levelReward;
  }
  // A new game buys them in order with its money alone: no gems have come by then.
  const int newGameMoney = SaveData().moneyTmp;
  // A running total, so the fault falls on the entry at which the money runs out. With costs of
  // 10, 20, 30 and 40 the totals are 10, 30, 60 and 100, and a new game needs at least 100.
  int spent = 0;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(kTutorialTables); ++i) {
    const UnlockData& u = t.catalog.At(t.unlock[i]);
    const std::string path = ContentFile::Child(cPath, t.unlock[i]);
    spent += u.coin;
    // Stricter than the walk above, which would let the second entry ask for gems that the first
    // one awards.
    if (u.gem > 0)
      doc.Fail(ContentFile::Child(path, "gem"),
               "the tutorial buys this entry before any gem comes: its gem "
               "threshold must be 0");
    if (spent > newGameMoney)
      doc.Fail(ContentFile::Child(path, "coin"),
               "the tutorial's first " + std::to_string(i + 1) + " entries cost " + std::to_string(spent) +
                   ", more than a new game's " + std::to_string(newGameMoney));
  }
  // Whether an entry that places an item does what.
  auto placed = [&](auto&& what) {
    // Cashier, Theme and Bottle entries are skipped, so such an entry does not fill a needed spot
    // even if its spotName matches.
    for (const auto& [name, u] : t.catalog)
      if (u.upgradeType != UT::Cashier && u.upgradeType != UT::Theme && u.upgradeType != UT::Bottle &&
          what(u))
        return true;
    return false;
  };
  for (const char* spot : kNeededSpots)
    if (!placed([&](const UnlockData& u) { return u.spotName == spot; }))
      doc.Fail(cPath, std::string("nothing is ever placed on \"") + spot + "\"");
  // The test of u.item covers entries that hold no item.
  for (const char* item : kMusicDecorations)
    if (!placed([&](const UnlockData& u) { return u.item && u.item->name == item; }))
      doc.Fail(cPath, std::string("the music decoration \"") + item + "\" is never sold");
  // Each level needs an entry that teaches exactly that total. As no entry may teach more recipes
  // than exist, the level 48 also means that recipes.json must hold at least 48 recipes.
  for (int level : kRecipeBoxLevels)
    if (!placed([&](const UnlockData& u) { return u.upgradeType == UT::Meth && u.levelReward == level; }))
      doc.Fail(cPath, "no recipe unlock teaches " + std::to_string(level) +
                          " recipes: the new-recipes box shows one at each of 14, 22, 28, 34, 40 and 48");
  ahead.Drop(std::move(doc));
}

// The gems that all the catalog's entries award.
int CatalogGems(const ContentTables& t) {
  // The sum does not depend on the buying order. As each entry is bought once in that order, it is
  // also the most gems a player can collect from the catalog.
  int gems = 0;
  for (const auto& [name, u] : t.catalog) gems += u.gemReward;
  return gems;
}

// Reads no other table, so it can run on the worker while the items load. Its result reaches the
// gem table through LoadContent, which moves the kinds over.
void LoadCustomers(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
                   ContentTables& t) {
  Doc doc(ahead.Take("customers.json"), folder, sprites);
  for (const auto& [keyText, value] : doc.Object(doc.root, "").items()) {
    const std::string key(keyText);
    // Passes a finished path, which the record takes over. The form with a base path would keep
    // the address of this temporary.
    const Rec r(doc, value, ContentFile::Child("", key), {"image", "TH", "EN", "ES", "FR"});
    PersonData p;
    p.name = key;
    p.image = r.Sprite("image");
    r.Descriptions(p);
    r.ThaiSpelt(p);
    t.people.Set(key, std::move(p));
  }
  // These five names must be present because no gem row has to introduce them; further kinds are
  // allowed and are checked by LoadGems.
  for (const char* required : kStartingCustomers)
    if (!t.people.ContainsKey(required))
      doc.Fail("", std::string("missing customer kind \"") + required + "\"");
  ahead.Drop(std::move(doc));
}

// Needs the customer kinds and the whole catalog, as it checks names against the first and
// thresholds against the sum of gems of the second.
void LoadGems(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
              ContentTables& t) {
  const Doc doc(ahead.Take("gems.json"), folder, sprites);
  const Json& rows = doc.Array(doc.root, "");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string path = ContentFile::Child("", i);
    const Rec r(doc, rows[i], path, {"customerName", "gemRequire"});
    CustomerUnlock row{r.ReqStr("customerName"),
                       r.NonNegative("gemRequire", r.ReqInt("gemRequire"), "a gem threshold")};
    if (!t.people.ContainsKey(row.customerName))
      doc.Fail(r.At("customerName"), "unknown customer kind \"" + row.customerName + "\"");
    // Equal thresholds may follow each other, so two kinds can join at the same number of gems; a
    // lower one after a higher one is refused.
    if (!t.customerUnlock.empty() && row.gemRequire < t.customerUnlock.back().gemRequire)
      doc.Fail(r.At("gemRequire"), "the rows must be in rising order of gemRequire");
    // A threshold above what the catalog can award would never be reached, and the kind would
    // never come.
    if (row.gemRequire > CatalogGems(t))
      doc.Fail(r.At("gemRequire"), "needs " + std::to_string(row.gemRequire) +
                                       " gems, the catalog awards only " + std::to_string(CatalogGems(t)));
    t.customerUnlock.push_back(std::move(row));
  }
  for (const auto& [kind, person] : t.people) {
    // A kind is accepted if it starts in the shop or has at least one row; being both is allowed.
    const bool starts = std::find(std::begin(kStartingCustomers), std::end(kStartingCustomers), kind) !=
                        std::end(kStartingCustomers);
    const bool joins = std::any_of(t.customerUnlock.begin(), t.customerUnlock.end(),
                                   [&k = kind](const CustomerUnlock& row) { return row.customerName == k; });
    // The fault belongs to the kind's own entry, so customers.json is opened again here: doc is
    // gems.json, and LoadCustomers has dropped its document.
    if (!starts && !joins)
      Doc(folder, "customers.json", sprites)
          .Fail(ContentFile::Child("", kind), "never joins: not in gems.json");
  }
}

// Reads no other table and runs beside the items. All four languages are required here, unlike for
// items and customers, where a language may be left out.
void LoadMessages(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
                  ContentTables& t) {
  const Doc doc(ahead.Take("messages.json"), folder, sprites);
  for (const auto& [keyText, value] : doc.Object(doc.root, "").items()) {
    const std::string key(keyText);
    const Rec r(doc, value, ContentFile::Child("", key), {"TH", "EN", "ES", "FR"});
    ConversationScript m;
    m.name = key;
    m.TH = r.ReqStr("TH");
    m.EN = r.ReqStr("EN");
    m.ES = r.ReqStr("ES");
    m.FR = r.ReqStr("FR");
    for (const char* lang : kLanguages)
      if (InLanguage(m, lang).empty()) doc.Fail(r.At(lang), "a message must not be empty");
    // A message is one plain string, so the Thai check runs on it directly and not through
    // Rec::ThaiSpelt, which expects a title and a text.
    if (const std::string fault = ThaiTextFault(m.TH); !fault.empty()) doc.Fail(r.At("TH"), fault);
    t.messages.Set(key, std::move(m));
  }
  // Checked in one direction: these names must exist, and further messages are accepted.
  for (const char* required :
       {"TableFull", "ChestFull", "NoPotion", "NoRecipe", "SaveUnreadable", "SaveFailed"})
    if (!t.messages.ContainsKey(required)) doc.Fail("", std::string("missing message \"") + required + "\"");
}

void LoadRemarks(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
                 ContentTables& t) {
  const Doc doc(ahead.Take("remarks.json"), folder, sprites);
  const Rec top(doc, doc.root, "", {"messageLow", "messageMid", "messageHigh"});
  // Fills one tier: for each language it appends the lines in file order to the list that
  // ByLanguage finds in out. A missing tier, a missing language and an empty list are all faults.
  auto tier = [&](const char* key, CustomerMessageScript& out) {
    const Rec r(doc, top.Required(key), top.At(key), {"TH", "EN", "ES", "FR"});
    out.name = key;
    for (const char* lang : kLanguages) {
      const Json& lines = doc.Array(r.Required(lang), r.At(lang));
      if (lines.empty()) doc.Fail(r.At(lang), "needs at least one line");
      std::vector<std::string>& dst = *ByLanguage(out, lang);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        dst.push_back(doc.String(lines[i], ContentFile::Child(r.At(lang), i)));
        // The spelling check below is for Thai; the other languages are done once their line is
        // stored.
        if (std::string_view(lang) != "TH") continue;
        if (const std::string fault = ThaiTextFault(dst.back()); !fault.empty())
          doc.Fail(ContentFile::Child(r.At(lang), i), fault);
      }
    }
  };
  tier("messageLow", t.messageLow);
  tier("messageMid", t.messageMid);
  tier("messageHigh", t.messageHigh);
}

// Each key maps a spot to a list with one place per theme, so index i means the same theme in all
// lists. Needs the items.
void LoadThemes(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
                ContentTables& t) {
  const Doc doc(ahead.Take("themes.json"), folder, sprites);
  // Empty until the first list is read, whose length then binds the others: after a list of 8, a
  // list of 7 is refused and named as the one that differs.
  std::optional<std::size_t> count;
  for (const auto& [keyText, value] : doc.Object(doc.root, "").items()) {
    const std::string key(keyText);
    const std::string path = ContentFile::Child("", key);
    const Json& list = doc.Array(value, path);
    if (count && list.size() != *count)
      doc.Fail(path, "has " + std::to_string(list.size()) + " themes where the others have " +
                         std::to_string(*count));
    count = list.size();
    // "TableSpot" without a number is allowed as a key here though IsSpotName does not know it.
    if (key != "TableSpot" && !IsSpotName(key)) doc.Fail(path, "unknown spot \"" + key + "\"");
    // For these three keys each theme must name an item; on other spots a theme may leave its
    // place empty.
    const bool everyTheme = key == "TableSpot" || key == "WallSpot" || key == "FloorSpot";
    std::vector<std::shared_ptr<const ItemData>> items;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string p = ContentFile::Child(path, i);
      if (doc.String(list[i], p).empty()) {
        if (everyTheme) doc.Fail(p, "\"" + key + "\" needs an item for every theme");
        // The empty place is kept as a null pointer so that the later entries do not shift to
        // another theme's index. Code that reads the lists must expect null.
        items.push_back(nullptr);
      } else {
        const ItemData& item = ItemRef(doc, t, list[i], p);
        if (key == "TableSpot" && item.type != NameList::ItemType::Table)
          doc.Fail(p, "\"" + item.name + "\" is no table");
        items.push_back(t.items.Share(item.name));
      }
    }
    t.themes.Set(key, std::move(items));
  }
  for (const char* required : {"TableSpot", "WallSpot", "FloorSpot"})
    if (!t.themes.ContainsKey(required)) doc.Fail("", std::string("missing key \"") + required + "\"");
  // Checking one list is enough, because the loop has made sure that all lists have the same
  // length.
  if (t.themes.At("TableSpot").size() != kThemes)
    doc.Fail("/TableSpot", "the theme music knows " + std::to_string(kThemes) + " themes, not " +
                               std::to_string(t.themes.At("TableSpot").size()));
}

// Each of the four languages needs its own font entry; further keys are refused by the record.
void LoadFonts(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
               ContentTables& t) {
  const Doc doc(ahead.Take("fonts.json"), folder, sprites);
  const Rec top(doc, doc.root, "", {"TH", "EN", "ES", "FR"});
  for (const char* lang : kLanguages) {
    const Rec r(doc, top.Required(lang), top.At(lang), {"font", "size"});
    FontStyleDatabase f;
    f.name = lang;
    f.font = r.ReqStr("font");
    // A font without a size takes 30, so the check below is about sizes that the file gives.
    f.size = r.Int("size", 30);
    if (f.size <= 0) doc.Fail(r.At("size"), "the size must be positive");
    t.fonts.Set(lang, std::move(f));
  }
}

// The register's caps. A register at 0 takes a coin only while the coin stays below its cap, so a good
// whose larger coin reaches the smallest cap could never be paid into it: such content is refused.
void LoadCashier(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
                 ContentTables& t) {
  // Needs the items, the plant kinds and the catalog, and so runs after them.
  const Doc doc(ahead.Take("cashier.json"), folder, sprites);
  const Rec top(doc, doc.root, "", {"levelCoinMax"});
  const std::string path = top.At("levelCoinMax");
  const Json& caps = doc.Array(top.Required("levelCoinMax"), path);
  if (caps.empty()) doc.Fail(path, "needs the cap of register level 0");
  // The index in the list is the register's level: the first cap belongs to level 0.
  for (std::size_t i = 0; i < caps.size(); ++i) {
    const int cap = doc.Int(caps[i], ContentFile::Child(path, i));
    if (cap <= 0) doc.Fail(ContentFile::Child(path, i), "a cap must be positive");
    t.levelCoinMax.push_back(cap);
  }
  // Stays 0 if the catalog sells no register, and then one cap is enough. The top level is used as
  // an index, so level 5 needs at least 6 caps.
  int top_level = 0;
  for (const auto& [name, unlock] : t.catalog)
    if (unlock.upgradeType == NameList::UnlockType::Cashier)
      top_level = std::max(top_level, unlock.levelReward);
  if (top_level >= static_cast<int>(t.levelCoinMax.size()))
    doc.Fail(path, "no cap for register level " + std::to_string(top_level) + ", which the catalog sells");
  // The caps are not required to rise, so the smallest is searched for and not taken from the
  // front.
  const auto smallest = std::min_element(t.levelCoinMax.begin(), t.levelCoinMax.end());
  const std::string smallestPath =
      ContentFile::Child(path, static_cast<std::size_t>(smallest - t.levelCoinMax.begin()));
  for (const auto& [name, item] : t.items) {
    if (item.type != NameList::ItemType::Product && item.type != NameList::ItemType::Ingredient) continue;
    // The price is split into two coins and integer division rounds down, so this is the bigger
    // one: a price of 7 gives 7 - 3 = 4, a price of 8 gives 4. With a smallest cap of 4 both would
    // be refused, as the coin must stay below the cap.
    const int larger = item.price - item.price / 2;
    if (larger >= *smallest)
      doc.Fail(smallestPath, "the cap " + std::to_string(*smallest) + " cannot take a coin of " +
                                 std::to_string(larger) + " from \"" + name + "\" (price " +
                                 std::to_string(item.price) + "): its customers would wait forever");
  }
  // The tutorial's three sales must reach what it spends, and the register at 0 must take them.
  const ItemData& plant = *t.tree.front();
  // Three sales of the first plant kind: at a price of 10 this is 30, which just reaches
  // kTutorialTakings.
  const int takings = kTutorialSales * plant.price;
  // The price is what is wrong in this case, so the fault names items.json and not the cashier
  // file at hand.
  if (takings < kTutorialTakings)
    Doc(folder, "items.json", sprites)
        .Fail(ContentFile::Child(ContentFile::Child("", plant.name), "price"),
              "the tutorial's " + std::to_string(kTutorialSales) + " customers must pay at least " +
                  std::to_string(kTutorialTakings));
  // The cap must be above the takings, not equal to them: takings of 30 need a first cap of at
  // least 31.
  if (t.levelCoinMax.front() <= takings)
    doc.Fail(ContentFile::Child(path, std::size_t{0}), "the first register cap must take the tutorial's " +
                                                           std::to_string(kTutorialSales) + " sales (" +
                                                           std::to_string(takings) + ")");
}

// The new game's layout: every item placed is an item of items.json.
void LoadNewGame(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
                 ContentTables& t) {
  // Needs the items. The spots and empty names are checked by ReadNewGameLayout, so what is left
  // to do here is the lookup.
  const Doc doc(ahead.Take("new_game.json"), folder, sprites);
  t.newGameLayout = ReadNewGameLayout(doc);
  for (const auto& [spot, item] : t.newGameLayout)
    if (!t.items.ContainsKey(item)) doc.Fail(ContentFile::Child("", spot), "unknown item \"" + item + "\"");
}

// The tutorial's four messages and the theme thank-you's two, in every language.
void LoadTutorialTexts(ContentReadAhead& ahead, const std::string& folder, const SpriteNames& sprites,
                       ContentTables& t) {
  {
    // The inner block ends this document's life before the next file is taken.
    const Doc doc(ahead.Take("tutorial.json"), folder, sprites);
    const Rec r(doc, doc.root, "",
                {"TH1", "EN1", "ES1", "FR1", "TH2", "EN2", "ES2", "FR2", "TH3", "EN3", "ES3", "FR3", "TH4",
                 "EN4", "ES4", "FR4"});
    for (int n = 1; n <= 4; ++n)
      for (const char* lang : kLanguages) {
        // Number and language make up the key: "TH1" to "FR1" for the first message, and so on up
        // to "FR4".
        const std::string key = lang + std::to_string(n);
        const DescriptionData d = r.Desc(key.c_str(), true);
        // The record requires the title member too, but it may be empty; the message itself may
        // not.
        if (d.desc.empty())
          doc.Fail(ContentFile::Child(r.At(key.c_str()), "desc"), "a message must not be empty");
        t.tutorialTexts.Set(key, d);
        if (std::string_view(lang) != "TH") continue;
        if (const std::string fault = ThaiTextFault(d.desc); !fault.empty())
          doc.Fail(ContentFile::Child(r.At(key.c_str()), "desc"), fault);
      }
  }
  const Doc doc(ahead.Take("thanks.json"), folder, sprites);
  const Rec r(doc, doc.root, "", {"TH", "TH2", "EN", "EN2", "ES", "ES2", "FR", "FR2"});
  ThanksTexts& thanks = t.thanks;
  // Pairs each JSON key with the address of the field it fills, so one loop body reads all eight
  // texts.
  for (const auto& [key, field] :
       {std::pair{"TH", &thanks.TH}, std::pair{"TH2", &thanks.TH2}, std::pair{"EN", &thanks.EN},
        std::pair{"EN2", &thanks.EN2}, std::pair{"ES", &thanks.ES}, std::pair{"ES2", &thanks.ES2},
        std::pair{"FR", &thanks.FR}, std::pair{"FR2", &thanks.FR2}}) {
    *field = r.Desc(key, true);
    if (field->desc.empty()) doc.Fail(ContentFile::Child(r.At(key), "desc"), "a message must not be empty");
  }
}

// sprite_names.txt lists every sprite name the tables and the game use, one a line: each has art, and
// every picture of an item, a catalog entry and a customer kind is listed.
void CheckSpriteList(const std::string& folder, const SpriteNames& sprites, const ContentTables& t) {
  // Needs the items, the catalog and the customer kinds for the second half of its checks. The
  // list is plain text and not JSON, so it is opened here and its faults are worded by hand.
  std::ifstream in(fs::path(folder) / "sprite_names.txt");
  if (!in)
    throw ContentError("content/sprite_names.txt: cannot open " +
                       (fs::path(folder) / "sprite_names.txt").string());
  // The names as views into the text, line by line, sorted to be looked up.
  std::ostringstream read;
  read << in.rdbuf();
  // The names below are views into this string, so it must stay alive and unchanged until the
  // function ends.
  const std::string text = std::move(read).str();
  // A name with its line number, kept through the sorting so that a fault can still point at the
  // line in the file.
  struct Listed {
    std::string_view name;
    int line = 0;
  };
  std::vector<Listed> lines;
  std::size_t from = 0;
  for (int n = 1; from < text.size(); ++n) {
    // The last line may lack its newline: find then gives npos and min turns it into the end of
    // the text. from becomes one past the end and the loop stops.
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string_view line(text.data() + from, end - from);
    from = end + 1;
    // A carriage return is trimmed too, so a list saved with Windows line ends gives the same
    // names.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    lines.push_back({line.substr(first, line.find_last_not_of(" \t\r") - first + 1), n});
  }
  std::sort(lines.begin(), lines.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
  // Each name has art: the sorted names are walked beside the sorted sprite names, and the first line
  // without art is the one named.
  const Listed* bare = nullptr;
  // Moves forward only and is never reset, as both sequences are sorted by the same byte order;
  // one pass over each is enough.
  auto art = sprites->begin();
  for (const Listed& l : lines) {
    while (art != sprites->end() && std::string_view(*art) < l.name) ++art;
    const bool hasArt = art != sprites->end() && std::string_view(*art) == l.name;
    if (!hasArt && (bare == nullptr || l.line < bare->line)) bare = &l;
  }
  if (bare != nullptr)
    throw ContentError("content/sprite_names.txt: line " + std::to_string(bare->line) + ": \"" +
                       std::string(bare->name) + "\" has no art in sprites.json");
  // Filled from the sorted lines and so sorted itself, which the binary search below depends on.
  std::vector<std::string_view> listed;
  listed.reserve(lines.size());
  for (const Listed& l : lines) listed.push_back(l.name);
  // The entry's pointer is only built for the one at fault.
  auto check = [&](const char* file, const std::string& at, const std::string& name,
                   const std::string& image) {
    // An empty image means that the entry has no picture and is not looked up. The file is opened
    // again only when a name is missing from the list.
    if (!image.empty() && !std::binary_search(listed.begin(), listed.end(), std::string_view(image)))
      Doc(folder, file, sprites)
          .Fail(ContentFile::Child(ContentFile::Child(at, name), "image"),
                "sprite \"" + image + "\" is not in sprite_names.txt");
  };
  const std::string top;
  // Catalog entries lie one level deeper in their file than items and customers, so their paths
  // start here.
  const std::string catalog = "/catalog";
  for (const auto& [name, item] : t.items) check("items.json", top, name, item.image);
  for (const auto& [name, u] : t.catalog) check("catalog.json", catalog, name, u.image);
  for (const auto& [name, p] : t.people) check("customers.json", top, name, p.image);
}

// The sound and music recipes: read as the sound device reads them, so that a fault stops every run,
// the headless ones too.
void CheckSounds(ContentReadAhead& ahead, const std::string& folder) {
  // The book that is read is thrown away; what counts is that Read throws on a fault.
  ContentFile f(ahead.Take("sounds.json"), folder);
  static_cast<void>(engine::SoundBook::Read(f));
  ahead.Drop(std::move(f));
}

}  // namespace

// Reads the sprite names first, so a fault in sprites.json is thrown before other content is
// looked at.
ContentTables LoadContent(const std::string& folder) {
  return LoadContent(folder, std::make_shared<const std::set<std::string>>(LoadSpriteNames(folder)));
}

// The read-ahead lives in this call and so outlasts both threads, which have finished when the
// inner call returns.
ContentTables LoadContent(const std::string& folder, const SpriteNames& sprites) {
  ContentReadAhead ahead(folder);
  return LoadContent(folder, sprites, ahead);
}

ContentTables LoadContent(const std::string& folder, const SpriteNames& sprites, ContentReadAhead& ahead) {
  // The customer kinds, the texts and the sound recipes read no other table: they load on a worker beside
  // the rest, the kinds first, which the gem table needs. Each side stops at its first fault and keeps
  // that step's place in the loading order, so that the fault thrown is the first in that order, as when
  // the files are read one after another.
  enum class Order {
    Items,
    Trees,
    Recipes,
    Potions,
    Catalog,
    Customers,
    Gems,
    Messages,
    Remarks,
    Themes,
    Fonts,
    Cashier,
    NewGame,
    Tutorial,
    SpriteList,
    Sounds,
    // Must stay last: a Part without a fault keeps this value, so a fault on the other side
    // compares as earlier.
    None
  };
  // What one side has loaded: its tables, and its first fault with the step where it happened.
  struct Part {
    ContentTables t;
    Order at = Order::None;
    std::exception_ptr fault;
    // Runs a step unless an earlier one failed.
    void Step(Order order, const std::function<void(ContentTables&)>& load) {
      // Later steps are skipped after a fault because they could read tables that were never
      // filled.
      if (fault) return;
      try {
        load(t);
      } catch (...) {
        at = order;
        // Keeps any exception, not just content faults, until both sides are done; it is rethrown
        // on the calling thread at the end.
        fault = std::current_exception();
      }
    }
  };
  // The steps stand in rising Order, so the first fault kept is also the earliest one of this
  // side. A new step must keep to this, here and in the main sequence.
  std::packaged_task<Part()> textsTask([&] {
    Part p;
    p.Step(Order::Messages, [&](ContentTables& t) { LoadMessages(ahead, folder, sprites, t); });
    p.Step(Order::Remarks, [&](ContentTables& t) { LoadRemarks(ahead, folder, sprites, t); });
    p.Step(Order::Fonts, [&](ContentTables& t) { LoadFonts(ahead, folder, sprites, t); });
    p.Step(Order::Tutorial, [&](ContentTables& t) { LoadTutorialTexts(ahead, folder, sprites, t); });
    p.Step(Order::Sounds, [&](ContentTables&) { CheckSounds(ahead, folder); });
    return p;
  });
  // Taken here, before the worker exists, so that the result can be waited for whichever thread
  // runs the task.
  std::future<Part> texts = textsTask.get_future();
  std::packaged_task<Part()> kindsTask([&] {
    Part p;
    p.Step(Order::Customers, [&](ContentTables& t) { LoadCustomers(ahead, folder, sprites, t); });
    return p;
  });
  std::future<Part> kinds = kindsTask.get_future();
  // Whoever comes first loads the kinds and the texts: the worker, or this thread once it needs them.
  std::atomic<bool> kindsClaimed = false;
  // The exchange returns the old value, so exactly one caller sees false and runs the task. A
  // packaged_task may be run once; a second run would throw.
  std::atomic<bool> textsClaimed = false;
  const auto claimKinds = [&] {
    if (!kindsClaimed.exchange(true)) kindsTask();
  };
  const auto claimTexts = [&] {
    if (!textsClaimed.exchange(true)) textsTask();
  };
  // Declared after the tasks, futures and flags that it uses, so its destructor joins the worker
  // before they are destroyed, also when a fault is rethrown below. It takes the kinds first
  // because the gem table waits for them.
  const std::jthread textsWorker([&] {
    claimKinds();
    claimTexts();
  });
  Part p;
  // From here on each step may read what the steps above it stored in p.t; the order of these
  // calls is the order of the tables' dependencies.
  p.Step(Order::Items, [&](ContentTables& t) { LoadItems(ahead, folder, sprites, t); });
  p.Step(Order::Trees, [&](ContentTables& t) { LoadTrees(ahead, folder, sprites, t); });
  p.Step(Order::Recipes, [&](ContentTables& t) { LoadRecipes(ahead, folder, sprites, t); });
  p.Step(Order::Potions, [&](ContentTables& t) { CheckPotions(folder, sprites, t); });
  p.Step(Order::Catalog, [&](ContentTables& t) { LoadCatalog(ahead, folder, sprites, t); });
  // Runs the kinds here if the worker has not begun them. If it has, this returns at once and
  // get() waits for it.
  claimKinds();
  Part k = kinds.get();
  // The steps done so far on this side all come before Customers in the order, so a fault already
  // in p stays in front.
  if (!p.fault && k.fault) {
    p.fault = k.fault;
    p.at = Order::Customers;
  }
  // Must come before the gem table and the sprite list, which both read the customer kinds. After
  // a fault the move does no harm, as the remaining steps are skipped.
  p.t.people = std::move(k.t.people);
  p.Step(Order::Gems, [&](ContentTables& t) { LoadGems(ahead, folder, sprites, t); });
  p.Step(Order::Themes, [&](ContentTables& t) { LoadThemes(ahead, folder, sprites, t); });
  p.Step(Order::Cashier, [&](ContentTables& t) { LoadCashier(ahead, folder, sprites, t); });
  p.Step(Order::NewGame, [&](ContentTables& t) { LoadNewGame(ahead, folder, sprites, t); });
  p.Step(Order::SpriteList, [&](ContentTables& t) { CheckSpriteList(folder, sprites, t); });
  // Done even if this side has a fault, because the texts may hold an earlier one: a fault in
  // Messages goes before one in Themes.
  claimTexts();
  Part q = texts.get();
  // The two sides have no step in common, so two faults never tie. With Cashier (11) here and
  // Messages (7) there, 11 < 7 is false and the next line throws the fault of the messages.
  if (p.fault && p.at < q.at) std::rethrow_exception(p.fault);
  if (q.fault) std::rethrow_exception(q.fault);
  ContentTables& t = p.t;
  // Takes over the tables that the texts side fills and no others; a table added to that side must
  // be moved here too, or it is lost.
  t.messages = std::move(q.t.messages);
  t.messageLow = std::move(q.t.messageLow);
  t.messageMid = std::move(q.t.messageMid);
  t.messageHigh = std::move(q.t.messageHigh);
  t.fonts = std::move(q.t.fonts);
  t.tutorialTexts = std::move(q.t.tutorialTexts);
  t.thanks = std::move(q.t.thanks);
  // Moved by hand because p.t is a member of a local and not a local itself, so a plain return
  // would copy the tables.
  return std::move(p.t);
}

// For a caller that wants the layout alone: reads the one file without the read-ahead or the other
// tables, so item names are not checked against items.json. The strings are copied, and the file
// object may end with this statement.
OrderedMap<std::string, std::string> LoadNewGameLayout(const std::string& folder) {
  return ReadNewGameLayout(ContentFile(folder, "new_game.json"));
}

}  // namespace brew
