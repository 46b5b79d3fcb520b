#pragma once
// LayoutBuilder: makes the objects of the scene "_Main" from content/layout.json (placements, sizes,
// sprites, walk areas, interface rectangles), so that a designer can move things without rebuilding
// the game. A fault throws ContentError naming content/layout.json and the JSON path.
#include <string>
#include <string_view>

#include "game/state/ContentFile.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace brew {

class LayoutBuilder {
 public:
  using Json = ContentFile::Json;

  // Sprite names are checked against sprites when given, else against folder/sprites.json.
  LayoutBuilder(engine::Scene& scene, const std::string& folder, SpriteNames sprites = nullptr);
  // The same from folder's layout.json as ContentFile::Read gave it.
  LayoutBuilder(engine::Scene& scene, engine::ContentDocument layout, const std::string& folder,
                SpriteNames sprites = nullptr);

  // The world objects of "world", at the root of the scene. An object that names a spot class
  // ("spot") is tagged "UpgradedSpot" and gets the component registered under that name.
  void BuildWorld(const engine::ComponentRegistry& spotTypes);
  // The interface rectangles of the section (an array of nodes) under parent.
  void BuildUi(const std::string& section, engine::Transform* parent);
  // The main camera of "camera": tagged "MainCamera", with its touch camera and boundary.
  engine::GameObject* BuildCamera();
  // The interface rectangle `key` of the section (an object of nodes) made at the root of scene, which
  // may be another scene than the builder's: the objects loaded by name are built from these.
  engine::GameObject* BuildTemplate(engine::Scene& scene, const std::string& section,
                                    const std::string& key) const;
  // The text `key` of the section (an object).
  [[nodiscard]] std::string Text(const std::string& section, const std::string& key) const;
  // The sprite name `key` of the section (an object), checked as every sprite of the layout is.
  [[nodiscard]] std::string SpriteName(const std::string& section, const std::string& key) const;

  // The object at a scene path that the section must hold; fails naming the section otherwise.
  engine::GameObject* Require(const std::string& scenePath, const std::string& section) const;
  // The object at a path below `from`, as Require.
  engine::GameObject* Require(engine::Transform* from, const std::string& path,
                              const std::string& section) const;

  [[nodiscard]] const ContentFile& file() const { return file_; }
  [[nodiscard]] float walkNodeSize() const { return walkNodeSize_; }

 private:
  // The JSON pointer of a node, built only to name a fault.
  class Path;

  void WorldNode(const Json& j, const Path& path, engine::Transform* parent,
                 const engine::ComponentRegistry& spotTypes);
  engine::RectTransform* UiNode(engine::Scene& scene, const Json& j, const Path& path,
                                engine::Transform* parent) const;
  const Json& Member(const std::string& section, const std::string& key) const;
  // A world text on o from a "text" entry.
  void WorldTextOf(const Json& j, const Path& path, engine::GameObject* o) const;
  const Json& Section(const std::string& key) const;

  engine::Scene& scene_;
  ContentFile file_;
  float walkNodeSize_ = 0.25F;
};

}  // namespace brew
