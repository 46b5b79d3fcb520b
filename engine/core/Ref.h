#pragma once
// Ref<T>: a weak handle to an engine object. It reads as null once its target is gone.
#include <cstdint>
#include <memory>

namespace engine {

// Every GameObject and Component carries one token; handles watch it.
struct LifeToken {};

class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
  [[nodiscard]] std::weak_ptr<LifeToken> Token() const { return token_; }
  // Destroy was called on it (or on what holds it); it goes away at the end of the frame.
  [[nodiscard]] virtual bool pendingDestroy() const { return false; }
  // The same answer read from plain flags, for checks made at every step of a tween or listener.
  [[nodiscard]] bool Doomed() const { return doomed_ || *holderDoomed_; }

  // Ends every callback bound to this object so far (tweens, delayed calls, listeners): none of them
  // will run, as if the object had been destroyed, while handles to it stay valid. A pool does this
  // when it takes an object back, so that its next user starts clean.
  void ForgetCallbacks() { ++callbackEpoch_; }
  [[nodiscard]] unsigned callbackEpoch() const { return callbackEpoch_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class OwnerLink;
  friend class TweenManager;
  std::shared_ptr<LifeToken> token_;
  // A callback was bound to it once (an OwnerLink was made to it): only then can a frame service hold
  // work it owns, and only then is its destruction announced to them.
  mutable bool linked_ = false;
  unsigned callbackEpoch_ = 0;
  // Kept so that Doomed() is true whenever pendingDestroy() is: a component's own destroy (requested
  // or done), and the flag of the object that holds it (an object's own pending flag).
  bool doomed_ = false;
  const bool* holderDoomed_ = &doomed_;
  // Where the tween manager lists this object's tweens (0: nowhere), so that it finds them without a
  // search. The manager's own bookkeeping, kept through const owners.
  mutable std::uint32_t tweenEntry_ = 0;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT(google-explicit-constructor)
  Ref(T* target) : ptr_(target) {  // NOLINT(google-explicit-constructor)
    if (target != nullptr) token_ = target->Token();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  // The address first: a list search then looks at the token of the one entry that matches.
  bool operator==(const T* p) const {
    return p != nullptr ? ptr_ == p && !token_.expired() : get() == nullptr;
  }
  void reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<LifeToken> token_;
};

// A component's service reference filled on first use: an empty field takes the registered single
// instance. Returns what the field then holds (nullptr while nothing is registered).
template <class T>
T* Fill(Ref<T>& field, const Ref<T>& registered) {
  if (!field) field = registered;
  return field.get();
}

}  // namespace engine
