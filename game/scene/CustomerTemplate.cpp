/*
 * Reads the customers' look from customer.json, checks it, and registers the factories that build
 * a walker and a badge from it. Data runs one way: LoadCustomerLook fills a CustomerLook, from
 * which the registration and AddPoseAnimation make a PoseTable for the animation's frame callback.
 * A clip's frames are pose names; at a frame change the callback finds the pose by name and moves
 * the body to it. Loading does all the checking, so the builders take positive sizes and known
 * pose names for granted.
 */
#include "game/scene/CustomerTemplate.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/KeepInView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/simulation/customers/Character.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "game/state/ContentFile.h"

namespace brew {

namespace {

using Json = ContentFile::Json;

// A fault throws, so code after this call may index the key without asking again.
void Require(const ContentFile& f, const Json& j, const std::string& path, std::string_view key) {
  if (!j.contains(key)) f.Fail(path, "missing \"" + std::string(key) + "\"");
}

// One bad component is enough, and zero counts as bad: {2, 0} is refused.
engine::Vector2 Positive(const ContentFile& f, const Json& j, const std::string& path) {
  const engine::Vector2 v = f.Vec2(j, path);
  if (v.x <= 0 || v.y <= 0) f.Fail(path, "must be positive");
  return v;
}

// {"sprite", "position", "size", "order"}, plus the extra keys the caller reads itself.
CustomerSprite ReadSprite(const ContentFile& f, const Json& j, const std::string& path, bool needsSprite,
                          std::initializer_list<std::string_view> keys) {
  f.Object(j, path);
  // The caller must list every key the object may hold, even one it reads itself, such as the
  // message's "text", since Keys refuses the others.
  f.Keys(j, path, keys);
  CustomerSprite out;
  // The body passes false and leaves "sprite" out of its keys, so its sprite name stays empty
  // here.
  if (needsSprite) {
    Require(f, j, path, "sprite");
    out.sprite = f.Sprite(j["sprite"], path + "/sprite");
  }
  // A key left out keeps the default of CustomerSprite, such as size 1 by 1 and order 0.
  if (j.contains("position")) out.position = f.Vec2(j["position"], path + "/position");
  if (j.contains("size")) out.size = Positive(f, j["size"], path + "/size");
  if (j.contains("order")) out.order = f.Int(j["order"], path + "/order");
  return out;
}

// Returns the renderer so that the caller can hand it on, as the body's goes to Character::sprite.
engine::SpriteRenderer* AddSprite(engine::GameObject* o, const CustomerSprite& s) {
  o->transform()->SetLocalPosition({s.position.x, s.position.y, 0});
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->sprite = s.sprite;
  r->size = s.size;
  r->sortingOrder = s.order;
  return r;
}

}  // namespace

CustomerLook LoadCustomerLook(const std::string& folder, SpriteNames sprites) {
  // The temporary ContentFile lives until the inner call returns, which covers the references into
  // its JSON used there.
  return LoadCustomerLook(ContentFile(folder, "customer.json", std::move(sprites)));
}

CustomerLook LoadCustomerLook(const ContentFile& f) {
  const Json& root = f.Object(f.root, "");
  // The same eight keys are both allowed and required: Keys refuses extras and the loop refuses
  // gaps, so each root[...] below exists.
  f.Keys(root, "", {"moveSpeed", "body", "shadow", "hand", "message", "badge", "poses", "clips"});
  for (const char* key : {"moveSpeed", "body", "shadow", "hand", "message", "badge", "poses", "clips"})
    Require(f, root, "", key);
  CustomerLook look;
  look.moveSpeed = Positive(f, root["moveSpeed"], "/moveSpeed");
  // moveSpeed is a range, x the minimum and y the maximum. Equal ends pass: {1, 1} is fine, {2, 1}
  // is not.
  if (look.moveSpeed.y < look.moveSpeed.x) f.Fail("/moveSpeed", "the maximum must not be below the minimum");
  look.body = ReadSprite(f, root["body"], "/body", false, {"position", "size", "order"});
  look.shadow = ReadSprite(f, root["shadow"], "/shadow", true, {"sprite", "position", "size", "order"});
  look.hand = f.Vec2(root["hand"], "/hand");
  look.message =
      ReadSprite(f, root["message"], "/message", true, {"sprite", "position", "size", "order", "text"});
  // Comes after ReadSprite, which has made sure that the message is an object.
  Require(f, root["message"], "/message", "text");
  const Json& text = f.Object(root["message"]["text"], "/message/text");
  f.Keys(text, "/message/text", {"size", "color", "order"});
  if (text.contains("size")) {
    look.textSize = f.Number(text["size"], "/message/text/size");
    if (look.textSize <= 0) f.Fail("/message/text/size", "must be positive");
  }
  if (text.contains("color")) look.textColor = f.Colour(text["color"], "/message/text/color");
  if (text.contains("order")) look.textOrder = f.Int(text["order"], "/message/text/order");
  look.badge = ReadSprite(f, root["badge"], "/badge", true, {"sprite", "position", "size", "order"});

  // Poses are read before the clips, because each clip frame is checked against them.
  for (const auto& [name, pose] : f.Object(root["poses"], "/poses").items()) {
    const std::string p = ContentFile::Child("/poses", name);
    f.Object(pose, p);
    f.Keys(pose, p, {"y", "rotation"});
    // A pose may leave out either key; with neither it is the body at its base with no turn.
    CustomerPose out;
    if (pose.contains("y")) out.y = f.Number(pose["y"], p + "/y");
    if (pose.contains("rotation")) out.rotation = f.Number(pose["rotation"], p + "/rotation");
    look.poses.Set(std::string(name), out);
  }
  const Json& clips = f.Array(root["clips"], "/clips");
  // The count is fixed because a clip's place in the list gives its meaning, and the name check at
  // the end reads both by index.
  if (clips.size() != 2) f.Fail("/clips", "needs exactly two clips: idle, then walk");
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const std::string p = "/clips/" + std::to_string(i);
    const Json& c = f.Object(clips[i], p);
    f.Keys(c, p, {"name", "length", "frames"});
    for (const char* key : {"name", "length", "frames"}) Require(f, c, p, key);
    engine::AnimationClip clip;
    clip.name = f.String(c["name"], p + "/name");
    clip.length = f.Number(c["length"], p + "/length");
    if (clip.length <= 0) f.Fail(p + "/length", "must be positive");
    const Json& frames = f.Array(c["frames"], p + "/frames");
    if (frames.empty()) f.Fail(p + "/frames", "needs at least one pose");
    for (std::size_t k = 0; k < frames.size(); ++k) {
      const std::string fp = p + "/frames/" + std::to_string(k);
      std::string pose = f.String(frames[k], fp);
      // Refused here because the frame callback passes over an unknown name in silence, and the
      // body would just keep its last pose.
      if (!look.poses.ContainsKey(pose)) f.Fail(fp, "unknown pose \"" + pose + "\"");
      clip.frames.push_back(std::move(pose));
    }
    look.clips.push_back(std::move(clip));
  }
  if (look.clips[0].name == look.clips[1].name) f.Fail("/clips/1/name", "the two clips need different names");
  return look;
}

