/*
 * Exercises small helpers: range mapping, hex colours, the level curve, and three components that
 * act on their object each frame or on an event. The plain tests call static functions and need no
 * engine. The EngineTest ones build objects in the active scene, step frames and then read
 * transforms or colours back. Order matters in those, since a component's effect and a removal are
 * read only after a frame has run.
 */
#include "../platform/core/EngineFixture.h"

#include "foundation/Billboard.h"
#include "foundation/GameSettings.h"
#include "foundation/Rotator.h"
#include "foundation/ToggleColor.h"
#include "foundation/Utils.h"
#include "platform/core/Time.h"
#include "platform/ui/Toggle.h"

using namespace engine;

TEST(Utils, RemapIsLinearAndUnclamped)
{
    // Halfway through 0 to 1 gives 0.0001 + 0.5 x 0.9999 = 0.50005. The next input, 2, lies
    // outside its range and must give 20 rather than stop at 10.
    EXPECT_FLOAT_EQ(Utils::Remap(0.5f, 0, 1, 0.0001f, 1), 0.50005f);
    EXPECT_FLOAT_EQ(Utils::Remap(2, 0, 1, 0, 10), 20);
}

TEST(Utils, HexToColor)
{
    using TessarokGame::ColorUtil;
    // Six digits leave alpha at 1, and 0x80 is 128 of 255. With eight digits, as below, the last
    // pair is the alpha.
    auto orange = ColorUtil::HexToColor("#FF8000");
    EXPECT_FLOAT_EQ(orange.r, 1);
    EXPECT_FLOAT_EQ(orange.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(orange.b, 0);
    EXPECT_FLOAT_EQ(orange.a, 1);
    auto shadow = ColorUtil::HexToColor("0x00000080");
    EXPECT_FLOAT_EQ(shadow.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(shadow.r, 0);
    // A wrong number of digits and a digit that is not hexadecimal are told apart by the exception
    // type.
    EXPECT_THROW(ColorUtil::HexToColor("#FFF"), Exception);
    EXPECT_THROW(ColorUtil::HexToColor("#GG0000"), FormatError);
}

TEST(GameSettings, LevelCurveAndTypes)
{
    // The expected values follow 200 x (level + 1): level 34 needs 7000 and level 35 needs 7200.
    EXPECT_EQ(GameSettings::GetREXP(0), 200);
    EXPECT_EQ(GameSettings::GetREXP(1), 400);
    EXPECT_EQ(GameSettings::GetREXP(34), 7000);
    EXPECT_EQ(GameSettings::GetREXP(35), 7200);
    // Checked while compiling, so a constant that changes its type breaks the build here and not a
    // calculation elsewhere.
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
    // At 90 degrees a second, sixty frames must make one second and so a quarter turn. The angle
    // is taken from the rotation between the two readings, so the starting pose does not matter.
    Frames(60);
    EXPECT_NEAR(glm::degrees(glm::angle(object.GetTransform().LocalRotation() * glm::inverse(before))), 90,
                0.5);
    // A tilted spinner turns about its own vertical, not the world's.
    auto& tilted = Active().CreateObject("tilted");
    tilted.GetTransform().SetLocalEulerAngles({90, 0, 0});
    const glm::quat start = tilted.GetTransform().LocalRotation();
    tilted.AddComponent<Rotator>().speed = 90;
    // One frame more than above, to match the one the first spinner ran before its rotation was
    // read.
    Frames(61);
    // Multiplying on the right turns about the object's own axis; on the left it would be the
    // world's.
    const glm::quat expected = start * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(tilted.GetTransform().LocalRotation(), expected)), 1, 1e-3);
    // Must be gone before the object count at the end, which expects the first spinner alone.
    engine::Destroy(tilted);
    Frames(1);

    Utils::RemoveAllChildren(object.GetTransform()); // no children: nothing happens
    Active().CreateObject("a", &object.GetTransform());
    Active().CreateObject("b", &object.GetTransform());
    Utils::RemoveAllChildren(object.GetTransform());
    Frames(1);
    EXPECT_EQ(object.GetTransform().ChildCount(), 0);
    EXPECT_EQ(Active().ObjectCount(), 1u);
}

TEST_F(EngineTest, ABillboardTurnsToTheCameraAboutTheVerticalOnlyAndAToggleColorFollowsItsToggle)
{
    auto& camera = Active().CreateObject("camera");
    auto& sign = Active().CreateObject("sign");
    auto& billboard = sign.AddComponent<Billboard>();
    billboard.playerCamera = &camera.GetTransform();
    billboard.offset = {10, 5, -20};
    struct Case
    {
        glm::vec3 camera;
        float yaw; // of the turn toward it, before the offset
    };
    // High above and to the side: the height never tilts it.
    for (const Case& c : {Case{{4, 0, 0}, 90}, Case{{0, 30, -4}, 180}, Case{{-3, -2, 3}, -45}})
    {
        camera.GetTransform().SetPosition(c.camera);
        Frames(1);
        const glm::vec3 angles = sign.GetTransform().LocalEulerAngles();
        // Angles are compared modulo a full turn, so 185 and -175 count as equal.
        auto same = [](float a, float b) { return std::abs(std::remainder(a - b, 360.0f)) < 0.01f; };
        EXPECT_TRUE(same(angles.x, 10)) << angles.x;
        EXPECT_TRUE(same(angles.y, 5 + c.yaw)) << c.yaw << ": " << angles.y;
        EXPECT_TRUE(same(angles.z, -20)) << angles.z;
    }

    auto& object = Active().CreateObject("toggle");
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    // Distinct colours here let the end of the test show that toggling leaves these two states
    // alone.
    toggle.colors.pressed = engine::Color::Rgb(0x112233);
    toggle.colors.disabled = engine::Color::Rgb(0x445566);
    auto& tint = object.AddComponent<ToggleColor>();
    tint.toggleColor = engine::Color::Rgb(0xFF8000);
    Frames(1);
    toggle.SetIsOn(true);
    EXPECT_EQ(toggle.colors.normal, engine::Color::Rgb(0xFF8000));
    EXPECT_EQ(toggle.colors.hover, engine::Color::Rgb(0xFF8000));
    toggle.SetIsOn(false);
    EXPECT_EQ(toggle.colors.normal, engine::Color::White());
    EXPECT_EQ(toggle.colors.hover, engine::Color::White());
    EXPECT_EQ(toggle.colors.pressed, engine::Color::Rgb(0x112233));
    EXPECT_EQ(toggle.colors.disabled, engine::Color::Rgb(0x445566));
}
