#pragma once

namespace engine
{
class Engine;
}

/// Registers the builders of all the game's scenes.
void RegisterGameScenes(engine::Engine& engine);
