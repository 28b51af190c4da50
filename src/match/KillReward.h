#pragma once

#include "foundation/GameTypes.h"
#include "platform/core/Component.h"

/// The points the player earns for killing the zombie that carries it. The game modes set it
/// at every spawn; a copy taken from a pool keeps its previous life's value until then.
class KillReward : public engine::Component
{
public:
    int points = 10;

    /// A reward raised for the difficulty: on Hardcore by the whole part of a quarter of it,
    /// on Insane by the whole part of half of it.
    static int ForDifficulty(int points, TessarokGame::Difficulty difficulty);
};
