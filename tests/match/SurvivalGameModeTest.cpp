/*
 * Runs a wave-based zombie match in game time and compares the mode's counters, its display texts
 * and its spawner's figures with fixed numbers. Match builds the level, wires the mode to the
 * recording display and starts the game, so tests that play a match call it first. RunTo then
 * steps frames against the start time Match stored, and KillAll notes live zombies in a shared
 * list before killing them. The last test needs no match, as it calls the mode's static formulas
 * directly.
 */
#include "combatants/ZombieArena.h"
#include "match/RecordingHud.h"

#include "foundation/DependencyController.h"
#include "foundation/LanguageManager.h"
#include "match/PointSystem.h"
#include "match/SurvivalGameMode.h"
#include "match/WaveHud.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/storage/SettingsStore.h"

#include <map>
#include <string>
#include <vector>

using namespace engine;
using TessarokGame::Difficulty;

namespace
{
// One class serves all five mutant pools, because the kind is a field that can be set on each
// instance.
class Mutant : public Enemy
{
public:
    ZombieKind kind = ZombieKind::Brute;
    ZombieKind Kind() const override { return kind; }
};

// The name must match exactly; a name outside the table yields Plain instead of an error, which
// the zombie factory in Match relies on.
ZombieKind KindOf(const std::string& pool)
{
    static const std::map<std::string, ZombieKind> kinds = {{"Brute", ZombieKind::Brute},
                                                            {"Bomber", ZombieKind::Bomber},
                                                            {"SWAT", ZombieKind::Swat},
                                                            {"Hunter", ZombieKind::Hunter},
                                                            {"Commando", ZombieKind::Commando}};
    auto it = kinds.find(pool);
    return it == kinds.end() ? ZombieKind::Plain : it->second;
}

/// One spawn as the mode left it.
struct Spawned
{
    // The mode's wave number when KillAll found the zombie, which is the wave the reward checks
    // are worked out from.
    int wave;
    ZombieKind kind;
    float hp;
    int reward;
};
} // namespace

/// Survival on the zombie arena, with English texts and a recording display.
class SurvivalGameModeTest : public ZombieArena
{
protected:
    // Sets up and starts a match with the given number of Normal points and one Mutant point. The
    // difficulty is set before the mode exists and before StartGame runs.
    void Match(int normalPoints, Difficulty difficulty = Difficulty::Standard)
    {
        GlobalData::Difficulty = difficulty;
        // Picks the component by the root object's name: a root named "Hunter" gets a Mutant of
        // kind Hunter, a name KindOf doesn't know gets a bare Enemy.
        makeZombie = [](GameObject& root) -> Enemy&
        {
            ZombieKind kind = KindOf(root.Name());
            if (kind == ZombieKind::Plain)
                return root.AddComponent<Enemy>();
            auto& mutant = root.AddComponent<Mutant>();
            // Set once AddComponent has returned; until then the component reports its default,
            // Brute.
            mutant.kind = kind;
            return mutant;
        };
        BuildLevel();
        Pools();
        // Points stand 3 apart from x = -15, so three of them sit at -15, -12 and -9, and five
        // reach -3, well short of the Mutant point at 15.
        for (int i = 0; i < normalPoints; ++i)
            Point({-15.0f + 3.0f * static_cast<float>(i), 0, 15}, SpawnType::Normal);
        Point({15, 0, 15}, SpawnType::Mutant);
        m_Target = &Target({0, 1, -15});
        m_Spawner = &Spawner(m_Target);

        Application::SetContentPath(TESSAROK_CONTENT_DIR);
        SettingsStore::Instance().SetInt("LanguageSet", 1);
        Active().CreateObject("Language").AddComponent<LanguageManager>();
        Active().CreateObject("Points").AddComponent<PointSystem>();
        // Both dependencies are marked as loaded by hand, since Match adds no component for
        // either. The assertion below confirms that the mode itself counts as loaded before
        // StartGame is called.
        DependencyController::SetLoaded(PlayerDataManager::kClassName, DependencyType::Global);
        DependencyController::SetLoaded("Player", DependencyType::Local);
        auto& object = Active().CreateObject("GameMode");
        object.AddComponent<AudioSource>();
        mode = &object.AddComponent<SurvivalGameMode>();
        mode->hud = &hud;
        Frames(3);
        ASSERT_TRUE(DependencyController::IsLoaded(GameModeBase::kClassName));
        mode->StartGame();
        // Taken after the three set-up frames, so times passed to RunTo count from StartGame.
        m_Start = Time::GameTime();
    }

