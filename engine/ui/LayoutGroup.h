#pragma once
// Layout groups: place the active children of an element one after another, in sibling order
// (a child destroyed this frame already gives up its place),
// inside the element's rectangle less its padding, `spacing` apart: HorizontalLayoutGroup left to
// right, VerticalLayoutGroup top to bottom. Each child keeps its size and pivot; its anchors
// become the upper-left corner of the group. `childAlignment` places the row (or column) within
// the padded rectangle when it is smaller, and each child across it; with `fillAcross` children
// take the whole padded height (horizontal) or width (vertical) instead.
//
// The group lays out in its late update, writing only what changed, so a list whose children
// stay put costs no placement; Apply lays it out at once. A ContentSizeFitter on the same object
// sizes the element to the group's preferred size first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool fillAcross = false;

  // Padding plus the children's sizes and the spacing between them, in the element's units.
  [[nodiscard]] Vector2 PreferredSize() const;
  // Fits the element (with a ContentSizeFitter) and places the children now.
  void Apply();

 protected:
  explicit LayoutGroup(int axis) : axis_(axis) {}
  void LateUpdate() override { Apply(); }

 private:
  // The preferred size with these children laid out.
  [[nodiscard]] Vector2 PreferredSize(const std::vector<RectTransform*>& kids) const;

  int axis_;  // 0 lays out along x, 1 along y
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
};

// ContentSizeFitter: with PreferredSize on an axis, the element's size on that axis follows the
// preferred size of the layout group on the same object (its anchors on that axis should not
// stretch). The group applies it.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
