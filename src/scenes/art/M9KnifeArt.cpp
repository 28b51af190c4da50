#include "scenes/art/HandArt.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/WeaponParts.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;

namespace
{
const Color kBlade = Color::Rgb(0x5A6169);
const Color kEdge = Color::Rgb(0xB9C1C9);
const Color kHandle = Color::Rgb(0x2F3529);
const Color kHandleDark = Color::Rgb(0x20241C);
const Color kMetal = Color::Rgb(0x383C41);
} // namespace

void BuildM9Knife(ModelPart& weapon)
{
    // Blade: clip point, saw teeth along the spine, the wire-cutter slot near the guard.
    ModelPart& blade = weapon.Add("Blade");
    blade.creaseDegrees = 15;
    MeshBuilder& b = blade.shapes;
    std::vector<glm::vec2> outline = {{0.0f, -0.017f},  {0.06f, -0.018f}, {0.12f, -0.015f}, {0.155f, -0.008f},
                                      {0.178f, 0.003f}, {0.182f, 0.006f}, {0.15f, 0.01f},   {0.125f, 0.014f}};
    // Saw teeth from x 0.115 back to 0.035 along the spine.
    for (int i = 0; i < 10; ++i)
    {
        float x = 0.115f - 0.008f * static_cast<float>(i);
        outline.push_back({x, 0.0145f});
        outline.push_back({x - 0.004f, 0.0185f});
    }
    outline.push_back({0.035f, 0.0145f});
    outline.push_back({0.0f, 0.0145f});
    b.SetColor(kBlade);
    Extruded(b, outline, 0.0055f, 0.0018f, 0,
             {{{0.022f, -0.006f}, {0.05f, -0.006f}, {0.052f, 0.0f}, {0.024f, 0.0f}}});
    // The ground edge: a bright strip along the bottom and up to the point.
    b.SetColor(kEdge);
    Extruded(b,
             {{0.008f, -0.0172f},
              {0.06f, -0.0182f},
              {0.12f, -0.0152f},
              {0.155f, -0.0082f},
              {0.178f, 0.0028f},
              {0.181f, 0.0055f},
              {0.172f, 0.0035f},
              {0.15f, -0.0045f},
              {0.12f, -0.0115f},
              {0.06f, -0.0145f},
              {0.008f, -0.0135f}},
             0.0032f, 0.0006f);
    b.SetColor(Color::Rgb(0x474D54));
    b.Box({0, 0.006f, 0.085f}, {0.0058f, 0.003f, 0.05f}, 0); // fuller line

    // Guard with the muzzle ring over the spine.
    ModelPart& guard = weapon.Add("Guard");
    guard.creaseDegrees = 25;
    guard.shapes.SetColor(kMetal);
    guard.shapes.Box({0, -0.004f, -0.003f}, {0.014f, 0.05f, 0.008f}, 0.002f);
    Outline ring;
    ring.outer = Outline::Circle({0, 0}, 0.0125f, 16);
    ring.holes.push_back(Outline::Circle({0, 0}, 0.0085f, 14));
    guard.shapes.PushTransform(MeshBuilder::Pose({0, 0.032f, -0.003f}));
    guard.shapes.Extrude(ring, 0.008f, 0.0015f);
    guard.shapes.PopTransform();

    // Handle: an oval grip with finger ribs and a checkered band.
    ModelPart& handle = weapon.Add("Handle");
    handle.creaseDegrees = 40;
    MeshBuilder& h = handle.shapes;
    h.SetColor(kHandle);
    std::vector<glm::vec2> profile = {{0, -0.125f}};
    for (int i = 0; i <= 12; ++i)
    {
        float t = static_cast<float>(i) / 12.0f;
        float z = -0.122f + 0.115f * t;
        float r = 0.0135f + 0.0025f * std::sin(t * 3.14159265f) + (i % 3 == 1 ? 0.0008f : 0.0f);
        profile.push_back({r, z});
    }
    profile.push_back({0, -0.007f});
    h.PushTransform(MeshBuilder::Pose({0, -0.002f, 0}, {90, 0, 0}, {0.82f, 1, 1}));
    h.Lathe(profile, 14);
    h.PopTransform();
    h.SetColor(kHandleDark);
    for (int i = 0; i < 5; ++i)
        h.Box({0, -0.0175f, -0.1f + 0.02f * static_cast<float>(i)}, {0.016f, 0.004f, 0.008f}, 0.0015f);

    // Pommel with the bayonet latch.
    ModelPart& pommel = weapon.Add("Pommel", {0, 0, -0.126f});
    pommel.shapes.SetColor(kMetal);
    pommel.shapes.Box({0, 0.0f, -0.006f}, {0.024f, 0.036f, 0.014f}, 0.004f);
    pommel.shapes.SetColor(Color::Rgb(0xA03A2A));
    pommel.shapes.Box({0.0125f, 0.006f, -0.006f}, {0.003f, 0.008f, 0.007f}, 0.001f); // latch button

    weapon.Add("Muzzle", {0, 0, 0.18f});
}

void AddM9KnifeHands(ModelPart& pivot)
{
    // The handle runs back from the guard.
    AddKnifeArm(pivot, {0, -0.002f, -0.06f});
}
