// The authored art and sound tables: they load, and every entry makes something.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/audio/SoundBook.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/SpriteBook.h"
#include "tests/engine/sdl/DemoScene.h"

namespace {

using engine::SoundBook;
using engine::sdl::SpriteBook;

// Opaque pixels, and those of them that are clearly not grey.
std::pair<int, int> OpaqueAndColoured(const engine::sdl::Picture& glyph) {
  // Both counts come from one pass, and the second is only reached past the alpha test, so
  // coloured can never exceed opaque.
  int opaque = 0;
  int coloured = 0;
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x) {
      const auto* p = glyph.At(x, y);
      // The fourth byte is alpha. Soft edge pixels below 200 are left out, so that anti-aliasing
      // does not swell either count.
      if (p[3] < 200) continue;
      ++opaque;
      // The spread between the strongest and weakest channel stands for colour: (200, 170, 150)
      // spreads 50 and counts, (120, 120, 130) spreads 10 and does not.
      if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 40) ++coloured;
    }
  return {opaque, coloured};
}

// Each emoji is drawn, trimmed and compared with the picture of a missing glyph, trimmed the same
// way so that equal drawings match byte for byte. The colour check at the end works on the whole
// set, because single emoji may rightly be grey.
TEST(SpritesJson, EveryEmojiIsOneGlyphOfTheEmojiFont) {
  const SpriteBook book = SpriteBook::Load(brew::testing::ContentDir() + "/sprites.json");
  ASSERT_GT(book.size(), 100U);
  engine::sdl::Fonts fonts;
  // What the font draws for a code point it lacks.
  const auto missing = engine::sdl::TrimTransparent(fonts.RenderEmoji("\xF3\xBF\xBF\xBD"));
  // The two tallies give the share of coloured emoji. The test below multiplies before it divides:
  // for 105 emoji the bound is 945 / 10 = 94, so at least 95 must be colourful. With no emoji at
  // all, 0 > 0 fails too.
  int colourful = 0;
  int emoji = 0;
  for (const std::string& name : book.Names()) {
    const auto* def = book.Find(name);
    // Entries without an emoji have no glyph to check and must stay out of the tally, or they
    // would lower the share.
    if (def->emoji.empty()) continue;
    ++emoji;
    const auto glyph = engine::sdl::TrimTransparent(fonts.RenderEmoji(def->emoji));
    ASSERT_FALSE(glyph.empty()) << name;
    // Size and pixels must all match before a glyph counts as missing; a real emoji may share the
    // width or height alone.
    EXPECT_FALSE(glyph.width == missing.width && glyph.height == missing.height && glyph.rgba == missing.rgba)
        << name << " is not in the font";
    // One glyph: a sequence the font does not join would come out as two or more side by side.
    EXPECT_LE(glyph.width, 140) << name;
    const auto [opaque, coloured] = OpaqueAndColoured(glyph);
    EXPECT_GT(opaque, 400) << name;
    if (coloured > 40) ++colourful;
  }
  // Drawn in colour (a few, like the web or the cloud, are grey by nature).
  EXPECT_GT(colourful, emoji * 9 / 10);
  // These must be coloured beyond doubt, hence 400 pixels where the loop above asks for 40. No
  // trimming is needed, since transparent pixels are not counted anyway.
  for (const char* name : {"witch", "coin", "gem", "potion", "cat"})
    EXPECT_GT(OpaqueAndColoured(fonts.RenderEmoji(book.Find(name)->emoji)).second, 400) << name;
}

// Checks presence only, against a fixed list. Names that come from the content tables are checked
// in EveryNameTheContentUsesHasArt.
TEST(SpritesJson, HoldsTheGameSetAndTheLayoutItems) {
  const SpriteBook book = SpriteBook::Load(brew::testing::ContentDir() + "/sprites.json");
  for (const char* name : {"witch",
                           "mole",
                           "cat",
                           "c1",
                           "c2",
                           "c3",
                           "c4",
                           "c5",
                           "coin",
                           "gem",
                           "herb",
                           "seedling",
                           "clover",
                           "blossom",
                           "sunflower",
                           "potion",
                           "alembic",
                           "bottle",
                           "pot",
                           "table",
                           "counter1",
                           "door1",
                           "floor1_1",
                           "wall1",
                           "web",
                           "web1",
                           "cash_register",
                           "chest",
                           "lantern",
                           "panel",
                           "button",
                           "icon_settings",
                           "icon_save",
                           "icon_book",
                           "icon_shop",
                           "icon_camera",
                           "icon_cloud",
                           "icon_star",
                           "icon_lock"})
    EXPECT_NE(book.Find(name), nullptr) << name;
}

// Every sprite name a content table holds (under "image", "sprite" or "particle", at any depth), with
// the file it comes from, and the names the game's own code asks for (sprite_names.txt).
void CollectSpriteNames(const nlohmann::json& j, const std::string& where, std::set<std::string>& out) {
  // Walks the tree by recursion and ends at plain values. The file goes in front of the name so
  // that a failure can say where it is used, and the set folds repeats within one file into one
  // entry.
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if ((key == "image" || key == "sprite" || key == "particle") && value.is_string()) {
        // An empty name means no sprite is asked for, so it is not recorded.
        if (!value.get<std::string>().empty()) out.insert(where + ": " + value.get<std::string>());
      } else {
        // A sprite key whose value is an object or array lands here as well, and is searched like
        // any other branch.
        CollectSpriteNames(value, where, out);
      }
    }
  } else if (j.is_array()) {
    // Bare strings in an array are not collected: only the key in front of a string marks it as a
    // sprite name.
    for (const auto& value : j) CollectSpriteNames(value, where, out);
  }
}

