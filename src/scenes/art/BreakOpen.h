#pragma once

#include <glm/glm.hpp>

#include <string>

class ClipMaker;

// What the guns that hinge open to load share: the barrel's turn about its hinge pin, the
// spent round flicked out of the opened chamber, and the places of the hand that loads the
// next one. Places are in the weapon's space.
namespace BreakOpen
{
/// `p`, given with the barrel closed, with the barrel turned `degrees` muzzle down about the
/// pin through `hinge` (across X).
glm::vec3 Opened(glm::vec3 hinge, glm::vec3 p, float degrees);

/// When the spent round in the chamber part moves: from `start` it slides out (`share` of the
/// way at `mid`, where `mid` is not 0), is all the way out at `out`, drops out of sight at
/// `gone`, and is back in place as the fresh round at `back`.
struct Ejection
{
    float start = 0;
    float mid = 0;
    float share = 0;
    float out = 0;
    float gone = 0;
    float back = 0;
};
/// Moves `part` out of its chamber by `out` and then `away` below sight, as `at` says, in a
/// clip `length` long. Each jump is held by two equal keys on either side, so the eased curve
/// does not overshoot.
void Eject(ClipMaker& c, const std::string& part, glm::vec3 out, float away, const Ejection& at,
           float length);

/// The loading hand's offsets from its rest, the round it carries at `inHand`: `home` with the
/// round's base at `chamber` (given closed) in the chamber opened `degrees` about `hinge`,
/// `ready` with it `seat` back along the chamber's axis and `lift` higher, `below` a further
/// `fetch` away, out of sight, where it takes the round.
struct Loading
{
    glm::vec3 home{0};
    glm::vec3 ready{0};
    glm::vec3 below{0};
};
Loading LoadingPlaces(glm::vec3 hinge, float degrees, glm::vec3 chamber, glm::vec3 inHand, float seat,
                      float lift, glm::vec3 fetch);
} // namespace BreakOpen
