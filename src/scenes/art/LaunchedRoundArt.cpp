#include "scenes/art/LaunchedRoundArt.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/StaticReset.h"
#include "platform/models/Model.h"
#include "platform/render/Material.h"
#include "platform/render/SurfaceTexture.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace
{
constexpr Color kOlive = Color::Rgb(0x56603A);
constexpr Color kOliveDark = Color::Rgb(0x3A4228);
constexpr Color kBrass = Color::Rgb(0xC9A24A);
constexpr Color kAluminium = Color::Rgb(0xA8ADB2);
constexpr Color kSteel = Color::Rgb(0x6E747A);
constexpr Color kBlack = Color::Rgb(0x202224);
constexpr Color kYellow = Color::Rgb(0xE2C24A);
constexpr Color kGrey = Color::Rgb(0x5E666C);
constexpr Color kWhite = Color::Rgb(0xE6E2D0);
constexpr Color kPutty = Color::Rgb(0xD9D2B8);
constexpr Color kTape = Color::Rgb(0x2A2C2E);
constexpr Color kRed = Color::Rgb(0xD8321E);
constexpr Color kCopper = Color::Rgb(0xB0643A);

/// Fins folded forward along the tail (x turned by this many degrees); open they stand out
/// square to it.
constexpr float kFolded = 90;
constexpr float kOpenSeconds = 0.1f;

std::shared_ptr<Material> Painted(const char* name)
{
    auto m = Material::Make(name, Color::White());
    m->texture = Surface::Metal;
    m->textureScale = 3;
    m->textureStrength = 0.4f;
    m->specular = 0.3f;
    return m;
}

/// A lathed profile (radius, distance back to front) laid along +Z from `z0`.
void LatheForward(MeshBuilder& b, const std::vector<glm::vec2>& profile, float z0, int segments)
{
    b.PushTransform(MeshBuilder::Pose({0, 0, z0}, {90, 0, 0}));
    b.Lathe(profile, segments);
    b.PopTransform();
}

/// A ring band round the body between `z0` and `z1`.
void Band(MeshBuilder& b, float radius, float z0, float z1, int segments)
{
    LatheForward(b, {{radius, 0}, {radius, z1 - z0}}, z0, segments);
}

/// The blade drawn in XY (span along x, chord along y) stood up in the fin's frame: span
/// outward (+Y), chord along the body (Z), thickness across (X).
const glm::mat4 kOutlineToFin{{0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}};

struct RocketShape
{
    int fins;
    float finSpan, finChord, tailRadius, tailZ;
};

void AddFins(Model& model, const RocketShape& s, Color color)
{
    ModelPart& tail = model.Root().Add("Tail", {0, 0, s.tailZ});
    for (int i = 0; i < s.fins; ++i)
    {
        const float a = 360.0f * static_cast<float>(i) / static_cast<float>(s.fins) + 45.0f;
        const std::string n = std::to_string(i);
        ModelPart& mount = tail.Add("FinMount" + n, {0, 0, 0}, {0, 0, a});
        ModelPart& fin = mount.Add("Fin" + n, {0, s.tailRadius, 0}, {kFolded, 0, 0});
        fin.creaseDegrees = 0;
        fin.shapes.SetColor(color);
        // A blade hinged at its trailing edge, its tip raked back: folded, it lies forward along
        // the tail with its chord sunk into it.
        Outline blade{{{0, 0}, {s.finSpan, 0}, {s.finSpan, s.finChord * 0.6f}, {0, s.finChord}}, {}};
        fin.shapes.PushTransform(kOutlineToFin);
        fin.shapes.Extrude(blade, 0.003f);
        fin.shapes.PopTransform();
    }
}

std::shared_ptr<Model> M72Rocket()
{
    auto model = std::make_shared<Model>("RocketM72");
    model->material = Painted("RocketM72");
    auto& body = model->Root().Add("Body");
    auto& b = body.shapes;
    // 66 mm warhead on a slim motor, about half a metre long.
    b.SetColor(kSteel);
    LatheForward(b, {{0, 0}, {0.012f, 0}, {0.014f, 0.22f}, {0.02f, 0.24f}}, -0.26f, 14);
    b.SetColor(kOliveDark);
    LatheForward(b,
                 {{0.02f, 0},
                  {0.033f, 0.03f},
                  {0.033f, 0.12f},
                  {0.026f, 0.17f},
                  {0.014f, 0.2f},
                  {0.008f, 0.215f},
                  {0, 0.218f}},
                 -0.02f, 16);
    b.SetColor(kYellow);
    Band(b, 0.0335f, 0.03f, 0.045f, 16);
    b.SetColor(kBlack);
    LatheForward(b, {{0, 0}, {0.011f, 0}, {0.011f, 0.02f}}, -0.28f, 10); // nozzle
    AddFins(*model, {6, 0.05f, 0.02f, 0.015f, -0.255f}, kSteel);
    model->Finish({.distance = 0.03f});
    return model;
}

std::shared_ptr<Model> Pg7Rocket(bool tandem)
{
    auto model = std::make_shared<Model>(tandem ? "RocketRPG7Tandom" : "RocketRPG7Original");
    model->material = Painted(tandem ? "RocketPG7VR" : "RocketPG7");
    auto& body = model->Root().Add("Body");
    auto& b = body.shapes;
    const float back = tandem ? -0.36f : -0.3f;
    // The sustainer motor and its tail boom.
    b.SetColor(kBlack);
    LatheForward(b, {{0, 0}, {0.01f, 0}, {0.012f, 0.02f}, {0.02f, 0.03f}, {0.02f, 0.2f}, {0.03f, 0.24f}},
                 back, 14);
    // The warhead: the bulbous charge and its cone.
    b.SetColor(kOlive);
    const float w = back + 0.24f;
    LatheForward(b,
                 {{0.03f, 0},
                  {0.042f, 0.03f},
                  {0.042f, 0.1f},
                  {0.036f, 0.15f},
                  {0.016f, 0.25f},
                  {0.01f, 0.27f},
                  {0, 0.275f}},
                 w, 18);
    b.SetColor(kBlack);
    Band(b, 0.0425f, w + 0.04f, w + 0.052f, 18);
    if (tandem)
    {
        // The precursor charge on its probe ahead of the main charge.
        b.SetColor(kSteel);
        LatheForward(b, {{0, 0}, {0.008f, 0}, {0.008f, 0.12f}}, w + 0.26f, 10);
        b.SetColor(kOlive);
        LatheForward(b, {{0.008f, 0}, {0.022f, 0.02f}, {0.022f, 0.05f}, {0.01f, 0.08f}, {0, 0.085f}},
                     w + 0.36f, 14);
        b.SetColor(kYellow);
        Band(b, 0.0225f, w + 0.375f, w + 0.385f, 14);
    }
    else
    {
        b.SetColor(kYellow);
        Band(b, 0.0425f, w + 0.07f, w + 0.08f, 18);
    }
    AddFins(*model, {4, 0.07f, 0.03f, 0.021f, back + 0.03f}, kOliveDark);
    model->Finish({.distance = 0.03f});
    return model;
}
} // namespace

