#include "engine/core/Scene.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <type_traits>

#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Unload(); }

Scene::LentObjects::LentObjects(Scene& scene) : scene_(scene) {
  if (scene.lentInUse_ == scene.lent_.size())
    scene.lent_.push_back(std::make_unique<std::vector<GameObject*>>());
  list_ = scene.lent_[scene.lentInUse_++].get();
}

Scene::LentObjects::~LentObjects() {
  list_->clear();
  --scene_.lentInUse_;
}

GameObject* Scene::CreateGameObject(std::string objectName, Transform* parent) {
  GameObject* raw = Adopt(std::make_unique<GameObject>(*this, std::move(objectName)), parent);
  Register(raw->transform_);
  return raw;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> owned, Transform* parent) {
  GameObject* raw = owned.get();
  raw->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent != nullptr) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
    raw->pendingDestroy_ = parent->gameObject()->pendingDestroy_;
    raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    raw->MarkHierarchyChanged();
  } else {
    roots_.push_back(raw);
  }
  return raw;
}

void Scene::Reparented(GameObject* object) {
  if (object->transform_->parent_ == nullptr) {
    // Its place among the roots is where its creation order puts it.
    const auto at = std::upper_bound(
        roots_.begin(), roots_.end(), object,
        [](const GameObject* a, const GameObject* b) { return a->sceneSlot_ < b->sceneSlot_; });
    if (at == roots_.begin() || *std::prev(at) != object) roots_.insert(at, object);
    return;
  }
  // Mostly one made a moment ago at the root: the search goes from the end.
  const auto it = std::find(roots_.rbegin(), roots_.rend(), object);
  if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

GameObject* Scene::Instantiate(const Template& source, Transform* parent) {
  BeginBuild();
  GameObject* top = source.build(*this);
  if (top != nullptr && parent != nullptr) top->transform()->SetParent(parent, false);
  EndBuild();
  return top;
}

GameObject* Scene::Instantiate(const std::string& templateName, Transform* parent) {
  const Template* t = Resources::Load(templateName);
  if (t == nullptr) throw std::out_of_range("no template named \"" + templateName + "\"");
  return Instantiate(*t, parent);
}

void Scene::Register(Component* component) {
  behaviours_.emplace_back(component);
  component->order_ = nextOrder_++;
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(component);
    return;
  }
  Activate(component);
}

void Scene::EndBuild() {
  if (--buildDepth_ > 0) return;
  // The list is taken (a callback may start another build, which lists its own), and its storage given
  // back once it is done with, so that the next build lists into it without growing one anew.
  std::vector<Ref<Component>> pending;
  pending.swap(pendingAwake_);
  // First every creation step, then every OnEnable, in creation order.
  for (auto& ref : pending) {
    Component* c = ref.get();
    if (c == nullptr || c->awoken_ || c->flags_.destroyed || !c->gameObject_->activeInHierarchy()) continue;
    c->awoken_ = true;
    c->Awake();
  }
  for (auto& ref : pending)
    if (Component* c = ref.get()) Activate(c);
  pending.clear();
  if (pendingAwake_.empty()) pendingAwake_.swap(pending);
}

