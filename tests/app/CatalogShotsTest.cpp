// The catalog drawn offscreen: its panel in the four languages at two screen shapes (9:16 and 9:20),
// every entry's texts measured against the rectangles the entry gives them in every language, and a
// rich record buying the whole catalog in order through the panel, each unlock applied in the scene,
// until the theme button shows. The pictures are written to $BREWHOLLOW_SHOTS (else a temporary
// folder) to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/catalog/ItemCatalog.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "game/state/ContentLoader.h"
#include "game/state/Database.h"
#include "tests/app/ShotFixture.h"

namespace brew {
namespace {

using testing::kShotLanguages;
using testing::kShotShapes;
using testing::ShotFixture;
using testing::ShotFolder;
using testing::ShotShape;

class CatalogShots : public ShotFixture {
 protected:
  static SaveData Rich() {
    SaveData d = PlayedRecord();
    d.money = d.moneyTmp = 900000;
    d.gem = d.gemTmp = 5000;
    return d;
  }
  static CatalogBox& catalog() { return Deref(ui().catalog); }
  static constexpr const char* kList = "Main/Canvas/CatalogBox/Box/View/content/";
};

TEST_F(CatalogShots, EveryEntrysTextsFitTheirPlaceInEveryLanguage) {
  engine::sdl::Fonts fonts;
  WriteRecord(Rich());
  StartGame();
  Seconds(4);
  const Database& db = Deref(gm().database);
  const ItemCatalog& sample = Deref(catalog().items.front());
  const engine::Vector2 title = Deref(engine::AsRect(Deref(sample.titleText).transform())).sizeDelta();
  const engine::Vector2 desc = Deref(engine::AsRect(Deref(sample.descText).transform())).sizeDelta();
  ASSERT_GT(title.x, 0);
  for (const char* lang : kShotLanguages) {
    const auto style = Deref(sample.descText).lang_style.at(lang);
    const engine::sdl::FontFace face = fonts.Resolve(style.font);
    for (const std::string& name : db.unlock) {
      ItemCatalog probe;
      probe.data = db.catalog.At(name);
      const DescriptionData* words = probe.Description(lang);
      ASSERT_NE(words, nullptr);
      engine::sdl::TextLayoutOptions wrap;
      wrap.wrapWidth = title.x;
      const engine::sdl::TextSize t = fonts.MeasureText(words->name, face, style.size, wrap);
      EXPECT_LE(t.height, title.y) << lang << " " << name << ": the title \"" << words->name << "\" takes "
                                   << t.width << "x" << t.height;
      wrap.wrapWidth = desc.x;
      const engine::sdl::TextSize d = fonts.MeasureText(words->desc, face, style.size, wrap);
      EXPECT_LE(d.height, desc.y) << lang << " " << name << ": the description takes " << d.width << "x"
                                  << d.height;
      EXPECT_LE(d.width, desc.x) << lang << " " << name;
    }
  }
}

TEST_F(CatalogShots, TheCatalogInEveryLanguageAtBothScreenShapes) {
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder("brew-catalog-shots");
  EachShapeAndLanguage(
      fonts, [&](const ShotShape& shape, const char* lang, engine::sdl::OffscreenView& view) {
        WriteRecord(Rich());
        StartGame();
        Seconds(4);
        Click("Main/Canvas/Panel/Buttons/ButtonCatalog");
        Seconds(1);
        EXPECT_TRUE(OnScreen(Rect("Main/Canvas/CatalogBox/Box")));
        EXPECT_EQ(view.Shot(engine::SceneManager::active(),
                            (folder / (std::string("catalog-") + shape.name + "-" + lang + ".png")).string()),
                  "");
        // The last page: the register and the theme books, with their own pictures and texts.
        catalog().Hide();
        SaveData& live = Deref(save().data);
        const Database& db = Deref(gm().database);
        live.unlocked.assign(db.unlock.begin(), db.unlock.end() - 4);
        for (const auto& i : catalog().items) scene().Destroy(Deref(i).gameObject());
        catalog().items.clear();
        catalog().curentI = 0;
        Frames(1);
        catalog().CalculateCatalog();
        Click("Main/Canvas/Panel/Buttons/ButtonCatalog");
        Seconds(1);
        EXPECT_EQ(
            view.Shot(engine::SceneManager::active(),
                      (folder / (std::string("catalog-") + shape.name + "-" + lang + "-last.png")).string()),
            "");
      });
}

TEST_F(CatalogShots, ARichRecordBuysTheWholeCatalogInOrderUntilTheThemeButtonShows) {
  const auto sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder("brew-catalog-shots");
  engine::Screen::width = 540;
  engine::Screen::height = 960;
  engine::sdl::OffscreenView view(sprites, fonts, 540, 960);
  // The player has rated the game already: the gem rewards open no rating prompt over the catalog.
  engine::PlayerPrefs::SetInt("rate", -1);
  WriteRecord(Rich());
  StartGame();
  Seconds(4);
  const Database& db = Deref(gm().database);
  const SaveData& live = Deref(save().data);
  const UpgradeManager& spots = Deref(gm().upgradeManager);
  int n = 0;
  for (const std::string& name : db.unlock) {
    SCOPED_TRACE(name);
    const UnlockData& entry = db.catalog.At(name);
    ASSERT_FALSE(catalog().items.empty());
    // The next entry of the order is the first one listed.
    ASSERT_EQ(Deref(catalog().items.front()).data.name, name);
    Click("Main/Canvas/Panel/Buttons/ButtonCatalog");
    Seconds(0.5);
    Click(kList + name + "/ButtonBuy");
    Seconds(0.5);
    if (n % 9 == 0 || entry.upgradeType != NameList::UnlockType::Decoration)
      EXPECT_EQ(view.Shot(engine::SceneManager::active(),
                          (folder / ("unlock-" + std::to_string(++n) + "-" + name + ".png")).string()),
                "");
    else
      ++n;
    Seconds(5.5);  // the longest end: the new-recipes box
    // A theme's thank-you holds the block until it has typed its two messages.
    for (int i = 0; i < 60 * 60 && gm().thank; ++i) Frames(1);
    ASSERT_FALSE(Shown("Main/Canvas/Block"));
    ASSERT_EQ(live.unlocked.back(), name);
    if (entry.item != nullptr && entry.upgradeType != NameList::UnlockType::Bottle &&
        entry.upgradeType != NameList::UnlockType::Cashier &&
        entry.upgradeType != NameList::UnlockType::Theme) {
      const auto* spot = spots.uSpots.Find(entry.spotName);
      ASSERT_NE(spot, nullptr);
      const UpgradedSpot& placed = Deref(*spot);
      ASSERT_TRUE(placed.itemData != nullptr);
      EXPECT_EQ(placed.itemData->name, entry.item->name);
      EXPECT_TRUE(placed.obj) << "the object stands on " << entry.spotName;
    }
  }
  EXPECT_EQ(live.unlocked.size(), db.unlock.size());
  EXPECT_EQ(live.cashMaxLV, 7);
  EXPECT_TRUE(live.upgradeBottle);
  EXPECT_EQ(live.methLV, 48);
  EXPECT_TRUE(catalog().AllBought());
  EXPECT_TRUE(Shown("Main/Canvas/Panel/Buttons/ButtonTheme"));
  EXPECT_FALSE(Shown("Main/Canvas/Panel/Buttons/ButtonCatalog"));
  EXPECT_EQ(view.Shot(engine::SceneManager::active(), (folder / "unlock-all-bought.png").string()), "");
}

}  // namespace
}  // namespace brew
