#include "scenes/art/ZombieModel.h"

#include "platform/core/StaticReset.h"
#include "platform/models/Model.h"
#include "scenes/art/BruteFigure.h"
#include "scenes/art/ZombieWounds.h"

#include <map>
#include <string>

using engine::Color;
using engine::MeshBuilder;
using engine::Model;
using engine::ModelPart;
using Top = ZombieLook::Top;
using Hat = ZombieLook::Hat;
using ZombieWounds::Splash;
using ZombieWounds::Wound;

namespace
{
const Color kDark = Color::Rgb(0x1C1412);
const Color kBone = Color::Rgb(0xCFC4A4);
const Color kWebbing = Color::Rgb(0xC0AA74);
const Color kLightstick = Color::Rgb(0x8CFF5A);

using ZombiePaint::kTeeth;
using ZombiePaint::kWound;
using ZombiePaint::Shade;

/// The glowing parts of a model share one material per colour.
std::shared_ptr<engine::Material> Glow(const std::string& name, Color color, float intensity)
{
    auto m = engine::Material::Make(name, Color::White());
    m->emission = color;
    m->emissionIntensity = intensity;
    return m;
}

float BellyRadius(const ZombieLook& look)
{
    return 0.1f * look.width * (1 + 0.5f * look.belly);
}
float BellyDepth(const ZombieLook& look)
{
    return 0.24f * look.width * 0.5f + BellyRadius(look) * 0.25f;
}

bool LongSleeves(Top top)
{
    return top == Top::Jacket || top == Top::ChefCoat || top == Top::Cardigan || top == Top::Armour ||
           top == Top::Camouflage;
}
bool BareArms(Top top)
{
    return top == Top::Bare || top == Top::Dress || top == Top::Vest;
}

/// A ball at a joint's pivot: whichever way the joint turns, it fills the corners that the two
/// boxes' ends open up, so that the limb never shows a gap there. `radius` is that of the
/// flats, which lie inside the corners.
void Ball(MeshBuilder& b, float radius, glm::vec3 scale = glm::vec3(1))
{
    b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 0, 0}, scale));
    b.Sphere(radius / 0.93f, 8, 6);
    b.PopTransform();
}

/// A roll across a hinge (an elbow, a knee) at its pivot, along x: the joint turns only about
/// x, so the roll stays flush with the limb's sides and closes its front and back in any bend.
void Hinge(MeshBuilder& b, float radius, float width)
{
    b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 0, 90}));
    b.Cylinder(radius / 0.95f, width, 10);
    b.PopTransform();
}

/// A box whose top is at y = 0, hanging down `length`.
void Hanging(MeshBuilder& b, float length, glm::vec2 thickness, float bevel, float z = 0)
{
    b.Box({0, -length / 2, z}, {thickness.x, length, thickness.y}, bevel);
}

