// The sound service, the effect service and the authored tables behind them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/services/EffectTemplates.h"
#include "game/simulation/services/SelfDestroy.h"
#include "tests/game/simulation/ShopSceneFixture.h"

namespace brew::testing {
namespace {

using engine::AudioCall;
using engine::GameObject;

// Each test starts from a freshly built shop scene. The base set-up has to run first, because
// BuildShop adds the shop to the scene that the base prepares.
class ServicesTest : public ShopSceneFixture {
 protected:
  void SetUp() override {
    ShopSceneFixture::SetUp();
    BuildShop();
  }
};

// ---- Sounds ----

TEST_F(ServicesTest, SoundEffectPlaysAtItsFactorTimesTheVolumeOnTheEffectsGroup) {
  // The factors are set here rather than read from the content, so the expected volumes do not
  // move when a sound is tuned.
  sound->audios.Set("half", 0.5F);
  sound->audios.Set("mute", 0);
  struct Case {
    const char* name;
    float vol;
    float expected;
  };
  // The expected volume is factor times vol: "half" at 0.5 gives 0.5 * 0.5 = 0.25, and at 1 gives
  // 0.5. A name without an entry counts as factor 1, so "unlisted" keeps its 0.7.
  for (const Case& c :
       {Case{"half", 0.5F, 0.25F}, Case{"unlisted", 0.7F, 0.7F}, Case{"mute", 1, 0}, Case{"half", 1, 0.5F}}) {
    SCOPED_TRACE(c.name);
    // Every case looks at calls[0], so the call of the case before must be gone.
    audio->calls.clear();
    sound->PlaySFX(c.name, c.vol);
    // One call is expected for "mute" too: a factor of 0 does not drop the sound, it is passed on
    // with volume 0.
    ASSERT_EQ(audio->calls.size(), 1U);
    const AudioCall& call = audio->calls[0];
    EXPECT_EQ(call.kind, AudioCall::Kind::PlaySfx);
    EXPECT_EQ(call.name, c.name);
    EXPECT_EQ(call.group, "SFX");
    EXPECT_FLOAT_EQ(call.volume, c.expected);
    EXPECT_EQ(call.pitch, 1);
  }
}

TEST_F(ServicesTest, MusicPlaysTheTracksClipAtItsVolumeTimesVolAndCrossFadesOverOneSecond) {
  sound->bgms.Set("night", BGMTrack{"night_clip", 0.8F});
  // A cross-fade needs a track to fade out. The two seconds let this one reach its full volume
  // before the next starts, and clearing the calls leaves "night" as the one music call to count.
  sound->PlayBGM("normal");
  Seconds(2);
  audio->calls.clear();
  sound->PlayBGM("night", 0.5F);
  const auto plays = audio->Of(AudioCall::Kind::PlayMusic);
  ASSERT_EQ(plays.size(), 1U);
  EXPECT_EQ(plays[0].name, "night_clip");
  engine::AudioManager& am = engine::AudioManager::Instance();
  EXPECT_EQ(am.CurrentMusic(), "night_clip");
  // The target is the track's own 0.8 times the vol of 0.5, which is 0.4. It is set at once, while
  // the channel's actual volume still has to climb to it.
  EXPECT_FLOAT_EQ(am.channel(am.currentChannel()).target, 0.4F);
  EXPECT_TRUE(am.isFading());
  Frames(30);  // halfway: the new track at half its volume, the old one at half of its 0.6
  EXPECT_TRUE(am.isFading());
  EXPECT_NEAR(am.channel(am.currentChannel()).volume, 0.2F, 1e-3);
  // There are two music channels, 0 and 1, so 1 minus the current one is the channel that is
  // fading out.
  EXPECT_NEAR(am.channel(1 - am.currentChannel()).volume, 0.3F, 1e-3);
  // Thirty frames were half the fade, so sixty would land right on its end. The one extra frame
  // keeps rounding in the summed frame times from leaving it just short.
  Frames(31);  // past one second
  EXPECT_FALSE(am.isFading());
  EXPECT_FLOAT_EQ(am.channel(am.currentChannel()).volume, 0.4F);
  // The old channel has to be stopped, not merely turned down to silence.
  EXPECT_FALSE(am.channel(1 - am.currentChannel()).playing());
}

TEST_F(ServicesTest, UnknownMusicIsLoggedAndTheMusicGoesOn) {
  sound->PlayBGM("normal");
  // With the calls of "normal" cleared, an empty list afterwards shows that the unknown name
  // caused neither a new start nor a stop.
  audio->calls.clear();
  engine::LogCapture log;
  sound->PlayBGM("disco");
  EXPECT_TRUE(log.Contains("SoundManager: no music track \"disco\""));
  EXPECT_TRUE(audio->calls.empty());
  EXPECT_EQ(engine::AudioManager::Instance().CurrentMusic(), "normal");
}

// Building the shop is enough to set Ins; the test makes no call of its own for it.
TEST_F(ServicesTest, SoundManagerRegistersItself) { EXPECT_EQ(SoundManager::Ins.get(), sound); }

// ---- Effects ----

class EffectsTest : public ServicesTest {
 protected:
  // The templates are registered from the shipped content, and the table that comes back, from
  // effect name to template name, replaces the one in the service. This must follow the shop's
  // set-up, which is what provides the service.
  void SetUp() override {
    ServicesTest::SetUp();
    particles->particles = RegisterEffectTemplates(LoadEffectLooks(ContentFolder()));
  }
};

TEST_F(EffectsTest, EveryEffectTheGameMakesHasATemplate) {
  for (const char* name : {"magiccircle", "magicupgrade", "magiccreate", "seeds", "noti"}) {
    SCOPED_TRACE(name);
    GameObject* o = particles->CreateParticles(name);
    ASSERT_NE(o, nullptr);
    // With neither a position nor a parent given, the effect is a root object of the scene.
    EXPECT_EQ(o->transform()->parent(), nullptr);
    EXPECT_NE(o->GetComponent<engine::ParticleSystem>(), nullptr);
    EXPECT_NE(o->GetComponent<engine::SpriteRenderer>(), nullptr);
  }
}

TEST_F(EffectsTest, EffectAtAPositionStandsAtZMinusHalf) {
  // The z of 3 is there to be ignored: x and y are taken over, while z is replaced by -0.5
  // whatever the caller passes.
  GameObject* o = particles->CreateParticles("magiccircle", engine::Vector3{1.5F, -2, 3});
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->transform()->parent(), nullptr);
  EXPECT_EQ(o->transform()->position(), (engine::Vector3{1.5F, -2, -0.5F}));
}

// The burst comes the moment the effect wakes: it must be born where the effect stands, not where
// the template would put it before it is moved.
TEST_F(EffectsTest, EffectAtAPositionBurstsAtThatPosition) {
  // The looks are read a second time to get the authored radius and burst count, so the bounds
  // below follow the content when it changes.
  const auto looks = LoadEffectLooks(ContentFolder());
  for (const char* name : {"magiccircle", "magicupgrade", "magiccreate"}) {
    SCOPED_TRACE(name);
    const EffectLook& look = looks.At(name);
    ASSERT_GT(look.particles.burstCount, 0);
    GameObject* o = particles->CreateParticles(name, engine::Vector3{6, -4, 2});
    ASSERT_NE(o, nullptr);
    // No frame runs between the creation and this read, so these are the particles of the first
    // burst, still at the points where they were born.
    const auto& born = NotNull(o->GetComponent<engine::ParticleSystem>())->particles();
    ASSERT_FALSE(born.empty());
    for (const engine::Particle& p : born) {
      // The distance is taken from (6, -4), hence the plus 4 for y. A burst born at the origin
      // would lie about 7.2 away, far beyond the radius. The small addend allows for float
      // rounding.
      EXPECT_LE(std::hypot(p.position.x - 6, p.position.y + 4), look.particles.shapeRadius + 1e-4F);
      EXPECT_FLOAT_EQ(p.position.z, -0.5F);
    }
  }
}

TEST_F(EffectsTest, NotificationBurstsWhereItIsPlaced) {
  const auto looks = LoadEffectLooks(ContentFolder());
  const EffectLook& look = looks.At("noti");
  // The panel needs a RectTransform because the notification is placed by an anchored position
  // inside it.
  GameObject* panel = scene().CreateGameObject("panel");
  panel->ReplaceTransform<engine::RectTransform>();
  GameObject* o = particles->CreateNotification(panel->transform(), {400, -300});
  ASSERT_NE(o, nullptr);
  const engine::Vector3 at = o->transform()->position();
  // This keeps the test meaningful: if the notification stood near the origin, a burst wrongly
  // born at the origin would pass as well. With the authored radius of 10, the place must be more
  // than 100 away.
  ASSERT_GT(std::hypot(at.x, at.y), 10 * look.particles.shapeRadius);
  const auto& born = NotNull(o->GetComponent<engine::ParticleSystem>())->particles();
  ASSERT_FALSE(born.empty());
  // The tolerance is wider than for the world effects, since coordinates in the hundreds leave a
  // float fewer digits after the point.
  for (const engine::Particle& p : born)
    EXPECT_LE(std::hypot(p.position.x - at.x, p.position.y - at.y), look.particles.shapeRadius + 1e-3F);
}

TEST_F(EffectsTest, EffectUnderAParentKeepsTheTemplatesLocalPlacement) {
  // A template is a function that builds its object in the scene it is given. This one has an
  // offset of its own, so that a lost offset would show.
  engine::Resources::Register("fx/test", [](engine::Scene& s) {
    GameObject* o = s.CreateGameObject("test");
    o->transform()->SetLocalPosition({0, 0.5F, 0});
    return o;
  });
  // The service goes from effect name to template name and then to the template, so a new effect
  // needs both this entry and the registration above.
  particles->particles.Set("test", "fx/test");
  GameObject* plot = scene().CreateGameObject("plot");
  plot->transform()->SetLocalPosition({4, 1, 0});
  GameObject* o = particles->CreateParticles("test", plot->transform());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->transform()->parent(), plot->transform());
  EXPECT_EQ(o->transform()->localPosition(), (engine::Vector3{0, 0.5F, 0}));
  // The world position is the plot's (4, 1) plus the template's (0, 0.5). The z stays 0: the shift
  // to -0.5 belongs to effects made at a position, not to those under a parent.
  EXPECT_EQ(o->transform()->position(), (engine::Vector3{4, 1.5F, 0}));
}

