// The objects loaded by name from the layout's "prompts": the rating prompt "RateBox" and the theme
// thank-you "Thanks". The layout is read when the scene is built (a fault in it stops the start, as
// any layout fault does); each load builds a fresh object from what was read.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/TypewriterText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/prompts/RateBox.h"
#include "game/interface/prompts/ThankBox.h"
#include "game/scene/MainAssembly.h"
#include "game/state/Database.h"

namespace brew {

namespace {

// Serves both to build the objects and to name the place in error messages, so the two cannot
// drift apart.
constexpr const char* kSection = "prompts";

// Gives nullptr for a missing path instead of throwing, because its callers report differently:
// CheckPrompts as a fault in the layout, Part as a logic error.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}

// A part of a freshly built object, which the check at assembly has found there.
engine::GameObject& Part(engine::GameObject* root, const std::string& path) {
  engine::GameObject* o = Child(root, path);
  if (o == nullptr) throw std::logic_error("the prompt's object has no " + path);
  return *o;
}

// Returns a reference so that callers can chain on it without a null test. A missing object or
// component throws std::logic_error, because CheckPrompts should already have reported it as a
// layout fault.
template <class T>
T& PartWith(engine::GameObject* root, const std::string& path) {
  T* c = Part(root, path).GetComponent<T>();
  if (c == nullptr) throw std::logic_error("the prompt's " + path + " lacks a component");
  return *c;
}

// The styles are a parameter so that a caller can pass an altered set, as the "Thanks" title does
// with its sizes.
LanguageSelector* StyledText(engine::GameObject& o, const std::map<std::string, TextStyle>& styles) {
  auto* selector = o.AddComponent<LanguageSelector>();
  selector->lang_style = styles;
  return selector;
}

// The layout's own check: every object the components below take is there with what they need.
void CheckPrompts(const LayoutBuilder& layout) {
  // The trial objects are built in a scene local to this function, so the check leaves nothing in
  // the game's own scene.
  engine::Scene scratch("prompts");
  const ContentFile& file = layout.file();
  // The later tests use the object found by the first one, so this relies on Fail not returning.
  const auto need = [&](engine::GameObject* root, const std::string& key, const std::string& path, bool text,
                        bool button) {
    engine::GameObject* o = Child(root, path);
    // For the key "RateBox" this gives "/prompts/RateBox", the place in the layout that the error
    // names.
    const std::string at = "/" + std::string(kSection) + "/" + key;
    if (o == nullptr) file.Fail(at, "has no \"" + path + "\"");
    if (text && o->GetComponent<engine::Text>() == nullptr) file.Fail(at, "\"" + path + "\" has no text");
    if (button && o->GetComponent<engine::Button>() == nullptr)
      file.Fail(at, "\"" + path + "\" has no button");
  };
  engine::GameObject* rate = layout.BuildTemplate(scratch, kSection, "RateBox");
  need(rate, "RateBox", "Box/Msg", true, false);
  need(rate, "RateBox", "Box/ButtonRate", false, true);
  need(rate, "RateBox", "Box/ButtonClose", false, true);
  engine::GameObject* thanks = layout.BuildTemplate(scratch, kSection, "Thanks");
  need(thanks, "Thanks", "Box/Title", true, false);
  need(thanks, "Thanks", "Box/Msg", true, false);
  // The icon only has to exist, because ThankBox takes the object itself and no component of it.
  need(thanks, "Thanks", "Box/Icon", false, false);
}

}  // namespace

// Both factories share ownership of the layout, which keeps it alive for as long as either stays
// registered. Everything else they use is copied into them, so they can run after the assembly is
// gone.
void RegisterPromptTemplates(const MainAssembly& a, std::shared_ptr<const LayoutBuilder> layout) {
  // Runs before either registration, so a faulty layout throws while neither name has been
  // registered by this call.
  CheckPrompts(*layout);
  const std::map<std::string, TextStyle> styles = a.textStyles;
  // The two addresses are read once here and copied into the factory, not looked up at each load.
  const std::string android = layout->Text(kSection, "url_android");
  const std::string ios = layout->Text(kSection, "url_ios");
  engine::Resources::Register("RateBox", [layout, styles, android, ios](engine::Scene& s) {
    engine::GameObject* o = layout->BuildTemplate(s, kSection, "RateBox");
    LanguageSelector* msg = StyledText(Part(o, "Box/Msg"), styles);
    auto* box = o->AddComponent<RateBox>();
    box->text = msg;
    box->url_android = android;
    box->url_ios = ios;
    PartWith<engine::Button>(o, "Box/ButtonRate").onClick.AddListener(box, [box] { box->OK(); });
    PartWith<engine::Button>(o, "Box/ButtonClose").onClick.AddListener(box, [box] { box->Close(); });
    return o;
  });
  // The thank-you texts are copied out of the database at registration, so a later change there
  // does not reach boxes built from this template.
  engine::Resources::Register("Thanks", [layout, styles, thanks = a.db->thanks](engine::Scene& s) {
    engine::GameObject* o = layout->BuildTemplate(s, kSection, "Thanks");
    // The title keeps its own size in every language's font.
    engine::GameObject& titleObj = Part(o, "Box/Title");
    // The sizes are changed in a copy, so the message below still gets the shared styles with
    // their own sizes.
    std::map<std::string, TextStyle> titleStyles = styles;
    // Each language's size is replaced by the font size the layout gave the title. The cast drops
    // any fraction, so 42.5 would become 42. The size is read before the selector is added to the
    // title.
    for (auto& [lang, style] : titleStyles)
      style.size = static_cast<int>(PartWith<engine::Text>(o, "Box/Title").fontSize);
    LanguageSelector* title = StyledText(titleObj, titleStyles);
    engine::GameObject& msgObj = Part(o, "Box/Msg");
    LanguageSelector* msg = StyledText(msgObj, styles);
    auto* typewriter = msgObj.AddComponent<engine::TypewriterText>();
    // Typed text reaches the screen through the selector: whenever the visible part changes, it is
    // passed to SetText on the same object.
    typewriter->onVisibleTextChanged.AddListener(msg,
                                                 [msg](const std::string& shown) { msg->SetText(shown); });
    auto* box = o->AddComponent<ThankBox>();
    box->thankText = title;
    box->text = typewriter;
    box->icon = &Part(o, "Box/Icon");
    box->TH = thanks.TH;
    box->TH2 = thanks.TH2;
    box->EN = thanks.EN;
    box->EN2 = thanks.EN2;
    box->ES = thanks.ES;
    box->ES2 = thanks.ES2;
    box->FR = thanks.FR;
    box->FR2 = thanks.FR2;
    // Connected last, when the box already has its texts, its icon and its typewriter.
    typewriter->onTextShowed.AddListener(box, [box] { box->OnTextComplete(); });
    return o;
  });
}

}  // namespace brew
