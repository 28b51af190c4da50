/*
 * Computes a group's path once, when it is made, and its gain anew on each call.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine
{

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : m_Name(std::move(name)), m_Parent(std::move(parent))
{
    m_Path = m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

float AudioMixerGroup::DbToGain(float db)
{
    if (db <= -80.0f)
        return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixerGroup::Gain() const
{
    float gain = DbToGain(m_VolumeDb);
    // Gains multiply up the tree: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01, and one
    // silent ancestor silences the group.
    for (const AudioMixerGroup* g = m_Parent.get(); g; g = g->m_Parent.get())
        gain *= DbToGain(g->m_VolumeDb);
    return gain;
}

} // namespace engine
