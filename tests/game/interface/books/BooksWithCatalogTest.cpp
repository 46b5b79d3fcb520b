// The books, the settings and the theme chooser beside the catalog: a recipe bought lights its rows in
// the book, the language chosen on the settings panel reaches the catalog's entries made later, and
// the theme button the catalog leaves once everything is bought opens the chooser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/interface/books/RecipeBox.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/theme/ThemeBox.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "tests/game/interface/catalog/CatalogFixture.h"

namespace brew {
namespace {

using testing::CatalogFixture;

class BooksWithCatalogTest : public CatalogFixture {
 protected:
  static int LitRows() {
    const RecipeBox& book = Deref(ui().recipe);
    int lit = 0;
    for (int i = 0; i < Deref(book.content).childCount(); ++i) {
      const auto* image = Deref(book.content).GetChild(i)->gameObject()->GetComponent<engine::Image>();
      if (Deref(image).color == engine::Color{1, 1, 1, 1}) ++lit;
    }
    return lit;
  }
};

TEST_F(BooksWithCatalogTest, ARecipeBoughtInTheCatalogLightsItsRowsInTheBook) {
  SaveData d = Rich();
  d.unlocked = {"unlock_pot1"};
  Play(d);
  ASSERT_EQ(data().methLV, 3);
  ASSERT_EQ(LitRows(), 3);
  Reorder({"unlock_pot2"});
  BuyThroughPanel("unlock_pot2");
  Seconds(12);  // the unlock sequence and its celebration
  EXPECT_EQ(data().methLV, 14);
  EXPECT_EQ(LitRows(), 14);
  EXPECT_EQ(Deref(ui().recipe).ind, 14);
}

TEST_F(BooksWithCatalogTest, ALanguageChosenOnTheSettingsReachesTheCatalogEntriesMadeLater) {
  Play(Rich());
  Click("Main/Canvas/Panel/Top/ButtonSetting");
  Seconds(0.5);
  Click("Main/Canvas/Setting/Box/Languages/FR");
  Click("Main/Canvas/Setting/Box/ButtonClose");
  Reorder({"unlock_table2"});
  catalog().Show();
  const ItemData& table = *Authored("unlock_table2").item;
  EXPECT_EQ(Deref(Entry("unlock_table2").titleText).text(), table.FR.name);
  EXPECT_EQ(Deref(catalog().text).text(), "~ Catalogue ~");
}

TEST_F(BooksWithCatalogTest, TheThemeButtonTheCatalogLeavesOpensTheChooserAtTheShop) {
  SaveData d = Rich();
  d.unlocked = {"unlock_table1"};
  Play(d);
  data().unlocked = {"unlock_table1"};
  Reorder({"unlock_table1"});
  ASSERT_TRUE(Shown("Main/Canvas/Panel/Buttons/ButtonTheme"));
  pan().SetToPlant();
  Click("Main/Canvas/Panel/Buttons/ButtonTheme");
  EXPECT_TRUE(Shown("Main/Canvas/ThemeBox"));
  EXPECT_FALSE(pan().panable());
  Seconds(1);
  EXPECT_NEAR(pan().transform()->position().y, pan().top, 0.01F);
  Click("Main/Canvas/ThemeBox/Box/Items/Theme5");
  EXPECT_EQ(data().themeInd, 5);
  EXPECT_EQ(data().bgm, "mystic");
  Click("Main/Canvas/ThemeBox/Box/ButtonClose");
  EXPECT_FALSE(Shown("Main/Canvas/ThemeBox"));
  EXPECT_TRUE(pan().panable());
}

}  // namespace
}  // namespace brew