TEST_F(EffectsTest, EffectRemovesItselfWhenItsParticlesAreDone) {
  const auto looks = LoadEffectLooks(ContentFolder());
  const EffectLook& look = looks.At("magiccreate");
  // A Ref is held instead of a plain pointer because it turns false once the object is destroyed,
  // where a plain pointer would dangle.
  const engine::Ref<GameObject> o = particles->CreateParticles("magiccreate", engine::Vector3{0, 0, 0});
  Frames(1);
  EXPECT_GT(NotNull(Live(o)->GetComponent<engine::ParticleSystem>())->particleCount(), 0);
  // The last particle can be born at the end of the duration and then lives for its lifetime. With
  // the authored 0.3 and 0.6 that is 0.9 seconds: the effect must still stand just after 0.8 and
  // be gone just after 1.0.
  Seconds(look.particles.duration + look.particles.startLifetime - 0.1);
  EXPECT_TRUE(o);
  Seconds(0.2);
  EXPECT_FALSE(o);
}

TEST_F(EffectsTest, UnknownEffectIsLoggedAndGivesNothing) {
  // The capture has to exist before the call, so that the message falls within it.
  engine::LogCapture log;
  EXPECT_EQ(particles->CreateParticles("fireworks", engine::Vector3{0, 0, 0}), nullptr);
  EXPECT_TRUE(log.Contains("ParticlesManager: no effect template for \"fireworks\""));
}

