#pragma once
// Input: the pointer, wheel, pinch and key events of the player, fed by the front-end (or a test
// or the script runner) and handed out once per frame by Dispatch (the Runner's onInput hook).
//
// One pointer. The interface gets it first: the graphic under the press (UiRaycaster) decides.
// A press over a graphic belongs to the interface for its whole life: its handler (the first
// PointerHandler at or above the graphic: a Button, Toggle, Slider...) gets down and up, a click
// when released over the same handler, and drags when it handles them. Only a press that no
// graphic took reaches the world: moved less than dragThreshold() it is a tap, which goes to the
// topmost BoxCollider2D under the release point (through the main Camera); moved further it is a
// world drag, read by TouchCamera through worldDragDelta(). The wheel and pinch reach the world
// only when the pointer is not over the interface; over it, the wheel scrolls the list under the
// pointer (a ScrollRect).
//
// A drag on the interface begins once the press has moved further than a tap may (except for
// controls that follow the pointer at once, such as a Slider). When it begins on another handler
// than the one pressed (a list behind its rows), the pressed control gets its pointer-up at once
// and no click: jitter never scrolls a list and a scroll never clicks a row.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D;
class Component;
class GameObject;
class RectTransform;

class Input {
 public:
  // --- feed (queued until the next Dispatch); positions in screen pixels, origin lower-left
  static void PointerDown(Vector2 screen);
  static void PointerMove(Vector2 screen);
  static void PointerUp(Vector2 screen);
  // Wheel steps: positive away from the player (zooms in).
  static void Wheel(float delta);
  // Change of the distance between two fingers as a factor: above 1 spreads them (zooms in).
  static void Pinch(float scaleDelta);
  // Key names as the front-end gives them, for example "escape", "space", "s".
  static void KeyDown(std::string key);
  // Text the player typed (UTF-8), as the front-end's text input gives it; for the focused text field.
  static void TextInput(std::string utf8);

  // Delivers the queued events in order, to the active scene.
  static void Dispatch();
  // Forgets the queue, the press and this frame's values.
  static void Reset();

  // --- this frame's values (set by Dispatch, readable in Update)
  // Screen pixels the world drag moved this frame (zero when none). The first moved frame of a
  // drag counts from the press, so that the world follows the pointer exactly.
  [[nodiscard]] static Vector2 worldDragDelta();
  [[nodiscard]] static bool isWorldDragging();
  [[nodiscard]] static float wheelDelta();   // world wheel steps this frame
  [[nodiscard]] static float pinchFactor();  // product of this frame's world pinches (1: none)
  [[nodiscard]] static bool GetKeyDown(std::string_view key);
  // The text typed during this frame's events, in order.
  [[nodiscard]] static const std::string& typedText();
  [[nodiscard]] static Vector2 pointerPosition();
  [[nodiscard]] static bool pointerPressed();
  // The pointer button went down (or up) during this frame's events; both when a press and its
  // release arrived in one frame.
  [[nodiscard]] static bool pointerWentDown();
  [[nodiscard]] static bool pointerWentUp();
  // The current (or last) press was taken by the interface.
  [[nodiscard]] static bool pressTakenByInterface();
  // The control the press went to (nullptr when none or gone).
  [[nodiscard]] static Component* pressedHandler();

  // How far a press may move and still be a tap: 10 px at 160 dpi, in proportion to Screen::dpi.
  [[nodiscard]] static float dragThreshold();

  // --- helpers for injecting pointer events
  // Screen centre of an interface rectangle.
  [[nodiscard]] static Vector2 ScreenCenterOf(const RectTransform* rect);
  // Screen point of a world point through the main camera; nullopt without one.
  [[nodiscard]] static std::optional<Vector2> ScreenPointOfWorld(Vector3 world);
  // Where to press to reach an object: an interface element's centre, else its collider's centre
  // (else its position) through the main camera.
  [[nodiscard]] static std::optional<Vector2> ScreenPointOf(const GameObject* object);
  // The topmost active, enabled collider under a screen point (ignoring the interface), or nullptr:
  // highest SpriteRenderer sortingOrder on its object first, then the smallest z, then the later
  // in the scene's hierarchy.
  [[nodiscard]] static BoxCollider2D* ColliderAt(Vector2 screen);
};

}  // namespace engine