void BuildTrunk(ModelPart& spine, const ZombieLook& look, float h, float w)
{
    auto& s = spine.shapes;
    const float tall = 0.5f * h, wide = 0.42f * w, deep = 0.24f * w;
    const Color top = look.topKind == Top::Bare ? look.skin : look.top;
    s.SetColor(top);
    s.Box({0, tall * 0.54f, 0}, {wide, tall, deep}, 0.05f);
    // The small of the back, down inside the hips: a bow or a twist of the trunk opens no gap
    // at the waist.
    s.Box({0, -0.02f, 0}, {wide * 0.8f, 0.16f, deep * 0.85f}, 0.03f);
    // Shoulders a little wider than the waist; bare above a dress.
    if (look.topKind == Top::Dress)
        s.SetColor(look.skin);
    s.Box({0, tall * 0.86f, 0}, {wide * 1.08f, tall * 0.22f, deep * 0.95f}, 0.05f);
    if (look.glowingBelly)
    {
        // Bloated: a great round gut that the glowing sacs sit on.
        s.SetColor(look.skin);
        s.PushTransform(MeshBuilder::Pose({0, tall * 0.35f, BellyDepth(look)}, {0, 0, 0}, {1.05f, 0.95f, 1}));
        s.Sphere(BellyRadius(look), 12, 8);
        s.PopTransform();
    }
    else if (look.belly > 0)
    {
        s.SetColor(look.topKind == Top::Dress || look.topKind == Top::Bare ? look.skin : top);
        const float bulge = 0.05f * look.belly;
        s.Box({0, tall * 0.33f, deep / 2}, {wide * 0.8f, tall * 0.46f, bulge * 2 + 0.06f}, 0.065f);
    }

    switch (look.topKind)
    {
    case Top::TornShirt:
        // Rips show the skin and the wounds beneath; a ragged hem hangs below.
        ZombieWounds::Patch(s, {0.08f * w, tall * 0.62f, deep / 2}, {0.13f * w, 0.11f}, 17, look.skin);
        ZombieWounds::Patch(s, {-0.12f * w, tall * 0.3f, deep / 2}, {0.1f * w, 0.15f}, 18, look.skin);
        Wound(s, {0.08f * w, tall * 0.62f, deep / 2 + 0.004f}, {0.08f * w, 0.07f}, 1);
        Wound(s, {-0.12f * w, tall * 0.28f, deep / 2 + 0.004f}, {0.06f * w, 0.08f}, 2);
        s.SetColor(look.top);
        for (int i = 0; i < 6; ++i)
        {
            const float x = (-0.17f + 0.068f * static_cast<float>(i)) * w;
            const float drop = 0.04f + 0.03f * static_cast<float>((i * 7) % 3);
            s.Box({x, tall * 0.06f - drop / 2, deep / 2 - 0.01f}, {0.05f * w, drop, 0.02f});
        }
        break;
    case Top::Jacket:
        // An oilskin coat: collar up, dark toggles, the skirt of it over the hips.
        s.SetColor(look.accent);
        s.Box({0, tall * 1.02f, -0.02f}, {wide * 0.8f, 0.08f, deep * 0.9f}, 0.02f);
        s.SetColor(kDark);
        for (int i = 0; i < 3; ++i)
            s.Box({0.03f, tall * (0.3f + 0.22f * static_cast<float>(i)), deep / 2 + 0.01f},
                  {0.05f, 0.025f, 0.02f});
        s.Box({0, tall * 0.5f, deep / 2 + 0.003f}, {0.012f, tall * 0.9f, 0.01f});
        break;
    case Top::FloralShirt:
    {
        // A loud print: blossoms of the accent and of white on the shirt's colour.
        s.SetColor(look.skin);
        s.Box({0, tall * 0.92f, deep / 2 + 0.002f}, {0.1f, 0.1f, 0.01f});
        const Color petals[] = {look.accent, Color::Rgb(0xF4EEDC), Color::Rgb(0xF2C24A)};
        for (int i = 0; i < 36; ++i)
        {
            const int row = i / 6, column = i % 6;
            const float x =
                (-0.17f + 0.068f * static_cast<float>(column) + 0.03f * static_cast<float>(row % 2)) * w;
            const float y = tall * (0.1f + 0.16f * static_cast<float>(row));
            const float z = (i % 2 == 0 ? 1.0f : -1.0f) * (deep / 2 + 0.004f);
            s.SetColor(petals[(i * 7 + row) % 3]);
            s.Box({x, y, z}, {0.04f, 0.036f, 0.01f}); // flat: prints are many and small
        }
        Wound(s, {-0.1f * w, tall * 0.45f, deep / 2 + 0.005f}, {0.09f, 0.1f}, 3);
        break;
    }
    case Top::Vest:
        // A grey tee under a high-visibility vest with two bright bands.
        s.SetColor(Color::Rgb(0x6E6E6A));
        s.Box({0, tall * 0.88f, 0}, {wide * 0.7f, tall * 0.2f, deep * 1.02f}, 0.03f);
        s.SetColor(look.accent);
        for (float y : {0.3f, 0.55f})
        {
            s.Box({0, tall * y, deep / 2 + 0.006f}, {wide * 1.01f, 0.035f, 0.014f});
            s.Box({0, tall * y, -deep / 2 - 0.006f}, {wide * 1.01f, 0.035f, 0.014f});
        }
        break;
    case Top::Dress:
        s.SetColor(look.top); // the dress's bodice up to straps
        s.Box({0, tall * 0.8f, 0}, {wide * 1.02f, tall * 0.12f, deep * 1.02f}, 0.02f);
        for (float x : {-0.11f, 0.11f})
            s.Box({x * w, tall * 0.92f, 0}, {0.035f, tall * 0.14f, deep * 1.04f});
        s.SetColor(look.accent);
        s.Box({0, tall * 0.05f, 0}, {wide * 1.02f, 0.04f, deep * 1.04f});
        break;
    case Top::Bare:
        // Bare chest: the ribs of a bite that went deep, the lifeguard's whistle on its cord.
        Wound(s, {-0.08f * w, tall * 0.55f, deep / 2}, {0.15f * w, 0.17f}, 4);
        s.SetColor(kBone);
        for (int i = 0; i < 3; ++i)
            s.Box({-0.08f * w, tall * (0.5f + 0.05f * static_cast<float>(i)), deep / 2 + 0.006f},
                  {0.1f * w, 0.014f, 0.008f});
        if (look.name == "Zombie6")
        {
            s.SetColor(look.accent);
            s.Box({0.0f, tall * 0.7f, deep / 2 + 0.02f}, {0.04f, 0.03f, 0.03f}, 0.008f);
            s.SetColor(Color::Rgb(0xD8D0C0));
            s.Box({0.0f, tall * 0.85f, deep / 2 + 0.008f}, {0.01f, 0.26f, 0.008f});
        }
        break;
    case Top::ChefCoat:
        s.SetColor(look.accent);
        for (int i = 0; i < 4; ++i)
            for (float x : {-0.06f, 0.06f})
                s.Box({x * w, tall * (0.35f + 0.16f * static_cast<float>(i)), deep / 2 + 0.012f},
                      {0.025f, 0.025f, 0.012f});
        s.SetColor(Color::Rgb(0xB8B2A4));
        // The apron, hanging from the belly down over the hips.
        s.Box({0, tall * 0.05f, deep / 2 + 0.05f * look.belly + 0.035f}, {wide * 0.7f, tall * 0.42f, 0.02f},
              0.005f);
        Splash(s, {0.05f, tall * 0.12f, deep / 2 + 0.05f * look.belly + 0.045f}, {0.11f, 0.09f}, 5);
        break;
    case Top::Cardigan:
        s.SetColor(look.accent);
        s.Box({0, tall * 0.75f, deep / 2 + 0.002f}, {0.12f, tall * 0.42f, 0.01f});
        s.SetColor(Color::Rgb(0xE2DCCB));
        s.Box({0, tall * 0.93f, deep / 2 + 0.004f}, {0.08f, 0.08f, 0.01f});
        s.SetColor(kDark);
        for (int i = 0; i < 4; ++i)
            s.Box({0.075f, tall * (0.2f + 0.13f * static_cast<float>(i)), deep / 2 + 0.008f},
                  {0.02f, 0.02f, 0.01f});
        break;
    case Top::Armour:
        // A dark carrier over the trunk with light plates front and back, a collar and shoulder
        // guards: a square, heavy outline, and pale plates on a dark body that read far off.
        s.SetColor(look.accent);
        s.Box({0, tall * 0.55f, 0}, {wide * 1.12f, tall * 0.75f, deep * 1.35f}, 0.04f);
        s.SetColor(look.marker);
        s.Box({0, tall * 0.6f, deep * 0.68f}, {wide * 0.86f, tall * 0.5f, 0.04f}, 0.015f);
        s.Box({0, tall * 0.6f, -deep * 0.68f}, {wide * 0.86f, tall * 0.5f, 0.04f}, 0.015f);
        s.SetColor(look.accent);
        for (float x : {-0.08f, 0.0f, 0.08f})
            s.Box({x * w, tall * 0.28f, deep * 0.7f}, {0.06f, 0.1f, 0.05f}, 0.01f);
        // A dark band across the plates, where the unit's name would be.
        s.SetColor(look.top);
        s.Box({0, tall * 0.74f, deep * 0.68f + 0.022f}, {wide * 0.86f, 0.045f, 0.012f});
        s.Box({0, tall * 0.74f, -deep * 0.68f - 0.022f}, {wide * 0.86f, 0.045f, 0.012f});
        break;
    case Top::Camouflage:
    {
        const Color blots[] = {look.accent, Shade(look.top, 0.55f), Color::Rgb(0x8A8456)};
        for (int i = 0; i < 12; ++i)
        {
            const float x = (-0.16f + 0.32f * static_cast<float>((i * 3) % 5) / 4.0f) * w;
            const float y = tall * (0.1f + 0.8f * static_cast<float>((i * 7) % 6) / 5.0f);
            const float z = (i % 2 == 0 ? 1.0f : -1.0f) * (deep / 2 + 0.004f);
            s.SetColor(blots[i % 3]);
            s.Box({x, y, z}, {0.09f, 0.06f + 0.02f * static_cast<float>(i % 2), 0.012f});
        }
        // Webbing in pale canvas over the dark camouflage: a belt of pouches, braces over the
        // shoulders and a row of magazine pouches across the chest, an outline that reads far off.
        s.SetColor(kWebbing);
        s.Box({0, tall * 0.1f, 0}, {wide * 1.06f, 0.07f, deep * 1.1f}, 0.01f);
        for (float x : {-0.1f, 0.1f})
        {
            s.Box({x * w, tall * 0.6f, deep / 2 + 0.014f}, {0.055f, tall * 0.9f, 0.012f});
            s.Box({x * w, tall * 0.6f, -deep / 2 - 0.014f}, {0.055f, tall * 0.9f, 0.012f});
            s.Box({x * w, tall * 1.02f, 0}, {0.055f, 0.02f, deep * 1.06f});
        }
        for (float x : {-0.14f, 0.0f, 0.14f})
            s.Box({x * w, tall * 0.1f, deep / 2 + 0.03f}, {0.07f, 0.08f, 0.05f}, 0.01f);
        for (float x : {-0.1f, -0.035f, 0.035f, 0.1f})
            s.Box({x * w, tall * 0.56f, deep / 2 + 0.03f}, {0.055f, 0.1f, 0.04f}, 0.008f);
        break;
    }
    }

    if (look.topKind == Top::Camouflage)
    {
        // A lightstick taped to each brace, still glowing: the commando shows in the dark.
        ModelPart& lights = spine.Add("Lightsticks");
        lights.material = Glow("CommandoLightstick", kLightstick, 1.8f);
        lights.castShadows = false;
        lights.shapes.SetColor(kLightstick);
        for (float z : {1.0f, -1.0f})
        {
            lights.shapes.PushTransform(
                MeshBuilder::Pose({-0.1f * w, tall * 0.8f, z * (deep / 2 + 0.03f)}, {0, 0, -12}));
            lights.shapes.Box({0, 0, 0}, {0.03f, 0.12f, 0.03f}, 0.008f);
            lights.shapes.PopTransform();
        }
    }

    // Neck, with a bite on it.
    s.SetColor(look.skin);
    s.PushTransform(MeshBuilder::Pose({0, tall * 1.07f, 0.01f}));
    s.Cylinder(0.055f * (0.6f + 0.4f * w), 0.12f, 6);
    s.PopTransform();
    const float neck = 0.055f * (0.6f + 0.4f * w);
    Wound(s, {neck * 0.68f, tall * 1.06f, 0.01f + neck * 0.68f}, {0.045f, 0.05f}, 6, {0, 45, 0});
    // The stump, hidden under the head until a killing head shot takes it off.
    s.SetColor(kWound);
    s.Box({0, tall * 1.07f + 0.06f, 0.01f}, {0.1f, 0.02f, 0.1f});
    s.SetColor(kBone);
    s.Box({0, tall * 1.07f + 0.075f, 0.0f}, {0.025f, 0.02f, 0.025f});
}

