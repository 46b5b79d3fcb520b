#pragma once
// Character: a walking person of the shop, and the whole visit of one customer. The visit is driven
// by arrivals: every walk ends in OnReached, which decides the next step from the fields that are
// set (a booked table, a held buy point, the exit, a place in the queue); there is no state variable.
// Character is also the base of the witch and the mole, which override the three virtual steps.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/state/AuthoredData.h"

namespace engine {
class Animation;
class GameObject;
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace engine

namespace brew {

class CharacterMovement;
class GameManager;
class ItemSell;
class PeopleManager;
class PointTarget;
class SaveManager;
class ShopManager;
class TablePlace;

class Character : public engine::Component {
 public:
  // Walking speed range (x = min, y = max), world units per second; each walk draws its own.
  engine::Vector2 moveSpeed{1, 1};
  // The visible body; the new-customer badge goes under it.
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::Animation> anim;
  // [0] idle, [1] walk.
  std::vector<engine::AnimationClip> animClips;
  // The hand: a picked good is parented here.
  engine::Ref<engine::Transform> itemTrf;
  // Name of the clip last played.
  std::string animState;
  // The walk on the same object; found on waking when not given.
  engine::Ref<CharacterMovement> movement;
  engine::Ref<TablePlace> selectedTable;
  engine::Ref<ItemSell> pickedItem;
  engine::Ref<PointTarget> selectedBuyPoint;
  engine::Ref<PointTarget> enterPoint;
  bool _paid = false;
  bool _goingOut = false;
  bool _waitToBuy = false;
  std::shared_ptr<const PersonData> personData;
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;
  bool _reached = true;
  // Failed table searches of this visit; never reset.
  int c = 0;
  engine::Ref<engine::GameObject> _new;
  engine::Vector3 tmpPos;
  // The remark bubble's text (on the child "message"); found on waking when not given.
  engine::Ref<engine::WorldText> text;

  [[nodiscard]] std::string Name() const { return personData ? personData->name : std::string(); }
  [[nodiscard]] std::string PickedItemName() const;
  [[nodiscard]] bool Paid() const { return _paid; }
  [[nodiscard]] bool GoingOut() const { return _goingOut; }

  // Dresses the customer as a kind.
  void Init(std::shared_ptr<const PersonData> data);
  // The new-customer badge over the body, with its sound.
  void NewCharacter();
  // Browsing: book a table, or wander or idle and try again; the fifth failure sends the customer out.
  void Decision();
  // The good goes into the hand.
  void StartPickItem(ItemSell* item);
  // A good of that item made in the hand (a restored customer); false when the content has none.
  bool StartPickItem(const std::string& itemName);
  // Takes a free buy point, or joins the queue and waits in the waiting area.
  void StartSelectBuyPoint();
  // The head of the queue is handed a buy point.
  void StartQueueBuyPoint(PointTarget* buyPoint);
  // Pays the good's price as two coins on the counter, hands back the buy point and leaves.
  void PayForItem();
  void GoOut();
  // A remark on a good of that price, in the player's language, shown in the bubble.
  void RandomMessage(int price);
  // A walk to a point (z 0) at a speed drawn from moveSpeed.
  void GoToTarget(engine::Vector3 point);
  // A walk to a marker's exact position.
  virtual void GoToTarget(PointTarget* target);
  // The end of a walk.
  virtual void OnReached();

 protected:
  void Awake() override;
  void Start() override;

  // Plays clip index (0 idle, 1 walk).
  void PlayClip(std::size_t index);
  // Turns the sprite to face the way the character walks; it keeps its last facing while it stands.
  void FaceWalkDirection();
  [[nodiscard]] ShopManager* Shop() const;
  [[nodiscard]] PeopleManager* People() const;
  // A one-shot real-time call owned by this character: it dies with the customer.
  void After(float seconds, std::function<void()> callback);

 private:
  void ArriveAtTable();
  void ArriveAtBuyPoint();
  void Exit();
  void Deciding();
  void PickItem();
  [[nodiscard]] bool BubbleShown() const;
  void HideBubble();
  void SetChildActive(const char* name, bool on) const;
};

}  // namespace brew