TEST_F(EffectsTest, NotificationSitsAtItsAnchoredPositionAndTakesAScaleOnlyWhenNotOne) {
  // A notification template with a scale of its own.
  engine::Resources::Register("fx/noti", [](engine::Scene& s) {
    // The scale of 0.8 differs from 1 so that the test can tell a scale left alone from one that
    // was set to 1.
    GameObject* o = s.CreateGameObject("noti");
    o->ReplaceTransform<engine::RectTransform>();
    o->transform()->SetLocalScale({0.8F, 0.8F, 1});
    return o;
  });
  GameObject* panel = scene().CreateGameObject("panel");
  panel->ReplaceTransform<engine::RectTransform>();

  GameObject* plain = particles->CreateNotification(panel->transform(), {30, -12});
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->transform()->parent(), panel->transform());
  // Without a scale argument the template's own 0.8 remains; it is not reset to 1.
  EXPECT_EQ(plain->transform()->localScale(), (engine::Vector3{0.8F, 0.8F, 1}));
  auto* rect = dynamic_cast<engine::RectTransform*>(plain->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{30, -12}));

  GameObject* big = particles->CreateNotification(panel->transform(), {0, 0}, 2);
  ASSERT_NE(big, nullptr);
  // The given scale replaces the template's instead of multiplying it, so the result is 2 and not
  // 1.6. It is a flat scale, which leaves z at 0.
  EXPECT_EQ(big->transform()->localScale(), (engine::Vector3{2, 2, 0}));
}

