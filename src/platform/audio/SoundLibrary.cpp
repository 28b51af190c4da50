/*
 * Keeps the definitions read from sound files and builds their clips on demand. `LoadFolder`
 * passes each file to `LoadText`, which appends entries without a clip; `Get` fills in the clip at
 * its first call and returns the stored one afterwards. Names are unique across files, so a linear
 * search by name finds the one entry.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/audio/Sequencer.h"
#include "platform/audio/Synth.h"
#include "platform/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine
{

void SoundLibrary::LoadFolder(const std::string& folder)
{
    namespace fs = std::filesystem;
    // With an error code, a failed lookup counts as no folder instead of throwing the library's
    // exception.
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw FormatError(fmt::format("{}: no such folder of sounds.", folder));
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(folder))
        if (item.is_regular_file() && item.path().extension() == ".json")
            files.push_back(item.path());
    // Directory order is unspecified; sorting fixes the order of entries and which file a
    // duplicate is blamed on.
    std::sort(files.begin(), files.end());
    for (const auto& path : files)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // A file that could not be opened has its fail bit set, so this covers that too.
        if (!in)
            throw FormatError(fmt::format("{}: cannot be read.", path.filename().string()));
        LoadText(text.str(), path.filename().string());
    }
}

void SoundLibrary::LoadText(std::string_view text, const std::string& file)
{
    auto definitions = ReadSoundFile(text, file);
    for (auto& d : definitions)
    {
        if (Has(d.name))
            throw FormatError(
                fmt::format("{}: {}: already defined in {}", file, d.name, Definition(d.name).file));
        // A null clip marks the entry as not built. Appending may move the entries, so a reference
        // from `Definition` does not outlast a load.
        m_Entries.push_back({std::move(d), nullptr});
    }
}

bool SoundLibrary::Has(std::string_view name) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](auto& e) { return e.definition.name == name; });
}

std::vector<std::string> SoundLibrary::Names() const
{
    std::vector<std::string> names;
    for (auto& e : m_Entries)
        names.push_back(e.definition.name);
    return names;
}

SoundLibrary::Entry& SoundLibrary::Find(std::string_view name)
{
    auto it =
        std::find_if(m_Entries.begin(), m_Entries.end(), [&](auto& e) { return e.definition.name == name; });
    if (it == m_Entries.end())
        throw Exception(fmt::format("There is no sound '{}'.", name));
    return *it;
}

const SoundDefinition& SoundLibrary::Definition(std::string_view name) const
{
    // `Find` changes nothing, so the cast only lets both kinds of caller share it.
    return const_cast<SoundLibrary*>(this)->Find(name).definition;
}

AudioClipPtr SoundLibrary::Get(std::string_view name)
{
    Entry& e = Find(name);
    if (!e.clip)
        e.clip =
            e.definition.isMusic ? Sequencer::Build(e.definition.music) : Synth::Build(e.definition.recipe);
    return e.clip;
}

void SoundLibrary::Build(const std::vector<std::string>& names)
{
    for (auto& name : names)
        Get(name);
}

} // namespace engine
