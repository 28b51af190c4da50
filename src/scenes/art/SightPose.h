#pragma once

#include "scenes/art/WeaponArt.h"

// The held view's rest pose and its aimed offsets, shared by every family of guns.

/// The rest pose at `position` turned by `euler`, and the aimed offsets that bring a sight line
/// `ironHeight` above the bore (and the sight that an upgrade mounts, `upgradeHeight`) onto the
/// eye's axis with the turn undone; aimed, the weapon also moves `ironBack` (`upgradeBack`)
/// along +Z, negative nearer the eye.
inline WeaponViewPose SightPose(glm::vec3 position, glm::vec3 euler, float ironHeight, float ironBack,
                                float upgradeHeight, float upgradeBack)
{
    WeaponViewPose p;
    p.position = position;
    p.euler = euler;
    p.ironSightOffset = glm::vec3(-position.x, -ironHeight - position.y, ironBack);
    p.ironSightAngleOffset = -euler;
    p.upgradeSightOffset = glm::vec3(-position.x, -upgradeHeight - position.y, upgradeBack);
    p.upgradeSightAngleOffset = -euler;
    return p;
}

/// How far a handgun goes out from its rest when aimed: to the arms' reach, so that the hands
/// sit low under the slide and the rear sight and most of the scene show over them.
constexpr float kHandgunAimOut = 0.13f;

/// The same for a weapon whose upgrades mount no sight: it aims with its own sights either way.
inline WeaponViewPose SightPose(glm::vec3 position, glm::vec3 euler, float ironHeight, float ironBack)
{
    return SightPose(position, euler, ironHeight, ironBack, ironHeight, ironBack);
}