// ---- Item templates ----

TEST_F(ServicesTest, ItemTemplatesShowThePictureAtTheSizeOfTheirKind) {
  // The looks give the expected size and pivot, so the test pins which look an item gets, not the
  // numbers in it.
  const ItemLooks looks = LoadItemLooks(ContentFolder());
  struct Case {
    const char* item;
    const char* look;
  };
  // The pairs cover the confusable names: "potion_red_1" must come out as a good and
  // "potiontable1" as its own kind, though both begin with "pot".
  for (const Case& c :
       {Case{"floor1_1", "floor"}, Case{"wall1", "wall"}, Case{"table1", "table"},
        Case{"potiontable1", "potiontable"}, Case{"bottlerack1", "rack"}, Case{"plot1", "plot"},
        Case{"chest1", "chest"}, Case{"pot2", "pot"}, Case{"potion_red_1", "good"}, Case{"herb1", "good"},
        Case{"broom1", "decoration"}, Case{"counter1", "counter"}}) {
    SCOPED_TRACE(c.item);
    const ItemData& item = database->items.At(c.item);
    // An item's obj is the name its template is registered under.
    GameObject* o = scene().Instantiate(item.obj);
    ASSERT_NE(o, nullptr);
    auto* sprite = o->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, item.image);
    EXPECT_EQ(sprite->size, looks.looks.At(c.look).size);
    EXPECT_EQ(sprite->pivot, looks.looks.At(c.look).pivot);
  }
  const auto& floorSize = looks.looks.At("floor").size;
  const auto& tableSize = looks.looks.At("table").size;
  // This compares the authored sizes themselves: a floor piece must be more than three times as
  // wide as a table.
  EXPECT_GT(floorSize.x, tableSize.x * 3);
  GameObject* floorObj = scene().Instantiate("floor1_1");
  EXPECT_FALSE(floorObj->GetComponentsInChildren<engine::Light2D>().empty());
  EXPECT_EQ(floorObj->GetComponent<engine::Light2D>(), nullptr);  // on children only
  GameObject* wallObj = scene().Instantiate("wall1");
  // Asserted first because the next line reaches for child 0.
  ASSERT_GT(wallObj->transform()->childCount(), 0);
  EXPECT_NE(wallObj->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>(), nullptr);
  // The one item that is never placed has no template.
  EXPECT_EQ(engine::Resources::Load(""), nullptr);
}

