#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine
{
class AudioSource;
}
class MultiChannelAudioSource;

/// Plays its clip as a one-shot every `nextPlayTime` seconds, for ever: a check of one channel
/// under rapid fire.
class Demo_AudioSource : public engine::Component
{
public:
    engine::AudioSource* audioSource = nullptr;
    engine::AudioClipPtr audioClip;
    float nextPlayTime = 0.1f;

    void OnStart() override;

private:
    engine::Routine CoPlay();
};

/// The same through the channel rotation of a multi-channel source.
class Demo_MultiChannelAudioSource : public engine::Component
{
public:
    MultiChannelAudioSource* audioSource = nullptr;
    engine::AudioClipPtr audioClip;
    float nextPlayTime = 0.1f;

    void OnStart() override;

private:
    engine::Routine CoPlay();
};
