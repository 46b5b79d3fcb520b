// The template "Tutorial": the four message panels of content/layout.json's section "tutorial", their
// typed texts in the player's language, the finger, and the taps and completions bound to the steps.
#include <map>
#include <string>
#include <utility>

#include "engine/core/Template.h"
#include "engine/text/TypewriterText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/scene/LayoutBuilder.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/hub/GameManager.h"
#include "game/state/Database.h"

namespace brew {

namespace {

// Must agree with the four entries of players below and with the panels "Message1" to "Message4"
// in the layout.
constexpr int kMessages = 4;

// The texts of the tutorial, by field name, from the hub's authored tables.
void AssignTexts(Tutorial& t) {
  const GameManager* hub = GameManager::Ins.get();
  const Database* db = hub != nullptr ? hub->database.get() : nullptr;
  // Without a hub or a database the texts keep their defaults and the tutorial is still built.
  if (db == nullptr) return;
  // Pairs each key with the member it fills, so "ES3" ends up in t.ES3. A key that the database
  // does not have leaves its member unchanged.
  const std::pair<const char*, DescriptionData*> fields[] = {
      {"TH1", &t.TH1}, {"EN1", &t.EN1}, {"ES1", &t.ES1}, {"FR1", &t.FR1}, {"TH2", &t.TH2}, {"EN2", &t.EN2},
      {"ES2", &t.ES2}, {"FR2", &t.FR2}, {"TH3", &t.TH3}, {"EN3", &t.EN3}, {"ES3", &t.ES3}, {"FR3", &t.FR3},
      {"TH4", &t.TH4}, {"EN4", &t.EN4}, {"ES4", &t.ES4}, {"FR4", &t.FR4}};
  for (const auto& [key, field] : fields)
    if (const DescriptionData* d = db->tutorialTexts.Find(key)) *field = *d;
}

// Never returns nullptr: a missing path becomes a ContentError naming it, so callers use the
// result directly. Paths are relative to the given root.
engine::GameObject* Need(engine::Transform* root, const std::string& path) {
  engine::Transform* t = root->Find(path);
  if (t == nullptr) throw ContentError("content/layout.json: /tutorial: no \"" + path + "\"");
  return t->gameObject();
}

}  // namespace

// The folder, sprite names and styles are copied or moved into the factory, so it does not refer
// to the assembly when it runs later.
void RegisterTutorialTemplate(const MainAssembly& a, SpriteNames sprites) {
  std::map<std::string, TextStyle> styles = a.textStyles;
  engine::Resources::Register(
      "Tutorial", [folder = a.folder, sprites = std::move(sprites), styles](engine::Scene& s) {
        engine::RectTransform* r = engine::CreateUiObject(s, "Tutorial");
        // Anchors at opposite corners of the parent with no extra size make the root fill its
        // parent.
        r->SetAnchors({0, 0}, {1, 1});
        r->SetSizeDelta({0, 0});
        // A new builder is made at every load, so a fault in this section shows when the tutorial
        // is loaded, not when it is registered.
        LayoutBuilder layout(s, folder, sprites);
        layout.BuildUi("tutorial", r);
        engine::GameObject* root = r->gameObject();
        auto* t = root->AddComponent<Tutorial>();
        AssignTexts(*t);
        // The tutorial needs a rectangle, so a finger that has only a plain transform gives
        // nullptr in the cast and is reported as a layout fault.
        auto* finger = dynamic_cast<engine::RectTransform*>(Need(r, "Finger")->transform());
        if (finger == nullptr)
          throw ContentError("content/layout.json: /tutorial: \"Finger\" is no rectangle");
        t->finger = finger;
        finger->gameObject()->SetActive(false);
        // Pointers to the four members let the loop fill them by number: n = 2 writes to
        // players[1], which is text2.
        engine::Ref<engine::TypewriterText>* players[] = {&t->text1, &t->text2, &t->text3, &t->text4};
        for (int n = 1; n <= kMessages; ++n) {
          const std::string panel = "Message" + std::to_string(n);
          engine::GameObject* box = Need(r, panel);
          engine::GameObject* words = Need(r, panel + "/Text");
          if (words->GetComponent<engine::Text>() == nullptr)
            throw ContentError("content/layout.json: /tutorial: \"" + panel + "/Text\" has no text");
          auto* selector = words->AddComponent<LanguageSelector>();
          selector->lang_style = styles;
          auto* writer = words->AddComponent<engine::TypewriterText>();
          // The writer only produces the visible part of the text, and the selector on the same
          // object is what receives it.
          writer->onVisibleTextChanged.AddListener(
              selector, [selector](const std::string& v) { selector->SetText(v); });
          *players[n - 1] = writer;
          // Steps are appended in panel order, so step[0] is "Message1". Only that panel starts
          // active.
          t->step.emplace_back(box);
          box->SetActive(n == 1);
        }
        // Has to follow the loop, which is where text1 and text4 get their writers. Only the first
        // and last messages report that their typing has ended.
        t->text1->onTextShowed.AddListener(t, [t] { t->Text1Showed(); });
        t->text4->onTextShowed.AddListener(t, [t] { t->Text4Showed(); });
        // The button is expected on the message panel itself, so the player taps the panel and not
        // a child of it.
        auto button = [r](const char* panel) {
          auto* b = Need(r, panel)->GetComponent<engine::Button>();
          if (b == nullptr)
            throw ContentError(std::string("content/layout.json: /tutorial: \"") + panel + "\" is no button");
          return b;
        };
        // Only the first and last panels get tap handlers here: one moves on to the second step,
        // the other ends the tutorial.
        button("Message1")->onClick.AddListener(t, [t] { t->Step2(); });
        button("Message4")->onClick.AddListener(t, [t] { t->FinishTutorial(); });
        return root;
      });
}

}  // namespace brew
