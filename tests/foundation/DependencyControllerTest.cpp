/*
 * Checks the table of loaded names that start-up code waits on: when a waiting coroutine resumes,
 * which entries outlive a scene change, and that a new engine starts with an empty table. A small
 * component runs the wait as a coroutine and raises a flag once it gets past it, so a test can
 * mark names as loaded, step frames and see exactly when the wait ended.
 */
#include "../platform/core/EngineFixture.h"

#include "foundation/DependencyController.h"
#include "platform/core/Time.h"

using namespace engine;

namespace
{
// The names must be set before the routine starts, since the wait takes them when the coroutine
// first runs.
struct Waiter : Component
{
    std::vector<std::string> names;
    bool done = false;
    long frameDone = -1;
    Routine CoWait()
    {
        co_await DependencyController::WaitUntilDependenciesLoaded(names);
        done = true;
        frameDone = static_cast<long>(Time::FrameCount());
    }
};
} // namespace

class DependencyControllerTest : public EngineTest
{
};

TEST_F(DependencyControllerTest, WaitEndsAtFirstStepWhenReadyAndForEmptyList)
{
    DependencyController::SetLoaded("A", DependencyType::Global);
    // A name listed twice is met by one entry, and an empty list has nothing to wait for.
    for (const auto& names : {std::vector<std::string>{"A", "A"}, std::vector<std::string>{}})
    {
        auto& w = Active().CreateObject("w").AddComponent<Waiter>();
        w.names = names;
        w.StartRoutine(w.CoWait());
        EXPECT_TRUE(w.done); // no frame in between
    }
}

TEST_F(DependencyControllerTest, ListWaitNeedsAllNamesAtOneCheck)
{
    auto& w = Active().CreateObject("w").AddComponent<Waiter>();
    w.names = {"Player", "GameModeBase"};
    w.StartRoutine(w.CoWait());
    DependencyController::SetLoaded("Player", DependencyType::Local);
    // One name of two is not enough, however many frames pass.
    Frames(3);
    EXPECT_FALSE(w.done);
    DependencyController::SetLoaded("GameModeBase", DependencyType::Local);
    EXPECT_FALSE(w.done); // the next check is in the next frame
    Frames(1);
    EXPECT_TRUE(w.done);
}

TEST_F(DependencyControllerTest, SceneUnloadDropsOnlyLocalEntries)
{
    // Empty scenes will do: the load itself is what drops the entries.
    Eng().RegisterScene("A", [](Scene&) {});
    Eng().RegisterScene("B", [](Scene&) {});
    DependencyController::SetLoaded("AudioManager", DependencyType::Global);
    DependencyController::SetLoaded("Player", DependencyType::Local);
    DependencyController::SetLoaded("Twice", DependencyType::Local);
    // Marking a local name again as global turns it into a global entry rather than adding a
    // second one, so it survives the load and the table ends with 2 entries.
    DependencyController::SetLoaded("Twice", DependencyType::Global);
    EXPECT_TRUE(DependencyController::IsLoaded("Player"));
    Eng().LoadScene("A");
    Frames(1);
    EXPECT_FALSE(DependencyController::IsLoaded("Player"));
    EXPECT_TRUE(DependencyController::IsLoaded("AudioManager"));
    EXPECT_TRUE(DependencyController::IsLoaded("Twice"));
    EXPECT_EQ(DependencyController::Table().size(), 2u);
    // A second load shows that the global entries were not merely spared once.
    Eng().LoadScene("B");
    Frames(1);
    EXPECT_TRUE(DependencyController::IsLoaded(std::vector<std::string>{"AudioManager", "Twice"}));
}

TEST_F(DependencyControllerTest, EngineShutdownClearsTheTable)
{
    DependencyController::SetLoaded("AudioManager", DependencyType::Global);
    // The old engine must be gone before the new one is built. Assigning directly would construct
    // the new one first and run the old one's shutdown after it.
    m_Engine.reset();
    m_Engine = std::make_unique<Engine>();
    EXPECT_FALSE(DependencyController::IsLoaded("AudioManager"));
}