// After the prefix the name must end or go on with a digit. "wall1" leaves "1" and matches;
// "potion_red_1" leaves "ion_red_1" and does not match "pot"; "po" is shorter than the prefix and
// cannot match.
TEST(ItemLooksTest, PrefixMatchesTheNameOrTheNameFollowedByADigit) {
  EXPECT_TRUE(NameHasPrefix("wall1", "wall"));
  EXPECT_TRUE(NameHasPrefix("jar_shelf", "jar_shelf"));
  EXPECT_FALSE(NameHasPrefix("potion_red_1", "pot"));
  EXPECT_FALSE(NameHasPrefix("po", "pot"));
}

// ---- Particles as authored ----

// What reaches the particle system of each effect and of the pot's bubbles, pinned: one reader gives
// every particle look of the content, and these are the numbers the effects and the pot were made with.
struct PinnedParticles {
  // For the effects this is also the name they are created by; for the pot it merely labels a
  // failure. The tables below fill the struct by position, so a field moved here would silently
  // shift their numbers.
  const char* what;
  const char* sprite;
  engine::Color color;
  float startSize, startLifetime, startSpeed, gravity, shapeRadius, emissionRate;
  int burstCount;
  float duration;
  bool loop;
  int sortingOrder;
};

// Compares every field of the pinned look with the live system. The trace names the look, since a
// failing line in here would not say which one was meant.
void ExpectParticles(const engine::ParticleSystem& ps, const PinnedParticles& c) {
  SCOPED_TRACE(c.what);
  EXPECT_EQ(ps.sprite, c.sprite);
  EXPECT_EQ(ps.startColor, c.color);
  EXPECT_FLOAT_EQ(ps.startSize, c.startSize);
  EXPECT_FLOAT_EQ(ps.startLifetime, c.startLifetime);
  EXPECT_FLOAT_EQ(ps.startSpeed, c.startSpeed);
  EXPECT_FLOAT_EQ(ps.gravity, c.gravity);
  EXPECT_FLOAT_EQ(ps.shapeRadius, c.shapeRadius);
  EXPECT_FLOAT_EQ(ps.emissionRate, c.emissionRate);
  EXPECT_EQ(ps.burstCount, c.burstCount);
  EXPECT_FLOAT_EQ(ps.duration, c.duration);
  EXPECT_EQ(ps.loop, c.loop);
  EXPECT_EQ(ps.sortingOrder, c.sortingOrder);
  // The limit is the same for the effects and the pot, so it is checked here and is no field of
  // the struct.
  EXPECT_EQ(ps.maxParticles, 100);
}

