/*
 * Runs the real game inside a test and moves it on in fixed steps of a sixtieth of a second. Boot
 * builds the bootstrap and the engine anew, and the frame helpers then drive that engine, so a
 * test must boot before it calls them. Waiting is measured in game time, not in wall-clock time.
 */
#include "GameFixture.h"

#include "menus/MainScene.h"
#include "platform/ui/EventSystem.h"

#include <cstdlib>

void GameTest::SetUp()
{
    engine::Log::ResetCounters();
}

void GameTest::TearDown()
{
    // The engine goes first, the reverse of the order in which Boot creates the two.
    m_Engine.reset();
    m_Bootstrap.reset();
}

bool GameTest::BootToMenu()
{
    Boot();
    return RunUntil(
        [&]
        {
            auto* menu = m_Engine->FindObjectOfType<MainScene>();
            return menu && menu->Started();
        });
}

bool GameTest::MenuOpen()
{
    auto* menu = m_Engine->FindObjectOfType<MainScene>();
    return ActiveScene() == "Main" && menu && menu->Started();
}

void GameTest::Boot()
{
    // The data folder is held by one game at a time.
    m_Engine.reset();
    m_Bootstrap.reset();
    GameOptions options;
    options.dataDir = m_DataDir;
    options.contentDir = TESSAROK_CONTENT_DIR;
    options.generatedDir = TESSAROK_GENERATED_DIR;
    options.silent = true;
    m_Bootstrap = std::make_unique<GameBootstrap>(options);
    m_Engine = std::make_unique<engine::Engine>();
    engine::ui::EventSystem::Install(*m_Engine);
    m_Bootstrap->Start(*m_Engine);
}

void GameTest::Restart()
{
    m_Engine.reset();
    m_Bootstrap.reset();
    Boot();
}

void GameTest::Frames(int n)
{
    for (int i = 0; i < n; ++i)
        m_Engine->Frame(1.0f / 60.0f);
}

void GameTest::Seconds(double seconds)
{
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
    // extra frame.
    double until = engine::Time::GameTime() + seconds - 1e-6;
    while (engine::Time::GameTime() < until)
        m_Engine->Frame(1.0f / 60.0f);
}

bool GameTest::RunUntil(const std::function<bool()>& condition, double maxSeconds)
{
    // With the default 30 seconds, the frame limit below comes to 7260.
    double until = engine::Time::GameTime() + maxSeconds;
    // Frames count too: a paused game (time scale 0) cannot hang the test.
    long frames = static_cast<long>(maxSeconds * 60 * 4) + 60;
    while (!condition())
    {
        if (engine::Time::GameTime() > until || --frames < 0)
            return false;
        m_Engine->Frame(1.0f / 60.0f);
    }
    return true;
}