void BuildHead(ModelPart& head, const ZombieLook& look, const std::shared_ptr<engine::Material>& eyes)
{
    auto& s = head.shapes;
    const bool armoured = look.hat == Hat::Helmet;
    s.SetColor(look.skin);
    s.Box({0, 0.14f, 0}, {0.21f, 0.22f, 0.23f}, 0.05f);
    // The top of the neck, reaching down into the trunk's: the head turns on it without a gap.
    s.PushTransform(MeshBuilder::Pose({0, 0.0f, -0.005f}));
    s.Cylinder(0.05f, 0.1f, 6);
    s.PopTransform();
    s.Box({0, 0.08f, 0.02f}, {0.18f, 0.08f, 0.2f}, 0.03f); // cheeks down to the jaw
    s.SetColor(Shade(look.skin, 0.85f));
    s.Box({0, 0.13f, 0.12f}, {0.035f, 0.06f, 0.04f}, 0.01f); // nose
    s.SetColor(kDark);
    s.Box({-0.05f, 0.17f, 0.108f}, {0.065f, 0.05f, 0.02f}, 0.01f); // sunken sockets
    s.Box({0.05f, 0.17f, 0.108f}, {0.065f, 0.05f, 0.02f}, 0.01f);
    s.SetColor(Shade(look.skin, 0.7f));
    s.Box({0, 0.205f, 0.11f}, {0.19f, 0.025f, 0.03f}, 0.008f);        // heavy brow
    Wound(s, {0.105f, 0.14f, 0.035f}, {0.08f, 0.07f}, 7, {0, 90, 0}); // torn cheek
    s.SetColor(kTeeth);
    for (int t = 0; t < 4; ++t) // a broken row of upper teeth
        if (t != 2)
            s.Box({-0.033f + 0.022f * static_cast<float>(t), 0.062f, 0.108f}, {0.016f, 0.02f, 0.012f});

    if (!look.bald || look.name == "Zombie8")
    {
        s.SetColor(look.hair);
        if (look.bald) // a white fringe round a bare crown
        {
            s.Box({-0.105f, 0.16f, -0.02f}, {0.02f, 0.06f, 0.16f});
            s.Box({0.105f, 0.16f, -0.02f}, {0.02f, 0.06f, 0.16f});
            s.Box({0, 0.15f, -0.115f}, {0.2f, 0.07f, 0.02f});
        }
        else if (!armoured)
        {
            s.Box({0, 0.26f, -0.01f}, {0.22f, 0.04f, 0.23f}, 0.015f);
            s.Box({0, 0.19f, -0.115f}, {0.21f, 0.14f, 0.03f}, 0.012f);
            if (look.longHair)
            {
                s.Box({0, 0.05f, -0.125f}, {0.22f, 0.3f, 0.04f}, 0.015f);
                s.Box({-0.11f, 0.12f, -0.03f}, {0.03f, 0.2f, 0.14f}, 0.01f);
                s.Box({0.11f, 0.12f, -0.03f}, {0.03f, 0.2f, 0.14f}, 0.01f);
            }
        }
    }
    if (look.beard)
    {
        s.SetColor(look.hair);
        s.Box({0, 0.07f, 0.1f}, {0.19f, 0.06f, 0.04f}, 0.012f);
    }
    if (look.glasses)
    {
        s.SetColor(kDark);
        s.Box({-0.05f, 0.17f, 0.122f}, {0.07f, 0.05f, 0.008f});
        s.Box({0.05f, 0.17f, 0.122f}, {0.07f, 0.05f, 0.008f});
        s.Box({0, 0.18f, 0.122f}, {0.04f, 0.01f, 0.008f});
        s.SetColor(Color::Rgb(0x8EA8B0));
        s.Box({-0.05f, 0.17f, 0.124f}, {0.05f, 0.034f, 0.006f});
        s.Box({0.05f, 0.17f, 0.124f}, {0.05f, 0.034f, 0.006f});
    }

    switch (look.hat)
    {
    case Hat::None:
        break;
    case Hat::Beanie:
        s.SetColor(Color::Rgb(0x2E3E5A));
        s.PushTransform(MeshBuilder::Pose({0, 0.22f, -0.01f}));
        s.Lathe({{0, 0}, {0.125f, 0}, {0.13f, 0.05f}, {0.11f, 0.1f}, {0.05f, 0.13f}, {0, 0.135f}}, 10);
        s.PopTransform();
        break;
    case Hat::HardHat:
        s.SetColor(Color::Rgb(0xF2C81E));
        s.PushTransform(MeshBuilder::Pose({0, 0.23f, 0}));
        s.Lathe({{0, 0},
                 {0.17f, 0},
                 {0.17f, 0.015f},
                 {0.125f, 0.03f},
                 {0.12f, 0.09f},
                 {0.07f, 0.13f},
                 {0, 0.14f}},
                12);
        s.PopTransform();
        break;
    case Hat::ChefHat:
        s.SetColor(Color::Rgb(0xF2F0EA));
        s.PushTransform(MeshBuilder::Pose({0, 0.22f, -0.01f}));
        s.Lathe(
            {{0, 0}, {0.115f, 0}, {0.115f, 0.07f}, {0.15f, 0.14f}, {0.15f, 0.22f}, {0.1f, 0.26f}, {0, 0.27f}},
            10);
        s.PopTransform();
        break;
    case Hat::SunHat:
        s.SetColor(Color::Rgb(0xD8C088));
        s.PushTransform(MeshBuilder::Pose({0, 0.23f, 0}));
        s.Lathe({{0, 0}, {0.23f, 0}, {0.23f, 0.012f}, {0.12f, 0.025f}, {0.115f, 0.09f}, {0, 0.1f}}, 12);
        s.PopTransform();
        s.SetColor(Color::Rgb(0x9A3A2A));
        s.PushTransform(MeshBuilder::Pose({0, 0.27f, 0}));
        s.Cylinder(0.118f, 0.03f, 12);
        s.PopTransform();
        break;
    case Hat::Helmet:
        s.SetColor(Color::Rgb(0x1E222A));
        s.PushTransform(MeshBuilder::Pose({0, 0.13f, -0.005f}));
        s.Lathe({{0, -0.02f}, {0.145f, -0.02f}, {0.145f, 0.08f}, {0.135f, 0.13f}, {0.09f, 0.17f}, {0, 0.18f}},
                12);
        s.PopTransform();
        break;
    case Hat::Beret:
        // Pulled down to the right over a dark band, with a brass badge above the left eye.
        s.SetColor(Shade(look.marker, 0.45f));
        s.PushTransform(MeshBuilder::Pose({0, 0.225f, -0.005f}));
        s.Cylinder(0.118f, 0.03f, 10);
        s.PopTransform();
        s.SetColor(look.marker);
        s.PushTransform(MeshBuilder::Pose({0.025f, 0.238f, -0.01f}, {4, 0, -16}, {1.1f, 1, 1.05f}));
        s.Lathe({{0, 0}, {0.12f, 0}, {0.15f, 0.025f}, {0.145f, 0.05f}, {0.07f, 0.068f}, {0, 0.07f}}, 10);
        s.PopTransform();
        s.SetColor(Color::Rgb(0xD8B040));
        s.Box({-0.055f, 0.245f, 0.118f}, {0.03f, 0.035f, 0.012f}, 0.004f);
        break;
    }

    ModelPart& glow = head.Add("Eyes");
    glow.material = eyes;
    glow.castShadows = false;
    glow.shapes.SetColor(look.eyes);
    if (armoured) // the visor glows across the face
        glow.shapes.Box({0, 0.17f, 0.132f}, {0.19f, 0.05f, 0.012f});
    else
    {
        glow.shapes.Box({-0.05f, 0.168f, 0.116f}, {0.022f, 0.016f, 0.01f});
        glow.shapes.Box({0.052f, 0.174f, 0.116f}, {0.02f, 0.018f, 0.01f}); // one eye higher
    }
    if (armoured)
    {
        s.SetColor(Color::Rgb(0x0E1014));
        s.Box({0, 0.165f, 0.125f}, {0.2f, 0.07f, 0.02f}, 0.01f);
    }

    // The jaw hangs open and moves with the clips; blood runs down the chin.
    ModelPart& jaw = head.Add("Jaw", {0, 0.06f, 0.02f}, {12, 0, 0});
    jaw.shapes.SetColor(look.beard ? look.hair : look.skin);
    jaw.shapes.Box({0, -0.025f, 0.04f}, {0.15f, 0.045f, 0.11f}, 0.015f);
    jaw.shapes.SetColor(kTeeth);
    for (int t = 0; t < 3; ++t)
        jaw.shapes.Box({-0.024f + 0.024f * static_cast<float>(t), 0.0f, 0.085f}, {0.015f, 0.018f, 0.012f});
    Splash(jaw.shapes, {0.02f, -0.03f, 0.095f}, {0.055f, 0.03f}, 8);
    jaw.shapes.SetColor(Color::Rgb(0x2A0808));
    jaw.shapes.Box({0, 0.008f, 0.06f}, {0.1f, 0.01f, 0.06f}); // the dark of the mouth
}

