#include "WorldFixture.h"

#include "match/EnemySpawner.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/navigation/NavMesh.h"
#include "scenes/GameContent.h"
#include "scenes/art/ZombieAnimations.h"
#include "scenes/art/ZombieLook.h"
#include "scenes/art/ZombieModel.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <set>

using namespace engine;

namespace
{
std::vector<std::string> AllNames()
{
    std::vector<std::string> names(EnemySpawner::m_ZombieNames.begin(), EnemySpawner::m_ZombieNames.end());
    names.insert(names.end(), EnemySpawner::m_MutantZombieNames.begin(),
                 EnemySpawner::m_MutantZombieNames.end());
    return names;
}

std::shared_ptr<const AnimationClip> ClipOf(const std::string& kind, const std::string& name)
{
    for (const auto& clip : ZombieAnimations::Clips(kind))
        if (clip->Name() == name)
            return clip;
    return nullptr;
}

int Count(const AnimationClip& clip, const std::string& event)
{
    return static_cast<int>(std::count_if(clip.Events().begin(), clip.Events().end(),
                                          [&](const AnimationEvent& e) { return e.name == event; }));
}

/// A channel of a clip, or `rest` where the clip leaves the joint alone.
float Channel(const AnimationClip& clip, const std::string& joint, const std::string& property, float time,
              float rest)
{
    const std::string path = ZombieAnimations::PathOf(joint) + "/" + property;
    for (const auto& binding : clip.Curves())
        if (binding.property == path)
            return binding.curve.Evaluate(time);
    return rest;
}

/// Where an ankle is, forward and up from the feet's rest place, at `time` of a gait clip.
glm::vec2 Ankle(const AnimationClip& clip, float height, const char* side, float time)
{
    const std::string s = side;
    const float thigh = glm::radians(Channel(clip, s + "Leg", "localEulerAngles.x", time, 0));
    const float knee = thigh + glm::radians(Channel(clip, s + "Shin", "localEulerAngles.x", time, 3));
    const float upper = ZombieModel::kThigh * height;
    const float lower = (ZombieModel::kHips + ZombieModel::kHip - ZombieModel::kThigh) * height - 0.08f;
    const glm::vec2 body{Channel(clip, "Body", "localPosition.z", time, 0),
                         Channel(clip, "Body", "localPosition.y", time, 0)};
    return body - glm::vec2(upper * std::sin(thigh) + lower * std::sin(knee),
                            upper * std::cos(thigh) + lower * std::cos(knee) - upper -
                                lower * std::cos(glm::radians(3.0f)));
}
} // namespace

/// Every kind's machine has each state and parameter that the zombie asks for, and its clips
/// give the cues that the sounds and the rules hang on: a groan once a stride pair in both
/// gaits, the blow landing in each attack, a flinch in each hit, the body meeting the ground in
/// each death.
TEST(ZombieGaitsTest, EveryKindsMachineHasTheStatesAndCuesTheRulesUse)
{
    const char* states[] = {"Walk",     "Run",         "Attack1", "Attack2", "Hit1",   "Hit2",  "Stunned1",
                            "Stunned2", "StunnedLoop", "Death1",  "Death2",  "Death3", "Death4"};
    const struct
    {
        const char* clip;
        const char* event;
    } cues[] = {{"Walk", "Groan"},    {"Run", "Groan"},    {"Attack1", "Swing"}, {"Attack2", "Swing"},
                {"Hit1", "Hurt"},     {"Hit2", "Hurt"},    {"Death1", "Fallen"}, {"Death2", "Fallen"},
                {"Death3", "Fallen"}, {"Death4", "Fallen"}};
    for (const std::string& name : AllNames())
    {
        SCOPED_TRACE(name);
        auto controller = ZombieAnimations::Controller(name);
        ASSERT_EQ(controller->Data().layers.size(), 2u);
        for (const char* state : states)
            EXPECT_GE(controller->FindState(0, state), 0) << state;
        EXPECT_GE(controller->FindState(1, "Reach"), 0);
        for (const char* parameter : {"IsRunning", "Stunned", "PlaySpeed"})
            EXPECT_GE(controller->FindParameter(parameter), 0) << parameter;
        for (const auto& cue : cues)
        {
            auto clip = ClipOf(name, cue.clip);
            ASSERT_TRUE(clip) << cue.clip;
            EXPECT_EQ(Count(*clip, cue.event), 1) << cue.clip << " " << cue.event;
        }
        const bool brute = name == "Brute";
        EXPECT_EQ(controller->FindParameter("RageTrigger") >= 0, brute);
        EXPECT_EQ(controller->FindState(0, "Charge") >= 0, brute);
    }
    // The mutants move in their own way, the plain zombies all alike.
    std::set<const AnimationClip*> walks;
    for (const std::string& name : AllNames())
        walks.insert(ClipOf(name, "Walk").get());
    EXPECT_EQ(walks.size(), 1u + EnemySpawner::m_MutantZombieNames.size());
}