namespace {

// The poses, made once with the look and the body's base and shared by every walker made from them,
// each with the body's place and turn it gives. They are ordered by the length of their names, so that
// a frame change compares its name only with the poses' names of its length (mostly one).
class PoseTable {
 public:
  // place already includes the base, so showing a pose needs no sum: base (1, 2) and a lift of 0.5
  // give (1, 2.5, 0).
  struct Pose {
    std::string name;
    engine::Vector3 place;
    float rotation = 0;
  };

  PoseTable(const CustomerLook& look, engine::Vector2 base) {
    poses_.reserve(look.poses.size());
    for (const auto& [name, pose] : look.poses)
      poses_.push_back({name, {base.x, base.y + pose.y, 0}, pose.rotation});
    // Find relies on this order, as the poses of one length must lie side by side. Poses of equal
    // length keep the look's order.
    std::stable_sort(poses_.begin(), poses_.end(),
                     [](const Pose& a, const Pose& b) { return a.name.size() < b.name.size(); });
    // firstOfLength_[n] is the first pose whose name is n long or longer; one past the longest ends it.
    const std::size_t longest = poses_.empty() ? 0 : poses_.back().name.size();
    // Names of 2, 3 and 4 letters give longest 4 and six entries: 0, 0, 0, 1, 2, 3. With no poses
    // there are two entries, both 0, and Find still has a valid, empty range.
    firstOfLength_.assign(longest + 2, 0);
    std::size_t at = 0;
    // at only moves forward, so one pass over the poses fills the whole index.
    for (std::size_t n = 0; n < firstOfLength_.size(); ++n) {
      while (at < poses_.size() && poses_[at].name.size() < n) ++at;
      firstOfLength_[n] = at;
    }
  }