void BuildArm(ModelPart& spine, const ZombieLook& look, bool left, float h, float w)
{
    const float side = left ? -1.0f : 1.0f;
    const float tall = 0.5f * h;
    const float reach = look.claws ? 1.15f : 1.0f;
    const float upper = 0.29f * h * reach, lower = 0.26f * h * reach;
    const glm::vec2 t = glm::vec2(0.11f, 0.11f) * w;
    const Color sleeve = look.topKind == Top::Bare   ? look.skin
                         : look.topKind == Top::Vest ? Color::Rgb(0x6E6E6A)
                                                     : look.top;
    ModelPart& arm = spine.Add(left ? "LeftArm" : "RightArm", {side * (0.22f * w + 0.045f), tall * 0.92f, 0},
                               {0, 0, side * 7});
    auto& a = arm.shapes;
    a.SetColor(BareArms(look.topKind) ? look.skin : sleeve);
    Hanging(a, upper, t, 0.03f);
    Ball(a, t.x * 0.6f);
    if (!BareArms(look.topKind) && !LongSleeves(look.topKind))
    {
        a.SetColor(look.skin);
        a.Box({0, -upper * 0.8f, 0}, {t.x * 0.92f, upper * 0.4f, t.y * 0.92f}, 0.025f);
    }
    if (look.topKind == Top::Armour || look.topKind == Top::Camouflage)
    {
        a.SetColor(look.topKind == Top::Armour ? look.marker : look.accent);
        a.Box({side * 0.01f, -0.05f, 0}, {t.x * 1.5f, 0.12f, t.y * 1.4f}, 0.03f); // shoulder guard
    }
    Wound(a, {side * t.x * 0.5f, -upper * 0.5f, 0.01f}, {0.06f, 0.08f}, left ? 9 : 10, {0, side * 90, 0});

    ModelPart& fore = arm.Add(left ? "LeftForearm" : "RightForearm", {0, -upper, 0}, {-8, 0, 0});
    auto& f = fore.shapes;
    const glm::vec2 ft = t * 0.88f;
    f.SetColor(LongSleeves(look.topKind) ? sleeve : look.skin);
    Hanging(f, lower, ft, 0.025f);
    Hinge(f, t.y * 0.5f, t.x * 0.97f);
    if (LongSleeves(look.topKind))
    {
        f.SetColor(look.skin);
        f.Box({0, -lower * 0.95f, 0}, {ft.x * 0.8f, lower * 0.14f, ft.y * 0.8f}, 0.02f);
    }
    // Hand: gloved for the armoured, clawed for the hunter.
    const Color hand = look.topKind == Top::Armour ? Color::Rgb(0x15171C) : look.skin;
    f.SetColor(hand);
    // The hand's heel reaches up inside the wrist, so that no daylight shows between them.
    f.Box({0, -lower - 0.035f * h, 0.005f}, {ft.x * 1.02f, 0.14f * h, ft.y * 0.7f}, 0.02f);
    if (look.claws)
    {
        f.SetColor(kBone);
        for (int i = 0; i < 3; ++i)
            f.Box({(-0.025f + 0.025f * static_cast<float>(i)), -lower - 0.15f * h, 0.02f},
                  {0.012f, 0.09f, 0.012f});
    }
    // A bite on the forearm, blood on the hand.
    if (left)
        Splash(f, {0, -lower * 0.4f, ft.y * 0.5f}, {ft.x * 0.7f, 0.06f}, 11);
    else
        Wound(f, {0, -lower * 0.45f, ft.y * 0.5f}, {ft.x * 0.7f, 0.07f}, 12);
    Splash(f, {0, -lower - 0.06f * h, 0.005f + ft.y * 0.35f}, {ft.x * 0.8f, 0.04f}, left ? 13 : 14);
}

