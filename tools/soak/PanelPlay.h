#pragma once
// The soak player's use of the HUD's panels: the recipe book, the customer album, the settings panel
// (sliders dragged and wheeled, quality toggles, language buttons) and the theme chooser, opened from
// their buttons and closed with their close buttons; and the promises they keep.
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace brew::soak {

// A click on the interface element at a path, as the soak player delivers it (empty when delivered,
// else why not); a press at a screen point of an element, then frames.
struct PanelHands {
  std::function<std::string(const std::string&)> click;
  std::function<void(long long)> frames;
};

struct PanelAction {
  std::string name;
  int weight = 1;
  std::function<std::string()> act;
};
std::vector<PanelAction> PanelActions(const PanelHands& hands, std::mt19937& rng);

// Empty when the panels keep their promises, else what broke: the mixer's two levels are finite and
// within its range; the stored volumes are -1 or within 0 to 1; the theme in use is one of the themes;
// and outside the tutorial, with no panel, celebration or input block up, camera panning is on.
std::string CheckPanels();

}  // namespace brew::soak
