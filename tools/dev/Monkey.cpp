/*
 * Plays the game with seeded random input, frame by frame, until the wanted number of game seconds
 * has been played. PlayMonkey starts the engine, waits for the profile, goes from Main to the
 * requested scene and only then lets the Monkey push input before each engine frame. After the
 * frame it samples the match and checks the cash and the quit request. A quit tears down the
 * engine and the bootstrap and starts new ones, while the random source, the statistics and the
 * played time carry on.
 */
#include "Monkey.h"

#include "RunStats.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "profile/PlayerDataManager.h"
#include "profile/WeaponNames.h"
#include "scenes/GameBootstrap.h"

#include <filesystem>
#include <map>
#include <memory>
#include <random>

namespace
{
using engine::InputEvent;
using engine::Key;

/// The window sizes a monkey drags the window to: 4:3, 16:9, 21:9 and a tall phone.
constexpr glm::vec2 kSizes[] = {{1024, 768}, {1280, 720}, {2560, 1080}, {720, 1280}, {1920, 1080}};

/// Keys a player presses: moving, jumping, running, firing and aiming keys, reloading, using,
/// the weapon and item keys, pausing, the touch toggle and a few that mean nothing here.
constexpr Key kKeys[] = {Key::W,      Key::A,      Key::S,        Key::D,      Key::Space, Key::LeftShift,
                         Key::R,      Key::F,      Key::Q,        Key::E,      Key::G,     Key::Alpha1,
                         Key::Alpha2, Key::Alpha3, Key::Alpha4,   Key::Tab,    Key::Enter, Key::CapsLock,
                         Key::Escape, Key::C,      Key::LeftCtrl, Key::Alpha5, Key::V,     Key::X};

// A press takes over: while m_Down is set, Act only moves and ends that press. In other frames it
// ages the held keys and starts at most one new action, so several keys can be down together and
// during a press, but there is never a second press.
class Monkey
{
public:
    // Seed 1 becomes 7936; a large seed simply wraps, as the arithmetic is unsigned.
    Monkey(std::uint64_t seed, bool touch) : m_Random(seed * 7919 + 17), m_Touch(touch) {}

