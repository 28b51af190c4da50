#pragma once

#include <memory>
#include <string>

namespace engine
{

/// A bus of a mixer that sources are routed to. Its gain multiplies every source routed to it
/// and every group below it. Held by shared pointer, so a source keeps its group alive.
class AudioMixerGroup
{
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

    const std::string& Name() const { return m_Name; }
    /// "Master", "Master/Weapons": the names from the top group down.
    const std::string& Path() const { return m_Path; }
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return m_Parent; }

    /// This group's own volume in decibels; -80 dB and below is silence.
    float VolumeDb() const { return m_VolumeDb; }
    void SetVolumeDb(float db) { m_VolumeDb = db; }
    /// The linear gain of this group times that of every group above it.
    float Gain() const;

    /// 0 at -80 dB and below, else 10^(dB/20).
    static float DbToGain(float db);

private:
    std::string m_Name;
    std::string m_Path;
    std::shared_ptr<AudioMixerGroup> m_Parent;
    float m_VolumeDb = 0;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

} // namespace engine
