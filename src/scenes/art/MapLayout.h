#pragma once

#include "match/OffenseGameMode.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class Collider;
class GameObject;
class Scene;
class Transform;
} // namespace engine

class InteractionShop;

/// The mode a map is laid out for: each has its own spawn places, shops and mode props.
enum class MatchMode
{
    Survival,
    Defense,
    Offense
};

/// The parts of the lab map's opening that its script is wired to ("sv_labs" only).
struct LabsOpening
{
    /// The car, with an audio source; it starts at height 0 and stops at `labFloorHeight`.
    engine::GameObject* elevator = nullptr;
    float labFloorHeight = -27.1f;
    /// The car's doors ("Open", "Close") and the lab's lower doors ("Open").
    engine::Animator* elevatorAnimator = nullptr;
    engine::Animator* bottomElevatorAnimator = nullptr;
    /// Outside spawn places, used in order.
    std::vector<engine::Transform*> outsideZombieSpawns;
    /// Shuts the car's doorway during the ride; off until then.
    engine::Collider* elevatorBlocker = nullptr;
    /// The outside's lighting (on at start) and the lab's (off at start).
    engine::GameObject* defaultLight = nullptr;
    engine::GameObject* labLight = nullptr;
    /// A trigger volume (with a `ColliderEvent`) inside the building's door.
    engine::GameObject* buildingTrigger = nullptr;
    /// The call button beside the car (opens the doors) and the button inside it (the ride).
    InteractionShop* callButton = nullptr;
    InteractionShop* rideButton = nullptr;
};

/// Where a map puts the player and the ammunition, and what its mode's script needs.
struct MapLayout
{
    glm::vec3 playerStart{0};
    /// Degrees about +Y.
    float playerYaw = 0;
    std::vector<glm::vec3> pickupPlaces;
    /// The steps of untagged ground: the surface of the clips "step_<surface>_<n>". Ground of
    /// another kind carries the surface's tag ("Wood", "Concrete", "Metal", "Dirt", "Tile",
    /// "Grass", "Sand") on its collider.
    std::string groundSurface = "sand";
    /// Offense: the areas in the order they are fought; the last has no barrier.
    std::vector<OffenseGroup> offenseGroups;
    /// The lab map's opening, in its Survival layout.
    std::optional<LabsOpening> labs;
};
