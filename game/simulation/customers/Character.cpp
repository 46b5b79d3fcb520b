/*
 * Drives a customer through a visit: browse for a table with goods, take one, find a buy point or
 * queue, pay and leave. The steps are chained by arrivals, tween completions and delayed calls;
 * OnReached chooses the next one from selectedTable, selectedBuyPoint, enterPoint and the two
 * flags. Each step therefore has to clear its own field before the next walk, or the following
 * arrival would repeat it. The walking, facing and clip helpers also serve the witch and the mole,
 * which replace OnReached with their own.
 */
#include "game/simulation/customers/Character.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/text/FontStyles.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/interface/books/CustomerBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ItemSell.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/TablePlace.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

constexpr int kSearchesBeforeLeaving = 5;
constexpr float kGlideSeconds = 1;
constexpr float kGlideWithRemarkSeconds = 2;
constexpr float kWaitWithRemarkSeconds = 2;
constexpr float kGlideBackSeconds = 0.3F;
constexpr float kPaySeconds = 1;
constexpr float kDestroySeconds = 1;
// Prices above 150 draw on the high remarks, 61 to 150 on the middle ones, and 60 or less on the
// low ones.
constexpr int kHighPrice = 150;
constexpr int kMidPrice = 60;
constexpr float kFacingSpeed = 0.05F;  // sideways speed below which a walker keeps its facing
constexpr bool kArtFacesLeft = true;   // the characters' pictures are drawn looking left

void PlaySound(const char* name) {
  if (SoundManager* s = SoundManager::Ins.get()) s->PlaySFX(name, 1);
}

}  // namespace

// ---- Creation and services ----

void Character::Awake() {
  if (!movement) movement = GetComponent<CharacterMovement>();
  if (!animClips.empty()) {
    PlayClip(0);
    // A random starting point within the clip keeps characters created together from moving in
    // step.
    if (engine::Animation* a = anim.get()) a->SetStateTime(engine::Random::Range(0.0F, animClips[0].length));
  }
  if (engine::Transform* message = transform()->Find("message")) {
    // A text that is already assigned is kept, but the bubble is hidden in either case.
    if (!text) text = message->gameObject()->GetComponent<engine::WorldText>();
    message->gameObject()->SetActive(false);
  }
}

void Character::Start() {
  Fill(gm, GameManager::Ins);
  Fill(save, SaveManager::Ins);
}

ShopManager* Character::Shop() const { return ShopOf(gm); }

PeopleManager* Character::People() const { return PeopleOf(gm); }

void Character::After(float seconds, std::function<void()> callback) {
  engine::Tweens::DelayedCall(this, seconds, std::move(callback));
}

void Character::PlayClip(std::size_t index) {
  // An index without a clip is ignored, so a character with fewer clips keeps its current
  // animation.
  if (index >= animClips.size()) return;
  animState = animClips[index].name;
  engine::Animation* a = anim.get();
  if (a == nullptr) return;
  // A clip the animation lacks is added at its first play: Play refuses a name it does not hold.
  if (!a->Play(animState)) {
    a->AddClip(animClips[index]);
    a->Play(animState);
  }
}

void Character::FaceWalkDirection() {
  const CharacterMovement* m = movement.get();
  engine::SpriteRenderer* look = sprite.get();
  if (m == nullptr || look == nullptr) return;
  const float vx = m->velocity().x;
  // The picture looks left, so walking right needs the flip. Between -0.05 and 0.05 neither line
  // applies, and a walker moving nearly straight up or down does not flicker from side to side.
  if (vx > kFacingSpeed) look->flipX = kArtFacesLeft;
  if (vx < -kFacingSpeed) look->flipX = !kArtFacesLeft;
}

void Character::SetChildActive(const char* name, bool on) const {
  if (engine::Transform* child = transform()->Find(name)) child->gameObject()->SetActive(on);
}

std::string Character::PickedItemName() const {
  const ItemSell* item = pickedItem.get();
  return item != nullptr && item->itemData ? item->itemData->name : std::string();
}

