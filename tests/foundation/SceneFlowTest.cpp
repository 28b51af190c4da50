#include "support/GameFixture.h"

#include "foundation/ApplicationQuitFixer.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "foundation/FadeScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

#include "platform/core/Time.h"
#include <set>
#include <string>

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
    auto keptNames = [&]
    {
        std::multiset<std::string> names;
        for (engine::GameObject* object : Eng().PersistentScene().RootObjects())
            names.insert(object->Name());
        return names;
    };
    const std::multiset<std::string> before = keptNames();
    Eng().LoadScene("Boot");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Boot");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_EQ(ApplicationQuitFixer::instance, kept);
    EXPECT_EQ(Eng().PersistentScene().FindObjectsOfType<ApplicationQuitFixer>().size(), 1u);
    // Every kept-alive service is still there once: the second boot's copies went.
    EXPECT_EQ(keptNames(), before);
}

TEST_F(SceneFlowTest, AFadeCallsBackAfterASecondOfGameTimeAndNotWhilePaused)
{
    BootToMain();
    FadeScreenManager* fades = FadeScreenManager::Instance();
    ASSERT_TRUE(fades && fades->fadeScreen);
    int calls = 0;
    fades->FadeIn([&] { ++calls; });
    Seconds(0.9);
    EXPECT_EQ(calls, 0);
    Seconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(fades->fadeScreen->image->raycastTarget) << "covered, it catches touches";

    engine::Time::SetTimeScale(0);
    fades->FadeOut([&] { ++calls; });
    Frames(180);
    EXPECT_EQ(calls, 1) << "no game time has passed";
    engine::Time::SetTimeScale(1);
    Seconds(1.1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(fades->fadeScreen->image->raycastTarget);
}

// A second copy of the game on the same data folder stops with a clear message before it
// touches anything, and leaves the first one's profile alone; once the first has gone, the
// folder can be used again.
TEST_F(SceneFlowTest, ASecondCopyOnTheSameDataFolderStops)
{
    BootToMain();
    GameOptions options;
    options.dataDir = m_DataDir;
    options.contentDir = TESSAROK_CONTENT_DIR;
    options.silent = true;
    try
    {
        GameBootstrap second(options);
        ADD_FAILURE() << "a second copy started";
    }
    catch (const engine::Exception& e)
    {
        EXPECT_NE(std::string(e.what()).find("Another copy of Tessarok is already running"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(std::filesystem::exists(m_DataDir / "userdata"));
    Restart();
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "Main"; }));
}
