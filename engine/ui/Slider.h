#pragma once
// Slider: a value between minValue and maxValue. Every change of the value, from the player or
// from code, is clamped (and rounded with wholeNumbers) and runs the onValueChanged handlers;
// setting the value it already has runs nothing. Pressing or dragging on the slider's track moves
// the value to the pointer, and the wheel over it moves the value by wheelStep of the range per step
// (away from the player towards the maximum). The fill and handle rectangles (optional) follow the
// value.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;
  float wheelStep = 0.05F;  // of the range, per wheel step

  [[nodiscard]] Direction direction() const { return direction_; }
  [[nodiscard]] float minValue() const { return minValue_; }
  [[nodiscard]] float maxValue() const { return maxValue_; }
  [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
  [[nodiscard]] float value() const { return value_; }
  [[nodiscard]] float normalizedValue() const;

  void SetDirection(Direction d);
  // The range and rounding changes re-clamp the value (running the handlers if it moves).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool on);
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void SetNormalizedValue(float t);
  // Places the fill and handle for the current value.
  void UpdateVisuals();

  [[nodiscard]] bool HandlesDrag() const override { return true; }
  [[nodiscard]] bool UsesDragThreshold() const override { return false; }  // follows at once
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  [[nodiscard]] bool HandlesScroll() const override { return true; }
  void OnScroll(const PointerEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  [[nodiscard]] float ClampValue(float v) const;
  void Set(float v, bool notify);
  [[nodiscard]] RectTransform* ClickRect() const;
  [[nodiscard]] int axis() const;
  [[nodiscard]] bool reversed() const;
  void UpdateDrag(Vector2 screenPoint);

  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  float grabOffset_ = 0;  // along the axis, pointer minus handle centre, when the handle was grabbed
};

}  // namespace engine
