/*
 * Supplies the M1 carbine's meshes, its hands and its animation states through three free
 * functions. BuildM1Carbine draws the body, stock and barrel into the receiver, then adds the
 * trigger, bolt, operating rod, magazines and sight as separate parts. M1CarbineStates refers to
 * the magazines by the names given there, and its bolt travel has to fit the receiver's length.
 */
#include "scenes/art/DmrKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace DmrKit;

// The M1 carbine: slim, in walnut, with its barrel band and the hologram sight on a riser.

void BuildM1Carbine(ModelPart& weapon)
{
    ModelPart& receiver = weapon.Add("Receiver");
    receiver.creaseDegrees = 28;
    MeshBuilder& b = receiver.shapes;
    b.SetColor(kParkerised);
    Extruded(b, {{-0.1f, 0.015f}, {0.06f, 0.015f}, {0.065f, 0.009f}, {0.065f, -0.014f}, {-0.1f, -0.014f}},
             0.022f, 0.003f);
    OnePieceStock(b, kWalnut, -0.36f, 0.22f, -0.01f, 0.11f, 0.036f);
    b.SetColor(kWalnut);
    Extruded(b, {{0.075f, 0.009f}, {0.19f, 0.009f}, {0.195f, 0.004f}, {0.195f, -0.006f}, {0.075f, -0.006f}},
             0.024f, 0.007f);
    // Barrel band with its bayonet lug, the slim barrel and the eared front sight.
    b.SetColor(kParkerised);
    // The band is 0.03 wide against the handguard's 0.024 and starts 0.005 before its end, so it
    // covers the joint.
    Extruded(b, {{0.19f, 0.012f}, {0.212f, 0.012f}, {0.212f, -0.03f}, {0.19f, -0.03f}}, 0.03f, 0.003f);
    b.Box({0, -0.036f, 0.215f}, {0.01f, 0.01f, 0.04f}, 0.002f);
    b.SetColor(kSteel);
    Rod(b, 0, 0.065f, 0.36f, 0.0075f, 12);
    // Both sights are given M1CarbineSightLine; changing the height of just one would tilt the
    // line of aim.
    FrontPost(b, 0.345f, 0.006f, M1CarbineSightLine);
    ApertureSight(b, -0.085f, 0.013f, M1CarbineSightLine);
    b.SetColor(kParkerised);
    Extruded(b, {{-0.045f, -0.014f}, {0.015f, -0.014f}, {0.008f, -0.045f}, {-0.036f, -0.045f}}, 0.01f,
             0.0012f, 0, {{{-0.036f, -0.018f}, {0.008f, -0.018f}, {0.002f, -0.04f}, {-0.03f, -0.04f}}});
    b.Box({0, 0.0, 0.05f}, {0.024f, 0.008f, 0.07f}, 0.002f); // the scope base the sight clamps on
    // The origin is at the top of the trigger, where its outline has y 0, so that a turn of the
    // part swings the tip.
    ModelPart& trigger = weapon.Add("Trigger", {0, -0.016f, -0.012f});
    trigger.shapes.SetColor(kSteel);
    Extruded(trigger.shapes,
             {{-0.003f, 0}, {0.003f, 0}, {0.002f, -0.011f}, {-0.003f, -0.018f}, {-0.005f, -0.016f}}, 0.005f,
             0.001f);
    // Sits on the right, its outer face at 0.009 + 0.002 = 0.011, flush with the receiver's side.
    ModelPart& bolt = weapon.Add("Bolt", {0.009f, 0.006f, -0.03f});
    bolt.shapes.SetColor(kBright);
    bolt.shapes.Box({0, 0, 0}, {0.004f, 0.008f, 0.03f}, 0.0012f);
    OperatingRod(weapon, 0.0f, 0.17f);
    // The two magazines share the well and are 0.07 and 0.135 deep; both names appear again in
    // M1CarbineStates.
    BoxMagazine(weapon, "Mag", 0.03f, 0.07f, 0.004f, 0.045f);
    BoxMagazine(weapon, "ExMag", 0.03f, 0.135f, 0.022f, 0.045f);
    ModelPart& holo = AddHoloSight(weapon, "HologramSight", {0, M1CarbineHoloBase, -0.02f});
    holo.shapes.SetColor(kDark);
    // Centre -0.009 and height 0.018 put the riser's top at the sight's base and its foot 0.018
    // below.
    holo.shapes.Box({0, -0.009f, 0}, {0.024f, 0.018f, 0.05f}, 0.002f); // the riser over the receiver
    // Exactly at the barrel's front end, so it must move with the barrel's length.
    weapon.Add("Muzzle", {0, 0, 0.36f});
    weapon.Add("CaseSpawnPoint", {0.014f, 0.012f, -0.03f}, {0, -20, 35});
}

void AddM1CarbineHands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.036f, -0.068f};
    hold.gripBottom = {0, -0.095f, -0.095f};
    hold.gripRadius = 0.017f;
    // The support point lies under the handguard, behind the barrel band that starts at 0.19.
    hold.support = {0, -0.016f, 0.15f};
    hold.supportRadius = 0.021f;
    hold.leftElbow = {-0.24f, -0.3f, -0.12f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> M1CarbineStates(const ModelPart& pivot)
{
    MagazineMotion m;
    m.magazines = {"Mag", "ExMag"};
    // Moved back by 0.03, the bolt's rear end comes to -0.075, short of the receiver's end at
    // -0.1.
    m.boltTravel = 0.03f;
    m.chargerTravel = 0.05f;
    m.handToCharger = {0.04f, 0.02f, -0.13f};
    m.handToMag = {0, -0.09f, -0.12f};
    m.kick = 0.025f;
    m.climb = 3.5f;
    m.fireLength = 0.13f;
    m.reload = 2.0f;
    m.reloadEmpty = 2.6f;
    return MagazineStates(pivot, m);
}
