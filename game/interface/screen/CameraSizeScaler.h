#pragma once
// CameraSizeScaler: fits the game to the screen's shape. The main camera's aspect selects one of 22
// aspect groups; the group's canvas scale sets the reference resolution of the two interface canvas
// scalers (how large the interface is laid out) and its camera size the main camera's orthographic
// size (how much of the world shows). The fitted size becomes the camera rig's zoom-out limit.
//
// The fitting runs at the first frame and again whenever the screen's size changes (a desktop window
// being resized). An aspect that matches no constant of the table takes the nearest group.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace brew {

class PanScreen;

class CameraSizeScaler : public engine::Component {
 public:
  enum class ORIENT { PORTRAIT = 0, LANDSCAPE = 1 };

  bool showDebug = true;
  engine::Ref<engine::Canvas> mainCanvas;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::CanvasScaler> canvasScaler2;
  engine::Ref<PanScreen> panScreen;
  ORIENT orientation = ORIENT::PORTRAIT;

  // One pair per aspect group, in the order of the group table: the canvas scale, the camera size.
  float ratio3_2_scale = 1, ratio3_2_camSize = 6;
  float ratio2_1_scale = 1, ratio2_1_camSize = 6;
  float ratio4_3_scale = 1, ratio4_3_camSize = 6;
  float ratio5_4_scale = 1, ratio5_4_camSize = 6;
  float ratio5_3_scale = 1, ratio5_3_camSize = 6;
  float ratio128_75_scale = 1, ratio128_75_camSize = 6;
  float ratio71_40_scale = 1, ratio71_40_camSize = 6;
  float ratio16_9_scale = 1, ratio16_9_camSize = 6;
  float ratio8_5_scale = 1, ratio8_5_camSize = 6;
  float ratio37_18_scale = 1, ratio37_18_camSize = 6;
  float ratio281_135_scale = 1, ratio281_135_camSize = 6;
  float ratio812_375_scale = 1, ratio812_375_camSize = 6;
  float ratio683_512_scale = 1, ratio683_512_camSize = 6;
  float ratio19_9_scale = 1, ratio19_9_camSize = 6;
  float ratio422_195_scale = 1, ratio422_195_camSize = 6;
  float ratio20_9_scale = 1, ratio20_9_camSize = 6;
  float ratio94_45_scale = 1, ratio94_45_camSize = 6;
  float ratio11_5_scale = 1, ratio11_5_camSize = 6;
  float ratio22_9_scale = 1, ratio22_9_camSize = 6;
  float ratio41_18_scale = 1, ratio41_18_camSize = 6;
  float ratio59_41_scale = 1, ratio59_41_camSize = 6;
  float ratio187_180_scale = 1, ratio187_180_camSize = 6;

  engine::Vector2 scaler{1920, 1080};  // base reference resolution for the orientation
  float curScale = -1;                 // the canvas scale applied last

  // One row of the group table.
  struct Group {
    std::string_view id;  // "16:9", "422:195", ... as authored in content
    float CameraSizeScaler::*scale;
    float CameraSizeScaler::*camSize;
    std::string_view log;
    std::array<float, 16> constants;  // in test order; unused slots are 0
    int count;
  };
  static constexpr int kGroupCount = 22;
  static const std::array<Group, kGroupCount>& Groups();
  // The row whose constant equals the aspect (approximate float equality), else nullptr.
  static const Group* ExactGroup(float aspect);
  // The row of the constant closest to the aspect (by ratio), for an aspect that matches none.
  static const Group* NearestGroup(float aspect);

  // Screen point (pixels from the lower-left corner) times this is the anchored position, in canvas
  // units, of an element anchored at the main canvas's lower-left corner.
  [[nodiscard]] float MultiplyScale() const;

  // Runs the fitting again (the authoring command of the content editor; tests).
  void SetRatio();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void checkRatio();
  // checkRatio, then the fitted size to the rig; remembers the screen size it fitted.
  void Fit();
  void Apply(const Group& g);
  void HandOverZoom();
  void SetReference(float scale);

  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

}  // namespace brew
