#pragma once
// Templates: objects "loaded by name" (authored prefabs). A template builds a fresh object tree.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Scene;

struct Template {
  std::string name;
  std::function<GameObject*(Scene&)> build;  // makes the tree at the root and returns its top
};

class Resources {
 public:
  static void Register(std::string name, std::function<GameObject*(Scene&)> build);
  // nullptr when nothing is registered under the name.
  static const Template* Load(const std::string& name);
  // Forgets the template of that name (nothing when none is registered).
  static void Remove(const std::string& name);
  static void Clear();
};

}  // namespace engine
