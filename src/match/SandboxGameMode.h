#pragma once

#include "match/GameModeBase.h"

class WaveHud;

/// The mode of the shooting range and the tutorial: no waves, no kill target and no reward.
/// Its loop only takes the wave text off the screen; a game over reloads the scene.
class SandboxGameMode : public GameModeBase
{
public:
    /// The match display; set by the scene. Null: nothing to hide.
    WaveHud* hud = nullptr;

    engine::Routine CoManageGame() override;
};