  // The pose of that name, or nullptr.
  [[nodiscard]] const Pose* Find(const std::string& name) const {
    const std::size_t n = name.size();
    // Keeps n + 1 inside the index. With longest 4 there are six entries: length 4 reads entries 4
    // and 5, while length 5 ends here.
    if (n + 1 >= firstOfLength_.size()) return nullptr;
    for (std::size_t i = firstOfLength_[n]; i < firstOfLength_[n + 1]; ++i)
      if (n == 0 || std::memcmp(poses_[i].name.data(), name.data(), n) == 0) return &poses_[i];
    return nullptr;
  }

 private:
  // Not changed after the constructor, so the pointers Find returns stay good as long as the table
  // lives.
  std::vector<Pose> poses_;
  std::vector<std::size_t> firstOfLength_;
};

engine::Animation* AddPoses(engine::GameObject* root, engine::Transform* body,
                            std::shared_ptr<const PoseTable> poses) {
  auto* anim = root->AddComponent<engine::Animation>();
  // The callback may outlive the body, so it holds a Ref and asks it each time; its share of the
  // table keeps the poses alive.
  anim->frameChanged = [bodyRef = engine::Ref<engine::Transform>(body),
                        poses = std::move(poses)](const std::string& frame) {
    engine::Transform* t = bodyRef.get();
    if (t == nullptr) return;
    const PoseTable::Pose* pose = poses->Find(frame);
    if (pose == nullptr) return;
    // Place and turn are set, not added, so repeated frames cannot drift, but any other change to
    // the body's local position or rotation is lost at the next known pose.
    t->SetLocalPosition(pose->place);
    t->SetLocalRotation(pose->rotation);
  };
  return anim;
}

}  // namespace

engine::Animation* AddPoseAnimation(engine::GameObject* root, engine::Transform* body,
                                    engine::Vector2 bodyBase, const CustomerLook& look) {
  // Each call makes a table of its own, since the base is part of every stored place.
  return AddPoses(root, body, std::make_shared<const PoseTable>(look, bodyBase));
}

void RegisterCustomerTemplates(const CustomerLook& look) {
  // The factory keeps its own copy of the look, so the caller's may go. The table is made once, at
  // registration, and shared by all customers.
  engine::Resources::Register(kCustomerTemplate, [look, poses = std::make_shared<const PoseTable>(
                                                            look, look.body.position)](engine::Scene& scene) {
    engine::GameObject* root = scene.CreateGameObject(kCustomerTemplate);
    engine::GameObject* body = scene.CreateGameObject("body", root->transform());
    engine::SpriteRenderer* picture = AddSprite(body, look.body);
    // A child of the body, so the hand and what it carries follow each pose's lift and tilt.
    engine::GameObject* hand = scene.CreateGameObject("hand", body->transform());
    hand->transform()->SetLocalPosition({look.hand.x, look.hand.y, 0});
    // A child of the root, so the shadow stays put while the body lifts and tilts.
    AddSprite(scene.CreateGameObject("shadow", root->transform()), look.shadow);
    engine::GameObject* message = scene.CreateGameObject("message", root->transform());
    AddSprite(message, look.message);
    // A customer at the edge of the view speaks into it: the bubble never leaves the screen.
    auto* inView = message->AddComponent<engine::KeepInView>();
    // Half the bubble's width, so a bubble 3 wide gives 1.5.
    inView->halfWidth = look.message.size.x / 2;
    inView->homeX = look.message.position.x;
    auto* words = message->AddComponent<engine::WorldText>();
    words->fontSize = look.textSize;
    words->color = look.textColor;
    words->sortingOrder = look.textOrder;

    // AddSprite put the body at look.body.position, the same base the table was made with, so the
    // first pose does not shift it sideways.
    engine::Animation* anim = AddPoses(root, body->transform(), poses);
    auto* walk = root->AddComponent<CharacterMovement>();
    auto* c = root->AddComponent<Character>();
    // Made knowing each other and the bubble's words: waking, they need not look for them.
    walk->character = c;
    c->movement = walk;
    c->text = words;
    c->moveSpeed = look.moveSpeed;
    c->body = body->transform();
    c->sprite = picture;
    c->anim = anim;
    c->animClips = look.clips;
    c->itemTrf = hand->transform();
    return root;
  });
  engine::Resources::Register(kNewBadgeTemplate, [badge = look.badge](engine::Scene& scene) {
    engine::GameObject* o = scene.CreateGameObject(kNewBadgeTemplate);
    AddSprite(o, badge);
    return o;
  });
}

}  // namespace brew
