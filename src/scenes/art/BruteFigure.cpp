#include "scenes/art/BruteFigure.h"

#include "platform/models/Model.h"
#include "scenes/art/ZombieModel.h"
#include "scenes/art/ZombieWounds.h"

#include <vector>

using engine::Color;
using engine::MeshBuilder;
using engine::ModelPart;

namespace
{
const Color kRaw = Color::Rgb(0x9C2A22);
const Color kBone = Color::Rgb(0xD4C8A6);
const Color kDark = Color::Rgb(0x1A1212);
const Color kIron = Color::Rgb(0x5A5A62);
const Color kLeather = Color::Rgb(0x2A1E16);
const Color kRag = Color::Rgb(0x8A7C64);

using ZombiePaint::kBlood;
using ZombiePaint::kTeeth;
using ZombiePaint::kWound;
using ZombiePaint::Shade;

/// The skin and the tones that model its muscle: lit where it bulges, dark in the creases.
struct Skin
{
    Color base, bulge, crease, vein;
    explicit Skin(Color c)
        : base(c), bulge(Shade(c, 1.16f)), crease(Shade(c, 0.72f)), vein(Color::Rgb(0x463A5C))
    {
    }
};

/// A squashed sphere: one muscle.
void Blob(MeshBuilder& s, glm::vec3 at, glm::vec3 radii, glm::vec3 euler = glm::vec3(0), int segments = 8,
          int rings = 5)
{
    s.PushTransform(MeshBuilder::Pose(at, euler, radii));
    s.Sphere(1, segments, rings);
    s.PopTransform();
}

/// A lathed limb hanging from y = 0 down `length`; `profile` is (radius, fraction of the length
/// up from the bottom end), `squash` flattens it front to back.
void Limb(MeshBuilder& s, float length, const std::vector<glm::vec2>& profile, float squash, int segments = 8)
{
    std::vector<glm::vec2> points;
    points.reserve(profile.size());
    for (glm::vec2 p : profile)
        points.push_back({p.x, p.y * length});
    s.PushTransform(MeshBuilder::Pose({0, -length, 0}, {0, 0, 0}, {1, 1, squash}));
    s.Lathe(points, segments);
    s.PopTransform();
}

/// A bone spur breaking through the skin at `at`, pointing along `euler` (from +Y).
void Spur(MeshBuilder& s, glm::vec3 at, glm::vec3 euler, float length, float radius)
{
    s.SetColor(kWound);
    Blob(s, at, {radius * 1.5f, radius * 0.6f, radius * 1.5f}, euler, 6, 3);
    s.SetColor(kBone);
    s.PushTransform(MeshBuilder::Pose(at, euler));
    // Its root runs back into the flesh, so that it stands out of the body, not off it.
    s.PushTransform(MeshBuilder::Pose({0, length / 2 - 0.03f, 0}));
    s.Cone(radius, 0.004f, length + 0.03f, 5);
    s.PopTransform();
    s.PopTransform();
}

/// A stitched cut: a dark seam with cross stitches along x, `length` long, turned by `roll`.
void Stitches(MeshBuilder& s, glm::vec3 at, float length, float roll, glm::vec3 facing = {0, 0, 0})
{
    s.PushTransform(MeshBuilder::Pose(at, facing + glm::vec3(0, 0, roll)));
    s.SetColor(kWound);
    s.Box({0, 0, 0}, {length, 0.018f, 0.012f});
    s.SetColor(kDark);
    const int count = static_cast<int>(length / 0.04f);
    for (int i = 0; i <= count; ++i)
        s.Box({-length / 2 + length * static_cast<float>(i) / static_cast<float>(count), 0, 0.006f},
              {0.008f, 0.05f, 0.008f});
    s.PopTransform();
}

void Trunk(ModelPart& spine, const Skin& skin)
{
    auto& s = spine.shapes;
    // The barrel of the trunk, lathed wide and deep from the waist to the shoulders.
    s.SetColor(skin.base);
    s.PushTransform(MeshBuilder::Pose({0, -0.1f, 0.02f}, {0, 0, 0}, {1.2f, 1, 0.8f}));
    s.Lathe({{0, 0},
             {0.27f, 0},
             {0.31f, 0.14f},
             {0.35f, 0.32f},
             {0.41f, 0.5f},
             {0.43f, 0.62f},
             {0.38f, 0.76f},
             {0.2f, 0.86f},
             {0, 0.88f}},
            10);
    s.PopTransform();

    // Chest and belly muscle on the front.
    s.SetColor(skin.bulge);
    for (float side : {-1.0f, 1.0f})
    {
        Blob(s, {side * 0.2f, 0.44f, 0.25f}, {0.21f, 0.14f, 0.11f}, {0, 0, side * -12}); // pectoral
        Blob(s, {side * 0.37f, 0.3f, 0.0f}, {0.13f, 0.26f, 0.22f}, {0, 0, side * 8});    // flank
        Blob(s, {side * 0.21f, 0.46f, -0.24f}, {0.17f, 0.2f, 0.09f}, {0, 0, side * 10}); // shoulder blade
    }
    s.SetColor(skin.base);
    for (int row = 0; row < 3; ++row)
        for (float side : {-1.0f, 1.0f})
            s.Box({side * 0.065f, 0.06f + 0.1f * static_cast<float>(row),
                   0.25f + 0.012f * static_cast<float>(row)},
                  {0.11f, 0.085f, 0.06f}, 0.025f);
    s.SetColor(skin.crease);
    s.Box({0, 0.16f, 0.27f}, {0.02f, 0.3f, 0.03f}); // the line down the belly

    // The hunch: the neck's muscle rises into a hump behind the head and falls to the shoulders.
    s.SetColor(skin.bulge);
    Blob(s, {0, 0.66f, -0.08f}, {0.34f, 0.2f, 0.26f}, {-12, 0, 0}, 9, 5);
    s.SetColor(skin.base);
    for (float side : {-1.0f, 1.0f})
        Blob(s, {side * 0.24f, 0.64f, 0.0f}, {0.2f, 0.13f, 0.2f}, {0, 0, side * -20});
    // A thick neck, jutting forward into the head.
    s.PushTransform(MeshBuilder::Pose({0, 0.66f, 0.11f}, {26, 0, 0}));
    s.Cone(0.17f, 0.13f, 0.27f, 8);
    s.PopTransform();

    // Veins over the chest and up the neck.
    s.SetColor(skin.vein);
    s.Box({-0.24f, 0.5f, 0.35f}, {0.014f, 0.16f, 0.012f});
    s.Box({-0.18f, 0.4f, 0.35f}, {0.12f, 0.012f, 0.012f});
    s.Box({0.09f, 0.7f, 0.2f}, {0.014f, 0.14f, 0.014f});

    // Wounds: a great gash across the chest with the ribs in it, a stitched belly, shot holes,
    // and the flesh torn off the back over the ribs.
    s.PushTransform(MeshBuilder::Pose({0.06f, 0.36f, 0.33f}, {0, 0, -32}));
    s.SetColor(kRaw);
    s.Box({0, 0, 0}, {0.4f, 0.07f, 0.05f}, 0.015f);
    s.SetColor(kWound);
    s.Box({0, 0, 0.018f}, {0.34f, 0.035f, 0.03f});
    s.SetColor(kBone);
    for (float x : {-0.1f, 0.0f, 0.1f})
        s.Box({x, 0, 0.026f}, {0.018f, 0.06f, 0.02f});
    s.PopTransform();
    Stitches(s, {-0.12f, 0.14f, 0.3f}, 0.2f, 14);
    ZombieWounds::Wound(s, {0.22f, 0.52f, 0.335f}, {0.07f, 0.065f}, 31, {-20, 10, 0});
    ZombieWounds::Wound(s, {-0.3f, 0.22f, 0.205f}, {0.07f, 0.07f}, 32, {0, -40, 0});
    s.SetColor(kRaw);
    s.Box({-0.16f, 0.34f, -0.3f}, {0.24f, 0.2f, 0.05f}, 0.02f);
    s.SetColor(kBone);
    for (float y : {0.28f, 0.34f, 0.4f})
        s.Box({-0.16f, y, -0.325f}, {0.2f, 0.02f, 0.02f});
    s.SetColor(kBlood);
    s.Box({-0.12f, 0.2f, -0.3f}, {0.06f, 0.12f, 0.03f});

    // Bone spurs break out along the spine and over the hump: they give the outline its ridge.
    for (int i = 0; i < 4; ++i)
    {
        const float y = 0.26f + 0.13f * static_cast<float>(i);
        Spur(s, {0, y, -0.27f - 0.01f * static_cast<float>(i)},
             {-100.0f + 8.0f * static_cast<float>(i), 0, 0}, 0.09f + 0.02f * static_cast<float>(i), 0.028f);
    }
    Spur(s, {0.14f, 0.76f, -0.16f}, {-60, 0, -25}, 0.14f, 0.032f);
    Spur(s, {-0.16f, 0.74f, -0.18f}, {-70, 0, 30}, 0.12f, 0.03f);

    // The stump, hidden under the head until a killing head shot takes it off.
    s.SetColor(kWound);
    s.Box({0, 0.79f, 0.17f}, {0.22f, 0.03f, 0.22f});
    s.SetColor(kBone);
    s.Box({0, 0.81f, 0.16f}, {0.04f, 0.03f, 0.04f});
}

void Head(ModelPart& head, const ZombieLook& look, const Skin& skin,
          const std::shared_ptr<engine::Material>& eyes)
{
    auto& s = head.shapes;
    // A low, heavy skull, wider at the jaw than at the crown.
    s.SetColor(skin.base);
    s.Box({0, 0.15f, 0.0f}, {0.29f, 0.22f, 0.3f}, 0.07f);
    Blob(s, {0, 0.22f, -0.03f}, {0.14f, 0.1f, 0.16f}, {0, 0, 0}, 8, 5);
    s.Box({0, 0.09f, 0.03f}, {0.3f, 0.1f, 0.26f}, 0.04f); // cheeks and jaw muscle
    for (float side : {-1.0f, 1.0f})
    {
        s.SetColor(skin.bulge);
        s.Box({side * 0.1f, 0.135f, 0.12f}, {0.08f, 0.05f, 0.07f}, 0.02f); // cheekbone
        s.SetColor(skin.crease);
        s.Box({side * 0.152f, 0.16f, -0.01f}, {0.03f, 0.07f, 0.06f}); // ear, chewed
        s.SetColor(kDark);
        s.Box({side * 0.062f, 0.18f, 0.142f}, {0.085f, 0.045f, 0.03f}); // deep socket
    }
    // The brow juts out over the eyes like a shelf; the nose is broken flat.
    s.SetColor(skin.crease);
    s.PushTransform(MeshBuilder::Pose({0, 0.215f, 0.14f}, {-12, 0, 0}));
    s.Box({0, 0, 0}, {0.3f, 0.055f, 0.08f}, 0.02f);
    s.PopTransform();
    s.SetColor(Shade(skin.base, 0.88f));
    s.Box({0.008f, 0.145f, 0.165f}, {0.07f, 0.06f, 0.05f}, 0.015f);
    s.SetColor(kDark);
    s.Box({0.008f, 0.122f, 0.185f}, {0.045f, 0.014f, 0.012f});
    // Upper teeth, bared; the cheek torn back on one side to the gums.
    s.SetColor(kTeeth);
    for (int t = 0; t < 5; ++t)
        if (t != 1)
            s.Box({-0.05f + 0.025f * static_cast<float>(t), 0.082f, 0.152f}, {0.018f, 0.024f, 0.014f});
    s.SetColor(kRaw);
    s.Box({0.125f, 0.1f, 0.09f}, {0.05f, 0.06f, 0.09f});
    // The scalp split and stapled over a bare patch of skull.
    s.SetColor(kBone);
    Blob(s, {0.07f, 0.275f, -0.02f}, {0.055f, 0.03f, 0.07f}, {0, 0, -18}, 6, 3);
    s.SetColor(kWound);
    s.Box({-0.02f, 0.286f, 0.0f}, {0.018f, 0.012f, 0.24f});
    s.SetColor(kIron);
    for (float z : {-0.08f, -0.02f, 0.04f, 0.1f})
        s.Box({-0.02f, 0.29f, z}, {0.06f, 0.012f, 0.012f});

    ModelPart& glow = head.Add("Eyes");
    glow.material = eyes;
    glow.castShadows = false;
    glow.shapes.SetColor(look.eyes);
    glow.shapes.Box({-0.062f, 0.178f, 0.154f}, {0.034f, 0.02f, 0.012f});
    glow.shapes.Box({0.064f, 0.176f, 0.154f}, {0.03f, 0.018f, 0.012f});

    // An underbite of a jaw with tusks, hanging open; it moves with the clips.
    ModelPart& jaw = head.Add("Jaw", {0, 0.075f, 0.03f}, {12, 0, 0});
    auto& j = jaw.shapes;
    j.SetColor(skin.base);
    j.Box({0, -0.035f, 0.05f}, {0.25f, 0.075f, 0.18f}, 0.03f);
    j.SetColor(skin.bulge);
    j.Box({0, -0.05f, 0.14f}, {0.15f, 0.065f, 0.05f}, 0.02f); // the chin
    j.SetColor(Color::Rgb(0x2A0808));
    j.Box({0, 0.006f, 0.07f}, {0.17f, 0.012f, 0.12f}); // the dark of the mouth
    j.SetColor(kTeeth);
    for (float side : {-1.0f, 1.0f})
    {
        j.PushTransform(MeshBuilder::Pose({side * 0.075f, 0.03f, 0.13f}, {-10, 0, side * -8}));
        j.Cone(0.016f, 0.004f, 0.07f, 5); // tusks
        j.PopTransform();
    }
    for (int t = 0; t < 3; ++t)
        j.Box({-0.026f + 0.026f * static_cast<float>(t), 0.01f, 0.14f}, {0.016f, 0.02f, 0.012f});
    j.SetColor(kBlood);
    j.Box({-0.03f, -0.06f, 0.163f}, {0.06f, 0.05f, 0.012f});
}

void Arm(ModelPart& spine, const Skin& skin, bool left, float h)
{
    const float side = left ? -1.0f : 1.0f;
    const float upper = 0.29f * h, lower = 0.26f * h;
    ModelPart& arm = spine.Add(left ? "LeftArm" : "RightArm", {side * 0.5f, 0.6f, 0.04f}, {0, 0, side * 7});
    auto& a = arm.shapes;
    // The shoulder's cap, the upper arm, and the biceps and triceps over it.
    a.SetColor(skin.bulge);
    Blob(a, {side * 0.03f, -0.04f, 0}, {0.18f, 0.17f, 0.18f});
    a.SetColor(skin.base);
    Limb(a, upper, {{0, 0}, {0.12f, 0}, {0.14f, 0.25f}, {0.16f, 0.6f}, {0.15f, 0.9f}, {0, 1.05f}}, 0.95f);
    a.SetColor(skin.bulge);
    Blob(a, {0, -upper * 0.5f, 0.07f}, {0.11f, 0.14f, 0.09f});
    a.SetColor(skin.crease);
    Blob(a, {0, -upper * 0.55f, -0.07f}, {0.11f, 0.15f, 0.09f});
    a.SetColor(skin.vein);
    a.Box({side * -0.02f, -upper * 0.5f, 0.155f}, {0.014f, upper * 0.6f, 0.012f});
    // A bite torn out of the outer arm; bone spurs break out of the shoulders.
    a.SetColor(kRaw);
    a.Box({side * 0.15f, -upper * 0.45f, 0.01f}, {0.03f, 0.1f, 0.09f});
    a.SetColor(kBone);
    a.Box({side * 0.162f, -upper * 0.45f, 0.01f}, {0.012f, 0.07f, 0.012f});
    Spur(a, {side * 0.08f, 0.1f, -0.06f}, {-30, 0, side * -35}, 0.15f, 0.034f);
    Spur(a, {side * 0.15f, 0.04f, 0.02f}, {-10, 0, side * -70}, 0.1f, 0.026f);

    // The forearm heavier than the upper arm, and a fist like a sledge.
    ModelPart& fore = arm.Add(left ? "LeftForearm" : "RightForearm", {0, -upper, 0}, {-8, 0, 0});
    auto& f = fore.shapes;
    f.SetColor(skin.crease);
    Blob(f, {0, 0.0f, -0.04f}, {0.12f, 0.1f, 0.12f}); // the elbow
    f.SetColor(skin.base);
    Limb(f, lower,
         {{0, 0}, {0.1f, 0}, {0.115f, 0.2f}, {0.16f, 0.6f}, {0.175f, 0.85f}, {0.13f, 1.05f}, {0, 1.1f}},
         0.9f);
    f.SetColor(skin.bulge);
    Blob(f, {side * 0.05f, -lower * 0.3f, 0.02f}, {0.1f, 0.13f, 0.11f});
    const float wrist = -lower;
    f.SetColor(skin.base);
    f.Box({0, wrist - 0.1f, 0.02f}, {0.23f, 0.21f, 0.22f}, 0.055f);
    f.SetColor(skin.bulge);
    f.Box({side * -0.11f, wrist - 0.07f, 0.09f}, {0.06f, 0.12f, 0.07f}, 0.02f); // thumb
    // Knuckles split and bloodied from the walls and doors they broke.
    for (int k = 0; k < 4; ++k)
    {
        const float x = -0.075f + 0.05f * static_cast<float>(k);
        f.SetColor(k % 2 == 0 ? kBlood : skin.bulge);
        f.Box({x, wrist - 0.17f, 0.1f}, {0.046f, 0.06f, 0.06f});
    }
    f.SetColor(kRaw);
    f.Box({0, -lower * 0.5f, side * 0.0f + 0.15f}, {0.09f, 0.05f, 0.02f});
    if (left)
    {
        // A broken shackle on the wrist, its chain swinging loose.
        f.SetColor(kIron);
        f.PushTransform(MeshBuilder::Pose({0, wrist + 0.03f, 0.0f}));
        f.Cylinder(0.135f, 0.07f, 9);
        f.PopTransform();
        for (int i = 0; i < 3; ++i)
        {
            const float y = wrist - 0.02f - 0.055f * static_cast<float>(i);
            f.Box({side * -0.13f - 0.01f * static_cast<float>(i), y, -0.06f},
                  i % 2 == 0 ? glm::vec3(0.016f, 0.06f, 0.04f) : glm::vec3(0.04f, 0.06f, 0.016f));
        }
    }
    else
    {
        // Rags wound round the forearm, soaked through.
        for (int i = 0; i < 3; ++i)
        {
            f.SetColor(i == 1 ? Shade(kRag, 0.7f) : kRag);
            f.PushTransform(MeshBuilder::Pose({0, -lower * (0.35f + 0.2f * static_cast<float>(i)), 0.0f},
                                              {8.0f - 10.0f * static_cast<float>(i), 0, 6}));
            f.Cylinder(0.15f - 0.015f * static_cast<float>(i), 0.05f, 9);
            f.PopTransform();
        }
        f.SetColor(kBlood);
        f.Box({0.05f, -lower * 0.55f, 0.13f}, {0.06f, 0.08f, 0.02f});
    }
}

void Leg(ModelPart& hips, const ZombieLook& look, const Skin& skin, bool left, float h)
{
    const float side = left ? -1.0f : 1.0f;
    const float thigh = ZombieModel::kThigh * h;
    const float shin = (ZombieModel::kHips + ZombieModel::kHip - ZombieModel::kThigh) * h - 0.08f;
    const Color cloth = look.trousers, worn = Shade(look.trousers, 1.35f);
    ModelPart& leg =
        hips.Add(left ? "LeftLeg" : "RightLeg", {side * 0.2f, ZombieModel::kHip * h, 0}, {0, 0, side * 2});
    auto& l = leg.shapes;
    l.SetColor(cloth);
    Limb(l, thigh, {{0, -0.05f}, {0.15f, -0.05f}, {0.17f, 0.2f}, {0.2f, 0.65f}, {0.21f, 0.95f}, {0, 1.05f}},
         1.0f);
    // Worn knees and a rent down the thigh, the skin and a wound showing through.
    l.SetColor(worn);
    l.Box({side * 0.02f, -thigh * 0.85f, 0.14f}, {0.16f, 0.14f, 0.03f});
    l.SetColor(skin.base);
    l.Box({side * 0.09f, -thigh * 0.45f, 0.15f}, {0.08f, 0.2f, 0.04f});
    l.SetColor(kRaw);
    l.Box({side * 0.09f, -thigh * 0.42f, 0.165f}, {0.04f, 0.09f, 0.02f});

    ModelPart& lowerLeg = leg.Add(left ? "LeftShin" : "RightShin", {0, -thigh, 0}, {3, 0, 0});
    auto& s = lowerLeg.shapes;
    // The trousers torn off below the knee in ragged strips.
    const float hem = -shin * 0.3f;
    s.SetColor(cloth);
    s.PushTransform(MeshBuilder::Pose({0, hem, 0}));
    s.Lathe({{0, 0}, {0.15f, 0}, {0.16f, -hem * 0.5f}, {0.16f, -hem * 0.95f}, {0, -hem * 1.1f}}, 9);
    s.PopTransform();
    for (int i = 0; i < 6; ++i)
    {
        const float a = glm::radians(60.0f * static_cast<float>(i) + 20);
        const float drop = 0.05f + 0.045f * static_cast<float>((i * 5 + (left ? 1 : 0)) % 3);
        s.PushTransform(MeshBuilder::Pose({0.145f * std::sin(a), hem - drop / 2, 0.145f * std::cos(a)},
                                          {0, glm::degrees(a), 0}));
        s.Box({0, 0, 0}, {0.075f, drop, 0.015f});
        s.PopTransform();
    }
    // The bare calf, bruised and veined, down into the boot.
    s.SetColor(skin.base);
    Limb(s, shin * 0.82f, {{0, 0}, {0.1f, 0}, {0.115f, 0.4f}, {0.135f, 0.8f}, {0, 1}}, 1.0f, 8);
    s.SetColor(skin.bulge);
    Blob(s, {0, -shin * 0.45f, -0.055f}, {0.1f, 0.13f, 0.08f});
    s.SetColor(skin.vein);
    s.Box({side * 0.06f, -shin * 0.5f, 0.09f}, {0.012f, 0.1f, 0.012f});
    s.SetColor(kWound);
    s.Box({side * -0.05f, -shin * 0.58f, 0.095f}, {0.05f, 0.05f, 0.014f});

    // Work boots, unlaced, the right one split at the toe by the claws inside.
    const float sole = -shin - 0.08f;
    s.SetColor(look.shoes);
    s.PushTransform(MeshBuilder::Pose({0, sole + 0.14f, -0.005f}));
    s.Cylinder(0.135f, 0.15f, 9);
    s.PopTransform();
    s.Box({0, sole + 0.06f, 0.07f}, {0.22f, 0.11f, 0.36f}, 0.035f);
    s.SetColor(Shade(look.shoes, 1.6f));
    s.Box({0, sole + 0.06f, 0.22f}, {0.2f, 0.09f, 0.08f}, 0.03f); // the toe cap
    s.Box({0, sole + 0.215f, -0.005f}, {0.28f, 0.03f, 0.28f});    // the cuff, turned down
    s.SetColor(kDark);
    s.Box({0, sole + 0.015f, 0.07f}, {0.24f, 0.03f, 0.39f}); // sole
    s.SetColor(kRag);
    for (int i = 0; i < 2; ++i)
        s.Box({0, sole + 0.12f + 0.05f * static_cast<float>(i), 0.135f}, {0.09f, 0.012f, 0.012f});
    if (!left)
    {
        s.SetColor(kDark);
        s.Box({0.02f, sole + 0.06f, 0.255f}, {0.1f, 0.05f, 0.02f});
        s.SetColor(kBone);
        for (float x : {-0.01f, 0.03f})
        {
            s.PushTransform(MeshBuilder::Pose({x, sole + 0.055f, 0.27f}, {80, 0, 0}));
            s.Cone(0.014f, 0.003f, 0.05f, 4);
            s.PopTransform();
        }
    }
}

void Hips(ModelPart& hips, const ZombieLook& look)
{
    auto& s = hips.shapes;
    s.SetColor(look.trousers);
    s.Box({0, -0.02f, 0}, {0.6f, 0.28f, 0.42f}, 0.07f);
    // A belt of harness leather with an iron buckle, a rag knotted through it.
    s.SetColor(kLeather);
    s.Box({0, 0.1f, 0}, {0.62f, 0.07f, 0.44f}, 0.015f);
    s.SetColor(kIron);
    s.Box({0, 0.1f, 0.225f}, {0.11f, 0.08f, 0.02f});
    s.SetColor(kRag);
    s.PushTransform(MeshBuilder::Pose({0.24f, -0.06f, 0.16f}, {0, 30, 6}));
    s.Box({0, 0, 0}, {0.1f, 0.24f, 0.02f});
    s.PopTransform();
    s.SetColor(kBlood);
    s.Box({-0.16f, -0.04f, 0.212f}, {0.12f, 0.1f, 0.01f});
}
} // namespace

void BruteFigure::Build(ModelPart& root, const ZombieLook& look,
                        const std::shared_ptr<engine::Material>& eyes)
{
    const float h = look.height;
    const Skin skin(look.skin);
    ModelPart& hips = root.Add("Hips", {0, ZombieModel::kHips * h, 0});
    Hips(hips, look);
    ModelPart& waist = hips.Add("Waist", {0, ZombieModel::kSpine * h, 0}, {look.stoop, 0, 2});
    ModelPart& spine = waist.Add("Spine");
    Trunk(spine, skin);
    // The head is set low and forward, sunk between the shoulders under the hump.
    ModelPart& neck = spine.Add("Neck", {0, 0.77f, 0.17f}, {-16, -4, -5});
    Head(neck.Add("HeadMesh"), look, skin, eyes);
    for (bool left : {true, false})
    {
        Arm(spine, skin, left, h);
        Leg(hips, look, skin, left, h);
    }
}
