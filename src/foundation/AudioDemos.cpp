/*
 * Each component takes the source from its own object at start, replacing any value set in the
 * field, and runs a routine that plays and waits without end.
 */
#include "foundation/AudioDemos.h"

#include "foundation/MultiChannelAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

void Demo_AudioSource::OnStart()
{
    audioSource = Owner().GetComponent<engine::AudioSource>();
    StartRoutine(CoPlay());
}

engine::Routine Demo_AudioSource::CoPlay()
{
    while (true)
    {
        audioSource->PlayOneShot(audioClip);
        // The clip and the interval are read anew each round, so a change made while running
        // counts from the next round.
        co_await engine::Seconds(nextPlayTime);
    }
}

void Demo_MultiChannelAudioSource::OnStart()
{
    audioSource = Owner().GetComponent<MultiChannelAudioSource>();
    StartRoutine(CoPlay());
}

engine::Routine Demo_MultiChannelAudioSource::CoPlay()
{
    // The first play comes one frame after the start, unlike in the single-source demo.
    co_await engine::NextFrame();
    while (true)
    {
        audioSource->PlayAtSequence(audioClip);
        co_await engine::Seconds(nextPlayTime);
    }
}
