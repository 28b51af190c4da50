/*
 * Builds two models in code, each as a tree of named parts whose shapes are added to mesh
 * builders. A part's position and angles are relative to its parent, so turning one part carries
 * all parts below it. Within a part, the colour set last applies to the shapes that follow, and
 * pushed transforms place them until they are popped. Both functions hand the finished tree to the
 * caller, who may still call Finish on it before making instances.
 */
#include "SampleModels.h"

#include <glm/glm.hpp>

using namespace engine;

namespace samples
{
namespace
{
// Side outlines are drawn with x forward and y up, then turned so that x runs along +Z.
const glm::mat4 kSide = MeshBuilder::Pose({0, 0, 0}, {0, -90, 0});
} // namespace

// Sizes are in metres, with the barrel along +Z. The six parts hang directly from the root, so
// each can move without the others. Frame and grip have no offset and share the root's
// coordinates, while the other four are modelled around their own origins.
std::unique_ptr<Model> Revolver()
{
    const Color steel = Color::Rgb(0x3C434D), darkSteel = Color::Rgb(0x272C33), bright = Color::Rgb(0x6B7580);
    const Color wood = Color::Rgb(0x8C4A26), sight = Color::Rgb(0xF08A24);
    auto model = std::make_unique<Model>("Revolver");
    model->material->specular = 0.5f;
    ModelPart& root = model->Root();

    ModelPart& frame = root.Add("Frame");
    frame.creaseDegrees = 20;
    frame.shapes.SetColor(steel);
    // Every push in a part needs its pop, or the shapes added later would be turned as well.
    frame.shapes.PushTransform(kSide);
    Outline body;
    body.outer = {{-0.075f, -0.004f}, {-0.062f, 0.026f},  {-0.035f, 0.031f}, {0.07f, 0.031f},
                  {0.07f, -0.017f},   {0.028f, -0.017f},  {0.022f, -0.05f},  {0.004f, -0.062f},
                  {-0.018f, -0.058f}, {-0.026f, -0.034f}, {-0.04f, -0.026f}};
    body.holes.push_back(
        {{-0.016f, -0.024f}, {0.014f, -0.024f}, {0.01f, -0.044f}, {0.0f, -0.05f}, {-0.011f, -0.046f}});
    // The window for the cylinder runs from -0.031 to 0.033 along the gun. The cylinder part sits
    // at 0.001 and reaches 0.03 each way, from -0.029 to 0.031, which leaves 2 mm at both ends.
    // The window's middle height, 0.0055, is also the cylinder's axis, so change these numbers
    // together.
    body.holes.push_back(Outline::Rectangle({-0.031f, -0.013f}, {0.033f, 0.024f}));
    frame.shapes.Extrude(body, 0.022f, 0.003f);
    frame.shapes.PopTransform();

    ModelPart& barrel = root.Add("Barrel", {0, 0.012f, 0.07f});
    // Ten sides turn 36 degrees from one to the next, just under this angle, while the flat ends
    // meet them at 90. With eight sides the turn would be 45 and exceed it.
    barrel.creaseDegrees = 40;
    barrel.shapes.SetColor(steel);
    // The builder's cylinder stands along Y around its middle. The quarter turn lays it along Z,
    // and the shift by half its length puts the rear end at the part's origin and the muzzle at
    // 0.13.
    barrel.shapes.PushTransform(MeshBuilder::Pose({0, 0, 0.065f}, {90, 0, 0}));
    barrel.shapes.Cylinder(0.0095f, 0.13f, 10);
    barrel.shapes.PopTransform();
    barrel.shapes.SetColor(darkSteel);
    barrel.shapes.Box({0, -0.013f, 0.055f}, {0.014f, 0.014f, 0.11f}, 0.003f); // ejector rod housing
    barrel.shapes.Box({0, 0.0105f, 0.065f}, {0.006f, 0.004f, 0.13f}, 0.001f); // sight rib
    barrel.shapes.SetColor(sight);
    barrel.shapes.Box({0, 0.016f, 0.122f}, {0.004f, 0.01f, 0.012f}, 0.001f);
    barrel.shapes.SetColor(darkSteel);
    // The disc reaches from 0.1295 to 0.1315, so it stands 1.5 mm out of the muzzle at 0.13. Were
    // it flush, the two faces would lie in one plane and flicker.
    barrel.shapes.PushTransform(MeshBuilder::Pose({0, 0, 0.1305f}, {90, 0, 0}));
    barrel.shapes.Cylinder(0.0045f, 0.002f, 8); // the muzzle's dark bore
    barrel.shapes.PopTransform();

    // The cylinder turns about its own axis (local Z), so it is its own part.
    ModelPart& cylinder = root.Add("Cylinder", {0, 0.0055f, 0.001f});
    cylinder.creaseDegrees = 35;
    cylinder.shapes.SetColor(bright);
    cylinder.shapes.PushTransform(MeshBuilder::Pose({0, 0, 0}, {90, 0, 0}));
    // The profile is pairs of radius and height, turned about the axis. It starts and ends at
    // radius 0, which closes both faces, and the step from 0.016 to 0.0195 bevels the rims.
    cylinder.shapes.Lathe(
        {{0, -0.03f}, {0.016f, -0.03f}, {0.0195f, -0.026f}, {0.0195f, 0.026f}, {0.016f, 0.03f}, {0, 0.03f}},
        12, 15);
    cylinder.shapes.SetColor(Color::Rgb(0x15181C));
    for (int i = 0; i < 6; ++i)
    {
        // Six chambers, 60 degrees apart. For i = 1 the disc sits at x = 0.00575 and z = 0.00996.
        // With a radius of 0.0042 each disc ends 0.0157 from the axis, just inside the flat face's
        // 0.016.
        float a = glm::radians(60.0f * static_cast<float>(i));
        // This push nests inside the quarter turn, so Y is still the cylinder's axis here and
        // becomes the gun's Z.
        cylinder.shapes.PushTransform(
            MeshBuilder::Pose({0.0115f * std::cos(a), 0.0305f, 0.0115f * std::sin(a)}));
        cylinder.shapes.Cylinder(0.0042f, 0.002f, 6);
        cylinder.shapes.PopTransform();
    }
    cylinder.shapes.PopTransform();

    ModelPart& grip = root.Add("Grip");
    grip.creaseDegrees = 35;
    grip.shapes.SetColor(wood);
    grip.shapes.PushTransform(kSide);
    Outline handle;
    handle.outer = {{-0.074f, 0.0f},    {-0.038f, -0.026f}, {-0.03f, -0.05f},
                    {-0.042f, -0.095f}, {-0.056f, -0.118f}, {-0.08f, -0.122f},
                    {-0.098f, -0.108f}, {-0.096f, -0.07f},  {-0.086f, -0.03f}};
    grip.shapes.Extrude(handle, 0.03f, 0.006f);
    grip.shapes.SetColor(bright);
    grip.shapes.PushTransform(MeshBuilder::Pose({-0.06f, -0.06f, 0}, {0, 0, 0}));
    // At 0.032 the screw is 2 mm deeper than the grip's 0.03, so it shows through the wood.
    grip.shapes.Extrude({Outline::Circle({0, 0}, 0.004f, 8), {}}, 0.032f, 0.001f); // grip screw
    grip.shapes.PopTransform();
    grip.shapes.PopTransform();

    // The part's origin lies at the foot of the spur and the outline is drawn around it, so
    // turning the part about X swings the hammer on that point.
    ModelPart& hammer = root.Add("Hammer", {0, 0.012f, -0.062f});
    hammer.shapes.SetColor(darkSteel);
    hammer.shapes.PushTransform(kSide);
    Outline spur;
    spur.outer = {{0.004f, -0.01f}, {0.008f, 0.012f}, {-0.006f, 0.03f},
                  {-0.02f, 0.032f}, {-0.01f, 0.02f},  {-0.006f, -0.008f}};
    hammer.shapes.Extrude(spur, 0.008f, 0.0015f);
    hammer.shapes.PopTransform();

    // The blade's top, at -0.022, is 2 mm above the guard opening's upper edge at -0.024, so it is
    // rooted in the frame. Its tip at -0.042 stays clear of the opening's floor at -0.05.
    ModelPart& trigger = root.Add("Trigger", {0, -0.022f, 0.004f});
    trigger.shapes.SetColor(darkSteel);
    trigger.shapes.PushTransform(kSide);
    Outline blade;
    blade.outer = {{-0.003f, 0.0f},   {0.004f, 0.0f},     {0.002f, -0.012f},
                   {-0.004f, -0.02f}, {-0.008f, -0.019f}, {-0.002f, -0.01f}};
    trigger.shapes.Extrude(blade, 0.006f, 0.001f);
    trigger.shapes.PopTransform();

    return model;
}

// The variant picks skin, shirt and trousers together and wraps after three, so 3 looks like 0. It
// must not be negative, because % keeps the sign and would index before the arrays.
std::unique_ptr<Model> Shambler(int variant)
{
    const Color skins[] = {Color::Rgb(0x8FA477), Color::Rgb(0xA39A7A), Color::Rgb(0x7D8F86)};
    const Color shirts[] = {Color::Rgb(0x4E6A86), Color::Rgb(0x8A5A3C), Color::Rgb(0x5F6B45)};
    const Color trousers[] = {Color::Rgb(0x4A3F36), Color::Rgb(0x34404F), Color::Rgb(0x5A5148)};
    const Color skin = skins[variant % 3], shirt = shirts[variant % 3], pants = trousers[variant % 3];
    const Color wound = Color::Rgb(0x7C1A1A), blood = Color::Rgb(0x5A0F10), dark = Color::Rgb(0x231815);
    const Color eye = Color::Rgb(0xF2E25A), hair = Color::Rgb(0x2E2620), shoe = Color::Rgb(0x2A2622);

    auto model = std::make_unique<Model>("Shambler");
    ModelPart& root = model->Root();
    root.creaseDegrees = 25;

    // The height comes from the leg chain: 0.05 to the thigh, 0.43 to the shin and 0.45 to the
    // sole add up to 0.93, which puts the soles within a few centimetres of the ground. Change a
    // leg's length and this must follow.
    ModelPart& hips = root.Add("Hips", {0, 0.95f, 0});
    hips.shapes.SetColor(pants);
    hips.shapes.Box({0, 0, 0}, {0.36f, 0.2f, 0.22f}, 0.03f);
    hips.shapes.SetColor(dark);
    // The belt is 1 cm wider and deeper than the hips, so it covers them instead of sharing their
    // faces.
    hips.shapes.Box({0, 0.08f, 0}, {0.37f, 0.04f, 0.23f}, 0.005f); // belt

    // The lean of 18 degrees carries the head and arms with it. The legs hang from the hips and
    // keep their stance.
    ModelPart& torso = hips.Add("Torso", {0, 0.08f, 0}, {18, 0, 4});
    torso.shapes.SetColor(shirt);
    torso.shapes.Box({0, 0.27f, 0}, {0.44f, 0.5f, 0.25f}, 0.05f);
    torso.shapes.SetColor(wound);
    torso.shapes.Box({0.08f, 0.33f, 0.118f}, {0.12f, 0.1f, 0.03f}, 0.01f); // a torn, bloody patch
    torso.shapes.SetColor(blood);
    torso.shapes.Box({0.1f, 0.22f, 0.12f}, {0.05f, 0.12f, 0.02f}, 0.008f);
    torso.shapes.SetColor(skin);
    torso.shapes.PushTransform(MeshBuilder::Pose({0, 0.53f, 0}));
    torso.shapes.Cylinder(0.06f, 0.1f, 6); // neck
    torso.shapes.PopTransform();

    ModelPart& head = torso.Add("Head", {0, 0.58f, 0.02f}, {12, -8, -10});
    head.shapes.SetColor(skin);
    head.shapes.Box({0, 0.13f, 0}, {0.22f, 0.26f, 0.24f}, 0.05f);
    head.shapes.SetColor(hair);
    head.shapes.Box({0, 0.255f, -0.02f}, {0.2f, 0.04f, 0.2f}, 0.015f);
    head.shapes.Box({0, 0.19f, -0.105f}, {0.2f, 0.14f, 0.04f}, 0.012f);
    head.shapes.SetColor(dark);
    head.shapes.Box({-0.05f, 0.15f, 0.112f}, {0.06f, 0.045f, 0.03f}, 0.008f); // sunken sockets
    head.shapes.Box({0.05f, 0.15f, 0.112f}, {0.06f, 0.045f, 0.03f}, 0.008f);
    // The eyes glow, so a face reads in the dark and through fog.
    ModelPart& eyes = head.Add("Eyes");
    // Emission belongs to the material, so the eyes need a part of their own; otherwise the whole
    // head would glow. The part has no offset and uses the head's coordinates.
    eyes.material = Material::Make("ZombieEyes", Color::White());
    eyes.material->emission = eye;
    eyes.material->emissionIntensity = 0.8f;
    eyes.castShadows = false;
    eyes.shapes.SetColor(eye);
    // The eyes reach z = 0.130 and the sockets 0.127, so 3 mm of each eye stand out in front.
    eyes.shapes.Box({-0.05f, 0.15f, 0.124f}, {0.03f, 0.022f, 0.012f});
    eyes.shapes.Box({0.05f, 0.15f, 0.124f}, {0.03f, 0.022f, 0.012f});
    head.shapes.SetColor(dark);
    head.shapes.Box({0, 0.055f, 0.112f}, {0.11f, 0.04f, 0.03f}, 0.006f); // a gaping mouth
    head.shapes.SetColor(Color::Rgb(0xD8CFA8));
    head.shapes.Box({0, 0.07f, 0.124f}, {0.08f, 0.012f, 0.01f});
    head.shapes.SetColor(wound);
    head.shapes.Box({0.1f, 0.12f, 0.04f}, {0.03f, 0.08f, 0.07f}, 0.008f);

    // The first pass builds the left limbs at negative x, the second the right ones. Multiplying
    // by side mirrors offsets and sideways tilts, while the forward angles are chosen per side to
    // break the symmetry.
    for (int side = -1; side <= 1; side += 2)
    {
        bool left = side < 0;
        float x = 0.27f * static_cast<float>(side);
        // Shambling: arms reach forward, one higher than the other.
        ModelPart& arm =
            torso.Add(left ? "LeftArm" : "RightArm", {x, 0.46f, 0},
                      {left ? -70.0f : -55.0f, static_cast<float>(side) * 6, static_cast<float>(side) * 6});
        arm.shapes.SetColor(shirt);
        arm.shapes.Box({0, -0.14f, 0}, {0.13f, 0.32f, 0.13f}, 0.035f);
        // Turns about X add up along the chain. Apart from the small sideways tilts, the left
        // forearm ends at 18 - 70 - 15 = -67 degrees and the right at 18 - 55 - 30 = -67, so both
        // reach forward alike although the upper arms differ.
        ModelPart& fore =
            arm.Add(left ? "LeftForearm" : "RightForearm", {0, -0.29f, 0}, {left ? -15.0f : -30.0f, 0, 0});
        fore.shapes.SetColor(skin);
        fore.shapes.Box({0, -0.13f, 0}, {0.1f, 0.28f, 0.1f}, 0.03f);
        fore.shapes.Box({0, -0.3f, 0.01f}, {0.11f, 0.1f, 0.06f}, 0.02f); // hand
        fore.shapes.SetColor(left ? blood : wound);
        fore.shapes.Box({0.0f, -0.08f, 0.045f}, {0.06f, 0.07f, 0.02f}, 0.006f);

        // A negative angle swings the leg forward, so the left one is ahead and the right one
        // trails, as in a stride.
        ModelPart& leg = hips.Add(left ? "LeftLeg" : "RightLeg", {0.1f * static_cast<float>(side), -0.05f, 0},
                                  {left ? -8.0f : 10.0f, 0, static_cast<float>(side) * 3});
        leg.shapes.SetColor(pants);
        leg.shapes.Box({0, -0.21f, 0}, {0.15f, 0.44f, 0.16f}, 0.035f);
        ModelPart& shin =
            leg.Add(left ? "LeftShin" : "RightShin", {0, -0.43f, 0}, {left ? 14.0f : 4.0f, 0, 0});
        shin.shapes.SetColor(pants);
        shin.shapes.Box({0, -0.2f, 0}, {0.13f, 0.4f, 0.14f}, 0.03f);
        shin.shapes.SetColor(shoe);
        shin.shapes.Box({0, -0.41f, 0.04f}, {0.13f, 0.08f, 0.25f}, 0.025f);
    }
    return model;
}

} // namespace samples
