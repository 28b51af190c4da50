#include "AnimatorFixture.h"

using namespace engine;

TEST_F(AnimatorTest, TransformPropertiesMoveTheObjectAndItsPartsByPath)
{
    auto recoil = Clip("Recoil", 1, true);
    recoil->AddCurve("Slide/localPosition.z", {{0, 0}, {1, -0.1f}})
        .AddCurve("localEulerAngles.x", {{0, 0}, {1, -20}})
        .AddCurve("Slide/Hammer/localScale", AnimationCurve::Constant(2))
        .AddCurve("Slide/Hammer/localScale.y", AnimationCurve::Constant(3));
    auto controller = std::make_shared<AnimatorController>("Pistol");
    controller->AddLayer("Base").AddState("Recoil", recoil);
    auto& animator = Make(controller, "Pistol");
    Transform& gun = animator.GetTransform();
    auto& slide = Active().CreateObject("Slide", &gun);
    auto& hammer = Active().CreateObject("Hammer", &slide.GetTransform());
    slide.GetTransform().SetLocalPosition({0.01f, 0.02f, 0});
    gun.SetLocalEulerAngles({0, 90, 0});

    Seconds(0.5);
    EXPECT_NEAR(slide.GetTransform().LocalPosition().z, -0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(slide.GetTransform().LocalPosition().x, 0.01f);
    EXPECT_FLOAT_EQ(slide.GetTransform().LocalPosition().y, 0.02f);
    // Pitch up by 10 degrees while the yaw that no clip drives stays at 90.
    const glm::vec3 angles = gun.LocalEulerAngles();
    EXPECT_NEAR(angles.x, 350, 1e-2f);
    EXPECT_NEAR(angles.y, 90, 1e-2f);
    EXPECT_EQ(hammer.GetTransform().LocalScale(), glm::vec3(2, 3, 2));

    // A script that turns the gun in between keeps its yaw under the clip.
    gun.SetLocalEulerAngles({0, 45, 0});
    Frames(1);
    EXPECT_NEAR(gun.LocalEulerAngles().y, 45, 1e-2f);
}

TEST_F(AnimatorTest, LayersOverrideOrAddByTheirWeight)
{
    // Base holds x at 2; the override layer wants 6, the additive one adds (1 - rest 0) = 1.
    auto controller = std::make_shared<AnimatorController>("Layers");
    controller->AddLayer("Base").AddState("Base", Hold("Base", "x", 2));
    controller->AddLayer("Arms", 0.5f).AddState("Arms", Hold("Arms", "x", 6));
    controller->AddLayer("Breath", 1, LayerBlending::Additive).AddState("Breath", Hold("Breath", "x", 1));
    auto& animator = Make(controller);
    float x = 0;
    animator.BindFloat("x", [&](float v) { x = v; });

    struct Case
    {
        float arms;
        float breath;
        float expected;
    };
    const Case cases[] = {
        {0.5f, 1, 5},        // 2 x 0.5 + 6 x 0.5, then + 1
        {1, 1, 7},           // 6 + 1
        {0, 1, 3},           // 2 + 1
        {0.25f, 0.5f, 3.5f}, // 2 x 0.75 + 6 x 0.25 = 3, then + 0.5
    };
    for (const auto& c : cases)
    {
        animator.SetLayerWeight(1, c.arms);
        animator.SetLayerWeight(2, c.breath);
        Frames(1);
        EXPECT_FLOAT_EQ(x, c.expected) << "arms " << c.arms << ", breath " << c.breath;
    }
}

TEST_F(AnimatorTest, BlendTreeMixesItsClipsByTheParameterAndRunsThemInStep)
{
    // Walk is 1 s and holds 0, run is 0.5 s and holds 10. At speed 0.25 the mix is 2.5 and
    // the state's length 0.75 x 1 + 0.25 x 0.5 = 0.875 s.
    auto controller = std::make_shared<AnimatorController>("Locomotion");
    controller->AddFloat("Speed");
    auto run = Clip("Run", 0.5f, true);
    run->AddCurve("x", AnimationCurve::Constant(10));
    controller->AddLayer("Base").AddBlendTree("Move", "Speed", {{Hold("Walk", "x", 0), 0}, {run, 1}});
    auto& animator = Make(controller);
    float x = -1;
    animator.BindFloat("x", [&](float v) { x = v; });

    animator.SetFloat("Speed", 0.25f);
    Frames(7, 0.125f); // 0.875 s
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_NEAR(animator.GetNormalizedTime(), 1, 1e-4f);
    animator.SetFloat("Speed", 3); // beyond the last threshold: the run alone
    Frames(1);
    EXPECT_FLOAT_EQ(x, 10);
}
