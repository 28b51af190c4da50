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
} // namespace SmgKit
