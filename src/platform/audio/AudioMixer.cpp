/*
 * Keeps a flat list of groups, linked into a tree by their parent pointers, and a table that maps
 * parameter names to groups. SetFloat and GetFloat look a name up through FindExposed and act on
 * that group's own volume.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine
{

AudioMixer::AudioMixer(std::string name) : m_Name(std::move(name))
{
    // Master() returns the front of the list, so this group must exist from the start and stay
    // first.
    m_Groups.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name)
{
    return std::make_shared<AudioMixer>(std::move(name));
}

AudioMixerGroupPtr AudioMixer::AddGroup(std::string name, AudioMixerGroupPtr parent)
{
    // Null is replaced before the search, so that a group added without a parent is compared with
    // Master's other children. The same name under another parent is allowed.
    if (!parent)
        parent = Master();
    for (auto& g : m_Groups)
        if (g->Parent() == parent && g->Name() == name)
            throw Exception(fmt::format("Mixer '{}' already has a group '{}'.", m_Name, g->Path()));
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent));
    m_Groups.push_back(group);
    return group;
}

std::vector<AudioMixerGroupPtr> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<AudioMixerGroupPtr> result;
    // "Weapons" finds "Master/Weapons" and also "Master/Weapons/Guns"; an empty string finds every
    // group.
    for (auto& g : m_Groups)
        if (g->Path().find(subPath) != std::string::npos)
            result.push_back(g);
    return result;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroupPtr group)
{
    for (auto& e : m_Exposed)
        if (e.name == parameter)
        {
            // Exposing a name again points it at the new group, so names stay unique.
            e.group = std::move(group);
            return;
        }
    m_Exposed.push_back({std::move(parameter), std::move(group)});
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const
{
    auto it = std::find_if(m_Exposed.begin(), m_Exposed.end(), [&](auto& e) { return e.name == parameter; });
    if (it == m_Exposed.end())
    {
        Log::Error("Mixer '{}' exposes no parameter '{}'.", m_Name, parameter);
        return nullptr;
    }
    // Points into m_Exposed, so it may dangle once another parameter is exposed.
    return &*it;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value)
{
    const Exposed* e = FindExposed(parameter);
    if (!e)
        return false;
    // NaN would pass through clamp unchanged, so it is turned into silence first.
    e->group->SetVolumeDb(std::isnan(value) ? -80.0f : std::clamp(value, -80.0f, 20.0f));
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const
{
    const Exposed* e = FindExposed(parameter);
    if (!e)
        return false;
    value = e->group->VolumeDb();
    return true;
}

} // namespace engine
