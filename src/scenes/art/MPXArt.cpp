/*
 * Models a carbine-style submachine gun with a choice of two barrels and an optional stock, and
 * supplies its hands, motion and registry entry. Build calls Barrel twice, and each call produces
 * a complete handguard, barrel and front sight, so exchanging the part exchanges all three. The
 * long barrel carries its own muzzle marker, which MPXArt ties to a separate flash. The sights
 * take their heights from kRailTop and kSightY, and kSightY also sets the aim, so those constants
 * should be changed rather than single shapes.
 */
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
// A flat-topped carbine-style receiver with a slotted handguard, flip-up sights on the rail and
// the charging handle at the back; the long barrel comes with a longer handguard.
constexpr float kRailTop = 0.032f;
// The front post's tip and the floor of the rear notch both end at this height.
constexpr float kSightY = 0.055f;
const Grip kGrip{{0, -0.035f, -0.05f}, {0, -0.12f, -0.072f}};
constexpr glm::vec3 kWell{0, -0.026f, 0.03f};

const Color kAnodised = Color::Rgb(0x2A2D31);
const Color kCoyote = Color::Rgb(0x6E5E45);

// Leaves the builder's colour set to black, so shapes added after a call need their own SetColor.
void FrontSight(MeshBuilder& b, float z)
{
    b.SetColor(kBlack);
    b.Box({0, kRailTop + 0.006f, z}, {0.014f, 0.012f, 0.014f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        b.Box({side * 0.006f, (kRailTop + kSightY + 0.004f) * 0.5f, z},
              {0.003f, kSightY + 0.004f - kRailTop, 0.008f}, 0.0005f);
    // Raised by 0.003 and shortened by 0.006, the post keeps its tip at 0.055 while its foot moves
    // up to 0.038, inside the base block that ends at 0.044. The ears rise 0.004 higher than the
    // tip.
    b.Box({0, (kRailTop + kSightY) * 0.5f + 0.003f, z}, {0.0025f, kSightY - kRailTop - 0.006f, 0.003f}, 0);
}

/// The handguard to `guardEnd` and the barrel to `muzzle`, with the front sight at the guard's end.
ModelPart& Barrel(ModelPart& weapon, const std::string& name, float guardEnd, float muzzle)
{
    // The name must be unique within the weapon, since the entry picks barrels by it. The guard
    // must end past 0.08 to get slots, and more than 0.03 short of the muzzle to leave room for
    // the flash hider.
    ModelPart& barrel = weapon.Add(name);
    barrel.creaseDegrees = 25;
    MeshBuilder& b = barrel.shapes;
    b.SetColor(kAnodised);
    Outline guard;
    guard.outer = Outline::RoundedRectangle({-0.0175f, -0.024f}, {0.0175f, kRailTop - 0.004f}, 0.008f, 2);
    // Extrusion is centred on the origin, so the middle of the span is used: for an end at 0.14
    // the centre is 0.1 and the depth 0.08, covering 0.06 to 0.14. The receiver's upper ends at
    // 0.062, so the two overlap.
    b.PushTransform(MeshBuilder::Pose({0, 0, (0.06f + guardEnd) * 0.5f}));
    b.Extrude(guard, guardEnd - 0.06f, 0.002f);
    b.PopTransform();
    b.SetColor(kBlack);
    // The cast drops any part slot. The short guard gives 0.06 / 0.03, so 2 slots; the long one
    // gives 0.16 / 0.03, about 5.3, so 5, the last ending at 0.21, well inside the guard's 0.24.
    const int slots = static_cast<int>((guardEnd - 0.08f) / 0.03f);
    for (int i = 0; i < slots; ++i) // slots for accessories down the sides and the rail's teeth
    {
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0176f, -0.004f, 0.08f + 0.03f * static_cast<float>(i)}, {0.0012f, 0.006f, 0.02f},
                  0);
    }
    // Starts one 0.01 step after the receiver's last tooth at 0.055, so the rail keeps its spacing
    // across the joint.
    for (float z = 0.065f; z < guardEnd - 0.005f; z += 0.01f)
        b.Box({0, kRailTop - 0.002f, z}, {0.016f, 0.004f, 0.005f}, 0.0005f);
    b.SetColor(kSteel);
    Rod(b, {0, 0}, 0.008f, guardEnd, muzzle - 0.03f, 12);
    b.SetColor(kBlack);
    Tube(b, {0, 0}, {{0, muzzle - 0.03f}, {0.0105f, muzzle - 0.03f}, {0.0105f, muzzle}, {0, muzzle}},
         8); // flash hider
    BoreMouth(b, {0, 0}, 0.0048f, muzzle + 0.0002f);
    FrontSight(b, guardEnd - 0.012f);
    // The part is returned so that Build can hang a muzzle marker on the long barrel.
    return barrel;
}