void Character::Init(std::shared_ptr<const PersonData> data) {
  // Fetched here as well as in Start, so that a character can be given its data before its first
  // frame.
  Fill(gm, GameManager::Ins);
  Fill(save, SaveManager::Ins);
  personData = std::move(data);
  if (engine::SpriteRenderer* s = sprite.get()) s->sprite = personData ? personData->image : std::string();
}

void Character::NewCharacter() {
  const engine::Template* badge = engine::Resources::Load("new");
  if (badge != nullptr) {
    // Hung on the body when there is one, so the badge moves with the picture. ArriveAtBuyPoint
    // takes it off again.
    engine::Transform* parent = body ? body.get() : transform();
    _new = scene().Instantiate(*badge, parent);
  } else {
    engine::Log::Warning("Character: no template \"new\" for the new-customer badge");
  }
  PlaySound("noti");
}

// ---- Walking ----

void Character::GoToTarget(engine::Vector3 point) {
  _reached = false;
  CharacterMovement* m = movement.get();
  if (m != nullptr) {
    // A new speed is drawn for each walk, between moveSpeed.x and moveSpeed.y.
    m->maxSpeed = engine::Random::Range(moveSpeed.x, moveSpeed.y);
    m->destination = {point.x, point.y, 0};
    // The search needs the destination set above it. Movement is switched on afterwards because
    // arriving at a table switches it off.
    m->SearchPath();
    m->canMove = true;
  }
  PlayClip(1);
}

void Character::GoToTarget(PointTarget* target) {
  if (target == nullptr) return;
  GoToTarget(target->Position());
}

void Character::OnReached() {
  _reached = true;
  // The order matters: a queuing customer who has been given a buy point must be served there, so
  // that field is tested before _waitToBuy.
  if (selectedTable) {
    ArriveAtTable();
  } else if (selectedBuyPoint) {
    // _goingOut covers a shop without an entrance, where enterPoint stays empty and the customer
    // still has to disappear.
    ArriveAtBuyPoint();
  } else if (enterPoint || _goingOut) {
    Exit();
  } else if (_waitToBuy) {
    PlayClip(0);
  } else {
    Decision();
  }
}

// ---- Browsing ----

void Character::Decision() {
  ShopManager* shop = Shop();
  const GameManager* hub = gm.get();
  TablePlace* table = nullptr;
  if (shop != nullptr)
    table = hub != nullptr && hub->tut ? shop->GetItemTableTutorial() : shop->GetItemTable();
  // Stored even when null, so that the arrival after an aimless stroll comes back to Decision.
  selectedTable = table;
  if (table != nullptr) {
    const PointTarget* at = table->target.get();
    GoToTarget(at != nullptr ? at->Position() : table->transform()->position());
    return;
  }
  ++c;
  // Only searches that found no table are counted; when c reaches 5 the customer leaves without
  // buying.
  if (c >= kSearchesBeforeLeaving) {
    GoOut();
    return;
  }
  // The draw is 0, 1 or 2: two times in three the customer strolls to another spot, otherwise it
  // waits one to three seconds and searches again.
  if (engine::Random::Range(0, 3) != 0) {
    GoToTarget(shop != nullptr ? shop->RandomPosition() : engine::Vector2{});
  } else {
    PlayClip(0);
    After(engine::Random::Range(1.0F, 3.0F), [this] { Decision(); });
  }
}

// ---- At the table ----