    /// Sends this frame's input.
    void Act()
    {
        const glm::vec2 screen = engine::Input::ScreenSize();
        if (screen.x <= 0 || screen.y <= 0)
        {
            // No window: the screen has the size of the first one the monkey picks.
            Push(InputEvent::Resize(kSizes[1]));
            return;
        }
        // A gesture in progress goes on: a press moves a little and lets go after a moment.
        if (m_Down)
        {
            // The clamp comes before the delta is taken, so that the two agree: from x = 10 a step
            // of -25 ends at 0 and reports -10.
            glm::vec2 to = glm::clamp(m_At + Vec(-40, 40), glm::vec2(0), screen - 1.0f);
            Push(m_Touch ? InputEvent::FingerMove(1, to, to - m_At) : InputEvent::MouseMove(to, to - m_At));
            m_At = to;
            if (--m_Hold <= 0)
            {
                Push(m_Touch ? InputEvent::FingerUp(1, m_At) : InputEvent::MouseUp(m_At));
                m_Down = false;
            }
            return;
        }
        // Reached only between presses: a key's count stands still during one, so the key can stay
        // down for more than 40 frames. The erase returns the next entry, which is why only the
        // other branch steps on.
        for (auto it = m_HeldKeys.begin(); it != m_HeldKeys.end();)
            if (--it->second <= 0)
            {
                Push(InputEvent::KeyUp(it->first));
                it = m_HeldKeys.erase(it);
            }
            else
                ++it;

        // One roll picks the action, each bound closing the band before it: below 140 is a press
        // (14 % of these frames), 200 and 201 are the back key (0.2 %). Rolls from 300 up do
        // nothing, and with touch neither do those from 210.
        const int roll = Int(0, 999);
        if (roll < 140) // a tap or a drag somewhere on the screen
        {
            m_At = glm::vec2(Real(0, screen.x - 1), Real(0, screen.y - 1));
            // A mouse has to be at the spot before its button goes down; the zero delta keeps the
            // jump there from counting as movement.
            if (!m_Touch)
                Push(InputEvent::MouseMove(m_At, {0, 0}));
            Push(m_Touch ? InputEvent::FingerDown(1, m_At) : InputEvent::MouseDown(m_At));
            m_Down = true;
            // Seven presses in ten last 1 to 4 frames, as a tap; the others last 10 to 60 and
            // wander by up to 40 pixels an axis each frame, as a drag.
            m_Hold = Int(0, 9) < 7 ? Int(1, 4) : Int(10, 60);
        }
        else if (roll < 160)
            Push(InputEvent::Wheel({0, Real(-3, 3)}));
        else if (roll < 200)
        {
            const Key key = kKeys[Int(0, static_cast<int>(std::size(kKeys)) - 1)];
            // A key that is already down is left alone, so no second KeyDown comes before its
            // KeyUp and its count is not restarted.
            if (!m_HeldKeys.contains(key))
            {
                Push(InputEvent::KeyDown(key));
                m_HeldKeys[key] = Int(1, 40);
            }
        }
        else if (roll < 202) // the back key, as a phone's back button
        {
            Push(InputEvent::KeyDown(Key::Escape));
            Push(InputEvent::KeyUp(Key::Escape));
        }
        else if (roll < 208)
        {
            const glm::vec2 size = kSizes[Int(0, static_cast<int>(std::size(kSizes)) - 1)];
            Push(InputEvent::Resize(size));
        }
        else if (roll < 210)
        {
            Push(InputEvent::Focus(false));
            Push(InputEvent::Focus(true));
        }
        else if (!m_Touch && roll < 300) // the mouse wanders, as a look
        {
            glm::vec2 delta = Vec(-30, 30);
            // Only the position is clamped: at x = 5 a delta of -20 stops at 0, yet the event
            // still reports -20.
            m_Look = glm::clamp(m_Look + delta, glm::vec2(0), screen - 1.0f);
            Push(InputEvent::MouseMove(m_Look, delta));
        }
    }

    /// Lets go of everything (before the game starts again).
    void Release()
    {
        // Clears only the monkey's own record and pushes no events; PlayMonkey calls it when the
        // old engine is already gone.
        m_Down = false;
        m_HeldKeys.clear();
    }

private:
    static void Push(const InputEvent& event) { engine::Input::Push(event); }
    // Both ends are included, so a pick from an array passes its size less one.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_Random); }
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_Random); }
    glm::vec2 Vec(float lo, float hi) { return {Real(lo, hi), Real(lo, hi)}; }

    std::mt19937_64 m_Random;
    bool m_Touch;
    bool m_Down = false;
    int m_Hold = 0;
    glm::vec2 m_At{0};
    glm::vec2 m_Look{400, 300};
    std::map<Key, int> m_HeldKeys;
};

/// A profile worth poking at: cash to spend, levels and skill points, half the armory owned.
void MakeRich()
{
    // Needs the PlayerDataManager to be loaded, which PlayMonkey checks before the call.
    PlayerData& profile = PlayerDataManager::SavedData();
    profile.cash = 25000;
    profile.level = 18;
    profile.exp = 900;
    int i = 0;
    // The index advances for every name, also one the profile lacks, so it is the names at 0, 2, 4
    // and so on that become owned. Weapons owned already stay so.
    for (std::string_view name : WeaponNames::ProfileWeapons())
        if (i++ % 2 == 0 && profile.IsWeaponDataExists(name))
            profile.GetWeapon(name).Owned = true;
    PlayerDataManager::Instance()->Save();
}

// Members are destroyed in reverse order, so the engine goes before the bootstrap that set it up,
// the same order as the explicit resets in PlayMonkey.
struct Game
{
    std::unique_ptr<GameBootstrap> bootstrap;
    std::unique_ptr<engine::Engine> engine;
};