void Build(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 22;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kAnodised);
    // Upper with its rail, lower with the magazine well and the guard.
    Extruded(b,
             {{-0.13f, -0.014f}, {-0.13f, kRailTop - 0.004f}, {0.062f, kRailTop - 0.004f}, {0.062f, -0.014f}},
             0.028f, 0.002f);
    b.SetColor(kBlack);
    // The body stops 0.004 below kRailTop and the teeth fill that height, each 0.005 long with an
    // equal gap.
    for (float z = -0.125f; z < 0.06f; z += 0.01f)
        b.Box({0, kRailTop - 0.002f, z}, {0.016f, 0.004f, 0.005f}, 0.0005f);
    b.SetColor(kHole);
    b.Box({0.0141f, 0.012f, -0.02f}, {0.0015f, 0.012f, 0.04f}, 0);
    b.SetColor(kAnodised);
    Extruded(b,
             {{-0.12f, -0.014f},
              {0.056f, -0.014f},
              {0.056f, -0.05f},
              {0.05f, -0.056f},
              {0.012f, -0.056f},
              {0.008f, -0.04f},
              {-0.036f, -0.04f},
              {-0.08f, -0.03f},
              {-0.12f, -0.026f}},
             0.026f, 0.0025f);
    // The guard is a narrower loop, 0.012 wide against the lower's 0.026. Its top at -0.038
    // reaches into the lower, whose edge is at -0.04, so no gap shows.
    Extruded(b,
             {{-0.044f, -0.038f}, {0.012f, -0.038f}, {0.012f, -0.046f}, {0.0f, -0.066f}, {-0.038f, -0.066f}},
             0.012f, 0.0015f, 0,
             {{{-0.036f, -0.042f}, {0.006f, -0.042f}, {-0.004f, -0.061f}, {-0.032f, -0.061f}}});
    b.SetColor(kPolymer);
    Extruded(b,
             {{-0.058f, -0.036f},
              {-0.03f, -0.036f},
              {-0.036f, -0.07f},
              {-0.048f, -0.116f},
              {-0.052f, -0.124f},
              {-0.078f, -0.124f},
              {-0.078f, -0.1f},
              {-0.066f, -0.06f}},
             0.028f, 0.005f);
    b.SetColor(kAnodised);
    // Its rear face lies at z -0.14, which is the stock's pivot, so the stock's outline can start
    // at 0.
    b.Box({0, 0.005f, -0.135f}, {0.03f, 0.04f, 0.01f}, 0.003f); // the end plate
    // The rear flip-up sight.
    b.SetColor(kBlack);
    b.Box({0, kRailTop + 0.006f, -0.1f}, {0.016f, 0.012f, 0.016f}, 0.002f);
    for (float side : {-1.0f, 1.0f}) // the notch between two ears
        b.Box({side * 0.0055f, (kRailTop + kSightY + 0.005f) * 0.5f, -0.1f},
              {0.005f, kSightY + 0.005f - kRailTop, 0.004f}, 0.0005f);
    // This plate closes the space between the ears up to kSightY. The ears go on to 0.06, which
    // leaves a notch 0.006 wide and 0.005 deep with its floor on the line of sight.
    b.Box({0, (kRailTop + kSightY) * 0.5f, -0.1f}, {0.016f, kSightY - kRailTop, 0.004f}, 0.0005f);

    ModelPart& handle = weapon.Add("ChargingHandle", {0, kRailTop - 0.01f, -0.13f});
    handle.shapes.SetColor(kBlack);
    handle.shapes.Box({0, 0, -0.003f}, {0.03f, 0.006f, 0.008f}, 0.002f);

    Barrel(weapon, "ShortBarrel", 0.14f, 0.2f);
    // Both barrels start at the same place and overlap, so the entry lists the short one as
    // replaced. The marker sits 0.001 past the long muzzle.
    Barrel(weapon, "LongBarrel", 0.24f, 0.31f).Add("Muzzle", {0, 0, 0.311f});

    ModelPart& mag =
        SmgKit::CurvedMagazine(weapon, "Magazine", kWell, 0.17f, 10, {0.022f, 0.034f}, kPolymer, kBlack);
    mag.shapes.SetColor(kBlack);
    mag.shapes.Box({-0.0112f, -0.1f, 0.0f}, {0.001f, 0.05f, 0.02f}, 0);
    Trigger(weapon, {0, -0.038f, -0.012f}, 0.02f, kBlack);

    // The folding stock.
    ModelPart& stock = weapon.Add("Stock", {0, 0, -0.14f});
    stock.creaseDegrees = 30;
    stock.shapes.SetColor(kCoyote);
    Extruded(stock.shapes,
             {{0, 0.02f},
              {-0.2f, 0.026f},
              {-0.21f, 0.02f},
              {-0.21f, -0.09f},
              {-0.19f, -0.09f},
              {-0.06f, -0.01f},
              {0, -0.01f}},
             0.026f, 0.004f, 0, {{{-0.06f, 0.012f}, {-0.175f, 0.016f}, {-0.185f, -0.05f}, {-0.07f, 0.0f}}});
    stock.shapes.SetColor(kBlack);
    stock.shapes.Box({0, -0.034f, -0.214f}, {0.03f, 0.12f, 0.008f}, 0.003f);

    weapon.Add("Muzzle", {0, 0, 0.201f});
    weapon.Add("CaseSpawnPoint", {0.016f, 0.012f, -0.02f}, {0, -20, 25});
}

