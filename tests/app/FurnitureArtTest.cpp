// The furniture of the three areas drawn as what it is, and what stands on it kept on it: with every
// shop table stocked, both potion tables full, a full bottle rack and grown plots, each good, potion,
// bottle and plant lies inside the picture of the piece it stands on, at the two screen shapes, and
// every picture the scene draws has its art.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/nav/Pathfinding.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/SpriteBook.h"
#include "game/simulation/apothecary/ApothecaryManager.h"
#include "game/simulation/spots/BottleSpot.h"
#include "game/simulation/spots/PlantSpot.h"
#include "game/simulation/spots/PotionTableSpot.h"
#include "game/simulation/spots/TablePlace.h"
#include "game/state/ContentLoader.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

using testing::GameSceneFixture;

// Every shop table stocked, both potion tables full, the rack full and the plots grown; the chest is
// full, so that the mole leaves the plants where they are.
SaveData FurnishedRecord() {
  SaveData d = SaveData::NewGame();
  d.tut = false;
  const char* goods[] = {"herb1",           "potion_red_1", "herb2",          "potion_blue_1",
                         "mushroom1",       "herb3",        "potion_green_2", "herb4",
                         "potion_purple_3", "herb5",        "mushroom2",      "potion_yellow_1"};
  const char* tables[] = {"table1", "table1", "table1", "table2", "table2", "table3",
                          "table4", "table5", "table6", "table7", "table8", "table1"};
  for (int i = 1; i <= 12; ++i) {
    d.unlockedSpot.Set("TableSpot" + std::to_string(i), tables[i - 1]);
    d.itemTable.Set("TableSpot" + std::to_string(i), goods[i - 1]);
  }
  d.unlockedSpot.Set("PotSpot", "pot1");
  d.unlockedSpot.Set("PotionTableSpot1", "potiontable1");
  d.unlockedSpot.Set("PotionTableSpot2", "potiontable1");
  d.unlockedSpot.Set("BottleSpot", "bottlerack1");
  d.upgradeBottle = true;
  d.bottles = BottleSpot::kMaxBottles;
  d.potionTable.At("PotionTableSpot1") = {"potion_red_1",    "potion_blue_1",   "potion_green_1",
                                          "potion_yellow_1", "potion_purple_1", "potion_orange_1",
                                          "potion_red_8",    "potion_blue_8"};
  d.potionTable.At("PotionTableSpot2") = d.potionTable.At("PotionTableSpot1");
  d.storage.clear();
  for (const char* name : {"potion_red_1", "potion_blue_1", "herb1", "herb2"})
    d.storage.push_back(std::make_shared<ItemSlotData>(name, 10));
  const std::vector<std::string> kinds = {"herb1", "herb2",     "herb3", "mushroom1", "herb4",
                                          "herb5", "mushroom2", "herb6", "mushroom3", "herb7"};
  for (int i = 1; i <= 10; ++i) {
    const std::string name = "PlantSpot" + std::to_string(i);
    d.unlockedSpot.Set(name, "plot1");
    PlotData& plot = d.plot[name];
    plot.growStep = 3;
    plot.level = 10;
    for (std::size_t k = 0; k < 3; ++k)
      plot.tree[k] = kinds[(static_cast<std::size_t>(i) + k) % kinds.size()];
  }
  return d;
}

class FurnitureArt : public GameSceneFixture {
 protected:
  void TearDown() override {
    GameSceneFixture::TearDown();
    engine::Screen::Reset();
  }
  void Furnish(int width, int height) {
    engine::Screen::width = width;
    engine::Screen::height = height;
    WriteRecord(FurnishedRecord());
    StartGame();
    Seconds(4);  // the layout replayed, the potions dropped onto their places, the mole still resting
  }
  // The picture of the object a spot shows.
  [[nodiscard]] engine::Bounds PieceOf(const UpgradedSpot& spot) const {
    const engine::GameObject* placed = spot.obj.get();
    if (placed == nullptr) throw std::runtime_error("the spot " + spot.gameObject()->name + " shows nothing");
    return Deref(placed->GetComponent<engine::SpriteRenderer>()).bounds();
  }
  // Every picture shown under `on` lies inside `piece`; returns how many there are.
  static int ExpectInside(const engine::Transform& on, const engine::Bounds& piece, const std::string& what) {
    int shown = 0;
    for (const auto* r : on.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
      if (r->sprite.empty()) continue;
      ++shown;
      const engine::Bounds b = r->bounds();
      constexpr float kSlack = 1e-3F;
      EXPECT_GE(b.min().x, piece.min().x - kSlack)
          << what << ": " << r->gameObject()->name << " sticks out left";
      EXPECT_LE(b.max().x, piece.max().x + kSlack)
          << what << ": " << r->gameObject()->name << " sticks out right";
      EXPECT_GE(b.min().y, piece.min().y - kSlack) << what << ": " << r->gameObject()->name << " hangs below";
      EXPECT_LE(b.max().y, piece.max().y + kSlack)
          << what << ": " << r->gameObject()->name << " sticks out above";
    }
    return shown;
  }
};