// Gathers the used names first and looks them up afterwards, so one run reports every name that
// lacks art.
TEST(SpritesJson, EveryNameTheContentUsesHasArt) {
  const std::string dir = brew::testing::ContentDir();
  const SpriteBook book = SpriteBook::Load(dir + "/sprites.json");
  std::set<std::string> used;  // "file: name"
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const auto file = entry.path().filename().string();
    // sprites.json is the side the names are checked against, so it is not a source of them.
    if (entry.path().extension() != ".json" || file == "sprites.json" || file == "sounds.json") continue;
    std::ifstream in(entry.path());
    CollectSpriteNames(nlohmann::json::parse(in), file, used);
  }
  std::ifstream list(dir + "/sprite_names.txt");
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) used.insert("sprite_names.txt: " + line);
  // The tables this check must see, so that a renamed key cannot make it pass on nothing.
  for (const char* probe :
       {"items.json: table1", "catalog.json: cashier_lv1", "customers.json: customer_village_girl",
        "layout.json: panel", "item_looks.json: window", "effects.json: particle_star"})
    EXPECT_TRUE(used.count(probe)) << probe;
  // Cutting at the first separator gives back the bare name: in "items.json: table1" it is found
  // at 10, and the name starts at 12.
  for (const std::string& use : used) {
    const std::string name = use.substr(use.find(": ") + 2);
    const auto* def = book.Find(name);
    EXPECT_NE(def, nullptr) << use << " has no entry in sprites.json";
    // The check above does not stop the test, so a missing entry must be kept from being
    // dereferenced here.
    if (def != nullptr) {
      EXPECT_TRUE(!def->emoji.empty() || def->HasShapes()) << use << " has neither an emoji nor a shape";
    }
  }
}

// Two entries of one name would leave one of them unseen: the reader keeps the last.
TEST(SpritesJson, NamesEachSpriteOnce) {
  // Duplicates have to be counted during parsing, because the finished document holds one value
  // per key. The callback sees each key as it is read.
  std::ifstream in(brew::testing::ContentDir() + "/sprites.json");
  std::map<std::string, int> seen;
  int depth = 0;
  const auto doc =
      nlohmann::json::parse(in, [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        // The root object makes the depth 1 and the "sprites" object makes it 2, where the sprite
        // names are keys. The fields inside an entry are at 3 and are not counted; arrays leave
        // the depth alone.
        if (event == E::object_start) ++depth;
        if (event == E::object_end) --depth;
        if (event == E::key && depth == 2) ++seen[parsed.get<std::string>()];
        // Returning false would drop the element from the document, and the check for "sprites"
        // below needs it.
        return true;
      });
  ASSERT_TRUE(doc.contains("sprites"));
  ASSERT_GT(seen.size(), 100U);
  for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

TEST(SoundsJson, HasEverySoundAndTrackTheGamePlays) {
  const SoundBook book = SoundBook::Load(brew::testing::ContentDir() + "/sounds.json");
  for (const char* name : {"paper",  "gem",           "purchase",      "pop2",     "pop1",  "noti",  "unlock",
                           "click",  "reveal",        "upgrade",       "complete", "coin1", "coin2", "coin3",
                           "coins",  "coin_collect",  "cash_register", "pick",     "card",  "item",  "drop",
                           "potion", "bottle_filled", "open",          "snap"})
    EXPECT_NE(book.FindSound(name), nullptr) << name;
  for (const char* track : {"normal", "mystic", "halloween", "christmas"})
    EXPECT_NE(book.FindMusic(track), nullptr) << track;
}

// Every recipe is rendered and measured for length, peak and loudness, with separate length limits
// for effects and tracks.
TEST(SoundsJson, EveryRecipeSynthesisesAudibleFiniteSound) {
  const SoundBook book = SoundBook::Load(brew::testing::ContentDir() + "/sounds.json");
  constexpr int kRate = 22050;
  auto check = [&](const engine::SoundRecipe& r, double minSeconds, double maxSeconds) {
    const auto samples = engine::Synthesize(r, kRate);
    const double seconds = static_cast<double>(samples.size()) / kRate;
    EXPECT_GE(seconds, minSeconds) << r.name;
    EXPECT_LE(seconds, maxSeconds) << r.name;
    float peak = 0;
    // Summed in double: a 60 second track has 1,323,000 samples, enough for rounding in a float
    // sum to matter.
    double energy = 0;
    for (float s : samples) {
      // A failure leaves the lambda only, so the other recipes are still checked. It also matters
      // for the peak, since std::max would pass over a NaN here.
      ASSERT_TRUE(std::isfinite(s)) << r.name;
      peak = std::max(peak, std::abs(s));
      energy += static_cast<double>(s) * s;
    }
    // The loudest sample has to reach the recipe's own gain, neither clipped below it nor above
    // it.
    EXPECT_NEAR(peak, r.gain, 1e-4) << r.name;
    // The root mean square catches what the peak cannot: a lone sample of 0.5 among 11025 has the
    // right peak for a gain of 0.5 but a mean of only 0.5 / 105, about 0.005.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.02) << r.name << " is nearly silent";
  };
  for (const auto& [name, r] : book.sounds()) check(r, 0.02, 2.0);
  for (const auto& [name, r] : book.music()) check(r, 8.0, 60.0);
}

}  // namespace
