#include "scenes/art/ShotgunKit.h"

#include "scenes/art/ClipMaker.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClipKit.h"

#include "platform/models/Model.h"

#include <glm/gtc/quaternion.hpp>

#include <utility>

using namespace engine;

// The shotguns' clips: loaded shell by shell through the tube, or fed from a box magazine.

namespace
{
using namespace ShotgunKit;
using Clip = std::shared_ptr<AnimationClip>;
using WeaponClipKit::Along;
using WeaponClipKit::Path;

/// Where the fore-end hand waits, from its rest, while the loading hand works: down out of
/// the view.
constexpr glm::vec3 kPumpHandAway{-0.05f, -0.45f, -0.12f};
/// The loading hand's roll to drop a shell into the ejection port on the right: its palm under
/// the port, outside the receiver, and the forearm reaching across under the gun.
constexpr float kChamberRoll = 30;

/// The whole view brought into a pose by a weight (0 at rest, 1 in the pose) over time.
void Towards(ClipMaker& c, const std::vector<std::pair<float, float>>& weight, glm::vec3 move, glm::vec3 turn)
{
    Path m, r;
    for (const auto& [t, w] : weight)
    {
        m.push_back({t, move * w});
        r.push_back({t, turn * w});
    }
    Along(c, "", m);
    Along(c, "", r, true);
}

struct Places
{
    glm::vec3 atPort;   // shell under the port, ready to push
    glm::vec3 inTube;   // pushed home
    glm::vec3 below;    // fetching the next shell, out of sight below the gun
    glm::vec3 overPort; // above the ejection port
    glm::vec3 inChamber;
};

/// The loading hand's offsets from its place (the shell's head where the fore-end hand's
/// palm would hold it) for each place of the shell.
Places PlacesOf(const TubeLoading& g)
{
    Places p;
    const glm::vec3 push{0, 0, kShellLength + 0.004f};
    p.inTube = g.loadingPort - g.shellInHand;
    p.atPort = p.inTube - push + glm::vec3(0, -0.006f, 0);
    p.below = p.atPort + glm::vec3(-0.03f, -0.3f, -0.12f);
    p.inChamber = g.ejectionPort - g.shellInHand + glm::vec3(0.03f, 0.02f, 0);
    p.overPort = p.inChamber + glm::vec3(0.04f, 0.012f, 0);
    return p;
}

/// A place of the loading hand: the shell's offset from its place in the hand, and the hand's
/// roll about the bore (degrees) round the shell's head.
struct Reach
{
    float t = 0;
    glm::vec3 at{0};
    float roll = 0;
};

/// The loading hand through `path`, in sight only from its first time to its last: before and
/// after, it rests out of sight. A rolled hand turns about the pivot's origin, so its place is
/// moved to bring the shell's head (`head`, in the pivot's space) back where it belongs. Each
/// jump is held by two equal keys on either side, so that the eased curve does not overshoot
/// next to it.
void LoadingHand(ClipMaker& c, const std::vector<Reach>& path, glm::vec3 head, float length)
{
    constexpr float e = 0.001f;
    const glm::vec3 shown{0, kLoadingAway, 0};
    auto place = [&](const Reach& r)
    {
        const glm::quat roll = glm::angleAxis(glm::radians(r.roll), glm::vec3(0, 0, 1));
        return r.at + head - roll * head;
    };
    const float from = path.front().t, to = path.back().t;
    const glm::vec3 first = place(path.front()), last = place(path.back());
    Path keys, turns;
    auto key = [&](float t, glm::vec3 at, float roll)
    {
        keys.push_back({t, at});
        turns.push_back({t, {0, 0, roll}});
    };
    if (from > 0)
        for (float t : {0.0f, from - 2 * e, from - e})
            key(t, first, path.front().roll);
    key(from, first + shown, path.front().roll);
    if (path.size() < 2 || path[1].t > from + e)
        key(from + e, first + shown, path.front().roll);
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        key(path[i].t, place(path[i]) + shown, path[i].roll);
    if (path.size() > 1)
    {
        if (path[path.size() - 2].t < to - e)
            key(to - e, last + shown, path.back().roll);
        key(to, last + shown, path.back().roll);
    }
    if (to < length)
        for (float t : {to + e, to + 2 * e, length})
            key(t, last, path.back().roll);
    Along(c, "LoadingArm", keys);
    Along(c, "LoadingArm", turns, true);
}

/// The shell gone from the loading hand from `from` (pushed into the tube or dropped into the
/// chamber) until `to`, when the hand, out of sight, has taken the next one.
void ShellGone(const Clip& clip, float from, float to)
{
    const float length = clip->Length();
    std::vector<Keyframe> keys;
    auto key = [&keys](float t, float v) { keys.push_back({t, v, Interpolation::Linear}); };
    key(0, 1);
    key(from - 0.001f, 1);
    key(from, 0);
    if (to < length)
        key(to - 0.001f, 0), key(to, 1);
    key(length, to < length ? 1.0f : 0.0f);
    clip->AddCurve("Pivot/LoadingArm/Shell/localScale", keys);
}

/// One shot: the kick, then (pumped) the fore-end racked back and forward with the left hand,
/// or (self-loading) the bolt flying back and home.
Clip Fire(const ModelPart& pivot, const TubeLoading& g)
{
    if (g.selfLoading)
    {
        const float t = g.fireLength;
        ClipMaker c("Fire", t, false, pivot);
        c.Move("", 'z', {{0, 0}, {0.012f, -g.kick}, {t, 0}});
        c.Move("", 'y', {{0, 0}, {0.016f, g.kick * 0.25f}, {t, 0}});
        c.Turn("", 'x', {{0, 0}, {0.016f, -g.climb}, {t, 0}});
        c.Turn("", 'z', {{0, 0}, {0.02f, g.climb * 0.25f}, {t, 0}});
        c.Move("Weapon/Bolt", 'z', {{0, 0}, {0.025f, -g.boltStroke}, {0.07f, 0}, {t, 0}});
        c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 14}, {0.1f, 0}, {t, 0}});
        c.Event(0.028f, "OnCaseOut");
        return c.Finish();
    }
    const float base = 0.75f, t = g.fireLength;
    ClipMaker c("Fire", t, false, pivot);
    c.TimeScale(t / base);
    c.Move("", 'z', {{0, 0}, {0.014f, -g.kick}, {0.16f, -0.004f}, {0.32f, -0.012f}, {0.5f, 0}, {base, 0}});
    c.Move("", 'y', {{0, 0}, {0.018f, g.kick * 0.3f}, {0.18f, 0}, {0.32f, -0.008f}, {0.5f, 0}, {base, 0}});
    c.Turn("", 'x', {{0, 0}, {0.02f, -g.climb}, {0.18f, -1}, {0.32f, 2.5f}, {0.5f, 0}, {base, 0}});
    c.Turn("", 'z', {{0, 0}, {0.025f, g.climb * 0.3f}, {0.2f, 0}, {0.32f, 3}, {0.5f, 0}, {base, 0}});
    const ClipMaker::Keys stroke = {{0, 0},     {0.2f, 0}, {0.31f, -g.pumpStroke}, {0.34f, -g.pumpStroke},
                                    {0.45f, 0}, {base, 0}};
    c.Move("Weapon/" + g.pump, 'z', stroke);
    c.Move("LeftArm", 'z', stroke);
    c.Move("Weapon/Bolt", 'z', stroke);
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 14}, {0.12f, 0}, {base, 0}});
    c.Event(0.315f, "OnCaseOut");
    c.Event(0.44f, "OnPumped");
    return c.Finish();
}

