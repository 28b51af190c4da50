/*
 * Turns the configuration file into a checked GameConfig and answers lookups in it. Load parses
 * into a private ConfigFile, checks it, and only then builds the result, so a caller gets a
 * complete configuration or an exception. Load does not install what it returns: Current gives an
 * empty object until SetCurrent is called.
 */
#include "foundation/GameConfig.h"

#include "foundation/Encryptor.h"
#include "platform/core/Errors.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"

#include <fmt/format.h>

#include <optional>

namespace
{
/// The file as written; a missing key stays unset.
struct ConfigFile
{
    // Optional, so that a missing phrase is told from a malformed one; for advertId, missing and
    // empty give the same error.
    std::optional<std::string> passPhrase;
    std::optional<std::string> advertId;
    std::vector<GameConfig::ServiceId> achievements;
    std::vector<GameConfig::ServiceId> leaderboards;

    template <class M>
    void Map(M& m)
    {
        m.Field("passPhrase", passPhrase);
        m.Field("advertId", advertId);
        m.Field("achievements", achievements);
        m.Field("leaderboards", leaderboards);
    }
};
} // namespace

GameConfig GameConfig::Load(const std::filesystem::path& file)
{
    const engine::FileSystem::ReadResult read = engine::FileSystem::ReadText(file);
    if (read.status != engine::FileSystem::ReadResult::Status::Ok)
        throw engine::FormatError(fmt::format("{}: cannot be read: {}", file.string(), read.error));

    ConfigFile config;
    try
    {
        engine::FromJson(read.text, config);
    }
    catch (const engine::FormatError& e)
    {
        // The parser gets only the text, so the path is added here.
        throw engine::FormatError(fmt::format("{}: {}", file.string(), e.what()));
    }

    // Checked before the dereference below; an empty phrase passes this test and goes on to
    // CheckPassPhrase.
    if (!config.passPhrase)
        throw engine::FormatError(fmt::format("{}: key 'passPhrase' is missing", file.string()));
    try
    {
        Encryptor::CheckPassPhrase(*config.passPhrase);
    }
    catch (const engine::FormatError& e)
    {
        throw engine::FormatError(fmt::format("{}: key 'passPhrase': {}", file.string(), e.what()));
    }

    if (!config.advertId || config.advertId->empty())
        throw engine::FormatError(fmt::format("{}: key 'advertId' is missing", file.string()));
    auto checkIds = [&](const char* key, const std::vector<GameConfig::ServiceId>& ids, std::size_t count)
    {
        // A missing list is caught here too: it stays empty and is reported as holding 0 entries,
        // not 59 or 12.
        if (ids.size() != count)
            throw engine::FormatError(
                fmt::format("{}: key '{}' holds {} entries, not {}", file.string(), key, ids.size(), count));
        for (std::size_t i = 0; i < ids.size(); ++i)
        {
            if (ids[i].name.empty() || ids[i].id.empty())
                throw engine::FormatError(
                    fmt::format("{}: key '{}[{}]' lacks a name or an id", file.string(), key, i));
            // Compares each entry with those before it, so the error points at the later of a
            // pair. If entries 2 and 5 share only an id, it reports index 5 with the name of entry
            // 5.
            for (std::size_t k = 0; k < i; ++k)
                if (ids[k].name == ids[i].name || ids[k].id == ids[i].id)
                    throw engine::FormatError(
                        fmt::format("{}: key '{}[{}]' repeats '{}'", file.string(), key, i, ids[i].name));
        }
    };
    checkIds("achievements", config.achievements, kAchievementCount);
    checkIds("leaderboards", config.leaderboards, kLeaderboardCount);

    GameConfig result;
    result.passPhrase = std::move(*config.passPhrase);
    result.advertId = std::move(*config.advertId);
    result.achievements = std::move(config.achievements);
    result.leaderboards = std::move(config.leaderboards);
    return result;
}

namespace
{
// Lookups on the current configuration return references into this object, so they must not be
// kept across a SetCurrent.
GameConfig g_Current;

// Compares names exactly, case included, and takes the first match; Load's ban on repeated names
// makes that match the only one.
const std::string& Find(const std::vector<GameConfig::ServiceId>& ids, std::string_view name,
                        const char* what)
{
    for (auto& entry : ids)
        if (entry.name == name)
            return entry.id;
    throw engine::Exception(fmt::format("Unknown {}: {}", what, name));
}
} // namespace

const std::string& GameConfig::AchievementId(std::string_view name) const
{
    return Find(achievements, name, "achievement");
}

const std::string& GameConfig::LeaderboardId(std::string_view name) const
{
    return Find(leaderboards, name, "leaderboard");
}

bool GameConfig::HasLeaderboard(std::string_view name) const
{
    // Lets a caller test a name first, where LeaderboardId would throw.
    for (auto& entry : leaderboards)
        if (entry.name == name)
            return true;
    return false;
}

const GameConfig& GameConfig::Current()
{
    return g_Current;
}

void GameConfig::SetCurrent(GameConfig config)
{
    g_Current = std::move(config);
}
