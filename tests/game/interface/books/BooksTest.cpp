// The recipe book and the customer album in the game's scene: the rows lit up to the recipe level,
// the portraits locked until their kind is seen, the titles in the four languages, the pop-in and the
// camera panning they switch, and the scrolling of both lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

class BooksTest : public PanelFixture {
 protected:
  static RecipeBox& book() { return Deref(ui().recipe); }
  static CustomerBox& album() { return Deref(ui().customer); }
};

}  // namespace
}  // namespace brew
