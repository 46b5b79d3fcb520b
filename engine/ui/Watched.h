#pragma once
// Watched<T>: a public setting of an interface component that tells the component when it changes,
// so that the component can rest while its settings stay as they are instead of reading them every
// frame. It reads and assigns like a plain T. A copy watches nothing; assigning to a watched one keeps
// its watcher and tells it when the value differs.
#include <utility>

namespace engine {

class FieldWatcher {
 public:
  // One of the watched settings took a new value.
  virtual void FieldChanged() = 0;

 protected:
  FieldWatcher() = default;
  FieldWatcher(const FieldWatcher&) = default;
  FieldWatcher& operator=(const FieldWatcher&) = default;
  ~FieldWatcher() = default;
};

template <class T>
class Watched {
 public:
  Watched(FieldWatcher* watcher, T value) : value_(std::move(value)), watcher_(watcher) {}
  Watched(const Watched& other) : value_(other.value_) {}
  Watched& operator=(const Watched& other) {
    if (this != &other) *this = other.value_;
    return *this;
  }
  Watched& operator=(T value) {
    if (value == value_) return *this;
    value_ = std::move(value);
    if (watcher_ != nullptr) watcher_->FieldChanged();
    return *this;
  }
  ~Watched() = default;

  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor): reads as a T
  [[nodiscard]] const T& value() const { return value_; }
  // Gives a copy its watcher (the holder of a block of settings does this once).
  void Watch(FieldWatcher* watcher) { watcher_ = watcher; }

 private:
  T value_;
  FieldWatcher* watcher_ = nullptr;
};

}  // namespace engine