/// Empty: the action opened by the fore-end hand, which goes down out of the view; the loading
/// hand drops one shell into the chamber through the ejection port, and the fore-end hand comes
/// back to close the action.
Clip ReloadEmptyStart(const ModelPart& pivot, const TubeLoading& g)
{
    const float t = 1.4f;
    const Places p = PlacesOf(g);
    const glm::vec3 back{0, 0, -g.pumpStroke};
    ClipMaker c("ReloadEmptyStart", t, false, pivot);
    Towards(c, {{0, 0}, {0.28f, 1}, {1.0f, 1}, {1.3f, 0}, {t, 0}}, g.chamberMove, g.chamberTurn);
    const glm::vec3 lifted = p.overPort + glm::vec3(0, 0.01f, -0.03f);
    const float shown = 0.4f;
    float gone = 1.0f;
    if (g.selfLoading)
    {
        // The bolt is locked back before the shell goes in, and released by the loading hand's
        // thumb after it.
        c.Move("Weapon/Bolt", 'z',
               {{0, 0}, {0.2f, 0}, {0.3f, -g.boltStroke}, {1.05f, -g.boltStroke}, {1.1f, 0}, {t, 0}});
        Along(c, "LeftArm",
              {{0, {0, 0, 0}},
               {0.3f, kPumpHandAway},
               {1.12f, kPumpHandAway},
               {1.34f, {0, 0, 0}},
               {t, {0, 0, 0}}});
        gone = 1.2f;
        LoadingHand(c,
                    {{shown, p.below, kChamberRoll},
                     {0.48f, p.below, kChamberRoll},
                     {0.68f, p.overPort, kChamberRoll},
                     {0.8f, p.inChamber, kChamberRoll},
                     {0.85f, p.inChamber, kChamberRoll},
                     {1.0f, lifted, kChamberRoll},
                     {1.08f, lifted + glm::vec3(0, -0.006f, 0), kChamberRoll},
                     {gone, p.below, kChamberRoll}},
                    g.shellInHand, t);
        c.Event(1.1f, "OnBoltPulled");
    }
    else
    {
        const ClipMaker::Keys stroke = {{0, 0},    {0.1f, 0}, {0.22f, -g.pumpStroke}, {1.12f, -g.pumpStroke},
                                        {1.2f, 0}, {t, 0}};
        c.Move("Weapon/" + g.pump, 'z', stroke);
        c.Move("Weapon/Bolt", 'z', stroke);
        Along(c, "LeftArm",
              {{0, {0, 0, 0}},
               {0.1f, {0, 0, 0}},
               {0.22f, back},
               {0.38f, back + kPumpHandAway},
               {0.96f, back + kPumpHandAway},
               {1.09f, back},
               {1.12f, back},
               {1.2f, {0, 0, 0}},
               {t, {0, 0, 0}}});
        LoadingHand(c,
                    {{shown, p.below, kChamberRoll},
                     {0.46f, p.below, kChamberRoll},
                     {0.68f, p.overPort, kChamberRoll},
                     {0.8f, p.inChamber, kChamberRoll},
                     {0.85f, p.inChamber, kChamberRoll},
                     {0.9f, lifted, kChamberRoll},
                     {gone, p.below, kChamberRoll}},
                    g.shellInHand, t);
        c.Event(1.19f, "OnPumped");
    }
    c.Event(0.8f, "OnMagIn");
    c.Event(1.3f, "CheckReloadAfterFirstInsertion");
    Clip clip = c.Finish();
    ShellGone(clip, 0.82f, t);
    return clip;
}

