#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

/// A developer's scenario for a match scene: 10000 points, the RecAR15 in hand after a second,
/// and four random mutants from the first mutant spawn point. Not placed in any shipped scene:
/// `tessarok-dev autoplay --scenario` adds it to the match it plays.
class Test : public engine::Component
{
public:
    void OnStart() override;

private:
    engine::Routine CoStart();
};
