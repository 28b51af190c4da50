/*
 * Finds where a chamber lies once its barrel is hinged open, derives the loading hand's offsets
 * from that place, and writes the spent round's path as keys into the caller's clip.
 */
#include "scenes/art/BreakOpen.h"

#include "scenes/art/ClipMaker.h"

#include <cmath>

namespace BreakOpen
{
glm::vec3 Opened(glm::vec3 hinge, glm::vec3 p, float degrees)
{
    // At 90 degrees a point 1 ahead of the pin (+Z) ends 1 below it; X stays as it was.
    const float a = glm::radians(degrees);
    const glm::vec3 v = p - hinge;
    return hinge +
           glm::vec3(v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a));
}

void Eject(ClipMaker& c, const std::string& part, glm::vec3 out, float away, const Ejection& at, float length)
{
    constexpr float e = 0.001f;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float o = out[axis];
        // Only Y drops, to -away measured from rest and not from out.y; X and Z hold until the
        // round returns.
        const float gone = axis == 1 ? -away : o;
        ClipMaker::Keys keys{{0, 0},
                             {at.start, 0},
                             {at.mid, o * at.share},
                             {at.out, o},
                             {at.gone - 2 * e, o},
                             {at.gone - e, o},
                             {at.gone, gone},
                             {at.gone + e, gone},
                             {at.back - 2 * e, gone},
                             {at.back - e, gone},
                             {at.back, 0},
                             {at.back + e, 0},
                             {length, 0}};
        // With no mid time this key would sit at 0, behind the one at start, and break the rising
        // order.
        if (at.mid == 0)
            keys.erase(keys.begin() + 2);
        c.Move(part, static_cast<char>('x' + axis), keys);
    }
}

Loading LoadingPlaces(glm::vec3 hinge, float degrees, glm::vec3 chamber, glm::vec3 inHand, float seat,
                      float lift, glm::vec3 fetch)
{
    const glm::vec3 breech = Opened(hinge, chamber, degrees);
    const glm::vec3 axis = Opened(hinge, {chamber.x, chamber.y, 1}, degrees) - breech;
    Loading l;
    // The hand's offset moves the round from inHand onto the breech: from Y 0.1 to 0.04 it is
    // -0.06.
    l.home = breech - inHand;
    l.ready = l.home - axis * seat + glm::vec3(0, lift, 0);
    l.below = l.ready + fetch;
    return l;
}
} // namespace BreakOpen
