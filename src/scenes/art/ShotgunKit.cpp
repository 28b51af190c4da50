#include "scenes/art/ShotgunKit.h"

#include "scenes/art/HandArt.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightKit.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;

namespace ShotgunKit
{
void Tube(MeshBuilder& b, glm::vec2 at, const std::vector<glm::vec2>& profile, int segments)
{
    AlongBore(b, at, profile, segments);
}

void Rod(MeshBuilder& b, glm::vec2 at, float radius, float z0, float z1, int segments)
{
    RodAlongBore(b, at, radius, z0, z1, segments);
}

void AddShell(MeshBuilder& b, glm::vec3 head)
{
    const glm::vec2 at{head.x, head.y};
    const float z = head.z;
    b.SetColor(kBrass);
    Tube(b, at, {{0, z}, {0.0112f, z}, {0.0112f, z + 0.0016f}, {0.0104f, z + 0.002f}, {0.0104f, z + 0.014f}},
         12);
    b.SetColor(kHull);
    Tube(b, at,
         {{0.0103f, z + 0.014f},
          {0.0103f, z + kShellLength - 0.004f},
          {0.0085f, z + kShellLength},
          {0, z + kShellLength}},
         12);
}

void GhostRing(MeshBuilder& b, float z, float line, float baseY)
{
    b.SetColor(kMatte);
    b.Box({0, (baseY + line - 0.008f) * 0.5f, z}, {0.018f, line - 0.008f - baseY, 0.02f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{z - 0.011f, line - 0.009f},
                  {z + 0.011f, line - 0.009f},
                  {z + 0.007f, line + 0.011f},
                  {z - 0.008f, line + 0.011f}},
                 0.0035f, 0.0008f, side * 0.0088f);
    Outline ring;
    ring.outer = Outline::Circle({0, 0}, 0.006f, 16);
    ring.holes.push_back(Outline::Circle({0, 0}, 0.0035f, 14));
    b.PushTransform(MeshBuilder::Pose({0, line, z}));
    b.Extrude(ring, 0.003f, 0.0006f);
    b.PopTransform();
    b.Box({0, line - 0.0075f, z}, {0.004f, 0.004f, 0.003f}, 0);
}

void FrontBlade(MeshBuilder& b, float z, float line, float baseY)
{
    b.SetColor(kMatte);
    b.Box({0, baseY + 0.003f, z}, {0.012f, 0.006f, 0.03f}, 0.0015f);
    Extruded(b, {{z - 0.012f, baseY}, {z + 0.01f, baseY}, {z + 0.006f, line}, {z, line}}, 0.0028f, 0.0004f);
    b.SetColor(Color::Rgb(0xE0A33A)); // the blade's bright insert
    b.Box({0, line - 0.003f, z + 0.0025f}, {0.0031f, 0.004f, 0.0025f}, 0);
    b.SetColor(kMatte);
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{z - 0.01f, baseY},
                  {z + 0.01f, baseY},
                  {z + 0.006f, line + 0.004f},
                  {z - 0.006f, line + 0.004f}},
                 0.0025f, 0.0005f, side * 0.0075f);
}

void AddHoloSight(ModelPart& sight)
{
    SightKit::BuildHoloSight(sight, kPolymer, kDark, kHoloLine);
}

void AddShellCarrier(ModelPart& carrier, glm::vec3 at, int count)
{
    carrier.creaseDegrees = 35;
    MeshBuilder& b = carrier.shapes;
    const float pitch = 0.0235f;
    const float length = pitch * static_cast<float>(count) + 0.012f;
    b.SetColor(kPolymer);
    b.Box(at, {0.004f, 0.05f, length}, 0.0015f);
    for (int i = 0; i < count; ++i)
    {
        const float z = at.z - length * 0.5f + 0.006f + pitch * (static_cast<float>(i) + 0.5f);
        b.PushTransform(MeshBuilder::Pose({at.x - 0.013f, at.y - 0.038f, z}, {-90, 0, 0}));
        AddShell(b, {0, 0, 0});
        b.PopTransform();
        b.SetColor(kPolymer); // the elastic loop round each hull
        b.Box({at.x - 0.0035f, at.y + 0.004f, z}, {0.004f, 0.014f, 0.02f}, 0.001f);
        b.Box({at.x - 0.013f, at.y + 0.004f, z}, {0.024f, 0.014f, 0.004f}, 0.0008f);
    }
}

glm::vec3 AddLongGunHands(ModelPart& pivot, const LongGunHands& h)
{
    // The support hand cups the fore-end from below, its fingers up the right side.
    ModelPart& left = AddLongGunArms(pivot, {h.gripTop, h.gripBottom, h.gripRadius, h.rightElbow, h.foreEnd,
                                             h.foreEndRadius, h.leftElbow});

    // The loading shell lies along the cupped palm; at rest it waits out of sight (the reload
    // clips lift it into the hand).
    const glm::vec3 head = ShellInHand(h);
    ModelPart& shell = left.Add("Shell", head - glm::vec3(0, 3, 0));
    shell.creaseDegrees = 35;
    AddShell(shell.shapes, {0, 0, 0});
    return head;
}

glm::vec3 AddTubeGunHands(ModelPart& pivot, const LongGunHands& h)
{
    ModelPart& left = AddLongGunArms(pivot, {h.gripTop, h.gripBottom, h.gripRadius, h.rightElbow, h.foreEnd,
                                             h.foreEndRadius, h.leftElbow});
    const glm::vec3 head = ShellInHand(h);
    ModelPart& loading = pivot.Add("LoadingArm", {0, -kLoadingAway, 0});
    loading.creaseDegrees = 40;
    loading.material = left.material;
    // The fingers close round the brass from below, the palm on the left and the thumb laid
    // along the hull's far side, so that the hull shows ahead of the index finger.
    GripHand hand;
    hand.left = true;
    hand.frame = AxisFrame(head + glm::vec3(0, 0, 0.012f), {0, 0, 1}, {1, 0, 0.35f});
    hand.handleRadius = 0.0112f;
    hand.wrap = 0.5f;
    hand.thumbWrap = 0.3f;
    hand.scale = 0.95f;
    const glm::vec3 wrist = AddGripHand(loading.shapes, hand);
    AddForearm(loading.shapes, wrist, wrist + glm::vec3(-0.13f, -0.2f, -0.22f));
    ModelPart& shell = loading.Add("Shell", head);
    shell.creaseDegrees = 35;
    AddShell(shell.shapes, {0, 0, 0});
    return head;
}

glm::vec3 ShellInHand(const LongGunHands& h)
{
    // In the cupped palm, where the fore-end lies at rest, its head at the heel of the hand.
    return h.foreEnd + glm::vec3(0.003f, -0.45f * h.foreEndRadius, -0.04f);
}
} // namespace ShotgunKit