/// A running zombie's and a mutant's planted foot keeps pace with the ground that the zombie
/// moves over, so it does not skate: the lower foot stays on the ground and, over a stride
/// pair, sweeps back at the speed of its pace. Zombies start at 2, walk up to 4 and run from
/// there; their limit is 5 at first, which a hit hunter and a raging brute go at, and later
/// waves raise it.
TEST(ZombieGaitsTest, ThePlantedFeetKeepPaceWithTheGround)
{
    const struct
    {
        const char* kind;
        const char* clip;
        float lowest, highest;
        /// How high both feet may leave the ground: a run has a moment in the air.
        float flight;
    } gaits[] = {
        {"Zombie1", "Run", 3.6f, 4.4f, 0.1f},     {"Zombie1", "Run fast", 5.4f, 6.6f, 0.1f},
        {"Brute", "Walk", 1.8f, 2.2f, 0.025f},    {"Brute", "Walk fast", 3.5f, 4.1f, 0.025f},
        {"Brute", "Run", 3.6f, 4.4f, 0.1f},       {"Brute", "Run fast", 5.4f, 6.6f, 0.1f},
        {"Bomber", "Walk", 1.8f, 2.2f, 0.025f},   {"Bomber", "Walk fast", 3.5f, 4.1f, 0.025f},
        {"Bomber", "Run", 3.6f, 4.4f, 0.1f},      {"Bomber", "Run fast", 5.4f, 6.6f, 0.1f},
        {"Hunter", "Walk", 1.8f, 2.2f, 0.025f},   {"Hunter", "Walk fast", 3.5f, 4.1f, 0.025f},
        {"Hunter", "Run", 3.6f, 4.4f, 0.1f},      {"Hunter", "Run fast", 5.4f, 6.6f, 0.1f},
        {"SWAT", "Walk", 1.8f, 2.2f, 0.025f},     {"SWAT", "Walk fast", 3.5f, 4.1f, 0.025f},
        {"SWAT", "Run", 3.6f, 4.4f, 0.1f},        {"SWAT", "Run fast", 5.4f, 6.6f, 0.1f},
        {"Commando", "Walk", 1.8f, 2.2f, 0.025f}, {"Commando", "Walk fast", 3.5f, 4.1f, 0.025f},
        {"Commando", "Run", 3.6f, 4.4f, 0.1f},    {"Commando", "Run fast", 5.4f, 6.6f, 0.1f},
        {"Brute", "Charge", 4.5f, 5.5f, 0.1f},    {"Brute", "Charge fast", 6.3f, 7.7f, 0.1f},
    };
    for (const auto& gait : gaits)
    {
        SCOPED_TRACE(std::string(gait.kind) + " " + gait.clip);
        auto clip = ClipOf(gait.kind, gait.clip);
        ASSERT_TRUE(clip);
        const float h = ZombieLooks::Named(gait.kind).height;
        const int steps = 400;
        const float dt = clip->Length() / steps;
        float swept = 0, highestFoot = -1, lowestFoot = 1;
        for (int i = 0; i < steps; ++i)
        {
            const float t = dt * static_cast<float>(i);
            glm::vec2 now[2], next[2];
            for (int f = 0; f < 2; ++f)
            {
                now[f] = Ankle(*clip, h, f == 0 ? "Left" : "Right", t);
                next[f] = Ankle(*clip, h, f == 0 ? "Left" : "Right", t + dt);
            }
            const int planted = now[0].y < now[1].y ? 0 : 1;
            swept += now[planted].x - next[planted].x;
            highestFoot = std::max(highestFoot, now[planted].y);
            lowestFoot = std::min(lowestFoot, now[planted].y);
        }
        const float speed = swept / clip->Length();
        EXPECT_GE(speed, gait.lowest);
        EXPECT_LE(speed, gait.highest);
        EXPECT_LT(highestFoot, gait.flight) << "the body floats";
        EXPECT_GT(lowestFoot, -0.025f) << "the planted foot sinks";
    }
}

