/*
 * Hides the wave text, if any, then waits one frame.
 */
#include "match/SandboxGameMode.h"

#include "match/WaveHud.h"

engine::Routine SandboxGameMode::CoManageGame()
{
    if (hud)
        hud->HideWaveText();
    co_await engine::NextFrame();
}
