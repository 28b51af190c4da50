/*
 * Drives a minimal mode derived from GameModeBase through its startup gate and its start call. The
 * mode can be found through Instance as soon as its component is added, but it registers with
 * DependencyController only after the language, profile and player entries are loaded. The tests
 * set those entries by hand, run frames, and compare the state before and after. The recorded
 * calls show that registration does not start the match; StartGame does.
 */
#include "platform/core/EngineFixture.h"

#include "foundation/DependencyController.h"
#include "foundation/LanguageManager.h"
#include "match/GameModeBase.h"
#include "match/PointSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "profile/PlayerDataManager.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{
class SurvivalLikeMode : public GameModeBase
{
public:
    // Hook names in the order they ran, so one comparison checks both which hooks ran and their
    // sequence.
    std::vector<std::string> calls;
    void BeforeStart() override { calls.push_back("BeforeStart"); }
    Routine CoManageGame() override
    {
        calls.push_back("CoManageGame");
        co_await Seconds(1);
        calls.push_back("after a second");
    }
};
} // namespace

class GameModeBaseTest : public EngineTest
{
protected:
    SurvivalLikeMode& Mode()
    {
        auto& object = Active().CreateObject("Mode");
        // Added before the mode, because the first test expects the mode to hold the AudioSource
        // of its own object.
        object.AddComponent<AudioSource>();
        return object.AddComponent<SurvivalLikeMode>();
    }
};

TEST_F(GameModeBaseTest, RegistersUnderTheBaseNameOnceItsNeedsAreReady)
{
    Application::SetContentPath(TESSAROK_CONTENT_DIR);
    SettingsStore::Instance().SetInt("LanguageSet", 1);
    auto& points = Active().CreateObject("Points").AddComponent<PointSystem>();
    SurvivalLikeMode& mode = Mode();
    EXPECT_EQ(GameModeBase::Instance(), &mode);
    Frames(3);
    EXPECT_FALSE(DependencyController::IsLoaded(GameModeBase::kClassName));

    Active().CreateObject("Language").AddComponent<LanguageManager>();
    // No profile manager is built here; marking its name loaded is enough to satisfy the gate.
    DependencyController::SetLoaded(PlayerDataManager::kClassName, DependencyType::Global);
    Frames(3);
    EXPECT_FALSE(DependencyController::IsLoaded(GameModeBase::kClassName)); // the player is not ready
    DependencyController::SetLoaded("Player", DependencyType::Local);
    Frames(2);
    EXPECT_TRUE(DependencyController::IsLoaded(GameModeBase::kClassName));
    EXPECT_EQ(DependencyController::Table().at(GameModeBase::kClassName), DependencyType::Local);
    // Registration uses the base class name, so code waiting for a mode needs no knowledge of the
    // concrete type.
    EXPECT_FALSE(DependencyController::IsLoaded("SurvivalLikeMode"));
    ASSERT_NE(mode.Locale(), nullptr);
    EXPECT_EQ(mode.Locale()->InGame.Points, "{0} PTS");
    EXPECT_EQ(mode.Points(), &points);
    EXPECT_EQ(mode.AudioSourceComponent(), mode.Owner().GetComponent<AudioSource>());
    EXPECT_TRUE(mode.calls.empty()); // the match controller, or a map script, starts it

    mode.StartGame();
    // No frame runs between StartGame and this check, so the routine has already run up to its
    // first co_await.
    EXPECT_EQ(mode.calls, (std::vector<std::string>{"BeforeStart", "CoManageGame"}));
    Seconds(1.1);
    EXPECT_EQ(mode.calls.back(), "after a second");
    mode.SetKilled(mode.Killed() + 1);
    mode.SetClear(true);
    EXPECT_EQ(mode.Killed(), 1);
    EXPECT_TRUE(mode.Clear());
}

TEST_F(GameModeBaseTest, WithoutALanguageManagerItHasNoTexts)
{
    SurvivalLikeMode& mode = Mode();
    // The language entry is marked loaded while no LanguageManager exists, which lets the mode
    // register and leaves its Locale null.
    for (const char* name : {LanguageManager::kClassName, PlayerDataManager::kClassName, "Player"})
        DependencyController::SetLoaded(name, DependencyType::Local);
    Frames(2);
    EXPECT_TRUE(DependencyController::IsLoaded(GameModeBase::kClassName));
    EXPECT_EQ(mode.Locale(), nullptr);
    EXPECT_EQ(mode.Points(), nullptr);
}
