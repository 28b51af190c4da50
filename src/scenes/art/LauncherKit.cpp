/*
 * Turns the launchers' cartridges into lathed geometry and prepares the left arm for loading one.
 * Each cartridge is a stack of coloured AlongBore profiles, pairs of radius and z, round the axis
 * through base.x and base.y, so a caller places a whole round by its base alone. AddLoadingRound
 * and HideHoldingHand work as a pair: the first sets up the round and the hands in the model, the
 * second keys a reload clip so that the open hand gives way to the closed one.
 */
#include "scenes/art/LauncherKit.h"

#include "scenes/art/HandArt.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"

using engine::Color;
using engine::ModelPart;

namespace LauncherKit
{
void AddRound40(engine::MeshBuilder& b, glm::vec3 base)
{
    const glm::vec2 at{base.x, base.y};
    const float z = base.z;
    b.SetColor(kAluminium);
    AlongBore(b, at,
              {{0, z}, {0.0235f, z}, {0.0235f, z + 0.003f}, {0.0199f, z + 0.004f}, {0.0199f, z + 0.045f}},
              18);
    b.SetColor(kBrass);
    // This strip is the sole surface between the case's end at 0.045 and the head's start at
    // 0.052, so moving either end alone opens a gap.
    AlongBore(b, at, {{0.0201f, z + 0.045f}, {0.0201f, z + 0.052f}}, 18);
    b.SetColor(kOlive);
    AlongBore(b, at,
              {{0.0199f, z + 0.052f},
               {0.0199f, z + 0.07f},
               {0.017f, z + 0.086f},
               {0.01f, z + 0.097f},
               {0, z + kRound40Length}},
              18);
    b.SetColor(kYellow);
    // The ring lies 0.0002 outside the straight part of the head, which ends at z + 0.07; at an
    // equal radius the two surfaces would flicker through each other.
    AlongBore(b, at, {{0.0201f, z + 0.056f}, {0.0201f, z + 0.062f}}, 18);
}

void AddCase40(engine::MeshBuilder& b, glm::vec3 base)
{
    const glm::vec2 at{base.x, base.y};
    const float z = base.z;
    b.SetColor(kAluminium);
    // The last two points turn in at the mouth and run 0.005 back down the inside, which gives the
    // wall a visible thickness.
    AlongBore(b, at,
              {{0, z},
               {0.0235f, z},
               {0.0235f, z + 0.003f},
               {0.0199f, z + 0.004f},
               {0.0199f, z + 0.045f},
               {0.017f, z + 0.045f},
               {0.017f, z + 0.04f}},
              18);
    b.SetColor(kBore);
    // Closes the mouth at that depth, its radius 0.0001 over the inner wall's so that no slit
    // shows round the edge.
    AlongBore(b, at, {{0.0171f, z + 0.04f}, {0, z + 0.04f}}, 14);
}

void AddRoundRifle(engine::MeshBuilder& b, glm::vec3 base, bool highExplosive)
{
    const glm::vec2 at{base.x, base.y};
    const float z = base.z;
    const float r = kRoundRifleRadius;
    b.SetColor(kSteelLight);
    AlongBore(b, at, {{0, z}, {r + 0.0025f, z}, {r + 0.0025f, z + 0.004f}, {r, z + 0.005f}, {r, z + 0.053f}},
              18);
    b.SetColor(kBrass);
    AlongBore(b, at, {{r + 0.0002f, z + 0.053f}, {r + 0.0002f, z + 0.06f}}, 18);
    b.SetColor(highExplosive ? kOlive : kGrey);
    AlongBore(b, at,
              {{r, z + 0.06f},
               {r, z + 0.085f},
               {r - 0.003f, z + 0.1f},
               {0.011f, z + 0.108f},
               {0.006f, z + kRoundRifleLength},
               {0, z + kRoundRifleLength}},
              18);
    b.SetColor(highExplosive ? kYellow : kWhite);
    AlongBore(b, at, {{r + 0.0002f, z + 0.066f}, {r + 0.0002f, z + 0.073f}}, 18);
    if (highExplosive)
    {
        b.SetColor(kRed);
        AlongBore(
            b, at,
            {{0.0112f, z + 0.1075f}, {0.0062f, z + kRoundRifleLength - 0.0005f}, {0, z + kRoundRifleLength}},
            14);
    }
}

void AddRound25(engine::MeshBuilder& b, glm::vec3 base, bool highExplosive)
{
    const glm::vec2 at{base.x, base.y};
    const float z = base.z;
    const float r = kRound25Radius;
    b.SetColor(kBrass);
    // The radius constant is the rim's here, while the rifle round's is its wall's: this case is
    // 0.001 thinner, 0.0125.
    AlongBore(b, at, {{0, z}, {r, z}, {r, z + 0.003f}, {r - 0.001f, z + 0.004f}, {r - 0.001f, z + 0.04f}},
              16);
    b.SetColor(Color::Rgb(0x3C4042));
    AlongBore(b, at, {{0.0122f, z + 0.04f}, {0.0122f, z + 0.06f}, {0.0105f, z + 0.066f}}, 16);
    b.SetColor(kCopper);
    AlongBore(b, at, {{0.0105f, z + 0.066f}, {0.006f, z + 0.076f}, {0, z + kRound25Length}}, 14);
    b.SetColor(kWhite);
    AlongBore(b, at, {{0.0124f, z + 0.043f}, {0.0124f, z + 0.046f}}, 16);
    if (highExplosive)
    {
        b.SetColor(kYellow);
        // Both extra bands stay clear of the white one and short of z + 0.06, where the body
        // begins to taper.
        AlongBore(b, at, {{0.0124f, z + 0.049f}, {0.0124f, z + 0.053f}}, 16);
        b.SetColor(kRed);
        AlongBore(b, at, {{0.0124f, z + 0.055f}, {0.0124f, z + 0.058f}}, 16);
    }
}

ModelPart& AddLoadingRound(ModelPart& pivot, glm::vec3 inHand, float away, float radius, glm::vec3 forearm)
{
    // The pivot must already have its "LeftArm" part when this is called.
    ModelPart& arm = *pivot.Find("LeftArm");
    SplitOpenHand(arm);
    // Only y is lowered: with inHand.y = -0.05 and away = 0.3 the round waits at y = -0.35, and a
    // clip has to raise it by 0.3.
    ModelPart& round = arm.Add("Round", inHand - glm::vec3(0, away, 0));
    round.creaseDegrees = 35;
    AddClosedLeftHand(round, {0, 0, 0.03f}, radius, forearm, arm.material);
    return round;
}

void HideHoldingHand(engine::AnimationClip& clip, const std::vector<std::pair<float, float>>& windows)
{
    // The path must match the part names exactly, so renaming the arm or its "Hold" part means
    // changing it here too.
    HideOpenHand(clip, "Pivot/LeftArm/Hold", windows);
}
} // namespace LauncherKit
