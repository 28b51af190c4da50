#pragma once

#include "platform/core/Component.h"

enum class SpawnType
{
    Normal = 0,
    Mutant = 1
};

/// Marks a place where zombies come in: the position and rotation of its object.
class SpawnPoint : public engine::Component
{
public:
    SpawnType spawnType = SpawnType::Normal;
};