void Character::ArriveAtTable() {
  // Remembered so that PickItem can glide the character back to where its path ended.
  tmpPos = transform()->position();
  // The approach is done by a tween, and path movement left on would pull against it.
  if (CharacterMovement* m = movement.get()) m->canMove = false;
  float glide = kGlideSeconds;
  // Half of the arrivals bring a remark, and the approach then takes 2 seconds instead of 1,
  // giving time to read it.
  if (engine::Random::Range(0, 2) == 0) {
    const TablePlace* table = selectedTable.get();
    const ItemSell* good = table != nullptr ? table->item.get() : nullptr;
    RandomMessage(good != nullptr && good->itemData ? good->itemData->price : 0);
    glide = kGlideWithRemarkSeconds;
  }
  const TablePlace* table = selectedTable.get();
  const PointTarget* at = table != nullptr ? table->target.get() : nullptr;
  // Without a target marker the table's own position is used, and without a table the character
  // stays in place.
  const engine::Vector3 end =
      at != nullptr ? at->Position() : (table != nullptr ? table->transform()->position() : tmpPos);
  engine::Move(transform(), end, glide).SetEase(engine::Ease::OutQuad).OnComplete([this] { Deciding(); });
}

void Character::RandomMessage(int price) {
  const GameManager* hub = gm.get();
  const Database* db = DatabaseOf(hub);
  engine::WorldText* bubble = text.get();
  if (db == nullptr || bubble == nullptr) return;
  const CustomerMessageScript& list =
      price > kHighPrice ? db->messageHigh : (price > kMidPrice ? db->messageMid : db->messageLow);
  const SaveManager* manager = save.get();
  const std::string lang = manager != nullptr ? manager->lang : std::string();
  const std::vector<std::string>* lines = ByLanguage(list, lang);
  std::string code = lang;
  // A language without its own list falls back to English, and the font code changes with it so
  // that font and text still match.
  if (lines == nullptr) {
    lines = &list.EN;
    code = "EN";
  }
  // An empty list would leave no valid index to draw, so the bubble stays hidden.
  if (lines->empty()) return;
  bubble->font = std::string(engine::FontStyles::kPrefix) + code;
  bubble->text =
      (*lines)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lines->size())))];
  bubble->gameObject()->SetActive(true);
}

bool Character::BubbleShown() const {
  const engine::WorldText* bubble = text.get();
  return bubble != nullptr && bubble->gameObject()->activeSelf();
}

void Character::HideBubble() {
  if (engine::WorldText* bubble = text.get()) bubble->gameObject()->SetActive(false);
}

void Character::Deciding() {
  PlayClip(0);
  // Asks the bubble itself, not the earlier draw, since RandomMessage can return without showing
  // anything. In that case the wait is the short one, 0.6 to 1 second.
  After(BubbleShown() ? kWaitWithRemarkSeconds : engine::Random::Range(0.6F, 1.0F), [this] { PickItem(); });
}

void Character::PickItem() {
  HideBubble();
  TablePlace* table = selectedTable.get();
  ItemSell* good = table != nullptr ? table->item.get() : nullptr;
  if (good == nullptr) {
    // Nothing to take (the table went away): browse again.
    selectedTable.reset();
    Decision();
    return;
  }
  // The item moves to the hand first, and only then is the table told that it has lost it.
  StartPickItem(good);
  if (ShopManager* shop = Shop()) shop->RemoveItemSellFromTable(table->name());
  // Cleared before the walk to the counter, otherwise the next arrival would be handled as another
  // arrival at the table.
  selectedTable.reset();
  engine::Move(transform(), tmpPos, kGlideBackSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
    StartSelectBuyPoint();
  });
  PlaySound("pick");
}

void Character::StartPickItem(ItemSell* item) {
  pickedItem = item;
  if (item == nullptr) return;
  // A character without a hand transform carries the item at its own origin.
  engine::Transform* hand = itemTrf ? itemTrf.get() : transform();
  item->transform()->SetParent(hand, false);
  item->transform()->SetLocalPosition({0, 0, 0});
  item->HideShadow();
}

// Gives the character a newly created item without a visit to a table. Returns false when there is
// no shop or the item could not be created, and whatever was held before stays recorded.
bool Character::StartPickItem(const std::string& itemName) {
  ShopManager* shop = Shop();
  ItemSell* item =
      shop != nullptr ? shop->CreateItem(itemName, itemTrf ? itemTrf.get() : transform()) : nullptr;
  if (item == nullptr) return false;
  StartPickItem(item);
  return true;
}

