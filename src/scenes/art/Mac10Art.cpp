#include "scenes/art/GunSounds.h"
#include "scenes/art/HandArt.h"
#include "scenes/art/PistolParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightPose.h"
#include "scenes/art/SmgKit.h"
#include "scenes/art/WeaponArtRegistry.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace PistolKit;

namespace
{
// A wide box of a receiver with the magazine in the pistol grip, a stubby threaded barrel, the
// cocking knob riding in a slot along the top and a wire stock folded along the sides.
constexpr float kTop = 0.021f;
constexpr float kSightY = 0.034f;
const Grip kGrip{{0, -0.032f, -0.03f}, {0, -0.13f, -0.044f}};

const Color kGrey = Color::Rgb(0x33363B);

void Build(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 18;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kGrey);
    Extruded(b,
             {{-0.13f, 0.016f},
              {-0.126f, kTop},
              {0.098f, kTop},
              {0.102f, 0.016f},
              {0.102f, -0.032f},
              {-0.13f, -0.032f}},
             0.046f, 0.002f);
    b.SetColor(kHole);
    b.Box({0, kTop + 0.0002f, -0.02f}, {0.005f, 0.001f, 0.16f}, 0); // the cocking knob's slot
    b.Box({0.0232f, 0.004f, 0.03f}, {0.0015f, 0.012f, 0.03f}, 0);   // ejection port
    for (int i = 0; i < 5; ++i)                                     // rivets down the sides
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0232f, -0.026f, -0.11f + 0.05f * static_cast<float>(i)},
                  {0.0012f, 0.003f, 0.003f}, 0);
    // The sights: an aperture at the back, a post between protecting ears at the front.
    b.SetColor(kGrey);
    for (float side : {-1.0f, 1.0f})
    {
        b.Box({side * 0.006f, (kTop + kSightY + 0.004f) * 0.5f, -0.118f},
              {0.004f, kSightY + 0.004f - kTop, 0.008f}, 0.0005f);
        b.Box({side * 0.008f, (kTop + kSightY + 0.004f) * 0.5f, 0.09f},
              {0.003f, kSightY + 0.004f - kTop, 0.008f}, 0.0005f);
    }
    b.SetColor(kBlack);
    b.Box({0, (kTop + kSightY) * 0.5f, 0.09f}, {0.0025f, kSightY - kTop, 0.003f}, 0);
    b.Box({0, kSightY - 0.0045f, -0.118f}, {0.008f, 0.003f, 0.004f}, 0);
    // The stubby threaded barrel.
    b.SetColor(kSteel);
    Rod(b, {0, 0}, 0.0095f, 0.1f, 0.14f, 12);
    for (int i = 0; i < 6; ++i)
        Rod(b, {0, 0}, 0.0102f, 0.112f + 0.005f * static_cast<float>(i),
            0.114f + 0.005f * static_cast<float>(i), 12);
    BoreMouth(b, {0, 0}, 0.0048f, 0.1402f);
    // The lower: the grip round the magazine, the trigger guard ahead of it, the strap loop.
    b.SetColor(kGrey);
    Extruded(b,
             {{-0.06f, -0.03f},
              {0.055f, -0.03f},
              {0.055f, -0.038f},
              {0.048f, -0.042f},
              {0.046f, -0.064f},
              {0.04f, -0.07f},
              {0.0f, -0.07f},
              {-0.012f, -0.066f},
              {-0.016f, -0.13f},
              {-0.02f, -0.136f},
              {-0.066f, -0.136f},
              {-0.068f, -0.13f},
              {-0.058f, -0.04f}},
             0.034f, 0.003f, 0,
             {{{0.04f, -0.036f},
               {0.04f, -0.062f},
               {0.034f, -0.065f},
               {0.0f, -0.065f},
               {-0.01f, -0.061f},
               {-0.01f, -0.036f}}});
    b.SetColor(kPolymer);
    for (float side : {-1.0f, 1.0f}) // grip panels
        b.Box({side * 0.0172f, -0.09f, -0.038f}, {0.0015f, 0.07f, 0.034f}, 0.0008f);
    b.SetColor(kSteel);
    Extruded(b, {{0.08f, -0.032f}, {0.1f, -0.032f}, {0.1f, -0.042f}, {0.09f, -0.046f}, {0.08f, -0.042f}},
             0.012f, 0.001f, 0, {Outline::Rectangle({0.085f, -0.041f}, {0.095f, -0.035f})});
    // The wire stock, folded along the sides.
    for (float side : {-1.0f, 1.0f})
    {
        b.PushTransform(MeshBuilder::Pose({side * 0.026f, -0.01f, 0}));
        Rod(b, {0, 0}, 0.0035f, -0.14f, 0.07f, 8);
        b.PopTransform();
    }
    b.Box({0, -0.01f, -0.142f}, {0.056f, 0.012f, 0.008f}, 0.002f);

    ModelPart& knob = weapon.Add("Bolt", {0, kTop, 0.05f});
    knob.shapes.SetColor(kSteel);
    knob.shapes.Box({0, 0.003f, 0}, {0.004f, 0.006f, 0.006f}, 0.001f);
    knob.shapes.PushTransform(MeshBuilder::Pose({0, 0.009f, 0}));
    knob.shapes.Cylinder(0.0065f, 0.006f, 10);
    knob.shapes.PopTransform();

    GripMagazine(weapon, "Magazine", kGrip, {0.024f, 0.036f}, 0.07f, kBlack, kSteel);
    Trigger(weapon, {0, -0.034f, 0.018f}, 0.022f, kSteel);

    // The long fat suppressor.
    ModelPart& silencer = weapon.Add("Silencer", {0, 0, 0.14f});
    silencer.creaseDegrees = 40;
    silencer.shapes.SetColor(Color::Rgb(0x2A2C2F));
    Tube(silencer.shapes, {0, 0},
         {{0, -0.028f}, {0.011f, -0.028f}, {0.024f, -0.02f}, {0.024f, 0.25f}, {0.021f, 0.26f}, {0, 0.26f}},
         20);
    silencer.shapes.SetColor(kBlack);
    for (int i = 0; i < 3; ++i)
        Rod(silencer.shapes, {0, 0}, 0.0245f, 0.03f + 0.09f * static_cast<float>(i),
            0.036f + 0.09f * static_cast<float>(i), 20);
    BoreMouth(silencer.shapes, {0, 0}, 0.005f, 0.2602f);

    // The foregrip (the grip upgrade), under the receiver's front.
    ModelPart& foregrip = weapon.Add("Grip", {0, -0.032f, 0.06f});
    foregrip.creaseDegrees = 35;
    foregrip.shapes.SetColor(kBlack);
    foregrip.shapes.Box({0, -0.004f, 0}, {0.024f, 0.008f, 0.036f}, 0.002f);
    foregrip.shapes.SetColor(kPolymer);
    foregrip.shapes.PushTransform(MeshBuilder::Pose({0, -0.045f, 0}, {-6, 0, 0}));
    std::vector<glm::vec2> profile = {{0, -0.04f}, {0.016f, -0.04f}};
    for (int i = 0; i < 5; ++i)
        profile.push_back({i % 2 == 0 ? 0.0145f : 0.0155f, -0.03f + 0.014f * static_cast<float>(i)});
    profile.push_back({0.014f, 0.04f});
    profile.push_back({0, 0.04f});
    foregrip.shapes.Lathe(profile, 12);
    foregrip.shapes.PopTransform();

    weapon.Add("Muzzle", {0, 0, 0.141f});
    weapon.Add("CaseSpawnPoint", {0.026f, 0.006f, 0.03f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.019f;
    h.indexY = -0.046f;
    // The support hand cups the receiver's front by its strap loop, the palm under it and the
    // fingers closed up round its side: a handle as wide as the receiver.
    h.support = AxisFrame({0, -0.022f, 0.072f}, {0, 0, 1}, {1, 0, 0});
    h.supportRadius = 0.03f;
    h.wrap = 0.37f;
    h.thumbWrap = 0.14f;
    h.leftElbow = {-0.26f, -0.3f, -0.12f};
    SmgKit::AddHands(pivot, h);
    SmgKit::AddForegripHand(*pivot.Find("Grip"), {0, -0.085f, 0.004f}, {0, -0.01f, 0.0f}, 0.016f,
                            {-0.26f, -0.27f, -0.29f});
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SmgKit::Motion m;
    m.magazines = {"Weapon/Magazine"};
    m.magOut = -kGrip.Up();
    m.bolt = "Weapon/Bolt";
    m.boltTravel = 0.06f;
    m.handle = "Weapon/Bolt";
    m.handleTravel = 0.1f;
    m.handleReach = {0.0f, 0.07f, -0.03f};
    m.fireLength = 0.045f;
    m.kick = 0.014f;
    m.climb = 3.2f;
    m.reloadLength = 1.9f;
    m.foregripHand = "Weapon/Grip/GripHand";
    return SmgKit::MagazineStates(pivot, m);
}
} // namespace

WeaponArtEntry Mac10Art()
{
    WeaponArtEntry e = GunArtEntry("Mac10", Build, Hands, States,
                                   SightPose({0.12f, -0.13f, 0.4f}, {1, -8, -3}, kSightY, -0.03f), 0.9f);
    e.upgradeParts = {"Grip", "Silencer"};
    e.partNames = {{"Suppressor", "Silencer"}};
    e.sounds = OwnGunSounds("mac10", "bolt", true);
    return e;
}
