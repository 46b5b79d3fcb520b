#pragma once
// Setting: the settings panel. The music and effects volumes (sliders, in preferences, through the
// mixer in decibels), the graphics quality (three toggles over the engine's quality levels), the
// language (four buttons; the current one is not interactable) and the app's version. Unlike the
// other panels it is active when the scene loads: its first frame sets it up, then hides it.
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace brew {

class GameManager;
class LanguageSelector;
class SaveManager;
class SoundManager;

class Setting : public engine::Component {
 public:
  // The slider values a first run shows (the stored volume is exactly -1).
  static constexpr float kDefaultBGM = 0.85F;
  static constexpr float kDefaultSFX = 1.0F;

  engine::AudioMixer* audioMixer = nullptr;  // the game's mixer ("BGM", "SFX" in dB); outlives scenes
  engine::Ref<LanguageSelector> textVolume;
  engine::Ref<engine::Slider> sliderVolumeBGM;
  engine::Ref<engine::Slider> sliderVolumeSFX;
  engine::Ref<LanguageSelector> textQuality;
  engine::Ref<engine::Toggle> high, medium, low;
  engine::Ref<engine::Text> highText, mediumText, lowText;
  engine::Ref<LanguageSelector> textLanguage;
  engine::Ref<engine::Button> THBtn, ENBtn, ESBtn, FRBtn;
  engine::Ref<engine::Text> versionText;
  engine::Ref<engine::Text> warnText;
  engine::Ref<engine::Transform> bg;  // "Box"
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;
  engine::Ref<SoundManager> sound;
  engine::Ref<engine::Button> curBtn;  // the current language's button, not interactable

  // The settings button: camera panning off, pop-in, "paper".
  void Show();
  // The close button: hidden, camera panning on when the hub is known.
  void Hide();
  // The mixer's "BGM" / "SFX" follow a slider value: 20 x log10(v) dB, v first brought into 0..1;
  // 0.0001 and below (no finite level at 0) are the silence level, -80 dB.
  void SetBGMVolume(float v);
  void SetSFXVolume(float v);
  // The slider value is stored as it is ("BGMVolume", "SFXVolume").
  void SaveBGMVolume(float v);
  void SaveSFXVolume(float v);
  // Switched on: quality level 3, 2 or 1, "gem". Switched off: nothing.
  void SetHigh(bool on);
  void SetMedium(bool on);
  void SetLow(bool on);
  // The language buttons: the running code and the preference "Lang" become the code, the panel's
  // texts follow, "pop2".
  void ChooseTH() { Choose("TH"); }
  void ChooseEN() { Choose("EN"); }
  void ChooseES() { Choose("ES"); }
  void ChooseFR() { Choose("FR"); }

  // The decibels a slider value gives (see SetBGMVolume).
  [[nodiscard]] static float Decibels(float v);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Choose(const std::string& code);
  [[nodiscard]] engine::Button* ButtonOf(const std::string& code) const;
  void ShowTexts(const std::string& code) const;
  void SetQuality(bool on, int level) const;
  void PlaySound(const std::string& name) const;
};

}  // namespace brew