std::shared_ptr<Model> MakeLauncherGrenadeModel(GrenadeType type)
{
    auto model = std::make_shared<Model>(type == GrenadeType::Grenade40mm   ? "Grenade40mm"
                                         : type == GrenadeType::Grenade20mm ? "Grenade20mm"
                                                                            : "GrenadeSTKGW");
    model->material = Painted("LauncherGrenade");
    auto& body = model->Root().Add("Body");
    auto& b = body.shapes;
    switch (type)
    {
    case GrenadeType::Grenade40mm:
        // The short cartridge case and the olive ogive with its yellow band.
        b.SetColor(kAluminium);
        LatheForward(b, {{0, 0}, {0.021f, 0}, {0.021f, 0.004f}, {0.02f, 0.005f}, {0.02f, 0.04f}}, -0.05f, 16);
        b.SetColor(kBrass);
        Band(b, 0.0202f, -0.015f, -0.008f, 16); // the driving band
        b.SetColor(kOlive);
        LatheForward(b, {{0.02f, 0}, {0.02f, 0.022f}, {0.017f, 0.04f}, {0.009f, 0.055f}, {0, 0.058f}}, -0.01f,
                     16);
        b.SetColor(kYellow);
        Band(b, 0.0203f, -0.004f, 0.004f, 16);
        break;
    case GrenadeType::Grenade20mm:
        // The airburst round: slim, dark, a bronze fuze in its nose.
        b.SetColor(kBrass);
        LatheForward(b, {{0, 0}, {0.0135f, 0}, {0.0125f, 0.002f}, {0.0125f, 0.03f}}, -0.04f, 14);
        b.SetColor(kGrey);
        LatheForward(b, {{0.0125f, 0}, {0.0125f, 0.025f}, {0.01f, 0.04f}}, -0.01f, 14);
        b.SetColor(kCopper);
        LatheForward(b, {{0.01f, 0}, {0.006f, 0.012f}, {0, 0.014f}}, 0.03f, 12);
        b.SetColor(kWhite);
        Band(b, 0.0127f, 0.0f, 0.005f, 14);
        break;
    case GrenadeType::GrenadeSTKGW:
        // The grenade rifle's round: steel body, blunt grey nose, white band.
        b.SetColor(kSteel);
        LatheForward(b, {{0, 0}, {0.02f, 0}, {0.02f, 0.045f}}, -0.05f, 16);
        b.SetColor(kGrey);
        LatheForward(b, {{0.02f, 0}, {0.02f, 0.02f}, {0.015f, 0.042f}, {0.008f, 0.05f}, {0, 0.05f}}, -0.005f,
                     16);
        b.SetColor(kWhite);
        Band(b, 0.0203f, 0.0f, 0.008f, 16);
        break;
    }
    model->Finish({.distance = 0.02f});
    return model;
}

