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
// A bullpup: one rounded body with two thumb holes, the see-through magazine lying along the
// top, the sight housing over its front, the cases thrown out downwards.
constexpr float kBodyTop = 0.03f;
constexpr float kHousingTop = 0.07f;
constexpr float kSightY = 0.08f;
constexpr float kDotHeight = 0.021f;
const Grip kGrip{{0, -0.05f, -0.012f}, {0, -0.104f, -0.03f}};

const Color kOliveBody = Color::Rgb(0x3F4536);
const Color kSmoke = Color::Rgb(0x3C3A36);

void Build(ModelPart& weapon)
{
    ModelPart& body = weapon.Add("Body");
    body.creaseDegrees = 35;
    MeshBuilder& b = body.shapes;
    b.SetColor(kOliveBody);
    // The upper body, then the two loops below it: the front one for the left hand, the grip
    // with the thumb hole behind it for the right.
    Extruded(b,
             {{-0.3f, kBodyTop},
              {0.14f, kBodyTop},
              {0.17f, 0.02f},
              {0.17f, -0.02f},
              {0.145f, -0.03f},
              {0.062f, -0.046f},
              {0.02f, -0.046f},
              {-0.09f, -0.05f},
              {-0.12f, -0.05f},
              {-0.29f, -0.085f},
              {-0.302f, -0.075f}},
             0.05f, 0.008f);
    Extruded(
        b,
        {{0.145f, -0.028f},
         {0.145f, -0.07f},
         {0.135f, -0.1f},
         {0.1f, -0.11f},
         {0.07f, -0.1f},
         {0.062f, -0.044f}},
        0.044f, 0.007f, 0,
        {{{0.128f, -0.045f}, {0.124f, -0.084f}, {0.106f, -0.095f}, {0.088f, -0.087f}, {0.082f, -0.055f}}});
    Extruded(b,
             {{0.02f, -0.044f},
              {0.0f, -0.056f},
              {-0.012f, -0.1f},
              {-0.04f, -0.116f},
              {-0.075f, -0.11f},
              {-0.09f, -0.048f}},
             0.044f, 0.007f, 0,
             {{{-0.03f, -0.058f},
               {-0.044f, -0.094f},
               {-0.06f, -0.1f},
               {-0.072f, -0.094f},
               {-0.078f, -0.064f},
               {-0.068f, -0.058f}}});
    b.SetColor(kBlack);
    b.Box({0, -0.07f, -0.3f}, {0.048f, 0.09f, 0.008f}, 0.004f); // the butt pad
    b.Box({0, -0.032f, 0.03f}, {0.02f, 0.004f, 0.05f}, 0);      // the chute the cases leave by
    // The barrel and its flash hider.
    b.SetColor(kSteel);
    Rod(b, {0, 0}, 0.0085f, 0.16f, 0.205f, 12);
    b.SetColor(kBlack);
    Tube(b, {0, 0}, {{0, 0.205f}, {0.0115f, 0.205f}, {0.0115f, 0.235f}, {0, 0.235f}}, 10);
    BoreMouth(b, {0, 0}, 0.0045f, 0.2352f);
    // The sight housing over the magazine's front, with a notch and a post for quick aim.
    b.SetColor(kOliveBody);
    Extruded(b, {{-0.01f, kBodyTop}, {0.0f, kHousingTop}, {0.105f, kHousingTop}, {0.13f, kBodyTop}}, 0.03f,
             0.004f);
    b.SetColor(kBlack);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.005f, (kHousingTop + kSightY + 0.004f) * 0.5f, 0.01f},
              {0.005f, kSightY + 0.004f - kHousingTop, 0.006f}, 0.0005f);
    b.Box({0, (kHousingTop + kSightY) * 0.5f, 0.095f}, {0.0028f, kSightY - kHousingTop, 0.004f}, 0.0004f);

    // The magazine: a smoky box along the top, the rounds lying crosswise in it.
    ModelPart& mag = weapon.Add("Magazine", {0, kBodyTop, -0.07f});
    mag.creaseDegrees = 25;
    mag.shapes.SetColor(kSmoke);
    mag.shapes.Box({0, 0.015f, 0}, {0.044f, 0.03f, 0.3f}, 0.005f);
    mag.shapes.SetColor(Color::Rgb(0x8E7036));
    for (float side : {-1.0f, 1.0f})
        mag.shapes.Box({side * 0.0222f, 0.015f, -0.02f}, {0.0006f, 0.01f, 0.24f}, 0);
    mag.shapes.SetColor(kBlack);
    mag.shapes.Box({0, 0.015f, -0.151f}, {0.046f, 0.032f, 0.006f}, 0.002f);

    ModelPart& handle = weapon.Add("ChargingHandle", {-0.026f, -0.014f, 0.12f});
    handle.shapes.SetColor(kBlack);
    handle.shapes.Box({-0.004f, 0, 0}, {0.008f, 0.008f, 0.012f}, 0.002f);
    Trigger(weapon, {0, -0.044f, 0.02f}, 0.016f, kBlack);

    ModelPart& suppressor = weapon.Add("Suppressor", {0, 0, 0.235f});
    suppressor.creaseDegrees = 40;
    suppressor.shapes.SetColor(kBlack);
    Tube(suppressor.shapes, {0, 0},
         {{0, -0.03f}, {0.0125f, -0.03f}, {0.019f, -0.02f}, {0.019f, 0.15f}, {0.016f, 0.158f}, {0, 0.158f}},
         18);
    BoreMouth(suppressor.shapes, {0, 0}, 0.0045f, 0.1582f);

    RedDot(weapon, "HolographicSight", {0, kHousingTop, 0.05f}, kDotHeight, 0.05f);

    weapon.Add("Muzzle", {0, 0, 0.236f});
    // The cases drop out of the bottom.
    weapon.Add("CaseSpawnPoint", {0, -0.035f, 0.03f}, {0, 0, -90});
}

void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.015f;
    h.indexY = -0.048f;
    h.support = AxisFrame({0, -0.068f, 0.133f}, {0, 1, 0.1f}, {0, 0, 1});
    h.supportRadius = 0.013f;
    h.wrap = 0.55f;
    h.thumbWrap = 0.32f;
    h.rightElbow = {0.13f, -0.32f, -0.25f};
    h.leftElbow = {-0.24f, -0.32f, -0.05f};
    SmgKit::AddHands(pivot, h);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SmgKit::Motion m;
    m.magazines = {"Weapon/Magazine"};
    m.magOut = glm::normalize(glm::vec3(0, 1, -0.35f));
    m.magDrop = 0.35f;
    m.handToMag = {-0.02f, 0.06f, -0.09f}; // the hand comes over the top to the magazine
    m.handle = "Weapon/ChargingHandle";
    m.handleTravel = 0.06f;
    m.handleReach = {-0.02f, 0.05f, -0.01f};
    m.fireLength = 0.055f;
    m.kick = 0.01f;
    m.climb = 1.8f;
    m.reloadLength = 2.2f;
    return SmgKit::MagazineStates(pivot, m);
}
} // namespace

WeaponArtEntry P90Art()
{
    WeaponArtEntry e = GunArtEntry(
        "P90", Build, Hands, States,
        SightPose({0.12f, -0.165f, 0.44f}, {1, -8, -3}, kSightY, -0.03f, kHousingTop + kDotHeight, -0.04f),
        1.0f);
    e.upgradeParts = {"HolographicSight", "Suppressor"};
    e.partNames = {{"HologramSight", "HolographicSight"}};
    e.sounds = OwnGunSounds("p90", "bolt", true);
    return e;
}
