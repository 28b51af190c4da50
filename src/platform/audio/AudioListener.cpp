/*
 * Registers the listener with the audio system while it is enabled; removal is skipped once no
 * system is current, as at shutdown.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace engine
{

AudioListener::~AudioListener()
{
    if (auto* system = AudioSystem::Current())
        system->RemoveListener(*this);
}

void AudioListener::OnEnable()
{
    AudioSystem::Get().AddListener(*this);
}

void AudioListener::OnDisable()
{
    if (auto* system = AudioSystem::Current())
        system->RemoveListener(*this);
}

} // namespace engine