std::shared_ptr<Model> MakeRocketModel(RocketType type)
{
    switch (type)
    {
    case RocketType::M72:
        return M72Rocket();
    case RocketType::RPG7_ORIGINAL:
        return Pg7Rocket(false);
    case RocketType::RPG7_TANDOM:
        break;
    }
    return Pg7Rocket(true);
}

std::shared_ptr<const AnimatorController> RocketWingController(RocketType type)
{
    static std::array<std::shared_ptr<const AnimatorController>, 3> controllers;
    static bool registered = StaticReset::Register(
        []
        {
            for (auto& c : controllers)
                c.reset();
        });
    (void)registered;
    auto& cached = controllers[static_cast<std::size_t>(type)];
    if (cached)
        return cached;
    const int fins = type == RocketType::M72 ? 6 : 4;
    auto folded = std::make_shared<AnimationClip>("Folded", 1, true);
    auto open = std::make_shared<AnimationClip>("WingOpen", 1, false);
    for (int i = 0; i < fins; ++i)
    {
        const std::string n = std::to_string(i);
        const std::string property = "Tail/FinMount" + n + "/Fin" + n + "/localEulerAngles.x";
        folded->AddCurve(property,
                         {{0, kFolded, Interpolation::Linear}, {1, kFolded, Interpolation::Linear}});
        // Sprung open: a little past square, then settling back.
        open->AddCurve(property, {{0, kFolded, Interpolation::Smooth},
                                  {kOpenSeconds, -6, Interpolation::Smooth},
                                  {kOpenSeconds * 1.6f, 0, Interpolation::Smooth},
                                  {1, 0, Interpolation::Smooth}});
    }
    auto c = std::make_shared<AnimatorController>("RocketWings");
    auto& base = c->AddLayer("Base");
    base.AddState("Folded", folded);
    base.AddState("WingOpen", open);
    base.Entry("Folded");
    c->Build();
    cached = c;
    return cached;
}

