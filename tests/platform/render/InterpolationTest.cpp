#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/InterpolatedTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
/// Moves its object 1 m along +X in every physics step.
class Stepper : public Component
{
public:
    void OnPhysicsStep() override
    {
        auto& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + glm::vec3(1, 0, 0));
    }
};
} // namespace

// What moves in physics steps is drawn between its last two step poses, by the engine's
// interpolation factor; a move outside the steps shows at once.
TEST(InterpolatedTransform, DrawsBetweenTheLastTwoStepPoses)
{
    Engine engine;
    auto& object = engine.ActiveScene().CreateObject("Body");
    object.AddComponent<Stepper>();
    auto& drawn = object.AddComponent<InterpolatedTransform>();
    // Steps of 0.02 s: a frame of 0.03 s runs one step and leaves half a step over.
    engine.Frame(0.02f);
    engine.Frame(0.03f);
    ASSERT_NEAR(engine.PhysicsInterpolation(), 0.5f, 1e-3);
    float x = object.GetTransform().LocalPosition().x;
    EXPECT_FLOAT_EQ(drawn.PreviousPosition().x, x - 1);
    EXPECT_NEAR(drawn.DrawLocalMatrix()[3].x, x - 0.5f, 1e-3);

    // A frame with no step moves the drawn pose on towards the newest one.
    engine.Frame(0.005f);
    EXPECT_NEAR(drawn.DrawLocalMatrix()[3].x, x - 0.25f, 1e-3);

    // A teleport between steps is drawn where it went.
    object.GetTransform().SetLocalPosition({50, 0, 0});
    EXPECT_FLOAT_EQ(drawn.DrawLocalMatrix()[3].x, 50);
}
