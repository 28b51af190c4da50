#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Enemy;

/// The shooting range's zombies: keeps `count` of them walking up the lanes from the scene's
/// spawn points, and sends a new one `returnDelay` seconds after each death, for as long as the
/// scene runs. Their kills pay the template's reward; nothing ends the match.
class RangeTargets : public engine::Component
{
public:
    int count = 6;
    float returnDelay = 2;
    /// Seconds before the first zombies come, so the weapon is up first.
    float startDelay = 3;

    int Alive() const { return m_Alive; }

    void OnStart() override;

private:
    engine::Routine CoRun();
    engine::Routine CoReturn();
    void SpawnOne();
    /// The display's zombie counter shows those walking now.
    void ShowCount() const;

    int m_Alive = 0;
    int m_Owed = 0;
};