    /// Runs until `at` seconds after the start; with `kill`, every zombie dies the frame it
    /// is found, after its values are noted.
    void RunTo(double at, bool kill = false)
    {
        // The argument is a point in the match, not a duration: RunTo(11.9) after RunTo(10.9) runs
        // about one second, and a time already past runs nothing. The small tolerance keeps
        // rounding in the summed time from costing an extra frame.
        while (Time::GameTime() < m_Start + at - 1e-6)
        {
            Frames(1);
            if (kill)
                KillAll();
        }
    }
    void KillAll()
    {
        // Walks a copy, so the loop stays valid even if a death changes the spawner's list. Empty
        // references and dead zombies are skipped, so a corpse is not noted twice.
        for (auto& ref : std::vector<Ref<Enemy>>(m_Spawner->zombies))
            if (Enemy* zombie = ref.Get(); zombie && !zombie->Dead())
            {
                spawned.push_back({mode->Waves(), zombie->Kind(), zombie->MainHealth()->MaxValue(),
                                   zombie->Owner().GetComponent<KillReward>()->points});
                zombie->MainHealth()->TakeDamage(1e6f, DamageType::BallisticPistol);
            }
    }
    // Counts list entries without asking whether they are dead, so after a kill the tests read the
    // mode's own count or the display's counter.
    int Alive() const { return static_cast<int>(m_Spawner->zombies.size()); }

    SurvivalGameMode* mode = nullptr;
    RecordingHud hud;
    std::vector<Spawned> spawned;
    double m_Start = 0;
};

// The checks sit on either side of the expected moments: wave 1 has begun by 10.9 s, three zombies
// stand by 11.9 s, and the other two arrive between 23.5 s and 24.5 s.
TEST_F(SurvivalGameModeTest, TheFirstWaveComesInTwoPassesAndItsLastKillEndsItWithinATick)
{
    Match(3);
    EXPECT_EQ(hud.texts, std::vector<std::string>{"Wave 1 incoming!"});
    EXPECT_TRUE(hud.blinking);
    EXPECT_EQ(mode->Waves(), 0);
    RunTo(10.9);
    EXPECT_EQ(mode->Waves(), 1);
    EXPECT_EQ(hud.texts.back(), "Wave 1");
    EXPECT_FALSE(hud.blinking);
    EXPECT_EQ(mode->zombiesToSpawn, 5);
    EXPECT_EQ(Alive(), 0); // the first pass comes one tick after the wave starts
    RunTo(11.9);
    EXPECT_EQ(Alive(), 3);
    // The pair holds the live zombies, then those still to come: 3 and 2 of the wave's five, later
    // 5 and 0.
    EXPECT_EQ(hud.counter, std::make_pair(3, 2));
    for (auto& zombie : m_Spawner->zombies)
        EXPECT_EQ(zombie->Owner().GetComponent<KillReward>()->points, 10);

    // The next pass comes twelve ticks after the last one ended.
    RunTo(23.5);
    EXPECT_EQ(Alive(), 3);
    RunTo(24.5);
    EXPECT_EQ(Alive(), 5);
    EXPECT_EQ(hud.counter, std::make_pair(5, 0));
    RunTo(40);
    EXPECT_EQ(Alive(), 5); // nothing more in this wave

    KillAll();
    Frames(1); // a zombie sees its death in its next frame
    EXPECT_EQ(mode->Killed(), 5);
    EXPECT_EQ(hud.counter, std::make_pair(0, 0));
    const double lastKill = Time::GameTime();
    // Stops on the frame the text changes, so the delay can be measured; the two-second limit ends
    // the wait if the text never comes, and the next check then fails.
    while (hud.texts.back() != "Wave 1 cleared! +3 points" && Time::GameTime() < lastKill + 2)
        Frames(1);
    EXPECT_LE(Time::GameTime() - lastKill, 1.0 + 1e-6);
    EXPECT_EQ(PointSystem::Instance()->Points(), 3);
    const double cleared = Time::GameTime();

    Seconds(5.05);
    EXPECT_EQ(hud.texts.back(), "Wave 2 incoming!");
    EXPECT_TRUE(hud.blinking);
    // One growth step after wave 1: health 100 + 2.5, and both speeds up by 0.125 from 2 and 5.
    EXPECT_FLOAT_EQ(m_Spawner->zombieHP, 102.5f);
    EXPECT_FLOAT_EQ(m_Spawner->zombieSpeed, 2.125f);
    EXPECT_FLOAT_EQ(m_Spawner->zombieMaxSpeed, 5.125f);
    while (mode->Waves() < 2 && Time::GameTime() < cleared + 20)
        Frames(1);
    // Fifteen seconds from clearing to the next wave: about five until the announcement, then
    // about ten more until the wave begins.
    EXPECT_NEAR(Time::GameTime() - cleared, 15, 0.05);
    EXPECT_EQ(hud.texts.back(), "Wave 2");
    EXPECT_EQ(mode->zombiesToSpawn, 7);
}

