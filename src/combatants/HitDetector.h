#pragma once

#include "combatants/ExplosionParams.h"

#include <vector>

class Health;

namespace TessarokGame
{
/// Finds the bodies that an explosion reaches: every root `Health` with a collider of its own
/// object inside the blast sphere and a clear line from the centre to that object. Body parts
/// and other bodies do not block the line; anything without a `Health` does.
class HitDetector
{
public:
    /// A new list of root `Health` components, in the order their colliders were found; each
    /// at most once.
    static std::vector<Health*> GetExplosionTargets(const ExplosionParams& params);

    /// The mask of every explosion's sight rays: all layers but "Shop", "Ignore Raycast",
    /// "TransparentFX", "UI", "Items" and "ForceField".
    static int ExplosionMask();
};
} // namespace TessarokGame
