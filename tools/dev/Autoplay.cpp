/*
 * Plays the game without a person at the controls and reports the outcome as one JSON line and an
 * exit code. PlayAutoplay starts the engine in a data folder, waits for the menu and the profile,
 * requests the chosen scene and then steps fixed-length frames while a bot acts, until the time is
 * up or the scene is left. Along the way it samples statistics, saves pictures if asked and lets
 * CensusReporter print counts. What the result needs is copied out before the engine is destroyed,
 * and a temporary data folder is deleted only after that. Monkey runs branch off early to
 * PlayMonkey.
 */
#include "Autoplay.h"

#include "GameRun.h"
#include "MatchBot.h"
#include "Monkey.h"
#include "RunStats.h"

#include "combatants/Player.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "foundation/GameTypes.h"
#include "foundation/GlobalData.h"
#include "match/DefenseGameMode.h"
#include "match/OffenseGameMode.h"
#include "match/Test.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/EventSystem.h"
#include "profile/PlayerDataManager.h"
#include "profile/WeaponNames.h"
#include "scenes/GameBootstrap.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace
{
// Escapes just the quote and the backslash, so a"b becomes "a\"b". Control characters are copied
// as they are, so the text must not contain them.
std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
    {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// The match is exact and case-sensitive. An unknown name throws instead of falling back to a
// default, so a mistyped option cannot pass for a standard run.
TessarokGame::Difficulty ParseDifficulty(const std::string& name)
{
    if (name == "standard")
        return TessarokGame::Difficulty::Standard;
    if (name == "hardcore")
        return TessarokGame::Difficulty::Hardcore;
    if (name == "insane")
        return TessarokGame::Difficulty::Insane;
    throw engine::ArgumentOutOfRange("unknown difficulty '" + name + "' (standard, hardcore or insane)");
}

/// A veteran's profile: everything owned and upgraded, a strong loadout.
void EquipFully()
{
    // A reference, so the edits below change the live profile in place. PlayerDataManager must
    // already be loaded, which is why PlayAutoplay checks for it before calling this.
    PlayerData& profile = PlayerDataManager::SavedData();
    profile.level = 30;
    // Names without profile data are skipped, so GetWeapon is asked only for entries that exist.
    for (std::string_view name : WeaponNames::ProfileWeapons())
        if (profile.IsWeaponDataExists(name))
        {
            Weapon& weapon = profile.GetWeapon(name);
            weapon.Owned = true;
            for (WeaponUpgrade& slot : weapon.Upgrades)
                slot.Has = slot.Attached = true;
        }
    profile.equipment.primaryWeapon = std::string(WeaponNames::MK18MOD1);
    profile.equipment.secondaryWeapon = std::string(WeaponNames::USP);
    PlayerDataManager::Instance()->Save();
}
} // namespace

AutoplayResult PlayAutoplay(const AutoplayOptions& options)
{
    // Parsed before anything is created, so a bad name throws without leaving a temporary folder
    // behind. This also applies to monkey runs.
    const TessarokGame::Difficulty difficulty = ParseDifficulty(options.difficulty);
    // An empty dataDir means a fresh folder that is deleted after the run; a folder given by the
    // caller is kept.
    bool tempData = options.dataDir.empty();
    std::filesystem::path dataDir = tempData ? MakeTempDataDir() : std::filesystem::path(options.dataDir);
    if (options.monkey)
    {
        // The options are const, so a copy carries the resolved folder. PlayMonkey then works in
        // the same folder that is removed below.
        AutoplayOptions monkey = options;
        monkey.dataDir = dataDir.string();
        AutoplayResult result = PlayMonkey(monkey);
        if (tempData)
        {
            // The overload with an error code does not throw for file system errors, so a failed
            // clean-up cannot cost the caller the result.
            std::error_code ignored;
            std::filesystem::remove_all(dataDir, ignored);
        }
        return result;
    }
    // These outlive the block below, which destroys the engine at its closing brace.
    std::string endScene;
    int errors = 0;
    bool missionCleared = false;
    int defended = 0, secured = 0;
    double gameSeconds = 0;
    int sceneChanges = 0;
    std::int64_t objects = 0, listeners = 0;
    RunStats stats;
    {
        // Declared before the bootstrap and the engine and therefore destroyed after both, since
        // the engine is handed the scene and the renderer held here.
        std::optional<OffscreenDrawing> drawing;
        if (!options.shots.empty())
        {
            std::filesystem::create_directories(options.shots);
            drawing.emplace();
        }
        GameOptions game;
        game.silent = true;
        game.dataDir = dataDir;
        game.seed = options.seed;
        game.touch = options.touch;
        GameBootstrap bootstrap(game);
        engine::Engine engine;
        // Input, layout and pointer routing run as with a window; drawing only for pictures.
        if (drawing)
        {
            drawing->scene.Install(engine);
            engine::ui::EventSystem::Install(engine, &drawing->renderer);
        }
        else
            engine::ui::EventSystem::Install(engine);
        // The touch controls stay when the machine seems to have a touch screen.
        engine::Input::SetTouchScreenPresent(options.touch);
        bootstrap.Start(engine);

        MatchBot bot(options.touch, options.seed);
        // Every frame advances by the same step, however long it takes to compute. The frame rate
        // must be above 0.
        const float dt = 1.0f / options.fps;
        // A safety limit in frames, so that a scene that never arrives cannot hang the run.
        const long limit = static_cast<long>((options.seconds + 120) * options.fps);
        // For "Main" the request counts as already made, so the difficulty, profile and match
        // selection below are skipped and the run arrives as soon as the menu is active.
        bool requested = options.scene == "Main";
        bool arrived = false;
        double arrivedAt = 0;
        std::optional<double> leftAt;
        int shot = 0;
        CensusReporter census(options.reportEvery);
        // Menu and loading frames count too: 60 seconds at 60 frames a second allow (60 + 120) *
        // 60 = 10800 frames.
        for (long frame = 0; frame < limit; ++frame)
        {
            // The bot acts before the frame is stepped, so that this same frame can respond to it.
            // Until the scene has arrived and a player exists, it stays idle.
            if (arrived && Player::Instance())
            {
                if (options.invulnerable)
                    RunStats::TopUpPlayer();
                bot.Act(dt);
            }
            engine.Frame(dt);
            const std::string& active = engine.ActiveScene().Name();
            census.Frame(engine::Time::GameTime(), active);
            // Both conditions are needed: the scene change starts from the menu, and EquipFully
            // writes to the loaded profile.
            if (!requested && active == "Main" && DependencyController::IsLoaded("PlayerDataManager"))
            {
                GlobalData::Difficulty = difficulty;
                if (options.profile == "equipped")
                    EquipFully();
                SelectMatch(options.scene);
                if (options.scene == "ShootingRange")
                {
                    // As the armory's test button does.
                    GlobalData::Mode = TessarokGame::Mode::Sandbox;
                    if (!options.weapon.empty())
                        GlobalData::TestingWeaponName = options.weapon;
                }
                // The scene may become active only some frames later; the arrival check below
                // watches for it by name.
                AsyncSceneLoader::LoadScene(options.scene);
                requested = true;
            }
            // The menu's new-game page takes its selectors' values once it is initialised, which
            // may come after the request: the match's choice is given again until it arrives.
            if (requested && !arrived && options.scene != "Main" && options.scene != "ShootingRange")
            {
                GlobalData::Difficulty = difficulty;
                SelectMatch(options.scene);
            }
            if (requested && !arrived && active == options.scene)
            {
                arrived = true;
                // Time zero for the scene: the requested seconds and the picture times count from
                // here, not from the start of the menu.
                arrivedAt = engine::Time::GameTime();
                if (options.scenario)
                    engine.ActiveScene().CreateObject("Test").AddComponent<Test>();
            }
            if (!arrived)
                continue;
            if (active != options.scene)
            {
                // The scene was left: the run ends early, once the loading screen has handed over
                // to the scene that comes next.
                leftAt = engine::Time::GameTime();
                // Waits at most 30 seconds of game time, so a loading screen that never ends
                // cannot hold up the run.
                for (long wait = 0; wait < static_cast<long>(30 * options.fps) &&
                                    engine.ActiveScene().Name() == "SceneLoader";
                     ++wait)
                    engine.Frame(dt);
                break;
            }
            double inScene = engine::Time::GameTime() - arrivedAt;
            stats.Sample(inScene);
            // The cleared flag latches: once true it stays true, even if the mode object is gone
            // in a later frame. The defended count simply keeps the latest value read.
            if (auto* defense = engine.FindObjectOfType<DefenseGameMode>())
                missionCleared = missionCleared || defense->Clear(), defended = defense->defended;
            if (auto* offense = engine.FindObjectOfType<OffenseGameMode>())
                missionCleared = missionCleared || offense->Clear(), secured = offense->secured;
            // The first picture falls on the arrival frame, where inScene is 0, then one follows
            // every 10 seconds. The third picture of ShootingRange is named
            // ShootingRange_020s.png.
            if (drawing && inScene >= shot * 10.0)
            {
                drawing->scene.SaveScreenshot((std::filesystem::path(options.shots) /
                                               fmt::format("{}_{:03d}s.png", options.scene, shot * 10))
                                                  .string());
                ++shot;
            }
            // The small tolerance absorbs rounding in the summed frame times, which could
            // otherwise cost an extra frame.
            if (inScene >= options.seconds - 1e-9)
                break;
        }
        // Stays 0 if the scene never arrived. After an early exit it stops at leftAt, so the
        // loading frames that followed are not counted.
        gameSeconds = arrived ? (leftAt ? *leftAt : engine::Time::GameTime()) - arrivedAt : 0;
        endScene = engine.ActiveScene().Name();
        bootstrap.SaveSettings();
        // Read after SaveSettings, so errors logged while saving count as well.
        errors = engine::Log::ErrorCount();
        sceneChanges = census.SceneChanges();
        // The final census is taken here because the engine and its objects are gone after this
        // block.
        const Census end = Census::Take();
        objects = end.objects;
        listeners = end.listeners;
    }
    if (tempData)
    {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    AutoplayResult result;
    result.endScene = endScene;
    result.errors = errors;
    result.gameSeconds = gameSeconds;
    result.kills = stats.Kills();
    result.gunsBought = stats.GunsBought();
    result.ammoBought = stats.AmmoBought();
    result.wave = stats.Wave();
    // The current wave is not yet cleared: wave 5 means 4 cleared, and wave 0 stays 0 instead of
    // becoming -1.
    result.wavesCleared = stats.Wave() > 0 ? stats.Wave() - 1 : 0;
    result.cleared = missionCleared;
    result.defended = defended;
    result.secured = secured;
    result.rssMb = RunStats::PeakRssMb();
    result.stateHash = stats.Hash();
    result.reloads = stats.Reloads();
    result.stuckReloads = stats.StuckReloads();
    result.sceneChanges = sceneChanges;
    result.objects = objects;
    result.listeners = listeners;
    return result;
}

void CensusReporter::Frame(double seconds, const std::string& scene)
{
    const bool changed = scene != m_Scene;
    // Changes are counted before the interval is looked at, so SceneChanges is right even when
    // reporting is switched off with an interval of 0 or less.
    if (changed)
    {
        m_Scene = scene;
        ++m_SceneChanges;
    }
    if (m_Every <= 0 || (!changed && seconds < m_Next))
        return;
    // A report caused by a scene change leaves the schedule alone. With an interval of 60 and the
    // next report due at 60, a change at 25 prints at once and the regular report still comes at
    // 60.
    if (seconds >= m_Next)
        m_Next = seconds + m_Every;
    std::cout << Census::Take().Json(seconds, scene) << std::endl;
}

std::string AutoplayResult::Json() const
{
    // Doubled braces print as single ones. The arguments must keep the order of the placeholders,
    // because they are matched by position. The hash is padded to 16 hex digits and quoted, as
    // JSON has no hex numbers.
    return fmt::format(
        "{{\"end_scene\": {}, \"errors\": {}, \"game_seconds\": {:.2f}, \"kills\": {}, "
        "\"wave\": {}, \"waves_cleared\": {}, \"cleared\": {}, \"defended\": {}, "
        "\"secured\": {}, \"guns_bought\": {}, \"ammo_bought\": {}, "
        "\"restarts\": {}, \"reloads\": {}, \"stuck_reloads\": {}, \"scene_changes\": {}, "
        "\"objects\": {}, \"listeners\": {}, \"rss_mb\": {:.1f}, \"state_hash\": \"{:016x}\"}}",
        JsonString(endScene), errors, gameSeconds, kills, wave, wavesCleared, cleared, defended, secured,
        gunsBought, ammoBought, restarts, reloads, stuckReloads, sceneChanges, objects, listeners, rssMb,
        stateHash);
}

int RunAutoplay(const AutoplayOptions& options)
{
    // The result line comes after the census lines of the run, so a reader of the output should
    // not expect it to be the only line.
    AutoplayResult result = PlayAutoplay(options);
    std::cout << result.Json() << std::endl;
    // The range left before its time went back to the menu without a weapon it could hand
    // over: it did not play what was asked. (A match may end early: its player died.)
    const bool cutShort = options.scene == "ShootingRange" && result.endScene != options.scene;
    // Goes to the error stream, which keeps this plain text out of the JSON on standard output. A
    // range that was never reached ends up here too, since the end scene differs then as well.
    if (cutShort)
        std::cerr << "tessarok-dev: the run left " << options.scene << " for " << result.endScene
                  << std::endl;
    return result.errors == 0 && !cutShort ? 0 : 1;
}
