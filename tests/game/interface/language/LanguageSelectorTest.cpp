// The language-aware texts: each language's style reaches panel and world texts once per language,
// before the first words, and before new words after the language has changed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/WorldText.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/language/FontStyleTable.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/language/LanguageSelectorW.h"
#include "game/state/ContentLoader.h"
#include "game/state/SaveManager.h"
#include "tests/engine/storage/StorageFixture.h"
#include "tests/support/HeadlessFixture.h"

namespace brew::testing {
namespace {

const std::map<std::string, TextStyle> kStyles = {
    {"TH", {"Loma", 34, "ThaiOutline"}},
    {"EN", {"Noto Sans", 30, ""}},
    {"FR", {"Noto Serif", 28, ""}},
};

class LanguageSelectorTest : public HeadlessFixture {
 protected:
  // The preferences and the save manager's files live in a folder of the test's own, never in the
  // player's data folder, which other runs of the game and of the suite read and write meanwhile.
  void SetUp() override {
    HeadlessFixture::SetUp();
    engine::AppFolders::SetDataFolder(data.path().string());
  }
  void TearDown() override {
    HeadlessFixture::TearDown();
    engine::PlayerPrefs::DeleteAll();
    engine::AppFolders::SetDataFolder("");
  }
  // A scene with the save manager in `lang` (none when lang is empty), a panel text and a world text,
  // each with its selector; `textsActive` false keeps their objects hidden (no creation step yet).
  void Build(const std::string& lang, bool textsActive = true) {
    if (!lang.empty()) engine::PlayerPrefs::SetString("Lang", lang);
    LoadScene("texts", [&](engine::Scene& s) {
      if (!lang.empty()) s.CreateGameObject("Save")->AddComponent<SaveManager>();
      engine::RectTransform* r = engine::CreateUiObject(s, "Label");
      panelText = r->gameObject()->AddComponent<engine::Text>();
      panelText->font = "Authored";
      panelText->fontSize = 12;
      panelText->material = "Plain";
      panel = r->gameObject()->AddComponent<LanguageSelector>();
      panel->lang_style = kStyles;
      engine::GameObject* w = s.CreateGameObject("Sign");
      worldText = w->AddComponent<engine::WorldText>();
      worldText->font = "Authored";
      worldText->fontSize = 12;
      world = w->AddComponent<LanguageSelectorW>();
      world->lang_style = kStyles;
      if (!textsActive) {
        r->gameObject()->SetActive(false);
        w->SetActive(false);
      }
    });
  }
  static void SetLanguage(const std::string& lang) { SaveManager::Ins.get()->lang = lang; }
  static void Reenable(engine::Component* c) {
    c->gameObject()->SetActive(false);
    c->gameObject()->SetActive(true);
  }

