/*
 * Sets up the panel from the stored language, volumes and the engine's quality level, then applies
 * the player's changes. Start fetches the managers, restores the controls, connects the toggles
 * and language buttons and hides the object. Later a language tap runs through Choose and a
 * quality toggle through SetQuality. A volume has two separate steps: the Set methods move the
 * mixer and the Save methods store the slider value.
 */
#include "game/interface/settings/Setting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/interface/books/BookTexts.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/PanelPopIn.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// The cut meets the formula without a jump: 20 x log10(0.0001) is -80 dB, already the silence
// level.
constexpr float kSilentValue = 0.0001F;

void Write(const engine::Ref<LanguageSelector>& field, const std::string& words) {
  if (LanguageSelector* t = field.get()) t->SetText(words);
}
void Write(const engine::Ref<engine::Text>& field, const std::string& words) {
  if (engine::Text* t = field.get()) t->text = words;
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.get()) b->interactable = on;
}

}  // namespace

void Setting::Awake() {
  if (engine::Transform* frame = transform()->Find("Box")) bg = frame;
}

void Setting::Start() {
  gm = GameManager::Ins;
  save = SaveManager::Ins;
  sound = SoundManager::Ins;
  const SaveManager* manager = save.get();
  const std::string code = manager != nullptr ? manager->lang : std::string();
  // An empty or unknown code yields the English button, so without a SaveManager English is the
  // locked one.
  curBtn = ButtonOf(code);
  ShowTexts(code);
  SetInteractable(curBtn, false);

  // The stored volumes reach the mixer as a change of the slider would; a slider that already shows
  // the stored value would run nothing, so the mixer is set from it in any case.
  auto restore = [](engine::Slider* slider, float stored, float fallback, auto&& apply) {
    if (slider == nullptr) return;
    // Only an exact -1 takes the fallback, so first-run music starts at 0.85 while a stored 0
    // stays silent.
    const float v = stored == -1.0F ? fallback : stored;
    const float before = slider->value();
    slider->SetValue(v);
    // The value is read back from the slider, so the mixer follows what the slider really holds
    // even if that differs from v.
    if (slider->value() == before) apply(slider->value());
  };
  const float bgm = manager != nullptr ? manager->BGMVolume() : -1.0F;
  const float sfx = manager != nullptr ? manager->SFXVolume() : -1.0F;
  restore(sliderVolumeBGM.get(), bgm, kDefaultBGM, [this](float v) { SetBGMVolume(v); });
  restore(sliderVolumeSFX.get(), sfx, kDefaultSFX, [this](float v) { SetSFXVolume(v); });

  if (engine::Toggle* t = high.get()) t->onValueChanged.AddListener(this, [this](bool on) { SetHigh(on); });
  if (engine::Toggle* t = medium.get())
    t->onValueChanged.AddListener(this, [this](bool on) { SetMedium(on); });
  if (engine::Toggle* t = low.get()) t->onValueChanged.AddListener(this, [this](bool on) { SetLow(on); });

  const int level = engine::QualitySettings::GetQualityLevel();
  engine::Log::Info("level " + std::to_string(level));
  // Set without notice, because the listeners added above would otherwise set the quality again
  // and play "gem" at start-up. A level outside 1 to 3 matches none of the toggles.
  if (engine::Toggle* t = high.get()) t->SetIsOnWithoutNotify(level == 3);
  if (engine::Toggle* t = medium.get()) t->SetIsOnWithoutNotify(level == 2);
  if (engine::Toggle* t = low.get()) t->SetIsOnWithoutNotify(level == 1);

  if (engine::Button* b = THBtn.get()) b->onClick.AddListener(this, [this] { ChooseTH(); });
  if (engine::Button* b = ENBtn.get()) b->onClick.AddListener(this, [this] { ChooseEN(); });
  if (engine::Button* b = ESBtn.get()) b->onClick.AddListener(this, [this] { ChooseES(); });
  if (engine::Button* b = FRBtn.get()) b->onClick.AddListener(this, [this] { ChooseFR(); });

  Write(versionText, "version " + std::string(engine::AppVersion()));
  gameObject()->SetActive(false);
}

void Setting::Show() {
  SetPanning(gm.get(), false);
  PopIn(gameObject(), bg.get(), sound.get() != nullptr ? sound.get() : SoundManager::Ins.get());
}

void Setting::Hide() {
  gameObject()->SetActive(false);
  SetPanning(gm.get(), true);
}

float Setting::Decibels(float v) {
  // Written as a negation because comparisons with NaN are false: testing v <= kSilentValue would
  // let NaN through to the logarithm.
  if (!(v > kSilentValue)) return engine::AudioMixer::kMinDecibels;  // 0, below, and NaN
  // A value of 0.5 gives about -6 dB and 1 gives 0 dB; the cap keeps larger values from
  // amplifying.
  return engine::AudioMixer::SliderToDecibels(std::min(v, 1.0F));
}

void Setting::SetBGMVolume(float v) {
  if (audioMixer != nullptr) audioMixer->SetFloat("BGM", Decibels(v));
}

void Setting::SetSFXVolume(float v) {
  if (audioMixer != nullptr) audioMixer->SetFloat("SFX", Decibels(v));
}

void Setting::SaveBGMVolume(float v) {
  if (SaveManager* manager = save.get() != nullptr ? save.get() : SaveManager::Ins.get())
    manager->SaveBGMVolume(v);
}

void Setting::SaveSFXVolume(float v) {
  if (SaveManager* manager = save.get() != nullptr ? save.get() : SaveManager::Ins.get())
    manager->SaveSFXVolume(v);
}

void Setting::SetHigh(bool on) { SetQuality(on, 3); }
void Setting::SetMedium(bool on) { SetQuality(on, 2); }
void Setting::SetLow(bool on) { SetQuality(on, 1); }

void Setting::SetQuality(bool on, int level) const {
  // When one toggle replaces another, both may report a change; ignoring the one switched off
  // leaves a single quality change and a single sound.
  if (!on) return;
  engine::QualitySettings::SetQualityLevel(level, true);
  PlaySound("gem");
}

void Setting::Choose(const std::string& code) {
  // The old button is released before curBtn is replaced, since curBtn is the only record of which
  // one is locked.
  SetInteractable(curBtn, true);
  curBtn = ButtonOf(code);
  SetInteractable(curBtn, false);
  if (SaveManager* manager = save.get()) manager->lang = code;
  ShowTexts(code);
  // The preference is written even when no SaveManager holds the running code.
  engine::PlayerPrefs::SetString("Lang", code);
  PlaySound("pop2");
}

engine::Button* Setting::ButtonOf(const std::string& code) const {
  if (code == "TH") return THBtn.get();
  if (code == "ES") return ESBtn.get();
  if (code == "FR") return FRBtn.get();
  return ENBtn.get();
}

void Setting::ShowTexts(const std::string& code) const {
  const SettingTexts words = SettingWords(code);
  Write(textVolume, words.volume);
  Write(textQuality, words.quality);
  Write(highText, words.high);
  Write(mediumText, words.medium);
  Write(lowText, words.low);
  Write(textLanguage, words.language);
}

void Setting::PlaySound(const std::string& name) const {
  // The instance is asked again when the field is empty, so a manager that Start did not find can
  // still be used.
  SoundManager* s = sound.get() != nullptr ? sound.get() : SoundManager::Ins.get();
  if (s != nullptr) s->PlaySFX(name, 1);
}

}  // namespace brew
