/*
 * Forwards a component's playback calls to the audio system, which holds the voices; the source
 * keeps no playing state here. Starting a sound uses Get and first requires an active, enabled
 * source. Stopping, pausing and queries use Current and do nothing, or report not playing and 0,
 * when no system exists.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine
{

AudioSource::~AudioSource()
{
    if (auto* system = AudioSystem::Current())
        system->StopVoices(*this, false);
}

bool AudioSource::CanPlay() const
{
    if (IsActiveAndEnabled())
        return true;
    Log::Warning("The audio source on '{}' is disabled or its object inactive, so it cannot play.",
                 Owner().Name());
    return false;
}

void AudioSource::Play()
{
    if (!CanPlay())
        return;
    auto& system = AudioSystem::Get();
    // Runs even when `clip` is null, so Play without a clip still asks for the old voices to stop.
    system.StopVoices(*this, true);
    if (clip)
        system.StartVoice(*this, clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale)
{
    if (!oneShot)
    {
        Log::Error("PlayOneShot on '{}' was called without a clip.", Owner().Name());
        return;
    }
    if (!CanPlay())
        return;
    // No StopVoices call comes first, so one-shots can overlap.
    AudioSystem::Get().StartVoice(*this, oneShot, true, volumeScale);
}

void AudioSource::Stop()
{
    if (auto* system = AudioSystem::Current())
        system->StopVoices(*this, false);
}

void AudioSource::Pause()
{
    if (auto* system = AudioSystem::Current())
        system->PauseVoices(*this, true);
}

void AudioSource::UnPause()
{
    if (auto* system = AudioSystem::Current())
        system->PauseVoices(*this, false);
}

bool AudioSource::IsPlaying() const
{
    auto* system = AudioSystem::Current();
    return system && system->IsPlaying(*this);
}

float AudioSource::Time() const
{
    auto* system = AudioSystem::Current();
    return system ? system->PlayTime(*this) : 0.0f;
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

} // namespace engine
