/*
 * Creates a fixed set of audio sources on the owning object and plays clips on them by index or in
 * rotation. The sequence calls play on the current channel and then step one shared index, so
 * plain and one-shot sequences move the same rotation. The channels must exist before a play or
 * stop call, through `OnStart` or an earlier `ForceInitialize`.
 */
#include "foundation/MultiChannelAudioSource.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

void MultiChannelAudioSource::OnStart()
{
    ForceInitialize();
}

void MultiChannelAudioSource::ForceInitialize()
{
    // Lets a caller initialize ahead of `OnStart`, which then adds no second set of sources.
    if (m_Initialized)
        return;
    m_Initialized = true;
    m_AudioSources.assign(static_cast<std::size_t>(m_ChannelLength), nullptr);
    for (auto& channel : m_AudioSources)
    {
        channel = &Owner().AddComponent<engine::AudioSource>();
        if (m_AudioMixerGroup)
            channel->outputAudioMixerGroup = m_AudioMixerGroup;
    }
}

void MultiChannelAudioSource::Play(int idx, const engine::AudioClipPtr& clip)
{
    auto* channel = GetChannel(idx);
    channel->clip = clip;
    channel->Play();
}

void MultiChannelAudioSource::PlayOneShot(int idx, const engine::AudioClipPtr& clip)
{
    GetChannel(idx)->PlayOneShot(clip);
}

void MultiChannelAudioSource::Stop(int idx)
{
    GetChannel(idx)->Stop();
}

void MultiChannelAudioSource::Advance(int wrapAt)
{
    ++m_CurrentChannelIdx;
    // The lower limit wins: with 4 channels and a `wrapAt` of 2 the index goes 0, 1, 0, and with a
    // `wrapAt` of 9 it still wraps at 4.
    if (m_CurrentChannelIdx >= m_ChannelLength || m_CurrentChannelIdx >= wrapAt)
        m_CurrentChannelIdx = 0;
}

void MultiChannelAudioSource::PlayAtSequence(const engine::AudioClipPtr& clip)
{
    PlayAtSequence(clip, m_ChannelLength);
}

void MultiChannelAudioSource::PlayAtSequence(const engine::AudioClipPtr& clip, int channelCount)
{
    Play(m_CurrentChannelIdx, clip);
    Advance(channelCount);
}

void MultiChannelAudioSource::PlayOneShotAtSequence(const engine::AudioClipPtr& clip)
{
    PlayOneShotAtSequence(clip, m_ChannelLength);
}

void MultiChannelAudioSource::PlayOneShotAtSequence(const engine::AudioClipPtr& clip, int channelCount)
{
    PlayOneShot(m_CurrentChannelIdx, clip);
    Advance(channelCount);
}

void MultiChannelAudioSource::PlayRandomAtSequence(const std::vector<engine::AudioClipPtr>& clips)
{
    // `clips` must hold at least one clip, as the pick indexes it unchecked.
    PlayAtSequence(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}