TEST_F(EffectsTest, EveryEffectReachesItsParticleSystemAsAuthored) {
  const PinnedParticles cases[] = {
      {"magiccircle",
       "particle_sparkle",
       {0.85F, 0.75F, 1, 1},
       0.25F,
       1.2F,
       1.2F,
       0,
       0.6F,
       20,
       12,
       1.5F,
       false,
       41},
      {"magicupgrade", "particle_star", {1, 0.9F, 0.45F, 1}, 0.3F, 1, 2, 1.5F, 0.3F, 0, 24, 0.5F, false, 41},
      {"magiccreate",
       "particle_sparkle",
       {0.8F, 0.95F, 1, 1},
       0.18F,
       0.6F,
       1.2F,
       0,
       0.2F,
       0,
       10,
       0.3F,
       false,
       41},
      {"seeds", "seeds", {1, 1, 1, 1}, 0.2F, 0.8F, 1.5F, 4, 0.4F, 0, 9, 0.3F, false, 31},
      {"noti", "particle_sparkle", {1, 0.95F, 0.6F, 1}, 18, 0.8F, 60, 0, 10, 0, 8, 0.4F, false, 11},
  };
  // The systems are checked straight after creation, before a frame has run.
  for (const PinnedParticles& c : cases) {
    GameObject* o = particles->CreateParticles(c.what, engine::Vector3{0, 0, 0});
    ASSERT_NE(o, nullptr) << c.what;
    ExpectParticles(*NotNull(o->GetComponent<engine::ParticleSystem>()), c);
    // The effect's own picture takes the same colour, and the effect goes when its last particle does.
    EXPECT_EQ(NotNull(o->GetComponent<engine::SpriteRenderer>())->color, c.color) << c.what;
    // For "magiccircle" that makes 1.5 + 1.2 = 2.7 seconds, for "seeds" 0.3 + 0.8 = 1.1.
    EXPECT_FLOAT_EQ(NotNull(o->GetComponent<SelfDestroy>())->seconds, c.duration + c.startLifetime) << c.what;
  }
  GameObject* circle = particles->CreateParticles("magiccircle", engine::Vector3{0, 0, 0});
  const auto* picture = NotNull(NotNull(circle)->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(picture->sprite, "magic_circle");
  EXPECT_EQ(picture->size, (engine::Vector2{1.5F, 1.5F}));
  // The picture's order is one below the 41 pinned for the circle's particles.
  EXPECT_EQ(picture->sortingOrder, 40);
}

TEST_F(ServicesTest, EveryPotBubblesAsAuthored) {
  // The pot's colour comes from the brewed potion; until then the bubbles start white.
  const PinnedParticles bubbles{"pot", "", {1, 1, 1, 1}, 0.14F, 1.1F, 0.55F, 0, 0.35F, 7, 0, 1, true, 2};
  // All four pots must give the same bubbles, so one pinned look serves for them.
  for (const char* pot : {"pot1", "pot2", "pot3", "pot4"}) {
    SCOPED_TRACE(pot);
    GameObject* o = scene().Instantiate(database->items.At(pot).obj);
    ASSERT_NE(o, nullptr);
    // Unlike an effect, which carries its particle system itself, a pot has it on a child named
    // "particles", set 0.35 above the pot's own origin.
    engine::Transform* child = o->transform()->Find("particles");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->localPosition(), (engine::Vector3{0, 0.35F, 0}));
    ExpectParticles(*NotNull(child->gameObject()->GetComponent<engine::ParticleSystem>()), bubbles);
  }
}

// ---- Authored tables ----

