/*
 * Supplies the M24 bolt-action rifle's meshes, its hands and its animation states. BuildM24 lets
 * the kit create the action, then draws the stock and barrel into the same receiver part before
 * adding the bolt, magazines, sights and spawn points. The iron sights are one part with heights
 * worked out from M24SightLine, and M24States refers to the magazines by name.
 */
#include "scenes/art/BoltKit.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;
using namespace BoltKit;

// The M24: a heavy barrel in a speckled composite stock, with an aperture rear and a hooded
// globe front sight.

void BuildM24(ModelPart& weapon)
{
    const Color composite = Color::Rgb(0x3E4433);
    Action(weapon, kDark);
    // Action has to run first: Find's result is used without a null check, so the receiver must
    // exist by now.
    MeshBuilder& b = weapon.Find("Receiver")->shapes;
    Stock(b, composite, 0.36f, -0.5f, 0.04f, false);
    b.SetColor(Lerp(Color::Black(), composite, 0.8f));
    for (int i = 0; i < 14; ++i) // the moulding's speckle
    {
        float z = -0.45f + 0.06f * static_cast<float>(i);
        // (i * 7) % 4 gives 0, 3, 2, 1 and repeats, so the flecks step through four heights from
        // -0.02 to -0.08 and look scattered while staying the same on each build.
        float y = -0.02f - 0.02f * static_cast<float>((i * 7) % 4);
        for (float side : {-1.0f, 1.0f})
            b.Box({side * 0.0202f, y, z}, {0.0008f, 0.008f, 0.012f}, 0.0003f);
    }
    b.SetColor(kDark);
    // The profile is in (radius, z) pairs: the barrel tapers from 0.013 to 0.0115, then narrows at
    // the muzzle.
    Tube(b, 0, {{0, 0.09f}, {0.013f, 0.09f}, {0.0115f, 0.66f}, {0.0095f, 0.67f}, {0, 0.67f}},
         14); // heavy barrel
    Bolt(weapon, kDark, 0.0075f);
    BoltMagazine(weapon, "OrigMag", 0.018f, kDark);
    BoltMagazine(weapon, "ExMag", 0.045f, kDark);
    // Aperture rear on the receiver's back, a hooded globe front at the muzzle.
    ModelPart& irons = weapon.Add("IronSight");
    MeshBuilder& s = irons.shapes;
    s.SetColor(kBlued);
    s.Box({0, 0.021f, -0.115f}, {0.018f, 0.008f, 0.02f}, 0.002f);
    ApertureRing(s, {0, M24SightLine, -0.115f}, 0.007f, 0.0018f, 0.004f);
    // The stem fills the space from the base's top at 0.025 to the ring's lower edge, 0.007 under
    // the sight line. M24SightLine must therefore stay above 0.032, or the height is no longer
    // positive.
    s.Box({0, (M24SightLine - 0.007f + 0.025f) * 0.5f, -0.115f},
          {0.006f, M24SightLine - 0.007f - 0.025f, 0.004f}, 0.0008f);
    s.Box({0, 0.013f, 0.64f}, {0.012f, 0.01f, 0.02f}, 0.002f);
    Outline globe;
    globe.outer = Outline::Circle({0, M24SightLine}, 0.009f, 16);
    globe.holes.push_back(Outline::Circle({0, M24SightLine}, 0.0072f, 16));
    s.PushTransform(MeshBuilder::Pose({0, 0, 0.632f}));
    s.Extrude(globe, 0.018f, 0.0006f);
    s.PopTransform();
    s.SetColor(kDark);
    // The post rises from its base at 0.018 to the sight line, so its tip sits at the centre of
    // the globe.
    s.Box({0, (M24SightLine + 0.018f) * 0.5f, 0.64f}, {0.0022f, M24SightLine - 0.018f, 0.002f}, 0);
    AddScope(weapon, "TelescopicScope", {0, 0.017f, -0.03f}, 0.36f, 0.028f);
    // The hologram sight of a slot that the profile's migration withdraws.
    AddHoloSight(weapon, "HologramSight", {0, 0.017f, -0.02f});
    weapon.Add("Muzzle", {0, 0, 0.67f});
    weapon.Add("CaseSpawnPoint", {0.017f, 0.01f, -0.015f}, {0, -15, 30});
}

void AddM24Hands(ModelPart& pivot)
{
    Hold hold;
    hold.gripTop = {0, -0.045f, -0.052f};
    hold.gripBottom = {0, -0.11f, -0.07f};
    hold.gripRadius = 0.018f;
    hold.support = {0, -0.014f, 0.22f};
    hold.supportRadius = 0.027f;
    hold.leftElbow = {-0.24f, -0.3f, -0.04f};
    AddRifleHands(pivot, hold);
}

std::vector<WeaponState> M24States(const ModelPart& pivot)
{
    BoltMotion m;
    m.magazines = {"OrigMag", "ExMag"};
    m.handToMag = {0, -0.12f, -0.2f};
    m.handToBolt = {0.035f, 0.04f, -0.04f};
    m.kick = 0.05f;
    m.climb = 7;
    // Far longer than the 0.15 of the self-loading M14.
    m.fireLength = 1.1f;
    return BoltStates(pivot, m);
}
