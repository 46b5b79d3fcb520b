#pragma once
// PlantUI: the plot panel, a small HUD panel that floats over the tapped plot with a Plant button, an
// Upgrade button and their prices. Planting is paid when the witch sows, for the plot the panel was
// opened for and only when she really sows it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace brew {

class GameManager;
class PlantSpot;
class SaveManager;

class PlantUI : public engine::Component {
 public:
  // Planting costs the plot's level times this, at most kMaxPlantPrice; a level costs level times
  // kUpgradePrice.
  static constexpr int kPlantPricePerLevel = 5;
  static constexpr int kMaxPlantPrice = 15;
  static constexpr int kUpgradePrice = 250;
  // The Plant button's x beside the Upgrade button, and alone.
  static constexpr float kPlantButtonBesideX = -100;

  engine::Ref<engine::Text> plantTxt;
  engine::Ref<engine::Text> upgradeTxt;
  engine::Ref<engine::Text> plantPrice;
  engine::Ref<engine::Text> upgradePrice;
  engine::Ref<engine::Button> plantBtn;
  engine::Ref<engine::Button> upgradeBtn;
  // The plot the panel belongs to; none while hidden.
  engine::Ref<PlantSpot> plantspot;
  // Screen to canvas factor (MultiplyScale), taken at Show and again at each placing.
  float mul = 1;
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;
  int pricePlant = 0;
  int priceUpgrade = 0;

  // The planting price of a plot of that level.
  [[nodiscard]] static int PlantPrice(int level);

  // Fills the panel for the plot and opens it over the plot.
  void Show(PlantSpot* spot);
  // Closes the panel; it forgets its plot.
  void Hide();
  // The Plant button: the witch plants the panel's plot after her planting time, paying then.
  void Plant();
  // The Upgrade button: pays and raises the plot's level, with the level-up box.
  void Upgrade();
  // The level-up box has closed: the panel opens again for the same plot.
  void showUnlockComplete();
  // The mole's planting charge for a plot it sows.
  void MolePlant(PlantSpot* spot);

 protected:
  void LateUpdate() override;

 private:
  void Services();
  // Takes price from the committed and the shown money; the catalog re-checks what is affordable.
  void Charge(int price);
  // The witch's sowing of spot at the end of her planting time.
  void SowPaid(PlantSpot* spot, int price);
  void Place();
};

}  // namespace brew
