#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"

namespace engine {

// The setters capture the raw transform: the tween dies with it, so they never outlive it.

Tween DOMove(Transform* t, Vector3 endValue, float duration) {
  return Tweens::To(
      t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, endValue, duration);
}

Tween DOMoveX(Transform* t, float endValue, float duration) {
  return Tweens::To(
      t, [t] { return t->position().x; },
      [t](float x) {
        Vector3 p = t->position();
        p.x = x;
        t->SetPosition(p);
      },
      endValue, duration);
}

Tween DOMoveY(Transform* t, float endValue, float duration) {
  return Tweens::To(
      t, [t] { return t->position().y; },
      [t](float y) {
        Vector3 p = t->position();
        p.y = y;
        t->SetPosition(p);
      },
      endValue, duration);
}

Tween DOLocalMove(Transform* t, Vector3 endValue, float duration) {
  return Tweens::To(
      t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, endValue, duration);
}

Tween DOLocalMoveX(Transform* t, float endValue, float duration) {
  return Tweens::To(
      t, [t] { return t->localPosition().x; },
      [t](float x) {
        Vector3 v = t->localPosition();
        v.x = x;
        t->SetLocalPosition(v);
      },
      endValue, duration);
}

Tween DOLocalMoveY(Transform* t, float endValue, float duration) {
  return Tweens::To(
      t, [t] { return t->localPosition().y; },
      [t](float y) {
        Vector3 v = t->localPosition();
        v.y = y;
        t->SetLocalPosition(v);
      },
      endValue, duration);
}

Tween DOScale(Transform* t, Vector3 endValue, float duration) {
  return Tweens::To(
      t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue, duration);
}

Tween DOScale(Transform* t, float endValue, float duration) {
  return DOScale(t, Vector3{endValue, endValue, endValue}, duration);
}

Tween DOScaleX(Transform* t, float endValue, float duration) {
  return Tweens::To(
      t, [t] { return t->localScale().x; },
      [t](float x) {
        Vector3 v = t->localScale();
        v.x = x;
        t->SetLocalScale(v);
      },
      endValue, duration);
}

Tween DOScaleY(Transform* t, float endValue, float duration) {
  return Tweens::To(
      t, [t] { return t->localScale().y; },
      [t](float y) {
        Vector3 v = t->localScale();
        v.y = y;
        t->SetLocalScale(v);
      },
      endValue, duration);
}

Tween DORotate(Transform* t, float endDegrees, float duration) {
  return Tweens::To(
      t, [t] { return t->rotation(); }, [t](float d) { t->SetRotation(d); }, endDegrees, duration);
}

}  // namespace engine