TEST_F(SurvivalGameModeTest, APassStopsAtTheCapOnTheLiveZombies)
{
    Match(3);
    // Two is below the pass of three that this wave would otherwise send, so the cap is what stops
    // it.
    mode->maxZombieSpawns = 2;
    RunTo(12);
    EXPECT_EQ(Alive(), 2);
    m_Spawner->zombies.front()->MainHealth()->TakeDamage(1e6f, DamageType::BallisticPistol);
    Frames(1);
    EXPECT_EQ(mode->zombiesCount, 1);
    // The freed place is not refilled at once: the count is still 1 at 23 s and returns to 2 only
    // with the next pass, by 25 s. The total spawned is then 2 + 1 = 3.
    RunTo(23);
    EXPECT_EQ(mode->zombiesCount, 1);
    RunTo(25);
    EXPECT_EQ(mode->zombiesCount, 2);
    EXPECT_EQ(mode->zombiesSpawned, 3);
}

TEST_F(SurvivalGameModeTest, TheDifficultySetsTheWaveAndTheRewards)
{
    struct Case
    {
        Difficulty difficulty;
        int waveSize;
        int firstPass; // three Normal points: a larger pass still spawns in full until wave 4 ends
        int reward;
        int maxAlive;
        int passInterval;
        float hp, speed, maxSpeed;
    };
    // Insane's health of 125 and top speed of 6.25 are 1.25 times the Standard values, while its
    // starting speed equals Hardcore's 4.
    for (Case c : {Case{Difficulty::Standard, 5, 3, 10, 20, 12, 100, 2, 5},
                   Case{Difficulty::Hardcore, 10, 4, 15, 30, 10, 100, 4, 5},
                   Case{Difficulty::Insane, 15, 5, 22, 30, 10, 125, 4, 6.25f}})
    {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        Match(3, c.difficulty);
        // Late enough for the first pass to be complete, yet well before a second one, even with
        // the shortest interval of ten ticks.
        RunTo(12.9);
        EXPECT_EQ(mode->zombiesToSpawn, c.waveSize);
        EXPECT_EQ(Alive(), c.firstPass);
        EXPECT_EQ(mode->maxZombieSpawns, c.maxAlive);
        EXPECT_EQ(mode->respawnDuration, c.passInterval);
        EXPECT_FLOAT_EQ(m_Spawner->zombieHP, c.hp);
        EXPECT_FLOAT_EQ(m_Spawner->zombieSpeed, c.speed);
        EXPECT_FLOAT_EQ(m_Spawner->zombieMaxSpeed, c.maxSpeed);
        for (auto& zombie : m_Spawner->zombies)
            EXPECT_EQ(zombie->Owner().GetComponent<KillReward>()->points, c.reward);
        // Each case needs a fresh level. The framework's own SetUp precedes the first case and its
        // TearDown follows the last, so the calls stay paired.
        TearDown();
        SetUp();
    }
}