  engine::Text* panelText = nullptr;
  engine::WorldText* worldText = nullptr;
  LanguageSelector* panel = nullptr;
  LanguageSelectorW* world = nullptr;
  storage_test::TempDir data;
};

TEST_F(LanguageSelectorTest, EnablingAppliesTheLanguagesFontAndSizeAndOnPanelsItsMaterial) {
  struct Case {
    const char* lang;
    const char* font;
    float size;
    const char* panelMaterial;
  };
  const Case cases[] = {
      {"TH", "Loma", 34, "ThaiOutline"},
      {"EN", "Noto Sans", 30, "Plain"},  // no material: the text keeps its own
      {"FR", "Noto Serif", 28, "Plain"},
      {"ES", "Authored", 12, "Plain"},  // a language without a style leaves the text as authored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    Build(c.lang);
    EXPECT_EQ(panelText->font, c.font);
    EXPECT_FLOAT_EQ(panelText->fontSize, c.size);
    EXPECT_EQ(panelText->material, c.panelMaterial);
    EXPECT_EQ(worldText->font, c.font);
    EXPECT_FLOAT_EQ(worldText->fontSize, c.size);
    EXPECT_EQ(panel->appliedLanguage(), c.lang) << "the language is remembered, styled or not";
    EXPECT_EQ(world->appliedLanguage(), c.lang);
  }
}

TEST_F(LanguageSelectorTest, AStyleIsAppliedOncePerLanguage) {
  Build("EN");
  panelText->font = "Hand-picked";  // stands for any change made after the style
  worldText->fontSize = 50;
  Reenable(panel);
  Reenable(world);
  panel->SetText("again");
  EXPECT_EQ(panelText->font, "Hand-picked") << "the same language is not applied twice";
  EXPECT_FLOAT_EQ(worldText->fontSize, 50);
  SetLanguage("FR");
  Reenable(panel);
  Reenable(world);
  EXPECT_EQ(panelText->font, "Noto Serif");
  EXPECT_FLOAT_EQ(worldText->fontSize, 28);
}

TEST_F(LanguageSelectorTest, NewWordsAfterALanguageChangeComeInTheNewLanguagesStyle) {
  Build("EN");
  panel->SetText("Game Saved");
  SetLanguage("TH");
  EXPECT_EQ(panelText->font, "Noto Sans") << "an enabled text keeps its style until it gets new words";
  panel->SetText("บันทึกเกมแล้ว");
  world->SetText("ร้าน");
  EXPECT_EQ(panelText->font, "Loma");
  EXPECT_FLOAT_EQ(panelText->fontSize, 34);
  EXPECT_EQ(panelText->material, "ThaiOutline");
  EXPECT_EQ(panelText->text, "บันทึกเกมแล้ว");
  EXPECT_EQ(panel->text(), "บันทึกเกมแล้ว");
  EXPECT_EQ(worldText->font, "Loma");
  EXPECT_EQ(worldText->text, "ร้าน");
}

TEST_F(LanguageSelectorTest, WordsSetBeforeTheCreationStepFindTheTextAndItsStyleFirst) {
  Build("FR", /*textsActive=*/false);
  ASSERT_FALSE(panel->_text);
  panel->SetText("Jeu sauvegardé");
  world->SetText("Boutique");
  EXPECT_EQ(panel->_text.get(), panelText);
  EXPECT_EQ(panelText->text, "Jeu sauvegardé");
  EXPECT_EQ(panelText->font, "Noto Serif");
  EXPECT_EQ(world->_text.get(), worldText);
  EXPECT_EQ(worldText->text, "Boutique");
  EXPECT_FLOAT_EQ(worldText->fontSize, 28);
}

TEST_F(LanguageSelectorTest, WithoutASaveManagerNothingChangesAndTheNextEnableTriesAgain) {
  Build("");
  EXPECT_EQ(panelText->font, "Authored");
  EXPECT_EQ(panel->appliedLanguage(), "");
  panel->SetText("words");
  EXPECT_EQ(panelText->text, "words");
  engine::PlayerPrefs::SetString("Lang", "TH");
  scene().CreateGameObject("Save")->AddComponent<SaveManager>();
  Reenable(panel);
  EXPECT_EQ(panelText->font, "Loma");
}

TEST(FontStyleTable, TheContentsFourLanguagesFillTheTableOnceAndHandEditsStay) {
  const ContentTables tables = LoadContent(ContentFolder());
  std::map<std::string, TextStyle> styles;
  AddFontStyles(styles, tables.fonts);
  ASSERT_EQ(styles.size(), 4U);
  for (const char* code : {"TH", "EN", "ES", "FR"}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(styles.contains(code));
    const FontStyleDatabase& authored = tables.fonts.At(code);
    EXPECT_EQ(styles[code], (TextStyle{authored.font, authored.size, ""}));
  }
  EXPECT_NE(styles["TH"].font, styles["EN"].font) << "Thai has a face of its own";
  styles["FR"] = {"Hand-picked", 40, "Chalk"};
  const auto before = styles;
  AddFontStyles(styles, tables.fonts);
  EXPECT_EQ(styles, before);
}

}  // namespace
}  // namespace brew::testing