/// Each mutant is heard by a voice of its own in every cue, and every sound named resolves.
TEST_F(WorldTest, EveryMutantHasAVoiceOfItsOwn)
{
    const ZombieTemplates::Voice plain = ZombieTemplates::VoiceOf("Zombie1");
    std::set<std::string> heard;
    for (const std::string& name : AllNames())
    {
        SCOPED_TRACE(name);
        const ZombieTemplates::Voice v = ZombieTemplates::VoiceOf(name);
        for (const std::string* sound : {&v.attack, &v.death, &v.groan, &v.hurt, &v.fall})
            EXPECT_TRUE(GameContent::Sounds().Has(*sound)) << *sound;
        const bool mutant =
            std::find(EnemySpawner::m_MutantZombieNames.begin(), EnemySpawner::m_MutantZombieNames.end(),
                      name) != EnemySpawner::m_MutantZombieNames.end();
        if (!mutant)
            continue;
        for (auto [own, common] : {std::pair{&v.attack, &plain.attack}, std::pair{&v.death, &plain.death},
                                   std::pair{&v.groan, &plain.groan}, std::pair{&v.hurt, &plain.hurt},
                                   std::pair{&v.fall, &plain.fall}})
        {
            EXPECT_NE(*own, *common);
            EXPECT_TRUE(heard.insert(*own).second) << *own << " is another mutant's";
        }
    }
}

/// A zombie tells its machine how fast it goes, so that a mutant's stride follows its speed as
/// the speed ramps up: one set going at 3 walks with the pace blended for 3.
TEST_F(WorldTest, AZombiesGaitFollowsTheSpeedItMovesAt)
{
    Ground();
    ASSERT_TRUE(NavMesh::Bake(NavMesh::CollectSources()));
    PoolManager& pools = Pools();
    Health& target = Target({0, 1, 18});
    Frames(1);
    auto& object = pools.Get("SWAT", {0, 0, -18}, glm::quat(1, 0, 0, 0));
    Enemy& zombie = *object.GetComponent<Enemy>();
    zombie.speed = 3;
    zombie.SetTarget(&target.Owner());
    Seconds(2);
    Animator& animator = *object.GetComponent<Animator>();
    EXPECT_EQ(animator.GetCurrentStateName(), "Walk");
    EXPECT_NEAR(animator.GetFloat("GaitSpeed"), 3, 0.2f);
    EXPECT_EQ(animator.GetCurrentStateName(1), "Reach");
}

/// A running zombie swings its arms with its stride instead of holding them out, and reaches
/// again when it slows to strike at its target.
TEST_F(WorldTest, ARunningZombieReachesOnlyWhenItComesToStrike)
{
    Ground();
    ASSERT_TRUE(NavMesh::Bake(NavMesh::CollectSources()));
    PoolManager& pools = Pools();
    Health& target = Target({0, 1, 16});
    Frames(1);
    auto& object = pools.Get("Zombie3", {0, 0, -16}, glm::quat(1, 0, 0, 0));
    Enemy& zombie = *object.GetComponent<Enemy>();
    zombie.speed = 5;
    zombie.damage = 1;
    zombie.SetTarget(&target.Owner());
    Seconds(2);
    Animator& animator = *object.GetComponent<Animator>();
    EXPECT_EQ(animator.GetCurrentStateName(), "Run");
    EXPECT_EQ(animator.GetCurrentStateName(1), "RunReach");
    bool reachedToStrike = false;
    for (int frame = 0; frame < 60 * 10 && !reachedToStrike; ++frame)
    {
        Frames(1);
        reachedToStrike = animator.GetCurrentStateName().rfind("Attack", 0) == 0 &&
                          animator.GetCurrentStateName(1) == "Reach";
    }
    EXPECT_TRUE(reachedToStrike);
}
