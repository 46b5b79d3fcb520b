#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween DOFade(Graphic* graphic, float endAlpha, float duration) {
  if (graphic == nullptr) return {};
  Ref<Graphic> g(graphic);
  return Tweens::To(
      graphic,
      [g] {
        const auto* p = g.get();
        return p != nullptr ? p->color.a : 0.0F;
      },
      [g](float a) {
        if (auto* p = g.get()) p->color.a = a;
      },
      endAlpha, duration);
}

Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
  if (group == nullptr) return {};
  Ref<CanvasGroup> g(group);
  return Tweens::To(
      group,
      [g] {
        const auto* p = g.get();
        return p != nullptr ? p->alpha : 0.0F;
      },
      [g](float a) {
        if (auto* p = g.get()) p->alpha = a;
      },
      endAlpha, duration);
}

Tween DOColor(Graphic* graphic, Color endValue, float duration) {
  if (graphic == nullptr) return {};
  Ref<Graphic> g(graphic);
  return Tweens::To(
      graphic,
      [g] {
        const auto* p = g.get();
        return p != nullptr ? p->color : Color{};
      },
      [g](Color c) {
        if (auto* p = g.get()) p->color = c;
      },
      endValue, duration);
}

Tween DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration) {
  if (rect == nullptr) return {};
  Ref<RectTransform> r(rect);
  return Tweens::To(
      rect,
      [r] {
        const auto* p = r.get();
        return p != nullptr ? Vector3(p->anchoredPosition()) : Vector3{};
      },
      [r](Vector3 v) {
        if (auto* p = r.get()) p->SetAnchoredPosition(v.xy());
      },
      Vector3(endValue), duration);
}

Tween DOAnchorPosX(RectTransform* rect, float endValue, float duration) {
  if (rect == nullptr) return {};
  Ref<RectTransform> r(rect);
  return Tweens::To(
      rect,
      [r] {
        const auto* p = r.get();
        return p != nullptr ? p->anchoredPosition().x : 0.0F;
      },
      [r](float x) {
        if (auto* p = r.get()) p->SetAnchoredPosition({x, p->anchoredPosition().y});
      },
      endValue, duration);
}

Tween DOAnchorPosY(RectTransform* rect, float endValue, float duration) {
  if (rect == nullptr) return {};
  Ref<RectTransform> r(rect);
  return Tweens::To(
      rect,
      [r] {
        const auto* p = r.get();
        return p != nullptr ? p->anchoredPosition().y : 0.0F;
      },
      [r](float y) {
        if (auto* p = r.get()) p->SetAnchoredPosition({p->anchoredPosition().x, y});
      },
      endValue, duration);
}

Tween DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration) {
  if (rect == nullptr) return {};
  Ref<RectTransform> r(rect);
  return Tweens::To(
      rect,
      [r] {
        const auto* p = r.get();
        return p != nullptr ? Vector3(p->sizeDelta()) : Vector3{};
      },
      [r](Vector3 v) {
        if (auto* p = r.get()) p->SetSizeDelta(v.xy());
      },
      Vector3(endValue), duration);
}

Tween DOSizeDeltaX(RectTransform* rect, float endValue, float duration) {
  if (rect == nullptr) return {};
  Ref<RectTransform> r(rect);
  return Tweens::To(
      rect,
      [r] {
        const auto* p = r.get();
        return p != nullptr ? p->sizeDelta().x : 0.0F;
      },
      [r](float x) {
        if (auto* p = r.get()) p->SetSizeDelta({x, p->sizeDelta().y});
      },
      endValue, duration);
}

Tween DOFillAmount(Image* image, float endValue, float duration) {
  if (image == nullptr) return {};
  Ref<Image> i(image);
  return Tweens::To(
      image,
      [i] {
        const auto* p = i.get();
        return p != nullptr ? p->fillAmount() : 0.0F;
      },
      [i](float v) {
        if (auto* p = i.get()) p->SetFillAmount(v);
      },
      endValue, duration);
}

}  // namespace engine
