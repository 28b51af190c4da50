#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// The game's sounds by name, made from the recipe files of a folder. Loading reads and checks
/// every file at once, so that a fault shows at start; a clip is built the first time it is
/// asked for and kept.
class SoundLibrary
{
public:
    /// Reads every .json file of `folder`, in name order. Throws `FormatError` naming the file
    /// and the key of the first fault, or two files that define one name.
    void LoadFolder(const std::string& folder);
    /// Reads the text of one file; `file` names it in messages.
    void LoadText(std::string_view text, const std::string& file);

    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;
    /// The definition read for `name`; throws `Exception` for an unknown name.
    const SoundDefinition& Definition(std::string_view name) const;

    /// The clip of `name`, built now if it was not yet. Throws `Exception` for an unknown name.
    AudioClipPtr Get(std::string_view name);
    /// Builds every named clip that is not built yet.
    void Build(const std::vector<std::string>& names);

private:
    struct Entry
    {
        SoundDefinition definition;
        AudioClipPtr clip;
    };
    Entry& Find(std::string_view name);
    std::vector<Entry> m_Entries;
};

} // namespace engine
