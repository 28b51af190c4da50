/*
 * Draws a bolt-action rifle from simple solids, its side outlines given as (z, y) pairs. Stock
 * draws into whatever builder the caller hands it, while the other functions add parts of their
 * own to the weapon. A builder keeps its colour until the next SetColor, so the order of the calls
 * decides how each solid is painted.
 */
#include "scenes/art/BoltKit.h"

#include "scenes/art/HandArt.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;

namespace BoltKit
{
void Action(ModelPart& weapon, Color metal)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 28;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(metal);
    Rod(b, 0, -0.13f, 0.075f, 0.0165f, 18);
    Tube(b, 0, {{0, 0.075f}, {0.0165f, 0.075f}, {0.014f, 0.09f}, {0, 0.09f}}, 18); // the barrel's shoulder
    b.SetColor(kHole);
    // Nothing is cut here: the dark box reaches x 0.0168, just past the receiver's 0.0165 radius,
    // and so shows through its side.
    b.Box({0.0118f, 0.008f, -0.015f}, {0.01f, 0.009f, 0.06f}, 0); // ejection port
    b.SetColor(metal);
    // The second outline is a hole that leaves only a thin loop, the guard round the trigger.
    Extruded(b, {{-0.045f, -0.028f}, {0.03f, -0.028f}, {0.03f, -0.034f}, {0.018f, -0.06f}, {-0.04f, -0.06f}},
             0.011f, 0.0015f, 0,
             {{{-0.034f, -0.032f}, {0.022f, -0.032f}, {0.013f, -0.054f}, {-0.03f, -0.054f}}});
    b.SetColor(kSteel);
    b.Box({0.011f, 0.012f, -0.115f}, {0.004f, 0.006f, 0.012f}, 0.001f); // safety
    AddTrigger(weapon, {0, -0.03f, -0.012f});
}

void Bolt(ModelPart& weapon, Color handle, float knob)
{
    // The origin lies on the bore, so a turn about Z lifts the handle without shifting the body.
    // Shapes below are relative to z -0.08: the shroud's front at -0.05 lands at -0.13, the
    // receiver's back end.
    ModelPart& bolt = weapon.Add("Bolt", {0, 0, -0.08f});
    bolt.creaseDegrees = 35;
    MeshBuilder& b = bolt.shapes;
    b.SetColor(kBright);
    Rod(b, 0.0f, -0.055f, 0.055f, 0.0095f, 12);
    b.SetColor(kBlued);
    Tube(b, 0, {{0, -0.075f}, {0.011f, -0.075f}, {0.013f, -0.06f}, {0.013f, -0.05f}, {0, -0.05f}},
         14); // shroud
    b.SetColor(kSteel);
    AddLimb(b, {0.008f, 0.002f, -0.02f}, {0.038f, -0.012f, -0.03f}, 0.0042f, 0.0036f, 8);
    b.SetColor(handle);
    b.PushTransform(MeshBuilder::Pose({0.04f, -0.013f, -0.031f}));
    b.Sphere(knob, 12, 8);
    b.PopTransform();
}

ModelPart& BoltMagazine(ModelPart& weapon, const std::string& name, float drop, Color color)
{
    ModelPart& mag =
        AddMagazine(weapon, name, {0, -0.026f, 0.02f},
                    {{0.036f, 0}, {0.036f, -drop}, {-0.036f, -drop}, {-0.036f, 0}}, 0.024f, color, 0.0052f);
    mag.shapes.SetColor(kDark);
    // The floor plate overlaps the body by 0.0005 to leave no gap, and is slightly larger all
    // round.
    mag.shapes.Box({0, -drop - 0.002f, 0}, {0.027f, 0.005f, 0.076f}, 0.0015f);
    return mag;
}

void Stock(MeshBuilder& b, Color color, float forend, float butt, float width, bool thumbhole)
{
    b.SetColor(color);
    // Runs back along the top, down the butt and forward along the belly. The fixed points between
    // need forend above 0.08 and butt below -0.23, or the outline folds over itself.
    std::vector<glm::vec2> outline = {
        {forend, 0.004f},        {0.08f, 0.006f},          {-0.13f, 0.006f},        {-0.16f, -0.008f},
        {butt + 0.02f, -0.002f}, {butt + 0.012f, -0.135f}, {butt + 0.08f, -0.128f}, {-0.15f, -0.06f},
        {-0.1f, -0.05f},         {-0.082f, -0.068f},       {-0.074f, -0.112f},      {-0.048f, -0.112f},
        {-0.05f, -0.07f},        {-0.04f, -0.04f},         {0.06f, -0.04f},         {forend - 0.015f, -0.03f},
        {forend, -0.018f}};
    std::vector<std::vector<glm::vec2>> holes;
    if (thumbhole)
        holes.push_back(
            {{-0.1f, -0.016f}, {-0.16f, -0.018f}, {-0.175f, -0.04f}, {-0.13f, -0.048f}, {-0.098f, -0.042f}});
    Extruded(b, outline, width, 0.008f, 0, holes);
    b.SetColor(kDark);
    // The pad's front edge repeats the z offsets of the stock's rear corners, 0.02 and 0.012, so
    // change both together. The builder is left on kDark for the caller.
    Extruded(b, {{butt + 0.02f, 0.0f}, {butt, 0.0f}, {butt - 0.008f, -0.138f}, {butt + 0.012f, -0.137f}},
             width + 0.002f, 0.004f);
}

ModelPart& OpenSights(ModelPart& weapon, const std::string& name, float rearZ, float frontZ, float line)
{
    ModelPart& sights = weapon.Add(name);
    MeshBuilder& b = sights.shapes;
    b.SetColor(kBlued);
    Extruded(b,
             {{rearZ - 0.01f, 0.006f},
              {rearZ + 0.01f, 0.006f},
              {rearZ + 0.004f, line + 0.004f},
              {rearZ - 0.004f, line + 0.004f}},
             0.02f, 0.0008f);
    b.SetColor(kHole);
    // Its lower edge lies exactly on `line`, level with the bead's centre, which keeps the sight
    // line parallel to the bore.
    b.Box({0, line + 0.002f, rearZ}, {0.003f, 0.004f, 0.01f}, 0); // the notch
    b.SetColor(kBlued);
    // The ramp stops 0.003 under `line`, which has to exceed 0.01 for the top to stay above the
    // base at 0.007.
    Extruded(b,
             {{frontZ - 0.022f, 0.007f},
              {frontZ + 0.008f, 0.007f},
              {frontZ + 0.006f, line - 0.003f},
              {frontZ - 0.004f, line - 0.003f}},
             0.006f, 0.0008f);
    b.SetColor(kBrass);
    b.PushTransform(MeshBuilder::Pose({0, line, frontZ}));
    b.Sphere(0.0022f, 10, 6);
    b.PopTransform();
    return sights;
}
} // namespace BoltKit
