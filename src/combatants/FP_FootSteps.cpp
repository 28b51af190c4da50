/*
 * Plays step clips for the surface tag that the controller reports. The order of each entry's clip
 * list is the memory: index 0 is the last clip played, which both methods use.
 */
#include "combatants/FP_FootSteps.h"

#include "combatants/FP_Controller.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

#include <utility>

void FP_FootSteps::OnStart()
{
    m_PlayerController = Owner().GetComponent<FP_Controller>();
}

void FP_FootSteps::PlayFootstepSounds(engine::AudioSource& source)
{
    if (!m_PlayerController)
        return;
    for (Footsteps& entry : footsteps)
    {
        auto& clips = entry.stepSounds;
        // With fewer than two clips there is no other one to pick.
        if (entry.SurfaceTag != m_PlayerController->SurfaceTag() || clips.size() < 2)
            continue;
        // Index 0 holds the clip played last; any other one follows it.
        m_RandomStep = engine::Random::Range(1, static_cast<int>(clips.size()));
        auto pick = static_cast<std::size_t>(m_RandomStep);
        if (clips[pick])
            source.PlayOneShot(clips[pick]);
        // From A, B, C a pick of 2 leaves C, B, A, so A can be drawn again next time.
        std::swap(clips[pick], clips[0]);
    }
}

void FP_FootSteps::ResetFootstepSounds(engine::AudioSource& source)
{
    if (!m_PlayerController)
        return;
    // Nothing is swapped here, so the next step still differs from this clip.
    for (Footsteps& entry : footsteps)
        if (entry.SurfaceTag == m_PlayerController->SurfaceTag() && !entry.stepSounds.empty() &&
            entry.stepSounds[0])
            source.PlayOneShot(entry.stepSounds[0]);
}
