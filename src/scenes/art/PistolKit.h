#pragma once

#include "platform/core/Color.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class MeshBuilder;
struct Material;
struct ModelPart;
} // namespace engine

struct WeaponState;

// What the pistols, revolvers and submachine guns share: lathed tubes, sights, magazines in a
// raked grip, the two-handed pistol hold and the clips of a gun whose slide locks back.
namespace PistolKit
{
const engine::Color kBlack = engine::Color::Rgb(0x1C1E21);
const engine::Color kPolymer = engine::Color::Rgb(0x232528);
const engine::Color kSteel = engine::Color::Rgb(0x3A3E44);
const engine::Color kBright = engine::Color::Rgb(0x7A8088);
const engine::Color kBlued = engine::Color::Rgb(0x2B3038);
const engine::Color kHole = engine::Color::Rgb(0x0B0C0D);
const engine::Color kBrass = engine::Color::Rgb(0xC2923F);
const engine::Color kWhite = engine::Color::Rgb(0xE6E2D6);

/// Along +Z through `at` (x, y) by a lathe profile of (radius, z) points.
void Tube(engine::MeshBuilder& b, glm::vec2 at, const std::vector<glm::vec2>& profile, int segments);
/// A plain tube of `radius` from `z0` to `z1`, its ends closed.
void Rod(engine::MeshBuilder& b, glm::vec2 at, float radius, float z0, float z1, int segments);
/// The dark mouth of a bore at `z`, facing +Z.
void BoreMouth(engine::MeshBuilder& b, glm::vec2 at, float radius, float z);

/// A front post at `frontZ` and a notched rear sight at `rearZ`, both standing on `baseY`, their
/// tops on the sight line `sightY`; with `dots`, white dots as a quick sight picture.
void IronSights(engine::MeshBuilder& b, float frontZ, float rearZ, float baseY, float sightY, bool dots,
                engine::Color color = kBlack);
/// `count` grooves on both sides of a slide or receiver `halfWidth` from the bore.
void Serrations(engine::MeshBuilder& b, float z0, float z1, float y0, float y1, float halfWidth, int count);

/// A grip's axis from the bottom of the butt to the top of the magazine well.
struct Grip
{
    glm::vec3 top{0};
    glm::vec3 bottom{0};
    /// Degrees the grip leans back from upright (a rotation about X).
    float Rake() const;
    /// Unit vector from the bottom to the top.
    glm::vec3 Up() const;
    float Length() const { return glm::length(top - bottom); }
};

/// A box magazine seated in `grip`: a part at the well's top, turned to the grip's rake, whose
/// body runs down the grip, `below` past the butt, with a base plate.
engine::ModelPart& GripMagazine(engine::ModelPart& weapon, const std::string& name, const Grip& grip,
                                glm::vec2 size, float below, engine::Color body, engine::Color plate);
/// A curved trigger blade hanging from `at`.
engine::ModelPart& Trigger(engine::ModelPart& weapon, glm::vec3 at, float length,
                           engine::Color color = kSteel);
/// The red-dot sight: a low body on `base`, an open window with a tinted glass whose red dot
/// sits `dotHeight` above the base. Its part carries "Glass" and "Reticle".
engine::ModelPart& RedDot(engine::ModelPart& weapon, const std::string& name, glm::vec3 base, float dotHeight,
                          float length);

/// The size of the hands on a handgun against those on a long gun: a little smaller, so that
/// they sit under and beside the grip and leave the slide and its rear sight in view.
constexpr float kHandgunHand = 0.8f;

/// The material of the gloves (shared by every gloved part).
std::shared_ptr<engine::Material> GloveMaterial();
/// Both hands on a handgun's grip: the right hand with its index finger on the trigger, the
/// left hand cupping it from the other side. `indexY` is the trigger finger's height.
void AddPistolHands(engine::ModelPart& pivot, const Grip& grip, float handleRadius, float indexY);
/// The same with the right hand's palm `along` the grip from its middle (0: the four fingers
/// centred on it), in `glove`.
void AddHandgunHands(engine::ModelPart& pivot, const Grip& grip, float handleRadius, float along,
                     const std::shared_ptr<engine::Material>& glove);

/// How a slide-stop gun's clips move its parts (paths under "Pivot").
struct SlideMotion
{
    /// Every part that rides on the slide (or the bolt): both slides where an upgrade swaps it.
    std::vector<std::string> slides;
    /// Every magazine part (standard and extended), seated along `grip`.
    std::vector<std::string> magazines;
    Grip grip;
    std::string trigger = "Weapon/Trigger";
    /// An exposed hammer, cocked at `hammerCocked` degrees about X; "" for none.
    std::string hammer;
    float hammerCocked = -40;
    /// How far the slide runs back, and where it locks on an empty magazine.
    float travel = 0.03f;
    float locked = 0.028f;
    /// The shot: its length, the kick back (m) and the climb (degrees).
    float fireLength = 0.14f;
    float kick = 0.02f;
    float climb = 9;
    /// The sprint pose.
    glm::vec3 runPlace{-0.04f, -0.06f, -0.05f};
    glm::vec3 runTurn{30, -20, 25};
    /// The reload's length with rounds left; from empty it is longer by the slide release.
    float reloadLength = 1.7f;
    /// The magazine drops this far along the grip before it is out of sight.
    float magDrop = 0.4f;
    /// The slide is released by pulling it (a long gun's bolt handle) rather than by the catch.
    bool pullToRelease = false;
    /// Where the support hand goes to let the slide go, from its place on the gun.
    glm::vec3 releaseReach{0, 0.016f, 0};
};

/// "Idle", "IdleEmpty" (the slide locked back), "Draw", "DrawEmpty", "Fire", "FireLast",
/// "Reload", "ReloadEmpty", "RunIdle" and "RunIdleEmpty".
std::vector<WeaponState> SlideStopStates(const engine::ModelPart& pivot, const SlideMotion& motion);
} // namespace PistolKit
