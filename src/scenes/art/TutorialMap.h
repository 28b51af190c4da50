#pragma once

#include "scenes/art/IslandMap.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class GameObject;
class Scene;
} // namespace engine

/// Where the training yard puts what the tutorial's script is wired to.
struct TutorialLayout
{
    MapLayout map;
    /// Trigger volumes on the path, in the order the player meets them, and at the end pad.
    engine::GameObject* rotateTrigger = nullptr;
    engine::GameObject* sprintTrigger = nullptr;
    engine::GameObject* fightTrigger = nullptr;
    engine::GameObject* endTrigger = nullptr;
    /// The bar across the fight area's entry; inactive until the fight starts.
    engine::GameObject* invisibleWall = nullptr;
    /// The markers over the weapon locker and the end pad, each with a child text; hidden.
    engine::GameObject* buyMarker = nullptr;
    engine::GameObject* endMarker = nullptr;
    /// The weapon locker's shop marker.
    engine::GameObject* weaponShop = nullptr;
    std::vector<glm::vec3> firstSpawns, secondSpawns, thirdSpawns;
};

/// The training yard of "Tutorial" on a clear morning: a walled, grid-textured proving ground
/// with a start pad, a lane between container stacks with two trigger gates, a fight yard with
/// concrete barriers, crates and targets, a weapon locker selling SMGs and an ammunition crate,
/// and a finish pad beside the start. Builds the geometry, sky, sun, colliders, navigation mesh
/// and the volumes and markers the script uses.
TutorialLayout BuildTutorialMap(engine::Scene& scene);