/// From rest to the loading port: the fore-end hand goes down out of the view and the loading
/// hand comes up below the gun with the first shell.
Clip ReloadInsertStart(const ModelPart& pivot, const TubeLoading& g)
{
    const float t = 0.42f;
    const Places p = PlacesOf(g);
    ClipMaker c("ReloadInsertStart", t, false, pivot);
    Towards(c, {{0, 0}, {0.36f, 1}, {t, 1}}, g.loadMove, g.loadTurn);
    Along(c, "LeftArm", {{0, {0, 0, 0}}, {0.26f, kPumpHandAway}, {t, kPumpHandAway}});
    LoadingHand(c, {{0.27f, p.below}, {t, p.below}}, g.shellInHand, t);
    c.Event(0.4f, "CheckNextInsertion");
    return c.Finish();
}

/// One shell up from below and thumbed into the tube; the hand drops away for the next.
Clip ReloadInsertAmmo(const ModelPart& pivot, const TubeLoading& g)
{
    const float t = 0.6f;
    const Places p = PlacesOf(g);
    ClipMaker c("ReloadInsertAmmo", t, false, pivot);
    Towards(c, {{0, 1}, {0.3f, 1}, {0.34f, 1.04f}, {0.42f, 1}, {t, 1}}, g.loadMove, g.loadTurn);
    Along(c, "LeftArm", {{0, kPumpHandAway}, {t, kPumpHandAway}});
    LoadingHand(c,
                {{0, p.below},
                 {0.18f, p.atPort},
                 {0.3f, p.inTube},
                 {0.34f, p.inTube},
                 {0.4f, p.inTube + glm::vec3(0, -0.02f, -0.01f)},
                 {0.56f, p.below},
                 {t, p.below}},
                g.shellInHand, t);
    c.Event(0.3f, "OnMagIn");
    c.Event(0.58f, "CheckNextInsertion");
    Clip clip = c.Finish();
    ShellGone(clip, 0.31f, 0.56f);
    return clip;
}