// ---- At the counter ----

void Character::StartSelectBuyPoint() {
  ShopManager* shop = Shop();
  // Null when no buy point was handed out; the customer then joins the queue and waits at a random
  // spot.
  selectedBuyPoint = shop != nullptr ? shop->RandomBuyPoint() : nullptr;
  if (PointTarget* point = selectedBuyPoint.get()) {
    GoToTarget(point->PositionRandom());
    return;
  }
  // Set before the walk, so that arriving at the waiting spot leads to standing there and not to a
  // new search for goods.
  _waitToBuy = true;
  if (shop != nullptr) shop->AddCustomerQueue(this);
  GoToTarget(shop != nullptr ? shop->RandomPosition2() : engine::Vector2{});
}

// Ends the wait in the queue. The customer may still be walking to the waiting spot; the new walk
// simply replaces that one.
void Character::StartQueueBuyPoint(PointTarget* buyPoint) {
  selectedBuyPoint = buyPoint;
  if (buyPoint != nullptr) GoToTarget(buyPoint->PositionRandom());
  _waitToBuy = false;
}

void Character::ArriveAtBuyPoint() {
  PlayClip(0);
  ShopManager* shop = Shop();
  // At the coin limit the visit pauses here: the customer is handed to the shop's waiting list,
  // still holds its buy point and has not paid.
  if (shop != nullptr && shop->IsLimitedCoin()) {
    shop->AddWaitingCustomer(this);
    return;
  }
  const engine::SpriteRenderer* look = sprite.get();
  // The badge comes off only when the customer is in view, so a newcomer served off screen is not
  // recorded as seen.
  if (engine::GameObject* badge = _new.get(); badge != nullptr && look != nullptr && look->isVisible()) {
    scene().Destroy(badge);
    _new.reset();
    SaveData* record = RecordOf(save);
    const std::string name = Name();
    // Each name is stored once, and the album is told only when the name is new to the record.
    if (record != nullptr && std::find(record->visibleCustomer.begin(), record->visibleCustomer.end(),
                                       name) == record->visibleCustomer.end()) {
      record->visibleCustomer.push_back(name);
      const GameManager* hub = gm.get();
      const UIManager* ui = PanelsOf(hub);
      if (CustomerBox* album = ui != nullptr ? ui->customer.get() : nullptr) album->CheckAvailable(name);
    }
  }
  After(kPaySeconds, [this] { PayForItem(); });
}

void Character::PayForItem() {
  _paid = true;
  ShopManager* shop = Shop();
  const ItemSell* good = pickedItem.get();
  if (shop != nullptr) {
    // Coins are placed by the buy point, so this comes before the point is returned and forgotten.
    // A missing item or missing data counts as a price of 0.
    shop->CreateCoins(selectedBuyPoint.get(), good != nullptr && good->itemData ? good->itemData->price : 0);
    shop->ReturnBuyPoint(selectedBuyPoint.get());
  }
  // With the field still set, reaching the exit would start a second payment.
  selectedBuyPoint.reset();
  GoOut();
}

// ---- Leaving ----

void Character::GoOut() {
  _goingOut = true;
  ShopManager* shop = Shop();
  enterPoint = shop != nullptr ? shop->EnterPoint : nullptr;
  const PointTarget* exit = enterPoint.get();
  // Without an entrance the walk goes to the present position, so the arrival that leads to Exit
  // can still follow.
  GoToTarget(exit != nullptr ? exit->PositionRandom() : transform()->position());
}

void Character::Exit() {
  if (CharacterMovement* m = movement.get()) m->canMove = false;
  // The picture vanishes at once and the customer leaves the people manager's list, while the
  // object itself lives one second longer.
  SetChildActive("body", false);
  SetChildActive("shadow", false);
  if (PeopleManager* people = People()) people->RemoveCustomer(this);
  After(kDestroySeconds, [this] { scene().Destroy(gameObject()); });
}

}  // namespace brew
