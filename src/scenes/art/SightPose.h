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
constexpr float kHandgunAimOut = 0.1f;
/// How much farther out a handgun is held at rest than the place its art gives: a pistol is
/// held out in front, not at the chest, so that the gun and not the gloves fills its corner.
constexpr float kHandgunRestOut = 0.09f;
/// The turn a handgun takes at rest on top of its art's: the muzzle a little down and in, so
/// that the frame's side shows instead of the gun's back end-on.
constexpr glm::vec3 kHandgunRestTurn{4, -7, -3};

/// The same for a weapon whose upgrades mount no sight: it aims with its own sights either way.
inline WeaponViewPose SightPose(glm::vec3 position, glm::vec3 euler, float ironHeight, float ironBack)
{
    return SightPose(position, euler, ironHeight, ironBack, ironHeight, ironBack);
}

/// A handgun's pose: its rest pushed out by `kHandgunRestOut` to the same place on the screen
/// (so that the gun and its hands look smaller, not lower), aimed `kHandgunAimOut` further.
inline WeaponViewPose HandgunPose(glm::vec3 position, glm::vec3 euler, float ironHeight, float upgradeHeight)
{
    const float out = (position.z + kHandgunRestOut) / position.z;
    const glm::vec3 rest{position.x * out, position.y * out, position.z + kHandgunRestOut};
    return SightPose(rest, euler + kHandgunRestTurn, ironHeight, kHandgunAimOut, upgradeHeight,
                     kHandgunAimOut);
}

inline WeaponViewPose HandgunPose(glm::vec3 position, glm::vec3 euler, float ironHeight)
{
    return HandgunPose(position, euler, ironHeight, ironHeight);
}