void Scene::Activate(Component* c) {
  if (c->flags_.destroyed || buildDepth_ > 0 || !c->gameObject_->activeInHierarchy()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  // Awake may have switched the object or the component off.
  if (c->flags_.enabled && !c->enableCalled_ && c->gameObject_->activeInHierarchy()) {
    c->enableCalled_ = true;
    if (!c->started_) starting_.emplace_back(c);
    c->OnEnable();
  }
}

void Scene::Deactivate(Component* c) {
  if (!c->enableCalled_) return;
  c->enableCalled_ = false;
  c->OnDisable();
}

void Scene::Destroy(GameObject* object) {
  if (object == nullptr || object->destroyRequested_) return;
  object->destroyRequested_ = true;
  object->RefreshPendingDestroy();
  pendingDestroy_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
  if (component == nullptr || component == component->gameObject_->transform_ || component->destroyRequested_)
    return;
  component->destroyRequested_ = true;
  component->doomed_ = true;
  pendingComponentDestroy_.emplace_back(component);
}

GameObject* Scene::Find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* o : roots_) {
    if (o->name != head || o->pendingDestroy_ || !o->activeSelf_) continue;
    if (slash == std::string_view::npos) return o;
    Transform* t = o->transform_->Find(path.substr(slash + 1));
    if (t != nullptr && t->gameObject()->activeInHierarchy() && !t->gameObject()->pendingDestroy_)
      return t->gameObject();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o && o->tag == tag && !o->pendingDestroy_ && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o && o->tag == tag && !o->pendingDestroy_ && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Scene::rootObjects() const { return roots_; }

void Scene::RunStarts() {
  // Index loop: a Start may add components; those start next frame.
  const std::size_t n = starting_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = starting_[i].get();
    // One switched off meanwhile is listed again when it is switched on.
    if (c == nullptr || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    Enlist(c);
    c->Start();
  }
  starting_.erase(starting_.begin(), starting_.begin() + static_cast<std::ptrdiff_t>(n));
}

namespace {

// Puts e into the ordered list where its order goes (mostly at the end).
template <class Entry>
void InsertInOrder(std::vector<Entry>& list, const Entry& e) {
  auto at = list.end();
  while (at != list.begin() && std::prev(at)->order > e.order) --at;
  list.insert(at, e);
}

}  // namespace

void Scene::Enlist(Component* c) {
  c->listed_ = true;
  // Components mostly start in the order they were made: the place is nearly always the end.
  for (auto* list : {&updating_, &lateUpdating_}) InsertInOrder(*list, Stepping{c->order_, c});
}

// Both empty the entries in place (the frame loop drops them), so that a list keeps its length and
// order also when this happens in the middle of the loop's walk over it.
void Scene::Unlist(const Component* c) {
  if (!c->listed_) return;
  for (auto* list : {&updating_, &lateUpdating_, &walked_, &ahead_})
    for (Stepping& e : *list)
      if (e.component == c) e.component = nullptr;
}

void Scene::PurgeTornDown() {
  for (auto* list : {&updating_, &lateUpdating_, &walked_, &ahead_})
    for (Stepping& e : *list)
      if (e.component != nullptr && e.component->flags_.destroyed) e.component = nullptr;
}

void Scene::Wake(Component* c) {
  for (int which = 0; which < 2; ++which) {
    if (!c->dormant_[which]) continue;
    c->dormant_[which] = false;
    const Stepping e{c->order_, c};
    std::vector<Stepping>& list = List(which);
    if (walking_ != &list)
      InsertInOrder(list, e);
    else if (e.order < walkedTo_)
      InsertInOrder(walked_, e);  // passed already: it steps from the next frame on
    else {
      InsertInOrder(ahead_, e);
      aheadWaiting_ = true;
    }
  }
}

// One frame step over a list (kept in order): drops what is gone or marked as not needing the step,
// leaves out what is switched off (dormant until woken), runs the step on the rest. Components started
// meanwhile wait for the next frame. The entries that stay are moved up in place as the walk goes (the
// list keeps its length until the walk ends, and nothing is put into it meanwhile), so that a frame copies
// nothing else; the woken ones it steps or has passed wait in walked_ and are merged in at the end.
template <class Ready, class Skip, class Step>
void Scene::Walk(int which, Ready ready, Skip skip, Step step) {
  std::vector<Stepping>& list = List(which);
  walking_ = &list;
  walkedTo_ = 0;
  walked_.clear();
  std::size_t kept = 0;
  // Whether e steps; the caller keeps it where it belongs.
  auto steps = [&](const Stepping& e) {
    Component* c = e.component;
    if (c == nullptr) return false;
    // The usual case first, in few reads.
    if (ready(*c) && c->gameObject_->activeInHierarchy_) [[likely]]
      return true;
    if (skip(*c)) return false;
    if (!Steps(*c)) {
      c->dormant_[which] = true;
      return false;
    }
    return true;
  };
  auto visitAhead = [&] {
    const Stepping w = ahead_.front();
    ahead_.erase(ahead_.begin());
    if (!steps(w)) return;
    InsertInOrder(walked_, w);
    walkedTo_ = w.order;
    step(*w.component);
  };
  // The list's storage stays where it is during the walk: what the steps do only empties entries.
  Stepping* const data = list.data();
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (aheadWaiting_) [[unlikely]] {
      while (!ahead_.empty() && ahead_.front().order < data[i].order) visitAhead();
      aheadWaiting_ = !ahead_.empty();
    }
    const Stepping e = data[i];
    if (!steps(e)) continue;
    if (kept != i) data[kept] = e;
    ++kept;
    walkedTo_ = e.order;
    step(*e.component);
  }
  while (!ahead_.empty()) visitAhead();
  aheadWaiting_ = false;
  list.resize(kept);
  if (!walked_.empty()) {
    std::vector<Stepping> merged;
    merged.reserve(list.size() + walked_.size());
    std::merge(list.begin(), list.end(), walked_.begin(), walked_.end(), std::back_inserter(merged),
               [](const Stepping& a, const Stepping& b) { return a.order < b.order; });
    list.swap(merged);
    walked_.clear();
  }
  walking_ = nullptr;
}

// Component::isActiveAndEnabled, read in place: the frame loop asks it of every listed component.
bool Scene::Steps(const Component& c) {
  return c.flags_.enabled && !c.flags_.stepsPaused && !c.flags_.destroyed &&
         c.gameObject_->activeInHierarchy_;
}