void BuildLeg(ModelPart& hips, const ZombieLook& look, bool left, float h, float w)
{
    const float side = left ? -1.0f : 1.0f;
    const float thigh = ZombieModel::kThigh * h;
    const float shinLength = (ZombieModel::kHips + ZombieModel::kHip - ZombieModel::kThigh) * h - 0.08f;
    const glm::vec2 t = glm::vec2(0.15f, 0.16f) * w;
    ModelPart& leg = hips.Add(left ? "LeftLeg" : "RightLeg", {side * 0.1f * w, ZombieModel::kHip * h, 0},
                              {0, 0, side * 2});
    auto& l = leg.shapes;
    l.SetColor(look.trousers);
    Hanging(l, thigh, t, 0.035f);
    Ball(l, t.x * 0.55f, {1, 1, t.y / t.x});
    if (look.topKind == Top::Dress)
    {
        l.SetColor(look.skin);
        l.Box({0, -thigh * 0.75f, 0}, {t.x * 0.85f, thigh * 0.5f, t.y * 0.85f}, 0.03f);
    }

    ModelPart& shin = leg.Add(left ? "LeftShin" : "RightShin", {0, -thigh, 0}, {3, 0, 0});
    auto& s = shin.shapes;
    const bool bareShin = look.shorts || look.topKind == Top::Dress;
    s.SetColor(bareShin ? look.skin : look.trousers);
    Hanging(s, shinLength, t * 0.86f, 0.03f);
    Hinge(s, t.y * 0.5f, t.x * 0.97f);
    if (look.shorts || look.topKind == Top::Dress)
    {
        Wound(s, {side * 0.02f, -shinLength * 0.4f, t.y * 0.43f}, {0.06f, 0.08f}, left ? 15 : 16);
    }
    if (look.topKind == Top::Armour || look.topKind == Top::Camouflage)
    {
        s.SetColor(look.topKind == Top::Armour ? look.marker : kWebbing);
        s.Box({0, -0.04f, t.y * 0.42f}, {t.x * 0.95f, 0.1f, 0.05f}, 0.02f); // knee pad
    }
    if (look.name == "Zombie2") // sea boots to the knee
    {
        s.SetColor(look.shoes);
        s.Box({0, -shinLength * 0.62f, 0}, {t.x * 0.95f, shinLength * 0.76f, t.y * 0.95f}, 0.02f);
    }
    s.SetColor(look.barefoot ? Shade(look.skin, 0.9f) : look.shoes);
    // The sole where it was; the foot's top reaches up round the ankle.
    s.Box({0, -shinLength - 0.04f, 0.045f}, {t.x * 0.92f, 0.08f, 0.27f * (0.8f + 0.2f * h)}, 0.025f);
    s.Box({0, -shinLength - 0.005f, 0.0f}, {t.x * 0.9f, 0.09f, t.y * 0.84f}, 0.025f);
}

