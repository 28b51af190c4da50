#include "Bench.h"

#include "GameRun.h"
#include "MatchBot.h"
#include "RunStats.h"

#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "foundation/GameTypes.h"
#include "foundation/GlobalData.h"
#include "foundation/GraphicSettings.h"
#include "match/EnemySpawner.h"
#include "match/SurvivalGameMode.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Allocator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameBootstrap.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <numeric>
#include <optional>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr const char* kScene = "sv_urban";
constexpr float kStep = 1.0f / 60;
/// Game seconds for the first crowd to be spawned and reach the player before the measure.
constexpr double kGather = 15;
/// Zombies brought in per frame at most: the spawner's own pace is a few a second, and a whole
/// crowd in one frame would be one frame the game never has.
constexpr int kSpawnsPerFrame = 2;

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

int LiveZombies(const EnemySpawner& spawner)
{
    return static_cast<int>(std::count_if(spawner.zombies.begin(), spawner.zombies.end(),
                                          [](const auto& zombie) { return zombie.Get() != nullptr; }));
}

/// The run's stand-in for the game mode's waves: the mode spawns nothing, and the crowd is kept
/// at its size from the spawner's pools at the map's spawn points.
int TopUpCrowd(int wanted)
{
    if (auto* survival = dynamic_cast<SurvivalGameMode*>(GameModeBase::Instance()))
        survival->maxZombieSpawns = 0;
    EnemySpawner* spawner = EnemySpawner::Instance();
    if (!spawner)
        return 0;
    int live = LiveZombies(*spawner);
    for (int i = 0; i < kSpawnsPerFrame && live < wanted; ++i, ++live)
        spawner->SpawnRandomZombieAtRandomPosition();
    return live;
}

/// The gun in hand never runs dry, so the player keeps firing.
void TopUpAmmo()
{
    if (WeaponManager* weapons = WeaponManager::Instance())
        if (WeaponBase* gun = weapons->CurrentWeaponBase())
            gun->bulletsLeft = std::max(gun->bulletsLeft, gun->maxAmmo);
}

/// A crowd's blows can land together past any hit points, so topping them up before a frame is
/// not enough: every hit on the player still lands (and shows) but takes nothing.
void MakePlayerInvulnerable()
{
    if (Player* player = Player::Instance())
        if (Health* health = player->GetHealth())
            health->SetDamageParameterFunction([](float) { return 0.0f; });
}

bool PlayerDead()
{
    Player* player = Player::Instance();
    Health* health = player ? player->GetHealth() : nullptr;
    return !health || health->isDead;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}
} // namespace

