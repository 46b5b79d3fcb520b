/*
 * Queues raw events as they arrive and, at each Dispatch(), replays them in order against the
 * active scene as handler callbacks, collider taps and the values the getters return. All state
 * sits in one static State: the queue, press, pointer and hovered handler carry over between
 * frames, while drag, wheel, pinch, keys and typed text start afresh with each Dispatch(). Down()
 * settles who owns a press, Move() may turn it into a drag, and EndPress() ends it as a click, a
 * tap or neither. Handlers are kept in Ref because callbacks can destroy them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

enum class Kind { Down, Move, Up, Wheel, Pinch, Key, Text };

// The kind decides which fields count: pointer events use position, wheel and pinch use amount,
// and key carries both key names and typed text.
struct Event {
  Kind kind;
  Vector2 position;
  float amount = 0;
  std::string key;
};

// dragging records distance and dragBegun records delivery. They differ for a handler that skips
// the threshold, whose drag begins while dragging is still false.
struct Press {
  bool active = false;
  bool byInterface = false;
  bool dragging = false;   // moved beyond the threshold
  bool dragBegun = false;  // the interface drag handler got OnBeginDrag
  Vector2 start;
  Ref<Component> handler;      // press and click target
  Ref<Component> dragHandler;  // drag target (may be the handler)
};

struct State {
  std::vector<Event> queue;
  Press press;
  // Kept outside Press because EndPress() empties that, and pressTakenByInterface() must still
  // answer after the release.
  bool lastPressByInterface = false;
  Vector2 pointer;
  Ref<Component> hovered;
  // This frame.
  Vector2 worldDrag;
  float wheel = 0;
  float pinch = 1;
  std::vector<std::string> keys;
  std::string typed;
  bool wentDown = false;
  bool wentUp = false;
};

State& S() {
  static State s;
  return s;
}

// Forgets the press when the scene is replaced; nothing to do per frame.
class InputService final : public FrameService {
 public:
  void Tick() override {}
  void OwnerDestroyed(const Object* /*owner*/) override {}
  void Clear() override {
    // A release that arrives after the scene change then finds no active press, so it can neither
    // click nor tap in the new scene.
    S().press = {};
    S().hovered.reset();
  }
};

void EnsureService() {
  static InputService service;
  SceneManager::AddService(&service);
}

// A null component gives a null handler, so callers can pass the result of Ref::get() straight in.
PointerHandler* AsHandler(Component* c) { return dynamic_cast<PointerHandler*>(c); }

Component* HandlerUnder(const Scene& scene, Vector2 p) {
  Graphic* g = UiRaycaster::Raycast(scene, p);
  return g != nullptr ? UiRaycaster::FindHandler(g->gameObject()) : nullptr;
}

PointerEventData Data(Vector2 p, Vector2 delta) { return {p, delta, S().press.start}; }

void UpdateHover(const Scene& scene, Vector2 p, Vector2 delta) {
  Component* now = HandlerUnder(scene, p);
  Component* before = S().hovered.get();
  if (now == before) return;
  // Stored before the callbacks run: if one of them replaces the scene, Clear() empties hovered
  // and nothing here writes the old handler back.
  S().hovered = now;
  if (PointerHandler* h = AsHandler(before)) h->OnPointerExit(Data(p, delta));
  if (PointerHandler* h = AsHandler(now)) h->OnPointerEnter(Data(p, delta));
}

void EndPress(Vector2 p, bool allowClick, Scene& scene) {
  // Taken out of the state before any callback, so that handlers already see pointerPressed() as
  // false and cannot end the same press twice.
  Press press = std::move(S().press);
  S().press = {};
  if (press.byInterface) {
    Component* handler = press.handler.get();
    if (PointerHandler* h = AsHandler(handler)) h->OnPointerUp(Data(p, {}));
    if (press.dragBegun)
      if (PointerHandler* d = AsHandler(press.dragHandler.get())) d->OnEndDrag(Data(p, {}));
    // Distance alone does not cancel an interface click: a button without a drag handler, pressed,
    // left and released over again, is still clicked. Only a drag that went to another handler
    // rules the click out.
    const bool dragTakenElsewhere = press.dragging && press.dragHandler && press.dragHandler.get() != handler;
    if (allowClick && handler != nullptr && !dragTakenElsewhere && HandlerUnder(scene, p) == handler)
      if (PointerHandler* h = AsHandler(handler)) h->OnPointerClick(Data(p, {}));
    return;
  }
  if (allowClick && !press.dragging)
    if (BoxCollider2D* c = Input::ColliderAt(p)) c->Tap();
}

