#include "combatants/MatchFixture.h"

#include "foundation/GameSettingManager.h"
#include "match/InGameLayoutManager.h"
#include "menus/CustomLayoutReceiver.h"
#include "platform/core/Transform.h"

/// Two touch controls with receivers ("fire" stored at 300, 200; "run" not stored), and the
/// match's layout manager.
class InGameLayoutManagerTest : public MatchTest
{
protected:
    CustomLayoutReceiver& Receiver(const char* key, glm::vec3 at)
    {
        auto& object = Active().CreateObject(key);
        object.GetTransform().SetPosition(at);
        auto& receiver = object.AddComponent<CustomLayoutReceiver>();
        receiver.m_SaveKey = key;
        return receiver;
    }
};

TEST_F(InGameLayoutManagerTest, RegistersOnceEveryControlIsPlacedAndMovesAControlWhenItsKeyChanges)
{
    auto& store = engine::SettingsStore::Instance();
    store.SetFloat("layout_fire_x", 300);
    store.SetFloat("layout_fire_y", 200);
    auto& settings = Settings();
    auto& fire = Receiver("fire", {10, 20, 5});
    auto& run = Receiver("run", {40, 50, 0});
    Active().CreateObject("Layout").AddComponent<InGameLayoutManager>();
    Frames(3);
    EXPECT_FALSE(DependencyController::IsLoaded("InGameLayoutManager")); // waiting for the controls

    fire.Initialize();
    run.Initialize();
    Frames(2);
    EXPECT_TRUE(DependencyController::IsLoaded("InGameLayoutManager"));
    EXPECT_EQ(fire.GetTransform().Position(), glm::vec3(300, 200, 5)); // keeps its depth
    EXPECT_EQ(run.GetTransform().Position(), glm::vec3(40, 50, 0));    // not stored: stays

    store.SetFloat("layout_run_x", 70);
    store.SetFloat("layout_run_y", 80);
    settings.OnLayoutUpdated().Invoke("run");
    EXPECT_EQ(run.GetTransform().Position(), glm::vec3(70, 80, 0));
    EXPECT_EQ(fire.GetTransform().Position(), glm::vec3(300, 200, 5));
}