BenchResult PlayBench(const BenchOptions& options)
{
    const Clock::time_point launch = Clock::now();
    BenchResult result;
    result.zombies = options.zombies;
    const std::filesystem::path dataDir = MakeTempDataDir();
    {
        std::optional<OffscreenDrawing> drawing;
        if (options.render)
        {
            // As the game does before its window opens.
            engine::TuneAllocator();
            drawing.emplace();
        }
        GameOptions game;
        game.silent = true;
        game.dataDir = dataDir;
        game.seed = options.seed;
        GameBootstrap bootstrap(game);
        if (options.render)
        {
            // The settings the menu would have saved: this quality, no vertical sync.
            auto& store = engine::SettingsStore::Instance();
            store.SetInt("GraphicsSet", 1);
            store.SetInt("GraphicQuality", *options.render);
            store.SetInt("GraphicVerticalSync",
                         static_cast<int>(TessarokGame::Graphic::GraphicVerticalSync::Off));
        }
        engine::Engine engine;
        if (drawing)
        {
            drawing->scene.Install(engine);
            engine::ui::EventSystem::Install(engine, &drawing->renderer);
        }
        else
            engine::ui::EventSystem::Install(engine);
        engine::Input::SetTouchScreenPresent(false);
        bootstrap.Start(engine);
        // The whole mix is made every frame, into memory rather than to a device.
        engine::AudioSystem::Open(GameBootstrap::AudioOptionsFor(engine::AudioMode::Loopback));

        auto step = [&]
        {
            const Clock::time_point start = Clock::now();
            if (drawing)
                drawing->window.PollEvents();
            engine.Frame(kStep);
            if (drawing)
                drawing->window.Swap();
            const double ms = Ms(Clock::now() - start);
            if (auto* audio = engine::AudioSystem::Current())
                audio->ClearRendered();
            return ms;
        };

        // Launch to the menu, then the match's load: the loading screen's waits are frames that
        // cost what an idle frame costs, and its work is what the other frames cost beyond that.
        const long limit = static_cast<long>(120 / kStep);
        long frame = 0;
        for (; frame < limit; ++frame)
        {
            step();
            if (engine.ActiveScene().Name() == "Main")
            {
                if (result.menuMs == 0)
                    result.menuMs = Ms(Clock::now() - launch);
                if (DependencyController::IsLoaded("PlayerDataManager"))
                    break;
            }
        }
        GlobalData::Difficulty = TessarokGame::Difficulty::Standard;
        SelectMatch(kScene);
        AsyncSceneLoader::LoadScene(kScene);
        std::vector<double> loading;
        for (; frame < limit; ++frame)
        {
            // The menu's new-game page may set its own choice once it is initialised.
            SelectMatch(kScene);
            loading.push_back(step());
            if (engine.ActiveScene().Name() == kScene && Player::Instance() && WeaponManager::Instance() &&
                WeaponManager::Instance()->Initialized())
                break;
        }
        const double idle = Percentile(loading, 0.5);
        for (double ms : loading)
            result.loadMs += std::max(0.0, ms - idle);
        result.loadFrameMaxMs = loading.empty() ? 0 : *std::max_element(loading.begin(), loading.end());

        MakePlayerInvulnerable();
        MatchBot bot(false, options.seed);
        RunStats stats;
        auto play = [&](bool measured)
        {
            RunStats::TopUpPlayer();
            TopUpAmmo();
            const int live = TopUpCrowd(options.zombies);
            if (measured)
                result.zombiesMin = std::min(result.zombiesMin, live);
            bot.Act(kStep);
            return step();
        };
        for (long i = 0; i < static_cast<long>(kGather / kStep) && !PlayerDead(); ++i)
            play(false);

        result.zombiesMin = options.zombies;
        std::vector<double> frames;
        const long count = std::lround(options.seconds / kStep);
        frames.reserve(static_cast<std::size_t>(count));
        const double startTime = engine::Time::GameTime();
        for (long i = 0; i < count && engine.ActiveScene().Name() == kScene && !PlayerDead(); ++i)
        {
            frames.push_back(play(true));
            stats.Sample(engine::Time::GameTime() - startTime);
            if (drawing)
            {
                result.triangles += drawing->scene.Stats().triangles;
                result.drawCalls += drawing->scene.Stats().drawCalls;
            }
        }
        if (!frames.empty())
        {
            result.triangles /= static_cast<double>(frames.size());
            result.drawCalls /= static_cast<double>(frames.size());
        }
        if (frames.size() < static_cast<std::size_t>(count))
            engine::Log::Error("The bench's match ended after {} of {} frames ({}, the player {})",
                               frames.size(), count, engine.ActiveScene().Name(),
                               PlayerDead() ? "dead" : "alive");
        result.frameMsMean = frames.empty() ? 0
                                            : std::accumulate(frames.begin(), frames.end(), 0.0) /
                                                  static_cast<double>(frames.size());
        result.frameMsP99 = Percentile(frames, 0.99);
        result.frameMsMax = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
        result.kills = stats.Kills();
        if (drawing && !options.picture.empty())
            drawing->scene.SaveScreenshot(options.picture);
        bootstrap.SaveSettings();
        result.errors = engine::Log::ErrorCount();
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    result.rssMb = RunStats::PeakRssMb();
    return result;
}

std::string BenchResult::Json() const
{
    return fmt::format("{{\"zombies\": {}, \"frame_ms_mean\": {:.3f}, \"frame_ms_p99\": {:.3f}, "
                       "\"load_ms\": {:.1f}, \"rss_mb\": {:.1f}, \"frame_ms_max\": {:.3f}, "
                       "\"menu_ms\": {:.1f}, \"load_frame_max_ms\": {:.1f}, \"zombies_min\": {}, "
                       "\"triangles\": {:.0f}, \"draw_calls\": {:.0f}, \"kills\": {}, \"errors\": {}}}",
                       zombies, frameMsMean, frameMsP99, loadMs, rssMb, frameMsMax, menuMs, loadFrameMaxMs,
                       zombiesMin, triangles, drawCalls, kills, errors);
}

int RunBench(const BenchOptions& options)
{
    BenchResult result = PlayBench(options);
    std::cout << result.Json() << std::endl;
    return result.errors == 0 ? 0 : 1;
}
