#include "../platform/core/EngineFixture.h"

#include "foundation/GameSettings.h"
#include "foundation/Rotator.h"
#include "foundation/Utils.h"
#include "platform/core/Time.h"

using namespace engine;

TEST(Utils, RemapIsLinearAndUnclamped)
{
    EXPECT_FLOAT_EQ(Utils::Remap(0.5f, 0, 1, 0.0001f, 1), 0.50005f);
    EXPECT_FLOAT_EQ(Utils::Remap(2, 0, 1, 0, 10), 20);
}

TEST(Utils, HexToColor)
{
    using TessarokGame::ColorUtil;
    auto orange = ColorUtil::HexToColor("#FF8000");
    EXPECT_FLOAT_EQ(orange.r, 1);
    EXPECT_FLOAT_EQ(orange.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(orange.b, 0);
    EXPECT_FLOAT_EQ(orange.a, 1);
    auto shadow = ColorUtil::HexToColor("0x00000080");
    EXPECT_FLOAT_EQ(shadow.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(shadow.r, 0);
    EXPECT_THROW(ColorUtil::HexToColor("#FFF"), Exception);
    EXPECT_THROW(ColorUtil::HexToColor("#GG0000"), FormatError);
}

TEST(GameSettings, LevelCurveAndTypes)
{
    EXPECT_EQ(GameSettings::GetREXP(0), 200);
    EXPECT_EQ(GameSettings::GetREXP(1), 400);
    EXPECT_EQ(GameSettings::GetREXP(34), 7000);
    EXPECT_EQ(GameSettings::GetREXP(35), 7200);
    static_assert(
        std::is_same_v<decltype(GameSettings::Skills::Demolition::Grenadier::CostReduction), const float>);
    static_assert(std::is_same_v<decltype(GameSettings::DefaultBruteHP), const float>);
    static_assert(std::is_same_v<decltype(GameSettings::MaxLevel), const int>);
    EXPECT_FLOAT_EQ(GameSettings::Skills::MeleeCombat::Diesel, 7.5f);
}

TEST_F(EngineTest, RotatorStandsStillWhenPausedAndRemoveAllChildren)
{
    auto& object = Active().CreateObject("spinner");
    object.AddComponent<Rotator>().speed = 90;
    Frames(1);
    Time::SetTimeScale(0);
    auto before = object.GetTransform().LocalRotation();
    Frames(30);
    EXPECT_EQ(object.GetTransform().LocalRotation(), before);
    Time::SetTimeScale(1);
    Frames(60);
    EXPECT_NEAR(glm::degrees(glm::angle(object.GetTransform().LocalRotation() * glm::inverse(before))), 90,
                0.5);

    Utils::RemoveAllChildren(object.GetTransform()); // no children: nothing happens
    Active().CreateObject("a", &object.GetTransform());
    Active().CreateObject("b", &object.GetTransform());
    Utils::RemoveAllChildren(object.GetTransform());
    Frames(1);
    EXPECT_EQ(object.GetTransform().ChildCount(), 0);
    EXPECT_EQ(Active().ObjectCount(), 1u);
}
