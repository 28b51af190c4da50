#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace engine
{
class GameObject;
}

/// A place in the level where supplies lie: it takes a box from the pool `poolName` onto its
/// position at start, and `respawnSeconds` of game time after that box was taken (or went back
/// to its pool), a fresh one.
class PickupSpot : public engine::Component
{
public:
    std::string poolName = "AmmoBox";
    float respawnSeconds = 45;

    void OnStart() override;

private:
    engine::Routine CoKeepStocked();

    engine::Ref<engine::GameObject> m_Current;
};
