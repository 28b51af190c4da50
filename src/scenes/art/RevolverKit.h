#pragma once

#include "scenes/art/PistolKit.h"

// What the double-action revolvers share: a cylinder on a crane that swings out to the left, its
// ejector rod and rounds, the speedloader, and the clips of shooting and reloading.
namespace RevolverKit
{
struct Cylinder
{
    int chambers = 5;
    float radius = 0.024f;
    /// Radius of the circle the chambers lie on; the cylinder's axis lies this far below the bore,
    /// so that the top chamber lines up with it.
    float chamberCircle = 0.0145f;
    float length = 0.056f;
    /// Where the cylinder's middle lies along the bore.
    float z = -0.004f;
    /// The crane's axis, along the bore below the cylinder's.
    float craneDrop = 0.034f;
    /// The round: its rim and case radius, the case's length; the bullet (or the shell's hull).
    float rimRadius = 0.0068f;
    float caseRadius = 0.006f;
    engine::Color cylinderColor = PistolKit::kSteel;
    engine::Color caseColor = PistolKit::kBrass;
    engine::Color bulletColor = engine::Color::Rgb(0x8D8A84);
    /// A shell: the hull runs the whole length of the chamber, bright, with a short brass base.
    bool shells = false;
};

/// The crane ("Crane") with the cylinder ("Crane/Cylinder"), its ejector rod ("EjectorRod") and
/// the rounds in it ("Cases").
void AddCylinder(engine::ModelPart& weapon, const Cylinder& c);
/// The speedloader, resting out of sight below the view until the reload brings it.
void AddSpeedloader(engine::ModelPart& pivot, const Cylinder& c);

struct Motion
{
    Cylinder cylinder;
    std::string hammer = "Weapon/Hammer";
    std::string trigger = "Weapon/Trigger";
    float kick = 0.03f;
    float climb = 16;
    float fireLength = 0.4f;
    glm::vec3 runPlace{-0.04f, -0.06f, -0.05f};
    glm::vec3 runTurn{30, -20, 25};
};

/// "Idle", "Draw", "Fire" (double action: the hammer falls, the cylinder turns on to the next
/// chamber), "Reload" (swing out, eject, speedloader, close) and "RunIdle".
std::vector<WeaponState> States(const engine::ModelPart& pivot, const Motion& m);
} // namespace RevolverKit
