#pragma once
// The assembly of the scene "_Main", one step per area. BuildMainScene (MainScene.cpp) runs the steps
// in the order below; each step finds what it wires through the layout and fails naming the layout
// section when an object or a component is missing. The order matters: components are created (and
// their creation steps run) in the order the steps add them, and later steps use what earlier ones
// made (the HUD's brochure button gets its customers in AssemblePeople, its shop in AssembleShop).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/interface/language/TextStyle.h"
#include "game/scene/CustomerTemplate.h"
#include "game/scene/LayoutBuilder.h"
#include "game/state/ContentLoader.h"

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace brew {

class BrochureUI;
class Database;
class GameManager;
class LanguageSelector;
class PanScreen;
class PeopleManager;
class ThemeBox;
class UIManager;
class Witch;

struct MainAssembly {
  MainAssembly(engine::Scene& s, LayoutBuilder& l, std::string contentFolder)
      : scene(s), layout(l), folder(std::move(contentFolder)) {}

  engine::Scene& scene;
  LayoutBuilder& layout;
  std::string folder;  // the content folder

  // Authored tables the scene's components keep beside the hub's Database.
  std::map<std::string, TextStyle> textStyles;
  // How walkers are posed and animated: the customers, the witch and the mole.
  CustomerLook walkers;

  // What the steps make and later steps wire.
  GameManager* gm = nullptr;
  const Database* db = nullptr;  // the hub's, with every authored table
  UIManager* ui = nullptr;
  engine::RectTransform* canvas = nullptr;  // "Main/Canvas", the HUD
  engine::RectTransform* intro = nullptr;   // "Intro", over everything
  PanScreen* pan = nullptr;
  PeopleManager* people = nullptr;
  BrochureUI* brochure = nullptr;
  Witch* witch = nullptr;
  ThemeBox* themeBox = nullptr;

  // The object at a scene path that the layout's section must hold.
  [[nodiscard]] engine::GameObject* Require(const std::string& path, const std::string& section) const {
    return layout.Require(path, section);
  }
  // The component T of o, which the layout's section must have given it.
  template <class T>
  T* Need(engine::GameObject* o, const std::string& what, const std::string& section) const {
    T* c = o->GetComponent<T>();
    if (c == nullptr) layout.file().Fail("/" + section, "\"" + o->name + "\" has no " + what);
    return c;
  }
  template <class T>
  T* Need(const std::string& path, const std::string& what, const std::string& section) const {
    return Need<T>(Require(path, section), what, section);
  }
  // The text at a scene path, given a language selector with the authored font styles: a text whose
  // words follow the player's language.
  [[nodiscard]] LanguageSelector* LanguageText(const std::string& path, const std::string& section) const;
};

// The hub object "Main" with its services, and the authored tables handed to it.
void AssembleHub(MainAssembly& a, ContentTables tables, const OrderedMap<std::string, std::string>& effects);
// Registers the template "Tutorial" (content/layout.json's section "tutorial") with the hub's texts.
void RegisterTutorialTemplate(const MainAssembly& a, SpriteNames sprites);
// The HUD canvas "Main/Canvas" with the panel manager, and the intro canvas "Intro".
void AssembleCanvases(MainAssembly& a);
// The world of content/layout.json, its spots made by class name.
void AssembleWorld(MainAssembly& a);
// The main camera with its rig and the screen fitting.
void AssembleCamera(MainAssembly& a);
// The hub's scene-wired fields: the rig, the fitter and the intro.
void AssembleIntro(MainAssembly& a);
// The panel manager's objects and the HUD's buttons.
void AssembleHud(MainAssembly& a);
// The message, question and celebration boxes.
void AssemblePanels(MainAssembly& a);
// The catalog of unlocks with its entry template, badge and catalog and theme buttons.
void AssembleCatalog(MainAssembly& a);
// "People": the customers, the brochure, the witch and the mole.
void AssemblePeople(MainAssembly& a);
// "Scene" and "Scene/Shop": the spots' manager with the theme chooser, the shop floor, the counter
// and the cat.
void AssembleShop(MainAssembly& a);
// The wallet, the register's panel, the table coins, the flying rewards and the storage chest.
void AssembleMoney(MainAssembly& a);
// "Scene/Apothecary": the pot, the bottle rack and the potion tables.
void AssembleApothecary(MainAssembly& a);
// "Scene/Greenhouse": the plots.
void AssembleGreenhouse(MainAssembly& a);
// The rating prompt "RateBox" and the theme thank-you "Thanks", loaded by name, built from the
// layout's "prompts" (checked here) with the assembly's font styles and thank-you texts.
void RegisterPromptTemplates(const MainAssembly& a, std::shared_ptr<const LayoutBuilder> layout);
// The screenshot key and the finger that follows the pointer, each where the settings turn it on.
void AssembleAids(MainAssembly& a);
// The recipe book, the customer album, the settings panel and the theme chooser's buttons (after
// AssembleShop, which makes the chooser).
void AssembleBooks(MainAssembly& a);
// The cloud save on the hub's object, with its box, overlay, sign-in form and opening button.
void AssembleCloud(MainAssembly& a);

}  // namespace brew
