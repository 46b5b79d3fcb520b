// The customer template from content/customer.json: what the shipped template builds, and the faults
// of a broken file named with the file and the JSON path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/scene/CustomerTemplate.h"
#include "game/simulation/customers/Character.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "game/state/ContentLoader.h"
#include "tests/game/state/ContentFaults.h"
#include "tests/support/Deref.h"
#include "tests/support/HeadlessFixture.h"

namespace brew::testing {
namespace {

using CustomerTemplateTest = HeadlessFixture;

// Checks the customer template from three sides: the object tree made from the shipped content,
// the error given for each broken copy of customer.json, and the body's pose as animation frames
// change. The first test registers the templates and then instantiates one while a scene loads, an
// order it depends on. The second passes a temporary folder with edited JSON to LoadCustomerLook.
// The third uses no content files: it fills a look by hand, attaches it with AddPoseAnimation and
// moves the clip's time itself.
TEST_F(CustomerTemplateTest, TheShippedTemplateIsAWalkingCustomerWithHandBubbleAndShadow) {
  RegisterCustomerTemplates(LoadCustomerLook(ContentFolder()));
  Character* c = nullptr;
  LoadScene("customer",
            [&](engine::Scene& s) { c = s.Instantiate(kCustomerTemplate)->GetComponent<Character>(); });
  ASSERT_NE(c, nullptr);
  // The two components must point at each other on the same object, not merely be set.
  EXPECT_EQ(c->movement.get(), c->GetComponent<CharacterMovement>());
  EXPECT_EQ(Deref(c->movement).character.get(), c);
  engine::Transform* root = c->transform();
  for (const char* child : {"body", "shadow", "message", "body/hand"})
    EXPECT_NE(root->Find(child), nullptr) << child;
  EXPECT_EQ(c->body.get(), root->Find("body"));
  EXPECT_EQ(c->itemTrf.get(), root->Find("body/hand"));
  EXPECT_EQ(c->sprite.get(), root->Find("body")->gameObject()->GetComponent<engine::SpriteRenderer>());
  ASSERT_NE(c->text.get(), nullptr);
  EXPECT_FALSE(root->Find("message")->gameObject()->activeSelf());  // the bubble starts hidden
  ASSERT_EQ(c->animClips.size(), 2U);
  const engine::AnimationClip* clip = Deref(c->anim).currentClip();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, c->animClips[0].name);  // idling from the start
  // Only bounds the time: the clip may start anywhere along its length, not just at 0.
  EXPECT_LE(Deref(c->anim).stateTime(), c->animClips[0].length);
  // x is the slow end of the speed range and y the fast end; the loader rejects the reverse, as
  // the broken-file test shows.
  EXPECT_LE(c->moveSpeed.x, c->moveSpeed.y);
  // The badge template is registered beside it.
  EXPECT_NE(engine::Resources::Load(kNewBadgeTemplate), nullptr);
}

TEST_F(CustomerTemplateTest, ABrokenTemplateNamesTheFileAndThePath) {
  using Json = ContentJson;
  std::ifstream in(std::filesystem::path(ContentFolder()) / "customer.json");
  const Json original = Json::parse(in);
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("brew-customer-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The loader checks sprite names against the sprites.json beside customer.json, so the folder
  // needs both files.
  std::filesystem::copy_file(std::filesystem::path(ContentFolder()) / "sprites.json", folder / "sprites.json",
                             std::filesystem::copy_options::overwrite_existing);
  // Each case is a name, an edit and the text expected in the error. The text gives the place as a
  // path with indices from 0, and "/" is the root, where a missing top-level key is reported.
  const std::vector<JsonFault> cases = {
      {"missing key", [](Json& j) { j.erase("hand"); }, "customer.json: /: missing \"hand\""},
      {"unknown key", [](Json& j) { j["colour"] = 1; }, "customer.json: /colour: unknown key"},
      {"slow above fast",
       [](Json& j) {
         j["moveSpeed"] = {2.0, 1.0};
       },
       "customer.json: /moveSpeed"},
      {"unknown pose", [](Json& j) { j["clips"][1]["frames"][0] = "cartwheel"; },
       "customer.json: /clips/1/frames/0: unknown pose \"cartwheel\""},
      {"one clip", [](Json& j) { j["clips"].erase(1); }, "customer.json: /clips: needs exactly two clips"},
      {"no bubble text", [](Json& j) { j["message"].erase("text"); },
       "customer.json: /message: missing \"text\""},
      {"zero size",
       [](Json& j) {
         // One zero side is enough to be refused, even though the other is positive.
         j["body"]["size"] = {0, 1};
       },
       "customer.json: /body/size: must be positive"},
      {"sprite without art", [](Json& j) { j["shadow"]["sprite"] = "no_such_sprite"; },
       "customer.json: /shadow/sprite: sprite \"no_such_sprite\" has no art in sprites.json"},
  };
  ExpectJsonFaults(
      original, folder / "customer.json", [&] { LoadCustomerLook(folder.string()); }, cases);
  std::filesystem::remove_all(folder);
}

// Every frame change poses the body by the frame's name: names of one length told apart, the empty
// name, and frames no pose has (of a pose's length, shorter or longer than any), which leave the body
// as it was.
TEST_F(CustomerTemplateTest, AFrameChangePosesTheBodyByTheFramesName) {
  CustomerLook look;
  // A pose is a height added to the base position, then a rotation.
  look.poses.Set("up", {0.5F, 10});
  look.poses.Set("dn", {-0.25F, -10});
  look.poses.Set("", {0.125F, 3});
  look.poses.Set("lean", {0, 20});
  look.poses.Set("a", {1, -4});
  const engine::Vector2 base{0.5F, 2};
  struct Case {
    const char* frame;
    // False for a frame no pose has; its pose field is then left empty and not read.
    bool known;
    CustomerPose pose;
  };
  // The order matters: unknown frames come after known ones, so a wrongly applied or reset pose
  // would show. "lea" is a prefix of "lean", and "leaN" differs from it only in case.
  const std::vector<Case> cases = {
      {"up", true, {0.5F, 10}}, {"zz", false, {}},    {"dn", true, {-0.25F, -10}},
      {"", true, {0.125F, 3}},  {"lea", false, {}},   {"lean", true, {0, 20}},
      {"b", false, {}},         {"a", true, {1, -4}}, {"a-name-longer-than-any-pose", false, {}},
      {"up", true, {0.5F, 10}}, {"leaN", false, {}},  {"dn", true, {-0.25F, -10}},
  };
  engine::AnimationClip clip;
  clip.name = "all";
  // Twelve cases make a 12 s clip, so case k is on show from k to k + 1 seconds.
  clip.length = static_cast<float>(cases.size());  // a second for each frame
  for (const Case& c : cases) clip.frames.emplace_back(c.frame);
  engine::Animation* anim = nullptr;
  engine::Transform* body = nullptr;
  LoadScene("poses", [&](engine::Scene& s) {
    engine::GameObject* root = s.CreateGameObject("walker");
    body = s.CreateGameObject("body", root->transform())->transform();
    anim = AddPoseAnimation(root, body, base, look);
  });
  ASSERT_NE(anim, nullptr);
  anim->AddClip(clip);
  ASSERT_TRUE(anim->Play("all"));
  // The pose expected at the moment; it changes only at known frames.
  CustomerPose shown = cases.front().pose;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    // The middle of the frame's second, such as 3.5 for case 3, keeps rounding from picking a
    // neighbour.
    anim->SetStateTime(static_cast<float>(k) + 0.5F);
    ASSERT_EQ(anim->currentFrame(), cases[k].frame);
    if (cases[k].known) shown = cases[k].pose;
    // With base y 2, "up" gives 2.5, "zz" leaves it at 2.5 and "dn" gives 1.75. These fractions
    // are exact in binary, so plain equality works.
    EXPECT_EQ(body->localPosition(), (engine::Vector3{base.x, base.y + shown.y, 0}))
        << '"' << cases[k].frame << '"';
    EXPECT_EQ(body->localRotation(), shown.rotation) << '"' << cases[k].frame << '"';
  }
}
}  // namespace
}  // namespace brew::testing
