#pragma once

#include "platform/core/Color.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine
{
class MeshBuilder;
struct ModelPart;
} // namespace engine

struct WeaponState;

// What the shotguns share: their colours, tubes and shells, the gloved hands on grip and
// fore-end, and the clips of a gun loaded one shell at a time.
namespace ShotgunKit
{
inline const engine::Color kBlued = engine::Color::Rgb(0x2A2D32);
inline const engine::Color kBluedLight = engine::Color::Rgb(0x454B53);
inline const engine::Color kMatte = engine::Color::Rgb(0x232427);
inline const engine::Color kPolymer = engine::Color::Rgb(0x1C1D20);
inline const engine::Color kDark = engine::Color::Rgb(0x111214);
inline const engine::Color kWalnut = engine::Color::Rgb(0x55301A);
inline const engine::Color kWalnutDark = engine::Color::Rgb(0x3C2011);
inline const engine::Color kHull = engine::Color::Rgb(0xA3261C);
inline const engine::Color kBrass = engine::Color::Rgb(0xC0923F);
inline const engine::Color kBead = engine::Color::Rgb(0xD8D0B8);

/// Along +Z through (x, y) by a lathe profile of (radius, z) points.
void Tube(engine::MeshBuilder& b, glm::vec2 at, const std::vector<glm::vec2>& profile, int segments);
/// A plain round rod from `z0` to `z1` along +Z through (x, y).
void Rod(engine::MeshBuilder& b, glm::vec2 at, float radius, float z0, float z1, int segments);
/// A 12-gauge shell along +Z from its brass head at `head`: 70 mm long.
void AddShell(engine::MeshBuilder& b, glm::vec3 head);
constexpr float kShellLength = 0.07f;

/// A ghost-ring rear sight at `z` whose ring is centred `line` above the bore, standing on a
/// base from `baseY`, between two protective ears.
void GhostRing(engine::MeshBuilder& b, float z, float line, float baseY);
/// A front blade at `z` with its tip `line` above the bore, from a ramp at `baseY`, between
/// two wings.
void FrontBlade(engine::MeshBuilder& b, float z, float line, float baseY);
/// A sight with a red dot seen through a glass in a hoop, its foot at the part's origin (on a
/// rail); its dot is `kHoloLine` above the foot.
void AddHoloSight(engine::ModelPart& sight);
constexpr float kHoloLine = 0.031f;
/// A side saddle on the gun's left flank (its plate at `x`, centred on `y`, `z`), holding
/// `count` shells upright, brass down.
void AddShellCarrier(engine::ModelPart& carrier, glm::vec3 at, int count);

/// The hands of a long gun: the right on a grip (`gripTop` to `gripBottom`, its index finger on
/// the trigger), the left under the fore-end round `foreEnd` (the fore-end's axis along +Z,
/// `foreEndRadius` thick), each with its forearm to its elbow. The left hand carries "Shell",
/// the shell it loads with, which rests out of sight until a reload clip brings it into the
/// fingers; returns where that shell's head sits in the hand.
struct LongGunHands
{
    glm::vec3 gripTop{0, -0.045f, -0.05f};
    glm::vec3 gripBottom{0, -0.125f, -0.08f};
    float gripRadius = 0.017f;
    glm::vec3 rightElbow{0.12f, -0.33f, -0.32f};
    glm::vec3 foreEnd{0, -0.028f, 0.22f};
    float foreEndRadius = 0.026f;
    glm::vec3 leftElbow{-0.24f, -0.3f, -0.02f};
};
glm::vec3 AddLongGunHands(engine::ModelPart& pivot, const LongGunHands& hands);
glm::vec3 ShellInHand(const LongGunHands& hands);
/// The hands of a gun loaded through its tube: the same two arms on grip and fore-end, and the
/// left hand again as "LoadingArm", closed round the brass of "LoadingArm/Shell" with the hull
/// standing out past the index finger and the thumb along it, ready to push it home. The
/// loading arm rests `kLoadingAway` below its place, out of sight, until a reload clip lifts it
/// in while the fore-end hand is down out of view; its shell's head is where `ShellInHand`
/// says. Returns that place.
glm::vec3 AddTubeGunHands(engine::ModelPart& pivot, const LongGunHands& hands);
constexpr float kLoadingAway = 3;

/// How a shotgun loaded through its tube moves in its clips. Places are in the weapon's space.
struct TubeLoading
{
    /// The fore-end part (under "Weapon") that the left hand works, and its stroke.
    std::string pump = "Pump";
    float pumpStroke = 0.085f;
    /// Semi-automatic: the shot cycles "Bolt" by itself and the fore-end stays put.
    bool selfLoading = false;
    float boltStroke = 0.06f;
    /// The shot with its pump stroke, s (shorter than the weapon's fire interval).
    float fireLength = 0.75f;
    float kick = 0.045f;
    float climb = 9;
    /// Where a shell is pushed into the tube (the front of the loading port, under the
    /// receiver) and where the first shell of an empty gun is dropped (the ejection port).
    glm::vec3 loadingPort{0, -0.045f, 0.03f};
    glm::vec3 ejectionPort{0.02f, 0.012f, -0.01f};
    /// Where the shell's head sits in the left hand at rest (AddLongGunHands).
    glm::vec3 shellInHand{0};
    /// How the whole view moves (m) and turns (degrees) to show the loading port, and to show
    /// the ejection port for the first shell.
    glm::vec3 loadMove{-0.06f, 0.11f, -0.03f};
    glm::vec3 loadTurn{-8, -8, -22};
    glm::vec3 chamberMove{-0.07f, 0.03f, 0.06f};
    glm::vec3 chamberTurn{-4, -16, 22};
    glm::vec3 runPlace{-0.06f, -0.04f, -0.03f};
    glm::vec3 runTurn{10, -35, 22};
    /// A "Reload" state that fills the whole tube at once (the speedloader's).
    bool fullReload = false;
};

/// "Idle", "Draw", "Fire", "RunIdle" and the shell-by-shell reload: "ReloadEmptyStart" (one
/// shell into the chamber, the action closed, "CheckReloadAfterFirstInsertion"),
/// "ReloadInsertStart" (to the loading port), "ReloadInsertAmmo" (one shell, "OnMagIn", then
/// "CheckNextInsertion"), "ReloadInsertEnd" (back to the fore-end, "OnReloadFinish").
std::vector<WeaponState> TubeLoadedStates(const engine::ModelPart& pivot, const TubeLoading& gun);
/// How a shotgun fed from a box magazine moves in its clips. "Weapon/Magazine" drops out and
/// goes back in (it holds the magazines that the upgrades swap); "Weapon/Bolt" is the charging
/// handle, pulled by the left hand from `handleReach` (its offset from rest) after an empty
/// magazine. With a foregrip ("Weapon/<grip>", holding the "GripHand"), the states come again
/// with the suffix "Grip" and the left hand stays on the grip except while it reloads.
struct MagazineFeeding
{
    float fireLength = 0.2f;
    float kick = 0.04f;
    float climb = 6;
    float boltStroke = 0.07f;
    float magazineDrop = 0.45f;
    /// The left hand's offset from its rest when it holds the magazine in the well.
    glm::vec3 magazineReach{-0.01f, -0.1f, -0.14f};
    glm::vec3 handleReach{0.06f, 0.02f, -0.18f};
    std::string grip;      // "" for none
    bool fastFire = false; // a "FireFast" state
    glm::vec3 runPlace{-0.06f, -0.04f, -0.03f};
    glm::vec3 runTurn{10, -35, 22};
};
std::vector<WeaponState> MagazineFedStates(const engine::ModelPart& pivot, const MagazineFeeding& gun);
} // namespace ShotgunKit
