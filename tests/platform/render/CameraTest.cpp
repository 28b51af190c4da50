#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
struct CameraCase
{
    const char* name;
    glm::vec3 euler;
    glm::vec3 point;
    // Expected viewport position: -1 left of or below the centre, 0 at it, 1 right or above.
    int side, height;
    bool inFront;
};
} // namespace

// Left-handed, +Y up, +Z forward: what lies ahead projects inside the view, +X to the right of
// the centre and +Y above it, whichever way the camera turns.
TEST(Camera, ProjectsLeftHandedWithZForwardAndXRight)
{
    Engine engine;
    auto& object = engine.ActiveScene().CreateObject("Camera");
    auto& camera = object.AddComponent<Camera>();
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 100;
    const CameraCase cases[] = {
        {"ahead", {0, 0, 0}, {0, 0, 10}, 0, 0, true},
        {"right", {0, 0, 0}, {3, 0, 10}, 1, 0, true},
        {"up", {0, 0, 0}, {0, 2, 10}, 0, 1, true},
        {"behind", {0, 0, 0}, {0, 0, -10}, 0, 0, false},
        {"turned right: +X ahead", {0, 90, 0}, {10, 0, 0}, 0, 0, true},
        {"turned right: +Z on the left", {0, 90, 0}, {10, 0, 3}, -1, 0, true},
        {"pitched down: below ahead", {45, 0, 0}, {0, -10, 10}, 0, 0, true},
    };
    for (const auto& c : cases)
    {
        object.GetTransform().SetLocalPosition({0, 0, 0});
        object.GetTransform().SetLocalEulerAngles(c.euler);
        glm::vec3 v = camera.WorldToViewportPoint(c.point, 16.0f / 9.0f);
        EXPECT_EQ(v.z > 0, c.inFront) << c.name;
        if (!c.inFront)
            continue;
        auto sign = [](float f) { return f > 0.5f + 1e-3f ? 1 : f < 0.5f - 1e-3f ? -1 : 0; };
        EXPECT_EQ(sign(v.x), c.side) << c.name << " x " << v.x;
        EXPECT_EQ(sign(v.y), c.height) << c.name << " y " << v.y;
        EXPECT_GE(v.x, 0.0f) << c.name;
        EXPECT_LE(v.x, 1.0f) << c.name;
    }

    // Depth: -1 at the near plane, 1 at the far plane.
    object.GetTransform().SetLocalEulerAngles({0, 0, 0});
    glm::mat4 vp = camera.ProjectionMatrix(1) * camera.ViewMatrix();
    glm::vec4 nearPoint = vp * glm::vec4(0, 0, 0.1f, 1), farPoint = vp * glm::vec4(0, 0, 100, 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1, 1e-4);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1, 1e-4);

    // A ray through the viewport's centre runs along the camera's forward; its right edge is
    // half the horizontal field of view to the right.
    object.GetTransform().SetLocalPosition({1, 2, 3});
    object.GetTransform().SetLocalEulerAngles({0, 90, 0});
    glm::vec3 origin, direction;
    camera.ViewportPointToRay({0.5f, 0.5f}, 1, origin, direction);
    EXPECT_NEAR(direction.x, 1, 1e-4);
    EXPECT_NEAR(origin.x, 1.1f, 1e-4);
    camera.ViewportPointToRay({1, 0.5f}, 1, origin, direction);
    EXPECT_NEAR(glm::degrees(std::atan2(-direction.z, direction.x)), 30, 0.01)
        << "+X turned right points to -Z";

    // A scaled parent does not squash the view.
    auto& parent = engine.ActiveScene().CreateObject("Parent");
    parent.GetTransform().SetLocalScale({3, 0.5f, 2});
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    object.GetTransform().SetLocalPosition({0, 0, 0});
    object.GetTransform().SetLocalEulerAngles({0, 0, 0});
    glm::vec3 p = camera.WorldToViewportPoint({1, 1, 10}, 1);
    EXPECT_NEAR(p.z, 10, 1e-4);
    EXPECT_NEAR(p.x - 0.5f, p.y - 0.5f, 1e-4) << "equal offsets stay equal";
}