void BuildHips(ModelPart& hips, const ZombieLook& look, float h, float w)
{
    auto& s = hips.shapes;
    s.SetColor(look.trousers);
    s.Box({0, 0, 0}, {0.35f * w, 0.2f, 0.22f * w}, 0.03f);
    if (look.topKind == Top::Jacket || look.topKind == Top::ChefCoat || look.topKind == Top::Cardigan)
    {
        s.SetColor(look.top);
        s.Box({0, 0.02f, 0}, {0.37f * w, 0.2f, 0.24f * w}, 0.03f);
    }
    if (look.topKind == Top::Dress)
    {
        // A flared skirt to the knee, torn at the hem.
        s.SetColor(look.top);
        s.PushTransform(MeshBuilder::Pose({0, -0.4f * h, 0}, {0, 0, 0}, {1, 1, 0.8f}));
        s.Lathe({{0, 0.02f},
                 {0.28f * w, 0.02f},
                 {0.25f * w, 0.18f},
                 {0.2f * w, 0.36f},
                 {0.18f * w, 0.5f},
                 {0, 0.5f}},
                12);
        s.PopTransform();
        s.SetColor(Shade(look.top, 0.6f));
        for (int i = 0; i < 5; ++i)
            s.Box({(-0.16f + 0.08f * static_cast<float>(i)) * w, -0.4f * h, 0.19f * w},
                  {0.05f, 0.05f + 0.03f * static_cast<float>(i % 2), 0.02f});
    }
    else
    {
        s.SetColor(kDark);
        s.Box({0, 0.085f, 0}, {0.36f * w, 0.035f, 0.23f * w}, 0.005f); // belt
    }
}

