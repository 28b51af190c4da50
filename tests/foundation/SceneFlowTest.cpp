#include "support/GameFixture.h"

#include "foundation/ApplicationQuitFixer.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "platform/core/Time.h"

class SceneFlowTest : public GameTest
{
protected:
    void BootToMain()
    {
        Boot();
        ASSERT_TRUE(RunUntil(
            [&] { return ActiveScene() == "Main" && DependencyController::IsLoaded("PlayerDataManager"); }));
    }
    /// Seconds of game time from now until the active scene is `name`.
    double TimeUntil(const std::string& name)
    {
        double start = engine::Time::GameTime();
        EXPECT_TRUE(RunUntil([&] { return ActiveScene() == name; }));
        return engine::Time::GameTime() - start;
    }
};

TEST_F(SceneFlowTest, BootGoesStraightToMainAndBlankTargetsLoadMain)
{
    BootToMain();
    EXPECT_FALSE(AsyncSceneLoader::CurrentMap.has_value());
    for (const char* target : {"", "   "})
    {
        AsyncSceneLoader::LoadScene(target);
        Frames(1);
        EXPECT_EQ(ActiveScene(), "SceneLoader");
        double took = TimeUntil("Main");
        EXPECT_GE(took, 4.0 - 1e-6); // 1 s before the load, 3 s after it
        EXPECT_LT(took, 4.2);
        EXPECT_EQ(AsyncSceneLoader::CurrentMap.value_or(""), "Main");
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A scene that is not in the build is one logged error, and the player is back at the menu
// rather than left on the loading screen.
TEST_F(SceneFlowTest, AMissingSceneLeadsBackToTheMenu)
{
    BootToMain();
    const int errors = engine::Log::ErrorCount();
    AsyncSceneLoader::LoadScene("NoSuchScene");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "SceneLoader");
    EXPECT_LT(TimeUntil("Main"), 4.2);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
}

TEST_F(SceneFlowTest, LoadingSceneResetsAPausedTimeScale)
{
    BootToMain();
    engine::Time::SetTimeScale(0); // a paused match left through the pause menu
    AsyncSceneLoader::LoadScene("Main");
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_LT(TimeUntil("Main"), 4.2);
}

TEST_F(SceneFlowTest, SecondBootInstanceDestroysItselfAndStillLoadsMain)
{
    BootToMain();
    auto* kept = ApplicationQuitFixer::instance;
    ASSERT_NE(kept, nullptr);
    Eng().LoadScene("Boot");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Boot");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_EQ(ApplicationQuitFixer::instance, kept);
    EXPECT_EQ(Eng().PersistentScene().FindObjectsOfType<ApplicationQuitFixer>().size(), 1u);
}
