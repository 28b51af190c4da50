#pragma once

#include <string>

/// The calls that a wave mode makes on the match's heads-up display: the wave text, its blink,
/// the zombie counter, the info and point lines and the completed screen. The display of the match scene
/// implements it and the scene hands it to the mode; a mode without one shows nothing.
class WaveHud
{
public:
    virtual ~WaveHud() = default;
    virtual void SetWaveText(const std::string& text) = 0;
    /// Takes the wave text off the screen (a mode without waves).
    virtual void HideWaveText() = 0;
    virtual void SetWaveTextBlink() = 0;
    virtual void StopWaveTextBlink() = 0;
    /// Zombies alive now, and zombies of the wave still to come.
    virtual void SetZombieCount(int count, int remains) = 0;
    /// A timed line under the wave text (a breach).
    virtual void ShowInfoText(const std::string& text, float seconds) = 0;
    /// The pop-up of points earned (an area's clear reward).
    virtual void ShowPointInfo(const std::string& text) = 0;
    /// The mission's completed screen.
    virtual void ShowCompletedScreen() = 0;
};