void BuildBelly(ModelPart& spine, const ZombieLook& look, float h)
{
    if (!look.glowingBelly)
        return;
    // Swollen sacs that glow through the skin: the bomber reads by them in the dusk.
    ModelPart& sacs = spine.Add("Sacs");
    sacs.material = Glow("BomberSacs", look.accent, 1.6f);
    sacs.castShadows = false;
    auto& s = sacs.shapes;
    const float tall = 0.5f * h;
    const float r = BellyRadius(look);
    const glm::vec3 c{0, tall * 0.35f, BellyDepth(look)};
    const glm::vec3 spots[] = {{0.0f, 0.05f, 1.0f},   {0.5f, 0.3f, 0.82f},  {-0.55f, -0.1f, 0.8f},
                               {0.3f, -0.45f, 0.82f}, {-0.25f, 0.5f, 0.8f}, {0.75f, -0.15f, 0.6f},
                               {-0.75f, 0.25f, 0.55f}};
    for (const auto& p : spots)
    {
        s.SetColor(Color::Rgb(0xFFE080));
        s.PushTransform(MeshBuilder::Pose(c + glm::normalize(p) * r * glm::vec3(1.1f, 0.9f, 1)));
        s.Sphere(0.06f + 0.02f * std::abs(p.x), 6, 4);
        s.PopTransform();
    }
}
} // namespace

