/*
 * Checks how a lab level sends zombies in from outside: their pace, the limit on live ones, the
 * kill count and an achievement that is reported once. SetUp boots the game, installs a recording
 * services client and loads a small scene made by Build, then marks two dependencies as loaded so
 * that the script can begin. The tests advance time, kill zombies directly and read the script's
 * counters, the spawner's list and the recorded reports.
 */
#include "support/GameFixture.h"

#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "foundation/DependencyController.h"
#include "foundation/GameConfig.h"
#include "foundation/PoolManager.h"
#include "match/EnemySpawner.h"
#include "match/SurvivalLabsEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/online/GameServicesClient.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ZombieTemplates.h"

#include <glm/gtc/matrix_transform.hpp>

#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace
{
/// A signed-in game-services client that only notes the achievements reported to it.
class RecordingServices final : public online::GameServicesClient
{
public:
    // Points at the fixture's list and isn't owned here. It must be set before the first report,
    // because ReportProgress uses it unchecked.
    std::vector<std::pair<std::string, double>>* reports = nullptr;

    // Answers within the call itself, so a caller has its result without waiting a frame.
    void Authenticate(std::function<void(bool)> done) override { done(true); }
    bool IsAuthenticated() const override { return true; }
    // Says there is nothing to load; the saved-game calls below do nothing and never run their
    // callbacks.
    bool HasSavedGames() const override { return false; }
    void OpenWithAutomaticConflictResolution(
        const std::string&, std::function<void(online::SavedGameStatus, online::SavedGameMetadata)>) override
    {
    }
    void ReadBinaryData(const online::SavedGameMetadata&,
                        std::function<void(online::SavedGameStatus, std::vector<std::uint8_t>)>) override
    {
    }
    void CommitUpdate(const online::SavedGameMetadata&, const online::SavedGameUpdate&,
                      std::vector<std::uint8_t>,
                      std::function<void(online::SavedGameStatus, online::SavedGameMetadata)>) override
    {
    }
    // Keeps the id and progress in order of arrival, repeats included, which lets a test prove
    // that a second report was not made. The completion callback is not run.
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)>) override
    {
        reports->push_back({id, progress});
    }
    void ReportScore(std::int64_t, const std::string&, std::function<void(bool)>) override {}
    void LoadAchievements(std::function<void(bool, std::vector<online::AchievementState>)>) override {}
    void LoadScores(std::function<void(bool, std::vector<online::LeaderboardScore>)>) override {}
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}
};
} // namespace

/// The lab's outside phase on a flat field in the booted game: the real zombie pools, a
/// spawner chasing a far stand-in for the player, the script with four outside places in a
/// row, and a services client that records what is reported.
class SurvivalLabsEventsTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(BootToMenu());
        auto services = std::make_unique<RecordingServices>();
        // Set while the test still holds the client, since the pointer is empty after the move
        // into Install.
        services->reports = &reports;
        online::GameServices::Install(std::move(services));
        // Registering only stores the builder; spawner and script stay null until the scene is
        // loaded and Build has run.
        Eng().RegisterScene("labs_rules", [this](Scene& scene) { Build(scene); });
        Eng().LoadScene("labs_rules");
        Frames(2);
        // The script waits for the display and the match controller, which this scene lacks.
        DependencyController::SetLoaded("UIManager", DependencyType::Local);
        DependencyController::SetLoaded("GameManager", DependencyType::Local);
        // Gives the script a frame to act on the two flags; the first test expects four zombies
        // straight after SetUp.
        Frames(1);
    }
    void TearDown() override
    {
        // Any error logged during a test fails it. The count is read before the base class tears
        // down, so errors from that step are not included.
        EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
        GameTest::TearDown();
    }

    void Build(Scene& scene)
    {
        auto& ground = scene.CreateObject("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        // A box one unit thick centred at y = -0.5 puts the walkable surface at y = 0. The
        // navigation source uses the same centre and size, so paths and collisions agree.
        ground.AddComponent<BoxCollider>().size = {120, 1, 120};
        NavMeshBuildSource source;
        source.transform = glm::translate(glm::mat4(1), {0, -0.5f, 0});
        source.size = {120, 1, 120};
        ASSERT_TRUE(NavMesh::Bake({source}));
        ZombieTemplates::AddPools(scene.CreateObject("Pools").AddComponent<PoolManager>());
        auto& target = scene.CreateObject("Player");
        // Ninety units from the row of outside places in z, which gives the zombies a long way to
        // walk, and the huge health keeps their target alive should they arrive.
        target.GetTransform().SetPosition({0, 1, 50});
        auto& health = target.AddComponent<Health>();
        health.SetMaxValue(1e9f);
        health.SetValue(1e9f);
        spawner = &scene.CreateObject("EnemySpawner").AddComponent<EnemySpawner>();
        spawner->player = &target;
        script = &scene.CreateObject("GameMode").AddComponent<SurvivalLabsEvents>();
        // Places stand at x = -30, -10, 10 and 30; the one at -30 has index 0 and is the "first
        // place" a test looks for.
        for (int i = 0; i < 4; ++i)
        {
            auto& place = scene.CreateObject("OutsideZombieSpawn");
            place.GetTransform().SetPosition({-30.0f + 20.0f * static_cast<float>(i), 0, -40});
            script->outsideZombieSpawns.push_back(&place.GetTransform());
        }
    }

    // Leaves out empty references and dead zombies. The set is ordered by address, so its order
    // says nothing about who spawned first.
    std::set<Enemy*> Alive() const
    {
        std::set<Enemy*> alive;
        for (const auto& zombie : spawner->zombies)
            if (zombie && !zombie->Dead())
                alive.insert(zombie.Get());
        return alive;
    }
    static void Kill(Enemy& zombie) { zombie.MainHealth()->TakeDamage(1e7f, DamageType::BallisticPistol); }

    EnemySpawner* spawner = nullptr;
    SurvivalLabsEvents* script = nullptr;
    std::vector<std::pair<std::string, double>> reports;
};

