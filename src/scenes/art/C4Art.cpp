#include "scenes/art/ClipMaker.h"
#include "scenes/art/EquipmentParts.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/PistolKit.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/animation/AnimationClip.h"
#include "platform/models/Model.h"
#include "platform/render/Material.h"

using namespace engine;

// The C4: a charge of two taped blocks with its radio receiver and the cap pushed into the
// putty, held upright by its edge in the right hand, and the remote in the left. The throw is an
// underarm lob; the right hand then goes down empty until the next charge is taken up. The
// remote's thumb lifts its guard and presses.
namespace
{
const Color kOlive = Color::Rgb(0x56603A);
const Color kOliveDark = Color::Rgb(0x3E4629);
const Color kPutty = Color::Rgb(0xD9D2B8);
const Color kTape = Color::Rgb(0x2A2C2E);
const Color kLabel = Color::Rgb(0xC9C09A);
const Color kBlack = Color::Rgb(0x1E2022);
const Color kSteel = Color::Rgb(0x6E747A);
const Color kAluminium = Color::Rgb(0xA8ADB2);
const Color kRed = Color::Rgb(0xD8321E);
const Color kGreen = Color::Rgb(0x4FBF4A);
const Color kYellow = Color::Rgb(0xD8B23A);

// The charge in the weapon's space: its broad face to the eye (-Z), its long side upright.
constexpr float kWidth = 0.1f;
constexpr float kHeight = 0.13f;
constexpr float kThick = 0.034f;
// Where the remote sits in the left hand, from the charge.
const glm::vec3 kRemote{-0.25f, 0.005f, 0.03f};

std::shared_ptr<Material> LampMaterial(const char* name)
{
    auto m = Material::Make(name, Color::White());
    m->unlit = true;
    return m;
}

void Charge(ModelPart& weapon)
{
    ModelPart& charge = weapon.Add("Charge");
    charge.creaseDegrees = 32;
    charge.material = MatteCaseMaterial("C4Wrap");
    MeshBuilder& b = charge.shapes;
    const float w = kWidth * 0.5f, h = kHeight * 0.5f, t = kThick * 0.5f;
    // The two blocks in their olive wrap, side by side.
    b.SetColor(kOlive);
    for (float x : {-w * 0.5f, w * 0.5f})
        b.Box({x, 0, 0}, {w - 0.001f, kHeight, kThick}, 0.005f);
    b.SetColor(kPutty);
    b.Box({0, h + 0.001f, 0}, {kWidth - 0.008f, 0.004f, kThick - 0.008f}, 0.0015f);
    // The printed labels and the tape round both.
    b.SetColor(kLabel);
    for (float x : {-w * 0.5f, w * 0.5f})
        b.Box({x, 0.005f, -t - 0.0004f}, {w - 0.012f, 0.05f, 0.001f}, 0);
    b.SetColor(kOliveDark);
    for (float x : {-w * 0.5f, w * 0.5f})
        for (int line = 0; line < 4; ++line)
            b.Box({x - 0.004f * static_cast<float>(line % 2), 0.022f - 0.011f * static_cast<float>(line),
                   -t - 0.0009f},
                  {w - 0.022f - 0.006f * static_cast<float>(line % 2), 0.0035f, 0.0005f}, 0);
    b.SetColor(kTape);
    for (float y : {-h + 0.022f, h - 0.03f})
        b.Box({0, y, 0}, {kWidth + 0.003f, 0.016f, kThick + 0.003f}, 0.002f);

    // The receiver taped onto the face, its lamp, switch and aerial.
    b.SetColor(kBlack);
    b.Box({0.012f, h - 0.03f, -t - 0.008f}, {0.042f, 0.03f, 0.014f}, 0.003f);
    b.SetColor(kSteel);
    b.Box({0.024f, h - 0.022f, -t - 0.0155f}, {0.006f, 0.006f, 0.002f}, 0.0008f);
    b.PushTransform(MeshBuilder::Pose({0.028f, h - 0.012f + 0.04f, -t - 0.008f}));
    b.Cylinder(0.0014f, 0.08f, 6);
    b.PopTransform();
    b.SetColor(kBlack);
    b.PushTransform(MeshBuilder::Pose({0.028f, h + 0.069f, -t - 0.008f}));
    b.Sphere(0.0025f, 6, 4);
    b.PopTransform();
    // The blasting cap in the putty and its two wires from the receiver.
    b.SetColor(kAluminium);
    b.PushTransform(MeshBuilder::Pose({-0.02f, h + 0.012f, 0}));
    b.Cylinder(0.0038f, 0.026f, 10);
    b.PopTransform();
    const glm::vec3 from{-0.004f, h - 0.02f, -t - 0.015f};
    const glm::vec3 to{-0.02f, h + 0.024f, 0};
    b.SetColor(kRed);
    AddWire(b, {from, from + glm::vec3(-0.008f, 0.016f, -0.004f), {-0.024f, h + 0.03f, -0.012f}, to},
            0.0013f);
    b.SetColor(kYellow);
    AddWire(b,
            {from + glm::vec3(0.003f, 0, 0),
             from + glm::vec3(-0.003f, 0.02f, -0.002f),
             {-0.016f, h + 0.034f, -0.008f},
             to + glm::vec3(0.002f, 0, 0)},
            0.0013f);

    ModelPart& lamp = charge.Add("Lamp", {0.0f, h - 0.022f, -t - 0.0155f});
    lamp.material = LampMaterial("C4Lamp");
    lamp.castShadows = false;
    lamp.shapes.SetColor(kRed);
    lamp.shapes.Sphere(0.0028f, 8, 5);
}

/// The remote with its aerial, the hinged guard over the firing button and its lamp, in the
/// left hand.
void Remote(ModelPart& left)
{
    ModelPart& remote = left.Add("Remote", kRemote);
    remote.creaseDegrees = 30;
    MeshBuilder& r = remote.shapes;
    r.SetColor(kOliveDark);
    r.Box({0, 0, 0}, {0.044f, 0.1f, 0.026f}, 0.006f);
    r.SetColor(kBlack);
    r.Box({0, 0.055f, 0}, {0.036f, 0.012f, 0.022f}, 0.003f);      // the head that carries the button
    r.Box({0, -0.02f, -0.0135f}, {0.03f, 0.04f, 0.002f}, 0.001f); // the rubber panel
    for (int i = 0; i < 3; ++i)                                   // its switches
    {
        r.SetColor(i == 0 ? kYellow : kSteel);
        r.Box({-0.008f + 0.008f * static_cast<float>(i), -0.03f, -0.0152f}, {0.005f, 0.009f, 0.003f}, 0.001f);
    }
    r.SetColor(kSteel);
    r.PushTransform(MeshBuilder::Pose({-0.014f, 0.1f, 0.004f}, {0, 0, 6}));
    r.Cylinder(0.002f, 0.08f, 6);
    r.PopTransform();
    r.SetColor(kBlack);
    r.PushTransform(MeshBuilder::Pose({-0.014f, 0.066f, 0.004f}));
    r.Cylinder(0.0045f, 0.014f, 10);
    r.PopTransform();
    ModelPart& button = remote.Add("Button", {0.004f, 0.063f, -0.002f});
    button.shapes.SetColor(kRed);
    button.shapes.Cylinder(0.0065f, 0.006f, 14);
    ModelPart& guard = remote.Add("Guard", {0.004f, 0.0625f, 0.011f});
    guard.shapes.SetColor(kRed);
    guard.shapes.Box({0, 0.0045f, -0.011f}, {0.018f, 0.002f, 0.02f}, 0.0008f);
    guard.shapes.Box({0, 0.002f, -0.0205f}, {0.018f, 0.006f, 0.002f}, 0.0008f);
    // The lamps on its face: green while it stands ready, red, shown only by the press, as it
    // fires.
    ModelPart& lamp = remote.Add("Lamp", {0.012f, 0.035f, -0.0135f});
    lamp.material = LampMaterial("RemoteLamp");
    lamp.castShadows = false;
    lamp.shapes.SetColor(kGreen);
    lamp.shapes.Sphere(0.0025f, 8, 5);
    ModelPart& fired = remote.Add("Fired", {-0.01f, 0.035f, -0.0135f});
    fired.material = lamp.material;
    fired.castShadows = false;
    fired.scale = glm::vec3(0);
    fired.shapes.SetColor(kRed);
    fired.shapes.Sphere(0.0034f, 8, 5);
}

void Build(ModelPart& weapon)
{
    Charge(weapon);
}

void Hands(ModelPart& pivot)
{
    // The right hand holds the charge by its right edge, the thumb on its face.
    GripHand grip;
    grip.frame = AxisFrame({kWidth * 0.5f + 0.004f, -0.01f, 0}, {0, 1, 0}, {-1, 0, 0});
    grip.handleRadius = kThick * 0.5f + 0.003f;
    grip.wrap = 0.42f;
    grip.thumbWrap = 0.36f;
    ModelPart& right = AddArm(pivot, "RightArm", grip, {0.14f, -0.26f, -0.24f}, PistolKit::GloveMaterial());

    GripHand hold;
    hold.left = true;
    hold.frame = AxisFrame(kRemote + glm::vec3(0, -0.008f, 0), {0, 1, 0}, {0, 0, 1});
    hold.handleRadius = 0.018f;
    hold.wrap = 0.5f;
    hold.thumbWrap = 0.25f;
    Remote(AddArm(pivot, "LeftArm", hold, kRemote + glm::vec3(-0.08f, -0.24f, -0.22f), right.material));
}

ChargeMotion Motion()
{
    ChargeMotion m;
    m.carriers = {"Weapon", "RightArm"};
    m.down = -0.38f;
    m.fireEmpty = true;
    // An underarm lob: the charge drawn back low, swung forward and let go as it rises.
    m.releaseLength = 0.6f;
    m.releaseAt = 0.16f;
    m.release = [](ClipMaker& c)
    {
        for (const char* part : {"Weapon", "RightArm"})
        {
            c.Move(part, 'y',
                   {{0, 0}, {0.08f, -0.05f}, {0.16f, 0.02f}, {0.3f, -0.1f}, {0.45f, -0.38f}, {0.6f, -0.38f}});
            c.Move(part, 'z', {{0, 0}, {0.08f, -0.04f}, {0.16f, 0.1f}, {0.3f, 0.06f}, {0.45f, 0}});
            c.Move(part, 'x', {{0, 0}, {0.08f, 0.01f}, {0.16f, -0.03f}, {0.45f, 0}});
            c.Turn(part, 'x', {{0, 0}, {0.08f, 25}, {0.16f, -35}, {0.3f, -10}, {0.45f, 30}, {0.6f, 30}});
        }
        c.Move("LeftArm", 'y', {{0, 0}, {0.16f, -0.01f}, {0.4f, 0}});
    };
    // The remote comes up, the guard flips open, the button goes down and the red lamp lights.
    m.detonateLength = 0.45f;
    m.detonate = [](ClipMaker& c)
    {
        c.Move("LeftArm", 'y', {{0, 0}, {0.06f, 0.035f}, {0.3f, 0.035f}, {0.45f, 0}});
        c.Move("LeftArm", 'x', {{0, 0}, {0.06f, 0.04f}, {0.3f, 0.04f}, {0.45f, 0}});
        c.Turn("LeftArm", 'x', {{0, 0}, {0.06f, -22}, {0.3f, -22}, {0.45f, 0}});
        c.Turn("LeftArm/Remote/Guard", 'x', {{0, 0}, {0.03f, -110}, {0.32f, -110}, {0.42f, 0}});
        c.Move("LeftArm/Remote/Button", 'y',
               {{0, 0}, {0.05f, 0}, {0.07f, -0.0015f}, {0.2f, -0.0015f}, {0.24f, 0}});
        c.Event(0.07f, "OnBoltPulled");
    };
    m.detonateMore = [](AnimationClip& clip)
    { clip.AddCurve("Pivot/LeftArm/Remote/Fired/localScale", ShownBetween(0.07f, 0.4f, clip.Length())); };
    return m;
}

} // namespace

WeaponArtEntry C4Art()
{
    WeaponArtEntry e = ChargeArtEntry("C4", Build, Hands, Motion, {0.14f, -0.125f, 0.38f}, {-6, -16, 4});
    e.restAfter.push_back({"FireEmpty", "IdleEmpty"});
    e.sounds = {{"fireSounds", {"c4_throw"}},
                {"dryFireSound", {"charge_dry"}},
                {"maginSound", {"c4_ready"}},
                {"boltSound", {"c4_detonator"}},
                {"drawSound", {"weapon_draw"}}};
    return e;
}
