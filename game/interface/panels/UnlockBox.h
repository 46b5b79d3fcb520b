#pragma once
// UnlockBox: the celebration box. The unlocked thing's picture shows in a circle that grows in, under
// a title in the player's language; the box holds its own input blocker and closes by itself after
// 3 s (an unlocked plot) or 4 s (new recipes) of real time, then runs the stored callback.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnedCallback.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brew {

class SaveManager;

class UnlockBox : public engine::Component {
 public:
  static constexpr float kShowSeconds = 3;
  static constexpr float kRecipeSeconds = 4;

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Transform> circleTrf;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::GameObject> block;
  std::array<std::string, 6> recipe;  // the pictures of the six recipe sets, by index
  engine::OwnedCallback<> _complete;  // run when the box closes
  engine::Ref<SaveManager> save;

  // The celebration with the picture; closes after 3 s.
  void Show(const std::string& picture, const engine::Object* owner, std::function<void()> callback);
  // The celebration of the recipe set at index (0 to 5); closes after 4 s.
  void ShowUnlockMeth(int index, const engine::Object* owner, std::function<void()> callback);
  // Ends the celebration: camera panning on, the blocker and the box hidden, then the callback (once).
  // A show while another celebration shows ends that one first.
  void CloseBox();
  void Hide();

 protected:
  void Start() override;

 private:
  void Open(const std::string& picture, const std::string& words, float seconds, const engine::Object* owner,
            std::function<void()> callback);
  [[nodiscard]] std::string Lang() const;

  engine::Tween close_;  // the pending close of the celebration that shows
};

}  // namespace brew