TEST_F(FurnitureArt, WhatStandsOnAPieceLiesInsideItsPicture) {
  struct Shape {
    int width, height;
  };
  for (const Shape& shape : {Shape{1080, 1920}, Shape{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    TearDown();
    SetUp();
    Furnish(shape.width, shape.height);
    for (int i = 1; i <= 12; ++i) {
      const std::string name = "TableSpot" + std::to_string(i);
      const auto& table = Get<TablePlace>("Scene/Shop/" + name);
      EXPECT_EQ(ExpectInside(Deref(table.place), PieceOf(table), name), 2)
          << name << ": the good and its shadow";
    }
    for (const char* name : {ApothecaryManager::kTable1, ApothecaryManager::kTable2}) {
      const auto& table = Get<PotionTableSpot>(std::string("Scene/Apothecary/") + name);
      EXPECT_EQ(table.bottles, PotionTableSpot::kPlaces);
      EXPECT_EQ(ExpectInside(Deref(table.potionsTrf), PieceOf(table), name), 2 * PotionTableSpot::kPlaces)
          << name << ": the potions and their shadows";
    }
    const auto& rack = Get<BottleSpot>("Scene/Apothecary/BottleSpot");
    EXPECT_EQ(rack.num, BottleSpot::kMaxBottles);
    EXPECT_EQ(ExpectInside(Deref(rack.bottleTrf), PieceOf(rack), "the rack"), BottleSpot::kMaxBottles);
    for (int i = 1; i <= 10; ++i) {
      const std::string name = "PlantSpot" + std::to_string(i);
      const auto& plot = Get<PlantSpot>("Scene/Greenhouse/" + name);
      ASSERT_EQ(plot.data->growStep, 3) << name;
      EXPECT_EQ(ExpectInside(Deref(plot.tree), PieceOf(plot), name), 6)
          << name << ": three plants on their stems";
    }
  }
}

TEST_F(FurnitureArt, TheWitchReachesEveryPieceSheWorksAt) {
  Furnish(1080, 1920);
  // A tall piece stands on its footprint: the place in front of it where she works stays walkable.
  engine::WalkGrid& grid = engine::Pathfinding::active();
  for (const char* target : {"Scene/Apothecary/PotionTableSpot1/target",
                             "Scene/Apothecary/PotionTableSpot2/target", "Scene/Apothecary/PotSpot/target",
                             "Scene/Shop/TableSpot5/target", "Scene/Greenhouse/PlantSpot3/target"}) {
    const engine::Vector3 p = Obj(target).transform()->position();
    EXPECT_TRUE(grid.IsWalkable(engine::Vector2{p.x, p.y})) << target;
  }
}

TEST_F(FurnitureArt, EveryPictureTheAreasDrawHasItsArt) {
  Furnish(1080, 1920);
  const auto sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
  // The pieces are drawn from shapes, not a single box: each is made of several.
  for (const char* piece : {"table1", "table8", "counter1", "potiontable1", "bottlerack1", "pot1", "pot4",
                            "plot1", "chest1", "empty_bottle"}) {
    const auto* def = sprites.Find(piece);
    ASSERT_NE(def, nullptr) << piece;
    EXPECT_GE(def->layers.size(), 4U) << piece;
  }
  engine::sdl::Fonts fonts;
  engine::sdl::OffscreenView view(sprites, fonts, engine::Screen::width, engine::Screen::height);
  for (const char* area : {"Main/Canvas/Panel/Buttons/ButtonShop", "Main/Canvas/Panel/Buttons/ButtonPot",
                           "Main/Canvas/Panel/Buttons/ButtonPlant"}) {
    Click(area);
    Seconds(2);
    (void)view.Render(engine::SceneManager::active());
  }
  EXPECT_TRUE(view.painter().missingSprites().empty()) << *view.painter().missingSprites().begin();
}

}  // namespace
}  // namespace brew
