#pragma once

#include "scenes/art/WeaponArtRegistry.h"

#include "platform/core/Color.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine
{
class MeshBuilder;
struct ModelPart;
} // namespace engine

// Parts, hands and clips that the rifles share. Every rifle is built in the weapon space of
// WeaponParts.h: +Z along the bore, +Y up, the origin on the bore above the trigger.
namespace RifleKit
{
namespace Paint
{
const engine::Color kBlued = engine::Color::Rgb(0x24272B);
const engine::Color kDark = engine::Color::Rgb(0x17191B);
const engine::Color kSteel = engine::Color::Rgb(0x454A50);
const engine::Color kBright = engine::Color::Rgb(0x737A82);
const engine::Color kPolymer = engine::Color::Rgb(0x1F2124);
const engine::Color kAnodised = engine::Color::Rgb(0x2B2E33);
const engine::Color kBrass = engine::Color::Rgb(0xB88A3E);
const engine::Color kHole = engine::Color::Rgb(0x0B0C0D);
} // namespace Paint

/// A solid of revolution along +Z at height `y`, from (radius, z) points.
void Tube(engine::MeshBuilder& b, float y, const std::vector<glm::vec2>& profile, int segments, float x = 0);
/// A plain round rod from `z0` to `z1` at height `y`.
void Rod(engine::MeshBuilder& b, float y, float z0, float z1, float radius, int segments = 12, float x = 0);

/// A red-dot hologram sight on a rail at `at` (the rail's top); its dot lies 0.031 above it.
engine::ModelPart& AddHoloSight(engine::ModelPart& weapon, const std::string& name, glm::vec3 at);
constexpr float kHoloDotHeight = 0.031f;

/// A telescopic sight in two rings on a base at `at` (the base's underside); its axis lies
/// `kScopeAxisHeight` above it. `length` is tube to tube.
engine::ModelPart& AddScope(engine::ModelPart& weapon, const std::string& name, glm::vec3 at, float length,
                            float objective);
constexpr float kScopeAxisHeight = 0.042f;

/// A vertical foregrip hung under a rail at `at` (the rail's underside).
engine::ModelPart& AddForegrip(engine::ModelPart& weapon, const std::string& name, glm::vec3 at,
                               engine::Color color);

/// A box magazine drawn from its side outline (points in z, y about the part's origin, which
/// sits at the top of the well), with ribs and a top round.
engine::ModelPart& AddMagazine(engine::ModelPart& weapon, const std::string& name, glm::vec3 at,
                               const std::vector<glm::vec2>& outline, float width, engine::Color color,
                               float roundRadius = 0.0045f);

/// A Picatinny rail along +Z from `z0` to `z1` with its top at `y` (cross slots every 10 mm).
void Rail(engine::MeshBuilder& b, float y, float z0, float z1, float width = 0.021f, float angle = 0);

/// An aperture rear sight standing on a rail whose top is at `railTop`, at `z`: its clamp
/// (`clampLength` along the rail), two ears and the ring with its aperture centred on `line`.
engine::ModelPart& AddRailAperture(engine::ModelPart& weapon, const std::string& name, float z, float railTop,
                                   float line, float clampLength);

/// The rifles' trigger blade, in steel, hanging from `at`.
engine::ModelPart& AddTrigger(engine::ModelPart& weapon, glm::vec3 at);

/// The ring of an aperture sight facing along +Z, centred on `at`: `outer` and `inner` radius,
/// `depth` thick.
void ApertureRing(engine::MeshBuilder& b, glm::vec3 at, float outer, float inner, float depth);

// Parts of the AR pattern's lower receiver, which the AR-pattern submachine gun shares.

/// The selector's and the pivot pins' heads on both sides of the lower, in `steel`.
void ArPins(engine::MeshBuilder& b, engine::Color steel);
/// The pistol grip with its finger swell, in `grip`.
void ArPistolGrip(engine::MeshBuilder& b, engine::Color grip);

/// Where the hands go on a rifle, in weapon space.
struct Hold
{
    glm::vec3 gripTop{0, -0.035f, -0.045f};
    glm::vec3 gripBottom{0, -0.11f, -0.075f};
    float gripRadius = 0.016f;
    glm::vec3 rightElbow{0.13f, -0.34f, -0.34f};
    /// The support hand's palm under the handguard: its centre and the handguard's radius.
    glm::vec3 support{0, -0.004f, 0.2f};
    float supportRadius = 0.026f;
    glm::vec3 leftElbow{-0.27f, -0.3f, -0.1f};
};

/// The two gloved arms ("RightArm", "LeftArm") in `pivot`.
void AddRifleHands(engine::ModelPart& pivot, const Hold& hold);
/// The support hand on a foregrip made by `AddForegrip` ("<grip>/GripHand").
void AddForegripHand(engine::ModelPart& pivot, const std::string& grip, glm::vec3 elbow);

/// How a magazine-fed rifle moves in its clips.
struct MagazineMotion
{
    /// Magazine parts under "Weapon" that come out and go back together ("Magazine", or the
    /// standard and the extended one).
    std::vector<std::string> magazines{"Magazine"};
    /// The part thrown back by each shot and how far.
    std::string bolt = "Bolt";
    float boltTravel = 0.03f;
    /// The handle worked after an empty magazine and how far it goes back; where the support
    /// hand must be (as an offset from its rest) to hold it.
    std::string charger = "ChargingHandle";
    float chargerTravel = 0.06f;
    glm::vec3 handToCharger{0, 0.06f, -0.3f};
    /// While the handle is pulled, the whole view is moved by `chargerLift` and its muzzle
    /// dipped by `chargerTilt` degrees from the reload's pose, to bring a handle at the back of
    /// the receiver up into sight.
    glm::vec3 chargerLift{0};
    float chargerTilt = 0;
    /// Where the support hand holds the magazine, as an offset from its rest.
    glm::vec3 handToMag{0, -0.2f, -0.14f};
    /// A forward rock of the magazine as it leaves (the rocking lock of the AK), in degrees.
    float magRock = 0;
    std::string trigger = "Trigger";
    float kick = 0.022f;
    float climb = 2.8f;
    float fireLength = 0.12f;
    float reload = 2.2f;
    float reloadEmpty = 2.9f;
    glm::vec3 runPlace{-0.06f, -0.04f, -0.03f};
    glm::vec3 runTurn{14, -42, 24};
    /// The states of the foregrip as well ("...Grip"), with the support hand on the part
    /// `gripHand` (the hand that `AddForegripHand` puts on the foregrip "Grip").
    bool grip = false;
    std::string gripHand = "Weapon/Grip/GripHand";
};

/// "Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", and their "Grip" forms.
std::vector<WeaponState> MagazineStates(const engine::ModelPart& pivot, const MagazineMotion& motion);

/// How a bolt-action rifle moves: the bolt handle is lifted, drawn back and pushed home after
/// every shot.
struct BoltMotion
{
    std::vector<std::string> magazines{"Magazine"};
    glm::vec3 handToMag{0, -0.16f, -0.2f};
    std::string bolt = "Bolt";
    float boltTravel = 0.085f;
    float boltLift = 62;
    float kick = 0.05f;
    float climb = 7;
    float fireLength = 1.0f;
    float reload = 2.4f;
    float reloadEmpty = 3.2f;
    glm::vec3 handToBolt{0.07f, 0.04f, -0.33f};
    glm::vec3 runPlace{-0.06f, -0.05f, -0.04f};
    glm::vec3 runTurn{14, -40, 26};
};

/// "Idle", "Draw", "Fire" (the bolt worked), "Reload", "ReloadEmpty" and "RunIdle".
std::vector<WeaponState> BoltStates(const engine::ModelPart& pivot, const BoltMotion& motion);
} // namespace RifleKit