/// Tube full (or no shell left): the loading hand gone, the fore-end hand back, the gun down
/// to rest.
Clip ReloadInsertEnd(const ModelPart& pivot, const TubeLoading& g)
{
    const float t = 0.55f;
    const Places p = PlacesOf(g);
    ClipMaker c("ReloadInsertEnd", t, false, pivot);
    Towards(c, {{0, 1}, {0.12f, 1}, {0.45f, 0}, {t, 0}}, g.loadMove, g.loadTurn);
    LoadingHand(c, {{0, p.below}, {0.06f, p.below}}, g.shellInHand, t);
    Along(c, "LeftArm", {{0, kPumpHandAway}, {0.08f, kPumpHandAway}, {0.4f, {0, 0, 0}}, {t, {0, 0, 0}}});
    c.Event(0.5f, "OnReloadFinish");
    return c.Finish();
}

/// The whole tube at once: one push of the loader, then the action cycled by the fore-end
/// hand.
Clip FullReload(const ModelPart& pivot, const TubeLoading& g)
{
    const float t = 1.45f;
    const Places p = PlacesOf(g);
    ClipMaker c("Reload", t, false, pivot);
    Towards(c, {{0, 0}, {0.3f, 1}, {0.85f, 1}, {1.15f, 0}, {t, 0}}, g.loadMove, g.loadTurn);
    // The action is cycled at the end: by the fore-end, or by the bolt handle.
    const glm::vec3 back = g.selfLoading ? glm::vec3(0) : glm::vec3(0, 0, -g.pumpStroke);
    Along(c, "LeftArm",
          {{0, {0, 0, 0}},
           {0.26f, kPumpHandAway},
           {0.84f, kPumpHandAway},
           {1.05f, {0, 0, 0}},
           {1.1f, {0, 0, 0}},
           {1.2f, back},
           {1.28f, {0, 0, 0}},
           {t, {0, 0, 0}}});
    LoadingHand(c,
                {{0.27f, p.below},
                 {0.3f, p.below},
                 {0.5f, p.atPort},
                 {0.62f, p.inTube},
                 {0.68f, p.inTube},
                 {0.82f, p.below}},
                g.shellInHand, t);
    c.Event(0.62f, "OnMagIn");
    const ClipMaker::Keys stroke = {{0, 0}, {1.1f, 0}, {1.2f, -g.pumpStroke}, {1.28f, 0}, {t, 0}};
    if (g.selfLoading)
    {
        c.Move("Weapon/Bolt", 'z', stroke);
        c.Event(1.26f, "OnBoltPulled");
    }
    else
    {
        c.Move("Weapon/" + g.pump, 'z', stroke);
        c.Move("Weapon/Bolt", 'z', stroke);
        c.Event(1.27f, "OnPumped");
    }
    c.Event(1.38f, "OnReloadFinish");
    Clip clip = c.Finish();
    ShellGone(clip, 0.64f, t);
    return clip;
}
} // namespace