std::unique_ptr<Model> ZombieModel::Build(const ZombieLook& look)
{
    const float h = look.height, w = look.width;
    auto model = std::make_unique<Model>("Body");
    model->lowDetailDistance = 14;
    ModelPart& root = model->Root();
    root.creaseDegrees = 25;
    // An edge of sky light keeps every figure readable against a dark street or hall.
    model->material->rim = 1.6f;
    if (look.name == "Brute")
    {
        // Mottled, bruised skin over the muscle.
        model->material->texture = engine::Surface::Noise;
        model->material->textureScale = 3;
        model->material->textureStrength = 0.55f;
        BruteFigure::Build(root, look, Glow("ZombieEyes" + look.name, look.eyes, look.eyeGlow));
        model->Finish({.rays = 16, .distance = 0.3f, .strength = 0.8f, .ground = true});
        return model;
    }

    ModelPart& hips = root.Add("Hips", {0, kHips * h, 0});
    BuildHips(hips, look, h, w);
    // The stoop and the head's tilt of the look sit in joints that no clip moves, so that one
    // set of clips serves every build.
    ModelPart& waist = hips.Add("Waist", {0, kSpine * h, 0}, {look.stoop, 0, 2});
    ModelPart& spine = waist.Add("Spine");
    BuildTrunk(spine, look, h, w);
    BuildBelly(spine, look, h);
    ModelPart& neck = spine.Add("Neck", {0, kNeck * h, 0.02f}, {8 - look.stoop * 0.7f, -6, -7});
    ModelPart& head = neck.Add("HeadMesh");
    BuildHead(head, look, Glow("ZombieEyes" + look.name, look.eyes, look.eyeGlow));
    for (bool left : {true, false})
    {
        BuildArm(spine, look, left, h, w);
        BuildLeg(hips, look, left, h, w);
    }
    model->Finish({.rays = 16, .distance = 0.3f, .strength = 0.8f, .ground = true});
    return model;
}

Model& ZombieModel::Shared(std::string_view name)
{
    static std::map<std::string, std::unique_ptr<Model>, std::less<>> models;
    static const bool registered = engine::StaticReset::Register([] { models.clear(); });
    (void)registered;
    auto found = models.find(name);
    if (found == models.end())
        found = models.emplace(std::string(name), Build(ZombieLooks::Named(name))).first;
    return *found->second;
}