class AuthoredTablesTest : public ::testing::Test {
 protected:
  // Each test gets an empty folder of its own. The process id and the test's name keep parallel
  // runs apart, and a folder left by an earlier run is removed first, because a stale sprites.json
  // in it would change what the loaders accept.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("brew-services-" + std::to_string(::getpid()) + "-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    // The form with an error code does not throw, so a failed clean-up cannot fail the test.
    std::filesystem::remove_all(dir, ec);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a loader opens the file. An existing file is overwritten, which lets one test go
  // through many versions.
  void Write(const std::string& file, const std::string& text) const { std::ofstream(dir / file) << text; }
  // The message of the ContentError that load throws, or "" when it loads.
  template <class F>
  static std::string Fault(F load) {
    // Only a ContentError is turned into text. Any other exception passes through and fails the
    // test.
    try {
      load();
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }

  std::filesystem::path dir;
};

TEST_F(AuthoredTablesTest, ShippedAudioHasEveryMusicTrack) {
  const AudioTable t = LoadAudioTable(ContentFolder());
  for (const char* track : {"normal", "mystic", "halloween", "christmas"})
    EXPECT_TRUE(t.bgms.ContainsKey(track));
  EXPECT_FLOAT_EQ(t.bgms.At("normal").volume, 0.6F);
}

TEST_F(AuthoredTablesTest, BrokenAudioFilesNameTheFileAndThePath) {
  // The three other required tracks, all valid, so that a case about "normal" has no second fault
  // to report.
  const std::string tracks =
      R"("mystic": {"clip": "m"}, "halloween": {"clip": "h"}, "christmas": {"clip": "c"})";
  struct Case {
    std::string text;
    std::string fault;
  };
  // The case without "audios" also lacks every track, yet the missing key is what must be
  // reported: the sections are required before the tracks are looked for.
  const std::vector<Case> cases = {
      {R"({"audios": {}, "bgms": {)" + tracks + "}}", R"(content/audio.json: /bgms: missing track "normal")"},
      {R"({"audios": {}, "bgms": {"normal": {"clip": "n", "volume": "loud"}, )" + tracks + "}}",
       "content/audio.json: /bgms/normal/volume: expected a number, found string"},
      {R"({"audios": {}, "bgms": {"normal": {"clip": ""}, )" + tracks + "}}",
       "content/audio.json: /bgms/normal/clip: a track needs a clip"},
      {R"({"audios": {"gem": 1.5}, "bgms": {"normal": {"clip": "n"}, )" + tracks + "}}",
       "content/audio.json: /audios/gem: a volume factor goes from 0 to 1"},
      {R"({"audios": {}, "bgms": {"normal": {"clip": "n", "loop": true}, )" + tracks + "}}",
       "content/audio.json: /bgms/normal/loop: unknown key"},
      {R"({"bgms": {}})", "content/audio.json: /audios: missing required key"},
      {"{", "content/audio.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write("audio.json", c.text);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the fault. The rest is left open, as after "not valid JSON".
    EXPECT_EQ(Fault([&] { LoadAudioTable(dir.string()); }).rfind(c.fault, 0), 0U)
        << Fault([&] { LoadAudioTable(dir.string()); });
  }
}

TEST_F(AuthoredTablesTest, BrokenEffectAndLookFilesNameTheFileAndThePath) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // Most cases hold a single effect, though all are required. Their faults are still the ones
  // reported, so an effect's own values are checked before the set is found incomplete. Likewise
  // the bad colour and size of "noti" come before its missing particles.
  const Case effects[] = {
      {R"({"magiccircle": {"particles": {"duration": 0}}})",
       "content/effects.json: /magiccircle/particles/duration: must be positive"},
      {R"({"magiccircle": {"particles": {"startLifetime": -1}}})",
       "content/effects.json: /magiccircle/particles/startLifetime: must be positive"},
      {R"({"magiccircle": {"particles": {"shapeRadius": -0.5}}})",
       "content/effects.json: /magiccircle/particles/shapeRadius: must not be negative"},
      {R"({"magiccircle": {"particles": {"burstCount": 1001}}})",
       "content/effects.json: /magiccircle/particles/burstCount: goes from 0 to 1000"},
      {R"({"magiccircle": {}})", "content/effects.json: /magiccircle/particles: missing required key"},
      // The particles' keys are those of every particle look, not the effect's own.
      {R"({"magiccircle": {"particles": {"size": 0.2}}})",
       "content/effects.json: /magiccircle/particles/size: unknown key"},
      {R"({"magiccircle": {"startSize": 0.2, "particles": {}}})",
       "content/effects.json: /magiccircle/startSize: unknown key"},
      {R"({"magiccircle": {"particles": {}}, "magicupgrade": {"particles": {}}, "magiccreate": {"particles": {}},
          "seeds": {"particles": {}}})",
       R"(content/effects.json: /: missing effect "noti")"},
      {R"({"noti": {"color": [1, 1, 2, 1]}})",
       "content/effects.json: /noti/color/2: a colour channel goes from 0 to 1"},
      {R"({"noti": {"size": [-1.5, 1.5]}})", "content/effects.json: /noti/size: a size must be positive"},
  };
  for (const Case& c : effects) {
    Write("effects.json", c.text);
    // Here the whole message is compared, not just its beginning.
    EXPECT_EQ(Fault([&] { LoadEffectLooks(dir.string()); }), c.fault);
  }
  // Sprite names are checked against the art of sprites.json.
  Write("sprites.json", R"({"sprites": {"star": {"emoji": "2B50"}}})");
  // The particles' sprite does have art, so the fault can only come from the effect's own picture.
  Write("effects.json", R"({"noti": {"sprite": "no_such_sprite", "particles": {"sprite": "star"}}})");
  EXPECT_EQ(Fault([&] { LoadEffectLooks(dir.string()); }),
            R"(content/effects.json: /noti/sprite: sprite "no_such_sprite" has no art in sprites.json)");
  Write("effects.json", R"({"noti": {"particles": {"sprite": "sparkle"}}})");
  EXPECT_EQ(Fault([&] { LoadEffectLooks(dir.string()); }),
            R"(content/effects.json: /noti/particles/sprite: sprite "sparkle" has no art in sprites.json)");
  // Particles of an item look run in a loop, so they need a positive emissionRate; the second case
  // leaves it out and fails just as a zero would. A position takes exactly two numbers.
  const Case looks[] = {
      {R"({"looks": {"pot": {"size": [1, 1], "particles": {"emissionRate": 7, "rate": 7}}}, "default": "pot"})",
       "content/item_looks.json: /looks/pot/particles/rate: unknown key"},
      {R"({"looks": {"pot": {"size": [1, 1], "particles": {"position": [0, 1]}}}, "default": "pot"})",
       "content/item_looks.json: /looks/pot/particles/emissionRate: looping particles need a positive "
       "emissionRate"},
      {R"({"looks": {"pot": {"size": [1, 1], "particles": {"emissionRate": 7, "startSize": 0}}},
          "default": "pot"})",
       "content/item_looks.json: /looks/pot/particles/startSize: must be positive"},
      {R"({"looks": {"pot": {"size": [1, 1], "particles": {"emissionRate": 7, "position": [0]}}},
          "default": "pot"})",
       "content/item_looks.json: /looks/pot/particles/position: expected an array of two numbers"},
  };
  for (const Case& c : looks) {
    Write("item_looks.json", c.text);
    EXPECT_EQ(Fault([&] { LoadItemLooks(dir.string()); }).rfind(c.fault, 0), 0U)
        << Fault([&] { LoadItemLooks(dir.string()); });
  }
  // "shade" is refused because sprites.json, written further up, knows only "star"; this case
  // depends on that file.
  Write("item_looks.json",
        R"({"looks": {"a": {"size": [1, 1], "shadow": {"sprite": "shade"}}}, "default": "a"})");
  EXPECT_EQ(Fault([&] { LoadItemLooks(dir.string()); }),
            R"(content/item_looks.json: /looks/a/shadow/sprite: sprite "shade" has no art in sprites.json)");

  Write("item_looks.json",
        R"({"looks": {"a": {"size": [1, 1]}}, "prefixes": {"wall": "b"}, "default": "a"})");
  EXPECT_EQ(Fault([&] { LoadItemLooks(dir.string()); }),
            R"(content/item_looks.json: /prefixes/wall: unknown look "b")");
  // One side of zero is enough to refuse the size, even with the other valid.
  Write("item_looks.json", R"({"looks": {"a": {"size": [0, 1]}}, "default": "a"})");
  EXPECT_EQ(Fault([&] { LoadItemLooks(dir.string()); }),
            "content/item_looks.json: /looks/a/size: a size must be positive");
  // The look "a" exists, so the fault lies in the key, which has to be the name of an ItemType.
  Write("item_looks.json", R"({"looks": {"a": {"size": [1, 1]}}, "types": {"Gadget": "a"}, "default": "a"})");
  EXPECT_EQ(Fault([&] { LoadItemLooks(dir.string()); }),
            R"(content/item_looks.json: /types/Gadget: unknown ItemType "Gadget")");
  // Only the second side, 1.5, is out of range; both are checked, not just the first.
  Write("item_looks.json", R"({"looks": {"a": {"size": [1, 1], "pivot": [0.5, 1.5]}}, "default": "a"})");
  EXPECT_EQ(Fault([&] { LoadItemLooks(dir.string()); }),
            "content/item_looks.json: /looks/a/pivot: a pivot lies from 0 to 1 on each side");
  // A negative offset is no fault in itself: what is reported is the size, which an obstacle
  // cannot go without.
  Write("item_looks.json",
        R"({"looks": {"a": {"size": [1, 1], "obstacle": {"offset": [0, -1]}}}, "default": "a"})");
  EXPECT_EQ(Fault([&] { LoadItemLooks(dir.string()); }),
            "content/item_looks.json: /looks/a/obstacle/size: missing required key");
}

}  // namespace
}  // namespace brew::testing