std::vector<WeaponState> ShotgunKit::TubeLoadedStates(const ModelPart& pivot, const TubeLoading& g)
{
    std::vector<WeaponState> states = {
        {"Idle", WeaponClipKit::Idle(pivot, "Idle", nullptr), ""},
        {"Draw", WeaponClipKit::Draw(pivot, "Draw", 0.6f, nullptr), ""},
        {"Fire", Fire(pivot, g), ""},
        {"ReloadEmptyStart", ReloadEmptyStart(pivot, g), "ReloadSpeed"},
        {"ReloadInsertStart", ReloadInsertStart(pivot, g), "ReloadSpeed"},
        {"ReloadInsertAmmo", ReloadInsertAmmo(pivot, g), "ReloadSpeed"},
        {"ReloadInsertEnd", ReloadInsertEnd(pivot, g), "ReloadSpeed"},
        {"RunIdle", WeaponClipKit::Run(pivot, "RunIdle", g.runPlace, g.runTurn, nullptr), ""},
    };
    if (g.fullReload)
        states.push_back({"Reload", FullReload(pivot, g), "ReloadSpeed"});
    return states;
}

namespace
{
// With a foregrip the handguard hand waits below the view.
constexpr float kHandAway = -0.5f;

void GripHold(ClipMaker& c, bool grip, float length)
{
    if (grip)
        c.Move("LeftArm", 'y', {{0, kHandAway}, {length, kHandAway}});
}

Clip MagFire(const ModelPart& pivot, const MagazineFeeding& g, const std::string& name, bool grip,
             float scale)
{
    const float t = g.fireLength * scale;
    ClipMaker c(name, t, false, pivot);
    c.TimeScale(scale);
    const float b = g.fireLength;
    c.Move("", 'z', {{0, 0}, {0.012f, -g.kick}, {b, 0}});
    c.Move("", 'y', {{0, 0}, {0.016f, g.kick * 0.25f}, {b, 0}});
    c.Turn("", 'x', {{0, 0}, {0.016f, -g.climb}, {b, 0}});
    c.Turn("", 'z', {{0, 0}, {0.02f, g.climb * 0.3f}, {b, 0}});
    c.Move("Weapon/Bolt", 'z', {{0, 0}, {0.02f, -g.boltStroke}, {b * 0.55f, 0}, {b, 0}});
    c.Turn("Weapon/Trigger", 'x', {{0, 0}, {0.01f, 14}, {b * 0.6f, 0}, {b, 0}});
    c.Event(0.02f, "OnCaseOut");
    GripHold(c, grip, b);
    return c.Finish();
}

/// The magazine out and a full one in; from empty, then the charging handle pulled.
Clip MagReload(const ModelPart& pivot, const MagazineFeeding& g, const std::string& name, bool empty,
               bool grip)
{
    const float t = empty ? 2.75f : 2.1f;
    const float settle = empty ? 2.4f : 1.75f;
    ClipMaker c(name, t, false, pivot);
    c.Move("", 'y', {{0, 0}, {0.3f, 0.06f}, {1.3f, 0.065f}, {1.36f, 0.058f}, {settle, 0.05f}, {t, 0}});
    c.Move("", 'x', {{0, 0}, {0.3f, -0.03f}, {settle, -0.03f}, {t, 0}});
    c.Move("", 'z', {{0, 0}, {0.3f, 0.02f}, {settle, 0.02f}, {t, 0}});
    // Rolled within about 20 degrees, so that the gun stays in the lower right of the view.
    c.Turn("", 'z', {{0, 0}, {0.3f, -19}, {1.3f, -21}, {1.36f, -17}, {settle, -13}, {t, 0}});
    c.Turn("", 'x', {{0, 0}, {0.3f, -6}, {1.3f, -7}, {1.36f, -10}, {settle, -4}, {t, 0}});
    c.Turn("", 'y', {{0, 0}, {0.3f, -10}, {settle, -8}, {t, 0}});
    // The support hand takes the magazine out of the well and down out of sight, and brings the
    // full one up in the same grasp ("OnMagOut" as the catch lets go, "OnMagIn" as it seats).
    const float rest = grip ? kHandAway : 0.0f;
    WeaponClipKit::MagazineCarry carry;
    carry.magazines = {"Weapon/Magazine"};
    carry.handToMag = g.magazineReach;
    carry.out = {0, -1, -0.1f};
    carry.drop = g.magazineDrop;
    carry.rest = {0, rest, 0};
    Path left = WeaponClipKit::CarryMagazine(c, carry);
    const glm::vec3 m = left.back().second;
    left.push_back({1.45f, m});
    if (empty)
    {
        const glm::vec3 h = g.handleReach;
        left.insert(left.end(), {{1.75f, h + glm::vec3(0, 0.02f, 0.04f)},
                                 {1.86f, h},
                                 {1.96f, h + glm::vec3(0, 0, -g.boltStroke)},
                                 {2.02f, h + glm::vec3(0, 0.01f, -g.boltStroke)},
                                 {2.35f, {0, rest, 0}},
                                 {t, {0, rest, 0}}});
        c.Move("Weapon/Bolt", 'z',
               {{0, 0}, {1.86f, 0}, {1.96f, -g.boltStroke}, {1.99f, -g.boltStroke}, {2.02f, 0}, {t, 0}});
        c.Event(2.0f, "OnBoltPulled");
    }
    else
        left.insert(left.end(), {{1.72f, {0, rest, 0}}, {t, {0, rest, 0}}});
    Along(c, "LeftArm", left);
    if (grip)
        c.Move("Weapon/" + g.grip + "/GripHand", 'y',
               {{0, 0}, {0.3f, 0}, {0.5f, -0.45f}, {settle - 0.2f, -0.45f}, {settle, 0}, {t, 0}});
    c.Event(t - 0.15f, "OnReloadFinish");
    return c.Finish();
}
} // namespace

