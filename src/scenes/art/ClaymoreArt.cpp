#include "scenes/art/ClipMaker.h"
#include "scenes/art/EquipmentParts.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/PistolKit.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

using namespace engine;

// The claymore: the curved olive case held by its ends in both hands, its convex face away,
// the slit sight and the two detonator wells on top (a cap and its firing wire in one) and two
// pairs of scissor legs folded under it. Setting it down swings the legs open and lowers it
// ahead; both hands then go down empty until the next mine is taken up.
namespace
{
const Color kOlive = Color::Rgb(0x56603A);
const Color kOliveDark = Color::Rgb(0x3A4228);
const Color kOliveLight = Color::Rgb(0x6B7548);
const Color kSteel = Color::Rgb(0x6E747A);
const Color kBlack = Color::Rgb(0x202224);
const Color kWire = Color::Rgb(0x3B4A2C);
const Color kStencil = Color::Rgb(0x9A9472);

constexpr float kHalfWidth = 0.11f;
constexpr float kHeight = 0.083f;
// The case's curve: how far the middle stands forward of the ends, front and back.
constexpr float kBow = 0.022f;
constexpr float kThick = 0.036f;
// The legs' hinges under the case, and how far each pair swings in to lie along its bottom.
constexpr float kLegX = 0.075f;
constexpr float kFolded = 88;

/// The depth (z) of the case's front (or back) face at `x` across it.
float Face(float x, bool front)
{
    const float s = x / kHalfWidth;
    return (front ? kThick * 0.5f : -kThick * 0.5f) + kBow * (1 - s * s);
}

void Case(ModelPart& charge)
{
    MeshBuilder& b = charge.shapes;
    // The curved case seen from above, extruded upwards.
    std::vector<glm::vec2> plan;
    const int n = 12;
    for (int i = 0; i <= n; ++i)
    {
        const float x = (static_cast<float>(i) / n * 2 - 1) * kHalfWidth;
        plan.push_back({x, Face(x, true)});
    }
    for (int i = n; i >= 0; --i)
    {
        const float x = (static_cast<float>(i) / n * 2 - 1) * kHalfWidth;
        plan.push_back({x, Face(x, false)});
    }
    b.SetColor(kOlive);
    b.PushTransform(MeshBuilder::Pose({0, kHeight * 0.5f, 0}, {90, 0, 0}));
    b.Extrude(Outline{plan, {}}, kHeight, 0.004f);
    b.PopTransform();
    // The moulded rim round the back face and its stencilled lines.
    b.SetColor(kOliveDark);
    for (int i = 0; i < n; ++i)
    {
        const float x0 = (static_cast<float>(i) / n * 2 - 1) * kHalfWidth;
        const float x1 = (static_cast<float>(i + 1) / n * 2 - 1) * kHalfWidth;
        const float x = (x0 + x1) * 0.5f, z = Face(x, false) - 0.0012f;
        const float turn = glm::degrees(std::atan2(Face(x1, false) - Face(x0, false), x1 - x0));
        for (float y : {0.006f, kHeight - 0.006f})
        {
            b.PushTransform(MeshBuilder::Pose({x, y, z}, {0, -turn, 0}));
            b.Box({0, 0, 0}, {x1 - x0 + 0.0005f, 0.004f, 0.003f}, 0);
            b.PopTransform();
        }
        if (i >= 2 && i < n - 2)
        {
            b.SetColor(kStencil);
            for (int line = 0; line < 3; ++line)
            {
                if ((i + line) % 5 == 0)
                    continue; // the gaps between the words
                const float y = kHeight * 0.62f - 0.011f * static_cast<float>(line);
                b.PushTransform(MeshBuilder::Pose({x, y, z - 0.0003f}, {0, -turn, 0}));
                b.Box({0, 0, 0}, {(x1 - x0) * 0.8f, line == 0 ? 0.006f : 0.0035f, 0.0006f}, 0);
                b.PopTransform();
            }
            b.SetColor(kOliveDark);
        }
    }
    // The slit sight in the middle of the top, and the two detonator wells.
    b.SetColor(kOliveDark);
    b.Box({0, kHeight + 0.004f, Face(0, false) + kThick * 0.5f}, {0.028f, 0.008f, 0.012f}, 0.0015f);
    b.SetColor(kBlack);
    b.Box({0, kHeight + 0.0082f, Face(0, false) + kThick * 0.5f}, {0.0016f, 0.0008f, 0.0125f}, 0);
    for (float x : {-0.05f, 0.05f})
    {
        b.SetColor(kOliveLight);
        b.PushTransform(MeshBuilder::Pose({x, kHeight + 0.005f, Face(x, false) + kThick * 0.5f}));
        b.Cylinder(0.0075f, 0.01f, 12);
        b.PopTransform();
    }
    // The right well is fitted: the cap's plug and the firing wire trailing down behind.
    const glm::vec3 well{0.05f, kHeight + 0.012f, Face(0.05f, false) + kThick * 0.5f};
    b.SetColor(kBlack);
    b.PushTransform(MeshBuilder::Pose(well));
    b.Cylinder(0.0058f, 0.008f, 10);
    b.PopTransform();
    b.SetColor(kWire);
    const std::vector<glm::vec3> wire = {
        well + glm::vec3(0, 0.004f, 0), well + glm::vec3(0.004f, 0.018f, -0.01f),
        well + glm::vec3(0.012f, 0.012f, -0.035f), well + glm::vec3(0.02f, -0.03f, -0.06f),
        well + glm::vec3(0.028f, -0.1f, -0.068f)};
    AddWire(b, wire, 0.0016f);
}

/// A pair of scissor legs hinged under the case at `x`, folded in against its bottom.
void Legs(ModelPart& charge, const std::string& name, float x)
{
    const float fold = x > 0 ? -kFolded : kFolded;
    ModelPart& legs = charge.Add(name, {x, 0.002f, Face(x, false) + kThick * 0.5f}, {0, 0, fold});
    legs.creaseDegrees = 35;
    MeshBuilder& l = legs.shapes;
    l.SetColor(kSteel);
    for (float lean : {-22.0f, 22.0f})
    {
        l.PushTransform(MeshBuilder::Pose({0, 0, 0}, {lean, 0, 0}));
        l.Box({0, -0.034f, 0}, {0.0045f, 0.068f, 0.0045f}, 0.0008f);
        l.Box({0, -0.068f, 0}, {0.007f, 0.003f, 0.007f}, 0.001f); // the foot's point
        l.PopTransform();
    }
    l.SetColor(kOliveDark);
    l.Box({0, -0.002f, 0}, {0.012f, 0.006f, 0.01f}, 0.0015f); // the hinge block
}

void Build(ModelPart& weapon)
{
    ModelPart& charge = weapon.Add("Charge");
    charge.creaseDegrees = 35;
    charge.material = MatteCaseMaterial("ClaymoreCase");
    Case(charge);
    Legs(charge, "LegsLeft", -kLegX);
    Legs(charge, "LegsRight", kLegX);
}

void Hands(ModelPart& pivot)
{
    // A hand round each end of the case, the thumbs on its back face.
    for (bool left : {false, true})
    {
        const float side = left ? -1.0f : 1.0f;
        GripHand grip;
        grip.left = left;
        grip.frame =
            AxisFrame({side * (kHalfWidth + 0.004f), kHeight * 0.45f, Face(kHalfWidth, false) + 0.018f},
                      {0, 1, 0}, {0, 0, 1});
        grip.handleRadius = kThick * 0.5f + 0.003f;
        grip.wrap = 0.42f;
        grip.thumbWrap = 0.34f;
        AddArm(pivot, left ? "LeftArm" : "RightArm", grip, {side * 0.2f, -0.22f, -0.26f},
               PistolKit::GloveMaterial());
    }
}

ChargeMotion Motion()
{
    ChargeMotion m;
    m.carriers = {"Weapon", "RightArm", "LeftArm"};
    m.down = -0.42f;
    // Pushed out and down, the legs swinging open on the way; let go near the ground.
    m.releaseLength = 0.6f;
    m.releaseAt = 0.2f;
    m.release = [](ClipMaker& c)
    {
        for (const char* part : {"Weapon", "RightArm", "LeftArm"})
        {
            c.Move(part, 'y', {{0, 0}, {0.2f, -0.12f}, {0.32f, -0.2f}, {0.5f, -0.42f}, {0.6f, -0.42f}});
            c.Move(part, 'z', {{0, 0}, {0.2f, 0.12f}, {0.32f, 0.08f}, {0.5f, 0}});
            c.Turn(part, 'x', {{0, 0}, {0.2f, 18}, {0.32f, 10}, {0.5f, 20}, {0.6f, 20}});
        }
        for (const auto& [legs, open] :
             {std::pair{"Weapon/Charge/LegsLeft", -kFolded}, std::pair{"Weapon/Charge/LegsRight", kFolded}})
            c.Turn(legs, 'z', {{0, 0}, {0.04f, 0}, {0.16f, open * 1.04f}, {0.2f, open}, {0.6f, open}});
    };
    m.reloadLength = 0.8f;
    m.runPlace = {0.02f, -0.05f, -0.04f};
    m.runTurn = {20, -10, 8};
    return m;
}

} // namespace

WeaponArtEntry ClaymoreArt()
{
    WeaponArtEntry e = ChargeArtEntry("Claymore", Build, Hands, Motion, {0.01f, -0.15f, 0.43f}, {24, 0, 0});
    e.sounds = {{"fireSounds", {"claymore_place"}},
                {"dryFireSound", {"charge_dry"}},
                {"maginSound", {"claymore_ready"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}