// One zombie a place each second, fast ones, until 30 are alive; then none, until a kill frees
// a place: the next second's one comes at the first place.
TEST_F(SurvivalLabsEventsTest, ThirtyOutsideZombiesAtMostAndAKillLetsOneMoreInAtTheFirstPlace)
{
    EXPECT_EQ(Alive().size(), 4u) << "the first round comes at once, one at each place";
    for (Enemy* zombie : Alive())
    {
        EXPECT_FLOAT_EQ(zombie->speed, 4);
        EXPECT_FLOAT_EQ(zombie->maxSpeed, 6);
    }
    Seconds(1);
    EXPECT_EQ(Alive().size(), 8u);
    // Four a second from the initial four gives 28 after six seconds; the seventh second adds only
    // two, as the limit of 30 cuts its round short.
    Seconds(9);
    EXPECT_EQ(Alive().size(), 30u);
    EXPECT_EQ(script->zombieCount, 30);
    Seconds(3);
    EXPECT_EQ(Alive().size(), 30u);

    const std::set<Enemy*> before = Alive();
    // Takes the last entry by address, in effect an arbitrary zombie; which one dies doesn't
    // matter, only that a place comes free.
    Kill(**before.rbegin());
    Frames(1);
    EXPECT_EQ(script->zombieCount, 29);
    EXPECT_EQ(script->m_ZombieKilledOutSide, 1);
    Enemy* newcomer = nullptr;
    // The condition also stores the newcomer it finds, recognised by not being in the earlier set.
    // The limit of 1.1 s is just over one spawn interval, and the assertion ends the test before a
    // null newcomer could be used.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            for (Enemy* zombie : Alive())
                if (!before.contains(zombie))
                    newcomer = zombie;
            return newcomer != nullptr;
        },
        1.1));
    EXPECT_EQ(Alive().size(), 30u);
    // The newcomer may already have taken a step or two, hence the margin; the next place is 20
    // units away, so it can't be mistaken for the first.
    EXPECT_LT(glm::distance(newcomer->GetTransform().Position(), script->outsideZombieSpawns[0]->Position()),
              0.6f);
    Seconds(2);
    EXPECT_EQ(Alive().size(), 30u);
}

// The fiftieth outside kill reports the achievement, the later ones do not again.
TEST_F(SurvivalLabsEventsTest, TheFiftiethOutsideKillUnlocksTheAchievementOnce)
{
    const std::string id = GameConfig::Current().AchievementId("LabsOutsideKills50");
    int kills = 0;
    // The argument is a running total, not a number for this call: killSome(50) after killSome(49)
    // kills one. Each round takes at most the zombies alive at that moment, then waits a second
    // for new ones to arrive and for the deaths to be counted.
    auto killSome = [&](int upTo)
    {
        while (kills < upTo)
        {
            std::set<Enemy*> alive = Alive();
            for (Enemy* zombie : alive)
                if (kills < upTo)
                    Kill(*zombie), ++kills;
            Seconds(1);
        }
    };
    // One short of the threshold nothing may be reported; the next kill must bring exactly one
    // report, at 100 percent.
    killSome(49);
    EXPECT_EQ(script->m_ZombieKilledOutSide, 49);
    EXPECT_TRUE(reports.empty());
    killSome(50);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, id);
    EXPECT_DOUBLE_EQ(reports[0].second, 100);
    // Fourteen further kills raise the script's count but must leave the list of reports at one.
    killSome(64);
    EXPECT_EQ(script->m_ZombieKilledOutSide, 64);
    EXPECT_EQ(reports.size(), 1u);
}
