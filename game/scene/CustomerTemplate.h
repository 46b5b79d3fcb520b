#pragma once
// The customer template "customer" and the new-customer badge "new", built from content/customer.json:
// a walking body with its shadow, the hand that carries a good, the remark bubble, and the idle and walk
// clips, whose frames are poses of the body (a lift and a tilt).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "game/state/OrderedMap.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

namespace brew {

class ContentFile;

struct CustomerSprite {
  std::string sprite;
  engine::Vector2 position;
  engine::Vector2 size{1, 1};
  int order = 0;
};

struct CustomerPose {
  float y = 0;
  float rotation = 0;
};

struct CustomerLook {
  engine::Vector2 moveSpeed{1, 1};
  CustomerSprite body;  // its sprite is the customer kind's picture
  CustomerSprite shadow;
  engine::Vector2 hand;
  CustomerSprite message;
  float textSize = 2;
  engine::Color textColor;
  int textOrder = 0;
  CustomerSprite badge;
  OrderedMap<std::string, CustomerPose> poses;
  std::vector<engine::AnimationClip> clips;  // [0] idle, [1] walk
};

inline constexpr const char* kCustomerTemplate = "customer";
inline constexpr const char* kNewBadgeTemplate = "new";

// Reads and checks folder/customer.json; a fault throws ContentError naming the file and the path.
// Sprite names are checked against sprites when given, else against folder/sprites.json.
CustomerLook LoadCustomerLook(const std::string& folder,
                              std::shared_ptr<const std::set<std::string>> sprites = nullptr);
// The same from customer.json read already.
CustomerLook LoadCustomerLook(const ContentFile& file);
// Registers the templates "customer" and "new".
void RegisterCustomerTemplates(const CustomerLook& look);
// Gives root the walkers' idle and walk animation, whose frames pose body (based at bodyBase): the
// customers, the witch and the mole walk alike.
engine::Animation* AddPoseAnimation(engine::GameObject* root, engine::Transform* body,
                                    engine::Vector2 bodyBase, const CustomerLook& look);

}  // namespace brew
