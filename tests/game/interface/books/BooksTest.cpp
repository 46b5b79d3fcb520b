// The recipe book and the customer album in the game's scene: the rows lit up to the recipe level,
// the portraits locked until their kind is seen, the titles in the four languages, the pop-in and the
// camera panning they switch, and the scrolling of both lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/interface/books/CustomerBox.h"
#include "game/interface/books/CustomerSlot.h"
#include "game/interface/books/RecipeBox.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/screen/PanScreen.h"
#include "game/state/Database.h"
#include "tests/game/interface/panels/PanelFixture.h"

namespace brew {
namespace {

using testing::PanelFixture;

// Drives the recipe book and the customer album through the real scene and reads the result back
// from the interface objects. A test starts a game with Play or PlayWith, then changes the record
// or clicks, and compares row colours, portrait locks, titles or scroll positions with what the
// database and the record call for. Both books share the shape described by BookCase, so the tests
// of opening, titles and scrolling loop over kBooks. White is the mark of a lit row and of an
// unlocked portrait.
constexpr engine::Color kWhite{1, 1, 1, 1};

class BooksTest : public PanelFixture {
 protected:
  static RecipeBox& book() { return Deref(ui().recipe); }
  static CustomerBox& album() { return Deref(ui().customer); }
  static bool panable() { return Deref(gm().panCamera).panable(); }
  static const Database& db() { return Deref(gm().database); }
  // Starts a later game whose record the change has shaped.
  template <class F>
  void PlayWith(F&& change) {
    // The change is applied to a copy of the played record and written before StartGame, so the
    // books are filled from it at the start rather than by a later update.
    SaveData d = PlayedRecord();
    change(d);
    WriteRecord(d);
    StartGame();
    Seconds(4);
  }
  static engine::Color RowColor(int i) {
    return Deref(Deref(book().content).GetChild(i)->gameObject()->GetComponent<engine::Image>()).color;
  }
  // Gives the indices in rising order, so comparing with Range(0, n) shows at once that the first
  // n rows are lit, that there is no gap, and that no later row is lit. The colour must equal
  // white exactly; a partly tinted row counts as unlit.
  static std::vector<int> LitRows() {
    std::vector<int> lit;
    for (int i = 0; i < Deref(book().content).childCount(); ++i)
      if (RowColor(i) == kWhite) lit.push_back(i);
    return lit;
  }
  // The end is left out: Range(0, 3) is 0, 1, 2.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
  }
  // Skips empty references and throws when the name is missing, so callers can use the reference
  // without a check.
  static CustomerSlot& Slot(const std::string& name) {
    for (const auto& ref : album().customers)
      if (CustomerSlot* s = ref.get(); s != nullptr && s->cName == name) return *s;
    throw std::runtime_error("no slot " + name);
  }
  // Asks for both the lock tint and the enabled effect. It is not simply the opposite of Unlocked:
  // a slot with only one of the two switched satisfies neither, so a half-done unlock fails either
  // check.
  static bool Locked(const CustomerSlot& s) {
    return Deref(s.image).color == s.lockColor && Deref(s.fx).enabled();
  }
  static bool Unlocked(const CustomerSlot& s) {
    return Deref(s.image).color == kWhite && !Deref(s.fx).enabled();
  }
};

// --- The recipe book ---------------------------------------------------------------------------------

TEST_F(BooksTest, EveryRecipeIsARowOfItsIngredientsAndItsPotion) {
  Play();
  const engine::RectTransform& rows = Deref(book().content);
  // ASSERT, because the loop below takes a row for each recipe by index.
  ASSERT_EQ(rows.childCount(), static_cast<int>(db().recipe.size()));
  for (std::size_t i = 0; i < db().recipe.size(); ++i) {
    const RecipeData& r = db().recipe[i];
    SCOPED_TRACE(r.name);
    const engine::Transform* img = rows.GetChild(static_cast<int>(i))->Find("img");
    ASSERT_NE(img, nullptr);
    std::vector<std::string> shown;
    // Children without an Image are passed over, so only pictures are compared, in their order in
    // the row: first ingredient, second ingredient, potion.
    for (int c = 0; c < img->childCount(); ++c)
      if (auto* image = img->GetChild(c)->gameObject()->GetComponent<engine::Image>())
        shown.push_back(image->sprite);
    const std::vector<std::string> expected = {Deref(db().items.Find(r.ingredients[0])).image,
                                               Deref(db().items.Find(r.ingredients[1])).image,
                                               Deref(db().items.Find(r.PotionName())).image};
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(BooksTest, RowsLightUpToTheRecipeLevelInOrderAndNeverDim) {
  Play();  // a new game's record knows three recipes
  const int rows = Deref(book().content).childCount();
  ASSERT_GT(rows, 14);
  EXPECT_EQ(LitRows(), Range(0, 3));
  EXPECT_NE(RowColor(3), kWhite) << "an unknown recipe keeps the row's own colour";
  EXPECT_EQ(book().ind, 3);
  struct Step {
    int methLV;
    int lit;  // rows lit after the check
  };
  // The steps build on each other within one game. Repeating 14 changes nothing, falling to 2
  // leaves 14 rows lit, 22 lights eight more, and a level 20 past the end stops at the number of
  // rows. The book's ind follows the lit rows, not the level, so it stays at 14 in the third step.
  const Step steps[] = {{14, 14}, {14, 14}, {2, 14}, {22, 22}, {rows + 20, rows}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.methLV);
    save().data->methLV = s.methLV;
    book().CheckAvailable();
    EXPECT_EQ(LitRows(), Range(0, s.lit));
    EXPECT_EQ(book().ind, s.lit);
  }
}

TEST_F(BooksTest, AStartWithMoreRecipesKnownLightsThemAll) {
  // The test does not call CheckAvailable here, so the start itself has to light the rows.
  PlayWith([](SaveData& d) { d.methLV = 28; });
  EXPECT_EQ(LitRows(), Range(0, 28));
}

// --- The customer album ------------------------------------------------------------------------------

TEST_F(BooksTest, TheAlbumHasAPortraitPerKindInTheAuthoredOrderLockedUntilSeen) {
  // The seen kinds are stored in reverse, which shows that the album's order comes from the
  // database and not from the record.
  PlayWith([](SaveData& d) { d.visibleCustomer = {"c3", "c1"}; });
  std::vector<std::string> names;
  for (const auto& ref : album().customers) names.push_back(Deref(ref).cName);
  EXPECT_EQ(names, db().people.Keys());
  for (const auto& [name, person] : db().people) {
    SCOPED_TRACE(name);
    const CustomerSlot& s = Slot(name);
    // A locked slot already carries its kind's picture; the lock lies only in the tint and the
    // effect.
    EXPECT_EQ(Deref(s.image).sprite, person.image);
    if (name == "c1" || name == "c3")
      EXPECT_TRUE(Unlocked(s));
    else
      EXPECT_TRUE(Locked(s));
  }
}

TEST_F(BooksTest, ASeenKindUnlocksItsPortraitOnceAndAnUnknownNameChangesNothing) {
  PlayWith([](SaveData& d) { d.visibleCustomer = {"c1"}; });
  auto unlockedCount = [] {
    int n = 0;
    for (const auto& ref : album().customers) n += Unlocked(Deref(ref)) ? 1 : 0;
    return n;
  };
  // Builds the name from the number of kinds. The ASSERT below makes sure that this portrait
  // starts out locked, or the unlocking would prove nothing.
  const std::string name = "c" + std::to_string(db().people.Count());  // the last kind, never seen yet
  ASSERT_TRUE(Locked(Slot(name)));
  // Taken before three calls, of which only the first may add to the count: the second repeats the
  // name and the third names no kind.
  const int before = unlockedCount();
  const std::vector<std::string> seen = save().data->visibleCustomer;
  album().CheckAvailable(name);
  EXPECT_TRUE(Unlocked(Slot(name)));
  album().CheckAvailable(name);
  EXPECT_TRUE(Unlocked(Slot(name)));
  album().CheckAvailable("nobody");
  EXPECT_EQ(unlockedCount(), before + 1);
  EXPECT_EQ(save().data->visibleCustomer, seen) << "the album leaves the record to the customer";
}

TEST_F(BooksTest, ThePortraitsFitTheAlbumsWidthAndTheContentHoldsEveryRow) {
  Play();
  // The pop-in scales the box, so the world rectangles are measured only after it has ended.
  album().Show();
  PopInDone();
  const auto& view =
      Deref(dynamic_cast<const engine::RectTransform*>(Obj("Main/Canvas/CustomerBox/Box/View").transform()));
  const engine::Rect v = view.WorldRect();
  const engine::Rect c = Deref(album().content).WorldRect();
  for (const auto& ref : album().customers) {
    const auto& r = Deref(dynamic_cast<const engine::RectTransform*>(Deref(ref).transform()));
    const engine::Rect s = r.WorldRect();
    // Sideways a slot must fit the visible view, but downwards only the content, which may reach
    // past the view because the list scrolls that way. The half unit allows for rounding.
    EXPECT_GE(s.x, v.x - 0.5F);
    EXPECT_LE(s.x + s.width, v.x + v.width + 0.5F);
    EXPECT_GE(s.y, c.y - 0.5F) << "every slot lies inside the content, so the list scrolls to it";
  }
}

// --- Both books ----------------------------------------------------------------------------------------

struct BookCase {
  const char* name;
  // The path that the tests extend with /Box, /Box/View, /Box/Header/Title and /Box/ButtonClose,
  // so both books must keep these child names.
  const char* root;
  const char* button;
  const char* titles[5];  // TH, ES, FR, EN, another code
};
const BookCase kBooks[] = {
    {"recipes",
     "Main/Canvas/RecipeBox",
     "Main/Canvas/Panel/Footer/ButtonRecipe",
     {"~ สูตรปรุงยา ~", "~ Recetas ~", "~ Recettes ~", "~ Recipes ~", "~ Recipes ~"}},
    {"customers",
     "Main/Canvas/CustomerBox",
     "Main/Canvas/Panel/Footer/ButtonCustomer",
     {"~ ลูกค้า ~", "~ Clientes ~", "~ Clients ~", "~ Customers ~", "~ Customers ~"}},
};

TEST_F(BooksTest, TheHudButtonsOpenTheBooksWithPanningOffAndTheCloseButtonsGiveItBack) {
  Play();
  for (const BookCase& b : kBooks) {
    SCOPED_TRACE(b.name);
    EXPECT_FALSE(Shown(b.root));
    // Counted afresh for each book, as the sounds of the first book are still in the total when
    // the second one opens.
    const int papers = CountSfx("paper");
    Click(b.button);
    EXPECT_TRUE(Shown(b.root));
    EXPECT_FALSE(panable());
    EXPECT_EQ(CountSfx("paper"), papers + 1);
    PopInDone();
    EXPECT_EQ(Obj(std::string(b.root) + "/Box").transform()->localScale().y, 1.0F);
    Click(std::string(b.root) + "/Box/ButtonClose");
    EXPECT_FALSE(Shown(b.root));
    EXPECT_TRUE(panable());
  }
}

TEST_F(BooksTest, TheTitleIsInTheLanguageOfEachOpeningWithItsFont) {
  Play();
  // Same order as BookCase::titles, because one index picks both the code and the title expected.
  // DE stands for a code without words of its own and expects the English title.
  const char* codes[] = {"TH", "ES", "FR", "EN", "DE"};
  for (const BookCase& b : kBooks) {
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(std::string(b.name) + " " + codes[i]);
      // Set before the click, since the title takes its language when the book opens. The book is
      // closed at the end of each turn so that the next code gets a new opening.
      save().lang = codes[i];
      Click(b.button);
      const auto& title = Get<LanguageSelector>(std::string(b.root) + "/Box/Header/Title");
      EXPECT_EQ(Deref(title._text).text, b.titles[i]);
      // The font is compared only for codes that have a style in the database.
      if (const FontStyleDatabase* style = db().fonts.Find(codes[i])) {
        EXPECT_EQ(Deref(title._text).font, style->font);
      }
      PopInDone();
      Click(std::string(b.root) + "/Box/ButtonClose");
    }
  }
}

TEST_F(BooksTest, BothListsScrollWithTheWheelAndADrag) {
  Play();
  for (const BookCase& b : kBooks) {
    SCOPED_TRACE(b.name);
    Click(b.button);
    PopInDone();
    const std::string viewPath = std::string(b.root) + "/Box/View";
    auto& scroll = Get<engine::ScrollRect>(viewPath);
    const auto* view = dynamic_cast<const engine::RectTransform*>(Obj(viewPath).transform());
    const engine::Vector2 centre = engine::Input::ScreenCenterOf(view);
    // Zero is the top of the list here, and the value grows as rows further down come into view.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0F, 1e-4F);
    // The pointer is put over the list before the wheel turns, so that the list is what lies under
    // it.
    engine::Input::PointerMove(centre);
    engine::Input::Wheel(-3);
    Frames(1);
    const float wheeled = scroll.verticalNormalizedPosition();
    EXPECT_GT(wheeled, 0.01F) << "the wheel towards the player shows rows further down";
    engine::Input::PointerDown(centre);
    // Ten moves of 30 with a frame after each make a gradual drag of 300, ending where the pointer
    // is released. The result is compared with the position the wheel left, so the drag has to add
    // to it.
    for (int i = 1; i <= 10; ++i) {
      engine::Input::PointerMove({centre.x, centre.y + static_cast<float>(i) * 30});
      Frames(1);
    }
    engine::Input::PointerUp({centre.x, centre.y + 300});
    Frames(1);
    EXPECT_GT(scroll.verticalNormalizedPosition(), wheeled) << "dragging up shows rows further down";
    Click(std::string(b.root) + "/Box/ButtonClose");
  }
}

}  // namespace
}  // namespace brew