Game Start(const AutoplayOptions& options, const std::filesystem::path& dataDir)
{
    engine::Application::Reset();
    GameOptions game;
    game.silent = true;
    game.dataDir = dataDir;
    game.seed = options.seed;
    game.touch = options.touch;
    Game run{std::make_unique<GameBootstrap>(game), std::make_unique<engine::Engine>()};
    engine::ui::EventSystem::Install(*run.engine);
    engine::Input::SetTouchScreenPresent(options.touch);
    run.bootstrap->Start(*run.engine);
    return run;
}
} // namespace

AutoplayResult PlayMonkey(const AutoplayOptions& options)
{
    const std::filesystem::path dataDir = options.dataDir;
    // Asked before the game starts, as the run itself can save a profile there. One that exists
    // already is played as it is and never enriched.
    const bool hadProfile = std::filesystem::exists(dataDir / "userdata");
    Monkey monkey(options.seed, options.touch);
    RunStats stats;
    AutoplayResult result;
    const float dt = 1.0f / options.fps;
    // The 120 extra seconds leave room for loading, which does not count as played: 60 seconds at
    // 30 fps give at most 5400 frames. A scene that never arrives thus still ends the run.
    const long limit = static_cast<long>((options.seconds + 120) * options.fps);
    double played = 0;
    bool enriched = hadProfile;
    bool requested = options.scene == "Main";
    bool arrived = false;
    int restarts = 0;
    // Taken before the start, so that errors logged while starting count towards the result.
    const int errorsAtStart = engine::Log::ErrorCount();
    Game game = Start(options, dataDir);
    CensusReporter census(options.reportEvery);
    double run = 0; // game seconds since the first start; the engine's clock restarts with it
    for (long frame = 0; frame < limit && played < options.seconds; ++frame)
    {
        if (arrived)
            monkey.Act();
        game.engine->Frame(dt);
        run += dt;
        const std::string& active = game.engine->ActiveScene().Name();
        census.Frame(run, active);
        const bool profileReady = DependencyController::IsLoaded("PlayerDataManager");
        if (!enriched && profileReady)
        {
            MakeRich();
            enriched = true;
        }
        // The request waits for Main and for the profile, and is made once. After a restart it is
        // not repeated: the monkey then acts from the first frame and finds its own way.
        if (!requested && active == "Main" && profileReady)
        {
            AsyncSceneLoader::LoadScene(options.scene);
            requested = true;
        }
        if (requested && !arrived && active == options.scene)
            arrived = true;
        if (!arrived)
            continue;
        played += dt;
        stats.Sample(played);
        if (profileReady && PlayerDataManager::SavedData().cash < 0)
            engine::Log::Error("Cash went below 0: {}", PlayerDataManager::SavedData().cash);
        if (engine::Application::IsQuitRequested())
        {
            // The monkey pressed back twice on the main screen: the game starts again.
            game.bootstrap->SaveSettings();
            // Both are emptied before Start, so that the old engine and the new one never exist
            // side by side.
            game.engine.reset();
            game.bootstrap.reset();
            monkey.Release();
            game = Start(options, dataDir);
            ++restarts;
        }
    }
    result.endScene = game.engine->ActiveScene().Name();
    game.bootstrap->SaveSettings();
    result.errors = engine::Log::ErrorCount() - errorsAtStart;
    result.sceneChanges = census.SceneChanges();
    // The census has to come before the teardown, or the objects and listeners of the running game
    // would be missing from it.
    const Census end = Census::Take();
    result.objects = end.objects;
    result.listeners = end.listeners;
    game.engine.reset();
    game.bootstrap.reset();
    result.gameSeconds = played;
    result.kills = stats.Kills();
    result.wave = stats.Wave();
    result.restarts = restarts;
    result.rssMb = RunStats::PeakRssMb();
    result.stateHash = stats.Hash();
    result.reloads = stats.Reloads();
    result.stuckReloads = stats.StuckReloads();
    return result;
}
