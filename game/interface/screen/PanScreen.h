#pragma once
// PanScreen: the camera rig on the main camera, beside the touch camera that turns the player's drags
// and pinches (the mouse and the wheel on the desktop) into camera moves inside its boundary.
//
// `panable` switches the player's drag and zoom; the area moves work either way. The shop lies at the
// top of the world, the apothecary in the middle (its height, -18, is fixed) and the greenhouse at the
// bottom; the shop's and the greenhouse's camera heights are measured at the first two frames by
// letting the touch camera's boundary push the camera back from two probe heights.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchCamera.h"

namespace brew {

class PanScreen : public engine::Component {
 public:
  static constexpr float kDepth = -10;
  static constexpr float kPotHeight = -18;
  static constexpr float kLowProbe = -33;
  static constexpr float kHighProbe = 5;

  engine::Ref<engine::Transform> footer;
  engine::Ref<engine::TouchCamera> mTouchCamera;
  float maxZoom = 0;  // the fitted orthographic size (written by the screen fitting)

  // Whether the player may drag and pinch the camera; switching it switches the touch camera.
  [[nodiscard]] bool panable() const { return _panable; }
  void SetPanable(bool value);

  float bottom = 0;  // the greenhouse view's height, measured at the end of the first frame
  float top = 0;     // the shop view's height, measured at the end of the second

  // Camera to (0, 0); the zoom stays.
  void SetZeroPosition();
  // The fitted zoom, and the camera to the shop (0, top), the pot (0, -18) or the greenhouse
  // (0, bottom).
  void SetToShop();
  void SetToPot();
  void SetToPlant();

 protected:
  void Start() override;

 private:
  void MoveTo(float x, float y);
  void MoveToHeight(float y);
  void ResetZoom() const;
  [[nodiscard]] float Height() const;

  bool _panable = true;
};

}  // namespace brew