void Down(Scene& scene, Vector2 p) {
  S().wentDown = true;
  // Must come before the pointer is updated, so that the old press ends at its last known position
  // and not at the new one.
  if (S().press.active) EndPress(S().pointer, false, scene);  // a lost release: cancel that press
  S().pointer = p;
  Press& press = S().press;
  press.active = true;
  press.start = p;
  Graphic* g = UiRaycaster::Raycast(scene, p);
  // Any graphic that is hit claims the press, even when no handler is found for it, so a plain
  // panel shields the world behind it.
  press.byInterface = g != nullptr;
  S().lastPressByInterface = press.byInterface;
  if (g != nullptr) {
    press.handler = UiRaycaster::FindHandler(g->gameObject());
    press.dragHandler = UiRaycaster::FindHandler(g->gameObject(), UiRaycaster::Role::Drag);
  }
  UpdateHover(scene, p, {});
  // Read again from the state, because the hover callbacks above may have cleared the press or
  // destroyed its handler.
  if (PointerHandler* h = AsHandler(S().press.handler.get())) h->OnPointerDown(Data(p, {}));
}

void Move(Scene& scene, Vector2 p) {
  const Vector2 delta = p - S().pointer;
  S().pointer = p;
  Press& press = S().press;
  if (press.active) {
    const bool wasDragging = press.dragging;
    if (!press.dragging && (p - press.start).Magnitude() > Input::dragThreshold()) press.dragging = true;
    if (press.byInterface) {
      if (PointerHandler* d = AsHandler(press.dragHandler.get())) {
        // A handler that does not use the threshold begins its drag on the first move event,
        // however small.
        if (!press.dragBegun && (press.dragging || !d->UsesDragThreshold())) {
          press.dragBegun = true;
          // A drag taken by another handler (a list under a button) ends the press on the
          // control: it lets go of its pressed look and can no longer be clicked.
          if (press.handler.get() != press.dragHandler.get()) {
            if (PointerHandler* h = AsHandler(press.handler.get())) h->OnPointerUp(Data(p, delta));
            press.handler.reset();
          }
          d->OnBeginDrag(Data(p, delta));
        }
        if (press.dragBegun) d->OnDrag(Data(p, delta));
      }
    } else if (press.dragging) {
      // With a threshold of 10, a press at x = 100 that moves to 106 adds nothing; at 112 it adds
      // 12, not 6, and at 115 it adds 3. The sum of 15 matches the pointer's whole path.
      S().worldDrag = S().worldDrag + (wasDragging ? delta : p - press.start);
    }
  }
  UpdateHover(scene, p, delta);
}

void Up(Scene& scene, Vector2 p) {
  S().wentUp = true;
  // A release away from the last position counts as a move first. Pressed at x = 100 and released
  // at 130 with no move between, at 160 dpi, the press becomes a drag of 30 pixels and is no tap.
  if (S().pointer != p) Move(scene, p);
  if (!S().press.active) return;
  EndPress(p, true, scene);
  UpdateHover(scene, p, {});
}

bool OverInterface(const Scene& scene) { return UiRaycaster::Raycast(scene, S().pointer) != nullptr; }

// The wheel over the interface scrolls the list under the pointer (or nothing); elsewhere it is
// the world's.
void WheelAt(const Scene& scene, float amount) {
  const Vector2 p = S().pointer;
  Graphic* g = UiRaycaster::Raycast(scene, p);
  if (g == nullptr) {
    S().wheel += amount;
    return;
  }
  // Scrolling needs no press, so the pointer's position also fills the place of the press position
  // in the event data.
  if (PointerHandler* h = AsHandler(UiRaycaster::FindHandler(g->gameObject(), UiRaycaster::Role::Scroll)))
    h->OnScroll({p, {}, p, amount});
}

template <class F>
void ForEachCollider(const Scene& scene, const F& f) {
  // Visits roots in scene order; ColliderAt() relies on this order to settle ties.
  for (GameObject* root : scene.rootObjects())
    for (BoxCollider2D* c : root->GetComponentsInChildren<BoxCollider2D>())
      if (c->isActiveAndEnabled() && !c->pendingDestroy()) f(c);
}

}  // namespace

void Input::PointerDown(Vector2 screen) { S().queue.push_back({Kind::Down, screen, 0, {}}); }
void Input::PointerMove(Vector2 screen) { S().queue.push_back({Kind::Move, screen, 0, {}}); }
void Input::PointerUp(Vector2 screen) { S().queue.push_back({Kind::Up, screen, 0, {}}); }
void Input::Wheel(float delta) { S().queue.push_back({Kind::Wheel, {}, delta, {}}); }
void Input::Pinch(float scaleDelta) { S().queue.push_back({Kind::Pinch, {}, scaleDelta, {}}); }
void Input::KeyDown(std::string key) { S().queue.push_back({Kind::Key, {}, 0, std::move(key)}); }
void Input::TextInput(std::string utf8) { S().queue.push_back({Kind::Text, {}, 0, std::move(utf8)}); }

