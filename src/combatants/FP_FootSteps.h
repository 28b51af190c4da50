#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace engine
{
class AudioSource;
}

class FP_Controller;

/// The step clips of one kind of ground, matched by the tag of the collider underfoot. Holds at
/// least two clips.
struct Footsteps
{
    std::string SurfaceTag = "Untagged";
    std::vector<engine::AudioClipPtr> stepSounds;
};

/// Picks the step clip for the surface underfoot, never the same one twice in a row.
class FP_FootSteps : public engine::Component
{
public:
    engine::AudioClipPtr landSound;
    std::vector<Footsteps> footsteps;

    /// Plays a random clip other than the last of each matching entry, and makes it the last.
    void PlayFootstepSounds(engine::AudioSource& source);
    /// Plays the last clip of each matching entry again (a landing).
    void ResetFootstepSounds(engine::AudioSource& source);

    void OnStart() override;

private:
    engine::Ref<FP_Controller> m_PlayerController;
    int m_RandomStep = 0;
};
