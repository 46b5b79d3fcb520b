#pragma once
// Scene: owns every object of one loaded scene and runs their lifecycle.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

struct Template;

// What a module keeps about a scene between calls (Scene::Cache): dropped with the scene.
class SceneCache {
 public:
  SceneCache() = default;
  SceneCache(const SceneCache&) = delete;
  SceneCache& operator=(const SceneCache&) = delete;
  virtual ~SceneCache() = default;
};

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }

  // Makes an object at the root or under parent (local placement at the origin).
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // Makes an object whose transform is a T (a subclass of Transform) from the start, left as
  // CreateGameObject and then GameObject::ReplaceTransform<T> leave one, without the plain transform.
  template <class T>
  T* CreateGameObjectWith(std::string name, Transform* parent = nullptr) {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    Adopt(std::make_unique<GameObject>(*this, std::move(name), std::move(owned)), parent);
    // The plain transform's place in the creation order, which the object would have used.
    ++nextOrder_;
    return raw;
  }
  // Makes a copy of a template under parent, keeping the template's local placement.
  // Its components get their creation step before this returns.
  GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
  // Instantiate by registered template name; throws std::out_of_range when none is registered.
  GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);

  // Deferred to the end of the frame; kills the tweens and calls owned by the object.
  void Destroy(GameObject* object);
  void Destroy(Component* component);

  // "a/b/c" from a root object, every step active. A leading "/" is allowed.
  [[nodiscard]] GameObject* Find(std::string_view path) const;
  [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
  [[nodiscard]] std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_)
      if (o && !o->pendingDestroy_ && (includeInactive || o->activeInHierarchy()))
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  [[nodiscard]] std::vector<GameObject*> rootObjects() const;
  [[nodiscard]] std::size_t objectCount() const { return objects_.size() - deadObjects_; }

  // Changes whenever the shape of the hierarchy does: an object made or destroyed, a parent or a
  // sibling order changed, a component added or removed. Activity and enabling do not count.
  [[nodiscard]] std::uint64_t structureStamp() const { return stamps_; }
  // One T per scene (T derives from SceneCache), made on first use: what a module finds by walking
  // the hierarchy, kept while structureStamp() stays the same.
  template <class T>
  T& Cache() const {
    auto& slot = caches_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }

  // While a build runs, creation steps wait until the outermost build ends, so that a builder can
  // set fields before the components wake (the way authored objects arrive with their data).
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  // Frame phases, driven by SceneManager.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();
  void SendApplicationPause(bool paused);
  // Tears every object down (OnDisable, OnDestroy) when the scene is unloaded.
  void Unload();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  void Register(Component* component);
  // Lists a new object in the scene, at the root or under parent.
  GameObject* Adopt(std::unique_ptr<GameObject> owned, Transform* parent);
  void Activate(Component* component);    // Awake then OnEnable, as the object allows
  void Deactivate(Component* component);  // OnDisable if it was enabled
  void TearDown(Component* component);    // OnDisable and OnDestroy, once
  void DestroyNow(GameObject* object);
  // Keeps roots_ in step once object's parent has changed (to the root or away from it).
  void Reparented(GameObject* object);
  std::uint64_t NextStamp() { return ++stamps_; }

  std::string name_;
  // Compacts the lists once half of them are places of destroyed things, so that a destroy costs
  // what it destroys and the lists stay at most twice what lives.
  void CompactLists();

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null where one was destroyed
  // The objects at the root, in creation order: what Find starts from.
  std::vector<GameObject*> roots_;
  std::vector<Ref<Component>> behaviours_;  // creation order of components
  // What the frame loop visits. starting_: components enabled on an active object since the last
  // frame and not started yet (one switched off before its Start comes back when switched on).
  // updating_, lateUpdating_: started components in creation order, less those whose Update
  // (LateUpdate) turned out to be the do-nothing one, and less the dormant ones: those the walk found
  // switched off (their object inactive or themselves disabled) wait outside until they are switched on
  // again (Wake), so that a frame walks what steps. They hold plain pointers, so that the frame loop
  // reads no handle: an entry is emptied before its component is freed (Unlist, PurgeTornDown), and the
  // loop drops the empty ones.
  struct Stepping {
    std::uint64_t order;
    Component* component;
  };
  void Enlist(Component* component);
  // Lists a dormant component again where its order puts it. One woken during the walk over its list
  // still gets this frame's step when the walk has not passed its place, as if it had been listed all
  // along.
  void Wake(Component* component);
  // The walk over one list (0 updating_, 1 lateUpdating_): it keeps the list's stepping entries in place;
  // the woken entries it has stepped or passed wait in walked_, those it has still to reach in ahead_,
  // both in order.
  template <class Ready, class Skip, class Step>
  void Walk(int which, Ready ready, Skip skip, Step step);
  std::vector<Stepping>& List(int which) { return which == 0 ? updating_ : lateUpdating_; }
  std::vector<Stepping>* walking_ = nullptr;
  std::uint64_t walkedTo_ = 0;  // the order of the component the walk last stepped
  std::vector<Stepping> walked_;
  std::vector<Stepping> ahead_;
  bool aheadWaiting_ = false;  // ahead_ has entries: read at every step of the walk instead of ahead_'s ends
  // Empties the entries of one component (about to be freed).
  void Unlist(const Component* component);
  // Empties the entries of the torn-down components (about to be freed).
  void PurgeTornDown();
  // Active and enabled: its Update and LateUpdate run.
  static bool Steps(const Component& c);
  std::vector<Ref<Component>> starting_;
  std::vector<Stepping> updating_;
  std::vector<Stepping> lateUpdating_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t stamps_ = 0;        // the last stamp handed out (also the structure stamp)
  std::size_t deadObjects_ = 0;     // null places in objects_
  std::size_t deadBehaviours_ = 0;  // places in behaviours_ of destroyed components
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  int buildDepth_ = 0;
  bool unloading_ = false;
  mutable std::unordered_map<std::type_index, std::unique_ptr<SceneCache>> caches_;

 public:
  // A list of objects lent to a walk over part of the tree (GameObject::PropagateActive) for as long as
  // it lives, empty at first: a walk started from a callback of another gets its own, so that a switch
  // costs no allocation once the lists have grown.
  class LentObjects {
   public:
    explicit LentObjects(Scene& scene);
    ~LentObjects();
    LentObjects(const LentObjects&) = delete;
    LentObjects& operator=(const LentObjects&) = delete;
    std::vector<GameObject*>& operator*() const { return *list_; }

   private:
    Scene& scene_;
    std::vector<GameObject*>* list_;
  };

 private:
  std::vector<std::unique_ptr<std::vector<GameObject*>>> lent_;  // one list per walk in progress
  std::size_t lentInUse_ = 0;
};

}  // namespace engine