std::vector<WeaponState> ShotgunKit::MagazineFedStates(const ModelPart& pivot, const MagazineFeeding& g)
{
    std::vector<WeaponState> states;
    std::vector<bool> forms = {false};
    if (!g.grip.empty())
        forms.push_back(true);
    for (bool grip : forms)
    {
        const std::string s = grip ? "Grip" : "";
        auto held = [grip](float length)
        { return [grip, length](ClipMaker& c) { GripHold(c, grip, length); }; };
        states.push_back({"Idle" + s, WeaponClipKit::Idle(pivot, "Idle" + s, held(3.2f)), ""});
        states.push_back({"Draw" + s, WeaponClipKit::Draw(pivot, "Draw" + s, 0.6f, held(0.6f)), ""});
        states.push_back({"Fire" + s, MagFire(pivot, g, "Fire" + s, grip, 1), ""});
        states.push_back({"Reload" + s, MagReload(pivot, g, "Reload" + s, false, grip), "ReloadSpeed"});
        states.push_back(
            {"ReloadEmpty" + s, MagReload(pivot, g, "ReloadEmpty" + s, true, grip), "ReloadSpeed"});
        states.push_back({"RunIdle" + s,
                          WeaponClipKit::Run(pivot, "RunIdle" + s, g.runPlace, g.runTurn, held(0.66f)), ""});
    }
    if (g.fastFire)
        states.push_back({"FireFast", MagFire(pivot, g, "FireFast", false, 0.7f), ""});
    return states;
}
