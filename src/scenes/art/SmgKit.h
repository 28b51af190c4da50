#pragma once

#include "scenes/art/PistolKit.h"

// What the submachine guns share: the hold (the right hand on the pistol grip, the left on the
// handguard, the magazine well or a foregrip) and the clips of a gun that reloads by its
// magazine and cocks by a handle.
namespace SmgKit
{
struct Hold
{
    /// The pistol grip, and the height of the trigger finger.
    PistolKit::Grip grip;
    float gripRadius = 0.017f;
    float indexY = -0.05f;
    /// The support hand: the handle it closes round (+Y of the frame runs from its little
    /// finger to its index finger), and how far round it reaches.
    glm::mat4 support{1};
    float supportRadius = 0.02f;
    float wrap = 0.45f;
    float thumbWrap = 0.2f;
    glm::vec3 rightElbow{0.12f, -0.33f, -0.3f};
    glm::vec3 leftElbow{-0.26f, -0.3f, -0.12f};
};

/// "RightArm" on the grip and "LeftArm" on the support.
void AddHands(engine::ModelPart& pivot, const Hold& hold);
/// The support hand on a vertical foregrip, as the part "GripHand" of `foregrip`, round the
/// handle from `bottom` to `top` (in the foregrip's space).
void AddForegripHand(engine::ModelPart& foregrip, glm::vec3 bottom, glm::vec3 top, float radius,
                     glm::vec3 elbow);
/// Flip-up sights standing on the top rail (its top at `railTop`), in the current colour: the
/// rear notch between two ears at `rearZ` and the front post between two wings at `frontZ`, both
/// on the sight line `sightY`.
void FlipUpSights(engine::MeshBuilder& b, float railTop, float sightY, float rearZ, float frontZ);

/// A curved box magazine: its part at the well's top, bending forward by `bend` degrees over its
/// `length` in `segments` pieces, with a base plate.
engine::ModelPart& CurvedMagazine(engine::ModelPart& weapon, const std::string& name, glm::vec3 top,
                                  float length, float bend, glm::vec2 size, engine::Color body,
                                  engine::Color plate, int segments = 6);

/// How a magazine-fed gun's clips move its parts (paths under "Pivot").
struct Motion
{
    /// Every magazine part (standard and extended), and the way it leaves the well.
    std::vector<std::string> magazines;
    glm::vec3 magOut{0, -1, 0};
    float magDrop = 0.34f;
    /// Where the support hand holds the seated magazine, from its place on the gun.
    glm::vec3 handToMag{0, -0.12f, -0.12f};
    /// The bolt (or its cover) that runs back at each shot; "" for none seen.
    std::string bolt;
    float boltTravel = 0.03f;
    /// The cocking handle, pulled after a reload from empty by the support hand, which reaches it
    /// by `handleReach` from its place.
    std::string handle;
    float handleTravel = 0.05f;
    glm::vec3 handleReach{0, 0.05f, -0.15f};
    std::string trigger = "Weapon/Trigger";
    float fireLength = 0.09f;
    float kick = 0.015f;
    float climb = 2.5f;
    float reloadLength = 2.0f;
    glm::vec3 runPlace{-0.06f, -0.03f, -0.02f};
    glm::vec3 runTurn{12, -38, 22};
    /// With a foregrip upgrade: the hand on it ("Weapon/ForeGrip/GripHand"), and the grip states.
    std::string foregripHand;
};

/// "Idle", "Draw", "Fire", "Reload", "ReloadEmpty" and "RunIdle", and with a foregrip the same
/// followed by "Grip", in which the support hand holds the foregrip.
std::vector<WeaponState> MagazineStates(const engine::ModelPart& pivot, const Motion& m);
} // namespace SmgKit
