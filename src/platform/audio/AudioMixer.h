#pragma once

#include "platform/audio/AudioMixerGroup.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// A mixer asset: a tree of named groups under "Master" and float parameters exposed by name.
/// Content code makes one per channel of sound (effects, music) and exposes the volumes the
/// game sets. Changes reach playing sources at the next audio update (once a frame).
class AudioMixer
{
public:
    explicit AudioMixer(std::string name);
    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& Name() const { return m_Name; }
    const AudioMixerGroupPtr& Master() const { return m_Groups.front(); }

    /// Adds a group under `parent` (Master when null). Throws `Exception` for a name that a
    /// sibling already has.
    AudioMixerGroupPtr AddGroup(std::string name, AudioMixerGroupPtr parent = nullptr);

    /// The groups whose path contains `subPath`, in the order they were added ("Master" first).
    std::vector<AudioMixerGroupPtr> FindMatchingGroups(std::string_view subPath) const;

    /// Exposes `group`'s volume in decibels under `parameter`.
    void ExposeVolume(std::string parameter, AudioMixerGroupPtr group);

    /// Sets an exposed parameter; a volume is clamped to -80..20 dB. An unknown name is a
    /// logged error and returns false.
    bool SetFloat(std::string_view parameter, float value);
    /// Reads an exposed parameter into `value`; an unknown name is a logged error and returns
    /// false, leaving `value` as it was.
    bool GetFloat(std::string_view parameter, float& value) const;

private:
    struct Exposed
    {
        std::string name;
        AudioMixerGroupPtr group;
    };
    const Exposed* FindExposed(std::string_view parameter) const;

    std::string m_Name;
    std::vector<AudioMixerGroupPtr> m_Groups;
    std::vector<Exposed> m_Exposed;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

} // namespace engine