std::shared_ptr<Model> MakeC4Model()
{
    auto model = std::make_shared<Model>("C4Charge");
    auto material = Material::Make("C4", Color::White());
    material->texture = Surface::Grain;
    material->textureScale = 4;
    material->textureStrength = 0.35f;
    material->specular = 0.1f;
    model->material = material;
    auto& block = model->Root().Add("Block");
    auto& b = block.shapes;
    // Two sticks of putty side by side in their olive wrap, lying flat.
    b.SetColor(kOlive);
    b.Box({-0.026f, 0, 0}, {0.05f, 0.034f, 0.13f}, 0.006f);
    b.Box({0.026f, 0, 0}, {0.05f, 0.034f, 0.13f}, 0.006f);
    b.SetColor(kPutty);
    b.Box({0, 0.0, 0.066f}, {0.096f, 0.026f, 0.004f}, 0.002f); // the putty showing at one end
    b.SetColor(kTape);
    for (float z : {-0.04f, 0.035f})
        b.Box({0, 0, z}, {0.106f, 0.038f, 0.014f}, 0.002f);
    auto& detonator = model->Root().Add("Detonator", {0.012f, 0.022f, -0.01f});
    auto& d = detonator.shapes;
    d.SetColor(kBlack);
    d.Box({0, 0.008f, 0}, {0.04f, 0.016f, 0.03f}, 0.003f);
    d.SetColor(kAluminium);
    d.PushTransform(MeshBuilder::Pose({-0.03f, 0.006f, 0}, {0, 0, 90}));
    d.Cylinder(0.004f, 0.03f, 8); // the cap pushed into the putty
    d.PopTransform();
    d.SetColor(kRed);
    d.Box({0.01f, 0.017f, 0.006f}, {0.006f, 0.003f, 0.006f}, 0.001f); // its lamp
    d.SetColor(kSteel);
    d.PushTransform(MeshBuilder::Pose({0.015f, 0.04f, -0.008f}, {0, 0, -12}));
    d.Cylinder(0.0015f, 0.05f, 6); // the receiver's aerial
    d.PopTransform();
    model->Finish({.distance = 0.03f});
    return model;
}

std::shared_ptr<Model> MakeClaymoreModel()
{
    auto model = std::make_shared<Model>("ClaymoreMine");
    model->material = Painted("Claymore");
    auto& body = model->Root().Add("Body", {0, 0.06f, 0});
    auto& b = body.shapes;
    // The curved case seen from above: convex to the front, concave behind.
    std::vector<glm::vec2> plan;
    const int n = 8;
    for (int i = 0; i <= n; ++i)
    {
        const float t = static_cast<float>(i) / n * 2 - 1;
        plan.push_back({t * 0.11f, 0.018f + 0.022f * (1 - t * t)});
    }
    for (int i = n; i >= 0; --i)
    {
        const float t = static_cast<float>(i) / n * 2 - 1;
        plan.push_back({t * 0.11f, -0.018f + 0.02f * (1 - t * t)});
    }
    // The turn below takes the outline's -Y forward: flip the plan so that its convex side leads,
    // keeping its winding.
    for (glm::vec2& p : plan)
        p.y = -p.y;
    std::reverse(plan.begin(), plan.end());
    b.SetColor(kOlive);
    // The outline lies in XY; a turn of -90 degrees about X stands its depth up (+Y) and takes
    // its -Y to the mine's forward (+Z).
    b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {-90, 0, 0}));
    b.Extrude(Outline{plan, {}}, 0.08f, 0.004f);
    b.PopTransform();
    b.SetColor(kOliveDark);
    b.Box({0, 0.042f, 0.008f}, {0.03f, 0.006f, 0.012f}, 0.001f); // the peep sight
    for (float x : {-0.05f, 0.05f})
        b.PushTransform(MeshBuilder::Pose({x, 0.044f, 0.002f})), b.Cylinder(0.006f, 0.01f, 8),
            b.PopTransform();
    // Two pairs of scissor legs splayed under the case.
    auto& legs = model->Root().Add("Legs");
    legs.shapes.SetColor(kSteel);
    for (float x : {-0.075f, 0.075f})
        for (float lean : {-25.0f, 25.0f})
        {
            legs.shapes.PushTransform(MeshBuilder::Pose({x, 0.035f, 0.0f}, {lean, 0, 0}));
            legs.shapes.Box({0, 0, 0}, {0.004f, 0.07f, 0.004f});
            legs.shapes.PopTransform();
        }
    auto& lamp = model->Root().Add("Lamp", {0.035f, 0.105f, -0.004f});
    auto lampMaterial = Material::Make("ClaymoreLamp", Color::White());
    lampMaterial->unlit = true;
    lamp.material = lampMaterial;
    lamp.castShadows = false;
    lamp.shapes.SetColor(Color::Rgb(0xFF3A20));
    lamp.shapes.Sphere(0.006f, 8, 5);
    model->Finish({.distance = 0.03f});
    return model;
}
