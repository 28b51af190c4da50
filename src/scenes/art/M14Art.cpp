/*
 * Supplies the M14's meshes, its hands and its animation states through three free functions.
 * BuildM14 draws the fixed body into one receiver part and adds whatever moves or can be swapped
 * as parts of its own. M14States then names the magazines among them, and its travels have to suit
 * the positions chosen in the build. Shared kit helpers do the common shapes and turn the
 * filled-in Hold and MagazineMotion into hands and states.
 */
#include "scenes/art/DmrKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace DmrKit;

// The M14: the fibreglass-stocked rifle with its flash suppressor and the prism sight of its
// upgrade on a tall mount.

void BuildM14(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 28;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kParkerised);
    Extruded(b, {{-0.125f, 0.02f}, {0.07f, 0.02f}, {0.075f, 0.012f}, {0.075f, -0.016f}, {-0.125f, -0.016f}},
             0.026f, 0.003f);
    b.SetColor(kHole);
    b.Box({0, 0.0205f, -0.04f}, {0.012f, 0.002f, 0.05f}, 0); // the open top
    OnePieceStock(b, kFibreglass, -0.45f, 0.31f, -0.012f, 0.13f, 0.042f);
    // Upper handguard over the barrel, the gas cylinder and its band.
    b.SetColor(kFibreglass);
    Extruded(b, {{0.1f, 0.01f}, {0.27f, 0.01f}, {0.275f, 0.004f}, {0.275f, -0.006f}, {0.1f, -0.006f}}, 0.028f,
             0.008f);
    b.SetColor(kSteel);
    // The barrel ends at 0.53, 0.01 inside the flash suppressor that starts at 0.52, so no gap
    // shows at the joint.
    Rod(b, 0, 0.075f, 0.53f, 0.0085f, 12);
    b.SetColor(kParkerised);
    Rod(b, -0.02f, 0.3f, 0.37f, 0.009f, 12);
    Extruded(b, {{0.33f, 0.012f}, {0.36f, 0.012f}, {0.36f, -0.032f}, {0.33f, -0.032f}}, 0.024f, 0.003f);
    // Flash suppressor with the front post on it.
    Tube(b, 0, {{0, 0.52f}, {0.0115f, 0.52f}, {0.0115f, 0.57f}, {0.006f, 0.573f}, {0, 0.57f}}, 14);
    b.SetColor(kHole);
    // The slots sit at 45, 135, 225 and 315 degrees. The boxes are not turned with the angle; on
    // the diagonals it is their corners, about 0.013 from the axis, that break through the 0.0115
    // radius.
    for (int i = 0; i < 4; ++i)
    {
        float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
        b.Box({0.011f * std::cos(a), 0.011f * std::sin(a), 0.556f}, {0.003f, 0.003f, 0.024f}, 0);
    }
    // Front post and rear aperture take the same M14SightLine, which keeps the line of aim level
    // with the bore.
    FrontPost(b, 0.53f, 0.008f, M14SightLine);
    ApertureSight(b, -0.105f, 0.018f, M14SightLine);
    b.SetColor(kParkerised);
    Extruded(b, {{-0.05f, -0.016f}, {0.02f, -0.016f}, {0.012f, -0.05f}, {-0.04f, -0.05f}}, 0.01f, 0.0012f, 0,
             {{{-0.04f, -0.02f}, {0.012f, -0.02f}, {0.006f, -0.045f}, {-0.034f, -0.045f}}});
    AddTrigger(weapon, {0, -0.018f, -0.012f});
    ModelPart& bolt = weapon.Add("Bolt", {0, 0.017f, -0.04f});
    bolt.shapes.SetColor(kBright);
    bolt.shapes.Box({0, 0, 0}, {0.011f, 0.006f, 0.04f}, 0.0015f);
    OperatingRod(weapon, -0.01f, 0.26f);
    // Both magazines are built in the same well and differ mainly in depth, 0.1 against 0.15.
    // Their names are repeated in M14States.
    BoxMagazine(weapon, "OrigMag", 0.035f, 0.1f, 0.006f, 0.07f);
    BoxMagazine(weapon, "ExMag", 0.035f, 0.15f, 0.012f, 0.07f);
    // On a tall mount over the receiver, clear of the aperture sight.
    ModelPart& prism = AddPrismSight(weapon, "ACOG", {0, M14PrismBase, -0.02f});
    prism.shapes.SetColor(kDark);
    // A block reaching from the sight's base to 0.02 below it, which makes the mount look tall.
    prism.shapes.Box({0, -0.01f, 0}, {0.02f, 0.02f, 0.05f}, 0.002f);
    // At the front lip of the flash suppressor, which also ends at 0.573.
    weapon.Add("Muzzle", {0, 0, 0.573f});
    weapon.Add("CaseSpawnPoint", {0.016f, 0.02f, -0.03f}, {0, -20, 35});
}

void AddM14Hands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.04f, -0.07f};
    hold.gripBottom = {0, -0.1f, -0.1f};
    hold.gripRadius = 0.018f;
    hold.support = {0, -0.02f, 0.21f};
    hold.supportRadius = 0.024f;
    hold.leftElbow = {-0.24f, -0.3f, -0.06f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> M14States(const ModelPart& pivot)
{
    MagazineMotion m;
    m.magazines = {"OrigMag", "ExMag"};
    // Moved back by 0.04, the bolt covers -0.1 to -0.06, still within the receiver, whose rear end
    // is at -0.125.
    m.boltTravel = 0.04f;
    m.chargerTravel = 0.09f;
    m.handToCharger = {0.04f, 0.02f, -0.2f};
    m.handToMag = {0, -0.1f, -0.17f};
    m.magRock = 10;
    m.kick = 0.035f;
    m.climb = 4.5f;
    m.fireLength = 0.15f;
    m.reload = 2.4f;
    // The empty reload is 0.6 longer than the one with rounds left.
    m.reloadEmpty = 3.0f;
    return MagazineStates(pivot, m);
}