void Hands(ModelPart& pivot)
{
    SmgKit::Hold h;
    h.grip = kGrip;
    h.gripRadius = 0.017f;
    h.indexY = -0.044f;
    // The handguard is held like a thick bar running along z. At z 0.1 the hand is on both guards,
    // which span 0.06 to 0.14 and 0.06 to 0.24, so one hold serves either barrel.
    h.support = AxisFrame({0, -0.004f, 0.1f}, {0, 0, 1}, {1, 0, 0});
    h.supportRadius = 0.026f;
    h.wrap = 0.36f;
    h.thumbWrap = 0.22f;
    h.leftElbow = {-0.26f, -0.3f, -0.1f};
    SmgKit::AddHands(pivot, h);
}

std::vector<WeaponState> States(const ModelPart& pivot)
{
    SmgKit::Motion m;
    m.magazines = {"Weapon/Magazine"};
    m.handle = "Weapon/ChargingHandle";
    m.handleTravel = 0.06f;
    m.handleReach = {0.0f, 0.04f, -0.24f};
    m.fireLength = 0.065f;
    m.kick = 0.013f;
    m.climb = 2.2f;
    return SmgKit::MagazineStates(pivot, m);
}
} // namespace

WeaponArtEntry MPXArt()
{
    WeaponArtEntry e = GunArtEntry("MPX", Build, Hands, States,
                                   SightPose({0.12f, -0.15f, 0.43f}, {1, -8, -3}, kSightY, -0.03f), 1.0f);
    // Only the long barrel has a counterpart to replace; the stock is simply added.
    e.upgradeParts = {"LongBarrel", "Stock"};
    e.replacedParts = {"ShortBarrel"};
    e.partNames = {{"OriginalBarrel", "ShortBarrel"}, {"NewStock", "Stock"}};
    // The path leads to the marker inside LongBarrel. The weapon's own marker at 0.201 would put
    // the flash inside the long handguard, which reaches 0.24.
    e.flashes.push_back({"LongBarrelFlash", "LongBarrel/Muzzle"});
    e.sounds = OwnGunSounds("mpx", "bolt");
    return e;
}