TEST_F(SurvivalGameModeTest, WavesGrowTheirPassesAndZombiesAndMutantsComeFromWaveFive)
{
    Match(5);
    struct WaveStart
    {
        int respawnDuration, activeSpawners;
        float hp;
    };
    std::map<int, WaveStart> starts;
    std::map<int, std::string> clearedTexts;
    // The 900-second limit ends the loop if the waves stall; the assertion after it then stops the
    // test.
    while (mode->Waves() < 9 && Time::GameTime() < m_Start + 900)
    {
        // Wave and text are read before the frame, so that a change can be noticed and a "cleared"
        // text filed under the wave it belongs to.
        const int before = mode->Waves();
        const std::string lastText = hud.texts.back();
        Frames(1);
        KillAll();
        if (mode->Waves() != before)
            starts[mode->Waves()] = {mode->respawnDuration, mode->activeSpawners, m_Spawner->zombieHP};
        if (hud.texts.back() != lastText && hud.texts.back().find("cleared") != std::string::npos)
            clearedTexts[before] = hud.texts.back();
    }
    ASSERT_EQ(mode->Waves(), 9);
    // The interval drops by one tick every second wave, 12 - (wave - 1) / 2 in whole numbers: wave
    // 4 gives 11, wave 9 gives 8.
    const std::map<int, int> duration = {{1, 12}, {2, 12}, {3, 11}, {4, 11}, {5, 10},
                                         {6, 10}, {7, 9},  {8, 9},  {9, 8}};
    for (auto [wave, expected] : duration)
    {
        SCOPED_TRACE(wave);
        EXPECT_EQ(starts[wave].respawnDuration, expected);
        EXPECT_EQ(starts[wave].activeSpawners, wave <= 4 ? 3 : wave <= 8 ? 4 : 5);
    }
    // Grown once per wave, and twice after waves 4 and 8.
    EXPECT_FLOAT_EQ(starts[5].hp, 100 + 2.5f * 5);
    // Eight cleared waves plus the two extra growths make ten steps, so 125; wave 5 has had five
    // steps, so 112.5.
    EXPECT_FLOAT_EQ(starts[9].hp, 100 + 2.5f * 10);
    EXPECT_EQ(clearedTexts[4], "Wave 4 cleared! +12 points");
    // Wave bonuses alone make up this total, three points times the wave number: 3 × 36 = 108.
    EXPECT_EQ(PointSystem::Instance()->Points(), 3 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8));
    EXPECT_EQ(mode->Killed(), 5 + 7 + 9 + 11 + 13 + 15 + 17 + 19);

    int mutants = 0;
    for (const Spawned& s : spawned)
    {
        if (s.kind == ZombieKind::Plain)
        {
            EXPECT_EQ(s.reward, s.wave + 9);
            continue;
        }
        ++mutants;
        EXPECT_GE(s.wave, 5);
        if (s.wave == 5)
        {
            // These base figures hold in wave 5 only; later waves raise them.
            const std::map<ZombieKind, float> defaults = {{ZombieKind::Brute, 800},
                                                          {ZombieKind::Bomber, 425},
                                                          {ZombieKind::Swat, 200},
                                                          {ZombieKind::Hunter, 250},
                                                          {ZombieKind::Commando, 300}};
            EXPECT_FLOAT_EQ(s.hp, defaults.at(s.kind));
        }
    }
    EXPECT_GT(mutants, 0);
    EXPECT_LT(mutants, 30); // about one in six of the 64 zombies of waves 5 to 8
}

TEST_F(SurvivalGameModeTest, MutantFiguresGrowWithTheWave)
{
    struct Case
    {
        ZombieKind kind;
        int wave;
        float hp;
        int reward;
    };
    // Health gains 5% of its wave-5 value per wave: a Commando has 300 × 1.05 = 315 in wave 6 and
    // 300 × 1.5 = 450 in wave 15.
    for (Case c : {Case{ZombieKind::Brute, 15, 1200, 120}, Case{ZombieKind::Brute, 5, 800, 100},
                   Case{ZombieKind::Bomber, 5, 425, 75}, Case{ZombieKind::Bomber, 15, 637.5f, 90},
                   Case{ZombieKind::Swat, 15, 300, 45}, Case{ZombieKind::Hunter, 15, 375, 56},
                   Case{ZombieKind::Commando, 15, 450, 81}, Case{ZombieKind::Commando, 6, 315, 71}})
    {
        // Packs kind and wave into one number; waves here stay below 100, so the two can be told
        // apart in a failure message.
        SCOPED_TRACE(static_cast<int>(c.kind) * 100 + c.wave);
        EXPECT_FLOAT_EQ(SurvivalGameMode::MutantHP(c.kind, c.wave, "Mutant"), c.hp);
        EXPECT_EQ(SurvivalGameMode::MutantReward(c.kind, c.wave, "Mutant"), c.reward);
    }
    // A wave-15 Brute pays 120 on Standard, 150 on Hardcore, 180 on Insane.
    EXPECT_EQ(KillReward::ForDifficulty(120, Difficulty::Hardcore), 150);
    EXPECT_EQ(KillReward::ForDifficulty(120, Difficulty::Insane), 180);
    // Plain has no mutant figures and must raise an error. Catching it by hand allows its text,
    // which ends with the name passed in, to be compared too.
    try
    {
        SurvivalGameMode::MutantReward(ZombieKind::Plain, 6, "Enemy");
        ADD_FAILURE() << "no error";
    }
    catch (const engine::Exception& e)
    {
        EXPECT_STREQ(e.what(), "Invalid Mutant Zombie Type Enemy");
    }
    // For wave 4 the bonus is 3, 6 or 7.5 points per wave number, giving 12, 24 and 30.
    for (auto [difficulty, bonus] : {std::pair{Difficulty::Standard, 12}, std::pair{Difficulty::Hardcore, 24},
                                     std::pair{Difficulty::Insane, 30}})
        EXPECT_EQ(SurvivalGameMode::WaveBonus(4, difficulty), bonus);
    // Five zombies in wave 1 and two more each wave: 5 + 2 × 9 = 23.
    EXPECT_EQ(SurvivalGameMode::WaveSize(10, Difficulty::Standard), 23);
}
