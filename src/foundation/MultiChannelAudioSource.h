#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Component.h"

#include <vector>

namespace engine
{
class AudioSource;
}

/// Several sound channels on one object, used by index or in rotation, so that a weapon can
/// play a new shot while the last one still rings. Indexes are not checked: callers pass
/// indexes below `m_ChannelLength`.
class MultiChannelAudioSource : public engine::Component
{
public:
    int m_ChannelLength = 2;
    engine::AudioMixerGroupPtr m_AudioMixerGroup;

    /// Creates the channels now if they do not exist yet.
    void ForceInitialize();
    void Play(int idx, const engine::AudioClipPtr& clip);
    void PlayOneShot(int idx, const engine::AudioClipPtr& clip);
    void Stop(int idx);
    void PlayAtSequence(const engine::AudioClipPtr& clip);
    void PlayAtSequence(const engine::AudioClipPtr& clip, int channelCount);
    void PlayOneShotAtSequence(const engine::AudioClipPtr& clip);
    void PlayOneShotAtSequence(const engine::AudioClipPtr& clip, int channelCount);
    void PlayRandomAtSequence(const std::vector<engine::AudioClipPtr>& clips);
    engine::AudioSource* GetChannel(int idx) const { return m_AudioSources[static_cast<std::size_t>(idx)]; }
    int ChannelLength() const { return m_ChannelLength; }
    int CurrentChannel() const { return m_CurrentChannelIdx; }

    void OnStart() override;

private:
    void Advance(int wrapAt);

    int m_CurrentChannelIdx = 0;
    std::vector<engine::AudioSource*> m_AudioSources;
    bool m_Initialized = false;
};
