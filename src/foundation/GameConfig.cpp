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
    std::optional<std::string> passPhrase;

    template <class M>
    void Map(M& m)
    {
        m.Field("passPhrase", passPhrase);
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
        throw engine::FormatError(fmt::format("{}: {}", file.string(), e.what()));
    }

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

    GameConfig result;
    result.passPhrase = std::move(*config.passPhrase);
    return result;
}