namespace {

// Four of a component's step flags from the one at `from` on, as one word.
template <class Flags>
std::uint32_t FourFlags(const Flags& f, std::size_t from) {
  static_assert(sizeof(Flags) == 5 && std::is_trivially_copyable_v<Flags>);
  std::uint32_t w = 0;
  std::memcpy(&w, reinterpret_cast<const unsigned char*>(&f) + from, sizeof w);
  return w;
}

// Not the do-nothing step, enabled, not destroyed, not paused.
template <class Flags>
bool Ready(const Flags& f, std::size_t from) {
  static constexpr Flags kReady{false, true, false, false, false};
  return FourFlags(f, from) == FourFlags(kReady, from);
}

}  // namespace

void Scene::RunUpdates() {
  Walk(
      0, [](const Component& c) { return Ready(c.flags_, 0); },
      [](const Component& c) { return c.flags_.noUpdate; }, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdates() {
  Walk(
      1, [](const Component& c) { return Ready(c.flags_, 1); },
      [](const Component& c) { return c.flags_.noLateUpdate; }, [](Component& c) { c.LateUpdate(); });
}

void Scene::SendApplicationPause(bool paused) {
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    Component* c = behaviours_[i].get();
    if (c != nullptr && c->awoken_ && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

void Scene::TearDown(Component* c) {
  if (c->flags_.destroyed) return;
  Deactivate(c);
  c->flags_.destroyed = true;
  c->doomed_ = true;
  if (c->awoken_) c->OnDestroy();
}

void Scene::DestroyNow(GameObject* object) {
  // The object and its subtree, parents before their children (a depth-first walk from the object):
  // a parent's OnDisable and OnDestroy run before those of its children, and every callback of the
  // subtree runs before any of it is freed.
  const std::vector<GameObject*> order = object->Subtree();
  for (GameObject* g : order)
    for (auto& c : g->components_) TearDown(c.get());
  for (GameObject* g : order) {
    if (g->linked_) SceneManager::NotifyDestroyed(g);
    for (auto& c : g->components_)
      if (c->linked_) SceneManager::NotifyDestroyed(c.get());
  }
  if (Transform* p = object->transform_->parent_) {
    auto& sib = p->children_;
    sib.erase(std::find(sib.begin(), sib.end(), object->transform_));
    object->transform_->parent_ = nullptr;
  } else {
    std::erase(roots_, object);
  }
  NextStamp();
  // Freed together once the teardown is over, parents first as they were made.
  std::vector<std::unique_ptr<GameObject>> freed;
  freed.reserve(order.size());
  bool listed = false;
  for (GameObject* g : order) {
    // One that a callback of the teardown moved to the root leaves the roots with the rest.
    if (g != object && g->transform_->parent_ == nullptr) std::erase(roots_, g);
    deadBehaviours_ += g->components_.size();
    for (const auto& c : g->components_) listed = listed || c->listed_;
    freed.push_back(std::move(objects_[g->sceneSlot_]));
  }
  deadObjects_ += order.size();
  if (listed) PurgeTornDown();
}

void Scene::CompactLists() {
  if (deadObjects_ * 2 > objects_.size()) {
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; });
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
    deadObjects_ = 0;
  }
  if (deadBehaviours_ * 2 > behaviours_.size()) {
    std::erase_if(behaviours_, [](const Ref<Component>& r) { return !r; });
    deadBehaviours_ = 0;
  }
}

void Scene::FlushDestroyed() {
  if (pendingComponentDestroy_.empty() && pendingDestroy_.empty()) return;
  while (!pendingComponentDestroy_.empty()) {
    auto list = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& ref : list) {
      Component* c = ref.get();
      if (c == nullptr || c->flags_.destroyed) continue;
      TearDown(c);
      if (c->linked_) SceneManager::NotifyDestroyed(c);
      GameObject* holder = c->gameObject_;
      Unlist(c);
      std::erase_if(holder->components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
      holder->RenewComponentsStamp();
      ++deadBehaviours_;
    }
  }
  while (!pendingDestroy_.empty()) {
    auto list = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& ref : list)
      if (GameObject* g = ref.get()) DestroyNow(g);
  }
  CompactLists();
}

void Scene::Unload() {
  if (unloading_) return;
  unloading_ = true;
  // Outside a walk over them nothing reads the frame lists from here on: they are emptied first, so that
  // each root's teardown purges only what its callbacks list meanwhile instead of every listed component
  // of the scene. A walk under way keeps its list, whose entries the teardowns empty in place.
  if (walking_ == nullptr) {
    updating_.clear();
    lateUpdating_.clear();
    walked_.clear();
    ahead_.clear();
  }
  for (GameObject* root : rootObjects()) DestroyNow(root);
  objects_.clear();
  roots_.clear();
  behaviours_.clear();
  starting_.clear();
  updating_.clear();
  lateUpdating_.clear();
  walked_.clear();
  ahead_.clear();
  aheadWaiting_ = false;
  deadObjects_ = deadBehaviours_ = 0;
  pendingAwake_.clear();
  pendingDestroy_.clear();
  pendingComponentDestroy_.clear();
}

}  // namespace engine