void Input::Dispatch() {
  EnsureService();
  State& s = S();
  s.worldDrag = {};
  s.wheel = 0;
  s.pinch = 1;
  s.keys.clear();
  s.typed.clear();
  s.wentDown = false;
  s.wentUp = false;
  // Moved out so that events fed by a handler during delivery wait for the next Dispatch() and do
  // not alter the list being walked.
  auto events = std::move(s.queue);
  s.queue.clear();
  Scene* scene = SceneManager::active();
  // The values are already reset and the queue taken, so without a scene the events are dropped,
  // not saved up.
  if (scene == nullptr) return;
  for (const Event& e : events) {
    switch (e.kind) {
      case Kind::Down:
        Down(*scene, e.position);
        break;
      case Kind::Move:
        Move(*scene, e.position);
        break;
      case Kind::Up:
        Up(*scene, e.position);
        break;
      case Kind::Wheel:
        WheelAt(*scene, e.amount);
        break;
      case Kind::Pinch:
        // Factors multiply: pinches of 1.5 and 1.2 in one frame give 1.8. Zero and negative
        // factors are skipped, as they would wipe out or flip the product.
        if (e.amount > 0 && !OverInterface(*scene)) s.pinch *= e.amount;
        break;
      case Kind::Key:
        s.keys.push_back(e.key);
        break;
      case Kind::Text:
        s.typed += e.key;
        break;
    }
    // The remaining events were meant for the old scene and are dropped with it.
    if (SceneManager::active() != scene) break;  // a handler replaced the scene at once
  }
}

void Input::Reset() {
  State& s = S();
  // The pointer position and the hovered handler go too, without an OnPointerExit().
  s = State{};
}

Vector2 Input::worldDragDelta() { return S().worldDrag; }
bool Input::isWorldDragging() { return S().press.active && !S().press.byInterface && S().press.dragging; }
float Input::wheelDelta() { return S().wheel; }
float Input::pinchFactor() { return S().pinch; }
// Asking does not consume the key: it stays down for every caller until the next Dispatch().
bool Input::GetKeyDown(std::string_view key) { return std::ranges::find(S().keys, key) != S().keys.end(); }
const std::string& Input::typedText() { return S().typed; }
Vector2 Input::pointerPosition() { return S().pointer; }
bool Input::pointerPressed() { return S().press.active; }
bool Input::pointerWentDown() { return S().wentDown; }
bool Input::pointerWentUp() { return S().wentUp; }
bool Input::pressTakenByInterface() { return S().lastPressByInterface; }
Component* Input::pressedHandler() { return S().press.handler.get(); }

float Input::dragThreshold() {
  // An unset dpi counts as 160 and gives 10 pixels; 320 dpi gives 20.
  const float dpi = Screen::dpi > 0 ? Screen::dpi : 160;
  return 10 * dpi / 160;
}

Vector2 Input::ScreenCenterOf(const RectTransform* rect) {
  if (rect == nullptr) return {};
  const auto c = rect->GetWorldCorners();
  // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre: (10, 20) and (110,
  // 60) give (60, 40).
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

std::optional<Vector2> Input::ScreenPointOfWorld(Vector3 world) {
  const Camera* cam = Camera::main();
  if (cam == nullptr) return std::nullopt;
  return cam->WorldToScreenPoint(world).xy();
}

std::optional<Vector2> Input::ScreenPointOf(const GameObject* object) {
  if (object == nullptr) return std::nullopt;
  if (const auto* rect = AsRect(object->transform())) return ScreenCenterOf(rect);
  if (const auto* collider = object->GetComponent<BoxCollider2D>())
    return ScreenPointOfWorld(collider->worldCenter());
  return ScreenPointOfWorld(object->transform()->position());
}

BoxCollider2D* Input::ColliderAt(Vector2 screen) {
  const Scene* scene = SceneManager::active();
  const Camera* cam = Camera::main();
  if (scene == nullptr || cam == nullptr) return nullptr;
  const Vector2 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
  BoxCollider2D* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0;
  ForEachCollider(*scene, [&](BoxCollider2D* c) {
    if (!c->OverlapPoint(world)) return;
    const auto* sprite = c->GetComponent<SpriteRenderer>();
    // Without a sprite the collider ranks as order 0, above sprites with a negative order. Order
    // outweighs depth: order 2 at z = 5 beats order 1 at z = 0.
    const int order = sprite != nullptr ? sprite->sortingOrder : 0;
    const float z = c->transform()->position().z;
    // Later ones win ties: they are drawn over earlier ones.
    if (best == nullptr || order > bestOrder || (order == bestOrder && z <= bestZ)) {
      best = c;
      bestOrder = order;
      bestZ = z;
    }
  });
  return best;
}

}  // namespace engine
